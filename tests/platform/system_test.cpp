/*
 * Tests the platform's system calls: disk free space, special folders, sleeping, telling web
 * addresses from paths, and the running program's name and folder. Free space comes either from an
 * injected source or from the real drives that a TempPrefix maps. The injected source and the
 * sleeper are swapped in with a setter and reset to null or empty at the end, so later tests see
 * the defaults again. The RunningProgram fixture forgets the application before and after each
 * test, so each test alone decides whether a set call comes before the first query.
 */
#include "platform/system.h"

#include <gtest/gtest.h>

#include "support/temp_prefix.h"

using namespace testing_support;

namespace {

// Returns fixed figures and records each drive letter it is asked for, so the test can see how the
// letter was normalised.
class FixedSource : public win::FreeSpaceSource {
 public:
  std::optional<win::DiskFreeSpace> diskFreeSpace(char drive) override {
    // Appends rather than replaces, so a second call would show up as a second letter.
    asked += drive;
    // Per the check below, the third figure is read back as freeClusters (1000).
    return win::DiskFreeSpace{8, 512, 1000, 2000};
  }
  std::optional<uint64_t> diskFreeSpaceEx(char) override { return 3'000'000'000ull; }
  std::string asked;
};

}  // namespace

TEST(System, FreeSpaceComesFromTheInjectedSource) {
  TempPrefix prefix;
  auto source = std::make_shared<FixedSource>();
  win::setFreeSpaceSource(source);
  // No ASSERT before the source is taken out again: a test that ends early would leave it to the next.
  EXPECT_EQ(win::getDiskFreeSpace("c:\\").value_or(win::DiskFreeSpace{}).freeClusters, 1000u);
  EXPECT_EQ(win::getDiskFreeSpaceEx("D:"), 3'000'000'000ull);
  EXPECT_EQ(source->asked, "C");
  // A drive that is no letter, and an empty string, both give nullopt.
  EXPECT_EQ(win::getDiskFreeSpace("1:"), std::nullopt);
  EXPECT_EQ(win::getDiskFreeSpace(""), std::nullopt);
  // Taking the source out here lets the next tests reach the real drives.
  win::setFreeSpaceSource(nullptr);
}

// C: is a drive under the temporary prefix while Q: is not, so only Q: gives nullopt.
TEST(System, RealFreeSpaceOfAMappedDriveAndNoneForAnUnmappedOne) {
  TempPrefix prefix;
  auto ex = win::getDiskFreeSpaceEx("C:");
  ASSERT_TRUE(ex);
  EXPECT_GT(*ex, 0u);
  auto d = win::getDiskFreeSpace("C:");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->bytesPerSector, 512u);
  EXPECT_EQ(win::getDiskFreeSpaceEx("Q:"), std::nullopt);
}

// CSIDL_DRIVES is known but has no path, which differs from the unknown 9999, whose known flag is
// false.
TEST(System, SpecialFoldersTellKnownWithoutPathFromUnknown) {
  TempPrefix prefix;
  auto fonts = win::specialFolder(win::CSIDL_FONTS);
  EXPECT_TRUE(fonts.known);
  EXPECT_EQ(fonts.path, "C:\\WINDOWS\\FONTS");
  EXPECT_EQ(win::specialFolder(win::CSIDL_PROGRAMS).path, "C:\\WINDOWS\\Start Menu\\Programs");
  auto drives = win::specialFolder(win::CSIDL_DRIVES);
  EXPECT_TRUE(drives.known);
  EXPECT_EQ(drives.path, std::nullopt);
  EXPECT_FALSE(win::specialFolder(9999).known);
}

TEST(System, SleepGoesThroughTheReplaceableSleeper) {
  uint32_t slept = 0;
  // Replacing the sleeper means no real wait; the empty function set at the end gives the default
  // back.
  win::setSleeper([&](uint32_t ms) { slept += ms; });
  win::sleepMs(3000);
  EXPECT_EQ(slept, 3000u);
  win::setSleeper({});
}

TEST(System, WebAddressesAreNotPaths) {
  EXPECT_TRUE(win::isWebAddress("http://www.example.org/"));
  EXPECT_TRUE(win::isWebAddress("mailto:help@example.org"));
  EXPECT_FALSE(win::isWebAddress("C:\\HELP\\index.htm"));
  EXPECT_FALSE(win::isWebAddress("pages/a.htm"));
}

// Nothing has asked for the running program yet, and nothing set of it stays for the next test.
class RunningProgram : public ::testing::Test {
 protected:
  RunningProgram() { win::forgetApplication(); }
  ~RunningProgram() override { win::forgetApplication(); }
  TempPrefix prefix;
};

// A name set before any query is kept, and the folder is still filled in from the running program.
TEST_F(RunningProgram, AProgramNameSetBeforeAnyQueryIsKept) {
  win::setAppExeName("tovrik32");
  EXPECT_EQ(win::appExeName(), "tovrik32");
  EXPECT_FALSE(win::appPath().empty());
}

// Setting only the folder leaves the name to the running test binary.
TEST_F(RunningProgram, AProgramFolderSetBeforeAnyQueryLeavesTheNameToTheRunningProgram) {
  win::setAppPath("C:\\PROGRAMS");
  EXPECT_EQ(win::appPath(), "C:\\PROGRAMS");
  EXPECT_EQ(win::appExeName(), "platform_core_tests");
}
