// Player statistics: the per-scope blocks, form, averages and the "player stats.dat" member.
#include "people/player_stats.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "club/club_records.h"
#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/person_names.h"
#include "database/staff_history.h"
#include "match/match_record.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/file_llist.h"
#include "platform/files.h"
#include "platform/member_in.h"
#include "platform/remote_display.h"
#include "platform/textutil.h"
#include "state/command_line.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "text/format.h"

// Keeps the statistics of the players: running blocks per scope, form over five matches, rating
// averages, languages and the filed seasons of their careers. update_after_match adds a match to
// the running blocks; add_career_move, which new_season also uses, copies those blocks into a
// linked chain in a history file and zeroes them; get_history joins chain and running blocks into
// lines for display. records_ refers to blocks_ by index and to the chain by file offset, so the
// three have to change together. history_bytes_ is a copy of the file in memory, brought up to
// date after entries are written.
PLAYER_STATS* player_stats = nullptr;

namespace {
constexpr const char* kSource = "player_stats";

// Minutes on the team sheet are stored unsigned with 255 for "did not happen"; read as signed that
// is -1.
int8_t signed_byte(uint8_t b) { return static_cast<int8_t>(b); }

// Five ratings are packed two to a byte, the even k in the low half. The fifth uses the low half
// of the third byte. A value of 0 stands for no match.
int nibble(const uint8_t form[3], int k) {  // k 0 the oldest .. 4 the newest
  const uint8_t b = form[k / 2];
  return k % 2 ? b >> 4 : b & 0x0F;
}

// Rewrites one half of the byte and keeps the other, so neighbouring ratings survive. Values are
// cut to four bits, which is enough for ratings up to 15.
void set_nibble(uint8_t form[3], int k, int v) {
  uint8_t& b = form[k / 2];
  b = k % 2 ? static_cast<uint8_t>((b & 0x0F) | ((v & 0x0F) << 4)) : static_cast<uint8_t>((b & 0xF0) | (v & 0x0F));
}

// Zero is a usable block index and file offset, so "none" has to be written as -1 into the block
// slots and both chain ends; clearing the record to zero would tie every player to block 0.
PLAYER_STAT_RECORD new_record() {
  PLAYER_STAT_RECORD r{};
  for (std::size_t i = 0; i < sizeof r.blocks / sizeof r.blocks[0]; ++i) r.blocks[i] = -1;
  r.chain_first = r.chain_cursor = -1;
  return r;
}

// People with ids beyond the staff table have no statistics record. The functions below treat them
// as a normal case and return nothing without reporting a failure.
bool generated(const STAFF* person) { return person && person->id >= db_staff_count; }

// The 16-bit sum the lines of a club give.
int16_t sum16(int v) { return static_cast<int16_t>(v); }

}  // namespace

// ---- construction ----

PLAYER_STATS::PLAYER_STATS(const char* save_path, bool histories) {
  // The history object comes first because both ways on, loading and starting new, ask it for the
  // file's path. It is created with the present entry size; a save with the older size is
  // converted during the load.
  history_ = new FILE_LLIST(make_path("KV3_TEMP", PLAYER_STATS_HISTORY_FILE), static_cast<int32_t>(sizeof(CAREER_ENTRY)));
  if (save_path) {
    loaded_ = load_from_disk(save_path) != 0;
    // After a failed load loaded_ stays false and the object goes on as a new game's;
    // create_player_stats looks at loaded() and throws it away.
    if (loaded_) return;
  }
  // set_new empties the language list and the history file, so it has to run before the two steps
  // that fill them.
  set_new();
  fill_languages_from_nationalities();
  if (histories) build_initial_histories();
}

PLAYER_STATS::~PLAYER_STATS() { delete history_; }

void PLAYER_STATS::set_new() {
  blocks_.clear();
  block_capacity_ = PLAYER_STATS_GROWTH;
  // The averages begin as if 100 ratings with a mean of 6.8 had been seen, so that the first
  // matches move them only slightly: one rating of 9 gives 689 / 101, about 6.82.
  rating_sum_[0] = rating_sum_[1] = 680.0;
  rating_count_[0] = rating_count_[1] = 100.0;
  // One record for each entry of the player table, found by the player's id. A player whose id
  // lies beyond this has no record.
  records_.assign(static_cast<std::size_t>(std::max(db_player_count, 0)), new_record());
  free_blocks_ = 0;
  languages_.clear();
  language_count_ = 0;
  // A new game's chains start in an empty file.
  std::error_code ec;
  std::filesystem::remove(os_path(history_->path()), ec);
  history_bytes_.clear();
}

int create_player_stats(const char* save_path, bool histories) {
  // The old object goes first, and the global is set only once the constructor has returned, so
  // player_stats is null during construction and code called from there cannot use it. Returns 0
  // only when a save was named and could not be loaded; player_stats is then null again.
  destroy_player_stats();
  player_stats = new PLAYER_STATS(save_path, histories);
  if (save_path && !player_stats->loaded()) {
    destroy_player_stats();
    return 0;
  }
  return 1;
}

void destroy_player_stats() {
  delete player_stats;
  player_stats = nullptr;
}

// ---- look-ups ----

int32_t PLAYER_STATS::player_index(const PLAYER* player) const {
  // Players outside the record table get -1, and most callers turn that into a zero or a default
  // without reporting it.
  if (!player || player->id < 0 || player->id >= record_count()) return -1;
  return player->id;
}

const PLAYER_STAT_RECORD* PLAYER_STATS::record_of(const PLAYER* player) const {
  const int32_t i = player_index(player);
  return i < 0 ? nullptr : &records_[static_cast<std::size_t>(i)];
}

// Goes from the person to his player data and from there to the record. Null covers a missing
// person, a generated one and one without player data, so callers need a single test.
PLAYER_STAT_RECORD* PLAYER_STATS::record_of_person(const STAFF* person) {
  if (!person || generated(person)) return nullptr;
  const int32_t i = player_index(player_data_of(person));
  return i < 0 ? nullptr : &records_[static_cast<std::size_t>(i)];
}

const PLAYER_STAT_RECORD* PLAYER_STATS::record_of_person(const STAFF* person) const {
  // The other version changes nothing, so casting const away for the call is harmless.
  return const_cast<PLAYER_STATS*>(this)->record_of_person(person);
}

PLAYER_STAT_BLOCK* PLAYER_STATS::get_scope(const PLAYER* player, int scope) {
  // A scope outside 1 to STAT_SCOPES is reported, since it is a mistake in the call. A player
  // without a record or without a block yet is normal and simply gives null.
  if (!player || scope < 1 || scope > STAT_SCOPES) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  const int32_t i = player_index(player);
  if (i < 0) return nullptr;
  const int32_t b = records_[static_cast<std::size_t>(i)].blocks[scope - 1];
  return b >= 0 && b < blocks_in_use() ? &blocks_[static_cast<std::size_t>(b)] : nullptr;
}

const PLAYER_STAT_BLOCK* PLAYER_STATS::get_scope(const PLAYER* player, int scope) const {
  return const_cast<PLAYER_STATS*>(this)->get_scope(player, scope);
}

// Finds the player's block for the scope or gives him one, reusing a released block before the
// list grows. Growing can move all blocks, so a pointer from an earlier call must not be used
// after the next one.
PLAYER_STAT_BLOCK* PLAYER_STATS::get_or_create_scope(const PLAYER* player, int scope) {
  if (PLAYER_STAT_BLOCK* b = get_scope(player, scope)) return b;
  const int32_t i = player_index(player);
  if (i < 0 || scope < 1 || scope > STAT_SCOPES) return nullptr;
  int32_t at = -1;
  // A released block is recognised by rating_sum -1, which clear_player writes. The count saves
  // the search through the list when nothing has been released.
  if (free_blocks_ > 0) {
    for (std::size_t k = 0; k < blocks_.size() && at < 0; ++k)
      if (blocks_[k].rating_sum == -1) at = static_cast<int32_t>(k);
    if (at >= 0) --free_blocks_;
    else free_blocks_ = 0;  // a count without free blocks behind it
  }
  if (at < 0) {
    // The capacity is a number kept for the save and does not limit the vector. It has to stay at
    // or above the number of blocks, because load_member refuses a member where it is lower.
    if (blocks_in_use() >= block_capacity_) block_capacity_ += PLAYER_STATS_GROWTH;
    blocks_.push_back(PLAYER_STAT_BLOCK{});
    at = blocks_in_use() - 1;
  }
  // A reused block still holds the counts of its former owner and the -1 mark; leaving the mark
  // would let the block be handed out a second time.
  blocks_[static_cast<std::size_t>(at)] = PLAYER_STAT_BLOCK{};
  records_[static_cast<std::size_t>(i)].blocks[scope - 1] = at;
  return &blocks_[static_cast<std::size_t>(at)];
}

// ---- values ----

