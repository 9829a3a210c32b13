// The market window's decisions: a click selects an input cell, the spin bar beside the grid steps
// its value, Execute asks and sends; the strategic panels establish markets and adopt products;
// the log buttons open the floating logs; the copy buttons copy a grid to the spreadsheet.
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

#include "data/company_file.h"
#include "data/files.h"
#include "data/format.h"
#include "decisions/typed_decisions.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/vb_label.h"
#include "ui/framework/form_services.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/logs/decision_log.h"
#include "ui/market/market_window.h"

namespace krvg {

namespace {

QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

// Moves the grid's current cell to (row, col), so callers set it back afterwards. A zero colour
// leaves that colour as it was, and a cell outside the grid is skipped.
void PaintCell(FlexGrid& grid, int row, int col, const std::string& text, uint32_t back, uint32_t fore) {
  if (row >= grid.Rows() || col >= grid.Cols()) return;
  grid.SetRow(row);
  grid.SetCol(col);
  grid.SetCellAlignment(kMarketRightCentre);
  if (back) grid.SetCellBackColor(back);
  if (fore) grid.SetCellForeColor(fore);
  grid.SetText(Q(text));
}

}  // namespace

// Spins are measured as changes of this value against spinBase_.
int MarketWindow::SpinPosition(int grid) const { return VScroll1[size_t(grid)]->value(); }

// ---- selecting a cell --------------------------------------------------------------------------------------

void MarketWindow::MsflexGrid1_Click(int Index) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  FlexGrid& grid = *MsflexGrid1[size_t(Index)];
  // The click's cell becomes the selection before it is checked.
  selectedGrid_ = Index;
  selectedRow_ = grid.Row();
  selectedCol_ = grid.Col();
  const MarketCounts n = CountsOf(game.LiveCompany);
  const auto cell = InputCellAt(Index, selectedRow_, selectedCol_, n, grid.Rows(), grid.Cols());
  if (!cell) {
    // A cell that takes no input clears the selection to (0, 0). ExecuteMarketDecision and
    // VScroll1_Change then treat nothing as selected.
    selectedRow_ = selectedCol_ = 0;
    return;
  }
  // Only one input cell stays highlighted, and both strategic panels close. Their buttons are
  // enabled again.
  for (int g = 0; g < 4; ++g) ResetEditableShading(g);
  for (int i = 0; i < 2; ++i) {
    Frame2[size_t(i)]->hide();
    SetButtonEnabled(Command8[size_t(i)], -1);
  }
  cellValue_ = 0;
  QScrollBar* bar = VScroll1[size_t(Index)];
  // Every grid but development gets its spin steps before the input check. The development grid
  // gets them only once the cell accepts input.
  if (Index != kDevelopmentGrid) {
    bar->setSingleStep(SpinStepsOf(Index).Small);
    bar->setPageStep(SpinStepsOf(Index).Large);
  }
  // A cell refusing input stays selected with value 0 and is not painted.
  if (!CellAcceptsInput(Index, *cell, game.LiveCompany)) return;
  if (Index == kDevelopmentGrid) {
    bar->setSingleStep(SpinStepsOf(Index).Small);
    bar->setPageStep(SpinStepsOf(Index).Large);
  }
  const int row = selectedRow_, col = selectedCol_;
  // Spinning starts from the value already entered in this cell.
  cellValue_ = inputs_.At(Index, row, col);
  if (Index == kPriceGrid && cellValue_ == 0) {
    // A click on an empty price cell offers the current price as the new one.
    cellValue_ = game.LiveCompany.CurrentPrices(cell->Position, cell->Product);
    inputs_.Set(Index, row, col, cellValue_);
  }
  PaintCell(grid, row, col, InputTextOnSelect(Index, row, col, cellValue_), kMarketSelectedBack, kMarketWhite);
  // The two cells to the right preview the decision date and the effective date, which adds the
  // decision's lead days.
  PaintCell(grid, row, col + 1, DecisionDatePreview(row, col + 1, game.GameDate), 0, 0);
  PaintCell(grid, row, col + 2,
            EffectiveDatePreview(row, col + 2, game.GameDate, DecisionLeadDays(Index, *cell, game)), 0, 0);
  // The PaintCell calls moved the current cell, so it is put back on the selection.
  grid.SetRow(row);
  grid.SetCol(col);
  // An empty reserved-inventory cell decides a level of 0.
  if (Index == kReservedGrid && cellValue_ == 0) inputs_.Set(Index, row, col, -1);
  // The next spin is measured from the bar's present position.
  spinBase_ = SpinPosition(Index);
  bar->setFocus();
  if (env.DebugMode) Label3->SetCaption(Str(inputs_.At(Index, row, col)));
}

