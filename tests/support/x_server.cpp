/*
 * Starts one Xvfb on first use and keeps it for the rest of the test process, reading back the
 * display number it picks. Tests look at that server through short-lived connections of their own:
 * screen pixels, 32-bit window properties and frame rectangles. Three helpers put actors on the
 * same server: openbox spawned with a private XDG folder and waited on until it frames a probe
 * window, a thread that grants configure requests at once but delays map requests, and a client
 * owning a small window that moves the keyboard focus. Each helper connects through
 * connectToServer, which yields null when the server never started, and checks for that first;
 * useXServer must run before the application object so that Qt picks up DISPLAY.
 */
#include "support/x_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

extern char** environ;

namespace testing_support {
namespace {

// The server runs as long as the test process; it is stopped when the process ends.
class VirtualServer {
 public:
  VirtualServer() {
    int pipeEnds[2];
    // A failed pipe leaves pid_ at 0 and display_ empty, so useXServer fails the test and
    // connectToServer returns null.
    if (::pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The server writes the number of the display it found free to descriptor 3.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
    // The server's output goes to /dev/null so that it stays out of the test log.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("Xvfb"),      const_cast<char*>("-displayfd"), const_cast<char*>("3"),
                    const_cast<char*>("-screen"),   const_cast<char*>("0"),          const_cast<char*>("1024x768x24"),
                    const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),        nullptr};
    // The PATH lookup finds Xvfb, and the child inherits the test's own environment.
    const bool started = ::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string number;
    char c;
    while (started && ::read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(pipeEnds[0]);
    // Resetting pid_ on a failed spawn keeps the destructor from signalling a process that was
    // never started.
    if (!started) pid_ = 0;
    // If the server exited before writing, display_ stays empty even though pid_ is set, and every
    // helper then treats the server as absent.
    if (!number.empty()) display_ = ":" + number;
  }
  // The static instance is destroyed at process exit; SIGTERM followed by waitpid reaps the server
  // so that no zombie or stray Xvfb is left.
  ~VirtualServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  VirtualServer(const VirtualServer&) = delete;
  VirtualServer& operator=(const VirtualServer&) = delete;

  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;  // empty when the server did not start
};

// As a function-local static, the server is started once, on the first call, and C++ guarantees
// that initialisation even if threads race to make it.
VirtualServer& server() {
  static VirtualServer running;
  return running;
}

using Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

// A connection of the test's own: the program's requests still waiting in its connection stay there.
Connection connectToServer() {
  // When there is no display, no connection is attempted and the pointer starts out null.
  Connection connection(server().display().empty() ? nullptr : xcb_connect(server().display().c_str(), nullptr),
                        xcb_disconnect);
  // xcb_connect hands back an object even when it fails, flagged by xcb_connection_has_error;
  // resetting it turns that case into null, so callers test only for null.
  if (connection && xcb_connection_has_error(connection.get())) connection.reset();
  return connection;
}

// xcb allocates replies and errors with malloc, so they are released with std::free.
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, void (*)(void*)>;

}  // namespace

void useXServer() {
  // ASSERT_FALSE returns from this function only, so the environment is left untouched when the
  // server is missing.
  ASSERT_FALSE(server().display().empty()) << "Xvfb did not start (tools/install-deps.sh installs it)";
  // Overwriting DISPLAY replaces any display inherited from the user's session.
  setenv("DISPLAY", server().display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
}

QImage screenPixels(const QRect& area) {
  Connection connection = connectToServer();
  if (!connection) return {};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
  xcb_get_image_cookie_t cookie =
      xcb_get_image(connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, int16_t(area.x()), int16_t(area.y()),
                    uint16_t(area.width()), uint16_t(area.height()), ~0u);
  ReplyOf<xcb_get_image_reply_t> reply(xcb_get_image_reply(connection.get(), cookie, nullptr), std::free);
  // A 24-bit screen keeps each pixel in 32 bits, blue first: the layout of QImage's RGB32.
  const int bytes = reply ? xcb_get_image_data_length(reply.get()) : 0;
  // The size check guards the copy below: a 100×50 area must come back as 20000 bytes, or the
  // result is a null image.
  if (!reply || reply->depth != 24 || bytes != area.width() * area.height() * 4) return {};
  // The QImage made here only borrows the reply's buffer, which is freed on return, so copy() is
  // needed to own the pixels.
  return QImage(xcb_get_image_data(reply.get()), area.width(), area.height(), QImage::Format_RGB32).copy();
}

std::vector<uint32_t> windowProperty(unsigned long window, const char* name) {
  Connection connection = connectToServer();
  if (!connection) return {};
  // only_if_exists=1 makes an unknown name come back as XCB_ATOM_NONE instead of creating a new
  // atom.
  ReplyOf<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(connection.get(), xcb_intern_atom(connection.get(), 1, uint16_t(std::strlen(name)), name),
                            nullptr),
      std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return {};
  ReplyOf<xcb_get_property_reply_t> property(
      xcb_get_property_reply(
          connection.get(),
          xcb_get_property(connection.get(), 0, xcb_window_t(window), atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
          nullptr),
      std::free);
  if (!property || property->format != 32) return {};
  const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
  // The value length is in bytes, so 16 bytes yield 4 items.
  return std::vector<uint32_t>(items, items + xcb_get_property_value_length(property.get()) / 4);
}

// Position comes from translating the window's origin to root coordinates, and size from its
// geometry. For example, a 200×100 window at (100,50) with extents 1,1,20,1 gives
// QRect(99,30,202,121).
QRect windowFrame(unsigned long window) {
  const std::vector<uint32_t> extents = windowProperty(window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
  Connection connection = connectToServer();
  // A window without _NET_FRAME_EXTENTS gives a null rectangle, which is how
  // waitUntilItFramesWindows tells that no frame exists yet.
  if (extents.size() < 4 || !connection) return {};
  xcb_connection_t* c = connection.get();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  ReplyOf<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(window)), nullptr),
                                         std::free);
  ReplyOf<xcb_translate_coordinates_reply_t> place(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, xcb_window_t(window), root, 0, 0), nullptr),
      std::free);
  if (!size || !place) return {};
  const int left = int(extents[0]), right = int(extents[1]), top = int(extents[2]), bottom = int(extents[3]);
  return QRect(place->dst_x - left, place->dst_y - top, size->width + left + right, size->height + top + bottom);
}

