// The finance window: its controls, load and activation, the layout and refresh of its grids,
// the Applications panel and the log panels.
#include "ui/investment_finance/finance_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "data/format.h"
#include "data/text_helpers.h"
#include "decisions/typed_decisions.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "platform/vb_scroll_bar.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/popup_hint.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/shortcut_menu_logic.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/investment_finance/finance_layout.h"
#include "ui/logs/decision_log.h"

namespace krvg {

namespace {

// Converts game text, which the cell plans hold in code page 1252, into the QString a control
// shows.
QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

// The grid colours the window's design gives: fixed cells, data cells, the area beyond the last
// cell and the grid lines.
void ColourGrid(FlexGrid& grid, uint32_t fixedBack, uint32_t fixedText) {
  // The fixed-cell colours differ from grid to grid. The area beyond the last cell always takes
  // the window's own background, so an unfilled grid blends into the window.
  grid.SetBackColorFixed(fixedBack);
  grid.SetForeColorFixed(fixedText);
  grid.SetBackColorBkg(kFinanceWindowBack);
  grid.SetGridColor(kFinanceGridLines);
}

}  // namespace

// FindControls must run before WireControls, because the wiring connects the pointers that
// FindControls fills in. Label100 is built by the layout table and only afterwards set to size
// itself to its caption.
FinanceWindow::FinanceWindow(WindowEnvironment& env) : Form(env, kFinanceClass, "finance") {
  setWindowTitle("Financial Decisions * Demo");
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, VbColorToQColor(kFinanceWindowBack));
  setPalette(palette);
  BuildLayout(*this, this, FinanceControlTable());
  BuildShortcutMenu(*this);
  BuiltControl<VbLabel>(*this, "Label100")->SetAutoSize(true);
  FindControls();
  WireControls();
}

FinanceWindow::~FinanceWindow() = default;

void FinanceWindow::FindControls() {
  // The ranges differ per control array. VScroll1 is looked up only at indices 1 and 2, so index 0
  // is never connected. No MsflexGrid2 is looked up for index 2: that panel, Frame5[2], holds the
  // applications grid MsflexGrid1[2] instead.
  for (int i = 0; i < 3; ++i) {
    MsflexGrid1[size_t(i)] = BuiltControl<FlexGrid>(*this, "MsflexGrid1", i);
    logbutton[size_t(i)] = BuiltControl<QPushButton>(*this, "logbutton", i);
    Option1[size_t(i)] = BuiltControl<VbOptionButton>(*this, "Option1", i);
  }
  for (int i = 1; i < 3; ++i) VScroll1[size_t(i)] = BuiltControl<QScrollBar>(*this, "VScroll1", i);
  for (int i = 0; i < 2; ++i) Frame4[size_t(i)] = BuiltControl<QWidget>(*this, "Frame4", i);
  for (int k = 0; k < 5; ++k) {
    Frame5[size_t(k)] = BuiltControl<FloatingPanel>(*this, "Frame5", k);
    closebutton[size_t(k)] = BuiltControl<QPushButton>(*this, "closebutton", k);
    if (k != 2) MsflexGrid2[size_t(k)] = BuiltControl<FlexGrid>(*this, "MsflexGrid2", k);
  }
  for (int i = 0; i < 4; ++i) execute[size_t(i)] = BuiltControl<QPushButton>(*this, "execute", i);
  for (int i = 0; i < 6; ++i) XL[size_t(i)] = BuiltControl<QPushButton>(*this, "XL", i);
  refreshbutton0 = BuiltControl<QPushButton>(*this, "refreshbutton", 0);
  // command3 is taken at index 1, and command3_Click acts only when it is given index 1.
  command3 = BuiltControl<QPushButton>(*this, "command3", 1);
  Combo1 = BuiltControl<QComboBox>(*this, "Combo1");
  // Editable, so setEditText can show the "Accounts" or "Loan Types" heading while no entry is
  // picked (current index -1).
  Combo1->setEditable(true);
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");
  Editor = BuiltControl<KeyCatcher>(*this, "TextGrid");
  // Only frames that are QGroupBox take the frame colour and a white title. Any other Frame4
  // widget keeps its palette.
  for (QWidget* frame : Frame4)
    if (auto* box = qobject_cast<QGroupBox*>(frame)) {
      QPalette palette = box->palette();
      palette.setColor(QPalette::Window, VbColorToQColor(kFinanceFrameBack));
      palette.setColor(QPalette::WindowText, Qt::white);
      box->setPalette(palette);
    }
}

