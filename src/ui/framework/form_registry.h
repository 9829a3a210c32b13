// The windows of the game by class name: each is created on first use from its factory, loaded
// once, shown and activated by navigation, and unloaded (destroyed) when left, so nothing of a
// window's state survives to its next opening. The registry also holds CurrentForm, the window
// the player works in, which shared code reaches by its Tag.
//
// Activation is the registry's, not Qt's: a window is activated when it becomes the game's active
// window and was not before, whether navigation shows it or the player brings it forward (Alt+Tab,
// a click on it, the window manager's list), from another of the game's windows or back to it. A
// window the player brings forward runs its activation, and a window that can be current is
// current before any of its handlers take the player's click or key: the press or the key that
// reaches it activates it first where the desktop has not done so yet. A message box the window
// raised, or another program on the desktop, never takes the game's activation from it: back from
// those, nothing runs again. Nor does a focus change the player did not make: while the desktop
// has yet to give the focus to the window the game has just put in front, its activation of
// another window of the game is the desktop catching up, and activates nothing (DesktopActivated);
// when that wait ends, the window the desktop holds active is the one the player works in.
//
// A click is the window's that took its press, from the press to the release, and a press ends
// only when the player leaves its window: when another window becomes the one they work in
// (CurrentForm, which is where the player's bringing a window forward lands too), when the pressed
// window hides or goes, or when a box comes up and takes the release. A tool window taking the
// focus for the window (the cash-flow window) and the desktop catching up change nothing. A press
// that ends before its release puts away what it showed (Form::EndPress), and its release, and its
// moves meanwhile, reach none of the handlers, as does a release on a window that took no press
// of it. The registry's watch sees every press, release and key before any window's own watch
// does (application_watch.h).
//
// Every way of leaving a window ends in Unload, and Unload never leaves CurrentForm on a window
// that is gone: the player lands on a window that becomes current, so the clock and the badge go
// on moving on the window in sight. A window that is gone runs nothing: its watches and clocks stop
// at its unload, and it is destroyed only once none of its handlers is still running.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QPointF>
#include <QPointer>

#include "platform/key_catcher.h"
#include "ui/framework/form.h"

class QEvent;
class QMouseEvent;
class QTimer;

namespace krvg {

struct WindowEnvironment;

class FormRegistry : private KeysRequestWatcher {
 public:
  using Factory = std::function<std::unique_ptr<Form>(WindowEnvironment&)>;

  explicit FormRegistry(WindowEnvironment& env);
  ~FormRegistry();
  FormRegistry(const FormRegistry&) = delete;
  FormRegistry& operator=(const FormRegistry&) = delete;

  // A later registration of the same class name (letter case ignored) replaces the earlier one.
  void RegisterClass(std::string_view className, Factory factory);
  bool IsRegistered(std::string_view className) const;
  std::vector<std::string> RegisteredClasses() const;

  // The window object of a class, created from its factory when there is none yet (its controls
  // stand as designed; Load has not run). Throws std::out_of_range for an unknown class.
  Form* Instance(std::string_view className);
  // The window of a class when it exists, else nullptr; never creates one.
  Form* Existing(std::string_view className) const;
  // The window, loaded: its Load runs on first use.
  Form* Load(std::string_view className);
  Form* Load(Form* form);
  bool IsLoaded(std::string_view className) const;

