#include "ui/framework/stub_form.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "ui/framework/shortcut_menu.h"
#include "ui/framework/window_environment.h"

namespace krvg {

StubForm::StubForm(WindowEnvironment& env, std::string className, std::string tag,
                   std::set<WindowMethod> methods, std::shared_ptr<CallJournal> journal)
    : Form(env, std::move(className), std::move(tag)),
      methods_(std::move(methods)),
      journal_(journal ? std::move(journal) : std::make_shared<CallJournal>()) {}

void StubForm::Note(const std::string& what) { journal_->push_back(ClassName() + "." + what); }

void StubForm::formLoad() {
  Note("Load");
  if (OnLoad) OnLoad(*this);
}

void StubForm::formActivate() {
  Note("Activate");
  if (OnActivate) OnActivate(*this);
}

void StubForm::formUnload() { Note("Unload"); }

void StubForm::update_display() { Note("update_display()"); }
void StubForm::update_display(int16_t value) { Note("update_display(" + std::to_string(value) + ")"); }
void StubForm::update_display(uint8_t distant_control, uint8_t Index1) {
  Note("update_display(" + std::to_string(distant_control) + "," + std::to_string(Index1) + ")");
}
void StubForm::UpDateBourse() { Note("UpDateBourse()"); }
void StubForm::UpdateArrows() { Note("UpdateArrows()"); }
void StubForm::update_calendar() { Note("update_calendar()"); }
void StubForm::display() { Note("display()"); }
void StubForm::quit1() {
  Note("quit1");
  if (OnQuit) OnQuit(*this);
}

void AddContractControls(Form& form) {
  const WindowControlNeeds needs = ControlsCarriedBy(form.ClassName());
  if (needs.ShortcutMenu) BuildShortcutMenu(form);
  if (needs.InCellEditor) {
    auto* editor = new QLineEdit(&form);
    editor->hide();
    form.RegisterControl("TextGrid", editor);
  }
  if (TagIs(form.Tag(), "krvg")) {
    form.RegisterControl("MenuClosing_Balance", new QAction("Closing  Balance", &form));
    form.RegisterControl("MenuClosing_PL", new QAction("Closing Profit and Loss Account", &form));
    auto* image21 = new QWidget(&form);
    image21->hide();
    form.RegisterControl("Image21", image21);
  }
}

void RegisterStandInWindows(WindowEnvironment& env, std::shared_ptr<CallJournal> journal) {
  for (const auto& contract : WindowClassContracts()) {
    std::set<WindowMethod> methods(contract.Methods.begin(), contract.Methods.end());
    const std::string className = contract.ClassName;
    const std::string tag = contract.Tag;
    env.Registry.RegisterClass(className, [=](WindowEnvironment& e) {
      auto form = std::make_unique<StubForm>(e, className, tag, methods, journal);
      // Only the windows the player reads in full screen come up maximised.
      form->SetDesignMaximised(!TagOccursIn(tag, taglists::kNotMaximised));
      AddContractControls(*form);
      return form;
    });
  }
}

}  // namespace krvg
