/*
 * The constructor fixes one price-index step and the quotations, then writes the live files built
 * by StartCompany. Submit and SubmitFor pass a decision straight to SubmitDecision on ctx.
 * ExpectLiveFileHolds checks the live file byte by byte against a fresh write of the expected data
 * made in a scratch folder, after blanking the current account's principal records in both copies.
 */
#include "support/intake_fixture.h"

#include <fstream>
#include <iterator>

#include "data/company_file.h"
#include "data/files.h"

namespace krvg::testing {

IntakeFixture::IntakeFixture() {
  // One step of the price-index schedule: productivity index 100 and a yearly wage of 44
  // thousand (25 an hour) in every region.
  ctx.PriceTableIndex = 0;
  for (int r = 0; r < 4; ++r) {
    // Region r's two values sit at columns 3+3r and 4+3r, so regions 0 to 3 fill columns 3 and 4
    // up to 12 and 13.
    ctx.PriceIndexTable[0][static_cast<size_t>(3 + 3 * r)] = 100.0f;
    ctx.PriceIndexTable[0][static_cast<size_t>(4 + 3 * r)] = 44.0f;
  }
  // Securities at 100.0, materials at 20 thousand a ton (in tenths).
  for (int s = 0; s < 3; ++s) ctx.ExchangeQuotes[static_cast<size_t>(s)] = 1000;
  // Slots 0 to 2 hold the securities, so region r's material quote sits at slot 3+r.
  for (int r = 0; r < 4; ++r) ctx.ExchangeQuotes[static_cast<size_t>(3 + r)] = 200;
  WriteLiveFiles(StartCompany);
}

void IntakeFixture::StartCompany(CompanyData& c) {
  LayOutCompany(c);
  c.CashBalance = 50000000.0;
  c.ShareCapital = 43000000.0f;
  c.SecurityUnits(0) = 10000.0f;
  c.SecurityPurchaseValues(0) = 1000000.0f;
  // The loan is held as a negative principal: -10,000,000 on account 2 at 10 percent.
  c.AccountPrincipal(2) = -10000000.0f;
  c.InterestRates(2) = 10.0f;
  c.AccountRepaymentCodes(2) = 50.0f;
  for (int u = 0; u < 2; ++u) {
    c.MaterialsAvailable(u) = 100.0f;
    c.MaterialsAvailableValue(u) = 2000000.0f;
    for (int p = 0; p < 2; ++p) {
      c.InventoryAvailable(u, p) = 250.0f;
      c.FinishedGoodsValue(u, p) = 500000.0f;
    }
  }
  for (int m = 0; m < 2; ++m)
    for (int p = 0; p < 2; ++p) {
      c.CurrentPrices(m, p) = 2000.0f;
      c.AdvertisingEffect(m, p) = 1.0f;
    }
  for (int p = 0; p < 2; ++p) c.DevelopmentLevel(p) = 1.0f;
}

IntakeResult IntakeFixture::Submit(int kind, double a1, double a2, double a3, double a4, double a5, double a6,
                                   double a7, const std::string& s1) {
  return SubmitFor(1, kind, a1, a2, a3, a4, a5, a6, a7, s1);
}

IntakeResult IntakeFixture::SubmitFor(int corporation, int kind, double a1, double a2, double a3, double a4,
                                      double a5, double a6, double a7, const std::string& s1) {
  // The fixture exposes no value for the last two arguments, so they go as 0 and an empty string.
  return SubmitDecision(ctx, corporation, kind, a1, a2, a3, a4, a5, a6, a7, 0, s1, "");
}

std::vector<uint8_t> IntakeFixture::FileBytesOf(const CompanyData& company) const {
  // A separate DataContext in a scratch folder is used, so ctx and the fixture's own files are
  // left untouched.
  TempFolder scratch;
  CreateGameFolders(scratch.path());
  DataContext writer;
  writer.AppFolder = scratch.path();
  writer.WorkCompany = company;
  WriteCompanyFile(writer, kWorkSlot, kLivePeriod, 1);
  return Bytes(CompanyFilePath(writer, kLivePeriod, 1));
}

void IntakeFixture::ExpectLiveFileHolds(const CompanyData& expected, int corporation) const {
  std::vector<uint8_t> live = Bytes(LivePath(corporation));
  std::vector<uint8_t> want = FileBytesOf(expected);
  // ASSERT_EQ returns from this function on a size mismatch, so the byte loop never reads past the
  // shorter vector.
  ASSERT_EQ(live.size(), want.size()) << "the live file has other counts";
  const CompanyFileLayout L(expected.NumberOfSecurities, expected.NumberOfMarkets, expected.NumberOfAdoptedProducts,
                            expected.NumberOfUnits, expected.NumberOfAccounts);
  // At most two records from base[69] are zeroed, bounded by L.A, and in both copies so that they
  // always compare equal.
  for (int a = 0; a < 2 && a < L.A; ++a) {
    const size_t at = RecordOffset(L.base[69] + a, 4);
    for (size_t b = at; b < at + 4; ++b) live[b] = want[b] = 0;
  }
  for (size_t i = 0; i < live.size(); ++i) {
    if (live[i] != want[i]) {
      // Records are 4 bytes, so i / 4 + 1 gives a 1-based record number: byte 9 is in record 3.
      // Only the first difference is reported.
      ADD_FAILURE() << "the live file differs from what it should hold at record " << i / 4 + 1;
      return;
    }
  }
}

std::filesystem::path IntakeFixture::LivePath(int corporation) const {
  return CompanyFilePath(ctx, kLivePeriod, corporation);
}

std::filesystem::path IntakeFixture::FilePath(DecisionFile file, int corporation) const {
  return DecisionFilePath(ctx, file, corporation);
}

std::vector<uint8_t> IntakeFixture::Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A missing file gives an empty vector, which then fails the size check in ExpectLiveFileHolds.
  if (!in) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace krvg::testing
