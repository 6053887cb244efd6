// The About box on a real screen of 1024 x 768 pixels, framed by a real window manager. Its design is far
// taller than the box its load leaves: it must be centred by the latter, or its title bar lies above the screen.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QTest>
#include <string>

#include "extract/about.h"
#include "extract/tv1mode.h"
#include "support/x_server.h"
#include "wizard_fixture.h"

using namespace testing_support;

namespace {

class AboutOnScreen : public OnXServer, public WizardTest {
 protected:
  RealWindowManager windowManager;
};

std::string described(const QRect& r) {
  return std::to_string(r.left()) + ", " + std::to_string(r.top()) + " to " + std::to_string(r.right()) + ", " +
         std::to_string(r.bottom());
}

TEST_F(AboutOnScreen, TheBoxWithItsTitleBarLiesWhollyOnTheScreen) {
  TV1Mode.show();
  QRect frame;
  user.onModal("About", [&](ui::Form&) {
    QWidget* window = About.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(frame = windowFrame(window->winId())).isNull(); }, 5000))
        << "the window manager framed no About box";
    QTest::qWait(100);  // painted, for the picture
    QPixmap::fromImage(screenPixels(QRect(0, 0, 1024, 768)))
        .save(QString::fromStdString(screenshotFile("about_box_under_window_manager").string()));
    About.Command2.click();
  });
  userClick(TV1Mode.CommandAbout);
  EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(frame)) << "its frame: " << described(frame);
}

}  // namespace
