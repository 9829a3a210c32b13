/*
 * Builds the Gazette, a frameless page with a masthead, a quotations grid and hidden element
 * templates at index 0, and rebuilds the issue on every load. formLoad picks the font, dates the
 * masthead and calls LoadGazette. LoadGazette clears the earlier elements, lays out the grid and
 * reads Gazette.krvg to create numbered links, text boxes, rules, shapes and images. Clicks on the
 * page background, masthead, grid, text boxes and images fold the paper back to the main window.
 * Link clicks, caught by the event filter, and clicks on the home page labels open the browser
 * modally. Each element counter equals its vector's last index, and closing_ keeps CloseGazette
 * and formUnload from folding the page twice.
 */
#include "ui/communication/gazette_window.h"

#include <array>
#include <cmath>
#include <map>

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "data/files.h"
#include "data/format.h"
#include "platform/flex_grid.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/vb_colors.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "ui/communication/browser_logic.h"
#include "ui/communication/browser_window.h"
#include "ui/communication/gazette_logic.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"

namespace krvg {

namespace {

using T = ControlType;

constexpr VbColor kPageBack = 0x80000009u;  // the system's title-bar text colour
constexpr VbColor kLinkBlue = 0x00C00000u;
constexpr VbColor kWhite = 0x00FFFFFFu;
constexpr ControlFont kLinkFont = {"MS Sans Serif", 8.25, true};
// Tried first in formLoad; kFallbackFont is used when it is not installed.
constexpr const char* kWishedFont = "Marriage";
constexpr const char* kFallbackFont = "Times New Roman";
// In twips: the width of vertical rules and the height of horizontal ones.
constexpr double kRuleThickness = 30;

// The masthead across the top of a 1366 x 768 screen, the quotations grid on the right, and the
// hidden templates of the page's elements.
constexpr std::array<ControlSpec, 16> kGazetteControls = {{
    {.Type = T::Label, .Name = "Label3", .Box = {4200, 120, 12090, 900}, .Caption = "Korvalen Game Gazette",
     .Font = {"Arial", 36, true}, .Alignment = 2, .BackStyle = 0, .WordWrap = true},
    {.Type = T::Label, .Name = "Label5", .Index = 3, .Box = {4200, 1020, 12090, 600}, .Font = {"Arial", 24, true},
     .Alignment = 2, .BackStyle = 0},
    {.Type = T::Label, .Name = "Label7", .Box = {300, 300, 3600, 330}, .Caption = "KRVG Gazette Home Page",
     .Font = {"Arial", 12, false}, .BackStyle = 0, .WordWrap = true},
    {.Type = T::Label, .Name = "LabelHome", .Box = {300, 660, 3600, 255}, .Caption = kGameHomePage,
     .Font = kLinkFont, .ForeColor = kLinkBlue, .BackStyle = 0},
    {.Type = T::Image, .Name = "Image2", .Box = {19200, 240, 900, 900}, .Picture = "quit", .Stretch = true},
    {.Type = T::Line, .Name = "Line1", .BorderWidth = 3, .BorderColor = kWhite},
    {.Type = T::Line, .Name = "Line2", .BorderWidth = 3, .BorderColor = kWhite},
    {.Type = T::FlexGrid, .Name = "MsflexGrid1", .Box = {16500, 2100, 3600, 8400}, .Font = {"Times New Roman", 9, false},
     .WordWrap = true, .Rows = 2, .Cols = 3, .FixedRows = 0, .FixedCols = 0, .ScrollBars = 0},
    {.Type = T::TextBox, .Name = "Link", .Index = 0, .Box = {0, 0, 3000, 285}, .Font = kLinkFont,
     .ForeColor = kLinkBlue, .Visible = false},
    {.Type = T::Label, .Name = "Label1", .Index = 0, .Box = {0, 0, 3000, 600}, .Font = {"Times New Roman", 10, false},
     .Visible = false, .BackStyle = 0, .WordWrap = true},
    {.Type = T::Image, .Name = "Image1", .Index = 0, .Box = {0, 0, 1200, 900}, .Visible = false, .Stretch = true},
    {.Type = T::Label, .Name = "Label4", .Index = 0, .Box = {0, 0, kRuleThickness, 1200}, .Visible = false,
     .BackStyle = 1},
    {.Type = T::Label, .Name = "Label6", .Index = 0, .Box = {0, 0, 1200, kRuleThickness}, .Visible = false,
     .BackStyle = 1},
    {.Type = T::Shape, .Name = "Shape1", .Index = 0, .Box = {0, 0, 1200, 900}, .Visible = false},
    {.Type = T::CommandButton, .Name = "stopbutton", .Box = {19200, 10920, 900, 360}, .Caption = "stop",
     .Font = kSansSerif8, .Visible = false},
    {.Type = T::Label, .Name = "Label2", .Box = {300, 10920, 2400, 255}, .Caption = "Label2", .Font = kSansSerif8,
     .Visible = false, .BackStyle = 0},
}};

QString Shown(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

}  // namespace

ControlTable GazetteControlTable() { return {kGazetteClass, kGazetteControls}; }

Gazette::Gazette(WindowEnvironment& env) : Form(env, kGazetteClass, "gazette") {
  setWindowTitle("KRVG Gazette");
  // Frameless, so the page's own clicks are the way out.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  SetWidgetBackColor(this, kPageBack);
  BuildLayout(*this, this, GazetteControlTable());
  Label3 = BuiltControl<VbLabel>(*this, "Label3");
  Label7 = BuiltControl<VbLabel>(*this, "Label7");
  LabelHome = BuiltControl<VbLabel>(*this, "LabelHome");
  Label2 = BuiltControl<VbLabel>(*this, "Label2");
  Image2 = BuiltControl<VbImage>(*this, "Image2");
  MsflexGrid1 = BuiltControl<FlexGrid>(*this, "MsflexGrid1");
  stopbutton = BuiltControl<QPushButton>(*this, "stopbutton");
  // Each element vector starts with its design template at index 0; the page's copies are appended
  // from index 1.
  Link = {BuiltControl<QLineEdit>(*this, "Link", 0)};
  Label1 = {BuiltControl<VbLabel>(*this, "Label1", 0)};
  Image1 = {BuiltControl<VbImage>(*this, "Image1", 0)};
  Label4 = {BuiltControl<VbLabel>(*this, "Label4", 0)};
  Label6 = {BuiltControl<VbLabel>(*this, "Label6", 0)};
  Shape1 = {BuiltControl<VbShape>(*this, "Shape1", 0)};

  // The links' look: the home page's and every link's, with the hand over them.
  for (QWidget* link : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(LabelHome), static_cast<QWidget*>(Link[0])})
    link->setCursor(Qt::PointingHandCursor);
  LabelHome->SetLayoutFont(MakeLayoutFont("MS Sans Serif", 8.25, true, true, true));
  Link[0]->setFont(MakeLayoutFont("MS Sans Serif", 8.25, true, true, true));
  Link[0]->setReadOnly(true);
  // A transparent base lets the page show behind the link. NewLink copies this palette, the font
  // and the frame from Link[0], so every link looks the same.
  QPalette linkColours = Link[0]->palette();
  linkColours.setColor(QPalette::Base, Qt::transparent);
  linkColours.setColor(QPalette::Text, VbColorToQColor(kLinkBlue));
  Link[0]->setPalette(linkColours);
  // The elements that close the paper show the forbidden cursor.
  for (QWidget* closing : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Image2),
                           static_cast<QWidget*>(BuiltControl<VbLabel>(*this, "Label5", 3))})
    closing->setCursor(Qt::ForbiddenCursor);

  auto closes = [this] { CloseGazette(); };
  connect(Label3, &VbLabel::Click, this, closes);
  connect(Image2, &VbImage::Click, this, closes);
  connect(BuiltControl<VbLabel>(*this, "Label5", 3), &VbLabel::Click, this, closes);
  connect(MsflexGrid1, &FlexGrid::Click, this, closes);
  connect(Label7, &VbLabel::Click, this, &Gazette::Label7_Click);
  connect(LabelHome, &VbLabel::Click, this, &Gazette::Label7_Click);
  // The stop button ends the program; formLoad shows it only in debug mode.
  connect(stopbutton, &QPushButton::clicked, this, [this] { EndProgramNormally(Env()); });
}

