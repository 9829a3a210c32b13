// The survey window OrdSurv: the player picks survey combinations in the catalogue tree, sees the
// charge and availability of each for the chosen option, adds the priced picks to the selection
// grid with its running total and removes them again. This edition sends no survey order: the
// order buttons answer with the edition notice and the orders-log panel stays hidden. The rules
// are survey_catalogue_logic's.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/framework/form.h"

class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace krvg {

class FlexGrid;
class FloatingPanel;
class VbLabel;
class VbOptionButton;
class WindowShell;

inline constexpr const char* kSurveyClass = "OrdSurv";

class OrdSurv : public Form {
  Q_OBJECT
 public:
  explicit OrdSurv(WindowEnvironment& env);
  ~OrdSurv() override;

  void formLoad() override;
  void formActivate() override;

  // ---- the handlers ---------------------------------------------------------------------------
  void BuildSurveyTree();
  void TreeView1_NodeClick(QTreeWidgetItem* node);
  void PriceSelectedSurvey();
  void Option1_Click(int Index);
  void Command3_Click();
  void MsflexGrid1_Click();
  void execute_Click();
  void Command2_Click();
  void Command4_Click();
  void XL_Click(int Index);

  // The chosen option (the index of the Option1 button that is set).
  int ChosenOption() const;
  // The catalogue's node of a key, or nullptr.
  QTreeWidgetItem* NodeOfKey(const std::string& key) const;

  std::string SelectedSurveyKey;
  QTreeWidget* TreeView1 = nullptr;
  QWidget* Frame1 = nullptr;
  std::array<VbOptionButton*, 3> Option1{};
  std::array<VbLabel*, 3> Label5Shown{};
  QPushButton* Command3 = nullptr;
  QPushButton* execute = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command4 = nullptr;
  std::array<QPushButton*, 2> XL{};
  FlexGrid* MsflexGrid1 = nullptr;
  FlexGrid* MsflexGrid2 = nullptr;
  FloatingPanel* Frame5 = nullptr;
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;
  WindowShell* Shell() const { return shell_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FindControls();
  void WireControls();
  void LayOutSelectionGrid();
  void LayOutLogGrid();
  // The colours and font of a pick's row, or of the Total row.
  void PaintRow(int row, bool total);
  // The selection grid sized from the picks and written afresh, with the total.
  void RedrawSelection();
  void EditionNotice();

  struct Pick {
    std::array<std::string, 8> Cells;  // code page 1252
    std::string Code;                  // List1's entry
  };
  WindowShell* shell_ = nullptr;
  std::vector<Pick> picks_;  // in the order of the grid's rows
  bool picked_ = false;      // anything picked since the window was loaded: the Total row shows
};

// Registers the window's class.
void RegisterSurveyWindow(WindowEnvironment& env);

}  // namespace krvg
