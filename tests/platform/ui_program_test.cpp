// The real start-up and event loop, without a test hook. The program makes its own application object and ends
// it again, so these tests have a test program of their own: no other test's application object may be there.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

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
  // Runs the program "demo" with that start procedure; its exit status.
  static int runDemo(const std::function<void()>& startProcedure) {
    char name[] = "demo";
    char* argv[] = {name, nullptr};
    return ui::runProgram(1, argv, startProcedure);
  }
  testing_support::TempPrefix prefix;
};

TEST_F(ProgramTest, TheEventLoopEndsWhenTheLastFormIsUnloaded) {
  int status = runDemo([] {
    demo::helpCompanion.show();
    QTimer::singleShot(0, [] { ui::dispatch([] { demo::helpCompanion.unload(); }); });
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(demo::helpCompanion.unloads, 1);
  EXPECT_FALSE(demo::helpCompanion.isLoaded());
}

// What the window layer sets up in the application object, such as its routing of keys, it sets up again in a
// program started after another in the same process.
TEST_F(ProgramTest, AProgramStartedAgainSeesItsKeysAsTheFirstDid) {
  for (int run = 1; run <= 2; ++run) {
    demo::resetVariables();
    int status = runDemo([] {
      demo::page.show();
      QTimer::singleShot(0, [] {
        QTest::keyClick(demo::page.list1.widget(), Qt::Key_A);
        demo::page.pageSwitch = true;
        ui::dispatch([] { demo::page.unload(); });
      });
    });
    EXPECT_EQ(status, 0) << "run " << run;
    EXPECT_EQ(demo::page.keys, (std::vector<std::pair<int, int>>{{65, 0}})) << "the page's preview, run " << run;
  }
}

}  // namespace
