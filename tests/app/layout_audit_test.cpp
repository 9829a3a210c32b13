// The layout audit: every real window of the program, built as the program builds it on the
// largest world, in each of its views (those its menu items and shortcut entries open, those it
// offers by its own choices), with what floats over it opened as the player opens it (its buttons,
// a held press on its grids and charts, Ctrl+Shift+C), on the two screens the game must work on
// (1024 x 768 and 1366 x 768 at 96 dpi, the game's fonts), and on a window that scrolls also
// scrolled far right and far bottom. A player must be able to see and press every control and read
// every caption, so the audit reports, naming the window, the view and the control:
//   - a visible control, or a part of it, off the screen (on a window that scrolls, outside the area
//     its scroll bars reach), or outside the container that cuts it off;
//   - a window that scrolls on the screen the windows are drawn for;
//   - a caption, label, button, option, frame caption or grid cell whose text does not fit its box
//     at its font (word-wrapped ones by their wrapped height);
//   - a frame or grid lying over another, or over a control it hides;
//   - a window opened beside the main window that covers the main window's menu bar;
//   - a floating thing (panel, hint, figure pop-up, zoom, values panel, the cash-flow window) not
//     whole in the part of the screen the player sees when it opens;
//   - a floating thing a window declares that the audit never saw open, unless it stands in the
//     short list of things the audit cannot open the game's way (which it names in its output);
//   - a panel that an entry of the main window's menus shows, or the control it gives the keys, not
//     whole in the part of the window the player sees (WhatTheMainMenusShowIsInSight).
// The audit places nothing itself, and it looks at still windows: no timer of the program runs
// while it looks, and what a window moves on its own (the login's widening) the audit runs to its
// end by the window's own steps, so that it finds the same on a busy machine as on an idle one.
// Only the findings of the short table of accepted exceptions below pass, each for its reason.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QWindow>

#include "app/program_on_screen.h"
#include "data/company_file.h"
#include "data/dates.h"
#include "platform/fonts.h"
#include "platform/key_catcher.h"
#include "platform/vb_image.h"
#include "platform/vb_option.h"
#include "platform/vb_shape.h"
#include "platform/vb_label.h"
#include "platform/window_frame.h"
#include "platform/window_scroller.h"
#include "support/largest_decisions.h"
#include "support/largest_world.h"
#include "support/windows/player_input.h"
#include "figures/figure_table.h"
#include "ui/framework/cash_flow.h"
#include "ui/framework/figure_popup.h"
#include "ui/framework/form_services.h"
#include "ui/framework/hint_logic.h"
#include "ui/framework/popup_hint.h"
#include "ui/framework/shortcut_menu_logic.h"
#include "ui/framework/window_contract_logic.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/help_window.h"

namespace krvg::testing {
namespace {

struct Screen {
  int Width;
  int Height;
};
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.Width << " x " << screen.Height; }

// A finding the audit accepts: the window class ("" any), the control as the finding names it
// ("" any), the start of what is found (a regular expression), the screen width it is accepted on
// (0 both) and why.
struct AcceptedFinding {
  const char* Window;
  const char* Control;
  const char* What;
  int ScreenWidth;
  const char* Reason;
};

constexpr AcceptedFinding kAcceptedFindings[] = {
    {"Gazette", "MsflexGrid1", R"(cell \(\d+, 0\) "_+")", 0,
     "a rule of underscores runs across the quotation column and ends at its edge"},
    {"PendingDecisions", "Picture2", R"(lies over XL\(0\))", 0,
     "the page turning covers the calendar, the list and the button beside them for the moment it turns"},
    {"KRVGDemo", "Frame2", "lies over Text1", 0,
     "the entry box of the unit names waits under the clock panel and takes the keys unseen until a name is edited"},
};

// What the player opens on a window besides its views and floating panels: a menu item of the
// window, by its caption. Windows the item opens beside the game are audited with it.
struct PlayerOpening {
  const char* Window;
  const char* MenuItem;
};

// The buttons the player presses to open a window's floating panels: Name(i) for every i that
// shows and is enabled, one after another in the table's order; what a press opens stays open
// while the window is inspected and is then closed by its own close button.
struct PanelOpener {
  const char* Window;
  const char* Button;
};

constexpr PanelOpener kPanelOpeners[] = {
    {"KRVGDemo", "Command3"},
    {"CompanyLogin", "Speedbutton"},
    {"AboutBox", "Command1"},
    // The panels for a new market or product, with the log button they carry.
    {"market", "Command8"},
    {"market", "logbutton"},
    {"Productions", "logbutton"},
    {"Transp", "logbutton"},
    {"Transp", "Command6"},
    // The transport mode switched while a tariff shows: the other tariff takes its place.
    {"Transp", "Option1"},
    // The strategic panels, with the log button they carry.
    {"Investm", "Command8"},
    {"Investm", "logbutton"},
    {"Finance", "logbutton"},
    {"Sales_report", "Command2"},
    {"QA", "Command1"},
    {"Bank", "logbutton"},
    {"Fin_Overview", "Command1"},
    {"Memorandum", "MemoLogButton"},
    // A week turned: the page-turn picture over the calendar.
    {"PendingDecisions", "rightarrow"},
};

// The menu items of a window that open a panel of it, by caption.
constexpr PlayerOpening kPanelMenuItems[] = {
    {"KRVGDemo", "Decision Authorities"},
    {"KRVGDemo", "Edit Corporate Logotype"},
    {"KRVGDemo", "Screen Update Interval"},
};

// Controls besides the grids that the player holds a press on, in the middle of what shows of
// them, to see what floats while the button is down: Name(i) for every i that shows.
struct HeldControl {
  const char* Window;
  const char* Control;
};

constexpr HeldControl kHeldControls[] = {
    {"PriceDev", "Picture1"},  // the chart: its values panel beside the pressed day
    {"Transp", "Label6"},      // a unit's name on the map: the unit's figures
    {"KRVGDemo", "Label7"},    // the scenario's name: its description
};

// What shows over a window's controls to stand for them, not to float: it covers them where they
// stand and scrolls with them, so it is audited as part of the window (the window, the thing).
struct DrawnOver {
  const char* Window;
  const char* Thing;
};

constexpr DrawnOver kDrawnOver[] = {
    {"PendingDecisions", "Picture2"},  // the calendar's page turning over the calendar and the list
};

// What floats that the audit cannot open the game's way, with why: the window ("" any), the thing
// as the audit names it, and the screen width it applies on (0 both). The audit names each in its
// output; a floating thing that it never saw open and that is not listed here is a finding, so a
// new one cannot be forgotten, and an entry that no longer applies is one too.
struct NotOpened {
  const char* Window;
  const char* Thing;
  int ScreenWidth;
  const char* Reason;
};

constexpr NotOpened kNotOpened[] = {
    {"", "message box", 0,
     "the audit answers the game's message boxes by script, so none shows; the desktop centres the real box over its window"},
    {"Bank", "MSFlexGrid100", 0, "the audit's world has no bank account, so the statement has no figure to hint at"},
    {"Fin_Overview", "MSFlexGrid200", 0,
     "in the audit's world the overview's choices show no figures, so there is none to press for its breakdown"},
    {"Finance", "Frame5(3)", 0, "the securities order's characteristics show only on executing orders the player has typed"},
    {"Finance", "Frame5(4)", 0, "the repayment schedule shows only on executing a loan application the player has filled in"},
    {"Productions", "Frame5(3)", 0, "the batch characteristics show only on executing production orders the player has typed"},
    {"Intro", "MsflexGrid1", 0, "the banner of the closing sequence, which runs only when the player quits the game"},
    {"KRVGDemo", "Frame1(2)", 0, "the corporate unit names panel: nothing in this edition opens it"},
    {"KRVGDemo", "Frame1(3)", 0, "the numerical settings panel: nothing in this edition opens it"},
    {"OrdSurv", "Frame5(0)", 0, "the survey order panel: ordering surveys is not part of this edition, nothing opens it"},
};

constexpr PlayerOpening kPlayerOpenings[] = {
    {"KRVGDemo", "Current Game Activity"},
    {"KRVGDemo", "&Contents"},
};

// Views a window offers by its own choices: each option button Option(i) in turn and, under it,
// each item of the list Combo(i) it shows.
struct ViewChoice {
  const char* Window;
  const char* Option;
  const char* Combo;
};

constexpr ViewChoice kViewChoices[] = {
    {"Fin_Overview", "Option1", "Combo1"},
};

// The height a manager's title bar takes above a window it frames.
constexpr int kTitleBar = CaptionBar::kHeight;
// The width of the screen the windows are drawn for: on it no window scrolls.
constexpr int kDrawnForWidth = 1366;

std::string Q2S(const QString& s) { return s.toStdString(); }

// The views a class is opened in: every view a menu item or shortcut entry gives it, or its one
// view when it has none.
std::vector<std::optional<uint8_t>> ViewsOf(const WindowDescriptor& row) {
  std::set<uint8_t> views;
  for (const MenuOpening& m : row.MenuItems)
    if (m.View) views.insert(*m.View);
  for (const ShortcutOpening& s : row.ShortcutItems)
    if (s.View) views.insert(*s.View);
  std::vector<std::optional<uint8_t>> out;
  for (uint8_t v : views) out.emplace_back(v);
  if (out.empty()) out.emplace_back(std::nullopt);
  return out;
}

class Audit {
 public:
  // A window of the game (a Form) or another window it opens (the help window, say), by the
  // name findings give it.
  Audit(QWidget& window, std::string name, std::string view, QRect screen, QRect mainMenuBar)
      : form_(window), className_(std::move(name)), view_(std::move(view)), screen_(screen), mainMenuBar_(mainMenuBar) {
    auto* form = qobject_cast<Form*>(&window);
    maximised_ = form && form->DesignMaximised();
    scrolls_ = WindowScroller::Of(&window) != nullptr;
    if (!form) return;
    for (const ControlTable& table : form->LayoutTables())
      for (const ControlSpec& row : table.Controls)
        if (QObject* control = form->Control(row.Name, row.Index))
          names_[control] = std::string(row.Name) + (row.Index >= 0 ? "(" + std::to_string(row.Index) + ")" : "");
  }

