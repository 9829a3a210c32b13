// The production window's decisions: a click selects an input cell and the spin bar beside the
// grid steps it; the batch sheet shows every entered batch before it is released one at a time;
// overtime and materials are checked, asked once and sent; Repeat puts the latest decisions back.
#include <QPushButton>
#include <QScrollBar>

#include "data/format.h"
#include "data/text_helpers.h"
#include "data/vb.h"
#include "decisions/typed_decisions.h"
#include "platform/flex_grid.h"
#include "platform/vb_image.h"
#include "platform/vb_scroll_bar.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/popup_hint.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/production/production_cells.h"
#include "ui/production/production_window.h"

namespace krvg {

using namespace production_cells;

namespace {

// The look of the one selected input cell. SelectCell and ShowBatchCharacteristics set it, and
// ResetDecisionGridColours removes it again.
const CellLook kSelected{kProdSelected, kProdWhite};
// The window background with black text. DropShownBatch puts this back on a lot cell it has
// emptied.
const CellLook kProductionInputCell{kProdWindowBack, kProdBlack};
// Refused material cells are marked with this only while the refusal message is open.
// ResetDecisionGridColours(1) takes it off once the message returns.
const CellLook kRefusedCell{kProdRed, kProdWhite};

}  // namespace

// Every Execute button is switched on only while this holds: decision area 1 must be open for the
// window's satellite number.
bool ProductionWindow::AreaOpen() { return IsDecisionAreaOpen(Env(), Env().SatelliteNumber, 1); }

// Shows a refusal from the intake. Each caller stops sending its remaining decisions after the
// first refusal, so later rows are not submitted.
void ProductionWindow::RefuseSubmit(const std::string& reason) {
  PlaySoundEffect(Env(), 4);
  Env().Platform.MessageBox.MsgBox(reason, vbCritical, "Execution Violation");
}

// ---- selecting a cell --------------------------------------------------------------------------------------

void ProductionWindow::MsflexGrid1_Click(int Index) {
  // Only grids 0 and 1 exist; a click reported for any other index is ignored.
  if (Index < 0 || Index > 1) return;
  const FlexGrid& grid = *MsflexGrid1[size_t(Index)];
  // The cell under the mouse: a click on a heading is a click on no input.
  SelectCell(Index, grid.MouseRow(), grid.MouseCol());
}

// Stores the selection first, even for a heading, so that VScroll1_Change can recognise it and
// reject it. After that, the steps are set on the grid's spin bar. For a cell that takes input,
// the cell is marked and cellValue_ is loaded from inputs_. Finally spinBase_ is recorded so that
// the next spin is measured from the bar's present position.
void ProductionWindow::SelectCell(int Index, int row, int col) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const CompanyData& live = game.LiveCompany;
  FlexGrid& grid = *MsflexGrid1[size_t(Index)];
  selectedGrid_ = Index;
  selectedRow_ = row;
  selectedCol_ = col;
  // A fixed cell leaves the selection at (0, 0). Spinning then does nothing until an input cell is
  // chosen.
  if (row < grid.FixedRows() || col < grid.FixedCols()) {
    selectedRow_ = selectedCol_ = 0;
    return;
  }
  const auto cell = ProductionInputCellAt(Index, row, col, grid.Rows(), grid.Cols());
  if (!cell) return;
  // Reset before the input check, so a cell that takes no input leaves 0 behind rather than the
  // previous cell's value.
  cellValue_ = 0;
  // Both grids lose their marks, so only one selected cell shows across the two grids.
  ResetDecisionGridColours(0);
  ResetDecisionGridColours(1);
  grid.SetRow(row);
  grid.SetCol(col);
  auto* bar = static_cast<VbScrollBar*>(VScroll1[size_t(Index)]);
  // The steps are set even when the cell turns out to take no input.
  const SpinSteps steps = SpinStepsOf(cell->Kind);
  bar->SetSmallChange(steps.Small);
  bar->SetLargeChange(steps.Large);
  // For a unit not at work, or a product not in effect, the cell stays unmarked. The bar does not
  // get focus and spinBase_ keeps its old value.
  if (!CellTakesInput(live, *cell)) return;
  const int u = cell->Unit;
  SetLook(grid, row, col, kSelected);
  switch (cell->Kind) {
    case ProdInput::Overtime:
      // -1 switches a button on. Overtime can be executed when either the new level or the unit's
      // current level is nonzero, because returning to 0 is also a change.
      if (AreaOpen() && (inputs_.At(0, u, 0) != 0 || live.OvertimeLevel(u) != 0)) SetButtonEnabled(execute[3], -1);
      // The new level starts at 0, not at the current one.
      cellValue_ = inputs_.At(0, u, 0);
      WriteCell(grid, row, col, InputText(row, col, cellValue_));
      break;
    case ProdInput::LotSize:
      // Release is offered only for a positive lot.
      if (AreaOpen() && inputs_.At(0, u, cell->Product + 1) > 0) SetButtonEnabled(execute[0], -1);
      // A stored lot below 0 is shown and spun from 0. For example, -5 becomes 0.
      cellValue_ = MaxOf(0.0, double(inputs_.At(0, u, cell->Product + 1)));
      WriteCell(grid, row, col, InputText(row, col, cellValue_));
      WriteBatchDates(row, col, BatchDatePreview(game, game.OwnCorporation, u, cell->Product, cellValue_, true));
      break;
    case ProdInput::Amount:
    case ProdInput::Source: {
      if (cell->Kind == ProdInput::Amount) {
        cellValue_ = inputs_.At(1, u, 0);
        if (AreaOpen() && cellValue_ > 0) SetButtonEnabled(execute[1], -1);
        WriteCell(grid, row, col, InputText(row, col, cellValue_));
      }
      // An empty row buys from the vendor until a source is chosen.
      const QString from = grid.TextMatrix(row, 3);
      int source = int(inputs_.At(1, u, 1));
      // A Vendor text or an empty source cell overrides whatever unit number is stored. Writing
      // the result back means a row without a chosen source is executed as a purchase.
      if (source == kVendorSource || from == "Vendor" || from.isEmpty()) source = kVendorSource;
      inputs_.Set(1, u, 1, float(source));
      WriteCell(grid, row, 3, SourceText(game, source));
      // For the source cell, the value that is stepped is the source code itself.
      if (cell->Kind == ProdInput::Source) cellValue_ = source;
      WriteMaterialDates(u, source);
      break;
    }
  }
  // The grid's current cell is set back on the selection before focus moves to the spin bar.
  grid.SetRow(row);
  grid.SetCol(col);
  // The next Change event measures its step against this position.
  spinBase_ = bar->Value();
  bar->setFocus();
}

