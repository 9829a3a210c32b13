#include "ui/framework/form_registry.h"

#include <stdexcept>
#include <utility>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>

#include "platform/key_catcher.h"
#include "platform/window_scroller.h"
#include "ui/framework/application_watch.h"
#include "ui/framework/form.h"
#include "ui/framework/window_contract_logic.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

// Whether an object Qt hands the input watch is a widget. The browser's web engine hands it
// objects of its own that are built without run-time type information: asking them is sound, but
// the undefined-behaviour sanitizer's type check takes them for objects of no known type and stops
// the game, so the check is left out of this one question.
#if defined(__GNUC__) || defined(__clang__)
__attribute__((no_sanitize("vptr")))
#endif
bool IsWidget(const QObject* object) {
  return object->isWidgetType();
}

// Hands the registry the events of the whole program before the control they are for sees them.
class InputWatch : public QObject {
 public:
  explicit InputWatch(std::function<bool(QWidget*, QEvent*)> watch) : watch_(std::move(watch)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
      case QEvent::KeyPress:
      case QEvent::ShortcutOverride:
      case QEvent::WindowActivate:
      case QEvent::Show:
        break;
      default:
        return false;
    }
    if (!IsWidget(watched)) return false;
    return watch_(static_cast<QWidget*>(watched), event);
  }

 private:
  std::function<bool(QWidget*, QEvent*)> watch_;
};

// The window of the game a control stands on, or nullptr for another window (a box, a menu).
Form* GameWindowOf(QWidget* control) { return qobject_cast<Form*>(HostedWindow(control->window())); }

// A press that ends before its release still ends, in the control that took it, what it began
// there (a scroll bar's repeat, a panel's drag, a button held down): the control takes a release of
// each button held where the pointer is, with its signals held and past every watch, so none of the
// window's handlers hears of it. A window's own surface takes none: its release handler is the
// window's.
void QuietRelease(QWidget* control, Qt::MouseButtons buttons) {
  if (!control || qobject_cast<Form*>(control)) return;
  const QPointer<QWidget> alive = control;
  const QPointF global = QCursor::pos();
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (!(buttons & button) || !alive) continue;
    buttons &= ~button;
    QMouseEvent release(QEvent::MouseButtonRelease, control->mapFromGlobal(global), global, button, buttons,
                        Qt::NoModifier);
    const QSignalBlocker quiet(control);
    static_cast<QObject*>(control)->event(&release);
  }
}

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

// The window stands where the player can see it: shown, and not iconified by the desktop.
bool OnShow(const QWidget* window) { return window->isVisible() && !window->window()->isMinimized(); }

// How long the desktop may take to give the focus to a window the game put in front before an
// activation of another window counts as the player's own again.
constexpr double kDesktopCatchUpSeconds = 1.0;
// How often a held activation looks whether the wait is over.
constexpr int kSettleMilliseconds = 100;

}  // namespace

FormRegistry::FormRegistry(WindowEnvironment& env) : env_(env) {
  if (QCoreApplication::instance()) {
    inputWatch_ = std::make_unique<InputWatch>([this](QWidget* widget, QEvent* event) { return Watch(widget, event); });
    SetFirstApplicationWatch(inputWatch_.get());
    settle_ = std::make_unique<QTimer>();
    settle_->setInterval(kSettleMilliseconds);
    settle_->callOnTimeout([this] { SettleOnTheDesktopsWindow(); });
  }
  SetKeysRequestWatcher(this);
}

FormRegistry::~FormRegistry() {
  if (CurrentKeysRequestWatcher() == this) SetKeysRequestWatcher(nullptr);
  QObject::disconnect(reaperBlocks_);
  QObject::disconnect(reaperWakes_);
  settle_.reset();
  inputWatch_.reset();
  for (auto& [key, form] : instances_) delete form.data();
  for (const QPointer<Form>& form : gone_) delete form.data();
}

std::string FormRegistry::Key(std::string_view className) const { return FoldCase(className); }

void FormRegistry::RegisterClass(std::string_view className, Factory factory) {
  factories_[Key(className)] = {std::string(className), std::move(factory)};
}

bool FormRegistry::IsRegistered(std::string_view className) const {
  return factories_.count(Key(className)) > 0;
}

std::vector<std::string> FormRegistry::RegisteredClasses() const {
  std::vector<std::string> names;
  for (const auto& [key, entry] : factories_) names.push_back(entry.first);
  return names;
}

Form* FormRegistry::Existing(std::string_view className) const {
  auto it = instances_.find(Key(className));
  return it == instances_.end() ? nullptr : it->second.data();
}

