// The game's colour values and how they paint.
//
// Windows and grids keep colours exactly as the game writes them: &H00BBGGRR& (blue, green and
// red bytes, red lowest) or a system colour, which has the high bit set and the number of the
// system colour in its low byte (&H80000004& is the menu colour). Models store these raw values
// and read them back unchanged; only painting turns them into QColor.
#pragma once

#include <cstdint>

#include <QColor>

class QWidget;

namespace krvg {

// A raw colour value. The game's Long colours are signed (&H8000000F& reads -2147483633); take
// them in with VbColorFromLong.
using VbColor = uint32_t;

constexpr VbColor VbColorFromLong(int32_t value) { return static_cast<VbColor>(value); }
constexpr int32_t VbColorToLong(VbColor value) { return static_cast<int32_t>(value); }

// RGB(r, g, b) as the game writes it: red in the lowest byte.
constexpr VbColor VbRGB(int r, int g, int b) {
  return static_cast<VbColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The system colours the windows use.
constexpr VbColor kVbSystemFlag = 0x80000000u;
constexpr VbColor kVbScrollBars = 0x80000000u;
constexpr VbColor kVbDesktop = 0x80000001u;
constexpr VbColor kVbMenuBar = 0x80000004u;  // the "system menu colour" of disabled buttons
constexpr VbColor kVbWindowBackground = 0x80000005u;
constexpr VbColor kVbMenuText = 0x80000007u;
constexpr VbColor kVbWindowText = 0x80000008u;
constexpr VbColor kVbHighlight = 0x8000000Du;
constexpr VbColor kVbHighlightText = 0x8000000Eu;
constexpr VbColor kVbButtonFace = 0x8000000Fu;
constexpr VbColor kVbButtonShadow = 0x80000010u;
constexpr VbColor kVbGrayText = 0x80000011u;
constexpr VbColor kVbButtonText = 0x80000012u;
constexpr VbColor kVbInfoText = 0x80000017u;
constexpr VbColor kVbInfoBackground = 0x80000018u;

constexpr VbColor kVbWhite = 0x00FFFFFFu;
constexpr VbColor kVbBlack = 0x00000000u;

constexpr bool IsVbSystemColor(VbColor value) { return (value & kVbSystemFlag) != 0; }

// The colour a raw value paints. System colours come from one fixed palette, so that a window
// looks the same on every desktop theme (the menu colour is one light grey). A system colour
// number the palette does not know paints black; the byte above blue is ignored for plain
// colours.
QColor VbColorToQColor(VbColor value);

// The plain colour value of a QColor (never a system colour).
VbColor QColorToVbColor(const QColor& color);

// A control's BackColor (filled behind it) and ForeColor (its text), from raw values.
void SetWidgetBackColor(QWidget* widget, VbColor value);
void SetWidgetForeColor(QWidget* widget, VbColor value);

}  // namespace krvg
