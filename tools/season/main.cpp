// season: creates a new game from a world folder and plays it unattended for a number of
// days, then prints "season <days> <date> <digest>", the digest a hash of the world tables
// and the game's own values, so that two runs of one seed can be compared. With --save-at
// the game is saved after that day's first slot, destroyed, loaded and played on: two such
// runs compare with each other (the save keeps no generator position); --reload-twice makes
// both from one save in one run: the game plays on from the loaded save in a child, then
// again in the driver, which prints "reloaded_again" between the two outputs. With --auto-setup
// the nations, options and switches come from an auto-setup file, read as the game reads
// one (the world from --world, or else the game's data folder). With --tables the running
// leagues' tables are listed before the digest line, and with --winners the winners the
// game has recorded. --quick turns the match-engine switch off, so every match is a quick
// result. --report FILE writes the season report (tables, cups, scorers, totals, division
// changes, honours; "-" to standard output), --check audits the world's invariants after
// every day's fixtures, at each season end and at the end, printing each broken one and
// ending with 1 (with --strength it holds the engine's top divisions and the cups' gaps
// between levels to a real world's bands too), and --profile prints the time of every daily step and of the matches by
// kind. --until YYYYMMDD plays up to that date (its day not played) in place of --days, and
// --save-on YYYYMMDD saves on that date in place of --save-at's day. None of them changes what is played: the last line stays the digest line.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <strings.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "club/club_records.h"
#include "comp/comp.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "database/club.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/nation.h"
#include "game/auto_setup.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "database/clubs_jobs.h"
#include "database/staff_contract.h"
#include "game/day_loop.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "game/load_game.h"
#include "game/save_game.h"
#include "game/setup_helpers.h"
#include "news/media.h"
#include "news/news.h"
#include "news/news_item.h"
#include "news/record_entries.h"
#include "people/staff_records.h"
#include "people/human_manager.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "database/comp_record.h"
#include "database/person_names.h"
#include "search/player_search.h"
#include "platform/archive.h"
#include "platform/backend.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "season_audit.h"
#include "season_profile.h"
#include "season_report.h"

namespace {

struct Options {
  std::string world;
  std::string nations;
  std::string background;
  std::string auto_setup;
  std::string manager;   // the long name of the club a human seat runs, on holiday; empty none
  bool at_desk = false;  // the seat stays at his desk (his sides' line-ups are his own), not on holiday
  int32_t seed = 0;
  int32_t days = -1;
  int32_t save_at = -1;  // the day to save, destroy, load and play on; -1 never
  std::string until;     // YYYYMMDD: the days played up to it, in place of --days
  std::string save_on;   // YYYYMMDD: the day to save, in place of --save-at
  bool reload_twice = false;  // play on from the save twice: in a child, then here
  bool tables = false;   // a line per running league: its record, clubs and matches in the table
  bool winners = false;  // a line per history entry of the game's seasons: record, season, winner
  bool quick = false;    // the match-engine switch off: every match a quick result
  std::string report;    // the report's file, "-" standard output, empty none
  bool check = false;    // the audit of the world's invariants
  bool strength = false;  // and of the strength bands
  bool profile = false;  // the time of each daily step and of the matches by kind
};

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "season: %s\n", why.c_str());
  std::exit(2);
}

[[noreturn]] void usage() {
  fail("usage: season (--world <folder> --nations <codes and region words> [--background <...>] | [--world <folder>] "
       "--auto-setup <file>) --seed <n> (--days <n>|--until <YYYYMMDD>) [--manager <club long name> [--at-desk]] [--save-at <day>|--save-on <YYYYMMDD> [--reload-twice]] [--tables] [--winners] [--quick] "
       "[--report <file>|-] [--check [--strength]] [--profile]");
}

bool parse_number(const char* text, int32_t& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!end || *end || end == text || v < 0 || v > 1000000) return false;
  out = static_cast<int32_t>(v);
  return true;
}

// A date written YYYYMMDD between 2000 and 2099, or none.
std::optional<DATE> parse_date(const char* text) {
  if (std::strlen(text) != 8 || !std::all_of(text, text + 8, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const long v = std::strtol(text, nullptr, 10);
  const int year = static_cast<int>(v / 10000), month = static_cast<int>(v / 100 % 100), day = static_cast<int>(v % 100);
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 2000 || year > 2099 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1] ||
      (month == 2 && day == 29 && year % 4 != 0))
    return std::nullopt;
  return DATE(day, month - 1, year, -1);
}

