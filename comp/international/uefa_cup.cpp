#include "comp/international/uefa_cup.h"

#include <algorithm>

#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "comp/fixture.h"
#include "comp/international/club_cups.h"
#include "comp/international/european_cup.h"
#include "comp/international/intertoto_cup.h"
#include "comp/international/nations_cup.h"
#include "comp/national_shared.h"
#include "comp/uefa_seeding.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "comp/comp_file.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "uefa_cup";
using namespace eng_cal;

constexpr int16_t kSecondLeg = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kGoldenGoal = 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int32_t kPotShare = -1;
constexpr int16_t kPreliminaryCode = 160;
constexpr int32_t kFinalPrize = 1500000;
// Days a first-round draw waits for the Intertoto winners before stand-ins take their places.
constexpr int kIntertotoGrace = 3;
constexpr int kIntertotoLatest = 7;  // days before the round's matches the winners may come

NAT_CUP_ROW uefa_row(int8_t draw_day, int8_t draw_month, int8_t match_day, int8_t match_month, int8_t match_weekday,
                     int16_t code, int16_t teams, int16_t entrants, int16_t first, int8_t days, int16_t rules,
                     int8_t kind, int16_t draw_flags) {
  // Common shape of a row: a Friday draw, two legs and half as many ties as teams. Extra time and
  // penalties stand in the second leg's rules, so a level first leg simply ends.
  return {draw_day, draw_month, ENG_FRI,  match_day, match_month, match_weekday, EVE,       0, code, teams,
          static_cast<int16_t>(teams / 2), entrants, first, 2, days, 0, rules, kSecondLeg, kind, draw_flags,
          kPotShare, 0};
}

bool uefa_team_less(const CUP_TEAM& a, const CUP_TEAM& b) { return compare_cup_teams_seed_down(a, b); }
}  // namespace

std::vector<CUP_ROUND> uefa_cup_rounds(int p, int year) {
  // The preliminary winners take this many places in the qualifying round, so its new entrants
  // shrink by the same number and later first places move up by it.
  const auto half = static_cast<int16_t>(p / 2);
  std::vector<NAT_CUP_ROW> rows;
  if (p > 0) {
    // Takes team places 0 to p - 1, all of them new entrants.
    NAT_CUP_ROW pre = uefa_row(28, JUN, 6, JUL, ENG_THU, kPreliminaryCode, static_cast<int16_t>(p),
                               static_cast<int16_t>(p), 0, 14, CUP_RULE_FIXED, 7, 0);
    pre.draw_weekday = ENG_WED;
    rows.push_back(pre);
  }
  rows.push_back(uefa_row(28, JUL, 10, AUG, ENG_THU, 220, 82, static_cast<int16_t>(82 - half),
                          static_cast<int16_t>(p), 14, 0, 7, CUP_DRAW_NATIONS_APART));
  // 41 qualifying winners and 55 new entrants make 96. With p = 32, the rounds before used places
  // 0 to 97, so this one starts at 98 and ends at 152; the round with code 30 then takes 153 to
  // 160, the last of 161.
  rows.push_back(uefa_row(25, AUG, 14, SEP, ENG_THU, 10, 96, 55, static_cast<int16_t>(half + 82), 14, CUP_RULE_SEEDED,
                          7, CUP_DRAW_NATIONS_APART));
  rows.push_back(uefa_row(29, SEP, 19, OCT, ENG_THU, 20, 48, 0, 0, 14, 0, 7, CUP_DRAW_NATIONS_APART));
  rows.push_back(uefa_row(3, NOV, 23, NOV, ENG_THU, 30, 32, 8, static_cast<int16_t>(half + 137), 14, 0, 8, 0));
  rows.push_back(uefa_row(8, DEC, 1, MAR, ENG_THU, 40, 16, 0, 0, 7, 0, 8, 0));
  rows.push_back(uefa_row(9, MAR, 15, MAR, ENG_THU, ROUND_QUARTER_FINAL, 8, 0, 0, 7, 0, 8, 0));
  rows.push_back(uefa_row(23, MAR, 5, APR, ENG_THU, ROUND_SEMI_FINAL, 4, 0, 0, 14, 0, 8, 0));
  // With a single leg there is no return match to settle a draw, so the final has its deciding
  // rules in the first set and the second set is cleared.
  NAT_CUP_ROW final_row = uefa_row(20, APR, 16, MAY, ENG_WED, ROUND_FINAL, 2, 0, 0, 0, kGoldenGoal, 8, 0);
  final_row.legs = 1;
  final_row.second_rules = 0;
  final_row.venue = 4;
  final_row.winner_prize = kFinalPrize;
  rows.push_back(final_row);
  std::vector<CUP_ROUND> table = nat_cup_rounds(rows.data(), static_cast<int>(rows.size()), year, JUN);
  for (int r = 0; r < static_cast<int>(table.size()); ++r) nc_set_tie_slots(table.data(), r, nullptr, 0);
  return table;
}

