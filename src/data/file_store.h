// The data files as the game holds them while it works on them.
//
// A game day touches each corporation's live company file many times over: the day's figures,
// every due decision, every batch in production and every automatic decision load a few blocks
// and write them back. Going to the disk for each of those made the file system the game's main
// cost. The store keeps the image of a file it has read or written, so that the next load of the
// same file within the same piece of work takes the image it already holds, and it can put off
// the writing until the work is done:
//
//   FileStore::Hold   while one is open, the images read are kept; every write still reaches the
//                     disk at once. For a procedure that reads a file and writes it back.
//   FileStore::Step   while one is open, writes wait in the store; Flush() writes every changed
//                     file once, whole, all of them or none (FileChanges). The heartbeat opens
//                     one: a game day reaches the disk whole or not at all.
//   KeepBetweenSteps  while the game clock runs the game is the only one that writes its files:
//                     the images stay from one heartbeat to the next, and changes not yet flushed
//                     are what every later read sees.
//
// Every file the store writes replaces the old one whole through its twin, which stays beside it
// for the next write (WriteFileAtomic with keepTwin): a write cut short never leaves a mix, and a
// flush cut short never leaves one file at the new day and another at the day before, on any file
// system (FileChanges).
//
// A change that has not reached the disk is never dropped except by Forget(): a flush that fails
// leaves every change of it waiting for the next flush, and the disk as the flush found it (the
// game, stopping on any fault, forgets the day). Outside a hold, a step and KeepBetweenSteps the
// store holds nothing and every load and write goes to the disk, as the tests expect when they
// change a file between two calls.
//
// The store also keeps, for the whole game, the length each file had when the game last wrote it:
// a reader that knows nobody else writes its file tells a file damaged under the game from one
// that is merely shorter than expected.
//
// The store also remembers how each game path was resolved without regard to letter case, until
// a file is created or deleted or Forget() is called (a folder reset).
//
// Single-threaded, like the rest of the game's state.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/files.h"

namespace krvg {

class FileStore {
 public:
  FileStore() = default;
  // Writes what is still waiting, as far as it can (a failure is ignored: the game has ended).
  ~FileStore();
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  // AppFolder joined with a game path, resolved as GamePath does; each path is resolved once.
  std::filesystem::path Resolve(const std::filesystem::path& appFolder, const std::string& gamePath);

  // The file's image: the one held, else read from the disk. The reference is good until the
  // next call on the store. A missing file gives an empty image (exists() false).
  const BinaryImage& Read(const std::filesystem::path& file);

  // The file's image to be changed in place (read first when not held). The caller changes it
  // without failing and then calls Written, which writes it now or, inside a step, at the flush.
  // A write that fails leaves the image as it was before Edit and throws DataFileError.
  BinaryImage& Edit(const std::filesystem::path& file);
  void Written(const std::filesystem::path& file);
  // Edit, replace the whole image, Written.
  void Write(const std::filesystem::path& file, const BinaryImage& image);
  // Deletes the file as RemoveFileAtomic does (a missing file is no fault, a folder at the name
  // raises DamagedFileError), inside a step at the flush. DataFileError when it cannot be deleted.
  void Remove(const std::filesystem::path& file);

  // Writes every change waiting, each file once, all or none: every file's twin is filled
  // before any file is replaced. A file that cannot be written raises DataFileError naming it
  // (DamagedFileError for a folder, a pipe or a device in its place or its twin's); the disk
  // keeps what it held and every change stays waiting for the next flush.
  void Flush();
  bool HasChanges() const { return !order_.empty(); }
  // Drops every image, resolved name and written length; changes still waiting are lost (the
  // game's files are being reset, or the game stops on a fault in the middle of its work and the
  // files keep what the last whole write left).
  void Forget();

  // The length the file had when this game last wrote it (through the store), or -1 when the
  // game has not written it or has deleted it since.
  long long WrittenLength(const std::filesystem::path& file) const;

  void KeepBetweenSteps(bool keep);
  bool KeepsBetweenSteps() const { return keep_; }
  // Inside a step: writes wait for the flush.
  bool Deferring() const { return steps_ > 0; }

  class Hold {
   public:
    explicit Hold(FileStore& store) : store_(store) { ++store_.holds_; }
    ~Hold() { store_.Leave(store_.holds_); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    FileStore& store_;
  };

  class Step {
   public:
    explicit Step(FileStore& store) : store_(store) { ++store_.steps_; }
    ~Step() { store_.Leave(store_.steps_); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    FileStore& store_;
  };

 private:
  struct Entry {
    BinaryImage image;
    bool waiting = false;  // changed, not yet on the disk
    bool removed = false;  // to be deleted at the flush
    bool onDisk = false;   // the file exists on the disk, as far as the store knows
    bool used = true;      // read or written since the last flush
  };

  bool Holding() const { return holds_ > 0 || steps_ > 0 || keep_; }
  Entry& Fetch(const std::filesystem::path& file);
  void Leave(int& depth);
  void DropUnchanged();
  void Wait(const std::string& key, Entry& entry);

  std::unordered_map<std::string, Entry> entries_;
  std::vector<std::string> order_;  // the waiting files, in the order they were first changed
  BinaryImage scratch_;             // what Read gives when nothing is held
  std::string editing_;             // the file between Edit and Written
  BinaryImage before_;              // its image before Edit, when it had changes waiting
  bool beforeKept_ = false;
  int holds_ = 0;
  int steps_ = 0;
  bool keep_ = false;

  std::unordered_map<std::string, size_t> writtenLengths_;

  std::filesystem::path pathsFolder_;
  std::unordered_map<std::string, std::filesystem::path> paths_;
};

}  // namespace krvg
