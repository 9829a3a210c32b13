/*
 * Builds a form's controls from a ControlTable, one row at a time in table order. For each row it
 * finds the parent: the client, or a named container that must already be registered. It rejects a
 * repeated name and index, compared with case folded. It then makes the control, from the row's
 * own Make or from the standard maker for its type, and applies tooltip, font and colours. Next it
 * places the control in twips unless it placed itself, hides it if needed and registers it on the
 * form. Because rows are made in order, later siblings stand above earlier ones. A bad table
 * throws LayoutError.
 */
#include "ui/framework/layout_builder.h"

#include <set>
#include <utility>

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "platform/command_button.h"
#include "platform/flex_grid.h"
#include "platform/fonts.h"
#include "platform/key_catcher.h"
#include "platform/picture_box.h"
#include "platform/pictures.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "platform/vb_shape.h"
#include "ui/framework/window_contract_logic.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

// kUnsetColor marks a colour the table leaves to the control's default.
bool Set(VbColor color) { return color != kUnsetColor; }

std::string RowName(const ControlSpec& row) {
  std::string name(row.Name);
  // A row with an index is named as in an array: "Label5" with index 3 gives "Label5(3)". An index
  // below 0 gives the bare name.
  if (row.Index >= 0) name += "(" + std::to_string(row.Index) + ")";
  return name;
}

// A string_view need not end with a NUL, so the size is passed explicitly.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QFont FontOf(const ControlSpec& row) { return MakeLayoutFont(Text(row.Font.Face), row.Font.Points, row.Font.Bold); }
// Points of 0 or less mean the row gives no font.
bool HasFont(const ControlSpec& row) { return row.Font.Points > 0; }

QWidget* MakeLabel(const ControlSpec& row, QWidget* parent, const ScreenMetrics& m) {
  auto* label = new VbLabel(parent, m);
  label->SetCaption(std::string(row.Caption));
  if (HasFont(row)) label->SetLayoutFont(FontOf(row));
  if (row.Alignment >= 0) label->SetAlignment(row.Alignment);
  if (row.BackStyle >= 0) label->SetBackStyle(row.BackStyle);
  if (row.BorderStyle >= 0) label->SetBorderStyle(row.BorderStyle);
  if (Set(row.BackColor)) label->SetBackColor(row.BackColor);
  if (Set(row.ForeColor)) label->SetForeColor(row.ForeColor);
  if (row.WordWrap) label->SetWordWrap(true);
  // The label places itself through its own screen metrics, which is why PlacesItself excludes it
  // from PlaceTwips.
  label->Place(row.Box.Left, row.Box.Top, row.Box.Width, row.Box.Height);
  return label;
}

QWidget* MakeImage(const ControlSpec& row, QWidget* parent, const ScreenMetrics& m, const std::filesystem::path& app) {
  auto* image = new VbImage(parent, m);
  if (row.Stretch) image->SetStretch(true);
  if (row.BorderStyle >= 0) image->SetBorderStyle(row.BorderStyle);
  if (!row.Picture.empty()) image->SetPicture(LoadDesignPicture(app, std::string(row.Picture)));
  image->Place(row.Box.Left, row.Box.Top, row.Box.Width, row.Box.Height);
  return image;
}

QWidget* MakeShape(const ControlSpec& row, QWidget* parent) {
  auto* shape = new VbShape(parent);
  if (row.Shape >= 0) shape->SetShape(row.Shape);
  if (Set(row.BorderColor)) shape->SetBorderColor(row.BorderColor);
  if (row.BorderWidth >= 0) shape->SetBorderWidth(row.BorderWidth);
  if (row.BorderStyle >= 0) shape->SetBorderStyle(row.BorderStyle);
  if (Set(row.FillColor)) {
    // Fill style 0 is set together with any given fill colour. Without a fill colour, the shape
    // keeps its own fill style.
    shape->SetFillColor(row.FillColor);
    shape->SetFillStyle(0);
  }
  if (Set(row.BackColor)) shape->SetBackColor(row.BackColor);
  if (row.BackStyle >= 0) shape->SetBackStyle(row.BackStyle);
  return shape;
}

