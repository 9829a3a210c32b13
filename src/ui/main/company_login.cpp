/*
 * Builds and runs the corporation login window. The constructor lays the controls out from a table
 * and wires the widening timer and the key handlers. formLoad checks the screen size, fills in the
 * defaults, centres the window and starts the widening. The option buttons, the speed panel and
 * the debug key shape the login kind and the game speed. OK writes the corporation names and the
 * speed into the game context, unloads the login and the introduction, and shows the main window.
 * Exit or Esc ends the program. The handlers share iTimer, the resettingKind_ guard, and the
 * environment's DebugMode and game settings.
 */
#include "ui/main/company_login.h"

#include <QApplication>
#include <QVBoxLayout>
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
#include "ui/framework/key_preview.h"
#include "platform/window_frame.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_environment.h"
#include "ui/main/company_login_logic.h"
#include "ui/main/intro_logic.h"
#include "ui/main/main_services.h"
#include "ui/main/main_window_logic.h"

namespace krvg {

namespace {

// The speed panel's design size and top, in twips. The close button's left edge is derived from
// this width, and Speedbutton_Click converts this top to pixels when it places the panel.
constexpr double kSpeedPanelWidth = 3600;
constexpr double kSpeedPanelHeight = 2280;
constexpr double kSpeedPanelTop = 850;
// The title font: face, point size and bold flag.
constexpr ControlFont kTitleFont = {"MS Sans Serif", 12, true};

// BuildLayout creates each entry, and BuildControls fetches it by name and index. A renamed or
// re-indexed entry must therefore change in both places. The speed panel's children name Frame1
// with index 4 as their container.
constexpr ControlSpec kCompanyLoginControls[] = {
    {.Type = ControlType::Image, .Name = "Image1", .Box = {120, 120, 480, 480}, .Picture = "login_picture",
     .Stretch = true},
    {.Type = ControlType::Label, .Name = "Label1", .Box = {720, 200, 3690, 360}, .Caption = kIntroTitle,
     .Font = kTitleFont, .Alignment = 2, .BackStyle = 0},
    {.Type = ControlType::Line, .Name = "Line1", .Box = {120, 720, 5010, 720}, .BorderWidth = 2,
     .BorderColor = 0x00800000u},
    {.Type = ControlType::OptionButton, .Name = "Option1", .Index = 0, .Box = {360, 840, 3600, 285},
     .Caption = kLoginKindCaptions[0], .Font = kSansSerif8},
    {.Type = ControlType::OptionButton, .Name = "Option1", .Index = 1, .Box = {360, 1140, 3600, 285},
     .Caption = kLoginKindCaptions[1], .Font = kSansSerif8},
    {.Type = ControlType::OptionButton, .Name = "Option1", .Index = 2, .Box = {360, 1440, 3600, 285},
     .Caption = kLoginKindCaptions[2], .Font = kSansSerif8},
    {.Type = ControlType::Label, .Name = "lblLabels", .Index = 0, .Box = {360, 1860, 1800, 255},
     .Caption = "&Corporation Name:", .Font = kSansSerif8, .BackStyle = 0},
    {.Type = ControlType::Label, .Name = "lblLabels", .Index = 1, .Box = {360, 2280, 1800, 255},
     .Caption = "Corporation &Password:", .Font = kSansSerif8, .BackStyle = 0},
    {.Type = ControlType::TextBox, .Name = "txtUserName", .Box = {2160, 1815, 2640, 315},
     .ToolTip = "Corporation Name"},
    {.Type = ControlType::TextBox, .Name = "txtPassword", .Box = {2160, 2235, 2640, 315},
     .ToolTip = "Password, not applicable in Demo Version of KRVG"},
    {.Type = ControlType::CommandButton, .Name = "Speedbutton", .Box = {360, 2760, 4440, 375},
     .Caption = "Change Speed of KRVG Demo", .ToolTip = "Opens window for changing Speed of Game"},
    {.Type = ControlType::CommandButton, .Name = "cmdOK", .Box = {960, 3360, 1335, 420}, .Caption = "OK"},
    {.Type = ControlType::CommandButton, .Name = "cmdCancel", .Box = {2760, 3360, 1335, 420},
     .Caption = "Exit Game"},
    // The speed panel.
    {.Type = ControlType::Frame, .Name = "Frame1", .Index = 4,
     .Box = {0, kSpeedPanelTop, kSpeedPanelWidth, kSpeedPanelHeight}, .Visible = false, .BorderStyle = 1},
    {.Type = ControlType::Label, .Name = "FrameCaption", .Index = 4, .Container = "Frame1", .ContainerIndex = 4,
     .Box = {240, 120, 2640, 255}, .Caption = "Company Quarter Interval", .Font = kSansSerif8Bold, .BackStyle = 0},
    {.Type = ControlType::OptionButton, .Name = "Option2", .Index = 0, .Container = "Frame1", .ContainerIndex = 4,
     .Box = {480, 480, 2400, 300}, .Caption = kSpeedOptionCaptions[0], .Font = kSansSerif8},
    {.Type = ControlType::OptionButton, .Name = "Option2", .Index = 1, .Container = "Frame1", .ContainerIndex = 4,
     .Box = {480, 840, 2400, 300}, .Caption = kSpeedOptionCaptions[1], .Font = kSansSerif8},
    {.Type = ControlType::OptionButton, .Name = "Option2", .Index = 2, .Container = "Frame1", .ContainerIndex = 4,
     .Box = {480, 1200, 2400, 300}, .Caption = kSpeedOptionCaptions[2], .Font = kSansSerif8},
    {.Type = ControlType::OptionButton, .Name = "Option2", .Index = 3, .Container = "Frame1", .ContainerIndex = 4,
     .Box = {480, 1560, 2400, 300}, .Caption = kSpeedOptionCaptions[3], .Font = kSansSerif8},
    {.Type = ControlType::CommandButton, .Name = "closebutton", .Index = 4, .Container = "Frame1",
     .ContainerIndex = 4, .Box = {kSpeedPanelWidth - 600, 120, 420, 420}, .Picture = "close", .ToolTip = "Close"},
};

}  // namespace

// Pairs the login's class name with its control table, for BuildLayout and for anyone else who
// needs the layout.
ControlTable CompanyLoginControlTable() { return {kCompanyLoginClass, kCompanyLoginControls}; }

CompanyLogin::CompanyLogin(WindowEnvironment& env, IntroServices services)
    : Form(env, kCompanyLoginClass, kCompanyLoginTag), services_(std::move(services)) {
  setWindowTitle(kCompanyLoginCaption);
  // A fixed-size dialog that can still be moved.
  UseFixedSingleFrame(*this, Qt::Dialog, /*movable=*/true);
  SetDesignMaximised(false);
  Resize(kCompanyLoginWidth, kCompanyLoginHeight);
  // Controls must exist before the timer and key handlers below can reach them.
  BuildControls();
  // The timer is only configured here; formLoad starts it once the window has been centred.
  Timer1.setInterval(kWideningTickMs);
  connect(&Timer1, &QTimer::timeout, this, &CompanyLogin::Timer1_Timer);
  // Key-down returns whether Form_KeyDown handled the key. Key-up always goes to Form_KeyUp, which
  // watches for the debug key.
  new KeyPreview(*this, {.KeyDown = [this](int code, int) { return Form_KeyDown(code); },
                         .KeyUp = [this](int code, int shift) { Form_KeyUp(code, shift); },
                         .OnlyWhileVisible = true});
}

CompanyLogin::~CompanyLogin() = default;

void CompanyLogin::BuildControls() {
  // The controls lie in the area below the title bar, as the layout measures them.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* client = new QWidget(this);
  client->setObjectName("CompanyLoginClient");
  layout->addWidget(client);
  // The table's controls are built on the client widget, and the lookups below then find them by
  // name and index.
  BuildLayout(*this, client, CompanyLoginControlTable());
  Image1 = BuiltControl<VbImage>(*this, "Image1");
  Label1 = BuiltControl<VbLabel>(*this, "Label1");
  Line1 = BuiltControl<VbLine>(*this, "Line1");
  for (int i = 0; i < 3; ++i) {
    Option1[i] = BuiltControl<VbOptionButton>(*this, "Option1", i);
    // Each lambda carries its own index, so one handler serves all three login kinds.
    connect(Option1[i], &VbOptionButton::Click, this, [this, i] { Option1_Click(i); });
  }
  {
    // The blocker mutes Option1(0)'s signals while it is checked, so the design default never
    // reaches Option1_Click and its reset.
    const QSignalBlocker designState(Option1[0]);
    Option1[0]->setChecked(true);
  }
  for (int i = 0; i < 2; ++i) lblLabels[i] = BuiltControl<VbLabel>(*this, "lblLabels", i);
  txtUserName = BuiltControl<QLineEdit>(*this, "txtUserName");
  txtPassword = BuiltControl<QLineEdit>(*this, "txtPassword");
  // The password box shows masked characters, so the default asterisks show only as the mask.
  txtPassword->setEchoMode(QLineEdit::Password);
  // The captions' "&" marks the access key of the box beside them.
  lblLabels[0]->setBuddy(txtUserName);
  lblLabels[1]->setBuddy(txtPassword);

  Speedbutton = BuiltControl<QPushButton>(*this, "Speedbutton");
  connect(Speedbutton, &QPushButton::clicked, this, &CompanyLogin::Speedbutton_Click);
  cmdOK = BuiltControl<QPushButton>(*this, "cmdOK");
  // Being the default button lets Enter reach OK when no button has the focus; Form_KeyDown does
  // this as well.
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &CompanyLogin::cmdOK_Click);
  cmdCancel = BuiltControl<QPushButton>(*this, "cmdCancel");
  connect(cmdCancel, &QPushButton::clicked, this, &CompanyLogin::cmdCancel_Click);

