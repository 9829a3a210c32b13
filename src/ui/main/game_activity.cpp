#include "ui/main/game_activity.h"

#include <QPainter>

#include "data/text_helpers.h"
#include "platform/flex_grid.h"
#include "platform/screen_metrics.h"
#include "platform/vb_image.h"
#include "ui/framework/form.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_environment.h"
#include "ui/main/game_activity_logic.h"
#include "ui/main/settings_panels.h"

namespace krvg {

namespace {

// A station light: grey when nothing is active, blue for the satellites, green for the main
// station.
QPixmap StationLight(const QColor& colour) {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
  p.setBrush(colour);
  p.drawEllipse(QPointF(16, 16), 11, 11);
  return picture;
}

}  // namespace

GameActivityGrid::GameActivityGrid(Form& mainWindow, QWidget* client) : QObject(&mainWindow), main_(mainWindow) {
  BuildLayout(mainWindow, client, GameActivityControlTable());
  grid_ = BuiltControl<FlexGrid>(mainWindow, "MsflexGrid2", 1);
  pictures_ = {StationLight(QColor(0xC0, 0xC0, 0xC0)), StationLight(QColor(0x30, 0x70, 0xE0)),
               StationLight(QColor(0x20, 0xB0, 0x40))};
  // The main window's Image3 pictures stand for the same, where it has none of its own.
  for (int i = 0; i < 3; ++i)
    if (auto* image = main_.ControlAs<VbImage>("Image3", i); image && image->Picture().isNull())
      image->SetPicture(pictures_[size_t(i)]);
}

WindowEnvironment& GameActivityGrid::Env() const { return main_.Env(); }

QPixmap GameActivityGrid::ActivityPicture(int index) const {
  if (auto* image = main_.ControlAs<VbImage>("Image3", index); image && !image->Picture().isNull())
    return image->Picture();
  return pictures_[size_t(index)];
}

void GameActivityGrid::Layout(const QWidget* clockPanel) {
  const GameContext& game = Env().Game;
  grid_->SetMergeCells(0);
  for (int c = 0; c < kActivityCols; ++c) grid_->SetColWidth(c, kActivityColWidths[size_t(c)]);
  grid_->SetRows(int(GameActivityRows(game).size()) + 1);
  for (int c = 0; c < kActivityCols; ++c) {
    grid_->SetRow(0);
    grid_->SetCol(c);
    grid_->SetText(QString::fromStdString(GetListItem(kActivityHeadList, c + 1)));
    if (c > 0) grid_->SetCellAlignment(4);
  }
  if (clockPanel) {
    // As high as its rows, so that every corporation shows, and as wide as the clock panel. It
    // stands beside the panel on its left, level with the panel's bottom edge: under the panel lie
    // the corporation box and the management-menu button, which the grid would cover.
    const double height = FlexGridModel::kDefaultRowHeight + kActivityRowHeight * (grid_->Rows() - 1) + 60;
    const ScreenMetrics& m = Env().Platform.Screen;
    const TwipsRect clock = GeometryInTwips(clockPanel, m);
    const double left = clock.Left - kActivityGap - clock.Width;
    PlaceFloating(Env(), grid_, {left, clock.Top + clock.Height - height, clock.Width, height}, Reckoning::OnWindow);
  }
}

bool GameActivityGrid::MenuGameActivity_Click() {
  const bool shown = !grid_->isVisibleTo(grid_->parentWidget());
  grid_->setVisible(shown);
  if (shown) grid_->raise();
  const auto rows = GameActivityRows(Env().Game);
  if (grid_->Rows() < int(rows.size()) + 1) grid_->SetRows(int(rows.size()) + 1);
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = int(i) + 1;
    grid_->SetRowHeight(r, kActivityRowHeight);
    grid_->SetTextMatrix(r, 0, QString::fromStdString(rows[i].Name));
    grid_->SetRow(r);
    grid_->SetCol(1);
    grid_->SetCellPicture(ActivityPicture(rows[i].MainPicture));
    grid_->SetCellPictureAlignment(4);
    grid_->SetCol(2);
    grid_->SetCellPicture(ActivityPicture(rows[i].SatellitePicture));
    grid_->SetCellPictureAlignment(4);
  }
  return shown;
}

}  // namespace krvg
