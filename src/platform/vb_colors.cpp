#include "platform/vb_colors.h"

#include <array>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace krvg {

namespace {

// One grey family for the whole desktop, numbered as the system colours are numbered.
constexpr std::array<uint32_t, 25> kSystemPalette = {
    0xD4D0C8,  //  0 scroll bars
    0x3A6EA5,  //  1 desktop
    0x0A246A,  //  2 active title bar
    0x808080,  //  3 inactive title bar
    0xD4D0C8,  //  4 menu bar
    0xFFFFFF,  //  5 window background
    0x000000,  //  6 window frame
    0x000000,  //  7 menu text
    0x000000,  //  8 window text
    0xFFFFFF,  //  9 active title bar text
    0xD4D0C8,  // 10 active border
    0xD4D0C8,  // 11 inactive border
    0x808080,  // 12 application workspace
    0x0A246A,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xD4D0C8,  // 15 button face
    0x808080,  // 16 button shadow
    0x808080,  // 17 grey text
    0x000000,  // 18 button text
    0xD4D0C8,  // 19 inactive title bar text
    0xFFFFFF,  // 20 button highlight
    0x404040,  // 21 3-D dark shadow
    0xD4D0C8,  // 22 3-D light
    0x000000,  // 23 tooltip text
    0xFFFFE1,  // 24 tooltip background
};

}  // namespace

QColor VbColorToQColor(VbColor value) {
  if (IsVbSystemColor(value)) {
    const uint32_t index = value & 0x7FFFFFFFu;
    if (index >= kSystemPalette.size()) return QColor(0, 0, 0);
    const uint32_t rgb = kSystemPalette[index];
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

VbColor QColorToVbColor(const QColor& color) {
  return VbRGB(color.red(), color.green(), color.blue());
}

namespace {

// A colour given to a window must not reach into its controls' own faces: only the roles that
// the widget itself paints with are set (Qt hands the others down to the children).
bool PaintsTextArea(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

bool PaintsButtonFace(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w);
}

}  // namespace

void SetWidgetBackColor(QWidget* widget, VbColor value) {
  if (widget == nullptr) return;
  QPalette p = widget->palette();
  const QColor color = VbColorToQColor(value);
  p.setColor(QPalette::Window, color);
  if (PaintsTextArea(widget)) p.setColor(QPalette::Base, color);
  if (PaintsButtonFace(widget)) p.setColor(QPalette::Button, color);
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

void SetWidgetForeColor(QWidget* widget, VbColor value) {
  if (widget == nullptr) return;
  QPalette p = widget->palette();
  const QColor color = VbColorToQColor(value);
  p.setColor(QPalette::WindowText, color);
  if (PaintsTextArea(widget)) p.setColor(QPalette::Text, color);
  if (PaintsButtonFace(widget)) p.setColor(QPalette::ButtonText, color);
  widget->setPalette(p);
}

}  // namespace krvg
