/*
 * Moves the corporation badge on CurrentForm: the controls' rectangles are read in twips,
 * ArrangeBadge computes their places from the layout, the window's Tag, ManagementMenuShown and
 * the window list, and the results are written back, after which the clock hands are redrawn from
 * the game date. A control missing for the layout is reported through ContractBreach, and the
 * function returns without moving anything.
 */
#include "ui/framework/corporation_badge.h"

#include <QPushButton>

#include "data/format.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "ui/framework/badge_logic.h"
#include "ui/framework/form.h"
#include "ui/framework/window_contract_logic.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

TwipsBox Read(const QWidget* w, const ScreenMetrics& m) {
  const TwipsRect r = GeometryInTwips(w, m);
  return {r.Left, r.Top, r.Width, r.Height};
}

void Write(QWidget* w, const ScreenMetrics& m, const TwipsBox& b) {
  PlaceTwips(w, m, b.Left, b.Top, b.Width, b.Height);
}

// The report names the window by class and Tag, so one class shown under several Tags can be told
// apart.
void Lacks(WindowEnvironment& env, const Form& form, const std::string& what) {
  env.ContractBreach("window " + form.ClassName() + " (Tag \"" + form.Tag() + "\") lacks " + what);
}

}  // namespace

void ArrangeCorporationBadge(WindowEnvironment& env, int layout) {
  Form* form = env.Registry.CurrentForm();
  // Without a window on show there is nothing to arrange and nothing is reported.
  if (!form) return;
  const ScreenMetrics& m = env.Platform.Screen;

  VbImage* image1 = form->Image1();
  VbImage* image10 = form->Image10();
  VbLabel* label10 = form->Label10();
  VbImage* image11 = form->Image11();
  if (!image1 || !image10 || !label10 || !image11)
    return Lacks(env, *form, "a control of the corporation badge (Image1, Image10, Label10, Image11)");
  VbShape* shape4 = form->Shape4();
  VbShape* shape5 = form->Shape5();
  QPushButton* comments = form->CommentsButton();
  VbLabel* labels[4] = {form->label1000(0), form->label1000(1), form->label1000(2), form->label1000(3)};
  // The controls of the full badge are required only for layout 1, the only layout that reads and
  // writes them; other layouts may lack them.
  if (layout == 1 && (!shape4 || !shape5 || !comments || !labels[0] || !labels[1] || !labels[2] || !labels[3]))
    return Lacks(env, *form, "a control of the full corporation badge (Shape4, Shape5, label1000(0..3), "
                             "CommentsButton)");

  QFont small = label10->font();
  small.setPointSizeF(5);
  label10->SetLayoutFont(small);

  // The logotype first: a picture that is not stretched brings its own size, which places it.
  if (layout >= 1 && layout <= 3) image11->SetPicture(env.Pictures.Logo);

  // Outside layout 1 the full badge's fields stay at their defaults.
  BadgeControls designed;
  designed.Image1 = Read(image1, m);
  designed.Image10 = Read(image10, m);
  designed.Label10 = Read(label10, m);
  designed.Image11 = Read(image11, m);
  if (layout == 1) {
    designed.Shape4 = Read(shape4, m);
    designed.Shape5 = Read(shape5, m);
    for (int i = 0; i < 4; ++i) designed.label1000[static_cast<size_t>(i)] = Read(labels[i], m);
    designed.CommentsButton = Read(comments, m);
  }
  const BadgeArrangement placed = ArrangeBadge(layout, designed, form->Tag(), env.ManagementMenuShown, env.Windows);
  const BadgeControls& c = placed.Controls;

  if (layout == 1) {
    Write(shape5, m, c.Shape5);
    Write(image1, m, c.Image1);
    for (int i = 0; i < 4; ++i) Write(labels[i], m, c.label1000[static_cast<size_t>(i)]);
    Write(image10, m, c.Image10);
    Write(image11, m, c.Image11);
    if (placed.CommentsButtonPlaced) Write(comments, m, c.CommentsButton);
  } else {
    Write(image10, m, c.Image10);
  }
  if (placed.ShowsManagementIcon) image10->SetPicture(env.Pictures.ManagementIcon);
  image10->setVisible(placed.Image10Visible);
  label10->setVisible(placed.Label10Visible);
  Write(label10, m, c.Label10);
  // Raised over its sibling controls so none of them covers it.
  label10->raise();

  // Drawn last: the hands take the clock face's rectangle as it stands after the moves above.
  DrawClockHands(env);
}

void DrawClockHands(WindowEnvironment& env) {
  Form* form = env.Registry.CurrentForm();
  if (!form) return;
  // The clock face and the date label are the window's own controls, named by its row.
  const HeartbeatWindowPlan plan = PlanHeartbeatForWindow(form->Tag(), true, false, env.Windows);
  // The face's name comes from the plan, so the same code serves windows whose face is not Image1.
  VbImage* face = form->ControlAs<VbImage>(plan.ClockFace);
  VbLine* minute = form->Line1();
  VbLine* hour = form->Line2();
  if (!face || !minute || !hour)
    return Lacks(env, *form, "the clock (" + std::string(plan.ClockFace) + ", Line1, Line2)");
  const double gameDate = env.Game.GameDate;
  const ClockHandLines hands = ClockHandsFor(Read(face, env.Platform.Screen), gameDate);
  minute->SetCoordinates(hands.Minute.X1, hands.Minute.Y1, hands.Minute.X2, hands.Minute.Y2);
  hour->SetCoordinates(hands.Hour.X1, hands.Hour.Y1, hands.Hour.X2, hands.Hour.Y2);
  hour->update();
  // An empty DateLabel means the window shows no date.
  if (!plan.DateLabel.empty()) {
    VbLabel* label = form->ControlAs<VbLabel>(plan.DateLabel);
    if (!label) return Lacks(env, *form, std::string(plan.DateLabel) + ", the window's date and time");
    // Full month name, two-digit day and four-digit year, then the time in hours, minutes and
    // seconds.
    label->SetCaption(FormatDate(gameDate, "mmmm dd, yyyy") + " at " + FormatDate(gameDate, "hh:mm:ss"));
  }
}

}  // namespace krvg
