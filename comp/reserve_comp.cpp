/*
 * Turns senior fixtures into second-string ones and reports their results. Domestic league matches
 * of a day are copied into reserve matches two days away, and senior internationals into B or
 * under-21 matches on the eve. Each copy has its result wiped and needs a free ground before it
 * goes to the fixture manager. Reserve fixtures are tested against the squads twice, when arranged
 * and again in their own time slot, where unplayable ones are removed. Played matches become news
 * items whose parameters are later read back, in the same order, to build the report text.
 */
#include "comp/reserve_comp.h"

#include <cstring>
#include <vector>

#include "comp/comp_util.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "comp/leagues/fra_first.h"
#include "comp/leagues/spa_first.h"
#include "comp/leagues/spa_lower.h"
#include "comp/stadium.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "news/news.h"
#include "news/news_item.h"
#include "news/record_entries.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "state/game_globals.h"
#include "text/format.h"

// Cleared by the destructor only while it still points at the object being destroyed, so a
// replacement set earlier is kept.
RESERVE_COMP* reserve_comp = nullptr;

namespace {
constexpr const char* kSource = "reserve_comp";
// Second-team internationals go only with senior sides of this standing.
constexpr int16_t SECOND_TEAM_REPUTATION = 2500;
// Nations with this many players of their own field a B side.
constexpr int32_t B_SIDE_PLAYER_COUNT = 70;
// The last day of the year (20 June in a common year) a B international is played on.
constexpr int B_INTERNATIONAL_LAST_DAY = 170;
// A tournament summer of a year divisible by four: 2 March to 31 August.
constexpr int TOURNAMENT_SUMMER_FIRST = 60, TOURNAMENT_SUMMER_LAST = 244;
// Stage codes of the play-offs.
constexpr int16_t PLAYOFF_STAGE_CODES[] = {160, 1048, 1049};
constexpr int RESERVE_SQUAD_LIMIT = 36;   // at most this many fit players lets empty places count
constexpr int RESERVE_EMPTY_NEED = 14;    // empty places and unpicked players together

// An index outside the registry is ignored, as is a registry not yet allocated. An occupied slot
// is overwritten without deleting what it held, since the registry does not own its entries.
void enter_registry(int32_t index, COMP* comp) {
  if (running_competitions && index >= 0 && index < running_competition_count) running_competitions[index] = comp;
}
// Clears the slot only while it still holds this very object, so a competition that has since
// taken the same record keeps its entry. The write has no range check of its own and relies on the
// lookup having found the object there.
void leave_registry(const COMP* comp) {
  if (comp && comp_object(comp->record_id) == comp) running_competitions[comp->record_id] = nullptr;
}

// The fixture's result fields as those of a match not yet played.
void make_unplayed(FIXTURE& f) {
  const FIXTURE blank = new_fixture();
  f.match_number = -1;
  f.home_outcome = f.away_outcome = 0;
  // Copies ten bytes in one go starting at home_goals, so it depends on the order and size of the
  // fields that follow it in FIXTURE. A change to that layout has to be matched here.
  std::memcpy(&f.home_goals, &blank.home_goals, 10);
}

// A missing nation matches no key.
bool is_nation(const NATION* nation, int32_t key) { return nation && is_key_record(key, nation->id); }

// Whether one side can field its reserves on the date.
bool side_can_play(const CLUB* club, const DATE& date, bool age_rule) {
  // Four counts over the squad places. A player whose club is a different one, or who is injured,
  // is neither empty nor fit, so he helps no condition below. Without an injury manager nobody
  // counts as injured.
  int empty = 0, fit = 0, young = 0, unpicked = 0;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    const STAFF* person = staff_at(club->squad[i]);
    if (!person) {
      ++empty;
      continue;
    }
    if (person->club != club->id) continue;
    if (injury_manager && injury_manager->get_injury_state(person) != 0) continue;
    ++fit;
    if (age_rule && staff_age_on(person, date) <= RESERVE_YOUNG_AGE) ++young;
    if (!(person->squad_flags & SQUAD_FIRST_TEAM)) ++unpicked;
  }
  // Either enough fit players are outside the first team, or the squad is small and its empty
  // places make up the difference. With 30 fit players of whom 8 are unpicked, 14 - 8 = 6 empty
  // places are needed; 5 fail. With 37 fit players the empty places no longer count.
  const bool enough = unpicked >= RESERVE_SIDE_PLAYERS || (fit <= RESERVE_SQUAD_LIMIT && empty >= RESERVE_EMPTY_NEED - unpicked);
  if (!enough) return false;
  // A club run by a human gets no credit for empty places: it needs the full number of unpicked
  // players.
  if (is_human_managed_club(club, 1, 1, nullptr, nullptr) && unpicked < RESERVE_SIDE_PLAYERS) return false;
  // Under the age rule, enough of the fit players must also be young on the match date, whether or
  // not they are in the first team.
  return !age_rule || young >= RESERVE_YOUNG_PLAYERS;
}

