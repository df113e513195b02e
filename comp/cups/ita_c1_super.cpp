/*
 * Runs a one-match cup whose two clubs are handed in from outside. enter_champion fills the two
 * places in order of arrival, and the second arrival starts the edition if it is not yet detailed.
 * Until then is_complete and record_winners answer for the waiting edition in place of the base.
 * next_edition empties the places and waits again, and the pair is saved so that a wait survives a
 * reload.
 */
#include "comp/cups/ita_c1_super.h"

#include "comp/comp_stats.h"
#include "comp/leagues/ita_ser_b.h"
#include "database/database.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kItaC1SuperSource = "ita_c1_super";
constexpr int16_t kItaC1SuperRules = CUP_RULE_FIXED | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NAT_CUP_ROW kItaC1SuperRound = {15, MAY, ENG_MON, 21, MAY, ENG_SUN, AFT, 0, 0, 2, 1, 2, 0, 1, 0, 0, kItaC1SuperRules, 0,
                                      6, 0, 0, 0};
}  // namespace

ITA_C1_SUPER::ITA_C1_SUPER(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kItaC1SuperSource, 0, ITA_LEAGUE_BODY, 7, 3) {
  // Called in this constructor's body, so any virtual call it makes reaches this class's overrides
  // and finds champions already initialised.
  construct();
  if (!complete) wait_for_champions();
}

void ITA_C1_SUPER::wait_for_champions() {
  await_edition(2);
  if (!stats) stats = new COMP_STATS(this);
}

bool ITA_C1_SUPER::choose_entrants() {
  if (!champions[0] || !champions[1]) return false;
  set_entrants({champions[0], champions[1]});
  return true;
}

void ITA_C1_SUPER::enter_champion(CLUB* club) {
  // A repeated club is ignored; it would otherwise take both places and meet itself.
  if (!club || club == champions[0] || club == champions[1]) return;
  if (!champions[0])
    champions[0] = club;
  else if (!champions[1])
    champions[1] = club;
  else
    return;
  if (champions[1] && !detailed) start_awaited_edition();
}

std::unique_ptr<STAGE_CALENDAR> ITA_C1_SUPER::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(&kItaC1SuperRound, 1, year);
  return table;
}

bool ITA_C1_SUPER::is_complete(int with_stages, int flag) {
  // Without both champions by the match day the edition ends without a winner.
  if (!detailed) return rounds && round_count > 0 && round_match_date(0).is_before(current_date);
  return NAT_CUP::is_complete(with_stages, flag);
}

void ITA_C1_SUPER::record_winners() {
  if (detailed) NAT_CUP::record_winners();
}

void ITA_C1_SUPER::next_edition() {
  // Emptied before the wait begins, or the next arrival would find both places full and be
  // dropped.
  champions[0] = champions[1] = nullptr;
  delete[] cup_teams;
  cup_teams = nullptr;
  advance_awaited_year();
  wait_for_champions();
}

int ITA_C1_SUPER::load_own_fields(std::FILE* f) {
  std::vector<CLUB*> list;
  // A failed read returns before champions is touched.
  if (!nat_read_club_list(f, 2, list, kItaC1SuperSource)) return 0;
  champions[0] = list[0];
  champions[1] = list[1];
  return 1;
}

void ITA_C1_SUPER::save_own_fields(std::FILE* f) { nat_write_club_list(f, {champions[0], champions[1]}); }
