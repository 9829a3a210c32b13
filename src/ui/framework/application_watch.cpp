#include "ui/framework/application_watch.h"

#include <QCoreApplication>
#include <QPointer>

namespace krvg {

namespace {

QPointer<QObject>& FirstWatch() {
  static QPointer<QObject> first;
  return first;
}

}  // namespace

void SetFirstApplicationWatch(QObject* watch) {
  FirstWatch() = watch;
  if (watch && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(watch);
}

void InstallApplicationWatch(QObject* watch) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || !watch) return;
  application->installEventFilter(watch);
  // Installing a watch again moves it to the front of Qt's list, where it is asked first.
  if (QObject* first = FirstWatch(); first && first != watch) application->installEventFilter(first);
}

}  // namespace krvg
