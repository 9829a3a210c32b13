// Option buttons and check boxes that fire their Click as the windows' handlers expect:
//   option button  Click when it becomes the chosen one, by the player (mouse or arrow keys) or
//                  by SetValue(true); choosing the chosen one again, and un-choosing (the
//                  others of its group, or SetValue(false)), fire nothing. Buttons with the same
//                  parent form one group.
//   check box      Click whenever Value changes, by the player or by SetValue; setting the value
//                  it already has fires nothing. Value 0 unchecked, 1 checked, 2 grayed; a click
//                  by the player unchecks a checked box and checks any other.
// A handler connected to Click sees the new value.
#pragma once

#include <string>

#include <QCheckBox>
#include <QRadioButton>

#include "platform/vb_colors.h"

namespace krvg {

class VbOptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit VbOptionButton(QWidget* parent = nullptr);

  bool Value() const { return isChecked(); }
  void SetValue(bool chosen);

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  void SetBackColor(VbColor c) { SetWidgetBackColor(this, c); }
  void SetForeColor(VbColor c) { SetWidgetForeColor(this, c); }

 signals:
  void Click();

 private:
  std::string caption_;
};

class VbCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit VbCheckBox(QWidget* parent = nullptr);

  int Value() const { return value_; }
  void SetValue(int value);

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  void SetBackColor(VbColor c) { SetWidgetBackColor(this, c); }
  void SetForeColor(VbColor c) { SetWidgetForeColor(this, c); }

 signals:
  void Click();

 protected:
  void nextCheckState() override;

 private:
  void Follow(int state);
  std::string caption_;
  int value_ = 0;
};

}  // namespace krvg
