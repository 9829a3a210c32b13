/*
 * Works out what the production window shows and checks for its decisions, without widgets. Batch
 * timing comes from a unit's plant capacity, overtime and the region's productivity index; the
 * batch sheet is built as cells; question and violation texts are assembled here. Grid cells are
 * mapped to input kinds with their spin steps, and sources for material moves are cycled. Material
 * decisions are checked against what units hold, with MaterialsTaken remembering tons already
 * moved out while the live state stands still. Repeated batches are laid one after another per
 * unit. Counts are clamped to kMaxEntities, and lookups outside a table read 0 or fall back to
 * today.
 */
#include "ui/production/production_decisions_logic.h"

#include <algorithm>
#include <cmath>

#include "data/format.h"
#include "data/text_helpers.h"
#include "data/vb.h"
#include "decisions/intake.h"
#include "engine/response_functions.h"

namespace krvg {

namespace {

// Line break used in every message and question text built here.
const std::string kCrLf = "\r\n";
bool IsUnitIndex(int u) { return u >= 0 && u < kMaxEntities; }
// The counts are clamped to 0..kMaxEntities so loops over them never index past the company's
// arrays.
int UnitCount(const CompanyData& live) { return std::clamp(int(live.NumberOfUnits), 0, kMaxEntities); }
int ProductCount(const CompanyData& live) { return std::clamp(int(live.NumberOfAdoptedProducts), 0, kMaxEntities); }
// A unit counts as at work only when its status is 0.
bool AtWork(const CompanyData& live, int u) { return IsUnitIndex(u) && live.UnitStatus[size_t(u)] == 0; }
// Product p is in effect when bit p of the mask is set; only 0 to 30 can qualify.
bool InEffect(const CompanyData& live, int p) { return p >= 0 && p < 31 && ((live.AvailableProductsMask >> p) & 1) != 0; }
// A unit outside the table falls back to region 0.
int RegionOf(const DataContext& game, int u) { return IsUnitIndex(u) ? game.LiveCompany.UnitRegions[size_t(u)] : 0; }
std::string DateText(double day) { return Format(day, "dd.mm.yyyy"); }

// The running schedule's index of a region (productivity at 3 + 3r, wages at 4 + 3r); 0 where
// the schedule has no such point or series.
float PriceIndex(const DataContext& game, int column) {
  // The schedule's current row; a row or column outside the table gives 0.
  const int point = game.PriceTableIndex;
  if (point < 0 || size_t(point) >= game.PriceIndexTable.size() || column < 0 || column >= 101) return 0.0f;
  return game.PriceIndexTable[size_t(point)][size_t(column)];
}

// ProductionParameters of the unit's region and the adopted product; a world whose regions and
// products do not fit the table reads 0 rather than past it.
float Production(const DecisionContext& game, int row, int unit, int product) {
  if (product < 0 || product >= kMaxEntities) return 0.0f;
  // The column joins region and adopted product: region 2 with 4 products and adopted product 1
  // gives column 9.
  const int c = RegionOf(game, unit) * game.NumberOfProducts + game.LiveCompany.AdoptedProducts[size_t(product)];
  if (c < 0 || c >= game.Params.ProductionParameters.cols()) return 0.0f;
  return game.Params.ProductionParameters(row, c);
}

float Improvement(const DecisionContext& game, int region, int row) {
  // Regions past the table's rows read 0.
  if (region < 0 || region >= game.Params.ImprovementParameters.rows()) return 0.0f;
  return game.Params.ImprovementParameters(region, row);
}

std::string UnitInRegion(const DataContext& game, int unit) {
  // "<unit name> in <region name>", the sheet's unit line.
  return GetUnitName(game, unit) + " in " + UnitRegionName(game, unit);
}

}  // namespace

// ---- batch timing ------------------------------------------------------------------------------------

double EffectiveCapacity(const DataContext& game, int unit) {
  if (!IsUnitIndex(unit)) return 0.0;
  const CompanyData& live = game.LiveCompany;
  const int r = RegionOf(game, unit);
  // Overtime raises and the productivity index scales plant capacity: overtime 20, index 110 and
  // capacity 1000 give 1.2 × 1.1 × 1000 = 1320.
  return (1.0 + live.OvertimeLevel(unit) / 100.0) * (PriceIndex(game, 3 + 3 * r) / 100.0) * live.PlantCapacity(unit);
}

int32_t EarliestBatchStart(const DecisionContext& game, int corporation, int unit) {
  // A batch starts no earlier than the day after today, and after every order of the same unit,
  // one day past its due day: today 100 and an order due 120.2 give 121.2, which CLng makes 121.
  double d = game.GameDate + 1.0;
  // An out-of-range corporation leaves only today + 1.
  if (corporation >= 0 && corporation < kMaxEntities)
    for (const ProductionOrderRecord& order : game.Decisions.ProductionOrders[corporation])
      if (order.Unit == unit) d = std::max(d, double(order.DueDay + 1.0f));
  return CLng(d);
}

double BatchProductionDays(const DecisionContext& game, double lot, int unit, int product) {
  const float capacity = static_cast<float>(EffectiveCapacity(game, unit));
  // A unit without effective capacity gives 0 days rather than a division by zero.
  if (capacity == 0.0f) return 0.0;
  // Days are lot times row 1 per unit times 30 over capacity: lot 100, 2 per unit and capacity
  // 1320 give 6000 / 1320 ≈ 4.55.
  return lot * Production(game, 1, unit, product) * 30.0 / capacity;
}

// ---- the batch characteristics sheet -------------------------------------------------------------------

std::vector<BatchRef> BuildBatchQueue(const ProductionDecisionInputs& inputs, const CompanyData& live) {
  // The queue runs unit by unit, product by product; grid 0 holds a product's lot in column p + 1
  // of the unit's inputs.
  std::vector<BatchRef> queue;
  for (int u = 0; u < UnitCount(live); ++u)
    for (int p = 0; p < ProductCount(live); ++p)
      if (inputs.At(0, u, p + 1) > 0 && AtWork(live, u) && InEffect(live, p)) queue.push_back({u, p});
  return queue;
}

bool HoldsQueueableLot(const ProductionDecisionInputs& inputs, const CompanyData& live, bool withCapacity) {
  // With withCapacity, a queued lot counts only in a unit whose plant capacity is above 0.
  for (const BatchRef& b : BuildBatchQueue(inputs, live))
    if (!withCapacity || live.PlantCapacity(b.Unit) > 0) return true;
  return false;
}

bool IsInfeasibleBatch(double lot, const CompanyData& live, int unit) {
  // A positive lot in a valid unit whose plant capacity is exactly 0.
  return lot > 0 && IsUnitIndex(unit) && live.PlantCapacity(unit) == 0.0f;
}

std::string InfeasibleBatchText(const DataContext& game, double lot, int unit, int product) {
  return "You have decided to produce" + Str(static_cast<float>(lot)) + " of " + AdoptedProductName(game, product) + kCrLf +
         " in " + GetUnitName(game, unit) + " which has no capacity.";
}

void DateShownBatch(const DecisionContext& game, int corporation, ProductionOrderRecord& shown) {
  // Only positive lots are dated; the comparison also turns away NaN, and others keep their stored
  // dates.
  if (!(shown.LotSize > 0)) return;
  shown.DecisionDay = CLng(game.GameDate);
  shown.StartDay = EarliestBatchStart(game, corporation, shown.Unit);
  const float days = static_cast<float>(BatchProductionDays(game, shown.LotSize, shown.Unit, shown.Product));
  // Due day is the start plus the production days, kept as a fraction.
  shown.DueDay = static_cast<float>(shown.StartDay) + days;
}

std::vector<SheetCell> BatchSheetCells(const DecisionContext& game, const ProductionOrderRecord& shown, int batchNumber) {
  const CompanyData& live = game.LiveCompany;
  const int u = shown.Unit, p = shown.Product, r = RegionOf(game, u);
  const float lot = shown.LotSize;
  // All figures in single precision, as the sheet has always shown them.
  const float D = lot > 0 ? static_cast<float>(BatchProductionDays(game, lot, u, p)) : shown.DueDay - float(shown.StartDay);
  // Rows 0, 1 and 2 of the production parameters are per unit of lot and are multiplied by it; row
  // 3, S, is taken once.
  const float M = lot * Production(game, 0, u, p);
  const float hours = lot * Production(game, 1, u, p);
  const float S = Production(game, 3, u, p);
  const float W = lot * Production(game, 2, u, p);
  // From the wage index of the region: an index of 110 gives 110 × 1000 / 11 / 4 / 40 = 62.5.
  const float R = PriceIndex(game, 4 + 3 * r) * 1000.0f / 11.0f / 4.0f / 40.0f;
  // Overtime raises R by improvement row 9: row 9 at 50 and overtime 20 give 1 + 1000/10000 = 1.1,
  // so 62.5 becomes 68.75.
  const float A = (Improvement(game, r, 9) * live.OvertimeLevel(u) / 10000.0f + 1.0f) * R;
  const float O = ComputeUShapedCost(game, EffectiveCapacity(game, u), r);
  // The cost O counts per 30 days: 15 days at O = 3000 give 1500.
  const float B = D * O / 30.0f;
  const float stock = live.MaterialsAvailable(u);
  const bool valued = stock > 0;
  // Materials are valued at the unit's average stock value; with no stock they stay unvalued and
  // row 7 blank.
  const float materials = valued ? M * live.MaterialsAvailableValue(u) / stock : 0.0f;
  const float T = S + B + A * W + materials;
  // The per-unit rows 15 to 18 appear only for a non-zero lot, which they divide by.
  const bool perUnit = lot != 0;
  auto money = [](float x) { return Format(x, "0,0.0"); };

  // Index equals the sheet row; rows 0, 2, 3 and 19 stay blank in column 2.
  std::vector<std::string> values(23);
  values[1] = UnitInRegion(game, u);
  values[4] = Format(lot, "0");
  values[5] = money(S);
  values[6] = Format(M, "0.0");
  if (valued) values[7] = money(materials);
  values[8] = Format(hours, "0");
  values[9] = Format(W, "0");
  values[10] = money(R);
  values[11] = money(A);
  values[12] = money(A * W);
  values[13] = money(O);
  values[14] = money(B);
  if (perUnit) {
    values[15] = money(B / lot);
    values[16] = money(A * W / lot);
    if (valued) values[17] = money(materials / lot);
    values[18] = money(T / lot);
  }
  values[20] = DateText(shown.StartDay);
  values[21] = Format(D, "0.0");
  values[22] = DateText(shown.DueDay);

  std::vector<SheetCell> cells;
  cells.push_back(SheetCell{0, 1, "Batch" + Str(batchNumber), true});
  cells.push_back(SheetCell{1, 1, values[1], true});
  cells.push_back(SheetCell{2, 1, "Product: " + AdoptedProductName(game, p), true});
  // Every row 0 to 22 gets a column-2 cell; the flag is set only for rows 1 and 18, as for the
  // three column-1 headings.
  for (int row = 0; row <= 22; ++row) cells.push_back(SheetCell{row, 2, values[size_t(row)], row == 1 || row == 18});
  return cells;
}

std::string ReleaseQuestion(const DataContext& game, const ProductionOrderRecord& shown) {
  return OrderQuestion(game, shown, "release");
}

double MaterialRequirement(const DecisionContext& game, int unit, int product, double lot) {
  // The lot is cast to float first, as the sheet does for M, so both give the same figure.
  return static_cast<float>(lot) * Production(game, 0, unit, product);
}

std::string MaterialRequirementsText(const DataContext& game, int unit, double lot, double requirement,
                                     double available) {
  const CompanyData& live = game.LiveCompany;
  // A unit outside the table shows 0 on order and 0 in transit.
  const float onOrder = IsUnitIndex(unit) ? live.MaterialsOnOrder(unit) : 0.0f;
  const float inTransit = IsUnitIndex(unit) ? live.MaterialsInTransit(unit) : 0.0f;
  return "Material Requirements Violation" + kCrLf + kCrLf + "Lot Size:             " + Format(lot, "0") + kCrLf +
         "Material Requirements: " + Format(requirement, "0.0") + kCrLf + "Available Materials:   " +
         Format(available, "0.0") + kCrLf + "Materials on Order:    " + Format(onOrder, "0.0") + kCrLf +
         "Materials in Transit:  " + Format(inTransit, "0.0");
}

double MaterialsTaken::AvailableOf(const CompanyData& live, int unit) {
  if (!IsUnitIndex(unit)) return 0.0;
  const size_t u = size_t(unit);
  const float now = live.MaterialsAvailable(unit);
  // The live state has caught up with what was taken (or moved on otherwise): it counts alone.
  if (now != SeenLive[u]) {
    SeenLive[u] = now;
    Tons[u] = 0.0f;
  }
  return double(now) - double(Tons[u]);
}

void MaterialsTaken::Take(const CompanyData& live, int unit, double tons) {
  if (!IsUnitIndex(unit)) return;
  // Syncing first makes a pending reset happen before the tons are added, not after.
  AvailableOf(live, unit);
  Tons[size_t(unit)] += static_cast<float>(tons);
}

// ---- entry -----------------------------------------------------------------------------------------------

std::optional<ProdInputCell> ProductionInputCellAt(int grid, int row, int col, int rows, int cols) {
  // A cell outside the grid's rows or columns takes no input.
  if (row >= rows || col >= cols) return std::nullopt;
  if (grid == 0 && row >= 3) {
    if (col == 4) return ProdInputCell{ProdInput::Overtime, row - 3, 0};
    // Lot columns repeat every 8 from column 5: column 13 is product 1, column 12 none; the unit
    // is the row less 3.
    if (col >= 5 && (col - 5) % 8 == 0) return ProdInputCell{ProdInput::LotSize, row - 3, (col - 5) / 8};
  }
  if (grid == 1 && row >= 1) {
    // In grid 1 each row from 1 is a unit: column 2 its amount, column 3 its source.
    if (col == 2) return ProdInputCell{ProdInput::Amount, row - 1, 0};
    if (col == 3) return ProdInputCell{ProdInput::Source, row - 1, 0};
  }
  return std::nullopt;
}

SpinSteps SpinStepsOf(ProdInput kind) {
  switch (kind) {
    case ProdInput::Overtime: return {5, 10};
    case ProdInput::LotSize: return {10, 100};
    case ProdInput::Amount: return {1, 10};
    case ProdInput::Source: return {1, 1};
  }
  // Reached only for a kind outside the four; it gives the default steps.
  return {};
}

bool CellTakesInput(const CompanyData& live, const ProdInputCell& cell) {
  // Inputs are taken only for units at work, and lot sizes also need their product in effect.
  if (!AtWork(live, cell.Unit)) return false;
  return cell.Kind != ProdInput::LotSize || InEffect(live, cell.Product);
}

// The overtime ceiling is improvement row 8 of the unit's region.
double OvertimeLimit(const DecisionContext& game, int unit) { return Improvement(game, RegionOf(game, unit), 8); }

double SpunValue(double value, int spinBase, int position) {
  // The step is the base less the position, in 64 bits: base 50 at position 45 adds 5; the result
  // never falls below 0.
  const int64_t step = int64_t(spinBase) - int64_t(position);
  return std::max(value + double(step), 0.0);
}

int NextSource(int source, bool up, int unit, const CompanyData& live) {
  const int n = UnitCount(live);
  // Anything but one of the corporation's units stands for the vendor.
  int s = source >= 0 && source < n ? source : kVendorSource;
  auto move = [&](int from) {
    if (up) return from == kVendorSource ? 0 : from + 1 >= n ? kVendorSource : from + 1;
    return from == kVendorSource ? n - 1 : from <= 0 ? kVendorSource : from - 1;
  };
  // With no units the vendor is the only source.
  if (n == 0) return kVendorSource;
  s = move(s);
  // Sources form a ring of the units and the vendor, skipping the unit itself and units not at
  // work; with 3 units, unit 1 and up from 0 the next is 2. The guard of n + 1 moves ends the
  // loop.
  for (int guard = 0; guard <= n && s != kVendorSource && (s == unit || !AtWork(live, s)); ++guard) s = move(s);
  return s;
}

std::string SourceText(const DataContext& game, int source) {
  // The vendor shows as "Vendor", any other source by its unit name.
  return source == kVendorSource ? "Vendor" : GetUnitName(game, source);
}

std::string InputText(int row, int col, double value) { return OddBlank(row + col) + Format(value, "0"); }

BatchDateTexts BatchDatePreview(const DecisionContext& game, int corporation, int unit, int product, double lot,
                                bool onClick) {
  const int32_t start = EarliestBatchStart(game, corporation, unit);
  const double due = double(start) + BatchProductionDays(game, lot, unit, product);
  // On a click the due day is rounded by CLng; otherwise Int cuts its fraction.
  return {DateText(game.GameDate), DateText(start), DateText(onClick ? double(CLng(due)) : Int(due))};
}

int32_t MaterialDueDay(const DecisionContext& game, int unit, int source) {
  const int ru = RegionOf(game, unit);
  if (source == kVendorSource) {
    // The vendor delivers after row 18 of the unit region's investment parameters; a region
    // outside the table gives today.
    if (ru < 0 || ru >= game.Params.RegionalInvestmentParameters.cols()) return CLng(Int(game.GameDate));
    return CLng(Int(game.GameDate) + game.Params.RegionalInvestmentParameters(18, ru));
  }
  const int rs = RegionOf(game, source);
  // A move between units needs the source region's row and column 3 × ru + 2 in the tariff, else
  // it is due today.
  if (rs < 0 || rs >= game.Params.MaterialTariff.rows() || 3 * ru + 2 >= game.Params.MaterialTariff.cols())
    return CLng(Int(game.GameDate));
  return MaterialMoveDueDay(game, rs, ru);
}

// ---- executing materials and overtime ---------------------------------------------------------------------------

MaterialCheck CheckMaterialDecisions(const DataContext& game, const ProductionDecisionInputs& inputs,
                                     MaterialsTaken& taken) {
  const CompanyData& live = game.LiveCompany;
  const int n = UnitCount(live);
  MaterialCheck check;
  std::array<double, kMaxEntities> moved{};
  for (int u = 0; u < n; ++u) {
    const float tons = inputs.At(1, u, 0);
    if (tons == 0 || !AtWork(live, u)) continue;
    // Column 1 of the unit's material row holds the source, read as a byte.
    const int source = CByte(inputs.At(1, u, 1));
    if (source == kVendorSource) {
      if (tons > kPurchaseLimitTons) {
        // A vendor purchase over the limit refuses the amount cell; the code holds the kind of the
        // last refusal found.
        check.Code = 2;
        check.Refused.push_back({u + 1, 2, {}});
      }
    } else {
      const bool unit = source < n;
      // A move from a unit not at work is skipped with no order at all.
      if (unit && !AtWork(live, source)) continue;
      bool refused = !unit || source == u;
      if (!refused) {
        // Tons drawn from one source add up across receiving units, so two units taking 200 each
        // from a unit with 300 refuse the second.
        moved[size_t(source)] += tons;
        refused = moved[size_t(source)] > taken.AvailableOf(live, source);
      }
      if (refused) {
        check.Code = 1;
        check.Refused.push_back({u + 1, 2, {}});
        check.Refused.push_back({u + 1, 3, {}});
      }
    }
    // The order is recorded even when refused, so the question can list it.
    check.Orders.push_back({u, source, tons});
  }
  return check;
}

std::string MaterialsQuestion(const DataContext& game, const std::vector<MaterialOrderLine>& orders) {
  std::string lines;
  for (const MaterialOrderLine& o : orders) {
    lines += "    From ";
    lines += o.Source == kVendorSource ? std::string("Vendor")
                                       : "Unit" + Str(o.Source + 1) + " in " + UnitRegionName(game, o.Source);
    // Units are numbered from 1 in the text, with their region.
    lines += " to Unit" + Str(o.Unit + 1) + " in " + UnitRegionName(game, o.Unit) + ":" + Str(o.Tons) + " Tons" + kCrLf;
  }
  return "Are you really sure that you wish to execute the following Materials Decisions:" + kCrLf + kCrLf + lines;
}

std::vector<OvertimeChange> OvertimeChanges(const DataContext& game, const ProductionDecisionInputs& inputs) {
  std::vector<OvertimeChange> changes;
  const CompanyData& live = game.LiveCompany;
  for (int u = 0; u < UnitCount(live); ++u)
    if (inputs.At(0, u, 0) != live.OvertimeLevel(u)) changes.push_back({u, inputs.At(0, u, 0)});
  return changes;
}

std::string OvertimeQuestion(const DataContext& game, const std::vector<OvertimeChange>& changes) {
  std::string lines;
  for (const OvertimeChange& c : changes)
    lines += "    Unit" + Str(c.Unit + 1) + " in " + UnitRegionName(game, c.Unit) + ":" + Str(c.Level) + "%" + kCrLf;
  return "Are you really sure that you wish to execute the following Production Overtime Decisions:" + kCrLf + kCrLf +
         lines;
}

// ---- repeat -----------------------------------------------------------------------------------------------------

std::vector<RepeatedBatch> RepeatBatches(const DecisionContext& game, int corporation, const LatestDecisionsTable& latest) {
  std::vector<RepeatedBatch> batches;
  const CompanyData& live = game.LiveCompany;
  for (int u = 0; u < UnitCount(live); ++u) {
    // The unit's repeated batches run one after the other, the fraction of a day carried on.
    float t = static_cast<float>(EarliestBatchStart(game, corporation, u)) - 1.0f;
    // Row u + 3 and column 8p + 5 are the lot cell of ProductionInputCellAt.
    const int row = u + 3;
    for (int p = 0; p < ProductCount(live); ++p) {
      const float lot = latest.At(0, u, p + 1);
      if (!(lot > 0)) continue;
      const int col = 8 * p + 5;
      t += 1.0f;
      RepeatedBatch b{u, p, lot, {}};
      // The lot, decision date, start and due texts go to the lot column and the three after it,
      // each with the blank prefix of its own row plus column.
      b.Texts[0] = InputText(row, col, lot);
      b.Texts[1] = OddBlank(row + col + 1) + DateText(game.GameDate);
      b.Texts[2] = OddBlank(row + col + 2) + DateText(t);
      t += static_cast<float>(BatchProductionDays(game, lot, u, p));
      b.Texts[3] = OddBlank(row + col + 3) + DateText(t);
      batches.push_back(std::move(b));
    }
  }
  return batches;
}

}  // namespace krvg
