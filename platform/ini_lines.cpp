/*
 * Splits settings text into lines and picks headers, key lines and quoted values out of single
 * lines, all as views into the caller's text, so no file is touched. splitLines repeats takeLine
 * until the data is used up, and headerName, keyLine and keyMatches all measure their pieces
 * through trim, with keyMatches built on keyLine.
 */
#include "ini_lines.h"

#include <algorithm>

#include "text.h"

namespace win::ini {

std::vector<Line> splitLines(std::string_view data) {
  std::vector<Line> lines;
  while (!data.empty()) {
    std::string_view end;
    const std::string_view text = takeLine(data, &end);
    lines.push_back({std::string(text), std::string(end)});
  }
  return lines;
}

std::string_view takeLine(std::string_view& data, std::string_view* end) {
  // find_first_of gives npos when no line end is left, and min turns that into the data's size, so
  // the last line then takes all the rest.
  const size_t textEnd = std::min(data.find_first_of("\r\n"), data.size());
  size_t next = textEnd;
  // A CR followed by LF counts as one two-byte end, while "a\r\rb" has two one-byte ends and so
  // yields "a", an empty line and "b".
  if (next < data.size()) next += data.substr(next, 2) == "\r\n" ? 2 : 1;
  const std::string_view text = data.substr(0, textEnd);
  if (end) *end = data.substr(textEnd, next - textEnd);
  data.remove_prefix(next);
  return text;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::optional<std::string_view> headerName(std::string_view line) {
  line = trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  size_t close = line.find(']');
  return trim(close == std::string_view::npos ? line : line.substr(0, close));
}

std::optional<KeyLine> keyLine(std::string_view line) {
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyLine{trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

bool keyMatches(std::string_view line, std::string_view key, std::string_view* value) {
  auto found = keyLine(line);
  // The key asked for is trimmed too, so " Name " finds "name=x".
  if (!found || !equalsNoCase(found->key, trim(key))) return false;
  if (value) *value = found->value;
  return true;
}

std::string_view withoutQuotes(std::string_view value) {
  // A value shorter than 2 leaves a lone quote as it is, and comparing back with front keeps a
  // mixed pair such as "a' unchanged.
  if (value.size() < 2 || (value.front() != '"' && value.front() != '\'') || value.back() != value.front())
    return value;
  return value.substr(1, value.size() - 2);
}

}  // namespace win::ini
