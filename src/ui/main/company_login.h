// The corporation login CompanyLogin: the small modal window that the introduction opens. It
// warns about a small screen, lets the player choose how long a game quarter lasts, and on OK
// names the corporations, logs in as Alpha, closes itself and the introduction and shows the main
// window; start-up then starts every corporation's session (engine/startup.h, CompleteLogin)
// with the main window current. Its rules are in company_login_logic.
#pragma once

#include <array>

#include <QTimer>

#include "ui/framework/control_table.h"
#include "ui/framework/form.h"
#include "ui/main/intro.h"

class QFrame;
class QLineEdit;
class QPushButton;

namespace krvg {

class VbImage;
class VbLabel;
class VbLine;
class VbOptionButton;

class CompanyLogin : public Form {
  Q_OBJECT
 public:
  CompanyLogin(WindowEnvironment& env, IntroServices services);
  ~CompanyLogin() override;

  void formLoad() override;

  void Timer1_Timer();
  void Form_KeyUp(int KeyCode, int Shift);
  void Option1_Click(int Index);
  void Speedbutton_Click();
  void closebutton_Click(int Index);
  void cmdOK_Click();
  void cmdCancel_Click();

  // Shows the window modally (the widening runs meanwhile) and returns when it has gone.
  void ShowModally();

  // The step counter of the widening effect; the introduction sets it to 0 before showing.
  int iTimer = 0;

  // ---- controls ------------------------------------------------------------------------------
  VbLabel* Label1 = nullptr;
  VbImage* Image1 = nullptr;
  VbLine* Line1 = nullptr;
  std::array<VbOptionButton*, 3> Option1{};
  std::array<VbLabel*, 2> lblLabels{};
  QLineEdit* txtUserName = nullptr;
  QLineEdit* txtPassword = nullptr;
  QPushButton* Speedbutton = nullptr;
  QFrame* Frame1_4 = nullptr;  // Frame1(4), the speed panel
  std::array<VbOptionButton*, 4> Option2{};
  QPushButton* closebutton_4 = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QTimer Timer1{this};  // the widening; the window's own, so that it stops when the window goes

 private:
  // Esc leaves the game and Enter clicks the focus button or OK; true when the key was one of them.
  bool Form_KeyDown(int KeyCode);
  void BuildControls();
  void PutDefaults();
  int SelectedSpeedOption() const;
  bool resettingKind_ = false;
  IntroServices services_;
};

// The login's controls.
ControlTable CompanyLoginControlTable();

}  // namespace krvg
