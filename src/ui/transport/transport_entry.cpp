// The transport window's shipments: entering one in the decision grid with clicks, the spin bar,
// the amount editor and the mode buttons, Repeat, sending it, the routes on the map (the preview
// of the entry and the shipments under way) with their switch and presses, and the log panel.
#include <QLineEdit>
#include <QPushButton>

#include "data/format.h"
#include "data/text_helpers.h"
#include "decisions/typed_decisions.h"
#include "platform/flex_grid.h"
#include "platform/key_catcher.h"
#include "platform/picture_box.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "platform/vb_scroll_bar.h"
#include "platform/vb_shape.h"
#include "ui/framework/form_services.h"
#include "ui/framework/grid_cells.h"
#include "ui/framework/popup_hint.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/logs/decision_log.h"
#include "ui/transport/transport_window.h"

namespace krvg {

namespace {

// Cell alignment codes handed to SetLook: right-centred for number cells and left-centred for text
// cells.
constexpr int kRightCentre = 7;
constexpr int kLeftCentre = 1;
// Key codes for up arrow, down arrow and Enter, as TextGrid_KeyDown and TextGrid_KeyUp receive
// them.
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;
constexpr int kKeyEnter = 13;

// Turns a stored grid input into an entity index. A value below zero, or at or above kMaxEntities,
// becomes -1, and a fraction is cut off, so 3.7 gives 3.
int Whole(double v) { return v >= 0 && v < kMaxEntities ? int(v) : -1; }

}  // namespace

// The counts are read from the live game on every call, so they follow changes made outside the
// window.
int TransportWindow::Units() const { return TranspCountsOf(Env().Game).Units; }
int TransportWindow::Products() const { return TranspCountsOf(Env().Game).Products; }

// ---- the entry --------------------------------------------------------------------------------------

// Ends every change of row r: the marker when the shipment cannot go, the execute button when it can.
void TransportWindow::RowCheck(int r) {
  WindowEnvironment& env = Env();
  // Every check starts with the execute button disabled, and only the test below can enable it
  // again.
  SetButtonEnabled(execute, 0);
  // Row r holds the entry of unit r-1: column 2 is the product, 3 the amount and 4 the destination
  // unit.
  const bool infeasible = EntryInfeasible(env.Game.LiveCompany, r - 1, Whole(inputs_.At(r, 4)),
                                          Whole(inputs_.At(r, 2)), inputs_.At(r, 3));
  // The marker Image8 is shown here but never hidden here. Callers hide it before they change the
  // row, or a stale marker would keep the button off.
  if (infeasible) Image8->show();
  // Execute needs a positive amount, no marker and an open decision area; it gets -1 when the area
  // is open and 0 otherwise.
  if (inputs_.At(r, 3) > 0 && Image8->isHidden())
    SetButtonEnabled(execute, IsDecisionAreaOpen(env, env.SatelliteNumber, 2) ? -1 : 0);
}

void TransportWindow::ShowPreviewCaption(int r) {
  Label7->SetCaption(PreviewCaption(Env().Game, Whole(inputs_.At(r, 2)), inputs_.At(r, 3)));
}

void TransportWindow::ShowDueDate(int r) {
  // The due date depends on the source row, the destination in column 4 and the mode in column 6.
  WriteCell(*MsflexGrid1[0], r, 5,
            DueDateText(Env().Game, r - 1, Whole(inputs_.At(r, 4)), int(inputs_.At(r, 6))));
}

void TransportWindow::ShowModeCell(int r) {
  // Column 6 holds the mode: 0 is regular, and any other value is express, drawn in red.
  const bool express = inputs_.At(r, 6) != 0;
  WriteCell(*MsflexGrid1[0], r, 6, express ? "Express" : "Regular");
  SetLook(*MsflexGrid1[0], r, 6, {.Fore = express ? kTranspRed : kTranspBlack});
}

void TransportWindow::MsflexGrid1_Click(int r, int c) {
  WindowEnvironment& env = Env();
  FlexGrid& grid = *MsflexGrid1[0];
  // The clicked cell is remembered first, because the spin bar, the amount editor and
  // execute_Click all work from selectedRow_ and selectedColumn_.
  selectedRow_ = r;
  selectedColumn_ = c;
  // A click on the grid leaves the view of shipments under way, so the map shows the entry's
  // preview again.
  if (activitiesShown_) Command5_Click();
  Image8->hide();
  if (Products() == 0) return;
  // A fixed cell first: the row of a heading belongs to no unit.
  if (r < grid.FixedRows() || c < grid.FixedCols()) {
    selectedRow_ = selectedColumn_ = 0;
    return;
  }
  // Data rows map one to one onto units, so a row beyond Units() belongs to no unit and is
  // ignored.
  if (r < 1 || r > Units()) return;
  // A unit whose status is not 0 takes no entry, and the decision grid is cleared instead.
  if (env.Game.LiveCompany.UnitStatus[size_t(r - 1)] != 0) {
    ClearDecisionGrid(0);
    return;
  }
  // The due date and mode columns (5 and 6) are not edited by a click, so the function stops once
  // the selection is stored.
  if (c > 4) return;
  // The row's mode follows the option buttons: with Option1(0) set it is regular (0), otherwise
  // express (1).
  inputs_.Set(r, 6, Option1[0]->Value() ? 0 : 1);
  // The preview route, its arrowheads and its box are hidden until DrawRouteArrow draws them for
  // this row.
  for (QWidget* w : std::initializer_list<QWidget*>{Line6[0], Line7[0], Line8[0], Picture1}) w->hide();
  // Empty cells of a fresh row get defaults for columns 2 to 4 (the first product, amount 0 and
  // the first unit), and their stored inputs are set to 0 to match.
  const std::string defaults[3] = {LiveProductName(env.Game, 0), "0", GetUnitName(env.Game, 0)};
  for (int k = 2; k <= 4; ++k)
    if (grid.TextMatrix(r, k).isEmpty()) {
      inputs_.Set(r, k, 0);
      WriteCell(grid, r, k, defaults[k - 2]);
    }
  QLineEdit* editor = TextGrid();
  // For the amount the editor shows the plain number, for example 1500, so it can be typed over;
  // other columns show the cell's text.
  editor->setText(c == 3 ? QString::fromStdString(Format(inputs_.At(r, 3), "0")) : grid.TextMatrix(r, c));
  PlaceEditBoxOnCell(env, grid, *Frame4[0], r, c);
  ShowDueDate(r);
  ShowModeCell(r);
  DrawRouteArrow(0, r - 1, Whole(inputs_.At(r, 4)), 0, 0);
  // On the amount column a click on the bar's track steps by 10 and an arrow steps by 1; product
  // and destination always step one at a time.
  HScroll1[0]->SetLargeChange(c == 3 ? 10 : 1);
  HScroll1[0]->SetSmallChange(1);
  // One row at a time shows an entry.
  for (int row = 1; row < grid.Rows(); ++row)
    if (row != r)
      for (int col = 2; col < grid.Cols(); ++col) WriteCell(grid, row, col, "");
  ShowPreviewCaption(r);
  // Marks an entry as in progress, with the unit labels drawn for product slot 0, the default
  // product just written.
  decisionEntered_ = true;
  labelProductSlot_ = 0;
  ShowUnitLabels(labelProductSlot_);
  grid.SetRow(r);
  grid.SetCol(c);
  // RowCheck comes last so that it judges the row after all of its inputs are set.
  RowCheck(r);
  // Only the amount is typed; for product and destination the keys go to the spin bar.
  if (c != 3) HScroll1[0]->setFocus();
}

void TransportWindow::HScroll1_Change() {
  WindowEnvironment& env = Env();
  FlexGrid& grid = *MsflexGrid1[0];
  VbScrollBar& bar = *HScroll1[0];
  // The bar works as a spinner. It is put back to 0 after each step, so v is the size and
  // direction of a single step.
  const int v = bar.Value();
  const int r = selectedRow_, c = selectedColumn_;
  if (Products() == 0) return;
  if (r < grid.FixedRows() || c < grid.FixedCols()) {
    selectedRow_ = selectedColumn_ = 0;
    return;
  }
  if (r < 1 || r > Units() || c > 4) return;
  if (env.Game.LiveCompany.UnitStatus[size_t(r - 1)] != 0) return;
  // Putting the bar back to 0 at the end raises this handler again. The flag swallows that second
  // call, so one press counts once.
  if (spinResetPending_) {
    spinResetPending_ = false;
    return;
  }
  grid.SetRow(r);
  grid.SetCol(c);
  Image8->hide();
  inputs_.Set(r, 6, Option1[0]->Value() ? 0 : 1);
  QLineEdit* editor = TextGrid();
  if (c == 3) {
    // SpinAmount works out the new amount from the old amount and the step.
    inputs_.Set(r, 3, SpinAmount(inputs_.At(r, 3), v));
    const std::string amount = Format(inputs_.At(r, 3), "0");
    editor->setText(QString::fromStdString(amount));
    WriteCell(grid, r, 3, amount);
  } else if (c == 4) {
    // SpinStep works out the next destination index from the current one, the unit count and the
    // step. The cell, editor, due date and route preview then follow it.
    inputs_.Set(r, 4, SpinStep(Whole(inputs_.At(r, 4)), Units(), v));
    WriteCell(grid, r, 4, GetUnitName(env.Game, int(inputs_.At(r, 4))));
    editor->setText(grid.TextMatrix(r, 4));
    ShowDueDate(r);
    DrawRouteArrow(0, r - 1, int(inputs_.At(r, 4)), 0, 0);
  } else {
    // The product steps the same way within Products().
    inputs_.Set(r, 2, SpinStep(Whole(inputs_.At(r, 2)), Products(), v));
    WriteCell(grid, r, 2, LiveProductName(env.Game, int(inputs_.At(r, 2))));
    editor->setText(grid.TextMatrix(r, 2));
  }
  ShowPreviewCaption(r);
  decisionEntered_ = true;
  // The unit labels are redrawn for the product that is now in the row.
  labelProductSlot_ = Whole(inputs_.At(r, 2));
  ShowUnitLabels(labelProductSlot_);
  RowCheck(r);
  if (bar.Value() != 0) {
    spinResetPending_ = true;
    bar.SetValue(0);
  }
}

void TransportWindow::Option1_Click(int) {
  WindowEnvironment& env = Env();
  if (activitiesShown_) Command5_Click();
  // Regular shipments draw the preview in the window text colour, express shipments in red.
  const uint32_t colour = Option1[0]->Value() ? kTranspWindowText : kTranspRed;
  for (VbLine* line : {Line6[0], Line7[0], Line8[0]}) line->SetBorderColor(colour);
  Picture1->SetBackColor(colour);
  const int r = selectedRow_;
  // When a row is selected, its stored mode, due date, mode cell and route preview are redone for
  // the new mode.
  if (r > 0) {
    inputs_.Set(r, 6, Option1[0]->Value() ? 0 : 1);
    ShowDueDate(r);
    ShowModeCell(r);
    DrawRouteArrow(0, r - 1, Whole(inputs_.At(r, 4)), 0, 0);
  }
  // An open tariff panel follows the mode.
  if (Frame5[1]->isVisible() || Frame5[2]->isVisible()) {
    // Frame5(1) and Frame5(2) are the two tariff panels, and whichever is open is swapped for the
    // other. With Frame5(2) open, show is 1 and Frame5(2) is hidden; with Frame5(1) open, the
    // reverse.
    const int show = Frame5[2]->isVisible() ? 1 : 2;
    Frame5[size_t(3 - show)]->hide();
    FitTariffPanel(show);
    CenterFormOnScreen(env, Frame5[size_t(show)]);
    Frame5[size_t(show)]->show();
    Frame5[size_t(show)]->raise();
  }
}

// Whether the editor takes a typed key is left to the rules, given the key and the selected
// column.
bool TransportWindow::TextGrid_KeyPress(int KeyAscii) const { return AmountEditorTakes(KeyAscii, selectedColumn_); }

void TransportWindow::TextGrid_Change() {
  const int r = selectedRow_, c = selectedColumn_;
  // A row or column of 0 means nothing is selected, as ClosingSteps leaves it, so the editor's
  // text goes nowhere.
  if (r <= 0 || c <= 0) return;
  FlexGrid& grid = *MsflexGrid1[0];
  grid.SetRow(r);
  grid.SetCol(c);
  // Only the amount column is typed into; the text of the other columns changes through the spin
  // bar.
  if (c != 3) return;
  const double value = Val(TextGrid()->text().toStdString());
  // The amount with its digit grouping; a zero amount reads "0", as the cell showed it before.
  WriteCell(grid, r, 3, OddBlank(3 + r) + FormatAmount(Env().Game, value, 1));
  // The stored amount is what RowCheck and execute_Click read; the cell only shows it.
  inputs_.Set(r, 3, value);
  ShowPreviewCaption(r);
  Image8->hide();
  RowCheck(r);
}

void TransportWindow::TextGrid_GotFocus() {
  // Except on the amount column, focus moves straight to the spin bar, so the keys step the
  // product or destination.
  if (selectedColumn_ != 3) HScroll1[0]->setFocus();
}

void TransportWindow::TextGrid_KeyDown(int KeyCode) {
  const int r = selectedRow_;
  // Up and down move the entry to the neighbouring row by clicking it on the same column; the move
  // stays within rows 1 to Rows()-1.
  if (KeyCode == kKeyUp && r > 1) MsflexGrid1_Click(r - 1, selectedColumn_);
  if (KeyCode == kKeyDown && r > 0 && r < MsflexGrid1[0]->Rows() - 1) MsflexGrid1_Click(r + 1, selectedColumn_);
}

void TransportWindow::TextGrid_KeyUp(int KeyCode) {
  // Enter puts the editor away, and after a row change the caret goes back to the start of the
  // text.
  if (KeyCode == kKeyEnter) TextGrid()->hide();
  if (KeyCode == kKeyUp || KeyCode == kKeyDown) TextGrid()->setCursorPosition(0);
}

void TransportWindow::RepeatButton_Click() {
  WindowEnvironment& env = Env();
  // The last shipment this window sent, as execute_Click stored it after the intake accepted it.
  const TransportRecord& L = memory_.LatestTransportDecision;
  if (Products() == 0) return;
  if (activitiesShown_) Command5_Click();
  command3_Click();
  Image8->hide();
  // The latest shipment may be another corporation's, chosen since: nothing to repeat here.
  if (L.FromUnit >= Units() || L.ToUnit >= Units() || L.Product >= Products()) return;
  FlexGrid& grid = *MsflexGrid1[0];
  // The row of the source unit: unit 0 is on row 1.
  const int r = L.FromUnit + 1;
  grid.SetRow(r);
  // The grid scrolls so that the row is visible, with the top row at most four rows from the end.
  // For example, with 10 rows and source row 8 the top row is 6.
  if (grid.Rows() > 4) grid.SetTopRow(std::min(r, grid.Rows() - 4));
  inputs_.Set(r, 4, L.ToUnit);
  inputs_.Set(r, 2, L.Product);
  // The amount is capped to the stock the source unit has of the product now, and never goes below
  // 0. For example, 500 sent before with 300 available gives 300.
  inputs_.Set(r, 3, std::max(0.0f, std::min(L.Amount, env.Game.LiveCompany.InventoryAvailable(L.FromUnit, L.Product))));
  // Mode 0 selects Option1(0) (regular) and any other mode selects Option1(1); column 6 follows
  // the same rule.
  Option1[L.Mode == 0 ? 0 : 1]->SetValue(true);
  inputs_.Set(r, 6, L.Mode == 0 ? 0 : 1);
  WriteCell(grid, r, 2, OddBlank(2 + r) + LiveProductName(env.Game, L.Product));
  WriteCell(grid, r, 3, OddBlank(3 + r) + Format(inputs_.At(r, 3), "0"));
  SetLook(grid, r, 3, {.Alignment = kRightCentre});
  // The destination cell names the unit by its one-based number, so unit index 2 is shown as unit
  // number 3.
  WriteCell(grid, r, 4, OddBlank(4 + r) + "Unit" + Str(int(L.ToUnit) + 1));
  SetLook(grid, r, 4, {.Alignment = kLeftCentre});
  ShowDueDate(r);
  SetLook(grid, r, 5, {.Alignment = kRightCentre});
  ShowModeCell(r);
  SetLook(grid, r, 6, {.Alignment = kLeftCentre});
  DrawRouteArrow(0, r - 1, L.ToUnit, 0, 0);
  ShowPreviewCaption(r);
  decisionEntered_ = true;
  labelProductSlot_ = L.Product;
  ShowUnitLabels(labelProductSlot_);
  // Only a positive amount selects the row and enables execute. With no stock left, the entry is
  // shown but cannot be sent.
  if (inputs_.At(r, 3) > 0) {
    MsflexGrid1_Click(r, 6);
    SetButtonEnabled(execute, -1);
  }
  TextGrid()->hide();
  selectedColumn_ = 0;
  selectedRow_ = r;
}

// ---- sending --------------------------------------------------------------------------------------

void TransportWindow::execute_Click() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  // Before the first quarter no shipment is taken: the player is told, and the entry stays as it
  // is.
  if (game.CurrentQuarter < 1) {
    env.Platform.MessageBox.MsgBox(PrematureMessage(game.BaseYear), vbExclamation, kPrematureTitle);
    return;
  }
  // A row or column of 0 means no entry is selected, so the button does nothing.
  if (selectedRow_ == 0 || selectedColumn_ == 0) return;
  const int r = selectedRow_;
  const int source = r - 1;
  const double a = inputs_.At(r, 3);
  const int d = Whole(inputs_.At(r, 4));
  const int p = Whole(inputs_.At(r, 2));
  // Source, destination and product must be indices the live game knows. Whole turns a stored
  // value that is out of range into -1, which fails this test.
  const bool known = source >= 0 && source < Units() && d >= 0 && d < Units() && p >= 0 && p < Products();
  // An unknown index, an amount of 0, a shipment to its own unit, or more than the available stock
  // discards the entry without asking the player.
  if (!known || a == 0 || d == source || static_cast<float>(a) > game.LiveCompany.InventoryAvailable(source, p)) {
    ClearDecisionGrid(0);
    Image8->hide();
    ClosingSteps();
    return;
  }
  PlaySoundEffect(env, 6);
  // Any answer other than Yes discards the entry without sending it.
  if (env.Platform.MessageBox.MsgBox("Are you really sure?", vbYesNo | vbQuestion, "Execute Transport") != vbYes) {
    ClosingSteps();
    return;
  }
  // The game went on while the question was open: the units and the stock are read afresh.
  TransportRecord& current = game.Decisions.CurrentTransportDecision;
  current.FromUnit = uint8_t(source);
  current.ToUnit = uint8_t(d);
  // A message that is not empty means one of the two units cannot take part; the player sees it
  // and nothing is sent.
  const std::string refusal = NotOperationalMessage(game.LiveCompany, source, d);
  if (!refusal.empty()) {
    PlaySoundEffect(env, 4);
    env.Platform.MessageBox.MsgBox(refusal, vbCritical, "Execution Violation");
    ClosingSteps();
    return;
  }
  current.Product = uint8_t(p);
  // The amount is capped again at the stock left now. For example, 400 entered with 250 left sends
  // 250.
  current.Amount = static_cast<float>(std::min(a, double(game.LiveCompany.InventoryAvailable(source, p))));
  current.Mode = uint8_t(inputs_.At(r, 6) != 0 ? 1 : 0);
  // Stock sold out while the question was open: nothing is left to send, and no fixed cost is paid.
  if (current.Amount <= 0) {
    ClosingSteps();
    return;
  }
  // The shipment goes to the intake in the name of the player's own corporation, and any refusal
  // text it returns is shown as it stands.
  const IntakeResult result =
      Shipment{current.FromUnit, current.Amount, current.ToUnit, current.Product,
               current.Mode == 0 ? ShipmentMode::Regular : ShipmentMode::Express}
          .Submit(game, game.OwnCorporation);
  if (!result.accepted) {
    PlaySoundEffect(env, 4);
    env.Platform.MessageBox.MsgBox(result.refusal, vbCritical, "Execution Violation");
  } else {
    // Only an accepted shipment becomes the one that Repeat offers.
    memory_.LatestTransportDecision = current;
    // The intake's own read of the live file redrew the window before the shipment was listed;
    // the redraw after the log must not be held back by it.
    memory_.LastDisplayRefresh.reset();
    ShowDecisionLog(env, game.OwnCorporation, 80);
  }
  // Every path past the confirmation ends in ClosingSteps, so the grid never keeps a sent or
  // refused entry.
  ClosingSteps();
}

