// The few ways in which the game's core reaches the outside world. The program wires real
// implementations; tests wire fakes (see tests/support).
#pragma once

#include <cstdint>
#include <string>

namespace krvg {

// Real time. Date serials count days from 30 December 1899 with the time of day as the fraction.
class IClock {
 public:
  virtual ~IClock() = default;
  // The machine's local date and time as a date serial (what the clock panel shows).
  virtual double Now() const = 0;
  // A monotonic reading in seconds; only differences mean anything. Throttles and waits use it,
  // so a clock change or midnight never freezes them.
  virtual double MonotonicSeconds() const = 0;
  // Block the caller for the given number of seconds (tests advance their fake instead).
  virtual void Sleep(double seconds) = 0;
};

// One uniform generator on [0, 1) for the whole game.
class IRandom {
 public:
  virtual ~IRandom() = default;
  virtual double Next() = 0;
  // Seed afresh from the system timer; deterministic generators may ignore it.
  virtual void reseedFromClock() = 0;
};

// What the engine asks of the windows. Every call refers to the window on show; the desktop
// side forwards it to that window, tests record it. Calls the window on show cannot take are
// the desktop side's concern, not the engine's.
class UiHooks {
 public:
  virtual ~UiHooks() = default;

  // The Tag of the window on show ("" when none).
  virtual std::string CurrentFormTag() const = 0;

  // By-name refresh methods of the window on show, with the argument lists the callers pass.
  virtual void update_display() = 0;
  virtual void update_display(int16_t distant_control) = 0;
  virtual void update_display(int16_t distant_control, int16_t Index1) = 0;
  virtual void UpDateBourse() = 0;
  virtual void UpdateArrows() = 0;
  virtual void update_calendar() = 0;
  virtual void display() = 0;

  // The cash-flow tool window floats beside whatever window is on show; it refreshes after
  // every live reload while it is visible.
  virtual void RefreshCashFlowIfVisible() = 0;

  // ---- the heartbeat's occasions ----------------------------------------------------------
  // The engine says what happened; the desktop side applies the window Tag tests of each
  // occasion and calls the window on show. Empty here, so hooks that do not care need not
  // override them.
  // The first tick of a new game day, before the day's simulation step and due decisions.
  virtual void NewGameDay() {}
  // A quotation step has moved the exchange quotations.
  virtual void QuotationStep() {}
  // The running quarter has moved on since the previous tick.
  virtual void QuarterChanged() {}
  // Every tick while the clock runs, after the game work: the window state, the clock hands,
  // the badge and overview texts, the main window's closing items and the window icon.
  virtual void HeartbeatTick() {}

  // ---- decision logs ----------------------------------------------------------------------
  // A decision of the corporation was just taken: the decision window on show refills its log
  // from the decision files when kind (the kind x 10: 60 production, 70 materials, 80 transport,
  // 130 capacity investment, ...) names its log; any other window shows no change.
  virtual void ShowDecisionLog(uint8_t corporation, int16_t kind) {}
};

// A UiHooks that does nothing: the headless runner and tests that do not care use it.
class NullUiHooks : public UiHooks {
 public:
  std::string CurrentFormTag() const override { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  void update_display() override {}
  void update_display(int16_t) override {}
  void update_display(int16_t, int16_t) override {}
  void UpDateBourse() override {}
  void UpdateArrows() override {}
  void update_calendar() override {}
  void display() override {}
  void RefreshCashFlowIfVisible() override {}

 private:
  std::string tag_;
};

}  // namespace krvg
