// Forms: loading on use, design state after a reload, owners, yields and modal forms in yield loops, keys, message
// boxes, and ending the program from any depth.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <string>

#include "demo_forms.h"
#include "support/ui_driver.h"

namespace {

using testing_support::UiTest;
using testing_support::userClick;
using testing_support::userKey;

// Sets the program title that message boxes without a title use, and resets the demo forms'
// variables, which outlive unloads.
class FormTest : public UiTest {
 protected:
  FormTest() {
    ui::setProgramTitle("DEMO32");
    demo::resetVariables();
  }
};

// Reading a control's caption loads the form without showing it; the later show does not load it
// again.
TEST_F(FormTest, TouchingAControlLoadsTheFormWithoutShowingIt) {
  EXPECT_FALSE(demo::page.isLoaded());
  EXPECT_EQ(demo::page.label1.caption(), "What kind of movie do you want to open in the converter?");
  EXPECT_TRUE(demo::page.isLoaded());
  EXPECT_FALSE(demo::page.isVisible());
  EXPECT_EQ(demo::page.loads, 1);
  demo::page.show();
  EXPECT_TRUE(demo::page.isVisible());
  EXPECT_EQ(demo::page.loads, 1);
}

TEST_F(FormTest, AReloadBringsBackTheDesignStateButKeepsTheFormsVariables) {
  demo::page.show();
  userClick(demo::page.option1[4]);
  EXPECT_EQ(demo::page.choice, 4);
  EXPECT_TRUE(demo::page.buttonNext.enabled());
  demo::page.label1.setCaption("changed");
  demo::page.list1.clear();
  demo::page.buttonNext.setTag("x");

  // pageSwitch must be set first: in the close-box test the same unload ends the program, while
  // the check below shows no end with it set.
  demo::page.pageSwitch = true;
  demo::page.unload();
  EXPECT_FALSE(demo::page.isLoaded());
  EXPECT_EQ(demo::page.unloads, 1);

  // Controls come back in their design state, while the form's own variable choice keeps 4.
  EXPECT_FALSE(demo::page.option1[4].value());
  EXPECT_EQ(demo::page.choice, 4);
  EXPECT_FALSE(demo::page.buttonNext.enabled());
  EXPECT_EQ(demo::page.buttonNext.tag(), "");
  EXPECT_EQ(demo::page.label1.caption(), "What kind of movie do you want to open in the converter?");
  EXPECT_EQ(demo::page.list1.listCount(), 2);
  // Touching the controls above loaded the form again, so loads is 2.
  EXPECT_EQ(demo::page.loads, 2);
}

TEST_F(FormTest, OuterSizesFollowTheNominalFrames) {
  struct Case {
    ui::BorderStyle border;
    bool titleBar;
    double width, height;  // outer, for a client of 1845 x 1380 twips
  };
  // Outer size is the client plus the frame: FixedDialog adds 90 wide and 375 high, Sizable adds
  // 120 and 405, no title bar removes 285 more, and None adds nothing.
  const Case cases[] = {
      {ui::BorderStyle::FixedDialog, true, 1935, 1755},
      {ui::BorderStyle::Sizable, true, 1965, 1785},
      {ui::BorderStyle::Sizable, false, 1965, 1500},
      {ui::BorderStyle::None, true, 1845, 1380},
  };
  for (const Case& c : cases) {
    demo::notice.setBorderStyle(c.border);
    demo::notice.setTitleBar(c.titleBar);
    demo::notice.setClientSize(1845, 1380);
    EXPECT_EQ(demo::notice.width(), c.width) << int(c.border) << c.titleBar;
    EXPECT_EQ(demo::notice.height(), c.height) << int(c.border) << c.titleBar;
    // The client area stays 123 x 92 pixels (1845 / 15 and 1380 / 15) in every case.
    EXPECT_EQ(demo::notice.window()->size(), QSize(123, 92));
    // Unloading lets the next case start from the design state.
    demo::notice.unload();
  }
}

// What each frame asks of the window manager: only a sizable form offers minimise and maximise, and a fixed
// one cannot be resized by it either.
TEST_F(FormTest, OnlyASizableFormAsksForMinimiseMaximiseAndASizingFrame) {
  struct Case {
    ui::BorderStyle border;
    bool titleBar, close, minMax, fixedSize, frameless;
  };
  const Case cases[] = {
      {ui::BorderStyle::FixedDialog, true, true, false, true, false},
      {ui::BorderStyle::FixedSingle, true, true, false, true, false},
      {ui::BorderStyle::Sizable, true, true, true, false, false},
      {ui::BorderStyle::Sizable, false, false, false, false, false},
      {ui::BorderStyle::None, true, false, false, true, true},
  };
  for (const Case& c : cases) {
    demo::notice.setBorderStyle(c.border);
    demo::notice.setTitleBar(c.titleBar);
    demo::notice.setClientSize(1845, 1380);
    demo::notice.show();
    const QWidget* w = demo::notice.window();
    const Qt::WindowFlags flags = w->windowFlags();
    const auto says = [&](Qt::WindowType hint) { return flags.testFlag(hint); };
    const std::string at = std::to_string(int(c.border)) + (c.titleBar ? " with title" : " without title");
    EXPECT_EQ(says(Qt::WindowCloseButtonHint), c.close) << at;
    EXPECT_EQ(says(Qt::WindowMinimizeButtonHint), c.minMax) << at;
    EXPECT_EQ(says(Qt::WindowMaximizeButtonHint), c.minMax) << at;
    EXPECT_EQ(says(Qt::FramelessWindowHint), c.frameless) << at;
    // Without the customize hint Qt would hand the window manager its default buttons.
    EXPECT_EQ(says(Qt::CustomizeWindowHint), !c.frameless) << at;
    // Equal minimum and maximum sizes are how a fixed-size window shows.
    EXPECT_EQ(w->minimumSize() == w->maximumSize(), c.fixedSize) << at;
    demo::notice.unload();
  }
}

TEST_F(FormTest, TheCompanionsLoadGivesItsOuterWidthAndTheScreenIsMeasuredInTwips) {
  // The companion's load gives an outer width of 1935 for a client width of 1845.
  demo::helpCompanion.show();
  EXPECT_EQ(demo::helpCompanion.width(), 1935);
  EXPECT_EQ(demo::helpCompanion.scaleWidth(), 1845);
  EXPECT_EQ(demo::helpCompanion.height(), 1755);
  // The test screen is 800 x 800 pixels at 15 twips a pixel.
  EXPECT_EQ(ui::screenWidth(), 800 * 15);
  EXPECT_EQ(ui::screenHeight(), 800 * 15);
  demo::helpCompanion.move(6165, 3000);
  EXPECT_EQ(demo::helpCompanion.left(), 6165);
  // 6165 / 15 = 411 and 3000 / 15 = 200, plus a 3-pixel frame and a 19-pixel title bar above the
  // client area.
  EXPECT_EQ(demo::helpCompanion.window()->geometry().topLeft(), QPoint(411 + 3, 200 + 3 + 19));
}

TEST_F(FormTest, ResizeFiresForTheProgramsSizeChangesAndTheFirstShowButNotForTheDesign) {
  demo::helpCompanion.load();  // its load sets the width it has already: no Resize
  EXPECT_TRUE(demo::helpCompanion.resizes.empty());
  // setHeight fires one Resize and the first show another; the second show adds none.
  demo::helpCompanion.setHeight(600);
  demo::helpCompanion.setLeft(100);  // a move alone is no resize
  demo::helpCompanion.show();
  demo::helpCompanion.show();
  EXPECT_EQ(demo::helpCompanion.resizes, (std::vector<double>{600, 600}));
  // 600 twips is 40 pixels outer; less two 3-pixel frame edges and the 19-pixel title, that leaves
  // 15 pixels of client.
  EXPECT_EQ(demo::helpCompanion.window()->height(), 40 - 3 - 3 - 19);
}

TEST_F(FormTest, AUserResizeOfASizableFormUpdatesItsSizeAndFiresResize) {
  demo::helpCompanion.show();
  demo::helpCompanion.setBorderStyle(ui::BorderStyle::Sizable);
  demo::helpCompanion.resizes.clear();
  demo::helpCompanion.window()->resize(200, 100);
  QCoreApplication::processEvents();
  // A sizable frame adds 4 pixels a side and the title 19: (200 + 8) * 15 = 3120 wide and (100 + 8
  // + 19) * 15 = 1905 high, with one Resize of that height.
  EXPECT_EQ(demo::helpCompanion.width(), (200 + 8) * 15);
  EXPECT_EQ(demo::helpCompanion.height(), (100 + 8 + 19) * 15);
  EXPECT_EQ(demo::helpCompanion.resizes, std::vector<double>{(100 + 8 + 19) * 15});
}

TEST_F(FormTest, ShowingAFormMakesItActive) {
  demo::helpCompanion.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), demo::helpCompanion.window());
  EXPECT_EQ(demo::helpCompanion.activations, 1);
}

