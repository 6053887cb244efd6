// The uninstall steps of the install run: what goes, what stays, and the mends that keep an uninstall to
// exactly what the module names.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "installer/installer_state.h"
#include "installer/qwscreen2.h"
#include "platform/drives.h"
#include "platform/system.h"
#include "run_fixture.h"
#include "shared/vyst32.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The general section that every vyst.ini here starts with. The expected files after an uninstall
// repeat it line for line, so a change here must be made there too.
const std::vector<std::string> kGeneral = {"[General]", "Vyst3-Installer=Quarrow32 V2.0 Beta 02 (Build 08)"};

// Installed in C:\VMTOOLS\TOOLS with a data and an empty folder, and a file in a folder below the base
// directory.
ModuleContents toolsModule() {
  // Only the lists are replaced, so the name and description of vortaneTools() stay; the messages
  // and shortcut names below show them as Vortane Tools.
  ModuleContents contents = vortaneTools();
  // The folder part of each line is relative: "Main" lands in the module's directory (tools.exe
  // ends up in toolsDir(), Level1.dat in its data folder) and "Vyst\\shared" in the shared folder
  // below baseDir(). GONE.BIN names a file that no test writes, so a missing file must not produce
  // an error line.
  contents.lists = {{"MkDirs", {"Main", "Main\\data", "Main\\empty", "Vyst\\shared"}},
                    {"Files",
                     {"TOOLS.EXE, tools.exe, Main", "LEVEL1.BIN, Level1.dat, Main\\data",
                      "SHARED.DAT, shared.dat, Vyst\\shared", "GONE.BIN, gone.dat, Main"}}};
  return contents;
}

// The records of an installed module of version 1 in that directory.
std::vector<std::string> recordsOf(const std::string& name, const std::string& directory) {
  // One key per section for the module: its directory, program file, version and last install
  // mode. The uninstall empties each of these values, as the expected vyst.ini files below show.
  return {"[Moduls_Dirs]",       name + "=" + directory,     "[Moduls_EXEs]",  name + "=tools.exe", "[Moduls_Versions]",
          name + "=1,1,Final,,", "[Moduls_LastInstallMode]", name + "=Install"};
}

class UninstallRun : public RunTest {
 protected:
  UninstallRun() { startLibrary(); }

  // The host folder that C:\VMTOOLS\TOOLS maps to under the prefix's drive C.
  fs::path toolsDir() const { return prefix.driveC() / "VMTOOLS" / "TOOLS"; }

  // vyst.ini with the general line and these records.
  void recordInstalled(const std::vector<std::string>& records) {
    // The general section always comes first and the given records follow it in order.
    std::vector<std::string> lines = kGeneral;
    lines.insert(lines.end(), records.begin(), records.end());
    installFamily(lines);
  }

  // The module of the archive, recorded as installed in directory, with the uninstall chosen on the screen.
  void uninstall(const ModuleContents& contents, const std::string& directory) {
    // The records and the archive are in place before the screen opens. The assert checks that the
    // module's directory came from the record, so a failure there points at the setup and not at
    // the uninstall.
    recordInstalled(recordsOf("TOOLS", directory));
    putModule("TOOLS.QRM", contents);
    openScreen();
    ASSERT_EQ(modules[1].Directory, directory);
    // This only selects the uninstall; each test still calls pressNext to run it.
    modules[1].Mode = kUninstall;
  }
};

