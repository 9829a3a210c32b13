/*
 * Builds, runs and closes the full-screen introduction. BuildControls lays out a copy of
 * kIntroControls. formLoad places the frame, title, strip, ring and banner, makes one token per
 * corporation and starts the music and Timer1. Each tick of Timer1 moves a three-mode sequence on:
 * the banner is hidden on the first tick, ring steps follow, and token steps run once the ring
 * plan marks its last step. Clicks, keys and the end of the closing sequence all lead to
 * ProceedFromIntro, which opens the login or ends the program. RegisterIntroWindows and
 * RunIntroduction connect the window to the registry and to start-up, and the shared LoggedIn flag
 * carries the login's result back.
 */
#include "ui/main/intro.h"

#include <iterator>
#include <string>
#include <type_traits>

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/picture_box.h"
#include "platform/pictures.h"
#include "platform/vb_colors.h"
#include "platform/vb_events.h"
#include "platform/vb_image.h"
#include "platform/vb_shape.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_environment.h"
#include "ui/main/company_login.h"
#include "ui/main/company_login_logic.h"
#include "ui/main/main_services.h"

namespace krvg {

namespace {

// The banner: a white box with two rounded frames, the emblem, the title and the notice.
constexpr double kPicture1Width = 5412;
constexpr double kPicture1Height = 5172;
constexpr double kTitleWidth = 9120, kTitleHeight = 3324, kTitleTop = 720;
constexpr double kStripWidth = 3885, kStripHeight = 615;
constexpr double kCardWidth = 1935, kCardHeight = 2625;
constexpr double kTokenSize = 480;
// The frame stands this far in from each edge of the screen, so formLoad makes it the screen's
// width and height less twice this.
constexpr double kFrameInset = 600;

// In the 0x00BBGGRR order of VB colours this is full blue, and kNavy is half blue.
constexpr VbColor kBlue = 0x00FF0000u;
constexpr VbColor kNavy = 0x00800000u;

// The settings shared by the banner's three grids: a single cell with no fixed rows or columns, no
// scroll bars, no grid lines and word wrap, navy on white, inside Picture1.
constexpr ControlSpec kBannerGrid = {.Type = ControlType::FlexGrid, .Container = "Picture1", .ForeColor = kNavy,
                                     .BackColor = kVbWhite, .BorderStyle = 0, .WordWrap = true, .Rows = 1,
                                     .Cols = 1, .FixedRows = 0, .FixedCols = 0, .ScrollBars = 0, .GridLines = 0};

// Copies kBannerGrid and fills in only the name, index, box and visibility. It is constexpr so
// that kIntroControls can call it and still be built at compile time.
constexpr ControlSpec BannerGrid(std::string_view name, int index, ControlBox box, bool visible = true) {
  ControlSpec grid = kBannerGrid;
  grid.Name = name;
  grid.Index = index;
  grid.Box = box;
  grid.Visible = visible;
  return grid;
}

// BuildControls looks each control up by name and index. Image4 needs one row for every index from
// 0 to kRingPictures - 1, and IMAGE3 needs its index 0. MsflexGrid1's index of -1 matches the
// lookup without an index.
constexpr ControlSpec kIntroControls[] = {
    // The frame around the screen, placed when the window loads.
    {.Type = ControlType::Shape, .Name = "Shape1", .BorderWidth = 5, .BorderColor = kBlue,
     .Shape = VbShape::Rectangle, .FillColor = kVbWhite},
    {.Type = ControlType::Image, .Name = "Image6", .Box = {0, kTitleTop, kTitleWidth, kTitleHeight},
     .Picture = "intro_title", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image1", .Box = {0, 0, kStripWidth, kStripHeight}, .Picture = "intro_strip",
     .Stretch = true},
    // The ring: sixteen pictures, then sixteen cards; their places follow the screen's width.
    {.Type = ControlType::Image, .Name = "Image4", .Index = 0, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 1, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 2, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 3, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 4, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 5, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 6, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 7, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 8, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 9, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 10, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 11, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 12, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 13, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 14, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 15, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_ring", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 16, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card16", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 17, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card17", .ToolTip = "Latvia", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 18, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card18", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 19, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card19", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 20, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card20", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 21, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card21", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 22, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card22", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 23, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card23", .ToolTip = "Hungary", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 24, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card24", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 25, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card25", .ToolTip = "Italy", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 26, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card26", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 27, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card27", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 28, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card28", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 29, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card29", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 30, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card30", .Stretch = true},
    {.Type = ControlType::Image, .Name = "Image4", .Index = 31, .Box = {0, 0, kCardWidth, kCardHeight}, .Visible = false,
     .Picture = "intro_card31", .Stretch = true},
    // The banner: a white box with two rounded frames, the emblem, the title and the notice.
    {.Type = ControlType::PictureBox, .Name = "Picture1", .Box = {0, 0, kPicture1Width, kPicture1Height},
     .BackColor = kVbWhite, .BorderStyle = 0},
    {.Type = ControlType::Shape, .Name = "Shape100", .Index = 1, .Container = "Picture1", .Box = {240, 960, 4932, 3300},
     .BorderWidth = 5, .BorderColor = kNavy, .Shape = VbShape::RoundedRectangle, .FillColor = kBlue},
    {.Type = ControlType::Shape, .Name = "Shape100", .Index = 0, .Container = "Picture1", .Box = {420, 1140, 4572, 2940},
     .BorderWidth = 2, .BorderColor = kNavy, .Shape = VbShape::RoundedRectangle, .FillColor = kVbWhite},
    {.Type = ControlType::Image, .Name = "Image2", .Container = "Picture1", .Box = {0, 150, 720, 720},
     .Picture = "intro_emblem", .Stretch = true},
    BannerGrid("MSFlexGrid100", 0, {0, 1500, 4200, 1000}),
    BannerGrid("MSFlexGrid100", 2, {0, 2760, 4200, 900}),
    BannerGrid("MsflexGrid1", -1, {0, 0, 3600, 420}, false),
    // The first token; the others are copies made when the window loads.
    {.Type = ControlType::Image, .Name = "IMAGE3", .Index = 0, .Box = {0, 0, kTokenSize, kTokenSize},
     .Visible = false, .Picture = "intro_token", .Stretch = true},
};

// The row and column are set first, so the font size, bold and alignment that follow go to cell
// (0,0), the grid's only cell. The text passes through GameTextToQString before it is shown.
void WriteBannerCell(FlexGrid* grid, const std::string& text) {
  grid->SetRow(0);
  grid->SetCol(0);
  grid->SetCellFontSize(10);
  grid->SetCellFontBold(true);
  grid->SetCellAlignment(4);
  grid->SetText(GameTextToQString(text));
}

}  // namespace

// The full table, with every ring picture named. BuildControls lays out a copy whose Image4
// pictures are cleared.
ControlTable IntroControlTable() { return {kIntroClass, kIntroControls}; }

// The window starts with the banner Tag and the size of the screen. The timer is given the
// banner's length here but only starts in formLoad.
Intro::Intro(WindowEnvironment& env, IntroServices services)
    : Form(env, kIntroClass, kIntroTagBanner), services_(std::move(services)) {
  // No border, the whole screen.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // Without auto fill the window's back colour would not be painted behind the controls.
  setAutoFillBackground(true);
  SetWidgetBackColor(this, kIntroBackColor);
  setFocusPolicy(Qt::StrongFocus);
  const ScreenMetrics& m = env.Platform.Screen;
  Resize(m.Width(), m.Height());
  BuildControls();
  Timer1.setInterval(kIntroBannerMs);
  connect(&Timer1, &QTimer::timeout, this, &Intro::Timer1_Timer);
}

Intro::~Intro() = default;

void Intro::BuildControls() {
  // The ring's thirty-two pictures stay hidden while the banner shows: each is read when it first
  // comes up, so that the banner is on the screen without waiting for them. (The rows are built
  // once and live on: the window keeps the table it was built from.)
  static const std::vector<ControlSpec> rows = [] {
    // Copies the constexpr table and blanks only the Image4 pictures. Every other control is built
    // with its picture.
    std::vector<ControlSpec> r(std::begin(kIntroControls), std::end(kIntroControls));
    for (ControlSpec& row : r)
      if (row.Name == "Image4") row.Picture = {};
    return r;
  }();
  // The names come from kIntroControls, not from rows, because rows has them cleared. Each
  // string_view points into the constexpr table, so it stays valid for the whole run.
  for (const ControlSpec& row : kIntroControls)
    if (row.Name == "Image4") RingPictureNames[static_cast<size_t>(row.Index)] = row.Picture;
  // rows is a function-local static, so the table the window keeps lives as long as the program.
  BuildLayout(*this, this, ControlTable{kIntroClass, rows});
  // A generic lambda: the Click signal is taken from the control's own type, so images, the
  // picture box and the grids all reach ProceedFromIntro through the same code.
  auto proceedOnClick = [this](auto* control) {
    connect(control, &std::remove_pointer_t<decltype(control)>::Click, this, &Intro::ProceedFromIntro);
  };
  Shape1 = BuiltControl<VbShape>(*this, "Shape1");
  Image6 = BuiltControl<VbImage>(*this, "Image6");
  proceedOnClick(Image6);
  Image1 = BuiltControl<VbImage>(*this, "Image1");
  for (int i = 0; i < kRingPictures; ++i) {
    Image4[i] = BuiltControl<VbImage>(*this, "Image4", i);
    proceedOnClick(Image4[i]);
  }
  // PlaceRing reads the width of Image4[kFirstCard] and places every Image4 entry, so it must come
  // after all of them have been looked up.
  PlaceRing();
  Picture1 = BuiltControl<VbPictureBox>(*this, "Picture1");
  proceedOnClick(Picture1);
  for (int i = 0; i < 2; ++i) Shape100[i] = BuiltControl<VbShape>(*this, "Shape100", i);
  Image2 = BuiltControl<VbImage>(*this, "Image2");
  proceedOnClick(Image2);
  for (int i : {0, 2}) MSFlexGrid100[i] = BuiltControl<FlexGrid>(*this, "MSFlexGrid100", i);
  MsflexGrid1 = BuiltControl<FlexGrid>(*this, "MsflexGrid1");
  // Each banner grid's one cell is as wide as the grid.
  for (FlexGrid* grid : {MSFlexGrid100[0], MSFlexGrid100[2], MsflexGrid1}) {
    // The width comes from the grid's geometry as built, converted to twips. The grid's only
    // column then fills it.
    grid->SetColWidth(0, static_cast<int>(GeometryInTwips(grid, Env().Platform.Screen).Width));
    proceedOnClick(grid);
  }
  // Only token 0 comes from the table. formLoad adds the copies for the other corporations.
  IMAGE3.push_back(BuiltControl<VbImage>(*this, "IMAGE3", 0));

  // No child takes focus, so every key reaches the window's own keyPressEvent, which has
  // StrongFocus.
  for (QWidget* child : findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
}

// Can run again when the form is loaded again. The tokens made earlier are kept, and the loop
// below only adds the ones that are missing.
void Intro::formLoad() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const ScreenMetrics& m = env.Platform.Screen;
  env.Registry.SetCurrentForm(this);
  // As large as the screen; where it stands is the maximised window's place, on the game's screen
  // wherever that screen stands on the desktop.
  Resize(m.Width(), m.Height());

  // The frame around the screen; the title and the strip in the middle.
  PlaceTwips(Shape1, m, kFrameInset, kFrameInset, m.Width() - 2 * kFrameInset, m.Height() - 2 * kFrameInset);
  // Only Image6's left changes. Its top stays at kTitleTop from the table.
  CenterFormHorizontally(env, Image6);
  // Puts the strip's bottom 240 above the frame's inner edge before centring it across the screen.
  Image1->Place(0, m.Height() - kFrameInset - kStripHeight - 240, kStripWidth, kStripHeight);
  CenterFormHorizontally(env, Image1);

  env.SoundOff = false;
  // Fixed at three here, so the loop below makes three tokens.
  game.NumberOfCorporations = 3;
  PlaceRing();

  // One token per corporation.
  for (int i = static_cast<int>(IMAGE3.size()); i < game.NumberOfCorporations; ++i) {
    auto* copy = new VbImage(this, m);
    copy->SetStretch(true);
    // Each copy shows the picture of token 0, so the picture file is read only once.
    copy->SetPicture(IMAGE3[0]->Picture());
    copy->Place(0, 0, kTokenSize, kTokenSize);
    copy->setFocusPolicy(Qt::NoFocus);
    copy->hide();
    IMAGE3.push_back(copy);
    // Registered under the table's name with its index, so the copy can be found like the controls
    // that came from the table.
    RegisterControl("IMAGE3", copy, i);
  }
  // Every token's state is reset to its defaults on each load, one entry per token widget.
  Tokens.assign(IMAGE3.size(), IntroToken{});

  // The banner's title and notice, and the closing line below them.
  MSFlexGrid100[0]->SetRowHeight(0, static_cast<int>(m.ToTwips(MSFlexGrid100[0]->height()) / 2));
  WriteBannerCell(MSFlexGrid100[0], kIntroTitle);
  MSFlexGrid100[2]->SetRowHeight(0, static_cast<int>(m.ToTwips(MSFlexGrid100[2]->height()) + 10));
  WriteBannerCell(MSFlexGrid100[2], kIntroNotice);
  // The width of Picture1 in twips. centreIn keeps each widget's top and size and only sets its
  // left. For example, if Picture1 is 5412 wide, a 4200-wide grid gets a left of (5412 - 4200) / 2
  // = 606.
  const double inner = m.ToTwips(Picture1->width());
  auto centreIn = [&](QWidget* w) {
    const TwipsRect r = GeometryInTwips(w, m);
    PlaceTwips(w, m, (inner - r.Width) / 2, r.Top, r.Width, r.Height);
  };
  for (QWidget* w : std::initializer_list<QWidget*>{MSFlexGrid100[0], MSFlexGrid100[2], Image2, Shape100[0],
                                                    Shape100[1], MsflexGrid1})
    centreIn(w);
  const TwipsRect closing = GeometryInTwips(MsflexGrid1, m);
  // The closing line goes down to 85% of the banner's height. With a height of 5172 its top is
  // 4396.2. Its left keeps the centred value from just above.
  PlaceTwips(MsflexGrid1, m, closing.Left, 0.85 * m.ToTwips(Picture1->height()), closing.Width, closing.Height);
  // The grid's one cell is given the grid's whole size, so the closing text fills it.
  MsflexGrid1->SetRowHeight(0, static_cast<int>(closing.Height));
  MsflexGrid1->SetColWidth(0, static_cast<int>(closing.Width));
  // Picture1 is centred on the screen only once its children are in place.
  CenterFormOnScreen(env, Picture1);

  // The music.
  env.Platform.Music.Open(game.AppFolder / "s12.krvg");
  env.Platform.Music.Play();
  Timer1.setInterval(kIntroBannerMs);
  Timer1.start();
}

// Each ring picture's top comes from RingSpotOfPicture. Its left comes from RingPlaceLeft, using
// the width of card kFirstCard and the screen's width. Every picture gets the card size. formLoad
// calls this again after resizing to the screen.
void Intro::PlaceRing() {
  const ScreenMetrics& m = Env().Platform.Screen;
  const double w = GeometryInTwips(Image4[kFirstCard], m).Width;
  for (int i = 0; i < kRingPictures; ++i) {
    const RingSpot spot = RingSpotOfPicture(i);
    Image4[i]->Place(RingPlaceLeft(spot.Place, w, m.Width()), spot.Top, kCardWidth, kCardHeight);
  }
}

// Pixels per unit of the 10000-unit field. A window 1920 pixels wide gives 0.192.
double Intro::ScaleX() const { return width() / kIntroScale; }
double Intro::ScaleY() const { return height() / kIntroScale; }

void Intro::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  // Token positions are kept in field units, so every widget is moved again after a resize. Both
  // sizes bound the loop because Tokens stays empty until formLoad fills it.
  for (size_t i = 0; i < IMAGE3.size() && i < Tokens.size(); ++i) PlaceTokenWidget(i);
}

