// The pending-decisions window PendingDecisions: every decision of the displayed corporation that
// is taken and not yet carried out, listed by category in the upper grid and written into a week
// calendar on its characteristic days in the lower one. The calendar turns by a week, four weeks
// or 52 weeks, or back to the week of the game date; the heartbeat moves the tint of the game day
// with update_calendar; holding a mouse button on a calendar cell shows its text enlarged. The
// window changes no game state; its rules are pending_decisions_logic's.
#pragma once

#include <array>
#include <cstdint>

#include <QPointer>
#include <QRect>
#include <QTimer>

#include "ui/framework/form.h"
#include "ui/framework/window_capabilities.h"

class QPushButton;

namespace krvg {

class FlexGrid;
class KeyCatcher;
class VbLabel;
class VbPictureBox;
class WindowShell;

inline constexpr const char* kPendingDecisionsClass = "PendingDecisions";

class PendingDecisions : public Form, public IUpdateCalendar {
  Q_OBJECT
 public:
  explicit PendingDecisions(WindowEnvironment& env);
  ~PendingDecisions() override;

  void formLoad() override;
  void formActivate() override;
  // The zoomed cell shows only while the calendar is held.
  void PutAwayPress() override;
  // Moves the tint of the game day in the calendar's headings.
  void update_calendar() override;

  // ---- the handlers ---------------------------------------------------------------------------
  void FillPendingDecisionList();
  void ShowWeekCalendar();
  void leftarrow_Click(int Index);
  void rightarrow_Click(int Index);
  void doublearrow_Click();
  void Timer1_Timer();
  void MsflexGrid2_MouseDown(int Button);
  void MsflexGrid2_MouseUp(int Button);
  void Text1_KeyDown(int KeyCode, int Shift);
  void XL_Click(int Index);

  int32_t WeekStart = 0;
  FlexGrid* MsflexGrid1 = nullptr;
  FlexGrid* MsflexGrid2 = nullptr;
  VbPictureBox* Picture1 = nullptr;
  VbPictureBox* Picture2 = nullptr;
  KeyCatcher* Text1 = nullptr;
  QWidget* Frame1 = nullptr;
  std::array<QPushButton*, 3> leftarrow{};
  std::array<QPushButton*, 3> rightarrow{};
  QPushButton* doublearrow = nullptr;
  std::array<QPushButton*, 1> XL{};
  // The page turn's clock. The window's own, as every clock of a window is, so that it stops when
  // the window goes (FormRegistry::Unload).
  QTimer Timer1{this};
  WindowShell* Shell() const { return shell_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FindControls();
  void WireControls();
  void SetGridLooks();
  // A turn of the calendar by `days`: sound 3, the page-turn picture, the redraw.
  void Turn(int days);
  void ShowPageTurn();
  void ScrollCalendarByWheel(int angle);

  WindowShell* shell_ = nullptr;
  // Where the design puts the zoom box on the window, in pixels.
  QRect zoomPlace_;
  int wheelAngle_ = 0;  // what the wheel has turned short of a notch
};

// Registers the window's class.
void RegisterPendingDecisionsWindow(WindowEnvironment& env);

}  // namespace krvg
