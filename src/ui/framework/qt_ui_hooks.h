// The window side of the engine's UiHooks: every call goes to CurrentForm (or, for the cash-flow
// refresh, to the cash-flow tool window while it is visible) through the window's capability.
// The heartbeat's occasions apply the Tag rules of window_contract_logic here. A window that
// passes a Tag test but lacks what the occasion calls is reported as a broken contract
// (WindowEnvironment::ContractBreach).
#pragma once

#include "data/services.h"
#include "ui/framework/window_contract_logic.h"

namespace krvg {

class Form;
struct WindowEnvironment;

class QtUiHooks : public UiHooks {
 public:
  explicit QtUiHooks(WindowEnvironment& env) : env_(env) {}

  std::string CurrentFormTag() const override;

  void update_display() override;
  void update_display(int16_t distant_control) override;
  void update_display(int16_t distant_control, int16_t Index1) override;
  void UpDateBourse() override;
  void UpdateArrows() override;
  void update_calendar() override;
  void display() override;
  void RefreshCashFlowIfVisible() override;

  void NewGameDay() override;
  void QuotationStep() override;
  void QuarterChanged() override;
  void HeartbeatTick() override;
  // The automatic decisions of the corporation on display refill the log of the kind.
  void ShowDecisionLog(uint8_t corporation, int16_t kind) override;

  // A decision log was rebuilt after a decision: the decision windows redraw.
  void DecisionLogRebuilt();

 private:
  void CallOnCurrentForm(const WindowCall& call);
  void CallAll(const std::vector<WindowCall>& calls);
  WindowEnvironment& env_;
};

// Calls the method on the window; a window without it is a broken contract.
void CallWindowMethod(WindowEnvironment& env, Form& form, const WindowCall& call);

}  // namespace krvg