void FinanceWindow::WireControls() {
  shell_ = new WindowShell(*this);
  // Cell hints from every registered grid come back to ShowCellHint. That method ignores any grid
  // outside MsflexGrid1.
  const CellHintBuilder hint = [this](FlexGrid& g, QWidget& container, float x, float y) {
    ShowCellHint(g, container, x, y);
  };
  for (int i = 0; i < 2; ++i) {
    shell_->AddDropFrame(Frame4[size_t(i)]);
    shell_->AddDropGrid(MsflexGrid1[size_t(i)], Frame4[size_t(i)]);
    shell_->AddHintGrid(MsflexGrid1[size_t(i)], Frame4[size_t(i)], hint);
  }
  for (int k = 0; k < 5; ++k) {
    shell_->AddFloatingPanel(Frame5[size_t(k)]);
    // The null check keeps the loop from registering a panel grid where none was looked up.
    if (FlexGrid* grid = MsflexGrid2[size_t(k)]) {
      shell_->AddDropGrid(grid, Frame5[size_t(k)]);
      shell_->AddGrid(grid);
      shell_->AddPanelGridClick(grid, k, closebutton[size_t(k)]);
    }
    connect(closebutton[size_t(k)], &QPushButton::clicked, this, [this, k] { closebutton_Click(k); });
  }
  // The applications panel's grid is MsflexGrid1[2], so it is registered here against Frame5[2]
  // rather than in the MsflexGrid2 loop above.
  shell_->AddDropGrid(MsflexGrid1[2], Frame5[2]);
  shell_->AddHintGrid(MsflexGrid1[2], Frame5[2], hint);
  for (int i = 0; i < 4; ++i)
    connect(execute[size_t(i)], &QPushButton::clicked, this, [this, i] { execute_Click(i); });
  connect(command3, &QPushButton::clicked, this, [this] { command3_Click(1); });
  for (int i = 0; i < 3; ++i) {
    connect(MsflexGrid1[size_t(i)], &FlexGrid::Click, this, [this, i] { MsflexGrid1_Click(i); });
    connect(logbutton[size_t(i)], &QPushButton::clicked, this, [this, i] { logbutton_Click(i); });
    connect(Option1[size_t(i)], &VbOptionButton::Click, this, [this, i] { Option1_Click(i); });
  }
  // The bars are stored as QScrollBar pointers but built as VbScrollBar, and only that class has
  // the Change signal used here.
  for (int i = 1; i < 3; ++i)
    connect(static_cast<VbScrollBar*>(VScroll1[size_t(i)]), &VbScrollBar::Change, this,
            [this, i] { VScroll1_Change(i); });
  connect(refreshbutton0, &QPushButton::clicked, this, [this] { refreshbutton_Click(0); });
  for (int i = 0; i < 6; ++i) connect(XL[size_t(i)], &QPushButton::clicked, this, [this, i] { XL_Click(i); });
  // Qt emits activated only when the user picks an item. The clear, addItem and setCurrentIndex
  // calls in Option1_Click therefore never reach Combo1_Click.
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  // textChanged also fires on programmatic setText. SetEditorText raises settingEditor_ around its
  // write so its own writes do not re-enter TextGrid_Change.
  connect(Editor, &QLineEdit::textChanged, this, [this] {
    if (!settingEditor_) TextGrid_Change();
  });
  // Enter (13) only hides the editor and skips TextGrid_KeyUp. Up and Down (38, 40) move the caret
  // to the start before the release is handled.
  connect(Editor, &KeyCatcher::KeyUp, this, [this](int KeyCode, int) {
    if (KeyCode == 13) {
      Editor->hide();
      return;
    }
    if (KeyCode == 38 || KeyCode == 40) Editor->setCursorPosition(0);
    TextGrid_KeyUp(KeyCode);
  });
  // The filter sees the editor's key presses before the line edit does, so eventFilter can swallow
  // characters an entry cannot take.
  Editor->installEventFilter(this);
  shell_->WireKeyCatcher(Text1);
  shell_->WireQuitPicture(BuiltControl<VbImage>(*this, "Image1"));
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "stopbutton"));
  shell_->WireCommentsButton(CommentsButton(), 4);
}

// The editor drops the keys an entry cannot take before they reach its text.
bool FinanceWindow::eventFilter(QObject* watched, QEvent* event) {
  // A mouse press on the editor is reported to TextGrid_Click but is not consumed, so the line
  // edit still gets the press.
  if (watched == Editor && event->type() == QEvent::MouseButtonPress) TextGrid_Click();
  if (watched == Editor && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Only single printable ASCII characters (32 to 126) are checked. Backspace, arrows, Delete
    // and other keys with no such text pass straight to the line edit. Returning true drops the
    // key.
    if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127) {
      const bool minusAllowed = selectedGrid_ == 1 || entry_.Type() == kOverdraftApplication;
      if (!EditorAcceptsKey(text[0].unicode(), minusAllowed, Editor->text().toStdString(), Editor->cursorPosition()))
        return true;
    }
  }
  return Form::eventFilter(watched, event);
}

// Whether decision area 4 is open for this satellite; it decides whether the confirm buttons
// execute[2] and execute[3] are enabled.
bool FinanceWindow::AreaOpen() const { return IsDecisionAreaOpen(Env(), Env().SatelliteNumber, 4); }

// ---- load and activation ---------------------------------------------------------------------------

