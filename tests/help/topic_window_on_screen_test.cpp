// The topic window framed by a real window manager: a border that can be taken hold of to resize it, on every
// side, and no title bar.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QTest>
#include <cstdint>
#include <vector>

#include "help/help_family.h"
#include "help/nimbrel.h"
#include "help/nimbrel_index.h"
#include "support/x_server.h"

using namespace testing_support;

namespace {

// The Motif window manager hints: flags, functions, decorations, ...
constexpr uint32_t kDecorationsGiven = 2;
constexpr uint32_t kDecorationBorder = 2, kDecorationTitle = 8;

class TopicWindowOnScreen : public OnXServer, public HelpTest {
 protected:
  TopicWindowOnScreen() { installIndex({"[Version]", "NBXVersion=1", "[Index]", "0, Welcome, welcome.htm"}); }
  RealWindowManager windowManager;
};

TEST_F(TopicWindowOnScreen, HasASizingBorderOnItsSidesAndNoTitleBar) {
  Nimbrel.show();
  QTest::mousePress(Nimbrel.Image1[0].widget(), Qt::LeftButton);
  ASSERT_TRUE(NimbrelIndex.isVisible());
  QWidget* window = NimbrelIndex.window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  const std::vector<uint32_t> motif = windowProperty(window->winId(), "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3u);
  ASSERT_TRUE(motif[0] & kDecorationsGiven);
  EXPECT_EQ(motif[2] & (kDecorationBorder | kDecorationTitle), kDecorationBorder);

  std::vector<uint32_t> extents;  // left, right, top, bottom
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (extents = windowProperty(window->winId(), "_NET_FRAME_EXTENTS")).size() >= 4; }, 5000))
      << "the window manager framed no topic window";
  EXPECT_GT(extents[0], 0u) << "no border on the left";
  EXPECT_GT(extents[1], 0u) << "no border on the right";
  EXPECT_GT(extents[3], 0u) << "no border below";
  EXPECT_EQ(extents[2], extents[0]) << "a title bar above the window";

  QTest::qWait(100);  // painted, for the picture
  QPixmap::fromImage(screenPixels(QRect(0, 0, 1024, 768)))
      .save(QString::fromStdString(screenshotFile("topic_window_under_window_manager").string()));
}

}  // namespace