// ---- spinning -----------------------------------------------------------------------------------------------

void MarketWindow::VScroll1_Change(int Index) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  FlexGrid& grid = *MsflexGrid1[size_t(Index)];
  // Spins on another grid are ignored. So are spins while the selection lies in a fixed row or
  // column, which includes the cleared (0, 0).
  if (Index != selectedGrid_ || selectedRow_ < grid.FixedRows() || selectedCol_ < grid.FixedCols()) return;
  const MarketCounts n = CountsOf(game.LiveCompany);
  const auto cell = InputCellAt(Index, selectedRow_, selectedCol_, n, grid.Rows(), grid.Cols());
  if (!cell) return;
  const int row = selectedRow_, col = selectedCol_;
  if (CellAcceptsInput(Index, *cell, game.LiveCompany)) {
    const int position = SpinPosition(Index);
    // A positive d means the bar's value went down. For example, base 50 and position 48 give d =
    // 2.
    const double d = static_cast<float>(spinBase_ - position);
    if (position != spinBase_) {
      cellValue_ = SpunValue(Index, cellValue_, d);
      inputs_.Set(Index, row, col, cellValue_);
      PaintCell(grid, row, col, InputTextOnSpin(Index, row, col, cellValue_), 0, 0);
      // The grid shows the 0 just painted, while the stored input becomes -1.
      if (Index == kReservedGrid && cellValue_ == 0) inputs_.Set(Index, row, col, -1);
      PaintCell(grid, row, col + 1, DecisionDatePreview(row, col + 1, game.GameDate), 0, 0);
      PaintCell(grid, row, col + 2,
                EffectiveDatePreview(row, col + 2, game.GameDate, DecisionLeadDays(Index, *cell, game)), 0, 0);
      grid.SetRow(row);
      grid.SetCol(col);
    }
    // Updated even when the position did not change, so every spin counts from the last one seen.
    spinBase_ = position;
  }
  // Runs even when the cell refused input, so Execute always follows the grid's contents.
  EnableExecuteAfterSpin(Index);
  if (env.DebugMode) Label3->SetCaption(Str(cellValue_));
}

void MarketWindow::EnableExecuteAfterSpin(int grid) {
  WindowEnvironment& env = Env();
  // The grids' Execute buttons follow the two strategic ones: grid g uses execute(g + 2).
  QPushButton* button = execute[size_t(grid + 2)];
  // Every other grid is disabled first. The reserved grid's button keeps its state unless the test
  // below enables it.
  if (grid != kReservedGrid) SetButtonEnabled(button, 0);
  // Enabled only when decision area 0 is open to this station and the grid holds input.
  if (IsDecisionAreaOpen(env, env.SatelliteNumber, 0) && GridHoldsInput(grid, inputs_, CountsOf(env.Game.LiveCompany)))
    SetButtonEnabled(button, -1);
}

// ---- clearing -------------------------------------------------------------------------------------------------

