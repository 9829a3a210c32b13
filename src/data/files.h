// File access for the game's data files: paths under AppFolder (resolved without regard to
// letter case), little-endian record images, atomic replacement and the code page of the texts.
#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace krvg {

// A data file that cannot be used. The message names the file and the fault.
class DataFileError : public std::runtime_error {
 public:
  DataFileError(const std::filesystem::path& file, const std::string& fault);
  const std::filesystem::path& file() const { return file_; }
  // What is wrong with the file, without its name: "is a folder".
  const std::string& fault() const { return fault_; }

 private:
  std::filesystem::path file_;
  std::string fault_;
};

// A data file the game cannot use whatever it waits for: cut short, holding figures that are not
// numbers, too large, a folder, a pipe or a loop of symbolic links where the file belongs, or gone
// after the game wrote it.
// The heartbeat stops the game on it at once instead of waiting and trying again.
class DamagedFileError : public DataFileError {
 public:
  using DataFileError::DataFileError;
};

// A set of files written together (FileChanges) that failed part way and could not be put back
// whole: the file system refused to take back some of the changes already made, so the files
// named hold their new bytes on the disk while the rest of the set holds the old. Taking the work
// back in memory would leave those files ahead of the game; only writing the whole set again
// mends the disk. The message gives the first fault and names the files left with their new bytes.
class HalfWrittenError : public DataFileError {
 public:
  HalfWrittenError(const std::filesystem::path& file, const std::string& fault,
                   std::vector<std::filesystem::path> leftWithNewBytes);
  // The fault the set failed on, without the files left with their new bytes.
  const std::string& firstFault() const { return firstFault_; }
  const std::vector<std::filesystem::path>& leftWithNewBytes() const { return left_; }
  // Adds to `files` those of `more` it does not name yet, in their order.
  static void JoinFiles(std::vector<std::filesystem::path>& files, const std::vector<std::filesystem::path>& more);

 private:
  std::string firstFault_;
  std::vector<std::filesystem::path> left_;
};

// The fault of a set that left the files named with their new bytes, in the words of
// HalfWrittenError: the fault, then the files.
std::string HalfWrittenFault(const std::string& fault, const std::vector<std::filesystem::path>& leftWithNewBytes);

// A system error number in the words of a fault: "permission denied".
std::string ErrorReason(int error);

// What stands where a data file belongs when it is not a regular file, as a fault names it: "is a
// folder", else "is not a regular file" (a pipe, a device).
const char* NotRegularFileFault(bool folder);

// The largest data file the game reads whole unless a reader knows a tighter bound.
inline constexpr size_t kLargestDataFile = size_t{64} << 20;

// AppFolder joined with a game path. Game paths may be written with backslashes
// ("\Files\Company Files\x.krvg"); each existing component is matched without regard to letter
// case, the rest is taken as written.
std::filesystem::path GamePath(const std::filesystem::path& appFolder, const std::string& relative);

// Whether two names are the same but for the letter case of A to Z.
bool EqualNoCase(const std::string& a, const std::string& b);
// Resolves an existing path component by component, ignoring letter case; components that do
// not exist are kept as given.
std::filesystem::path ResolveCaseInsensitive(const std::filesystem::path& path);

// The bytes of a binary data file held in memory. Reads past the end give zeros; writes past
// the end grow the image. Values are little-endian, floats IEEE single.
class BinaryImage {
 public:
  BinaryImage() = default;
  // Loads the file; a missing file gives an empty image (and exists() false). Only a regular file
  // of at most maxBytes is read: a folder, a pipe, a device or a loop of symbolic links where the
  // file belongs, or a longer file, raises DamagedFileError; a file that is there but cannot be
  // read (no permission) raises DataFileError. Nothing is opened before its kind and size are
  // known, so a pipe never blocks the game.
  static BinaryImage Load(const std::filesystem::path& file, size_t maxBytes = kLargestDataFile);

  bool exists() const { return exists_; }
  size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

  uint8_t U8(size_t offset) const;
  int16_t I16(size_t offset) const;
  // A game day reads its company files figure by figure: these two are inline, four bytes read as
  // one where they all lie inside the image, and past its end byte by byte (as zeros).
  int32_t I32(size_t offset) const {
    if (offset < bytes_.size() && bytes_.size() - offset >= 4) {
      const uint8_t* p = bytes_.data() + offset;
      return LittleEndian32(p[0], p[1], p[2], p[3]);
    }
    return I32AtTheEnd(offset);
  }
  float F32(size_t offset) const { return std::bit_cast<float>(static_cast<uint32_t>(I32(offset))); }
  std::string Text(size_t offset, size_t length) const;  // raw single-byte characters

