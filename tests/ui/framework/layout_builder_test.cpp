// Declared layouts: a small table built on a window, the faults the builder refuses, and the
// spelling checks that every window's table passes.
#include <algorithm>
#include <array>

#include <QFrame>
#include <QPushButton>

#include "platform/flex_grid.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "ui/framework/control_names.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_descriptors.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

// The frame comes first so that the rows naming Frame2 as their container find it already built;
// the label and the circle sit inside it, while the button and the grid have no container and go
// straight on the window.
constexpr ControlSpec kPanel[] = {
    {.Type = ControlType::Frame, .Name = "Frame2", .Box = {600, 300, 3000, 1500}, .BackColor = 0x00004000u},
    {.Type = ControlType::Label,
     .Name = "Label4",
     .Index = 1,
     .Container = "Frame2",
     .Box = {120, 150, 1455, 255},
     .Caption = "Time",
     .Font = kSansSerif8Bold,
     .ForeColor = kVbWhite,
     .Alignment = 1,
     .BackStyle = 0},
    {.Type = ControlType::Shape, .Name = "Shape1", .Container = "Frame2", .Box = {0, 0, 3000, 1500},
     .BorderWidth = 2, .Shape = VbShape::Circle},
    {.Type = ControlType::CommandButton, .Name = "stopbutton", .Box = {60, 90, 900, 300}, .Caption = "stop",
     .Visible = false, .ToolTip = "Ends the game"},
    {.Type = ControlType::FlexGrid, .Name = "MsflexGrid3", .Box = {0, 1950, 1500, 600}, .Rows = 1, .Cols = 1,
     .FixedRows = 0, .FixedCols = 0},
};

class LayoutBuilderTest : public WindowTest {
 protected:
  // The window's name matches the table name "TestWindow" that every BuildLayout call below
  // passes.
  Form window{env, "TestWindow", "test"};
  // Reads a built control's place back in twips, relative to its parent, through the platform
  // screen's conversion.
  TwipsRect At(const QWidget* w) const { return GeometryInTwips(w, env.Platform.Screen); }
};

TEST_F(LayoutBuilderTest, BuildsPlacesAndRegistersEveryRowInItsContainer) {
  BuildLayout(window, nullptr, {"TestWindow", kPanel});

  auto* frame = BuiltControl<QFrame>(window, "Frame2");
  auto* label = BuiltControl<VbLabel>(window, "label4", 1);  // found whatever the letter case
  EXPECT_EQ(label->parentWidget(), frame);
  EXPECT_EQ(label->Caption(), "Time");
  EXPECT_EQ(label->Alignment(), 1);
  EXPECT_EQ(label->ForeColor(), kVbWhite);
  EXPECT_TRUE(label->font().bold());
  // The label's box is measured from the frame's corner, so it reads 120, 150 although the frame
  // itself stands at 600 on the window.
  const TwipsRect place = At(label);
  EXPECT_EQ(place.Left, 120);
  EXPECT_EQ(place.Top, 150);
  EXPECT_EQ(place.Width, 1455);
  EXPECT_EQ(place.Height, 255);
  EXPECT_EQ(At(frame).Left, 600);

  // Later rows lie above earlier ones: the circle covers the label.
  auto* circle = BuiltControl<VbShape>(window, "Shape1");
  EXPECT_EQ(circle->Shape(), VbShape::Circle);
  // The frame's child list follows the order of the rows, so the circle built after the label
  // comes later in it.
  const QObjectList& inFrame = frame->children();
  EXPECT_LT(inFrame.indexOf(label), inFrame.indexOf(circle));

  auto* stop = BuiltControl<QPushButton>(window, "stopbutton");
  EXPECT_EQ(stop->parentWidget(), &window);
  EXPECT_EQ(stop->text(), "stop");
  EXPECT_EQ(stop->toolTip(), "Ends the game");
  // A row with Visible false is built hidden; rows that leave Visible unset, like the label, are
  // shown.
  EXPECT_TRUE(stop->isHidden());
  EXPECT_FALSE(label->isHidden());

  auto* grid = BuiltControl<FlexGrid>(window, "MsflexGrid3");
  EXPECT_EQ(grid->Rows(), 1);
  EXPECT_EQ(grid->FixedRows(), 0);
}

