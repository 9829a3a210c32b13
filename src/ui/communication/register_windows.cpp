#include "ui/communication/register_windows.h"

#include "ui/communication/memo_window.h"

namespace krvg::ui_communication {

void RegisterWindows(WindowEnvironment& env) { RegisterMemoWindows(env); }

}  // namespace krvg::ui_communication
