/*
 * Tests for BuildDecisionLog, which reads one company's decision files from a temporary market
 * world and returns the cell writes for each named grid, plus any problem texts. Each test writes
 * records through the fixture's File helper, calls BuildDecisionLog with a kind and a window tag,
 * and indexes the resulting cells by (row, column). The tests cover which kind and tag pairs
 * produce grids, the texts, colours and alignments of each log, previous-decision cells on the
 * companion grid, and damaged or missing files. They also cover the finance, securities, survey
 * and balance-sheet logs and the branch table that marks which windows are redrawn.
 */
#include "ui/logs/decision_log_logic.h"

#include <climits>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "data/format.h"
#include "data/text_helpers.h"
#include "support/market_world.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

using testing::kAlpha;

// Each test gets a fresh temporary folder with the market world written into it, so decision files
// never carry over from one test to the next.
class DecisionLogLogicTest : public ::testing::Test {
 protected:
  DecisionLogLogicTest() { testing::SetUpMarketWorld(game, folder.path()); }

  // Loads whatever the file already holds before appending. A second call for the same file
  // therefore adds to it; in PreviousDecisionsOnly… the price file ends with three records, not
  // one.
  template <typename R>
  void File(DecisionFile file, const std::vector<R>& records) {
    DecisionFileImage image = DecisionFileImage::Load(game, file, kAlpha);
    for (const R& r : records) image.Append(r);
    image.Save();
  }
  // Lets tests check whether a file exists, or replace it with damaged bytes or a folder.
  std::filesystem::path PathOf(DecisionFile file) const { return DecisionFilePath(game, file, kAlpha); }

  // The texts of one grid of a fill by (row, column).
  static std::map<std::pair<int, int>, LogCellWrite> Cells(const LogGridFill& grid) {
    std::map<std::pair<int, int>, LogCellWrite> out;
    // If a fill writes the same cell twice, the later write is kept, which matches what the grid
    // would finally show.
    for (const auto& cell : grid.Cells) out[{cell.Row, cell.Col}] = cell;
    return out;
  }
  static const LogGridFill* Grid(const DecisionLogFill& fill, const std::string& name, int index) {
    // Returns the first grid with this name and index, or nullptr if the fill has none. Callers
    // that dereference it directly rely on the grid being present.
    for (const auto& g : fill.Grids)
      if (g.GridName == name && g.Index == index) return &g;
    return nullptr;
  }

  // Every test date falls in 2012, and game dates are compared against these serials. For example,
  // Day(1, 15) is the 15.01.2012 that separates in-effect decisions from pending ones.
  int32_t Day(int month, int day) const { return int32_t(DateSerial(2012, month, day)); }

  testing::TempFolder folder;
  DecisionContext game;
};

