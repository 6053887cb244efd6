#pragma once
// A screen of another size than the offscreen platform's own (800 x 800 pixels) for the window tests of a whole
// test process, described by a screen file as Qt's offscreen platform reads it, such as
// {"screens":[{"width":640,"height":480,"logicalDpi":96}],"windowFrameMargins":false}.
#include <filesystem>

namespace testing_support {

// A base to list before the fixture that makes the application object: the platform takes its screen then.
struct OnScreen {
  explicit OnScreen(const std::filesystem::path& screenFile);
};

}  // namespace testing_support
