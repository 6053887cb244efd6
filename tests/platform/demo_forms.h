/*
 * Builds five small forms that stand in for a program's windows in tests of the ui layer. Each
 * form class derives from ui::Form for its window and from a plain struct that holds the counters
 * and records its event handlers write. design() sets the caption, border, size and controls. The
 * constructor wires the button clicks, some of which end the program with a code or show another
 * form. Each form exists once as an inline global, and Page's and Worker's buttons reach the
 * notice and helpCompanion globals directly. resetVariables gives every form fresh variables and
 * leaves its window state alone, so a test can count from zero.
 */
#pragma once
// Small forms built like the programs' windows, for the tests of the window layer.
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/ui/ui.h"

namespace demo {

// Each form's variables, which outlive its unloads as a program's form variables do, stand apart from the form, so
// that resetVariables below can start them afresh for a test.
struct HelpCompanionVariables {
  int loads = 0, unloads = 0, activations = 0;
  std::vector<double> resizes;  // the height at each Resize
};
struct NoticeVariables {
  int unloads = 0;
};
struct PageVariables {
  // Set to true before an unload that hands over to another page, so that onUnload does not end
  // the program; each load clears it again.
  bool pageSwitch = false;
  int choice = 0, nextClicks = 0, loads = 0, unloads = 0;
  std::vector<std::pair<int, int>> keys;  // code, shift
};
struct WorkerVariables {
  int blocks = 0;
};

class HelpCompanion : public ui::Form, public HelpCompanionVariables {
 public:
  HelpCompanion() : Form("HelpCompanion") {}
  // Three images at indices 0, 1 and 2, each of which design stretches over the whole client area.
  ui::ControlArray<ui::Image> image1{this, "Image1", {0, 1, 2}};

 protected:
  void design() override {
    setCaption(" ");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setShowInTaskbar(false);
    setClientSize(1845, 1380);
    image1.forEach([](ui::Image& i) { i.move(0, 0, 1860, 1380); });
  }
  void onLoad() override {
    ++loads;
    // Every load counts itself and sets the width to 1935, whatever width design gave.
    setWidth(1935);
  }
  void onUnload() override { ++unloads; }
  void onActivate() override { ++activations; }
  void onResize() override { resizes.push_back(height()); }
};
inline HelpCompanion helpCompanion;

class Notice : public ui::Form, public NoticeVariables {
 public:
  Notice() : Form("Notice") {
    // OK only unloads the notice, which onUnload counts; End ends the whole program with code 2.
    buttonOK.onClick = [this] { unload(); };
    buttonEnd.onClick = [] { ui::endProgram(2); };
  }
  ui::Label message{this, "Message"};
  ui::CommandButton buttonOK{this, "ButtonOK"};
  ui::CommandButton buttonEnd{this, "ButtonEnd"};

 protected:
  void design() override {
    setCaption("Error");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setClientSize(5145, 2835);
    setCentered(true);
    message.move(240, 1080, 4695, 1155);
    buttonOK.move(3600, 2280, 1335, 375);
    buttonOK.setCaption("&OK");
    buttonEnd.move(120, 2280, 1335, 375);
    buttonEnd.setCaption("&End");
  }
  void onUnload() override { ++unloads; }
};
inline Notice notice;

// A centred box that its load shortens from a design height taller than the screen, as the About box does.
class ShortenedBox : public ui::Form {
 public:
  ShortenedBox() : Form("ShortenedBox") {}
  double heightAfterLoad = 4365;

 protected:
  void design() override {
    setCaption("About");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setClientSize(6855, 11880);
    setCentered(true);
  }
  // The load sets the height to heightAfterLoad, 4365 unless a test changes it first, in place of
  // the design client height of 11880.
  void onLoad() override { setHeight(heightAfterLoad); }
};
inline ShortenedBox shortenedBox;

// A wizard page: key preview with F1, a default Next and a cancel button; closing it ends the program
// unless it is handing over.
class Page : public ui::Form, public PageVariables {
 public:
  Page() : Form("Page") {
    buttonNext.onClick = [this] { ++nextClicks; };
    buttonCancel.onClick = [] { ui::endProgram(0); };
    buttonHelp.onClick = [this] { helpCompanion.show(*this); };
    buttonAbout.onClick = [] { notice.showModal(); };
    buttonFail.onClick = [] { win::raise(win::PathNotFound); };
    // A click on any option records that option's index in choice and enables Next, which design
    // leaves disabled until then.
    option1.on(&ui::OptionButton::onClick, [this](int index) {
      choice = index;
      buttonNext.setEnabled(true);
    });
  }
  ui::Label label1{this, "Label1"};
  ui::Frame frame1{this, "Frame1"};
  // Option buttons at indices 1, 2, 4 and 3 with no index 0, so captions[0] in design is never
  // used.
  ui::ControlArray<ui::OptionButton> option1{this, "Option1", {1, 2, 4, 3}};
  ui::ListBox list1{this, "List1"};
  ui::Line line1{this, "Line1"};
  ui::CommandButton buttonAbout{this, "CommandAbout"};
  ui::CommandButton buttonHelp{this, "CommandHelp"};
  ui::CommandButton buttonFail{this, "ButtonFail"};
  ui::CommandButton buttonNext{this, "ButtonNext"};
  ui::CommandButton buttonCancel{this, "ButtonCancel"};

