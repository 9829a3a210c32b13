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
#include "ui/framework/window_environment.h"
#include "ui/main/company_login_logic.h"
#include "ui/main/main_window_logic.h"
#include "ui/main/settings_panels_logic.h"

namespace krvg {

namespace {

// A settings panel: the game's red frame with its caption in white at the top.
class SettingsFrame : public QFrame {
 public:
  SettingsFrame(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    SetWidgetBackColor(this, kSettingsPanelBackColor);
    setFont(MakeLayoutFont("MS Sans Serif", 8.25));
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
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
  QPixmap design = LoadDesignPicture(app, name);
  return design.isNull() ? DrawnPicture(name) : design;
}

}  // namespace

SettingsPanels::SettingsPanels(Form& mainWindow, QWidget* client)
    : QObject(&mainWindow), main_(mainWindow), client_(client ? client : &mainWindow) {
  Build();
  logoWatch_.setInterval(kLogoWatchMilliseconds);
  connect(&logoWatch_, &QTimer::timeout, this, &SettingsPanels::WatchLogoFile);
}

SettingsPanels::~SettingsPanels() = default;

WindowEnvironment& SettingsPanels::Env() const { return main_.Env(); }

void SettingsPanels::Build() {
  const ScreenMetrics& m = Env().Platform.Screen;
  const std::filesystem::path& app = Env().Game.AppFolder;

  for (int i = 0; i < kSettingsPanelCount; ++i) {
    const SettingsPanelDesign& design = SettingsPanelDesigns()[size_t(i)];
    auto* frame = new SettingsFrame(design.Caption, client_);
    PlaceTwips(frame, m, design.Place.Left, design.Place.Top, design.Place.Width, design.Place.Height);
    if (*design.ToolTip) frame->setToolTip(design.ToolTip);
    frame->hide();
    frame->installEventFilter(this);
    Frame1[size_t(i)] = frame;
    main_.RegisterControl("Frame1", frame, i);
  }

  for (const PanelButtonDesign& b : SettingsPanelButtons()) {
    auto* button = new QPushButton(Frame1[size_t(b.Panel)]);
    button->setIcon(QIcon(ButtonPicture(app, b.Picture)));
    button->setToolTip(b.ToolTip);
    SetWidgetBackColor(button, kVbWhite);
    PlaceTwips(button, m, b.Left, b.Top, b.Width, b.Height);
    main_.RegisterControl(b.Name, button, b.Index);
    const std::string name = b.Name;
    const int index = b.Index;
    if (name == "execute") {
      execute[size_t(index)] = button;
      connect(button, &QPushButton::clicked, this, [this, index] { execute_Click(index); });
    } else if (name == "closebutton") {
      closebutton[size_t(index)] = button;
      connect(button, &QPushButton::clicked, this, [this, index] { closebutton_Click(index); });
    } else {
      command4[size_t(index)] = button;
      connect(button, &QPushButton::clicked, this, [this, index] { command4_Click(index); });
    }
  }

  // Decision Authorities.
  QFrame* authorities = Frame1[kAuthoritiesPanel];
  AuthorityGrid = new FlexGrid(authorities);
  PlaceTwips(AuthorityGrid, m, 240, 840, 6015, 3375);
  AuthorityGrid->SetRows(kAuthorityRows);
  AuthorityGrid->SetCols(kAuthorityCols);
  AuthorityGrid->SetFixedRows(kAuthorityFirstAreaRow);
  AuthorityGrid->SetFixedCols(1);
  AuthorityGrid->SetScrollBars(0);
  AuthorityGrid->SetToolTipText("Click to Change");
  connect(AuthorityGrid, &FlexGrid::Click, this, &SettingsPanels::MSFlexGrid2_Click);
  main_.RegisterControl("MSFlexGrid2", AuthorityGrid, 0);
  Image5 = new VbImage(authorities, m);
  Image5->SetStretch(true);
  Image5->SetPicture(ButtonPicture(app, "management"));
  Image5->Place(240, 240, 480, 480);
  main_.RegisterControl("Image5", Image5);
  Image6 = new VbImage(authorities, m);
  Image6->SetStretch(true);
  Image6->SetPicture(DrawnPicture("tick"));
  Image6->Place(240, 240, 240, 240);
  Image6->hide();
  main_.RegisterControl("Image6", Image6);

  // Corporate Logotype.
  QFrame* logo = Frame1[kLogotypePanel];
  Picture1 = new QWidget(logo);
  Picture1->setAutoFillBackground(true);
  SetWidgetBackColor(Picture1, kVbWhite);
  PlaceTwips(Picture1, m, 120, 360, 1092, 1092);
  main_.RegisterControl("Picture1", Picture1);
  Image9 = new VbImage(Picture1, m);
  Image9->SetStretch(true);
  Image9->Place(0, 0, 1092, 1092);
  main_.RegisterControl("Image9", Image9);

  // Corporate Units.
  QFrame* units = Frame1[kUnitsPanel];
  MSFlexGrid4 = new FlexGrid(units);
  PlaceTwips(MSFlexGrid4, m, 120, 360, 3132, 2532);
  MSFlexGrid4->SetCols(3);
  connect(MSFlexGrid4, &FlexGrid::Click, this, &SettingsPanels::MSFlexGrid4_Click);
  main_.RegisterControl("MSFlexGrid4", MSFlexGrid4);
  const double unitPictureLefts[3] = {960, 1440, 2040};
  for (int i = 0; i < 3; ++i) {
    auto* image = new VbImage(units, m);
    image->SetStretch(true);
    image->SetPicture(Env().Pictures.UnitPictures[size_t(i)]);
    image->Place(unitPictureLefts[i], 3000, 480, 480);
    image->hide();
    Image8[size_t(i)] = image;
    main_.RegisterControl("Image8", image, i);
  }

  // Numerical Settings.
  QFrame* numerical = Frame1[kNumericalPanel];
  const char* roundCaptions[2] = {"Do not round off", "Round off large numbers in reports to nearest 1000"};
  const double roundTops[2] = {360, 720};
  for (int i = 0; i < 2; ++i) {
    auto* option = new VbOptionButton(numerical);
    option->SetCaption(roundCaptions[i]);
    option->SetBackColor(kSettingsPanelBackColor);
    option->SetForeColor(kSettingsCaptionColor);
    PlaceTwips(option, m, 240, roundTops[i], 1575, 375);
    Option1[size_t(i)] = option;
    main_.RegisterControl("Option1", option, i);
  }
  Option1[0]->SetValue(Env().Game.DoNotRoundOff);
  Option1[1]->SetValue(!Env().Game.DoNotRoundOff);
  for (int i = 0; i < 2; ++i) connect(Option1[size_t(i)], &VbOptionButton::Click, this, [this, i] { Option1_Click(i); });

  // Minimum Interval for Screen Updates.
  QFrame* interval = Frame1[kIntervalPanel];
  Label5 = new VbLabel(interval, m);
  Label5->SetCaption("(half seconds)");
  Label5->SetBackStyle(0);
  Label5->SetForeColor(kSettingsCaptionColor);
  Label5->Place(240, 240, 1455, 255);
  main_.RegisterControl("Label5", Label5);
  const double intervalLefts[kIntervalOptionCount] = {120, 720, 1320, 2040, 2760};
  for (int i = 0; i < kIntervalOptionCount; ++i) {
    auto* option = new VbOptionButton(interval);
    option->SetCaption(kIntervalCaptions[size_t(i)]);
    option->SetBackColor(kSettingsPanelBackColor);
    option->SetForeColor(kSettingsCaptionColor);
    PlaceTwips(option, m, intervalLefts[i], 840, 555, 255);
    Option2[size_t(i)] = option;
    main_.RegisterControl("Option2", option, i);
    connect(option, &VbOptionButton::Click, this, [this, i] { Option2_Click(i); });
  }

  // The entry box of the unit names, under the clock panel.
  Text1 = new QLineEdit(client_);
  PlaceTwips(Text1, m, 12360, 1440, 1935, 495);
  Text1->lower();
  connect(Text1, &QLineEdit::textChanged, this, &SettingsPanels::Text1_Change);
  main_.RegisterControl("Text1", Text1);
}

void SettingsPanels::LayoutAuthorityGrid() {
  FlexGrid* grid = AuthorityGrid;
  grid->SetMergeCells(3);
  for (int c = 0; c < kAuthorityCols; ++c) grid->SetColWidth(c, AuthorityColWidth(c));
  for (int r = 0; r < kAuthorityRows; ++r) {
    grid->SetRow(r);
    grid->SetCol(0);
    grid->SetText(QString::fromStdString(AuthorityHeading(r, 0)));
    if (r < kAuthorityFirstAreaRow) {
      grid->SetCellFontItalic(true);
      grid->SetCellFontBold(true);
    } else {
      grid->SetRowHeight(r, kAuthorityAreaRowHeight);
      grid->SetCol(1);
      grid->SetCellPicture(Image6->Picture());
      grid->SetCellPictureAlignment(4);
    }
  }
  for (int r = 0; r < kAuthorityFirstAreaRow; ++r)
    for (int c = 1; c < kAuthorityCols; ++c) {
      grid->SetRow(r);
      grid->SetCol(c);
      grid->SetText(QString::fromStdString(AuthorityHeading(r, c)));
      grid->SetCellFontItalic(true);
      grid->SetCellFontBold(true);
    }
  grid->SetMergeCol(0, true);
  grid->SetMergeRow(0, true);
}

void SettingsPanels::UpdateAuthorities() {
  const auto& mask = Env().Game.LiveCompany.DecisionAreaMask;
  FlexGrid* grid = AuthorityGrid;
  for (int c = 1; c < kAuthorityCols; ++c)
    for (int r = kAuthorityFirstAreaRow; r < kAuthorityRows; ++r) {
      grid->SetRow(r);
      grid->SetCol(c);
      grid->SetCellPicture(AuthorityTicked(mask, r, c) ? Image6->Picture() : QPixmap());
      grid->SetCellPictureAlignment(4);
    }
}

void SettingsPanels::HideAll() {
  for (QFrame* frame : Frame1) frame->hide();
  logoWatch_.stop();
}

void SettingsPanels::OpenPanel(int panel, bool centred) {
  QFrame* frame = Frame1[size_t(panel)];
  if (centred) CenterFormOnScreen(Env(), frame);
  frame->show();
  frame->raise();
  if (panel == kLogotypePanel) logoWatch_.start();
}

void SettingsPanels::MenuDecisionAuthority_Click() {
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
  if (std::filesystem::exists(GamePath(game.AppFolder, kWatchedLogoFile), error)) {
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
  if (Index < 0 || Index >= kSettingsPanelCount) return;
  Frame1[size_t(Index)]->hide();
  if (Index == kLogotypePanel) logoWatch_.stop();
}

void SettingsPanels::ShowNotice(const char* text) {
  Env().Platform.MessageBox.MsgBox(text, vbInformation, kEditionNoticeTitle);
}

void SettingsPanels::execute_Click(int Index) {
  const PanelNotice notice = SaveButtonNotice(Index);
  if (!*notice.Text) return;
  if (notice.SoundBefore) PlaySoundEffect(Env(), notice.SoundBefore);
  ShowNotice(notice.Text);
  if (notice.ClosesPanel) closebutton_Click(Index);
}

void SettingsPanels::command4_Click(int Index) {
  (void)Index;
  ShowNotice(LogoButtonNotice().Text);
}

void SettingsPanels::Frame1_Click(int Index) {
  if (Index >= 0 && Index < kSettingsPanelCount) Frame1[size_t(Index)]->raise();
}

void SettingsPanels::MSFlexGrid2_Click() {
  FlexGrid* grid = AuthorityGrid;
  grid->SetCellPicture(grid->CellPicture().isNull() ? Image6->Picture() : QPixmap());
  grid->SetCellPictureAlignment(4);
  Frame1[kAuthoritiesPanel]->raise();
}

int SettingsPanels::UnitPictureOf(int row, int col) const {
  auto it = unitPictures_.find({row, col});
  // A cell whose picture was changed elsewhere shows none of the three as far as we know.
  if (it == unitPictures_.end() || !MSFlexGrid4->PaintPicture(row, col) ||
      MSFlexGrid4->PaintPicture(row, col)->cacheKey() != Image8[size_t(it->second)]->Picture().cacheKey())
    return -1;
  return it->second;
}

void SettingsPanels::MSFlexGrid4_Click() {
  FlexGrid* grid = MSFlexGrid4;
  const int row = grid->Row();
  const int col = grid->Col();
  if (row == 0) return;
  if (col == 1) {
    UnitEditRow = row;
    UnitEditCol = col;
    Text1->setText(grid->Text());
    Text1->setFocus();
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
    const int next = NextUnitPicture(UnitPictureOf(row, col));
    grid->SetCellPicture(Image8[size_t(next)]->Picture());
    unitPictures_[{row, col}] = next;
  }
}

void SettingsPanels::Text1_Change() {
  FlexGrid* grid = MSFlexGrid4;
  if (UnitEditRow < 1 || UnitEditRow >= grid->Rows() || UnitEditCol < 0 || UnitEditCol >= grid->Cols()) return;
  grid->SetTextMatrix(UnitEditRow, UnitEditCol, Text1->text());
}

void SettingsPanels::Option1_Click(int Index) {
  (void)Index;
  Env().Game.DoNotRoundOff = Option1[0]->Value();
}

void SettingsPanels::Option2_Click(int Index) {
  const float interval = RefreshIntervalOfOption(Index);
  if (interval >= 0) Env().Game.RefreshInterval = interval;
}

void SettingsPanels::ChooseScreenUpdateOption(int index) {
  if (index < 0 || index >= kIntervalOptionCount) return;
  VbOptionButton* option = Option2[size_t(index)];
  if (option->Value())
    Option2_Click(index);  // chosen by program, the click runs again
  else
    option->SetValue(true);
}

void SettingsPanels::WatchLogoFile() {
  if (!Frame1[kLogotypePanel]->isVisible()) return;
  WindowEnvironment& env = Env();
  const std::filesystem::path file = GamePath(env.Game.AppFolder, kWatchedLogoFile);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return;
  const auto stamp = std::filesystem::last_write_time(file, error);
  if (error || stamp == logoFileStamp_) return;
  const QPixmap picture = LoadPictureFile(file);
  // A file still being written (its time moves while it is read) or not a picture at all keeps
  // the old logo; the stamp stays, so the next look tries again.
  const auto after = std::filesystem::last_write_time(file, error);
  if (picture.isNull() || error || after != stamp) return;
  logoFileStamp_ = stamp;
  Image9->SetPicture(picture);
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
