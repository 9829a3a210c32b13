/*
 * Turns a corporation's decision files into cell writes for the decision windows' log grids,
 * without touching any control. Each builder reads one file's records, formats each record into
 * one log row, and colours the row by its effective day against today. Several builders also write
 * the latest decision beside its input in the window's decision grid, where later records
 * overwrite cells written by earlier ones. DecisionLogBranches maps log kinds and window tags to
 * these builders, and BuildDecisionLog runs the first branch that matches. ReadLogFile records
 * read failures in the fill's problem list instead of throwing.
 */
#include "ui/logs/decision_log_logic.h"

#include <algorithm>
#include <cmath>

#include "data/dates.h"
#include "data/files.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "ui/framework/window_contract_logic.h"

namespace krvg {

// For example, date 100.5 with effective day 101 is pending, while the same date with effective
// day 100 is already in effect.
uint32_t LogStatusColor(double gameDate, int32_t effectiveDay) {
  // The two tests never both fail: the effective day is a whole day.
  if (gameDate < effectiveDay) return kLogPending;
  return kLogInEffect;
}

// Count is the smaller of the header's count and the whole records present after the first
// record-length slot. For example, 240 bytes at 40 a record gives 6 − 1 = 5 present; a header
// counting 7 yields Count 5 and a problem.
LogFileImage ReadLogFile(const DecisionLogSource& source, DecisionFile file, std::vector<std::string>& problems) {
  LogFileImage out;
  try {
    const DecisionFileImage image = DecisionFileImage::Load(source.Game, file, source.Corporation);
    if (!image.image().exists()) return out;  // no decisions yet; the file is not made here
    const int counted = image.Count();
    const size_t length = image.info().recordLength;
    const int present = static_cast<int>(image.image().size() / length) - 1;
    // A file shorter than one record gives −1 present, which is held at 0.
    out.Count = std::max(0, std::min(counted, present));
    if (counted > out.Count)
      problems.push_back(image.path().string() + ": counts " + std::to_string(counted) + " decisions but holds " +
                         std::to_string(out.Count));
    out.Image = image.image();
  } catch (const std::exception& e) {
    problems.push_back(e.what());
    // Any failure resets the image to empty, so the log shows no decisions rather than part of a
    // file.
    out = LogFileImage{};
  }
  return out;
}

// ---- names -------------------------------------------------------------------------------------------

namespace {

// Counts read from the company record are held in 0..kMaxEntities, so a negative or oversized
// count cannot widen the bounds checks that use it.
int Clamped(int count) { return std::clamp(count, 0, kMaxEntities); }

std::string DateText(int32_t day) { return Format(static_cast<double>(day), "dd.mm.yyyy"); }

}  // namespace

// Empty for any market outside the live company's markets; otherwise the region name of the region
// that market maps to.
std::string LiveMarketName(const DataContext& game, int market) {
  const CompanyData& live = game.LiveCompany;
  if (market < 0 || market >= Clamped(live.NumberOfMarkets)) return {};
  return RegionName(game, live.MarketRegions[size_t(market)]);
}

std::string LiveProductName(const DataContext& game, int product) {
  const CompanyData& live = game.LiveCompany;
  if (product < 0 || product >= Clamped(live.NumberOfAdoptedProducts)) return {};
  return ProductName(game, live.AdoptedProducts[size_t(product)]);
}

std::string LiveUnitRegionName(const DataContext& game, int unit) {
  const CompanyData& live = game.LiveCompany;
  if (unit < 0 || unit >= Clamped(live.NumberOfUnits)) return {};
  return RegionName(game, live.UnitRegions[size_t(unit)]);
}

// ---- strategic log ---------------------------------------------------------------------------------------

namespace {

// The text of column c of a structural record, before its blank.
std::string StrategicText(const DataContext& game, const StructuralDecisionRecord& r, int c) {
  const int p = r.Position;
  // Each subtype fills only its own columns: 0 market (column 2), 1 product (3), 2 column 4, 4
  // source and destination regions (5 and 6), 3 column 7. Columns 0, 1 and 8 are filled for every
  // record.
  switch (c) {
    case 0: return DateText(r.DecisionDay);
    case 1:
      // Products are lettered A, B, ...; a position past Z (only in a damaged file) is numbered.
      if (r.Subtype == 1 && p < 26) return std::string(1, char('A' + p));
      return Str(p + 1);
    case 2:
      if (r.Subtype != 0) return {};
      // A position the live company still has is named from the live tables; one beyond them falls
      // back to the region stored in the record.
      if (p < Clamped(game.LiveCompany.NumberOfMarkets)) return LiveMarketName(game, p);
      return RegionName(game, r.RegionOrProduct);
    case 3:
      if (r.Subtype != 1) return {};
      if (p < Clamped(game.LiveCompany.NumberOfAdoptedProducts)) return LiveProductName(game, p);
      return ProductName(game, r.RegionOrProduct);
    case 4: return r.Subtype == 2 ? RegionName(game, r.RegionOrProduct) : std::string();
    case 5: return r.Subtype == 4 ? RegionName(game, r.RegionOrProduct) : std::string();
    case 6: return r.Subtype == 4 ? RegionName(game, r.Destination) : std::string();
    case 7: return r.Subtype == 3 ? RegionName(game, r.RegionOrProduct) : std::string();
    case 8: return DateText(r.EffectiveDay);
  }
  return {};
}

}  // namespace

// Rows start at 2 under two heading rows. The grid is cut to those two rows and then sized to one
// row per record, so rows left over from an earlier, longer log are removed.
void BuildStrategicLog(const DecisionLogSource& source, int gridIndex, DecisionLogFill& out) {
  const auto records = ReadLogRecords<StructuralDecisionRecord>(source, DecisionFile::Structural, out.Problems);
  LogGridFill grid{"MsflexGrid2", gridIndex, 2, int(records.size()) + 2, {}};
  grid.Cells.reserve(records.size() * 9);
  for (size_t i = 0; i < records.size(); ++i) {
    const int row = int(i) + 2;
    // The status colour is a back colour; the decision-date column is given 0, which leaves its
    // colour as it was.
    const uint32_t status = LogStatusColor(source.Game.GameDate, records[i].EffectiveDay);
    for (int c = 0; c <= 8; ++c) {
      const bool rightAligned = c <= 1 || c == 8;
      std::string text = StrategicText(source.Game, records[i], c);
      // A cell the subtype leaves empty stays empty; the others get their blank so that equal
      // neighbours do not merge.
      if (!text.empty()) text = rightAligned ? OddBlank(row + c) + text : text + OddBlank(row + c);
      grid.Cells.push_back({row, c, std::move(text), c == 0 ? 0u : status,
                            rightAligned ? kAlignRightCentre : kAlignLeftCentre});
    }
  }
  out.Grids.push_back(std::move(grid));
}

// ---- market-group logs ------------------------------------------------------------------------------------

namespace {

// Kind 2 reads prices, kind 3 advertising, and any other kind (5 in the branch table) reserved
// inventory.
DecisionFile MarketGroupFile(int kind) {
  switch (kind) {
    case 2: return DecisionFile::Prices;
    case 3: return DecisionFile::Advertising;
    default: return DecisionFile::ReservedInventory;
  }
}

}  // namespace

void BuildMarketGroupLog(const DecisionLogSource& source, int kind, DecisionLogFill& out) {
  const DecisionContext& game = source.Game;
  const CompanyData& live = game.LiveCompany;
  const auto records = ReadLogRecords<MarketDecisionRecord>(source, MarketGroupFile(kind), out.Problems);
  // Kinds 2, 3 and 5 give grid indexes 0, 1 and 3; kind 5 lists units instead of markets and
  // carries one column more.
  const int k = kind - 2;
  const bool units = kind == 5;
  LogGridFill log{"MsflexGrid2", k, -1, int(records.size()) + 1, {}};
  LogGridFill decisions{"MsflexGrid1", k, -1, -1, {}};
  const int positions = Clamped(units ? live.NumberOfUnits : live.NumberOfMarkets);
  const int products = Clamped(live.NumberOfAdoptedProducts);
  for (size_t i = 0; i < records.size(); ++i) {
    const MarketDecisionRecord& r = records[i];
    const int row = int(i) + 1;
    const uint32_t status = LogStatusColor(game.GameDate, r.EffectiveDay);
    auto cell = [&](int c, std::string text, bool left) {
      // The decision date is always cyan; the other columns take the pending or in-effect colour.
      log.Cells.push_back({row, c, std::move(text), c == 0 ? kLogDateCyan : status,
                           left ? kAlignLeftCentre : kAlignRightCentre});
    };
    cell(0, DateText(r.DecisionDay), false);
    if (units) {
      cell(1, "Unit" + Str(int(r.Market) + 1), true);
      cell(2, LiveUnitRegionName(game, r.Market), true);
      cell(3, LiveProductName(game, r.Product), true);
      cell(4, Format(r.Value, "#"), false);
      cell(5, DateText(r.EffectiveDay), false);
    } else {
      cell(1, LiveMarketName(game, r.Market), true);
      cell(2, LiveProductName(game, r.Product), true);
      cell(3, FormatAmount(game, r.Value, 0), false);
      cell(4, DateText(r.EffectiveDay), false);
    }
    // The previous decision beside the input of its market (or unit) and product; later records
    // overwrite earlier ones. Only rows and product groups the decision grid shows are written.
    if (r.Market >= positions || r.Product >= products) continue;
    const int gridRow = r.Market + 3;
    // Each product owns six columns, starting at 5, and every kind but advertising is shifted by
    // the product count. For example, kind 2 with 3 products, product 1, gives 6 + 5 + 3 = 14, so
    // value, decision day and effective day fill columns 14 to 16.
    const int c = 6 * r.Product + 5 + (kind == 3 ? 0 : products);
    const std::string blank = OddBlank(gridRow);
    decisions.Cells.push_back({gridRow, c, blank + Format(r.Value, "#"), 0, kAlignRightCentre});
    decisions.Cells.push_back({gridRow, c + 1, blank + DateText(r.DecisionDay), 0, -1});
    decisions.Cells.push_back({gridRow, c + 2, blank + DateText(r.EffectiveDay), 0, -1});
  }
  out.Grids.push_back(std::move(log));
  out.Grids.push_back(std::move(decisions));
}

// Writes the development log into grid 2 and each product's latest development amount into rows
// Target + 2, columns 5 to 7, of the decision grid.
void BuildDevelopmentLog(const DecisionLogSource& source, DecisionLogFill& out) {
  const DecisionContext& game = source.Game;
  const auto records = ReadLogRecords<InvestmentDecisionRecord>(source, DecisionFile::Development, out.Problems);
  LogGridFill log{"MsflexGrid2", 2, -1, int(records.size()) + 1, {}};
  LogGridFill decisions{"MsflexGrid1", 2, -1, -1, {}};
  const int products = Clamped(game.LiveCompany.NumberOfAdoptedProducts);
  for (size_t i = 0; i < records.size(); ++i) {
    const InvestmentDecisionRecord& r = records[i];
    const int row = int(i) + 1;
    const uint32_t status = LogStatusColor(game.GameDate, r.EffectiveDay);
    log.Cells.push_back({row, 0, DateText(r.DecisionDay), kLogDateCyan, kAlignRightCentre});
    log.Cells.push_back({row, 1, LiveProductName(game, r.Target), status, kAlignLeftCentre});
    log.Cells.push_back({row, 2, FormatAmount(game, r.Amount, 1), status, kAlignRightCentre});
    log.Cells.push_back({row, 3, DateText(r.EffectiveDay), status, kAlignRightCentre});
    // Products beyond the live count get a log row but no decision-grid cells.
    if (r.Target >= products) continue;
    const int gridRow = r.Target + 2;
    const std::string blank = OddBlank(gridRow);
    decisions.Cells.push_back({gridRow, 5, blank + Str(r.Amount), 0, -1});
    decisions.Cells.push_back({gridRow, 6, blank + DateText(r.DecisionDay), 0, -1});
    decisions.Cells.push_back({gridRow, 7, blank + DateText(r.EffectiveDay), 0, -1});
  }
  out.Grids.push_back(std::move(log));
  out.Grids.push_back(std::move(decisions));
}

// ---- loan applications log ---------------------------------------------------------------------------------

namespace {

// The text of column c of a loan application; its "status" is the record's ApplicationType:
// units digit 0 pending, 1 approved, 2 refused, 10 and more a voluntary repayment.
std::string LoanApplicationText(const DecisionContext& game, const LoanApplicationRecord& r, int c) {
  // The units digit picks the state: for example, 11 is an approved voluntary repayment and 2 a
  // refused request.
  const int status = r.ApplicationType;
  // Account 1 is the facility and has no repayment terms, so columns 4 and 5 stay empty for it.
  const bool facility = r.Account == 1;
  switch (c) {
    case 0:
      if (facility) return "2";
      // Other accounts from 2 up show their number plus one, but only when money moves; for
      // example, account 2 shows 3.
      if (r.Account >= 2 && r.Amount != 0) return Format(r.Account + 1, "#0");
      return {};
    case 1:
      if (facility) return r.Amount < 0 ? "Facility Reduction" : r.Amount > 0 ? "Facility Increase" : "";
      if (r.Amount > 0) return "Loan Request";
      if (r.Amount < 0) return status >= 10 ? "Voluntary Repayment" : "Regular Repayment";
      return {};
    case 2: return AccountTypeName(game, r.LoanType);
    case 3: return FormatAmount(game, r.Amount, 0);
    // RepaymentCode holds two values: its tens go to column 4 and its units digit picks the
    // period. For example, 41 gives 4 and item 2, Annually.
    case 4: return facility ? std::string() : Format(std::floor(r.RepaymentCode / 10.0), "#0");
    case 5: return facility ? std::string() : GetListItem("Quarterly,Annually,Monthly,", r.RepaymentCode % 10 + 1);
    // The effective day is shown for repayments of either kind and for approved requests, but not
    // for pending or refused ones.
    case 6: return r.Amount < 0 || status % 10 == 1 ? DateText(r.EffectiveDay) : std::string();
    case 7: return r.Account != 0 ? Format(r.Rate, "#0.00") : std::string();
    // The approval day belongs only to requests that have been decided, approved or refused.
    case 8: return r.Amount > 0 && status % 10 > 0 ? DateText(r.ApprovalDay) : std::string();
    case 9: return r.Amount > 0 ? GetListItem("Pending,Approved,Refused,", status % 10 + 1) : std::string();
    case 10: return DateText(r.ApplicationDay);
  }
  return {};
}

}  // namespace

namespace {

// One row per record and eleven columns, with no status colours; columns 1, 2, 5 and 9 are
// left-aligned.
void AppendLoanLogGrid(const DecisionLogSource& source, const std::vector<LoanApplicationRecord>& records,
                       DecisionLogFill& out) {
  LogGridFill log{"MsflexGrid2", 0, -1, int(records.size()) + 1, {}};
  log.Cells.reserve(records.size() * 11);
  for (size_t i = 0; i < records.size(); ++i) {
    const int row = int(i) + 1;
    for (int c = 0; c <= 10; ++c) {
      const bool left = c == 1 || c == 2 || c == 5 || c == 9;
      log.Cells.push_back({row, c, LoanApplicationText(source.Game, records[i], c), 0,
                           left ? kAlignLeftCentre : kAlignRightCentre});
    }
  }
  out.Grids.push_back(std::move(log));
}

}  // namespace

void BuildLoanApplicationsLog(const DecisionLogSource& source, int, DecisionLogFill& out) {
  // The log reads into records of its own: the application the window is preparing stays as it is.
  const auto records = ReadLogRecords<LoanApplicationRecord>(source, DecisionFile::LoanApplications, out.Problems);
  AppendLoanLogGrid(source, records, out);
}

void BuildBankStatementLoans(const DecisionLogSource& source, int, DecisionLogFill& out) {
  // The records are kept in the fill so that ShowDecisionLog can hand them to a window that is an
  // ApprovedLoansHolder.
  out.Loans = ReadLogRecords<LoanApplicationRecord>(source, DecisionFile::LoanApplications, out.Problems);
  AppendLoanLogGrid(source, out.Loans, out);
}

// ---- the securities transactions log -------------------------------------------------------------------

namespace {

// Replays every transaction in file order to rebuild each security's units and purchase value.
// Each row shows the trade in columns 0 to 6, then two columns per security (units, value) with
// every holding as it stood after that trade.
void SecuritiesLog(const DecisionLogSource& source, bool development, DecisionLogFill& out) {
  const DecisionContext& game = source.Game;
  const auto records = ReadLogRecords<TransactionRecord>(source, DecisionFile::Transactions, out.Problems);
  // Securities are clamped to the array size, so holdings of indexes past kMaxSecurities are never
  // kept.
  const int securities = std::clamp<int>(game.LiveCompany.NumberOfSecurities, 0, kMaxSecurities);
  // The running holdings, rebuilt from the first transaction on every call.
  std::array<float, kMaxSecurities> units{}, values{};
  float result = 0.0f, cumulative = 0.0f;
  // Only the traded security's holding changes from row to row: its texts are the only ones
  // written afresh.
  std::array<std::string, kMaxSecurities> unitsText, valueText;
  for (int h = 0; h < securities; ++h) {
    unitsText[size_t(h)] = FormatDecimals(0.0f, 2);
    valueText[size_t(h)] = FormatAmount(game, 0.0f, 0);
  }
  LogGridFill log{"MsflexGrid2", 1, -1, int(records.size()) + 2, {}};
  log.Cells.reserve(records.size() * size_t(7 + 2 * securities));
  for (size_t i = 0; i < records.size(); ++i) {
    const TransactionRecord& t = records[i];
    const float a = t.Amount, p = t.PurchasePrice, s = t.SalesPrice;
    // A record of a security the game no longer lists is shown but holds nothing.
    const bool listed = t.Security < securities;
    if (listed) {
      float& u = units[t.Security];
      float& v = values[t.Security];
      // A purchase adds amount ÷ price units at its full amount; for example, 10,000 at 50 adds
      // 200 units and 10,000 of value.
      if (a > 0.0f && p != 0.0f) {
        u += a / p;
        v += a;
      } else if (a < 0.0f && s != 0.0f && u > 0.0f) {
        // The purchase value falls in proportion to the units sold.
        v += a * v / (s * u);
        u += a / s;
      }
      unitsText[t.Security] = FormatDecimals(u, 2);
      valueText[t.Security] = FormatAmount(game, v, 0);
      // The development chart keeps what the chart can hold; later points are dropped.
      if (development && i <= size_t(kMaxDevelopmentPoint) && t.Security <= kMaxDevelopmentSeries)
        out.Development.push_back({t.Security, int(i), v / 1000.0f,
                                   int64_t(t.Day) - int64_t(DateSerial(game.BaseYear, 12, 31))});
    }
    // A sale realises (1 − purchase ÷ sales price) × sold amount; for example, 50 against 60 on
    // 6,000 gives 1,000, which is added to the running total.
    if (a > 0.0f) {
      result = 0.0f;
    } else if (s != 0.0f) {
      result = (1.0f - p / s) * -a;
      cumulative += result;
    }
    const int row = int(i) + 2;
    const std::string b = OddBlank(row);
    // A security beyond the name table is shown with an empty name.
    const std::string name = t.Security < game.SecurityNames.size() ? Trim(game.SecurityNames[t.Security]) : "";
    std::string units_;
    // Purchases show positive units and sales negative ones, since a sale's amount is negative; a
    // missing price leaves the column empty.
    if (a > 0.0f && p != 0.0f) units_ = FormatDecimals(a / p, 2);
    else if (s != 0.0f) units_ = FormatDecimals(a / s, 2);
    // The price column shows the purchase price for a buy and the sales price for a sale.
    const std::string texts[] = {b + FormatDate(t.Day, "dd.mm.yyyy"), name + b,
                                 b + FormatDecimals(a > 0.0f ? p : s, 2), b + units_,
                                 b + Format(a, "#,#"), b + Format(result, "#,#"), b + Format(cumulative, "#,#")};
    for (int c = 0; c < 7; ++c) log.Cells.push_back({row, c, texts[c], 0, c == 1 ? kAlignLeftCentre : kAlignRightCentre});
    for (int h = 0; h < securities; ++h) {
      log.Cells.push_back({row, 7 + 2 * h, unitsText[size_t(h)], 0, kAlignRightCentre});
      log.Cells.push_back({row, 8 + 2 * h, valueText[size_t(h)], 0, kAlignRightCentre});
    }
  }
  out.Grids.push_back(std::move(log));
}

}  // namespace

void BuildSecuritiesLog(const DecisionLogSource& source, int, DecisionLogFill& out) {
  SecuritiesLog(source, false, out);
}

void BuildSecuritiesLogWithDevelopment(const DecisionLogSource& source, int, DecisionLogFill& out) {
  SecuritiesLog(source, true, out);
}

// ---- the production window's logs ---------------------------------------------------------------------

namespace {

inline constexpr uint32_t kLogYellow = 0x0000FFFFu;
inline constexpr uint32_t kLogRed = 0x000000FFu;

// The previous batch beside the input of its unit and product: lot size, decision, start and due
// days from column 8p + 9 of row u + 3, and the lot size for the repeat button.
void PreviousBatch(const ProductionOrderRecord& r, LogGridFill& decisions, DecisionLogFill& out) {
  // Records with a unit or product at or past kMaxEntities are left out of both the latest values
  // and the grid.
  if (r.Unit >= kMaxEntities || r.Product >= kMaxEntities) return;
  // Area 0 is production: slot product + 1 of the unit keeps the lot size for the repeat button,
  // and a later record for the same pair is written after it.
  out.Latest.push_back({0, r.Unit, r.Product + 1, r.LotSize});
  const int row = r.Unit + 3;
  // For example, unit 0 and product 1 give row 3 and column 17, so lot size, decision, start and
  // due days fill columns 17 to 20.
  const int c = 8 * r.Product + 9;
  const std::string b = OddBlank(row + c);
  decisions.Cells.push_back({row, c, b + Str(r.LotSize), 0, kAlignRightCentre});
  decisions.Cells.push_back({row, c + 1, b + DateText(r.DecisionDay), 0, -1});
  decisions.Cells.push_back({row, c + 2, b + DateText(r.StartDay), 0, -1});
  decisions.Cells.push_back({row, c + 3, b + Format(static_cast<double>(r.DueDay), "dd.mm.yyyy"), 0, -1});
}

std::string ProductionLogText(const DecisionContext& game, const ProductionOrderRecord& r, int c) {
  // Products from kOvertimeProduct on are overtime orders. Their lot size is shown as a percent,
  // and they have no letter, start or due day.
  const bool overtime = r.Product >= ProductionOrderRecord::kOvertimeProduct;
  switch (c) {
    case 0: return DateText(r.DecisionDay);
    case 1: return "Unit" + Str(int(r.Unit) + 1);
    case 2: return LiveUnitRegionName(game, r.Unit);
    // Letters run from A, and any position past 25 is shown as Z.
    case 3: return overtime ? std::string() : std::string(1, char(65 + std::min<int>(r.Product, 25)));
    case 4: return overtime ? std::string("Overtime") : LiveProductName(game, r.Product);
    case 5: return overtime ? Format(r.LotSize, "0") + "%" : Format(r.LotSize, "#");
    case 6: return overtime ? std::string() : DateText(r.StartDay);
    case 7: return overtime ? std::string() : Format(static_cast<double>(r.DueDay), "dd.mm.yyyy");
    case 8: return r.Status == 1 ? std::string("Cancelled") : std::string();
  }
  return {};
}

// Pending before the start day, light green while the batch runs, white once due; a cancelled
// order is never shown pending.
uint32_t ProductionLogColour(double gameDate, const ProductionOrderRecord& r) {
  const float today = static_cast<float>(gameDate);
  uint32_t colour = kLogWhite;
  if (r.Status == 0 && today < r.DueDay) colour = kLogPending;
  if (gameDate >= r.StartDay && !(today > r.DueDay)) colour = kLogInEffect;
  return colour;
}

}  // namespace

// Kind 6 builds the log and the decision grid; kind 60 builds only the decision grid and its
// latest lot sizes.
void BuildProductionLog(const DecisionLogSource& source, int kind, DecisionLogFill& out) {
  const DecisionContext& game = source.Game;
  const auto records = ReadLogRecords<ProductionOrderRecord>(source, DecisionFile::Production, out.Problems);
  const bool withLog = kind == 6;
  LogGridFill log{"MsflexGrid2", 0, -1, int(records.size()) + 1, {}};
  LogGridFill decisions{"MsflexGrid1", 0, -1, -1, {}};
  const bool anyUnit = game.LiveCompany.NumberOfUnits > 0;
  if (withLog) log.Cells.reserve(records.size() * 9);
  for (size_t i = 0; i < records.size(); ++i) {
    const ProductionOrderRecord& r = records[i];
    if (withLog) {
      const int row = int(i) + 1;
      const uint32_t status = ProductionLogColour(game.GameDate, r);
      for (int c = 0; c <= 8; ++c) {
        // The date column has a yellow back colour, and a cancelled order's status column is red
        // with white text; other columns take the status colour.
        const bool cancelled = c == 8 && r.Status == 1;
        log.Cells.push_back({row, c, ProductionLogText(game, r, c),
                             c == 0 ? kLogYellow : cancelled ? kLogRed : status, -1, cancelled ? kLogWhite : 0});
      }
    }
    // Overtime orders, and companies without any unit, leave the decision grid and the latest lot
    // sizes untouched.
    if (r.Product < ProductionOrderRecord::kOvertimeProduct && anyUnit) PreviousBatch(r, decisions, out);
  }
  if (withLog) out.Grids.push_back(std::move(log));
  out.Grids.push_back(std::move(decisions));
}

void BuildMaterialsLog(const DecisionLogSource& source, int kind, DecisionLogFill& out) {
  const DecisionContext& game = source.Game;
  const auto records = ReadLogRecords<MaterialDecisionRecord>(source, DecisionFile::Material, out.Problems);
  const int units = Clamped(game.LiveCompany.NumberOfUnits);
  const double today = std::floor(game.GameDate);
  if (kind == 70) {
    // Only the decisions still under way; nothing is written into the grids, but the decision
    // grid is hidden around the window's redraw.
    for (const MaterialDecisionRecord& r : records)
      if (!(r.DueDay < game.GameDate)) {
        out.Latest.push_back({1, r.Unit, 0, r.Tons});
        out.Latest.push_back({1, r.Unit, 1, float(r.Source)});
      }
    out.Grids.push_back({"MsflexGrid1", 1, -1, -1, {}});
    return;
  }
  LogGridFill log{"MsflexGrid2", 1, -1, int(records.size()) + 1, {}};
  log.Cells.reserve(records.size() * 9);
  for (size_t i = 0; i < records.size(); ++i) {
    const MaterialDecisionRecord& r = records[i];
    // Area 1 is materials: slot 0 of the unit takes the tons and slot 1 the source, in file order.
    out.Latest.push_back({1, r.Unit, 0, r.Tons});
    out.Latest.push_back({1, r.Unit, 1, float(r.Source)});
    const int row = int(i) + 1;
    // Today is taken as a whole day; for example, date 104.7 against due day 105 is pending.
    const uint32_t status = today < r.DueDay ? kLogPending : kLogInEffect;
    const std::string texts[9] = {
        DateText(r.DecisionDay),
        "Unit" + Str(int(r.Unit) + 1),
        LiveUnitRegionName(game, r.Unit),
        Format(r.Tons, "#.0"),
        r.Source < units ? "Unit" + Str(int(r.Source) + 1) : std::string("Vendor"),
        Format(r.GoodsValue, "#,#"),
        Format(r.TotalValue, "#,#"),
        DateText(r.DueDay),
        r.PaymentDay == 0 ? std::string() : DateText(r.PaymentDay),  // a move is never paid
    };
    for (int c = 0; c <= 8; ++c) {
      const bool left = c <= 2 || c == 4;
      log.Cells.push_back({row, c, texts[c], c == 0 ? 0u : status, left ? kAlignLeftCentre : kAlignRightCentre});
    }
  }
  out.Grids.push_back(std::move(log));
  out.Grids.push_back({"MsflexGrid1", 1, -1, -1, {}});
}

// ---- the investment logs ------------------------------------------------------------------------------

void BuildInvestmentLog(const DecisionLogSource& source, int kind, DecisionLogFill& out) {
  const DecisionContext& game = source.Game;
  // Kinds 12 to 14 give k 0 to 2 directly; 120, 130 and 140 give kind ÷ 10 − 12, the same k, for
  // the redraw after a submission.
  const bool afterSubmit = kind >= 120;
  const int k = afterSubmit ? kind / 10 - 12 : kind - 12;
  static constexpr DecisionFile files[] = {DecisionFile::Improvement, DecisionFile::CapacityInvestment,
                                           DecisionFile::WarehouseInvestment};
  const auto records = ReadLogRecords<InvestmentDecisionRecord>(source, files[k], out.Problems);
  const int units = Clamped(game.LiveCompany.NumberOfUnits);
  LogGridFill log{"MsflexGrid2", k, -1, int(records.size()) + 1, {}};
  LogGridFill decisions{"MsflexGrid1", k, -1, -1, {}};
  // After a submission the decision grid is grown to one row per unit below its two heading rows,
  // but it is never shrunk.
  if (afterSubmit && units > 0) decisions.GrowRowsTo = units + 2;
  if (!afterSubmit) log.Cells.reserve(records.size() * 5);
  for (size_t i = 0; i < records.size(); ++i) {
    const InvestmentDecisionRecord& r = records[i];
    if (!afterSubmit) {
      const int row = int(i) + 1;
      const uint32_t status = LogStatusColor(game.GameDate, r.EffectiveDay);
      log.Cells.push_back({row, 0, DateText(r.DecisionDay), 0, -1});
      log.Cells.push_back({row, 1, GetUnitName(game, r.Target), status, kAlignLeftCentre});
      log.Cells.push_back({row, 2, LiveUnitRegionName(game, r.Target), status, kAlignLeftCentre});
      log.Cells.push_back({row, 3, FormatAmount(game, r.Amount, 1), status, -1});
      log.Cells.push_back({row, 4, DateText(r.EffectiveDay), status, -1});
    } else if (r.EffectiveDay < game.GameDate) {
      continue;  // in effect already: its unit keeps what its row shows
    }
    if (units == 0) continue;
    // The latest investment of each unit, in the units of the decision grid (thousands beside
    // capacity and warehouses); a unit the grid has no row for gets nothing.
    const int gridRow = r.Target + 2;
    const std::string blank = OddBlank(gridRow);
    // Improvements are shown as they are; capacity and warehouse amounts are shown in thousands,
    // so 250,000 shows as 250.
    const float shown = k == 0 ? r.Amount : r.Amount / 1000.0f;
    decisions.Cells.push_back({gridRow, 7, blank + FormatAmount(game, shown, 1), 0, kAlignRightCentre});
    decisions.Cells.push_back({gridRow, 8, blank + DateText(r.DecisionDay), 0, kAlignRightCentre});
  }
  if (!afterSubmit) out.Grids.push_back(std::move(log));
  out.Grids.push_back(std::move(decisions));
}

// ---- the logs of windows this edition does not have -------------------------------------------------

namespace {

inline constexpr uint32_t kSurveyNotYetAvailable = 0x008080FFu;

// Forecasts are class 1 type 1, class 2 types 1 and 2, and class 3 type 1; their column 7 names a
// forecast horizon.
bool IsForecast(int surveyClass, int type) {
  return (surveyClass == 1 && type == 1) || (surveyClass == 2 && type <= 2) || (surveyClass == 3 && type == 1);
}

// A name as the table stores it, 20 characters; nothing for a number beyond the table.
std::string StoredName(const NameTable& table, int id) {
  // A negative id or one past the table's end yields an empty name instead of reading outside the
  // table.
  return id >= 0 && id < static_cast<int>(table.size()) ? table[size_t(id)] : std::string();
}

std::string SurveyLogText(const DecisionContext& game, const SurveyOrderRecord& r, int c) {
  const int cls = r.Class, type = r.Type, first = r.FirstLevel, second = r.SecondLevel;
  switch (c) {
    case 0: return DateText(r.OrderDay);
    case 1: return DateText(r.AvailableDay);
    case 2: return GetListItem("Market Related,Production Related,Investment Related,", cls);
    case 3:
      switch (cls) {
        case 1:
          return GetListItem("Business Cycle Index Forecast,Company Pricing,Company Advertising,Company Sales,"
                             "Research & Development,", type);
        case 2:
          return GetListItem("Regional Productivity Forecast,Wage Level Forecast,Products; Markets & Plants,"
                             "Production Capacity,Capacity Utilisation,Warehouse Capacity,Warehouse Utilisation,",
                             type);
        case 3:
          return GetListItem("Prime Rate Forecast,Production Improvements,Capacity Investments,"
                             "Warehouse Investments,", type);
      }
      return {};
    case 4:
      // Region and product levels are stored one-based, hence the − 1; corporation levels index
      // the table as stored.
      if (cls == 1 && first != 0) return StoredName(type == 1 ? game.RegionNames : game.ProductNames, first - 1);
      if (cls == 2 && first != 0) return type <= 2 ? StoredName(game.RegionNames, first - 1)
                                                   : StoredName(game.CorporationNames, first);
      if (cls == 3 && type > 1) return StoredName(game.CorporationNames, first);
      return {};
    case 5:
      if (cls != 1 || second == 0) return {};
      if (type >= 2 && type <= 4) return StoredName(game.RegionNames, second - 1);
      if (type == 5) return StoredName(game.CorporationNames, second);
      return {};
    case 6:
      if (cls == 1 && type >= 2 && type <= 4 && second != 0 && r.ThirdLevel != 0)
        return StoredName(game.CorporationNames, r.ThirdLevel);
      return {};
    case 7:
      if (IsForecast(cls, type))
        return GetListItem("three month forecast,one year forecast,five year forecast,", r.Option + 1);
      if (cls == 2 && type == 3)
        return GetListItem("Adopted Products,Established Markets,Established Plants,", r.Option + 1);
      return GetListItem("last three months,last six months,last year,", r.Option + 1);
  }
  return {};
}

}  // namespace

void BuildSurveyLog(const DecisionLogSource& source, int, DecisionLogFill& out) {
  const DecisionContext& game = source.Game;
  // The values come from the file's records: there is no stream the survey display reads.
  const auto records = ReadLogRecords<SurveyOrderRecord>(source, DecisionFile::Surveys, out.Problems);
  LogGridFill log{"MsflexGrid2", -1, -1, int(records.size()) + 1, {}};
  LogListFill list{"List1", {}};
  for (size_t i = 0; i < records.size(); ++i) {
    const SurveyOrderRecord& r = records[i];
    const int row = int(i) + 1;
    const bool waiting = game.GameDate < r.AvailableDay;
    // Forecasts get columns 0 to 8, other surveys 0 to 9. Columns 8 and 9 stay blank but take the
    // waiting colour.
    const int lastCol = IsForecast(r.Class, r.Type) ? 8 : 9;
    for (int c = 0; c <= lastCol; ++c)
      log.Cells.push_back({row, c, c <= 7 ? SurveyLogText(game, r, c) : std::string(),
                           waiting ? kSurveyNotYetAvailable : 0u, -1});
    std::string numbers;
    // The six codes are joined as single digits; for example, class 1, type 2, levels 3, 4, 0 and
    // option 1 give "123401".
    for (int b : {r.Class, r.Type, r.FirstLevel, r.SecondLevel, r.ThirdLevel, r.Option}) numbers += Format(b, "0");
    list.Items.push_back(std::move(numbers));
  }
  out.Grids.push_back(std::move(log));
  out.Lists.push_back(std::move(list));
}

void BuildAssetSaleLog(const DecisionLogSource& source, int, DecisionLogFill& out) {
  const DecisionContext& game = source.Game;
  const auto records = ReadLogRecords<AssetSaleRecord>(source, DecisionFile::SellAssets, out.Problems);
  // Grid 2 of the balance sheet window, with one row per sale and no status colours.
  LogGridFill log{"MsflexGrid2", 2, -1, int(records.size()) + 1, {}};
  for (size_t i = 0; i < records.size(); ++i) {
    const AssetSaleRecord& r = records[i];
    const int row = int(i) + 1;
    const std::string b = OddBlank(row + 1);
    log.Cells.push_back({row, 0, DateText(r.SaleDay) + b, 0, kAlignLeftCentre});
    log.Cells.push_back({row, 1, b + NumberText(r.Items), 0, kAlignRightCentre});
    log.Cells.push_back({row, 2, b + FormatAmount(game, r.Amount, 0), 0, kAlignRightCentre});
    log.Cells.push_back({row, 3, b + FormatAmount(game, r.Result, 0), 0, kAlignRightCentre});
  }
  out.Grids.push_back(std::move(log));
}

void BuildStockApplicationLog(const DecisionLogSource& source, int, DecisionLogFill& out) {
  const DecisionContext& game = source.Game;
  const auto records = ReadLogRecords<InvestmentDecisionRecord>(source, DecisionFile::StockApplications, out.Problems);
  LogGridFill log{"MsflexGrid2", 3, -1, int(records.size()) + 1, {}};
  for (size_t i = 0; i < records.size(); ++i) {
    // The approval state is kept where an investment keeps its unit.
    const InvestmentDecisionRecord& r = records[i];
    // Target holds 0 pending, 1 approved or 2 rejected; the effective day is shown only once the
    // application is decided.
    const int status = r.Target;
    const int row = int(i) + 1;
    const std::string b = OddBlank(row + 1);
    log.Cells.push_back({row, 0, DateText(r.DecisionDay) + b, 0, kAlignLeftCentre});
    log.Cells.push_back({row, 1, b + FormatAmount(game, r.Amount, 0), 0, kAlignRightCentre});
    log.Cells.push_back({row, 2, b + GetListItem("Pending,Approved,Rejected,", status + 1), 0, kAlignRightCentre});
    log.Cells.push_back({row, 3, status != 0 ? b + DateText(r.EffectiveDay) : b, 0, kAlignRightCentre});
  }
  out.Grids.push_back(std::move(log));
}

// ---- transport -----------------------------------------------------------------------------------------

void BuildTransportLog(const DecisionLogSource& source, int, DecisionLogFill& out) {
  const auto records = ReadLogRecords<TransportRecord>(source, DecisionFile::Transportation, out.Problems);
  // The grid is cut to its heading row and then sized to one row per record.
  LogGridFill log{"MsflexGrid2", 0, 1, int(records.size()) + 1, {}};
  log.Cells.reserve(records.size() * 7);
  for (size_t i = 0; i < records.size(); ++i) {
    const TransportRecord& r = records[i];
    const int row = int(i) + 1;
    // This cell keeps the default colour and alignment of a cell write.
    log.Cells.push_back({row, 0, DateText(r.DecisionDay)});
    log.Cells.push_back({row, 1, "Unit" + Str(int(r.FromUnit) + 1), 0, kAlignRightCentre});
    log.Cells.push_back({row, 2, FormatDecimals(r.Amount, 0), 0, kAlignRightCentre});
    log.Cells.push_back({row, 3, "Unit" + Str(int(r.ToUnit) + 1), 0, kAlignRightCentre});
    // Products are lettered from A by their index.
    log.Cells.push_back({row, 4, std::string(1, static_cast<char>(65 + r.Product)), 0, kAlignRightCentre});
    log.Cells.push_back({row, 5, DateText(r.ArrivalDay), 0, kAlignRightCentre});
    // Regular in black, express in red; a mode the game does not know stays empty.
    if (r.Mode <= 1)
      log.Cells.push_back({row, 6, r.Mode == 0 ? "Regular" : "Express", 0, kAlignRightCentre,
                           r.Mode == 0 ? 0u : kLogRed, true});
  }
  out.Grids.push_back(std::move(log));
}

// ---- dispatch -------------------------------------------------------------------------------------------

namespace {

// These wrappers bind the strategic log's grid index: 4 on the market window, 3 on the investment
// window.
void StrategicOnMarket(const DecisionLogSource& s, int, DecisionLogFill& out) { BuildStrategicLog(s, 4, out); }
void StrategicOnInvestm(const DecisionLogSource& s, int, DecisionLogFill& out) { BuildStrategicLog(s, 3, out); }
void DevelopmentOnMarket(const DecisionLogSource& s, int, DecisionLogFill& out) { BuildDevelopmentLog(s, out); }
// After a shipment the transport window only redraws itself and shows its log grid as it stands.
void TransportRedraw(const DecisionLogSource&, int, DecisionLogFill& out) { out.Grids.push_back({"MsflexGrid2", 0, -1, -1, {}}); }

}  // namespace

// Each entry lists its kinds, the window Tag it needs, whether that window redraws after the fill,
// its builder and, for the balance sheet, the window class that addresses it directly. Kinds 15
// and 16 appear twice, and the Tag decides which entry is used.
const std::vector<DecisionLogBranch>& DecisionLogBranches() {
  static const std::vector<DecisionLogBranch> branches = {
      {{0, 1}, "market", false, StrategicOnMarket},
      {{9, 10, 11}, "investm", false, StrategicOnInvestm},
      {{2, 3, 5}, "market", false, BuildMarketGroupLog},
      {{4}, "market", false, DevelopmentOnMarket},
      {{15}, "finance", true, BuildLoanApplicationsLog},
      {{15}, "bank", false, BuildBankStatementLoans},
      {{16}, "finance", false, BuildSecuritiesLog},
      {{6, 60}, "productions", true, BuildProductionLog},
      {{7, 70}, "productions", true, BuildMaterialsLog},
      {{12, 13, 14, 120, 130, 140}, "investm", true, BuildInvestmentLog},
      {{16}, "develop", false, BuildSecuritiesLogWithDevelopment},
      {{17}, "displaysurvey", false, BuildSurveyLog},
      {{18}, "bs", false, BuildAssetSaleLog, "BS"},
      {{19}, "bs", false, BuildStockApplicationLog, "BS"},
      {{8}, "transp", true, BuildTransportLog},
      {{80}, "transp", true, TransportRedraw},
  };
  return branches;
}

namespace {

bool HasKind(const DecisionLogBranch& branch, int kind) {
  return std::find(branch.Kinds.begin(), branch.Kinds.end(), kind) != branch.Kinds.end();
}

}  // namespace

// The first entry, in table order, that has the kind and whose tag matches the window's Tag wins.
const DecisionLogBranch* DecisionLogBranchFor(int kind, std::string_view tag) {
  for (const auto& branch : DecisionLogBranches())
    if (HasKind(branch, kind) && TagIs(tag, branch.WindowTag)) return &branch;
  return nullptr;
}

// Only entries with a window class qualify, which in the table are kinds 18 and 19 of the balance
// sheet.
const DecisionLogBranch* AddressedDecisionLogBranch(int kind) {
  for (const auto& branch : DecisionLogBranches())
    if (HasKind(branch, kind) && !branch.WindowClass.empty()) return &branch;
  return nullptr;
}

DecisionLogFill BuildDecisionLog(const DecisionContext& game, int corporation, int kind, std::string_view tag) {
  DecisionLogFill fill;
  const DecisionLogBranch* branch = DecisionLogBranchFor(kind, tag);
  if (!branch) return fill;
  // An unknown kind or Tag, or a corporation outside 0..kMaxEntities, yields an empty fill without
  // reading any file.
  if (corporation < 0 || corporation >= kMaxEntities) return fill;
  branch->Build(DecisionLogSource{game, corporation}, kind, fill);
  return fill;
}

}  // namespace krvg