float PLAYER_STATS::block_value(const PLAYER_STAT_BLOCK* block, int kind, float d) {
  if (!block) return 0;
  const double n = block->appearances, m = block->minutes;
  // Under 150 minutes a rate per 90 minutes says too little and is given as 0. With 10 tackles in
  // 300 minutes it is 10 * 90 / 300 = 3.
  const auto per90 = [m](double v) { return m < 150 ? 0.0 : v * 90 / m; };
  switch (kind) {
    case 1: return block->appearances;
    case 2: return block->goals;
    case 3: return block->goals_conceded;
    case 4: return block->penalties_first;
    case 5: return block->assists;
    case 6: return block->team_goals;
    case 7: return block->team_conceded;
    case 8: return block->won;
    case 9: return block->lost;
    case 10: return block->yellow_cards;
    case 11: return block->red_cards;
    case 12: return block->man_of_match;
    // Passing needs at least 20 attempts before a percentage is given, which also keeps the
    // division away from zero.
    case 13:
      return block->passes_attempted < 20 ? 0.0f
                                          : static_cast<float>(100.0 * block->passes_completed / block->passes_attempted);
    case 14: return static_cast<float>(per90(block->tackles));
    case 15: return static_cast<float>(per90(block->dribbles));
    case 16: {
      const int shots = block->shots;
      const int32_t mins = block->minutes;
      // Accuracy counts from 25 shots, from 5 if he shoots at least about every 45 minutes, or
      // from 11 after more than 540 minutes. Five shots in 200 minutes pass, as 200 / 5 = 40 is
      // below 46. The test for more than 4 shots stands before the division and protects it from
      // zero.
      const bool enough = shots > 24 || (shots > 4 && mins / shots < 46) || (mins > 540 && shots > 10);
      return enough ? static_cast<float>(100.0 * block->shots_on_target / shots) : 0.0f;
    }
    case 17: return n == 0 ? 0.0f : static_cast<float>(block->rating_sum / n);
    case 18:
      // Below 20 matches the missing ones are filled in with the fallback d, so that one good
      // match does not make a top average. Five matches with a rating sum of 35 and d = 6 give (15
      // * 6 + 35) * 0.05 = 6.25 instead of 7.
      return static_cast<float>(n >= 20 ? block->rating_sum / n : ((20 - n) * d + block->rating_sum) * 0.05);
    case 20: {
      // This equals three points a win and one a draw, as draws are not stored: 10 matches, 6 won
      // and 2 lost, give 12 + 10 - 2 = 20, the same as 18 + 2. Below 20 matches each missing one
      // counts 1.5, here (20 + 15) * 0.05 = 1.75.
      const double p = 2.0 * block->won + n - block->lost;
      if (n == 0) return 1.5f;
      return static_cast<float>(n >= 20 ? p / n : (p + (20 - n) * 1.5) * 0.05);
    }
    case 21: return static_cast<float>(per90(block->shots));
    case 22: return static_cast<float>(block->minutes);
    default: report_failure(kSource, __LINE__); return 0;
  }
}

// Returns one statistic of one scope, or for the scopes 100 to 102 a rating mixed from several. A
// player without a block gets d for kinds 18 and 20, the two that are damped towards a default,
// and 0 for the rest.
float PLAYER_STATS::get_stat(const PLAYER* player, int scope, int kind, float d) const {
  if (!player) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (player_index(player) < 0) return 0;
  // Kind 19 exists only in mixed form, so with an ordinary scope it gives 0. With a scope from 100
  // to 102 the kind is not looked at any further.
  if (kind == 19 || scope > STAT_SCOPES) {
    if (scope < 100 || scope > 102) return 0;
    const PLAYER_STAT_BLOCK* league = get_scope(player, STAT_LEAGUE);
    const PLAYER_STAT_BLOCK* cup = get_scope(player, STAT_CUP);
    const double dn = (league ? league->appearances : 0) + (cup ? cup->appearances : 0);
    const double ds = (league ? league->rating_sum : 0) + (cup ? cup->rating_sum : 0);
    // League and cup are taken together and damped towards 5 over 20 matches. Without any match
    // this gives 5, not 0, so the mixed rating is never without its domestic share.
    const double domestic = dn >= 20 ? ds / dn : ((20 - dn) * 5 + ds) * 0.05;
    // A mean that is filled up to "full" matches with the base value; step is 1 / full, as in 1 /
    // 8 = 0.125. A missing block gives 0, whereas a block that is there but empty gives the base.
    const auto damped = [](const PLAYER_STAT_BLOCK* b, double full, double base, double step) {
      if (!b) return 0.0;
      const double bn = b->appearances, bs = b->rating_sum;
      return bn >= full ? bs / bn : ((full - bn) * base + bs) * step;
    };
    const double continental = damped(get_scope(player, STAT_CONTINENTAL), 8, 3, 0.125);
    const double international = damped(get_scope(player, STAT_INTERNATIONAL), 5, 1, 0.2);
    // Weights for domestic, continental and international, one row for each of the scopes 100, 101
    // and 102. Every row adds up to 10, which the factor 0.1 takes back out. A domestic rating of
    // 7 alone gives 6 * 7 * 0.1 = 4.2 in the first row.
    static constexpr double kMix[3][3] = {{6, 2.5, 1.5}, {2, 5, 3}, {1, 4, 5}};
    const double* w = kMix[scope - 100];
    return static_cast<float>((w[0] * domestic + w[1] * continental + w[2] * international) * 0.1);
  }
  if (scope < 1) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const PLAYER_STAT_BLOCK* block = get_scope(player, scope);
  if (!block) return kind == 18 || kind == 20 ? d : 0.0f;
  return block_value(block, kind, d);
}

// The sum is kept in quarters of a rating point so that an empty place can count 27, that is 6.75.
// Five empty places give 135 / 4 = 33, the same figure as for a player without a record. One 8 and
// four empty places give (32 + 108) / 4 = 35.
int PLAYER_STATS::recent_form(const PLAYER* player) const {
  const PLAYER_STAT_RECORD* r = record_of(player);
  if (!r) return 33;
  int sum = 0;
  for (int k = 0; k < 5; ++k) {
    const int v = nibble(r->form, k);
    sum += v ? 4 * v : 27;
  }
  return sum / 4;
}

// Place 4 holds the newest match. Without one the neutral 6.5 is returned.
float PLAYER_STATS::last_rating(const PLAYER* player) const {
  const PLAYER_STAT_RECORD* r = record_of(player);
  const int v = r ? nibble(r->form, 4) : 0;
  return v ? static_cast<float>(v) : 6.5f;
}

// Reads the totals kept with the record, which cover more than the running season: add_career_move
// recounts them from the filed entries when he changes club.
float PLAYER_STATS::club_league_total(const PLAYER* player, int kind) const {
  if (kind != 1 && kind != 2) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const PLAYER_STAT_RECORD* r = record_of(player);
  if (!r) return 0;
  return kind == 1 ? r->league_appearances : r->league_goals;
}

float PLAYER_STATS::average_match_rating(int mode) const {
  // Slot 0 belongs to matches whose record has quick equal to 0, slot 1 to all others, in line
  // with update_after_match.
  const int m = mode == 0 ? 0 : 1;
  return rating_count_[m] == 0 ? 6.8f : static_cast<float>(rating_sum_[m] / rating_count_[m]);
}

float player_stat(const PLAYER* player, int scope, int statistic, float fallback) {
  return player_stats ? player_stats->get_stat(player, scope, statistic, fallback) : fallback;
}

// ---- after a match ----

int PLAYER_STATS::side_scope(const FIXTURE* fixture, int side, int drawn) const {
  // Decides under which scope one side's match is counted. The order of the tests matters:
  // friendlies, reserve and lower international competitions and sides that are not the first team
  // are sorted out before the competition's own scope is asked. Id -2 has no competition behind
  // it, so the value drawn by the caller is returned.
  if (fixture->comp_id == -2) return drawn;
  const COMP_RECORD* record = comp_at(fixture->comp_id);
  if (record && FRIENDLY::is_friendly(record))
    return is_national_team(club_at(fixture->home_id)) ? STAT_INTERNATIONAL : STAT_NON_COMPETITIVE;
  if (is_key(fixture->comp_id, idx::RESERVE) || is_key(fixture->comp_id, idx::UNDER_21_INTERNATIONAL) ||
      is_key(fixture->comp_id, idx::_B__INTERNATIONAL))
    return STAT_NON_COMPETITIVE;
  if ((side ? fixture->away_first_team : fixture->home_first_team) == 0) return STAT_NON_COMPETITIVE;
  const COMP* comp = comp_object(fixture->comp_id);
  switch (comp ? comp->scope : 0) {
    case SCOPE_NATIONAL_TEAMS: return STAT_INTERNATIONAL;
    case SCOPE_CLUBS_OF_NATIONS: return STAT_CONTINENTAL;
    // Within one nation a division counts as league and any other competition as cup.
    case SCOPE_NATION_CLUBS: return is_domestic_division(fixture->comp_id) ? STAT_LEAGUE : STAT_CUP;
    default: report_failure(kSource, __LINE__); return STAT_LEAGUE;
  }
}

namespace {
MatchObserver g_match_observer = nullptr;
ClearObserver g_clear_observer = nullptr;

// The minute his part of the match ended.
int end_minute(const TEAM_SHEET_ENTRY& e, int length) {
  // A substitution is looked at before a sending-off, and a player with neither stayed on until
  // the end. The value 0 is a real minute, so the test is for 0 or more.
  if (signed_byte(e.minute_off) >= 0) return e.minute_off;
  if (signed_byte(e.minute_sent_off) >= 0) return e.minute_sent_off;
  return length;
}

// Adds one line of the team sheet to a block. Draws are not counted, since they follow from
// appearances less won and lost. The casts are there because the fields are narrow: counts stored
// in one byte wrap round after 255.
void add_line(PLAYER_STAT_BLOCK& b, const TEAM_SHEET_ENTRY& e, int line, int own, int other, bool motm, int minutes) {
  ++b.appearances;
  if (line >= SHEET_STARTERS) ++b.substitute_appearances;
  b.goals = static_cast<uint8_t>(b.goals + e.goals);
  // The first penalty field collects the scored ones and the second those taken, in the order in
  // which the cell texts print them.
  b.goals_conceded = static_cast<uint8_t>(b.goals_conceded + e.goals_conceded);
  b.penalties_first = static_cast<uint8_t>(b.penalties_first + e.penalties_scored);
  b.penalties_second = static_cast<uint8_t>(b.penalties_second + e.penalties_taken);
  b.assists = static_cast<uint8_t>(b.assists + e.assists);
  b.team_goals = static_cast<uint8_t>(b.team_goals + own);
  b.team_conceded = static_cast<uint8_t>(b.team_conceded + other);
  if (own > other) ++b.won;
  if (own < other) ++b.lost;
  b.yellow_cards = static_cast<uint8_t>(b.yellow_cards + e.bookings);
  b.red_cards = static_cast<uint8_t>(b.red_cards + e.red_cards);
  if (motm) ++b.man_of_match;
  b.rating_sum = static_cast<int16_t>(b.rating_sum + e.rating);
  b.passes_attempted = static_cast<int16_t>(b.passes_attempted + e.passes);
  b.passes_completed = static_cast<int16_t>(b.passes_completed + e.passes_completed);
  b.tackles = static_cast<int16_t>(b.tackles + e.tackles);
  b.dribbles = static_cast<int16_t>(b.dribbles + e.runs);
  b.shots = static_cast<int16_t>(b.shots + e.shots);
  b.shots_on_target = static_cast<int16_t>(b.shots_on_target + e.shots_on_target);
  b.minutes += minutes;
}
}  // namespace