// The stadium of a second-team or reserve match: the home club's second ground when it
// is free on the date, else (reserve matches only) its main ground when free.
STADIUM* free_ground(LINK ground, const FIXTURE& f) {
  // Tests just the one ground passed in; trying a second choice is up to the caller. The fixture's
  // day and year must already be those of the new match, as the booking is looked up by them.
  STADIUM* stadium = stadium_at(ground);
  if (!stadium || !fixture_manager) return nullptr;
  return fixture_manager->stadium_booked(stadium, f.day, f.year, -1) ? nullptr : stadium;
}
}  // namespace

B_INTERNATIONAL_COMP::B_INTERNATIONAL_COMP() : SECOND_TEAM_INTERNATIONAL_COMP(idx::_B__INTERNATIONAL) {}
UNDER_21_INTERNATIONAL_COMP::UNDER_21_INTERNATIONAL_COMP() : SECOND_TEAM_INTERNATIONAL_COMP(idx::UNDER_21_INTERNATIONAL) {}

// The string argument is unused. The second-team competitions are not made here but in
// create_second_team_comps.
RESERVE_COMP::RESERVE_COMP(const char*) { record_id = idx::RESERVE; }

RESERVE_COMP::~RESERVE_COMP() {
  // The registry owns nothing; it must not keep what goes here.
  for (COMP* owned : {b_international, under_21_international}) {
    // Has to come before the delete, because it reads the object's record_id and would otherwise
    // leave a dangling pointer in the registry. A null pointer passes through both calls
    // harmlessly.
    leave_registry(owned);
    delete owned;
  }
  b_international = under_21_international = nullptr;
  leave_registry(this);
  if (reserve_comp == this) reserve_comp = nullptr;
}

// Can be called again: existing objects are kept and merely entered anew. The Spanish and French
// first divisions must already be in the registry, because their lower levels are fetched through
// it; if one is absent or of another class, its levels are skipped.
void RESERVE_COMP::create_second_team_comps() {
  enter_registry(idx::RESERVE, this);
  if (!b_international) b_international = new B_INTERNATIONAL_COMP();
  if (!under_21_international) under_21_international = new UNDER_21_INTERNATIONAL_COMP();
  enter_registry(b_international->record_id, b_international);
  enter_registry(under_21_international->record_id, under_21_international);
  // The Spanish first division's placeholder level, while the lower leagues are not played.
  if (const auto* spanish = dynamic_cast<const SPA_FIRST*>(comp_object(idx::SPANISH_FIRST_DIVISION)))
    if (SPA_LOWER* lower = spanish->get_lower_level()) enter_registry(idx::SPANISH_LOWER_DIVISION, lower);
  // The holders of the French amateur levels, so that those levels' fixtures reach them.
  if (const auto* french = dynamic_cast<const FRA_FIRST*>(comp_object(idx::FRENCH_FIRST_DIVISION))) {
    if (COMP* cfa = french->get_cfa_holder()) enter_registry(idx::FRENCH_CFA, cfa);
    if (COMP* lower = french->get_lower_holder()) enter_registry(idx::FRENCH_LOWER_DIVISION, lower);
  }
}

