// The public methods shared code calls on the window on show, one small interface per argument
// list. A window class implements those its callers pass it (window_contract_logic has the
// table); the refresh goes through Form::As<...>() and finds nothing on a window without it.
#pragma once

#include <cstdint>

#include "ui/framework/window_contract_logic.h"

namespace krvg {

// update_display(): the decision windows and the cash-flow tool window.
class IUpdateDisplay {
 public:
  static constexpr WindowMethod kMethod = WindowMethod::UpdateDisplay;
  virtual ~IUpdateDisplay() = default;
  virtual void update_display() = 0;
};

// update_display(distant_control): the statements, the two operations reports and the bank
// statement. distant_control = 1 when new live data arrived from outside the window.
class IUpdateDisplayDistant {
 public:
  static constexpr WindowMethod kMethod = WindowMethod::UpdateDisplayDistant;
  virtual ~IUpdateDisplayDistant() = default;
  virtual void update_display(int16_t distant_control) = 0;
};

// update_display(distant_control, Index1): the sales report, Index1 the report to redraw.
class IUpdateDisplayReport {
 public:
  static constexpr WindowMethod kMethod = WindowMethod::UpdateDisplayReport;
  virtual ~IUpdateDisplayReport() = default;
  virtual void update_display(uint8_t distant_control, uint8_t Index1) = 0;
};

// update_display(Special): the transport window.
class IUpdateDisplaySpecial {
 public:
  static constexpr WindowMethod kMethod = WindowMethod::UpdateDisplaySpecial;
  virtual ~IUpdateDisplaySpecial() = default;
  virtual void update_display(int16_t Special) = 0;
};

// UpDateBourse(): the windows that show exchange quotations.
class IUpDateBourse {
 public:
  static constexpr WindowMethod kMethod = WindowMethod::UpDateBourse;
  virtual ~IUpDateBourse() = default;
  virtual void UpDateBourse() = 0;
};

// UpdateArrows(): the reports with year or quarter arrows.
class IUpdateArrows {
 public:
  static constexpr WindowMethod kMethod = WindowMethod::UpdateArrows;
  virtual ~IUpdateArrows() = default;
  virtual void UpdateArrows() = 0;
};

// update_calendar(): the pending-decisions window.
class IUpdateCalendar {
 public:
  static constexpr WindowMethod kMethod = WindowMethod::UpdateCalendar;
  virtual ~IUpdateCalendar() = default;
  virtual void update_calendar() = 0;
};

// display(): the price-development chart.
class IDisplay {
 public:
  static constexpr WindowMethod kMethod = WindowMethod::Display;
  virtual ~IDisplay() = default;
  virtual void display() = 0;
};

// quit1: the main window's question whether to leave the game (the shortcut menu's last entry).
class IQuitGame {
 public:
  virtual ~IQuitGame() = default;
  virtual void quit1() = 0;
};

}  // namespace krvg
