// The quarterly bank statement window Bank: every account of the logged-in corporation over one
// completed quarter, under a title band, with arrows (and the Left and Right keys) to step by one
// or four quarters, a hint on a pressed figure, and the loan applications log in a floating
// panel. The rules are bank_statement_logic's and the figures library's; the loan rows'
// descriptions come with the loan applications log (ShowDecisionLog, kind 15).
#pragma once

#include <array>
#include <vector>

#include "figures/figure_table.h"
#include "ui/framework/control_table.h"
#include "ui/framework/form.h"
#include "ui/logs/decision_log_logic.h"
#include "ui/statements/bank_statement_logic.h"

class QPushButton;

namespace krvg {

class FlexGrid;
class FloatingPanel;
class KeyCatcher;
class VbLabel;
class WindowShell;

class BankStatementWindow : public Form,
                            public IUpdateDisplayDistant,
                            public IUpdateArrows,
                            public ApprovedLoansHolder {
  Q_OBJECT
 public:
  explicit BankStatementWindow(WindowEnvironment& env);
  ~BankStatementWindow() override;

  void formLoad() override;
  void formActivate() override;

  // distant_control 1 (a refresh from outside) changes nothing: the statement is of a past quarter.
  void update_display(int16_t distant_control) override;
  void UpdateArrows() override;
  // The loan rows' descriptions, handed over by the loan applications log.
  void WriteApprovedLoans(const std::vector<LoanApplicationRecord>& log) override;

  void ShowPreviousPeriod(int Index);
  void ShowNextPeriod(int Index);
  void Text1_KeyDown(int KeyCode, int Shift);
  void ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y);
  void logbutton_Click(int Index);
  void refreshbutton_Click(int Index);
  void Command2_Click(int Index);
  void XL_Click(int Index);

  // The quarter shown; the log reads it to find the loans taken within it.
  int16_t period_number = 0;
  const FigureTable& Statement() const { return statement_; }
  const std::string& Title() const { return title_; }

  // MsflexGrid1(0) the statement, MsflexGrid1(2) the title band.
  std::array<FlexGrid*, 3> MsflexGrid1{};
  std::array<FlexGrid*, 1> MsflexGrid2{};
  std::array<QPushButton*, 2> leftarrow{};
  std::array<QPushButton*, 2> rightarrow{};
  std::array<QPushButton*, 1> logbutton{};
  std::array<QPushButton*, 1> refreshbutton{};
  std::array<QPushButton*, 1> Command2{};
  std::array<QPushButton*, 2> XL{};
  std::array<FloatingPanel*, 1> Frame5{};
  VbLabel* background_label = nullptr;
  KeyCatcher* Text1 = nullptr;

 private:
  void LayOutStatementGrids();
  // Reads the quarter shown and the one before into the report slots; false when a company
  // file could not be read (the player has been told).
  bool LoadStatementPeriods();
  void ShowPeriod(int quarter);
  void OpenLog();

  WindowShell* shell_ = nullptr;
  std::string title_;
  FigureTable statement_;
};

ControlTable BankStatementControlTable();

// Registers the bank statement window over its stand-in.
void RegisterBankStatementWindow(WindowEnvironment& env);

}  // namespace krvg