void ProductionWindow::WriteBatchDates(int row, int col, const BatchDateTexts& dates) {
  FlexGrid& grid = *MsflexGrid1[0];
  WriteCell(grid, row, col + 1, dates.Decision);
  WriteCell(grid, row, col + 2, dates.Start);
  WriteCell(grid, row, col + 3, dates.Due);
}

void ProductionWindow::WriteMaterialDates(int unit, int source) {
  const DecisionContext& game = Env().Game;
  FlexGrid& grid = *MsflexGrid1[1];
  // The decision date is the integer part of the game date; the due date depends on the source.
  WriteCell(grid, unit + 1, 4, Format(Int(game.GameDate), "dd.mm.yyyy"));
  WriteCell(grid, unit + 1, 5, Format(double(MaterialDueDay(game, unit, source)), "dd.mm.yyyy"));
}

// ---- spinning -----------------------------------------------------------------------------------------------

void ProductionWindow::VScroll1_Change(int Index) {
  // Changes from the bar beside the grid that is not selected are ignored.
  if (Index < 0 || Index > 1 || selectedGrid_ != Index) return;
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const CompanyData& live = game.LiveCompany;
  FlexGrid& grid = *MsflexGrid1[size_t(Index)];
  if (selectedRow_ < grid.FixedRows() || selectedCol_ < grid.FixedCols()) {
    selectedRow_ = selectedCol_ = 0;
    return;
  }
  // A selection the grid no longer has (it was rebuilt smaller) is passed over.
  const auto cell = ProductionInputCellAt(Index, selectedRow_, selectedCol_, grid.Rows(), grid.Cols());
  if (!cell) return;
  const int row = selectedRow_, col = selectedCol_, u = cell->Unit;
  grid.SetRow(row);
  grid.SetCol(col);
  // The unit may have stopped work since the click, in which case the step is passed over.
  if (!CellTakesInput(live, *cell)) return;
  const int v = static_cast<VbScrollBar*>(VScroll1[size_t(Index)])->Value();
  // The source cell is left out here because it moves by direction only. For the other cells, a
  // bar position below spinBase_ raises the value.
  if (cell->Kind != ProdInput::Source && v != spinBase_) cellValue_ = SpunValue(cellValue_, spinBase_, v);
  switch (cell->Kind) {
    case ProdInput::Overtime:
      // The value is rounded to float and then capped at the region's limit. For example, with a
      // limit of 20, a spun value of 25 becomes 20.
      cellValue_ = std::min(double(static_cast<float>(cellValue_)), OvertimeLimit(game, u));
      inputs_.Set(0, u, 0, float(cellValue_));
      WriteCell(grid, row, col, InputText(row, col, cellValue_));
      break;
    case ProdInput::LotSize:
      inputs_.Set(0, u, cell->Product + 1, float(cellValue_));
      WriteCell(grid, row, col, InputText(row, col, cellValue_));
      // A step shows only the date part of the due day; the click preview rounds it instead.
      WriteBatchDates(row, col, BatchDatePreview(game, game.OwnCorporation, u, cell->Product, cellValue_, false));
      break;
    case ProdInput::Amount:
      inputs_.Set(1, u, 0, float(cellValue_));
      WriteCell(grid, row, col, Format(cellValue_, "0"));
      break;
    case ProdInput::Source: {
      // Only the direction of a step counts.
      int source = int(cellValue_);
      // A lower position means up. No step leaves the source as it stands.
      if (v != spinBase_) source = NextSource(source, v < spinBase_, u, live);
      WriteCell(grid, row, col, SourceText(game, source));
      WriteMaterialDates(u, source);
      inputs_.Set(1, u, 1, float(source));
      cellValue_ = source;
      break;
    }
  }
  // The next step is measured from here, so each Change event moves the value only by the latest
  // difference.
  spinBase_ = v;
  grid.SetRow(row);
  grid.SetCol(col);
  EnableExecuteAfterSpin(Index);
}

