/*
 * Maps the slot numbers 0, 1 and 2 to the three CompanyData members of the context; any other
 * number throws std::out_of_range.
 */
#include "data/data_context.h"

#include <stdexcept>

namespace krvg {

DataContext::DataContext() = default;
DataContext::~DataContext() = default;

CompanyData& DataContext::Slot(int slot) {
  switch (slot) {
    case kLiveSlot: return LiveCompany;
    case kWorkSlot: return WorkCompany;
    case kCompareSlot: return CompareCompany;
    default: throw std::out_of_range("company data slot " + std::to_string(slot) + " does not exist");
  }
}

}  // namespace krvg
