// The national-teams store. Whether a human manager runs a club is answered in
// database/club_names.h, which this includes for the subsystems that ask both.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/club_names.h"
#include "platform/date.h"

struct DATE;
struct CLUB;
struct COMP_RECORD;
struct FIXTURE;
struct MATCH_RECORD;
struct STAFF;

class FIFA_RANKINGS;

constexpr const char* NATIONAL_TEAMS_MEMBER = "national_teams.dat";
constexpr int NATIONAL_TEAMS_MEMBER_TAG = 22;
// Candidate blocks: each nation's senior and under-21 runs of the two lists.
constexpr int NATIONAL_BLOCK_LEAST = 10;
constexpr int NATIONAL_SENIOR_BLOCK_MOST = 100;
constexpr int NATIONAL_UNDER_21_BLOCK_MOST = 50;
constexpr int NATIONAL_POSITION_GROUPS = 4;
constexpr int16_t CANDIDATE_NO_ABILITY = 10000;
// Squad kinds: senior, 'B' (the first national team's reserve side), under-21.
constexpr int NATIONAL_SQUAD_KINDS = 3;
// A club's call-up dates are counted in signed bytes and grow three at a time.
constexpr int CALL_UP_DATES_MOST = 126;

#pragma pack(push, 1)
// A position group's run of places inside a nation's block.
struct CANDIDATE_GROUP {
  uint8_t count;           // 0 places in use
  uint8_t capacity;        // 1
  int16_t lowest_ability;  // 2 of its members; 10000 when reset
};
struct SQUAD_SLOT {
  DATE selected;                // 0 last picked
  DATE end_date;                // 8 reused until 14 days after it
  uint8_t squad_size;           // 16
  uint8_t match_squad_size;     // 17 0 while no squad is picked
  uint8_t announced;            // 18 a human national manager has confirmed it
  uint8_t withdrawals_pending;  // 19 members withdrawn and not yet replaced
};
struct NATIONAL_TEAM_RECORD {
  int16_t nationals;                                        // 0 people of this first nationality
  int16_t internationals;                                   // 2 full internationals played
  int32_t current_competition;                              // 4 -1 none
  int32_t senior_start;                                     // 8
  uint8_t senior_size;                                      // 12 10..100
  CANDIDATE_GROUP senior_groups[NATIONAL_POSITION_GROUPS];  // 13
  int32_t under_21_start;                                   // 29
  uint8_t under_21_size;                                    // 33 10..50
  CANDIDATE_GROUP under_21_groups[NATIONAL_POSITION_GROUPS];  // 34
  SQUAD_SLOT slots[NATIONAL_SQUAD_KINDS];                   // 50
};
// A national team assembled for a tournament.
struct TOURNAMENT_ENTRY {
  int32_t team;         // 0 club index
  int32_t competition;  // 4
  DATE assembly;        // 8 ten days before the fixture it was picked for
  int16_t removal_day;  // 16 day of the year the entry goes; 1000 none
};
// A club's players called up on each international date.
struct CLUB_CALL_UPS {
  uint32_t dates_slot;  // 0 the dates in memory; written as 0, never read
  int8_t capacity;      // 4
  int8_t count;         // 5
};
struct CALL_UP_DATE {
  DATE date;       // 0
  int8_t players;  // 8
};
#pragma pack(pop)
static_assert(sizeof(CANDIDATE_GROUP) == 4 && sizeof(SQUAD_SLOT) == 20);
static_assert(sizeof(NATIONAL_TEAM_RECORD) == 110 && offsetof(NATIONAL_TEAM_RECORD, under_21_start) == 29);
static_assert(offsetof(NATIONAL_TEAM_RECORD, slots) == 50 && offsetof(NATIONAL_TEAM_RECORD, senior_groups) == 13);
static_assert(sizeof(TOURNAMENT_ENTRY) == 18 && sizeof(CLUB_CALL_UPS) == 6 && sizeof(CALL_UP_DATE) == 9);

