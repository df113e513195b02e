// Offers of players to the computer clubs.
#include "search/shortlist_manager.h"

#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/staff_contract.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"
#include <algorithm>
#include <cstring>
#include "text/format.h"

int SHORTLIST_MANAGER::spread_interest(const STAFF* player, int) {
  if (player) ++offers_;
  return 0;
}

void SHORTLIST_MANAGER::assess_squad(const CLUB* club, int skip_human, int /*full_rebuild*/) {
  if (!club || !contract_manager || is_national_team(club) || !nation_at(club->nation) ||
      club->status == CLUB_AMATEUR || is_linked_side(club))
    return;
  const bool human = is_human_managed_club(club, 1, 1, nullptr, nullptr) != 0;
  if (human && skip_human) return;
  FOR_EACH_LINK(club->squad, k) {
    const STAFF* person = staff_at(club->squad[k]);
    if (!person || !player_data_of(person) || person->club_job == JOB_RETIRED_PLAYER) continue;
    STAFF_CONTRACT* c = contract_manager->get_contract_with_club(person, club);
    if (!c || contract_type(*c) == CONTRACT_LOAN) continue;
    if (transfer_manager && transfer_manager->get_agreed_transfer(person)) continue;
    if (!human && person->age < 20) set_squad_status(*c, SQUAD_STATUS_YOUNGSTER);
  }
}

bool SHORTLIST_MANAGER::clear_loan_listing(const STAFF* person) {
  STAFF_CONTRACT* c = contract_manager && person ? contract_manager->get_contract(person) : nullptr;
  if (!c) return false;
  c->listing = static_cast<uint8_t>(c->listing & ~CONTRACT_LISTED_FOR_LOAN);
  return true;
}

float SHORTLIST_MANAGER::rate_player_for_club(const STAFF* person, const CLUB*, int, int, int,
                                              uint32_t* reasons) const {
  if (reasons) *reasons = 0;
  return player_data_of(person) ? 3.5f : 0.0f;
}

double SHORTLIST_MANAGER::rate_job_interest(const STAFF* p, const CLUB* k, int, int job, uint32_t* reasons) const {
  if (reasons) *reasons = 0;
  const NON_PLAYER* np = non_player_data_of(p);
  if (!np || !k || !nation_at(k->nation) || !nation_at(p->nationality)) return 0.0;
  if (p->club_job == 17 || p->national_job == 17) return 0.0;
  const bool manages = p->club_job == 5 || p->club_job == 12 || p->national_job == 5 || p->national_job == 12;
  if (job != 5 && is_seat_index(p->id)) return 0.0;
  if (job != 5 && manages && (np->current_reputation > 4250 || np->current_ability > 100)) return 0.0;
  if (job == 10 && p->club_job != 10 && p->club_job != 0) return 0.0;
  if (p->club_job == 10 && job != 10) return 0.0;
  if (p->national_job == 5 && club_at(p->national_team)) return 0.0;
  if (job != 15 && job != 12 && job != 5 && player_at(p->player_data) && p->club_job == 11 && club_at(p->club) &&
      p->club != k->id)
    return 0.0;
  // His present post: his club, or his national team when he has no club or the offer is
  // a national team's.
  const CLUB* cur = club_at(p->club);
  const CLUB* team = club_at(p->national_team);
  if ((!cur || is_national_team_index(k->id)) && team && p->national_job != 11) cur = team;
  if (cur && !nation_at(cur->nation)) return 3.5;
  if (cur == k) return 3.5;
  double r = job == 5 || job == 12 ? 2.25 : 1.5;
  if (!cur && !game_start_date.is_after(current_date)) {
    const DATE since = p->club_job_date.is_after(game_start_date) ? p->club_job_date : game_start_date;
    const double n = std::min(current_date.days_between(since), 500);
    r += std::min(n * n / (np->current_reputation + 900), 12.0);
  }
  return r;
}

int SHORTLIST_MANAGER::format_squad_role(int status, char* text, int capacity) {
  if (!text || capacity <= 0) return 0;
  // ldb-templates
  static const char* const kRoles[9] = {"Uncertain",
                                        "This player is indispensable to the club",
                                        "This player is an important first team player",
                                        "This player is used in a squad rotation system",
                                        "This player is a backup for the first team",
                                        "This player is a hot prospect for the future",
                                        "This player is a decent young player",
                                        "This player is not needed by the club",
                                        "This player is on trial"};
  format_text(text, static_cast<std::size_t>(capacity), kRoles[status >= 1 && status <= 8 ? status : 0]);
  return 1;
}

int SHORTLIST_MANAGER::update_standing(const CLUB* club) const {
  if (!club) return 0;
  return std::min(+club->reputation, 10000);
}
