// Keys in a dialog's controls as the original platform routes them: an open drop-down list keeps Enter
// and Esc to itself, Tab leaves a multi-line text box while Ctrl+Tab types a tab into it, the arrow keys
// choose the option button they move to, and a key that moves in a list chooses the entry it reaches.
#include <QAbstractItemView>
#include <QComboBox>
#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "support/ui_driver.h"

namespace {

using testing_support::UiTest;
using testing_support::userType;

// A module screen in small: a mode list, a description, a default and a cancel button.
class ModeScreen : public ui::Form {
 public:
  ModeScreen() : Form("ModeScreen") {
    comboMode.onClick = [this] { events.push_back("mode " + comboMode.text()); };
    buttonNext.onClick = [this] { events.push_back("next"); };
    buttonCancel.onClick = [this] { events.push_back("cancel"); };
  }
  std::vector<std::string> events;
  ui::ComboBox comboMode{this, "ComboMode"};
  ui::TextBox textDesc{this, "TextDesc"};  // multi-line
  ui::CommandButton buttonNext{this, "ButtonNext"};
  ui::CommandButton buttonCancel{this, "ButtonCancel"};

 protected:
  void design() override {
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setClientSize(6000, 3000);
    comboMode.move(120, 120, 1515, 315);
    for (const char* mode : {"Skip", "Install", "Uninstall"}) comboMode.addItem(mode);
    textDesc.setMultiLine(true);
    textDesc.move(120, 600, 4000, 915);
    buttonNext.move(2400, 2400, 1335, 375);
    buttonNext.setCaption("&Next >");
    buttonNext.setDefault(true);
    buttonCancel.move(3840, 2400, 1335, 375);
    buttonCancel.setCaption("&Cancel");
    buttonCancel.setCancel(true);
  }
};
inline ModeScreen modeScreen;

using DialogKeys = UiTest;

TEST_F(DialogKeys, EnterAndEscInAnOpenListStayWithTheList) {
  struct Case {
    Qt::Key key;
    std::string chosen;               // the list's entry once the key has closed it
    std::vector<std::string> events;  // what the key did there
    std::string withTheListClosed;    // what the same key does on the closed list
  };
  const Case cases[] = {
      {Qt::Key_Return, "Install", {"mode Install"}, "next"},
      {Qt::Key_Escape, "Skip", {}, "cancel"},
  };
  modeScreen.show();
  auto* list = static_cast<QComboBox*>(modeScreen.comboMode.widget())->view();
  for (const Case& c : cases) {
    modeScreen.comboMode.setListIndex(0);
    modeScreen.comboMode.setFocus();
    modeScreen.events.clear();
    userType(Qt::Key_F4);
    ASSERT_TRUE(list->isVisible()) << "F4 opens the list";
    userType(Qt::Key_Down);
    userType(c.key);
    EXPECT_FALSE(list->isVisible()) << c.chosen;
    EXPECT_EQ(modeScreen.comboMode.text(), c.chosen);
    EXPECT_EQ(modeScreen.events, c.events) << c.chosen;
    modeScreen.events.clear();
    userType(c.key);
    EXPECT_EQ(modeScreen.events, std::vector<std::string>{c.withTheListClosed}) << c.chosen;
  }
}

TEST_F(DialogKeys, TabLeavesAMultiLineBoxAndCtrlTabTypesATab) {
  modeScreen.show();
  QWidget* box = modeScreen.textDesc.widget()->focusProxy();
  modeScreen.textDesc.setFocus();
  userType(Qt::Key_A);
  userType(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), modeScreen.buttonNext.widget());
  userType(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), box);
  userType(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(modeScreen.textDesc.text(), "a\t");
}

// A page's choice in small: three option buttons, none chosen yet, and a button behind them.
class ChoicePage : public ui::Form {
 public:
  ChoicePage() : Form("ChoicePage") {
    option1.on(&ui::OptionButton::onClick, [this](int index) { events.push_back(index); });
  }
  std::vector<int> events;
  ui::ControlArray<ui::OptionButton> option1{this, "Option1", {0, 1, 2}};
  ui::CommandButton buttonNext{this, "ButtonNext"};

 protected:
  void design() override {
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setClientSize(4000, 2400);
    for (int i = 0; i < 3; ++i) option1[i].move(120, 120 + 400 * i, 2000, 255);
    buttonNext.move(2400, 1800, 1335, 375);
  }
};
inline ChoicePage choicePage;

// An arrow key moves to the next option of the group and chooses it, as a click would, also when none was
// chosen before; Tab only moves the focus on.
TEST_F(DialogKeys, AnArrowKeyChoosesTheOptionItMovesTo) {
  choicePage.events.clear();  // a form's variables outlive its unloads, and so the tests before
  choicePage.show();
  choicePage.option1[0].setFocus();
  userType(Qt::Key_Down);
  EXPECT_TRUE(choicePage.option1[1].value());
  userType(Qt::Key_Down);
  userType(Qt::Key_Up);
  EXPECT_TRUE(choicePage.option1[1].value());
  EXPECT_FALSE(choicePage.option1[2].value());
  EXPECT_EQ(choicePage.events, (std::vector<int>{1, 2, 1}));
  userType(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), choicePage.buttonNext.widget());
  EXPECT_EQ(choicePage.events, (std::vector<int>{1, 2, 1}));
}

// A source page in small: a list of the files of a folder, and a list of texts.
class ListPage : public ui::Form {
 public:
  ListPage() : Form("ListPage") {
    file1.onClick = [this] { events.push_back("file " + file1.fileName()); };
    list1.onClick = [this] { events.push_back("list " + std::to_string(list1.listIndex())); };
  }
  std::vector<std::string> events;
  ui::FileListBox file1{this, "File1"};
  ui::ListBox list1{this, "List1"};

 protected:
  void design() override {
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setClientSize(4000, 2400);
    file1.move(120, 120, 1800, 1800);
    list1.move(2040, 120, 1800, 1800);
    list1.addItem("first");
    list1.addItem("second");
  }
};
inline ListPage listPage;

// With nothing chosen the list stands on its first entry; a key that would move there, or nowhere, chooses it,
// as a click would: a folder of one file is chosen by the keyboard too.
TEST_F(DialogKeys, AKeyThatMovesInAListChoosesTheEntryItReaches) {
  testing_support::writeFile(prefix.driveC() / "SAMPLES" / "MOVIES.MVL", "VMVL");
  listPage.events.clear();  // a form's variables outlive its unloads, and so the tests before
  listPage.show();
  listPage.file1.setPath("C:\\SAMPLES");
  listPage.file1.setFocus();
  userType(Qt::Key_Down);
  EXPECT_EQ(listPage.file1.fileName(), "MOVIES.MVL");
  listPage.list1.setFocus();
  userType(Qt::Key_Home);
  EXPECT_EQ(listPage.list1.listIndex(), 0);
  userType(Qt::Key_Down);
  EXPECT_EQ(listPage.list1.listIndex(), 1);
  EXPECT_EQ(listPage.events, (std::vector<std::string>{"file MOVIES.MVL", "list 0", "list 1"}));
}

}  // namespace
