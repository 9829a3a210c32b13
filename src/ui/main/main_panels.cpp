// The menu items of the corporate settings panels and the game-activity grid.
#include <QAction>

#include "ui/main/game_activity.h"
#include "ui/main/main_window.h"
#include "ui/main/settings_panels.h"

namespace krvg {

void KRVGDemo::MenuDecisionAuthority_Click() { Panels->MenuDecisionAuthority_Click(); }
void KRVGDemo::MenuLogo_Click() { Panels->MenuLogo_Click(); }
void KRVGDemo::MenuInterval_Click() { Panels->MenuInterval_Click(); }

void KRVGDemo::MenuGameActivity_Click() {
  const bool shown = GameActivity->MenuGameActivity_Click();
  if (QAction* item = MenuItem("MenuGameActivity")) item->setChecked(shown);
}

void KRVGDemo::SelectScreenUpdateOption(int index) { Panels->ChooseScreenUpdateOption(index); }

}  // namespace krvg
