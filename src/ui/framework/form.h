// The base of every window of the game.
//
// A window has a class name (what the registry loads it by), a Tag (what shared code identifies
// the window on show by), the load/activate/unload cycle that the registry drives, its geometry
// in twips, the public refresh methods it offers (window_capabilities.h) and the controls that
// shared code reaches on it by name. A window registers those controls under their names and
// indices (RegisterControl); names compare without regard to letter case. An accessor returns
// nullptr on a window that lacks the control.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "ui/framework/control_table.h"
#include "ui/framework/window_capabilities.h"

class QAction;
class QMenu;
class QPushButton;
class QLineEdit;

namespace krvg {

struct WindowEnvironment;
class FlexGrid;
class VbImage;
class VbLabel;
class VbLine;
class VbPictureBox;
class VbShape;

class Form : public QWidget {
  Q_OBJECT
 public:
  Form(WindowEnvironment& env, std::string className, std::string tag, QWidget* parent = nullptr);
  ~Form() override;

  WindowEnvironment& Env() const { return env_; }
  const std::string& ClassName() const { return className_; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // ---- the cycle, run by FormRegistry ------------------------------------------------------
  // Load runs once when the window is first used (and again when a caller runs it directly);
  // Activate whenever it becomes the game's active window: navigation brings it to the front, or
  // the player brings it forward (Alt+Tab, a click, a key the desktop sends it), from another of
  // the game's windows or back to it (FormRegistry); Unload when it is left.
  virtual void formLoad() {}
  virtual void formActivate() {}
  virtual void formUnload() {}
  bool IsLoaded() const { return loaded_; }
  // The press the player holds on the window ends before its release: they left the window (another
  // became the one they work in, or this one hides or goes), or a box came up and takes the release.
  // What the press showed goes away (PutAwayPress) and a pressed button's look with it; the
  // registry sees to it that nothing of the release runs.
  void EndPress();
  // What a press of the player's showed on the window goes away: the cell hint, the figure's
  // breakdown, and what the window's own presses show (a window with a display of its own adds it
  // here). The window's release handlers and the end of a press alike call it, so that the one
  // never forgets what the other puts away.
  virtual void PutAwayPress();

  // ---- capabilities ------------------------------------------------------------------------
  // The window's public method, or nullptr when the window does not offer it.
  template <class Capability>
  Capability* As() {
    if constexpr (requires { Capability::kMethod; }) {
      if (!Offers(Capability::kMethod)) return nullptr;
    }
    return dynamic_cast<Capability*>(this);
  }
  // Whether the window offers a method it implements; a real window offers all it implements.
  virtual bool Offers(WindowMethod method) const { return true; }

  // ---- geometry in twips -------------------------------------------------------------------
  // Left and Top on the screen for a window; Width and Height of its frame.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void Move(double left, double top);
  void Resize(double width, double height);
  // Whether the registry shows the window maximised (the design's WindowState).
  bool DesignMaximised() const { return designMaximised_; }
  void SetDesignMaximised(bool on) { designMaximised_ = on; }
  // Shows the window maximised. A window whose design extent does not fit the room a maximised
  // window gets on the game's screen scrolls inside a scroll area (window_scroller.h), which is
  // then the top-level window the player sees (QWidget::window()).
  void ShowMaximised();
  // The rectangle that the window's visible controls cover, in its own pixels, from its
  // top-left corner on; scenery left out.
  QRect DesignExtent() const;
  // Marks a control as scenery: a picture that travels over the window and off it (a vehicle of
  // the map's scene), which the player never has to reach.
  static void MarkAsScenery(QWidget* control);
  // Names the window this one is shown over (its owner; nullptr for none), so that the desktop
  // keeps it above that window whatever its window manager's habits. The desktop reads it as the
  // window comes up: name it before the window is shown. A plain window named an owner becomes a
  // window of the dialog kind, the only kind the desktop reads an owner from.
  void SetOwner(const QWidget* owner);

  // ---- controls by name ----------------------------------------------------------------------
  // Index -1 for a single control, 0 and up for an element of a control array.
  void RegisterControl(std::string_view name, QObject* control, int index = -1);
  QObject* Control(std::string_view name, int index = -1) const;
  template <class T>
  T* ControlAs(std::string_view name, int index = -1) const {
    return dynamic_cast<T*>(Control(name, index));
  }
  // The control tables built on the window (layout_builder.h), in the order they were built.
  const std::vector<ControlTable>& LayoutTables() const { return layoutTables_; }
  void NoteLayoutTable(const ControlTable& table) { layoutTables_.push_back(table); }

  // The controls shared code reaches by name.
  // shortcut menu
  QMenu* Menushortcut() const;
  QAction* menuselection(int index) const;
  // pop-up hint grid and in-cell editor
  FlexGrid* MSFlexGrid100() const;
  VbLabel* Label100() const;
  QLineEdit* TextGrid() const;
  // corporation badge and clock
  VbShape* Shape4() const;
  VbShape* Shape5() const;
  VbImage* Image1() const;
  VbLabel* label1000(int index) const;
  VbImage* Image10() const;
  VbLabel* Label10() const;
  VbImage* Image11() const;
  QPushButton* CommentsButton() const;
  VbLine* Line1() const;
  VbLine* Line2() const;
  // main window and Gazette items the heartbeat sets
  QAction* MenuClosing_Balance() const;
  QAction* MenuClosing_PL() const;
  VbImage* Image21() const;
  VbLabel* Label5(int index) const;
  // figure breakdown pop-up and chart
  FlexGrid* MSFlexGrid200() const;
  VbPictureBox* Picture1() const;

 signals:
  // A press on the window has ended before its release (EndPress): the shell lets go of a panel
  // being dragged, which stays where it was.
  void PressEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The desktop made the window the active one: the registry decides whether the player now
  // works in it, or comes back to it (FormRegistry::DesktopActivated).
  void changeEvent(QEvent* event) override;

 private:
  friend class FormRegistry;
  WindowEnvironment& env_;
  std::string className_;
  std::string tag_;
  bool loaded_ = false;
  bool designMaximised_ = true;
  // The window that was current when this one became current: where the player lands when this
  // one is left while it still stands on show.
  QPointer<Form> openedFrom_;
  std::map<std::string, QPointer<QObject>> controls_;
  std::vector<ControlTable> layoutTables_;
};

}  // namespace krvg
