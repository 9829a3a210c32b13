#include "platform/web/web_page_view.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace krvg {

namespace {

class CheckedPage : public QWebEnginePage {
 public:
  CheckedPage(QWebEngineProfile* profile, IPageView& owner, QObject* parent)
      : QWebEnginePage(profile, parent), owner_(owner) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    return owner_.Accepts(url);
  }
  // Links that want a window of their own open nothing.
  QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

 private:
  IPageView& owner_;
};

// Everything else a page asks the engine for (pictures, style sheets, scripts, frames, what its
// scripts fetch) passes the same check as the pages themselves, so a page of ours cannot read
// through its folder's links what the browser would not open.
class CheckedRequests : public QWebEngineUrlRequestInterceptor {
 public:
  CheckedRequests(IPageView& owner, QObject* parent) : QWebEngineUrlRequestInterceptor(parent), owner_(owner) {}
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (!owner_.Accepts(info.requestUrl())) info.block(true);
  }

 private:
  IPageView& owner_;
};

class WebPageView : public IPageView {
 public:
  explicit WebPageView(QWidget* parent) : view_(new QWebEngineView(parent)) {
    // A profile without a storage name keeps nothing on the disk.
    profile_ = new QWebEngineProfile(view_);
    QObject::connect(profile_, &QWebEngineProfile::downloadRequested, view_,
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
    profile_->setUrlRequestInterceptor(new CheckedRequests(*this, profile_));
    // The page is ours, not the view's: it must go before its profile does.
    page_ = new CheckedPage(profile_, *this, nullptr);
    view_->setPage(page_);
    QObject::connect(page_, &QWebEnginePage::loadStarted, view_, [this] { busy_ = true; });
    QObject::connect(page_, &QWebEnginePage::loadFinished, view_, [this](bool) {
      busy_ = false;
      if (NavigationComplete) NavigationComplete();
    });
  }
  ~WebPageView() override {
    delete page_;
    // The profile goes with the widget, which may outlive this view: from now on it asks no one.
    if (view_) profile_->setUrlRequestInterceptor(nullptr);
  }

  QWidget* Widget() override { return view_; }
  void Navigate(const QUrl& url) override {
    if (!Accepts(url)) return;
    busy_ = true;
    page_->load(url);
  }
  void GoBack() override { page_->triggerAction(QWebEnginePage::Back); }
  void GoForward() override { page_->triggerAction(QWebEnginePage::Forward); }
  void Reload() override { page_->triggerAction(QWebEnginePage::Reload); }
  void Stop() override {
    page_->triggerAction(QWebEnginePage::Stop);
    busy_ = false;
  }
  bool Busy() const override { return busy_; }
  QString LocationName() const override { return page_->title(); }
  QUrl LocationUrl() const override { return page_->url(); }

 private:
  QPointer<QWebEngineView> view_;
  QWebEngineProfile* profile_ = nullptr;
  CheckedPage* page_ = nullptr;
  bool busy_ = false;
};

}  // namespace

std::unique_ptr<IPageView> MakeWebPageView(QWidget* parent) { return std::make_unique<WebPageView>(parent); }

void PrepareWebEngine() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace krvg
