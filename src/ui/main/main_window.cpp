#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/company_file.h"
#include "data/files.h"
#include "platform/flex_grid.h"
#include "platform/fonts.h"
#include "platform/game_text.h"
#include "platform/picture_box.h"
#include "platform/pictures.h"
#include "platform/vb_colors.h"
#include "platform/vb_events.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "ui/framework/badge_logic.h"
#include "ui/framework/corporation_badge.h"
#include "ui/framework/form_services.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/window_environment.h"
#include "ui/main/game_activity.h"
#include "ui/main/main_menu_logic.h"
#include "ui/main/main_window_logic.h"
#include "ui/main/quitting.h"
#include "ui/main/settings_panels.h"

namespace krvg {

namespace {

constexpr VbColor kFrame2Color = 0x00004000u;
constexpr VbColor kScenarioTextColor = 0x00800000u;
constexpr VbColor kQuarterCircleColor = 0x00C00000u;

TwipsBox BoxOf(const QWidget* w, const ScreenMetrics& m) {
  const TwipsRect r = GeometryInTwips(w, m);
  return {r.Left, r.Top, r.Width, r.Height};
}


}  // namespace

KRVGDemo::KRVGDemo(WindowEnvironment& env, MainWindowServices services)
    : Form(env, kMainWindowClass, kMainWindowTag), services_(std::move(services)) {
  setWindowTitle(kMainWindowCaption);
  // Fixed single border without minimise and maximise buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  Resize(kMainWindowWidth, kMainWindowHeight);
  BuildControls();
  BuildBadge();
  BuildMenus();
  BuildShortcutMenu(*this);

  Timer1.setInterval(1000);
  Timer2.setInterval(250);
  Timer3.setInterval(250);
  connect(&Timer1, &QTimer::timeout, this, &KRVGDemo::OnTimer1);
  connect(&Timer2, &QTimer::timeout, this, &KRVGDemo::OnTimer2);
  connect(&Timer3, &QTimer::timeout, this, &KRVGDemo::OnTimer3);

  // Key preview: the window's key handlers see every key before its controls do; the same
  // filter sees the right clicks on the window's background.
  qApp->installEventFilter(this);
}

KRVGDemo::~KRVGDemo() {
  if (qApp) qApp->removeEventFilter(this);
}

void KRVGDemo::BuildControls() {
  const ScreenMetrics& m = Env().Platform.Screen;
  const std::filesystem::path& app = Env().Game.AppFolder;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  MenuBar = new QMenuBar(this);
  layout->setMenuBar(MenuBar);
  Client = new QWidget(this);
  Client->setObjectName("KRVGDemoClient");
  Client->setAutoFillBackground(true);
  SetWidgetBackColor(Client, kMainWindowBackColor);
  layout->addWidget(Client);

  auto label = [&](QWidget* parent, const char* caption, double l, double t, double w, double h, bool bold = true) {
    auto* lbl = new VbLabel(parent, m);
    lbl->SetCaption(caption);
    lbl->SetBackStyle(0);
    lbl->SetForeColor(kVbWhite);
    lbl->SetLayoutFont(MakeLayoutFont("MS Sans Serif", 8.25, bold));
    lbl->SetWordWrap(true);
    lbl->Place(l, t, w, h);
    return lbl;
  };
  auto image = [&](QWidget* parent, const std::string& picture, double l, double t, double w, double h) {
    auto* img = new VbImage(parent, m);
    img->SetStretch(true);
    if (!picture.empty()) img->SetPicture(LoadDesignPicture(app, picture));
    img->Place(l, t, w, h);
    return img;
  };

  // Decoration first, so that everything else lies on top of it.
  const double decoration[5][4] = {{120, 480, 1812, 1308},
                                   {1200, 1080, 2952, 2268},
                                   {2880, 1920, 4155, 3105},
                                   {4320, 3360, 6435, 3945},
                                   {7680, 5280, 7395, 5385}};
  for (int i = 0; i < 5; ++i) {
    const double* d = decoration[i];
    Image2[i] = image(Client, i == 0 ? "main_emblem" : "main_picture", d[0], d[1], d[2], d[3]);
    RegisterControl("Image2", Image2[i], i);
    connect(Image2[i], &VbImage::MouseUp, this, [this](int button, int, float, float) {
      if (button == vbRightButton) ShowShortcutMenu(Env());
    });
  }

  // The clock panel.
  Frame2 = new QFrame(Client);
  Frame2->setAutoFillBackground(true);
  SetWidgetBackColor(Frame2, kFrame2Color);
  PlaceTwips(Frame2, m, 11400, 240, 3495, 3135);
  RegisterControl("Frame2", Frame2);
  Label1 = label(Frame2, "Game Central Date and Time", 120, 120, 3255, 255);
  Label1->SetAlignment(2);
  Label4[0] = label(Frame2, "Date", 240, 420, 1455, 255);
  Label4[1] = label(Frame2, "Time", 1800, 420, 1455, 255);
  Label4[1]->SetAlignment(1);
  Label27 = label(Frame2, "Current Quarter", 240, 840, 1935, 255);
  Shape1 = new VbShape(Frame2);
  Shape1->SetShape(VbShape::Circle);
  Shape1->SetBorderColor(kQuarterCircleColor);
  Shape1->SetBorderWidth(2);
  Shape1->SetBackColor(kVbWhite);
  Shape1->SetBackStyle(1);
  PlaceTwips(Shape1, m, 2640, 720, 495, 495);
  Label28 = label(Frame2, "No", 0, 0, 375, 255);
  Label28->SetForeColor(kScenarioTextColor);
  Label28->SetAlignment(2);
  Label3 = label(Frame2, "", 120, 1320, 3255, 255);
  Label3->SetAlignment(2);
  Label23 = label(Frame2, "Date", 240, 1620, 1455, 220, false);
  Label25 = label(Frame2, "Time", 240, 1800, 1455, 220, false);
  Label24 = label(Frame2, "Date", 1800, 1620, 1455, 220, false);
  Label26 = label(Frame2, "Time", 1800, 1800, 1455, 220, false);
  Label24->SetAlignment(1);
  Label26->SetAlignment(1);
  ProgressBar1 = new QProgressBar(Frame2);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  PlaceTwips(ProgressBar1, m, 240, 2040, 3015, 255);
  Image21 = image(Frame2, "game_closed", 240, 2460, 480, 480);
  Image21->hide();
  GazetteImage = image(Frame2, "gazette", 1080, 2460, 480, 480);
  GazetteImage->setToolTip("Read the latest KRVG Gazette");
  GazetteImage->hide();
  Image4 = image(Frame2, "memo", 1920, 2460, 480, 480);
  Image4->setToolTip("Check Freshly Received Memos");
  Image4->hide();
  for (int i = 0; i < 2; ++i) {
    Image7[i] = image(Frame2, i == 0 ? "memo_new0" : "memo_new1", 2760, 2460, 480, 480);
    Image7[i]->hide();
    RegisterControl("Image7", Image7[i], i);
    connect(Image7[i], &VbImage::Click, this, &KRVGDemo::MenuMemo_Click);
  }
  Image7[1]->setToolTip("Check Freshly Received Memos");
  connect(GazetteImage, &VbImage::Click, this, &KRVGDemo::MenuGazette_Click);
  connect(Image4, &VbImage::Click, this, &KRVGDemo::MenuMemo_Click);
  RegisterControl("Label1", Label1);
  RegisterControl("Label4", Label4[0], 0);
  RegisterControl("Label4", Label4[1], 1);
  RegisterControl("Label27", Label27);
  RegisterControl("Label3", Label3);
  RegisterControl("Shape1", Shape1);
  RegisterControl("Label28", Label28);
  RegisterControl("Label23", Label23);
  RegisterControl("Label24", Label24);
  RegisterControl("Label25", Label25);
  RegisterControl("Label26", Label26);
  RegisterControl("ProgressBar1", ProgressBar1);
  RegisterControl("Image21", Image21);
  RegisterControl("GazetteImage", GazetteImage);
  RegisterControl("Image4", Image4);

  // The corporation box and the management-menu button.
  Label7[0] = label(Client, "Current Demo Corporation Displayed", 12360, 3600, 2295, 495);
  ComboBox1 = new QComboBox(Client);
  PlaceTwips(ComboBox1, m, 12360, 4080, 2535, 375);
  connect(ComboBox1, &QComboBox::activated, this, &KRVGDemo::ComboBox1_Click);
  RegisterControl("ComboBox1", ComboBox1);
  Command3 = new QPushButton(Client);
  Command3->setIcon(QIcon(LoadDesignPicture(app, "management")));
  Command3->setToolTip(kShowManagementTip);
  PlaceTwips(Command3, m, 14400, 4680, 495, 495);
  connect(Command3, &QPushButton::clicked, this, &KRVGDemo::Command3_Click);
  RegisterControl("Command3", Command3);
  Label7[1] = label(Client, "Display Part of Game Management Menu for Demo Users", 12360, 4680, 2055, 615);
  Label7[2] = label(Client, "Display Short Description of Demo Initial Scenario", 12480, 9720, 1935, 735);
  Label7[2]->SetBorderStyle(1);
  Label7[2]->setToolTip("Hold mousebutton down to display");

  // The scenario panel.
  Picture2 = new VbPictureBox(Client, m);
  Picture2->SetBackColor(kVbWhite);
  PlaceTwips(Picture2, m, 6720, 10560, 6015, 4575);
  Picture2->hide();
  RegisterControl("Picture2", Picture2);
  Label7[4] = label(Picture2, "Demo Initial Scenario", 1320, 120, 3015, 375);
  Label7[4]->SetForeColor(kScenarioTextColor);
  Label7[4]->SetLayoutFont(MakeLayoutFont("MS Sans Serif", 12, true));
  Label7[5] = label(Picture2, "", 240, 600, 5535, 3735);
  Label7[5]->SetForeColor(kScenarioTextColor);
  for (int i : {0, 1, 2, 4, 5}) {
    RegisterControl("Label7", Label7[i], i);
    connect(Label7[i], &VbLabel::MouseDown, this, [this, i](int, int, float, float) { Label7_MouseDown(i); });
    connect(Label7[i], &VbLabel::MouseUp, this, [this, i](int, int, float, float) { Label7_MouseUp(i); });
  }

  // The management indicator and the start-up note: grids of one cell filled by their picture
  // or text.
  auto oneCell = [&](double l, double t, double w, double h) {
    auto* grid = new FlexGrid(Client);
    PlaceTwips(grid, m, l, t, w, h);
    grid->SetRows(1);
    grid->SetCols(1);
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->SetScrollBars(0);
    return grid;
  };
  msflexgrid3 = oneCell(12120, 6840, 2775, 1335);
  msflexgrid3->hide();
  MSFlexGrid1 = oneCell(5040, 6960, 2775, 1335);
  RegisterControl("msflexgrid3", msflexgrid3);
  RegisterControl("MSFlexGrid1", MSFlexGrid1);

  // Pictures that other parts of the game take from this window.
  for (int i = 0; i < 3; ++i) {
    Image3[i] = image(Client, "", 6000 + 600.0 * i, 0, 540, 540);
    Image3[i]->SetBorderStyle(1);
    Image3[i]->hide();
    RegisterControl("Image3", Image3[i], i);
  }

  // The corporate settings panels and the game-activity grid.
  Panels = new SettingsPanels(*this, Client);
  GameActivity = new GameActivityGrid(*this, Client);

  // Debug controls.
  Label2 = new VbLabel(Client, m);
  Label2->SetBackColor(kVbWhite);
  Label2->SetBorderStyle(1);
  Label2->Place(7080, 120, 2895, 375);
  Label2->hide();
  stopbutton = new QPushButton("stop", Client);
  PlaceTwips(stopbutton, m, 7080, 600, 1575, 1095);
  stopbutton->hide();
  Command1 = new QPushButton("Change Window", Client);
  PlaceTwips(Command1, m, 9120, 1080, 975, 615);
  Command1->hide();
  connect(stopbutton, &QPushButton::clicked, this, &KRVGDemo::stopbutton_Click);
  connect(Command1, &QPushButton::clicked, this, &KRVGDemo::Command1_Click);
  RegisterControl("Label2", Label2);
  RegisterControl("stopbutton", stopbutton);
  RegisterControl("Command1", Command1);
}

void KRVGDemo::BuildBadge() {
  const ScreenMetrics& m = Env().Platform.Screen;
  const std::filesystem::path& app = Env().Game.AppFolder;
  Shape4 = new VbShape(Client);
  Shape4->SetShape(VbShape::RoundedRectangle);
  Shape4->SetBackColor(0x00C0C0C0u);
  Shape4->SetBackStyle(1);
  PlaceTwips(Shape4, m, 1200, 6720, 3735, 3375);
  Shape5 = new VbShape(Client);
  Shape5->SetShape(VbShape::RoundedRectangle);
  Shape5->SetBackColor(0x00E0E0E0u);
  Shape5->SetBackStyle(1);
  PlaceTwips(Shape5, m, 1320, 6840, 3495, 3135);
  for (int i = 0; i < 4; ++i) {
    label1000[i] = new VbLabel(Client, m);
    label1000[i]->SetBackStyle(0);
    label1000[i]->SetAlignment(2);
    label1000[i]->SetForeColor(kScenarioTextColor);
    label1000[i]->SetLayoutFont(MakeLayoutFont("MS Sans Serif", i == 0 ? 9.75 : 8.25, true));
    RegisterControl("label1000", label1000[i], i);
  }
  label1000[0]->Place(1440, 6900, 3255, 375);
  label1000[1]->Place(1440, 7260, 3255, 735);
  label1000[2]->Place(1440, 8010, 1575, 255);
  label1000[3]->Place(1440, 8250, 1575, 255);
  Image1 = new VbImage(Client, m);
  Image1->SetStretch(true);
  Image1->SetPicture(LoadDesignPicture(app, "quit"));
  Image1->setToolTip("Quit");
  Image1->Place(2700, 8580, 735, 735);
  connect(Image1, &VbImage::Click, this, &KRVGDemo::Image1_Click);
  Line1 = new VbLine(Client, m);
  Line2 = new VbLine(Client, m);
  Line1->SetBorderWidth(2);
  Line2->SetBorderWidth(3);
  Image10 = new VbImage(Client, m);
  Image10->SetStretch(true);
  Image10->Place(2820, 9420, 480, 480);
  Image10->hide();
  Label10 = new VbLabel(Client, m);
  Label10->SetBackStyle(0);
  Label10->SetLayoutFont(MakeLayoutFont("MS Sans Serif", 5));
  Label10->Place(2940, 9470, 240, 180);
  Label10->hide();
  Image11 = new VbImage(Client, m);
  Image11->Place(1500, 9180, 1440, 1080);
  Image11->hide();
  CommentsButton = new QPushButton(Client);
  CommentsButton->setIcon(QIcon(LoadDesignPicture(app, "comments")));
  CommentsButton->setToolTip("Show Educational Comments");
  PlaceTwips(CommentsButton, m, 3600, 9420, 480, 480);
  CommentsButton->hide();
  RegisterControl("Shape4", Shape4);
  RegisterControl("Shape5", Shape5);
  RegisterControl("Image1", Image1);
  RegisterControl("Line1", Line1);
  RegisterControl("Line2", Line2);
  RegisterControl("Image10", Image10);
  RegisterControl("Label10", Label10);
  RegisterControl("Image11", Image11);
  RegisterControl("CommentsButton", CommentsButton);
}

// ---- the cycle ---------------------------------------------------------------------------------

void KRVGDemo::formLoad() {
  FormRegistry& registry = Env().Registry;
  registry.SetCurrentForm(this);
  const ScreenMetrics& m = Env().Platform.Screen;

  // The management indicator: its picture fills the grid.
  msflexgrid3->SetColWidth(0, static_cast<int>(m.ToTwips(msflexgrid3->width())));
  msflexgrid3->SetRowHeight(0, static_cast<int>(m.ToTwips(msflexgrid3->height())));
  msflexgrid3->SetColAlignment(0, 4);
  msflexgrid3->SetRow(0);
  msflexgrid3->SetCol(0);
  msflexgrid3->SetCellPicture(Env().Pictures.ManagementIcon);
  msflexgrid3->SetCellPictureAlignment(4);
  MSFlexGrid1->SetColWidth(0, static_cast<int>(m.ToTwips(MSFlexGrid1->width())));
  MSFlexGrid1->SetRowHeight(0, static_cast<int>(m.ToTwips(MSFlexGrid1->height())));
  MSFlexGrid1->SetColAlignment(0, 4);

  Panels->LayoutAuthorityGrid();
  GameActivity->Layout(Frame2);

  // The quarter's number in the middle of its circle.
  const TwipsBox circle = BoxOf(Shape1, m);
  const TwipsBox number = BoxOf(Label28, m);
  Label28->Place(circle.Left + (circle.Width - number.Width) / 2, circle.Top + (circle.Height - number.Height) / 2,
                 number.Width, number.Height);
  Label28->raise();
  Label28->update();

  // The corporation box lists the corporations and selects none.
  ComboBox1->clear();
  for (const std::string& name : CorporationBoxEntries(Env().Game)) ComboBox1->addItem(GameTextToQString(name));
  ComboBox1->setCurrentIndex(-1);

  ArrangeBadge();
  Timer1.start();
  Timer2.start();
  Timer3.start();
}

void KRVGDemo::formActivate() {
  FormRegistry& registry = Env().Registry;
  if (registry.IsLoaded("Intro")) registry.Unload("Intro");
  // Coming back from a window that showed this one without making it current first.
  if (registry.CurrentFormTag() != kMainWindowTag) PlaySoundEffect(Env(), 11);
  registry.SetCurrentForm(this);
  ArrangeBadge();
  // Nothing in this edition sets a closing date, so the closing balance stays as the clock
  // leaves it.
  constexpr double kClosingDate = 0.0;
  if (ClosingBalanceEnabled(kClosingDate, Env().Game.GameDate)) MenuItem("MenuClosing_Balance")->setEnabled(true);
  ShowManagementMenu(Env().ManagementMenuShown);
  // The comments button shows only when the comments flags ask for it, and nothing in this
  // edition sets them: it stays hidden.
}

void KRVGDemo::formUnload() {
  Timer1.stop();
  Timer2.stop();
  Timer3.stop();
}

void KRVGDemo::Form_Deactivate() { Panels->HideAll(); }

void KRVGDemo::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || isActiveWindow()) return;
  // Another of the game's windows took over (a message box or a dialog does not count).
  QTimer::singleShot(0, this, [this] {
    auto* other = qobject_cast<Form*>(QApplication::activeWindow());
    if (other && other != this) Form_Deactivate();
  });
}

