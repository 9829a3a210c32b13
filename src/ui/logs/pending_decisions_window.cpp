#include "ui/logs/pending_decisions_window.h"

#include <algorithm>

#include <QCursor>
#include <QEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/flex_grid.h"
#include "platform/fonts.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/picture_box.h"
#include "platform/pictures.h"
#include "platform/vb_colors.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "ui/framework/cash_flow.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/name_columns.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/logs/pending_decisions_layout.h"
#include "ui/logs/pending_decisions_logic.h"

namespace krvg {

namespace {

constexpr uint32_t kListHeaderGreen = 0x00008000u;
constexpr uint32_t kListBelowRows = 0x0000C000u;
constexpr int kSoundPageTurn = 3;
constexpr int kSoundReportOpened = 9;
constexpr int kCommentsPage = 10;
// The designed widths of the list's columns, in twips. The category names fit the first column
// on two lines ("Liquidity Management" over "Decisions"); the comments give it the room.
constexpr int kListColWidths[kPendingListCols] = {1850, 2100, 950, 950, 850, 750, 900, 750, 950, 1800};
// The columns of names (region, market, product, unit) and the comments that carry them ("To"
// a region or a unit). A row of one line would hide the second line of a name that wraps.
constexpr int kListNameCols[] = {4, 5, 6, 7, 9};
// How far each pair of arrows turns the calendar: one week, four weeks, 52 weeks.
constexpr int kTurnDays[3] = {7, 28, 364};
constexpr int kPageTurnMilliseconds = 100;

void SetCell(FlexGrid& grid, int row, int col) {
  grid.SetRow(row);
  grid.SetCol(col);
}

}  // namespace

PendingDecisions::PendingDecisions(WindowEnvironment& env) : Form(env, kPendingDecisionsClass, "pendingdecisions") {
  setWindowTitle("Pending Decisions * Demo");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetWidgetBackColor(this, kPendingWindowBack);
  setAutoFillBackground(true);
  BuildLayout(*this, this, PendingDecisionsControlTable());
  BuildShortcutMenu(*this);
  FindControls();
  WireControls();
  SetGridLooks();
}

PendingDecisions::~PendingDecisions() = default;

void PendingDecisions::FindControls() {
  MsflexGrid1 = BuiltControl<FlexGrid>(*this, "MsflexGrid1");
  MsflexGrid2 = BuiltControl<FlexGrid>(*this, "MsflexGrid2");
  Picture1 = BuiltControl<VbPictureBox>(*this, "Picture1");
  zoomPlace_ = Picture1->geometry();
  Picture2 = BuiltControl<VbPictureBox>(*this, "Picture2");
  Text1 = BuiltControl<KeyCatcher>(*this, "Text1");
  Frame1 = BuiltControl<QWidget>(*this, "Frame1");
  for (int i = 0; i < 3; ++i) {
    leftarrow[size_t(i)] = BuiltControl<QPushButton>(*this, "leftarrow", i);
    rightarrow[size_t(i)] = BuiltControl<QPushButton>(*this, "rightarrow", i);
  }
  doublearrow = BuiltControl<QPushButton>(*this, "doublearrow");
  XL[0] = BuiltControl<QPushButton>(*this, "XL", 0);
}

void PendingDecisions::WireControls() {
  shell_ = new WindowShell(*this);
  shell_->AddRightButtonSource(Frame1);
  shell_->AddGrid(MsflexGrid1);
  shell_->WireKeyCatcher(Text1);
  shell_->WireQuitPicture(BuiltControl<VbImage>(*this, "Image1"));
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "stopbutton"));
  shell_->WireCommentsButton(CommentsButton(), kCommentsPage);
  connect(Text1, &KeyCatcher::KeyDown, this, &PendingDecisions::Text1_KeyDown);
  for (int i = 0; i < 3; ++i) {
    connect(leftarrow[size_t(i)], &QPushButton::clicked, this, [this, i] { leftarrow_Click(i); });
    connect(rightarrow[size_t(i)], &QPushButton::clicked, this, [this, i] { rightarrow_Click(i); });
  }
  connect(doublearrow, &QPushButton::clicked, this, &PendingDecisions::doublearrow_Click);
  connect(XL[0], &QPushButton::clicked, this, [this] { XL_Click(0); });
  connect(MsflexGrid2, &FlexGrid::MouseDown, this, [this](int button, int, float, float) { MsflexGrid2_MouseDown(button); });
  connect(MsflexGrid2, &FlexGrid::MouseUp, this, [this](int button, int, float, float) { MsflexGrid2_MouseUp(button); });
  connect(&Timer1, &QTimer::timeout, this, &PendingDecisions::Timer1_Timer);
  MsflexGrid2->viewport()->installEventFilter(this);
  MsflexGrid2->verticalScrollBar()->installEventFilter(this);
}

