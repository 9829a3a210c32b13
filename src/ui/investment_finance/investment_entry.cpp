// The investment window's decisions: a click selects a unit's amount cell, the spin bar beside the
// grid steps the amount, Execute checks, asks and sends; the strategic panels establish, abolish
// and move units; the log buttons open the floating logs; the copy buttons copy a grid to the
// spreadsheet.
#include <cstdio>

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

#include "data/company_file.h"
#include "data/files.h"
#include "decisions/typed_decisions.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/vb_label.h"
#include "ui/framework/form_services.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/investment_finance/investment_window.h"
#include "ui/logs/decision_log.h"

namespace krvg {

namespace {

QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

// A row or column at or past the grid's end is dropped without a word, so a preview can be written
// to a grid that has fewer rows than the units counted.
void PaintCell(FlexGrid& grid, int row, int col, const std::string& text) {
  if (row >= grid.Rows() || col >= grid.Cols()) return;
  grid.SetTextMatrix(row, col, Q(text));
}

// The colour goes to the grid's current cell, so the current row and column are moved onto the
// cell first and stay there afterwards.
void ColourCell(FlexGrid& grid, int row, int col, uint32_t back, uint32_t fore) {
  if (row >= grid.Rows() || col >= grid.Cols()) return;
  grid.SetRow(row);
  grid.SetCol(col);
  grid.SetCellBackColor(back);
  grid.SetCellForeColor(fore);
}

// Columns 3 to 6 of a unit's row hold the amount, the decision date, the result and the effective
// date. When the preview has no result, column 5 keeps whatever text it had.
void WritePreview(FlexGrid& grid, int row, const AmountPreview& p) {
  PaintCell(grid, row, 3, p.Amount);
  PaintCell(grid, row, 4, p.DecisionDate);
  if (p.Result) PaintCell(grid, row, 5, *p.Result);
  PaintCell(grid, row, 6, p.EffectiveDate);
}

// A unit index outside 0 to kMaxUnits - 1 counts as not operational, as does any status other than
// 0.
bool Operational(const CompanyData& live, int unit) {
  return unit >= 0 && unit < kMaxUnits && live.UnitStatus[size_t(unit)] == 0;
}

}  // namespace

// Decision area 3 for this satellite must be open before any Execute button here is enabled.
bool InvestmentWindow::AreaOpen() const { return IsDecisionAreaOpen(Env(), Env().SatelliteNumber, 3); }

// ---- selecting a cell --------------------------------------------------------------------------------------

void InvestmentWindow::MsflexGrid1_Click(int Index) {
  // Rows 0 and 1 of each grid are headings, so unit u is the row minus 2: a click on row 4 selects
  // unit 2. A heading click passes the operational check and still clears the colours and panels
  // below.
  if (Index < 0 || Index > 2) return;
  GameContext& game = Env().Game;
  FlexGrid& grid = *MsflexGrid1[size_t(Index)];
  InvestmentWindowState& s = *state_;
  s.SelectedGrid = Index;
  s.SelectedRow = grid.Row();
  s.SelectedColumn = grid.Col();
  const int u = s.SelectedRow - 2;
  // A unit that is not operational takes no investment.
  if (s.SelectedRow > 1 && !Operational(game.LiveCompany, u)) return;
  // Colours of all three grids are reset and every strategic panel is closed with its opening
  // button enabled again (-1 enables, 0 disables, as elsewhere here).
  for (int k = 0; k < 3; ++k) ResetDecisionGridColours(k);
  for (int p = 0; p < 3; ++p) {
    Frame2[size_t(p)]->hide();
    SetButtonEnabled(Command8[size_t(p)], -1);
  }
  // The amount starts from 0 and is reloaded from the stored inputs only for the amount column, so
  // a click on any other column spins from nothing.
  s.EnteredAmount = 0;
  if (s.SelectedColumn == 3 && s.SelectedRow > 1 && s.SelectedRow < grid.Rows()) {
    s.EnteredAmount = inputs_.At(Index, s.SelectedRow, 3);
    WritePreview(grid, s.SelectedRow, PreviewOnSelect(game, Index, u, s.EnteredAmount));
    grid.SetRow(s.SelectedRow);
    grid.SetCol(3);
    grid.SetCellAlignment(kInvestRightCentre);
    ColourCell(grid, s.SelectedRow, 3, kInvestSelectedBack, kInvestWhite);
  }
  // The bar's current value is kept as the base, so the next change is measured from where the bar
  // stands now and not from zero.
  QScrollBar* bar = VScroll1[size_t(Index)];
  bar->setPageStep(10);
  bar->setSingleStep(1);
  s.LastScrollValue = bar->value();
  bar->setFocus();
}

// ---- spinning -----------------------------------------------------------------------------------------------

void InvestmentWindow::VScroll1_Change(int Index) {
  if (Index < 0 || Index > 2) return;
  GameContext& game = Env().Game;
  InvestmentWindowState& s = *state_;
  FlexGrid& grid = *MsflexGrid1[size_t(Index)];
  const int value = VScroll1[size_t(Index)]->value();
  // Only the amount cell of an operational unit's row takes a spin.
  const int u = s.SelectedRow - 2;
  // A change that cannot spin anything still moves the base value. Otherwise the next real spin
  // would also count the steps taken while nothing was selected.
  if (Index != s.SelectedGrid || s.SelectedColumn != 3 || s.SelectedRow < 2 || s.SelectedRow >= grid.Rows() ||
      !Operational(game.LiveCompany, u)) {
    s.LastScrollValue = value;
    return;
  }
  // The new amount comes from the old amount and the bar's move from LastScrollValue to value, so
  // it is the step and not the bar's position that counts.
  s.EnteredAmount = SpunAmount(s.EnteredAmount, s.LastScrollValue, value);
  s.LastScrollValue = value;
  inputs_.Set(Index, s.SelectedRow, 3, s.EnteredAmount);
  WritePreview(grid, s.SelectedRow, PreviewOnSpin(game, Index, u, s.EnteredAmount));
  grid.SetRow(s.SelectedRow);
  grid.SetCol(3);
  // Execute is disabled first and enabled again only when the inputs hold an amount for the units
  // counted now and the area is open.
  SetButtonEnabled(execute[size_t(Index)], 0);
  if (inputs_.HoldsAmount(Index, InvestmentUnitCount(game.LiveCompany)) && AreaOpen())
    SetButtonEnabled(execute[size_t(Index)], -1);
}

void InvestmentWindow::Command3_Click(int Index) {
  if (Index < 0 || Index > 2) return;
  ClearDecisionGrid(Index);
  // Nothing is selected any more, so the bar's own change does nothing.
  VScroll1[size_t(Index)]->setValue(0);
}

// ---- execution ------------------------------------------------------------------------------------------------

void InvestmentWindow::RefuseSubmit(const std::string& reason) {
  PlaySoundEffect(Env(), 4);
  Env().Platform.MessageBox.MsgBox(reason, vbCritical, "Execution Violation");
}

// Indices 0 to 2 are the three decision grids and 3 to 5 the three strategic panels. A grid is
// executed only with a cell selected, and row 0 or column 0 means none is.
void InvestmentWindow::ExecuteInvestmentDecisions(int i) {
  if (i < 0 || i > 5) return;
  if (i < 3) {
    if (state_->SelectedRow == 0 || state_->SelectedColumn == 0) return;
    ExecuteGrid(i);
  } else {
    ExecuteStrategic(i);
  }
}

void InvestmentWindow::ExecuteGrid(int k) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const int units = InvestmentUnitCount(game.LiveCompany);
  const GridCheck check = CheckGrid(k, inputs_, units);
  // After a refusal the window still runs CloseAfterExecution, as after a sending.
  if (!check.Refusal.empty()) {
    // Every amount over the limit shows in red while the message is up.
    for (int row : check.OverLimitRows) ColourCell(*MsflexGrid1[size_t(k)], row, 3, kInvestOverLimitBack, kInvestWhite);
    RefuseSubmit(check.Refusal);
    SetButtonEnabled(execute[size_t(k)], 0);
    CloseAfterExecution();
    return;
  }
  PlaySoundEffect(env, 6);
  const int answer = env.Platform.MessageBox.MsgBox(GridConfirmation(game, k, inputs_, units), vbYesNo | vbQuestion,
                                                    InvestmentExecuteTitle(k));
  // Any answer but yes sends nothing, yet the grids are still closed below.
  if (answer == vbYes) {
    // The game went on while the question was open: the units are those of the grid as it
    // stands now.
    for (const InvestmentToSend& send : InvestmentsToSend(k, inputs_, InvestmentUnitCount(game.LiveCompany))) {
      IntakeResult result;
      const int corporation = game.OwnCorporation;
      // Grid 0 sends improvement investments, grid 1 capacity, and grid 2 warehouse ones.
      switch (k) {
        case 0: result = ImprovementInvestment{send.Unit, send.Amount}.Submit(game, corporation); break;
        case 1: result = CapacityInvestment{send.Unit, send.Amount}.Submit(game, corporation); break;
        default: result = WarehouseInvestment{send.Unit, send.Amount}.Submit(game, corporation); break;
      }
      if (!result.accepted) {
        // What was sent before stays sent; the refused one and those after it are not.
        RefuseSubmit(result.refusal);
        break;
      }
    }
    // The log shown is (12 + k) * 10, for example 120 for grid 0 and 140 for grid 2. It is shown
    // after a yes even when one of the sendings was refused.
    ShowLog((12 + k) * 10);
  }
  CloseAfterExecution();
}

