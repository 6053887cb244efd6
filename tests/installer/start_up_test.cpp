// The installer's start procedure and its base-directory screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "installer/installer_state.h"
#include "installer/qw_main.h"
#include "installer/qwscreen1.h"
#include "installer/qwscreen2.h"
#include "installer_fixture.h"
#include "platform/drives.h"
#include "shared/vyst32.h"
#include "support/file_size_limit.h"
#include "support/planted_link.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The installer line of the [General] section that every vyst.ini the installer creates or
// completes is expected to end with.
const std::string kGeneral = "Vyst3-Installer=Quarrow32 V2.0 Beta 02 (Build 08)";
// The caption and text of each error box the start procedure may show, compared with the boxes
// recorded in errors.
const ErrorSeen kNoDir{"No dir specified", "Enter a directory for Vyst3!"};
const ErrorSeen kInvalidDir{"Invalid dir", "Could not install Vyst3 in that directory. Choose another!"};
const ErrorSeen kAccessError{"Access error", "Could not create/write file C:\\VYST.CFG"};
const ErrorSeen kNoModules{"No modules",
                           "No *.QRM modules found in current directory, nothing to install! Exiting program..."};
// Expected when the base-directory screen is closed without any button, so no base directory was
// chosen.
const ErrorSeen kNotInstalled{"Vyst32 error", "Vyst3 is not properly installed!"};

// Helpers for the start-up tests: they take a picture of drive C: and script what the user does on
// the base-directory screen.
class StartUp : public InstallerTest {
 protected:
  // C:\VYST.CFG in whatever case it was created.
  fs::path cfg() const { return win::drives().toHost("C:\\VYST.CFG"); }

  // Every file and folder below drive C:, as paths relative to it.
  std::set<std::string> treeOfDriveC() const {
    std::set<std::string> tree;
    // The iterator yields folders as well as files, so even a folder that is made and left empty
    // changes the set.
    for (auto& entry : fs::recursive_directory_iterator(prefix.driveC()))
      tree.insert(entry.path().lexically_relative(prefix.driveC()).string());
    return tree;
  }

  // The user acts on the base-directory screen when it comes up; it must be closed by then.
  void onBaseDirectoryScreen(std::function<void()> action) {
    // The handler must be registered before Main runs. It fires when Main shows QWScreen1 modally,
    // and it ignores the form it is given because QWScreen1 is reached as a global.
    user.onModal("QWScreen1", [action](ui::Form&) { action(); });
  }
  // One attempt, which the screen either accepts or refuses with an error box while it stays up.
  void typeAndPressNext(const std::string& directory) {
    QWScreen1.TextDir.setText(directory);
    userClick(QWScreen1.ButtonNext);
  }

  // The start procedure runs through to the module screen, which ends the program with its box while no
  // module archive lies beside the program. Error boxes on the way are closed; errors holds them all.
  void runMainToNoModules(int boxesOnTheWay = 0) {
    // The loop arms one box for each error on the way plus the final no-modules box, so
    // boxesOnTheWay = 2 arms three boxes.
    for (int i = 0; i <= boxesOnTheWay; ++i) expectErrorBox();
    EXPECT_PROGRAM_ENDS(Main(), 1);
    ASSERT_FALSE(errors.empty());
    // However many boxes came before, the no-modules box must be the last one recorded.
    EXPECT_EQ(errors.back(), kNoModules);
  }
};

}  // namespace

TEST_F(StartUp, WithABaseDirectoryTheLibraryStartsAtOnce) {
  installFamily();
  runMainToNoModules();
  // VystEMsg is the form of the no-modules box, and it is the only modal form, so the
  // base-directory screen never showed.
  EXPECT_EQ(user.modalForms(), std::vector<std::string>{"VystEMsg"}) << "no base-directory screen";
  EXPECT_EQ(prog_key, "QRW32");
  EXPECT_EQ(prog_title, "QUARROW32");
  EXPECT_EQ(prog_version, "2.0 Beta 02 (Build 08)");
  EXPECT_EQ(prog_date, "07/07/98");
  EXPECT_EQ(mode_names, (std::array<std::string, kModeCount>{"Skip", "Install", "Uninstall", "Repair", "Update"}));
  EXPECT_EQ(makedirtree_probe, "test.ini");
  // Each library path ends with a backslash. The temporary folder lies below the base directory,
  // and the INF folder is that same temporary folder.
  EXPECT_EQ(pfad_vyst, "C:\\VYST\\");
  EXPECT_EQ(pfad_temp, "C:\\VYST\\_Temp\\");
  EXPECT_EQ(inf_dir, pfad_temp);
  EXPECT_EQ(pfad_main, "C:\\SETUP\\");
}

