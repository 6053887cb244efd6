// The Start-menu folder and shortcuts of the setup toolkit, written as desktop entries and read back.
#include "platform/setup_toolkit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"
#include "support/desktop_entry_reader.h"
#include "support/desktop_launcher.h"
#include "support/fake_opener.h"
#include "support/planted_link.h"
#include "support/temp_prefix.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The Start-menu folder the tests create; kWinFolder is the same folder as a Windows path on the
// prefix's C: drive.
const std::string kFolder = "Vortane Manager";
const std::string kWinFolder = "C:\\WINDOWS\\Start Menu\\Programs\\Vortane Manager";

class SetupToolkit : public ::testing::Test {
 protected:
  // Resets the special-folder source, so a test that replaces it, as the last one does, leaves no
  // override for the next.
  ~SetupToolkit() override { win::setSpecialFolderSource({}); }

  fs::path programs() const { return prefix.driveC() / "WINDOWS" / "Start Menu" / "Programs"; }
  fs::path folder() const { return programs() / kFolder; }
  // Collects the bare names of everything below dir, recursively, so a stray file at any depth
  // shows up; the order is whatever the iterator yields.
  std::vector<std::string> filesIn(const fs::path& dir) const {
    std::vector<std::string> names;
    for (auto& entry : fs::recursive_directory_iterator(dir)) names.push_back(entry.path().filename().string());
    return names;
  }

  // Starts a shortcut as a desktop session would, with the stand-in opener first on its PATH.
  static ProcessResult launch(const fs::path& entry, const FakeOpener& opener) {
    return launchDesktopEntry(readDesktopEntry(entry), {{"PATH", opener.pathBeforeTheSystems()}});
  }
  static void writeProgram(const fs::path& file, const std::string& bytes) {
    writeFile(file, bytes);
    // owner_all sets rwx for the owner and clears every other bit, so the file is runnable.
    fs::permissions(file, fs::perms::owner_all);
  }

  TempPrefix prefix;
  // Declared after prefix, so it is built from a finished TempPrefix; member order decides
  // construction order.
  DesktopFoldersIn desktopFolders{prefix};  // the standard prefix lies in the data folder
};

}  // namespace

TEST_F(SetupToolkit, ShortcutReadsBackAsADesktopEntryAndTheFileSearchFindsIt) {
  // Both calls return nonzero when they make something and 0 when they refuse.
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  // The target name holds %, $, parentheses, & and ;, which a shell or the Exec quoting would
  // otherwise take apart.
  const std::string target = "C:\\My Tools\\100% $ave (old)\\a&b;c.exe";
  ASSERT_NE(win::fCreateShellLink(kFolder, "Tovrikall32 MVE tool", target, ""), 0);

  DesktopEntry entry = readDesktopEntry(folder() / "Tovrikall32 MVE tool.desktop");
  EXPECT_TRUE(entry.wellFormed);
  EXPECT_EQ(entry.groups, std::vector<std::string>{"Desktop Entry"});
  EXPECT_EQ(entry.keys["Type"], "Application");
  EXPECT_EQ(entry.keys["Name"], "Tovrikall32 MVE tool");
  fs::path host = prefix.driveC() / "My Tools" / "100% $ave (old)" / "a&b;c.exe";
  // The command reaches the target through env, with VORTANE_PREFIX set to this prefix and the
  // host path as one argument.
  EXPECT_EQ(withoutStartScript(entry.exec),
            (std::vector<std::string>{"env", "VORTANE_PREFIX=" + prefix.root().string(), host.string()}));
  // Path makes the target's host folder the working directory.
  EXPECT_EQ(entry.keys["Path"], host.parent_path().string());

  // The uninstall deletes "<name>.*" through the file layer.
  EXPECT_EQ(win::dirSearch(kWinFolder + "\\Tovrikall32 MVE tool.*"),
            std::vector<std::string>{"Tovrikall32 MVE tool.desktop"});
  // kill with the same wildcard must delete the entry, leaving the folder empty.
  win::kill(kWinFolder + "\\Tovrikall32 MVE tool.*");
  EXPECT_TRUE(fs::is_empty(folder()));
}

