// The little scene behind the unit map, as one step of the window's 100 ms timer without Qt: the
// lighthouse's beam turns, two ships sail across at mid-height and pass behind the hill, and an
// aircraft takes off from one edge about every ten seconds and crosses in a zig-zag.
//
// The counters outlive the window (a window opened again goes on where it stopped); the places of
// the pictures start afresh with every load. The scene draws from a generator of its own, so the
// game's draws never depend on whether the window is open.
#pragma once

#include <cstdint>

#include "data/services.h"

namespace krvg {

struct SceneCounters {
  int32_t AnimationTick = 0;
  uint8_t LighthouseFrame = 0;  // 0 to 39; the frame shown is 3 + LighthouseFrame / 10
  uint8_t AircraftCourse = 0;   // 0 right and down, 1 right and up, 2 left and down, 3 left and up
  int32_t LastLaunchTick = 0;
};

// The pictures' places in twips, as the window's load lays them out.
struct ScenePlaces {
  double ShipLeftwardLeft = 11880;   // Image5(0)
  double ShipRightwardLeft = 10080;  // Image5(1)
  double ShipWidth = 480;
  bool ShipLeftwardVisible = true;
  bool ShipRightwardVisible = true;
  double AircraftLeft = 14760;  // Image6
  double AircraftTop = 2520;
  int AircraftPicture = -1;     // the course whose picture the aircraft shows; -1 none yet
};

// What the step works against.
struct SceneFrame {
  double ScreenWidth = 20490;
  double HillLeft = 0;       // Image7(0)
  double HillWidth = 0;
  double WindowHeight = 0;   // the window on show
};

inline constexpr double kAircraftRightEdge = 14760;

struct SceneStep {
  int HiddenLighthouse = 3;  // Image7(n) to hide, then the one to show
  int ShownLighthouse = 3;
  bool TakeOffSound = false;
};

// One timer tick.
SceneStep StepScene(SceneCounters& counters, ScenePlaces& places, const SceneFrame& frame, IRandom& random);

}  // namespace krvg
