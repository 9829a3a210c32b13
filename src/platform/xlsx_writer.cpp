#include "platform/xlsx_writer.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <system_error>

#include <stdlib.h>  // mkdtemp

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <xlsxwriter.h>

#include "data/files.h"

namespace fs = std::filesystem;

namespace krvg {

namespace {

constexpr const char* kSheetPrefix = "sheet";
constexpr const char* kSheetSuffix = ".txt";
constexpr const char* kStampFile = "workbook.stamp";

// ---- the kept worksheets ------------------------------------------------------------------------
// One line per cell: row, column and the text, separated by tabs; tabs, line breaks and
// backslashes inside the text are written as \t, \n, \r and \\.

std::string EscapeText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string UnescapeText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[++i]) {
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: out += text[i];
    }
  }
  return out;
}

std::string SheetFileContent(const WorksheetCells& cells) {
  std::string content;
  for (const auto& cell : cells) {
    if (cell.Text.empty()) continue;
    content += std::to_string(cell.Row) + '\t' + std::to_string(cell.Col) + '\t' + EscapeText(cell.Text) + '\n';
  }
  return content;
}

// The bytes of a file the game keeps beside a workbook, read as every data file is read: only a
// regular file of bounded length (a folder or a pipe in its place raises DamagedFileError).
std::string KeptFileContent(const fs::path& file) {
  const BinaryImage image = BinaryImage::Load(file);
  return std::string(image.bytes().begin(), image.bytes().end());
}

// A damaged line is left out; the rest of the sheet stands.
WorksheetCells ReadSheetFile(const fs::path& file) {
  WorksheetCells cells;
  std::istringstream in(KeptFileContent(file));
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab1 = line.find('\t');
    if (tab1 == std::string::npos) continue;
    const size_t tab2 = line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) continue;
    try {
      size_t used = 0;
      const int row = std::stoi(line.substr(0, tab1), &used);
      if (used != tab1) continue;
      const int col = std::stoi(line.substr(tab1 + 1, tab2 - tab1 - 1), &used);
      if (used != tab2 - tab1 - 1) continue;
      cells.push_back({row, col, UnescapeText(line.substr(tab2 + 1))});
    } catch (const std::exception&) {
      continue;
    }
  }
  return cells;
}

// The kept worksheets in their order: (number, file).
std::vector<std::pair<int, fs::path>> ListSheetFiles(const fs::path& store) {
  std::vector<std::pair<int, fs::path>> sheets;
  std::error_code ec;
  if (!fs::is_directory(store, ec)) return sheets;
  const std::string prefix = kSheetPrefix;
  const std::string suffix = kSheetSuffix;
  for (const auto& entry : fs::directory_iterator(store, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    sheets.emplace_back(std::stoi(digits), entry.path());
  }
  std::sort(sheets.begin(), sheets.end());
  return sheets;
}

fs::path SheetFile(const fs::path& store, int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return store / (kSheetPrefix + digits + kSheetSuffix);
}

// Deletes a worksheet file as the game deletes its data files: a folder at its name stays. One
// that cannot be deleted is left where it is.
void DropSheetFile(const fs::path& file) {
  try {
    RemoveFileAtomic(file);
  } catch (const DataFileError&) {
  }
}

// ---- whether the workbook on disk is the one written last ----------------------------------------

std::string StampOf(const fs::path& workbook) {
  std::error_code ec;
  const auto size = fs::file_size(workbook, ec);
  if (ec) return {};
  const auto time = fs::last_write_time(workbook, ec);
  if (ec) return {};
  return std::to_string(size) + " " + std::to_string(time.time_since_epoch().count());
}

// A stamp that cannot be read matches no workbook: the workbook on the disk is then kept.
std::string ReadStamp(const fs::path& store) {
  std::string stamp;
  try {
    std::istringstream in(KeptFileContent(store / kStampFile));
    std::getline(in, stamp);
  } catch (const DataFileError&) {
    stamp.clear();
  }
  return stamp;
}

fs::path FreeKeptName(const fs::path& workbook) {
  const std::string stem = workbook.stem().string();
  const std::string extension = workbook.extension().string();
  std::error_code ec;
  for (int n = 1;; ++n) {
    fs::path candidate = workbook.parent_path() / (stem + " (kept " + std::to_string(n) + ")" + extension);
    // A link that leads nowhere holds the name as well: the kept workbook never replaces it.
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

// ---- the workbook itself --------------------------------------------------------------------------

// The text cut to the longest a cell holds, on a character boundary.
std::string FitCellText(const std::string& text, bool* cut) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // continuation byte
    if (++characters > kWorksheetMaxTextLength) {
      *cut = true;
      return text.substr(0, i);
    }
  }
  *cut = false;
  return text;
}

// A fresh folder of this user's alone under the system's temporary folder, deleted with its
// contents when it goes; empty when none can be made.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) return;
    std::string name = (base / "krvg-workbook-XXXXXX").string();
    if (::mkdtemp(name.data())) path_ = name;
  }
  ~PrivateFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Writes every kept worksheet into a new workbook file `file`, named `workbook` in messages; false
