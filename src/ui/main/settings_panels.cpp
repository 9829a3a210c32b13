/*
 * Builds the five settings panels on the main window from a control table and wires their buttons,
 * grids and option buttons to SettingsPanels handlers. The main window's menu handlers call the
 * Menu*_Click methods, each of which hides every panel and opens one. The logotype panel alone
 * starts a timer; it polls a watched logo file and copies a new picture into the panel, the
 * environment and the badge. The decision-authority grid is filled from the live company's mask.
 * The unit grid is edited through the Text1 entry box, and the option buttons write DoNotRoundOff
 * and RefreshInterval into the game context.
 */
#include "ui/main/settings_panels.h"

#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "data/files.h"
#include "platform/flex_grid.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/platform_services.h"
#include "platform/vb_colors.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "ui/framework/form.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_environment.h"
#include "ui/main/company_login_logic.h"
#include "ui/main/game_activity_logic.h"
#include "ui/main/main_window_logic.h"
#include "ui/main/settings_panels_logic.h"

namespace krvg {

namespace {

// A settings panel: the game's red frame with its caption in white at the top.
class SettingsFrame : public QFrame {
 public:
  // The box shape and auto-filled background let the panel colour show behind the caption that
  // paintEvent draws.
  SettingsFrame(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    SetWidgetBackColor(this, kSettingsPanelBackColor);
    // Every control created inside the frame inherits this font unless its own row sets another.
    setFont(MakeLayoutFont("MS Sans Serif", 8.25));
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The base frame paints first so the caption lands on top of its border. The text sits 8 px in
    // and is one bold line high.
    QFrame::paintEvent(event);
    QPainter painter(this);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(VbColorToQColor(kSettingsCaptionColor));
    painter.drawText(QRect(8, 1, width() - 8, QFontMetrics(bold).height()), Qt::AlignLeft | Qt::AlignVCenter,
                     caption_);
  }

