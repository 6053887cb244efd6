/*
 * Answers whether a path names something that no module's lines may delete. Each test first makes
 * the path whole against the current drive and directory through win::drives(), then compares what
 * it reaches. A failure in the platform layer is caught by win::tryStep and becomes a fixed
 * answer: false for IsFamilyFile, true for IsSharedDirectory and StaysBelow.
 */
#include "installer/protected_paths.h"

#include <string>

#include "installer/module_description.h"
#include "platform/drives.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "shared/identity.h"
#include "shared/routines.h"

namespace {

constexpr std::string_view kHelpSettingsFile = "vortane.ini";
constexpr std::string_view kFamilyConfigDirectory = "C:\\";
constexpr std::string_view kFamilyConfigFile = "VYST.CFG";

// The name is compared without regard to case, and the directory is looked at only when the name
// matches.
bool isFileIn(const std::string& directory, const std::string& name, std::string_view familyDirectory,
              std::string_view familyName) {
  return win::equalsNoCase(name, familyName) && win::sameDirectory(directory, familyDirectory);
}

}  // namespace

bool IsFamilyFile(std::string_view path) {
  std::string directory, name;
  // A path the system cannot resolve names no file at all.
  if (!win::tryStep([&] { SplitPath(win::drives().fullPath(path), directory, name); })) return false;
  return isFileIn(directory, name, pfad_vyst, kFamilySettingsFile) ||
         isFileIn(directory, name, pfad_vyst, kHelpSettingsFile) ||
         isFileIn(directory, name, kFamilyConfigDirectory, kFamilyConfigFile);
}

bool IsFamilyDirectory(std::string_view directory) {
  return win::sameDirectory(directory, pfad_vyst) || win::sameDirectory(directory, pfad_windows) ||
         win::sameDirectory(directory, pfad_winsys);
}

bool IsSharedDirectory(std::string_view directory) {
  // Starts true, so a failure partway through the test still counts the directory as shared.
  bool shared = true;
  win::tryStep([&] {
    shared = IsFamilyDirectory(directory) || win::isDriveRoot(directory) ||
             win::holdsHostFolder(directory, win::homeFolder()) ||
             win::holdsHostFolder(directory, win::drives().prefix());
  });
  return shared;
}

bool StaysBelow(std::string_view path, std::string_view directory) {
  // Only the part up to and including the last separator is tested: "C:\a\b.txt" gives "C:\a\"; a
  // path with no separator gives an empty string, because npos + 1 wraps to 0.
  bool within = true;
  // A path that cannot be mapped reaches no file at all.
  win::tryStep(
      [&] { within = win::staysWithin(path.substr(0, path.find_last_of(win::kPathSeparators) + 1), directory); });
  return within;
}
