#include "ui/framework/shortcut_menu_logic.h"

#include <array>

#include "ui/framework/window_contract_logic.h"

namespace krvg {

namespace {

using A = ShortcutAction;
using V = ShortcutView;

const std::array<ShortcutEntry, kShortcutEntryCount> kEntries = {{
    {0, "Market Decisions", A::ShowWindow, "market"},
    {1, "Production and Purchasing Decisions", A::ShowWindow, "Productions"},
    {2, "Transport Decisions", A::ShowWindow, "Transp"},
    {3, "Investment Decisions", A::ShowWindow, "Investm"},
    {4, "Financial Decisions", A::ShowWindow, "Finance"},
    {5, "Liquidity Actions", A::ShowWindow, "BS", V::BalanceSheet, 20, true},
    {6, "-", A::Separator, nullptr},
    {7, "Current Balance Sheet", A::ShowWindow, "BS", V::BalanceSheet, 0, true},
    {8, "-", A::Separator, nullptr},
    {9, "Current Profit and Loss Account", A::ShowWindow, "PL", V::ProfitAndLoss, 7, true},
    {10, "-", A::Separator, nullptr},
    {11, "Sales Report", A::ShowWindow, "Sales_report"},
    {12, "-", A::Separator, nullptr},
    {13, "Profitability Breakdown Report", A::ShowWindow, "QA"},
    {14, "Material Flow and Capacity Report", A::ShowWindow, "QB"},
    {15, "Quarterly Bank Statement", A::ShowWindow, "Bank"},
    {16, "-", A::Separator, nullptr},
    {17, "Pending Decisions", A::ShowWindow, "PendingDecisions"},
    {18, "Time Development of Corporation", A::EditionNotice, nullptr},
    {19, "Price, Index and Prime Rate Development", A::EditionNotice, nullptr},
    {20, "-", A::Separator, nullptr},
    {21, "Ordering Surveys", A::ShowWindow, "OrdSurv"},
    {22, "Market Survey Display", A::EditionNotice, nullptr},
    {23, "-", A::Separator, nullptr},
    {24, "KRVG Gazette", A::ShowWindow, "Gazette"},
    {25, "Memos", A::EditionNotice, nullptr},
    {26, "Chat", A::EditionNotice, nullptr},
    {27, "-", A::Separator, nullptr},
    {28, "Quit Game", A::QuitGame, "KRVGDemo"},
}};

struct HiddenEntries {
  const char* WindowClass;
  int First;
  int Second;  // -1 when only one
};
const HiddenEntries kHidden[] = {
    {"market", 0, -1},      {"Productions", 1, -1},       {"Transp", 2, -1},
    {"Investm", 3, -1},     {"Finance", 4, -1},           {"Sales_report", 10, 11},
    {"QA", 13, -1},         {"QB", 14, -1},               {"Bank", 15, -1},
    {"PendingDecisions", 17, -1}, {"PriceDev", 19, -1},   {"OrdSurv", 21, -1},
    {"Memorandum", 25, -1},
};

}  // namespace

const ShortcutEntry* FindShortcutEntry(int entry) {
  if (entry < 0 || entry >= kShortcutEntryCount) return nullptr;
  return &kEntries[static_cast<size_t>(entry)];
}

std::string ShortcutCaptionFor(std::string_view windowClass, int entry) {
  const ShortcutEntry* e = FindShortcutEntry(entry);
  if (!e) return {};
  if (entry == 5 && TagIs(windowClass, "Transp")) return "Liquidity Management Decisions";
  if (entry == 22 && TagIs(windowClass, "Finance")) return "Display Market Surveys";
  return e->Caption;
}

bool ShortcutEntryHiddenAtDesign(std::string_view windowClass, int entry) {
  for (const auto& h : kHidden)
    if (TagIs(windowClass, h.WindowClass)) return entry == h.First || entry == h.Second;
  return false;
}

bool ShortcutEntryEnabled(int entry, int currentQuarter) {
  if (entry >= 13 && entry <= 15) return currentQuarter >= 2;
  return true;
}

NavigationCleanup PlanNavigationCleanup(int entry, std::string_view previousClass,
                                        std::string_view previousTag, std::string_view shownClass) {
  NavigationCleanup plan;
  plan.UnloadMemoDialog = !TagIs(previousTag, "memorandum");
  const bool keepStatement = (TagIs(previousClass, "BS") && (entry == 5 || entry == 7)) ||
                             (TagIs(previousClass, "PL") && entry == 9);
  // The window just shown is never the one unloaded, whatever its Tag says.
  plan.UnloadPrevious = !previousClass.empty() && !TagIs(previousTag, "krvg") && !keepStatement &&
                        !TagIs(previousClass, shownClass);
  return plan;
}

}  // namespace krvg
