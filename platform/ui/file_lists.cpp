/*
 * Drive, directory and file list controls over the virtual drives, working in Windows paths. Each
 * control keeps its own model: the drive letters, the open directory with its ancestors and
 * subdirectories, or the matching file names. That model is read on first use through ensureDrive
 * or ensurePath, and fill rebuilds the Qt list from it with signals blocked. Paths pass through
 * existingDirectory, which makes them full and spells them as on disk, so stored paths compare
 * consistently. The program's own changes run the Change handlers, and FileListBox's Click,
 * directly, while user picks reach them through Qt signals and fire.
 */
#include "platform/ui/file_lists.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/drives.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/choice_list.h"
#include "platform/ui/qt_text.h"

namespace ui {
namespace {

// A drive that is mapped (else 68) and whose folder is there (else 71).
void checkDriveReady(char letter) {
  // root() has no value for an unmapped letter, which gives 68; a mapped drive whose host folder
  // is missing or is not a directory gives 71. The error_code overload keeps the check itself from
  // throwing.
  auto root = win::drives().root(letter);
  if (!root) win::raise(win::DeviceUnavailable, std::string(1, letter) + ":");
  std::error_code ec;
  if (!std::filesystem::is_directory(*root, ec)) win::raise(win::DiskNotReady, std::string(1, letter) + ":");
}

// "d:" or "d: [label]" names a drive alone: its current directory.
bool namesDriveOnly(std::string_view text) {
  // "d:" and "d: [games]" name a drive alone; "d:games" and "d:\games" do not.
  return text.size() >= 2 && text[1] == ':' && (text.size() == 2 || text[2] == ' ');
}

// The full path of an existing directory, its names spelled as on disk ("C:\GAMES", "C:\" at a root).
std::string existingDirectory(std::string_view text) {
  std::string full;
  if (namesDriveOnly(text)) {
    char letter = win::foldCase(text[0]);
    checkDriveReady(letter);
    full = win::drives().currentDirectory(letter);
  } else {
    // fullPath completes a relative path from the current drive and directory; its first character
    // is the drive letter checked next.
    full = win::drives().fullPath(text);
    checkDriveReady(full[0]);
  }
  // Checked after readiness, so a missing drive reports 68 or 71 rather than 76.
  if (!win::directoryExists(full)) win::raise(win::PathNotFound, full);
  // The root is kept as it stands. Each name is looked up among the subdirectories of the path
  // built so far and takes the disk's spelling; a name with no match stays as written.
  // "C:\games\mve" with "GAMES" and "Mve" on disk gives "C:\GAMES\Mve".
  std::string canonical = full.substr(0, 3);
  size_t pos = 3;
  while (pos < full.size()) {
    size_t end = full.find('\\', pos);
    std::string name = full.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    for (const std::string& sub : win::subdirectories(canonical))
      if (win::equalsNoCase(sub, name)) {
        name = sub;
        break;
      }
    // The root already ends in a separator, so one is added only after the first name.
    if (canonical.size() > 3) canonical += '\\';
    canonical += name;
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return canonical;
}

std::string joinPath(const std::string& dir, const std::string& name) {
  // "C:\" with "A" gives "C:\A", and "C:\G" with "A" gives "C:\G\A"; dir must not be empty.
  return dir.back() == '\\' ? dir + name : dir + "\\" + name;
}

QComboBox* comboOf(QWidget* w) { return static_cast<QComboBox*>(w); }
QListWidget* listOf(QWidget* w) { return static_cast<QListWidget*>(w); }

}  // namespace

// ---- DriveListBox

QWidget* DriveListBox::createWidget(QWidget* parent) {
  auto* c = new QComboBox(parent);
  // activated comes only from user picks, not from setCurrentIndex in fill.
  QObject::connect(c, &QComboBox::activated, c, [this](int row) { userPicked(row); });
  return c;
}

void DriveListBox::resetState() {
  letters_.clear();
  // Zero marks the list as unread, so the next use reads the drives again.
  drive_ = 0;
}

// Loads the form first: a list kept from before an unload is not the one the form's next load shows.
void DriveListBox::ensureDrive() {
  widget();
  if (drive_ == 0) fill();
}

void DriveListBox::fill() {
  QComboBox* c = comboOf(widget());
  // The letters and the current drive are read only when the list is unread. drive_ is set before
  // the loop, so ensureDrive inside list() does not fill again.
  if (drive_ == 0) {
    letters_ = win::drives().letters();
    drive_ = win::drives().currentDrive();
  }
  QSignalBlocker block(c);
  c->clear();
  for (int i = 0; i < int(letters_.size()); ++i) {
    c->addItem(detail::toQt(list(i)));
    if (letters_[i] == drive_) c->setCurrentIndex(i);
  }
}

int DriveListBox::listCount() {
  ensureDrive();
  return int(letters_.size());
}

std::string DriveListBox::list(int index) {
  ensureDrive();
  // An index outside the list gives empty text, not an error.
  if (index < 0 || index >= int(letters_.size())) return {};
  char letter = letters_[index];
  std::string text = {char(std::tolower(static_cast<unsigned char>(letter))), ':'};
  auto root = win::drives().root(letter);
  std::string label = root ? win::windowsNameOf(root->filename()).value_or("") : "";
  if (!label.empty()) text += " [" + label + "]";
  return text;
}

std::string DriveListBox::drive() {
  ensureDrive();
  // If drive_ is not in the list, the index equals the count and list() returns empty text.
  auto it = std::find(letters_.begin(), letters_.end(), drive_);
  return list(int(it - letters_.begin()));
}

int DriveListBox::listIndex() {
  ensureDrive();
  return int(std::find(letters_.begin(), letters_.end(), drive_) - letters_.begin());
}

void DriveListBox::setListIndex(int index) {
  // Error 380 when out of range; the pick goes through setDrive for its checks and its Change.
  if (index < 0 || index >= listCount()) win::raise(380, "Invalid property value");
  setDrive(list(index));
}

void DriveListBox::setDrive(std::string_view text) {
  ensureDrive();
  if (text.empty()) win::raise(win::DeviceUnavailable);
  char letter = win::foldCase(text[0]);
  if (std::find(letters_.begin(), letters_.end(), letter) == letters_.end())
    win::raise(win::DeviceUnavailable, std::string(1, letter) + ":");
  // A mapped drive that is not ready also reports 68 here, with its letter.
  try {
    checkDriveReady(letter);
  } catch (const win::Error&) {
    win::raise(win::DeviceUnavailable, std::string(1, letter) + ":");
  }
  // The same drive refills nothing and fires no Change.
  if (letter == drive_) return;
  drive_ = letter;
  fill();
  if (onChange) onChange();
}

// The user's pick changes the drive whether it is ready or not; the form's Change handler finds out.
void DriveListBox::userPicked(int row) {
  // The combo box already shows the pick, so only drive_ changes, with no readiness check; the
  // same drive or a row outside the list does nothing.
  if (row < 0 || row >= int(letters_.size()) || letters_[row] == drive_) return;
  drive_ = letters_[row];
  fire(onChange);
}

// ---- DirListBox

QWidget* DirListBox::createWidget(QWidget* parent) {
  auto* l = new QListWidget(parent);
  QObject::connect(l, &QListWidget::itemClicked, l, [this, l](QListWidgetItem* item) { userSelected(l->row(item)); });
  QObject::connect(l, &QListWidget::itemActivated, l,
                   [this, l](QListWidgetItem* item) { userActivated(l->row(item)); });
  return l;
}

void DirListBox::resetState() {
  path_.clear();
  ancestors_.clear();
  subdirs_.clear();
}

void DirListBox::ensurePath() {
  widget();
  // First use opens the current directory of the current drive, spelled as on disk.
  if (path_.empty()) open(existingDirectory(win::drives().currentDirectory(win::drives().currentDrive())));
}

void DirListBox::open(const std::string& canonical) {
  std::vector<std::string> subdirs;
  // Subdirectories are read before any member changes, so if reading them raises an error the list
  // keeps its former state.
  for (const std::string& name : win::subdirectories(canonical)) subdirs.push_back(joinPath(canonical, name));
  path_ = canonical;
  subdirs_ = std::move(subdirs);
  ancestors_.clear();
  ancestors_.push_back(canonical.substr(0, 3));
  // "C:\GAMES\MVE" gives the ancestors "C:\", "C:\GAMES" and "C:\GAMES\MVE"; a root gives only
  // "C:\".
  for (size_t pos = 3; (pos = canonical.find('\\', pos)) != std::string::npos; ++pos)
    ancestors_.push_back(canonical.substr(0, pos));
  if (canonical.size() > 3) ancestors_.push_back(canonical);
  fill();
}

void DirListBox::fill() {
  QListWidget* l = listOf(widget());
  QStyle* style = QApplication::style();
  QSignalBlocker block(l);
  l->clear();
  auto shownName = [](const std::string& full) {
    size_t cut = full.find_last_of('\\');
    // A root shows in lower case with its backslash ("c:\"); other entries show their last name.
    return full.size() <= 3 ? std::string{char(std::tolower(static_cast<unsigned char>(full[0]))), ':', '\\'}
                            : full.substr(cut + 1);
  };
  // Each level indents two spaces, and subdirectories sit one level below the open directory: with
  // three ancestors they get six spaces.
  int depth = 0;
  for (const std::string& a : ancestors_)
    l->addItem(new QListWidgetItem(style->standardIcon(QStyle::SP_DirOpenIcon),
                                   QString(depth++ * 2, ' ') + detail::toQt(shownName(a))));
  for (const std::string& s : subdirs_)
    l->addItem(new QListWidgetItem(style->standardIcon(QStyle::SP_DirClosedIcon),
                                   QString(depth * 2, ' ') + detail::toQt(shownName(s))));
  // The open directory's row is current; listIndex reports it as -1.
  l->setCurrentRow(int(ancestors_.size()) - 1);
}

std::string DirListBox::path() {
  ensurePath();
  return path_;
}

void DirListBox::setPath(std::string_view winPath) {
  ensurePath();
  std::string canonical = existingDirectory(winPath);
  // Compared without regard to case, so "c:\games" while "C:\GAMES" is open is no change.
  if (win::equalsNoCase(canonical, path_)) return;
  open(canonical);
  if (onChange) onChange();
}

int DirListBox::listCount() {
  ensurePath();
  return int(subdirs_.size());
}

std::string DirListBox::list(int index) {
  ensurePath();
  // With ancestors "C:\", "C:\GAMES" and "C:\GAMES\MVE", list(-1) is the open directory, list(-3)
  // is "C:\" and list(-4) is empty.
  if (index >= 0) return index < int(subdirs_.size()) ? subdirs_[index] : std::string();
  int a = int(ancestors_.size()) + index;
  return a >= 0 ? ancestors_[a] : std::string();
}

int DirListBox::listIndex() {
  ensurePath();
  return listOf(widget())->currentRow() - int(ancestors_.size());
}

void DirListBox::setListIndex(int index) {
  ensurePath();
  int row = index + int(ancestors_.size());
  // The lowest index is the root, at minus the number of ancestors; the highest is the last
  // subdirectory.
  if (row < 0 || index >= int(subdirs_.size())) win::raise(380, "Invalid property value");
  // Blocked so that selecting opens nothing and fires no Click.
  QSignalBlocker block(listOf(widget()));
  listOf(widget())->setCurrentRow(row);
}

void DirListBox::refresh() {
  ensurePath();
  open(path_);
}

// Any entry, ancestor or subdirectory, fires Click; the row is not used.
void DirListBox::userSelected(int) { fire(onClick); }

// Opening an entry is the program's Path change, run as a handler so its errors are handled alike.
// An entry whose directory has vanished since the list was read only makes the list read again.
void DirListBox::userActivated(int row) {
  // The row becomes an index as list() counts it, giving the entry's full path.
  std::string target = list(row - int(ancestors_.size()));
  fire([this, target] {
    if (win::directoryExists(target)) return setPath(target);
    win::tryStep([this] { open(existingDirectory(path_)); });
  });
}

// ---- FileListBox

QWidget* FileListBox::createWidget(QWidget* parent) {
  auto* l = new ChoiceList(parent);
  // Selection changes also fire Click when made by keyboard; fill and setListIndex block this
  // signal.
  QObject::connect(l, &QListWidget::itemSelectionChanged, l, [this] { fire(onClick); });
  QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this] { fire(onDblClick); });
  return l;
}