// What the target is when the shortcut is used decides, whatever was there when it was made: here nothing.
TEST_F(SetupToolkit, AProgramIsStartedAndAFolderOrADocumentIsOpenedAsTheyAreWhenUsed) {
  // All shortcuts are made while C:\T does not exist, and the targets are created only afterwards.
  const fs::path t = prefix.driveC() / "T";
  const std::string shellScript = "#!/bin/sh\necho \"ran $0\"\n";
  const struct {
    const char* target;
    std::function<void(const fs::path&)> make;
    bool opened;
    std::string output;  // of the started program
  } cases[] = {
      {"run.sh", [&](const fs::path& at) { writeProgram(at, shellScript); }, false, "ran " + (t / "run.sh").string()},
      {"pwd", [](const fs::path& at) { fs::copy_file("/bin/pwd", at), fs::permissions(at, fs::perms::owner_all); },
       false, t.string()},  // a host program in its folder
      {"unrunnable.sh", [&](const fs::path& at) { writeFile(at, shellScript); }, true, ""},
      {"runnable.htm", [](const fs::path& at) { writeProgram(at, "<html>\necho ran\n"); }, true, ""},
      {"manual.htm", [](const fs::path& at) { writeFile(at, "<html>"); }, true, ""},
      {"empty", [](const fs::path& at) { writeFile(at, ""); }, true, ""},
      {"docs", [](const fs::path& at) { fs::create_directories(at); }, true, ""},
      {"never-made", [](const fs::path&) {}, true, ""},
  };
  // arguments() accumulates every path the opener is asked to open, one per line.
  FakeOpener opener(prefix);
  opener.install("");
  opener.letGo();
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  for (const auto& c : cases)
    ASSERT_NE(win::fCreateShellLink(kFolder, c.target, std::string("C:\\T\\") + c.target, ""), 0);
  fs::create_directories(t);
  // A runnable script or host program is started in its own folder. A script without execute
  // permission, an executable .htm file, a document, an empty file, a folder and a never-made
  // target are handed to the opener.
  for (const auto& c : cases) c.make(t / c.target);

  for (const auto& c : cases) {
    const std::string openedBefore = opener.arguments();
    const ProcessResult run = launch(folder() / (std::string(c.target) + ".desktop"), opener);
    EXPECT_EQ(run.exitCode, 0) << c.target << ": " << run.output;
    // Only the part of the log added by this launch counts, so each case is checked on its own.
    EXPECT_EQ(opener.arguments().substr(openedBefore.size()), c.opened ? (t / c.target).string() + "\n" : "")
        << c.target;
    // A started program's output is its echo line; an opened target prints nothing.
    EXPECT_EQ(run.output, c.opened ? "" : c.output + "\n") << c.target;
  }
}

// A copy that failed (a full or read-only drive) leaves the shortcut made before its target; names that
// a shell or the Exec quoting would take apart, in the prefix's host folder and in the Windows names.
TEST_F(SetupToolkit, ShortcutsMadeBeforeTheirTargetsOpenThePageAndStartTheProgramOnThisPrefix) {
  // The host folder holds a backslash, backticks, double and single quotes, $HOME, % and a
  // trailing blank; the folder name adds &, $PATH, ;, parentheses, # and ~.
  const fs::path odd = prefix.root() / "odd \\ `x` \"q\" $HOME 'a' 100% ";
  win::drives().usePrefix(odd);
  const std::string folderName = "Man & 'Tools' $PATH 100%;(x)`y` #~";
  const fs::path host = odd / "drive_c" / folderName;
  FakeOpener opener(prefix);
  opener.install("");
  opener.letGo();
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  ASSERT_NE(win::fCreateShellLink(kFolder, "Manual", "C:\\" + folderName + "\\welcome.htm", ""), 0);
  // The target's name holds $1 and %f, which neither the shell nor the desktop field codes may
  // expand.
  ASSERT_NE(win::fCreateShellLink(kFolder, "Tool", "C:\\" + folderName + "\\tool $1 %f", ""), 0);
  writeFile(host / "welcome.htm", "<html>\n");
  // The script prints its own path, its argument count, its working directory and VORTANE_PREFIX,
  // separated by |.
  writeProgram(host / "tool $1 %f", "#!/bin/sh\necho \"$0|$#|$(pwd)|$VORTANE_PREFIX\"\n");

  const fs::path entries = odd / "drive_c" / "WINDOWS" / "Start Menu" / "Programs" / kFolder;
  const ProcessResult manual = launch(entries / "Manual.desktop", opener);
  EXPECT_EQ(manual.exitCode, 0) << manual.output;
  EXPECT_EQ(opener.arguments(), (host / "welcome.htm").string() + "\n");
  const ProcessResult tool = launch(entries / "Tool.desktop", opener);
  EXPECT_EQ(tool.exitCode, 0) << tool.output;
  // Expected are the exact path as $0, zero arguments, the target's folder as working directory
  // and the odd prefix passed through.
  EXPECT_EQ(tool.output, (host / "tool $1 %f").string() + "|0|" + host.string() + "|" + odd.string() + "\n");
  EXPECT_EQ(opener.arguments(), (host / "welcome.htm").string() + "\n") << "the program is not opened";
}

