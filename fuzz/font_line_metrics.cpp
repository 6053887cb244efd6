// Any bytes as a font file given the Windows line metrics. The result keeps the size; past the table directory
// it changes at most the eight bytes of the metrics (the OS/2 selection flags, the hhea ascender, descender
// and line gap); bytes of no single font stay as they are; and a second pass changes nothing.
#include "platform/font_line_metrics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/big_endian.h"

using fuzzing::require;

namespace {

constexpr size_t kMetricBytes = 8;
constexpr std::array<std::string_view, 3> kSingleFontVersions = {std::string_view("\0\1\0\0", 4), "OTTO", "true"};

size_t directoryEnd(std::string_view font) {
  if (font.size() < 6) return font.size();
  return 12 + 16 * size_t(win::bigEndian16(font, 4));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view font = fuzzing::textOf(data, size);
  const std::string once = win::withWindowsLineMetrics(font);
  require(once.size() == font.size(), "the size stays", once);
  bool singleFont = false;
  for (std::string_view version : kSingleFontVersions) singleFont = singleFont || font.starts_with(version);
  require(singleFont || once == font, "bytes of no single font stay as they are", once);
  size_t changed = 0;
  for (size_t at = directoryEnd(font); at < size; ++at) changed += once[at] != font[at];
  require(changed <= kMetricBytes, "past the directory only the metrics change", once);
  require(win::withWindowsLineMetrics(once) == once, "a second pass changes nothing", once);
  return 0;
}