// The window system activates a form also when the user comes back to the program from another one; the
// program's active form changes, and Activate runs, only when it comes from another of its forms.
TEST_F(FormTest, ActivateRunsWhenAnotherFormWasActiveNotWhenTheUserComesBackFromAnotherProgram) {
  // Showing helpCompanion after notice counts one activation before the steps start.
  const int before = demo::helpCompanion.activations;
  demo::notice.show();
  demo::helpCompanion.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), demo::helpCompanion.window());
  ASSERT_EQ(demo::helpCompanion.activations, before + 1);
  struct Step {
    const char* from;
    QWidget* activeBefore;
    int activations;  // since the first
  };
  const Step steps[] = {{"another program", nullptr, 0}, {"another form", demo::notice.window(), 1}};
  for (const Step& s : steps) {
    // A null active window stands for another program; in that case only the second step counts an
    // activation.
    QApplication::setActiveWindow(s.activeBefore);
    QApplication::setActiveWindow(demo::helpCompanion.window());
    QCoreApplication::processEvents();
    EXPECT_EQ(demo::helpCompanion.activations, before + 1 + s.activations) << "back from " << s.from;
  }
}

TEST_F(FormTest, ACentredFormStartsInTheMiddleOfTheScreen) {
  demo::page.load();
  // A centred form starts at half the leftover screen, (12000 - size) / 2, rounded.
  EXPECT_EQ(demo::page.left(), std::round((12000 - demo::page.width()) / 2));
  EXPECT_EQ(demo::page.top(), std::round((12000 - demo::page.height()) / 2));
}