Gazette::~Gazette() = default;

bool Gazette::ApplyGazetteFont() {
  // An unavailable font leaves the controls untouched and returns false, so formLoad can try the
  // fallback.
  if (!IsFontAvailable(GazetteFontName)) return false;
  const QString name = QString::fromStdString(GazetteFontName);
  Label1[0]->SetLayoutFont(MakeLayoutFont(name, 10));
  Label7->SetLayoutFont(MakeLayoutFont(name, 12));
  return true;
}

void Gazette::formLoad() {
  WindowEnvironment& env = Env();
  stopbutton->setVisible(env.DebugMode);
  Label2->setVisible(env.DebugMode);
  // NewLink copies hasFrame from this template, so every link is frameless.
  Link[0]->setFrame(false);
  GazetteFontName = kWishedFont;
  if (!ApplyGazetteFont()) {
    GazetteFontName = kFallbackFont;
    // The fallback's result is not checked; GazetteFontName stays the fallback name either way,
    // and grid_size uses it for the headings.
    ApplyGazetteFont();
  }
  // floor drops the time-of-day fraction of the game date; element 3 of Label5 carries the
  // dateline.
  BuiltControl<VbLabel>(*this, "Label5", 3)->SetCaption(FormatDate(std::floor(env.Game.GameDate), "dddd, mmmm d, yyyy"));
  // The paper is unloaded whenever it is left, so every opening loads it afresh: here, and only
  // here, it builds the issue, whichever way the player came (the menu item, the newspaper icon,
  // a window's right-click menu). An opening that only showed the window would show an empty page.
  LoadGazette();
}

