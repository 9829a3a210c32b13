// The world the game starts from, authored here and written with the game's own file writers:
// the general control file of game 7 and the initial company file of start case 7, which every
// corporation starts from.
#pragma once

#include <filesystem>

namespace krvg {

class DataContext;
struct CompanyData;

namespace world {

inline constexpr int kWorldGame = 7;  // the game the program starts, and its start case

// Fills ctx.Control and the working copy's security count with the world of game 7.
void AuthorGeneralControl(DataContext& ctx);

// Fills an empty CompanyData with the opening state of start case 7.
void AuthorInitialCompany(CompanyData& company);

// Writes "Files/Initial Files/InitialGeneralControlhaa.krvg" and
// "Files/Initial Files/Initial_Company_Filehaa.krvg" under the program folder, creating the
// folders as needed. Throws DataFileError naming a file that cannot be written.
void AuthorWorld(const std::filesystem::path& appFolder);

}  // namespace world
}  // namespace krvg
