/*
 * Builds small TrueType/OpenType files in memory and checks win::withWindowsLineMetrics. The
 * function copies the OS/2 Windows ascent and descent into hhea, zeroes hhea's line gap, clears
 * the USE_TYPO_METRICS bit of fsSelection and rewrites the changed tables' checksums. fontOf lays
 * out a 12-byte header, one 16-byte directory entry per table and each table at a four-byte
 * boundary, and records the offsets so tests can read fields back from the result. entryOf, tagsOf
 * and sumOfWords read the directory and recompute checksums. Fonts with outlines lose their bitmap
 * strike tables from the directory, and input the function cannot parse comes back byte for byte.
 */
#include "platform/font_line_metrics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/big_endian.h"

namespace {

// Bit 7 of fsSelection; the tests expect it cleared while every other bit of the field stays as it
// was.
constexpr uint16_t kUseTypoMetrics = 1 << 7;

// Of version 4, or cut short at the size given.
std::string os2(uint16_t fsSelection, uint16_t winAscent, uint16_t winDescent, size_t size = 96) {
  // The big-endian fields sit at fixed offsets: fsSelection at 62, the typographic metrics at 68
  // to 72, and usWinAscent and usWinDescent at 74 and 76.
  std::string table(96, '\x11');
  win::putBigEndian16(table, 62, fsSelection);
  win::putBigEndian16(table, 68, 1566);  // the typographic ascent, descent and line gap
  // The typographic descent is negative and goes in through its two's-complement bit pattern.
  win::putBigEndian16(table, 70, uint16_t(-423));
  win::putBigEndian16(table, 72, 59);
  win::putBigEndian16(table, 74, winAscent);
  win::putBigEndian16(table, 76, winDescent);
  // A size of 68 ends the table just before usWinAscent, which the rejection test uses for an OS/2
  // with no Windows metrics.
  return table.substr(0, size);
}

// hhea's ascender, descender and lineGap are signed 16-bit fields at 4, 6 and 8; the casts keep
// their bit patterns, so -423 is written as 0xFE59.
std::string hhea(int16_t ascender, int16_t descender, int16_t lineGap) {
  std::string table(36, '\x22');
  win::putBigEndian16(table, 4, uint16_t(ascender));
  win::putBigEndian16(table, 6, uint16_t(descender));
  win::putBigEndian16(table, 8, uint16_t(lineGap));
  return table;
}

// A font file of the tables in the order given, each at a multiple of four bytes, with where each begins.
struct FontFile {
  std::string bytes;
  // Offset of each table's data, keyed by tag; a repeated tag would keep only its last offset.
  std::map<std::string, size_t> at;
};

FontFile fontOf(const std::vector<std::pair<std::string, std::string>>& tables, uint32_t version = 0x00010000) {
  FontFile font;
  // Header and directory come first and are zeroed, so every checksum field stays 0; with five
  // tables the first one begins at 12 + 80 = 92.
  font.bytes.assign(12 + 16 * tables.size(), '\0');
  win::putBigEndian32(font.bytes, 0, version);
  win::putBigEndian16(font.bytes, 4, uint16_t(tables.size()));
  win::putBigEndian16(font.bytes, 6, 0x1234);  // a stale search range, which a directory left whole keeps
  for (size_t i = 0; i < tables.size(); ++i) {
    const auto& [tag, data] = tables[i];
    const size_t entry = 12 + 16 * i;
    font.bytes.replace(entry, 4, tag);
    // A table's offset is the current end of the file, which the padding keeps a multiple of four.
    win::putBigEndian32(font.bytes, entry + 8, uint32_t(font.bytes.size()));
    win::putBigEndian32(font.bytes, entry + 12, uint32_t(data.size()));
    font.at[tag] = font.bytes.size();
    // A 36-byte table gets no padding and a 10-byte one gets two zeros; the directory records the
    // unpadded length.
    font.bytes += data + std::string((4 - data.size() % 4) % 4, '\0');
  }
  return font;
}

std::vector<std::string> tagsOf(const std::string& font) {
  std::vector<std::string> tags;
  // Reads numTables from the font itself, so entries dropped from the directory no longer show.
  for (size_t i = 0; i < win::bigEndian16(font, 4); ++i) tags.push_back(font.substr(12 + 16 * i, 4));
  return tags;
}

// The directory entry of the tag: its checksum, offset and length.
std::vector<uint32_t> entryOf(const std::string& font, const std::string& tag) {
  for (size_t i = 0; i < win::bigEndian16(font, 4); ++i) {
    const size_t entry = 12 + 16 * i;
    if (font.compare(entry, 4, tag) == 0)
      return {win::bigEndian32(font, entry + 4), win::bigEndian32(font, entry + 8), win::bigEndian32(font, entry + 12)};
  }
  // An absent tag gives an empty vector, which never equals an expected three-field entry.
  return {};
}

// Sums the table as big-endian 32-bit words, zero-padding the tail and letting the sum wrap modulo
// 2^32, as the sfnt table checksum is defined.
uint32_t sumOfWords(const std::string& table) {
  std::string padded = table + std::string((4 - table.size() % 4) % 4, '\0');
  uint32_t sum = 0;
  for (size_t at = 0; at < padded.size(); at += 4) sum += win::bigEndian32(padded, at);
  return sum;
}

const std::string kGlyphs(40, '\x33'), kBitmapIndex(24, '\x44'), kBitmaps(20, '\x55');

TEST(FontLineMetrics, TheLinesTakeTheWindowsAscentAndDescentWithNoGap) {
  // The font has glyf outlines as well as EBDT/EBLC strikes, and its typographic ascent of 1566
  // differs from the Windows ascent of 2049 that hhea must end with.
  const FontFile font = fontOf({{"EBDT", kBitmaps},
                                {"EBLC", kBitmapIndex},
                                {"OS/2", os2(kUseTypoMetrics | 0x40 | 0x01, 2049, 423)},
                                {"glyf", kGlyphs},
                                {"hhea", hhea(1566, -423, 59)}});
  const std::string result = win::withWindowsLineMetrics(font.bytes);
  // Tables may leave the directory, but no bytes are removed or added, so every recorded offset
  // still points into the result.
  ASSERT_EQ(result.size(), font.bytes.size());
  const size_t o = font.at.at("OS/2"), h = font.at.at("hhea");
  // 0xC1 goes in and 0x41 comes out: bit 7 is cleared and the other two set bits are kept.
  EXPECT_EQ(win::bigEndian16(result, o + 62), 0x41) << "only USE_TYPO_METRICS is cleared";
  EXPECT_EQ(int16_t(win::bigEndian16(result, h + 4)), 2049);
  EXPECT_EQ(int16_t(win::bigEndian16(result, h + 6)), -423);
  EXPECT_EQ(int16_t(win::bigEndian16(result, h + 8)), 0);
  // Each rewritten table's entry must carry the checksum of its new bytes, its unchanged offset
  // and its unpadded length.
  EXPECT_EQ(entryOf(result, "OS/2"), (std::vector<uint32_t>{sumOfWords(result.substr(o, 96)), uint32_t(o), 96}));
  EXPECT_EQ(entryOf(result, "hhea"), (std::vector<uint32_t>{sumOfWords(result.substr(h, 36)), uint32_t(h), 36}));
  // Drawn from its outlines, the font has no use for its bitmap strikes, whose line metrics are their own.
  EXPECT_EQ(tagsOf(result), (std::vector<std::string>{"OS/2", "glyf", "hhea"}));
  // Three tables remain, and the largest power of two not above 3 is 2. So search range is 2 * 16
  // = 32, entry selector is log2(2) = 1 and range shift is 3 * 16 - 32 = 16.
  EXPECT_EQ(win::bigEndian16(result, 6), 32) << "search range";
  EXPECT_EQ(win::bigEndian16(result, 8), 1) << "entry selector";
  EXPECT_EQ(win::bigEndian16(result, 10), 16) << "range shift";
  // The directory keeps room for five entries, and the two slots after the three kept ones must be
  // all zero.
  EXPECT_EQ(result.substr(12 + 3 * 16, 2 * 16), std::string(2 * 16, '\0')) << "the entries freed";
  // Past the directory every byte stays but those of the metrics, also the bytes of the strikes left out.
  std::string expected = result.substr(0, font.at.at("EBDT")) + font.bytes.substr(font.at.at("EBDT"));
  // EBDT is the first table, so the prefix taken from the result covers only the header and
  // directory; the metric fields are then copied from the result, and everything else must equal
  // the input.
  expected.replace(o + 62, 2, result, o + 62, 2);
  expected.replace(h + 4, 6, result, h + 4, 6);
  EXPECT_EQ(result, expected);
  // The rewritten font must already meet every rule, so a further run returns it byte for byte.
  EXPECT_EQ(win::withWindowsLineMetrics(result), result) << "a second pass changes nothing";
}

// Without glyf, the strikes are the font's only glyphs, so they stay in the directory while the
// metrics are still rewritten.
TEST(FontLineMetrics, AFontOfBitmapsOnlyKeepsThemAndAllItsTables) {
  const FontFile font = fontOf(
      {{"EBDT", kBitmaps}, {"EBLC", kBitmapIndex}, {"OS/2", os2(kUseTypoMetrics, 9, 2)}, {"hhea", hhea(7, -2, 1)}});
  const std::string result = win::withWindowsLineMetrics(font.bytes);
  EXPECT_EQ(tagsOf(result), (std::vector<std::string>{"EBDT", "EBLC", "OS/2", "hhea"}));
  EXPECT_EQ(win::bigEndian16(result, font.at.at("OS/2") + 62), 0);
  EXPECT_EQ(int16_t(win::bigEndian16(result, font.at.at("hhea") + 4)), 9);
  EXPECT_EQ(win::bigEndian16(result, 6), 0x1234) << "a directory left whole keeps its search fields";
}

TEST(FontLineMetrics, WindowsMetricsBeyondTheRangeOfHheaStopAtItsEnds) {
  // Covers the three sfnt versions the function accepts: 1.0, OTTO and true.
  for (uint32_t version : {0x00010000u, 0x4F54544Fu /* OTTO */, 0x74727565u /* true */}) {
    // A descent of 40000 would become -40000 and an ascent of 40000 exceeds 32767, so hhea must
    // clamp both to int16's ends.
    const FontFile font = fontOf({{"OS/2", os2(0, 40000, 40000)}, {"hhea", hhea(1, -1, 1)}}, version);
    const std::string result = win::withWindowsLineMetrics(font.bytes);
    EXPECT_EQ(int16_t(win::bigEndian16(result, font.at.at("hhea") + 4)), 32767) << version;
    EXPECT_EQ(int16_t(win::bigEndian16(result, font.at.at("hhea") + 6)), -32768) << version;
  }
}

TEST(FontLineMetrics, BytesItCannotReadAsAFontStayAsTheyAre) {
  // Returns only the bytes, so each case starts from a well-formed font and is then damaged.
  const auto font = [](std::vector<std::pair<std::string, std::string>> tables, uint32_t version = 0x00010000) {
    return fontOf(tables, version).bytes;
  };
  const std::string os2Ok = os2(kUseTypoMetrics, 2049, 423), hheaOk = hhea(1566, -423, 59);
  std::string tooManyTables = font({{"OS/2", os2Ok}, {"hhea", hheaOk}});
  // numTables of 500 claims a directory of 12 + 500 * 16 = 8012 bytes, far past this file.
  win::putBigEndian16(tooManyTables, 4, 500);
  std::string hheaPastTheEnd = font({{"OS/2", os2Ok}, {"hhea", hheaOk}});
  // hhea is the last table and its 36 bytes need no padding, so dropping one byte leaves it ending
  // one byte past the file.
  hheaPastTheEnd.resize(hheaPastTheEnd.size() - 1);
  std::string hheaAtAHugeOffset = font({{"OS/2", os2Ok}, {"hhea", hheaOk}});
  // Overwrites hhea's offset field; 0xFFFFFFF0 plus its length of 36 wraps past 2^32 in 32-bit
  // arithmetic.
  win::putBigEndian32(hheaAtAHugeOffset, 12 + 16 + 8, 0xFFFFFFF0);
  std::string os2InTheDirectory = font({{"OS/2", os2Ok}, {"hhea", hheaOk}});
  // Points OS/2 at offset 8, inside the header and the directory.
  win::putBigEndian32(os2InTheDirectory, 12 + 8, 8);
  std::string hheaInsideOs2 = font({{"OS/2", os2Ok}, {"hhea", hheaOk}});
  // Moves hhea 40 bytes into the 96-byte OS/2, so the two tables overlap.
  win::putBigEndian32(hheaInsideOs2, 12 + 16 + 8, win::bigEndian32(hheaInsideOs2, 12 + 8) + 40);
  // Every case must come back byte for byte. A 10-byte hhea still holds the three fields at 4 to
  // 9, so it is refused by its length alone, and Windows metrics of 0 are left unapplied.
  const std::pair<const char*, std::string> cases[] = {
      {"nothing", ""},
      {"a header cut short", font({{"OS/2", os2Ok}, {"hhea", hheaOk}}).substr(0, 11)},
      {"no font", std::string(200, 'x')},
      {"a collection", font({{"OS/2", os2Ok}, {"hhea", hheaOk}}, 0x74746366 /* ttcf */)},
      {"a web font", font({{"OS/2", os2Ok}, {"hhea", hheaOk}}, 0x774F4646 /* wOFF */)},
      {"a directory past the end", tooManyTables},
      {"no OS/2", font({{"glyf", kGlyphs}, {"hhea", hheaOk}})},
      {"no hhea", font({{"OS/2", os2Ok}, {"glyf", kGlyphs}})},
      {"an OS/2 without Windows metrics", font({{"OS/2", os2(kUseTypoMetrics, 0, 0, 68)}, {"hhea", hheaOk}})},
      {"an hhea cut short", font({{"OS/2", os2Ok}, {"hhea", hheaOk.substr(0, 10)}})},
      {"an hhea past the end", hheaPastTheEnd},
      {"an hhea at an offset past any file", hheaAtAHugeOffset},
      {"an OS/2 in the directory", os2InTheDirectory},
      {"an hhea inside the OS/2", hheaInsideOs2},
      {"Windows metrics of 0", font({{"OS/2", os2(kUseTypoMetrics, 0, 0)}, {"hhea", hheaOk}})},
  };
  for (const auto& [what, bytes] : cases) EXPECT_EQ(win::withWindowsLineMetrics(bytes), bytes) << what;
}

}  // namespace
