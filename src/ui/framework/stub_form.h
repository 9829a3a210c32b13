// A window standing for one that is not built yet, or for any window in a test: any class
// name, any Tag, any set of the public refresh methods, and a journal of every call it gets
// ("BS.Load", "BS.Activate", "Sales_report.update_display(1,0)", "market.Unload"). The journal
// outlives the window, so a test can read what an unloaded window went through.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/framework/form.h"

namespace krvg {

using CallJournal = std::vector<std::string>;

class StubForm : public Form,
                 public IUpdateDisplay,
                 public IUpdateDisplayDistant,
                 public IUpdateDisplayReport,
                 public IUpdateDisplaySpecial,
                 public IUpDateBourse,
                 public IUpdateArrows,
                 public IUpdateCalendar,
                 public IDisplay,
                 public IQuitGame {
  Q_OBJECT
 public:
  StubForm(WindowEnvironment& env, std::string className, std::string tag,
           std::set<WindowMethod> methods, std::shared_ptr<CallJournal> journal);

  bool Offers(WindowMethod method) const override { return methods_.count(method) > 0; }

  void formLoad() override;
  void formActivate() override;
  void formUnload() override;

  void update_display() override;
  // Both one-argument lists land here; the journal reads the same for either.
  void update_display(int16_t value) override;
  void update_display(uint8_t distant_control, uint8_t Index1) override;
  void UpDateBourse() override;
  void UpdateArrows() override;
  void update_calendar() override;
  void display() override;
  void quit1() override;

  const std::shared_ptr<CallJournal>& Journal() const { return journal_; }
  // Runs at the end of the stub's Load, Activate and quit1, so a test can act as a window would.
  std::function<void(StubForm&)> OnLoad, OnActivate, OnQuit;

 private:
  void Note(const std::string& what);
  std::set<WindowMethod> methods_;
  std::shared_ptr<CallJournal> journal_;
};

// Registers a StubForm for every window class of the game, with the Tag and the refresh methods
// its contract gives it and the controls that shared code reaches on it, all writing to one
// journal. The windows built later replace their stand-ins by registering their own factories.
void RegisterStandInWindows(WindowEnvironment& env, std::shared_ptr<CallJournal> journal);

// Gives a window the controls that shared code reaches on it by its Tag: the shortcut menu, the
// badge and clock, the hint grid and editor, the main window's closing items, the Gazette's date.
void AddContractControls(Form& form);

}  // namespace krvg