UEFA_CUP::UEFA_CUP(int16_t edition_year, COMP_RECORD* rec) {
  set_european_club_cup(*this, edition_year, rec);
  prize_pot = UEFA_CUP_POT;
  // A loaded edition must not go on to start_edition, which would replace its team list with a new
  // one.
  if (load_from_disk(1) == 1) return;
  spare_byte = 0;
  if (!stats) stats = new COMP_STATS(this);
  start_edition();
}

UEFA_CUP::~UEFA_CUP() {
  // Cleared before free_edition so that later clean-up does not meet a freed pointer.
  delete[] entrants;
  entrants = nullptr;
  free_edition();
}

// A null reason stops the edition without a report, for worlds that simply lack the clubs.
void UEFA_CUP::stop_edition(int line, const char* why) {
  if (why) report_failure(kSource, line, why);
  spare_byte = 1;
  finished = 1;
}

bool UEFA_CUP::start_edition() {
  if (uefa_seeding) uefa_seeding->update(0);
  if (!build_team_list()) return false;
  // The calendar is built from the preliminary count, so this can only follow build_team_list.
  if (!set_up_club_cup_rounds(*this)) {
    stop_edition(__LINE__, "the UEFA cup's rounds could not be set up");
    return false;
  }
  return true;
}

void UEFA_CUP::next_edition() {
  clear_club_cup_for_next_year(*this);
  start_edition();
}

bool UEFA_CUP::is_complete(int with_stages, int flag) {
  // A stopped edition may have no rounds, so the base class's check is not asked.
  if (edition_stopped()) return true;
  return CUP::is_complete(with_stages, flag);
}

bool UEFA_CUP::build_team_list() {
  std::vector<CUP_TEAM> teams;
  int p = 0;
  // The nations' own teams sit at the end of the club table and are left out of the scan.
  const int32_t end = db_club_count - db_nation_club_count;
  // The list has room for 161: further qualified clubs are left out.
  for (int32_t c = 0; c < end && static_cast<int>(teams.size()) < UEFA_CUP_TEAM_ROOM; ++c) {
    const CLUB& club = db_clubs[c];
    // Clubs in no European cup hold -1 in european_comp, so a negative record_id would match them
    // all.
    if (record_id < 0 || club.european_comp != record_id) continue;
    teams.push_back({club.id, static_cast<int8_t>(club.european_entry), CUP_TEAM_IN});
    if (club.european_entry >= UEFA_CUP_PRELIMINARY_ENTRY) ++p;
  }
  // The preliminary clubs are paired off, hence an even count; 32 of them lead to 16 + 145 = 161
  // places, the full room of the list.
  if (p % 2 != 0 || p > UEFA_CUP_MAX_PRELIMINARY) {
    stop_edition(__LINE__, "the UEFA cup's preliminary round needs an even count of at most 32 clubs");
    return false;
  }
  // With p = 32 this is 16 + 118 = 134 clubs: 32 in the preliminary round, 66 more in the
  // qualifying round and 36 in the first round.
  const int used = p / 2 + UEFA_CUP_QUALIFIED;
  if (static_cast<int>(teams.size()) < used) {
    // None at all, or a world too small for the field: no edition, and nothing to report.
    stop_edition(__LINE__, teams.empty() || !world_fills_european_cups() ? nullptr
                                                                        : "too few clubs qualified for the UEFA cup");
    return false;
  }
  // Places are positional, so the order made here decides where each club enters. The sort is
  // stable: clubs that compare equal stay in club table order.
  std::stable_sort(teams.begin(), teams.begin() + used, uefa_team_less);
  preliminary = static_cast<uint8_t>(p);
  // Always 27 more than used. Those places get club -1, which fill_open_places later looks for.
  const int count = p / 2 + UEFA_CUP_TEAMS;
  delete[] cup_teams;
  cup_teams = new CUP_TEAM[static_cast<std::size_t>(count)];
  team_count = static_cast<int16_t>(count);
  delete[] entrants;
  // Sized for the whole team list although only clubs with entry byte 1 are put in now;
  // entrant_count tells how much is in use.
  entrants = new ENTRANT[static_cast<std::size_t>(count)];
  entrant_capacity = static_cast<int16_t>(count);
  entrant_count = 0;
  for (int i = 0; i < count; ++i) {
    cup_teams[i] = i < used ? teams[static_cast<std::size_t>(i)] : CUP_TEAM{-1, 0, CUP_TEAM_IN};
    if (i < used && teams[static_cast<std::size_t>(i)].seed == 1)
      entrants[entrant_count++] = ENTRANT{teams[static_cast<std::size_t>(i)].club, UEFA_CUP_STATUS_QUALIFIED, 0};
  }
  return true;
}

