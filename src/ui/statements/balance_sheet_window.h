// The balance sheet window BS: one balance sheet of one corporation, the assets on the left and
// the liabilities and equity on the right, under a one-cell title band. Which sheet it shows is
// the view the main window's menus (or the shortcut menu's "Liquidity Actions" and "Current
// Balance Sheet") chose for the class. The liquidity view shows the "Liquidity Actions" frame
// beside the current sheet. The rules are balance_sheet_logic's and the figures library's; the
// window moves their values into its controls.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "figures/figure_table.h"
#include "ui/framework/control_table.h"
#include "ui/framework/form.h"
#include "ui/statements/balance_sheet_logic.h"

class QPushButton;

namespace krvg {

class FlexGrid;
class KeyCatcher;
class VbLabel;
class WindowShell;

class BalanceSheetWindow : public Form, public IUpdateDisplayDistant, public IUpdateArrows {
  Q_OBJECT
 public:
  explicit BalanceSheetWindow(WindowEnvironment& env);
  ~BalanceSheetWindow() override;

  void formLoad() override;
  void formActivate() override;
  // The activation of the chosen view.
  void activate1();

  // distant_control 1: the live data were just read again; a stored sheet keeps what it shows.
  void update_display(int16_t distant_control) override;
  void UpdateArrows() override;

  // Index 0 a quarter, 1 a year.
  void ShowEarlierBalanceSheet(int Index);
  void ShowLaterBalanceSheet(int Index);
  void ShowNextCompetitor();
  void ShowPreviousCompetitor();
  void Text1_KeyDown(int KeyCode, int Shift);
  // A press on a figure: what it is made of, beside the pointer while the button is held.
  void MsflexGrid1_MouseDown(int Index, float X, float Y);
  void XL_Click(int Index);
  // The liquidity actions are not part of this edition: each press tells the player so.
  void Action1_Click(int Index);
  void logbutton_Click(int Index);

  int View() const;
  int ShownQuarter() const { return shownQuarter_; }
  int ShownCorporation() const { return shownCorporation_; }
  const std::string& Title() const { return title_; }
  const FigureTable& Sheet(int grid) const { return sheets_[size_t(grid == kLiabilitiesGrid)]; }

  // MsflexGrid1(0) the assets, (1) the liabilities and equity, (2) the title band.
  std::array<FlexGrid*, 3> MsflexGrid1{};
  std::array<QPushButton*, 2> leftarrow{};
  std::array<QPushButton*, 2> rightarrow{};
  QPushButton* uparrow = nullptr;
  QPushButton* downarrow = nullptr;
  std::array<QPushButton*, 1> XL{};
  QWidget* Frame1 = nullptr;
  std::array<QPushButton*, 2> Action1{};
  std::array<QPushButton*, 2> logbutton{};
  VbLabel* background_label = nullptr;
  KeyCatcher* Text1 = nullptr;

 private:
  void LayOutBalanceSheetGrids();
  // false when the snapshot could not be read (the player has been told).
  bool LoadBalanceSheetPeriod();
  void ShowBalanceSheetHeader();
  void ShowSheet(int grid);
  void ShowPeriodOf(int quarter);
  void NotInThisEdition();

  WindowShell* shell_ = nullptr;
  int shownQuarter_ = 0;
  int shownCorporation_ = 1;
  int layoutBalanceType_ = 0;
  std::string title_;
  std::array<FigureTable, 2> sheets_{};
};

ControlTable BalanceSheetControlTable();

// Registers the balance sheet window over its stand-in.
void RegisterBalanceSheetWindow(WindowEnvironment& env);

}  // namespace krvg
