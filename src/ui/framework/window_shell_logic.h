// The rules of the shell that every decision and report window shares, without Qt: where a
// dragged panel lands, what a mouse button released on the window does, which keys the window
// and its key catcher answer, when the comments button shows, and the identity, debug and
// comments details of the windows that carry the shell.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/framework/window_descriptors.h"

namespace krvg {

// ---- floating panels ---------------------------------------------------------------------------
// The panel being dragged and the point where it was grabbed, measured from the panel's top-left
// corner in twips; offsets of (0, 0) mean that no grab point is recorded.
struct PanelDrag {
  int DraggedPanel = 0;
  float GrabOffsetX = 0;
  float GrabOffsetY = 0;
};

// The State of a drag-over: the pointer entered the control, left it, or moved over it.
inline constexpr int kDragEnter = 0;
inline constexpr int kDragLeave = 1;
inline constexpr int kDragOver = 2;

// A drag-over of a floating panel: the source panel becomes the dragged one, and on entering a
// panel without a recorded grab point, (x, y) (relative to the panel under the pointer) becomes
// the grab point. The first drag-over comes from the grabbed panel itself, so that is where the
// grab point is taken.
void NotePanelDragOver(PanelDrag& drag, int sourcePanel, int state, float x, float y);

// What the dragged panel was dropped on. Positions are in twips: a frame's Left and Top on the
// window; a grid's Left and Top in the frame that holds it, and that frame's Left and Top.
enum class DropKind { Form, Frame, Grid, NoDropHandler };
struct DropTarget {
  DropKind Kind = DropKind::Form;
  double Left = 0;
  double Top = 0;
  double ContainerLeft = 0;
  double ContainerTop = 0;
};

struct PanelPlace {
  double Left = 0;
  double Top = 0;
  bool operator==(const PanelPlace&) const = default;
};

// The new place of the dragged panel for a drop at (x, y), relative to the target: its grab point
// lands under the pointer. The grab point is forgotten afterwards. A control without a drop
// handler moves nothing (nullopt), and its drop forgets the grab point as well, so that a later
// drag takes its own.
std::optional<PanelPlace> DropPanel(PanelDrag& drag, const DropTarget& target, float x, float y);

// ---- mouse buttons released on the window --------------------------------------------------------
enum class MouseUpSource {
  Window,         // the window's own surface, a fixed frame or a floating panel
  GridWithHints,  // a grid that shows hints: the hint goes, then the menu
  GridMenuFirst,  // market's decision grids: the menu first, the hint when it has closed
  Grid,           // a grid without hints
  HintGrid,       // the hint grid itself: it hides, no menu
};
struct MouseUpPlan {
  bool HideHintBefore = false;
  bool ShortcutMenu = false;
  bool HideHintAfter = false;
  bool operator==(const MouseUpPlan&) const = default;
};
inline constexpr int kRightButton = 2;
MouseUpPlan PlanMouseUp(MouseUpSource source, int button);

// ---- keys --------------------------------------------------------------------------------------
inline constexpr int kKeyAsciiEscape = 27;
inline constexpr int kKeyCodeC = 67;
inline constexpr int kKeyCodeLeft = 37;
inline constexpr int kKeyCodeRight = 39;

// Ctrl+Shift+C in a key catcher (KeyCode 67 with Shift bit 0 and Ctrl bit 1 held; Alt may be
// held too).
bool IsCashFlowKey(int keyCode, int shift);

// What Ctrl+Shift+C does to the cash-flow tool window from a window's key catcher: the bank
// statement, the balance sheet and the tool window itself switch it on and off (their rows say
// so); every other window only shows it.
enum class CashFlowKeyEffect { Show, Toggle };
CashFlowKeyEffect CashFlowKeyEffectIn(std::string_view windowClass, const WindowCatalog& windows = GameWindows());

// The sales report's key catcher also steps report 0 through the years with the arrow keys,
// whatever modifiers are held.
enum class YearStep { None, Previous, Next };
YearStep SalesReportYearKey(int keyCode);

// ---- comments button -----------------------------------------------------------------------------
// The three bytes that allow the comments buttons, one bit per window; nothing in this edition
// sets one.
using CommentsFlagBytes = std::array<uint8_t, 3>;
// Whether bit `bit` of byte `byte` is set; a byte or bit outside the flags allows nothing.
bool CommentsButtonAllowed(const CommentsFlagBytes& flags, int byte, int bit);

// ---- the windows that carry the shell --------------------------------------------------------------
// A window's shell details (caption, stop control, debug labels, comments page and flag bit) are
// in its row; nullptr for a class that does not carry the shell.
const ShellMember* FindShellMember(std::string_view windowClass, const WindowCatalog& windows = GameWindows());

}  // namespace krvg