std::unique_ptr<STAGE_CALENDAR> UEFA_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  // Uses the stored count, so a loaded edition gets the same rounds as when it was started.
  table->cup_rounds = uefa_cup_rounds(preliminary, year);
  return table;
}

int UEFA_CUP::process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) {
  return process_european_cup_fixture(*this, fixture, match);
}

int UEFA_CUP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                   int flag) {
  // Releases the club when its run ends. The record_id test leaves alone a club that has meanwhile
  // been assigned to another cup.
  if (CLUB* c = club ? club_at(club->id) : nullptr;
      c && c->european_comp == record_id &&
      (outcome == CUP_TEAM_WINNER || outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT || outcome == -1))
    c->european_comp = -1;
  return CUP::record_staff_honours(club, outcome, stage, audience, fixture, flag);
}

int16_t UEFA_CUP::collect_teams(std::vector<CLUB*>& out, int kind) {
  out.clear();
  // Counted back from the final so that a preliminary round does not shift the answer: kind 1
  // gives round 0 of 8 or round 1 of 9, the qualifying round both times. Kind 2 is the first round
  // and kind 3 the round of 16 teams.
  const int back = kind == 1 ? 8 : kind == 2 ? 7 : kind == 3 ? 4 : 0;
  const int r = round_count - back;
  if (back > 0 && r >= 0 && r < round_count && rounds && tie_table && tie_table[r]) {
    for (int t = 0; t < rounds[r].tie_count; ++t)
      for (int16_t team : {tie_table[r][t].team_a, tie_table[r][t].team_b})
        if (CLUB* c = team_club(team)) out.push_back(c);
    return static_cast<int16_t>(out.size());
  }
  // Reached for other kinds, and for a round that has no ties yet: the whole team list, without
  // its empty places.
  for (int i = 0; cup_teams && i < team_count; ++i)
    if (CLUB* c = team_club(i)) out.push_back(c);
  return static_cast<int16_t>(out.size());
}

// ---- Places nobody hands in ---------------------------------------------------------------

bool UEFA_CUP::place_still_awaited(int place, int round, const DATE& date) {
  // Counting from the end keeps the bands fixed whatever the preliminary count: place 118 of 145
  // and place 134 of 161 are both 27 from the end. The bands are tested from the smallest up, so
  // each test only sees what the former ones left.
  const int from_end = team_count - place;
  auto* champions = dynamic_cast<EUROPEAN_CUP*>(comp_object(idx::EUROPEAN_CHAMPIONS_CUP));
  // A champions cup of another year can no longer send clubs to this edition.
  const bool champions_running = champions && !champions->edition_stopped() && champions->year == year;
  if (from_end <= UEFA_CUP_THIRDS_FROM_END)
    return champions_running && champions->last_stage < EUROPEAN_CUP_SECOND_PHASE_STAGE;
  if (from_end <= UEFA_CUP_LOSERS_FROM_END) return champions_running && champions->last_stage < 0;
  if (from_end <= UEFA_CUP_INTERTOTO_FROM_END) {
    const auto* intertoto = dynamic_cast<const INTERTOTO_CUP*>(comp_object(idx::INTER_TOTO_CUP));
    if (!intertoto) return false;
    // Works from the planned dates, built afresh, not from the dates held in rounds.
    const std::vector<CUP_ROUND> planned = uefa_cup_rounds(preliminary, year);
    if (round < 0 || round >= static_cast<int>(planned.size())) return false;
    const CUP_ROUND& plan = planned[static_cast<std::size_t>(round)];
    DATE due;
    due.set(plan.draw_day, year + plan.draw_year_offset);
    // A draw due on 25 August waits on the 25th, 26th and 27th whatever the Intertoto cup's state;
    // from the 28th the test below decides.
    if (date.is_before(due.add_days(kIntertotoGrace))) return true;
    // An Intertoto final played late (its summer dates moved for the leagues) still hands
    // its winners in, so long as the round can be drawn a week before its matches.
    DATE played;
    played.set(plan.match_day, year + plan.match_year_offset);
    return intertoto->year == year && !intertoto->winners_handed_over && date.is_before(played.subtract_days(kIntertotoLatest));
  }
  return false;
}

