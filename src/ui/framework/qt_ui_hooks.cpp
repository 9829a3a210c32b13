/*
 * Carries the engine's UiHooks calls to the windows. Each call becomes a WindowCall, and
 * CallWindowMethod maps its method to the capability interface the window implements, found with
 * Form::As. A window without that interface is reported through ContractBreach, and the call is
 * skipped. The occasion hooks ask window_contract_logic for a list of calls based on the current
 * form's Tag. They run those calls in order, each on whichever window is current at that moment.
 */
#include "ui/framework/qt_ui_hooks.h"

#include "ui/framework/form.h"
#include "ui/framework/heartbeat_window.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

template <class Capability>
Capability* Require(WindowEnvironment& env, Form& form, const WindowCall& call) {
  // Returns null after the report, so the switch calls nothing on a window that lacks the
  // capability; the report quotes the method's signature and the call as made.
  Capability* capability = form.As<Capability>();
  if (!capability)
    env.ContractBreach("window " + form.ClassName() + " (Tag \"" + form.Tag() + "\") lacks " +
                       WindowMethodSignature(call.Method) + ", called as " + DescribeCall(call));
  return capability;
}

}  // namespace

void CallWindowMethod(WindowEnvironment& env, Form& form, const WindowCall& call) {
  switch (call.Method) {
    case WindowMethod::UpdateDisplay:
      if (auto* c = Require<IUpdateDisplay>(env, form, call)) c->update_display();
      break;
    case WindowMethod::UpdateDisplayDistant:
      if (auto* c = Require<IUpdateDisplayDistant>(env, form, call)) c->update_display(call.First);
      break;
    case WindowMethod::UpdateDisplayReport:
      if (auto* c = Require<IUpdateDisplayReport>(env, form, call))
        c->update_display(static_cast<uint8_t>(call.First), static_cast<uint8_t>(call.Second));
      break;
    case WindowMethod::UpdateDisplaySpecial:
      if (auto* c = Require<IUpdateDisplaySpecial>(env, form, call)) c->update_display(call.First);
      break;
    case WindowMethod::UpDateBourse:
      if (auto* c = Require<IUpDateBourse>(env, form, call)) c->UpDateBourse();
      break;
    case WindowMethod::UpdateArrows:
      if (auto* c = Require<IUpdateArrows>(env, form, call)) c->UpdateArrows();
      break;
    case WindowMethod::UpdateCalendar:
      if (auto* c = Require<IUpdateCalendar>(env, form, call)) c->update_calendar();
      break;
    case WindowMethod::Display:
      if (auto* c = Require<IDisplay>(env, form, call)) c->display();
      break;
  }
}

std::string QtUiHooks::CurrentFormTag() const { return env_.Registry.CurrentFormTag(); }

void QtUiHooks::CallOnCurrentForm(const WindowCall& call) {
  // No window on show: nothing to refresh.
  if (Form* form = env_.Registry.CurrentForm()) CallWindowMethod(env_, *form, call);
}

// Each call looks up CurrentForm afresh, so a call that changes the window on show sends the
// remaining calls to the new window.
void QtUiHooks::CallAll(const std::vector<WindowCall>& calls) {
  for (const auto& call : calls) CallOnCurrentForm(call);
}

void QtUiHooks::update_display() { CallOnCurrentForm({WindowMethod::UpdateDisplay}); }

void QtUiHooks::update_display(int16_t distant_control) {
  // OneArgumentUpdateDisplayFor chooses from the Tag which one-argument update the window gets.
  CallOnCurrentForm({OneArgumentUpdateDisplayFor(CurrentFormTag()), distant_control});
}

void QtUiHooks::update_display(int16_t distant_control, int16_t Index1) {
  CallOnCurrentForm({WindowMethod::UpdateDisplayReport, distant_control, Index1});
}

void QtUiHooks::UpDateBourse() { CallOnCurrentForm({WindowMethod::UpDateBourse}); }
void QtUiHooks::UpdateArrows() { CallOnCurrentForm({WindowMethod::UpdateArrows}); }
void QtUiHooks::update_calendar() { CallOnCurrentForm({WindowMethod::UpdateCalendar}); }
void QtUiHooks::display() { CallOnCurrentForm({WindowMethod::Display}); }

void QtUiHooks::RefreshCashFlowIfVisible() {
  // Existing finds the window without creating it; it is refreshed only while loaded and visible,
  // whichever window is current.
  Form* cashFlow = env_.Registry.Existing("CashFlow");
  if (cashFlow && cashFlow->IsLoaded() && cashFlow->isVisible())
    CallWindowMethod(env_, *cashFlow, {WindowMethod::UpdateDisplay});
}

void QtUiHooks::NewGameDay() {
  // The choice of the day's calls also depends on whether any quote history exists yet.
  CallAll(CallsOnNewGameDay(CurrentFormTag(), env_.Game.QuoteHistoryLength > 0));
}

void QtUiHooks::QuotationStep() { CallAll(CallsAfterQuotationStep(CurrentFormTag(), env_.Windows)); }

void QtUiHooks::QuarterChanged() { CallAll(CallsOnQuarterChange(CurrentFormTag(), env_.Windows)); }

void QtUiHooks::DecisionLogRebuilt() { CallAll(CallsAfterDecisionLogRebuilt(CurrentFormTag())); }

void QtUiHooks::HeartbeatTick() { RunHeartbeatOnWindow(env_); }

void QtUiHooks::ShowDecisionLog(uint8_t corporation, int16_t kind) {
  // With no decision-log service set, nothing happens.
  if (env_.DecisionLogService) env_.DecisionLogService(corporation, kind);
}

}  // namespace krvg
