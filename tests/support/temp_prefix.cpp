/*
 * TempPrefix makes a unique temporary folder and points the platform's drives at it until it is
 * destroyed. EnvironmentSetting sets a variable and puts back the old value or unsets it. The
 * desktop and home guards build on it. File helpers read and write host files, make patterned
 * bytes and list folders.
 */
#include "temp_prefix.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/error.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace testing_support {

TempPrefix::TempPrefix(win::PrefixOptions options) {
  std::string tmpl = (fs::temp_directory_path() / "vm-test-XXXXXX").string();
  // mkdtemp fills in XXXXXX in place, so tmpl then holds the created folder's name.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  root_ = tmpl;
  // Called before the drives switch here, and before the folder is removed in the destructor.
  win::closeAllFiles();
  win::drives().usePrefix(root_, options);
}

TempPrefix::~TempPrefix() {
  win::closeAllFiles();
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(root_, ec);
}

fs::path TempPrefix::mapDrive(char letter, const std::string& folderName) {
  fs::path folder = root_ / folderName;
  fs::create_directories(folder);
  win::drives().map(letter, folder);
  return folder;
}

EnvironmentSetting::EnvironmentSetting(std::string name, const std::string& value) : name_(std::move(name)) {
  // A null result means the variable was unset, so former_ stays empty and the destructor unsets
  // it.
  if (const char* former = std::getenv(name_.c_str())) former_ = former;
  setenv(name_.c_str(), value.c_str(), 1);
}

EnvironmentSetting::~EnvironmentSetting() {
  if (former_)
    setenv(name_.c_str(), former_->c_str(), 1);
  else
    unsetenv(name_.c_str());
}

DesktopFoldersIn::DesktopFoldersIn(const TempPrefix& prefix)
    : data_("XDG_DATA_HOME", prefix.root() / "xdg-data"), config_("XDG_CONFIG_HOME", prefix.root() / "xdg-config") {}

HomeFolderIn::HomeFolderIn(const TempPrefix& prefix) : path_(prefix.root() / "home" / "user"), home_("HOME", path_) {
  fs::create_directories(path_);
}

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string bytesOf(size_t size, unsigned pattern) {
  std::string bytes(size, '\0');
  // The state is seeded from pattern, and each byte is the top eight bits of the next linear
  // congruential step, so equal size and pattern always give equal bytes.
  uint32_t state = pattern * 2654435761u + 1;
  for (char& c : bytes) {
    state = state * 1664525u + 1013904223u;
    c = static_cast<char>(state >> 24);
  }
  return bytes;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error_code overloads, a missing folder gives an empty list instead of throwing, and
  // listing stops at the first error.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string crlfLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

int errorNumberOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const win::Error& e) {
    // Only win::Error is caught, and any other exception passes through.
    return e.number();
  }
  return 0;
}

}  // namespace testing_support
