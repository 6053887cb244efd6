/*
 * Overwrites QT_QPA_PLATFORM with the offscreen platform and this screen file, which takes effect
 * only for an application object made afterwards.
 */
#include "support/offscreen_screen.h"

#include <cstdlib>
#include <string>

namespace testing_support {

OnScreen::OnScreen(const std::filesystem::path& screenFile) {
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screenFile.string()).c_str(), 1);
}

}  // namespace testing_support
