// The price development chart as values: the value and time axes, the month grid, the curves of
// the quotations and of the business cycle index, the legend, today's marker and the values shown
// while the player holds a mouse button on the chart. Everything is in chart units: the picture
// is 1250 x 1200 units, the plot box runs from 100 to 1100 in x and in y, and y grows downwards.
// The window replays the drawing on its picture box. No Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace krvg {

class GameContext;

// Colours as the game keeps them: &H00BBGGRR, a system colour with the high bit set; 1 is the
// near-black that the chart draws its frame lines in.
using ChartColor = int32_t;
inline constexpr ChartColor kChartBlack = 0;
inline constexpr ChartColor kChartNearBlack = 1;
inline constexpr ChartColor kChartBackColor = 0x00E0E0E0;

// Grid colours by number 1 to 12; 0 is black and past the last the last holds.
ChartColor GetAxisColor(int k);
// Curve colours from 0; from 13 on the button-face system colour.
ChartColor GetCurveColor(int k);

// The plot box and the picture in chart units.
inline constexpr double kChartLeft = 100;
inline constexpr double kChartRight = 1100;
inline constexpr double kChartTop = 100;
inline constexpr double kChartBottom = 1100;
inline constexpr double kChartScaleWidth = 1250;
inline constexpr double kChartScaleHeight = 1200;
inline constexpr double kChartLabelPoints = 8.25;

struct ChartLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  ChartColor Color = kChartBlack;
  int Width = 1;
};
struct ChartRect {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  ChartColor Color = kChartBlack;
  bool Filled = false;
};
// A text whose top left stands at (X, Y).
struct ChartText {
  double X = 0, Y = 0;
  std::string Text;
  ChartColor Color = kChartNearBlack;
  double Points = kChartLabelPoints;
};

// One drawing of the chart, in the order it is painted: rectangles, then lines, then the legend's
// backgrounds, then texts. The legend's names stand over the drawing as labels do, each on a
// patch of the chart's background, so that no grid line or curve runs through a name.
struct ChartDrawing {
  std::vector<ChartRect> Rects;
  std::vector<ChartLine> Lines;
  std::vector<ChartRect> LegendBacks;
  std::vector<ChartText> Texts;
  double ChartScaleX = 0;  // chart units per day (time axis) or per axis unit
  double ChartScaleY = 0;  // chart units per value unit
  std::string Title;       // the chart's heading, the chosen series' caption
  bool MarkerShown = false;
  double MarkerX = 0;      // today's marker, from y 70 to 1110
  std::string MarkerText;  // "dd.mm.yyyy"
};

// The ends of an axis after DrawChartAxis widened them to whole steps, and the step.
struct AxisRange {
  double Upper = 0;
  double Lower = 0;
  double Step = 0;
};

// Axis 0 horizontal, 1 vertical; the grid in GetAxisColor(colourNumber). Sets ChartScaleX or
// ChartScaleY of the drawing and draws grid lines, tick marks and labels.
AxisRange DrawChartAxis(ChartDrawing& drawing, int axis, int colourNumber, double upper, double lower);

// The shortest decimal text of a tick value ("0", "20", "0.1", "-5").
std::string TickLabel(double value);

// ---- the series ------------------------------------------------------------------------------
inline constexpr int kChartKinds = 6;
inline constexpr int kSecurityPrices = 0;
inline constexpr int kMaterialsPrices = 1;
inline constexpr int kBusinessCycleIndex = 2;
// The series this edition charts; the others answer with the edition notice.
inline constexpr bool ChartKindAvailable(int kind) { return kind >= 0 && kind <= kBusinessCycleIndex; }
// Option1(k)'s caption, the chart's heading.
std::string ChartKindCaption(int kind);
// The word heading the value panel.
std::string ValuePanelWord(int kind);

// The curves a quotation record may hold, and the curve table's size.
inline constexpr int kMaxRecordSecurities = 11;
inline constexpr int kMaxRecordRegions = 21;
inline constexpr int kMaxChartCurves = 41;

// What the chart reads of the game.
struct PriceChartData {
  int BaseYear = 0;
  double GameDate = 0;
  std::span<const int16_t> QuoteHistory;
  int32_t QuoteHistoryLength = 0;
  std::span<const std::array<float, 101>> PriceIndexTable;
  int PriceTableCount = 0;
  int NumberOfRegions = 0;
  std::span<const std::string> SecurityNames;
  std::span<const std::string> RegionNames;
};
PriceChartData PriceChartDataOf(const GameContext& game);

// 1 January of the first game year, the left end of the time axis.
double ChartStartDate(int baseYear);
// The months from the chart's start to the end of the current quarter (3 in the first quarter);
// below 3 before the game's first quarter.
int ChartMonthCount(int baseYear, double gameDate);

// How large the chart prints a name, in chart units: its width, and the height of a line.
struct ChartTextMeasure {
  std::function<double(const std::string&)> Width;
  double Height = 0;
};

// The whole chart of a series. With a measure the legend keeps inside the chart's frame: a name
// too long for the room right of the curve ends moves left by what it lacks, and names that would
// run past the bottom move up, keeping their distance; and every name gets its background. Without
// one the names stand as the curves place them, with no backgrounds.
ChartDrawing DrawPriceChart(const PriceChartData& data, int kind, const ChartTextMeasure& measure = {});

// ---- the values at a date --------------------------------------------------------------------
struct ValuePanel {
  bool Shown = false;
  double Left = 0;      // the panel's left in chart units
  std::string Caption;  // word and date
  bool RowsFilled = false;  // false: the grid keeps what it showed before
  std::vector<std::array<std::string, 2>> Rows;
};
// A press at chart x on the drawing of that series; panelWidth in chart units.
ValuePanel ValuesAtPoint(const PriceChartData& data, int kind, const ChartDrawing& drawing, double x,
                         double panelWidth);

}  // namespace krvg