TEST_F(FormTest, ACentredFormIsCentredByTheSizeItsLoadLeavesIt) {
  struct Case {
    double heightAfterLoad, top;
  };
  // 4365 high gives top (12000 - 4365) / 2 = 3817.5, rounded to 3818; a form taller than the
  // screen is put at top 0.
  const Case cases[] = {
      {4365, std::round((12000 - 4365) / 2.0)}, {15000, 0},  // taller than the screen: its title bar stays on it
  };
  // The shared form's setting is saved here and put back at the end, so later tests see it
  // unchanged.
  const double shortened = demo::shortenedBox.heightAfterLoad;
  for (const Case& c : cases) {
    demo::shortenedBox.heightAfterLoad = c.heightAfterLoad;
    demo::shortenedBox.load();
    EXPECT_EQ(demo::shortenedBox.height(), c.heightAfterLoad);
    EXPECT_EQ(demo::shortenedBox.top(), c.top) << c.heightAfterLoad;
    EXPECT_EQ(demo::shortenedBox.left(), std::round((12000 - demo::shortenedBox.width()) / 2));
    // The window's pixel top is the form's top in pixels plus the 3-pixel frame and 19-pixel title
    // bar.
    EXPECT_EQ(demo::shortenedBox.window()->geometry().top(), ui::toPixelsY(c.top) + 3 + 19) << c.heightAfterLoad;
    demo::shortenedBox.unload();
  }
  demo::shortenedBox.heightAfterLoad = shortened;
}

// A window placed above or left of the screen comes to its edge, where its title bar can be taken hold of.
TEST_F(FormTest, NoWindowIsPlacedAboveOrLeftOfTheScreen) {
  struct Case {
    double left, top, width, height;  // as the program places it
    double placedLeft, placedTop;
  };
  // A negative left or top is moved to 0 and the other coordinate kept; a form larger than the
  // screen stays at 0, 0 and runs past the right and bottom edges.
  const Case cases[] = {
      {6165, 3000, 1935, 1755, 6165, 3000}, {-600, -300, 1935, 1755, 0, 0},   {-600, 3000, 1935, 1755, 0, 3000},
      {6165, -15, 1935, 1755, 6165, 0},     {-600, -300, 15000, 14000, 0, 0},  // larger than the screen: past its right
                                                                               // and bottom edges
  };
  demo::notice.show();
  for (const Case& c : cases) {
    const std::string at = std::to_string(c.left) + ", " + std::to_string(c.top);
    demo::notice.move(c.left, c.top, c.width, c.height);
    EXPECT_EQ(demo::notice.left(), c.placedLeft) << at;
    EXPECT_EQ(demo::notice.top(), c.placedTop) << at;
    // The Qt geometry is the client rectangle: the outer pixel rectangle less 3 pixels a side and
    // the 19-pixel title.
    EXPECT_EQ(demo::notice.window()->geometry(),
              QRect(ui::toPixelsX(c.placedLeft) + 3, ui::toPixelsY(c.placedTop) + 3 + 19, ui::toPixelsX(c.width) - 6,
                    ui::toPixelsY(c.height) - 6 - 19))
        << at;
  }
}

