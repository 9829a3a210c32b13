/*
 * Turns the displayed corporation's pending decision lists into what the pending-decisions window
 * shows: the week and how it turns, the seven day headings and their tint, the calendar lines
 * placed in day columns, the categorised rows of the list, and the word positions of the cell
 * zoom. Each record kind has a line builder for the calendar and a cell builder for the list.
 * CalendarLines and PendingDecisionRows walk the same per-corporation lists of game.Decisions and
 * pass each record through those builders. Calendar lines go through a WeekLines collector, which
 * drops days outside the week and fills each day's column from the top.
 */
#include "ui/logs/pending_decisions_logic.h"

#include <algorithm>
#include <cmath>

#include "data/dates.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "figures/figure_table.h"
#include "ui/logs/decision_log_logic.h"

namespace krvg {

namespace {

const std::string kEuro(1, char(128));

// The days the calendar can name: 1 January 100 to 31 December 9999.
const int32_t kFirstNamedDay = static_cast<int32_t>(DateSerial(100, 1, 1));
const int32_t kLastNamedDay = static_cast<int32_t>(DateSerial(9999, 12, 31));

// Flooring drops any time of day, so a due day that carries an hour prints as its plain date.
std::string DateText(double day) { return FormatDate(std::floor(day), "dd.mm.yyyy"); }

// A position beyond the name tables names nothing.
std::string UnitName(const DecisionContext& game, int unit) {
  return unit >= 0 && unit < kMaxEntities ? GetUnitName(game, unit) : std::string();
}
std::string CorporationName(const DecisionContext& game, int corporation) {
  // An index outside the name list gives an empty name; a listed name is returned trimmed.
  if (corporation < 0 || corporation >= static_cast<int>(game.CorporationNames.size())) return {};
  return Trim(game.CorporationNames[size_t(corporation)]);
}
// " 3" for the unit at position 2.
std::string UnitNumber(int unit) { return Str(unit + 1); }

// Each string holds the names of one survey class, comma-separated with a trailing comma;
// SurveyName picks the class by r.Class and the name by r.Type.
const char* const kSurveyNames[] = {
    "Business Cycle Index,Company Pricing,Company Advertising,Company Sales,Research & Development,",
    ("Regional Productivity,Regional Wage Level,Products; Markets & Corporate Units,Production Capacity,"
     "Capacity Utilisation,"),
    "Prime Rate Forecast,Production Improvements,Capacity Investments,Warehouse Investments,",
};

std::string SurveyName(const SurveyOrderRecord& r) {
  // Classes outside 1 to 3 name nothing, which keeps the index into kSurveyNames in range; Type is
  // the item number handed to GetListItem, whose items count from 1 here as elsewhere in this
  // file.
  if (r.Class < 1 || r.Class > 3) return {};
  return GetListItem(kSurveyNames[r.Class - 1], r.Type);
}

}  // namespace

// ---- the week ---------------------------------------------------------------------------------------

int32_t WeekStartOf(double gameDate) {
  // The time of day is dropped first, so any hour of a day gives the same Monday.
  const double d = std::floor(gameDate);
  // With Sunday numbered 1 (the header's rule follows from this), a Wednesday (4) goes back two
  // days to its Monday, a Monday (2) stays put, and a Sunday (1) goes forward one to the next
  // Monday.
  return static_cast<int32_t>(d - Weekday(d) + 2);
}

std::optional<int32_t> TurnedWeek(int32_t weekStart, int days) {
  // Widening to 64 bits keeps a large turn from wrapping; checking turned + 6 makes sure the
  // week's Sunday can be named as well as its Monday.
  const int64_t turned = int64_t(weekStart) + days;
  if (turned < kFirstNamedDay || turned + 6 > kLastNamedDay) return std::nullopt;
  return static_cast<int32_t>(turned);
}

std::array<CalendarHeading, 7> CalendarHeadings(int32_t weekStart) {
  std::array<CalendarHeading, 7> headings;
  for (int c = 1; c <= 7; ++c) {
    // Column c shows day weekStart + c - 1, so column 1 is the Monday and column 7 the Sunday.
    const double day = double(weekStart) + c - 1;
    headings[size_t(c - 1)] = {FormatDate(day, "yyyy"), FormatDate(day, "mmmm d"),
                               GetListItem("Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday,", c)};
  }
  return headings;
}

std::vector<HeadingTint> CalendarTints(double gameDate, int32_t weekStart) {
  const int64_t d = static_cast<int64_t>(std::floor(gameDate));
  // The game day is compared as a whole day, so any hour of the week's last day still counts as
  // inside the week.
  if (d >= weekStart && d < int64_t(weekStart) + 7) {
    const int c = static_cast<int>(d - weekStart) + 1;
    // Example: the game day is the Thursday, 3 days after weekStart, so c = 4; column 4 is tinted
    // and column 3 whitened, which clears the tint left from the day before. On a Monday, c - 1 is
    // column 0.
    return {{c, kPendingWindowBack}, {c - 1, kPendingWhite}};
  }
  // Outside the week only Sunday's column is whitened.
  return {{7, kPendingWhite}};
}

// ---- the calendar's lines ---------------------------------------------------------------------------------

namespace {

struct LineText {
  std::string Text;
  uint32_t Color = 0;
};

// Decided lines are blue and effective lines green; Subtype chooses the wording, with cases 2 to 4
// naming the unit by its position.
LineText StructuralLine(const DecisionContext& game, const StructuralDecisionRecord& r, DateKind kind) {
  const bool decided = kind == DateKind::Decided;
  const uint32_t color = decided ? kPendingBlue : kPendingGreen;
  const std::string region = RegionName(game, r.RegionOrProduct);
  const std::string unit = "Unit" + UnitNumber(r.Position) + " in " + region;
  switch (r.Subtype) {
    case 0: return {"Market " + region + (decided ? " initiated" : " established"), color};
    case 1: return {"Product " + ProductName(game, r.RegionOrProduct) + (decided ? " initiated" : " adopted"), color};
    case 2: return {unit + (decided ? " initiated" : " established"), color};
    case 3: return {unit + (decided ? " abolishment initiated" : " abolishment completed"), color};
    case 4: {
      const std::string to = RegionName(game, r.Destination);
      return {decided ? unit + " being moved to " + to : unit + " move to " + to + " completed", color};
    }
  }
  // An unknown subtype gives a line with no text, which WeekLines::Put drops.
  return {};
}

// Category 2 is a price, 3 advertising; any other category is treated as reserved inventory, the
// only other category CalendarLines passes in (5).
LineText MarketLine(const DecisionContext& game, const MarketDecisionRecord& r, int category, DateKind kind) {
  const bool decided = kind == DateKind::Decided;
  const uint32_t color = decided ? kPendingBlue : kPendingGreen;
  const std::string product = LiveProductName(game, r.Product);
  if (category == 2)
    return {"Price at level " + kEuro + Format(r.Value, "####,0") + (decided ? " decided for " : " effective for ") +
                product + " in " + LiveMarketName(game, r.Market),
            color};
  if (category == 3)
    return {"Advertising expenditure of " + kEuro + Format(r.Value, "####0") + " spent on " + product + " in " +
                LiveMarketName(game, r.Market) + (decided ? "" : " effective"),
            color};
  // Reserved inventory: the market position is the unit's.
  const std::string unit = UnitName(game, r.Market);
  const std::string region = LiveUnitRegionName(game, r.Market);
  if (decided)
    return {"Inventory of " + Format(r.Value, "####0") + " items " + product + " Reserved in " + unit + " (" + region +
                ")",
            color};
  return {"Inventory of at least " + Format(r.Value, "####0") + " items of " + product + " reserved in " + unit +
              " in " + region,
          color};
}

// Category 4 is development, 12 to 14 the three unit investments and 19 a share capital request;
// any other category gives an empty line.
LineText InvestmentLine(const DecisionContext& game, const InvestmentDecisionRecord& r, int category, DateKind kind) {
  const bool decided = kind == DateKind::Decided;
  const uint32_t color = decided ? kPendingBlue : kPendingGreen;
  const std::string amount = Format(r.Amount, "####,0");
  switch (category) {
    case 4:
      if (decided)
        return {"Research and Development Expenditure of " + kEuro + amount + " spent on " +
                    LiveProductName(game, r.Target),
                color};
      return {"Product Development Expenditure of " + kEuro + amount + " spent on " + LiveProductName(game, r.Target) +
                  " effective",
              color};
    case 12:
    case 13:
    case 14: {
      const char* what = category == 12   ? "Production Improvement Expenditure of "
                         : category == 13 ? "Capacity Investment Expenditure of "
                                          : "Warehouse Investment Expenditure of ";
      return {what + kEuro + amount + " spent on " + UnitName(game, r.Target) + " in " +
                  LiveUnitRegionName(game, r.Target) + (decided ? "" : " made effective"),
              color};
    }
    // A share capital request only has a decision day, so its line is always blue.
    case 19:
      return {"Request for New Share Capital amounting to " + kEuro + Format(r.Amount, "###,0") + " sent to broker",
              kPendingBlue};
  }
  return {};
}

LineText ProductionLine(const DecisionContext& game, const ProductionOrderRecord& r, DateKind kind) {
  const std::string text = "Lot Size of " + Format(r.LotSize, "####0") + " of " + LiveProductName(game, r.Product) +
                           " decided for " + UnitName(game, r.Unit) + " (" + LiveUnitRegionName(game, r.Unit) + ")";
  switch (kind) {
    case DateKind::Decided: return {text, kPendingBlue};
    case DateKind::Effective: return {text + " due", kPendingGreen};
    case DateKind::Started: return {text + " started", kPendingOlive};
    // Production orders have no payment day, so Paid gives an empty line.
    case DateKind::Paid: break;
  }
  return {};
}

LineText MaterialLine(const DecisionContext& game, const MaterialDecisionRecord& r, DateKind kind) {
  const std::string tons = "Material of " + Format(r.Tons, "####0") + " tons ordered for ";
  const std::string region = " (" + LiveUnitRegionName(game, r.Unit) + ")";
  // A vendor order can show on three days: decided, due and to be paid (red); it has no Started
  // line.
  if (r.Source == MaterialDecisionRecord::kVendor) {
    const std::string text = tons + "Plant" + UnitNumber(r.Unit) + region + " from Vendor";
    switch (kind) {
      case DateKind::Decided: return {text, kPendingBlue};
      case DateKind::Effective: return {text + " due", kPendingGreen};
      case DateKind::Paid: return {tons + UnitName(game, r.Unit) + region + " to be paid", kPendingRed};
      case DateKind::Started: break;
    }
    return {};
  }
  // A source above kVendor names neither a vendor nor a unit, so no line is made; a source below
  // it is the position of the sending unit.
  if (r.Source > MaterialDecisionRecord::kVendor) return {};
  // A move is never paid: its payment day gives no line.
  const std::string text = tons + UnitName(game, r.Unit) + region + " moved from " + UnitName(game, r.Source);
  if (kind == DateKind::Decided) return {text, kPendingBlue};
  if (kind == DateKind::Effective) return {text + " due", kPendingGreen};
  return {};
}

LineText ShipmentLine(const DecisionContext& game, const TransportRecord& r, DateKind kind) {
  // The colour marks the mode, whichever day the line is for.
  if (r.Mode > 1) return {};
  // Only modes 0 and 1 reach here; the arrival day adds " due" to the same text.
  const std::string mode = r.Mode == 0 ? " in Regular Mode" : " in Express Mode";
  return {LiveProductName(game, r.Product) + " amounting to " + Format(r.Amount, "####0") + " items shipped from " +
              UnitName(game, r.FromUnit) + " shipped to " + UnitName(game, r.ToUnit) + mode +
              (kind == DateKind::Decided ? "" : " due"),
          r.Mode == 0 ? kPendingBlack : kPendingRed};
}

LineText LoanLine(const DecisionContext& game, const LoanApplicationRecord& r) {
  // RepaymentCode / 10 is an integer division giving the years, e.g. 50 gives " 5" and the text
  // "for 5-year period"; the amount is shown without its sign.
  return {"Request for " + AccountTypeName(game, r.LoanType) + " for" + Str(r.RepaymentCode / 10) +
              "-year period with the Principal " + kEuro + Format(std::fabs(r.Amount), "#,0"),
          kPendingBlue};
}

LineText SurveyLine(const SurveyOrderRecord& r, DateKind kind) {
  // Every kind other than Decided is worded as the survey's availability.
  if (kind == DateKind::Decided) return {SurveyName(r) + " Survey ordered", kPendingBlue};
  return {SurveyName(r) + " Survey available", kPendingGreen};
}

// Collects the lines of one week: each into the first free cell of its day's column.
class WeekLines {
 public:
  explicit WeekLines(int32_t weekStart) : weekStart_(weekStart) {}

