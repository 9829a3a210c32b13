#include "ui/framework/figure_popup.h"

#include "engine/accounting.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/screen_metrics.h"
#include "ui/framework/flex_grid_fill.h"
#include "ui/framework/form.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

// The pop-up's look.
constexpr uint32_t kCellColour = 0x00000000u;
constexpr uint32_t kTextColour = 0x00FFFFFFu;
constexpr uint32_t kLineColour = 0x00C0C0C0u;
constexpr uint32_t kBeyondColour = 0x00808080u;
constexpr int kFreeMerging = 1;

FlexGrid* PopupOf(WindowEnvironment& env) {
  Form* form = env.Registry.CurrentForm();
  if (!form) return nullptr;
  FlexGrid* grid = form->MSFlexGrid200();
  if (!grid)
    env.ContractBreach("window " + form->ClassName() + " (Tag \"" + form->Tag() +
                       "\") lacks the breakdown pop-up MSFlexGrid200");
  return grid;
}

void ApplyLook(FlexGrid& g) {
  g.SetFixedRows(0);
  g.SetFixedCols(0);
  g.SetBackColor(kCellColour);
  g.SetForeColor(kTextColour);
  g.SetGridColor(kLineColour);
  g.SetBackColorBkg(kBeyondColour);
  g.SetFontName("Times New Roman");
  g.SetFontSize(8.25);
  g.SetFontBold(false);
  g.SetFontItalic(false);
  g.SetMergeCells(kFreeMerging);
}

}  // namespace

FlexGrid* RenderFigureTable(WindowEnvironment& env, const FigureTable& t) {
  FlexGrid* grid = PopupOf(env);
  if (!grid) return nullptr;
  FlexGrid& g = *grid;
  const bool redraw = g.Redraw();
  g.SetRedraw(false);
  ApplyLook(g);
  // Flags of an earlier breakdown would merge equal figures of this one ("0" above "0").
  ShapeFlexGrid(g, t);
  FillFlexGrid(g, t);

  const ScreenMetrics& m = env.Platform.Screen;
  const int lineWidth = std::max(1, g.GridLineWidth());
  FigurePopupSlide& slide = FigurePopupSlide::Of(g, env.Game.Clock(), m);
  slide.Stop();
  slide.SetSize(t.WidthTwips(static_cast<double>(m.TwipsPerPixelX()) / lineWidth),
                t.HeightTwips(static_cast<double>(m.TwipsPerPixelY()) / lineWidth));
  g.SetRedraw(redraw);
  g.show();
  g.raise();
  return grid;
}

void PlaceFigurePopup(WindowEnvironment& env, const QWidget& pressedGrid, double x, double y, PopupAnchor anchor,
                      std::optional<double> pauseSeconds) {
  FlexGrid* grid = PopupOf(env);
  if (!grid) return;
  const ScreenMetrics& m = env.Platform.Screen;
  // The pressed grid may stand in a frame: its place on the window is what counts.
  const QWidget* parent = grid->parentWidget();
  const QPoint at = parent ? pressedGrid.mapTo(parent, QPoint(0, 0)) : pressedGrid.pos();
  FigurePopupSlide& slide = FigurePopupSlide::Of(*grid, env.Game.Clock(), m);
  slide.Stop();
  // The pop-up's edges are those of the part of the window the player sees; it slides in there.
  const TwipsRect seen = SeenAreaTwips(env, *grid);
  const PopupPlace place = PlacePopup(anchor, m.ToTwips(at.x()), m.ToTwips(at.y()), x, y, slide.Width(),
                                      slide.Height(), seen.Left, seen.Top);
  slide.SetPlace(place.Left, place.Top);
  if (pauseSeconds) slide.Start(seen.Left + seen.Width, *pauseSeconds);
}

void HideFigurePopup(WindowEnvironment& env) {
  Form* form = env.Registry.CurrentForm();
  FlexGrid* grid = form ? form->MSFlexGrid200() : nullptr;
  if (!grid) return;
  grid->hide();
  FigurePopupSlide::Of(*grid, env.Game.Clock(), env.Platform.Screen).Stop();
}