void set_player_stats_match_observer(MatchObserver observer) { g_match_observer = observer; }
void set_player_stats_clear_observer(ClearObserver observer) { g_clear_observer = observer; }

bool stats_line_takes_part(const TEAM_SHEET_ENTRY& e, int line) {
  // Starters always took part; a substitute did only if he has a minute in which he came on. The
  // ids are tested as well, so empty lines and people outside the staff table never reach the
  // counting.
  if (line >= SHEET_STARTERS && signed_byte(e.minute_on) == -1) return false;
  return e.person >= 0 && e.player >= 0 && e.person < db_staff_count;
}

// Books a finished match for both sides: rating averages, the block of the scope, the Senior Club
// block, league totals and form. Calling it twice for one match would count everything twice, as
// nothing here remembers which matches were booked.
int PLAYER_STATS::update_after_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Drawn once for the match and not per side, so both teams count it in the same scope. A random
  // 0 makes it a cup match, any other number a league match.
  const int drawn = fixture->comp_id == -2 ? (get_random(9) ? STAT_LEAGUE : STAT_CUP) : 0;
  const int length = record->minute > 0 ? record->minute : 90;
  const int mode = record->quick == 0 ? 0 : 1;
  int scopes[2];
  for (int side = 0; side < 2; ++side) {
    const int scope = scopes[side] = side_scope(fixture, side, drawn);
    const TEAM_SHEET& sheet = record->sheets[side];
    const int own = sheet.goals, other = record->sheets[1 - side].goals;
    // The division test stands beside the scope because a side can be booked as non competitive in
    // a division match, when it is not marked as the first team; its league totals grow all the
    // same.
    const bool league = scope == STAT_LEAGUE || (fixture->comp_id >= 0 && is_domestic_division(fixture->comp_id));
    for (int line = 0; line < SHEET_ENTRIES; ++line) {
      const TEAM_SHEET_ENTRY& e = sheet.entries[line];
      if (!stats_line_takes_part(e, line)) continue;
      const PLAYER* player = player_at(e.player);
      // The pointer stays good for the whole loop body, since creating blocks can move blocks_ but
      // never records_.
      PLAYER_STAT_RECORD* r = player && player->id < record_count() ? &records_[static_cast<std::size_t>(player->id)] : nullptr;
      if (!r) continue;
      rating_sum_[mode] += e.rating;
      rating_count_[mode] += 1.0;
      const int ended = end_minute(e, length);
      // A starter's minutes begin at 0. A substitute who came on after 60 minutes of a 90-minute
      // match gets 30.
      const int minutes = line < SHEET_STARTERS ? ended : ended - e.minute_on;
      const bool motm = record->man_of_match == e.player;
      // The block is filled before the next one is asked for, because the next call may move the
      // list and leave this pointer hanging.
      if (PLAYER_STAT_BLOCK* b = get_or_create_scope(player, scope)) add_line(*b, e, line, own, other, motm, minutes);
      // Club matches that count are booked a second time under Senior Club, which is therefore the
      // sum of the league, cup and continental scopes. Adding it to those scopes would count
      // matches double.
      if (scope != STAT_NON_COMPETITIVE && scope != STAT_INTERNATIONAL)
        if (PLAYER_STAT_BLOCK* b = get_or_create_scope(player, STAT_SENIOR_CLUB)) add_line(*b, e, line, own, other, motm, minutes);
      if (league) {
        ++r->league_appearances;
        r->league_goals = static_cast<int16_t>(r->league_goals + e.goals);
        const STAFF* person = staff_at(e.person);
        // A player on loan does not add to the league appearances of his own contract.
        if (contract_manager && person && !contract_manager->get_loan_contract(person))
          if (STAFF_CONTRACT* c = contract_manager->get_contract(person)) ++c->league_appearances;
      }
      // Moves the form one place towards the oldest end. It has to run upwards: each step reads
      // place k + 1 before that place is overwritten. The oldest rating drops out and place 4
      // becomes free for the new one.
      for (int k = 0; k < 4; ++k) set_nibble(r->form, k, nibble(r->form, k + 1));
      set_nibble(r->form, 4, e.rating & 0x0F);
    }
  }
  // Told last, when both sides are booked, so the observer sees the new figures and both scopes.
  if (g_match_observer) g_match_observer(fixture, record, scopes);
  return 1;
}

// Wipes a person's statistics so that the record can serve a new career. A person without a record
// is a fatal error here, so the caller must know that he has one. His languages are not touched.
void PLAYER_STATS::clear_player(const STAFF* person) {
  PLAYER_STAT_RECORD* r = record_of_person(person);
  if (!r) fatal_failure(kSource, __LINE__);
  // The observer learns how many league appearances are about to vanish. This has to happen before
  // the blocks and the chain are cleared, as the number is counted from them.
  if (g_clear_observer) {
    int64_t gone = 0;
    if (const PLAYER_STAT_BLOCK* b = get_scope(player_data_of(person), STAT_LEAGUE)) gone += b->appearances;
    // Entries with rating_sum -1 come from the world's history records and were never booked by a
    // match, so they are left out of the number.
    for (const CAREER_ENTRY& e : stored_entries(person))
      if (e.scope() == STAT_LEAGUE && e.block.rating_sum != -1) gone += e.block.appearances;
    g_clear_observer(gone);
  }
  for (std::size_t i = 0; i < sizeof r->blocks / sizeof r->blocks[0]; ++i) {
    const int32_t b = r->blocks[i];
    if (b >= 0 && b < blocks_in_use()) {
      // The mark is what get_or_create_scope looks for; the mark and the count have to change
      // together, and the player's own index is cleared below so that no one still points at a
      // block that may be given away.
      blocks_[static_cast<std::size_t>(b)].rating_sum = -1;
      ++free_blocks_;
    }
    r->blocks[i] = -1;
  }
  r->league_appearances = r->league_goals = 0;
  std::memset(r->form, 0, sizeof r->form);
  // The record is packed: the chain's ends go through locals.
  int32_t first = r->chain_first, cursor = r->chain_cursor;
  // The chain keeps its place in the file but loses its end, and chain_of then gives nothing for
  // it. write_entries later writes over the old elements.
  history_->rewind_chain(first, cursor);
  r->chain_first = first;
  r->chain_cursor = cursor;
}

// Closes the season for the players of all clubs in one key nation group by filing their running
// blocks without a move. Running it twice in a row would file empty entries as well, since the
// blocks stay assigned after they are zeroed.
int PLAYER_STATS::new_season(int key_nation) {
  if (key_nation < 0 || key_nation >= KEY_NATION_GROUPS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB* club = &db_clubs[c];
    // The loop ends at the first national team, so it relies on the club table having all ordinary
    // clubs before them.
    if (is_national_team(club)) break;
    if (get_club_key_nation_index(club) != key_nation) continue;
    for (int place = 0; place < CLUB_SQUAD_SIZE; ++place) {
      const STAFF* person = staff_at(club->squad[place]);
      if (!person || generated(person) || !record_of_person(person)) continue;
      // A player on loan can stand in more than one squad; he is handled where his own record
      // places him, so his season is not filed twice.
      if (contract_manager && contract_manager->get_loan_contract(person) && person->club != c) continue;
      add_career_move(person, -1, 0, 0, -1, 0);
    }
  }
  return 1;
}

// ---- the member ----

std::vector<uint8_t> PLAYER_STATS::member_bytes() const {
  std::vector<uint8_t> out;
  auto put = [&out](const void* data, std::size_t n) {
    const auto* b = static_cast<const uint8_t*>(data);
    out.insert(out.end(), b, b + n);
  };
  const int32_t n = blocks_in_use(), r = record_count();
  put(&block_capacity_, 4);
  put(&n, 4);
  put(blocks_.data(), blocks_.size() * sizeof(PLAYER_STAT_BLOCK));
  put(&r, 4);
  put(records_.data(), records_.size() * sizeof(PLAYER_STAT_RECORD));
  // Sum and count of mode 0, then those of mode 1; load_member takes them apart in the same order.
  const double sums[4] = {rating_sum_[0], rating_count_[0], rating_sum_[1], rating_count_[1]};
  put(sums, sizeof sums);
  put(&free_blocks_, 4);
  const int32_t k = static_cast<int32_t>(languages_.size());
  put(&k, 4);
  put(&language_count_, 4);
  put(languages_.data(), languages_.size() * sizeof(LANGUAGE_ENTRY));
  return out;
}

// An upper limit for the member's size, handed to the reader before anything in the member is
// known. It is reckoned in 64 bits because the products can exceed 32 bits with large tables.
int64_t player_stats_member_most(int32_t players, int32_t people) {
  const int64_t p = std::max(players, 0), q = std::max(people, 0);
  // Six blocks a player and their growth; 64 languages a person.
  return 4 + 4 + (6 * p + PLAYER_STATS_GROWTH) * static_cast<int64_t>(sizeof(PLAYER_STAT_BLOCK)) + 4 +
         p * static_cast<int64_t>(sizeof(PLAYER_STAT_RECORD)) + 32 + 4 + 4 + 4 +
         (64 * q + PLAYER_STATS_GROWTH) * static_cast<int64_t>(sizeof(LANGUAGE_ENTRY));
}

