#pragma once
// A file size limit on the whole test process for as long as it lives: a write past it fails with an error,
// as on a full disk, also for root (the signal that would end the process is ignored meanwhile). The former
// limit and signal handling come back when it ends, so later writes of the process are whole again.
#include <sys/resource.h>

#include <csignal>

namespace testing_support {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit former_{};
  struct sigaction formerSignal_ {};
};

}  // namespace testing_support
