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
// game, stopping on any fault, forgets the day). Only where the file system refuses to take back
// part of a failed flush (HalfWrittenError) does the disk hold some of the changes: the work can
// then no longer be taken back (TakeBack), and the store writes every change again at once; what
// that cannot mend waits, named by the fault, for the next flush to write it whole.
//
// Outside a hold, a step and KeepBetweenSteps the store holds nothing and every load and write
// goes to the disk, as the tests expect when they change a file between two calls.
//
// The store also keeps, for the whole game, the length each file had when the game last wrote it:
// a reader that knows nobody else writes its file tells a file damaged under the game from one
// that is merely shorter than expected.
//
// The store also remembers how each game path was resolved without regard to letter case, until
// a file is created or deleted or Forget() is called (a folder reset).
//
// A piece of work inside a step can be taken back: from Mark() on the store keeps what each file
// was before the work first changed it, and TakeBack() puts every file as it stood at the mark, so
// that the heartbeat can do a step that failed half way again from its start (see heartbeat.h).
// Only a file's first change after the mark copies its image; a file that is only read costs
// nothing.
//
// Single-threaded, like the rest of the game's state.
#pragma once

#include <cstdint>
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
  //
  // A flush whose changes the file system refused in part to take back has left files with the
  // new bytes on the disk: it is tried again at once, as going forward is the only way to a disk
  // of one moment. When that fails too, it raises HalfWrittenError naming every file that holds
  // bytes newer than the rest (the first fault's file), every change still waits, and HalfWritten()
  // stays true until a flush writes them whole or Forget() drops them. A later flush that fails
  // meanwhile raises what it met, of its own kind (a damaged file stays a DamagedFileError), with
  // those files named after the fault; HalfWrittenError only when it left part of itself too.
  void Flush();
  bool HasChanges() const { return !order_.empty(); }
  // The disk holds part of the waiting changes (see Flush): the next flush must not wait.
  bool HalfWritten() const { return !halfWritten_.empty(); }
  const std::vector<std::filesystem::path>& HalfWrittenFiles() const { return halfWritten_; }
  // Drops every image, resolved name and written length, and the files left half written; changes
  // still waiting are lost (the game's files are being reset, or the game stops on a fault: the
  // files keep what the flushes so far left on the disk, a set left in part included).
  void Forget();

  // The length the file had when this game last wrote it (through the store), or -1 when the
  // game has not written it or has deleted it since.
  long long WrittenLength(const std::filesystem::path& file) const;

  void KeepBetweenSteps(bool keep);
  bool KeepsBetweenSteps() const { return keep_; }
  // Inside a step: writes wait for the flush.
  bool Deferring() const { return steps_ > 0; }

  // From here on, keeps what each file is before its first change: its image, whether a change
  // of it waits for the flush, and the length the game last wrote, so that TakeBack can put the
  // files back. A mark set outside a step, where a write goes to the disk at once, cannot be
  // taken back. A new mark replaces the one before.
  void Mark();
  // Puts every file back as it stood at the mark and sets the mark again there. False, with
  // nothing put back, when what was done since the mark cannot be taken back: a flush wrote files
  // to the disk, the store dropped an image it held or Forget() dropped them all, or there is no
  // mark that can be taken back.
  bool TakeBack();
  bool CanTakeBack() const { return mark_ != 0 && !markBroken_ && order_.size() >= orderAtMark_; }
  // Ends the mark. The room its kept images took is used again by the next mark.
  void Unmark();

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
    // The mark under which what the entry was has been kept, and where (kept_).
    uint64_t keptMark = 0;
    size_t keptIndex = 0;
  };

  // The images held, by path. Whatever takes an entry with [] (to change it, or to make it) has
  // it kept first while a mark is set; an entry dropped under a mark makes the mark one that
  // cannot be taken back. The store's own code changes an entry it found only after Keep.
  class EntryMap {
   public:
    using Map = std::unordered_map<std::string, Entry>;
    explicit EntryMap(FileStore& store) : store_(store) {}
    Entry& operator[](const std::string& key) { return store_.Take(key); }
    Map::iterator find(const std::string& key) { return map_.find(key); }
    Map::const_iterator find(const std::string& key) const { return map_.find(key); }
    Map::iterator begin() { return map_.begin(); }
    Map::iterator end() { return map_.end(); }
    Map::const_iterator end() const { return map_.end(); }
    Entry& at(const std::string& key) { return map_.at(key); }
    Map::iterator erase(Map::iterator it) {
      store_.Dropped();
      return map_.erase(it);
    }
    void clear() {
      store_.Dropped();
      map_.clear();
    }

   private:
    friend class FileStore;
    FileStore& store_;
    Map map_;
  };

  // What a file was at the mark.
  struct Kept {
    std::string key;
    bool present = false;    // the store held the file
    bool withImage = false;  // entry.image is its image (else only its flags are kept: unchanged)
    Entry entry;
    bool hadLength = false;  // the game had written it, `length` bytes long
    size_t length = 0;
  };

  bool Holding() const { return holds_ > 0 || steps_ > 0 || keep_; }
  // Writes every waiting change, all or none (FileChanges), and marks them written.
  void WriteWaiting();
  // Counts the files a refused take-back left with new bytes; the work since the mark can no
  // longer be taken back.
  void NoteHalfWritten(const std::vector<std::filesystem::path>& files);
  Entry& Fetch(const std::filesystem::path& file);
  void Leave(int& depth);
  void DropUnchanged();
  void Wait(const std::string& key, Entry& entry);
  // Keeps what the entry of the key is (nullptr: the store holds none), with its image when it is
  // about to change, unless it has been kept under the mark already.
  void Keep(const std::string& key, Entry* entry, bool image);
  // The entry of the key, made when the store holds none; kept first.
  Entry& Take(const std::string& key);
  void Dropped() {
    if (mark_ != 0) markBroken_ = true;
  }

  EntryMap entries_{*this};
  std::vector<std::string> order_;  // the waiting files, in the order they were first changed
  BinaryImage scratch_;             // what Read gives when nothing is held
  std::string editing_;             // the file between Edit and Written
  BinaryImage before_;              // its image before Edit, when it had changes waiting
  bool beforeKept_ = false;
  int holds_ = 0;
  int steps_ = 0;
  bool keep_ = false;

  std::unordered_map<std::string, size_t> writtenLengths_;
  std::vector<std::filesystem::path> halfWritten_;  // files with newer bytes than the rest of theirs

  uint64_t marks_ = 0;       // marks set so far
  uint64_t mark_ = 0;        // the mark set now (0: none)
  bool markBroken_ = false;  // what was done since it cannot be taken back
  std::vector<Kept> kept_;   // the first keptCount_ are the mark's; the rest are room kept
  size_t keptCount_ = 0;
  size_t orderAtMark_ = 0;   // files waiting at the mark (order_ only grows inside a step)
  bool keepAtMark_ = false;

  std::filesystem::path pathsFolder_;
  std::unordered_map<std::string, std::filesystem::path> paths_;
};

// While one exists, loads of the named file (its name, in any letter case, in any folder) from
// the disk through a FileStore are refused the given number of times, as a file that another
// program holds is refused (DataFileError, "the file cannot be read: Permission denied"); the
// loads after those read the file. Tests refuse a read in the middle of a game with it. One at a
// time; the game is single-threaded.
class FileReadRefusal {
 public:
  explicit FileReadRefusal(std::string fileName, int times = 1);
  ~FileReadRefusal();
  FileReadRefusal(const FileReadRefusal&) = delete;
  FileReadRefusal& operator=(const FileReadRefusal&) = delete;

  // Whether a load of the file is refused now; counts the refusal.
  bool Refuses(const std::filesystem::path& file);
  int Refused() const { return refused_; }

 private:
  std::string name_;
  int times_;
  int refused_ = 0;
};

}  // namespace krvg
