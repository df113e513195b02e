// The members a saved game's objects write and the most each can hold for its world. A
// directory entry may claim any size, and a run-length coded member of a few bytes can
// decode to hundreds of megabytes: every claim is held against these bounds before a byte
// of the member is unpacked or read.
#include "game/save_members.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <strings.h>

#include "award/award.h"
#include "award/award_manager.h"
#include "award/team_award.h"
#include "club/club_history.h"
#include "club/club_records.h"
#include "club/finance.h"
#include "comp/comp_stats.h"
#include "comp/conmebol_seeding.h"
#include "comp/fifa_rankings.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/host_country.h"
#include "comp/squad_manager.h"
#include "comp/stadium.h"
#include "comp/uefa_seeding.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "database/database.h"
#include "game/general_dat.h"
#include "match/discipline.h"
#include "match/engine/event_list.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "match/officials.h"
#include "match/ruling_body.h"
#include "match/simulated_stats.h"
#include "news/media.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "people/staff_records.h"
#include "platform/archive.h"
#include "tactics/formation.h"
#include "tactics/tactics_manager.h"
#include "tactics/training_manager.h"
#include "transfer/transfer_manager.h"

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
int64_t most_ban_history() { return people() * 64 * static_cast<int64_t>(sizeof(BAN) + 4); }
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

// Saves of this build's version hold the member whatever the game, older ones may lack it.
constexpr int32_t kEverySave = -CURRENT_SAVE_VERSION;

int64_t size_of(std::size_t n) { return static_cast<int64_t>(n); }
int64_t most_human_manager() { return size_of(human_manager_member_most()); }
int64_t most_scout_manager() { return size_of(scout_manager_member_most()); }
int64_t most_staff_records() { return size_of(staff_records_member_most()); }
int64_t most_finance() { return size_of(finance_member_most()); }
int64_t most_transfer() { return size_of(transfer_member_most()); }
int64_t most_media() { return size_of(media_member_most()); }
int64_t most_manager_jobs() { return size_of(manager_jobs_member_most()); }
int64_t most_awards() { return size_of(awards_member_most()); }

// The temporary files of the competitions and of the small objects that keep one: a few
// records a club and a person of the world, far above any a game has written.
int64_t most_world_file() { return 4 * (clubs() * 1024 + people() * 64) + (int64_t{1} << 20); }

// A career's seasons of a person, a club's and a competition's seasons, a year's awards.
int64_t most_staff_history() { return people() * 64 * static_cast<int64_t>(sizeof(STAFF_LOG_ENTRY) + 4); }
int64_t most_club_log() { return clubs() * 400 * static_cast<int64_t>(sizeof(CLUB_LOG_ENTRY) + 4); }
int64_t most_comp_records_history() {
  return count(db_comp_count) * 100 * static_cast<int64_t>(sizeof(RECORD_BOOK_NODE) + 4);
}
int64_t most_past_awards() { return count(db_staff_comp_count) * 100 * static_cast<int64_t>(sizeof(PAST_YEAR_AWARD) + 4); }
int64_t most_team_awards() { return count(db_staff_comp_count) * 100 * static_cast<int64_t>(sizeof(TEAM_AWARD_BLOCK) + 4); }
// A year's moves: a few a person.
int64_t most_transfer_year() { return people() * 4 * static_cast<int64_t>(sizeof(PAST_TRANSFER)); }
int64_t most_event_list() {
  return EVENT_LIST_HEADER_SIZE + int64_t{EVENT_LIST_FILE_LISTS} * STORED_EVENTS * static_cast<int64_t>(sizeof(MATCH_EVENT));
}
int64_t most_leg_checks() { return 2 + kShortList * static_cast<int64_t>(sizeof(LEG_CHECK)); }
int64_t most_club_dates() { return clubs() * 2; }

