/*
 * Drives SplashStart and SplashEnd through the fixture and checks the picture check, the warning
 * boxes and what each answer does. It also checks the labels' texts and places, the waits, and
 * PictureSum on its own. The expected sum is compared with the picture's PictureSum: 0 turns the
 * check off, a mismatch warns with Cancel preselected, and a missing picture warns before the
 * splash shows. Tests that start the splash more than once call SplashEnd between the starts.
 */
#include "shared/splash.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system.h"
#include "platform/ui/message_box.h"
#include "platform/ui/units.h"
#include "shared/identity.h"
#include "splash_fixture.h"
#include "support/ui_driver.h"

using namespace testing_support;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

const std::string kMissingText =
    "Splash screen image not found! Reinstall Vortane Manager please! You can still work with it by pressing OK now.";
const std::string kModifiedText =
    "Splash screen image was modified! Not good! Vortane Manager will work, but you will always have to select OK "
    "in this dialog until you have installed the right one again!";

TEST_F(Splash, AMatchingSumShowsTheSplashWithoutAWord) {
  // 0x12 XOR 0x34 is 0x26, the sum PictureSum gives for these two bytes, so start(0x26) matches.
  writeFile(picture(), "\x12\x34");
  start(0x26);
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(VystSplash.isVisible());
  // Starting the splash also sets pfad_vyst from VYST.CFG with a trailing backslash added, and
  // pfad_main from the program's folder.
  EXPECT_EQ(pfad_vyst, "C:\\VYST\\");
  EXPECT_EQ(pfad_main, "C:\\PROGRAMS\\TOVRIK\\");
}

TEST_F(Splash, ASumOfNoneTestsNothing) {
  writeFile(picture(), "anything at all");
  start(0);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(Splash, AnXorOfZeroCountsAsOne) {
  // 0x5A XOR 0x5A is 0, which the sum reports as 1, so the expected sum 1 matches.
  writeFile(picture(), "\x5A\x5A");
  start(1);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(Splash, ADifferentSumWarnsWithCancelAsDefault) {
  writeFile(picture(), "\x12\x34");
  user.answerMessageBox(ui::kIdOk);
  // 0x27 is not the picture's 0x26, so a warning is shown; answering OK keeps the splash going.
  start(0x27);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].title, "Vortane Manager warning");
  EXPECT_EQ(boxes()[0].text, kModifiedText);
  EXPECT_EQ(boxes()[0].buttons, (std::vector<int>{ui::kIdOk, ui::kIdCancel}));
  EXPECT_EQ(boxes()[0].defaultButton, ui::kIdCancel);
  EXPECT_TRUE(VystSplash.isVisible());
}

TEST_F(Splash, CancelOnTheModifiedPictureEndsTheProgram) {
  writeFile(picture(), "\x12\x34");
  user.answerMessageBox(ui::kIdCancel);
  // Cancel on this warning ends the program with code 0, not with the 1 of an error box.
  EXPECT_PROGRAM_ENDS(start(0x27), 0);
}

// With no picture, any nonzero expected sum warns. OK lets the splash show without a picture, and
// the check creates no file at the path.
TEST_F(Splash, AMissingPictureWarnsBeforeTheSplashAndIsNeverCreated) {
  user.answerMessageBox(ui::kIdOk);
  start(0x55);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, kMissingText);
  EXPECT_EQ(boxes()[0].title, "Vortane Manager warning");
  EXPECT_EQ(boxes()[0].buttons, (std::vector<int>{ui::kIdOk, ui::kIdCancel}));
  EXPECT_EQ(boxes()[0].defaultButton, ui::kIdOk);
  EXPECT_TRUE(VystSplash.isVisible());
  EXPECT_FALSE(VystSplash.Image1.hasPicture());
  EXPECT_FALSE(fs::exists(picture()));
}

TEST_F(Splash, CancelOnTheMissingPictureEndsBeforeTheSplashShows) {
  user.answerMessageBox(ui::kIdCancel);
  EXPECT_PROGRAM_ENDS(start(0x55), 0);
  // After Cancel the splash form was never shown.
  EXPECT_FALSE(VystSplash.isVisible());
}

