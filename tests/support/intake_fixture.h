// The small world for tests of the decision intake (see small_world.h) with a DecisionContext, a
// fixed price-index step and quotations, and a live company file for corporations 1 and 2.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/company_data.h"
#include "decisions/decision_context.h"
#include "decisions/intake.h"
#include "support/small_world.h"

namespace krvg::testing {

class IntakeFixture : public SmallWorldTest<DecisionContext> {
 protected:
  IntakeFixture();

  // The company every live file starts from: the world's layout (LayOutCompany), 10,000 units of
  // security 0 bought for 1,000,000, in each unit 100 t of material worth 2,000,000 and 250 items
  // of each product worth 500,000, a loan of 10,000,000 on account 2, cash 50,000,000.
  static void StartCompany(CompanyData& c);

  // Submits for corporation 1 (or the given one).
  IntakeResult Submit(int kind, double a1 = 0, double a2 = 0, double a3 = 0, double a4 = 0, double a5 = 0,
                      double a6 = 0, double a7 = 0, const std::string& s1 = {});
  IntakeResult SubmitFor(int corporation, int kind, double a1 = 0, double a2 = 0, double a3 = 0, double a4 = 0,
                         double a5 = 0, double a6 = 0, double a7 = 0, const std::string& s1 = {});

  // The bytes a live company file of this content has (written in a scratch folder), to compare
  // a live file with what it should hold, down to the last block.
  std::vector<uint8_t> FileBytesOf(const CompanyData& company) const;
  // The corporation's live file holds exactly this content, record by record. The two records of
  // the current account's principal are left out: only a whole-file write sets them from the
  // cash, so a block write leaves what the last whole write put there.
  void ExpectLiveFileHolds(const CompanyData& expected, int corporation = 1) const;

  std::filesystem::path LivePath(int corporation = 1) const;
  std::filesystem::path FilePath(DecisionFile file, int corporation = 1) const;
  static std::vector<uint8_t> Bytes(const std::filesystem::path& file);  // empty when missing

};

}  // namespace krvg::testing