TEST_F(UninstallRun, RemovesWhatTheModuleNamesAndKeepsTheRest) {
  // OTHER is a second recorded module; its directory line must come through the uninstall of TOOLS
  // untouched.
  recordInstalled({"[Moduls_Dirs]", "TOOLS=C:\\VMTOOLS\\TOOLS", "OTHER=C:\\VMTOOLS\\OTHER", "[Moduls_EXEs]",
                   "TOOLS=tools.exe", "[Moduls_Versions]", "TOOLS=1,1,Final,,", "[Moduls_LastInstallMode]",
                   "TOOLS=Install"});
  // tools.ini and TOOLS2.INI are named by no line, yet they are expected to go, because *.ini
  // files of the module's own directory go whatever the case of the extension; readme.txt, also
  // unnamed, stays.
  for (const char* name : {"tools.exe", "tools.ini", "TOOLS2.INI", "readme.txt", "data/Level1.dat"})
    writeFile(toolsDir() / name, name);
  fs::create_directories(toolsDir() / "empty");
  // Named by the SHARED.DAT line, yet expected to keep its bytes below the base directory.
  writeFile(baseDir() / "shared" / "shared.dat", "the family's");
  // The names that go are the description as written, with .desktop, with .lnk or with no
  // extension, in any case. Longer names such as Extra or .old and the unrelated Other.desktop
  // must stay.
  for (const char* name : {"Vortane Tools.desktop", "VORTANE TOOLS.lnk", "Vortane Tools", "Vortane Tools Extra.desktop",
                           "Vortane Tools.old.desktop", "Other.desktop"})
    writeFile(shortcutFolder() / name, name);
  putModule("TOOLS.QRM", toolsModule());
  openScreen();
  modules[1].Mode = kUninstall;
  pressNext();

  // The list shows this single line when the run found nothing to report.
  EXPECT_EQ(listLines(), std::vector<std::string>{"There were no errors."});
  // The directory keeps a file no line names, so it stays; its data and empty folders go.
  EXPECT_EQ(namesIn(toolsDir()), std::vector<std::string>{"readme.txt"});
  EXPECT_EQ(readFile(baseDir() / "shared" / "shared.dat"), "the family's");
  // namesIn returns sorted names, so the three survivors are compared in this order.
  EXPECT_EQ(namesIn(shortcutFolder()),
            (std::vector<std::string>{"Other.desktop", "Vortane Tools Extra.desktop", "Vortane Tools.old.desktop"}));
  // Each key of TOOLS is emptied rather than removed, and a [Detour] section with an empty TOOLS
  // key is appended. OTHER's line and the general section stay as written, and every line ends in
  // CRLF.
  EXPECT_EQ(vystIni(), crlfLines({"[General]", "Vyst3-Installer=Quarrow32 V2.0 Beta 02 (Build 08)", "[Moduls_Dirs]",
                                  "TOOLS=", "OTHER=C:\\VMTOOLS\\OTHER", "[Moduls_EXEs]", "TOOLS=", "[Moduls_Versions]",
                                  "TOOLS=", "[Moduls_LastInstallMode]", "TOOLS=", "[Detour]", "TOOLS="}));
}

