/*
 * Checks the chart logic of the price overview against worked numbers. DrawChartAxis lays out a
 * value or time axis and returns its range. GetAxisColor and GetCurveColor pick colours from
 * lists. DrawPriceChart turns a FixtureP's quote history or index points into lines, texts and a
 * today marker. ValuesAtPoint reads the values of a pointed day back, given the drawing made from
 * the same data and kind. The helpers pick lines and texts out of a ChartDrawing by geometry,
 * colour or text, so every assertion rests on the plot box running from 100 to 1100 in both
 * directions, 1000 units a side.
 */
#include "ui/overviews/price_chart_logic.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "ui/overviews/price_history_fixture.h"

namespace krvg {
namespace {

using testing::FixtureP;

// Chart coordinates come out as thirds and ninths of units, such as 433.33 and 111.11, so they are
// compared within this margin.
constexpr double kNear = 0.01;

// Keeps the lines that satisfy keep in the order they were drawn, so index checks on the result
// follow drawing order.
std::vector<ChartLine> LinesWhere(const ChartDrawing& d, auto keep) {
  std::vector<ChartLine> out;
  std::copy_if(d.Lines.begin(), d.Lines.end(), std::back_inserter(out), keep);
  return out;
}
// The horizontal grid lines of the value axis, top last.
std::vector<ChartLine> ValueGrid(const ChartDrawing& d) {
  // A horizontal line from x 100 to 1100 is taken as a grid line of the value axis.
  return LinesWhere(d, [](const ChartLine& l) { return l.X1 == 100 && l.X2 == 1100 && l.Y1 == l.Y2; });
}
// The lines of a curve colour, in drawing order.
std::vector<ChartLine> Curve(const ChartDrawing& d, ChartColor color) {
  // Only sloped segments count, so grid lines and ticks that share a colour with a curve are not
  // taken for it.
  return LinesWhere(d, [&](const ChartLine& l) { return l.Color == color && l.X1 != l.X2 && l.Y1 != l.Y2; });
}
// Returns the first text equal to text, or nullptr when none is drawn; callers test for nullptr to
// prove that a label is absent.
const ChartText* TextOf(const ChartDrawing& d, const std::string& text) {
  for (const ChartText& t : d.Texts)
    if (t.Text == text) return &t;
  return nullptr;
}
// In the drawings below, y 1120 holds the month names, 1160 the years and 80 the top value label.
std::vector<std::string> TextsAt(const ChartDrawing& d, double y) {
  std::vector<std::string> out;
  for (const ChartText& t : d.Texts)
    if (std::abs(t.Y - y) < kNear) out.push_back(t.Text);
  return out;
}
void ExpectLine(const ChartLine& l, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(l.X1, x1, kNear);
  EXPECT_NEAR(l.Y1, y1, kNear);
  EXPECT_NEAR(l.X2, x2, kNear);
  EXPECT_NEAR(l.Y2, y2, kNear);
}

TEST(ChartAxis, ValueAxisStepsAndUpperEnds) {
  struct Case {
    double upper, step, widened, labelX;
  };
  // 37 rounds up to 40 in steps of 10, while 40 itself is taken to 50 and 100 stays at 100; an
  // upper value of 0 still gets one step of 0.1, so 1000 is never divided by zero.
  const Case cases[] = {{37, 10, 40, 40},  {123.4, 20, 140, 40}, {40, 10, 50, 40},    {100, 10, 100, 40},
                        {8, 1, 9, 40},     {0, 0.1, 0.1, 40},    {1200, 200, 1400, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upper);
    ChartDrawing d;
    const AxisRange r = DrawChartAxis(d, 1, 6, c.upper, 0);
    EXPECT_NEAR(r.Step, c.step, 1e-9);
    EXPECT_NEAR(r.Upper, c.widened, 1e-9);
    EXPECT_EQ(r.Lower, 0);
    // The axis runs from 0 to the widened upper end over 1000 units, so the scale is 1000 divided
    // by that end, e.g. 25 for 40.
    EXPECT_NEAR(d.ChartScaleY, 1000 / c.widened, 1e-6);
    ASSERT_FALSE(d.Texts.empty());
    for (const ChartText& t : d.Texts) EXPECT_EQ(t.X, c.labelX);
    // One grid line per step from 0 to the upper end, the two ends in near-black.
    const auto grid = ValueGrid(d);
    // 40 in steps of 10 gives five lines, at 0, 10, 20, 30 and 40.
    ASSERT_EQ(grid.size(), size_t(std::lround(c.widened / c.step)) + 1);
    EXPECT_EQ(grid.front().Color, kChartNearBlack);
    EXPECT_EQ(grid.back().Color, kChartNearBlack);
  }

  ChartDrawing d;
  DrawChartAxis(d, 1, 6, 37, 0);
  const auto grid = ValueGrid(d);
  std::vector<double> ys;
  std::vector<ChartColor> colours;
  for (const ChartLine& l : grid) {
    ys.push_back(l.Y1);
    colours.push_back(l.Color);
  }
  // At 25 units per value each step of 10 is 250 units, from y 1100 at 0 up to 100 at 40; only the
  // two ends are near-black.
  EXPECT_EQ(ys, (std::vector<double>{1100, 850, 600, 350, 100}));
  EXPECT_EQ(colours, (std::vector<ChartColor>{1, 65535, 65535, 65535, 1}));
  std::vector<std::string> labels;
  for (const ChartText& t : d.Texts) labels.push_back(t.Text);
  EXPECT_EQ(labels, (std::vector<std::string>{"0", "10", "20", "30", "40"}));

  ChartDrawing tenths;
  // An upper value of 0 yields an axis to 0.1, labelled in tenths.
  DrawChartAxis(tenths, 1, 6, 0, 0);
  EXPECT_EQ(tenths.Texts.back().Text, "0.1");
}

TEST(ChartAxis, TimeAxisStartsOneStepBelowAndHasNoLineAtTheLeftEdgeOrTheRightEnd) {
  ChartDrawing d;
  // 47 widens to 50 in steps of 5, and the axis begins one step below zero, at -5, for a range of
  // 55.
  const AxisRange r = DrawChartAxis(d, 0, 6, 47, 3);
  EXPECT_EQ(r.Step, 5);
  EXPECT_EQ(r.Lower, -5);
  EXPECT_EQ(r.Upper, 50);
  std::vector<std::string> labels;
  for (const ChartText& t : d.Texts) labels.push_back(t.Text);
  // The labels run from -5 to 45; the right end at 50 gets none.
  EXPECT_EQ(labels, (std::vector<std::string>{"-5", "0", "5", "10", "15", "20", "25", "30", "35", "40", "45"}));
  const auto ticks = LinesWhere(d, [](const ChartLine& l) { return l.Y1 == 1100 && l.Y2 == 1110; });
  EXPECT_EQ(ticks.size(), 11u);
  // Ten vertical grid lines for eleven ticks: none stands at the left edge x 100, and no line at
  // all reaches the right end.
  const auto grid = LinesWhere(d, [](const ChartLine& l) { return l.Y1 == 100 && l.Y2 == 1100; });
  EXPECT_EQ(grid.size(), 10u);
  for (const ChartLine& l : grid) EXPECT_GT(l.X1, 100);
  for (const ChartLine& l : d.Lines) EXPECT_LT(l.X1, 1100 - kNear);
}

TEST(ChartColours, ListsHoldTheirLastItemBeyondTheEnd) {
  // An index past the end of a list returns that list's last entry, and 0 returns 0 in both lists.
  const std::pair<int, ChartColor> axis[] = {{0, 0}, {1, 12582912}, {6, 65535}, {12, 32896}, {13, 32896}};
  for (auto [k, colour] : axis) EXPECT_EQ(GetAxisColor(k), colour) << k;
  const std::pair<int, ChartColor> curve[] = {{0, 0}, {1, 16711680}, {6, 12582912}, {9, 8388736}, {13, -2147483633},
                                              {40, -2147483633}};
  for (auto [k, colour] : curve) EXPECT_EQ(GetCurveColor(k), colour) << k;
}

TEST(PriceChart, TimeAxisOfTheFirstQuarterNamesEveryMonthAndMarksToday) {
  const FixtureP p;
  const ChartDrawing d = DrawPriceChart(p.Data(), kSecurityPrices);
  // In the first quarter the time axis spans 90 days over 1000 units, 11.11 units a day.
  EXPECT_NEAR(d.ChartScaleX, 1000.0 / 90, 1e-9);
  // The three months of the quarter split the plot box into equal thirds; the end lines are
  // near-black, and the first one is 2 wide and reaches down to 1110 as a tick.
  const auto months = LinesWhere(d, [](const ChartLine& l) { return l.X1 == l.X2 && l.Y1 == 100; });
  ASSERT_EQ(months.size(), 4u);
  const double xs[] = {100, 433.33, 766.67, 1100};
  const ChartColor colours[] = {1, 12582912, 12582912, 1};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(months[i].X1, xs[i], kNear);
    EXPECT_EQ(months[i].Color, colours[i]);
  }
  EXPECT_EQ(months[0].Width, 2);
  EXPECT_EQ(months[0].Y2, 1110);
  EXPECT_EQ(months[1].Y2, 1100);
  EXPECT_EQ(TextsAt(d, 1120), (std::vector<std::string>{"January", "February", "March"}));
  EXPECT_EQ(TextsAt(d, 1160), std::vector<std::string>{"2012"});
  EXPECT_EQ(TextOf(d, "2012")->X, 100);
  EXPECT_TRUE(d.MarkerShown);
  // The marker for 3 January stands two days in: 100 + 2 × 11.11 = 122.22.
  EXPECT_NEAR(d.MarkerX, 122.22, kNear);
  EXPECT_EQ(d.MarkerText, "03.01.2012");
}

TEST(PriceChart, MonthLabelsThinOutAsTheGameGoesOn) {
  struct Case {
    double date;
    int months;
    std::vector<std::string> named;
    std::vector<std::string> years;
  };
  // The counts run from January 2012 to the end of the date's quarter: 15 for February 2013, 63
  // for March 2017 and 183 for January 2027. The more months, the fewer get names, from every
  // third month, to Januaries alone, to the short "Jan".
  const Case cases[] = {
      {DateSerial(2013, 2, 10), 15, {"January", "April", "July", "October", "January"}, {"2012", "2013"}},
      {DateSerial(2017, 3, 1), 63, {"January", "January", "January", "January", "January", "January"},
       {"2012", "2013", "2014", "2015", "2016", "2017"}},
      {DateSerial(2027, 1, 5), 183, std::vector<std::string>(16, "Jan"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.months);
    FixtureP p;
    p.gameDate = c.date;
    EXPECT_EQ(ChartMonthCount(2011, c.date), c.months);
    const ChartDrawing d = DrawPriceChart(p.Data(), kSecurityPrices);
    EXPECT_EQ(TextsAt(d, 1120), c.named);
    // With 183 months the years are not checked.
    if (!c.years.empty()) {
      EXPECT_EQ(TextsAt(d, 1160), c.years);
    }
  }
  FixtureP fifth;
  fifth.gameDate = DateSerial(2013, 2, 10);
  // Five quarters take 455 days on the time axis.
  EXPECT_NEAR(DrawPriceChart(fifth.Data(), kSecurityPrices).ChartScaleX, 1000.0 / 455, 1e-9);
}

TEST(PriceChart, BeforeTheFirstQuarterOnlyTheFrameAndTitleAreDrawn) {
  FixtureP p;
  // Noon of 31 December 2011 lies before the first quarter, so only the three rectangles and the
  // title are drawn, and no panel can open.
  p.gameDate = DateSerial(2011, 12, 31) + 0.5;
  const ChartDrawing d = DrawPriceChart(p.Data(), kSecurityPrices);
  EXPECT_EQ(d.Rects.size(), 3u);
  EXPECT_TRUE(d.Lines.empty());
  EXPECT_TRUE(d.Texts.empty());
  EXPECT_FALSE(d.MarkerShown);
  EXPECT_EQ(d.Title, "Security Price Development");
  EXPECT_FALSE(ValuesAtPoint(p.Data(), kSecurityPrices, d, 115, 300).Shown);
}

TEST(PriceChart, SecurityCurvesScaleToTheHighestQuotationEverAndCarryTheirNames) {
  const FixtureP p;
  const ChartDrawing d = DrawPriceChart(p.Data(), kSecurityPrices);
  EXPECT_EQ(d.Title, "Security Price Development");
  // The bond's highest point here is 150 (y 162.5 = 1100 − 150 × 6.25); widened to an axis of 160,
  // that gives 1000/160 = 6.25 units per value.
  EXPECT_EQ(d.ChartScaleY, 6.25);
  EXPECT_EQ(ValueGrid(d).back().Y1, 100);
  EXPECT_EQ(TextsAt(d, 80).back(), "160");

  const auto bond = Curve(d, 16711680);
  ASSERT_EQ(bond.size(), 2u);
  // Each segment after the first starts at the previous end rounded to whole units, here 111 and
  // 162.
  ExpectLine(bond[0], 100, 350, 111.11, 162.5);
  ExpectLine(bond[1], 111, 162, 122.22, 412.5);
  const auto rail = Curve(d, 255);
  ASSERT_EQ(rail.size(), 2u);
  ExpectLine(rail[0], 100, 600, 111.11, 662.5);
  ExpectLine(rail[1], 111, 662, 122.22, 537.5);
  // The colour that the materials chart gives its first region draws nothing here.
  EXPECT_TRUE(Curve(d, 49152).empty());

  const ChartText* bondLabel = TextOf(d, "Harbour Bond");
  const ChartText* railLabel = TextOf(d, "Ostvale Rail");
  ASSERT_TRUE(bondLabel && railLabel);
  // A name stands at 147.78 = 100 + 2.5 × 11.11 + 20 and about 20 units above its curve's end, in
  // the curve's colour: 412.5 gives 392 and 537.5 gives 518.
  EXPECT_NEAR(bondLabel->X, 147.78, kNear);
  EXPECT_EQ(bondLabel->Y, 392);
  EXPECT_EQ(bondLabel->Color, 16711680);
  EXPECT_EQ(railLabel->Y, 518);
  // Region names are drawn only on the materials chart.
  EXPECT_EQ(TextOf(d, "Ostvale"), nullptr);
}

TEST(PriceChart, MaterialPriceCurvesUseTheColoursAfterTheSecurities) {
  const FixtureP p;
  const ChartDrawing d = DrawPriceChart(p.Data(), kMaterialsPrices);
  EXPECT_EQ(d.Title, "Materials Price Development");
  // The top value label of the materials chart is 60, so 50.0 lies at 1100 − 50 × 1000/60 ≈
  // 266.67, drawn at 267, and 52.0 lies at 233.33.
  EXPECT_EQ(TextsAt(d, 80).back(), "60");
  const auto ostvale = Curve(d, 49152);
  ASSERT_EQ(ostvale.size(), 2u);
  ExpectLine(ostvale[0], 100, 267, 111.11, 233.33);
  EXPECT_TRUE(Curve(d, 16711680).empty());
  ASSERT_NE(TextOf(d, "Ostvale"), nullptr);
  EXPECT_EQ(TextOf(d, "Ostvale")->Color, 49152);
}

// Measured, the legend keeps inside the chart's frame (1250 x 1200 units, 10 units clear): a name
// that fits right of the curve ends stays there, a longer one moves left by what it lacks, and a
// column of names that runs past the bottom moves up from there, its names still 30 units apart.
TEST(PriceChart, AMeasuredLegendKeepsInsideTheChartFrame) {
  // The measure gives 8 units per character and a height of 24, so widths can be worked out by
  // hand: 14 characters are 112 units.
  const ChartTextMeasure measure{[](const std::string& text) { return 8.0 * double(text.size()); }, 24};
  FixtureP p;
  p.gameDate = DateSerial(2012, 3, 31) + 0.5;  // the curve ends at the right of the plot box
  p.securities[0] = "Meridan Mining      ";
  p.securities[1] = "Ostvale Consolidated";
  // Day 90.5 lies at 1105.56, and names start 20 units to its right, at 1125.56, which leaves
  // 114.44 up to the frame's limit of 1240.
  const double x = 100 + 90.5 * 1000 / 90 + 20;
  const ChartDrawing unmeasured = DrawPriceChart(p.Data(), kSecurityPrices);
  const ChartDrawing d = DrawPriceChart(p.Data(), kSecurityPrices, measure);
  ASSERT_TRUE(TextOf(d, "Meridan Mining") && TextOf(d, "Ostvale Consolidated"));
  EXPECT_NEAR(TextOf(unmeasured, "Meridan Mining")->X, x, kNear);
  EXPECT_NEAR(TextOf(d, "Meridan Mining")->X, x, kNear);  // 112 units fit the 114.4 left
  // Twenty characters measure 160 units, too wide for the space left, so the name moves left to
  // end at 1240 and keeps its y.
  EXPECT_NEAR(TextOf(d, "Ostvale Consolidated")->X, 1240 - 160, kNear);
  EXPECT_EQ(TextOf(d, "Ostvale Consolidated")->Y, TextOf(unmeasured, "Ostvale Consolidated")->Y);

  // Twenty-one regions whose material prices all end near the bottom of the plot box.
  FixtureP low;
  // Region 1 ends at 60.0 and the other twenty at 0.6 to 2.5, so their names would pile up below
  // the bottom of the frame.
  low.prices = {};
  std::vector<int16_t> quotes = {1200, 800};
  for (int r = 0; r < 21; ++r) {
    quotes.push_back(int16_t(r == 0 ? 600 : 5 + r));
    low.regions[size_t(r)] = FitText("Region " + std::to_string(r + 1), 20);
  }
  low.prices.Add(0, 2, quotes);
  low.prices.History[4] = 600;
  const ChartDrawing column = DrawPriceChart(low.Data(), kMaterialsPrices, measure);
  std::vector<double> ys;
  for (int r = 0; r < 21; ++r) {
    const ChartText* label = TextOf(column, "Region " + std::to_string(r + 1));
    ASSERT_NE(label, nullptr) << r;
    EXPECT_GE(label->X, 10);
    EXPECT_LE(label->X + measure.Width(label->Text), 1240);
    ys.push_back(label->Y);
  }
  std::sort(ys.begin(), ys.end());
  // The top curve's name, far above the others, stays where its curve ends.
  EXPECT_EQ(ys.front(), TextOf(DrawPriceChart(low.Data(), kMaterialsPrices), "Region 1")->Y);
  // The lowest name ends at the frame's bottom limit, 1200 − 10, with its 24 units of height.
  EXPECT_NEAR(ys.back() + 24, 1190, kNear);
  // Moving the names up keeps every pair of them at least 30 units apart.
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i] - ys[i - 1], 30 - kNear);
}

