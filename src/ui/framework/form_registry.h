// The windows of the game by class name: each is created on first use from its factory, loaded
// once, shown and activated by navigation, and unloaded (destroyed) when left, so nothing of a
// window's state survives to its next opening. The registry also holds CurrentForm, the window
// the player works in, which shared code reaches by its Tag.
//
// Activation is the registry's, not Qt's: a window is activated when navigation shows it and
// was not the active window before. Qt's focus changes (a closed message box, a click on another
// top-level window) activate nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>

#include "ui/framework/form.h"

namespace krvg {

struct WindowEnvironment;

class FormRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Form>(WindowEnvironment&)>;

  explicit FormRegistry(WindowEnvironment& env) : env_(env) {}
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
  // when it was not the active window.
  Form* Show(std::string_view className);
  void Show(Form* form);
  // Hides the window; it stays loaded and is activated again when it is next shown.
  void Hide(Form* form);
  // Runs the window's Unload and destroys it; CurrentForm and the active window let go of it.
  void Unload(std::string_view className);
  void Unload(Form* form);

  Form* CurrentForm() const { return current_; }
  void SetCurrentForm(Form* form) { current_ = form; }
  // The Tag of CurrentForm, or "" when there is none.
  std::string CurrentFormTag() const;
  Form* ActiveForm() const { return active_; }

 private:
  std::string Key(std::string_view className) const;
  WindowEnvironment& env_;
  std::map<std::string, std::pair<std::string, Factory>> factories_;  // key: folded name
  std::map<std::string, QPointer<Form>> instances_;
  QPointer<Form> current_;
  QPointer<Form> active_;
};

}  // namespace krvg
