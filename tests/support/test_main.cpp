// The main of every test program. Unless the environment names a platform for Qt, the windows of the tests go to
// the offscreen one, so that a test program run by hand, also in a desktop session, runs as under ctest and shows
// nothing on the user's screen. A test that needs another platform or screen chooses it in its fixture
// (x_server.h, offscreen_screen.h).
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (const char* platform = std::getenv("QT_QPA_PLATFORM"); !platform || !*platform)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
