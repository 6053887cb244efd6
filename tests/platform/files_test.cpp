/*
 * Tests the file layer's emulation of numbered files, paths and folder operations on a host file
 * system. Each test makes a TempPrefix that maps drive C: to a host folder, and some map more
 * drives to host folders. A test writes host files directly, calls win:: functions with
 * drive-letter paths in any letter case, and checks the outcome on the host side or the error
 * number that errorNumberOf catches. The cases cover file numbers and open modes, line input
 * across its 64 KiB read-ahead, wildcards and case-blind lookup among several host spellings, and
 * copy, move, rename and replace. They also check drive-root and host-folder guards, and the
 * parameterised fixture at the end shows that symbolic links are replaced rather than written
 * through.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/error.h"
#include "support/file_size_limit.h"
#include "support/planted_link.h"
#include "support/temp_prefix.h"

using namespace testing_support;
namespace fs = std::filesystem;

// File positions count from 1: seek is 1 before any read, and after two 4-byte reads it is 9, so
// one of the nine bytes is left.
TEST(Files, BinaryReadReadsLittleEndianAndPastTheEndYieldsNothing) {
  TempPrefix prefix;
  writeFile(prefix.driveC() / "a.bin", std::string("\x01\x02\x03\x04\xFF\xFF\xFF\xFF\x07", 9));
  int f = win::freeFile();
  win::openFile(f, "C:\\A.BIN", win::OpenMode::BinaryRead);
  // Opening f takes that number, so the next free one is f + 1.
  EXPECT_EQ(win::freeFile(), f + 1);
  EXPECT_EQ(win::seek(f), 1);
  EXPECT_EQ(win::getLong(f), 0x04030201);
  // Four 0xFF bytes read as a signed 32-bit value give -1.
  EXPECT_EQ(win::getLong(f), -1);
  EXPECT_EQ(win::seek(f), 9);
  // eof is still false at position 9 because the ninth byte has not been read yet.
  EXPECT_FALSE(win::eof(f));
  char buf[4] = {'x', 'x', 'x', 'x'};
  // A short read returns the count it got, 1, and per the next check zero-fills the rest of the
  // buffer.
  EXPECT_EQ(win::getBytes(f, buf, 4), 1u);
  EXPECT_EQ(std::string(buf, 4), std::string("\x07\0\0\0", 4));
  EXPECT_TRUE(win::eof(f));
  EXPECT_EQ(win::getBytes(f, buf, 4), 0u);
  EXPECT_EQ(win::lof(f), 9);
  // From position 5, getLong reads bytes 5 to 8, the four 0xFF bytes, so the value is -1 again.
  win::seek(f, 5);
  EXPECT_EQ(win::getLong(f), -1);
  win::closeFile(f);
  EXPECT_FALSE(win::isOpen(f));
  win::closeFile(f);  // closing again is harmless
}

// A missing file in an existing folder gives FileNotFound, and a missing folder gives
// PathNotFound, in both BinaryRead and Input mode; neither failure leaves a file behind or number
// 1 open.
TEST(Files, ReadingNeverCreatesAFile) {
  TempPrefix prefix;
  EXPECT_EQ(errorNumberOf([] { win::openFile(1, "C:\\missing.mve", win::OpenMode::BinaryRead); }), win::FileNotFound);
  EXPECT_EQ(errorNumberOf([] { win::openFile(1, "C:\\nodir\\x.mve", win::OpenMode::BinaryRead); }), win::PathNotFound);
  EXPECT_EQ(errorNumberOf([] { win::openFile(1, "C:\\missing.ini", win::OpenMode::Input); }), win::FileNotFound);
  EXPECT_FALSE(fs::exists(prefix.driveC() / "missing.mve"));
  EXPECT_FALSE(fs::exists(prefix.driveC() / "missing.ini"));
  EXPECT_FALSE(win::isOpen(1));
}

TEST(Files, WritesAndOpenErrors) {
  TempPrefix prefix;
  win::openFile(3, "C:\\out.bin", win::OpenMode::BinaryReadWrite);
  win::putLong(3, 0x11223344);
  win::putBytes(3, "ab", 2);
  // A number already in use refuses another open even for a different path and mode.
  EXPECT_EQ(errorNumberOf([] { win::openFile(3, "C:\\other.bin", win::OpenMode::Output); }), win::FileAlreadyOpen);
  win::closeAllFiles();
  // putLong writes the low byte first, so 0x11223344 becomes 44 33 22 11, followed by "ab", six
  // bytes in all.
  EXPECT_EQ(readFile(prefix.driveC() / "out.bin"), std::string("\x44\x33\x22\x11"
                                                               "ab",
                                                               6));

  win::openFile(1, "C:\\out.bin", win::OpenMode::BinaryRead);
  // Writing through a number opened for BinaryRead fails with PathFileAccessError.
  EXPECT_EQ(errorNumberOf([] { win::putBytes(1, "x", 1); }), win::PathFileAccessError);
  win::closeFile(1);
  EXPECT_EQ(errorNumberOf([] { win::getLong(9); }), win::BadFileNameOrNumber);
  // C:\WINDOWS is a folder, and opening a folder as a file fails with PathFileAccessError.
  EXPECT_EQ(errorNumberOf([] { win::openFile(1, "C:\\WINDOWS", win::OpenMode::BinaryRead); }),
            win::PathFileAccessError);
}

// Output empties the old contents, printLine ends its text with CR LF, and Append starts after the
// last byte; printText adds no line end.
TEST(Files, OutputTruncatesAndAppendAddsAtTheEnd) {
  TempPrefix prefix;
  writeFile(prefix.driveC() / "t.txt", "old contents");
  win::openFile(1, "C:\\T.TXT", win::OpenMode::Output);
  win::printLine(1, "one");
  win::closeFile(1);
  win::openFile(1, "C:\\T.TXT", win::OpenMode::Append);
  win::printText(1, "two");
  win::closeFile(1);
  EXPECT_EQ(readFile(prefix.driveC() / "t.txt"), "one\r\ntwo");
}

// Only CR or CR LF ends a line: a lone LF stays in the line ("c\nd"), two line ends in a row give
// an empty line, and a final CR gives no empty line after it.
TEST(Files, LineInputEndsLinesAtCrOrCrLfOnly) {
  TempPrefix prefix;
  // Text input reads ahead in pieces of 64 KiB: a line or a line end across a piece's end must not show.
  const std::string before(65535, 'x'), across(70000, 'y');
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\rc\nd\r\n\r\ne", {"a", "b", "c\nd", "", "e"}},
      {before + "\r\nnext", {before, "next"}},
      {before + "z\r\nnext\r", {before + "z", "next"}},
      {across + "\r" + across, {across, across}},
  };
  for (const auto& c : cases) {
    writeFile(prefix.driveC() / "l.txt", c.text);
    win::ScopedFile file("C:\\l.txt", win::OpenMode::Input);
    std::vector<std::string> lines;
    while (!win::eof(file.number())) lines.push_back(win::lineInput(file.number()));
    // The text's size names the failing case, since the long texts would flood the output.
    EXPECT_EQ(lines, c.lines) << c.text.size();
    // Once eof is true, another lineInput fails with InputPastEndOfFile.
    EXPECT_EQ(errorNumberOf([&] { win::lineInput(file.number()); }), win::InputPastEndOfFile);
  }
}

// What text input read ahead must not hide what the same file number wrote there since, by either way of
// writing.
TEST(Files, LineInputSeesWhatTheSameFileWroteAfterReadingAhead) {
  // After lineInput reads "first", the next line starts at position 8. A write there must show
  // when that line is read again. printText puts "PUT" over "sec", which leaves "PUTond", and
  // copyBytes puts the six bytes "COPIED" over "second".
  TempPrefix prefix;
  writeFile(prefix.driveC() / "source.txt", "COPIED");
  const struct {
    const char* way;
    std::function<void(int number)> write;
    const char* line;  // the second line then
  } cases[] = {
      {"putBytes", [](int number) { win::printText(number, "PUT"); }, "PUTond"},
      {"copyBytes",
       [](int number) {
         win::ScopedFile source("C:\\source.txt", win::OpenMode::BinaryRead);
         win::copyBytes(source.number(), number, 6);
       },
       "COPIED"},
  };
  for (const auto& c : cases) {
    writeFile(prefix.driveC() / "l.txt", "first\r\nsecond\r\n");
    win::ScopedFile file("C:\\l.txt", win::OpenMode::BinaryReadWrite);
    EXPECT_EQ(win::lineInput(file.number()), "first") << c.way;
    c.write(file.number());
    // Seeking back to 8 makes lineInput read the bytes that were just written, not what it had
    // read ahead.
    win::seek(file.number(), 8);
    EXPECT_EQ(win::lineInput(file.number()), c.line) << c.way;
  }
}

// Matching ignores letter case. "*." matches only names without a dot, "?" needs exactly one
// character, and "*.ini" does not match "a.init", so the extension must match in full.
TEST(Files, WildcardsMatchWithoutRegardToCaseAndWithoutShortNames) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.ini", "VYST.INI", true},    {"*.ini", "a.init", false},   {"*.MVE", "intro.mve", true},
      {"*.*", "README", true},        {"*.", "README", true},       {"*.", "a.b", false},
      {"a?c.txt", "abc.TXT", true},   {"a?c.txt", "ac.txt", false}, {"*", "x", true},
      {"test.ini", "TEST.INI", true}, {"*.mv?", "x.mvl", true},     {"x*.*", "y.txt", false},
  };
  for (auto& c : cases) EXPECT_EQ(win::wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

// D: maps to the host folder "cd". Listings leave out names starting with a dot, the name
// containing '?', and folders unless FilesAndDirectories is asked for. The order shown agrees with
// the byte order of the host names, with "A.mvl" before "b.MVL".
TEST(Files, DirSearchListsNormalFilesInAStableOrder) {
  TempPrefix prefix;
  fs::path d = prefix.mapDrive('D', "cd");
  writeFile(d / "b.MVL", "");
  writeFile(d / "A.mvl", "");
  writeFile(d / "c.mve", "");
  writeFile(d / ".hidden.mvl", "");
  writeFile(d / "bad?.mvl", "");
  fs::create_directories(d / "dir.mvl");
  EXPECT_EQ(win::dirSearch("D:\\*.mvl"), (std::vector<std::string>{"A.mvl", "b.MVL"}));
  EXPECT_EQ(win::dirSearch("D:\\*.mvl", win::Search::FilesAndDirectories),
            (std::vector<std::string>{"A.mvl", "b.MVL", "dir.mvl"}));
  EXPECT_EQ(win::dirSearch("D:\\C.MVE"), (std::vector<std::string>{"c.mve"}));
  // A name without wildcards finds every spelling of it, and no hidden name.
  writeFile(d / "B.mvl", "");
  // Both host spellings match, "B.mvl" before "b.MVL" in byte order.
  EXPECT_EQ(win::dirSearch("D:\\b.mvl"), (std::vector<std::string>{"B.mvl", "b.MVL"}));
  EXPECT_EQ(win::dirSearch("D:\\.HIDDEN.MVL"), std::vector<std::string>{});
  EXPECT_EQ(win::dirSearch("D:\\DIR.MVL"), std::vector<std::string>{});
  EXPECT_EQ(win::dirSearch("D:\\DIR.MVL", win::Search::FilesAndDirectories), std::vector<std::string>{"dir.mvl"});
  // A missing folder gives an empty list, not an error, while an unmapped drive raises
  // DeviceUnavailable.
  EXPECT_EQ(win::dirSearch("D:\\nodir\\*"), std::vector<std::string>{});
  EXPECT_EQ(win::subdirectories("D:\\"), (std::vector<std::string>{"dir.mvl"}));
  EXPECT_EQ(errorNumberOf([] { win::dirSearch("Q:\\*"); }), win::DeviceUnavailable);
}

TEST(Files, DirectoryOperationsAndTheirErrors) {
  TempPrefix prefix;
  win::mkDir("C:\\GAMES");
  EXPECT_TRUE(fs::is_directory(prefix.driveC() / "GAMES"));
  // Folder names ignore case, so making "games" beside "GAMES" fails with PathFileAccessError, as
  // does removing a folder that still holds a file.
  EXPECT_EQ(errorNumberOf([] { win::mkDir("C:\\games"); }), win::PathFileAccessError);
  EXPECT_EQ(errorNumberOf([] { win::mkDir("C:\\no\\such"); }), win::PathNotFound);
  writeFile(prefix.driveC() / "GAMES" / "x.ini", "1");
  EXPECT_EQ(errorNumberOf([] { win::rmDir("C:\\games"); }), win::PathFileAccessError);
  EXPECT_EQ(win::fileLen("C:\\games\\X.INI"), 1);
  EXPECT_EQ(errorNumberOf([] { win::fileLen("C:\\games\\none"); }), win::FileNotFound);

  win::fileCopy("C:\\games\\x.ini", "C:\\games\\y.ini");
  EXPECT_EQ(readFile(prefix.driveC() / "GAMES" / "y.ini"), "1");
  // name refuses a target that exists in another spelling, while replaceFile then overwrites
  // z.ini, which is x.ini renamed.
  EXPECT_EQ(errorNumberOf([] { win::name("C:\\games\\x.ini", "C:\\games\\Y.INI"); }), win::FileAlreadyExists);
  win::name("C:\\games\\x.ini", "C:\\games\\z.ini");
  writeFile(prefix.driveC() / "GAMES" / "new.tmp", "2");
  win::replaceFile("C:\\games\\new.tmp", "C:\\games\\z.ini");
  EXPECT_EQ(readFile(prefix.driveC() / "GAMES" / "z.ini"), "2");

  // Only y.ini and z.ini are left to match, so the folder ends empty; a second kill finds nothing
  // and raises FileNotFound.
  win::kill("C:\\games\\*.INI");
  EXPECT_TRUE(fs::is_empty(prefix.driveC() / "GAMES"));
  EXPECT_EQ(errorNumberOf([] { win::kill("C:\\games\\*.ini"); }), win::FileNotFound);
  win::rmDir("C:\\games");
  EXPECT_EQ(errorNumberOf([] { win::rmDir("C:\\games"); }), win::PathNotFound);
}

// Host programs can leave names that differ only in case; the system's names cannot, so after a replace
// no other spelling may be found instead of the new file.
TEST(Files, ReplaceFileLeavesOneFileOfTheNameInEveryCaseSpelling) {
  // Three file spellings of setup.inf and a folder spelled "setup.INF" sit side by side. The
  // replace leaves only the file "SETUP.INF", the first file spelling in byte order, and it leaves
  // the folder, other.inf and no new.tmp.
  TempPrefix prefix;
  fs::path games = prefix.driveC() / "GAMES";
  for (const char* name : {"setup.inf", "SETUP.INF", "Setup.Inf", "other.inf"}) writeFile(games / name, name);
  fs::create_directories(games / "setup.INF");
  writeFile(games / "new.tmp", "new");
  win::replaceFile("C:\\games\\new.tmp", "C:\\GAMES\\SETUP.INF");
  EXPECT_EQ(win::dirSearch("C:\\GAMES\\setup.inf"), std::vector<std::string>{"SETUP.INF"});
  EXPECT_EQ(readFile(games / "SETUP.INF"), "new");
  EXPECT_EQ(readFile(games / "other.inf"), "other.inf");
  EXPECT_TRUE(fs::is_directory(games / "setup.INF"));
  EXPECT_FALSE(fs::exists(games / "new.tmp"));
}

// freeFile gives the lowest unused number: 1 once it is closed, and 3 while 1 and 2 are open.
TEST(Files, FreeFileSkipsNumbersInUse) {
  TempPrefix prefix;
  writeFile(prefix.driveC() / "a", "");
  win::openFile(1, "C:\\a", win::OpenMode::BinaryRead);
  win::openFile(2, "C:\\a", win::OpenMode::BinaryRead);
  win::closeFile(1);
  EXPECT_EQ(win::freeFile(), 1);
  win::openFile(1, "C:\\a", win::OpenMode::BinaryRead);
  EXPECT_EQ(win::freeFile(), 3);
}

// sameFile compares the file that both paths reach, here through D: and through E: mapped to its
// subfolder, and two equal names of a missing file or of a folder give false.
TEST(Files, SameFileSeesOneFileThroughAnyDriveOrSpelling) {
  TempPrefix prefix;
  fs::path d = prefix.mapDrive('D', "cd");
  writeFile(d / "Movies" / "INTRO.MVE", "movie");
  writeFile(d / "Movies" / "OTHER.MVE", "movie");
  win::drives().map('E', d / "Movies");
  EXPECT_TRUE(win::sameFile("D:\\MOVIES\\intro.mve", "E:\\INTRO.MVE"));
  EXPECT_FALSE(win::sameFile("D:\\MOVIES\\INTRO.MVE", "D:\\MOVIES\\OTHER.MVE"));
  EXPECT_FALSE(win::sameFile("D:\\MOVIES\\NEW.MVE", "D:\\MOVIES\\NEW.MVE"));  // not there
  EXPECT_FALSE(win::sameFile("D:\\MOVIES", "E:\\"));                          // folders are no files
}

// Letter case, a trailing backslash, a bare "E:" and ".." all resolve to the folder reached; a
// missing folder, a file or an unmapped drive gives false even against itself.
TEST(Files, SameDirectorySeesOneFolderThroughAnyDriveSpellingOrDots) {
  TempPrefix prefix;
  fs::path d = prefix.mapDrive('D', "cd");
  fs::create_directories(d / "Movies" / "Old");
  writeFile(d / "Movies" / "INTRO.MVE", "movie");
  win::drives().map('E', d / "Movies");
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"D:\\MOVIES", "E:\\", true},
      {"d:\\movies\\", "E:", true},
      {"D:\\Movies\\Old\\..", "D:\\MOVIES", true},
      {"D:\\", "D:\\MOVIES", false},
      {"D:\\MOVIES\\INTRO.MVE", "E:\\INTRO.MVE", false},  // files are no folders
      {"D:\\NONE", "D:\\NONE", false},
      {"Q:\\", "Q:\\", false},  // no such drive
  };
  for (const auto& c : cases) EXPECT_EQ(win::sameDirectory(c.a, c.b), c.same) << c.a << " " << c.b;
}

// killEach returns the paths it could not delete and raises nothing. A folder matching the pattern
// is left in place but not listed, and a missing folder gives an empty list.
TEST(Files, KillEachDeletesWhatItCanAndNamesWhatItCouldNot) {
  TempPrefix prefix;
  fs::path games = prefix.driveC() / "GAMES";
  writeFile(games / "a.ini", "1");
  writeFile(games / "B.INI", "2");
  writeFile(games / "c.txt", "3");
  fs::create_directories(games / "d.ini");
  EXPECT_TRUE(win::killEach("C:\\games\\*.ini").empty());
  EXPECT_EQ(win::dirSearch("C:\\GAMES\\", win::Search::FilesAndDirectories),
            (std::vector<std::string>{"c.txt", "d.ini"}));
  EXPECT_TRUE(win::killEach("C:\\games\\*.ini").empty()) << "nothing left to match is no error";
  EXPECT_TRUE(win::killEach("C:\\none\\*.ini").empty());
  // The kernel's process files cannot be deleted, not even by root.
  win::drives().map('P', "/proc/self");
  // The returned path joins the pattern's folder part with the matched name, so "statu?" comes
  // back as "P:\status", and "P:status" comes back as it was spelled.
  EXPECT_EQ(win::killEach("P:\\statu?"), std::vector<std::string>{"P:\\status"});
  EXPECT_EQ(win::killEach("P:status"), std::vector<std::string>{"P:status"});
}

// Copying a file onto another spelling of its own name leaves its contents intact.
TEST(Files, FileCopyOfAFileOntoItselfKeepsIt) {
  TempPrefix prefix;
  writeFile(prefix.driveC() / "GAMES" / "x.ini", "[S]\r\nK=1\r\n");
  win::fileCopy("C:\\games\\x.ini", "C:\\GAMES\\X.INI");
  EXPECT_EQ(readFile(prefix.driveC() / "GAMES" / "x.ini"), "[S]\r\nK=1\r\n");
}

TEST(Files, AFailedFileCopyKeepsTheOlderTargetAndLeavesNoTemporaryFile) {
  TempPrefix prefix;
  fs::path games = prefix.driveC() / "GAMES";
  writeFile(games / "new.bin", std::string(100, 'n'));
  writeFile(games / "old.bin", "old");
  // A missing source gives FileNotFound and a missing target folder gives PathNotFound, both
  // before old.bin is touched.
  EXPECT_EQ(errorNumberOf([] { win::fileCopy("C:\\games\\none.bin", "C:\\games\\old.bin"); }), win::FileNotFound);
  EXPECT_EQ(errorNumberOf([] { win::fileCopy("C:\\games\\new.bin", "C:\\nodir\\old.bin"); }), win::PathNotFound);
  // A file size limit below the source's size makes the copy fail half-way, as a full disk does.
  FileSizeLimit limit(8);
  // The 100-byte source cannot be written under an 8-byte limit, so the copy fails with DiskFull.
  // old.bin keeps "old", and the folder still holds just new.bin and old.bin.
  EXPECT_EQ(errorNumberOf([] { win::fileCopy("C:\\games\\new.bin", "C:\\games\\old.bin"); }), win::DiskFull);
  EXPECT_EQ(readFile(games / "old.bin"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(games), fs::directory_iterator()), 2);
}

// D: is an empty folder, E: the prefix folder that holds it: removing D:'s root would take the drive away.
TEST(Files, RmDirNeverRemovesTheRootOfADrive) {
  TempPrefix prefix;
  const fs::path driveD = prefix.mapDrive('D', "disk_d");
  win::drives().map('E', prefix.root());
  // The root is refused whether it is named with or without a backslash, through the drive whose
  // folder holds it, or by ".." from the root itself.
  for (const char* root : {"D:\\", "d:", "E:\\DISK_D\\", "D:\\..\\"}) {
    EXPECT_EQ(errorNumberOf([&] { win::rmDir(root); }), win::PathFileAccessError) << root;
    EXPECT_TRUE(fs::is_directory(driveD)) << root;
  }
}

// H: is the folder "home", which holds the user's folder; L: the prefix folder, with a link to that folder.
TEST(Files, HoldsHostFolderIsTrueForTheFolderAndEveryFolderAboveIt) {
  TempPrefix prefix;
  const fs::path user = prefix.root() / "home" / "user";
  fs::create_directories(user / "inside");
  fs::create_directories(prefix.root() / "home" / "other");
  fs::create_directory_symlink(user, prefix.root() / "to-user");
  win::drives().map('H', prefix.root() / "home");
  win::drives().map('L', prefix.root());
  const struct {
    const char* directory;
    bool holds;
  } cases[] = {{"H:\\user", true},
               {"H:\\USER\\", true},
               {"H:\\", true},
               {"L:\\", true},
               {"L:\\to-user", true},
               {"H:\\other\\..\\user", true},
               {"H:\\user\\inside", false},
               {"H:\\other", false},
               {"H:\\missing", false},
               {"C:\\", false}};
  // holdsHostFolder is true for the user folder and for each folder above it, whether reached by
  // "..", by another case, or through L: or the link. It is false for a folder below it, a
  // sibling, a missing folder and C:.
  for (const auto& c : cases) EXPECT_EQ(win::holdsHostFolder(c.directory, user), c.holds) << c.directory;
  // A folder named through a link is held also where it truly lies.
  EXPECT_TRUE(win::holdsHostFolder("H:\\", prefix.root() / "to-user"));
  // An empty host path is held by no folder.
  EXPECT_FALSE(win::holdsHostFolder("H:\\", ""));
}

TEST(Files, MoveOrCopyFileRenamesOverAnOlderTarget) {
  TempPrefix prefix;
  fs::path games = prefix.driveC() / "GAMES";
  writeFile(games / "TEMP" / "QRW.EXE", "new program");
  writeFile(games / "qrw.exe", "old program");
  // The host file "qrw.exe" is an older target in another spelling; the move leaves the new
  // program under "qrw.exe" and removes the source.
  win::moveOrCopyFile("C:\\GAMES\\TEMP\\QRW.EXE", "C:\\GAMES\\QRW.EXE");
  EXPECT_EQ(readFile(games / "qrw.exe"), "new program");
  EXPECT_FALSE(fs::exists(games / "TEMP" / "QRW.EXE"));
  // With the source gone a second move fails with FileNotFound and keeps the target as it is.
  EXPECT_EQ(errorNumberOf([] { win::moveOrCopyFile("C:\\GAMES\\TEMP\\QRW.EXE", "C:\\GAMES\\QRW.EXE"); }),
            win::FileNotFound);
  EXPECT_EQ(readFile(games / "qrw.exe"), "new program");
}

// E: is the folder GAMES of C:, so that both names below reach one file.
TEST(Files, MoveOrCopyFileMovesNothingOntoTheFileItself) {
  TempPrefix prefix;
  fs::path games = prefix.driveC() / "GAMES";
  writeFile(games / "qrw.exe", "the program");
  win::drives().map('E', games);
  // Both paths reach the same file, so the move is refused with PathFileAccessError, and it leaves
  // the file and no other entry.
  EXPECT_EQ(errorNumberOf([] { win::moveOrCopyFile("C:\\GAMES\\qrw.exe", "E:\\QRW.EXE"); }), win::PathFileAccessError);
  EXPECT_EQ(readFile(games / "qrw.exe"), "the program");
  EXPECT_EQ(win::dirSearch("C:\\GAMES\\*.*"), std::vector<std::string>{"qrw.exe"});
}

namespace {

// A folder of its own on another file system than the prefix's, removed again; empty when there is none.
class FolderOnOtherFileSystem {
 public:
  explicit FolderOnOtherFileSystem(const fs::path& prefix) {
    // mkdtemp replaces the trailing XXXXXX in place, so folder holds the name it made.
    std::string folder = "/dev/shm/vm-test-XXXXXX";
    if (!fs::is_directory("/dev/shm") || !mkdtemp(folder.data())) return;
    path = folder;
    struct stat here {};
    struct stat there {};
    // The folder is kept only when its st_dev differs from the prefix's; otherwise it is removed
    // and path is cleared, which the test reads as none.
    if (::stat(prefix.c_str(), &here) == 0 && ::stat(folder.c_str(), &there) == 0 && here.st_dev != there.st_dev)
      return;
    fs::remove_all(path);
    path.clear();
  }
  ~FolderOnOtherFileSystem() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  fs::path path;
};

}  // namespace

TEST(Files, MoveOrCopyFileCopiesAcrossFileSystemsAndRemovesTheSource) {
  TempPrefix prefix;
  FolderOnOtherFileSystem other(prefix.root());
  // Without such a folder the test is skipped.
  if (other.path.empty()) GTEST_SKIP() << "no folder on another file system at /dev/shm";
  win::drives().map('T', other.path);
  writeFile(other.path / "QRW.EXE", "new program");
  writeFile(prefix.driveC() / "qrw.exe", "old program");
  // rename cannot cross file systems, so the move has to copy; the source is removed afterwards
  // and C: holds only qrw.exe.
  win::moveOrCopyFile("T:\\QRW.EXE", "C:\\QRW.EXE");
  EXPECT_EQ(readFile(prefix.driveC() / "qrw.exe"), "new program");
  EXPECT_FALSE(fs::exists(other.path / "QRW.EXE"));
  EXPECT_EQ(win::dirSearch("C:\\*.*"), std::vector<std::string>{"qrw.exe"});
}

TEST(Files, SyncingFileSystemsPassesOverPathsThatNameNothing) {
  TempPrefix prefix;
  // A folder, missing folders at any depth, an unmapped drive and a drive root are passed over,
  // and the call still returns true.
  EXPECT_TRUE(win::syncFileSystems({"C:\\WINDOWS", "C:\\none\\deeper\\", "Q:\\x", "C:\\"}));
}

TEST(Files, EntryExistsSeesLinksThatLeadNowhere) {
  TempPrefix prefix;
  fs::path drive = prefix.driveC();
  writeFile(drive / "file.txt", "x");
  fs::create_symlink(drive / "file.txt", drive / "to-file");
  fs::create_symlink(drive / "gone.txt", drive / "to-nowhere");
  struct Case {
    const char* path;
    bool exists;
  } cases[] = {{"C:\\FILE.TXT", true},   {"C:\\WINDOWS", true},   {"C:\\to-file", true},
               {"C:\\to-nowhere", true}, {"C:\\gone.txt", false}, {"C:\\nodir\\x", false}};
  // entryExists is true for a link whether or not its target exists, and it is true for a folder;
  // it is false only when no entry has the name.
  for (auto& c : cases) EXPECT_EQ(win::entryExists(c.path), c.exists) << c.path;
}

class FilesBesideAPlantedLink : public ::testing::TestWithParam<LinkTarget> {
 protected:
  PlantedLink plant(const std::string& name) {
    return PlantedLink(games / name, prefix.root() / "outside", GetParam());
  }
  // prefix is declared before games, so it is built first and games can use its drive C: path.
  TempPrefix prefix;
  fs::path games = prefix.driveC() / "GAMES";
};

// Every write mode refuses a name held by a link. BinaryNew fails with FileAlreadyExists because
// the link counts as an entry even when it leads nowhere. No number stays open, and neither the
// link nor the file outside changes.
TEST_P(FilesBesideAPlantedLink, OpeningALinkForWritingFailsInEveryMode) {
  struct Case {
    win::OpenMode mode;
    const char* name;
    int error;
  } cases[] = {{win::OpenMode::BinaryReadWrite, "rw.bin", win::PathFileAccessError},
               {win::OpenMode::Output, "out.txt", win::PathFileAccessError},
               {win::OpenMode::Append, "log.txt", win::PathFileAccessError},
               {win::OpenMode::BinaryNew, "new.bin", win::FileAlreadyExists}};
  for (auto& c : cases) {
    PlantedLink link = plant(c.name);
    std::string path = std::string("C:\\GAMES\\") + c.name;
    EXPECT_EQ(errorNumberOf([&] { win::openFile(1, path, c.mode); }), c.error) << c.name;
    EXPECT_FALSE(win::isOpen(1));
    EXPECT_TRUE(link.outsideUnchanged()) << c.name;
    EXPECT_TRUE(link.linkLeftAlone()) << c.name;
  }
}

// Copy and move both replace the link at the target with a plain file holding the new data, and
// they write nothing through the link.
TEST_P(FilesBesideAPlantedLink, FileCopyAndMoveReplaceALinkAtTheTargetWithAPlainFile) {
  writeFile(games / "a.ini", "copied");
  writeFile(games / "b.ini", "moved");
  PlantedLink copyTarget = plant("copy.ini"), moveTarget = plant("move.ini");
  win::fileCopy("C:\\GAMES\\a.ini", "C:\\GAMES\\copy.ini");
  win::moveOrCopyFile("C:\\GAMES\\b.ini", "C:\\GAMES\\move.ini");
  for (const PlantedLink* link : {&copyTarget, &moveTarget}) {
    EXPECT_TRUE(link->outsideUnchanged()) << link->at();
    EXPECT_TRUE(isPlainFile(link->at())) << link->at();
  }
  EXPECT_EQ(readFile(games / "copy.ini"), "copied");
  EXPECT_EQ(readFile(games / "move.ini"), "moved");
}

TEST_P(FilesBesideAPlantedLink, MovingALinkCopiesWhatItLeadsToAndRemovesIt) {
  writeFile(games / "old.exe", "old");
  PlantedLink source = plant("source.exe");
  int error = errorNumberOf([] { win::moveOrCopyFile("C:\\GAMES\\source.exe", "C:\\GAMES\\old.exe"); });
  EXPECT_TRUE(source.outsideUnchanged());
  ASSERT_TRUE(isPlainFile(games / "old.exe"));
  // A link that leads nowhere has nothing to copy: FileNotFound, and old.exe and the link stay as
  // they were.
  if (GetParam() == LinkTarget::Nowhere) {
    EXPECT_EQ(error, win::FileNotFound);
    EXPECT_EQ(readFile(games / "old.exe"), "old");
    EXPECT_TRUE(source.linkLeftAlone());
  } else {
    EXPECT_EQ(error, 0);
    EXPECT_EQ(readFile(games / "old.exe"), readFile(source.outside()));
    // symlink_status checks the link itself, so a link still there would count even if its target
    // were gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(source.at())));
  }
}

TEST_P(FilesBesideAPlantedLink, RenamingOntoALinkIsRefusedAndRenamingOverItReplacesIt) {
  writeFile(games / "a.tmp", "a");
  writeFile(games / "b.tmp", "b");
  PlantedLink named = plant("named.ini"), replaced = plant("replaced.ini");
  // name refuses a target held by a link, while replaceFile puts a plain file in the link's place;
  // neither writes through the link.
  EXPECT_EQ(errorNumberOf([] { win::name("C:\\GAMES\\a.tmp", "C:\\GAMES\\named.ini"); }), win::FileAlreadyExists);
  EXPECT_TRUE(named.linkLeftAlone());
  win::replaceFile("C:\\GAMES\\b.tmp", "C:\\GAMES\\replaced.ini");
  EXPECT_TRUE(isPlainFile(replaced.at()));
  EXPECT_EQ(readFile(replaced.at()), "b");
  EXPECT_TRUE(named.outsideUnchanged());
  EXPECT_TRUE(replaced.outsideUnchanged());
}

// Runs each fixture test once with a link that leads nowhere and once with a link to a file
// outside, and linkTargetName names each run.
INSTANTIATE_TEST_SUITE_P(Links, FilesBesideAPlantedLink,
                         ::testing::Values(LinkTarget::Nowhere, LinkTarget::OutsideFile), linkTargetName);
