// The transport window: its controls, its load and activation, the layout of its grids, the refresh
// from the live company data and the shipments under way, the unit ring with its labels and the
// unit information, the scene on the timer, the cell hints and the panels.
#include "ui/transport/transport_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "data/system_services.h"
#include "data/text_helpers.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/picture_box.h"
#include "platform/pictures.h"
#include "platform/vb_colors.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_mouse.h"
#include "platform/vb_option.h"
#include "platform/vb_scroll_bar.h"
#include "platform/vb_shape.h"
#include "ui/framework/form_services.h"
#include "ui/framework/grid_cells.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/name_columns.h"
#include "ui/framework/popup_hint.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/logs/decision_log.h"
#include "ui/transport/transport_layout.h"

namespace krvg {

namespace {

// Turns game text, which is code page 1252, into the QString that Qt controls show.
QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

// These are the alignment values SetLook takes. Amounts and due dates use the right-centred one,
// and names and modes use the left-centred one.
constexpr int kRightCentre = 7;
constexpr int kLeftCentre = 1;

// Passes the shape's row count, column count, fixed rows and fixed columns straight to ShapeGrid.
void ApplyShape(FlexGrid& grid, const TranspGridShape& s) { ShapeGrid(grid, s.Rows, s.Cols, s.FixedRows, s.FixedCols); }

// The width in pixels the grid takes to show every column: its cells, its border and, when its
// rows are taller than it, the vertical scroll bar.
int WholeTableWidthPixels(const FlexGrid& grid) {
  // The sums are kept as 64-bit twips until the single conversion to pixels, so a long list of
  // rows cannot overflow an int.
  int64_t columns = 0, rows = 0;
  for (int c = 0; c < grid.Cols(); ++c) columns += grid.ColWidth(c);
  for (int r = 0; r < grid.Rows(); ++r) rows += grid.RowHeight(r);
  const FlexGridModel::ClientArea area = grid.CurrentClientArea();
  // The border is whatever the widget takes beyond its client area, both frames together.
  const int border = grid.width() - area.Width;
  // The scroll bar's width counts only when the rows together are taller than the client area. A
  // tariff grid whose rows all fit is measured without it.
  const bool tall = FlexGridModel::TwipsToPixels(rows) > area.Height;
  return FlexGridModel::TwipsToPixels(columns) + border + (tall ? area.ScrollBarExtent : 0);
}

}  // namespace

// Construction order matters. BuildLayout creates every named control, FindControls fetches the
// pointers, and only then can WireControls connect them and SetGridLooks colour the grids.
TransportWindow::TransportWindow(WindowEnvironment& env, TransportMemory& memory)
    : Form(env, kTransportClass, "transp"), memory_(memory) {
  setWindowTitle("Transport Decisions");
  BuildLayout(*this, this, TransportControlTable());
  // Leaving through the shortcut menu takes the activities off the map first.
  BuildShortcutMenu(*this, [this](int index) {
    // Special -1 makes update_display drop the count of shipments shown on the map before the menu
    // leaves the window.
    update_display(-1);
    NavigateToMenuEntry(Env(), index);
  });
  BuiltControl<VbLabel>(*this, "Label100")->SetAutoSize(true);
  // A shipment's label fits its product and amount; a unit's label grows down for a long name
  // and region with the stock line under them.
  BuiltControl<VbLabel>(*this, "Label1", 0)->SetAutoSize(true);
  // Label6(0) is the pattern that MakeUnitLabel copies, and it also keeps AutoSize like its
  // copies.
  BuiltControl<VbLabel>(*this, "Label6", 0)->SetAutoSize(true);
  FindControls();
  WireControls();
  SetGridLooks();
  // If the picture fails to load, PaintBackground fills the window with its sky colour only.
  backgroundPicture_ = LoadDesignPicture(env.Game.AppFolder, "map_background");
}

TransportWindow::~TransportWindow() = default;

void TransportWindow::FindControls() {
  // Each array slot holds the control the layout built under that name and index. Of Shape6 and
  // Label6 only index 0 exists here, and PlaceUnitRing adds the rest.
  MsflexGrid1[0] = BuiltControl<FlexGrid>(*this, "MsflexGrid1", 0);
  MsflexGrid3[0] = BuiltControl<FlexGrid>(*this, "MsflexGrid3", 0);
  MsflexGrid150 = BuiltControl<FlexGrid>(*this, "MsflexGrid150");
  Frame4[0] = BuiltControl<QWidget>(*this, "Frame4", 0);
  Frame6[0] = BuiltControl<QWidget>(*this, "Frame6", 0);
  for (int k = 0; k < 3; ++k) {
    MsflexGrid2[size_t(k)] = BuiltControl<FlexGrid>(*this, "MsflexGrid2", k);
    Frame5[size_t(k)] = BuiltControl<FloatingPanel>(*this, "Frame5", k);
    closebutton[size_t(k)] = BuiltControl<QPushButton>(*this, "closebutton", k);
  }
  Shape2 = BuiltControl<VbShape>(*this, "Shape2");
  Shape6 = {BuiltControl<VbShape>(*this, "Shape6", 0)};
  Label6 = {BuiltControl<VbLabel>(*this, "Label6", 0)};
  // Image7(2) is never fetched. Slots 3 to 6 are the lighthouse frames that StepScene names as 3 +
  // frame / 10, slot 0 is the hill, and slot 1 is placed in SetUpScene.
  for (int i : {0, 1, 3, 4, 5, 6}) Image7[size_t(i)] = BuiltControl<VbImage>(*this, "Image7", i);
  for (int i = 0; i < 2; ++i) {
    Image5[size_t(i)] = BuiltControl<VbImage>(*this, "Image5", i);
    Image14[size_t(i)] = BuiltControl<VbImage>(*this, "Image14", i);
    Option1[size_t(i)] = BuiltControl<VbOptionButton>(*this, "Option1", i);
  }
  for (int i = 0; i < 4; ++i) {
    Image4[size_t(i)] = BuiltControl<VbImage>(*this, "Image4", i);
    // XL(0) copies the decision grid, and XL(1) to XL(3) copy the grids of panels 0 to 2.
    XL[size_t(i)] = BuiltControl<QPushButton>(*this, "XL", i);
  }
  Image6 = BuiltControl<VbImage>(*this, "Image6");
  Image8 = BuiltControl<VbImage>(*this, "Image8");
  Image9 = BuiltControl<VbImage>(*this, "Image9");
  Image13 = {BuiltControl<VbImage>(*this, "Image13", 0)};
  Label1 = {BuiltControl<VbLabel>(*this, "Label1", 0)};
  Line6 = {BuiltControl<VbLine>(*this, "Line6", 0)};
  Line7 = {BuiltControl<VbLine>(*this, "Line7", 0)};
  Line8 = {BuiltControl<VbLine>(*this, "Line8", 0)};
  Picture1 = BuiltControl<VbPictureBox>(*this, "Picture1");
  Label7 = BuiltControl<VbLabel>(*this, "Label7");
  HScroll1[0] = BuiltControl<VbScrollBar>(*this, "HScroll1", 0);
  execute = BuiltControl<QPushButton>(*this, "execute");
  command3 = BuiltControl<QPushButton>(*this, "command3");
  RepeatButton = BuiltControl<QPushButton>(*this, "RepeatButton");
  Command5 = BuiltControl<QPushButton>(*this, "Command5");
  Command6 = BuiltControl<QPushButton>(*this, "Command6");
  logbutton[0] = BuiltControl<QPushButton>(*this, "logbutton", 0);
  refreshbutton[0] = BuiltControl<QPushButton>(*this, "refreshbutton", 0);
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");
  // The express option carries the aircraft heading right and down.
  Option1[1]->setIcon(QIcon(Image4[0]->Picture()));
  // Option1(0) starts selected, so Command6 opens the regular tariff panel (index 1) until the
  // express option is chosen.
  Option1[0]->SetValue(true);
  // The scene's pictures let presses through to the map beneath them; the ships and the aircraft
  // travel off the window, which does not grow to follow them.
  for (VbImage* image : {Image7[0], Image7[1], Image7[3], Image7[4], Image7[5], Image7[6], Image5[0], Image5[1], Image6})
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (VbImage* vehicle : {Image5[0], Image5[1], Image6}) MarkAsScenery(vehicle);
}

void TransportWindow::WireControls() {
  // The shell gives the grids their drop frames, cell hints and panel clicks, and it handles the
  // key catcher and the quit, stop and comments controls.
  shell_ = new WindowShell(*this);
  for (QWidget* frame : {Frame4[0], Frame6[0]}) shell_->AddDropFrame(frame);
  shell_->AddDropGrid(MsflexGrid1[0], Frame4[0]);
  shell_->AddDropGrid(MsflexGrid3[0], Frame6[0]);
  // One handler serves both grids. ShowCellHint tells them apart by the grid's address.
  auto hint = [this](FlexGrid& g, QWidget& container, float x, float y) { ShowCellHint(g, container, x, y); };
  shell_->AddHintGrid(MsflexGrid1[0], Frame4[0], hint);
  shell_->AddHintGrid(MsflexGrid3[0], Frame6[0], hint);
  // A click on the activities grid hands the focus to command3.
  shell_->AddFocusOnClick(MsflexGrid3[0], command3);
  for (int k = 0; k < 3; ++k) {
    shell_->AddFloatingPanel(Frame5[size_t(k)]);
    shell_->AddDropGrid(MsflexGrid2[size_t(k)], Frame5[size_t(k)]);
    shell_->AddGrid(MsflexGrid2[size_t(k)]);
    // Each grid panel closes through its own closebutton. The Click handler receives the panel
    // index k.
    shell_->AddPanelGridClick(MsflexGrid2[size_t(k)], k, closebutton[size_t(k)]);
    connect(closebutton[size_t(k)], &QPushButton::clicked, this, [this, k] { closebutton_Click(k); });
  }
  for (int i = 0; i < 4; ++i) connect(XL[size_t(i)], &QPushButton::clicked, this, [this, i] { XL_Click(i); });
  connect(command3, &QPushButton::clicked, this, [this] { command3_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  FlexGrid* decisions = MsflexGrid1[0];
  // The cell is read from MouseRow and MouseCol at click time, so it is the cell under the
  // pointer, not the grid's current cell.
  connect(decisions, &FlexGrid::Click, this,
          [this, decisions] { MsflexGrid1_Click(decisions->MouseRow(), decisions->MouseCol()); });
  // Scrolling the decision grid takes the editor off the cell it stood on.
  for (QScrollBar* bar : {decisions->verticalScrollBar(), decisions->horizontalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      // TextGrid may return null, so the editor is hidden only when it exists.
      if (QLineEdit* editor = TextGrid()) editor->hide();
    });
  connect(HScroll1[0], &VbScrollBar::Change, this, [this] { HScroll1_Change(); });
  for (int i = 0; i < 2; ++i) connect(Option1[size_t(i)], &VbOptionButton::Click, this, [this, i] { Option1_Click(i); });
  // The editor's text changes and raw keys go to the TextGrid handlers. The event filter adds its
  // focus-in event and the filtering of typed characters.
  if (auto* editor = qobject_cast<KeyCatcher*>(TextGrid())) {
    connect(editor, &QLineEdit::textChanged, this, [this] { TextGrid_Change(); });
    connect(editor, &KeyCatcher::KeyDown, this, [this](int KeyCode, int) { TextGrid_KeyDown(KeyCode); });
    connect(editor, &KeyCatcher::KeyUp, this, [this](int KeyCode, int) { TextGrid_KeyUp(KeyCode); });
    editor->installEventFilter(this);
  }
  connect(RepeatButton, &QPushButton::clicked, this, [this] { RepeatButton_Click(); });
  connect(execute, &QPushButton::clicked, this, [this] { execute_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(logbutton[0], &QPushButton::clicked, this, [this] { logbutton_Click(0); });
  connect(refreshbutton[0], &QPushButton::clicked, this, [this] { refreshbutton_Click(0); });
  connect(Image13[0], &VbImage::MouseDown, this, [this](int button, int, float, float) { Activity_MouseDown(0, button); });
  connect(Image13[0], &VbImage::MouseUp, this, [this](int, int, float, float) { Activity_MouseUp(0); });
  connect(Label1[0], &VbLabel::MouseDown, this, [this](int button, int, float, float) { Activity_MouseDown(0, button); });
  connect(Label1[0], &VbLabel::MouseUp, this, [this](int, int, float, float) { Activity_MouseUp(0); });
  connect(Label6[0], &VbLabel::MouseDown, this, [this](int, int, float, float) { Label6_MouseDown(0); });
  connect(Label6[0], &VbLabel::MouseUp, this, [this](int, int, float, float) { Label6_MouseUp(0); });
  shell_->WireKeyCatcher(Text1);
  shell_->WireQuitPicture(BuiltControl<VbImage>(*this, "Image1"));
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "stopbutton"));
  shell_->WireCommentsButton(CommentsButton(), 17);
  // Installed after the shell's, so a release hides the pop-ups before the shell's menu comes up.
  installEventFilter(this);
  // Each 100 ms tick advances the scene by one StepScene. formLoad starts the timer only after
  // SetUpScene has laid out the pictures it moves.
  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void TransportWindow::SetGridLooks() {
  // The decision grid, the activities grid, the log grid and both tariff grids share these
  // colours: dark blue headers with white text, white cells and light grey lines.
  for (FlexGrid* grid : {MsflexGrid1[0], MsflexGrid3[0], MsflexGrid2[0], MsflexGrid2[1], MsflexGrid2[2]}) {
    grid->SetBackColorFixed(kTranspDarkBlue);
    grid->SetForeColorFixed(kTranspWhite);
    grid->SetBackColor(kTranspWhite);
    grid->SetBackColorBkg(kTranspFrameBack);
    grid->SetGridColor(0x00C0C0C0u);
  }
  // MsflexGrid150 is the unit information pop-up, set on a pale background of its own.
  MsflexGrid150->SetBackColor(0x00F0FFFFu);
  MsflexGrid150->SetBackColorBkg(0x00F0FFFFu);
}

// ---- load and activation -----------------------------------------------------------------------------

void TransportWindow::formLoad() {
  // The load resets the entry state before anything is drawn. Grids are laid out before their
  // colours are reset, because the reset walks their rows. The ring is placed before its labels
  // get captions, and the timer starts last.
  WindowEnvironment& env = Env();
  ShellFormLoad(env, *this);
  // The hill is placed by HillBox, so a window wider than the screen starts with the coast at its
  // right end.
  const TwipBox hill = HillBox();
  Image7[0]->Place(hill.Left, hill.Top, hill.Width, hill.Height);
  Image7[0]->show();
  Shape2->raise();
  inputs_.Clear();
  selectedRow_ = selectedColumn_ = 0;
  spinResetPending_ = false;
  decisionEntered_ = false;
  labelProductSlot_ = -1;
  SetUpScene();
  LayOutTransportGrids();
  activitiesShown_ = false;
  shownActivityCount_ = 0;
  // This must follow LayOutTransportGrids, which decides how many rows the decision grid has.
  ResetDecisionGridColours(0);
  // Execute starts disabled, with the same 0 that Command6_Click uses to disable its button while
  // a panel is open.
  SetButtonEnabled(execute, 0);
  // Cleared so that nothing counts the ring as placed until PlaceUnitRing sets this to the unit
  // count.
  placedUnitCount_ = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{Line6[0], Line7[0], Line8[0], Picture1}) w->hide();
  PlaceUnitRing();
  // Product slot -1 gives every label its name and region with a blank line, since no product is
  // chosen.
  ShowUnitLabels(-1);
  BuiltControl<VbLabel>(*this, "Label3")->raise();
  Image5[0]->show();
  Image5[1]->show();
  Timer1->start();
}

void TransportWindow::formActivate() {
  WindowEnvironment& env = Env();
  ShellFormActivate(env, *this);
  // Forces the next update_display to recolour every unit row, even when no status has changed
  // while the window was away.
  forceRelabel_ = true;
  ClearDecisionGrid(0);
  // Activation starts with no product chosen, so the labels show no stock until an entry picks
  // one.
  labelProductSlot_ = -1;
  ShowDecisionLog(env, env.Game.OwnCorporation, 80);
  PlaySoundEffect(env, 2);
}

// ---- layout ----------------------------------------------------------------------------------------------

void TransportWindow::LayOutTransportGrids() {
  const DataContext& game = Env().Game;
  const TranspCounts n = TranspCountsOf(game);
  FlexGrid& decisions = *MsflexGrid1[0];
  // Row u + 1 belongs to unit u, below the single heading row.
  ApplyShape(decisions, DecisionGridShape(n.Units));
  for (const auto& [col, width] : DecisionColumnWidths()) decisions.SetColWidth(col, width);
  WriteHeadingList(decisions, kTranspDecisionHeadings);
  for (int u = 0; u < n.Units; ++u) {
    WriteCell(decisions, u + 1, 0, GetUnitName(game, u));
    WriteCell(decisions, u + 1, 1, LiveUnitRegionName(game, u));
    // Columns 2 to 6 are Product, Amount, To, Due Date and Mode from the heading list, all
    // right-centred.
    for (int c = 2; c <= 6; ++c) SetLook(decisions, u + 1, c, {.Alignment = kRightCentre});
  }
  FitColumnToTexts(decisions, 1);  // long region names widen it
  // The product column widens once, here, for the longest name the entry can show in it, so that
  // the editor laid over a product cell never has to follow its cell.
  if (n.Units > 0) {
    for (int p = 0; p < n.Products; ++p) {
      // Each product name is written into the same cell and the column is fitted after each one.
      // The column ends at least as wide as the longest name, then the cell is blanked.
      WriteCell(decisions, 1, 2, LiveProductName(game, p));
      FitColumnToTexts(decisions, 2);
    }
    WriteCell(decisions, 1, 2, "");
  }

  FlexGrid& activities = *MsflexGrid3[0];
  ApplyShape(activities, ListGridShape());
  for (const auto& [col, width] : ActivityColumnWidths()) activities.SetColWidth(col, width);
  WriteHeadingList(activities, kTranspActivityHeadings);
  // Columns 2 and 5 are Amount and Due Date and are right-centred. Column 0, the date, gets its
  // alignment per row in WriteActivities.
  for (int r = 1; r < activities.Rows(); ++r)
    for (int c = 1; c <= 6; ++c)
      SetLook(activities, r, c, {.Alignment = (c == 2 || c == 5) ? kRightCentre : kLeftCentre});

  // Panel 0 is the log, laid out like the activities list with the same headings.
  ApplyShape(*MsflexGrid2[0], ListGridShape());
  WriteHeadingList(*MsflexGrid2[0], kTranspActivityHeadings);

  // Panel 1 is the regular tariff grid and panel 2 the express one, matching TariffCells(game, k
  // == 2) in FillTariffGrids.
  for (int k = 1; k <= 2; ++k) {
    FlexGrid& tariff = *MsflexGrid2[size_t(k)];
    ApplyShape(tariff, TariffGridShape(n.Regions));
    tariff.SetColWidth(1, 1200);
    // The taller row 1 with word wrap makes room for long region names. Merging rows 0 and 1 lets
    // a destination's name spread over its three columns.
    tariff.SetRowHeight(1, 480);
    tariff.SetWordWrap(true);
    tariff.SetMergeCells(2);
    tariff.SetMergeRow(0, true);
    tariff.SetMergeRow(1, true);
    for (const TranspCell& cell : TariffHeadingCells(game)) WriteCell(tariff, cell.Row, cell.Col, cell.Text);
    FitColumnToTexts(tariff, 1);
    SetLook(tariff, 0, 0, {.Alignment = kRightCentre});
    SetLook(tariff, 0, 1, {.Alignment = kRightCentre});
  }
}

// Only grid 0, the decision grid, has editable cells. Any other index does nothing.
void TransportWindow::ResetDecisionGridColours(int grid) {
  if (grid != 0) return;
  FlexGrid& decisions = *MsflexGrid1[0];
  for (int r = 1; r < decisions.Rows(); ++r)
    for (int c = 2; c <= 4; ++c) SetLook(decisions, r, c, {.Back = kTranspEditable, .Fore = kTranspBlack});
}

void TransportWindow::ClearDecisionGrid(int grid) {
  if (grid != 0) return;
  FlexGrid& decisions = *MsflexGrid1[0];
  for (int r = 1; r < decisions.Rows(); ++r)
    for (int c = 2; c < decisions.Cols(); ++c) {
      WriteCell(decisions, r, c, "");
      inputs_.Set(r, c, 0);
    }
  decisionEntered_ = false;
  ResetDecisionGridColours(grid);
  // The route lines and the arrow picture belong to the entry just cleared, so they go with it.
  for (QWidget* w : std::initializer_list<QWidget*>{Line6[0], Line7[0], Line8[0], Picture1}) w->hide();
}

void TransportWindow::command3_Click() {
  ClearDecisionGrid(0);
  if (QLineEdit* editor = TextGrid()) editor->hide();
  Image8->hide();
  // The product slot is kept. Since decisionEntered_ is now false, the captions lose their stock
  // line.
  ShowUnitLabels(labelProductSlot_);
}

// ---- refresh ----------------------------------------------------------------------------------------------

void TransportWindow::update_display(int16_t Special) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  // The time of the last refresh lives in memory_, so the throttle also holds across closing and
  // reopening the window. A call inside the interval changes nothing at all.
  if (!PassesTransportThrottle(memory_.LastDisplayRefresh, game.Clock().MonotonicSeconds(), game.RefreshInterval))
    return;
  const TranspCounts n = TranspCountsOf(game);
  // Also updates memory_.KnownUnitStatus, so the same change is not reported again.
  bool recolour = NoteUnitStatusChanges(memory_.KnownUnitStatus, game.LiveCompany, forceRelabel_);
  FlexGrid& decisions = *MsflexGrid1[0];
  FlexGrid& activities = *MsflexGrid3[0];
  // Both grids are hidden while being rewritten and shown again once the activities are written.
  decisions.SetVisible(false);
  activities.SetVisible(false);

  // A unit established while the window is open gets its row, its circle and its label.
  if (decisions.Rows() < n.Units + 1) {
    decisions.SetRows(n.Units + 1);
    const int last = decisions.Rows() - 1;
    for (int c = 2; c <= 4; ++c) SetLook(decisions, last, c, {.Back = kTranspEditable, .Fore = kTranspBlack});
    PlaceUnitRing();
    ShowUnitLabels(labelProductSlot_);
    if (!activitiesShown_ && Picture1->isVisible())
      DrawRouteArrow(0, selectedRow_ - 1, int(inputs_.At(selectedRow_, 4)), 0, 0);
    recolour = true;
  }
  if (recolour) RecolourUnitRows();
  // Cleared after use, so later refreshes recolour only on a real status change.
  forceRelabel_ = false;

  WriteActivities();
  decisions.SetVisible(true);
  activities.SetVisible(true);
  // Leaving the window takes the shipments off the map; the grid still lists and counts them.
  if (Special != 0) shownActivityCount_ = 0;
  // The caption counts the data rows, which is the grid's rows minus the heading.
  if (auto* box = qobject_cast<QGroupBox*>(Frame6[0])) box->setTitle(Q(ActivitiesCaption(activities.Rows() - 1)));
  if (activitiesShown_) {
    DrawActivities(shown_);
    // When shipments are drawn on the map and none are counted, for example after Special cleared
    // the count, the labels are left as they stand.
    if (shownActivityCount_ == 0) return;
  }
  // While a decision is entered, the labels are rewritten so the stock line follows the live
  // stock.
  if (decisionEntered_) ShowUnitLabels(labelProductSlot_);
}

void TransportWindow::RecolourUnitRows() {
  const DataContext& game = Env().Game;
  const TranspCounts n = TranspCountsOf(game);
  FlexGrid& decisions = *MsflexGrid1[0];
  // The row count is set to the current units again, so rows always match UnitStatus.
  decisions.SetRows(n.Units + 1);
  for (int c = 0; c <= 1; ++c)
    for (int u = 0; u < n.Units; ++u) {
      // The header's TranspCounts are held to the tables' size, so u stays inside UnitStatus.
      const int status = game.LiveCompany.UnitStatus[size_t(u)];
      SetLook(decisions, u + 1, c,
              {.Back = UnitStatusColour(UnitColourList::GridBack, status),
               .Fore = UnitStatusColour(UnitColourList::GridText, status)});
      WriteCell(decisions, u + 1, c, c == 0 ? GetUnitName(game, u) : LiveUnitRegionName(game, u));
    }
  FitColumnToTexts(decisions, 1);
  // Bounded by the ring as well, because the ring can hold fewer circles than there are units
  // until PlaceUnitRing runs again.
  for (int u = 0; u < n.Units && u < int(Shape6.size()) && u < int(Label6.size()); ++u) {
    const int status = game.LiveCompany.UnitStatus[size_t(u)];
    Label6[size_t(u)]->SetForeColor(UnitStatusColour(UnitColourList::LabelText, status));
    Shape6[size_t(u)]->SetFillColor(UnitStatusColour(UnitColourList::CircleFill, status));
    Shape6[size_t(u)]->SetFillStyle(0);
  }
}

void TransportWindow::WriteActivities() {
  GameContext& game = Env().Game;
  ActivityListing listing = ListTransportActivities(game, game.OwnCorporation);
  FlexGrid& grid = *MsflexGrid3[0];
  // One row per listed shipment below the heading. An empty list leaves only the heading.
  grid.SetRows(int(listing.Rows.size()) + 1);
  for (size_t i = 0; i < listing.Rows.size(); ++i) {
    const ShownActivity& a = listing.Rows[i];
    const int r = int(i) + 1;
    for (int c = 0; c < 7; ++c) WriteCell(grid, r, c, a.Texts[size_t(c)]);
    SetLook(grid, r, 0, {.Alignment = kRightCentre});
    for (int c = 1; c <= 5; ++c)
      SetLook(grid, r, c, {.Back = kTranspWhite, .Alignment = (c == 2 || c == 5) ? kRightCentre : kLeftCentre});
    // The mode cell takes the background chosen for the shipment's mode, with white text on it.
    SetLook(grid, r, 6, {.Back = a.ModeBack, .Fore = kTranspWhite, .Alignment = kLeftCentre});
  }
  // The units' and products' names whole on their lines.
  for (int c : {1, 3, 4}) FitColumnToTexts(grid, c);
  // The codes are kept for ActivityCellHint, and the listing is kept for DrawActivities, which
  // redraws without asking the data again.
  codes_ = listing.Codes;
  shownActivityCount_ = codes_.Count();
  shown_ = listing;
}

// ---- the map ------------------------------------------------------------------------------------------------

VbShape* TransportWindow::MakeUnitCircle() {
  // Each copy takes the shape, border and fill of circle 0, drawn at load. RecolourUnitRows later
  // sets the fill by status.
  const VbShape& design = *Shape6[0];
  auto* circle = new VbShape(this);
  circle->SetShape(design.Shape());
  circle->SetBorderColor(design.BorderColor());
  circle->SetBorderWidth(design.BorderWidth());
  circle->SetFillColor(design.FillColor());
  circle->SetFillStyle(0);
  return circle;
}

// A copy of label 0 with a transparent back. Its presses carry its own index, so Label6_MouseDown
// finds its box in labels_.
VbLabel* TransportWindow::MakeUnitLabel(int index) {
  const VbLabel& design = *Label6[0];
  auto* label = new VbLabel(this, Env().Platform.Screen);
  label->SetLayoutFont(design.font());
  label->SetAlignment(design.Alignment());
  label->SetWordWrap(true);
  label->SetBackStyle(0);
  label->SetAutoSize(true);
  label->SetForeColor(design.ForeColor());
  connect(label, &VbLabel::MouseDown, this, [this, index](int, int, float, float) { Label6_MouseDown(index); });
  connect(label, &VbLabel::MouseUp, this, [this, index](int, int, float, float) { Label6_MouseUp(index); });
  return label;
}

void TransportWindow::PlaceUnitRing() {
  const DataContext& game = Env().Game;
  const int units = TranspCountsOf(game).Units;
  // Circle and label 0 are the design's and are reused. Every other one is deleted and made
  // afresh, so the ring always has exactly one per unit.
  for (size_t i = 1; i < Shape6.size(); ++i) delete Shape6[i];
  for (size_t i = 1; i < Label6.size(); ++i) delete Label6[i];
  Shape6.resize(1);
  Label6.resize(1);
  for (int i = 1; i < units; ++i) {
    Shape6.push_back(MakeUnitCircle());
    Label6.push_back(MakeUnitLabel(i));
  }
  placedUnitCount_ = units;
  // The hit boxes are rebuilt from the same points as the controls, so a press and a drawn circle
  // always agree.
  circles_.clear();
  labels_.clear();
  const ScreenMetrics& m = Env().Platform.Screen;
  // With 4 units, unit 0 sits at the top of kRingBox and the others follow clockwise at 90 degree
  // steps.
  const std::vector<TwipPoint> points = UnitRingPoints(units);
  for (int i = 0; i < units; ++i) {
    const TwipBox c = UnitCircleBox(points[size_t(i)]);
    const TwipBox l = UnitLabelBox(points[size_t(i)]);
    circles_.push_back(c);
    labels_.push_back(l);
    PlaceTwips(Shape6[size_t(i)], m, c.Left, c.Top, c.Width, c.Height);
    Shape6[size_t(i)]->show();
    Shape6[size_t(i)]->raise();
    Label6[size_t(i)]->Place(l.Left, l.Top, l.Width, l.Height);
    Label6[size_t(i)]->show();
    // Each label is raised after its circle, so it stays readable over it.
    Label6[size_t(i)]->raise();
  }
  // The aircraft is raised last so it flies over the ring.
  Image6->raise();
}

void TransportWindow::ShowUnitLabels(int productSlot) {
  const DataContext& game = Env().Game;
  // Bounded by both the placed count and the labels that exist, so a unit not yet on the ring gets
  // no caption.
  for (int i = 0; i < placedUnitCount_ && i < int(Label6.size()); ++i) {
    Label6[size_t(i)]->SetCaption(UnitLabelCaption(game, i, productSlot, decisionEntered_));
    Label6[size_t(i)]->raise();
  }
  Image6->raise();
}

void TransportWindow::ShowUnitInfo(int unit, float X, float Y) {
  WindowEnvironment& env = Env();
  const ScreenMetrics& m = env.Platform.Screen;
  const UnitInfoTable table = UnitInfoTexts(env.Game, unit);
  FlexGrid& grid = *MsflexGrid150;
  // The grid is cleared and reshaped on every press, so a smaller unit's table leaves nothing from
  // the one before.
  grid.Clear();
  grid.SetRows(table.Rows);
  grid.SetCols(table.Cols);
  grid.SetMergeCells(2);
  grid.SetMergeRow(0, true);
  grid.SetWordWrap(true);
  const UnitPictureLook picture = UnitPictureOf(env, unit);
  // Row 0 is as tall as the unit's picture, which is shown in cell (0, 0). Row 1 holds the
  // headings.
  grid.SetRowHeight(0, int(picture.Height));
  grid.SetRowHeight(1, kUnitInfoHeadingHeight);
  grid.SetColWidth(0, kUnitInfoFirstColumnWidth);
  for (int c = 1; c < table.Cols; ++c) grid.SetColWidth(c, kUnitInfoColumnWidth);
  grid.SetRow(0);
  grid.SetCol(0);
  grid.SetCellPicture(picture.Picture);
  grid.SetCellPictureAlignment(4);
  for (const UnitInfoCell& cell : table.Cells) {
    WriteCell(grid, cell.Row, cell.Col, cell.Text);
    // Cells not marked Right pass -1 as their alignment.
    SetLook(grid, cell.Row, cell.Col, {.Alignment = cell.Right ? kRightCentre : -1, .Bold = cell.Bold ? 1 : 0});
  }
  // The product names of the first column are up to 20 letters long: the column widens for them.
  FitColumnToTexts(grid, 0);
  // The 50 twips cover the grid's frame. For 7 columns the width is 50 + 1200 + 6 × 1035 = 7460
  // before FitColumnToTexts widened column 0.
  double width = 50, height = 50;
  for (int c = 0; c < grid.Cols(); ++c) width += grid.ColWidth(c);
  for (int r = 0; r < grid.Rows(); ++r) height += grid.RowHeight(r);
  // Kept on the part of the screen the player sees, also when the window scrolls.
  const TwipsRect seen = SeenAreaTwips(env, grid);
  // The limits are the right and bottom of the seen area. A press near them moves the pop-up left
  // and up until 1.2 times its size fits.
  const TwipPoint at = UnitInfoPlace(X, Y, width, height, seen.Left + m.Width(), seen.Top + m.Height());
  PlaceFloating(env, &grid, {at.X, at.Y, width, height}, Reckoning::OnWindow);
  grid.show();
  grid.raise();
}

void TransportWindow::HideUnitInfo() { MsflexGrid150->hide(); }

void TransportWindow::Form_MouseDown(int, float X, float Y) {
  // Only circles that exist and belong to a current unit are tested. The first circle holding the
  // point wins, and a press off every circle does nothing.
  const int units = std::min(TranspCountsOf(Env().Game).Units, int(circles_.size()));
  for (int i = 0; i < units; ++i)
    if (circles_[size_t(i)].Contains(X, Y)) {
      ShowUnitInfo(i, X, Y);
      return;
    }
}

void TransportWindow::Form_MouseUp(int, float, float) { PutAwayPress(); }

void TransportWindow::PutAwayPress() {
  // The base class puts away its own pop-ups first. Then the unit pop-up is hidden.
  Form::PutAwayPress();
  HideUnitInfo();
  // The pressed activity's row takes back its colours.
  if (pressedActivity_ >= 0) SwapRowColours(pressedActivity_ + 1, false);
  pressedActivity_ = -1;
}

void TransportWindow::Label6_MouseDown(int Index) {
  // An index with no hit box is ignored. The pop-up opens at the label's top-left corner, not at
  // the press point.
  if (Index < 0 || Index >= int(labels_.size())) return;
  ShowUnitInfo(Index, float(labels_[size_t(Index)].Left), float(labels_[size_t(Index)].Top));
}

void TransportWindow::Label6_MouseUp(int) { PutAwayPress(); }

bool TransportWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TextGrid()) {
    if (event->type() == QEvent::FocusIn) TextGrid_GotFocus();
    if (event->type() == QEvent::KeyPress) {
      // The editor drops the characters an amount cannot take before they reach its text.
      const QString text = static_cast<QKeyEvent*>(event)->text();
      // Only a single printable character, code 32 or above, is checked. Returning true swallows
      // it when TextGrid_KeyPress refuses it, while backspace and other control keys pass
      // untouched.
      if (text.size() == 1 && text[0].unicode() >= 32 && !TextGrid_KeyPress(text[0].unicode())) return true;
    }
    return Form::eventFilter(watched, event);
  }
  // Presses on the window are turned from pixels into twips, the units of the ring's hit boxes.
  // The event is not consumed, so it also reaches Form::eventFilter.
  if (watched == this && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const ScreenMetrics& m = Env().Platform.Screen;
    const float x = float(m.ToTwips(mouse->position().x())), y = float(m.ToTwips(mouse->position().y()));
    if (event->type() == QEvent::MouseButtonPress)
      Form_MouseDown(VbMouseButton(mouse->button()), x, y);
    else
      Form_MouseUp(VbMouseButton(mouse->button()), x, y);
  }
  return Form::eventFilter(watched, event);
}

