// CLUB_GROUP_CUP: the body of the continental and world club competitions played in
// groups of four and then a knock-out (the Libertadores, the Mercosur and Merconorte
// cups, the Oceania and world club championships). On its selection date an edition
// chooses its clubs; a full field is drawn into groups (group A the own table, the others
// stages 0 ..) and the groups' best go into a knock-out in the stage after the last
// group. Everything that differs between the members is the data of its
// CLUB_GROUP_TABLE; each class gives its entrants. The entrant list, the selection date
// and the entrants-chosen flag are saved with the league.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/international/continental_cup.h"
#include "comp/international/nations_cup.h"
#include "comp/national_shared.h"

struct CLUB;
struct COMP_RECORD;
struct NATION;

constexpr int CGC_GROUP_SIZE = 4;
constexpr int CGC_MAX_ENTRANTS = 32;

struct CLUB_GROUP_TABLE {
  const char* source;
  int8_t groups;
  int8_t stages;                // the group stages after group A, then the knock-out's
  int16_t meetings;
  int8_t tie_breaks[4];
  int8_t through;               // clubs through from each group
  int8_t fixture_kind;
  uint8_t ruling_body;          // 255 none
  int8_t subs_named, subs_allowed;
  int8_t select_day, select_month, select_weekday;  // weekday -1: the date itself
  int8_t select_flag;           // the daily call's flag the clubs are chosen on
  int32_t pot;                  // the knock-out's prize pot
  int16_t step;                 // years between editions
  bool odd_years;               // an even construction year moves on to the next odd one
  int16_t first_group_code;     // group A's stage code; B, C ... follow
  int8_t group_first_month;     // earlier months of the groups fall in the next year
  const NAT_ROUND_ROW* group_rounds;
  int8_t group_round_count;
  const NC_MATCH_SLOT* group_slots;  // per group, per round, two; none: the home club's ground
  const NAT_CUP_ROW* knockout;
  int8_t knockout_rounds;
  int8_t knockout_first_month;  // earlier months of the knock-out fall in the next year
  bool knockout_ordered;        // the ties pair the list in order, played forward at once
  const NC_PLACE* knockout_places;  // the knock-out's entrants in list order
  int8_t knockout_teams;
  const uint8_t* expected_places;   // by reputation rank, one per entrant
  uint8_t outcome[3][4];        // per outcome byte, by group place 1 .. 4
  int16_t group_through_round;  // the staff record's round of a club through its group
  int16_t group_factor;
  int16_t progress_steps;       // scale_progress (50, 100, round, steps) of a club through
  const char* group_through_text;
  void (*record_winners)(COMP*);
};

class CLUB_GROUP_CUP : public NATIONS_CUP_LEAGUE {
 public:
  CLUB_GROUP_CUP(int16_t year, COMP_RECORD* record, const CLUB_GROUP_TABLE& table);
  ~CLUB_GROUP_CUP() override;

  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  bool is_complete(int with_stages, int outcomes) override;
  int load_from_disk(int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  void record_winners() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int setup_edition() override;

  const CLUB_GROUP_TABLE& cup_table() const { return table_; }
  int field_size() const { return table_.groups * CGC_GROUP_SIZE; }
  int32_t knockout_stage() const { return table_.groups - 1; }
  DATE selection_date() const;
  // The edition that found too few clubs: no groups, no winner.
  bool refused() const { return entrants_chosen && !rows; }
  // Whether the edition came from the saved game's file rather than being set up afresh.
  bool from_save() const { return from_save_; }

  // Chooses the clubs and builds the groups (the selection day's work). A field short of
  // clubs is reported once and ends the edition without a winner; false then. A world
  // that cannot give the field ends the edition alike, without a report.
  bool select();
  // Whether the loaded world holds the clubs the field is drawn from; a world of a few
  // nations without them plays no edition and says nothing, one with too few is reported.
  virtual bool world_has_entrants() { return true; }

  // Saved with the league.
  std::vector<CLUB*> entrants;
  int16_t selection_day = 0;          // day of the year
  int16_t selection_year_offset = 0;  // from the edition year
  int32_t entrants_chosen = 0;

 protected:
  // Fills `entrants` in group order (entrants 1-4 group A, 5-8 group B, ...); a member
  // that cannot fill its field reports it and leaves the list short.
  virtual void choose_entrants() = 0;
  // The groups of `entrants`, group A first; blocks of four in list order by default.
  virtual std::vector<std::vector<CLUB*>> form_groups();
  // The knock-out's entrants in list order; the table's places by default.
  virtual std::vector<CLUB*> knockout_entrants();
  // Builds the knock-out stage(s) from the finished groups.
  virtual void build_knockout_stage();
  // The clubs of the nation (national teams excluded), at most `most`, in club-table order.
  static std::vector<CLUB*> clubs_of_nation(int32_t nation, std::size_t most);
  // The first club of the pool after seed_and_shuffle_teams that is not yet entered.
  CLUB* strongest_free(std::vector<CLUB*> pool) const;
  bool entered(const CLUB* club) const;
  // A random club of the world that can enter and is not yet entered, or none.
  CLUB* random_free_club() const;

 private:
  const CLUB_GROUP_TABLE& table_;
  bool own_fields_bad_ = false;
  bool from_save_ = false;
};

// The match slots of the championships played at a host's grounds, per group (A, B), per
// round, two each: the national stadium and the first free ground, group B a day after A.
extern const NC_MATCH_SLOT CGC_HOST_GROUP_SLOTS[2][3][2];

// Whether the club can play a club competition: neither a national team nor an all-star side.
bool cgc_can_enter(const CLUB& club);
// The club of a competition's newest history entry in the place (0 the winner), or none
// when there is none or it cannot play a club competition (a world's history may name
// an all-star side).
CLUB* cgc_history_club(const COMP_RECORD* comp, int place);
// The club's continent, -1 when unknown.
int32_t cgc_club_continent(const CLUB* club);
