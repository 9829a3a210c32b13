#include "data/file_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/files.h"
#include "support/refused_write.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

class FileStoreTest : public ::testing::Test {
 protected:
  // The image of the text, as a file would hold it.
  static BinaryImage Image(const std::string& text) {
    BinaryImage image;
    image.PutText(0, text, text.size());
    return image;
  }
  static std::string Text(const BinaryImage& image) { return image.Text(0, image.size()); }

  TempFolder folder;
  fs::path a = folder.path() / "a.krvg";
  fs::path b = folder.path() / "b.krvg";
  FileStore store;
  FileOpenCounter opens;
};

TEST_F(FileStoreTest, WithoutAHoldEveryReadGoesToTheDiskAndAHoldReadsOnceAndWritesAtOnce) {
  WriteWholeFile(a, "one");
  EXPECT_EQ(Text(store.Read(a)), "one");
  WriteWholeFile(a, "two");  // changed behind the store's back, as a test may
  EXPECT_EQ(Text(store.Read(a)), "two");
  EXPECT_EQ(opens.Opens(a), 2);

  opens.Clear();
  {
    const FileStore::Hold hold(store);
    EXPECT_EQ(Text(store.Read(a)), "two");
    store.Edit(a).PutText(0, "six", 3);
    store.Written(a);
    EXPECT_EQ(ReadWholeFile(a), "six");  // on the disk at once
    EXPECT_EQ(Text(store.Read(a)), "six");
    EXPECT_EQ(opens.Opens(a), 2);  // one read, one write
  }
  WriteWholeFile(a, "ten");
  EXPECT_EQ(Text(store.Read(a)), "ten");  // nothing held after the hold
}

TEST_F(FileStoreTest, AStepWritesEachChangedFileOnceWholeAtTheFlush) {
  WriteWholeFile(a, "aaaa");
  {
    const FileStore::Step step(store);
    store.Edit(a).PutText(0, "bb", 2);
    store.Written(a);
    store.Write(b, Image("new"));
    store.Edit(a).PutText(6, "cc", 2);  // grows the file
    store.Written(a);
    EXPECT_EQ(Text(store.Read(a)), std::string("bbaa\0\0cc", 8));
    EXPECT_TRUE(store.Read(b).exists());
    EXPECT_EQ(ReadWholeFile(a), "aaaa");
    EXPECT_FALSE(fs::exists(b));
    EXPECT_EQ(opens.Opens(a), 1);

    store.Flush();
    EXPECT_EQ(ReadWholeFile(a), std::string("bbaa\0\0cc", 8));
    EXPECT_EQ(ReadWholeFile(b), "new");
    EXPECT_FALSE(store.HasChanges());
  }
  EXPECT_EQ(opens.Opens(a), 2);
  EXPECT_EQ(opens.Opens(b), 2);  // looked for once, written once

  // A deletion waits as well; the file reads as missing meanwhile.
  {
    const FileStore::Step step(store);
    store.Remove(b);
    EXPECT_FALSE(store.Read(b).exists());
    EXPECT_TRUE(fs::exists(b));
    store.Flush();
  }
  EXPECT_FALSE(fs::exists(b));
}

TEST_F(FileStoreTest, AFlushThatFailsKeepsItsChangesForTheNextAndAFailedWriteLeavesTheOldImage) {
  const fs::path late = folder.path() / "later" / "c.krvg";
  {
    const FileStore::Step step(store);
    store.Write(late, Image("held"));
    store.Write(a, Image("also"));
    try {
      store.Flush();
      FAIL() << "a file in a missing folder was written";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.file(), late);
    }
    EXPECT_TRUE(store.HasChanges());
  }
  // Still held after the step: a read sees it, the next flush writes it.
  EXPECT_EQ(Text(store.Read(late)), "held");
  fs::create_directory(folder.path() / "later");
  store.Flush();
  EXPECT_EQ(ReadWholeFile(late), "held");
  EXPECT_EQ(ReadWholeFile(a), "also");

  // Written at once and failing: the store keeps what the disk has.
  fs::remove_all(folder.path() / "later");
  EXPECT_THROW(store.Write(late, Image("lost")), DataFileError);
  EXPECT_FALSE(store.Read(late).exists());
}

