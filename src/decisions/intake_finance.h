// The intake of the investment, finance, survey, asset-sale, stock-issue, authority and
// structure-reset kinds (12 to 19, 30, 100, 157, 197): their handlers for SubmitDecision, and the
// rules the windows may want to show before they submit.
#pragma once

#include <cstdint>

#include "decisions/intake.h"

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

// The number of instalments of a loan with the repayment code (years x 10 + frequency):
// years x 4 quarterly (0), years annually (1), years x 12 monthly (2); 0 for any other frequency.
int16_t LoanInstalmentCount(int repaymentCode);

// The day of a granted loan's first instalment: one repayment period after its effective day,
// the month or year carried by the date builder (30 November + 3 months is 2 March).
// frequency 0 quarterly, 1 annual, 2 monthly; any other frequency gives the effective day.
int32_t FirstInstalmentDay(int32_t effectiveDay, int frequency);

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
