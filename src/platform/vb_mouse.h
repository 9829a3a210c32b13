// Shared by the controls that report mouse events the way the windows' handlers take them:
// MouseDown, MouseUp and MouseMove with (Button, Shift, X, Y), then Click on a left-button
// release over the control. A double click reports MouseDown, MouseUp, Click, DblClick, MouseUp:
// the release that ends it clicks no second time. Each control gives its own coordinate
// conversion.
#pragma once

#include <QMouseEvent>
#include <QWidget>

#include "platform/vb_events.h"

namespace krvg::detail {

template <class Control, class ToX, class ToY>
void ReportMousePress(Control* c, QMouseEvent* e, ToX toX, ToY toY) {
  const QPointF p = e->position();
  emit c->MouseDown(VbMouseButton(e->button()), VbShiftState(e->modifiers()), toX(p.x()), toY(p.y()));
}

template <class Control, class ToX, class ToY>
void ReportMouseRelease(Control* c, QMouseEvent* e, ToX toX, ToY toY, bool& afterDoubleClick) {
  const QPointF p = e->position();
  emit c->MouseUp(VbMouseButton(e->button()), VbShiftState(e->modifiers()), toX(p.x()), toY(p.y()));
  const bool click = e->button() == Qt::LeftButton && c->rect().contains(p.toPoint()) && !afterDoubleClick;
  afterDoubleClick = false;
  if (click) emit c->Click();
}

template <class Control, class ToX, class ToY>
void ReportMouseMove(Control* c, QMouseEvent* e, ToX toX, ToY toY) {
  const QPointF p = e->position();
  emit c->MouseMove(VbMouseButtons(e->buttons()), VbShiftState(e->modifiers()), toX(p.x()), toY(p.y()));
}

}  // namespace krvg::detail
