// Manager job records.
#include "people/manager_manager.h"

#include <algorithm>

#include "club/finance.h"
#include "comp/club_standing.h"
#include "comp/fixture.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"

MANAGER_MANAGER* manager_manager = nullptr;

void MANAGER_MANAGER::set_confidence(const CLUB* club, int16_t value) {
  if (!club) return;
  JobRecord& j = jobs_[int32_t{club->id}];
  for (int16_t& c : j.confidence) c = value;
}

void MANAGER_MANAGER::after_match(const FIXTURE* fixture, const MATCH_RECORD*) {
  // A simulated match carries competition -2.
  if (!fixture || fixture->comp_id == -2 || !fixture->is_played()) return;
  ++matches_judged_;
}

void MANAGER_MANAGER::change_confidence(const CLUB* club, int which, int step) {
  if (!club || which < 0 || which >= CONFIDENCE_VALUES) return;
  int16_t& c = jobs_[int32_t{club->id}].confidence[which];
  c = static_cast<int16_t>(std::clamp(c + step, 1, 10000));
}

int16_t MANAGER_MANAGER::confidence(const CLUB* club, int which) const {
  if (!club || which < 0 || which >= CONFIDENCE_VALUES) return 0;
  auto it = jobs_.find(int32_t{club->id});
  return it == jobs_.end() ? 0 : it->second.confidence[which];
}

int16_t MANAGER_MANAGER::supporter_confidence(const CLUB* club) const {
  if (!club) return 0;
  auto it = jobs_.find(int32_t{club->id});
  return it == jobs_.end() ? 5000 : it->second.confidence[1];
}

bool MANAGER_MANAGER::is_board_short_of_money(const CLUB* club) const {
  if (!club || !is_club_of_note(club) || is_national_team(club) || supporter_confidence(club) >= 3000) return false;
  const CLUB_FINANCE* ledger = finance ? finance->get_club_finance(club) : nullptr;
  return ledger && ledger->balance < 0;
}

void MANAGER_MANAGER::add_job_vacancy(const CLUB* club, int flag) {
  job_calls_.push_back({JOB_CALL_VACANCY, club ? int32_t{club->id} : -1, flag, 0, 0});
}

void MANAGER_MANAGER::vacate_job(const CLUB* club, int flag, int reason, int notice) {
  job_calls_.push_back({JOB_CALL_VACATE, club ? int32_t{club->id} : -1, flag, reason, notice});
}

void MANAGER_MANAGER::appoint_manager(CLUB* club, STAFF* person) {
  if (!club || !person) return;
  job_calls_.push_back({JOB_CALL_APPOINT, club->id, person->id, 0, 0});
  club->manager = person->id;
  if (is_national_team(club)) {
    person->national_team = club->id;
    person->national_job = JOB_MANAGER;
  } else {
    person->club = club->id;
    person->club_job = JOB_MANAGER;
  }
}

void MANAGER_MANAGER::reset_club_expectations(const CLUB* club, int flag) {
  job_calls_.push_back({JOB_CALL_RESET, club ? int32_t{club->id} : -1, flag, 0, 0});
}

void create_manager_manager() {
  destroy_manager_manager();
  manager_manager = new MANAGER_MANAGER;
}

void destroy_manager_manager() {
  delete manager_manager;
  manager_manager = nullptr;
}

STAFF* club_assistant_or_best_coach(const CLUB* club) {
  if (STAFF* assistant = club_assistant_manager(club)) return assistant;
  STAFF* coaches[5] = {};
  club_coach_list(club, coaches);
  STAFF* best = nullptr;
  int best_reputation = 0;
  for (STAFF* coach : coaches) {
    const NON_PLAYER* np = non_player_data_of(coach);
    if (!np) continue;
    const int reputation = np->current_reputation;
    if (!best || reputation > best_reputation) {
      best = coach;
      best_reputation = reputation;
    }
  }
  return best;
}