void FinanceWindow::formLoad() {
  // The frames stay hidden while the grids are shaped and shaded, and are shown again at the end.
  // Both execute buttons start disabled, and no security orders are held.
  WindowEnvironment& env = Env();
  orders_.fill(0.0);
  for (QWidget* frame : Frame4) frame->hide();
  SetButtonEnabled(execute[1], 0);
  SetButtonEnabled(execute[0], 0);
  ShellFormLoad(env, *this);
  LayOutFinanceGrids();
  // For k = 0 both calls return at once, so only the securities grid (k = 1) has its order column
  // cleared and shaded here.
  for (int k = 0; k < 2; ++k) {
    ClearSecuritiesColumn(k);
    ShadeEditableCells(k);
  }
  for (QWidget* frame : Frame4) frame->show();
}

void FinanceWindow::formActivate() {
  // Activation refreshes the quotations first and then redraws the accounts. RedrawAccounts does
  // not consult the throttle.
  ShellFormActivate(Env(), *this);
  UpDateBourse();
  // A window just opened shows its accounts at once, whatever the last redraw before it was left.
  RedrawAccounts();
}

// ---- layout ------------------------------------------------------------------------------------------------

void FinanceWindow::Apply(FlexGrid& grid, const FinanceGridPlan& plan) {
  // A grid control needs more rows than fixed rows. The plan's FixedRows therefore first grows the
  // grid to at least FixedRows + 1 rows (never below 2). Example: FixedRows 3 makes 4 rows, sets 3
  // fixed rows, and only then applies plan.Rows.
  if (plan.MergeCells >= 0) grid.SetMergeCells(plan.MergeCells);
  if (plan.FixedRows >= 0) {
    grid.SetRows(std::max(plan.FixedRows + 1, 2));
    grid.SetFixedRows(plan.FixedRows);
  }
  if (plan.Rows >= 0) grid.SetRows(plan.Rows);
  // Columns follow the same rule, but the count never shrinks here. With 5 columns and FixedCols 1
  // the grid keeps 5; plan.Cols then sets the final count.
  if (plan.FixedCols >= 0) {
    grid.SetCols(std::max(plan.FixedCols + 1, grid.Cols()));
    grid.SetFixedCols(plan.FixedCols);
  }
  if (plan.Cols >= 0) grid.SetCols(plan.Cols);
  // Heights and widths for rows or columns past the final shape are skipped rather than sent to
  // the grid.
  for (const auto& [row, twips] : plan.RowHeights)
    if (row < grid.Rows()) grid.SetRowHeight(row, twips);
  for (const auto& [col, twips] : plan.ColWidths)
    if (col < grid.Cols()) grid.SetColWidth(col, twips);
  WriteCells(grid, plan.Cells);
  // Merging is switched on only after the texts are written, so it works on the final contents.
  for (int row : plan.MergeRows)
    if (row < grid.Rows()) grid.SetMergeRow(row, true);
  for (int col : plan.MergeCols)
    if (col < grid.Cols()) grid.SetMergeCol(col, true);
}

void FinanceWindow::WriteCells(FlexGrid& grid, const std::vector<FinanceCell>& cells) {
  // Each write moves the grid's current cell, so the player's selection is saved first and
  // restored afterwards if it still lies inside the grid.
  const int keepRow = grid.Row(), keepCol = grid.Col();
  for (const FinanceCell& cell : cells) {
    // Cells outside the grid are skipped without notice, which lets a plan written for more rows
    // be applied to a smaller grid.
    if (cell.Row < 0 || cell.Row >= grid.Rows() || cell.Col < 0 || cell.Col >= grid.Cols()) continue;
    grid.SetRow(cell.Row);
    grid.SetCol(cell.Col);
    // A colour of 0 leaves the cell's own colour, which is why black is written as kFinanceBlack
    // (value 1).
    if (cell.BackColor) grid.SetCellBackColor(cell.BackColor);
    if (cell.ForeColor) grid.SetCellForeColor(cell.ForeColor);
    if (cell.Alignment >= 0) grid.SetCellAlignment(cell.Alignment);
    if (cell.Bold >= 0) grid.SetCellFontBold(cell.Bold != 0);
    // WritesText false, as ColourOnly produces, changes only the cell's look and keeps its text.
    if (cell.WritesText) grid.SetText(Q(cell.Text));
  }
  if (keepRow < grid.Rows()) grid.SetRow(keepRow);
  if (keepCol < grid.Cols()) grid.SetCol(keepCol);
}

void FinanceWindow::LayOutFinanceGrids() {
  const GameContext& game = Env().Game;
  // The three main grids take different fixed-cell colours. The four panel grids share the frame
  // colour with white text, and the characteristics and schedule grids (3 and 4) also get white
  // data cells.
  ColourGrid(*MsflexGrid1[0], kFinanceFixedBack, kFinanceBlack);
  ColourGrid(*MsflexGrid1[1], kFinanceFixedBack, kFinanceButtonText);
  ColourGrid(*MsflexGrid1[2], kFinanceFrameBack, kFinanceWhite);
  for (int k : {0, 1, 3, 4}) ColourGrid(*MsflexGrid2[size_t(k)], kFinanceFrameBack, kFinanceWhite);
  for (int k : {3, 4}) MsflexGrid2[size_t(k)]->SetBackColor(kFinanceWhite);
  // Merge modes are set before the plans are applied. The plans here set their own MergeCells only
  // if they carry one.
  for (int i = 1; i < 3; ++i) MsflexGrid1[size_t(i)]->SetMergeCells(2);
  for (int k : {0, 1, 3, 4}) MsflexGrid2[size_t(k)]->SetMergeCells(1);
  Apply(*MsflexGrid1[0], AccountsGridLayout(game));
  Apply(*MsflexGrid1[1], SecuritiesGridLayout(game));
  Apply(*MsflexGrid2[0], LoanLogGridLayout());
  Apply(*MsflexGrid2[1], TransactionsLogGridLayout(game));
  Apply(*MsflexGrid2[3], CharacteristicsGridLayout());
  Apply(*MsflexGrid2[4], ScheduleGridLayout());
}

