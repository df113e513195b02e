// The press stories about one player: his unhappiness (3024), his own reactions to the press
// and to his manager (3033-3036, 3023) and his praise (3037). Each item carries ids and
// draws only; its words are chosen when a manager reads it.
#include <initializer_list>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "comp/host_country.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/reputation.h"
#include "database/staff_contract.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "news/media.h"
#include "news/news.h"
#include "news/press_names.h"
#include "news/pundit.h"
#include "news/record_entries.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/player_description.h"
#include "people/player_stats.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "tactics/tactics_manager.h"
#include "transfer/transfer_manager.h"

namespace {
// Lowest home reputation at which the unhappiness, speaking-out and praise stories run; a player
// at exactly 3500 passes. The apology, thanks, defiance and support request methods do not test
// it.
constexpr int16_t kLeastStoryReputation = 3500;
constexpr int kMostStoryAudience = 30;
constexpr uint32_t kCriticisedByMedia = 0x40000;
constexpr int kUnhappyAudience = 730, kSpeaksOutAudience = 26, kDefianceAudience = 538, kPraiseAudience = 602;

bool story_kind_in(int kind, std::initializer_list<int> kinds) {
  for (const int k : kinds)
    if (k == kind) return true;
  return false;
}

// A missing contract manager, player or club gives the same null as a missing contract, so callers
// need just one test. A non-null result also proves that contract_manager exists.
STAFF_CONTRACT* player_contract_at(const STAFF* player, const CLUB* club) {
  return contract_manager && player && club ? contract_manager->get_contract_with_club(player, club) : nullptr;
}

bool human_run_club(const CLUB* club) { return is_human_managed_club(club, 0, 1, nullptr, nullptr) != 0; }

void deliver_to_interested(NEWS_ITEM* item, const STAFF* player, int mode) {
  // Without either manager the item goes to nobody, but the caller carries on with its later
  // steps, such as recording the story.
  if (!news || !transfer_manager) return;
  std::vector<const CLUB*> clubs;
  transfer_manager->find_interested_clubs(player, mode, kMostStoryAudience, &clubs);
  for (const CLUB* c : clubs) news->add_for_club(item, c);
}

int days_at_club(const STAFF* player) { return current_date.days_between(player->club_job_date); }

// The sum is formed in int and capped before the cast, so it cannot wrap around in 16 bits: 9900
// raised by 200 gives 10000, not 10100.
int16_t reputation_raised(int16_t value, int by) { return static_cast<int16_t>(value + by > 10000 ? 10000 : value + by); }

// The press threshold: how readily a player with grievances goes to the press.
int press_threshold(const STAFF* s, uint32_t grievances) {
  // Without one of these grievance bits the traits below count for nothing and the result is 0, or
  // 1 at professionalism 1.
  if (!(grievances & 0x30321)) return s->professionalism == 1 ? 1 : 0;
  // Low professionalism gives the base, and the other traits add to it. Professionalism 5 gives 2,
  // ambition 16 makes it 3, temperament 1 adds 2 and then 1 more for being under 6, and pressure 9
  // brings it to 7.
  int t = s->professionalism == 1 ? 3 : s->professionalism < 6 ? 2 : s->professionalism < 15 ? 1 : 0;
  if (s->ambition > 15) ++t;
  if (s->temperament == 1) t += 2;
  if (s->temperament < 6) ++t;
  if (s->pressure < 10) ++t;
  return t;
}

bool natural_goalkeeper(const PLAYER* p) { return p->goalkeeper == 20; }

// Whether the forward stands in a starting slot of an attacking position.
bool starting_attacker(const CLUB* club, const STAFF* player) {
  if (!tactics_manager) return false;
  const uint8_t slot = tactics_manager->find_player_slot(club, player);
  // Slots 0 to 10 are the eleven starters; a higher slot number counts as not starting.
  if (slot > 10) return false;
  const FORMATION* formation = tactics_manager->get_club_formation(club);
  return formation && (formation->get_position(slot) & 0x40) != 0;
}

// The club's form over its last matches is poor and it scores little.
bool club_short_of_goals(const CLUB* club) {
  COMP* comp = comp_object(club->division);
  if (!comp || !comp->stats) return false;
  const double form = comp->stats->team_stat_value(club, 3);
  const double goals = comp->stats->team_stat_value(club, 10);
  const double games = comp->stats->team_stat_value(club, 1);
  // Fewer than 1.4 goals a game with form at zero or below: after 10 games, 13 goals is short and
  // 14 is not. With no games and no goals the comparison is 0 < 0, so a club that has not played
  // is not short of goals.
  return form <= 0 && goals < 1.4 * games;
}

// Draws which wording of the kind the text will use. The ranges differ by case because some
// variants are held back for players they fit, so a changed range changes who can get which
// wording.
int variant_of_unhappy(int kind, const STAFF* s, const PLAYER* p, const STAFF* rival) {
  const int days = days_at_club(s);
  switch (kind) {
    case 0: return get_random(12);
    case 1:
      // The first year draws from 0 to 3 and later years from 4 upward, so the two groups share no
      // variant. Variant 6 is left to players over 32.
      if (days >= 365) return s->age > 32 ? get_random(3) + 4 : get_random(2) + 4;
      return get_random(4);
    case 3:
      // Variant 0 is open just to a capped player under 32 with home reputation above 6250; the
      // others draw from 1 to 4.
      if (s->international_caps > 0 && s->age < 32 && p->home_reputation > 6250) return get_random(5);
      return get_random(4) + 1;
    case 4:
    case 32: return get_random(3);
    case 5:
    case 7:
    case 8:
    case 34: return get_random(2);
    case 9: {
      int v = 0;
      // Without a rival manager the draw is 2 to 5, which leaves out variants 0 and 1. With one,
      // his temperament decides between 0 or 1 and the full range of 0 to 5.
      if (!rival) v = get_random(4) + 2;
      else v = random_below(rival->temperament, 20) ? get_random(2) : get_random(6);
      // Variant 3 does not suit a well-known player under 21, so it is redrawn as 4 or 5.
      if (v == 3 && s->age < 21 && p->home_reputation > 6250) v = get_random(2) + 4;
      return v;
    }
    case 13:
    case 33: return get_random(4);
    // Variants 0 and 1 are left to players whose value is 5 or less, and variant 4 to players more
    // than 365 days at the club.
    case 14:
      // Byte 33 holds his consistency.
  if (p->value_33 > 5) return days > 365 ? get_random(3) + 2 : get_random(2) + 2;
      return days > 365 ? get_random(5) : get_random(4);
    case 17: return get_random(3);
    // A player of 23 or younger with home reputation up to 6250 gets variant 3 without a draw; the
    // others get 0 to 2.
    case 35: return s->age <= 23 && p->home_reputation <= 6250 ? 3 : get_random(3);
    default: return 0;
  }
}

// The player speaks to the press himself (code 30) or a forward complains (code 82).
void speak_out(MEDIA* media, const STAFF* player, const CLUB* club, uint8_t code) {
  // A target of -1 names no second person, which the receiving method accepts for an event that is
  // not marked as resolved.
  PRESS_EVENT event{};
  event.person = player->id;
  event.club = club->id;
  event.target = -1;
  event.code = code;
  media->player_speaks_out_story(&event, nullptr);
}

int16_t outlet_for(const CLUB* club, int kind) {
  return media_pundits ? media_pundits->pick_outlet(club, static_cast<uint8_t>(kind), club->nation) : -1;
}
}  // namespace

