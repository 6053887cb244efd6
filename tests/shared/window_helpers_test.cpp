/*
 * Tests ShellOpen and SetFormFont against the scripted user that UiTest sets up. The recording
 * desktop stores each target it is handed and gives its verdict at once, refusing every target
 * when refuse is set. A refusal or a missing file shows the VystEMsg box, which the onModal
 * actions read and then close. One test puts in a desktop that waits on a fake opener, to check
 * that the box still comes when the verdict arrives later.
 */
#include "shared/window_helpers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <string>
#include <vector>

#include "platform/ui/desktop_services.h"
#include "shared/error_box.h"
#include "shared/splash.h"
#include "support/fake_opener.h"
#include "support/ui_driver.h"

using namespace testing_support;

namespace {

// A manual with one topic on drive C:.
class WindowHelpers : public UiTest {
 protected:
  // Only welcome.htm exists, so a path to it gets past the check that the file is there and
  // reaches the desktop, while missing.htm never does.
  WindowHelpers() { writeFile(prefix.driveC() / "MANUAL" / "welcome.htm", "<html></html>"); }
};

TEST_F(WindowHelpers, ShellOpenHandsTheTargetToTheDesktop) {
  ShellOpen("http://www.example.org/vortane/");
  ShellOpen("C:\\MANUAL\\welcome.htm");
  EXPECT_EQ(user.desktop().opened,
            (std::vector<std::string>{"http://www.example.org/vortane/", "C:\\MANUAL\\welcome.htm"}));
}

TEST_F(WindowHelpers, ShellOpenTellsWhenNoProgramOpensTheTarget) {
  user.desktop().refuse = true;
  std::vector<std::string> messages;
  // Each onModal queues exactly one answer, and a box with no answer left fails the test, so two
  // ShellOpen calls need two scripted answers.
  for (int i = 0; i < 2; ++i)
    user.onModal("VystEMsg", [&](ui::Form& box) {
      EXPECT_EQ(box.caption(), "Error");
      EXPECT_EQ(VystEMsg.ErrorHeader.caption(), "Could not open ");
      messages.push_back(VystEMsg.ErrorMessage.text());
      VystEMsg.ButtonOK.click();
    });
  ShellOpen("http://www.example.org/vortane/");
  ShellOpen("C:\\MANUAL\\welcome.htm");
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "http://www.example.org/vortane/\r\n\r\nNo program for it was found.",
                          "C:\\MANUAL\\welcome.htm\r\n\r\nNo program for it was found.",
                      }));
  // Both targets still reached the desktop: the error here comes from the desktop's verdict, not
  // from a check made beforehand.
  EXPECT_EQ(user.desktop().opened.size(), 2u);
}

TEST_F(WindowHelpers, ShellOpenTellsAtOnceWhenTheFileIsNotThere) {
  std::vector<std::string> messages;
  for (int i = 0; i < 2; ++i)
    user.onModal("VystEMsg", [&](ui::Form&) {
      EXPECT_EQ(VystEMsg.ErrorHeader.caption(), "Could not open ");
      messages.push_back(VystEMsg.ErrorMessage.text());
      VystEMsg.ButtonOK.click();
    });
  ShellOpen("C:\\MANUAL\\missing.htm");
  ShellOpen("C:\\MANUAL\\MISSING\\");
  ShellOpen("C:\\manual\\");  // a folder that is there is handed on
  EXPECT_EQ(messages, (std::vector<std::string>{"C:\\MANUAL\\missing.htm\r\n\r\nThe file was not found.",
                                                "C:\\MANUAL\\MISSING\\\r\n\r\nThe file was not found."}));
  // Only the existing folder was handed on, and in the spelling the caller gave, not the case it
  // has on disk.
  EXPECT_EQ(user.desktop().opened, std::vector<std::string>{"C:\\manual\\"});
}

TEST_F(WindowHelpers, CouldNotOpenFollowsTheVerdictWheneverItComes) {
  FakeOpener opener(prefix);
  opener.install("exit 3");
  // This replaces the recording desktop, so the target goes to the fake opener, which holds its
  // verdict until letGo.
  win::setDesktop(ui::makeDesktop());
  ShellOpen("http://www.example.org/vortane/");
  QCoreApplication::processEvents();
  // Events are processed first, so a box shown before the verdict would already be recorded here.
  EXPECT_TRUE(user.modalForms().empty()) << "a box while the opener still runs";
  std::string message;
  user.onModal("VystEMsg", [&](ui::Form&) {
    message = VystEMsg.ErrorMessage.text();
    VystEMsg.ButtonOK.click();
  });
  opener.letGo();
  // qWaitFor keeps the event loop running for up to 20 seconds until the box shows; the opener's
  // failing exit status becomes the "no program" message.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !user.modalForms().empty(); }, 20000));
  EXPECT_EQ(message, "http://www.example.org/vortane/\r\n\r\nNo program for it was found.");
}

TEST_F(WindowHelpers, SetFormFontChangesOnlyTheNameOnEveryControlWithAFont) {
  // The splash holds pictures and an image inside a picture box beside labels of several fonts.
  VystSplash.load();
  SetFormFont(VystSplash);
  EXPECT_EQ(VystSplash.lbl32.fontName(), "Tahoma");
  EXPECT_DOUBLE_EQ(VystSplash.lbl32.fontSize(), 21.75);
  EXPECT_TRUE(VystSplash.lbl32.fontBold());
  EXPECT_EQ(VystSplash.lblPlatform.fontName(), "Tahoma");
  EXPECT_DOUBLE_EQ(VystSplash.lblPlatform.fontSize(), 14.25);
  EXPECT_FALSE(VystSplash.lblPlatform.fontBold());
  // No message box showed, so controls without a font, such as the pictures, are passed over
  // without complaint.
  EXPECT_TRUE(user.messageBoxes().empty());
}

}  // namespace
