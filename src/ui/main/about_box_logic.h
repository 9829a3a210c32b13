// The about box's rules without Qt: its look, the version and revision texts, the key that shows
// the version line, the banner's file and the acknowledgements.
#pragma once

#include <string>

namespace krvg {

inline constexpr const char* kAboutBoxClass = "AboutBox";
inline constexpr const char* kAboutBoxTag = "aboutbox";
inline constexpr const char* kAboutBoxCaption = "About the Korvalen Game * Demo";
inline constexpr unsigned kAboutBoxBackColor = 0x00FFC0C0u;
// The design size in twips.
inline constexpr double kAboutBoxWidth = 7155;
inline constexpr double kAboutBoxHeight = 5940;

inline constexpr const char* kAboutVersion = "Internet Version 3.0";
// The revision of this build of version 3.0.
inline constexpr int kAboutRevision = 48;

// "Revision" and the revision as Str writes it (one blank before it): "Revision 48".
std::string RevisionCaption(int revision);
// "Internet Version 3.0 Revision:" and the revision as Str writes it: the about box's hidden
// line and the main window's in debug mode.
std::string VersionLine(int revision);

// Ctrl+Shift+Home (key code 36 with both the Shift and the Ctrl bit) shows or hides the line.
bool IsVersionLineKey(int keyCode, int shift);

// Esc saves the banner picture as this file in the program folder.
inline constexpr const char* kBannerSaveFile = "sllll.krvg";

// The text of the acknowledgements panel.
std::string AcknowledgementsText(const std::string& lineBreak = "\r\n");

}  // namespace krvg
