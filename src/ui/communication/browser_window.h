// The game's browser window frmBrowser: an address box, a toolbar and the page display, with
// "Working..." in its caption while a page loads. The Gazette opens it modally at its links, the
// comments window beside itself at theirs. Every address, whoever gives it, passes the address
// check (browser_logic.h) before the page display sees it.
#pragma once

#include <memory>
#include <string>

#include <QPixmap>
#include <QTimer>

#include "platform/page_view.h"
#include "ui/framework/form.h"

class QAction;
class QComboBox;
class QToolBar;

namespace krvg {

class VbImage;
class VbLabel;
class VbPictureBox;

inline constexpr const char* kBrowserClass = "frmBrowser";

// The browser's public values: they outlive the window, from one opening to the next.
struct BrowserValues {
  std::string LastAddress;             // the address the comments opened last (UTF-8)
  bool CommentsButtonEnabled = false;  // read when the window is made: the "comments" key
  std::string StartingAddress;         // read when the window is made; no opener sets it
};

// The comments window's link list, which the browser's "comments" key adds to.
class ICommentsLinkList {
 public:
  virtual ~ICommentsLinkList() = default;
  virtual void AddCommentsLink(const std::string& address) = 0;
};

class frmBrowser : public Form {
  Q_OBJECT
 public:
  frmBrowser(WindowEnvironment& env, std::shared_ptr<BrowserValues> values, const PageViewFactory& views);
  ~frmBrowser() override;

  void formLoad() override;

  BrowserValues& Values() { return *values_; }
  IPageView& brwWebBrowser() { return *view_; }

  // What an opener does between making sure the window exists and showing it: the address in
  // the box, and the page display sent there (when the address passes the check).
  void OpenAt(const QString& address);
  // Shows the window, modally for the Gazette, beside the others for the comments.
  void ShowAsOpened(bool modal);

  // ---- the handlers -------------------------------------------------------------------------
  void cboAddress_Click();
  void cboAddress_Enter();
  void tbToolBar_ButtonClick(const QString& key);
  void timTimer_Timer();
  // After each completed navigation: the caption, and the address on top of the box's list.
  void RememberVisitedAddress();
  // The toolbar's keys in their order.
  QStringList ToolbarKeys() const;

  VbPictureBox* picAddress = nullptr;
  VbLabel* lblAddress = nullptr;
  QComboBox* cboAddress = nullptr;
  QToolBar* tbToolBar = nullptr;
  QWidget* brwWebBrowserPanel = nullptr;
  VbImage* Image1 = nullptr;
  VbImage* Image2 = nullptr;
  QTimer timTimer{this};  // the caption's watch; the window's own, so that it stops when the window goes

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Navigate(const QString& address);
  void AddButton(const QString& key, const QIcon& icon, const QString& tip);
  void ArrangeControls();
  bool Allowed(const QUrl& url) const;

  std::shared_ptr<BrowserValues> values_;
  std::unique_ptr<IPageView> view_;
  bool rememberingAddress_ = false;
};

// Makes sure the browser window exists (hidden, as an opener wants it), or nullptr when the
// browser is a stand-in.
frmBrowser* BrowserWindow(WindowEnvironment& env);

// The Gazette's and the comments' way of opening the browser at an address.
void OpenBrowserAt(WindowEnvironment& env, const QString& address, bool modal);

ControlTable BrowserControlTable();

// A page display that shows nothing, for a game set up without one.
std::unique_ptr<IPageView> MakeBlankPageView(QWidget* parent);

}  // namespace krvg
