// The Italian Serie B: 20 clubs, four up and four down; and what it shares with Serie A:
// the first season's fixed fixture lists, and the deciders, one match on a neutral ground
// between two clubs level on points on either side of a boundary between two kinds of
// final place, for which the final table and the prize money wait.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/national_shared.h"

constexpr uint8_t ITA_LEAGUE_BODY = 17;
constexpr int32_t ITA_DECIDER_STAGE = 0;
// The deciders' neutral ground: near both clubs, large enough for the crowd.
constexpr int32_t ITA_DECIDER_VENUE = 40;
constexpr int16_t ITA_DECIDER_CODE = 160;

// Place kinds of the final positions: a boundary tie is two level clubs of different kinds.
constexpr uint8_t ITA_PLACE_NONE = 0, ITA_PLACE_TITLE = 1, ITA_PLACE_FIRST = 2, ITA_PLACE_SECOND = 3,
                  ITA_PLACE_AFTER = 4, ITA_PLACE_DOWN = 5;

// A first-season fixture list: the clubs' long names, and each round's date (day, month
// from 0; months before July in the second year) and pairs (home, away) of name indexes.
struct ITA_FIXED_LIST {
  const char* const* names;
  int clubs;
  int rounds;
  const int8_t (*dates)[2];
  const int8_t* pairs;  // rounds x clubs / 2 pairs, round by round
  int16_t first_year;
};

class ITA_LEAGUE : public NAT_LEAGUE {
 public:
  // `decider` is the deciding round's row, sized at run time by the ties.
  ITA_LEAGUE(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules, const ITA_FIXED_LIST& list,
             const NAT_CUP_ROW& decider, bool order_every_tie);

  int setup_edition() override;
  bool fill_table() override;
  int load_from_disk(int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  void next_edition() override;

  // The kind of every final position, position 1 first.
  virtual std::vector<uint8_t> place_kinds() = 0;
  // Rows i and i + 1 (from 0) are level on points across a boundary of the kinds.
  bool boundary_tie(int i, const std::vector<uint8_t>& kinds) const;
  // The check once every game is played: the level clubs of a boundary stand in
  // head-to-head order and the deciders start (true), or the table is closed at once.
  bool check_deciders();
  // The deciders' stage of the listed pairs; false (reported) when it cannot be built.
  bool start_deciders();
  // The final outcomes from the table's order, then the prize money and the positions
  // that waited for them.
  void close_table();
  // The fixed list for the first edition; a list naming a club the table does not hold is
  // dropped, and the generated schedule is played.
  void add_fixed_fixtures();
  // The deciding round of `ties` ties.
  std::vector<CUP_ROUND> decider_rounds(int ties) const;

  uint8_t decider_ties = 0;
  // Whether the level clubs of a boundary are put in head-to-head order before their
  // decider; a division whose tie-breaks already rank them keeps the table's order.
  bool head_to_head_order = true;
  // The most deciding ties a saved edition may hold; 0: one for every two clubs.
  uint8_t decider_ties_max = 0;
  const ITA_FIXED_LIST fixed_list;
  const NAT_CUP_ROW decider_row;
  const bool order_every_tie;

 private:
  bool first_edition_ = true;
  bool own_fields_bad_ = false;
};

class ITA_SER_B final : public ITA_LEAGUE {
 public:
  ITA_SER_B(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  std::vector<uint8_t> place_kinds() override;
};

// The first-season list of Serie B, and its clubs' names.
const ITA_FIXED_LIST& ita_ser_b_fixed_list();