void KRVGDemo::closeEvent(QCloseEvent* event) {
  // Closing the main window is leaving the game.
  event->ignore();
  quit1();
}

// ---- keys --------------------------------------------------------------------------------------

bool KRVGDemo::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == Client && type == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Only the window's own background opens the shortcut menu (the pictures do it themselves).
    if (mouse->button() == Qt::RightButton && !Client->childAt(mouse->position().toPoint())) ShowShortcutMenu(Env());
    return false;
  }
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  // The event travels from the focus widget to its parents; answer it once, where it starts.
  QWidget* focus = QApplication::focusWidget();
  if (focus ? widget != focus : widget != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::KeyPress) {
    Form_KeyDown(VbKeyCode(*key), VbShiftState(key->modifiers()));
    if (const int ascii = VbKeyAscii(*key)) Form_KeyPress(ascii);
  } else if (!key->isAutoRepeat()) {
    Form_KeyUp(VbKeyCode(*key), VbShiftState(key->modifiers()));
  }
  return false;
}

void KRVGDemo::Form_KeyDown(int KeyCode, int Shift) {
  if (!IsHideManagementKey(KeyCode, Shift)) return;
  QAction* management = MenuItem("MenuManagement");
  if ((management && management->isVisible()) || Env().ManagementMenuShown) ShowManagementMenu(false);
}

