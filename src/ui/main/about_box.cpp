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
#include "ui/framework/window_environment.h"
#include "ui/main/about_box_logic.h"
#include "ui/main/main_window_logic.h"

namespace krvg {

namespace {

constexpr VbColor kNavy = 0x00800000u;
constexpr VbColor kDarkRed = 0x00000080u;
constexpr double kBannerWidth = 4920, kBannerHeight = 1065;

}  // namespace

AboutBox::AboutBox(WindowEnvironment& env) : Form(env, kAboutBoxClass, kAboutBoxTag) {
  setWindowTitle(kAboutBoxCaption);
  // A fixed dialog border without minimise and maximise boxes.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetDesignMaximised(false);
  setAutoFillBackground(true);
  SetWidgetBackColor(this, kAboutBoxBackColor);
  Resize(kAboutBoxWidth, kAboutBoxHeight);
  BuildControls();
  // Key preview: the box sees every key before its controls do.
  qApp->installEventFilter(this);
}

AboutBox::~AboutBox() {
  if (qApp) qApp->removeEventFilter(this);
}

void AboutBox::BuildControls() {
  WindowEnvironment& env = Env();
  const ScreenMetrics& m = env.Platform.Screen;
  const std::filesystem::path& app = env.Game.AppFolder;

  Image2 = new VbImage(this, m);
  Image2->SetStretch(true);
  Image2->SetPicture(LoadDesignPicture(app, "about_banner"));
  Image2->Place(0, 360, kBannerWidth, kBannerHeight);
  RegisterControl("Image2", Image2);

  Image1 = new VbImage(this, m);
  Image1->SetStretch(true);
  Image1->setToolTip("Quit");
  Image1->Place(360, 360, 720, 720);
  connect(Image1, &VbImage::Click, this, &AboutBox::Image1_Click);
  RegisterControl("Image1", Image1);
  for (VbLine** hand : {&Line1, &Line2}) {
    *hand = new VbLine(this, m);
    (*hand)->SetBorderColor(kVbWhite);
    (*hand)->SetBorderWidth(3);
    (*hand)->SetCoordinates(720, 720, 720, 720);
  }
  RegisterControl("Line1", Line1);
  RegisterControl("Line2", Line2);

  auto label = [&](const std::string& caption, double top, double height, double points, bool bold) {
    auto* lbl = new VbLabel(this, m);
    lbl->SetCaption(caption);
    lbl->SetLayoutFont(MakeLayoutFont("MS Sans Serif", points, bold));
    lbl->SetAlignment(2);
    lbl->SetBackStyle(0);
    lbl->SetForeColor(kNavy);
    lbl->Place(360, top, kAboutBoxWidth - 720, height);
    return lbl;
  };
  Lbl_Version = label(kAboutVersion, 1620, 300, 9.75, true);
  RegisterControl("Lbl_Version", Lbl_Version);
  Label2 = label("Revision", 1920, 255, 8.25, false);
  RegisterControl("Label2", Label2);
  lin_HorizontalLine1 = new VbLine(this, m);
  lin_HorizontalLine1->SetBorderColor(kNavy);
  lin_HorizontalLine1->SetBorderWidth(3);
  lin_HorizontalLine1->SetCoordinates(360, 2280, kAboutBoxWidth - 360, 2280);
  RegisterControl("lin_HorizontalLine1", lin_HorizontalLine1);
  Label3 = new VbLabel(this, m);
  Label3->SetLayoutFont(MakeLayoutFont("MS Sans Serif", 12, true));
  Label3->SetAlignment(2);
  Label3->SetBackColor(kDarkRed);
  Label3->SetForeColor(kVbWhite);
  Label3->SetBorderStyle(1);
  Label3->Place(960, 2640, kAboutBoxWidth - 1920, 420);
  Label3->hide();
  RegisterControl("Label3", Label3);

  Cmd_OK = new QPushButton(this);
  Cmd_OK->setIcon(QIcon(LoadDesignPicture(app, "close")));
  Cmd_OK->setIconSize(QSize(m.ToPixels(480), m.ToPixels(480)));
  Cmd_OK->setToolTip("Close");
  PlaceTwips(Cmd_OK, m, 2400, 5160, 615, 615);
  connect(Cmd_OK, &QPushButton::clicked, this, &AboutBox::Cmd_OK_Click);
  RegisterControl("Cmd_OK", Cmd_OK);
  Command1 = new QPushButton(this);
  Command1->setIcon(QIcon(LoadDesignPicture(app, "about_acknowledgements")));
  Command1->setIconSize(QSize(m.ToPixels(600), m.ToPixels(500)));
  Command1->setToolTip("Acknowledgements");
  PlaceTwips(Command1, m, 4920, 5160, 735, 615);
  connect(Command1, &QPushButton::clicked, this, &AboutBox::Command1_Click);
  RegisterControl("Command1", Command1);

  // The acknowledgements: one cell of wrapped text over the buttons.
  panel3d18_1 = new FlexGrid(this);
  panel3d18_1->SetRows(1);
  panel3d18_1->SetCols(1);
  panel3d18_1->SetFixedRows(0);
  panel3d18_1->SetFixedCols(0);
  panel3d18_1->SetScrollBars(0);
  panel3d18_1->SetGridLines(0);
  panel3d18_1->SetWordWrap(true);
  panel3d18_1->SetBackColor(kVbWhite);
  panel3d18_1->SetBackColorBkg(kVbWhite);
  panel3d18_1->SetForeColor(kNavy);
  panel3d18_1->setFocusPolicy(Qt::NoFocus);  // the focus passes on to the close button
  panel3d18_1->SetToolTipText("Click to close ");
  PlaceTwips(panel3d18_1, m, 720, 2040, 5775, 3735);
  panel3d18_1->SetColWidth(0, 5775 - 60);
  panel3d18_1->SetRowHeight(0, 3735 - 60);
  panel3d18_1->SetRow(0);
  panel3d18_1->SetCol(0);
  panel3d18_1->SetCellAlignment(3);
  panel3d18_1->SetText(GameTextToQString(AcknowledgementsText("\n")));
  panel3d18_1->hide();
  connect(panel3d18_1, &FlexGrid::Click, this, [this] { panel3d18_Click(1); });
  RegisterControl("panel3d18", panel3d18_1, 1);
}

void AboutBox::formLoad() {
  WindowEnvironment& env = Env();
  const ScreenMetrics& m = env.Platform.Screen;
  env.Registry.SetCurrentForm(this);
  PlaySoundEffect(env, 9);
  // The program's icon.
  QPixmap icon = env.Pictures.IconFrames[0];
  if (icon.isNull()) icon = LoadDesignPicture(env.Game.AppFolder, "icon_frame0");
  Image1->SetPicture(icon);
  Move(static_cast<int>((m.Width() - Width()) / 2), static_cast<int>((m.Height() - Height()) / 2));
  Image2->Place(static_cast<int>((Width() - kBannerWidth) / 2), 360, kBannerWidth, kBannerHeight);
  Label2->SetCaption(RevisionCaption(kAboutRevision));
}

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

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this || !isVisible()) return false;
  QWidget* focus = QApplication::focusWidget();
  if (focus ? widget != focus : widget != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  Form_KeyDown(VbKeyCode(*key), VbShiftState(key->modifiers()));
  if (const int ascii = VbKeyAscii(*key)) {
    Form_KeyPress(ascii);
    if (ascii == vbKeyEscape) return true;
  }
  return false;
}

void RegisterAboutBox(WindowEnvironment& env) {
  env.Registry.RegisterClass(kAboutBoxClass, [](WindowEnvironment& e) { return std::make_unique<AboutBox>(e); });
}

}  // namespace krvg