void RESERVE_COMP::arrange_reserve_fixtures(const DATE& date) {
  if (!fixture_manager) return;
  // A Friday programme has its reserve matches on the Sunday after, any other day two days before:
  // Saturday gives Thursday, Wednesday gives Monday. The shift can cross New Year, which is why
  // both day and year are written to the copy.
  const DATE reserve_date = date.get_weekday() == WEEKDAY_FRIDAY ? date.add_days(2) : date.subtract_days(2);
  std::vector<FIXTURE> chosen;
  for (int k = 0; k < KEY_NATION_GROUPS; ++k) {
    const KEY_NATION& group = key_nations[k];
    const NATION* nation = group.nation_record();
    if (!nation || !is_group_active(k) || is_nation(nation, idx::FRANCE)) continue;
    for (int slot = 0; slot < FIXTURE_SLOTS; ++slot) {
      LLIST* list = fixture_manager->day_list_of(date, slot, group.group_slot);
      for (const LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
        FIXTURE f;
        std::memcpy(&f, n->data, sizeof f);
        // The test runs on the senior fixture, so the calendar rules and the players' ages are
        // taken on its date, not on the reserve date.
        if (is_domestic_division(f.comp_id) && can_play_reserve_match(&f, true)) chosen.push_back(f);
      }
    }
  }
  // Filed after the walk: filing may move fixtures between the day lists.
  for (const FIXTURE& first : chosen) {
    FIXTURE r = first;
    // The reserves meet at the other club, with the slots following their clubs, so the ground
    // sought below is that of the senior visitors. Turkish competitions keep the senior home side.
    if (!is_nation(nation_of(first.comp()), idx::TURKEY)) {
      r.home_id = first.away_id;
      r.away_id = first.home_id;
      r.home_slot = first.away_slot;
      r.away_slot = first.home_slot;
    }
    r.comp_id = record_id;
    r.day = static_cast<int16_t>(reserve_date.get_day_of_year());
    r.year = static_cast<int16_t>(reserve_date.get_year());
    r.stadium_id = -1;
    r.kind = FIXTURE_KIND_FRIENDLY;
    // The copy inherits the senior match's rules, so marks announcing a second-team international
    // are taken off.
    r.rules = static_cast<int16_t>(r.rules & ~(FIXTURE_RULE_B_INTERNATIONAL | FIXTURE_RULE_UNDER_21));
    r.round_code = r.stage_code = r.round_index = 0;
    r.home_first_team = r.away_first_team = 0;
    make_unplayed(r);
    const CLUB* home = r.home();
    if (!home) continue;
    // The second ground is preferred and the main one is the fallback. If neither is free on the
    // reserve date, the match is dropped without a report.
    const STADIUM* ground = free_ground(home->second_stadium, r);
    if (!ground) ground = free_ground(home->stadium, r);
    if (!ground) continue;
    r.stadium_id = ground->id;
    // Belgian reserves name and use four substitutes; the higher bits keep their meaning.
    if (is_nation(nation_of(first.comp()), idx::BELGIUM))
      r.rules = static_cast<int16_t>((r.rules & 0xFF00) | BELGIAN_RESERVE_RULES);
    fixture_manager->add_fixture(&r, 1);
  }
}

// With `check_calendar` the fixture is the senior one and its round, stage and date are judged
// too; without it only the clubs and their squads count, as for a reserve match already filed.
bool RESERVE_COMP::can_play_reserve_match(const FIXTURE* fixture, bool check_calendar) {
  if (!fixture) return false;
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  if (!home || !away) return false;
  const bool turkish = is_nation(nation_of(home), idx::TURKEY);
  const DATE date = fixture->date();
  if (check_calendar) {
    if (fixture->round_code != 0) return false;
    if (turkish && !is_key_record(idx::TURKISH_FIRST_DIVISION, home->division)) return false;
    for (int16_t code : PLAYOFF_STAGE_CODES)
      if (fixture->stage_code == code) return false;
    if (date.get_month() == 11 && date.get_day_of_month() == 26) return false;
  }
  // The home club alone decides whether the age rule applies, and it then binds both sides.
  const bool age_rule = turkish || is_key_record(idx::SCOTTISH_PREMIER_DIVISION, home->division);
  if (!club_has_reserve_side(home) || !club_has_reserve_side(away)) return false;
  return side_can_play(home, date, age_rule) && side_can_play(away, date, age_rule);
}

// Looks only at the current date and time slot. A match that was playable when arranged may fail
// now, because injuries and first-team picks have changed in between.
void RESERVE_COMP::cancel_unplayable_reserve_fixtures() {
  if (!fixture_manager) return;
  std::vector<FIXTURE> unplayable;
  for (int group = 0; group < active_group_count; ++group) {
    LLIST* list = fixture_manager->day_list_of(current_date, time_slot, group);
    for (const LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
      FIXTURE f;
      std::memcpy(&f, n->data, sizeof f);
      const bool reserve = is_key_record(idx::RESERVE, f.comp_id) || is_key_record(idx::FRENCH_CFA, f.comp_id) ||
                           is_key_record(idx::FRENCH_LOWER_DIVISION, f.comp_id);
      if (reserve && !can_play_reserve_match(&f, false)) unplayable.push_back(f);
    }
  }
  // Removed after the walk, since removing a fixture changes the list that is being walked.
  for (const FIXTURE& f : unplayable) fixture_manager->remove_fixture(&f);
}

