#include "data/system_services.h"

#include <gtest/gtest.h>

#include <memory>

namespace krvg {
namespace {

TEST(StandardRandomTest, AStatePutBackDrawsTheSameNumbersAgain) {
  StandardRandom random(99);
  random.Next();
  std::unique_ptr<IRandom::State> state;
  ASSERT_TRUE(random.SaveState(state));
  const double first = random.Next();
  const double second = random.Next();
  ASSERT_TRUE(random.RestoreState(*state));
  EXPECT_EQ(random.Next(), first);
  EXPECT_EQ(random.Next(), second);

  // The next save fills the same state; a state another generator made is refused.
  const IRandom::State* room = state.get();
  ASSERT_TRUE(random.SaveState(state));
  EXPECT_EQ(state.get(), room);
  ValueState<int> other;
  EXPECT_FALSE(random.RestoreState(other));
  EXPECT_NE(random.Next(), first);
}

}  // namespace
}  // namespace krvg
