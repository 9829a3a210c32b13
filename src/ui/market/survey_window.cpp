/*
 * Runs the window in which the player walks the survey catalogue, prices a node for an option,
 * gathers picks into a selection grid and copies grids to a spreadsheet. The constructor builds
 * the controls from SurveyControlTable, finds them by name and wires them, and formLoad fills the
 * tree and lays out both grids. Each change of current node stores SelectedSurveyKey, resets the
 * option frame and reprices, and option clicks reprice the same key. Command3 appends the current
 * node to picks_, from which RedrawSelection rebuilds the grid in full. List1 and List2 hold each
 * pick's code and numbers at the same index, so a delete removes the entry from all three.
 */
#include "ui/market/survey_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "data/text_helpers.h"
#include "figures/figure_table.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/platform_services.h"
#include "platform/vb_colors.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/shortcut_menu_logic.h"
#include "ui/framework/spreadsheet_copy.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"
#include "ui/market/survey_catalogue_logic.h"
#include "ui/market/survey_layout.h"

namespace krvg {

namespace {

constexpr uint32_t kWindowBack = 0x00C0FFC0u;
constexpr uint32_t kRowWhite = 0x00FFFFFFu;
constexpr uint32_t kDarkText = 0x00000001u;
constexpr uint32_t kTotalGreen = 0x00008000u;
constexpr uint32_t kMarkedRow = 0x8000000Fu;  // the system button face
// The decision area asked of IsDecisionAreaOpen to decide whether ordering is possible.
constexpr uint8_t kSurveyArea = 6;
constexpr int kSoundQuestion = 6;
constexpr int kSoundPanel = 9;
constexpr int kCommentsPage = 9;
// Column indexes matching SelectionHeadings: "Charge" at 6, "Delete" at 7.
constexpr int kDeleteCol = 7;
constexpr int kChargeCol = 6;
// Picks start below the two fixed header rows.
constexpr int kFirstPickRow = 2;
constexpr int kPictureCentreTop = 3;
// The item data role that holds a node's SurveyKey, so handlers work from keys rather than shown
// texts.
constexpr int kKeyRole = Qt::UserRole + 1;

QString Shown(const std::string& gameText) { return GameTextToQString(gameText); }

// FlexGrid setters act on the current cell, so every cell write sets row and column first.
void SetCell(FlexGrid& grid, int row, int col) {
  grid.SetRow(row);
  grid.SetCol(col);
}

}  // namespace

OrdSurv::OrdSurv(WindowEnvironment& env) : Form(env, kSurveyClass, "ordsurv") {
  setWindowTitle("Ordering Market Surveys * Demo");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetWidgetBackColor(this, kWindowBack);
  setAutoFillBackground(true);
  // The controls must exist before FindControls looks them up and WireControls connects them.
  BuildLayout(*this, this, SurveyControlTable());
  BuildShortcutMenu(*this);
  FindControls();
  // The design chooses the first option; the choice is no click.
  Option1[0]->SetValue(true);
  WireControls();
}

OrdSurv::~OrdSurv() = default;

void OrdSurv::FindControls() {
  TreeView1 = BuiltControl<QTreeWidget>(*this, "TreeView1");
  Frame1 = BuiltControl<QWidget>(*this, "Frame1");
  for (int i = 0; i < 3; ++i) {
    Option1[size_t(i)] = BuiltControl<VbOptionButton>(*this, "Option1", i);
    Label5Shown[size_t(i)] = BuiltControl<VbLabel>(*this, "Label5", i);
  }
  Command3 = BuiltControl<QPushButton>(*this, "Command3");
  execute = BuiltControl<QPushButton>(*this, "execute");
  Command2 = BuiltControl<QPushButton>(*this, "Command2");
  Command4 = BuiltControl<QPushButton>(*this, "Command4");
  XL[0] = BuiltControl<QPushButton>(*this, "XL", 0);
  XL[1] = BuiltControl<QPushButton>(*this, "XL", 1);
  MsflexGrid1 = BuiltControl<FlexGrid>(*this, "MsflexGrid1");
  MsflexGrid2 = BuiltControl<FlexGrid>(*this, "MsflexGrid2");
  Frame5 = BuiltControl<FloatingPanel>(*this, "Frame5", 0);
  List1 = BuiltControl<QListWidget>(*this, "List1");
  List2 = BuiltControl<QListWidget>(*this, "List2");
}

void OrdSurv::WireControls() {
  // The shell receives the floating panel, right-button source, drop grids, grids and panel-grid
  // click; MsflexGrid2's drop container is Frame5, not the window.
  shell_ = new WindowShell(*this);
  shell_->AddFloatingPanel(Frame5);
  shell_->AddRightButtonSource(Frame1);
  shell_->AddDropGrid(TreeView1, this);
  shell_->AddDropGrid(MsflexGrid1, this);
  shell_->AddDropGrid(MsflexGrid2, Frame5);
  shell_->AddGrid(MsflexGrid1);
  shell_->AddGrid(MsflexGrid2);
  shell_->AddPanelGridClick(MsflexGrid2, 0);
  shell_->WireQuitPicture(BuiltControl<VbImage>(*this, "Image1"));
  shell_->WireStopButton(BuiltControl<QPushButton>(*this, "stopbutton"));
  shell_->WireCommentsButton(CommentsButton(), kCommentsPage);

  // The node handler runs whenever the current node changes, by the mouse or the keys.
  connect(TreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node, QTreeWidgetItem*) { TreeView1_NodeClick(node); });
  for (int i = 0; i < 3; ++i) {
    connect(Option1[size_t(i)], &VbOptionButton::Click, this, [this, i] { Option1_Click(i); });
    // Any mouse button let go over an option gives the keys back to the catalogue.
    Option1[size_t(i)]->installEventFilter(this);
  }
  connect(Command3, &QPushButton::clicked, this, &OrdSurv::Command3_Click);
  connect(execute, &QPushButton::clicked, this, &OrdSurv::execute_Click);
  connect(Command2, &QPushButton::clicked, this, &OrdSurv::Command2_Click);
  connect(Command4, &QPushButton::clicked, this, &OrdSurv::Command4_Click);
  // XL 0 copies the selection grid and XL 1 the orders-log grid.
  for (int i = 0; i < 2; ++i) connect(XL[size_t(i)], &QPushButton::clicked, this, [this, i] { XL_Click(i); });
  connect(MsflexGrid1, &FlexGrid::Click, this, &OrdSurv::MsflexGrid1_Click);
}

