// The control tables of the memo exchange window and of the memo reading dialog.
#pragma once

#include "ui/framework/control_table.h"

namespace krvg {

// The window's dark blue and the colours of its panels.
inline constexpr VbColor kMemoWindowBack = 0x00800000u;
inline constexpr VbColor kMemoPanelBack = 0x00A06020u;
inline constexpr VbColor kMemoLogPanelBack = 0x00808000u;

// Memorandum: the inbox panel Frame2 with ListView1, the compose panel Frame3, the memo-log panel
// Frame5(0) with ListView2 (hidden until the memo-log button opens it), the corporation badge and
// clock, the comments button and the blink icons Image7(0) and Image7(1).
ControlTable MemorandumControlTable();
// MemoDialog: Label1 (date and time), Label3 (heading), the copy list CcList(0), MHeader, MBody,
// ReplyButton and CancelButton.
ControlTable MemoDialogControlTable();

// The design size of the reading dialog in twips.
inline constexpr double kMemoDialogWidth = 8400;
inline constexpr double kMemoDialogHeight = 6360;

}  // namespace krvg
