/*
 * Shows one fixture of a club as a list of text rows and steps to the club's earlier and later
 * fixtures. The drawing side takes the club, the reserve flag and the shown fixture from the
 * screen's slots, builds a vector of rows from the global stores (fixtures, weather, transfers,
 * injuries, discipline, contracts), and only then lays them out. The event side works out the same
 * club and fixture again, then opens another screen or puts a new fixture into its slot and asks
 * for a redraw. Nothing is kept between draws except those slots, so the row builders can be
 * called with any club, fixture and date. Most of the stores may be null, and each use has to
 * allow for that.
 */
#include "screens/next_match_view.h"

#include <cstdio>
#include <cstring>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/reserve_comp.h"
#include "comp/round_names.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/db_names.h"
#include "database/index_globals.h"
#include "database/official.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "game/menubar.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "match/weather.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "platform/area.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/club_screen_slots.h"
#include "screens/league_progress.h"
#include "screens/past_meetings.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr int kTextSize = 600;
constexpr int kNameSize = 80;  // club_name needs more than 70
constexpr int kLabelFont = 3, kValueFont = 2;
// How far a step searches each way from the shown fixture. A national side's matches lie further
// apart, so its window is three times as long; a gap wider than the window greys the button.
constexpr int kNationalWeeks = 24, kClubWeeks = 8;
// A match 13 days ahead still gets a forecast; at 14 days the row says the conditions are unknown.
constexpr int kForecastDays = 14;
// Counted from the contract's start to today, not to the match: a contract 99 days old still
// allows a debut, one of 100 days does not.
constexpr int kDebutDays = 100;
constexpr uint32_t kUnderline = 0xC400;
constexpr uint32_t kButtonStyle = BOX_FILL | BOX_FRAME;
constexpr uint32_t kPopupKind = GUIO_CLICKABLE | GUIO_NO_MENU_ARROW;

// Tie rules as the view reads them.
constexpr int16_t kAwayGoalsOff = 0x0004;
constexpr int16_t kBestOfThree = 0x0010;
// Only changes the wording of the extra time line; without TIE_RULE_EXTRA_TIME it is not looked
// at.
constexpr int16_t kGoldenGoal = 0x0080;
constexpr int16_t kHomeSeed = 0x0800;
constexpr int16_t kAwaySeed = 0x1000;
// Replaces the away goals line for ninety minutes by one for extra time, which is listed only if
// extra time is played as well.
constexpr int16_t kAwayGoalsAfterExtraTime = 0x4000;

DISPLAY& display() { return screen_manager.served_display(); }

// The view carries a reserve flag, while the fixture store is asked with a first team flag, so the
// sense is turned round here.
int first_team_byte(int reserve) { return reserve ? 0 : 1; }

// A side's name with the class that format_text wants for the {} markers round it. It is returned
// by value and holds its own buffer, so n.text may be used for as long as the variable lives.
struct SIDE_NAME {
  char text[kNameSize] = "";
  int cls = 0;
};

// A null club gives an empty name and class 0, so callers can format the result without a test of
// their own; linked() then adds no link for the empty name.
SIDE_NAME side_name(const CLUB* club, int reserve) {
  SIDE_NAME n;
  if (club) {
    club_name(club, reserve, n.text, sizeof n.text, 1, 0);
    n.cls = club->short_name_class;
  }
  return n;
}

// The key is the piece of the text that becomes clickable, so it must be spelled just as it was
// formatted into the text. A null or empty key leaves the text plain.
COMP_TEXT linked(const char* text, const char* key, int32_t kind, int32_t target) {
  COMP_TEXT t(text);
  if (key && *key) t.add_link(key, kind, target);
  return t;
}

// Copies the fixtures out of the store, so that the result stays valid after the list is cleared
// and can be kept or indexed by the callers. Both end days belong to the range: forthcoming_place
// relies on this to meet the shown fixture itself, and next_match_step_window moves its ends by a
// day to avoid it. A range that ends before it starts gives no fixtures.
std::vector<FIXTURE> fixtures_between(const CLUB* club, int reserve, const DATE& from, const DATE& to) {
  std::vector<FIXTURE> out;
  if (!fixture_manager || !club || to.is_before(from)) return out;
  LLIST list;
  list.init();
  fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(), to.get_year(),
                                        club->id, &list, -1, -2, first_team_byte(reserve));
  // The copy has to come before list.clear(), which gives up the nodes being walked.
  for (LLIST_NODE* n = list.first; n; n = n->next) out.push_back(*static_cast<const FIXTURE*>(n->data));
  list.clear();
  return out;
}

// Compares ids, not pointers. A club that plays on neither side gets the home side as its
// opponent.
const CLUB* opponent_of(const CLUB* club, const FIXTURE& f) {
  return f.home_id == (club ? club->id : -1) ? f.away() : f.home();
}

// A round name is linked to its competition only while the competition runs and the round
// is one its screen can show.
bool round_linkable(const FIXTURE& f) {
  // comp() is the competition's database record, comp_object() its running object; a round is
  // linked only when both exist. The record is tested first because the FRIENDLY checks below take
  // it.
  const COMP_RECORD* record = f.comp();
  if (!record || !comp_object(f.comp_id) || f.comp_id == idx::RESERVE) return false;
  return !FRIENDLY::is_own_comp(record) && FRIENDLY::is_near_tournament_date(record, f.date());
}

// 0 on the match day, 1 on the day before it. The date, weather and pitch rows all take their
// wording or their presence from this number.
int days_ahead(const FIXTURE& f, const DATE& today) { return f.date().days_between(today); }

