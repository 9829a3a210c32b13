// The figure breakdown pop-up of the statement and overview windows: the grid MSFlexGrid200 of
// the window on show, which paints a table of figures (figures/figure_table.h), sits beside the
// pressed figure while a mouse button is held and, when it reaches past the window's right edge,
// waits a moment and then slides left until it fits. The release hides it and stops the slide.
//
// The wait runs on the game's monotonic clock and the slide on a timer, so the window goes on
// taking events meanwhile: a release during the wait or the slide hides the pop-up at once.
#pragma once

#include <optional>

#include <QObject>
#include <QTimer>

#include "figures/balance_sheet_breakdown.h"
#include "figures/breakdown_frame.h"
#include "figures/figure_table.h"
#include "platform/screen_metrics.h"
#include "ui/framework/figure_popup_logic.h"

class QWidget;

namespace krvg {

class FlexGrid;
class IClock;
struct WindowEnvironment;

// Paints the table into CurrentForm's MSFlexGrid200 with the pop-up's look (white Times New Roman
// on black, free merging of the rows and columns the table flags and of no others), sizes the
// grid to its cells with one grid line each, and shows it in front where it stands. Returns the
// grid, or nullptr when the window on show has none.
FlexGrid* RenderFigureTable(WindowEnvironment& env, const FigureTable& table);

// Places CurrentForm's pop-up beside the point (x, y) of the pressed grid (a control of the
// window, or inside a frame of it) and, with a pause, lets it slide left after the pause when it
// reaches beyond the window's width less 100 twips. Without a pause it stays where it is put.
void PlaceFigurePopup(WindowEnvironment& env, const QWidget& pressedGrid, double x, double y, PopupAnchor anchor,
                      std::optional<double> pauseSeconds);

// Hides CurrentForm's pop-up and stops its slide.
void HideFigurePopup(WindowEnvironment& env);

// The breakdown of a profit and loss item: the frame's loads, then the item's table, when it has
// one, painted into CurrentForm's pop-up (which the caller then places). item is the row of the
// profit and loss window's account grid; period the stored quarter of the stored kinds (the
// current kinds end with the live state); corporation 1 to NumberOfCorporations.
void ShowProfitAndLossItemBreakdown(WindowEnvironment& env, int item, int period, int corporation,
                                    AccountKind account, BreakdownSource source);

// The breakdown of a balance-sheet item (figures/balance_sheet_breakdown.h): the shown period
// read where the request asks for it, then the item's table, when it has one, painted into
// CurrentForm's pop-up (which the caller then places). A damaged company file is the caller's to
// tell (DataFileError).
void ShowBalanceSheetItemBreakdown(WindowEnvironment& env, const BalanceSheetBreakdownRequest& request);

// Where a pop-up is and how it slides; one lives on each pop-up grid.
class FigurePopupSlide : public QObject {
  Q_OBJECT
 public:
  // The slide of the grid, made on first use.
  static FigurePopupSlide& Of(FlexGrid& grid, IClock& clock, const ScreenMetrics& metrics);

  // The pop-up's place and size in twips as last set.
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetPlace(double left, double top);
  void SetSize(double width, double height);

  // Waits the pause, then moves 10 twips left a step while the pop-up reaches beyond
  // windowWidth less 100 twips. Nothing happens when it fits already.
  void Start(double windowWidth, double pauseSeconds);
  void Stop();
  bool Active() const { return timer_.isActive(); }
  // One turn of the timer: stops when the pop-up was hidden or fits, waits out the pause, or
  // moves one step.
  void Tick();

  static constexpr int kStepMilliseconds = 5;

 private:
  FigurePopupSlide(FlexGrid& grid, IClock& clock, const ScreenMetrics& metrics);
  void Apply();

  FlexGrid& grid_;
  IClock& clock_;
  ScreenMetrics metrics_;
  // Ours, and so the window's (the slide is its pop-up grid's object): it stops when the window goes.
  QTimer timer_{this};
  double left_ = 0.0, top_ = 0.0, width_ = 0.0, height_ = 0.0;
  double windowWidth_ = 0.0;
  double pauseSeconds_ = 0.0;
  double pauseStart_ = 0.0;
};

}  // namespace krvg