  // The speed panel, hidden until the speed button opens it.
  Frame1_4 = BuiltControl<QFrame>(*this, "Frame1", 4);
  for (int i = 0; i < 4; ++i) Option2[i] = BuiltControl<VbOptionButton>(*this, "Option2", i);
  // The speed options have no Click handler, so checking the default here needs no blocker.
  Option2[kDefaultSpeedOption]->setChecked(true);
  closebutton_4 = BuiltControl<QPushButton>(*this, "closebutton", 4);
  // The frame's index 4 is passed on, and closebutton_Click acts only on it.
  connect(closebutton_4, &QPushButton::clicked, this, [this] { closebutton_Click(4); });
}

// Runs when the window loads. The screen check comes first, so the program can end before anything
// is registered.
void CompanyLogin::formLoad() {
  WindowEnvironment& env = Env();
  const ScreenMetrics& m = env.Platform.Screen;
  const ScreenPixelSize screen = ScreenPixels(m.Width(), m.Height(), m.TwipsPerPixelX(), m.TwipsPerPixelY());
  // With a warning, OK ends the program so the player can change the display settings; Cancel
  // carries on with the login.
  if (const auto warning = ScreenResolutionWarning(screen)) {
    if (env.Platform.MessageBox.MsgBox(*warning, vbOKCancel, kScreenResolutionTitle) == vbOK) {
      EndProgramNormally(env);
      return;
    }
  }
  // Made current before the defaults are filled in and the window is centred.
  env.Registry.SetCurrentForm(this);
  PutDefaults();
  // Centred on the introduction, which covers the screen; the widening starts from here. Centred
  // from the screen and the window's own size every time: never from where the window stands,
  // which a window manager may have moved once before it settled.
  CenterFormOnScreen(env, this);
  // The widening then steps iTimer on each tick, which the introduction has set to 0.
  Timer1.start();
}

