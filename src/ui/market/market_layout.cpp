// The market window's controls as its design lays them out, in twips of the window's client
// area: the four decision frames down the left, the badge, the strategic panels and the debug
// labels on the right, the five floating log panels (hidden until their log buttons open them).
#include "ui/market/market_layout.h"

#include <array>
#include <string>

#include "ui/framework/badge_controls.h"
#include "ui/framework/control_factories.h"
#include "ui/framework/hint_controls.h"

namespace krvg {

namespace {

using T = ControlType;
constexpr VbColor kTeal = 0x00808000u;
constexpr VbColor kDarkGrey = 0x00404040u;
constexpr VbColor kWhite = 0x00FFFFFFu;
constexpr VbColor kBlack = 0x00000001u;

// Builds a command button in sans-serif 8 on a white face; bold switches to the bold font, and tip
// becomes its tooltip.
constexpr ControlSpec Button(std::string_view name, int index, std::string_view container, int containerIndex,
                             ControlBox box, std::string_view caption, std::string_view tip, bool bold = false) {
  return {.Type = T::CommandButton, .Name = name, .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .Caption = caption,
          .Font = bold ? kSansSerif8Bold : kSansSerif8, .BackColor = kWhite, .ToolTip = tip};
}

// Every copy button is named "XL", so they share one control array told apart by index: the
// decision frames take indices 0 to 3 and the log panels 4 to 8 (k + 4), which keeps the indices
// distinct.
constexpr ControlSpec CopyButton(int index, std::string_view container, int containerIndex, ControlBox box) {
  return {.Type = T::CommandButton, .Name = "XL", .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .BackColor = kWhite, .Picture = "xl",
          .ToolTip = "Copy to Excel Worksheet"};
}

// A grid's ContainerIndex equals its own index, so grid i is placed in element i of its container
// array.
constexpr ControlSpec Grid(std::string_view name, int index, std::string_view container, ControlBox box) {
  // Headers merged over several rows wrap their words.
  return {.Type = T::FlexGrid, .Name = name, .Index = index, .Container = container, .ContainerIndex = index,
          .Box = box, .Font = kSansSerif8, .BorderStyle = 1, .WordWrap = true, .ScrollBars = 3, .GridLines = 1};
}

// Top and Height are twips within the client area. Each frame starts 120 below the previous one's
// bottom: 120 + 2640 = 2760, and the next top is 2880; 5640 + 2280 = 7920, and the next top is
// 8040.
struct DecisionFrame {
  double Top, Height;
  std::string_view Caption, ExecuteTip, ClearTip, LogTip;
};
constexpr DecisionFrame kDecisionFrames[] = {
    {120, 2640, "Pricing Decisions", "Execute Current Price Decisions", "Clear Price Decisions",
     "Show Price Decisions Log"},
    {2880, 2640, "Advertising Decisions", "Execute current advertising decisions", "Clear Advertising Decisions",
     "Show Advertising Decisions Log"},
    {5640, 2280, "Research and Development Decisions", "Execute Current Product Development Decisions",
     "Clear Development Decisions", "Show Product Development Decisions Log"},
    {8040, 2280, "Reserved Inventory Levels", "Execute Current Reserved Inventory Decisions",
     "Clear Reserved Inventory Decisions", "Show Reserved Inventory Decisions Log"},
};

struct StrategicPanel {
  std::string_view Caption, ChoiceText, ExecuteTip;
};
constexpr StrategicPanel kStrategicPanels[] = {
    {"Establishing New Market", "Select Region for New Market", "Execute Decision to Establish New Market"},
    {"Adopting New Product", "Select New Product", "Execute Decision to Adopt New Product"},
};

struct LogPanel {
  double Width;
  std::string_view Caption;
};
// Widths differ per log; every panel shares kLogPanelHeight, and each panel's controls are placed
// from its width and that height.
constexpr LogPanel kLogPanels[] = {{6135, "Price Decisions Log"},
                                   {6135, "Advertising Decisions Log"},
                                   {4935, "Research && Development Decisions Log"},
                                   {7335, "Reserved Inventory Decisions Log"},
                                   {10695, "Stategic Decisions Log"}};
constexpr double kLogPanelHeight = 5895;

constexpr auto BuildTable() {
  // One term per section in build order: seven rows per decision frame, 13 from BadgeControlRows,
  // the two Command8 buttons, six rows per strategic panel, the four debug and key rows, five rows
  // per log panel, and 2 from HintControlRows. The badge and hint terms must match what those
  // functions return.
  std::array<ControlSpec, 4 * 7 + 13 + 2 + 2 * 6 + 4 + 5 * 5 + 2> t{};
  size_t n = 0;
  for (int i = 0; i < 4; ++i) {
    const DecisionFrame& f = kDecisionFrames[i];
    t[n++] = {.Type = T::Frame, .Name = "Frame4", .Index = i, .Box = {120, f.Top, 14400, f.Height},
              .Caption = f.Caption, .Font = kSansSerif8Bold, .Make = MakeCaptionedFrame};
    // Inside a frame the grid runs from x 120 to 12720 and the spin bar from 12780 to 13035, and
    // the buttons start at 13140, stacked 420 apart. Grid and bar are 420 shorter than the frame,
    // so with top 300 they end 120 above its bottom (height 2640 gives 2220, ending at 2520).
    t[n++] = Grid("MsflexGrid1", i, "Frame4", {120, 300, 12600, f.Height - 420});
    t[n++] = {.Type = T::Panel, .Name = "VScroll1", .Index = i, .Container = "Frame4", .ContainerIndex = i,
              .Box = {12780, 300, 255, f.Height - 420}, .Make = MakeSpinBar};
    // The "execute" indices 2 to 5 belong to the decision frames, since the strategic panels take
    // 0 and 1; the log buttons run the other way, 0 to 3 here and 4 and 5 on the panels.
    t[n++] = Button("execute", i + 2, "Frame4", i, {13140, 300, 1140, 375}, "Execute", f.ExecuteTip, true);
    t[n++] = Button("command3", i, "Frame4", i, {13140, 720, 1140, 375}, "Clear", f.ClearTip);
    t[n++] = Button("logbutton", i, "Frame4", i, {13140, 1140, 1140, 375}, "Log", f.LogTip);
    t[n++] = CopyButton(i, "Frame4", i, {13140, 1560, 495, 375});
  }

  // The corporation badge and the clock.
  for (const ControlSpec& row : BadgeControlRows()) t[n++] = row;

  // The strategic panels and the buttons that open them.
  t[n++] = Button("Command8", 0, {}, -1, {14760, 3720, 2640, 420}, "New Market ...", "Establish New Market ...", true);
  t[n++] = Button("Command8", 1, {}, -1, {17520, 3720, 2640, 420}, "New Product ...", "Adopt New Product ...", true);
  for (int i = 0; i < 2; ++i) {
    const StrategicPanel& p = kStrategicPanels[i];
    // Both panels share one box, so they overlap; each starts hidden.
    t[n++] = {.Type = T::Frame, .Name = "Frame2", .Index = i, .Box = {15600, 4320, 3375, 2415}, .Caption = p.Caption,
              .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kDarkGrey, .Visible = false,
              .Make = MakeCaptionedFrame};
    t[n++] = {.Type = T::ComboBox, .Name = "Combo1", .Index = i, .Container = "Frame2", .ContainerIndex = i,
              .Box = {120, 360, 3135, 315}, .Caption = p.ChoiceText, .Font = kSansSerif8};
    t[n++] = {.Type = T::Label, .Name = "Label1", .Index = i, .Container = "Frame2", .ContainerIndex = i,
              .Box = {120, 780, 3135, 735}, .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kDarkGrey,
              .BackStyle = 1, .WordWrap = true};
    t[n++] = Button("execute", i, "Frame2", i, {120, 1800, 1000, 375}, "Execute", p.ExecuteTip, true);
    t[n++] = Button("logbutton", i + 4, "Frame2", i, {1200, 1800, 1000, 375}, "Log", "Show Strategic Decisions Log");
    t[n++] = Button("Command6", i, "Frame2", i, {2280, 1800, 975, 375}, "Close", "Close");
  }

  // Debug labels, the stop button and the key catcher.
  t[n++] = {.Type = T::Label, .Name = "Label2", .Box = {14760, 6900, 5400, 2280}, .ForeColor = kBlack,
            .BackColor = kWhite, .Visible = false, .BackStyle = 1, .BorderStyle = 1};
  t[n++] = {.Type = T::Label, .Name = "Label3", .Box = {14760, 9300, 2400, 255}, .ForeColor = kBlack,
            .BackColor = kWhite, .Visible = false, .BackStyle = 1, .BorderStyle = 1};
  t[n++] = {.Type = T::CommandButton, .Name = "stopbutton", .Box = {19200, 9900, 975, 375}, .Caption = "stop",
            .Visible = false};
  // The key catcher takes the keys; it stands where the player does not see it.
  t[n++] = {.Type = T::KeyCatcher, .Name = "Text1", .Box = {-2000, -2000, 255, 255}};

  // The floating log panels.
  for (int k = 0; k < 5; ++k) {
    const double w = kLogPanels[k].Width, h = kLogPanelHeight;
    t[n++] = {.Type = T::Panel, .Name = "Frame5", .Index = k, .Box = {0, 0, w, h}, .Caption = kLogPanels[k].Caption,
              .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kTeal, .Visible = false,
              .Make = MakeFloatingPanel};
    // The grid keeps a 120 margin at each side and leaves 900 below it. The three buttons sit 495
    // above the bottom and are placed leftward from the right edge, so for width 4935 refresh
    // starts at 1515, copy at 2715 and close at 3315.
    t[n++] = Grid("MsflexGrid2", k, "Frame5", {120, 300, w - 240, h - 900});
    t[n++] = Button("refreshbutton", k, "Frame5", k, {w - 3420, h - 495, 1100, 375}, "Refresh", {});
    t[n++] = CopyButton(k + 4, "Frame5", k, {w - 2220, h - 495, 495, 375});
    t[n++] = Button("closebutton", k, "Frame5", k, {w - 1620, h - 495, 1100, 375}, "Close", {});
  }

  // The pop-up hint last, so that it stands above everything.
  for (const ControlSpec& row : HintControlRows()) t[n++] = row;
  // kMarketControls is constexpr, so a count that differs from the array size makes the throw
  // reach constant evaluation and stops the build rather than leaving a table with empty trailing
  // rows.
  if (n != t.size()) throw "the table's size is not its number of rows";
  return t;
}

constexpr auto kMarketControls = BuildTable();

}  // namespace

// The table is evaluated once at compile time; each call returns it under the name "market".
ControlTable MarketControlTable() { return {"market", kMarketControls}; }

}  // namespace krvg