void FileListBox::resetState() {
  path_.clear();
  pattern_ = "*.*";
  names_.clear();
}

void FileListBox::ensurePath() {
  widget();
  if (!path_.empty()) return;
  // path_ is set before fill, because fill joins each pattern to it.
  path_ = existingDirectory(win::drives().currentDirectory(win::drives().currentDrive()));
  fill();
}

void FileListBox::fill() {
  std::vector<std::string> names;
  std::string_view rest = pattern_;
  while (true) {
    size_t cut = rest.find(';');
    std::string one(rest.substr(0, cut));
    // Spaces around each part are trimmed, so "*.jpg; *.gif" searches "*.jpg" and "*.gif"; empty
    // parts, as in "*.jpg;;", are skipped.
    one.erase(0, one.find_first_not_of(' '));
    one.erase(one.find_last_not_of(' ') + 1);
    if (!one.empty())
      for (std::string& n : win::dirSearch(joinPath(path_, one))) names.push_back(std::move(n));
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  // Sorted and then deduplicated without regard to case, so a file matched by two patterns, as
  // with "*.*;*.txt", is listed once. std::unique removes only neighbours, so the sort must come
  // first.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return win::lessNoCase(a, b); });
  names.erase(std::unique(names.begin(), names.end(),
                          [](const std::string& a, const std::string& b) { return win::equalsNoCase(a, b); }),
              names.end());
  names_ = std::move(names);
  QListWidget* l = listOf(widget());
  QSignalBlocker block(l);
  l->clear();
  for (const std::string& n : names_) l->addItem(detail::toQt(n));
}

std::string FileListBox::path() {
  ensurePath();
  return path_;
}

void FileListBox::setPath(std::string_view winPath) {
  ensurePath();
  std::string canonical = existingDirectory(winPath);
  if (win::equalsNoCase(canonical, path_)) return;
  path_ = canonical;
  fill();
  if (onPathChange) onPathChange();
}

std::string FileListBox::pattern() { return widget(), pattern_; }

void FileListBox::setPattern(std::string_view patterns) {
  ensurePath();
  // Compared exactly, so a change of case alone refills the list and fires PatternChange.
  if (pattern_ == patterns) return;
  pattern_ = std::string(patterns);
  fill();
  if (onPatternChange) onPatternChange();
}

std::string FileListBox::fileName() {
  int i = listIndex();
  // i indexes names_, because the rows were built from names_ in the same order.
  return i >= 0 ? names_[i] : std::string();
}

int FileListBox::listCount() {
  ensurePath();
  return int(names_.size());
}

std::string FileListBox::list(int index) {
  ensurePath();
  return index >= 0 && index < int(names_.size()) ? names_[index] : std::string();
}

int FileListBox::listIndex() {
  ensurePath();
  QList<QListWidgetItem*> sel = listOf(widget())->selectedItems();
  // The first selected row, or -1 when nothing is selected.
  return sel.isEmpty() ? -1 : listOf(widget())->row(sel.front());
}

void FileListBox::setListIndex(int index) {
  ensurePath();
  // -1 is allowed and clears the selection; anything beyond the list gives 380.
  if (index < -1 || index >= int(names_.size())) win::raise(380, "Invalid property value");
  if (index == listIndex()) return;
  {
    // The blocker keeps the selection change from firing Click through Qt; Click runs once below.
    QSignalBlocker block(listOf(widget()));
    if (index < 0)
      listOf(widget())->clearSelection();
    else
      listOf(widget())->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  }
  if (onClick) onClick();
}

void FileListBox::refresh() {
  ensurePath();
  // The directory is read again with the same path and pattern.
  fill();
}

}  // namespace ui
