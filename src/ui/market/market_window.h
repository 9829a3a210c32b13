// The market decisions window `market`: prices, advertising, research and development and
// reserved inventory levels in four decision grids, new markets and products in two strategic
// panels, and five floating decision logs. The rules are market_logic's; the logs are written by
// the decision-log service. Decisions go to the intake as typed decisions; a refused one is told
// with sound 4 and an "Execution Violation" box, and nothing is shown as done.
#pragma once

#include <array>

#include "ui/framework/form.h"
#include "ui/market/market_logic.h"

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

inline constexpr const char* kMarketClass = "market";

class MarketWindow : public Form, public IUpdateDisplay {
  Q_OBJECT
 public:
  explicit MarketWindow(WindowEnvironment& env);
  ~MarketWindow() override;

  void formLoad() override;
  void formActivate() override;

  // ---- display --------------------------------------------------------------------------------
  void update_display() override;
  // The next update_display rebuilds the rows, columns and colours as after the load.
  void RequestFullRefresh() { refresh_.ForceFullRefresh = true; }
  // which 10: the whole layout; 1: the product headers of grids 0, 1 and 3.
  void LayOutMarketGrids(int which);
  void ResetEditableShading(int grid);
  void ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y);

  // ---- entry and execution --------------------------------------------------------------------
  void MsflexGrid1_Click(int Index);
  void VScroll1_Change(int Index);
  void ClearDecisionInputs(int grid);
  void ExecuteMarketDecision(int kind);

  // ---- strategic panels and logs ----------------------------------------------------------------
  Q_INVOKABLE void Command8_Click(int Index);
  void Combo1_Click(int Index);
  void Command6_Click(int Index);
  void logbutton_Click(int Index);
  void refreshbutton_Click(int Index);
  void closebutton_Click(int Index);
  void XL_Click(int Index);

  const MarketDecisionInputs& Inputs() const { return inputs_; }
  const MarketRefreshState& RefreshState() const { return refresh_; }
  int SelectedGridIndex() const { return selectedGrid_; }

  std::array<FlexGrid*, 4> MsflexGrid1{};
  std::array<FlexGrid*, 5> MsflexGrid2{};
  std::array<QWidget*, 4> Frame4{};
  std::array<QWidget*, 2> Frame2{};
  std::array<FloatingPanel*, 5> Frame5{};
  std::array<QScrollBar*, 4> VScroll1{};
  std::array<QPushButton*, 6> execute{};
  std::array<QPushButton*, 4> command3{};
  std::array<QPushButton*, 6> logbutton{};
  std::array<QPushButton*, 5> refreshbutton{};
  std::array<QPushButton*, 5> closebutton{};
  std::array<QPushButton*, 9> XL{};
  std::array<QPushButton*, 2> Command8{};
  std::array<QPushButton*, 2> Command6{};
  std::array<QComboBox*, 2> Combo1{};
  std::array<VbLabel*, 2> Label1{};
  VbLabel* Label2 = nullptr;
  VbLabel* Label3 = nullptr;
  KeyCatcher* Text1 = nullptr;

 private:
  void FindControls();
  void WireControls();
  void LayOutDecisionGrid(int grid);
  void LayOutLogGrid(int index);
  void WriteMarketRowNames(FlexGrid& grid, int firstRow, int lastRow);
  void WriteUnitRowNames(int firstRow, int lastRow);
  void WriteProductHeaders(int grid);
  void WriteDevelopmentRows(int firstRow, int lastRow);
  void SizeInputs();
  void ShowLog(int kind);
  void ExecuteNewMarketOrProduct(int kind);
  void ExecuteGrid(int kind);
  bool Submit(int kind, const MarketDecisionEntry& entry);
  void RefuseSubmit(const std::string& reason);
  void EnableExecuteAfterSpin(int grid);
  void Refresh(bool throttled);
  int SpinPosition(int grid) const;

  WindowShell* shell_ = nullptr;
  MarketDecisionInputs inputs_;
  MarketRefreshState refresh_;
  int selectedGrid_ = 0;
  int selectedRow_ = 0;
  int selectedCol_ = 0;
  int spinBase_ = 0;
  double cellValue_ = 0;
  bool settingSpin_ = false;
};

// Registers the market window over its stand-in.
void RegisterMarketWindows(WindowEnvironment& env);

}  // namespace krvg