void FinanceWindow::ShadeEditableCells(int grid) {
  // Only the securities grid (1) and the applications grid (2) have cells the player edits. The
  // applications shading depends on the chosen application type.
  if (grid != 1 && grid != 2) return;
  FlexGrid& target = *MsflexGrid1[size_t(grid)];
  WriteCells(target, EditableShading(grid, target.Rows(), target.Cols(), entry_.Type()));
}

void FinanceWindow::ClearSecuritiesColumn(int grid) {
  if (grid != 1) return;
  FlexGrid& securities = *MsflexGrid1[1];
  // Column 9 is emptied on every data row, and nothing is emptied when the grid has 9 columns or
  // fewer. The held orders are zeroed too, so the cells and orders_ agree.
  for (int row = 1; row < securities.Rows(); ++row)
    if (securities.Cols() > 9) securities.SetTextMatrix(row, 9, QString());
  orders_.fill(0.0);
  ShadeEditableCells(1);
}

// ---- refresh -----------------------------------------------------------------------------------------------

void FinanceWindow::update_display() {
  GameContext& game = Env().Game;
  // RefreshInterval is in game days, compared on the monotonic clock. A refresh asked for within
  // the interval is dropped.
  if (!throttle_.Passes(game.Clock().MonotonicSeconds(), game.RefreshInterval)) return;
  RedrawAccounts();
}

void FinanceWindow::RedrawAccounts() {
  GameContext& game = Env().Game;
  // The redraw counts for the throttle whichever way it came.
  throttle_.Passes(game.Clock().MonotonicSeconds(), 0.0);
  FlexGrid& accounts = *MsflexGrid1[0];
  // The grid is hidden while its cells are rewritten, so it is shown once instead of repainting
  // after each cell.
  accounts.SetVisible(false);
  const FinanceGridPlan plan = AccountsGridFigures(game);
  const int before = accounts.Rows();
  accounts.SetRows(plan.Rows);
  // Rows a new loan added get the colours of the rows above them.
  for (int row = before; row < plan.Rows; ++row)
    for (int col = 3; col <= 6; ++col) WriteCells(accounts, {ColourOnly(row, col, kFinanceDataBack, 0, kFinanceAlignRight)});
  WriteCells(accounts, plan.Cells);
  accounts.SetVisible(true);
}

void FinanceWindow::UpDateBourse() {
  FlexGrid& securities = *MsflexGrid1[1];
  securities.SetVisible(false);
  const FinanceGridPlan plan = SecuritiesGridFigures(Env().Game);
  // At least one data row is kept below the fixed rows. With one fixed row and a plan of 0 rows,
  // the grid keeps 2.
  securities.SetRows(std::max(plan.Rows, securities.FixedRows() + 1));
  WriteCells(securities, plan.Cells);
  securities.SetVisible(true);
}

// ---- the Applications panel ---------------------------------------------------------------------------------

void FinanceWindow::Option1_Click(int Index) {
  // Choosing a type refills the choice list and shows its heading with nothing picked. The grid
  // and spin bar stay hidden until Combo1_Click shows them, and the execute button stays disabled
  // until an entry is valid.
  if (Index < 0 || Index > 2) return;
  const ApplicationTypeSetUp setUp = entry_.ChooseType(Index, Env().Game);
  FlexGrid& grid = *MsflexGrid1[2];
  Combo1->clear();
  for (const std::string& item : setUp.Entries) Combo1->addItem(Q(item));
  Combo1->setCurrentIndex(-1);
  Combo1->setEditText(Q(setUp.ComboText));
  grid.SetVisible(false);
  VScroll1[2]->hide();
  SetButtonEnabled(execute[0], 0);
  execute[0]->setToolTip(Q(setUp.ExecuteTip));
  grid.SetCols(setUp.GridCols);
  // Row 1 is the input row. WriteCells restores the current cell afterwards, so this keeps it
  // there.
  if (grid.Rows() > 1) grid.SetRow(1);
  WriteCells(grid, setUp.Cells);
  Editor->hide();
}

