/*
 * Runs a trophy of two regional sections and a final between their winners. The cup object itself
 * plays the north section as stage -1; the south section and the final are separate stages in two
 * slots it owns. choose_entrants splits the clubs and parks the southern half in south_,
 * finish_edition_setup makes the south stage from it, and advance_stage builds the final from the
 * two section winners. last_stage tells how far this has gone, and ranking, honours and texts
 * treat the final apart from the sections.
 */
#include "comp/cups/eng_auto_cup.h"

#include <algorithm>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kAutoSource = "eng_auto_cup";
// Both sections: evenings, no replays, no prize; the section final over two legs.
const ENG_CUP_ROW kSectionRounds[5] = {
    {7, NOV, ENG_SAT, 10, DEC, ENG_TUE, EVE, 0, 10, 12, 24, 0, 1, 0, 0, 0x83, 0, 0, 4},
    {11, DEC, ENG_WED, 14, JAN, ENG_TUE, EVE, 0, 20, 8, 4, 24, 1, 0, 0, 0x83, 0, 0, 4},
    {15, JAN, ENG_WED, 4, FEB, ENG_TUE, EVE, 0, 120, 4, 0, 0, 1, 0, 0, 0x83, 0, 0, 4},
    {5, FEB, ENG_WED, 18, FEB, ENG_TUE, EVE, 0, 130, 2, 0, 0, 1, 0, 0, 0x83, 0, 0, 4},
    {19, FEB, ENG_WED, 4, MAR, ENG_TUE, EVE, 0, 150, 1, 0, 0, 2, 7, 0, 0, 0x83, 0, 6},
};
constexpr int kSectionRoundCount = 5;
const ENG_CUP_ROW kFinalRound{12, MAR, ENG_THU, 20, APR, ENG_SUN, AFT, 4, 150, 1, 2, 0, 1, 0, 0, 0x83, 0, 0, 6};
constexpr int kConferenceCandidates = 30;
constexpr int8_t kSectionWeight = 15;
constexpr int8_t kFinalWeight = 20;

bool auto_listed(const std::vector<CLUB*>& list, const CLUB* club) {
  return std::find(list.begin(), list.end(), club) != list.end();
}

// A club without a known city gets latitude 0, which sorts it before the English grounds and so
// towards the south section.
double ground_latitude(const CLUB* club) {
  const CITY* city = city_of(stadium_of(club));
  return city ? city->latitude : 0.0;
}

// A section's clubs, strongest first.
std::vector<CLUB*> by_reputation_down(const CUP* section) {
  std::vector<CLUB*> out;
  for (int i = 0; section && section->cup_teams && i < section->team_count; ++i)
    if (CLUB* c = club_at(section->cup_teams[i].club)) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  return out;
}

// Null while the section has no winner yet, and also for a null section, which is what a failed
// dynamic_cast hands in.
CLUB* section_winner(const CUP* section) {
  for (int i = 0; section && section->cup_teams && i < section->team_count; ++i)
    if (section->cup_teams[i].status == CUP_TEAM_WINNER) return club_at(section->cup_teams[i].club);
  return nullptr;
}
}  // namespace

ENG_AUTO_CUP::ENG_AUTO_CUP(int16_t year, COMP_RECORD* record) : ENG_CUP(year, record, kAutoSource, 400000) {
  weight = kSectionWeight;
  make_stage_slots();
  construct();
}

ENG_AUTO_CUP::~ENG_AUTO_CUP() { free_stages(); }

// Does nothing when the slots exist, so the constructor, finish_edition_setup and next_edition can
// all call it. The () sets both slots to null, and last_stage -1 means no stage beyond the cup
// itself.
void ENG_AUTO_CUP::make_stage_slots() {
  if (stages) return;
  stages = new COMP*[2]();
  stage_capacity = 2;
  last_stage = -1;
}

// Both sections share the same rounds and differ only in their stage code. The final has code 0
// and is the one calendar here that goes through eng_share_prizes.
std::unique_ptr<STAGE_CALENDAR> ENG_AUTO_CUP::get_calendar(int32_t stage) {
  auto table = std::make_unique<STAGE_CALENDAR>();
  if (stage == -1 || stage == ENG_AUTO_CUP_SOUTH) {
    table->stage_code = stage == -1 ? ENG_AUTO_NORTH_CODE : ENG_AUTO_SOUTH_CODE;
    table->cup_rounds = eng_cup_rounds(kSectionRounds, kSectionRoundCount, year);
    return table;
  }
  if (stage == ENG_AUTO_CUP_FINAL) {
    table->stage_code = 0;
    table->cup_rounds = eng_cup_rounds(&kFinalRound, 1, year);
    eng_share_prizes(table->cup_rounds, 0, 0);
    return table;
  }
  report_failure(kAutoSource, __LINE__);
  return nullptr;
}

