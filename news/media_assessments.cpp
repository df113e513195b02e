// The press's judgements: how a player stands with it, how a computer manager answers a
// story, whom it quotes, and how a club turns on a player who spoke out.
#include <algorithm>

#include "comp/comp_util.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/reputation.h"
#include "news/media.h"
#include "news/news.h"
#include "people/player_stats.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {
// Scores a player's standing with the press as a number around zero, and weighs that score with a
// manager's attributes and random draws to choose the answer he gives to a story. Two other
// methods draw people from the database at random to be quoted, and the last one lets a club's
// squad and staff turn on a player who spoke out. No state is kept here between calls, but the
// world can change: predicting an answer or turning a club may add dislikes, and the latter also
// contract grievances. Calling either a second time is therefore not free of effect.
constexpr int kFormerInternationalPasses = 150;
constexpr int kFormerInternationalDraws = 100;
constexpr int kRivalManagerDraws = 50;
constexpr uint32_t kTeamMateGrievance = 0x800;
constexpr uint32_t kSquadGrievance = 0x80000000u;

float media_stat(const PLAYER* p, int statistic) { return player_stat(p, STAT_SENIOR_CLUB, statistic, 6.5f); }
float league_average_rating() { return player_stats ? player_stats->average_match_rating(0) : 6.8f; }
float recent_form_of(const PLAYER* p) {
  // The factor brings the form value to the scale of the average ratings it is compared with: 35
  // becomes 7.0.
  return player_stats ? static_cast<float>(player_stats->recent_form(p)) * 0.2f : 6.6f;
}

int manager_rating(const NON_PLAYER* np, int8_t v) { return rating_from_value(np, v); }
}  // namespace

// Builds a base score from rating and form against the league average, damps it for few games,
// weighs a bad one by reputation, and then shifts it by the kind of story. The 0 for missing data
// or no contract can't be told from a truly neutral score.
float press_form_rating(const STAFF* player, const CLUB* club, const STAFF_CONTRACT* contract, int kind, uint8_t mode,
                        float extra) {
  const PLAYER* p = player_data_of(player);
  if (!p || !club) return 0.0f;
  if (!contract) contract = contract_with_club(player, club);
  if (!contract) return 0.0f;
  const float avg = league_average_rating();
  const float apps = media_stat(p, 1), rating = media_stat(p, 17), goals = media_stat(p, 2);
  const float form = recent_form_of(p);
  // With rating 7.2, form 7.0, league average 6.8 and extra 30 this is 0.4 + 0.2 - 0.5 = 0.1.
  float f = (rating - avg) + (form - avg) - extra / 60.0f;
  // Few games say little, so the score shrinks towards 0: after 3 appearances a quarter of it is
  // left.
  if (apps < 12) f = f * apps / 12.0f;
  // The floor of 2000 here and on the club keeps both divisors above zero.
  const float r = static_cast<float>(std::max(+p->home_reputation, 2000));
  const float c = static_cast<float>(std::clamp(+club->reputation, 2000, 7500));
  // A bad score weighs more on a big name at a small club: -1 becomes -2 for reputation 6000 at a
  // club of 3000. A good score is left alone here.
  if (f < 0) f = f * r / c;
  const int status = squad_status(*contract);
  const auto by_status = [status](float key, float first, float rotation, float other) {
    return status == SQUAD_STATUS_KEY ? key : status == SQUAD_STATUS_FIRST_TEAM ? first
                                           : status == SQUAD_STATUS_ROTATION   ? rotation
                                                                               : other;
  };
  switch (kind) {
    case 0: return f + by_status(-0.5f, -0.35f, -0.2f, 0.25f);
    case 1:
    case 2:
    case 9: {
      const DATE joined = player->club_job_date;
      // A difference of 50 days adds 15 and one of 200 adds nothing; beyond that the term turns
      // negative, with no lower limit.
      return f + 0.1f * static_cast<float>(200 - current_date.days_between(joined));
    }
    case 3: return f + (rating - avg) + by_status(2.0f, 1.5f, 1.0f, 0.0f);
    // Favours youth: age 20 adds 5, and past 35 it counts against him. Kind 7 leans the other way,
    // with 19 as its neutral age.
    case 4: return f + static_cast<float>(35 - player->age) / 3.0f;
    case 6: return f + static_cast<float>(10 - p->value_37) * 0.2f;  // byte 37: dirtiness
    case 7: return f + static_cast<float>(player->age - 19) / 3.0f;
    case 12: return f + static_cast<float>(p->influence - 10) / 3.0f;
    case 13: return f + (form - avg);
    case 17:
      // Negative scores were already multiplied by r / c above, so for this kind the ratio works
      // against a big name both ways: at 6000 against 3000, 1 becomes 0.5.
      if (f > 0) f = f / (r / c);
      return f + by_status(-0.5f, -0.35f, -0.2f, 0.0f);
    case 30: return f - extra * 0.1f;
    case 35:
      switch (status) {
        case SQUAD_STATUS_UNDEFINED: return f - 1.0f;
        case SQUAD_STATUS_KEY: return f + 2.0f;
        case SQUAD_STATUS_FIRST_TEAM: return f + 1.5f;
        case SQUAD_STATUS_ROTATION: return f + 1.0f;
        // The one place where mode is read. press_standing passes 3, so for this kind it sees a
        // flat 0 for a player who isn't needed.
        case SQUAD_STATUS_NOT_NEEDED: return mode == 3 ? 0.0f : f - 3.0f;
        default: return f;
      }
    // Adds goals per game less 0.4, so 8 goals in 20 games cancel out. The floor of 1 avoids
    // dividing by zero appearances.
    case 82: return f * 0.75f + goals / std::max(apps, 1.0f) - 0.4f;
    default: return f;
  }
}

