/*
 * Builds and runs the game's main window. Two declarative control tables are laid out on a client
 * area below a menu bar. The settings panels and the activity grid are created between them, so
 * the second table's controls stack above them. The constructor builds controls, menus and the
 * shortcut menu and sets up three timers that formLoad starts and formUnload stops. Activation
 * keeps the registry's current form pointing here and rearranges the corporation badge. Picking a
 * corporation reloads its live data and logo and closes dependent windows; closing, Esc and the
 * quit picture all lead to QuitGame.
 */
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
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
#include "platform/window_frame.h"
#include "platform/window_scroller.h"
#include "ui/framework/badge_logic.h"
#include "ui/framework/corporation_badge.h"
#include "ui/framework/form_services.h"
#include "ui/framework/key_preview.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/main/about_box_logic.h"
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

// A white, transparent, wrapping label as most of the window's labels are.
constexpr ControlSpec WhiteLabel(std::string_view name, int index, std::string_view container, ControlBox box,
                                 std::string_view caption, bool bold = true) {
  // Callers that need another alignment, colour or font copy the returned spec and change it, as
  // the lambdas in the tables below do. bold chooses between the two 8-point fonts.
  return {.Type = ControlType::Label, .Name = name, .Index = index, .Container = container, .Box = box,
          .Caption = caption, .Font = bold ? kSansSerif8Bold : kSansSerif8, .ForeColor = kVbWhite, .BackStyle = 0,
          .WordWrap = true};
}

// All five decorations share the name Image2 and differ only by index and box. Index 0 takes the
// emblem; every other index takes the same main picture, stretched to its box.
constexpr ControlSpec Decoration(int index, ControlBox box) {
  return {.Type = ControlType::Image, .Name = "Image2", .Index = index, .Box = box,
          .Picture = index == 0 ? "main_emblem" : "main_picture", .Stretch = true};
}

// A hidden clock-panel icon.
constexpr ControlSpec PanelIcon(std::string_view name, int index, double left, std::string_view picture,
                                std::string_view toolTip = {}) {
  // Every icon sits on the same row of the clock panel (top 2460, 480 twips square); only left,
  // picture and tip differ. Image7 0 and 1 share left 2760, so they lie on the same spot.
  return {.Type = ControlType::Image, .Name = name, .Index = index, .Container = "Frame2",
          .Box = {left, 2460, 480, 480}, .Visible = false, .Picture = picture, .ToolTip = toolTip, .Stretch = true};
}

// A grid of one cell, filled by its picture or text.
constexpr ControlSpec OneCellGrid(std::string_view name, ControlBox box, bool visible) {
  // No fixed rows or columns and no scroll bars, so formLoad can size the single cell to the whole
  // grid.
  return {.Type = ControlType::FlexGrid, .Name = name, .Box = box, .Visible = visible, .Rows = 1, .Cols = 1,
          .FixedRows = 0, .FixedCols = 0, .ScrollBars = 0};
}

constexpr ControlSpec ActivityPicture(int index) {
  // Index n sits at left 6000 + 600n, which gives 6000, 6600 and 7200 for the three pictures. Each
  // is 540 square, leaving a 60-twip gap.
  return {.Type = ControlType::Image, .Name = "Image3", .Index = index, .Box = {6000 + 600.0 * index, 0, 540, 540},
          .Visible = false, .BorderStyle = 1, .Stretch = true};
}

constexpr ControlSpec BadgeLabel(int index, ControlBox box) {
  // Index 0 is the heading at 9.75 points and the others are 8.25. All are bold, centred
  // (Alignment 2) and transparent.
  return {.Type = ControlType::Label, .Name = "label1000", .Index = index, .Box = box,
          .Font = {"MS Sans Serif", index == 0 ? 9.75 : 8.25, true}, .ForeColor = kScenarioTextColor,
          .Alignment = 2, .BackStyle = 0};
}