// --- news 3024 ----------------------------------------------------------------------------

void MEDIA::player_unhappy_story(const STAFF* player, const CLUB* club, int reason, const FIXTURE* fixture) {
  // Works in stages: checks what the item needs, settles the kind through a chain of overrides,
  // fills the slots, then delivers, records and applies the effects on the player. The overrides
  // read what earlier ones left in kind, so their order is part of the result.
  const PLAYER* p = player_data_of(player);
  if (!p || p->home_reputation < kLeastStoryReputation || !nation_at(player->nationality)) return;
  // The stadium and its city are needed further down, where the city goes into slot 8 without
  // another test; the club's nation is used to pick the outlet.
  if (!nation_of(club) || !city_of(stadium_of(club))) return;
  const STAFF* manager = manager_of(club);
  if (!manager) return;
  // The kind is the low byte of the reason: 258 (0x102) gives kind 2.
  int kind = reason & 0xFF;
  NEWS_ITEM item(NEWS_PLAYER_UNHAPPY, 0);
  press_put_person(&item, 0, player);
  item.set_param(4, club->id);
  STAFF_CONTRACT* contract = player_contract_at(player, club);
  if (!contract) return;
  const STAFF* rival = staff_at(find_rival_manager(club));
  const uint32_t grievances = contract->grievances;
  const STAFF& s = *player;
  int t = press_threshold(player, grievances);

  // An outspoken and very unhappy player escalates a plain complaint. With a threshold of 2 his
  // professionalism must be under 8, and he must still pass two random tests.
  if (story_kind_in(kind, {0, 1, 2, 35}) && s.professionalism < t + 6 && s.loyalty < 15 && s.temperament < 10 &&
      random_below(contract->happiness, -75) && random_below(s.professionalism, t + 10)) {
    // The draw comes before the test of the kind, so it is used up for the other kinds too;
    // swapping the two would shift the random numbers that follow.
    if (get_random(3) == 0 && kind == 2) {
      kind = 30;
    } else if (get_random(4) == 0) {
      kind = 32;
    } else {
      // The speaking-out story replaces this one. It builds and delivers its own item, so the item
      // started here is dropped and no unhappiness story is recorded.
      speak_out(this, player, club, 30);
      return;
    }
  }
  const bool criticised = find_person_criticised(player);
  // Raised after the first escalation test, so it affects just the later ones: a threshold of 2
  // becomes 7, and the professionalism limit below moves from 8 to 13.
  if (criticised) t += 5;
  bool changed = false;
  if (s.loyalty < 15 && s.temperament < 10 && s.professionalism < t + 6 && random_below(s.professionalism, t + 7)) {
    // Kinds 0, 2 and 13 become 33 whether or not he was criticised; the remaining kinds become 34,
    // and then just for a criticised player.
    if (story_kind_in(kind, {0, 2, 13})) {
      kind = 33;
      changed = true;
    } else if (criticised) {
      changed = kind != 34;
      kind = 34;
    }
  }
  if (!changed && (kind == 0 || kind == 2)) {
    bool young = false;
    // The age limit is 18 or 19 by draw, so a player of 17 always meets it and one of 18
    // sometimes. His reputation must lie under a draw below 7000: at 5000 he needs a draw above
    // 5000, and at 7000 he cannot pass.
    if (s.age < 18 + get_random(2) && p->home_reputation < get_random(7000) && contract_manager) {
      const int standing = contract_manager->get_expected_squad_status(player, contract);
      young = standing >= 1 && standing <= 3;
    }
    if (young) {
      kind = 7;
    } else {
      // A goalkeeper counts as a veteran from 35, a player rated 20 as defender from 34 and the
      // others from 33; one such draw in three then changes the kind.
      const int limit = natural_goalkeeper(p) ? 34 : p->defender == 20 ? 33 : 32;
      if (s.age > limit && get_random(3) == 0) kind = 4;
    }
  }
  bool grieved = false;
  // Either grievance overrides whatever kind was settled so far. At professionalism 5 the draw is
  // at most 4, under the lowest limit of 5, so the change is certain; higher values make it less
  // likely.
  if ((grievances & 0x2000) || (grievances & 8)) {
    const int a = get_random(s.professionalism);
    if (a < get_random(10) + 5) {
      kind = 33;
      grieved = true;
    }
  }
  const int status = squad_status(*contract);
  // A complaint of kind 2 from a player on more than 7500 with squad status 1 to 3 becomes kind 9
  // when the random test on his value passes.
  if (!grieved && kind == 2 && contract->wage > 7500 && status >= 1 && status <= 3 &&
      random_below(p->value_33, 25))
    kind = 9;
  // Comes after the other overrides so that it catches a goalkeeper still on a general kind; one
  // already moved to 4, 7, 9, 33 or 34 keeps that kind.
  if (natural_goalkeeper(p) && story_kind_in(kind, {0, 2, 13})) kind = 14;
  // Must follow the last change of kind, since stories are looked up and recorded by the final
  // kind. A repeat ends here, before anything is delivered or any contract changes.
  if (find_story(player, club, NEWS_PLAYER_UNHAPPY, static_cast<int8_t>(kind), nullptr)) return;

  item.set_param(5, variant_of_unhappy(kind, player, p, rival));
  const int outlet = pick_story_outlet_kind(player);
  item.set_param(6, outlet);
  item.set_param(7, player->nationality);
  item.set_param(8, stadium_of(club)->city);
  item.set_param(9, kind);
  const bool human = human_run_club(club);
  // A human manager answers for himself, so nothing is predicted. Otherwise the answer is fixed
  // now, and the same value goes into the item, the story record and the follow-up at the end.
  const uint8_t answer = human ? ANSWER_NONE : predict_manager_answer(manager, player, kind);
  item.set_param(10, answer);
  press_put_person(&item, 11, rival);
  item.set_param(15, contract->listing <= 1 ? 1 : 0);
  item.set_param(16, status);
  item.set_param(17, s.age);
  uint32_t weakness = player_weakness_flags(player, club);
  // Bit 8 survives just when the statistic reaches 20; it is also cleared when there are no player
  // statistics to judge by.
  if (!player_stats || player_stats->get_stat(p, 6, 1, 0.0f) < 20) weakness &= ~uint32_t{8};
  item.set_param(18, static_cast<int32_t>(weakness));
  for (int i = 19; i <= 22; ++i) item.set_param(static_cast<int8_t>(i), 0);

  // A forward with these flags may complain instead. At club reputation 5000 the attribute must
  // exceed 4 + 8 plus a draw of 0 to 3, so somewhere from 12 to 15: a stronger club asks for a
  // better attribute.
  if ((weakness & 0x200) && (weakness & 0x200000) && !(weakness & 0x180) &&
      player_attribute_value(player, 12) > get_random(4) + club->reputation / 1250 + 8 && comp_object(club->division)) {
    if (s.loyalty < 15 && s.professionalism < t + 5 &&
        random_below(s.loyalty + s.professionalism + contract->happiness / 10, 50)) {
      speak_out(this, player, club, 82);
      return;
    }
    // This story is about the club rather than the player. Like the one above it returns before
    // delivery, so the unhappiness item is dropped and the player's contract is not changed here.
    if (club_short_of_goals(club) && get_random(4) == 0 && starting_attacker(club, player)) {
      club_story(club, 'R', player, nullptr, 0, -1);
      return;
    }
  }

  press_put_person(&item, 23, manager);
  item.set_param(27, rival ? rival->club : -1);
  item.set_param(28, fixture ? 1 : 0);
  const uint32_t style = player_style_flags(player, club);
  const int32_t position = get_player_position_code(p);
  // Slot 28 tells a reader which layout follows: style and position sit in 41 and 42 after a match
  // record, but in 29 and 30 without one.
  if (fixture) {
    RECORD_MATCH match{};
    make_match_record(fixture, club, &match);
    int at = 29;
    pack_match_record(&match, &item, &at);
    item.set_param(40, match_shootout_result(fixture, club));
    item.set_param(41, static_cast<int32_t>(style));
    item.set_param(42, position);
  } else {
    item.set_param(29, static_cast<int32_t>(style));
    item.set_param(30, position);
  }
  // With a match the outlet takes the place of the record's competition, which the text
  // never reads.
  item.set_param(31, outlet_for(club, outlet));

  deliver_to_interested(&item, player, kUnhappyAudience);
  // Recording the story under its final kind is what makes find_story above refuse the same story
  // next time.
  add_story(player, club, NEWS_PLAYER_UNHAPPY, static_cast<int8_t>(kind), answer);

  // Happiness has to fall further for a more professional player: at professionalism 10 the limit
  // is -80, at 20 it is -90. A low pressure value can bring the grievance on by itself.
  if (random_below(s.pressure, 5) || contract->happiness < -70 - s.professionalism)
    contract->add_grievance(kCriticisedByMedia);
  contract->change_happiness(get_random(s.pressure - 30));
  if (kind == 30 || kind == 32) {
    turn_club_against_player(kind, player, club, nullptr, 0);
  } else {
    const STAFF* chairman = staff_at(club->chairman);
    const NON_PLAYER* np = non_player_data_of(chairman);
    // The grievance that may have been added just above counts here. With interference 15 about
    // one draw in ten makes the chairman dislike the player.
    if (np && get_random(150) < np->interference && contract->grievances != 0)
      add_disliked_person(chairman, player, 1);
  }
  // Comes last, so the computer manager's answer acts on a player whose grievances and happiness
  // have already been updated.
  if (!human) answer_person_story(player, club, kind, answer);
}

