#include "ui/framework/cash_flow.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPushButton>

#include "platform/flex_grid.h"
#include "platform/key_catcher.h"
#include "platform/pictures.h"
#include "platform/vb_colors.h"
#include "platform/vb_events.h"
#include "ui/framework/form_services.h"
#include "ui/framework/flex_grid_fill.h"
#include "ui/framework/key_preview.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell_logic.h"

namespace krvg {

namespace {

constexpr double kWidth = 4755;
constexpr double kHeight = 3930;
// The design's top; the left follows the window on show at load.
constexpr double kTop = 360;

constexpr ControlSpec kCashFlowControls[] = {
    {.Type = ControlType::FlexGrid, .Name = "MsflexGrid1", .Index = 0, .Box = {240, 600, 4335, 3135},
     .Font = {"MS Sans Serif", 8.25, false}, .Rows = kCashFlowRows, .Cols = 2, .FixedRows = 1, .FixedCols = 0,
     .ScrollBars = 0, .GridLines = 1},
    {.Type = ControlType::CommandButton, .Name = "XL", .Index = 0, .Box = {kWidth - 240 - 495, 120, 495, 375},
     .BackColor = kVbWhite, .Picture = "xl", .ToolTip = "Copy to Excel Worksheet"},
    // The key catcher takes the keys out of sight.
    {.Type = ControlType::KeyCatcher, .Name = "Text1", .Box = {-2000, -2000, 255, 495}},
};

}  // namespace

ControlTable CashFlowControlTable() { return {kCashFlowClass, kCashFlowControls}; }

CashFlow::CashFlow(WindowEnvironment& env) : Form(env, kCashFlowClass, "") {
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Cash Flow");
  SetDesignMaximised(false);
  Resize(kWidth, kHeight);
  BuildLayout(*this, this, CashFlowControlTable());
  MsflexGrid1[0] = BuiltControl<FlexGrid>(*this, "MsflexGrid1", 0);
  MsflexGrid1[0]->SetBackColorFixed(kVbWhite);
  MsflexGrid1[0]->SetMergeCells(1);
  // The copy button has no work here: it stays as the window's design has it.
  XL[0] = BuiltControl<QPushButton>(*this, "XL", 0);
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");
  connect(Text1, &KeyCatcher::KeyDown, this, &CashFlow::Text1_KeyDown);

  new KeyPreview(*this, {.KeyPress = [this](int ascii) {
                           if (ascii != kKeyAsciiEscape) return false;
                           Form_KeyPress(ascii);
                           return true;
                         }});
}

void CashFlow::formLoad() {
  AlignWithCurrentWindow();

  FlexGrid* grid = MsflexGrid1[0];
  grid->SetColWidth(0, 2500);
  grid->SetColWidth(1, 1500);
  FillFlexGrid(*grid, CashFlowGridAtLoad());
  grid->SetMergeRow(0, true);
}

void CashFlow::update_display() {
  GameContext& game = Env().Game;
  FlexGrid* grid = MsflexGrid1[0];
  if (game.GameDate == 0.0) return;
  grid->SetVisible(false);
  const auto texts = RefreshCashFlowFigures(marks_, game.LiveCompany, game.GameDate);
  if (texts) {
    FigureTable figures(kCashFlowRows - 1, 1);
    for (int r = 0; r < figures.Rows(); ++r) figures.Set(r, 0, (*texts)[size_t(r)]);
    FillFlexGrid(*grid, figures, 1, 1);
  }
  grid->SetVisible(true);
}

void CashFlow::Form_KeyPress(int KeyAscii) {
  // Esc hides the window; whether the player has it switched on stays as it is.
  if (KeyAscii == kKeyAsciiEscape) hide();
}

void CashFlow::Text1_KeyDown(int KeyCode, int Shift) {
  if (IsCashFlowKey(KeyCode, Shift)) ToggleCashFlowWindow(Env());
}

void CashFlow::AlignWithCurrentWindow() {
  const ScreenMetrics& m = Env().Platform.Screen;
  // Left and width as the window manager has them: the frame included, on the desktop. The current
  // window is the one the player sees, its scroll area when it scrolls. The design's place, taken
  // without a current window and for the top, is reckoned from the corner of the work area.
  const double width = m.ToTwips(frameGeometry().width());
  const TwipsPoint design = FromScreenCorner(Env(), 0, kTop);
  double left = design.Left;
  if (Form* current = Env().Registry.CurrentForm()) {
    const QRect outer = TopLevelOf(current)->frameGeometry();
    left = m.ToTwips(outer.x() + outer.width()) - width;
  }
  // Below the main window's menu bar, so that its menus stay in reach.
  PlaceFloatingCorner(Env(), this, left, std::max(design.Top, TopBelowMainMenuBar(Env())), Reckoning::FromScreen);
}

void CashFlow::moveEvent(QMoveEvent* event) {
  Form::moveEvent(event);
  if (framedPlacementDone_ || frameGeometry().width() == width()) return;
  framedPlacementDone_ = true;
  AlignWithCurrentWindow();
}

void CashFlow::closeEvent(QCloseEvent* event) {
  // The tool window lives for the whole run: its close box hides it, keeping its marks.
  event->ignore();
  hide();
}

void RegisterCashFlowWindow(WindowEnvironment& env) {
  env.Registry.RegisterClass(kCashFlowClass, [](WindowEnvironment& e) { return std::make_unique<CashFlow>(e); });
}

namespace {

Form* LoadedCashFlow(WindowEnvironment& env) { return env.Registry.Load(env.Registry.Instance(kCashFlowClass)); }

// Shown modeless in front of the window on show, with the keys at its key catcher, whether it was
// hidden or up already: a window that comes up with the focus takes the player's next key.
void ShowModeless(Form* window) {
  window->show();
  window->raise();
  GiveKeysBackTo(window);
}

}  // namespace

void ShowCashFlowWindow(WindowEnvironment& env) { ShowModeless(LoadedCashFlow(env)); }

void ToggleCashFlowWindow(WindowEnvironment& env) {
  env.CashFlowShown = !env.CashFlowShown;
  Form* window = LoadedCashFlow(env);
  if (env.CashFlowShown)
    ShowModeless(window);
  else
    window->hide();
}

void CashFlowKey(WindowEnvironment& env, std::string_view windowClass) {
  if (CashFlowKeyEffectIn(windowClass, env.Windows) == CashFlowKeyEffect::Toggle)
    ToggleCashFlowWindow(env);
  else
    ShowCashFlowWindow(env);
}

void BringUpCashFlowIfShown(WindowEnvironment& env) {
  if (!env.CashFlowShown) return;
  ShowModeless(LoadedCashFlow(env));
}

}  // namespace krvg
