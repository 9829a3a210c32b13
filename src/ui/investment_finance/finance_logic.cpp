/*
 * Computes the finance window's grid contents as plans of cell writes and layout settings, without
 * touching controls. Layout functions set rows, columns, headings and colours, and figure
 * functions refill amounts from the live company data and the price table. LoanApplicationEntry
 * drives the Applications panel: ChooseType (through Open) sets the application type, PickEntry
 * fills the single data row, SelectCell puts the editor over a cell, and EditorChanged and Spin
 * rewrite the selected value, clamp it and write it into the caller's LoanApplicationRecord. The
 * entry keeps the type, the selected cell and value, and the entered values per column between
 * calls; after ChooseType or PickEntry, edits and spins do nothing until SelectCell picks a cell.
 */
#include "ui/investment_finance/finance_logic.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/dates.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "data/vb.h"
#include "figures/figure_table.h"

namespace krvg {

namespace {

const std::string kEuro(1, char(128));

// A name as the world's table stores it, 20 characters; "" outside the table.
std::string StoredName(const NameTable& table, int count, int i) {
  // An index outside the declared count or the stored table gives empty text instead of a read
  // past either.
  if (i < 0 || i >= count || i >= int(table.size())) return {};
  return table[size_t(i)];
}

// Day.month.year with four-digit years, the same shape ReadTypedDate reads back.
std::string DateText(double day) { return Format(day, "dd.mm.yyyy"); }

// The headings of a row: column c takes item c + 1 of the list.
void HeadingRow(FinanceGridPlan& plan, int row, const std::string& list, int cols, int bold, int alignment) {
  // GetListItem counts from 1: with list "A,B,C," and three columns, A goes to column 0; every
  // cell gets colour values 0 with the given bold and alignment.
  for (int c = 0; c < cols; ++c) plan.Cells.push_back({row, c, GetListItem(list, c + 1), 0, 0, alignment, bold});
}

double FinanceParameter(const DecisionContext& game, int i) { return game.Params.FinanceParameters(i); }

}  // namespace

// WritesText false lets a cell change colours and alignment while leaving its text alone;
// PlannedText passes such cells over.
FinanceCell ColourOnly(int row, int col, uint32_t back, uint32_t fore, int alignment) {
  FinanceCell cell{row, col, {}, back, fore, alignment};
  cell.WritesText = false;
  return cell;
}

// Scans every cell so that the last text write to a place wins, as it would when the writes are
// applied in order; nullopt when none writes text there.
std::optional<std::string> PlannedText(const FinanceGridPlan& plan, int row, int col) {
  std::optional<std::string> text;
  for (const FinanceCell& cell : plan.Cells)
    if (cell.Row == row && cell.Col == col && cell.WritesText) text = cell.Text;
  return text;
}

// ---- figures -----------------------------------------------------------------------------------------

double PrimeRate(const DecisionContext& game) {
  // PriceTableIndex picks a row of the price index table, and its second column is the rate; an
  // index off the table gives 0, and so does every rate derived from it.
  const int point = game.PriceTableIndex;
  if (point < 0 || size_t(point) >= game.PriceIndexTable.size()) return 0.0;
  return game.PriceIndexTable[size_t(point)][1];
}

// The stored counts are clamped to the table limits, so a negative or oversized count cannot drive
// the loops below past them.
int LiveAccountCount(const CompanyData& live) { return std::clamp<int>(live.NumberOfAccounts, 0, kMaxEntities); }

int LiveSecurityCount(const CompanyData& live) { return std::clamp<int>(live.NumberOfSecurities, 0, kMaxSecurities); }

float CurrentPrincipal(const CompanyData& live, int account) {
  if (account < 0 || account >= LiveAccountCount(live)) return 0.0f;
  // PickEntry shows the original principal as minus AccountPrincipal, so subtracting it here adds
  // that amount to the repayments; outside the live accounts the result is 0.
  return live.RegularRepayments(account) - live.AccountPrincipal(account) + live.VoluntaryRepayments(account);
}

// ---- layout --------------------------------------------------------------------------------------------

FinanceGridPlan AccountsGridLayout(const DecisionContext& game) {
  FinanceGridPlan plan;
  // The current account's four rows are there whatever the count says.
  const int accounts = std::max(2, LiveAccountCount(game.LiveCompany));
  plan.MergeCells = 1;
  // The grid has three heading rows, four current-account rows 3 to 6, and one row per loan
  // account from index 2 at row j + 5: with four accounts it has rows 0 to 8, with the loans on
  // rows 7 and 8.
  plan.Rows = accounts + 5;
  plan.FixedRows = 3;
  plan.Cols = 7;
  plan.FixedCols = 1;
  // The grid merges equal neighbours, so Prime Rate repeated over columns 2 to 5 shows as one
  // heading; column 6 of row 0 later gets the rate itself.
  HeadingRow(plan, 0, "No,Account,Prime Rate,Prime Rate,Prime Rate,Prime Rate,, ,", 7, 1, kFinanceAlignLeft);
  HeadingRow(plan, 1,
             "No,Account,Current Amount (" + kEuro + "),Interest Rates,Interest Rates,Loan Period,Repayment Frequency,",
             7, 1, -1);
  // Every column merges down, joining the headings that repeat through rows 0 to 2, such as No and
  // Account.
  for (int c = 0; c <= 6; ++c) plan.MergeCols.push_back(c);
  HeadingRow(plan, 2,
             "No,Account,Current Amount (" + kEuro + "),On Amount,On Facility,Loan Period,Repayment Frequency,", 7,
             1, -1);
  const char* labels =
      "Current Account (Debit),Current Account (Credit),Current Overdraft Facility,"
      "Unused Overdraft Facility (+) Unauthorised Overdraft (-),";
  for (int i = 1; i <= 4; ++i) {
    const int row = i + 2;
    // Column 0 shows 1 for the debit row and 2 for the other three, prefixed with OddBlank(row) so
    // that the three 2s do not merge down the column.
    plan.Cells.push_back({row, 0, OddBlank(row) + GetListItem("1,2,2,2,", i), 0, 0, kFinanceAlignRight, 1});
    plan.Cells.push_back({row, 1, GetListItem(labels, i), kFinanceDataBack, 0, kFinanceAlignLeft, 1});
    plan.Cells.push_back({row, 5, " "});
    plan.Cells.push_back({row, 6, " "});
  }
  plan.MergeRows = {0, 1};
  // Columns 3 to 6 of every data row get the data background without touching their text.
  for (int c = 3; c <= 6; ++c)
    for (int row = 3; row < plan.Rows; ++row) plan.Cells.push_back(ColourOnly(row, c, kFinanceDataBack, 0, kFinanceAlignRight));
  // Row 2 carries the wrapped heading names, and row 6 the longest label, the unused or
  // unauthorised overdraft.
  plan.RowHeights = {{2, 720}, {6, 480}};
  plan.ColWidths = {{0, 500}, {1, 2880}, {2, 1240}, {5, 1100}, {6, 1100}};
  return plan;
}

FinanceGridPlan SecuritiesGridLayout(const DecisionContext& game) {
  FinanceGridPlan plan;
  const int securities = LiveSecurityCount(game.LiveCompany);
  // One heading row plus a row per security; the number and name columns stay fixed.
  plan.Rows = securities + 1;
  plan.FixedRows = 1;
  plan.Cols = 10;
  plan.FixedCols = 2;
  plan.RowHeights = {{0, 720}};
  plan.ColWidths = {{1, 2000}, {7, 1100}, {8, 1100}, {9, 1300}};
  HeadingRow(plan, 0,
             "Security,Security,Purchase Value,Number of Units,Average Purchase Price,Market Price,Market Value,"
             "Unrealised Profit/Loss,Percentage Change,Purchases (+) Sales(-),",
             10, 1, -1);
  plan.MergeRows = {0};
  for (int s = 0; s < securities; ++s) {
    // Column 0 repeats the heading word with the security's number; a name beyond the stored table
    // is empty.
    plan.Cells.push_back({s + 1, 0, "Security" + Str(s + 1), 0, 0, -1, 1});
    plan.Cells.push_back({s + 1, 1, StoredName(game.SecurityNames, kMaxSecurities, s), kFinanceDataBack, 0, -1, 1});
  }
  return plan;
}

FinanceGridPlan LoanLogGridLayout() {
  FinanceGridPlan plan;
  plan.Rows = 3;
  plan.FixedRows = 1;
  plan.Cols = 11;
  plan.FixedCols = 1;
  plan.RowHeights = {{0, 720}};
  plan.ColWidths = {{0, 700}, {1, 2000}, {2, 2000}, {3, 1150}, {4, 650}, {7, 800}};  // "(Annual)" whole
  HeadingRow(plan, 0,
             "Account No,Application Type,Account Type,Amount,Loan Period (Years),Repayment Frequency,Effective Date,"
             "Interest Rate (Annual),Approval/ Refusal Date,Approved/ Refused/ Pending,Application Date,",
             11, -1, -1);
  return plan;
}

FinanceGridPlan TransactionsLogGridLayout(const DecisionContext& game) {
  FinanceGridPlan plan;
  const int n = LiveSecurityCount(game.LiveCompany);
  plan.Rows = 3;
  plan.FixedRows = 2;
  // Seven fixed columns need at least one more; a world without securities keeps one empty.
  plan.Cols = std::max(8, 2 * n + 7);
  // Two securities give 2 × 2 + 7 = 11 columns: the seven fixed ones, then Units and Purch Value
  // for each.
  plan.FixedCols = 7;
  plan.ColWidths = {{1, 1200}};
  plan.RowHeights = {{0, 480}, {1, 480}};
  for (int row = 0; row <= 1; ++row)
    for (int c = 3; c < plan.Cols; ++c) plan.Cells.push_back(ColourOnly(row, c, kFinanceFrameBack, kFinanceWhite));
  HeadingRow(plan, 0, "Date,Type,Purchase/ Sales,Purchase/ Sales,Purchase/ Sales,Profit/ Loss,Cumulative Profit/ Loss,",
             7, -1, -1);
  for (int c = 7; c < 2 * n + 7; ++c) {
    // Each security owns two columns with the same heading, which row 0 then merges; s = (c - 7) /
    // 2 sends columns 7 and 8 to security 0, and 9 and 10 to security 1.
    const int s = (c - 7) / 2;
    plan.Cells.push_back(
        {0, c, "Security" + Str(s + 1) + "\r\n" + SecurityName(game, s)});
  }
  plan.MergeRows = {0};
  HeadingRow(plan, 1, "Date,Type,Price,Units,Value,Profit/ Loss,Cumulative Profit/ Loss,", 7, -1, -1);
  for (int s = 0; s < n; ++s) {
    plan.Cells.push_back({1, 7 + 2 * s, "Units"});
    plan.Cells.push_back({1, 8 + 2 * s, "Purch Value"});
  }
  // The fixed columns merge down, so a heading repeated in both rows, like Date, shows once.
  plan.MergeCols = {0, 1, 2, 3, 4, 5, 6};
  return plan;
}

FinanceGridPlan CharacteristicsGridLayout() {
  FinanceGridPlan plan;
  plan.Rows = 10;
  plan.FixedRows = 0;
  plan.Cols = 4;
  plan.FixedCols = 0;
  plan.ColWidths = {{0, 200}, {1, 1900}, {3, 300}};
  return plan;
}

FinanceGridPlan ScheduleGridLayout() {
  FinanceGridPlan plan;
  plan.Rows = 4;
  plan.FixedRows = 1;
  plan.Cols = 6;
  plan.FixedCols = 0;
  plan.ColWidths = {{0, 400}};
  HeadingRow(plan, 0, "No,Date,Principal,Repayment,Interest,Total,", 6, -1, kFinanceAlignLeft);
  return plan;
}

std::vector<FinanceCell> EditableShading(int grid, int rows, int cols, int applicationType) {
  std::vector<FinanceCell> cells;
  // Grid 1 is the securities grid: only column 9, the purchases and sales, is editable, shaded on
  // every data row and only when that column exists.
  if (grid == 1) {
    if (cols > 9)
      for (int row = 1; row < rows; ++row) cells.push_back(ColourOnly(row, 9, kFinanceEditBack, kFinanceEditText));
  } else if (grid == 2 && rows > 1) {
    // Grid 2 has one data row whose editable span follows the type: overdraft column 1, repayment
    // column 3, new loan columns 0 to 3; e.g. a repayment grid of 4 columns shades column 3 and
    // whitens the rest.
    int first = 1, last = 1;
    if (applicationType == kRepaymentApplication) first = last = 3;
    if (applicationType == kNewLoanApplication) first = 0, last = 3;
    for (int c = 0; c < cols; ++c)
      cells.push_back(ColourOnly(1, c, c >= first && c <= last ? kFinanceEditBack : kFinanceWhite, kFinanceEditText));
  }
  return cells;
}

// ---- update_display and UpDateBourse ------------------------------------------------------------------

FinanceGridPlan AccountsGridFigures(const DecisionContext& game) {
  const CompanyData& live = game.LiveCompany;
  const int accounts = std::max(2, LiveAccountCount(live));
  FinanceGridPlan plan;
  // Rows repeats the layout's count so a refreshed plan covers the same rows as
  // AccountsGridLayout.
  plan.Rows = accounts + 5;
  auto put = [&plan](int row, int col, const std::string& text, uint32_t back, int alignment, int bold = -1) {
    // OddBlank(row + col) alternates along rows and columns alike, so equal figures next to each
    // other in either direction do not merge.
    plan.Cells.push_back({row, col, OddBlank(row + col) + text, back, 0, alignment, bold});
  };
  const double prime = PrimeRate(game);
  put(0, 6, Format(prime, "###.#0"), 0, -1);
  // Loan rows start at account index 2 on row 7, below the four current-account rows.
  for (int j = 2; j < accounts; ++j) {
    const int row = j + 5;
    put(row, 0, NumberText(j + 1), 0, kFinanceAlignRight, 1);
    // The names end in the blank that keeps equal neighbours apart.
    const uint8_t type = live.AccountTypes[size_t(j)];
    plan.Cells.push_back({row, 1, AccountTypeName(game, type) + OddBlank(row + 1),
                          kFinanceDataBack, 0, kFinanceAlignLeft, 1});
  }
  const double cash = live.CashBalance;
  const double facility = live.OverdraftFacility;
  // Cash splits over rows 3 and 4 by sign, and row 6 adds the facility to any overdraft: cash
  // -3000 with facility 10000 shows 0, 3000, 10000 and 7000; cash 5000 shows 5000, 0, 10000 and
  // 10000.
  put(3, 2, FormatAmount(game, MaxOf(cash, 0.0), 1), 0, kFinanceAlignRight);
  put(4, 2, FormatAmount(game, -MinOf(cash, 0.0), 1), 0, kFinanceAlignRight);
  put(5, 2, FormatAmount(game, facility, 1), 0, kFinanceAlignRight);
  put(6, 2, FormatAmount(game, MinOf(cash, 0.0) + facility, 1), 0, kFinanceAlignRight);
  for (int j = 2; j < accounts; ++j) put(j + 5, 2, FormatAmount(game, CurrentPrincipal(live, j), 1), 0, kFinanceAlignRight);

  // The two current-account rates are the prime rate times finance parameters 1 and 2.
  put(3, 3, Format(prime * FinanceParameter(game, 1), "##0.#0"), kFinanceDataBack, kFinanceAlignRight);
  put(4, 3, Format(prime * FinanceParameter(game, 2), "##0.#0"), kFinanceDataBack, kFinanceAlignRight);
  // The facility rows have no rate on an amount.
  for (int row : {5, 6}) plan.Cells.push_back(ColourOnly(row, 3, kFinanceDataBack, 0, kFinanceAlignRight));
  for (int j = 2; j < accounts; ++j)
    put(j + 5, 3, Format(live.InterestRates(j), "##0.#0"), kFinanceDataBack, kFinanceAlignRight);

  // The facility charge, prime times parameter 5, is written once in row 5; the shading that
  // follows leaves that text in place.
  put(5, 4, Format(prime * FinanceParameter(game, 5), "0.00"), 0, -1);
  for (int row = 5; row < accounts + 5; ++row) plan.Cells.push_back(ColourOnly(row, 4, kFinanceDataBack));
  for (int j = 2; j < accounts; ++j) {
    // The repayment code packs years as tens and the frequency as its last digit: code 53 shows 5
    // years and item 3 + 1 = 4 of kFrequencyList.
    const float code = live.AccountRepaymentCodes(j);
    put(j + 5, 5, Format(std::floor(code / 10.0), "##0"), kFinanceDataBack, kFinanceAlignRight);
    put(j + 5, 6, GetListItem(kFrequencyList, CLng(code) % 10 + 1), kFinanceDataBack, kFinanceAlignRight);
  }
  return plan;
}

FinanceGridPlan SecuritiesGridFigures(const DecisionContext& game) {
  const CompanyData& live = game.LiveCompany;
  const int securities = LiveSecurityCount(live);
  FinanceGridPlan plan;
  plan.Rows = securities + 1;
  for (int s = 0; s < securities; ++s) {
    const int row = s + 1;
    const float u = live.SecurityUnits(s);
    const float v = live.SecurityPurchaseValues(s);
    // ExchangeQuotes is read without a bounds check, so it must hold an entry for each live
    // security.
    const float q = game.ExchangeQuotes[size_t(s)];
    // The market value and its difference in single precision, as the holdings are kept.
    const float value = q * u / 10.0f;
    plan.Cells.push_back({row, 2, FormatAmount(game, v, 0)});
    // Without units, the units and average price cells stay empty, which avoids a division by
    // zero.
    plan.Cells.push_back({row, 3, u != 0 ? Format(u, "#.00") : std::string()});
    plan.Cells.push_back({row, 4, u != 0 ? Format(v / u, "#.00") : std::string()});
    // Quotes are kept at ten times the price: quote 255 with 40 units shows price 25.50 and value
    // 255 × 40 / 10 = 1020.
    if (q != 0) plan.Cells.push_back({row, 5, Format(q / 10.0f, "#.00")});
    plan.Cells.push_back({row, 6, Format(value, "#,#")});
    plan.Cells.push_back({row, 7, Format(value - v, "#,#")});
    std::string change;
    if (v > 0) {
      // Only a positive purchase value gives a change: value 1100 on 1000 gives r 0.1 and the text
      // +10.0.
      const float r = value / v - 1.0f;
      change = Format(r * 100.0f, r > 0 ? "+#.0" : "#.0");
    }
    plan.Cells.push_back({row, 8, change});
    // Column 9 is shaded as editable, as EditableShading does for grid 1.
    plan.Cells.push_back(ColourOnly(row, 9, kFinanceEditBack, kFinanceEditText));
  }
  return plan;
}

bool FinanceRefreshThrottle::Passes(double nowSeconds, double intervalDays) {
  // The first call passes; later ones pass only once intervalDays, at 86400 seconds a day, have
  // gone by since the last pass, e.g. 43200 seconds for half a day. A refused call keeps the old
  // time.
  if (last_ && *last_ + intervalDays * 86400.0 > nowSeconds) return false;
  last_ = nowSeconds;
  return true;
}

// ---- the Applications panel ------------------------------------------------------------------------------

int32_t ReadTypedDate(const std::string& text) {
  // Takes dd.mm.yyyy or eight bare digits ddmmyyyy; any other shape or a non-digit gives 0, which
  // every caller in this file lifts to the day after the game date through MaxOf.
  std::string digits;
  if (text.size() == 10 && text[2] == '.' && text[5] == '.')
    digits = text.substr(0, 2) + text.substr(3, 2) + text.substr(6, 4);
  else if (text.size() == 8)
    digits = text;
  else
    return 0;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return 0;
  const int day = std::stoi(digits.substr(0, 2));
  const int month = std::stoi(digits.substr(2, 2));
  const int year = std::stoi(digits.substr(4, 4));
  if (year < 100 || year > 9974 || month < 1 || month > 12 || day < 1) return 0;
  // Day 31 of a 30-day month comes back as day 1 of the next month, so the check below refuses it.
  const double serial = DateSerial(year, month, day);
  // A day past the month's end would carry into the next month: that is no date the player meant.
  if (Day(serial) != day) return 0;
  return static_cast<int32_t>(serial);
}

int32_t DayAfterToday(double gameDate) { return CLng(gameDate + 1.0); }

bool EditorAcceptsKey(int keyAscii, bool minusAllowed, const std::string& text, int caret) {
  const bool digit = keyAscii >= '0' && keyAscii <= '9';
  // Only digits, backspace (8) and minus count. Without minusAllowed every one of them but minus
  // passes. With it, nothing may go in before an existing minus, and a minus only at caret 0 when
  // there is none yet: "-50" refuses 5 at caret 0 and takes it at caret 1.
  if (!digit && keyAscii != 8 && keyAscii != '-') return false;
  if (!minusAllowed) return keyAscii != '-';
  const auto minus = text.find('-');
  if (minus != std::string::npos && caret <= int(minus)) return false;
  if (keyAscii == '-' && (minus != std::string::npos || caret != 0)) return false;
  return true;
}

ApplicationTypeSetUp LoanApplicationEntry::Open(const DecisionContext& game) {
  // Starts on the overdraft type but narrows the grid to 3 columns, one less than ChooseType gives
  // it, and clears every entered value.
  ApplicationTypeSetUp setUp = ChooseType(kOverdraftApplication, game);
  setUp.GridCols = 3;
  ClearEntered();
  return setUp;
}

ApplicationTypeSetUp LoanApplicationEntry::ChooseType(int type, const DecisionContext& game) {
  const CompanyData& live = game.LiveCompany;
  // Types outside 0 to 2 are clamped, so each call lands on one of the three cases.
  type_ = std::clamp(type, 0, 2);
  ApplicationTypeSetUp setUp;
  setUp.ComboText = "Accounts";
  setUp.ExecuteTip = type_ == kNewLoanApplication ? "Display Loan Payment Schedule" : "Send Application";
  switch (type_) {
    case kOverdraftApplication:
      setUp.GridCols = 4;
      setUp.Entries = {"Current Overdraft Facility"};
      setUp.Cells.push_back({1, 0, FormatAmount(game, live.OverdraftFacility, 1)});
      break;
    case kRepaymentApplication:
      setUp.GridCols = 5;
      // Offers only loan accounts, index 2 on, with a principal above zero, and !(principal > 0)
      // also drops a NaN. PickEntry reads the number back from three characters at offset 7 of
      // this text.
      for (int a = 2; a < LiveAccountCount(live); ++a) {
        const float principal = CurrentPrincipal(live, a);
        if (!(principal > 0)) continue;
        setUp.Entries.push_back("Acc No" + Str(a + 1) + "  " +
                                AccountTypeName(game, live.AccountTypes[size_t(a)]) +
                                " Current Principal: " + kEuro + " " + FormatAmount(game, principal, 1));
      }
      break;
    default:
      setUp.GridCols = 5;
      setUp.ComboText = "Loan Types";
      // Type names 0 and 1 are not offered as loan types.
      for (int i = 2; i < game.NumberOfAccountTypes; ++i)
        setUp.Entries.push_back(StoredName(game.AccountTypeNames, game.NumberOfAccountTypes, i));
      setUp.Cells.push_back({1, 0, "0"});
      break;
  }
  // The shading for the one data row is appended after the type's own cells, so it follows their
  // writes.
  for (FinanceCell& cell : EditableShading(2, 2, setUp.GridCols, type_)) setUp.Cells.push_back(std::move(cell));
  // Row 0 means no cell is selected: EditorChanged and Spin do nothing until SelectCell picks one
  // again.
  selectedRow_ = 0;
  return setUp;
}

std::string LoanApplicationEntry::EffectiveDateText(double value) const { return DateText(value); }

ApplicationEntrySetUp LoanApplicationEntry::PickEntry(const std::string& entryText, const std::string& dateCellText,
                                                      const DecisionContext& game,
                                                      LoanApplicationRecord& application) {
  const CompanyData& live = game.LiveCompany;
  ApplicationEntrySetUp setUp;
  // Each pick forgets earlier entries and the selection, so the new row starts from zero.
  ClearEntered();
  selectedRow_ = 0;
  auto cell = [&setUp](int col, std::string text, int alignment = -1) {
    setUp.Cells.push_back({1, col, std::move(text), 0, 0, alignment});
  };
  switch (type_) {
    case kOverdraftApplication: {
      setUp.Cols = 3;
      for (int c = 0; c < 3; ++c)
        setUp.Cells.push_back({0, c, GetListItem("Current Facility,Requested Change +/-,Facility Charge %,", c + 1)});
      cell(0, Format(live.OverdraftFacility, "#,0"));
      cell(1, "0");
      application.Amount = 0;
      // The overdraft application starts with no change, the charge rate prime × parameter 5,
      // account 1 and the next day.
      application.Rate = static_cast<float>(PrimeRate(game) * FinanceParameter(game, 5));
      cell(2, Format(application.Rate, "0.00"));
      application.Account = 1;
      application.EffectiveDay = DayAfterToday(game.GameDate);
      break;
    }
    case kRepaymentApplication: {
      setUp.Cols = 4;
      for (int c = 0; c < 4; ++c)
        setUp.Cells.push_back(
            {0, c, GetListItem("Account No,Original Principal,Current Principal,Repayment Requested,", c + 1)});
      // The account number comes from three characters at offset 7 of the entry ChooseType built;
      // a shorter text leaves it empty.
      const std::string number = entryText.size() > 7 ? entryText.substr(7, 3) : std::string();
      account_ = static_cast<int>(Val(number)) - 1;
      const bool loan = account_ >= 2 && account_ < LiveAccountCount(live);
      cell(0, Str(account_ + 1), kFinanceAlignRight);
      cell(1, loan ? FormatAmount(game, -live.AccountPrincipal(account_), 0) : std::string());
      cell(2, FormatAmount(game, CurrentPrincipal(live, account_), 0));
      cell(3, "0");
      application.Amount = 0;
      application.EffectiveDay = DayAfterToday(game.GameDate);
      application.Rate = 0;
      // The record's account is a byte, so the index is clamped to 0 to 255 first.
      application.Account = CByte(std::clamp(account_, 0, 255));
      break;
    }
    default: {
      setUp.Cols = 5;
      setUp.ColWidths = {{4, 1300}};
      for (int c = 0; c < 5; ++c)
        setUp.Cells.push_back({0, c,
                               GetListItem("Amount,Effective Date,Loan Period (Years),Repayment Frequency,"
                                           "Interest Rate Offered (Annual),",
                                           c + 1)});
      cell(0, "0");
      application.Amount = 0;
      // The effective day is the date typed in the date cell when it is later than the game date,
      // else the next day; an unreadable text reads as 0 and so gives the next day.
      application.EffectiveDay = CLng(MaxOf<double>(ReadTypedDate(dateCellText), game.GameDate + 1.0));
      cell(1, DateText(application.EffectiveDay));
      const double years = FinanceParameter(game, 3), frequency = FinanceParameter(game, 4);
      cell(2, Format(years, "##0"));
      // Default period and frequency come from finance parameters 3 and 4, packed as years × 10 +
      // frequency: 5 and 1 give code 51, and entered_[2] reads back 5.
      application.RepaymentCode = CByte(years * 10 + frequency);
      entered_[2] = std::floor(application.RepaymentCode / 10.0);
      cell(3, GetListItem(kFrequencyList, CInt(frequency) + 1));
      entered_[3] = frequency;
      // The offered rate is prime times parameter 2, shown with a percent sign.
      application.Rate = static_cast<float>(PrimeRate(game) * FinanceParameter(game, 2));
      cell(4, Format(application.Rate, "###0.00") + " %");
      entered_[4] = application.Rate;
      application.Account = 0;
      break;
    }
  }
  for (FinanceCell& shade : EditableShading(2, 2, setUp.Cols, type_)) setUp.Cells.push_back(std::move(shade));
  return setUp;
}

namespace {

// Merges a later update into an earlier one: later writes and answers win.
void Merge(ApplicationPanelUpdate& into, ApplicationPanelUpdate&& later) {
  // Later cells go after earlier ones, so a last-write reading of the plan sees the later text.
  for (FinanceCell& cell : later.Cells) into.Cells.push_back(std::move(cell));
  if (later.EditorText) into.EditorText = std::move(later.EditorText);
  // ExecuteEnabled is optional: only an answer the later update actually gives replaces the
  // earlier one.
  if (later.ExecuteEnabled) into.ExecuteEnabled = later.ExecuteEnabled;
  into.PlaceEditor = into.PlaceEditor || later.PlaceEditor;
  into.SpinFocus = into.SpinFocus || later.SpinFocus;
}

}  // namespace

ApplicationPanelUpdate LoanApplicationEntry::SelectCell(int row, int col, const std::string& dateCellText,
                                                        const DecisionContext& game,
                                                        LoanApplicationRecord& application) {
  ApplicationPanelUpdate update;
  selectedRow_ = row;
  selectedCol_ = col;
  // Clicks that edit nothing return with only the selection stored: repayment columns 0 to 2,
  // overdraft columns 0 and 3, and any column past 3 for the other types. A heading row stays
  // selected as row 0, which EditorChanged ignores.
  if (type_ == kRepaymentApplication && col < 3) return update;
  if (type_ == kOverdraftApplication && (col == 0 || col == 3)) return update;
  if (type_ != kRepaymentApplication && col > 3) return update;
  // Past here the edit is always in the one data row, whichever row was clicked.
  selectedRow_ = 1;
  const float facility = game.LiveCompany.OverdraftFacility;
  std::string editor;
  switch (type_) {
    case kOverdraftApplication:
      if (col != 1) return update;  // the facility charge is shown, not edited
      // The stored change is raised to at least minus the facility, so a request can cut the
      // facility to nothing but not below it: with facility 50000, -80000 becomes -50000.
      entered_[1] = MaxOf<double>(entered_[1], -facility);
      selectedValue_ = entered_[1];
      editor = Format(selectedValue_, "0");
      break;
    case kRepaymentApplication:
      // A repayment never exceeds the principal still owed on the picked account.
      entered_[3] = MinOf<double>(entered_[3], CurrentPrincipal(game.LiveCompany, account_));
      selectedValue_ = entered_[3];
      application.Amount = static_cast<float>(-selectedValue_);
      editor = Format(selectedValue_, "0");
      update.SpinFocus = true;
      break;
    default:
      if (col == 0) {
        selectedValue_ = entered_[0];
        // Selecting the amount also refreshes the effective date from the date cell's text.
        application.EffectiveDay = CLng(MaxOf<double>(ReadTypedDate(dateCellText), game.GameDate + 1.0));
        update.Cells.push_back({1, 1, DateText(application.EffectiveDay)});
        application.Amount = static_cast<float>(selectedValue_);
        editor = Format(selectedValue_, "0");
      } else if (col == 1) {
        entered_[1] = MaxOf(entered_[1], game.GameDate + 1.0);
        selectedValue_ = entered_[1];
        application.EffectiveDay = CLng(selectedValue_);
        editor = DateText(selectedValue_);
        update.Cells.push_back({1, 1, editor});
      } else if (col == 2) {
        selectedValue_ = entered_[2];
        // The code keeps its frequency digit and takes the period as tens: code 51 with period 7
        // becomes 71.
        application.RepaymentCode = CByte(entered_[2] * 10 + application.RepaymentCode % 10);
        editor = Format(selectedValue_, "0");
        update.Cells.push_back({1, 2, editor});
      } else {
        selectedValue_ = entered_[3];
        // Here only the last digit is replaced: code 51 with frequency 2 becomes 52.
        application.RepaymentCode = CByte(std::floor(application.RepaymentCode / 10.0) * 10 + selectedValue_);
        editor = GetListItem(kFrequencyList, CInt(selectedValue_ + 1));
        update.Cells.push_back({1, 3, editor});
      }
      // Only the term columns, not the amount, send focus to the spin bar.
      update.SpinFocus = col >= 1;
      break;
  }
  update.PlaceEditor = true;
  update.EditorText = editor;
  // Writing the editor's text runs its change handling.
  Merge(update, EditorChanged(editor, game, application, false));
  // The change handling's enable answer is dropped, so selecting never changes the execute button;
  // if that handling clamped the value, its editor text has already replaced the plain one and
  // value_or keeps it.
  update.ExecuteEnabled.reset();
  update.EditorText = update.EditorText.value_or(editor);
  return update;
}

ApplicationPanelUpdate LoanApplicationEntry::EditorChanged(const std::string& text, const DecisionContext& game,
                                                           LoanApplicationRecord& application, bool areaOpen) {
  // Reads the text with Val, clamps it by type and column, stores it in entered_ and the
  // application, and writes the cell; a returned EditorText asks for the clamped value to be put
  // in the editor.
  ApplicationPanelUpdate update;
  if (selectedRow_ == 0) return update;
  // Column 0 is editable only when applying for a new loan.
  if (selectedCol_ == 0 && type_ != kNewLoanApplication) return update;
  const int row = selectedRow_, col = selectedCol_;
  const double value = Val(text);
  auto amountCell = [&](double shown) {
    update.Cells.push_back({row, col, OddBlank(row + col) + FormatAmount(game, shown, 0), 0, 0, kFinanceAlignRight});
  };
  const float facility = game.LiveCompany.OverdraftFacility;
  if (type_ == kOverdraftApplication && col == 1) {
    selectedValue_ = value;
    if (selectedValue_ < -facility) {
      selectedValue_ = -facility;
      update.EditorText = Format(selectedValue_, "0");
    }
    entered_[1] = selectedValue_;
    // Execute needs a non-zero change and areaOpen together.
    update.ExecuteEnabled = entered_[1] != 0 && areaOpen;
    application.Amount = static_cast<float>(selectedValue_);
    amountCell(selectedValue_);
  } else if (type_ == kRepaymentApplication && col == 3) {
    selectedValue_ = value;
    const float principal = CurrentPrincipal(game.LiveCompany, account_);
    // With 40000 still owed, a typed 55000 becomes 40000 and rewrites the editor; a negative entry
    // becomes 0 without rewriting it.
    if (principal < selectedValue_) {
      selectedValue_ = principal;
      update.EditorText = Format(selectedValue_, "0");
    }
    selectedValue_ = MaxOf(0.0, selectedValue_);
    entered_[3] = selectedValue_;
    update.ExecuteEnabled = entered_[3] != 0 && areaOpen;
    // A repayment goes into the record as a negative amount.
    application.Amount = static_cast<float>(-selectedValue_);
    amountCell(selectedValue_);
  } else if (type_ == kNewLoanApplication && col == 0) {
    selectedValue_ = MaxOf(0.0, value);
    entered_[0] = selectedValue_;
    update.ExecuteEnabled = entered_[0] != 0 && areaOpen;
    application.Amount = static_cast<float>(selectedValue_);
    amountCell(selectedValue_);
  } else if (type_ == kNewLoanApplication && col == 1) {
    // An unreadable or earlier date gives the day after the game date.
    selectedValue_ = MaxOf<double>(game.GameDate + 1.0, ReadTypedDate(text));
    entered_[1] = selectedValue_;
    application.EffectiveDay = CLng(selectedValue_);
    update.Cells.push_back({row, col, DateText(selectedValue_), 0, 0, kFinanceAlignRight});
  } else if (type_ == kNewLoanApplication && col == 2) {
    // The repayment code keeps the period in a byte beside the frequency digit.
    selectedValue_ = value;
    // Only an upper cap applies here; Spin also keeps the period at 1 or more.
    if (selectedValue_ > kLongestLoanPeriod) {
      selectedValue_ = kLongestLoanPeriod;
      update.EditorText = Format(selectedValue_, "0");
    }
    entered_[2] = selectedValue_;
    application.RepaymentCode = CByte(selectedValue_ * 10 + application.RepaymentCode % 10);
    update.Cells.push_back({row, col, Str(selectedValue_), 0, 0, kFinanceAlignRight});
  } else if (type_ == kNewLoanApplication && col == 3) {
    // The frequency is found by its place in the names, each nine characters wide.
    static const std::string names = "QuarterlyAnnually Monthly  ";
    const size_t at = text.empty() ? 0 : names.find(text);
    // 'Quarterly' is found at 0, 'Annually' at 9 and 'Monthly' at 18, giving positions 1, 10 and
    // 19 and values 0, 1 and 2.
    const double position = at == std::string::npos ? 0 : double(at) + 1;
    selectedValue_ = (position - 1) / 9.0;
    entered_[3] = selectedValue_;
    application.RepaymentCode = CByte(std::floor(application.RepaymentCode / 10.0) * 10 + selectedValue_);
    update.Cells.push_back({row, col, text, 0, 0, kFinanceAlignRight});
  }
  return update;
}

ApplicationPanelUpdate LoanApplicationEntry::Spin(int value, int gridCols, const DecisionContext& game,
                                                  LoanApplicationRecord& application, bool areaOpen) {
  ApplicationPanelUpdate update;
  // Only the data row, a column inside the grid and a non-zero count do anything.
  if (selectedRow_ != 1 || selectedCol_ < 0 || selectedCol_ >= gridCols || value == 0) return update;
  const int col = selectedCol_;
  const bool overdraft = type_ == kOverdraftApplication && col == 1;
  const bool repayment = type_ == kRepaymentApplication && col == 3;
  const bool amount = type_ == kNewLoanApplication && col == 0;
  const bool terms = type_ == kNewLoanApplication && col >= 1 && col <= 3;
  // Each count moves the value down by one step, so a negative count raises it: 100000 for
  // amounts, and 1 for a day, a year or a frequency.
  const double step = overdraft || repayment || amount ? 100000.0 : terms ? 1.0 : 0.0;
  selectedValue_ -= step * value;
  // All but the overdraft change and the frequency are kept at 0 or above; those two get their own
  // limits below.
  if (!overdraft && !(type_ == kNewLoanApplication && col == 3)) selectedValue_ = MaxOf(selectedValue_, 0.0);
  std::string editor;
  if (overdraft) {
    selectedValue_ = MaxOf<double>(selectedValue_, -game.LiveCompany.OverdraftFacility);
    editor = Format(selectedValue_, "0");
    application.Amount = static_cast<float>(selectedValue_);
  } else if (repayment) {
    selectedValue_ = MinOf<double>(selectedValue_, CurrentPrincipal(game.LiveCompany, account_));
    editor = Format(selectedValue_, "0");
    application.Amount = static_cast<float>(-selectedValue_);
  } else if (amount) {
    editor = Format(selectedValue_, "0");
    application.Amount = static_cast<float>(selectedValue_);
  } else if (type_ == kNewLoanApplication && col == 1) {
    selectedValue_ = MaxOf(selectedValue_, game.GameDate + 1.0);
    editor = DateText(selectedValue_);
    application.EffectiveDay = CLng(selectedValue_);
  } else if (type_ == kNewLoanApplication && col == 2) {
    selectedValue_ = std::clamp(selectedValue_, 1.0, double(kLongestLoanPeriod));
    editor = Format(selectedValue_, "0");
    application.RepaymentCode = CByte(selectedValue_ * 10 + application.RepaymentCode % 10);
  } else if (type_ == kNewLoanApplication && col == 3) {
    // Up cycles Quarterly, Annually, Monthly; down the other way.
    if (selectedValue_ >= 3) selectedValue_ = 0;
    // Monthly (2) stepped up reaches 3 and wraps to Quarterly (0); Quarterly stepped down reaches
    // -1 and wraps to Monthly.
    if (selectedValue_ <= -1) selectedValue_ = 2;
    editor = GetListItem(kFrequencyList, CInt(selectedValue_ + 1));
    application.RepaymentCode = CByte(std::floor(application.RepaymentCode / 10.0) * 10 + selectedValue_);
  } else {
    return update;
  }
  update.EditorText = editor;
  // A spun value passes through the same change handling as a typed one, with the real areaOpen.
  Merge(update, EditorChanged(editor, game, application, areaOpen));
  bool enabled = false;
  // The spin's own answer then replaces the merged one: a non-zero amount enables execute only
  // with areaOpen, but a positive new-loan amount enables it regardless.
  if (application.Amount != 0) enabled = areaOpen;
  if (application.Amount > 0 && type_ == kNewLoanApplication) enabled = true;
  update.ExecuteEnabled = enabled;
  // The value is remembered for its column, so a later SelectCell starts from the spun value.
  entered_[size_t(col)] = selectedValue_;
  return update;
}

}  // namespace krvg