// Returns a full list or an empty one, nothing between: choose_entrants cuts it at a fixed place
// and relies on that. Clubs come in by claim: the two divisions, the club relegated from the
// third, then conference clubs by last season's results or by a shuffle.
std::vector<CLUB*> ENG_AUTO_CUP::entrant_list() {
  std::vector<CLUB*> list;
  const int32_t end = db_club_count - db_nation_club_count;
  auto full = [&] { return static_cast<int>(list.size()) >= ENG_AUTO_CUP_CLUBS; };
  for (int32_t c = 0; c < end && !full(); ++c)
    if (db_clubs[c].division == idx::ENGLISH_SECOND_DIVISION || db_clubs[c].division == idx::ENGLISH_THIRD_DIVISION)
      list.push_back(&db_clubs[c]);
  // The club relegated into the conference.
  CLUB* relegated = nullptr;
  for (int32_t c = 0; c < end && !relegated; ++c)
    if (db_clubs[c].division == idx::ENGLISH_CONFERENCE && db_clubs[c].previous_division == idx::ENGLISH_THIRD_DIVISION)
      relegated = &db_clubs[c];
  if (relegated && !full()) list.push_back(relegated);
  const NATION* england = nation_at(idx::ENGLAND);
  if (england && (england->activity & NATION_EXTRA_DIVISION)) {
    const COMP_RECORD* conf_cup = comp_at(idx::ENGLISH_CONFERENCE_CUP);
    CLUB* holder = find_comp_history_club(conf_cup, 0);
    // A holder that is already in, as the relegated club or as a third-division club, gives way to
    // the history's entry 1. That club may be listed as well, hence the second test.
    if (holder && (holder == relegated || holder->division == idx::ENGLISH_THIRD_DIVISION))
      holder = find_comp_history_club(conf_cup, 1);
    if (holder && !full() && !auto_listed(list, holder)) list.push_back(holder);
    // Conference clubs of both seasons: the top six of last season, then 7th, 8th and on.
    std::vector<CLUB*> stayed;
    for (int32_t c = 0; c < end; ++c)
      if (db_clubs[c].division == idx::ENGLISH_CONFERENCE && db_clubs[c].previous_division == idx::ENGLISH_CONFERENCE &&
          !auto_listed(list, &db_clubs[c]))
        stayed.push_back(&db_clubs[c]);
    // Positions up to 6 share rank 0 and keep their database order: clubs placed 8, 3, 7 and 1
    // come out as 3, 1, 7, 8.
    auto rank = [](const CLUB* c) { return c->last_position <= 6 ? 0 : int{c->last_position}; };
    std::stable_sort(stayed.begin(), stayed.end(), [&](const CLUB* a, const CLUB* b) { return rank(a) < rank(b); });
    for (CLUB* c : stayed)
      if (!full()) list.push_back(c);
  } else {
    // Two sections of 28 make 56 clubs, so with 49 listed there are 7 places left to draw for,
    // from at most 30 conference clubs.
    const int places = ENG_AUTO_CUP_CLUBS - static_cast<int>(list.size());
    std::vector<CLUB*> candidates;
    for (int32_t c = 0; c < end && static_cast<int>(candidates.size()) < kConferenceCandidates; ++c)
      if (db_clubs[c].division == idx::ENGLISH_CONFERENCE && &db_clubs[c] != relegated && !auto_listed(list, &db_clubs[c]))
        candidates.push_back(&db_clubs[c]);
    // Too few: other English clubs outside the pool, never one already listed.
    for (int32_t c = 0; c < end && static_cast<int>(candidates.size()) < places; ++c) {
      CLUB* club = &db_clubs[c];
      if (club->nation == idx::ENGLAND && club->division != idx::A_LOWER_DIVISION && club->division != NO_LINK &&
          !auto_listed(list, club) && !auto_listed(candidates, club))
        candidates.push_back(club);
    }
    // The shuffle orders the candidates and the first of them, 7 in that example, go in. With
    // fewer candidates than places none is added, and the list ends as too short.
    if (places > 0 && static_cast<int>(candidates.size()) >= places) {
      seed_and_shuffle_teams(candidates.data(), static_cast<int16_t>(candidates.size()), static_cast<int16_t>(places));
      list.insert(list.end(), candidates.begin(), candidates.begin() + places);
    }
  }
  if (!full()) {
    report_failure(kAutoSource, __LINE__, "too few clubs for the trophy's two sections");
    return {};
  }
  return list;
}