// Both senior sides need the reputation. On success the caller's fixture is changed as well: it
// gets the mark of the match played on its eve.
void RESERVE_COMP::add_second_team_international(FIXTURE* fixture) {
  if (!fixture) return;
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  if (!home || !away || home->reputation < SECOND_TEAM_REPUTATION || away->reputation < SECOND_TEAM_REPUTATION) return;
  FIXTURE n = *fixture;
  // For a match on 1 January the eve is in the previous year, so day and year are both taken from
  // it.
  const DATE eve = fixture->date().subtract_days(1);
  n.day = static_cast<int16_t>(eve.get_day_of_year());
  n.year = static_cast<int16_t>(eve.get_year());
  n.kind = FIXTURE_KIND_INTERNATIONAL;
  n.round_code = n.stage_code = n.round_index = 0;
  make_unplayed(n);
  n.home_first_team = n.away_first_team = 0;
  n.rules = static_cast<int16_t>(n.rules & ~FIXTURE_RULE_REPLAY_ON_DRAW);
  const NATION* home_nation = nation_of(home);
  const NATION* away_nation = nation_of(away);
  // A B match needs a senior friendly, an even year and an eve no later than day 170, plus enough
  // players and a reserve side on both sides. An eve of 20 June 2002 qualifies, 21 June does not,
  // and no date in 2003 does. Whatever fails here is tried as an under-21 match.
  const bool b_side = FRIENDLY::is_friendly(fixture->comp()) && eve.get_year() % 2 == 0 &&
                      eve.get_day_of_year() <= B_INTERNATIONAL_LAST_DAY && home_nation && away_nation &&
                      home_nation->player_count >= B_SIDE_PLAYER_COUNT &&
                      away_nation->player_count >= B_SIDE_PLAYER_COUNT && club_has_reserve_side(home) &&
                      club_has_reserve_side(away);
  int16_t mark = 0;
  if (b_side) {
    n.comp_id = idx::_B__INTERNATIONAL;
    mark = FIXTURE_RULE_B_INTERNATIONAL;
  } else {
    // Both bounds are exclusive and the senior date is used, not the eve: in a leap year a senior
    // match on 1 March (day 60) still gets its under-21 match, one on 2 March does not.
    const bool tournament_summer = fixture->year % 4 == 0 && fixture->day > TOURNAMENT_SUMMER_FIRST &&
                                   fixture->day < TOURNAMENT_SUMMER_LAST;
    if ((fixture->round_code != 0 && fixture->stage_code != 0) || tournament_summer) return;
    const CLUB* home_second = nation_second_team(home_nation);
    const CLUB* away_second = nation_second_team(away_nation);
    if (!home_second || !away_second) return;
    // Under-21 matches are played by the nations' second-team clubs, whereas a B match keeps the
    // ids of the senior sides.
    n.home_id = home_second->id;
    n.away_id = away_second->id;
    n.comp_id = idx::UNDER_21_INTERNATIONAL;
    mark = FIXTURE_RULE_UNDER_21;
  }
  // Tested before any mark is set, so a competition absent from the database leaves the senior
  // fixture as it was.
  if (n.comp_id < 0) return;
  // Clears both marks before setting one, so a fixture never carries the two together; the other
  // rule bits are kept.
  const auto marked = [mark](int16_t rules) {
    return static_cast<int16_t>((rules & ~(FIXTURE_RULE_B_INTERNATIONAL | FIXTURE_RULE_UNDER_21)) | mark);
  };
  fixture->rules = marked(fixture->rules);
  n.rules = marked(n.rules);
  const CLUB* n_home = n.home();
  // The home club is read from the copy, so for an under-21 match it is the second team's ground
  // that is tried first, then a venue chosen by the stadium manager.
  STADIUM* ground = n_home ? free_ground(n_home->second_stadium, n) : nullptr;
  if (!ground && stadium_manager) ground = stadium_manager->choose_venue(VENUE_FLAG_SIZE, &n, -1);
  if (!ground) {
    // No ground, no match: the mark comes off the senior fixture again, so that it does not point
    // to a match that was never filed.
    fixture->rules = static_cast<int16_t>(fixture->rules & ~(FIXTURE_RULE_B_INTERNATIONAL | FIXTURE_RULE_UNDER_21));
    return;
  }
  n.stadium_id = ground->id;
  if (fixture_manager) fixture_manager->add_fixture(&n, 1);
}

