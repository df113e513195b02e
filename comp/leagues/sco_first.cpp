/*
 * Runs a ten-club league whose clubs meet four times, and for the 1999 edition adds a three-club
 * play-off group as stage 0. advance_stage() waits until the premier division is complete, has its
 * outcomes set and then lets build_playoff_group() pick the clubs by those outcomes. The group's
 * results come back through record_staff_honours() and set_team_outcome(), which write them to the
 * table and statistics of the division each club belongs to. In other years there is no stage, and
 * these methods fall back on the plain league behaviour.
 */
#include "comp/leagues/sco_first.h"

#include <vector>

#include "comp/comp_stats.h"
#include "comp/league_stage.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kScoFirstSource = "sco_first";
const ENG_DIVISION_RULES kScoFirstRules{"sco_first", 10, 1, 0, 2, &idx::SCOTTISH_PREMIER_DIVISION, &idx::SCOTTISH_SECOND_DIVISION,
                                     false, true, -1, -1, 25000, 0, 0, false};
#define NO {{N, N}, {N, N}}
// The third value is the year offset: 0 is the edition's own year, 1 the year after.
#define SA(d, m, y) {d, m, y, ENG_SAT, AFT, NO}
// These 19 rounds, one holiday round and the 16 of spring make 36, which is nine opponents met
// four times.
const ENG_ROUND_ROW kScoFirstAutumn[19] = {
    SA(7, AUG, 0),  SA(14, AUG, 0), SA(21, AUG, 0), SA(28, AUG, 0), SA(4, SEP, 0),  SA(11, SEP, 0), SA(18, SEP, 0),
    SA(25, SEP, 0), SA(2, OCT, 0),  SA(16, OCT, 0), SA(23, OCT, 0), SA(30, OCT, 0), SA(6, NOV, 0),  SA(13, NOV, 0),
    SA(20, NOV, 0), SA(27, NOV, 0), SA(4, DEC, 0),  SA(11, DEC, 0), SA(18, DEC, 0),
};
const ENG_ROUND_ROW kScoFirstSpring[16] = {
    {3, JAN, 1, ENG_MON, EVE, NO}, SA(8, JAN, 1), SA(15, JAN, 1), SA(22, JAN, 1), SA(5, FEB, 1), SA(12, FEB, 1),
    SA(26, FEB, 1), SA(4, MAR, 1),  SA(18, MAR, 1), SA(25, MAR, 1), SA(1, APR, 1),  SA(8, APR, 1),
    SA(15, APR, 1), SA(22, APR, 1), SA(29, APR, 1), SA(6, MAY, 1),
};
#undef SA
#undef NO

// The result may be null, so the callers test it before use.
LEAGUE* sco_premier_division() { return as_league_comp(comp_object(idx::SCOTTISH_PREMIER_DIVISION)); }
}  // namespace

int16_t SCO_FIRST::division_size(int16_t) { return kScoFirstRules.clubs; }

SCO_FIRST::SCO_FIRST(int16_t year, COMP_RECORD* record)
    : SCO_LEAGUE(year, record, kScoFirstRules, year == 1999 ? 1 : 0) {
  construct();
}

