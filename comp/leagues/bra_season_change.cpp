// The Brazilian season change, run by the first division on 12 January once the three
// national divisions are complete: promotion and relegation down the national chain, the
// cup's entry list from the regional tables, the exchange of the third division with the
// clubs outside the national leagues and of each regional championship with its lower
// division, then the new editions of every Brazilian league.
#include <algorithm>

#include "comp/club_standing.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cups/bra_cup.h"
#include "comp/leagues/bra_nat_first.h"
#include "comp/leagues/bra_regional.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "people/manager_manager.h"
#include "platform/failure.h"

namespace {
constexpr const char* kBraSeasonSource = "bra_season_change";
constexpr int kBraThirdCandidates = 160;
constexpr int kBraThirdIntake = 6;
constexpr int kBraRegionalCandidates = 200;
constexpr int kBraRegionalIntake = 12;
constexpr int kBraRegionalUpPerRegion = 2;

// The regions as the cup's entry list names them, by their place among BRA_REGIONAL::kRecords.
constexpr int kSp = 0, kRio = 1, kNorth = 2, kNortheast = 3, kCentral = 4, kSouth = 5;
struct BRA_CUP_PLACE {
  int region;
  int place;  // from 1
};
constexpr BRA_CUP_PLACE kBraCupEntries[BRA_CUP_CLUBS] = {
    {kNorth, 2},  {kNortheast, 3}, {kRio, 3},       {kSouth, 3},   {kSp, 4},    {kNortheast, 4},
    {kSouth, 2},  {kCentral, 3},   {kNortheast, 2}, {kNorth, 3},   {kRio, 4},   {kSouth, 4},
    {kSp, 3},     {kSouth, 5},     {kCentral, 2},   {kSp, 5},      {kSp, 1},    {kCentral, 1},
    {kNortheast, 1}, {kRio, 2},    {kSp, 2},        {kSouth, 1},   {kNorth, 1}, {kRio, 1},
};

// A club dropped out of a competition loses its human manager unless it is a club of note.
void bra_drop_club(CLUB* club, const COMP_RECORD* left) {
  if (!club) return;
  if (!is_club_of_note(club) && is_human_managed_club(club, 0, 0, nullptr, nullptr) && manager_manager)
    manager_manager->vacate_job(club, 1, 0x40, 0);
  if (contract_manager) contract_manager->trigger_relegation_clauses(club, left);
}
}  // namespace

void BRA_NAT_FIRST::fill_cup_entry_list() {
  auto* cup = dynamic_cast<BRA_CUP*>(comp_object(idx::BRAZILIAN_CUP));
  if (!cup) return;
  if (!cup->entrants || cup->entrant_capacity < BRA_CUP_CLUBS) cup->reset_entry_list();
  for (int i = 0; i < BRA_CUP_CLUBS; ++i) {
    const BRA_CUP_PLACE& at = kBraCupEntries[i];
    LEAGUE* table = nat_division(*BRA_REGIONAL::kRecords[at.region]);
    const TABLE_ROW* row = nat_fixed_row(table, at.place - 1, kBraSeasonSource);
    cup->entrants[i].club = row ? int32_t{row->club} : -1;
  }
  cup->entrant_count = BRA_CUP_CLUBS;
}

void BRA_NAT_FIRST::exchange_third_division_clubs() {
  LEAGUE* third = nat_division(idx::BRAZILIAN_NATIONAL_THIRD_DIVISION);
  const COMP_RECORD* third_record = comp_at(idx::BRAZILIAN_NATIONAL_THIRD_DIVISION);
  if (!third_record) return;
  std::vector<CLUB*> candidates;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(candidates.size()) < kBraThirdCandidates;
       ++c)
    if (db_clubs[c].nation == idx::BRAZIL && db_clubs[c].division == -1) candidates.push_back(&db_clubs[c]);
  // Without six to come in, the third division keeps its relegated clubs.
  if (static_cast<int>(candidates.size()) < kBraThirdIntake) return;
  seed_and_shuffle_teams(candidates.data(), static_cast<int16_t>(candidates.size()), kBraThirdIntake);
  for (int i = 0; i < kBraThirdIntake; ++i)
    change_club_division(candidates[static_cast<std::size_t>(i)], third_record,
                         candidates[static_cast<std::size_t>(i)]->group != -1 ? 1 : 0);
  for (int i = 0; third && third->rows && i < third->team_count; ++i) {
    if (third->rows[i].outcome != ROW_RELEGATED) continue;
    CLUB* club = club_at(third->rows[i].club);
    if (!club || club->division != third_record->id) continue;
    club->previous_division = club->division;
    club->division = -1;
    bra_drop_club(club, third_record);
  }
}

