/*
 * The PriceDev window builds its controls from the layout table, keeps the chosen series in
 * ChartKind and the last ChartDrawing in drawing_, and replays that drawing on Picture1. display()
 * recomputes the drawing from the game with a text measure taken from Picture1 itself, paints it,
 * sets the heading Label1 and, when the drawing has a marker, places Line3 and the date tag Label6
 * over it. A mouse press asks ValuesAtPoint for the panel at that chart x, moves Frame5 there and
 * fills MsflexGrid1; the release goes through PutAwayPress, which hides the panel and redraws. An
 * option click switches the series, or for a series this edition lacks puts the previous option
 * back and shows the edition notice.
 */
#include "ui/overviews/price_dev_window.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/game_text.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "platform/vb_shape.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/shortcut_menu_logic.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/overviews/price_dev_layout.h"

namespace krvg {

namespace {

constexpr int kRightAligned = 7;
constexpr double kMarkerTop = 70;
constexpr double kMarkerBottom = 1110;
// The comments button shows when this bit of the second comments byte is set.
constexpr int kCommentsByte = 1;
constexpr int kCommentsBit = 4;

// ChartColor and VbColor hold the same &H00BBGGRR value; this only changes the signed type to
// VbColor.
VbColor Shown(ChartColor color) { return static_cast<VbColor>(color); }

}  // namespace

PriceDev::PriceDev(WindowEnvironment& env) : Form(env, kPriceDevClass, "pricedev") {
  setWindowTitle("Development of Prices, Indices and Prime Rate * Demo");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetWidgetBackColor(this, kPriceDevBack);
  setAutoFillBackground(true);
  // The layout must exist before FindControls looks its controls up by name, and those must be
  // found before WireControls connects them.
  BuildLayout(*this, this, PriceDevControlTable());
  BuildShortcutMenu(*this);
  FindControls();
  WireControls();
}

PriceDev::~PriceDev() = default;

void PriceDev::FindControls() {
  Picture1 = BuiltControl<VbPictureBox>(*this, "Picture1");
  Label1 = BuiltControl<VbLabel>(*this, "Label1");
  Line3 = BuiltControl<VbLine>(*this, "Line3");
  Label6 = BuiltControl<VbLabel>(*this, "Label6");
  Frame5 = BuiltControl<QGroupBox>(*this, "Frame5");
  MsflexGrid1 = BuiltControl<FlexGrid>(*this, "MsflexGrid1");
  Frame1 = BuiltControl<QWidget>(*this, "Frame1");
  // Each option button is looked up by the name Option1 and its index 0 to 5.
  for (int k = 0; k < kChartKinds; ++k) Option1[size_t(k)] = BuiltControl<VbOptionButton>(*this, "Option1", k);
  Text1 = BuiltControl<QPlainTextEdit>(*this, "Text1");
}

void PriceDev::WireControls() {
  shell_ = new WindowShell(*this);
  shell_->AddRightButtonSource(Frame1);
  shell_->AddRightButtonSource(Frame5);
  shell_->AddGrid(MsflexGrid1);
  shell_->WireQuitPicture(BuiltControl<VbImage>(*this, "Image1"));
  shell_->WireCommentsButton(CommentsButton(), kPriceDevCommentsPage);
  // With auto size Label6's width follows its text, which PlaceMarker needs to centre it on the
  // marker.
  Label6->SetAutoSize(true);
  for (int k = 0; k < kChartKinds; ++k)
    connect(Option1[size_t(k)], &VbOptionButton::Click, this, [this, k] { Option1_Click(k); });
  connect(Picture1, &VbPictureBox::MouseDown, this,
          [this](int Button, int, float X, float) { Picture1_MouseDown(Button, X); });
  connect(Picture1, &VbPictureBox::MouseUp, this, [this](int, int, float, float) { Picture1_MouseUp(); });
}

void PriceDev::formLoad() {
  Env().Registry.SetCurrentForm(this);
  ChartKind = kSecurityPrices;
  {
    // The blocker keeps Option1(0) from firing Click while it is checked, so Option1_Click does
    // not run display() before the one below.
    const QSignalBlocker quiet(Option1[0]);
    Option1[0]->SetValue(true);
  }
  MsflexGrid1->SetColWidth(1, kValueColumnWidth);
  // Below the last row the panel's own colour, not an empty grey field.
  MsflexGrid1->SetBackColorBkg(kPriceDevPanelBack);
  // The name column gets the rest: 4560 - 240 - 1500 - 60 = 2760, so both columns fit in the
  // grid's 4320 with 60 to spare.
  MsflexGrid1->SetColWidth(0, int(kValuePanelWidth) - 240 - kValueColumnWidth - 60);
  display();
}

void PriceDev::formActivate() {
  WindowEnvironment& env = Env();
  env.Registry.SetCurrentForm(this);
  // The comments button is shown when the flag bit is set; nothing here hides it again.
  if (CommentsButtonAllowed(env.CommentsFlags, kCommentsByte, kCommentsBit)) CommentsButton()->show();
  display();
  PlaySoundEffect(env, kPriceDevActivationSound);
  // Text1 follows the debug mode on each activation.
  Text1->setVisible(env.DebugMode);
}

// A border of style 1 shifts the inside by 2 pixels, so that many are added to the box's own
// conversion.
double PriceDev::PixelX(double x) const { return Picture1->ToPixelX(x) + (Picture1->BorderStyle() == 1 ? 2 : 0); }

void PriceDev::display() {
  // The marker is hidden first and shown again only when the new drawing has one.
  Line3->hide();
  Label6->hide();
  // The legend is measured in the chart's own units and font, as Paint prints it.
  VbPictureBox& box = *Picture1;
  // The scale and font are set before measuring, so TextWidth and TextHeight answer in chart units
  // at the legend's size.
  box.Scale(0, 0, kChartScaleWidth, kChartScaleHeight);
  box.SetFontSize(kChartLabelPoints);
  // The measure holds the box by reference and is used only while DrawPriceChart runs.
  const ChartTextMeasure measure{[&box](const std::string& text) { return box.TextWidth(text); }, box.TextHeight("")};
  drawing_ = DrawPriceChart(PriceChartDataOf(Env().Game), ChartKind, measure);
  Paint(drawing_);
  Label1->SetCaption(drawing_.Title);
  if (drawing_.MarkerShown) PlaceMarker();
  // Label1 is raised so the repainted chart does not cover the heading.
  Label1->raise();
  Label1->update();
}

void PriceDev::Paint(const ChartDrawing& d) {
  VbPictureBox& box = *Picture1;
  box.Scale(0, 0, kChartScaleWidth, kChartScaleHeight);
  box.Cls();
  box.SetDrawWidth(1);
  // Painted in the drawing's order: rectangles, lines in one batch, the legend's backgrounds, then
  // texts on top.
  for (const ChartRect& r : d.Rects) box.LineBox(r.X1, r.Y1, r.X2, r.Y2, Shown(r.Color), r.Filled);
  std::vector<PictureLine> lines;
  lines.reserve(d.Lines.size());
  for (const ChartLine& l : d.Lines) lines.push_back({l.X1, l.Y1, l.X2, l.Y2, Shown(l.Color), l.Width});
  box.Lines(lines);
  // The draw width goes back to 1 after the lines, which may have set their own widths.
  box.SetDrawWidth(1);
  for (const ChartRect& r : d.LegendBacks) box.LineBox(r.X1, r.Y1, r.X2, r.Y2, Shown(r.Color), r.Filled);
  for (const ChartText& t : d.Texts) {
    // Size and colour are set for each text, then it prints with its top left at CurrentX,
    // CurrentY.
    box.SetFontSize(t.Points);
    box.SetForeColor(Shown(t.Color));
    box.CurrentX = t.X;
    box.CurrentY = t.Y;
    box.Print(t.Text);
  }
}

void PriceDev::PlaceMarker() {
  const ScreenMetrics& m = Env().Platform.Screen;
  // Line3 takes twips, so the chart x goes to pixels with the border and then to twips.
  const double x = m.ToTwips(PixelX(drawing_.MarkerX));
  const double border = Picture1->BorderStyle() == 1 ? 2 : 0;
  Line3->SetCoordinates(x, m.ToTwips(Picture1->ToPixelY(kMarkerTop) + border), x,
                        m.ToTwips(Picture1->ToPixelY(kMarkerBottom) + border));
  Label6->SetCaption(drawing_.MarkerText);
  // The date stands over its marker as a part of the chart's drawing: it scrolls with the chart
  // and is not kept in sight, or a view scrolled away from today would part it from its line.
  Label6->move(int(PixelX(drawing_.MarkerX) - Label6->width() / 2.0), Label6->y());
  Line3->show();
  Label6->show();
  Line3->raise();
  Label6->raise();
}

void PriceDev::Option1_Click(int Index) {
  WindowEnvironment& env = Env();
  if (!ChartKindAvailable(Index)) {
    // The chart shown stays, and so does its option, also while the notice is up.
    {
      // ChartKind is not changed, so the option of the series on show is checked again without
      // firing its Click.
      const QSignalBlocker quiet(Option1[size_t(ChartKind)]);
      Option1[size_t(ChartKind)]->SetValue(true);
    }
    env.Platform.MessageBox.MsgBox(kEditionNoticeText, vbInformation, kEditionNoticeTitle);
    return;
  }
  ChartKind = Index;
  display();
}

void PriceDev::Picture1_MouseDown(int, float X) {
  // The panel's pixel width in chart units: the difference of two conversions cancels the box's
  // offset.
  const double panelWidth = Picture1->FromPixelX(Frame5->width()) - Picture1->FromPixelX(0);
  // The press is read against drawing_, the drawing last made by display().
  const ValuePanel panel = ValuesAtPoint(PriceChartDataOf(Env().Game), ChartKind, drawing_, X, panelWidth);
  // A press where ValuesAtPoint shows no panel leaves everything as it was.
  if (!panel.Shown) return;
  // The side of the chart the game chooses, kept in sight when the window scrolls.
  Frame5->setTitle(GameTextToQString(panel.Caption));
  // The panel's x is the chart x from ValuesAtPoint in pixels; its y stays where the layout put
  // it.
  PlaceFloatingPixels(Env(), Frame5, QRect(QPoint(int(PixelX(panel.Left)), Frame5->y()), Frame5->size()),
                      Reckoning::OnWindow);
  Frame5->show();
  Frame5->raise();
  // Text1 is cleared only for the business cycle index.
  if (ChartKind == kBusinessCycleIndex) Text1->clear();
  // Without filled rows the caption and place change, but the grid keeps the rows of the previous
  // press.
  if (!panel.RowsFilled) return;
  FlexGrid& grid = *MsflexGrid1;
  grid.Clear();
  grid.SetRows(int(panel.Rows.size()));
  for (int n = 0; n < int(panel.Rows.size()); ++n) {
    grid.SetTextMatrix(n, 0, GameTextToQString(panel.Rows[size_t(n)][0]));
    grid.SetTextMatrix(n, 1, GameTextToQString(panel.Rows[size_t(n)][1]));
    // Making the value cell current before setting the alignment right-aligns each row's value.
    grid.SetRow(n);
    grid.SetCol(1);
    grid.SetCellAlignment(kRightAligned);
  }
}

void PriceDev::Picture1_MouseUp() { PutAwayPress(); }

void PriceDev::PutAwayPress() {
  // The base's work runs first; display() then hides and reshows the marker along with the redrawn
  // chart.
  Form::PutAwayPress();
  Frame5->hide();
  display();
}

void RegisterPriceDevWindow(WindowEnvironment& env) {
  // The registry makes a PriceDev on demand, each with the environment it is given.
  env.Registry.RegisterClass(kPriceDevClass, [](WindowEnvironment& e) { return std::make_unique<PriceDev>(e); });
}

}  // namespace krvg