TEST_F(Splash, ADirectoryInThePicturesPlaceIsAMissingPicture) {
  // A directory at the picture's path gets the same warning text as a missing file.
  fs::create_directories(picture());
  user.answerMessageBox(ui::kIdOk);
  start(0x55);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, kMissingText);
}

TEST_F(Splash, PicturesAreLookedUpInTheMainDirectory) {
  // A Detour entry for prog_key moves pfad_main, and the picture is then read from that folder,
  // not from the program's path.
  writeFile(prefix.driveC() / "VYST" / "vyst.ini", "[Detour]\r\nTOVRIK32=C:\\DETOUR\r\n");
  writeFile(prefix.driveC() / "DETOUR" / "Tovrik32.jpg", "\x01");
  start(1);
  EXPECT_EQ(pfad_main, "C:\\DETOUR\\");
  EXPECT_TRUE(boxes().empty());
}

TEST_F(Splash, AFamilyThatIsNotInstalledEndsBeforeTheSplashShows) {
  // Without VYST.CFG the start-up ends the program with code 1; the only modal form shown is the
  // error box, and the splash never becomes visible.
  fs::remove(prefix.driveC() / "VYST.CFG");
  writeFile(picture(), "\x01");
  user.onModal("VystEMsg", [](ui::Form& form) { form.unload(); });
  EXPECT_PROGRAM_ENDS(start(1), 1);
  EXPECT_EQ(user.modalForms(), std::vector<std::string>{"VystEMsg"});
  EXPECT_FALSE(VystSplash.isVisible());
}

TEST_F(Splash, TheTitleLosesATrailing32AndTheBadgeFollowsIt) {
  // Only a trailing 32 is cut: TOVRIKALL32 shows TOVRIKALL, QUARROW stays as it is, and 32 alone
  // leaves an empty title; in each case lbl32 reads 32.
  for (const auto& [title, shown] : {std::pair{"TOVRIKALL32"s, "TOVRIKALL"s}, {"QUARROW"s, "QUARROW"s}, {"32"s, ""s}}) {
    prog_title = title;
    writeFile(picture(), "\x01");
    start(1);
    ui::Label& front = VystSplash.lblProductName[0];
    ui::Label& shadow = VystSplash.lblProductName[1];
    EXPECT_EQ(front.caption(), shown);
    EXPECT_EQ(shadow.caption(), shown);
    // The shadow label sits 4 pixels right of and below the front label, converted to twips with
    // each axis's own factor.
    EXPECT_DOUBLE_EQ(shadow.left(), front.left() + 4 * ui::twipsPerPixelX());
    EXPECT_DOUBLE_EQ(shadow.top(), front.top() + 4 * ui::twipsPerPixelY());
    EXPECT_EQ(VystSplash.lbl32.caption(), "32");
    // lbl32 is placed from the front label's right edge, so it follows the width of the title.
    EXPECT_DOUBLE_EQ(VystSplash.lbl32.left(), front.left() + front.width() - 720);
    EXPECT_EQ(VystSplash.lbl32.foreColor(), ui::rgb(255, 0, 0));
    // Ends the splash so that the next pass can start it again.
    SplashEnd();
  }
}

// The title stands 3 pixels above the window's top edge, its capitals a Windows ascent below that: the top
// rows above their ink show the white of the window, and no letter loses its top.
TEST_F(Splash, TheTitleLeavesTheTopThreeRowsWhite) {
  writeFile(picture(), "\x01");
  start(1);
  // grab renders the widget into memory, so this checks what the splash draws, not what the screen
  // shows.
  const QImage drawn = VystSplash.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect title =
      VystSplash.lblProductName[0].widget()->geometry().united(VystSplash.lblProductName[1].widget()->geometry());
  // The white rows prove something only when the title's box starts above the window, so the test
  // requires that first.
  ASSERT_LT(title.top(), 0) << "the title's box reaches above the window";
  // The licence label must not overlap the title, or its ink could fall into the rows being
  // checked.
  ASSERT_FALSE(title.intersects(VystSplash.lblLicenseTo.widget()->geometry()));
  for (int y = 0; y < 3; ++y)
    for (int x = title.left(); x <= title.right(); ++x)
      ASSERT_EQ(drawn.pixel(x, y), qRgb(255, 255, 255)) << "ink of the title at " << x << ", " << y;
}

