// The companion's activation sound as an X server activates its window, with another program beside it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <string>
#include <vector>

#include "help/help_family.h"
#include "help/nimbrel.h"
#include "platform/ui/form.h"
#include "support/x_server.h"

using namespace testing_support;

namespace {

const std::vector<std::string> kActiveSound{"stop", "close", "open C:\\VYST\\nbactive.wav", "play"};

class Page : public ui::Form {
 public:
  Page() : Form("Page") {}

 protected:
  void design() override { setClientSize(3000, 2000); }
};
Page page;

class CompanionOnXServer : public OnXServer, public HelpTest {
 protected:
  // Waits until the X server has given the keyboard to none of the program's windows.
  static bool programLeft() {
    return QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; });
  }
  // Gives the window the keyboard from the other program, and waits until the program knows.
  void comeBackTo(ui::Form& form) {
    other.giveFocusTo(form.window()->winId());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.window())) << form.name();
    QCoreApplication::processEvents();
  }
  OtherClient other;
};

// Coming back from another program to the companion activates no window of the program: it stays silent.
// Coming to it from another window of the program does, and it plays the sound.
TEST_F(CompanionOnXServer, ItsSoundPlaysWhenItBecomesActiveAfterAPageNotWhenTheUserComesBackToIt) {
  page.show();
  Nimbrel.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Nimbrel.window()));
  QCoreApplication::processEvents();
  ASSERT_EQ(user.sound().commands, kActiveSound);

  user.sound().commands.clear();
  other.takeFocus();
  ASSERT_TRUE(programLeft());
  comeBackTo(Nimbrel);
  EXPECT_TRUE(user.sound().commands.empty()) << "back from another program";

  user.sound().commands.clear();
  comeBackTo(page);
  comeBackTo(Nimbrel);
  EXPECT_EQ(user.sound().commands, kActiveSound) << "from the page";
}

}  // namespace