// Decoration first, so that everything else lies on top of it.
constexpr ControlSpec kMainWindowControls[] = {
    Decoration(0, {120, 480, 1812, 1308}),
    Decoration(1, {1200, 1080, 2952, 2268}),
    Decoration(2, {2880, 1920, 4155, 3105}),
    Decoration(3, {4320, 3360, 6435, 3945}),
    Decoration(4, {7680, 5280, 7395, 5385}),
    // The clock panel.
    {.Type = ControlType::Frame, .Name = "Frame2", .Box = {11400, 240, 3495, 3135}, .BackColor = kFrame2Color},
    [] {
      // Built in a lambda because WhiteLabel takes no alignment; the copy is changed and returned
      // as a constant.
      ControlSpec heading = WhiteLabel("Label1", -1, "Frame2", {120, 120, 3255, 255}, "Game Central Date and Time");
      heading.Alignment = 2;
      return heading;
    }(),
    WhiteLabel("Label4", 0, "Frame2", {240, 420, 1455, 255}, "Date"),
    [] {
      ControlSpec time = WhiteLabel("Label4", 1, "Frame2", {1800, 420, 1455, 255}, "Time");
      // Alignment 1 right-aligns the text in its box.
      time.Alignment = 1;
      return time;
    }(),
    WhiteLabel("Label27", -1, "Frame2", {240, 840, 1935, 255}, "Current Quarter"),
    {.Type = ControlType::Shape, .Name = "Shape1", .Container = "Frame2", .Box = {2640, 720, 495, 495},
     .BackColor = kVbWhite, .BackStyle = 1, .BorderWidth = 2, .BorderColor = kQuarterCircleColor,
     .Shape = VbShape::Circle},
    [] {
      // Placed at 0,0 in the panel; formLoad moves it to the centre of Shape1's circle.
      ControlSpec number = WhiteLabel("Label28", -1, "Frame2", {0, 0, 375, 255}, "No");
      number.ForeColor = kScenarioTextColor;
      number.Alignment = 2;
      return number;
    }(),
    [] {
      ControlSpec quarter = WhiteLabel("Label3", -1, "Frame2", {120, 1320, 3255, 255}, "");
      quarter.Alignment = 2;
      return quarter;
    }(),
    WhiteLabel("Label23", -1, "Frame2", {240, 1620, 1455, 220}, "Date", false),
    WhiteLabel("Label25", -1, "Frame2", {240, 1800, 1455, 220}, "Time", false),
    [] {
      ControlSpec date = WhiteLabel("Label24", -1, "Frame2", {1800, 1620, 1455, 220}, "Date", false);
      date.Alignment = 1;
      return date;
    }(),
    [] {
      ControlSpec time = WhiteLabel("Label26", -1, "Frame2", {1800, 1800, 1455, 220}, "Time", false);
      time.Alignment = 1;
      return time;
    }(),
    {.Type = ControlType::ProgressBar, .Name = "ProgressBar1", .Container = "Frame2", .Box = {240, 2040, 3015, 255}},
    PanelIcon("Image21", -1, 240, "game_closed"),
    PanelIcon("GazetteImage", -1, 1080, "gazette", "Read the latest KRVG Gazette"),
    PanelIcon("Image4", -1, 1920, "memo", "Check Freshly Received Memos"),
    PanelIcon("Image7", 0, 2760, "memo_new0"),
    PanelIcon("Image7", 1, 2760, "memo_new1", "Check Freshly Received Memos"),
    // The corporation box and the management-menu button.
    WhiteLabel("Label7", 0, {}, {12360, 3600, 2295, 495}, "Current Demo Corporation Displayed"),
    {.Type = ControlType::ComboBox, .Name = "ComboBox1", .Box = {12360, 4080, 2535, 375}},
    {.Type = ControlType::CommandButton, .Name = "Command3", .Box = {14400, 4680, 495, 495}, .Picture = "management",
     .ToolTip = kShowManagementTip},
    WhiteLabel("Label7", 1, {}, {12360, 4680, 2040, 615}, "Display Part of Game Management Menu for Demo Users"),
    [] {
      ControlSpec scenario =
          WhiteLabel("Label7", 2, {}, {12480, 9720, 1935, 735}, "Display Short Description of Demo Initial Scenario");
      // The border sets the scenario label apart. The scenario panel opens while this label is
      // held down (Label7_MouseDown).
      scenario.BorderStyle = 1;
      scenario.ToolTip = "Hold mousebutton down to display";
      return scenario;
    }(),
    // The scenario panel.
    {.Type = ControlType::PictureBox, .Name = "Picture2", .Box = {6720, 10560, 6015, 4575}, .BackColor = kVbWhite,
     .Visible = false},
    [] {
      ControlSpec heading = WhiteLabel("Label7", 4, "Picture2", {1320, 120, 3015, 375}, "Demo Initial Scenario");
      heading.ForeColor = kScenarioTextColor;
      heading.Font = {"MS Sans Serif", 12, true};
      return heading;
    }(),
    [] {
      ControlSpec text = WhiteLabel("Label7", 5, "Picture2", {240, 600, 5535, 3735}, "");
      text.ForeColor = kScenarioTextColor;
      return text;
    }(),
    // The management indicator and the start-up note.
    OneCellGrid("MsflexGrid3", {12120, 6840, 2775, 1335}, false),
    OneCellGrid("MsflexGrid1", {5040, 6960, 2775, 1335}, true),
    // Pictures that other parts of the game take from this window.
    ActivityPicture(0),
    ActivityPicture(1),
    ActivityPicture(2),
};

