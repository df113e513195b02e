// News items about players: remembered until their texts are written.
#include "news/player_news.h"

#include "database/database.h"
#include "news/news.h"
#include "platform/textutil.h"

namespace {
// Keeps a list of player news calls in the order they were made, each with its news type and the
// ids involved. The create functions drop a call whose people are missing and append the others to
// one shared list. The training complaint also builds a full item and hands it to the news system
// when there is one.
int32_t id_of(const STAFF* s) { return s ? s->id : -1; }
}  // namespace

// Built on first use; callers get the list itself, so they can also empty it.
std::vector<PLAYER_NEWS_CALL>& player_news_calls() {
  static std::vector<PLAYER_NEWS_CALL> calls;
  return calls;
}

void create_team_mate_complaint_news(const STAFF* player, const STAFF* other, int kind) {
  if (!player || !other) return;
  player_news_calls().push_back({NEWS_TEAM_MATE_COMPLAINT, player->id, other->id, player->club, kind});
}

void create_feud_settled_news(const STAFF* player, const STAFF* team_mate) {
  if (!player || !team_mate) return;
  player_news_calls().push_back({NEWS_FEUD_SETTLED, player->id, team_mate->id, player->club, 0});
}

void create_assistant_training_report_news(const STAFF* player, const STAFF* coach, const CLUB* club, int progress) {
  if (!player || !coach || !club) return;
  player_news_calls().push_back({NEWS_ASSISTANT_TRAINING_REPORT, id_of(player), id_of(coach), club->id, progress});
}

void create_training_complaint_news(const STAFF* player) {
  CLUB* club = club_of(player);
  if (!player_data_of(player) || !club_has_human_manager(club)) return;
  NEWS_ITEM item(NEWS_TRAINING_COMPLAINT_ITEM, 0);
  item.set_param(0, player->id);
  item.set_param(1, player->first_name);
  item.set_param(2, player->second_name);
  item.set_param(3, player->common_name);
  item.set_param(4, club->id);
  // Drawn once and stored, so the remembered call carries the same variant as the item.
  item.set_param(5, get_random(3));
  player_news_calls().push_back({NEWS_TRAINING_COMPLAINT_ITEM, player->id, -1, club->id, item.get_param(5)});
  if (news) news->add_for_club(&item, club);
}
