/*
 * Runs the second phase of the championship on top of the league table. The first advance_stage
 * call enters build_second_phase, which refreshes the points history, sends down the two worst
 * averages and deals the remaining clubs out to the Championship and the Playoff. Later results
 * reach record_staff_honours, which reorders the table after Championship wins and moves beaten
 * clubs into the Playoff's empty places. The two knock-outs sit in stages and can be reached once
 * last_stage has come to their index.
 */
#include "comp/leagues/bra_nat_first.h"

#include "comp/average_table.h"
#include "comp/comp_records.h"
#include "comp/conmebol_seeding.h"
#include "comp/cup.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/leagues/bra_nat_lower.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kBraFirstSource = "bra_nat_first";
constexpr int32_t kBraFirstWinnerMoney = 1000000;
constexpr int16_t kBraFirstPlaceCode = 1052;
constexpr int16_t kBraFirstPlaceWeight = 40;
constexpr int8_t kBraFirstSeedGames = 23;
constexpr int kBraFirstSeeds = 20;

// The fifth value, the number relegated by table place, is 0 here where the lower divisions pass 2
// and 6: build_second_phase picks the clubs that go down by their averages.
NAT_DIVISION_RULES bra_first_rules() {
  return {{kBraFirstSource, BRA_NATIONAL_CLUBS, 8, 0, 0, nullptr, &idx::BRAZILIAN_NATIONAL_SECOND_DIVISION, true, true, -1,
           -1, 0, 0, 0, false},
          BRA_NATIONAL_BODY, 5, 3, {TIE_BREAK_WINS, TIE_BREAK_GOAL_DIFFERENCE, 0, 0},
          LEAGUE_QUALIFY_GROUP, -1, NAT_SCAN::stop, false};
}

// Last season's points of the clubs that play this one, best first.
const AVERAGE_SEED kBraFirstSeed[kBraFirstSeeds] = {
    {&idx::SPORT_CLUB_CORINTHIANS_PAULISTA, {46, 0}, {kBraFirstSeedGames, 0}},
    {&idx::SOCIEDADE_ESPORTIVA_PALMEIRAS, {45, 0}, {kBraFirstSeedGames, 0}},
    {&idx::CORITIBA_FOOTBALL_CLUB, {42, 0}, {kBraFirstSeedGames, 0}},
    {&idx::SANTOS_FUTEBOL_CLUBE, {41, 0}, {kBraFirstSeedGames, 0}},
    {&idx::SPORT_CLUB_DO_RECIFE, {40, 0}, {kBraFirstSeedGames, 0}},
    {&idx::ASSOCIACAO_PORTUGESA_DE_DESPORTOS, {40, 0}, {kBraFirstSeedGames, 0}},
    {&idx::CRUZEIRO_ESPORTE_CLUBE, {37, 0}, {kBraFirstSeedGames, 0}},
    {&idx::GREMIO_FOOT_BALL_PORTO_ALEGRE, {36, 0}, {kBraFirstSeedGames, 0}},
    {&idx::CLUBE_ATLETICO_MINEIRO, {36, 0}, {kBraFirstSeedGames, 0}},
    {&idx::CLUBE_DE_REGATAS_VASCO_DA_GAMA, {34, 0}, {kBraFirstSeedGames, 0}},
    {&idx::CLUBE_DE_REGATAS_FLAMENGO, {33, 0}, {kBraFirstSeedGames, 0}},
    {&idx::SPORT_CLUB_INTERNACIONAL, {32, 0}, {kBraFirstSeedGames, 0}},
    {&idx::ESPORTE_CLUBE_VITORIA, {30, 0}, {kBraFirstSeedGames, 0}},
    {&idx::BOTAFOGO_FUTEBOL_CLUBE, {29, 0}, {kBraFirstSeedGames, 0}},
    {&idx::SAO_PAULO_FUTEBOL_CLUBE, {27, 0}, {kBraFirstSeedGames, 0}},
    {&idx::CLUBE_ATLETICO_PARANAENSE, {27, 0}, {kBraFirstSeedGames, 0}},
    {&idx::ASSOCIACAO_ATLETICA_PONTE_PRETA, {26, 0}, {kBraFirstSeedGames, 0}},
    {&idx::ESPORTE_CLUBE_JUVENTUDE, {26, 0}, {kBraFirstSeedGames, 0}},
    {&idx::GUARANI_FUTEBOL_CLUBE, {25, 0}, {kBraFirstSeedGames, 0}},
    {&idx::PARANA_CLUBE, {24, 0}, {kBraFirstSeedGames, 0}},
};