void TransportWindow::ClosingSteps() {
  // With the selection at 0, the spin bar, the editor and execute ignore input until the next
  // click on the grid.
  selectedRow_ = selectedColumn_ = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{Line6[0], Line7[0], Line8[0], Picture1}) w->hide();
  ClearDecisionGrid(0);
  // The unit labels are redrawn for the product slot last shown.
  ShowUnitLabels(labelProductSlot_);
  TextGrid()->hide();
}

// ---- shipments on the map ----------------------------------------------------------------------------

VbImage* TransportWindow::MakeVehicle(int index) {
  // Each new vehicle is a child of the window, so the window deletes it if DrawActivities has not
  // already done so. Its tooltip is copied from Image13(0).
  auto* vehicle = new VbImage(this, Env().Platform.Screen);
  vehicle->SetStretch(true);
  vehicle->setToolTip(Image13[0]->toolTip());
  vehicle->hide();
  // The index is captured by value, so every vehicle reports its own shipment to the press
  // handlers.
  connect(vehicle, &VbImage::MouseDown, this, [this, index](int button, int, float, float) { Activity_MouseDown(index, button); });
  connect(vehicle, &VbImage::MouseUp, this, [this, index](int, int, float, float) { Activity_MouseUp(index); });
  return vehicle;
}

