// The few ways in which the game's core reaches the outside world. The program wires real
// implementations; tests wire fakes (see tests/support).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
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

  // A generator's state, as SaveState takes it; only the generator that made it reads it.
  class State {
   public:
    virtual ~State() = default;
  };
  // Takes the generator's state into `state`: a state this generator made before is filled
  // again (no new one is made each time), anything else is replaced. False when the generator
  // cannot give its state back: a step of the game that failed is then not tried again.
  virtual bool SaveState(std::unique_ptr<State>& state) const = 0;
  // Puts back a state SaveState took: from then on the generator draws again the numbers it drew
  // after that. False, and nothing changed, for a state it did not make.
  virtual bool RestoreState(const State& state) = 0;
};

// The state of a generator whose state is one value that can be copied.
template <class Value>
class ValueState : public IRandom::State {
 public:
  Value value;
};

template <class Value>
bool SaveValueState(std::unique_ptr<IRandom::State>& state, const Value& value) {
  auto* kept = dynamic_cast<ValueState<Value>*>(state.get());
  if (kept == nullptr) {
    auto made = std::make_unique<ValueState<Value>>();
    kept = made.get();
    state = std::move(made);
  }
  kept->value = value;
  return true;
}

template <class Value>
bool RestoreValueState(const IRandom::State& state, Value& value) {
  const auto* kept = dynamic_cast<const ValueState<Value>*>(&state);
  if (kept == nullptr) return false;
  value = kept->value;
  return true;
}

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

  // ---- start-up and the main window's timers ------------------------------------------------
  // Empty here too; without windows the game logs in at once and says nothing.
  // The introduction, shown modally, with the corporation login inside it. Returns the quarter
  // length the player chose (GameSpeedOption: 0 five minutes, 1 ten, 2 thirty, 3 an hour, 4 two
  // minutes), or -1 when the player left with "Exit Game" (the program then ends).
  virtual int RunIntroductionAndLogin() { return 0; }
  // Makes the main window the window on show and shows it.
  virtual void ShowMainWindow() {}
  // Selects the main window's screen-update option button of this index (0 to 4).
  virtual void SelectScreenUpdateOption(int index) {}
  // The hourglass pointer while the game is busy, the arrow afterwards.
  virtual void SetBusyPointer(bool busy) {}
  // The main window's one-line message grid: shows the text; the empty text hides the line.
  virtual void ShowStartupMessage(const std::string& text) {}
  // Makes the main window's Gazette icon visible.
  virtual void ShowGazetteIcon() {}
  // The memo service: reads the corporation's memo inbox, fills the memo window's list when it
  // is on show and sets the unread-memo flag that makes the main window's memo icons blink.
  virtual void ListMemoInbox(uint8_t corporation) {}
  // Sound effect n ("s" & n & ".krvg"), unless the sound is switched off.
  virtual void PlaySoundEffect(uint8_t sound) {}
  // The login notice: a message box with this text and title, brought to the foreground; when it
  // has been closed the main window shows the corporation's logo.
  virtual void AnnounceLogin(const std::string& message, const std::string& title) {}
  // The corporation logo file to keep as the picture of the hidden picture store.
  virtual void LoadCorporationLogo(const std::string& file) {}
  // Timer1: the main window's clock panel shows the clock's values (engine/game_clock.h says
  // what each control shows).
  virtual void RefreshClockPanel() {}
  // Timer2: the logo is reloaded when its file changed and the new-memo icons blink.
  virtual void RefreshLogoAndMemoIcons() {}
  // The game cannot go on: the player is told why (a data file that cannot be used is named)
  // and the program ends with the exit status. The engine has stopped the clock before it calls
  // this; without windows the message goes to standard error and the caller ends the program.
  virtual void EndProgram(const std::string& message, int exitStatus) {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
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
