#include "ui/framework/shortcut_menu.h"

#include <utility>

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>

#include "platform/game_text.h"
#include "ui/framework/form.h"
#include "ui/framework/opening_in_sight.h"
#include "ui/framework/shortcut_menu_logic.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

// The entry chosen on the shortcut menu that is open, if any (see ShowShortcutMenu).
std::function<void()>* g_chosenOnOpenMenu = nullptr;

}  // namespace

QMenu* BuildShortcutMenu(Form& form, std::function<void(int)> onChoose) {
  auto* menu = new QMenu(&form);
  menu->setObjectName("Menushortcut");
  form.RegisterControl("Menushortcut", menu);
  WindowEnvironment* env = &form.Env();
  if (!onChoose) onChoose = [env](int entry) { NavigateToMenuEntry(*env, entry); };
  for (int i = 0; i < kShortcutEntryCount; ++i) {
    const std::string caption = ShortcutCaptionFor(form.ClassName(), i);
    // A separator carries no text: a style that draws separator texts would show a stray "-".
    const bool separator = caption == "-";
    QAction* item = separator ? menu->addSeparator() : menu->addAction(GameTextToQString(caption));
    item->setObjectName(QString("menuselection(%1)").arg(i));
    item->setVisible(!ShortcutEntryHiddenAtDesign(form.ClassName(), i, form.Env().Windows));
    QObject::connect(item, &QAction::triggered, menu, [onChoose, i] {
      if (g_chosenOnOpenMenu)
        *g_chosenOnOpenMenu = [onChoose, i] { onChoose(i); };
      else
        onChoose(i);
    });
    form.RegisterControl("menuselection", item, i);
  }
  return menu;
}

void PrepareShortcutMenu(WindowEnvironment& env) {
  Form* form = env.Registry.CurrentForm();
  if (!form) return;
  for (int entry : {13, 14, 15}) {
    QAction* item = form->menuselection(entry);
    if (!item) {
      env.ContractBreach("window " + form->ClassName() + " lacks menuselection(" +
                         std::to_string(entry) + ") of the shortcut menu");
      return;
    }
    item->setEnabled(ShortcutEntryEnabled(entry, env.Game.CurrentQuarter));
  }
}

void ShowShortcutMenu(WindowEnvironment& env) {
  PrepareShortcutMenu(env);
  Form* form = env.Registry.CurrentForm();
  if (!form || !form->Menushortcut()) return;
  QPointer<QMenu> menu = form->Menushortcut();
  // The menu opens from inside the delivery of a right click to the window. The entry chosen
  // leaves that window (it is unloaded) and opens the next, whose shell starts watching the
  // application's events; done at once, the same click would reach the leaving window again
  // and pop up a second menu, in whose loop the window would be destroyed under the handlers
  // still running for it. So the choice is carried out once the click has been handled.
  std::function<void()> chosen;
  std::function<void()>* outer = std::exchange(g_chosenOnOpenMenu, &chosen);
  if (env.PopupMenu)
    env.PopupMenu(*menu);
  else
    menu->exec(QCursor::pos());
  g_chosenOnOpenMenu = outer;
  if (chosen && menu) QMetaObject::invokeMethod(menu.data(), std::move(chosen), Qt::QueuedConnection);
}

void NavigateToMenuEntry(WindowEnvironment& env, int entry) {
  const ShortcutEntry* e = FindShortcutEntry(entry);
  if (!e) return;
  FormRegistry& registry = env.Registry;
  QPointer<Form> previous = registry.CurrentForm();
  const std::string previousClass = previous ? previous->ClassName() : std::string();
  const std::string previousTag = previous ? previous->Tag() : std::string();

  switch (e->Action) {
    case ShortcutAction::None:
    case ShortcutAction::Separator:
      return;
    case ShortcutAction::EditionNotice:
      env.Platform.MessageBox.MsgBox(kEditionNoticeText, vbInformation, kEditionNoticeTitle);
      return;
    case ShortcutAction::ShowWindow:
      // The view the entry opens (the liquidity actions beside the balance sheet) comes into sight.
      OpenInSight(env, [&] {
        Form* target = registry.Instance(e->TargetClass);
        registry.SetCurrentForm(target);
        if (e->View) env.ViewOf(e->TargetClass) = *e->View;
        registry.Show(target);
        if (e->ReloadAfterShow && registry.Existing(e->TargetClass) == target) {
          // A window already on show rebuilds itself for the new view.
          target->formLoad();
          target->formActivate();
          // What the new view puts on show (the liquidity actions beside the sheet) may not fit
          // the screen: the window then scrolls, as it does when it is first shown so.
          if (target->DesignMaximised() && registry.Existing(e->TargetClass) == target && target->isVisible())
            target->ShowMaximised();
        }
      });
      break;
    case ShortcutAction::QuitGame: {
      Form* main = registry.Instance(e->TargetClass);
      registry.SetCurrentForm(main);
      registry.Show(main);
      if (auto* quit = main->As<IQuitGame>())
        quit->quit1();
      else
        env.ContractBreach("window " + main->ClassName() + " lacks quit1");
      break;
    }
  }

  const NavigationCleanup cleanup =
      PlanNavigationCleanup(entry, previousClass, previousTag, e->TargetClass);
  if (cleanup.UnloadMemoDialog) registry.Unload("MemoDialog");
  if (cleanup.UnloadPrevious && previous) registry.Unload(previous.data());
}

}  // namespace krvg