// --- the player's reactions ---------------------------------------------------------------

void MEDIA::player_speaks_out_story(const PRESS_EVENT* event, const FIXTURE* match) {
  if (!event) return;
  const STAFF* player = staff_at(event->person);
  const PLAYER* p = player_data_of(player);
  const CLUB* club = club_at(event->club);
  if (!p || p->home_reputation < kLeastStoryReputation || !club || !nation_of(club)) return;
  // A resolved event is a report to the club about something already dealt with: it must name an
  // existing second person, skips the check for repeats and has no effects beyond the news item.
  const bool reported = event->resolved != 0;
  const uint8_t code = event->code;
  const STAFF* assistant = staff_at(event->target);
  if (reported && (event->target < 0 || !assistant)) return;
  if (!reported && find_story(player, club, NEWS_PLAYER_SPEAKS_OUT, static_cast<int8_t>(code), nullptr)) return;

  NEWS_ITEM item(NEWS_PLAYER_SPEAKS_OUT, 0);
  press_put_person(&item, 0, player);
  item.set_param(4, club->id);
  item.set_param(5, event->captain);
  item.set_param(6, code);
  item.set_param(7, get_random(2));
  item.set_param(8, reported ? 1 : 0);
  item.set_param(9, 30);
  const bool human = human_run_club(club);
  const uint8_t answer = human || reported ? ANSWER_NONE : predict_manager_answer(manager_of(club), player, code);
  item.set_param(10, answer);
  press_put_person(&item, 11, assistant);
  item.set_param(15, match ? 1 : 0);
  // The outlet kind and outlet follow whatever was written before them: slots 16 and 17 without a
  // match, or behind the record and its shoot-out result with one. Slot 15 tells a reader which
  // case applies.
  int at = 16;
  if (match) {
    RECORD_MATCH record{};
    make_match_record(match, club, &record);
    pack_match_record(&record, &item, &at);
    item.set_param(static_cast<int8_t>(at++), match_shootout_result(match, club));
  }
  const int outlet = pick_story_outlet_kind(player);
  item.set_param(static_cast<int8_t>(at), outlet);
  item.set_param(static_cast<int8_t>(at + 1), outlet_for(club, outlet));

  // Returning here keeps a report from turning the club against the player a second time or being
  // recorded as a new story.
  if (reported) {
    if (news) news->add_for_club(&item, club);
    return;
  }
  deliver_to_interested(&item, player, kSpeaksOutAudience);
  turn_club_against_player(code, player, club, nullptr, 0);
  add_story(player, club, NEWS_PLAYER_SPEAKS_OUT, static_cast<int8_t>(code), ANSWER_NONE);
  if (!human) answer_person_story(player, club, code, ANSWER_NONE);
}

