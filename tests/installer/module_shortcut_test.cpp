// A module's Start-menu shortcut, read back as a desktop entry.
#include "installer/module_shortcut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/desktop_entry_reader.h"
#include "support/temp_prefix.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The shortcut folder as the program names it under Windows; folder() gives the same folder on the
// host inside the prefix.
const std::string kWinFolder = "C:\\WINDOWS\\Start Menu\\Programs\\Vortane Manager";

// Each test gets its own prefix, with the desktop folders inside it.
class ModuleShortcut : public ::testing::Test {
 protected:
  fs::path folder() const { return prefix.driveC() / "WINDOWS" / "Start Menu" / "Programs" / "Vortane Manager"; }

  TempPrefix prefix;
  DesktopFoldersIn desktopFolders{prefix};
};

}  // namespace

TEST_F(ModuleShortcut, SlashesBecomeBlanksAndTheShortcutReadsBack) {
  // A slash would act as a path separator, so each one becomes a blank in both the file name and
  // Name; the Windows target is mapped into the prefix.
  ASSERT_TRUE(CreateModuleShortcut("Tovrikall32 MVE/EXE/BIF tool", "C:\\VMTOOLS\\TOVRIK32\\tovrik32"));
  DesktopEntry entry = readDesktopEntry(folder() / "Tovrikall32 MVE EXE BIF tool.desktop");
  EXPECT_TRUE(entry.wellFormed);
  EXPECT_EQ(entry.keys["Type"], "Application");
  EXPECT_EQ(entry.keys["Name"], "Tovrikall32 MVE EXE BIF tool");
  fs::path target = prefix.driveC() / "VMTOOLS" / "TOVRIK32" / "tovrik32";
  // Exec runs the target through env with VORTANE_PREFIX set to the prefix root, so the program
  // finds the same prefix; Path is the target's folder.
  EXPECT_EQ(withoutStartScript(entry.exec),
            (std::vector<std::string>{"env", "VORTANE_PREFIX=" + prefix.root().string(), target.string()}));
  EXPECT_EQ(entry.keys["Path"], target.parent_path().string());
  // The uninstall finds it again under the same name.
  EXPECT_EQ(win::dirSearch(kWinFolder + "\\" + ShortcutLinkName("Tovrikall32 MVE/EXE/BIF tool") + ".*"),
            std::vector<std::string>{"Tovrikall32 MVE EXE BIF tool.desktop"});
}

TEST_F(ModuleShortcut, NamesStillNoPlainFileNameFailAndWriteNothing) {
  for (const char* desc :
       {"", "..", "../x", "Tools\\Utils", "..\\..\\..\\Desktop\\evil", "C:Tools", "Which?", ".profile"}) {
    EXPECT_FALSE(CreateModuleShortcut(desc, "C:\\VMTOOLS\\T\\t")) << desc;
  }
  // The folder exists but holds no entry, and its parent holds only that folder, so nothing was
  // written next to it either.
  EXPECT_TRUE(fs::is_empty(folder()));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder().parent_path()), fs::directory_iterator()), 1);
}

TEST_F(ModuleShortcut, OnlySlashesChangeInTheName) {
  // Each slash becomes exactly one blank, so "a//b / c" keeps its length of 8, while colons and
  // other characters are left alone.
  EXPECT_EQ(ShortcutLinkName("a//b / c"), "a  b   c");
  EXPECT_EQ(ShortcutLinkName("Tools: Editor"), "Tools: Editor");
}

TEST_F(ModuleShortcut, ATargetThatCannotBeMappedFails) {
  // Q: is not mapped in this prefix, so the target has no host path and the call returns false.
  EXPECT_FALSE(CreateModuleShortcut("Tools", "Q:\\VMTOOLS\\t"));
  EXPECT_TRUE(fs::is_empty(folder())) << "the folder is made all the same";
}