VbLabel* TransportWindow::MakeActivityLabel(int index) {
  // Label1(0) is the pattern that each new shipment label copies for font, alignment, colour and
  // tooltip.
  const VbLabel& design = *Label1[0];
  auto* label = new VbLabel(this, Env().Platform.Screen);
  label->SetLayoutFont(design.font());
  label->SetAlignment(design.Alignment());
  label->SetBorderStyle(1);
  label->SetWordWrap(true);
  label->SetAutoSize(true);
  label->SetForeColor(design.ForeColor());
  label->setToolTip(design.toolTip());
  label->hide();
  connect(label, &VbLabel::MouseDown, this, [this, index](int button, int, float, float) { Activity_MouseDown(index, button); });
  connect(label, &VbLabel::MouseUp, this, [this, index](int, int, float, float) { Activity_MouseUp(index); });
  return label;
}

VbLine* TransportWindow::MakeRouteLine(int) {
  // New route lines copy the width and colour of Line6(0).
  auto* line = new VbLine(this, Env().Platform.Screen);
  line->SetBorderWidth(Line6[0]->BorderWidth());
  line->SetBorderColor(Line6[0]->BorderColor());
  line->hide();
  return line;
}

bool TransportWindow::DrawRouteArrow(int index, int fromUnit, int toUnit, float progress, int mode) {
  // Returns whether a route was drawn. The index selects the route line, and 0 also serves as the
  // entry's preview.
  if (index < 0 || index >= int(Line6.size())) return false;
  // With the shipments under way hidden, the route is the entry's preview with arrowheads and a
  // box; otherwise it is a shipment with its vehicle.
  const bool preview = !activitiesShown_;
  Line6[size_t(index)]->hide();
  if (preview) {
    Line7[0]->hide();
    Line8[0]->hide();
  }
  Picture1->hide();
  // A shipment to its own unit has no route, so the line just hidden stays hidden.
  if (toUnit == fromUnit) return false;
  // A unit without a circle on the ring (another corporation's, a damaged list) has no route.
  const int circles = int(circles_.size());
  if (fromUnit < 0 || toUnit < 0 || fromUnit >= circles || toUnit >= circles) return false;
  const RouteGeometry route = RouteBetween(circles_[size_t(fromUnit)], circles_[size_t(toUnit)]);
  if (!route.Drawn) return false;
  VbLine& line = *Line6[size_t(index)];
  line.SetCoordinates(route.X1, route.Y1, route.X2, route.Y2);
  // The preview takes its mode from the option buttons, while a listed shipment takes it from its
  // record.
  const bool express = preview ? !Option1[0]->Value() : mode != 0;
  const VehiclePicture vehicle = VehicleFor(route, express);
  // Ships have a left-facing and a right-facing picture in Image5. The other vehicles are in
  // Image4, starting at enum value 2 for Image4(0).
  const QPixmap& picture = vehicle == VehiclePicture::ShipLeft    ? Image5[0]->Picture()
                           : vehicle == VehiclePicture::ShipRight ? Image5[1]->Picture()
                                                                  : Image4[size_t(int(vehicle) - 2)]->Picture();
  if (preview) {
    // Line7 and Line8 are the two arrowhead strokes drawn from the route's end point.
    Line7[0]->SetCoordinates(route.X2, route.Y2, route.Head7.X, route.Head7.Y);
    Line8[0]->SetCoordinates(route.X2, route.Y2, route.Head8.X, route.Head8.Y);
    // The box of the shipment stands on the middle of its route, kept in the part of the window
    // the player sees when that lies out of sight.
    const TwipBox box = PreviewBox(route, kPreviewBoxWidth, kPreviewBoxHeight);
    PlaceFloating(Env(), Picture1, {box.Left, box.Top, box.Width, box.Height}, Reckoning::OnWindow);
    const uint32_t colour = Option1[0]->Value() ? kTranspWindowText : kTranspRed;
    for (VbLine* l : {Line6[0], Line7[0], Line8[0]}) l->SetBorderColor(colour);
    Picture1->SetBackColor(colour);
    line.show();
    Line7[0]->show();
    Line7[0]->raise();
    Line8[0]->show();
    Line8[0]->raise();
    Picture1->show();
    Picture1->raise();
    Image9->SetPicture(picture);
  } else {
    // The vehicle stands along the route at its progress, and its label is placed from the
    // vehicle's box.
    const TwipBox box = VehicleBox(route, progress, kVehicleWidth, kVehicleHeight);
    VbImage& image = *Image13[size_t(index)];
    image.Place(box.Left, box.Top, box.Width, box.Height);
    VbLabel& label = *Label1[size_t(index)];
    const TwipBox under = VehicleLabelBox(box, label.WidthTwips(), label.HeightTwips());
    label.Place(under.Left, under.Top, under.Width, under.Height);
    // Shipments under way draw their routes in one colour, whatever their mode.
    line.SetBorderColor(kTranspActivityRoute);
    line.show();
    image.SetPicture(picture);
  }
  return true;
}

