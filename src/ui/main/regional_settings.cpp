/*
 * Connects the number-symbol check to the environment. It reads the symbols from the game's own
 * formatter and, on a refusal, shows it and ends the program.
 */
#include "ui/main/regional_settings.h"

#include "data/format.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_environment.h"

namespace krvg {

NumberSymbols GameNumberSymbols() {
  // "0.5" and "1,000": the characters between the digits are the symbols.
  const std::string decimal = Format(0.5, "0.0");
  const std::string grouped = Format(1000.0, "#,0");
  NumberSymbols symbols;
  // A formatted text of unexpected length gives an empty symbol rather than a guessed one.
  symbols.Decimal = decimal.size() == 3 ? decimal.substr(1, 1) : std::string();
  symbols.Grouping = grouped.size() == 5 ? grouped.substr(1, 1) : std::string();
  return symbols;
}

bool CheckRegionalSettings(WindowEnvironment& env) { return CheckRegionalSettings(env, GameNumberSymbols()); }

bool CheckRegionalSettings(WindowEnvironment& env, const NumberSymbols& symbols) {
  const std::string refusal = RegionalSettingsRefusal(ComputeRegionalCheckValues(symbols));
  if (refusal.empty()) return true;
  env.Platform.MessageBox.MsgBox(refusal, vbOKOnly + vbCritical, kRegionalSettingsTitle);
  // The caller gets false and must not go on loading.
  EndProgram(env, "the number symbols are not the point and the comma", "Load");
  return false;
}

}  // namespace krvg
