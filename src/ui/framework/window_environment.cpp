#include "ui/framework/window_environment.h"

#include <iostream>

namespace krvg {

void WindowEnvironment::ContractBreach(const std::string& what) {
  Breaches.push_back(what);
  std::cerr << "The Korvalen Game: a window breaks the window contract: " << what << std::endl;
  Platform.Exit.EndProgram(kContractBreachExitStatus);
}

}  // namespace krvg