TEST_F(StartUp, WithoutABaseDirectoryTheScreenCreatesItWithItsParents) {
  // Every caption, the icon, the picture and the fonts are checked while the screen is up, before
  // Next accepts the proposed directory unchanged.
  onBaseDirectoryScreen([this] {
    EXPECT_EQ(QWScreen1.caption(), "Vortane Manager QUARROW32");
    EXPECT_TRUE(carriesTheInstallersIcon(QWScreen1));
    EXPECT_EQ(QWScreen1.LabelSup.caption(),
              "Quarrow has detected, that no Vyst3-module has yet been installed, so we need to install Vyst3 "
              "first. Please specify a directory, where to install Vyst3:");
    EXPECT_EQ(QWScreen1.LabelLong.caption(),
              "(Note: Additionally a small file called C:\\VYST.CFG will be created, please make sure that you "
              "have write access to C:\\ and there are at least 512 bytes free on C:)");
    EXPECT_EQ(QWScreen1.LabelProgVersion.caption(), "V2.0 Beta 02 (Build 08) - 07/07/98");
    EXPECT_EQ(QWScreen1.TextDir.text(), "C:\\VMTOOLS\\_VYST");
    EXPECT_EQ(QWScreen1.ButtonBack.caption(), "< &Back");
    EXPECT_EQ(QWScreen1.ButtonNext.caption(), "&Next >");
    EXPECT_EQ(QWScreen1.ButtonCancel.caption(), "&Cancel");
    EXPECT_TRUE(QWScreen1.Image1.hasPicture());
    // Only controls that carry a font are checked, and each of them must use Tahoma.
    for (ui::Control* c : QWScreen1.controls()) {
      if (c->hasFont()) {
        EXPECT_EQ(c->fontName(), "Tahoma") << c->name();
      }
    }
    saveScreenshot(QWScreen1, "installer_base_directory_screen");
    userClick(QWScreen1.ButtonNext);
    // Next on a valid directory unloads the screen rather than merely hiding it, so Main can go
    // on.
    EXPECT_FALSE(QWScreen1.isLoaded());
  });
  runMainToNoModules();

  fs::path made = prefix.driveC() / "VMTOOLS" / "_VYST";
  EXPECT_EQ(readFile(made / "vyst.ini"), crlfLines({"[General]", kGeneral}));
  EXPECT_EQ(readFile(cfg()), crlfLines({"[Directories]", "Vyst3=C:\\VMTOOLS\\_VYST"}));
  // The library writes test.ini as a probe of the new directory (makedirtree_probe names it) and
  // removes it afterwards.
  EXPECT_FALSE(fs::exists(made / "test.ini")) << "the probe is gone";
  EXPECT_EQ(pfad_vyst, "C:\\VMTOOLS\\_VYST\\") << "the library started from the new directory";
  // Only the no-modules box was shown, so the proposed directory was accepted at the first press.
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(StartUp, CfgNamingADirectoryWithoutVystIniShowsTheScreenAndCancelEndsAtOnce) {
  // C:\VYST.CFG names C:\OLD, but no vyst.ini lies there, so the family does not count as
  // installed and the screen appears.
  writeFile(cfg(), crlfLines({"[Directories]", "Vyst3=C:\\OLD"}));
  fs::create_directories(prefix.driveC() / "OLD");
  std::set<std::string> before = treeOfDriveC();
  onBaseDirectoryScreen([] { userClick(QWScreen1.ButtonCancel); });
  EXPECT_PROGRAM_ENDS(Main(), 0);
  EXPECT_EQ(user.modalForms(), std::vector<std::string>{"QWScreen1"});
  // Cancel ends the program with code 0 and leaves both the drive tree and the old C:\VYST.CFG
  // exactly as they were.
  EXPECT_EQ(treeOfDriveC(), before);
  EXPECT_EQ(readFile(cfg()), crlfLines({"[Directories]", "Vyst3=C:\\OLD"}));
}

TEST_F(StartUp, ClosingTheScreenLeadsToTheLibrarysFatalBox) {
  std::set<std::string> before = treeOfDriveC();
  // Closing the window is neither Next nor Cancel. The library then finds no base directory and
  // ends with its fatal box and code 1.
  onBaseDirectoryScreen([] { QWScreen1.window()->close(); });
  expectErrorBox();
  EXPECT_PROGRAM_ENDS(Main(), 1);
  EXPECT_EQ(errors, std::vector<ErrorSeen>{kNotInstalled});
  EXPECT_EQ(treeOfDriveC(), before);
}

TEST_F(StartUp, EachRefusedDirectoryCreatesNothingAndTheNextTrySucceeds) {
  struct Case {
    const char* typed;
    ErrorSeen box;
  };
  // A blank entry, one of spaces only and " n/a " count as no directory. Every other case is a
  // directory the screen refuses for its form or its drive.
  const Case cases[] = {
      {"", kNoDir},
      {"   ", kNoDir},
      {" n/a ", kNoDir},
      {"VYST", kInvalidDir},                      // relative to the current directory
      {"C:VYST", kInvalidDir},                    // relative to drive C:'s current directory
      {"\\VYST", kInvalidDir},                    // on the current drive
      {"C:/VYST", kInvalidDir},                   // "/" is no separator for the directory tree
      {"1:\\VYST", kInvalidDir},                  // no drive letter
      {"Q:\\VYST", kInvalidDir},                  // a drive that is not there
      {"C:\\WINDOWS\\SYSTEM\\a<b", kInvalidDir},  // no Windows name
  };
  std::set<std::string> before = treeOfDriveC();
  // Each refused entry must show its box, keep the screen up and leave drive C: untouched. The
  // final entry, three levels below the root, is then accepted and creates every parent.
  onBaseDirectoryScreen([&] {
    for (const Case& c : cases) {
      typeAndPressNext(c.typed);
      ASSERT_FALSE(errors.empty()) << c.typed;
      EXPECT_EQ(errors.back(), c.box) << c.typed;
      EXPECT_TRUE(QWScreen1.isVisible()) << c.typed;
      EXPECT_EQ(treeOfDriveC(), before) << c.typed;
    }
    typeAndPressNext("C:\\A\\B\\C");
    EXPECT_FALSE(QWScreen1.isLoaded());
  });
  // Ten refused cases give ten boxes on the way before the no-modules box, so errors ends with
  // eleven entries.
  runMainToNoModules(static_cast<int>(std::size(cases)));
  EXPECT_EQ(errors.size(), std::size(cases) + 1);
  EXPECT_EQ(readFile(cfg()), crlfLines({"[Directories]", "Vyst3=C:\\A\\B\\C"}));
  EXPECT_EQ(readFile(prefix.driveC() / "A" / "B" / "C" / "vyst.ini"), crlfLines({"[General]", kGeneral}));
}

TEST_F(StartUp, ACfgThatCannotBeWrittenStaysAsItWasAndTheNextTrySucceeds) {
  // The 200 characters of [Notes] make the rewritten C:\VYST.CFG larger than the 120-byte limit,
  // while the new two-line vyst.ini of about sixty bytes stays below it.
  const std::string older = crlfLines({"[Directories]", "Vyst3=C:\\OLD", "[Notes]", "Text=" + std::string(200, 'x')});
  writeFile(cfg(), older);
  onBaseDirectoryScreen([&] {
    // A file size limit that the new vyst.ini fits and the rewritten C:\VYST.CFG does not, as on a full disk.
    {
      // The limit holds only inside this block. The Next below retries C:\NEW, because the text is
      // still in the field.
      FileSizeLimit limit(120);
      typeAndPressNext("C:\\NEW");
    }
    // The failed write shows only the access-error box and keeps the old file intact.
    ASSERT_EQ(errors, std::vector<ErrorSeen>{kAccessError});
    EXPECT_EQ(readFile(cfg()), older);
    EXPECT_TRUE(QWScreen1.isVisible());
    userClick(QWScreen1.ButtonNext);
  });
  // One box on the way, the access error, comes before the no-modules box.
  runMainToNoModules(1);
  // The rewrite changes only the Vyst3 line, and the [Notes] section survives it.
  EXPECT_EQ(readFile(cfg()), crlfLines({"[Directories]", "Vyst3=C:\\NEW", "[Notes]", "Text=" + std::string(200, 'x')}));
  EXPECT_EQ(std::distance(fs::directory_iterator(prefix.driveC()), fs::directory_iterator()), 4)
      << "no temporary file is left beside C:\\VYST.CFG (WINDOWS, SETUP, NEW, VYST.CFG)";
}

TEST_F(StartUp, TheDirectoryIsTrimmedAndRecordedAsTyped) {
  // Maps drive D: to a host folder so that d:\Tools\Vyst can be created there.
  fs::path d = prefix.mapDrive('D', "disk_d");
  // The typed text has blanks at both ends and a lower-case drive letter. The blanks go, the case
  // stays, and pfad_vyst gains a trailing backslash.
  onBaseDirectoryScreen([this] { typeAndPressNext("  d:\\Tools\\Vyst  "); });
  runMainToNoModules();
  EXPECT_EQ(readFile(cfg()), crlfLines({"[Directories]", "Vyst3=d:\\Tools\\Vyst"}));
  EXPECT_TRUE(fs::exists(d / "Tools" / "Vyst" / "vyst.ini"));
  EXPECT_EQ(pfad_vyst, "d:\\Tools\\Vyst\\");
}

TEST_F(StartUp, ADirectoryWithAVystIniKeepsItsRecordsAndGainsTheInstallerLine) {
  // An existing vyst.ini is not replaced. Its sections stay first, and the [General] section with
  // the installer line is added after them.
  writeFile(prefix.driveC() / "FAMILY" / "vyst.ini", crlfLines({"[Moduls_Dirs]", "TOVRIK32=C:\\FAMILY\\TOVRIK32"}));
  onBaseDirectoryScreen([this] { typeAndPressNext("C:\\FAMILY"); });
  runMainToNoModules();
  EXPECT_EQ(readFile(prefix.driveC() / "FAMILY" / "vyst.ini"),
            crlfLines({"[Moduls_Dirs]", "TOVRIK32=C:\\FAMILY\\TOVRIK32", "[General]", kGeneral}));
}

// The screen has neither a default nor a cancel button: Enter and Esc while typing press nothing.
TEST_F(StartUp, BackEnterAndEscDoNothingAndOnlyNextGoesOn) {
  onBaseDirectoryScreen([this] {
    // Each press is tried in turn while the screen is up. None may close it, end the program or
    // create the proposed directory.
    const std::pair<const char*, std::function<void()>> presses[] = {
        {"Back", [] { userClick(QWScreen1.ButtonBack); }},
        {"Enter", [] { userKey(QWScreen1.TextDir.widget(), Qt::Key_Return); }},
        {"Esc", [] { userKey(QWScreen1.TextDir.widget(), Qt::Key_Escape); }},
    };
    for (const auto& [name, press] : presses) {
      press();
      EXPECT_TRUE(QWScreen1.isVisible()) << name;
      EXPECT_FALSE(ui::programState().ended) << name;
    }
    EXPECT_FALSE(fs::exists(prefix.driveC() / "VMTOOLS"));
    // Only Next goes on, and it takes the proposed directory unchanged.
    userClick(QWScreen1.ButtonNext);
  });
  runMainToNoModules();
  EXPECT_TRUE(fs::exists(prefix.driveC() / "VMTOOLS" / "_VYST" / "vyst.ini"));
}

TEST_F(StartUp, WithoutTahomaTheScreenEndsTheProgramWithTheFontBox) {
  // Without tahoma.ttf in the fonts folder the screen fails before it is shown. The font-error box
  // ends the program with code 1, and no base directory is made.
  fs::remove(prefix.driveC() / "WINDOWS" / "FONTS" / "tahoma.ttf");
  expectErrorBox();
  EXPECT_PROGRAM_ENDS(Main(), 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].caption, "Font error");
  EXPECT_EQ(user.modalForms(), std::vector<std::string>{"VystEMsg"});
  EXPECT_FALSE(fs::exists(prefix.driveC() / "VMTOOLS"));
}