class NATIONAL_TEAMS {
 public:
  // A restored game's store from its save, or (no save, or a member that fails, with its
  // error line) new squads for the loaded world. The ranking is read from the save too.
  explicit NATIONAL_TEAMS(const char* archive = nullptr);
  ~NATIONAL_TEAMS();
  NATIONAL_TEAMS(const NATIONAL_TEAMS&) = delete;
  NATIONAL_TEAMS& operator=(const NATIONAL_TEAMS&) = delete;

  // New-game set-up: nationals counted, blocks laid out, candidate lists built.
  void init_squads();
  // Rebuilds both candidate lists from the people of the world.
  void reset_selection();
  // The position group (0..3) the person takes in the nation's senior or under-21 block.
  static int position_group(const STAFF* person, const NATIONAL_TEAM_RECORD& record, bool under_21);

  bool save_to_disk(const char* archive) const;
  bool load_from_disk(const char* archive);
  // The member's bytes, and reading them back: a refused member changes nothing.
  std::vector<uint8_t> member_bytes() const;
  bool load_member(const uint8_t* data, std::size_t size);

  // The day's pass: the pools rebuilt on three days of the year, tournament entries whose
  // day has come dropped, the ranking stepped.
  void daily_update(const DATE& today);
  FIFA_RANKINGS* ranking() const { return ranking_; }
  int nation_count() const { return static_cast<int>(records_.size()); }
  // A copy of the nation's record (a zeroed one outside the table).
  NATIONAL_TEAM_RECORD record(int32_t nation) const;
  // The person index at a place of the senior or under-21 list; -1 empty or outside.
  int32_t candidate(bool under_21, int32_t place) const;
  int32_t candidate_count(bool under_21) const {
    return static_cast<int32_t>(under_21 ? under_21_candidates_.size() : senior_candidates_.size());
  }
  int32_t next_competition(int32_t nation) const;
  // A club's call-ups on its dates, by value.
  std::vector<CALL_UP_DATE> call_ups(int32_t club) const;
  int tournament_entry_count() const { return static_cast<int>(tournament_entries_.size()); }
  bool has_tournament_entries() const { return has_entries_; }

  // Not 0: the nation's second national team is an under-23 side (else under-21).
  uint8_t is_under_23(int32_t nation) const;
  void set_under_23(int32_t nation, uint8_t value);

  // Picks both nations' squads before an international fixture; nothing to pick yet.
  void prepare_fixture(const FIXTURE*) {}
  // Whether the fixture may go ahead on its date with the clubs' call-ups; no call-ups
  // are recorded yet, so it always may.
  bool clubs_clear_of_call_ups(const FIXTURE*) const { return true; }
  // The competition the nation's national team is in now; none until the national teams
  // enter competitions.
  COMP_RECORD* current_competition(int32_t) const { return nullptr; }
  // An injured player leaves his national squad for the days; no squads are kept yet.
  void withdraw_injured_player(const STAFF*, int) {}
  // After a match between two national teams: the ranking takes a full international;
  // caps and goals are not kept yet. A match with a club side is passed by.
  void after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int internationals_counted() const { return internationals_; }
  // The tournament entries of the competition (of one team) end tomorrow; no entries are
  // kept yet, so none is found.
  void end_tournament_entries(const COMP_RECORD*) {}
  void end_tournament_entry(const CLUB*, const COMP_RECORD*) {}
  // The nation's squads (0 senior, 1 'B', 2 under-21): whether each has been announced,
  // and whether a withdrawn member still waits for his replacement.
  bool is_squad_announced(int32_t nation, int squad) const;
  void set_squad_announced(int32_t nation, int squad);
  bool withdrawals_pending(int32_t nation, int squad) const;
  void set_withdrawals_pending(int32_t nation, int squad, bool pending);
  void clear_withdrawals_pending(int32_t nation, int squad) { set_withdrawals_pending(nation, squad, false); }
  DATE squad_end_date(int32_t nation, int squad) const;
  // Whether the person may join (adding) or leave squad k of the nation now; a refusal
  // writes its reason when a text of 50 characters or more is given. A missing nation or
  // a short text is an error and refuses.
  int may_change_squad(int32_t nation, int squad, const STAFF* person, int adding, char* text = nullptr,
                       int length = 0) const;
  // The computer's choice of a squad for the fixture, and of a replacement for a
  // withdrawn member. No squads are kept yet: each is only counted.
  void select_squad(int32_t nation, int squad, const DATE& today, const FIXTURE* fixture, int flag);
  void replace_withdrawn_player(int32_t nation, int squad, int slot, const STAFF* person);
  int squads_selected() const { return squads_selected_; }
  int replacements_made() const { return replacements_; }
  // The sizes of a national team's squad and match squad (its 'B' squad with the flag).
  // No squads are picked yet: the sizes of a squad picked for a match outside the
  // tournaments, and no 'B' match squad.
  int squad_size(const CLUB*, int b_squad) const { return b_squad ? 24 : 26; }
  int match_squad_size(const CLUB*, int b_squad) const { return b_squad ? 0 : 22; }

