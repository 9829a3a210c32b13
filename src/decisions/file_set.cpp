#include "decisions/file_set.h"

#include "data/company_file.h"

namespace krvg {

// Opened inside a heartbeat's step, the work's files wait for the step's flush.
FileStoreSet::FileStoreSet(DataContext& ctx)
    : ctx_(ctx), store_(ctx.Files()), ownSet_(!store_.Deferring()), step_(store_) {
  if (ownSet_) store_.Mark();
}

FileStoreSet::~FileStoreSet() {
  if (ownSet_) store_.Unmark();
}

void FileStoreSet::Before(const std::filesystem::path& file) {
  for (const auto& [named, image] : before_)
    if (named == file) return;
  // Inside the set's step the image read is held, so taking it back never goes to the disk.
  before_.emplace_back(file, store_.Read(file));
}

void FileStoreSet::BeforeCompanyFile(int period, int corporation) {
  Before(CompanyFilePath(ctx_, period, corporation));
  if (ctx_.WrittenCompanyFiles.count({period, corporation}) == 0) unwritten_.emplace_back(period, corporation);
}

void FileStoreSet::Commit() {
  if (!ownSet_) return;
  try {
    store_.Flush();
  } catch (const HalfWrittenError&) {
    // Only a flush that itself left part of its files on the disk raises this: the work is in.
    // Every file of it still waits in the store, whose next write (the next heartbeat's, or the
    // quit's) completes it, so the game and its files never go on disagreeing about it. Any other
    // fault left the disk as the flush found it, and passes on: the work is out.
  }
}

void FileStoreSet::TakeBack() {
  if (!(ownSet_ && store_.TakeBack())) UndoNamedFiles();
  for (const auto& written : unwritten_) ctx_.WrittenCompanyFiles.erase(written);
}

void FileStoreSet::UndoNamedFiles() {
  for (const auto& [file, image] : before_) {
    const BinaryImage& now = store_.Read(file);
    if (now.exists() == image.exists() && now.bytes() == image.bytes()) continue;  // the work left it alone
    if (image.exists()) {
      store_.Write(file, image);
    } else {
      store_.Remove(file);
    }
  }
}

}  // namespace krvg
