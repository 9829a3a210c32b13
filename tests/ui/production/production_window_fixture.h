// The production window's tests: the production world laid out, the window's class and the
// decision logs registered, and the helpers that read a grid's cells.
#pragma once

#include <vector>

#include "platform/flex_grid.h"
#include "support/production_world.h"
#include "ui/framework/window_test_support.h"
#include "ui/logs/decision_log.h"
#include "ui/production/production_window.h"

namespace krvg::testing {

class ProductionWindowFixture : public WindowTest {
 protected:
  ProductionWindowFixture() {
    SetUpProductionWorld(game, folder.path());
    RegisterProductionWindows(env);
    InstallDecisionLogs(env);
  }
  ProductionWindow* OpenProductions() { return dynamic_cast<ProductionWindow*>(Open("Productions")); }
  // A refresh spaced past the interval.
  void Refresh(ProductionWindow* w) {
    clock.Advance(1.0);
    w->update_display();
  }
  static QString Cell(FlexGrid* grid, int row, int col) { return grid->TextMatrix(row, col); }
  static uint32_t Back(FlexGrid* grid, int row, int col) {
    grid->SetRow(row);
    grid->SetCol(col);
    return grid->CellBackColor();
  }
  static uint32_t Fore(FlexGrid* grid, int row, int col) {
    grid->SetRow(row);
    grid->SetCol(col);
    return grid->CellForeColor();
  }
  std::vector<int> Sounds() const { return fakes.Sound.Played; }
};

}  // namespace krvg::testing
