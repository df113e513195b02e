/*
 * Plays the cup as regional sections of two rounds followed by one knock-out. The cup object is
 * itself the first section, stage -1; the other sections and the knock-out are CUP_STAGE objects
 * in the stages array. choose_entrants builds the full list, arranges it by section in sections_
 * and enters the first slice, then finish_edition_setup makes the other sections from the rest and
 * empties sections_. advance_stage later gathers the winners of all sections into the knock-out.
 * last_stage tells how far this has come, and several methods depend on it.
 */
#include "comp/cups/swe_cup.h"

#include <algorithm>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/date.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
using namespace eng_cal;
constexpr const char* kSweCupSource = "swe_cup";
constexpr int kSweCupSecondDivision = 72;
constexpr int kSweCupBeforeFirst = 214;  // the places the second division and the pool fill
constexpr int kSweCupFirstDivision = 16;
constexpr int16_t kSweCupSectionCode = 1123;  // "Group 1"; stage s is 1124 + s
constexpr int8_t kSweCupWeight = 20;
constexpr int16_t kSweCupTie = 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kSweCupLower = CUP_DRAW_STRONGER_AT_HOME;  // the club of the weaker division hosts
constexpr int kSweCupSectionRounds = 2;

// The two section rounds of a section of 30 or 31.
std::vector<NAT_CUP_ROW> swe_cup_section_rows(int size) {
  const int16_t bye = static_cast<int16_t>(size == 31 ? 1 : 2);
  const int16_t first = static_cast<int16_t>(size - bye);
  return {{15, JUL, ENG_SAT, 27, JUL, ENG_SUN, AFT, 0, 10, first, static_cast<int16_t>(first / 2), first, 0, 1, 0, 0,
           kSweCupTie, 0, 4, kSweCupLower, -1, 0},
          {28, JUL, ENG_MON, 27, AUG, ENG_WED, EVE, 0, 20, 16, 8, bye, first, 1, 0, 0, kSweCupTie, 0, 4, kSweCupLower, -1,
           0}};
}

// All 64 clubs enter in the first row and each later row halves the field. The weaker division's
// club hosts until 8 clubs are left. The final alone has two legs, so its tie rule stands in the
// second leg's column.
const NAT_CUP_ROW kSweCupKnockout[6] = {
    {29, AUG, ENG_THU, 25, SEP, ENG_WED, EVE, 0, 30, 64, 32, 64, 0, 1, 0, 0, kSweCupTie, 0, 4, kSweCupLower, -1, 0},
    {26, SEP, ENG_THU, 29, MAR, ENG_SUN, AFT, 0, 40, 32, 16, 0, 0, 1, 0, 0, kSweCupTie, 0, 4, kSweCupLower, -1, 0},
    {30, MAR, ENG_MON, 9, APR, ENG_WED, EVE, 0, 50, 16, 8, 0, 0, 1, 0, 0, kSweCupTie, 0, 4, kSweCupLower, -1, 0},
    {10, APR, ENG_THU, 30, APR, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 1, 0, 0, kSweCupTie, 0, 6, 0, -1, 0},
    {1, MAY, ENG_THU, 7, MAY, ENG_WED, AFT, 0, 130, 4, 2, 0, 0, 1, 0, 0, kSweCupTie, 0, 6, 0, -1, 0},
    {8, MAY, ENG_THU, 21, MAY, ENG_WED, AFT, 4, 150, 2, 1, 0, 0, 2, 7, 0, 0, kSweCupTie, 6, 0, -1, 0},
};

bool swe_cup_in(const CLUB& club, int32_t division) { return division != -1 && club.division == division; }

// A club's place in the latitude order; none without a city.
const CITY* swe_cup_city(const CLUB* club) { return city_of(stadium_of(club)); }

// Winners come out in entrant order. A null cup gives an empty list, which create_knockout_stage
// then notices as a shortage.
std::vector<CLUB*> swe_cup_through(const CUP* cup) {
  std::vector<CLUB*> out;
  for (int i = 0; cup && cup->cup_teams && i < cup->team_count; ++i)
    if (cup->cup_teams[i].status == CUP_TEAM_WINNER)
      if (CLUB* c = club_at(cup->cup_teams[i].club)) out.push_back(c);
  return out;
}
}  // namespace

