// The program folder is the folder the game was started in. When that folder is removed while the
// game starts, the start ends with a message that says why, not with an abort.
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/program.h"
#include "support/temp_folder.h"

namespace krvg::testing {
namespace {

// Runs in `folder` while it stands; the folder the test ran in before comes back after.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(before_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path before_;
};

TEST(ProgramFolder, IsTheFolderStartedInAndARemovedOneIsToldNotThrown) {
  TempFolder temp;
  const std::filesystem::path game = temp.path() / "game";
  std::filesystem::create_directories(game);
  InFolder in(game);
  std::string fault;
  EXPECT_EQ(ProgramFolder(fault), std::filesystem::canonical(game));
  EXPECT_TRUE(fault.empty());

  std::filesystem::remove(game);
  std::optional<std::filesystem::path> folder;
  ASSERT_NO_THROW(folder = ProgramFolder(fault));
  EXPECT_FALSE(folder.has_value());
  EXPECT_EQ(fault.rfind("The game cannot start: the folder it was started in cannot be read (", 0), 0u) << fault;
  EXPECT_NE(fault.find("Start the game again from its program folder."), std::string::npos) << fault;
}

}  // namespace
}  // namespace krvg::testing