// Built after the settings panels, so that they lie above these.
constexpr ControlSpec kMainWindowUpperControls[] = {
    // Debug controls.
    {.Type = ControlType::Label, .Name = "Label2", .Box = {7080, 120, 2895, 375}, .BackColor = kVbWhite,
     .Visible = false, .BorderStyle = 1},
    {.Type = ControlType::CommandButton, .Name = "stopbutton", .Box = {7080, 600, 1575, 1095}, .Caption = "stop",
     .Visible = false},
    {.Type = ControlType::CommandButton, .Name = "Command1", .Box = {9120, 1080, 975, 615},
     .Caption = "Change Window", .Visible = false},
    // The corporation badge.
    {.Type = ControlType::Shape, .Name = "Shape4", .Box = {1200, 6720, 3735, 3375}, .BackColor = 0x00C0C0C0u,
     .BackStyle = 1, .Shape = VbShape::RoundedRectangle},
    {.Type = ControlType::Shape, .Name = "Shape5", .Box = {1320, 6840, 3495, 3135}, .BackColor = 0x00E0E0E0u,
     .BackStyle = 1, .Shape = VbShape::RoundedRectangle},
    BadgeLabel(0, {1440, 6900, 3255, 375}),
    BadgeLabel(1, {1440, 7260, 3255, 735}),
    BadgeLabel(2, {1440, 8010, 1575, 255}),
    BadgeLabel(3, {1440, 8250, 1575, 255}),
    {.Type = ControlType::Image, .Name = "Image1", .Box = {2700, 8580, 735, 735}, .Picture = "quit", .ToolTip = "Quit",
     .Stretch = true},
    {.Type = ControlType::Line, .Name = "Line1", .BorderWidth = 2},
    {.Type = ControlType::Line, .Name = "Line2", .BorderWidth = 3},
    {.Type = ControlType::Image, .Name = "Image10", .Box = {2820, 9420, 480, 480}, .Visible = false, .Stretch = true},
    {.Type = ControlType::Label, .Name = "Label10", .Box = {2940, 9470, 240, 180}, .Font = {"MS Sans Serif", 5, false},
     .Visible = false, .BackStyle = 0},
    {.Type = ControlType::Image, .Name = "Image11", .Box = {1500, 9180, 1440, 1080}, .Visible = false},
    {.Type = ControlType::CommandButton, .Name = "CommentsButton", .Box = {3600, 9420, 480, 480},
     .Visible = false, .Picture = "comments", .ToolTip = "Show Educational Comments"},
};