void FinanceWindow::Combo1_Click() {
  // A pick with no index, such as text typed into the editable box, changes nothing.
  const int picked = Combo1->currentIndex();
  if (picked < 0) return;
  GameContext& game = Env().Game;
  FlexGrid& grid = *MsflexGrid1[2];
  // The applications grid always becomes two rows: a 720-twip heading row 0, made fixed, and input
  // row 1.
  grid.SetRows(2);
  grid.SetRowHeight(0, 720);
  // The effective-date text is read from cell (1, 1) before PickEntry rewrites the cells, and is
  // passed on with the entry.
  const std::string dateCell = grid.Cols() > 1 ? QStringToGameText(grid.TextMatrix(1, 1)) : std::string();
  const ApplicationEntrySetUp setUp =
      entry_.PickEntry(QStringToGameText(Combo1->itemText(picked)), dateCell, game, game.Decisions.CurrentLoanApplication);
  grid.SetCols(setUp.Cols);
  if (grid.FixedCols() > 0) grid.SetFixedCols(0);
  if (grid.FixedRows() != 1) grid.SetFixedRows(1);
  for (const auto& [col, twips] : setUp.ColWidths) grid.SetColWidth(col, twips);
  WriteCells(grid, setUp.Cells);
  SetButtonEnabled(execute[0], 0);
  grid.SetVisible(true);
  VScroll1[2]->show();
}

void FinanceWindow::MsflexGrid1_Click(int Index) {
  // The accounts grid takes no input. A click on the other two closes the transactions log panel
  // (Frame5[1]) and re-enables its button.
  if (Index == 0) return;
  // A click on an editable grid closes the securities log.
  Frame5[1]->hide();
  SetButtonEnabled(logbutton[1], -1);
  selectedGrid_ = Index;
  if (Index == 1) {
    FlexGrid& securities = *MsflexGrid1[1];
    const int row = securities.Row(), col = securities.Col();
    orderRow_ = 0;
    // orderRow_ is reset first, so a click elsewhere ends order editing. TextGrid_Change,
    // TextGrid_KeyUp and the spin bar all do nothing while it is 0. Only the order column of a
    // data row is editable, and not while the characteristics panel (Frame5[3]) is open.
    if (row == 0 || col != kOrderColumn || Frame5[3]->isVisible()) return;
    VScroll1[1]->setSingleStep(1);
    VScroll1[1]->setPageStep(10);
    orderRow_ = row;
    // The cell and the editor both show the order as held in orders_. Execute is enabled when this
    // order is nonzero; otherwise it keeps its last state.
    orderValue_ = Order(row);
    WriteOrderCell(row, OrderTyped(Env().Game, row, Format(orderValue_, "#")).CellText);
    SetEditorText(Format(orderValue_, "#"));
    PlaceEditBoxOnCell(Env(), securities, *Frame4[1], row, col);
    if (orderValue_ != 0) SetButtonEnabled(execute[1], -1);
    return;
  }
  GameContext& game = Env().Game;
  FlexGrid& grid = *MsflexGrid1[2];
  const int row = grid.Row(), col = grid.Col();
  const std::string dateCell = grid.Cols() > 1 && grid.Rows() > 1 ? QStringToGameText(grid.TextMatrix(1, 1)) : "";
  const ApplicationPanelUpdate update = entry_.SelectCell(row, col, dateCell, game, game.Decisions.CurrentLoanApplication);
  // When the entry ends up with row 1 selected, the grid's cursor follows, so the editor lies over
  // the input row even after a click on the heading.
  if (grid.Rows() > 1 && entry_.SelectedRow() == 1) grid.SetRow(1);
  ApplyPanelUpdate(update);
  // The editor is always laid on row 1 of the clicked column, inside the applications panel.
  if (update.PlaceEditor) PlaceEditBoxOnCell(Env(), grid, *Frame5[2], 1, col);
  if (update.SpinFocus) VScroll1[2]->setFocus();
  VScroll1[2]->setSingleStep(1);
  VScroll1[2]->setPageStep(10);
}

void FinanceWindow::ApplyPanelUpdate(const ApplicationPanelUpdate& update) {
  // Only the optional fields that are set are applied. ExecuteEnabled true maps to -1 and false to
  // 0.
  WriteCells(*MsflexGrid1[2], update.Cells);
  if (update.EditorText) SetEditorText(*update.EditorText);
  if (update.ExecuteEnabled) SetButtonEnabled(execute[0], *update.ExecuteEnabled ? -1 : 0);
}

void FinanceWindow::SetEditorText(const std::string& text) {
  // Writing the same text is skipped, so no textChanged fires. Any other write is kept from
  // reaching TextGrid_Change by settingEditor_.
  if (QStringToGameText(Editor->text()) == text) return;
  settingEditor_ = true;
  Editor->setText(Q(text));
  settingEditor_ = false;
}

void FinanceWindow::TextGrid_Change() {
  // Editor changes go to whichever grid the editor was last placed on. For the securities grid the
  // typed text is parsed by OrderTyped, stored as that row's order, and execute[1] is then enabled
  // when any order is held.
  if (selectedGrid_ == 1) {
    if (orderRow_ == 0) return;
    const OrderEdit edit = OrderTyped(Env().Game, orderRow_, QStringToGameText(Editor->text()));
    WriteOrderCell(orderRow_, edit.CellText);
    orderValue_ = edit.Value;
    if (orderRow_ < int(orders_.size())) orders_[size_t(orderRow_)] = edit.Value;
    UpdateExecuteOrders();
    return;
  }
  if (selectedGrid_ != 2) return;
  GameContext& game = Env().Game;
  ApplyPanelUpdate(
      entry_.EditorChanged(QStringToGameText(Editor->text()), game, game.Decisions.CurrentLoanApplication, AreaOpen()));
}

