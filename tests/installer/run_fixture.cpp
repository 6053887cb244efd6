/*
 * Implements the shared test helpers. PaintRecorder filters the paint events of the labels it
 * watches and records the caption, italic and bold state seen at each paint, calling onPaint when
 * it is set. vortaneTools builds a sample module description. RunTest drives the module screen
 * QWScreen2 and maps Windows paths on the prefix to host paths. The shortcut folder lies below the
 * prefix's drive C:, and vyst.ini lies in the base directory.
 */
#include "run_fixture.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "installer/qwscreen2.h"
#include "platform/drives.h"
#include "platform/ui/basic_controls.h"
#include "support/file_size_limit.h"

namespace fs = std::filesystem;
using namespace testing_support;

void PaintRecorder::watch(ui::Label& label) {
  label.widget()->installEventFilter(this);
  labels_.emplace_back(label.widget(), &label);
}

// Returns false so the paint still reaches the label. A label watched twice is recorded twice per
// paint.
bool PaintRecorder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    for (auto& [widget, label] : labels_) {
      if (widget != watched) continue;
      painted_.push_back({widget, {label->caption(), label->fontItalic(), label->fontBold()}});
      if (onPaint) onPaint(*label);
    }
  }
  return false;
}

std::vector<PaintRecorder::Look> PaintRecorder::looksOf(ui::Label& label) const {
  std::vector<Look> looks;
  for (auto& [widget, look] : painted_)
    if (widget == label.widget() && (looks.empty() || !(looks.back() == look))) looks.push_back(look);
  return looks;
}

ModuleContents vortaneTools() {
  ModuleContents contents;
  contents.name = "tools";
  contents.longName = "Vortane Tools";
  contents.desc = "Vortane/Tools";
  contents.defaultDirectory = "C:\\VMTOOLS\\TOOLS";
  contents.exeFile = "tools.exe";
  return contents;
}

void RunTest::openScreen() {
  QWScreen2.show();
  ASSERT_FALSE(ui::programState().ended) << "the module screen did not open";
}

void RunTest::pressNext() { userClick(QWScreen2.ButtonNext); }

// The limit object lives only while the click on Next runs.
void RunTest::pressNextWithFileSizeLimit(uint64_t bytes) {
  FileSizeLimit limit(bytes);
  pressNext();
}

std::vector<std::string> RunTest::listLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < QWScreen2.List1.listCount(); ++i) lines.push_back(QWScreen2.List1.list(i));
  return lines;
}

fs::path RunTest::host(const std::string& winPath) { return win::drives().toHost(winPath); }

std::string RunTest::vystIni() const { return readFile(baseDir() / "vyst.ini"); }

fs::path RunTest::shortcutFolder() const {
  return prefix.driveC() / "WINDOWS" / "Start Menu" / "Programs" / "Vortane Manager";
}
