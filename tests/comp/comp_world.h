// A small world built in memory for the competition tests: four nations with clubs,
// grounds and national teams, a few well-known competitions with the spare records after
// them, people with names, one human manager, the news store and the registry.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "club/cash.h"
#include "comp/comp.h"
#include "comp/cup.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "platform/date.h"
#include "platform/language.h"
#include "state/game_globals.h"
#include "support/boxes.h"

// Builds a complete game database in global memory before each test and frees it afterwards, so
// tests can call game code that reads those globals directly. Records refer to each other by index
// and each id equals its index, which is why the tables, the index globals and the constants have
// to agree. Running competitions are found through a registry with one slot per competition
// record. A test builds a TestLeague or TestCup by hand and puts it there with enter, which keeps
// only the pointer.
class CompWorld : public ::testing::Test {
 protected:
  static constexpr int kNations = 4;   // England, Spain, Brazil, Germany
  // club_nation spells out the same ranges, so a change here needs one there too.
  static constexpr int kClubs = 10;    // 0-5 English, 6-7 Spanish, 8 Brazilian, 9 German
  static constexpr int kComps = 8;     // before the spare records
  static constexpr int kPeople = 60;   // the last 16 are the seats
  // Competitions.
  static constexpr int kLeague = 0, kCup = 1, kEuroCup = 2, kRegional = 3, kRegionalNorth = 4, kRegionalSouth = 5,
                       kFriendly = 6, kSpanishLeague = 7;

