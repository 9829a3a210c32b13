// What the statement windows (profit and loss, balance sheet, bank statement) carry alike: the
// period and competitor arrows, the quit picture that the clock's hands turn on with the station
// icon beside it, the hidden key catcher, and the shown corporation's logotype.
#pragma once

#include <array>
#include <string_view>

#include "ui/framework/control_table.h"
#include "ui/statements/profit_and_loss_logic.h"

class QPushButton;

namespace krvg {

class Form;
struct WindowEnvironment;

namespace statement_controls {

inline constexpr VbColor kWhite = 0x00FFFFFFu;

// An arrow button, hidden until the view and the shown period call for it.
constexpr ControlSpec Arrow(std::string_view name, int index, ControlBox box, std::string_view picture,
                            std::string_view tip) {
  return {.Type = ControlType::CommandButton, .Name = name, .Index = index, .Box = box, .BackColor = kWhite,
          .Visible = false, .Picture = picture, .ToolTip = tip};
}

// The quit picture Image1 at `face` with the clock's two hands, and the station icon Image10 with
// its label at `icon` (the badge places them again when the window is arranged).
constexpr std::array<ControlSpec, 5> ClockAndStation(ControlBox face, ControlBox icon) {
  using T = ControlType;
  return {{
      {.Type = T::Image, .Name = "Image1", .Box = face, .Picture = "quit", .ToolTip = "Quit", .Stretch = true},
      {.Type = T::Line, .Name = "Line1", .BorderWidth = 2},
      {.Type = T::Line, .Name = "Line2", .BorderWidth = 3},
      {.Type = T::Image, .Name = "Image10", .Box = icon, .Visible = false, .Stretch = true},
      {.Type = T::Label, .Name = "Label10", .Box = {icon.Left + 120, icon.Top + 50, 240, 180},
       .Font = {"MS Sans Serif", 5, false}, .Visible = false, .BackStyle = 0},
  }};
}

// The key catcher Text1 takes the keys; it stands where the player does not see it.
inline constexpr ControlSpec kKeyCatcher = {.Type = ControlType::KeyCatcher, .Name = "Text1",
                                            .Box = {-2000, -2000, 255, 495}};

// Rows of a table built row by row (a fixed capacity, filled in order).
template <std::size_t N>
struct TableRows {
  std::array<ControlSpec, N> Rows{};
  std::size_t Count = 0;
  constexpr void Add(const ControlSpec& row) {
    if (Count == N) throw "the table is too small for its rows";
    Rows[Count++] = row;
  }
  template <std::size_t M>
  constexpr void Add(const std::array<ControlSpec, M>& rows) {
    for (const ControlSpec& row : rows) Add(row);
  }
};

}  // namespace statement_controls

// Shows and hides the arrows as the rules decide, with the tooltips the view gives them; an
// arrow the window does not have is nullptr.
void ShowArrows(const ProfitAndLossArrows& arrows, const std::array<QPushButton*, 2>& leftarrow,
                const std::array<QPushButton*, 2>& rightarrow, QPushButton* uparrow, QPushButton* downarrow);

// The shown corporation's logotype in the window's Image11; a missing or unreadable one shows
// no picture.
void ShowCorporationLogo(WindowEnvironment& env, Form& window, int corporation);

}  // namespace krvg