// The bar is used as an up/down stepper. Each move is handled and then the bar is put back to 0.
// That reset fires Change again, which spinResetPending_ swallows. Example: up gives -1, the value
// is stepped, the bar is set to 0, and the next Change clears the flag and returns.
void FinanceWindow::VScroll1_Change(int Index) {
  QScrollBar* bar = VScroll1[size_t(Index)];
  const int value = bar->value();
  if (spinResetPending_) {
    spinResetPending_ = false;
    return;
  }
  // execute[1] is disabled while the step is applied, then re-enabled by UpdateExecuteOrders if
  // any order remains. An editor rewrite is followed by an explicit TextGrid_Change, because
  // SetEditorText suppresses the signal.
  if (Index == 1 && selectedGrid_ == 1 && orderRow_ != 0 && orderRow_ < MsflexGrid1[1]->Rows()) {
    SetButtonEnabled(execute[1], 0);
    const OrderEdit edit = OrderStepped(Env().Game, orderRow_, orderValue_, value);
    orderValue_ = edit.Value;
    if (orderRow_ < int(orders_.size())) orders_[size_t(orderRow_)] = edit.Value;
    WriteOrderCell(orderRow_, edit.CellText);
    if (edit.EditorText) {
      SetEditorText(*edit.EditorText);
      TextGrid_Change();
    }
    UpdateExecuteOrders();
  }
  if (Index == 2 && selectedGrid_ == 2) {
    GameContext& game = Env().Game;
    ApplyPanelUpdate(
        entry_.Spin(value, MsflexGrid1[2]->Cols(), game, game.Decisions.CurrentLoanApplication, AreaOpen()));
  }
  // A value already at 0 needs no reset, so no flag is raised that would swallow a later real
  // move.
  if (value != 0) {
    spinResetPending_ = true;
    bar->setValue(0);
  }
}

// ---- panels ----------------------------------------------------------------------------------------------------

void FinanceWindow::logbutton_Click(int Index) {
  // Buttons 0 and 1 show decision logs 15 and 16 before their panels open. Button 2 resets the
  // applications panel: Option1_Click(0) builds the Overdraft choices, then Open sets the column
  // count and heading it starts with.
  if (Index < 0 || Index > 2) return;
  WindowEnvironment& env = Env();
  if (Index == 0) ShowDecisionLog(env, env.Game.OwnCorporation, 15);
  if (Index == 1) ShowDecisionLog(env, env.Game.OwnCorporation, 16);
  if (Index == 2) {
    // The panel opens on "Overdraft" with nothing picked.
    Option1[0]->SetValue(true);
    Option1_Click(0);
    const ApplicationTypeSetUp setUp = entry_.Open(env.Game);
    MsflexGrid1[2]->SetCols(setUp.GridCols);
    Combo1->setEditText(Q(setUp.ComboText));
  }
  OpenPanel(Index);
}

// The panel is centred, shown and raised, and its log button is disabled so it cannot be opened
// twice until closebutton_Click re-enables it.
void FinanceWindow::OpenPanel(int Index) {
  WindowEnvironment& env = Env();
  FloatingPanel* panel = Frame5[size_t(Index)];
  CenterFormOnScreen(env, panel);
  panel->show();
  closebutton[size_t(Index)]->setFocus();
  SetButtonEnabled(logbutton[size_t(Index)], 0);
  panel->raise();
  PlaySoundEffect(env, 9);
  env.Platform.Cursor.SetMousePointer(vbArrow);
}

void FinanceWindow::refreshbutton_Click(int Index) {
  // Only button 0 exists; it shows decision log 15 again.
  if (Index == 0) ShowDecisionLog(Env(), Env().Game.OwnCorporation, 15);
}

void FinanceWindow::closebutton_Click(int Index) {
  // Close button 3 does not close the characteristics panel. It moves on to the next order, and
  // StepOnTransactions hides the panel only when none remain.
  if (Index < 0 || Index > 4) return;
  if (Index == 3) {
    StepOnTransactions();
    return;
  }
  Frame5[size_t(Index)]->hide();
  // Panels 3 and 4 have no log button. Closing the applications panel clears its option and
  // selection.
  if (Index <= 2) SetButtonEnabled(logbutton[size_t(Index)], -1);
  if (Index == 2) {
    Option1[0]->SetValue(false);
    entry_.Deselect();
  }
  // The application panel comes back where the player left it, in sight after any scroll since.
  if (Index == 4) ShowFloatingAgain(Env(), Frame5[2]);
  Editor->hide();
}