// The days from the game's first day to the date; the driver fails on a date before it.
int32_t days_to(const std::string& text, const char* what) {
  const DATE date = *parse_date(text.c_str());
  const int32_t days = date.days_between(current_date);
  if (days < 0) fail(std::string(what) + " " + text + " is before the game's first day");
  return days;
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // The switches that take no value.
    const std::pair<const char*, bool Options::*> switches[] = {{"--winners", &Options::winners}, {"--quick", &Options::quick},
                                                                {"--tables", &Options::tables},   {"--check", &Options::check},
                                                                {"--profile", &Options::profile}, {"--strength", &Options::strength},
                                                                {"--at-desk", &Options::at_desk},
                                                                {"--reload-twice", &Options::reload_twice}};
    const auto by_name = std::find_if(std::begin(switches), std::end(switches), [&](const auto& s) { return a == s.first; });
    if (by_name != std::end(switches)) {
      o.*(by_name->second) = true;
      continue;
    }
    if (i + 1 >= argc) usage();
    const char* v = argv[++i];
    if (a == "--world") o.world = v;
    else if (a == "--nations") o.nations = v;
    else if (a == "--background") o.background = v;
    else if (a == "--auto-setup") o.auto_setup = v;
    else if (a == "--report") o.report = v;
    else if (a == "--manager") o.manager = v;
    else if (a == "--seed") { if (!parse_number(v, o.seed)) usage(); }
    else if (a == "--days") { if (!parse_number(v, o.days)) usage(); }
    else if (a == "--save-at") { if (!parse_number(v, o.save_at)) usage(); }
    else if (a == "--until") { if (!parse_date(v)) usage(); o.until = v; }
    else if (a == "--save-on") { if (!parse_date(v)) usage(); o.save_on = v; }
    else usage();
  }
  if ((o.days < 0) == o.until.empty() || (o.save_at >= 0 && !o.save_on.empty())) usage();
  if (o.auto_setup.empty() ? o.world.empty() || o.nations.empty() : !o.nations.empty() || !o.background.empty())
    usage();
  if (o.at_desk && o.manager.empty()) usage();
  if (o.reload_twice && o.save_at < 0 && o.save_on.empty()) usage();
  return o;
}

// The words of a list, split at blanks and commas.
std::vector<std::string> words(const std::string& list) {
  std::vector<std::string> out;
  std::string w;
  for (const char c : list + ",") {
    if (c == ',' || c == ' ') {
      if (!w.empty()) out.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  return out;
}

bool is_region_word(const std::string& word) {
  for (const char* region : {"ALL", "EUROPE", "EASTERN_EUROPE", "SCANDINAVIA", "AMERICAS", "ASIA"})
    if (strcasecmp(word.c_str(), region) == 0) return true;
  return false;
}

bool has_code(const NATION& nation, const std::string& code) {
  return code.size() < sizeof nation.abbreviation &&
         strncasecmp(nation.abbreviation, code.c_str(), sizeof nation.abbreviation) == 0;
}

// Whether a nation has a key-nation group with competitions of its own (the key-nation
// table is built).
bool has_own_competitions(const NATION& nation) {
  for (const KEY_NATION& k : key_nations)
    if (k.nation == nation.id && k.create_comps) return true;
  return false;
}

// Marks the nations the list names by their codes and region words, as an auto-setup
// file names them: a region word, like the game's own set-up, names only nations whose
// competitions the game builds. The first nation named by its code is the start nation
// when asked for.
void choose_nations(const std::string& list, uint8_t flag, bool first_is_start) {
  std::string upper = list;
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  for (const std::string& word : words(list)) {
    bool found = is_region_word(word);
    for (int32_t n = 0; n < db_nation_count && !found; ++n) found = has_code(db_nations[n], word);
    if (!found) fail("no nation has the code " + word);
  }
  for (const std::string& word : words(list))
    for (int32_t n = 0; n < db_nation_count; ++n)
      if (first_is_start && start_nation < 0 && has_code(db_nations[n], word)) start_nation = n;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    NATION& nation = db_nations[n];
    bool named = has_own_competitions(nation) && region_matches(&nation, upper.c_str()) != 0;
    for (const std::string& word : words(list)) named = named || has_code(nation, word);
    if (named) nation.activity = static_cast<uint8_t>(nation.activity | flag);
  }
}

// FNV-1a over bytes.
struct Digest {
  uint64_t h = 1469598103934665603ull;
  void add(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void table(const T* records, int32_t count) {
    add(&count, sizeof count);
    if (records && count > 0) add(records, sizeof(T) * static_cast<std::size_t>(count));
  }
  template <class T>
  void value(const T& v) { add(&v, sizeof v); }
};

// The player statistics member as the save writes it.
void digest_player_stats(Digest& d) {
  const std::vector<uint8_t> bytes = player_stats ? player_stats->member_bytes() : std::vector<uint8_t>{};
  d.table(bytes.data(), static_cast<int32_t>(bytes.size()));
}

// The seats' folders are full paths under the working folder: each is hashed as if it
// were the rest of the path in its zero-filled field, so that copies of the game in other
// folders give one digest.
std::vector<uint8_t> without_working_folder(const std::vector<uint8_t>& bytes) {
  char cwd[4096];
  const std::size_t n = ::getcwd(cwd, sizeof cwd) ? std::strlen(cwd) : 0;
  if (n == 0) return bytes;
  std::vector<uint8_t> out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes.size() - i >= n && std::memcmp(&bytes[i], cwd, n) == 0) {
      std::size_t end = i + n;
      while (end < bytes.size() && bytes[end] != 0) ++end;
      out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i + n), bytes.begin() + static_cast<std::ptrdiff_t>(end));
      out.insert(out.end(), n, 0);
      i = end;
      continue;
    }
    out.push_back(bytes[i++]);
  }
  return out;
}

