// The spreadsheet workbooks that the copy buttons of the windows fill, and the desktop service
// that shows a workbook to the player.
//
// A workbook is a real .xlsx file. Every copy adds one worksheet. Since an .xlsx file cannot be
// appended to, the worksheets are also kept one by one as small text files in a folder beside
// the workbook ("<workbook name> sheets"), and each copy writes the whole workbook afresh from
// them, through a ".tmp" twin as the game writes its data files, so that a failed write leaves the
// previous workbook as it was (and a link at the workbook's name is written through to its target).
//
// The workbook is the player's once it is shown: when the file on disk is no longer the one the
// game wrote last (the player saved changes into it, or it came from elsewhere), the next copy
// keeps it under a free name "<stem> (kept n).xlsx" before it writes its own.
// A workbook the player has deleted starts afresh: its kept worksheets are dropped.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace krvg {

// One text of a worksheet, at a sheet row and column counted from 1 (row 1, column 1 is A1).
// Texts are UTF-8; an empty text leaves the cell empty.
struct WorksheetCell {
  int Row = 1;
  int Col = 1;
  std::string Text;
  bool operator==(const WorksheetCell&) const = default;
};
using WorksheetCells = std::vector<WorksheetCell>;

// The largest sheet a workbook holds, and the longest text of a cell (in characters). Cells
// beyond the sheet are left out and longer texts are cut; Dropped counts what was lost.
inline constexpr int kWorksheetMaxRows = 1048576;
inline constexpr int kWorksheetMaxCols = 16384;
inline constexpr size_t kWorksheetMaxTextLength = 32767;

struct WorkbookWriteResult {
  bool Ok = false;
  bool Created = false;          // there was no workbook file before this copy
  int SheetCount = 0;            // the worksheets the workbook holds after the copy
  int Dropped = 0;               // cells left out or cut to fit a worksheet
  std::filesystem::path KeptCopy;  // where a workbook changed outside the game was kept
  std::string Error;             // what went wrong, naming the file; empty when Ok
};

// Adds one worksheet holding the cells to the workbook and writes the workbook. The workbook's
// folder is created when missing. On failure the workbook and its kept worksheets stay as they
// were before the call.
WorkbookWriteResult AddWorksheetToWorkbook(const std::filesystem::path& workbook, const WorksheetCells& cells);

// The folder that keeps the worksheets of a workbook.
std::filesystem::path WorksheetStoreFolder(const std::filesystem::path& workbook);

// ---- showing a file ----------------------------------------------------------------------------
// Opens a file with the desktop's default application for its kind and returns at once; false
// when the desktop refused.
class IDesktopOpener {
 public:
  virtual ~IDesktopOpener() = default;
  virtual bool OpenWithDefaultApplication(const std::filesystem::path& file) = 0;
};

class QtDesktopOpener final : public IDesktopOpener {
 public:
  bool OpenWithDefaultApplication(const std::filesystem::path& file) override;
};

}  // namespace krvg