// A deletion outside a step goes the way a day's deletions go: a folder at the name, empty or
// not, is named as one and stays; a missing file is no fault.
TEST_F(FileStoreTest, ADeletionOutsideAStepNamesAFolderAtTheNameAndLeavesIt) {
  const fs::path dir = folder.path() / "dir.krvg";
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "an empty folder" : "a folder with a file");
    fs::create_directory(dir);
    if (!empty) WriteWholeFile(dir / "inside", "x");
    try {
      store.Remove(dir);
      ADD_FAILURE() << "a folder was deleted as a file";
    } catch (const DamagedFileError& e) {
      EXPECT_EQ(e.file(), dir);
      EXPECT_EQ(e.fault(), "is a folder");
    }
    EXPECT_TRUE(fs::is_directory(dir));
  }
  WriteWholeFile(a, "gone");
  store.Remove(a);
  EXPECT_FALSE(fs::exists(a));
  EXPECT_NO_THROW(store.Remove(a));
}

TEST_F(FileStoreTest, BetweenStepsTheImagesStayUntilAFlushFindsThemUnused) {
  WriteWholeFile(a, "a1");
  WriteWholeFile(b, "b1");
  store.KeepBetweenSteps(true);
  {
    const FileStore::Step step(store);
    store.Read(a);
    store.Read(b);
  }
  {
    const FileStore::Step step(store);
    store.Write(a, Image("a2"));
  }
  EXPECT_EQ(ReadWholeFile(a), "a1");  // waits for a flush
  EXPECT_EQ(Text(store.Read(a)), "a2");
  store.Flush();  // both were used since the store began
  EXPECT_EQ(ReadWholeFile(a), "a2");
  {
    const FileStore::Step step(store);
    store.Read(a);
  }
  store.Flush();  // b unused since the last flush: let go
  WriteWholeFile(a, "a3");
  WriteWholeFile(b, "b3");
  EXPECT_EQ(Text(store.Read(a)), "a2");
  EXPECT_EQ(Text(store.Read(b)), "b3");
  EXPECT_EQ(opens.Opens(a), 2);
  EXPECT_EQ(opens.Opens(b), 2);

  store.KeepBetweenSteps(false);
  EXPECT_EQ(Text(store.Read(a)), "a3");
}

TEST_F(FileStoreTest, NamesAreResolvedOnceUntilAFileIsCreatedOrDeleted) {
  const fs::path app = folder.path();
  testing::CreateGameFolders(app);
  WriteWholeFile(app / "Files" / "Company Files" / "company_fileBquo.KRVG", "x");
  const fs::path found = app / "Files" / "Company Files" / "company_fileBquo.KRVG";
  EXPECT_EQ(store.Resolve(app, "\\Files\\Company Files\\Company_Filebquo.krvg"), found);
  const fs::path missing = app / "Files" / "Company Files" / "decisions_pricesb.krvg";
  EXPECT_EQ(store.Resolve(app, "\\FILES\\company files\\decisions_pricesb.krvg"), missing);

  // A file made behind the store's back is not seen while the names are kept ...
  WriteWholeFile(app / "Files" / "Company Files" / "DECISIONS_PRICESB.krvg", "y");
  EXPECT_EQ(store.Resolve(app, "\\FILES\\company files\\decisions_pricesb.krvg"), missing);
  // ... until the store creates or deletes a file, or forgets.
  store.Write(app / "other.krvg", Image("z"));
  EXPECT_EQ(store.Resolve(app, "\\FILES\\company files\\decisions_pricesb.krvg"),
            app / "Files" / "Company Files" / "DECISIONS_PRICESB.krvg");
  fs::remove(found);
  store.Forget();
  EXPECT_EQ(store.Resolve(app, "\\Files\\Company Files\\Company_Filebquo.krvg"),
            app / "Files" / "Company Files" / "Company_Filebquo.krvg");
}


