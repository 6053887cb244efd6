#include "platform/font_line_metrics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/big_endian.h"

namespace win {
namespace {

constexpr uint32_t tagOf(const char (&name)[5]) {
  return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8 |
         uint32_t(uint8_t(name[3]));
}

// sfnt versions of a single font: TrueType outlines, CFF outlines, Apple's TrueType.
constexpr std::array kSingleFontVersions = {uint32_t{0x00010000}, tagOf("OTTO"), tagOf("true")};

// The table directory: a 12-byte header (version, number of tables, three search fields), then one 16-byte
// entry per table (tag, checksum, offset, length).
constexpr size_t kHeaderSize = 12;
constexpr size_t kNumTablesAt = 4;
constexpr size_t kSearchRangeAt = 6;
constexpr size_t kEntrySelectorAt = 8;
constexpr size_t kRangeShiftAt = 10;
constexpr size_t kEntrySize = 16;
constexpr size_t kChecksumAt = 4;
constexpr size_t kOffsetAt = 8;
constexpr size_t kLengthAt = 12;

// OS/2 as far as version 0 reaches, which holds every field read here.
constexpr size_t kOs2Size = 78;
constexpr size_t kFsSelectionAt = 62;
constexpr uint16_t kUseTypoMetrics = 1 << 7;
constexpr size_t kWinAscentAt = 74;
constexpr size_t kWinDescentAt = 76;

constexpr size_t kHheaSize = 36;
constexpr size_t kAscenderAt = 4;
constexpr size_t kDescenderAt = 6;
constexpr size_t kLineGapAt = 8;

constexpr std::array kOutlineTables = {tagOf("glyf"), tagOf("CFF "), tagOf("CFF2")};
// Bitmap strikes carry line metrics of their own, which a reader takes at the strikes' sizes.
constexpr std::array kBitmapTables = {tagOf("EBLC"), tagOf("EBDT"), tagOf("EBSC"), tagOf("CBLC"),
                                      tagOf("CBDT"), tagOf("bloc"), tagOf("bdat")};

struct Range {
  size_t begin = 0, end = 0;
  bool overlaps(const Range& other) const { return begin < other.end && other.begin < end; }
};

struct Table {
  size_t entryAt = 0;  // where its directory entry lies
  Range bytes;
};

// The table with the tag, when its entry names bytes within the file, at least minimumSize of them.
std::optional<Table> tableOf(std::string_view font, size_t count, uint32_t tag, size_t minimumSize) {
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = kHeaderSize + i * kEntrySize;
    if (bigEndian32(font, entry) != tag) continue;
    const uint64_t offset = bigEndian32(font, entry + kOffsetAt), length = bigEndian32(font, entry + kLengthAt);
    if (length < minimumSize || offset + length > font.size()) return std::nullopt;
    return Table{entry, {size_t(offset), size_t(offset + length)}};
  }
  return std::nullopt;
}

bool hasAnyOf(std::string_view font, size_t count, const auto& tags) {
  for (size_t i = 0; i < count; ++i)
    if (std::ranges::find(tags, bigEndian32(font, kHeaderSize + i * kEntrySize)) != tags.end()) return true;
  return false;
}

// The sum of the table's big-endian 32-bit words, its last word padded with zeros.
uint32_t checksumOf(std::string_view font, Range table) {
  uint32_t sum = 0;
  for (size_t at = table.begin; at < table.end; at += 4) {
    uint32_t word = 0;
    for (size_t i = 0; i < 4; ++i) word = word << 8 | (at + i < table.end ? uint8_t(font[at + i]) : 0);
    sum += word;
  }
  return sum;
}

// Takes the entries of the tags out of the directory; the bytes of the entries freed at its end become zeros.
void leaveOut(std::string& font, size_t count, const auto& tags) {
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = kHeaderSize + i * kEntrySize;
    if (std::ranges::find(tags, bigEndian32(font, entry)) != tags.end()) continue;
    if (kept != i)
      std::copy_n(font.begin() + ptrdiff_t(entry), kEntrySize,
                  font.begin() + ptrdiff_t(kHeaderSize + kept * kEntrySize));
    ++kept;
  }
  if (kept == count) return;
  std::fill_n(font.begin() + ptrdiff_t(kHeaderSize + kept * kEntrySize), (count - kept) * kEntrySize, '\0');
  // The search fields of the directory: for the largest power of two not above the number of tables.
  size_t power = 1, exponent = 0;
  while (power * 2 <= kept) power *= 2, ++exponent;
  putBigEndian16(font, kNumTablesAt, uint16_t(kept));
  putBigEndian16(font, kSearchRangeAt, uint16_t(power * kEntrySize));
  putBigEndian16(font, kEntrySelectorAt, uint16_t(exponent));
  putBigEndian16(font, kRangeShiftAt, uint16_t((kept - power) * kEntrySize));
}

}  // namespace

std::string withWindowsLineMetrics(std::string_view fontFile) {
  std::string font(fontFile);
  if (font.size() < kHeaderSize ||
      std::ranges::find(kSingleFontVersions, bigEndian32(font, 0)) == kSingleFontVersions.end())
    return font;
  const size_t count = bigEndian16(font, kNumTablesAt);
  const Range directory{0, kHeaderSize + count * kEntrySize};
  if (directory.end > font.size()) return font;
  const std::optional<Table> os2 = tableOf(font, count, tagOf("OS/2"), kOs2Size);
  const std::optional<Table> hhea = tableOf(font, count, tagOf("hhea"), kHheaSize);
  if (!os2 || !hhea || os2->bytes.overlaps(hhea->bytes) || directory.overlaps(os2->bytes) ||
      directory.overlaps(hhea->bytes))
    return font;
  const size_t o = os2->bytes.begin, h = hhea->bytes.begin;
  const uint16_t winAscent = bigEndian16(font, o + kWinAscentAt), winDescent = bigEndian16(font, o + kWinDescentAt);
  if (winAscent == 0 && winDescent == 0) return font;

  putBigEndian16(font, o + kFsSelectionAt, uint16_t(bigEndian16(font, o + kFsSelectionAt) & ~kUseTypoMetrics));
  putBigEndian16(font, h + kAscenderAt, std::min<uint16_t>(winAscent, INT16_MAX));
  putBigEndian16(font, h + kDescenderAt, uint16_t(-std::min<int32_t>(winDescent, -INT16_MIN)));
  putBigEndian16(font, h + kLineGapAt, 0);
  for (const Table& table : {*os2, *hhea})
    putBigEndian32(font, table.entryAt + kChecksumAt, checksumOf(font, table.bytes));
  if (hasAnyOf(font, count, kOutlineTables)) leaveOut(font, count, kBitmapTables);
  return font;
}

}  // namespace win
