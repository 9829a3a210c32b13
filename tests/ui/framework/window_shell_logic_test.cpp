/*
 * Tests the pure rules behind the window shell. A PanelDrag keeps the grab offset that the first
 * entering drag-over records. DropPanel turns a drop point on a target into the panel's new place,
 * or into none, and then always clears the offset. PlanMouseUp gives a three-flag plan for each
 * source and button. The rest cover the Ctrl+Shift+C key and its effect in each window, the sales
 * report's arrow keys, and the comment-button bits of the shell members.
 */
#include "ui/framework/window_shell_logic.h"

#include <gtest/gtest.h>

namespace krvg {
namespace {

TEST(PanelDragTest, TheFirstEnteringDragOverRecordsTheGrabPointAndLaterOnesKeepIt) {
  PanelDrag drag;
  // The enter at (300, 200) sets the offset. The later over and leave events, at other points,
  // leave it alone.
  NotePanelDragOver(drag, 2, kDragEnter, 300, 200);
  NotePanelDragOver(drag, 2, kDragOver, 350, 260);
  NotePanelDragOver(drag, 2, kDragLeave, 900, 900);
  // Entering another panel while the grab point is recorded changes nothing but the source.
  NotePanelDragOver(drag, 3, kDragEnter, 40, 50);
  EXPECT_EQ(drag.DraggedPanel, 3);
  EXPECT_EQ(drag.GrabOffsetX, 300);
  EXPECT_EQ(drag.GrabOffsetY, 200);
}

TEST(PanelDragTest, TheGrabPointLandsUnderThePointerWhateverTheTarget) {
  struct Case {
    const char* what;
    DropTarget target;
    float x, y;
    std::optional<PanelPlace> place;
  };
  // Form: 5000-300, 4000-200 gives (4700, 3800). Frame at (1000, 2000): 1000+100-300=800 and
  // 2000+100-200=1900. Grid at (120, 360) inside a container at (6000, 3000): 6000+120+50-300=5870
  // and 3000+360+60-200=3220. A control with no drop handler gives no place.
  const Case cases[] = {
      {"the window", {DropKind::Form}, 5000, 4000, PanelPlace{4700, 3800}},
      {"a frame", {DropKind::Frame, 1000, 2000}, 100, 100, PanelPlace{800, 1900}},
      {"a grid in a panel", {DropKind::Grid, 120, 360, 6000, 3000}, 50, 60, PanelPlace{5870, 3220}},
      {"a button", {DropKind::NoDropHandler, 700, 700}, 10, 10, std::nullopt},
  };
  for (const auto& c : cases) {
    PanelDrag drag;
    NotePanelDragOver(drag, 0, kDragEnter, 300, 200);
    EXPECT_EQ(DropPanel(drag, c.target, c.x, c.y), c.place) << c.what;
    // Every drop forgets the grab point, so the next drag takes its own.
    EXPECT_EQ(drag.GrabOffsetX, 0) << c.what;
    EXPECT_EQ(drag.GrabOffsetY, 0) << c.what;
  }
}

TEST(PanelDragTest, APanelDroppedOnItselfMovesByThePointersTravel) {
  PanelDrag drag;
  const DropTarget panel{DropKind::Frame, 2000, 1500};
  NotePanelDragOver(drag, 1, kDragEnter, 400, 300);
  // The pointer moved 250 twips right and 100 up, still over the panel.
  EXPECT_EQ(DropPanel(drag, panel, 650, 200), (PanelPlace{2250, 1400}));
}

TEST(MouseUpTest, RightButtonOpensTheMenuAndTheHintGoesAsEachSourceWants) {
  using S = MouseUpSource;
  // Button 2 sets the second flag for every source except the hint grid. Buttons 1 and 4 never set
  // it.
  EXPECT_EQ(PlanMouseUp(S::Window, 2), (MouseUpPlan{false, true, false}));
  EXPECT_EQ(PlanMouseUp(S::Window, 1), (MouseUpPlan{false, false, false}));
  EXPECT_EQ(PlanMouseUp(S::GridWithHints, 2), (MouseUpPlan{true, true, false}));
  EXPECT_EQ(PlanMouseUp(S::GridWithHints, 1), (MouseUpPlan{true, false, false}));
  EXPECT_EQ(PlanMouseUp(S::GridMenuFirst, 2), (MouseUpPlan{false, true, true}));
  EXPECT_EQ(PlanMouseUp(S::Grid, 4), (MouseUpPlan{false, false, false}));
  // The hint grid itself only hides.
  EXPECT_EQ(PlanMouseUp(S::HintGrid, 2), (MouseUpPlan{true, false, false}));
}

TEST(ShellKeysTest, CtrlShiftCWithOrWithoutAlt) {
  // The shift mask adds Shift 1, Ctrl 2 and Alt 4, so 3 is Ctrl+Shift and 7 adds Alt. Key 67 is C.
  EXPECT_TRUE(IsCashFlowKey(67, 3));
  EXPECT_TRUE(IsCashFlowKey(67, 7));
  EXPECT_FALSE(IsCashFlowKey(67, 1));
  EXPECT_FALSE(IsCashFlowKey(67, 2));
  EXPECT_FALSE(IsCashFlowKey(67, 0));
  EXPECT_FALSE(IsCashFlowKey(68, 3));

  // Bank, bs and CashFlow toggle, matched without regard to case. Other windows only show.
  EXPECT_EQ(CashFlowKeyEffectIn("Bank"), CashFlowKeyEffect::Toggle);
  EXPECT_EQ(CashFlowKeyEffectIn("bs"), CashFlowKeyEffect::Toggle);
  EXPECT_EQ(CashFlowKeyEffectIn("CashFlow"), CashFlowKeyEffect::Toggle);
  EXPECT_EQ(CashFlowKeyEffectIn("Sales_report"), CashFlowKeyEffect::Show);
  EXPECT_EQ(CashFlowKeyEffectIn("PL"), CashFlowKeyEffect::Show);

  // 37 and 39 are the left and right arrow keys. 38 (up) steps nothing.
  EXPECT_EQ(SalesReportYearKey(37), YearStep::Previous);
  EXPECT_EQ(SalesReportYearKey(39), YearStep::Next);
  EXPECT_EQ(SalesReportYearKey(38), YearStep::None);
}

TEST(ShellMembersTest, CommentsFlagsAndTheMembersBitsTheyAllow) {
  // With every flag byte zero, no shell member's comment button is allowed.
  CommentsFlagBytes flags{};
  for (const WindowDescriptor* row : GameWindows().Classes())
    if (row->Shell) {
      EXPECT_FALSE(CommentsButtonAllowed(flags, row->Shell->CommentsByte, row->Shell->CommentsBit)) << row->ClassName;
    }
  flags[1] = 0x20;
  const ShellMember* productions = FindShellMember("productions");
  ASSERT_NE(productions, nullptr);
  EXPECT_TRUE(CommentsButtonAllowed(flags, productions->CommentsByte, productions->CommentsBit));
  // Byte 3 holds no set bit, and bit 8 lies outside a byte, so both are refused.
  EXPECT_FALSE(CommentsButtonAllowed(flags, 3, 0));
  EXPECT_FALSE(CommentsButtonAllowed(flags, 1, 8));
  EXPECT_EQ(productions->StopSet, StopControlSet::AtEveryActivation);
  EXPECT_EQ(FindShellMember("Sales_report")->StopControl, "Command1");
  // "QA" has no shell member.
  EXPECT_EQ(FindShellMember("QA"), nullptr);
}

}  // namespace
}  // namespace krvg