std::vector<SAVE_MEMBER_RULE> game_rules() {
  return {
      // The saved game's own members, in the save's order.
      {GENERAL_DAT_NAME, 0, most_general},
      {HUMAN_MANAGER_MEMBER, 0, most_human_manager},
      {SCOUT_MANAGER_MEMBER, SCOUT_MANAGER_FIRST_VERSION + 1, most_scout_manager},
      // Older saves may have none: their games play on with an empty store.
      {NEWS_MEMBER, kEverySave, most_news},
      {FRIENDLY_FILE, kEverySave, most_world_file},
      {UEFA_SEEDING_FILE, kEverySave, most_world_file},
      {CONMEBOL_SEEDING_FILE, kEverySave, most_world_file},
      {STAFF_RECORDS_MEMBER, 0, most_staff_records},
      {STAFF_HISTORY_FILE, -1, most_staff_history, static_cast<int64_t>(sizeof(STAFF_LOG_ENTRY) + 4)},
      {CLUB_HISTORY_FILE, -1, most_club_log, static_cast<int64_t>(sizeof(CLUB_LOG_ENTRY) + 4)},
      {MATCH_STATS_MEMBER, 0, most_match_stats},
      // Absent or short only where no stored match needs it: the store checks its index.
      {MATCH_STATS_FILE, -1, most_match_slots, static_cast<int64_t>(sizeof(MATCH_RECORD))},
      // Each stored match's list is checked against them.
      {event_list_file_name(1, 1), -1, most_event_list},
      {event_list_file_name(1, 2), -1, most_event_list},
      {event_list_file_name(0, 1), -1, most_event_list},
      {event_list_file_name(0, 2), -1, most_event_list},
      {PLAYER_STATS_MEMBER, 0, most_player_stats},
      {PLAYER_STATS_HISTORY_FILE, -1, most_player_history},
      {PLAYER_STATS_CONVERSION_FILE, -1, most_player_history},
      // Older saves may have none: their clubs start without history.
      {CLUB_HISTORY_MEMBER, kEverySave, most_club_history},
      {CLUB_LEAGUE_HISTORY_FILE, -1, most_league_history, static_cast<int64_t>(sizeof(CLUB_LEAGUE_HISTORY_ENTRY) + 4)},
      {CLUB_CUP_HISTORY_FILE, -1, most_cup_history, static_cast<int64_t>(sizeof(CLUB_CUP_HISTORY_ENTRY) + 4)},
      // Older saves may have none: their games start the records afresh.
      {CLUB_RECORDS_MEMBER, kEverySave, club_records_member_most},
      {CLUB_RECORDS_HISTORY_FILE, -1, most_club_records_history, static_cast<int64_t>(sizeof(CLUB_RECORD_PAGE) + 4)},
      {TACTICS_MEMBER, 0, most_tactics},
      {HOST_COUNTRY_FILE, kEverySave, most_world_file},
      {DISCIPLINE_MEMBER, 0, most_discipline},
      {BAN_HISTORY_FILE, -1, most_ban_history, static_cast<int64_t>(sizeof(BAN) + 4)},
      // Older saves may have none: their awards start afresh.
      {AWARDS_MEMBER, kEverySave, most_awards},
      {PAST_YEAR_AWARDS_FILE, -1, most_past_awards, static_cast<int64_t>(sizeof(PAST_YEAR_AWARD) + 4)},
      {PAST_TEAM_AWARDS_FILE, -1, most_team_awards, static_cast<int64_t>(sizeof(TEAM_AWARD_BLOCK) + 4)},
      // Older saves may have none: their games start with nobody away and clean records.
      {FINE_MEMBER, kEverySave, most_fine},
      {AWOL_MEMBER, kEverySave, most_awol},
      {INJURY_MEMBER, 0, most_injury},
      {INJURY_HISTORY_FILE, -1, most_injury_history, static_cast<int64_t>(INJURY_HISTORY_RECORD + 4)},
      // Older saves may have none: their nations pick new squads.
      {NATIONAL_TEAMS_MEMBER, kEverySave, national_teams_member_most},
      {RANKINGS_MEMBER, kEverySave, rankings_member_most},
      {STADIUM_FILE, kEverySave, most_world_file},
      // The store's years: the game's own and those its clubs have fixtures in are checked
      // by the store itself.
      {FIXTURE_YEAR_FILE, -1, most_fixture_year, static_cast<int64_t>(sizeof(FIXTURE)), 4},
      {CLUB_DATES_FILE, kEverySave, most_club_dates, 2},
      {LEG_CHECKS_FILE, -1, most_leg_checks},
      {RECORDS_HISTORY_FILE, -1, most_comp_records_history, static_cast<int64_t>(sizeof(RECORD_BOOK_NODE) + 4)},
      {CONTRACT_MEMBER, 0, most_contract},
      {FINANCE_MEMBER, 0, most_finance},
      {TRANSFER_MEMBER, 0, most_transfer},
      {TRANSFER_YEAR_FILE, -1, most_transfer_year, static_cast<int64_t>(sizeof(PAST_TRANSFER))},
      // Older saves may have none: their games start with empty retirement lists.
      {PLAYER_REGEN_MEMBER, kEverySave, player_regen_member_most},
      {MEDIA_MEMBER, kEverySave, most_media},
      {MANAGER_JOB_MEMBER, 0, most_manager_jobs},
      {OFFICIALS_MEMBER, 0, most_officials},
      {SIMULATED_STATS_MEMBER, 0, most_simulated},
      {TRAINING_MEMBER, 0, most_training},
      {SQUAD_MANAGER_MEMBER, 0, most_squad_manager},
      // A running competition's file: each one that runs in the restored game with
      // something to keep is there.
      {SAVE_COMPETITION_FILES, kEverySave, most_world_file},
      // Any other temporary file travels with the game at a competition's bound.
      {"*.tmp", -1, most_world_file},
  };
}