bool OrdSurv::eventFilter(QObject* watched, QEvent* event) {
  // The release is still passed on, so the option handles its own click after focus moves to the
  // tree.
  if (event->type() == QEvent::MouseButtonRelease)
    for (VbOptionButton* option : Option1)
      if (watched == option) TreeView1->setFocus();
  return Form::eventFilter(watched, event);
}

// ---- load and activation -----------------------------------------------------------------------------

void OrdSurv::formLoad() {
  WindowEnvironment& env = Env();
  ShellFormLoad(env, *this);
  // With the survey area closed for this satellite, Order Surveys stays disabled; 0 disables here,
  // and -1 enables where the node handler turns Select on.
  if (!IsDecisionAreaOpen(env, env.SatelliteNumber, kSurveyArea)) SetButtonEnabled(execute, 0);
  BuildSurveyTree();
  LayOutSelectionGrid();
  LayOutLogGrid();
  // Select stays off until a node at type level or below becomes current.
  SetButtonEnabled(Command3, 0);
}

void OrdSurv::formActivate() { ShellFormActivate(Env(), *this); }

void OrdSurv::LayOutSelectionGrid() {
  FlexGrid& grid = *MsflexGrid1;
  // Merging lets the eight copies of the title in row 0, and the four "Type of Survey" headings in
  // row 1, show as single cells once SetMergeRow marks those rows.
  grid.SetMergeCells(1);
  grid.SetBackColorFixed(kTotalGreen);
  grid.SetForeColorFixed(kRowWhite);
  grid.SetBackColorBkg(kWindowBack);
  grid.SetCols(kSelectionCols);
  grid.SetRows(2);
  grid.SetFixedCols(0);
  grid.SetLeftCol(0);
  const int widths[kSelectionCols] = {1500, 2500, 1200, 1200, 1300, 1550, 1100, 650};
  for (int c = 0; c < kSelectionCols; ++c) grid.SetColWidth(c, widths[c]);
  const auto headings = SelectionHeadings();
  for (int c = 0; c < kSelectionCols; ++c) {
    SetCell(grid, 0, c);
    grid.SetText("Market Surveys Selected");
    grid.SetCellFontBold(true);
    SetCell(grid, 1, c);
    grid.SetText(Shown(headings[size_t(c)]));
    grid.SetCellFontBold(true);
  }
  grid.SetMergeRow(0, true);
  grid.SetMergeRow(1, true);
}

