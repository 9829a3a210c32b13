/*
 * Builds the about box's texts: the revision caption, the version line, the test for the key that
 * shows or hides that line, and the acknowledgements, whose paragraphs are joined by a doubled
 * line break.
 */
#include "ui/main/about_box_logic.h"

#include "data/format.h"

namespace krvg {

// No blank follows "Revision" because Str supplies the one before the number.
std::string RevisionCaption(int revision) { return "Revision" + Str(revision); }

// For revision 48 this gives "Internet Version 3.0 Revision: 48".
std::string VersionLine(int revision) { return std::string(kAboutVersion) + " Revision:" + Str(revision); }

// Only the low two bits of shift are compared, so higher bits are ignored: shift 3 or 7 matches,
// while 1 or 2 does not.
bool IsVersionLineKey(int keyCode, int shift) { return keyCode == 36 && (shift & 3) == 3; }

std::string AcknowledgementsText(const std::string& lineBreak) {
  // Two breaks make an empty line between paragraphs, "\r\n\r\n" with the default.
  const std::string paragraph = lineBreak + lineBreak;
  return "Acknowledgements" + paragraph +
         "The Korvalen Game was made by a small team of teachers and programmers who wanted their "
         "students to feel the pulse of a corporation: the cash that leaves with every batch, the goods "
         "that wait in a warehouse, the loan that has to be served." +
         paragraph +
         "We thank the students of the first classes, who played the early versions until they broke "
         "and told us why; the colleagues who read every statement and found the cent that was missing; "
         "and the families who lent us their evenings." +
         paragraph +
         "The pictures, the sounds and the music were drawn and composed for this game. Every "
         "corporation, region, product and figure in it is invented.";
}

}  // namespace krvg