void Intro::PlaceTokenWidget(size_t i) {
  const IntroToken& t = Tokens[i];
  // Adding 0.5 before truncating rounds a position to the nearest pixel when it is not negative.
  // For example, 1234 units × 0.192 = 236.93 gives 237.
  IMAGE3[i]->move(static_cast<int>(t.Left * ScaleX() + 0.5), static_cast<int>(t.Top * ScaleY() + 0.5));
  IMAGE3[i]->setVisible(t.Visible);
}

void Intro::formActivate() {
  WindowEnvironment& env = Env();
  const ScreenMetrics& m = env.Platform.Screen;
  // The token's half size in the 10000 x 10000 scale.
  TokenHalf.Width = m.ToTwips(IMAGE3[0]->width()) / 2 * kIntroScale / m.Width();
  TokenHalf.Height = m.ToTwips(IMAGE3[0]->height()) / 2 * kIntroScale / m.Height();

  // Only a window brought back with the end Tag plays the closing sequence. Otherwise the mode and
  // timer stay as formLoad left them.
  if (Tag() == kIntroTagEnd) {
    // The closing sequence: the strip moves up, the banner says the session ends, the music
    // plays again and the tokens bounce until it has finished.
    Image1->move(static_cast<int>((5000 - m.ToTwips(Image1->width()) / 2 * kIntroScale / m.Width()) * ScaleX() + 0.5),
                 static_cast<int>(2000 * ScaleY() + 0.5));
    Image1->raise();
    // Read on the monotonic clock. RunTokenStep measures the elapsed time from it, together with
    // the music's mode, to decide when the sequence is over.
    ClosingStartSeconds = env.Game.Clock().MonotonicSeconds();
    WriteBannerCell(MsflexGrid1, kGameSessionEnding);
    MsflexGrid1->show();
    MsflexGrid1->raise();
    env.Platform.Music.Open(env.Game.AppFolder / "s12.krvg");
    env.Platform.Music.Play();
    // With Mode set to Tokens below, every tick from now on is a token step at this shorter
    // interval, and the banner and ring are skipped.
    Timer1.setInterval(kIntroTokenStepMs);
    PlaceTokensAtRandom();
    ShowBanner(true);
    Timer1.start();
    Mode = IntroMode::Tokens;
  }
  // Every activation reseeds from the clock and then scatters the tokens again, including after
  // the closing branch above.
  env.Game.Random().reseedFromClock();
  PlaceTokensAtRandom();
  setFocus();
}