int swe_cup_setup_edition(NAT_CUP& cup) {
  cup.subs_named = cup.cup_subs_named;
  cup.subs_allowed = cup.cup_subs_allowed;
  return setup_cup_with_pot(cup, SWE_CUP_POT);
}

SWE_CUP::SWE_CUP(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kSweCupSource, SWE_CUP_POT, SWE_CUP_BODY, 5, 3) {
  weight = kSweCupWeight;
  make_stage_slots();
  construct();
}

SWE_CUP::~SWE_CUP() { free_stages(); }

// Does nothing when the array exists, so the constructor, next_edition and finish_edition_setup
// can all call it. The slots start as null, which lets later code delete a slot before filling it,
// and last_stage = -1 means that only the cup's own section exists.
void SWE_CUP::make_stage_slots() {
  if (stages) return;
  stages = new COMP*[SWE_CUP_KNOCKOUT + 1]();
  stage_capacity = SWE_CUP_KNOCKOUT + 1;
  last_stage = -1;
}

bool SWE_CUP::world_has_entrants() {
  // Counted as the list takes them, without its draws: a world of the top divisions alone
  // (the default world) runs no cup and says nothing.
  int second = 0, lower = 0, top = 0;
  const int32_t end = db_club_count - db_nation_club_count;
  for (int32_t c = 0; c < end; ++c) {
    const CLUB& club = db_clubs[c];
    second += swe_cup_in(club, idx::SWEDISH_SECOND_DIVISION);
    lower += club.nation == idx::SWEDEN && swe_cup_in(club, idx::SWEDISH_LOWER_DIVISION);
    top += swe_cup_in(club, idx::SWEDISH_FIRST_DIVISION) || swe_cup_in(club, idx::SWEDISH_PREMIER_DIVISION);
  }
  // Lower division clubs only top the second division up to 214 places. With 72 and 300 clubs this
  // gives 214, so 30 from the top two divisions complete the 244; with 72 and 100 it gives 172,
  // and 72 would be needed.
  const int before_first = std::min(second + lower, std::max(second, kSweCupBeforeFirst));
  return before_first + top >= SWE_CUP_CLUBS;
}

// The order of the passes matters, because arrange_sections sorts the front of the list by
// latitude and draws the held places from its end. The Premier Division comes last and takes only
// the places still open.
std::vector<CLUB*> SWE_CUP::build_entrant_list() {
  std::vector<CLUB*> list;
  const int32_t end = db_club_count - db_nation_club_count;
  for (int32_t c = 0; c < end && static_cast<int>(list.size()) < SWE_CUP_CLUBS; ++c)
    if (swe_cup_in(db_clubs[c], idx::SWEDISH_SECOND_DIVISION)) list.push_back(&db_clubs[c]);
  for (int32_t c = 0; c < end && static_cast<int>(list.size()) < kSweCupBeforeFirst; ++c)
    if (db_clubs[c].nation == idx::SWEDEN && swe_cup_in(db_clubs[c], idx::SWEDISH_LOWER_DIVISION)) list.push_back(&db_clubs[c]);
  const std::size_t first_from = list.size();
  for (int32_t c = 0; c < end && static_cast<int>(list.size()) < SWE_CUP_CLUBS; ++c)
    if (swe_cup_in(db_clubs[c], idx::SWEDISH_FIRST_DIVISION)) list.push_back(&db_clubs[c]);
  // The first division's clubs (the last 16 added) in a random order.
  const std::size_t shuffled = std::min<std::size_t>(kSweCupFirstDivision, list.size() - first_from);
  if (shuffled > 1) shuffle_pointers(list.data() + (list.size() - shuffled), static_cast<int16_t>(shuffled));
  for (int32_t c = 0; c < end && static_cast<int>(list.size()) < SWE_CUP_CLUBS; ++c)
    if (swe_cup_in(db_clubs[c], idx::SWEDISH_PREMIER_DIVISION)) list.push_back(&db_clubs[c]);
  return list;
}