// The Playoff: 9th to 16th in round 1, the Championship's quarter-final losers in round 2
// and its semi-final losers in round 4.
constexpr int16_t kBraPlayoffRules = CUP_RULE_FIXED;
constexpr int16_t kBraPlayoffSecondLeg = 0x804;
// The club counts chain through the rounds: 8 leave 4, 4 quarter-final losers make 8 again, those
// leave 4 and then 2, 2 semi-final losers make 4, and 2 reach the final. The entrants, 8 + 4 + 2,
// must add up to BRA_PLAYOFF_CLUBS.
const NAT_CUP_ROW kBraPlayoffRounds[5] = {
    {3, NOV, ENG_MON, 9, NOV, ENG_SUN, AFT, 0, 10, 8, 4, 8, 0, 2, 3, 0, kBraPlayoffRules, kBraPlayoffSecondLeg, 5,
     CUP_DRAW_HIGHER_SEED_AT_HOME, kBraFirstWinnerMoney, 0},
    {17, NOV, ENG_MON, 23, NOV, ENG_SUN, AFT, 0, 20, 8, 4, 4, 8, 2, 3, 0, kBraPlayoffRules, kBraPlayoffSecondLeg, 5,
     CUP_DRAW_HIGHER_SEED_AT_HOME, kBraFirstWinnerMoney, 0},
    {27, NOV, ENG_THU, 30, NOV, ENG_SUN, AFT, 0, 30, 4, 2, 0, 0, 2, 3, 0, kBraPlayoffRules, kBraPlayoffSecondLeg, 5,
     CUP_DRAW_HIGHER_SEED_AT_HOME, kBraFirstWinnerMoney, 0},
    {4, DEC, ENG_THU, 7, DEC, ENG_SUN, AFT, 0, 40, 4, 2, 2, 12, 2, 3, 0, kBraPlayoffRules, CUP_RULE_PENALTIES | 0x4, 5,
     CUP_DRAW_HIGHER_SEED_AT_HOME, kBraFirstWinnerMoney, 0},
    {11, DEC, ENG_THU, 14, DEC, ENG_SUN, AFT, 4, 150, 2, 1, 0, 0, 1, 3, 0, CUP_RULE_FIXED | CUP_RULE_PENALTIES,
     CUP_RULE_PENALTIES | 0x4, 5, CUP_DRAW_HIGHER_SEED_AT_HOME, kBraFirstWinnerMoney, 0},
};
// The Playoff's first eight by their place among the clubs not relegated, and their seeds.
constexpr int kBraPlayoffPlaces[8] = {8, 15, 11, 12, 9, 14, 10, 13};
// The last six seeds only hold the place: record_staff_honours overwrites each with the position +
// 1 of the club that drops in.
constexpr int8_t kBraPlayoffSeeds[BRA_PLAYOFF_CLUBS] = {8, 15, 11, 12, 9, 14, 10, 13, 1, 1, 1, 1, 1, 1};
}  // namespace

// construct_national builds nothing in a world without the pyramid, so the history is seeded only
// when `complete` is set. A history that is already there is kept.
BRA_NAT_FIRST::BRA_NAT_FIRST(int16_t year, COMP_RECORD* record) : BRA_NATIONAL(year, record, bra_first_rules(), 2) {
  weight = 10;
  construct_national();
  if (complete && !averages) init_points_history();
}

int BRA_NAT_FIRST::load_from_disk(int flag) {
  const int loaded = BRA_NATIONAL::load_from_disk(flag);
  // A damaged record is read as free, so no walk of the history meets it.
  if (loaded == 1) AVERAGE_TABLE(*this, kBrazilianAverages).validate();
  return loaded;
}

void BRA_NAT_FIRST::init_points_history() {
  AVERAGE_TABLE(*this, kBrazilianAverages)
      .seed(BRA_NATIONAL_CLUBS, year, kBraFirstSeed, kBraFirstSeeds, record_id, -1);
}

// The table's points go in before the sort, so that the averages that decide relegation include
// this season's matches. Without rows the stored history is still sorted.
void BRA_NAT_FIRST::update_average_table(int new_season) {
  AVERAGE_TABLE table(*this, kBrazilianAverages);
  if (rows) table.set_points(rows, team_count);
  table.sort(new_season != 0);
  if (new_season && rows) table.clear_leavers(rows, team_count, record_id, true);
}