Form* FormRegistry::Instance(std::string_view className) {
  if (Form* form = Existing(className)) return form;
  auto it = factories_.find(Key(className));
  if (it == factories_.end())
    throw std::out_of_range("no window class \"" + std::string(className) + "\" is registered");
  std::unique_ptr<Form> form = it->second.second(env_);
  Form* raw = form.release();
  instances_[Key(className)] = raw;
  return raw;
}

Form* FormRegistry::Load(std::string_view className) { return Load(Instance(className)); }

Form* FormRegistry::Load(Form* form) {
  if (form && !form->loaded_) {
    form->loaded_ = true;
    form->formLoad();
  }
  return form;
}

bool FormRegistry::IsLoaded(std::string_view className) const {
  const Form* form = Existing(className);
  return form && form->IsLoaded();
}

Form* FormRegistry::Show(std::string_view className) {
  Form* form = Instance(className);
  Show(form);
  return form;
}

void FormRegistry::Show(Form* form) {
  if (!form) return;
  Load(form);
  if (Existing(form->ClassName()) != form) return;  // the window unloaded itself while loading
  if (form->DesignMaximised())
    form->ShowMaximised();
  else
    form->show();
  if (active_ != form) {
    Activate(form);
    // What the activation put on show (a view's own controls) may not fit the screen.
    if (form->DesignMaximised() && Existing(form->ClassName()) == form && form->isVisible()) form->ShowMaximised();
  } else {
    // Shown again while it is the game's active window: the keys come back to its key catcher as
    // they do at its activation, wherever the window last had the focus.
    GiveKeysBackTo(form);
  }
}

void FormRegistry::ShowModal(Form* form) {
  if (!form) return;
  // Chosen before the window loads: its Load may make it CurrentForm (the login).
  const QPointer<QWidget> beneath = WindowBeneath(form);
  form->setWindowModality(Qt::ApplicationModal);
  Load(form);
  if (Existing(form->ClassName()) != form) return;  // the window unloaded itself while loading
  form->SetOwner(beneath);
  Show(form);
}

QWidget* FormRegistry::WindowBeneath(const Form* form) const {
  for (Form* candidate : {active_.data(), current_.data(), form->openedFrom_.data()})
    if (candidate && candidate != form && OnShow(candidate)) return candidate->window();
  return nullptr;
}

void FormRegistry::Activate(Form* form) {
  if (!form || active_ == form) return;
  active_ = form;
  // The keys start at the window's key catcher, so that its keys (Ctrl+Shift+C for the cash
  // flow) work as soon as the window opens; the window's own activation may give them elsewhere.
  GiveKeysBackTo(form);
  form->formActivate();
}

void FormRegistry::Hide(Form* form) {
  if (!form) return;
  LeaveThePressOf(form);
  form->hide();
  if (active_ == form) active_ = nullptr;
}

void FormRegistry::Unload(std::string_view className) {
  if (Form* form = Existing(className)) Unload(form);
}

void FormRegistry::Unload(Form* form) {
  if (!form || Existing(form->ClassName()) != form) return;  // not ours, or unloaded already
  if (current_ == form) {
    LandFrom(form);
    // The main window's activation may have unloaded this window already (the introduction).
    if (Existing(form->ClassName()) != form) return;
  }
  LeaveThePressOf(form);
  instances_.erase(Key(form->ClassName()));
  if (form->loaded_) form->formUnload();
  form->hide();
  if (active_ == form) active_ = nullptr;
  if (current_ == form) current_ = nullptr;
  // Nothing of a window that is gone runs: its watches over the program's input go with it, and so
  // do its clocks. Every clock of a window is one of its objects, those it holds as members too
  // (their parent is the window, or an object of the window's that holds them).
  RemoveApplicationWatchesOf(form);
  for (QTimer* timer : form->findChildren<QTimer*>()) timer->stop();
  Bury(form);
}

void FormRegistry::Bury(Form* form) {
  // The window may be unloading itself from one of its own handlers: it is destroyed once that has
  // returned. Qt destroys it when control is back in the event loop the unload ran in; where that is
  // a box's or a menu's loop, the handler that opened the box may be the window's own, so it waits
  // until the program's own loop runs again.
  if (LoopLevel() <= programLoopLevel_) {
    form->deleteLater();
    return;
  }
  gone_.emplace_back(form);
  auto* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher || reaperBlocks_) return;
  reaperBlocks_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { LetTheGoneGo(); });
  reaperWakes_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] { LetTheGoneGo(); });
}

