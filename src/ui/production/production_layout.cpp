// The production and purchasing window's controls in twips of its client area: the production
// side (yellow) on top and left, the materials side (orange) below and right, the badge on the
// right, and the four floating panels (hidden until their buttons open them).
#include "ui/production/production_layout.h"

#include <array>

#include "ui/framework/badge_controls.h"
#include "ui/framework/control_factories.h"
#include "ui/framework/hint_controls.h"
#include "ui/production/production_logic.h"

namespace krvg {

namespace {

using T = ControlType;
// kWhite is the same colour as kProdWhite, so the buttons and the floating panels' caption text
// match the rest of the production window.
constexpr VbColor kWhite = kProdWhite;
constexpr VbColor kCaptionBlue = 0x00400000u;
constexpr VbColor kOlive = 0x00008080u;
constexpr VbColor kBrown = 0x00004080u;

// Every command button gets the same bold 8-point sans-serif font and a white background. Only its
// place, picture key and tooltip differ, and a control is told apart from its namesakes by the
// pair of name and index.
constexpr ControlSpec Button(std::string_view name, int index, std::string_view container, int containerIndex,
                             ControlBox box, std::string_view picture, std::string_view tip) {
  return {.Type = T::CommandButton, .Name = name, .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .Font = kSansSerif8Bold, .BackColor = kWhite,
          .Picture = picture, .ToolTip = tip};
}

// Grids share font, border, scroll bar and grid line settings. Word wrap is the one per-grid
// choice: the large decision and inventory grids wrap, and the order grids do not.
constexpr ControlSpec Grid(std::string_view name, int index, std::string_view container, int containerIndex,
                           ControlBox box, bool wordWrap) {
  return {.Type = T::FlexGrid, .Name = name, .Index = index, .Container = container,
          .ContainerIndex = containerIndex, .Box = box, .Font = kSansSerif8, .BorderStyle = 1, .WordWrap = wordWrap,
          .ScrollBars = 3, .GridLines = 1};
}

// Frames have no container, so their boxes are in the form's own client area. Each child refers
// back to one by the same name and index, for example ("Frame4", 1) for the materials decisions.
constexpr ControlSpec Frame(std::string_view name, int index, ControlBox box, std::string_view caption, VbColor back) {
  return {.Type = T::Frame, .Name = name, .Index = index, .Box = box, .Caption = caption, .Font = kSansSerif8Bold,
          .ForeColor = kCaptionBlue, .BackColor = back, .Make = MakeCaptionedFrame};
}

// All four floating panels share the name "Frame5" and are told apart only by index 0 to 3. They
// start hidden, and their children use ("Frame5", index) as container.
constexpr ControlSpec Panel(int index, ControlBox box, std::string_view caption, VbColor back) {
  return {.Type = T::Panel, .Name = "Frame5", .Index = index, .Box = box, .Caption = caption, .Font = kSansSerif8Bold,
          .ForeColor = kWhite, .BackColor = back, .Visible = false, .Make = MakeFloatingPanel};
}

// Fills a fixed array of 80 slots in order and returns it with the count used. Each container is
// added before the controls that name it, and the pop-up hint comes last, as its own comment says.
constexpr auto BuildTable() {
  std::array<ControlSpec, 80> t{};
  size_t n = 0;
  constexpr VbColor prod = kProdFrame, mat = kProdMaterialsFrame;

  // The production side.
  t[n++] = Frame("Frame4", 0, {120, 120, 15135, 2775}, "Production Decisions", prod);
  // A child's box is relative to its frame: this grid's right edge is 120 + 14535 = 14655. That
  // leaves room for the spin bar at 14760, inside the frame's width of 15135.
  t[n++] = Grid("MsflexGrid1", 0, "Frame4", 0, {120, 240, 14535, 1935}, true);
  t[n++] = {.Type = T::Panel, .Name = "VScroll1", .Index = 0, .Container = "Frame4", .ContainerIndex = 0,
            .Box = {14760, 360, 255, 1695}, .Make = MakeSpinBar};
  // The button row sits at y 2280, under the grid, which ends at 240 + 1935 = 2175. Each button
  // starts 105 twips after the previous one ends, for example 9960 + 855 = 10815, then 10920.
  t[n++] = Button("RepeatButton", 0, "Frame4", 0, {9960, 2280, 855, 375}, "repeat", "Repeat Latest Batch Decisions ...");
  t[n++] = Button("XL", 0, "Frame4", 0, {10920, 2280, 375, 375}, "xl", "Copy to Excel Worksheet");
  t[n++] = Button("command3", 0, "Frame4", 0, {11400, 2280, 495, 375}, "clear", "Clear Grid from Decision Inputs");
  t[n++] = Button("logbutton", 0, "Frame4", 0, {12000, 2280, 735, 375}, "log", "Show Production Decisions Log");
  // "execute" index 3 is listed before index 0. Table order sets only drawing order, while the
  // index is what the rest of the program uses to tell these buttons apart.
  t[n++] = Button("execute", 3, "Frame4", 0, {12840, 2280, 855, 375}, "execute", "Execute Overtime Decisions");
  t[n++] = Button("execute", 0, "Frame4", 0, {13800, 2280, 855, 375}, "batch",
                  "Display Each Batch Decision Before Execution.");
  // Frames are stacked with a 225-twip gap: 120 + 2775 + 225 = 3120 here, and 3120 + 3375 + 225 =
  // 6720 for the orders frames below.
  t[n++] = Frame("Frame7", 0, {120, 3120, 12375, 3375}, "Current Inventory Position", prod);
  t[n++] = Grid("MsflexGrid4", 0, "Frame7", 0, {120, 240, 12135, 2895}, true);
  t[n++] = Frame("Frame6", 0, {120, 6720, 7695, 1815}, "Current Production Orders", prod);
  t[n++] = Grid("MsflexGrid3", 0, "Frame6", 0, {120, 240, 7455, 1455}, false);

  // The materials side.
  t[n++] = Frame("Frame6", 1, {7920, 6720, 7335, 1815}, "Current Material Orders", mat);
  t[n++] = Grid("MsflexGrid3", 1, "Frame6", 1, {120, 240, 7095, 1455}, false);
  t[n++] = Frame("Frame4", 1, {120, 8640, 7695, 2415}, " Material Purchase and Move Decisions", mat);
  t[n++] = Grid("MsflexGrid1", 1, "Frame4", 1, {120, 240, 7095, 1455}, false);
  t[n++] = {.Type = T::Panel, .Name = "VScroll1", .Index = 1, .Container = "Frame4", .ContainerIndex = 1,
            .Box = {7320, 360, 255, 1215}, .Make = MakeSpinBar};
  t[n++] = Button("RepeatButton", 1, "Frame4", 1, {3000, 1800, 855, 495}, "repeat",
                  "Repeat Latest Materials Decisions ...");
  t[n++] = Button("XL", 1, "Frame4", 1, {3960, 1800, 495, 495}, "xl", "Copy to Excel Worksheet");
  // This is logbutton index 2, although it is listed before index 1. Its picture and tooltip are
  // the tariff ones, not a log.
  t[n++] = Button("logbutton", 2, "Frame4", 1, {4560, 1800, 615, 495}, "materials",
                  "Show tariffs for purchasing and moving materials");
  t[n++] = Button("command3", 1, "Frame4", 1, {5280, 1800, 615, 495}, "clear", "Clear Grid from Decision Inputs");
  t[n++] = Button("logbutton", 1, "Frame4", 1, {6000, 1800, 615, 495}, "log", "Show Materials Decisions Log");
  t[n++] = Button("execute", 1, "Frame4", 1, {6720, 1800, 495, 495}, "execute",
                  "Execute Materials Purchase and Move Decisions");
  t[n++] = Frame("Frame7", 1, {7920, 8640, 7335, 2415}, "Current Material Stock Position", mat);
  t[n++] = Grid("MsflexGrid4", 1, "Frame7", 1, {120, 240, 7095, 2055}, false);

  // The corporation badge and the clock.
  for (const ControlSpec& row : BadgeControlRows()) t[n++] = row;
  // The stop button sits at x 15600, right of the frames, which end at 120 + 15135 = 15255. It
  // starts hidden.
  t[n++] = {.Type = T::CommandButton, .Name = "stopbutton", .Box = {15600, 3720, 975, 375}, .Caption = "Stop",
            .Visible = false};
  // The key catcher takes the keys; it stands where the player does not see it.
  t[n++] = {.Type = T::KeyCatcher, .Name = "Text1", .Box = {-2000, -2000, 255, 255}};

  // The floating panels: the two decision logs, the tariff and the batch sheet.
  t[n++] = Panel(0, {2280, 8640, 9735, 5895}, "Production Decision Log", kOlive);
  t[n++] = Grid("MsflexGrid2", 0, "Frame5", 0, {240, 360, 9255, 4935}, false);
  t[n++] = Button("refreshbutton", 0, "Frame5", 0, {8160, 5400, 375, 375}, "refresh", "Refresh");
  t[n++] = Button("XL", 2, "Frame5", 0, {8640, 5400, 375, 375}, "xl", "Copy to Excel Worksheet");
  t[n++] = Button("closebutton", 0, "Frame5", 0, {9120, 5400, 375, 375}, "close", "Close");
  t[n++] = Panel(1, {3960, 5400, 10215, 5895}, "Materials Decision Log", kBrown);
  t[n++] = Grid("MsflexGrid2", 1, "Frame5", 1, {240, 360, 9735, 4935}, true);
  t[n++] = Button("refreshbutton", 1, "Frame5", 1, {8640, 5400, 375, 375}, "refresh", "Refresh");
  t[n++] = Button("XL", 3, "Frame5", 1, {9120, 5400, 375, 375}, "xl", "Copy to Excel Worksheet");
  t[n++] = Button("closebutton", 1, "Frame5", 1, {9600, 5400, 375, 375}, "close", "Close");
  // The tariff panel holds two grids: the tariff above at y 840 and the purchase costs below at y
  // 3000, with the materials picture in the top-left corner.
  t[n++] = Panel(2, {2160, 5040, 12255, 4455}, "Materials Transportation Tariff and Purchase Costs", kBrown);
  t[n++] = Grid("MsflexGrid2", 2, "Frame5", 2, {240, 840, 11295, 2055}, true);
  t[n++] = Grid("MsflexGrid2", 3, "Frame5", 2, {240, 3000, 11295, 1335}, true);
  t[n++] = {.Type = T::Image, .Name = "Image2", .Container = "Frame5", .ContainerIndex = 2,
            .Box = {360, 240, 480, 480}, .Picture = "materials", .Stretch = true};
  t[n++] = Button("XL", 4, "Frame5", 2, {11760, 3480, 375, 375}, "xl", "Copy to Excel Worksheet");
  t[n++] = Button("closebutton", 2, "Frame5", 2, {11760, 3960, 375, 375}, "close", "Close");
  t[n++] = Panel(3, {2880, 840, 5775, 6855}, "Batch Characteristics", kOlive);
  t[n++] = Grid("MsflexGrid2", 4, "Frame5", 3, {240, 840, 4815, 5775}, false);
  t[n++] = {.Type = T::Image, .Name = "Image3", .Container = "Frame5", .ContainerIndex = 3,
            .Box = {360, 240, 480, 480}, .Picture = "batch", .Stretch = true};
  // Image4 gets no picture here, unlike Image2 and Image3.
  t[n++] = {.Type = T::Image, .Name = "Image4", .Container = "Frame5", .ContainerIndex = 3,
            .Box = {4560, 240, 480, 480}, .Stretch = true};
  t[n++] = Button("XL", 5, "Frame5", 3, {5160, 4920, 495, 495}, "xl", "Copy to Excel Worksheet");
  t[n++] = Button("execute", 2, "Frame5", 3, {5160, 5520, 495, 495}, "execute",
                  "Execute Currently Made Production Decisions");
  t[n++] = Button("closebutton", 3, "Frame5", 3, {5160, 6120, 495, 495}, "close", "Close");

  // The pop-up hint last, so that it stands above everything.
  for (const ControlSpec& row : HintControlRows()) t[n++] = row;
  // kBuilt is evaluated at compile time, so this throw fails the build rather than the program
  // when the rows outgrow the array.
  if (n > t.size()) throw "the table is too small for its rows";
  // The count is returned next to the array so that only filled slots are exposed, not the
  // default-built rest of the 80.
  return std::pair{t, n};
}

constexpr auto kBuilt = BuildTable();

}  // namespace

// The span points into kBuilt, which is static, so the table stays valid for the whole run. It
// covers exactly the kBuilt.second filled rows, under the form name "Productions".
ControlTable ProductionControlTable() {
  return {"Productions", std::span<const ControlSpec>(kBuilt.first.data(), kBuilt.second)};
}

}  // namespace krvg