std::unique_ptr<STAGE_CALENDAR> BRA_NAT_FIRST::get_calendar(int32_t stage) {
  if (stage == -1) return league_phase_calendar(year, true);
  auto table = std::make_unique<STAGE_CALENDAR>();
  if (stage == kChampionshipStage) {
    table->stage_code = BRA_CHAMPIONSHIP_CODE;
    table->cup_rounds = knockout_rounds(year, kBraFirstWinnerMoney);
    return table;
  }
  if (stage == kPlayoffStage) {
    table->stage_code = BRA_PLAYOFF_CODE;
    table->cup_rounds = nat_cup_rounds(kBraPlayoffRounds, 5, year, JAN);
    return table;
  }
  return nullptr;
}

// A stage counts only once last_stage has reached it. An empty slot, or one that holds something
// other than a CUP, also gives none.
CUP* BRA_NAT_FIRST::championship() {
  return last_stage >= kChampionshipStage && stages ? dynamic_cast<CUP*>(stages[kChampionshipStage]) : nullptr;
}

CUP* BRA_NAT_FIRST::playoff() {
  return last_stage >= kPlayoffStage && stages ? dynamic_cast<CUP*>(stages[kPlayoffStage]) : nullptr;
}

// One call takes last_stage from -1 to 0 here and, when the Championship could be built, on to 1
// in build_second_phase. With two slots, a further call is then reported and changes nothing.
void BRA_NAT_FIRST::advance_stage() {
  if (last_stage >= stage_capacity - 1) {
    report_failure(kBraFirstSource, __LINE__);
    return;
  }
  const bool first = last_stage == -1;
  ++last_stage;
  if (first) build_second_phase();
}

// The order matters: averages, then relegations, then the list of places, because a relegated club
// must not enter either knock-out however high it finished. If the 3rd and the 22nd go down, the
// Championship takes the table's 1st, 2nd and 4th to 9th, and the Playoff the 10th to 17th.
void BRA_NAT_FIRST::build_second_phase() {
  update_average_table(0);
  AVERAGE_TABLE history(*this, kBrazilianAverages);
  int marked = 0;
  for (int i : history.worst_first(team_count)) {
    if (marked >= kRelegatedOnAverage) break;
    CLUB* club = history.club_at(i);
    TABLE_ROW* row = club ? find_row(club) : nullptr;
    // A club with a history but no row here, or one already marked, does not use up one of the two
    // relegations.
    if (!row || row->outcome == ROW_RELEGATED) continue;
    row->outcome = ROW_RELEGATED;
    // Stage -2 passes by the rewriting that BRA_NATIONAL::set_team_outcome does for stage -1, so
    // the three 22s reach LEAGUE unchanged.
    set_team_outcome(club, -2, BRA_NATIONAL_CLUBS, BRA_NATIONAL_CLUBS, BRA_NATIONAL_CLUBS);
    last_relegated_club = club;
    result_news(club, FATE_RELEGATION, -1, nullptr, 0);
    ++marked;
  }
  std::vector<CLUB*> places;
  for (int i = 0; rows && i < team_count; ++i)
    if (rows[i].outcome != ROW_RELEGATED) places.push_back(club_at(rows[i].club));
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(kChampionshipStage);
  if (!table || !build_knockout(places, kChampionshipStage, BRA_CHAMPIONSHIP_CODE, table->cup_rounds)) return;
  last_stage = kChampionshipStage;
  // The Playoff takes 9th to 16th now; its last six places wait for the Championship's losers.
  std::unique_ptr<STAGE_CALENDAR> rounds = get_calendar(kPlayoffStage);
  if (places.size() >= 16 && rounds) {
    // Entries 8 to 13 stay null; record_staff_honours fills them as clubs are knocked out of the
    // Championship.
    CLUB* clubs[BRA_PLAYOFF_CLUBS] = {};
    for (int i = 0; i < 8; ++i) clubs[i] = places[static_cast<std::size_t>(kBraPlayoffPlaces[i])];
    auto* stage = new CUP_STAGE(this, BRA_PLAYOFF_CLUBS, clubs, 5, record(), rounds->cup_rounds.data(), year,
                                kPlayoffStage, scope, BRA_PLAYOFF_CODE, 20, false, false, 0, kBraPlayoffSeeds);
    delete stages[kPlayoffStage];
    stages[kPlayoffStage] = stage;
    stage->advance_round(0);
  } else {
    report_failure(kBraFirstSource, __LINE__, "too few clubs for the Playoff");
  }
  // A later sort on wins and goal difference would undo the swaps made by reorder_after_win.
  freeze_order();
  last_stage = kPlayoffStage;
}

