/*
 * The game's browser window: it builds its controls from a fixed table, fills the page panel with
 * a page view (from the factory, or a blank one that only records addresses) and judges every
 * address with CheckBrowserAddress or CheckBrowserUrl before the view sees it. Typed or chosen
 * addresses, toolbar keys and the starting address all lead to Navigate. A 5 ms timer polls the
 * view's Busy state to show the busy caption until loading settles. Each completed navigation
 * moves its address to the top of the address list. OpenBrowserAt loads or reuses the registered
 * window, points it at an address and shows it.
 */
#include "ui/communication/browser_window.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/picture_box.h"
#include "platform/pictures.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "ui/communication/browser_logic.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

using T = ControlType;

// The window's design size in twips (it opens centred, not maximised).
constexpr double kDesignWidth = 13500;
constexpr double kDesignHeight = 9900;
// Twips: the page view starts at 675 + 540 = 1215, just below the address bar and the toolbar.
constexpr double kAddressBarHeight = 675;
constexpr double kToolbarHeight = 540;
constexpr double kViewLeft = 50;
constexpr double kViewTop = 1215;

// A fixed toolbar with text beside 16-pixel icons; the player cannot drag it or tear it off.
QWidget* MakeToolBar(const ControlSpec&, QWidget* parent) {
  auto* bar = new QToolBar(parent);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  bar->setIconSize(QSize(16, 16));
  bar->setMovable(false);
  bar->setFloatable(false);
  return bar;
}

QWidget* MakeEditableBox(const ControlSpec&, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  // The list collects only what the window puts there.
  box->setInsertPolicy(QComboBox::NoInsert);
  return box;
}

// The label and address box lie inside picAddress. Image1 and Image2 stay hidden and only lend
// their pictures to the close and comments buttons. The box spans kDesignWidth - 100, leaving 50
// twips on each side.
constexpr std::array<ControlSpec, 7> kBrowserControls = {{
    {.Type = T::PictureBox, .Name = "picAddress", .Box = {0, 0, kDesignWidth, kAddressBarHeight}, .BorderStyle = 0},
    {.Type = T::Label, .Name = "lblAddress", .Container = "picAddress", .Box = {50, 60, 1500, 240},
     .Caption = "&Address:", .Font = kSansSerif8, .BackStyle = 0},
    {.Type = T::ComboBox, .Name = "cboAddress", .Container = "picAddress", .Box = {50, 315, kDesignWidth - 100, 315},
     .Font = kSansSerif8, .Make = MakeEditableBox},
    {.Type = T::Panel, .Name = "tbToolBar", .Box = {0, kAddressBarHeight, kDesignWidth, kToolbarHeight},
     .Font = kSansSerif8, .Make = MakeToolBar},
    {.Type = T::Panel, .Name = "brwWebBrowser", .Box = {kViewLeft, kViewTop, kDesignWidth - 100, kDesignHeight - kViewTop - 100}},
    {.Type = T::Image, .Name = "Image1", .Box = {0, 0, 480, 480}, .Visible = false, .Picture = "close"},
    {.Type = T::Image, .Name = "Image2", .Box = {0, 0, 480, 480}, .Visible = false, .Picture = "comments"},
}};

// Used when no view factory is given. It loads nothing, so it records an address the Accepts check
// passes and reports completion at once. Busy is always false, so the title timer stops on its
// first tick.
class BlankPageView : public IPageView {
 public:
  explicit BlankPageView(QWidget* parent) : label_(new QLabel(parent)) {}
  QWidget* Widget() override { return label_; }
  void Navigate(const QUrl& url) override {
    if (!Accepts(url)) return;
    url_ = url;
    if (NavigationComplete) NavigationComplete();
  }
  void GoBack() override {}
  void GoForward() override {}
  void Reload() override {}
  void Stop() override {}
  bool Busy() const override { return false; }
  QString LocationName() const override { return url_.toString(); }
  QUrl LocationUrl() const override { return url_; }

