// The main window KRVGDemo: the hub from which every other window is opened and to which every
// window returns. It carries the clock panel with the game's three timers, the corporation box,
// the management-menu button, the scenario description, the decoration, the debug controls, the
// corporation badge and the menu bar (main_menus.cpp). The rules behind it are in
// main_window_logic, main_menu_logic and clock_panel_logic.
#pragma once

#include <array>
#include <string>

#include <QTimer>

#include "ui/framework/control_table.h"
#include "ui/framework/form.h"
#include "ui/main/main_services.h"

class QComboBox;
class QFrame;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;

namespace krvg {

class FlexGrid;
class GameActivityGrid;
class SettingsPanels;
class VbImage;
class VbLabel;
class VbLine;
class VbPictureBox;
class VbShape;
struct MenuWindowRule;

class KRVGDemo : public Form, public IQuitGame {
  Q_OBJECT
 public:
  KRVGDemo(WindowEnvironment& env, MainWindowServices services);
  ~KRVGDemo() override;

  // ---- the cycle ---------------------------------------------------------------------------
  void formLoad() override;
  void formActivate() override;
  void formUnload() override;
  // The scenario description shows only while its label is held.
  void PutAwayPress() override;
  // Another window became the one the player works in: the settings panels close.
  void Form_Deactivate();

  // ---- keys (KeyCode, KeyAscii and Shift as the key events give them) ----------------------
  void Form_KeyDown(int KeyCode, int Shift);
  void Form_KeyPress(int KeyAscii);
  void Form_KeyUp(int KeyCode, int Shift);

  // ---- public operations -------------------------------------------------------------------
  // Leaving the game: the question, then the clock stops and the introduction's closing
  // sequence ends the program (quitting.h).
  void quit1() override;
  void MenuGazette_Click();
  void MenuChat_Click();
  void Menu_HelpSelection_Click(int Index);
  void MenuMemo_Click();
  // Runs the menu item of that control name (and index) as a click would.
  void ClickMenu(const std::string& name, int index = -1);
  // The window below its menu bar, in screen pixels: where the windows that open beside it go.
  QRect RoomBelowMenuBar() const;

  // ---- the corporation box and the management menu -----------------------------------------
  // The player picks entry k (counted from 0).
  void ComboBox1_Click(int entry);
  void Command3_Click();
  // Mouse button pressed on and released from Label7(Index).
  void Label7_MouseDown(int Index);
  void Label7_MouseUp(int Index);
  void stopbutton_Click();
  void Command1_Click();
  void Image1_Click();
  void CommentsButton_Click();

  // ---- the clock's calls on this window ----------------------------------------------------
  // Timer1: the clock panel shows the clock's values.
  void RefreshClockPanel();
  // Timer2: the memo icons blink while the inbox listed last holds an unread memo (the logotype
  // panel follows the logo file itself while it is open).
  void RefreshLogoAndMemoIcons();
  // Start-up: the screen-update option kept in the settings.
  void SelectScreenUpdateOption(int index);
  // Start-up: the one-line progress note (the empty text hides it), the Gazette icon, the logo.
  void ShowStartupMessage(const std::string& text);
  void ShowGazetteIcon();
  void ShowLogo();

  // ---- controls (by their names in the layout) ---------------------------------------------
  QMenuBar* MenuBar = nullptr;
  QWidget* Client = nullptr;  // the window's area below the menu bar; twips are measured in it
  QFrame* Frame2 = nullptr;
  VbLabel* Label1 = nullptr;
  std::array<VbLabel*, 2> Label4{};
  VbLabel* Label27 = nullptr;
  VbLabel* Label3 = nullptr;
  VbShape* Shape1 = nullptr;
  VbLabel* Label28 = nullptr;
  VbLabel* Label23 = nullptr;
  VbLabel* Label24 = nullptr;
  VbLabel* Label25 = nullptr;
  VbLabel* Label26 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  VbImage* Image21 = nullptr;
  VbImage* GazetteImage = nullptr;
  VbImage* Image4 = nullptr;
  std::array<VbImage*, 2> Image7{};
  std::array<VbLabel*, 6> Label7{};  // elements 0, 1, 2, 4 and 5
  QComboBox* ComboBox1 = nullptr;
  QPushButton* Command3 = nullptr;
  VbPictureBox* Picture2 = nullptr;
  FlexGrid* MsflexGrid3 = nullptr;
  FlexGrid* MsflexGrid1 = nullptr;
  std::array<VbImage*, 5> Image2{};
  std::array<VbImage*, 3> Image3{};
  SettingsPanels* Panels = nullptr;          // Frame1(0) to Frame1(4) with their contents
  GameActivityGrid* GameActivity = nullptr;  // MsflexGrid2(1)
  VbLabel* Label2 = nullptr;
  QPushButton* stopbutton = nullptr;
  QPushButton* Command1 = nullptr;
  // The window's own clocks, which stop when it goes.
  QTimer Timer1{this}, Timer2{this}, Timer3{this};
  // The corporation badge.
  VbShape* Shape4 = nullptr;
  VbShape* Shape5 = nullptr;
  VbImage* Image1 = nullptr;
  VbLine* Line1 = nullptr;
  VbLine* Line2 = nullptr;
  std::array<VbLabel*, 4> label1000{};
  VbImage* Image10 = nullptr;
  VbLabel* Label10 = nullptr;
  VbImage* Image11 = nullptr;
  QPushButton* CommentsButton = nullptr;

  // Menu items by name (and index), as registered controls.
  QAction* MenuItem(const std::string& name, int index = -1) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ConnectMenu(QAction* action, const std::string& name, int index);
  void OnMenu(const std::string& name, int index);
  void OpenFromMenu(const MenuWindowRule& rule);
  void ShowNotice(const char* text, bool sound2Before);
  void ShowManagementMenu(bool shown);
  void ArrangeBadge();
  void ApplyDebugControls();
  void OnTimer1();
  void OnTimer2();
  void OnTimer3();
  void MenuDecisionAuthority_Click();
  void MenuLogo_Click();
  void MenuInterval_Click();
  void MenuGameActivity_Click();
  void MenuFlash_Click();
  void MenuPrinter_Click();
  void MenuSound_Click();
  void Menu_BalanceType_Click();
  void ShowHelp(const std::string& page);

  MainWindowServices services_;
  bool timer1First_ = true;
};

// The window's controls: those below the settings panels, and those above them.
ControlTable MainWindowControlTable();
ControlTable MainWindowUpperControlTable();

// Registers the main window's class with the registry of the environment.
void RegisterMainWindow(WindowEnvironment& env, MainWindowServices services);
// The main window, when it exists.
KRVGDemo* MainWindowOf(WindowEnvironment& env);

}  // namespace krvg