std::vector<CLUB*> SWE_CUP::arrange_sections(const std::vector<CLUB*>& list) {
  if (static_cast<int>(list.size()) != SWE_CUP_CLUBS) return {};
  // By latitude, southern first; a club without a city compares equal to any other, so
  // the sort only moves a club past clubs that both have a city.
  std::vector<CLUB*> sorted(list.begin(), list.begin() + SWE_CUP_SORTED);
  // Done by hand because standard sorts need a strict weak ordering, which this comparison is not:
  // with latitudes 60, none, 55 the middle club equals both neighbours although they differ. Here
  // the 55 stops at the club without a city and the order stays as it was.
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    CLUB* club = sorted[i];
    const CITY* city = swe_cup_city(club);
    std::size_t j = i;
    for (; city && j > 0; --j) {
      const CITY* before = swe_cup_city(sorted[j - 1]);
      if (!before || !(city->latitude < before->latitude)) break;
      sorted[j] = sorted[j - 1];
    }
    sorted[j] = club;
  }
  std::vector<CLUB*> out;
  std::vector<bool> drawn(static_cast<std::size_t>(SWE_CUP_CLUBS - SWE_CUP_SORTED), false);
  std::size_t next = 0;
  for (int block = 0; block < SWE_CUP_SECTIONS; ++block) {
    const int size = section_size(block - 1);
    // Must agree with the byes in swe_cup_section_rows. The other places take the next clubs in
    // latitude order, so a section is made of neighbours.
    const int held = size == 31 ? 1 : 2;
    for (int k = 0; k < size - held && next < sorted.size(); ++k) out.push_back(sorted[next++]);
    // The held places fill the block from its back.
    std::vector<CLUB*> tail(static_cast<std::size_t>(held), nullptr);
    for (int k = held - 1; k >= 0; --k) {
      // Draws again until it hits a club not yet used, so no club is held twice. The sections
      // together may not hold more places than there are clubs after SWE_CUP_SORTED, or this loop
      // would not end.
      int32_t place = get_random(SWE_CUP_CLUBS - SWE_CUP_SORTED);
      while (drawn[static_cast<std::size_t>(place)]) place = get_random(SWE_CUP_CLUBS - SWE_CUP_SORTED);
      drawn[static_cast<std::size_t>(place)] = true;
      tail[static_cast<std::size_t>(k)] = list[static_cast<std::size_t>(SWE_CUP_SORTED + place)];
    }
    out.insert(out.end(), tail.begin(), tail.end());
  }
  return out;
}

bool SWE_CUP::choose_entrants() {
  const std::vector<CLUB*> list = build_entrant_list();
  // The sections take their clubs from fixed places: a short list leaves the edition
  // unstarted, and it ends without a winner.
  if (static_cast<int>(list.size()) != SWE_CUP_CLUBS) {
    report_failure(kSweCupSource, __LINE__, "the Swedish Cup needs 244 clubs");
    return false;
  }
  // sections_ keeps the whole arrangement until finish_edition_setup has used it; only the slice
  // of stage -1 becomes this cup's own entrants.
  sections_ = arrange_sections(list);
  set_entrants(std::vector<CLUB*>(sections_.begin(), sections_.begin() + section_size(-1)));
  return true;
}

bool SWE_CUP::finish_edition_setup() {
  make_stage_slots();
  std::size_t next = static_cast<std::size_t>(section_size(-1));
  for (int32_t s = 0; s <= SWE_CUP_LAST_SECTION; ++s) {
    const int size = section_size(s);
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(s);
    // The size check also catches an empty sections_, as when this runs a second time without a
    // new choose_entrants.
    if (!table || next + static_cast<std::size_t>(size) > sections_.size()) {
      report_failure(kSweCupSource, __LINE__);
      sections_.clear();
      return false;
    }
    delete stages[s];
    stages[s] = new CUP_STAGE(this, static_cast<int16_t>(size), sections_.data() + next, kSweCupSectionRounds, record(),
                              table->cup_rounds.data(), year, static_cast<int8_t>(s), scope, table->stage_code, weight,
                              false, false, 0, nullptr);
    next += static_cast<std::size_t>(size);
    // Moved with each section made, because rank_teams below only looks at stages up to
    // last_stage.
    last_stage = s;
  }
  sections_.clear();
  rank_teams();
  return true;
}