void InvestmentWindow::ExecuteStrategic(int i) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  // p is the panel: 0 establishes, 1 abolishes, 2 moves. For i = 5, p = 2, and the unit comes from
  // Combo1[2] and the region from Combo1[3]. For i = 3 the region is Combo1[0] and there is no
  // unit (-1).
  const int p = i - 3;
  const int first = Combo1[size_t(p == 2 ? 2 : p)]->currentIndex();
  const int region = p == 0 ? first : p == 2 ? Combo1[3]->currentIndex() : -1;
  if (first < 0 || (p == 2 && region < 0)) return;  // nothing chosen
  const int unit = p == 0 ? -1 : first;

  // An establishment is checked here against the window's unit count and checked again against the
  // live file in EstablishUnit.
  std::string refusal = p == 0 ? CheckEstablish(InvestmentUnitCount(game.LiveCompany))
                               : CheckAbolishOrMove(game, p, unit);
  if (refusal.empty()) {
    PlaySoundEffect(env, 6);
    const std::string question = p == 0   ? EstablishQuestion(game, region)
                                 : p == 1 ? AbolishQuestion(game, unit)
                                          : MoveQuestion(game, unit, region);
    // A no leaves the panel open and the Execute button as it was.
    if (env.Platform.MessageBox.MsgBox(question, vbYesNo | vbQuestion, InvestmentExecuteTitle(i)) != vbYes) return;
    // The game went on while the question was open: the unit is checked again.
    if (p != 0) refusal = CheckAbolishOrMove(game, p, unit);
  }
  if (!refusal.empty()) {
    RefuseSubmit(refusal);
    SetButtonEnabled(execute[size_t(i)], 0);
    CloseAfterExecution();
    return;
  }
  bool decided = false;
  if (p == 0) {
    decided = EstablishUnit(region);
  } else {
    const IntakeResult result = p == 1 ? AbolishUnit{unit}.Submit(game, game.OwnCorporation)
                                       : MoveUnit{unit, region}.Submit(game, game.OwnCorporation);
    if (!result.accepted) RefuseSubmit(result.refusal);
    decided = result.accepted;
  }
  // Once decided, the panel closes, its opening button is enabled again, and log 6 + i opens: 9
  // for an establishment, 11 for a move.
  if (decided) {
    Frame2[size_t(p)]->hide();
    SetButtonEnabled(execute[size_t(i)], 0);
    SetButtonEnabled(Command8[size_t(p)], -1);
    ShowLog(6 + i);
  } else {
    SetButtonEnabled(execute[size_t(i)], 0);
  }
  CloseAfterExecution();
}

