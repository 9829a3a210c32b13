/*
 * Implements the blocking services of the main window. The printer set-up call goes straight to
 * the platform dialog. Modal windows are shown through the registry and then waited on, either by
 * the supplied callback or by a local event loop that ends when the window is hidden or destroyed.
 */
#include "ui/main/main_services.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>

#include "platform/printer_setup.h"
#include "ui/framework/form.h"
#include "ui/framework/window_environment.h"

namespace krvg {

void QtPrinterSetup::ShowPrinterSetup(QWidget* parent) { ShowPrinterSetupDialog(parent); }

namespace {

// Ends the loop when the window is hidden (it is closed or unloaded).
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget* watched, QEventLoop* loop) : loop_(loop) { watched->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) loop_->quit();
    // Returns false so the hide event still reaches the window itself.
    return false;
  }

 private:
  QEventLoop* loop_;
};

}  // namespace

void WaitUntilFormCloses(Form& form) {
  if (!form.isVisible()) return;
  QEventLoop loop;
  HideWatcher watcher(&form, &loop);
  QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
}

void ShowModalAndWait(Form& form, const std::function<void(Form&)>& wait) {
  const QPointer<Form> shown(&form);
  form.Env().Registry.ShowModal(&form);
  // A window that vanished or was hidden during ShowModal needs no waiting.
  if (!shown || !shown->isVisible()) return;
  if (wait)
    wait(*shown);
  else
    WaitUntilFormCloses(*shown);
}

}  // namespace krvg