TEST_F(LayoutBuilderTest, RefusesABrokenTableAndNamesTheControlTheCodeMisses) {
  // Frame9 is named as a container but no row of the table builds it.
  const ControlSpec orphan[] = {{.Type = ControlType::Label, .Name = "Label1", .Container = "Frame9"}};
  EXPECT_THROW(BuildLayout(window, nullptr, {"TestWindow", orphan}), LayoutError);
  // Names differing only in letter case count as the same control, even when the two rows are of
  // different types.
  const ControlSpec twice[] = {{.Type = ControlType::Label, .Name = "Label1"},
                               {.Type = ControlType::Image, .Name = "LABEL1"}};
  EXPECT_THROW(BuildLayout(window, nullptr, {"TestWindow", twice}), LayoutError);

  BuildLayout(window, nullptr, {"TestWindow", kPanel});
  try {
    // The lookup checks the type as well as the name, and a control of the wrong type is reported
    // with the same message as a missing one.
    BuiltControl<VbLabel>(window, "Frame2");  // there, but not a label
    FAIL() << "a frame taken for a label";
  } catch (const LayoutError& e) {
    EXPECT_NE(std::string(e.what()).find("TestWindow: no control Frame2"), std::string::npos) << e.what();
  }
}

TEST(ControlNameFaultsTest, NamesTheTableAndTheMisspeltControl) {
  struct Case {
    ControlSpec Row;
    const char* Fault;  // nullptr: no fault
  };
  // Grids numbered like 3 or 1 must be spelled MsflexGrid, grid 100 must be spelled MSFlexGrid100,
  // and a few names reached by shared code have one fixed spelling; an indexed row is shown as
  // Name(Index) in its message.
  const Case cases[] = {
      {{.Name = "MsflexGrid3"}, nullptr},
      {{.Name = "msflexgrid3"}, "Demo: msflexgrid3 is spelled MsflexGrid3 like every grid"},
      {{.Name = "MSFlexGrid1"}, "Demo: MSFlexGrid1 is spelled MsflexGrid1 like every grid"},
      {{.Name = "MSFlexGrid100"}, nullptr},
      {{.Name = "MsflexGrid100"}, "Demo: MsflexGrid100 is spelled MSFlexGrid100 where shared code reaches it"},
      {{.Name = "Stopbutton"}, "Demo: Stopbutton is spelled stopbutton where shared code reaches it"},
      {{.Name = "Label1000", .Index = 0}, "Demo: Label1000 is spelled label1000 where shared code reaches it"},
      {{.Name = "commentsbutton"}, "Demo: commentsbutton is spelled CommentsButton where shared code reaches it"},
      {{.Name = "Label7", .Index = 2, .Container = "Frame2"},
       "Demo: the container Frame2 of Label7(2) is no earlier control of the table"},
      {{.Name = ""}, "Demo: a control without a name"},
  };
  for (const Case& c : cases) {
    // Each case is checked as a one-row table named "Demo", so a container can never be an earlier
    // row and its fault always shows.
    const ControlSpec rows[] = {c.Row};
    const auto faults = ControlNameFaults({"Demo", rows});
    if (!c.Fault) {
      EXPECT_TRUE(faults.empty()) << c.Row.Name << ": " << faults.front();
    } else {
      EXPECT_EQ(faults, std::vector<std::string>{c.Fault}) << c.Row.Name;
    }
  }

  // The case clash of the first two rows is reported before the exact repeat in the third, and
  // each is reported once.
  const ControlSpec pair[] = {{.Name = "Picture2"}, {.Name = "picture2", .Index = 0}, {.Name = "Picture2"}};
  EXPECT_EQ(ControlNameFaults({"Demo", pair}),
            (std::vector<std::string>{"Demo: picture2 and Picture2 differ only in letter case",
                                      "Demo: Picture2 is in the table twice"}));
}

// The window rows name controls too (the clock face, the date label, the shell's stop button and
// debug labels): they keep the same spellings as the tables.
TEST(ControlNameFaultsTest, EveryWindowRowSpellsTheControlsItNames) {
  for (const WindowDescriptor& row : GameWindowRows()) {
    // The names a window row refers to are gathered into a table of nameless-type rows, so that
    // only the spelling checks have anything to judge.
    std::vector<ControlSpec> named = {{.Name = row.ClockFace}};
    if (!row.DateLabel.empty()) named.push_back({.Name = row.DateLabel});
    if (row.Shell) {
      // The memo window has no stop control.
      if (!row.Shell->StopControl.empty()) named.push_back({.Name = row.Shell->StopControl});
      for (std::string_view label : row.Shell->DebugLabels) named.push_back({.Name = label});
    }
    // A row without a class name is reported by its tag.
    const std::string window(row.ClassName.empty() ? row.Tag : row.ClassName);
    // Each fault is reported on its own and the loop goes on, so one run lists every misspelling
    // of every window.
    for (const std::string& fault : ControlNameFaults({window, named})) ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace krvg::testing