bool InvestmentWindow::EstablishUnit(int region) {
  GameContext& game = Env().Game;
  const int corporation = game.OwnCorporation;
  // The automatic decisions establish units as well: the new unit takes the next position of the
  // live file, and the 21 units are counted there.
  CompanyData header;
  try {
    ReadCompanyFileHeader(game, kLivePeriod, corporation, header);
  } catch (const DataFileError& e) {
    RefuseSubmit(e.what());
    return false;
  }
  // The file's unit count, clamped to 0 to kMaxUnits, is the index the new unit takes. The check
  // below uses the count as read.
  const int filed = std::clamp<int>(header.NumberOfUnits, 0, kMaxUnits);
  if (const std::string refusal = CheckEstablish(header.NumberOfUnits); !refusal.empty()) {
    RefuseSubmit(refusal);
    return false;
  }
  const IntakeResult result = NewUnit{filed, region}.Submit(game, corporation);
  if (!result.accepted) {
    RefuseSubmit(result.refusal);
    return false;
  }
  CompanyData& live = game.LiveCompany;
  // When the file holds more units than the window knows, the live file is read again before the
  // new unit is filled in.
  if (filed > InvestmentUnitCount(live)) {
    // Units the window has not seen yet: the live file has them all.
    try {
      ReadCompanyFile(game, kLiveSlot, kLivePeriod, corporation);
    } catch (const DataFileError& e) {
      // The unit is decided all the same; the window shows what it knows and the next live
      // reload tells what is wrong with the file.
      std::fprintf(stderr, "Investment window: %s\n", e.what());
    }
  }
  // The count only ever rises. With filed = 5 it becomes at least 6, and a reload that already
  // counted the unit is not counted twice.
  live.UnitRegions[size_t(filed)] = static_cast<uint8_t>(region);
  if (live.NumberOfUnits < filed + 1) live.NumberOfUnits = static_cast<int16_t>(filed + 1);
  game.UnitNames[size_t(filed)] = NewUnitName(filed);
  // The grids are laid out again so the new unit's row appears.
  LayOutInvestmentGrids();
  return true;
}

