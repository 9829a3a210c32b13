// The conformance check of the window contract: every registered window class is made the window
// on show and put through every occasion on which shared code reaches it (the Tag lists of the
// live reload, the decision logs and the heartbeat, the heartbeat's controls, the shortcut menu)
// and must offer the refresh methods its contract gives it. The stand-ins pass it by
// construction; each window group's tests register their real windows over the stand-ins and
// run the same check (header only, so any window test binary can).
#pragma once

#include <algorithm>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "data/company_file.h"
#include "ui/framework/qt_ui_hooks.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/window_environment.h"

namespace krvg::testing {

inline bool WindowOffersMethod(Form& form, WindowMethod method) {
  switch (method) {
    case WindowMethod::UpdateDisplay: return form.As<IUpdateDisplay>() != nullptr;
    case WindowMethod::UpdateDisplayDistant: return form.As<IUpdateDisplayDistant>() != nullptr;
    case WindowMethod::UpdateDisplayReport: return form.As<IUpdateDisplayReport>() != nullptr;
    case WindowMethod::UpdateDisplaySpecial: return form.As<IUpdateDisplaySpecial>() != nullptr;
    case WindowMethod::UpDateBourse: return form.As<IUpDateBourse>() != nullptr;
    case WindowMethod::UpdateArrows: return form.As<IUpdateArrows>() != nullptr;
    case WindowMethod::UpdateCalendar: return form.As<IUpdateCalendar>() != nullptr;
    case WindowMethod::Display: return form.As<IDisplay>() != nullptr;
  }
  return false;
}

// Runs the check on every class registered in env; failures name the class and what it lacks.
inline void CheckWindowContract(WindowEnvironment& env, QtUiHooks& hooks) {
  env.Game.QuoteHistoryLength = std::max(env.Game.QuoteHistoryLength, 10);
  env.Game.CurrentQuarter = std::max<int16_t>(env.Game.CurrentQuarter, 2);
  for (const std::string& className : env.Registry.RegisteredClasses()) {
    SCOPED_TRACE("window class " + className);
    env.Breaches.clear();
    Form* form = env.Registry.Instance(className);
    env.Registry.SetCurrentForm(form);
    env.Registry.Show(form);
    const WindowDescriptor* contract = FindWindowClass(className, env.Windows);
    ASSERT_NE(contract, nullptr) << "a window class the game does not know";
    EXPECT_EQ(form->Tag(), contract->Tag);
    for (WindowMethod method : contract->Methods)
      EXPECT_TRUE(WindowOffersMethod(*form, method)) << "lacks " << WindowMethodSignature(method);

    RefreshWindowOnShow(env.Game);
    hooks.DecisionLogRebuilt();
    hooks.NewGameDay();
    hooks.QuotationStep();
    hooks.QuarterChanged();
    hooks.HeartbeatTick();
    if (ControlsCarriedBy(className, env.Windows).ShortcutMenu) ShowShortcutMenu(env);

    std::ostringstream breaches;
    for (const auto& b : env.Breaches) breaches << "\n  " << b;
    EXPECT_TRUE(env.Breaches.empty()) << breaches.str();
    env.Registry.Unload(form);
  }
}

}  // namespace krvg::testing