void SWE_CUP::next_edition() {
  // The old sections go before the base class starts the new edition, and the new slots begin
  // empty.
  free_stages();
  make_stage_slots();
  NAT_CUP::next_edition();
}

bool SWE_CUP::daily_update(const DATE& date, int flag) {
  // The new edition begins on 1 July, and only when every stage of the old one is complete. The
  // base update then runs on the same day with the new edition.
  if (flag && parent_stage == -1 && date.same_day_as(DATE(1, JUL, date.get_year(), -1)) && is_chain_complete())
    next_edition();
  return NAT_CUP::daily_update(date, flag);
}

void SWE_CUP::advance_stage() {
  if (!stages || last_stage >= SWE_CUP_KNOCKOUT) {
    report_failure(kSweCupSource, __LINE__);
    return;
  }
  // Set before the stage is made, so the knock-out is attempted once per edition; a further call
  // ends in the check above.
  last_stage = SWE_CUP_KNOCKOUT;
  create_knockout_stage();
}

void SWE_CUP::create_knockout_stage() {
  // The cup's own winners come first, then those of the stages in order. Eight from each of eight
  // sections make the 64 that the first knock-out row takes, and any other number is refused.
  std::vector<CLUB*> through = swe_cup_through(this);
  for (int32_t s = 0; s <= SWE_CUP_LAST_SECTION; ++s) {
    const std::vector<CLUB*> winners = swe_cup_through(dynamic_cast<const CUP*>(get_stage(s)));
    through.insert(through.end(), winners.begin(), winners.end());
  }
  if (through.size() > static_cast<std::size_t>(SWE_CUP_KNOCKOUT_CLUBS)) {
    report_failure(kSweCupSource, __LINE__, "more section winners than the knock-out holds");
    return;
  }
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(SWE_CUP_KNOCKOUT);
  if (through.size() != static_cast<std::size_t>(SWE_CUP_KNOCKOUT_CLUBS) || !table) {
    report_failure(kSweCupSource, __LINE__, "the knock-out lacks section winners");
    return;
  }
  auto* knockout = new CUP_STAGE(this, SWE_CUP_KNOCKOUT_CLUBS, through.data(), static_cast<int16_t>(table->cup_rounds.size()),
                                 record(), table->cup_rounds.data(), year, SWE_CUP_KNOCKOUT, scope, table->stage_code,
                                 kSweCupWeight, false, false, 0, nullptr);
  delete stages[SWE_CUP_KNOCKOUT];
  stages[SWE_CUP_KNOCKOUT] = knockout;
  knockout->draw_round(0);
}

std::unique_ptr<STAGE_CALENDAR> SWE_CUP::get_calendar(int32_t stage) {
  if (stage < -1 || stage > SWE_CUP_KNOCKOUT) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  if (stage == SWE_CUP_KNOCKOUT) {
    table->stage_code = 0;
    table->cup_rounds = nat_cup_rounds(kSweCupKnockout, 6, year, JUL);
    return table;
  }
  const std::vector<NAT_CUP_ROW> rows = swe_cup_section_rows(section_size(stage));
  table->stage_code = static_cast<int16_t>(kSweCupSectionCode + 1 + stage);
  table->cup_rounds = nat_cup_rounds(rows.data(), static_cast<int>(rows.size()), year, JUL);
  return table;
}