// ---- the scene ---------------------------------------------------------------------------------------------

void TransportWindow::SetUpScene() {
  const ScreenMetrics& m = Env().Platform.Screen;
  const double h = m.Height();
  // Every load starts the pictures from their designed places. memory_.Scene still keeps the
  // counters from before.
  scene_ = ScenePlaces{};
  // Lowered under everything else, so the ships, the lighthouse and the aircraft pass behind the
  // ring, the grids and the labels.
  Image5[1]->lower();
  Image7[1]->lower();
  Image5[0]->lower();
  Image5[0]->Place(scene_.ShipLeftwardLeft, 0.49 * h, 480, 480);
  Image5[1]->Place(scene_.ShipRightwardLeft, 0.5 * h, 480, 480);
  Image7[1]->Place(10320, 0.495 * h, 480, 480);
  for (int i = 3; i <= 6; ++i) {
    // All four lighthouse frames stand at the same place, 46% down the screen. StepScene decides
    // which one shows.
    Image7[size_t(i)]->Place(120, 0.46 * h, 480, 480);
    Image7[size_t(i)]->lower();
  }
  Image6->lower();
  Image6->Place(scene_.AircraftLeft, scene_.AircraftTop, 615, 615);
}

void TransportWindow::Timer1_Timer() {
  WindowEnvironment& env = Env();
  // Made on the first tick and kept in memory_, seeded from the clock. The scene never draws from
  // the game's generator.
  if (!memory_.SceneRandom) {
    auto random = std::make_unique<StandardRandom>();
    random->reseedFromClock();
    memory_.SceneRandom = std::move(random);
  }
  const TwipBox hill = HillBox();
  Form* current = env.Registry.CurrentForm();
  // The scene's screen width is the hill's right edge. On a window wider than the screen, the
  // ships wrap at the coast, not at the screen's edge.
  const SceneFrame frame{hill.Left + hill.Width, hill.Left, hill.Width, current ? current->Height() : Height()};
  const SceneStep step = StepScene(memory_.Scene, scene_, frame, *memory_.SceneRandom);
  // The previous frame is hidden before the new one is shown. When the frame does not change, both
  // indices are equal and it stays shown.
  Image7[size_t(step.HiddenLighthouse)]->hide();
  Image7[size_t(step.ShownLighthouse)]->show();
  if (step.TakeOffSound) PlaySoundEffect(env, 8);
  ApplyScene();
}