COMP_TEXT date_row(const FIXTURE& f, const DATE& today) {
  char date[DATE_TEXT_SIZE] = "", text[kTextSize];
  f.date().format_long_weekday_date(date, sizeof date, TIME_NONE);
  const int days = days_ahead(f, today);
  if (days == 0)
    format_text(text, sizeof text, "{}<%s - date> (today)", 0, date);
  else if (days == 1)
    format_text(text, sizeof text, "{}<%s - date> (tomorrow)", 0, date);
  else
    format_text(text, sizeof text, "{}<%s - date> (<%d - days> days)", 0, date, days);
  return COMP_TEXT(text);
}

COMP_TEXT venue_row(const FIXTURE& f) {
  char text[kTextSize];
  const STADIUM* ground = f.stadium();
  if (!ground) {
    format_text(text, sizeof text, "Unknown<%s - COMMENT - venue>", "");
    return COMP_TEXT(text);
  }
  // The city is added only when it has a name, so a ground without one does not end in a stray
  // comma.
  const CITY* city = city_at(ground->city);
  if (city && city->name[0])
    std::snprintf(text, sizeof text, "%s, %s", ground->name, city->name);
  else
    std::snprintf(text, sizeof text, "%s", ground->name);
  return COMP_TEXT(text);
}

// Guards aggregate_row: a best of three tie has a row even before its first game, any other
// fixture only once an aggregate is set. Without the test FIXTURE_NO_RESULT would be printed as a
// score.
bool has_aggregate_row(const FIXTURE& f) {
  return (f.tie_rules & kBestOfThree) || f.home_aggregate != FIXTURE_NO_RESULT;
}

COMP_TEXT aggregate_row(const FIXTURE& f) {
  char text[kTextSize];
  // A best of three tie is told in games won and returns inside this block, so its aggregate
  // fields are not read.
  if (f.tie_rules & kBestOfThree) {
    int8_t h = -1, a = -1;
    COMP* comp = comp_object(f.comp_id);
    // With no running competition, or when it cannot count the wins, both go back to -1. That
    // matches neither 1-1 nor 1-0, so the row ends as "Best of three games to be played", just as
    // 0-0 does.
    if (!comp || !comp->best_of_three_wins(&f, &h, &a)) h = a = -1;
    if (h == 1 && a == 1) {
      format_text(text, sizeof text, "1-1 in best of three games");
      return COMP_TEXT(text);
    }
    if ((h == 1 && a == 0) || (h == 0 && a == 1)) {
      const CLUB* leader = h == 1 ? f.home() : f.away();
      // The fixture holds a first team flag for each side, while side_name expects a reserve flag,
      // hence the negation. The flag must be the leader's own.
      const SIDE_NAME n = side_name(leader, !(h == 1 ? f.home_first_team : f.away_first_team));
      format_text(text, sizeof text, "{}<%s - team>{} lead 1-0 in best of three games", n.cls, n.cls, n.text);
      return linked(text, n.text, LINK_CLUB, leader ? leader->id : -1);
    }
    format_text(text, sizeof text, "Best of three games to be played");
    return COMP_TEXT(text);
  }
  const int home = f.home_aggregate, away = f.away_aggregate;
  if (home == away) {
    format_text(text, sizeof text, "<%d - home score>-<%d - away score> on aggregate", home, away);
    return COMP_TEXT(text);
  }
  const bool home_leads = home > away;
  const CLUB* leader = home_leads ? f.home() : f.away();
  const SIDE_NAME n = side_name(leader, !(home_leads ? f.home_first_team : f.away_first_team));
  // The leader's score is put first whichever side he is on: a home aggregate of 1 and an away one
  // of 3 read as the away side leading 3-1.
  format_text(text, sizeof text, "{}<%s - team>{} lead <%d - score>-<%d - opposition score> on aggregate", n.cls,
              n.cls, n.text, home_leads ? home : away, home_leads ? away : home);
  return linked(text, n.text, LINK_CLUB, leader ? leader->id : -1);
}

