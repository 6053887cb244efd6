#include "shared/pending_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/planted_link.h"
#include "support/temp_prefix.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The descriptor that the process holds open on the temporary file of an output named name in the folder; -1
// when there is none.
int descriptorOfTemporaryFile(const fs::path& folder, const std::string& name) {
  const fs::path real = fs::canonical(folder);
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code gone;
    const fs::path file = fs::read_symlink(entry.path(), gone);
    if (!gone && file.parent_path() == real && file.filename().string().starts_with(name + ".~"))
      return std::stoi(entry.path().filename().string());
  }
  return -1;
}

class PendingOutputNamed : public ::testing::TestWithParam<const char*> {
 protected:
  TempPrefix prefix;
  fs::path folder = prefix.driveC() / "OUT";
  std::string finalPath = std::string("C:\\OUT\\") + GetParam();

  void SetUp() override { writeFile(folder / GetParam(), "older"); }
};

TEST_P(PendingOutputNamed, CommitReplacesTheOlderFileAndLeavesNothingElse) {
  PendingOutput output(finalPath);
  win::putBytes(output.fileNumber(), "new bytes", 9);
  output.commit();
  EXPECT_EQ(readFile(folder / GetParam()), "new bytes");
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{GetParam()});
}

TEST_P(PendingOutputNamed, DiscardAndAnOutputLeftUncommittedKeepTheOlderFileAndLeaveNothingElse) {
  {
    PendingOutput discarded(finalPath);
    win::putBytes(discarded.fileNumber(), "half", 4);
    discarded.discard();
    std::optional<PendingOutput> abandoned(std::in_place, finalPath);
    win::putBytes(abandoned->fileNumber(), "half", 4);
  }
  EXPECT_EQ(readFile(folder / GetParam()), "older");
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{GetParam()});
}

// A close that reports an error may have lost bytes that the writes handed over, so the output does not take
// the final name. Taking the descriptor away under the writer makes its close fail, as a failing disk or
// network file system would.
TEST_P(PendingOutputNamed, AFailedCloseKeepsTheOlderFileAndLeavesNothingElse) {
  PendingOutput output(finalPath);
  win::putBytes(output.fileNumber(), "new bytes", 9);
  const int descriptor = descriptorOfTemporaryFile(folder, GetParam());
  ASSERT_GE(descriptor, 0);
  ASSERT_EQ(::close(descriptor), 0);
  EXPECT_NE(errorNumberOf([&] { output.commit(); }), 0);
  EXPECT_EQ(readFile(folder / GetParam()), "older");
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{GetParam()});
}

// The one writer of whole files gives a new file the permissions of the one it replaces: an output written
// over a file that only its owner may read must not let others read it.
TEST(PendingOutput, AFileOnlyItsOwnerMayReadStaysSoWhenReplaced) {
  TempPrefix prefix;
  const fs::path older = prefix.driveC() / "OUT" / "PRIVATE.MVE";
  writeFile(older, "older");
  fs::permissions(older, fs::perms::owner_read | fs::perms::owner_write);
  PendingOutput output("C:\\OUT\\private.mve");
  win::putBytes(output.fileNumber(), "new bytes", 9);
  output.commit();
  EXPECT_EQ(readFile(older), "new bytes");
  EXPECT_EQ(fs::status(older).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// An output published at once while its name is free: no temporary name, and nothing left when it is not
// committed.
TEST(PendingOutputAtOnce, AFreeNameIsWrittenInPlaceAndGoesAgainUnlessCommitted) {
  TempPrefix prefix;
  const fs::path folder = prefix.driveC() / "OUT";
  fs::create_directories(folder);
  {
    PendingOutput output("C:\\OUT\\ENTRY.BIN", win::Publish::AtOnceWhenFree);
    win::putBytes(output.fileNumber(), "new bytes", 9);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"ENTRY.BIN"});
    output.commit();
  }
  EXPECT_EQ(readFile(folder / "ENTRY.BIN"), "new bytes");
  {
    PendingOutput discarded("C:\\OUT\\OTHER.BIN", win::Publish::AtOnceWhenFree);
    win::putBytes(discarded.fileNumber(), "half", 4);
    discarded.discard();
    std::optional<PendingOutput> abandoned(std::in_place, "C:\\OUT\\THIRD.BIN", win::Publish::AtOnceWhenFree);
    win::putBytes(abandoned->fileNumber(), "half", 4);
  }
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"ENTRY.BIN"});
}

// A name that is taken, in any spelling, keeps its older file until the new one is whole.
TEST(PendingOutputAtOnce, ATakenNameKeepsTheOlderFileUntilTheCommit) {
  TempPrefix prefix;
  const fs::path older = prefix.driveC() / "OUT" / "entry.bin";
  writeFile(older, "older");
  {
    PendingOutput discarded("C:\\OUT\\ENTRY.BIN", win::Publish::AtOnceWhenFree);
    win::putBytes(discarded.fileNumber(), "half", 4);
    EXPECT_EQ(readFile(older), "older");
  }
  EXPECT_EQ(readFile(older), "older");
  PendingOutput output("C:\\OUT\\ENTRY.BIN", win::Publish::AtOnceWhenFree);
  win::putBytes(output.fileNumber(), "new bytes", 9);
  EXPECT_EQ(readFile(older), "older");
  output.commit();
  EXPECT_EQ(readFile(older), "new bytes");
  EXPECT_EQ(namesIn(older.parent_path()), std::vector<std::string>{"entry.bin"});
}

// What another program puts under the name while the output is written is its own: an output that is not
// committed removes only the file it made.
TEST(PendingOutputAtOnce, AnUncommittedOutputLeavesAFileThatReplacedItAlone) {
  TempPrefix prefix;
  const fs::path file = prefix.driveC() / "OUT" / "ENTRY.BIN";
  fs::create_directories(file.parent_path());
  {
    PendingOutput output("C:\\OUT\\ENTRY.BIN", win::Publish::AtOnceWhenFree);
    win::putBytes(output.fileNumber(), "half", 4);
    fs::remove(file);
    writeFile(file, "theirs");
  }
  EXPECT_EQ(readFile(file), "theirs");
}

class PendingOutputAtOnceBesideALink : public ::testing::TestWithParam<LinkTarget> {};

// A link at the name takes it: the output goes aside and replaces the link, never writing through it.
TEST_P(PendingOutputAtOnceBesideALink, ReplacesTheLinkAndLeavesWhatItLeadsToAlone) {
  TempPrefix prefix;
  const PlantedLink link(prefix.driveC() / "OUT" / "ENTRY.BIN", prefix.root() / "outside", GetParam());
  PendingOutput output("C:\\OUT\\ENTRY.BIN", win::Publish::AtOnceWhenFree);
  win::putBytes(output.fileNumber(), "new bytes", 9);
  output.commit();
  EXPECT_TRUE(isPlainFile(link.at()));
  EXPECT_EQ(readFile(link.at()), "new bytes");
  EXPECT_TRUE(link.outsideUnchanged());
}

INSTANTIATE_TEST_SUITE_P(Links, PendingOutputAtOnceBesideALink,
                         ::testing::Values(LinkTarget::Nowhere, LinkTarget::OutsideFile), linkTargetName);

// A name the directory search never lists (the host hides names starting with a dot) must not leave its
// temporary file behind either.
INSTANTIATE_TEST_SUITE_P(Names, PendingOutputNamed, ::testing::Values("MOVIE.MVE", ".hidden"));

}  // namespace
