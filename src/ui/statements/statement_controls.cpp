/*
 * Carries the states that the rules decided over onto the controls the statement windows share.
 * ShowArrows gives each arrow button the visibility and optional tooltip that the rules computed,
 * and it skips buttons a window does not have. ShowCorporationLogo reloads the corporation's
 * logotype from the game folder into the window's logo image.
 */
#include "ui/statements/statement_controls.h"

#include <QPixmap>
#include <QPushButton>

#include "data/files.h"
#include "engine/game_context.h"
#include "platform/game_text.h"
#include "platform/vb_image.h"
#include "ui/framework/form.h"
#include "ui/framework/window_environment.h"
#include "ui/main/main_window_logic.h"

namespace krvg {

namespace {

void ApplyArrow(QPushButton* button, const ArrowButtonState& state) {
  if (!button) return;
  // A tooltip is set only when the state carries one, so an arrow whose state has none keeps the
  // tooltip it already shows.
  if (state.ToolTip) button->setToolTip(GameTextToQString(*state.ToolTip));
  button->setVisible(state.Visible);
}

}  // namespace

void ShowArrows(const ProfitAndLossArrows& arrows, const std::array<QPushButton*, 2>& leftarrow,
                const std::array<QPushButton*, 2>& rightarrow, QPushButton* uparrow, QPushButton* downarrow) {
  // There are two left and two right arrows, matched index for index with the rule's arrays.
  for (size_t i = 0; i < 2; ++i) {
    ApplyArrow(leftarrow[i], arrows.leftarrow[i]);
    ApplyArrow(rightarrow[i], arrows.rightarrow[i]);
  }
  ApplyArrow(uparrow, arrows.uparrow);
  ApplyArrow(downarrow, arrows.downarrow);
}

void ShowCorporationLogo(WindowEnvironment& env, Form& window, int corporation) {
  VbImage* logo = window.Image11();
  if (!logo) return;
  // The picture is cleared before the load, so a load that fails leaves the image empty rather
  // than showing the previous corporation's logo.
  logo->SetPicture(QPixmap());
  logo->LoadPicture(GamePath(env.Game.AppFolder, CorporationLogoGamePath(corporation)));
}

}  // namespace krvg
