/*
 * The constructor ignores SIGXFSZ and lowers the soft RLIMIT_FSIZE, keeping the old handler and
 * limits; the destructor puts both back.
 */
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

namespace testing_support {

FileSizeLimit::FileSizeLimit(rlim_t bytes) : savedHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &saved_);
  // Only the soft limit changes. The hard limit is kept so the destructor can raise the soft limit
  // back.
  const rlimit limited{bytes, saved_.rlim_max};
  if (setrlimit(RLIMIT_FSIZE, &limited) != 0) ADD_FAILURE() << "no file size limit could be set";
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, savedHandler_);
}

}  // namespace testing_support
