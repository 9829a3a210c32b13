#include "ui/logs/decision_log.h"

#include "platform/flex_grid.h"
#include "support/market_world.h"
#include "ui/framework/window_test_support.h"

namespace krvg {
namespace {

using testing::kAlpha;

// The log service on stand-in windows that carry the grids by name, reached through the hooks as
// the automatic decisions reach it.
class DecisionLogServiceTest : public testing::WindowTest {
 protected:
  DecisionLogServiceTest() {
    testing::SetUpMarketWorld(game, folder.path());
    InstallDecisionLogs(env);
  }

  // Gives the window grids MsflexGrid1(0..3) and MsflexGrid2(0..4), each of rows x cols.
  void AddGrids(Form* form, int rows, int cols) {
    for (const char* name : {"MsflexGrid1", "MsflexGrid2"})
      for (int i = 0; i < 5; ++i) {
        auto* grid = new FlexGrid(form);
        grid->SetRows(rows);
        grid->SetCols(cols);
        form->RegisterControl(name, grid, i);
      }
  }
  FlexGrid* GridOf(Form* form, const char* name, int index) { return form->ControlAs<FlexGrid>(name, index); }

  void Price(int market, int product, float value) {
    DecisionFileImage image = DecisionFileImage::Load(game, DecisionFile::Prices, kAlpha);
    image.Append(MarketDecisionRecord{uint8_t(market), uint8_t(product), value, 40923, 40927});
    image.Save();
  }
};

TEST_F(DecisionLogServiceTest, TheHooksFillTheLogOfTheWindowOnShowOnly) {
  Price(0, 0, 2010);
  Form* market = Open("market");
  AddGrids(market, 6, 16);
  GridOf(market, "MsflexGrid1", 0)->SetTextMatrix(3, 4, "kept");

  hooks.ShowDecisionLog(kAlpha, 2);
  FlexGrid* log = GridOf(market, "MsflexGrid2", 0);
  EXPECT_EQ(log->Rows(), 2);
  EXPECT_EQ(log->TextMatrix(1, 1), "North");
  log->SetRow(1);
  log->SetCol(2);
  EXPECT_EQ(log->CellBackColor(), 0x80000004u);
  EXPECT_TRUE(log->Visible());
  EXPECT_EQ(GridOf(market, "MsflexGrid1", 0)->TextMatrix(3, 7), " 2010");
  EXPECT_EQ(GridOf(market, "MsflexGrid1", 0)->TextMatrix(3, 4), "kept");

  // Kind 60 has no log on this window: nothing changes.
  Price(0, 0, 2020);
  hooks.ShowDecisionLog(kAlpha, 60);
  EXPECT_EQ(log->Rows(), 2);

  // On the production window the price log shows nothing.
  Form* productions = Open("Productions");
  AddGrids(productions, 3, 10);
  hooks.ShowDecisionLog(kAlpha, 2);
  EXPECT_EQ(GridOf(productions, "MsflexGrid2", 0)->TextMatrix(1, 1), "");
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(DecisionLogServiceTest, StrategicLogOnTheInvestmentWindowAndABrokenContract) {
  DecisionFileImage image = DecisionFileImage::Load(game, DecisionFile::Structural, kAlpha);
  image.Append(StructuralDecisionRecord{2, 1, 1, 0, 40923, 40950});
  image.Save();
  Form* investm = Open("Investm");
  AddGrids(investm, 7, 9);
  FlexGrid* log = GridOf(investm, "MsflexGrid2", 3);
  log->SetTextMatrix(5, 4, "old row");
  hooks.ShowDecisionLog(kAlpha, 9);
  EXPECT_EQ(log->Rows(), 3);
  EXPECT_EQ(log->TextMatrix(2, 4), "South");
  // The strategic log calls no refresh of the window.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "Investm.update_display()"), 0);

  // A market window without its log grids breaks the contract instead of writing elsewhere.
  Open("market");
  hooks.ShowDecisionLog(kAlpha, 0);
  ASSERT_EQ(env.Breaches.size(), 1u);
  EXPECT_NE(env.Breaches[0].find("MsflexGrid2(4)"), std::string::npos);
}

TEST_F(DecisionLogServiceTest, TheStockLogReachesTheBalanceSheetOnlyWhileItIsLoaded) {
  DecisionFileImage image = DecisionFileImage::Load(game, DecisionFile::StockApplications, kAlpha);
  image.Append(InvestmentDecisionRecord{0, 2000000, 40919, 0});
  image.Append(InvestmentDecisionRecord{1, 500000, 40910, 40915});
  image.Save();
  // With another window on show and the balance sheet not loaded, nothing is loaded or written.
  Open("PendingDecisions");
  for (int16_t kind : {17, 18, 19}) hooks.ShowDecisionLog(kAlpha, kind);
  EXPECT_EQ(env.Registry.Existing("BS"), nullptr);
  EXPECT_TRUE(env.Breaches.empty());

  // A balance sheet without the grid takes nothing and breaks no contract.
  Form* bs = env.Registry.Load("BS");
  hooks.ShowDecisionLog(kAlpha, 19);
  EXPECT_TRUE(env.Breaches.empty());
  auto* grid = new FlexGrid(bs);
  grid->SetRows(1);
  grid->SetCols(5);
  bs->RegisterControl("MsflexGrid2", grid, 3);
  hooks.ShowDecisionLog(kAlpha, 19);
  EXPECT_EQ(grid->Rows(), 3);
  EXPECT_EQ(grid->TextMatrix(1, 1), "2,000,000");
  EXPECT_EQ(grid->TextMatrix(2, 2), " Approved");
  EXPECT_EQ(grid->TextMatrix(2, 3), " 07.01.2012");
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "PendingDecisions");
}

}  // namespace
}  // namespace krvg
