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
// A squad picked for a tournament has this many players, and must have them all.
constexpr int NATIONAL_TOURNAMENT_SQUAD = 22;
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
  // Whether the team has assembled for a tournament (that competition, -1 any) before the date.
  bool assembled_for_tournament(const CLUB* team, const DATE& date, int32_t competition = -1) const;
  bool has_tournament_entries() const { return has_entries_; }

  // Not 0: the nation's second national team is an under-23 side (else under-21).
  uint8_t is_under_23(int32_t nation) const;
  void set_under_23(int32_t nation, uint8_t value);

  // Makes sure both nations' squads for an international fixture are picked (from 14 days
  // before it).
  void prepare_fixture(const FIXTURE* fixture);
  // Whether the fixture may go ahead on its date: a club match is held back when either club
  // has more than two players called up from the day before to the day after it.
  bool clubs_clear_of_call_ups(const FIXTURE* fixture) const;
  // The competition the nation's national team is in now, or none.
  COMP_RECORD* current_competition(int32_t nation) const;
  // Competition slots: a nation's current competition and the one queued after it.
  void enter_competition(int32_t nation, const COMP_RECORD* competition);
  void start_next_competition(int32_t nation);
  void end_continental_competition(int32_t continent, int europe);
  void remove_competition(const COMP_RECORD* competition);
  // A national team that qualified today for the competition, announced by the day's pass.
  void add_competition_entry(const CLUB* team, const COMP_RECORD* competition);
  // An injured player out for two weeks or more leaves his national squad and is replaced.
  void withdraw_injured_player(const STAFF* person, int days);
  // After a match between two national teams: the ranking, caps and international goals,
  // and the clubs' reports. A match with a club side is passed by.
  void after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int internationals_counted() const { return internationals_; }
  // The tournament entries of the competition (of one team) end tomorrow.
  void end_tournament_entries(const COMP_RECORD* competition);
  void end_tournament_entry(const CLUB* team, const COMP_RECORD* competition);
  // Appends the competitions of the tournament entries not yet in the list (int32 nodes);
  // how many it appended.
  int list_tournament_competitions(struct LLIST* list) const;
  // The nation's squads (0 senior, 1 'B', 2 under-21): whether each has been announced,
  // and whether a withdrawn member still waits for his replacement.
  bool is_squad_announced(int32_t nation, int squad) const;
  void set_squad_announced(int32_t nation, int squad);
  bool withdrawals_pending(int32_t nation, int squad) const;
  void set_withdrawals_pending(int32_t nation, int squad, bool pending);
  void clear_withdrawals_pending(int32_t nation, int squad) { set_withdrawals_pending(nation, squad, false); }
  DATE squad_end_date(int32_t nation, int squad) const;
  DATE squad_selected_date(int32_t nation, int squad) const;
  // Whether the person may join (adding) or leave squad k of the nation now; a refusal
  // writes its reason when a text of 50 characters or more is given. A missing nation or
  // a short text is an error and refuses.
  int may_change_squad(int32_t nation, int squad, const STAFF* person, int adding, char* text = nullptr,
                       int length = 0) const;
  // The computer's choice of squad k for the fixture (none: a squad with no match ahead);
  // force skips the slot set-up and the human check.
  void select_squad(int32_t nation, int squad, const DATE& today, const FIXTURE* fixture, int force);
  // A replacement from the position group of the pool for a withdrawn member.
  void replace_withdrawn_player(int32_t nation, int squad, int group, const STAFF* withdrawn);
  // One member in or out of squad k; false after a report.
  bool add_to_squad(int32_t nation, int squad, STAFF* person);
  bool remove_from_squad(int32_t nation, int squad, STAFF* person);
  // A person who stops playing leaves the pool and his national squad.
  void withdraw_from_international_duty(STAFF* person);
  // Members of the second national team over 21 leave it once its squad's last match is past.
  void release_over_age_players(int32_t nation);
  void remove_duplicate_squad_entries(int32_t nation);
  // The fixture's opponent, then the team's non-tournament opponents of the 14 days after it.
  std::vector<int32_t> list_opponents(const CLUB* team, const FIXTURE* fixture) const;
  // Call-up bookkeeping by club and international date.
  void record_call_ups(const CLUB* team, int b_squad, const FIXTURE* fixture);
  void purge_call_ups(const DATE& today);
  void mark_club_fixtures(const DATE& date);
  void reschedule_depleted_clubs(const DATE& date);
  int squads_selected() const { return squads_selected_; }
  int replacements_made() const { return replacements_; }
  // The sizes of a national team's squad and match squad (its 'B' squad with the flag).
  int squad_size(const CLUB* team, int b_squad) const;
  int match_squad_size(const CLUB* team, int b_squad) const;
  // The fewest players the squad may be confirmed with: a tournament squad its whole size,
  // any other eleven and five substitutes, never more than its size.
  int min_squad_size(const CLUB* team, int b_squad) const;
  // The selection news (type 29) for the person's club, with him alone: a replacement
  // called up after the squad was announced.
  void notify_call_up(const STAFF* person);
  // The selection news for the clubs of the squad's members, the opponents found from the
  // fixture (none for a tournament).
  void announce_call_ups(const CLUB* team, int b_squad, const FIXTURE* fixture, int32_t competition, int tournament);

  // News texts of the types this store raises (part 0 the title, 1 the body); 1 once written.
  static int call_up_news_text(const struct NEWS_ITEM* item, int body, class COMP_TEXT* text);
  static int selection_request_text(const struct NEWS_ITEM* item, int body, class COMP_TEXT* text);
  static int withdrawal_text(const struct NEWS_ITEM* item, int body, class COMP_TEXT* text);
  static int replacement_text(const struct NEWS_ITEM* item, int body, class COMP_TEXT* text);
  static int replacement_request_text(const struct NEWS_ITEM* item, int body, class COMP_TEXT* text);
  static int match_report_text(const struct NEWS_ITEM* item, int body, class COMP_TEXT* text);
  static int qualifiers_text(const struct NEWS_ITEM* item, int body, class COMP_TEXT* text);

 private:
  const SQUAD_SLOT* slot(int32_t nation, int squad) const;
  SQUAD_SLOT* slot(int32_t nation, int squad);
  void add_candidate(int32_t person, int32_t nation, bool under_21, int16_t ability);
  void clear_call_ups();
  void set_squad_sizes(int32_t nation, int squad, const FIXTURE* fixture);
  bool is_humans_squad(int32_t nation, int squad) const;
  bool candidate_allowed(const STAFF* s, int32_t nation, int squad, const DATE& today, const FIXTURE* fixture) const;
  void take_out_of_team(CLUB* team, int place, uint8_t keep_job_12_as);
  void keep_or_pick(int32_t nation, int squad, const DATE& today, const FIXTURE* fixture, bool force_new);
  void change_current(int32_t nation, int32_t competition);
  void request_squad_selection(const CLUB* team, int b_squad, const FIXTURE* fixture);
  void report_withdrawal(const STAFF* person, int32_t nation, int squad);
  void report_replacement(const STAFF* person, int32_t nation, int squad);
  void request_replacement(const STAFF* person, int32_t nation, int squad, int group);
  void report_match_to_clubs(const CLUB* team, const FIXTURE* fixture, const MATCH_RECORD* record, int32_t captain,
                             const std::vector<int>& entries, int side);
  void announce_qualifiers();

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
  std::vector<uint8_t> fixture_marks_;        // one a club within the day's pass; empty none
  struct QUALIFIER { int32_t team, competition; };
  std::vector<QUALIFIER> competition_entries_;  // the day's qualifiers, never saved
  int internationals_ = 0;
  int squads_selected_ = 0;
  int replacements_ = 0;
};

