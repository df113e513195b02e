// Player set-up files of a generated world, naming its own people.
#include "tools/worldgen/setupgen.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "database/database.h"
#include "database/db_files.h"
#include "platform/failure.h"

namespace {
// Loads a generated world, picks people and clubs from it, and writes two set-up files about them,
// one of good lines and one with bad lines mixed in. choose_setup_cast fills a SetupCast with
// indexes into the global db_ tables, and the two text functions turn those indexes back into
// names. The tables must therefore stay loaded until both texts are built;
// write_player_setup_files keeps that order and frees them before it writes.
const char* name_text(const NAME_RECORD* r) { return r ? r->text : ""; }

std::string first_of(int32_t person) { return name_text(first_name_of(staff_at(person))); }
std::string second_of(int32_t person) { return name_text(second_name_of(staff_at(person))); }
std::string club_name_of(int32_t club) { return club_at(club) ? club_at(club)->long_name : ""; }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// "KEYWORD" "first" "" "second" "club" and a blank.
std::string person_line(const char* keyword, int32_t person, const std::string& club) {
  return quoted(keyword) + " " + quoted(first_of(person)) + " \"\" " + quoted(second_of(person)) + " " +
         quoted(club) + " ";
}

// The quote would close a quoted field early and # starts a comment, so neither may occur; the
// longest name let through has 25 characters.
bool plain_name(const std::string& s) {
  return !s.empty() && s.find_first_of("\"#") == std::string::npos && s.size() < 26;
}
}  // namespace

bool choose_setup_cast(SetupCast& cast) {
  cast = SetupCast{};
  // First and second name pairs held by one person only.
  std::map<std::pair<std::string, std::string>, int> uses;
  // Everyone on the staff counts, not players alone, and names compare as text, so a namesake in
  // any job at any club rules a person out.
  for (int32_t i = 0; i < db_staff_count; ++i) ++uses[{first_of(i), second_of(i)}];
  // The national teams, two a nation, stand at the end of the club table: with 50 clubs and 3
  // nations the candidates are clubs 0 to 43.
  const int32_t plain_clubs = db_club_count - 2 * db_nation_count;
  for (int32_t c = 0; c < plain_clubs && cast.club < 0; ++c) {
    const CLUB& club = db_clubs[c];
    const STAFF* manager = staff_at(club.manager);
    if (!manager || uses[{first_of(club.manager), second_of(club.manager)}] != 1 ||
        !plain_name(first_of(club.manager)) || !plain_name(club.long_name))
      continue;
    std::vector<int32_t> players;
    for (int k = 0; k < CLUB_SQUAD_SIZE && players.size() < 6; ++k) {
      const int32_t p = club.squad[k];
      const STAFF* s = staff_at(p);
      // The manager may also stand in his own squad; he is passed over so that his line and a
      // player's never name the same man.
      if (!s || !player_data_of(s) || p == club.manager || uses[{first_of(p), second_of(p)}] != 1 ||
          !plain_name(first_of(p)) || !plain_name(second_of(p)) || !nationality_of(s))
        continue;
      players.push_back(p);
    }
    // The text functions index players 0 to 5 without a check, so a club with fewer than six is no
    // use.
    if (players.size() < 6) continue;
    cast.club = c;
    cast.manager = club.manager;
    cast.players = players;
  }
  for (int32_t c = 0; c < plain_clubs && cast.club >= 0; ++c)
    if (c != cast.club && plain_name(db_clubs[c].long_name)) {
      cast.destination = c;
      break;
    }
  int32_t nation = cast.club >= 0 ? db_clubs[cast.club].nation : -1;
  for (int32_t n = 0; n < db_nation_count; ++n)
    if (std::strcmp(db_nations[n].name, "England") == 0) nation = n;
  // The file names a player with his club, so his name need only be his own in its squad.
  const auto alone_in_squad = [](const CLUB& club, int32_t person) {
    int same = 0, in_squad = 0;
    for (int slot = 0; slot < CLUB_SQUAD_SIZE; ++slot) {
      const int32_t k = club.squad[slot];
      if (!staff_at(k)) continue;
      in_squad += k == person;
      same += first_of(k) == first_of(person) && second_of(k) == second_of(person);
    }
    // The count of namesakes includes the person himself, so 1 means nobody else in the squad
    // shares both names. He must also hold exactly one slot: a club link alone, without a place in
    // the squad, is not enough.
    return in_squad == 1 && same == 1;
  };
  for (int32_t i = 0; i < db_staff_count && nation >= 0; ++i) {
    const STAFF& s = db_staff[i];
    const CLUB* club = club_at(s.club);
    if (s.nationality != nation || s.international_caps == 0 || !player_data_of(&s) || !club ||
        s.club >= plain_clubs || !plain_name(club->long_name) || !plain_name(first_of(i)) ||
        !plain_name(second_of(i)) || !alone_in_squad(*club, i))
      continue;
    const STAFF* best = staff_at(cast.veteran);
    // An earlier year wins, then an earlier day of the same year: day 200 of 1966 replaces day 210
    // of 1966, but not a date in 1965. On equal dates the lower index stays.
    if (!best || s.birth_date.year < best->birth_date.year ||
        (s.birth_date.year == best->birth_date.year && s.birth_date.day < best->birth_date.day))
      cast.veteran = i;
  }
  if (cast.veteran < 0 && cast.players.size() > 2) cast.veteran = cast.players[2];
  return cast.club >= 0 && cast.destination >= 0;
}

