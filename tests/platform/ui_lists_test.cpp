// Drive, directory and file lists over the drives of a temporary prefix, wired as a chooser form does.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/drives.h"
#include "platform/ui/ui.h"
#include "support/ui_driver.h"

namespace {

using testing_support::UiTest;
using testing_support::writeFile;

// Drive -> directory -> file list, each step with errors ignored, as the programs' choosers wire them.
class Chooser : public ui::Form {
 public:
  // Each handler records its event before it passes the new value on, so the events list shows the
  // order in which a change moves from the drive list to the directory list and then to the file
  // list.
  Chooser() : Form("Chooser") {
    drive1.onChange = [this] {
      events.push_back("drive " + drive1.drive());
      win::tryStep([&] { dir1.setPath(drive1.drive()); });
    };
    dir1.onChange = [this] {
      events.push_back("dir " + dir1.path());
      win::tryStep([&] { file1.setPath(dir1.path()); });
    };
    file1.onClick = [this] { events.push_back("file " + file1.fileName()); };
    file1.onDblClick = [this] { events.push_back("open " + file1.fileName()); };
    file1.onPathChange = [this] { events.push_back("files " + file1.path()); };
    file1.onPatternChange = [this] { events.push_back("pattern " + file1.pattern()); };
  }
  // The tests read this list to check which events fired and in what order; the fixture empties it
  // before each test.
  std::vector<std::string> events;
  ui::DriveListBox drive1{this, "Drive1"};
  ui::DirListBox dir1{this, "Dir1"};
  ui::FileListBox file1{this, "File1"};