TEST_F(StartUp, WithAModuleBesideTheProgramTheModuleScreenShowsModelessWithoutOwner) {
  // With the family already installed, the base-directory screen is skipped. With TOOLS.QRM beside
  // the program, Main returns with the module screen up, neither modal nor owned, proposing the
  // module's default directory.
  installFamily();
  ModuleContents tools;
  tools.name = "TOOLS";
  tools.longName = "Vortane Tools";
  tools.defaultDirectory = "C:\\VMTOOLS\\TOOLS";
  putModule("TOOLS.QRM", tools);
  Main();
  EXPECT_FALSE(ui::programState().ended);
  EXPECT_TRUE(user.modalForms().empty());
  EXPECT_TRUE(QWScreen2.isVisible());
  EXPECT_EQ(QWScreen2.owner(), nullptr);
  EXPECT_EQ(QWScreen2.List1.list(0), "Install Vortane Tools in C:\\VMTOOLS\\TOOLS");
}

TEST_F(StartUp, TheNewBaseDirectoryDecidesTheDriveTheModulesAreProposedOn) {
  prefix.mapDrive('D', "disk_d");
  ModuleContents tools;
  tools.name = "TOOLS";
  tools.longName = "Vortane Tools";
  tools.defaultDirectory = "C:\\VMTOOLS\\TOOLS";
  putModule("TOOLS.QRM", tools);
  // The module's default lies on C:, yet once D:\VYST is typed as the base directory the proposal
  // moves to D:, and inf_dir follows the new base directory as well.
  onBaseDirectoryScreen([this] { typeAndPressNext("D:\\VYST"); });
  Main();
  EXPECT_FALSE(ui::programState().ended);
  EXPECT_EQ(QWScreen2.List1.list(0), "Install Vortane Tools in D:\\VMTOOLS\\TOOLS");
  EXPECT_EQ(inf_dir, "D:\\VYST\\_Temp\\");
}

