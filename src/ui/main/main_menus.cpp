// The main window's menu bar and what its items do.
#include <map>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>

#include "data/files.h"
#include "platform/game_text.h"
#include "platform/vb_image.h"
#include "ui/framework/form_services.h"
#include "ui/framework/opening_in_sight.h"
#include "ui/framework/shortcut_menu_logic.h"
#include "ui/framework/stub_form.h"
#include "ui/framework/window_contract_logic.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/main/main_menu_logic.h"
#include "ui/main/main_window.h"

namespace krvg {

namespace {

// Builds the key a submenu is filed under and looked up by: the name passed through FoldCase, plus
// "(index)" when the index is zero or more. Index -1 gives the folded name alone; index 2 gives
// the folded name followed by "(2)". Parent and child must use the same scheme, or BuildMenus
// cannot find the parent.
std::string MenuKey(const std::string& name, int index) {
  return FoldCase(name) + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
}

}  // namespace

// Walks MainMenuTree in order and creates each item under its parent menu, or on the menu bar when
// it has none. Submenus are filed in a local map for their children to find. Every action then
// takes the item's enabled, visible, checkable and checked state and is registered as a control
// under its name and index. MenuItem and ClickMenu later find it there.
void KRVGDemo::BuildMenus() {
  std::map<std::string, QMenu*> menus;  // by folded name and index
  for (const MainMenuItem& item : MainMenuTree()) {
    QMenu* parent = nullptr;
    // A Parent string with text puts the item under that menu; otherwise the item goes straight
    // onto the menu bar.
    if (*item.Parent) {
      auto it = menus.find(MenuKey(item.Parent, item.ParentIndex));
      // An item whose parent key is not in the map is dropped whole: no action is made, set up or
      // registered for it.
      if (it == menus.end()) continue;  // the tree lists every menu before its items
      parent = it->second;
    }
    const QString caption = GameTextToQString(item.Caption);
    QAction* action = nullptr;
    if (IsMainMenuSubmenu(item)) {
      QMenu* menu = parent ? parent->addMenu(caption) : MenuBar->addMenu(caption);
      menu->setObjectName(item.Name);
      // Filed under the item's own name and Index, the same pair its children give as Parent and
      // ParentIndex.
      menus[MenuKey(item.Name, item.Index)] = menu;
      action = menu->menuAction();
    } else if (std::string(item.Caption) == "-") {
      action = parent ? parent->addSeparator() : MenuBar->addSeparator();
    } else {
      action = parent ? parent->addAction(caption) : MenuBar->addAction(caption);
      // Only plain items are connected, so submenu actions and separators never reach OnMenu.
      ConnectMenu(action, item.Name, item.Index);
    }
    action->setObjectName(item.Name);
    action->setEnabled(item.Enabled);
    action->setVisible(item.Visible);
    action->setCheckable(item.Checkable);
    action->setChecked(item.Checked);
    RegisterControl(item.Name, action, item.Index);
  }
}

// Name and index are captured by value, so each trigger reaches OnMenu with the values the item
// was built with.
void KRVGDemo::ConnectMenu(QAction* action, const std::string& name, int index) {
  connect(action, &QAction::triggered, this, [this, name, index] { OnMenu(name, index); });
}

QAction* KRVGDemo::MenuItem(const std::string& name, int index) const { return ControlAs<QAction>(name, index); }

// Runs an item's handler as if the player had chosen it, but only when the action is registered
// and enabled. A missing or greyed item does nothing. The gazette and memo pictures come through
// here, so they follow their menu items' state.
void KRVGDemo::ClickMenu(const std::string& name, int index) {
  QAction* action = MenuItem(name, index);
  if (action && action->isEnabled()) OnMenu(name, index);
}

// Decides in a fixed order: an edition notice first, then DecideMenuItem's verdict (refuse with a
// message, open a window by rule, or fall through), then the name-by-name handlers. A name matched
// nowhere does nothing.
void KRVGDemo::OnMenu(const std::string& name, int index) {
  WindowEnvironment& env = Env();
  // The player chose the item on the main window, not where its panel stands: whatever it shows
  // comes into sight on a window that scrolls.
  OpenInSight(env, [&] {
    const GameContext& game = env.Game;
    // A name with an edition notice only ever shows that notice; DecideMenuItem is not consulted
    // for it.
    if (const EditionNotice* notice = FindEditionNotice(name)) return ShowNotice(notice->Text, notice->Sound2Before);
    const MenuOutcome outcome = DecideMenuItem(name, game.CurrentQuarter, game.BaseYear, game.NumberOfCorporations);
    switch (outcome.Result) {
      case MenuOutcome::Kind::Refuse:
        // A report that does not exist yet: the date it can be read from, and nothing else.
        env.Platform.MessageBox.MsgBox(outcome.Text, vbExclamation, outcome.Title);
        return;
      case MenuOutcome::Kind::Open:
        return OpenFromMenu(*outcome.Rule);
      case MenuOutcome::Kind::Other:
        break;
    }
    // Names are compared after FoldCase, so the case used for a name in the menu tree does not
    // have to match these literals.
    const std::string key = FoldCase(name);
    if (key == "menudecisionauthority") return MenuDecisionAuthority_Click();
    if (key == "menulogo") return MenuLogo_Click();
    if (key == "menuinterval") return MenuInterval_Click();
    if (key == "menugameactivity") return MenuGameActivity_Click();
    if (key == "menuprinter") return MenuPrinter_Click();
    if (key == "menusound") return MenuSound_Click();
    if (key == "menu_balancetype") return Menu_BalanceType_Click();
    if (key == "menuflash") return MenuFlash_Click();
    // The help item is the only one whose index matters here; it selects the help entry.
    if (key == "menu_helpselection") return Menu_HelpSelection_Click(index);
    if (key == "menuquit") return quit1();
    if (key == "menuchat") return MenuChat_Click();
  });
}

// Loads the window when the rule asks, makes it current, sets its view and shows it, then applies
// the rule's last step. The QPointer is checked after Show because showing can unload the form.
void KRVGDemo::OpenFromMenu(const MenuWindowRule& rule) {
  WindowEnvironment& env = Env();
  FormRegistry& registry = env.Registry;
  if (rule.LoadFirst) registry.Load(rule.WindowClass);
  Form* form = registry.Instance(rule.WindowClass);
  registry.SetCurrentForm(form);
  // View is optional; without it, the window keeps the view it already had.
  if (rule.View) env.ViewOf(rule.WindowClass) = *rule.View;
  QPointer<Form> shown(form);
  registry.Show(form);
  if (!shown) return;  // the window went away while it loaded
  // The memorandum tag is set only after the window has been shown, and only for the MemoTag rule.
  if (rule.Last == MenuLastStep::MemoTag) form->SetTag("memorandum");
  if (rule.Sound2) PlaySoundEffect(env, 2);
  switch (rule.Last) {
    case MenuLastStep::MarketPanel:
    case MenuLastStep::InvestmPanel:
      // The strategic panels of the market and investment windows, by the windows' public
      // handler. A stand-in window has none.
      if (!dynamic_cast<StubForm*>(form) &&
          !QMetaObject::invokeMethod(form, "Command8_Click", Q_ARG(int, rule.LastArg)))
        env.ContractBreach("window " + form->ClassName() + " lacks Command8_Click(Index)");
      break;
    case MenuLastStep::HideGazetteIcon:
      GazetteImage->hide();
      break;
    default:
      break;
  }
  // Checked again because the Command8_Click call above may have unloaded the form. The panels are
  // also left alone when the rule showed the main window itself.
  if (shown && shown != this) Form_Deactivate();
}

// The title is always kEditionNoticeTitle, whichever item the notice belongs to. The sound, when
// asked for, plays before the box appears.
void KRVGDemo::ShowNotice(const char* text, bool sound2Before) {
  if (sound2Before) PlaySoundEffect(Env(), 2);
  Env().Platform.MessageBox.MsgBox(text, vbInformation, kEditionNoticeTitle);
}

void KRVGDemo::MenuGazette_Click() { ClickMenu("MenuGazette"); }

void KRVGDemo::MenuMemo_Click() { ClickMenu("MenuMemo"); }

void KRVGDemo::MenuChat_Click() { ShowNotice(FindEditionNotice("MenuChat")->Text, true); }

void KRVGDemo::MenuPrinter_Click() {
  // The click sound plays even when no printer service is set; a null service then ends the call.
  PlaySoundEffect(Env(), 2);
  if (!services_.Printer) return;
  try {
    services_.Printer->ShowPrinterSetup(this);
  } catch (...) {
    // Whatever the dialog met is the player's business: nothing was to be printed.
  }
}

void KRVGDemo::MenuSound_Click() {
  WindowEnvironment& env = Env();
  // SoundOff is shared by the whole environment. The check mark shows sound on, the inverse of the
  // flag.
  env.SoundOff = !env.SoundOff;
  MenuItem("MenuSound")->setChecked(!env.SoundOff);
}

void KRVGDemo::Menu_BalanceType_Click() {
  GameContext& game = Env().Game;
  // The item's caption is then taken from BalanceTypeCaption of the new value.
  game.BalanceType = ToggledBalanceType(game.BalanceType);
  MenuItem("Menu_BalanceType")->setText(GameTextToQString(BalanceTypeCaption(game.BalanceType)));
}

void KRVGDemo::MenuFlash_Click() {
  WindowEnvironment& env = Env();
  FormRegistry& registry = env.Registry;
  // Any flash window left over is unloaded first, so the one prepared below is a new instance.
  if (registry.Existing("Flash")) registry.Unload("Flash");
  Form* flash = registry.Instance("Flash");
  flash->setWindowTitle("Send Flash Message from Game Management");
  // Prepared for sending; the controls are the flash window's own.
  if (auto* send = flash->ControlAs<QWidget>("SendButton")) send->show();
  // Both text boxes are cleared through their plainText property; a control that is not found is
  // skipped.
  for (const char* box : {"FlashHeader", "FlashBody"})
    if (QObject* text = flash->Control(box)) text->setProperty("plainText", QString());
  if (auto* time = flash->ControlAs<QWidget>("TIMELABEL")) time->hide();
  // Returns only once the flash window has closed, so the sound marks the end of the dialog.
  ShowModalAndWait(*flash, services_.WaitWhileModal);
  PlaySoundEffect(env, 2);
}

// Indices 1 to 3 open help pages and 5 shows the about box; 4 and any other number do nothing.
void KRVGDemo::Menu_HelpSelection_Click(int Index) {
  switch (Index) {
    case 1:
      return ShowHelp(HelpPageForContext(kHelpContents));
    case 2:
      return ShowHelp(HelpPageForContext(kHelpStandardButtons));
    case 3:
      return ShowHelp(kUsingHelpPage);
    case 5: {
      WindowEnvironment& env = Env();
      FormRegistry& registry = env.Registry;
      Form* about = registry.Instance("AboutBox");
      // The about box is made current before it is shown modally.
      registry.SetCurrentForm(about);
      ShowModalAndWait(*about, services_.WaitWhileModal);
      PlaySoundEffect(env, 2);
      return;
    }
    default:
      return;
  }
}

void KRVGDemo::ShowHelp(const std::string& page) {
  // With no viewer service there is no help. The page path is the program folder, then
  // kHelpFolder, then the page.
  if (!services_.Help) return;
  services_.Help->ShowHelpPage(Env().Game.AppFolder / kHelpFolder / page, RoomBelowMenuBar());
}

// The screen rectangle runs from the menu bar's bottom-left corner to the client area's
// bottom-right corner, both mapped to global coordinates. A viewer placed there leaves the menus
// uncovered.
QRect KRVGDemo::RoomBelowMenuBar() const {
  return {MenuBar->mapToGlobal(QPoint(0, MenuBar->height())), Client->mapToGlobal(Client->rect().bottomRight())};
}

}  // namespace krvg