TEST_F(DecisionLogLogicTest, StrategicLogNamesEverySubtypeWithItsBlanksAndStatus) {
  // Game date 15.01.2012: the first decision is in effect, the others pending.
  File<StructuralDecisionRecord>(DecisionFile::Structural,
                                 {{0, 1, 2, 0, Day(1, 1), Day(1, 10)},     // market 2: East (live list)
                                  {1, 0, 3, 0, Day(1, 2), Day(1, 20)},     // product A: Gear (live list)
                                  {2, 1, 1, 0, Day(1, 3), Day(2, 1)},      // unit 2 established in South
                                  {4, 0, 0, 2, Day(1, 4), Day(2, 2)},      // unit 1 moved North -> East
                                  {3, 0, 1, 0, Day(1, 5), Day(2, 3)},      // unit 1 abolished in South
                                  {0, 5, 1, 0, Day(1, 6), Day(2, 4)},      // market 6: not live, its own region
                                  {1, 7, 2, 0, Day(1, 7), Day(2, 5)},      // product H: not live, its own product
                                  {9, 0, 0, 0, Day(1, 8), Day(2, 6)}});    // unknown subtype
  // Kind 0 on the market window gives the strategic log only, on MsflexGrid2 index 4. The log
  // keeps two header rows, so eight records give Rows = 2 + 8 = 10, and record i lands on row i +
  // 2.
  const DecisionLogFill fill = BuildDecisionLog(game, kAlpha, 0, "market");
  ASSERT_EQ(fill.Grids.size(), 1u);
  const LogGridFill& grid = fill.Grids[0];
  EXPECT_EQ(grid.GridName, "MsflexGrid2");
  EXPECT_EQ(grid.Index, 4);
  EXPECT_EQ(grid.CutRowsTo, 2);
  EXPECT_EQ(grid.Rows, 10);
  auto cells = Cells(grid);
  auto text = [&](int row, int col) { return cells.at({row, col}).Text; };
  // Right-aligned columns 0, 1 and 8 take the blank in front, the names behind.
  const std::vector<std::vector<std::string>> expected = {
      {"01.01.2012", "  2", "East", "", "", "", "", "", "10.01.2012"},
      {" 02.01.2012", "A", "", "Gear", "", "", "", "", " 20.01.2012"},
      {"03.01.2012", "  2", "", "", "South", "", "", "", "01.02.2012"},
      {" 04.01.2012", " 1", "", "", "", "North", "East ", "", " 02.02.2012"},
      {"05.01.2012", "  1", "", "", "", "", "", "South ", "03.02.2012"},
      {" 06.01.2012", " 6", "South ", "", "", "", "", "", " 04.02.2012"},
      {"07.01.2012", " H", "", "Spring ", "", "", "", "", "05.02.2012"},
      {" 08.01.2012", " 1", "", "", "", "", "", "", " 06.02.2012"},
  };
  // Records at odd positions get a blank in the expected texts: in front in the right-aligned
  // columns 0, 1 and 8, behind in the name columns. Unknown subtype 9 fills none of columns 2 to
  // 7.
  for (int i = 0; i < 8; ++i)
    for (int c = 0; c <= 8; ++c) EXPECT_EQ(text(i + 2, c), expected[size_t(i)][size_t(c)]) << i << "," << c;
  // Row 2 is the first record, whose effect day 10.01 is before the game date. Its columns after
  // the date take the in-effect colour, while row 3 (effect 20.01) is still pending.
  EXPECT_EQ(cells.at({2, 0}).BackColor, 0u);  // the decision date keeps its own colour
  EXPECT_EQ(cells.at({2, 5}).BackColor, kLogInEffect);
  EXPECT_EQ(cells.at({3, 8}).BackColor, kLogPending);
  EXPECT_EQ(cells.at({3, 1}).Alignment, kAlignRightCentre);
  EXPECT_EQ(cells.at({3, 3}).Alignment, kAlignLeftCentre);
}

// Checks the mapping from kind and window tag to a log. The tag matches regardless of case
// ("Market" works like "market"). One kind can reach different grids on different windows, and
// unmapped kinds such as 10, 60 and -1 produce no grid at all.
TEST_F(DecisionLogLogicTest, EachLogGoesOnlyToItsOwnWindow) {
  File<StructuralDecisionRecord>(DecisionFile::Structural, {{2, 1, 1, 0, Day(1, 3), Day(2, 1)}});
  File<MarketDecisionRecord>(DecisionFile::Prices, {{0, 0, 2010, Day(1, 15), Day(1, 19)}});
  struct Case {
    int kind;
    const char* tag;
    const char* grid;  // "" for no log at all
    int index;
  };
  const Case cases[] = {
      {0, "market", "MsflexGrid2", 4}, {1, "Market", "MsflexGrid2", 4}, {0, "investm", "", 0},
      {9, "investm", "MsflexGrid2", 3}, {11, "investm", "MsflexGrid2", 3}, {10, "market", "", 0},
      {2, "market", "MsflexGrid2", 0}, {2, "productions", "", 0},          {60, "market", "", 0},
      {130, "investm", "MsflexGrid1", 1}, {130, "market", "", 0}, {-1, "market", "", 0},
  };
  for (const Case& c : cases) {
    const DecisionLogFill fill = BuildDecisionLog(game, kAlpha, c.kind, c.tag);
    // An empty grid name in the table means this kind and tag pair must produce no grid.
    if (std::string(c.grid).empty()) {
      EXPECT_TRUE(fill.Grids.empty()) << c.kind << " " << c.tag;
    } else {
      ASSERT_FALSE(fill.Grids.empty()) << c.kind << " " << c.tag;
      EXPECT_EQ(fill.Grids[0].GridName, c.grid);
      EXPECT_EQ(fill.Grids[0].Index, c.index) << c.kind;
    }
  }
}