int SWE_CUP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE* fixture, int) {
  if (!club || !staff_records) return 0;
  if (stage == SWE_CUP_KNOCKOUT) {
    const auto* knockout = dynamic_cast<const CUP*>(get_stage(SWE_CUP_KNOCKOUT));
    const MATCH_RECORD* match = knockout ? knockout->deciding_match() : nullptr;
    if (outcome == CUP_TEAM_WINNER) staff_records->add_cup_win(club, fixture, match);
    if (outcome == CUP_TEAM_RUNNER_UP) staff_records->add_runner_up(club, fixture, match);
    return 0;
  }
  // A missing fixture counts as the first round, and the clamp keeps the value within the
  // section's two rounds for scale_progress.
  const int round = std::clamp(fixture ? int{fixture->round_index} : 0, 0, kSweCupSectionRounds - 1);
  switch (outcome) {
    case CUP_TEAM_IN:
      staff_records->add_final_position(club, record(), year, 20,
                                        scale_progress(1, 80, static_cast<int16_t>(round), kSweCupSectionRounds));
      break;
    case CUP_TEAM_WINNER:
      staff_records->add_final_position(club, record(), year, 30, 90);
      break;
    case CUP_TEAM_RUNNER_UP:
    case CUP_TEAM_OUT:
      staff_records->add_round_reached(club, record(), year, fixture ? int16_t{fixture->round_code} : int16_t{10});
      break;
    default:
      break;
  }
  return 0;
}

int SWE_CUP::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture, int32_t value,
                            int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  const CLUB* club = club_at(club_id);
  const int32_t at = fixture ? int32_t{fixture->stage} : stage;
  // Only the short text for a section winner is written here; everything else goes to the base
  // class. The fixture's stage outranks the argument when there is a fixture.
  if (!text || !club || detailed || fate != CUP_TEAM_WINNER || at >= SWE_CUP_KNOCKOUT)
    return NAT_CUP::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  // A section winner is through to the knock-out's first round.
  nat_fate_text(text,
                "{}<%s - Team Name(e.g.Brighton)>{} through to {}<%s - Competition Name(e.g.Swedish Cup)>{} Third Round.",
                club, record());
  return 1;
}

void SWE_CUP::rank_teams() {
  if (!stats) {
    report_failure(kSweCupSource, __LINE__);
    return;
  }
  std::vector<CLUB*> clubs;
  // Stage -1 is this object, and stages beyond last_stage are skipped, so the ranking covers just
  // the sections that exist.
  for (int32_t s = -1; s <= SWE_CUP_LAST_SECTION; ++s) {
    const CUP* section = s == -1 ? this : dynamic_cast<const CUP*>(last_stage >= s ? get_stage(s) : nullptr);
    for (int i = 0; section && section->cup_teams && i < section->team_count; ++i)
      if (CLUB* c = club_at(section->cup_teams[i].club)) clubs.push_back(c);
  }
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  // The knock-out's rounds in blocks: 32 share place 1, 16 place 33, then 49, 57, 61, 63.
  const struct {
    std::size_t count;
    uint8_t position;
  } blocks[] = {{32, 1}, {16, 33}, {8, 49}, {4, 57}, {2, 61}, {1, 63}};
  std::size_t k = 0;
  // This order rests on reputation alone, not on results. The 33rd club gets place 33, the 50th
  // gets 49, and everyone from the 63rd down shares 63.
  for (const auto& b : blocks)
    for (std::size_t n = 0; n < b.count && k < clubs.size(); ++n) stats->set_team_position(clubs[k++], b.position);
  for (; k < clubs.size(); ++k) stats->set_team_position(clubs[k], 63);
}

void SWE_CUP::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage < SWE_CUP_KNOCKOUT) {
    // Turns a place within one section into a place across eight: 1 stays 1, 2 becomes 9 because
    // eight clubs share each place, and 31 becomes 241, which still fits the byte. Knock-out
    // places are passed on unchanged.
    auto section = [](uint8_t v) { return static_cast<uint8_t>(8 * v - 7); };
    first = section(first);
    second = section(second);
    third = section(third);
  }
  NAT_CUP::set_team_outcome(club, stage, first, second, third);
}