TEST(PriceChart, CurvesStayInsideThePlotBoxAndAZeroQuotationGetsNoLabel) {
  FixtureP p;
  p.prices = {};
  // The record 30 days before the chart's start is clipped, so the bond's only sloped segment
  // begins at x 100.
  p.prices.Add(-30, 2, {1200, 800, 500});  // a record before the chart's start
  p.prices.Add(1, 2, {1500, 0, 520});
  const ChartDrawing d = DrawPriceChart(p.Data(), kSecurityPrices);
  const auto bond = Curve(d, 16711680);
  ASSERT_EQ(bond.size(), 1u);
  EXPECT_NEAR(bond[0].X1, 100, kNear);
  EXPECT_NEAR(bond[0].X2, 111.11, kNear);
  for (ChartColor colour : {16711680, 255})
    for (const ChartLine& l : LinesWhere(d, [&](const ChartLine& l) { return l.Color == colour; }))
      for (double x : {l.X1, l.X2}) EXPECT_GE(x, 100 - kNear);
  EXPECT_NE(TextOf(d, "Harbour Bond"), nullptr);
  // Ostvale Rail's last quotation is 0, which gets no name.
  EXPECT_EQ(TextOf(d, "Ostvale Rail"), nullptr);
}

TEST(PriceChart, ABrokenRecordEndsTheWalkWithoutReadingBeyondTheHistory) {
  struct Case {
    const char* what;
    int element;  // -1: the length runs past the stored history
    int16_t value;
  };
  // Each case breaks the record after the first two days, through one history element or through
  // the stored length.
  const Case cases[] = {{"too many securities", 18, 12}, {"negative regions", 19, -1}, {"too many regions", 19, 40},
                        {"length past the history", -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureP p;
    if (c.element >= 0)
      p.prices.History[size_t(c.element)] = c.value;
    else
      p.prices.Length = 300000;
    // The history is cut to 23 elements, so no read can find data beyond the broken record.
    p.prices.History.resize(23);
    const ChartDrawing d = DrawPriceChart(p.Data(), kSecurityPrices);
    // The first two days are drawn; the third record is the broken one (or beyond, unharmed).
    EXPECT_GE(Curve(d, 16711680).size(), 1u);
    EXPECT_LE(Curve(d, 16711680).size(), 2u);
    // The call only has to return without reading past the history; its result is not checked.
    ValuesAtPoint(p.Data(), kSecurityPrices, d, 121, 300);
  }
  // A length with no history behind it, as a window sees before the first record.
  FixtureP empty;
  empty.prices.History.clear();
  // A length of 10 over an empty history draws no curve and leaves the panel's rows unfilled.
  empty.prices.Length = 10;
  const ChartDrawing d = DrawPriceChart(empty.Data(), kSecurityPrices);
  EXPECT_TRUE(Curve(d, 16711680).empty());
  EXPECT_FALSE(ValuesAtPoint(empty.Data(), kSecurityPrices, d, 110, 300).RowsFilled);
}

TEST(PriceChart, BusinessCycleIndexIsAStepCurveUpToToday) {
  FixtureP p;
  // 20 February is day 50; the index points lie at days 0, 30, 60 and 90.
  p.gameDate = DateSerial(2012, 2, 20) + 0.25;
  const double start = DateSerial(2012, 1, 1);
  p.indexPoints = 4;
  const float dates[] = {float(start), float(start + 30), float(start + 60), float(start + 90)};
  const float values[] = {95.4f, 104.6f, 180.0f, 250.0f};
  for (int i = 0; i < 4; ++i) {
    p.index[size_t(i)][0] = dates[i];
    p.index[size_t(i)][2] = values[i];
  }
  const ChartDrawing d = DrawPriceChart(p.Data(), kBusinessCycleIndex);
  EXPECT_EQ(d.Title, "Business Cycle Index");
  // The highest value up to the first point after today, that one included: 180, an axis to 200.
  EXPECT_EQ(d.ChartScaleY, 5);
  const ChartColor first = GetCurveColor(1);
  const auto steps = LinesWhere(d, [&](const ChartLine& l) { return l.Color == first; });
  ASSERT_EQ(steps.size(), 3u);
  const double x30 = 100 + 30 * d.ChartScaleX;
  const double today = 100 + 50 * d.ChartScaleX;
  // 95.4 lies at 1100 − 5 × 95.4 = 623 up to day 30 (x 433.33). A riser then goes to 104.6 at 577,
  // which runs from the rounded x 433 to today; no step is drawn for day 60.
  ExpectLine(steps[0], 100, 623, x30, 623);
  ExpectLine(steps[1], x30, 623, x30, 1100 - 5 * 104.6);
  ExpectLine(steps[2], std::round(x30), 577, today, 577);
  ASSERT_NE(TextOf(d, "Ostvale"), nullptr);
  EXPECT_EQ(TextOf(d, "Ostvale")->Y, 557);

  // Two units right of day 30 points at 31 January, and 104.6 is shown rounded to 105.
  const ValuePanel panel = ValuesAtPoint(p.Data(), kBusinessCycleIndex, d, x30 + 2, 300);
  EXPECT_EQ(panel.Caption, "Business Cycle Index 31.01.2012");
  ASSERT_EQ(panel.Rows.size(), 1u);
  EXPECT_EQ(panel.Rows[0], (std::array<std::string, 2>{"Ostvale", "105"}));
}

TEST(ValuesAtADate, ThePanelShowsTheFirstRecordOnOrAfterThePointedDay) {
  const FixtureP p;
  const ChartDrawing securities = DrawPriceChart(p.Data(), kSecurityPrices);
  // x 115 is day 1.35, which shows the record of 2 January: bond 150 and rail 70, each printed
  // with a leading space.
  const ValuePanel s = ValuesAtPoint(p.Data(), kSecurityPrices, securities, 115, 300);
  EXPECT_TRUE(s.Shown);
  // Pointing at the left half places the panel at 750 = 1250 − 300 − 200.
  EXPECT_EQ(s.Left, 1250 - 300 - 200);
  EXPECT_EQ(s.Caption, "Security Prices 02.01.2012");
  ASSERT_TRUE(s.RowsFilled);
  EXPECT_EQ(s.Rows, (std::vector<std::array<std::string, 2>>{{"Harbour Bond", " 150"}, {"Ostvale Rail", " 70"}}));

  const ChartDrawing materials = DrawPriceChart(p.Data(), kMaterialsPrices);
  const ValuePanel m = ValuesAtPoint(p.Data(), kMaterialsPrices, materials, 115, 300);
  EXPECT_EQ(m.Caption, "Materials Prices 02.01.2012");
  EXPECT_EQ(m.Rows, (std::vector<std::array<std::string, 2>>{{"Ostvale", "52.0"}}));

  // 130 lies right of today's marker at 122.22, and 90 lies left of the plot box.
  for (double x : {130.0, 90.0}) EXPECT_FALSE(ValuesAtPoint(p.Data(), kSecurityPrices, securities, x, 300).Shown) << x;

  // Pointing at the right half puts the panel on the left.
  FixtureP later;
  later.gameDate = DateSerial(2012, 3, 30);
  const ChartDrawing far = DrawPriceChart(later.Data(), kSecurityPrices);
  const ValuePanel left = ValuesAtPoint(later.Data(), kSecurityPrices, far, 700, 300);
  EXPECT_TRUE(left.Shown);
  EXPECT_EQ(left.Left, 150);
  EXPECT_FALSE(left.RowsFilled);  // no record that late: the grid keeps what it had
}

}  // namespace
}  // namespace krvg
