// The cp1252 collation table.
#include "platform/collation.h"

#include <array>

namespace {

struct CollationRow {
  unsigned char key, upper, lower;
};

// Each row starts as the character itself; the steps after that overwrite just the fields that
// differ, so an unlisted character keeps its own code as key, upper and lower.
constexpr std::array<CollationRow, 256> make_collation() {
  std::array<CollationRow, 256> t{};
  for (int c = 0; c < 256; ++c) {
    const auto b = static_cast<unsigned char>(c);
    t[c] = {b, b, b};
  }
  // Sets the key alone and leaves the case fields untouched: 233 sorts as 'e', yet its upper form
  // is 201.
  auto key = [&](int from, int to, char base) {
    for (int c = from; c <= to; ++c) t[c].key = static_cast<unsigned char>(base);
  };
  // Control characters sort as a blank. Their case fields hold 32 too, which is why to_upper and
  // to_lower test for c < 32 before they read the table.
  for (int c = 0; c < 32; ++c) t[c] = {32, 32, 32};
  key(192, 198, 'A'); key(199, 199, 'C'); key(200, 203, 'E'); key(204, 207, 'I');
  key(208, 208, 'D'); key(209, 209, 'N'); key(210, 214, 'O'); key(216, 216, 'O');
  key(217, 220, 'U'); key(221, 221, 'Y'); key(224, 230, 'a'); key(231, 231, 'c');
  key(232, 235, 'e'); key(236, 239, 'i'); key(240, 240, 'd'); key(241, 241, 'n');
  key(242, 246, 'o'); key(248, 248, 'o'); key(249, 252, 'u'); key(253, 253, 'y');
  key(255, 255, 'y'); key(138, 138, 'S'); key(140, 140, 'O'); key(154, 154, 's');
  key(156, 156, 'o'); key(159, 159, 'Y'); key(162, 162, 'c');
  key(223, 223, 's');
  for (int c = 97; c <= 122; ++c) t[c].upper = static_cast<unsigned char>(c - 32);
  t[154].upper = 138;
  t[156].upper = 140;
  // Stops at 246 because 247 is the division sign, not a letter; the loops for lower skip 215, the
  // multiplication sign, for the same reason.
  for (int c = 224; c <= 246; ++c) t[c].upper = static_cast<unsigned char>(c - 32);
  for (int c = 248; c <= 253; ++c) t[c].upper = static_cast<unsigned char>(c - 32);
  // 255 (y with diaeresis) pairs with 159; 160 is the no-break space, no letter.
  t[255].upper = 159;
  for (int c = 65; c <= 90; ++c) t[c].lower = static_cast<unsigned char>(c + 32);
  t[138].lower = 154;
  t[140].lower = 156;
  t[159].lower = 255;
  for (int c = 192; c <= 214; ++c) t[c].lower = static_cast<unsigned char>(c + 32);
  for (int c = 216; c <= 221; ++c) t[c].lower = static_cast<unsigned char>(c + 32);
  return t;
}

constexpr std::array<CollationRow, 256> kCollation = make_collation();

}  // namespace

unsigned char sort_key(unsigned char c) { return kCollation[c].key; }
unsigned char to_upper(unsigned char c) { return c < 32 ? c : kCollation[c].upper; }
unsigned char to_lower(unsigned char c) { return c < 32 ? c : kCollation[c].lower; }