bool ENG_AUTO_CUP::choose_entrants() {
  std::vector<CLUB*> list = entrant_list();
  if (list.empty()) return false;
  std::stable_sort(list.begin(), list.end(),
                   [](const CLUB* a, const CLUB* b) { return ground_latitude(a) < ground_latitude(b); });
  // Weakest first puts a section's four strongest clubs in places 24 to 27, which round 1 leaves
  // out: its 12 ties use places 0 to 23, and round 2 has 12 winners + 4 = 16 clubs for 8 ties.
  auto weakest_first = [](const CLUB* a, const CLUB* b) { return a->reputation < b->reputation; };
  std::vector<CLUB*> south(list.begin(), list.begin() + ENG_AUTO_CUP_SECTION);
  std::vector<CLUB*> north(list.begin() + ENG_AUTO_CUP_SECTION, list.end());
  std::stable_sort(south.begin(), south.end(), weakest_first);
  std::stable_sort(north.begin(), north.end(), weakest_first);
  set_entrants(north);
  south_ = south;
  return true;
}

bool ENG_AUTO_CUP::finish_edition_setup() {
  make_stage_slots();
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(ENG_AUTO_CUP_SOUTH);
  if (!table || static_cast<int>(south_.size()) != ENG_AUTO_CUP_SECTION) {
    report_failure(kAutoSource, __LINE__);
    return false;
  }
  delete stages[ENG_AUTO_CUP_SOUTH];
  stages[ENG_AUTO_CUP_SOUTH] =
      new CUP_STAGE(this, ENG_AUTO_CUP_SECTION, south_.data(), kSectionRoundCount, record(), table->cup_rounds.data(),
                    year, ENG_AUTO_CUP_SOUTH, scope, ENG_AUTO_SOUTH_CODE, weight, false, false, 0, nullptr);
  last_stage = ENG_AUTO_CUP_SOUTH;
  south_.clear();
  // Comes last because it reads the teams of both sections.
  rank_teams();
  return true;
}

// Last season's south section and final are removed before the base class moves on, so the new
// edition starts from empty slots and last_stage -1.
void ENG_AUTO_CUP::next_edition() {
  free_stages();
  make_stage_slots();
  ENG_CUP::next_edition();
}

void ENG_AUTO_CUP::advance_stage() {
  if (!stages || last_stage >= stage_capacity - 1) {
    report_failure(kAutoSource, __LINE__);
    return;
  }
  // The stage counts as reached even when the final cannot be built; its slot is then null, which
  // the methods below allow for.
  ++last_stage;
  if (last_stage != ENG_AUTO_CUP_FINAL) return;
  CLUB* finalists[2] = {section_winner(this), section_winner(dynamic_cast<CUP*>(stages[ENG_AUTO_CUP_SOUTH]))};
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(ENG_AUTO_CUP_FINAL);
  if (!finalists[0] || !finalists[1] || !table) {
    report_failure(kAutoSource, __LINE__, "the final needs both section winners");
    return;
  }
  auto* final_stage = new CUP_STAGE(this, 2, finalists, 1, record(), table->cup_rounds.data(), year,
                                    ENG_AUTO_CUP_FINAL, scope, 0, kFinalWeight, false, false, prize_pot, nullptr);
  stages[ENG_AUTO_CUP_FINAL] = final_stage;
  final_stage->draw_round(0);
}

void ENG_AUTO_CUP::record_winners() {
  if (COMP* final_stage = last_stage == ENG_AUTO_CUP_FINAL ? get_stage(ENG_AUTO_CUP_FINAL) : nullptr)
    final_stage->record_winners();
}

int ENG_AUTO_CUP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE* fixture,
                                       int) {
  if (!club || !staff_records) return 0;
  if (stage == ENG_AUTO_CUP_FINAL) {
    const auto* final_stage = stages ? dynamic_cast<const CUP*>(stages[ENG_AUTO_CUP_FINAL]) : nullptr;
    const MATCH_RECORD* match = final_stage ? final_stage->deciding_match() : nullptr;
    if (outcome == CUP_TEAM_WINNER) staff_records->add_cup_win(club, fixture, match);
    if (outcome == CUP_TEAM_RUNNER_UP) staff_records->add_runner_up(club, fixture, match);
    return 0;
  }
  const int round = std::clamp(fixture ? int{fixture->round_index} : 0, 0, kSectionRoundCount - 1);
  switch (outcome) {
    case CUP_TEAM_IN: {
      // A club still in is credited with the round it goes on to: after round index 1 that is row
      // 2, code 120. At the last row the index stops there, at code 150.
      const int16_t next = kSectionRounds[std::min(round + 1, kSectionRoundCount - 1)].code;
      staff_records->add_final_position(club, record(), year, next,
                                        scale_progress(1, 80, static_cast<int16_t>(round), kSectionRoundCount));
      break;
    }
    case CUP_TEAM_WINNER:
      staff_records->add_final_position(club, record(), year, ROUND_FINAL, 90);
      break;
    case CUP_TEAM_RUNNER_UP:
    case CUP_TEAM_OUT:
      staff_records->add_round_reached(club, record(), year, fixture ? int16_t{fixture->round_code} : kSectionRounds[round].code);
      break;
    default:
      break;
  }
  return 0;
}