void InvestmentWindow::CloseAfterExecution() {
  // ForceRelabel is set before update_display runs, so that call sees it after all three grids are
  // cleared.
  for (int k = 0; k < 3; ++k) ClearDecisionGrid(k);
  state_->Refresh.ForceRelabel = true;
  update_display();
  align_grid();
}

// ---- strategic panels -------------------------------------------------------------------------------------------

void InvestmentWindow::Command8_Click(int Index) {
  // Only one strategic panel is shown at a time. Its own opening button is disabled, the other two
  // are enabled, and its Execute button stays disabled until a combo choice is made.
  if (Index < 0 || Index > 2) return;
  for (int k = 0; k < 3; ++k) ResetDecisionGridColours(k);
  // The combos are refilled before the panel shows, so they list the units and regions as they
  // stand now.
  update_combo();
  state_->StrategicPanel = Index;
  Frame2[size_t(Index)]->show();
  Frame2[size_t(Index)]->raise();
  Command6[size_t(Index)]->setFocus();
  for (int p = 0; p < 3; ++p)
    if (p != Index) {
      Frame2[size_t(p)]->hide();
      SetButtonEnabled(Command8[size_t(p)], -1);
    }
  SetButtonEnabled(Command8[size_t(Index)], 0);
  SetButtonEnabled(execute[size_t(3 + Index)], 0);
}

