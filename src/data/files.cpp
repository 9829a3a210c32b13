#include "data/files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>

namespace krvg {

namespace fs = std::filesystem;

DataFileError::DataFileError(const fs::path& file, const std::string& fault)
    : std::runtime_error("\"" + file.string() + "\": " + fault), file_(file), fault_(fault) {}

std::string HalfWrittenFault(const std::string& fault, const std::vector<fs::path>& left) {
  std::string names;
  for (const fs::path& file : left) names += (names.empty() ? "\"" : ", \"") + file.string() + "\"";
  return fault + "; the file system refused to put these back as they were, and they hold the new bytes: " + names;
}

HalfWrittenError::HalfWrittenError(const fs::path& file, const std::string& fault, std::vector<fs::path> leftWithNewBytes)
    : DataFileError(file, HalfWrittenFault(fault, leftWithNewBytes)), firstFault_(fault), left_(std::move(leftWithNewBytes)) {}

void HalfWrittenError::JoinFiles(std::vector<fs::path>& files, const std::vector<fs::path>& more) {
  for (const fs::path& file : more)
    if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

fs::path ResolveCaseInsensitive(const fs::path& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) return path;
  fs::path result;
  bool resolving = true;
  for (const auto& part : path) {
    if (!resolving) { result /= part; continue; }
    fs::path candidate = result.empty() ? part : result / part;
    if (result.empty() || fs::exists(candidate, ec)) { result = candidate; continue; }
    bool found = false;
    if (fs::is_directory(result, ec)) {
      for (const auto& entry : fs::directory_iterator(result, ec)) {
        if (EqualNoCase(entry.path().filename().string(), part.string())) {
          result = entry.path();
          found = true;
          break;
        }
      }
    }
    if (!found) {
      result = candidate;
      resolving = false;
    }
  }
  return result;
}

fs::path GamePath(const fs::path& appFolder, const std::string& relative) {
  std::string rel = relative;
  std::replace(rel.begin(), rel.end(), '\\', '/');
  while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
  return ResolveCaseInsensitive(appFolder / fs::path(rel));
}

static FileOpenCounter* g_openCounter = nullptr;

static void CountOpen(const fs::path& file) {
  if (g_openCounter) g_openCounter->Count(file);
}

FileOpenCounter::FileOpenCounter() {
  if (g_openCounter) throw std::logic_error("only one file open counter at a time");
  g_openCounter = this;
}

FileOpenCounter::~FileOpenCounter() { g_openCounter = nullptr; }

static FileWriteLimit* g_writeLimit = nullptr;

FileWriteLimit::FileWriteLimit(fs::path file, size_t bytes) : file_(std::move(file)), bytes_(bytes) {
  if (g_writeLimit) throw std::logic_error("only one file write limit at a time");
  g_writeLimit = this;
}

FileWriteLimit::~FileWriteLimit() { g_writeLimit = nullptr; }

size_t FileWriteLimit::Allowed(const fs::path& file, size_t size) const {
  return file == file_ ? std::min(size, bytes_) : size;
}

static FileSwapLimits* g_swapLimits = nullptr;

FileSwapLimits::FileSwapLimits() {
  if (g_swapLimits) throw std::logic_error("only one set of file swap limits at a time");
  g_swapLimits = this;
}

FileSwapLimits::~FileSwapLimits() { g_swapLimits = nullptr; }

int FileOpenCounter::Opens(const fs::path& file) const {
  const auto it = opens_.find(file);
  return it == opens_.end() ? 0 : it->second;
}


// The reason of a failed system call in the words of a message: "permission denied".
std::string ErrorReason(int error) {
  std::string text = std::generic_category().message(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

const char* NotRegularFileFault(bool folder) { return folder ? "is a folder" : "is not a regular file"; }

// A symbolic link that leads round to itself where a data file belongs.
static constexpr const char* kLinkLoopFault = "is not a regular file (a loop of symbolic links)";

BinaryImage BinaryImage::Load(const fs::path& file, size_t maxBytes) {
  CountOpen(file);
  BinaryImage img;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // A file where one of its folders belongs is not a missing file: the game could never write it.
  if (status.type() == fs::file_type::not_found && ec.value() != ENOTDIR) return img;
  if (ec.value() == ELOOP) throw DamagedFileError(file, kLinkLoopFault);
  if (ec) throw DataFileError(file, "the file cannot be read: " + ErrorReason(ec.value()));
  if (!fs::is_regular_file(status)) throw DamagedFileError(file, NotRegularFileFault(fs::is_directory(status)));
  const uintmax_t length = fs::file_size(file, ec);
  if (ec) throw DataFileError(file, "the file cannot be read: " + ErrorReason(ec.value()));
  if (length > maxBytes)
    throw DamagedFileError(file, "the file is " + std::to_string(length) + " bytes long, more than the game ever writes there (" +
                                     std::to_string(maxBytes) + " bytes)");
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataFileError(file, "the file cannot be read: " + ErrorReason(errno ? errno : EIO));
  img.exists_ = true;
  if (length > 0) {
    img.bytes_.resize(static_cast<size_t>(length));
    in.read(reinterpret_cast<char*>(img.bytes_.data()), static_cast<std::streamsize>(length));
    // A file that shrank since its size was taken reads what is left.
    img.bytes_.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) throw DataFileError(file, "the file cannot be read");
  }
  return img;
}

uint8_t BinaryImage::U8(size_t o) const { return o < bytes_.size() ? bytes_[o] : 0; }

// The byte i places after offset o, 0 past the end. An offset near the top of size_t (a record
// number below 1 made into an offset) never wraps round to the start of the image.
uint8_t BinaryImage::ByteAfter(size_t o, size_t i) const {
  return o < bytes_.size() && i < bytes_.size() - o ? bytes_[o + i] : 0;
}

int16_t BinaryImage::I16(size_t o) const {
  return static_cast<int16_t>(static_cast<uint16_t>(ByteAfter(o, 0) | (ByteAfter(o, 1) << 8)));
}

int32_t BinaryImage::I32AtTheEnd(size_t o) const {
  return LittleEndian32(ByteAfter(o, 0), ByteAfter(o, 1), ByteAfter(o, 2), ByteAfter(o, 3));
}

std::string BinaryImage::Text(size_t o, size_t length) const {
  std::string s(length, '\0');
  for (size_t i = 0; i < length; ++i) s[i] = static_cast<char>(ByteAfter(o, i));
  return s;
}

void BinaryImage::EnsureSize(size_t n) {
  if (bytes_.size() < n) bytes_.resize(n, 0);
}

void BinaryImage::PutU8(size_t o, uint8_t v) {
  EnsureSize(o + 1);
  bytes_[o] = v;
}

void BinaryImage::PutI16(size_t o, int16_t v) {
  EnsureSize(o + 2);
  const auto u = static_cast<uint16_t>(v);
  bytes_[o] = static_cast<uint8_t>(u & 0xFF);
  bytes_[o + 1] = static_cast<uint8_t>(u >> 8);
}

void BinaryImage::PutI32(size_t o, int32_t v) {
  EnsureSize(o + 4);
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes_[o + static_cast<size_t>(i)] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}

void BinaryImage::PutF32(size_t o, float v) {
  uint32_t u;
  std::memcpy(&u, &v, sizeof u);
  PutI32(o, static_cast<int32_t>(u));
}

void BinaryImage::PutText(size_t o, const std::string& text, size_t length) {
  EnsureSize(o + length);
  for (size_t i = 0; i < length; ++i) bytes_[o + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : ' ';
}

// Why a file could not be written, from errno just after the attempt.
static std::string WriteFault(int error) {
  if (error == ENOENT) return "the file cannot be written: its folder does not exist";
  return "the file cannot be written: " + ErrorReason(error ? error : EIO);
}

// How many symbolic links a path may pass before it counts as a loop, as the system counts them.
static constexpr int kMostLinks = 40;

// The last name a chain of symbolic links at the file leads to (the file itself when it is no
// link), with what stands there: `exists` false when nothing does.
static fs::path LastTarget(const fs::path& file, struct stat& st, bool& exists) {
  fs::path target = file;
  for (int links = 0;; ++links) {
    if (::lstat(target.c_str(), &st) != 0) {
      if (errno == ELOOP) throw DamagedFileError(file, kLinkLoopFault);
      if (errno != ENOENT) throw DataFileError(file, WriteFault(errno));
      exists = false;  // the write creates it; a missing folder shows when the twin is made
      return target;
    }
    if (!S_ISLNK(st.st_mode)) {
      exists = true;
      return target;
    }
    if (links == kMostLinks) throw DamagedFileError(file, kLinkLoopFault);
    std::error_code ec;
    const fs::path named = fs::read_symlink(target, ec);
    if (ec) throw DataFileError(file, "the file cannot be written: " + ErrorReason(ec.value()));
    target = named.is_absolute() ? named : target.parent_path() / named;
  }
}

// A folder, a pipe, a device or a socket at the twin's name: what the player must clear away
// before the game can write the file, named as a fault at the file's own name would be.
static void CheckTwinKind(const fs::path& twin, const struct stat& st) {
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) throw DamagedFileError(twin, NotRegularFileFault(S_ISDIR(st.st_mode)));
}

// Opens the twin of a file for writing and gives its length. The twin a former write left is
// used again only while it is this user's plain file with one name: anything else that shares its
// bytes (a hard link to the live file or to a file outside the game) or that cannot be opened
// loses the name to a new twin, created afresh, so the game never writes into a file that is not
// its own. A symbolic link there goes the same way (it is never followed). With keepMode the twin
// takes the given permissions, those of the file it replaces.
static int OpenTwin(const fs::path& file, const fs::path& twin, mode_t mode, bool keepMode, off_t& length) {
  static const uid_t self = ::geteuid();  // asked once: every question costs a system call
  // The twin is opened before it is looked at, which saves a question at every write: O_NOFOLLOW
  // opens no link, O_NONBLOCK waits for no pipe, O_NOCTTY takes no terminal, and what was opened
  // is judged by the descriptor itself.
  int fd = ::open(twin.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat st {};
  if (fd >= 0) {
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == self &&
        (!keepMode || (st.st_mode & 07777) == mode || ::fchmod(fd, mode) == 0)) {
      length = st.st_size;
      return fd;
    }
    ::close(fd);
  }
  if (fd >= 0 || errno != ENOENT) {
    if (::lstat(twin.c_str(), &st) == 0) CheckTwinKind(twin, st);
    if (::unlink(twin.c_str()) != 0 && errno != ENOENT) throw DataFileError(file, WriteFault(errno));
  }
  fd = ::open(twin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) throw DataFileError(file, WriteFault(errno));
  if (keepMode) ::fchmod(fd, mode);
  length = 0;
  return fd;
}

// Writes the bytes over the start of the twin, which was the given length, and cuts it to theirs;
// false with errno set when they are not all there. A write limited by a FileWriteLimit stops
// where it says.
static bool FillTwin(const fs::path& file, int fd, off_t length, const char* data, size_t size) {
  const size_t allowed = g_writeLimit ? g_writeLimit->Allowed(file, size) : size;
  off_t at = 0;
  while (static_cast<size_t>(at) < size) {
    if (static_cast<size_t>(at) >= allowed) {
      errno = EFBIG;
      return false;
    }
    const ssize_t n = ::pwrite(fd, data + at, allowed - static_cast<size_t>(at), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    at += n;
  }
  return length <= at || ::ftruncate(fd, at) == 0;
}

FileChanges::~FileChanges() { Drop(); }

void FileChanges::Write(const fs::path& file, const char* data, size_t size, bool keepTwin) {
  CountOpen(file);
  try {
    Change change;
    change.file = file;
    change.keepTwin = keepTwin;
    struct stat st {};
    change.target = LastTarget(file, st, change.existed);
    mode_t mode = 0666;  // as the process's file-creation mask allows, for a new file
    if (change.existed) {
      if (!S_ISREG(st.st_mode)) throw DamagedFileError(file, NotRegularFileFault(S_ISDIR(st.st_mode)));
      mode = st.st_mode & 07777;
      change.device = st.st_dev;
      change.inode = st.st_ino;
    }
    change.twin = change.target;
    change.twin += ".tmp";
    // Two names of one piece of work that lead to one file (links) would each swap it in: the
    // second would put back what the first wrote.
    for (const Change& other : changes_) {
      if (other.removal) continue;
      const bool same = change.existed ? other.existed && other.device == change.device && other.inode == change.inode
                                       : other.twin.native() == change.twin.native();
      if (same) throw DamagedFileError(file, "is the same file as \"" + other.file.string() + "\", which is written as well");
    }
    off_t twinLength = 0;
    const int fd = OpenTwin(file, change.twin, mode, change.existed, twinLength);
    int error = FillTwin(file, fd, twinLength, data, size) ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
      ::unlink(change.twin.c_str());
      throw DataFileError(file, WriteFault(error));
    }
    changes_.push_back(std::move(change));
  } catch (...) {
    Drop();
    throw;
  }
}

// Whether a name is there to be deleted, with what stands there: false only when nothing does; a
// name that cannot be looked at raises the fault, under the name of the file deleted.
static bool LookAt(const fs::path& name, struct stat& st, const fs::path& file = {}) {
  if (::lstat(name.c_str(), &st) == 0) return true;
  const fs::path& named = file.empty() ? name : file;
  if (errno == ENOENT) return false;
  if (errno == ELOOP) throw DamagedFileError(named, kLinkLoopFault);
  throw DataFileError(named, "the file cannot be deleted: " + ErrorReason(errno));
}

void FileChanges::Remove(const fs::path& file) {
  Change change;
  change.file = change.target = file;
  change.twin = file;
  change.twin += ".tmp";
  change.removal = true;
  try {
    struct stat st {};
    // Only a name that is not there is gone already; one that cannot be looked at (no permission
    // on its folder, a file where a folder belongs) may still hold the file, which later reads
    // would find.
    change.existed = LookAt(file, st);
    if (change.existed && S_ISDIR(st.st_mode)) throw DamagedFileError(file, NotRegularFileFault(true));
    // The file goes by taking its twin's name, which can be given back should the day fail.
    if (change.existed && LookAt(change.twin, st, file)) CheckTwinKind(change.twin, st);
    changes_.push_back(std::move(change));
  } catch (...) {
    Drop();
    throw;
  }
}

// The system calls that put files in place, through the limits a test set.
static bool Refused(const fs::path& target) {
  if (g_swapLimits == nullptr) return false;
  const int tried = ++g_swapLimits->tries;
  const std::vector<int>& tries = g_swapLimits->refusedTries;
  if (target != g_swapLimits->refused && std::find(tries.begin(), tries.end(), tried) == tries.end()) return false;
  errno = EBUSY;
  return true;
}

static bool Exchanged(const fs::path& twin, const fs::path& target) {
  if (g_swapLimits && !g_swapLimits->exchange) {
    errno = EINVAL;
    return false;
  }
  if (Refused(target)) return false;
  if (::renameat2(AT_FDCWD, twin.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) return false;
  if (g_swapLimits) ++g_swapLimits->swaps;
  return true;
}

static bool Renamed(const fs::path& from, const fs::path& to, const fs::path& target) {
  if (Refused(target) || ::rename(from.c_str(), to.c_str()) != 0) return false;
  if (g_swapLimits) ++g_swapLimits->swaps;
  return true;
}

static bool Linked(const fs::path& file, const fs::path& name) {
  if (g_swapLimits && (!g_swapLimits->links || file == g_swapLimits->noSecondName)) {
    errno = EPERM;
    return false;
  }
  return ::link(file.c_str(), name.c_str()) == 0;
}

// Old bytes that cannot be kept under their name beside the file: the file is not replaced.
static DataFileError OldBytesFault(const fs::path& file, const fs::path& name, int error) {
  return DataFileError(file, "the file cannot be replaced: its old bytes cannot be kept in \"" + name.string() + "\" (" +
                                 ErrorReason(error) + ")");
}

// Clears the name of old bytes that a game stopped before it could delete them left there: it is
// the game's own and goes, unless it is a folder, a pipe or a device. Nothing is written into it,
// so a file outside the game that shares it keeps its bytes.
static void ClearOldName(const fs::path& file, const fs::path& name) {
  struct stat st {};
  if (::lstat(name.c_str(), &st) == 0) CheckTwinKind(name, st);
  if (::unlink(name.c_str()) != 0 && errno != ENOENT) throw OldBytesFault(file, name, errno);
}

// The whole of an open file; false with errno set when it cannot be read.
static bool ReadAll(int fd, off_t length, std::vector<char>& bytes) {
  bytes.resize(static_cast<size_t>(std::max<off_t>(length, 0)));
  size_t at = 0;
  for (;;) {
    if (at == bytes.size()) bytes.resize(at + 4096);  // a file that grew, and the end to find
    const ssize_t n = ::pread(fd, bytes.data() + at, bytes.size() - at, static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    at += static_cast<size_t>(n);
  }
  bytes.resize(at);
  return true;
}

// Keeps the old bytes of a file in a fresh copy of the game's own at `name`, written whole, as a
// twin is, with the file's permissions. A copy that cannot be made whole is deleted and raises
// DataFileError naming the file.
static void CopyOldBytes(const fs::path& file, const fs::path& target, const fs::path& name) {
  std::vector<char> bytes;
  struct stat st {};
  const int in = ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (in < 0) throw OldBytesFault(file, name, errno);
  int error = ::fstat(in, &st) == 0 ? 0 : errno;
  if (error == 0 && !S_ISREG(st.st_mode)) {
    ::close(in);
    throw DamagedFileError(file, NotRegularFileFault(S_ISDIR(st.st_mode)));
  }
  if (error == 0 && !ReadAll(in, st.st_size, bytes)) error = errno;
  ::close(in);
  if (error != 0) throw OldBytesFault(file, name, error);

  const mode_t mode = st.st_mode & 07777;
  int out = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (out < 0 && errno == EEXIST) {
    ClearOldName(file, name);
    out = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  }
  if (out < 0) throw OldBytesFault(file, name, errno);
  // Past the file-creation mask, so that a day taken back leaves the file as it found it; a file
  // system without permissions (FAT, exFAT) refuses and keeps its own, as it does for the file.
  ::fchmod(out, mode);
  error = FillTwin(name, out, 0, bytes.data(), bytes.size()) ? 0 : errno;
  if (::close(out) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(name.c_str());
    throw OldBytesFault(file, name, error);
  }
  if (g_swapLimits) ++g_swapLimits->copies;
}

// Gives the old bytes of a file to be replaced by a rename a name beside it, which a failed day
// gives back to the file: a second name of the file, or, where the file system gives it none, a
// fresh copy of them. A name left there by a game that stopped before it could delete it goes.
void FileChanges::KeepOldBytes(Change& c) {
  fs::path oldBytes = c.target;
  oldBytes += kOldBytesSuffix;
  bool kept = Linked(c.target, oldBytes);
  if (!kept && errno == EEXIST) {
    ClearOldName(c.file, oldBytes);
    kept = Linked(c.target, oldBytes);
  }
  // No second name: the file system offers none (exFAT, FAT, some FUSE file systems), or refuses
  // this file one (a file of another user where hard links are protected, a file with as many
  // names as it may have). Whatever the reason, a copy does as well, and costs only here.
  if (!kept) CopyOldBytes(c.file, c.target, oldBytes);
  c.oldBytes = std::move(oldBytes);
}

// Puts one prepared change in place that no exchange made: the twin takes the file's name by a
// rename, and a removal renames the file to its twin's name, deleted once the day is in.
void FileChanges::Make(Change& c) {
  if (c.removal) {
    if (!c.existed) return;
    if (!Renamed(c.target, c.twin, c.target)) throw DataFileError(c.file, "the file cannot be deleted: " + ErrorReason(errno));
  } else if (!Renamed(c.twin, c.target, c.target)) {
    throw DataFileError(c.file, "the file cannot be replaced: " + ErrorReason(errno));
  }
  c.made = Change::Made::Renamed;
}

// Takes a change back: an exchange is its own inverse, a new file goes, a removed file takes its
// name again, and a file renamed over has its old bytes back from the name they were kept under.
// False when the file system refuses it.
bool FileChanges::Undo(Change& c) noexcept {
  switch (c.made) {
    case Change::Made::No:
      return true;
    case Change::Made::Exchanged:
      if (!Exchanged(c.twin, c.target)) return false;
      break;
    case Change::Made::Renamed:
      if (c.removal) {
        if (!Renamed(c.twin, c.target, c.target)) return false;
      } else if (!c.existed) {
        if (Refused(c.target) || ::unlink(c.target.c_str()) != 0) return false;
      } else {
        if (c.oldBytes.empty() || !Renamed(c.oldBytes, c.target, c.target)) return false;
        c.oldBytes.clear();
      }
      break;
  }
  c.made = Change::Made::No;
  return true;
}

// Deletes the twins that hold bytes of a change not made, and the names of old bytes no longer
// needed; leaves every change made as it is, with the old bytes of one that could not be
// taken back.
void FileChanges::Drop() noexcept {
  for (const Change& c : changes_) {
    if (c.made != Change::Made::No) continue;
    if (!c.removal) ::unlink(c.twin.c_str());
    if (!c.oldBytes.empty()) ::unlink(c.oldBytes.c_str());
  }
  changes_.clear();
}

void FileChanges::Commit() {
  const bool several = changes_.size() > 1;
  try {
    // A file and its twin exchange names first: what is exchanged is exchanged back as easily. A
    // file system that cannot exchange them refuses the first exchange, before any file changed;
    // the rest of the set then goes by renames. An exchange refused for any other reason (a file
    // mounted in its place, no permission) is that file's fault.
    for (Change& c : changes_) {
      if (c.removal || !c.existed || !(c.keepTwin || several)) continue;
      if (Exchanged(c.twin, c.target)) {
        c.made = Change::Made::Exchanged;
        continue;
      }
      if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != ENOTSUP)
        throw DataFileError(c.file, "the file cannot be replaced: " + ErrorReason(errno));
      break;
    }
    // Before any file is renamed over, the old bytes of each get a name of their own (a second
    // name of the file, or a copy written whole), so that a swap that fails later can still give
    // them back. One rename alone is all or none already.
    if (several)
      for (Change& c : changes_)
        if (c.made == Change::Made::No && !c.removal && c.existed) KeepOldBytes(c);
    for (Change& c : changes_)
      if (c.made == Change::Made::No) Make(c);
  } catch (const DataFileError& e) {
    std::vector<fs::path> left;
    for (size_t i = changes_.size(); i-- > 0;)
      if (!Undo(changes_[i])) left.push_back(changes_[i].file);
    Drop();
    if (left.empty()) throw;
    std::reverse(left.begin(), left.end());
    throw HalfWrittenError(e.file(), e.fault(), std::move(left));
  }
  for (const Change& c : changes_) {
    if (c.removal ? c.made == Change::Made::Renamed : c.made == Change::Made::Exchanged && !c.keepTwin)
      ::unlink(c.twin.c_str());
    if (!c.oldBytes.empty()) ::unlink(c.oldBytes.c_str());
  }
  changes_.clear();
}

void CommitGoingForward(const std::function<void(FileChanges&)>& fill) {
  std::vector<fs::path> left;
  for (int tried = 0;; ++tried) {
    try {
      FileChanges set;
      fill(set);
      set.Commit();
      return;
    } catch (const HalfWrittenError& e) {
      HalfWrittenError::JoinFiles(left, e.leftWithNewBytes());
      if (tried > 0) throw HalfWrittenError(e.file(), e.firstFault(), left);
    } catch (const DataFileError& e) {
      if (left.empty()) throw;
      throw HalfWrittenError(e.file(), e.fault(), left);
    }
  }
}

void WriteFileAtomic(const fs::path& file, const char* data, size_t size, bool keepTwin) {
  FileChanges one;
  one.Write(file, data, size, keepTwin);
  one.Commit();
}

void BinaryImage::Save(const fs::path& file, bool keepTwin) const {
  WriteFileAtomic(file, reinterpret_cast<const char*>(bytes_.data()), bytes_.size(), keepTwin);
}

void WriteTextFileAtomic(const fs::path& file, const std::string& content) {
  WriteFileAtomic(file, content.data(), content.size(), false);
}

void RemoveFileAtomic(const fs::path& file) {
  FileChanges one;
  one.Remove(file);
  one.Commit();
}

// Code page 1252, bytes 128..159 (0 where the code page has no character).
static constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

static void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Cp1252ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char b : text) {
    char32_t c = b;
    if (b >= 0x80 && b < 0xA0) c = kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : U'?';
    AppendUtf8(out, c);
  }
  return out;
}

std::string Utf8ToCp1252(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    char32_t c = 0;
    size_t n = 1;
    if (b < 0x80) { c = b; }
    else if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) { c = ((b & 0x1F) << 6) | (text[i + 1] & 0x3F); n = 2; }
    else if ((b & 0xF0) == 0xE0 && i + 2 < text.size()) {
      c = ((b & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F); n = 3;
    } else if ((b & 0xF8) == 0xF0 && i + 3 < text.size()) { c = 0x110000; n = 4; }
    i += n;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) { out += static_cast<char>(c); continue; }
    char mapped = '?';
    for (size_t k = 0; k < kCp1252High.size(); ++k) {
      if (kCp1252High[k] == c && c != 0) { mapped = static_cast<char>(0x80 + k); break; }
    }
    out += mapped;
  }
  return out;
}

}  // namespace krvg
