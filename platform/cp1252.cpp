// UTF-8 at the edges, cp1252 inside the game.
#include <cstdint>
#include <string>

#include "platform/backend.h"

namespace {
// Unicode of cp1252 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr uint16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Gives -1 for a character the code page lacks. 0x80 to 0x9F are not passed through, since those
// bytes stand for other characters in cp1252.
int cp1252_from_unicode(uint32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] && kHigh[i] == u) return 0x80 + i;
  return -1;
}

// Three bytes are enough, as the values passed in stay below 0x10000: 0x20AC becomes E2 82 AC.
void append_utf8(std::string& out, uint32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}
}  // namespace

std::string utf8_to_cp1252(const char* utf8) {
  std::string out;
  if (!utf8) return out;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8);
  while (*p) {
    uint32_t u;
    int extra;
    if (*p < 0x80) {
      u = *p;
      extra = 0;
    } else if ((*p & 0xE0) == 0xC0) {
      u = *p & 0x1F;
      extra = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      u = *p & 0x0F;
      extra = 2;
    } else if ((*p & 0xF8) == 0xF0) {
      u = *p & 0x07;
      extra = 3;
    } else {
      ++p;  // a stray continuation byte
      continue;
    }
    ++p;
    bool ok = true;
    for (int i = 0; i < extra; ++i) {
      // The terminating zero fails this test too, so a sequence cut short by the end of the text
      // does not read past it.
      if ((*p & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      u = (u << 6) | (*p & 0x3F);
      ++p;
    }
    // The broken sequence is dropped, but the byte that broke it has not been consumed and is read
    // next as a new start.
    if (!ok) continue;
    const int c = cp1252_from_unicode(u);
    // Drops characters without a cp1252 form (-1), and also 0, which the bytes C0 80 decode to and
    // which would end the text early for a C string reader.
    if (c > 0) out += static_cast<char>(c);
  }
  return out;
}

std::string cp1252_to_utf8(const char* cp1252) {
  std::string out;
  if (!cp1252) return out;
  for (const auto* p = reinterpret_cast<const unsigned char*>(cp1252); *p; ++p) {
    uint32_t u = *p;
    // A byte the code page leaves undefined goes out under its own number.
    if (u >= 0x80 && u < 0xA0 && kHigh[u - 0x80]) u = kHigh[u - 0x80];
    append_utf8(out, u);
  }
  return out;
}
