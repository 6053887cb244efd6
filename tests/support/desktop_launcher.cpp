/*
 * Runs an entry's Exec as a child process, the way a launcher would. The environment, the
 * program's path and the argv and envp arrays are all built before fork. The child reads
 * /dev/null, writes stdout and stderr into one pipe, changes to Path and calls execve. The parent
 * reads the pipe until end of file or the deadline, kills the child on timeout and then reaps it.
 */
#include "support/desktop_launcher.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <vector>

namespace testing_support {
namespace {

// The test's environment with the variables added, as "NAME=value".
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& added) {
  std::vector<std::string> variables;
  for (char** v = environ; *v; ++v) {
    const std::string variable(*v);
    // An inherited variable with an added name is dropped, so the added value replaces it and
    // comes last.
    if (!added.count(variable.substr(0, variable.find('=')))) variables.push_back(variable);
  }
  for (const auto& [name, value] : added) variables.push_back(name + "=" + value);
  return variables;
}

// The program as a launcher finds it: a name without "/" on the PATH of the environment it starts in.
std::string programOnPath(const std::string& program, const std::vector<std::string>& environment) {
  if (program.find('/') != std::string::npos) return program;
  std::string path;
  for (const std::string& variable : environment)
    if (variable.starts_with("PATH=")) path = variable.substr(5);
  std::istringstream folders(path);
  for (std::string folder; std::getline(folders, folder, ':');) {
    // An empty PATH entry, as in "a::b", stands for the current folder.
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return program;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  // The pointers point into texts, so texts must outlive them and not change size. The trailing
  // null ends the array as execve expects.
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ProcessResult launchDesktopEntry(const DesktopEntry& entry, const std::map<std::string, std::string>& environment,
                                 int timeoutMs) {
  ProcessResult result;
  // With an empty Exec nothing runs and the default result is returned.
  if (entry.exec.empty()) return result;
  // Everything the child needs is made before the fork: after it, only calls that take no lock are safe
  // in a process with threads.
  std::vector<std::string> variables = environmentWith(environment);
  std::vector<std::string> arguments = entry.exec;
  const std::string program = programOnPath(arguments[0], variables);
  const auto path = entry.keys.find("Path");
  const std::string folder = path == entry.keys.end() ? "." : path->second;
  std::vector<char*> argv = pointersTo(arguments), envp = pointersTo(variables);
  int pipe[2];
  // O_CLOEXEC closes the pipe's own descriptors at execve, but the dup2 copies on 1 and 2 do not
  // carry the flag and stay open in the program.
  if (::pipe2(pipe, O_CLOEXEC) != 0) return result;
  const pid_t child = ::fork();
  if (child == 0) {
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (nothing >= 0 && ::dup2(nothing, 0) >= 0 && ::dup2(pipe[1], 1) >= 0 && ::dup2(pipe[1], 2) >= 0 &&
        ::chdir(folder.c_str()) == 0)
      ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(pipe[1]);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // When fork failed, the reading loop is skipped and the default result is returned.
  bool timedOut = child < 0;
  for (char buffer[4096]; !timedOut;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd readable{pipe[0], POLLIN, 0};
    // The wait is recomputed on each pass, so all waits together stay within timeoutMs: with 30000
    // allowed and 29990 elapsed, poll waits 10 ms.
    const int ready = left.count() > 0 ? ::poll(&readable, 1, static_cast<int>(left.count())) : 0;
    if (ready == 0) {
      timedOut = true;
      break;
    }
    if (ready < 0) continue;  // interrupted
    const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
    // End of file, or a read error, ends the output.
    if (got <= 0) break;
    result.output.append(buffer, static_cast<size_t>(got));
  }
  ::close(pipe[0]);
  if (child < 0) return result;
  // A timed-out child is killed and then still reaped. exitCode stays at its default after a
  // timeout or a death by signal.
  if (timedOut) ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

}  // namespace testing_support