TEST_F(UninstallRun, TheFifthStepLabelIsHiddenDuringAnUninstall) {
  recordInstalled(recordsOf("TOOLS", "C:\\VMTOOLS\\TOOLS"));
  ModuleContents first = toolsModule();
  first.name = "A";
  first.desc = "A shortcut";
  // A has no lists and keeps its default mode; its archive puts TOOLS at index 2, which is the
  // module set to uninstall below.
  first.lists.clear();
  putModule("A.QRM", first);
  putModule("TOOLS.QRM", toolsModule());
  openScreen();
  modules[2].Mode = kUninstall;
  // Events queued while the screen opened are handled before the recorder starts watching, so only
  // paints of the run are recorded.
  QCoreApplication::processEvents();
  PaintRecorder recorder;
  QWScreen2.LabelProcess.forEach([&](ui::Label& step) { recorder.watch(step); });
  std::vector<bool> fifthShownWhileDeletingShortcuts;
  // Each paint of the fourth label in bold with the delete-shortcuts caption means that step is
  // running. At that moment the fifth label's visibility is recorded, and the check below wants
  // exactly one such paint, with the fifth label hidden.
  recorder.onPaint = [&](ui::Label& label) {
    if (label.index() == 3 && label.fontBold() && label.caption() == "Deleting shortcut icons...")
      fifthShownWhileDeletingShortcuts.push_back(QWScreen2.LabelProcess[4].visible());
  };
  pressNext();

  using Look = PaintRecorder::Look;
  // The uninstall captions of the first four labels, in step order.
  const std::string uninstallCaptions[] = {"Deleting files...", "Removing directories...", "Unregistering module...",
                                           "Deleting shortcut icons..."};
  for (int i = 0; i < 4; ++i) {
    const std::vector<Look> looks = recorder.looksOf(QWScreen2.LabelProcess[i]);
    // Each of the four labels must end with two paints that differ only in the last field: bold
    // while its step runs, then plain once it is done.
    ASSERT_GE(looks.size(), 2u);
    EXPECT_EQ(std::vector<Look>(looks.end() - 2, looks.end()),
              (std::vector<Look>{{uninstallCaptions[i], false, true}, {uninstallCaptions[i], false, false}}))
        << "label " << i;
  }
  const std::vector<Look> fifth = recorder.looksOf(QWScreen2.LabelProcess[4]);
  // The fifth label keeps its install caption. Its last paint is the one that marked it, and no
  // paint follows during the uninstall.
  EXPECT_EQ(fifth.back(), (Look{"Creating shortcut icons...", true, false})) << "marked pending, then never again";
  EXPECT_EQ(fifthShownWhileDeletingShortcuts, std::vector<bool>{false});
  EXPECT_EQ(listLines(), std::vector<std::string>{"There were no errors."});
}

// Each line's name is taken as one literal file name and never as a pattern or path. Wildcards,
// "..", a folder inside the name, a folder that moves the path elsewhere and an empty name all
// delete nothing and list no error.
TEST_F(UninstallRun, FileNamesAreTakenLiterally) {
  ModuleContents contents = toolsModule();
  contents.lists = {{"Files",
                     {"X, *.dat, Main\\data", "X, level?.dat, Main\\data", "X, ..\\outside.txt, Main\\data",
                      "X, data\\Level1.dat, Main", "X, Main\\data\\Level1.dat, C:\\", "X, , Main\\data"}}};
  // These two files are what a pattern or path reading of the lines above would reach.
  writeFile(toolsDir() / "data" / "Level1.dat", "level");
  writeFile(toolsDir() / "outside.txt", "outside");
  uninstall(contents, "C:\\VMTOOLS\\TOOLS");
  pressNext();
  EXPECT_EQ(listLines(), std::vector<std::string>{"There were no errors."});
  EXPECT_EQ(readFile(toolsDir() / "data" / "Level1.dat"), "level");
  EXPECT_EQ(readFile(toolsDir() / "outside.txt"), "outside");
}

// One recorded directory, the settings file placed for it, and whether the uninstall must delete
// that file.
struct DirectoryCase {
  const char* what;
  const char* directory;
  const char* settingsFile;  // host path below the prefix's drive C
  bool deleted;
  // The only line the error list must show; by default, the line for no errors.
  const char* listed = "There were no errors.";
  // Makes gtest print a failing case by its name.
  friend void PrintTo(const DirectoryCase& c, std::ostream* out) { *out << c.what; }
};

class SettingsFilesOfTheDirectory : public UninstallRun, public testing::WithParamInterface<DirectoryCase> {};