  // The findings for the window as it stands, its client area's top-left corner at `origin` on
  // the screen.
  void Inspect(QPoint origin, bool framedByManager) {
    origin_ = origin;
    // What the player can bring into sight: the screen, or all of a window that scrolls.
    reach_ = scrolls_ ? form_.rect() : screen_.translated(-origin);
    if (scrolls_ && screen_.width() >= kDrawnForWidth) Report(&form_, "scrolls on a screen it is drawn for");
    if (!maximised_) {
      QRect frame(origin, form_.size());
      if (framedByManager) frame.setTop(frame.top() - kTitleBar);
      CheckBesideMainWindow(frame);
      if (!screen_.contains(frame)) Report(&form_, "window off the screen at " + Rect(frame));
    }
    std::vector<QWidget*> blocks, controls;
    for (QWidget* w : form_.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&form_) || InsideScrolledArea(w) || Unseen(w)) continue;
      if (Accepted(w)) continue;
      CheckOnScreen(w);
      CheckInsideContainer(w);
      CheckText(w);
      if (InsideFloatingPanel(w) || InsideBlock(w) || w->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
      (IsBlock(w) ? blocks : controls).push_back(w);
    }
    CheckOverlaps(blocks, controls);
    CheckCoveredControls(controls);
  }

  const std::vector<std::string>& Findings() const { return findings_; }

  // A thing that floats over the window on purpose (the hint grid, a figure pop-up): it is audited
  // for its place and its texts, not for lying over the window's controls.
  void Floats(const QWidget* thing) { floating_.insert(thing); }
  std::string NameOf(const QObject* control) const { return Name(control); }
  // A finding of the audit's own making about `control`.
  void Find(const QObject* control, const std::string& what) { Report(control, what); }
  // The texts of a thing that shows only while the player holds a press: they must fit too.
  void InspectHeld(const QWidget* thing) {
    CheckText(thing);
    for (const QWidget* w : thing->findChildren<QWidget*>())
      if (w->isVisibleTo(thing)) CheckText(w);
  }

 private:
  std::string Name(const QObject* w) const {
    auto it = names_.find(w);
    if (it != names_.end()) return it->second;
    if (!w->objectName().isEmpty()) return Q2S(w->objectName());
    return std::string(w->metaObject()->className());
  }
  bool AppliesHere(const AcceptedFinding& a) const {
    return (*a.Window == 0 || TagIs(className_, a.Window)) && (a.ScreenWidth == 0 || a.ScreenWidth == screen_.width());
  }
  bool Accepted(const QObject* w) const {
    for (const QObject* o = w; o && o != &form_; o = o->parent()) {
      const std::string name = Name(o);
      for (const AcceptedFinding& a : kAcceptedFindings)
        if (AppliesHere(a) && name == a.Control && *a.What == 0) return true;
    }
    return false;
  }
  void Report(const QObject* control, const std::string& what) {
    const std::string name = Name(control);
    for (const AcceptedFinding& a : kAcceptedFindings)
      if (AppliesHere(a) && (*a.Control == 0 || name == a.Control) && StartsWithMatch(what, a.What)) return;
    findings_.push_back(className_ + view_ + ", " + name + ": " + what);
  }
  static bool StartsWithMatch(const std::string& what, const char* pattern) {
    const QRegularExpression start(QStringLiteral("\\A(?:") + QString::fromUtf8(pattern) + QStringLiteral(")"));
    return start.match(QString::fromStdString(what)).hasMatch();
  }
  static std::string Rect(const QRect& r) {
    std::ostringstream s;
    s << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
    return s.str();
  }
  QRect OnForm(const QWidget* w) const { return PlaceIn(&form_, w); }