void Intro::PlaceTokensAtRandom() {
  IRandom& random = Env().Game.Random();
  for (size_t i = 0; i < Tokens.size(); ++i) {
    // Two draws per token, in this order. For one seed the order of the calls fixes every
    // position.
    const double r1 = random.Next();
    const double r2 = random.Next();
    PlaceToken(Tokens[i], r1, r2);
    PlaceTokenWidget(i);
    // Raised so that each token stays above the ring pictures.
    IMAGE3[i]->raise();
  }
}

// Picture1 itself and MsflexGrid1 are left alone. ProceedFromIntro reads whether Shape100[0] is
// visible to tell if the banner is still up.
void Intro::ShowBanner(bool shown) {
  Shape100[0]->setVisible(shown);
  Shape100[1]->setVisible(shown);
  Image2->setVisible(shown);
  MSFlexGrid100[0]->setVisible(shown);
  MSFlexGrid100[2]->setVisible(shown);
}

void Intro::Timer1_Timer() {
  // The first tick hides the banner and sets the run Tag, which Escape checks. It then falls
  // through to the first ring step in the same tick.
  if (Mode == IntroMode::Banner) {
    ShowBanner(false);
    Picture1->hide();
    Mode = IntroMode::Ring;
    SetTag(kIntroTagRun);
  }
  if (Mode == IntroMode::Ring) {
    RunRingStep();
    return;
  }
  RunTokenStep();
}