 private:
  QLabel* label_;
  QUrl url_;
};

}  // namespace

ControlTable BrowserControlTable() { return {kBrowserClass, kBrowserControls}; }

std::unique_ptr<IPageView> MakeBlankPageView(QWidget* parent) { return std::make_unique<BlankPageView>(parent); }

frmBrowser::frmBrowser(WindowEnvironment& env, std::shared_ptr<BrowserValues> values, const PageViewFactory& views)
    : Form(env, kBrowserClass, "frmbrowser"), values_(std::move(values)) {
  SetDesignMaximised(false);
  const ScreenMetrics& m = env.Platform.Screen;
  resize(m.ToPixels(kDesignWidth), m.ToPixels(kDesignHeight));
  // The layout must be built before the BuiltControl lookups below can find the controls by name.
  BuildLayout(*this, this, BrowserControlTable());
  picAddress = BuiltControl<VbPictureBox>(*this, "picAddress");
  lblAddress = BuiltControl<VbLabel>(*this, "lblAddress");
  cboAddress = BuiltControl<QComboBox>(*this, "cboAddress");
  tbToolBar = BuiltControl<QToolBar>(*this, "tbToolBar");
  brwWebBrowserPanel = BuiltControl<QWidget>(*this, "brwWebBrowser");
  Image1 = BuiltControl<VbImage>(*this, "Image1");
  Image2 = BuiltControl<VbImage>(*this, "Image2");
  // Alt+A reaches the address box, as the label's underlined letter says.
  lblAddress->setBuddy(cboAddress);

  // An empty factory gives the blank view.
  view_ = views ? views(brwWebBrowserPanel) : MakeBlankPageView(brwWebBrowserPanel);
  auto* fill = new QVBoxLayout(brwWebBrowserPanel);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(view_->Widget());
  // Every navigation the view starts on its own (links, history, fetches) passes Allowed, and each
  // completion refreshes the address list.
  view_->AcceptNavigation = [this](const QUrl& url) { return Allowed(url); };
  view_->NavigationComplete = [this] { RememberVisitedAddress(); };

  // The platform's own six keys; the window's own follow at load.
  QStyle* style = this->style();
  AddButton("Back", style->standardIcon(QStyle::SP_ArrowBack), "Back");
  AddButton("Forward", style->standardIcon(QStyle::SP_ArrowForward), "Forward");
  AddButton("Stop", style->standardIcon(QStyle::SP_BrowserStop), "Stop");
  AddButton("Refresh", style->standardIcon(QStyle::SP_BrowserReload), "Refresh");
  AddButton("Home", style->standardIcon(QStyle::SP_DirHomeIcon), "Home");
  AddButton("Search", style->standardIcon(QStyle::SP_FileDialogContentsView), "Search");

  // The timer is started by each navigation the player asks for and stops itself once the view is
  // no longer busy.
  timTimer.setInterval(5);
  connect(&timTimer, &QTimer::timeout, this, &frmBrowser::timTimer_Timer);
  connect(cboAddress, &QComboBox::activated, this, [this] { cboAddress_Click(); });
  // Return and Enter in the edit line are caught by eventFilter and navigate to the typed text.
  if (QLineEdit* edit = cboAddress->lineEdit()) edit->installEventFilter(this);
}

frmBrowser::~frmBrowser() {
  timTimer.stop();
  // The view's notifications reach a window that is going.
  if (view_) {
    view_->AcceptNavigation = nullptr;
    view_->NavigationComplete = nullptr;
  }
}

