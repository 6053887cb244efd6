/*
 * Reads and writes one key of a settings file in the manner of the system's profile functions,
 * putting a bare file name in the Windows directory and mapping it to a host path through
 * drives(). Reading scans the text one line at a time with the ini line helpers. Writing rebuilds
 * the whole text from splitLines and puts it in place with replaceWholeFile, so the file is
 * replaced, never edited where it lies.
 */
#include "profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "drives.h"
#include "error.h"
#include "host_files.h"
#include "ini_lines.h"
#include "system.h"
#include "text.h"

namespace fs = std::filesystem;

namespace win {
namespace {

using ini::headerName;
using ini::keyMatches;
using ini::Line;
using ini::splitLines;
using ini::takeLine;
using ini::trim;

std::string resolveName(std::string_view fileName) {
  // A slash, a backslash or a colon anywhere, a drive letter included, means the name already says
  // where the file is.
  bool hasDir = fileName.find_first_of("\\/:") != std::string_view::npos;
  if (hasDir) return std::string(fileName);
  return windowsDirectory() + "\\" + std::string(fileName);
}

std::optional<std::string> readAll(const fs::path& host) {
  std::ifstream in(host, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::string getPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    size_t bufferSize, std::string_view fileName) {
  // Mirrors a caller's buffer of bufferSize bytes that must also hold a terminator: with 10, at
  // most 9 characters come back, and with 0, nothing.
  auto cut = [&](std::string_view s) {
    if (bufferSize == 0) return std::string();
    return std::string(s.substr(0, bufferSize - 1));
  };
  std::optional<std::string> data;
  try {
    data = readAll(drives().toHost(resolveName(fileName)));
  } catch (const Error&) {
  }
  if (!data) return cut(trim(defaultValue));
  bool inSection = false;
  // Line by line: a long list in another section costs no copy of its lines.
  for (std::string_view rest = *data; !rest.empty();) {
    const std::string_view line = takeLine(rest);
    if (auto name = headerName(line)) {
      // Each header switches the state again, so a section that appears twice is searched in both
      // parts, and the first matching key wins.
      inSection = equalsNoCase(*name, trim(section));
      continue;
    }
    std::string_view value;
    if (inSection && keyMatches(line, key, &value)) return cut(ini::withoutQuotes(value));
  }
  return cut(trim(defaultValue));
}

bool writePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view fileName) {
  // A blank section or key is refused before any file is touched.
  if (trim(section).empty() || trim(key).empty()) return false;
  fs::path host;
  try {
    host = drives().toHost(resolveName(fileName));
  } catch (const Error&) {
    return false;
  }
  std::error_code ec;
  // The folder must already exist: it is never created here.
  if (!fs::is_directory(host.parent_path(), ec)) return false;
  // Only a regular file is carried over: a link at the name is replaced by a new file, and what it points
  // to is neither written nor copied into this folder.
  std::vector<Line> lines;
  struct stat st {};
  if (::lstat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    // An existing file that may not be written is refused, even though replacing it by a rename
    // could succeed.
    if (::access(host.c_str(), W_OK) != 0) return false;
    auto data = readRegularFile(host);
    if (!data) return false;
    lines = splitLines(*data);
  }
  std::string newLine = std::string(trim(key)) + "=" + std::string(value);

  // sectionAt is the first matching header, and lastContent is the last non-blank line of that
  // section, so that a new key goes in ahead of the blank lines that close it.
  std::optional<size_t> sectionAt, keyAt, lastContent;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (auto name = headerName(lines[i].text)) {
      // Only the first matching section is edited: the next header ends the search, so a key in a
      // later repeat of the section is not seen, and a new key goes into the first part, where
      // reading finds it first.
      if (sectionAt) break;
      if (equalsNoCase(*name, trim(section))) sectionAt = i, lastContent = i;
      continue;
    }
    if (!sectionAt) continue;
    if (!trim(lines[i].text).empty()) lastContent = i;
    if (keyMatches(lines[i].text, key, nullptr)) {
      keyAt = i;
      break;
    }
  }
  if (keyAt) {
    // The old line's end is kept, and the value is written as given, untrimmed.
    lines[*keyAt].text = newLine;
  } else {
    // Example: with [A] at 0, k=1 at 1, a blank at 2 and [B] at 3, lastContent is 1, so the key
    // goes in at 2, ahead of the blank. Without the section, the header and key go at the end.
    size_t at = sectionAt ? *lastContent + 1 : lines.size();
    // A last line without an end gets CR LF, or the inserted text would run onto it.
    if (at > 0 && lines[at - 1].end.empty()) lines[at - 1].end = "\r\n";
    std::vector<Line> add;
    if (!sectionAt) add.push_back({"[" + std::string(trim(section)) + "]", "\r\n"});
    add.push_back({newLine, "\r\n"});
    lines.insert(lines.begin() + static_cast<long>(at), add.begin(), add.end());
  }

  std::string out;
  for (auto& l : lines) out += l.text + l.end;
  return replaceWholeFile(host, out);
}

}  // namespace win