// A step on one grid switches the other grid's Execute button off until that grid is used again.
void ProductionWindow::EnableExecuteAfterSpin(int Index) {
  const CompanyData& live = Env().Game.LiveCompany;
  // The release button, execute[2], is not touched here. Buttons 0, 1 and 3 go off and come back
  // only by the checks below.
  for (int k : {0, 1, 3}) SetButtonEnabled(execute[size_t(k)], 0);
  if (!AreaOpen()) return;
  if (Index == 0) {
    for (int r = 3; r < MsflexGrid1[0]->Rows(); ++r) {
      const int u = r - 3;
      // Overtime is offered again only when the selected column is 4. A lot step leaves the button
      // off even if overtime levels are still pending.
      if (selectedCol_ == 4 && (inputs_.At(0, u, 0) != 0 || live.OvertimeLevel(u) != 0)) SetButtonEnabled(execute[3], -1);
    }
    // Capacity is not required here; infeasible lots are refused later, while the queue is worked.
    if (HoldsQueueableLot(inputs_, live, false)) SetButtonEnabled(execute[0], -1);
  } else {
    for (int r = 1; r < MsflexGrid1[1]->Rows(); ++r)
      if (inputs_.At(1, r - 1, 0) > 0) SetButtonEnabled(execute[1], -1);
  }
}

// ---- clearing -------------------------------------------------------------------------------------------------

void ProductionWindow::command3_Click(int Index) {
  if (Index < 0 || Index > 1) return;
  ClearDecisionGrid(Index);
  SetButtonEnabled(execute[size_t(Index)], 0);
  if (Index == 0) {
    SetButtonEnabled(execute[3], 0);
    // Frame5[3] is the batch sheet. Clearing grid 0 closes any batch sheet still shown.
    Frame5[3]->hide();
  }
  // Once the grid is cleared, the latest decisions can be repeated again.
  SetButtonEnabled(RepeatButton[size_t(Index)], -1);
}

// ---- executing ------------------------------------------------------------------------------------------------

