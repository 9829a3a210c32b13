/*
 * Wraps QLabel so the caption, colours, alignment and AutoSize behave as the layouts set them.
 * Each change that can alter the text's extent (caption, font, word wrap, border, Place) ends in
 * FitToCaption, which resizes only while AutoSize is on. Mouse events go through the shared
 * vb_mouse helpers and are converted to twips.
 */
#include "platform/vb_label.h"

#include <QFontMetrics>

#include "platform/game_text.h"
#include "platform/vb_mouse.h"

namespace krvg {

VbLabel::VbLabel(QWidget* parent, ScreenMetrics metrics) : QLabel(parent), metrics_(metrics) {
  // Plain text keeps a "<" in a caption from being read as markup. Zero margin and indent leave
  // only the frame between the text and the box, and FitToCaption counts that frame.
  setTextFormat(Qt::PlainText);
  setMargin(0);
  setIndent(0);
  // These calls push the default field values into the widget, because only the setters apply
  // them.
  ApplyAlignment();
  SetBackColor(backColor_);
  SetForeColor(foreColor_);
}

void VbLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  QString text = GameTextToQString(caption);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // "\r\n" pairs are folded first, because replacing lone "\r" first would turn each "\r\n" into
  // two breaks.
  text.replace(QChar('\r'), QChar('\n'));
  setText(text);
  FitToCaption();
}

void VbLabel::SetAutoSize(bool on) {
  autoSize_ = on;
  FitToCaption();
}

void VbLabel::SetWordWrap(bool on) {
  wordWrap_ = on;
  setWordWrap(on);
  FitToCaption();
}

void VbLabel::SetAlignment(int alignment) {
  alignment_ = alignment;
  ApplyAlignment();
}

void VbLabel::ApplyAlignment() {
  Qt::Alignment h = Qt::AlignLeft;
  // Values other than 1 and 2 align left, and the text always sits at the top.
  if (alignment_ == 1) h = Qt::AlignRight;
  if (alignment_ == 2) h = Qt::AlignHCenter;
  setAlignment(h | Qt::AlignTop);
}

void VbLabel::SetBackStyle(int style) {
  backStyle_ = style;
  setAutoFillBackground(style != 0);
  update();
}

void VbLabel::SetBorderStyle(int style) {
  // The style is not stored, and any value other than 1 removes the frame. The refit is needed
  // because the frame width changes.
  if (style == 1) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  FitToCaption();
}

void VbLabel::SetBackColor(VbColor c) {
  backColor_ = c;
  SetWidgetBackColor(this, c);
  // Autofill is set again from backStyle_ after the colour is applied, which keeps a transparent
  // label's back unpainted.
  setAutoFillBackground(backStyle_ != 0);
}

void VbLabel::SetForeColor(VbColor c) {
  foreColor_ = c;
  SetWidgetForeColor(this, c);
}

void VbLabel::SetLayoutFont(const QFont& font) {
  setFont(font);
  FitToCaption();
}

void VbLabel::Place(double left, double top, double width, double height) {
  PlaceTwips(this, metrics_, left, top, width, height);
  FitToCaption();
}

void VbLabel::FitToCaption() {
  if (!autoSize_) return;
  const QFontMetrics fm(font());
  const int frame = 2 * frameWidth();
  const QString t = text();
  if (wordWrap_) {
    const int inner = std::max(width() - frame, 1);
    // The wrap width is the box width less the frame, at least 1. The very tall box keeps the
    // measurement from being clipped.
    const QRect r = fm.boundingRect(QRect(0, 0, inner, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, t);
    // The height never falls below one line, so an empty caption still keeps one line's height.
    resize(width(), std::max(r.height(), fm.height()) + frame);
  } else {
    const QRect r = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft, t);
    // For example, a 50-pixel-wide single line in a 13-pixel font with a border gives 52x15.
    resize(r.width() + frame, std::max(r.height(), fm.height()) + frame);
  }
}

void VbLabel::mousePressEvent(QMouseEvent* e) {
  const auto tw = [this](double px) { return static_cast<float>(metrics_.ToTwips(px)); };
  detail::ReportMousePress(this, e, tw, tw);
}

void VbLabel::mouseReleaseEvent(QMouseEvent* e) {
  const auto tw = [this](double px) { return static_cast<float>(metrics_.ToTwips(px)); };
  detail::ReportMouseRelease(this, e, tw, tw, afterDoubleClick_);
}

void VbLabel::mouseMoveEvent(QMouseEvent* e) {
  const auto tw = [this](double px) { return static_cast<float>(metrics_.ToTwips(px)); };
  detail::ReportMouseMove(this, e, tw, tw);
}

void VbLabel::mouseDoubleClickEvent(QMouseEvent*) {
  afterDoubleClick_ = true;
  emit DblClick();
}

}  // namespace krvg
