// The FA cup: 152 clubs from the non-league pool up to the premier division in nine
// rounds with replays. Its entrants are chosen on 3 October; English clubs of that year's
// club world championship enter at the fifth round proper (in 1999 one such club stays
// out unless its manager chose to enter).
#pragma once
#include <cstdio>

#include "comp/english_shared.h"
#include "database/index_globals.h"

// fifth_round_choice
constexpr uint8_t FA_CUP_NOT_ASKED = 0;
constexpr uint8_t FA_CUP_ASKED = 1;
constexpr uint8_t FA_CUP_ENTER_LATE = 2;
constexpr uint8_t FA_CUP_OLD_SAVE = 3;
// Saves from this version on hold fifth_round_choice.
constexpr int32_t FA_CUP_CHOICE_VERSION = 253954;
// The news of the bye question; parameter 0: 1 asked, 2 accepted, 3 refused.
constexpr int32_t NEWS_FA_CUP_BYE = 40;
constexpr int32_t FA_CUP_BYE_ASKED = 1, FA_CUP_BYE_ACCEPTED = 2, FA_CUP_BYE_REFUSED = 3;

struct STAFF;

class ENG_FA_CUP final : public ENG_CUP {
 public:
  ENG_FA_CUP(int16_t year, COMP_RECORD* record);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;

  // The English clubs of this year's club world championship (at most two).
  std::vector<CLUB*> world_championship_clubs() const;
  // A world without the league's lower divisions does not run the cup.
  bool world_has_entrants() override { return eng_division_has_clubs(idx::ENGLISH_THIRD_DIVISION); }
  // True while the manager's question about entering at the fifth round is open.
  bool is_bye_question_open() const { return fifth_round_choice == FA_CUP_ASKED; }

  uint8_t fifth_round_choice = FA_CUP_NOT_ASKED;
  uint8_t late_entrants = 0;  // k: clubs entering at the fifth round proper
  uint8_t withdrawn = 1;      // 1: one world-championship club stays out (151 clubs)
};

// The question of the bye news: whether the club enters the cup at the fifth round. Its
// answer goes to the cup and to the manager's stored item of the key; 0 when it cannot
// open.
int open_cup_bye_dialog(const STAFF* manager, int32_t key);
// The question's answer (DIALOG_YES or DIALOG_NO) for the open question.
void answer_cup_bye(int32_t answer);
