// The transport decisions window `Transp`: the decision grid of shipments between the corporation's
// own units, the shipments under way, the map of the units on a ring with their status colours and
// stock, the unit information pop-up, the small scene behind the map, the two tariff panels and the
// log panel. The rules are transport_logic's and transport_scene's; this class only places them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data/services.h"
#include "ui/framework/form.h"
#include "ui/framework/window_capabilities.h"
#include "ui/transport/transport_entry_logic.h"
#include "ui/transport/transport_logic.h"
#include "ui/transport/transport_scene.h"

class QPushButton;
class QTimer;
class QWidget;

namespace krvg {

class FlexGrid;
class FloatingPanel;
class KeyCatcher;
class VbImage;
class VbLabel;
class VbLine;
class VbOptionButton;
class VbPictureBox;
class VbScrollBar;
class VbShape;
class WindowShell;

inline constexpr const char* kTransportClass = "Transp";

// What the window keeps while it is unloaded (the registry destroys the window object): the
// scene's counters and its own random generator, the unit statuses seen at the last refresh and
// the time of that refresh.
struct TransportMemory {
  SceneCounters Scene;
  std::array<uint8_t, 21> KnownUnitStatus{};
  std::optional<double> LastDisplayRefresh;  // monotonic seconds
  std::unique_ptr<IRandom> SceneRandom;      // made on first use, seeded from the clock
  std::vector<float> ActivityProgress;       // per shipment on the map, in percent
  // The last shipment the intake accepted, for Repeat; kept for the whole game.
  TransportRecord LatestTransportDecision;
};

class TransportWindow : public Form, public IUpdateDisplaySpecial {
  Q_OBJECT
 public:
  TransportWindow(WindowEnvironment& env, TransportMemory& memory);
  ~TransportWindow() override;

  void formLoad() override;
  void formActivate() override;
  // A unit's figures and a pressed activity's row colours show only while the button is held.
  void PutAwayPress() override;

  // ---- display --------------------------------------------------------------------------------
  // Special True (-1) as the window is left through the shortcut menu.
  void update_display(int16_t Special) override;
  // The next update_display rewrites every unit row and colour, as after an activation.
  void RequestFullRefresh() { forceRelabel_ = true; }
  void LayOutTransportGrids();
  void ClearDecisionGrid(int grid);
  void ResetDecisionGridColours(int grid);
  void command3_Click();
  void ShowCellHint(FlexGrid& grid, QWidget& container, float X, float Y);

  // ---- the map -----------------------------------------------------------------------------------
  void PlaceUnitRing();
  void ShowUnitLabels(int productSlot);
  void ShowUnitInfo(int unit, float X, float Y);
  // A press and a release on the window's surface, X and Y in twips of the window.
  void Form_MouseDown(int Button, float X, float Y);
  void Form_MouseUp(int Button, float X, float Y);
  void Label6_MouseDown(int Index);
  void Label6_MouseUp(int Index);
  void Timer1_Timer();

  // ---- entering and sending a shipment ----------------------------------------------------------
  // A click on the decision grid, at the cell under the mouse.
  void MsflexGrid1_Click(int row, int col);
  void HScroll1_Change();
  void Option1_Click(int Index);
  void TextGrid_Change();
  void TextGrid_GotFocus();
  void TextGrid_KeyDown(int KeyCode);
  void TextGrid_KeyUp(int KeyCode);
  // Whether the editor takes the typed character.
  bool TextGrid_KeyPress(int KeyAscii) const;
  void RepeatButton_Click();
  void execute_Click();

  // ---- shipments on the map ----------------------------------------------------------------------
  void Command5_Click();
  // Preview (activities off) or shipment `index` (activities on); false when nothing is drawn.
  bool DrawRouteArrow(int index, int fromUnit, int toUnit, float progress, int mode);
  // A press on a shipment's vehicle or label (button 1 brings it to the front, others send it back)
  // and its release; both swap the colours of the shipment's row in the activities grid.
  void Activity_MouseDown(int Index, int Button);
  void Activity_MouseUp(int Index);

  // ---- panels ----------------------------------------------------------------------------------
  void logbutton_Click(int Index);
  void refreshbutton_Click(int Index);
  void Command6_Click();
  void closebutton_Click(int Index);
  void XL_Click(int Index);

