// Leaving the game: the main window's quit1 asks whether the player means to leave; on Yes the
// clock stops and the introduction window comes back with the Tag "end" and plays the closing
// sequence, which ends the program as every normal end does (EndProgramNormally): the data files
// get what the game held, as one set. The rules are in quitting_logic.
#pragma once

class QWidget;

namespace krvg {

struct WindowEnvironment;

// The question and what follows it. mainWindow is the window whose own pointer shows the
// hourglass while the question is open. Returns the answer (vbYes or vbNo); the clock goes on
// unless it is Yes. The arrow pointer is back on every way out.
int QuitGame(WindowEnvironment& env, QWidget* mainWindow);

}  // namespace krvg
