#pragma once
// Starts a desktop entry as a desktop's launcher does, for the tests of what a shortcut starts: Exec split
// into its arguments (desktop_entry_reader.h), the first looked up on PATH, in the folder that Path names.
#include <map>
#include <string>

#include "support/desktop_entry_reader.h"
#include "support/host_process.h"

namespace testing_support {

// Runs the entry to its end, at most timeoutMs, with these variables added to the test's environment and
// nothing on its standard input.
ProcessResult launchDesktopEntry(const DesktopEntry& entry, const std::map<std::string, std::string>& environment,
                                 int timeoutMs = 30000);

}  // namespace testing_support
