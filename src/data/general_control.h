// The general control file: the world of a game (how many corporations, regions, products,
// quoted securities and account types there are and what they are called, the start case, the
// start year, the quotation steps per game day and the balance-sheet layout). It is read into
// the control values, then applied to the world tables that the rest of the game uses.
//
// Layout: records of 20 bytes numbered from 1. Record 1 holds the counts A (text pairs to skip),
// B corporations, C regions, D products, E securities, F account types, G start case, the start
// year (16-bit), the quotation steps and the layout byte; record 2 one status byte per
// corporation; then one 20-character text a record: A skipped pairs, the B name pairs of the
// corporations, and the names of the regions, products, securities and account types.
#pragma once

#include <filesystem>
#include <string>

namespace krvg {

class DataContext;

inline constexpr int kMaxCorporations = 20;
inline constexpr int kMaxAccountTypes = 5;

// The game path of a control file: source 0 the initial control file of a game, source 1 the
// special one. Throws std::invalid_argument for any other source or a game outside 0..17575.
std::string GeneralControlFileName(int game, int source);
std::filesystem::path GeneralControlFilePath(const DataContext& ctx, int game, int source);

// Reads the control file into ctx.Control; the security count goes straight into the working
// copy's count. For source 0 the start case is the game number, whatever the file holds.
// A missing file reads as all zeros (and is not created). A count beyond its table raises
// DataFileError naming the file, and nothing is changed.
void ReadGeneralControlFile(DataContext& ctx, int game, int source);

// Copies the control values into the world tables and gives the live company data the working
// copy's structure.
void ApplyGeneralControl(DataContext& ctx);

// Writes ctx.Control and the working copy's security count as the control file of the game
// and source, in the layout above; the A text pairs are written blank. Throws DataFileError
// naming the file, or std::invalid_argument when a count does not fit its table.
void WriteGeneralControlFile(const DataContext& ctx, int game, int source);

}  // namespace krvg
