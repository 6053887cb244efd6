// Text lines stand where the Windows text layout puts them, for which the forms were laid out: a label's first
// line on the font's Windows ascent below the label's top, each further line a Windows line height lower, the
// lines of a multi-line text box as far apart, and list rows one Windows line height high.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QtEndian>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "support/ui_driver.h"

namespace {

struct Size {
  double points;
  bool bold;
};
// Options and labels, the splash's version, its platform line, the error box's headline, the splash's title.
constexpr Size kSizes[] = {{8.25, false}, {9, false}, {14.25, false}, {15.75, true}, {26.25, true}};
constexpr int kLabels = std::size(kSizes);

// Two lines of capitals, which stand on the baseline, per size: broken where the caption breaks its line, and
// broken by word wrap; and three lines in a text box.
class LineSpecimen : public ui::Form {
 public:
  LineSpecimen() : Form("LineSpecimen") {}
  ui::ControlArray<ui::Label> lines{this, "Lines", {0, 1, 2, 3, 4}};
  ui::ControlArray<ui::Label> wrapped{this, "Wrapped", {0, 1, 2, 3, 4}};
  ui::ControlArray<ui::TextBox> texts{this, "Texts", {0, 1, 2, 3, 4}};

 protected:
  void design() override {
    setCaption("Line specimen");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setBackColor(ui::kWhite);
    setClientSize(1200 * kLabels, 9000);
    for (int i = 0; i < kLabels; ++i) {
      for (ui::Label* label : {&lines[i], &wrapped[i]}) {
        label->setTransparent(true);
        label->setForeColor(ui::kBlack);
        label->setFontName("Tahoma");
        label->setFontSize(kSizes[i].points);
        label->setFontBold(kSizes[i].bold);
      }
      lines[i].move(60 + 1200 * i, 105, 1080, 2800);
      lines[i].setCaption("HH\r\nHH");
      // As wide as one word: the second goes to the next line.
      const int word = QFontMetrics(wrapped[i].widget()->font()).horizontalAdvance("HH");
      wrapped[i].move(60 + 1200 * i, 3105, ui::toTwipsX(word + 1), 2800);
      wrapped[i].setCaption("HH HH");
      ui::TextBox& text = texts[i];
      text.setMultiLine(true);
      text.move(60 + 1200 * i, 6105, 1140, 2800);
      text.setBackColor(ui::kWhite);
      text.setForeColor(ui::kBlack);
      text.setFontName("Tahoma");
      text.setFontSize(kSizes[i].points);
      text.setFontBold(kSizes[i].bold);
      text.setText("HH\r\nHH\r\nHH");
    }
  }
};
LineSpecimen specimen;

// The font's Windows ascent and descent, as a share of its em.
struct WindowsMetrics {
  double ascent = 0, descent = 0;
  // The height of a line at that size: Windows rounds ascent and descent each.
  long lineHeight(double pixels) const { return std::lround(ascent * pixels) + std::lround(descent * pixels); }
};
WindowsMetrics windowsMetricsOf(const QString& fontFile) {
  const QRawFont font(fontFile, 100);
  const QByteArray os2 = font.fontTable("OS/2");
  if (os2.size() < 78) return {};
  return {qFromBigEndian<quint16>(os2.constData() + 74) / font.unitsPerEm(),
          qFromBigEndian<quint16>(os2.constData() + 76) / font.unitsPerEm()};
}
WindowsMetrics tahomaIn(const testing_support::TempPrefix& prefix) {
  return windowsMetricsOf(QString::fromStdString((prefix.driveC() / "WINDOWS" / "FONTS" / "tahoma.ttf").string()));
}

// The rows below the runs of rows that carry ink within the box: the baselines of lines of capitals.
std::vector<int> baselinesIn(const QImage& picture, const QRect& box) {
  std::vector<int> baselines;
  bool inked = false;
  for (int y = box.top(); y <= box.bottom() + 1; ++y) {
    bool ink = false;
    for (int x = box.left(); x <= box.right() && y <= box.bottom(); ++x) ink = ink || qGray(picture.pixel(x, y)) < 128;
    if (inked && !ink) baselines.push_back(y);
    inked = ink;
  }
  return baselines;
}

using TextLines = testing_support::UiTest;

TEST_F(TextLines, StandOnTheWindowsAscentOneWindowsLineHeightApart) {
  const WindowsMetrics windows = tahomaIn(prefix);
  ASSERT_GT(windows.ascent, 0) << "no Tahoma with Windows metrics in the prefix";
  specimen.show();
  const QImage picture = specimen.window()->grab().toImage();
  for (int i = 0; i < kLabels; ++i) {
    for (ui::Label* specimenLabel : {&specimen.lines[i], &specimen.wrapped[i]}) {
      SCOPED_TRACE(testing::Message() << specimenLabel->name() << " " << kSizes[i].points << " pt");
      QWidget* label = specimenLabel->widget();
      const double pixels = QFontInfo(label->font()).pixelSize();
      const std::vector<int> baselines = baselinesIn(picture, label->geometry());
      ASSERT_EQ(baselines.size(), 2u);
      EXPECT_EQ(baselines[0] - label->y(), std::lround(windows.ascent * pixels));
      EXPECT_EQ(baselines[1] - baselines[0], windows.lineHeight(pixels));
    }
  }
  testing_support::saveScreenshot(specimen, "text_lines");
}

TEST_F(TextLines, StandOneWindowsLineHeightApartInATextBox) {
  const WindowsMetrics windows = tahomaIn(prefix);
  ASSERT_GT(windows.ascent, 0) << "no Tahoma with Windows metrics in the prefix";
  specimen.show();
  for (int i = 0; i < kLabels; ++i) {
    SCOPED_TRACE(testing::Message() << kSizes[i].points << " pt");
    auto* editor = specimen.texts[i].widget()->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    const double pixels = QFontInfo(editor->font()).pixelSize();
    const std::vector<int> baselines = baselinesIn(editor->viewport()->grab().toImage(), editor->viewport()->rect());
    ASSERT_EQ(baselines.size(), 3u);
    EXPECT_EQ(baselines[1] - baselines[0], windows.lineHeight(pixels));
    EXPECT_EQ(baselines[2] - baselines[1], windows.lineHeight(pixels));
  }
}

TEST_F(TextLines, MakeAnAutoSizedLabelAWindowsLineHeightHighPerLine) {
  const WindowsMetrics windows = tahomaIn(prefix);
  ASSERT_GT(windows.ascent, 0) << "no Tahoma with Windows metrics in the prefix";
  for (int i = 0; i < kLabels; ++i) {
    SCOPED_TRACE(testing::Message() << kSizes[i].points << " pt");
    ui::Label& label = specimen.lines[i];
    const double pixels = QFontInfo(label.widget()->font()).pixelSize();
    label.setAutoSize(true);
    EXPECT_EQ(label.widget()->height(), 2 * windows.lineHeight(pixels));
    label.setWordWrap(true);
    label.setCaption("HH");
    EXPECT_EQ(label.widget()->height(), windows.lineHeight(pixels));
  }
}

// The installer's error list: its designed height holds six rows of 8.25-point Tahoma within the list's frame.
class ListSpecimen : public ui::Form {
 public:
  ListSpecimen() : Form("ListSpecimen") {}
  ui::ListBox list{this, "List1"};
  ui::FileListBox files{this, "File1"};