uint64_t game_digest() {
  Digest d;
  d.table(db_clubs, db_club_count);
  d.table(db_nations, db_nation_count);
  d.table(db_stadiums, db_stadium_count);
  d.table(db_staff, db_staff_count);
  d.table(db_players, db_player_count);
  d.table(db_non_players, db_non_player_count);
  d.table(db_staff_preferences, db_staff_preference_count);
  d.table(db_staff_history, db_staff_history_count);
  d.table(db_staff_comps, db_staff_comp_count);
  d.table(db_staff_comp_history, db_staff_comp_history_count);
  d.table(db_comps, db_comp_count);
  d.table(db_comp_history, db_comp_history_count);
  d.table(club_runtime, club_runtime ? db_club_count : 0);
  d.table(staff_runtime, staff_runtime_count);
  d.table(club_order.data(), static_cast<int32_t>(club_order.size()));
  d.value(current_date);
  d.value(time_slot);
  d.value(last_processed_date);
  d.value(last_processed_slot);
  d.value(game_start_date);
  d.value(game_id);
  d.value(start_nation);
  // The seats' member as the save writes it, so that a reload that loses a setting shows.
  if (human_manager) {
    const std::vector<uint8_t> seats = without_working_folder(human_manager->member_bytes());
    d.add(seats.data(), seats.size());
  }
  digest_player_stats(d);
  return d.h;
}

// The winners of the seasons the game has played (from 2000).
void print_winners() {
  for (int32_t i = 0; i < db_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_comp_history[i];
    if (h.season >= 2000) std::printf("winner %d %d %d\n", +h.comp, +h.season, +h.clubs[0]);
  }
}

// The running leagues' tables: record, clubs, and the matches their rows count.
void print_tables() {
  for (int32_t i = 0; running_competitions && i < running_competition_count; ++i) {
    const auto* league = dynamic_cast<const LEAGUE*>(running_competitions[i]);
    if (!league || !league->rows || league->team_count <= 0) continue;
    int played = 0;
    for (int r = 0; r < league->team_count; ++r) played += league->rows[r].overall.played;
    std::printf("table %d %d %d\n", league->record_id, league->team_count, played / 2);
  }
}

// A seat at the club of that long name, seated as an auto-setup file seats its manager: on
// holiday the game answers for him and his news is kept; at his desk his sides play with
// his own line-ups (the human turns stay off either way). The club.
CLUB* seat_manager(const std::string& club_name, bool at_desk) {
  CLUB* club = nullptr;
  for (int32_t c = 0; c < db_club_count && !club; ++c)
    if (club_name == db_clubs[c].long_name) club = &db_clubs[c];
  if (!club) fail("no club is called " + club_name);
  if (!seat_auto_setup_manager_at(club, at_desk ? 0 : 1)) fail("no seat for the manager of " + club_name);
  return club;
}

bool first_reload_failed = false;  // the child of --reload-twice ended badly

