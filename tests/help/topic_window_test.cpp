/*
 * Tests the help companion's topic window. The fixture installs an index, writes the pages of only
 * two of its topics, and loads the companion, so each test starts from the tree built from that
 * index. Some tests call the node-click handler directly; others show the window and send mouse
 * events to the tree so that Qt delivers them. The tests then check the current topic, the enabled
 * state of the buttons, and the files and sounds recorded by the user fakes.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "help/help_family.h"
#include "help/nimbrel.h"
#include "help/nimbrel_index.h"

using namespace testing_support;

namespace {

class TopicWindow : public HelpTest {
 protected:
  TopicWindow() {
    // Seven entries, which gives the tree count of 7 checked after hiding and showing.
    installIndex({"[Version]", "NBXVersion=1", "[Index]", "0, Welcome, welcome.htm", "1, Deep, sources/deep/topic.htm",
                  "2, Mixed, sources\\deep/topic.htm", "1, Heading, n/a", "2, No page,", "0, Missing, missing.htm",
                  "0, Top heading, n/a"});
    writeTopic("welcome.htm");
    writeTopic("sources/deep/topic.htm");
    // missing.htm is never written, so viewing the Missing topic reports it.
    loadCompanion();
  }

  // Items are numbered from 1, and throwing makes a wrong title fail the test.
  ui::Node& node(const std::string& text) {
    for (int k = 1; k <= NimbrelIndex.TreeView1.count(); ++k)
      if (NimbrelIndex.TreeView1.item(k).text() == text) return NimbrelIndex.TreeView1.item(k);
    throw std::runtime_error("no node " + text);
  }

  // The user's mouse on a root node's row of the shown window.
  QPoint rowOf(const std::string& text) {
    auto* tree = qobject_cast<QTreeWidget*>(NimbrelIndex.TreeView1.widget());
    QList<QTreeWidgetItem*> items = tree->findItems(QString::fromStdString(text), Qt::MatchExactly);
    // Takes the first exact match, so the text must be listed.
    return tree->visualItemRect(items.at(0)).center();
  }
  QWidget* treeArea() { return qobject_cast<QTreeWidget*>(NimbrelIndex.TreeView1.widget())->viewport(); }

  void showIndex() {
    Nimbrel.show();
    NimbrelIndex.show(Nimbrel);
  }
};

// Each icon is 16 by 16, with a transparent corner and an opaque middle.
TEST_F(TopicWindow, TheImageListHoldsThreeIconsWhoseSilverShowsThrough) {
  ASSERT_EQ(NimbrelIndex.ImageList1.count(), 3);
  for (int i = 1; i <= 3; ++i) {
    QImage icon = NimbrelIndex.ImageList1.picture(i).toImage();
    EXPECT_EQ(icon.size(), QSize(16, 16)) << i;
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "corner of icon " << i;
    EXPECT_EQ(qAlpha(icon.pixel(8, 8)), 255) << "middle of icon " << i;
  }
}

TEST_F(TopicWindow, ANodeClickMakesTheNodeCurrentAndSetsTheButtons) {
  struct Case {
    const char* title;
    const char* file;
    bool view, branch;
  } cases[] = {
      {"Welcome", "welcome.htm", true, true},
      {"Deep", "sources/deep/topic.htm", true, true},
      {"Mixed", "sources\\deep/topic.htm", true, false},
      {"Heading", "n/a", false, true},
      {"No page", "", false, false},
  };
  for (const Case& c : cases) {
    NimbrelIndex_TreeView1_NodeClick(node(c.title));
    EXPECT_EQ(NimbrelIndex.topicTitle, c.title);
    EXPECT_EQ(NimbrelIndex.topicFile, c.file) << c.title;
    EXPECT_EQ(NimbrelIndex.CommandView.enabled(), c.view) << c.title;
    EXPECT_EQ(NimbrelIndex.CommandBranch.enabled(), c.branch) << c.title;
    EXPECT_TRUE(NimbrelIndex.CommandBookmark.enabled());
  }
}

TEST_F(TopicWindow, ViewPlaysTheTopicSoundAndOpensTheFileBelowTheManualWithBackslashes) {
  for (const char* title : {"Deep", "Mixed"}) {
    user.sound().commands.clear();
    user.desktop().opened.clear();
    NimbrelIndex_TreeView1_NodeClick(node(title));
    NimbrelIndex.CommandView.click();
    // Both kinds of separator become backslashes below the manual folder.
    EXPECT_EQ(user.desktop().opened, std::vector<std::string>{"C:\\VYST\\MANUAL\\sources\\deep\\topic.htm"}) << title;
    EXPECT_EQ(user.sound().commands, (std::vector<std::string>{"stop", "close", "open C:\\VYST\\nbfound.wav", "play"}));
  }
}

TEST_F(TopicWindow, ViewOfAMissingFilePlaysItsSoundThenReportsTheFullPath) {
  NimbrelIndex_TreeView1_NodeClick(node("Missing"));
  user.sound().commands.clear();
  // Armed before the click, so that the box is recorded.
  expectErrorBox();
  NimbrelIndex.CommandView.click();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].caption, "Help error");
  EXPECT_EQ(errors[0].message, "File C:\\VYST\\MANUAL\\missing.htm not found.");
  EXPECT_TRUE(user.desktop().opened.empty());
  // The sound plays before the error is shown.
  EXPECT_EQ(user.sound().commands.back(), "play");
  EXPECT_EQ(NimbrelIndex.topicTitle, "Missing");
}

TEST_F(TopicWindow, TheUsersClickMakesANodeCurrentAndADoubleClickViewsIt) {
  showIndex();
  QTest::mouseClick(treeArea(), Qt::LeftButton, Qt::NoModifier, rowOf("Top heading"));
  EXPECT_EQ(NimbrelIndex.topicTitle, "Top heading");
  // Top heading has no page, so a double-click opens nothing.
  QTest::mouseDClick(treeArea(), Qt::LeftButton, Qt::NoModifier, rowOf("Top heading"));
  EXPECT_TRUE(user.desktop().opened.empty());

  QTest::mouseClick(treeArea(), Qt::LeftButton, Qt::NoModifier, rowOf("Welcome"));
  QTest::mouseDClick(treeArea(), Qt::LeftButton, Qt::NoModifier, rowOf("Welcome"));
  EXPECT_EQ(user.desktop().opened, std::vector<std::string>{"C:\\VYST\\MANUAL\\welcome.htm"});
}

TEST_F(TopicWindow, ADoubleClickBelowTheNodesViewsTheSelectedTopicWhenViewIsEnabled) {
  showIndex();
  // Four pixels above the bottom of the tree, where no row lies, as the next line checks.
  const QPoint below(rowOf("Welcome").x(), treeArea()->height() - 4);
  ASSERT_EQ(qobject_cast<QTreeWidget*>(NimbrelIndex.TreeView1.widget())->itemAt(below), nullptr);
  struct Case {
    const char* selected;
    std::vector<std::string> opened;
  };
  const Case cases[] = {{"Welcome", {"C:\\VYST\\MANUAL\\welcome.htm"}}, {"Top heading", {}}};
  for (const Case& c : cases) {
    user.desktop().opened.clear();
    QTest::mouseClick(treeArea(), Qt::LeftButton, Qt::NoModifier, rowOf(c.selected));
    // A click on empty space leaves the selection as it was.
    QTest::mouseClick(treeArea(), Qt::LeftButton, Qt::NoModifier, below);
    QTest::mouseDClick(treeArea(), Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_EQ(user.desktop().opened, c.opened) << c.selected;
    EXPECT_EQ(NimbrelIndex.TreeView1.selectedItem(), &node(c.selected));
    EXPECT_TRUE(node(c.selected).selected()) << c.selected;
    EXPECT_EQ(NimbrelIndex.topicTitle, c.selected);
  }
}

TEST_F(TopicWindow, BranchExpandsAndCollapsesTheSelectedNode) {
  ui::Node& deep = node("Deep");
  // Branch acts on the selected node, so the node is selected before its click.
  deep.setSelected(true);
  NimbrelIndex_TreeView1_NodeClick(deep);
  // Branch toggles from the current state, whatever it was.
  bool before = deep.expanded();
  NimbrelIndex.CommandBranch.click();
  EXPECT_NE(deep.expanded(), before);
  NimbrelIndex.CommandBranch.click();
  EXPECT_EQ(deep.expanded(), before);
  EXPECT_FALSE(node("Welcome").expanded());
}

TEST_F(TopicWindow, BranchWithoutASelectedNodeDoesNothing) {
  // An index with no entries leaves no node to select.
  installIndex({"[Index]"});
  NimbrelIndex.InitNBXFile("C:\\VYST\\MANUAL\\");
  NimbrelIndex_CommandBranch_Click();
  EXPECT_EQ(NimbrelIndex.TreeView1.count(), 0);
}

TEST_F(TopicWindow, HideKeepsTreeSelectionAndTopicForTheNextShow) {
  Nimbrel.show();
  NimbrelIndex.show(Nimbrel);
  ui::Node& mixed = node("Mixed");
  mixed.setSelected(true);
  NimbrelIndex_TreeView1_NodeClick(mixed);
  NimbrelIndex.CommandHide.click();
  EXPECT_FALSE(NimbrelIndex.isVisible());
  QTest::mousePress(Nimbrel.Image1[0].widget(), Qt::LeftButton);
  EXPECT_TRUE(NimbrelIndex.isVisible());
  // Hiding clears nothing, so the tree is not reloaded.
  EXPECT_EQ(NimbrelIndex.TreeView1.count(), 7);
  EXPECT_EQ(NimbrelIndex.TreeView1.selectedItem(), &mixed);
  EXPECT_EQ(NimbrelIndex.topicTitle, "Mixed");
}

TEST_F(TopicWindow, TheTreeFollowsTheWindowsHeightButNeverBelowZero) {
  EXPECT_EQ(NimbrelIndex.TreeView1.height(), NimbrelIndex.height() - 480);
  // 600 minus 480 gives 120.
  NimbrelIndex.setHeight(600);
  EXPECT_EQ(NimbrelIndex.TreeView1.height(), 120);
  // 400 minus 480 would be -80, so the tree keeps its last height of 120.
  NimbrelIndex.setHeight(400);
  EXPECT_EQ(NimbrelIndex.TreeView1.height(), 120);
  EXPECT_EQ(NimbrelIndex.TreeView1.top(), 300);
  EXPECT_EQ(NimbrelIndex.TreeView1.width(), 4575);
}

}  // namespace