void MarketWindow::ClearDecisionInputs(int g) {
  if (g < 0 || g > 3) return;
  FlexGrid& grid = *MsflexGrid1[size_t(g)];
  const int products = CountsOf(Env().Game.LiveCompany).Products;
  // The development grid clears columns 2 to 4 from row 2 down.
  if (g == kDevelopmentGrid) {
    for (int row = 2; row < grid.Rows(); ++row)
      for (int col = 2; col <= 4 && col < grid.Cols(); ++col) grid.SetTextMatrix(row, col, QString());
  } else {
    const int b = BaseColumn(g, products);
    for (int row = 3; row < grid.Rows(); ++row)
      for (int col = b; col < grid.Cols(); ++col)
        if ((col - b) % 6 <= 2) grid.SetTextMatrix(row, col, QString());
  }
  inputs_.Clear(g);
  if (g != kReservedGrid) SetButtonEnabled(execute[size_t(g + 2)], 0);
  selectedRow_ = 0;
  ResetEditableShading(g);
}

// ---- execution ------------------------------------------------------------------------------------------------

void MarketWindow::ExecuteMarketDecision(int kind) {
  // Kinds 0 and 1 are the new market and the new product. Kinds 2 to 5 are grids 0 to 3 and need a
  // selected cell.
  if (kind < 0 || kind > 5) return;
  if (kind >= 2 && (selectedRow_ == 0 || selectedCol_ == 0)) return;
  PlaySoundEffect(Env(), 6);
  if (kind <= 1)
    ExecuteNewMarketOrProduct(kind);
  else
    ExecuteGrid(kind);
}

void MarketWindow::RefuseSubmit(const std::string& reason) {
  PlaySoundEffect(Env(), 4);
  Env().Platform.MessageBox.MsgBox(reason, vbCritical, "Execution Violation");
}

bool MarketWindow::Submit(int kind, const MarketDecisionEntry& e) {
  GameContext& game = Env().Game;
  const int corporation = game.OwnCorporation;
  IntakeResult result;
  switch (kind) {
    case 2: result = PriceDecision{e.Position, e.Product, e.Value}.Submit(game, corporation); break;
    case 3: result = AdvertisingDecision{e.Position, e.Product, e.Value}.Submit(game, corporation); break;
    case 4: result = DevelopmentDecision{e.Position, e.Value}.Submit(game, corporation); break;
    // Kind 5, the reserved inventory, is the default case. A refusal plays sound 4 and shows a
    // critical box with its reason.
    default: result = ReservedInventoryDecision{e.Position, e.Product, e.Value}.Submit(game, corporation); break;
  }
  if (!result.accepted) RefuseSubmit(result.refusal);
  return result.accepted;
}

void MarketWindow::ExecuteGrid(int kind) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const int g = kind - 2;
  const int answer =
      env.Platform.MessageBox.MsgBox(ConfirmationText(kind, inputs_, game), vbYesNo | vbQuestion, ExecuteTitle(kind));
  if (answer != vbYes) {
    // Declining development clears what was entered.
    if (kind == 4) ClearDecisionInputs(kDevelopmentGrid);
    return;
  }
  // The game went on while the question was open: the decisions are those of the grid as it
  // stands now.
  const MarketCounts n = CountsOf(game.LiveCompany);
  bool allSent = true;
  // Entries are sent in order and the loop stops at the first refusal.
  for (const MarketDecisionEntry& entry : DecisionsToSend(kind, inputs_, n)) {
    if (!Submit(kind, entry)) {
      allSent = false;
      break;
    }
    // What was sent leaves the grid; a refused input and those after it stay for another try.
    const int row = InputRow(g, entry.Position);
    const int col = InputColumn(g, entry.Product, n.Products);
    // The sent value and its two date-preview cells are emptied.
    inputs_.Set(g, row, col, 0);
    for (int c = col; c <= col + 2; ++c)
      if (row < MsflexGrid1[size_t(g)]->Rows() && c < MsflexGrid1[size_t(g)]->Cols())
        MsflexGrid1[size_t(g)]->SetTextMatrix(row, c, QString());
  }
  // The log opens whether or not every entry was sent.
  ShowLog(kind);
  if (allSent)
    ClearDecisionInputs(g);
  else
    EnableExecuteAfterSpin(g);
}

