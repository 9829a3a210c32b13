// The chart fills the window's left; the series choice stands under the clock on the right.
#include "ui/overviews/price_dev_layout.h"

#include <array>

#include <QPlainTextEdit>

#include "ui/framework/badge_controls.h"
#include "ui/framework/control_factories.h"

namespace krvg {

namespace {

using T = ControlType;
// White is the fore colour of the option buttons, the value panel's caption and the date tag.
constexpr VbColor kWhite = 0x00FFFFFFu;
// Red is the back colour of the date tag Label6 and the border colour of the marker line Line3.
constexpr VbColor kRed = 0x000000FFu;

// The debug text: several lines with a vertical scroll bar.
QWidget* MakeDebugText(const ControlSpec&, QWidget* parent) {
  // The debug text always shows its vertical scroll bar, even while its text fits.
  auto* text = new QPlainTextEdit(parent);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return text;
}

// The quit picture with the clock hands, the station icon and number, the logotype and the
// comments button: the badge rows from the quit picture on.
constexpr size_t kFirstShellRow = 6;
// This subtraction is on size_t, so BadgeControlRows() must hold more than kFirstShellRow rows;
// with fewer it wraps to a huge count.
constexpr size_t kShellRows = BadgeControlRows().size() - kFirstShellRow;

constexpr auto BuildPriceDevTable() {
  // The 14 rows of this window: Picture1, Label1, Line3, Label6, Frame5, MsflexGrid1, Frame1, six
  // Option1 and Text1; then the shell rows.
  std::array<ControlSpec, 14 + kShellRows> t{};
  size_t n = 0;

  t[n++] = {.Type = T::PictureBox, .Name = "Picture1", .Box = {120, 120, 15240, 10560}, .BackColor = 0x00E0E0E0u,
            .ToolTip = "Hold Mousebutton Down for Details"};
  t[n++] = {.Type = T::Label, .Name = "Label1", .Container = "Picture1", .Box = {1200, 60, 9000, 420},
            .Font = {"MS Sans Serif", 13.5, true}, .BackStyle = 0};
  // Line3 has no box here; PlaceMarker gives it its coordinates each time the marker is shown.
  t[n++] = {.Type = T::Line, .Name = "Line3", .Container = "Picture1", .Visible = false, .BorderColor = kRed};
  // Label6 keeps this y of 480 for good; PlaceMarker only moves it in x, centring it on the
  // marker.
  t[n++] = {.Type = T::Label, .Name = "Label6", .Container = "Picture1", .Box = {0, 480, 1080, 255},
            .Font = kSansSerif8, .ForeColor = kWhite, .BackColor = kRed, .Visible = false, .Alignment = 2,
            .BackStyle = 1, .BorderStyle = 1};
  // Frame5 stays hidden until a press on the chart; its x comes from ValuesAtPoint, its y stays
  // 1200.
  t[n++] = {.Type = T::Frame, .Name = "Frame5", .Container = "Picture1",
            .Box = {0, 1200, kValuePanelWidth, kValuePanelHeight}, .Font = kSansSerif8Bold, .ForeColor = kWhite,
            .BackColor = kPriceDevPanelBack, .Visible = false, .Make = MakeCaptionedFrame};
  // The grid leaves 120 on either side of the frame, 300 at the top and 120 at the bottom;
  // formLoad sets its two column widths.
  t[n++] = {.Type = T::FlexGrid, .Name = "MsflexGrid1", .Container = "Frame5",
            .Box = {120, 300, kValuePanelWidth - 240, kValuePanelHeight - 420}, .Font = kSansSerif8, .Rows = 1,
            .Cols = 2, .FixedRows = 0, .FixedCols = 1};

  t[n++] = {.Type = T::Frame, .Name = "Frame1", .Box = {15600, 3840, 3735, 3240}, .BackColor = kPriceDevPanelBack};
  constexpr std::array<std::string_view, 6> captions = {
      "Security Price Development", "Materials Price Development", "Business Cycle Index",
      "Regional Productivity",      "Wage Level Development",      "Prime Rate Development"};
  // Option k stands at 240 + 480k, so the last one (k = 5) runs from 2640 to 3015, inside Frame1's
  // height of 3240.
  for (int k = 0; k < 6; ++k)
    t[n++] = {.Type = T::OptionButton, .Name = "Option1", .Index = k, .Container = "Frame1",
              .Box = {180, 240 + 480.0 * k, 3375, 375}, .Caption = captions[size_t(k)], .Font = kSansSerif8Bold,
              .ForeColor = kWhite, .BackColor = kPriceDevPanelBack};
  // Text1 is made hidden; formActivate shows it only in debug mode.
  t[n++] = {.Type = T::Panel, .Name = "Text1", .Box = {15600, 7320, 3735, 2400}, .Font = kSansSerif8,
            .Visible = false, .Make = MakeDebugText};

  constexpr auto shell = BadgeControlRows();
  for (size_t i = kFirstShellRow; i < shell.size(); ++i) t[n++] = shell[i];
  // Because kPriceDevControls is constexpr, reaching this throw stops compilation, so a miscounted
  // table never builds.
  if (n != t.size()) throw "the table's size is not its number of rows";
  return t;
}

constexpr auto kPriceDevControls = BuildPriceDevTable();

}  // namespace

// Pairs the window's name "PriceDev" with the table built once at compile time.
ControlTable PriceDevControlTable() { return {"PriceDev", kPriceDevControls}; }

}  // namespace krvg
