// The pending-decisions window's controls in twips of its client area: the list of pending
// decisions across the top, the week calendar below it between its strip and edges, the frame of
// the calendar's turning buttons at the bottom, the corporation badge at the top right, and the
// cell zoom and the page-turn picture, both hidden until they are needed.
#include "ui/logs/pending_decisions_layout.h"

#include <array>

#include "ui/framework/badge_controls.h"
#include "ui/framework/control_factories.h"
#include "ui/logs/pending_decisions_logic.h"

namespace krvg {

namespace {

using T = ControlType;
constexpr VbColor kWhite = 0x00FFFFFFu;
constexpr VbColor kGreen = 0x00008000u;

struct TurnGroup {
  std::string_view Caption;
  double Left;
};
constexpr TurnGroup kTurnGroups[] = {{"One Week", 240}, {"One Month", 3120}, {"One Year", 6000}};

constexpr ControlSpec Arrow(std::string_view name, int index, double left, std::string_view picture,
                            std::string_view tip) {
  return {.Type = T::CommandButton, .Name = name, .Index = index, .Container = "Frame1",
          .Box = {left, 480, 1140, 375}, .BackColor = kWhite, .Picture = picture, .ToolTip = tip};
}

constexpr ControlSpec TurnLabel(int index, double left, std::string_view caption) {
  return {.Type = T::Label, .Name = "Label1", .Index = index, .Container = "Frame1", .Box = {left, 240, 2400, 240},
          .Caption = caption, .Font = kSansSerif8Bold, .ForeColor = kWhite, .Alignment = 2, .BackStyle = 0};
}

constexpr auto BuildTable() {
  std::array<ControlSpec, 8 + 3 * 3 + 2 + 13 + 3> t{};
  size_t n = 0;
  // The key catcher lies behind the list, where the player does not see it.
  t[n++] = {.Type = T::KeyCatcher, .Name = "Text1", .Box = {480, 4920, 255, 495}};
  t[n++] = {.Type = T::FlexGrid, .Name = "MsflexGrid1", .Box = {360, 360, 12135, 5055}, .Font = kSansSerif8,
            .BorderStyle = 1, .Rows = 1, .Cols = 10, .FixedRows = 1, .FixedCols = 0, .ScrollBars = 3,
            .GridLines = 1};
  t[n++] = {.Type = T::CommandButton, .Name = "XL", .Index = 0, .Box = {11880, 5520, 495, 495}, .BackColor = kWhite,
            .Picture = "xl", .ToolTip = "Copy to Excel Worksheet"};
  // The calendar between its ring strip and its edges; its lines scroll under the headings.
  t[n++] = {.Type = T::Image, .Name = "Image5", .Box = {720, 6600, 14460, 255}, .Picture = "calendar_strip",
            .Stretch = true};
  t[n++] = {.Type = T::Image, .Name = "Image3", .Box = {120, 6720, 1140, 2955}, .Picture = "calendar_edge",
            .Stretch = true};
  t[n++] = {.Type = T::FlexGrid, .Name = "MsflexGrid2", .Box = {1200, 6840, 13935, 2775},
            .Font = {"Arial", 8.25, false}, .BorderStyle = 0, .WordWrap = true, .Rows = kCalendarRows,
            .Cols = 8, .FixedRows = 3, .FixedCols = 0, .ScrollBars = 2, .GridLines = 1};
  t[n++] = {.Type = T::Image, .Name = "Image4", .Box = {15120, 6840, 45, 2775}, .Picture = "calendar_edge",
            .Stretch = true};
  // The turning buttons.
  t[n++] = {.Type = T::Frame, .Name = "Frame1", .Box = {2160, 9840, 11535, 975}, .Caption = "Turn Leaves of Calendar",
            .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kGreen, .Make = MakeCaptionedFrame};
  for (int i = 0; i < 3; ++i) {
    const TurnGroup& g = kTurnGroups[i];
    t[n++] = TurnLabel(i, g.Left, g.Caption);
    t[n++] = Arrow("leftarrow", i, g.Left, "arrow_left", "Back");
    t[n++] = Arrow("rightarrow", i, g.Left + 1260, "arrow_right", "Forward");
  }
  t[n++] = TurnLabel(3, 8880, "Week of Company Date");
  t[n++] = {.Type = T::CommandButton, .Name = "doublearrow", .Container = "Frame1", .Box = {8880, 480, 2400, 375},
            .BackColor = kWhite, .Picture = "arrow_double", .ToolTip = "Week of Company Date"};

  for (const ControlSpec& row : BadgeControlRows()) t[n++] = row;
  t[n++] = {.Type = T::CommandButton, .Name = "stopbutton", .Box = {0, 0, 735, 375}, .Caption = "stop",
            .Visible = false};
  // The page-turn picture over the window, then the cell zoom over the calendar.
  t[n++] = {.Type = T::PictureBox, .Name = "Picture2", .Box = {0, 120, 12852, 9372}, .BackColor = kWhite,
            .Visible = false, .BorderStyle = 0};
  t[n++] = {.Type = T::PictureBox, .Name = "Picture1", .Box = {2880, 5280, 6015, 2415},
            .Font = {"Arial", 24, true}, .BackColor = kWhite, .Visible = false, .BorderStyle = 1};
  if (n != t.size()) throw "the table's size is not its number of rows";
  return t;
}

}  // namespace

ControlTable PendingDecisionsControlTable() {
  static constexpr auto kControls = BuildTable();
  return {"PendingDecisions", kControls};
}

}  // namespace krvg
