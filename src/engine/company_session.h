// The start of each corporation's game at login: its opening state from the initial company
// file of the start case, the opening year's accounts closed, its first company data files and
// its seeded decision files. It lives with the engine because closing the opening year is the
// engine's tax position.
#pragma once

namespace krvg {

class GameContext;

// Starts corporation c (1 to NumberOfCorporations): marks it active, reads the initial company
// file of the start case into WorkCompany, writes it as the corporation's quarter-0 file (the
// state before the opening year is closed), closes the opening year, writes the live file and
// seeds the decision files. Ends with corporation 1's quarter-0 state in WorkCompany; LiveCompany
// is not touched. Runs after the game reset, with the game date at 31 December of the base year.
// A corporation outside 1..NumberOfCorporations raises std::invalid_argument and a missing
// initial company file DataFileError naming it, both before anything is written.
void StartCompanySession(GameContext& ctx, int c);

// Closes the opening year's accounts of WorkCompany: the provision for stock write-down and the
// tax of the year become the opening figures of the game, and the interest earned on the current
// account is paid into the cash, which becomes InitialCash.
void CloseOpeningYear(GameContext& ctx);

}  // namespace krvg
