// The real start-up and event loop, without a test hook. The program makes its own application object and ends
// it again, so these tests have a test program of their own: no other test's application object may be there.
#include <gtest/gtest.h>

#include <QTimer>

#include "demo_forms.h"
#include "platform/system.h"
#include "platform/ui/application.h"
#include "support/temp_prefix.h"

namespace {

// What the start-up sets up for the program (the desktop, the sound device, the program's file) is put back.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() { demo::resetVariables(); }
  ~ProgramTest() override {
    win::setDesktop(nullptr);
    win::setSoundDevice(nullptr);
    win::forgetApplication();
  }
  testing_support::TempPrefix prefix;
};

TEST_F(ProgramTest, TheEventLoopEndsWhenTheLastFormIsUnloaded) {
  int argc = 1;
  char name[] = "demo";
  char* argv[] = {name, nullptr};
  int status = ui::runProgram(argc, argv, [] {
    demo::helpCompanion.show();
    QTimer::singleShot(0, [] { ui::dispatch([] { demo::helpCompanion.unload(); }); });
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(demo::helpCompanion.unloads, 1);
  EXPECT_FALSE(demo::helpCompanion.isLoaded());
}

}  // namespace
