#include "ui/main/company_login.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/fonts.h"
#include "platform/game_text.h"
#include "platform/pictures.h"
#include "platform/vb_events.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "platform/vb_shape.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_environment.h"
#include "ui/main/company_login_logic.h"
#include "ui/main/intro_logic.h"
#include "ui/main/main_window_logic.h"

namespace krvg {

namespace {

constexpr double kSpeedPanelWidth = 3600;
constexpr double kSpeedPanelHeight = 2280;
constexpr double kSpeedPanelTop = 850;

}  // namespace

CompanyLogin::CompanyLogin(WindowEnvironment& env, IntroServices services)
    : Form(env, kCompanyLoginClass, kCompanyLoginTag), services_(std::move(services)) {
  setWindowTitle(kCompanyLoginCaption);
  // A fixed dialog border without minimise and maximise boxes.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetDesignMaximised(false);
  Resize(kCompanyLoginWidth, kCompanyLoginHeight);
  BuildControls();
  Timer1.setInterval(kWideningTickMs);
  connect(&Timer1, &QTimer::timeout, this, &CompanyLogin::Timer1_Timer);
  // Key preview: the window sees every key before its controls do.
  qApp->installEventFilter(this);
}

CompanyLogin::~CompanyLogin() {
  if (qApp) qApp->removeEventFilter(this);
}

void CompanyLogin::BuildControls() {
  WindowEnvironment& env = Env();
  const ScreenMetrics& m = env.Platform.Screen;
  const std::filesystem::path& app = env.Game.AppFolder;
  const QFont font = MakeLayoutFont("MS Sans Serif", 8.25);

  Image1 = new VbImage(this, m);
  Image1->SetStretch(true);
  Image1->SetPicture(LoadDesignPicture(app, "login_picture"));
  Image1->Place(120, 120, 480, 480);
  RegisterControl("Image1", Image1);
  Label1 = new VbLabel(this, m);
  Label1->SetCaption(kIntroTitle);
  Label1->SetLayoutFont(MakeLayoutFont("MS Sans Serif", 12, true));
  Label1->SetAlignment(2);
  Label1->SetBackStyle(0);
  Label1->Place(720, 200, 3690, 360);
  RegisterControl("Label1", Label1);
  Line1 = new VbLine(this, m);
  Line1->SetCoordinates(120, 720, 5010, 720);
  Line1->SetBorderColor(0x00800000u);
  Line1->SetBorderWidth(2);
  RegisterControl("Line1", Line1);

  for (int i = 0; i < 3; ++i) {
    Option1[i] = new VbOptionButton(this);
    Option1[i]->SetCaption(kLoginKindCaptions[i]);
    Option1[i]->setFont(font);
    PlaceTwips(Option1[i], m, 360, 840 + i * 300, 3600, 285);
    connect(Option1[i], &VbOptionButton::Click, this, [this, i] { Option1_Click(i); });
    RegisterControl("Option1", Option1[i], i);
  }
  {
    const QSignalBlocker designState(Option1[0]);
    Option1[0]->setChecked(true);
  }

  const char* captions[2] = {"&Corporation Name:", "Corporation &Password:"};
  for (int i = 0; i < 2; ++i) {
    lblLabels[i] = new VbLabel(this, m);
    lblLabels[i]->SetCaption(captions[i]);
    lblLabels[i]->SetLayoutFont(font);
    lblLabels[i]->SetBackStyle(0);
    lblLabels[i]->Place(360, 1860 + i * 420, 1800, 255);
    RegisterControl("lblLabels", lblLabels[i], i);
  }
  txtUserName = new QLineEdit(this);
  txtUserName->setToolTip("Corporation Name");
  PlaceTwips(txtUserName, m, 2160, 1815, 2640, 315);
  RegisterControl("txtUserName", txtUserName);
  txtPassword = new QLineEdit(this);
  txtPassword->setEchoMode(QLineEdit::Password);
  txtPassword->setToolTip("Password, not applicable in Demo Version of KRVG");
  PlaceTwips(txtPassword, m, 2160, 2235, 2640, 315);
  RegisterControl("txtPassword", txtPassword);
  // The captions' "&" marks the access key of the box beside them.
  lblLabels[0]->setBuddy(txtUserName);
  lblLabels[1]->setBuddy(txtPassword);

  Speedbutton = new QPushButton("Change Speed of KRVG Demo", this);
  Speedbutton->setToolTip("Opens window for changing Speed of Game");
  PlaceTwips(Speedbutton, m, 360, 2760, 4440, 375);
  connect(Speedbutton, &QPushButton::clicked, this, &CompanyLogin::Speedbutton_Click);
  RegisterControl("Speedbutton", Speedbutton);

  cmdOK = new QPushButton("OK", this);
  cmdOK->setDefault(true);
  PlaceTwips(cmdOK, m, 960, 3360, 1335, 420);
  connect(cmdOK, &QPushButton::clicked, this, &CompanyLogin::cmdOK_Click);
  RegisterControl("cmdOK", cmdOK);
  cmdCancel = new QPushButton("Exit Game", this);
  PlaceTwips(cmdCancel, m, 2760, 3360, 1335, 420);
  connect(cmdCancel, &QPushButton::clicked, this, &CompanyLogin::cmdCancel_Click);
  RegisterControl("cmdCancel", cmdCancel);

  // The speed panel, hidden until the speed button opens it.
  Frame1_4 = new QFrame(this);
  Frame1_4->setFrameShape(QFrame::Box);
  Frame1_4->setAutoFillBackground(true);
  PlaceTwips(Frame1_4, m, 0, kSpeedPanelTop, kSpeedPanelWidth, kSpeedPanelHeight);
  Frame1_4->hide();
  RegisterControl("Frame1", Frame1_4, 4);
  auto* heading = new VbLabel(Frame1_4, m);
  heading->SetCaption("Company Quarter Interval");
  heading->SetLayoutFont(MakeLayoutFont("MS Sans Serif", 8.25, true));
  heading->SetBackStyle(0);
  heading->Place(240, 120, 2640, 255);
  for (int i = 0; i < 4; ++i) {
    Option2[i] = new VbOptionButton(Frame1_4);
    Option2[i]->SetCaption(kSpeedOptionCaptions[i]);
    Option2[i]->setFont(font);
    PlaceTwips(Option2[i], m, 480, 480 + i * 360, 2400, 300);
    RegisterControl("Option2", Option2[i], i);
  }
  Option2[kDefaultSpeedOption]->setChecked(true);
  closebutton_4 = new QPushButton(Frame1_4);
  closebutton_4->setIcon(QIcon(LoadDesignPicture(app, "close")));
  closebutton_4->setToolTip("Close");
  PlaceTwips(closebutton_4, m, kSpeedPanelWidth - 600, 120, 420, 420);
  connect(closebutton_4, &QPushButton::clicked, this, [this] { closebutton_Click(4); });
  RegisterControl("closebutton", closebutton_4, 4);
}

void CompanyLogin::formLoad() {
  WindowEnvironment& env = Env();
  const ScreenMetrics& m = env.Platform.Screen;
  const ScreenPixelSize screen = ScreenPixels(m.Width(), m.Height(), m.TwipsPerPixelX(), m.TwipsPerPixelY());
  if (const auto warning = ScreenResolutionWarning(screen)) {
    if (env.Platform.MessageBox.MsgBox(*warning, vbOKCancel, kScreenResolutionTitle) == vbOK) {
      EndProgramNormally(env);
      return;
    }
  }
  env.Registry.SetCurrentForm(this);
  PutDefaults();
  // Centred on the introduction, which covers the screen; the widening starts from here.
  Move((m.Width() - Width()) / 2, (m.Height() - kCompanyLoginHeight) / 2);
  Timer1.start();
}

void CompanyLogin::PutDefaults() {
  txtUserName->setText(GameTextToQString(DefaultLoginName()));
  txtPassword->setText(kDefaultLoginPassword);
}

void CompanyLogin::Timer1_Timer() {
  const WideningTick tick = NextWideningTick(iTimer);
  iTimer = tick.ITimer;
  if (tick.Stop) {
    Timer1.stop();
    return;
  }
  const ScreenMetrics& m = Env().Platform.Screen;
  Resize(tick.Width, Height());
  Move((m.Width() - tick.Width) / 2, Top());
}

void CompanyLogin::Option1_Click(int Index) {
  if (resettingKind_) return;
  WindowEnvironment& env = Env();
  if (Index != 0) env.Platform.MessageBox.MsgBox(kEditionNoticeText, vbInformation, kEditionNoticeTitle);
  // Only the corporation itself logs in here.
  resettingKind_ = true;
  Option1[0]->SetValue(true);
  resettingKind_ = false;
  PutDefaults();
}

void CompanyLogin::Speedbutton_Click() {
  Frame1_4->move((width() - Frame1_4->width()) / 2, Env().Platform.Screen.ToPixels(kSpeedPanelTop));
  Frame1_4->show();
  Frame1_4->raise();
  SetButtonEnabled(Speedbutton, 0);
}

void CompanyLogin::closebutton_Click(int Index) {
  if (Index != 4) return;
  Frame1_4->hide();
  SetButtonEnabled(Speedbutton, -1);
}

void CompanyLogin::Form_KeyUp(int KeyCode, int Shift) {
  WindowEnvironment& env = Env();
  if (IsLoginDebugKey(KeyCode, Shift)) {
    env.DebugMode = !env.DebugMode;
    if (env.DebugMode) {
      for (VbOptionButton* option : Option2) option->SetValue(false);
      env.Game.GameSpeedOption = kDebugSpeedOption;
    }
  }
  QFont font = Speedbutton->font();
  font.setBold(env.DebugMode);
  Speedbutton->setFont(font);
}

int CompanyLogin::SelectedSpeedOption() const {
  for (int i = 0; i < static_cast<int>(Option2.size()); ++i)
    if (Option2[i]->Value()) return i;
  return -1;
}

void CompanyLogin::cmdOK_Click() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  FormRegistry& registry = env.Registry;
  Timer1.stop();
  game.OwnCorporation = 1;
  const auto names = LoginCorporationNames();
  for (size_t c = 0; c < names.size(); ++c) game.CorporationNames[c] = names[c];
  game.GameSpeedOption = ChosenGameSpeed(SelectedSpeedOption(), game.GameSpeedOption);

