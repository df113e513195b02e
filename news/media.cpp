// The press, as far as stories are kept so far.
#include "news/media.h"

#include "contracts/contract_manager.h"
#include "database/database.h"

namespace {
constexpr uint32_t kCriticisedByMedia = 0x40000;
constexpr int kCreditsManagerKind = 3038;
constexpr int kDisciplineKind = 11;
}  // namespace

void MEDIA::club_story(const CLUB*, char, const STAFF*, const FIXTURE*, int32_t, int32_t) {}

std::vector<MEDIA::STORY>& MEDIA::stories() {
  static std::vector<STORY> kept;
  if (kept.size() >= kStoryLog) kept.erase(kept.begin(), kept.begin() + kStoryLog / 2);
  return kept;
}

void MEDIA::player_unhappy_story(const STAFF* player, const CLUB* club, int reason, const FIXTURE*) {
  if (!player || !club) return;
  stories().push_back({player->id, club->id, reason, false});
  if (contract_manager)
    if (STAFF_CONTRACT* c = contract_manager->get_contract_with_club(player, club)) c->add_grievance(kCriticisedByMedia);
}

void MEDIA::player_praise_story(const STAFF* player, const CLUB* club, char kind, const FIXTURE*) {
  const PLAYER* p = player_data_of(player);
  if (!p || !club || !manager_of(club) || p->home_reputation < 3500) return;
  stories().push_back({player->id, club->id, kind, true});
}

void MEDIA::young_player_praise_story(const STAFF* player, const CLUB* club, int reason, const FIXTURE*) {
  if (!player || !club) return;
  stories().push_back({player->id, club->id, reason, true});
}

void MEDIA::react_to_incident(const STAFF* player, const CLUB* club, int kind, const FIXTURE*) {
  if (!player || !club) return;
  stories().push_back({player->id, club->id, kind, false});
}

void media_discipline_story(const STAFF* player, const CLUB* club, const FIXTURE*) {
  if (!player || !club) return;
  MEDIA::stories().push_back({player->id, club->id, kDisciplineKind, false});
}

bool MEDIA::person_mentioned(const STAFF*) { return false; }

void MEDIA::finance_expose_story(const CLUB*) {}

void create_player_credits_manager_news(const STAFF* player, const CLUB* club) {
  if (!player || !club || !manager_of(club)) return;
  MEDIA::stories().push_back({player->id, club->id, kCreditsManagerKind, true});
}
bool MEDIA::find_story(const STAFF*, const CLUB*, int32_t, int8_t, const DATE*) { return false; }
