/*
 * Waits in a local event loop until the form's native window is exposed or a timer runs out, then
 * repaints the window synchronously. ExposureWatch quits the loop on an Expose that leaves the
 * window exposed; the single-shot timer quits the same loop after longestWaitMs.
 */
#include "platform/ui/on_screen.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/ui/form.h"

namespace ui {
namespace {

// Ends the wait when the window system shows the window.
class ExposureWatch : public QObject {
 public:
  ExposureWatch(QWindow* window, QEventLoop& loop) : window_(window), loop_(loop) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) loop_.quit();
    // Returning false lets the Expose event reach the window as usual.
    return false;
  }

 private:
  QWindow* window_;
  QEventLoop& loop_;
};

}  // namespace

void paintOnScreen(Form& form, int longestWaitMs) {
  if (!form.isVisible()) return;
  QWidget* window = form.window();
  QWindow* handle = window->windowHandle();
  // With no native handle, or one already exposed, the repaint happens without waiting.
  if (handle && !handle->isExposed()) {
    QEventLoop loop;
    ExposureWatch watch(handle, loop);
    QTimer::singleShot(longestWaitMs, &loop, &QEventLoop::quit);
    // User input stays queued, so no click or key handler runs during the wait.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  window->repaint();
}

}  // namespace ui
