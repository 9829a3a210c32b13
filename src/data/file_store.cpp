#include "data/file_store.h"

#include <algorithm>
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

FileStore::Entry& FileStore::Fetch(const fs::path& file) {
  const auto it = entries_.find(file.native());
  if (it != entries_.end()) {
    it->second.used = true;
    return it->second;
  }
  BinaryImage image = BinaryImage::Load(file);
  Entry& entry = entries_[file.native()];
  entry.image = std::move(image);
  entry.onDisk = entry.image.exists();
  return entry;
}

const BinaryImage& FileStore::Read(const fs::path& file) {
  if (!Holding() && entries_.find(file.native()) == entries_.end()) {
    scratch_ = BinaryImage::Load(file);
    return scratch_;
  }
  return Fetch(file).image;
}

BinaryImage& FileStore::Edit(const fs::path& file) {
  Entry& entry = Fetch(file);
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
  entry.removed = false;
  entry.used = true;
  entry.image.exists_ = true;
  if (Deferring()) {
    Wait(key, entry);
    writtenLengths_[key] = entry.image.size();
    return;
  }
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

void FileStore::Flush() {
  if (!order_.empty()) {
    // The day's files go to the disk together: every twin is filled first, then all are swapped
    // in. A file that cannot be written leaves every file as it was and every change waiting.
    FileChanges day;
    for (const std::string& key : order_) {
      const Entry& entry = entries_.at(key);
      if (entry.removed) {
        day.Remove(fs::path(key));
      } else {
        const std::vector<uint8_t>& bytes = entry.image.bytes();
        day.Write(fs::path(key), reinterpret_cast<const char*>(bytes.data()), bytes.size(), true);
      }
    }
    day.Commit();
    for (const std::string& key : order_) {
      Entry& entry = entries_.at(key);
      if (entry.removed || !entry.onDisk) paths_.clear();  // a file was deleted or created
      entry.onDisk = !entry.removed;
      entry.waiting = false;
    }
    order_.clear();
  }
  if (keep_) {
    // What the last stretch of play did not touch goes; the rest stays for the next.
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
  entries_.clear();
  writtenLengths_.clear();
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

}  // namespace krvg