  void PutU8(size_t offset, uint8_t v);
  void PutI16(size_t offset, int16_t v);
  void PutI32(size_t offset, int32_t v);
  void PutF32(size_t offset, float v);
  void PutText(size_t offset, const std::string& text, size_t length);  // blank padded / cut
  void EnsureSize(size_t n);

  // Replaces the file (created when missing) with the image, as WriteFileAtomic does. The image
  // holds the whole file, so records it did not change are written back unchanged.
  void Save(const std::filesystem::path& file, bool keepTwin = false) const;

 private:
  friend class FileStore;  // an image it has written exists, on the disk or about to be

  static int32_t LittleEndian32(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    return static_cast<int32_t>(static_cast<uint32_t>(b0) | (static_cast<uint32_t>(b1) << 8) |
                                (static_cast<uint32_t>(b2) << 16) | (static_cast<uint32_t>(b3) << 24));
  }
  // Out of line: a figure cut by the image's end is rare, and the inline read stays small.
  int32_t I32AtTheEnd(size_t offset) const;
  uint8_t ByteAfter(size_t offset, size_t i) const;

  std::vector<uint8_t> bytes_;
  bool exists_ = false;
};

// While one exists, every time a file is opened through BinaryImage (to load or to save it) or
// replaced by WriteTextFileAtomic is counted by the file's path: tests hold the file work of a
// game day down with it. One at a time; the game is single-threaded.
class FileOpenCounter {
 public:
  FileOpenCounter();
  ~FileOpenCounter();
  FileOpenCounter(const FileOpenCounter&) = delete;
  FileOpenCounter& operator=(const FileOpenCounter&) = delete;

  int Opens(const std::filesystem::path& file) const;
  const std::map<std::filesystem::path, int>& All() const { return opens_; }
  void Clear() { opens_.clear(); }
  void Count(const std::filesystem::path& file) { ++opens_[file]; }

 private:
  std::map<std::filesystem::path, int> opens_;
};

// While one exists, a write of the named file through WriteFileAtomic, or of old bytes copied to
// that name by FileChanges, stops after the given number of bytes, as a file-size limit or a full
// disk stops it ("file too large"): tests cut one file's write short in the middle of a game with
// it. One at a time.
class FileWriteLimit {
 public:
  FileWriteLimit(std::filesystem::path file, size_t bytes);
  ~FileWriteLimit();
  FileWriteLimit(const FileWriteLimit&) = delete;
  FileWriteLimit& operator=(const FileWriteLimit&) = delete;

  // The bytes of a write of the file that reach it: all of them, unless the file is limited.
  size_t Allowed(const std::filesystem::path& file, size_t size) const;

 private:
  std::filesystem::path file_;
  size_t bytes_;
};

// While one exists, the file system the game writes to is a poorer one, as network, FUSE, exFAT and
// FAT file systems are, and the swaps of FileChanges (a file and its twin exchanging names, a
// rename) and the copies it makes of old bytes are counted: tests hold a game day to all or none
// with it. With `exchange` false two names cannot change places (EINVAL), with `links` false no
// file can be given a second name (EPERM), the file `noSecondName` alone cannot (EPERM, as a file
// of another user where the system protects hard links), and every swap that puts the file
// `refused` in place or takes it away fails (EBUSY), as over a file mounted in its place. The moves
// tried (exchanges, renames and the deletion of a new file taken back, whether made or refused) are
// counted from 1 in `tries`, and those whose number `refusedTries` lists are refused (EBUSY) as a
// failing disk refuses one now and then: a move forward and its move back alike. One at a time.
class FileSwapLimits {
 public:
  FileSwapLimits();
  ~FileSwapLimits();
  FileSwapLimits(const FileSwapLimits&) = delete;
  FileSwapLimits& operator=(const FileSwapLimits&) = delete;

  bool exchange = true;
  bool links = true;
  std::filesystem::path noSecondName;
  std::filesystem::path refused;
  std::vector<int> refusedTries;
  int tries = 0;
  int swaps = 0;   // the files put in place or taken away (a swap taken back counts again)
  int copies = 0;  // the files whose old bytes were kept in a fresh copy
};

// Records of a fixed length numbered from 1 over a BinaryImage.
inline size_t RecordOffset(int64_t record, size_t recordLength) {
  return static_cast<size_t>(record - 1) * recordLength;
}