  // Controls inside a grid or other scrolled area are reached by scrolling it.
  bool InsideScrolledArea(const QWidget* w) const {
    for (const QWidget* p = w->parentWidget(); p && p != &form_; p = p->parentWidget())
      if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
  }
  // A button, entry box or list that another control lies over, out of the player's reach.
  void CheckCoveredControls(const std::vector<QWidget*>& controls) {
    for (const QWidget* c : controls) {
      if (!Pressable(c)) continue;
      for (const QWidget* over : controls) {
        if (over == c || over->isAncestorOf(c) || c->isAncestorOf(over) || !Above(over, c)) continue;
        const QRect common = OnForm(over) & OnForm(c);
        if (!common.isEmpty()) Report(over, "lies over " + Name(c) + " at " + Rect(common));
      }
    }
  }
  static bool Pressable(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           (qobject_cast<const QLineEdit*>(w) && !qobject_cast<const KeyCatcher*>(w));
  }
  // Whether a lies above b where they overlap: the later of their branches under the nearest
  // widget that holds both (a raised widget is the last of its parent's children).
  bool Above(const QWidget* a, const QWidget* b) const {
    for (const QWidget* pa = a; pa; pa = pa->parentWidget())
      for (const QWidget* pb = b; pb; pb = pb->parentWidget())
        if (pa->parentWidget() && pa->parentWidget() == pb->parentWidget()) {
          const QObjectList& children = pa->parentWidget()->children();
          return children.indexOf(const_cast<QWidget*>(pa)) > children.indexOf(const_cast<QWidget*>(pb));
        }
    return false;
  }
  // A control inside a frame or grid (the frame's own content).
  bool InsideBlock(const QWidget* w) const {
    for (const QWidget* p = w->parentWidget(); p && p != &form_; p = p->parentWidget())
      if (IsBlock(p)) return true;
    return false;
  }
  bool InsideFloatingPanel(const QWidget* w) const {
    for (const QWidget* p = w; p && p != &form_; p = p->parentWidget())
      if (qobject_cast<const FloatingPanel*>(p) || floating_.count(p)) return true;
    return false;
  }
  // The frames and grids, which hold the window's content side by side.
  static bool IsBlock(const QWidget* w) {
    return qobject_cast<const FlexGrid*>(w) || qobject_cast<const QGroupBox*>(w) ||
           std::string_view(w->metaObject()->className()) == "QFrame";
  }
  // What the player never sees as a control: the key catcher (kept off the window on purpose)
  // and a line of no length (a clock hand not yet drawn).
  static bool Unseen(const QWidget* w) {
    if (qobject_cast<const KeyCatcher*>(w)) return true;
    if (const auto* line = qobject_cast<const VbLine*>(w))
      return line->X1() == line->X2() && line->Y1() == line->Y2();
    return false;
  }

  void CheckOnScreen(const QWidget* w) {
    const QRect onForm = OnForm(w);
    if (reach_.contains(onForm)) return;
    const std::string area = scrolls_ ? "the window's scrolled area" : "the screen";
    const std::string where = onForm.bottom() > reach_.bottom() ? "below the bottom of " + area
                              : onForm.right() > reach_.right() ? "beyond the right edge of " + area
                                                                : "off " + area;
    Report(w, where + " at " + Rect(scrolls_ ? onForm : onForm.translated(origin_)));
  }
  void CheckInsideContainer(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent || parent == &form_ || qobject_cast<const QMenuBar*>(w)) return;
    if (!QRect(QPoint(0, 0), parent->size()).contains(w->geometry()))
      Report(w, "cut off by its container " + Name(parent) + " at " + Rect(w->geometry()));
  }
  void CheckBesideMainWindow(const QRect& frame) {
    if (mainMenuBar_.isEmpty() || TagIs(className_, "KRVGDemo")) return;
    if (frame.intersects(mainMenuBar_)) Report(&form_, "covers the main window's menu bar at " + Rect(frame));
  }

  // Whether the text fits the box; wrapping at word boundaries when `wrap`.
  static bool TextFits(const QFont& font, QString text, QRect box, bool wrap) {
    text.remove(u'&');
    if (text.trimmed().isEmpty()) return true;
    const QFontMetrics fm(font);
    const int flags = wrap ? int(Qt::TextWordWrap) : 0;
    const QRect need = fm.boundingRect(QRect(0, 0, wrap ? box.width() : 1 << 20, 1 << 20), flags, text.trimmed());
    // The last line may lose its descent; its letters still read.
    return need.width() <= box.width() && need.height() - fm.descent() <= box.height();
  }
  void CheckText(const QWidget* w) {
    if (const auto* grid = qobject_cast<const FlexGrid*>(w)) return CheckCells(*grid);
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (!label->pixmap().isNull()) return;
      if (!TextFits(label->font(), label->text(), label->contentsRect(), label->wordWrap()))
        Report(w, "\"" + Q2S(label->text()) + "\" does not fit its label " + Rect(label->contentsRect()));
      return;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QRect box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      if (button->icon().isNull() && !TextFits(button->font(), button->text(), box, true))
        Report(w, "\"" + Q2S(button->text()) + "\" does not fit its button " + Rect(box));
      return;
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(w)) {
      const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + 4;
      if (!TextFits(option->font(), option->text(), option->rect().adjusted(indicator, 0, 0, 0), false))
        Report(w, "\"" + Q2S(option->text()) + "\" does not fit its option " + Rect(option->rect()));
      return;
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
      if (!TextFits(frame->font(), frame->title(), frame->rect().adjusted(8, 0, -8, 0), false))
        Report(w, "caption \"" + Q2S(frame->title()) + "\" does not fit its frame " + Rect(frame->rect()));
      return;
    }
    if (const auto* panel = qobject_cast<const FloatingPanel*>(w)) {
      if (!TextFits(panel->font(), panel->Caption(), panel->rect().adjusted(4, 0, -4, 0), false))
        Report(w, "caption \"" + Q2S(panel->Caption()) + "\" does not fit its panel " + Rect(panel->rect()));
    }
  }
  // The box a cell's text is written in, as the grid paints it: a data cell inside its own grid
  // lines as a fixed cell inside the fixed ones, less 2 pixels each side.
  static QRect CellTextBox(const FlexGrid& grid, int row, int col, int width, int height) {
    const int lines = grid.IsFixedCell(row, col) ? grid.GridLinesFixed() : grid.GridLines();
    const int edge = (lines == 0 ? 0 : grid.GridLineWidth()) + (lines >= 2 ? 1 : 0);
    return QRect(0, 0, width - edge - 4, height - edge);
  }
  void CheckCells(const FlexGrid& grid) {
    for (int r = 0; r < grid.Rows(); ++r) {
      for (int c = 0; c < grid.Cols(); ++c) {
        const QString text = grid.TextMatrix(r, c);
        if (text.trimmed().isEmpty()) continue;
        const FlexCellRange range = grid.MergedRangeAt(r, c);
        if (range.Row1 != r || range.Col1 != c) continue;  // the merged cell is measured once
        int width = 0, height = 0;
        for (int k = range.Col1; k <= range.Col2; ++k) width += grid.ColWidthPixels(k);
        for (int k = range.Row1; k <= range.Row2; ++k) height += grid.RowHeightPixels(k);
        if (width <= 0 || height <= 0) continue;  // a hidden column or row
        const QRect box = CellTextBox(grid, r, c, width, height);
        const QFont font = MakeLayoutFont(grid.PaintFontName(r, c), grid.PaintFontSize(r, c), grid.PaintFontBold(r, c),
                                          grid.PaintFontItalic(r, c));
        if (!TextFits(font, text, box, grid.WordWrap() || text.contains(u'\n') || text.contains(u'\r')))
          Report(&grid, "cell (" + std::to_string(r) + ", " + std::to_string(c) + ") \"" + Q2S(text) +
                            "\" does not fit " + std::to_string(box.width()) + " x " + std::to_string(box.height()));
      }
    }
  }
  // A frame or grid lying over another, or over a control that is not its own, hiding it; the
  // controls within one frame are the frame's business, and a control laid on a frame or grid
  // (a logotype on a title band) shows.
  void CheckOverlaps(const std::vector<QWidget*>& blocks, const std::vector<QWidget*>& controls) {
    for (size_t i = 0; i < blocks.size(); ++i) {
      const QWidget* a = blocks[i];
      for (size_t j = i + 1; j < blocks.size(); ++j) {
        const QWidget* b = blocks[j];
        if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
        const QRect common = OnForm(a) & OnForm(b);
        if (!common.isEmpty()) Report(b, "lies over " + Name(a) + " at " + Rect(common));
      }
      for (const QWidget* c : controls) {
        if (a->isAncestorOf(c) || c->isAncestorOf(a) || !Above(a, c)) continue;
        // A backdrop the frame or grid stands on, or a picture of the window's decoration.
        if (OnForm(c).contains(OnForm(a)) || qobject_cast<const VbImage*>(c)) continue;
        const QRect common = OnForm(a) & OnForm(c);
        if (!common.isEmpty()) Report(a, "lies over " + Name(c) + " at " + Rect(common));
      }
    }
  }

  QWidget& form_;
  std::string className_;
  bool maximised_ = false;
  bool scrolls_ = false;
  QRect reach_;
  std::string view_;
  QRect screen_;
  QRect mainMenuBar_;
  QPoint origin_;
  std::map<const QObject*, std::string> names_;
  std::set<const QWidget*> floating_;
  std::vector<std::string> findings_;
};

