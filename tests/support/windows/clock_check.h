// Whether the clock goes on on the window the player has landed on: the check of the tests that
// leave a window by every way the game and the desktop give. Header only.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "data/dates.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "ui/framework/form.h"
#include "ui/framework/window_test_support.h"

namespace krvg::testing {

// What the clock shows on a window: its hands, and the badge's game and real date and time.
inline std::string ClockOn(Form* window) {
  std::string seen;
  for (VbLine* hand : {window->Line1(), window->Line2()})
    if (hand) seen += std::to_string(hand->X2()) + "," + std::to_string(hand->Y2()) + " ";
  for (int i : {1, 2, 3})
    if (VbLabel* label = window->label1000(i)) seen += label->Caption() + " | ";
  return seen;
}

// The window the player has landed on is the current one and on show, and a heartbeat a game hour
// and a real minute after noon of the given day of January 2012 moves what its clock shows; its
// badge, where it has one, reads the game's new date and time. The fake clock is left a minute on.
inline void ExpectAHeartbeatMovesTheClockOn(FreshGameWindows& windows, Form* landed, int dayOfJanuary2012) {
  ASSERT_EQ(windows.env.Registry.CurrentForm(), landed);
  EXPECT_TRUE(landed->isVisible());
  windows.game.GameDate = DateSerial(2012, 1, dayOfJanuary2012) + 0.5;
  windows.hooks.HeartbeatTick();
  const std::string before = ClockOn(landed);
  windows.game.GameDate += 1.0 / 24;
  windows.clock.Advance(60);
  windows.hooks.HeartbeatTick();
  EXPECT_NE(ClockOn(landed), before);
  if (VbLabel* badge = landed->label1000(1)) {
    EXPECT_EQ(badge->Caption(),
              "Company Date and Time\r\nJanuary " + std::to_string(dayOfJanuary2012) + ", 2012\r\n at 13:00:00");
  }
}

}  // namespace krvg::testing
