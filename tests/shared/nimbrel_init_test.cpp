/*
 * Checks how Nimbrel_Init records the address it is given and the path of the picture named by its
 * first argument, with pfad_vyst as the base directory. A picture that is found leaves no modal
 * box. A missing picture raises an error box but still keeps the address. An unset base directory
 * ends the program before anything is recorded.
 */
#include "shared/nimbrel_init.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/error_box.h"
#include "shared/identity.h"
#include "support/ui_driver.h"

using namespace testing_support;

namespace {

class NimbrelInit : public UiTest {
 protected:
  // Both globals start empty, so each test sees only what Nimbrel_Init wrote.
  NimbrelInit() { nimbrel_url = nimbrel_image = ""; }
  // The user reads the next error box and closes it.
  void expectErrorBox() {
    // Registered before the call so that it answers the box when it opens modally; it copies both
    // texts out before unloading the form, because the test reads them afterwards.
    user.onModal("VystEMsg", [this](ui::Form& form) {
      header = VystEMsg.ErrorHeader.caption();
      message = VystEMsg.ErrorMessage.text();
      form.unload();
    });
  }
  std::string header, message;
};

TEST_F(NimbrelInit, RecordsTheAddressAndTheCompanionPicture) {
  pfad_vyst = "C:\\VYST\\";
  writeFile(prefix.driveC() / "VYST" / "Nimbrel" / "fs1.gif", "GIF89a");
  // The first argument names the picture: fs1 becomes fs1.gif in the Nimbrel folder under
  // pfad_vyst, whose trailing backslash is not doubled.
  Nimbrel_Init("fs1", "http://www.example.org/vortane/manual/");
  EXPECT_EQ(nimbrel_url, "http://www.example.org/vortane/manual/");
  EXPECT_EQ(nimbrel_image, "C:\\VYST\\Nimbrel\\fs1.gif");
  EXPECT_TRUE(user.modalForms().empty());
}

TEST_F(NimbrelInit, AMissingPictureIsReportedAndLeftEmpty) {
  pfad_vyst = "C:\\VYST";
  expectErrorBox();
  Nimbrel_Init("fs1", "http://www.example.org/vortane/manual/");
  EXPECT_EQ(header, "Nimbrel init failed ");
  EXPECT_EQ(message, "Nimbrel-image not found. Nimbrel will not be completely available.");
  EXPECT_EQ(nimbrel_image, "");
  EXPECT_EQ(nimbrel_url, "http://www.example.org/vortane/manual/");
}

TEST_F(NimbrelInit, BeforeTheBaseDirectoryIsKnownItEndsTheProgram) {
  // Both an empty base directory and n/a count as unset, and in either case the message quotes an
  // empty value.
  for (const char* before : {"", "n/a"}) {
    pfad_vyst = before;
    expectErrorBox();
    EXPECT_PROGRAM_ENDS(Nimbrel_Init("fs1", "http://www.example.org/"), 1);
    EXPECT_EQ(header, "Assertion failed! ");
    EXPECT_EQ(message, "pfad_vyst=\"\". Start vyst_init first\r\n\r\nContact program author with this information!");
    EXPECT_EQ(nimbrel_url, "");
    // Resets the ended program before the next pass calls Nimbrel_Init again.
    ui::resetProgramState();
  }
}

}  // namespace