// Converts a widget's current geometry to twips with the given screen metrics, keeping only left,
// top, width and height.
TwipsBox BoxOf(const QWidget* w, const ScreenMetrics& m) {
  const TwipsRect r = GeometryInTwips(w, m);
  return {r.Left, r.Top, r.Width, r.Height};
}


}  // namespace

// The framework knows the main window by the same class name, to bring the player back to it.
static_assert(std::string_view(kMainWindowClass) == FormRegistry::kMainWindowClass);

// Both tables carry kMainWindowClass and are laid out by BuildControls in this order.
ControlTable MainWindowControlTable() { return {kMainWindowClass, kMainWindowControls}; }
ControlTable MainWindowUpperControlTable() { return {kMainWindowClass, kMainWindowUpperControls}; }

KRVGDemo::KRVGDemo(WindowEnvironment& env, MainWindowServices services)
    : Form(env, kMainWindowClass, kMainWindowTag), services_(std::move(services)) {
  // The window gets its caption and a fixed, unmovable single frame.
  setWindowTitle(kMainWindowCaption);
  UseFixedSingleFrame(*this, Qt::Window, /*movable=*/false);
  Resize(kMainWindowWidth, kMainWindowHeight);
  // Maximised and fixed: a window manager offers no maximise box and no other size.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setFixedSize(screen->availableGeometry().size());
  // BuildMenus adds its menus to the MenuBar that BuildControls creates, so this order must be
  // kept.
  BuildControls();
  BuildMenus();
  BuildShortcutMenu(*this);

  // Timer1 ticks every second, Timer2 and Timer3 every quarter second. None runs until formLoad
  // starts them.
  Timer1.setInterval(1000);
  Timer2.setInterval(250);
  Timer3.setInterval(250);
  connect(&Timer1, &QTimer::timeout, this, &KRVGDemo::OnTimer1);
  connect(&Timer2, &QTimer::timeout, this, &KRVGDemo::OnTimer2);
  connect(&Timer3, &QTimer::timeout, this, &KRVGDemo::OnTimer3);

  KeyPreviewHandlers keys = KeyPreviewHandlers::Watching([this](int code, int shift) { Form_KeyDown(code, shift); },
                                                        [this](int ascii) { Form_KeyPress(ascii); },
                                                        [this](int code, int shift) { Form_KeyUp(code, shift); });
  // Esc is answered once, where it starts: were it passed on to the parents after the question,
  // the window (which under a window manager has no focus control until the question has gone)
  // would ask again.
  keys.KeyPress = [this](int ascii) {
    // Returns true only for Esc, which stops the key there. Every other key is handled and then
    // passed on as usual.
    Form_KeyPress(ascii);
    return ascii == kKeyEscape;
  };
  // No pointer to the preview is kept here; it is attached to this window.
  new KeyPreview(*this, keys);
  // The right clicks on the window's background.
  Client->installEventFilter(this);
}

KRVGDemo::~KRVGDemo() = default;