// Parameterised over where the planted links point: nowhere, or at a file outside the prefix.
class StartUpBesideALink : public StartUp, public ::testing::WithParamInterface<LinkTarget> {};

TEST_P(StartUpBesideALink, TheBaseDirectoryScreenWritesNothingThroughALink) {
  // Links stand at C:\VYST.CFG, at the new vyst.ini and at the probe test.ini before Next is
  // pressed. Both real files must come out as plain files with the expected contents.
  PlantedLink cfgLink(prefix.driveC() / "VYST.CFG", prefix.root() / "outside", GetParam());
  PlantedLink iniLink(prefix.driveC() / "NEW" / "vyst.ini", prefix.root() / "outside", GetParam());
  PlantedLink probeLink(prefix.driveC() / "NEW" / "test.ini", prefix.root() / "outside", GetParam());
  onBaseDirectoryScreen([this] { typeAndPressNext("C:\\NEW"); });
  runMainToNoModules();
  EXPECT_TRUE(cfgLink.outsideUnchanged());
  EXPECT_TRUE(iniLink.outsideUnchanged());
  EXPECT_TRUE(probeLink.outsideUnchanged());
  // For the probe, the link itself must also be left as it was, not only its target.
  EXPECT_TRUE(probeLink.linkLeftAlone());
  ASSERT_TRUE(isPlainFile(prefix.driveC() / "VYST.CFG"));
  EXPECT_EQ(readFile(prefix.driveC() / "VYST.CFG"), crlfLines({"[Directories]", "Vyst3=C:\\NEW"}));
  ASSERT_TRUE(isPlainFile(prefix.driveC() / "NEW" / "vyst.ini"));
  EXPECT_EQ(readFile(prefix.driveC() / "NEW" / "vyst.ini"), crlfLines({"[General]", kGeneral}));
}
// Each test runs once for each link target and is named by linkTargetName.
INSTANTIATE_TEST_SUITE_P(Targets, StartUpBesideALink, ::testing::Values(LinkTarget::Nowhere, LinkTarget::OutsideFile),
                         linkTargetName);
