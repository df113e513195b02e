// Club stories: the press on a club's or a national team's form, table place and chances.
// The item carries ids and draws only; its words are chosen when a manager reads it.
#include <cstdint>
#include <initializer_list>

#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/host_country.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/media.h"
#include "news/news.h"
#include "news/pundit.h"
#include "news/record_entries.h"
#include "people/national_teams.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {
// A person with player data and a home reputation below 3500 stops the whole story. Someone with
// no player data, such as a pure coach, passes this check.
constexpr int16_t kLeastPlayerReputation = 3500;
constexpr int16_t kTopDivision = 15;

bool one_of(int kind, std::initializer_list<int> kinds) {
  for (const int k : kinds)
    if (k == kind) return true;
  return false;
}

// The kinds told without an answer from the manager.
bool unanswered_kind(int kind) { return one_of(kind, {62, 80, 81, 94}); }

// The story's competition: the tournament, the continental club competition or the division.
const COMP_RECORD* story_competition(const CLUB* club, int kind) {
  // National-team kinds need a tournament the nation is in at present. If its current competition
  // is of another sort, the null returned here makes club_story drop the story before an item is
  // built.
  if (kind == 68 || kind == 90) {
    const COMP_RECORD* now = national_teams ? national_teams->current_competition(club->nation) : nullptr;
    return now && is_international_tournament(now) ? now : nullptr;
  }
  // No continental club competition is kept for a club yet.
  if (kind == 92) return nullptr;
  return comp_at(club->division);
}

int outlet_kind(const CLUB* club) {
  // The bar lies from 4500 to 5999. Above it, or for a national team, the draw of 100 gives kind 6
  // for 0, kind 3 for 1 to 7, kind 5 for 8 to 34 and kind 0 for 35 to 59. The other 40 give a
  // national team kind 1, and a club kind 2 one time in three, else kind 1.
  const int32_t bar = 4500 + get_random(1500);
  if (club->reputation > bar || is_national_team(club)) {
    const int32_t r = get_random(100);
    if (r == 0) return 6;
    if (r < 8) return 3;
    if (r < 35) return 5;
    if (r < 60) return 0;
    if (is_national_team(club)) return 1;
    const int32_t local = get_random(3);
    return local == 0 ? 2 : 1;
  }
  const int32_t r = get_random(3);
  return r < 2 ? 2 : 4;
}

int32_t shootout_result(const FIXTURE* fixture, const CLUB* club) {
  // A penalty count of 255 marks a shootout that was not held. The result is 0 for none, 1 when
  // the club won it and 2 when it did not, the range read_club_story accepts.
  if (!fixture || fixture->home_penalties == 255 || fixture->away_penalties == 255 ||
      fixture->home_penalties == fixture->away_penalties)
    return 0;
  const int32_t winner = fixture->home_penalties > fixture->away_penalties ? fixture->home_id : fixture->away_id;
  return winner == club->id ? 1 : 2;
}

bool club_job_named(int job) { return (job >= 1 && job <= 6) || one_of(job, {8, 12, 13, 15}); }

void deliver(NEWS_ITEM* item, const CLUB* club, int kind, int8_t count) {
  if (!news) return;
  const NATION* nation = nation_of(club);
  const COMP_RECORD* division = comp_at(club->division);
  // A club outside human hands has its story told widely on about half of the draws. On the others
  // it goes to the club alone, before the kind or reputation is looked at.
  if (!is_human_managed_club(club, 1, 1, nullptr, nullptr)) {
    const int32_t hidden = get_random(2);
    if (hidden != 0) {
      news->add_for_club(item, club);
      return;
    }
  }
  if (kind == 68 || kind == 90) {
    news->add_for_all(item);
    return;
  }
  if (kind == 92) {
    news->add_for_continent(item, continent_of(nation));
    return;
  }
  if (!division) {
    news->add_for_club(item, club);
    return;
  }
  const bool top_division = division->reputation > kTopDivision;
  if (top_division && club->reputation >= 9000) {
    news->add_for_continent(item, continent_of(nation));
    return;
  }
  if (top_division) {
    // A long run lowers the bar for continental news. A count of 25 gives a bonus of 1750, so the
    // bar falls between 6250 and 9249; a count of 20 or less leaves it between 8000 and 10999.
    const int32_t bonus = count > 20 ? 30 * count + 1000 : 0;
    const int32_t bar = get_random(3000) + 8000 - bonus;
    if (club->reputation > bar && (one_of(kind, {65, 93, 97, 98, 99}) || ((kind == 80 || kind == 81) && count > 15))) {
      news->add_for_continent(item, continent_of(nation));
      return;
    }
  }
  if (kind == 61) {
    const int32_t wide = get_random(3);
    if (wide == 0) news->add_for_division(item, division);
    else news->add_for_club(item, club);
    return;
  }
  if (club->reputation < 5000) {
    news->add_for_division(item, division);
    return;
  }
  news->add_for_nation(item, nation);
  if (club->nation == idx::ENGLAND && club->reputation >= 6000) news->add_for_nation(item, nation_at(idx::SCOTLAND));
  else if (club->nation == idx::SCOTLAND && club->reputation >= 6500) news->add_for_nation(item, nation_at(idx::ENGLAND));
  else news->add_for_club(item, club);
}
}  // namespace