void MarketWindow::ExecuteNewMarketOrProduct(int kind) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const int choice = Combo1[size_t(kind)]->currentIndex();
  // -1 means the combo has no choice.
  if (choice < 0) return;
  if (env.Platform.MessageBox.MsgBox(NewMarketOrProductQuestion(kind, game, choice), vbYesNo | vbQuestion,
                                     ExecuteTitle(kind)) != vbYes)
    return;
  // The automatic decisions may have established the market (or adopted the product) while the
  // question was open: the choice is checked again against the live file.
  CompanyData header;
  try {
    ReadCompanyFileHeader(game, kLivePeriod, game.OwnCorporation, header);
  } catch (const DataFileError& e) {
    RefuseSubmit(e.what());
    return;
  }
  const StrategicChoiceCheck check = CheckStrategicChoice(kind, choice, header, game);
  if (!check.Accepted) {
    env.Platform.MessageBox.MsgBox(check.Refusal, vbInformation, check.RefusalTitle);
    // A refused choice cannot be executed, and its date line clears.
    SetButtonEnabled(execute[size_t(kind)], 0);
    Label1[size_t(kind)]->SetCaption("");
    return;
  }
  const MarketCounts filed = CountsOf(header);
  // The new entry goes at the file's count. A file holding 3 markets puts the new one at index 3
  // and the count becomes 4.
  const int position = kind == 0 ? filed.Markets : filed.Products;
  const IntakeResult result = kind == 0 ? NewMarket{position, choice}.Submit(game, game.OwnCorporation)
                                        : NewProduct{position, choice}.Submit(game, game.OwnCorporation);
  if (!result.accepted) {
    RefuseSubmit(result.refusal);
    return;
  }
  // The window shows the new market or product at once, with those the file already holds.
  CompanyData& live = game.LiveCompany;
  if (kind == 0) {
    // Positions the live data lacks are copied from the file first, so raising the count exposes
    // no stale entries.
    for (int m = CountsOf(live).Markets; m < position; ++m) live.MarketRegions[size_t(m)] = header.MarketRegions[size_t(m)];
    live.NumberOfMarkets = static_cast<int16_t>(position + 1);
    live.MarketRegions[size_t(position)] = static_cast<uint8_t>(choice);
  } else {
    for (int p = CountsOf(live).Products; p < position; ++p)
      live.AdoptedProducts[size_t(p)] = header.AdoptedProducts[size_t(p)];
    live.NumberOfAdoptedProducts = static_cast<int16_t>(position + 1);
    live.AdoptedProducts[size_t(position)] = static_cast<uint8_t>(choice);
  }
  LayOutMarketGrids(10);
  FlexGrid& prices = *MsflexGrid1[kPriceGrid];
  // The grids were laid out again with the new row, and the price grid's current cell moves to its
  // last row.
  prices.SetRow(prices.Rows() - 1);
  prices.SetCol(0);
  Frame2[size_t(kind)]->hide();
  SetButtonEnabled(execute[size_t(kind)], 0);
  SetButtonEnabled(Command8[size_t(kind)], -1);
  ShowLog(kind);
  refresh_.ForceFullRefresh = true;
  // The window's own refresh after a new market or product is not held back by the interval.
  Refresh(false);
}

// ---- strategic panels -------------------------------------------------------------------------------------------

void MarketWindow::Command8_Click(int Index) {
  // One strategic panel opens and the other closes. The open panel's button is disabled, and
  // Execute stays off until Combo1_Click accepts a choice.
  if (Index < 0 || Index > 1) return;
  for (int g = 0; g < 4; ++g) ResetEditableShading(g);
  Frame2[size_t(Index)]->show();
  Frame2[size_t(Index)]->raise();
  Frame2[size_t(1 - Index)]->hide();
  Label1[size_t(Index)]->SetCaption("");
  SetButtonEnabled(Command8[size_t(Index)], 0);
  SetButtonEnabled(Command8[size_t(1 - Index)], -1);
  SetButtonEnabled(execute[size_t(Index)], 0);
  Command6[size_t(Index)]->setFocus();
}

