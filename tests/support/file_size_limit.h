// While one exists, the process writes no file past the given number of bytes: a write that would
// fails with "file too large" instead of ending the process (SIGXFSZ is ignored), as on a full
// disk. Tests stand it in for a full disk or a crash in the middle of a write; the former limit
// and handling of the signal come back with its end.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace krvg::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &before_) != 0) return;
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before_;
    small.rlim_cur = bytes;
    set_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    if (handler_ == SIG_ERR) return;
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // Whether the limit holds.
  bool Set() const { return set_; }

 private:
  rlimit before_{};
  void (*handler_)(int) = SIG_ERR;
  bool set_ = false;
};

}  // namespace krvg::testing
