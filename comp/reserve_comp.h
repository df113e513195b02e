// The reserve and second-team competitions: the reserve fixtures that go with the first
// teams' league matches, and the B and under-21 internationals that go with the senior
// ones. They have no table, no rounds and no season; their matches live in the fixture
// store, and nothing of them is saved.
#pragma once
#include "comp/comp.h"

struct CLUB;
struct COMP_RECORD;
struct DATE;
struct FIXTURE;
struct NEWS_ITEM;
class COMP_TEXT;

// News type of a played reserve match.
constexpr int32_t NEWS_RESERVE_MATCH = 37;
// The rules byte of a Belgian reserve fixture: 4 substitutes named, 4 allowed.
constexpr int16_t BELGIAN_RESERVE_RULES = 0x44;
// Players a reserve side needs, and those of 21 or under the age rule asks for.
constexpr int RESERVE_SIDE_PLAYERS = 11;
constexpr int RESERVE_YOUNG_PLAYERS = 15;
constexpr int RESERVE_YOUNG_AGE = 21;

// The B and the under-21 internationals: fixtures only, filed under their records.
class SECOND_TEAM_INTERNATIONAL_COMP : public COMP {
 public:
  explicit SECOND_TEAM_INTERNATIONAL_COMP(int32_t record) { record_id = record; }
  int process_fixture(const FIXTURE*, const MATCH_RECORD*) override { return 1; }
  bool is_complete(int, int) override { return false; }
  bool daily_update(const DATE&, int) override { return false; }
  int load_from_disk(int) override { return 1; }
  void save_to_disk(int) override {}
  bool accepts_fixture(const FIXTURE*) override { return false; }
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
};

class B_INTERNATIONAL_COMP final : public SECOND_TEAM_INTERNATIONAL_COMP {
 public:
  B_INTERNATIONAL_COMP();
};

class UNDER_21_INTERNATIONAL_COMP final : public SECOND_TEAM_INTERNATIONAL_COMP {
 public:
  UNDER_21_INTERNATIONAL_COMP();
};

// The competition of the reserve fixtures; it owns the two second-team competitions.
class RESERVE_COMP : public COMP {
 public:
  // The save path is not used: nothing is read.
  explicit RESERVE_COMP(const char* save_path = nullptr);
  ~RESERVE_COMP() override;

  // Reports a played reserve match to the human manager it concerns; 1.
  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  bool is_complete(int, int) override { return false; }
  bool daily_update(const DATE&, int) override { return false; }
  int load_from_disk(int) override { return 1; }
  void save_to_disk(int) override {}
  bool accepts_fixture(const FIXTURE*) override { return true; }
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }

  // Once per game, after the leagues exist: enters this competition, the two second-team
  // competitions (created here) and the holders of the French and Spanish lower records
  // into the registry.
  void create_second_team_comps();
  // Files the reserve fixtures that go with the first teams' domestic league matches of
  // the date: two days before (after, for a Friday), home and away swapped.
  void arrange_reserve_fixtures(const DATE& date);
  // Files the B or under-21 international that goes with a senior international the day
  // before it, and marks the senior fixture with it.
  void add_second_team_international(FIXTURE* fixture);
  // Removes the reserve fixtures of the current date and time slot whose sides can no
  // longer be fielded.
  void cancel_unplayable_reserve_fixtures();
  // Whether both clubs can field reserve sides; check_calendar also rules out the
  // fixtures that never get reserve matches (cups, play-offs, 26 December, Turkish
  // lower clubs).
  static bool can_play_reserve_match(const FIXTURE* fixture, bool check_calendar);
  // The text of a reserve match report (news 37); 1, or 0 after a report.
  static int match_report_text(const NEWS_ITEM* item, int full, COMP_TEXT* text);

  COMP* b_international = nullptr;           // owned
  COMP* under_21_international = nullptr;    // owned
};

// The reserve competition of the running game; the fixture store calls it through this,
// and it stays null until the game creates it.
extern RESERVE_COMP* reserve_comp;

// The competitions that tables, histories, statistics and eligibility rules leave out:
// the B and under-21 internationals, the reserve competition, the Spanish lower division,
// the French CFA and the French lower division.
bool is_special_comp(const COMP_RECORD* record);
