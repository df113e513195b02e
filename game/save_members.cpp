// The members a saved game's objects write and the most each can hold for its world. A
// directory entry may claim any size, and a run-length coded member of a few bytes can
// decode to hundreds of megabytes: every claim is held against these bounds before a byte
// of the member is unpacked or read.
#include "game/save_members.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "club/club_history.h"
#include "club/club_records.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/squad_manager.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "database/database.h"
#include "game/general_dat.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "match/officials.h"
#include "match/ruling_body.h"
#include "match/simulated_stats.h"
#include "news/news.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "platform/archive.h"
#include "tactics/formation.h"
#include "tactics/tactics_manager.h"
#include "tactics/training_manager.h"

namespace {

int64_t count(int32_t n) { return std::max<int32_t>(n, 0); }
int64_t people() { return count(db_staff_count); }
int64_t clubs() { return count(db_club_count); }

// Lists whose counts are 16-bit hold at most this many entries.
constexpr int64_t kShortList = 32767;

int64_t most_general() { return general_dat_size(CURRENT_SAVE_VERSION, db_staff_count, db_club_count); }

// Squad-status offers and decision dates (one each a person at most), a main and a loan
// contract a person, the two offer lists and the version byte.
int64_t most_contract() {
  return 4 + people() * 21 + 4 + 2 * people() * static_cast<int64_t>(sizeof(STAFF_CONTRACT)) + 4 + people() * 14 +
         4 + 2 * (2 + kShortList * 107) + 1;
}

// The people's entries, every body's records (a slot a person and kind, and the detached
// ones, twice over for records freed and not yet taken again) and its pending bans, then
// the three ban tables.
int64_t most_discipline() {
  const int64_t records = 2 * (people() * BODY_KINDS + kShortList);
  return people() * static_cast<int64_t>(sizeof(DISCIPLINE_PERSON)) +
         RULING_BODIES * (4 + 2 + kShortList * static_cast<int64_t>(sizeof(PENDING_BAN))) +
         records * static_cast<int64_t>(sizeof(BODY_RECORD)) + 2 + BAN_TABLE_LIMIT * static_cast<int64_t>(sizeof(BAN)) +
         2 + kShortList * static_cast<int64_t>(sizeof(WORLD_BAN)) + 2 +
         kShortList * static_cast<int64_t>(sizeof(DETACHED_SLOT));
}

int64_t most_match_stats() {
  return 4 + static_cast<int64_t>(MATCH_STATS_MAX_SLOTS) * static_cast<int64_t>(sizeof(STORED_MATCH_KEY)) + 28;
}

int64_t most_match_slots() {
  return static_cast<int64_t>(MATCH_STATS_MAX_SLOTS) * static_cast<int64_t>(sizeof(MATCH_RECORD));
}

int64_t most_officials() {
  return 4 + count(db_official_count) * static_cast<int64_t>(sizeof(OFFICIAL_SEASON) + 1) + 4 +
         count(db_nation_count) * static_cast<int64_t>(sizeof(OFFICIALS_NATION));
}

int64_t most_tactics() {
  const auto formation = static_cast<int64_t>(sizeof(FORMATION));
  const auto sheet = static_cast<int64_t>(sizeof(TEAM_SELECTION));
  return 4 + TACTICS_COMPUTER_FORMATIONS * formation + 4 + TACTICS_PRESETS * formation + 4 +
         (clubs() + TACTICS_SEAT_SHEETS + TACTICS_SECOND_SIDE_SHEETS) * sheet + 4 +
         TACTICS_FORMATIONS * static_cast<int64_t>(sizeof(FORMATION_RESULTS)) + 4 * TACTICS_PREFERRED_SHAPES;
}

// Up to ten retraining records a person.
int64_t most_training() {
  return static_cast<int64_t>(training_member_size(db_player_count, 0)) +
         people() * 10 * static_cast<int64_t>(sizeof(RETRAINING_RECORD));
}

int64_t most_injury() { return injury_member_most(db_staff_count); }
int64_t most_injury_history() { return people() * 64 * static_cast<int64_t>(INJURY_HISTORY_RECORD + 4); }

int64_t most_player_stats() { return player_stats_member_most(db_player_count, db_staff_count); }
// Some hundred career entries a player, in either form.
int64_t most_player_history() { return count(db_player_count) * 600 * static_cast<int64_t>(sizeof(CAREER_ENTRY) + 4); }

int64_t most_simulated() { return 4 + clubs() * static_cast<int64_t>(sizeof(SIMULATION_GROUP)); }
int64_t most_squad_manager() { return 4; }
// A page a club and season, for some hundred seasons.
int64_t most_club_records_history() { return clubs() * 200 * static_cast<int64_t>(sizeof(CLUB_RECORD_PAGE) + 4); }
int64_t most_club_history() { return 4 + clubs() * static_cast<int64_t>(sizeof(CLUB_HISTORY_HEADS)); }
// Some hundred seasons a club, a few tables or cups each.
int64_t most_league_history() { return clubs() * 400 * static_cast<int64_t>(sizeof(CLUB_LEAGUE_HISTORY_ENTRY) + 4); }
int64_t most_cup_history() { return clubs() * 1000 * static_cast<int64_t>(sizeof(CLUB_CUP_HISTORY_ENTRY) + 4); }
int64_t most_news() { return static_cast<int64_t>(NEWS_MEMBER_MOST); }

// A club plays once a day at most.
int64_t most_fixture_year() {
  return 4 + FIXTURE_DAYS * (clubs() / 2 + 1) * static_cast<int64_t>(sizeof(FIXTURE));
}

int64_t most_awol() { return awol_member_most(db_staff_count); }
int64_t most_fine() { return fine_member_most(db_club_count); }

std::vector<SAVE_MEMBER_RULE> game_rules() {
  return {
      {GENERAL_DAT_NAME, 0, most_general},
      {CONTRACT_MEMBER, 0, most_contract},
      {DISCIPLINE_MEMBER, 0, most_discipline},
      {MATCH_STATS_MEMBER, 0, most_match_stats},
      // Absent or short only where no stored match needs it: the store checks its index.
      {MATCH_STATS_FILE, -1, most_match_slots, static_cast<int64_t>(sizeof(MATCH_RECORD))},
      {OFFICIALS_MEMBER, 0, most_officials},
      {TACTICS_MEMBER, 0, most_tactics},
      {TRAINING_MEMBER, 0, most_training},
      {INJURY_MEMBER, 0, most_injury},
      {INJURY_HISTORY_FILE, -1, most_injury_history, static_cast<int64_t>(INJURY_HISTORY_RECORD + 4)},
      {SIMULATED_STATS_MEMBER, 0, most_simulated},
      {PLAYER_STATS_MEMBER, 0, most_player_stats},
      {PLAYER_STATS_HISTORY_FILE, -1, most_player_history},
      {SQUAD_MANAGER_MEMBER, 0, most_squad_manager},
      // Older saves have none: their games play on with an empty store.
      {NEWS_MEMBER, -1, most_news},
      // Older saves have none: their games start the records afresh.
      {CLUB_RECORDS_MEMBER, -1, club_records_member_most},
      {CLUB_RECORDS_HISTORY_FILE, -1, most_club_records_history, static_cast<int64_t>(sizeof(CLUB_RECORD_PAGE) + 4)},
      // Older saves have none: their clubs start without history.
      {CLUB_HISTORY_MEMBER, -1, most_club_history},
      {CLUB_LEAGUE_HISTORY_FILE, -1, most_league_history, static_cast<int64_t>(sizeof(CLUB_LEAGUE_HISTORY_ENTRY) + 4)},
      {CLUB_CUP_HISTORY_FILE, -1, most_cup_history, static_cast<int64_t>(sizeof(CLUB_CUP_HISTORY_ENTRY) + 4)},
      // Older saves have none: their nations pick new squads.
      {NATIONAL_TEAMS_MEMBER, -1, national_teams_member_most},
      // Older saves have none: their games start with empty retirement lists.
      {PLAYER_REGEN_MEMBER, -1, player_regen_member_most},
      {FIXTURE_YEAR_FILE, -1, most_fixture_year, static_cast<int64_t>(sizeof(FIXTURE)), 4},
      // Older saves have none: their games start with nobody away and clean records.
      {AWOL_MEMBER, -1, most_awol},
      {FINE_MEMBER, -1, most_fine},
  };
}

std::vector<SAVE_MEMBER_RULE> g_rules = game_rules();

// A rule's name with "%d" stands for a family of members, one a year.
bool rule_names(const SAVE_MEMBER_RULE& rule, const char* name) {
  const char* mark = std::strstr(rule.name, "%d");
  if (!mark) return strcasecmp(rule.name, name) == 0;
  const std::size_t head = static_cast<std::size_t>(mark - rule.name);
  const char* tail = mark + 2;
  const std::size_t n = std::strlen(name), t = std::strlen(tail);
  if (n <= head + t || strncasecmp(name, rule.name, head) != 0 || strcasecmp(name + n - t, tail) != 0) return false;
  for (std::size_t i = head; i < n - t; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

}  // namespace

std::vector<SAVE_MEMBER_RULE>& save_member_rules() { return g_rules; }
void reset_save_member_rules() { g_rules = game_rules(); }

std::string missing_member(const char* archive_path, int32_t version_id) {
  std::vector<ZMEMBER> members;
  if (!zlist_members(archive_path, members)) return GENERAL_DAT_NAME;
  const int32_t magnitude = save_version_magnitude(version_id);
  for (const SAVE_MEMBER_RULE& rule : g_rules) {
    if (rule.since < 0 || magnitude < rule.since) continue;
    if (std::none_of(members.begin(), members.end(), [&rule](const ZMEMBER& m) { return rule_names(rule, m.name); }))
      return rule.name;
  }
  return {};
}

std::string oversized_member(const char* archive_path) {
  std::vector<ZMEMBER> members;
  if (!zlist_members(archive_path, members)) return GENERAL_DAT_NAME;
  for (const SAVE_MEMBER_RULE& rule : g_rules)
    for (const ZMEMBER& m : members) {
      if (!rule_names(rule, m.name)) continue;
      const bool runs = rule.record <= 0 || (m.size >= rule.header && (m.size - rule.header) % rule.record == 0);
      if (m.size > rule.most() || !runs) return m.name;
    }
  return {};
}