int press_standing(const STAFF* player, const CLUB* club, int kind) {
  // The cast truncates towards zero, so ratings strictly between -0.2 and 0.2 give 0, and -1.5
  // gives -7.
  return static_cast<int>(5.0f * press_form_rating(player, club, nullptr, kind, 3, 0.0f));
}

// The checks run from the strongest reason to the weakest: missing data, then a transfer rumour,
// then personal dislike or favour, and only then the rule for the kind. An answer given early
// keeps the later rules from being asked.
uint8_t MEDIA::predict_manager_answer(const STAFF* manager, const STAFF* player, int kind) {
  const NON_PLAYER* np = non_player_data_of(manager);
  const PLAYER* p = player_data_of(player);
  if (!np || !p || manager == player) return ANSWER_NO_COMMENT;
  // The national team is used only when he has no club, and the player must hold a contract with
  // whichever side was found.
  const CLUB* club = club_at(manager->club);
  if (!club) club = club_at(manager->national_team);
  if (!club) return ANSWER_NO_COMMENT;
  const STAFF_CONTRACT* contract = contract_with_club(player, club);
  if (!contract) return ANSWER_NO_COMMENT;
  if (kind == 31) {
    if (is_transfer_listed(player, club)) return ANSWER_NEGATIVE;
    // Satisfaction works as a percentage: at 70, draws of 0 to 69 go on. With no wish to leave,
    // two in three of those end as a positive answer, about 47 in 100 overall.
    if (get_random(100) >= contract->satisfaction) return ANSWER_NO_COMMENT;
    // The contract record keeps no flag that stops a move: his wish to leave is all there is.
    if (contract->wants_to_leave()) return ANSWER_NO_COMMENT;
    return get_random(3) == 0 ? ANSWER_NO_COMMENT : ANSWER_POSITIVE;
  }
  const int s = press_standing(player, club, kind);
  const int mm = manager_rating(np, np->man_management);
  const int motivating = manager_rating(np, np->motivating);
  const int patience = np->patience, discipline = np->discipline, pressing = np->pressing;
  const int m_loyalty = manager->loyalty, m_pressure = manager->pressure, m_temper = manager->temperament;
  const int m_prof = manager->professionalism, m_ambition = manager->ambition;
  // A standing of 5 or more sets the grudge aside and leaves the answer to the kind. Dislike is
  // tested before favour, so it wins where both could apply.
  if (is_disliked_person(player, manager) && s < 5) {
    // The more professional he is, the likelier he keeps quiet: at 10, nine times in ten.
    if (get_random(m_prof) != 0) return ANSWER_NO_COMMENT;
    return random_below(mm, 20) ? ANSWER_NEGATIVE : ANSWER_NO_COMMENT;
  }
  if (is_favourite_person(player, manager) && s > -5) {
    if (!random_below(m_prof, 10)) return ANSWER_NO_COMMENT;
    return random_below(mm, 20) ? ANSWER_POSITIVE : ANSWER_NO_COMMENT;
  }
  const int status = squad_status(*contract);
  switch (kind) {
    case 60:
    case 61:
      if (random_above(motivating, 23) && random_below(patience, 10)) return ANSWER_NEGATIVE;
      if (get_random(m_pressure) == 0) return ANSWER_POSITIVE;
      if (random_above(m_loyalty, 40)) return ANSWER_POSITIVE;
      return random_above(patience, 50) ? ANSWER_POSITIVE : ANSWER_NO_COMMENT;
    case 0: case 2: case 9: case 12: case 13: case 14: case 17: case 33: case 34: case 35: case 82:
      if (random_below(mm, 10) && random_below(m_temper, 10) && random_below(patience, 10) &&
          random_below(m_loyalty, 10) && random_below(s, -5))
        return ANSWER_NEGATIVE;
      if (random_above(mm + patience + m_loyalty, 36) && random_above(s, -5)) return ANSWER_POSITIVE;
      return ANSWER_NO_COMMENT;
    case 1:
      // The two draws on mm are separate, so at 10 they pass together once in a hundred. The &&
      // stops at the first failure, so reordering the tests changes how many random numbers are
      // used.
      if (get_random(mm) == 0 && random_below(m_temper, 10) && random_below(patience, 5) && get_random(mm) == 0)
        return ANSWER_NEGATIVE;
      return random_above(mm + patience + m_loyalty, 30) ? ANSWER_POSITIVE : ANSWER_NO_COMMENT;
    case 8:
      // The dislike is drawn before the answer and stands whatever that turns out to be; with
      // patience 10 the chance is 1 in 20.
      if (get_random(2 * patience) == 0) add_disliked_person(manager, player, 1);
      if (mm < 10 && random_below(m_temper, 10) && random_below(patience, 10) && get_random(mm) == 0)
        return ANSWER_NEGATIVE;
      return random_above(mm + patience + m_loyalty, 36) ? ANSWER_POSITIVE : ANSWER_NO_COMMENT;
    case 3:
    case 4:
      if (random_above(discipline, 50) && get_random(patience) == 0 && random_below(s, -5)) {
        add_disliked_person(manager, player, 1);
        return ANSWER_NEGATIVE;
      }
      if (status != SQUAD_STATUS_UNDEFINED && status != SQUAD_STATUS_NOT_NEEDED && status != 8 &&
          !is_transfer_listed_by_club(player, club) && random_above(m_loyalty, 6) && random_above(mm, 6) &&
          random_above(s, -5))
        return ANSWER_POSITIVE;
      if ((status == SQUAD_STATUS_BACKUP || status == SQUAD_STATUS_NOT_NEEDED) && random_below(m_loyalty, 5) &&
          random_below(m_prof, 5))
        return random_below(s, -5) ? ANSWER_NEGATIVE : ANSWER_NO_COMMENT;
      return ANSWER_NO_COMMENT;
    case 5:
      if (get_random(m_loyalty) != 0 && get_random(mm) != 0 && get_random(player->professionalism) != 0 &&
          random_above(s, -5))
        return ANSWER_POSITIVE;
      // Only a draw of 0 goes on towards a negative answer, so a high mm mostly ends in no
      // comment.
      if (get_random(mm) != 0) return ANSWER_NO_COMMENT;
      if (!random_below(player->pressure, 10)) return ANSWER_NO_COMMENT;
      return random_below(s, -5) ? ANSWER_NEGATIVE : ANSWER_NO_COMMENT;
    case 6:
      if (get_random(m_loyalty) != 0 && random_above(pressing, 10) && random_above(player->professionalism, 5) &&
          random_below(p->value_37, 30) && random_above(s, -5))
        return ANSWER_POSITIVE;
      if (get_random(mm) != 0 || get_random(pressing) != 0) return ANSWER_NO_COMMENT;
      if (!random_above(p->value_37, 50)) return ANSWER_NO_COMMENT;
      return random_below(s, -5) ? ANSWER_NEGATIVE : ANSWER_NO_COMMENT;
    case 30:
    case 32:
      if (random_below(m_temper, 20) && random_below(patience, 15)) return ANSWER_NEGATIVE;
      if (random_above(patience + m_loyalty, 150)) {
        // At a club of 5000, a player of up to 5500 gets a negative answer; only a bigger name has
        // a chance of support.
        if (p->home_reputation <= club->reputation + 500) return ANSWER_NEGATIVE;
        return random_below(discipline, 5) ? ANSWER_POSITIVE : ANSWER_NO_COMMENT;
      }
      if (random_below(discipline, 5)) return ANSWER_POSITIVE;
      return random_above(discipline, 20) ? ANSWER_NEGATIVE : ANSWER_NO_COMMENT;
    default:
      break;
  }
  if (kind >= 40 && kind <= 59) {
    if (random_above(player->professionalism, 20)) {
      // The standing moves the bar: s of 8 lowers it to 12, s of -5 raises it to 25.
      if (random_above(mm, 20 - s)) return ANSWER_POSITIVE;
      if (get_random(mm) == 0 && s < 10) return ANSWER_NEGATIVE;
      return ANSWER_NO_COMMENT;
    }
    if (random_above(mm, 10) && s < 10) return ANSWER_NEGATIVE;
    if (get_random(p->morale) == 0 || random_above(m_loyalty, 20 - s)) return ANSWER_POSITIVE;
    return ANSWER_NO_COMMENT;
  }
  if ((kind >= 63 && kind <= 68) || (kind >= 90 && kind <= 93) || (kind >= 95 && kind <= 99)) {
    // b moves the two bars below in opposite directions. Kind 97 puts discipline's at 5 and
    // ambition's at 25, kind 98 puts them at 22 and 8.
    int b = kind == 93 ? 5 : kind == 97 ? 10 : kind == 98 ? -7 : 0;
    if (get_random(m_pressure) == 0) b += static_cast<int>(random_difference(10, 10));
    if (random_above(discipline, 15 - b)) return ANSWER_NEGATIVE;
    return random_above(m_ambition, b + 15) ? ANSWER_POSITIVE : ANSWER_NO_COMMENT;
  }
  // Kinds without a rule, such as 7 or 62, end here.
  return ANSWER_NO_COMMENT;
}

