/*
 * Builds the fixed-size Flash dialog and handles its two phases. The player types a heading and a
 * message, and Send composes them with the game date into one CR LF text. Send then splits that
 * text back into its time line, heading and body and redisplays them in the same window, with the
 * time label shown and Send hidden. The split takes the heading up to the first break after the
 * time line, so a heading typed over several lines spills into the body. Close and the off-screen
 * Cancel both unload the window through the registry.
 */
#include "ui/communication/flash_window.h"

#include <array>

#include <QPlainTextEdit>
#include <QPushButton>

#include "data/format.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

using T = ControlType;

constexpr VbColor kRed = 0x000000C0u;
constexpr VbColor kWhite = 0x00FFFFFFu;
// The window size is in twips, converted with ToPixels in the constructor. CancelButton sits at
// kWidth + 240, past the right edge.
constexpr double kWidth = 7200;
constexpr double kHeight = 5400;
// Two characters long; SplitFlashText skips a break with + 2.
constexpr const char* kLineBreak = "\r\n";

QWidget* MakeMultiLine(const ControlSpec&, QWidget* parent) {
  auto* text = new QPlainTextEdit(parent);
  // Tab moves to the next control instead of typing a tab into the message.
  text->setTabChangesFocus(true);
  return text;
}

QWidget* MakeCancel(const ControlSpec& design, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(design.Caption.data(), qsizetype(design.Caption.size())), parent);
  // Out of sight beyond the right edge; Esc presses it.
  button->setShortcut(Qt::Key_Escape);
  return button;
}

constexpr ControlFont kCaptionFont = {"MS Sans Serif", 8.25, true};

// TIMELABEL starts hidden and appears only after Send. CancelButton's left edge, 7440, lies beyond
// the 7200-twip width, so it can never be clicked, only reached by Esc.
constexpr std::array<ControlSpec, 10> kFlashControls = {{
    {.Type = T::Image, .Name = "Image1", .Box = {240, 180, 720, 720}, .Picture = "management", .Stretch = true},
    {.Type = T::Label, .Name = "TIMELABEL", .Box = {1200, 360, 5700, 300}, .Font = {"MS Sans Serif", 9.75, true},
     .ForeColor = kWhite, .Visible = false, .BackStyle = 0},
    {.Type = T::Label, .Name = "Label1", .Box = {240, 1080, 3000, 255}, .Caption = "Heading", .Font = kCaptionFont,
     .ForeColor = kWhite, .BackStyle = 0},
    {.Type = T::Panel, .Name = "FlashHeader", .Box = {240, 1380, 6720, 660}, .Font = {"MS Sans Serif", 9.75, true},
     .Make = MakeMultiLine},
    {.Type = T::Label, .Name = "Label2", .Box = {240, 2160, 3000, 255}, .Caption = "Message", .Font = kCaptionFont,
     .ForeColor = kWhite, .BackStyle = 0},
    {.Type = T::Panel, .Name = "FlashBody", .Box = {240, 2460, 6720, 1980}, .Font = {"MS Sans Serif", 9.75, false},
     .Make = MakeMultiLine},
    {.Type = T::CommandButton, .Name = "SendButton", .Box = {3720, 4620, 1500, 435}, .Caption = "Send",
     .Font = kCaptionFont, .BackColor = kWhite, .ToolTip = "Send Flash Message"},
    {.Type = T::CommandButton, .Name = "closebutton", .Box = {5460, 4620, 1500, 435}, .Caption = "Close",
     .Font = kCaptionFont, .BackColor = kWhite, .ToolTip = "Close"},
    {.Type = T::CommandButton, .Name = "CancelButton", .Box = {kWidth + 240, 4620, 1500, 435}, .Caption = "Cancel",
     .ToolTip = "Close", .Make = MakeCancel},
    {.Type = T::Label, .Name = "Label3", .Box = {1200, 660, 5700, 300}, .Caption = "KRVG Game Management",
     .Font = kCaptionFont, .ForeColor = kWhite, .BackStyle = 0},
}};

// Typed line breaks are the game's CR LF.
std::string GameLines(const QString& typed) {
  // Drops every CR and turns each LF into CR LF, so "a\r\nb" and "a\nb" both become "a\r\nb". The
  // UTF-8 bytes are walked one at a time, and multibyte characters pass through unchanged because
  // none of their bytes is CR or LF.
  std::string text;
  for (char c : typed.toStdString()) {
    if (c == '\r') continue;
    if (c == '\n') text += kLineBreak; else text += c;
  }
  return text;
}

}  // namespace

