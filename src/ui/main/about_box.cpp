#include "ui/main/about_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/flex_grid.h"
#include "platform/fonts.h"
#include "platform/game_text.h"
#include "platform/pictures.h"
#include "platform/vb_colors.h"
#include "platform/vb_events.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "ui/framework/form_services.h"
#include "ui/framework/key_preview.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_environment.h"
#include "ui/main/about_box_logic.h"
#include "ui/main/main_window_logic.h"

namespace krvg {

namespace {

constexpr VbColor kNavy = 0x00800000u;
constexpr VbColor kDarkRed = 0x00000080u;
constexpr double kBannerWidth = 4920, kBannerHeight = 1065;
// Top to bottom: the banner, the version with the revision under it, the line, the buttons. The
// banner keeps its place at the top and the buttons theirs at the bottom; the version and the line
// share the room between them in equal gaps, so that the box has no empty band.
constexpr double kBannerTop = 360;
constexpr double kButtonsTop = 5160;
constexpr double kVersionHeight = 300, kRevisionHeight = 255;
constexpr double kGap = (kButtonsTop - (kBannerTop + kBannerHeight) - kVersionHeight - kRevisionHeight) / 3;
constexpr double kVersionTop = kBannerTop + kBannerHeight + kGap;
constexpr double kRevisionTop = kVersionTop + kVersionHeight;
constexpr double kLineY = kRevisionTop + kRevisionHeight + kGap;
// The version line that Ctrl+Shift+Home shows, in the middle of the gap above the line.
constexpr double kVersionLineHeight = 420;
constexpr double kVersionLineTop = (kRevisionTop + kRevisionHeight + kLineY - kVersionLineHeight) / 2;
constexpr ControlFont kVersionFont = {"MS Sans Serif", 9.75, true};
constexpr ControlFont kVersionLineFont = {"MS Sans Serif", 12, true};

constexpr ControlSpec kAboutBoxControls[] = {
    {.Type = ControlType::Image, .Name = "Image2", .Box = {0, kBannerTop, kBannerWidth, kBannerHeight},
     .Picture = "about_banner", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image1", .Box = {360, 360, 720, 720}, .ToolTip = "Quit", .Stretch = true},
    // The clock's hands on the quit picture.
    {.Type = ControlType::Line, .Name = "Line1", .Box = {720, 720, 720, 720}, .BorderWidth = 3,
     .BorderColor = kVbWhite},
    {.Type = ControlType::Line, .Name = "Line2", .Box = {720, 720, 720, 720}, .BorderWidth = 3,
     .BorderColor = kVbWhite},
    {.Type = ControlType::Label, .Name = "Lbl_Version", .Box = {360, kVersionTop, kAboutBoxWidth - 720, kVersionHeight},
     .Caption = kAboutVersion, .Font = kVersionFont, .ForeColor = kNavy, .Alignment = 2, .BackStyle = 0},
    {.Type = ControlType::Label, .Name = "Label2", .Box = {360, kRevisionTop, kAboutBoxWidth - 720, kRevisionHeight},
     .Caption = "Revision", .Font = kSansSerif8, .ForeColor = kNavy, .Alignment = 2, .BackStyle = 0},
    {.Type = ControlType::Line, .Name = "lin_HorizontalLine1", .Box = {360, kLineY, kAboutBoxWidth - 360, kLineY},
     .BorderWidth = 3, .BorderColor = kNavy},
    {.Type = ControlType::Label, .Name = "Label3", .Box = {960, kVersionLineTop, kAboutBoxWidth - 1920, kVersionLineHeight},
     .Font = kVersionLineFont, .ForeColor = kVbWhite, .BackColor = kDarkRed, .Visible = false, .Alignment = 2,
     .BorderStyle = 1},
    {.Type = ControlType::CommandButton, .Name = "Cmd_OK", .Box = {2400, kButtonsTop, 615, 615}, .Picture = "close",
     .ToolTip = "Close"},
    {.Type = ControlType::CommandButton, .Name = "Command1", .Box = {4920, kButtonsTop, 735, 615},
     .Picture = "about_acknowledgements", .ToolTip = "Acknowledgements"},
    {.Type = ControlType::FlexGrid, .Name = "panel3d18", .Index = 1, .Box = {720, 2040, 5775, 3735},
     .ForeColor = kNavy, .BackColor = kVbWhite, .Visible = false, .ToolTip = "Click to close ", .WordWrap = true,
     .Rows = 1, .Cols = 1, .FixedRows = 0, .FixedCols = 0, .ScrollBars = 0, .GridLines = 0},
};

}  // namespace

ControlTable AboutBoxControlTable() { return {kAboutBoxClass, kAboutBoxControls}; }

AboutBox::AboutBox(WindowEnvironment& env) : Form(env, kAboutBoxClass, kAboutBoxTag) {
  setWindowTitle(kAboutBoxCaption);
  // A fixed dialog border without minimise and maximise boxes.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetDesignMaximised(false);
  setAutoFillBackground(true);
  SetWidgetBackColor(this, kAboutBoxBackColor);
  Resize(kAboutBoxWidth, kAboutBoxHeight);
  BuildControls();
  KeyPreviewHandlers keys = KeyPreviewHandlers::Watching([this](int code, int shift) { Form_KeyDown(code, shift); }, {});
  // Esc closes the box and goes no further.
  keys.KeyPress = [this](int ascii) {
    Form_KeyPress(ascii);
    return ascii == vbKeyEscape;
  };
  keys.OnlyWhileVisible = true;
  new KeyPreview(*this, std::move(keys));
}

AboutBox::~AboutBox() = default;

void AboutBox::BuildControls() {
  const ScreenMetrics& m = Env().Platform.Screen;
  BuildLayout(*this, this, AboutBoxControlTable());
  Image2 = BuiltControl<VbImage>(*this, "Image2");
  Image1 = BuiltControl<VbImage>(*this, "Image1");
  Line1 = BuiltControl<VbLine>(*this, "Line1");
  Line2 = BuiltControl<VbLine>(*this, "Line2");
  Lbl_Version = BuiltControl<VbLabel>(*this, "Lbl_Version");
  Label2 = BuiltControl<VbLabel>(*this, "Label2");
  lin_HorizontalLine1 = BuiltControl<VbLine>(*this, "lin_HorizontalLine1");
  Label3 = BuiltControl<VbLabel>(*this, "Label3");
  Cmd_OK = BuiltControl<QPushButton>(*this, "Cmd_OK");
  Command1 = BuiltControl<QPushButton>(*this, "Command1");
  panel3d18_1 = BuiltControl<FlexGrid>(*this, "panel3d18", 1);

  connect(Image1, &VbImage::Click, this, &AboutBox::Image1_Click);
  Cmd_OK->setIconSize(QSize(m.ToPixels(480), m.ToPixels(480)));
  connect(Cmd_OK, &QPushButton::clicked, this, &AboutBox::Cmd_OK_Click);
  Command1->setIconSize(QSize(m.ToPixels(600), m.ToPixels(500)));
  connect(Command1, &QPushButton::clicked, this, &AboutBox::Command1_Click);

  // The acknowledgements: one cell of wrapped text over the buttons.
  panel3d18_1->setFocusPolicy(Qt::NoFocus);  // the focus passes on to the close button
  panel3d18_1->SetColWidth(0, 5775 - 60);
  panel3d18_1->SetRowHeight(0, 3735 - 60);
  panel3d18_1->SetRow(0);
  panel3d18_1->SetCol(0);
  panel3d18_1->SetCellAlignment(3);
  panel3d18_1->SetText(GameTextToQString(AcknowledgementsText("\n")));
  connect(panel3d18_1, &FlexGrid::Click, this, [this] { panel3d18_Click(1); });
}

void AboutBox::formLoad() {
  WindowEnvironment& env = Env();
  env.Registry.SetCurrentForm(this);
  PlaySoundEffect(env, 9);
  // The program's icon.
  QPixmap icon = env.Pictures.IconFrames[0];
  if (icon.isNull()) icon = LoadDesignPicture(env.Game.AppFolder, "icon_frame0");
  Image1->SetPicture(icon);
  CenterFormOnScreen(env, this);
  Image2->Place(static_cast<int>((Width() - kBannerWidth) / 2), kBannerTop, kBannerWidth, kBannerHeight);
  Label2->SetCaption(RevisionCaption(kAboutRevision));
}

// Loaded, the box has no frame yet and is centred by its client; shown, it has one, and is centred
// again by it, so that the box stands in the middle of the screen as the player sees it.
void AboutBox::formActivate() { CenterFormOnScreen(Env(), this); }

void AboutBox::Form_KeyDown(int KeyCode, int Shift) {
  Label3->SetCaption(VersionLine(kAboutRevision));
  if (IsVersionLineKey(KeyCode, Shift)) {
    Label3->setVisible(!Label3->isVisible());
    Label3->raise();
  }
}

void AboutBox::Form_KeyPress(int KeyAscii) {
  if (KeyAscii != vbKeyEscape) return;
  // A banner that cannot be written is no reason to keep the box open.
  SavePictureFile(Image2->Picture(), Env().Game.AppFolder / kBannerSaveFile);
  CloseBox();
}

void AboutBox::Cmd_OK_Click() { CloseBox(); }
void AboutBox::Image1_Click() { CloseBox(); }

void AboutBox::Command1_Click() {
  Command1->hide();
  panel3d18_1->show();
  panel3d18_1->raise();
}

void AboutBox::panel3d18_Click(int Index) {
  if (Index != 1) return;
  panel3d18_1->hide();
  Cmd_OK->show();
  Command1->show();
  Cmd_OK->setFocus();
}

void AboutBox::CloseBox() {
  FormRegistry& registry = Env().Registry;
  registry.Unload(this);
  registry.SetCurrentForm(registry.Existing(kMainWindowClass));
}

void RegisterAboutBox(WindowEnvironment& env) {
  env.Registry.RegisterClass(kAboutBoxClass, [](WindowEnvironment& e) { return std::make_unique<AboutBox>(e); });
}

}  // namespace krvg