  void SetUp() override {
    // The globals outlive a single test, so they are put back to a known state before anything is
    // filled in.
    reset_index_globals();
    current_language = LANGUAGE_ENGLISH;
    current_date.set(100, 2001);
    time_slot = 0;
    start_nation = -1;
    set_currency(0);
    allocate_table(db_continents, 3);
    db_continent_count = 3;
    const char* continents[] = {"Europe", "South America", "Oceania"};
    for (int i = 0; i < 3; ++i) {
      db_continents[i].id = i;
      copy_field(db_continents[i].name, sizeof db_continents[i].name, continents[i]);
    }
    // These have to match the order of the names above, since game code uses them as indexes into
    // the table.
    idx::EUROPE = 0, idx::SOUTH_AMERICA = 1, idx::OCEANIA = 2;

    allocate_table(db_nations, kNations);
    db_nation_count = kNations;
    const char* nations[] = {"England", "Spain", "Brazil", "Germany"};
    const char* codes[] = {"ENG", "SPA", "BRA", "GER"};
    for (int i = 0; i < kNations; ++i) {
      NATION& n = db_nations[i];
      n.id = i;
      copy_field(n.name, sizeof n.name, nations[i]);
      copy_field(n.short_name, sizeof n.short_name, nations[i]);
      copy_field(n.abbreviation, sizeof n.abbreviation, codes[i]);
      // Only Brazil, index 2, belongs to South America; Oceania exists but has no nation.
      n.continent = i == 2 ? 1 : 0;
      CLEAR_LINKS(n.colours);
      CLEAR_LINKS(n.linked_nations);
      n.capital = n.national_stadium = NO_LINK;
    }
    db_nations[0].activity = NATION_SELECTED;
    idx::ENGLAND = 0, idx::SPAIN = 1, idx::BRAZIL = 2, idx::GERMANY = 3;

    allocate_table(db_cities, kNations);
    db_city_count = kNations;
    for (int i = 0; i < kNations; ++i) {
      db_cities[i].id = i;
      // One city per nation under the same index, which lets the stadiums below use a nation
      // number as their city.
      db_cities[i].nation = i;
    }
    allocate_table(db_stadiums, kClubs);
    db_stadium_count = kClubs;
    for (int i = 0; i < kClubs; ++i) {
      STADIUM& s = db_stadiums[i];
      s.id = i;
      s.city = club_nation(i);
      s.capacity = 20000 + 1000 * i;
      s.seated_capacity = 10000;
      s.near_stadium = NO_LINK;
    }

    db_club_count = kClubs + 2 * kNations;
    allocate_table(db_clubs, db_club_count);
    db_nation_club_count = 2 * kNations;
    // The national teams are the tail of the club table, not a table of their own: 18 clubs in
    // all, with indexes 10 to 17 holding two teams per nation.
    db_nation_clubs = db_clubs + kClubs;
    for (int i = 0; i < db_club_count; ++i) {
      CLUB& c = db_clubs[i];
      // Sets every signed integer field to -1, so whatever is not filled in below reads as -1 and
      // not 0. It has to come before the assignments, which it would otherwise wipe out.
      std::memset(&c, 0xFF, sizeof c);
      c.id = i;
      const bool national = i >= kClubs;
      // The remainder gives each nation its second team: club 10 and club 14 are both English,
      // club 13 and club 17 both German.
      c.nation = national ? (i - kClubs) % kNations : club_nation(i);
      const std::string name = national ? nations[c.nation] : "Club " + std::to_string(i);
      copy_field(c.long_name, sizeof c.long_name, (name + " FC").c_str());
      copy_field(c.short_name, sizeof c.short_name, name.c_str());
      c.long_name_class = c.short_name_class = 0;
      // Only the English and Spanish clubs have a division; the Brazilian and the German club have
      // none.
      c.division = national ? NO_LINK : (c.nation == 0 ? kLeague : c.nation == 1 ? kSpanishLeague : NO_LINK);
      c.previous_division = c.group = NO_LINK;
      c.stadium = national ? NO_LINK : i;
      c.second_stadium = NO_LINK;
      // Every club gets a different value, rising with the index: club 1 has 1100 and club 5 has
      // 1500. Orders by reputation are therefore free of ties unless a test makes one.
      c.reputation = static_cast<int16_t>(1000 + 100 * i);
      c.european_comp = -1;
      c.linked_club_flag = 0;
      c.status = 1;
    }

    db_comp_count = kComps + SPARE_COMP_RECORDS;
    allocate_table(db_comps, db_comp_count);
    struct COMP_ROW {
      const char* name;
      const char* short_name;
      const char* code;
      int nation;
      int continent;
      int reputation;
    };
    const COMP_ROW comps[kComps] = {
        {"English Premier Division", "Premier Division", "EPD", 0, 0, 18},
        {"English FA Cup", "FA Cup", "FAC", 0, 0, 15},
        {"European Champions Cup", "Champions Cup", "ECC", -1, 0, 20},
        {"German Regional", "Regional", "GRG", 3, 0, 5},
        {"German Regional Division North", "Regional North", "GRN", 3, 0, 5},
        {"German Regional Division South", "Regional South", "GRS", 3, 0, 5},
        {"Friendly", "Friendly", "Fr", -1, -1, 1},
        {"Spanish First Division", "First Division", "SFD", 1, 0, 17},
    };
    for (int i = 0; i < db_comp_count; ++i) {
      COMP_RECORD& r = db_comps[i];
      r.id = i;
      // Links are cleared for spare records as well, before the loop skips the rest for them. The
      // skip itself is needed because comps has only kComps rows.
      r.nation = r.continent = NO_LINK;
      r.colours[0] = r.colours[1] = NO_LINK;
      if (i >= kComps) continue;
      copy_field(r.name, sizeof r.name, comps[i].name);
      copy_field(r.short_name, sizeof r.short_name, comps[i].short_name);
      copy_field(r.abbreviation, sizeof r.abbreviation, comps[i].code);
      r.nation = comps[i].nation;
      r.continent = comps[i].continent;
      r.reputation = static_cast<int16_t>(comps[i].reputation);
    }
    idx::ENGLISH_PREMIER_DIVISION = kLeague, idx::ENGLISH_FA_CUP = kCup, idx::EUROPEAN_CHAMPIONS_CUP = kEuroCup;
    idx::GERMAN_REGIONAL = kRegional, idx::GERMAN_REGIONAL_DIVISION_NORTH = kRegionalNorth;
    idx::GERMAN_REGIONAL_DIVISION_SOUTH = kRegionalSouth, idx::FRIENDLY = kFriendly, idx::SPANISH_FIRST_DIVISION = kSpanishLeague;

    allocate_table(db_first_names, kPeople);
    allocate_table(db_second_names, kPeople);
    allocate_table(db_common_names, 1);
    db_first_name_count = db_second_name_count = kPeople;
    db_common_name_count = 1;
    db_common_names[0].id = 0;
    // Everybody below uses common name 0, marked here as the blank one.
    db_blank_common_name = 0;
    allocate_table(db_staff, kPeople);
    allocate_table(db_players, kPeople);
    db_staff_count = db_player_count = kPeople;
    for (int i = 0; i < kPeople; ++i) {
      db_first_names[i].id = db_second_names[i].id = i;
      copy_field(db_first_names[i].text, sizeof db_first_names[i].text, ("Ann" + std::to_string(i)).c_str());
      copy_field(db_second_names[i].text, sizeof db_second_names[i].text, ("Bell" + std::to_string(i)).c_str());
      STAFF& s = db_staff[i];
      s.id = i;
      s.first_name = s.second_name = i;
      s.common_name = 0;
      s.birth_date.set(0, 1975);
      s.nationality = 0;
      s.second_nationality = s.national_team = NO_LINK;
      // The first 44 people are dealt out in turn, so clubs 0 to 3 get five each (club 0 has 0,
      // 10, 20, 30 and 40) and clubs 4 to 9 get four. The others start without a club.
      s.club = i < 44 ? i % kClubs : NO_LINK;
      s.player_data = i;
      s.preferences = s.non_player_data = NO_LINK;
      s.person_type = PERSON_PLAYER;
      db_players[i].id = i;
    }
    db_language = 0;
    // The first seat manages club 0.
    STAFF& seat = db_staff[kPeople - HUMAN_SEATS];
    seat.club = 0;
    seat.player_data = NO_LINK;
    seat.seat_state = SEAT_ACTIVE;
    // The link is kept on both sides: the seat names its club and the club names its manager.
    db_clubs[0].manager = seat.id;
    create_news();
    // Sized for every record, spare ones included, so that a record id can serve as the index. The
    // global takes the vector's address on the next line, so the vector must not grow after that.
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
  }

