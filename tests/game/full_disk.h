#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

// A disk that fills up: while one of these lives, no file of the process grows past `bytes`. A
// write across that point is cut short and the next one refused, as on a real full disk (the
// signal that would end the process is ignored meanwhile). Root is bound by it too.
class FullDiskAt {
 public:
  explicit FullDiskAt(std::uintmax_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDiskAt() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }
  FullDiskAt(const FullDiskAt&) = delete;
  FullDiskAt& operator=(const FullDiskAt&) = delete;

 private:
  rlimit saved_{};
  void (*handler_)(int) = SIG_DFL;
};