int ENG_AUTO_CUP::club_fate_text(int32_t club_id, int fate, int unused_1, int unused_2, const FIXTURE* fixture,
                                 int32_t value, int unused_3, int32_t second_value, int detailed_text,
                                 COMP_TEXT* text) {
  const CLUB* club = club_at(club_id);
  // Null until the final is the current stage and has a winner, so a section winner is told apart
  // from the winner of the trophy.
  const CLUB* cup_winner =
      stages && last_stage == ENG_AUTO_CUP_FINAL ? section_winner(dynamic_cast<CUP*>(stages[ENG_AUTO_CUP_FINAL])) : nullptr;
  // Only a section winner without a fixture gets the text below. The trophy's winner, a call with
  // a fixture and every other fate go to the base class.
  if (fixture || !text || !club || fate != CUP_TEAM_WINNER || club == cup_winner)
    return ENG_CUP::club_fate_text(club_id, fate, unused_1, unused_2, fixture, value, unused_3, second_value,
                                   detailed_text, text);
  const TEXT_NAME team = club_text_name(club);
  const TEXT_NAME cup = comp_text_name(record(), detailed_text != 0);
  char out[500] = "";
  format_text(out, sizeof out,
              "{}<%s - Team Name(e.g.Brighton)>{} through to {}<%s - Competition Name(e.g.Auto Windscreen)>{} Final.",
              team.cls, team.cls, cup.cls, cup.cls, team.text, cup.text);
  text->clear();
  text->set_text(out);
  if (team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
  if (cup.text[0]) text->add_link(cup.text, LINK_COMPETITION, record_id);
  return 1;
}

// Gives a starting order by reputation, not by results; finish_edition_setup calls it once both
// sections are set.
void ENG_AUTO_CUP::rank_teams() {
  if (!stats) {
    report_failure(kAutoSource, __LINE__);
    return;
  }
  const CUP* south = stages ? dynamic_cast<const CUP*>(stages[ENG_AUTO_CUP_SOUTH]) : nullptr;
  const std::vector<CLUB*> sections[2] = {by_reputation_down(this), by_reputation_down(south)};
  // Of the two sections' best clubs the stronger is first, the other second.
  if (!sections[0].empty() && !sections[1].empty()) {
    const bool north_first = sections[0][0]->reputation >= sections[1][0]->reputation;
    stats->set_team_position(sections[0][0], north_first ? 1 : 2);
    stats->set_team_position(sections[1][0], north_first ? 2 : 1);
  } else if (!sections[0].empty() || !sections[1].empty()) {
    stats->set_team_position(sections[0].empty() ? sections[1][0] : sections[0][0], 1);
  }
  // Then each section in blocks of a round's ties, from the section final back to round 1,
  // sharing positions 3, 5, 7 and on.
  for (const std::vector<CLUB*>& section : sections) {
    // Index 0 already has its place, so the blocks start at 1. From the last round back, a section
    // of 28 gives 1 club position 3, 2 clubs 5, 4 clubs 7, 8 clubs 9 and 12 clubs 11, which with
    // the best club makes 28.
    std::size_t placed = 1;
    uint8_t position = 3;
    for (int r = kSectionRoundCount - 1; r >= 0 && placed < section.size(); --r, position += 2)
      for (int k = 0; k < kSectionRounds[r].ties && placed < section.size(); ++k)
        stats->set_team_position(section[placed++], position);
  }
}

void ENG_AUTO_CUP::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // A section's places are odd, so the final's two clubs hold 1 and 2 alone.
  if (stage != ENG_AUTO_CUP_FINAL) {
    // Place 1 stays 1, 2 becomes 3 and 3 becomes 5, the odd series that rank_teams also uses. The
    // final's own places pass unchanged.
    first = static_cast<uint8_t>(2 * first - 1);
    second = static_cast<uint8_t>(2 * second - 1);
    third = static_cast<uint8_t>(2 * third - 1);
  }
  ENG_CUP::set_team_outcome(club, stage, first, second, third);
}