// The Help button shows the already loaded companion, now owned by the page and parented to its
// window, without loading it again.
TEST_F(FormTest, AnOwnedWindowStaysAboveItsOwnerAndIsUnloadedWithIt) {
  demo::helpCompanion.show();  // no owner first, as at start-up
  demo::page.show();
  userClick(demo::page.buttonHelp);
  EXPECT_TRUE(demo::helpCompanion.isVisible());
  EXPECT_EQ(demo::helpCompanion.owner(), &demo::page);
  EXPECT_EQ(demo::helpCompanion.window()->parentWidget(), demo::page.window());
  EXPECT_EQ(demo::helpCompanion.loads, 1);

  demo::page.pageSwitch = true;
  // Unloading the owner unloads the owned form as well, and the program goes on.
  demo::page.unload();
  EXPECT_FALSE(demo::helpCompanion.isLoaded());
  EXPECT_EQ(demo::helpCompanion.unloads, 1);
  EXPECT_FALSE(ui::programState().ended);

  demo::page.show();
  userClick(demo::page.buttonHelp);
  EXPECT_EQ(demo::helpCompanion.loads, 2);
  EXPECT_TRUE(demo::helpCompanion.isVisible());
}

TEST_F(FormTest, AFormMayUnloadItselfInItsOwnHandler) {
  // The handler's OK click unloads the notice while its own modal loop runs.
  user.onModal("Notice", [](ui::Form&) { userClick(demo::notice.buttonOK); });
  demo::notice.showModal();
  EXPECT_FALSE(demo::notice.isLoaded());
  EXPECT_EQ(demo::notice.unloads, 1);
  // Only once the deferred delete has run is the old window gone, so touching a control then loads
  // a fresh form with an empty caption.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(demo::notice.message.caption(), "");  // loads afresh after the old window is gone
}

TEST_F(FormTest, TheCloseBoxRunsUnloadWhoseHandlerEndsTheProgram) {
  demo::page.show();
  // Closing the window runs Unload, whose handler ends the program with status 0.
  EXPECT_PROGRAM_ENDS(demo::page.window()->close(), 0);
  EXPECT_EQ(demo::page.unloads, 1);
  EXPECT_FALSE(demo::page.isLoaded());
}

TEST_F(FormTest, EveryYieldHandlesWhatTheProgramPosted) {
  int handled = 0;
  // Each doEvents must run the queued call posted just before it, so handled grows by one on each
  // turn.
  for (int i = 1; i <= 20; ++i) {
    QMetaObject::invokeMethod(
        qApp, [&] { ++handled; }, Qt::QueuedConnection);
    ui::doEvents();
    EXPECT_EQ(handled, i);
  }
}

TEST_F(FormTest, TimersFireWhileAProgramYieldsWithoutPause) {
  int fired = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
  timer.start(1);
  QElapsedTimer clock;
  clock.start();
  while (fired < 3 && clock.elapsed() < 10000) ui::doEvents();
  EXPECT_GE(fired, 3);
}

TEST_F(FormTest, AModalFormWorksInsideAYieldLoop) {
  // At the second yield the About click opens Notice modally inside the worker's loop; the loop
  // then finishes all five blocks with five yields.
  user.atYield(2, [] { userClick(demo::worker.buttonAbout); });
  user.onModal("Notice", [](ui::Form& f) {
    EXPECT_TRUE(f.isVisible());
    userClick(demo::notice.buttonOK);
  });
  demo::worker.show();
  demo::worker.run(5);
  EXPECT_EQ(demo::worker.blocks, 5);
  EXPECT_EQ(user.yields(), 5);
  EXPECT_EQ(user.modalForms(), std::vector<std::string>{"Notice"});
  EXPECT_FLOAT_EQ(demo::worker.progress.value(), 5);
}

