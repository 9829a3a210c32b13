#include "support/windows/recording_form.h"

#include <utility>

#include "ui/framework/window_contract_logic.h"
#include "ui/framework/window_environment.h"

namespace krvg {

RecordingForm::RecordingForm(WindowEnvironment& env, std::string className, std::string tag,
                             std::set<WindowMethod> methods, std::shared_ptr<CallJournal> journal)
    : StubForm(env, std::move(className), std::move(tag), std::move(methods)),
      journal_(journal ? std::move(journal) : std::make_shared<CallJournal>()) {}

void RecordingForm::Called(const std::string& what) { journal_->push_back(ClassName() + "." + what); }

void RecordingForm::formLoad() {
  StubForm::formLoad();
  if (OnLoad) OnLoad(*this);
}

void RecordingForm::formActivate() {
  StubForm::formActivate();
  if (OnActivate) OnActivate(*this);
}

void RecordingForm::quit1() {
  StubForm::quit1();
  if (OnQuit) OnQuit(*this);
}

void RegisterStandInWindows(WindowEnvironment& env, std::shared_ptr<CallJournal> journal) {
  for (const WindowDescriptor* row : env.Windows.Classes()) {
    std::set<WindowMethod> methods(row->Methods.begin(), row->Methods.end());
    const std::string className(row->ClassName);
    const std::string tag(row->Tag);
    // The factory captures copies of the row's methods, class name and tag, and the journal
    // pointer, so every form it makes later writes to that same journal.
    env.Registry.RegisterClass(className, [=](WindowEnvironment& e) {
      auto form = std::make_unique<RecordingForm>(e, className, tag, methods, journal);
      // Only the windows the player reads in full screen come up maximised.
      form->SetDesignMaximised(!TagOccursIn(tag, e.Windows.Lists().NotMaximised));
      AddContractControls(*form);
      return form;
    });
  }
}

}  // namespace krvg