void TransportWindow::DrawActivities(const ActivityListing& listing) {
  // One route, label and vehicle per shipment shown. The elements of the last refresh are used
  // again rather than made anew, which keeps a refresh of a hundred shipments quick; those left
  // over go.
  const int count = shownActivityCount_;
  // Element 0 is always kept, since it is the designed control and the preview's line. For
  // example, with 3 shipments shown, elements 0 to 2 remain and the rest are deleted.
  const size_t keep = size_t(std::max(count, 1));
  for (size_t i = keep; i < Line6.size(); ++i) delete Line6[i];
  for (size_t i = keep; i < Label1.size(); ++i) delete Label1[i];
  for (size_t i = keep; i < Image13.size(); ++i) delete Image13[i];
  // The vectors are cut back to the elements that remain, so they hold no pointer to a deleted
  // control.
  Line6.resize(std::min(Line6.size(), keep));
  Label1.resize(std::min(Label1.size(), keep));
  Image13.resize(std::min(Image13.size(), keep));
  // Missing elements from index 1 up are created, and every element is hidden and raised above the
  // map until a shipment draws it.
  for (int i = 1; i < count; ++i) {
    if (size_t(i) >= Line6.size()) Line6.push_back(MakeRouteLine(i));
    Line6[size_t(i)]->hide();
    Line6[size_t(i)]->raise();
    if (size_t(i) >= Label1.size()) Label1.push_back(MakeActivityLabel(i));
    Label1[size_t(i)]->hide();
    Label1[size_t(i)]->raise();
    if (size_t(i) >= Image13.size()) Image13.push_back(MakeVehicle(i));
    Image13[size_t(i)]->hide();
    Image13[size_t(i)]->raise();
  }
  // With no shipments, element 0 is hidden too, because it was kept.
  if (count == 0) {
    Line6[0]->hide();
    Label1[0]->hide();
    Image13[0]->hide();
    return;
  }
  const double gameDate = Env().Game.GameDate;
  // One progress value per shown shipment, worked out from the game date and the shipment's
  // decision and arrival days.
  memory_.ActivityProgress.resize(size_t(count));
  // The shown count may be larger than the listing, and only rows that exist are drawn.
  for (int i = 0; i < count && i < int(listing.Rows.size()); ++i) {
    const TransportRecord& r = listing.Rows[size_t(i)].Record;
    memory_.ActivityProgress[size_t(i)] = ShipmentProgress(gameDate, r.DecisionDay, r.ArrivalDay);
    VbLabel& label = *Label1[size_t(i)];
    label.SetCaption(ActivityLabelCaption(Env().Game, r.Product, r.Amount));
    // Regular shipments get a black label, express shipments a red one.
    label.SetBackColor(r.Mode == 0 ? kTranspBlack : kTranspRed);
    // A shipment with no route on the map shows neither its label nor its vehicle.
    if (!DrawRouteArrow(i, r.FromUnit, r.ToUnit, memory_.ActivityProgress[size_t(i)], r.Mode)) {
      label.hide();
      Image13[size_t(i)]->hide();
      continue;
    }
    label.show();
    label.raise();
    Image13[size_t(i)]->show();
    Image13[size_t(i)]->raise();
  }
}