 private:
  const SQUAD_SLOT* slot(int32_t nation, int squad) const;
  SQUAD_SLOT* slot(int32_t nation, int squad);
  void add_candidate(int32_t person, int32_t nation, bool under_21, int16_t ability);
  void clear_call_ups();

  FIFA_RANKINGS* ranking_ = nullptr;
  std::vector<NATIONAL_TEAM_RECORD> records_;
  std::vector<int32_t> next_competitions_;
  std::vector<int32_t> senior_candidates_;    // person indexes, -1 empty
  std::vector<int32_t> under_21_candidates_;
  bool has_entries_ = false;                  // the entry list exists (written with count 0)
  std::vector<TOURNAMENT_ENTRY> tournament_entries_;
  std::vector<CLUB_CALL_UPS> club_call_ups_;  // one a club that is not a national team
  std::vector<std::vector<CALL_UP_DATE>> call_up_dates_;
  std::vector<uint8_t> under_23_;             // Olympic flags
  int internationals_ = 0;
  int squads_selected_ = 0;
  int replacements_ = 0;
};

extern NATIONAL_TEAMS* national_teams;

// The squad a national team's manager picks for the side asked for: 0 senior, 1 'B',
// 2 under-21. Only the senior squads are picked yet: 0.
inline int national_squad_index(const CLUB*, int) { return 0; }
// The most a "national_teams.dat" of the loaded world can hold.
int64_t national_teams_member_most();
// 255 without a national team, 2 in a second national team, else 1 in the 'B' squad and
// 0 in the senior one.
int national_team_job_kind(const STAFF* person);
// Whether the person is in squad k (0 senior, 1 'B', 2 under-21) of the nation.
bool is_in_national_squad(const STAFF* person, int32_t nation, int squad);

// Whether the competition is one of the nine national-team tournaments (the World Cup, the
// Olympic, Asian Games and continental championships, the Confederations cup).
bool is_international_tournament(const COMP_RECORD* record);
// Whether the person has retired from international football: the national team of his
// first nation stands among his disliked clubs.
bool has_retired_from_international(const STAFF* person);
// A national team, or one of the two all-star sides of the American league.
bool is_national_or_all_star_team(const CLUB* club);
// The national team the person is away with on the date (a match of his squad within a
// day of it), or none. A national or all-star side asking gets none. With a competition
// only its matches count; the reason goes to text when given. Tournament assemblies and
// all-star squads are not kept yet, so only the matches count.
CLUB* player_international_status(const STAFF* person, const DATE& date, const CLUB* asking, char* text = nullptr,
                                  std::size_t text_size = 0, const COMP_RECORD* competition = nullptr);
// For the loaded world, from the save when given; replaces any earlier store. 1 made.
int create_national_teams(const char* archive = nullptr);
void destroy_national_teams();