void ProductionWindow::ExecuteProductionDecisions(int mode) {
  switch (mode) {
    case 0:
      // Execute stays off while the queue is worked. ShowBatchCharacteristics decides again at the
      // end.
      SetButtonEnabled(execute[0], 0);
      ResetDecisionGridColours(0);
      batchQueue_.clear();
      // The queue is rebuilt from the grid as it stands, so anything left from an earlier run is
      // discarded.
      for (const BatchRef& b : BuildBatchQueue(inputs_, Env().Game.LiveCompany)) batchQueue_.push_back(b);
      // Counts only the batches shown with a positive lot; this is the number the sheet displays.
      batchNumber_ = 0;
      CenterFormOnScreen(Env(), Frame5[3]);
      ShowBatchCharacteristics();
      break;
    case 1: ExecuteMaterials(); break;
    case 2: ReleaseShownBatch(); break;
    case 3: ExecuteOvertime(); break;
    default: break;
  }
}

void ProductionWindow::ShowBatchCharacteristics() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const CompanyData& live = game.LiveCompany;
  FlexGrid& grid = *MsflexGrid1[0];
  // Infeasible batches are told and dropped from the queue until a feasible batch is shown or the
  // queue runs out.
  while (!batchQueue_.empty()) {
    const BatchRef next = batchQueue_.front();
    const int u = next.Unit, p = next.Product;
    shownBatch_.Unit = uint8_t(u);
    shownBatch_.Product = uint8_t(p);
    // The lot is read when the batch is shown, not when it was queued, so an edit made meanwhile
    // counts.
    shownBatch_.LotSize = inputs_.At(0, u, p + 1);
    // The selection follows the shown batch, in grid 0's layout.
    selectedRow_ = u + 3;
    selectedCol_ = 8 * p + 5;
    SetLook(grid, selectedRow_, selectedCol_, kSelected);
    if (IsInfeasibleBatch(shownBatch_.LotSize, live, u)) {
      // The lot stays in the grid, marked, until the player changes or clears it.
      env.Platform.MessageBox.MsgBox(InfeasibleBatchText(game, shownBatch_.LotSize, u, p), vbInformation,
                                     kInfeasibleBatchTitle);
      batchQueue_.pop_front();
      continue;
    }
    // A lot of 0 or less is shown under the previous batch's number.
    if (shownBatch_.LotSize > 0) ++batchNumber_;
    DateShownBatch(game, game.OwnCorporation, shownBatch_);
    // The sheet is hidden before it is filled, and ShowFloatingAgain brings it back.
    Frame5[3]->hide();
    if (auto* picture = BuiltControl<VbImage>(*this, "Image4")) picture->SetPicture(UnitTypePicture(env, u));
    FillBatchSheet();
    // Each batch's sheet comes back where the last one stood, in sight after any scroll since.
    ShowFloatingAgain(env, Frame5[3]);
    Frame5[3]->raise();
    // The sheet reads from its first row, the batch's number.
    MsflexGrid2[4]->SetTopRow(0);
    if (AreaOpen()) SetButtonEnabled(execute[2], -1);
    closebutton[3]->setFocus();
    // The batch leaves the queue, but shownBatch_ holds it until ReleaseShownBatch drops it.
    batchQueue_.pop_front();
    return;
  }
  // The queue is done: the previous decisions show the released batches.
  refresh_.LastRefreshSeconds.reset();
  ShowLog(60);
  Frame5[3]->hide();
  SetButtonEnabled(execute[0], 0);
  // At the end, capacity is required: lots that only a unit without capacity could take do not
  // bring Execute back.
  if (AreaOpen() && HoldsQueueableLot(inputs_, live, true)) SetButtonEnabled(execute[0], -1);
  selectedRow_ = 0;
  SetButtonEnabled(RepeatButton[0], -1);
}

void ProductionWindow::FillBatchSheet() {
  FlexGrid& sheet = *MsflexGrid2[4];
  // Column 2 is emptied and realigned first, so a figure the previous batch had cannot stay next
  // to a title that no longer applies.
  for (int r = 0; r <= 22; ++r) {
    WriteCell(sheet, r, 2, "");
    if (r >= 3) SetLook(sheet, r, 2, {.Alignment = kRight});
  }
  for (const SheetCell& cell : BatchSheetCells(Env().Game, shownBatch_, batchNumber_)) {
    WriteCell(sheet, cell.Row, cell.Col, cell.Text);
    // Title rows 0 to 2 are left-aligned; the figures below them are right-aligned.
    SetLook(sheet, cell.Row, cell.Col, {.Alignment = cell.Row < 3 ? kLeft : kRight, .Bold = cell.Bold ? 1 : 0});
  }
}