 private:
  QString caption_;
};

// The panels' own small pictures, drawn here: the tick of an open decision area and the faces of
// the save, open, draw and clear buttons.
QPixmap DrawnPicture(const std::string& name) {
  // The tick is as small as the cells it stands in.
  const int size = name == "tick" ? 16 : 32;
  // Drawing happens in a 32-unit square scaled to the pixmap, so the 16-px tick is drawn at half
  // scale. A name with no branch below, such as "close", leaves the transparent square.
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);
  if (name == "tick") {
    p.setPen(QPen(QColor(0x10, 0x80, 0x20), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    path.moveTo(6, 17);
    path.lineTo(13, 25);
    path.lineTo(27, 7);
    p.drawPath(path);
  } else if (name == "save") {
    p.setPen(QPen(QColor(0x20, 0x30, 0x60), 2));
    p.setBrush(QColor(0x40, 0x60, 0xA0));
    p.drawRect(5, 5, 22, 22);
    p.setBrush(Qt::white);
    p.drawRect(10, 5, 12, 8);
    p.drawRect(9, 17, 14, 10);
  } else if (name == "open") {
    p.setPen(QPen(QColor(0x80, 0x60, 0x10), 2));
    p.setBrush(QColor(0xF0, 0xC8, 0x50));
    QPainterPath folder;
    folder.moveTo(4, 9);
    folder.lineTo(12, 9);
    folder.lineTo(15, 12);
    folder.lineTo(28, 12);
    folder.lineTo(28, 26);
    folder.lineTo(4, 26);
    folder.closeSubpath();
    p.drawPath(folder);
  } else if (name == "draw") {
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    p.setBrush(QColor(0xE8, 0xB0, 0x30));
    QPolygonF pencil({QPointF(8, 26), QPointF(6, 20), QPointF(21, 5), QPointF(27, 11), QPointF(12, 26)});
    p.drawPolygon(pencil);
  } else if (name == "clear") {
    p.setPen(QPen(QColor(0xB0, 0x20, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(8, 8, 24, 24);
    p.drawLine(24, 8, 8, 24);
  }
  return picture;
}

QPixmap ButtonPicture(const std::filesystem::path& app, const std::string& name) {
  // A picture from the program folder wins; the drawn face is used only when that one cannot be
  // loaded.
  QPixmap design = LoadDesignPicture(app, name);
  return design.isNull() ? DrawnPicture(name) : design;
}

QWidget* MakeSettingsFrame(const ControlSpec& row, QWidget* parent) {
  // The caption is converted with its explicit size, so it need not end in a null character.
  return new SettingsFrame(QString::fromUtf8(row.Caption.data(), qsizetype(row.Caption.size())), parent);
}

QWidget* MakePanelButton(const ControlSpec& row, QWidget* parent) {
  auto* button = new QPushButton(parent);
  // The panels lie on the main window, whose program folder holds the pictures.
  const auto* window = dynamic_cast<const Form*>(parent->window());
  // With no Form above the parent, the folder path stays empty.
  const std::filesystem::path app = window ? window->Env().Game.AppFolder : std::filesystem::path();
  button->setIcon(QIcon(ButtonPicture(app, std::string(row.Picture))));
  return button;
}

// Each execute and closebutton row has the Index of the panel it lies on (execute 0 to 3,
// closebutton 0 to 4). This lets execute_Click and closebutton_Click use the button index as the
// panel number. Text1 has no container and lies on the client area.
constexpr ControlSpec kSettingsPanelsControls[] = {
    {.Type = ControlType::Frame, .Name = "Frame1", .Index = 0, .Box = {3120, 5640, 6495, 4455}, .Caption = "Decision Authorities",
     .Visible = false, .Make = MakeSettingsFrame},
    {.Type = ControlType::Frame, .Name = "Frame1", .Index = 1, .Box = {5280, 2280, 1932, 2172}, .Caption = "Corporate Logotype",
     .Visible = false, .Make = MakeSettingsFrame},
    {.Type = ControlType::Frame, .Name = "Frame1", .Index = 2, .Box = {5400, 1800, 3492, 3612}, .Caption = "Corporate Units",
     .Visible = false, .Make = MakeSettingsFrame},
    {.Type = ControlType::Frame, .Name = "Frame1", .Index = 3, .Box = {120, 2040, 1932, 2175}, .Caption = "Numerical Settings",
     .Visible = false, .Make = MakeSettingsFrame},
    {.Type = ControlType::Frame, .Name = "Frame1", .Index = 4, .Box = {2640, 9480, 3375, 1455}, .Caption = "Minimum Interval for Screen Updates",
     .Visible = false, .ToolTip = "Click frame to close", .Make = MakeSettingsFrame},
    // The white picture buttons: save, close and the logotype's three.
    {.Type = ControlType::CommandButton, .Name = "execute", .Index = 0, .Container = "Frame1", .ContainerIndex = 0,
     .Box = {5040, 240, 495, 495}, .BackColor = kVbWhite, .Picture = "save", .ToolTip = "Register Decision Authorities", .Make = MakePanelButton},
    {.Type = ControlType::CommandButton, .Name = "closebutton", .Index = 0, .Container = "Frame1", .ContainerIndex = 0,
     .Box = {5760, 240, 495, 495}, .BackColor = kVbWhite, .Picture = "close", .ToolTip = "Close", .Make = MakePanelButton},
    {.Type = ControlType::CommandButton, .Name = "command4", .Index = 2, .Container = "Frame1", .ContainerIndex = 1,
     .Box = {1320, 360, 495, 495}, .BackColor = kVbWhite, .Picture = "open", .ToolTip = "Open Logotype from local File", .Make = MakePanelButton},
    {.Type = ControlType::CommandButton, .Name = "command4", .Index = 1, .Container = "Frame1", .ContainerIndex = 1,
     .Box = {1320, 960, 495, 495}, .BackColor = kVbWhite, .Picture = "draw", .ToolTip = "Make your own Corporate Logotype", .Make = MakePanelButton},
    {.Type = ControlType::CommandButton, .Name = "command4", .Index = 0, .Container = "Frame1", .ContainerIndex = 1,
     .Box = {720, 1560, 495, 495}, .BackColor = kVbWhite, .Picture = "clear", .ToolTip = "Clear Corporate Logotype", .Make = MakePanelButton},
    {.Type = ControlType::CommandButton, .Name = "execute", .Index = 1, .Container = "Frame1", .ContainerIndex = 1,
     .Box = {120, 1560, 495, 495}, .BackColor = kVbWhite, .Picture = "save", .ToolTip = "Save Corporate Logotype", .Make = MakePanelButton},
    {.Type = ControlType::CommandButton, .Name = "closebutton", .Index = 1, .Container = "Frame1", .ContainerIndex = 1,
     .Box = {1320, 1560, 495, 495}, .BackColor = kVbWhite, .Picture = "close", .ToolTip = "Close", .Make = MakePanelButton},
    {.Type = ControlType::CommandButton, .Name = "execute", .Index = 2, .Container = "Frame1", .ContainerIndex = 2,
     .Box = {120, 3000, 495, 495}, .BackColor = kVbWhite, .Picture = "save", .ToolTip = "Save Corporate Unit Names/Symbols", .Make = MakePanelButton},
    {.Type = ControlType::CommandButton, .Name = "closebutton", .Index = 2, .Container = "Frame1", .ContainerIndex = 2,
     .Box = {2760, 3000, 495, 495}, .BackColor = kVbWhite, .Picture = "close", .ToolTip = "Close", .Make = MakePanelButton},
    {.Type = ControlType::CommandButton, .Name = "execute", .Index = 3, .Container = "Frame1", .ContainerIndex = 3,
     .Box = {720, 1560, 495, 495}, .BackColor = kVbWhite, .Picture = "save", .ToolTip = "Save Numerical Settings", .Make = MakePanelButton},
    {.Type = ControlType::CommandButton, .Name = "closebutton", .Index = 3, .Container = "Frame1", .ContainerIndex = 3,
     .Box = {1320, 1560, 495, 495}, .BackColor = kVbWhite, .Picture = "close", .ToolTip = "Close", .Make = MakePanelButton},
    {.Type = ControlType::CommandButton, .Name = "closebutton", .Index = 4, .Container = "Frame1", .ContainerIndex = 4,
     .Box = {2880, 240, 375, 375}, .BackColor = kVbWhite, .Picture = "close", .ToolTip = "Close", .Make = MakePanelButton},
    // Decision Authorities; the station icon and the tick are the panel's own pictures.
    {.Type = ControlType::FlexGrid, .Name = "MsflexGrid2", .Index = 0, .Container = "Frame1", .ContainerIndex = 0,
     .Box = {240, 840, 6015, 3375}, .ToolTip = "Click to Change", .Rows = kAuthorityRows, .Cols = kAuthorityCols,
     .FixedRows = kAuthorityFirstAreaRow, .FixedCols = 1, .ScrollBars = 0},
    {.Type = ControlType::Image, .Name = "Image5", .Container = "Frame1", .ContainerIndex = 0,
     .Box = {240, 240, 480, 480}, .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image6", .Container = "Frame1", .ContainerIndex = 0,
     .Box = {240, 240, 240, 240}, .Visible = false, .Stretch = true},
    // Corporate Logotype.
    {.Type = ControlType::Panel, .Name = "Picture1", .Container = "Frame1", .ContainerIndex = 1,
     .Box = {120, 360, 1092, 1092}, .BackColor = kVbWhite},
    {.Type = ControlType::Image, .Name = "Image9", .Container = "Picture1", .Box = {0, 0, 1092, 1092},
     .Stretch = true},
    // Corporate Units, with the pictures of the three unit types.
    {.Type = ControlType::FlexGrid, .Name = "MsflexGrid4", .Container = "Frame1", .ContainerIndex = 2,
     .Box = {120, 360, 3132, 2532}, .Cols = 3},
    {.Type = ControlType::Image, .Name = "Image8", .Index = 0, .Container = "Frame1", .ContainerIndex = 2,
     .Box = {960, 3000, 480, 480}, .Visible = false, .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image8", .Index = 1, .Container = "Frame1", .ContainerIndex = 2,
     .Box = {1440, 3000, 480, 480}, .Visible = false, .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image8", .Index = 2, .Container = "Frame1", .ContainerIndex = 2,
     .Box = {2040, 3000, 480, 480}, .Visible = false, .Stretch = true},
    // Numerical Settings.
    {.Type = ControlType::OptionButton, .Name = "Option1", .Index = 0, .Container = "Frame1", .ContainerIndex = 3,
     .Box = {240, 360, 1575, 375}, .Caption = "Do not round off", .ForeColor = kSettingsCaptionColor,
     .BackColor = kSettingsPanelBackColor},
    {.Type = ControlType::OptionButton, .Name = "Option1", .Index = 1, .Container = "Frame1", .ContainerIndex = 3,
     .Box = {240, 720, 1575, 375}, .Caption = "Round off large numbers in reports to nearest 1000",
     .ForeColor = kSettingsCaptionColor, .BackColor = kSettingsPanelBackColor},
    // Minimum Interval for Screen Updates.
    {.Type = ControlType::Label, .Name = "Label5", .Container = "Frame1", .ContainerIndex = 4,
     .Box = {240, 240, 1455, 255}, .Caption = "(half seconds)", .ForeColor = kSettingsCaptionColor, .BackStyle = 0},
    {.Type = ControlType::OptionButton, .Name = "Option2", .Index = 0, .Container = "Frame1", .ContainerIndex = 4,
     .Box = {120, 840, 555, 255}, .Caption = kIntervalCaptions[0], .ForeColor = kSettingsCaptionColor,
     .BackColor = kSettingsPanelBackColor},
    {.Type = ControlType::OptionButton, .Name = "Option2", .Index = 1, .Container = "Frame1", .ContainerIndex = 4,
     .Box = {720, 840, 555, 255}, .Caption = kIntervalCaptions[1], .ForeColor = kSettingsCaptionColor,
     .BackColor = kSettingsPanelBackColor},
    {.Type = ControlType::OptionButton, .Name = "Option2", .Index = 2, .Container = "Frame1", .ContainerIndex = 4,
     .Box = {1320, 840, 555, 255}, .Caption = kIntervalCaptions[2], .ForeColor = kSettingsCaptionColor,
     .BackColor = kSettingsPanelBackColor},
    {.Type = ControlType::OptionButton, .Name = "Option2", .Index = 3, .Container = "Frame1", .ContainerIndex = 4,
     .Box = {2040, 840, 555, 255}, .Caption = kIntervalCaptions[3], .ForeColor = kSettingsCaptionColor,
     .BackColor = kSettingsPanelBackColor},
    {.Type = ControlType::OptionButton, .Name = "Option2", .Index = 4, .Container = "Frame1", .ContainerIndex = 4,
     .Box = {2760, 840, 555, 255}, .Caption = kIntervalCaptions[4], .ForeColor = kSettingsCaptionColor,
     .BackColor = kSettingsPanelBackColor},
    // The entry box of the unit names, under the clock panel.
    {.Type = ControlType::TextBox, .Name = "Text1", .Box = {12360, 1440, 1935, 495}},
};

// The Current Game Activity grid lies on the main window beside the panels.
constexpr ControlSpec kGameActivityControls[] = {
    {.Type = ControlType::FlexGrid, .Name = "MsflexGrid2", .Index = 1, .Visible = false, .Cols = kActivityCols,
     .ScrollBars = 0},
};

}  // namespace

// A control table names the rows that BuildLayout turns into widgets; Build uses the panels'
// table.
ControlTable SettingsPanelsControlTable() { return {"KRVGDemo settings panels", kSettingsPanelsControls}; }
ControlTable GameActivityControlTable() { return {"KRVGDemo game activity", kGameActivityControls}; }

// Parented to the main window, so it is deleted with it. A null client falls back to the main
// window itself.
SettingsPanels::SettingsPanels(Form& mainWindow, QWidget* client)
    : QObject(&mainWindow), main_(mainWindow), client_(client ? client : &mainWindow) {
  // Build runs before the timer is set up; the timer starts only when the logotype panel opens.
  Build();
  logoWatch_.setInterval(kLogoWatchMilliseconds);
  connect(&logoWatch_, &QTimer::timeout, this, &SettingsPanels::WatchLogoFile);
}

SettingsPanels::~SettingsPanels() = default;

WindowEnvironment& SettingsPanels::Env() const { return main_.Env(); }

void SettingsPanels::Build() {
  const std::filesystem::path& app = Env().Game.AppFolder;
  // BuildLayout creates every control of the table. The lines below fetch each one back by name
  // and index, then connect it.
  BuildLayout(main_, client_, SettingsPanelsControlTable());
  for (int i = 0; i < kSettingsPanelCount; ++i) {
    Frame1[size_t(i)] = BuiltControl<QFrame>(main_, "Frame1", i);
    // The filter turns a click on a frame's empty area into Frame1_Click, which raises the frame.
    Frame1[size_t(i)]->installEventFilter(this);
  }
  for (int i = 0; i < int(execute.size()); ++i) {
    execute[size_t(i)] = BuiltControl<QPushButton>(main_, "execute", i);
    // Each lambda captures its own i, so one handler serves a whole control array and receives the
    // control's Index.
    connect(execute[size_t(i)], &QPushButton::clicked, this, [this, i] { execute_Click(i); });
  }
  for (int i = 0; i < int(closebutton.size()); ++i) {
    closebutton[size_t(i)] = BuiltControl<QPushButton>(main_, "closebutton", i);
    connect(closebutton[size_t(i)], &QPushButton::clicked, this, [this, i] { closebutton_Click(i); });
  }
  for (int i = 0; i < int(command4.size()); ++i) {
    command4[size_t(i)] = BuiltControl<QPushButton>(main_, "command4", i);
    connect(command4[size_t(i)], &QPushButton::clicked, this, [this, i] { command4_Click(i); });
  }

  // Decision Authorities.
  AuthorityGrid = BuiltControl<FlexGrid>(main_, "MsflexGrid2", 0);
  connect(AuthorityGrid, &FlexGrid::Click, this, &SettingsPanels::MsflexGrid2_Click);
  Image5 = BuiltControl<VbImage>(main_, "Image5");
  // The station icon comes from the program folder, or from DrawnPicture, which has no face for
  // this name.
  Image5->SetPicture(ButtonPicture(app, "management"));
  Image6 = BuiltControl<VbImage>(main_, "Image6");
  // Image6 holds the drawn tick that the authority grid copies into its cells.
  Image6->SetPicture(DrawnPicture("tick"));

  // Corporate Logotype.
  Picture1 = BuiltControl<QWidget>(main_, "Picture1");
  Image9 = BuiltControl<VbImage>(main_, "Image9");

  // Corporate Units.
  MsflexGrid4 = BuiltControl<FlexGrid>(main_, "MsflexGrid4");
  connect(MsflexGrid4, &FlexGrid::Click, this, &SettingsPanels::MsflexGrid4_Click);
  for (int i = 0; i < 3; ++i) {
    Image8[size_t(i)] = BuiltControl<VbImage>(main_, "Image8", i);
    // Image8 holds the three unit pictures from the environment; the unit grid copies them from
    // here when a cell is cycled.
    Image8[size_t(i)]->SetPicture(Env().Pictures.UnitPictures[size_t(i)]);
  }

  // Numerical Settings.
  for (int i = 0; i < 2; ++i) Option1[size_t(i)] = BuiltControl<VbOptionButton>(main_, "Option1", i);
  // Option 0 is checked when rounding is off, option 1 otherwise. Any Click these SetValue calls
  // raise comes before the handlers are connected, so loading does not write the setting back.
  Option1[0]->SetValue(Env().Game.DoNotRoundOff);
  Option1[1]->SetValue(!Env().Game.DoNotRoundOff);
  for (int i = 0; i < 2; ++i) connect(Option1[size_t(i)], &VbOptionButton::Click, this, [this, i] { Option1_Click(i); });

  // Minimum Interval for Screen Updates.
  Label5 = BuiltControl<VbLabel>(main_, "Label5");
  for (int i = 0; i < kIntervalOptionCount; ++i) {
    Option2[size_t(i)] = BuiltControl<VbOptionButton>(main_, "Option2", i);
    connect(Option2[size_t(i)], &VbOptionButton::Click, this, [this, i] { Option2_Click(i); });
  }

  Text1 = BuiltControl<QLineEdit>(main_, "Text1");
  // Sends the entry box below its sibling widgets, so the controls laid over it stay visible.
  Text1->lower();
  connect(Text1, &QLineEdit::textChanged, this, &SettingsPanels::Text1_Change);
}

void SettingsPanels::LayoutAuthorityGrid() {
  FlexGrid* grid = AuthorityGrid;
  grid->SetMergeCells(3);
  // "Liquidity Management Decisions" is wider than its heading column and the rows fill the
  // grid: it takes two lines, in a size small enough for both to show within its row.
  grid->SetWordWrap(true);
  for (int c = 0; c < kAuthorityCols; ++c) grid->SetColWidth(c, AuthorityColWidth(c));
  for (int r = 0; r < kAuthorityRows; ++r) {
    // Column 0 of every row gets its heading. Rows above kAuthorityFirstAreaRow are heading rows,
    // shown in bold italic.
    grid->SetRow(r);
    grid->SetCol(0);
    grid->SetText(QString::fromStdString(AuthorityHeading(r, 0)));
    if (r < kAuthorityFirstAreaRow) {
      grid->SetCellFontItalic(true);
      grid->SetCellFontBold(true);
    } else {
      grid->SetRowHeight(r, kAuthorityAreaRowHeight);
      // An area heading wider than its column less 4 px of padding drops to 7 points. Every area
      // row starts with the tick in column 1, which UpdateAuthorities later sets from the mask.
      if (grid->fontMetrics().horizontalAdvance(grid->Text()) > grid->ColWidthPixels(0) - 4) grid->SetCellFontSize(7);
      grid->SetCol(1);
      grid->SetCellPicture(Image6->Picture());
      grid->SetCellPictureAlignment(4);
    }
  }
  // The heading rows then get their texts across columns 1 onwards.
  for (int r = 0; r < kAuthorityFirstAreaRow; ++r)
    for (int c = 1; c < kAuthorityCols; ++c) {
      grid->SetRow(r);
      grid->SetCol(c);
      grid->SetText(QString::fromStdString(AuthorityHeading(r, c)));
      grid->SetCellFontItalic(true);
      grid->SetCellFontBold(true);
    }
  // Merging is allowed only in column 0 and row 0, so repeated headings there join into one cell.
  grid->SetMergeCol(0, true);
  grid->SetMergeRow(0, true);
}

void SettingsPanels::UpdateAuthorities() {
  // The live company's DecisionAreaMask decides each area cell; AuthorityTicked maps a row and
  // column onto it.
  const auto& mask = Env().Game.LiveCompany.DecisionAreaMask;
  FlexGrid* grid = AuthorityGrid;
  for (int c = 1; c < kAuthorityCols; ++c)
    for (int r = kAuthorityFirstAreaRow; r < kAuthorityRows; ++r) {
      grid->SetRow(r);
      grid->SetCol(c);
      // An empty pixmap clears the cell, so an area not in the mask loses any tick it showed
      // before.
      grid->SetCellPicture(AuthorityTicked(mask, r, c) ? Image6->Picture() : QPixmap());
      grid->SetCellPictureAlignment(4);
    }
}

void SettingsPanels::HideAll() {
  for (QFrame* frame : Frame1) frame->hide();
  // Only the logotype panel needs the file watch, so closing every panel stops it.
  logoWatch_.stop();
}

void SettingsPanels::OpenPanel(int panel, bool centred) {
  QFrame* frame = Frame1[size_t(panel)];
  // Centring moves the frame itself. Raising puts it above the other panels and the window's
  // controls.
  if (centred) CenterFormOnScreen(Env(), frame);
  frame->show();
  frame->raise();
  // Opening the logotype panel starts polling the watched file.
  if (panel == kLogotypePanel) logoWatch_.start();
}

void SettingsPanels::MenuDecisionAuthority_Click() {
  // Hiding first keeps a single panel on show, and the ticks are redrawn from the mask before the
  // panel appears.
  HideAll();
  UpdateAuthorities();
  OpenPanel(kAuthoritiesPanel, false);
  PlaySoundEffect(Env(), 2);
  closebutton[kAuthoritiesPanel]->setFocus();
}

void SettingsPanels::MenuLogo_Click() {
  HideAll();
  const GameContext& game = Env().Game;
  std::error_code error;
  // The error_code form of exists never throws and reports a failure as absent. With no watched
  // file, Image9 keeps whatever it held.
  if (std::filesystem::exists(GamePath(game.AppFolder, kWatchedLogoFile), error)) {
    // The picture comes from the own corporation's logotype, not from the watched file;
    // WatchLogoFile later replaces it from the watched file.
    const QPixmap initial = LoadPictureFile(GamePath(game.AppFolder, CorporationLogoGamePath(game.OwnCorporation)));
    // A logo that cannot be read leaves the picture as it was.
    if (!initial.isNull()) Image9->SetPicture(initial);
  }
  OpenPanel(kLogotypePanel, true);
  PlaySoundEffect(Env(), 2);
  closebutton[kLogotypePanel]->setFocus();
}

void SettingsPanels::MenuInterval_Click() {
  HideAll();
  OpenPanel(kIntervalPanel, true);
  PlaySoundEffect(Env(), 2);
}

void SettingsPanels::closebutton_Click(int Index) {
  // Indices outside 0 to kSettingsPanelCount - 1 are ignored, and only the logotype panel stops
  // the watch.
  if (Index < 0 || Index >= kSettingsPanelCount) return;
  Frame1[size_t(Index)]->hide();
  if (Index == kLogotypePanel) logoWatch_.stop();
}

void SettingsPanels::ShowNotice(const char* text) {
  Env().Platform.MessageBox.MsgBox(text, vbInformation, kEditionNoticeTitle);
}

void SettingsPanels::execute_Click(int Index) {
  const PanelNotice notice = SaveButtonNotice(Index);
  // A notice with empty text means the button does nothing.
  if (!*notice.Text) return;
  // A SoundBefore of 0 plays nothing.
  if (notice.SoundBefore) PlaySoundEffect(Env(), notice.SoundBefore);
  ShowNotice(notice.Text);
  // The execute index doubles as the panel index, so the panel the button lies on is the one
  // closed.
  if (notice.ClosesPanel) closebutton_Click(Index);
}

void SettingsPanels::command4_Click(int Index) {
  (void)Index;
  // All three logotype buttons show the same notice, whatever their index.
  ShowNotice(LogoButtonNotice().Text);
}

void SettingsPanels::Frame1_Click(int Index) {
  if (Index >= 0 && Index < kSettingsPanelCount) Frame1[size_t(Index)]->raise();
}

void SettingsPanels::MsflexGrid2_Click() {
  FlexGrid* grid = AuthorityGrid;
  // Toggles the tick in whatever cell is current. DecisionAreaMask is not written here, so the
  // next opening redraws from the mask.
  grid->SetCellPicture(grid->CellPicture().isNull() ? Image6->Picture() : QPixmap());
  grid->SetCellPictureAlignment(4);
  // Raising keeps the panel on top after the grid takes the click.
  Frame1[kAuthoritiesPanel]->raise();
}

int SettingsPanels::UnitPictureOf(int row, int col) const {
  // Gives the picture index that MsflexGrid4_Click last set on the cell, but only while the cell
  // still paints that very pixmap (same cacheKey). Otherwise it gives -1, for example after the
  // grid was refilled.
  auto it = unitPictures_.find({row, col});
  // A cell whose picture was changed elsewhere shows none of the three as far as we know.
  if (it == unitPictures_.end() || !MsflexGrid4->PaintPicture(row, col) ||
      MsflexGrid4->PaintPicture(row, col)->cacheKey() != Image8[size_t(it->second)]->Picture().cacheKey())
    return -1;
  return it->second;
}

void SettingsPanels::MsflexGrid4_Click() {
  FlexGrid* grid = MsflexGrid4;
  const int row = grid->Row();
  const int col = grid->Col();
  // Row 0 holds headings and is not editable; clicks in column 0 do nothing.
  if (row == 0) return;
  if (col == 1) {
    // Remembering the cell lets Text1_Change write the typed name back into it. The setText below
    // also fires Text1_Change, which writes the cell's own text back unchanged.
    UnitEditRow = row;
    UnitEditCol = col;
    Text1->setText(grid->Text());
    Text1->setFocus();
    // Clearing the highlight moves the grid's current cell, so the clicked cell is made current
    // again before it is coloured.
    for (int r = 1; r < grid->Rows(); ++r)
      for (int c = 0; c < grid->Cols(); ++c) {
        grid->SetRow(r);
        grid->SetCol(c);
        grid->SetCellBackColor(kUnitCellBackColor);
        grid->SetCellForeColor(kUnitCellForeColor);
      }
    grid->SetRow(row);
    grid->SetCol(col);
    grid->SetCellBackColor(kUnitChosenBackColor);
    grid->SetCellForeColor(kUnitChosenForeColor);
  } else if (col == 2) {
    // Column 2 cycles the unit picture. NextUnitPicture takes the current index (-1 for none), and
    // the choice is recorded for the next click.
    const int next = NextUnitPicture(UnitPictureOf(row, col));
    grid->SetCellPicture(Image8[size_t(next)]->Picture());
    unitPictures_[{row, col}] = next;
  }
}

void SettingsPanels::Text1_Change() {
  FlexGrid* grid = MsflexGrid4;
  // Without a chosen data cell (row 1 or below, inside the grid), typing changes nothing.
  if (UnitEditRow < 1 || UnitEditRow >= grid->Rows() || UnitEditCol < 0 || UnitEditCol >= grid->Cols()) return;
  grid->SetTextMatrix(UnitEditRow, UnitEditCol, Text1->text());
}

void SettingsPanels::Option1_Click(int Index) {
  (void)Index;
  // Both options read option 0's state, so the clicked index is not needed.
  Env().Game.DoNotRoundOff = Option1[0]->Value();
}

void SettingsPanels::Option2_Click(int Index) {
  const float interval = RefreshIntervalOfOption(Index);
  // A negative interval from RefreshIntervalOfOption leaves the setting as it was.
  if (interval >= 0) Env().Game.RefreshInterval = interval;
}

void SettingsPanels::ChooseScreenUpdateOption(int index) {
  if (index < 0 || index >= kIntervalOptionCount) return;
  VbOptionButton* option = Option2[size_t(index)];
  // Checking an unchecked option raises Click through SetValue. An option that is already checked
  // raises none, so its handler is called directly to apply the interval.
  if (option->Value())
    Option2_Click(index);  // chosen by program, the click runs again
  else
    option->SetValue(true);
}

void SettingsPanels::WatchLogoFile() {
  // Polls only while the logotype panel is visible; a missing file or an unreadable time leaves
  // everything as it was.
  if (!Frame1[kLogotypePanel]->isVisible()) return;
  WindowEnvironment& env = Env();
  const std::filesystem::path file = GamePath(env.Game.AppFolder, kWatchedLogoFile);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return;
  const auto stamp = std::filesystem::last_write_time(file, error);
  // An unchanged time stamp means there is nothing new to load.
  if (error || stamp == logoFileStamp_) return;
  const QPixmap picture = LoadPictureFile(file);
  // A file still being written (its time moves while it is read) or not a picture at all keeps
  // the old logo; the stamp stays, so the next look tries again.
  const auto after = std::filesystem::last_write_time(file, error);
  if (picture.isNull() || error || after != stamp) return;
  logoFileStamp_ = stamp;
  Image9->SetPicture(picture);
  // The new logo goes to the panel, to the environment's Logo and to the badge image when the main
  // window has one.
  env.Pictures.Logo = picture;
  if (VbImage* badgeLogo = main_.Image11()) badgeLogo->SetPicture(picture);
}

bool SettingsPanels::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    for (int i = 0; i < kSettingsPanelCount; ++i)
      if (watched == Frame1[size_t(i)] && mouse->button() == Qt::LeftButton &&
          !Frame1[size_t(i)]->childAt(mouse->position().toPoint()))
        Frame1_Click(i);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace krvg
