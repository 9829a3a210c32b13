// The financial overviews window Fin_Overview: every corporation side by side in one grid, for
// the balance sheets, profit and loss accounts and key indicators of a chosen view, or the sales
// of a quarter with today's prices in a floating panel. The rules are fin_overview_logic's, the
// grids fin_overview_grid's and the figures fin_overview_fill's; the window moves them into its
// controls.
#pragma once

#include <array>
#include <map>
#include <string>

#include <QPixmap>

#include "ui/framework/form.h"
#include "ui/framework/window_capabilities.h"
#include "ui/overviews/fin_overview_grid.h"

class QComboBox;
class QPushButton;

namespace krvg {

class FlexGrid;
class FloatingPanel;
class KeyCatcher;
class VbLabel;
class VbOptionButton;
class WindowShell;

inline constexpr const char* kFinOverviewClass = "Fin_Overview";

class FinOverviewWindow : public Form, public IUpdateArrows {
  Q_OBJECT
 public:
  explicit FinOverviewWindow(WindowEnvironment& env);
  ~FinOverviewWindow() override;

  void formLoad() override;
  void formActivate() override;
  // Shows the arrows the shown report and period allow; reloads nothing.
  void UpdateArrows() override;

  void Option1_Click(int Index);
  void Combo1_Click(int Index);
  void refreshbutton_Click();
  void ShowPreviousPeriod(int arrow);
  void ShowNextPeriod(int arrow);
  void Command1_Click();
  void closebutton_Click();
  void XL_Click(int Index);
  void Text1_KeyDown(int KeyCode, int Shift);
  // A button held on a figure of a corporation shows what the figure is made of beside the
  // pointer (X, Y in twips on MsflexGrid1); its release hides it again.
  void ShowFigureBreakdown(int Button, int Shift, float X, float Y);
  void MsflexGrid1_MouseUp();

  OverviewKind Kind() const { return kind_; }
  int OverviewView = 0;
  int ShownQuarter = 0;
  const std::string& ReportTitle() const { return reportTitle_; }
  const OverviewGrid& Report() const { return report_; }
  const OverviewGrid& Prices() const { return prices_; }

  std::array<VbOptionButton*, 4> Option1{};
  std::array<QComboBox*, 3> Combo1{};
  std::array<QPushButton*, 2> leftarrow{};
  std::array<QPushButton*, 2> rightarrow{};
  QPushButton* refreshbutton = nullptr;
  std::array<QPushButton*, 1> XL{};
  QPushButton* Command1 = nullptr;
  QPushButton* closebutton = nullptr;
  std::array<VbLabel*, 1> Label1{};
  FlexGrid* MsflexGrid1 = nullptr;
  std::array<FlexGrid*, 1> MsflexGrid2{};
  std::array<FloatingPanel*, 1> Frame5{};
  QWidget* Frame1 = nullptr;
  KeyCatcher* Text1 = nullptr;

 private:
  void FindControls();
  void WireControls();
  void LayOut();
  void Fill();
  void Paint(FlexGrid& grid, const OverviewGrid& model);
  const QPixmap& Logo(const std::string& file);
  // The view list item chosen now, empty for none.
  std::string ChosenItem() const;

  WindowShell* shell_ = nullptr;
  OverviewKind kind_ = OverviewKind::None;
  // A view of the chosen kind is on show: until then arrows, keys and refresh have nothing to act on.
  bool reportShown_ = false;
  std::array<int, 3> chosenItem_ = {-1, -1, -1};
  std::string reportTitle_;
  OverviewGrid report_;
  OverviewGrid prices_;
  OverviewTitleBar titleBar_;
  std::map<std::string, QPixmap> logos_;
};

void RegisterFinOverviewWindow(WindowEnvironment& env);

}  // namespace krvg
