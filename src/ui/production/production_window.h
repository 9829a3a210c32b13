// The production and purchasing decisions window `Productions`: per corporate unit its overtime
// and production batches, material purchases and moves, the current orders, the inventory and
// material stock positions, two floating decision logs and the materials tariff. The rules are
// production_logic's and production_decisions_logic's; the logs are written by the decision-log
// service. Decisions are entered by a click on an input cell and steps of the spin bar beside its
// grid; batches are shown one at a time in the batch sheet and released from there; overtime and
// materials are asked once and sent. A press on the Cancel cell of a current production order
// cancels it after a question. Everything is sent through the typed decisions.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "ui/framework/form.h"
#include "ui/framework/window_capabilities.h"
#include "ui/logs/decision_log_logic.h"
#include "ui/production/production_decisions_logic.h"
#include "ui/production/production_logic.h"

class QPushButton;
class QScrollBar;
class QWidget;

namespace krvg {

class FlexGrid;
class FloatingPanel;
class KeyCatcher;
class WindowShell;

inline constexpr const char* kProductionClass = "Productions";

class ProductionWindow : public Form, public IUpdateDisplay, public IUpDateBourse, public LatestDecisionsHolder {
  Q_OBJECT
 public:
  explicit ProductionWindow(WindowEnvironment& env);
  ~ProductionWindow() override;

  void formLoad() override;
  void formActivate() override;

  // ---- display --------------------------------------------------------------------------------
  void update_display() override;
  void UpDateBourse() override;
  // The next update_display recolours every unit and product header, as after an activation.
  void RequestFullRefresh() { refresh_.ForceFullRefresh = true; }
  // which 10: the whole layout; 1: the product headings of the decision grid and the inventory
  // grid; anything else changes nothing.
  void LayOutProductionGrids(int which);
  void ClearDecisionGrid(int grid);
  void ResetDecisionGridColours(int grid);
  void ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y);
  // The press on a current-order grid: the hint, then the cancellation of the pressed order.
  void MsflexGrid3_MouseDown(int Index, float X, float Y);

  // ---- decisions (production_entry.cpp) --------------------------------------------------------
  // The click on a decision grid, taken at the cell under the mouse.
  void MsflexGrid1_Click(int Index);
  void VScroll1_Change(int Index);
  void command3_Click(int Index);
  // 0 queue the entered batches, 1 materials, 2 release the batch on show, 3 overtime.
  void ExecuteProductionDecisions(int mode);
  void ShowBatchCharacteristics();
  void RepeatButton_Click(int Index);
  const ProductionOrderRecord& ShownBatch() const { return shownBatch_; }
  int SelectedRow() const { return selectedRow_; }
  int SelectedCol() const { return selectedCol_; }

  // ---- panels ----------------------------------------------------------------------------------
  void logbutton_Click(int Index);
  void refreshbutton_Click(int Index);
  void closebutton_Click(int Index);
  void XL_Click(int Index);

  LatestDecisionsTable& LatestDecisions() override { return latest_; }
  const ProductionDecisionInputs& Inputs() const { return inputs_; }
  const ProductionRefreshState& RefreshState() const { return refresh_; }
  const OrderCodes& Codes() const { return codes_; }

  std::array<FlexGrid*, 2> MsflexGrid1{};
  std::array<FlexGrid*, 5> MsflexGrid2{};
  std::array<FlexGrid*, 2> MsflexGrid3{};
  std::array<FlexGrid*, 2> MsflexGrid4{};
  std::array<QWidget*, 2> Frame4{};
  std::array<QWidget*, 2> Frame6{};
  std::array<QWidget*, 2> Frame7{};
  std::array<FloatingPanel*, 4> Frame5{};
  std::array<QScrollBar*, 2> VScroll1{};
  std::array<QPushButton*, 4> execute{};
  std::array<QPushButton*, 2> command3{};
  std::array<QPushButton*, 2> RepeatButton{};
  std::array<QPushButton*, 3> logbutton{};
  std::array<QPushButton*, 2> refreshbutton{};
  std::array<QPushButton*, 4> closebutton{};
  std::array<QPushButton*, 6> XL{};
  KeyCatcher* Text1 = nullptr;

 private:
  void FindControls();
  void WireControls();
  void SetGridLooks();
  void LayOutDecisionGrid();
  void LayOutProductHeadings();
  void LayOutInventoryGrid();
  void LayOutMaterialGrids();
  void LayOutListGrid(FlexGrid& grid, ProdGrid which);
  void LayOutTariffGrids();
  void LayOutBatchSheet();
  // At the layout each grid's region label takes the blank of its own row; a refresh writes the
  // label of the unit's cell in the decision grid (row and column) into both grids of the side.
  enum class LabelBlank { OwnRow, DecisionCell };
  void WriteUnitLabels(int side, int unit, LabelBlank blank);
  void ColourNewUnitRows(int side, int unit);
  void WriteTotalRow(int side);
  void WriteBoursePrices();
  void WriteOrders();
  void WriteTariffs();
  void ShowLog(int kind);
  void SelectCell(int Index, int row, int col);
  void EnableExecuteAfterSpin(int Index);
  void WriteBatchDates(int row, int col, const BatchDateTexts& dates);
  void WriteMaterialDates(int unit, int source);
  bool AreaOpen();
  void RefuseSubmit(const std::string& reason);
  void ReleaseShownBatch();
  void DropShownBatch();
  void FillBatchSheet();
  void ExecuteMaterials();
  void ExecuteOvertime();

  WindowShell* shell_ = nullptr;
  ProductionDecisionInputs inputs_;
  LatestDecisionsTable latest_;
  ProductionRefreshState refresh_;
  OrderCodes codes_;
  std::vector<ShownProductionOrder> shownOrders_;
  // The entry: the cell clicked last, its value while it is spun, the spin bar's last position.
  int selectedGrid_ = 0;
  int selectedRow_ = 0;
  int selectedCol_ = 0;
  double cellValue_ = 0;
  int spinBase_ = 0;
  // The batches still to be shown, how many were shown, and the one on show.
  std::deque<BatchRef> batchQueue_;
  int batchNumber_ = 0;
  ProductionOrderRecord shownBatch_{};
  MaterialsTaken taken_;
};

// Registers the production and purchasing window over its stand-in.
void RegisterProductionWindows(WindowEnvironment& env);

}  // namespace krvg