void Gazette::formUnload() {
  // closing_ is shared with CloseGazette, so whichever runs first does the folding.
  if (closing_) return;
  closing_ = true;
  // Leaving the paper by any other way folds it like a click on it.
  ClearGazette();
  WindowEnvironment& env = Env();
  env.Platform.Cursor.SetMousePointer(vbArrow);
  // The main window is shown only when it exists and is not this window. This window is already
  // unloading, so it is not unloaded again here.
  if (Form* main = env.Registry.Instance(FormRegistry::kMainWindowClass); main && main != this) {
    env.Registry.SetCurrentForm(main);
    env.Registry.Show(main);
  }
}

// ---- the quotations grid ----------------------------------------------------------------------

void Gazette::grid_size() {
  FlexGrid& grid = *MsflexGrid1;
  // The grid's pixel width is converted to twips and rounded. A 3600-twip grid gets columns of
  // 1800, 900 and 900.
  const double gridWidth = Env().Platform.Screen.ToTwips(grid.width());
  const GazetteGridLayout layout = LayOutQuotationsGrid(Env().Game, static_cast<int>(std::lround(gridWidth)));
  // Redraw stays off while rows, merges and cells change and is turned back on at the end.
  grid.SetRedraw(false);
  grid.SetRows(layout.Rows);
  grid.SetCols(3);
  for (int col = 0; col < 3; ++col) grid.SetColWidth(col, layout.ColWidths[static_cast<size_t>(col)]);
  for (const auto& [row, twips] : layout.RowHeights) grid.SetRowHeight(row, twips);
  // Merging is switched on for the grid; only the rows flagged below actually merge.
  grid.SetMergeCells(1);
  for (int row : layout.MergedRows) grid.SetMergeRow(row, true);
  const QString font = QString::fromStdString(GazetteFontName);
  for (const GazetteGridCell& cell : layout.Cells) {
    grid.SetTextMatrix(cell.Row, cell.Col, QString::fromStdString(Cp1252ToUtf8(cell.Text)));
    // Cells with neither an alignment nor a heading only get their text. The current cell moves
    // only for the others, because cell formats apply to the current row and column.
    if (cell.Alignment < 0 && cell.HeadingPoints <= 0) continue;
    grid.SetRow(cell.Row);
    grid.SetCol(cell.Col);
    if (cell.Alignment >= 0) grid.SetCellAlignment(cell.Alignment);
    if (cell.HeadingPoints > 0) {
      grid.SetCellFontName(font);
      grid.SetCellFontBold(false);
      grid.SetCellFontSize(cell.HeadingPoints);
    }
  }
  // Filling moved the current cell about; the grid shows from its first row and column.
  grid.SetRow(0);
  grid.SetCol(0);
  grid.SetTopRow(0);
  grid.SetLeftCol(0);
  grid.SetRedraw(true);
}

void Gazette::UpDateBourse() {
  FlexGrid& grid = *MsflexGrid1;
  const GameContext& game = Env().Game;
  // The row count is set again in case the counts changed; only column 1's figures are rewritten,
  // never names or headings.
  grid.SetRows(QuotedSecurities(game) + QuotedRegions(game) + 18);
  for (const auto& [row, text] : BourseFigures(game)) grid.SetTextMatrix(row, 1, QString::fromStdString(text));
}

// ---- the issue -----------------------------------------------------------------------------------

template <class C>
void Gazette::RemoveMembers(std::vector<C*>& members, const char* name, int& counter) {
  // Deletes every element from the end down to index 1, keeps the template at index 0, and resets
  // the counter so the next issue numbers from 1.
  for (size_t i = members.size(); i-- > 1;) delete members[i];
  members.resize(1);
  counter = 0;
}

