/*
 * Reads the game's general control file and then the initial company file of its start case into a
 * scratch DataContext, and turns the first fault found into one message that names the file. The
 * order is needed because the control file supplies the region, product, security and account-type
 * counts that the parameter tables and the company data are checked against. CompanyFault walks
 * the company tables and describes the first entry outside those counts, or returns "". Exceptions
 * from either reader also come back as messages.
 */
#include "decisions/world_validator.h"

#include <exception>

#include "data/company_file.h"
#include "data/data_context.h"
#include "data/files.h"
#include "data/general_control.h"
#include "data/vb.h"
#include "decisions/parameter_tables.h"

namespace krvg {

namespace {

// Formats through DataFileError, so a message built here reads the same as one the readers throw.
std::string Fault(const std::filesystem::path& file, const std::string& fault) {
  return DataFileError(file, fault).what();
}

// The fault of the initial company data against the world of the control file, or "".
std::string CompanyFault(const CompanyData& w, int regions, int products, int securities, int accountTypes) {
  using std::to_string;
  // The security count must match exactly; the checks below only require each index to stay below
  // the world's count.
  if (w.NumberOfSecurities != securities)
    return "it holds " + to_string(w.NumberOfSecurities) + " securities, the control file quotes " + to_string(securities);
  for (int i = 0; i < w.NumberOfMarkets; ++i)
    if (w.MarketRegions[static_cast<size_t>(i)] >= regions)
      return "market " + to_string(i) + " lies in region " + to_string(w.MarketRegions[static_cast<size_t>(i)]) +
             ", but the world has " + to_string(regions) + " regions";
  for (int i = 0; i < w.NumberOfAdoptedProducts; ++i)
    if (w.AdoptedProducts[static_cast<size_t>(i)] >= products)
      return "adopted product " + to_string(i) + " is product " + to_string(w.AdoptedProducts[static_cast<size_t>(i)]) +
             ", but the world has " + to_string(products) + " products";
  for (int u = 0; u < w.NumberOfUnits; ++u) {
    const int region = w.UnitRegions[static_cast<size_t>(u)];
    const int status = w.UnitStatus[static_cast<size_t>(u)];
    // A status of 4 or more names a move, and status - 4 is the target region: with 3 regions,
    // status 7 targets region 3 and fails.
    if (region >= regions || (status >= 4 && status - 4 >= regions))
      return "unit " + to_string(u) + " lies in or moves to a region the world does not have (" + to_string(regions) +
             " regions)";
  }
  for (int b = 0; b < w.NumberOfAccounts; ++b)
    if (w.AccountTypes[static_cast<size_t>(b)] >= accountTypes)
      return "account " + to_string(b) + " is of type " + to_string(w.AccountTypes[static_cast<size_t>(b)]) +
             ", but the world has " + to_string(accountTypes) + " account types";
  // Accounts from 2 on are loans: the last digit of the code is the repayment frequency.
  for (int b = 2; b < w.NumberOfAccounts; ++b) {
    // Only the last digit is checked: code 31 passes with digit 1, code 23 fails with digit 3.
    const int code = CByte(w.AccountRepaymentCodes(b));
    if (code % 10 > 2)
      return "the loan on account " + to_string(b) + " has the repayment code " + to_string(code) +
             ", whose last digit is not 0 (quarterly), 1 (annual) or 2 (monthly)";
  }
  return "";
}

}  // namespace

std::string ValidateWorldFiles(const std::filesystem::path& appFolder, int game) {
  std::filesystem::path file;
  try {
    DataContext world;
    world.AppFolder = appFolder;
    file = GeneralControlFilePath(world, game, 0);
    // Passing ec keeps status from throwing; a failure other than absence gives a type other than
    // not_found and is left to the reader.
    std::error_code ec;
    // Only a file that is not there at all is missing; a folder or a pipe in its place is named as
    // such by the reader.
    if (std::filesystem::status(file, ec).type() == std::filesystem::file_type::not_found)
      return Fault(file, "the control file of the world is missing");
    ReadGeneralControlFile(world, game, 0);
    const GeneralControlValues& v = world.Control;
    // S is taken from WorkCompany as the control file left it, before the company file is read
    // over it, so CompanyFault compares the two files.
    const int R = v.ControlRegionCount, P = v.ControlProductCount, S = world.WorkCompany.NumberOfSecurities;
    if (v.ControlCorporationCount == 0 || R == 0 || P == 0)
      return Fault(file, "the world has no corporations, regions or products");
    const std::string tables = ParameterTableFault(R, P, S);
    if (!tables.empty()) return Fault(file, tables);

    // file is switched before the read so that an exception from here on is reported against the
    // company file.
    file = CompanyFilePath(world, kInitialFilePeriod, v.ControlStartCase);
    if (std::filesystem::status(file, ec).type() == std::filesystem::file_type::not_found)
      return Fault(file, "the initial company file of start case " + std::to_string(v.ControlStartCase) + " is missing");
    ReadCompanyFile(world, kWorkSlot, kInitialFilePeriod, v.ControlStartCase);
    const std::string company = CompanyFault(world.WorkCompany, R, P, S, v.ControlAccountTypeCount);
    if (!company.empty()) return Fault(file, company);
    return "";
  } catch (const DataFileError& e) {
    return e.what();
  } catch (const std::exception& e) {
    // A fault raised before any path was known has no file to name.
    return file.empty() ? std::string(e.what()) : Fault(file, e.what());
  }
}

}  // namespace krvg