void KRVGDemo::Form_KeyPress(int KeyAscii) {
  if (KeyAscii == kKeyEscape) quit1();
}

void KRVGDemo::Form_KeyUp(int KeyCode, int Shift) {
  if (IsDebugModeKey(KeyCode, Shift)) Env().DebugMode = !Env().DebugMode;
  ApplyDebugControls();
}

void KRVGDemo::ApplyDebugControls() {
  const bool debug = Env().DebugMode;
  stopbutton->setVisible(debug);
  Command1->setVisible(debug);
  Label2->setVisible(debug);
  Label2->SetCaption(DebugVersionLine());
  if (debug) {
    stopbutton->raise();
    Command1->raise();
    Label2->raise();
  }
}

// ---- the corporation box, the management menu, the scenario --------------------------------------

void KRVGDemo::ComboBox1_Click(int entry) {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const int corporation = CorporationOfEntry(game, entry);
  if (corporation == 0) return;
  const uint8_t before = game.OwnCorporation;
  game.OwnCorporation = static_cast<uint8_t>(corporation);
  try {
    ReadCompanyFile(game, 0, kLivePeriod, corporation);
  } catch (const DataFileError& e) {
    // The live data stay the previous corporation's; so does the display.
    game.OwnCorporation = before;
    env.Platform.MessageBox.MsgBox(std::string("The corporation's data cannot be read: ") + e.what(), vbExclamation,
                                   "Corporation Displayed");
    return;
  }
  // A missing logotype shows no picture; everything else goes on.
  env.Pictures.Logo = LoadPictureFile(GamePath(game.AppFolder, CorporationLogoGamePath(corporation)));
  ArrangeBadge();
  for (const char* window : kWindowsClosedOnPick) env.Registry.Unload(window);
  game.Hooks().ListMemoInbox(static_cast<uint8_t>(corporation));
}