  // The fractional day is compared, so a day carrying an hour on the Sunday still falls in the
  // week.
  bool InWeek(double day) const { return day >= weekStart_ && day < double(weekStart_) + 7; }

  void Put(double day, LineText line) {
    if (!InWeek(day) || line.Text.empty()) return;
    // Example: a day 2.75 days after weekStart floors to 2, so it goes in column 3 (Wednesday).
    const int col = static_cast<int>(std::floor(day) - weekStart_) + 1;
    int& used = used_[size_t(col)];
    if (used >= kLastLineRow - kFirstLineRow + 1) return;  // a full day leaves the rest out
    // Rows are filled in arrival order from kFirstLineRow: a day's third line goes to row 6, and
    // at most 20 lines fit, in rows 4 to 23.
    lines_.push_back({kFirstLineRow + used, col, std::move(line.Text), line.Color});
    ++used;
  }

  // Moves the lines out, so a WeekLines object gives its lines once.
  std::vector<CalendarLine> Take() { return std::move(lines_); }

 private:
  int32_t weekStart_;
  // Indexed by column 1 to 7; element 0 is never used.
  std::array<int, kCalendarCols> used_{};
  std::vector<CalendarLine> lines_;
};

}  // namespace

std::vector<CalendarLine> CalendarLines(const DecisionContext& game, int corporation, int32_t weekStart) {
  WeekLines week(weekStart);
  // A corporation outside the lists' range gives an empty calendar rather than an index out of
  // range.
  if (corporation < 0 || corporation >= kMaxEntities) return {};
  const DecisionModel& m = game.Decisions;
  constexpr DateKind D = DateKind::Decided, E = DateKind::Effective;

  for (const auto& r : m.StructuralDecisions[corporation]) {
    week.Put(r.DecisionDay, StructuralLine(game, r, D));
    week.Put(r.EffectiveDay, StructuralLine(game, r, E));
  }
  // Price and advertising records share a type and MarketLine, told apart by their category
  // number.
  const std::pair<const PendingList<MarketDecisionRecord>*, int> market[] = {{&m.PriceDecisions, 2},
                                                                            {&m.AdvertisingDecisions, 3}};
  for (const auto& [list, category] : market)
    for (const auto& r : (*list)[corporation]) {
      week.Put(r.DecisionDay, MarketLine(game, r, category, D));
      week.Put(r.EffectiveDay, MarketLine(game, r, category, E));
    }
  for (const auto& r : m.DevelopmentDecisions[corporation]) {
    week.Put(r.DecisionDay, InvestmentLine(game, r, 4, D));
    week.Put(r.EffectiveDay, InvestmentLine(game, r, 4, E));
  }
  // Category 5 takes MarketLine's reserved-inventory branch, where r.Market is a unit position.
  for (const auto& r : m.ReservedInventoryDecisions[corporation]) {
    week.Put(r.DecisionDay, MarketLine(game, r, 5, D));
    week.Put(r.EffectiveDay, MarketLine(game, r, 5, E));
  }
  for (const auto& r : m.ProductionOrders[corporation]) {
    week.Put(r.DecisionDay, ProductionLine(game, r, D));
    // The due day may carry the hour the batch is done; it goes to its day's column.
    week.Put(r.DueDay, ProductionLine(game, r, E));
    // The start day gives the olive "started" line.
    week.Put(r.StartDay, ProductionLine(game, r, DateKind::Started));
  }
  for (const auto& r : m.MaterialOrders[corporation]) {
    week.Put(r.DecisionDay, MaterialLine(game, r, D));
    week.Put(r.DueDay, MaterialLine(game, r, E));
    // Only vendor orders give a payment line; for moves it is empty and dropped.
    week.Put(r.PaymentDay, MaterialLine(game, r, DateKind::Paid));
  }
  for (const auto& r : m.TransportActivities[corporation]) {
    week.Put(r.DecisionDay, ShipmentLine(game, r, D));
    week.Put(r.ArrivalDay, ShipmentLine(game, r, E));
  }
  const std::pair<const PendingList<InvestmentDecisionRecord>*, int> investments[] = {
      {&m.ImprovementDecisions, 12}, {&m.CapacityDecisions, 13}, {&m.WarehouseDecisions, 14}};
  for (const auto& [list, category] : investments)
    for (const auto& r : (*list)[corporation]) {
      week.Put(r.DecisionDay, InvestmentLine(game, r, category, D));
      week.Put(r.EffectiveDay, InvestmentLine(game, r, category, E));
    }
  // Loan applications have only an application day, so each gives at most one line.
  for (const auto& r : m.LoanApplications[corporation]) week.Put(r.ApplicationDay, LoanLine(game, r));
  for (const auto& r : m.SurveyOrders[corporation]) {
    week.Put(r.OrderDay, SurveyLine(r, D));
    week.Put(r.AvailableDay, SurveyLine(r, E));
  }
  // Stock applications reuse the investment record and category 19.
  for (const auto& r : m.StockApplications[corporation]) week.Put(r.DecisionDay, InvestmentLine(game, r, 19, D));
  return week.Take();
}

// ---- the list ---------------------------------------------------------------------------------------------

std::array<std::string, kPendingListCols> PendingListHeadings() {
  std::array<std::string, kPendingListCols> headings;
  // GetListItem counts from 1, hence c + 1; column 0 carries the category name and column 1 the
  // record's own type, so both are headed "Decision Type".
  for (int c = 0; c < kPendingListCols; ++c)
    headings[size_t(c)] = GetListItem(
        "Decision Type,Decision Type,Decision Date,Effective Date,Region,Market,Product,Unit,Value,Comment,", c + 1);
  return headings;
}

namespace {

using Cells = std::array<std::string, kPendingListCols>;

std::string Number(double value) { return Format(value, "###0"); }
std::string MarketText(int position) { return "Market " + std::to_string(position + 1); }

// Indexed by Subtype + 1: Subtype 0 gives "Establish Market".
const char* kStructuralTypes = "Establish Market,Adopt Product,Establish Unit,Abolish Unit,Move Unit,";

Cells StructuralCells(const DecisionContext& game, const StructuralDecisionRecord& r) {
  Cells c;
  // An unknown subtype leaves every cell empty, but AddCategory still gives it a row with the
  // category name.
  if (r.Subtype > 4) return c;
  c[1] = GetListItem(kStructuralTypes, r.Subtype + 1);
  c[2] = DateText(r.DecisionDay);
  c[3] = DateText(r.EffectiveDay);
  switch (r.Subtype) {
    case 0:
      c[4] = RegionName(game, r.RegionOrProduct);
      c[5] = MarketText(r.Position);
      break;
    case 1:
      // Named by the catalogue number it adopts: the product may have been adopted since
      // LiveCompany was read.
      c[6] = ProductName(game, r.RegionOrProduct);
      break;
    // Subtypes 2 to 4 concern a unit: its region, its name by position, and for a move the
    // destination in the comment column.
    default:
      c[4] = RegionName(game, r.RegionOrProduct);
      c[7] = UnitName(game, r.Position);
      if (r.Subtype == 4) c[9] = "To " + RegionName(game, r.Destination);
  }
  return c;
}

// When units is set, as for reserved inventory, r.Market is a unit position and fills the region
// and unit columns instead of the market ones.
Cells MarketCells(const DecisionContext& game, const MarketDecisionRecord& r, const char* type, bool units) {
  Cells c;
  c[1] = type;
  c[2] = DateText(r.DecisionDay);
  c[3] = DateText(r.EffectiveDay);
  if (units) {
    c[4] = LiveUnitRegionName(game, r.Market);
    c[7] = UnitName(game, r.Market);
  } else {
    c[4] = LiveMarketName(game, r.Market);
    c[5] = MarketText(r.Market);
  }
  c[6] = LiveProductName(game, r.Product);
  c[8] = Number(r.Value);
  return c;
}

Cells InvestmentCells(const DecisionContext& game, const InvestmentDecisionRecord& r, const char* type) {
  Cells c;
  c[1] = type;
  c[2] = DateText(r.DecisionDay);
  c[3] = DateText(r.EffectiveDay);
  c[4] = LiveUnitRegionName(game, r.Target);
  c[7] = UnitName(game, r.Target);
  c[8] = Number(r.Amount);
  return c;
}

// Development names only the product it is spent on, so the region, market and unit columns stay
// empty.
Cells DevelopmentCells(const DecisionContext& game, const InvestmentDecisionRecord& r) {
  Cells c;
  c[1] = "Research & Development";
  c[2] = DateText(r.DecisionDay);
  c[3] = DateText(r.EffectiveDay);
  c[6] = LiveProductName(game, r.Target);
  c[8] = Number(r.Amount);
  return c;
}

// Column 1 stays empty; the category name in column 0 is the only type shown, and the start day
// goes to the comment column.
Cells ProductionCells(const DecisionContext& game, const ProductionOrderRecord& r) {
  Cells c;
  c[2] = DateText(r.DecisionDay);
  c[3] = DateText(r.DueDay);
  c[4] = LiveUnitRegionName(game, r.Unit);
  c[6] = LiveProductName(game, r.Product);
  c[7] = UnitName(game, r.Unit);
  c[8] = Number(r.LotSize);
  c[9] = "Start " + DateText(r.StartDay);
  return c;
}

Cells MaterialCells(const DecisionContext& game, const MaterialDecisionRecord& r) {
  Cells c;
  c[2] = DateText(r.DecisionDay);
  c[3] = DateText(r.DueDay);
  c[4] = LiveUnitRegionName(game, r.Unit);
  c[7] = UnitName(game, r.Unit);
  c[8] = Number(r.Tons);
  // A source above kVendor leaves the comment empty, matching MaterialLine, which makes no line
  // for it.
  if (r.Source == MaterialDecisionRecord::kVendor) c[9] = "From Vendor";
  else if (r.Source < MaterialDecisionRecord::kVendor) c[9] = "From " + UnitName(game, r.Source);
  return c;
}

Cells ShipmentCells(const DecisionContext& game, const TransportRecord& r) {
  Cells c;
  c[2] = DateText(r.DecisionDay);
  c[3] = DateText(r.ArrivalDay);
  c[4] = LiveUnitRegionName(game, r.FromUnit);
  c[6] = LiveProductName(game, r.Product);
  c[7] = UnitName(game, r.FromUnit);
  c[8] = Number(r.Amount);
  // A mode above 1 leaves the comment empty.
  if (r.Mode <= 1) c[9] = "To " + UnitName(game, r.ToUnit) + (r.Mode == 0 ? " Regular Mode" : " Express Mode");
  return c;
}

Cells LoanCells(const DecisionContext& game, const LoanApplicationRecord& r) {
  Cells c;
  c[1] = AccountTypeName(game, r.LoanType) + " Application";
  c[2] = DateText(r.ApplicationDay);
  // A loan has no effective date yet, so the date column reads "Pending".
  c[3] = "Pending";
  c[8] = Number(r.Amount);
  return c;
}

Cells SurveyCells(const DecisionContext& game, const SurveyOrderRecord& r) {
  Cells c;
  c[1] = SurveyName(r);
  c[2] = DateText(r.OrderDay);
  c[3] = DateText(r.AvailableDay);
  // Level 0 means all; region and product levels are 1-based and shifted by one before lookup,
  // while corporation levels are passed as they stand.
  const int s1 = r.FirstLevel, s2 = r.SecondLevel, s3 = r.ThirdLevel;
  auto region = [&](int s) { return s == 0 ? std::string("All") : RegionName(game, s - 1); };
  auto product = [&](int s) { return s == 0 ? std::string("All") : ProductName(game, s - 1); };
  auto corporation = [&](int s) { return s == 0 ? std::string("All Companies") : CorporationName(game, s); };
  const std::string horizon =
      GetListItem("three month forecast,one year forecast,five year forecast,", r.Option + 1);
  switch (r.Class) {
    case 1:
      if (r.Type == 1) {
        c[4] = region(s1);
        c[9] = horizon;
      } else if (r.Type >= 2 && r.Type <= 4) {
        // The region is named only when both the product level and the region level are set;
        // otherwise "All".
        c[4] = s1 != 0 && s2 != 0 ? RegionName(game, s2 - 1) : std::string("All");
        c[6] = product(s1);
        c[9] = corporation(s3);
      } else if (r.Type == 5) {
        c[6] = product(s1);
        c[9] = corporation(s2);
      }
      break;
    case 2:
      if (r.Type == 1 || r.Type == 2) {
        c[4] = region(s1);
        c[9] = horizon;
      } else if (r.Type >= 3) {
        c[9] = corporation(s1);
      }
      break;
    // Class 3 shows a horizon for type 1 and a corporation for every other type.
    case 3: c[9] = r.Type == 1 ? horizon : corporation(s1); break;
  }
  return c;
}

Cells StockCells(const InvestmentDecisionRecord& r) {
  Cells c;
  c[1] = "Issue of Share Capital";
  c[2] = DateText(r.DecisionDay);
  c[3] = "Pending";
  c[8] = Number(r.Amount);
  return c;
}

// Appends a category: its name in column 0 of every row, its colours on every cell.
void AddCategory(std::vector<PendingListRow>& rows, const char* name, uint32_t back, uint32_t fore,
                 std::vector<Cells> entries) {
  // Decided before the empty case is padded, so a category with no or one decision gets the
  // 480-twip rows.
  const bool tall = entries.size() < 2;
  // An empty category still gets one row carrying its name alone.
  if (entries.empty()) entries.emplace_back();
  for (Cells& cells : entries) {
    cells[0] = name;
    rows.push_back({std::move(cells), back, fore, tall});
  }
}

// Builds one cell row per record with the given builder, keeping the list's order.
template <typename R, typename F>
void Append(std::vector<Cells>& out, const std::vector<R>& list, F&& cells) {
  for (const R& r : list) out.push_back(cells(r));
}

}  // namespace

std::vector<PendingListRow> PendingDecisionRows(const DecisionContext& game, int corporation) {
  std::vector<PendingListRow> rows;
  // Unlike CalendarLines, an out-of-range corporation falls back to corporation 0 instead of
  // giving no rows.
  if (corporation < 0 || corporation >= kMaxEntities) corporation = 0;
  const DecisionModel& m = game.Decisions;
  const int k = corporation;
  std::vector<Cells> e;

  Append(e, m.StructuralDecisions[k], [&](const auto& r) { return StructuralCells(game, r); });
  AddCategory(rows, "Strategic Decisions", 0x00404040u, kPendingWhite, std::move(e));

  // Resets e after the move into AddCategory, so the next category starts from an empty vector.
  e = {};
  Append(e, m.PriceDecisions[k], [&](const auto& r) { return MarketCells(game, r, "Price", false); });
  Append(e, m.AdvertisingDecisions[k], [&](const auto& r) { return MarketCells(game, r, "Advertising", false); });
  Append(e, m.DevelopmentDecisions[k], [&](const auto& r) { return DevelopmentCells(game, r); });
  Append(e, m.ReservedInventoryDecisions[k],
         [&](const auto& r) { return MarketCells(game, r, "Reserved Inventory", true); });
  // A ForeColor of 0 keeps the grid's own text colour on these light rows.
  AddCategory(rows, "Market Decisions", 0x00FFFF00u, 0, std::move(e));

  e = {};
  Append(e, m.ProductionOrders[k], [&](const auto& r) { return ProductionCells(game, r); });
  AddCategory(rows, "Production Decisions", 0x0000FFFFu, 0, std::move(e));

  e = {};
  Append(e, m.MaterialOrders[k], [&](const auto& r) { return MaterialCells(game, r); });
  AddCategory(rows, "Materials Decisions", 0x000040C0u, kPendingWhite, std::move(e));

  e = {};
  Append(e, m.TransportActivities[k], [&](const auto& r) { return ShipmentCells(game, r); });
  AddCategory(rows, "Transport Decisions", 0x00FF0000u, kPendingWhite, std::move(e));

  e = {};
  Append(e, m.ImprovementDecisions[k],
         [&](const auto& r) { return InvestmentCells(game, r, "Production Improvement"); });
  Append(e, m.CapacityDecisions[k], [&](const auto& r) { return InvestmentCells(game, r, "Capacity Investment"); });
  Append(e, m.WarehouseDecisions[k], [&](const auto& r) { return InvestmentCells(game, r, "Warehouse Investment"); });
  AddCategory(rows, "Investment Decisions", 0x00808080u, kPendingWhite, std::move(e));

  e = {};
  Append(e, m.LoanApplications[k], [&](const auto& r) { return LoanCells(game, r); });
  AddCategory(rows, "Financial Decisions", 0x00FF00FFu, kPendingWhite, std::move(e));

  e = {};
  Append(e, m.SurveyOrders[k], [&](const auto& r) { return SurveyCells(game, r); });
  AddCategory(rows, "Market Survey Orders", 0x00008000u, kPendingWhite, std::move(e));

  e = {};
  Append(e, m.StockApplications[k], [&](const auto& r) { return StockCells(r); });
  AddCategory(rows, "Liquidity Management Decisions", 0x000000C0u, kPendingWhite, std::move(e));
  return rows;
}

// ---- the zoom --------------------------------------------------------------------------------------------

std::vector<ZoomWord> LayOutZoomText(const std::string& text, double boxWidth, double lineHeight,
                                     const std::function<double(char)>& measure) {
  std::vector<ZoomWord> words;
  // Works on a copy, cutting one word at a time off its front until nothing is left; empty text
  // gives no words.
  std::string rest = text;
  double x = 0, y = 0;
  while (!rest.empty()) {
    // Only one leading blank is removed per word, so a run of blanks gives extra words made of a
    // single blank, each taking a blank's width.
    if (rest.front() == ' ') rest.erase(0, 1);
    // Makes sure a blank follows the last word, so find always finds one.
    if (rest.empty() || rest.back() != ' ') rest.push_back(' ');
    const size_t blank = rest.find(' ');
    // The word keeps one blank, and erasing word.size() characters removes the word together with
    // its blank.
    std::string word = rest.substr(0, blank) + " ";
    rest.erase(0, word.size());
    double width = 0;
    for (char ch : word) width += measure(ch);
    // The word fits when it ends, blank included, before the box's right edge.
    if (x + width >= boxWidth) {
      // Example: box width 50, each character 10 wide: "ab " takes (0, 0) and x becomes 30; "cd "
      // is 30 wide, 30 + 30 >= 50, so it goes to (0, lineHeight).
      x = 0;
      y += lineHeight;
    }
    // X and Y are where the word starts; x then moves past the word and its blank.
    words.push_back({word, x, y});
    x += width;
  }
  return words;
}

}  // namespace krvg