 protected:
  void design() override {
    setClientSize(11600, 1500);
    list.move(120, 120, 5535, 1230);
    files.move(5880, 120, 5535, 1230);
    for (ui::Control* control : controls()) control->setFontName("Tahoma");
  }
};
ListSpecimen lists;

TEST_F(TextLines, ListRowsAreOneWindowsLineHeightHighSoTheDesignedHeightShowsItsRows) {
  const WindowsMetrics windows = tahomaIn(prefix);
  ASSERT_GT(windows.ascent, 0) << "no Tahoma with Windows metrics in the prefix";
  std::filesystem::create_directories(prefix.driveC() / "ERRORS");
  for (int i = 0; i < 10; ++i) {
    lists.list.addItem("ERROR " + std::to_string(i));
    testing_support::writeFile(prefix.driveC() / "ERRORS" / ("FILE" + std::to_string(i) + ".EXE"), "x");
  }
  lists.files.setPath("C:\\ERRORS");
  lists.show();
  for (ui::Control* control : lists.controls()) {
    SCOPED_TRACE(control->name());
    auto* list = static_cast<QListWidget*>(control->widget());
    ASSERT_EQ(list->count(), 10);
    const double pixels = QFontInfo(list->font()).pixelSize();
    const QRect first = list->visualItemRect(list->item(0));
    EXPECT_EQ(first.height(), windows.lineHeight(pixels));
    const std::vector<int> baselines = baselinesIn(list->viewport()->grab().toImage(), first);
    ASSERT_EQ(baselines.size(), 1u);
    EXPECT_EQ(baselines[0] - first.top(), std::lround(windows.ascent * pixels));
    int whole = 0;
    for (int row = 0; row < list->count(); ++row)
      if (list->viewport()->rect().contains(list->visualItemRect(list->item(row)))) ++whole;
    EXPECT_EQ(whole, 6);
  }
  testing_support::saveScreenshot(lists, "list_rows");
}

}  // namespace
