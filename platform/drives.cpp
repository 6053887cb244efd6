/*
 * Maps the Windows-style paths that the programs use onto host folders. One Drives object,
 * returned by drives(), holds a prefix folder, a table from drive letters to host roots read from
 * drives.ini in that prefix, a current drive, and a current directory for each drive kept as a
 * list of names. Members that read this state call ensure() first, which sets up the default
 * prefix on first use. fullNames turns a path into a letter and clean names; resolve then finds
 * each name on the host, trying the exact spelling before other spellings; toWindows works the
 * other way.
 */
#include "drives.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "error.h"
#include "folder_listings.h"
#include "host_files.h"
#include "ini_lines.h"
#include "text.h"

namespace fs = std::filesystem;

namespace win {
namespace {

// Maps Z to the host root; usePrefix adds C afterwards when the map leaves it out.
constexpr char kDefaultMap[] = "[Drives]\r\nZ=/\r\n";

bool isLetter(char c) {
  c = foldCase(c);
  return c >= 'A' && c <= 'Z';
}

// Runs of separators, and leading or trailing ones, give no empty names: "\a\\b\" becomes {"a",
// "b"}.
std::vector<std::string> splitComponents(std::string_view s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (isPathSeparator(c)) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// Windows drops trailing dots and blanks of a name.
std::string trimName(std::string name) {
  while (name.size() > 1 && (name.back() == '.' || name.back() == ' ') && name != "..") name.pop_back();
  // A name made only of dots never drops below two characters: "... " becomes "..", which
  // fullNames then rejects instead of treating it as a step up.
  return name;
}

// Reads the whole file, so a missing file gives an empty map. Any section named Drives, in any
// case, counts. Only one-letter keys with a value left after the quotes are removed are kept, and
// a later line for the same letter replaces an earlier one.
std::map<char, fs::path> readMap(const fs::path& file) {
  std::map<char, fs::path> roots;
  std::ifstream in(file, std::ios::binary);
  std::string data(std::istreambuf_iterator<char>(in), {});
  bool inSection = false;
  for (const ini::Line& line : ini::splitLines(data)) {
    if (auto name = ini::headerName(line.text)) {
      inSection = equalsNoCase(*name, "Drives");
      continue;
    }
    auto entry = ini::keyLine(line.text);
    if (!inSection || !entry) continue;
    std::string_view folder = ini::withoutQuotes(entry->value);
    if (entry->key.size() == 1 && isLetter(entry->key[0]) && !folder.empty())
      roots[foldCase(entry->key[0])] = fs::path(folder);
  }
  return roots;
}

// A font there already, or a link leading to one, is kept; a link leading nowhere is replaced, not followed.
void copyFont(const fs::path& from, const fs::path& to) {
  // A failed copy is swallowed, and usePrefix goes on.
  std::error_code ec;
  if (fs::exists(from, ec) && !fs::exists(to, ec)) tryStep([&] { copyHostFile(from, to); });
}

// The entry of the folder that bears the name in another spelling than the exact one, which is not there: the
// first in byte order, unless one shows the programs the very name (host bytes that spell it otherwise).
std::optional<fs::path> otherSpelling(const fs::path& folder, const std::string& name, bool* isFolder = nullptr) {
  std::vector<Spelling> spellings = spellingsIn(folder, name, isFolder);
  if (spellings.empty()) return std::nullopt;
  // The spelling whose Windows name is exactly the one asked for wins over the byte-order first.
  for (const Spelling& spelling : spellings)
    if (spelling.windowsName == name) return spelling.hostName;
  return spellings.front().hostName;
}

// The entry of the folder that bears the name: the exact spelling when there is one, found without reading the
// folder, else another one.
std::optional<fs::path> entryNamed(const fs::path& folder, const std::string& name) {
  fs::path exact = toUtf8(name);
  struct stat st {};
  // lstat does not follow a last link, so a link that leads nowhere still counts as present under
  // its exact name.
  if (::lstat((folder / exact).c_str(), &st) == 0) return exact;
  return otherSpelling(folder, name);
}

// A host name below a host path, as the operator / of paths puts it, without parsing the path again.
void appendHostName(std::string& path, std::string_view ansiName) {
  // Keeps a root of "/" from gaining a second slash: "/" plus "a" gives "/a".
  if (path.empty() || path.back() != '/') path += '/';
  path += toUtf8(ansiName);
}

// Most paths stand on the host as they are spelt, all their names or all but the last: one look at the path
// finds them then, with no search of a folder. nullopt for any other path. What the look saw of the path
// found goes to *seen when it tells: the entry there, or nothing there.
std::optional<fs::path> asSpelt(const fs::path& root, const std::vector<std::string>& names,
                                std::optional<std::optional<struct stat>>& seen) {
  // A drive root alone has no name to look at, so resolve handles it.
  if (names.empty()) return std::nullopt;
  std::string folder = root.native();
  for (size_t i = 0; i + 1 < names.size(); ++i) appendHostName(folder, names[i]);
  std::string whole = folder;
  appendHostName(whole, names.back());
  struct stat st {};
  if (::lstat(whole.c_str(), &st) == 0) {
    seen.emplace(st);
    return fs::path(std::move(whole));
  }
  // Errors other than ENOENT give up on the quick path, and resolve searches name by name.
  if (errno != ENOENT) return std::nullopt;
  bool isFolder = false;
  const fs::path folderPath(std::move(folder));
  std::optional<fs::path> other = otherSpelling(folderPath, names.back(), &isFolder);
  if (!isFolder) return std::nullopt;
  // The folder was searched and holds no spelling of the name, so the exact spelling is returned
  // with "nothing there" recorded.
  if (!other) {
    seen.emplace(std::nullopt);
    return fs::path(std::move(whole));
  }
  // Here seen stays empty, so toHostEntry looks at the entry itself.
  return folderPath / *other;
}

}  // namespace

// Rejects control bytes, DEL and the punctuation Windows reserves; bytes from 0x80 up pass.
bool isValidWindowsName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return false;
    switch (c) {
      case '\\':
      case '/':
      case ':':
      case '*':
      case '?':
      case '"':
      case '<':
      case '>':
      case '|': return false;
      default: break;
    }
  }
  return true;
}

