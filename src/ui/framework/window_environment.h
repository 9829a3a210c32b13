// What every window reaches besides its own controls: the game state, the desktop services,
// the rows of the window classes, the registry of windows and the state that belongs to the
// window side of the game (sound on or off, debug mode, the management menu, the view each
// window class shows next, the last hint cell, the shared pictures). The program owns exactly one; every window test builds its own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QPixmap>

#include "engine/game_context.h"
#include "memos/memo_store.h"
#include "platform/platform_services.h"
#include "ui/framework/form_registry.h"
#include "ui/framework/window_descriptors.h"

class QMenu;

namespace krvg {

// The row and column of the grid cell found by the last LocateGridCell.
struct HintCellIndex {
  int Row = 0;
  int Col = 0;
};

// The pictures that the hidden picture store keeps for all windows.
struct SharedPictures {
  QPixmap Logo;                        // the displayed corporation's logotype (Picture10)
  QPixmap ManagementIcon;              // the station icon of the game management (Image10(1))
  std::array<QPixmap, 9> IconFrames;   // the animated window icon (Image2(0) to Image2(8))
  std::array<QPixmap, 3> UnitPictures; // the corporate-unit types (the main window's Image8)
  QPixmap CancelOrder;                 // the mark of a cancel cell (orders and surveys)
  // The design size of a unit picture in twips, used while the main window is not loaded.
  double UnitPictureWidth = 480;
  double UnitPictureHeight = 480;
};

struct WindowEnvironment {
  WindowEnvironment(GameContext& game, PlatformServices platform)
      : Game(game), Platform(platform), Registry(*this) {}
  WindowEnvironment(const WindowEnvironment&) = delete;
  WindowEnvironment& operator=(const WindowEnvironment&) = delete;

  GameContext& Game;
  PlatformServices Platform;
  // The rows shared code looks windows up in (a test's window group adds its own).
  WindowCatalog Windows;

  // ---- window-side state ---------------------------------------------------------------------
  bool SoundOff = false;             // the main window's "Sound On/Off"
  bool DebugMode = false;            // stop buttons and debug controls
  bool ManagementMenuShown = false;  // the game-management menu is displayed
  uint8_t SatelliteNumber = 0;       // the workstation; 0, the main station, in this edition
  HintCellIndex HintCell;
  int WindowIconFrame = 0;           // the frame of the animated icon shown next (0 to 8)
  SharedPictures Pictures;
  bool CashFlowShown = false;        // the player switched the cash-flow tool window on
  // Which windows show their comments button, one bit per window; nothing in this edition sets one.
  std::array<uint8_t, 3> CommentsFlags{};
  // The memo files of the game and the unread flag of the inbox listed last; the memo window
  // group connects its windows to it.
  MemoStore Memos{Game};

  // Which view a window class shows next (which balance sheet, which profit and loss account):
  // set by the menu item or shortcut entry that opens it, read by the window when it builds
  // itself, kept while the window is unloaded. It starts as the class's row says.
  uint8_t& ViewOf(std::string_view className);
  std::map<std::string, uint8_t> Views;  // by class name, letter case folded; read through ViewOf

  // Pops up a shortcut menu and returns when it has closed; tests replace it so that nothing
  // blocks.
  std::function<void(QMenu&)> PopupMenu;

  // The decision-log service (ui/logs installs it): refills the log of a kind on the window on
  // show. Empty until installed; the window hooks then show nothing.
  std::function<void(uint8_t corporation, int16_t kind)> DecisionLogService;

  // ---- broken window contract ------------------------------------------------------------------
  // A window that passes a Tag test but lacks the method or control the caller reaches is a
  // programming error: it is written to standard error and the program ends with status 3.
  // The descriptions are kept for tests.
  void ContractBreach(const std::string& what);
  std::vector<std::string> Breaches;

  // Last, so that the windows go before the state they may read.
  FormRegistry Registry;
};

inline constexpr int kContractBreachExitStatus = 3;

// Loads the design pictures of the picture store from the program folder's "Images": the nine
// icon frames, the management icon and the three unit types. A missing picture stays empty
// (nothing is shown in its place). The logotype is the displayed corporation's and is loaded
// where the corporation is chosen.
void LoadSharedPictures(WindowEnvironment& env);

}  // namespace krvg
