// A file of the player's outside the game that shares its bytes with a name the game writes (a
// hard link), and the check that the game left it as it was.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace krvg::testing {

inline constexpr const char* kOutsideBytes = "MINE";
inline constexpr std::filesystem::perms kOutsidePerms =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;  // mode 600

// Writes the outside file: "MINE", mode 600.
inline void MakeOutsideFile(const std::filesystem::path& file) {
  WriteWholeFile(file, kOutsideBytes);
  std::filesystem::permissions(file, kOutsidePerms);
}

// The outside file still holds "MINE" with mode 600.
inline ::testing::AssertionResult KeepsOutsideFile(const std::filesystem::path& file) {
  const std::string bytes = ReadWholeFile(file);
  if (bytes != kOutsideBytes) return ::testing::AssertionFailure() << file << " holds " << bytes.size() << " bytes of the game's";
  std::error_code ec;
  const std::filesystem::perms perms = std::filesystem::status(file, ec).permissions() & std::filesystem::perms::mask;
  if (perms != kOutsidePerms)
    return ::testing::AssertionFailure() << file << " has mode " << std::oct << static_cast<unsigned>(perms);
  return ::testing::AssertionSuccess();
}

}  // namespace krvg::testing
