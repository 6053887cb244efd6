#pragma once
// What a form's window asks of an X11 window manager where Qt's window flags cannot say it: a border without a
// title bar. Qt hands such a window over with no decorations at all, so it would have no edge to take hold of.
// On other window systems (and headless) nothing happens.
class QWidget;

namespace ui::detail {

// Asks for a border and no title bar. Whether the border resizes the window follows from its size hints, as
// for every window: a sizable form's can be dragged. Qt writes its own hints whenever the window's flags
// change: call it each time the window is about to be shown.
void askForBorderWithoutTitle(QWidget* window);

}  // namespace ui::detail