// Also rejects a leading dot, a trailing dot or blank (which Windows would drop from the written
// name), and the byte values listed below.
bool isPlainFileName(std::string_view name) {
  if (!isValidWindowsName(name) || name.front() == '.' || name.back() == '.' || name.back() == ' ') return false;
  for (char c : name) {
    auto b = static_cast<unsigned char>(c);
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) return false;
  }
  return true;
}

// "c:" counts; a single letter does not.
bool startsWithDriveLetter(std::string_view path) { return path.size() >= 2 && isLetter(path[0]) && path[1] == ':'; }

std::optional<std::string> windowsNameOf(const fs::path& hostName) {
  auto ansi = toAnsi(hostName.string());
  if (!ansi || !isValidWindowsName(*ansi)) return std::nullopt;
  return ansi;
}

// An empty VORTANE_PREFIX counts as unset.
fs::path Drives::defaultPrefix() {
  if (const char* p = std::getenv("VORTANE_PREFIX"); p && *p) return fs::path(p);
  return standardPrefix();
}

// With HOME=/home/u and no XDG_DATA_HOME, this gives /home/u/.local/share/vortane/prefix.
fs::path Drives::standardPrefix() {
  fs::path data;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    data = x;
  else if (const char* h = std::getenv("HOME"); h && *h)
    data = fs::path(h) / ".local" / "share";
  else
    data = fs::temp_directory_path();
  return data / "vortane" / "prefix";
}