void CompanyLogin::PutDefaults() {
  txtUserName->setText(GameTextToQString(DefaultLoginName()));
  txtPassword->setText(kDefaultLoginPassword);
}

// Each tick widens by one step: iTimer 0 becomes 1 at 522 twips, 9 becomes 10 at 5220, and the
// tick after that stops the timer.
void CompanyLogin::Timer1_Timer() {
  const WideningTick tick = NextWideningTick(iTimer);
  iTimer = tick.ITimer;
  if (tick.Stop) {
    Timer1.stop();
    return;
  }
  const ScreenMetrics& m = Env().Platform.Screen;
  // Fixed at every step: a window manager offers no maximise box and no resizing for a window of
  // one size.
  setFixedSize(m.ToPixels(tick.Width), height());
  // Re-centring after each step makes the window grow outward from the middle, not from its left
  // edge.
  CenterFormOnScreen(Env(), this);
}

// Any click puts the choice back on the corporation and refills the defaults. Index 0 does so
// silently; the other two first show the edition notice.
void CompanyLogin::Option1_Click(int Index) {
  // SetValue below may raise Click again, and the guard stops that nested call from re-entering.
  if (resettingKind_) return;
  WindowEnvironment& env = Env();
  if (Index != 0) env.Platform.MessageBox.MsgBox(kEditionNoticeText, vbInformation, kEditionNoticeTitle);
  // Only the corporation itself logs in here.
  resettingKind_ = true;
  Option1[0]->SetValue(true);
  resettingKind_ = false;
  // Restores the default name and password, whatever the player typed.
  PutDefaults();
}

