// The main window's side of the game clock: its three timers, the clock panel, the logo that
// follows its file and the blinking memo icons.
#include <filesystem>

#include <QProgressBar>

#include "data/files.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/pictures.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "ui/framework/window_environment.h"
#include "ui/main/clock_panel_logic.h"
#include "ui/main/main_window.h"

namespace krvg {

void KRVGDemo::OnTimer3() {}

void KRVGDemo::OnTimer1() {
  if (timer1First_) {
    timer1First_ = false;
    Timer1.setInterval(1200);
  }
}

void KRVGDemo::OnTimer2() { RefreshLogoAndMemoIcons(); }

void KRVGDemo::RefreshClockPanel() {}

void KRVGDemo::RefreshLogoAndMemoIcons() {
  WindowEnvironment& env = Env();
  // The logo follows its file while the logotype panel is open.
  if (Frame1[1]->isVisible()) {
    const std::filesystem::path file = GamePath(env.Game.AppFolder, "\\KRVG Files\\Corplogo.krvg");
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) {
      const auto stamp = std::filesystem::last_write_time(file, error);
      const std::string text = error ? std::string() : std::to_string(stamp.time_since_epoch().count());
      if (!error && text != logoFileStamp_) {
        logoFileStamp_ = text;
        Image9->SetPicture(LoadPictureFile(file));
        env.Pictures.Logo = Image9->Picture();
        Image11->SetPicture(env.Pictures.Logo);
      }
    }
  }
  const MemoIcons icons = NextMemoIcons(UnreadMemoFlag, Image7[1]->isVisible());
  Image4->setVisible(icons.Image4);
  Image7[0]->setVisible(icons.Image7_0);
  Image7[1]->setVisible(icons.Image7_1);
}

void KRVGDemo::ShowStartupMessage(const std::string& text) {
  if (text.empty()) {
    MSFlexGrid1->hide();
    return;
  }
  MSFlexGrid1->SetTextMatrix(0, 0, GameTextToQString(text));
  MSFlexGrid1->show();
  MSFlexGrid1->repaint();
}

void KRVGDemo::ShowGazetteIcon() { GazetteImage->show(); }

}  // namespace krvg
