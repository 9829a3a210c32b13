// The program as main() runs it: the real desktop services, the windows and the one game, started
// in the program folder (the current folder). Start-up runs first; then the game lives in the
// window and timer events until the player quits. Returns the program's exit status.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class QApplication;

namespace krvg {

int RunProgram(QApplication& application);

// The program folder: the folder the game was started in. A folder that can no longer be read (it
// was removed or moved away while the game started) gives none, and `fault` tells the player so.
std::optional<std::filesystem::path> ProgramFolder(std::string& fault);

}  // namespace krvg