// The reloaded game saved again gives the save it came from, member by member: the
// summary's play and save times are the new save's own, and a load lifts each shortlist's
// standing to its club's reputation (raw_lists: the block as it was saved).
void check_saved_again(season::SeasonAudit* audit, const std::string& path, const std::vector<uint8_t>& raw_lists) {
  const std::string again = path + ".again";
  if (!save_game_data(again.c_str(), SAVE_KIND_GAME)) {
    audit->note({"save_roundtrip", "", "the reloaded game could not be saved"});
    return;
  }
  std::vector<ZMEMBER> before, after;
  if (!zlist_members(path.c_str(), before) || !zlist_members(again.c_str(), after) || before.size() != after.size())
    audit->note({"save_roundtrip", "", "the two saves hold different members"});
  for (std::size_t m = 0; m < before.size() && m < after.size(); ++m) {
    const std::string name = before[m].name;
    std::vector<uint8_t> first, second;
    constexpr std::size_t kMost = std::size_t{1} << 30;
    if (name != after[m].name || !zread_member(path.c_str(), before[m].name, kMost, first) ||
        !zread_member(again.c_str(), after[m].name, kMost, second)) {
      audit->note({"save_roundtrip", name, "the member cannot be read from both saves"});
      continue;
    }
    if (name == GENERAL_DAT_NAME) {
      const std::size_t from = 4 + offsetof(SAVE_SUMMARY, play_time), to = 4 + sizeof(SAVE_SUMMARY);
      for (auto* bytes : {&first, &second})
        if (bytes->size() >= to) std::fill(bytes->begin() + static_cast<std::ptrdiff_t>(from), bytes->begin() + static_cast<std::ptrdiff_t>(to), 0);
    } else if (name == "db_staff.dat" && first.size() % sizeof(STAFF) == 0) {
      // A load takes the national job of a man without a national team (a regenerated
      // youngster's "player") as none.
      for (std::size_t at = 0; at < first.size(); at += sizeof(STAFF)) {
        STAFF s;
        std::memcpy(&s, &first[at], sizeof s);
        if (s.national_team == NO_LINK && ((s.national_job >= 1 && s.national_job <= 13) || s.national_job == 15)) {
          s.national_job = 0;
          std::memcpy(&first[at], &s, sizeof s);
        }
      }
    } else if (name == "transfer.dat" && !raw_lists.empty()) {
      const auto at = std::search(first.begin(), first.end(), raw_lists.begin(), raw_lists.end());
      if (at != first.end()) {
        const std::vector<uint8_t> lifted = season::reloaded_shortlist_block(raw_lists);
        std::copy(lifted.begin(), lifted.end(), at);
      }
    }
    if (first != second) {
      const std::size_t common = std::min(first.size(), second.size());
      const auto at = std::mismatch(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(common), second.begin());
      const std::size_t first_at = static_cast<std::size_t>(at.first - first.begin());
      std::size_t differing = std::max(first.size(), second.size()) - common;
      for (std::size_t i = first_at; i < common; ++i) differing += first[i] != second[i] ? 1 : 0;
      audit->note({"save_roundtrip", name,
                   std::to_string(differing) + " bytes differ from byte " + std::to_string(first_at) +
                       " when the reloaded game is saved again"});
    }
  }
  std::error_code ec;
  std::filesystem::remove(again, ec);
}

// Saves the game into an archive of its own, destroys it and loads it back; the loop's
// own state between passes carries on as it was.
void save_and_reload(season::SeasonAudit* audit, bool reload_twice) {
  namespace fs = std::filesystem;
  const std::vector<uint8_t> rings = news ? news->member_bytes() : std::vector<uint8_t>{};
  const std::vector<uint8_t> staff = staff_records ? staff_records->member_bytes() : std::vector<uint8_t>{};
  const std::vector<uint8_t> records = club_records ? club_records->member_bytes() : std::vector<uint8_t>{};
  const std::vector<uint8_t> press = media ? media->member_bytes() : std::vector<uint8_t>{};
  const std::vector<uint8_t> scouts = scout_manager ? scout_manager->member_bytes() : std::vector<uint8_t>{};
  const std::vector<uint8_t> absences = awol_manager ? awol_manager->member_bytes() : std::vector<uint8_t>{};
  const std::vector<uint8_t> fines = fine_manager ? fine_manager->member_bytes() : std::vector<uint8_t>{};
  const std::vector<uint8_t> raw_lists = season::shortlist_block();
  const std::vector<uint8_t> lists = season::reloaded_shortlist_block(raw_lists);
  const std::string path = (fs::temp_directory_path() / ("season-" + std::to_string(getpid()) + ".sav")).string();
  if (!save_game_data(path.c_str(), SAVE_KIND_GAME)) fail("the game could not be saved");
  // The shortlists' approach counts are not saved: the log takes them before they go.
  if (audit) audit->log.carry_approaches();
  // Played on twice: a child plays on first and to its end, alone, so that whatever the
  // game writes on the way finds the same folders the second time.
  bool last = true;
  if (reload_twice) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) fail("cannot start the first reloaded run");
    if (child == 0) {
      last = false;
    } else {
      int status = 0;
      if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        first_reload_failed = true;
      std::printf("reloaded_again\n");
    }
  }
  destroy_game(0);
  const int loaded = load_game_data(path.c_str());
  std::error_code ec;
  if (!loaded) {
    if (last) fs::remove(path, ec);
    fail("the saved game could not be loaded");
  }
  // The news rings come back whole, byte for byte.
  if (audit && (news ? news->member_bytes() : std::vector<uint8_t>{}) != rings)
    audit->note({"news_restore", "news.dat", "the rings differ after the reload"});
  // So do the absences and the fines.
  if (audit && (awol_manager ? awol_manager->member_bytes() : std::vector<uint8_t>{}) != absences)
    audit->note({"awol_restore", AWOL_MEMBER, "the absences differ after the reload"});
  if (audit && (fine_manager ? fine_manager->member_bytes() : std::vector<uint8_t>{}) != fines)
    audit->note({"fine_restore", FINE_MEMBER, "the fines differ after the reload"});
  // So do the managers' statistics and the histories' chain heads.
  if (audit && (staff_records ? staff_records->member_bytes() : std::vector<uint8_t>{}) != staff)
    audit->note({"staff_restore", STAFF_RECORDS_MEMBER, "the records differ after the reload"});
  // And the club records with their archive's chain heads.
  if (audit && (club_records ? club_records->member_bytes() : std::vector<uint8_t>{}) != records)
    audit->note({"records_restore", CLUB_RECORDS_MEMBER, "the club records differ after the reload"});
  // And the press's stories and interests.
  if (audit && (media ? media->member_bytes() : std::vector<uint8_t>{}) != press)
    audit->note({"media_restore", MEDIA_MEMBER, "the tables differ after the reload"});
  // And the shortlists' block.
  if (audit && season::shortlist_block() != lists)
    audit->note({"shortlists_restore", "transfer.dat", "the shortlist block differs after the reload"});
  // And the seats' searches and scout requests.
  if (audit && (scout_manager ? scout_manager->member_bytes() : std::vector<uint8_t>{}) != scouts)
    audit->note({"scouts_restore", SCOUT_MANAGER_MEMBER, "the searches or requests differ after the reload"});
  // The reloaded pursuits hold as they did.
  if (audit) audit->check_pursuits_now();
  if (audit) check_saved_again(audit, path, raw_lists);
  if (last) fs::remove(path, ec);
}