RealWindowManager::RealWindowManager() {
  const std::filesystem::path base = std::filesystem::temp_directory_path() / "vm-window-manager-XXXXXX";
  std::string pattern = base.string();
  // mkdtemp replaces the XXXXXX in place, which is why the pattern lives in a writable string.
  if (!::mkdtemp(pattern.data())) {
    ADD_FAILURE() << "no folder for the window manager: " << std::strerror(errno);
    return;
  }
  home_ = pattern;
  // Its own settings (none: openbox's defaults) and cache, and the test's server.
  std::vector<std::string> variables;
  // The four variables are dropped before their replacements are appended, so that openbox never
  // sees two definitions of any of them.
  for (char** v = environ; *v; ++v) {
    const std::string_view variable(*v);
    if (!variable.starts_with("DISPLAY=") && !variable.starts_with("XDG_CONFIG_HOME=") &&
        !variable.starts_with("XDG_CACHE_HOME=") && !variable.starts_with("XDG_DATA_HOME="))
      variables.emplace_back(variable);
  }
  variables.push_back("DISPLAY=" + server().display());
  for (const char* name : {"XDG_CONFIG_HOME=", "XDG_CACHE_HOME=", "XDG_DATA_HOME="})
    variables.push_back(name + home_.string());
  std::vector<char*> environment;
  // These pointers point into the strings held by variables, which stays unchanged until the spawn
  // below has been made.
  for (std::string& v : variables) environment.push_back(v.data());
  environment.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>("openbox"), const_cast<char*>("--sm-disable"), nullptr};
  const bool started = ::posix_spawnp(&pid_, "openbox", &actions, nullptr, argv, environment.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!started) {
    pid_ = 0;
    ADD_FAILURE() << "openbox did not start (tools/install-deps.sh installs it)";
    return;
  }
  // A timeout leaves openbox running, and the destructor stops it.
  if (!waitUntilItFramesWindows()) ADD_FAILURE() << "openbox did not take over the screen";
}