// Lists the squad limit, then the ways a level score is settled in the order they apply, then the
// substitutes. The first and last lines are there for every fixture, so the result is not empty
// and the "Match Rules" label has a row to stand on.
std::vector<COMP_TEXT> rule_lines(const FIXTURE& f) {
  std::vector<COMP_TEXT> out;
  char text[kTextSize];
  auto add = [&out, &text]() { out.emplace_back(text); };
  SQUAD_RULE rule;
  if (transfer_manager) transfer_manager->get_squad_limit_rule(&f, &rule);
  if (rule.kind == SQUAD_RULE_FOREIGN)
    format_text(text, sizeof text, "Max <%d - limit> foreign players in the match squad", rule.allowed);
  else if (rule.kind == SQUAD_RULE_NON_EU)
    format_text(text, sizeof text, "Max <%d - limit> non-EU players in the match squad", rule.allowed);
  else if (rule.kind == SQUAD_RULE_AGE)
    format_text(text, sizeof text, "Max <%d - limit> players over <%d - age> yrs in the match squad", rule.allowed,
                rule.age_limit);
  else
    format_text(text, sizeof text, "No player restrictions");
  add();

  const int16_t t = f.tie_rules;
  // Away goals can matter only in a second leg, so both away goals lines ask for it.
  const bool second_leg = split_round_code(f.round_code) == ROUND_DIGIT_SECOND_LEG;
  bool decided = false;  // a rule that settles a level score was listed before
  // This line leaves "decided" alone, so extra time after it is still worded "after ninety
  // minutes". A second leg with extra time and penalties, and neither away goals flag set, reads:
  // away goals after ninety minutes, extra time after ninety minutes, penalties if still level.
  if (second_leg && !(t & kAwayGoalsOff) && !(t & kAwayGoalsAfterExtraTime)) {
    format_text(text, sizeof text, "Away goals used if scores are level after ninety minutes");
    add();
  }
  if (t & TIE_RULE_EXTRA_TIME) {
    if (t & kGoldenGoal)
      format_text(text, sizeof text, "Golden goal extra time played if scores are level after ninety minutes");
    else
      format_text(text, sizeof text, "Extra time played if scores are level after ninety minutes");
    add();
    decided = true;
  }
  if (second_leg && (t & kAwayGoalsAfterExtraTime) && (t & TIE_RULE_EXTRA_TIME)) {
    format_text(text, sizeof text, "Away goals used if scores are level after extra time");
    add();
  }
  // From here on each rule picks "still level" if an earlier one was listed, else "level after
  // ninety minutes", and then sets the flag for the next. Moving a block changes the wording of
  // those after it.
  if (t & TIE_RULE_PENALTIES) {
    if (decided)
      format_text(text, sizeof text, "Penalty shoot-out if scores are still level");
    else
      format_text(text, sizeof text, "Penalty shoot-out if scores are level after ninety minutes");
    add();
    decided = true;
  }
  if (t & TIE_RULE_SHOOT_OUT) {
    if (decided)
      format_text(text, sizeof text, "US-style shoot-out if scores are still level");
    else
      format_text(text, sizeof text, "US-style shoot-out if scores are level after ninety minutes");
    add();
    decided = true;
  }
  if (f.rules & FIXTURE_RULE_REPLAY_ON_DRAW) {
    if (decided)
      format_text(text, sizeof text, "Match replayed if scores are still level");
    else
      format_text(text, sizeof text, "Match replayed if scores are level after ninety minutes");
    add();
    decided = true;
  }
  // Home is taken before away, and a home line sets the flag, so with both seed bits set the away
  // line is worded as "still level".
  for (const bool home : {true, false}) {
    if (!(t & (home ? kHomeSeed : kAwaySeed))) continue;
    const CLUB* side = home ? f.home() : f.away();
    const SIDE_NAME n = side_name(side, !(home ? f.home_first_team : f.away_first_team));
    if (decided)
      format_text(text, sizeof text, "{}<%s - team>{} win if scores are still level, due to higher seeding", n.cls,
                  n.cls, n.text);
    else
      format_text(text, sizeof text,
                  "{}<%s - team>{} win if scores are level after ninety minutes, due to higher seeding", n.cls, n.cls,
                  n.text);
    out.push_back(linked(text, n.text, LINK_CLUB, side ? side->id : -1));
    if (home) decided = true;
  }
  // The named count sits in the lowest bits and needs no shift. The allowed count starts four bits
  // up: a masked value of 0x30 prints as a maximum of 3.
  format_text(text, sizeof text, "<%d - subs named> subs named, maximum <%d - subs used> used",
              f.rules & FIXTURE_RULE_SUBS_NAMED, (f.rules & FIXTURE_RULE_SUBS_ALLOWED) >> 4);
  add();
  return out;
}

// The latest match of the two sides that was played out (a postponed or abandoned one
// is no meeting).
bool last_meeting(const CLUB* club, const CLUB* opponent, int reserve, const DATE& today, FIXTURE* found) {
  // On a false return *found may already have been overwritten, so callers may read it only after
  // true.
  if (!fixture_manager || !club || !opponent) return false;
  // Starts from the last slot of today, so that a match of the two sides earlier today is within
  // the search.
  int year = today.get_year(), day = today.get_day_of_year(), slot = FIXTURE_SLOTS - 1;
  LLIST list;
  list.init();
  fixture_manager->search_fixtures(&year, &day, &slot, 0, -1, -1, -1, club->id, opponent->id, -1, &list, 1, -2,
                                   first_team_byte(reserve), 0);
  bool ok = false;
  if (list.first) {
    *found = *static_cast<const FIXTURE*>(list.first->data);
    ok = found->home_goals < 253;
  }
  list.clear();
  return ok;
}

// The names are in the order of that earlier match, which may be the reverse of the shown fixture.
// Without a meeting the row is a dash, so the label still has a value beside it.
COMP_TEXT meeting_row(const CLUB* club, const CLUB* opponent, int reserve, const DATE& today) {
  FIXTURE m{};
  if (!last_meeting(club, opponent, reserve, today, &m)) return COMP_TEXT("-");
  const SIDE_NAME home = side_name(m.home(), reserve), away = side_name(m.away(), reserve);
  char result[16], round[kTextSize] = "", date[DATE_TEXT_SIZE] = "", text[kTextSize];
  // A match that went to extra time shows the score after it in place of the one after ninety
  // minutes.
  if (m.has_extra_time())
    std::snprintf(result, sizeof result, "%d-%d", m.home_goals_aet, m.away_goals_aet);
  else
    std::snprintf(result, sizeof result, "%d-%d", m.home_goals, m.away_goals);
  if (m.comp()) fixture_round_name(&m, 3, round, sizeof round);
  m.date().format_numeric(date, sizeof date, TIME_NONE);
  // All values for the {} markers come first, in the order of the markers, and the <%s> values
  // follow. Here that is two for each club and a 0 for the date, then the five texts; a marker
  // added to the template needs its value in the first group.
  format_text(text, sizeof text, "{}<%s - home club>{} <%s - result> {}<%s - away club>{}, <%s - fixture> {}<%s - date>",
              home.cls, home.cls, away.cls, away.cls, 0, home.text, result, away.text, round, date);
  COMP_TEXT t(text);
  if (m.home()) t.add_link(home.text, LINK_CLUB, m.home_id);
  if (m.away()) t.add_link(away.text, LINK_CLUB, m.away_id);
  // A match number alone is not enough: the result is linked only if the store's match under that
  // number has the same sides and date, so that the link cannot open another match.
  if (match_stats_store && m.match_number >= 0 &&
      match_stats_store->is_match_of(m.match_number, m.home_id, m.away_id, m.day, m.year))
    t.add_link(result, LINK_MATCH, m.match_number);
  // The round stays empty for a fixture without a competition, and an empty key must not become a
  // link.
  if (round[0] && round_linkable(m)) t.add_link(round, LINK_COMPETITION, m.comp_id);
  return t;
}

