// Playing-position text.
#include "database/position_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "database/player.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
// Turns a player's position ratings into text. position_name collects the positions at a threshold
// of 15, lowering it one step at a time as far as 10 until something qualifies, then gathers the
// sides rated at least SIDE_THRESHOLD and joins the two parts. Both parts are made from Item
// entries, and the style decides whether an entry gives its code, its word or its sort letter.
constexpr int SIDE_THRESHOLD = 15;

// The position keys rise from A for goalkeeper to H for striker, so sorting by them runs from the
// back of the team forward; the sides have their own A to C.
struct Item {
  const char* code;   // style 1
  const char* word;   // styles 2 and 3
  const char* key;    // style 4
};
const Item kGoalkeeper{"GK<%s - COMMENT - goalkeeper>", "Goalkeeper", "A"};
const Item kSweeper{"SW<%s - COMMENT - sweeper>", "Sweeper", "B"};
const Item kDefender{"D<%s - COMMENT - defender>", "Defender", "C"};
const Item kDefensiveMidfielder{"DM<%s - COMMENT - defensive midfielder>", "Defensive Midfielder", "D"};
const Item kAttackingMidfielder{"AM<%s - COMMENT - attacking midfielder>", "Attacking Midfielder", "F"};
const Item kMidfielder{"M<%s - COMMENT - midfielder>", "Midfielder", "E"};
const Item kStriker{"S<%s - COMMENT - striker>", "Striker", "H"};
const Item kForward{"F<%s - COMMENT - forward>", "Forward<%s - COMMENT - playing position>", "G"};
const Item kRight{"R<%s - COMMENT - right>", "Right", "A"};
const Item kLeft{"L<%s - COMMENT - left>", "Left", "B"};
const Item kCentre{"C<%s - COMMENT - centre>", "Centre", "C"};

std::string item_text(const Item& item, int style) {
  const char* tmpl = style == 1 ? item.code : style == 4 ? item.key : item.word;
  char out[100];
  format_text(out, sizeof out, tmpl, "");
  return out;
}

// Positions at threshold t; styles 1..3 join with "/", style 4 keeps the first.
std::string positions(const PLAYER& p, int t, int style) {
  std::string text;
  auto add = [&](const Item& item) {
    if (style == 4) {
      if (text.empty()) text = item_text(item, style);
      return;
    }
    if (!text.empty()) text += "/";
    text += item_text(item, style);
  };
  if (p.goalkeeper >= t) add(kGoalkeeper);
  if (p.sweeper >= t) add(kSweeper);
  if (p.defender >= t) add(kDefender);
  // Gives at most one midfield entry: defensive hides the others, and attacking needs the plain
  // midfielder rating too. Attacking 18 with midfielder 12 gives nothing at 15, but AM once the
  // threshold is down to 12.
  if (p.defensive_midfielder >= t)
    add(kDefensiveMidfielder);
  else if (p.attacking_midfielder >= t && p.midfielder >= t)
    add(kAttackingMidfielder);
  else if (p.midfielder >= t)
    add(kMidfielder);
  if (p.attacker >= t) {
    // One rating at the threshold for attacking midfield, right, left or free role is enough to
    // make him a forward.
    const bool striker = p.attacking_midfielder < t && p.right_side < t && p.left_side < t && p.free_role < t;
    add(striker ? kStriker : kForward);
  }
  return text;
}
void copy_text(char* buffer, int capacity, const std::string& text) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
}
}  // namespace

int position_name(const PLAYER* player, char* buffer, int capacity, int style) {
  if (buffer && capacity > 0) buffer[0] = 0;
  const int16_t cap = static_cast<int16_t>(capacity);
  if (!buffer || !player || cap < POSITION_TEXT_MIN) {
    report_failure("Database", __LINE__);
    return 0;
  }
  const PLAYER& p = *player;
  int t = 15;
  std::string text = positions(p, t, style);
  while (text.empty() && t > 10) text = positions(p, --t, style);
  std::string sides;
  // Uses the threshold as lowered above, so a goalkeeper rating of 12 that was found at 12 still
  // suppresses the sides.
  if (p.goalkeeper < t && style != 3) {
    auto side = [&](const Item& item, uint8_t rating) {
      if (rating < SIDE_THRESHOLD) return;
      if (style == 4) {
        if (sides.empty()) sides = item_text(item, style);
        return;
      }
      // Style 1 runs the letters together, as in RC; style 2 gives Right/Centre.
      if (style == 2 && !sides.empty()) sides += "/";
      sides += item_text(item, style);
    };
    side(kRight, p.right_side);
    side(kLeft, p.left_side);
    side(kCentre, p.centre);
  }
  if (sides.empty() || text.empty())
    copy_text(buffer, cap, text.empty() ? sides : text);
  else
    format_text(buffer, static_cast<std::size_t>(cap), style == 2 ? "<%s - positions> (<%s - sides>)" : "<%s - positions> <%s - sides>", text.c_str(), sides.c_str());
  return 1;
}
