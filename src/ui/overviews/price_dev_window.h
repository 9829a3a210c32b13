// The price development window PriceDev: the course of the security quotations, the regions'
// material prices and their business cycle index from the first game day to the end of the
// current quarter, with the values at a date while a mouse button is held on the chart. The chart
// itself is price_chart_logic's drawing, which display() replays on Picture1.
#pragma once

#include <array>

#include "ui/framework/form.h"
#include "ui/overviews/price_chart_logic.h"

class QGroupBox;
class QPlainTextEdit;

namespace krvg {

class FlexGrid;
class VbLabel;
class VbLine;
class VbOptionButton;
class VbPictureBox;
class WindowShell;

inline constexpr const char* kPriceDevClass = "PriceDev";
inline constexpr int kPriceDevCommentsPage = 12;
inline constexpr int kPriceDevActivationSound = 9;

class PriceDev : public Form, public IDisplay {
  Q_OBJECT
 public:
  explicit PriceDev(WindowEnvironment& env);
  ~PriceDev() override;

  void formLoad() override;
  void formActivate() override;
  // The values at the pressed point show only while the chart is held.
  void PutAwayPress() override;

  // Redraws the whole chart of the chosen series.
  void display() override;

  void Option1_Click(int Index);
  void Picture1_MouseDown(int Button, float X);
  void Picture1_MouseUp();

  // The chosen series, 0 when the window loads.
  int ChartKind = 0;
  // The drawing on show, as display() made it.
  const ChartDrawing& Drawing() const { return drawing_; }

  VbPictureBox* Picture1 = nullptr;
  VbLabel* Label1 = nullptr;
  VbLine* Line3 = nullptr;
  VbLabel* Label6 = nullptr;
  QGroupBox* Frame5 = nullptr;
  FlexGrid* MsflexGrid1 = nullptr;
  QWidget* Frame1 = nullptr;
  std::array<VbOptionButton*, kChartKinds> Option1{};
  QPlainTextEdit* Text1 = nullptr;

 private:
  void FindControls();
  void WireControls();
  void Paint(const ChartDrawing& drawing);
  void PlaceMarker();
  // Chart x to the picture box's pixels, border included.
  double PixelX(double x) const;

  WindowShell* shell_ = nullptr;
  ChartDrawing drawing_;
};

void RegisterPriceDevWindow(WindowEnvironment& env);

}  // namespace krvg
