// A full news ring of 100 mixed items for the benchmarks of the news list and screen.
#pragma once
#include <cstdlib>
#include <vector>

#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "state/game_globals.h"

struct NEWS_RING_PARAMS {
  int32_t type;
  std::vector<int32_t> values;
};

// On a loaded England world: the first seat made active, the news created, and his ring
// filled with ten kinds of item, each ten times with other clubs. The seat's person.
inline STAFF* fill_mixed_news_ring() {
  current_date.set(220, 2001);
  create_news();
  STAFF* s = staff_at(seat_person_index(0));
  if (!s) std::abort();
  s->seat_state = SEAT_ACTIVE;
  const int32_t league = idx::ENGLISH_PREMIER_DIVISION, cup = idx::ENGLISH_FA_CUP;
  const STAFF* player = staff_at(0);
  // Ten kinds of item, each ten times with other clubs.
  for (int k = 0; k < 10; ++k) {
    const int32_t a = 2 * k, b = 2 * k + 1;
    const std::vector<NEWS_RING_PARAMS> kinds = {
        {13, {league, a, 2001, 220, 2001, b, 1, 227, 2001, b + 2, 0, 234, 2001, b + 4, 1}},
        {20, {cup, 0, 150, a, b, 0, -1, 230, 2001}},
        {38, {cup, 0, 150, a, b, b + 2, b + 4}},
        {39, {cup, 0, 150, a, 0, 0, 0, k & 1}},
        {1, {a, b, league, 0, 0, 230, 2001, -1, 0, 0, 0, 0, 225, 2001}},
        {3, {a, b, league, 0, 0, 225, 0, 1, 225, 2001, 2}},
        {17, {a, 2, league}},
        {1001, {league}},
        {2000, {player->id, player->first_name, player->second_name, player->common_name, 5 + k, 218, 2001, 20,
                player->birth_date.get_day_of_year(), player->birth_date.get_year(), -1, -1, -1, -1, player->club}},
        {8, {a, b, 230, 2001}},
    };
    for (const NEWS_RING_PARAMS& p : kinds) {
      NEWS_ITEM item(p.type, 0);
      for (std::size_t i = 0; i < p.values.size(); ++i) item.params[i] = p.values[i];
      news->add_for_manager(&item, s);
    }
  }
  return s;
}