  // Loads the window if needed, shows it (maximised when its design says so) and activates it
  // when it was not the active window; either way it ends with the keys (GiveKeysBackTo).
  Form* Show(std::string_view className);
  void Show(Form* form);
  // Shows the window modally over the window the player is in, which it names as its owner so
  // that the desktop keeps it above that window (Form::SetOwner); the first window of the game
  // stands over none. Returns at once: the caller waits for it as it needs to.
  void ShowModal(Form* form);
  // Hides the window; it stays loaded and is activated again when it is next shown. A hidden
  // window stays CurrentForm (the comments window stands in for the window it hides).
  void Hide(Form* form);
  // Runs the window's Unload and destroys it; the active window lets go of it. The window may be
  // left by any way (its quit picture or Esc, the close box of its title bar, the window manager's
  // Alt+F4, a program step): when it is CurrentForm, the player lands on another window first, the
  // way the quit picture takes them back. That is the window it was opened from while that still
  // stands on show, else the main window. The main window becomes CurrentForm and is shown and
  // activated before the window goes; any other window beneath (the introduction under the login)
  // just becomes CurrentForm again, as it never left the screen. With neither (the main window not
  // loaded yet), CurrentForm is empty.
  void Unload(std::string_view className);
  void Unload(Form* form);

  // The level of the event loop the program runs in (QThread::loopLevel); a box's or a menu's loop
  // runs above it, inside the handler that opened it. 0 until the program's loop runs (RunProgramLoop
  // sets it): whoever turns the loop before (the start-up, a test) does it at the bottom of the stack.
  void SetProgramLoopLevel(int level) { programLoopLevel_ = level; }

  // The class of the main window, the hub every window returns to.
  static constexpr std::string_view kMainWindowClass = "KRVGDemo";

  Form* CurrentForm() const { return current_; }
  // A window that becomes current remembers the window current before it (see Unload).
  void SetCurrentForm(Form* form);
  // The desktop made the window the active one (the player clicked it, Alt+Tab, the window manager
  // gave it the focus, restored it from an icon), and it still is once that event is over.
  // - While the desktop has yet to give the focus to the window the game asked it to put in front
  //   (navigation showed it, the player landed on it), for at most a second, its activation of
  //   another window of the game is its order catching up with the game's: nothing runs.
  // - Otherwise the player brought the window forward. Another window of the game than the active
  //   one takes the game's activation from it; coming back to a window activates it again.
  // - The window runs its activation, and a window that can be current is current once it has
  //   run (its own activation makes it current where it does so itself). Tool windows and the
  //   windows that stand in for another (rows that never become current) are never activated by
  //   the desktop. A window come back to from a box it raised or from another program never lost
  //   the game's activation, and nothing runs.
  void DesktopActivated(Form* form);
  // Whether the release offered to `widget` is one that a control inside it took first and passes on
  // to it, as Qt offers a release to each parent in turn: the control's, not the widget's.
  bool PassedOnFromInside(const QWidget* widget, const QMouseEvent& release) const;
  // The Tag of CurrentForm, or "" when there is none.
  std::string CurrentFormTag() const;
  // The game's active window: the last one whose activation ran, until another window of the
  // game takes the desktop's focus or the window is hidden or unloaded; nullptr meanwhile.
  Form* ActiveForm() const { return active_; }