// Replaces a data file, text or binary, with the bytes given: they are written whole to the
// file's ".tmp" twin in the same folder, which then takes the file's place by a rename. A write
// that fails or is cut short (a full disk, a file-size limit, the program killed) leaves the old
// file or the new one, never a mix of the two and never a short file; a failed write removes its
// twin. A symbolic link, or a chain of them, is written through to the last file it names, whose
// twin stands beside it; the links stay links. A folder, a pipe, a device or a loop of symbolic
// links where the file or its twin belongs raises DamagedFileError naming what was found; any
// other fault raises DataFileError naming the file and the fault ("cannot be written: file too
// large").
//
// The twin is the game's own: one left by a former write is used again only while it is a plain
// file of this user with no other name (one link). A twin that shares its bytes with another name
// (a hard link to the live file or to a file outside the game) or that cannot be opened loses its
// name to a new twin, and nothing is written into it.
//
// With keepTwin, for the files the game writes again and again while it runs, the file and its
// twin change places instead, and the twin stays beside the file with its former bytes for the
// next write to fill: creating a file or emptying one to replace another makes the file system
// write it out at once, which costs more than all the game's other work on its files. The game
// reset deletes the twins.
void WriteFileAtomic(const std::filesystem::path& file, const char* data, size_t size, bool keepTwin);
void WriteTextFileAtomic(const std::filesystem::path& file, const std::string& content);

// Deletes a data file as FileChanges deletes one in a set: a missing file is no fault, a link goes
// rather than what it names, and a folder at the name raises DamagedFileError naming it and stays,
// empty or not; any other fault raises DataFileError naming the file.
void RemoveFileAtomic(const std::filesystem::path& file);

// The files of one piece of work written together, all or none, as WriteFileAtomic writes one:
// Write and Remove prepare each change (the new bytes whole in the file's twin) and Commit puts
// them all in place. A change that cannot be prepared raises its fault at once, and the set then
// holds nothing: the twins already filled are deleted and no file has changed. A swap that fails
// in Commit has the swaps before it taken back, the set's twins deleted, and raises DataFileError.
//
// A file to be replaced in a set of several changes and its twin exchange names, which is taken
// back by exchanging them again. Where the file system cannot exchange two names, the file's old
// bytes get a name of the game's own beside it (kOldBytesSuffix) before any file of the set is
// replaced, the twin is renamed over the file, and a failed day gives the old bytes their name
// back; those names go once the set is in. The old bytes get it as a second name of the file
// where they can; where the file system gives no file a second name (exFAT, FAT, some FUSE file
// systems) or refuses this file one (a file of another user where the system protects hard links,
// a file with as many names as it may have), they are kept in a fresh copy under that name,
// written whole with the file's permissions, so only there does the set pay for copying them.
// Only where the file system refuses the very swap that takes a change back (a failing disk) are
// files left with their new bytes: Commit then raises HalfWrittenError naming them, and leaves their
// twins and old bytes where they are. A set dropped before Commit deletes its twins.
inline constexpr const char* kOldBytesSuffix = ".old";

class FileChanges {
 public:
  FileChanges() = default;
  ~FileChanges();
  FileChanges(const FileChanges&) = delete;
  FileChanges& operator=(const FileChanges&) = delete;

  // Two names of one set that lead to one file (links) raise DamagedFileError.
  void Write(const std::filesystem::path& file, const char* data, size_t size, bool keepTwin);
  // The file's name goes (a missing file is no fault; a folder raises DamagedFileError, and a name
  // that cannot be looked at, for want of permission or with a file where a folder belongs,
  // DataFileError naming it); a link goes, not what it names. At Commit the file takes its twin's name, which can be given back,
  // and is deleted once every change is made.
  void Remove(const std::filesystem::path& file);
  void Commit();

 private:
  // One file's change, prepared and then made.
  struct Change {
    std::filesystem::path file;    // as the game names it
    std::filesystem::path target;  // the name whose file changes: the last target of a link
    std::filesystem::path twin;    // beside the target
    std::filesystem::path oldBytes;  // the name of the target's old bytes, while they have one
    bool removal = false;
    bool existed = false;          // the target was there when the change was prepared
    bool keepTwin = false;
    unsigned long long device = 0, inode = 0;  // of the target, when it existed
    enum class Made { No, Exchanged, Renamed } made = Made::No;
  };

  static void KeepOldBytes(Change& change);
  static void Make(Change& change);
  static bool Undo(Change& change) noexcept;
  void Drop() noexcept;

  std::vector<Change> changes_;
};

// Writes one set of changes that `fill` prepares (Write, Remove) and commits. A set that the file
// system refused in part to take back (HalfWrittenError) is prepared and committed once more at
// once: with files of the set already holding the new bytes, only going forward gives the disk one
// moment again. When that fails too, HalfWrittenError names every file either try left with the new
// bytes. Any other fault passes on as Commit raised it, with the disk as it was.
void CommitGoingForward(const std::function<void(FileChanges&)>& fill);

// Code page 1252 (the euro sign is byte 128) to UTF-8 and back; characters outside the code page
// become "?".
std::string Cp1252ToUtf8(const std::string& text);
std::string Utf8ToCp1252(const std::string& text);

}  // namespace krvg
