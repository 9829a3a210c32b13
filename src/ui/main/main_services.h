// The desktop services the main window uses beyond those every window has: the printer set-up
// dialog, the help window and the showing of a window modally. Each is an interface, so window
// tests record the calls instead of blocking on a dialog.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <QRect>

class QWidget;

namespace krvg {

class Form;

// The platform's printer set-up dialog. A cancel or a failure of the dialog is the player's
// business: nothing is reported and nothing is printed.
class IPrinterSetup {
 public:
  virtual ~IPrinterSetup() = default;
  virtual void ShowPrinterSetup(QWidget* parent) = 0;
};

class QtPrinterSetup : public IPrinterSetup {
 public:
  void ShowPrinterSetup(QWidget* parent) override;
};

// Our help: a page of the help folder under the program folder. `room` is where the viewer may
// open, in screen pixels: the main window below its menu bar, so that the menus stay in reach.
class IHelpViewer {
 public:
  virtual ~IHelpViewer() = default;
  virtual void ShowHelpPage(const std::filesystem::path& page, const QRect& room) = 0;
};

struct MainWindowServices {
  IPrinterSetup* Printer = nullptr;
  IHelpViewer* Help = nullptr;
  // Waits while a window shown modally is open, and returns when it has been closed or unloaded.
  // Empty: an event loop of its own runs until the window goes (WaitUntilFormCloses).
  std::function<void(Form&)> WaitWhileModal;
};

// Runs the events until the window is hidden or destroyed; returns at once when it is not shown.
void WaitUntilFormCloses(Form& form);

// Shows the window modally over the window the player is in (FormRegistry::ShowModal) and waits
// until it has been closed or unloaded: `wait`, else WaitUntilFormCloses. Returns at once when the
// window went away while being shown.
void ShowModalAndWait(Form& form, const std::function<void(Form&)>& wait);

}  // namespace krvg
