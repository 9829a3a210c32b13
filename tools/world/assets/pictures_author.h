// The game's own pictures, drawn by code.
//
// Where they go and which control shows them:
//   Images/quit.png               the quit picture of every window (Image1), a clock face whose
//                                 hands the windows draw on top as two lines
//   Images/arrow_left.png, arrow_right.png, arrow_up.png, arrow_down.png
//                                 the period arrows (leftarrow, rightarrow) and any up/down arrow
//   Images/close.png              closebutton of panels
//   Images/log.png                logbutton (opens a decision log panel)
//   Images/refresh.png            refreshbutton
//   Images/xl.png                 XL (copy to a spreadsheet)
//   Images/comments.png           CommentsButton (educational comments)
//   Images/revenue_markets.png, revenue_units.png, trade_debtors.png
//                                 the sales report's buttons of its revenue and debtors panels
//   Images/icon_frame0.png .. icon_frame8.png
//                                 the nine frames of the animated window icon, kept by the hidden
//                                 picture store (FileForm.Image2(0..8))
//   Images/unit_type0.png .. unit_type2.png
//                                 corporate unit types by their digit: 0 plant, 1 warehouse,
//                                 2 office (main window Image8(0..2), taken by the hint grid and
//                                 the transport map)
//   Images/management.png         the game-management icon (FileForm.Image10(1)), shown in the
//                                 badge and in the main window's indicator grid, and on Command3
//   Images/gazette.png            the main window's Gazette icon (GazetteImage)
//   Images/memo.png, memo_new0.png, memo_new1.png
//                                 the main window's memo icon (Image4) and the two alternating
//                                 icons of a freshly received memo (Image7(0), Image7(1))
//   Images/game_closed.png        the clock panel's sign that the game has closed (Image21)
//   Images/main_emblem.png, main_picture.png
//                                 the main window's decoration (Image2(0), and Image2(1..4)
//                                 showing one picture in growing sizes)
//   Images/page_turn.png          the week-turning picture of the pending-decisions window
//   Images/calendar_pointer.png   the mouse pointer over the week calendar
//   CorplogoB.krvg, CorplogoC.krvg, CorplogoD.krvg
//                                 the logos of Alpha, Beta and Gamma (PNG content), which
//                                 start-up copies into "Files/Initial Files"
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace krvg::assets {

// The names (without ".png") of the pictures in Images/.
std::vector<std::string> DesignPictureNames();

// Draws every picture into the program folder; returns the number of files written.
int AuthorDesignPictures(const std::filesystem::path& gameFolder);
int AuthorCorporationLogos(const std::filesystem::path& gameFolder);

}  // namespace krvg::assets