void frmBrowser::AddButton(const QString& key, const QIcon& icon, const QString& tip) {
  // The close and comments buttons show only their icon; the platform buttons also show their key
  // as text.
  QAction* action = tbToolBar->addAction(icon, key == "close" || key == "comments" ? QString() : key);
  action->setObjectName(key);
  action->setToolTip(tip);
  action->setStatusTip(tip);  // the button's description
  // The key is captured by value, and the click handler branches on it, so keys must match the
  // names tested in tbToolBar_ButtonClick.
  connect(action, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
}

// The keys in toolbar order: the six platform keys, then close, then comments when enabled.
QStringList frmBrowser::ToolbarKeys() const {
  QStringList keys;
  for (const QAction* action : tbToolBar->actions()) keys << action->objectName();
  return keys;
}

// The close and comments buttons are added here, after the six from the constructor. A starting
// address is put into the edit text and the list, and the timer is started before navigating so
// the title follows the load.
void frmBrowser::formLoad() {
  ArrangeControls();
  // Centred, but below the main window's menu bar.
  const TwipsPoint centred = CentredPlace(Env(), *this);
  PlaceFloatingCorner(Env(), this, centred.Left, std::max(centred.Top, TopBelowMainMenuBar(Env())),
                      Reckoning::FromScreen);
  AddButton("close", QIcon(Image1->Picture()), "Close");
  if (values_->CommentsButtonEnabled) AddButton("comments", QIcon(Image2->Picture()), "Add Link to Comments");
  if (!values_->StartingAddress.empty()) {
    const QString start = QString::fromStdString(values_->StartingAddress);
    cboAddress->setEditText(start);
    cboAddress->addItem(start);
    timTimer.start();
    Navigate(start);
  }
}

void frmBrowser::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  ArrangeControls();
}

void frmBrowser::ArrangeControls() {
  const ScreenMetrics& m = Env().Platform.Screen;
  // The rule below skips windows narrower than 200 twips or shorter than 1215 + 200 = 1415 twips.
  const int inner = width();
  // A window too small for its controls keeps them as they were.
  if (inner < m.ToPixels(200) || height() < m.ToPixels(kViewTop + 200)) return;
  picAddress->setGeometry(0, 0, inner, m.ToPixels(kAddressBarHeight));
  // The address box sits 15 twips below the label's bottom and keeps its own height.
  cboAddress->setGeometry(m.ToPixels(50), lblAddress->y() + lblAddress->height() + m.ToPixels(15),
                          inner - m.ToPixels(100), cboAddress->height());
  tbToolBar->setGeometry(0, m.ToPixels(kAddressBarHeight), inner, m.ToPixels(kToolbarHeight));
  // The page fills the window below the toolbar, with the margin it keeps at the sides.
  brwWebBrowserPanel->setGeometry(m.ToPixels(kViewLeft), m.ToPixels(kViewTop), inner - m.ToPixels(100),
                                  height() - m.ToPixels(kViewTop) - m.ToPixels(100));
}

bool frmBrowser::Allowed(const QUrl& url) const { return CheckBrowserUrl(Env().Game.AppFolder, url).has_value(); }

// A refused address is dropped silently: nothing navigates, and the address box keeps the text as
// typed.
void frmBrowser::Navigate(const QString& address) {
  // The view is handed the very address that was judged, and asks the same check again itself.
  if (const std::optional<BrowserTarget> target = CheckBrowserAddress(Env().Game.AppFolder, address.toStdString()))
    view_->Navigate(target->Url);
}

void frmBrowser::OpenAt(const QString& address) {
  cboAddress->setEditText(address);
  Navigate(address);
}

// The window is hidden first, so the registry can show it again as modal or modeless whatever
// state it was in before.
void frmBrowser::ShowAsOpened(bool modal) {
  FormRegistry& registry = Env().Registry;
  registry.Hide(this);
  if (modal) return registry.ShowModal(this);
  setWindowModality(Qt::NonModal);
  registry.Show(this);
}

void frmBrowser::cboAddress_Click() {
  // Set while RememberVisitedAddress rewrites the list, so a click reported during that rewrite
  // does not navigate again.
  if (rememberingAddress_) return;
  timTimer.start();
  Navigate(cboAddress->currentText());
}

