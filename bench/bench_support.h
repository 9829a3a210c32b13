// What the benchmark programs share: a program folder of their own with the game's folder tree,
// removed at the end.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace krvg::bench {

class BenchFolder {
 public:
  BenchFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("krvg_bench_" + std::to_string(rd()));
    for (const char* sub : {"Company Files", "Parameters"}) std::filesystem::create_directories(path_ / "Files" / sub);
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace krvg::bench