// Every *.ini file of the module's directory is its program's, unless the directory is one that others share.
// A directory starting with "~" lies in the prefix folder, reached through drive Z:, the host's root.
TEST_P(SettingsFilesOfTheDirectory, GoOnlyWithADirectoryOfTheModulesOwn) {
  const DirectoryCase& c = GetParam();
  // D: leads to disk_d in the prefix and E: to C:\VYST, so "E:\" is the base directory under
  // another letter.
  prefix.mapDrive('D', "disk_d");
  win::drives().map('E', prefix.driveC() / "VYST");
  // The home folder is placed under the prefix while home lives, so the home cases point into it.
  HomeFolderIn home(prefix);
  std::string directory = c.directory;
  if (directory.starts_with("~")) directory.replace(0, 1, *win::drives().toWindows(prefix.root()));
  // The prefix's own drives.ini is kept as it is.
  if (!fs::exists(prefix.root() / c.settingsFile)) writeFile(prefix.root() / c.settingsFile, "[Settings]\r\nKey=1\r\n");
  ModuleContents contents = toolsModule();
  // With no lists, only the rule for *.ini files decides whether the settings file goes.
  contents.lists.clear();
  uninstall(contents, directory);
  pressNext();
  EXPECT_EQ(listLines(), std::vector<std::string>{c.listed});
  EXPECT_EQ(fs::exists(prefix.root() / c.settingsFile), !c.deleted);
  // vyst.ini survives every case, even when the recorded directory is the base directory itself.
  EXPECT_TRUE(fs::exists(baseDir() / "vyst.ini"));
}

// Only the module's own directory loses its settings file. The base directory keeps it under any
// spelling, as do drive roots, the Windows and system directories, the home folder, the folder
// above it and the prefix folder. Only the spelling with ".." lists a line, the one saying the
// files were left there.
INSTANTIATE_TEST_SUITE_P(
    Directories, SettingsFilesOfTheDirectory,
    testing::Values(DirectoryCase{"OwnDirectory", "C:\\VMTOOLS\\TOOLS", "drive_c/VMTOOLS/TOOLS/tools.ini", true},
                    DirectoryCase{"BaseDirectory", "C:\\VYST", "drive_c/VYST/vortane.ini", false},
                    DirectoryCase{"BaseDirectoryWithDots", "c:\\vmtools\\..\\vyst\\", "drive_c/VYST/tools.ini", false,
                                  "The files of Vortane Tools were left in c:\\vmtools\\..\\vyst\\"},
                    DirectoryCase{"BaseDirectoryThroughAnotherDrive", "E:\\", "drive_c/VYST/tools.ini", false},
                    DirectoryCase{"DriveRoot", "C:\\", "drive_c/boot.ini", false},
                    DirectoryCase{"OtherDriveRoot", "D:\\", "disk_d/setup.ini", false},
                    DirectoryCase{"WindowsDirectory", "C:\\WINDOWS", "drive_c/WINDOWS/win.ini", false},
                    DirectoryCase{"SystemDirectory", "C:\\WINDOWS\\SYSTEM", "drive_c/WINDOWS/SYSTEM/system.ini", false},
                    DirectoryCase{"HomeFolder", "~\\home\\user", "home/user/app.ini", false},
                    DirectoryCase{"FolderHoldingTheHomeFolder", "~\\HOME\\", "home/settings.ini", false},
                    DirectoryCase{"PrefixFolder", "~", "drives.ini", false}),
    [](const testing::TestParamInfo<DirectoryCase>& c) { return c.param.what; });

TEST_F(UninstallRun, TheFamilysSettingsFilesAreNeverDeleted) {
  ModuleContents contents = toolsModule();
  // The names are the family's files: vyst.ini and VORTANE.INI in the base directory in any case
  // and with a trailing backslash, and vyst.cfg at the root of C. old.ini, also in the base
  // directory, is expected to go, so the rule keeps these names only.
  contents.lists = {
      {"Files", {"X, vyst.ini, C:\\VYST", "X, VORTANE.INI, c:\\vyst\\", "X, old.ini, C:\\VYST", "X, vyst.cfg, C:\\"}}};
  writeFile(baseDir() / "vortane.ini", "[Nimbrel]\r\nPlaySounds=0\r\n");
  writeFile(baseDir() / "old.ini", "old");
  uninstall(contents, "C:\\VMTOOLS\\TOOLS");
  // Read after uninstall() has set the family up, so the check below compares against whatever the
  // file held before the run.
  const std::string familyFile = readFile(prefix.driveC() / "VYST.CFG");
  pressNext();
  EXPECT_EQ(listLines(), std::vector<std::string>{"There were no errors."});
  EXPECT_EQ(readFile(prefix.driveC() / "VYST.CFG"), familyFile);
  EXPECT_EQ(readFile(baseDir() / "vortane.ini"), "[Nimbrel]\r\nPlaySounds=0\r\n");
  // vyst.ini is rewritten when the module is unregistered, so only the survival of its general
  // section is checked.
  EXPECT_NE(vystIni().find("[General]"), std::string::npos);
  EXPECT_FALSE(fs::exists(baseDir() / "old.ini"));
}