const STAFF* MEDIA::find_famous_former_international(const CLUB* club, const STAFF* player) {
  if ((!club && !player) || db_staff_count <= 0) return nullptr;
  const STAFF* best = nullptr;
  int64_t best_score = 0;
  // Each pass makes up to 99 draws for one person who qualifies, and the best score over the
  // passes wins. Both loops are bounded, so the search ends even in a world with nobody suitable,
  // and then gives null.
  for (int pass = 0; pass < kFormerInternationalPasses; ++pass) {
    const STAFF* found = nullptr;
    for (int draw = 1; draw < kFormerInternationalDraws; ++draw) {
      const STAFF* s = staff_at(get_random(db_staff_count));
      if (!s || s->age < 37 || s->international_caps < 50 || !non_player_data_of(s)) continue;
      // Someone who still has player data counts only when he is without a club.
      if (player_data_of(s) && s->club != -1) continue;
      if (club && club->manager == s->id) continue;
      found = s;
      break;
    }
    if (!found) continue;
    const NATION* nation = nationality_of(found);
    const int32_t nation_reputation = nation ? nation->reputation : 0;
    // The product is a ceiling, not the score: 80 caps for a nation of 7000 draw below 560000, so
    // a greater name is likelier to win but not certain to.
    int64_t score = get_random(found->international_caps * nation_reputation);
    bool counts = false;
    if (!player) {
      counts = club && found->nationality == club->nation;
      score *= 2;
    } else if (found->nationality == player->nationality) {
      counts = true;
      score *= 2;
    } else {
      // A foreigner must clear a bar drawn afresh from 6500 to 6599, and his score isn't doubled
      // as a compatriot's is.
      const int32_t bar = get_random(100) + 6500;
      counts = nation_reputation >= bar && non_player_data_of(found)->home_reputation >= 6000 &&
               !is_disliked_person(player, found);
    }
    // Testing for no best yet lets in a first candidate whose score was drawn as 0.
    if (counts && (!best || score > best_score)) {
      best = found;
      best_score = score;
    }
  }
  return best;
}

