// What a form's window asks of the window manager, as the X server holds it: a window manager that follows
// these hints draws minimise and maximise only for a sizable form, and lets no one resize a fixed one.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "demo_forms.h"
#include "support/ui_driver.h"
#include "support/x_server.h"

namespace {

using testing_support::windowProperty;

// The Motif window manager hints: flags, functions, decorations, ...
constexpr uint32_t kFunctionsGiven = 1, kDecorationsGiven = 2;
constexpr uint32_t kFunctionResize = 2, kFunctionMinimise = 8, kFunctionMaximise = 16, kFunctionClose = 32;
constexpr uint32_t kDecorationBorder = 2;
constexpr uint32_t kDecorationMinimise = 32, kDecorationMaximise = 64;
// The size hints: flags, x, y, width, height, minimum width and height, maximum width and height, ...
constexpr uint32_t kMinimumGiven = 16, kMaximumGiven = 32;

class WindowManagerHints : public testing_support::OnXServer, public testing_support::UiTest {};

TEST_F(WindowManagerHints, OnlyASizableFormOffersMinimiseAndMaximise) {
  struct Case {
    ui::Form* form;
    ui::BorderStyle border;
    bool minMax;
  };
  const Case cases[] = {
      {&demo::notice, ui::BorderStyle::FixedDialog, false},
      {&demo::notice, ui::BorderStyle::FixedSingle, false},
      {&demo::notice, ui::BorderStyle::Sizable, true},
      {&demo::helpCompanion, ui::BorderStyle::FixedDialog, false},  // a tool window, not in the task bar
  };
  for (const Case& c : cases) {
    c.form->setBorderStyle(c.border);
    c.form->show();
    QWidget* window = c.form->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const std::string at = c.form->name() + " " + std::to_string(int(c.border));
    const std::vector<uint32_t> motif = windowProperty(window->winId(), "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u) << at;
    ASSERT_EQ(motif[0] & (kFunctionsGiven | kDecorationsGiven), kFunctionsGiven | kDecorationsGiven) << at;
    EXPECT_TRUE(motif[1] & kFunctionClose) << at;
    EXPECT_EQ(bool(motif[1] & kFunctionMinimise), c.minMax) << at;
    EXPECT_EQ(bool(motif[1] & kFunctionMaximise), c.minMax) << at;
    EXPECT_EQ(bool(motif[2] & kDecorationMinimise), c.minMax) << at;
    EXPECT_EQ(bool(motif[2] & kDecorationMaximise), c.minMax) << at;
    const std::vector<uint32_t> size = windowProperty(window->winId(), "WM_NORMAL_HINTS");
    ASSERT_GE(size.size(), 9u) << at;
    const bool fixed =
        (size[0] & kMinimumGiven) && (size[0] & kMaximumGiven) && size[5] == size[7] && size[6] == size[8];
    EXPECT_EQ(fixed, !c.minMax) << at;
    c.form->unload();
  }
}

// Qt hands a window without title bar to the window manager with no decorations at all; a form with a border
// asks for that border, which resizes it when its size is not fixed.
TEST_F(WindowManagerHints, AFormWithABorderButNoTitleBarAsksForItsBorderAlone) {
  struct Case {
    ui::BorderStyle border;
    bool resizable;
  };
  const Case cases[] = {{ui::BorderStyle::Sizable, true}, {ui::BorderStyle::FixedDialog, false}};
  demo::notice.setTitleBar(false);
  for (const Case& c : cases) {
    demo::notice.setBorderStyle(c.border);
    demo::notice.show();
    QWidget* window = demo::notice.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const std::string at = std::to_string(int(c.border));
    const std::vector<uint32_t> motif = windowProperty(window->winId(), "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u) << at;
    ASSERT_TRUE(motif[0] & kDecorationsGiven) << at;
    EXPECT_EQ(motif[2], kDecorationBorder) << at;
    EXPECT_TRUE(!(motif[0] & kFunctionsGiven) || (motif[1] & kFunctionResize)) << at;
    const std::vector<uint32_t> size = windowProperty(window->winId(), "WM_NORMAL_HINTS");
    ASSERT_GE(size.size(), 9u) << at;
    const bool fixed =
        (size[0] & kMinimumGiven) && (size[0] & kMaximumGiven) && size[5] == size[7] && size[6] == size[8];
    EXPECT_EQ(fixed, !c.resizable) << at;
  }
}

}  // namespace
