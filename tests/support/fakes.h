// Test doubles for the services the game core reaches the outside through.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/services.h"
#include "data/system_services.h"

namespace krvg::testing {

// A clock that moves only when a test moves it. Sleep advances it instead of blocking.
class FakeClock : public IClock {
 public:
  explicit FakeClock(double now = 40909.0, double monotonic = 1000.0) : now_(now), mono_(monotonic) {}
  double Now() const override { return now_; }
  double MonotonicSeconds() const override { return mono_; }
  void Sleep(double seconds) override {
    slept_ += seconds;
    if (sleepsTakeTime) Advance(seconds);
  }
  // Whether Sleep moves the clock on; cleared, a wait takes no game time, so that a game with a
  // file fault keeps the time line of the same game without it.
  bool sleepsTakeTime = true;

  void SetNow(double serial) { now_ = serial; }
  // Moves both readings on by the given real seconds.
  void Advance(double seconds) {
    mono_ += seconds;
    now_ += seconds / 86400.0;
  }
  double sleptTotal() const { return slept_; }

 private:
  double now_;
  double mono_;
  double slept_ = 0.0;
};

// A repeatable generator: the standard one with a fixed seed, never reseeded from the clock.
class SeededRandom : public IRandom {
 public:
  explicit SeededRandom(uint32_t seed = 1) : inner_(seed) {}
  double Next() override { ++draws_; return inner_.Next(); }
  void reseedFromClock() override { ++reseeds_; }
  // The draws are counted back too: a state put back has drawn what it had drawn then.
  bool SaveState(std::unique_ptr<State>& state) const override { return SaveValueState(state, Kept{inner_, draws_}); }
  bool RestoreState(const State& state) override {
    Kept kept;
    if (!RestoreValueState(state, kept)) return false;
    inner_ = kept.inner;
    draws_ = kept.draws;
    return true;
  }
  int draws() const { return draws_; }
  int reseeds() const { return reseeds_; }

 private:
  struct Kept {
    StandardRandom inner;
    int draws = 0;
  };
  StandardRandom inner_;
  int draws_ = 0;
  int reseeds_ = 0;
};

// Hands out the values a test scripted, in order; running out fails the test.
class ScriptedRandom : public IRandom {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<double> values) : values_(values.begin(), values.end()) {}
  void Push(double v) { values_.push_back(v); }
  double Next() override;
  void reseedFromClock() override { ++reseeds_; }
  // The values drawn since the state was taken are handed out again.
  bool SaveState(std::unique_ptr<State>& state) const override { return SaveValueState(state, Kept{values_, draws_}); }
  bool RestoreState(const State& state) override {
    Kept kept;
    if (!RestoreValueState(state, kept)) return false;
    values_ = std::move(kept.values);
    draws_ = kept.draws;
    return true;
  }
  size_t remaining() const { return values_.size(); }
  int draws() const { return draws_; }
  int reseeds() const { return reseeds_; }

 private:
  struct Kept {
    std::deque<double> values;
    int draws = 0;
  };
  std::deque<double> values_;
  int draws_ = 0;
  int reseeds_ = 0;
};

// Records every call the engine makes on the window side, as text: "update_display()",
// "update_display(1)", "update_display(1,0)", "UpDateBourse()", "CashFlow" and so on; the
// heartbeat's occasions by their names ("NewGameDay", "QuotationStep", "QuarterChanged",
// "HeartbeatTick"); a decision log as "ShowDecisionLog(1,70)"; start-up and the timers as
// "ShowMainWindow", "PlaySoundEffect(11)", "ShowStartupMessage(Loading Gazette)",
// "EndProgram(1: message)" and so on.
class RecordingUiHooks : public UiHooks {
 public:
  std::string tag;
  std::vector<std::string> calls;

  std::string CurrentFormTag() const override { return tag; }
  void update_display() override { calls.push_back("update_display()"); }
  void update_display(int16_t a) override { calls.push_back("update_display(" + std::to_string(a) + ")"); }
  void update_display(int16_t a, int16_t b) override {
    calls.push_back("update_display(" + std::to_string(a) + "," + std::to_string(b) + ")");
  }
  void UpDateBourse() override { calls.push_back("UpDateBourse()"); }
  void UpdateArrows() override { calls.push_back("UpdateArrows()"); }
  void update_calendar() override { calls.push_back("update_calendar()"); }
  void display() override { calls.push_back("display()"); }
  void RefreshCashFlowIfVisible() override { calls.push_back("CashFlow"); }
  void NewGameDay() override { calls.push_back("NewGameDay"); }
  void QuotationStep() override { calls.push_back("QuotationStep"); }
  void QuarterChanged() override { calls.push_back("QuarterChanged"); }
  void HeartbeatTick() override { calls.push_back("HeartbeatTick"); }
  void ShowDecisionLog(uint8_t corporation, int16_t kind) override {
    calls.push_back("ShowDecisionLog(" + std::to_string(corporation) + "," + std::to_string(kind) + ")");
  }

  // What the login answers: the quarter-length option, or -1 for "Exit Game".
  int loginChoice = 0;
  int RunIntroductionAndLogin() override {
    calls.push_back("RunIntroductionAndLogin");
    return loginChoice;
  }
  void ShowMainWindow() override { calls.push_back("ShowMainWindow"); }
  void SelectScreenUpdateOption(int index) override {
    calls.push_back("SelectScreenUpdateOption(" + std::to_string(index) + ")");
  }
  void SetBusyPointer(bool busy) override { calls.push_back(busy ? "SetBusyPointer(1)" : "SetBusyPointer(0)"); }
  void ShowStartupMessage(const std::string& text) override { calls.push_back("ShowStartupMessage(" + text + ")"); }
  void ShowGazetteIcon() override { calls.push_back("ShowGazetteIcon"); }
  void ListMemoInbox(uint8_t c) override { calls.push_back("ListMemoInbox(" + std::to_string(c) + ")"); }
  void PlaySoundEffect(uint8_t n) override { calls.push_back("PlaySoundEffect(" + std::to_string(n) + ")"); }
  void AnnounceLogin(const std::string& message, const std::string& title) override {
    calls.push_back("AnnounceLogin(" + title + ": " + message + ")");
  }
  void LoadCorporationLogo(const std::string& file) override { calls.push_back("LoadCorporationLogo(" + file + ")"); }
  void RefreshClockPanel() override { calls.push_back("RefreshClockPanel"); }
  void RefreshLogoAndMemoIcons() override { calls.push_back("RefreshLogoAndMemoIcons"); }
  void EndProgram(const std::string& message, int exitStatus) override {
    calls.push_back("EndProgram(" + std::to_string(exitStatus) + ": " + message + ")");
  }

  // The calls made to the window on show, without the cash-flow refresh.
  std::vector<std::string> windowCalls() const;
  void clear() { calls.clear(); }
};

}  // namespace krvg::testing
