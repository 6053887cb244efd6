#pragma once
// Big-endian numbers at byte offsets of a buffer, as binary formats of Motorola order store them (the fonts'
// tables). The caller has checked that the bytes lie within the buffer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace win {

inline uint16_t bigEndian16(std::string_view bytes, size_t at) {
  return uint16_t(uint8_t(bytes[at]) << 8 | uint8_t(bytes[at + 1]));
}
inline uint32_t bigEndian32(std::string_view bytes, size_t at) {
  return uint32_t(bigEndian16(bytes, at)) << 16 | bigEndian16(bytes, at + 2);
}
inline void putBigEndian16(std::string& bytes, size_t at, uint16_t value) {
  bytes[at] = char(value >> 8);
  bytes[at + 1] = char(value);
}
inline void putBigEndian32(std::string& bytes, size_t at, uint32_t value) {
  putBigEndian16(bytes, at, uint16_t(value >> 16));
  putBigEndian16(bytes, at + 2, uint16_t(value));
}

}  // namespace win