 protected:
  // The client area holds the drive list above the directory list on the left and the file list on
  // the right.
  void design() override {
    setClientSize(8000, 5000);
    drive1.move(120, 120, 3000, 315);
    dir1.move(120, 600, 3000, 4000);
    file1.move(3300, 120, 4000, 4500);
  }
};
// A single form object that every test in this file shares.
inline Chooser chooser;

class ListsTest : public UiTest {
 protected:
  ListsTest() {
    chooser.events.clear();  // a form's variables outlive its unloads, and so the tests before
    // The two movie names differ only in case, and art has a JPG and a gif version, so the pattern
    // tests can check case-blind matching and sorting.
    for (const char* f : {"Games/Vortane/intro.mve", "Games/Vortane/B.MvE", "Games/Vortane/notes.txt",
                          "Games/Vortane/art.JPG", "Games/Vortane/art.gif", "Games/Arcade/x.mve"})
      writeFile(prefix.driveC() / f, "x");
    // Movies is created empty, so Vortane has exactly one subdirectory for the directory list to
    // show.
    std::filesystem::create_directories(prefix.driveC() / "Games" / "Vortane" / "Movies");
    // The folder behind D: is kept here, so a test can delete it to make D: not ready.
    dData = prefix.mapDrive('D', "cdrom");
    writeFile(dData / "V2DATA" / "movies.mvl", "VMVL");
  }
  std::filesystem::path dData;
};

TEST_F(ListsTest, TheDriveListShowsTheMappedDrivesAndChangesOnlyToReadyOnes) {
  std::vector<std::string> shown;
  // The list shows each drive letter with its label in brackets; z: appears with no label.
  for (int i = 0; i < chooser.drive1.listCount(); ++i) shown.push_back(chooser.drive1.list(i));
  EXPECT_EQ(shown, (std::vector<std::string>{"c: [drive_c]", "d: [cdrom]", "z:"}));
  EXPECT_EQ(chooser.drive1.drive(), "c: [drive_c]");

  // setDrive uses only the drive letter of the path it is given. The drive list's Change then
  // opens D:'s current directory, the root, in the directory list.
  chooser.drive1.setDrive("D:\\V2DATA");
  EXPECT_EQ(chooser.drive1.drive(), "d: [cdrom]");
  EXPECT_EQ(chooser.dir1.path(), "D:\\");
  chooser.drive1.setDrive("d:");  // no change, no event
  EXPECT_EQ(chooser.events, (std::vector<std::string>{"drive d: [cdrom]", "dir D:\\", "files D:\\"}));

  // Once D:'s folder is gone, an unknown letter, the now unready d: and an empty string each throw
  // DeviceUnavailable. The check after the loop confirms the selection stayed on d:.
  std::filesystem::remove_all(dData);
  for (const char* bad : {"q:", "d: [cdrom]", ""}) {
    try {
      chooser.drive1.setDrive(bad);
      ADD_FAILURE() << "no error for " << bad;
    } catch (const win::Error& e) {
      EXPECT_EQ(e.number(), win::DeviceUnavailable) << bad;
    }
  }
  EXPECT_EQ(chooser.drive1.drive(), "d: [cdrom]");
}

// Whatever the program reads of the drive list first after its form was unloaded loads the form again, and the
// list stands on the current drive as after every load, not on the drive it showed before.
TEST_F(ListsTest, TheDriveListReadAfterAnUnloadLoadsItsFormAfresh) {
  // Each entry is a different first access after an unload. Each one must load the form again on
  // its own.
  const std::pair<const char*, std::function<void()>> firstReads[] = {
      {"drive", [] { chooser.drive1.drive(); }},           {"listIndex", [] { chooser.drive1.listIndex(); }},
      {"listCount", [] { chooser.drive1.listCount(); }},   {"list", [] { chooser.drive1.list(0); }},
      {"setDrive", [] { chooser.drive1.setDrive("c:"); }},
  };
  for (const auto& [what, read] : firstReads) {
    // Moving to d: first means that a reload landing on c: can be told apart from the list keeping
    // its old drive.
    chooser.drive1.setDrive("d:");
    chooser.unload();
    chooser.events.clear();
    read();
    EXPECT_TRUE(chooser.isLoaded()) << what;
    EXPECT_EQ(chooser.drive1.drive(), "c: [drive_c]") << what;
    EXPECT_EQ(chooser.drive1.listIndex(), 0) << what;
    EXPECT_EQ(chooser.events, std::vector<std::string>{}) << what << ": no Change, the load put the list there";
  }
}

TEST_F(ListsTest, AUserPickOfADriveThatIsNotReadyLeavesTheListsWhereTheyWere) {
  chooser.dir1.setPath("C:\\GAMES");
  std::filesystem::remove_all(dData);
  chooser.show();
  auto* combo = chooser.drive1.widget();
  // Key Down moves the user's pick from c: to d:, whose folder is gone. The pick must neither end
  // the program nor move either list, which keep the on-disk spelling "C:\Games".
  testing_support::userKey(combo, Qt::Key_Down);
  EXPECT_FALSE(ui::programState().ended);
  EXPECT_EQ(chooser.dir1.path(), "C:\\Games");
  EXPECT_EQ(chooser.file1.path(), "C:\\Games");
  try {
    // The directory list reports a drive without its folder as DiskNotReady, while the drive list
    // reports DeviceUnavailable.
    chooser.dir1.setPath("d:");
    ADD_FAILURE() << "no error for a drive without its folder";
  } catch (const win::Error& e) {
    EXPECT_EQ(e.number(), win::DiskNotReady);
  }
}

TEST_F(ListsTest, TheDirectoryListOpensPathsWithoutRegardToCaseAndSpellsThemAsOnDisk) {
  EXPECT_EQ(chooser.dir1.path(), "C:\\");
  chooser.dir1.setPath("c:\\games\\VORTANE");
  EXPECT_EQ(chooser.dir1.path(), "C:\\Games\\Vortane");
  chooser.dir1.setPath("C:\\GAMES\\vortane");  // the same directory: no Change
  EXPECT_EQ(chooser.events, (std::vector<std::string>{"dir C:\\Games\\Vortane", "files C:\\Games\\Vortane"}));

  // Negative indices walk upward: -1 is the open directory, each lower index is one parent higher,
  // and "" comes past the root. Indices from 0 up are the subdirectories, and a listIndex of -1
  // means the open directory itself is selected.
  EXPECT_EQ(chooser.dir1.list(-1), "C:\\Games\\Vortane");
  EXPECT_EQ(chooser.dir1.list(-2), "C:\\Games");
  EXPECT_EQ(chooser.dir1.list(-3), "C:\\");
  EXPECT_EQ(chooser.dir1.list(-4), "");
  EXPECT_EQ(chooser.dir1.listCount(), 1);
  EXPECT_EQ(chooser.dir1.list(0), "C:\\Games\\Vortane\\Movies");
  EXPECT_EQ(chooser.dir1.listIndex(), -1);

  try {
    chooser.dir1.setPath("C:\\Games\\Missing");
    ADD_FAILURE() << "no error for a missing directory";
  } catch (const win::Error& e) {
    EXPECT_EQ(e.number(), win::PathNotFound);
  }
  // A failed setPath leaves the previous path in place.
  EXPECT_EQ(chooser.dir1.path(), "C:\\Games\\Vortane");
  chooser.dir1.setPath("..");
  EXPECT_EQ(chooser.dir1.path(), "C:\\");  // relative to the drive's current directory, the root
}

TEST_F(ListsTest, ADriveAloneOpensItsCurrentDirectory) {
  // Setting D:'s current directory first is what makes the bare drive string open V2DATA instead
  // of the root.
  win::drives().changeDirectory("D:\\V2DATA");
  chooser.dir1.setPath("d: [cdrom]");
  EXPECT_EQ(chooser.dir1.path(), "D:\\V2DATA");
}

TEST_F(ListsTest, DoubleClickingAnEntryOpensIt) {
  chooser.dir1.setPath("C:\\Games");
  chooser.show();
  chooser.events.clear();
  // Rows: c:\, Games, then the subdirectories Arcade and Vortane.
  testing_support::userDoubleClickRow(chooser.dir1, 3);
  EXPECT_EQ(chooser.dir1.path(), "C:\\Games\\Vortane");
  EXPECT_EQ(chooser.events.front(), "dir C:\\Games\\Vortane");
  // Row 0 is the root row, so double-clicking it opens C:\.
  testing_support::userDoubleClickRow(chooser.dir1, 0);
  EXPECT_EQ(chooser.dir1.path(), "C:\\");
}

TEST_F(ListsTest, OpeningADirectoryThatVanishedReadsTheListAgain) {
  chooser.dir1.setPath("C:\\Games");
  chooser.show();
  chooser.events.clear();
  std::filesystem::remove_all(prefix.driveC() / "Games" / "Vortane");
  testing_support::userDoubleClickRow(chooser.dir1, 3);  // Vortane, gone by now
  // Opening a directory that is gone fails quietly: the path stays where it was, the list is read
  // again so only Arcade is left, and no event fires.
  EXPECT_EQ(chooser.dir1.path(), "C:\\Games");
  EXPECT_EQ(chooser.dir1.listCount(), 1);
  EXPECT_EQ(chooser.dir1.list(0), "C:\\Games\\Arcade");
  EXPECT_TRUE(chooser.events.empty());
}

TEST_F(ListsTest, TheFileListMatchesItsPatternsWithoutRegardToCase) {
  chooser.file1.setPath("C:\\GAMES\\VORTANE");
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  };
  // Names come back sorted without regard to case, so art.gif comes before art.JPG and B.MvE
  // before intro.mve. A ";" separates several patterns, and a pattern with no match gives an empty
  // list.
  const Case cases[] = {
      {"*.MVE", {"B.MvE", "intro.mve"}},
      {"*.jpg;*.gif", {"art.gif", "art.JPG"}},
      {"*.*", {"art.gif", "art.JPG", "B.MvE", "intro.mve", "notes.txt"}},
      {"*.bif", {}},
  };
  for (const Case& c : cases) {
    chooser.file1.setPattern(c.pattern);
    std::vector<std::string> names;
    for (int i = 0; i < chooser.file1.listCount(); ++i) names.push_back(chooser.file1.list(i));
    EXPECT_EQ(names, c.names) << c.pattern;
  }
  // With no row selected, fileName is empty.
  EXPECT_EQ(chooser.file1.fileName(), "");
}

TEST_F(ListsTest, FileSelectionFiresClickAndTheNameIsReported) {
  chooser.file1.setPattern("*.MVE");
  chooser.file1.setPath("C:\\Games\\Vortane");
  // In the case-blind order, index 1 is intro.mve; setting the index fires Click.
  chooser.file1.setListIndex(1);
  EXPECT_EQ(chooser.file1.fileName(), "intro.mve");
  chooser.show();
  // Row 0 is B.MvE. A user double-click fires Click and then DblClick.
  testing_support::userDoubleClickRow(chooser.file1, 0);
  EXPECT_EQ(chooser.events, (std::vector<std::string>{"pattern *.MVE", "files C:\\Games\\Vortane", "file intro.mve",
                                                      "file B.MvE", "open B.MvE"}));
  // A failed setPath throws and leaves both the path and the list as they were.
  EXPECT_THROW(chooser.file1.setPath("C:\\nowhere"), win::Error);
  EXPECT_EQ(chooser.file1.path(), "C:\\Games\\Vortane");
}

}  // namespace
