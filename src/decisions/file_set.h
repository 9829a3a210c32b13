// The files of one piece of work that changes the game (a decision, a corporation's start) written
// through the context's file store as one set: in all of them or in none.
//
// While a set is open the store holds every write back (a step). Commit then writes every change
// waiting in the store together (FileStore::Flush, all or none), unless the work is part of a
// heartbeat's step, whose own flush writes it with the rest of the game day. A set that could not
// be written, or whose work failed before it was done, takes back what the work changed in the
// store's images of its files and in the context's record of the company files written, so that
// the game goes on without it and no later flush writes any of it. The disk never saw the work:
// nothing on it is put back. (A set the file system left in part on the disk is not taken back:
// see Commit.)
//
// The work names each file before it changes it (Before, BeforeCompanyFile); a file it did not name
// is not taken back.
#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "data/data_context.h"
#include "data/file_store.h"

namespace krvg {

class FileStoreSet {
 public:
  explicit FileStoreSet(DataContext& ctx);
  ~FileStoreSet();
  FileStoreSet(const FileStoreSet&) = delete;
  FileStoreSet& operator=(const FileStoreSet&) = delete;

  // A file the work is about to change or delete: the store's image of it now (read when not yet
  // held; a file that cannot be read raises its fault, and the work must not go on).
  void Before(const std::filesystem::path& file);
  // The same for the company data file of a period and a corporation.
  void BeforeCompanyFile(int period, int corporation);
  // Writes the set, unless a heartbeat's step holds the work. A file that cannot be written raises
  // DataFileError (DamagedFileError for a folder or a pipe in its place), and the disk is as the
  // flush found it: the work is out, to be taken back (the files an earlier set left ahead, named
  // in the fault, still wait). A set the file system left in part on the disk, refusing to take it
  // back, is in: it returns normally, and the store writes its files whole with its next flush
  // (FileStore::HalfWritten).
  void Commit();
  // Each file named before has its image in the store back as it was (its old bytes, or no file
  // when there was none), and a company file the work wrote first counts as not written. Changes
  // the store and the context only, never the disk. A set of its own (between heartbeats) puts
  // the whole store back as it stood when the set opened, so a file the work changed is not left
  // waiting to be written again with its old bytes.
  void TakeBack();

 private:
  // Writes the images named before back into the store, as changes of their own.
  void UndoNamedFiles();

  DataContext& ctx_;
  FileStore& store_;
  bool ownSet_;
  FileStore::Step step_;
  std::vector<std::pair<std::filesystem::path, BinaryImage>> before_;
  std::vector<std::pair<int, int>> unwritten_;  // company files the game had not written before
};

}  // namespace krvg