  // ---- what tests and the benchmarks read --------------------------------------------------------
  const TransportMemory& Memory() const { return memory_; }
  const std::vector<TwipBox>& CircleBoxes() const { return circles_; }
  const std::vector<TwipBox>& LabelBoxes() const { return labels_; }
  const ScenePlaces& Scene() const { return scene_; }
  const ActivityCodes& Codes() const { return codes_; }
  int PlacedUnitCount() const { return placedUnitCount_; }
  int ShownActivityCount() const { return shownActivityCount_; }
  int LabelProductSlot() const { return labelProductSlot_; }
  bool DecisionEntered() const { return decisionEntered_; }
  const DecisionInputTable& DecisionInputs() const { return inputs_; }
  int SelectedRow() const { return selectedRow_; }
  int SelectedColumn() const { return selectedColumn_; }
  bool ActivitiesShown() const { return activitiesShown_; }

  // Controls.
  std::array<FlexGrid*, 1> MsflexGrid1{};
  std::array<FlexGrid*, 3> MsflexGrid2{};
  std::array<FlexGrid*, 1> MsflexGrid3{};
  FlexGrid* MsflexGrid150 = nullptr;
  std::array<QWidget*, 1> Frame4{};
  std::array<QWidget*, 1> Frame6{};
  std::array<FloatingPanel*, 3> Frame5{};
  VbShape* Shape2 = nullptr;
  std::vector<VbShape*> Shape6;  // element 0 from the design, the others made at run time
  std::vector<VbLabel*> Label6;
  std::array<VbImage*, 7> Image7{};  // 0 the hill, 1 the buoy, 3 to 6 the lighthouse (2 unused)
  std::array<VbImage*, 2> Image5{};
  std::array<VbImage*, 4> Image4{};
  std::array<VbImage*, 2> Image14{};
  VbImage* Image6 = nullptr;
  VbImage* Image8 = nullptr;
  VbImage* Image9 = nullptr;
  std::vector<VbImage*> Image13;
  std::vector<VbLabel*> Label1;
  std::vector<VbLine*> Line6;
  std::vector<VbLine*> Line7;
  std::vector<VbLine*> Line8;
  VbPictureBox* Picture1 = nullptr;
  VbLabel* Label7 = nullptr;
  std::array<VbOptionButton*, 2> Option1{};
  std::array<VbScrollBar*, 1> HScroll1{};
  QPushButton* execute = nullptr;
  QPushButton* command3 = nullptr;
  QPushButton* RepeatButton = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;
  std::array<QPushButton*, 1> logbutton{};
  std::array<QPushButton*, 1> refreshbutton{};
  std::array<QPushButton*, 3> closebutton{};
  std::array<QPushButton*, 4> XL{};
  KeyCatcher* Text1 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FindControls();
  void WireControls();
  void SetGridLooks();
  void SetUpScene();
  void ApplyScene();
  void RecolourUnitRows();
  void WriteActivities();
  void FillTariffGrids();
  // Tariff panel 1 or 2 as wide as its table, within the part of the screen the player sees.
  void FitTariffPanel(int Index);
  VbShape* MakeUnitCircle();
  VbLabel* MakeUnitLabel(int index);
  void HideUnitInfo();
  void RowCheck(int r);
  void ShowPreviewCaption(int r);
  void ShowDueDate(int r);
  void ShowModeCell(int r);
  void ClosingSteps();
  void DrawActivities(const ActivityListing& listing);
  void SwapRowColours(int row, bool blackBecomesOne);
  VbImage* MakeVehicle(int index);
  VbLabel* MakeActivityLabel(int index);
  VbLine* MakeRouteLine(int index);
  int Units() const;
  int Products() const;
  void PaintBackground();
  // The hill's box in twips: against the right end of the map, which is the screen's edge or, on
  // a window wider than the screen that scrolls, the window's own right edge.
  TwipBox HillBox() const;

  TransportMemory& memory_;
  WindowShell* shell_ = nullptr;
  // The window's own state, afresh at every load.
  DecisionInputTable inputs_;
  int selectedRow_ = 0;
  // The activity whose row colours a press has swapped, until its release swaps them back.
  int pressedActivity_ = -1;
  int selectedColumn_ = 0;
  bool decisionEntered_ = false;
  int labelProductSlot_ = -1;
  bool activitiesShown_ = false;
  int shownActivityCount_ = 0;
  bool forceRelabel_ = false;
  bool spinResetPending_ = false;
  ActivityListing shown_;
  int placedUnitCount_ = 0;
  ActivityCodes codes_;
  std::vector<TwipBox> circles_;
  std::vector<TwipBox> labels_;
  ScenePlaces scene_;
  QPixmap backgroundPicture_;
  QPixmap background_;
};

// Registers the transport window over its stand-in; the window's memory lives as long as the
// registration.
void RegisterTransportWindows(WindowEnvironment& env);

}  // namespace krvg
