// The rules of entering, checking and sending a shipment in the transport window, and of drawing
// routes on the map, without Qt: the route from rim to rim of two unit circles with its arrow heads,
// where the vehicle and its label stand at a shipment's progress, which picture the vehicle shows,
// the due date of an entry, the steps of the spin bar, the keys the amount editor takes, the check
// that decides the infeasibility marker and the execute button, and the refusal when a unit is not
// operational. transport_window only places these values.
#pragma once

#include <string>

#include "decisions/decision_context.h"
#include "decisions/decision_model.h"
#include "ui/transport/transport_logic.h"

namespace krvg {

// ---- routes on the map ------------------------------------------------------------------------------
struct RouteGeometry {
  bool Drawn = false;  // false from a unit to itself
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  TwipPoint Head7;  // end of the first arrow stroke (it starts at X2, Y2)
  TwipPoint Head8;  // end of the second
};
// The line between two circles (all of one size), from rim to rim, and the two strokes of its head
// at the destination, as long as the radius and 15 degrees either side of the line.
RouteGeometry RouteBetween(const TwipBox& fromCircle, const TwipBox& toCircle);

// A picture of width x height centred on the point `progress` percent of the way along the route.
TwipBox VehicleBox(const RouteGeometry& route, double progress, double width, double height);
// The label centred under the vehicle.
TwipBox VehicleLabelBox(const TwipBox& vehicle, double labelWidth, double labelHeight);
// The preview box centred on the middle of the route.
TwipBox PreviewBox(const RouteGeometry& route, double width, double height);
inline constexpr double kPreviewBoxWidth = 1455;
inline constexpr double kPreviewBoxHeight = 1215;
inline constexpr double kVehicleWidth = 495;
inline constexpr double kVehicleHeight = 375;

// Which picture a vehicle shows: a ship for regular transport, an aircraft for express, heading
// the way the route runs (a vertical route counts as going right).
enum class VehiclePicture { ShipLeft, ShipRight, AircraftRightDown, AircraftRightUp, AircraftLeftDown, AircraftLeftUp };
VehiclePicture VehicleFor(const RouteGeometry& route, bool express);

// How far a shipment has come, in percent: 0 on its decision day, 100 on its arrival day (the game
// date with its time of day); held to 0..100, and 0 for a shipment that arrives the day it left.
float ShipmentProgress(double gameDate, int32_t decisionDay, int32_t arrivalDay);

// The preview box's caption: the product's name and the amount as a whole number.
std::string PreviewCaption(const DataContext& game, int slot, double amount);
// A shipment's label on the map: the product's name and the amount with its leading blank.
std::string ActivityLabelCaption(const DataContext& game, int slot, float amount);

// ---- entering ----------------------------------------------------------------------------------------
// The day the goods arrive when sent today from the source to the destination unit: the game day
// plus the transport time of the mode between their regions; "" for a unit the corporation lacks.
std::string DueDateText(const DecisionContext& game, int source, int destination, int mode);
// The product slot or destination unit one step on in the direction of v, wrapping round.
int SpinStep(int current, int count, int v);
// The amount after a step of v: ten items per unit of v, never below 0.
double SpinAmount(double current, int v);
// Whether the amount editor takes a typed character: digits and Backspace, in the Amount column only.
bool AmountEditorTakes(int keyAscii, int selectedColumn);
// The infeasibility marker: the destination is the source, or the amount exceeds the source's stock.
bool EntryInfeasible(const CompanyData& live, int source, int destination, int slot, double amount);

// ---- sending ---------------------------------------------------------------------------------------
// The refusal when the source or the destination is not operational ("" when both are); when both
// are out of operation the destination is named.
std::string NotOperationalMessage(const CompanyData& live, int source, int destination);
inline constexpr const char* kPrematureTitle = "Premature Decision";
std::string PrematureMessage(int baseYear);

}  // namespace krvg