void KRVGDemo::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  MenuBar = new QMenuBar(this);
  // setMenuBar places the bar above the client area without adding it to the layout's widget list.
  layout->setMenuBar(MenuBar);
  Client = new QWidget(this);
  Client->setObjectName("KRVGDemoClient");
  // The client paints its own background in the main window's colour.
  Client->setAutoFillBackground(true);
  SetWidgetBackColor(Client, kMainWindowBackColor);
  layout->addWidget(Client);

  // The first table is built before the panels, so everything in it lies beneath them.
  BuildLayout(*this, Client, MainWindowControlTable());
  for (int i = 0; i < 5; ++i) {
    Image2[i] = BuiltControl<VbImage>(*this, "Image2", i);
    // The decoration pictures open the shortcut menu themselves, because the client's event filter
    // below does not see their releases.
    connect(Image2[i], &VbImage::MouseUp, this, [this](int button, int, float, float) {
      if (button == vbRightButton) ShowShortcutMenu(Env());
    });
  }

  // The clock panel.
  Frame2 = BuiltControl<QFrame>(*this, "Frame2");
  Label1 = BuiltControl<VbLabel>(*this, "Label1");
  for (int i = 0; i < 2; ++i) Label4[i] = BuiltControl<VbLabel>(*this, "Label4", i);
  Label27 = BuiltControl<VbLabel>(*this, "Label27");
  Shape1 = BuiltControl<VbShape>(*this, "Shape1");
  Label28 = BuiltControl<VbLabel>(*this, "Label28");
  Label3 = BuiltControl<VbLabel>(*this, "Label3");
  Label23 = BuiltControl<VbLabel>(*this, "Label23");
  Label24 = BuiltControl<VbLabel>(*this, "Label24");
  Label25 = BuiltControl<VbLabel>(*this, "Label25");
  Label26 = BuiltControl<VbLabel>(*this, "Label26");
  ProgressBar1 = BuiltControl<QProgressBar>(*this, "ProgressBar1");
  Image21 = BuiltControl<VbImage>(*this, "Image21");
  GazetteImage = BuiltControl<VbImage>(*this, "GazetteImage");
  Image4 = BuiltControl<VbImage>(*this, "Image4");
  for (int i = 0; i < 2; ++i) {
    Image7[i] = BuiltControl<VbImage>(*this, "Image7", i);
    // Both memo pictures, Image4 and the gazette picture go through ClickMenu, so a click does
    // nothing while the matching menu item is disabled or missing.
    connect(Image7[i], &VbImage::Click, this, &KRVGDemo::MenuMemo_Click);
  }
  connect(GazetteImage, &VbImage::Click, this, &KRVGDemo::MenuGazette_Click);
  connect(Image4, &VbImage::Click, this, &KRVGDemo::MenuMemo_Click);

  // The corporation box, the management-menu button and the scenario panel.
  ComboBox1 = BuiltControl<QComboBox>(*this, "ComboBox1");
  // Connected to activated, which fires only on a choice by the player. Clearing and setting index
  // -1 in formLoad therefore do not load a corporation.
  connect(ComboBox1, &QComboBox::activated, this, &KRVGDemo::ComboBox1_Click);
  Command3 = BuiltControl<QPushButton>(*this, "Command3");
  connect(Command3, &QPushButton::clicked, this, &KRVGDemo::Command3_Click);
  Picture2 = BuiltControl<VbPictureBox>(*this, "Picture2");
  // Label7 index 3 is not in the tables and is skipped. Every label built gets press and release
  // handlers, though only index 2 acts on a press.
  for (int i : {0, 1, 2, 4, 5}) {
    Label7[i] = BuiltControl<VbLabel>(*this, "Label7", i);
    connect(Label7[i], &VbLabel::MouseDown, this, [this, i](int, int, float, float) { Label7_MouseDown(i); });
    connect(Label7[i], &VbLabel::MouseUp, this, [this, i](int, int, float, float) { Label7_MouseUp(i); });
  }
  MsflexGrid3 = BuiltControl<FlexGrid>(*this, "MsflexGrid3");
  MsflexGrid1 = BuiltControl<FlexGrid>(*this, "MsflexGrid1");
  for (int i = 0; i < 3; ++i) Image3[i] = BuiltControl<VbImage>(*this, "Image3", i);

  // The corporate settings panels and the game-activity grid.
  Panels = new SettingsPanels(*this, Client);
  GameActivity = new GameActivityGrid(*this, Client);

  // Built after the panels, so these controls lie above them.
  BuildLayout(*this, Client, MainWindowUpperControlTable());
  Label2 = BuiltControl<VbLabel>(*this, "Label2");
  stopbutton = BuiltControl<QPushButton>(*this, "stopbutton");
  Command1 = BuiltControl<QPushButton>(*this, "Command1");
  connect(stopbutton, &QPushButton::clicked, this, &KRVGDemo::stopbutton_Click);
  connect(Command1, &QPushButton::clicked, this, &KRVGDemo::Command1_Click);
  Shape4 = BuiltControl<VbShape>(*this, "Shape4");
  Shape5 = BuiltControl<VbShape>(*this, "Shape5");
  for (int i = 0; i < 4; ++i) label1000[i] = BuiltControl<VbLabel>(*this, "label1000", i);
  Image1 = BuiltControl<VbImage>(*this, "Image1");
  connect(Image1, &VbImage::Click, this, &KRVGDemo::Image1_Click);
  Line1 = BuiltControl<VbLine>(*this, "Line1");
  Line2 = BuiltControl<VbLine>(*this, "Line2");
  Image10 = BuiltControl<VbImage>(*this, "Image10");
  Label10 = BuiltControl<VbLabel>(*this, "Label10");
  Image11 = BuiltControl<VbImage>(*this, "Image11");
  CommentsButton = BuiltControl<QPushButton>(*this, "CommentsButton");
  CommentsButton->setToolTip("Show Educational Comments");
  connect(CommentsButton, &QPushButton::clicked, this, &KRVGDemo::CommentsButton_Click);
}

