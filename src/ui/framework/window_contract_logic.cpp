/*
 * Matches window Tags and class names against the window catalog. From that it decides which
 * public refresh calls shared code makes on a window, which controls the window carries, and how
 * the heartbeat treats it. All matching is case-insensitive for ASCII letters through FoldCase.
 * List tests look for the Tag between two asterisks, or followed by one. No state is kept: the
 * catalog is passed in and each answer is built fresh.
 */
#include "ui/framework/window_contract_logic.h"

namespace krvg {

// Only A to Z are folded; every other byte, including non-ASCII letters, is left unchanged.
std::string FoldCase(std::string_view text) {
  std::string out(text);
  for (char& ch : out)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return out;
}

namespace {

bool Contains(std::string_view text, std::string_view part) {
  return FoldCase(text).find(FoldCase(part)) != std::string::npos;
}

}  // namespace

bool TagInList(std::string_view tag, std::string_view list) {
  // For example, Tag "BS" is found in "*pl*bs*" because "*bs*" occurs there, but "B" is not,
  // because "*b*" does not.
  return Contains(list, "*" + std::string(tag) + "*");
}

// A plain substring test, so a short Tag also matches inside longer names, and an empty Tag
// matches any text.
bool TagOccursIn(std::string_view tag, std::string_view text) { return Contains(text, tag); }

bool TagStarOccursIn(std::string_view tag, std::string_view text) {
  // Only the trailing star is required, so "bs" is also found in "*abs*".
  return Contains(text, std::string(tag) + "*");
}

bool TagIs(std::string_view tag, std::string_view expected) {
  return FoldCase(tag) == FoldCase(expected);
}

// Each enumerator has its own case; "?" is returned only for a value outside them.
const char* WindowMethodSignature(WindowMethod method) {
  switch (method) {
    case WindowMethod::UpdateDisplay: return "update_display()";
    case WindowMethod::UpdateDisplayDistant: return "update_display(distant_control)";
    case WindowMethod::UpdateDisplayReport: return "update_display(distant_control, Index1)";
    case WindowMethod::UpdateDisplaySpecial: return "update_display(Special)";
    case WindowMethod::UpDateBourse: return "UpDateBourse()";
    case WindowMethod::UpdateArrows: return "UpdateArrows()";
    case WindowMethod::UpdateCalendar: return "update_calendar()";
    case WindowMethod::Display: return "display()";
  }
  return "?";
}

// The distant and special lists print only First; the report list prints both, so
// {UpdateDisplayReport, 1, 0} gives "update_display(1,0)".
std::string DescribeCall(const WindowCall& call) {
  switch (call.Method) {
    case WindowMethod::UpdateDisplay: return "update_display()";
    case WindowMethod::UpdateDisplayDistant:
    case WindowMethod::UpdateDisplaySpecial:
      return "update_display(" + std::to_string(call.First) + ")";
    case WindowMethod::UpdateDisplayReport:
      return "update_display(" + std::to_string(call.First) + "," + std::to_string(call.Second) + ")";
    case WindowMethod::UpDateBourse: return "UpDateBourse()";
    case WindowMethod::UpdateArrows: return "UpdateArrows()";
    case WindowMethod::UpdateCalendar: return "update_calendar()";
    case WindowMethod::Display: return "display()";
  }
  return "?";
}

WindowMethod OneArgumentUpdateDisplayFor(std::string_view tag) {
  // Only the transport window takes the Special list; every other Tag gets the distant one.
  return TagIs(tag, "transp") ? WindowMethod::UpdateDisplaySpecial : WindowMethod::UpdateDisplayDistant;
}

std::vector<WindowCall> CallsAfterDecisionLogRebuilt(std::string_view tag) {
  // After a rebuild the three decision windows refresh with no argument, the transport window gets
  // Special 0, and any other window gets no call.
  if (TagIs(tag, "productions") || TagIs(tag, "investm") || TagIs(tag, "finance"))
    return {{WindowMethod::UpdateDisplay}};
  if (TagIs(tag, "transp")) return {{WindowMethod::UpdateDisplaySpecial, 0}};
  return {};
}

std::vector<WindowCall> CallsOnNewGameDay(std::string_view tag, bool quoteHistoryHasData) {
  std::vector<WindowCall> calls;
  // The price chart is redrawn only when the quote history has data.
  if (TagIs(tag, "pricedev") && quoteHistoryHasData) calls.push_back({WindowMethod::Display});
  if (TagIs(tag, "pendingdecisions")) calls.push_back({WindowMethod::UpdateCalendar});
  return calls;
}

std::vector<WindowCall> CallsAfterQuotationStep(std::string_view tag, const WindowCatalog& windows) {
  if (TagInList(tag, windows.Lists().Bourse)) return {{WindowMethod::UpDateBourse}};
  return {};
}

std::vector<WindowCall> CallsOnQuarterChange(std::string_view tag, const WindowCatalog& windows) {
  if (TagInList(tag, windows.Lists().Arrows)) return {{WindowMethod::UpdateArrows}};
  return {};
}

HeartbeatWindowPlan PlanHeartbeatForWindow(std::string_view tag, bool isMaximised, bool debugMode,
                                           const WindowCatalog& windows) {
  const TagLists& lists = windows.Lists();
  const WindowDescriptor* row = windows.FindTag(tag);
  HeartbeatWindowPlan plan;
  // NotMaximised is searched as plain text, not as a starred list.
  plan.Maximise = !TagOccursIn(tag, lists.NotMaximised) && !isMaximised && !debugMode;
  plan.DrawClock = !TagInList(tag, lists.NoClock);
  // Without a row, ClockFace and DateLabel keep their defaults.
  if (row) plan.ClockFace = row->ClockFace;
  if (plan.DrawClock && row) plan.DateLabel = row->DateLabel;
  plan.ClosingItems = TagIs(tag, "krvg");
  plan.GazetteDate = TagIs(tag, "gazette");
  plan.BadgeLabels = TagInList(tag, lists.BadgeLabels);
  // An empty Tag would be found in any text; no window without a Tag carries these labels.
  plan.OverviewLabels = !tag.empty() && TagStarOccursIn(tag, lists.OverviewLabels);
  plan.IconFrame = true;
  return plan;
}

const WindowDescriptor* FindWindowClass(std::string_view className, const WindowCatalog& windows) {
  return windows.FindClass(className);
}

WindowControlNeeds ControlsCarriedBy(std::string_view className, const WindowCatalog& windows) {
  const WindowDescriptor* row = windows.FindClass(className);
  // An unknown class gets default-constructed needs.
  return row ? row->Controls : WindowControlNeeds{};
}

}  // namespace krvg