void TransportWindow::ApplyScene() {
  const ScreenMetrics& m = Env().Platform.Screen;
  const double h = m.Height();
  Image5[0]->Place(scene_.ShipLeftwardLeft, 0.49 * h, 480, 480);
  Image5[0]->setVisible(scene_.ShipLeftwardVisible);
  Image5[1]->Place(scene_.ShipRightwardLeft, 0.5 * h, 480, 480);
  Image5[1]->setVisible(scene_.ShipRightwardVisible);
  // Picture -1 means no take-off yet, so the aircraft keeps its designed picture.
  if (scene_.AircraftPicture >= 0 && scene_.AircraftPicture <= 3) {
    // Course 0 flies with the express option's picture, which is Image4(0)'s.
    const QPixmap& picture = Image4[size_t(scene_.AircraftPicture)]->Picture();
    // Comparing cache keys avoids setting the same pixmap again on every 100 ms tick.
    if (Image6->Picture().cacheKey() != picture.cacheKey()) Image6->SetPicture(picture);
  }
  Image6->Place(scene_.AircraftLeft, scene_.AircraftTop, 615, 615);
}

// ---- hints -----------------------------------------------------------------------------------------------

void TransportWindow::ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y) {
  WindowEnvironment& env = Env();
  // LocateGridCell puts the cell under (X, Y) into env.HintCell.
  LocateGridCell(env, grid, X, Y);
  const int r = env.HintCell.Row, c = env.HintCell.Col;
  TranspHint hint;
  if (&grid == MsflexGrid1[0]) {
    const double to = inputs_.At(r, 4);
    // The destination comes from column 4 (To) of the row's entered values. Only a value from 0 to
    // below kMaxEntities is passed on, and anything else becomes -1.
    hint = DecisionCellHint(env.Game, r, c, labelProductSlot_, to >= 0 && to < kMaxEntities ? int(to) : -1);
  } else if (&grid == MsflexGrid3[0]) {
    hint = ActivityCellHint(env.Game, r, c, codes_);
  }
  ShowPopupGrid(env, hint.Text, grid, container, hint.Mode, hint.Unit, X, Y);
}

