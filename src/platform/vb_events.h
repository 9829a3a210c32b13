// Keys and mouse buttons as the windows' handlers receive them: KeyCode (the key's code, the
// same for "a" and "A"), KeyAscii (the character typed), Shift (bit 0 Shift, bit 1 Ctrl, bit 2
// Alt) and Button (1 left, 2 right, 4 middle).
#pragma once

#include <Qt>

class QKeyEvent;

namespace krvg {

constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;

// Key codes the windows test.
constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKeyF1 = 112;
constexpr int vbKeyF12 = 123;

// The KeyCode of a key event (0 when the key has none).
int VbKeyCode(const QKeyEvent& event);
// The same from a key and whether it came from the keypad.
int VbKeyCode(int qtKey, bool keypad);

// The KeyAscii of a key press: the typed character in code page 1252, control characters
// included (Enter 13, Esc 27, Ctrl+C 3); 0 when the key types nothing.
int VbKeyAscii(const QKeyEvent& event);

int VbShiftState(Qt::KeyboardModifiers modifiers);

// The button of a press or release, and the buttons held during a move.
int VbMouseButton(Qt::MouseButton button);
int VbMouseButtons(Qt::MouseButtons buttons);

}  // namespace krvg
