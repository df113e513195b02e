// The national-teams store and the human-managed club test.
#include "people/national_teams.h"

#include <cstdio>

#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/staff.h"
#include "platform/date.h"
#include "platform/llist.h"

NATIONAL_TEAMS* national_teams = nullptr;

namespace {
// The database names a second national team by the store's under-23 byte.
[[maybe_unused]] const bool kUnder23Set =
    (set_under_23_lookup([](int32_t nation) { return national_teams && national_teams->is_under_23(nation) != 0; }), true);
}  // namespace

NATIONAL_TEAMS::NATIONAL_TEAMS(int32_t nations)
    : under_23_(static_cast<std::size_t>(nations > 0 ? nations : 0), 0),
      squad_flags_(static_cast<std::size_t>(nations > 0 ? nations : 0), 0) {}

uint8_t NATIONAL_TEAMS::squad_flag(int32_t nation, int squad, int shift) const {
  if (nation < 0 || nation >= static_cast<int32_t>(squad_flags_.size()) || squad < 0 || squad > 2) return 0;
  return squad_flags_[static_cast<std::size_t>(nation)] & (1u << (squad + shift));
}

void NATIONAL_TEAMS::set_squad_flag(int32_t nation, int squad, int shift, bool on) {
  if (nation < 0 || nation >= static_cast<int32_t>(squad_flags_.size()) || squad < 0 || squad > 2) return;
  uint8_t& f = squad_flags_[static_cast<std::size_t>(nation)];
  const auto bit = static_cast<uint8_t>(1u << (squad + shift));
  f = static_cast<uint8_t>(on ? f | bit : f & ~bit);
}

void NATIONAL_TEAMS::select_squad(int32_t, int, const DATE&, const FIXTURE*, int) { ++squads_selected_; }

void NATIONAL_TEAMS::replace_withdrawn_player(int32_t, int, int, const STAFF*) { ++replacements_; }

uint8_t NATIONAL_TEAMS::is_under_23(int32_t nation) const {
  return nation >= 0 && nation < static_cast<int32_t>(under_23_.size()) ? under_23_[static_cast<std::size_t>(nation)]
                                                                        : 0;
}

void NATIONAL_TEAMS::set_under_23(int32_t nation, uint8_t value) {
  if (nation >= 0 && nation < static_cast<int32_t>(under_23_.size())) under_23_[static_cast<std::size_t>(nation)] = value;
}

void NATIONAL_TEAMS::after_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record || !is_national_team(fixture->home()) || !is_national_team(fixture->away())) return;
  ++internationals_;
}

void create_national_teams() {
  destroy_national_teams();
  national_teams = new NATIONAL_TEAMS(db_nation_count);
}

void destroy_national_teams() {
  delete national_teams;
  national_teams = nullptr;
}

bool is_international_tournament(const COMP_RECORD* record) {
  if (!record) return false;
  for (int32_t key : {idx::FIFA_WORLD_CUP, idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP,
                      idx::COPA_AMERICA, idx::AFRICAN_CUP_OF_NATIONS, idx::ASIAN_CUP, idx::OCEANIA_NATIONS_CUP,
                      idx::FOOTBALL_TOURNAMENT_OF_THE_ASIAN_GAMES, idx::CONFEDERATIONS_CUP})
    if (key >= 0 && record->id == key) return true;
  return false;
}

bool is_national_or_all_star_team(const CLUB* club) {
  if (!club) return false;
  if (is_national_team(club)) return true;
  return (idx::MLS_ALL_STARS_EAST >= 0 && club->id == idx::MLS_ALL_STARS_EAST) ||
         (idx::MLS_ALL_STARS_WEST >= 0 && club->id == idx::MLS_ALL_STARS_WEST);
}

CLUB* player_international_status(const STAFF* person, const DATE& date, const CLUB* asking, char* text,
                                  std::size_t text_size, const COMP_RECORD* competition) {
  if (!person || (asking && is_national_or_all_star_team(asking))) return nullptr;
  CLUB* team = club_at(person->national_team);
  if (!team || !fixture_manager) return nullptr;
  // Senior members (flag 4) play the team's first-team matches, 'B' members (flag 8) its
  // other side's.
  const int first_team = (person->squad_flags & 4) ? 1 : (person->squad_flags & 8) ? 0 : -1;
  if (first_team < 0) return nullptr;
  const DATE from = date.add_days(-1), to = date.add_days(1);
  LLIST around;
  around.init();
  fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(), to.get_year(),
                                        team->id, &around, -1, -2, first_team);
  bool away = false;
  for (LLIST_NODE* n = around.first; n && !away; n = n->next) {
    const FIXTURE* f = static_cast<const FIXTURE*>(n->data);
    away = !competition || (f && f->comp_id == competition->id);
  }
  around.clear();
  if (!away) return nullptr;
  if (text && text_size > 0) std::snprintf(text, text_size, "Int<%s - COMMENT - on international duty>", "");
  return team;
}

bool has_retired_from_international(const STAFF* person) {
  const NATION* nation = person ? nation_at(person->nationality) : nullptr;
  const CLUB* team = nation ? nation_national_team(nation) : nullptr;
  return team && is_disliked_club(person, team);
}
