// The transport window's controls in twips of its client area: the decision panel at the top left
// and the shipments under way below it, both left of the ring of units; the ring, the unit circle
// and label that every unit copies, the route preview and the activity pictures on the map; the
// scene's hill, lighthouse, ships and aircraft; the badge at the top right; and the three floating
// panels (the log and the two tariffs), hidden until their buttons open them. Between the two left
// panels the lighthouse and the ships show at mid-height.
#include "ui/transport/transport_layout.h"

#include <array>

#include "platform/vb_scroll_bar.h"
#include "ui/framework/badge_controls.h"
#include "ui/framework/control_factories.h"
#include "ui/transport/transport_logic.h"

namespace krvg {

namespace {

using T = ControlType;

// The spin bar of the decision panel lies flat under its grid.
QWidget* MakeFlatSpinBar(const ControlSpec&, QWidget* parent) {
  auto* bar = new VbScrollBar(Qt::Horizontal, parent);
  bar->SetRange(-32700, 32000);
  bar->SetValue(0);
  return bar;
}

constexpr ControlSpec Button(std::string_view name, int index, std::string_view container, int containerIndex,
                             ControlBox box, std::string_view picture, std::string_view tip) {
  return {.Type = T::CommandButton, .Name = name, .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .Font = kSansSerif8Bold, .BackColor = kTranspWhite,
          .Picture = picture, .ToolTip = tip};
}

constexpr ControlSpec Grid(std::string_view name, int index, std::string_view container, int containerIndex,
                           ControlBox box, int fixedRows, int fixedCols) {
  return {.Type = T::FlexGrid, .Name = name, .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .Font = kSansSerif8, .BorderStyle = 1, .Rows = 3, .Cols = 7,
          .FixedRows = fixedRows, .FixedCols = fixedCols, .ScrollBars = 3, .GridLines = 1};
}

constexpr ControlSpec Panel(int index, ControlBox box, std::string_view caption) {
  return {.Type = T::Panel, .Name = "Frame5", .Index = index, .Box = box, .Caption = caption, .Font = kSansSerif8Bold,
          .ForeColor = kTranspWhite, .BackColor = kTranspPanelBack, .Visible = false, .Make = MakeFloatingPanel};
}

constexpr ControlSpec Picture(std::string_view name, int index, ControlBox box, std::string_view picture,
                              bool visible) {
  return {.Type = T::Image, .Name = name, .Index = index, .Box = box, .Visible = visible, .Picture = picture,
          .Stretch = true};
}

constexpr auto BuildTable() {
  std::array<ControlSpec, 90> t{};
  size_t n = 0;

  // The scene first, so that everything else stands in front of it.
  t[n++] = Picture("Image7", 0, {13725, 1900, 6765, 5190}, "map_hill", true);
  t[n++] = Picture("Image7", 1, {10320, 0, 480, 480}, "map_buoy", true);
  for (int i = 0; i < 4; ++i)
    t[n++] = Picture("Image7", 3 + i, {120, 0, 480, 480}, i == 0 ? "lighthouse0" : i == 1 ? "lighthouse1"
                                                                  : i == 2 ? "lighthouse2" : "lighthouse3", false);
  t[n++] = Picture("Image5", 0, {11880, 0, 480, 480}, "ship_left", false);
  t[n++] = Picture("Image5", 1, {10080, 0, 480, 480}, "ship_right", true);
  // The aircraft pictures by course, kept hidden for the flying aircraft and the routes.
  t[n++] = Picture("Image4", 0, {0, 0, 615, 615}, "aircraft_right_down", false);
  t[n++] = Picture("Image4", 1, {0, 0, 615, 615}, "aircraft_right_up", false);
  t[n++] = Picture("Image4", 2, {0, 0, 615, 615}, "aircraft_left_down", false);
  t[n++] = Picture("Image4", 3, {0, 0, 615, 615}, "aircraft_left_up", false);
  t[n++] = Picture("Image14", 0, {0, 0, 480, 480}, "activities_show", false);
  t[n++] = Picture("Image14", 1, {0, 0, 480, 480}, "activities_hide", false);

  // The ring, and the circle and label every unit copies.
  t[n++] = {.Type = T::Shape, .Name = "Shape2", .Box = {kRingBox.Left, kRingBox.Top, kRingBox.Width, kRingBox.Height},
            .BorderWidth = 10, .BorderColor = kTranspYellow, .Shape = 3};
  t[n++] = {.Type = T::Shape, .Name = "Shape6", .Index = 0, .Box = {0, 0, kUnitCircleSize, kUnitCircleSize},
            .Visible = false, .BorderWidth = 5, .BorderColor = kTranspYellow, .Shape = 3, .FillColor = kTranspWhite};
  t[n++] = {.Type = T::Label, .Name = "Label6", .Index = 0, .Box = {0, 0, kUnitLabelWidth, kUnitLabelHeight},
            .Font = kSansSerif8Bold, .ForeColor = kTranspBlack, .Visible = false, .Alignment = 2, .BackStyle = 0,
            .WordWrap = true};

  // The route preview and the first activity on the map.
  t[n++] = {.Type = T::Line, .Name = "Line6", .Index = 0, .Visible = false, .BorderWidth = 3,
            .BorderColor = kTranspRouteGreen};
  t[n++] = {.Type = T::Line, .Name = "Line7", .Index = 0, .Visible = false, .BorderWidth = 2,
            .BorderColor = kTranspRouteGreen};
  t[n++] = {.Type = T::Line, .Name = "Line8", .Index = 0, .Visible = false, .BorderWidth = 2,
            .BorderColor = kTranspRouteGreen};
  t[n++] = {.Type = T::PictureBox, .Name = "Picture1", .Box = {0, 0, 1455, 1215}, .BackColor = kTranspRouteGreen,
            .Visible = false, .BorderStyle = 1};
  // The box's caption has room for a product name of 20 letters on two lines above the amount.
  t[n++] = {.Type = T::Label, .Name = "Label7", .Container = "Picture1", .Box = {60, 45, 1305, 630},
            .Font = kSansSerif8Bold, .ForeColor = kTranspWhite, .Alignment = 2, .BackStyle = 0, .WordWrap = true};
  t[n++] = {.Type = T::Image, .Name = "Image9", .Container = "Picture1", .Box = {480, 720, 495, 375}, .Stretch = true};
  constexpr std::string_view kPressTip = "Use mousebuttons to bring to front or send back";
  t[n++] = {.Type = T::Image, .Name = "Image13", .Index = 0, .Box = {0, 0, 495, 375}, .Visible = false,
            .ToolTip = kPressTip, .Stretch = true};
  t[n++] = {.Type = T::Label, .Name = "Label1", .Index = 0, .Box = {0, 0, 1095, 375}, .Font = kSansSerif8Bold,
            .ForeColor = kTranspWhite, .BackColor = kTranspBlack, .Visible = false, .ToolTip = kPressTip,
            .Alignment = 2, .BorderStyle = 1, .WordWrap = true};
  t[n++] = Picture("Image6", -1, {14760, 2520, 615, 615}, {}, true);

  // The decision panel.
  t[n++] = {.Type = T::Frame, .Name = "Frame4", .Index = 0, .Box = {120, 120, 5280, 4380},
            .Caption = "Transport Decisions", .Font = kSansSerif8Bold, .ForeColor = kTranspCaption,
            .BackColor = kTranspFrameBack, .Make = MakeCaptionedFrame};
  t[n++] = Grid("MsflexGrid1", 0, "Frame4", 0, {120, 240, 5040, 2655}, 1, 2);
  t[n++] = {.Type = T::Panel, .Name = "HScroll1", .Index = 0, .Container = "Frame4", .ContainerIndex = 0,
            .Box = {120, 2940, 5040, 255}, .Make = MakeFlatSpinBar};
  t[n++] = {.Type = T::OptionButton, .Name = "Option1", .Index = 0, .Container = "Frame4", .ContainerIndex = 0,
            .Box = {120, 3300, 2460, 315}, .Caption = "Regular Transport Mode", .Font = kSansSerif8Bold,
            .ForeColor = kTranspCaption, .BackColor = kTranspFrameBack};
  t[n++] = {.Type = T::OptionButton, .Name = "Option1", .Index = 1, .Container = "Frame4", .ContainerIndex = 0,
            .Box = {2640, 3300, 2520, 315}, .Caption = "Express Transport Mode", .Font = kSansSerif8Bold,
            .ForeColor = kTranspCaption, .BackColor = kTranspFrameBack};
  t[n++] = Button("RepeatButton", -1, "Frame4", 0, {120, 3720, 735, 495}, "repeat", "Repeat Latest Batch Decisions ...");
  t[n++] = Button("XL", 0, "Frame4", 0, {900, 3720, 495, 495}, "xl", "Copy to Excel Worksheet");
  t[n++] = Button("command3", -1, "Frame4", 0, {1440, 3720, 495, 495}, "clear", "Clear Grid from Decisions Input");
  t[n++] = Button("logbutton", 0, "Frame4", 0, {1980, 3720, 495, 495}, "log", "Show Transport Decisions Log");
  t[n++] = Button("Command6", -1, "Frame4", 0, {2520, 3720, 495, 495}, "tariff", "Show Tariff");
  t[n++] = Button("Command5", -1, "Frame4", 0, {3060, 3720, 495, 495}, "activities_show",
                  "Show Transport Activities");
  t[n++] = {.Type = T::Image, .Name = "Image8", .Container = "Frame4", .ContainerIndex = 0,
            .Box = {3720, 3780, 375, 375}, .Visible = false, .Picture = "infeasible",
            .ToolTip = "This transport cannot be executed", .Stretch = true};
  t[n++] = Button("execute", -1, "Frame4", 0, {4260, 3720, 855, 495}, "execute",
                  "Execute Current Transport Decisions");

  // The shipments under way.
  t[n++] = {.Type = T::Frame, .Name = "Frame6", .Index = 0, .Box = {120, 6360, 5280, 4440},
            .Caption = "Current Transport Activities", .Font = kSansSerif8Bold, .ForeColor = kTranspCaption,
            .BackColor = kTranspFrameBack, .Make = MakeCaptionedFrame};
  t[n++] = Grid("MsflexGrid3", 0, "Frame6", 0, {120, 240, 5040, 4035}, 1, 1);

  // The corporation badge and the clock; the debug controls.
  for (const ControlSpec& row : BadgeControlRows()) t[n++] = row;
  t[n++] = {.Type = T::CommandButton, .Name = "stopbutton", .Box = {15600, 3720, 975, 375}, .Caption = "stop",
            .Visible = false};
  t[n++] = {.Type = T::Label, .Name = "Label3", .Box = {15600, 4200, 1500, 255}, .Font = kSansSerif8,
            .Visible = false};
  t[n++] = {.Type = T::Label, .Name = "Label4", .Box = {15600, 4500, 1500, 255}, .Font = kSansSerif8,
            .Visible = false};
  // The key catcher takes the keys; it stands where the player does not see it.
  t[n++] = {.Type = T::KeyCatcher, .Name = "Text1", .Box = {-2000, -2000, 255, 255}};

  // The floating panels: the log and the two tariffs.
  t[n++] = Panel(0, {0, 0, 8160, 5295}, "Transport Decisions Log");
  t[n++] = Grid("MsflexGrid2", 0, "Frame5", 0, {120, 360, 7920, 4215}, 1, 1);
  t[n++] = Button("refreshbutton", 0, "Frame5", 0, {6600, 4740, 375, 375}, "refresh", "Refresh");
  t[n++] = Button("XL", 1, "Frame5", 0, {7080, 4740, 375, 375}, "xl", "Copy to Excel Worksheet");
  t[n++] = Button("closebutton", 0, "Frame5", 0, {7560, 4740, 375, 375}, "close", "Close");
  // The tariff panels as drawn; each is fitted to its table as it opens (TariffPanelFor).
  for (int k = 1; k <= 2; ++k) {
    constexpr double w = kTariffPanelWidth, m = kTariffPanelMargin;
    t[n++] = Panel(k, {0, 0, w, 3240}, k == 1 ? " Regular Transport Tariff" : "Express Transport Tariff");
    t[n++] = {.Type = T::FlexGrid, .Name = "MsflexGrid2", .Index = k, .Container = "Frame5", .ContainerIndex = k,
              .Box = {m, 360, w - 2 * m, 2295}, .Font = kSansSerif8, .BorderStyle = 1, .ScrollBars = 3, .GridLines = 1};
    t[n++] = Button("XL", k + 1, "Frame5", k, {w - 960, 2760, 375, 375}, "xl", "Copy to Excel Worksheet");
    t[n++] = Button("closebutton", k, "Frame5", k, {w - 480, 2760, 375, 375}, "close", "Close");
  }

  // The in-cell editor, the unit information and the hint last, so that they stand above all.
  t[n++] = {.Type = T::KeyCatcher, .Name = "TextGrid", .Box = {0, 0, 1000, 285}, .Font = kSansSerif8,
            .Visible = false};
  t[n++] = {.Type = T::FlexGrid, .Name = "MsflexGrid150", .Box = {0, 0, 7500, 1500}, .Font = kSansSerif8,
            .Visible = false, .BorderStyle = 1, .Rows = 3, .Cols = 7, .FixedRows = 0, .FixedCols = 0,
            .ScrollBars = 0, .GridLines = 1};
  t[n++] = {.Type = T::FlexGrid, .Name = "MSFlexGrid100", .Box = {0, 0, 2000, 495}, .Font = kSansSerif8,
            .Visible = false, .BorderStyle = 1, .Rows = 1, .Cols = 1, .FixedRows = 0, .FixedCols = 0,
            .ScrollBars = 0, .GridLines = 1};
  t[n++] = {.Type = T::Label, .Name = "Label100", .Box = {0, 0, 1000, 255}, .Font = kSansSerif8, .Visible = false};
  if (n > t.size()) throw "the table is too small for its rows";
  return std::pair{t, n};
}

constexpr auto kBuilt = BuildTable();

}  // namespace

ControlTable TransportControlTable() {
  return {"Transp", std::span<const ControlSpec>(kBuilt.first.data(), kBuilt.second)};
}

}  // namespace krvg