int32_t MEDIA::find_rival_manager(const CLUB* club) {
  const STAFF* own = manager_of(club);
  if (!own || (!comp_at(club->division) && !is_national_team(club)) || !non_player_data_of(own)) return -1;
  // The club's three listed rivals come first; only when none of them serves are clubs drawn at
  // random.
  for (int i = 0; i < 3; ++i) {
    const CLUB* rival = club_at(club->rivals[i]);
    const STAFF* m = manager_of(rival);
    if (!m) continue;
    if (get_random(m->sportsmanship) != 0) continue;
    // The draw must come out above 5, so a manager with ambition of 6 or less can't pass.
    if (get_random(m->ambition) <= 5) continue;
    // The rival must be well above the club: for a club of 5000, over 5750.
    if (rival->division != club->division || club->reputation + 750 >= rival->reputation) continue;
    if (get_random(3) != 0) return m->id;
  }
  const int32_t clubs = db_club_count - 2 * db_nation_count;  // the national teams come last
  if (clubs <= 0) return -1;
  for (int i = 0; i < kRivalManagerDraws; ++i) {
    const CLUB* other = club_at(get_random(clubs));
    if (!other || is_national_team(other) || get_key_league_match_kind(club, other) == 0) continue;
    const STAFF* m = manager_of(other);
    if (!m || get_random(m->sportsmanship) != 0) continue;
    if (get_random(m->ambition) > 5) return m->id;
  }
  return -1;
}