// Released, refused or declined: the shown batch's lot is used up and its cells emptied.
void ProductionWindow::DropShownBatch() {
  FlexGrid& grid = *MsflexGrid1[0];
  const int u = shownBatch_.Unit, p = shownBatch_.Product;
  const int row = u + 3, col = 8 * p + 5;
  for (int c = col; c <= col + 3; ++c) WriteCell(grid, row, c, "");
  SetLook(grid, row, col, kProductionInputCell);
  // With its lot at 0, HoldsQueueableLot no longer counts this batch.
  inputs_.Set(0, u, p + 1, 0);
}

void ProductionWindow::ReleaseShownBatch() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  PlaySoundEffect(env, 6);
  const int u = shownBatch_.Unit, p = shownBatch_.Product;
  // This is the lot captured when the sheet was shown.
  const float lot = shownBatch_.LotSize;
  const int answer = env.Platform.MessageBox.MsgBox(ReleaseQuestion(game, shownBatch_), vbYesNo | vbQuestion, kReleaseTitle);
  // A lot of 0 (cleared while the sheet was open) sends nothing.
  if (answer == vbYes && lot > 0) {
    const CompanyData& live = game.LiveCompany;
    const double requirement = MaterialRequirement(game, u, p, lot);
    // Available stock is the live stock less what the window has already sent away from the unit
    // and the live state does not yet show.
    const double available = taken_.AvailableOf(live, u);
    // Only a requirement above the stock is refused. For example, a requirement of 10 tons with 10
    // available is still submitted.
    if (requirement > available) {
      PlaySoundEffect(env, 4);
      env.Platform.MessageBox.MsgBox(MaterialRequirementsText(game, u, lot, requirement, available), vbCritical,
                                     kConstraintTitle);
    } else {
      const IntakeResult result = ProductionBatch{u, p, lot}.Submit(game, game.OwnCorporation);
      if (result.accepted)
        taken_.Take(live, u, requirement);
      else
        RefuseSubmit(result.refusal);
    }
  }
  // Whatever the answer or the outcome, the batch's lot is cleared from the grid and the next
  // batch is shown.
  DropShownBatch();
  ShowBatchCharacteristics();
}

void ProductionWindow::ExecuteMaterials() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  FlexGrid& grid = *MsflexGrid1[1];
  // Refused rows are marked while the refusal is told.
  auto refused = [&](const MaterialCheck& check) {
    if (check.Code == 0) return false;
    for (const ProdCellText& cell : check.Refused) SetLook(grid, cell.Row, cell.Col, kRefusedCell);
    PlaySoundEffect(env, 4);
    if (check.Code == 1)
      env.Platform.MessageBox.MsgBox(kMoveInfeasible, vbCritical, kMoveInfeasibleTitle);
    else
      env.Platform.MessageBox.MsgBox(kPurchaseLimitText, vbCritical, kPurchaseLimitTitle);
    ResetDecisionGridColours(1);
    return true;
  };
  // The orders of this first check are the ones named in the question.
  const MaterialCheck asked = CheckMaterialDecisions(game, inputs_, taken_);
  if (refused(asked)) return;
  PlaySoundEffect(env, 6);
  const int answer =
      env.Platform.MessageBox.MsgBox(MaterialsQuestion(game, asked.Orders), vbYesNo | vbQuestion, kMaterialsTitle);
  if (answer != vbYes) return;
  // The game went on while the question was open: the stocks are checked again.
  const MaterialCheck check = CheckMaterialDecisions(game, inputs_, taken_);
  if (refused(check)) return;
  bool allSent = true;
  // Orders are sent in order, and sending stops at the first refusal.
  for (const MaterialOrderLine& order : check.Orders) {
    const IntakeResult result =
        order.Source == kVendorSource
            ? MaterialPurchase{order.Unit, order.Tons}.Submit(game, game.OwnCorporation)
            : MaterialMove{order.Unit, order.Source, order.Tons}.Submit(game, game.OwnCorporation);
    if (!result.accepted) {
      RefuseSubmit(result.refusal);
      allSent = false;
      break;
    }
    // Only a move takes tons from another unit's stock; a purchase takes none.
    if (order.Source != kVendorSource) taken_.Take(game.LiveCompany, order.Source, order.Tons);
    // What was sent leaves the grid; a refused row and those after it stay as entered.
    inputs_.Set(1, order.Unit, 0, 0);
    for (int c = 2; c <= 5; ++c) WriteCell(grid, order.Unit + 1, c, "");
  }
  refresh_.LastRefreshSeconds.reset();
  ShowLog(70);
  if (!allSent) return;
  // Only when every order was accepted is the whole grid cleared and Repeat offered again.
  ClearDecisionGrid(1);
  SetButtonEnabled(execute[1], 0);
  SetButtonEnabled(RepeatButton[1], -1);
  selectedRow_ = 0;
}

