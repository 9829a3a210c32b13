#include "ui/framework/window_contract_logic.h"

#include <initializer_list>

namespace krvg {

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
  return Contains(list, "*" + std::string(tag) + "*");
}

bool TagOccursIn(std::string_view tag, std::string_view text) { return Contains(text, tag); }

bool TagStarOccursIn(std::string_view tag, std::string_view text) {
  return Contains(text, std::string(tag) + "*");
}

bool TagIs(std::string_view tag, std::string_view expected) {
  return FoldCase(tag) == FoldCase(expected);
}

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
  return TagIs(tag, "transp") ? WindowMethod::UpdateDisplaySpecial : WindowMethod::UpdateDisplayDistant;
}

std::vector<WindowCall> CallsAfterDecisionLogRebuilt(std::string_view tag) {
  if (TagIs(tag, "productions") || TagIs(tag, "investm") || TagIs(tag, "finance"))
    return {{WindowMethod::UpdateDisplay}};
  if (TagIs(tag, "transp")) return {{WindowMethod::UpdateDisplaySpecial, 0}};
  return {};
}

std::vector<WindowCall> CallsOnNewGameDay(std::string_view tag, bool quoteHistoryHasData) {
  std::vector<WindowCall> calls;
  if (TagIs(tag, "pricedev") && quoteHistoryHasData) calls.push_back({WindowMethod::Display});
  if (TagIs(tag, "pendingdecisions")) calls.push_back({WindowMethod::UpdateCalendar});
  return calls;
}

std::vector<WindowCall> CallsAfterQuotationStep(std::string_view tag) {
  if (TagInList(tag, taglists::kBourse)) return {{WindowMethod::UpDateBourse}};
  return {};
}

std::vector<WindowCall> CallsOnQuarterChange(std::string_view tag) {
  if (TagInList(tag, taglists::kArrows)) return {{WindowMethod::UpdateArrows}};
  return {};
}

HeartbeatWindowPlan PlanHeartbeatForWindow(std::string_view tag, bool isMaximised,
                                           bool debugMode) {
  HeartbeatWindowPlan plan;
  plan.Maximise = !TagOccursIn(tag, taglists::kNotMaximised) && !isMaximised && !debugMode;
  plan.DrawClock = !TagInList(tag, taglists::kNoClock);
  plan.ClockFaceIsImage2 = plan.DrawClock && TagIs(tag, "gazette");
  plan.MemoDateLabel = plan.DrawClock && TagIs(tag, "memorandum");
  plan.ClosingItems = TagIs(tag, "krvg");
  plan.GazetteDate = TagIs(tag, "gazette");
  plan.BadgeLabels = TagInList(tag, taglists::kBadgeLabels);
  // An empty Tag would be found in any text; no window without a Tag carries these labels.
  plan.OverviewLabels = !tag.empty() && TagStarOccursIn(tag, taglists::kOverviewLabels);
  plan.IconFrame = true;
  return plan;
}

const std::vector<WindowClassContract>& WindowClassContracts() {
  using M = WindowMethod;
  static const std::vector<WindowClassContract> table = {
      {"KRVGDemo", "krvg", {}},
      {"market", "market", {M::UpdateDisplay}},
      {"Productions", "productions", {M::UpdateDisplay, M::UpDateBourse}},
      {"Transp", "transp", {M::UpdateDisplaySpecial}},
      {"Investm", "investm", {M::UpdateDisplay}},
      {"Finance", "finance", {M::UpdateDisplay, M::UpDateBourse}},
      {"BS", "bs", {M::UpdateDisplayDistant, M::UpdateArrows}},
      {"PL", "pl", {M::UpdateDisplayDistant, M::UpdateArrows}},
      {"Sales_report", "sales_report", {M::UpdateDisplayReport, M::UpdateArrows}},
      {"QA", "qa", {M::UpdateDisplayDistant, M::UpdateArrows}},
      {"QB", "qb", {M::UpdateDisplayDistant, M::UpdateArrows}},
      {"CompanyLogin", "companylogin", {}},
      {"FileForm", "fileform", {}},
      {"Bank", "bank", {M::UpdateDisplayDistant, M::UpdateArrows}},
      {"PendingDecisions", "pendingdecisions", {M::UpdateCalendar}},
      {"OrdSurv", "ordsurv", {}},
      {"PriceDev", "pricedev", {M::Display}},
      {"Fin_Overview", "fin_overview", {M::UpdateArrows}},
      {"Gazette", "gazette", {M::UpDateBourse}},
      {"Memorandum", "memorandum", {}},
      {"MemoDialog", "memodialog", {}},
      {"Flash", "flash", {}},
      {"Comments", "comments", {}},
      {"AboutBox", "aboutbox", {}},
      {"Intro", "intro", {}},
      {"CashFlow", "", {M::UpdateDisplay}},
      {"frmBrowser", "", {}},
  };
  return table;
}

const WindowClassContract* FindWindowClass(std::string_view className) {
  for (const auto& entry : WindowClassContracts())
    if (TagIs(entry.ClassName, className)) return &entry;
  return nullptr;
}

WindowControlNeeds ControlsCarriedBy(std::string_view className) {
  auto among = [&](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (TagIs(className, n)) return true;
    return false;
  };
  WindowControlNeeds needs;
  needs.ShortcutMenu = among({"KRVGDemo", "market", "Productions", "Transp", "Investm", "Finance", "BS",
                              "PL", "Sales_report", "QA", "QB", "Bank", "PendingDecisions", "OrdSurv",
                              "PriceDev", "Memorandum"});
  needs.HintGrid = among({"Bank", "Investm", "market", "Productions", "QA", "QB", "Sales_report", "Transp"});
  needs.InCellEditor = among({"Finance", "Transp"});
  if (among({"KRVGDemo", "market", "Productions", "Transp", "Investm", "Finance", "Sales_report", "QA",
             "QB", "PendingDecisions", "OrdSurv", "Memorandum"}))
    needs.BadgeLayout = 1;
  else if (among({"Bank", "BS"}))
    needs.BadgeLayout = 2;
  else if (among({"PL"}))
    needs.BadgeLayout = 3;
  return needs;
}

}  // namespace krvg
