// The sales report's controls in twips of its client area: the "Sales Report" frame with the
// year arrows on top, the inventory and reserved-inventory frames below it, the three buttons
// that open the floating revenue and debtors panels, the badge on the right, and the panels
// themselves (hidden until their buttons open them).
#include "ui/reports/sales_report_layout.h"

#include <array>

#include "ui/framework/badge_controls.h"
#include "ui/framework/control_factories.h"
#include "ui/framework/hint_controls.h"

namespace krvg {

namespace {

using T = ControlType;
constexpr VbColor kWhite = 0x00FFFFFFu;
constexpr VbColor kCaptionBlue = 0x00800000u;
constexpr VbColor kFrameBack = 0x00FFFFC0u;
constexpr VbColor kPanelGrey = 0x00404040u;

constexpr ControlSpec Button(std::string_view name, int index, std::string_view container, int containerIndex,
                             ControlBox box, std::string_view picture, std::string_view tip, bool visible = true) {
  return {.Type = T::CommandButton, .Name = name, .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .Font = kSansSerif8Bold, .BackColor = kWhite,
          .Visible = visible, .Picture = picture, .ToolTip = tip};
}

constexpr ControlSpec LeftArrow(int index, std::string_view container, int containerIndex, ControlBox box) {
  return Button("leftarrow", index, container, containerIndex, box, "arrow_left", "Previous Year", false);
}
constexpr ControlSpec RightArrow(int index, std::string_view container, int containerIndex, ControlBox box) {
  return Button("rightarrow", index, container, containerIndex, box, "arrow_right", "Next Year", false);
}
constexpr ControlSpec Xl(int index, std::string_view container, int containerIndex, ControlBox box) {
  return Button("XL", index, container, containerIndex, box, "xl", "Copy to Excel Worksheet");
}

constexpr ControlSpec Grid(std::string_view name, int index, std::string_view container, int containerIndex,
                           ControlBox box) {
  return {.Type = T::FlexGrid, .Name = name, .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .Font = kSansSerif8, .BorderStyle = 1, .WordWrap = true,
          .ScrollBars = 3, .GridLines = 1};
}

constexpr ControlSpec Frame(int index, ControlBox box, std::string_view caption) {
  return {.Type = T::Frame, .Name = "Frame4", .Index = index, .Box = box, .Caption = caption,
          .Font = kSansSerif8Bold, .ForeColor = kCaptionBlue, .BackColor = kFrameBack, .Make = MakeCaptionedFrame};
}

constexpr ControlSpec Panel(int index, ControlBox box, std::string_view caption) {
  return {.Type = T::Panel, .Name = "Frame5", .Index = index, .Box = box, .Caption = caption, .Font = kSansSerif8Bold,
          .ForeColor = kWhite, .BackColor = kPanelGrey, .Visible = false, .Make = MakeFloatingPanel};
}

constexpr ControlSpec TotalLabel(int index, ControlBox box) {
  return {.Type = T::Label, .Name = "Label3", .Index = index, .Container = "Frame5", .ContainerIndex = index,
          .Box = box, .Font = {"MS Sans Serif", 9.75, true}, .ForeColor = kWhite, .BackStyle = 0};
}

constexpr auto BuildTable() {
  std::array<ControlSpec, 60> t{};
  size_t n = 0;

  // Report 0 and the two current positions, always on show.
  t[n++] = Frame(0, {120, 120, 15135, 5655}, "Sales Report");
  t[n++] = Grid("MsflexGrid1", 0, "Frame4", 0, {240, 240, 13935, 5175});
  t[n++] = LeftArrow(0, "Frame4", 0, {14280, 3720, 735, 375});
  t[n++] = RightArrow(0, "Frame4", 0, {14280, 4320, 735, 375});
  t[n++] = Xl(0, "Frame4", 0, {14400, 4920, 495, 375});
  t[n++] = Frame(1, {120, 6000, 12495, 2295}, "Current Inventory Position");
  t[n++] = Grid("MsflexGrid1", 1, "Frame4", 1, {240, 240, 11655, 1815});
  t[n++] = Xl(1, "Frame4", 1, {11940, 1680, 495, 375});
  t[n++] = Frame(2, {120, 8520, 8775, 2295}, "Reserved Inventory Levels");
  t[n++] = Grid("MsflexGrid1", 2, "Frame4", 2, {240, 240, 7935, 1815});
  t[n++] = Xl(2, "Frame4", 2, {8220, 1680, 495, 375});

  // The buttons of the floating panels.
  t[n++] = Button("Command2", 0, {}, -1, {10320, 9720, 1095, 1095}, "revenue_markets", "Sales Revenue Report Markets");
  t[n++] = Button("Command2", 1, {}, -1, {9120, 9720, 1095, 1095}, "revenue_units",
                  "Sales Revenue Report Corporate Units");
  t[n++] = Button("Command2", 2, {}, -1, {11520, 9720, 1095, 1095}, "trade_debtors", "Current Trade Debtors");

  // The corporation badge and the clock, the debug stop button and its read-out.
  for (const ControlSpec& row : BadgeControlRows()) t[n++] = row;
  t[n++] = {.Type = T::CommandButton, .Name = "Command1", .Box = {15600, 3720, 975, 375}, .Caption = "stop",
            .Visible = false};
  t[n++] = {.Type = T::Label, .Name = "Label2", .Box = {15600, 4200, 3255, 855}, .Font = kSansSerif8,
            .Visible = false, .BackStyle = 0};
  // The key catcher takes the keys; it stands where the player does not see it.
  t[n++] = {.Type = T::KeyCatcher, .Name = "Text1", .Box = {-2000, -2000, 255, 495}};

  // The floating panels: revenue by markets, by corporate units, and the trade debtors.
  for (int i = 0; i < 2; ++i) {
    t[n++] = Panel(i, {1200.0 + 600 * i, 1200.0 + 600 * i, 11055, 6855},
                   i == 0 ? "Sales Revenue Report *  Markets" : "Sales Revenue Report * Corporate Units");
    t[n++] = Grid("MsflexGrid2", i, "Frame5", i, {240, 840, 10575, 5415});
    t[n++] = TotalLabel(i, {240, 420, 5400, 300});
    t[n++] = Xl(3 + i, "Frame5", i, {7200, 360, 495, 375});
    t[n++] = Button("Command4", i, "Frame5", i, {8160, 360, 495, 375}, "close", "Close");
    t[n++] = LeftArrow(1 + i, "Frame5", i, {9120, 360, 735, 375});
    t[n++] = RightArrow(1 + i, "Frame5", i, {10080, 360, 735, 375});
  }
  t[n++] = Panel(2, {3000, 3000, 8055, 3855}, "Current Trade Debtors");
  t[n++] = Grid("MsflexGrid2", 2, "Frame5", 2, {240, 840, 7215, 2775});
  t[n++] = TotalLabel(2, {240, 420, 5400, 300});
  t[n++] = Xl(5, "Frame5", 2, {6240, 360, 495, 375});
  t[n++] = Button("Command4", 2, "Frame5", 2, {6960, 360, 495, 375}, "close", "Close");

  // The pop-up hint last, so that it stands above everything.
  for (const ControlSpec& row : HintControlRows()) t[n++] = row;
  if (n > t.size()) throw "the table is too small for its rows";
  return std::pair{t, n};
}

constexpr auto kBuilt = BuildTable();

}  // namespace

ControlTable SalesReportControlTable() {
  return {kSalesReportClass, std::span<const ControlSpec>(kBuilt.first.data(), kBuilt.second)};
}

}  // namespace krvg