void ProductionWindow::ExecuteOvertime() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  FlexGrid& grid = *MsflexGrid1[0];
  PlaySoundEffect(env, 6);
  // Changes are worked out once for the question and again for sending, so sending uses the inputs
  // as they stand after the answer.
  const int answer = env.Platform.MessageBox.MsgBox(OvertimeQuestion(game, OvertimeChanges(game, inputs_)),
                                                    vbYesNo | vbQuestion, kOvertimeTitle);
  if (answer != vbYes) return;
  // Empties the unit's overtime cell, restores its background, sets its foreground colour to 0
  // when the cell lies in the grid, and zeroes its input.
  auto clear = [&](int u) {
    WriteCell(grid, u + 3, 4, "");
    SetLook(grid, u + 3, 4, {.Back = kProdWindowBack});
    if (CellInside(grid, u + 3, 4)) grid.SetCellForeColor(0);
    inputs_.Set(0, u, 0, 0);
  };
  bool allSent = true;
  for (const OvertimeChange& change : OvertimeChanges(game, inputs_)) {
    const IntakeResult result = OvertimeDecision{change.Unit, change.Level}.Submit(game, game.OwnCorporation);
    if (!result.accepted) {
      RefuseSubmit(result.refusal);
      allSent = false;
      break;
    }
    clear(change.Unit);
  }
  refresh_.LastRefreshSeconds.reset();
  ShowLog(60);
  if (!allSent) return;
  // Once everything was sent, every unit's cell is cleared, including those whose level did not
  // change.
  for (int u = 0; u < ProductionCountsOf(game).Units; ++u) clear(u);
  SetButtonEnabled(execute[3], 0);
  selectedRow_ = 0;
}

// ---- repeating -------------------------------------------------------------------------------------------------

void ProductionWindow::RepeatButton_Click(int Index) {
  if (Index < 0 || Index > 1) return;
  GameContext& game = Env().Game;
  const CompanyData& live = game.LiveCompany;
  // Inputs are cleared before the latest decisions are written back.
  inputs_.Clear();
  bool repeated = false;
  if (Index == 0) {
    FlexGrid& grid = *MsflexGrid1[0];
    for (const RepeatedBatch& b : RepeatBatches(game, game.OwnCorporation, latest_)) {
      inputs_.Set(0, b.Unit, b.Product + 1, b.Lot);
      // The four cells are the lot, the decision date, the start date and the due date.
      for (int k = 0; k < 4; ++k) WriteCell(grid, b.Unit + 3, 8 * b.Product + 5 + k, b.Texts[size_t(k)]);
      repeated = true;
    }
  } else {
    FlexGrid& grid = *MsflexGrid1[1];
    const int n = ProductionCountsOf(game).Units;
    for (int u = 0; u < n; ++u) {
      const float tons = latest_.At(1, u, 0), source = latest_.At(1, u, 1);
      inputs_.Set(1, u, 0, tons);
      inputs_.Set(1, u, 1, source);
      WriteCell(grid, u + 1, 2, InputText(u + 1, 2, tons));
      const int s = int(source);
      // A unit number or the vendor is shown by name; any other stored source is shown as its
      // number.
      WriteCell(grid, u + 1, 3, s <= n - 1 || s == kVendorSource ? SourceText(game, s) : InputText(u + 1, 3, source));
      // Only a positive amount counts as something repeated.
      if (tons > 0) repeated = true;
    }
  }
  // When there is nothing to repeat, Repeat stays on and the Execute buttons are left as they
  // were.
  if (!repeated) return;
  SetButtonEnabled(RepeatButton[size_t(Index)], 0);
  // Lots only Repeat could put where the entry takes none wait for the execution to pass them over.
  const bool executable = Index == 0 ? HoldsQueueableLot(inputs_, live, false) : true;
  if (AreaOpen() && executable) SetButtonEnabled(execute[size_t(Index)], -1);
}

}  // namespace krvg
