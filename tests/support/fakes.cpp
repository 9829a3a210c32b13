/*
 * Hands out scripted random numbers and lists the recorded window calls.
 */
#include "support/fakes.h"

#include <gtest/gtest.h>

namespace krvg::testing {

double ScriptedRandom::Next() {
  ++draws_;
  // The failing draw is counted too, hence draws_ - 1. The test is marked failed but goes on with
  // 0.0.
  if (values_.empty()) {
    ADD_FAILURE() << "the scripted random numbers ran out after " << draws_ - 1 << " draws";
    return 0.0;
  }
  const double v = values_.front();
  values_.pop_front();
  return v;
}

std::vector<std::string> RecordingUiHooks::windowCalls() const {
  std::vector<std::string> out;
  for (const auto& c : calls)
    if (c != "CashFlow") out.push_back(c);
  return out;
}

}  // namespace krvg::testing