void Gazette::ClearGazette() {
  // Links, images, text boxes, both rule kinds and shapes are each cut back to their template.
  RemoveMembers(Link, "Link", nLinks);
  RemoveMembers(Image1, "Image1", nImages);
  RemoveMembers(Label1, "Label1", nTextBoxes);
  RemoveMembers(Label4, "Label4", nVerticalLines);
  RemoveMembers(Label6, "Label6", nHorisontalLines);
  RemoveMembers(Shape1, "Shape1", nshapes);
}

void Gazette::CloseGazette() {
  if (closing_) return;
  // closing_ is set first so that, if the unload reaches formUnload, it returns at its guard
  // instead of folding the page again.
  closing_ = true;
  ClearGazette();
  WindowEnvironment& env = Env();
  env.Platform.Cursor.SetMousePointer(vbArrow);
  Form* main = env.Registry.Instance(FormRegistry::kMainWindowClass);
  // The main window becomes current and is shown before this one is unloaded.
  env.Registry.SetCurrentForm(main);
  env.Registry.Show(main);
  env.Registry.Unload(this);
}

// The link's index equals its position in Link, because callers pre-increment nLinks before
// calling.
QLineEdit* Gazette::NewLink(int index) {
  const QLineEdit* design = Link[0];
  auto* link = new QLineEdit(this);
  link->setFont(design->font());
  link->setPalette(design->palette());
  link->setFrame(design->hasFrame());
  link->setReadOnly(true);
  link->setCursor(design->cursor());
  link->setFocusPolicy(Qt::NoFocus);
  // The event filter catches left-button releases on the link; krvgIndex tells Link_Click which
  // link it was.
  link->installEventFilter(this);
  link->setProperty("krvgIndex", index);
  RegisterControl("Link", link, index);
  Link.push_back(link);
  return link;
}

VbLabel* Gazette::NewTextBox(int index) {
  auto* label = new VbLabel(this, Env().Platform.Screen);
  label->SetBackStyle(0);
  label->SetWordWrap(true);
  label->setCursor(Label1[0]->cursor());
  // Text boxes fold the paper when clicked, as the page itself does.
  connect(label, &VbLabel::Click, this, [this] { CloseGazette(); });
  RegisterControl("Label1", label, index);
  Label1.push_back(label);
  return label;
}

// One maker serves both rule kinds; the caller passes Label4 or Label6 and its name.
VbLabel* Gazette::NewRule(std::vector<VbLabel*>& rules, const char* name, int index) {
  auto* rule = new VbLabel(this, Env().Platform.Screen);
  rule->SetBackStyle(1);
  RegisterControl(name, rule, index);
  rules.push_back(rule);
  return rule;
}

VbShape* Gazette::NewShape(int index) {
  auto* shape = new VbShape(this);
  // A shape takes no clicks: the page beneath it does.
  shape->setAttribute(Qt::WA_TransparentForMouseEvents);
  RegisterControl("Shape1", shape, index);
  Shape1.push_back(shape);
  return shape;
}

VbImage* Gazette::NewImage(int index) {
  auto* image = new VbImage(this, Env().Platform.Screen);
  // Images fold the paper when clicked.
  connect(image, &VbImage::Click, this, [this] { CloseGazette(); });
  RegisterControl("Image1", image, index);
  Image1.push_back(image);
  return image;
}

void Gazette::LoadGazette() {
  // Clearing first keeps a reload from doubling the elements. The grid is laid out even when the
  // page file is missing or unreadable, leaving only the masthead and grid.
  ClearGazette();
  grid_size();
  const std::filesystem::path folder = GamePath(Env().Game.AppFolder, "\\KRVG Files");
  const std::optional<GazettePage> page = ReadGazettePage(folder / "Gazette.krvg");
  if (page) BuildPage(*page);
}

