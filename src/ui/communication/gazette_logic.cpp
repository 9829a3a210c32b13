/*
 * Computes the Gazette's quotations grid as plain values, without touching widgets: the counts of
 * securities and regions, clamped to the data; the text, alignment and heading size of each row;
 * and the column-1 figures for later quotation steps. LayOutQuotationsGrid and BourseFigures must
 * agree on row numbers. Securities fill rows 2 to nS+1, regions start at nS+4, and the prime rate
 * sits at nS+nR+5.
 */
#include "ui/communication/gazette_logic.h"

#include <algorithm>

#include "data/data_context.h"
#include "data/format.h"

namespace krvg {

namespace {

constexpr int kQuoteRowHeight = 320;
const std::string kRule(36, '_');

std::string Trimmed(const std::string& name) {
  // Strips spaces and NUL bytes from both ends; a name made only of those becomes empty.
  const size_t first = name.find_first_not_of(std::string(" \0", 2));
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(std::string(" \0", 2)) - first + 1);
}

// Divides the stored quote by ten, so 1234 shows as 123.40.
double Quote(const DataContext& data, int i) { return data.ExchangeQuotes[static_cast<size_t>(i)] / 10.0; }

double PrimeRate(const DataContext& data) {
  const int row = data.PriceTableIndex;
  // A price-table index out of range gives a prime rate of 0.
  if (row < 0 || static_cast<size_t>(row) >= data.PriceIndexTable.size()) return 0;
  return data.PriceIndexTable[static_cast<size_t>(row)][1];
}

}  // namespace

int QuotedSecurities(const DataContext& data) {
  // Holding the count to the names keeps SecurityNames from being indexed past its end.
  return std::clamp(data.NumberOfSecurities(), 0, static_cast<int>(data.SecurityNames.size()));
}

int QuotedRegions(const DataContext& data) {
  // room is the number of quotes left after the securities. With 20 quotes and 12 securities, at
  // most 8 regions show, fewer if there are fewer names.
  const int room = static_cast<int>(data.ExchangeQuotes.size()) - QuotedSecurities(data);
  return std::clamp<int>(data.NumberOfRegions, 0, std::min<int>(room, static_cast<int>(data.RegionNames.size())));
}

GazetteGridLayout LayOutQuotationsGrid(const DataContext& data, int gridWidth) {
  const int nS = QuotedSecurities(data);
  const int nR = QuotedRegions(data);
  GazetteGridLayout g;
  // The 18 fixed rows are the two headings, the rule and Materials heading after the securities,
  // the rule, prime rate and rule after the regions, and 11 fillers.
  g.Rows = nS + nR + 18;
  g.ColWidths = {gridWidth / 2, gridWidth / 4, gridWidth / 4};
  auto both = [&](int row, const std::string& text, double heading = 0) {
    // Writes the text into columns 0 and 1, centred with a heading size when one is given; merged
    // rows then show it as one cell.
    for (int col = 0; col < 2; ++col) g.Cells.push_back({row, col, text, heading > 0 ? 4 : -1, heading});
  };
  auto quoteRow = [&](int row, const std::string& name, double figure) {
    g.RowHeights.push_back({row, kQuoteRowHeight});
    g.Cells.push_back({row, 0, name, 1, 0});
    // The name is left-aligned (1) and the figure right-aligned (7).
    g.Cells.push_back({row, 1, Format(figure, "##0.00"), 7, 0});
  };

  g.RowHeights.push_back({0, 1100});
  both(0, "Market\r\nQuotations", 17);
  both(1, "- Securities -", 12);
  for (int i = 0; i < nS; ++i) quoteRow(2 + i, Trimmed(data.SecurityNames[static_cast<size_t>(i)]), Quote(data, i));
  both(nS + 2, kRule);
  both(nS + 3, "- Materials -", 12);
  for (int r = 0; r < nR; ++r)
    quoteRow(nS + 4 + r, Trimmed(data.RegionNames[static_cast<size_t>(r)]), Quote(data, nS + r));
  both(nS + nR + 4, kRule);
  quoteRow(nS + nR + 5, "Prime Rate", PrimeRate(data));
  both(nS + nR + 6, kRule);
  for (int row = nS + nR + 7; row <= nS + nR + 17; ++row) g.Cells.push_back({row, 1, "  ", -1, 0});
  g.MergedRows = {0, 1, nS + 2, nS + 3, nS + nR + 4, nS + nR + 6};
  return g;
}

std::vector<std::pair<int, std::string>> BourseFigures(const DataContext& data) {
  const int nS = QuotedSecurities(data);
  const int nR = QuotedRegions(data);
  std::vector<std::pair<int, std::string>> figures;
  // Regions skip two rows, the rule and the Materials heading. With nS = 3, region 0 (i = 3) lands
  // on row 7, which is nS + 4.
  for (int i = 0; i < nS + nR; ++i) figures.push_back({i < nS ? i + 2 : i + 4, Format(Quote(data, i), "#####.00")});
  figures.push_back({nS + nR + 5, Format(PrimeRate(data), "#####.00")});
  return figures;
}

}  // namespace krvg
