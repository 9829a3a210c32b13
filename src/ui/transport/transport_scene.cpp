#include "ui/transport/transport_scene.h"

#include <cmath>

namespace krvg {

namespace {

bool BehindHill(double left, const SceneFrame& f) {
  return left >= f.HillLeft + 0.2 * f.HillWidth && left <= f.HillLeft + 0.8 * f.HillWidth;
}

bool LeftTheScene(const SceneCounters& c, const ScenePlaces& p) {
  return c.AircraftCourse <= 1 ? p.AircraftLeft >= kAircraftRightEdge : p.AircraftLeft <= 0;
}

}  // namespace

SceneStep StepScene(SceneCounters& c, ScenePlaces& p, const SceneFrame& f, IRandom& random) {
  SceneStep step;
  // The lighthouse: each of the four frames stays for ten ticks.
  step.HiddenLighthouse = 3 + c.LighthouseFrame / 10;
  c.LighthouseFrame = static_cast<uint8_t>(c.LighthouseFrame + 1 >= 40 ? 0 : c.LighthouseFrame + 1);
  step.ShownLighthouse = 3 + c.LighthouseFrame / 10;

  // A ship that has sailed out waits for its turn before it comes back at the other edge.
  if (p.ShipLeftwardLeft <= 0 && c.AnimationTick % 2000 == 0) p.ShipLeftwardLeft = f.ScreenWidth;
  if (p.ShipRightwardLeft >= f.ScreenWidth && c.AnimationTick % 1500 == 0) p.ShipRightwardLeft = -p.ShipWidth;
  p.ShipLeftwardVisible = !BehindHill(p.ShipLeftwardLeft, f);
  p.ShipLeftwardLeft -= 10;
  p.ShipRightwardVisible = !BehindHill(p.ShipRightwardLeft, f);
  p.ShipRightwardLeft += 10;

  // Take-off, once the aircraft is out of sight and a hundred ticks have passed since the last.
  if (LeftTheScene(c, p) && c.AnimationTick > c.LastLaunchTick + 100) {
    c.LastLaunchTick = c.AnimationTick;
    c.AircraftCourse = static_cast<uint8_t>(std::floor(random.Next() * 4));
    if (c.AircraftCourse > 3) c.AircraftCourse = 3;
    p.AircraftPicture = c.AircraftCourse;
    p.AircraftLeft = c.AircraftCourse <= 1 ? 0 : kAircraftRightEdge;
    step.TakeOffSound = true;
    if (p.AircraftTop > f.WindowHeight / 2 || p.AircraftTop < 0) p.AircraftTop = random.Next() * f.WindowHeight / 2;
  }

  // The flight.
  p.AircraftLeft += c.AircraftCourse <= 1 ? 600 : -600;
  p.AircraftTop += (c.AircraftCourse == 0 || c.AircraftCourse == 2) ? 60 : -60;

  // Every third second it turns between descending and climbing.
  if (c.AnimationTick % 30 == 0) {
    c.AircraftCourse = static_cast<uint8_t>(c.AircraftCourse ^ 1);
    p.AircraftPicture = c.AircraftCourse;
  }
  ++c.AnimationTick;
  return step;
}

}  // namespace krvg