void Intro::RunRingStep() {
  WindowEnvironment& env = Env();
  const RingStep plan = PlanRingStep(RingStepIndex);
  // The plan sets the length of the next tick, so the ring's pace can change from step to step.
  Timer1.setInterval(plan.NextIntervalMs);
  if (plan.TokensToFront)
    for (VbImage* token : IMAGE3) token->raise();
  PlaySoundEffect(env, 3);
  VbImage* shown = Image4[plan.Show];
  // A picture is read from its design file only the first time its place comes up. After that the
  // loaded picture is reused.
  if (shown->Picture().isNull())
    shown->SetPicture(LoadDesignPicture(env.Game.AppFolder, std::string(RingPictureNames[static_cast<size_t>(plan.Show)])));
  shown->show();
  Image4[plan.Show]->raise();
  // A negative Hide means this step hides no earlier picture.
  if (plan.Hide >= 0) Image4[plan.Hide]->hide();
  if (plan.Last) Mode = IntroMode::Tokens;
  // The index stops at the last picture, so PlanRingStep is never asked for a step past
  // kRingPictures - 1.
  if (RingStepIndex < kRingPictures - 1) ++RingStepIndex;
}

void Intro::RunTokenStep() {
  WindowEnvironment& env = Env();
  // In the closing sequence the tokens keep moving until ClosingSequenceOver is true for the start
  // time, the present time and the music's mode. Then the program ends.
  if (Tag() == kIntroTagEnd &&
      ClosingSequenceOver(ClosingStartSeconds, env.Game.Clock().MonotonicSeconds(), env.Platform.Music.Mode())) {
    ProceedFromIntro();
    return;
  }
  // Directions are drawn only once, on the first token step, each from one random value, with
  // speed 1. Later steps keep whatever MoveTokens has made of them.
  if (!TokenDirectionsSet) {
    IRandom& random = env.Game.Random();
    for (IntroToken& t : Tokens) {
      t.DirX = RandomDirection(random.Next());
      t.DirY = RandomDirection(random.Next());
      t.Speed = 1;
    }
    TokenDirectionsSet = true;
  }
  // Collisions are settled before moving. MoveTokens returns how many turns it made, and each turn
  // plays effect 7.
  CollideTokens(Tokens, TokenHalf);
  const int turns = MoveTokens(Tokens, TokenHalf);
  for (int i = 0; i < turns; ++i) PlaySoundEffect(env, 7);
  for (size_t i = 0; i < Tokens.size(); ++i) PlaceTokenWidget(i);
}