// Opens the speed panel on top of the login.
void CompanyLogin::Speedbutton_Click() {
  // Across the middle of the login, at the height its design gives it.
  const QPoint at((width() - Frame1_4->width()) / 2, Env().Platform.Screen.ToPixels(kSpeedPanelTop));
  PlaceFloatingPixels(Env(), Frame1_4, QRect(at, Frame1_4->size()), Reckoning::OnWindow);
  Frame1_4->show();
  Frame1_4->raise();
  // The speed button stays off while the panel is open; closebutton_Click turns it back on.
  SetButtonEnabled(Speedbutton, 0);
}

void CompanyLogin::closebutton_Click(int Index) {
  // Only the speed panel's close button, index 4, is handled.
  if (Index != 4) return;
  Frame1_4->hide();
  SetButtonEnabled(Speedbutton, -1);
}

// Runs on every key release, not only the debug key.
void CompanyLogin::Form_KeyUp(int KeyCode, int Shift) {
  WindowEnvironment& env = Env();
  if (IsLoginDebugKey(KeyCode, Shift)) {
    // The debug key toggles the mode. Switching it on unchecks every speed option and sets the
    // two-minute speed. SelectedSpeedOption then returns -1, so OK keeps that speed. Switching it
    // off restores nothing.
    env.DebugMode = !env.DebugMode;
    if (env.DebugMode) {
      for (VbOptionButton* option : Option2) option->SetValue(false);
      env.Game.GameSpeedOption = kDebugSpeedOption;
    }
  }
  // On every key release, the button's bold font is reset to match the debug mode.
  QFont font = Speedbutton->font();
  font.setBold(env.DebugMode);
  Speedbutton->setFont(font);
}

// The index of the first checked speed option, or -1 when none is checked, as after the debug key.
int CompanyLogin::SelectedSpeedOption() const {
  for (int i = 0; i < static_cast<int>(Option2.size()); ++i)
    if (Option2[i]->Value()) return i;
  return -1;
}

// Logs in and hands over to the main window.
void CompanyLogin::cmdOK_Click() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  FormRegistry& registry = env.Registry;
  // Stopped first, so no widening tick runs on a window that is being unloaded.
  Timer1.stop();
  // Corporation 1 is "Alpha" in the names written next.
  game.OwnCorporation = 1;
  const auto names = LoginCorporationNames();
  // Fills CorporationNames 0 to 3; any entries above them keep their values.
  for (size_t c = 0; c < names.size(); ++c) game.CorporationNames[c] = names[c];
  game.GameSpeedOption = ChosenGameSpeed(SelectedSpeedOption(), game.GameSpeedOption);

  // The login unloads first, then the introduction that opened it.
  registry.Unload(this);
  registry.Unload(kIntroClass);

  Form* main = registry.Instance(kMainWindowClass);
  registry.SetCurrentForm(main);
  // Read before Show. formActivate is called by hand only when the main window was already the
  // active form.
  const bool wasActive = registry.ActiveForm() == main;
  registry.Show(main);
  if (wasActive) main->formActivate();

  // Every corporation's session starts next, with the main window current: start-up does it as
  // soon as the introduction's modal chain has returned (CompleteLogin), before anything else runs.
  if (services_.LoggedIn) *services_.LoggedIn = true;
}

// Leaves the game: the timer stops, the window hides, the music closes, and sound 11 plays before
// the program ends.
void CompanyLogin::cmdCancel_Click() {
  WindowEnvironment& env = Env();
  Timer1.stop();
  hide();
  env.Platform.Music.Close();
  PlaySoundEffect(env, 11);
  EndProgramNormally(env);
}

bool CompanyLogin::Form_KeyDown(int KeyCode) {
  // Esc acts as the Exit Game button.
  if (KeyCode == vbKeyEscape) {
    cmdCancel_Click();
    return true;
  }
  if (KeyCode == vbKeyReturn) {
    // Enter clicks the button that has the focus, else the default button.
    if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
      button->click();
    } else {
      // With no button focused, Enter logs in just as OK does.
      cmdOK_Click();
    }
    return true;
  }
  // Other keys are not consumed and pass on to the focused control.
  return false;
}

// Returns only when the window has gone, with services_.WaitWhileModal handling the wait.
void CompanyLogin::ShowModally() { ShowModalAndWait(*this, services_.WaitWhileModal); }

}  // namespace krvg