// The seat's scouting through the season: on 1 February 2001, or the first day after it
// that he has a club (his board may have let him go), he asks his scouts about a youngster
// (a player under 20 his club's squad assessment made one) of another league club of his
// nation; what came of it, and that squad status (a youngster is reported on without being
// seen in a match), is printed at the end.
struct SEAT_SCOUTING {
  // Indexes: a reload makes the world's records anew.
  int32_t manager_id = -1;
  int32_t player_id = -1;
  DATE asked;
  int reported_after = -1;  // days from the request to the first report, -1 none yet
  int items = 0;
  int status = -1;  // his squad status when asked about
  int status_due = -1;  // and on the evening the request fell due (his club may have moved him)
  std::vector<int32_t> scouts_seen;  // his club's scouts yesterday, by id
  int32_t scouts_club = -1;          // and that club
  int scouts_left = 0;

  const STAFF* manager() const { return staff_at(manager_id); }
  const CLUB* club() const { return manager() ? club_of(manager()) : nullptr; }
  void ask_if_due() {
    const CLUB* seat_club = club();
    if (!seat_club || player_id >= 0 || !scout_manager || current_date.is_before(DATE(1, 1, 2001, -1))) return;
    for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS && player_id < 0; ++i) {
      const STAFF* s = &db_staff[i];
      const CLUB* own = club_of(s);
      const STAFF_CONTRACT* c = contract_manager && own ? contract_manager->get_contract_with_club(s, own) : nullptr;
      if (player_data_of(s) && s->age < 20 && own && own != seat_club && !is_national_team(own) &&
          own->nation == seat_club->nation && division_of(own) && c && squad_status(*c) == SQUAD_STATUS_YOUNGSTER &&
          scout_manager->add_scout_request(s, seat_club)) {
        player_id = s->id;
        asked = current_date;
        status = squad_status(*c);
      }
    }
  }
  void count_reports() {
    const STAFF* manager = this->manager();
    if (player_id < 0 || !news || !manager) return;
    // The most reports of him his ring has held at once: a full ring of a seat on holiday
    // lets the oldest items go, the report among them.
    int held = 0;
    for (const NEWS_ITEM& item : news->copy_category(manager, 0)) {
      if (item.type != NEWS_SCOUT_REPORT) continue;
      RECORD_VALUE who{};
      int at = 2;
      unpack_value_record(&item, &at, &who);
      if (who.person == player_id) ++held;
    }
    items = std::max(items, held);
    if (items && reported_after < 0) reported_after = current_date.days_between(asked);
    if (status_due < 0 && current_date.days_between(asked) >= 31) {
      const STAFF* player = staff_at(player_id);
      const CLUB* own = player ? club_of(player) : nullptr;
      const STAFF_CONTRACT* c = contract_manager && own ? contract_manager->get_contract_with_club(player, own) : nullptr;
      if (c) status_due = squad_status(*c);
    }
  }
  // The scouts who left his club since yesterday (a new club of his starts afresh).
  void note_scouts() {
    const CLUB* seat_club = club();
    std::vector<int32_t> now;
    if (seat_club) {
      STAFF* scouts[7];
      club_scout_list(seat_club, scouts);
      for (const STAFF* scout : scouts)
        if (scout) now.push_back(scout->id);
    }
    const int32_t club_id = seat_club ? seat_club->id : -1;
    if (club_id >= 0 && club_id == scouts_club)
      for (const int32_t id : scouts_seen) {
        const STAFF* s = staff_at(id);
        if (std::find(now.begin(), now.end(), id) == now.end() && s && s->club != club_id) ++scouts_left;
      }
    scouts_seen = now;
    scouts_club = club_id;
  }
  // Whether his scout assignments, walked in slot order, carry his club's scouts in the
  // order of the club's scout slots, each once.
  bool scouts_in_slot_order() const {
    const CLUB* seat_club = club();
    const STAFF* manager = this->manager();
    if (!seat_club || !manager || !scout_manager) return false;
    STAFF* scouts[7];
    club_scout_list(seat_club, scouts);
    std::vector<const STAFF*> club_order, held;
    for (const STAFF* scout : scouts)
      if (scout) club_order.push_back(scout);
    for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
      const PLAYER_SEARCH* s = scout_manager->get_search(slot, manager);
      if (s && s->kind() == SEARCH_SCOUT && s->get_scout()) held.push_back(s->get_scout());
    }
    return held == club_order;
  }
  // The seat's searches, his own ten, the assignments his club's scouts hold, the club's
  // scouts, whether the request is open, and its reports.
  void print() const {
    const CLUB* seat_club = club();
    if (!seat_club || !scout_manager) return;
    const STAFF* manager = this->manager();
    STAFF* scouts[7];
    club_scout_list(seat_club, scouts);
    int held = 0, present = 0, searches = 0;
    for (const STAFF* scout : scouts) {
      if (!scout) continue;
      ++present;
      for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
        const PLAYER_SEARCH* s = manager ? scout_manager->get_search(slot, manager) : nullptr;
        if (s && s->get_scout() == scout) ++held;
      }
    }
    for (int slot = 0; slot < SEARCH_SLOTS; ++slot) searches += manager && scout_manager->get_search(slot, manager) ? 1 : 0;
    const STAFF* player = staff_at(player_id);
    std::printf("scouting %d %d %d %d %d %d\n", scout_manager->search_count(), searches, held, present,
                player ? scout_manager->last_scouted(player, seat_club) : -1, items);
    std::printf("scout_report_after %d\n", reported_after);
    std::printf("scout_request_status %d %d\n", status, status_due);
    std::printf("scout_order %d %d\n", scouts_left, scouts_in_slot_order() ? 1 : 0);
  }
};