void PendingDecisions::SetGridLooks() {
  FlexGrid& list = *MsflexGrid1;
  list.SetFontSize(8.25);
  list.SetBackColorFixed(kListHeaderGreen);
  list.SetBackColorBkg(kListBelowRows);
  list.SetMergeCells(1);
  // Two-word headings take the header row's two lines.
  list.SetWordWrap(true);

  FlexGrid& calendar = *MsflexGrid2;
  calendar.SetFontSize(8.25);
  calendar.SetBackColorFixed(kPendingWhite);
  calendar.SetBackColorBkg(kPendingWindowBack);
  calendar.SetMergeCells(1);
  // Column 0 is the calendar's margin: it shows, though nothing is written in it. It takes what
  // the seven days and the scroll bar leave of the calendar's width, so that Sunday shows whole.
  const FlexGridModel::ClientArea area = calendar.CurrentClientArea();
  const int dayWidth = kCalendarColWidth * (kCalendarCols - 1);
  const int margin = (area.Width - area.ScrollBarExtent) * FlexGridModel::kTwipsPerPixel - dayWidth;
  calendar.SetColWidth(0, std::clamp(margin, 0, FlexGridModel::kDefaultColWidth));
  calendar.SetLeftCol(0);
  const QPixmap pointer = LoadDesignPicture(Env().Game.AppFolder, "calendar_pointer");
  if (!pointer.isNull()) calendar.viewport()->setCursor(QCursor(pointer, pointer.width() * 2 / 5, pointer.height() * 2 / 5));

  Picture1->SetLayoutFont(MakeLayoutFont("Arial", 24, true, true));
  Picture1->SetBackColor(kPendingWhite);
  const QPixmap leaf = LoadDesignPicture(Env().Game.AppFolder, "page_turn");
  if (!leaf.isNull()) Picture2->SetPicture(leaf.scaled(Picture2->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// ---- load and activation -----------------------------------------------------------------------------

void PendingDecisions::formLoad() {
  WindowEnvironment& env = Env();
  // The page-turn picture comes down over the list as well as the calendar.
  Picture2->move(Picture2->x(), MsflexGrid1->y());
  ShellFormLoad(env, *this);
  SetCell(*MsflexGrid2, kFirstLineRow, 2);
}

void PendingDecisions::formActivate() {
  WindowEnvironment& env = Env();
  env.Registry.SetCurrentForm(this);
  PlaySoundEffect(env, kSoundReportOpened);
  Text1->setFocus();
  FillPendingDecisionList();
  MsflexGrid2->SetCols(kCalendarCols);
  WeekStart = WeekStartOf(env.Game.GameDate);
  ShowWeekCalendar();
  update_calendar();
  ShowCommentsButtonIfAllowed(env, *this);
}

bool PendingDecisions::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel &&
      (watched == MsflexGrid2->viewport() || watched == MsflexGrid2->verticalScrollBar())) {
    ScrollCalendarByWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    return true;
  }
  return Form::eventFilter(watched, event);
}

// A notch of the wheel (120 eighths of a degree, however finely the wheel reports them) moves the
// calendar's lines by one row: the rows are tall, and a larger step would carry a line past before
// it could be read.
void PendingDecisions::ScrollCalendarByWheel(int angle) {
  constexpr int kNotch = 120;
  wheelAngle_ += angle;
  const int rows = wheelAngle_ / kNotch;
  wheelAngle_ -= rows * kNotch;
  if (rows != 0) MsflexGrid2->SetTopRow(std::max(MsflexGrid2->TopRow() - rows, MsflexGrid2->FixedRows()));
}

// ---- keys -------------------------------------------------------------------------------------------

void PendingDecisions::Text1_KeyDown(int KeyCode, int /*Shift*/) {
  // The shell has shown the cash-flow tool window for Ctrl+Shift+C already; coming back from it
  // activates this window again, as any return from another of the game's windows does.
  if (KeyCode == kKeyCodeLeft) leftarrow_Click(0);
  else if (KeyCode == kKeyCodeRight) rightarrow_Click(0);
}

// ---- the list ---------------------------------------------------------------------------------------

void PendingDecisions::FillPendingDecisionList() {
  const GameContext& game = Env().Game;
  FlexGrid& grid = *MsflexGrid1;
  grid.SetVisible(false);
  grid.SetForeColorFixed(kPendingWhite);
  grid.SetCols(kPendingListCols);
  grid.SetFixedCols(0);
  grid.SetRows(1);
  grid.SetRowHeight(0, kPendingTallRow);
  for (int c = 0; c < kPendingListCols; ++c) grid.SetColWidth(c, kListColWidths[c]);
  const auto headings = PendingListHeadings();
  for (int c = 0; c < kPendingListCols; ++c) grid.SetTextMatrix(0, c, GameTextToQString(headings[size_t(c)]));
  grid.SetMergeRow(0, true);

  const std::vector<PendingListRow> rows = PendingDecisionRows(game, game.OwnCorporation);
  grid.SetRows(1 + static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const PendingListRow& row = rows[i];
    const int r = static_cast<int>(i) + 1;
    grid.SetRowHeight(r, row.Tall ? kPendingTallRow : -1);
    for (int c = 0; c < kPendingListCols; ++c) {
      SetCell(grid, r, c);
      grid.SetText(GameTextToQString(row.Cells[size_t(c)]));
      grid.SetCellBackColor(row.BackColor);
      if (row.ForeColor != 0) grid.SetCellForeColor(row.ForeColor);
    }
  }
  grid.SetMergeCol(0, true);
  // Each name shows whole on its line: its column keeps its design width while the names fit.
  for (int c : kListNameCols) FitColumnToTexts(grid, c);
  // The list opens on its first row and its category names.
  grid.SetLeftCol(0);
  grid.SetTopRow(1);
  grid.SetVisible(true);
}

// ---- the calendar -------------------------------------------------------------------------------------

void PendingDecisions::ShowWeekCalendar() {
  const GameContext& game = Env().Game;
  FlexGrid& grid = *MsflexGrid2;
  grid.Clear();
  for (int r = kFirstLineRow; r < grid.Rows(); ++r) grid.SetRowHeight(r, kCalendarLineHeight);
  const auto headings = CalendarHeadings(WeekStart);
  const int cols = std::min(grid.Cols() - 1, 7);
  for (int c = 1; c <= cols; ++c) {
    const CalendarHeading& h = headings[size_t(c - 1)];
    grid.SetColWidth(c, kCalendarColWidth);
    const std::string texts[3] = {h.Year, h.Date, h.Weekday};
    for (int r = 0; r < 3; ++r) {
      SetCell(grid, r, c);
      grid.SetText(GameTextToQString(texts[r]));
      grid.SetCellFontName("MS Sans Serif");
      grid.SetCellAlignment(kAlignLeftCentre);
      if (r == 0) grid.SetCellFontBold(true);
      if (r > 0 && c == 7) grid.SetCellForeColor(kPendingRed);
    }
  }
  grid.SetMergeRow(0, true);
  update_calendar();
  for (const CalendarLine& line : CalendarLines(game, game.OwnCorporation, WeekStart)) {
    if (line.Row >= grid.Rows() || line.Col >= grid.Cols()) continue;
    SetCell(grid, line.Row, line.Col);
    grid.SetText(GameTextToQString(line.Text));
    grid.SetCellForeColor(line.Color);
  }
  // Every line reads whole: its row grows to the tallest of its texts, and the rows scroll.
  for (int r = kFirstLineRow; r < grid.Rows(); ++r) {
    int height = kCalendarLineHeight;
    for (int c = 1; c < grid.Cols(); ++c) height = std::max(height, grid.TextHeightTwips(r, c));
    grid.SetRowHeight(r, height);
  }
  grid.SetTopRow(grid.FixedRows());
  SetCell(grid, kFirstLineRow, 2);
}

void PendingDecisions::update_calendar() {
  FlexGrid& grid = *MsflexGrid2;
  const int keepRow = grid.Row(), keepCol = grid.Col();
  for (const HeadingTint& tint : CalendarTints(Env().Game.GameDate, WeekStart)) {
    if (tint.Col >= grid.Cols()) continue;
    for (int r = 1; r <= 2; ++r) {
      SetCell(grid, r, tint.Col);
      grid.SetCellBackColor(tint.Color);
    }
  }
  SetCell(grid, keepRow, keepCol);
}

void PendingDecisions::Turn(int days) {
  // A week the calendar cannot name leaves it where it is.
  const std::optional<int32_t> turned = TurnedWeek(WeekStart, days);
  if (!turned) return;
  WeekStart = *turned;
  PlaySoundEffect(Env(), kSoundPageTurn);
  ShowPageTurn();
  ShowWeekCalendar();
}

void PendingDecisions::leftarrow_Click(int Index) {
  if (Index >= 0 && Index < 3) Turn(-kTurnDays[Index]);
}

void PendingDecisions::rightarrow_Click(int Index) {
  if (Index >= 0 && Index < 3) Turn(kTurnDays[Index]);
}

void PendingDecisions::doublearrow_Click() {
  WeekStart = WeekStartOf(Env().Game.GameDate);
  ShowWeekCalendar();
  PlaySoundEffect(Env(), kSoundPageTurn);
  ShowPageTurn();
}

void PendingDecisions::ShowPageTurn() {
  Picture2->show();
  Picture2->raise();
  Timer1.start(kPageTurnMilliseconds);
}

void PendingDecisions::Timer1_Timer() {
  Picture2->hide();
  Timer1.stop();
}

// ---- the zoom ------------------------------------------------------------------------------------------

void PendingDecisions::MsflexGrid2_MouseDown(int) {
  FlexGrid& grid = *MsflexGrid2;
  // Whatever the button, the pressed cell is the one shown, a heading cell too.
  SetCell(grid, grid.MouseRow(), grid.MouseCol());
  VbPictureBox& box = *Picture1;
  // At its design place unless that lies out of the part of the window the player sees.
  PlaceFloatingPixels(Env(), &box, zoomPlace_, Reckoning::OnWindow);
  box.show();
  box.Cls();
  box.raise();
  // A cell without a colour of its own is black; the measure and the print use the box's font.
  box.SetForeColor(grid.CellForeColor());
  const double boxWidth = Env().Platform.Screen.ToTwips(box.width());
  auto measure = [&box](char ch) { return box.TextWidth(std::string(1, ch)); };
  for (const ZoomWord& word :
       LayOutZoomText(QStringToGameText(grid.Text()), boxWidth, box.TextHeight(""), measure)) {
    box.CurrentX = word.X;
    box.CurrentY = word.Y;
    box.Print(word.Text, false);
  }
}

void PendingDecisions::PutAwayPress() {
  Form::PutAwayPress();
  Picture1->hide();
}

void PendingDecisions::MsflexGrid2_MouseUp(int Button) {
  PutAwayPress();
  if (Button == kRightButton) ShowShortcutMenu(Env());
}

// ---- copy -------------------------------------------------------------------------------------------------

void PendingDecisions::XL_Click(int Index) {
  if (Index != 0) return;
  // The badge's captions as the game wrote them: the date and time keep their carriage returns.
  auto caption = [](const VbLabel* label) { return label ? GameTextToQString(label->Caption()) : QString(); };
  const QString title = "Pending Decisions " + caption(label1000(0)) + " " + caption(label1000(1));
  CopyToSpreadsheet(Env(), *this, 0, {{1, title}}, {MsflexGrid1});
}

void RegisterPendingDecisionsWindow(WindowEnvironment& env) {
  env.Registry.RegisterClass(kPendingDecisionsClass,
                             [](WindowEnvironment& e) { return std::make_unique<PendingDecisions>(e); });
}

}  // namespace krvg