void Intro::ProceedFromIntro() {
  WindowEnvironment& env = Env();
  // In the closing sequence any way of proceeding stops the timer and the music, plays effect 11
  // and ends the program.
  if (Tag() == kIntroTagEnd) {
    Timer1.stop();
    env.Platform.Music.Close();
    PlaySoundEffect(env, 11);
    EndProgramNormally(env);
    return;
  }
  if (Shape100[0]->isVisible()) return;  // the banner's five seconds
  // The login comes from the registry. If it is missing or of another type, nothing opens.
  auto* login = dynamic_cast<CompanyLogin*>(env.Registry.Instance(kCompanyLoginClass));
  if (!login) return;
  // Each opening of the login starts again from its start width with login->iTimer set to 0.
  login->Resize(kCompanyLoginStartWidth, login->Height());
  login->iTimer = 0;
  login->ShowModally();
}

void Intro::Form_KeyPress(int KeyAscii) {
  if (KeyAscii == vbKeySpace || KeyAscii == vbKeyReturn) {
    ProceedFromIntro();
  } else if (KeyAscii == vbKeyEscape) {
    // Escape during the ring or tokens switches to the end Tag, so ProceedFromIntro ends the
    // program. During the banner it only proceeds, which is ignored while the banner is up.
    if (Tag() == kIntroTagRun) SetTag(kIntroTagEnd);
    ProceedFromIntro();
  }
}

