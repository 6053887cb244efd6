// The start procedure on an X server, which activates only the windows that the program asks it to.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "extract/tv1mode.h"
#include "extract/tv_main.h"
#include "help/nimbrel.h"
#include "start_up_fixture.h"
#include "support/x_server.h"

using namespace testing_support;

namespace {

class StartUpOnXServer : public OnXServer, public StartUp {};

// The companion is the program's first window, its active one, though the first page takes the keyboard:
// its activation sound plays once, unless sounds are off.
TEST_F(StartUpOnXServer, TheCompanionPlaysItsActivationSoundOnceAndTheFirstPageHasTheKeyboard) {
  std::filesystem::copy_file(std::filesystem::path(VM_SOURCE_DIR) / "help" / "data" / "nbactive.wav",
                             prefix.driveC() / "VYST" / "nbactive.wav");
  struct Case {
    const char* playSounds;
    std::vector<std::string> sound;
  };
  const Case cases[] = {{"PlaySounds=1", {"stop", "close", "open C:\\VYST\\nbactive.wav", "play"}},
                        {"PlaySounds=0", {"stop", "close"}}};
  for (const Case& c : cases) {
    writeFile(prefix.driveC() / "VYST" / "vortane.ini", crlfLines({"[Nimbrel]", c.playSounds}));
    user.sound().commands.clear();
    Main();
    ASSERT_TRUE(QTest::qWaitForWindowActive(TV1Mode.window())) << c.playSounds;
    QCoreApplication::processEvents();
    EXPECT_TRUE(Nimbrel.isVisible());
    EXPECT_EQ(user.sound().commands, c.sound) << c.playSounds;
    ui::tearDownAllForms();
  }
}

}  // namespace
