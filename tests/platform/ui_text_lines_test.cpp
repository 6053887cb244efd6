// Text lines stand where the Windows text layout puts them, for which the forms were laid out: a label's first
// line on the font's Windows ascent below the label's top, each further line a Windows line height lower.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QRawFont>
#include <QtEndian>
#include <cmath>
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
// broken by word wrap.
class LineSpecimen : public ui::Form {
 public:
  LineSpecimen() : Form("LineSpecimen") {}
  ui::ControlArray<ui::Label> lines{this, "Lines", {0, 1, 2, 3, 4}};
  ui::ControlArray<ui::Label> wrapped{this, "Wrapped", {0, 1, 2, 3, 4}};

 protected:
  void design() override {
    setCaption("Line specimen");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setBackColor(ui::kWhite);
    setClientSize(1200 * kLabels, 6000);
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

}  // namespace
