// The conformance check of the window contract: every registered window class must have its row,
// is made the window on show and put through every occasion on which shared code reaches it (the
// Tag lists of the live reload, the decision logs and the heartbeat, the heartbeat's controls,
// the shortcut menu) and must offer the refresh methods its row gives it. The stand-ins pass it
// by construction; the test of the program's registry runs it on every real window, and each
// window group's tests may run it on theirs (header only, so any window test binary can).
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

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

// Runs the check on the given classes registered in env (all of them when none are given);
// failures name the class and what it lacks.
inline void CheckWindowContract(WindowEnvironment& env, QtUiHooks& hooks, std::vector<std::string> classes = {}) {
  env.Game.QuoteHistoryLength = std::max(env.Game.QuoteHistoryLength, 10);
  env.Game.CurrentQuarter = std::max<int16_t>(env.Game.CurrentQuarter, 2);
  if (classes.empty()) classes = env.Registry.RegisteredClasses();
  for (const std::string& className : classes) {
    SCOPED_TRACE("window class " + className);
    const WindowDescriptor* contract = FindWindowClass(className, env.Windows);
    if (!contract) {
      ADD_FAILURE() << "window class " << className << " is registered but has no row in the window catalog";
      continue;
    }
    env.Breaches.clear();
    Form* form = env.Registry.Instance(className);
    EXPECT_EQ(form->Tag(), contract->Tag);
    for (WindowMethod method : contract->Methods)
      EXPECT_TRUE(WindowOffersMethod(*form, method)) << "lacks " << WindowMethodSignature(method);
    if (!contract->BecomesCurrent) {
      // A tool window beside the window on show: only its own refresh reaches it.
      env.Registry.Show(form);
      for (WindowMethod method : contract->Methods) CallWindowMethod(env, *form, {method});
      EXPECT_TRUE(env.Breaches.empty()) << "window class " << className;
      env.Registry.Unload(form);
      continue;
    }
    env.Registry.SetCurrentForm(form);
    env.Registry.Show(form);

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