class LayoutAuditTest : public ::testing::TestWithParam<Screen>, protected ProgramOnScreen {
 protected:
  LayoutAuditTest() : ProgramOnScreen(ScreenMetrics(GetParam().Width, GetParam().Height)) { services.Main.Help = &help; }

  // The largest world in its third year, laid out again before every window, since the login
  // and the introduction start the game afresh.
  void LayOutLargestWorld() {
    NameLargestWorld(game);
    OpenLargestCompany(game.LiveCompany);
    OpenLargestCompany(game.WorkCompany);
    game.QuoteHistoryLength = 40;
    game.BaseYear = 2011;
    game.CurrentQuarter = 8;
    game.GameDate = FirstDayOfQuarter(game, 8) + 20.5;
    PendLargestDecisions(game);
  }

  HelpWindow help;
  // The audit looks at still windows: what their own timers move (the login's widening, the
  // calendar's page turning, the transport scene) moves only by a step the audit runs itself.
  TimersHeld timersHeld;
};

// Where a window's client area lies on the screen when the window stands at its place: a window
// is placed by its frame, so a manager's title bar comes first.
QPoint ClientOrigin(const QWidget& window, bool framedByManager) {
  return window.pos() + QPoint(0, framedByManager ? kTitleBar : 0);
}

// Places a shown window as the window manager would on this screen and returns where its client
// area lies: a maximised window takes the screen below the manager's title bar (the main window
// and the login draw their own title bar and take it all), as its scroll area when it scrolls;
// another window stays where it put itself.
QPoint PlaceAsShown(Form& form, const Screen& screen, bool framedByManager) {
  if (form.DesignMaximised()) {
    const int top = framedByManager ? kTitleBar : 0;
    // The offscreen screen is not the audited one: the window takes the audited screen's size.
    QWidget* window = form.window();
    window->setWindowState(Qt::WindowNoState);
    window->setFixedSize(screen.Width, screen.Height - top);
    window->move(0, top);
    QCoreApplication::processEvents();
    return QPoint(0, top);
  }
  QCoreApplication::processEvents();
  return ClientOrigin(form, framedByManager);
}

// ---- what floats over a window ---------------------------------------------------------------------
// The player opens what floats over a window: its panels by their buttons (kPanelOpeners), the hint
// grid and the figure pop-up by a held press on a grid, the calendar's zoom by a held press on the
// calendar, the chart's values panel by a held press on the chart (kHeldControls), and the cash-flow
// window by Ctrl+Shift+C. The audit does the same, with real presses and keys, and looks where each
// thing lands; it never places one.

// The things a window declares that float over it, by the names findings give them: its floating
// panels (Frame5), its hint grid and figure pop-up, and every picture box, frame, panel or grid its
// control tables declare hidden outside a floating panel, which the game shows when the player asks
// (the calendar's zoom box, the chart's values panel).
std::map<QWidget*, std::string> FloatingThingsOf(Form& form) {
  std::map<QWidget*, std::string> things;
  std::set<std::string> panels;
  for (const ControlTable& table : form.LayoutTables())
    for (const ControlSpec& row : table.Controls) {
      auto* w = qobject_cast<QWidget*>(form.Control(row.Name, row.Index));
      if (!w) continue;
      const std::string name = std::string(row.Name) + (row.Index >= 0 ? "(" + std::to_string(row.Index) + ")" : "");
      const std::string container =
          std::string(row.Container) + (row.ContainerIndex >= 0 ? "(" + std::to_string(row.ContainerIndex) + ")" : "");
      if (qobject_cast<FloatingPanel*>(w)) {
        panels.insert(name);
        things[w] = name;
        continue;
      }
      if (!row.Container.empty() && panels.count(container)) continue;
      // Lists and text areas (built from panel rows too) are shown in place, never floating.
      const bool block = qobject_cast<FlexGrid*>(w) ||
                         (!qobject_cast<QAbstractScrollArea*>(w) &&
                          (row.Type == ControlType::PictureBox || row.Type == ControlType::Frame || row.Type == ControlType::Panel));
      if (w == form.MSFlexGrid100() || w == form.MSFlexGrid200() || (block && !row.Visible)) things[w] = name;
    }
  if (FlexGrid* hint = form.MSFlexGrid100()) things.try_emplace(hint, "MSFlexGrid100");
  if (FlexGrid* popup = form.MSFlexGrid200()) things.try_emplace(popup, "MSFlexGrid200");
  return things;
}

// Whether `w` lies inside one of the things (or is one).
bool InsideAny(const QWidget* w, const std::map<QWidget*, std::string>& things, const QWidget* form) {
  for (const QWidget* p = w; p && p != form; p = p->parentWidget())
    if (things.count(const_cast<QWidget*>(p)) || qobject_cast<const FloatingPanel*>(p)) return true;
  return false;
}

// The floating things of the window that show now.
std::set<QWidget*> Showing(Form& form, const std::map<QWidget*, std::string>& things) {
  std::set<QWidget*> shown;
  for (const auto& [thing, name] : things)
    if (thing->isVisibleTo(&form)) shown.insert(thing);
  return shown;
}

// A press or release of the left button at `at` in `control`, as the player's mouse gives it: a
// grid takes it on the part that shows its cells.
void MouseAt(QWidget* control, QEvent::Type type, QPoint at) {
  QWidget* target = control;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
    target = area->viewport();
    at = target->mapFrom(control, at);
  }
  Mouse(target, type, at);
}

// The findings for floating things opened on a window: each must lie whole in the part of the
// screen the player sees (on a window that scrolls, the part its view shows).
void CheckInSight(Audit& audit, Form& form, const std::vector<QWidget*>& things, const QRect& screen) {
  const QRect shown = ShownPart(form);
  for (const QWidget* thing : things) {
    if (!thing || !thing->isVisible()) continue;
    if (thing->isWindow()) {
      if (!screen.contains(thing->frameGeometry()))
        audit.Find(thing, "window off the screen at " + std::to_string(thing->frameGeometry().x()) + ", " +
                              std::to_string(thing->frameGeometry().y()) + " to " +
                              std::to_string(thing->frameGeometry().right()) + ", " +
                              std::to_string(thing->frameGeometry().bottom()));
      continue;
    }
    // Whole: a thing larger than the view has a part no scroll position shows with the rest.
    const QRect onForm = PlaceIn(&form, thing);
    if (!shown.contains(onForm))
      audit.Find(thing, "out of sight of the part shown (" + std::to_string(shown.width()) + " x " +
                            std::to_string(shown.height()) + ") at " + Where(onForm.translated(-shown.topLeft())));
  }
}

// What the audit saw of each floating thing a window declares, by "window, thing", at one screen
// size: opened by a press or key of the player in some view, shown by the window itself as it
// opens (then it is the window's content there, not a floating thing), or neither.
enum class Seen { Never, Opened, AtRest, InPlace };
using OpenedTally = std::map<std::string, Seen>;

