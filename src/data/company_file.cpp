/*
 * Moves one CompanyData between a slot of the DataContext and a company data file in the
 * FileStore, either whole or block by block. CompanyFileLayout turns the five counts (securities,
 * markets, adopted products, units, accounts) into record positions: masks in records 1 and 2,
 * counts in 3 to 7, the id lists from 8, two more masks at H, the scalars after them and blocks 2
 * to 74 from H + 52 on. Every read checks the image (its length, earlier writes, the counts, that
 * each figure is a number) before it changes the slot. Every write checks the slot's counts before
 * it edits the file, then adds the file to WrittenCompanyFiles.
 */
#include "data/company_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "data/data_context.h"
#include "data/files.h"
#include "data/text_helpers.h"
#include "data/vb.h"

namespace krvg {

namespace {

// Bytes per record: a float figure and an integer mask each take one record.
constexpr size_t kRecord = 4;

size_t Off(int record) { return RecordOffset(record, kRecord); }

BlockShape ShapeOfBlock(int n) {
  static CompanyData probe;  // only its shape table is used
  // Taken once: a layout asks for every block's shape each time a file is read or written.
  static const std::array<BlockShape, 75> shapes = [] {
    std::array<BlockShape, 75> a{};
    for (int b = 2; b <= 74; ++b) a[static_cast<size_t>(b)] = probe.Block(b).shape;
    return a;
  }();
  // Block numbers outside 2..74 skip the cache and ask the probe on each call.
  return n >= 2 && n <= 74 ? shapes[static_cast<size_t>(n)] : probe.Block(n).shape;
}

// Calls f(record, memoryIndex) for every element of a block within the counts, in record order.
template <typename F>
void ForEachElement(const CompanyFileLayout& L, int block, BlockShape shape, F&& f) {
  // The file keeps its elements packed by the actual counts, while memory keeps fixed strides of
  // kMaxEntities, so each element gets two indexes.
  const int base = L.base[static_cast<size_t>(block)];
  switch (shape) {
    case BlockShape::Security:
    case BlockShape::Market:
    case BlockShape::Product:
    case BlockShape::Unit:
    case BlockShape::Account:
      for (int i = 0, n = L.Extent(shape); i < n; ++i) f(base + i, i);
      break;
    case BlockShape::UnitProduct:
    case BlockShape::MarketProduct: {
      const int outer = shape == BlockShape::UnitProduct ? L.U : L.M;
      for (int i = 0; i < outer; ++i)
        for (int p = 0; p < L.P; ++p) f(base + i * L.P + p, i + kMaxEntities * p);
      break;
    }
    case BlockShape::UnitProductMonth:
    case BlockShape::MarketProductMonth: {
      const int outer = shape == BlockShape::UnitProductMonth ? L.U : L.M;
      for (int i = 0; i < outer; ++i)
        for (int p = 0; p < L.P; ++p)
          for (int m = 0; m < kMonths; ++m)
            f(base + 12 * L.P * i + 12 * p + m, i + kMaxEntities * p + kMaxEntities * kMaxEntities * m);
      break;
    }
  }
}

struct Counts {
  int S, M, P, U, A;
};

// Refuses any count below 0 or above its table, naming the count and its limit in the
// DataFileError.
void CheckCounts(const Counts& c, const std::filesystem::path& file) {
  auto bad = [&](const char* what, int v, int max) {
    if (v < 0 || v > max)
      throw DataFileError(file, std::string("the number of ") + what + " (" + std::to_string(v) +
                                    ") is beyond its table (at most " + std::to_string(max) + ")");
  };
  bad("securities", c.S, kMaxSecurities);
  bad("markets", c.M, kMaxEntities);
  bad("adopted products", c.P, kMaxEntities);
  bad("units", c.U, kMaxEntities);
  bad("accounts", c.A, kMaxEntities);
}

Counts SlotCounts(const CompanyData& d) {
  return {d.NumberOfSecurities, d.NumberOfMarkets, d.NumberOfAdoptedProducts, d.NumberOfUnits, d.NumberOfAccounts};
}

// Accepts only finite values that round to 0..255; the table limits are checked afterwards by
// CheckCounts.
int CountFromRecord(float v, const std::filesystem::path& file) {
  if (!std::isfinite(v) || v < -0.5f || v > 255.5f)
    throw DamagedFileError(file, "a count in the file header is not a number from 0 to 255");
  return static_cast<int>(Round(v));
}

// The longest company data file: every count at the most its table holds. The game never writes
// a longer one, so a longer file is not read.
size_t LargestCompanyFile() {
  // Computed once, from a layout with every count at its table's maximum.
  static const size_t bytes =
      static_cast<size_t>(CompanyFileLayout(kMaxSecurities, kMaxEntities, kMaxEntities, kMaxEntities, kMaxEntities).totalRecords) *
      kRecord;
  return bytes;
}

// Checks a company data file as read. One longer than the game ever writes is refused; one the
// game has written in this game and that is now missing or empty has been damaged: it is refused
// rather than read as a corporation with nothing.
void CheckCompanyImage(const DataContext& ctx, const BinaryImage& img, const std::filesystem::path& path, int period,
                       int corporation) {
  // The size test runs first, so an oversized file is refused even if this game never wrote it.
  if (img.size() > LargestCompanyFile())
    throw DamagedFileError(path, "the file is " + std::to_string(img.size()) + " bytes long, more than the game ever writes there (" +
                                     std::to_string(LargestCompanyFile()) + " bytes)");
  // An empty image is allowed only for a file this game has not written yet; exists() only picks
  // the wording of the message.
  if (img.size() == 0 && ctx.WrittenCompanyFiles.count({period, corporation}) > 0)
    throw DamagedFileError(path, img.exists() ? "the file is empty, though the game wrote it earlier in this game"
                                              : "the file is missing, though the game wrote it earlier in this game");
}

// Every single of the file within its counts must be a number: nothing else may reach the books.
// The masks (records 1 and 2 and the two after the index lists) are whole numbers and pass.
void CheckFigures(const BinaryImage& img, const CompanyFileLayout& L, const std::filesystem::path& file) {
  // Only records that both lie within the counts and are present in the image are examined.
  const int last = std::min<int>(L.totalRecords, static_cast<int>(img.size() / kRecord));
  // Starting at 3 skips the two mask records; H and H + 1 are integer masks whose bits need not
  // form a finite float.
  for (int rec = 3; rec <= last; ++rec) {
    if (rec == L.H || rec == L.H + 1) continue;
    const float v = img.F32(Off(rec));
    if (!std::isfinite(v))
      throw DamagedFileError(file, "record " + std::to_string(rec) + " holds no number (" + (std::isnan(v) ? "NaN" : "infinite") + ")");
    // Records 3 to H - 1 are the counts and id lists, so each must round to a byte.
    if (rec < L.H && (v < -0.5f || v > 255.5f))
      throw DamagedFileError(file, "record " + std::to_string(rec) + " of the header is not a number from 0 to 255");
  }
  // A unit's status is 0 to 3, or 4 + the region it moves to.
  const int firstStatus = 8 + L.M + L.P + L.U;
  for (int u = 0; u < L.U; ++u) {
    const int status = CByte(img.F32(Off(firstStatus + u)));
    if (status >= 4 + kMaxEntities)
      throw DamagedFileError(file, "unit " + std::to_string(u + 1) + " has the status " + std::to_string(status) +
                                       ", which no unit can have");
  }
}

// Reads and checks the header counts of an image and that every figure within them is a number.
// A missing or empty file has all counts 0.
Counts ReadHeaderCounts(const BinaryImage& img, const std::filesystem::path& file) {
  // On an empty image all five records read 0, which yields an empty corporation and skips the
  // length and figure checks.
  Counts c{CountFromRecord(img.F32(Off(3)), file), CountFromRecord(img.F32(Off(4)), file),
           CountFromRecord(img.F32(Off(5)), file), CountFromRecord(img.F32(Off(6)), file),
           CountFromRecord(img.F32(Off(7)), file)};
  CheckCounts(c, file);
  if (img.size() > 0) {
    const CompanyFileLayout L(c.S, c.M, c.P, c.U, c.A);
    // A file may be longer than its counts need, since writes never shorten it, but never shorter.
    if (img.size() < static_cast<size_t>(L.totalRecords) * kRecord)
      throw DamagedFileError(file, "the file is shorter than its own counts need (" + std::to_string(img.size()) +
                                    " bytes for " + std::to_string(L.totalRecords) + " records)");
    CheckFigures(img, L, file);
  }
  return c;
}

// Counts are taken from the layout, so the header always matches the positions the blocks are
// written at.
void WriteHeader(BinaryImage& img, const CompanyData& d, const CompanyFileLayout& L) {
  img.PutF32(Off(3), static_cast<float>(L.S));
  img.PutF32(Off(4), static_cast<float>(L.M));
  img.PutF32(Off(5), static_cast<float>(L.P));
  img.PutF32(Off(6), static_cast<float>(L.U));
  img.PutF32(Off(7), static_cast<float>(L.A));
  int r = 8;
  for (int i = 0; i < L.M; ++i) img.PutF32(Off(r++), d.MarketRegions[static_cast<size_t>(i)]);
  for (int i = 0; i < L.P; ++i) img.PutF32(Off(r++), d.AdoptedProducts[static_cast<size_t>(i)]);
  for (int i = 0; i < L.U; ++i) img.PutF32(Off(r++), d.UnitRegions[static_cast<size_t>(i)]);
  for (int i = 0; i < L.U; ++i) img.PutF32(Off(r++), d.UnitStatus[static_cast<size_t>(i)]);
  for (int i = 0; i < L.A; ++i) img.PutF32(Off(r++), d.AccountTypes[static_cast<size_t>(i)]);
  // The masks are written as integers, not floats.
  img.PutI32(Off(L.H), d.OpenMarketsMask);
  img.PutI32(Off(L.H + 1), d.AvailableProductsMask);
}

void ReadHeader(const BinaryImage& img, CompanyData& d, const CompanyFileLayout& L) {
  // Clearing first leaves entries past the counts at 0 rather than keeping values from an earlier
  // corporation.
  d.MarketRegions.fill(0);
  d.AdoptedProducts.fill(0);
  d.UnitRegions.fill(0);
  d.UnitStatus.fill(0);
  d.AccountTypes.fill(0);
  int r = 8;
  auto entry = [&](int rec) { return CByte(img.F32(Off(rec))); };
  for (int i = 0; i < L.M; ++i) d.MarketRegions[static_cast<size_t>(i)] = entry(r++);
  for (int i = 0; i < L.P; ++i) d.AdoptedProducts[static_cast<size_t>(i)] = entry(r++);
  for (int i = 0; i < L.U; ++i) d.UnitRegions[static_cast<size_t>(i)] = entry(r++);
  for (int i = 0; i < L.U; ++i) d.UnitStatus[static_cast<size_t>(i)] = entry(r++);
  for (int i = 0; i < L.A; ++i) d.AccountTypes[static_cast<size_t>(i)] = entry(r++);
  d.OpenMarketsMask = img.I32(Off(L.H));
  d.AvailableProductsMask = img.I32(Off(L.H + 1));
  // The slot's counts are set from the file, so later writes of this slot use the same layout.
  d.NumberOfSecurities = static_cast<int16_t>(L.S);
  d.NumberOfMarkets = static_cast<int16_t>(L.M);
  d.NumberOfAdoptedProducts = static_cast<int16_t>(L.P);
  d.NumberOfUnits = static_cast<int16_t>(L.U);
  d.NumberOfAccounts = static_cast<int16_t>(L.A);
}

void WriteBlock(BinaryImage& img, CompanyData& d, const CompanyFileLayout& L, int n) {
  BlockView b = d.Block(n);
  ForEachElement(L, n, b.shape, [&](int rec, int idx) { img.PutF32(Off(rec), b.data[idx]); });
}

void ReadBlock(const BinaryImage& img, CompanyData& d, const CompanyFileLayout& L, int n) {
  BlockView b = d.Block(n);
  // The whole storage is zeroed first, so elements beyond the file's counts read as 0.
  std::fill(b.data, b.data + BlockStorageLength(b.shape), 0.0f);
  ForEachElement(L, n, b.shape, [&](int rec, int idx) { b.data[idx] = img.F32(Off(rec)); });
}

// Only slots 0 and 1 are written; the compare slot 2 is read-only here.
void CheckWriteSlot(int slot) {
  if (slot != kLiveSlot && slot != kWorkSlot)
    throw std::invalid_argument("only the live and the working copy are written to company files");
}

}  // namespace

CompanyFileLayout::CompanyFileLayout(int s, int m, int p, int u, int a) : S(s), M(m), P(p), U(u), A(a) {
  // With S = 2, M = 3, P = 4, U = 5, A = 1: H = 8 + 3 + 4 + 10 + 1 = 26 and block 2 starts at 78.
  H = 8 + M + P + 2 * U + A;
  base[2] = H + 52;
  // Blocks lie end to end in block order, each as long as its shape's extent.
  for (int n = 3; n <= 74; ++n) base[static_cast<size_t>(n)] = base[static_cast<size_t>(n - 1)] + Extent(n - 1);
  // Records count from 1, so the last record of block 74 is also the number of records.
  totalRecords = base[74] + Extent(74) - 1;
}

int CompanyFileLayout::Extent(BlockShape shape) const {
  switch (shape) {
    case BlockShape::Security: return S;
    case BlockShape::Market: return M;
    case BlockShape::UnitProduct: return U * P;
    case BlockShape::UnitProductMonth: return 12 * U * P;
    case BlockShape::MarketProduct: return M * P;
    case BlockShape::MarketProductMonth: return 12 * M * P;
    case BlockShape::Product: return P;
    case BlockShape::Unit: return U;
    case BlockShape::Account: return A;
  }
  // Reached only for a shape value that no case above names.
  return 0;
}

int CompanyFileLayout::Extent(int block) const { return Extent(ShapeOfBlock(block)); }

std::string CompanyFileName(int period, int corporation) {
  // For these two period codes the corporation argument is the prepared file's number.
  if (period == kInitialFilePeriod || period == kSpecialFilePeriod) {
    if (corporation < 0 || corporation > 17575)
      throw std::invalid_argument("no prepared company file has the number " + std::to_string(corporation));
    return (period == kInitialFilePeriod ? std::string("\\Files\\Initial Files\\Initial_Company_File")
                                         : std::string("\\Files\\Preset Files\\Special_Company_File")) +
           EncodeLetterCode(corporation) + ".krvg";
  }
  if (period < 0 || period > 17575)
    throw std::invalid_argument("the period code " + std::to_string(period) + " has no company file");
  if (corporation < 0 || corporation >= kMaxEntities)
    throw std::invalid_argument("the corporation " + std::to_string(corporation) + " has no company file");
  // The corporation gives one character from 97 upward and the period its letter code.
  return std::string("\\Files\\Company Files\\Company_File") + static_cast<char>(97 + corporation) +
         EncodeLetterCode(period) + ".krvg";
}

std::filesystem::path CompanyFilePath(const DataContext& ctx, int period, int corporation) {
  return ctx.Files().Resolve(ctx.AppFolder, CompanyFileName(period, corporation));
}

std::string AllBlockCodes() {
  std::string s;
  // Block n gets the character 35 + n, the inverse of the decoding in the block transfers.
  for (int n = 0; n < kBlockCount; ++n) s += static_cast<char>(35 + n);
  return s;
}

void WriteCompanyFile(DataContext& ctx, int slot, int period, int corporation) {
  // The slot is checked before anything else, so a bad slot never edits a file.
  CheckWriteSlot(slot);
  const auto path = CompanyFilePath(ctx, period, corporation);
  CompanyData& d = ctx.Slot(slot);
  const Counts c = SlotCounts(d);
  // Counts are checked before the file is opened for editing, so an impossible layout leaves the
  // file untouched.
  CheckCounts(c, path);
  // The scalars are packed into d.Scalars before they are copied into records.
  PackCompanyScalars(d);
  const CompanyFileLayout L(c.S, c.M, c.P, c.U, c.A);
  // The old tail of a longer file stays: the file is overwritten, never shortened.
  FileStore& files = ctx.Files();
  BinaryImage& img = files.Edit(path);
  // A file this game wrote that is now empty is refused here too, rather than rewritten over.
  CheckCompanyImage(ctx, img, path, period, corporation);
  // Grows the image to the new layout's length before any record is put.
  img.EnsureSize(static_cast<size_t>(L.totalRecords) * kRecord);
  img.PutI32(Off(1), d.DecisionAreaMask[0]);
  img.PutI32(Off(2), d.DecisionAreaMask[1]);
  WriteHeader(img, d, L);
  for (int i = 0; i < kScalarCount; ++i) img.PutF32(Off(L.ScalarRecord(i)), d.Scalars[static_cast<size_t>(i)]);
  for (int n = 2; n <= 74; ++n) WriteBlock(img, d, L, n);
  // Recording the file in WrittenCompanyFiles changes that set's stamp when the file is new to it.
  files.Written(path);
  ctx.WrittenCompanyFiles.insert({period, corporation});
}

void ReadCompanyFile(DataContext& ctx, int slot, int period, int corporation) {
  CompanyData& d = ctx.Slot(slot);
  const auto path = CompanyFilePath(ctx, period, corporation);
  const BinaryImage& img = ctx.Files().Read(path);
  // Every check runs before EraseCompanyTables, so a refused file leaves the slot as it was.
  CheckCompanyImage(ctx, img, path, period, corporation);
  const Counts c = ReadHeaderCounts(img, path);
  const CompanyFileLayout L(c.S, c.M, c.P, c.U, c.A);
  EraseCompanyTables(d, slot == kLiveSlot);
  d.DecisionAreaMask[0] = img.I32(Off(1));
  d.DecisionAreaMask[1] = img.I32(Off(2));
  ReadHeader(img, d, L);
  for (int i = 0; i < kScalarCount; ++i) d.Scalars[static_cast<size_t>(i)] = img.F32(Off(L.ScalarRecord(i)));
  for (int n = 2; n <= 74; ++n) ReadBlock(img, d, L, n);
  // The scalars are unpacked only after every block is in place.
  UnpackCompanyScalars(d);
  // The window is refreshed only when live data went into the live slot.
  if (period == kLivePeriod && slot == kLiveSlot) RefreshWindowOnShow(ctx);
}

void WriteCompanyFileBlocks(DataContext& ctx, int slot, int period, int corporation, const std::string& blockCodes) {
  // An empty code list returns before the slot check and touches no file.
  if (blockCodes.empty()) return;
  CheckWriteSlot(slot);
  const auto path = CompanyFilePath(ctx, period, corporation);
  CompanyData& d = ctx.Slot(slot);
  const Counts c = SlotCounts(d);
  CheckCounts(c, path);
  const CompanyFileLayout L(c.S, c.M, c.P, c.U, c.A);
  FileStore& files = ctx.Files();
  BinaryImage& img = files.Edit(path);
  CheckCompanyImage(ctx, img, path, period, corporation);
  // The header is written for every call, whatever blocks are named.
  WriteHeader(img, d, L);
  for (const char ch : blockCodes) {
    // Characters below "#" are skipped; codes beyond 75 fall through every branch and write
    // nothing.
    const int n = static_cast<unsigned char>(ch) - 35;
    if (n < 0) continue;  // not a block code
    if (n == 0) {
      img.PutI32(Off(1), d.DecisionAreaMask[0]);
      img.PutI32(Off(2), d.DecisionAreaMask[1]);
    } else if (n == 1) {
      PackCompanyScalars(d);
      for (int i = 0; i < kScalarCount; ++i) img.PutF32(Off(L.ScalarRecord(i)), d.Scalars[static_cast<size_t>(i)]);
    } else if (n <= 74) {
      WriteBlock(img, d, L, n);
    } else if (n == 75) {
      // Code 75 splits CashBalance and writes only scalars 10 and 11, leaving the other scalars in
      // the file as they were.
      SplitCashBalance(d.CashBalance, d.CashMillions, d.CashRemainder);
      d.Scalars[10] = d.CashRemainder;
      d.Scalars[11] = d.CashMillions;
      img.PutF32(Off(L.ScalarRecord(10)), d.Scalars[10]);
      img.PutF32(Off(L.ScalarRecord(11)), d.Scalars[11]);
    }
  }
  // A file is always as long as its header says, so it reads back whole later on.
  img.EnsureSize(static_cast<size_t>(L.totalRecords) * kRecord);
  files.Written(path);
  ctx.WrittenCompanyFiles.insert({period, corporation});
}

void ReadCompanyFileBlocks(DataContext& ctx, int slot, int period, int corporation, const std::string& blockCodes) {
  CompanyData& d = ctx.Slot(slot);
  // With no codes the file is not read at all; only a live period still gets the window refresh.
  if (!blockCodes.empty()) {
    const auto path = CompanyFilePath(ctx, period, corporation);
    const BinaryImage& img = ctx.Files().Read(path);
    CheckCompanyImage(ctx, img, path, period, corporation);
    const Counts c = ReadHeaderCounts(img, path);
    const CompanyFileLayout L(c.S, c.M, c.P, c.U, c.A);
    // The header is read whatever codes are named, which also sets the slot's counts from the
    // file.
    ReadHeader(img, d, L);
    for (const char ch : blockCodes) {
      const int n = static_cast<unsigned char>(ch) - 35;
      if (n < 0) continue;
      if (n == 0) {
        d.DecisionAreaMask[0] = img.I32(Off(1));
        d.DecisionAreaMask[1] = img.I32(Off(2));
      } else if (n == 1) {
        // Scalars are cleared, refilled and unpacked as a whole, unlike code 75.
        ClearCompanyScalars(d);
        for (int i = 0; i < kScalarCount; ++i) d.Scalars[static_cast<size_t>(i)] = img.F32(Off(L.ScalarRecord(i)));
        UnpackCompanyScalars(d);
      } else if (n <= 74) {
        ReadBlock(img, d, L, n);
      } else if (n == 75) {
        d.Scalars[10] = img.F32(Off(L.ScalarRecord(10)));
        d.Scalars[11] = img.F32(Off(L.ScalarRecord(11)));
        d.CashRemainder = d.Scalars[10];
        d.CashMillions = d.Scalars[11];
        // Rebuilds the balance from its two parts, e.g. 3 millions and 250000 give 3250000.
        d.CashBalance = static_cast<double>(d.CashMillions) * 1000000.0 + static_cast<double>(d.CashRemainder);
      }
    }
  } else if (period != kLivePeriod) {
    return;
  }
  // Any slot read for the live period refreshes the window here, not only the live slot.
  if (period == kLivePeriod) RefreshWindowOnShow(ctx);
}

// Fills only the header fields of the given CompanyData, after the same checks as a full read.
void ReadCompanyFileHeader(const DataContext& ctx, int period, int corporation, CompanyData& into) {
  const auto path = CompanyFilePath(ctx, period, corporation);
  const BinaryImage& img = ctx.Files().Read(path);
  CheckCompanyImage(ctx, img, path, period, corporation);
  const Counts c = ReadHeaderCounts(img, path);
  const CompanyFileLayout L(c.S, c.M, c.P, c.U, c.A);
  ReadHeader(img, into, L);
}

void RefreshWindowOnShow(DataContext& ctx) {
  UiHooks& hooks = ctx.Hooks();
  std::string tag = hooks.CurrentFormTag();
  // The tag is lowercased so matching ignores case.
  std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  // Wrapping the tag in "*" matches whole names only: "market" finds "*market*", but "mark" gives
  // "*mark*", which is not found.
  const std::string t = "*" + tag + "*";
  if (std::string("*market*investm*productions*finance*").find(t) != std::string::npos) {
    hooks.update_display();
    // The finance window also gets the bourse update.
    if (tag == "finance") hooks.UpDateBourse();
  }
  if (std::string("*bs*pl*").find(t) != std::string::npos) hooks.update_display(int16_t{1});
  if (tag == "sales_report") hooks.update_display(int16_t{1}, int16_t{0});
  if (tag == "transp") hooks.update_display(int16_t{0});
  // Called whatever the tag is.
  hooks.RefreshCashFlowIfVisible();
}

}  // namespace krvg