 protected:
  void design() override {
    setCaption("Demo Manager DEMO32");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setClientSize(8205, 5460);
    setCentered(true);
    setKeyPreview(true);
    label1.move(2520, 240, 5535, 615);
    label1.setCaption("What kind of movie do you want to open in the converter?");
    frame1.move(2520, 900, 2600, 2400);
    frame1.setCaption("Kind");
    const char* captions[] = {"", "MVE file", "MVL file", "EXE file", "BIF file"};
    int top = 240;
    // The loop walks the indices in the order 1, 2, 4, 3 and adds 480 to top each time, so the
    // tops are 240, 720, 1200 and 1680 and option 4 sits above option 3.
    for (int i : {1, 2, 4, 3}) {
      option1[i].setContainer(frame1);
      option1[i].move(120, top, 2300, 255);
      option1[i].setCaption(captions[i]);
      option1[i].setFontBold(true);
      top += 480;
    }
    list1.move(5280, 900, 2775, 2400);
    list1.addItem("INTRO.MVE - 1.234.567 Bytes");
    list1.addItem("END.MVE - 99 Bytes");
    line1.setCoords(120, 4800, 8085, 4800);
    buttonAbout.move(120, 5040, 1275, 375);
    buttonAbout.setCaption("&About");
    buttonHelp.move(1500, 5040, 375, 375);
    buttonHelp.setToolTip("Click to bring up help");
    buttonFail.move(2000, 5040, 1000, 375);
    buttonFail.setCaption("&Fail");
    buttonNext.move(4800, 5040, 1335, 375);
    buttonNext.setCaption("&Next >");
    buttonNext.setDefault(true);
    buttonNext.setEnabled(false);
    buttonCancel.move(6840, 5040, 1335, 375);
    buttonCancel.setCaption("&Cancel");
    buttonCancel.setCancel(true);
  }
  void onLoad() override {
    ++loads;
    // Clearing the flag on each load keeps a flag left from an earlier hand-over from sparing a
    // later unload.
    pageSwitch = false;
  }
  void onUnload() override {
    ++unloads;
    // An unload ends the program with code 0 unless pageSwitch was set since the last load.
    if (!pageSwitch) ui::endProgram(0);
  }
  // With key preview on, every key down is recorded as a code and shift pair; code 112 clicks the
  // help button, which shows helpCompanion owned by this page.
  void onKeyDown(int& keyCode, int shift) override {
    keys.emplace_back(keyCode, shift);
    if (keyCode == 112) buttonHelp.click();
  }
};
inline Page page;

// A copy loop that yields after every block, with a Cancel that asks first.
class Worker : public ui::Form, public WorkerVariables {
 public:
  Worker() : Form("Worker") {
    buttonCancel.onClick = [] {
      // Cancel ends the program with code 3 only when the box is answered Yes; the second button,
      // No, is the default.
      if (ui::msgBox("Are you sure you want to abort?", ui::kYesNo | ui::kDefaultButton2) == ui::kIdYes)
        ui::endProgram(3);
    };
    buttonAbout.onClick = [] { notice.showModal(); };
  }
  // Loads the form and sets the bar's maximum to count, then for each block adds one to the bar's
  // value and to blocks. doEvents after each block lets a click on Cancel or About run in the
  // middle of the loop. With count 3 the value rises by 3 and blocks by 3, and a count of zero or
  // less only loads the form.
  void run(int count) {
    load();
    progress.setMax(float(count));
    for (int i = 0; i < count; ++i) {
      progress.setValue(progress.value() + 1);
      ++blocks;
      ui::doEvents();
    }
  }
  ui::ProgressBar progress{this, "ProgressBar1"};
  ui::CommandButton buttonAbout{this, "CommandAbout"};
  ui::CommandButton buttonCancel{this, "ButtonCancel"};

 protected:
  void design() override {
    setCaption("Worker");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setClientSize(4000, 1500);
    progress.move(120, 120, 3700, 300);
    buttonAbout.move(120, 900, 1335, 375);
    buttonCancel.move(2500, 900, 1335, 375);
    buttonCancel.setCaption("&Cancel");
    buttonCancel.setCancel(true);
  }
};
inline Worker worker;

inline void resetVariables() {
  // Each cast picks out a form's variables base, and assigning {} resets only those fields to
  // their defaults, leaving the Form part and its controls as they are.
  static_cast<HelpCompanionVariables&>(helpCompanion) = {};
  static_cast<NoticeVariables&>(notice) = {};
  static_cast<PageVariables&>(page) = {};
  static_cast<WorkerVariables&>(worker) = {};
}

}  // namespace demo