// Adds up the hostility in v, then gives each person around the club a resistance t and draws the
// one against the other. The higher v and the lower t, the likelier he comes to dislike the
// player.
void MEDIA::turn_club_against_player(int kind, const STAFF* player, const CLUB* club, const int32_t* clubs,
                                     int count) {
  const PLAYER* p = player_data_of(player);
  if (!p || !club) return;
  const bool favoured = is_club_favoured_staff(player, club), disliked = is_club_disliked_staff(player, club);
  int v = favoured ? 5 : disliked ? 15 : 10;
  const bool old_firm = is_key(club->id, idx::GLASGOW_CELTIC) || is_key(club->id, idx::GLASGOW_RANGERS);
  for (int i = 0; clubs && i < count; ++i) {
    // Each club named adds by the first branch that fits, and the amounts pile up: two ordinary
    // clubs of the same division add 10.
    const CLUB* other = club_at(clubs[i]);
    if (!other) continue;
    if (old_firm && (is_key(other->id, idx::GLASGOW_CELTIC) || is_key(other->id, idx::GLASGOW_RANGERS))) v += 100;
    else if (get_key_league_match_kind(club, other) != 0) v += 10;
    else if (is_rival(other, club)) v += 15;
    else if (club->division == other->division && club->division >= 0 &&
             !is_key(club->division, idx::A_LOWER_DIVISION))
      v += 5;
  }
  // Drawn before the reductions below, so being listed or lacking a contract doesn't soften the
  // club's own dislike.
  if (random_above(v, 10)) add_club_disliked_staff(club_at(club->id), player, 1);
  const STAFF_CONTRACT* own = contract_with_club(player, club);
  // A player already on his way out stirs less anger: 10 falls to -15, which the floor further
  // down lifts to 5. The satisfaction added for the others makes a contented player's outburst
  // count for more.
  if (is_transfer_listed(player, club)) v -= 25;
  else if (!own) v -= 15;
  else {
    if (own->get_renewal_state() != 0) v -= 10;
    v += own->satisfaction / 10;
  }
  v = std::max(v, 5);

  // A second side's 50 places hold its parent club's players after its own.
  STAFF* squad[CLUB_SQUAD_SIZE];
  if (is_linked_side(club)) club_squad_with_linked(club, squad, 0);
  else
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) squad[i] = staff_at(club->squad[i]);
  // The 8 extra places are the chairman, the manager, the assistant and five coaches; another post
  // added below needs another place.
  int32_t people[CLUB_SQUAD_SIZE + 8];
  int n = 0;
  for (const STAFF* s : squad) people[n++] = s ? s->id : -1;
  people[n++] = club->chairman;
  const STAFF* manager = manager_of(club);
  // A human manager's feelings are left to him. A manager with player data is left out too, as he
  // would be judged twice if he also stood in the squad.
  people[n++] = manager && !club_has_human_manager(club) && !player_data_of(manager) ? club->manager : -1;
  people[n++] = club->assistant_manager;
  for (int i = 0; i < 5; ++i) people[n++] = club->coaches[i];
  for (int i = 0; i < n; ++i) {
    const STAFF* c = staff_at(people[i]);
    if (!c || c == player || !preferences_of(c)) continue;
    int t;
    const NON_PLAYER* cnp = non_player_data_of(c);
    const PLAYER* cp = player_data_of(c);
    // Non-player data is asked first, so somebody with both kinds is judged by his patience.
    if (cnp) {
      t = cnp->patience + 10;
    } else if (cp) {
      // Little-known players under 23 don't turn on anyone older than 20.
      if (player->age > 20 && c->age < 23 && cp->home_reputation < 4250) continue;
      t = c->temperament + 10 - (c->age < 20 ? 5 : 0);
      const bool by_request = is_transfer_listed_by_request(c, club_of(c));
      const int famous = cp->home_reputation > 5750;
      // Low professionalism makes him quick to turn: at 1, a famous player listed at his own
      // request loses 25.
      if (c->professionalism == 20) t += 1;
      else if (c->professionalism == 1) t -= (by_request ? 15 : 10) + (famous ? 10 : 0);
      else if (c->professionalism <= 5) t -= (by_request ? 10 : 5) + (famous ? 5 : 0);
    } else {
      t = 10;
    }
    if (kind == 32 && c->loyalty > 15 && c->temperament < 6) t -= 5;
    if (c->loyalty > 15 && c->professionalism != 20) t -= 2;
    else if (c->loyalty < 5) t += 2;
    if (kind == 30) {
      if (c->professionalism > 15) t -= c->pressure < 15 ? 1 : 0;
      else if (c->professionalism >= 6) t -= c->pressure >= 15 ? 1 : 3;
      else t -= c->pressure < 6 ? 10 : 5;
    }
    // Favour adds 25. Dislike takes off 25 less the player's professionalism and caps the result
    // at 15: t of 20 against professionalism 10 becomes 5.
    if (is_favourite_person(player, c)) t += 25;
    else if (is_disliked_person(player, c)) t = std::min(t + player->professionalism - 25, 15);
    if (favoured) t += 5;
    if (disliked) t -= 5;
    // The floor of 5 also gives the draw on n8 below a positive range.
    const auto n8 = static_cast<int8_t>(std::max(t, 5));
    if (!random_above(v, n8)) continue;
    add_disliked_person(c, player, 1);
    STAFF_CONTRACT* cc = contract_manager ? contract_manager->get_contract_with_club(c, club) : nullptr;
    // The dislike just added stays even when no grievance follows, which needs a contract with
    // this club.
    if (!cc || !random_below(n8, 10)) continue;
    if (kind == 30 || kind == 32) cc->add_grievance(kTeamMateGrievance);
    else cc->add_grievance(get_random(n8) == 0 ? kTeamMateGrievance : kSquadGrievance);
  }
}
