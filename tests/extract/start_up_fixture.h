#pragma once
// The wizard as installed, before its start procedure runs: the program file and the shipped splash
// pictures in its main directory, the identity and directory globals still empty, and the splash's
// waits recorded instead of waited.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/system.h"
#include "shared/identity.h"
#include "wizard_fixture.h"

class StartUp : public WizardTest {
 protected:
  StartUp() {
    win::setAppPath("C:\\VYST\\TOVRIK32");
    win::setAppExeName("Tovrik32");
    for (const char* picture : {"Tovrik32.jpg", "Tovrik32.gif"})
      std::filesystem::copy_file(std::filesystem::path(VM_SOURCE_DIR) / "extract" / "data" / picture,
                                 mainDir() / picture);
    prog_key = prog_title = prog_version = prog_date = "";
    pfad_main = pfad_vyst = "";
    win::setSleeper([this](uint32_t ms) { waits.push_back(ms); });
  }
  ~StartUp() override { win::setSleeper({}); }
  std::vector<uint32_t> waits;
};
