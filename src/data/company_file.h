// The company data file: one CompanyData of one corporation at one moment, as 4-byte records
// numbered from 1. Whole-file and block-by-block transfer between the files and the slots.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "data/company_data.h"

namespace krvg {

class DataContext;

inline constexpr int kLivePeriod = 10000;
inline constexpr int kClosingPeriod = 10001;
inline constexpr int kInitialFilePeriod = 20000;
inline constexpr int kSpecialFilePeriod = 30000;

// The record positions of a file with the given counts.
struct CompanyFileLayout {
  int S = 0, M = 0, P = 0, U = 0, A = 0;
  int H = 8;                     // record of OpenMarketsMask
  std::array<int, 76> base{};    // first record of blocks 2..74 (others unused)
  int totalRecords = 0;

  CompanyFileLayout(int s, int m, int p, int u, int a);
  int Extent(BlockShape shape) const;
  int Extent(int block) const;
  int ScalarRecord(int index) const { return H + 2 + index; }
};

// The game path of a company data file, relative to AppFolder. The corporation argument is the
// number of the initial or special file for the period codes 20000 and 30000. Throws
// std::invalid_argument for a period code or corporation that names no file.
std::string CompanyFileName(int period, int corporation);
std::filesystem::path CompanyFilePath(const DataContext& ctx, int period, int corporation);

// Whole-file transfer. Write takes slot 0 or 1; read takes 0, 1 or 2. A missing file reads as a
// corporation with nothing and is not created. A file whose counts exceed their tables, or that
// is shorter than its counts need, raises DataFileError naming it and leaves the slot as it was.
void WriteCompanyFile(DataContext& ctx, int slot, int period, int corporation);
void ReadCompanyFile(DataContext& ctx, int slot, int period, int corporation);

// Selective transfer by block-code text ("#" block 0, "$" the scalars, "%".."m" blocks 2..74,
// "n" the cash balance alone). The header is always written and always read.
void WriteCompanyFileBlocks(DataContext& ctx, int slot, int period, int corporation, const std::string& blockCodes);
void ReadCompanyFileBlocks(DataContext& ctx, int slot, int period, int corporation, const std::string& blockCodes);

// Only the counts, id lists and masks of a company data file, into a CompanyData of the caller's:
// no slot changes and no window is refreshed. Raises DataFileError as the other reads do.
void ReadCompanyFileHeader(const DataContext& ctx, int period, int corporation, CompanyData& into);

// Every block code from "#" to "n" in order: what the intake names when it changes a count.
std::string AllBlockCodes();

// After new live data were read: refresh the window on show by its Tag, and the cash-flow tool
// window when it is visible.
void RefreshWindowOnShow(DataContext& ctx);

}  // namespace krvg