COMP_TEXT weather_row(const FIXTURE& f, const DATE& today) {
  char text[kTextSize];
  MATCH_WEATHER w{};
  // Both conditions lead to the same "Unknown" row: too far ahead, or no weather object to ask.
  if (days_ahead(f, today) < kForecastDays && weather) {
    weather->decide_match_weather(&w, &f);
    return COMP_TEXT(WEATHER::get_weather_text(w).c_str());
  }
  format_text(text, sizeof text, "Unknown<%s - COMMENT - conditions>", "");
  return COMP_TEXT(text);
}

// The caller must have checked that the weather object exists; next_match_rows does so. The
// match's weather is decided here again because the pitch condition is worked out from it.
COMP_TEXT pitch_row(const FIXTURE& f) {
  MATCH_WEATHER w{};
  weather->decide_match_weather(&w, &f);
  return COMP_TEXT(WEATHER::get_pitch_text(weather->get_pitch_condition(&w, &f)).c_str());
}

COMP_TEXT referee_row(const OFFICIAL& referee) {
  const NAME_RECORD* first = first_name_at(referee.first_name);
  const NAME_RECORD* second = second_name_at(referee.second_name);
  // A missing name record becomes an empty string, since a null pointer must not reach %s.
  const char* a = first ? first->text : "";
  const char* b = second ? second->text : "";
  char text[kTextSize];
  // Bands: 20 and more is harsh, 15 to 19 strict, 6 to 14 gets the bare name, and below 6 is
  // lenient. The last branch needs no test of its own, because the middle band has been taken by
  // the first condition.
  const int harshness = referee.harshness();
  // The words are English: a world of another language shows the name alone.
  if (database_language() != 0 || (harshness >= 6 && harshness < 15))
    std::snprintf(text, sizeof text, "%s %s", a, b);
  else if (harshness >= 20)
    format_text(text, sizeof text, "<%s - first name> <%s - second name> (Harsh)", a, b);
  else if (harshness >= 15)
    format_text(text, sizeof text, "<%s - first name> <%s - second name> (Strict)", a, b);
  else
    format_text(text, sizeof text, "<%s - first name> <%s - second name> (Lenient)", a, b);
  return COMP_TEXT(text);
}

// Whether the person's injury keeps him out on the match day, or leaves him short of
// fitness then; the injury's counts run from its own first day.
enum class INJURY_NEWS { none, out, doubtful };
INJURY_NEWS injury_news(const STAFF* person, const FIXTURE& f) {
  if (!injury_manager) return INJURY_NEWS::none;
  const CURRENT_INJURY* injury = injury_manager->get_current_injury(person);
  if (!injury) return INJURY_NEWS::none;
  // Days from the injury to the match, the same scale as light_day and total_days. Take light_day
  // 10 and total_days 20: a match on day 7 means out if the state is 2, day 12 means doubtful (20
  // is more than 15), and day 17 gives no news (20 is not more than 20). The margin of 3 drops
  // players who are nearly fit again.
  const int from_injury = f.date().days_between(injury->date);
  if (injury_manager->get_injury_state(person) == 2 && injury->light_day > from_injury) return INJURY_NEWS::out;
  if (injury->light_day <= from_injury && injury->total_days > from_injury + 3) return INJURY_NEWS::doubtful;
  return INJURY_NEWS::none;
}

// True only for the next match to be played, and not for a national side or a friendly: a later
// match could follow a debut made in between. The player must also be newly signed, of a status in
// the range below, and without an appearance for this side.
bool set_for_debut(const STAFF* person, const CLUB* side, const FIXTURE& f, const FORTHCOMING_PLACE& place,
                   const DATE& today) {
  if (is_national_team(side) || place.matches != 1 || FRIENDLY::is_friendly(f.comp())) return false;
  const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract_with_club(person, side) : nullptr;
  if (!contract || today.days_between(contract->start) >= kDebutDays) return false;
  // The squad status is in the upper four bits of the byte, so it has to be shifted down before it
  // is compared with the SQUAD_STATUS values.
  const int status = contract->status >> 4;
  if (status < SQUAD_STATUS_KEY || status > SQUAD_STATUS_ROTATION) return false;
  return player_club_appearances(person, side) == 0;
}