void MarketWindow::Combo1_Click(int Index) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const int choice = Combo1[size_t(Index)]->currentIndex();
  if (choice < 0) return;
  CompanyData header;
  try {
    ReadCompanyFileHeader(game, kLivePeriod, game.OwnCorporation, header);
  } catch (const DataFileError&) {
    header = game.LiveCompany;  // checked against what the window knows; the execution reads again
  }
  const StrategicChoiceCheck check = CheckStrategicChoice(Index, choice, header, game);
  if (!check.Accepted) {
    if (!check.Refusal.empty()) env.Platform.MessageBox.MsgBox(check.Refusal, vbInformation, check.RefusalTitle);
    // A refused choice cannot be executed.
    SetButtonEnabled(execute[size_t(Index)], 0);
    Label1[size_t(Index)]->SetCaption("");
    return;
  }
  // Execute is enabled only if decision area 0 is open to this station.
  SetButtonEnabled(execute[size_t(Index)], IsDecisionAreaOpen(env, env.SatelliteNumber, 0) ? -1 : 0);
  Label1[size_t(Index)]->SetCaption(check.DateLine);
  Label1[size_t(Index)]->show();
}

void MarketWindow::Command6_Click(int Index) {
  if (Index < 0 || Index > 1) return;
  Frame2[size_t(Index)]->hide();
  Label1[size_t(Index)]->hide();
  // Closing either panel enables both panel buttons again.
  SetButtonEnabled(Command8[size_t(Index)], -1);
  SetButtonEnabled(Command8[size_t(1 - Index)], -1);
  SetButtonEnabled(execute[size_t(Index)], 0);
  // Focus goes to panel 4's close button when that log panel is shown.
  if (Frame5[4]->isVisible()) closebutton[4]->setFocus();
}

// ---- log panels -----------------------------------------------------------------------------------------------

void MarketWindow::logbutton_Click(int Index) {
  if (Index < 0 || Index > 5) return;
  WindowEnvironment& env = Env();
  // Index 0 to 3 shows the grid logs, kinds 2 to 5. Index 4 and 5 show the new-market and
  // new-product logs, kinds 0 and 1.
  const int kind = Index < 4 ? Index + 2 : Index - 4;
  ShowLog(kind);
  PlaySoundEffect(env, 9);
  env.Platform.Cursor.SetMousePointer(vbHourglass);
  // Index 5 shares floating panel 4 with index 4.
  const int k = Index == 5 ? 4 : Index;
  FloatingPanel* panel = Frame5[size_t(k)];
  CenterFormOnScreen(env, panel);
  panel->show();
  SetButtonEnabled(logbutton[size_t(Index)], 0);
  env.Platform.Cursor.SetMousePointer(vbArrow);
  closebutton[size_t(k)]->setFocus();
  panel->raise();
}

// A refresh redoes the log button's work.
void MarketWindow::refreshbutton_Click(int Index) { logbutton_Click(Index); }

void MarketWindow::closebutton_Click(int Index) {
  if (Index < 0 || Index > 4) return;
  Frame5[size_t(Index)]->hide();
  SetButtonEnabled(logbutton[size_t(Index)], -1);
  // Panel 4 serves log buttons 4 and 5, so both are enabled again.
  if (Index == 4) SetButtonEnabled(logbutton[5], -1);
}

// ---- copy to the spreadsheet ------------------------------------------------------------------------------------

void MarketWindow::XL_Click(int Index) {
  if (Index < 0 || Index > 8) return;
  QString caption;
  FlexGrid* grid = nullptr;
  // Index 0 to 3 copies a decision grid under its frame's title. Index 4 to 8 copies a log grid
  // under its panel's caption.
  if (Index < 4) {
    caption = Frame4[size_t(Index)]->property("title").toString();
    grid = MsflexGrid1[size_t(Index)];
  } else {
    caption = Frame5[size_t(Index - 4)]->Caption();
    grid = MsflexGrid2[size_t(Index - 4)];
  }
  // A caption written with "&&" shows one ampersand, and so does its copy.
  caption.replace("&&", "&");
  CopyToSpreadsheet(Env(), *this, Index, {{1, caption}}, {grid});
}

}  // namespace krvg
