// A scripted page display for the browser window's tests: it records what reached it, is busy
// until the test finishes the load, and keeps a history of its own.
#pragma once

#include <memory>
#include <vector>

#include <QLabel>

#include "platform/page_view.h"

namespace krvg::testing {

class FakePageView : public IPageView {
 public:
  explicit FakePageView(QWidget* parent) : widget_(new QLabel(parent)) {}
  QWidget* Widget() override { return widget_; }
  void Navigate(const QUrl& url) override {
    Navigated.push_back(url);
    if (AcceptNavigation && !AcceptNavigation(url)) return;
    pending_ = url;
    busy_ = true;
  }
  void GoBack() override {
    ++Backs;
    if (history_.size() < 2) return;
    history_.pop_back();
  }
  void GoForward() override {}
  void Reload() override {}
  void Stop() override { busy_ = false; }
  bool Busy() const override { return busy_; }
  QString LocationName() const override { return history_.empty() ? QString() : "Title of " + history_.back().toString(); }
  QUrl LocationUrl() const override { return history_.empty() ? QUrl() : history_.back(); }

  // The page asked for has come.
  void FinishLoading() {
    if (!busy_) return;
    busy_ = false;
    history_.push_back(pending_);
    if (NavigationComplete) NavigationComplete();
  }
  // A link clicked in the page: the window's check decides.
  bool FollowLink(const QUrl& url) { return AcceptNavigation && AcceptNavigation(url); }

  std::vector<QUrl> Navigated;  // every address handed to the view, checked or not
  int Backs = 0;

 private:
  QLabel* widget_;
  std::vector<QUrl> history_;
  QUrl pending_;
  bool busy_ = false;
};

// A factory that hands out fake views and remembers the last one made.
struct FakePageViews {
  FakePageView* Last = nullptr;
  PageViewFactory Factory() {
    return [this](QWidget* parent) {
      auto view = std::make_unique<FakePageView>(parent);
      Last = view.get();
      return view;
    };
  }
};

}  // namespace krvg::testing
