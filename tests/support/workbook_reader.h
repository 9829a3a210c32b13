// Reads a spreadsheet workbook (.xlsx) back for tests, the way a spreadsheet program would take
// it: the zip archive's central directory, its stored or deflated entries, the worksheet names in
// their order and the text of every cell. Anything a reader would stumble on (a damaged archive,
// a missing part, a cell pointing at no shared string) fails the read with a reason.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace krvg::testing {

// The entries of a zip archive by name; nullopt with the reason when the archive is damaged.
std::optional<std::map<std::string, std::string>> ReadZipArchive(const std::filesystem::path& file,
                                                                 std::string* error = nullptr);

struct WorkbookSheet {
  std::string Name;
  std::map<std::pair<int, int>, std::string> Cells;  // (row, column) counted from 1 -> text
  std::string Text(int row, int col) const {
    auto it = Cells.find({row, col});
    return it == Cells.end() ? std::string() : it->second;
  }
};

std::optional<std::vector<WorkbookSheet>> ReadWorkbook(const std::filesystem::path& file,
                                                       std::string* error = nullptr);

}  // namespace krvg::testing