// Failures to create the folders are ignored through ec. Called directly, it skips ensure's setup
// of the host working directory, because it sets ready_ itself.
void Drives::usePrefix(const fs::path& prefix, PrefixOptions options) {
  std::error_code ec;
  prefix_ = fs::absolute(prefix, ec);
  fs::path c = prefix_ / "drive_c";
  fs::path windows = c / "WINDOWS";
  fs::create_directories(windows / "SYSTEM", ec);
  fs::create_directories(windows / "FONTS", ec);
  fs::create_directories(windows / "Start Menu" / "Programs", ec);
  if (options.installFonts) {
    const char* src = std::getenv("VORTANE_FONTS_SOURCE");
    fs::path fonts = (src && *src) ? fs::path(src) : fs::path("/usr/share/wine/fonts");
    copyFont(fonts / "tahoma.ttf", windows / "FONTS" / "tahoma.ttf");
    copyFont(fonts / "tahomabd.ttf", windows / "FONTS" / "tahomabd.ttf");
  }
  // A map reached through a link is the user's own and is read; a link leading nowhere is replaced.
  fs::path mapFile = prefix_ / "drives.ini";
  if (!fs::exists(mapFile, ec)) replaceWholeFile(mapFile, kDefaultMap);

  roots_ = readMap(mapFile);
  // C maps to drive_c unless the map names C itself.
  if (!roots_.count('C')) roots_['C'] = c;
  // A new table clears the current directories, resets the drive to C and marks the object ready,
  // so ensure will not set it up again.
  currentDirs_.clear();
  currentDrive_ = 'C';
  ready_ = true;
}

void Drives::ensure() {
  if (ready_) return;
  usePrefix(defaultPrefix());
  // The process starts in the host's working directory, as a program started from there would.
  std::error_code ec;
  // toWindows sees ready_ already set, so it does not call back into ensure. With the default map
  // and a working directory of /home/u, this gives Z with the names {home, u}; substr(2) drops
  // "Z:", and splitComponents drops the leading separator.
  if (auto cwd = toWindows(fs::current_path(ec))) {
    currentDrive_ = foldCase((*cwd)[0]);
    currentDirs_[currentDrive_] = splitComponents(cwd->substr(2));
  }
}

const fs::path& Drives::prefix() {
  ensure();
  return prefix_;
}

// The letters come in sorted order, from the map.
std::vector<char> Drives::letters() {
  ensure();
  std::vector<char> out;
  for (auto& [letter, _] : roots_) out.push_back(letter);
  return out;
}

std::optional<fs::path> Drives::root(char letter) {
  ensure();
  auto it = roots_.find(foldCase(letter));
  if (it == roots_.end()) return std::nullopt;
  return it->second;
}

// The letter's current directory goes back to its root, and the host folder is not checked.
void Drives::map(char letter, const fs::path& hostFolder) {
  ensure();
  roots_[foldCase(letter)] = hostFolder;
  currentDirs_.erase(foldCase(letter));
}

// Unmapping the current drive leaves currentDrive_ on a letter that fullNames rejects with
// DeviceUnavailable.
void Drives::unmap(char letter) {
  ensure();
  roots_.erase(foldCase(letter));
  currentDirs_.erase(foldCase(letter));
}

char Drives::currentDrive() {
  ensure();
  return currentDrive_;
}

void Drives::setCurrentDrive(char letter) {
  ensure();
  letter = foldCase(letter);
  if (!roots_.count(letter)) raise(DeviceUnavailable, std::string(1, letter) + ":");
  currentDrive_ = letter;
}

// A letter with no stored directory, mapped or not, gives its root "X:\".
std::string Drives::currentDirectory(char letter) {
  ensure();
  letter = foldCase(letter);
  std::string out(1, letter);
  out += ":\\";
  auto it = currentDirs_.find(letter);
  if (it != currentDirs_.end()) {
    for (size_t i = 0; i < it->second.size(); ++i) {
      if (i) out += '\\';
      out += it->second[i];
    }
  }
  return out;
}

std::string Drives::fullPath(std::string_view path) {
  char letter = 0;
  const std::vector<std::string> parts = fullNames(path, letter);
  std::string out(1, letter);
  out += ":\\";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '\\';
    out += parts[i];
  }
  return out;
}