 private:
  std::string Key(std::string_view className) const;
  // The top-level window on show that a window opened now stands over: the game's active window,
  // else CurrentForm, else the window current before it (a window made current as it opens, the
  // About box); nullptr when none of them is on show.
  QWidget* WindowBeneath(const Form* form) const;
  // Runs the window's activation unless it is the active window already.
  void Activate(Form* form);
  // A mouse button pressed, or a key pressed, on a control of the game's windows, before the
  // control sees it: the player works in that window. One the desktop has not activated for the
  // game yet is activated first, as the desktop activates a window before the click that
  // activated it reaches a control (so a cell clicked in a decision grid opens its entry on the
  // grid the activation has laid out, and keeps the keys); one that can be current becomes
  // current, so that what its handlers draw on CurrentForm lands on it. Returns false for a key
  // that reaches another window than the current one while the desktop is still catching up with
  // the game's own change of windows: no window takes that key.
  bool TakeInput(QWidget* control, bool key);
  // Every event the program's first watch sees, before the control it is for and before any
  // window's own watch: true when it goes no further.
  bool Watch(QWidget* widget, QEvent* event);
  // A press of a mouse button, double click included: the window that takes it holds it until
  // the release. Returns false when no control takes it.
  bool TakePress(QWidget* control, const QMouseEvent* event);
  // A release, or a move with a button held: a control of the game's windows takes it only while
  // its window holds a press of that button that has not ended.
  bool TakeReleaseOrMove(QWidget* control, QMouseEvent* event);
  // The press held ends before its release: what it showed goes, the control that took it lets go
  // quietly, and the buttons still held are nobody's.
  void EndHeldPress();
  // The window hides or goes: a press held on it ends.
  void LeaveThePressOf(const Form* form);
  // The window unloaded is destroyed once none of its handlers can still be running.
  void Bury(Form* form);
  void LetTheGoneGo();
  // Whether the game still waits for the desktop to give the focus to the window it asked for;
  // the wait ends when the desktop has done so, when that window has left the screen or when
  // the wait has lasted its second.
  bool AwaitingTheDesktop();
  // The desktop's activation of a window came while it was catching up: once the wait is over, the
  // window it holds active is the one the player works in (SettleOnTheDesktopsWindow).
  void HoldActivation();
  void SettleOnTheDesktopsWindow();
  // The player brought the window forward: it runs its activation and is current after it.
  void BringForward(Form* form);
  // The game asks the desktop to give the focus to the top-level window (GiveKeysBackTo): the
  // newest such request is the one the desktop's activations are judged by.
  void KeysRequested(QWidget* window) override;
  // Whether the desktop is still catching up with the window the game asked it for, which is
  // another than `form`; the wait ends when the desktop gives that window the focus, when it has
  // left the screen or when the wait has lasted its second.
  bool DesktopCatchingUp(const Form* form);
  // The row of the window's class says it can be current (a window without one can).
  bool CanBeCurrent(const Form* form) const;
  // Where the player lands when the current window, this one, is left (see Unload).
  void LandFrom(Form* form);
  WindowEnvironment& env_;
  std::map<std::string, std::pair<std::string, Factory>> factories_;  // key: folded name
  std::map<std::string, QPointer<Form>> instances_;
  QPointer<Form> current_;
  QPointer<Form> active_;
  // The top-level window the game asked the desktop to give the focus to, and when (monotonic
  // seconds), until the desktop has done so.
  QPointer<QWidget> awaited_;
  double awaitedSince_ = 0.0;
  // The press of the mouse the player holds: the top-level window of the control that took it, the
  // control, and the buttons of it still held (none once the press has ended).
  struct HeldPress {
    QPointer<QWidget> window;
    QPointer<QWidget> control;
    Qt::MouseButtons buttons;
  };
  HeldPress held_;
  // The last release of a press, as Qt passes it from the control up through its parents: each
  // step of it is taken as the first was.
  struct PassingRelease {
    QPointer<QWidget> origin;  // the control it was given to first
    QPointer<QWidget> step;    // the widget it was last offered to
    unsigned long long timestamp = 0;
    QPointF global;
    int button = 0;
    bool taken = false;
  };
  std::optional<PassingRelease> release_;
  // An activation the desktop gave while it was catching up, to settle once the wait is over.
  bool activationHeld_ = false;
  std::unique_ptr<QTimer> settle_;
  // Windows unloaded inside a box's or a menu's loop, destroyed once the program's own loop runs
  // again (Bury), and the watch over the loop that waits for it.
  std::vector<QPointer<Form>> gone_;
  int programLoopLevel_ = 0;
  QMetaObject::Connection reaperBlocks_;
  QMetaObject::Connection reaperWakes_;
  // Sees the presses, releases and keys of the whole program first (Watch).
  std::unique_ptr<QObject> inputWatch_;
};

// Runs the program's own event loop (QApplication::exec) until the program ends. The registry is
// told the level it runs at, one above the caller's, before it starts: a window left in that loop
// is destroyed once control is back in it, and one left in a box's or a menu's loop once that box
// has closed.
int RunProgramLoop(FormRegistry& registry);

}  // namespace krvg
