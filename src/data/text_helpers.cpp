#include "data/text_helpers.h"

#include <cctype>

#include "data/vb.h"

namespace krvg {

std::string EncodeLetterCode(int n) {
  std::string s(3, 'a');
  s[0] = static_cast<char>(97 + Mod(n, 26));
  s[1] = static_cast<char>(97 + Mod(static_cast<int64_t>(Int(n / 26.0)), 26));
  s[2] = static_cast<char>(97 + static_cast<int64_t>(Int(n / 676.0)));
  return s;
}

int16_t DecodeLetterCode(const std::string& code) {
  if (code.size() < 2) return 0;
  auto c = [&](size_t i) { return static_cast<int>(std::tolower(static_cast<unsigned char>(code[i]))); };
  const int v = (c(0) - 97) + 26 * (c(1) - 97) + 676 * (c(code.size() - 1) - 97);
  return static_cast<int16_t>(v);
}

}  // namespace krvg
