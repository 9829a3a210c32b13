// The corporate settings panels of the main window: Decision Authorities, Corporate Logotype,
// Corporate Units, Numerical Settings and Minimum Interval for Screen Updates (Frame1(0) to
// Frame1(4)), with the entry box Text1 that edits the unit names. The main window builds them
// once on its client area, calls LayoutAuthorityGrid at its load, opens the panels from its menu
// items, hides them all when another window takes over (HideAll) and lets start-up choose the
// stored screen-update option, which sets the refresh interval. While the logotype panel is open a 250 ms watcher follows the
// file "\KRVG Files\Corplogo.krvg". The rules are settings_panels_logic's.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include <QObject>
#include <QTimer>

#include "ui/framework/control_table.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QWidget;

namespace krvg {

class FlexGrid;
class Form;
class VbImage;
class VbLabel;
class VbOptionButton;
struct WindowEnvironment;

class SettingsPanels : public QObject {
  Q_OBJECT
 public:
  // Builds the panels (hidden) and the entry box on `client`, the main window's area in which its
  // twips are measured, and registers their controls on the window by name.
  SettingsPanels(Form& mainWindow, QWidget* client);
  ~SettingsPanels() override;

  // ---- the main window's calls -----------------------------------------------------------------------
  // At its load: the authorities grid's headings, widths, merging and row heights.
  void LayoutAuthorityGrid();
  // Shows DecisionAreaMask in the authorities grid.
  void UpdateAuthorities();
  // The menu items "Decision Authorities", "Edit Corporate Logotype" and "Screen Update Interval".
  void MenuDecisionAuthority_Click();
  void MenuLogo_Click();
  void MenuInterval_Click();
  // Another window took over, or a menu opens a panel: every panel closes.
  void HideAll();
  // Start-up: the stored screen-update option (0 to 4) is chosen, which runs its click; an index
  // outside the five options chooses nothing.
  void ChooseScreenUpdateOption(int index);

  // ---- handlers ----------------------------------------------------------------------------------------
  void closebutton_Click(int Index);
  void execute_Click(int Index);
  void command4_Click(int Index);
  void Frame1_Click(int Index);
  void MsflexGrid2_Click();  // the authorities grid
  void MsflexGrid4_Click();  // the corporate units grid
  void Option1_Click(int Index);
  // An interval option sets the game's RefreshInterval, the least time between two redraws of a
  // decision window.
  void Option2_Click(int Index);
  void Text1_Change();
  // One look of the logo watcher (its timer runs while the logotype panel is shown): a changed
  // logo file is loaded into the panel, the picture store and the badge. A file that cannot be
  // read as a picture (half written, or no picture at all) leaves the old picture and is tried
  // again at the next look.
  void WatchLogoFile();

  // ---- controls ------------------------------------------------------------------------------------------
  std::array<QFrame*, 5> Frame1{};
  FlexGrid* AuthorityGrid = nullptr;  // MsflexGrid2(0)
  VbImage* Image5 = nullptr;
  VbImage* Image6 = nullptr;  // the tick
  QWidget* Picture1 = nullptr;
  VbImage* Image9 = nullptr;
  FlexGrid* MsflexGrid4 = nullptr;
  std::array<VbImage*, 3> Image8{};
  std::array<VbOptionButton*, 2> Option1{};
  std::array<VbOptionButton*, 5> Option2{};
  VbLabel* Label5 = nullptr;
  std::array<QPushButton*, 4> execute{};
  std::array<QPushButton*, 5> closebutton{};
  std::array<QPushButton*, 3> command4{};
  QLineEdit* Text1 = nullptr;
  int UnitEditRow = 0;
  int UnitEditCol = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowEnvironment& Env() const;
  void Build();
  void OpenPanel(int panel, bool centred);
  void ShowNotice(const char* text);
  int UnitPictureOf(int row, int col) const;

  Form& main_;
  QWidget* client_;
  // Ours, and so the main window's (the panels are its objects): it stops when the window goes.
  QTimer logoWatch_{this};
  std::optional<std::filesystem::file_time_type> logoFileStamp_;  // LogoFileStamp
  std::map<std::pair<int, int>, int> unitPictures_;  // the unit type each cell of column 2 shows
};

// The panels' controls, and the game-activity grid's, on the main window.
ControlTable SettingsPanelsControlTable();
ControlTable GameActivityControlTable();

}  // namespace krvg
