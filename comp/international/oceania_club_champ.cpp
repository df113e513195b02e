/*
 * Picks eight clubs from the Oceanian nations and deals them into two groups of four; the
 * calendar, rules and knock-out pairings are data in kTable, handed to CLUB_GROUP_CUP.
 * choose_entrants fills the shared entrants list one club at a time, and its searches depend on
 * that list to pass over clubs already taken. It then rewrites the list in group order, which
 * lasts until rank_teams shuffles it.
 */
#include "comp/international/oceania_club_champ.h"

#include <utility>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/host_country.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "state/game_globals.h"

namespace ocl {
using namespace eng_cal;
constexpr int32_t G1 = nc_ground(1);
const NAT_ROUND_ROW kRounds[3] = {{2, AUG, NC_WED, EVE, -1}, {5, AUG, NC_SAT, AFT, -1}, {7, AUG, NC_MON, EVE, -1}};
constexpr int16_t kSemi = CUP_RULE_FIXED | 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kFinal = 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NAT_CUP_ROW kKnockout[2] = {
    {9, AUG, NC_WED, 12, AUG, NC_SAT, AFT, G1, ROUND_SEMI_FINAL, 4, 2, 4, 0, 1, 0, 0, kSemi, 0, 23, 0, 0, 0},
    {13, AUG, NC_SUN, 16, AUG, NC_WED, AFT, G1, ROUND_FINAL, 2, 1, 0, 0, 1, 0, 0, kFinal, 0, 23, 0, 0, 0},
};
// A1 - B2, A2 - B1.
const NC_PLACE kKnockoutPlaces[4] = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};
const uint8_t kExpected[8] = {1, 2, 3, 3, 5, 5, 7, 7};
constexpr uint8_t kRuling = 35;

// The nations of the places: a club each of the first four, then two of different
// nations from each pool (with Fiji's and Tahiti's other clubs).
struct PLACES {
  int32_t australia, new_zealand, fiji, tahiti;
  std::vector<int32_t> thirds, fourths;
};
// Built anew on each call, so the current index globals are used; a constant beside kTable would
// copy them at static initialisation. Fiji and Tahiti stand in the pools too, so a second club of
// theirs can still get in.
PLACES places() {
  using namespace idx;
  return {AUSTRALIA,
          NEW_ZEALAND,
          FIJI,
          TAHITI,
          {PAPUA_NEW_GUINEA, SOLOMON_ISLANDS, NEW_CALEDONIA, VANUATU, FIJI},
          {TONGA, AMERICAN_SAMOA, COOK_ISLANDS, WESTERN_SAMOA, TAHITI}};
}

const CLUB_GROUP_TABLE kTable{
    "oceania_club_champ", 2, 2, 1, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_HEAD_TO_HEAD, 0}, 2, 23,
    kRuling, 3, 3, 20, MAY, NC_SAT, 0, 0, 2, true, 1055, JAN, kRounds, 3, &CGC_HOST_GROUP_SLOTS[0][0][0], kKnockout, 2, JAN,
    true, kKnockoutPlaces, 4, kExpected, {{1, 3, 5, 7}, {1, 1, 5, 7}, {3, 3, 5, 7}}, ROUND_SEMI_FINAL, 25, 1,
    "{}<%s - Team Name(e.g.South Africa)>{} qualify for semi final", record_stage1_winners};
}  // namespace ocl

const CLUB_GROUP_TABLE& OCEANIA_CLUB_CHAMP::table() { return ocl::kTable; }

OCEANIA_CLUB_CHAMP::OCEANIA_CLUB_CHAMP(int16_t year, COMP_RECORD* record) : CLUB_GROUP_CUP(year, record, ocl::kTable) {}

void OCEANIA_CLUB_CHAMP::next_edition() {
  // The base opens the edition first, so the host alternates only after that call.
  CLUB_GROUP_CUP::next_edition();
  if (host_country) host_country->alternate_oceania_club_host();
}

