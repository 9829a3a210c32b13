/*
 * Builds the table that breaks one balance sheet item down, on the assets or the liabilities side,
 * from one copy of the company data. LoadBalanceSheetBreakdown first reads the needed blocks of a
 * stored period into the work slot. BalanceSheetBreakdownSlot decides whether the table reads
 * LiveCompany or WorkCompany. BalanceSheetBreakdownTable then wraps that copy and the request in a
 * Shown and dispatches on the side and the item to a builder, and each builder starts from Frame.
 * Sums are kept in double while each row is formatted. BalanceSheetItemHasBreakdown lists the
 * items that have a table, and BalanceSheetItemUsesTaxPosition lists those whose table computes
 * the tax position.
 */
#include "figures/balance_sheet_breakdown.h"

#include <algorithm>
#include <string>

#include "data/company_file.h"
#include "data/text_helpers.h"
#include "engine/accounting.h"
#include "engine/game_context.h"

namespace krvg {

namespace {

constexpr int kAmountWidth = 1500;

// Views 0, 1, 2 and 20 show the current sheet. They decide both the slot the table reads and the
// list the credit account's name is taken from.
bool IsCurrentView(int view) { return view == 0 || view == 1 || view == 2 || view == 20; }

struct Shown {
  const GameContext& ctx;
  const CompanyData& c;  // the shown copy
  const BalanceSheetBreakdownRequest& r;
  // The counts are held within the tables' sizes, so a damaged count never indexes past them, and
  // a negative count yields no rows.
  int Units() const { return std::clamp<int>(c.NumberOfUnits, 0, kMaxEntities); }
  int Products() const { return std::clamp<int>(c.NumberOfAdoptedProducts, 0, kMaxEntities); }
  int Accounts() const { return std::clamp<int>(c.NumberOfAccounts, 0, kMaxEntities); }
  int Securities() const { return std::clamp<int>(c.NumberOfSecurities, 0, kMaxSecurities); }
  std::string Amount(double value) const { return FormatAmount(ctx, value, 1); }
  // The last argument tells UnitLabel whether the corporation shown is the player's own.
  std::string UnitOf(int u) const { return UnitLabel(ctx, c, u, r.Corporation == ctx.OwnCorporation); }
  std::string TypeOf(const CompanyData& list, int account) const {
    return AccountTypeName(ctx, list.AccountTypes[size_t(account)]);
  }
};

// "Account" and "Amount" over two empty rows, the header bold and italic.
FigureTable Frame() {
  // The frame has a header row and two empty rows in two columns; builders that need more call
  // Resize.
  FigureTable t(3, 2);
  t.Set(0, 0, "Account", true, true);
  t.Set(0, 1, "Amount", true, true, kAlignRightCentre);
  t.SetColWidth(0, 2000);
  t.SetColWidth(1, kAmountWidth);
  return t;
}

// Column 1 right-aligned in every row, as the frame's column alignment makes it.
void RightAlignColumn(FigureTable& t, int col) {
  for (int r = 0; r < t.Rows(); ++r) t.Cell(r, col).Alignment = kAlignRightCentre;
}

void TotalRow(FigureTable& t, int row, const std::string& amount) {
  t.Set(row, 0, "Total", true);
  t.Set(row, 1, amount, true, false, kAlignRightCentre);
}

// ---- assets -----------------------------------------------------------------------------------------

// A: the debit account or the interest receivable.
FigureTable SingleAmount(const Shown& s, const std::string& label, double amount) {
  // The label goes in row 1 and the total in row 2; both show the same amount.
  FigureTable t = Frame();
  t.Set(1, 0, label);
  t.Set(1, 1, s.Amount(amount), false, false, kAlignRightCentre);
  TotalRow(t, 2, s.Amount(amount));
  return t;
}

// B: the securities at their book value and, beside it, the market value of the holdings.
FigureTable PerSecurity(const Shown& s) {
  const int n = s.Securities();
  FigureTable t = Frame();
  // There are n + 2 rows: the header, one row per security, and the total. A third column is added
  // for the market value.
  t.Resize(n + 2, 3);
  t.SetColWidth(2, kAmountWidth);
  t.Set(0, 0, "Short Term Investments", true, true);
  t.Set(0, 1, "Book Value", true, true, kAlignRightCentre);
  t.Set(0, 2, "Market Value", true, true, kAlignRightCentre);
  // The own corporation's holdings are today's live ones; another corporation's are those of the
  // sheet shown, since the live copy holds only the player's.
  const CompanyData& holdings = s.r.Corporation == s.ctx.OwnCorporation ? s.ctx.LiveCompany : s.c;
  double book = 0.0, market = 0.0;
  for (int sec = 0; sec < n; ++sec) {
    const double value = s.c.SecurityPurchaseValues(sec);
    // The market value is the quotation times the units held, divided by 10. For example, a
    // quotation of 250 and 40 units give 1000.
    const double worth = double(s.ctx.ExchangeQuotes[size_t(sec)]) * holdings.SecurityUnits(sec) / 10.0;
    t.Set(sec + 1, 0, SecurityName(s.ctx, sec));
    t.Set(sec + 1, 1, s.Amount(value), false, false, kAlignRightCentre);
    t.Set(sec + 1, 2, s.Amount(worth), false, false, kAlignRightCentre);
    book += value;
    market += worth;
  }
  TotalRow(t, n + 1, s.Amount(book));
  t.Set(n + 1, 2, s.Amount(market), true, false, kAlignRightCentre);
  return t;
}

// C: units down, products across, with the allocated materials beside the work in progress.
FigureTable PerUnitAndProduct(const Shown& s, int item) {
  const int U = s.Units(), P = s.Products();
  const bool allocations = item == 8;
  // The products fill columns 1 to P, an extra allocations column follows for work in progress,
  // and the total is last. For example, with P = 3 the allocations are in column 4 and the total
  // in column 5; for the other items the total is in column 4.
  const int last = allocations ? P + 2 : P + 1;
  FigureTable t = Frame();
  t.Resize(U + 2, last + 1);
  // Item 10, like any item other than 4, 8 and 9, is titled and valued as goods in transit.
  const char* title = item == 4 ? "Trade Debtors" : item == 8 ? "Work-in-Progress" : item == 9 ? "Finished Goods"
                                                                                                 : "Goods-in-Transit";
  t.Set(0, 0, title, true, true);
  auto value = [&](int u, int p) -> double {
    switch (item) {
      case 4: return s.c.TradeDebtors(u, p);
      case 8: return s.c.WorkInProgressValue(u, p);
      case 9: return s.c.FinishedGoodsValue(u, p);
      default: return s.c.GoodsInTransitValue(u, p);
    }
  };
  auto amountCell = [&](int row, int col, double amount, bool bold) {
    t.Set(row, col, OddBlank(row + col) + s.Amount(amount), bold, false, kAlignRightCentre);
  };
  for (int c = 1; c <= last; ++c) t.SetColWidth(c, kAmountWidth);
  for (int p = 0; p < P; ++p)
    t.Set(0, p + 1, ProductName(s.ctx, s.c.AdoptedProducts[size_t(p)]), true, true, kAlignRightCentre);
  if (allocations) t.Set(0, P + 1, "Allocations", true, true, kAlignRightCentre);
  t.Set(0, last, "Total", true, true, kAlignRightCentre);
  // The sums are indexed by column; element 0, the label column, stays unused.
  std::vector<double> columnSums(size_t(last) + 1, 0.0);
  for (int u = 0; u < U; ++u) {
    t.Set(u + 1, 0, s.UnitOf(u));
    double rowSum = 0.0;
    for (int p = 0; p < P; ++p) {
      const double amount = value(u, p);
      amountCell(u + 1, p + 1, amount, false);
      rowSum += amount;
      columnSums[size_t(p) + 1] += amount;
    }
    if (allocations) {
      const double allocated = s.c.MaterialsAllocatedValue(u);
      amountCell(u + 1, P + 1, allocated, false);
      rowSum += allocated;
      columnSums[size_t(P) + 1] += allocated;
    }
    amountCell(u + 1, last, rowSum, false);
    // The total column adds up the row sums, so the bottom-right cell is the sum of every amount
    // in the table.
    columnSums[size_t(last)] += rowSum;
  }
  t.Set(U + 1, 0, "Total", true);
  for (int c = 1; c <= last; ++c) amountCell(U + 1, c, columnSums[size_t(c)], true);
  return t;
}

// D: one amount per unit.
FigureTable PerUnit(const Shown& s, const char* title, float (*value)(const CompanyData&, int)) {
  const int U = s.Units();
  FigureTable t = Frame();
  t.Resize(U + 2, 2);
  t.SetColWidth(0, 2300);
  t.Set(0, 0, title, true, true);
  double sum = 0.0;
  for (int u = 0; u < U; ++u) {
    const double amount = value(s.c, u);
    t.Set(u + 1, 0, s.UnitOf(u));
    t.Set(u + 1, 1, OddBlank(u + 2) + s.Amount(amount), false, false, kAlignRightCentre);
    sum += amount;
  }
  t.Set(U + 1, 0, "Total", true);
  t.Set(U + 1, 1, OddBlank(U + 2) + s.Amount(sum), true, false, kAlignRightCentre);
  return t;
}

// E: the fixed assets of every unit: original value, depreciation and book value.
FigureTable FixedAssets(const Shown& s, int item) {
  const int U = s.Units();
  FigureTable t = Frame();
  t.Resize(U + 2, 4);
  t.SetColWidth(0, 2300);
  for (int c = 1; c <= 3; ++c) t.SetColWidth(c, kAmountWidth);
  const char* title = item == 12 ? "Buildings and Machinery" : item == 13 ? "Warehouses" : "Plants under Construction";
  t.Set(0, 0, title, true, true);
  const char* heads[] = {"Original", "Depreciation", "Book Value"};
  for (int c = 1; c <= 3; ++c) t.Set(0, c, heads[c - 1], true, true, kAlignRightCentre);
  double sums[4] = {};
  for (int u = 0; u < U; ++u) {
    double original = 0.0, depreciation = 0.0;
    // A unit with status 1 counts as under construction.
    const bool underConstruction = s.c.UnitStatus[size_t(u)] == 1;
    if (item == 13) {
      original = s.c.WarehousesOriginalValue(u);
      depreciation = s.c.WarehousesDepreciation(u);
    } else if ((item == 12) != underConstruction) {
      original = s.c.BuildingsOriginalValue(u);
      depreciation = s.c.BuildingsDepreciation(u);
    }
    // The book value is the original value less the depreciation.
    const double values[] = {original, depreciation, original - depreciation};
    t.Set(u + 1, 0, s.UnitOf(u));
    for (int c = 1; c <= 3; ++c) {
      t.Set(u + 1, c, OddBlank(u + 1 + c) + s.Amount(values[c - 1]), false, false, kAlignRightCentre);
      sums[c] += values[c - 1];
    }
  }
  t.Set(U + 1, 0, "Total", true);
  for (int c = 1; c <= 3; ++c) t.Set(U + 1, c, s.Amount(sums[c]), true, false, kAlignRightCentre);
  return t;
}

std::optional<FigureTable> AssetsTable(const Shown& s, int item) {
  const CompanyData& c = s.c;
  switch (item) {
    // Only a positive cash balance counts as an asset. A negative one appears on the liabilities
    // side's credit account, so a balance of -500 shows 0 here and 500 there.
    case 1: return SingleAmount(s, s.TypeOf(c, 0), std::max(0.0, c.CashBalance));
    case 2: return SingleAmount(s, "Accrued Interest", c.AccruedInterest(0));
    case 3: return PerSecurity(s);
    case 4:
    case 8:
    case 9:
    case 10: return PerUnitAndProduct(s, item);
    case 5: return PerUnit(s, "Materials-on-Order", [](const CompanyData& d, int u) { return d.MaterialsOnOrderValue(u); });
    case 6:
      return PerUnit(s, "Materials-in-Transit", [](const CompanyData& d, int u) { return d.MaterialsInTransitValue(u); });
    case 7:
      return PerUnit(s, "Raw Materials Stock", [](const CompanyData& d, int u) { return d.MaterialsAvailableValue(u); });
    case 12:
    case 13:
    case 14: return FixedAssets(s, item);
    // Item 11 and any unknown item have no table, which matches BalanceSheetItemHasBreakdown.
    default: return std::nullopt;
  }
}

// ---- liabilities and equity ---------------------------------------------------------------------------

// A computed line: its label and amount, bold or not.
struct Line {
  const char* Label;
  std::string Amount;
  bool Bold;
};

FigureTable Computation(const char* title, int labelWidth, std::initializer_list<Line> lines) {
  FigureTable t = Frame();
  t.Resize(int(lines.size()) + 1, 2);
  t.SetColWidth(0, labelWidth);
  t.Set(0, 0, title, true, true);
  int row = 1;
  for (const Line& line : lines) {
    t.Set(row, 0, line.Label, line.Bold);
    t.Set(row, 1, line.Amount, line.Bold, false, kAlignRightCentre);
    ++row;
  }
  return t;
}

// Only a positive value gets a "+"; zero gets no sign.
std::string Signed(const Shown& s, double value) { return (value > 0 ? "+" : "") + s.Amount(value); }

// The opening share capital and retained profit the equity items start from.
struct Openings {
  double ShareCapital = 0.0;
  double Profits = 0.0;
};
Openings OpeningsOf(const Shown& s) {
  const BalanceSheetBreakdownRequest& r = s.r;
  // From the overview, the current views were read into the work slot by
  // LoadBalanceSheetBreakdown, so their openings come from WorkCompany. Views 3, 4 and 6 show a
  // stored period, which is likewise held in WorkCompany.
  const CompanyData& own = r.FromOverview ? s.ctx.WorkCompany : s.ctx.LiveCompany;
  const CompanyData& work = s.ctx.WorkCompany;
  switch (r.View) {
    // The liquidity view shows the current sheet, whose opening is the start of the game.
    case 0:
    case 20: return {own.ShareCapitalAtStart, own.RetainedProfitAtStart};
    case 1: return {own.ShareCapitalAtQuarterStart, own.RetainedProfitAtQuarterStart};
    case 2:
    case 5: return {own.ShareCapitalAtYearStart, own.RetainedProfitAtYearStart};
    case 3: return {work.ShareCapitalAtQuarterStart, work.RetainedProfitAtQuarterStart};
    case 4:
    case 6: return {work.ShareCapitalAtYearStart, work.RetainedProfitAtYearStart};
    default: return {};
  }
}

// I: how this fiscal year's income becomes the tax due.
FigureTable TaxDue(const Shown& s, const TaxPosition& tax) {
  const BalanceTotals& b = tax.Totals;
  const CompanyData& c = s.c;
  // Y is the income earned since the start of the fiscal year, and C is how much the writedown
  // provision has changed since then.
  const double Y = b.AccumulatedIncome - c.IncomeAtYearStart;
  const double C = tax.Provision - c.OpeningWritedownProvision;
  // The losses of earlier years absorb what the tax of the year leaves untaxed; the rate is the
  // one the tax was charged at, so the lines agree with the tax position.
  double L = 0.0;
  // For example, with Y = 1000, C = 200, tax 150 and rate 0.25, the taxed income is 600, which is
  // less than 800, so L = 200 and A = 600. When the taxed income reaches Y - C, or Y - C is not
  // positive, L stays 0.
  if (Y - C > 0.0 && b.TaxOfTheYear / tax.Rate < Y - C) L = Y - C - b.TaxOfTheYear / tax.Rate;
  const double A = Y - C - L;
  FigureTable t = Computation(
      "Current Tax Due", 5400,
      {{"Income Before Previous Losses, Provision for Stock Writedown and Tax from Current Fiscal Year", s.Amount(Y),
        true},
       {"Deducted Change in Provision since Beginning of Fiscal Year", s.Amount(-C), false},
       {"Deducted Losses", s.Amount(-L), false},
       {"Income After Provision and Losses Before Tax from Current Fiscal Year", s.Amount(A), true},
       {"Taxable Income from Current Fiscal Year", s.Amount(std::max(0.0, A)), true},
       {"Tax On Current Taxable Income", s.Amount(b.TaxOfTheYear), true},
       {"Opening Tax Due at Beginning of Fiscal Year", Signed(s, c.OpeningTaxDue), false},
       {"Taxes Paid during Current Fiscal Year",
        s.Amount(double(c.TaxAtYearStart) - c.OpeningTaxDue - c.TaxesPaid), false},
       {"Current Tax Due", s.Amount(b.AccumulatedTax - c.TaxesPaid), true}});
  // The amount column is narrowed, and rows 1 and 4, which hold the two long income labels, are
  // made taller.
  t.SetColWidth(1, 1100);
  t.SetRowHeight(1, 480);
  t.SetRowHeight(4, 480);
  return t;
}

// J: every loan's principal, instalments and what remains of it.
FigureTable BankLoans(const Shown& s) {
  // Accounts 0 and 1 are the debit and credit accounts, so the loans start at account 2. Loan a
  // goes in row a - 1, and the total goes in the last row. For example, with five accounts, loans
  // 2 to 4 fill rows 1 to 3 and the total is in row 4; with n = 2 there are only the header and
  // the total.
  const int n = std::max(s.Accounts(), 2);
  FigureTable t = Frame();
  t.Resize(n, 5);
  t.SetRowHeight(0, 480);
  const char* heads[] = {"Loan Type", "Original Principal", "Regular Repayments", "Voluntary Repayments",
                         "Remaining Principal"};
  for (int c = 0; c < 5; ++c) t.Set(0, c, heads[c], true, true, c ? kAlignRightCentre : kAlignGeneral);
  for (int c = 1; c < 5; ++c) t.SetColWidth(c, kAmountWidth);
  double sums[4] = {};
  for (int a = 2; a < n; ++a) {
    const CompanyData& c = s.c;
    // The stored principal and repayments are shown with their sign reversed.
    const double values[] = {-double(c.AccountPrincipal(a)), -double(c.RegularRepayments(a)),
                             -double(c.VoluntaryRepayments(a))};
    // The remaining principal is computed in single precision from the stored values. The total
    // row's sums[0] - sums[1] - sums[2] gives the same sum in double.
    const float remaining = c.RegularRepayments(a) - c.AccountPrincipal(a) + c.VoluntaryRepayments(a);
    t.Set(a - 1, 0, s.TypeOf(c, a));
    for (int k = 0; k < 3; ++k) {
      t.Set(a - 1, k + 1, s.Amount(values[k]), false, false, kAlignRightCentre);
      sums[k] += values[k];
    }
    t.Set(a - 1, 4, s.Amount(remaining), true, false, kAlignRightCentre);
  }
  t.Set(n - 1, 0, "Total", true);
  for (int k = 0; k < 3; ++k) t.Set(n - 1, k + 1, s.Amount(sums[k]), true, false, kAlignRightCentre);
  t.Set(n - 1, 4, s.Amount(sums[0] - sums[1] - sums[2]), true, false, kAlignRightCentre);
  return t;
}

FigureTable LiabilitiesTable(const Shown& s, int item) {
  const CompanyData& c = s.c;
  switch (item) {
    case 1: {
      // The credit account's name comes from the live account list in the current views.
      const CompanyData& list = IsCurrentView(s.r.View) ? s.ctx.LiveCompany : s.ctx.WorkCompany;
      // A negative cash balance is shown as a positive amount owed on the credit account; a
      // positive balance shows 0.
      return SingleAmount(s, s.TypeOf(list, 1), -std::min(0.0, c.CashBalance));
    }
    case 2: {
      // Account 0's interest is receivable and appears on the assets side, so accounts 1 to n - 1
      // fill rows 1 to n - 1 and the total is in row n. For example, with four accounts the total
      // is in row 4.
      const int n = std::max(s.Accounts(), 1);
      FigureTable t = Frame();
      t.Resize(n + 1, 2);
      t.Set(0, 0, "Accrued Interest", true, true);
      double sum = 0.0;
      for (int a = 1; a < n; ++a) {
        const double owed = -double(c.AccruedInterest(a));
        t.Set(a, 0, s.TypeOf(c, a));
        t.Set(a, 1, s.Amount(owed), false, false, kAlignRightCentre);
        sum += owed;
      }
      TotalRow(t, n, s.Amount(sum));
      return t;
    }
    case 3: {
      const int U = s.Units();
      FigureTable t = Frame();
      t.Resize(U + 2, 2);
      t.Set(0, 0, "Trade Creditors", true, true);
      double sum = 0.0;
      for (int u = 0; u < U; ++u) {
        t.Set(u + 1, 0, s.UnitOf(u));
        t.Set(u + 1, 1, s.Amount(c.TradeCreditors(u)), false, false, kAlignRightCentre);
        sum += c.TradeCreditors(u);
      }
      TotalRow(t, U + 1, s.Amount(sum));
      return t;
    }
    case 4: return TaxDue(s, ComputeTaxPosition(s.ctx, c));
    case 5: return BankLoans(s);
    case 6: {
      const TaxPosition tax = ComputeTaxPosition(s.ctx, c);
      return Computation("Provision for Stock Writedown", 3200,
                         {{"Base for Stock Writedown", s.Amount(tax.Totals.StockValueTotal), false},
                          {"Maximum Provision for Stock Writedown", s.Amount(tax.Totals.MaximumWritedownProvision),
                           false},
                          {"Opening Provision", s.Amount(c.OpeningWritedownProvision), true},
                          {"Change in Provision", Signed(s, tax.Provision - c.OpeningWritedownProvision), false},
                          {"Closing Provision", s.Amount(tax.Provision), true}});
    }
    case 9: {
      // The capital issued during the period is the closing share capital less the opening one.
      const double S = c.ShareCapital, O = OpeningsOf(s).ShareCapital;
      return Computation("Ordinary Share Capital", 3300,
                         {{"Opening Ordinary Share Capital", s.Amount(O), true},
                          {"During Period Issued Ordinary Capital", s.Amount(S - O), false},
                          {"Closing Ordinary Share Capital", s.Amount(S), true}});
    }
    case 12: {
      const TaxPosition tax = ComputeTaxPosition(s.ctx, c);
      const BalanceTotals& b = tax.Totals;
      const double S = c.ShareCapital, D = c.Dividends, O = OpeningsOf(s).Profits, T = b.TotalAssets;
      // Lp is every liability, the tax due and the writedown provision together; equity is the
      // total assets less Lp.
      const double Lp = b.BankLoans + b.CurrentLiabilities + b.CurrentTaxDue + tax.Provision;
      // The retained profit or loss is what remains of equity after the share capital, the opening
      // profits and the dividends are taken out.
      return Computation("Retained for the Period", 3300,
                         {{"Total Assets", s.Amount(T), true},
                          {"Total Liabilities Including Provision", s.Amount(-Lp), false},
                          {"Equity", s.Amount(T - Lp), true},
                          {"Ordinary Share Capital", s.Amount(-S), false},
                          {"Opening Profits", s.Amount(-O), false},
                          {"Dividends", s.Amount(-D), false},
                          {"Retained Profit/Loss", s.Amount(T - Lp - S - O - D), true}});
    }
    // A liabilities item without a breakdown gets only the empty frame.
    default: return Frame();
  }
}

}  // namespace

void LoadBalanceSheetBreakdown(GameContext& ctx, const BalanceSheetBreakdownRequest& r) {
  // Only a stored period (views 3 to 6), or a current view opened from the overview, needs blocks
  // read. Every other request is shown from data already in memory.
  const bool stored = r.View >= 3 && r.View <= 6;
  const bool overviewCurrent = r.FromOverview && r.View >= 0 && r.View <= 2;
  if (!stored && !overviewCurrent) return;
  // A corporation outside 1 to the number of corporations, or a negative period, reads nothing.
  if (r.Corporation < 1 || r.Corporation > ctx.NumberOfCorporations || r.Period < 0) return;
  ReadCompanyFileBlocks(ctx, kWorkSlot, r.Period, r.Corporation, kBalanceSheetBreakdownBlockCodes);
}

int BalanceSheetBreakdownSlot(const BalanceSheetBreakdownRequest& r) {
  // The live copy is used only for a current view that was not opened from the overview; every
  // other request reads the work slot that LoadBalanceSheetBreakdown fills.
  return !r.FromOverview && IsCurrentView(r.View) ? kLiveSlot : kWorkSlot;
}

std::optional<FigureTable> BalanceSheetBreakdownTable(const GameContext& ctx, const BalanceSheetBreakdownRequest& r) {
  const Shown s{ctx, BalanceSheetBreakdownSlot(r) == kLiveSlot ? ctx.LiveCompany : ctx.WorkCompany, r};
  if (r.Side == kAssetsSide) {
    std::optional<FigureTable> t = AssetsTable(s, r.Item);
    // An assets item without a breakdown yields no table. The liabilities side always yields one,
    // and any other side gets the empty frame.
    if (t) RightAlignColumn(*t, 1);
    return t;
  }
  FigureTable t = r.Side == kLiabilitiesSide ? LiabilitiesTable(s, r.Item) : Frame();
  RightAlignColumn(t, 1);
  return t;
}

bool BalanceSheetItemHasBreakdown(int side, int item) {
  // Item 11 is left out on the assets side, as AssetsTable has no case for it.
  if (side == kAssetsSide) return (item >= 1 && item <= 10) || (item >= 12 && item <= 14);
  if (side == kLiabilitiesSide) return (item >= 1 && item <= 6) || item == 9 || item == 12;
  return false;
}

bool BalanceSheetItemUsesTaxPosition(int side, int item) {
  // Liabilities items 4, 6 and 12 are the ones whose tables call ComputeTaxPosition.
  return side == kLiabilitiesSide && (item == 4 || item == 6 || item == 12);
}

}  // namespace krvg
