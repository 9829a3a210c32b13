#include "data/file_store.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace krvg {

namespace fs = std::filesystem;

FileStore::~FileStore() {
  try {
    Flush();
  } catch (...) {
  }
}

fs::path FileStore::Resolve(const fs::path& appFolder, const std::string& gamePath) {
  if (appFolder.native() != pathsFolder_.native()) {
    paths_.clear();
    pathsFolder_ = appFolder;
  }
  const auto it = paths_.find(gamePath);
  if (it != paths_.end()) return it->second;
  fs::path resolved = GamePath(appFolder, gamePath);
  paths_.emplace(gamePath, resolved);
  return resolved;
}

namespace {

FileReadRefusal* g_readRefusal = nullptr;

BinaryImage LoadImage(const fs::path& file) {
  if (g_readRefusal && g_readRefusal->Refuses(file))
    throw DataFileError(file, "the file cannot be read: Permission denied");
  return BinaryImage::Load(file);
}

}  // namespace

FileReadRefusal::FileReadRefusal(std::string fileName, int times) : name_(std::move(fileName)), times_(times) {
  if (g_readRefusal) throw std::logic_error("only one file read refusal at a time");
  g_readRefusal = this;
}

FileReadRefusal::~FileReadRefusal() { g_readRefusal = nullptr; }

bool FileReadRefusal::Refuses(const fs::path& file) {
  if (refused_ >= times_) return false;
  const bool same = EqualNoCase(file.filename().string(), name_);
  if (same) ++refused_;
  return same;
}

FileStore::Entry& FileStore::Fetch(const fs::path& file) {
  const auto it = entries_.find(file.native());
  if (it != entries_.end()) {
    if (!it->second.used) {
      Keep(it->first, &it->second, false);
      it->second.used = true;
    }
    return it->second;
  }
  BinaryImage image = LoadImage(file);
  Entry& entry = entries_[file.native()];
  entry.image = std::move(image);
  entry.onDisk = entry.image.exists();
  return entry;
}

const BinaryImage& FileStore::Read(const fs::path& file) {
  if (!Holding() && entries_.find(file.native()) == entries_.end()) {
    scratch_ = LoadImage(file);
    return scratch_;
  }
  return Fetch(file).image;
}

BinaryImage& FileStore::Edit(const fs::path& file) {
  Entry& entry = Fetch(file);
  Keep(file.native(), &entry, true);
  editing_ = file.native();
  beforeKept_ = !Deferring() && entry.waiting;
  if (beforeKept_) before_ = entry.image;
  return entry.image;
}

void FileStore::Wait(const std::string& key, Entry& entry) {
  if (!entry.waiting) order_.push_back(key);
  entry.waiting = true;
}

void FileStore::Written(const fs::path& file) {
  const std::string& key = file.native();
  const auto it = entries_.find(key);
  if (it == entries_.end() || editing_ != key) throw std::logic_error("a file was written that was not edited");
  editing_.clear();
  Entry& entry = it->second;
  Keep(key, &entry, true);
  entry.removed = false;
  entry.used = true;
  entry.image.exists_ = true;
  if (Deferring()) {
    Wait(key, entry);
    writtenLengths_[key] = entry.image.size();
    return;
  }
  // A file written to the disk at once cannot be taken back.
  if (mark_ != 0) markBroken_ = true;
  try {
    entry.image.Save(file, true);
  } catch (...) {
    // The disk still holds what it held; so does the store.
    if (beforeKept_) {
      entry.image = std::move(before_);
    } else {
      entries_.erase(it);
    }
    beforeKept_ = false;
    throw;
  }
  beforeKept_ = false;
  writtenLengths_[key] = entry.image.size();
  if (!entry.onDisk) paths_.clear();  // a file was created
  entry.onDisk = true;
  if (entry.waiting) {
    entry.waiting = false;
    order_.erase(std::find(order_.begin(), order_.end(), key));
  }
  if (!Holding()) entries_.erase(it);
}

void FileStore::Write(const fs::path& file, const BinaryImage& image) {
  Edit(file) = image;
  Written(file);
}

void FileStore::Remove(const fs::path& file) {
  const std::string& key = file.native();
  if (Deferring()) {
    Entry& entry = entries_[key];
    entry.image = BinaryImage();
    entry.removed = true;
    entry.used = true;
    Wait(key, entry);
    writtenLengths_.erase(key);
    return;
  }
  RemoveFileAtomic(file);
  paths_.clear();
  writtenLengths_.erase(key);
  const auto it = entries_.find(key);
  if (it == entries_.end()) return;
  if (it->second.waiting) order_.erase(std::find(order_.begin(), order_.end(), key));
  entries_.erase(it);
}

void FileStore::WriteWaiting() {
  // The day's files go to the disk together: every twin is filled first, then all are swapped
  // in. A file that cannot be written leaves every file as it was and every change waiting.
  CommitGoingForward([this](FileChanges& day) {
    for (const std::string& key : order_) {
      const Entry& entry = entries_.at(key);
      if (entry.removed) {
        day.Remove(fs::path(key));
      } else {
        const std::vector<uint8_t>& bytes = entry.image.bytes();
        day.Write(fs::path(key), reinterpret_cast<const char*>(bytes.data()), bytes.size(), true);
      }
    }
  });
  // The disk holds the day now: what was done since a mark cannot be taken back.
  if (mark_ != 0) markBroken_ = true;
  for (const std::string& key : order_) {
    Entry& entry = entries_.at(key);
    if (entry.removed || !entry.onDisk) paths_.clear();  // a file was deleted or created
    entry.onDisk = !entry.removed;
    entry.waiting = false;
  }
  order_.clear();
  halfWritten_.clear();
}