// One inspection's floating things and what the player has opened of them.
class PlayerOpens {
 public:
  PlayerOpens(WindowEnvironment& env, FakeClock& clock, Audit& audit, Form& form, const QRect& screen, OpenedTally& tally)
      : env_(env), clock_(clock), audit_(audit), form_(&form), screen_(screen), tally_(tally),
        things_(FloatingThingsOf(form)) {
    for (QWidget* w : form.findChildren<QWidget*>())
      if (w->isVisibleTo(&form)) atRest_.insert(w);
    // A frame or grid declared hidden that the window shows as it opens is content in this view.
    for (auto it = things_.begin(); it != things_.end();) {
      const bool content = atRest_.count(it->first) && !qobject_cast<FloatingPanel*>(it->first) &&
                           it->first != form.MSFlexGrid100() && it->first != form.MSFlexGrid200();
      Seen& seen = tally_.try_emplace(Key(it->second), Seen::Never).first->second;
      if (content && seen == Seen::Never) seen = Seen::AtRest;
      it = content ? things_.erase(it) : std::next(it);
    }
  }

  // What closed the window while the audit pressed on it, if anything did.
  const std::string& ClosedBy() const { return closedBy_; }

  // Runs a press of the player's; what it opens must lie in sight.
  void Press(const std::function<void()>& press) {
    const std::set<QWidget*> before = Showing(*form_, things_);
    press();
    QCoreApplication::processEvents();
    if (form_) Opened(before);
  }

  // Presses the window's panel buttons, each where it shows; what each opens must lie in sight.
  void PressPanelOpeners() {
    for (const PanelOpener& opener : kPanelOpeners) {
      if (!TagIs(form_->ClassName(), opener.Window)) continue;
      for (int i = -1; i < 32 && form_; ++i) {
        auto* button = form_->ControlAs<QAbstractButton>(opener.Button, i);
        if (!button || !button->isVisibleTo(form_) || !button->isEnabled()) continue;
        const std::set<QWidget*> before = Showing(*form_, things_);
        ClickOn(button);
        QCoreApplication::processEvents();
        if (form_) Opened(before);
      }
    }
    for (const PlayerOpening& item : kPanelMenuItems) {
      if (!form_ || !TagIs(form_->ClassName(), item.Window)) continue;
      for (QAction* action : form_->findChildren<QAction*>()) {
        if (action->text() != QString::fromUtf8(item.MenuItem) || !form_) continue;
        const std::set<QWidget*> before = Showing(*form_, things_);
        action->trigger();
        QCoreApplication::processEvents();
        if (form_) Opened(before);
      }
    }
  }

  // Holds a press on every grid in sight (its hint, a figure's pop-up, the calendar's zoom) and on
  // the held controls of the window; what shows while the button is down must lie in sight, and
  // what a release leaves open (an editor, a panel) too.
  void HoldPresses() {
    std::vector<QWidget*> held;
    for (FlexGrid* grid : form_->findChildren<FlexGrid*>())
      if (grid->isVisibleTo(form_) && !InsideAny(grid, things_, form_)) held.push_back(grid);
    const size_t grids = held.size();
    for (const HeldControl& control : kHeldControls)
      for (int i = -1; i < 32 && TagIs(form_->ClassName(), control.Window); ++i)
        if (auto* w = form_->ControlAs<QWidget>(control.Control, i); w && w->isVisibleTo(form_)) held.push_back(w);
    // A grid is pressed near the far corner of what shows of it. A hint or a figure's pop-up
    // shows on a cell that has one: while the window's have not shown yet, the player tries the
    // cells in sight up the grid's last column until they do.
    FlexGrid* hint = form_->MSFlexGrid100();
    FlexGrid* popup = form_->MSFlexGrid200();
    bool hintSeen = hint == nullptr, popupSeen = popup == nullptr;
    for (size_t k = 0; k < held.size() && form_; ++k) {
      QWidget* control = held[k];
      const QRect seen = PlaceIn(form_, control) & ShownPart(*form_);
      if (seen.width() < 4 || seen.height() < 4) continue;
      if (k >= grids) {
        Hold(control, control->mapFrom(form_, seen.center()));
        continue;
      }
      if (seen.width() < 12 || seen.height() < 12) continue;
      // Up the last column in sight, then up the middle one.
      for (const int x : {seen.right() - 5, seen.center().x()}) {
        QPoint at = control->mapFrom(form_, QPoint(x, seen.bottom() - 5));
        const int top = control->mapFrom(form_, seen.topLeft()).y();
        for (int tries = hintSeen && popupSeen ? 1 : 60; tries > 0 && at.y() > top && form_; --tries, at.ry() -= 8) {
          const std::vector<QWidget*> floated = Hold(control, at);
          hintSeen = hintSeen || std::find(floated.begin(), floated.end(), hint) != floated.end();
          popupSeen = popupSeen || std::find(floated.begin(), floated.end(), popup) != floated.end();
          if (hintSeen && popupSeen) break;
        }
        if (hintSeen && popupSeen) break;
      }
    }
  }