TEST_F(FileStoreTest, WhatWasDoneInsideAStepSinceTheMarkIsTakenBackUntilTheDiskHasIt) {
  WriteWholeFile(a, "aaaa");
  WriteWholeFile(b, "bbbb");
  const fs::path c = folder.path() / "c.krvg";
  {
    const FileStore::Step step(store);
    store.Edit(a).PutText(0, "A", 1);  // waiting before the mark
    store.Written(a);
    EXPECT_EQ(Text(store.Read(b)), "bbbb");  // held before the mark
    store.Mark();
    store.Write(a, Image("Aaaa and more"));
    store.Remove(b);
    store.Write(c, Image("new"));
    ASSERT_TRUE(store.TakeBack());
    EXPECT_EQ(Text(store.Read(a)), "Aaaa");
    EXPECT_EQ(store.WrittenLength(a), 4);
    EXPECT_EQ(Text(store.Read(b)), "bbbb");
    EXPECT_FALSE(store.Read(c).exists());

    // Taken back twice: the mark stands where it stood.
    store.Write(b, Image("once"));
    ASSERT_TRUE(store.TakeBack());
    EXPECT_EQ(Text(store.Read(b)), "bbbb");
    store.Flush();
    EXPECT_EQ(ReadWholeFile(a), "Aaaa");
    EXPECT_EQ(ReadWholeFile(b), "bbbb");
    EXPECT_FALSE(fs::exists(c));

    // Once the disk holds what was done, it cannot be taken back.
    store.Mark();
    store.Write(a, Image("x"));
    store.Flush();
    EXPECT_FALSE(store.TakeBack());
    EXPECT_EQ(ReadWholeFile(a), "x");
    store.Unmark();
  }
  // Outside a step every write goes to the disk at once.
  store.Mark();
  EXPECT_FALSE(store.TakeBack());
}

}  // namespace
}  // namespace krvg

namespace krvg {
namespace {

// A flush whose moves back the file system refuses too, so that a file holds the new bytes while
// the others hold the old: the work cannot be taken back (that would leave the file ahead of the
// game), the store names the file, keeps every change waiting, and the next flush writes them all.
TEST_F(FileStoreTest, AFlushLeftInPartOnTheDiskIsNeverTakenBackAndTheNextFlushCompletesIt) {
  WriteWholeFile(a, "aaaa");
  WriteWholeFile(b, "bbbb");
  const FileStore::Step step(store);
  store.Mark();
  store.Write(a, Image("AAAA"));
  store.Write(b, Image("BBBBBB"));
  {
    FileSwapLimits limits;
    // a exchanged, b refused, a's exchange back refused; then once more at once: a exchanged
    // again, b refused again, a taken back.
    limits.refusedTries = {2, 3, 5};
    try {
      store.Flush();
      ADD_FAILURE() << "the flush went through";
    } catch (const HalfWrittenError& e) {
      EXPECT_EQ(e.file(), b);
      EXPECT_EQ(e.leftWithNewBytes(), std::vector<fs::path>{a});
    }
  }
  EXPECT_TRUE(store.HalfWritten());
  EXPECT_EQ(ReadWholeFile(a), "AAAA");
  EXPECT_EQ(ReadWholeFile(b), "bbbb");
  EXPECT_FALSE(store.CanTakeBack());
  EXPECT_FALSE(store.TakeBack());
  EXPECT_EQ(Text(store.Read(a)), "AAAA");
  EXPECT_EQ(store.WrittenLength(b), 6);

  // A later flush that leaves the disk as it found it fails on its own fault, of its own kind (a
  // folder at a twin is a damaged place, a refused swap a fault to wait out), and names the file
  // ahead of the others as well.
  const fs::path twin = testing::TwinOf(b);
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "a folder at the twin" : "a refused swap");
    FileSwapLimits limits;
    testing::RefuseWriteOf(b, damaged, limits);
    try {
      store.Flush();
      ADD_FAILURE() << "the flush went through";
    } catch (const DataFileError& e) {
      EXPECT_EQ(dynamic_cast<const HalfWrittenError*>(&e), nullptr) << "told as left in part: " << e.what();
      EXPECT_EQ(dynamic_cast<const DamagedFileError*>(&e) != nullptr, damaged) << e.what();
      EXPECT_EQ(e.file(), damaged ? twin : b);
      EXPECT_NE(std::string(e.what()).find("they hold the new bytes: \"" + a.string() + "\""), std::string::npos) << e.what();
    }
    EXPECT_TRUE(store.HalfWritten());
    EXPECT_EQ(ReadWholeFile(b), "bbbb");
    if (damaged) fs::remove(twin);
  }
  store.Flush();
  EXPECT_FALSE(store.HalfWritten());
  EXPECT_EQ(ReadWholeFile(a), "AAAA");
  EXPECT_EQ(ReadWholeFile(b), "BBBBBB");
  store.Unmark();
}

}  // namespace
}  // namespace krvg