class WithoutProgramsFolder : public UninstallRun, public testing::WithParamInterface<bool> {};

// The shell reports the Programs folder either as known without a path or as unknown. In both
// cases no shortcut is deleted and no error is listed.
TEST_P(WithoutProgramsFolder, NoShortcutIsLookedFor) {
  writeFile(shortcutFolder() / "Vortane Tools.desktop", "shortcut");
  const bool known = GetParam();
  win::setSpecialFolderSource([known](int) { return win::SpecialFolder{known, std::nullopt}; });
  uninstall(toolsModule(), "C:\\VMTOOLS\\TOOLS");
  pressNext();
  // Clears the source set above so that later tests do not inherit it.
  win::setSpecialFolderSource({});
  EXPECT_EQ(listLines(), std::vector<std::string>{"There were no errors."});
  EXPECT_TRUE(fs::exists(shortcutFolder() / "Vortane Tools.desktop"));
}

INSTANTIATE_TEST_SUITE_P(Shell, WithoutProgramsFolder, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& c) { return c.param ? "NoPath" : "Unknown"; });

TEST_F(UninstallRun, FilesThatCannotBeDeletedAreListed) {
  // The kernel's process files cannot be deleted, not even by root: one named by a [Files] line, and one
  // that the shortcut's name finds in a Programs folder whose "Vortane Manager" leads there.
  win::drives().map('P', "/proc/self");
  const fs::path programs = prefix.root() / "programs";
  fs::create_directories(programs);
  // Through this link, the search of the Programs folder for the description "status" reaches
  // /proc/self/status.
  fs::create_directory_symlink("/proc/self", programs / "Vortane Manager");
  win::drives().map('R', programs);
  // The shell's Programs folder is R:\, the programs folder made above.
  win::setSpecialFolderSource([](int) { return win::SpecialFolder{true, "R:\\"}; });
  ModuleContents contents = toolsModule();
  contents.desc = "status";
  contents.lists = {{"Files", {"X, status, P:\\"}}};
  uninstall(contents, "C:\\VMTOOLS\\TOOLS");
  pressNext();
  win::setSpecialFolderSource({});
  // Both failures are listed, the [Files] line first and the shortcut after it.
  EXPECT_EQ(listLines(),
            (std::vector<std::string>{"Could not delete P:\\status", "Could not delete R:\\Vortane Manager\\status"}));
}

TEST_F(UninstallRun, RecordsThatCannotBeEmptiedAreListed) {
  std::vector<std::string> records = recordsOf("TOOLS", "C:\\VMTOOLS\\TOOLS");
  // An 80000-character note makes vyst.ini bigger than the limit below, so no rewrite of it can
  // succeed.
  records.insert(records.end(), {"[Notes]", "Text=" + std::string(80000, 'x')});
  recordInstalled(records);
  const std::string before = vystIni();
  putModule("TOOLS.QRM", toolsModule());
  openScreen();
  modules[1].Mode = kUninstall;
  // vyst.ini is past a file size limit, as on a nearly full disk: no rewrite of it fits.
  pressNextWithFileSizeLimit(80000);
  EXPECT_EQ(listLines(), std::vector<std::string>{"Could not unregister module Vortane Tools"});
  // After the failed unregister, vyst.ini is byte for byte as before. A plain == keeps its
  // 80000-character text out of a failure message.
  EXPECT_TRUE(vystIni() == before);
}

