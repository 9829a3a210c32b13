// The about box AboutBox: the small modal window of the help menu's "About". It shows the
// banner, the version and the revision, carries the game clock on its quit picture, opens the
// acknowledgements, and closes with its close button, its quit picture or Esc (which also saves
// the banner to a file). Its rules are in about_box_logic.
#pragma once

#include <QTimer>

#include "ui/framework/control_table.h"
#include "ui/framework/form.h"

class QPushButton;

namespace krvg {

class FlexGrid;
class VbImage;
class VbLabel;
class VbLine;

class AboutBox : public Form {
  Q_OBJECT
 public:
  explicit AboutBox(WindowEnvironment& env);
  ~AboutBox() override;

  void formLoad() override;
  void formActivate() override;

  void Form_KeyDown(int KeyCode, int Shift);
  void Form_KeyPress(int KeyAscii);
  void Cmd_OK_Click();
  void Image1_Click();
  void Command1_Click();
  void panel3d18_Click(int Index);

  // ---- controls ------------------------------------------------------------------------------
  VbImage* Image1 = nullptr;
  VbLine* Line1 = nullptr;
  VbLine* Line2 = nullptr;
  VbImage* Image2 = nullptr;
  VbLabel* Lbl_Version = nullptr;
  VbLabel* Label2 = nullptr;
  VbLabel* Label3 = nullptr;
  VbLine* lin_HorizontalLine1 = nullptr;
  QPushButton* Cmd_OK = nullptr;
  QPushButton* Command1 = nullptr;
  FlexGrid* panel3d18_1 = nullptr;  // panel3d18(1), the acknowledgements

 private:
  void BuildControls();
  void CloseBox();
};

// The box's controls.
ControlTable AboutBoxControlTable();

// Registers the about box with the registry of the environment.
void RegisterAboutBox(WindowEnvironment& env);

}  // namespace krvg