// ---- panels -------------------------------------------------------------------------------------------------

void TransportWindow::FillTariffGrids() {
  const DecisionContext& game = Env().Game;
  // Both tariff grids are refilled on every opening, so they show the tariffs as of that moment.
  for (int k = 1; k <= 2; ++k) {
    FlexGrid& grid = *MsflexGrid2[size_t(k)];
    for (const TranspCell& cell : TariffCells(game, k == 2)) {
      WriteCell(grid, cell.Row, cell.Col, cell.Text);
      SetLook(grid, cell.Row, cell.Col, {.Alignment = kRightCentre});
    }
  }
}

void TransportWindow::FitTariffPanel(int Index) {
  WindowEnvironment& env = Env();
  const ScreenMetrics& m = env.Platform.Screen;
  FloatingPanel* panel = Frame5[size_t(Index)];
  FlexGrid* grid = MsflexGrid2[size_t(Index)];
  // The room is the part of the screen the player sees: the view of a window that scrolls.
  const double room = std::min(SeenAreaTwips(env, *panel).Width, double(m.Width()));
  const TariffPanelWidths fit = TariffPanelFor(m.ToTwips(WholeTableWidthPixels(*grid)), room);
  // The panel keeps its place and height, and only its width changes. The grid keeps its place and
  // height, and the two buttons keep their top and size.
  const TwipsRect at = panel->PlaceInTwips(m);
  panel->Place(m, at.Left, at.Top, fit.Panel, at.Height);
  const TwipsRect g = GeometryInTwips(grid, m);
  PlaceTwips(grid, m, g.Left, g.Top, fit.Grid, g.Height);
  // Panel k is copied by XL(k + 1), matching XL_Click, which copies grid Index - 1.
  const std::pair<QPushButton*, double> buttons[] = {{XL[size_t(Index) + 1], fit.CopyLeft},
                                                     {closebutton[size_t(Index)], fit.CloseLeft}};
  for (const auto& [button, left] : buttons) {
    const TwipsRect b = GeometryInTwips(button, m);
    PlaceTwips(button, m, left, b.Top, b.Width, b.Height);
  }
}