// Sends up to one news item per side and returns 1 on every path. Matches with a national team at
// home are not reported.
int RESERVE_COMP::process_fixture(const FIXTURE* fixture, const MATCH_RECORD*) {
  if (!fixture || !news) return 1;
  const CLUB* home = fixture->home();
  if (!home || is_national_team(home)) return 1;
  for (int side = 0; side < 2; ++side) {
    const CLUB* club = side == 0 ? fixture->home() : fixture->away();
    if (!club) continue;
    const bool first_team = (side == 0 ? fixture->home_first_team : fixture->away_first_team) != 0;
    const bool other_first_team = (side == 0 ? fixture->away_first_team : fixture->home_first_team) != 0;
    int is_first = 0;
    const CLUB* partner = linked_club(club, &is_first, 1);
    // A first team is reported only as a B side, to its parent's manager.
    if (first_team && (!partner || is_first != 0)) continue;
    STAFF* manager = nullptr;
    const CLUB* receiver = club;
    // The club's own human manager comes first; failing that, the linked club's manager gets the
    // item under that club. With neither, the side is skipped.
    if (!is_human_managed_club(club, 0, 1, &manager, nullptr)) {
      receiver = partner;
      if (!partner || !is_human_managed_club(partner, 0, 1, &manager, nullptr)) continue;
    }
    const HUMAN_MANAGER_RECORD* human = human_manager_of(manager);
    // A manager who controls the reserve team himself gets no item about a B side's first team.
    if (first_team && human && human->controls_reserve_team()) continue;
    RECORD_MATCH record;
    if (!make_match_record(fixture, club, &record)) continue;
    NEWS_ITEM item(NEWS_RESERVE_MATCH, 0);
    int index = 0;
    pack_match_record(&record, &item, &index);
    // After the packed match come three parameters: own side a reserve team, other side a reserve
    // team, and the stadium or -1. match_report_text reads them in this order, so the two must
    // change together.
    item.set_param(static_cast<int8_t>(index++), first_team ? 0 : 1);
    item.set_param(static_cast<int8_t>(index++), other_first_team ? 0 : 1);
    item.set_param(static_cast<int8_t>(index), fixture->stadium() ? fixture->stadium_id : -1);
    news->add_for_club(&item, receiver);
  }
  return 1;
}