void OrdSurv::LayOutLogGrid() {
  FlexGrid& grid = *MsflexGrid2;
  grid.SetMergeCells(1);
  grid.SetFixedCols(0);
  grid.SetLeftCol(0);
  // Only these columns get widths; columns 0, 1 and 6 keep the grid's own.
  const std::pair<int, int> widths[] = {{2, 1500}, {3, 2500}, {4, 1200}, {5, 1200}, {7, 1550}};
  for (const auto& [col, width] : widths) grid.SetColWidth(col, width);
  for (int c = 0; c < grid.Cols(); ++c) {
    SetCell(grid, 0, c);
    // Eight 1-based headings, one per column of the log grid as its layout sets it.
    grid.SetText(Shown(GetListItem("Decision,Effective,Class of Surveys,Type of Survey,Type of Survey,Type of Survey,"
                                   "Type of Survey,Period,",
                                   c + 1)));
    grid.SetCellFontBold(true);
  }
  grid.SetMergeRow(0, true);
}

// ---- the catalogue ---------------------------------------------------------------------------------------

void OrdSurv::BuildSurveyTree() {
  // Cleared first, so a second load does not add a second tree.
  TreeView1->clear();
  const std::vector<SurveyNode> nodes = BuildSurveyCatalogue(Env().Game);
  std::vector<QTreeWidgetItem*> items;
  items.reserve(nodes.size());
  // The catalogue puts parents first, so items[node.Parent] always exists when a child is made.
  for (const SurveyNode& node : nodes) {
    QTreeWidgetItem* item = node.Parent < 0 ? new QTreeWidgetItem(TreeView1)
                                            : new QTreeWidgetItem(items[size_t(node.Parent)]);
    item->setText(0, Shown(node.Text));
    item->setData(0, kKeyRole, QString::fromStdString(node.Key));
    items.push_back(item);
  }
  // Every class open, so all sixteen types show; the levels below them closed.
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].Depth <= 1) items[i]->setExpanded(true);
}

// Walks every item in the tree and compares the key stored under kKeyRole; null when no item has
// the key.
QTreeWidgetItem* OrdSurv::NodeOfKey(const std::string& key) const {
  const QString wanted = QString::fromStdString(key);
  for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
    if ((*it)->data(0, kKeyRole).toString() == wanted) return *it;
  return nullptr;
}

// The first checked option, or 0 when none is checked, so pricing always gets an option from 0 to
// 2.
int OrdSurv::ChosenOption() const {
  for (int i = 0; i < 3; ++i)
    if (Option1[size_t(i)]->Value()) return i;
  return 0;
}