// ---- the cycle ---------------------------------------------------------------------------------

void KRVGDemo::formLoad() {
  // This window becomes current first, because ArrangeBadge at the end does nothing unless it is
  // current.
  FormRegistry& registry = Env().Registry;
  registry.SetCurrentForm(this);
  const ScreenMetrics& m = Env().Platform.Screen;

  // The management indicator: its picture fills the grid.
  MsflexGrid3->SetColWidth(0, static_cast<int>(m.ToTwips(MsflexGrid3->width())));
  MsflexGrid3->SetRowHeight(0, static_cast<int>(m.ToTwips(MsflexGrid3->height())));
  MsflexGrid3->SetColAlignment(0, 4);
  MsflexGrid3->SetRow(0);
  MsflexGrid3->SetCol(0);
  MsflexGrid3->SetCellPicture(Env().Pictures.ManagementIcon);
  MsflexGrid3->SetCellPictureAlignment(4);
  MsflexGrid1->SetColWidth(0, static_cast<int>(m.ToTwips(MsflexGrid1->width())));
  MsflexGrid1->SetRowHeight(0, static_cast<int>(m.ToTwips(MsflexGrid1->height())));
  MsflexGrid1->SetColAlignment(0, 4);

  Panels->LayoutAuthorityGrid();
  // The activity grid is laid out against the clock panel Frame2.
  GameActivity->Layout(Frame2);

  // The quarter's number in the middle of its circle.
  const TwipsBox circle = BoxOf(Shape1, m);
  const TwipsBox number = BoxOf(Label28, m);
  // With the design boxes, a circle at 2640,720 that is 495 square and a label 375 by 255 give
  // 2640 + (495 − 375) / 2 = 2700 and 720 + (495 − 255) / 2 = 840. The label is raised so the
  // shape does not cover it.
  Label28->Place(circle.Left + (circle.Width - number.Width) / 2, circle.Top + (circle.Height - number.Height) / 2,
                 number.Width, number.Height);
  Label28->raise();
  Label28->update();

  // The corporation box lists the corporations and selects none.
  ComboBox1->clear();
  for (const std::string& name : CorporationBoxEntries(Env().Game)) ComboBox1->addItem(GameTextToQString(name));
  // No entry is selected after filling.
  ComboBox1->setCurrentIndex(-1);

  ArrangeBadge();
  // The timers start last, once every control they could touch has been placed.
  Timer1.start();
  Timer2.start();
  Timer3.start();
}