// Reads everything into local lists and checks it before a single field of the object changes, so
// a refused member leaves the statistics as they were. history_size is the length of the history
// file and is needed to check the chain offsets.
int PLAYER_STATS::load_member(const uint8_t* data, std::size_t size, int32_t version, int64_t history_size) {
  auto fail = [](int line) {
    report_failure(kSource, line, PLAYER_STATS_MEMBER);
    return 0;
  };
  if (!data && size) return fail(__LINE__);
  MEMBER_IN in{data, size};
  // Older saves have shorter blocks. They are read over the front of a zeroed block, so the fields
  // that came later stay 0.
  const bool short_form = save_version_magnitude(version) <= PLAYER_STATS_SHORT_VERSION;
  const std::size_t block_size = short_form ? OLD_STAT_BLOCK : sizeof(PLAYER_STAT_BLOCK);
  int32_t capacity = 0, n = 0;
  if (!in.take(&capacity, 4) || !in.take(&n, 4)) return fail(__LINE__);
  // The count is compared with the bytes that are left before the list is created, so a damaged
  // number cannot ask for a huge amount of memory.
  if (n < 0 || capacity < n || static_cast<std::size_t>(n) > in.left() / block_size) return fail(__LINE__);
  std::vector<PLAYER_STAT_BLOCK> blocks(static_cast<std::size_t>(n));
  for (PLAYER_STAT_BLOCK& b : blocks)
    if (!in.take(&b, block_size)) return fail(__LINE__);
  int32_t r = 0;
  // The records are found by player id, so their number has to be that of the present player
  // table; a member from another world is refused.
  if (!in.take(&r, 4) || r != std::max(db_player_count, 0) ||
      static_cast<std::size_t>(r) > in.left() / sizeof(PLAYER_STAT_RECORD))
    return fail(__LINE__);
  std::vector<PLAYER_STAT_RECORD> records(static_cast<std::size_t>(r));
  if (!in.take(records.data(), records.size() * sizeof(PLAYER_STAT_RECORD))) return fail(__LINE__);
  double sums[4];
  int32_t free_count = 0, k = 0, count = 0;
  if (!in.take(sums, sizeof sums) || !in.take(&free_count, 4) || !in.take(&k, 4) || !in.take(&count, 4))
    return fail(__LINE__);
  // The language entries must fill the rest of the member exactly; bytes left over or missing mean
  // that the reading has gone out of step.
  if (free_count < 0 || free_count > n || k < 0 || count < 0 || count > k ||
      static_cast<std::size_t>(k) * sizeof(LANGUAGE_ENTRY) != in.left())
    return fail(__LINE__);
  std::vector<LANGUAGE_ENTRY> languages(static_cast<std::size_t>(k));
  if (!in.take(languages.data(), languages.size() * sizeof(LANGUAGE_ENTRY))) return fail(__LINE__);
  // A sum that is not a number or is negative would spoil every later average, as further ratings
  // are just added to it.
  for (const double v : sums)
    if (!std::isfinite(v) || v < 0) return fail(__LINE__);
  // An element of the chain is an entry and the 4-byte offset of the next element. For an old save
  // the old size applies, because the file is converted only after this check.
  const int64_t element = static_cast<int64_t>(short_form ? OLD_CAREER_ENTRY : sizeof(CAREER_ENTRY)) + 4;
  // An offset is good if it is -1 or points at the start of an element that lies wholly inside the
  // file. An offset into the middle of one would be read as a mixture of two.
  const auto on_boundary = [&](int32_t at) {
    return at == -1 || (at >= 0 && at % element == 0 && at + element <= history_size);
  };
  for (const PLAYER_STAT_RECORD& rec : records) {
    for (std::size_t i = 0; i < sizeof rec.blocks / sizeof rec.blocks[0]; ++i)
      if (rec.blocks[i] < -1 || rec.blocks[i] >= n) return fail(__LINE__);
    if (!on_boundary(rec.chain_first) || !on_boundary(rec.chain_cursor)) return fail(__LINE__);
  }
  // Only the entries in use are checked; the spare places behind them carry person -1 and would
  // fail.
  for (int32_t i = 0; i < count; ++i) {
    const LANGUAGE_ENTRY& e = languages[static_cast<std::size_t>(i)];
    if (e.person < 0 || e.person >= db_staff_count || e.language < 1 || e.language > 64 || e.fluency < 0 ||
        e.fluency > 10)
      return fail(__LINE__);
  }
  blocks_ = std::move(blocks);
  block_capacity_ = capacity;
  records_ = std::move(records);
  rating_sum_[0] = sums[0];
  rating_count_[0] = sums[1];
  rating_sum_[1] = sums[2];
  rating_count_[1] = sums[3];
  free_blocks_ = free_count;
  languages_ = std::move(languages);
  language_count_ = count;
  // The binary search needs the order; a member out of order is put back in it.
  sort_languages();
  return 1;
}

int PLAYER_STATS::load_from_disk(const char* save_path) {
  // The order is fixed: the history file's size is taken first for the checks, load_member brings
  // in the chain offsets, an old file is converted with their help, and the copy in memory is read
  // last.
  std::vector<uint8_t> bytes;
  const auto most = static_cast<std::size_t>(player_stats_member_most(db_player_count, db_staff_count));
  if (!save_path || !zread_member(save_path, PLAYER_STATS_MEMBER, most, bytes)) {
    report_failure(kSource, __LINE__, PLAYER_STATS_MEMBER);
    return 0;
  }
  std::error_code ec;
  const std::string history = os_path(history_->path());
  const uintmax_t found = std::filesystem::exists(history, ec) ? std::filesystem::file_size(history, ec) : 0;
  // If the size could not be found out, 0 is passed, and the member is then accepted only if no
  // record has a chain.
  if (!load_member(bytes.data(), bytes.size(), save_version_id, ec ? 0 : static_cast<int64_t>(found))) return 0;
  if (save_version_magnitude(save_version_id) <= PLAYER_STATS_SHORT_VERSION && !convert_old_history()) return 0;
  reload_history();
  return 1;
}

int PLAYER_STATS::save_to_disk(const char* save_path) const {
  if (!save_path || !zwrite_member(save_path, PLAYER_STATS_MEMBER, 0, member_bytes())) {
    report_failure(kSource, __LINE__, PLAYER_STATS_MEMBER, FailureKind::save_game);
    return 0;
  }
  return 1;
}

// ---- careers ----

namespace {
constexpr std::size_t kLine = STAT_SCOPES;

CAREER_ENTRY career_entry(int season, int32_t club, const PLAYER_STAT_BLOCK* block, int32_t other, int scope, int kind) {
  CAREER_ENTRY e{};
  e.season = static_cast<int16_t>(season);
  e.club = club;
  if (block) e.block = *block;
  e.other_club = other;
  // Scope and kind share a byte, the kind in the lower three bits: scope 6 with kind 2 gives 6 * 8
  // + 2 = 50. The mask 0xF8 used further down keeps the scope and clears the kind.
  e.scope_kind = static_cast<uint8_t>((scope << 3) | (kind & 7));
  return e;
}

// Adds the older entry's counts into the merged one.
void add_block(PLAYER_STAT_BLOCK& into, const PLAYER_STAT_BLOCK& b) {
  // All fields in front of rating_sum are added byte by byte, which holds only while each of them
  // is one byte wide. A wider field has to be placed behind rating_sum and added by name below.
  auto* to = reinterpret_cast<uint8_t*>(&into);
  const auto* from = reinterpret_cast<const uint8_t*>(&b);
  for (std::size_t k = 0; k < offsetof(PLAYER_STAT_BLOCK, rating_sum); ++k) to[k] = static_cast<uint8_t>(to[k] + from[k]);
  into.rating_sum = static_cast<int16_t>(into.rating_sum + b.rating_sum);
  into.passes_attempted = static_cast<int16_t>(into.passes_attempted + b.passes_attempted);
  into.passes_completed = static_cast<int16_t>(into.passes_completed + b.passes_completed);
  into.tackles = static_cast<int16_t>(into.tackles + b.tackles);
  into.dribbles = static_cast<int16_t>(into.dribbles + b.dribbles);
  into.shots = static_cast<int16_t>(into.shots + b.shots);
  into.shots_on_target = static_cast<int16_t>(into.shots_on_target + b.shots_on_target);
  into.minutes += b.minutes;
}

bool played(const CAREER_ENTRY& e) { return e.block.appearances != 0 || e.block.substitute_appearances != 0; }
}  // namespace

// The chains are read from the copy of the history file kept in memory: every match asks
// for the careers of its players.
std::vector<CAREER_ENTRY> PLAYER_STATS::chain_of(const PLAYER_STAT_RECORD& record) const {
  // Follows the links from the first element to the cursor, which marks the last valid one, and
  // returns the entries from oldest to newest. A chain that leaves the file ends there with what
  // was read so far.
  std::vector<CAREER_ENTRY> out;
  if (record.chain_cursor == -1) return out;  // none, or rewound
  constexpr int64_t element = static_cast<int64_t>(sizeof(CAREER_ENTRY)) + 4;
  const auto size = static_cast<int64_t>(history_bytes_.size());
  // A sound chain has no more elements than the file holds; a longer walk is a loop.
  int64_t at = record.chain_first;
  for (int64_t walked = 0; walked <= size / element; ++walked) {
    if (at < 0 || at + element > size) break;
    CAREER_ENTRY e;
    // Elements can lie at any address within the byte copy, so they are copied out and not read
    // through a cast pointer.
    std::memcpy(&e, history_bytes_.data() + at, sizeof e);
    out.push_back(e);
    // The test stands before the link is followed: a chain written over an older, longer one can
    // still have a link behind its last element.
    if (at == record.chain_cursor) break;
    int32_t next = -1;
    std::memcpy(&next, history_bytes_.data() + at + sizeof e, 4);
    at = next;
  }
  return out;
}

void PLAYER_STATS::reload_history() {
  // Without a file the copy is simply empty, which is right for a new game with no filed seasons.
  history_bytes_.clear();
  if (FILE* f = os_fopen(history_->path(), "rb")) {
    uint8_t chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) history_bytes_.insert(history_bytes_.end(), chunk, chunk + n);
    std::fclose(f);
  }
}

