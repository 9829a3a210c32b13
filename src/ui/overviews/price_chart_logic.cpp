/*
 * Computes a chart as a list of rectangles, lines, texts, a today marker and a legend for one
 * chart kind, and paints nothing itself. PriceChartDataOf gathers the game fields the chart reads.
 * DrawPriceChart draws the frame, the month grid and the marker, then the curves. Security and
 * material prices come from the flat QuoteHistory records, and the business cycle index from
 * PriceIndexTable as step curves. DrawChartAxis sets the value scale for the curves, and a legend
 * is placed at the curve ends and kept inside the frame with a text measure. ValuesAtPoint reads
 * the values at a pointer position for a hover panel.
 */
#include "ui/overviews/price_chart_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/dates.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "data/vb.h"
#include "engine/game_context.h"

namespace krvg {

namespace {

// GetAxisColor counts this table from 1; any index above 12 takes the last entry.
constexpr std::array<ChartColor, 12> kAxisColors = {
    0x00C00000, 0x0000FF00, 0x00FFFF00, 0x000000FF, 0x00FF00FF, 0x0000FFFF,
    0x00800000, 0x00008000, 0x00808000, 0x00000080, 0x00800080, 0x00008080,
};

// GetCurveColor clamps its index into 0 to 13. The curves use index j + 1, so entry 0 is reached
// only by an index of 0 or below.
constexpr std::array<ChartColor, 14> kCurveColors = {
    0,        16711680, 255,      49152,    49344,    12632064, 12582912,
    192,      32768,    0x00800080, 12582912, 16776960, 12583104, static_cast<ChartColor>(0x8000000Fu),
};

// Indexed by chart kind; a kind outside the table gives an empty caption.
constexpr std::array<const char*, kChartKinds> kCaptions = {
    "Security Price Development", "Materials Price Development", "Business Cycle Index",
    "Regional Productivity",      "Wage Level Development",      "Prime Rate Development",
};

constexpr std::array<const char*, kChartKinds> kPanelWords = {
    "Security Prices", "Materials Prices", "Business Cycle Index", "Regional Productivity", "Wage Level", "Prime Rate",
};

// The month grid starts in January, so i % 12 names the month of grid line i.
constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

// Length of the ticks below the time axis and left of the value axis; year lines run down by the
// same amount.
constexpr double kTickLength = 10;

// Keeps the part of a segment that lies in the plot box; false when nothing of it does.
bool ClipToPlotBox(ChartLine& line) {
  // Liang–Barsky clipping: a point on the segment is X1 + t·dx with t in [0, 1], and each box edge
  // narrows [t0, t1]. For example, a horizontal segment from kChartLeft - 100 to kChartLeft + 100
  // gives t = -100 / -200 = 0.5 at the left edge, so X1 moves to kChartLeft.
  const double dx = line.X2 - line.X1;
  const double dy = line.Y2 - line.Y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {line.X1 - kChartLeft, kChartRight - line.X1, line.Y1 - kChartTop, kChartBottom - line.Y1};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to an edge and outside it is dropped whole.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  // Both new ends are worked out from the original start, since X1 and Y1 may be overwritten.
  const double x1 = line.X1, y1 = line.Y1;
  if (t1 < 1) {
    line.X2 = x1 + t1 * dx;
    line.Y2 = y1 + t1 * dy;
  }
  if (t0 > 0) {
    line.X1 = x1 + t0 * dx;
    line.Y1 = y1 + t0 * dy;
  }
  return true;
}

// A segment wholly outside the plot box adds nothing to the curve.
void AddCurveSegment(std::vector<ChartLine>& curve, double x1, double y1, double x2, double y2, ChartColor color) {
  ChartLine line{x1, y1, x2, y2, color, 1};
  if (ClipToPlotBox(line)) curve.push_back(line);
}

// An index outside the list gives an empty name; names are trimmed.
std::string NameOf(std::span<const std::string> names, int i) {
  return i >= 0 && static_cast<size_t>(i) < names.size() ? Trim(names[static_cast<size_t>(i)]) : std::string();
}

// One day's quotation record: its day, its counts and where its quotations start.
struct QuoteRecord {
  int Day = 0;
  int Securities = 0;
  int Regions = 0;
  size_t First = 0;  // the element of the first quotation
};

// Calls f for every sound record in order; a record whose counts do not fit the curve table, or
// that reaches past the recorded length or the stored history, ends the walk.
template <class F>
void ForEachQuoteRecord(const PriceChartData& data, F&& f) {
  const auto& H = data.QuoteHistory;
  const int64_t size = static_cast<int64_t>(H.size());
  // The first record is at p = 7, so its day is H[5]. With 2 securities and 1 region, the
  // quotations are H[8] to H[10], and the next record starts at p = 13, with its day at H[11].
  for (int64_t p = 7; p <= data.QuoteHistoryLength && p < size;) {
    const int nS = H[static_cast<size_t>(p - 1)];
    const int nR = H[static_cast<size_t>(p)];
    // Negative counts, or counts above the limits, end the walk rather than misread the records
    // that follow.
    if (nS < 0 || nR < 0 || nS > kMaxRecordSecurities || nR > kMaxRecordRegions || nS + nR > kMaxChartCurves) return;
    const int64_t last = p + nS + nR;
    if (last >= size || last > data.QuoteHistoryLength) return;
    f(QuoteRecord{H[static_cast<size_t>(p - 2)], nS, nR, static_cast<size_t>(p + 1)});
    p += nS + nR + 3;
  }
}

// Securities are the first `securities` entries of a record; any other kind takes the entries
// after them.
bool EntryOfKind(int kind, int entry, int securities) {
  return kind == kSecurityPrices ? entry < securities : entry >= securities;
}

// The count is never negative and never more than the table holds, so callers can index points
// below it.
int PointCount(const PriceChartData& data) {
  return std::clamp(data.PriceTableCount, 0, static_cast<int>(data.PriceIndexTable.size()));
}
// Column 0 holds each point's date. A series outside 0 to 100 reads as 0.
float IndexValue(const PriceChartData& data, int point, int series) {
  return series >= 0 && series < 101 ? data.PriceIndexTable[static_cast<size_t>(point)][static_cast<size_t>(series)]
                                     : 0.0f;
}

// The curves' segments, each curve's together so that it is painted in one go, and their last
// points, for the legend.
struct CurveEnds {
  // The segments are kept per curve, and AppendTo adds them curve by curve. Y is the curve's last
  // end, rounded; Set marks a curve that has a point; Color and Name serve the legend.
  std::array<std::vector<ChartLine>, kMaxChartCurves> Segments;
  void AppendTo(ChartDrawing& d) const {
    for (const auto& curve : Segments) d.Lines.insert(d.Lines.end(), curve.begin(), curve.end());
  }
  std::array<double, kMaxChartCurves> Y{};
  std::array<bool, kMaxChartCurves> Set{};
  std::array<ChartColor, kMaxChartCurves> Color{};
  std::array<std::string, kMaxChartCurves> Name{};
};

// Step 4: the security or material price curves.
void DrawQuotationCurves(const PriceChartData& data, int kind, ChartDrawing& d, CurveEnds& ends) {
  // A first pass finds the highest stored value of the kind; the values are stored in tenths, so
  // the axis gets highest / 10.
  int highest = 0;
  ForEachQuoteRecord(data, [&](const QuoteRecord& r) {
    for (int j = 0; j < r.Securities + r.Regions; ++j)
      if (EntryOfKind(kind, j, r.Securities)) highest = std::max<int>(highest, data.QuoteHistory[r.First + size_t(j)]);
  });
  DrawChartAxis(d, 1, 6, highest / 10.0, 0);
  d.Title = ChartKindCaption(kind);

  bool first = true;
  double previousX = 0;
  ForEachQuoteRecord(data, [&](const QuoteRecord& r) {
    // A record's Day counts days from the chart start, which matches the time scale DrawPriceChart
    // set.
    const double x = kChartLeft + r.Day * d.ChartScaleX;
    for (int j = 0; j < r.Securities + r.Regions; ++j) {
      if (!EntryOfKind(kind, j, r.Securities)) continue;
      const size_t e = size_t(j);
      const double y = kChartBottom - data.QuoteHistory[r.First + e] * d.ChartScaleY / 10;
      // The first record only sets the start points. An entry that first appears in a later record
      // starts its curve there, without a segment.
      if (!first && ends.Set[e]) AddCurveSegment(ends.Segments[e], previousX, ends.Y[e], x, y, GetCurveColor(j + 1));
      ends.Y[e] = Round(y);
      ends.Set[e] = true;
      ends.Color[e] = GetCurveColor(j + 1);
      ends.Name[e] = j < r.Securities ? NameOf(data.SecurityNames, j) : NameOf(data.RegionNames, j - r.Securities);
    }
    // Both ends are rounded, so each next segment starts at the rounded point.
    previousX = Round(x);
    first = false;
  });
}

// Step 5: the business cycle index of every region as step curves.
void DrawIndexCurves(const PriceChartData& data, int kind, double start, ChartDrawing& d, CurveEnds& ends) {
  const int points = PointCount(data);
  // Region r of kind k reads column k + 3r. The clamp keeps that column at 100 or below, and at
  // most kMaxRecordRegions regions.
  const int regions = std::clamp(data.NumberOfRegions, 0, std::min(kMaxRecordRegions, (100 - kind) / 3 + 1));
  double highest = points > 0 ? Round(IndexValue(data, 0, kind)) : 0.0;
  for (int j = 0; j < points; ++j) {
    for (int r = 0; r < regions; ++r) {
      const float v = IndexValue(data, j, kind + 3 * r);
      if (v > highest) highest = Round(v);
    }
    // The search for the maximum stops after the first point dated past today; that point still
    // counts.
    if (IndexValue(data, j, 0) > static_cast<float>(data.GameDate)) break;
  }
  DrawChartAxis(d, 1, 6, highest, 0);
  d.Title = ChartKindCaption(kind);
  if (points == 0) return;

  // Step curves: from one dated point to the next, each region runs flat at its old level, then
  // straight up or down to the new one.
  double previousX = Round(kChartLeft + (IndexValue(data, 0, 0) - start) * d.ChartScaleX);
  for (int r = 0; r < regions; ++r) {
    const size_t e = size_t(r);
    ends.Y[e] = Round(kChartBottom - d.ChartScaleY * IndexValue(data, 0, kind + 3 * r));
    ends.Set[e] = true;
    ends.Color[e] = GetCurveColor(r + 1);
    ends.Name[e] = NameOf(data.RegionNames, r);
  }
  const double today = Int(data.GameDate);
  for (int i = 1; i < points; ++i) {
    const double date = IndexValue(data, i, 0);
    // At the first point dated on or after today, every region runs flat to today's x and the
    // drawing ends there.
    if (today <= date) {
      const double xToday = kChartLeft + (today - start) * d.ChartScaleX;
      for (int r = 0; r < regions; ++r)
        AddCurveSegment(ends.Segments[size_t(r)], previousX, ends.Y[size_t(r)], xToday, ends.Y[size_t(r)], GetCurveColor(r + 1));
      return;
    }
    const double x = kChartLeft + (date - start) * d.ChartScaleX;
    for (int r = 0; r < regions; ++r) {
      const size_t e = size_t(r);
      const double y = kChartBottom - d.ChartScaleY * IndexValue(data, i, kind + 3 * r);
      AddCurveSegment(ends.Segments[e], previousX, ends.Y[e], x, ends.Y[e], GetCurveColor(r + 1));
      AddCurveSegment(ends.Segments[e], x, ends.Y[e], x, y, GetCurveColor(r + 1));
      ends.Y[e] = Round(y);
    }
    previousX = Round(x);
  }
}

// Step 6: the names right of the curve ends, topmost first, at least 30 units apart.
constexpr double kLegendSpacing = 30;

// Each pass labels the unlabelled end that is highest on screen, that is, the one with the
// smallest Y. An end at or below kChartBottom is never picked. For ends at 400 and 420, the labels
// go at 380 and max(420, 430) - 20 = 410, which keeps them 30 apart.
void DrawLegend(const CurveEnds& ends, double x, ChartDrawing& d) {
  std::array<bool, kMaxChartCurves> labelled{};
  bool firstLabel = true;
  double lastY = 0;
  for (int pass = 0; pass < kMaxChartCurves; ++pass) {
    int pick = -1;
    double pickY = kChartBottom;
    for (int j = 0; j < kMaxChartCurves; ++j) {
      if (!ends.Set[size_t(j)] || labelled[size_t(j)]) continue;
      if (ends.Y[size_t(j)] < pickY) {
        pick = j;
        pickY = ends.Y[size_t(j)];
      }
    }
    if (pick < 0) return;
    const double y = (firstLabel ? pickY : std::max(pickY, lastY + kLegendSpacing + 20)) - 20;
    firstLabel = false;
    lastY = y;
    d.Texts.push_back({x, y, ends.Name[size_t(pick)], ends.Color[size_t(pick)], kChartLabelPoints});
    labelled[size_t(pick)] = true;
  }
}

// The legend's names, the texts from `first` on (topmost first), moved inside the chart's frame
// where they would run past it: each too long a name left by what it lacks; the last name up to
// the bottom edge, and those above it up as far as they must to stay 30 units apart.
void KeepLegendInsideFrame(ChartDrawing& d, size_t first, const ChartTextMeasure& measure) {
  if (!measure.Width || first >= d.Texts.size()) return;
  constexpr double kMargin = 10;
  for (size_t i = first; i < d.Texts.size(); ++i) {
    ChartText& t = d.Texts[i];
    // Each name starts no further left than the margin and no further right than where its full
    // width still fits.
    t.X = std::max(std::min(t.X, kChartScaleWidth - kMargin - measure.Width(t.Text)), kMargin);
  }
  double lowest = kChartScaleHeight - kMargin - measure.Height;
  // Working from the bottom up, the last name is capped at the bottom margin, and each name above
  // is kept at least 30 units above the one below.
  for (size_t i = d.Texts.size(); i-- > first;) {
    d.Texts[i].Y = std::min(d.Texts[i].Y, lowest);
    lowest = d.Texts[i].Y - kLegendSpacing;
  }
}

// A background under each of the legend's names, the texts from `first` on, a little larger than
// the name so that a line passing close by does not touch its letters.
void BackLegend(ChartDrawing& d, size_t first, const ChartTextMeasure& measure) {
  // Without a width measure, no backgrounds are added.
  if (!measure.Width) return;
  constexpr double kPadX = 4, kPadY = 3;
  for (size_t i = first; i < d.Texts.size(); ++i) {
    const ChartText& t = d.Texts[i];
    d.LegendBacks.push_back({t.X - kPadX, t.Y - kPadY, t.X + measure.Width(t.Text) + kPadX,
                             t.Y + measure.Height + kPadY, kChartBackColor, true});
  }
}

}  // namespace

// An index of 0 or below gives colour 0.
ChartColor GetAxisColor(int k) {
  if (k <= 0) return 0;
  return kAxisColors[size_t(std::min<int>(k, int(kAxisColors.size())) - 1)];
}

ChartColor GetCurveColor(int k) {
  return kCurveColors[size_t(std::clamp<int>(k, 0, int(kCurveColors.size()) - 1))];
}

std::string ChartKindCaption(int kind) { return kind >= 0 && kind < kChartKinds ? kCaptions[size_t(kind)] : ""; }
std::string ValuePanelWord(int kind) { return kind >= 0 && kind < kChartKinds ? kPanelWords[size_t(kind)] : ""; }

// Up to seven significant digits: 0.1 prints as "0.1", and 1234567.8 as "1234568".
std::string TickLabel(double value) {
  if (std::fabs(value) < 1e-9) value = 0;  // no "-0"
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return text;
}

AxisRange DrawChartAxis(ChartDrawing& d, int axis, int c, double upper, double lower) {
  // A step of 1, 2 or 5 times a power of ten: a tenth of the first member of s0, 2s0, 10s0, ...
  // that is not below the range.
  double s = axis == 0 ? 5 : 1;
  const double range = upper - lower;
  for (;;) {
    if (range > s) s *= 2;
    if (range > s) {
      s *= 5;
      continue;
    }
    break;
  }
  s /= 10;

  if (axis == 0) {
    // On the time axis, a nonzero lower end drops one step below its multiple of s.
    if (lower != 0) lower = s * (Int(lower / s) - 1);
    lower = s * Int(lower / s);
  } else {
    lower = s * Int(lower / s);
  }
  // An upper end of exactly 100 is kept as it is; any other is raised to the next step above it.
  if (upper != 100) upper = lower + s * (1 + Int((upper - lower) / s));
  // A range of zero or less becomes one unit, so the scale stays finite.
  if (upper - lower <= 0) upper = lower + 1;

  const double scale = 1000 / (upper - lower);
  (axis == 0 ? d.ChartScaleX : d.ChartScaleY) = scale;

  for (int i = 0;; ++i) {
    const double v = lower + i * s;
    if (v > upper) break;
    if (axis == 0) {
      // The time axis draws no tick at its upper end. Its line at kChartLeft is left out, since
      // the plot box edge is already there.
      if (v >= upper) break;
      const double x = kChartLeft + i * s * scale;
      if (x > kChartLeft) d.Lines.push_back({x, kChartTop, x, kChartBottom, GetAxisColor(c), 1});
      d.Lines.push_back({x, kChartBottom, x, kChartBottom + kTickLength, kChartNearBlack, 1});
      d.Texts.push_back({x - 10, 1150, TickLabel(v)});
    } else {
      const double y = kChartBottom - i * s * scale;
      // On the value axis, the lowest and top lines are near-black; the lines between take the
      // axis colour.
      const ChartColor color = (i == 0 || v == upper) ? kChartNearBlack : GetAxisColor(c);
      d.Lines.push_back({kChartLeft, y, kChartRight, y, color, 1});
      d.Lines.push_back({kChartLeft - kTickLength, y, kChartLeft, y, kChartBlack, 1});
      d.Texts.push_back({upper > 999 ? 25.0 : 40.0, y - 20, TickLabel(v)});
    }
  }
  if (axis == 1 && lower != 0) {
    // With a nonzero lower end, the line is drawn where the value zero falls.
    const double y0 = kChartBottom + lower * scale;
    d.Lines.push_back({kChartLeft, y0, kChartRight, y0, kChartBlack, 1});
  }
  return {upper, lower, s};
}

// Gathers the game fields the chart reads into one PriceChartData; the drawing functions work from
// that, not from GameContext.
PriceChartData PriceChartDataOf(const GameContext& game) {
  PriceChartData data;
  data.BaseYear = game.BaseYear;
  data.GameDate = game.GameDate;
  data.QuoteHistory = game.QuoteHistory;
  data.QuoteHistoryLength = game.QuoteHistoryLength;
  data.PriceIndexTable = game.PriceIndexTable;
  data.PriceTableCount = game.PriceTableCount;
  data.NumberOfRegions = game.NumberOfRegions;
  data.SecurityNames = game.SecurityNames;
  data.RegionNames = game.RegionNames;
  return data;
}

// The chart starts on January 1 of the year after the base year.
double ChartStartDate(int baseYear) { return DateSerial(baseYear + 1, 1, 1); }

int ChartMonthCount(int baseYear, double gameDate) {
  // Months from the chart start to the end of the current quarter. A game date in month 5 of year
  // base + 2 gives 12 · 1 + 3 · Int(1 + 4/3) = 12 + 6 = 18.
  return 12 * (Year(gameDate) - baseYear - 1) + 3 * int(Int(1 + (Month(gameDate) - 1) / 3.0));
}

ChartDrawing DrawPriceChart(const PriceChartData& data, int kind, const ChartTextMeasure& measure) {
  ChartDrawing d;
  // The chart area: background, frame and plot box.
  d.Rects.push_back({0, 0, kChartScaleWidth, kChartScaleHeight, kChartBackColor, true});
  d.Rects.push_back({0, 0, kChartScaleWidth, kChartScaleHeight, kChartBlack, false});
  d.Rects.push_back({kChartLeft, kChartTop, kChartRight, kChartBottom, kChartBlack, false});
  d.Title = ChartKindCaption(kind);

  // Before the first quarter there is no time axis to draw on.
  const int M = ChartMonthCount(data.BaseYear, data.GameDate);
  // Before the first quarter there is no time axis, so only the frame and the title are drawn.
  if (M < 3) return d;
  const double start = ChartStartDate(data.BaseYear);
  // The time scale is in days: 1000 units span from the start to the last day of the current
  // quarter. M = 18 gives quarter Int(17/3) + 1 = 6.
  d.ChartScaleX = 1000 / (LastDayOfQuarter(data.BaseYear, int(Int((M - 1) / 3.0)) + 1) - start);

  // The month grid: quarters and years in near-black, a year's line wider and longer.
  for (int i = 0; i <= M; ++i) {
    const double x = kChartLeft + 1000.0 * i / M;
    ChartColor color = GetCurveColor(6);
    int width = 1;
    double bottom = kChartBottom;
    if (i % 3 == 0) color = kChartNearBlack;
    if (i % 12 == 0) {
      width = 2;
      bottom = kChartBottom + kTickLength;
    }
    d.Lines.push_back({x, kChartTop, x, bottom, color, width});
    // Month names thin out as the span grows: every month below 15 months, each quarter up to 60,
    // "January" up to 180, and "Jan" beyond that.
    if (M < 15 && i < M) d.Texts.push_back({x, 1120, kMonthNames[size_t(i % 12)]});
    if (M >= 15 && M < 61 && i % 3 == 0 && i < M) d.Texts.push_back({x, 1120, kMonthNames[size_t(i % 12)]});
    if (i % 12 == 0) {
      if (M > 60 && M < 181 && i < M) d.Texts.push_back({x, 1120, "January"});
      if (M > 180 && i < M) d.Texts.push_back({x, 1120, "Jan"});
      // Grid line i = 12 gets Int(13/12) + BaseYear + 1 = BaseYear + 2, the year that starts
      // there.
      d.Texts.push_back({x, 1160, Format(Int((i + 1) / 12.0) + data.BaseYear + 1, "###0")});
    }
  }

  // Today's marker.
  d.MarkerShown = true;
  // The marker sits at whole days since the start.
  d.MarkerX = kChartLeft + Int(data.GameDate - start) * d.ChartScaleX;
  d.MarkerText = FormatDateDMY(data.GameDate);

  CurveEnds ends;
  // Other kinds get no curves, and so an empty legend.
  if (kind == kSecurityPrices || kind == kMaterialsPrices)
    DrawQuotationCurves(data, kind, d, ends);
  else if (kind == kBusinessCycleIndex)
    DrawIndexCurves(data, kind, start, d, ends);
  ends.AppendTo(d);
  // The index where the legend's texts begin, so that the later passes change only those texts.
  const size_t legend = d.Texts.size();
  DrawLegend(ends, kChartLeft + (data.GameDate - start) * d.ChartScaleX + 20, d);
  KeepLegendInsideFrame(d, legend, measure);
  BackLegend(d, legend, measure);
  return d;
}

// No panel is shown when there is no marker, or when the point lies right of today or left of the
// plot. The panel goes on the half of the chart away from the pointer.
ValuePanel ValuesAtPoint(const PriceChartData& data, int kind, const ChartDrawing& drawing, double x,
                         double panelWidth) {
  ValuePanel panel;
  if (!drawing.MarkerShown || drawing.ChartScaleX <= 0) return panel;
  if (x > drawing.MarkerX || x < kChartLeft) return panel;
  panel.Shown = true;
  panel.Left = x < kChartScaleWidth / 2 ? kChartScaleWidth - panelWidth - 200 : 150;
  const double start = ChartStartDate(data.BaseYear);
  const double D = Round((x - kChartLeft) / drawing.ChartScaleX + start);
  panel.Caption = ValuePanelWord(kind) + " " + FormatDateDMY(D);

  if (kind == kSecurityPrices || kind == kMaterialsPrices) {
    bool found = false;
    ForEachQuoteRecord(data, [&](const QuoteRecord& r) {
      // Takes the first record dated on or after the pointer's day.
      if (found || r.Day < D - start) return;
      found = true;
      panel.RowsFilled = true;
      const int rows = kind == kSecurityPrices ? r.Securities : r.Regions;
      for (int n = 0; n < rows; ++n) {
        const size_t e = r.First + size_t(kind == kSecurityPrices ? n : r.Securities + n);
        // Quotations are stored in tenths. Securities print through Str, and materials with one
        // decimal.
        const double value = data.QuoteHistory[e] / 10.0;
        if (kind == kSecurityPrices)
          panel.Rows.push_back({NameOf(data.SecurityNames, n), Str(value)});
        else
          panel.Rows.push_back({NameOf(data.RegionNames, n), Format(value, "0.0")});
      }
    });
  } else if (kind == kBusinessCycleIndex) {
    const int regions = std::clamp(data.NumberOfRegions, 0, kMaxRecordRegions);
    // Takes the last point dated on or before the pointer's day. A region column past 100 reads as
    // 0 through IndexValue.
    for (int i = PointCount(data) - 1; i >= 0; --i) {
      if (IndexValue(data, i, 0) > D) continue;
      panel.RowsFilled = true;
      for (int r = 0; r < regions; ++r)
        panel.Rows.push_back({NameOf(data.RegionNames, r), Format(IndexValue(data, i, kind + 3 * r), "0")});
      break;
    }
  }
  return panel;
}

}  // namespace krvg
