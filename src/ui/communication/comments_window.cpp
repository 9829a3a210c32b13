/*
 * Builds the comments window from its control table, fills it from a screen's comments file, and
 * routes its clicks. A link or the Internet button opens the browser window beside this one, Print
 * sends the title, text and links to the printer interface, and Close returns to the window held
 * in OldForm. ShowComments fills and shows the window only when the current form's tag is in
 * kCommentTags. It hides that form without making the comments current, so CloseComments has to
 * restore the current form itself. The closing_ flag keeps formUnload from running the close path
 * twice.
 */
#include "ui/communication/comments_window.h"

#include <array>
#include <cstdio>
#include <set>

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

#include "data/files.h"
#include "data/format.h"
#include "platform/fonts.h"
#include "platform/vb_label.h"
#include "ui/communication/browser_logic.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_contract_logic.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

using T = ControlType;

constexpr VbColor kDarkBlue = 0x00800000u;
constexpr VbColor kWhite = 0x00FFFFFFu;
constexpr ControlFont kButtonFont = {"MS Sans Serif", 8.25, true};

// Builder callback for the CommentsText panel. NoFocus keeps the text out of keyboard focus, and
// the scroll bar appears only when the text is longer than the box.
QWidget* MakeText(const ControlSpec&, QWidget* parent) {
  auto* text = new QPlainTextEdit(parent);
  // Read-only and borderless: the player reads it, the page is its frame.
  text->setReadOnly(true);
  text->setFrameShape(QFrame::NoFrame);
  text->setFocusPolicy(Qt::NoFocus);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return text;
}

// Builder callback for List1. The arguments after the size turn on bold, italic and underline, the
// order BuildPage also uses, so every link shows in that style.
QWidget* MakeLinkList(const ControlSpec&, QWidget* parent) {
  auto* list = new QListWidget(parent);
  // The hand shows over the links only.
  list->viewport()->setCursor(Qt::PointingHandCursor);
  list->setFont(MakeLayoutFont("Times New Roman", 12, true, true, true));
  return list;
}

// Box holds left, top, width and height. The three buttons share one row below the link list, 1860
// apart at 14400, 16260 and 18120. Each is 1680 wide, so the last one ends at 19800, the link
// list's right edge.
constexpr std::array<ControlSpec, 6> kCommentsControls = {{
    {.Type = T::Label, .Name = "Label2", .Box = {600, 360, 19200, 480}, .Font = {"Times New Roman", 14.25, true},
     .ForeColor = kWhite, .BackStyle = 0},
    {.Type = T::Panel, .Name = "CommentsText", .Box = {600, 1140, 13200, 9600}, .Font = {"Times New Roman", 12, false},
     .ForeColor = kWhite, .BackColor = kDarkBlue, .Make = MakeText},
    {.Type = T::Panel, .Name = "List1", .Box = {14400, 1140, 5400, 4200}, .ToolTip = "Links related to this screen",
     .Make = MakeLinkList},
    {.Type = T::CommandButton, .Name = "InternetButton", .Box = {14400, 5700, 1680, 495}, .Caption = "Internet",
     .Font = kButtonFont, .BackColor = kWhite, .ToolTip = "Browse the Internet"},
    {.Type = T::CommandButton, .Name = "PrintButton", .Box = {16260, 5700, 1680, 495}, .Caption = "Print",
     .Font = kButtonFont, .BackColor = kWhite, .ToolTip = "Print Comments"},
    {.Type = T::CommandButton, .Name = "CloseCommentsButton", .Box = {18120, 5700, 1680, 495}, .Caption = "Close",
     .Font = kButtonFont, .BackColor = kWhite, .ToolTip = "Close"},
}};

// The comments file's links and text are in CP1252 and are converted to UTF-8 before Qt sees them.
QString Shown(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

}  // namespace

ControlTable CommentsControlTable() { return {kCommentsClass, kCommentsControls}; }

