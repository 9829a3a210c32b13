// The main window's side of the game clock: its three timers, the clock panel, the logo that
// follows its file and the blinking memo icons.
#include <cmath>

#include <QProgressBar>

#include "engine/game_clock.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "ui/framework/window_environment.h"
#include "ui/main/clock_panel_logic.h"
#include "ui/main/main_window.h"

namespace krvg {

// The handlers are the clock's; the window only gives them their cadence.
void KRVGDemo::OnTimer3() { Timer3Tick(Env().Game); }

void KRVGDemo::OnTimer1() {
  if (timer1First_) {
    timer1First_ = false;
    Timer1.setInterval(1200);
  }
  Timer1Tick(Env().Game);
}

void KRVGDemo::OnTimer2() { Timer2Tick(Env().Game); }

void KRVGDemo::RefreshClockPanel() {
  GameContext& game = Env().Game;
  ClockPanelInput in;
  in.CurrentQuarter = game.CurrentQuarter;
  in.BaseYear = game.BaseYear;
  in.CentralTime = game.CentralTime;
  in.GameDate = game.GameDate;
  // Until start-up has laid the quarters out, no start is known yet.
  if (QuarterSlotsLaidOut(game)) {
    in.FirstSlotStart = QuarterStartTimes(game, 0);
    if (game.CurrentQuarter > 0) {
      in.SlotStart = QuarterStartTimes(game, game.CurrentQuarter - 1);
      in.SlotEnd = QuarterEndTimes(game, game.CurrentQuarter - 1);
    }
  }
  const ClockPanelTexts t = ClockPanelFor(in);
  Label4[0]->SetCaption(t.Label4_0);
  Label4[1]->SetCaption(t.Label4_1);
  Label28->SetCaption(t.Label28);
  Label3->SetCaption(t.Label3);
  Label23->SetCaption(t.Label23);
  Label25->SetCaption(t.Label25);
  Label24->SetCaption(t.Label24);
  Label26->SetCaption(t.Label26);
  if (t.HasProgress) ProgressBar1->setValue(static_cast<int>(std::lround(t.Progress)));
}

void KRVGDemo::RefreshLogoAndMemoIcons() {
  const MemoIcons icons = NextMemoIcons(Env().Memos.UnreadMemoFlag(), Image7[1]->isVisible());
  Image4->setVisible(icons.Image4);
  Image7[0]->setVisible(icons.Image7_0);
  Image7[1]->setVisible(icons.Image7_1);
}

void KRVGDemo::ShowStartupMessage(const std::string& text) {
  if (text.empty()) {
    MsflexGrid1->hide();
    return;
  }
  MsflexGrid1->SetTextMatrix(0, 0, GameTextToQString(text));
  MsflexGrid1->show();
  MsflexGrid1->repaint();
}

void KRVGDemo::ShowGazetteIcon() { GazetteImage->show(); }

}  // namespace krvg