  void TearDown() override {
    // The registry is detached first. Competitions declared inside a test body are already
    // destroyed by now, and the remaining steps must not reach them through it.
    running_competitions = nullptr;
    running_competition_count = 0;
    destroy_news();
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    free_world_database();
    reset_index_globals();
    current_date = DATE();
    current_language = LANGUAGE_ENGLISH;
  }

  // Meant for the ordinary clubs, 0 to 9; anything above 8 comes out as German, so national teams
  // take their nation from the index instead.
  static int club_nation(int club) { return club < 6 ? 0 : club < 8 ? 1 : club == 8 ? 2 : 3; }

  // Takes national teams too, from kClubs upwards; the index is not checked.
  CLUB* club(int i) { return &db_clubs[i]; }
  COMP_RECORD* comp_record(int i) { return &db_comps[i]; }
  STAFF* seat() { return &db_staff[kPeople - HUMAN_SEATS]; }
  // Replaces whatever the slot held and takes no ownership, so the competition has to live as long
  // as the code under test may look it up.
  void enter(COMP* c) { registry[static_cast<std::size_t>(c->record_id)] = c; }
  // The items the seat's manager has, newest first.
  std::vector<NEWS_ITEM> seat_news() { return news->copy_category(seat(), 0); }

  std::vector<COMP*> registry;
};

