// The pictures of the introduction, the login and the about box, drawn by code (PNG files in
// the folder Images of the program folder):
//   intro_title.png            the title picture (Intro.Image6)
//   intro_strip.png            the strip under it, which the closing sequence moves (Intro.Image1)
//   intro_emblem.png           the emblem at the top of the banner (Intro.Image2)
//   intro_ring.png             the common picture of the ring (Intro.Image4(0..15))
//   intro_card16.png .. intro_card31.png
//                              the sixteen country cards of the ring (Intro.Image4(16..31)), simple
//                              flag-like cards of our own; 17, 23 and 25 carry the stripes of the
//                              countries their tooltips name
//   intro_token.png            the corporations' bouncing token (Intro.IMAGE3)
//   login_picture.png          the login's picture (CompanyLogin.Image1)
//   about_banner.png           the about box's banner (AboutBox.Image2)
//   about_acknowledgements.png the about box's button that opens the acknowledgements
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace krvg::assets {

std::vector<std::string> IntroPictureNames();

// Draws every picture into gameFolder/Images; returns the number of files written.
int AuthorIntroPictures(const std::filesystem::path& gameFolder);

}  // namespace krvg::assets
