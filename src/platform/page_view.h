// The page display of the game's browser window: a widget that shows web pages, with history,
// reload, stop, the title and address of the page shown and whether it is still loading. The
// game uses the web engine's view (platform/web); window tests use a scripted fake, so they never
// start an engine.
//
// The view itself opens nothing on its own account: every link a page follows and every address
// the window hands it pass the owner's AcceptNavigation first, and a refused one is dropped.
#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QUrl>

class QWidget;

namespace krvg {

class IPageView {
 public:
  virtual ~IPageView() = default;
  // The widget that shows the page; the window places it.
  virtual QWidget* Widget() = 0;

  virtual void Navigate(const QUrl& url) = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual void Reload() = 0;
  virtual void Stop() = 0;

  virtual bool Busy() const = 0;
  // The title of the page shown ("" before any page), and its address.
  virtual QString LocationName() const = 0;
  virtual QUrl LocationUrl() const = 0;

  // Asked before the view follows an address, a link clicked in a page or a redirect, and before
  // it fetches what a page asks for (pictures, style sheets, scripts, frames); false drops it.
  std::function<bool(const QUrl&)> AcceptNavigation;
  // Told when a page has finished loading (or failed to).
  std::function<void()> NavigationComplete;
};

// Makes the view of a browser window inside the given parent.
using PageViewFactory = std::function<std::unique_ptr<IPageView>(QWidget* parent)>;

}  // namespace krvg