void frmBrowser::cboAddress_Enter() {
  timTimer.start();
  Navigate(cboAddress->currentText());
}

bool frmBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == cboAddress->lineEdit()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cboAddress_Enter();
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

// Back, Forward and Refresh go straight to the view; the navigation hook still judges where they
// lead.
void frmBrowser::tbToolBar_ButtonClick(const QString& key) {
  timTimer.start();
  if (key == "Back") {
    view_->GoBack();
  } else if (key == "Forward") {
    view_->GoForward();
  } else if (key == "Refresh") {
    view_->Reload();
  } else if (key == "Home") {
    Navigate(kGameHomePage);
  } else if (key == "Search") {
    Navigate(kGameSearchPage);
  } else if (key == "Stop") {
    timTimer.stop();
    view_->Stop();
    // After Stop the title shows wherever the view came to rest.
    setWindowTitle(view_->LocationName());
  } else if (key == "close") {
    timTimer.stop();
    // The shared values are copied to a local first, because Unload may destroy this window and
    // its values_ member; LastAddress is then cleared through the copy.
    std::shared_ptr<BrowserValues> values = values_;
    Env().Registry.Unload(this);
    values->LastAddress.clear();
  } else if (key == "comments") {
    // Kept in the comments window's list only; the comments file stays as it is.
    if (auto* comments = dynamic_cast<ICommentsLinkList*>(Env().Registry.Existing("Comments")))
      comments->AddCommentsLink(values_->LastAddress);
  }
}

void frmBrowser::timTimer_Timer() {
  if (view_->Busy()) {
    setWindowTitle(kBrowserBusyCaption);
    return;
  }
  timTimer.stop();
  setWindowTitle(view_->LocationName());
}

// For example, a page read from <program folder>/Web/index.html is listed as "Web/index.html". Web
// addresses are listed as their full text. Any older copy is removed, so each address appears
// once, newest first.
void frmBrowser::RememberVisitedAddress() {
  setWindowTitle(view_->LocationName());
  const QUrl url = view_->LocationUrl();
  if (url.isEmpty()) return;
  // Our own pages show as the player would type them: the file the page was read from, relative
  // to the program folder (the address's own letters may name it otherwise, "file://localhost/...").
  QString address = url.toString();
  if (url.isLocalFile()) {
    const std::optional<BrowserTarget> page = CheckBrowserUrl(Env().Game.AppFolder, url);
    std::error_code error;
    // LocalFile is a resolved path, so the root must be resolved too before taking the relative
    // path. If that fails, the full address text is kept.
    const std::filesystem::path root = std::filesystem::canonical(Env().Game.AppFolder, error);
    if (page && page->What == BrowserTarget::Kind::File && !error)
      address = QString::fromStdString(page->LocalFile.lexically_relative(root).generic_string());
  }
  rememberingAddress_ = true;
  const int older = cboAddress->findText(address);
  if (older >= 0) cboAddress->removeItem(older);
  cboAddress->insertItem(0, address);
  cboAddress->setCurrentIndex(0);
  rememberingAddress_ = false;
}

// Load gives the registered browser, created if needed; a visible one is hidden so ShowAsOpened
// can choose its modality again. Null when the registry holds no frmBrowser under this class.
frmBrowser* BrowserWindow(WindowEnvironment& env) {
  auto* browser = dynamic_cast<frmBrowser*>(env.Registry.Load(kBrowserClass));
  if (browser && browser->isVisible()) env.Registry.Hide(browser);
  return browser;
}

void OpenBrowserAt(WindowEnvironment& env, const QString& address, bool modal) {
  frmBrowser* browser = BrowserWindow(env);
  if (!browser) return;
  browser->OpenAt(address);
  // The arrow pointer is set before the window shows.
  env.Platform.Cursor.SetMousePointer(vbArrow);
  browser->ShowAsOpened(modal);
}

}  // namespace krvg
