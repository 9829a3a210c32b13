// The program as main() runs it: the real desktop services, the windows and the one game, started
// in the program folder (the current folder). Start-up runs first; then the game lives in the
// window and timer events until the player quits. Returns the program's exit status.
#pragma once

class QApplication;

namespace krvg {

int RunProgram(QApplication& application);

}  // namespace krvg