void InvestmentWindow::Combo1_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  GameContext& game = Env().Game;
  // Execute for the panel is enabled only while the area is open; otherwise a choice still shows
  // the date line but leaves Execute disabled.
  const int open = AreaOpen() ? -1 : 0;
  const int choice = Combo1[size_t(Index)]->currentIndex();
  if (Index <= 1) {
    if (choice < 0) return;
    SetButtonEnabled(execute[size_t(3 + Index)], open);
    Label1[size_t(Index)]->SetCaption(Index == 0 ? EstablishDateLine(game, choice) : AbolishDateLine(game, choice));
    Label1[size_t(Index)]->show();
    return;
  }
  // Combos 2 and 3 together make a move, so both need a choice before the date line and Execute 5
  // change.
  const int unit = Combo1[2]->currentIndex(), region = Combo1[3]->currentIndex();
  if (unit < 0 || region < 0) return;
  SetButtonEnabled(execute[5], open);
  Label1[2]->SetCaption(MoveDateLine(game, unit, region));
  Label1[2]->show();
}

// Closing a panel enables all three openers and the panel's log button, and hides the panel's date
// line.
void InvestmentWindow::Command6_Click(int Index) {
  if (Index < 0 || Index > 2) return;
  SetButtonEnabled(logbutton[size_t(Index)], -1);
  logbutton[size_t(Index)]->setFocus();
  Frame2[size_t(Index)]->hide();
  Label1[size_t(Index)]->hide();
  for (QPushButton* button : Command8) SetButtonEnabled(button, -1);
  Command8[size_t(Index)]->setFocus();
}

// ---- log panels -----------------------------------------------------------------------------------------------

void InvestmentWindow::logbutton_Click(int Index) {
  if (Index < 0 || Index > 5) return;
  WindowEnvironment& env = Env();
  PlaySoundEffect(env, 9);
  // Log buttons 0 to 2 each have their own panel. Buttons 3 to 5 share panel 3 and log 9 and are
  // all disabled while it is open, so Index 4 opens Frame5[3] with closebutton[3].
  const int j = Index <= 2 ? Index : 3;
  if (j <= 2) {
    ShowLog(12 + j);
  } else {
    ShowLog(9);
    for (int i = 3; i <= 5; ++i) SetButtonEnabled(logbutton[size_t(i)], 0);
  }
  FloatingPanel* panel = Frame5[size_t(j)];
  CenterFormOnScreen(env, panel);
  panel->show();
  panel->raise();
  closebutton[size_t(j)]->setFocus();
  SetButtonEnabled(logbutton[size_t(j)], 0);
  env.Platform.Cursor.SetMousePointer(vbArrow);
}

// A refresh just opens the log again, which rereads it.
void InvestmentWindow::refreshbutton_Click(int Index) { logbutton_Click(Index); }

void InvestmentWindow::closebutton_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  Frame5[size_t(Index)]->hide();
  if (Index <= 2) {
    SetButtonEnabled(logbutton[size_t(Index)], -1);
    logbutton[size_t(Index)]->setFocus();
    return;
  }
  // Closing the shared log enables buttons 3 to 5 again and returns focus to the last strategic
  // panel, clamped to 0 to 2: its close button if the panel is still showing, else its opener.
  for (int i = 3; i <= 5; ++i) SetButtonEnabled(logbutton[size_t(i)], -1);
  const int p = std::clamp(state_->StrategicPanel, 0, 2);
  SetButtonEnabled(Command8[size_t(p)], -1);
  if (Frame2[size_t(p)]->isVisible())
    Command6[size_t(p)]->setFocus();
  else
    Command8[size_t(p)]->setFocus();
}

// ---- copy to the spreadsheet ------------------------------------------------------------------------------------

void InvestmentWindow::XL_Click(int Index) {
  // Indices 0 to 2 copy a decision grid under its frame's title. Indices 3 to 6 copy log grid
  // Index - 3 under its floating panel's caption, so 6 copies MsflexGrid2[3].
  if (Index < 0 || Index > 6) return;
  QString caption;
  FlexGrid* grid = nullptr;
  if (Index < 3) {
    caption = Frame4[size_t(Index)]->property("title").toString();
    grid = MsflexGrid1[size_t(Index)];
  } else {
    caption = Frame5[size_t(Index - 3)]->Caption();
    grid = MsflexGrid2[size_t(Index - 3)];
  }
  CopyToSpreadsheet(Env(), *this, Index, {{1, caption}}, {grid});
}

}  // namespace krvg