TEST_F(DecisionLogLogicTest, PriceLogListsEveryDecisionAndThePreviousDecisionShowsTheLatest) {
  // Two records share market 0 and Gear. The later one in the file (2010, decided 15.01) is the
  // one shown as that cell's previous decision.
  File<MarketDecisionRecord>(DecisionFile::Prices, {{0, 0, 1900, Day(1, 2), Day(1, 6)},
                                                    {1, 1, 1234567, Day(1, 14), Day(1, 18)},
                                                    {0, 0, 2010, Day(1, 15), Day(1, 19)}});
  const DecisionLogFill fill = BuildDecisionLog(game, kAlpha, 2, "market");
  const LogGridFill* log = Grid(fill, "MsflexGrid2", 0);
  ASSERT_NE(log, nullptr);
  // One header row plus three records gives 4 rows. The amount 1234567 is shown with thousands
  // separators in the log but without them on the decision grid.
  EXPECT_EQ(log->Rows, 4);
  auto cells = Cells(*log);
  const std::vector<std::string> row2 = {"14.01.2012", "East", "Valve", "1,234,567", "18.01.2012"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(cells.at({2, c}).Text, row2[size_t(c)]) << c;
  // Row 1 effect day 06.01 has passed, so it is in effect. Row 3 effect day 19.01 is after 15.01,
  // so it is pending.
  EXPECT_EQ(cells.at({1, 0}).BackColor, kLogDateCyan);
  EXPECT_EQ(cells.at({1, 3}).BackColor, kLogInEffect);
  EXPECT_EQ(cells.at({3, 4}).BackColor, kLogPending);
  EXPECT_EQ(cells.at({3, 1}).Alignment, kAlignLeftCentre);
  EXPECT_EQ(cells.at({3, 3}).Alignment, kAlignRightCentre);

  // Grid 0 has its product groups from column NP + 2 = 4: previous decision of Gear at 7 to 9, of
  // Valve at 13 to 15; row = market + 3 with its blank.
  const LogGridFill* decisions = Grid(fill, "MsflexGrid1", 0);
  // The previous-decision texts follow the same alternation as the log rows. Market 0 sits on row
  // 3 and takes a leading blank; market 1 sits on row 4 and takes none.
  ASSERT_NE(decisions, nullptr);
  std::map<std::pair<int, int>, std::string> latest;
  for (const auto& cell : decisions->Cells) latest[{cell.Row, cell.Col}] = cell.Text;
  EXPECT_EQ(latest.at({3, 7}), " 2010");
  EXPECT_EQ(latest.at({3, 8}), " 15.01.2012");
  EXPECT_EQ(latest.at({3, 9}), " 19.01.2012");
  EXPECT_EQ(latest.at({4, 13}), "1234567");
}

TEST_F(DecisionLogLogicTest, AdvertisingReservedInventoryAndDevelopmentLogs) {
  File<MarketDecisionRecord>(DecisionFile::Advertising, {{1, 1, 5000, Day(1, 15), Day(1, 20)}});
  File<MarketDecisionRecord>(DecisionFile::ReservedInventory, {{0, 1, 0, Day(1, 15), Day(1, 18)}});
  File<InvestmentDecisionRecord>(DecisionFile::Development, {{0, 1100, Day(1, 15), Day(1, 25)}});

  // Kind 3 writes the advertising log on MsflexGrid2 index 1 and its previous decisions on
  // MsflexGrid1 index 1. Row 4 is market 1 + 3.
  const DecisionLogFill advertising = BuildDecisionLog(game, kAlpha, 3, "market");
  EXPECT_EQ(Cells(*Grid(advertising, "MsflexGrid2", 1)).at({1, 3}).Text, "5,000");
  // Advertising groups start at column 2: Valve's previous decision from 6 x 1 + 5 = 11.
  EXPECT_EQ(Cells(*Grid(advertising, "MsflexGrid1", 1)).at({4, 11}).Text, "5000");

  // Kind 5 writes the reserved-inventory log on index 3. Its amount column is left empty, and on
  // the decision grid the zero value of market 0 (row 3) appears as a single blank.
  const DecisionLogFill reserved = BuildDecisionLog(game, kAlpha, 5, "market");
  auto log = Cells(*Grid(reserved, "MsflexGrid2", 3));
  const std::vector<std::string> row = {"15.01.2012", "Unit 1", "North", "Valve", "", "18.01.2012"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(log.at({1, c}).Text, row[size_t(c)]) << c;
  EXPECT_EQ(log.at({1, 3}).Alignment, kAlignLeftCentre);
  EXPECT_EQ(Cells(*Grid(reserved, "MsflexGrid1", 3)).at({3, 13}).Text, " ");

  // Kind 4 writes the development log on index 2. The amount 1100 appears as "1,100" in the log
  // and " 1100" on the decision grid. Column 7 takes the effect day.
  const DecisionLogFill development = BuildDecisionLog(game, kAlpha, 4, "market");
  auto devLog = Cells(*Grid(development, "MsflexGrid2", 2));
  EXPECT_EQ(devLog.at({1, 1}).Text, "Gear");
  EXPECT_EQ(devLog.at({1, 2}).Text, "1,100");
  auto devPrevious = Cells(*Grid(development, "MsflexGrid1", 2));
  EXPECT_EQ(devPrevious.at({2, 5}).Text, " 1100");
  EXPECT_EQ(devPrevious.at({2, 7}).Text, "25.01.2012");
}

TEST_F(DecisionLogLogicTest, PreviousDecisionsOnlyForMarketsUnitsAndProductsTheGridShows) {
  // Market 2 and product 2 are beyond Alpha's live counts; the log still lists them, unnamed.
  File<MarketDecisionRecord>(DecisionFile::Prices,
                             {{2, 0, 100, Day(1, 15), Day(1, 19)}, {0, 2, 200, Day(1, 15), Day(1, 19)}});
  // Records for market 2 and product 2 are still listed, with empty name cells. Because neither
  // lies within the live counts, no previous-decision cell is written.
  DecisionLogFill fill = BuildDecisionLog(game, kAlpha, 2, "market");
  auto log = Cells(*Grid(fill, "MsflexGrid2", 0));
  EXPECT_EQ(log.at({1, 1}).Text, "");
  EXPECT_EQ(log.at({2, 2}).Text, "");
  EXPECT_TRUE(Grid(fill, "MsflexGrid1", 0)->Cells.empty());

  // Without any market no previous decision is written at all.
  game.LiveCompany.NumberOfMarkets = 0;
  File<MarketDecisionRecord>(DecisionFile::Prices, {{0, 0, 300, Day(1, 15), Day(1, 19)}});
  fill = BuildDecisionLog(game, kAlpha, 2, "market");
  EXPECT_EQ(Grid(fill, "MsflexGrid2", 0)->Rows, 4);
  EXPECT_TRUE(Grid(fill, "MsflexGrid1", 0)->Cells.empty());
}

TEST_F(DecisionLogLogicTest, MissingShortAndDamagedFiles) {
  // Missing: no decisions, and the file is not made.
  DecisionLogFill fill = BuildDecisionLog(game, kAlpha, 2, "market");
  // A missing file gives only the header row and no problem. The log must not create the file as a
  // side effect of reading.
  EXPECT_EQ(Grid(fill, "MsflexGrid2", 0)->Rows, 1);
  EXPECT_TRUE(fill.Problems.empty());
  EXPECT_FALSE(std::filesystem::exists(PathOf(DecisionFile::Prices)));

  // Counting 5 but holding 3: three rows, and the file is named once.
  File<MarketDecisionRecord>(DecisionFile::Prices, {{0, 0, 1, Day(1, 1), Day(1, 2)},
                                                    {0, 0, 2, Day(1, 1), Day(1, 2)},
                                                    {0, 0, 3, Day(1, 1), Day(1, 2)}});
  DecisionFileImage image = DecisionFileImage::Load(game, DecisionFile::Prices, kAlpha);
  // The header now promises five records but the file holds three. The log shows the three it can
  // read and reports the file by name exactly once.
  image.SetCount(5);
  image.Save();
  fill = BuildDecisionLog(game, kAlpha, 2, "market");
  EXPECT_EQ(Grid(fill, "MsflexGrid2", 0)->Rows, 4);
  ASSERT_EQ(fill.Problems.size(), 1u);
  EXPECT_NE(fill.Problems[0].find("decisions_pricesb"), std::string::npos);

  // A count that is no count: the header rows only, named once.
  BinaryImage damaged = image.image();
  // Writes -7.0 as a float at offset 2, which the log reads as a count that cannot be valid. No
  // records are read, so only the header row remains, again with a single problem.
  damaged.PutF32(2, -7.0f);
  damaged.Save(PathOf(DecisionFile::Prices));
  fill = BuildDecisionLog(game, kAlpha, 2, "market");
  EXPECT_EQ(Grid(fill, "MsflexGrid2", 0)->Rows, 1);
  EXPECT_EQ(fill.Problems.size(), 1u);

  // A folder where the strategic file belongs.
  std::filesystem::create_directories(PathOf(DecisionFile::Structural));
  fill = BuildDecisionLog(game, kAlpha, 1, "market");
  EXPECT_EQ(Grid(fill, "MsflexGrid2", 4)->Rows, 2);
  EXPECT_EQ(fill.Problems.size(), 1u);
}

TEST_F(DecisionLogLogicTest, LoanApplicationsLogOnTheFinanceWindow) {
  const char* types[] = {"Current Account", "Overdraft", "Straight Loan", "Annuity Loan"};
  // Gives the four account types the loan log uses for its type column. Names are fitted to 20
  // characters, as the game stores them.
  game.NumberOfAccountTypes = 4;
  for (int i = 0; i < 4; ++i) game.AccountTypeNames[size_t(i)] = FitText(types[i], 20);
  auto application = [](uint8_t account, uint8_t type, float amount, uint8_t status, int32_t applied,
                        int32_t approved, int32_t effective, uint8_t code, float rate) {
    LoanApplicationRecord r;
    r.Account = account;
    r.LoanType = type;
    r.Amount = amount;
    r.ApplicationType = status;
    r.ApplicationDay = applied;
    r.ApprovalDay = approved;
    r.EffectiveDay = effective;
    r.RepaymentCode = code;
    r.Rate = rate;
    return r;
  };
  // Used as both application and approval day, so rows 1 and 2 show 31.12.2011 in columns 10 and
  // 8.
  const int32_t yearEnd = int32_t(DateSerial(2011, 12, 31));
  File<LoanApplicationRecord>(DecisionFile::LoanApplications,
                              {application(2, 2, 1000000, 1, yearEnd, yearEnd, Day(1, 1), 52, 8),
                               application(2, 2, -250000, 1, yearEnd, 0, Day(4, 1), 52, 8),
                               application(1, 1, 500000, 0, Day(1, 5), 0, 0, 0, 1.2f),
                               application(3, 3, -80000, 11, Day(1, 6), 0, Day(1, 7), 101, 7),
                               application(3, 3, 900000, 2, Day(1, 6), Day(1, 8), Day(1, 9), 101, 7)});
  game.Decisions.CurrentLoanApplication.Amount = 4321;  // the application the window is preparing

  // Kind 15 produces a log on the finance and bank windows only.
  EXPECT_TRUE(BuildDecisionLog(game, kAlpha, 15, "market").Grids.empty());
  const DecisionLogFill fill = BuildDecisionLog(game, kAlpha, 15, "finance");
  const LogGridFill* log = Grid(fill, "MsflexGrid2", 0);
  ASSERT_NE(log, nullptr);
  // One header row plus five applications gives 6 rows. Row r holds record r - 1, read across
  // columns 0 to 10.
  EXPECT_EQ(log->Rows, 6);
  auto cells = Cells(*log);
  auto row = [&](int r) {
    std::vector<std::string> texts;
    for (int c = 0; c <= 10; ++c) texts.push_back(cells[{r, c}].Text);
    return texts;
  };
  using V = std::vector<std::string>;
  // Repayment code 52 appears as "5" and "Monthly", and code 101 appears later as "Annually". Rate
  // 8 is shown with two decimals. A zero approval day leaves columns 8 and 9 empty on row 2.
  EXPECT_EQ(row(1), (V{"3", "Loan Request", "Straight Loan", "1,000,000", "5", "Monthly", "01.01.2012", "8.00",
                       "31.12.2011", "Approved", "31.12.2011"}));
  EXPECT_EQ(row(2), (V{"3", "Regular Repayment", "Straight Loan", "-250,000", "5", "Monthly", "01.04.2012", "8.00",
                       "", "", "31.12.2011"}));
  EXPECT_EQ(row(3), (V{"2", "Facility Increase", "Overdraft", "500,000", "", "", "", "1.20", "", "Pending",
                       "05.01.2012"}));
  EXPECT_EQ(row(4)[1], "Voluntary Repayment");
  EXPECT_EQ(row(4)[6], "07.01.2012");
  EXPECT_EQ(row(5)[5], "Annually");
  // The refused application (status 2) has an effect day, yet column 6 stays empty because it
  // never took effect.
  EXPECT_EQ(row(5)[6], "");  // refused: never in effect
  EXPECT_EQ(row(5)[8], "08.01.2012");
  EXPECT_EQ(row(5)[9], "Refused");
  EXPECT_EQ((cells[{1, 1}].Alignment), kAlignLeftCentre);
  EXPECT_EQ((cells[{1, 3}].Alignment), kAlignRightCentre);
  EXPECT_EQ(game.Decisions.CurrentLoanApplication.Amount, 4321.0f);
  // The window redraws its accounts after the log.
  ASSERT_NE(DecisionLogBranchFor(15, "finance"), nullptr);
  EXPECT_TRUE(DecisionLogBranchFor(15, "finance")->RedrawsWindow);

  // On the bank statement the same log, and the records for the statement's own rows; the
  // statement is drawing already and is not redrawn from the log.
  const DecisionLogFill bank = BuildDecisionLog(game, kAlpha, 15, "bank");
  ASSERT_EQ(bank.Grids.size(), 1u);
  // The bank window receives exactly the same cells, and also the five raw records in file order
  // for its own statement rows.
  EXPECT_EQ(bank.Grids[0].Cells, log->Cells);
  ASSERT_EQ(bank.Loans.size(), 5u);
  EXPECT_EQ(bank.Loans[4].Amount, 900000.0f);
  ASSERT_NE(DecisionLogBranchFor(15, "bank"), nullptr);
  EXPECT_FALSE(DecisionLogBranchFor(15, "bank")->RedrawsWindow);
}

TEST_F(DecisionLogLogicTest, SecuritiesLogKeepsRunningHoldingsAndProfit) {
  // Only security 0 is named, so security 1 is live but nameless and security 9 lies outside the
  // live list.
  game.LiveCompany.NumberOfSecurities = 2;
  game.SecurityNames[0] = FitText("Alder", 20);
  auto transaction = [](uint8_t security, float amount, float purchase, float sales, int32_t day) {
    TransactionRecord t;
    t.Security = security;
    t.Amount = amount;
    t.PurchasePrice = purchase;
    t.SalesPrice = sales;
    t.Day = day;
    return t;
  };
  // A purchase, a sale of a quarter of it at twice the price, a sale of a security held nowhere,
  // and a record of a security the game no longer lists.
  File<TransactionRecord>(DecisionFile::Transactions, {transaction(0, 1000, 10, 0, Day(1, 5)),
                                                        transaction(0, -500, 10, 20, Day(1, 6)),
                                                        transaction(1, -300, 0, 15, Day(1, 7)),
                                                        transaction(9, 4000, 10, 0, Day(1, 8))});
  // Kind 16 gives this grid only on the finance window; on the bank window it produces nothing.
  EXPECT_TRUE(BuildDecisionLog(game, kAlpha, 16, "bank").Grids.empty());
  const DecisionLogFill fill = BuildDecisionLog(game, kAlpha, 16, "finance");
  const LogGridFill* log = Grid(fill, "MsflexGrid2", 1);
  ASSERT_NE(log, nullptr);
  // The log has two header rows, so four transactions fill rows 2 to 5, and Rows = 6.
  EXPECT_EQ(log->Rows, 6);
  auto cells = Cells(*log);
  auto row = [&](int r) {
    std::vector<std::string> texts;
    for (int c = 0; c <= 10; ++c) texts.push_back(cells[{r, c}].Text);
    return texts;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(row(2), (V{"05.01.2012", "Alder", "10.00", "100.00", "1,000", "", "", "100.00", "1,000", "", ""}));
  // The sale of 500 at 20 after buying at 10 gives a profit of 250 in column 5, and a running
  // total of 250 in column 6. Holdings fall from 100.00 and 1,000 to 75.00 and 750. This second
  // row takes blanks in front.
  EXPECT_EQ(row(3), (V{" 06.01.2012", "Alder ", " 20.00", " -25.00", " -500", " 250", " 250", "75.00", "750", "", ""}));
  // Nothing held: the holdings stay, the sale still counts its (whole) profit.
  EXPECT_EQ(row(4)[5], "300");
  EXPECT_EQ(row(4)[6], "550");
  EXPECT_EQ(row(4)[9], "");
  // Outside the live securities: listed, no holding changes, nothing written past the grid.
  EXPECT_EQ(row(5)[3], " 400.00");
  EXPECT_EQ(row(5)[7], "75.00");
  // Security 9 has no holding column to update, and no cell may be written at column 11 or beyond.
  for (const LogCellWrite& cell : log->Cells) EXPECT_LT(cell.Col, 11);
  EXPECT_EQ((cells[{3, 1}].Alignment), kAlignLeftCentre);
  EXPECT_EQ((cells[{3, 8}].Alignment), kAlignRightCentre);
  ASSERT_NE(DecisionLogBranchFor(16, "finance"), nullptr);
  EXPECT_FALSE(DecisionLogBranchFor(16, "finance")->RedrawsWindow);
}

TEST_F(DecisionLogLogicTest, IdleLogsWriteOnlyTheirOwnWindows) {
  // The securities log on the development chart also records each traded security's purchase
  // value in thousands at the transaction's point, with its day since the game began.
  game.BaseYear = 2011;
  game.LiveCompany.NumberOfSecurities = 2;
  TransactionRecord buy;
  buy.Security = 1;
  buy.Amount = 4000;
  buy.PurchasePrice = 10;
  buy.Day = Day(1, 5);
  // Days a damaged file may hold, at the ends of what the file can store.
  TransactionRecord earliest = buy, latest = buy;
  earliest.Day = INT32_MIN;
  latest.Day = INT32_MAX;
  File<TransactionRecord>(DecisionFile::Transactions, {buy, buy, earliest, latest});
  // Development points come only from the develop tag, never from the finance window.
  EXPECT_TRUE(BuildDecisionLog(game, kAlpha, 16, "finance").Development.empty());
  const DecisionLogFill develop = BuildDecisionLog(game, kAlpha, 16, "develop");
  const int64_t yearEnd = int64_t(DateSerial(2011, 12, 31));
  // The purchase value accumulates over the four purchases as 4, 8, 12, 16. The extreme days are
  // subtracted in 64-bit, so INT32_MIN - yearEnd does not wrap.
  EXPECT_EQ(develop.Development, (std::vector<DevelopmentPoint>{{1, 0, 4.0f, 5},
                                                                {1, 1, 8.0f, 5},
                                                                {1, 2, 12.0f, int64_t(INT32_MIN) - yearEnd},
                                                                {1, 3, 16.0f, int64_t(INT32_MAX) - yearEnd}}));

  // Surveys only on the survey display: the grid row and the six numbers of each survey.
  SurveyOrderRecord survey{Day(1, 10), Day(1, 20), 1, 2, 2, 3, 2, 1};
  File<SurveyOrderRecord>(DecisionFile::Surveys, {survey});
  // Kind 17 writes only to the survey display; the pending-decisions window gets nothing.
  EXPECT_TRUE(BuildDecisionLog(game, kAlpha, 17, "pendingdecisions").Grids.empty());
  const DecisionLogFill surveys = BuildDecisionLog(game, kAlpha, 17, "displaysurvey");
  ASSERT_EQ(surveys.Grids.size(), 1u);
  auto cells = Cells(surveys.Grids[0]);
  const std::string texts[] = {"10.01.2012", "20.01.2012", "Market Related", "Company Pricing",
                               FitText("Gear", 20), FitText("East", 20), FitText("Beta", 20), "last six months"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ((cells[{1, c}].Text), texts[c]) << c;
  // Not yet available on 15.01: the row is marked, column 9 too for a survey that is no forecast.
  EXPECT_EQ((cells[{1, 9}].BackColor), 0x008080FFu);
  ASSERT_EQ(surveys.Lists.size(), 1u);
  // The last six fields of the record, 1, 2, 2, 3, 2, 1, become the single list item "122321".
  EXPECT_EQ(surveys.Lists[0].Items, std::vector<std::string>{"122321"});

  // The stock applications go to the balance sheet, addressed by its class.
  auto stock = [&](uint8_t status, float amount, int32_t applied, int32_t decided) {
    return InvestmentDecisionRecord{status, amount, applied, decided};
  };
  File<InvestmentDecisionRecord>(DecisionFile::StockApplications,
                                 {stock(0, 2000000, Day(1, 11), 0), stock(1, 500000, Day(1, 2), Day(1, 7)),
                                  stock(2, 750000, Day(1, 4), Day(1, 6))});
  // Kind 19 is addressed to the window class "BS" even when another window is on show. Kind 2 has
  // no addressed branch.
  ASSERT_NE(AddressedDecisionLogBranch(19), nullptr);
  EXPECT_EQ(AddressedDecisionLogBranch(19)->WindowClass, "BS");
  EXPECT_EQ(AddressedDecisionLogBranch(2), nullptr);
  const DecisionLogFill applications = BuildDecisionLog(game, kAlpha, 19, "bs");
  ASSERT_EQ(applications.Grids.size(), 1u);
  // The stock log uses MsflexGrid2 index 3 with one header row, so three applications give 4 rows.
  // Status 0, 1, 2 shows as Pending, Approved, Rejected, and a zero decision day leaves column 3
  // empty.
  EXPECT_EQ(applications.Grids[0].Index, 3);
  EXPECT_EQ(applications.Grids[0].Rows, 4);
  cells = Cells(applications.Grids[0]);
  const std::vector<std::vector<std::string>> rows = {{"11.01.2012", "2,000,000", "Pending", ""},
                                                      {"02.01.2012 ", " 500,000", " Approved", " 07.01.2012"},
                                                      {"04.01.2012", "750,000", "Rejected", "06.01.2012"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ((cells[{r + 1, c}].Text), rows[size_t(r)][size_t(c)]) << r << c;

  // Kind 18 puts the single asset sale on the balance sheet. The amounts 800000 and -240000 gain
  // thousands separators, while 300 stays as written.
  AssetSaleRecord sale{Day(1, 3), 300, 800000, -240000};
  File<AssetSaleRecord>(DecisionFile::SellAssets, {sale});
  const DecisionLogFill sales = BuildDecisionLog(game, kAlpha, 18, "bs");
  ASSERT_EQ(sales.Grids.size(), 1u);
  cells = Cells(sales.Grids[0]);
  EXPECT_EQ((cells[{1, 0}].Text), "03.01.2012");
  EXPECT_EQ((cells[{1, 1}].Text), "300");
  EXPECT_EQ((cells[{1, 2}].Text), "800,000");
  EXPECT_EQ((cells[{1, 3}].Text), "-240,000");
}

}  // namespace
}  // namespace krvg
