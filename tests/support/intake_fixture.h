// A small world for tests of the decision intake: a DecisionContext in a fresh program folder,
// 3 corporations, 4 regions and 3 catalogue products, the parameter tables filled with the
// defaults, a fixed price-index step and quotations, and a live company file for corporations 1
// and 2. After every test the queue and the pending lists must still be consistent.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/company_data.h"
#include "decisions/decision_context.h"
#include "decisions/intake.h"
#include "support/temp_folder.h"

namespace krvg::testing {

class IntakeFixture : public ::testing::Test {
 protected:
  IntakeFixture();
  ~IntakeFixture() override;
  // Fails the test when CheckDecisionConsistency finds a fault.
  void TearDown() override;

  // The company every live file starts from: 3 securities (10,000 units of security 0 bought
  // for 1,000,000), markets in regions 0 and 1, catalogue products 0 and 1 adopted, units in
  // regions 0 and 1 (capacity 3,840 machine hours a month, 100 t of material worth 2,000,000,
  // 250 items of each product worth 500,000), accounts 0 to 2 with a loan of 10,000,000 on
  // account 2, cash 50,000,000.
  static void StartCompany(CompanyData& c);

  // Submits for corporation 1 (or the given one).
  IntakeResult Submit(int kind, double a1 = 0, double a2 = 0, double a3 = 0, double a4 = 0, double a5 = 0,
                      double a6 = 0, double a7 = 0, const std::string& s1 = {});
  IntakeResult SubmitFor(int corporation, int kind, double a1 = 0, double a2 = 0, double a3 = 0, double a4 = 0,
                         double a5 = 0, double a6 = 0, double a7 = 0, const std::string& s1 = {});

  // The corporation's live company file, read whole into a copy of its own (ctx is not touched).
  std::unique_ptr<CompanyData> ReadLive(int corporation = 1) const;
  // Reads the live file whole, lets the test change it, and writes it back whole.
  void EditLive(const std::function<void(CompanyData&)>& edit, int corporation = 1);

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

  DecisionModel& model() { return ctx.Decisions; }

  // Day 41000 at 06:00, the game date of every test unless it sets another.
  static constexpr double kDay = 41000.0;

  TempFolder folder;
  DecisionContext ctx;
};

}  // namespace krvg::testing
