// 32-bit little-endian integers in byte buffers: the order of every file format here.
#pragma once
#include <cstdint>

inline int32_t read_le32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

inline void write_le32(uint8_t* p, int32_t value) {
  const uint32_t u = static_cast<uint32_t>(value);
  p[0] = uint8_t(u);
  p[1] = uint8_t(u >> 8);
  p[2] = uint8_t(u >> 16);
  p[3] = uint8_t(u >> 24);
}
