// The wizard's start procedure, on an installed family.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "extract/tv1mode.h"
#include "extract/tv_main.h"
#include "extract/wizard_state.h"
#include "help/nimbrel.h"
#include "shared/identity.h"
#include "shared/nimbrel_init.h"
#include "shared/splash.h"
#include "start_up_fixture.h"

using namespace testing_support;

TEST_F(StartUp, MainSetsTheIdentityAndShowsTheCompanionAndTheFirstPage) {
  Main();
  EXPECT_FALSE(ui::programState().ended);
  EXPECT_EQ(prog_key, "TOVRIK32");
  // The title keeps its 32 here. Only the splash caption drops it, so TOVRIKALL32 shows there as
  // TOVRIKALL.
  EXPECT_EQ(prog_title, "TOVRIKALL32");
  EXPECT_EQ(prog_version, "1.0 Beta 02 (Build 03)");
  EXPECT_EQ(prog_date, "01/14/99");
  EXPECT_EQ(pfad_main, "C:\\VYST\\TOVRIK32\\");
  EXPECT_EQ(nimbrel_url, "http://www.example.org/vortane/tovrik32/manual/");
  EXPECT_EQ(nimbrel_image, "C:\\VYST\\Nimbrel\\fs1.gif");
  // The shipped splash picture passes its test without a word; the splash stays 3000 ms, then closes.
  EXPECT_TRUE(user.messageBoxes().empty());
  // The fixture's sleeper records every wait instead of sleeping. A single 3000 means SplashEnd
  // was the only sleep during Main.
  EXPECT_EQ(waits, std::vector<uint32_t>{3000});
  EXPECT_FALSE(VystSplash.isLoaded());
  EXPECT_TRUE(Nimbrel.isVisible());
  // The companion has no owner window, so it does not stand on the first page or close with it.
  EXPECT_EQ(Nimbrel.owner(), nullptr);
  EXPECT_EQ(shownPages(), std::vector<std::string>{"TV1Mode"});
  EXPECT_EQ(TV1Mode.PageSwitch, 0);
}

TEST_F(StartUp, TheFirstPageHasTheKeyboardBesideTheCompanion) {
  Main();
  // A space typed right after start reaches the first page's focused choice. That sets mode1 to
  // MVE output and enables Next.
  userType(Qt::Key_Space);
  EXPECT_EQ(mode1, kMveFile);
  EXPECT_TRUE(TV1Mode.ButtonNext.enabled());
  EXPECT_TRUE(Nimbrel.isVisible());
}

TEST_F(StartUp, ClosingTheFirstPageEndsTheProgram) {
  Main();
  EXPECT_PROGRAM_ENDS(TV1Mode.window()->close(), 0);
}
