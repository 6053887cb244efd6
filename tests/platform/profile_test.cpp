/*
 * Tests the INI reader and writer win::getPrivateProfileString and win::writePrivateProfileString
 * against files under a temporary prefix, where C: paths map below prefix.driveC(). Reads match
 * section and key names without regard to case, trim blanks, drop one matching pair of quotes and
 * cut the value to the buffer size less one. Writes change only the matched line or append with
 * CRLF, refuse empty names and never create directories. A failed write or a link at the file's
 * name leaves the old contents and any outside file untouched.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_size_limit.h"
#include "support/planted_link.h"
#include "support/temp_prefix.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Holds a comment line, a padded key and value, the same key twice in different case, an empty
// value, a blank line and a section with blanks inside its brackets, all ending in CRLF.
const char* kFixture =
    "; family settings\r\n"
    "[General]\r\n"
    "  Vyst3-Installer = qrw32.exe  \r\n"
    "[Moduls_Dirs]\r\n"
    "TOVRIK32=C:\\VM\\TOVRIK32\\\r\n"
    "tovrik32=second\r\n"
    "Empty=\r\n"
    "\r\n"
    "[ moduls_versions ]\r\n"
    "TOVRIK32=1.0\r\n";

// Passing "$" as the default makes a missing key or section, which returns it, differ from an
// empty value, which returns ""; a size of n gives at most n - 1 characters.
std::string get(const char* section, const char* key, const char* file = "C:\\VM\\vyst.ini", size_t size = 512) {
  return win::getPrivateProfileString(section, key, "$", size, file);
}

}  // namespace

TEST(Profile, ReadsKeysWithoutRegardToCaseAndTrimsBlanks) {
  TempPrefix prefix;
  writeFile(prefix.driveC() / "VM" / "vyst.ini", kFixture);
  EXPECT_EQ(get("general", "VYST3-INSTALLER"), "qrw32.exe");
  EXPECT_EQ(get("Moduls_Dirs", "Tovrik32"), "C:\\VM\\TOVRIK32\\");  // the first matching key
  EXPECT_EQ(get("Moduls_Dirs", "Empty"), "");
  EXPECT_EQ(get("Moduls_Versions", "TOVRIK32"), "1.0");  // blanks inside the brackets trimmed
  EXPECT_EQ(get("Moduls_Dirs", "Missing"), "$");
  EXPECT_EQ(get("Missing", "TOVRIK32"), "$");
  EXPECT_EQ(get("General", "Vyst3-Installer", "C:\\VM\\none.ini"), "$");
  EXPECT_EQ(get("Moduls_Dirs", "TOVRIK32", "C:\\VM\\vyst.ini", 6), "C:\\VM");  // cut to the buffer
}

TEST(Profile, ReadDropsOnePairOfQuotesAroundAWholeValueAndWriteKeepsThem) {
  struct Case {
    const char* stored;
    const char* read;
  };
  // Only a pair of the same quote character around the whole trimmed value is removed; a lone
  // quote, mismatched quotes or quotes not at both ends stay, and a quoted $ reads back as plain
  // $.
  const Case cases[] = {
      {"\"C:\\VYST\"", "C:\\VYST"},
      {"  'C:\\VYST\\'  ", "C:\\VYST\\"},  // trimmed first, then unquoted
      {"\" spaced \"", " spaced "},
      {"''", ""},
      {"\"a", "\"a"},
      {"\"a\" b", "\"a\" b"},
      {"'a\"", "'a\""},
      {"\"", "\""},
      {"\"$\"", "$"},
  };
  TempPrefix prefix;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    writeFile(prefix.driveC() / "q.ini", std::string("[S]\r\nK=") + c.stored + "\r\n");
    EXPECT_EQ(get("S", "K", "C:\\q.ini"), c.read);
  }

  // The write stores the quotes as given; only the read removes them.
  EXPECT_TRUE(win::writePrivateProfileString("S", "K", "\"D:\\X\"", "C:\\q.ini"));
  EXPECT_EQ(readFile(prefix.driveC() / "q.ini"), "[S]\r\nK=\"D:\\X\"\r\n");
  EXPECT_EQ(get("S", "K", "C:\\q.ini", 3), "D:");  // the buffer cuts the unquoted value
}

TEST(Profile, ReadsValuesOfAnyLength) {
  TempPrefix prefix;
  writeFile(prefix.driveC() / "long.ini", "[S]\r\nK=" + std::string(600, 'x') + "\r\n");
  // A 600-character value through a 512-byte buffer gives 511 characters, so no shorter line limit
  // cuts it first.
  EXPECT_EQ(get("S", "K", "C:\\long.ini").size(), 511u);
}

TEST(Profile, BareFileNameLivesInTheWindowsDirectory) {
  TempPrefix prefix;
  EXPECT_TRUE(win::writePrivateProfileString("S", "K", "v", "bare.ini"));
  // A name without a directory resolves into C:\WINDOWS, which maps to driveC()/WINDOWS.
  EXPECT_EQ(readFile(prefix.driveC() / "WINDOWS" / "bare.ini"), "[S]\r\nK=v\r\n");
  EXPECT_EQ(get("S", "K", "bare.ini"), "v");
}

TEST(Profile, WriteReplacesTheFirstKeyInPlaceAndKeepsEveryOtherByte) {
  TempPrefix prefix;
  fs::path f = prefix.driveC() / "VM" / "vyst.ini";
  writeFile(f, kFixture);
  // The section and key are named in a case that differs from the file. The key is written back in
  // the caller's case, while the lowercase duplicate and every other byte stay.
  EXPECT_TRUE(win::writePrivateProfileString("MODULS_DIRS", "Tovrik32", "D:\\NEW", "C:\\VM\\vyst.ini"));
  std::string expected = kFixture;
  const std::string old = "TOVRIK32=C:\\VM\\TOVRIK32\\";
  expected.replace(expected.find(old), old.size(), "Tovrik32=D:\\NEW");
  EXPECT_EQ(readFile(f), expected);
}

TEST(Profile, WriteAddsKeysAndSectionsWithCrLf) {
  TempPrefix prefix;
  fs::path f = prefix.driveC() / "t.ini";
  writeFile(f, "[A]\nx=1\n\n[B]\ny=2");  // LF-only lines and no final line end stay as they are
  EXPECT_TRUE(win::writePrivateProfileString("A", "z", "3", "C:\\t.ini"));
  EXPECT_TRUE(win::writePrivateProfileString("B", "w", "", "C:\\t.ini"));
  EXPECT_TRUE(win::writePrivateProfileString("New", "k", "v", "C:\\t.ini"));
  // z lands after x=1 and before the blank line, the unterminated y=2 gets CRLF before w is
  // appended, and the missing section goes at the end.
  EXPECT_EQ(readFile(f), "[A]\nx=1\nz=3\r\n\n[B]\ny=2\r\nw=\r\n[New]\r\nk=v\r\n");
}

TEST(Profile, WriteNeverCreatesDirectoriesNorDeletes) {
  TempPrefix prefix;
  EXPECT_FALSE(win::writePrivateProfileString("S", "K", "v", "C:\\nodir\\t.ini"));
  EXPECT_FALSE(fs::exists(prefix.driveC() / "nodir"));
  writeFile(prefix.driveC() / "t.ini", "[S]\r\nK=v\r\n");
  // An empty key or section is refused, while an empty value writes K= instead of removing the
  // key.
  EXPECT_FALSE(win::writePrivateProfileString("S", "", "x", "C:\\t.ini"));
  EXPECT_FALSE(win::writePrivateProfileString("", "K", "x", "C:\\t.ini"));
  EXPECT_TRUE(win::writePrivateProfileString("S", "K", "", "C:\\t.ini"));
  EXPECT_EQ(readFile(prefix.driveC() / "t.ini"), "[S]\r\nK=\r\n");
}

TEST(Profile, FailedWriteLeavesTheFileAsItWas) {
  TempPrefix prefix;
  fs::path d = prefix.driveC() / "ro";
  writeFile(d / "t.ini", "[S]\r\nK=v\r\n");
  // A file size limit below the new file's size makes the write fail half-way, as a full disk does.
  FileSizeLimit limit(8);
  // The new file is 12 bytes, over the 8-byte limit, so the write fails.
  EXPECT_FALSE(win::writePrivateProfileString("S", "K", "new", "C:\\ro\\t.ini"));
  EXPECT_EQ(readFile(d / "t.ini"), "[S]\r\nK=v\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(d), fs::directory_iterator()), 1) << "no temporary file is left";
}

// Plants a link at a name under C:\VM, pointing into prefix.root()/outside, either dangling or at
// an existing file as the parameter chooses.
class ProfileBesideAPlantedLink : public ::testing::TestWithParam<LinkTarget> {
 protected:
  PlantedLink plant(const std::string& name) {
    return PlantedLink(prefix.driveC() / "VM" / name, prefix.root() / "outside", GetParam());
  }
  TempPrefix prefix;
};

TEST_P(ProfileBesideAPlantedLink, ALinkAtTheFileIsReplacedByAFileOfItsOwn) {
  // There is no file yet, and the write must not follow the link: outside stays as it was and a
  // plain file takes the link's place.
  PlantedLink link = plant("vyst.ini");
  EXPECT_TRUE(win::writePrivateProfileString("General", "Vyst3-Installer", "qrw32.exe", "C:\\VM\\vyst.ini"));
  EXPECT_TRUE(link.outsideUnchanged());
  ASSERT_TRUE(isPlainFile(link.at()));
  EXPECT_EQ(readFile(link.at()), "[General]\r\nVyst3-Installer=qrw32.exe\r\n");
}

TEST_P(ProfileBesideAPlantedLink, ALinkAtTheOldFixedTemporaryNameIsLeftAlone) {
  writeFile(prefix.driveC() / "VM" / "vyst.ini", kFixture);
  // A link at this name beside the file must be neither written through nor removed, and the
  // update must still keep the other keys.
  PlantedLink link = plant(".vyst.ini.new");
  EXPECT_TRUE(win::writePrivateProfileString("General", "Vyst3-Installer", "qrw32.exe", "C:\\VM\\vyst.ini"));
  EXPECT_TRUE(link.outsideUnchanged());
  EXPECT_TRUE(link.linkLeftAlone());
  EXPECT_EQ(get("General", "Vyst3-Installer"), "qrw32.exe");
  EXPECT_EQ(get("Moduls_Dirs", "TOVRIK32"), "C:\\VM\\TOVRIK32\\");
}

INSTANTIATE_TEST_SUITE_P(Links, ProfileBesideAPlantedLink,
                         ::testing::Values(LinkTarget::Nowhere, LinkTarget::OutsideFile), linkTargetName);
