// What the divisions and cups of the Republic of Ireland and of Northern Ireland share.
// Both nations run two divisions, the lower one holding a two-legged play-off between its
// play-off club and the upper one's; the premier division drives the season change of
// both. One body serves both nations, their numbers given as data. The English shared
// bodies do the construction, the table fill, the edition steps and the cup set-up.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "comp/english_shared.h"

// One byte of a projected-position triple rewritten: byte 0..2, from, to (from 0: none).
struct IRISH_BYTE_CHANGE {
  int8_t byte, from, to;
};

// The numbers of one division beyond the English ones.
struct IRISH_DIVISION_RULES {
  ENG_DIVISION_RULES base;
  int8_t meetings;
  int8_t bottom_playoff;
  int8_t subs_named;
  uint8_t ruling_body;
  int16_t league_flags;
  IRISH_BYTE_CHANGE own_changes[2];  // the division's own projected positions as stored
};

// The two divisions' common base: the rules of both nations' divisions on the English body.
class IRISH_LEAGUE : public ENG_LEAGUE {
 public:
  IRISH_LEAGUE(int16_t year, COMP_RECORD* record, const IRISH_DIVISION_RULES& rules, int stage_slots);

  int setup_edition() override;
  // The division's own table stores its projected positions with the class's changes.
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;

  const IRISH_DIVISION_RULES irish;
};

// A premier division: its next edition moves the clubs between it and the division below,
// then restarts both.
class IRISH_PREMIER : public IRISH_LEAGUE {
 public:
  IRISH_PREMIER(int16_t year, COMP_RECORD* record, const IRISH_DIVISION_RULES& rules);
  void next_edition() override;
};

// The play-off of a lower division: its dates and the places it stands for.
struct IRISH_PLAYOFF_RULES {
  const int32_t* premier;     // index global of the division above
  int8_t draw_day, draw_month, leg_day, leg_month;
  uint8_t days_between;
  int8_t premier_won, premier_lost;  // a premier club's places after winning or losing it
};

// A lower division with its play-off as stage 0.
class IRISH_PLAYOFF_DIVISION : public IRISH_LEAGUE {
 public:
  IRISH_PLAYOFF_DIVISION(int16_t year, COMP_RECORD* record, const IRISH_DIVISION_RULES& rules,
                         const IRISH_PLAYOFF_RULES& playoff);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // The play-off calendar; the league calendar is the final class's.
  std::unique_ptr<STAGE_CALENDAR> playoff_calendar() const;
  virtual std::unique_ptr<STAGE_CALENDAR> league_calendar() = 0;
  void advance_stage() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int division, int32_t second_value, int detailed, COMP_TEXT* text) override;
  // The premier division's object, or none.
  LEAGUE* premier() const;

  const IRISH_PLAYOFF_RULES playoff;
};

// The league calendars: the Irish premier division's 33 rounds or the first division's
// 36; the Northern Irish 36, whose rounds 23 on fall on `late_weekday`.
std::unique_ptr<STAGE_CALENDAR> ire_league_calendar(int year, bool first_division);
std::unique_ptr<STAGE_CALENDAR> nir_league_calendar(int year, int late_weekday);
// The Irish Christmas round at calendar index i: 26 December moved to its nearest Sunday,
// or, when that Sunday is 24 or 25 December, the Wednesday evening nearest 22 December.
void ire_write_christmas_round(std::vector<ROUND_RECORD>& calendar, int i, int year);
// The Northern Irish Christmas block: rounds 21 and 22 (indexes 20, 21) by the day d of
// December that round 20 (index 19) fell on.
void nir_write_christmas_block(std::vector<ROUND_RECORD>& calendar, int year);

// ---- The cups ----

// One cup round of these nations: the English row, then the prizes (winner -1: a share
// of the pot) and the draw flags.
struct IRISH_CUP_ROW {
  ENG_CUP_ROW round;
  int32_t winner_prize, loser_prize;
  int16_t draw_flags;
};
// The round table; `next_year_before` is the first month that belongs to the edition year.
std::vector<CUP_ROUND> irish_cup_rounds(const IRISH_CUP_ROW* rows, int count, int year, int next_year_before);

// The cups' common base: the English cup set-up with these nations' rules.
class IRISH_CUP : public ENG_CUP {
 public:
  // `home` is the nation's premier division: a world without its clubs runs no cup.
  IRISH_CUP(int16_t year, COMP_RECORD* record, const char* source, int32_t pot, uint8_t ruling_body,
            int8_t subs_named, bool ranked, const int32_t* home);
  void next_edition() override;
  bool world_has_entrants() override;
  // Loads or starts the edition, then ranks its clubs.
  void construct_ranked();

  // Last season's winners of the two competitions, in that order; when one club won both,
  // the first competition's runner-up takes position 0 (`replace_first`) or 1. False
  // (reported) when a club is missing: no match with an empty place is played.
  bool choose_history_pair(int32_t first, int32_t second, bool replace_first);
  // The clubs of the drawn divisions in club order, each with a random seed below
  // `seed_range`, put in seed order (highest first, equal seeds the lower reputation
  // first); then the clubs of `after` (-1 none) with seed 1. Every division named must
  // hold exactly ten clubs, or the list is not made (reported).
  bool choose_seeded_divisions(std::initializer_list<int32_t> drawn, int seed_range, int32_t after);
  // The clubs of the world whose division is the record, in club order.
  static std::vector<CLUB*> clubs_of(int32_t division);

  const bool ranked;
  const int32_t* const home;
};
