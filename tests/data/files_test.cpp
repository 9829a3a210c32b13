#include "data/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::TempFolder;

std::string FaultOf(const fs::path& file, size_t maxBytes) {
  try {
    BinaryImage::Load(file, maxBytes);
  } catch (const DamagedFileError& e) {
    return e.what();
  }
  return "";
}

// Only a plain file within the size a reader allows is read; nothing else is opened, so a pipe
// where a data file belongs never blocks.
TEST(BinaryImageLoad, RefusesWhatIsNoPlainFileOrIsLongerThanAllowed) {
  TempFolder folder;
  const fs::path pipe = folder.path() / "pipe.krvg", dir = folder.path() / "dir.krvg", big = folder.path() / "big.krvg";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(dir);
  std::ofstream(big, std::ios::binary) << std::string(101, 'x');

  EXPECT_THAT(FaultOf(pipe, 100), HasSubstr("not a plain file"));
  EXPECT_THAT(FaultOf(dir, 100), HasSubstr("a folder stands where the file belongs"));
  EXPECT_THAT(FaultOf(big, 100), HasSubstr("101 bytes long"));
  EXPECT_THAT(FaultOf(big, 100), HasSubstr("big.krvg"));
  EXPECT_EQ(BinaryImage::Load(big, 101).size(), 101u);
  EXPECT_FALSE(BinaryImage::Load(folder.path() / "none.krvg").exists());
}

// A save that runs out of room removes the file it created: no empty or partial file stays to be
// read later as if the game had written it. The file-size limit stands in for a full disk.
TEST(BinaryImageSave, AFileThatCannotBeFilledIsNotLeftBehind) {
  TempFolder folder;
  const fs::path file = folder.path() / "Company_Filebaab.krvg";
  BinaryImage img;
  img.EnsureSize(64 * 1024);

  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string fault;
  try {
    img.Save(file);
  } catch (const DataFileError& e) {
    fault = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_THAT(fault, HasSubstr("Company_Filebaab.krvg"));
  EXPECT_THAT(fault, HasSubstr("disk full"));
  EXPECT_FALSE(fs::exists(file));
}

// A save that cannot open its file says why, in words the player can act on.
TEST(BinaryImageSave, ACannotBeWrittenMessageNamesItsCause) {
  TempFolder folder;
  BinaryImage img;
  img.PutU8(0, 1);
  try {
    img.Save(folder.path() / "no folder" / "Settings.krvg");
    ADD_FAILURE() << "a file in a missing folder was written";
  } catch (const DataFileError& e) {
    EXPECT_THAT(e.what(), HasSubstr("is its folder missing?"));
  }
  const fs::path dir = folder.path() / "Settings.krvg";
  fs::create_directory(dir);
  try {
    img.Save(dir);
    ADD_FAILURE() << "a folder was written as a file";
  } catch (const DataFileError& e) {
    EXPECT_THAT(e.what(), HasSubstr("is a directory"));
  }
}

}  // namespace
}  // namespace krvg