TEST_F(FormTest, CancelAtTheThirdYieldAsksAndYesEndsTheProgram) {
  // Cancel at the third yield asks for confirmation, and Yes ends the program with status 3 after
  // three blocks.
  user.atYield(3, [] { userClick(demo::worker.buttonCancel); });
  user.answerMessageBox(ui::kIdYes);
  demo::worker.show();
  EXPECT_PROGRAM_ENDS(demo::worker.run(10), 3);
  EXPECT_EQ(demo::worker.blocks, 3);
  ASSERT_EQ(user.messageBoxes().size(), 1u);
  const ui::MessageBoxRequest& box = user.messageBoxes()[0];
  EXPECT_EQ(box.text, "Are you sure you want to abort?");
  EXPECT_EQ(box.title, "DEMO32");
  EXPECT_EQ(box.buttons, (std::vector<int>{ui::kIdYes, ui::kIdNo}));
  // The confirmation offers Yes and No with No as default, under the program title.
  EXPECT_EQ(box.defaultButton, ui::kIdNo);
  EXPECT_FALSE(demo::worker.isLoaded());
}

TEST_F(FormTest, CancelAnsweredNoLetsTheLoopGoOn) {
  // Esc on the worker window reaches the same confirmation as the Cancel button; No lets the loop
  // finish all six blocks.
  user.atYield(3, [] { userKey(demo::worker.window(), Qt::Key_Escape); });
  user.answerMessageBox(ui::kIdNo);
  demo::worker.show();
  demo::worker.run(6);
  EXPECT_EQ(demo::worker.blocks, 6);
  EXPECT_EQ(user.messageBoxes().size(), 1u);
  EXPECT_FALSE(ui::programState().ended);
}

// End clicked in the nested modal notice ends the program with status 2; both forms are unloaded,
// but no Unload handler runs.
TEST_F(FormTest, AnEndInsideANestedModalFormEndsTheProgramWithoutUnloadHandlers) {
  user.onModal("Notice", [](ui::Form&) { userClick(demo::notice.buttonEnd); });
  demo::page.show();
  userClick(demo::page.buttonAbout);
  EXPECT_TRUE(ui::programState().ended);
  EXPECT_EQ(ui::programState().status, 2);
  EXPECT_EQ(demo::page.unloads, 0);
  EXPECT_EQ(demo::notice.unloads, 0);
  EXPECT_FALSE(demo::page.isLoaded());
  EXPECT_FALSE(demo::notice.isLoaded());
}

TEST_F(FormTest, AnEndPassesOutOfAModalFormShownByTheTestItself) {
  user.onModal("Notice", [](ui::Form&) { userClick(demo::notice.buttonEnd); });
  EXPECT_PROGRAM_ENDS(demo::notice.showModal(), 2);
  EXPECT_FALSE(demo::notice.isLoaded());
}

// An uncaught platform error shows its number and text with only an OK button, then ends the
// program with status 1, without Unload handlers.
TEST_F(FormTest, AnUncaughtPlatformErrorShowsTheRunTimeErrorBoxAndEnds) {
  user.answerMessageBox(ui::kIdOk);
  demo::page.show();
  userClick(demo::page.buttonFail);
  ASSERT_EQ(user.messageBoxes().size(), 1u);
  EXPECT_EQ(user.messageBoxes()[0].text, "Run-time error '76':\r\n\r\nPath not found");
  EXPECT_EQ(user.messageBoxes()[0].title, "DEMO32");
  EXPECT_EQ(user.messageBoxes()[0].buttons, std::vector<int>{ui::kIdOk});
  EXPECT_TRUE(ui::programState().ended);
  EXPECT_EQ(ui::programState().status, 1);
  EXPECT_EQ(demo::page.unloads, 0);
}