void TransportWindow::Command6_Click() {
  WindowEnvironment& env = Env();
  PlaySoundEffect(env, 9);
  FillTariffGrids();
  // Command6 stays disabled until closebutton 1 or 2 enables it again.
  SetButtonEnabled(Command6, 0);
  // Option1(0) chooses panel 1 (regular), otherwise panel 2 (express).
  const int chosen = Option1[0]->Value() ? 1 : 2;
  FloatingPanel* panel = Frame5[size_t(chosen)];
  FitTariffPanel(chosen);
  CenterFormOnScreen(env, panel);
  panel->show();
  panel->raise();
  // 3 - chosen is the other tariff panel, so only one of panels 1 and 2 is ever shown.
  Frame5[size_t(3 - chosen)]->hide();
  env.Platform.Cursor.SetMousePointer(vbArrow);
}

void TransportWindow::closebutton_Click(int Index) {
  if (Index < 0 || Index > 2) return;
  Frame5[size_t(Index)]->hide();
  // Closing the log panel enables logbutton, and closing either tariff panel enables Command6,
  // with -1.
  if (Index == 0)
    SetButtonEnabled(logbutton[0], -1);
  else
    SetButtonEnabled(Command6, -1);
}

void TransportWindow::XL_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  QString caption;
  FlexGrid* grid = nullptr;
  // XL(0) copies the decision grid under its frame's title. XL(1) to XL(3) copy the grid of panel
  // Index - 1 under that panel's caption.
  if (Index == 0) {
    caption = Frame4[0]->property("title").toString();
    grid = MsflexGrid1[0];
  } else {
    caption = Frame5[size_t(Index - 1)]->Caption();
    grid = MsflexGrid2[size_t(Index - 1)];
  }
  CopyToSpreadsheet(Env(), *this, Index, {{1, caption}}, {grid});
}

