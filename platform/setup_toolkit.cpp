#include "platform/setup_toolkit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/drives.h"
#include "platform/error.h"
#include "platform/host_files.h"
#include "platform/system.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace win {
namespace {

constexpr int32_t kFailed = 0;
constexpr int32_t kDone = 1;

// Characters that make an Exec argument need quotes, and those that need a backslash inside them.
constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInQuotes = "\"`$\\";
constexpr std::string_view kElfMagic =
    "\x7f"
    "ELF";

// The folder's listing must show the name again, so a hidden host name (a leading ".") will not do.
bool isPlainName(std::string_view name) { return isValidWindowsName(name) && name.front() != '.'; }

std::optional<fs::path> hostPathOf(const std::string& winPath) {
  try {
    return drives().toHost(winPath);
  } catch (const Error&) {
    return std::nullopt;
  }
}

// The Windows path of a folder in the Programs folder; nothing when the shell gives that no path.
std::optional<std::string> programsSubfolder(std::string_view folderName) {
  SpecialFolder programs = specialFolder(CSIDL_PROGRAMS);
  if (!programs.path || programs.path->empty()) return std::nullopt;
  return *programs.path + "\\" + std::string(folderName);
}

bool isStandardPrefix() {
  std::error_code here, standard;
  fs::path current = fs::weakly_canonical(drives().prefix(), here);
  fs::path usual = fs::weakly_canonical(Drives::standardPrefix(), standard);
  return !here && !standard && current == usual;
}

// A value of type string: readers undo these escapes first, and drop blanks next to the "=" and at the
// end of the line, so blanks at either end are kept as \s.
std::string stringValue(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    switch (char c = text[i]) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case ' ': out += i == 0 || i + 1 == text.size() ? "\\s" : " "; break;
      default: out += c;
    }
  }
  return out;
}

// One argument of Exec, before the string escapes; "%" is doubled, since a single one starts a field code.
std::string execArgument(std::string_view argument) {
  bool quoted = argument.empty() || argument.find_first_of(kReservedInExec) != std::string_view::npos;
  std::string out = quoted ? "\"" : "";
  for (char c : argument) {
    if (quoted && kEscapedInQuotes.find(c) != std::string_view::npos) out += '\\';
    out += c;
    if (c == '%') out += '%';
  }
  if (quoted) out += '"';
  return out;
}

// Whether the target is a program is asked each time the shortcut is used, as the desktop would ask: an
// executable regular file that is a host program is run, anything else (a document, a folder, a program
// that may not run, a target that is missing) goes to the opener. The target comes in as "$1", so no host
// path ever becomes shell text.
constexpr std::string_view kStartScript =
    "[ -f \"$1\" ] && [ -x \"$1\" ] && case $(head -c 4 \"$1\") in ?ELF|'#!'*) exec \"$@\";; esac; "
    "exec xdg-open \"$@\"";

bool isHostProgram(int fd) {
  char head[4] = {};
  const ssize_t got = ::pread(fd, head, sizeof head, 0);
  const std::string_view start(head, got > 0 ? static_cast<size_t>(got) : 0);
  return start.starts_with(kElfMagic) || start.starts_with("#!");
}

// Files from module archives carry no permissions: a host program at the target is given execute
// permission wherever it may be read, so that it runs when the shortcut is used. False when it stays
// unrunnable.
bool makeRunnable(const fs::path& target) {
  constexpr int kReading = O_RDONLY | O_NONBLOCK | O_CLOEXEC;  // a pipe must not block
  Descriptor file(::open(target.c_str(), kReading | O_NOFOLLOW));
  // A link is followed to see what it leads to, but what it leads to is never changed.
  const bool throughLink = !file.valid() && errno == ELOOP;
  if (throughLink) file = Descriptor(::open(target.c_str(), kReading));
  struct stat st {};
  if (!file.valid() || ::fstat(file.get(), &st) != 0) return true;  // not there yet
  if (!S_ISREG(st.st_mode) || !isHostProgram(file.get())) return true;
  const mode_t runnable = st.st_mode | ((st.st_mode & 0444) >> 2);
  return runnable == st.st_mode || (!throughLink && ::fchmod(file.get(), runnable & 07777) == 0);
}

// The picture that stands for a program on this system: the PNG beside it that bears its name, its
// extension replaced ("tovrik32.png" for "tovrik32", "tool.png" for "tool.exe"), when one is there.
std::optional<fs::path> iconOf(std::string_view targetPath) {
  const size_t nameStart = targetPath.find_last_of(":\\/") + 1;  // npos + 1 is 0
  const std::string_view name = targetPath.substr(nameStart);
  if (name.empty()) return std::nullopt;
  auto picture = hostPathOf(std::string(targetPath.substr(0, nameStart)) +
                            fs::path(std::string(name)).replace_extension(".png").string());
  std::error_code ec;
  if (!picture || !fs::is_regular_file(*picture, ec)) return std::nullopt;
  return picture;
}

std::string desktopEntry(std::string_view linkName, const fs::path& target, const std::optional<fs::path>& icon,
                         std::string_view arguments) {
  std::string exec;
  if (!isStandardPrefix()) exec = "env " + execArgument("VORTANE_PREFIX=" + drives().prefix().string()) + " ";
  exec += "sh -c " + execArgument(kStartScript) + " sh " + execArgument(target.string());
  if (!arguments.empty()) exec += " " + execArgument(toUtf8(arguments));
  std::string entry = "[Desktop Entry]\nType=Application\nName=" + stringValue(toUtf8(linkName)) +
                      "\nExec=" + stringValue(exec) + "\nPath=" + stringValue(target.parent_path().string()) + "\n";
  if (icon) entry += "Icon=" + stringValue(icon->string()) + "\n";
  return entry;
}

}  // namespace

int32_t fCreateShellFolder(std::string_view folderName) {
  if (!isPlainName(folderName)) return kFailed;
  auto winFolder = programsSubfolder(folderName);
  auto folder = winFolder ? hostPathOf(*winFolder) : std::nullopt;
  if (!folder) return kFailed;
  std::error_code ec;
  fs::create_directories(*folder, ec);
  return fs::is_directory(*folder, ec) ? kDone : kFailed;
}

int32_t fCreateShellLink(std::string_view folderName, std::string_view linkName, std::string_view targetPath,
                         std::string_view arguments) {
  if (!isPlainName(folderName) || !isPlainName(linkName)) return kFailed;
  auto winFolder = programsSubfolder(folderName);
  auto file = winFolder ? hostPathOf(*winFolder + "\\" + std::string(linkName) + ".desktop") : std::nullopt;
  auto target = hostPathOf(std::string(targetPath));
  if (!file || !target) return kFailed;
  if (!makeRunnable(*target)) return kFailed;
  return replaceWholeFile(*file, desktopEntry(linkName, *target, iconOf(targetPath), arguments)) ? kDone : kFailed;
}

}  // namespace win