void FormRegistry::LetTheGoneGo() {
  if (LoopLevel() > programLoopLevel_) return;
  QObject::disconnect(reaperBlocks_);
  QObject::disconnect(reaperWakes_);
  reaperBlocks_ = {};
  reaperWakes_ = {};
  for (const QPointer<Form>& form : std::exchange(gone_, {}))
    if (form) form->deleteLater();
}

void FormRegistry::SetCurrentForm(Form* form) {
  if (form && form != current_) {
    // The player works in another window now: a press held on any other ends.
    if (held_.window != form->window()) EndHeldPress();
    form->openedFrom_ = current_;
  }
  current_ = form;
}

void FormRegistry::LandFrom(Form* form) {
  Form* beneath = form->openedFrom_;
  if (beneath && (beneath == form || Existing(beneath->ClassName()) != beneath || !beneath->loaded_ || !OnShow(beneath)))
    beneath = nullptr;
  Form* main = Existing(kMainWindowClass);
  if (main && (main == form || !main->loaded_)) main = nullptr;
  if (beneath && beneath != main) {
    current_ = beneath;
    return;
  }
  if (!main) {
    current_ = nullptr;
    return;
  }
  // Back to the main window as its quit picture takes the player: current first, then shown.
  SetCurrentForm(main);
  Show(main);
}

bool FormRegistry::CanBeCurrent(const Form* form) const {
  const WindowDescriptor* row = env_.Windows.FindClass(form->ClassName());
  return !row || row->BecomesCurrent;
}

void FormRegistry::KeysRequested(QWidget* window) {
  // A window the desktop has made the active one already gets nothing more from it.
  awaited_ = window->isActiveWindow() ? nullptr : window;
  awaitedSince_ = env_.Game.Clock().MonotonicSeconds();
}

bool FormRegistry::AwaitingTheDesktop() {
  if (!awaited_) return false;
  if (!OnShow(awaited_) || awaited_->isActiveWindow() ||
      env_.Game.Clock().MonotonicSeconds() - awaitedSince_ >= kDesktopCatchUpSeconds)
    awaited_ = nullptr;
  return awaited_ != nullptr;
}

bool FormRegistry::DesktopCatchingUp(const Form* form) {
  if (awaited_ && awaited_ == form->window()) awaited_ = nullptr;
  return AwaitingTheDesktop();
}

void FormRegistry::HoldActivation() {
  activationHeld_ = true;
  if (settle_ && !settle_->isActive()) settle_->start();
}

void FormRegistry::SettleOnTheDesktopsWindow() {
  if (activationHeld_ && AwaitingTheDesktop()) return;
  if (settle_) settle_->stop();
  if (!std::exchange(activationHeld_, false)) return;
  // The player brought a window forward while the game waited for the desktop: the window the
  // desktop holds active now is the one they work in.
  QWidget* top = QApplication::activeWindow();
  auto* form = top ? qobject_cast<Form*>(HostedWindow(top)) : nullptr;
  if (form && form != active_) DesktopActivated(form);
}

void FormRegistry::LeaveThePressOf(const Form* form) {
  if (held_.window == form->window()) EndHeldPress();
}

void FormRegistry::EndHeldPress() {
  if (!held_.window || !held_.buttons) return;
  const HeldPress ended = std::exchange(held_, {held_.window, {}, {}});
  if (Form* pressed = GameWindowOf(ended.window)) pressed->EndPress();
  QuietRelease(ended.control, ended.buttons);
}

bool FormRegistry::Watch(QWidget* widget, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return !TakePress(widget, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      if (TakeReleaseOrMove(widget, static_cast<QMouseEvent*>(event))) return false;
      event->accept();  // taken by none: Qt passes it on to no parent either
      return true;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
      const QPointer<QWidget> alive = widget;
      if (TakeInput(widget, true) && alive) return false;
      // A shortcut (a menu's or a button's mnemonic) fires unless its override is accepted; the key
      // then comes as a key press, which nobody takes either.
      if (event->type() == QEvent::ShortcutOverride) event->accept();
      return true;
    }
    case QEvent::WindowActivate:
      // The desktop has given the window the game asked for the focus: its wait is over, even if
      // the player takes the focus elsewhere before the game looks.
      if (widget == awaited_) awaited_ = nullptr;
      return false;
    case QEvent::Show:
      // A box (or another modal window) that comes up while a button is held takes the release
      // the desktop gives: the press ends now, and what it showed goes with it.
      if (widget->isWindow() && widget->isModal() && widget != held_.window) EndHeldPress();
      return false;
    default:
      return false;
  }
}