// Relative directories resolve against the current directory, ".." climbs out of the module.
TEST_F(UninstallRun, DirectoriesThatLeaveTheirPlaceDeleteNothingAndAreListed) {
  writeFile(prefix.driveC() / "victim.txt", "the user's");
  fs::create_directories(prefix.driveC() / "EMPTY");
  ModuleContents contents = toolsModule();
  // Every line leaves the module's directory: "Main\\..\\.." climbs from C:\VMTOOLS\TOOLS to the
  // root of C, "EMPTY" resolves against the current directory, and "\\" is the root of the current
  // drive.
  contents.lists = {{"MkDirs", {"Main\\..\\..\\EMPTY", "EMPTY"}},
                    {"Files", {"X, victim.txt, Main\\..\\..", "X, victim.txt, \\"}}};
  uninstall(contents, "C:\\VMTOOLS\\TOOLS");
  pressNext();
  // Each path is listed as written, with the module's directory in place of "Main". Files come
  // before folders, and the folders appear in the reverse of their line order.
  EXPECT_EQ(listLines(), (std::vector<std::string>{"Could not delete C:\\VMTOOLS\\TOOLS\\..\\..\\victim.txt",
                                                   "Could not delete \\victim.txt", "Could not delete EMPTY",
                                                   "Could not delete C:\\VMTOOLS\\TOOLS\\..\\..\\EMPTY"}));
  EXPECT_EQ(readFile(prefix.driveC() / "victim.txt"), "the user's");
  EXPECT_TRUE(fs::is_directory(prefix.driveC() / "EMPTY"));
}

// Nothing can be deleted there, and nothing that is not there is listed.
TEST_F(UninstallRun, AModuleOnADriveThatIsGoneIsUnregisteredWithoutErrors) {
  // No drive Q: is mapped here.
  uninstall(toolsModule(), "Q:\\VMTOOLS\\TOOLS");
  pressNext();
  EXPECT_EQ(listLines(), std::vector<std::string>{"There were no errors."});
  // The records are emptied all the same, so the module counts as uninstalled.
  EXPECT_NE(vystIni().find("[Moduls_Dirs]\r\nTOOLS=\r\n"), std::string::npos) << vystIni();
}

// A link among the names that a "Main" line adds leads out of the module's directory as ".." would.
TEST_F(UninstallRun, AFolderLinkedOutsideTheModuleKeepsWhatItHolds) {
  const fs::path outside = prefix.root() / "outside";
  writeFile(outside / "Level1.dat", "the user's");
  fs::create_directories(outside / "sub");
  fs::create_directories(toolsDir());
  // The module's data folder is a link to a folder outside drive C that holds a Level1.dat and a
  // sub folder.
  fs::create_directory_symlink(outside, toolsDir() / "data");
  ModuleContents contents = toolsModule();
  contents.lists = {{"MkDirs", {"Main", "Main\\data", "Main\\data\\sub"}},
                    {"Files", {"LEVEL1.BIN, Level1.dat, Main\\data"}}};
  uninstall(contents, "C:\\VMTOOLS\\TOOLS");
  pressNext();
  // Each path through the link is refused and listed: the file, then the deeper folder, then the
  // link itself. What the link leads to stays as it was.
  EXPECT_EQ(listLines(), (std::vector<std::string>{"Could not delete C:\\VMTOOLS\\TOOLS\\data\\Level1.dat",
                                                   "Could not delete C:\\VMTOOLS\\TOOLS\\data\\sub",
                                                   "Could not delete C:\\VMTOOLS\\TOOLS\\data"}));
  EXPECT_EQ(readFile(outside / "Level1.dat"), "the user's");
  EXPECT_TRUE(fs::is_directory(outside / "sub"));
}

// A module directory and one [MkDirs] line that names a folder that must not be removed.
struct KeptFolderCase {
  const char* what;
  const char* directory;  // the module's
  const char* line;       // of [MkDirs]
  const char* folder;     // host folder below the prefix, empty
  friend void PrintTo(const KeptFolderCase& c, std::ostream* out) { *out << c.what; }
};

