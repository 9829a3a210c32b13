// The profit and loss window PL: one profit and loss account of one corporation for one period,
// under a three-line title, with arrows to step between periods and, in the competitor's view,
// between corporations. Which account it shows is the view the main window's menus (or the
// shortcut menu's "Current Profit and Loss Account") chose for the class. The rules are
// profit_and_loss_logic's; the window moves their values into its controls.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/framework/control_table.h"
#include "ui/framework/form.h"
#include "ui/statements/profit_and_loss_logic.h"

class QPushButton;

namespace krvg {

class FlexGrid;
class KeyCatcher;
class VbLabel;
class WindowShell;

class ProfitAndLossWindow : public Form, public IUpdateDisplayDistant, public IUpdateArrows {
  Q_OBJECT
 public:
  explicit ProfitAndLossWindow(WindowEnvironment& env);
  ~ProfitAndLossWindow() override;

  void formLoad() override;
  void formActivate() override;

  // distant_control 1: the live data were just read again from outside the window.
  void update_display(int16_t distant_control) override;
  void UpdateArrows() override;

  void ShowPreviousPeriod(int arrow);
  void ShowNextPeriod(int arrow);
  void ShowNextCorporation();
  void ShowPreviousCorporation();
  void Text1_KeyDown(int KeyCode, int Shift);
  // A press on the account grid: the breakdown of the pressed line beside the pointer.
  void MsflexGrid1_MouseDown(int Index, float X, float Y);
  void XL_Click(int Index);

  int View() const;
  int ShownQuarter() const { return shownQuarter_; }
  int ShownCorporation() const { return shownCorporation_; }
  const std::string& PeriodText() const { return periodText_; }
  const krvg::AccountValues& Values() const { return values_; }

  // MsflexGrid1(0) the account, MsflexGrid1(2) the title.
  std::array<FlexGrid*, 3> MsflexGrid1{};
  std::array<QPushButton*, 2> leftarrow{};
  std::array<QPushButton*, 2> rightarrow{};
  QPushButton* uparrow = nullptr;
  QPushButton* downarrow = nullptr;
  std::array<QPushButton*, 1> XL{};
  VbLabel* background_label = nullptr;
  KeyCatcher* Text1 = nullptr;

 private:
  void ApplyProfitAndLossView();
  void LayOutProfitAndLossGrid();
  // false when a company file could not be read (the player has been told).
  bool LoadProfitAndLossPeriods();
  bool ReadPeriods(const std::function<void()>& read);
  void FillProfitAndLossGrid();
  void ShowPeriodOf(int quarter);

  WindowShell* shell_ = nullptr;
  int shownQuarter_ = 0;
  int shownCorporation_ = 1;
  int comparedPeriod_ = -1;  // the earlier period CompareCompany holds for this window
  std::string periodText_;
  krvg::AccountValues values_{};
};

ControlTable ProfitAndLossControlTable();

// Registers the profit and loss window over its stand-in.
void RegisterProfitAndLossWindow(WindowEnvironment& env);

}  // namespace krvg