// A program's picture is the PNG beside it named after it; a shortcut shows it, or the desktop's default.
TEST_F(SetupToolkit, ShortcutShowsThePictureBesideItsTargetNamedAfterIt) {
  const fs::path t = prefix.driveC() / "T";
  writeFile(t / "tool.png", "picture");
  writeFile(t / "TOVRIK32.PNG", "picture");
  writeFile(t / "my.tool.png", "picture");
  writeFile(t / "plain.exe.png", "picture");
  fs::create_directories(t / "folder.png");
  writeFile(t / "docs" / ".png", "picture");
  const struct {
    const char* target;
    const char* icon;  // empty: no Icon line
  } cases[] = {{"tool.exe", "tool.png"},
               {"tovrik32", "TOVRIK32.PNG"},
               {"my.tool.exe", "my.tool.png"},
               {"missing-yet.exe", ""},
               {"plain.exe", ""},
               {"folder.exe", ""},
               {"docs\\", ""}};
  // tool.exe and my.tool.exe drop only their last extension, and tovrik32 finds TOVRIK32.PNG in
  // another case. A missing picture, plain.exe.png named after the whole name, a folder called
  // folder.png and the .png inside docs give no Icon line.
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  for (const auto& c : cases) {
    // Every case rewrites the same Tool shortcut, so the entry read back is the latest.
    ASSERT_NE(win::fCreateShellLink(kFolder, "Tool", std::string("C:\\T\\") + c.target, ""), 0) << c.target;
    DesktopEntry entry = readDesktopEntry(folder() / "Tool.desktop");
    EXPECT_TRUE(entry.wellFormed) << c.target;
    if (*c.icon) {
      EXPECT_EQ(entry.keys["Icon"], (t / c.icon).string()) << c.target;
    } else {
      EXPECT_EQ(entry.keys.count("Icon"), 0u) << c.target << " shows " << entry.keys["Icon"];
    }
  }
}

