// One QApplication for the whole test binary, made on first use.
#pragma once

namespace krvg::test {

void EnsureApp();

}  // namespace krvg::test