void MEDIA::player_apology_story(const STAFF* player, const CLUB* club, int kind) {
  if (!player_data_of(player) || !club) return;
  NEWS_ITEM item(NEWS_PLAYER_APOLOGY, 0);
  press_put_person(&item, 0, player);
  item.set_param(4, club->id);
  item.set_param(5, kind);
  item.set_param(6, 0);
  // The listed kinds have four variants; the others carry 0. No story is recorded, so this method
  // does not hold back repeats.
  item.set_param(7, story_kind_in(kind, {0, 2, 3, 4, 5, 13, 14, 17, 35}) ? get_random(4) : 0);
  if (news) news->add_for_club(&item, club);
}

void MEDIA::player_thanks_story(const STAFF* player, const CLUB* club, int kind, int flag) {
  PLAYER* p = player_data_of(player);
  const STAFF* manager = manager_of(club);
  const STAFF_CONTRACT* contract = player_contract_at(player, club);
  if (!p || !manager || !contract) return;
  const uint32_t grievances = contract->grievances;
  // A criticised or aggrieved player does not thank in the usual words. Temperament 5 against a
  // draw of 7 gives kind 33, against a draw of 3 kind 18.
  if ((find_person_criticised(player) || (grievances & 0x2000) || (grievances & 8)) &&
      story_kind_in(kind, {0, 2, 4, 7, 9, 14, 35}))
    kind = player->temperament < get_random(10) ? 33 : 18;
  // Comes after the other change, so a current injury wins over it. Kind 12 is in none of the
  // lists below and keeps variant 0.
  if (injury_manager && injury_manager->get_current_injury(player)) kind = 12;
  int variant = 0;
  if (story_kind_in(kind, {0, 6, 14, 17})) {
    // A work rate under 10 draws variants 2 to 4. From 10 up, variants 0 and 1 become possible,
    // and these also raise his work rate by one, up to 20; the story thus changes the player
    // himself.
    if (p->work_rate < 10) {
      variant = get_random(3) + 2;
    } else {
      variant = get_random(5);
      if (variant <= 1 && p->work_rate < 20) p->work_rate = static_cast<uint8_t>(p->work_rate + 1);
    }
  } else if (story_kind_in(kind, {2, 30})) {
    variant = get_random(2);
  } else if (story_kind_in(kind, {4, 9, 33, 34})) {
    variant = get_random(3);
  } else if (story_kind_in(kind, {5, 7})) {
    variant = get_random(4);
  }
  NEWS_ITEM item(NEWS_PLAYER_THANKS, 0);
  press_put_person(&item, 0, player);
  item.set_param(4, club->id);
  item.set_param(5, kind);
  item.set_param(6, flag);
  item.set_param(7, variant);
  press_put_person(&item, 8, manager);
  item.set_param(12, 270569);
  const STAFF* assistant = staff_at(club->assistant_manager);
  item.set_param(13, assistant ? assistant->id : -1);
  // Overwrites slot 13 with the start of the assistant's person block; without an assistant the
  // slot keeps the -1 that marks him absent.
  if (assistant) press_put_person(&item, 13, assistant);
  if (news) news->add_for_club(&item, club);
}