void FinanceWindow::XL_Click(int Index) {
  // Buttons 0 and 1 copy the two main grids under their frame titles. Button 4 copies the
  // applications grid with the chosen option and entry in title rows 2 and 3. Buttons 2, 3 and 5
  // copy panel grids 0, 1 and 4; for example, 3 copies the transactions log MsflexGrid2[1].
  if (Index < 0 || Index > 5) return;
  std::vector<std::pair<int, QString>> titles;
  FlexGrid* grid = nullptr;
  if (Index <= 1) {
    titles = {{1, Frame4[size_t(Index)]->property("title").toString()}};
    grid = MsflexGrid1[size_t(Index)];
  } else if (Index == 4) {
    titles = {{1, Frame5[2]->Caption()}};
    // The option and the entry chosen; rows left empty when none is.
    for (VbOptionButton* option : Option1)
      if (option->Value()) {
        titles.push_back({2, Q(option->Caption())});
        break;
      }
    if (Combo1->currentIndex() >= 0) titles.push_back({3, Combo1->currentText()});
    grid = MsflexGrid1[2];
  } else {
    const int panel = Index == 5 ? 4 : Index - 2;
    titles = {{1, Frame5[size_t(panel)]->Caption()}};
    grid = MsflexGrid2[size_t(panel)];
  }
  CopyToSpreadsheet(Env(), *this, Index, titles, {grid});
}

// ---- securities orders ------------------------------------------------------------------------------------------

int FinanceWindow::LastSecuritiesRow() const { return MsflexGrid1[1]->Rows() - 1; }

void FinanceWindow::WriteOrderCell(int row, const std::string& text) {
  FlexGrid& securities = *MsflexGrid1[1];
  // Heading row 0, rows past the grid, and a grid without the order column are ignored.
  if (row <= 0 || row >= securities.Rows() || securities.Cols() <= kOrderColumn) return;
  FinanceCell cell{row, kOrderColumn, text};
  cell.Alignment = kFinanceAlignRight;
  WriteCells(securities, {cell});
}

void FinanceWindow::UpdateExecuteOrders() {
  // AnyOrder looks at the held orders up to the last securities row.
  SetButtonEnabled(execute[1], AnyOrder(orders_, LastSecuritiesRow()) ? -1 : 0);
}

void FinanceWindow::TextGrid_KeyUp(int) {
  // After a key release, OrderKeyReleased may give a normalised text. Only a text that differs
  // from the editor's is written back and then re-run through TextGrid_Change.
  if (selectedGrid_ != 1 || orderRow_ == 0) return;
  const OrderEdit edit = OrderKeyReleased(Env().Game, orderRow_, QStringToGameText(Editor->text()));
  if (orderRow_ < int(orders_.size())) orders_[size_t(orderRow_)] = edit.Value;
  WriteOrderCell(orderRow_, edit.CellText);
  if (edit.EditorText && QStringToGameText(Editor->text()) != *edit.EditorText) {
    SetEditorText(*edit.EditorText);
    TextGrid_Change();
  }
}

void FinanceWindow::TextGrid_Click() {
  // While the characteristics panel is open, a click on the editor sends the focus back to the
  // panel's close button.
  if (Frame5[3]->isVisible()) closebutton[3]->setFocus();
}

void FinanceWindow::command3_Click(int Index) {
  // Abandons every order: the column and orders_ are cleared, execute is disabled, and the
  // characteristics panel and editor are closed.
  if (Index != 1) return;
  ClearSecuritiesColumn(1);
  SetButtonEnabled(execute[1], 0);
  Frame5[3]->hide();
  Editor->hide();
}

// ---- execution ------------------------------------------------------------------------------------------------

void FinanceWindow::execute_Click(int Index) {
  WindowEnvironment& env = Env();
  // A new loan is assumed when neither the Overdraft nor the Repayment option is set. Button 0 for
  // any other type, and button 2 in every case, only show the edition notice.
  const bool newLoan = !Option1[kOverdraftApplication]->Value() && !Option1[kRepaymentApplication]->Value();
  if ((Index == 0 && !newLoan) || Index == 2) {
    env.Platform.MessageBox.MsgBox(kEditionNoticeText, vbInformation, kEditionNoticeTitle);
    return;
  }
  if (Index >= 0 && Index <= 3) ExecuteFinanceDecision(Index);
}

