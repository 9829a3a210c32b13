// The finance window's controls in twips of its client area: the two fixed frames with the
// accounts and securities grids on the left, the badge on the right, and the five floating panels
// (hidden until their buttons open them).
#include "ui/investment_finance/finance_layout.h"

#include <array>

#include "ui/framework/badge_controls.h"
#include "ui/framework/control_factories.h"
#include "ui/framework/hint_controls.h"
#include "ui/investment_finance/finance_logic.h"

namespace krvg {

namespace {

using T = ControlType;
constexpr VbColor kWhite = kFinanceWhite;
constexpr VbColor kBlack = kFinanceBlack;

// Every command button uses bold 8-point sans serif on white; Container with ContainerIndex names
// which Frame4 or Frame5 of its array holds it, and Index tells buttons of one name apart.
constexpr ControlSpec Button(std::string_view name, int index, std::string_view container, int containerIndex,
                             ControlBox box, std::string_view caption, std::string_view tip) {
  return {.Type = T::CommandButton, .Name = name, .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .Caption = caption, .Font = kSansSerif8Bold,
          .BackColor = kWhite, .ToolTip = tip};
}

// All six copy buttons share the name XL, so only Index, 0 to 5 in this table, tells them apart.
constexpr ControlSpec CopyButton(int index, std::string_view container, int containerIndex, ControlBox box) {
  return {.Type = T::CommandButton, .Name = "XL", .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .BackColor = kWhite, .Picture = "xl",
          .ToolTip = "Copy to Excel Worksheet"};
}

// Grids share the bordered, word-wrapping look with both scroll bars and grid lines; the tip stays
// empty unless given.
constexpr ControlSpec Grid(std::string_view name, int index, std::string_view container, int containerIndex,
                           ControlBox box, std::string_view tip = {}) {
  return {.Type = T::FlexGrid, .Name = name, .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .Font = kSansSerif8, .ToolTip = tip, .BorderStyle = 1,
          .WordWrap = true, .ScrollBars = 3, .GridLines = 1};
}

// The two fixed frames share the name Frame4 and differ by index, which their inner controls give
// as ContainerIndex.
constexpr ControlSpec Frame(int index, ControlBox box, std::string_view caption) {
  return {.Type = T::Frame, .Name = "Frame4", .Index = index, .Box = box, .Caption = caption,
          .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackColor = kFinanceFrameBack, .Make = MakeCaptionedFrame};
}

struct PanelDesign {
  double Width, Height;
  std::string_view Caption;
};
// Sizes in twips, indexed by the Frame5 index; each panel's inner controls are laid out from these
// numbers, so changing one moves its buttons and grid with it.
constexpr PanelDesign kPanels[] = {{12975, 5895, "Loan Applications Log"},
                                   {15135, 5895, "Securitity Transactions Log"},
                                   {8535, 2412, "Applications"},
                                   {3855, 3495, "Transaction Characteristics"},
                                   {6255, 6495, "Loan Repayment Schedule"}};

// Panels start hidden at (0, 0); k must lie in 0 to 4, since reading past kPanels stops the
// compile-time build of the table.
constexpr ControlSpec Panel(int k) {
  return {.Type = T::Panel, .Name = "Frame5", .Index = k, .Box = {0, 0, kPanels[k].Width, kPanels[k].Height},
          .Caption = kPanels[k].Caption, .Font = kSansSerif8Bold, .ForeColor = kWhite,
          .BackColor = kFinancePanelBack, .Visible = false, .Make = MakeFloatingPanel};
}

constexpr auto BuildTable() {
  // 80 is room to spare: n counts the rows filled, and only those are handed out.
  std::array<ControlSpec, 80> t{};
  size_t n = 0;
  // Liquid assets and loans.
  t[n++] = Frame(0, {840, 600, 10335, 4575}, "Liquid Assets and Loans");
  t[n++] = Grid("MsflexGrid1", 0, "Frame4", 0, {240, 360, 9015, 3975}, "Editing not possible here");
  t[n++] = Button("logbutton", 0, "Frame4", 0, {9375, 360, 840, 375}, "Log", "Loan Applications Log");
  t[n++] = Button("logbutton", 2, "Frame4", 0, {9375, 840, 840, 375}, "Apply", "Applications");
  t[n++] = CopyButton(0, "Frame4", 0, {9375, 1320, 495, 375});
  // Securities.
  t[n++] = Frame(1, {840, 5400, 13455, 4215}, "Securities");
  t[n++] = Grid("MsflexGrid1", 1, "Frame4", 1, {240, 360, 11655, 3615});
  // The spin bar stands 45 twips right of grid 1, whose right edge is 240 + 11655 = 11895.
  t[n++] = {.Type = T::Panel, .Name = "VScroll1", .Index = 1, .Container = "Frame4", .ContainerIndex = 1,
            .Box = {11940, 360, 255, 3615}, .Make = MakeSpinBar};
  t[n++] = Button("logbutton", 1, "Frame4", 1, {12315, 360, 1020, 375}, "Log", "Security Transactions Log");
  t[n++] = Button("execute", 1, "Frame4", 1, {12315, 840, 1020, 375}, "Display", "Display Transactions");
  t[n++] = Button("command3", 1, "Frame4", 1, {12315, 1320, 1020, 375}, "Clear", "Clear");
  t[n++] = CopyButton(1, "Frame4", 1, {12315, 1800, 495, 375});

  // The corporation badge and the clock.
  for (const ControlSpec& row : BadgeControlRows()) t[n++] = row;
  t[n++] = {.Type = T::CommandButton, .Name = "stopbutton", .Box = {19200, 9900, 975, 375}, .Caption = "stop",
            .Visible = false};
  // The key catcher takes the keys; it stands where the player does not see it.
  t[n++] = {.Type = T::KeyCatcher, .Name = "Text1", .Box = {-2000, -2000, 255, 255}};

  // Panel 0: the loan applications log.
  {
    // The grid keeps 120 twips on each side and 900 below for the button row, whose buttons sit
    // 495 above the bottom; here the grid is 12735 by 4995 and Close starts at 12975 - 1620 =
    // 11355.
    const double w = kPanels[0].Width, h = kPanels[0].Height;
    t[n++] = Panel(0);
    t[n++] = Grid("MsflexGrid2", 0, "Frame5", 0, {120, 300, w - 240, h - 900});
    // Only this log panel has a refresh button.
    t[n++] = Button("refreshbutton", 0, "Frame5", 0, {w - 3420, h - 495, 1100, 375}, "Refresh", {});
    t[n++] = CopyButton(2, "Frame5", 0, {w - 2220, h - 495, 495, 375});
    t[n++] = Button("closebutton", 0, "Frame5", 0, {w - 1620, h - 495, 1100, 375}, "Close", {});
  }
  // Panel 1: the securities transactions log.
  {
    const double w = kPanels[1].Width, h = kPanels[1].Height;
    t[n++] = Panel(1);
    t[n++] = Grid("MsflexGrid2", 1, "Frame5", 1, {120, 300, w - 240, h - 900});
    t[n++] = CopyButton(3, "Frame5", 1, {w - 2220, h - 495, 495, 375});
    t[n++] = Button("closebutton", 1, "Frame5", 1, {w - 1620, h - 495, 1100, 375}, "Close", {});
  }
  // Panel 2: the applications.
  {
    // Only the width is needed: this panel's controls sit at fixed heights inside its 2412 twips.
    const double w = kPanels[2].Width;
    t[n++] = Panel(2);
    t[n++] = {.Type = T::ComboBox, .Name = "Combo1", .Container = "Frame5", .ContainerIndex = 2,
              .Box = {120, 300, 4200, 315}, .Caption = "Accounts", .Font = kSansSerif8,
              .ToolTip = "Press Enter to Register Change"};
    constexpr std::string_view options[] = {"Overdraft", "Repayment", "New Loan"};
    // Option1 indexes 0 to 2 follow the names; each starts 1320 twips after the last, so the third
    // starts at 4500 + 2640 = 7140.
    for (int i = 0; i < 3; ++i)
      t[n++] = {.Type = T::OptionButton, .Name = "Option1", .Index = i, .Container = "Frame5", .ContainerIndex = 2,
                .Box = {4500 + 1320.0 * i, 300, 1260, 315}, .Caption = options[i], .Font = kSansSerif8Bold,
                .ForeColor = kWhite, .BackColor = kFinancePanelBack};
    t[n++] = Grid("MsflexGrid1", 2, "Frame5", 2, {120, 720, w - 600, 1020}, "Only shaded variables can be edited");
    // Hidden at first, this spin bar starts at 8535 - 435 = 8100, 45 twips past the grid's right
    // edge at 120 + 7935 = 8055.
    t[n++] = {.Type = T::Panel, .Name = "VScroll1", .Index = 2, .Container = "Frame5", .ContainerIndex = 2,
              .Box = {w - 435, 720, 255, 1020}, .Visible = false, .Make = MakeSpinBar};
    // The execute buttons are numbered per place, not in order: 1 in frame 1, then 0, 3 and 2 in
    // panels 2, 3 and 4.
    t[n++] = Button("execute", 0, "Frame5", 2, {120, 1860, 1100, 375}, "Send",
                    "Send Request concerning changes in Overdraft, /Repayments of Loans, or Request for New Loans");
    t[n++] = CopyButton(4, "Frame5", 2, {w - 2220, 1860, 495, 375});
    t[n++] = Button("closebutton", 2, "Frame5", 2, {w - 1620, 1860, 1100, 375}, "Close", {});
  }
  // Panel 3: one transaction's characteristics.
  {
    const double w = kPanels[3].Width, h = kPanels[3].Height;
    t[n++] = Panel(3);
    t[n++] = Grid("MsflexGrid2", 3, "Frame5", 3, {120, 300, w - 240, h - 900});
    t[n++] = Button("execute", 3, "Frame5", 3, {120, h - 495, 1600, 375}, "Execute", "Display Transaction");
    t[n++] = Button("closebutton", 3, "Frame5", 3, {w - 1220, h - 495, 1100, 375}, "Close", {});
  }
  // Panel 4: the repayment schedule of a new loan.
  {
    const double w = kPanels[4].Width, h = kPanels[4].Height;
    t[n++] = Panel(4);
    t[n++] = {.Type = T::Label, .Name = "Label1", .Container = "Frame5", .ContainerIndex = 4,
              .Box = {120, 300, w - 240, 495}, .Font = kSansSerif8Bold, .ForeColor = kWhite, .BackStyle = 0,
              .WordWrap = true};
    t[n++] = Grid("MsflexGrid2", 4, "Frame5", 4, {120, 900, w - 240, h - 1500});
    t[n++] = Button("execute", 2, "Frame5", 4, {120, h - 495, 2400, 375}, "Send",
                    "Send Loan Application for Approval.");
    t[n++] = CopyButton(5, "Frame5", 4, {w - 2220, h - 495, 495, 375});
    t[n++] = Button("closebutton", 4, "Frame5", 4, {w - 1620, h - 495, 1100, 375}, "Close", {});
  }
  // The in-cell editor over the cell being edited.
  t[n++] = {.Type = T::KeyCatcher, .Name = "TextGrid", .Box = {0, 0, 1000, 285}, .Font = kSansSerif8,
            .ForeColor = kBlack, .Visible = false};

  // The pop-up hint last, so that it stands above everything.
  for (const ControlSpec& row : HintControlRows()) t[n++] = row;
  // A throw reached while kBuilt is evaluated makes the build fail rather than the running
  // program.
  if (n > t.size()) throw "the table is larger than its rows";
  // Rows past n remain default-constructed and are never handed out.
  return std::pair{t, n};
}

// Evaluated at compile time into static storage, so the span below stays valid for the program's
// whole run.
constexpr auto kBuilt = BuildTable();

}  // namespace

ControlTable FinanceControlTable() {
  // Only the filled prefix is published, under the name Finance.
  return {"Finance", std::span<const ControlSpec>(kBuilt.first.data(), kBuilt.second)};
}

}  // namespace krvg
