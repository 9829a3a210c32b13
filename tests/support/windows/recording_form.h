// The stand-in window of the window tests: a StubForm that keeps a journal of every call it gets
// ("BS.Load", "BS.Activate", "Sales_report.update_display(1,0)", "market.Unload") and lets a test
// act as a window would when it loads, activates or quits. The journal outlives the window, so a
// test can read what an unloaded window went through.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/framework/stub_form.h"

namespace krvg {

using CallJournal = std::vector<std::string>;

class RecordingForm : public StubForm {
 public:
  RecordingForm(WindowEnvironment& env, std::string className, std::string tag, std::set<WindowMethod> methods,
                std::shared_ptr<CallJournal> journal);

  void formLoad() override;
  void formActivate() override;
  void quit1() override;

  const std::shared_ptr<CallJournal>& Journal() const { return journal_; }
  // Runs at the end of the stand-in's Load, Activate and quit1.
  std::function<void(RecordingForm&)> OnLoad, OnActivate, OnQuit;

 protected:
  void Called(const std::string& what) override;

 private:
  std::shared_ptr<CallJournal> journal_;
};

// Registers a RecordingForm for every window class of the game, with the Tag and the refresh
// methods of its row and the controls that shared code reaches on it, all writing to one journal.
// A test that needs a real window registers its factory afterwards.
void RegisterStandInWindows(WindowEnvironment& env, std::shared_ptr<CallJournal> journal);

}  // namespace krvg