extern NATIONAL_TEAMS* national_teams;

// The squad a national team's manager picks for the side asked for: 1 with the 'B' flag,
// else 2 for a second national team, else 0.
int national_squad_index(const CLUB* team, int b_squad);
// Whether the person may play for the national team the manager runs.
bool is_eligible_for_national_team(const STAFF* person, const STAFF* manager);
// "main", "'B'", "under 23" or "under 21" (capitalised without lower_case); false after a
// report for a buffer shorter than 20.
bool national_squad_name(int squad, int olympic, char* text, int length, int lower_case);
// News types of the national teams.
constexpr int32_t NEWS_CALL_UPS = 29, NEWS_SELECT_SQUAD = 30, NEWS_WITHDRAWAL = 32, NEWS_REPLACEMENT = 33,
                  NEWS_REPLACEMENT_REQUEST = 34, NEWS_INTERNATIONAL_REPORT = 36, NEWS_QUALIFIERS = 44;
// The most national teams a qualifiers item carries.
constexpr int QUALIFIERS_MOST = 43;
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
// Whether the team's first side (first_team 1) or other side (0) has a match within a day
// of the date; with a competition only its matches count.
bool national_side_plays_near(const CLUB* team, int first_team, const DATE& date,
                              const COMP_RECORD* competition = nullptr);
// The national team the person is away with on the date (a match of his squad within a
// day of it), or none. A national or all-star side asking gets none. With a competition
// only its matches count; the reason goes to text when given.
CLUB* player_international_status(const STAFF* person, const DATE& date, const CLUB* asking, char* text = nullptr,
                                  std::size_t text_size = 0, const COMP_RECORD* competition = nullptr);
// For the loaded world, from the save when given; replaces any earlier store. 1 made.
int create_national_teams(const char* archive = nullptr);
void destroy_national_teams();
