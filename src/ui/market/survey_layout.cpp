// The survey window's controls in twips of its client area: the catalogue tree down the left, the
// option frame and the three labels of the priced pick beside it, the selection grid below the
// corporation badge with its buttons, the debug lists, and the orders-log panel, hidden.
#include "ui/market/survey_layout.h"

#include <array>

#include <QListWidget>
#include <QTreeWidget>

#include "ui/framework/badge_controls.h"
#include "ui/framework/control_factories.h"

namespace krvg {

namespace {

using T = ControlType;
constexpr VbColor kWhite = 0x00FFFFFFu;
constexpr VbColor kBlack = 0x00000001u;
constexpr VbColor kGreen = 0x00008000u;

// The catalogue: lines and texts, no pictures and no expand buttons, a single fixed border.
QWidget* MakeTreeView(const ControlSpec&, QWidget* parent) {
  // The Make factory of the TreeView1 row; the spec is not read, since geometry and font come from
  // the layout builder.
  auto* tree = new QTreeWidget(parent);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setRootIsDecorated(false);
  tree->setFrameShape(QFrame::Box);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // setRootIsDecorated only drops the top-level expand buttons; the stylesheet clears the branch
  // images on every other level too.
  tree->setStyleSheet("QTreeView::branch { image: none; border-image: none; }");
  return tree;
}

// The Make factory of the List1 and List2 rows.
QWidget* MakeListBox(const ControlSpec&, QWidget* parent) { return new QListWidget(parent); }

// The bold, transparent captions over the three pick boxes, all named Label4 and told apart by
// index, 3600 twips wide at x 5880.
constexpr ControlSpec Heading(int index, double top, std::string_view caption) {
  return {.Type = T::Label, .Name = "Label4", .Index = index, .Box = {5880, top, 3600, 255}, .Caption = caption,
          .Font = kSansSerif8Bold, .BackStyle = 0};
}

// The bordered white boxes Label5 0 to 2, in which the survey window shows the selected node's
// text, its charge and its availability date.
constexpr ControlSpec Shown(int index, double top, double height, int alignment) {
  return {.Type = T::Label, .Name = "Label5", .Index = index, .Box = {5880, top, 3600, height}, .Font = kSansSerif8,
          .ForeColor = kBlack, .BackColor = kWhite, .Alignment = alignment, .BackStyle = 1, .BorderStyle = 1,
          .WordWrap = true};
}

// Bold white command buttons; Index -1 for the buttons the window finds by name alone, such as
// Command3 and execute.
constexpr ControlSpec Button(std::string_view name, int index, std::string_view container, ControlBox box,
                             std::string_view caption, std::string_view tip) {
  return {.Type = T::CommandButton, .Name = name, .Index = index, .Container = container, .Box = box,
          .Caption = caption, .Font = kSansSerif8Bold, .BackColor = kWhite, .ToolTip = tip};
}

constexpr auto BuildTable() {
  // Sized by group: catalogue label, tree and frame; three options; six pick labels; five
  // selection controls; two debug lists; thirteen badge rows; the stop button; four orders-log
  // controls.
  std::array<ControlSpec, 3 + 3 + 6 + 5 + 2 + 13 + 1 + 4> t{};
  size_t n = 0;
  // The catalogue.
  t[n++] = {.Type = T::Label, .Name = "Label1", .Box = {240, 120, 5400, 300},
            .Caption = "Select Market Survey Combination", .Font = kSansSerif8Bold, .BackStyle = 0};
  t[n++] = {.Type = T::Panel, .Name = "TreeView1", .Box = {240, 480, 5400, 9840}, .Font = kSansSerif8,
            .Make = MakeTreeView};
  // "Forecast Horizon" matches the frame OptionFrameOf gives a key above type level. The window
  // replaces caption and option texts each time a type-level node becomes current.
  t[n++] = {.Type = T::Frame, .Name = "Frame1", .Box = {5880, 480, 3600, 1500}, .Caption = "Forecast Horizon",
            .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kGreen, .Make = MakeCaptionedFrame};
  const std::string_view options[] = {"three month forecast", "one year forecast", "five year forecast"};
  // Options sit 360 twips apart inside Frame1, at tops 300, 660 and 1020.
  for (int i = 0; i < 3; ++i)
    t[n++] = {.Type = T::OptionButton, .Name = "Option1", .Index = i, .Container = "Frame1",
              .Box = {240, 300 + 360.0 * i, 3120, 300}, .Caption = options[i], .Font = kSansSerif8,
              .ForeColor = kWhite, .BackColor = kGreen};
  // The priced pick.
  t[n++] = Heading(0, 2160, "Selected Survey");
  t[n++] = Shown(0, 2420, 495, 0);
  t[n++] = Heading(1, 3060, "Incremental Charge for this Selection");
  t[n++] = Shown(1, 3320, 315, 1);
  t[n++] = Heading(2, 3780, "Survey available on");
  t[n++] = Shown(2, 4040, 315, 2);
  // The selection and its buttons.
  t[n++] = Button("Command3", -1, {}, {5880, 4560, 1140, 420}, "Select", "Select");
  // Two fixed rows, the title and the column headings, above the picks; 8 columns as
  // kSelectionCols. The window resizes the rows as picks come and go.
  t[n++] = {.Type = T::FlexGrid, .Name = "MsflexGrid1", .Box = {5880, 5160, 11400, 5160}, .Font = kSansSerif8,
            .BorderStyle = 1, .Rows = 2, .Cols = 8, .FixedRows = 2, .FixedCols = 0, .ScrollBars = 2,
            .GridLines = 1};
  // The right-hand buttons stand at x 17520, the grid's right edge (5880 + 11400) plus 240.
  t[n++] = Button("execute", -1, {}, {17520, 5160, 1800, 420}, "Order Surveys", "Order Surveys");
  t[n++] = Button("Command2", -1, {}, {17520, 5700, 1800, 420}, "Order Log", "Order Log");
  t[n++] = {.Type = T::CommandButton, .Name = "XL", .Index = 0, .Box = {17520, 6240, 495, 495}, .BackColor = kWhite,
            .Picture = "xl", .ToolTip = "Copy to Excel Worksheet"};
  // The pick codes, shown in debug mode.
  t[n++] = {.Type = T::Panel, .Name = "List1", .Box = {17520, 6960, 2640, 1560}, .Font = kSansSerif8,
            .Visible = false, .Make = MakeListBox};
  t[n++] = {.Type = T::Panel, .Name = "List2", .Box = {17520, 8640, 2640, 1560}, .Font = kSansSerif8,
            .Visible = false, .Make = MakeListBox};

  // Shared badge rows; their count must stay the 13 in the array's size.
  for (const ControlSpec& row : BadgeControlRows()) t[n++] = row;
  t[n++] = {.Type = T::CommandButton, .Name = "stopbutton", .Box = {0, 0, 735, 375}, .Caption = "stop",
            .Visible = false};

  // The orders-log panel: built, never shown in this edition.
  constexpr double w = 11400, h = 4200;
  // The panel covers the same place as the selection grid. w and h set its inner layout, so the
  // grid and the buttons move with them.
  t[n++] = {.Type = T::Panel, .Name = "Frame5", .Index = 0, .Box = {5880, 5160, w, h},
            .Caption = "Market Survey Orders Log", .Font = kSansSerif8Bold, .ForeColor = kWhite,
            .BackColor = 0x00808000u, .Visible = false, .Make = MakeFloatingPanel};
  // The grid is inset 120 twips on each side and ends at h - 600, above the button row at h - 495.
  t[n++] = {.Type = T::FlexGrid, .Name = "MsflexGrid2", .Container = "Frame5", .ContainerIndex = 0,
            .Box = {120, 300, w - 240, h - 900}, .Font = kSansSerif8, .BorderStyle = 1, .Rows = 1, .Cols = 8,
            .FixedRows = 1, .FixedCols = 0, .ScrollBars = 3, .GridLines = 1};
  t[n++] = {.Type = T::CommandButton, .Name = "XL", .Index = 1, .Container = "Frame5", .ContainerIndex = 0,
            .Box = {w - 2220, h - 495, 495, 375}, .BackColor = kWhite, .Picture = "xl",
            .ToolTip = "Copy to Excel Worksheet"};
  t[n++] = {.Type = T::CommandButton, .Name = "Command4", .Container = "Frame5", .ContainerIndex = 0,
            .Box = {w - 1620, h - 495, 1100, 375}, .Caption = "Close", .BackColor = kWhite, .ToolTip = "Close"};
  // BuildTable is evaluated at compile time, so a row count that differs from the array size stops
  // the build here instead of failing at run time.
  if (n != t.size()) throw "the table's size is not its number of rows";
  return t;
}

}  // namespace

ControlTable SurveyControlTable() {
  // Built once, as a compile-time constant, under the name of the form it lays out.
  static constexpr auto kControls = BuildTable();
  return {"OrdSurv", kControls};
}

}  // namespace krvg