TEST_F(SetupToolkit, AProgramGetsExecutePermissionWhereItMayBeRead) {
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  const fs::path tool = prefix.driveC() / "T" / "tool";
  // Four bytes, 0x7f followed by ELF, are enough for the file to be treated as a program here.
  writeFile(tool, std::string("\x7f"
                              "ELF",
                              4));
  fs::permissions(tool, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_NE(win::fCreateShellLink(kFolder, "Tool", "C:\\T\\tool", ""), 0);
  // rw-r----- becomes rwxr-x---, with execute added exactly where read was granted, so others
  // still get nothing.
  EXPECT_EQ(fs::status(tool).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec |
                                                fs::perms::group_read | fs::perms::group_exec);
}

// A target that is a link to a program elsewhere: the program is started only when it is runnable already.
TEST_F(SetupToolkit, AProgramBehindALinkAtTheTargetIsNeverChanged) {
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  const fs::path program = prefix.root() / "outside" / "prog.sh";
  writeFile(program, "#!/bin/sh\n");
  fs::create_directories(prefix.driveC() / "T");
  fs::create_symlink(program, prefix.driveC() / "T" / "tool");
  const fs::perms readable = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(program, readable);
  // The program behind the link lacks execute permission, so the shortcut is refused and the
  // program's permissions stay as they were.
  EXPECT_EQ(win::fCreateShellLink(kFolder, "Tool", "C:\\T\\tool", ""), 0);
  EXPECT_EQ(fs::status(program).permissions(), readable);
  EXPECT_FALSE(fs::exists(folder() / "Tool.desktop"));

  fs::permissions(program, readable | fs::perms::owner_exec);
  ASSERT_NE(win::fCreateShellLink(kFolder, "Tool", "C:\\T\\tool", ""), 0);
  // Once the program is executable, the shortcut is made, and its command names the link's own
  // path rather than the file it points to.
  EXPECT_EQ(readDesktopEntry(folder() / "Tool.desktop").exec.back(), (prefix.driveC() / "T" / "tool").string());
}

TEST_F(SetupToolkit, ArgumentsFollowAsOneArgument) {
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  ASSERT_NE(win::fCreateShellLink(kFolder, "Tool", "C:\\T\\tool.exe", "-x \"1\""), 0);
  DesktopEntry entry = readDesktopEntry(folder() / "Tool.desktop");
  EXPECT_TRUE(entry.wellFormed);
  const std::vector<std::string> started = withoutStartScript(entry.exec);
  // The four items are env, the VORTANE_PREFIX assignment, the target and then the whole argument
  // string as one item, quotes kept.
  ASSERT_EQ(started.size(), 4u);
  EXPECT_EQ(started[3], "-x \"1\"");
}

TEST_F(SetupToolkit, HostPathsWithBackslashesQuotesAndBlanksAtTheEndsSurviveTheEscapes) {
  // A prefix whose host folder holds what Windows names cannot: backslash, backtick, quote, a blank at the end.
  fs::path odd = prefix.root() / "odd \\ `x` \"q\" ";
  win::drives().usePrefix(odd);
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  // Blanks at both ends of the name must survive in the file name and in Name.
  ASSERT_NE(win::fCreateShellLink(kFolder, " Blank at both ends ", "C:\\T\\tool.exe", ""), 0);
  DesktopEntry entry = readDesktopEntry(odd / "drive_c" / "WINDOWS" / "Start Menu" / "Programs" / kFolder /
                                        " Blank at both ends .desktop");
  EXPECT_TRUE(entry.wellFormed);
  EXPECT_EQ(entry.keys["Name"], " Blank at both ends ");
  fs::path host = odd / "drive_c" / "T" / "tool.exe";
  EXPECT_EQ(withoutStartScript(entry.exec),
            (std::vector<std::string>{"env", "VORTANE_PREFIX=" + odd.string(), host.string()}));
  EXPECT_EQ(entry.keys["Path"], host.parent_path().string());
}

TEST_F(SetupToolkit, OnTheStandardPrefixTheTargetStartsWithoutEnv) {
  // The standard prefix, under the data folder that desktopFolders sets up.
  fs::path standard = prefix.root() / "xdg-data" / "vortane" / "prefix";
  win::drives().usePrefix(standard);
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  ASSERT_NE(win::fCreateShellLink(kFolder, "Tool", "C:\\T\\tool.exe", ""), 0);
  DesktopEntry entry =
      readDesktopEntry(standard / "drive_c" / "WINDOWS" / "Start Menu" / "Programs" / kFolder / "Tool.desktop");
  // On the standard prefix no env wrapper is written, so the host path is the only item left.
  EXPECT_EQ(withoutStartScript(entry.exec),
            std::vector<std::string>{(standard / "drive_c" / "T" / "tool.exe").string()});
}

TEST_F(SetupToolkit, LinkNamesThatAreNoPlainFileNameWriteNothing) {
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  // Names with path separators, parent steps, a leading dot, characters Windows forbids, control
  // characters or nothing at all.
  for (const char* name : {"", ".", "..", ".hidden", "a\\b", "..\\..\\..\\escaped", "a:b", "a*b", "a?b", "a\"b", "a<b",
                           "a>b", "a|b", "tab\there", "line\r\nbreak"}) {
    EXPECT_EQ(win::fCreateShellLink(kFolder, name, "C:\\T\\tool.exe", ""), 0) << name;
  }
  EXPECT_TRUE(fs::is_empty(folder()));
  // Only the folder itself may exist below Programs, so no entry landed in a parent or a sibling.
  EXPECT_EQ(filesIn(programs()), std::vector<std::string>{kFolder});
  EXPECT_FALSE(fs::exists(prefix.driveC() / "WINDOWS" / "escaped.desktop"));
}

TEST_F(SetupToolkit, FolderNamesThatAreNoPlainFileNameAreRefused) {
  for (const char* name : {"", "..", ".hidden", "a\\b", "a/b"}) {
    // A refused folder name also makes a link into it fail.
    EXPECT_EQ(win::fCreateShellFolder(name), 0) << name;
    EXPECT_EQ(win::fCreateShellLink(name, "Tool", "C:\\T\\tool.exe", ""), 0) << name;
  }
  EXPECT_TRUE(fs::is_empty(programs()));
}

TEST_F(SetupToolkit, AnUnmappedTargetOrAMissingFolderWritesNothing) {
  // Linking needs an existing folder, a mapped drive letter and a target name Windows allows.
  EXPECT_EQ(win::fCreateShellLink(kFolder, "Tool", "C:\\T\\tool.exe", ""), 0) << "no folder yet";
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  EXPECT_EQ(win::fCreateShellLink(kFolder, "Tool", "Q:\\T\\tool.exe", ""), 0) << "no drive Q:";
  EXPECT_EQ(win::fCreateShellLink(kFolder, "Tool", "C:\\T\\t<o>l.exe", ""), 0) << "no Windows name";
  EXPECT_TRUE(fs::is_empty(folder()));
}

TEST_F(SetupToolkit, ShortcutReplacesOneOfTheSameNameInAnyCase) {
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  writeFile(folder() / "TOOL.DESKTOP", "old");
  // TOOL.DESKTOP matches Tool.desktop without regard to case, so it is overwritten under its own
  // name rather than joined by a second file.
  ASSERT_NE(win::fCreateShellLink(kFolder, "Tool", "C:\\T\\tool.exe", ""), 0);
  EXPECT_EQ(filesIn(folder()), std::vector<std::string>{"TOOL.DESKTOP"});
  EXPECT_EQ(readDesktopEntry(folder() / "TOOL.DESKTOP").keys["Name"], "Tool");
}

// Runs the fixture once for each LinkTarget value.
class ShortcutBesideALink : public SetupToolkit, public ::testing::WithParamInterface<LinkTarget> {};

TEST_P(ShortcutBesideALink, IsNeverWrittenThroughALinkPlantedAtItsName) {
  ASSERT_NE(win::fCreateShellFolder(kFolder), 0);
  // A dangling link or a link to an outside file sits where the entry goes.
  PlantedLink link(folder() / "Tool.desktop", prefix.root() / "outside", GetParam());
  ASSERT_NE(win::fCreateShellLink(kFolder, "Tool", "C:\\T\\tool.exe", ""), 0);
  EXPECT_TRUE(link.outsideUnchanged());
  // The link is replaced by a plain file holding the new entry.
  ASSERT_TRUE(isPlainFile(folder() / "Tool.desktop"));
  EXPECT_EQ(readDesktopEntry(folder() / "Tool.desktop").keys["Name"], "Tool");
}
INSTANTIATE_TEST_SUITE_P(Targets, ShortcutBesideALink, ::testing::Values(LinkTarget::Nowhere, LinkTarget::OutsideFile),
                         linkTargetName);

TEST_F(SetupToolkit, FolderIsMadeWithTheProgramsFolderAndAgainWithoutHarm) {
  // With Start Menu removed, fCreateShellFolder must create the missing parents too.
  fs::remove_all(prefix.driveC() / "WINDOWS" / "Start Menu");
  EXPECT_NE(win::fCreateShellFolder(kFolder), 0);
  EXPECT_TRUE(fs::is_directory(folder()));
  writeFile(folder() / "Kept.desktop", "x");
  // A second call on an existing folder succeeds and keeps its contents.
  EXPECT_NE(win::fCreateShellFolder(kFolder), 0);
  EXPECT_EQ(readFile(folder() / "Kept.desktop"), "x");
}

TEST_F(SetupToolkit, NothingIsMadeWhenTheShellGivesTheProgramsFolderNoPath) {
  // Every special folder now comes back without a path, so neither the folder nor a link can be
  // made; the destructor restores the default source.
  win::setSpecialFolderSource([](int) { return win::SpecialFolder{true, std::nullopt}; });
  EXPECT_EQ(win::fCreateShellFolder(kFolder), 0);
  EXPECT_EQ(win::fCreateShellLink(kFolder, "Tool", "C:\\T\\tool.exe", ""), 0);
  EXPECT_FALSE(fs::exists(folder()));
}
