/*
 * Sets up and drives the installer under test. The constructor puts the program's globals and
 * window identity back to a fresh-process state, with C:\SETUP as the program's path. Helpers
 * write the family configuration, module archives and raw setup files into the test prefix.
 * startLibrary then fills in the identity and calls vyst_init, so a test can open the module
 * screen directly. The remaining helpers act as the user: they click list rows, step the mode
 * drop-down with arrow keys, and answer error boxes while recording what those boxes said in
 * errors.
 */
#include "installer_fixture.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include "installer/installer_state.h"
#include "installer/qwscreen2.h"
#include "platform/system.h"
#include "shared/error_box.h"
#include "shared/vyst32.h"

namespace fs = std::filesystem;
using namespace testing_support;

InstallerTest::InstallerTest() {
  // The setup directory is made up front, so putSetupFile and putModule can write into it without
  // creating it.
  fs::create_directories(setupDir());
  win::setAppPath("C:\\SETUP");
  win::setAppExeName("qrw32");
  win::setCommandLine("");
  ui::setProgramTitle("QRW32");
  // These globals outlive a single test in the process, so clearing them here keeps one test's
  // identity, paths, module table and mode names from leaking into the next.
  prog_key = prog_title = prog_version = prog_date = "";
  pfad_vyst = pfad_temp = pfad_main = pfad_data = "";
  makedirtree_probe = "mscreate.dir";
  modules = ModuleTable{};
  mode_names = {};
  module_dir = inf_dir = "";
}

bool InstallerTest::carriesTheInstallersIcon(ui::Form& screen) {
  // The shown icon is rendered at the resource image's size and both images are brought to one
  // pixel format, so only a real pixel difference makes them unequal; a missing resource gives
  // false rather than a match of two null images.
  const QImage own(":/installer/qrw32_icon.png");
  const QImage shown = screen.window()->windowIcon().pixmap(own.size()).toImage();
  return !own.isNull() && shown.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                              own.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void InstallerTest::installFamily(const std::vector<std::string>& vystIni) {
  // VYST.CFG names C:\VYST as the base directory, and vyst.ini is then written there; both use
  // CRLF line ends.
  writeFile(prefix.driveC() / "VYST.CFG", crlfLines({"[Directories]", "Vyst3=C:\\VYST"}));
  writeFile(baseDir() / "vyst.ini", crlfLines(vystIni));
}

void InstallerTest::startLibrary() {
  installFamily();
  prog_key = "QRW32";
  prog_title = "QUARROW32";
  prog_version = kVersionText;
  prog_date = "07/07/98";
  makedirtree_probe = "test.ini";
  mode_names = {"Skip", "Install", "Uninstall", "Repair", "Update"};
  // vyst_init reads the configuration installFamily has just written, so that call must come
  // first; inf_dir can only be copied from pfad_temp after vyst_init has set it.
  vyst_init();
  inf_dir = pfad_temp;
}

std::string InstallerTest::putModule(const std::string& fileName, const ModuleContents& contents) const {
  // quarrow.inf gets three fixed sections, [Module], [Installation] and [SplashScreen], in that
  // order, followed by the contents' own sections; UpdateOnly is written as 1 or 0.
  std::vector<samples::IniSection> sections = {
      {"Module",
       {"Name=" + contents.name, "Long=" + contents.longName, "Desc=" + contents.desc, "VersionMajor=" + contents.major,
        "VersionStatus=" + contents.status, "VersionMinor=" + contents.minor, "VersionBuild=" + contents.build,
        std::string("UpdateOnly=") + (contents.updateOnly ? "1" : "0")}},
      {"Installation", {"DefaultDirectory=" + contents.defaultDirectory, "EXEfile=" + contents.exeFile}},
      {"SplashScreen", contents.splashScreen}};
  sections.insert(sections.end(), contents.lists.begin(), contents.lists.end());
  // quarrow.inf is always the archive's first entry, placed ahead of any extra files.
  std::vector<samples::HogFile> entries = {{"quarrow.inf", samples::iniText(sections)}};
  entries.insert(entries.end(), contents.files.begin(), contents.files.end());
  return putSetupFile(fileName, samples::hogArchive(entries));
}

std::string InstallerTest::putSetupFile(const std::string& fileName, const std::string& bytes) const {
  writeFile(setupDir() / fileName, bytes);
  // Returns the path as the program sees it under Windows, not the host path the bytes went to.
  return "C:\\SETUP\\" + fileName;
}

void InstallerTest::expectErrorBox() {
  // The handler runs when the modal VystEMsg form appears: it copies the emsg_caption and
  // emsg_text globals into errors, then presses OK so the program can go on.
  user.onModal("VystEMsg", [this](ui::Form&) {
    errors.push_back({emsg_caption, emsg_text});
    VystEMsg.ButtonOK.click();
  });
}

void InstallerTest::clickLine(int row, Qt::KeyboardModifiers modifiers) {
  auto* list = qobject_cast<QListWidget*>(QWScreen2.List1.widget());
  // Clicking the centre of the row inside the viewport sends the click through Qt's own selection
  // handling, so Ctrl toggles the selection just as it would for a user.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
}

void InstallerTest::chooseMode(const std::string& mode) {
  auto* combo = qobject_cast<QComboBox*>(QWScreen2.ComboMode.widget());
  int target = combo->findText(QString::fromStdString(mode));
  // findText gives -1 for a mode the combo does not list; failing here keeps the key loop below
  // from running forever.
  ASSERT_GE(target, 0) << mode << " is not offered";
  // Each Down or Up key moves one entry, so going from index 1 to 3 takes two Down presses, each a
  // change the screen reacts to.
  while (combo->currentIndex() != target)
    QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}
