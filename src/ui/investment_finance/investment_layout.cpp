// The investment window's controls in twips of its client area: the capacity, warehouse and
// improvement panels down the left, the badge at the top right, the three strategic buttons and
// their panels in the middle of the right side, the three activity panels below them, and the four
// floating log panels (hidden until their buttons open them).
#include "ui/investment_finance/investment_layout.h"

#include <array>

#include "ui/framework/badge_controls.h"
#include "ui/framework/control_factories.h"
#include "ui/framework/hint_controls.h"
#include "ui/investment_finance/investment_logic.h"

namespace krvg {

namespace {

using T = ControlType;
// Short local names for the investment colours, so the factories and rows below read as white,
// caption blue and window background.
constexpr VbColor kWhite = kInvestWhite;
constexpr VbColor kCaptionBlue = kInvestCaptionBlue;
constexpr VbColor kWindowBack = kInvestWindowBack;

// Every command button made here gets the bold 8-point sans font and a white back; container and
// containerIndex place it inside instance containerIndex of the named frame.
constexpr ControlSpec Button(std::string_view name, int index, std::string_view container, int containerIndex,
                             ControlBox box, std::string_view picture, std::string_view tip) {
  return {.Type = T::CommandButton, .Name = name, .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .Font = kSansSerif8Bold, .BackColor = kWhite,
          .Picture = picture, .ToolTip = tip};
}

// The grid's ContainerIndex is its own index, so grid k always sits in frame k of its container,
// and the box is relative to that frame.
constexpr ControlSpec Grid(std::string_view name, int index, std::string_view container, ControlBox box) {
  // Headers merged over both header rows wrap their words.
  return {.Type = T::FlexGrid, .Name = name, .Index = index, .Container = container, .ContainerIndex = index,
          .Box = box, .Font = kSansSerif8, .BorderStyle = 1, .WordWrap = true, .ScrollBars = 3, .GridLines = 1};
}

// Only for top-level frames: no container is set, and MakeCaptionedFrame builds them with the blue
// caption on the window background.
constexpr ControlSpec Frame(std::string_view name, int index, ControlBox box, std::string_view caption) {
  return {.Type = T::Frame, .Name = name, .Index = index, .Box = box, .Caption = caption, .Font = kSansSerif8Bold,
          .ForeColor = kCaptionBlue, .BackColor = kWindowBack, .Make = MakeCaptionedFrame};
}

// One entry per decision grid k; Top is the frame's vertical position in the window.
struct DecisionPanel {
  double Top;
  std::string_view Caption, ExecuteTip, LogTip;
};
// Ordered by k, not by position: capacity (k 1) sits at the top, warehouse (k 2) next and
// improvement (k 0) at the bottom. Each top is the one above plus 3495 and a 225 gap, e.g. 120 +
// 3495 + 225 = 3840 and 3840 + 3495 + 225 = 7560.
constexpr DecisionPanel kDecisionPanels[] = {
    {7560, "Production Improvement Decisions", "Execute Current Production Improvements Decisions",
     "Show Production Improvements Decisions Log"},
    {120, "Capacity Investment Decisions", "Execute Current Capacity Investment Decisions",
     "Show Capacity Investments Decisions Log"},
    {3840, "Warehouse Investment Decisions", "Execute Current Warehouse Investment Decisions",
     "Show Warehouse Investments Decisions Log"},
};
constexpr double kDecisionWidth = 9615, kDecisionHeight = 3495;

// Also indexed by k, so the stack reads capacity 7200, warehouse 8520, improvement 9840; with 1215
// each that leaves a 105 gap, as 7200 + 1215 + 105 = 8520.
constexpr double kActivityTops[] = {9840, 7200, 8520};
constexpr std::string_view kActivityCaptions[] = {"Current Improvement Activities",
                                                  "Current Capacity Investment Activities",
                                                  "Current Warehouse Investment Activities"};
constexpr double kActivityWidth = 5295, kActivityHeight = 1215;

// One entry per strategic panel p (0 establish, 1 abolish, 2 move); ButtonTop places the button
// that opens it.
struct StrategicDesign {
  double ButtonTop;
  std::string_view Caption, OpenTip, ExecuteTip;
};
// The button tops 4680, 6120 and 5400 put the move button between New and Abolish, 720 apart,
// while the panels themselves keep the p order.
constexpr StrategicDesign kStrategic[] = {
    {4680, "Establishing New Unit", "Establish New Corporate Unit", "Execute Decision to Establish New Corporate Unit"},
    {6120, "Abolishing Old Unit", "Abolish Old Corporate Unit", "Execute Decision to Abolish Existing Corporate Unit"},
    {5400, "Move Unit to New Region", "Move Corporate Unit to Other Region", "Execute Decision to Move Corporate Unit"},
};
constexpr std::string_view kStrategicButtonCaptions[] = {"New", "Abolish", "Move"};
// All three strategic panels share this one box and start hidden, so whichever is opened appears
// in the same place.
constexpr double kStrategicLeft = 11400, kStrategicTop = 4200, kStrategicWidth = 3732, kStrategicHeight = 2775;

// The fourth, strategic log is the wide one; its header list in StrategicLogHeader has nine
// columns to the other logs' five.
constexpr double kLogWidths[] = {6375, 6375, 6375, 10695};
constexpr double kLogHeight = 5895;

// Builds the whole control table at compile time: rows are written in order into a fixed array and
// n counts them, so the row order is the order controls are created and stacked, and each
// container comes before the controls placed in it.
constexpr auto BuildTable() {
  // The size is a ceiling, not an exact count; InvestmentControlTable publishes only the first n
  // rows, so unused default slots are never seen.
  std::array<ControlSpec, 3 * 8 + 3 * 2 + 13 + 3 * 8 + 4 + 4 * 5 + 2> t{};
  size_t n = 0;
  // The decision panels: grid and spin bar, with the buttons beneath them.
  for (int k = 0; k < 3; ++k) {
    const DecisionPanel& d = kDecisionPanels[k];
    // Buttons stand 495 above the frame's bottom: 3495 - 495 = 3000, and being 375 tall they end
    // 120 short of it.
    const double bottom = kDecisionHeight - 495;
    t[n++] = Frame("Frame4", k, {120, d.Top, kDecisionWidth, kDecisionHeight}, d.Caption);
    // The grid runs from 120 to 9255 and the spin bar from 9270 to 9525, both 2655 tall from 240,
    // so the bar sits just right of the grid.
    t[n++] = Grid("MsflexGrid1", k, "Frame4", {120, 240, 9135, 2655});
    t[n++] = {.Type = T::Panel, .Name = "VScroll1", .Index = k, .Container = "Frame4", .ContainerIndex = k,
              .Box = {9270, 240, 255, 2655}, .Make = MakeSpinBar};
    // The four buttons run left to right from 6600: XL to 7095, clear 7200 to 7815, log 7920 to
    // 8655, execute 8760 to 9495, leaving 120 to the frame's 9615 width. Their index k ties them
    // to grid k.
    t[n++] = Button("XL", k, "Frame4", k, {6600, bottom, 495, 375}, "xl", "Copy to Excel Worksheet");
    t[n++] = Button("Command3", k, "Frame4", k, {7200, bottom, 615, 375}, "clear", "Clear Grid from Decision Inputs");
    t[n++] = Button("logbutton", k, "Frame4", k, {7920, bottom, 735, 375}, "log", d.LogTip);
    t[n++] = Button("execute", k, "Frame4", k, {8760, bottom, 735, 375}, "execute", d.ExecuteTip);
  }
  // The activity panels.
  for (int k = 0; k < 3; ++k) {
    // Activity frames start at 9840, right of the decision frames, which end at 120 + 9615 = 9735.
    t[n++] = Frame("Frame6", k, {9840, kActivityTops[k], kActivityWidth, kActivityHeight}, kActivityCaptions[k]);
    // Inset by 120 on each side and 360 in height: 5295 - 240 = 5055 wide and 1215 - 360 = 855
    // tall.
    t[n++] = {.Type = T::FlexGrid, .Name = "MsflexGrid3", .Index = k, .Container = "Frame6", .ContainerIndex = k,
              .Box = {120, 240, kActivityWidth - 240, kActivityHeight - 360}, .Font = kSansSerif8, .BorderStyle = 1,
              .ScrollBars = 2, .GridLines = 1};
  }

  // The corporation badge and the clock.
  for (const ControlSpec& row : BadgeControlRows()) t[n++] = row;

  // The strategic buttons and panels.
  for (int p = 0; p < 3; ++p) {
    const StrategicDesign& s = kStrategic[p];
    // The opening buttons stand from 10560 to 11295, just left of the panels at 11400.
    t[n++] = {.Type = T::CommandButton, .Name = "Command8", .Index = p, .Box = {10560, s.ButtonTop, 735, 615},
              .Caption = kStrategicButtonCaptions[p], .Font = kSansSerif8Bold, .BackColor = kWhite,
              .ToolTip = s.OpenTip};
  }
  for (int p = 0; p < 3; ++p) {
    const StrategicDesign& s = kStrategic[p];
    const double w = kStrategicWidth, h = kStrategicHeight;
    t[n++] = {.Type = T::Frame, .Name = "Frame2", .Index = p, .Box = {kStrategicLeft, kStrategicTop, w, h},
              .Caption = s.Caption, .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kInvestStrategicBack,
              .Visible = false, .Make = MakeCaptionedFrame};
    // Panels 0 and 1 each get one combo with index p; the move panel gets two, indices 2 and 3,
    // both in frame 2 and the second 420 lower. The combo index thus runs 0 to 3, as ComboPrompt
    // and ComboItems number them.
    if (p < 2) {
      t[n++] = {.Type = T::ComboBox, .Name = "Combo1", .Index = p, .Container = "Frame2", .ContainerIndex = p,
                .Box = {120, 360, w - 240, 315}, .Font = kSansSerif8};
    } else {
      t[n++] = {.Type = T::ComboBox, .Name = "Combo1", .Index = 2, .Container = "Frame2", .ContainerIndex = 2,
                .Box = {120, 360, w - 240, 315}, .Font = kSansSerif8};
      t[n++] = {.Type = T::ComboBox, .Name = "Combo1", .Index = 3, .Container = "Frame2", .ContainerIndex = 2,
                .Box = {120, 780, w - 240, 315}, .Font = kSansSerif8};
    }
    // Hidden at first; its box from 1200 to 1935 lies below both combos of the move panel.
    t[n++] = {.Type = T::Label, .Name = "Label1", .Index = p, .Container = "Frame2", .ContainerIndex = p,
              .Box = {120, 1200, w - 240, 735}, .Font = kSansSerif8Bold, .ForeColor = kWhite, .Visible = false,
              .BackStyle = 0, .WordWrap = true};
    // Execute and log buttons take index 3 + p, after the decision panels' 0 to 2, so execute
    // index i is 0 to 2 for grids and 3 to 5 for panels. The bottom row starts at h - 615 = 2160
    // and ends 120 above the frame's bottom; close at w - 855 = 2877 ends 120 inside the right
    // edge.
    t[n++] = Button("execute", 3 + p, "Frame2", p, {120, h - 615, 735, 495}, "execute", s.ExecuteTip);
    t[n++] = Button("logbutton", 3 + p, "Frame2", p, {960, h - 615, 735, 495}, "log", "Show Strategic Decisions Log");
    t[n++] = Button("Command6", p, "Frame2", p, {w - 855, h - 615, 735, 495}, "close", "Close");
  }

  // The stop button and the key catcher.
  t[n++] = {.Type = T::CommandButton, .Name = "stopbutton", .Box = {15600, 3720, 975, 375}, .Caption = "stop",
            .Visible = false};
  // The key catcher takes the keys; it stands where the player does not see it.
  t[n++] = {.Type = T::KeyCatcher, .Name = "Text1", .Box = {-2000, -2000, 255, 495}};

  // The floating log panels.
  for (int j = 0; j < 4; ++j) {
    const double w = kLogWidths[j], h = kLogHeight;
    // Log panels are made at 0,0 and hidden; the captions chosen by j are the same texts
    // LogPanelCaption returns.
    t[n++] = {.Type = T::Panel, .Name = "Frame5", .Index = j, .Box = {0, 0, w, h},
              .Caption = j == 0   ? "Improvement Decisions Log"
                         : j == 1 ? "Capacity Investment Decisions Log"
                         : j == 2 ? "Warehouse Investment Decisions Log"
                                  : "Stategic Decisions Log",
              .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kInvestLogPanelBack, .Visible = false,
              .Make = MakeFloatingPanel};
    // The grid is inset 120 a side and 300 from the top and is 5895 - 900 = 4995 tall, which
    // leaves the last 600 for the buttons.
    t[n++] = Grid("MsflexGrid2", j, "Frame5", {120, 300, w - 240, h - 900});
    // The buttons are right-aligned in steps of 480: for width 6375, refresh at 4575, XL at 5055
    // and close at 5535 ending 5910, all at 5895 - 495 = 5400.
    t[n++] = Button("refreshbutton", j, "Frame5", j, {w - 1800, h - 495, 375, 375}, "refresh", "Refresh");
    // XL index 3 + j keeps the log panels' XL buttons, 3 to 6, apart from the decision panels' 0
    // to 2.
    t[n++] = Button("XL", 3 + j, "Frame5", j, {w - 1320, h - 495, 375, 375}, "xl", "Copy to Excel Worksheet");
    t[n++] = Button("closebutton", j, "Frame5", j, {w - 840, h - 495, 375, 375}, "close", "Close");
  }

  // The pop-up hint last, so that it stands above everything.
  for (const ControlSpec& row : HintControlRows()) t[n++] = row;
  // kBuilt is constexpr, so reaching this throw while it is evaluated stops compilation instead of
  // happening at run time.
  if (n > t.size()) throw "the table is larger than its rows";
  return std::pair{t, n};
}

constexpr auto kBuilt = BuildTable();

}  // namespace

// Publishes only the n rows written, under the form name "Investm"; the span points into kBuilt,
// which has static storage and lasts for the whole program.
ControlTable InvestmentControlTable() {
  return {"Investm", std::span<const ControlSpec>(kBuilt.first.data(), kBuilt.second)};
}

}  // namespace krvg
