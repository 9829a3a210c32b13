// A write of a data file that the disk refuses, in one of two ways: a folder stands where the
// file's twin belongs (a damaged place, met before anything is written), or every swap that would
// put the file in place is refused (a fault that waiting may mend), for as long as `limits` lives.
#pragma once

#include <filesystem>

#include "data/files.h"

namespace krvg::testing {

// The twin of a data file, beside it.
inline std::filesystem::path TwinOf(const std::filesystem::path& file) { return file.string() + ".tmp"; }

inline void RefuseWriteOf(const std::filesystem::path& file, bool folderAtTwin, FileSwapLimits& limits) {
  if (folderAtTwin) {
    std::filesystem::remove(TwinOf(file));
    std::filesystem::create_directory(TwinOf(file));
  } else {
    limits.refused = file;
  }
}

}  // namespace krvg::testing
