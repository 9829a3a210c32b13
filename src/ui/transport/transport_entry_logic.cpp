/*
 * Computes, without any widgets, what the transport window draws and checks when a shipment is
 * entered. Route geometry feeds the vehicle, label and preview boxes and the choice of picture.
 * Shipment dates give the progress along the route. Entry helpers step the spin bar, filter keys,
 * give the due date and judge feasibility, and the sending helpers build the refusal texts.
 */
#include "ui/transport/transport_entry_logic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/format.h"
#include "data/text_helpers.h"

namespace krvg {

namespace {

// Clamps a live count to 0..kMaxEntities, so bounds checks against it never pass an index beyond
// the fixed arrays.
int Held(int count) { return std::clamp(count, 0, kMaxEntities); }

// Map positions are compared in whole twips: the ring's points carry the sine's residue, so two
// units at one height differ by a fraction of a twip, and a route between them is level.
bool AtOrBeyond(double a, double b) { return std::round(a - b) >= 0; }

}  // namespace

// ---- routes on the map ------------------------------------------------------------------------------

RouteGeometry RouteBetween(const TwipBox& from, const TwipBox& to) {
  // Both centres use the from circle's half width. With centres (0,0) and (300,400), d is 500 and
  // from lies left and above, so sx = sy = -1. The start moves 0.6·rho right and 0.8·rho down, and
  // the end moves by as much back toward the source.
  RouteGeometry r;
  const double rho = from.Width / 2;
  const double fx = from.Left + rho, fy = from.Top + rho;
  const double tx = to.Left + rho, ty = to.Top + rho;
  const double dx = std::abs(fx - tx), dy = std::abs(fy - ty);
  const double d = std::sqrt(dx * dx + dy * dy);
  // Coincident centres leave Drawn false and every coordinate 0.
  if (d == 0) return r;
  // Equal Lefts count as "beyond", so a vertical route takes sx = 1.
  const double sx = AtOrBeyond(from.Left, to.Left) ? 1 : -1;
  const double sy = AtOrBeyond(from.Top, to.Top) ? 1 : -1;
  r.Drawn = true;
  r.X1 = fx - sx * rho * dx / d;
  r.Y1 = fy - sy * rho * dy / d;
  r.X2 = tx + sx * rho * dx / d;
  r.Y2 = ty + sy * rho * dy / d;
  // A vertical route has no slope; the two strokes take nearly a right angle, a shade apart.
  const double a7 = dx == 0 ? std::atan(1e8) : std::atan(dy / dx);
  const double a8 = dx == 0 ? std::atan(1e6) : std::atan(dy / dx);
  const double spread = std::numbers::pi / 12;
  // The strokes start at the end point and run back toward the source through the same signs, so
  // each lies 15 degrees off the line.
  r.Head7 = {r.X2 + std::cos(a7 + spread) * sx * rho, r.Y2 + std::sin(a7 + spread) * sy * rho};
  r.Head8 = {r.X2 + std::cos(a8 - spread) * sx * rho, r.Y2 + std::sin(a8 - spread) * sy * rho};
  return r;
}

TwipBox VehicleBox(const RouteGeometry& route, double progress, double width, double height) {
  // Progress is a percent: 50 centres the box on the midpoint, 0 on the start.
  return {route.X1 + (route.X2 - route.X1) * progress / 100 - width / 2,
          route.Y1 + (route.Y2 - route.Y1) * progress / 100 - height / 2, width, height};
}

TwipBox VehicleLabelBox(const TwipBox& vehicle, double labelWidth, double labelHeight) {
  // The label's top is the vehicle's bottom edge.
  return {vehicle.Left + vehicle.Width / 2 - labelWidth / 2, vehicle.Top + vehicle.Height, labelWidth, labelHeight};
}

TwipBox PreviewBox(const RouteGeometry& route, double width, double height) {
  return {(route.X1 + route.X2) / 2 - width / 2, (route.Y1 + route.Y2) / 2 - height / 2, width, height};
}

VehiclePicture VehicleFor(const RouteGeometry& route, bool express) {
  // Rounded comparisons make a vertical route count as going right and a level one as going up.
  const bool right = AtOrBeyond(route.X2, route.X1);
  const bool down = !AtOrBeyond(route.Y1, route.Y2);
  if (!express) return right ? VehiclePicture::ShipRight : VehiclePicture::ShipLeft;
  if (right) return down ? VehiclePicture::AircraftRightDown : VehiclePicture::AircraftRightUp;
  return down ? VehiclePicture::AircraftLeftDown : VehiclePicture::AircraftLeftUp;
}

float ShipmentProgress(double gameDate, int32_t decisionDay, int32_t arrivalDay) {
  if (arrivalDay == decisionDay) return 0.0f;
  // Decision day 100, arrival 110 and game date 105.5 give 55.
  const double p = (gameDate - decisionDay) * 100.0 / (double(arrivalDay) - decisionDay);
  return static_cast<float>(std::clamp(p, 0.0, 100.0));
}

std::string PreviewCaption(const DataContext& game, int slot, double amount) {
  return LiveProductName(game, slot) + "\r\n" + Format(amount, "0");
}

std::string ActivityLabelCaption(const DataContext& game, int slot, float amount) {
  return LiveProductName(game, slot) + "\r\n" + Str(amount);
}

// ---- entering ----------------------------------------------------------------------------------------

std::string DueDateText(const DecisionContext& game, int source, int destination, int mode) {
  const CompanyData& live = game.LiveCompany;
  // Indices past the live unit count return "" before UnitRegions is read.
  const int units = Held(live.NumberOfUnits);
  if (source < 0 || source >= units || destination < 0 || destination >= units) return {};
  const auto& tariff = mode == 0 ? game.Params.RegularTariff : game.Params.ExpressTariff;
  const int from = live.UnitRegions[size_t(source)], to = live.UnitRegions[size_t(destination)];
  // Column 3·to is the first of the destination region's three columns, the time in days. A region
  // beyond the matrix gives "".
  if (from >= tariff.rows() || 3 * to >= tariff.cols()) return {};
  // floor drops the time of day, so the due date counts from today's start.
  return FormatDate(std::floor(game.GameDate) + tariff(from, 3 * to), "dd.mm.yyyy");
}

int SpinStep(int current, int count, int v) {
  if (count < 1) return 0;
  if (v > 0) return current < count - 1 ? current + 1 : 0;
  // min(current-1, count-1) brings back a current past a shrunken count. With count 5, current 0
  // and v -1, it gives 4.
  if (v < 0) return current > 0 ? std::min(current - 1, count - 1) : count - 1;
  return current;
}

// From 20 a step of -3 gives 0, not -10.
double SpinAmount(double current, int v) { return std::max(current + 10.0 * v, 0.0); }

bool AmountEditorTakes(int keyAscii, int selectedColumn) {
  if (selectedColumn != 3) return false;
  return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8;
}

bool EntryInfeasible(const CompanyData& live, int source, int destination, int slot, double amount) {
  if (destination == source) return true;
  if (source < 0 || source >= kMaxEntities || slot < 0 || slot >= kMaxEntities) return true;
  // The amount is compared as a float against the source's available inventory of that slot.
  return static_cast<float>(amount) > live.InventoryAvailable(source, slot);
}

// ---- sending ---------------------------------------------------------------------------------------

std::string NotOperationalMessage(const CompanyData& live, int source, int destination) {
  // Indices outside 0..kMaxEntities count as not operational, and any non-zero status does too.
  // Units are named 1-based.
  auto down = [&](int unit) { return unit < 0 || unit >= kMaxEntities || live.UnitStatus[size_t(unit)] != 0; };
  std::string message;
  if (down(source)) message = "Corporate Unit " + NumberTextInteger(int64_t(source) + 1) + " is not operational.";
  if (down(destination))
    message = "Corporate Unit " + NumberTextInteger(int64_t(destination) + 1) + " is not operational.";
  return message;
}

std::string PrematureMessage(int baseYear) {
  return "You have to wait until January 1, " + NumberTextInteger(baseYear + 1) + " in order to make any decisions.";
}

}  // namespace krvg
