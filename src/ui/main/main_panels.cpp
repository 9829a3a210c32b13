// The menu items that open the corporate settings panels of the main window. The panels with
// their contents come with the settings themselves; until then these items open nothing.
#include "ui/main/main_window.h"

namespace krvg {

void KRVGDemo::MenuDecisionAuthority_Click() {}
void KRVGDemo::MenuLogo_Click() {}
void KRVGDemo::MenuInterval_Click() {}
void KRVGDemo::MenuGameActivity_Click() {}

}  // namespace krvg