void Gazette::BuildPage(const GazettePage& page) {
  const ScreenMetrics& m = Env().Platform.Screen;
  SetWidgetBackColor(this, page.BackColor);
  // The page file decides where the grid sits, overriding its design box.
  PlaceTwips(MsflexGrid1, m, page.GridLeft, page.GridTop, page.GridWidth, page.GridHeight);

  for (const GazetteLink& design : page.Links) {
    // The pre-increment makes the first link index 1, leaving 0 to the template.
    QLineEdit* link = NewLink(++nLinks);
    // 285 twips, the template's height.
    PlaceTwips(link, m, design.Left, design.Top, design.Width, 285);
    link->setText(Shown(design.Text));
    // Position 0 shows the start of an address longer than the box.
    link->setCursorPosition(0);
    link->show();
    link->raise();
  }
  for (const GazetteTextBox& design : page.TextBoxes) {
    VbLabel* box = NewTextBox(++nTextBoxes);
    QString font = Shown(design.FontName);
    // A font named in the file but not installed falls back to kFallbackFont.
    if (!IsFontAvailable(font)) font = kFallbackFont;
    box->SetLayoutFont(MakeLayoutFont(font, design.FontSize, design.Bold, design.Italic, design.Underline));
    box->SetForeColor(design.TextColor);
    box->SetCaption(Cp1252ToUtf8(design.Caption));
    box->Place(design.Left, design.Top, design.Width, design.Height);
    box->show();
    box->raise();
  }
  for (const GazetteRule& design : page.VerticalRules) {
    VbLabel* rule = NewRule(Label4, "Label4", ++nVerticalLines);
    rule->SetBackColor(design.Color);
    rule->SetBorderStyle(design.BorderStyle);
    // A vertical rule takes the thickness as its width and Length as its height; horizontal rules
    // swap the two.
    rule->Place(design.Left, design.Top, kRuleThickness, design.Length);
    rule->show();
    rule->raise();
  }
  for (const GazetteRule& design : page.HorizontalRules) {
    VbLabel* rule = NewRule(Label6, "Label6", ++nHorisontalLines);
    rule->SetBackColor(design.Color);
    rule->SetBorderStyle(design.BorderStyle);
    rule->Place(design.Left, design.Top, design.Length, kRuleThickness);
    rule->show();
    rule->raise();
  }
  for (const GazetteShape& design : page.Shapes) {
    VbShape* shape = NewShape(++nshapes);
    PlaceTwips(shape, m, design.Left, design.Top, design.Width, design.Height);
    shape->SetBorderColor(design.BorderColor);
    shape->SetFillColor(design.FillColor);
    shape->SetShape(design.Kind);
    shape->SetBorderStyle(design.BorderStyle);
    shape->SetBorderWidth(design.BorderWidth);
    shape->SetFillStyle(design.FillStyle);
    shape->show();
    shape->raise();
  }
  // Each picture file is read once however many images show it.
  std::map<std::filesystem::path, QPixmap> pictures;
  const std::filesystem::path folder = GamePath(Env().Game.AppFolder, "\\KRVG Files");
  for (const GazetteImage& design : page.Images) {
    VbImage* image = NewImage(++nImages);
    // The picture file is chosen from the image's number, nImages, not from anything in the design
    // record.
    const std::filesystem::path file = GazettePictureFile(folder, nImages);
    auto known = pictures.find(file);
    if (known == pictures.end()) known = pictures.emplace(file, LoadPictureFile(file)).first;
    image->SetStretch(design.Stretch);
    image->SetPicture(known->second);
    image->Place(design.Left, design.Top, design.Width, design.Height);
    image->show();
    image->raise();
  }
  // The links lie above everything else.
  for (size_t i = 1; i < Link.size(); ++i) Link[i]->raise();
}

// ---- clicks --------------------------------------------------------------------------------------

void Gazette::Link_Click(int Index) {
  // Index 0, the hidden template, and any out-of-range index are ignored.
  if (Index < 1 || Index >= static_cast<int>(Link.size())) return;
  // true opens the browser modally over the paper.
  OpenBrowserAt(Env(), Link[static_cast<size_t>(Index)]->text(), true);
}

// Label7 and LabelHome both open the address LabelHome shows.
void Gazette::Label7_Click() { OpenBrowserAt(Env(), QString::fromStdString(LabelHome->Caption()), true); }

bool Gazette::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    const QVariant index = watched->property("krvgIndex");
    // Only widgets carrying krvgIndex that are QLineEdits, the links, take this path; returning
    // true consumes the release.
    if (index.isValid() && qobject_cast<QLineEdit*>(watched)) {
      Link_Click(index.toInt());
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

void Gazette::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the window, after dragging out, does not fold the paper.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) return CloseGazette();
  Form::mouseReleaseEvent(event);
}

void RegisterGazetteWindow(WindowEnvironment& env) {
  // Every load through this factory makes a fresh Gazette, whose formLoad builds the issue.
  env.Registry.RegisterClass(kGazetteClass, [](WindowEnvironment& e) { return std::make_unique<Gazette>(e); });
}

}  // namespace krvg
