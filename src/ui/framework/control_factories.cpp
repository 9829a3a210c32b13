/*
 * Creates the widgets for a table row's Make column, taking the caption and index from the row;
 * the spin bar ignores the row and always starts at 0.
 */
#include "ui/framework/control_factories.h"

#include <string>

#include <QGroupBox>

#include "platform/game_text.h"
#include "platform/vb_scroll_bar.h"
#include "ui/framework/window_shell.h"

namespace krvg {

QWidget* MakeCaptionedFrame(const ControlSpec& design, QWidget* parent) {
  auto* frame = new QGroupBox(GameTextToQString(std::string(design.Caption)), parent);
  // Filled with the palette background so the frame hides what lies under it.
  frame->setAutoFillBackground(true);
  return frame;
}

QWidget* MakeFloatingPanel(const ControlSpec& design, QWidget* parent) {
  return new FloatingPanel(design.Index, GameTextToQString(std::string(design.Caption)), parent);
}

QWidget* MakeSpinBar(const ControlSpec&, QWidget* parent) {
  auto* bar = new VbScrollBar(Qt::Vertical, parent);
  bar->SetRange(-32700, 32000);
  bar->SetValue(0);
  return bar;
}

}  // namespace krvg
