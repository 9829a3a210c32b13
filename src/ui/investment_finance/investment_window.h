// The investment decisions window `Investm`: productivity improvements, capacity and warehouse
// investments per corporate unit in three decision grids with their activity grids, the strategic
// panels that establish, abolish and move units, and four floating decision logs. The rules are
// investment_logic's; the logs are written by the decision-log service. Decisions go to the intake
// as typed decisions; a refused one is told with sound 4 and an "Execution Violation" box, and
// nothing is shown as done.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/form.h"
#include "ui/framework/window_capabilities.h"
#include "ui/investment_finance/investment_logic.h"

class QComboBox;
class QPushButton;
class QScrollBar;
class QWidget;

namespace krvg {

class FlexGrid;
class FloatingPanel;
class KeyCatcher;
class VbLabel;
class WindowShell;

inline constexpr const char* kInvestmentClass = "Investm";

class InvestmentWindow : public Form, public IUpdateDisplay {
  Q_OBJECT
 public:
  // `state` is what the window keeps while it is unloaded; the registration holds it.
  InvestmentWindow(WindowEnvironment& env, std::shared_ptr<InvestmentWindowState> state);
  ~InvestmentWindow() override;

  void formLoad() override;
  void formActivate() override;

  // ---- display --------------------------------------------------------------------------------
  // The units, current values and activities, at most once per refresh interval.
  void update_display() override;
  void update_combo();
  void align_grid();
  void LayOutInvestmentGrids();
  void ClearDecisionGrid(int k);
  void ResetDecisionGridColours(int k);
  void ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y);

  // ---- entry and execution --------------------------------------------------------------------
  void MsflexGrid1_Click(int Index);
  void VScroll1_Change(int Index);
  void Command3_Click(int Index);
  void ExecuteInvestmentDecisions(int i);

  // ---- strategic panels and logs ----------------------------------------------------------------
  // Public to the main window's strategic menu items.
  Q_INVOKABLE void Command8_Click(int Index);
  void Combo1_Click(int Index);
  void Command6_Click(int Index);
  void logbutton_Click(int Index);
  void refreshbutton_Click(int Index);
  void closebutton_Click(int Index);
  void XL_Click(int Index);

  const InvestmentInputs& Inputs() const { return inputs_; }
  const InvestmentWindowState& State() const { return *state_; }

  std::array<FlexGrid*, 3> MsflexGrid1{};
  std::array<FlexGrid*, 4> MsflexGrid2{};
  std::array<FlexGrid*, 3> MsflexGrid3{};
  std::array<QWidget*, 3> Frame4{};
  std::array<QWidget*, 3> Frame6{};
  std::array<QWidget*, 3> Frame2{};
  std::array<FloatingPanel*, 4> Frame5{};
  std::array<QScrollBar*, 3> VScroll1{};
  std::array<QPushButton*, 6> execute{};
  std::array<QPushButton*, 6> logbutton{};
  std::array<QPushButton*, 3> Command3{};
  std::array<QPushButton*, 4> refreshbutton{};
  std::array<QPushButton*, 4> closebutton{};
  std::array<QPushButton*, 7> XL{};
  std::array<QPushButton*, 3> Command8{};
  std::array<QPushButton*, 3> Command6{};
  std::array<QComboBox*, 4> Combo1{};
  std::array<VbLabel*, 3> Label1{};
  KeyCatcher* Text1 = nullptr;

 private:
  void FindControls();
  void WireControls();
  void LayOutDecisionGrid(int k);
  void LayOutLogGrid(int j);
  void WriteUnitNames(int k, int firstUnit, bool withBlank);
  void ShowLog(int kind);
  void RefuseSubmit(const std::string& reason);
  void ExecuteGrid(int k);
  // Establishing, abolishing, moving; false when nothing was decided (a No, or nothing chosen).
  void ExecuteStrategic(int i);
  bool EstablishUnit(int region);
  void CloseAfterExecution();
  bool AreaOpen() const;

  WindowShell* shell_ = nullptr;
  std::shared_ptr<InvestmentWindowState> state_;
  InvestmentInputs inputs_;
  // The units of the rows of each activity grid, from row 1.
  std::array<std::vector<int>, 3> activityUnits_;
  std::array<bool, 3> pressOnCell_{};  // the last press on a decision grid made its cell current
  bool settingSpin_ = false;
};

// Registers the investment window over its stand-in.
void RegisterInvestmentWindows(WindowEnvironment& env);

}  // namespace krvg