// After a write the file differs from the copy in its new tail and in the elements the
// chain had first and last; a write over a rewound chain's old elements changed those too.
void PLAYER_STATS::refresh_history(int32_t first, int32_t cursor, bool reused, const PLAYER_STAT_RECORD& record) {
  constexpr std::size_t element = sizeof(CAREER_ENTRY) + 4;
  const std::size_t held = history_bytes_.size();
  const int64_t end = history_->written_size();
  // A negative size means that it could not be found out, so the whole file is read again.
  if (end < 0) return reload_history();
  // A file shorter than the copy does not fit the picture of a growing file, and the partial
  // update gives way to a full reload below.
  bool ok = static_cast<std::size_t>(end) >= held;
  if (ok) {
    history_bytes_.resize(static_cast<std::size_t>(end));
    ok = history_->read_written(static_cast<int64_t>(held), history_bytes_.data() + held, history_bytes_.size() - held);
    // Adding to a chain changes the link inside its former last element, which the copy already
    // holds; without reading these elements again the new entries would be in the file but out of
    // reach.
    for (const int32_t at : {first, cursor})
      if (ok && at >= 0 && static_cast<std::size_t>(at) + element <= held)
        ok = history_->read_written(at, history_bytes_.data() + at, element);
    // The reused elements lie along the chain; a longer walk than the file holds is a loop.
    int64_t at = record.chain_first;
    for (std::size_t walked = 0; ok && reused && at >= 0 && walked <= history_bytes_.size() / element; ++walked) {
      if (static_cast<std::size_t>(at) + element > history_bytes_.size()) break;
      ok = history_->read_written(at, history_bytes_.data() + at, element);
      if (at == record.chain_cursor) break;
      int32_t next = -1;
      std::memcpy(&next, history_bytes_.data() + at + sizeof(CAREER_ENTRY), 4);
      at = next;
    }
  }
  // Any step that failed leaves the copy half updated, so it is replaced as a whole.
  if (!ok) reload_history();
}

// Appends the entries to the player's chain in the file and updates the record and the copy in
// memory. The former ends are remembered because refresh_history needs to know which elements the
// writing touched.
void PLAYER_STATS::write_entries(PLAYER_STAT_RECORD& record, const std::vector<CAREER_ENTRY>& entries) {
  if (entries.empty()) return;
  LLIST list;
  list.init();
  for (const CAREER_ENTRY& e : entries) list.append(&e, sizeof e);
  const int32_t first = record.chain_first, cursor = record.chain_cursor;
  // A rewound chain, or one still running on through its old elements, is written over them.
  constexpr std::size_t element = sizeof(CAREER_ENTRY) + 4;
  // Looks up the link behind the last valid element. Anything but -1 shows that old elements still
  // follow there and will be written over, which the quick update of the tail alone would miss.
  int32_t after_cursor = -1;
  if (cursor >= 0 && static_cast<std::size_t>(cursor) + element <= history_bytes_.size())
    std::memcpy(&after_cursor, history_bytes_.data() + cursor + sizeof(CAREER_ENTRY), 4);
  const bool reused = (first >= 0 && cursor == -1) || after_cursor != -1;
  // Through values: the packed record's fields take no references.
  int32_t chain_first = first, chain_cursor = cursor;
  history_->add_node(chain_first, chain_cursor, list);
  record.chain_first = chain_first;
  record.chain_cursor = chain_cursor;
  list.clear();
  refresh_history(first, cursor, reused, record);
}

std::vector<CAREER_ENTRY> PLAYER_STATS::stored_entries(const STAFF* person) const {
  if (!person || generated(person)) return {};
  return stored_entries(player_data_of(person));
}

std::vector<CAREER_ENTRY> PLAYER_STATS::stored_entries(const PLAYER* player) const {
  const PLAYER_STAT_RECORD* r = record_of(player);
  return r ? chain_of(*r) : std::vector<CAREER_ENTRY>{};
}

// Closes the running season at the club his record names at the time of the call. Its blocks go
// into the career chain with the kind of move and the other club a, and start again from zero. If
// a club is given as a or d, the league totals are then counted anew for club d.
int PLAYER_STATS::add_career_move(const STAFF* person, int32_t a, int transfer, int loan, int32_t d, int release) {
  PLAYER_STAT_RECORD* r = record_of_person(person);
  if (!r) {
    if (!person || !generated(person)) report_failure(kSource, __LINE__);
    return 0;
  }
  // When several flags are set, a transfer comes before a loan and a loan before a release.
  const int kind = transfer ? CAREER_TRANSFER : loan ? CAREER_LOAN : release ? CAREER_RELEASE : CAREER_NO_MOVE;
  const CLUB* club = club_of(person);
  const int season = get_club_season_year(club);
  const int32_t club_index = club ? person->club : -1;
  std::vector<CAREER_ENTRY> entries;
  for (int s = 1; s <= STAT_SCOPES; ++s) {
    const int32_t b = r->blocks[s - 1];
    if (b < 0 || b >= blocks_in_use()) continue;
    PLAYER_STAT_BLOCK& block = blocks_[static_cast<std::size_t>(b)];
    entries.push_back(career_entry(season, club_index, &block, a, s, kind));
    // The block is emptied but stays assigned to the player, so its index remains valid and the
    // next match goes on using it.
    block = PLAYER_STAT_BLOCK{};
  }
  // get_history shows moves through the filed entries, so a move by a player who never played a
  // senior match needs an empty Senior Club entry to carry it.
  const bool senior = r->blocks[STAT_SENIOR_CLUB - 1] >= 0;
  if ((a >= 0 || loan || d >= 0) && !senior) entries.push_back(career_entry(season, club_index, nullptr, a, STAT_SENIOR_CLUB, kind));
  write_entries(*r, entries);
  if (a < 0 && d < 0) return 1;
  int apps = 0, goals = 0;
  // Counted after the writing, so the season just filed is included. A player who returns to a
  // former club gets his earlier league figures there back.
  for (const CAREER_ENTRY& e : chain_of(*r))
    if (e.scope() == STAT_LEAGUE && e.club == d) {
      apps += e.block.appearances;
      goals += e.block.goals;
    }
  r->league_appearances = sum16(apps);
  r->league_goals = sum16(goals);
  return 1;
}

// Builds the career table, newest line first, with one cell per scope in every line. It goes
// through these stages: the running season, the filed entries read backwards, moves shifted to the
// line they led to, lines of one season and club merged, and empty lines dropped. A cell's season
// set to 0 means removed.
std::vector<CAREER_ENTRY> PLAYER_STATS::get_history(const STAFF* person) const {
  const PLAYER_STAT_RECORD* r = record_of_person(person);
  if (!r) {
    if (!person || !generated(person)) report_failure(kSource, __LINE__);
    return {};
  }
  using Line = std::array<CAREER_ENTRY, kLine>;
  std::vector<Line> lines;
  const auto open_line = [&lines](int season, int32_t club, int32_t other, int kind) {
    Line l;
    for (int s = 1; s <= STAT_SCOPES; ++s) l[static_cast<std::size_t>(s - 1)] = career_entry(season, club, nullptr, other, s, kind);
    lines.push_back(l);
  };
  // The running season first.
  const CLUB* club = club_of(person);
  const int running = get_club_season_year(club);
  const int32_t club_index = club ? person->club : -1;
  // Opened even when nothing has been played, so that lines is never empty and lines.back() below
  // is valid.
  open_line(running, club_index, -1, CAREER_NO_MOVE);
  for (int s = 1; s <= STAT_SCOPES; ++s) {
    const int32_t b = r->blocks[s - 1];
    if (b >= 0 && b < blocks_in_use()) lines.back()[static_cast<std::size_t>(s - 1)].block = blocks_[static_cast<std::size_t>(b)];
  }
  constexpr std::size_t kMostEntries = 500;
  const std::vector<CAREER_ENTRY> chain = chain_of(*r);
  bool first_stored = true;
  int season = running, kind = -1;
  int32_t line_club = club_index;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const CAREER_ENTRY& e = *it;
    // Entries filed together agree in season, club and kind and share a line; a change in any of
    // them starts a new one. The first filed entry always does, so it cannot fall into the line of
    // the running season.
    if (first_stored || e.season != season || e.club != line_club || e.kind() != kind) {
      // Seasons without an entry get empty lines: from 2003 back to an entry of 2000 these are
      // 2002 and 2001. The limit of 500 cells stops the filling when a season number lies absurdly
      // far back; filed entries are not limited by it.
      for (int gap = season - 1; gap > e.season && lines.size() * kLine <= kMostEntries; --gap) open_line(gap, -1, -1, 0);
      open_line(e.season, e.club, e.other_club, e.kind());
      season = e.season;
      line_club = e.club;
      kind = e.kind();
      first_stored = false;
    }
    const int s = e.scope();
    if (s >= 1 && s <= STAT_SCOPES) lines.back()[static_cast<std::size_t>(s - 1)] = e;
  }
  // Each line shows how he came to its club: the move that closed the line below.
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t s = 0; s < kLine; ++s) {
      CAREER_ENTRY& e = lines[i][s];
      // An entry is filed with the move that ended it, whereas the table shows the move that began
      // a line. Each line therefore takes the move of the next older one. Going from the newest
      // down, that line still has its own value when it is read. The oldest line gets no move.
      const int32_t other = i + 1 < lines.size() ? lines[i + 1][s].other_club : -1;
      const int k = i + 1 < lines.size() ? lines[i + 1][s].kind() : 0;
      e.other_club = other;
      e.scope_kind = static_cast<uint8_t>((e.scope_kind & 0xF8) | (k & 7));
    }
  // Lines of one season and club come together, never across a loan.
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t s = 0; s < kLine; ++s) {
      CAREER_ENTRY& newer = lines[i][s];
      // Cells already merged away, cells with rating_sum -1, which hold no match details, and
      // loans are left alone.
      if (newer.season == 0 || newer.block.rating_sum == -1 || newer.kind() == CAREER_LOAN) continue;
      for (std::size_t j = i + 1; j < lines.size(); ++j) {
        CAREER_ENTRY& older = lines[j][s];
        // A loan between two spells ends the search, so the time before it and after it stay
        // separate lines.
        if (older.kind() == CAREER_LOAN) break;
        if (older.season != newer.season || older.club != newer.club) continue;
        if (older.block.rating_sum == -1) continue;
        add_block(older.block, newer.block);
        // The counts move into the older line, and the move that began the newer one goes with
        // them, as it would be lost with the removed cell. The older line is visited later in the
        // loop, so three spells of one season come together step by step.
        if (newer.other_club != -1) {
          older.other_club = newer.other_club;
          older.scope_kind = static_cast<uint8_t>((older.scope_kind & 0xF8) | newer.kind());
        }
        newer.season = 0;
        break;
      }
    }
  // Lines without a match and without a move go when they say nothing.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Line& l = lines[i];
    const CAREER_ENTRY& first = l[0];
    if (first.season == 0) continue;
    const bool idle = !played(l[STAT_NON_COMPETITIVE - 1]) && !played(l[STAT_SENIOR_CLUB - 1]) &&
                      first.other_club == -1 && first.kind() == CAREER_NO_MOVE;
    bool remove = false;
    if (idle) {
      bool same_season = false;
      for (std::size_t j = 0; j < lines.size() && !same_season; ++j)
        same_season = j != i && lines[j][0].season == first.season;
      const bool older_same_club = i + 1 < lines.size() && lines[i + 1][0].club == first.club;
      // An idle line goes if it has no club, or if the season is shown in another line and the
      // next older line is at the same club. The only line of a season at a club stays, to show
      // that he was there.
      remove = first.club == -1 || (same_season && older_same_club);
    } else {
      remove = l[STAT_SENIOR_CLUB - 1].club == -1;
    }
    if (remove)
      for (CAREER_ENTRY& e : l) e.season = 0;
  }
  std::vector<CAREER_ENTRY> out;
  for (const Line& l : lines)
    if (l[0].season != 0) out.insert(out.end(), l.begin(), l.end());
  return out;
}

