// The splash as an X server shows it. The start-up's wait blocks the window thread, so the splash must have
// reached the server before it: the offscreen platform draws straight into memory and cannot show that.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <filesystem>

#include "platform/system.h"
#include "shared/identity.h"
#include "shared/splash.h"
#include "support/ui_driver.h"
#include "support/x_server.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Comes first, so that the application object connects to the server.
struct OnXServer {
  OnXServer() { useXServer(); }
};

class SplashOnScreen : public OnXServer, public UiTest {
 protected:
  SplashOnScreen() {
    prog_key = "TOVRIK32";
    prog_title = "TOVRIKALL32";
    prog_version = "1.0 Beta 02 (Build 03)";
    win::setAppPath("C:\\VYST\\TOVRIK32");
    win::setAppExeName("Tovrik32");
    writeFile(prefix.driveC() / "VYST.CFG", "[Directories]\r\nVyst3=C:\\VYST\r\n");
    writeFile(prefix.driveC() / "VYST" / "vyst.ini", "[General]\r\n[Moduls_Dirs]\r\nTOVRIK32=C:\\VYST\\TOVRIK32\r\n");
    const fs::path data = fs::path(VM_SOURCE_DIR) / "extract" / "data";
    fs::create_directories(prefix.driveC() / "VYST" / "TOVRIK32");
    for (const char* picture : {"Tovrik32.jpg", "Tovrik32.gif"})
      fs::copy_file(data / picture, prefix.driveC() / "VYST" / "TOVRIK32" / picture);
  }
};

// What the splash shows when the wait starts is on the screen for the whole wait, also when it changed since
// it was first shown (as where a box of the start-up closed over it).
TEST_F(SplashOnScreen, TheWaitFindsTheSplashAsDrawnOnTheScreen) {
  SplashStart(0, ui::rgb(255, 0, 0), true, false, "n/a");
  VystSplash.lblLicenseTo.setCaption("Started on an X server");
  QImage onScreen, drawn;
  win::setSleeper([&](uint32_t) {
    QWidget* window = VystSplash.window();
    onScreen = screenPixels(window->geometry());
    drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  });
  SplashEnd(3000);
  win::setSleeper({});
  ASSERT_FALSE(onScreen.isNull()) << "the screen could not be read";
  QPixmap::fromImage(onScreen).save(QString::fromStdString(screenshotFile("splash_on_x_server").string()));
  EXPECT_TRUE(onScreen == drawn) << "the screen shows another splash than the one drawn: black while it waits";
}

}  // namespace