std::vector<SAVE_MEMBER_RULE> g_rules = game_rules();

bool same_letters(const char* a, const char* b, std::size_t n) { return n == 0 || strncasecmp(a, b, n) == 0; }

// A rule's name with "%d" stands for a family of members, one a year (or a competition);
// one that begins with "*" takes any beginning. Letters compare without case.
bool rule_names(const SAVE_MEMBER_RULE& rule, const char* name) {
  const bool any_head = rule.name[0] == '*';
  const std::string_view pattern = any_head ? rule.name + 1 : rule.name;
  const std::string_view member = name;
  const std::size_t mark = pattern.find("%d");
  const std::string_view head = pattern.substr(0, mark);
  const std::string_view tail = mark == std::string_view::npos ? std::string_view{} : pattern.substr(mark + 2);
  if (member.size() < head.size() + tail.size() ||
      !same_letters(member.data() + member.size() - tail.size(), tail.data(), tail.size()))
    return false;
  std::size_t end = member.size() - tail.size();
  if (mark != std::string_view::npos) {
    const std::size_t digits_end = end;
    while (end > 0 && member[end - 1] >= '0' && member[end - 1] <= '9') --end;
    if (end == digits_end) return false;
  }
  if (end < head.size() || (!any_head && end != head.size())) return false;
  return same_letters(member.data() + end - head.size(), head.data(), head.size());
}

// The rule a member is held to: the first that names it.
const SAVE_MEMBER_RULE* rule_of(const char* name) {
  for (const SAVE_MEMBER_RULE& rule : g_rules)
    if (rule_names(rule, name)) return &rule;
  return nullptr;
}

}  // namespace

std::vector<SAVE_MEMBER_RULE>& save_member_rules() { return g_rules; }
void reset_save_member_rules() { g_rules = game_rules(); }

bool competition_files_required(int32_t version_id) {
  const int32_t magnitude = save_version_magnitude(version_id);
  return std::any_of(g_rules.begin(), g_rules.end(), [magnitude](const SAVE_MEMBER_RULE& rule) {
    return std::strcmp(rule.name, SAVE_COMPETITION_FILES) == 0 && rule.since >= 0 && magnitude >= rule.since;
  });
}

std::string missing_member(const char* archive_path, int32_t version_id) {
  std::vector<ZMEMBER> members;
  if (!zlist_members(archive_path, members)) return GENERAL_DAT_NAME;
  const int32_t magnitude = save_version_magnitude(version_id);
  for (const SAVE_MEMBER_RULE& rule : g_rules) {
    // A family is checked by its owners, which know which of them the game needs.
    if (rule.since < 0 || magnitude < rule.since || std::strstr(rule.name, "%d")) continue;
    if (std::none_of(members.begin(), members.end(), [&rule](const ZMEMBER& m) { return rule_names(rule, m.name); }))
      return rule.name;
  }
  return {};
}

std::string oversized_member(const char* archive_path) {
  std::vector<ZMEMBER> members;
  if (!zlist_members(archive_path, members)) return GENERAL_DAT_NAME;
  for (const ZMEMBER& m : members) {
    const SAVE_MEMBER_RULE* rule = rule_of(m.name);
    if (!rule) continue;
    const bool runs = rule->record <= 0 || (m.size >= rule->header && (m.size - rule->header) % rule->record == 0);
    if (m.size > rule->most() || !runs) return m.name;
  }
  return {};
}