QWidget* MakeLine(const ControlSpec& row, QWidget* parent, const ScreenMetrics& m) {
  auto* line = new VbLine(parent, m);
  if (Set(row.BorderColor)) line->SetBorderColor(row.BorderColor);
  if (row.BorderWidth >= 0) line->SetBorderWidth(row.BorderWidth);
  // A line takes the row's box as its coordinates rather than as a widget geometry, so PlaceTwips
  // is never applied to it.
  line->SetCoordinates(row.Box.Left, row.Box.Top, row.Box.Width, row.Box.Height);
  return line;
}

QWidget* MakeGrid(const ControlSpec& row, QWidget* parent) {
  auto* grid = new FlexGrid(parent);
  // A negative count or style in the row leaves the grid's own default.
  if (row.Rows >= 0) grid->SetRows(row.Rows);
  if (row.Cols >= 0) grid->SetCols(row.Cols);
  if (row.FixedRows >= 0) grid->SetFixedRows(row.FixedRows);
  if (row.FixedCols >= 0) grid->SetFixedCols(row.FixedCols);
  if (row.BorderStyle >= 0) grid->SetBorderStyle(row.BorderStyle);
  if (row.GridLines >= 0) grid->SetGridLines(row.GridLines);
  if (row.ScrollBars >= 0) grid->SetScrollBars(row.ScrollBars);
  if (Set(row.BackColor)) {
    // The same colour goes to both the cells and the area behind them, so empty space matches the
    // cells.
    grid->SetBackColor(row.BackColor);
    grid->SetBackColorBkg(row.BackColor);
  }
  if (Set(row.ForeColor)) grid->SetForeColor(row.ForeColor);
  if (row.WordWrap) grid->SetWordWrap(true);
  // A grid takes only the face name here. ApplyCommon skips setFont for grids, so the table's size
  // and weight are not applied to them.
  if (HasFont(row)) grid->SetFontName(Text(row.Font.Face));
  return grid;
}

// The standard control of the row's type, not yet placed unless it places itself in twips.
QWidget* MakeControl(const ControlSpec& row, QWidget* parent, Form& form) {
  const ScreenMetrics& m = form.Env().Platform.Screen;
  const std::filesystem::path& app = form.Env().Game.AppFolder;
  // A row's own Make replaces the switch entirely. Its control is then placed by BuildLayout and
  // coloured by ApplyCommon.
  if (row.Make) return row.Make(row, parent);
  switch (row.Type) {
    case ControlType::Label:
      return MakeLabel(row, parent, m);
    case ControlType::Image:
      return MakeImage(row, parent, m, app);
    case ControlType::Shape:
      return MakeShape(row, parent);
    case ControlType::Line:
      return MakeLine(row, parent, m);
    case ControlType::Frame: {
      auto* frame = new QFrame(parent);
      if (row.BorderStyle == 1) frame->setFrameShape(QFrame::Box);
      // Filling the background lets a back colour set later by ApplyCommon show.
      frame->setAutoFillBackground(true);
      return frame;
    }
    case ControlType::Panel: {
      auto* panel = new QWidget(parent);
      panel->setAutoFillBackground(true);
      return panel;
    }
    case ControlType::PictureBox: {
      auto* box = new VbPictureBox(parent, m);
      if (row.BorderStyle >= 0) box->SetBorderStyle(row.BorderStyle);
      if (Set(row.BackColor)) box->SetBackColor(row.BackColor);
      return box;
    }
    case ControlType::CommandButton: {
      auto* button = new CommandButton(Text(row.Caption), parent);
      if (!row.Picture.empty()) button->setIcon(QIcon(LoadDesignPicture(app, std::string(row.Picture))));
      return button;
    }
    case ControlType::TextBox:
      return new QLineEdit(parent);
    case ControlType::KeyCatcher:
      return new KeyCatcher(parent);
    case ControlType::OptionButton: {
      auto* option = new VbOptionButton(parent);
      option->SetCaption(std::string(row.Caption));
      return option;
    }
    case ControlType::ComboBox:
      return new QComboBox(parent);
    case ControlType::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      // The bar runs from 0 to 100, so values set on it are read as percentages, with no text
      // drawn.
      bar->setRange(0, 100);
      bar->setTextVisible(false);
      return bar;
    }
    case ControlType::FlexGrid:
      return MakeGrid(row, parent);
  }
  // Reached only by a Type outside the cases listed above.
  return nullptr;
}

