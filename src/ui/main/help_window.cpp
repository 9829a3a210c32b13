#include "ui/main/help_window.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/page_view.h"
#include "platform/window_scroller.h"
#include "ui/main/main_menu_logic.h"

namespace krvg {

// The page display of the help window: it reads nothing that does not lie in the help folder. A
// refused resource is answered with nothing rather than left unanswered, since the text document
// would otherwise go and read the file itself.
class HelpWindow::HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  std::filesystem::path Folder;

  QVariant loadResource(int type, const QUrl& name) override {
    const std::optional<std::filesystem::path> file = PageFileOf(Folder, source().resolved(name));
    if (!file) return QByteArray();
    return QTextBrowser::loadResource(type, QUrl::fromLocalFile(QString::fromStdString(file->string())));
  }
};

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("KRVG Help");
  resize(kWidth, kHeight);
  browser_ = new HelpBrowser(this);
  // Links are ours to follow (FollowLink), never the text browser's.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  back_ = new QPushButton("Back", this);
  forward_ = new QPushButton("Forward", this);
  auto* contents = new QPushButton("Contents", this);
  auto* close = new QPushButton("Close", this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addWidget(contents);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  connect(contents, &QPushButton::clicked, this,
          [this] { ShowHelpPage(browser_->Folder / HelpPageForContext(kHelpContents), QRect()); });
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
}

void HelpWindow::FollowLink(const QUrl& link) {
  const QUrl target = browser_->source().resolved(link);  // an absolute link stays as it is
  const QString scheme = target.scheme().toLower();
  if (scheme == "http" || scheme == "https") {
    if (OpenWebAddress) OpenWebAddress(target);
    return;
  }
  if (PageFileOf(browser_->Folder, target)) browser_->setSource(target);
}

void HelpWindow::ShowHelpPage(const std::filesystem::path& page, const QRect& room) {
  if (!isVisible() && room.isValid()) OpenIn(room);
  browser_->Folder = page.parent_path();
  std::error_code error;
  if (std::filesystem::is_regular_file(page, error)) {
    browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
  } else {
    browser_->setHtml(QString("<h1>Help</h1><p>The help page \"%1\" is missing from the program folder.</p>")
                          .arg(QString::fromStdString(page.string()).toHtmlEscaped()));
  }
  show();
  raise();
  activateWindow();
}

void HelpWindow::OpenIn(const QRect& room) {
  // The window manager's frame, known once the window has been shown, counts against the room.
  const QSize frame = frameGeometry().size() - geometry().size();
  resize(std::min(kWidth, room.width() - frame.width()), std::min(kHeight, room.height() - frame.height()));
  // By the one rule for what floats, with the room as the part of the screen it may take.
  PlaceFloatingIn(*this, QRect(room.topLeft(), frameGeometry().size()), Reckoning::FromScreen, room);
}

QTextBrowser* HelpWindow::Browser() const { return browser_; }

std::filesystem::path HelpWindow::CurrentPage() const {
  const QUrl source = browser_->source();
  if (source.isEmpty()) return {};
  return std::filesystem::path(source.toLocalFile().toStdString());
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace krvg
