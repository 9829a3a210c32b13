// The cash-flow tool window CashFlow: a small floating window over the report and decision
// windows that sums up where the displayed corporation's cash has come from. It is loaded when
// first needed and never unloaded during a run; Esc hides it, and Ctrl+Shift+C in its key catcher
// switches it off. It is no window of the navigation: it never becomes CurrentForm and has no
// Tag. After every reload of the live company data the window hooks call its update_display
// while it is visible. The figures are cash_flow_logic's.
#pragma once

#include <array>

#include "ui/framework/cash_flow_logic.h"
#include "ui/framework/control_table.h"
#include "ui/framework/form.h"

class QPushButton;

namespace krvg {

class FlexGrid;
class KeyCatcher;

inline constexpr const char* kCashFlowClass = "CashFlow";

class CashFlow : public Form, public IUpdateDisplay {
  Q_OBJECT
 public:
  explicit CashFlow(WindowEnvironment& env);

  void formLoad() override;
  void update_display() override;

  // The window's keys: KeyAscii as typed, KeyCode and Shift of its key catcher.
  void Form_KeyPress(int KeyAscii);
  void Text1_KeyDown(int KeyCode, int Shift);

  const CashFlowMarks& Marks() const { return marks_; }

  std::array<FlexGrid*, 1> MsflexGrid1{};
  std::array<QPushButton*, 1> XL{};
  KeyCatcher* Text1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // Its right edge, frame included, on the right edge of the window on show.
  void AlignWithCurrentWindow();

  CashFlowMarks marks_;
  // The window manager frames the window only once it is first shown: until then its outer width
  // is not known, and the placement of the load is made once more when the frame appears.
  bool framedPlacementDone_ = false;
};

// The tool window's controls.
ControlTable CashFlowControlTable();

// Registers the tool window's class.
void RegisterCashFlowWindow(WindowEnvironment& env);

// Ctrl+Shift+C in a window that only shows the tool window: loaded when needed, shown modeless
// with the keys at its key catcher, CashFlowShown untouched.
void ShowCashFlowWindow(WindowEnvironment& env);
// Ctrl+Shift+C in the bank statement, the balance sheet or the tool window itself: CashFlowShown
// switches, and the window's visibility follows it.
void ToggleCashFlowWindow(WindowEnvironment& env);
// What the key catcher of the window class does on Ctrl+Shift+C.
void CashFlowKey(WindowEnvironment& env, std::string_view windowClass);
// The balance sheet after each redraw: the tool window comes up, with the keys at its key catcher,
// while the player has it switched on.
void BringUpCashFlowIfShown(WindowEnvironment& env);

}  // namespace krvg
