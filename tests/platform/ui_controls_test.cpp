// Controls: the original platform's event rules for combo and list boxes and text boxes, the tree view,
// popup menus, progress bar, tab strip, pictures, labels and fonts.
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QProgressBar>
#include <QTreeWidget>
#include <algorithm>

#include "platform/ui/ui.h"
#include "support/ui_driver.h"

namespace {

using testing_support::UiTest;
using testing_support::userClick;
using testing_support::userKey;

// One form with one control of each kind; every handler appends a short string to events, so the
// tests compare the exact order and count of fired events.
class Gallery : public ui::Form {
 public:
  Gallery() : Form("Gallery") {
    combo.onClick = [this] { events.push_back("combo " + combo.text()); };
    list.onClick = [this] { events.push_back("list " + std::to_string(list.listIndex())); };
    multi.onClick = [this] { events.push_back("multi " + std::to_string(multi.selCount())); };
    text.onChange = [this] { events.push_back("text " + text.text()); };
    tree.onNodeClick = [this](ui::Node& n) { events.push_back("node " + n.key()); };
    tree.onDblClick = [this] { events.push_back("double click"); };
    tabs.onClick = [this] { events.push_back("tab " + tabs.selectedCaption()); };
    menuAdd.onClick = [this] { events.push_back("add"); };
    // on() attaches one handler to every entry of the array, and the handler gets the entry's
    // index.
    bm.on(&ui::Menu::onClick, [this](int index) { events.push_back("bm " + std::to_string(index)); });
    // The popup opens at the button's bottom-left corner. "popup returned" is pushed only after
    // popupMenu returns, so its place in events shows that the chosen entry's click ran before the
    // call came back.
    buttonMenu.onClick = [this] {
      popupMenu(menuNB, buttonMenu.left(), buttonMenu.top() + buttonMenu.height());
      events.push_back("popup returned");
    };
  }
  std::vector<std::string> events;
  ui::ImageList images;

  ui::ComboBox combo{this, "ComboMode"};
  ui::ListBox list{this, "List1"};
  ui::ListBox multi{this, "List2"};
  ui::TextBox text{this, "TextDir"};
  ui::TextBox memo{this, "TextDesc"};
  ui::TreeView tree{this, "TreeView1"};
  ui::TabStrip tabs{this, "TabStrip1"};
  ui::ProgressBar progress{this, "ProgressBar1"};
  ui::Label autoLabel{this, "lblProductName"};
  ui::Image image{this, "Image1"};
  ui::Line line{this, "Line1"};
  ui::PictureBox box{this, "Picture1"};
  // Two groups of two option buttons, both placed inside box; the exclusion test relies on each
  // array forming its own group.
  ui::ControlArray<ui::OptionButton> left{this, "OptionLeft", {0, 1}};
  ui::ControlArray<ui::OptionButton> right{this, "OptionRight", {0, 1}};
  ui::CommandButton buttonMenu{this, "CommandBookmark"};
  ui::Menu menuNB{this, "MenuNB"};
  // Menus created under &menuNB are the entries of that popup, in the order they are declared,
  // with the bm entries after the separator.
  ui::Menu menuAdd{&menuNB, "MenuAdd"};
  ui::Menu menuDelete{&menuNB, "MenuDelete"};
  ui::Menu menuS{&menuNB, "MenuS"};
  ui::ControlArray<ui::Menu> bm{&menuNB, "BM", {1, 2, 3}};