// with the reason on failure. `droppedInLast` counts the cells of the last worksheet that were
// left out or cut.
bool WriteWorkbookFile(const fs::path& file, const fs::path& workbook, const std::vector<WorksheetCells>& sheets,
                       int* droppedInLast, std::string* error) {
  lxw_workbook* book = workbook_new(file.string().c_str());
  if (!book) {
    *error = "the workbook " + workbook.string() + " cannot be started";
    return false;
  }
  int number = 0;
  for (const auto& cells : sheets) {
    int dropped = 0;
    const std::string name = "Sheet" + std::to_string(++number);
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.c_str());
    if (!sheet) {
      workbook_close(book);
      *error = "the workbook " + workbook.string() + " cannot take another worksheet";
      return false;
    }
    for (const auto& cell : cells) {
      if (cell.Text.empty()) continue;
      if (cell.Row < 1 || cell.Row > kWorksheetMaxRows || cell.Col < 1 || cell.Col > kWorksheetMaxCols) {
        ++dropped;
        continue;
      }
      bool cut = false;
      const std::string text = FitCellText(cell.Text, &cut);
      if (cut) ++dropped;
      if (worksheet_write_string(sheet, static_cast<lxw_row_t>(cell.Row - 1), static_cast<lxw_col_t>(cell.Col - 1),
                                 text.c_str(), nullptr) != LXW_NO_ERROR)
        ++dropped;
    }
    *droppedInLast = dropped;
  }
  const lxw_error closed = workbook_close(book);
  if (closed != LXW_NO_ERROR) {
    *error = "the workbook " + workbook.string() + " cannot be written: " + lxw_strerror(closed);
    return false;
  }
  return true;
}

}  // namespace

fs::path WorksheetStoreFolder(const fs::path& workbook) {
  return workbook.parent_path() / (workbook.stem().string() + " sheets");
}

WorkbookWriteResult AddWorksheetToWorkbook(const fs::path& workbook, const WorksheetCells& cells) {
  WorkbookWriteResult result;
  std::error_code ec;
  const fs::path store = WorksheetStoreFolder(workbook);
  fs::create_directories(store, ec);
  if (ec || !fs::is_directory(store, ec)) {
    result.Error = "the folder " + store.string() + " cannot be created";
    return result;
  }

  auto sheetFiles = ListSheetFiles(store);
  if (!fs::exists(workbook, ec)) {
    // A fresh workbook, or one the player has thrown away: its old worksheets go with it.
    result.Created = true;
    for (const auto& [number, file] : sheetFiles) DropSheetFile(file);
    sheetFiles.clear();
  } else if (ReadStamp(store) != StampOf(workbook)) {
    // The player's own workbook now: keep it.
    result.KeptCopy = FreeKeptName(workbook);
    fs::rename(workbook, result.KeptCopy, ec);
    if (ec) {
      result.Error = "the workbook " + workbook.string() + " was changed outside the game and cannot be kept as " +
                     result.KeptCopy.string();
      result.KeptCopy.clear();
      return result;
    }
  }

  // Undoes what this copy did to the files, after a failure.
  auto restore = [&](const fs::path& newSheet) {
    std::error_code ignored;
    if (!newSheet.empty()) DropSheetFile(newSheet);
    if (!result.KeptCopy.empty()) {
      fs::rename(result.KeptCopy, workbook, ignored);
      result.KeptCopy.clear();
    }
  };

  const int number = sheetFiles.empty() ? 1 : sheetFiles.back().first + 1;
  const fs::path newSheet = SheetFile(store, number);
  try {
    WriteTextFileAtomic(newSheet, SheetFileContent(cells));
  } catch (const std::exception& e) {
    restore({});
    result.Error = e.what();
    return result;
  }
  sheetFiles.emplace_back(number, newSheet);

  std::vector<WorksheetCells> sheets;
  sheets.reserve(sheetFiles.size());
  try {
    for (const auto& [n, file] : sheetFiles) sheets.push_back(n == number ? cells : ReadSheetFile(file));
  } catch (const DataFileError& e) {
    restore(newSheet);
    result.Error = e.what();
    return result;
  }

  // The library writes a file by its name, truncating whatever stands there; it writes into a
  // folder of the game's own, and the workbook then takes its bytes the way the game writes its
  // data files: whole through its twin, a link written through to its last target.
  const PrivateFolder scratch;
  if (scratch.path().empty()) {
    restore(newSheet);
    result.Error = "the workbook " + workbook.string() + " cannot be written: no temporary folder can be made";
    return result;
  }
  const fs::path written = scratch.path() / workbook.filename();
  if (!WriteWorkbookFile(written, workbook, sheets, &result.Dropped, &result.Error)) {
    restore(newSheet);
    return result;
  }
  try {
    const BinaryImage bytes = BinaryImage::Load(written, std::numeric_limits<size_t>::max());
    if (!bytes.exists()) throw DataFileError(workbook, "the file cannot be written: the library left no workbook");
    WriteFileAtomic(workbook, reinterpret_cast<const char*>(bytes.bytes().data()), bytes.size(), false);
  } catch (const DataFileError& e) {
    restore(newSheet);
    result.Error = e.what();
    return result;
  }
  try {
    WriteTextFileAtomic(store / kStampFile, StampOf(workbook) + "\n");
  } catch (const std::exception&) {
    // Without its stamp the workbook is only kept once more at the next copy: nothing is lost.
  }

  result.Ok = true;
  result.SheetCount = static_cast<int>(sheets.size());
  return result;
}

bool QtDesktopOpener::OpenWithDefaultApplication(const fs::path& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

}  // namespace krvg