void OrdSurv::TreeView1_NodeClick(QTreeWidgetItem* node) {
  if (!node) return;
  SelectedSurveyKey = node->data(0, kKeyRole).toString().toStdString();
  if (SelectedSurveyKey.size() < 8) {
    // The root or a class: nothing to price; the date and Select stay as they were.
    Label5Shown[0]->SetCaption("");
    Label5Shown[1]->SetCaption("");
    return;
  }
  // Enabled from type level down; it stays on after moving back up, which Command3_Click's own
  // depth check allows for.
  SetButtonEnabled(Command3, -1);
  const OptionFrame frame = OptionFrameOf(SelectedSurveyKey);
  // qobject_cast gives null when Frame1 is not a QGroupBox, and then its caption stays as it was.
  if (auto* box = qobject_cast<QGroupBox*>(Frame1)) box->setTitle(Shown(frame.Caption));
  for (int i = 0; i < 3; ++i) Option1[size_t(i)]->SetCaption(frame.Options[size_t(i)]);
  Label5Shown[0]->SetCaption(QStringToGameText(node->text(0)));
  PriceSelectedSurvey();
}

// Prices SelectedSurveyKey, so an option clicked before any type node was chosen gets the default
// quote.
void OrdSurv::PriceSelectedSurvey() {
  const SurveyQuote quote = PriceSurveyNode(Env().Game, SelectedSurveyKey, ChosenOption());
  Label5Shown[1]->SetCaption(quote.Charge);
  Label5Shown[2]->SetCaption(quote.Available);
  TreeView1->setFocus();
}

void OrdSurv::Option1_Click(int) { PriceSelectedSurvey(); }

// ---- the selection ---------------------------------------------------------------------------------------

void OrdSurv::Command3_Click() {
  QTreeWidgetItem* node = TreeView1->currentItem();
  if (!node) return;
  const std::string key = node->data(0, kKeyRole).toString().toStdString();
  // Depth 0 or 1 is the root or a class, which cannot be picked.
  const int depth = SurveyKeyDepth(key);
  if (depth <= 1) return;
  std::vector<std::string> path;
  // The path runs from the class down and leaves out the root: a region node under "Market
  // Related" and "Company Pricing" gives class, type, product and region.
  for (QTreeWidgetItem* up = node; up && up->parent(); up = up->parent())
    path.insert(path.begin(), QStringToGameText(up->text(0)));
  const int option = ChosenOption();
  // The charge is the text the charge box shows, which the last node change or option click set
  // for this node and option.
  picks_.push_back({SelectionRow(path, Option1[size_t(option)]->Caption(), Label5Shown[1]->Caption()),
                    SurveyOrderCode(key, option)});
  // picked_ is only ever set here, so once something was picked the total row stays, even after
  // every pick is deleted.
  picked_ = true;
  RedrawSelection();
  List1->addItem(QString::fromStdString(picks_.back().Code));
  List2->addItem(QString::fromStdString(SurveyOrderNumbers(picks_.back().Code)));
  TreeView1->setFocus();
}

void OrdSurv::PaintRow(int row, bool total) {
  FlexGrid& grid = *MsflexGrid1;
  for (int c = 0; c < grid.Cols(); ++c) {
    SetCell(grid, row, c);
    grid.SetCellBackColor(total ? kTotalGreen : kRowWhite);
    grid.SetCellForeColor(total ? kRowWhite : kDarkText);
    grid.SetCellFontBold(total);
  }
}