void MEDIA::player_defiance_story(const STAFF* player, const CLUB* club, int kind, uint8_t answer) {
  const PLAYER* p = player_data_of(player);
  const STAFF* manager = manager_of(club);
  const STAFF_CONTRACT* contract = player_contract_at(player, club);
  if (!p || !manager || !contract) return;
  int form = 0;
  // contract_manager needs no test here, because player_contract_at returns null without it and
  // the method has then already left.
  const int standing = contract_manager->get_expected_squad_status(player, contract);
  // Just an established player, better known than his club and over 22, can get a special form.
  // Form 1 is the disloyal and ambitious one, form 2 the loyal one of more than 1000 days without
  // the listed grievances; everyone else stays at 0.
  if (p->home_reputation > 4250 && p->home_reputation > club->reputation && (standing == 1 || standing == 2) &&
      player->age > 22) {
    if (player->loyalty < 10 && player->ambition > 15 && player->temperament < 6) form = 1;
    else if (days_at_club(player) > 1000 && player->loyalty > 15 && !(contract->grievances & 0x181)) form = 2;
  }
  NEWS_ITEM item(NEWS_PLAYER_DEFIANCE, 0);
  press_put_person(&item, 0, player);
  item.set_param(4, club->id);
  item.set_param(5, form);
  item.set_param(6, answer);
  // The flag marks a manager whose job security is below 4000; without a manager_manager it is 0.
  item.set_param(7, manager_manager && manager_manager->get_job_security(club) < 4000 ? 1 : 0);
  item.set_param(8, kind);
  press_put_person(&item, 9, manager);
  deliver_to_interested(&item, player, kDefianceAudience);
}