 protected:
  // Runs the design state that each load and unload restores; a test's changes are undone at
  // unload.
  void design() override {
    setClientSize(9000, 6000);
    combo.move(120, 120, 1500, 315);
    list.move(120, 600, 2000, 1200);
    multi.move(2300, 600, 2000, 1200);
    multi.setMultiSelect(ui::MultiSelect::Simple);
    text.move(120, 2000, 2000, 315);
    memo.setMultiLine(true);
    memo.move(2300, 2000, 2000, 915);
    tree.move(4500, 120, 3000, 2800);
    tabs.move(120, 3200, 4000, 400);
    progress.move(120, 3800, 4000, 300);
    autoLabel.move(795, 4200, 100, 100);
    image.move(120, 4600, 480, 480);
    // A line is given by its two end points instead of a position and size.
    line.setCoords(840, 5200, 4920, 5200);
    box.move(4500, 3200, 3000, 1500);
    for (auto* arr : {&left, &right})
      arr->forEach([this, arr](ui::OptionButton& o) {
        o.setContainer(box);
        // The left group goes in the first column and the right one at x 1500; rows are 300 apart
        // by index, so index 1 sits at y 360.
        o.move(arr == &left ? 60 : 1500, 60 + 300 * o.index(), 1200, 255);
      });
    buttonMenu.move(60, 5400, 975, 255);
    menuNB.setCaption("NB");
    // Hidden, so the menu appears only through popupMenu.
    menuNB.setVisible(false);
    menuAdd.setCaption("&Add Bookmark");
    menuDelete.setCaption("&Delete Bookmark");
    // A caption of "-" makes the entry a separator, as the popup test checks.
    menuS.setCaption("-");
    // The bookmark entries start hidden, and a popup leaves them out until a test shows them.
    bm.forEach([](ui::Menu& m) { m.setVisible(false); });
  }
};
// A single form instance is shared by all tests in this file.
inline Gallery gallery;

class ControlsTest : public UiTest {
 protected:
  ControlsTest() { gallery.events.clear(); }  // a form's variables outlive its unloads, and so the tests before
};

// addItem neither selects nor fires; each program change of the selection fires once; a repeated
// index fires nothing.
TEST_F(ControlsTest, ComboAddItemSelectsNothingAndFiresNothing) {
  for (const char* mode : {"Skip", "Install", "Repair"}) gallery.combo.addItem(mode);
  EXPECT_EQ(gallery.combo.listIndex(), -1);
  EXPECT_EQ(gallery.combo.text(), "");
  EXPECT_TRUE(gallery.events.empty());

  gallery.combo.setListIndex(1);
  gallery.combo.setListIndex(1);
  // setText picks the item with that text (index 2) and fires like a selection.
  gallery.combo.setText("Repair");
  EXPECT_EQ(gallery.events, (std::vector<std::string>{"combo Install", "combo Repair"}));
  EXPECT_EQ(gallery.combo.listIndex(), 2);
  // A text that is not in the list throws win::Error number 383 instead of being set.
  try {
    gallery.combo.setText("Update");
    FAIL() << "no error for a text that is not in the list";
  } catch (const win::Error& e) {
    EXPECT_EQ(e.number(), 383);
  }
  // clear() sets the index back to -1 without firing, so the count stays 2.
  gallery.combo.clear();
  EXPECT_EQ(gallery.combo.listIndex(), -1);
  EXPECT_EQ(gallery.events.size(), 2u);
}

TEST_F(ControlsTest, ComboUserChoiceFiresClick) {
  gallery.combo.addItem("Skip");
  gallery.combo.addItem("Install");
  gallery.show();
  gallery.combo.setListIndex(0);
  gallery.events.clear();
  // The user's Down arrow from index 0 moves to "Install" and fires click.
  userKey(gallery.combo.widget(), Qt::Key_Down);
  EXPECT_EQ(gallery.events, std::vector<std::string>{"combo Install"});
}

TEST_F(ControlsTest, ListBoxFiresClickOnUserAndProgramSelectionButNotOnAdding) {
  gallery.list.addItem("b");
  gallery.list.addItem("a");
  EXPECT_EQ(gallery.list.listIndex(), -1);
  EXPECT_TRUE(gallery.events.empty());
  gallery.show();
  auto* l = static_cast<QListWidget*>(gallery.list.widget());
  // Clicks the centre of item 1 ("a") on the viewport, where a real mouse click lands.
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
  gallery.list.setListIndex(0);
  gallery.list.setListIndex(0);
  // The first entry comes from the user's click and the second from the program; the repeated
  // setListIndex(0) adds nothing.
  EXPECT_EQ(gallery.events, (std::vector<std::string>{"list 1", "list 0"}));
  gallery.list.setList(0, "changed");
  EXPECT_EQ(gallery.list.list(0), "changed");
  // An index past the end reads as an empty string and does not throw.
  EXPECT_EQ(gallery.list.list(5), "");
  gallery.list.clear();
  EXPECT_EQ(gallery.list.listIndex(), -1);
  EXPECT_EQ(gallery.list.listCount(), 0);
}

TEST_F(ControlsTest, MultiSelectListCountsSelectionsAndFiresPerChange) {
  for (const char* s : {"a", "b", "c"}) gallery.multi.addItem(s);
  // Each real change fires, and the handler records selCount: 1, 2, 3. Selecting 1 again changes
  // nothing and fires nothing; deselecting 0 fires with 2.
  for (int i = 0; i < 3; ++i) gallery.multi.setSelected(i, true);
  gallery.multi.setSelected(1, true);
  EXPECT_EQ(gallery.multi.selCount(), 3);
  gallery.multi.setSelected(0, false);
  EXPECT_FALSE(gallery.multi.selected(0));
  EXPECT_TRUE(gallery.multi.selected(2));
  EXPECT_EQ(gallery.events, (std::vector<std::string>{"multi 1", "multi 2", "multi 3", "multi 2"}));
  // Index 3 is past the three items and throws.
  EXPECT_THROW(gallery.multi.setSelected(3, true), win::Error);
}

// Sorting ignores case, so "Bravo" comes before "charlie" and "Alpha" first.
TEST_F(ControlsTest, SortedListKeepsItsItemsInOrderWithoutRegardToCase) {
  gallery.list.setSorted(true);
  for (const char* s : {"delta", "Alpha", "charlie", "Bravo"}) gallery.list.addItem(s);
  std::vector<std::string> items;
  for (int i = 0; i < gallery.list.listCount(); ++i) items.push_back(gallery.list.list(i));
  EXPECT_EQ(items, (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta"}));
}

TEST_F(ControlsTest, TextBoxChangeFiresOnRealChangesAndUserEdits) {
  // The second identical setText fires nothing; later the user's End key moves the cursor without
  // firing, and the typed X fires with the new text.
  gallery.text.setText("C:\\VM");
  gallery.text.setText("C:\\VM");
  gallery.show();
  // Keys go to the focus proxy, the inner widget that takes keyboard input.
  userKey(gallery.text.widget()->focusProxy(), Qt::Key_End);
  QTest::keyClicks(gallery.text.widget()->focusProxy(), "X");
  EXPECT_EQ(gallery.events, (std::vector<std::string>{"text C:\\VM", "text C:\\VMX"}));
  // A multi-line box keeps the CR LF pairs as given.
  gallery.memo.setText("line one\r\nline two\r\n");
  EXPECT_EQ(gallery.memo.text(), "line one\r\nline two\r\n");
  gallery.memo.setLocked(true);
  EXPECT_TRUE(gallery.memo.locked());
}

TEST_F(ControlsTest, TreeNodesKeepTheirOrderKeysParentsAndImages) {
  // Three pictures in the list; a node's image number picks picture(number) directly, as the icon
  // check below shows for number 2.
  gallery.images.add(QImage(16, 16, QImage::Format_RGB32));
  gallery.images.add(QImage(16, 16, QImage::Format_RGB32));
  gallery.images.add(QImage(16, 16, QImage::Format_RGB32));
  gallery.tree.setImageList(&gallery.images);
  ui::TreeView& t = gallery.tree;
  // Without a relationship the node is added at the root; with Relationship::Child it goes under
  // the given relative.
  t.add("Item1", "Intro", 3).setTag("intro.htm");
  t.add("Item1", ui::Relationship::Child, "Item2", "Chapter", 1);
  t.add("Item1", ui::Relationship::Child, "Item3", "Usage", 3);
  ui::Node& n4 = t.add("Item3", ui::Relationship::Child, "Item4", "Details", 3);
  t.item(1).setImage(2);
  t.item(3).setImage(2);

  // Items are numbered from 1 in the order they were added, whatever their depth, and index()
  // gives back that number.
  ASSERT_EQ(t.count(), 4);
  std::vector<std::string> keys, parents;
  std::vector<int> imagesShown;
  for (int i = 1; i <= t.count(); ++i) {
    keys.push_back(t.item(i).key());
    parents.push_back(t.item(i).parent() ? t.item(i).parent()->key() : "-");
    imagesShown.push_back(t.item(i).image());
    EXPECT_EQ(t.item(i).index(), i);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Item1", "Item2", "Item3", "Item4"}));
  EXPECT_EQ(parents, (std::vector<std::string>{"-", "Item1", "Item1", "Item3"}));
  EXPECT_EQ(imagesShown, (std::vector<int>{2, 1, 2, 3}));
  // children() counts direct children only: Item2 and Item3, not Item4 under Item3.
  EXPECT_EQ(t.item(1).children(), 2);
  EXPECT_EQ(t.find("Item4"), &n4);
  // Keys are matched with case, so "item4" finds nothing.
  EXPECT_EQ(t.find("item4"), nullptr);
  EXPECT_EQ(t.item(1).tag(), "intro.htm");
  auto* qt = static_cast<QTreeWidget*>(t.widget());
  EXPECT_EQ(qt->topLevelItem(0)->icon(0).pixmap(16).toImage(), gallery.images.picture(2).toImage());

  struct Bad {
    std::function<void()> call;
    int number;
  };
  // Each call must throw win::Error with its number: an unknown relative, a duplicate key, an
  // index past the count, and index 0.
  const Bad bad[] = {{[&] { t.add("Item9", ui::Relationship::Child, "Item5", "x"); }, 35601},
                     {[&] { t.add("Item2", "again"); }, 35602},
                     {[&] { t.item(5); }, 35600},
                     {[&] { t.item(0); }, 35600}};
  for (const Bad& b : bad) {
    try {
      b.call();
      // ADD_FAILURE does not return, so the remaining cases still run after one that fails.
      ADD_FAILURE() << "no error " << b.number;
    } catch (const win::Error& e) {
      EXPECT_EQ(e.number(), b.number);
    }
  }
  // clear() empties the tree and also leaves no selected node.
  t.clear();
  EXPECT_EQ(t.count(), 0);
  EXPECT_EQ(t.selectedItem(), nullptr);
}

TEST_F(ControlsTest, NodeClickFiresOnUserClicksOnlyAndNodesExpand) {
  ui::TreeView& t = gallery.tree;
  t.add("Item1", "Intro");
  t.add("Item1", ui::Relationship::Child, "Item2", "Chapter");
  // Selecting and expanding from the program fire no node click; only user actions do.
  t.item(1).setSelected(true);
  EXPECT_TRUE(t.item(1).selected());
  EXPECT_EQ(t.selectedItem(), &t.item(1));
  EXPECT_TRUE(gallery.events.empty());
  t.item(1).setExpanded(true);
  EXPECT_TRUE(t.item(1).expanded());
  gallery.show();
  auto* qt = static_cast<QTreeWidget*>(t.widget());
  // Clicks Item2, which is visible because Item1 was expanded above.
  QTest::mouseClick(qt->viewport(), Qt::LeftButton, {}, qt->visualItemRect(qt->topLevelItem(0)->child(0)).center());
  EXPECT_EQ(gallery.events, std::vector<std::string>{"node Item2"});
  EXPECT_EQ(t.selectedItem(), &t.item(2));
  // The first Up moves to Item1 and fires its node click.
  userKey(qt, Qt::Key_Up);
  userKey(qt, Qt::Key_Up);  // at the top already: no move, no click
  EXPECT_EQ(gallery.events, (std::vector<std::string>{"node Item2", "node Item1"}));
}

TEST_F(ControlsTest, ALeftDoubleClickAnywhereInTheTreeIsItsDblClickOnceAndTheSelectedNodeStays) {
  ui::TreeView& t = gallery.tree;
  t.add("Item1", "Intro");
  gallery.show();
  auto* qt = static_cast<QTreeWidget*>(t.widget());
  const QPoint onNode = qt->visualItemRect(qt->topLevelItem(0)).center();
  // A point 4 pixels above the viewport's bottom edge, where the assert below shows there is no
  // node.
  const QPoint belowNodes(onNode.x(), qt->viewport()->height() - 4);
  ASSERT_EQ(qt->itemAt(belowNodes), nullptr);
  struct Case {
    const char* where;
    QPoint at;
    Qt::MouseButton button;
    long dblClicks;
  };
  const Case cases[] = {{"on a node", onNode, Qt::LeftButton, 1},
                        {"below the nodes", belowNodes, Qt::LeftButton, 1},
                        {"on a node, right button", onNode, Qt::RightButton, 0},
                        {"below the nodes, right button", belowNodes, Qt::RightButton, 0}};
  for (const Case& c : cases) {
    gallery.events.clear();
    // A click followed by a double click, as a user makes them. A left double click counts once on
    // a node or below the nodes, a right one never, and the selection stays on Item1 in each case.
    QTest::mouseClick(qt->viewport(), c.button, {}, c.at);
    QTest::mouseDClick(qt->viewport(), c.button, {}, c.at);
    EXPECT_EQ(std::count(gallery.events.begin(), gallery.events.end(), "double click"), c.dblClicks) << c.where;
    EXPECT_TRUE(t.item(1).selected()) << c.where;
  }
}

TEST_F(ControlsTest, PopupMenuShowsTheVisibleEntriesAndReturnsAfterTheChosenClick) {
  // Only bm 1 and 3 are shown, so bm 2 stays out of the popup; Delete is hidden, and Add is
  // disabled but still listed.
  gallery.bm[1].setVisible(true);
  gallery.bm[1].setCaption("&1. Intro");
  gallery.bm[3].setVisible(true);
  gallery.bm[3].setCaption("&3. Usage");
  gallery.bm[3].setChecked(true);
  gallery.menuDelete.setVisible(false);
  gallery.menuAdd.setEnabled(false);
  // The entry is picked by caption when the next popup opens.
  user.choosePopupEntry("&3. Usage");
  gallery.buttonMenu.click();
  EXPECT_EQ(gallery.events, (std::vector<std::string>{"bm 3", "popup returned"}));
  ASSERT_EQ(user.popups().size(), 1u);
  const ui::PopupRequest& p = user.popups()[0];
  EXPECT_EQ(p.menuName, "MenuNB");
  EXPECT_EQ(p.x, 60);
  // x is the button's left (60); y is its top plus height: 5400 + 255 = 5655.
  EXPECT_EQ(p.y, 5655);
  std::vector<std::string> captions;
  for (auto& e : p.entries) captions.push_back(e.caption);
  // Hidden entries (Delete Bookmark and bm 2) are left out; the disabled Add stays in.
  EXPECT_EQ(captions, (std::vector<std::string>{"&Add Bookmark", "-", "&1. Intro", "&3. Usage"}));
  EXPECT_FALSE(p.entries[0].enabled);
  EXPECT_TRUE(p.entries[1].separator);
  EXPECT_TRUE(p.entries[3].checked);
  // An array entry reports its array index, here 3, not its place in the popup.
  EXPECT_EQ(p.entries[3].index, 3);

  user.choosePopupEntry("&Add Bookmark");  // disabled: nothing runs
  // An empty choice dismisses the popup without choosing anything.
  user.choosePopupEntry("");
  gallery.buttonMenu.click();
  gallery.buttonMenu.click();
  // Each of the two clicks adds only "popup returned": 2 + 2 = 4 events.
  EXPECT_EQ(gallery.events.size(), 4u);

  // Unloading brings back the design state of the menus.
  gallery.unload();
  EXPECT_FALSE(gallery.bm[3].checked());
  EXPECT_FALSE(gallery.bm[3].visible());
  EXPECT_TRUE(gallery.menuAdd.enabled());
}

TEST_F(ControlsTest, ProgressBarKeepsItsValuesAndClampsTheDisplay) {
  struct Case {
    float min, max, value;
    int shown;  // of 10000
  };
  // The bar shows (value - min) / (max - min) scaled to 10000 and clamped: 50 of 0..200 gives
  // 2500, 15 of 10..20 gives 5000, 300 gives 10000, -5 gives 0, and an empty range (min = max)
  // shows 0. value() keeps the unclamped number.
  const Case cases[] = {{0, 200, 50, 2500}, {0, 200, 300, 10000}, {0, 200, -5, 0}, {0, 0, 5, 0}, {10, 20, 15, 5000}};
  auto* bar = static_cast<QProgressBar*>(gallery.progress.widget());
  for (const Case& c : cases) {
    gallery.progress.setMin(c.min);
    gallery.progress.setMax(c.max);
    gallery.progress.setValue(c.value);
    EXPECT_FLOAT_EQ(gallery.progress.value(), c.value);
    EXPECT_EQ(bar->value(), c.shown) << c.max << " " << c.value;
  }
}

TEST_F(ControlsTest, ProgressBarFollowsSmallStepsToWithinAPixelAndShowsBothEndsExactly) {
  auto* bar = static_cast<QProgressBar*>(gallery.progress.widget());
  constexpr int kBlocks = 16384;  // a copy's steps: many to a pixel
  gallery.progress.setMin(0);
  // 16384 steps of 32768 each; every value is a multiple of a power of two, so the float holds it
  // exactly.
  gallery.progress.setMax(kBlocks * 32768.0f);
  for (int block = 1; block <= kBlocks; ++block) {
    gallery.progress.setValue(block * 32768.0f);
    const double exact = 10000.0 * block / kBlocks;
    // Each step must be within one pixel's share of 10000 plus 1 of the exact share; for a bar 400
    // pixels wide that is 26.
    ASSERT_LT(std::abs(bar->value() - exact), 10000.0 / bar->width() + 1) << "block " << block;
  }
  // Both ends and the exact middle must come out exact, not merely within a pixel.
  EXPECT_EQ(bar->value(), 10000);
  gallery.progress.setValue(kBlocks / 2 * 32768.0f);
  EXPECT_EQ(bar->value(), 5000);
  gallery.progress.setValue(0);
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(ControlsTest, TabStripFiresClickWhenTheSelectionChanges) {
  // Tabs are numbered from 1; adding selects the first tab without firing.
  for (const char* c : {"Credits", "Images", "Thanks", "Useful related tools"}) gallery.tabs.addTab(c);
  EXPECT_EQ(gallery.tabs.selectedIndex(), 1);
  EXPECT_TRUE(gallery.events.empty());
  // Selecting tab 4 fires once; selecting it again fires nothing.
  gallery.tabs.select(4);
  gallery.tabs.select(4);
  EXPECT_EQ(gallery.events, std::vector<std::string>{"tab Useful related tools"});
  EXPECT_EQ(gallery.tabs.tabCaption(2), "Images");
}

TEST_F(ControlsTest, OptionButtonsExcludeEachOtherWithinTheirGroupOnly) {
  int clicks = 0;
  gallery.left.on(&ui::OptionButton::onClick, [&](int) { ++clicks; });
  // Setting a value from the program fires click just as the user does, and it clears the other
  // button of the same group, so clicks reaches 2.
  gallery.left[0].setValue(true);
  gallery.left[1].setValue(true);
  EXPECT_FALSE(gallery.left[0].value());
  EXPECT_EQ(clicks, 2);
  gallery.show();
  // The user's click fires click again and clears button 1.
  userClick(gallery.left[0]);
  EXPECT_EQ(clicks, 3);
  EXPECT_FALSE(gallery.left[1].value());
  // Index 7 is not in the array's indices {0, 1} and throws.
  EXPECT_THROW(gallery.left[7], win::Error);
}

TEST_F(ControlsTest, PicturesLoadFromWindowsPathsAndStayEmptyOnBadFiles) {
  QImage gif(22, 16, QImage::Format_RGB32);
  gif.fill(Qt::red);
  // The Windows paths below are resolved under this folder, which the prefix gives as drive C.
  std::filesystem::create_directories(prefix.driveC() / "Art");
  // Qt writes no GIF; the reader goes by the content, not the name.
  ASSERT_TRUE(gif.save(QString::fromStdString((prefix.driveC() / "Art" / "fs1.gif").string()), "PNG"));
  ASSERT_TRUE(gif.save(QString::fromStdString((prefix.driveC() / "Art" / "Splash.jpg").string()), "JPG"));
  // A .jpg file that holds plain text, not picture data.
  testing_support::writeFile(prefix.driveC() / "Art" / "broken.jpg", "not a picture");
  // The path's case differs from the file on disk and still resolves.
  EXPECT_TRUE(gallery.image.loadPicture("c:\\art\\FS1.GIF"));
  EXPECT_TRUE(gallery.image.hasPicture());
  EXPECT_TRUE(gallery.image.loadPicture("C:\\Art\\splash.JPG"));
  // A failed load clears the picture loaded before it, so hasPicture is false.
  EXPECT_FALSE(gallery.image.loadPicture("C:\\ART\\broken.jpg"));
  EXPECT_FALSE(gallery.image.hasPicture());
  EXPECT_FALSE(gallery.image.loadPicture("C:\\ART\\missing.jpg"));
  // Q: is not a drive under the prefix, so the load fails.
  EXPECT_FALSE(gallery.image.loadPicture("Q:\\nothing.gif"));
}

TEST_F(ControlsTest, AutoSizedLabelTakesTheWidthOfItsCaption) {
  gallery.autoLabel.setFontName("Tahoma");
  gallery.autoLabel.setFontSize(26.25);
  gallery.autoLabel.setFontBold(true);
  gallery.autoLabel.setAutoSize(true);
  gallery.autoLabel.setCaption("TOVRIK");
  // With AutoSize on, the width follows the caption, so a longer caption must widen the label
  // while its left stays at the designed 795.
  double shortWidth = gallery.autoLabel.width();
  gallery.autoLabel.setCaption("TOVRIKALL");
  EXPECT_GT(gallery.autoLabel.width(), shortWidth);
  EXPECT_EQ(gallery.autoLabel.left(), 795);
  EXPECT_GT(gallery.autoLabel.height(), 500);
}

TEST_F(ControlsTest, PicturesAndLinesHaveNoFont) {
  std::vector<std::string> without;
  // setFontName returns false for controls that have no font; names are collected in the order
  // controls() gives.
  for (ui::Control* c : gallery.controls())
    if (!c->setFontName("Tahoma")) without.push_back(c->name());
  EXPECT_EQ(without, (std::vector<std::string>{"ProgressBar1", "Image1", "Line1", "Picture1"}));
  EXPECT_EQ(gallery.text.fontName(), "Tahoma");
  // The list's font size was never set, so this is its starting size.
  EXPECT_DOUBLE_EQ(gallery.list.fontSize(), 8.25);
  gallery.unload();
  // Unloading restores the designed font name.
  EXPECT_EQ(gallery.text.fontName(), ui::kDesignFontName);
}

}  // namespace
