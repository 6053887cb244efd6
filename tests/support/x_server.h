#pragma once
// A real X server for the window tests that the offscreen platform cannot show: what reaches the screen while
// the program blocks its window thread, and what a window manager makes of the windows. One virtual server (Xvfb)
// serves the whole test process, so that the application object connects to it once; the test sees the screen through a
// connection of its own, which leaves the program's requests where they are.
#include <sys/types.h>

#include <QImage>
#include <QRect>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

struct xcb_connection_t;

namespace testing_support {

// Starts the server when none runs yet and points Qt at it (QT_QPA_PLATFORM=xcb, DISPLAY); call before the
// application object is made. Fails the test when the server cannot start.
void useXServer();

// A base to list before the fixture that makes the application object, so that it connects to the server.
struct OnXServer {
  OnXServer() { useXServer(); }
};

// The pixels of that part of the screen as the server holds them now; null when there is no server.
QImage screenPixels(const QRect& area);
// The 32-bit items of a window's property as the server holds it, such as the hints a window manager reads;
// empty when the window has none.
std::vector<uint32_t> windowProperty(unsigned long window, const char* name);

// A window's frame as the server shows it: the window on the screen, widened by the frame that the window
// manager says it drew around it (_NET_FRAME_EXTENTS); null while no window manager frames the window.
QRect windowFrame(unsigned long window);

// A real window manager on the server from construction to destruction: openbox, in its own default setup, with
// the frames it draws and what it makes of the windows' hints. Its settings and cache go to a folder of its own,
// never the user's. The constructor returns when it manages the screen, and fails the test when it cannot start.
class RealWindowManager {
 public:
  RealWindowManager();
  ~RealWindowManager();
  RealWindowManager(const RealWindowManager&) = delete;
  RealWindowManager& operator=(const RealWindowManager&) = delete;

 private:
  bool waitUntilItFramesWindows();
  std::filesystem::path home_;
  pid_t pid_ = 0;
};

// A window manager that maps each window only a while after it is shown, as one still starting with the
// session or busy elsewhere does; it lays windows out where they ask to be. It runs from construction to
// destruction, on a connection and a thread of its own.
class SlowWindowManager {
 public:
  explicit SlowWindowManager(std::chrono::milliseconds delay);
  ~SlowWindowManager();
  SlowWindowManager(const SlowWindowManager&) = delete;
  SlowWindowManager& operator=(const SlowWindowManager&) = delete;

 private:
  void run();
  std::chrono::milliseconds delay_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// Another program on the server: a small window on a connection of its own. It takes the keyboard focus
// from the program's windows, and gives the focus to one of them, as a window manager does when the user
// clicks there. Its window goes with it.
class OtherClient {
 public:
  OtherClient();  // fails the test when there is no server
  OtherClient(const OtherClient&) = delete;
  OtherClient& operator=(const OtherClient&) = delete;

  void takeFocus();
  void giveFocusTo(unsigned long window);

 private:
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
  uint32_t window_ = 0;
};

}  // namespace testing_support
