#pragma once
// A limit on the size of the files this process writes, for as long as it lives: a write past it fails as
// on a full disk instead of ending the process. The limit and the signal's handling are restored after.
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
  rlimit saved_{};
  void (*savedHandler_)(int);
};

}  // namespace testing_support
