// Our help window: the game's HTML help pages in a browser of their own, with Back, Forward,
// Contents and Close. It floats beside the game, which goes on while it is open.
//
// It shows only pages of its help folder: a link to another help page opens there, a web address
// goes to the game's browser (which has its own check), and any other link is not followed.
// Everything the window reads (pages, pictures, style sheets, the pages of its history) passes the
// same check as the browser's page files, with the help folder as the folder; what the check
// refuses is drawn as nothing and read by nobody.
#pragma once

#include <filesystem>
#include <functional>

#include <QWidget>

#include "ui/main/main_services.h"

class QTextBrowser;
class QPushButton;
class QUrl;

namespace krvg {

class HelpWindow : public QWidget, public IHelpViewer {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the page (its folder is where the links and Contents lead). A missing page shows a
  // note that names it. A window that was closed opens again at the top left of `room`, no larger
  // than the room; an open one stays where the player has put it.
  void ShowHelpPage(const std::filesystem::path& page, const QRect& room) override;

  QTextBrowser* Browser() const;
  // The file of the page on show as the check found it, links resolved (empty when the page was
  // missing or no longer passes the check).
  std::filesystem::path CurrentPage() const;

  // Where a web address (http, https) in a help page goes; unset, such a link does nothing.
  std::function<void(const QUrl&)> OpenWebAddress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 560;
  void OpenIn(const QRect& room);
  void FollowLink(const QUrl& link);

  class HelpBrowser;
  HelpBrowser* browser_;
  QPushButton* back_;
  QPushButton* forward_;
  bool noteShown_ = false;  // the note of a missing page is on show
};

}  // namespace krvg