// Whether the control placed itself (in twips of its own) when it was made.
bool PlacesItself(const ControlSpec& row) {
  if (row.Make) return false;
  // Only the standard Label, Image and Line makers place themselves. Every other control, and any
  // control built through Make, is placed by BuildLayout.
  return row.Type == ControlType::Label || row.Type == ControlType::Image || row.Type == ControlType::Line;
}

// The properties every kind takes alike.
void ApplyCommon(const ControlSpec& row, QWidget* control, bool label) {
  if (!row.ToolTip.empty()) control->setToolTip(Text(row.ToolTip));
  // A standard label already applied its font and colours in MakeLabel.
  if (label) return;  // a label keeps its colours and font as the label itself applies them
  if (HasFont(row) && row.Type != ControlType::FlexGrid) control->setFont(FontOf(row));
  // These kinds take their colours themselves when they are made.
  switch (row.Type) {
    case ControlType::Shape:
    case ControlType::Line:
    case ControlType::Image:
    case ControlType::PictureBox:
    case ControlType::FlexGrid:
      // These kinds set their colours in their standard makers. Only when built through Make do
      // they fall through to the widget colours below.
      if (!row.Make) return;
      break;
    default:
      break;
  }
  if (Set(row.BackColor)) SetWidgetBackColor(control, row.BackColor);
  if (Set(row.ForeColor)) SetWidgetForeColor(control, row.ForeColor);
}

}  // namespace

void BuildLayout(Form& form, QWidget* client, const ControlTable& table) {
  const ScreenMetrics& m = form.Env().Platform.Screen;
  // With no client given, controls go straight onto the form.
  if (!client) client = &form;
  std::set<std::pair<std::string, int>> built;
  // The form is told of the table before any control is made from it.
  form.NoteLayoutTable(table);
  for (const ControlSpec& row : table.Controls) {
    QWidget* parent = client;
    if (!row.Container.empty()) {
      // Looked up among the controls registered so far, so a container must come earlier in the
      // table than its contents.
      parent = form.ControlAs<QWidget>(row.Container, row.ContainerIndex);
      if (!parent)
        throw LayoutError(std::string(table.Name) + ": the container " + std::string(row.Container) + " of " +
                          RowName(row) + " is no earlier control");
    }
    // Names are compared with case folded, so "label1" and "Label1" with the same index count as
    // the same control and throw.
    if (!built.emplace(FoldCase(row.Name), row.Index).second)
      throw LayoutError(std::string(table.Name) + ": " + RowName(row) + " is in the table twice");
    QWidget* control = MakeControl(row, parent, form);
    const bool label = !row.Make && row.Type == ControlType::Label;
    ApplyCommon(row, control, label);
    // PlaceTwips converts the row's twips to pixels through the screen metrics.
    if (!PlacesItself(row)) PlaceTwips(control, m, row.Box.Left, row.Box.Top, row.Box.Width, row.Box.Height);
    // Hidden only after it is placed, so a hidden control still has its design place when it is
    // shown later.
    if (!row.Visible) control->hide();
    // Registering makes the control findable by later rows as a container and by the form's code
    // through its name and index.
    form.RegisterControl(row.Name, control, row.Index);
  }
}

}  // namespace krvg