  // Ctrl+Shift+C typed in the window, the keys with its key catcher: the cash-flow window opens
  // beside it and must lie whole on the screen.
  void TypeCashFlowKey() {
    if (!form_ || TagIs(form_->ClassName(), kCashFlowClass)) return;
    if (Form* loaded = env_.Registry.Existing(kCashFlowClass)) env_.Registry.Unload(loaded);
    QCoreApplication::processEvents();
    QWidget* top = TopLevelOf(form_);
    if (!top->windowHandle()) return;
    GiveKeysBackTo(form_);
    Type(top, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x03"));
    Form* cashFlow = env_.Registry.Existing(kCashFlowClass);
    if (!cashFlow || !cashFlow->isVisible()) return;
    tally_[kCashFlowClass] = Seen::Opened;
    if (form_) CheckInSight(audit_, *form_, {cashFlow}, screen_);
    env_.Registry.Unload(cashFlow);
    QCoreApplication::processEvents();
  }

  // Closes what the presses left open, each by a close button of its own as the player closes it.
  void CloseWhatIsOpen() {
    for (int round = 0; round < 4 && form_; ++round) {
      bool pressed = false;
      for (QWidget* thing : Showing(*form_, things_)) {
        if (atRest_.count(thing)) continue;
        for (QAbstractButton* button : thing->findChildren<QAbstractButton*>()) {
          const QString name = button->toolTip() + u' ' + button->text() + u' ' + button->objectName();
          if (!button->isVisibleTo(thing) || !button->isEnabled() || !name.contains(QStringLiteral("close"), Qt::CaseInsensitive))
            continue;
          ClickOn(button);
          QCoreApplication::processEvents();
          pressed = true;
          break;
        }
      }
      if (!pressed) break;
    }
  }

 private:
  std::string Key(const std::string& name) const { return std::string(form_->ClassName()) + ", " + name; }

  // Whether a frame or grid the window shows lies over the window's other controls, as a zoom or
  // a picture over a grid does; one that shows in a place of its own is part of the window's layout
  // there, audited with it (a panel for a new market beside the grids).
  bool FloatsOverTheWindow(const QWidget* thing) const {
    for (const DrawnOver& over : kDrawnOver)
      if (form_->ClassName() == std::string(over.Window) && things_.at(const_cast<QWidget*>(thing)) == over.Thing)
        return false;
    if (qobject_cast<const FloatingPanel*>(thing) || thing == form_->MSFlexGrid100() || thing == form_->MSFlexGrid200())
      return true;
    const QWidget* parent = thing->parentWidget();
    for (const QObject* o : parent->children()) {
      const auto* other = qobject_cast<const QWidget*>(o);
      if (!other || other == thing || !atRest_.count(const_cast<QWidget*>(other)) || !other->isVisible()) continue;
      if (qobject_cast<const VbImage*>(other) || other->geometry().contains(thing->geometry())) continue;  // a backdrop
      if (other->geometry().intersects(thing->geometry())) return true;
    }
    return false;
  }

  // The things that show now and did not before: opened by the player's last press, and so in sight.
  std::vector<QWidget*> Opened(const std::set<QWidget*>& before) {
    std::vector<QWidget*> opened;
    for (QWidget* thing : Showing(*form_, things_))
      if (!before.count(thing)) {
        Seen& seen = tally_[Key(things_.at(thing))];
        if (!FloatsOverTheWindow(thing)) {
          if (seen == Seen::Never) seen = Seen::InPlace;
          continue;
        }
        seen = Seen::Opened;
        opened.push_back(thing);
        audit_.Floats(thing);
      }
    CheckInSight(audit_, *form_, opened, screen_);
    return opened;
  }

  // A press held at `at` on the control, then its release; what floated meanwhile.
  std::vector<QWidget*> Hold(QWidget* control, QPoint at) {
    const std::set<QWidget*> before = Showing(*form_, things_);
    const std::string pressed = audit_.NameOf(control) + " at " + std::to_string(at.x()) + ", " + std::to_string(at.y());
    MouseAt(control, QEvent::MouseButtonPress, at);
    QCoreApplication::processEvents();
    if (!form_) {
      closedBy_ = "a press on " + pressed;
      return {};
    }
    // A pop-up reaching past the window waits and then slides in while the button is held.
    if (FlexGrid* popup = form_->MSFlexGrid200(); popup && popup->isVisible()) {
      FigurePopupSlide& slide = FigurePopupSlide::Of(*popup, clock_, env_.Platform.Screen);
      clock_.Advance(kAccountPause + 1);
      for (int step = 0; step < 10000 && slide.Active(); ++step) slide.Tick();
    }
    const std::vector<QWidget*> whileHeld = Opened(before);
    for (QWidget* thing : whileHeld) audit_.InspectHeld(thing);
    FlexGrid* hint = form_->MSFlexGrid100();
    if (hint && hint->isVisible() && std::find(whileHeld.begin(), whileHeld.end(), hint) != whileHeld.end()) {
      // Beside its cell: its lower edge at the pointer, the pointer under it or a margin right of it.
      const QRect placed = PlaceIn(form_, hint);
      const QPoint pointer = control->mapTo(form_, at);
      const int margin = env_.Platform.Screen.ToPixels(kHintRightMargin) + 2;
      if (!placed.adjusted(0, 0, margin, placed.height()).contains(pointer))
        audit_.Find(hint, "hint not beside its cell at " + std::to_string(pointer.x()) + ", " + std::to_string(pointer.y()));
    }
    const std::set<QWidget*> held = Showing(*form_, things_);
    // The player lets go off the control, which reads the hint and leaves the window as it was: a
    // release over it is a click (following a link of the Gazette, say).
    MouseAt(control, QEvent::MouseButtonRelease, QPoint(-2, -2));
    QCoreApplication::processEvents();
    if (!form_) {
      closedBy_ = "the release of a press on " + pressed;
      return {};
    }
    std::vector<QWidget*> floated = whileHeld;
    for (QWidget* thing : Opened(held)) floated.push_back(thing);
    CloseWhatIsOpen();
    // What a release leaves open that has no close button of its own (an editor on a cell) goes
    // with the next press elsewhere; here it is put away so that it hides nothing inspected later.
    for (QWidget* thing : Showing(*form_, things_))
      if (!atRest_.count(thing)) thing->hide();
    return floated;
  }

  WindowEnvironment& env_;
  FakeClock& clock_;
  Audit& audit_;
  QPointer<Form> form_;
  QRect screen_;
  OpenedTally& tally_;
  std::map<QWidget*, std::string> things_;
  std::set<QWidget*> atRest_;  // what shows before the player presses anything
  std::string closedBy_;
};

// ---- the route preview ---------------------------------------------------------------------------
// The box of a shipment on the transport map shows while the player enters one: a press on the To
// cell of the first unit's row, on the part of it the player sees (the grid's columns scrolled to
// it first where long names push it out of the grid's view), then the Right arrow key, which the
// spin bar takes after the press, steps the destination to the second unit and draws the route
// with its box. The box must lie whole in the part shown, with its caption. The Left arrow key
// steps the destination back to the first unit itself, which takes the route and its box away;
// the entry stays in the grid and on the unit labels for the inspection. In a view scrolled away
// from the decision grid the player enters nothing.
void EnterAShipment(PlayerOpens& player, Audit& audit, Form& form, const QRect& screen) {
  if (!TagIs(form.ClassName(), "Transp")) return;
  auto* grid = form.ControlAs<FlexGrid>("MsflexGrid1", 0);
  auto* preview = form.ControlAs<QWidget>("Picture1");
  if (!grid || !preview || grid->Rows() < 2 || grid->Cols() < 5) return;
  const auto toCell = [grid] {
    return QRect(grid->ColLeftPixels(4), grid->RowTopPixels(1), grid->ColWidthPixels(4), grid->RowHeightPixels(1));
  };
  for (QScrollBar* columns = grid->horizontalScrollBar();
       !grid->viewport()->rect().contains(toCell()) && columns->value() < columns->maximum();) {
    columns->setValue(columns->value() + 1);
    QCoreApplication::processEvents();
  }
  const QRect cell = toCell() & grid->viewport()->rect();
  const QRect seen = QRect(grid->viewport()->mapTo(&form, cell.topLeft()), cell.size()) & ShownPart(form);
  if (seen.width() < 4 || seen.height() < 4) return;
  const QPoint at = grid->mapFrom(&form, seen.center());
  const auto key = [&](Qt::Key k) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, k, Qt::NoModifier);
      if (QWidget* focus = form.focusWidget()) QApplication::sendEvent(focus, &event);
    }
  };
  const size_t found = audit.Findings().size();
  player.Press([&] {
    MouseAt(grid, QEvent::MouseButtonPress, at);
    MouseAt(grid, QEvent::MouseButtonRelease, at);
    key(Qt::Key_Right);
  });
  if (!preview->isVisible()) {
    audit.Find(preview, "the route preview does not show on a shipment entered from the first unit to the second");
    return;
  }
  // Where the box stands on the bare map, over no control, the press above took it for the map's
  // own: it is held to the part shown all the same.
  if (audit.Findings().size() == found) CheckInSight(audit, form, {preview}, screen);
  audit.InspectHeld(preview);
  key(Qt::Key_Left);
  QCoreApplication::processEvents();
  if (preview->isVisible())
    audit.Find(preview, "the route preview stays after the destination went back to the unit itself");
}

// With KRVG_LAYOUT_PICTURES naming a folder, the picture of every window as audited goes there,
// to look at what a finding describes.
void SavePicture(QWidget& window, const std::string& name, const Screen& screen) {
  const char* folder = std::getenv("KRVG_LAYOUT_PICTURES");
  if (!folder || !*folder) return;
  QString file = QString::fromStdString(name + " " + std::to_string(screen.Width) + "x" + std::to_string(screen.Height));
  file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
  window.grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + file + QStringLiteral(".png"));
}

// Runs the menu items of the openings table on the window; returns the windows they opened
// beside it.
std::vector<QWidget*> OpenWhatThePlayerOpens(Form& form) {
  std::set<QWidget*> before;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) before.insert(w);
  for (const PlayerOpening& opening : kPlayerOpenings) {
    if (!TagIs(form.ClassName(), opening.Window)) continue;
    for (QAction* action : form.findChildren<QAction*>())
      if (action->text() == QString::fromUtf8(opening.MenuItem)) action->trigger();
  }
  QCoreApplication::processEvents();
  std::vector<QWidget*> opened;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !before.count(w) && !qobject_cast<Form*>(w) && !qobject_cast<QMenu*>(w)) opened.push_back(w);
  return opened;
}