// Stage -1 handles league-phase outcomes, the other two stages knock-out results. The return value
// is 1 only for the club last relegated on average, with or without staff_records.
int BRA_NAT_FIRST::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE* fixture, int) {
  if (!club) return 0;
  const COMP_RECORD* rec = record();
  if (stage == -1) {
    if (!staff_records) return outcome == ROW_RELEGATED && club == last_relegated_club ? 1 : 0;
    if (outcome == ROW_QUALIFIED_FROM_GROUP) {
      staff_records->add_final_position(club, rec, year, kBraFirstPlaceCode, kBraFirstPlaceWeight);
    } else if (outcome == ROW_RELEGATED) {
      staff_records->add_relegation(club, rec);
      return club == last_relegated_club ? 1 : 0;
    }
    return 0;
  }
  TABLE_ROW* row = find_row(club);
  if (!row) return 0;
  if (stage == kChampionshipStage) {
    if (outcome == CUP_TEAM_IN || outcome == CUP_TEAM_WINNER) reorder_after_win(club, fixture);
    // reorder_after_win may have swapped whole rows, so the old pointer could now name the
    // opponent's row.
    row = find_row(club);
    if (outcome == CUP_TEAM_WINNER) {
      if (staff_records) staff_records->add_league_title(club, rec);
      row->outcome = ROW_CHAMPIONS;
    } else if ((outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT) && fixture) {
      // Rounds 0 and 1 are the quarter- and semi-finals, whose losers play on; the beaten finalist
      // of round 2 is finished. Four quarter-final losers fill entries 8 to 11 and two semi-final
      // losers 12 and 13.
      if (fixture->round_index <= 1) {
        // The loser takes the Playoff's first empty place.
        CUP* p = playoff();
        for (int i = 8; p && p->cup_teams && i < p->team_count; ++i)
          if (p->cup_teams[i].club == -1) {
            p->cup_teams[i].club = club->id;
            p->cup_teams[i].seed = static_cast<int8_t>(row->position + 1);
            break;
          }
      } else {
        row->outcome = ROW_OUT_OF_CONTENTION;
      }
    }
    return 0;
  }
  // The Playoff changes outcomes but not the row order, and a win before its final leaves no mark
  // here.
  if (stage == kPlayoffStage) {
    if (outcome == CUP_TEAM_WINNER) {
      if (conmebol_seeding) conmebol_seeding->set_stored_club(club);
    } else if (outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT) {
      row->outcome = ROW_OUT_OF_CONTENTION;
    }
  }
  return 0;
}

int BRA_NAT_FIRST::club_fate_text(int32_t club_id, int fate, int unused_1, int unused_2, const FIXTURE* fixture,
                                  int32_t value, int unused_3, int32_t second_value, int detailed_text, COMP_TEXT* text) {
  const CLUB* club = club_at(club_id);
  const bool playoff_tie = fixture && fixture->stage == kPlayoffStage;
  // The shared texts are skipped for Playoff ties because they would announce the Playoff's winner
  // as winner of the whole competition, when it has only qualified for the Copa Libertadores.
  if (!playoff_tie && bra_national_fate_text(text, club, record(), fate, fixture, detailed_text)) return 1;
  if (text && club) {
    if (!fixture && fate == FATE_RELEGATION && detailed_text) {
      nat_fate_text(text,
                    "{}<%s - Club Name(e.g.Boca Juniors)>{} have been relegated from the {}<%s - Competition "
                    "Name(e.g.Argentine Premier Division)>{} as a result of their poor average of points over the last "
                    "two seasons.",
                    club, record());
      return 1;
    }
    if (playoff_tie && !detailed_text && fate == CUP_TEAM_WINNER) {
      nat_fate_text(text, "{}<%s Team Name>{} qualify for {}<%s - Competition>{}", club,
                    comp_at(idx::SOUTH_AMERICAN_COPA_LIBERTADORES));
      return 1;
    }
    if (playoff_tie && !detailed_text && fate == CUP_TEAM_RUNNER_UP) {
      nat_fate_text(text, "{}<%s Team Name>{} lose in {}<%s - Competition>{} playoff final", club, record());
      return 1;
    }
  }
  return LEAGUE::club_fate_text(club_id, fate, unused_1, unused_2, fixture, value, unused_3, second_value, detailed_text,
                                text);
}
