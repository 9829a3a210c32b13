// A fresh AppFolder for one test, with the game's folder tree, removed afterwards.
#pragma once

#include <filesystem>
#include <string>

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

// Writes the bytes of content to the file, replacing it; reads a file's bytes whole ("" when it
// cannot be opened).
void WriteWholeFile(const std::filesystem::path& file, const std::string& content);
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace krvg::testing