// It has taken over once it names its check window on the root window; but it loses the windows mapped while it
// still starts, so it is ready once it has framed a window of the test's own, mapped again until it is.
bool RealWindowManager::waitUntilItFramesWindows() {
  Connection connection = connectToServer();
  if (!connection) return false;
  xcb_connection_t* c = connection.get();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  // One 10-second limit covers both waiting loops together.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  const auto alive = [&] {
    // Reaping with WNOHANG notices an openbox that has exited and zeroes pid_, so the destructor
    // does not signal a pid that may have been reused.
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = 0;
    return pid_ > 0 && std::chrono::steady_clock::now() < giveUp;
  };
  while (windowProperty(screen->root, "_NET_SUPPORTING_WM_CHECK").empty()) {
    if (!alive()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const xcb_window_t probe = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, 0, nullptr);
  bool framed = false;
  while (!framed && alive()) {
    // A mapped window can be reframed only after the request reaches the server; the flush is
    // needed because windowFrame checks on a separate connection.
    xcb_map_window(c, probe);
    xcb_flush(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    framed = !windowFrame(probe).isNull();
  }
  // The probe is destroyed whether or not it was framed.
  xcb_destroy_window(c, probe);
  xcb_flush(c);
  return framed;
}

RealWindowManager::~RealWindowManager() {
  // If kill fails, for example because pid_ is already gone, there is nothing to wait for.
  if (pid_ > 0 && ::kill(pid_, SIGTERM) == 0) ::waitpid(pid_, nullptr, 0);
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing.
  if (!home_.empty()) std::filesystem::remove_all(home_, ignored);
}

// thread_ is declared after delay_ and stopping_, so both are initialised before run starts on the
// new thread.
SlowWindowManager::SlowWindowManager(std::chrono::milliseconds delay) : delay_(delay), thread_([this] { run(); }) {}

SlowWindowManager::~SlowWindowManager() {
  // run checks the atomic flag once per pass, so join waits for at most one pass and its 5 ms
  // sleep; if run returned early, join returns at once.
  stopping_ = true;
  thread_.join();
}

void SlowWindowManager::run() {
  Connection connection = connectToServer();
  if (!connection) return;
  xcb_connection_t* c = connection.get();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Only one client can select substructure redirect on the root, so the checked request fails
  // while another window manager holds it, and the thread then ends without managing anything.
  ReplyOf<xcb_generic_error_t> refused(
      xcb_request_check(c, xcb_change_window_attributes_checked(c, screen->root, XCB_CW_EVENT_MASK, &redirect)),
      std::free);
  if (refused) return;
  using Clock = std::chrono::steady_clock;
  std::deque<std::pair<Clock::time_point, xcb_window_t>> waiting;
  while (!stopping_) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      const std::unique_ptr<xcb_generic_event_t, void (*)(void*)> owned(event, std::free);
      // Masking with 0x7f clears the bit that marks events delivered through SendEvent.
      if ((event->response_type & 0x7f) == XCB_MAP_REQUEST) {
        // The delay is fixed, so due times arrive in order and only the front of the queue needs
        // checking. For example, with 300 ms, a request at t is mapped on the first pass after
        // t+300 ms.
        waiting.emplace_back(Clock::now() + delay_, reinterpret_cast<xcb_map_request_event_t*>(event)->window);
      } else if ((event->response_type & 0x7f) == XCB_CONFIGURE_REQUEST) {
        const auto* request = reinterpret_cast<xcb_configure_request_event_t*>(event);
        // The values follow the mask's bit order (X, Y, width, height); border width and stacking
        // in the request are not passed on.
        const uint32_t values[] = {uint32_t(request->x), uint32_t(request->y), request->width, request->height};
        xcb_configure_window(
            c, request->window,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
      }
    }
    while (!waiting.empty() && waiting.front().first <= Clock::now()) {
      xcb_map_window(c, waiting.front().second);
      waiting.pop_front();
    }
    xcb_flush(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

OtherClient::OtherClient() : connection_(connectToServer()) {
  if (!connection_) {
    ADD_FAILURE() << "no X server to start another program on";
    return;
  }
  xcb_connection_t* c = connection_.get();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  // The window is 200×100 at the root's origin and stays mapped for the connection's lifetime.
  window_ = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, 0, nullptr);
  xcb_map_window(c, window_);
  xcb_flush(c);
}

void OtherClient::takeFocus() { giveFocusTo(window_); }

void OtherClient::giveFocusTo(unsigned long window) {
  if (!connection_) return;
  xcb_connection_t* c = connection_.get();
  // With POINTER_ROOT, the focus reverts to the pointer's root if the target window goes away.
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, xcb_window_t(window), XCB_CURRENT_TIME);
  // A round trip: the server has moved the focus when it answers.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

}  // namespace testing_support