void FileStore::NoteHalfWritten(const std::vector<fs::path>& files) {
  // Taking the work back now would leave these files ahead of the game, and doing it again would
  // book it twice over them.
  if (mark_ != 0) markBroken_ = true;
  paths_.clear();  // a file may have been created or deleted
  HalfWrittenError::JoinFiles(halfWritten_, files);
}

void FileStore::Flush() {
  if (!order_.empty()) {
    try {
      WriteWaiting();
    } catch (const HalfWrittenError& e) {
      NoteHalfWritten(e.leftWithNewBytes());
      throw HalfWrittenError(e.file(), e.firstFault(), halfWritten_);
    } catch (const DamagedFileError& e) {
      // This flush left the disk as it found it; the files an earlier one left ahead are named.
      if (halfWritten_.empty()) throw;
      throw DamagedFileError(e.file(), HalfWrittenFault(e.fault(), halfWritten_));
    } catch (const DataFileError& e) {
      if (halfWritten_.empty()) throw;
      throw DataFileError(e.file(), HalfWrittenFault(e.fault(), halfWritten_));
    }
  }
  if (keep_) {
    // What the last stretch of play did not touch goes; the rest stays for the next.
    Dropped();
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (!it->second.used) {
        it = entries_.erase(it);
      } else {
        it->second.used = false;
        ++it;
      }
    }
  }
  if (!Holding()) DropUnchanged();
}

long long FileStore::WrittenLength(const fs::path& file) const {
  const auto it = writtenLengths_.find(file.native());
  return it == writtenLengths_.end() ? -1 : static_cast<long long>(it->second);
}

void FileStore::Forget() {
  Dropped();
  entries_.clear();
  writtenLengths_.clear();
  halfWritten_.clear();
  order_.clear();
  paths_.clear();
  editing_.clear();
  scratch_ = BinaryImage();
  before_ = BinaryImage();
  beforeKept_ = false;
}

void FileStore::KeepBetweenSteps(bool keep) {
  keep_ = keep;
  if (!Holding()) DropUnchanged();
}

void FileStore::Leave(int& depth) {
  --depth;
  if (!Holding()) DropUnchanged();
}

void FileStore::DropUnchanged() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.waiting) {
      ++it;
    } else {
      it = entries_.erase(it);
    }
  }
}

// ---- taking back ----------------------------------------------------------------------------

void FileStore::Keep(const std::string& key, Entry* entry, bool image) {
  if (mark_ == 0) return;
  if (entry != nullptr && entry->keptMark == mark_) {
    Kept& k = kept_[entry->keptIndex];
    if (image && k.present && !k.withImage) {
      k.entry.image = entry->image;
      k.withImage = true;
    }
    return;
  }
  if (keptCount_ == kept_.size()) kept_.emplace_back();
  Kept& k = kept_[keptCount_];
  k.key = key;
  k.present = entry != nullptr;
  k.withImage = false;
  if (entry != nullptr) {
    k.entry.waiting = entry->waiting;
    k.entry.removed = entry->removed;
    k.entry.onDisk = entry->onDisk;
    k.entry.used = entry->used;
    if (image) {
      k.entry.image = entry->image;  // into the room of a former mark: no new memory once warm
      k.withImage = true;
    }
    entry->keptMark = mark_;
    entry->keptIndex = keptCount_;
  }
  const auto length = writtenLengths_.find(key);
  k.hadLength = length != writtenLengths_.end();
  k.length = k.hadLength ? length->second : 0;
  ++keptCount_;
}

FileStore::Entry& FileStore::Take(const std::string& key) {
  const auto it = entries_.map_.find(key);
  if (it != entries_.map_.end()) {
    Keep(key, &it->second, true);
    return it->second;
  }
  Keep(key, nullptr, false);
  Entry& entry = entries_.map_[key];
  if (mark_ != 0) {
    entry.keptMark = mark_;
    entry.keptIndex = keptCount_ - 1;
  }
  return entry;
}

void FileStore::Mark() {
  mark_ = ++marks_;
  keptCount_ = 0;
  markBroken_ = !Deferring();
  orderAtMark_ = order_.size();
  keepAtMark_ = keep_;
}

bool FileStore::TakeBack() {
  if (!CanTakeBack()) return false;
  auto& map = entries_.map_;
  for (size_t i = keptCount_; i-- > 0;) {
    Kept& k = kept_[i];
    if (!k.present) {
      map.erase(k.key);
    } else {
      Entry& entry = map[k.key];
      if (k.withImage) std::swap(entry.image, k.entry.image);
      entry.waiting = k.entry.waiting;
      entry.removed = k.entry.removed;
      entry.onDisk = k.entry.onDisk;
      entry.used = k.entry.used;
    }
    if (k.hadLength) {
      writtenLengths_[k.key] = k.length;
    } else {
      writtenLengths_.erase(k.key);
    }
  }
  order_.resize(orderAtMark_);
  keep_ = keepAtMark_;
  editing_.clear();
  beforeKept_ = false;
  Mark();  // the files stand as at the mark again; what the next try changes is kept afresh
  return true;
}

void FileStore::Unmark() {
  mark_ = 0;
  keptCount_ = 0;
  markBroken_ = false;
}

}  // namespace krvg
