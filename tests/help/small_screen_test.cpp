// Runs on a screen of 640 x 480 pixels (9600 x 7200 twips).
#include <gtest/gtest.h>

#include "help/help_family.h"
#include "help/nimbrel.h"
#include "help/nimbrel_index.h"
#include "platform/ui/units.h"
#include "support/offscreen_screen.h"

using namespace testing_support;

namespace {

class SmallScreen : public OnScreen, public HelpTest {
 protected:
  SmallScreen() : OnScreen(VM_SOURCE_DIR "/tests/help/screen_640x480.json") {}
};

// The positions are in twips, where 9600 is the screen width.
TEST_F(SmallScreen, TheCompanionSitsAboveAndLeftOfTheLowerRightCornerWithTheTopicWindowAboveIt) {
  ASSERT_EQ(ui::screenWidth(), 9600);
  ASSERT_EQ(ui::screenHeight(), 7200);
  loadCompanion();
  // The companion's left edge.
  EXPECT_EQ(Nimbrel.left(), 6165);
  // Its bottom sits 2000 twips above the bottom of the screen.
  EXPECT_EQ(Nimbrel.top(), 7200 - Nimbrel.height() - 2000);
  EXPECT_EQ(NimbrelIndex.top(), 400);
  EXPECT_EQ(NimbrelIndex.height(), Nimbrel.top() - 400);
  // The topic window's right edge is at 8100.
  EXPECT_EQ(NimbrelIndex.left() + NimbrelIndex.width(), 6165 + 1935);
  // The tree is 480 twips shorter than its window.
  EXPECT_EQ(NimbrelIndex.TreeView1.height(), NimbrelIndex.height() - 480);
}

}  // namespace
