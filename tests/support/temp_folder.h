// A fresh AppFolder for one test, with the game's folder tree, removed afterwards.
#pragma once

#include <filesystem>

namespace krvg::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The folders of a program folder: "Files" with its sub-folders and "KRVG Files".
void CreateGameFolders(const std::filesystem::path& appFolder);

}  // namespace krvg::testing
