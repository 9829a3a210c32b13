// The Current Game Activity grid of the main window (MsflexGrid2(1)): beside the clock panel and
// as wide as it, hidden at start, switched on and off by the menu item "Current Game
// Activity", showing per corporation whether its main station and its satellites are active.
// The rows are game_activity_logic's.
#pragma once

#include <array>

#include <QObject>
#include <QPixmap>

class QWidget;

namespace krvg {

class FlexGrid;
class Form;
struct WindowEnvironment;

class GameActivityGrid : public QObject {
  Q_OBJECT
 public:
  // Builds the grid (hidden) on the main window's client area and registers it as MsflexGrid2(1).
  GameActivityGrid(Form& mainWindow, QWidget* client);

  // At the main window's load: beside the clock panel, as wide as it; the head row.
  void Layout(const QWidget* clockPanel);
  // The menu item: the grid's visibility switches (in front when shown) and its rows are written
  // afresh either way. Returns whether the grid is shown now, for the item's check mark.
  bool MenuGameActivity_Click();

  FlexGrid* Grid() const { return grid_; }
  // Image3(0) nothing active, Image3(1) satellites active, Image3(2) the main station active:
  // the main window's pictures where it has them, else the grid's own.
  QPixmap ActivityPicture(int index) const;

 private:
  WindowEnvironment& Env() const;
  Form& main_;
  FlexGrid* grid_ = nullptr;
  std::array<QPixmap, 3> pictures_;
};

}  // namespace krvg
