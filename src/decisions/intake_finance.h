// The intake of the investment, finance, survey, asset-sale, stock-issue, authority and
// structure-reset kinds (12 to 19, 30, 100, 157, 197): their handlers for SubmitDecision, and the
// rules the windows may want to show before they submit.
#pragma once

#include <cstdint>

#include "decisions/intake.h"
#include "decisions/loan_instalments.h"

namespace krvg {

// Kinds 12, 13, 14: improvement, capacity and warehouse investments (intake_investment.cpp).
void IntakeInvestment(IntakeCall& in);

// Kinds 15, 157 and 16 (intake_finance.cpp).
void IntakeLoanApplication(IntakeCall& in);
void IntakeLoanApplicationUpdate(IntakeCall& in);
void IntakeSecurityTransaction(IntakeCall& in);

// Kinds 17, 18, 19, 197, 30 and 100 (intake_other.cpp).
void IntakeSurveyOrder(IntakeCall& in);
void IntakeAssetSale(IntakeCall& in);
void IntakeStockIssueApplication(IntakeCall& in);
void IntakeStockIssueApproval(IntakeCall& in);
void IntakeDecisionAuthorities(IntakeCall& in);
void IntakeResetStructure(IntakeCall& in);

// The price of one market survey: its charge and its delay in whole days.
struct SurveyPrice {
  float Charge = 0.0f;
  float Delay = 0.0f;
};

// Prices a survey of the catalogue by class, type, the three level codes (0 = all, else index
// + 1) and the option (0 to 2). A class and type outside the catalogue, or levels that no rule
// covers, cost nothing and have no delay. Level codes above 21 or an option above 2 throw
// std::out_of_range.
SurveyPrice PriceSurvey(const DecisionContext& ctx, int surveyClass, int surveyType, int firstLevel,
                        int secondLevel, int thirdLevel, int option);

}  // namespace krvg