namespace {
// Senior Club appearances or goals of his lines at the club (every club when club is -3).
// The lines of a career only gather and drop entries, so the sum over his stored Senior
// Club entries and the running season is the same, without building the lines.
int club_sum(const PLAYER_STATS& stats, const STAFF* person, int32_t club, bool goals) {
  // A club of -1 means none and is never counted, not even when all clubs are asked for with -3.
  const auto counts = [&](int32_t at) { return at != -1 && (club == -3 || at == club); };
  int sum = 0;
  for (const CAREER_ENTRY& e : stats.stored_entries(person))
    if (e.scope() == STAT_SENIOR_CLUB && counts(e.club)) sum += goals ? e.block.goals : e.block.appearances;
  const PLAYER* player = player_data_of(person);
  const PLAYER_STAT_BLOCK* running = player ? stats.get_scope(player, STAT_SENIOR_CLUB) : nullptr;
  // The running season has not been filed yet, so it is added from the block. It counts for the
  // club he is at now, under the same condition as the filed entries.
  if (running && club_of(person) && counts(person->club)) sum += goals ? running->goals : running->appearances;
  return sum16(sum);
}

int club_figure(const STAFF* person, const CLUB* club, bool goals) {
  if (!person || !club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Generated people and a game without statistics are normal cases and give 0; a person in the
  // table without player data is reported, since the question makes no sense for him.
  if (generated(person) || !player_stats) return 0;
  if (!player_data_of(person)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // The club's index is its distance from the start of the table, so the pointer must lead into
  // db_clubs and not to a copy.
  return club_sum(*player_stats, person, static_cast<int32_t>(club - db_clubs), goals);
}
}  // namespace

int PLAYER_STATS::career_goals(const STAFF* person) const {
  if (!person || generated(person)) return 0;
  return club_sum(*this, person, -3, true);
}

int player_club_appearances(const STAFF* person, const CLUB* club) { return club_figure(person, club, false); }
int player_club_goals(const STAFF* person, const CLUB* club) { return club_figure(person, club, true); }
int player_career_goals(const STAFF* person, const CLUB* club) {
  // With a club the goals there, without one those of the whole career.
  if (club) return player_club_goals(person, club);
  return player_stats ? player_stats->career_goals(person) : 0;
}

// ---- the first careers, from the world's history records ----

namespace {
// Days from one date to another as the exposure counts them: whole years of 365 days and
// the difference of day numbers.
int exposure_days(const DATE& from, const DATE& to) {
  // From day 200 of one year to day 100 two years later this gives 730 - 100 = 630. Leap days
  // between the years are not counted.
  return 365 * (to.get_year() - from.get_year()) + (to.get_day_of_year() - from.get_day_of_year());
}

int nation_language(int32_t nation) {
  const NATION* n = nation_at(nation);
  return n ? n->name_group : 0;
}

// The more adaptable a person is, the less contact he needs to learn a language: 15 gives a
// threshold of 50, and 20 gives 0.
int threshold_of(const STAFF& person) { return (20 - person.adaptability) * 10; }
}  // namespace

// Turns the world's history records into the players' first filed seasons, and with them feeds the
// clubs' career records and the languages learned abroad. It sorts the rows twice, since the club
// records need them by club and the careers by person.
void PLAYER_STATS::build_initial_histories() {
  if (!db_staff_history) {
    report_failure(kSource, __LINE__);
    return;
  }
  const int32_t count = db_staff_history_count;
  // Works on a copy, so sorting leaves the database's own table in its order until it is given up
  // at the end.
  std::vector<STAFF_HISTORY> rows(db_staff_history, db_staff_history + std::max(count, 0));
  // Both passes over the records show on one bar: the first fills its first half.
  char progress[100];
  format_text(progress, sizeof progress, "Player histories");
  const auto show = [&](std::size_t pass, std::size_t i) {
    if (i % 500 == 0) send_progress(progress, static_cast<int32_t>(pass * rows.size() + i) + 1, 2 * count, -1);
  };
  const auto has_player = [](int32_t person) {
    const STAFF* s = staff_at(person);
    return s && s->id < db_staff_count && player_data_of(s);
  };
  // The clubs' all-time records from each person's seasons at each club.
  std::stable_sort(rows.begin(), rows.end(), [](const STAFF_HISTORY& x, const STAFF_HISTORY& y) {
    return x.club != y.club ? x.club < y.club : x.person < y.person;
  });
  const bool check_keepers = std::strstr(lowered_command_line(), "checkgks") != nullptr;
  int apps = 0, goals = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    show(0, i);
    const STAFF_HISTORY& h = rows[i];
    if (!has_player(h.person) || !club_at(h.club)) continue;
    apps += h.appearances;
    goals += h.goals;
    if (check_keepers && h.goals >= 6 && get_player_position_code(player_data_of(staff_at(h.person))) == 1) {
      char name[PERSON_NAME_CAPACITY] = {};
      staff_name(staff_at(h.person), name, sizeof name, 1);
      report_failure(kSource, __LINE__, (std::string("Too many goals for goalkeeper - ") + name).c_str());
    }
    // The last row of a group is found by comparing it with the next one; the first test keeps
    // that look inside the list. The sums start again from 0 after each group.
    const bool last = i + 1 == rows.size() || rows[i + 1].club != h.club || rows[i + 1].person != h.person;
    if (last) {
      if (club_records) club_records->seed_club_career_records(staff_at(h.person), club_at(h.club), apps, goals);
      apps = goals = 0;
    }
  }
  // By person and season; within a season the club he stays with comes last.
  std::stable_sort(rows.begin(), rows.end(), [](const STAFF_HISTORY& x, const STAFF_HISTORY& y) {
    return x.person != y.person ? x.person < y.person : x.season < y.season;
  });
  // Example: club A and club B in 1998, then A in 1999. The first two are swapped to B, A, so the
  // career runs on from A into A and does not appear to leave and come back. Rows count only if
  // all three belong to the same person.
  for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
    const STAFF_HISTORY &p = rows[i - 1], &q = rows[i], &n = rows[i + 1];
    if (p.person == q.person && q.person == n.person && p.season == q.season && p.club != q.club &&
        n.season != q.season && p.club == n.club)
      std::swap(rows[i - 1], rows[i]);
  }
  const int start_season = game_start_date.get_year();
  const int year = current_date.get_year();
  int32_t open = -1;
  std::vector<CAREER_ENTRY> list;
  int16_t exposure[65] = {};
  // Files what has been gathered for the person in hand: his entries are written as one batch,
  // then the exposure is turned into languages. It runs on each change of person and once more
  // after the loop, without which the last person would be lost.
  const auto close = [&]() {
    STAFF* person = staff_at(open);
    PLAYER_STAT_RECORD* r = record_of_person(person);
    if (r) {
      write_entries(*r, list);
      learn_languages(*person, exposure);
    }
    list.clear();
    std::fill(std::begin(exposure), std::end(exposure), int16_t{0});
    open = -1;
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    show(1, i);
    const STAFF_HISTORY& h = rows[i];
    // Seasons from the starting year on belong to the game itself, and years before 1900 are not
    // taken as seasons.
    if (h.season < 1900 || h.season >= start_season) continue;
    if (h.person < 0) {
      close();
      continue;
    }
    if (!has_player(h.person)) continue;
    if (h.person != open) {
      close();
      open = h.person;
    }
    STAFF* person = staff_at(h.person);
    PLAYER_STAT_BLOCK block{};
    block.appearances = h.appearances;
    block.goals = h.goals;
    // The history knows appearances and goals but no ratings. The mark -1 tells the later code
    // that the other counts are unknown, so get_history does not merge such entries.
    block.rating_sum = -1;
    const int32_t club = club_at(h.club) ? h.club : CAREER_UNKNOWN_CLUB;
    // Each season is filed twice with the same figures, as Senior Club and as League, because
    // career sums read the first and league totals the second.
    list.push_back(career_entry(h.season, club, &block, -1, STAT_SENIOR_CLUB, 0));
    list.push_back(career_entry(h.season, club, &block, -1, STAT_LEAGUE, 0));
    PLAYER_STAT_RECORD* r = record_of_person(person);
    // The league totals in the record are for the present club, so former clubs do not add to
    // them.
    if (club >= 0 && club == person->club) {
      r->league_appearances = sum16(r->league_appearances + h.appearances);
      r->league_goals = sum16(r->league_goals + h.goals);
    }
    const CLUB* at = club_at(h.club);
    const int language = at ? nation_language(at->nation) : 0;
    // Only time in a nation that is neither of his own two teaches him something. Languages
    // outside 1 to 64 have no place in the exposure table.
    if (at && at->nation != person->nationality && at->nation != person->second_nationality && language >= 1 &&
        language <= 64) {
      int16_t& x = exposure[language];
      // More matches and a more recent season weigh more. Twenty matches in 1998 seen from 2001
      // give 2 * (3 * 50 - 3) = 294; with a threshold of 50 that is later (294 - 50) / 50 = 4
      // points of fluency.
      x = static_cast<int16_t>(x + 2 * (3 * (h.appearances + 30) + h.season - year));
      // At his present club the time since he joined counts as well, at seven tenths, so a player
      // who rarely plays still picks up the language. The larger figure is taken, not the sum.
      if (h.club == person->club)
        x = static_cast<int16_t>(std::max<int>(x, static_cast<int>(0.7 * exposure_days(person->club_job_date, current_date))));
    }
  }
  close();
  drop_staff_history();
}