bool FormRegistry::TakePress(QWidget* control, const QMouseEvent* event) {
  release_.reset();
  const QPointer<QWidget> alive = control;
  const QPointer<QWidget> window = control->window();
  // A second button pressed while the window's press is on joins it. A press on another window
  // ends the one held there (its release went to another program), and a button held from a press
  // that has ended stays out: its release is nobody's.
  Qt::MouseButtons buttons = event->button();
  if (held_.window == window)
    buttons |= held_.buttons & event->buttons();
  else
    EndHeldPress();
  held_ = {};
  TakeInput(control, false);
  // A control the activation took away takes nothing, and its window holds no press.
  if (!alive) return false;
  // Qt offers the press to the control's parents until one takes it: the last one offered holds it.
  held_ = {window, control, buttons};
  return true;
}

bool FormRegistry::TakeReleaseOrMove(QWidget* control, QMouseEvent* event) {
  const bool release = event->type() == QEvent::MouseButtonRelease;
  if (!release && event->buttons() == Qt::NoButton) return true;  // the pointer passing over
  QWidget* window = control->window();
  // A parent is an ancestor within the same window only.
  if (release && release_ && release_->step && release_->step != control && control->isAncestorOf(release_->step) &&
      release_->timestamp == event->timestamp() && release_->global == event->globalPosition() &&
      release_->button == int(event->button())) {
    release_->step = control;
    return release_->taken;  // the same release, passed on to a parent
  }
  // Most of it goes to the window that holds the press, which is asked first: a move while any of
  // its buttons is held, a release of one of them.
  const Qt::MouseButtons mine = release ? Qt::MouseButtons(event->button()) : event->buttons();
  const bool taken = (held_.window == window && (held_.buttons & mine)) || !GameWindowOf(control);
  if (release) {
    // The button is up: its part of the press is over before the release's handlers run, so that
    // what they do (leaving the window, opening another) ends nothing.
    if (held_.window == window) held_.buttons &= ~event->button();
    if (event->buttons() == Qt::NoButton) held_ = {};
    release_ = PassingRelease{control, control, event->timestamp(), event->globalPosition(), int(event->button()), taken};
  }
  return taken;
}

void FormRegistry::BringForward(Form* form) {
  Activate(form);
  // A window whose own activation does not make it current is current all the same: the player
  // works in it now.
  if (current_ != form && Existing(form->ClassName()) == form && form->loaded_ && OnShow(form)) SetCurrentForm(form);
}

bool FormRegistry::TakeInput(QWidget* control, bool key) {
  auto* form = qobject_cast<Form*>(HostedWindow(control->window()));
  // Most input goes to the window the player works in, which has the game's activation already.
  if (!form || (form == current_ && form == active_)) return true;
  if (!form->loaded_ || Existing(form->ClassName()) != form || !OnShow(form)) return true;
  if (form == current_) {
    // Back to the window the player works in, by a click or by a key the desktop sent it.
    Activate(form);
    return true;
  }
  if (!CanBeCurrent(form)) return true;
  // A key the desktop sends to a window the game is leaving, before it has given the focus to the
  // window the game put in front: typed for neither, taken by neither. A click is the player's
  // pointing at the window, whatever the desktop is doing.
  if (key && DesktopCatchingUp(form)) return false;
  BringForward(form);
  return true;
}

void FormRegistry::DesktopActivated(Form* form) {
  if (!form || !form->loaded_ || Existing(form->ClassName()) != form) return;
  if (DesktopCatchingUp(form)) return HoldActivation();
  if (current_ == form) {
    // Back from another window of the game: the window runs its activation again, as a window
    // the player comes back to does (its key catcher takes the keys, a report returns to its
    // period). Back from its own box or another program, it is the active window still.
    Activate(form);
    return;
  }
  // The player has left the window they worked in: coming back to it activates it again.
  if (active_ != form) active_ = nullptr;
  if (!CanBeCurrent(form)) return;
  BringForward(form);
}

bool FormRegistry::PassedOnFromInside(const QWidget* widget, const QMouseEvent& release) const {
  return release_ && release_->step == widget && release_->origin && release_->origin != widget &&
         release_->timestamp == release.timestamp() && release_->global == release.globalPosition() &&
         release_->button == int(release.button());
}

std::string FormRegistry::CurrentFormTag() const { return current_ ? current_->Tag() : std::string(); }

int RunProgramLoop(FormRegistry& registry) {
  registry.SetProgramLoopLevel(LoopLevel() + 1);
  return QApplication::exec();
}

}  // namespace krvg