// Returns 0 when no text could be made and 1 otherwise. Without `full` it gives just the headline
// of win, draw or defeat.
int RESERVE_COMP::match_report_text(const NEWS_ITEM* item, int full, COMP_TEXT* text) {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  text->clear();
  text->set_text("");
  RECORD_MATCH record;
  int index = 0;
  if (!unpack_match_record(item, &index, &record)) return 0;
  const bool own_reserve = item->get_param(static_cast<int8_t>(index)) != 0;
  const bool other_reserve = item->get_param(static_cast<int8_t>(index + 1)) != 0;
  const STADIUM* ground = stadium_at(item->get_param(static_cast<int8_t>(index + 2)));
  const CLUB* club = club_at(record.club);
  const CLUB* opponent = club_at(record.opponent);
  char own[301] = "", other[301] = "";
  if (club) club_name(club, own_reserve, own, sizeof own, 1, 0);
  if (opponent) club_name(opponent, other_reserve, other, sizeof other, 1, 0);
  const int own_class = club ? club->short_name_class : 0, other_class = opponent ? opponent->short_name_class : 0;
  const int goals_for = record.goals_for, goals_against = record.goals_against;
  char out[1000] = "";
  if (!full) {
    const char* tmpl = goals_for > goals_against   ? "{}<%s - Club Name(e.g.Falkirk Reserves)>{} win"
                       : goals_for == goals_against ? "{}<%s - Club Name(e.g.Falkirk Reserves)>{} draw"
                                                    : "{}<%s - Club Name(e.g.Falkirk Reserves)>{} lose";
    // The class numbers for the {} marks are passed before the strings, wherever these stand in
    // the template.
    format_text(out, sizeof out, tmpl, own_class, own_class, own);
    text->set_text(out);
    if (club && own[0]) text->add_link(own, own_reserve ? LINK_CLUB_VIEW_2 : LINK_CLUB, club->id);
    return 1;
  }
  char score[40] = "";
  // The higher figure is put first whatever the outcome, so a 1-3 defeat reads "have lost 3-1 to".
  format_text(score, sizeof score, "<%d - goals 1(e.g.2)>-<%d - goals 2(e.g.1)>",
              goals_for > goals_against ? goals_for : goals_against, goals_for > goals_against ? goals_against : goals_for);
  // One byte longer than the field, leaving room for the terminator when a name fills it. The
  // sizeof does not evaluate the pointer, so a missing ground does no harm here.
  char ground_name[sizeof ground->name + 1] = "";
  if (ground) copy_field(ground_name, sizeof ground_name, ground->name);
  const int ground_class = ground ? ground->name_class : 0;
  // The order of the strings differs by outcome: a win has the opponent before the score, a defeat
  // or draw the score before the opponent. The arguments must follow the template of their own
  // branch.
  if (goals_for > goals_against) {
    if (ground)
      format_text(out, sizeof out,
                  "{}<%s - Club Name(e.g.Newcastle Reserves)>{} have beaten {}<%s - Club Name(e.g.Liverpool Reserves)>{} <%s - Score line(e.g.2-1)> at {}<%s - Stadium(e.g.Anfield)>{}.",
                  own_class, own_class, other_class, other_class, ground_class, ground_class, own, other, score,
                  ground_name);
    else
      format_text(out, sizeof out,
                  "{}<%s - Club Name(e.g.Newcastle Reserves)>{} have beaten {}<%s - Club Name(e.g.Liverpool Reserves)>{} <%s - Score line(e.g.2-1)>.",
                  own_class, own_class, other_class, other_class, own, other, score);
  } else if (goals_for < goals_against) {
    if (ground)
      format_text(out, sizeof out,
                  "{}<%s - Club Name(e.g.Newcastle Reserves)>{} have lost <%s - Score line(e.g.2-1)> to {}<%s - Club Name(e.g.Liverpool Reserves)>{} at {}<%s - Stadium(e.g.Anfield)>{}.",
                  own_class, own_class, other_class, other_class, ground_class, ground_class, own, score, other,
                  ground_name);
    else
      format_text(out, sizeof out,
                  "{}<%s - Club Name(e.g.Newcastle Reserves)>{} have lost <%s - Score line(e.g.2-1)> to {}<%s - Club Name(e.g.Liverpool Reserves)>{}.",
                  own_class, own_class, other_class, other_class, own, score, other);
  } else {
    if (ground)
      format_text(out, sizeof out,
                  "{}<%s - Club Name(e.g.Newcastle Reserves)>{} have drawn <%s - Score line(e.g.2-1)> with {}<%s - Club Name(e.g.Liverpool Reserves)>{} at {}<%s - Stadium(e.g.Anfield)>{}.",
                  own_class, own_class, other_class, other_class, ground_class, ground_class, own, score, other,
                  ground_name);
    else
      format_text(out, sizeof out,
                  "{}<%s - Club Name(e.g.Newcastle Reserves)>{} have drawn <%s - Score line(e.g.2-1)> with {}<%s - Club Name(e.g.Liverpool Reserves)>{}.",
                  own_class, own_class, other_class, other_class, own, score, other);
  }
  text->set_text(out);
  // The score becomes a link only while the stored number still belongs to this match, checked by
  // both clubs, day and year; the number alone could lead to a different one.
  if (match_stats_store && match_stats_store->is_match_of(record.stored_match, record.club, record.opponent,
                                                          static_cast<int16_t>(record.date.get_day_of_year()),
                                                          static_cast<int16_t>(record.date.get_year())))
    text->add_link(score, LINK_MATCH, record.stored_match);
  if (club && own[0]) text->add_link(own, own_reserve ? LINK_CLUB_VIEW_2 : LINK_CLUB, club->id);
  if (opponent && other[0]) text->add_link(other, other_reserve ? LINK_CLUB_VIEW_2 : LINK_CLUB, opponent->id);
  return 1;
}

// Compares the record with the competitions whose keys were found; a negative key means none and
// is passed over, so it can match no record.
bool is_special_comp(const COMP_RECORD* record) {
  if (!record) return false;
  const int32_t id = record->id;
  for (int32_t key : {idx::_B__INTERNATIONAL, idx::RESERVE, idx::UNDER_21_INTERNATIONAL, idx::SPANISH_LOWER_DIVISION, idx::FRENCH_CFA,
                      idx::FRENCH_LOWER_DIVISION})
    if (key >= 0 && id == key) return true;
  return false;
}