TEST_F(FormTest, KeyPreviewSeesF1WhicheverControlHasTheFocus) {
  demo::page.show();
  QWidget* focusable[] = {demo::page.list1.widget(), demo::page.option1[2].widget(), demo::page.buttonNext.widget()};
  // The form's key list must get the same two key entries whichever control has the focus, and
  // Shift+F1 opens the companion owned by the page.
  for (QWidget* w : focusable) {
    demo::page.keys.clear();
    userKey(w, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(demo::page.keys, (std::vector<std::pair<int, int>>{{16, 1}, {112, 1}})) << w->metaObject()->className();
  }
  EXPECT_TRUE(demo::helpCompanion.isVisible());
  EXPECT_EQ(demo::helpCompanion.owner(), &demo::page);
}

TEST_F(FormTest, EnterPressesTheDefaultButtonOnlyWhenItIsEnabled) {
  demo::page.show();
  // Enter does nothing while Next is disabled, clicks it once it is enabled, and does nothing
  // again once it is hidden; the key still reaches the form's key list.
  userKey(demo::page.list1.widget(), Qt::Key_Return);
  EXPECT_EQ(demo::page.nextClicks, 0);
  demo::page.buttonNext.setEnabled(true);
  userKey(demo::page.list1.widget(), Qt::Key_Return);
  EXPECT_EQ(demo::page.nextClicks, 1);
  demo::page.buttonNext.setVisible(false);
  userKey(demo::page.list1.widget(), Qt::Key_Enter);
  EXPECT_EQ(demo::page.nextClicks, 1);
  EXPECT_EQ(demo::page.keys.back().first, 13);
}

TEST_F(FormTest, EnterOnAFocusedButtonPressesThatButton) {
  demo::page.show();
  demo::page.buttonNext.setEnabled(true);
  user.onModal("Notice", [](ui::Form&) { userClick(demo::notice.buttonOK); });
  // With the focus on About, Enter presses About and not the default Next.
  userKey(demo::page.buttonAbout.widget(), Qt::Key_Return);
  EXPECT_EQ(user.modalForms(), std::vector<std::string>{"Notice"});
  EXPECT_EQ(demo::page.nextClicks, 0);
}

TEST_F(FormTest, EscPressesTheCancelButtonAndNothingWhenItIsDisabled) {
  demo::page.show();
  demo::page.buttonCancel.setEnabled(false);
  // Esc does nothing while Cancel is disabled; once it is enabled, Esc ends the program without
  // Unload handlers.
  userKey(demo::page.list1.widget(), Qt::Key_Escape);
  EXPECT_FALSE(ui::programState().ended);
  EXPECT_TRUE(demo::page.isVisible());
  demo::page.buttonCancel.setEnabled(true);
  userKey(demo::page.list1.widget(), Qt::Key_Escape);
  EXPECT_TRUE(ui::programState().ended);
  EXPECT_EQ(demo::page.unloads, 0);
}

TEST_F(FormTest, MessageBoxesReportTheirButtonsDefaultsAndTitles) {
  struct Case {
    int style;
    std::vector<int> buttons;
    int defaultButton;
    int answer;
  };
  // The first button is the default unless kDefaultButton2 is given; msgBox returns the answer
  // that was queued.
  const Case cases[] = {
      {ui::kOkOnly, {ui::kIdOk}, ui::kIdOk, ui::kIdOk},
      {ui::kOkCancel, {ui::kIdOk, ui::kIdCancel}, ui::kIdOk, ui::kIdCancel},
      {ui::kOkCancel | ui::kDefaultButton2, {ui::kIdOk, ui::kIdCancel}, ui::kIdCancel, ui::kIdOk},
      {ui::kYesNo, {ui::kIdYes, ui::kIdNo}, ui::kIdYes, ui::kIdNo},
      {ui::kYesNo | ui::kDefaultButton2, {ui::kIdYes, ui::kIdNo}, ui::kIdNo, ui::kIdYes},
  };
  for (const Case& c : cases) {
    user.answerMessageBox(c.answer);
    EXPECT_EQ(ui::msgBox("Question?", c.style, "Vortane warning"), c.answer);
    const ui::MessageBoxRequest& r = user.messageBoxes().back();
    EXPECT_EQ(r.buttons, c.buttons) << c.style;
    EXPECT_EQ(r.defaultButton, c.defaultButton) << c.style;
    EXPECT_EQ(r.title, "Vortane warning");
  }
  user.answerMessageBox(ui::kIdOk);
  // Without a title the box takes the program title set in the fixture.
  ui::msgBox("x");
  EXPECT_EQ(user.messageBoxes().back().title, "DEMO32");
}

TEST_F(FormTest, ThePageLooksLikeADialogInTahoma) {
  for (ui::Control* c : demo::page.controls()) c->setFontName("Tahoma");
  demo::page.show();
  auto file = testing_support::saveScreenshot(demo::page, "demo_page");
  QImage shot(QString::fromStdString(file.string()));
  // The window, with every control in Tahoma, must come out at 547 x 364 pixels.
  EXPECT_EQ(shot.size(), QSize(547, 364));
  EXPECT_EQ(QFontInfo(demo::page.label1.widget()->font()).family(), "Tahoma");
}

}  // namespace