std::string ComposeFlashText(double gameDate, const std::string& heading, const std::string& message) {
  // With heading "Hi" and message "Go" the result is "<date> at <time>\r\nHi\r\nGo".
  return FormatDate(gameDate, "dd.mm.yyyy") + " at " + FormatDate(gameDate, "hh:mm:ss") + kLineBreak + heading +
         kLineBreak + message;
}

FlashParts SplitFlashText(const std::string& text) {
  // With no break the whole text is the time line. With one break the rest is the heading and the
  // body stays empty.
  FlashParts parts;
  const size_t first = text.find(kLineBreak);
  parts.TimeLine = text.substr(0, first);
  if (first == std::string::npos) return parts;
  // For "T\r\nH\r\nB1\r\nB2" this gives "T", "H" and "B1\r\nB2"; the body keeps its own breaks.
  const std::string rest = text.substr(first + 2);
  const size_t second = rest.find(kLineBreak);
  parts.Header = rest.substr(0, second);
  if (second != std::string::npos) parts.Body = rest.substr(second + 2);
  return parts;
}

ControlTable FlashControlTable() { return {kFlashClass, kFlashControls}; }

Flash::Flash(WindowEnvironment& env) : Form(env, kFlashClass, "flash") {
  SetDesignMaximised(false);
  setWindowTitle("Flash Message from Game Management * Demo");
  // A fixed dialog of its own, not in the task bar.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAutoFillBackground(true);
  SetWidgetBackColor(this, kRed);
  const ScreenMetrics& m = env.Platform.Screen;
  // The dialog's size is fixed, so the out-of-sight Cancel stays clipped.
  setFixedSize(m.ToPixels(kWidth), m.ToPixels(kHeight));
  BuildLayout(*this, this, FlashControlTable());
  Image1 = BuiltControl<VbImage>(*this, "Image1");
  TIMELABEL = BuiltControl<VbLabel>(*this, "TIMELABEL");
  FlashHeader = BuiltControl<QPlainTextEdit>(*this, "FlashHeader");
  FlashBody = BuiltControl<QPlainTextEdit>(*this, "FlashBody");
  SendButton = BuiltControl<QPushButton>(*this, "SendButton");
  closebutton = BuiltControl<QPushButton>(*this, "closebutton");
  CancelButton = BuiltControl<QPushButton>(*this, "CancelButton");
  // The window is centred after the layout is built, on its fixed size.
  CenterFormOnScreen(env, this);
  connect(SendButton, &QPushButton::clicked, this, &Flash::SendButton_Click);
  connect(closebutton, &QPushButton::clicked, this, &Flash::closebutton_Click);
  // Cancel, pressed by Esc, closes exactly as Close does.
  connect(CancelButton, &QPushButton::clicked, this, &Flash::closebutton_Click);
}

// Focus goes to the heading each time the window is activated and again after Send.
void Flash::formActivate() { FlashHeader->setFocus(); }

void Flash::SendButton_Click() {
  // Both fields are normalised to CR LF before composing, so the split below finds the breaks it
  // expects.
  const std::string text =
      ComposeFlashText(Env().Game.GameDate, GameLines(FlashHeader->toPlainText()), GameLines(FlashBody->toPlainText()));
  // The same window, shown as the message received: the opener's wait goes on until it closes.
  const FlashParts parts = SplitFlashText(text);
  TIMELABEL->SetCaption(parts.TimeLine);
  FlashHeader->setPlainText(QString::fromStdString(parts.Header));
  FlashBody->setPlainText(QString::fromStdString(parts.Body));
  TIMELABEL->show();
  // Hiding Send keeps the received message from being sent again.
  SendButton->hide();
  setWindowTitle("Flash Message Received from Game Management");
  // The window is centred again, since the same window now shows as a fresh message.
  CenterFormOnScreen(Env(), this);
  formActivate();
}

// The dialog is unloaded through the registry rather than only hidden.
void Flash::closebutton_Click() { Env().Registry.Unload(this); }

void RegisterFlashWindow(WindowEnvironment& env) {
  env.Registry.RegisterClass(kFlashClass, [](WindowEnvironment& e) { return std::make_unique<Flash>(e); });
}

}  // namespace krvg
