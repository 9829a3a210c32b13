// The program. Until the windows exist it prepares the game core headless and says so.
#include <cstdio>
#include <filesystem>

#include "data/data_context.h"

int main() {
  krvg::DataContext ctx;
  ctx.AppFolder = std::filesystem::current_path();
  std::printf("The Korvalen Game: the game core is ready in %s; the windows are not built yet.\n",
              ctx.AppFolder.string().c_str());
  return 0;
}