void KRVGDemo::formActivate() {
  FormRegistry& registry = Env().Registry;
  // Any intro window still loaded is unloaded as soon as the main window comes up.
  if (registry.IsLoaded("Intro")) registry.Unload("Intro");
  // Coming back from a window that showed this one without making it current first.
  if (registry.CurrentFormTag() != kMainWindowTag) PlaySoundEffect(Env(), 11);
  // The window is made current before ArrangeBadge, which depends on it.
  registry.SetCurrentForm(this);
  ArrangeBadge();
  // Nothing in this edition sets a closing date, so the closing balance stays as the clock
  // leaves it.
  constexpr double kClosingDate = 0.0;
  // The closing-balance item is only ever enabled here; nothing here disables it again.
  if (ClosingBalanceEnabled(kClosingDate, Env().Game.GameDate)) MenuItem("MenuClosing_Balance")->setEnabled(true);
  // The shared management flag is applied again, so the item, the grid and the icons match it
  // after another window has changed it.
  ShowManagementMenu(Env().ManagementMenuShown);
  // The comments button shows only when the comments flags ask for it; nothing in play sets them.
  if (CommentsButtonAllowed(Env().CommentsFlags, 0, 5)) CommentsButton->show();
}

// Opens the comments for this window with the same 5 that the check in formActivate uses.
void KRVGDemo::CommentsButton_Click() { OpenComments(Env(), *this, 5); }

void KRVGDemo::formUnload() {
  // All three timers stop, so no tick runs on a window that is being unloaded.
  Timer1.stop();
  Timer2.stop();
  Timer3.stop();
}

// Deactivating the window only hides the settings panels.
void KRVGDemo::Form_Deactivate() { Panels->HideAll(); }