// Gives at most one piece of news for a player: the first that applies of international duty,
// ineligible, suspended, injured and debut. The order is therefore the priority, and a suspended
// player who is also injured is shown as suspended. *found starts as true so that every early
// return counts as news; only the end of the function takes it back, with an empty text.
COMP_TEXT news_line(const STAFF* person, const CLUB* side, const FIXTURE& f, const FORTHCOMING_PLACE& place,
                    const DATE& today, bool* found) {
  *found = true;
  char name[PERSON_NAME_CAPACITY] = "", text[kTextSize];
  staff_name(person, name, sizeof name, 1);
  // Each kind of news goes through this, so the player's name is a link in all of them. The key
  // must be the same buffer text that was formatted into the line.
  auto with_name = [&](COMP_TEXT t) {
    if (name[0]) t.add_link(name, LINK_PERSON, person->id);
    return t;
  };
  // When the side is his own national team, playing for it is no absence, so the duty test is left
  // out.
  if (national_team_of(person) != side) {
    if (const CLUB* away = player_international_status(person, f.date(), side)) {
      const SIDE_NAME nation = side_name(away, 0);
      format_text(text, sizeof text,
                  "<%s - Staff Name eg Tom Veddick> away on international duty with {}<%s Nation Name eg Ireland>{}",
                  nation.cls, nation.cls, name, nation.text);
      COMP_TEXT t = with_name(COMP_TEXT(text));
      if (nation.text[0]) t.add_link(nation.text, LINK_CLUB, away->id);
      return t;
    }
  }
  if (transfer_manager && transfer_manager->check_player_eligible(person, &f) != 0) {
    format_text(text, sizeof text, "<%s - Staff Name eg Tom Veddick> ineligible", name);
    return with_name(COMP_TEXT(text));
  }
  // The number of matches under the same ruling body up to this one goes in as well as the
  // competition, so the check can tell how far ahead the fixture lies. A fixture without a
  // competition has no suspensions.
  if (f.comp() && discipline && discipline->is_player_suspended(person, f.comp_id, place.ruling_body, &f)) {
    format_text(text, sizeof text, "<%s - Staff Name eg Tom Veddick> suspended", name);
    return with_name(COMP_TEXT(text));
  }
  const INJURY_NEWS injury = injury_news(person, f);
  if (injury != INJURY_NEWS::none) {
    char what[kTextSize] = "";
    get_injury_text(person, what, sizeof what, 1);
    if (injury == INJURY_NEWS::out)
      format_text(text, sizeof text, "<%s - Staff Name eg Tom Veddick> out (<%s - Injury type eg broken leg>)", name,
                  what);
    else
      format_text(text, sizeof text, "<%s - Staff Name eg Tom Veddick> doubtful (<%s - Injury type eg broken leg>)",
                  name, what);
    return with_name(COMP_TEXT(text));
  }
  if (set_for_debut(person, side, f, place, today)) {
    format_text(text, sizeof text, "<%s - Staff Name eg Tom Veddick> set for debut", name);
    return with_name(COMP_TEXT(text));
  }
  *found = false;
  return COMP_TEXT();
}

// ldb-wrapper: add_row 2
void add_row(std::vector<NEXT_MATCH_ROW>& rows, const COMP_TEXT& value, const char* label_template) {
  // A null label template leaves the label empty, and the drawing loop then draws only the value.
  // That is how further rules and team news follow on under the first row. The heading starts
  // empty and is filled afterwards, for a side's first news row.
  NEXT_MATCH_ROW row{"", COMP_TEXT(), COMP_TEXT(value)};
  if (label_template) {
    char label[kTextSize];
    format_text(label, sizeof label, label_template);
    row.label = label;
  }
  rows.push_back(row);
}

void add_text_label(int16_t list, int row, const char* text, int x0, int x1, uint16_t colour, int font) {
  display().add_guio(GUIO_LABEL, x0, 0, x1, 0, 0, row, 0, 0, 0, TEXT_LEFT, font, colour, text, 0, 0, 0, list);
}

// The step buttons stay in place when a step is not possible: they become greyed labels with
// action 0, so a click on them cannot reach the event handler as a step. Each draw asks the
// fixture store again for both directions.
void draw_buttons(const CLUB* club, int reserve, const FIXTURE& f, int top) {
  DISPLAY& d = display();
  const int16_t area = d.add_area(110, top, 360, top + 20, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char word[64], text[kTextSize];
  format_text(word, sizeof word, "Date");
  const bool back = next_match_can_step(club, reserve, f, -1);
  std::snprintf(text, sizeof text, "<< %s", word);
  d.add_guio(back ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 0, 0, kButtonStyle, PIXEL_NAVY, PIXEL_BLUE,
             back ? LAYOUT_CENTRED : LAYOUT_GREYED, kValueFont, back ? PIXEL_WHITE : greyed_text_colour(PIXEL_NAVY),
             text, 0, back ? NEXT_MATCH_PREVIOUS : 0, -1, area);
  std::snprintf(text, sizeof text, "%s >>", word);
  const bool next = next_match_can_step(club, reserve, f, 1);
  d.add_guio(next ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, 0, kButtonStyle, PIXEL_NAVY, PIXEL_BLUE,
             next ? LAYOUT_CENTRED : LAYOUT_GREYED, kValueFont, next ? PIXEL_WHITE : greyed_text_colour(PIXEL_NAVY),
             text, 0, next ? NEXT_MATCH_NEXT : 0, -1, area);
}

// The club the seat's manager may compare the shown side's meetings with, or none.
const CLUB* second_club_for_meetings(const CLUB* club) {
  // None means that the "Past Meetings" button needs no menu. For a national side it is the
  // manager's own national team, if of another nation; for a club it is his club, if it is not the
  // one shown.
  const STAFF* manager = menubar_owner();
  if (!manager || !club) return nullptr;
  if (is_national_team(club)) {
    if (is_second_national_team(club)) return nullptr;
    const CLUB* own = national_team_of(manager);
    return own && own->nation != club->nation ? own : nullptr;
  }
  const CLUB* own = club_of(manager);
  if (!own || own == club) return nullptr;
  // Starts at 1, so that a club for which linked_club sets nothing is not taken for a lesser side.
  // A club linked to the manager's own as something other than its first team gives no second
  // club.
  int first_team = 1;
  const CLUB* parent = linked_club(club, &first_team, 1);
  return parent && !first_team && parent == own ? nullptr : own;
}

void draw_progress_and_meetings(const CLUB* club, const FIXTURE& f, const CLUB* opponent, int top) {
  DISPLAY& d = display();
  const int16_t area = d.add_area(530, top, 780, top + 20, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[kTextSize];
  COMP* stage = nullptr;
  TABLE_ROW *home_row = nullptr, *away_row = nullptr;
  // The button appears only if league rows can be found for the fixture. "Past Meetings" has its
  // own column and does not move when it is absent.
  if (find_fixture_league_rows(&f, &stage, &home_row, &away_row)) {
    format_text(text, sizeof text, "Progress");
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, kButtonStyle, PIXEL_NAVY, PIXEL_BLUE, LAYOUT_CENTRED, kValueFont,
               PIXEL_WHITE, text, 0, NEXT_MATCH_PROGRESS, -1, area);
  }
  format_text(text, sizeof text, "Past Meetings");
  const CLUB* other = second_club_for_meetings(club);
  // With nothing to choose between, the button acts directly. Its value of -1 names no club, which
  // the event handler turns into the fixture's opponent.
  if (!other) {
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, 0, kButtonStyle, PIXEL_NAVY, PIXEL_BLUE, LAYOUT_CENTRED, kValueFont,
               PIXEL_WHITE, text, 0, NEXT_MATCH_PAST_MEETINGS, -1, area);
    return;
  }
  // The opener has no action itself, as the entries of its menu carry it. It must be added first,
  // because the menu area is attached by its handle.
  const int16_t opener = d.add_guio(kPopupKind, 0, 0, 0, 0, 1, 0, kButtonStyle, PIXEL_NAVY, PIXEL_BLUE,
                                    LAYOUT_CENTRED, kValueFont, PIXEL_WHITE, text, 0, 0, -1, area);
  const int16_t menu = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_BOTTOM | BOX_FILL | BOX_FRAME,
                                  PIXEL_NAVY, opener);
  for (const CLUB* against : {opponent, other}) {
    if (!against || (against == other && other == opponent)) continue;
    const SIDE_NAME n = side_name(against, 0);
    format_text(text, sizeof text, "Against {}<%s - Club Name>{}", n.cls, n.cls, n.text);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_NAVY, PIXEL_BLUE, TEXT_LEFT, kValueFont, PIXEL_WHITE,
               text, 0, NEXT_MATCH_PAST_MEETINGS, against == opponent ? -1 : against->id, menu);
  }
}