// The seat's scout assignments: on the first day he has a club with scouts, the scouts of
// his assignments in slot order take his club's nation, youth players, his club's division
// and his club's first rival to watch. The news they send him is tallied as it arrives and
// checked: a search starts before it reports, a day's report recommends a player graded 4
// or more who stands graded in the search's results, a youth search reports no one of 20
// or more, and a completed search has its targets cleared.
struct SEAT_ASSIGNMENTS {
  struct TALLY {
    int slot = -1;
    std::string what;
    std::string scout;
    int started = 0, updates = 0, completed = 0, reported = -1, recommended = 0;
    DATE started_on, completed_on;
  };
  int32_t manager_id = -1;
  bool given = false;
  std::vector<TALLY> tallies;
  std::vector<int32_t> seen;  // the items' store keys

  const STAFF* manager() const { return staff_at(manager_id); }
  TALLY* tally_of(int slot) {
    for (TALLY& t : tallies)
      if (t.slot == slot) return &t;
    return nullptr;
  }
  void give_if_due() {
    const STAFF* m = manager();
    const CLUB* club = m ? club_of(m) : nullptr;
    if (given || !club || !scout_manager) return;
    scout_manager->validate_assignments(m);
    int task = 0;
    for (int slot = 0; slot < SEARCH_SLOTS && task < 4; ++slot) {
      PLAYER_SEARCH* s = scout_manager->get_search(slot, m);
      if (!s || s->kind() != SEARCH_SCOUT || !s->get_scout()) continue;
      const COMP_RECORD* division = division_of(club);
      const CLUB* rival = club_at(club->rivals[0]);
      bool done = false;
      if (task == 0) done = s->assign(club->nation, 255, -1, 0);
      else if (task == 1) done = s->assign(-1, 255, -1, 1);
      else if (task == 2 && division) done = s->assign(-1, 255, division->id, 0);
      else if (task == 3 && rival) {
        s->watch_club(rival->id);
        done = true;
      }
      ++task;
      if (!done) continue;
      TALLY t;
      t.slot = slot;
      t.what = task == 4 && rival ? std::string("watching ") + rival->long_name : s->title();
      char name[PERSON_NAME_CAPACITY] = "";
      staff_name(s->get_scout(), name, sizeof name, 1);
      t.scout = name;
      tallies.push_back(t);
    }
    given = true;
  }
  void tally(season::SeasonAudit* audit) {
    const STAFF* m = manager();
    if (!news || !m || !scout_manager) return;
    auto fault = [&](const char* name, const std::string& text) {
      if (audit) audit->note({name, "scout assignments", text});
    };
    for (const NEWS_ITEM& item : news->copy_category(m, NEWS_CAT_MESSAGES)) {
      if (item.type < NEWS_SCOUT_STARTED || item.type > NEWS_SCOUT_PLAYER) continue;
      if (std::find(seen.begin(), seen.end(), item.key) != seen.end()) continue;
      seen.push_back(item.key);
      TALLY* t = tally_of(item.get_param(0));
      if (!t) continue;
      const PLAYER_SEARCH* s = scout_manager->get_search(t->slot, m);
      if (item.type == NEWS_SCOUT_STARTED) {
        ++t->started;
        t->started_on = item.date;
        continue;
      }
      if (!t->started) fault("scout_news_order", "slot " + std::to_string(t->slot) + " reports before it started");
      if (item.type == NEWS_SCOUT_PROGRESS) {
        if (item.get_param(8)) {
          ++t->completed;
          t->completed_on = item.date;
          t->reported = item.get_param(7);
          if (s && (s->target_nation() != -1 || s->target_region() != 255 || s->target_competition() != -1 || s->youth()))
            fault("scout_completed_targets", "slot " + std::to_string(t->slot) + " keeps its targets");
        } else {
          ++t->updates;
        }
        continue;
      }
      ++t->recommended;
      RECORD_VALUE player{};
      int at = 9;
      unpack_value_record(&item, &at, &player);
      const int age = item.get_param(7), current = item.get_param(16), future = item.get_param(17);
      const int type = item.get_param(24);
      const SEARCH_RESULT* r = s ? s->find_result(player.person) : nullptr;
      if (type == 0 && current < 4 && future < 4)
        fault("scout_report_grade", "slot " + std::to_string(t->slot) + " recommends a player graded below 4");
      if (type == 0 && (!r || r->current_grade != current || r->future_grade != future))
        fault("scout_report_result", "slot " + std::to_string(t->slot) + " reports a player its results lack");
      if (item.get_param(21) && age >= 20)
        fault("scout_youth_age", "slot " + std::to_string(t->slot) + " reports a player aged " + std::to_string(age));
    }
  }
  void print() const {
    if (!given) return;
    std::printf("== Scouting ==\n");
    int started = 0, updates = 0, completed = 0, recommended = 0;
    for (const TALLY& t : tallies) {
      started += t.started;
      updates += t.updates;
      completed += t.completed;
      recommended += t.recommended;
      char from[32] = "-", to[32] = "-";
      if (t.started) std::snprintf(from, sizeof from, "%04d-%02d-%02d", t.started_on.get_year(), t.started_on.get_month() + 1,
                                   t.started_on.get_day_of_month());
      if (t.completed)
        std::snprintf(to, sizeof to, "%04d-%02d-%02d", t.completed_on.get_year(), t.completed_on.get_month() + 1,
                      t.completed_on.get_day_of_month());
      const PLAYER_SEARCH* s = scout_manager && manager() ? scout_manager->get_search(t.slot, manager()) : nullptr;
      if (s && s->squad_watch()) {
        int players = 0, lines = 0;
        for (const SQUAD_WATCH_ENTRY& e : s->squad_watch()->entries)
          if (e.person >= 0) {
            ++players;
            lines += e.in_use;
          }
        std::printf("Scout #%d %s: %s; %d players seen, %d match lines kept\n", t.slot - 2, t.scout.c_str(),
                    t.what.c_str(), players, lines);
        continue;
      }
      std::printf("Scout #%d %s: %s; started %s, %d update%s, completed %s with %d players reported, %d recommended\n",
                  t.slot - 2, t.scout.c_str(), t.what.c_str(), from, t.updates, t.updates == 1 ? "" : "s", to,
                  t.reported < 0 ? 0 : t.reported, t.recommended);
    }
    std::printf("scout_assignments %zu %d %d %d %d\n", tallies.size(), started, updates, completed, recommended);
  }
};
}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  select_backend(BackendKind::headless);
  set_message_box_fail_handler([](const char* caption, const char* text) {
    fail(std::string("unexpected message [") + (caption ? caption : "") + "] " + (text ? text : ""));
  });
  set_message_box_sink(MessageBoxSink::fail);
  init_game("");
  // A fresh game state: no game, 1 January 2000.
  destroy_game(0);
  if (!options.world.empty() && !load_world_database(options.world.c_str()))
    fail("cannot load the world in " + options.world);
  start_nation = -1;
  if (options.auto_setup.empty()) {
    for (int32_t n = 0; n < db_nation_count; ++n)
      db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~(NATION_SELECTED | NATION_BACKGROUND));
    if (!create_key_nation_table()) fail("no key nation table");
    choose_nations(options.nations, NATION_SELECTED, true);
    choose_nations(options.background, NATION_BACKGROUND, false);
    if (!create_key_nation_table()) fail("no key nation table for the chosen nations");
  } else {
    // The file starts from a world with no nation in play, as the game's does.
    if (db_nations) {
      for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].activity = 0;
      leagues_in_use = selected_leagues = 0;
      if (!create_key_nation_table()) fail("no key nation table");
    }
    AUTO_SETUP_CHOICES choices;
    if (!read_auto_setup_file(options.auto_setup.c_str(), choices))
      fail("the auto-setup file " + options.auto_setup + " names no usable nation");
    fresh_game = 1;
    auto_setup_flag = 1;
  }
  seed_random(options.seed);
  game_id = options.seed;
  human_turns = false;
  if (options.quick) match_engine_enabled = 0;
  if (options.check) season::watch_new_game_wages();
  if (!create_new_game()) fail("the new game could not be created");
  Options played = options;
  if (!options.until.empty()) played.days = days_to(options.until, "--until");
  if (!options.save_on.empty()) played.save_at = days_to(options.save_on, "--save-on");
  const CLUB* seat_club = options.manager.empty() ? nullptr : seat_manager(options.manager, options.at_desk);
  std::unique_ptr<season::SeasonAudit> audit;
  if (!options.report.empty() || options.check) audit = std::make_unique<season::SeasonAudit>(options.check);
  if (audit) audit->strength_bands = options.strength;
  if (audit && seat_club && options.at_desk) audit->log.human_club = seat_club->id;
  if (options.profile) season::start_profile();
  SEAT_SCOUTING scouting;
  scouting.manager_id = seat_club ? seat_club->manager : -1;
  SEAT_ASSIGNMENTS assignments;
  assignments.manager_id = scouting.manager_id;
  DAY_LOOP_STATE state;
  day_loop_start(state);
  for (int32_t day = 0; day < played.days; ++day) {
    for (int slot = 0; slot < 3; ++slot) {
      if (options.profile) season::profile_engine_calls();
      {
        const TIMED_STEP step("day loop pass");
        day_loop_pass(state);
      }
      if (day == played.save_at && slot == 0) save_and_reload(audit.get(), options.reload_twice);
      if (slot == 0) scouting.ask_if_due();
      if (slot == 0) assignments.give_if_due();
    }
    assignments.tally(audit.get());
    scouting.count_reports();
    scouting.note_scouts();
    if (audit) audit->after_day();
  }
  if (options.profile) season::stop_profile();
  if (options.tables) print_tables();
  if (options.winners) print_winners();
  if (!options.report.empty()) {
    std::FILE* out = options.report == "-" ? stdout : std::fopen(options.report.c_str(), "w");
    if (!out) fail("cannot write the report " + options.report);
    season::write_report(out, audit->log);
    if (out != stdout) std::fclose(out);
  }
  std::size_t broken = 0;
  if (options.check) {
    audit->finish();
    const std::vector<std::string> lines = audit->fault_lines();
    for (const std::string& l : lines) std::printf("%s\n", l.c_str());
    broken = lines.size();
    std::printf("check_total %zu\n", broken);
  }
  if (options.profile) season::write_profile(stdout);
  assignments.print();
  scouting.print();
  std::printf("season %d %04d-%02d-%02d %016llx\n", played.days, current_date.get_year(), current_date.get_month() + 1,
              current_date.get_day_of_month(), static_cast<unsigned long long>(game_digest()));
  audit.reset();
  destroy_game(0);
  shutdown_game();
  return broken || first_reload_failed ? 1 : 0;
}
