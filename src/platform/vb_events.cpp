/*
 * Translates Qt key and mouse events into the integer codes the windows' handlers read: KeyCode,
 * KeyAscii, the Shift bits and the Button bits. The QKeyEvent overloads only take the key, text
 * and modifiers out of the event and leave the mapping to plain functions, so VbKeyCode(int, bool)
 * works without an event. The functions keep no state, and an unmapped key or button gives 0.
 */
#include "platform/vb_events.h"

#include <QKeyEvent>

#include "platform/game_text.h"

namespace krvg {

// Keypad keys are tried first so a keypad digit or operator gets its own code, and unlisted keypad
// keys fall through to the main table. For example, Key_5 with the keypad flag gives 96 + 5 = 101,
// and without it gives 0x35.
int VbKeyCode(int key, bool keypad) {
  if (keypad) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
    switch (key) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period: case Qt::Key_Comma: return 110;
      case Qt::Key_Slash: return 111;
      default: break;  // keypad navigation keys and Enter read like the others
    }
  }
  // Qt numbers letters and digits with their upper-case ASCII codes, so the key is already the
  // KeyCode: Key_A gives 65 for both "a" and "A".
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
  // Function keys form one block: F5 gives 112 + 4 = 116 and F24 gives 135.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vbKeyF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab: case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Shifted digits of the usual layout report the digit's key, as the key is the same.
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    // Each punctuation key gives one code for both of its characters, so ";" and ":" both give
    // 186.
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    default: return 0;
  }
}

int VbKeyCode(const QKeyEvent& event) {
  // Only the keypad flag is read here; Shift, Ctrl and Alt reach the handlers through
  // VbShiftState.
  return VbKeyCode(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

int VbKeyAscii(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) {
    // Some platforms send no text for Enter, Esc or Backspace; they still type a character.
    switch (event.key()) {
      case Qt::Key_Return: case Qt::Key_Enter: return 13;
      case Qt::Key_Escape: return 27;
      case Qt::Key_Backspace: return 8;
      default: return 0;
    }
  }
  // Only the first character counts. The byte is read as unsigned, so characters above 127 give
  // 128 to 255 rather than a negative value, and text that converts to no bytes gives 0.
  const std::string bytes = QStringToGameText(text.left(1));
  return bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
}

int VbShiftState(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  // The bits add up, so Shift+Alt gives 1 | 4 = 5. Meta and the keypad flag are ignored.
  if (modifiers.testFlag(Qt::ShiftModifier)) shift |= vbShiftMask;
  if (modifiers.testFlag(Qt::ControlModifier)) shift |= vbCtrlMask;
  if (modifiers.testFlag(Qt::AltModifier)) shift |= vbAltMask;
  return shift;
}

int VbMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
  }
}

int VbMouseButtons(Qt::MouseButtons buttons) {
  int result = 0;
  // Every held button is reported at once, so left and middle together give 1 | 4 = 5.
  if (buttons.testFlag(Qt::LeftButton)) result |= vbLeftButton;
  if (buttons.testFlag(Qt::RightButton)) result |= vbRightButton;
  if (buttons.testFlag(Qt::MiddleButton)) result |= vbMiddleButton;
  return result;
}

}  // namespace krvg
