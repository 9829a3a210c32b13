// A command button whose caption wraps onto more lines at word boundaries when it is wider than
// the button, as the layouts' narrow buttons expect ("Change Window" on two lines); a caption
// that fits shows on one line as on any push button.
#pragma once

#include <QPushButton>

namespace krvg {

class CommandButton : public QPushButton {
 public:
  explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

  // The number of lines the caption takes at the button's present width and font.
  int CaptionLineCount() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect CaptionBox() const;
  bool Wraps() const;
};

}  // namespace krvg