// Turns exposure into fluency: whatever exceeds the person's threshold gives one point for every
// 50, up to 10. A language just over the threshold is entered with fluency 0, which is different
// from having no entry.
void PLAYER_STATS::learn_languages(const STAFF& person, int16_t exposure[65]) {
  const int own = nation_language(person.nationality);
  const CLUB* club = club_of(&person);
  const int spoken = club ? nation_language(club->nation) : 0;
  const int t = threshold_of(person);
  for (int language = 1; language <= 64; ++language) {
    int x = exposure[language];
    // Anyone working in a nation whose language is not that of his first nationality gets at least
    // the days since he joined his club as exposure.
    if (nation_at(person.nationality) && spoken == language && own != language)
      x = std::max(x, static_cast<int>(game_start_date.days_between(person.club_job_date)));
    if (x == 0 || x < t) continue;
    // Sorted after every addition, because the next call searches the list by halves and would
    // miss entries in an unsorted one.
    raise_language_fluency(&person, language, std::min((x - t) / 50, 10), 1);
  }
}

// ---- an old save's history ----

int PLAYER_STATS::convert_old_history() {
  // Rewrites the history file of an older save with the wider entries. The chains are read one by
  // one through the offsets in the records, written to a working file, and the records get their
  // new offsets. load_member has to have run before. On failure some records may already point
  // into the new file, so the load as a whole has to fail.
  FILE_LLIST old(history_->path(), static_cast<int32_t>(OLD_CAREER_ENTRY));
  const std::string working = os_path(make_path("KV3_TEMP", PLAYER_STATS_CONVERSION_FILE));
  std::error_code ec;
  // A working file left from an earlier run would have its old content in front of the new chains.
  std::filesystem::remove(working, ec);
  {
    FILE_LLIST widened(make_path("KV3_TEMP", PLAYER_STATS_CONVERSION_FILE), static_cast<int32_t>(sizeof(CAREER_ENTRY)));
    for (PLAYER_STAT_RECORD& r : records_) {
      if (r.chain_cursor == -1) {
        // A rewound chain has no valid entries, and its old place means nothing in the new file,
        // so the record starts without a chain.
        r.chain_first = -1;
        continue;
      }
      LLIST* list = old.get_nodes(r.chain_first, r.chain_cursor);
      if (!list) return 0;
      LLIST wide;
      wide.init();
      for (LLIST_NODE* node = list->first; node; node = node->next) {
        uint8_t bytes[OLD_CAREER_ENTRY] = {};
        // Copies no more than the node really holds; a short node leaves zeros behind it in the
        // buffer.
        if (node->data) std::memcpy(bytes, node->data, std::min<std::size_t>(OLD_CAREER_ENTRY, static_cast<std::size_t>(std::max<int16_t>(node->length, 0))));
        CAREER_ENTRY e{};
        // The first 6 bytes are season and club and are followed by the short block. The fields
        // the block has gained since stay 0. The other club lies at a new offset and is copied
        // separately.
        std::memcpy(&e, bytes, 6 + OLD_STAT_BLOCK);
        std::memcpy(&e.other_club, bytes + 6 + OLD_STAT_BLOCK, 4);
        e.scope_kind = bytes[OLD_CAREER_ENTRY - 1];
        wide.append(&e, sizeof e);
      }
      list->clear();
      // The list returned by get_nodes belongs to the caller, so its nodes are cleared first and
      // the list itself is then deleted.
      delete list;
      // Both ends are set to none so that add_node starts a new chain and does not go on at an
      // offset of the old file.
      r.chain_first = r.chain_cursor = -1;
      const int ok = widened.add_node(r.chain_first, r.chain_cursor, wide);
      wide.clear();
      if (!ok) return 0;
    }
  }
  const std::string history = os_path(history_->path());
  std::filesystem::remove(history, ec);
  // No working file exists when no player had a chain; the old history is then just removed and
  // the career lists are empty.
  if (std::filesystem::exists(working, ec)) std::filesystem::copy_file(working, history, ec);
  if (ec) {
    report_failure(kSource, __LINE__, PLAYER_STATS_CONVERSION_FILE);
    return 0;
  }
  std::filesystem::remove(working, ec);
  reload_history();
  return 1;
}

// ---- texts ----

namespace {
bool buffer_fits(char* buffer, int length) {
  // Every text function asks for more than 50 characters of room, so that they need not check each
  // text they may produce.
  if (buffer && length > 50) return true;
  report_failure(kSource, __LINE__);
  return false;
}

// The cell of a block or of totals: both carry the same names.
template <class B>
int cell(const B& b, int column, char* buffer, int length, int split, int per, int zero) {
  const auto cap = static_cast<std::size_t>(length);
  format_text(buffer, cap, column == 17 ? "----" : "-");
  const int a = b.appearances;
  const bool shown = a != 0 || zero;
  const auto value = [&](int v) {
    if (!shown) return;
    if (per) format_text(buffer, cap, "<%d - value> / <%d - appearances>", v, a);
    else format_text(buffer, cap, "<%d - value>", v);
  };
  switch (column) {
    case 1:
      // With split set, 20 appearances with 5 as a substitute are shown as 15 and 5 in brackets.
      // Without substitute appearances the plain total is used.
      if (split && b.substitute_appearances != 0)
        format_text(buffer, cap, "<%d - starts> (<%d - substitute appearances>)", a - b.substitute_appearances,
                    static_cast<int>(b.substitute_appearances));
      else if (shown)
        format_text(buffer, cap, "<%d - appearances>", a);
      break;
    case 2: value(b.goals); break;
    case 3: value(b.goals_conceded); break;
    case 4:
      // The split form prints scored and taken penalties side by side; it appears only once he has
      // scored one.
      if (split && b.penalties_first != 0) {
        if (per)
          format_text(buffer, cap, "<%d - penalties> (<%d - penalties>) / <%d - appearances>",
                      static_cast<int>(b.penalties_first), static_cast<int>(b.penalties_second), a);
        else
          format_text(buffer, cap, "<%d - penalties> (<%d - penalties>)", static_cast<int>(b.penalties_first),
                      static_cast<int>(b.penalties_second));
      } else {
        value(b.penalties_first);
      }
      break;
    case 5: value(b.assists); break;
    case 6: value(b.team_goals); break;
    case 7: value(b.team_conceded); break;
    case 8: value(b.won); break;
    case 9: value(b.lost); break;
    case 10: value(b.yellow_cards); break;
    case 11: value(b.red_cards); break;
    case 12: value(b.man_of_match); break;
    case 13:
      if (b.passes_attempted >= 20) {
        // Whole percent, rounded down: 45 of 70 passes give 64. The minimum of 20 passes is the
        // one block_value uses, and the two should stay alike so that lists and cells agree.
        const int p = b.passes_completed * 100 / b.passes_attempted;
        if (per) format_text(buffer, cap, "<%d - percent>%% / <%d - appearances>", p, a);
        else format_text(buffer, cap, "<%d - percent>%%", p);
      }
      break;
    case 14:
    case 15:
      if (b.minutes >= 150) {
        const double v = (column == 14 ? b.tackles : b.dribbles) * 90.0 / b.minutes;
        if (per) format_text(buffer, cap, "<%3.1f - per 90 minutes> / <%d - appearances>", v, a);
        else format_text(buffer, cap, "<%3.1f - per 90 minutes>", v);
      }
      break;
    case 16: {
      const int shots = b.shots;
      // The same test as in block_value for kind 16; changing one alone would show a dash for a
      // figure that is used elsewhere, or the reverse.
      if (shots > 24 || (shots > 4 && b.minutes / shots < 46) || (b.minutes > 540 && shots > 10)) {
        const int p = b.shots_on_target * 100 / shots;
        if (per) format_text(buffer, cap, "<%d - percent>%% / <%d - appearances>", p, a);
        else format_text(buffer, cap, "<%d - percent>%%", p);
      }
      break;
    }
    case 17:
      if (a != 0) {
        const double r = static_cast<double>(b.rating_sum) / a;
        if (per) format_text(buffer, cap, "<%4.2f - average rating> / <%d - appearances>", r, a);
        else format_text(buffer, cap, "<%4.2f - average rating>", r);
      }
      break;
    default: break;
  }
  return 1;
}
}  // namespace

int PLAYER_STATS::scope_name(int scope, char* buffer, int length) {
  if (!buffer_fits(buffer, length)) return 0;
  // The order is that of the scope numbers, from 1. The marked parts are notes in the text and are
  // filled with an empty string when it is formatted.
  static const char* const kNames[STAT_SCOPES] = {
      "Non Competitive<%s - COMMENT - includes friendly and reserve>", "League", "Cup",
      "Continental<%s - COMMENT - continental player stats>", "International<%s - COMMENT - international player stats>",
      "Senior Club"};
  if (scope < 1 || scope > STAT_SCOPES) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  format_text(buffer, static_cast<std::size_t>(length), kNames[scope - 1], "");
  return 1;
}