void MEDIA::club_story(const CLUB* club, char letter, const STAFF* person, const FIXTURE* fixture, int32_t count,
                       int32_t amount) {
  const int kind = static_cast<unsigned char>(letter);
  if (game_start_date.is_after(current_date) || !club) return;
  const bool national = is_national_team(club);
  if ((!comp_at(club->division) && !national) || !nation_of(club)) return;
  if (!national && !city_of(stadium_of(club))) return;
  const STAFF* manager = manager_of(club);
  const NON_PLAYER* np = non_player_data_of(manager);
  if (!np || (national && kind != 68 && kind != 90)) return;
  // Checked before anything is drawn, so a story of this kind already on record for the club stops
  // a second one. The add_story call at the end makes the record.
  if (find_story(nullptr, club, NEWS_CLUB_STORY, static_cast<int8_t>(kind), nullptr)) return;
  if (const PLAYER* p = player_data_of(person); p && p->home_reputation < kLeastPlayerReputation) return;
  const COMP_RECORD* comp = story_competition(club, kind);
  if (!comp) return;

  NEWS_ITEM item(NEWS_CLUB_STORY, 0);
  item.set_param(0, -1);
  int32_t variant = 0;
  bool drop_person = false;
  // The draw sizes must agree with variants_of_kind in the text code, which rejects an item whose
  // variant is out of range. Kinds that can drop the person keep him for variant 0 alone, the
  // variant whose wordings quote a speaker.
  if (one_of(kind, {61, 94})) {
    variant = get_random(4);
  } else if (one_of(kind, {64, 65, 68})) {
    variant = get_random(2);
    drop_person = variant != 0;
  } else {
    variant = get_random(3);
    drop_person = !one_of(kind, {60, 62, 80, 81, 82, 91}) && variant != 0;
  }
  const STAFF* named = drop_person ? nullptr : person;
  item.set_param(1, variant);
  const int outlet = outlet_kind(club);
  item.set_param(2, outlet);
  item.set_param(3, club->nation);
  item.set_param(4, club->id);
  item.set_param(9, kind);

  uint8_t answer = ANSWER_NONE;
  const bool active_human = is_human_managed_club(club, 0, 1, nullptr, nullptr) != 0;
  // For a club with no active human manager the answer is predicted now and applied by
  // answer_club_story at the end. For an active human manager ANSWER_NONE is stored.
  if (!unanswered_kind(kind) && !active_human) answer = predict_manager_answer(manager, named, kind);
  item.set_param(10, answer);

  const int reputation = np->home_reputation;
  item.set_param(5, manager->ambition > 15 && manager->temperament < 6 && reputation > 5750);
  item.set_param(6, manager->ambition < 15 && manager->temperament > 14 && reputation > 5750);
  item.set_param(7, comp->id);
  item.set_param(11, manager->id);
  item.set_param(12, manager->first_name);
  item.set_param(13, manager->second_name);
  item.set_param(14, manager->common_name);
  item.set_param(15, named ? named->id : -1);
  item.set_param(16, named ? named->first_name : -1);
  item.set_param(17, named ? named->second_name : -1);
  item.set_param(18, named ? named->common_name : -1);
  item.set_param(19, fixture ? 1 : 0);
  int k = 20;
  if (fixture) {
    RECORD_MATCH match{};
    make_match_record(fixture, club, &match);
    pack_match_record(&match, &item, &k);
    // The match takes slots 20 to 30, so the later values start at 31 with a fixture and at 20
    // without one. read_club_story repeats this jump; moving one side alone would shift the values
    // after it.
    k = 31;
  }

  item.set_param(static_cast<int8_t>(k), static_cast<int8_t>(count));
  item.set_param(static_cast<int8_t>(k + 1), find_comp_history_club(comp, 0) == club ? 1 : 0);
  int32_t host = -1, cohost = -1;
  if (host_country) host_country->get_hosts(comp->id, &host, &cohost);
  item.set_param(static_cast<int8_t>(k + 2), host);
  item.set_param(static_cast<int8_t>(k + 3), cohost);
  item.set_param(static_cast<int8_t>(k + 4), kind == 91 ? amount : -1);
  int32_t side = -1, job = -1;
  if (named) {
    // The person's club comes first, and his national team is used when he has no club and his job
    // there is not 11. A club job outside the named ones is stored as -1, so he cannot be quoted
    // by his job.
    if (club_at(named->club)) {
      side = named->club;
      job = club_job_named(named->club_job) ? named->club_job : -1;
    } else if (club_at(named->national_team) && named->national_job != 11) {
      side = named->national_team;
      job = named->national_job;
    }
  }
  item.set_param(static_cast<int8_t>(k + 5), side);
  item.set_param(static_cast<int8_t>(k + 6), job);
  item.set_param(static_cast<int8_t>(k + 7), named && named->international_caps > 0 ? 1 : 0);
  item.set_param(static_cast<int8_t>(k + 8), shootout_result(fixture, club));
  item.set_param(static_cast<int8_t>(k + 9),
                 media_pundits ? media_pundits->pick_outlet(club, static_cast<uint8_t>(outlet), club->nation) : -1);

  deliver(&item, club, kind, static_cast<int8_t>(count));
  add_story(named, club, NEWS_CLUB_STORY, static_cast<int8_t>(kind), answer);
  if (!unanswered_kind(kind) && !active_human) answer_club_story(club, kind, answer, named);
}
