/*
 * Tests the reader of HOG archives. IsHogFile checks the three-byte magic, ReadHogEntryHeader
 * reads an entry's name, size and data position, and Extract_HOG walks the entries after the
 * magic, writes those whose names match a mask into a target folder and returns how many it wrote.
 * MatchWild and MatchWildPart decide the mask match part by part. Each extraction test writes
 * C:\MODS\TEST.QRM under a temporary prefix, extracts it into C:\TARGET and, through extractedBy,
 * also checks that nothing outside the target changed.
 */
#include "installer/vm_hog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "shared/routines.h"
#include "support/file_size_limit.h"
#include "support/temp_prefix.h"
#include "tools/samples/sample_modules.h"

using namespace testing_support;
using namespace std::string_literals;
using samples::hogArchive;
using samples::HogFile;
namespace fs = std::filesystem;

namespace {

// Every file below a folder, by its path relative to the folder, with its bytes.
std::map<std::string, std::string> filesBelow(const fs::path& folder) {
  // Keys are host paths relative to the folder, such as drive_c/TARGET/A.TXT when the folder is
  // the prefix root.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory()) files[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
  return files;
}

class HogArchive : public ::testing::Test {
 protected:
  // The target exists before each test, since extracting into a missing folder writes nothing.
  HogArchive() { fs::create_directories(target()); }
  fs::path target() const { return prefix.driveC() / "TARGET"; }
  void writeArchive(const std::string& bytes) { writeFile(prefix.driveC() / "MODS" / "TEST.QRM", bytes); }
  int16_t extract(std::string_view mask) { return Extract_HOG("C:\\MODS\\TEST.QRM", mask, "C:\\TARGET", 0); }
  // What the extraction wrote, with a check that it wrote nothing anywhere else.
  std::map<std::string, std::string> extractedBy(std::string_view mask, int16_t expectedCount) {
    auto before = filesBelow(prefix.root());
    EXPECT_EQ(extract(mask), expectedCount) << mask;
    auto after = filesBelow(prefix.root());
    // after[path] inserts an empty value for a file that has gone, so a deleted file shows up as a
    // change to "".
    for (const auto& [path, bytes] : before) {
      if (!path.starts_with("drive_c/TARGET/")) {
        EXPECT_EQ(after[path], bytes) << path << " changed";
      }
    }
    for (const auto& [path, bytes] : after)
      EXPECT_TRUE(before.count(path) || path.starts_with("drive_c/TARGET/")) << path << " created outside";
    // Returns only what lies in the target, so a test compares just the extracted files.
    return filesBelow(target());
  }
  TempPrefix prefix;
};

// Only an exact upper-case "VHF" at the start counts, and any bytes after it are ignored. The
// one-based position afterwards is 4 in every case, even for an empty or two-byte file.
TEST_F(HogArchive, IsHogFileReadsThreeBytesWhateverTheyAre) {
  const std::pair<std::string, bool> cases[] = {
      {"VHF", true}, {"VHFrest", true}, {"VHX", false}, {"vhf", false}, {"VH", false}, {"", false}, {"XVHF", false},
  };
  for (const auto& [bytes, isHog] : cases) {
    writeArchive(bytes);
    win::ScopedFile file("C:\\MODS\\TEST.QRM", win::OpenMode::BinaryRead);
    EXPECT_EQ(IsHogFile(file.number()), isHog) << bytes;
    EXPECT_EQ(win::seek(file.number()), 4) << bytes;
  }
}

TEST_F(HogArchive, ReadHogEntryHeaderTakesTheNameToItsFirstNulUpperCasedAndStopsAtTheData) {
  // The header is a 13-byte name field followed by a 4-byte little-endian size: "readme.txt", a
  // NUL and "xy" fill the field, 5 is the size, and "hello" is the data.
  writeArchive(
      "VHF"
      "readme.txt\0xy"
      "\x05\0\0\0"
      "hello"
      "thirteen.char"
      "\xFF\xFF\xFF\xFF"s);
  win::ScopedFile file("C:\\MODS\\TEST.QRM", win::OpenMode::BinaryRead);
  // SeekTo takes a zero-based offset while win::seek reports a one-based position, so offset 20 of
  // the data reads back as 21.
  SeekTo(file.number(), 3);
  HogEntry entry;
  ReadHogEntryHeader(file.number(), entry);
  EXPECT_EQ(entry.Name, "README.TXT");
  EXPECT_EQ(entry.Size, 5);
  // 3 bytes of magic, 13 of name and 4 of size put the data at offset 20.
  EXPECT_EQ(entry.DataPos, 20);
  EXPECT_EQ(win::seek(file.number()), 21);
  // 20 plus the 5 data bytes gives 25, the start of the second header.
  SeekTo(file.number(), 25);
  ReadHogEntryHeader(file.number(), entry);
  EXPECT_EQ(entry.Name, "THIRTEEN.CHAR");
  // A name that fills all 13 bytes has no NUL, and the four 0xFF bytes read as the signed size -1;
  // the data follows at 25 + 17 = 42.
  EXPECT_EQ(entry.Size, -1);
  EXPECT_EQ(entry.DataPos, 42);
}

TEST_F(HogArchive, WritesEveryEntryInOrderUnderItsUpperCasedName) {
  // The entries cover empty data, data of 32768 and of 32769 bytes, a name filling the whole
  // field, and a mixed-case name.
  writeArchive(hogArchive({
      {"quarrow.inf", "[Module]\r\n"},
      {"empty.dat", ""},
      {"block.bin", bytesOf(32768, 1)},
      {"blockplus.bin", bytesOf(32769, 2)},
      {"thirteen.char", "13"},
      {"Mixed.Case", "m"},
  }));
  std::map<std::string, std::string> expected = {
      {"QUARROW.INF", "[Module]\r\n"},      {"EMPTY.DAT", ""},       {"BLOCK.BIN", bytesOf(32768, 1)},
      {"BLOCKPLUS.BIN", bytesOf(32769, 2)}, {"THIRTEEN.CHAR", "13"}, {"MIXED.CASE", "m"},
  };
  EXPECT_EQ(extractedBy("*.*", 6), expected);
}

TEST_F(HogArchive, NothingComesOfAnArchiveWithoutEntriesOrMagic) {
  // Bare magic, an empty file, two bytes, and a whole entry behind the wrong magic all write
  // nothing, as do a missing archive and an empty path.
  for (const std::string& bytes : {"VHF"s, ""s, "VH"s, "ABC"s + hogArchive({{"a.txt", "a"}}).substr(3)}) {
    writeArchive(bytes);
    EXPECT_TRUE(extractedBy("*.*", 0).empty()) << bytes;
  }
  EXPECT_EQ(Extract_HOG("C:\\MODS\\MISSING.QRM", "*.*", "C:\\TARGET", 0), 0);
  EXPECT_EQ(Extract_HOG("", "*.*", "C:\\TARGET", 0), 0);
}

TEST_F(HogArchive, AMaskPicksTheEntriesWhoseNamesMatchInAnyCase) {
  writeArchive(hogArchive({
      {"QUARROW.INF", "upper"},
      {"quarrow.txt", "x"},
      {"xquarrow.inf", "x"},
      {"readme.TXT", "r"},
      {"quarrow.inf", "lower"},
  }));
  // Both spellings of quarrow.inf match and count, and the later lower-case entry overwrites the
  // first, so one file holds "lower".
  EXPECT_EQ(extractedBy("quarrow.inf", 2), (std::map<std::string, std::string>{{"QUARROW.INF", "lower"}}));
  // quarrow.txt and readme.TXT match; the target is not cleared between extractions, so it now
  // holds three files.
  EXPECT_EQ(extractedBy("*.txt", 2).size(), 3u);
  // Nothing matches, the count is 0, and the three files from before remain.
  EXPECT_EQ(extractedBy("*.doc", 0).size(), 3u);
}

// The old file of a name may have any case spelling; afterwards one file bears the name.
TEST_F(HogArchive, ALaterEntryOrExtractionReplacesTheFileOfTheSameName) {
  writeFile(target() / "readme.txt", "old");
  writeFile(target() / "Readme.Txt", "older");
  writeArchive(hogArchive({{"README.TXT", "first"}, {"readme.txt", "second"}}));
  // Both entries count, yet only one file is left, standing in for the two old spellings as well.
  EXPECT_EQ(extractedBy("*.*", 2).size(), 1u);
  // The search is expected to find a single file of any case spelling.
  EXPECT_EQ(win::dirSearch("C:\\TARGET\\readme.txt").size(), 1u);
  win::ScopedFile file("C:\\TARGET\\readme.txt", win::OpenMode::BinaryRead);
  std::string bytes(6, '\0');
  win::getBytes(file.number(), bytes.data(), bytes.size());
  EXPECT_EQ(bytes, "second");
}

// Each name is stored in the 13-byte field; the good entries around them show that the scan went on.
TEST_F(HogArchive, AnEntryWhoseNameIsNoPlainFileNameIsSkippedAndNotCounted) {
  const std::string hostile[] = {
      "",
      "..",
      ".",
      "..\\EVIL.TXT",
      "../EVIL.TXT",
      "\\EVIL.TXT",
      "/tmp/evil",
      "C:EVIL.TXT",
      "C:\\EVIL.TXT",
      "SUB\\EVIL",
      "SUB/EVIL",
      "EVIL*.TXT",
      "EVIL?.TXT",
      "EVIL\".TXT",
      "EVIL<.TXT",
      "EVIL>.TXT",
      "EVIL|.TXT",
      "EVIL\x01.TXT",
      "EVIL\t.TXT",
      "EVIL\x7F",
      "EVIL\x81.TXT",
      "EVIL\x9D",
      "..\0EVIL.TXT"s,
      "...",  // the system drops trailing dots, so this would name the parent
      "EVIL.",
      "EVIL ",
      ".HIDDEN",  // never found again on the host
  };
  for (const std::string& name : hostile) {
    // Each name sits between two good entries, so the map check shows both that the scan went on
    // past it and that nothing of its own was written.
    writeArchive(hogArchive({{"before.txt", "b"}, {name, "evil"}, {"after.txt", "a"}}));
    EXPECT_EQ(extractedBy("*.*", 2), (std::map<std::string, std::string>{{"AFTER.TXT", "a"}, {"BEFORE.TXT", "b"}}))
        << "name " << name;
    // The target is emptied for each name, so every map comparison starts from nothing.
    fs::remove_all(target());
    fs::create_directories(target());
  }
}

// A damaged entry ends the scan: the entries before it are written, the damaged one and any after it never.
TEST_F(HogArchive, ADamagedEntryEndsTheScanAndLeavesTheOldFile) {
  // A whole entry without the magic, placed after the damaged entry to show that the scan stops
  // there.
  const std::string late = hogArchive({{"late.bin", "late"}}).substr(3);
  // An entry holding the 4 data bytes "data" whose stored size is the given value instead.
  auto broken = [](int32_t size) { return hogArchive({{"broken.bin", "data", size}}).substr(3); };
  const std::pair<const char*, std::string> damages[] = {
      {"a negative size", broken(-4) + late},
      {"the smallest size", broken(INT32_MIN) + late},
      {"a size past the end", broken(4 + static_cast<int32_t>(late.size()) + 1) + late},
      {"the largest size", broken(INT32_MAX) + late},
      {"sixteen header bytes at the end", "broken.bin\0\0\0\0\0\0"s},
      {"one header byte at the end", "b"},
  };
  for (const auto& [what, tail] : damages) {
    // The old BROKEN.BIN must keep "old", which shows that the damaged entry never opened its
    // file; only good.bin counts.
    writeFile(target() / "BROKEN.BIN", "old");
    writeArchive(hogArchive({{"good.bin", "good"}}) + tail);
    EXPECT_EQ(extractedBy("*.*", 1), (std::map<std::string, std::string>{{"BROKEN.BIN", "old"}, {"GOOD.BIN", "good"}}))
        << what;
  }
}

TEST_F(HogArchive, AnEntryEndingExactlyAtTheEndIsWhole) {
  writeArchive(hogArchive({{"a.bin", "aa"}, {"last.bin", "last"}}));
  // The data of the last entry ends on the archive's last byte and is still written in full.
  EXPECT_EQ(extractedBy("*.*", 2).at("LAST.BIN"), "last");
}

// The file-size limit makes writes fail as a full disk does, also for root.
TEST_F(HogArchive, AFailedWriteKeepsTheOlderFileAndIsNotCounted) {
  writeFile(target() / "BIG.DAT", "old");
  writeArchive(hogArchive({{"big.dat", bytesOf(50000, 3)}, {"small.dat", "small"}}));
  int16_t count = 0;
  {
    FileSizeLimit limit(40000);
    // The limit lasts only for this block: the 50000-byte entry fails under the 40000-byte limit,
    // while the small one succeeds.
    count = extract("*.*");
  }
  EXPECT_EQ(count, 1);
  // The failed write leaves the old BIG.DAT with "old" rather than cutting it short or removing
  // it.
  EXPECT_EQ(filesBelow(target()), (std::map<std::string, std::string>{{"BIG.DAT", "old"}, {"SMALL.DAT", "small"}}));
}

TEST_F(HogArchive, AnEntryThatCannotBeCreatedIsNotCounted) {
  // A folder of the entry's name stands where the file would go, so the file cannot be created.
  fs::create_directories(target() / "SUB.DAT");
  writeArchive(hogArchive({{"sub.dat", "x"}, {"ok.dat", "ok"}}));
  EXPECT_EQ(extractedBy("*.*", 1), (std::map<std::string, std::string>{{"OK.DAT", "ok"}}));
  // Extracting into a target folder that does not exist writes and counts nothing.
  EXPECT_EQ(Extract_HOG("C:\\MODS\\TEST.QRM", "*.*", "C:\\NO\\SUCH", 0), 0);
}

TEST_F(HogArchive, TheCountStopsAt32767) {
  // 32769 empty entries all named "a". The int16_t count stops at 32767, its largest value,
  // instead of wrapping.
  std::vector<HogFile> entries(32769, HogFile{"a", ""});
  writeArchive(hogArchive(entries));
  EXPECT_EQ(extract("*.*"), 32767);
}

struct WildCase {
  const char* mask;
  const char* name;
  bool matches;
};

// A name splits at its dot into a name part and an extension, and each part of the mask is matched
// with its counterpart.
const WildCase kWildCases[] = {
    {"*.*", "readme.txt", true},
    {"*.*", "noextension", true},
    {"quarrow.inf", "QUARROW.INF", true},
    {"QUARROW.INF", "quarrow.inf", true},
    {"quarrow.inf", "quarrow.txt", false},
    {"quarrow.inf", "xquarrow.inf", false},
    {"*.txt", "README.TXT", true},
    {"*.txt", "a.TxT", true},
    {"*.txt", "a.doc", false},
    {"*.txt", "txt", false},
    {"a?c.txt", "abc.txt", true},
    {"a?c.txt", "ac.txt", false},
    {"abc.txt", "ab.txt", false},
    {"ab*.txt", "abcdef.txt", true},
    {"ab*.txt", "ab.txt", true},
    {"ab*.txt", "a.txt", false},
    {"abc.t*", "abc.txt", true},
    {"*abc.txt", "xyz.txt", true},  // a star ends its part
    {"*", "abc", true},
    {"*", "abc.txt", false},  // the empty extension of the mask needs an empty one
    {"*.", "abc", true},
    {"a.txt", "a.txt.bak", false},
    {"a.txt.*", "a.txt.bak", true},
    {"??.*", "ab.c", true},
    {"??.*", "abc.c", false},
};

TEST(MatchWild, FollowsItsRulesForEachPart) {
  for (const WildCase& c : kWildCases) EXPECT_EQ(MatchWild(c.mask, c.name), c.matches) << c.mask << " " << c.name;
}

TEST(MatchWildPart, ComparesOnePartOfMaskAndName) {
  // Within one part, "?" needs exactly one character and "*" ends the match at once, even with
  // nothing left. Case is ignored only for plain ASCII letters, so the bytes \xC4 and \xE4 do not
  // match.
  const WildCase cases[] = {
      {"", "", true},     {"", "a", false},     {"*", "", true},      {"a?", "a", false},
      {"a?", "ab", true}, {"?", "", false},     {"a*", "a", true},    {"a*z", "abc", true},
      {"AB", "ab", true}, {"ab", "abc", false}, {"abc", "ab", false}, {"\xC4", "\xE4", false},
  };
  for (const WildCase& c : cases) EXPECT_EQ(MatchWildPart(c.mask, c.name), c.matches) << c.mask << " " << c.name;
}

}  // namespace
