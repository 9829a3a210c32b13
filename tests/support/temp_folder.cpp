/*
 * Gives each test its own folder under the system temp directory, deleted when the TempFolder is
 * destroyed, and helpers that build the game's folder tree and read or write a file's bytes whole.
 */
#include "support/temp_folder.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace krvg::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  // The process id with a counter shared by all threads keeps folder names distinct across
  // parallel test processes and within one.
  path_ = fs::temp_directory_path() /
          ("krvg_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  // Clears anything left by an earlier process that had the same id.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void CreateGameFolders(const fs::path& app) {
  for (const char* sub : {"Parameters", "Company Files", "Gazette", "Preset Files", "Memos", "Temp",
                          "Initial Files", "XL Files"})
    fs::create_directories(app / "Files" / sub);
  fs::create_directories(app / "KRVG Files" / "XL Files");
}

void WriteWholeFile(const fs::path& file, const std::string& content) {
  std::ofstream out(file, std::ios::binary);
  out << content;
}

std::string ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace krvg::testing
