// Texts on their way from the game to the screen. The game's texts are single-byte code page
// 1252 (the euro sign is byte 128); texts written in the source code are UTF-8. A text that is
// valid UTF-8 is taken as such, any other as code page 1252, so both kinds show right.
#pragma once

#include <string>

#include <QString>

namespace krvg {

QString GameTextToQString(const std::string& text);

// A text typed or shown in Qt back to the game's code page (characters outside it become "?").
std::string QStringToGameText(const QString& text);

}  // namespace krvg
