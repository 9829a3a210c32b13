#include "ui/main/help_window.h"

#include <algorithm>

#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/key_catcher.h"
#include "platform/page_view.h"
#include "platform/window_scroller.h"
#include "ui/main/main_menu_logic.h"

namespace krvg {

// The page display of the help window: it reads nothing that does not lie in the help folder.
// Every resource a page asks for (the page itself, its pictures, its style sheets, a background)
// comes through here and is judged once; the answer is final. A refused or unreadable picture is
// answered with a blank picture rather than with no data: given none, the text document would go
// and load the name the page wrote as a file of its own (an absolute path, or a bare name taken
// from the program's working folder). Anything else refused is answered with empty data, which
// the document takes as read.
class HelpWindow::HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  std::filesystem::path Folder;

  QVariant loadResource(int type, const QUrl& name) override {
    QByteArray bytes;
    if (const std::optional<std::filesystem::path> file = PageFileOf(Folder, source().resolved(name))) {
      QFile read(QString::fromStdString(file->string()));
      if (read.open(QIODevice::ReadOnly)) bytes = read.readAll();
    }
    if (type != QTextDocument::ImageResource) return bytes;
    // A picture as an image, never as bytes or a pixmap: each of the document's picture readers
    // takes an image as it is, and would load the page's name itself after any other answer.
    const QImage picture = QImage::fromData(bytes);
    return picture.isNull() ? NoPicture() : picture;
  }

 private:
  static QImage NoPicture() {
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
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
  // The page takes the window's keys (scrolling, Tab to the links), not the first button.
  setFocusProxy(browser_);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  connect(contents, &QPushButton::clicked, this,
          [this] { ShowHelpPage(browser_->Folder / HelpPageForContext(kHelpContents), QRect()); });
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  // Back or Forward from the note of a missing page shows a page of the history again.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { noteShown_ = false; });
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
    noteShown_ = false;
    browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
  } else {
    noteShown_ = true;
    browser_->setHtml(QString("<h1>Help</h1><p>The help page \"%1\" is missing from the program folder.</p>")
                          .arg(QString::fromStdString(page.string()).toHtmlEscaped()));
  }
  show();
  raise();
  GiveKeysBackTo(this);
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
  // The note of a missing page leaves the text browser's address at the page shown before it.
  if (noteShown_) return {};
  // The file the page was read from, as the display judged it: the address's own letters may
  // name it otherwise ("file://localhost/...").
  return PageFileOf(browser_->Folder, browser_->source()).value_or(std::filesystem::path());
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace krvg