class FolderThatIsNoModules : public UninstallRun, public testing::WithParamInterface<KeptFolderCase> {};

// D: is an empty folder; E: the prefix folder, so that E:\disk_d is D:'s root by another name.
TEST_P(FolderThatIsNoModules, StaysEvenWhenEmpty) {
  const KeptFolderCase& c = GetParam();
  prefix.mapDrive('D', "disk_d");
  // E: leads to the prefix root, so "E:\disk_d" is the root of D: under another name.
  win::drives().map('E', prefix.root());
  ModuleContents contents = toolsModule();
  contents.lists = {{"MkDirs", {c.line}}};
  uninstall(contents, c.directory);
  pressNext();
  EXPECT_EQ(listLines(), std::vector<std::string>{"There were no errors."});
  EXPECT_TRUE(fs::is_directory(prefix.root() / c.folder));
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderThatIsNoModules,
                         testing::Values(KeptFolderCase{"DriveRoot", "D:\\", "Main", "disk_d"},
                                         KeptFolderCase{"DriveRootByAnotherName", "C:\\VMTOOLS\\TOOLS", "E:\\disk_d",
                                                        "disk_d"},
                                         KeptFolderCase{"SystemDirectory", "C:\\VMTOOLS\\TOOLS", "C:\\WINDOWS\\SYSTEM",
                                                        "drive_c/WINDOWS/SYSTEM"}),
                         [](const testing::TestParamInfo<KeptFolderCase>& c) { return c.param.what; });

class RecordedDirectoryNotAbsolute : public UninstallRun, public testing::WithParamInterface<const char*> {};

// An old record or a hand edit: the directory names no place of its own (not "X:\...", or with a ".." that
// no line below it may hold), so nothing is deleted, but the records go, so that the module can be
// installed afresh.
TEST_P(RecordedDirectoryNotAbsolute, LeavesEveryFileAndEmptiesTheRecords) {
  // The files lie in the real C:\VMTOOLS\TOOLS, the folder the last case reaches through "..".
  for (const char* name : {"tools.exe", "tools.ini", "data/Level1.dat"}) writeFile(toolsDir() / name, name);
  writeFile(shortcutFolder() / "Vortane Tools.desktop", "shortcut");
  // The four directories are a relative one, one with a drive but no root, one rooted without a
  // drive, and one with a "..".
  uninstall(toolsModule(), GetParam());
  pressNext();
  // The message repeats the recorded directory exactly as it was written.
  EXPECT_EQ(listLines(),
            std::vector<std::string>{"The files of Vortane Tools were left in " + std::string(GetParam())});
  // namesIn lists only the top level, so the data folder appears by its name.
  EXPECT_EQ(namesIn(toolsDir()), (std::vector<std::string>{"data", "tools.exe", "tools.ini"}));
  EXPECT_TRUE(fs::exists(shortcutFolder() / "Vortane Tools.desktop"));
  // The records are emptied exactly as in a normal uninstall, including the appended [Detour] key.
  EXPECT_EQ(vystIni(), crlfLines({"[General]", "Vyst3-Installer=Quarrow32 V2.0 Beta 02 (Build 08)", "[Moduls_Dirs]",
                                  "TOOLS=", "[Moduls_EXEs]", "TOOLS=", "[Moduls_Versions]",
                                  "TOOLS=", "[Moduls_LastInstallMode]", "TOOLS=", "[Detour]", "TOOLS="}));
}

INSTANTIATE_TEST_SUITE_P(Directories, RecordedDirectoryNotAbsolute,
                         testing::Values("VMTOOLS\\TOOLS", "C:VMTOOLS\\TOOLS", "\\VMTOOLS\\TOOLS",
                                         "C:\\VMTOOLS\\TOOLS\\..\\TOOLS"),
                         [](const testing::TestParamInfo<const char*>& c) { return "Case" + std::to_string(c.index); });

}  // namespace
