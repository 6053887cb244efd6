#pragma once
// Font files (TrueType and OpenType) given the line metrics of the Windows text layout: a line's ascent is the
// font's Windows ascent (usWinAscent of its OS/2 table), its height that ascent and the Windows descent
// (usWinDescent) with no gap, whatever else the font says. Text readers on this machine take other values: the
// typographic ones when the font sets USE_TYPO_METRICS, or the line metrics of an embedded bitmap strike at
// the strike's size.
#include <string>
#include <string_view>

namespace win {

// A copy of the bytes of a single-font file (sfnt: TrueType outlines, CFF outlines or an Apple "true" font)
// whose line metrics are the Windows ones: the OS/2 flag USE_TYPO_METRICS cleared, the hhea ascender, descender
// and line gap set to usWinAscent, -usWinDescent and 0 (at most 32767 and -32768), the checksums of those two
// tables recomputed, and, in a font with outlines, its embedded bitmap tables left out of the table directory
// (their bytes stay, unreferenced): its glyphs are then always drawn from the outlines.
// Every other byte and the size stay as they were.
// The bytes unchanged when they are no single-font file, when the table directory or the OS/2 (at least 78
// bytes) or hhea table (at least 36) is missing, reaches past the end or overlaps another of the three, or
// when the font has no Windows metrics (both 0). Applied to its own result, it changes nothing.
std::string withWindowsLineMetrics(std::string_view fontFile);

}  // namespace win