void OrdSurv::RedrawSelection() {
  FlexGrid& grid = *MsflexGrid1;
  // Sized from the picks: the headers, a row per pick and, once anything was picked, the total.
  const int rows = kFirstPickRow + static_cast<int>(picks_.size()) + (picked_ ? 1 : 0);
  grid.SetVisible(false);
  grid.SetRows(rows);
  std::vector<std::string> charges;
  for (size_t i = 0; i < picks_.size(); ++i) {
    const int row = kFirstPickRow + static_cast<int>(i);
    // Pick rows are not merged, so equal texts side by side stay separate cells; only the total
    // row merges.
    grid.SetMergeRow(row, false);
    PaintRow(row, false);
    for (int c = 0; c < kSelectionCols; ++c) {
      SetCell(grid, row, c);
      grid.SetText(Shown(picks_[i].Cells[size_t(c)]));
      if (c == kChargeCol) grid.SetCellAlignment(kAlignRightCentre);
    }
    SetCell(grid, row, kDeleteCol);
    grid.SetCellPicture(Env().Pictures.CancelOrder);
    grid.SetCellPictureAlignment(kPictureCentreTop);
    charges.push_back(picks_[i].Cells[kChargeCol]);
  }
  if (picked_) {
    const int last = rows - 1;
    PaintRow(last, true);
    for (int c = 0; c < kSelectionCols; ++c) {
      SetCell(grid, last, c);
      // "Total" in columns 0 to 5 merges into one cell. Pictures are cleared because this row may
      // have held a pick's cancel picture before the list got shorter.
      grid.SetText(c <= 5 ? QString("Total") : QString());
      grid.SetCellPicture(QPixmap());
    }
    SetCell(grid, last, kChargeCol);
    // The total is recomputed from the charge texts of the rows just written.
    grid.SetText(Shown(SelectionTotal(charges)));
    grid.SetCellAlignment(kAlignRightCentre);
    grid.SetMergeRow(last, true);
  }
  grid.SetVisible(true);
}

void OrdSurv::MsflexGrid1_Click() {
  FlexGrid& grid = *MsflexGrid1;
  const int row = grid.Row();
  const int pick = row - kFirstPickRow;
  // Only the Delete column of a pick row deletes; header rows give a negative pick and the total
  // row gives picks_.size().
  if (grid.Col() != kDeleteCol || pick < 0 || pick >= static_cast<int>(picks_.size())) {
    TreeView1->setFocus();
    return;
  }
  WindowEnvironment& env = Env();
  for (int c = 0; c < grid.Cols(); ++c) {
    SetCell(grid, row, c);
    // The row stays marked while the question is open; No repaints it with PaintRow and Yes
    // rebuilds the grid.
    grid.SetCellBackColor(kMarkedRow);
    grid.SetCellForeColor(kRowWhite);
  }
  PlaySoundEffect(env, kSoundQuestion);
  const int answer = env.Platform.MessageBox.MsgBox("Are you really sure?", vbYesNo + vbQuestion,
                                                    "Delete Survey from List");
  TreeView1->setFocus();
  if (answer != vbYes) {
    PaintRow(row, false);
    return;
  }
  // The same index comes out of picks_ and both lists, so their entries stay aligned.
  picks_.erase(picks_.begin() + pick);
  delete List1->takeItem(pick);
  delete List2->takeItem(pick);
  RedrawSelection();
}

// ---- buttons ------------------------------------------------------------------------------------------------

void OrdSurv::EditionNotice() {
  Env().Platform.MessageBox.MsgBox(kEditionNoticeText, vbInformation + vbMsgBoxSetForeground, kEditionNoticeTitle);
}

// Only a sound and the edition notice; no surveys are ordered.
void OrdSurv::execute_Click() {
  PlaySoundEffect(Env(), kSoundQuestion);
  EditionNotice();
}

void OrdSurv::Command2_Click() {
  PlaySoundEffect(Env(), kSoundPanel);
  EditionNotice();
}

void OrdSurv::Command4_Click() {
  // Hides the orders-log panel and turns the Order Log button back on.
  Frame5->hide();
  SetButtonEnabled(Command2, -1);
  TreeView1->setFocus();
}

void OrdSurv::XL_Click(int Index) {
  if (Index == 0) CopyToSpreadsheet(Env(), *this, 0, {}, {MsflexGrid1});
  else if (Index == 1) CopyToSpreadsheet(Env(), *this, 1, {{1, Frame5->Caption()}}, {MsflexGrid2});
}

void RegisterSurveyWindow(WindowEnvironment& env) {
  // Each window created for kSurveyClass is a new OrdSurv on the given environment.
  env.Registry.RegisterClass(kSurveyClass, [](WindowEnvironment& e) { return std::make_unique<OrdSurv>(e); });
}

}  // namespace krvg