void KRVGDemo::Command3_Click() { ShowManagementMenu(!Env().ManagementMenuShown); }

void KRVGDemo::ShowManagementMenu(bool shown) {
  WindowEnvironment& env = Env();
  env.ManagementMenuShown = shown;
  if (QAction* management = MenuItem("MenuManagement")) management->setVisible(shown);
  if (Form* current = env.Registry.CurrentForm()) {
    if (auto* icon = current->ControlAs<QWidget>("Image10")) icon->setVisible(shown);
    if (auto* number = current->ControlAs<QWidget>("Label10")) number->setVisible(shown);
  }
  msflexgrid3->setVisible(shown);
  Command3->setToolTip(ManagementButtonTip(shown));
  if (shown) Image10->SetPicture(env.Pictures.ManagementIcon);
}

void KRVGDemo::Label7_MouseDown(int Index) {
  if (Index != 2) return;
  Label7[5]->SetCaption(ScenarioDescription("\r\n"));
  Picture2->show();
  Picture2->raise();
  CenterFormOnScreen(Env(), Picture2);
}

void KRVGDemo::Label7_MouseUp(int) { Picture2->hide(); }

void KRVGDemo::stopbutton_Click() { Env().Platform.Exit.EndProgram(0); }

void KRVGDemo::Command1_Click() {
  Form* current = Env().Registry.CurrentForm();
  if (!current) return;
  if (!current->isMaximized()) {
    current->showMaximized();
  } else {
    current->showNormal();
  }
}

void KRVGDemo::Image1_Click() { quit1(); }

void KRVGDemo::quit1() { QuitGame(Env(), this); }

// ---- the badge -------------------------------------------------------------------------------

void KRVGDemo::ArrangeBadge() {
  // The badge is arranged on the window on show, which is this one whenever this runs.
  if (Env().Registry.CurrentForm() == this) ArrangeCorporationBadge(Env(), 1);
}

void KRVGDemo::ShowLogo() {
  Image11->SetPicture(Env().Pictures.Logo);
  Image11->show();
}

// ---- registration ----------------------------------------------------------------------------

void RegisterMainWindow(WindowEnvironment& env, MainWindowServices services) {
  env.Registry.RegisterClass(kMainWindowClass, [services](WindowEnvironment& e) {
    auto form = std::make_unique<KRVGDemo>(e, services);
    // The window is maximised by its design; the heartbeat leaves it alone.
    form->SetDesignMaximised(true);
    return form;
  });
}

KRVGDemo* MainWindowOf(WindowEnvironment& env) { return dynamic_cast<KRVGDemo*>(env.Registry.Existing(kMainWindowClass)); }

}  // namespace krvg
