// The splash as an X server shows it. The start-up's wait blocks the window thread, so the splash must have
// reached the server before it: the offscreen platform draws straight into memory and cannot show that.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <chrono>

#include "platform/system.h"
#include "splash_fixture.h"
#include "support/ui_driver.h"
#include "support/x_server.h"

using namespace testing_support;

namespace {

class SplashOnScreen : public OnXServer, public Splash {
 protected:
  // Ends the splash as the start-up does, taking what the screen shows when the wait begins and what the
  // splash draws then.
  void endAndLook() {
    win::setSleeper([&](uint32_t) {
      QWidget* window = VystSplash.window();
      onScreen = screenPixels(window->geometry());
      drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    });
    SplashEnd(3000);
    win::setSleeper({});
  }
  QImage onScreen, drawn;
};

// What the splash shows when the wait starts is on the screen for the whole wait, also when it changed since
// it was first shown (as where a box of the start-up closed over it).
TEST_F(SplashOnScreen, TheWaitFindsTheSplashAsDrawnOnTheScreen) {
  copyShippedPictures();
  start(0);
  VystSplash.lblLicenseTo.setCaption("Started on an X server");
  endAndLook();
  ASSERT_FALSE(onScreen.isNull()) << "the screen could not be read";
  QPixmap::fromImage(onScreen).save(QString::fromStdString(screenshotFile("splash_on_x_server").string()));
  EXPECT_TRUE(onScreen == drawn) << "the screen shows another splash than the one drawn: black while it waits";
}

// A window manager that shows the splash only long after it was shown (here later than two seconds, the
// mapping waits of the start and of the wait's beginning together): the splash is still drawn on the screen
// once it is there, during the wait.
TEST_F(SplashOnScreen, ASplashThatTheWindowManagerShowsLateIsDrawnDuringTheWait) {
  const SlowWindowManager windowManager(std::chrono::milliseconds(2500));
  copyShippedPictures();
  start(0);
  endAndLook();
  ASSERT_FALSE(onScreen.isNull()) << "the screen could not be read";
  EXPECT_TRUE(onScreen == drawn) << "the splash that came late is not drawn: black while it waits";
}

}  // namespace