  registry.Unload(this);
  registry.Unload(kIntroClass);

  Form* main = registry.Instance(kMainWindowClass);
  registry.SetCurrentForm(main);
  const bool wasActive = registry.ActiveForm() == main;
  registry.Show(main);
  if (wasActive) main->formActivate();

  // Every corporation's session starts next, with the main window current: start-up does it as
  // soon as the introduction's modal chain has returned (CompleteLogin), before anything else runs.
  if (services_.LoggedIn) *services_.LoggedIn = true;
}

void CompanyLogin::cmdCancel_Click() {
  WindowEnvironment& env = Env();
  Timer1.stop();
  hide();
  env.Platform.Music.Close();
  PlaySoundEffect(env, 11);
  EndProgramNormally(env);
}

bool CompanyLogin::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this || !isVisible()) return false;
  // The event travels from the focus widget to its parents; answer it once, where it starts.
  QWidget* focus = QApplication::focusWidget();
  if (focus ? widget != focus : widget != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const int code = VbKeyCode(*key);
  if (type == QEvent::KeyRelease) {
    if (!key->isAutoRepeat()) Form_KeyUp(code, VbShiftState(key->modifiers()));
    return false;
  }
  if (code == vbKeyEscape) {
    cmdCancel_Click();
    return true;
  }
  if (code == vbKeyReturn) {
    // Enter clicks the button that has the focus, else the default button.
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
      button->click();
    } else {
      cmdOK_Click();
    }
    return true;
  }
  return false;
}

void CompanyLogin::ShowModally() { ShowIntroWindowModally(*this, services_); }

}  // namespace krvg