void Intro::mouseReleaseEvent(QMouseEvent* event) {
  Form::mouseReleaseEvent(event);
  // Only a left-button release inside the window proceeds. Clicks on the controls reach
  // ProceedFromIntro through their Click signals.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) ProceedFromIntro();
}

void Intro::keyPressEvent(QKeyEvent* event) {
  // Keys with no ASCII value give 0 and are dropped, and the base handler is not called.
  if (const int ascii = VbKeyAscii(*event)) Form_KeyPress(ascii);
}

// The wait comes from the services, so a test can put in one that returns at once.
void Intro::ShowModally() { ShowModalAndWait(*this, services_.WaitWhileModal); }

void RegisterIntroWindows(WindowEnvironment& env, IntroServices services) {
  // Filled in before either lambda copies services, so the introduction and the login share the
  // same bool.
  if (!services.LoggedIn) services.LoggedIn = std::make_shared<bool>(false);
  env.Registry.RegisterClass(kIntroClass, [services](WindowEnvironment& e) {
    return std::make_unique<Intro>(e, services);
  });
  env.Registry.RegisterClass(kCompanyLoginClass, [services](WindowEnvironment& e) {
    return std::make_unique<CompanyLogin>(e, services);
  });
}

int RunIntroduction(WindowEnvironment& env) {
  FormRegistry& registry = env.Registry;
  auto* intro = dynamic_cast<Intro*>(registry.Instance(kIntroClass));
  // -1 when the registry has no Intro, the same answer as when the game did not get past the
  // login.
  if (!intro) return -1;
  const std::shared_ptr<bool> loggedIn = intro->Services().LoggedIn;
  // Cleared before the window shows, so a true left by an earlier session cannot count. It only
  // becomes true again when the login sets it during this run.
  if (loggedIn) *loggedIn = false;
  registry.SetCurrentForm(intro);
  intro->ShowModally();
  return loggedIn && *loggedIn ? env.Game.GameSpeedOption : -1;
}

}  // namespace krvg