std::vector<std::string> Drives::fullNames(std::string_view path, char& letter) {
  ensure();
  letter = currentDrive_;
  std::string_view rest = path;
  // "C:foo" names no root, so it stays relative to C's current directory.
  if (path.size() >= 2 && path[1] == ':' && isLetter(path[0])) {
    letter = foldCase(path[0]);
    rest = path.substr(2);
  }
  if (!roots_.count(letter)) raise(DeviceUnavailable, std::string(1, letter) + ":");
  // A leading double separator is rejected only when there is no drive letter; "C:\\x" reads as
  // C:\x.
  if (rest.size() >= 2 && isPathSeparator(rest[0]) && isPathSeparator(rest[1]) && path.size() == rest.size())
    raise(BadFileNameOrNumber, "network paths are not supported");
  std::vector<std::string> parts;
  if (rest.empty() || !isPathSeparator(rest[0])) {
    auto it = currentDirs_.find(letter);
    if (it != currentDirs_.end()) parts = it->second;
  }
  for (auto& comp : splitComponents(rest)) {
    if (comp == ".") continue;
    // ".." at a root stays at the root.
    if (comp == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    std::string name = trimName(comp);
    // The error carries the whole path, not the bad name.
    if (!isValidWindowsName(name)) raise(BadFileNameOrNumber, toUtf8(std::string(path)));
    parts.push_back(name);
  }
  return parts;
}

fs::path Drives::toHost(std::string_view path) {
  std::optional<std::optional<struct stat>> seen;
  return resolve(path, seen);
}

Drives::HostEntry Drives::toHostEntry(std::string_view path) {
  std::optional<std::optional<struct stat>> seen;
  HostEntry found{resolve(path, seen), std::nullopt};
  if (seen) {
    found.entry = *seen;
  } else if (struct stat st{}; ::lstat(found.path.c_str(), &st) == 0) {
    found.entry = st;
  }
  return found;
}

// roots_.at cannot fail here, because fullNames has already raised for an unmapped letter. Once a
// name is missing, the names after it are added as spelt, with no search below.
fs::path Drives::resolve(std::string_view path, std::optional<std::optional<struct stat>>& seen) {
  char letter = 0;
  const std::vector<std::string> names = fullNames(path, letter);
  fs::path host = roots_.at(letter);
  if (auto spelt = asSpelt(host, names, seen)) return *spelt;
  std::error_code ec;
  if (!fs::is_directory(host, ec)) raise(DiskNotReady, std::string(1, letter) + ":");
  bool exists = true;
  for (auto& name : names) {
    if (exists) {
      if (auto entry = entryNamed(host, name)) {
        host /= *entry;
        continue;
      }
      exists = false;
    }
    host /= toUtf8(name);
  }
  return host;
}

std::optional<std::string> Drives::toWindows(const fs::path& hostPath) {
  ensure();
  std::error_code ec;
  fs::path target = fs::weakly_canonical(fs::absolute(hostPath, ec), ec);
  std::optional<std::string> best;
  size_t bestDepth = 0;
  for (auto& [letter, rootPath] : roots_) {
    fs::path root = fs::weakly_canonical(fs::absolute(rootPath, ec), ec);
    auto rel = target.lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..") continue;
    size_t depth = std::distance(root.begin(), root.end());
    // On equal depth, the earlier letter is kept.
    if (best && depth <= bestDepth) continue;
    std::string out(1, letter);
    out += ":\\";
    bool ok = true;
    bool first = true;
    for (auto& part : rel) {
      if (part == ".") continue;
      auto ansi = windowsNameOf(part);
      // A host name with no Windows form rules out this root; a shallower root may still give a
      // path.
      if (!ansi) {
        ok = false;
        break;
      }
      if (!first) out += '\\';
      out += *ansi;
      first = false;
    }
    if (!ok) continue;
    best = out;
    bestDepth = depth;
  }
  return best;
}

// The target must be an existing host folder, or PathNotFound is raised. The current drive does
// not change; substr(3) drops "X:\".
void Drives::changeDirectory(std::string_view path) {
  std::string full = fullPath(path);
  std::error_code ec;
  if (!fs::is_directory(toHost(full), ec)) raise(PathNotFound, toUtf8(full));
  currentDirs_[full[0]] = splitComponents(std::string_view(full).substr(3));
}

// Created on the first call; its prefix and map are set up only when a member first calls ensure.
Drives& drives() {
  static Drives instance;
  return instance;
}

}  // namespace win
