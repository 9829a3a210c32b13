#include "ui/statements/statement_controls.h"

#include <QPixmap>

#include "data/files.h"
#include "engine/game_context.h"
#include "platform/vb_image.h"
#include "ui/framework/form.h"
#include "ui/framework/window_environment.h"
#include "ui/main/main_window_logic.h"

namespace krvg {

void ShowCorporationLogo(WindowEnvironment& env, Form& window, int corporation) {
  VbImage* logo = window.Image11();
  if (!logo) return;
  logo->SetPicture(QPixmap());
  logo->LoadPicture(GamePath(env.Game.AppFolder, CorporationLogoGamePath(corporation)));
}

}  // namespace krvg