void draw_title(const CLUB* club, int reserve, const FIXTURE& f, const CLUB* opponent, int top) {
  const SIDE_NAME n = side_name(opponent, reserve);
  char text[kTextSize];
  // Anything but 1 (home) or 2 (away) shows the name without a suffix.
  const uint8_t relation = get_fixture_venue_relation(club, &f);
  if (relation == 1)
    format_text(text, sizeof text, "{}<%s - club>{} (Home)", n.cls, n.cls, n.text);
  else if (relation == 2)
    format_text(text, sizeof text, "{}<%s - club>{} (Away)", n.cls, n.cls, n.text);
  else
    std::snprintf(text, sizeof text, "%s", n.text);
  display().add_guio(GUIO_CLICKABLE, 110, top + 25, 780, top + 60, 0, 0, 0, 0, 0, TEXT_LEFT, kLabelFont, PIXEL_WHITE,
                     text, 0, opponent ? LINK_CLUB : 0, opponent ? opponent->id : -1, -1);
}

void draw_round_name(int16_t list, const FIXTURE& f) {
  DISPLAY& d = display();
  char name[kTextSize] = "";
  if (f.comp()) fixture_round_name(&f, 2, name, sizeof name);  // a fixture of no competition has no round
  // The measured width is used for the name and for the line under it, so the underline ends where
  // the text does.
  const int x1 = 115 + get_text_width(kLabelFont, name);
  int32_t target = -1;
  // The target is valid only if pack_stage_link succeeds; otherwise the name is drawn as a plain
  // label with -1.
  const bool link = round_linkable(f) && pack_stage_link(f.comp_id, f.stage_code, f.round_code, &target);
  d.add_guio(link ? GUIO_CLICKABLE : GUIO_LABEL, 115, 0, x1, 0, 0, 0, 0, 0, 0, TEXT_LEFT, kLabelFont, PIXEL_WHITE,
             name, 0, link ? LINK_COMPETITION_STAGE : 0, link ? target : -1, list);
  // An empty label on row 1 that serves as the underline. Together with the name it takes the
  // list's first two rows, which the caller allows for by starting at row 2.
  d.add_guio(GUIO_LABEL, 115, 0, x1, 0, 0, 1, kUnderline, PIXEL_WHITE, 0, TEXT_LEFT, kLabelFont, PIXEL_WHITE, "", 0, 0,
             -1, list);
}

}  // namespace

// Leaves out the day of the shown fixture, so that a step cannot land on it again. For a club
// match on 15 March, going back covers the eight weeks up to 14 March, and going forward starts on
// 16 March. Callers treat the result as ordered by date: back() is the nearest earlier fixture,
// front() the nearest later one.
std::vector<FIXTURE> next_match_step_window(const CLUB* club, int reserve, const FIXTURE& fixture, int way) {
  const unsigned weeks = is_national_team(club) ? kNationalWeeks : kClubWeeks;
  const DATE on = fixture.date();
  if (way < 0) return fixtures_between(club, reserve, on.subtract_weeks(weeks), on.subtract_days(1));
  return fixtures_between(club, reserve, on.add_days(1), on.add_weeks(weeks));
}

bool next_match_can_step(const CLUB* club, int reserve, const FIXTURE& fixture, int way) {
  const std::vector<FIXTURE> window = next_match_step_window(club, reserve, fixture, way);
  if (window.empty()) return false;
  // Going back stops at matches already played: it is enough to test the nearest earlier fixture,
  // the one the step would show. Going forward needs only a fixture in the window.
  return way > 0 || !window.back().is_played();
}

