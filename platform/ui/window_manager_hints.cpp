#include "platform/ui/window_manager_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace ui::detail {
namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr const char* kMotifHints = "_MOTIF_WM_HINTS";
constexpr uint32_t kDecorationsGiven = 2;
constexpr uint32_t kAllFunctions = 1;
constexpr uint32_t kDecorationBorder = 2;

}  // namespace

void askForBorderWithoutTitle(QWidget* window) {
  // Only Qt's X11 platform makes the windows X windows: the offscreen one may hold an X connection of its own.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(kMotifHints)), kMotifHints),
                            nullptr),
      std::free);
  if (!atom) return;
  // The border alone, without the resize handles: openbox takes those for its whole frame, title bar included,
  // and resizes a window at its border all the same. The functions stay all, as Qt leaves them for a window
  // without title.
  const uint32_t hints[5] = {kDecorationsGiven, kAllFunctions, kDecorationBorder, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom->atom, atom->atom, 32, 5,
                      hints);
  xcb_flush(connection);
}

}  // namespace ui::detail
