// Program start-up: everything that must hold before the game clock starts. It builds the folder
// tree under the program folder, sorts loose data files dropped into the program folder into it,
// writes the default parameters, clears the files of the previous game, reads the world, fills
// the parameter tables, the quotations and the price-index schedule, has the player log in (a
// session starts for every corporation), lays out the real-time slots of the quarters, loads the
// names of the corporate units and sets the clock running. Every run starts a new game.
//
// This is the part without windows: the introduction, the login, the main window, the message
// line, the pointer and the sounds are reached through UiHooks, so the program and the headless
// runner start a game through the same code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace krvg {

class GameContext;

// Constants of the game.
inline constexpr std::string_view LineBreak = "\r\n";
inline constexpr std::string_view CurrencySign = "\x80";  // the euro sign of code page 1252

// The game the program starts: its control file and its start case.
inline constexpr int kStartGame = 7;

// Runs the whole start-up (the program's Main). Returns true when the clock runs; false when the
// player left the login with "Exit Game" (ctx.ExitStatus stays 0) or when the game cannot start
// (the world's files are unplayable, a folder or file cannot be made or written): the player has
// then been told through UiHooks::EndProgram, naming the file, and ctx.ExitStatus is non-zero.
// AppFolder is the current directory unless the caller has set it.
bool Main(GameContext& ctx);

// ---- the steps, for the program and for tests -------------------------------------------------
// Creates "Files" and its eight sub-folders under the program folder, each only when missing; a
// folder reached through a symbolic link is there. A link on the way that leads nowhere or loops
// (see FindGameFolder), or one by which the reset would clear a folder whose files the game keeps
// (see RefuseClearingKeptFolders), raises GameFolderError naming it before any folder is made.
void CreateFolderTree(const std::filesystem::path& appFolder);

// Moves the loose data files of the program folder into the folder tree by the pattern of their
// name (letter case ignored): "Gazette*.krvg" and "Picture*.krvg" into "Files\Gazette" and
// "Files\Initial Files"; "Memo*.krvg" into "Files\Memos"; "Dividend*", "Preset*",
// "Special_Game_Environment*", "Special_Company_File*" and "Special_General_Control*" into
// "Files\Preset Files"; "Initial_Company_File*", "Initial_Game_Environment*" and
// "InitialGeneralControl*" into "Files\Initial Files". Each is copied under its own name (over
// an older copy, as the game writes its data files) and then deleted from the program folder; a
// file leaves only when all its copies are in. Returns how many files were moved. A file that
// cannot be read, copied or deleted, or a copy whose name leads to the loose file itself, raises
// DataFileError naming it.
int SortLooseDataFiles(const std::filesystem::path& appFolder);

// Copies "CorplogoB.krvg", "CorplogoC.krvg" and "CorplogoD.krvg" of the program folder (where they
// exist) into "Files\Initial Files"; the originals stay. When "Files\Initial Files\CorpLogoB.krvg"
// then exists, the windows keep it as the logo picture (UiHooks::LoadCorporationLogo).
void CopyCorporationLogos(GameContext& ctx);

// The screen-update option kept in "KRVG Files\Settings.krvg" (record 1, one byte), held to the
// five options 0 to 4. A missing file is created empty; an empty one reads as 0.
int ReadSettingsIndex(const std::filesystem::path& appFolder);

// The end of a successful login: the own corporation is 1, the corporations are named "Game
// Management", "Alpha", "Beta" and "Gamma", the quarter length is the option chosen, a session
// starts for every corporation, and the own corporation's live file is read into LiveCompany.
void CompleteLogin(GameContext& ctx, int gameSpeedOption);

// The names of the own corporation's units from "KRVG Files\CorporateUnitNames.krvg" (records of
// 21 characters: the name padded to 20 and the picture digit 0 to 2), one for each unit of the
// live company data. A record that is missing, all blanks or all NUL characters gets the default
// name "Unit n" (padded, picture 0), which is written back; a picture digit outside 0 to 2 reads
// as 0. The file is created when missing.
void LoadCorporateUnitNames(GameContext& ctx);

// The login notice, "Corporation Alpha has logged in successfully.".
std::string LoginNotice(const GameContext& ctx);

}  // namespace krvg