// Needs a cast for which choose_setup_cast returned true, since it reads all six players and the
// veteran's staff record.
std::string player_setup_text(const SetupCast& c) {
  const std::string club = club_name_of(c.club), to = club_name_of(c.destination);
  const std::vector<int32_t>& p = c.players;
  std::string t;
  t += "# Player set-up of the generated world: every keyword once.\n\n";
  t += "\"GERMAN\"\n";
  t += "\"ARSE\"\n";
  t += person_line("INJURY", p[0], club) + "\"TWISTED_KNEE\"\n";
  t += person_line("INJURY", p[1], club) + "\"PERMANENT_GROIN_STRAIN\" 5\n";
  t += person_line("MANAGER_CONF", c.manager, club) + "77\n";
  // The veteran is sought among all clubs, so his line names his own club rather than the cast's.
  t += person_line("INT_RETIREMENT", c.veteran, club_name_of(staff_at(c.veteran)->club)) + "\n";
  t += person_line("INJURY", p[2], club) + "\"FUTURE_PERMANENT_HIP_INJURY\" 3\n";
  // Both moves fall in the first season: the transfer on 1 February 2001, the loan from
  // 1 July 2000 (before the game begins, when the file is read) to 31 May 2001.
  // A comment takes its line end with it, so it stands on a line of its own.
  t += "# 1 February 2001\n";
  t += "  " + person_line("FUTURE_TRANSFER", p[3], club) + quoted(to) + " 1 2 1 250000 -1 3\n";
  t += person_line("LOAN", p[4], club) + quoted(to) + " 1 7 2000 31 5 1\n";
  // This line alone names no club and ends in a carriage return and line feed.
  t += person_line("AWOL", p[5], "") + "\r\n";
  return t;
}