void TransportWindow::Command5_Click() {
  command3_Click();
  // Toggles between the entry preview and the shipments under way; the button's icon and the
  // border colours of the ring and circles show which view is on.
  activitiesShown_ = !activitiesShown_;
  const uint32_t border = activitiesShown_ ? kTranspDarkBlue : kTranspYellow;
  Command5->setIcon(QIcon(Image14[activitiesShown_ ? 1 : 0]->Picture()));
  Shape2->SetBorderColor(border);
  for (VbShape* circle : Shape6) circle->SetBorderColor(border);
  if (activitiesShown_) {
    // Turning the view on draws the shipments through update_display, and ShowUnitLabels gets -1
    // instead of a product slot.
    update_display(0);
    ShowUnitLabels(-1);
    Command5->setToolTip("Hide transport activities");
    return;
  }
  // Turning it off hides every shipment element and centres the preview caption and vehicle
  // picture across the width of Picture1.
  for (auto* w : Line6) w->hide();
  for (auto* w : Label1) w->hide();
  for (auto* w : Image13) w->hide();
  const ScreenMetrics& m = Env().Platform.Screen;
  const double inner = m.ToTwips(Picture1->width());
  for (QWidget* w : std::initializer_list<QWidget*>{Label7, Image9}) {
    const TwipsRect r = GeometryInTwips(w, m);
    PlaceTwips(w, m, (inner - r.Width) / 2, r.Top, r.Width, r.Height);
  }
  Command5->setToolTip("Show transport activities");
}

