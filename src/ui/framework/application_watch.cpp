#include "ui/framework/application_watch.h"

#include <vector>

#include <QCoreApplication>
#include <QPointer>

namespace krvg {

namespace {

QPointer<QObject>& FirstWatch() {
  static QPointer<QObject> first;
  return first;
}

// The windows' watches installed so far; a watch destroyed drops out by itself.
std::vector<QPointer<QObject>>& WindowWatches() {
  static std::vector<QPointer<QObject>> watches;
  return watches;
}

bool BelongsTo(const QObject* object, const QObject* owner) {
  for (; object; object = object->parent())
    if (object == owner) return true;
  return false;
}

}  // namespace

void SetFirstApplicationWatch(QObject* watch) {
  FirstWatch() = watch;
  if (watch && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(watch);
}

void InstallApplicationWatch(QObject* watch) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || !watch) return;
  std::erase_if(WindowWatches(), [](const QPointer<QObject>& w) { return w.isNull(); });
  WindowWatches().emplace_back(watch);
  application->installEventFilter(watch);
  // Installing a watch again moves it to the front of Qt's list, where it is asked first.
  if (QObject* first = FirstWatch(); first && first != watch) application->installEventFilter(first);
}

void RemoveApplicationWatchesOf(const QObject* owner) {
  QCoreApplication* application = QCoreApplication::instance();
  std::erase_if(WindowWatches(), [&](const QPointer<QObject>& watch) {
    if (watch.isNull()) return true;
    if (!BelongsTo(watch.data(), owner)) return false;
    if (application) application->removeEventFilter(watch.data());
    return true;
  });
}

}  // namespace krvg
