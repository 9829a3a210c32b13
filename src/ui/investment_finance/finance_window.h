// The finance decisions window `Finance`: the accounts and loans and the securities holdings of
// the corporation, the loan applications log, and the Applications panel in which the player
// prepares an overdraft change, a repayment or a new loan. The rules are finance_logic's; the
// loan log is written by the decision-log service.
#pragma once

#include <array>

#include "ui/framework/form.h"
#include "ui/framework/window_capabilities.h"
#include "ui/investment_finance/finance_logic.h"
#include "ui/investment_finance/securities_logic.h"

class QComboBox;
class QPushButton;
class QScrollBar;
class QWidget;

namespace krvg {

class FlexGrid;
class FloatingPanel;
class KeyCatcher;
class VbLabel;
class VbOptionButton;
class WindowShell;

inline constexpr const char* kFinanceClass = "Finance";

class FinanceWindow : public Form, public IUpdateDisplay, public IUpDateBourse {
  Q_OBJECT
 public:
  explicit FinanceWindow(WindowEnvironment& env);
  ~FinanceWindow() override;

  void formLoad() override;
  void formActivate() override;

  // ---- display --------------------------------------------------------------------------------
  // The accounts grid, at most once per refresh interval.
  void update_display() override;
  // The securities grid, on every call.
  void UpDateBourse() override;
  void LayOutFinanceGrids();
  void ShadeEditableCells(int grid);
  void ClearSecuritiesColumn(int grid);

  // ---- the Applications panel -----------------------------------------------------------------
  void Option1_Click(int Index);
  void Combo1_Click();
  void MsflexGrid1_Click(int Index);
  void TextGrid_Change();
  void VScroll1_Change(int Index);

  // ---- securities orders and execution ----------------------------------------------------------
  void TextGrid_KeyUp(int KeyCode);
  void TextGrid_Click();
  void command3_Click(int Index);
  void execute_Click(int Index);
  void ExecuteFinanceDecision(int Index);
  void ShowTransactionCharacteristics(int security);
  void ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y);

  double Order(int row) const { return row >= 0 && row < int(orders_.size()) ? orders_[size_t(row)] : 0.0; }

  // ---- panels -----------------------------------------------------------------------------------
  void logbutton_Click(int Index);
  void refreshbutton_Click(int Index);
  void closebutton_Click(int Index);
  void XL_Click(int Index);

  const LoanApplicationEntry& Applications() const { return entry_; }

  std::array<FlexGrid*, 3> MsflexGrid1{};
  std::array<FlexGrid*, 5> MsflexGrid2{};
  std::array<QWidget*, 2> Frame4{};
  std::array<FloatingPanel*, 5> Frame5{};
  std::array<QScrollBar*, 3> VScroll1{};
  std::array<QPushButton*, 4> execute{};
  std::array<QPushButton*, 3> logbutton{};
  std::array<QPushButton*, 5> closebutton{};
  std::array<QPushButton*, 6> XL{};
  std::array<VbOptionButton*, 3> Option1{};
  QPushButton* refreshbutton0 = nullptr;
  QPushButton* command3 = nullptr;
  QComboBox* Combo1 = nullptr;
  KeyCatcher* Text1 = nullptr;
  KeyCatcher* Editor = nullptr;  // TextGrid

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FindControls();
  void WireControls();
  void Apply(FlexGrid& grid, const FinanceGridPlan& plan);
  void WriteCells(FlexGrid& grid, const std::vector<FinanceCell>& cells);
  void RedrawAccounts();
  void ApplyPanelUpdate(const ApplicationPanelUpdate& update);
  void SetEditorText(const std::string& text);
  void OpenPanel(int Index);
  bool AreaOpen() const;
  void StepOnTransactions();
  void WriteOrderCell(int row, const std::string& text);
  void UpdateExecuteOrders();
  int LastSecuritiesRow() const;
  void RefuseSubmit(const std::string& reason);

  WindowShell* shell_ = nullptr;
  FinanceRefreshThrottle throttle_;
  LoanApplicationEntry entry_;
  std::array<double, 22> orders_{};  // the securities grid's order column
  int selectedGrid_ = 0;
  int orderRow_ = 0;          // the securities-grid row whose order is being edited
  double orderValue_ = 0;
  int transactionRow_ = 0;    // the row whose order the characteristics panel shows
  bool spinResetPending_ = false;
  bool settingEditor_ = false;
};

// Registers the finance window over its stand-in.
void RegisterFinanceWindows(WindowEnvironment& env);

}  // namespace krvg
