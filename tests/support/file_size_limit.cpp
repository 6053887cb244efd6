#include "support/file_size_limit.h"

#include <gtest/gtest.h>

namespace testing_support {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &formerSignal_);
  getrlimit(RLIMIT_FSIZE, &former_);
  rlimit limited{bytes, former_.rlim_max};
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0) << "the file size limit cannot be lowered";
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &former_);
  sigaction(SIGXFSZ, &formerSignal_, nullptr);
}

}  // namespace testing_support