void MEDIA::support_request_story(const STAFF* player, const CLUB* club, int request, int kind) {
  const PLAYER* p = player_data_of(player);
  // The request is meant for a human manager, so nothing happens at a club run by the computer.
  if (!p || !club || !human_run_club(club)) return;
  const bool long_serving = player->loyalty > 15 && player->professionalism > 10 && days_at_club(player) > 210;
  // Tone 2 is the default, 1 the disloyal or hot-tempered one, 3 that of a loyal player of more
  // than 210 days on kinds 1, 30 and 32. Speaker 1 is a player above 4250 in home reputation, who
  // needs different traits for tone 1.
  int speaker = 2, tone = 2;
  if (p->home_reputation <= 4250) {
    if (player->professionalism < 10 && player->loyalty < 6) tone = 1;
    else if (story_kind_in(kind, {1, 30, 32}) && long_serving) tone = 3;
  } else {
    speaker = 1;
    if (player->ambition > 15 && player->temperament < 6) tone = 1;
    else if (story_kind_in(kind, {1, 30, 32}) && long_serving) tone = 3;
  }
  NEWS_ITEM item(NEWS_SUPPORT_REQUEST, 0);
  press_put_person(&item, 0, player);
  item.set_param(4, club->id);
  item.set_param(5, speaker);
  item.set_param(6, tone);
  item.set_param(7, request);
  item.set_param(8, kind);
  item.set_param(9, is_transfer_listed(player, club) ? 1 : 0);
  if (news) news->add_for_club(&item, club);
}

// --- news 3037 ----------------------------------------------------------------------------

