/*
 * Parses a desktop entry file line by line. Group headers are recorded in order, and key=value
 * lines are kept only inside [Desktop Entry], with their escapes undone. Exec is then split into
 * arguments. The helpers clear the shared wellFormed flag instead of stopping, so a malformed
 * entry is still returned whole. withoutStartScript strips the "sh -c" wrapper from a split Exec.
 */
#include "support/desktop_entry_reader.h"

#include <algorithm>
#include <sstream>

#include "support/temp_prefix.h"

namespace testing_support {
namespace {

std::string unescapeValue(const std::string& value, bool& ok) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    // A trailing lone backslash reads '\0', which falls to default: "a\" gives "a" and clears ok.
    char next = i + 1 < value.size() ? value[++i] : '\0';
    switch (next) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '\\': out += '\\'; break;
      default: ok = false;
    }
  }
  return out;
}

std::vector<std::string> splitExec(const std::string& exec, bool& ok) {
  std::vector<std::string> args;
  std::string current;
  bool inArgument = false, quoted = false;
  for (size_t i = 0; i < exec.size(); ++i) {
    char c = exec[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < exec.size() && std::string("\"`$\\").find(exec[i + 1]) != std::string::npos) {
        current += exec[++i];
      } else {
        current += c;
      }
    } else if (c == ' ') {
      // Runs of spaces outside quotes end at most one argument, so they never make empty
      // arguments.
      if (inArgument) args.push_back(current), current.clear(), inArgument = false;
    } else if (c == '"') {
      // Setting inArgument at the opening quote lets "" yield an empty argument.
      quoted = inArgument = true;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (quoted) ok = false;
  if (inArgument) args.push_back(current);
  // Percent signs are handled after splitting, so %% becomes % both inside and outside quotes. For
  // "%f", the % is dropped and f kept, with ok cleared.
  for (std::string& arg : args) {
    std::string plain;
    for (size_t i = 0; i < arg.size(); ++i) {
      if (arg[i] != '%') {
        plain += arg[i];
      } else if (i + 1 < arg.size() && arg[i + 1] == '%') {
        plain += '%';
        ++i;
      } else {
        ok = false;  // a field code, which no entry of ours holds
      }
    }
    arg = plain;
  }
  return args;
}

}  // namespace

DesktopEntry readDesktopEntry(const std::filesystem::path& file) {
  DesktopEntry entry;
  std::istringstream in(readFile(file));
  std::string line, group;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // A line is a header only when it both starts with [ and ends with ]. Keys above the first
    // header are skipped because group is still empty.
    if (line.front() == '[' && line.back() == ']') {
      group = line.substr(1, line.size() - 2);
      entry.groups.push_back(group);
      continue;
    }
    size_t equals = line.find('=');
    if (equals == std::string::npos || group != "Desktop Entry") continue;
    size_t valueStart = line.find_first_not_of(' ', equals + 1);
    std::string value = valueStart == std::string::npos ? std::string() : line.substr(valueStart);
    // Spaces are trimmed before = and after it: "Name = A\sB" gives key "Name" and value "A B". A
    // repeated key keeps its last value.
    entry.keys[line.substr(0, line.find_last_not_of(' ', equals - 1) + 1)] = unescapeValue(value, entry.wellFormed);
  }
  // Exec is split only after its string escapes are undone, so the two layers apply in that order.
  if (entry.keys.count("Exec")) entry.exec = splitExec(entry.keys["Exec"], entry.wellFormed);
  return entry;
}

std::vector<std::string> withoutStartScript(std::vector<std::string> exec) {
  const auto shell = std::find(exec.begin(), exec.end(), "sh");
  // The search starts at the first "sh" and needs four words from there. For example, {env, sh,
  // -c, S, sh, t} becomes {env, t}.
  if (exec.end() - shell >= 4 && shell[1] == "-c" && shell[3] == "sh") exec.erase(shell, shell + 4);
  return exec;
}

}  // namespace testing_support