// The shuffle comes after the base has ranked, so the ranking still sees the old order; nothing
// may rely on group order in entrants afterwards.
void OCEANIA_CLUB_CHAMP::rank_teams() {
  CLUB_GROUP_CUP::rank_teams();
  if (!entrants.empty()) shuffle_pointers(entrants.data(), static_cast<int16_t>(entrants.size()));
}

std::vector<CLUB*> OCEANIA_CLUB_CHAMP::pool(const std::vector<int32_t>& nations) {
  std::vector<CLUB*> out;
  for (int32_t n : nations) {
    const std::vector<CLUB*> clubs = clubs_of_nation(n, static_cast<std::size_t>(db_club_count));
    out.insert(out.end(), clubs.begin(), clubs.end());
  }
  return out;
}

std::vector<CLUB*> OCEANIA_CLUB_CHAMP::two_of_pool(const std::vector<int32_t>& nations) const {
  const std::vector<CLUB*> clubs = pool(nations);
  std::vector<CLUB*> out;
  // The first club is not entered yet, so it is the nation filter below that keeps it from being
  // picked twice. The result holds none, one or two clubs, and the caller checks for two.
  CLUB* first = strongest_free(clubs);
  if (!first) return out;
  out.push_back(first);
  std::vector<CLUB*> others;
  for (CLUB* c : clubs)
    if (c->nation != first->nation) others.push_back(c);
  if (CLUB* second = strongest_free(others)) out.push_back(second);
  return out;
}

// Australia is left out of the test, so a world with only Australian clubs counts as having no
// entrants. One club elsewhere is enough here, though choose_entrants needs eight.
bool OCEANIA_CLUB_CHAMP::world_has_entrants() {
  const ocl::PLACES p = ocl::places();
  std::vector<int32_t> others{p.new_zealand, p.fiji, p.tahiti};
  others.insert(others.end(), p.thirds.begin(), p.thirds.end());
  others.insert(others.end(), p.fourths.begin(), p.fourths.end());
  return !pool(others).empty();
}

void OCEANIA_CLUB_CHAMP::choose_entrants() {
  const ocl::PLACES p = ocl::places();
  // Each club chosen is entered at once, so no pool gives it again.
  const auto take = [this](CLUB* club) {
    if (club) entrants.push_back(club);
    return club;
  };
  CLUB* australian = cgc_history_club(comp_at(idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE), 0);
  // The league's history may give no club or one of another nation; then the strongest free
  // Australian club steps in.
  if (!australian || australian->nation != p.australia) australian = strongest_free(pool({p.australia}));
  take(australian);
  CLUB* new_zealander = take(strongest_free(pool({p.new_zealand})));
  CLUB* fijian = take(strongest_free(pool({p.fiji})));
  CLUB* tahitian = take(strongest_free(pool({p.tahiti})));
  const std::vector<CLUB*> thirds = two_of_pool(p.thirds);
  for (CLUB* c : thirds) take(c);
  const std::vector<CLUB*> fourths = two_of_pool(p.fourths);
  for (CLUB* c : fourths) take(c);
  // A short field stays short: the selection reports it.
  if (!australian || !new_zealander || !fijian || !tahitian || thirds.size() < 2 || fourths.size() < 2) return;
  // Coin tosses: which of each pair goes to group A.
  auto toss = [](CLUB* a, CLUB* b) { return get_random(2) == 0 ? std::make_pair(a, b) : std::make_pair(b, a); };
  // Each toss splits a pair between the groups, so the two clubs from one pool cannot meet in the
  // group stage. If every toss draws 0, group A is the Australian club, the Fijian club and the
  // first club of each pool.
  const auto heads = toss(australian, new_zealander);
  const auto seconds = toss(fijian, tahitian);
  const auto third = toss(thirds[0], thirds[1]);
  const auto fourth = toss(fourths[0], fourths[1]);
  entrants = {heads.first, seconds.first, third.first, fourth.first, heads.second, seconds.second, third.second,
              fourth.second};
}