namespace {
// The praise kind and its variant, by the rules of the player's age, caps and standing.
int choose_praise_kind(const STAFF* s, const PLAYER* p, const CLUB* club, uint32_t grievances, int* variant) {
  // Without a transfer manager he counts as having no offers, in line with the pursuit count of 0
  // below.
  const auto no_offers = [s] { return !transfer_manager || transfer_manager->get_staff_offers(s).empty(); };
  const int pursuit = transfer_manager ? transfer_manager->get_shortlist_manager()->get_pursuit_count(s) : 0;
  const NATION* nation = nation_at(s->nationality);
  const double nation_reputation = nation ? nation->reputation : 0;
  // The rules are tried in order and the first match wins. A newcomer passes two draws in three,
  // within a limit of 30 to 179 days from joining: on day 20 he is always inside it, on day 200
  // never.
  if (get_random(3) != 0 && current_date.is_before(s->club_job_date.add_days(static_cast<int16_t>(30 + get_random(150))))) {
    *variant = get_random(3);
    return PRAISE_NEW_SIGNING;
  }
  if (s->age < 22 && s->international_caps == 0) {
    // The player must be at least 1.3 times as well known as his club: above 6500 at a club of
    // 5000.
    if (p->home_reputation > 1.3 * club->reputation && random_above(s->ambition, 20) && no_offers()) {
      *variant = get_random(6);
      return PRAISE_BIG_FISH;
    }
    // The pursuit count is compared with a draw below half his ambition, so even a player nobody
    // pursues passes when the draw is 0.
    if ((grievances & 1) && no_offers() && pursuit >= get_random(s->ambition / 2)) {
      *variant = get_random(6);
      return PRAISE_BIG_FISH;
    }
    const int job = national_team_job_kind(s);
    if ((job == 1 || job == 2) && p->current_reputation > 4250 && p->current_reputation > 30 * nation_reputation) {
      *variant = get_random(4);
      return PRAISE_FIRST_CAP;
    }
    *variant = get_random(4);
    // Every uncapped player under 22 who gets this far ends here, so the rules below see just
    // older or capped players.
    return PRAISE_YOUNG_PROSPECT;
  }
  // This rule leaves variant alone, so the praise keeps the 0 or 1 the caller drew before the
  // call.
  if (s->age > 30 && p->influence > 15 && days_at_club(s) > 400 && p->home_reputation > 7250 &&
      s->professionalism > 15 && get_random(3) == 0)
    return PRAISE_EXPERIENCE;
  if (p->current_reputation > 0.8 * nation_reputation && s->age < 28 && club->reputation > 0.65 * nation_reputation &&
      s->international_caps == 0 && get_random(4) != 0) {
    *variant = get_random(3);
    return PRAISE_CALL_UP;
  }
  if (s->age < 24 && p->home_reputation < 6000) {
    *variant = get_random(3);
    return PRAISE_IMPROVING;
  }
  // The limits are drawn afresh on each call, so borderline players pass now and then: at 23 the
  // age test always holds, at 26 just when the draw is 0. Ability must exceed 155 to 174.
  if (s->age < 27 - get_random(4) && p->home_reputation > 8000 && p->world_reputation < 7000 &&
      p->current_ability > 155 + get_random(20) && s->international_caps < 10 + get_random(5) &&
      club->reputation > 6500 + get_random(2000)) {
    *variant = get_random(3);
    return PRAISE_RISING_STAR;
  }
  if (s->age < 33 && p->home_reputation > 9000 && p->world_reputation > 8500 &&
      p->current_ability > 175 + get_random(20) && club->reputation > 7500 + get_random(2000)) {
    *variant = get_random(3);
    return PRAISE_WORLD_CLASS;
  }
  *variant = get_random(8);
  // The fallback for players no rule above has caught, which is why it has the most variants.
  return PRAISE_IN_FORM;
}
}  // namespace

