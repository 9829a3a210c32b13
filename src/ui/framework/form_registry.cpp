#include "ui/framework/form_registry.h"

#include <stdexcept>

#include "platform/key_catcher.h"
#include "ui/framework/form.h"
#include "ui/framework/window_contract_logic.h"
#include "ui/framework/window_environment.h"

namespace krvg {

FormRegistry::~FormRegistry() {
  for (auto& [key, form] : instances_) delete form.data();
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
  form->activateWindow();
  if (active_ != form) {
    active_ = form;
    // The keys start at the window's key catcher, so that its keys (Ctrl+Shift+C for the cash
    // flow) work as soon as the window opens; the window's own activation may give them elsewhere.
    GiveKeysBackTo(form);
    form->formActivate();
    // What the activation put on show (a view's own controls) may not fit the screen.
    if (form->DesignMaximised() && Existing(form->ClassName()) == form && form->isVisible()) form->ShowMaximised();
  }
}

void FormRegistry::Hide(Form* form) {
  if (!form) return;
  form->hide();
  if (active_ == form) active_ = nullptr;
}

void FormRegistry::Unload(std::string_view className) {
  if (Form* form = Existing(className)) Unload(form);
}

void FormRegistry::Unload(Form* form) {
  if (!form) return;
  auto it = instances_.find(Key(form->ClassName()));
  if (it == instances_.end() || it->second != form) return;  // not ours, or unloaded already
  instances_.erase(it);
  if (form->loaded_) form->formUnload();
  form->hide();
  if (active_ == form) active_ = nullptr;
  if (current_ == form) current_ = nullptr;
  // The window may be unloading itself from one of its own handlers: let it return first.
  form->deleteLater();
}

std::string FormRegistry::CurrentFormTag() const { return current_ ? current_->Tag() : std::string(); }

}  // namespace krvg
