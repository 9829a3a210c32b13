/*
 * Records and reports window-contract breaches, keeps each window class's next view in a table
 * filled on first lookup, and loads the shared design pictures from the game's folder.
 */
#include "ui/framework/window_environment.h"

#include <iostream>

#include "platform/pictures.h"
#include "ui/framework/window_contract_logic.h"

namespace krvg {

void WindowEnvironment::ContractBreach(const std::string& what) {
  Breaches.push_back(what);
  std::cerr << "The Korvalen Game: a window breaks the window contract: " << what << std::endl;
  // The description is stored and written to standard error first, so it is recorded before the
  // exit service is asked to end the program.
  Platform.Exit.EndProgram(kContractBreachExitStatus);
}

uint8_t& WindowEnvironment::ViewOf(std::string_view className) {
  const std::string key = FoldCase(className);
  auto it = Views.find(key);
  if (it == Views.end()) {
    const WindowDescriptor* row = Windows.FindClass(className);
    // On first lookup the class row's InitialView is inserted, or 0 for a class with no row; the
    // returned reference stays valid because std::map never moves its nodes.
    it = Views.emplace(key, row ? row->InitialView : uint8_t{0}).first;
  }
  return it->second;
}

void LoadSharedPictures(WindowEnvironment& env) {
  const auto& folder = env.Game.AppFolder;
  SharedPictures& p = env.Pictures;
  for (size_t i = 0; i < p.IconFrames.size(); ++i)
    p.IconFrames[i] = LoadDesignPicture(folder, "icon_frame" + std::to_string(i));
  p.ManagementIcon = LoadDesignPicture(folder, "management");
  p.CancelOrder = LoadDesignPicture(folder, "cancel_order");
  for (size_t i = 0; i < p.UnitPictures.size(); ++i)
    p.UnitPictures[i] = LoadDesignPicture(folder, "unit_type" + std::to_string(i));
}

}  // namespace krvg