// ---- the background ------------------------------------------------------------------------------------------

// Sky and sea over the whole window, painted afresh at every resize from a little inside the
// picture's corner, so that its edge never shows. The picture spans the screen, or all of the
// window where it is larger: a window that scrolls shows the sea in every part it scrolls to.
void TransportWindow::PaintBackground() {
  const ScreenMetrics& m = Env().Platform.Screen;
  // At least 1 × 1, so a window without a size still gets a pixmap, which paintEvent would
  // otherwise rebuild on every paint.
  background_ = QPixmap(std::max(width(), 1), std::max(height(), 1));
  // The sky colour lies under the picture and also stands alone when no picture was loaded.
  background_.fill(QColor(0x9C, 0xC8, 0xE8));
  if (backgroundPicture_.isNull()) return;
  QPainter p(&background_);
  // The inset is 10 twips in pixels. The source keeps the picture's full right and bottom but
  // trims its top and left edge.
  const double inset = 10.0 / m.TwipsPerPixelX();
  const QRectF source(inset, inset, backgroundPicture_.width() - inset, backgroundPicture_.height() - inset);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(QRectF(0, 0, std::max(m.WidthPixels(), width()), std::max(m.HeightPixels(), height())),
               backgroundPicture_, source);
}

TwipBox TransportWindow::HillBox() const {
  const ScreenMetrics& m = Env().Platform.Screen;
  TwipBox hill = MapBackgroundBox(m.Width(), m.Height());
  // The hill moves right by as much as the window exceeds the screen, and never left. A window
  // 1800 twips wider than the screen puts it 1800 twips further right.
  hill.Left += std::max(0.0, m.ToTwips(width()) - m.Width());
  return hill;
}

void TransportWindow::resizeEvent(QResizeEvent* event) {
  PaintBackground();
  // The coast follows the map's right end when the window grows wider than the screen.
  if (Image7[0]) {
    const TwipBox hill = HillBox();
    Image7[0]->Place(hill.Left, hill.Top, hill.Width, hill.Height);
  }
  Form::resizeEvent(event);
}

void TransportWindow::paintEvent(QPaintEvent*) {
  // Built here when no resize has painted it yet.
  if (background_.isNull()) PaintBackground();
  QPainter p(this);
  p.drawPixmap(0, 0, background_);
}

// ---- registration -----------------------------------------------------------------------------------------

void RegisterTransportWindows(WindowEnvironment& env) {
  // One TransportMemory serves every window this class creates. The lambda keeps it alive, so the
  // throttle, the known statuses, the scene counters and its generator last beyond any one window.
  auto memory = std::make_shared<TransportMemory>();
  env.Registry.RegisterClass(kTransportClass,
                             [memory](WindowEnvironment& e) { return std::make_unique<TransportWindow>(e, *memory); });
}

}  // namespace krvg
