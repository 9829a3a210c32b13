/*
 * Option buttons and check boxes that fire Click from Qt's own state signals, so a change by the
 * player and one from SetValue report the same way. Captions are converted from game text, with
 * "\r\n" folded to "\n".
 */
#include "platform/vb_option.h"

#include "platform/game_text.h"

namespace krvg {

namespace {

QString ButtonCaption(const std::string& caption) {
  QString text = GameTextToQString(caption);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace

// ---- option button -------------------------------------------------------------------------

VbOptionButton::VbOptionButton(QWidget* parent) : QRadioButton(parent) {
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    if (on) emit Click();
  });
}

void VbOptionButton::SetValue(bool chosen) {
  if (chosen) {
    setChecked(true);  // fires Click through toggled when it was not chosen yet
    return;
  }
  if (!isChecked()) return;
  // Un-choosing is allowed here although the player cannot do it with the mouse.
  const bool exclusive = autoExclusive();
  // A checked auto-exclusive radio button cannot be unchecked in Qt, so exclusivity is lifted just
  // for the uncheck. The resulting toggled(false) fires no Click.
  setAutoExclusive(false);
  setChecked(false);
  setAutoExclusive(exclusive);
}

void VbOptionButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  setText(ButtonCaption(caption));
}

// ---- check box -----------------------------------------------------------------------------

VbCheckBox::VbCheckBox(QWidget* parent) : QCheckBox(parent) {
  connect(this, &QCheckBox::stateChanged, this, [this](int state) { Follow(state); });
}

void VbCheckBox::Follow(int state) {
  const int value = state == Qt::Checked ? 1 : (state == Qt::PartiallyChecked ? 2 : 0);
  // value_ is updated before Click so a handler reads the new value, and an unchanged value fires
  // nothing.
  if (value == value_) return;
  value_ = value;
  emit Click();
}

void VbCheckBox::SetValue(int value) {
  // Out-of-range values count as 0. Grayed needs tristate, or the partial state would not be
  // accepted.
  if (value < 0 || value > 2) value = 0;
  if (value == 2) setTristate(true);
  setCheckState(value == 1 ? Qt::Checked : (value == 2 ? Qt::PartiallyChecked : Qt::Unchecked));
}

void VbCheckBox::nextCheckState() {
  // A player's click turns checked into unchecked and turns unchecked or grayed into checked,
  // never grayed; so 2 becomes 1 and fires Click.
  setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void VbCheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  setText(ButtonCaption(caption));
}

}  // namespace krvg