void ShowProfitAndLossItemBreakdown(WindowEnvironment& env, int item, int period, int corporation,
                                    AccountKind account, BreakdownSource source) {
  const ProfitAndLossBreakdown frame = LoadProfitAndLossBreakdown(env.Game, item, period, corporation, account, source);
  if (!frame.Loaded || !HasProfitAndLossBreakdown(item)) return;
  // The provision and tax breakdowns leave the work totals on the state they explain, as the
  // tax figures' other readers expect.
  if (item == 19 || item == 20) ComputeTaxPosition(env.Game, frame.FiguresSlot);
  if (const std::optional<FigureTable> table = ProfitAndLossBreakdownTable(env.Game, frame))
    RenderFigureTable(env, *table);
}

void ShowBalanceSheetItemBreakdown(WindowEnvironment& env, const BalanceSheetBreakdownRequest& request) {
  LoadBalanceSheetBreakdown(env.Game, request);
  // The tax computations leave the work totals on the sheet they explain.
  if (BalanceSheetItemUsesTaxPosition(request.Side, request.Item))
    ComputeTaxPosition(env.Game, BalanceSheetBreakdownSlot(request));
  if (const std::optional<FigureTable> table = BalanceSheetBreakdownTable(env.Game, request))
    RenderFigureTable(env, *table);
}

// ---- the slide ---------------------------------------------------------------------------------

FigurePopupSlide::FigurePopupSlide(FlexGrid& grid, IClock& clock, const ScreenMetrics& metrics)
    : QObject(&grid), grid_(grid), clock_(clock), metrics_(metrics) {
  setObjectName("FigurePopupSlide");
  timer_.setInterval(kStepMilliseconds);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FigurePopupSlide::Tick);
  // Until the first breakdown sizes it, the grid is what its window laid out.
  const TwipsRect r = GeometryInTwips(&grid, metrics_);
  left_ = r.Left;
  top_ = r.Top;
  width_ = r.Width;
  height_ = r.Height;
}

FigurePopupSlide& FigurePopupSlide::Of(FlexGrid& grid, IClock& clock, const ScreenMetrics& metrics) {
  if (auto* slide = grid.findChild<FigurePopupSlide*>("FigurePopupSlide", Qt::FindDirectChildrenOnly)) return *slide;
  return *new FigurePopupSlide(grid, clock, metrics);
}

void FigurePopupSlide::SetPlace(double left, double top) {
  left_ = left;
  top_ = top;
  Apply();
}

void FigurePopupSlide::SetSize(double width, double height) {
  width_ = width;
  height_ = height;
  Apply();
}

void FigurePopupSlide::Apply() {
  // Whole in sight on a window that scrolls: there the pop-up waits at the edge of the view and
  // slides from there; the place it slides along is kept as the game counts it.
  PlaceFloatingIn(grid_, metrics_.ToPixelRect(left_, top_, width_, height_), Reckoning::OnWindow,
                  metrics_.WorkAreaPixels());
}

void FigurePopupSlide::Start(double windowWidth, double pauseSeconds) {
  windowWidth_ = windowWidth;
  pauseSeconds_ = pauseSeconds;
  if (grid_.isHidden() || !PopupOverhangs(left_, width_, windowWidth_)) return Stop();
  grid_.update();
  pauseStart_ = clock_.MonotonicSeconds();
  timer_.start();
}

void FigurePopupSlide::Stop() { timer_.stop(); }

void FigurePopupSlide::Tick() {
  if (grid_.isHidden() || !PopupOverhangs(left_, width_, windowWidth_)) return Stop();
  if (clock_.MonotonicSeconds() - pauseStart_ < pauseSeconds_) return;
  left_ -= kPopupSlideStep;
  Apply();
  if (!PopupOverhangs(left_, width_, windowWidth_)) Stop();
}

}  // namespace krvg