TEST_F(Splash, TheCreditLineStandsInForACreditThatIsNoValue) {
  // Empty, blank and n/a credits all fall back to kLibraryCreditLine; any other text is shown as
  // given.
  for (const auto& [credit, shown] : {std::pair{""s, std::string(kLibraryCreditLine)},
                                      {"   "s, std::string(kLibraryCreditLine)},
                                      {"n/a"s, std::string(kLibraryCreditLine)},
                                      {"Licensed to the reader"s, "Licensed to the reader"s}}) {
    writeFile(picture(), "\x01");
    start(1, credit);
    EXPECT_EQ(VystSplash.lblLicenseTo.caption(), shown);
    // The version label puts Version and a space before prog_version.
    EXPECT_EQ(VystSplash.lblVersion.caption(), "Version 1.0 Beta 02 (Build 03)");
    SplashEnd();
  }
}

TEST_F(Splash, SplashEndWaitsThenCloses) {
  std::vector<uint32_t> waits;
  // The sleeper records each wait instead of sleeping, so the test runs without delay and sees the
  // milliseconds asked for.
  win::setSleeper([&](uint32_t ms) { waits.push_back(ms); });
  writeFile(picture(), "\x01");
  start(1);
  SplashEnd(3000);
  // SplashEnd unloads the form, so the second start loads it afresh.
  EXPECT_FALSE(VystSplash.isLoaded());
  start(1);
  SplashEnd();
  win::setSleeper({});
  // SplashEnd without an argument still calls the sleeper, with 0.
  EXPECT_EQ(waits, (std::vector<uint32_t>{3000, 0}));
}

TEST(PictureSum, CombinesEveryByteOnce) {
  TempPrefix prefix;
  // 70001 bytes span more than one 65536-byte block. The nonzero bytes at the start, at the second
  // block's first byte and at the end give 0x10 XOR 0x01 XOR 0x02 = 0x13, but only if every block
  // is read and no byte is read twice.
  std::string big(70001, '\0');
  big[0] = '\x10';
  big[65536] = '\x01';  // the second block
  big[70000] = '\x02';
  const std::pair<std::string, uint8_t> cases[] = {
      {"", 1}, {"\x7F", 0x7F}, {"\x12\x34", 0x26}, {"\xFF\xFF", 1}, {big, 0x13},
  };
  for (const auto& [bytes, sum] : cases) {
    writeFile(prefix.driveC() / "p.jpg", bytes);
    EXPECT_EQ(PictureSum("C:\\p.jpg"), sum) << bytes.size();
  }
  // A missing file gives no sum rather than a number, and the lookup creates no file.
  EXPECT_EQ(PictureSum("C:\\missing.jpg"), std::nullopt);
  EXPECT_FALSE(fs::exists(prefix.driveC() / "missing.jpg"));
}

TEST_F(Splash, TheWaitFindsTheSplashDrawnOnTheScreen) {
  copyShippedPictures();
  start(0);
  // The wait blocks the program: what the screen shows then is what was drawn before it.
  QImage onScreen, drawn;
  // grabWindow reads what the screen holds for the window's id, while grab renders the widget
  // again. Equal images mean the splash reached the screen before the wait started.
  win::setSleeper([&](uint32_t) {
    QWidget* window = VystSplash.window();
    onScreen = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  });
  SplashEnd(3000);
  win::setSleeper({});
  ASSERT_FALSE(drawn.isNull());
  // A null screen image means nothing of the window could be read, and the message tells that
  // apart from a picture that differs.
  EXPECT_TRUE(onScreen == drawn) << (onScreen.isNull() ? "nothing of the splash is on the screen"
                                                       : "the screen shows another splash than the window's");
  // Saved after the check, so the screenshot is kept whether or not the images matched.
  QPixmap::fromImage(onScreen).save(QString::fromStdString(screenshotFile("splash_during_wait").string()));
}

TEST_F(Splash, Screenshot) {
  copyShippedPictures();
  start(0);
  // With the shipped pictures both image controls get a picture; the sum 0 skips the check on
  // them.
  EXPECT_TRUE(VystSplash.Image1.hasPicture());
  EXPECT_TRUE(VystSplash.ImageVM.hasPicture());
  saveScreenshot(VystSplash, "splash");
}

}  // namespace
