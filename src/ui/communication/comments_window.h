// The educational comments window Comments: a screen's teaching text and its related internet
// addresses, opened by a window's comments button. From it the player prints the comments, opens
// an address in the game's browser, and returns to the window that opened them. It never becomes
// the window on show: that stays the window the comments came from, hidden meanwhile.
#pragma once

#include <string>
#include <vector>

#include <QPointer>

#include "pages/comments_file.h"
#include "ui/communication/browser_window.h"
#include "ui/framework/form.h"
#include "ui/framework/window_shell.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace krvg {

class VbLabel;

inline constexpr const char* kCommentsClass = "Comments";

// Prints a document of lines on the player's printer; false when there is no printer or printing
// failed.
class ICommentsPrinter {
 public:
  virtual ~ICommentsPrinter() = default;
  virtual bool PrintLines(const std::vector<PrintedLine>& lines) = 0;
};

// The default printer of the desktop.
class QtCommentsPrinter : public ICommentsPrinter {
 public:
  bool PrintLines(const std::vector<PrintedLine>& lines) override;
};

class Comments : public Form, public ICommentsWindow, public ICommentsLinkList {
  Q_OBJECT
 public:
  Comments(WindowEnvironment& env, ICommentsPrinter* printer);

  void formUnload() override;

  // ---- public ------------------------------------------------------------------------------------
  void SetOldForm(Form* window) override { OldForm = window; }
  void ShowComments(int screen) override;
  void CloseComments();
  void AddCommentsLink(const std::string& address) override;

  // ---- the handlers ----------------------------------------------------------------------------
  void List1_Click(int row);
  void InternetButton_Click();
  void PrintButton_Click();

  // The window to return to; a window unloaded meanwhile leaves it empty.
  QPointer<Form> OldForm;

  VbLabel* Label2 = nullptr;
  QPlainTextEdit* CommentsText = nullptr;
  QListWidget* List1 = nullptr;
  QPushButton* InternetButton = nullptr;
  QPushButton* PrintButton = nullptr;
  QPushButton* CloseCommentsButton = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ICommentsPrinter* printer_;
  bool closing_ = false;
};

ControlTable CommentsControlTable();

// Registers the comments window.
void RegisterCommentsWindow(WindowEnvironment& env, ICommentsPrinter* printer);

}  // namespace krvg
