// The page display of the game's browser window: a widget that shows web pages, with history,
// reload, stop, the title and address of the page shown and whether it is still loading. The
// game uses the web engine's view (platform/web); window tests use a scripted fake, so they never
// start an engine.
//
// The view itself opens nothing on its own account: every link a page follows and every address
// the window hands it pass the owner's AcceptNavigation first, and a refused one is dropped.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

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
  // The one check every address passes on its way in, whichever door it comes through (handed
  // over, followed in a page, fetched by a page): the owner's answer, and no owner opens nothing.
  bool Accepts(const QUrl& url) const { return AcceptNavigation && AcceptNavigation(url); }
  // Told when a page has finished loading (or failed to).
  std::function<void()> NavigationComplete;
};

// The page file a file address leads to, read as a page display reads it, when that file lies
// inside `folder`: the very address object is judged, its path decoded once, every link on the
// way followed, and the result must be a regular file under the folder's real path. The path must
// also lead to the same file whether its ".." parts are dropped by the letter (as the address is
// tidied before loading) or taken where the disk puts them. Refused: other schemes, a host other
// than this machine, a relative path, empty path parts, a part that decodes to a separator of
// either kind ("%2F", "%5C", a backslash, which one reader takes for a letter and another for a
// separator) or to a NUL, a name that is not UTF-8, and anything that is missing, a folder, a
// link to nowhere or a link loop.
std::optional<std::filesystem::path> PageFileOf(const std::filesystem::path& folder, const QUrl& url);

// Makes the view of a browser window inside the given parent.
using PageViewFactory = std::function<std::unique_ptr<IPageView>(QWidget* parent)>;

}  // namespace krvg