// The places are set after the base call so that they replace what it put there. The 1999 edition
// sends one club up, two to the play-off and none down; later ones send one up and two down.
int SCO_FIRST::setup_edition() {
  ENG_LEAGUE::setup_edition();
  if (year == 1999)
    set_places(4, 1, 2, 0, 0);
  else
    set_places(4, 1, 0, 0, 2);
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> SCO_FIRST::get_calendar(int32_t stage) {
  // The last argument is the zero-based index of the reference round: 18 is the final autumn row,
  // 18 December, from which the holiday round is chosen.
  if (stage == -1) return lower_calendar(kScoFirstAutumn, 19, kScoFirstSpring, 16, 18);
  if (stage != 0) return nullptr;
  // The play-off group: three rounds at the ground the stadium manager picks.
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  table->stage_code = SCO_PLAYOFF_GROUP_CODE;
  // Three clubs meeting once need three rounds, with one club idle in each. Year offset 1 puts
  // them in the following calendar year, so the 1999 group is played in 2000.
  table->league_rounds.assign(3, empty_round_record());
  set_league_round_date(table->league_rounds, 0, 27, MAY, 1, ENG_SAT, AFT, year, 40);
  set_league_round_date(table->league_rounds, 1, 31, MAY, 1, ENG_WED, EVE, year, 40);
  set_league_round_date(table->league_rounds, 2, 4, JUN, 1, ENG_SAT, AFT, year, 40);
  return table;
}

void SCO_FIRST::next_edition() {
  SCO_LEAGUE::next_edition();
  // Only the 1999 edition has a stage: the play-off group.
  if (year != 1999) free_stages();
}

void SCO_FIRST::advance_stage() {
  // Stops a call with no free slot. In 1999 the first call compares -1 with 0 and passes; with no
  // slots it compares -1 with -1 and is reported.
  if (last_stage >= stage_capacity - 1) {
    report_failure(kScoFirstSource, __LINE__);
    return;
  }
  LEAGUE* premier = sco_premier_division();
  if (!premier || !premier->is_complete(0, 1)) return;  // asked again on a later day
  // build_playoff_group() finds the premier club by its ROW_RELEGATION_PLAYOFF outcome, so the
  // outcomes have to be set first.
  premier->set_table_outcomes();
  const bool none_yet = last_stage == -1;
  ++last_stage;
  if (none_yet) build_playoff_group();
}

// Puts the two first-division clubs and then the premier club into one list and creates stage 0
// from it. If a club, the calendar or the stage array is lacking, it returns and leaves the slot
// as it was.
void SCO_FIRST::build_playoff_group() {
  std::vector<CLUB*> clubs;
  // Rows need not lie in table order, so the outer loop walks the positions from 0 and the inner
  // one looks for the row holding each. The club placed second therefore enters the list before
  // the third.
  for (int p = 0; p < team_count; ++p)
    for (int i = 0; rows && i < team_count; ++i)
      if (rows[i].position == p && rows[i].outcome == ROW_PROMOTION_PLAYOFF) clubs.push_back(club_at(rows[i].club));
  if (clubs.size() != 2) {
    report_failure(kScoFirstSource, __LINE__, "the play-off group needs two first-division clubs");
    return;
  }
  LEAGUE* premier = sco_premier_division();
  CLUB* premier_club = nullptr;
  // The same walk through the premier table, ended once a club has been found.
  for (int p = 0; premier && premier->rows && p < premier->team_count && !premier_club; ++p)
    for (int i = 0; i < premier->team_count; ++i)
      if (premier->rows[i].position == p && premier->rows[i].outcome == ROW_RELEGATION_PLAYOFF)
        premier_club = club_at(premier->rows[i].club);
  if (!premier_club) return;
  clubs.push_back(premier_club);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(0);
  if (!table || !stages) {
    report_failure(kScoFirstSource, __LINE__);
    return;
  }
  const int8_t breaks[4] = {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_HEAD_TO_HEAD, 0};
  // The 2 matches the group's rule that its top two play in the premier division next season.
  const int8_t places[4] = {2, 0, 0, 0};
  stages[0] = new LEAGUE_STAGE(this, 3, clubs.data(), 1, record(), table->league_rounds.data(),
                               static_cast<int16_t>(table->league_rounds.size()), 3, 1, 5, breaks, places, year, 0,
                               SCO_PLAYOFF_GROUP_CODE, 20, SCOPE_NATION_CLUBS, 0, 0x22, -1, 0, PRIZE_NONE);
}

// Stage 0 is the play-off group and stage -1 the league table; other stages record nothing. Within
// the group, ROW_PROMOTED means a top-two finish for clubs of both divisions, and club->division
// decides what that is worth, so it must still name the division of the finished season.
int SCO_FIRST::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience,
                                    const FIXTURE* fixture, int flag) {
  if (!club) return 0;
  if (stage == 0) {
    // A premier club of the group stays up or goes down; a first-division club goes up
    // from the top two or stays.
    LEAGUE* premier = sco_premier_division();
    if (club->division == idx::SCOTTISH_PREMIER_DIVISION && premier) {
      TABLE_ROW* row = premier->find_row(club);
      if (outcome == ROW_PROMOTED) {
        // ENG_ROW_REPRIEVED marks a club that stays where it was: here a premier club that
        // survived, further down a first-division club that missed promotion.
        if (row) row->outcome = ENG_ROW_REPRIEVED;
      } else {
        // The relegation is credited to the premier division's record, not to this league's. The
        // row is changed even when there are no staff records.
        if (staff_records) staff_records->add_relegation(club, premier->record());
        if (row) row->outcome = ROW_RELEGATED;
      }
      return 0;
    }
    TABLE_ROW* row = find_row(club);
    if (outcome == ROW_PROMOTED) {
      if (staff_records) staff_records->add_promotion(club, record(), 50);
      if (row) row->outcome = ROW_PROMOTED;
    } else if (row) {
      row->outcome = ENG_ROW_REPRIEVED;
    }
    return 0;
  }
  if (stage != -1) return 0;
  // A play-off place in the table is not yet a promotion, so only the final position is recorded
  // here. The group's own result adds the promotion later, through the stage 0 branch.
  if (outcome == ROW_PROMOTION_PLAYOFF) {
    if (staff_records) staff_records->add_final_position(club, record(), year, SCO_PLAYOFF_GROUP_CODE, 40);
    return 0;
  }
  return LEAGUE::record_staff_honours(club, outcome, stage, audience, fixture, flag);
}