void FinanceWindow::ExecuteFinanceDecision(int Index) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  // No finance decision is taken before the first quarter; the message names the base year.
  if (game.CurrentQuarter < 1) {
    env.Platform.MessageBox.MsgBox(PrematureDecisionText(game.BaseYear), vbExclamation, kPrematureDecisionTitle);
    return;
  }
  if (Index == 0) {
    LoanApplicationRecord& loan = game.Decisions.CurrentLoanApplication;
    // An application with a zero amount is dropped without any message.
    if (loan.Amount == 0.0f) return;
    Frame5[2]->hide();
    // findText returns -1 when the box's text matches no entry.
    PrepareNewLoan(loan, Combo1->findText(Combo1->currentText()), game.GameDate);
    BuiltControl<VbLabel>(*this, "Label1")->SetCaption(RepaymentScheduleTitle(game, loan));
    FlexGrid& schedule = *MsflexGrid2[4];
    const FinanceGridPlan plan = RepaymentSchedulePlan(game, loan);
    schedule.SetVisible(false);
    schedule.SetRows(plan.Rows);
    WriteCells(schedule, plan.Cells);
    schedule.SetVisible(true);
    // The schedule's confirm button is enabled only while decision area 4 is open.
    SetButtonEnabled(execute[2], AreaOpen() ? -1 : 0);
    CenterFormOnScreen(env, Frame5[4]);
    Frame5[4]->show();
    Frame5[4]->raise();
    Editor->hide();
  } else if (Index == 1) {
    // The search starts after row 0, so the first held order is shown first. transactionRow_ then
    // marks the order the panel is showing.
    const int row = NextOrderRow(orders_, 0, LastSecuritiesRow());
    if (row == 0) return;
    transactionRow_ = row;
    ShowTransactionCharacteristics(row - 1);
    CenterFormOnScreen(env, Frame5[3]);
    Frame5[3]->show();
    Frame5[3]->raise();
    closebutton[3]->setFocus();
    PlaySoundEffect(env, 6);
    SetButtonEnabled(execute[3], AreaOpen() ? -1 : 0);
  } else if (Index == 3) {
    PlaySoundEffect(env, 6);
    TransactionRecord& t = game.Decisions.CurrentSecurityTransaction;
    const int answer =
        env.Platform.MessageBox.MsgBox("Are you really sure?", vbYesNo | vbQuestion, ExecuteTransactionTitle(game, t));
    if (answer == vbYes) {
      PriceTransactionForExecution(game, t);
      // The transaction is priced before it is submitted. A refusal plays sound 4 and shows its
      // reason.
      const IntakeResult result = SecurityTransaction{t.Security, t.Amount, t.Day}.Submit(game, game.OwnCorporation);
      if (!result.accepted) RefuseSubmit(result.refusal);
    }
    // Executed, declined or refused, the order leaves the column and the next one is shown.
    StepOnTransactions();
  }
}

void FinanceWindow::RefuseSubmit(const std::string& reason) {
  PlaySoundEffect(Env(), 4);
  Env().Platform.MessageBox.MsgBox(reason, vbCritical, "Execution Violation");
}

void FinanceWindow::ShowTransactionCharacteristics(int security) {
  GameContext& game = Env().Game;
  // Security indexes are 0-based and grid rows 1-based, so security 0 is row 1. orderRow_ follows
  // the shown order, so the editor and spin bar act on it.
  const int row = security + 1;
  orderRow_ = row;
  const TransactionPanel panel =
      TransactionCharacteristics(game, security, Order(row), game.Decisions.CurrentSecurityTransaction);
  Frame5[3]->SetCaption(Q(panel.Caption));
  FlexGrid& grid = *MsflexGrid2[3];
  WriteCells(grid, panel.Cells);
  if (grid.Rows() > 1) grid.SetMergeRow(1, true);
  PlaceEditBoxOnCell(Env(), *MsflexGrid1[1], *Frame4[1], row, kOrderColumn);
  if (closebutton[3]->isVisible()) closebutton[3]->setFocus();
  // execute[1] stays disabled while the panel shows an order, so the same orders cannot be started
  // a second time.
  SetButtonEnabled(execute[1], 0);
  Frame5[3]->raise();
}

void FinanceWindow::StepOnTransactions() {
  // The shown order is cleared in the cell and in orders_ before the next one is searched for
  // after it.
  WriteOrderCell(transactionRow_, "");
  if (transactionRow_ > 0 && transactionRow_ < int(orders_.size())) orders_[size_t(transactionRow_)] = 0.0;
  const int next = NextOrderRow(orders_, transactionRow_, LastSecuritiesRow());
  // With no order left, the whole column is cleared and the panel and editor are closed.
  if (next == 0) {
    ClearSecuritiesColumn(1);
    Frame5[3]->hide();
    orderRow_ = 0;
    Editor->hide();
    return;
  }
  transactionRow_ = next;
  ShowTransactionCharacteristics(next - 1);
}

// ---- cell hints ----------------------------------------------------------------------------------------------------

void FinanceWindow::ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y) {
  // Only the three MsflexGrid1 grids give hints. The column is found from the column widths and X,
  // and type is -1 when no option is set.
  int index = -1;
  for (int i = 0; i < 3; ++i)
    if (MsflexGrid1[size_t(i)] == &grid) index = i;
  if (index < 0) return;
  std::vector<int> widths;
  for (int col = 0; col < grid.Cols(); ++col) widths.push_back(grid.ColWidth(col));
  int type = -1;
  for (int i = 0; i < 3; ++i)
    if (Option1[size_t(i)]->Value()) type = i;
  const FinanceHint hint = FinanceCellHint(index, PressedColumn(widths, X), type);
  if (hint.Text.empty()) return;
  ShowPopupGrid(Env(), hint.Text, grid, container, 0, 0, X + hint.OffsetTwips, Y);
}

// ---- registration ------------------------------------------------------------------------------------------------

void RegisterFinanceWindows(WindowEnvironment& env) {
  // Each call to the registered factory builds a new FinanceWindow on the environment it is given.
  env.Registry.RegisterClass(kFinanceClass, [](WindowEnvironment& e) { return std::make_unique<FinanceWindow>(e); });
}

}  // namespace krvg
