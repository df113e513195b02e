// Small language databases written by the tests themselves.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/template.h"
#include "text/language_db.h"

// A translation and, for its marks in turn, the numbers of the arguments that fill them. Places
// without an entry are written as 0.
struct FixtureColumn {
  std::string text;  // "\x08" marks
  std::vector<int32_t> order;
};

struct FixtureString {
  std::string key;
  std::vector<FixtureColumn> columns;  // one per column after the first
  const char* format = nullptr;        // null: the one the key gives
};

// The number of ids is the column count in the header. The first id has no translations, because
// the key itself is that column's text.
struct FixtureFile {
  int32_t version = 1;
  std::vector<int32_t> ids = {0};
  std::vector<FixtureString> strings;
  bool other_order = false;
  bool trailer = true;
};

// Appends four bytes in this machine's order, or reversed: 1 becomes 0x01000000.
inline void fixture_put(std::string& out, int32_t v, bool swap) {
  uint32_t u = static_cast<uint32_t>(v);
  if (swap) u = (u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24);
  out.append(reinterpret_cast<const char*>(&u), 4);
}

// Cuts or pads to exactly size bytes. A text of size bytes or more gets no terminating zero.
inline void fixture_field(std::string& out, const std::string& text, std::size_t size) {
  std::string f = text.substr(0, size);
  f.resize(size, '\0');
  out += f;
}

inline std::string fixture_bytes(const FixtureFile& f) {
  std::string out;
  const bool s = f.other_order;
  fixture_put(out, f.version, s);
  fixture_put(out, static_cast<int32_t>(f.strings.size()), s);
  fixture_put(out, static_cast<int32_t>(f.ids.size()), s);
  for (int32_t id : f.ids) fixture_put(out, id, s);
  for (const FixtureString& str : f.strings) {
    fixture_field(out, str.key, LANGUAGE_KEY_SIZE);
    fixture_field(out, str.format ? str.format : template_argument_format(str.key.c_str()), LANGUAGE_FORMAT_SIZE);
    for (std::size_t c = 1; c < f.ids.size(); ++c) {
      // A string with fewer translations than the file has columns gets empty ones, which keeps
      // all records the same length.
      const FixtureColumn col = c - 1 < str.columns.size() ? str.columns[c - 1] : FixtureColumn{};
      fixture_field(out, col.text, LANGUAGE_TRANSLATION_SIZE);
      for (int k = 0; k < LANGUAGE_ORDER_COUNT; ++k)
        fixture_put(out, k < static_cast<int>(col.order.size()) ? col.order[static_cast<std::size_t>(k)] : 0, s);
    }
  }
  // Never swapped: F1 FF FF F1 and F2 FF FF F2 read the same from either end, so a reader can
  // recognise them before it knows the byte order.
  if (f.trailer) fixture_put(out, static_cast<int32_t>(s ? 0xF1FFFFF1u : 0xF2FFFFF2u), false);
  return out;
}

// Binary mode keeps line breaks as they are, and an existing file is replaced. The directory must
// already exist.
inline void write_bytes(const std::string& path, const std::string& bytes) {
  FILE* fp = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), fp);
  std::fclose(fp);
}