int SCO_FIRST::club_fate_text(int32_t club_id, int fate, int unused_1, int unused_2, const FIXTURE* fixture,
                              int32_t value, int unused_3, int32_t second_value, int detailed_text, COMP_TEXT* text) {
  // unused_1 carries the stage of the text; the group's texts are for its own clubs.
  COMP* group = stage_capacity > 0 && last_stage >= 0 ? get_stage(0) : nullptr;
  // Falls back to the general text unless the request is for stage 0, has no fixture, has
  // somewhere to write and names a club of a group that exists.
  if (unused_1 != 0 || fixture || !text || !group || !group->has_team(club_at(club_id)))
    return LEAGUE::club_fate_text(club_id, fate, unused_1, unused_2, fixture, value, unused_3, second_value,
                                  detailed_text, text);
  const CLUB* club = club_at(club_id);
  const TEXT_NAME team = club_text_name(club);
  const bool premier = club && club->division == idx::SCOTTISH_PREMIER_DIVISION;
  // Any fate other than FATE_PROMOTION is worded as finishing bottom, which in a group of three is
  // the one place left below the top two.
  const bool top_two = fate == FATE_PROMOTION;
  char out[500] = "";
  if (detailed_text) {
    const TEXT_NAME comp = comp_text_name(record(), true);
    // The arguments give the classes of both names first and the two plain names last, although
    // the slots alternate within the string. A new wording has to keep the same slots.
    format_text(out, sizeof out,
                top_two ? "{}<%s - Team Name(e.g.Brighton)>{} have finished in the top two places of the {}<%s - "
                          "Competition(e.g.Scottish First Division)>{} playoff group."
                        : "{}<%s - Team Name(e.g.Brighton)>{} have finished bottom of the {}<%s - "
                          "Competition(e.g.Scottish First Division)>{} playoff group.",
                team.cls, team.cls, comp.cls, comp.cls, team.text, comp.text);
    text->clear();
    text->set_text(out);
    if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
    if (comp.text[0]) text->add_link(comp.text, LINK_COMPETITION, record_id);
    return 1;
  }
  // The four wordings carry the same slots, so a single format_text() call serves them all. A
  // premier club outside the top two, for example, gets the relegated form.
  const char* form = top_two ? (premier ? "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation"
                                        : "{}<%s - Team Name(e.g.Brighton)>{} win promotion")
                             : (premier ? "{}<%s - Team Name(e.g.Falkirk)>{} relegated"
                                        : "{}<%s - Team Name(e.g.Falkirk)>{} miss out on promotion");
  format_text(out, sizeof out, form, team.cls, team.cls, team.text);
  text->clear();
  text->set_text(out);
  if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
  return 1;
}

// Here "unused" carries the stage: -1 is the league table, 0 the play-off group. Outside 1999 the
// call goes to LEAGUE unchanged.
void SCO_FIRST::set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second, uint8_t third) {
  if (year != 1999) {
    LEAGUE::set_team_outcome(club, unused, first, second, third);
    return;
  }
  if (unused == -1) {
    // Only the second value is altered: (2, 2, 2) is passed on as (2, 1, 2).
    if (second == 2) second = 1;
    LEAGUE::set_team_outcome(club, unused, first, second, third);
    return;
  }
  if (unused != 0 || !club) {
    LEAGUE::set_team_outcome(club, unused, first, second, third);
    return;
  }
  // The play-off group's places in the statistics of the club's own division.
  LEAGUE* premier = sco_premier_division();
  if (club->division == idx::SCOTTISH_PREMIER_DIVISION && premier) {
    // Group values (1, 2, 3) reach the premier division as (8, 10, 10). They are passed with stage
    // -1, so they count towards its league table and not towards a stage it does not have.
    auto map = [](uint8_t b) -> uint8_t { return b == 1 ? 8 : (b == 2 || b == 3) ? 10 : b; };
    premier->set_team_outcome(club, -1, map(first), map(second), map(third));
    return;
  }
  // For a first-division club the same (1, 2, 3) becomes (1, 3, 3); other values pass through.
  auto map = [](uint8_t b) -> uint8_t { return b == 2 || b == 3 ? 3 : b; };
  LEAGUE::set_team_outcome(club, -1, map(first), map(second), map(third));
}
