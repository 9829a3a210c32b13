// Ledger: a report window that exists only in the tests, to show what a new window costs: its
// row, its control table and its group's registration. Shared code (the contract check, the
// shell, the badge, the copy to a spreadsheet) finds it through its row like any game window.
#pragma once

#include <memory>
#include <span>

#include "ui/framework/control_table.h"
#include "ui/framework/form.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/window_capabilities.h"
#include "ui/framework/window_descriptors.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"

namespace krvg::testing::ui_ledger {

inline constexpr WindowDescriptor kRows[] = {
    {.ClassName = "Ledger", .Tag = "ledger", .BadgeLabels = true, .CommentsBesideQuit = true,
     .Methods = {WindowMethod::UpdateDisplayDistant, WindowMethod::UpdateArrows},
     .Controls = {.ShortcutMenu = true, .BadgeLayout = 1},
     .Shell = ShellMember{"Ledger * Demo", "stopbutton", "stop", StopControlSet::AtLoad, {"Label2"}, 9, 1, 3},
     .Copy = {{0, 1, {3, true, GridArrangement::Stacked, CopyWorkbook::ExcelWorksheet}}}},
};

inline constexpr ControlSpec kControls[] = {
    {.Type = ControlType::FlexGrid, .Name = "MsflexGrid1", .Box = {600, 600, 6000, 1500}, .Rows = 2, .Cols = 3,
     .FixedRows = 1, .FixedCols = 1},
    {.Type = ControlType::CommandButton, .Name = "stopbutton", .Box = {9000, 240, 900, 300}, .Caption = "stop",
     .Visible = false},
    {.Type = ControlType::Label, .Name = "Label2", .Box = {9000, 600, 1800, 255}, .Visible = false},
    // The corporation badge and its clock.
    {.Type = ControlType::Shape, .Name = "Shape4", .Box = {600, 6600, 2400, 2400}},
    {.Type = ControlType::Shape, .Name = "Shape5", .Box = {700, 6700, 2200, 2200}},
    {.Type = ControlType::Image, .Name = "Image1", .Box = {1200, 6720, 900, 900}},
    {.Type = ControlType::Line, .Name = "Line1"},
    {.Type = ControlType::Line, .Name = "Line2"},
    {.Type = ControlType::Label, .Name = "label1000", .Index = 0, .Box = {600, 7700, 2400, 255}},
    {.Type = ControlType::Label, .Name = "label1000", .Index = 1, .Box = {600, 7955, 2400, 255}},
    {.Type = ControlType::Label, .Name = "label1000", .Index = 2, .Box = {600, 8210, 2400, 255}},
    {.Type = ControlType::Label, .Name = "label1000", .Index = 3, .Box = {600, 8465, 2400, 255}},
    {.Type = ControlType::Image, .Name = "Image10", .Box = {1300, 8400, 480, 480}, .Stretch = true},
    {.Type = ControlType::Label, .Name = "Label10", .Box = {1300, 8450, 300, 200}},
    {.Type = ControlType::Image, .Name = "Image11", .Box = {600, 8400, 600, 480}, .Stretch = true},
    {.Type = ControlType::CommandButton, .Name = "CommentsButton", .Box = {2100, 8400, 375, 375}, .Visible = false},
};
inline constexpr ControlTable kTable = {"Ledger", kControls};

class Ledger : public Form, public IUpdateDisplayDistant, public IUpdateArrows {
 public:
  explicit Ledger(WindowEnvironment& env) : Form(env, "Ledger", "ledger") {
    BuildLayout(*this, this, kTable);
    BuildShortcutMenu(*this);
  }
  void formLoad() override { ShellFormLoad(Env(), *this); }
  void formActivate() override { ShellFormActivate(Env(), *this); }
  void update_display(int16_t) override { ++Refreshes; }
  void UpdateArrows() override { ++ArrowUpdates; }

  int Refreshes = 0;
  int ArrowUpdates = 0;
};

// The group's registration: its rows (a test leaves them out to see the check fail), then its
// window.
inline void RegisterWindows(WindowEnvironment& env, std::span<const WindowDescriptor> rows = kRows) {
  env.Windows.Add(rows);
  env.Registry.RegisterClass("Ledger", [](WindowEnvironment& e) { return std::make_unique<Ledger>(e); });
}

}  // namespace krvg::testing::ui_ledger
