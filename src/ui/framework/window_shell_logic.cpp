/*
 * Shell rules without any UI toolkit: a drag-over records which panel moves and where it was
 * grabbed. The drop turns the pointer point into a panel place by adding the target's own offsets
 * and subtracting the grab point, then forgets that point. The other functions map a released
 * button, a key code, a flag bit or a window class looked up in the catalog to a plan or an
 * answer.
 */
#include "ui/framework/window_shell_logic.h"

#include "ui/framework/window_contract_logic.h"

namespace krvg {

void NotePanelDragOver(PanelDrag& drag, int sourcePanel, int state, float x, float y) {
  drag.DraggedPanel = sourcePanel;
  // A grab point of exactly (0, 0) counts as none, so a grab at the panel's very corner is taken
  // again on the next enter.
  if (state == kDragEnter && drag.GrabOffsetX == 0 && drag.GrabOffsetY == 0) {
    drag.GrabOffsetX = x;
    drag.GrabOffsetY = y;
  }
}

std::optional<PanelPlace> DropPanel(PanelDrag& drag, const DropTarget& target, float x, float y) {
  std::optional<PanelPlace> place;
  switch (target.Kind) {
    case DropKind::Form:
      place = PanelPlace{double(x) - drag.GrabOffsetX, double(y) - drag.GrabOffsetY};
      break;
    case DropKind::Frame:
      place = PanelPlace{target.Left + x - drag.GrabOffsetX, target.Top + y - drag.GrabOffsetY};
      break;
    case DropKind::Grid:
      // Both offsets add up: a grid at 120 in a frame at 840, dropped at x 500 with grab 200,
      // lands at 840 + 120 + 500 - 200 = 1260.
      place = PanelPlace{target.Left + target.ContainerLeft + x - drag.GrabOffsetX,
                         target.Top + target.ContainerTop + y - drag.GrabOffsetY};
      break;
    case DropKind::NoDropHandler:
      break;
  }
  drag.GrabOffsetX = 0;
  drag.GrabOffsetY = 0;
  return place;
}

MouseUpPlan PlanMouseUp(MouseUpSource source, int button) {
  // Only the right button asks for the menu, and the hint grid never does.
  const bool right = button == kRightButton;
  switch (source) {
    case MouseUpSource::Window:
    case MouseUpSource::Grid:
      return {false, right, false};
    case MouseUpSource::GridWithHints:
      return {true, right, false};
    case MouseUpSource::GridMenuFirst:
      return {false, right, true};
    case MouseUpSource::HintGrid:
      return {true, false, false};
  }
  return {};
}

// Both low bits must be set and higher ones are ignored: shift 7 passes, shift 2 fails.
bool IsCashFlowKey(int keyCode, int shift) { return keyCode == kKeyCodeC && (shift & 3) == 3; }

CashFlowKeyEffect CashFlowKeyEffectIn(std::string_view windowClass, const WindowCatalog& windows) {
  const WindowDescriptor* row = windows.FindClass(windowClass);
  // A class missing from the catalog only shows the tool window.
  return row && row->CashFlowKeyToggles ? CashFlowKeyEffect::Toggle : CashFlowKeyEffect::Show;
}

YearStep SalesReportYearKey(int keyCode) {
  if (keyCode == kKeyCodeLeft) return YearStep::Previous;
  if (keyCode == kKeyCodeRight) return YearStep::Next;
  return YearStep::None;
}

bool CommentsButtonAllowed(const CommentsFlagBytes& flags, int byte, int bit) {
  if (byte < 0 || byte >= int(flags.size()) || bit < 0 || bit > 7) return false;
  return (flags[size_t(byte)] >> bit) & 1;
}

const ShellMember* FindShellMember(std::string_view windowClass, const WindowCatalog& windows) {
  const WindowDescriptor* row = windows.FindClass(windowClass);
  return row && row->Shell ? &*row->Shell : nullptr;
}

}  // namespace krvg
