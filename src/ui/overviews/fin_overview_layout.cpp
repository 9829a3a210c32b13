// The band across the top holds every choice, so the report grid below has the window's whole
// width and nearly all its height.
#include "ui/overviews/fin_overview_layout.h"

#include <array>

#include "ui/framework/control_factories.h"

namespace krvg {

namespace {

using T = ControlType;
constexpr VbColor kWhite = 0x00FFFFFFu;
// The band ends at 1335, above the title label at 1440 and the report grid at 1875, and must hold
// the four option buttons, the last of which ends at 1305.
constexpr double kBandHeight = 1335;
// The current-prices grid and its Close button take their boxes from these sizes. At 9480 by 5400
// the grid is 9240 wide inside its 120 margins and the button's corner is at 8160, 4905, so
// changing either size moves both.
constexpr double kPanelWidth = 9480, kPanelHeight = 5400;

// All four arrows share top 720, size 615 by 375, a white back and a hidden start; only the left
// edge, picture and tip differ. Index 0 is the quarter arrow and 1 the year arrow, the same
// indices OverviewArrows uses.
constexpr ControlSpec Arrow(std::string_view name, int index, double left, std::string_view picture,
                            std::string_view tip) {
  return {.Type = T::CommandButton, .Name = name, .Index = index, .Container = "Frame1",
          .Box = {left, 720, 615, 375}, .BackColor = kWhite, .Visible = false, .Picture = picture, .ToolTip = tip};
}

// Alignment 2 centres the caption, and BackStyle 0 makes the label transparent so the band's green
// shows behind the white text.
constexpr ControlSpec BandLabel(std::string_view name, int index, ControlBox box, std::string_view caption = {}) {
  return {.Type = T::Label, .Name = name, .Index = index, .Container = "Frame1", .Box = box, .Caption = caption,
          .Font = kSansSerif8Bold, .ForeColor = kWhite, .Alignment = 2, .BackStyle = 0};
}

constexpr auto BuildTable() {
  std::array<ControlSpec, 32> t{};
  size_t n = 0;
  t[n++] = {.Type = T::Panel, .Name = "Frame1", .Box = {0, 0, 20400, kBandHeight}, .BackColor = kFinOverviewBand};
  constexpr std::array<std::string_view, 4> kinds = {"Balance Sheets", "Profit and Loss Accounts", "Key Indicators",
                                                     "Quarterly Sales Reports"};
  // Option index k is the OverviewKind value, 0 for balance sheets to 3 for sales. The tops step
  // by 300 (120, 420, 720, 1020), leaving 15 between buttons that are 285 high.
  for (int k = 0; k < 4; ++k)
    t[n++] = {.Type = T::OptionButton, .Name = "Option1", .Index = k, .Container = "Frame1",
              .Box = {240, 120 + 300.0 * k, 3600, 285}, .Caption = kinds[size_t(k)], .Font = kSansSerif8Bold,
              .ForeColor = kWhite, .BackColor = kFinOverviewBand};
  // There is one combo per view list, with indices 0 to 2 as in OverviewViewListItems. All three
  // share one box, so showing two at once would overlap them.
  for (int k = 0; k < 3; ++k)
    t[n++] = {.Type = T::ComboBox, .Name = "Combo1", .Index = k, .Container = "Frame1", .Box = {4200, 180, 4500, 315},
              .Font = kSansSerif8, .BackColor = kWhite, .Visible = false};
  // Left edges step by 660 (615 wide plus 45), in the order year back, quarter back, quarter on,
  // year on, so the year arrows are outermost.
  t[n++] = Arrow("leftarrow", 1, 4200, "arrow_left", "Previous Year");
  t[n++] = Arrow("leftarrow", 0, 4860, "arrow_left", "Previous Quarter");
  t[n++] = Arrow("rightarrow", 0, 5520, "arrow_right", "Next Quarter");
  t[n++] = Arrow("rightarrow", 1, 6180, "arrow_right", "Next Year");
  t[n++] = {.Type = T::CommandButton, .Name = "refreshbutton", .Container = "Frame1", .Box = {6960, 720, 975, 375},
            .Caption = "Refresh", .Font = kSansSerif8Bold, .BackColor = kWhite, .ToolTip = "Refresh"};
  t[n++] = {.Type = T::CommandButton, .Name = "XL", .Index = 0, .Container = "Frame1", .Box = {8040, 720, 495, 375},
            .BackColor = kWhite, .Picture = "xl", .ToolTip = "Copy to Excel Worksheet"};
  t[n++] = {.Type = T::CommandButton, .Name = "Command1", .Container = "Frame1", .Box = {9000, 180, 2400, 375},
            .Caption = "Show Current Prices", .Font = kSansSerif8Bold, .BackColor = kWhite, .Visible = false};
  t[n++] = {.Type = T::CommandButton, .Name = "stopbutton", .Container = "Frame1", .Box = {9000, 720, 700, 375},
            .Caption = "stop", .Visible = false};
  // The company column at 12240 holds label1000 1 and 4, and the central column at 15000 holds 2
  // and 3, each under a heading at 150.
  t[n++] = BandLabel("Label2", -1, {12240, 150, 2700, 255}, "Company Date and Time");
  t[n++] = BandLabel("label1000", 1, {12240, 450, 2700, 255});
  t[n++] = BandLabel("label1000", 4, {12240, 750, 2700, 255});
  t[n++] = BandLabel("Label3", -1, {15000, 150, 2700, 255}, "Game Central Date and Time");
  t[n++] = BandLabel("label1000", 2, {15000, 450, 2700, 255});
  t[n++] = BandLabel("label1000", 3, {15000, 750, 2700, 255});
  // The quit picture over the band's right end, with the clock's hands turning on it.
  t[n++] = {.Type = T::Image, .Name = "Image1", .Box = {18120, 120, 1080, 1080}, .Picture = "quit",
            .ToolTip = "Quit", .Stretch = true};
  t[n++] = {.Type = T::Line, .Name = "Line1", .BorderWidth = 2};
  t[n++] = {.Type = T::Line, .Name = "Line2", .BorderWidth = 3};
  // The title and the report grid both run from 600 to 19800, leaving 600 on each side of the
  // 20400 band. The title ends at 1815, just above the grid.
  t[n++] = {.Type = T::Label, .Name = "Label1", .Index = 0, .Box = {600, 1440, 19200, 375},
            .Font = {"MS Sans Serif", 9.75, true}, .ForeColor = kWhite, .BackColor = kFinOverviewBand,
            .Visible = false, .Alignment = 2, .BackStyle = 1, .BorderStyle = 1};
  t[n++] = {.Type = T::FlexGrid, .Name = "MsflexGrid1", .Box = {600, 1875, 19200, 9135}, .Font = kSansSerif8,
            .Visible = false, .WordWrap = true, .Rows = 2, .Cols = 5, .FixedRows = 1, .FixedCols = 1,
            .ScrollBars = 3, .GridLines = 1};
  // Placed at -2000, -2000, outside the window, so it can take keys without being seen.
  t[n++] = {.Type = T::KeyCatcher, .Name = "Text1", .Box = {-2000, -2000, 255, 495}};
  t[n++] = {.Type = T::Panel, .Name = "Frame5", .Index = 0, .Box = {0, 0, kPanelWidth, kPanelHeight},
            .Caption = "Current Prices", .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kPricesPanelBack,
            .Visible = false, .Make = MakeFloatingPanel};
  // ContainerIndex 0 selects the element Frame5(0) of the indexed panel.
  t[n++] = {.Type = T::FlexGrid, .Name = "MsflexGrid2", .Index = 0, .Container = "Frame5", .ContainerIndex = 0,
            .Box = {120, 300, kPanelWidth - 240, kPanelHeight - 900}, .Font = kSansSerif8, .BorderStyle = 1,
            .WordWrap = true, .Rows = 2, .Cols = 5, .FixedRows = 1, .FixedCols = 2, .ScrollBars = 3, .GridLines = 1};
  t[n++] = {.Type = T::CommandButton, .Name = "closebutton", .Container = "Frame5", .ContainerIndex = 0,
            .Box = {kPanelWidth - 1320, kPanelHeight - 495, 1100, 375}, .Caption = "Close", .Font = kSansSerif8Bold,
            .BackColor = kWhite, .ToolTip = "Close"};
  // The breakdown pop-up last, so that it stands above everything; the headings of its tall rows
  // wrap.
  t[n++] = {.Type = T::FlexGrid, .Name = "MSFlexGrid200", .Box = {0, 0, 3000, 2000}, .Font = kSansSerif8,
            .Visible = false, .BorderStyle = 1, .WordWrap = true, .Rows = 1, .Cols = 1, .FixedRows = 0, .FixedCols = 0, .ScrollBars = 0,
            .GridLines = 1};
  // A throw reached during constant evaluation stops the build. A row count other than 32 is
  // therefore a compile error, and so is writing past the array's end.
  if (n != t.size()) throw "the table's size is not its number of rows";
  return t;
}

constexpr auto kFinOverviewControls = BuildTable();

}  // namespace

ControlTable FinOverviewControlTable() { return {"Fin_Overview", kFinOverviewControls}; }

}  // namespace krvg
