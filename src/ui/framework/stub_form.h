// A window standing for one that is not built yet: any class name, any Tag, any set of the
// public refresh methods. It does nothing when called but name the call to Called ("Load",
// "Activate", "update_display(1,0)", "Unload"), where the tests' recording stand-in keeps a
// journal of them.
#pragma once

#include <set>
#include <string>

#include "ui/framework/form.h"

namespace krvg {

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
  StubForm(WindowEnvironment& env, std::string className, std::string tag, std::set<WindowMethod> methods);

  bool Offers(WindowMethod method) const override { return methods_.count(method) > 0; }

  void formLoad() override;
  void formActivate() override;
  void formUnload() override;

  void update_display() override;
  // Both one-argument lists land here; the call is named the same for either.
  void update_display(int16_t value) override;
  void update_display(uint8_t distant_control, uint8_t Index1) override;
  void UpDateBourse() override;
  void UpdateArrows() override;
  void update_calendar() override;
  void display() override;
  void quit1() override;


 protected:
  // Each call the stand-in gets, named as above; nothing happens by default.
  virtual void Called(const std::string& what) {}

 private:
  std::set<WindowMethod> methods_;
};

// Gives a window the controls that shared code reaches on it by its Tag: the shortcut menu, the
// badge and clock, the hint grid and editor, the main window's closing items, the Gazette's date.
void AddContractControls(Form& form);

}  // namespace krvg
