// A window's controls as data: one row per control with its type, name, index in its control
// array, container, rectangle in twips, caption, font, colours and whether it shows. The builder
// (layout_builder.h) creates the rows in order, so a row lies above the rows before it in the same
// container, and registers each control on the window under its name and index. What a control
// does (its clicks, its refreshes) stays in the window's code, which finds it by the same name.
//
// A property left at its "unset" value (-1, kUnsetColor, an empty text, a zero font size) keeps
// the control's own default.
#pragma once

#include <span>
#include <string_view>

#include "platform/vb_colors.h"

class QWidget;

namespace krvg {

enum class ControlType {
  Label,          // VbLabel
  Image,          // VbImage
  Shape,          // VbShape
  Line,           // VbLine: Box holds X1, Y1, X2, Y2
  Frame,          // QFrame, a container
  Panel,          // a plain coloured container
  PictureBox,     // VbPictureBox, a container
  CommandButton,  // QPushButton
  TextBox,        // QLineEdit
  KeyCatcher,     // KeyCatcher, a text box that reports keys
  OptionButton,   // VbOptionButton
  ComboBox,       // QComboBox
  ProgressBar,    // QProgressBar from 0 to 100 without its text
  FlexGrid,       // FlexGrid
};

inline constexpr VbColor kUnsetColor = 0xFFFFFFFFu;

// Left, Top, Width, Height in twips of the container (for a line: X1, Y1, X2, Y2).
struct ControlBox {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
};

// A layout font by the name the layouts use; Points 0 keeps the control's default font.
struct ControlFont {
  std::string_view Face = "MS Sans Serif";
  double Points = 0;
  bool Bold = false;
};

inline constexpr ControlFont kSansSerif8 = {"MS Sans Serif", 8.25, false};
inline constexpr ControlFont kSansSerif8Bold = {"MS Sans Serif", 8.25, true};

struct ControlSpec;
// Makes a control of the window's own kind (a frame that paints its caption, say) in place of
// the standard one of the row's type; the builder then places and registers it like any other.
using ControlFactory = QWidget* (*)(const ControlSpec& design, QWidget* parent);

struct ControlSpec {
  ControlType Type = ControlType::Label;
  std::string_view Name = {};
  int Index = -1;                  // -1 for a single control, else its index in the control array
  std::string_view Container = {};  // empty: the window's client area; else an earlier row's name
  int ContainerIndex = -1;
  ControlBox Box = {};
  std::string_view Caption = {};
  ControlFont Font = {};
  VbColor ForeColor = kUnsetColor;
  VbColor BackColor = kUnsetColor;
  bool Visible = true;
  std::string_view Picture = {};   // a design picture of the program folder's "Images"
  std::string_view ToolTip = {};
  int Alignment = -1;              // labels: 0 left, 1 right, 2 centre
  int BackStyle = -1;              // labels and shapes: 0 transparent, 1 opaque
  int BorderStyle = -1;            // labels, frames, picture boxes and grids: 0 none, 1 single
  int BorderWidth = -1;            // shapes and lines, in pixels
  VbColor BorderColor = kUnsetColor;
  int Shape = -1;                  // shapes: VbShape's kind
  VbColor FillColor = kUnsetColor; // shapes: filled with FillStyle 0
  bool WordWrap = false;           // labels and grids
  bool Stretch = false;            // images: the picture fills the box
  int Rows = -1;                   // grids
  int Cols = -1;
  int FixedRows = -1;
  int FixedCols = -1;
  int ScrollBars = -1;
  int GridLines = -1;
  ControlFactory Make = nullptr;
};

// A window's table under the name that a failing check reports (the window's class name).
struct ControlTable {
  std::string_view Name = {};
  std::span<const ControlSpec> Controls = {};
};

}  // namespace krvg