// Counts the unplayed matches from today up to the shown fixture, itself included, and how many of
// them fall under its ruling body. If it is the third match and one of the two before it belongs
// to another body, the result is 3 and 2. A count of 1 marks the very next match, which
// set_for_debut asks for.
FORTHCOMING_PLACE forthcoming_place(const CLUB* club, int reserve, const FIXTURE& fixture, const DATE& today) {
  FORTHCOMING_PLACE place;
  if (!fixture_manager) return place;
  const COMP* shown = comp_object(fixture.comp_id);
  place.matches = place.ruling_body = 0;
  for (const FIXTURE& f : fixtures_between(club, reserve, today, fixture.date())) {
    if (f.is_played()) continue;
    ++place.matches;
    const COMP* comp = comp_object(f.comp_id);
    if (shown && comp && comp->ruling_body == shown->ruling_body) ++place.ruling_body;
  }
  // The shown fixture counts itself even when the store lacks it (a stale copy).
  if (place.matches == 0) place.matches = 1;
  // Also the case when the shown fixture has no running competition, as no ruling body can be
  // compared then.
  if (place.ruling_body == 0) place.ruling_body = 1;
  return place;
}

std::vector<std::string> match_rule_lines(const FIXTURE& fixture) {
  std::vector<std::string> out;
  // Drops the links and keeps the words. get_text() may be null, and a std::string must not be
  // built from a null pointer.
  for (const COMP_TEXT& t : rule_lines(fixture)) out.emplace_back(t.get_text() ? t.get_text() : "");
  return out;
}

// Goes through the squad slots in order and skips empty ones. Players with a loan contract,
// without a work permit for this side or in the reserves are passed over before any news is looked
// for, so they get no line even when injured or suspended. A null side gives no lines.
std::vector<COMP_TEXT> team_news_lines(const CLUB* side, const FIXTURE& fixture, const FORTHCOMING_PLACE& place,
                                       const DATE& today) {
  std::vector<COMP_TEXT> out;
  if (!side) return out;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    STAFF* person = staff_at(side->squad[i]);
    if (!person) continue;
    if (contract_manager && contract_manager->get_loan_contract(person)) continue;
    if (transfer_manager && transfer_manager->lacks_work_permit(person, side, 0)) continue;
    if (person->squad_flags & SQUAD_RESERVES) continue;
    bool found = false;
    COMP_TEXT line = news_line(person, side, fixture, place, today, &found);
    if (found) out.push_back(line);
  }
  return out;
}

// Builds the whole text of the view without drawing, in the order the rows appear from top to
// bottom. Optional rows are simply left out, so no row number may be assumed for any of them.
std::vector<NEXT_MATCH_ROW> next_match_rows(const CLUB* club, int reserve, const FIXTURE& f, const DATE& today) {
  std::vector<NEXT_MATCH_ROW> rows;
  add_row(rows, date_row(f, today), "  Date");
  add_row(rows, venue_row(f), "  Venue");
  if (has_aggregate_row(f)) add_row(rows, aggregate_row(f), "  Aggregate");
  const std::vector<COMP_TEXT> rules = rule_lines(f);
  for (std::size_t k = 0; k < rules.size(); ++k)
    if (k == 0)
      add_row(rows, rules[k], "  Match Rules");
    else
      add_row(rows, rules[k], nullptr);
  add_row(rows, meeting_row(club, opponent_of(club, f), reserve, today), "  Last Meeting");
  const bool today_match = days_ahead(f, today) == 0;
  if (today_match)
    add_row(rows, weather_row(f, today), "  Weather");
  else
    add_row(rows, weather_row(f, today), "  Weather Forecast");
  // The pitch is judged only on the match day, and the test of the weather object is the one
  // pitch_row depends on.
  if (today_match && weather) add_row(rows, pitch_row(f), "  Pitch Condition");
  // A negative number means that no referee has been appointed, and the row is left out.
  if (const OFFICIAL* referee = f.referee >= 0 ? official_at(f.referee) : nullptr)
    add_row(rows, referee_row(*referee), "  Referee");
  // Team news is for first team matches only; a reserve fixture ends with the rows above.
  if (reserve) return rows;
  const FORTHCOMING_PLACE place = forthcoming_place(club, reserve, f, today);
  for (const CLUB* side : {f.home(), f.away()}) {
    bool first = true;
    for (const COMP_TEXT& line : team_news_lines(side, f, place, today)) {
      add_row(rows, line, nullptr);
      if (!first) continue;
      first = false;
      const SIDE_NAME n = side_name(side, 0);
      char text[kTextSize];
      format_text(text, sizeof text, "  {}<%s - Team Name eg Arsenal>{} News", n.cls, n.cls, n.text);
      // rows.back() is the row just added, so this must come right after add_row. The heading goes
      // on a side's first news row only, and a side without news has none. Since a null side
      // yields no lines, side->id is read only for a club that exists.
      rows.back().heading.set_text(text);
      rows.back().heading.add_link(n.text, LINK_CLUB, side->id);
    }
  }
  return rows;
}