// Swaps text and back colour of the shipment's row; on the press a text colour of 0 turns into a
// back colour of 1, so that the row does not read "no colour".
void TransportWindow::SwapRowColours(int row, bool blackBecomesOne) {
  FlexGrid& grid = *MsflexGrid3[0];
  // Rows outside the data rows are ignored, and column 0 keeps its colours.
  if (row < 1 || row >= grid.Rows()) return;
  for (int c = 1; c < grid.Cols(); ++c) {
    grid.SetRow(row);
    grid.SetCol(c);
    const uint32_t fore = grid.CellForeColor(), back = grid.CellBackColor();
    grid.SetCellForeColor(back);
    grid.SetCellBackColor(blackBecomesOne && fore == 0 ? kTranspBlack : fore);
  }
}

void TransportWindow::Activity_MouseDown(int Index, int Button) {
  // The index must lie within both vectors, which DrawActivities may have shortened since the
  // element was made.
  if (Index < 0 || Index >= int(Image13.size()) || Index >= int(Label1.size())) return;
  // Button 1 brings the vehicle and its label to the front, and any other button sends them
  // behind.
  if (Button == 1) {
    Image13[size_t(Index)]->raise();
    Label1[size_t(Index)]->raise();
  } else {
    Image13[size_t(Index)]->lower();
    Label1[size_t(Index)]->lower();
  }
  // The shipment's row in MsflexGrid3(0) is Index+1, and it is highlighted by swapping its
  // colours.
  SwapRowColours(Index + 1, true);
  pressedActivity_ = Index;
}

// Releasing any vehicle or label ends the press through PutAwayPress, whatever its index.
void TransportWindow::Activity_MouseUp(int) { PutAwayPress(); }

// ---- the log panel -----------------------------------------------------------------------------------

void TransportWindow::logbutton_Click(int Index) {
  // Only log button 0 opens the log panel.
  if (Index != 0) return;
  WindowEnvironment& env = Env();
  PlaySoundEffect(env, 9);
  CenterFormOnScreen(env, Frame5[0]);
  Frame5[0]->show();
  ShowDecisionLog(env, env.Game.OwnCorporation, 8);
  // The log button is disabled once the panel is shown.
  SetButtonEnabled(logbutton[0], 0);
  Frame5[0]->raise();
  env.Platform.Cursor.SetMousePointer(vbArrow);
}

// Refresh does what log button 0 does, so it shows the log again; other indices do nothing.
void TransportWindow::refreshbutton_Click(int Index) { logbutton_Click(Index); }

}  // namespace krvg