int PLAYER_STATS::column_heading(int column, char* buffer, int length) {
  if (!buffer_fits(buffer, length)) return 0;
  static const char* const kHeadings[17] = {"Apps", "Gls", "Con<%s - COMMENT - player goals conceded>", "Pens", "Asts",
                                            "Tgls", "Tcon", "Won<%s - COMMENT - games won>", "Lost", "Yel", "Red",
                                            "MoM", "Pass %%", "Tck", "Drb", "Sh Tar", "Av R"};
  if (column < 1 || column > 17) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // The headings go through format_text, hence the doubled percent sign in the table and the empty
  // argument for the notes.
  format_text(buffer, static_cast<std::size_t>(length), kHeadings[column - 1], "");
  return 1;
}

int PLAYER_STATS::format_cell(const PLAYER_STAT_BLOCK* block, int column, char* buffer, int length, int split, int per,
                              int zero) {
  if (!buffer_fits(buffer, length)) return 0;
  if (!block || column < 1 || column > 17) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return cell(*block, column, buffer, length, split, per, zero);
}

int PLAYER_STATS::format_totals_cell(const STAT_TOTALS* totals, int column, char* buffer, int length, int split,
                                     int per, int zero) {
  if (!buffer_fits(buffer, length)) return 0;
  if (!totals || column < 1 || column > 17) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return cell(*totals, column, buffer, length, split, per, zero);
}

int PLAYER_STATS::cell_text(const PLAYER* player, int scope, int column, char* buffer, int length, int split, int per,
                            int zero) const {
  if (!buffer_fits(buffer, length)) return 0;
  // The dash is written before the block is looked for, so the buffer holds a usable text even
  // when 0 is returned. A missing player returns 1 with the dash, a player without a block in this
  // scope returns 0.
  format_text(buffer, static_cast<std::size_t>(length), column == 17 ? "----" : "-");
  if (!player || player->id >= record_count()) return 1;
  const PLAYER_STAT_BLOCK* block = get_scope(player, scope);
  if (!block) return 0;
  return format_cell(block, column, buffer, length, split, per, zero);
}

// Lists the ratings from oldest to newest, leaving out empty places: 7, 8 and 6 become 7-8-6. Each
// number brings its own dash and the last is taken off, so the empty case starts with two to leave
// one.
int PLAYER_STATS::form_text(const PLAYER* player, char* buffer, int length) const {
  if (!buffer_fits(buffer, length)) return 0;
  std::string text;
  if (const PLAYER_STAT_RECORD* r = record_of(player))
    for (int k = 0; k < 5; ++k)
      if (const int v = nibble(r->form, k)) text += std::to_string(v) + "-";
  if (text.empty()) text = "--";
  text.pop_back();
  std::snprintf(buffer, static_cast<std::size_t>(length), "%s", text.c_str());
  return 1;
}

// ---- languages ----

namespace {
// A language of -1 on either side fits any language, so a search with it finds some entry of the
// person and not necessarily the first.
int compare_language(const LANGUAGE_ENTRY& a, const LANGUAGE_ENTRY& b) {
  if (a.person != b.person) return a.person < b.person ? -1 : 1;
  if (a.language == -1 || b.language == -1 || a.language == b.language) return 0;
  return a.language < b.language ? -1 : 1;
}

bool is_nation(int32_t nation, int32_t key) { return is_key(nation, key); }

// Sweden, Norway and Denmark understand one another; Belgium speaks Dutch.
int neighbour_score(int32_t nation, int language, int nordic, int belgian) {
  if ((is_nation(nation, idx::SWEDEN) && (language == 22 || language == 32)) ||
      (is_nation(nation, idx::NORWAY) && (language == 30 || language == 32)) ||
      (is_nation(nation, idx::DENMARK) && (language == 22 || language == 30)))
    return nordic;
  if (is_nation(nation, idx::BELGIUM) && language == 7) return belgian;
  return 0;
}
}  // namespace

// Rates how naturally a person has a language, from his nationalities alone. The first rule that
// fits wins and scores are not added, so the first nationality always goes before the second.
// Someone whose first nation is unknown gets 0, whatever his second is.
int language_score(const STAFF* person, int language) {
  const NATION* first = person ? nation_at(person->nationality) : nullptr;
  if (!first) return 0;
  if (const int s = neighbour_score(person->nationality, language, 500, 1000)) return s;
  if (language == first->languages[0]) return 500;
  if (language == first->languages[1]) return 300;
  const NATION* second = nation_at(person->second_nationality);
  if (!second) return 0;
  if (const int s = neighbour_score(person->second_nationality, language, 300, 500)) return s;
  if (language == second->languages[0]) return 300;
  if (language == second->languages[1]) return 100;
  return 0;
}

namespace {
bool language_before(const LANGUAGE_ENTRY& a, const LANGUAGE_ENTRY& b) {
  return a.person != b.person ? a.person < b.person : a.language < b.language;
}
}  // namespace

void PLAYER_STATS::sort_languages() {
  // Only the entries in use are sorted. The spare places behind them have person -1 and would come
  // to the front otherwise.
  const auto begin = languages_.begin(), end = begin + language_count_;
  // Most sorts follow one new entry at the end of a sorted list: it moves to where the
  // stable sort would put it, after the entries it does not come before.
  if (language_count_ > 1 && std::is_sorted(begin, end - 1, language_before)) {
    std::rotate(std::upper_bound(begin, end - 1, *(end - 1), language_before), end - 1, end);
    return;
  }
  std::stable_sort(begin, end, language_before);
}

// Searches by halves and returns the position or -1. It relies on the list being sorted by person
// and language, so entries added with sort 0 have to be sorted before the next search.
int32_t PLAYER_STATS::find_language(int32_t person, int language) const {
  const LANGUAGE_ENTRY key{person, static_cast<int8_t>(language), 0};
  int32_t lo = 0, hi = language_count_ - 1;
  while (lo <= hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    const int c = compare_language(languages_[static_cast<std::size_t>(mid)], key);
    if (c == 0) return mid;
    if (c < 0) lo = mid + 1;
    else hi = mid - 1;
  }
  return -1;
}

void PLAYER_STATS::add_language_entry(const STAFF* person, int language, int fluency, int sort) {
  // Does not look for an existing entry; a caller who cannot rule one out uses
  // raise_language_fluency, or the person would have the language twice.
  if (!person || generated(person) || language < 1 || language > 64) return;
  // The list grows by a whole step of spare entries, and language_count_ says how many are really
  // in use. Code that walks the list must go by that count and not by the vector's size.
  if (language_count_ >= static_cast<int32_t>(languages_.size()))
    languages_.resize(languages_.size() + PLAYER_STATS_GROWTH, LANGUAGE_ENTRY{-1, 0, 0});
  languages_[static_cast<std::size_t>(language_count_++)] = {person->id, static_cast<int8_t>(language),
                                                              static_cast<int8_t>(std::clamp(fluency, 0, 10))};
  if (sort) sort_languages();
}

// Adds to an existing entry, keeping it within 0 to 10, or creates one with the amount as its
// fluency. Changing the fluency does not affect the order, so the sort flag matters only for a new
// entry.
void PLAYER_STATS::raise_language_fluency(const STAFF* person, int language, int amount, int sort) {
  if (!person) return;
  const int32_t at = language >= 1 ? find_language(person->id, language) : -1;
  if (at < 0) {
    add_language_entry(person, language, amount, sort);
    return;
  }
  LANGUAGE_ENTRY& e = languages_[static_cast<std::size_t>(at)];
  e.fluency = static_cast<int8_t>(std::clamp(e.fluency + amount, 0, 10));
}

void PLAYER_STATS::remove_language_entry(const STAFF* person, int language) {
  if (!person || languages_.empty()) return;
  const int32_t at = find_language(person->id, language);
  if (at < 0) return;
  // Closes the gap by moving the later entries down, which keeps the order without sorting. The
  // place that becomes free at the end is turned back into a spare one, so no copy of the last
  // entry remains there.
  std::copy(languages_.begin() + at + 1, languages_.begin() + language_count_, languages_.begin() + at);
  languages_[static_cast<std::size_t>(language_count_ - 1)] = LANGUAGE_ENTRY{-1, 0, 0};
  --language_count_;
}

// Returns -1 for a language he does not have, which is not the same as 0, an entry at the lowest
// fluency.
int PLAYER_STATS::language_fluency(const STAFF* person, int language) const {
  if (!person) return -1;
  const int32_t at = find_language(person->id, language);
  return at < 0 ? -1 : languages_[static_cast<std::size_t>(at)].fluency;
}

void PLAYER_STATS::fill_languages_from_nationalities() {
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF* person = &db_staff[i];
    if (!nation_at(person->nationality)) continue;
    const int t = threshold_of(*person);
    // Only his nations' languages and their neighbours' can score; the rest score 0. Taken
    // in rising order, as a walk over every language takes them.
    int scoring[8] = {7, 22, 30, 32};
    int n = 4;
    // Puts a language in its place in the rising order and ignores one that is already there.
    // Without that check a person with two nations of the same language would get two entries for
    // it.
    auto add = [&scoring, &n](int language) {
      if (language < 1 || language > 64) return;
      int at = n;
      for (int k = 0; k < n; ++k)
        if (scoring[k] >= language) {
          if (scoring[k] == language) return;
          at = k;
          break;
        }
      // Moves the larger numbers up from the end, so that none is overwritten before it has been
      // moved.
      for (int k = n; k > at; --k) scoring[k] = scoring[k - 1];
      scoring[at] = language;
      ++n;
    };
    for (const NATION* nation : {nation_at(person->nationality), nation_at(person->second_nationality)})
      if (nation) {
        add(+nation->languages[0]);
        add(+nation->languages[1]);
      }
    for (int k = 0; k < n; ++k) {
      const int language = scoring[k];
      const int s = language_score(person, language);
      // A score of 500 with a threshold of 50 gives (500 - 50) / 50 = 9. Sorting is left to the
      // end, since nothing is looked up during the fill and sorting after each of many entries
      // would be slow.
      if (s != 0 && s >= t) add_language_entry(person, language, std::min((s - t) / 50, 10), 0);
    }
  }
  sort_languages();
}