void BRA_NAT_FIRST::exchange_regional_clubs() {
  std::vector<CLUB*> candidates;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(candidates.size()) < kBraRegionalCandidates;
       ++c)
    for (const int32_t* championship : BRA_REGIONAL::kRecords)
      if (BRA_REGIONAL::lower_division_of(*championship) != -1 &&
          db_clubs[c].group == BRA_REGIONAL::lower_division_of(*championship)) {
        candidates.push_back(&db_clubs[c]);
        break;
      }
  // Without twelve to come up, no region exchanges clubs this year.
  if (static_cast<int>(candidates.size()) < kBraRegionalIntake) return;
  // The championships' 11th and 12th, taken before anyone comes up.
  std::vector<std::pair<CLUB*, int32_t>> down;
  for (const int32_t* championship : BRA_REGIONAL::kRecords) {
    LEAGUE* table = nat_division(*championship);
    for (int place = BRA_REGIONAL_CLUBS - 2; table && table->rows && place < BRA_REGIONAL_CLUBS && place < table->team_count;
         ++place)
      if (CLUB* club = club_at(table->rows[place].club)) down.emplace_back(club, *championship);
  }
  seed_and_shuffle_teams(candidates.data(), static_cast<int16_t>(candidates.size()), kBraRegionalIntake);
  int up[6] = {};
  for (CLUB* club : candidates)
    for (int r = 0; r < 6; ++r)
      if (club->group == BRA_REGIONAL::lower_division_of(*BRA_REGIONAL::kRecords[r]) && up[r] < kBraRegionalUpPerRegion) {
        ++up[r];
        club->group = *BRA_REGIONAL::kRecords[r];
        if (club->division != -1 && club->manager == NO_LINK && manager_manager) manager_manager->add_job_vacancy(club, nullptr);
        break;
      }
  for (auto& [club, championship] : down) {
    club->group = BRA_REGIONAL::lower_division_of(championship);
    bra_drop_club(club, comp_at(championship));
  }
}

void BRA_NAT_FIRST::next_edition() {
  if (!bra_world_has_pyramid()) return;
  results_recorded = 0;
  update_average_table(1);
  promote_and_relegate(1);
  fill_cup_entry_list();
  exchange_third_division_clubs();
  exchange_regional_clubs();
  LEAGUE* second = nat_division(idx::BRAZILIAN_NATIONAL_SECOND_DIVISION);
  set_club_status(CLUB_PROFESSIONAL, ROW_RELEGATED, -3, 1);
  if (second) second->set_club_status(CLUB_PROFESSIONAL, ROW_RELEGATED, -3, 1);
  const int32_t slots = stage_capacity;
  free_stages();
  stages = new COMP*[static_cast<std::size_t>(slots)]();
  stage_capacity = slots;
  last_stage = -1;
  last_relegated_club = nullptr;
  if (!start_next_year(false)) return;
  if (second) second->next_edition();
  if (LEAGUE* third = nat_division(idx::BRAZILIAN_NATIONAL_THIRD_DIVISION)) third->next_edition();
  // Rio first, then São Paulo, the north, the north-east, the centre and the south.
  for (int r : {kRio, kSp, kNorth, kNortheast, kCentral, kSouth})
    if (COMP* regional = comp_object(*BRA_REGIONAL::kRecords[r])) regional->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
