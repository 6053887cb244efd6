/*
 * Sets the program's key, title and version, its folder and its program name. It also writes the
 * family's configuration and ini file on drive C, so that the start-up finds C:\VYST as its base
 * directory. Tests then put a picture at picture(), call start and read the message boxes the
 * scripted user answered.
 */
#pragma once
// The splash of a wizard whose family is installed and whose pictures lie in its own folder, started as the
// wizard starts it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/system.h"
#include "platform/ui/message_box.h"
#include "shared/identity.h"
#include "shared/splash.h"
#include "support/ui_driver.h"

class Splash : public testing_support::UiTest {
 protected:
  Splash() {
    prog_key = "TOVRIK32";
    prog_title = "TOVRIKALL32";
    prog_version = "1.0 Beta 02 (Build 03)";
    win::setAppPath("C:\\PROGRAMS\\TOVRIK");
    win::setAppExeName("Tovrik32");
    testing_support::writeFile(prefix.driveC() / "VYST.CFG", "[Directories]\r\nVyst3=C:\\VYST\r\n");
    testing_support::writeFile(prefix.driveC() / "VYST" / "vyst.ini", "[General]\r\n");
  }
  // The picture is looked up under the program's name with .jpg in its folder, and the expected
  // sum passed to start is checked against this file.
  std::filesystem::path picture() const { return prefix.driveC() / "PROGRAMS" / "TOVRIK" / "Tovrik32.jpg"; }
  // Red is the colour the tests later read back from lbl32. The credit defaults to n/a, which the
  // splash replaces with its own credit line.
  void start(uint8_t expectedSum, std::string_view credit = "n/a") {
    SplashStart(expectedSum, ui::rgb(255, 0, 0), true, false, credit);
  }
  const std::vector<ui::MessageBoxRequest>& boxes() { return user.messageBoxes(); }
  // std::filesystem::copy_file fails when the target already exists, so this can be called only
  // once per test.
  void copyShippedPictures() {
    const std::filesystem::path data = std::filesystem::path(VM_SOURCE_DIR) / "extract" / "data";
    std::filesystem::create_directories(picture().parent_path());
    std::filesystem::copy_file(data / "Tovrik32.jpg", picture());
    std::filesystem::copy_file(data / "Tovrik32.gif", picture().parent_path() / "Tovrik32.gif");
  }
};
