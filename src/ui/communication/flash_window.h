// The flash window Flash: the game management composes a heading and a message, and Send shows
// the same window as the message received, stamped with the game's date and time. Nothing is
// stored or delivered: in this edition the management and the player sit at one screen.
#pragma once

#include <string>

#include "ui/framework/form.h"

class QPlainTextEdit;
class QPushButton;

namespace krvg {

class VbImage;
class VbLabel;

inline constexpr const char* kFlashClass = "Flash";

// The received message's three parts, from the text Send composes: the date and time line, the
// heading up to its first line break, and the rest.
struct FlashParts {
  std::string TimeLine;
  std::string Header;
  std::string Body;
};
std::string ComposeFlashText(double gameDate, const std::string& heading, const std::string& message);
FlashParts SplitFlashText(const std::string& text);

class Flash : public Form {
  Q_OBJECT
 public:
  explicit Flash(WindowEnvironment& env);

  void formActivate() override;

  void SendButton_Click();
  void closebutton_Click();

  QPlainTextEdit* FlashHeader = nullptr;
  QPlainTextEdit* FlashBody = nullptr;
  VbLabel* TIMELABEL = nullptr;
  QPushButton* SendButton = nullptr;
  // Spelled as every window's close button is, so shared code and this window agree on the name.
  QPushButton* closebutton = nullptr;
  QPushButton* CancelButton = nullptr;
  VbImage* Image1 = nullptr;
};

ControlTable FlashControlTable();

void RegisterFlashWindow(WindowEnvironment& env);

}  // namespace krvg
