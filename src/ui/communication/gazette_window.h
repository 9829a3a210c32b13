// The Gazette: the game's newspaper page. A fixed masthead (title, date line, the home-page link,
// the game clock), the market quotations grid, and the elements of the current issue that the
// page loader lays over the page from the page file: links, text boxes, pictures, rules and
// shapes. A link opens the browser; a click anywhere else folds the paper and returns to the main
// window.
#pragma once

#include <string>
#include <vector>

#include "pages/gazette_page.h"
#include "ui/framework/form.h"
#include "ui/framework/window_capabilities.h"

class QLineEdit;
class QPushButton;

namespace krvg {

class FlexGrid;
class VbImage;
class VbLabel;
class VbShape;

inline constexpr const char* kGazetteClass = "Gazette";

class Gazette : public Form, public IUpDateBourse {
  Q_OBJECT
 public:
  explicit Gazette(WindowEnvironment& env);
  ~Gazette() override;

  void formLoad() override;
  void formUnload() override;

  // ---- public methods ------------------------------------------------------------------------
  void grid_size();
  void UpDateBourse() override;
  void ClearGazette();
  void CloseGazette();
  // Builds the current issue from "KRVG Files\Gazette.krvg" (the window's load does it).
  void LoadGazette();

  // ---- the handlers ----------------------------------------------------------------------------
  void Link_Click(int Index);
  void Label7_Click();

  // The counters of the current issue: the elements the loader made of each kind.
  int nLinks = 0;
  int nTextBoxes = 0;
  int nImages = 0;
  int nVerticalLines = 0;
  int nHorisontalLines = 0;
  int nshapes = 0;
  // "Marriage", or "Times New Roman" where that cannot be had.
  std::string GazetteFontName;

  VbLabel* Label3 = nullptr;
  VbLabel* Label7 = nullptr;
  VbLabel* LabelHome = nullptr;
  VbLabel* Label2 = nullptr;
  VbImage* Image2 = nullptr;
  FlexGrid* MsflexGrid1 = nullptr;
  QPushButton* stopbutton = nullptr;
  // The control arrays; member 0 is the design's template.
  std::vector<QLineEdit*> Link;
  std::vector<VbLabel*> Label1;
  std::vector<VbImage*> Image1;
  std::vector<VbLabel*> Label4;
  std::vector<VbLabel*> Label6;
  std::vector<VbShape*> Shape1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void BuildPage(const GazettePage& page);
  // The page's controls as copies of their templates.
  QLineEdit* NewLink(int index);
  VbLabel* NewTextBox(int index);
  VbLabel* NewRule(std::vector<VbLabel*>& rules, const char* name, int index);
  VbShape* NewShape(int index);
  VbImage* NewImage(int index);
  // Applies the Gazette's font to the controls that take it; false when it cannot be had.
  bool ApplyGazetteFont();
  template <class C>
  void RemoveMembers(std::vector<C*>& members, const char* name, int& counter);

  bool closing_ = false;
};

ControlTable GazetteControlTable();

// Registers the Gazette window.
void RegisterGazetteWindow(WindowEnvironment& env);

}  // namespace krvg