void draw_next_match_view_of(const CLUB* club, int reserve, const FIXTURE* fixture, int top, int bottom) {
  DISPLAY& d = display();
  // The height is a divisor further down, so a font that reports 0 is counted as one pixel high.
  const int line = get_font_height(kLabelFont) > 0 ? get_font_height(kLabelFont) : 1;
  if (!fixture) {
    char text[kTextSize];
    // The national reserve case has to come first, as the plain reserve test would also take it.
    if (reserve && is_national_team(club))
      format_text(text, sizeof text, "There are no forthcoming 'B' international matches to be played.");
    else if (reserve)
      format_text(text, sizeof text, "There are no forthcoming reserve matches to be played.");
    else
      format_text(text, sizeof text, "There are no forthcoming matches to be played.");
    const int rows = (bottom - top - 16) / line;
    add_text_box(110, top, 780, bottom, 0, 0, rows > 0 ? rows : 1, kLabelFont, PIXEL_WHITE, text, nullptr);
    return;
  }
  const FIXTURE& f = *fixture;
  const CLUB* opponent = opponent_of(club, f);
  draw_buttons(club, reserve, f, top);
  draw_progress_and_meetings(club, f, opponent, top);
  draw_title(club, reserve, f, opponent, top);

  const std::vector<NEXT_MATCH_ROW> rows = next_match_rows(club, reserve, f, current_date);
  // Of the 81 pixels, 65 are the list's offset below the top. With 481 pixels of height and lines
  // of 20, (481 - 81) / 20 gives 20 visible rows; a space too small for a line still counts as
  // one.
  const int visible = (bottom - top - 81) / line > 0 ? (bottom - top - 81) / line : 1;
  // Every row of the value column holds one line; the wrapped lines of a value add rows.
  const int total = 2 + static_cast<int>(rows.size());
  // A list longer than its area keeps 20 more pixels free at the right edge.
  const int x1 = total > visible ? 758 : 778;
  // Splits the width from 112 to x1 by the same 3 to 5 as the column weights: 336 is 3 * 112. With
  // x1 at 778 the value column starts at 113 + 1998 / 8 = 362, with 758 at 355. Change the weights
  // and this line together.
  const int x0 = 113 + (3 * x1 - 336) / 8;
  static const uint8_t weights[2] = {3, 5};
  // Shaded, so that the grey values stay readable on a light picture.
  const int16_t list =
      d.add_area(110, top + 65, 780, bottom, 2, weights, visible, nullptr, AREA_NO_MARGIN | BOX_SHADE, 0, -1);
  draw_round_name(list, f);
  // Rows 0 and 1 are taken by the round name and its underline.
  int row = 2;
  for (const NEXT_MATCH_ROW& r : rows) {
    if (!r.label.empty()) add_text_label(list, row, r.label.c_str(), 0, 0, PIXEL_WHITE, kLabelFont);
    if (r.heading.get_text()) {
      // The heading gets a counter of its own: drawing it must not move "row", because the value
      // belongs on the same line.
      int at = row;
      COMP_TEXT heading(r.heading);
      heading.draw(list, 113, x0 - 2, &at, kLabelFont, PIXEL_YELLOW, COMP_TEXT_FIRST_LINE, 1);
    }
    COMP_TEXT value(r.value);
    // Drawing moves "row" on by the extra lines of a wrapped value, and the increment below then
    // steps past its last line. A value of three lines from row 5 takes rows 5 to 7, and the next
    // one starts at 8.
    value.draw(list, x0, x1, &row, kValueFont, PIXEL_LIGHT_GREY, 0, COMP_TEXT_MAX_LINES);
    ++row;
  }
}

void draw_next_match_view(int top, int bottom) {
  const int32_t club_slot = screen_manager.get_param(CLUB_SLOT_CLUB);
  const CLUB* club = club_at(club_slot);
  // A negative slot stands for the seat's own manager: his club, or his national team if he has no
  // club. This replaces whatever club_at returned for the slot.
  if (club_slot < 0) {
    const STAFF* manager = menubar_owner();
    club = club_of(manager) ? club_of(manager) : national_team_of(manager);
  }
  draw_next_match_view_of(club, screen_manager.get_param(CLUB_SLOT_RESERVE), club_screen_next_match(), top, bottom);
}

// Works out the club by the same rule as draw_next_match_view, so that a click acts on the side
// that was drawn; the two must be changed together. Without a shown fixture or a club, or for an
// action not listed here, it returns 0 and changes nothing.
int next_match_view_event(int widget, int32_t action, int32_t value) {
  (void)widget;
  const FIXTURE* shown = club_screen_next_match();
  const int32_t club_slot = screen_manager.get_param(CLUB_SLOT_CLUB);
  const CLUB* club = club_at(club_slot);
  if (club_slot < 0) {
    const STAFF* manager = menubar_owner();
    club = club_of(manager) ? club_of(manager) : national_team_of(manager);
  }
  if (!shown || !club) return 0;
  switch (action) {
    case NEXT_MATCH_PROGRESS:
      open_league_progress_screen(shown);
      return SCREEN_REDRAW;
    case NEXT_MATCH_PAST_MEETINGS: {
      // A menu entry for another club carries its id; -1 finds no club, and the opponent in the
      // shown fixture is used.
      const CLUB* against = club_at(value);
      if (!against) against = opponent_of(club, *shown);
      open_past_meetings_screen(club, against, screen_manager.get_param(CLUB_SLOT_RESERVE));
      return SCREEN_REDRAW;
    }
    case NEXT_MATCH_PREVIOUS:
    case NEXT_MATCH_NEXT: {
      const int way = action == NEXT_MATCH_PREVIOUS ? -1 : 1;
      const std::vector<FIXTURE> window =
          next_match_step_window(club, screen_manager.get_param(CLUB_SLOT_RESERVE), *shown, way);
      // The window is searched afresh instead of relying on what was drawn, and back() or front()
      // of an empty vector would be undefined.
      if (window.empty()) return 0;
      // Takes the fixture nearest to the shown one: with earlier matches on 1 and 8 March, going
      // back from 15 March picks the 8th. Whether that match has been played is tested when the
      // button is drawn, not here.
      keep_screen_value(CLUB_SLOT_NEXT_MATCH, way < 0 ? window.back() : window.front());
      return SCREEN_REDRAW_AGAIN;
    }
    default:
      return 0;
  }
}