// Touches only places that are both empty and no longer awaited, so it can run daily without
// taking a place from a club still to come.
int UEFA_CUP::fill_open_places(int round) {
  if (!rounds || !cup_teams || round < 0 || round >= round_count) return 0;
  const CUP_ROUND& r = rounds[round];
  std::vector<int> open;
  for (int k = 0; k < r.new_entrants; ++k) {
    const int place = r.first_entrant + k;
    if (place >= 0 && place < team_count && cup_teams[place].club < 0 && !place_still_awaited(place, round, current_date))
      open.push_back(place);
  }
  if (open.empty()) return 0;
  auto* champions = dynamic_cast<CUP*>(comp_object(idx::EUROPEAN_CHAMPIONS_CUP));
  auto* intertoto = dynamic_cast<CUP*>(comp_object(idx::INTER_TOTO_CUP));
  // european_comp alone does not tell, because record_staff_honours resets it to -1 for clubs that
  // went out; the team and entrant lists still name them.
  auto in_a_european_cup = [&](const CLUB& club) {
    if (cup_team_index(club.id) >= 0) return true;
    if (intertoto && intertoto->cup_team_index(club.id) >= 0) return true;
    for (int i = 0; champions && champions->entrants && i < champions->entrant_count; ++i)
      if (champions->entrants[i].club == club.id) return true;
    return false;
  };
  std::vector<CLUB*> candidates;
  const int32_t end = db_club_count - db_nation_club_count;
  for (int32_t c = 0; c < end; ++c) {
    CLUB& club = db_clubs[c];
    const NATION* nation = nation_at(club.nation);
    if (club.european_comp != -1 || !nation || nation->continent != idx::EUROPE || in_a_european_cup(club)) continue;
    candidates.push_back(&club);
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  int filled = 0;
  for (int place : open) {
    if (filled >= static_cast<int>(candidates.size())) {
      report_failure(kSource, __LINE__, "no club left to take an open UEFA cup place");
      break;
    }
    const uint8_t status = team_count - place > UEFA_CUP_LOSERS_FROM_END ? UEFA_CUP_STATUS_FROM_INTERTOTO
                                                                         : UEFA_CUP_STATUS_FROM_CHAMPIONS;
    // The candidate is used up only on success; after a refusal the same club is tried for the
    // next open place.
    if (hand_club_into_cup(*this, *candidates[static_cast<std::size_t>(filled)], place, status, record_id)) ++filled;
  }
  if (filled > 0) rank_teams();
  return filled;
}

bool UEFA_CUP::daily_update(const DATE& date, int flag) {
  if (!edition_stopped() && !finished && rounds) {
    // Finds the first round whose first tie is missing or not drawn.
    int next = 0;
    while (next < round_count && tie_at(next, 0) && tie_at(next, 0)->state != CUP_TIE_NOT_DRAWN) ++next;
    if (next < round_count && !date.is_before(round_draw_date(next))) fill_open_places(next);
  }
  return CUP::daily_update(date, flag);
}

// ---- The file -----------------------------------------------------------------------------

void UEFA_CUP::save_to_disk(int by_id) {
  if (rounds && cup_teams && tie_table) CUP::save_to_disk(by_id);
}

int UEFA_CUP::load_own_fields(std::FILE* file) {
  // Older saves do not hold the byte, so nothing is read and the file position stays right for
  // what follows.
  if (save_version_magnitude(save_version_id) < UEFA_CUP_PRELIMINARY_VERSION) {
    preliminary = 0;
    return 1;
  }
  uint8_t value = 0;
  if (!file || !read_fields(file, &value)) {
    cup_load_failed(kSource, __LINE__, "no preliminary-round count");
    return 0;
  }
  // The same limits as in build_team_list, because the round table is computed from this number;
  // the field is set only once the value has passed.
  if (value % 2 != 0 || value > UEFA_CUP_MAX_PRELIMINARY) {
    cup_load_failed(kSource, __LINE__, "the preliminary-round count is odd or above 32");
    return 0;
  }
  preliminary = value;
  return 1;
}

void UEFA_CUP::save_own_fields(std::FILE* file) {
  if (file) write_fields(file, &preliminary);
}