void KRVGDemo::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  // Only the loss of activation matters here; gaining it is handled by formActivate.
  if (event->type() != QEvent::ActivationChange || isActiveWindow()) return;
  // Another of the game's windows took over (a message box or a dialog does not count).
  QTimer::singleShot(0, this, [this] {
    auto* other = qobject_cast<Form*>(HostedWindow(QApplication::activeWindow()));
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
  if (watched == Client && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Only the window's own background opens the shortcut menu (the pictures do it themselves). A
    // release that a control inside passed on (the clock panel, a label) is that control's, wherever
    // the pointer is by then: over the bare background or off the window, the release still goes to
    // the pressed control and up through its parents.
    if (mouse->button() == Qt::RightButton && !Env().Registry.PassedOnFromInside(Client, *mouse))
      ShowShortcutMenu(Env());
  }
  // Always returns false, so the release still reaches the client and its handlers.
  return false;
}

void KRVGDemo::Form_KeyDown(int KeyCode, int Shift) {
  // Only the key that hides management acts here.
  if (!IsHideManagementKey(KeyCode, Shift)) return;
  QAction* management = MenuItem("MenuManagement");
  // The menu is hidden when either the item is showing or the shared flag says it is, which brings
  // the two back into line.
  if ((management && management->isVisible()) || Env().ManagementMenuShown) ShowManagementMenu(false);
}

void KRVGDemo::Form_KeyPress(int KeyAscii) {
  if (KeyAscii == kKeyEscape) quit1();
}

void KRVGDemo::Form_KeyUp(int KeyCode, int Shift) {
  // The debug controls are applied again on every key release, not only on the debug key, so they
  // always follow DebugMode.
  if (IsDebugModeKey(KeyCode, Shift)) Env().DebugMode = !Env().DebugMode;
  ApplyDebugControls();
}

void KRVGDemo::ApplyDebugControls() {
  const bool debug = Env().DebugMode;
  stopbutton->setVisible(debug);
  Command1->setVisible(debug);
  Label2->setVisible(debug);
  // The version line is set even while the label is hidden, so it is ready when debug mode is
  // turned on.
  Label2->SetCaption(VersionLine(kProgramRevision));
  if (debug) {
    // Raised so the debug controls lie above the panels and the badge.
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
  // 0 means the entry names no corporation; nothing is changed.
  if (corporation == 0) return;
  const uint8_t before = game.OwnCorporation;
  // OwnCorporation is set before the read, which may depend on it, and is restored from before if
  // the read throws.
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
  // Every window listed in kWindowsClosedOnPick is unloaded, so none keeps showing the previous
  // corporation.
  for (const char* window : kWindowsClosedOnPick) env.Registry.Unload(window);
  // The new corporation's memo inbox is listed last, after its data and badge are in place.
  game.Hooks().ListMemoInbox(static_cast<uint8_t>(corporation));
}

// Each press flips the shared management flag.
void KRVGDemo::Command3_Click() { ShowManagementMenu(!Env().ManagementMenuShown); }

// Keeps the shared flag and what shows it in step: the menu item, the current window's Image10 and
// Label10 when it has them, this window's MsflexGrid3, and the button's tip.
void KRVGDemo::ShowManagementMenu(bool shown) {
  WindowEnvironment& env = Env();
  env.ManagementMenuShown = shown;
  if (QAction* management = MenuItem("MenuManagement")) management->setVisible(shown);
  if (Form* current = env.Registry.CurrentForm()) {
    if (auto* icon = current->ControlAs<QWidget>("Image10")) icon->setVisible(shown);
    if (auto* number = current->ControlAs<QWidget>("Label10")) number->setVisible(shown);
  }
  MsflexGrid3->setVisible(shown);
  Command3->setToolTip(ManagementButtonTip(shown));
  // The icon's picture is set only when showing; hiding leaves the last picture in place.
  if (shown) Image10->SetPicture(env.Pictures.ManagementIcon);
}

void KRVGDemo::Label7_MouseDown(int Index) {
  // Only the scenario label (index 2) opens the panel, and only while it is held down.
  if (Index != 2) return;
  // ScenarioDescription is given CR LF as its line break.
  Label7[5]->SetCaption(ScenarioDescription("\r\n"));
  Picture2->show();
  Picture2->raise();
  // The scenario panel is raised and centred each time it opens.
  CenterFormOnScreen(Env(), Picture2);
}

// Every release of any of these labels puts the press away, which hides the scenario panel.
void KRVGDemo::Label7_MouseUp(int) { PutAwayPress(); }

void KRVGDemo::PutAwayPress() {
  // The base class's handling runs first, then the scenario panel is hidden.
  Form::PutAwayPress();
  Picture2->hide();
}

// The debug stop button ends the program normally.
void KRVGDemo::stopbutton_Click() { EndProgramNormally(Env()); }

void KRVGDemo::Command1_Click() {
  Form* current = Env().Registry.CurrentForm();
  if (!current) return;
  // The check is made on the current form's top-level window, which may differ from the form
  // itself.
  if (!current->window()->isMaximized()) {
    current->ShowMaximised();
  } else {
    current->window()->showNormal();
  }
}

void KRVGDemo::Image1_Click() { quit1(); }

// The close box, Esc, the quit picture and the quit menu item all end up here.
void KRVGDemo::quit1() { QuitGame(Env(), this); }

// ---- the badge -------------------------------------------------------------------------------

void KRVGDemo::ArrangeBadge() {
  // The badge is arranged on the window on show, which is this one whenever this runs.
  if (Env().Registry.CurrentForm() == this) ArrangeCorporationBadge(Env(), 1);
}

void KRVGDemo::ShowLogo() {
  // Shows whatever Pictures.Logo holds; ComboBox1_Click reloads it on each pick.
  Image11->SetPicture(Env().Pictures.Logo);
  Image11->show();
}

// ---- registration ----------------------------------------------------------------------------

void RegisterMainWindow(WindowEnvironment& env, MainWindowServices services) {
  // The factory holds its own copy of services and passes a copy to each new window, so every main
  // window the registry makes gets the same pointers and wait function.
  env.Registry.RegisterClass(kMainWindowClass, [services](WindowEnvironment& e) {
    auto form = std::make_unique<KRVGDemo>(e, services);
    // The window is maximised by its design; the heartbeat leaves it alone.
    form->SetDesignMaximised(true);
    return form;
  });
}

// Null when the registry holds no main window or holds one that is not a KRVGDemo.
KRVGDemo* MainWindowOf(WindowEnvironment& env) { return dynamic_cast<KRVGDemo*>(env.Registry.Existing(kMainWindowClass)); }

}  // namespace krvg
