// The memo windows' controls as their design lays them out, in twips: on the memo window the
// inbox over the compose panel on the left, the badge on the right; the memo-log panel floats.
#include "ui/communication/memo_layout.h"

#include <array>
#include <string>

#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "platform/game_text.h"
#include "ui/framework/badge_controls.h"
#include "ui/framework/control_factories.h"
#include "ui/framework/window_shell.h"

namespace krvg {

namespace {

using T = ControlType;
// The white used as the back colour of every command button and as the fore colour of the captions
// that sit on the dark panels.
constexpr VbColor kWhite = 0x00FFFFFFu;

// A list in report view: small icons, a single border, labels not editable, whole rows chosen.
QWidget* MakeListView(const ControlSpec&, QWidget* parent) {
  // Builds the three-column report list used for both the inbox and the memo log. The spec
  // argument is ignored, so these calls fix its look; the three columns match the three header
  // labels that Memorandum::SetUpList gives them.
  auto* list = new QTreeWidget(parent);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setFrameShape(QFrame::Box);
  list->setIconSize(QSize(16, 16));
  list->setColumnCount(3);
  return list;
}

// A plain list box. It is used for the CcList pair, where member 0 shows the party names and the
// hidden member 1 keeps their numbers, one row per row of member 0.
QWidget* MakeListBox(const ControlSpec&, QWidget* parent) { return new QListWidget(parent); }

// A text box of several lines with a vertical scroll bar.
QWidget* MakeTextArea(const ControlSpec&, QWidget* parent) {
  // Keeping the vertical bar always on stops the body from changing width as text is added or
  // removed.
  auto* text = new QPlainTextEdit(parent);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return text;
}

// Every button in the memorandum table shares the bold 8-point sans-serif font, a white back and a
// tooltip. Being constexpr, the helper can be used inside the compile-time table.
constexpr ControlSpec Button(std::string_view name, std::string_view container, ControlBox box, std::string_view caption,
                             std::string_view tip) {
  return {.Type = T::CommandButton, .Name = name, .Container = container, .Box = box, .Caption = caption,
          .Font = kSansSerif8Bold, .BackColor = kWhite, .ToolTip = tip};
}

// A caption over a panel: transparent back (BackStyle 0), white bold text, so the panel's colour
// shows through.
constexpr ControlSpec Caption(std::string_view name, std::string_view container, ControlBox box, std::string_view text) {
  return {.Type = T::Label, .Name = name, .Container = container, .Box = box, .Caption = text, .Font = kSansSerif8Bold,
          .ForeColor = kWhite, .BackStyle = 0};
}

// Design size of the floating memo-log panel in twips; its children are placed from it. ListView2
// gets {120, 360, 9600, 4320}; Read Memo sits at x 6360 and Close at x 8040, both at y 4800. Close
// ends at 9600, leaving the same 240 margin as the list.
constexpr double kLogWidth = 9840;
constexpr double kLogHeight = 5400;

// Fills the fixed array row by row, with n counting the rows written. The explicit rows number 25,
// so the check at the end only passes when BadgeControlRows yields 13. Because the result
// initialises a constexpr, a mismatch stops the build rather than failing at run time.
constexpr auto BuildMemorandumTable() {
  std::array<ControlSpec, 38> t{};
  size_t n = 0;

  // The inbox.
  t[n++] = {.Type = T::Frame, .Name = "Frame2", .Box = {240, 240, 14880, 4680}, .Caption = "Inbox",
            .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kMemoPanelBack, .Make = MakeCaptionedFrame};
  // The inbox list sits inside Frame2; its box is placed within that frame.
  t[n++] = {.Type = T::Panel, .Name = "ListView1", .Container = "Frame2", .Box = {240, 360, 12600, 4080},
            .Font = kSansSerif8, .Make = MakeListView};
  t[n++] = Button("ReadButton", "Frame2", {13080, 360, 1560, 495}, "Read Memo", "Read Memo");
  t[n++] = Button("DeleteButton", "Frame2", {13080, 960, 1560, 495}, "Delete Memo", "Delete Memo");
  t[n++] = Button("MemoLogButton", "Frame2", {13080, 1560, 1560, 495}, "Memo Log", "Memo Log");
  // The two blink icons share one box and both start hidden. Memorandum::Timer1_Timer shows one
  // and hides the other on each tick while unread memos are flagged.
  t[n++] = {.Type = T::Image, .Name = "Image7", .Index = 0, .Container = "Frame2", .Box = {13620, 3840, 480, 480},
            .Visible = false, .Picture = "memo_new0", .ToolTip = "Unread Memos", .Stretch = true};
  t[n++] = {.Type = T::Image, .Name = "Image7", .Index = 1, .Container = "Frame2", .Box = {13620, 3840, 480, 480},
            .Visible = false, .Picture = "memo_new1", .ToolTip = "Unread Memos", .Stretch = true};

  // The compose panel.
  t[n++] = {.Type = T::Frame, .Name = "Frame3", .Box = {240, 5160, 14880, 5520}, .Caption = "Compose Memo",
            .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kMemoPanelBack, .Make = MakeCaptionedFrame};
  t[n++] = Caption("Label2", "Frame3", {240, 420, 1440, 255}, "Date and Time:");
  t[n++] = {.Type = T::Label, .Name = "Label1", .Container = "Frame3", .Box = {1740, 420, 4200, 255},
            .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackStyle = 0};
  t[n++] = Caption("Label4", "Frame3", {240, 900, 1440, 255}, "To:");
  // Combo1(0) is the addressee and Combo1(1) the copy chooser. Both are filled with the same party
  // list on load, and only member 0 gets the extra "All" entry.
  t[n++] = {.Type = T::ComboBox, .Name = "Combo1", .Index = 0, .Container = "Frame3", .Box = {1740, 840, 3000, 315},
            .Font = kSansSerif8};
  t[n++] = Caption("Label5", "Frame3", {5040, 900, 960, 255}, "Copy To:");
  t[n++] = {.Type = T::ComboBox, .Name = "Combo1", .Index = 1, .Container = "Frame3", .Box = {6060, 840, 3000, 315},
            .Font = kSansSerif8};
  t[n++] = Caption("Label6", "Frame3", {9360, 900, 480, 255}, "Cc:");
  // CcList(0) shows the copy names. CcList(1), hidden in the same box, keeps the matching party
  // numbers that SendButton_Click reads back.
  t[n++] = {.Type = T::Panel, .Name = "CcList", .Index = 0, .Container = "Frame3", .Box = {9900, 840, 2940, 780},
            .Font = kSansSerif8, .Make = MakeListBox};
  t[n++] = {.Type = T::Panel, .Name = "CcList", .Index = 1, .Container = "Frame3", .Box = {9900, 840, 2940, 780},
            .Visible = false, .Make = MakeListBox};
  t[n++] = {.Type = T::TextBox, .Name = "MHeader", .Container = "Frame3", .Box = {240, 1800, 12600, 375},
            .Font = {"MS Sans Serif", 9.75, true}};
  t[n++] = {.Type = T::Panel, .Name = "MBody", .Container = "Frame3", .Box = {240, 2280, 12600, 3000},
            .Font = {"MS Sans Serif", 9.75, false}, .Make = MakeTextArea};
  t[n++] = Button("SendButton", "Frame3", {13080, 1800, 1560, 495}, "Send Memo", "Send Memo");
  t[n++] = Button("Clear1", "Frame3", {13080, 2400, 1560, 495}, "Clear Data", "Clear Data");

  // The corporation badge and the clock.
  for (const ControlSpec& row : BadgeControlRows()) t[n++] = row;

  // The memo-log panel, last, so that it floats above the others.
  t[n++] = {.Type = T::Panel, .Name = "Frame5", .Index = 0, .Box = {0, 0, kLogWidth, kLogHeight},
            .Caption = "Memo Log", .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kMemoLogPanelBack,
            .Visible = false, .Make = MakeFloatingPanel};
  // ContainerIndex 0 ties the list to member 0 of the Frame5 array rather than to some other
  // member of that name.
  t[n++] = {.Type = T::Panel, .Name = "ListView2", .Container = "Frame5", .ContainerIndex = 0,
            .Box = {120, 360, kLogWidth - 240, kLogHeight - 1080}, .Font = kSansSerif8, .Make = MakeListView};
  t[n++] = {.Type = T::CommandButton, .Name = "MemoLogReadButton", .Container = "Frame5", .ContainerIndex = 0,
            .Box = {kLogWidth - 3480, kLogHeight - 600, 1560, 435}, .Caption = "Read Memo", .Font = kSansSerif8Bold,
            .BackColor = kWhite, .ToolTip = "Read Memo"};
  t[n++] = {.Type = T::CommandButton, .Name = "MemoLogCloseButton", .Container = "Frame5", .ContainerIndex = 0,
            .Box = {kLogWidth - 1800, kLogHeight - 600, 1560, 435}, .Caption = "Close", .Font = kSansSerif8Bold,
            .BackColor = kWhite, .ToolTip = "Close"};
  // The throw only runs during constant evaluation, where it makes the table ill-formed instead of
  // raising at run time.
  if (n != t.size()) throw "the table's size is not its number of rows";
  return t;
}

// Being constexpr, the whole table is built and checked when the program is compiled.
constexpr auto kMemorandumControls = BuildMemorandumTable();

// Reuses the ordinary text area, so the static_cast matches what MakeTextArea creates, then makes
// it read-only for the reading dialog's body.
QWidget* MakeLockedTextArea(const ControlSpec& design, QWidget* parent) {
  auto* text = static_cast<QPlainTextEdit*>(MakeTextArea(design, parent));
  text->setReadOnly(true);
  return text;
}

// Laid out in the 8400 by 6360 twip dialog. The full-width rows are 7920 wide, which leaves 240 on
// each side, and Close ends at 6660 + 1500 = 8160, on the same right margin.
constexpr std::array<ControlSpec, 8> kMemoDialogControls = {{
    {.Type = T::Label, .Name = "Label1", .Box = {240, 180, 7920, 255}, .Font = kSansSerif8, .Alignment = 1,
     .BackStyle = 0},
    {.Type = T::Label, .Name = "Label3", .Box = {240, 480, 7920, 315}, .Font = {"MS Sans Serif", 9.75, true},
     .BackStyle = 0},
    {.Type = T::Label, .Name = "Label2", .Box = {240, 900, 480, 255}, .Caption = "Cc:", .Font = kSansSerif8Bold,
     .BackStyle = 0},
    {.Type = T::Panel, .Name = "CcList", .Index = 0, .Box = {780, 900, 3600, 600}, .Font = kSansSerif8,
     .Make = MakeListBox},
    {.Type = T::TextBox, .Name = "MHeader", .Box = {240, 1680, 7920, 375}, .Font = {"MS Sans Serif", 9.75, true}},
    {.Type = T::Panel, .Name = "MBody", .Box = {240, 2160, 7920, 3240}, .Font = {"MS Sans Serif", 9.75, false},
     .Make = MakeLockedTextArea},
    {.Type = T::CommandButton, .Name = "ReplyButton", .Box = {4920, 5580, 1500, 435}, .Caption = "Reply",
     .Font = kSansSerif8Bold, .BackColor = 0x00FFFFFFu, .ToolTip = "Reply"},
    {.Type = T::CommandButton, .Name = "CancelButton", .Box = {6660, 5580, 1500, 435}, .Caption = "Close",
     .Font = kSansSerif8Bold, .BackColor = 0x00FFFFFFu, .ToolTip = "Close"},
}};

}  // namespace

// The class names given here label each table for the layout builder.
ControlTable MemorandumControlTable() { return {"Memorandum", kMemorandumControls}; }

ControlTable MemoDialogControlTable() { return {"MemoDialog", kMemoDialogControls}; }

}  // namespace krvg