TEST_P(LayoutAuditTest, EveryWindowIsWholeOnTheScreen) {
  const Screen screen = GetParam();
  const std::vector<std::string> standIns = SetUpProgramWindows(env, services);
  const auto largestWorld = [this] { LayOutLargestWorld(); };
  largestWorld();
  // The quarters the quarterly reports read, written as the game writes them.
  CreateGameFolders(folder.path());
  for (int period = 5; period <= 8; ++period) WriteCompanyFile(game, kWorkSlot, period, game.OwnCorporation);

  // The main window's menu bar, which the windows opened beside it must leave free.
  QRect mainMenuBar;
  if (Form* main = env.Registry.Instance("KRVGDemo")) {
    env.Registry.Show(main);
    PlaceAsShown(*main, screen, false);
    if (auto* bar = main->findChild<QMenuBar*>()) mainMenuBar = QRect(bar->mapTo(main, QPoint(0, 0)) + main->pos(), bar->size());
  }

  std::vector<std::string> findings;
  OpenedTally opensSeen;
  int audited = 0;
  for (const WindowDescriptor* row : env.Windows.Classes()) {
    const std::string className(row->ClassName);
    if (std::find(standIns.begin(), standIns.end(), className) != standIns.end()) continue;
    if (!env.Registry.IsRegistered(className)) continue;
    for (const std::optional<uint8_t>& view : ViewsOf(*row)) {
      if (view) env.ViewOf(className) = *view;
      largestWorld();
      Form* form = env.Registry.Instance(className);
      ASSERT_NE(form, nullptr) << className;
      if (row->BecomesCurrent) env.Registry.SetCurrentForm(form);
      env.Registry.Show(form);
      form = env.Registry.Existing(className);
      if (!form || !form->isVisible()) continue;  // the window closed itself (nothing to show)
      // The player works in the login once it has widened.
      if (auto* login = dynamic_cast<CompanyLogin*>(form)) WidenTheLogin(*login);
      ++audited;
      const bool framedByManager = form->findChild<CaptionBar*>(QString(), Qt::FindDirectChildrenOnly) == nullptr;
      const QPoint origin = PlaceAsShown(*form, screen, framedByManager);
      const QRect whole(0, 0, screen.Width, screen.Height);
      // The window as it stands in this view, with its panels and what the player opens on it.
      bool closed = false;
      const auto inspect = [&](const std::string& viewName) {
        Audit audit(*form, className, viewName, whole, mainMenuBar);
        PlayerOpens player(env, clock, audit, *form, whole, opensSeen);
        EnterAShipment(player, audit, *form, whole);
        player.PressPanelOpeners();
        std::vector<QWidget*> opened;
        player.Press([&] { opened = OpenWhatThePlayerOpens(*form); });
        QCoreApplication::processEvents();
        audit.Inspect(origin, framedByManager);
        SavePicture(*form, className + viewName, screen);
        EXPECT_TRUE(!form->DesignMaximised() || form->window()->width() == screen.Width)
            << className << " is " << form->window()->width() << " wide";
        for (QWidget* window : opened) {
          Audit beside(*window, className + "'s " + Q2S(window->windowTitle()), viewName, whole, mainMenuBar);
          beside.Inspect(ClientOrigin(*window, true), true);
          findings.insert(findings.end(), beside.Findings().begin(), beside.Findings().end());
          window->hide();
        }
        player.CloseWhatIsOpen();
        player.HoldPresses();
        player.TypeCashFlowKey();
        findings.insert(findings.end(), audit.Findings().begin(), audit.Findings().end());
        // A press that leaves the window (a link followed) has no place in the audit.
        closed = env.Registry.Existing(className) != form;
        if (closed) ADD_FAILURE() << className << viewName << ": " << (player.ClosedBy().empty() ? "a press" : player.ClosedBy())
                                  << " closed the window";
      };
      inspect(view ? " view " + std::to_string(*view) : std::string());
      if (closed) return;
      for (const ViewChoice& choice : kViewChoices) {
        if (!TagIs(className, choice.Window)) continue;
        for (int i = 0; auto* option = form->ControlAs<VbOptionButton>(choice.Option, i); ++i) {
          option->SetValue(true);
          const std::string chosen = " " + std::string(choice.Option) + "(" + std::to_string(i) + ")";
          auto* combo = form->ControlAs<QComboBox>(choice.Combo, i);
          if (!combo) inspect(chosen);
          if (closed) return;
          for (int item = 0; combo && item < combo->count(); ++item) {
            combo->setCurrentIndex(item);
            emit combo->activated(item);
            inspect(chosen + " item " + std::to_string(item));
            if (closed) return;
          }
        }
      }
      // A window that scrolls, seen at the far right and at the bottom of what it scrolls over.
      if (WindowScroller* host = WindowScroller::Of(form)) {
        for (QScrollBar* bar : {host->horizontalScrollBar(), host->verticalScrollBar()}) {
          // What the window scrolls over settles first: the panels of the last view have closed.
          host->UpdateExtent();
          QCoreApplication::processEvents();
          if (bar->maximum() <= 0) continue;
          host->horizontalScrollBar()->setValue(0);
          host->verticalScrollBar()->setValue(0);
          bar->setValue(bar->maximum());
          QCoreApplication::processEvents();
          inspect(std::string(bar->orientation() == Qt::Horizontal ? " scrolled right" : " scrolled down"));
          if (closed) return;
        }
        if (Form* cashFlow = env.Registry.Existing(kCashFlowClass)) env.Registry.Unload(cashFlow);
      }
      if (!TagIs(className, "KRVGDemo")) env.Registry.Unload(form);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  EXPECT_GE(audited, 20);
  // What floats and was never seen open: named, each with its reason, and only those of the list.
  opensSeen.try_emplace("message box", Seen::Never);
  opensSeen.try_emplace(kCashFlowClass, Seen::Never);
  std::ostringstream notOpened;
  for (const auto& [thing, seen] : opensSeen) {
    if (seen != Seen::Never) continue;
    const NotOpened* known = nullptr;
    for (const NotOpened& entry : kNotOpened)
      if ((entry.ScreenWidth == 0 || entry.ScreenWidth == screen.Width) &&
          thing == (*entry.Window ? std::string(entry.Window) + ", " : std::string()) + entry.Thing)
        known = &entry;
    notOpened << "\n  " << thing << ": " << (known ? known->Reason : "no way of the game's to open it was found");
    if (!known) findings.push_back(thing + ": never opened by the player's presses or keys, and not named as one that cannot be");
  }
  for (const NotOpened& entry : kNotOpened) {
    if (entry.ScreenWidth != 0 && entry.ScreenWidth != screen.Width) continue;
    const std::string thing = (*entry.Window ? std::string(entry.Window) + ", " : std::string()) + entry.Thing;
    const auto it = opensSeen.find(thing);
    if (it == opensSeen.end() || it->second != Seen::Never)
      findings.push_back(thing + ": named as not opened, but " +
                         (it == opensSeen.end() ? "no window declares it" : "the audit saw it shown"));
  }
  std::cout << "Not opened by the audit at " << screen.Width << " x " << screen.Height << ":" << notOpened.str() << std::endl;
  std::ostringstream listed;
  for (const std::string& f : findings) listed << "\n  " << f;
  EXPECT_TRUE(findings.empty()) << findings.size() << " layout findings at " << screen.Width << " x " << screen.Height
                                << ":" << listed.str();
}

// ---- what the main window's menus show -----------------------------------------------------------
// Every entry of the main window's menus (the Management Control menu's and the right-click menu's
// included), chosen as the player chooses it: the item triggered on the main window; and on each
// window an entry opens, the entries of its own right-click menu that show it again in another view
// (the balance sheet's liquidity actions). The window takes its place on the screen as the window
// manager gives it; whatever the entry shows that the design keeps hidden (the panel for a new
// market, the liquidity actions, the decision authorities: frames, panels, pictures and grids) must
// then lie whole in the part of the window the player sees, and so must the control in it that the
// entry gave the keys. A new entry that shows its panel out of sight fails here.

// The entries of the menus, submenus opened, in their order; separators left out.
void CollectMenuEntries(const QList<QAction*>& actions, std::vector<QAction*>& entries) {
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    if (QMenu* submenu = action->menu())
      CollectMenuEntries(submenu->actions(), entries);
    else
      entries.push_back(action);
  }
}

// The panels the window shows that its design keeps hidden, the outermost of them only.
std::set<QWidget*> ShownAgainstDesign(Form& form) {
  std::set<QWidget*> hiddenAtDesign;
  for (const ControlTable& table : form.LayoutTables())
    for (const ControlSpec& row : table.Controls)
      if (!row.Visible && (row.Type == ControlType::Frame || row.Type == ControlType::Panel ||
                           row.Type == ControlType::PictureBox || row.Type == ControlType::FlexGrid))
        if (auto* w = qobject_cast<QWidget*>(form.Control(row.Name, row.Index)); w && w->isVisibleTo(&form))
          hiddenAtDesign.insert(w);
  std::set<QWidget*> shown;
  for (QWidget* w : hiddenAtDesign) {
    bool inner = false;
    for (QWidget* p = w->parentWidget(); p && p != &form && !inner; p = p->parentWidget()) inner = hiddenAtDesign.count(p) > 0;
    if (!inner) shown.insert(w);
  }
  return shown;
}

// A window as it stood before an entry was chosen: what it showed and where the keys were.
struct BeforeTheEntry {
  std::set<QWidget*> Showed;
  QPointer<QWidget> Focus;
};
BeforeTheEntry Before(Form* form) {
  if (!form) return {};
  return {ShownAgainstDesign(*form), form->focusWidget()};
}

class MenuEntryAudit {
 public:
  MenuEntryAudit(const Screen& screen) : screen_(screen), whole_(0, 0, screen.Width, screen.Height) {}

  // What the entry showed on `shown`, placed on the screen as the window manager places it, must
  // lie in sight; returns whether it showed anything.
  bool Check(Form& shown, const BeforeTheEntry& before, const std::string& entry) {
    const bool framedByManager = shown.findChild<CaptionBar*>(QString(), Qt::FindDirectChildrenOnly) == nullptr;
    if (shown.DesignMaximised()) PlaceAsShown(shown, screen_, framedByManager);
    std::set<QWidget*> things = ShownAgainstDesign(shown);
    for (QWidget* showed : before.Showed) things.erase(showed);
    if (things.empty()) return false;
    Audit audit(shown, shown.ClassName(), " from the menu entry \"" + entry + "\"", whole_, QRect());
    std::vector<QWidget*> seen(things.begin(), things.end());
    // The control of a panel shown that the entry gave the keys.
    QWidget* focus = shown.focusWidget();
    if (focus && focus != before.Focus && focus->isVisibleTo(&shown) &&
        std::any_of(things.begin(), things.end(), [focus](QWidget* thing) { return thing->isAncestorOf(focus); }))
      seen.push_back(focus);
    CheckInSight(audit, shown, seen, whole_);
    findings_.insert(findings_.end(), audit.Findings().begin(), audit.Findings().end());
    return true;
  }
  const std::vector<std::string>& Findings() const { return findings_; }

 private:
  Screen screen_;
  QRect whole_;
  std::vector<std::string> findings_;
};

TEST_P(LayoutAuditTest, WhatTheMainMenusShowIsInSight) {
  const Screen screen = GetParam();
  SetUpProgramWindows(env, services);
  LayOutLargestWorld();
  CreateGameFolders(folder.path());
  for (int period = 5; period <= 8; ++period) WriteCompanyFile(game, kWorkSlot, period, game.OwnCorporation);
  Form* main = env.Registry.Show("KRVGDemo");
  ASSERT_NE(main, nullptr);
  PlaceAsShown(*main, screen, false);

  std::vector<QAction*> entries;
  if (auto* bar = main->findChild<QMenuBar*>()) CollectMenuEntries(bar->actions(), entries);
  if (QMenu* shortcut = main->Menushortcut()) CollectMenuEntries(shortcut->actions(), entries);
  ASSERT_GT(entries.size(), 40u);

  MenuEntryAudit audit(screen);
  std::set<std::string> withPanels;
  for (QAction* entry : entries) {
    const std::string caption = Q2S(entry->text());
    // Quitting ends the game; the audit stays in it.
    if (entry->objectName() == "MenuQuit" || caption == "Quit Game") continue;
    LayOutLargestWorld();
    env.Registry.SetCurrentForm(main);
    env.Registry.Show(main);
    std::set<QWidget*> topsBefore;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) topsBefore.insert(w);
    const BeforeTheEntry mainBefore = Before(main);
    entry->trigger();
    QCoreApplication::processEvents();

    QPointer<Form> shown = env.Registry.CurrentForm();
    if (!shown || !shown->isVisible()) shown = main;
    // A window of its own beside the main window (the About box) is placed by the rule for those.
    if ((shown == main || shown->DesignMaximised()) && audit.Check(*shown, shown == main ? mainBefore : BeforeTheEntry{}, caption))
      withPanels.insert(caption);
    // The window's own right-click entries that show it again in another view.
    for (int i = 0; shown && shown != main && i < 29; ++i) {
      QAction* item = shown->menuselection(i);
      const ShortcutEntry* again = FindShortcutEntry(i);
      if (!item || !item->isVisible() || !item->isEnabled() || !again || !TagIs(again->TargetClass, shown->ClassName()))
        continue;
      const BeforeTheEntry before = Before(shown);
      item->trigger();
      QCoreApplication::processEvents();
      if (shown && env.Registry.CurrentForm() == shown &&
          audit.Check(*shown, before, caption + "\" and then its right-click entry \"" + Q2S(item->text())))
        withPanels.insert(Q2S(item->text()) + " again");
    }
    if (shown == main)
      for (QWidget* thing : ShownAgainstDesign(*main)) thing->hide();
    // Back on the main window, with nothing else open.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || topsBefore.count(w) || qobject_cast<QMenu*>(w)) continue;
      if (auto* form = qobject_cast<Form*>(HostedWindow(w)); form && form != main)
        env.Registry.Unload(form);
      else if (w != main)
        w->hide();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The audit finds the entries that show a panel; these are among them.
  for (const char* known : {"Establish New Market", "Adopt New Product", "Move Corporate Unit to New Region",
                            "Decision Authorities", "Liquidity Management Decisions ...", "Liquidity Actions again"})
    EXPECT_TRUE(withPanels.count(known)) << "\"" << known << "\" showed no panel";
  std::ostringstream listed;
  for (const std::string& f : audit.Findings()) listed << "\n  " << f;
  EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " menu panels out of sight at " << screen.Width
                                        << " x " << screen.Height << ":" << listed.str();
}

INSTANTIATE_TEST_SUITE_P(LayoutAudit, LayoutAuditTest, ::testing::Values(Screen{1024, 768}, Screen{1366, 768}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

}  // namespace
}  // namespace krvg::testing
