/*
 * Draws a push button whose caption wraps at word boundaries when it is wider than the contents
 * box. Wraps measures the caption without its '&' mnemonic markers against CaptionBox. paintEvent
 * then has the style draw a captionless button and lays the caption into that box itself. Buttons
 * with an icon, or whose caption fits, keep ordinary push-button painting.
 */
#include "platform/command_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace krvg {

namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

}  // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

QRect CommandButton::CaptionBox() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

bool CommandButton::Wraps() const {
  return icon().isNull() && !text().isEmpty() &&
         fontMetrics().horizontalAdvance(QString(text()).remove(u'&')) > CaptionBox().width();
}

int CommandButton::CaptionLineCount() const {
  if (text().isEmpty()) return 0;
  if (!Wraps()) return 1;
  const QRect box = CaptionBox();
  const QRect needed = fontMetrics().boundingRect(QRect(0, 0, box.width(), 10000), kCaptionFlags, text());
  // Rounds the wrapped height to whole lines: 45 pixels at a line spacing of 16 gives (45 + 8) /
  // 16 = 3.
  return qMax(1, (needed.height() + fontMetrics().lineSpacing() / 2) / fontMetrics().lineSpacing());
}

void CommandButton::paintEvent(QPaintEvent* event) {
  if (!Wraps()) {
    QPushButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // Without its text the style draws frame, state and focus but no caption.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect box = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.drawItemText(box, kCaptionFlags, palette(), isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace krvg
