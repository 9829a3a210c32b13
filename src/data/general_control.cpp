/*
 * Reads and writes the general control file, a binary file of 20-byte records: six table counts
 * and start values, a record of corporation flags, then blank-padded 20-character names.
 * ReadGeneralControlFile checks counts and size, then fills ctx.Control and the working company's
 * security count. ApplyGeneralControl has to run after it, because it copies those values into the
 * context's tables and mirrors the working company's structure into the live company.
 * WriteGeneralControlFile lays ctx.Control out in the order the reader expects.
 */
#include "data/general_control.h"

#include <stdexcept>

#include "data/data_context.h"
#include "data/files.h"
#include "data/text_helpers.h"

namespace krvg {

namespace {

// Every record takes 20 bytes, and a name fills one record.
constexpr size_t kRecord = 20;
constexpr size_t kNameLength = 20;
// The longest control file: 255 skipped text pairs and every table full.
constexpr size_t kLargestControlFile = (2 + 2 * 255 + 2 * kMaxCorporations + 3 * kMaxEntities + kMaxAccountTypes) * kRecord;

size_t Off(int64_t record) { return RecordOffset(record, kRecord); }

// A text field as stored: 20 single-byte characters. Bytes past the end of a short file read
// as zeros; they become blanks, so such a name is an empty, blank-padded text.
std::string ReadName(const BinaryImage& img, int64_t record) {
  std::string s = img.Text(Off(record), kNameLength);
  for (char& ch : s)
    if (ch == '\0') ch = ' ';
  return s;
}

// A name fitted into 20 characters: blank padded, cut after 20.
std::string Fit20(const std::string& s) {
  // Cuts, then pads: a four-character name gains 16 blanks, and a 25-character name loses its last
  // 5.
  std::string out = s.substr(0, kNameLength);
  out.resize(kNameLength, ' ');
  return out;
}

struct ControlCounts {
  // The six count bytes at offsets 0 to 5, in file order. A counts the text pairs that the reader
  // skips; B to F size the corporation, region, product, security and account-type tables, as
  // CountFault names them.
  int A, B, C, D, E, F;
};

// The fault of counts that do not fit the world tables, or "".
std::string CountFault(const ControlCounts& c) {
  auto over = [](const char* what, int v, int max) {
    return std::string("the number of ") + what + " (" + std::to_string(v) + ") is beyond its table (at most " +
           std::to_string(max) + ")";
  };
  // Checks run in this order and only the first failure is reported. A has no table and is bounded
  // only by being a byte.
  if (c.B > kMaxCorporations) return over("corporations", c.B, kMaxCorporations);
  if (c.C > kMaxEntities) return over("regions", c.C, kMaxEntities);
  if (c.D > kMaxEntities) return over("products", c.D, kMaxEntities);
  if (c.E > kMaxSecurities) return over("quoted securities", c.E, kMaxSecurities);
  if (c.F > kMaxAccountTypes) return over("account types", c.F, kMaxAccountTypes);
  return "";
}

}  // namespace

std::string GeneralControlFileName(int game, int source) {
  // Game numbers outside 0 to 17575, and sources other than 0 and 1, throw invalid_argument
  // instead of naming a file.
  if (game < 0 || game > 17575) throw std::invalid_argument("no general control file has the game number " + std::to_string(game));
  switch (source) {
    case 0: return "\\Files\\Initial Files\\InitialGeneralControl" + EncodeLetterCode(game) + ".krvg";
    case 1: return "\\Files\\Preset Files\\Special_General_Control" + EncodeLetterCode(game) + ".krvg";
    default:
      throw std::invalid_argument("the general control file source " + std::to_string(source) +
                                  " names no file (0 the initial files, 1 the preset files)");
  }
}

std::filesystem::path GeneralControlFilePath(const DataContext& ctx, int game, int source) {
  return GamePath(ctx.AppFolder, GeneralControlFileName(game, source));
}

void ReadGeneralControlFile(DataContext& ctx, int game, int source) {
  const auto path = GeneralControlFilePath(ctx, game, source);
  // Load is given the size of the largest possible control file.
  const BinaryImage img = BinaryImage::Load(path, kLargestControlFile);

  // Counts are read first, because both the size check and every record position depend on them.
  const ControlCounts n{img.U8(0), img.U8(1), img.U8(2), img.U8(3), img.U8(4), img.U8(5)};
  const std::string fault = CountFault(n);
  if (!fault.empty()) throw DamagedFileError(path, fault);
  // A file cut short would give the world empty names; one that is there holds every record its
  // counts name (a missing file reads as a world of nothing, which start-up refuses by name).
  const int64_t records = 2 + 2 * int64_t{n.A} + 2 * n.B + n.C + n.D + n.E + n.F;
  if (img.exists() && img.size() == 0) throw DamagedFileError(path, "the file is empty");
  // For example, A 0, B 2 and one of each other table give 2 + 4 + 4 = 10 records, so at least 200
  // bytes.
  if (img.exists() && img.size() < static_cast<size_t>(records) * kRecord)
    throw DamagedFileError(path, "the file is shorter than its own counts need (" + std::to_string(img.size()) + " bytes for " +
                                     std::to_string(records) + " records of 20 bytes)");

  // Everything is read into a fresh set first, so a refused file changes nothing.
  GeneralControlValues v;
  v.ControlTextPairCount = static_cast<uint8_t>(n.A);
  v.ControlCorporationCount = static_cast<uint8_t>(n.B);
  v.ControlRegionCount = static_cast<uint8_t>(n.C);
  v.ControlProductCount = static_cast<uint8_t>(n.D);
  v.ControlAccountTypeCount = static_cast<uint8_t>(n.F);
  // Initial files take the start case from the game number's low byte, while preset files store it
  // at byte 6. A game above 255 from source 0 is refused before ctx changes, since v is still
  // local.
  v.ControlStartCase = source == 0 ? static_cast<uint8_t>(game & 0xFF) : img.U8(6);
  if (source == 0 && game > 255)
    throw DataFileError(path, "the game number " + std::to_string(game) + " does not fit the start case (0 to 255)");
  // The start year is 16 bits at bytes 7 and 8, which puts the bourse steps at byte 9.
  v.ControlStartYear = img.I16(7);
  v.ControlBourseSteps = img.U8(9);
  v.ControlBalanceType = img.U8(10);

  // All kMaxCorporations flags are read whatever B says, one byte each from the start of record 2,
  // into 1-based slots; slot 0 keeps its default.
  for (int c = 1; c <= kMaxCorporations; ++c)
    v.ControlCorporationFlags[static_cast<size_t>(c)] = img.U8(Off(2) + static_cast<size_t>(c - 1));

  const int64_t A = n.A;
  for (int c = 1; c <= n.B; ++c) {
    // Corporation names and second texts are 1-based and interleaved after the 2A skipped records.
    // With A 0 the first corporation's name is record 3 and its second text record 4, matching the
    // writer, which also starts at record 3.
    v.ControlCorporationNames[static_cast<size_t>(c)] = ReadName(img, 2 * A + 2 * c + 1);
    v.ControlCorporationSecondTexts[static_cast<size_t>(c)] = ReadName(img, 2 * A + 2 * c + 2);
  }
  // Region, product, security and account-type names then follow back to back, each table 0-based.
  int64_t record = 2 * A + 2 * n.B + 3;
  for (int r = 0; r < n.C; ++r) v.ControlRegionNames[static_cast<size_t>(r)] = ReadName(img, record++);
  for (int p = 0; p < n.D; ++p) v.ControlProductNames[static_cast<size_t>(p)] = ReadName(img, record++);
  for (int s = 0; s < n.E; ++s) v.ControlSecurityNames[static_cast<size_t>(s)] = ReadName(img, record++);
  for (int k = 0; k < n.F; ++k) v.ControlAccountTypeNames[static_cast<size_t>(k)] = ReadName(img, record++);

  // ctx changes only here, after every check and read has passed.
  ctx.Control = v;
  // The security count lives in the working company, not in GeneralControlValues;
  // ApplyGeneralControl and WriteGeneralControlFile both take it from there.
  ctx.WorkCompany.NumberOfSecurities = static_cast<int16_t>(n.E);
}

void ApplyGeneralControl(DataContext& ctx) {
  const GeneralControlValues& v = ctx.Control;
  CompanyData& work = ctx.WorkCompany;
  CompanyData& live = ctx.LiveCompany;

  // Reads only ctx.Control and the working company, so ReadGeneralControlFile must have filled
  // them.
  ctx.NumberOfCorporations = v.ControlCorporationCount;
  ctx.StartCase = v.ControlStartCase;
  ctx.NumberOfRegions = v.ControlRegionCount;
  ctx.NumberOfProducts = v.ControlProductCount;
  ctx.NumberOfAccountTypes = v.ControlAccountTypeCount;
  live.NumberOfSecurities = work.NumberOfSecurities;
  ctx.BaseYear = v.ControlStartYear;
  ctx.BourseUpdatesPerDay = static_cast<uint8_t>(v.ControlBourseSteps);
  ctx.BalanceType = v.ControlBalanceType;

  // Element 0, the game management, included: the file sets no element 0, so it comes out empty.
  for (int i = 0; i <= ctx.NumberOfCorporations && i < kMaxEntities; ++i) {
    const auto k = static_cast<size_t>(i);
    ctx.CorporationNames[k] = v.ControlCorporationNames[k];
    ctx.CorporationSecondTexts[k] = v.ControlCorporationSecondTexts[k];
    ctx.ActivityFlags[k] = v.ControlCorporationFlags[k];
  }
  for (int i = 0; i < ctx.NumberOfRegions && i < kMaxEntities; ++i)
    ctx.RegionNames[static_cast<size_t>(i)] = Fit20(v.ControlRegionNames[static_cast<size_t>(i)]);
  for (int i = 0; i < ctx.NumberOfProducts && i < kMaxEntities; ++i)
    ctx.ProductNames[static_cast<size_t>(i)] = Fit20(v.ControlProductNames[static_cast<size_t>(i)]);
  // Uses the live count set above from the working company, so that copy has to come first.
  for (int i = 0; i < live.NumberOfSecurities && i < kMaxSecurities; ++i)
    ctx.SecurityNames[static_cast<size_t>(i)] = Fit20(v.ControlSecurityNames[static_cast<size_t>(i)]);
  for (int i = 0; i < ctx.NumberOfAccountTypes && i < kMaxAccountTypes; ++i)
    ctx.AccountTypeNames[static_cast<size_t>(i)] = Fit20(v.ControlAccountTypeNames[static_cast<size_t>(i)]);

  // The live copy takes the working copy's structure.
  auto clamp = [](int16_t count) { return count < 0 ? 0 : (count > kMaxEntities ? kMaxEntities : count); };
  live.NumberOfUnits = static_cast<int16_t>(clamp(work.NumberOfUnits));
  live.NumberOfMarkets = static_cast<int16_t>(clamp(work.NumberOfMarkets));
  live.NumberOfAdoptedProducts = static_cast<int16_t>(clamp(work.NumberOfAdoptedProducts));
  live.NumberOfAccounts = static_cast<int16_t>(clamp(work.NumberOfAccounts));
  for (int u = 0; u < live.NumberOfUnits; ++u) live.UnitStatus[static_cast<size_t>(u)] = work.UnitStatus[static_cast<size_t>(u)];
  live.OpenMarketsMask = work.OpenMarketsMask;
  live.AvailableProductsMask = work.AvailableProductsMask;
  for (int m = 0; m < live.NumberOfMarkets; ++m)
    live.MarketRegions[static_cast<size_t>(m)] = work.MarketRegions[static_cast<size_t>(m)];
  for (int p = 0; p < live.NumberOfAdoptedProducts; ++p)
    live.AdoptedProducts[static_cast<size_t>(p)] = work.AdoptedProducts[static_cast<size_t>(p)];
  for (int u = 0; u < live.NumberOfUnits; ++u) live.UnitRegions[static_cast<size_t>(u)] = work.UnitRegions[static_cast<size_t>(u)];
  for (int a = 0; a < live.NumberOfAccounts; ++a)
    live.AccountTypes[static_cast<size_t>(a)] = work.AccountTypes[static_cast<size_t>(a)];
}

void WriteGeneralControlFile(const DataContext& ctx, int game, int source) {
  const auto path = GeneralControlFilePath(ctx, game, source);
  const GeneralControlValues& v = ctx.Control;
  // A negative security count is written as zero.
  const int E = ctx.WorkCompany.NumberOfSecurities;
  const ControlCounts n{v.ControlTextPairCount, v.ControlCorporationCount, v.ControlRegionCount,
                        v.ControlProductCount,  E < 0 ? 0 : E,             v.ControlAccountTypeCount};
  const std::string fault = CountFault(n);
  // A count too large for its table throws before any image is built, so the file on disk is left
  // as it was.
  if (!fault.empty()) throw std::invalid_argument("the control file " + path.string() + " cannot be written: " + fault);

  BinaryImage img;
  img.EnsureSize(2 * kRecord);
  img.PutU8(0, static_cast<uint8_t>(n.A));
  img.PutU8(1, static_cast<uint8_t>(n.B));
  img.PutU8(2, static_cast<uint8_t>(n.C));
  img.PutU8(3, static_cast<uint8_t>(n.D));
  img.PutU8(4, static_cast<uint8_t>(n.E));
  img.PutU8(5, static_cast<uint8_t>(n.F));
  // The start case is always written at byte 6, although reading an initial file takes it from the
  // game number instead.
  img.PutU8(6, v.ControlStartCase);
  img.PutI16(7, v.ControlStartYear);
  img.PutU8(9, static_cast<uint8_t>(v.ControlBourseSteps));
  img.PutU8(10, v.ControlBalanceType);
  for (int c = 1; c <= kMaxCorporations; ++c)
    img.PutU8(Off(2) + static_cast<size_t>(c - 1), v.ControlCorporationFlags[static_cast<size_t>(c)]);

  int64_t record = 3;
  // The text pairs are not kept when reading, so their 2A records are written blank. The records
  // then follow from record 3 in the reader's order.
  for (int i = 0; i < 2 * n.A; ++i) img.PutText(Off(record++), "", kNameLength);
  for (int c = 1; c <= n.B; ++c) {
    img.PutText(Off(record++), v.ControlCorporationNames[static_cast<size_t>(c)], kNameLength);
    img.PutText(Off(record++), v.ControlCorporationSecondTexts[static_cast<size_t>(c)], kNameLength);
  }
  for (int r = 0; r < n.C; ++r) img.PutText(Off(record++), v.ControlRegionNames[static_cast<size_t>(r)], kNameLength);
  for (int p = 0; p < n.D; ++p) img.PutText(Off(record++), v.ControlProductNames[static_cast<size_t>(p)], kNameLength);
  for (int s = 0; s < n.E; ++s) img.PutText(Off(record++), v.ControlSecurityNames[static_cast<size_t>(s)], kNameLength);
  for (int k = 0; k < n.F; ++k)
    img.PutText(Off(record++), v.ControlAccountTypeNames[static_cast<size_t>(k)], kNameLength);
  img.Save(path);
}

}  // namespace krvg