Comments::Comments(WindowEnvironment& env, ICommentsPrinter* printer)
    : Form(env, kCommentsClass, "comments"), printer_(printer) {
  setWindowTitle("Educational Comments * Demo");
  setAutoFillBackground(true);
  SetWidgetBackColor(this, kDarkBlue);
  BuildLayout(*this, this, CommentsControlTable());
  Label2 = BuiltControl<VbLabel>(*this, "Label2");
  CommentsText = BuiltControl<QPlainTextEdit>(*this, "CommentsText");
  List1 = BuiltControl<QListWidget>(*this, "List1");
  InternetButton = BuiltControl<QPushButton>(*this, "InternetButton");
  PrintButton = BuiltControl<QPushButton>(*this, "PrintButton");
  CloseCommentsButton = BuiltControl<QPushButton>(*this, "CloseCommentsButton");

  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
  connect(List1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
  connect(InternetButton, &QPushButton::clicked, this, &Comments::InternetButton_Click);
  connect(PrintButton, &QPushButton::clicked, this, &Comments::PrintButton_Click);
  connect(CloseCommentsButton, &QPushButton::clicked, this, &Comments::CloseComments);
}

// The file is read before the current form is checked, so an unreadable file is reported even when
// the window is not shown.
void Comments::ShowComments(int screen) {
  WindowEnvironment& env = Env();
  const std::filesystem::path path = CommentsFilePath(env.Game.AppFolder, screen);
  const CommentsFile file = ReadCommentsFile(path);
  // An unreadable file still yields a CommentsFile, so the window goes on and shows the title with
  // whatever the item holds.
  if (file.State == CommentsFileState::Unreadable) {
    // Said once a run for each file; the comments show their title only.
    static std::set<std::filesystem::path> told;
    // insert().second is true only the first time a path enters the set, so each path is reported
    // once per run.
    if (told.insert(path).second) std::fprintf(stderr, "The comments file %s cannot be read.\n", path.string().c_str());
  }
  Form* current = env.Registry.CurrentForm();
  // Without a current form, or when its tag is not one of kCommentTags, nothing changes and the
  // list and text keep what they showed before.
  if (!current || !TagInList(current->Tag(), kCommentTags)) return;

  // Clearing first keeps links from piling up across screens; links added through AddCommentsLink
  // since the last showing go as well.
  List1->clear();
  const CommentsContent content = SplitComments(file.Item);
  for (const std::string& link : content.Links) List1->addItem(Shown(link));
  CommentsText->setPlainText(Shown(content.Text));
  // The title is padded with five spaces, and PrintButton_Click prints Label2's caption, padding
  // included.
  Label2->SetCaption("     " + CommentsTitle(screen));
  // The comments are shown before the opener is hidden, and the opener stays the registry's
  // current form.
  env.Registry.Show(this);
  env.Registry.Hide(current);
}

void Comments::CloseComments() {
  WindowEnvironment& env = Env();
  // QPointer turns null when the opener is destroyed, which leaves back null here.
  Form* back = OldForm ? OldForm.data() : nullptr;
  // The window the comments came from was unloaded meanwhile: the main window takes its place.
  const bool gone = !back || back == this || env.Registry.Existing(back->ClassName()) != back;
  if (gone) back = env.Registry.Instance(FormRegistry::kMainWindowClass);
  // The return window becomes current and is shown before the comments hide.
  env.Registry.SetCurrentForm(back);
  env.Registry.Show(back);
  env.Registry.Hide(this);
}

void Comments::formUnload() {
  // closing_ is set on the first unload and never cleared, so any later formUnload on this object
  // does nothing.
  if (closing_) return;
  closing_ = true;
  CloseComments();
}

void Comments::keyPressEvent(QKeyEvent* event) {
  // Esc closes like the Close button; every other key goes on to Form.
  if (event->key() == Qt::Key_Escape) return CloseComments();
  Form::keyPressEvent(event);
}

// The address is added as it stands, with no CP1252 conversion, unlike the file's links in
// ShowComments.
void Comments::AddCommentsLink(const std::string& address) { List1->addItem(QString::fromStdString(address)); }

void Comments::List1_Click(int row) {
  // row() gives -1 for an item not in the list, so out-of-range rows are ignored.
  if (row < 0 || row >= List1->count()) return;
  const std::string entry = List1->item(row)->text().toStdString();
  frmBrowser* browser = BrowserWindow(Env());
  if (!browser) return;
  // An empty entry keeps the remembered address, so a blank row reopens the last page.
  if (!entry.empty()) browser->Values().LastAddress = entry;
  // A link turns the browser's comments key on; InternetButton_Click turns it off.
  browser->Values().CommentsButtonEnabled = true;
  browser->OpenAt(QString::fromStdString(browser->Values().LastAddress));
  // false shows the browser beside the comments, not modally.
  browser->ShowAsOpened(false);
}

void Comments::InternetButton_Click() {
  frmBrowser* browser = BrowserWindow(Env());
  if (!browser) return;
  // The home page is used only when no address is remembered, so after a link click Internet
  // reopens that link.
  if (browser->Values().LastAddress.empty()) browser->Values().LastAddress = kGameHomePage;
  browser->Values().CommentsButtonEnabled = false;
  browser->OpenAt(QString::fromStdString(browser->Values().LastAddress));
  browser->ShowAsOpened(false);
}

void Comments::PrintButton_Click() {
  WindowEnvironment& env = Env();
  std::vector<std::string> links;
  for (int i = 0; i < List1->count(); ++i) links.push_back(List1->item(i)->text().toStdString());
  // The date is the game clock's, not the desktop's, formatted as dd.mm.yyyy.
  const std::vector<PrintedLine> lines =
      CommentsPrintout(Label2->Caption(), CommentsText->toPlainText().toStdString(), links,
                       FormatDate(env.Game.Clock().Now(), "dd.mm.yyyy"));
  // The hourglass is restored before any message box appears.
  env.Platform.Cursor.SetMousePointer(vbHourglass);
  // A null printer_ counts as a failed print, so the player still gets the message.
  const bool printed = printer_ && printer_->PrintLines(lines);
  env.Platform.Cursor.SetMousePointer(vbArrow);
  if (!printed) env.Platform.MessageBox.MsgBox("The comments could not be printed.", vbInformation, "Print Comments");
}

bool QtCommentsPrinter::PrintLines(const std::vector<PrintedLine>& lines) {
  QPrinter printer(QPrinter::HighResolution);
  if (!printer.isValid()) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // y is the bottom of the last line drawn. Each line adds its line spacing and then draws at y
  // minus the descent, so the descenders fit above y.
  double y = 0;
  for (const PrintedLine& line : lines) {
    painter.setFont(MakeLayoutFont("Times New Roman", line.Points, line.Bold, line.Italic, line.Underline));
    const double height = painter.fontMetrics().lineSpacing();
    // Paginates before drawing. With a spacing of 100 and a page height of 250, lines go at 100
    // and 200, and the third would reach 300, so it starts a new page at 100.
    if (y + height > printer.pageLayout().paintRectPixels(printer.resolution()).height()) {
      if (!printer.newPage()) return false;
      y = 0;
    }
    y += height;
    painter.drawText(QPointF(0, y - painter.fontMetrics().descent()), QString::fromStdString(line.Text));
  }
  // After every line is drawn, success is whether the painter finishes the print job.
  return painter.end();
}

void RegisterCommentsWindow(WindowEnvironment& env, ICommentsPrinter* printer) {
  // The factory keeps the raw printer pointer, so the printer must outlive every Comments it
  // makes.
  env.Registry.RegisterClass(kCommentsClass, [printer](WindowEnvironment& e) { return std::make_unique<Comments>(e, printer); });
}

}  // namespace krvg
