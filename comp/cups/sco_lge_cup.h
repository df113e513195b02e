// The Scottish League Cup of the 40 (from 2000, 42) league clubs, from July to March. Its
// entrants are chosen once the season's European places are settled: the clubs playing
// in Europe (at most seven) enter at the third round.
#pragma once
#include <cstdio>

#include "comp/english_shared.h"

constexpr int SCO_LGE_CUP_MAX_EUROPEAN = 12;  // the saved field's limit
constexpr int SCO_LGE_CUP_LATE_ENTRANTS = 7;  // the most that enter at the third round

class SCO_LGE_CUP final : public ENG_CUP {
 public:
  SCO_LGE_CUP(int16_t year, COMP_RECORD* record);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  bool world_has_entrants() override;

  // The edition's clubs: 40 in 1999, else 42.
  int16_t edition_clubs() const { return year == 1999 ? 40 : 42; }

  uint8_t european_entrants = 0;

 private:
  // The inactive edition: an empty list and its round table.
  void await_entrants();
};
