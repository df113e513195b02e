// The Italian Cup: 48 clubs. The 32 of Serie B and the best of Serie C1 play eight groups
// of four in August, drawn from four pots; the eight winners, eight clubs from Serie A and
// Serie B's top two meet in a two-legged knock-out from late August to April, which the
// eight best of Serie A join in its second round. The Serie C cup (ita_c_cup.h) is built the
// same way: both are told here with their base.
#pragma once
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/national_shared.h"

constexpr uint8_t ITA_CUP_BODY = 18;

// What tells the two cups apart.
struct ITA_GROUP_CUP_RULES {
  const char* source;
  int32_t entrants;       // the list's length
  int groups;             // the cup's own table is group 1; stages 0 .. groups - 2 the others
  int16_t group_clubs;
  int16_t group_code;     // the stage code of group 1
  int32_t pot;
  const NAT_ROUND_ROW* group_rounds;
  const NAT_CUP_ROW* knockout_rounds;  // five two-legged rounds
  int16_t knockout_clubs;
  int rank_block;         // the clubs beyond the knock-out's places share a place per block
  // A group place (1..5) as a place of the whole cup: final and best, worst.
  const uint8_t (*places)[2];
  const char* through_text;
  // The cup's body and substitutes, and the places of each group that go through.
  uint8_t body = ITA_CUP_BODY;
  int8_t subs_named = 7;
  int8_t qualifiers = 1;
  // Whether the clubs that go through share the knock-out's last place rather than
  // keeping their group places.
  bool qualifiers_share_place = false;
};

class ITA_GROUP_CUP : public LEAGUE {
 public:
  ITA_GROUP_CUP(int16_t year, COMP_RECORD* record, const ITA_GROUP_CUP_RULES& rules);
  ~ITA_GROUP_CUP() override;

  void next_edition() override;
  bool is_complete(int with_stages, int outcomes) override;
  int load_from_disk(int flag) override;
  void save_to_disk(int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  void record_winners() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int setup_edition() override;

  // The season's entrants in draw order; false (reported) when the world cannot fill it.
  virtual bool select_entrants() = 0;
  // The knock-out's clubs and their seed bytes once every group has finished; empty
  // (reported) when the groups or the list cannot give them.
  virtual std::vector<CLUB*> knockout_clubs(std::vector<int8_t>& seeds) = 0;

  // Stage i from the next entrants still in the list, which are emptied.
  bool build_group_stage(int stage);
  void build_knockout_stage();
  std::vector<CUP_ROUND> knockout_rounds() const;
  int32_t knockout_stage() const { return cup_rules.groups - 1; }
  // The cup's own table, then the other groups (none for a group not built).
  std::vector<LEAGUE*> groups();
  // A group place as a place of the whole cup (the final place, the best or the worst
  // reachable); other values unchanged.
  uint8_t cup_place(uint8_t value, bool worst, bool final_place = false) const;

  const ITA_GROUP_CUP_RULES cup_rules;
  std::vector<CLUB*> entrant_list;  // null: an entry taken or empty
  int32_t entrant_count;
  bool complete = false;

 protected:
  bool start_edition();
  bool own_fields_bad_ = false;
};

class ITA_CUP final : public ITA_GROUP_CUP {
 public:
  ITA_CUP(int16_t year, COMP_RECORD* record);

  bool select_entrants() override;
  std::vector<CLUB*> knockout_clubs(std::vector<int8_t>& seeds) override;
  // The pot key of a club from its last season: 1 (the first pot) to 4.
  static int cup_pot_key(const CLUB* club);
  static int compare_cup_pots(const CLUB* a, const CLUB* b) { return cup_pot_key(a) - cup_pot_key(b); }
};