void MEDIA::player_praise_story(const STAFF* player, const CLUB* club, char asked, const FIXTURE* fixture) {
  PLAYER* p = player_data_of(player);
  if (!p || p->home_reputation < kLeastStoryReputation || !nation_at(player->nationality)) return;
  const STAFF* manager = manager_of(club);
  if (!manager || !nation_of(club)) return;
  const bool national = is_national_team(club);
  const STAFF_CONTRACT* contract = nullptr;
  // A national team has no division or contract to check; contract then stays null and the choice
  // of kind sees no grievances.
  if (!national) {
    if (!comp_at(club->division) || club->division == idx::A_LOWER_DIVISION) return;
    contract = player_contract_at(player, club);
    if (!contract) return;
  }
  // Goes through unsigned char so that a code above 127 does not turn negative where char is
  // signed.
  int kind = static_cast<unsigned char>(asked);
  int variant = get_random(2);
  NEWS_ITEM item(NEWS_PLAYER_PRAISE, 0);
  press_put_person(&item, 0, player);
  item.set_param(4, club->id);
  // The two tournament kinds are kept as asked. Any other code is dropped, and the kind comes from
  // the player's own situation.
  if (kind == PRAISE_TOURNAMENT_TIP || kind == PRAISE_TOURNAMENT_STAR) variant = get_random(4);
  else kind = choose_praise_kind(player, p, club, contract ? contract->grievances : 0, &variant);
  item.set_param(5, kind);
  if (find_story(player, club, NEWS_PLAYER_PRAISE, static_cast<int8_t>(kind), nullptr)) return;

  item.set_param(6, manager_manager && manager_manager->get_job_security(club) < 4000 ? 1 : 0);
  item.set_param(7, player->nationality);
  item.set_param(8, variant);
  press_put_person(&item, 9, manager);
  const bool human = human_run_club(club);
  const uint8_t answer = human ? ANSWER_NONE : predict_manager_answer(manager, player, kind);
  item.set_param(13, answer);
  item.set_param(14, static_cast<int32_t>(player_style_flags(player, club)));
  item.set_param(15, get_player_position_code(p));
  const COMP_RECORD* comp = comp_at(club->division);
  if (kind == PRAISE_TOURNAMENT_TIP || kind == PRAISE_TOURNAMENT_STAR) {
    // The star is praised for the competition of the fixture; a tip, or a star without a fixture,
    // takes the national team's current one. Without a competition there is no tournament story.
    comp = kind == PRAISE_TOURNAMENT_STAR && fixture ? comp_at(fixture->comp_id)
           : national_teams                          ? national_teams->current_competition(club->nation)
                                                     : nullptr;
    if (!comp) return;
  }
  item.set_param(16, comp ? comp->id : -1);
  const bool with_match = fixture && kind == PRAISE_TOURNAMENT_STAR;
  item.set_param(17, with_match ? 1 : 0);
  // The slots from here on are counted from i, which stays 18 without a match and moves past the
  // record with one. A reader has to find it the same way, guided by slot 17.
  int i = 18;
  if (with_match) {
    RECORD_MATCH record{};
    make_match_record(fixture, club, &record);
    pack_match_record(&record, &item, &i);
  }
  AGREED_TRANSFER agreement{};
  const bool agreed = transfer_manager && transfer_manager->get_agreed_transfer(player, &agreement);
  const TRANSFER_OFFER* offer = agreed ? transfer_manager->get_offer(agreement.offer) : nullptr;
  // With an agreed transfer this is the buying club, otherwise the player's present club; the next
  // slot tells the two apart.
  const CLUB* next = offer ? club_at(offer->buying_club) : club_of(player);
  item.set_param(static_cast<int8_t>(i), next ? next->id : -1);
  item.set_param(static_cast<int8_t>(i + 1), agreed ? 1 : 0);
  item.set_param(static_cast<int8_t>(i + 2), agreed ? agreement.date.get_day_of_year() : -1);
  item.set_param(static_cast<int8_t>(i + 3), agreed ? agreement.date.get_year() : -1);
  item.set_param(static_cast<int8_t>(i + 4),
                 agreed || !transfer_manager ? 0 : transfer_manager->get_shortlist_manager()->get_pursuit_count(player));
  const STAFF* former = find_famous_former_international(club, player);
  press_put_person(&item, i + 5, former);
  int32_t host = -1, cohost = -1;
  if (host_country && comp) host_country->get_hosts(comp->id, &host, &cohost);
  item.set_param(static_cast<int8_t>(i + 9), host);
  item.set_param(static_cast<int8_t>(i + 10), cohost);
  item.set_param(static_cast<int8_t>(i + 11), match_shootout_result(fixture, club));
  int32_t job = -1, side = -1;
  // The former international's club job comes first and his national team job is used just when he
  // has no club. With neither, both slots hold -1.
  if (former && club_at(former->club)) {
    job = former->club_job;
    side = former->club;
  } else if (former && club_at(former->national_team)) {
    job = former->national_job;
    side = former->national_team;
  }
  item.set_param(static_cast<int8_t>(i + 12), job);
  item.set_param(static_cast<int8_t>(i + 13), side);
  const int outlet = pick_story_outlet_kind(player);
  item.set_param(static_cast<int8_t>(i + 14), outlet);
  item.set_param(static_cast<int8_t>(i + 15), outlet_for(club, outlet));

  if (news) {
    if (kind == PRAISE_TOURNAMENT_TIP) {
      const CLUB* team = club;
      // World and team reputation are added: 7000 and 7000 make 14000 and reach every reader,
      // while 6000 and 7000 make 13000 and stay on the team's continent.
      if (p->world_reputation + team->reputation > 13750) news->add_for_all(&item);
      else news->add_for_continent(&item, continent_of(nation_of(team)));
    } else if (kind == PRAISE_TOURNAMENT_STAR) {
      news->add_for_all(&item);
    } else {
      deliver_to_interested(&item, player, kPraiseAudience);
    }
  }
  add_story(player, club, NEWS_PLAYER_PRAISE, static_cast<int8_t>(kind), answer);
  // The rises come after the kind and the audience were chosen, so this story is judged by his
  // reputation before the praise. They apply even when there is no news manager to deliver it.
  p->home_reputation = reputation_raised(p->home_reputation, 200);
  p->current_reputation = reputation_raised(p->current_reputation, 200);
  p->world_reputation = reputation_raised(p->world_reputation, 100);
  if (transfer_manager) transfer_manager->get_shortlist_manager()->spread_interest(player, 1);
  // The test keeps an empty database from being drawn from. One club is drawn from all of them,
  // and its chairman takes to the player just when it shares this club's nation, so most draws may
  // well do nothing.
  if (db_club_count > 0) {
    const CLUB* drawn = club_at(get_random(db_club_count));
    if (drawn && nation_of(drawn) && drawn->nation == club->nation)
      if (const STAFF* chairman = staff_at(drawn->chairman)) add_favourite_person(chairman, player, 1);
  }
  if (!human) answer_person_story(player, club, kind, answer);
}
