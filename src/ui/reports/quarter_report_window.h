// The part the two operations reports share as windows: one completed quarter of the player's
// corporation, opened on the last one, stepped a quarter or a year at a time by the arrows and by
// the Left and Right keys, with the corporation badge and clock at the top left, the quit picture,
// Esc, the debug-only stop button, the key catcher with Ctrl+Shift+C for the cash-flow tool
// window and the comments button. A report gives its class, Tag, blocks and comments page, builds
// its own grids and draws them in update_display; the quarter rules are quarter_report_logic's.
#pragma once

#include <array>
#include <string>

#include "ui/framework/badge_controls.h"
#include "ui/framework/control_table.h"
#include "ui/framework/form.h"
#include "ui/reports/quarter_report_logic.h"

class QPushButton;

namespace krvg {

class FlexGrid;
class KeyCatcher;
class WindowShell;

// The corporation badge and clock of the decision windows, moved to the top left of a report
// and narrowed to the room beside its grids, with its quit picture at `image1`.
constexpr std::array<ControlSpec, 13> ReportBadgeRows(ControlBox image1) {
  std::array<ControlSpec, 13> t = BadgeControlRows();
  const double top = image1.Top + image1.Height + 60;
  const ControlBox labels[] = {
      {120, top, 2460, 375}, {120, top + 340, 2460, 735}, {120, top + 1080, 2460, 255}, {120, top + 1320, 2460, 255}};
  for (ControlSpec& row : t) {
    if (row.Name == "Shape4") row.Box = {60, 120, 2580, 3060};
    if (row.Name == "Shape5") row.Box = {120, 180, 2460, 2940};
    if (row.Name == "label1000") row.Box = labels[row.Index];
    if (row.Name == "Image1") row.Box = image1;
    if (row.Name == "Image10") row.Box = {1080, top + 1560, 480, 480};
    if (row.Name == "Label10") row.Box = {1200, top + 1610, 240, 180};
    if (row.Name == "Image11") row.Box = {0, 0, 1440, 1080};
    if (row.Name == "CommentsButton") row.Box = {1800, 1320, 372, 372};
  }
  return t;
}

class QuarterReportWindow : public Form, public IUpdateDisplayDistant, public IUpdateArrows {
  Q_OBJECT
 public:
  struct Design {
    std::string ClassName;
    std::string Tag;
    std::string Caption;
    std::string BlockCodes;
    int CommentsPage = 0;
    int CommentsBit = 0;  // of CommentsFlags(1)
  };
  QuarterReportWindow(WindowEnvironment& env, Design design);
  ~QuarterReportWindow() override;

  void formLoad() override;
  void formActivate() override;
  void UpdateArrows() override;

  // Arrow 0 a quarter, arrow 1 a year; a step that would leave the completed quarters does nothing.
  void ShowPreviousPeriod(int arrow);
  void ShowNextPeriod(int arrow);
  // The window's one key handler for the steps: Left and Right, whatever control has the focus.
  // Returns whether the key was a step key.
  bool Form_KeyDown(int KeyCode, int Shift);
  // The key catcher's own keys (Ctrl+Shift+C).
  void Text1_KeyDown(int KeyCode, int Shift);

  int ShownQuarter() const { return shownQuarter_; }
  // How the report reads its quarters (tests count the reads).
  void SetCompanyBlockReader(CompanyBlockReader read) { read_ = std::move(read); }

  FlexGrid* MsflexGrid1 = nullptr;  // the title
  std::array<QPushButton*, 2> leftarrow{};
  std::array<QPushButton*, 2> rightarrow{};
  KeyCatcher* Text1 = nullptr;

 protected:
  // After the window's controls are built: the arrows, keys, quit picture, stop and comments
  // buttons and the shell are wired.
  void WireReport();
  WindowShell& Shell() const { return *shell_; }
  // The title grid as wide and high as itself, centred; the logo beside it copies the badge's.
  void LayOutTitleGrid(const std::string& text);

 private:
  void ShowQuarter(int quarter);
  // Reads both quarters; a company file that cannot be read is told and the report stays as drawn.
  bool ReadShownQuarter();

  Design design_;
  WindowShell* shell_ = nullptr;
  int shownQuarter_ = 0;
  CompanyBlockReader read_;
};

}  // namespace krvg