// A league stage whose table the test fills by hand.
class TestLeague : public LEAGUE {
 public:
  // Row i starts with club i in position i, counted from 0, while the best and worst positions
  // count from 1 to the number of teams. Positions are stored in 8 bits with a sign, which limits
  // a table to 127 teams.
  TestLeague(int32_t record, int teams) : table(static_cast<std::size_t>(teams)) {
    record_id = record;
    team_count = static_cast<int16_t>(teams);
    for (int i = 0; i < teams; ++i) {
      std::memset(&table[static_cast<std::size_t>(i)], 0, sizeof(TABLE_ROW));
      table[static_cast<std::size_t>(i)].club = i;
      table[static_cast<std::size_t>(i)].position = static_cast<int8_t>(i);
      table[static_cast<std::size_t>(i)].outcome = ROW_OUTCOME_NONE;
      table[static_cast<std::size_t>(i)].best_position = 1;
      table[static_cast<std::size_t>(i)].worst_position = static_cast<int8_t>(teams);
    }
    // The base class works on the vector's own memory, so a test may edit the rows but must not
    // resize the table.
    rows = table.data();
  }
  // The vector is freed before the base destructor runs, which would otherwise find a pointer to
  // dead memory.
  ~TestLeague() override { rows = nullptr; }
  bool is_complete(int, int) override { return complete; }
  int team_standing(const CLUB*) override { return standing; }
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override {
    // Answers only for stage -1, and only once a test has supplied rounds. Each call builds a new
    // calendar with a copy of them, so later edits do not reach one already handed out.
    if (stage != -1 || calendar_rounds.empty()) return nullptr;
    auto c = std::make_unique<STAGE_CALENDAR>();
    c->league = true;
    c->stage_code = stage_code;
    c->league_rounds = calendar_rounds;
    return c;
  }

  std::vector<TABLE_ROW> table;
  std::vector<ROUND_RECORD> calendar_rounds;
  bool complete = false;
  int standing = 0;
};

// A cup stage whose teams, rounds and ties the test fills by hand.
class TestCup : public CUP {
 public:
  TestCup(int32_t record, std::vector<int32_t> clubs, int round_total) {
    record_id = record;
    team_count = static_cast<int16_t>(clubs.size());
    // All teams are added before the base class receives the address, because growth could move
    // them. A team's place in this list is the index the ties use, not its club id.
    for (int32_t c : clubs) teams.push_back({c, 0, CUP_TEAM_IN});
    cup_teams = teams.data();
    round_count = static_cast<int16_t>(round_total);
    round_table.resize(static_cast<std::size_t>(round_total));
    for (CUP_ROUND& r : round_table) {
      std::memset(&r, 0, sizeof r);
      for (CUP_MATCH_MOVE& m : r.moves) m.news_kind = -1;
    }
    rounds = round_table.data();
    ties.resize(static_cast<std::size_t>(round_total));
    // One entry per round, null until that round gets its first tie.
    tie_pointers.resize(static_cast<std::size_t>(round_total));
    tie_table = tie_pointers.data();
  }
  ~TestCup() override {
    cup_teams = nullptr;
    rounds = nullptr;
    tie_table = nullptr;
  }
  // A tie of round r between team indexes a and b.
  void add_tie(int r, int16_t a, int16_t b) {
    CUP_TIE t;
    std::memset(&t, 0, sizeof t);
    t.team_a = a;
    t.team_b = b;
    ties[static_cast<std::size_t>(r)].push_back(t);
    // Set again after every tie, since adding one can move the round's ties; a pointer kept to an
    // earlier tie of the same round may go stale. The count is updated in the same step so that
    // both always describe the same ties. The round has to be below the total given to the
    // constructor.
    tie_pointers[static_cast<std::size_t>(r)] = ties[static_cast<std::size_t>(r)].data();
    round_table[static_cast<std::size_t>(r)].tie_count = static_cast<int16_t>(ties[static_cast<std::size_t>(r)].size());
  }
  bool is_complete(int, int) override { return complete; }
  int team_standing(const CLUB*) override { return 0; }
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override {
    // The stage that gets an answer is chosen by the test through calendar_stage, -1 unless
    // changed; any other stage has no calendar.
    if (stage != calendar_stage) return nullptr;
    auto c = std::make_unique<STAGE_CALENDAR>();
    c->stage_code = stage_code;
    c->cup_rounds = round_table;
    return c;
  }

  std::vector<CUP_TEAM> teams;
  // Serves both the base class, through rounds, and the calendar, so an edit here shows in the cup
  // at once and in calendars requested afterwards.
  std::vector<CUP_ROUND> round_table;
  std::vector<std::vector<CUP_TIE>> ties;
  std::vector<CUP_TIE*> tie_pointers;
  bool complete = false;
  int32_t calendar_stage = -1;
};
