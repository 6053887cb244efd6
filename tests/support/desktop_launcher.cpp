#include "support/desktop_launcher.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace testing_support {
namespace {

[[noreturn]] void startInChild(const DesktopEntry& entry, const std::map<std::string, std::string>& environment,
                               int output) {
  const int nothing = ::open("/dev/null", O_RDONLY);
  if (nothing < 0 || ::dup2(nothing, 0) < 0 || ::dup2(output, 1) < 0 || ::dup2(output, 2) < 0) ::_exit(127);
  for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
  const auto path = entry.keys.find("Path");
  if (path != entry.keys.end() && ::chdir(path->second.c_str()) != 0) ::_exit(127);
  std::vector<char*> argv;
  for (const std::string& argument : entry.exec) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

}  // namespace

ProcessResult launchDesktopEntry(const DesktopEntry& entry, const std::map<std::string, std::string>& environment,
                                 int timeoutMs) {
  ProcessResult result;
  int pipe[2];
  if (entry.exec.empty() || ::pipe2(pipe, O_CLOEXEC) != 0) return result;
  const pid_t child = ::fork();
  if (child == 0) startInChild(entry, environment, pipe[1]);
  ::close(pipe[1]);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  bool timedOut = child < 0;
  for (char buffer[4096]; !timedOut;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd readable{pipe[0], POLLIN, 0};
    const int ready = left.count() > 0 ? ::poll(&readable, 1, static_cast<int>(left.count())) : 0;
    if (ready == 0) {
      timedOut = true;
      break;
    }
    if (ready < 0) continue;  // interrupted
    const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
    if (got <= 0) break;
    result.output.append(buffer, static_cast<size_t>(got));
  }
  ::close(pipe[0]);
  if (child < 0) return result;
  if (timedOut) ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

}  // namespace testing_support