// Each expected report is pushed right after its bad line, which keeps the reports in file order;
// a new bad line needs its report at the same place.
std::string player_setup_bad_text(const SetupCast& c, std::vector<std::string>* reports) {
  const std::string club = club_name_of(c.club), to = club_name_of(c.destination);
  const std::vector<int32_t>& p = c.players;
  std::vector<std::string> r;
  std::string t = "# Lines the verification must report, between good ones.\n";
  t += person_line("INJURY", p[0], club) + "\"COLD\"\n";
  t += "\"injury\" \"\" \"\" \"\" \"\"\n";
  r.push_back("Player config - unknown type");
  t += "\"INJURY\" \"Nobody\" \"\" \"Atall\" " + quoted(club) + " \"FLU\"\n";
  r.push_back("Player config (CFG_INJURY) - 'Nobody' 'Atall' '' '" + club + "' not found");
  // The line names the destination club, while the report names the club where the player really
  // is.
  t += person_line("INJURY", p[0], to) + "\"FLU\"\n";
  r.push_back("Player config (CFG_INJURY) - '" + first_of(p[0]) + "' '" + second_of(p[0]) + "' '' found at club '" +
              club + "'");
  t += person_line("MANAGER_CONF", c.manager, club) + "many\n";
  r.push_back("Player config (CFG_MANAGER_CONF) - invalid parameter\n\"" + first_of(c.manager) + "\" \"\" \"" +
              second_of(c.manager) + "\" \"" + club + "\" many");
  // A player stands here where the manager belongs, so the person is found but the line is still
  // reported.
  t += person_line("MANAGER_CONF", p[1], club) + "50\n";
  r.push_back("Player config (CFG_MANAGER_CONF) - '" + first_of(p[1]) + "' '" + second_of(p[1]) +
              "' '' found at club '" + club + "'");
  // The date is what is wrong: day 1 of month 13.
  t += person_line("FUTURE_TRANSFER", p[3], club) + quoted(to) + " 1 13 1 -1 -1 0\n";
  r.push_back("Player config (CFG_FUTURE_TRANSFER) - invalid paramaters\n\"" + first_of(p[3]) + "\" \"\" \"" +
              second_of(p[3]) + "\" \"" + club + "\" \"" + to + "\" 1 13 1 -1 -1 0");
  // Here the date is a possible one, so that the unknown club is the only thing to report.
  t += person_line("FUTURE_TRANSFER", p[3], club) + "\"Nowhere Rovers\" 1 7 1 -1 -1 0\n";
  r.push_back("Player config (CFG_FUTURE_TRANSFER) - 'Nowhere Rovers' not found");
  t += person_line("LOAN", p[4], club) + quoted(to) + " 1 8 75 1 5 76\n";
  r.push_back("Player config (CFG_LOAN) - invalid parameters\n\"" + first_of(p[4]) + "\" \"\" \"" + second_of(p[4]) +
              "\" \"" + club + "\" \"" + to + "\" 1 8 75 1 5 76");
  t += person_line("LOAN", p[4], club) + "\"Nowhere Rovers\" 1 8 0 1 5 1\n";
  r.push_back("Player config (CFG_LOAN) 'Nowhere Rovers' not found");
  t += "\"GERMAN\"\n";
  const std::string long_line = person_line("INJURY", p[0], club) + "\"COLD\" " + std::string(1200, '7');
  t += long_line + "\n";
  r.push_back("Player config - line too long\n" + long_line.substr(0, 100));
  // The report keeps the first 100 characters of the line: 8 up to and including the field's
  // opening quote, then 92 of the 150 X.
  const std::string long_field = "\"AWOL\" \"" + std::string(150, 'X') + "\" \"\" \"\" \"\"";
  t += long_field + "\n";
  r.push_back("Player config - field too long\n" + long_field.substr(0, 100));
  t += "\"AWOL\" \"Nobody\" \"\" \"Atall\" \"\"\n";
  r.push_back("Player config (CFG_AWOL) - 'Nobody' 'Atall' '' '' not found");
  t += person_line("AWOL", p[5], club) + "\n";
  if (reports) *reports = r;
  return t;
}

int write_player_setup_files(const std::string& folder, std::string& error) {
  if (!load_database_tables(folder.c_str())) {
    error = std::string("cannot load the world: ") + database_load_error();
    return 0;
  }
  SetupCast cast;
  if (!choose_setup_cast(cast)) {
    free_world_database();
    error = "the world has no club with a manager and six players of unique names";
    return 0;
  }
  // Both texts are complete strings of their own from here on, so the tables can go before any
  // file is opened.
  const std::pair<const char*, std::string> files[] = {
      {"player_setup.cfg", player_setup_text(cast)},
      {"player_setup_bad.cfg", player_setup_bad_text(cast, nullptr)},
  };
  free_world_database();
  for (const auto& [name, text] : files) {
    const std::string path = folder + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
      if (f) std::fclose(f);
      error = "cannot write " + path;
      return 0;
    }
    // Buffered bytes may reach the disk only at the close, so a full disk can show here first.
    if (std::fclose(f) != 0) {
      error = "cannot write " + path;
      return 0;
    }
  }
  return 1;
}
