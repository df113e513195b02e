/*
 * Runs the screens around a match day: the team selection check, the day's fixtures and results,
 * the wait for other managers, the live match, the latest scores and the overview of a stored
 * match. Continue enters through match_screens_pre_event, which leads by way of the squad numbers
 * and the selection check to go_to_match and the match screen. There an idle event advances the
 * match and then either asks for a full draw or sends just the widgets that changed. The views
 * read their figures through view_source, from the live match or from a stored one, so both match
 * screens share the drawing code. Most live figures are compared with a snapshot of the record
 * last shown, which a full draw has to drop first. Slots hold widget numbers from which the
 * updates count on, so the order of the add_guio calls in a draw is tied to the offsets in its
 * update.
 */
#include "screens/match_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp_util.h"
#include "comp/leagues/usa_mls.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/league.h"
#include "comp/key_nation.h"
#include "comp/reserve_comp.h"
#include "comp/round_names.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/nationality_words.h"
#include "database/official.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "database/stadium.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "game/setup_helpers.h"
#include "match/match_day.h"
#include "match/engine/event_list.h"
#include "match/engine/match_engine.h"
#include "match/engine/match_events.h"
#include "match/match_man.h"
#include "match/match_record.h"
#include "match/weather.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/date.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/language.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "platform/window.h"
#include "screens/club_screens.h"
#include "screens/comp_results_view.h"
#include "screens/cup_draw_view.h"
#include "screens/league_progress.h"
#include "screens/league_table_view.h"
#include "screens/pitch.h"
#include "screens/player_availability.h"
#include "screens/screen_objects.h"
#include "screens/tactics_screens.h"
#include "state/game_globals.h"
#include "state/human_slots.h"
#include "tactics/tactics_manager.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kSource = "match_screens";
constexpr uint32_t kStyleBox = BOX_FILL | BOX_FRAME;  // 48
constexpr int kLayoutCentred = 12;
// Takes the place of LINK_PERSON wherever the player belongs to a national team's side.
constexpr int32_t kLinkNationalPlayer = 2012;
constexpr int kFirstEleven = 11;
constexpr int kNameSize = PERSON_NAME_CAPACITY;

DISPLAY& display() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
uint16_t light_grey() { return make_colour(224, 224, 224); }
uint16_t grey() { return make_colour(128, 128, 128); }

// The masked rule bits are used directly as the number of substitutes the match allows. With 5,
// sheet places 0-10 are the eleven, 11-15 the substitutes, and places from 16 on lie outside the
// match squad.
int subs_named(const FIXTURE& f) { return f.rules & FIXTURE_RULE_SUBS_NAMED; }

// The opening values of a screen's slots on every seat of the owner.
struct SLOT_VALUE {
  int slot;
  int32_t value;
};
// Screens opened with open_screen_for_all need their values on each seat of the owner, where
// set_slot would reach just the one being served. Call it after the open.
void set_slots_for_all(SCREEN_OWNER owner, std::initializer_list<SLOT_VALUE> values) {
  for (const SLOT_VALUE v : values) screen_manager.set_param_for_all(owner, v.slot, v.value);
}

std::string person_name(const STAFF* p) {
  char name[kNameSize] = "";
  staff_name(p, name, sizeof name, 1);
  return name;
}

std::string in_words(int n) {
  char words[64] = "";
  number_in_words(n, words, sizeof words, 1);
  return words;
}

// The names joined as the game writes a list ("A", "A and B", "A, B, and C"), each a link.
std::string join_names(const std::vector<const STAFF*>& people, COMP_TEXT* text, int32_t link) {
  std::string joined;
  char out[GUIO_TEXT_SIZE * 4];
  const std::size_t n = people.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::string name = person_name(people[i]);
    // Without a text the names are joined and no links are made. A person whose name comes out
    // empty gets no link either.
    if (text && !name.empty()) text->add_link(name.c_str(), link, people[i]->id);
    if (i == 0) {
      joined = name;
      continue;
    }
    // For A, B and C the first pass gives "A", the second "A, B" and the last "A, B, and C". Two
    // names have a template of their own because they are joined without the comma.
    if (n == 2)
      format_text(out, sizeof out, "<%s - player 1> and <%s - player 2>", joined.c_str(), name.c_str());
    else if (i + 1 == n)
      format_text(out, sizeof out, "<%s - players list>, and <%s - player>", joined.c_str(), name.c_str());
    else
      format_text(out, sizeof out, "<%s - players list>, <%s - player>", joined.c_str(), name.c_str());
    // The result is built in a separate buffer and copied back afterwards, since the joined text
    // so far is also an input of the formatting.
    joined = out;
  }
  return joined;
}

// The first text takes one player's name, the second a list already joined; the number of players
// decides between them.
struct ABSENCE_MESSAGES {
  const char* one;
  const char* several;
};
// Indexed by the ineligibility reason less 1, so the order is fixed by the reason codes: reason 1
// is the cup-tied text, reason 4 the one about a second club. A new reason needs its entry at the
// matching place and a wider range check in team_selection_message.
constexpr ABSENCE_MESSAGES kIneligible[] = {
    {"<%s - player> is cup-tied for this match.", "<%s - players list> are cup-tied for this match."},
    {"<%s - player> is in-eligible for this match.", "<%s - players list> are in-eligible for this match."},
    {"Trialist <%s - player> is not allowed to play in this fixture.",
     "Trialists <%s - players list> are not allowed to play in this fixture."},
    {"<%s - player> cannot play for a second club in this competition.",
     "<%s - players list> cannot play for a second club in this competition."},
    {"<%s - player> was not signed before the deadline on the 31st August.",
     "<%s - players list> were not signed before the deadline on the 31st August."},
    {"<%s - player> was not signed before the deadline on the 30th September.",
     "<%s - players list> were not signed before the deadline on the 30th September."},
    {"<%s - player> was not signed before the deadline on the 31st January.",
     "<%s - players list> were not signed before the deadline on the 31st January."},
    {"<%s - player> has not been registered to play in European competitions.",
     "<%s - players list> have not been registered to play in European competitions."},
    {"<%s - player> cannot play as he is absent without permission.",
     "<%s - players list> cannot play as they are absent without permission."},
    {"<%s - player> cannot play in this competition due to a clause in his loan contract.",
     "<%s - players list> cannot play in this competition due to a clause in their loan contracts."},
    {"<%s - player> cannot play in this match due to a clause in his loan contract.",
     "<%s - players list> cannot play in this match due to a clause in their loan contracts."},
};
constexpr ABSENCE_MESSAGES kInternational = {
    "<%s - player> is away on international duty, and is unavailable for this match.",
    "<%s - players list> are away on international duty, and are unavailable for this match."};
constexpr ABSENCE_MESSAGES kBanned = {"<%s - player> is banned for this match.",
                                      "<%s - players list> are banned for this match."};
constexpr ABSENCE_MESSAGES kInjured = {
    "<%s - player> is injured, and is unavailable for this match.",
    "<%s - players list> are injured, and are unavailable for this match."};
constexpr ABSENCE_MESSAGES kNoPermit = {
    "<%s - player> does not have a work permit, and is unavailable for this match.",
    "<%s - players list> do not have work permits, and are unavailable for this match."};

// What a pass over the team sheet found.
struct SHEET_SURVEY {
  // These hold players of the match squad, in sheet order. The lists are filled independently, so
  // a player who is both banned and injured stands in two of them.
  std::vector<const STAFF*> international, loaned, ineligible, banned, injured, no_permit;
  uint8_t reason = 0;  // the first ineligible player's
  int eleven = 0, substitutes = 0, outside = 0;
  // Every occupied place is entered here, those outside the match squad too; an empty place stays
  // null.
  STAFF* squad[TEAM_SHEET_SQUAD] = {};
};

// Goes over the sheet once and gathers all that team_selection_message needs, so that the message
// can choose the most pressing problem without reading the sheet again.
SHEET_SURVEY survey_sheet(const CLUB* club, int sheet_flag, const FIXTURE& fixture) {
  SHEET_SURVEY s;
  const int named = subs_named(fixture);
  // A missing work permit does not keep a player out of friendlies or the reserve competition.
  const bool permits = !FRIENDLY::is_friendly(fixture.comp()) && !(reserve_comp && fixture.comp_id == reserve_comp->record_id);
  for (int k = 0; k < TEAM_SHEET_SQUAD; ++k) {
    STAFF* p = tactics_manager ? tactics_manager->get_team_sheet_player(club, k, sheet_flag) : nullptr;
    if (!p) continue;
    s.squad[k] = p;
    // Players past the named substitutes are counted and skipped: an absence among them cannot
    // hold up the side, because they take no part in the match.
    if (k >= kFirstEleven + named) {
      ++s.outside;
      continue;
    }
    ++(k < kFirstEleven ? s.eleven : s.substitutes);
    const PLAYER_ABSENCE a = player_absence(p, &fixture, club, current_date);
    if (a.international) s.international.push_back(p);
    // Being loaned out matters to a club's side only; a national team may still pick the player.
    if (a.loaned_out && !is_national_team(club)) s.loaned.push_back(p);
    // One sentence has to fit the whole list, so only players who share the first reason found are
    // gathered. If the first is cup-tied and another is an unregistered trialist, the second comes
    // up at a later check, when the first has left the sheet.
    if (a.ineligible && (s.reason == 0 || a.ineligible == s.reason)) {
      s.reason = a.ineligible;
      s.ineligible.push_back(p);
    }
    if (a.banned) s.banned.push_back(p);
    if (a.injured) s.injured.push_back(p);
    if (a.no_permit && permits) s.no_permit.push_back(p);
  }
  return s;
}

void add_absence(const std::vector<const STAFF*>& people, const ABSENCE_MESSAGES& m, int32_t link, COMP_TEXT* text) {
  char out[GUIO_TEXT_SIZE * 4];
  const std::string names = join_names(people, text, link);
  format_text(out, sizeof out, people.size() == 1 ? m.one : m.several, names.c_str());
  text->append_text(out);
}

// The loaned-out player's message names the club he is with.
void add_loaned(const std::vector<const STAFF*>& people, int32_t link, COMP_TEXT* text) {
  if (people.size() > 1) {
    add_absence(people, {"", "<%s - players list> have been loaned out to other clubs."}, link, text);
    return;
  }
  const STAFF* p = people[0];
  const STAFF_CONTRACT* loan = contract_manager ? contract_manager->get_loan_contract(p) : nullptr;
  // The loan contract says where the player is; without one the club in his own record is used.
  const CLUB* with = club_at(loan ? loan->club : p->club);
  char club[128] = "";
  const int cls = with ? with->short_name_class : 0;
  if (with) club_name(with, 0, club, sizeof club, 1, 0);
  const std::string name = join_names(people, text, link);
  char out[GUIO_TEXT_SIZE * 2];
  // The two class values for the {} marks go first, then the strings in the order in which the
  // template names them.
  format_text(out, sizeof out, "<%s - player> is currently on loan to {}<%s - Club Name(e.g.Hearts)>{}.", cls, cls,
              name.c_str(), club);
  text->append_text(out);
}

// Compares person numbers over the first eleven places. A captain who sits among the substitutes
// therefore counts as no captain, and a negative number from get_captain skips the search.
bool captain_in_eleven(const CLUB* club, int sheet_flag) {
  if (!tactics_manager) return false;
  const int32_t captain = tactics_manager->get_captain(club, sheet_flag);
  for (int k = 0; k < kFirstEleven && captain >= 0; ++k)
    if (const STAFF* p = tactics_manager->get_team_sheet_player(club, k, sheet_flag); p && p->id == captain) return true;
  return false;
}

void add_paragraph(COMP_TEXT* text, const char* line) {
  text->append_text(line);
  text->append_text("\n\n");
}

// The footer's two answers side by side, each a grey button in the font.
struct ANSWER_BUTTON {
  const char* text;
  int32_t action;
};
void add_answer_pair(ANSWER_BUTTON left, ANSWER_BUTTON right, int font) {
  DISPLAY& d = display();
  const int16_t row = d.add_area(100, 555, 790, 590, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  int column = 0;
  for (const ANSWER_BUTTON& b : {left, right}) {
    char label[40];
    format_text(label, sizeof label, b.text);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column++, 0, kStyleBox, grey(), 0, kLayoutCentred, font, light_grey(), label,
               0, b.action, 0, row);
  }
}

// His assistant completes a first team's refused side once a dialog: a side he still
// cannot field after it is his to mend.
bool assistant_may_complete(int side_flag) { return side_flag == 0 && slot(TEAM_CHECK_SLOT_ASKED) == 0; }

}  // namespace

// The two flags run in opposite directions: side flag 1 is a side other than the first team and
// takes sheet 0, side flag 0 is the first team and takes sheet 1. Passing one for the other would
// read the wrong sheet.
int team_check_sheet_flag(int side_flag) { return side_flag ? 0 : 1; }

// Gives 1 when the club plays this fixture with a side other than its first team. A null club, or
// one that is in neither place, counts as a first team.
int side_flag_of(const FIXTURE& fixture, const CLUB* club) {
  if (!club) return 0;
  if (club->id == fixture.home_id) return fixture.home_first_team == 0 ? 1 : 0;
  if (club->id == fixture.away_id) return fixture.away_first_team == 0 ? 1 : 0;
  return 0;
}

// Compares addresses, so it finds only a pointer into the day's own match list. Null, a missing
// match day or a pointer from elsewhere gives -1, which the callers use as the test that a watched
// match still belongs to the day.
int32_t day_match_index(const MATCH_DAY_MATCH* match) {
  if (!match_day || !match) return -1;
  for (std::size_t i = 0; i < match_day->matches.size(); ++i)
    if (&match_day->matches[i] == match) return static_cast<int32_t>(i);
  return -1;
}

// The counterpart of day_match_index. Slots keep the index and not a pointer, so a screen that
// outlives its match day gets null here and can close or draw nothing.
MATCH_DAY_MATCH* day_match_at(int32_t index) {
  if (!match_day || index < 0 || static_cast<std::size_t>(index) >= match_day->matches.size()) return nullptr;
  return &match_day->matches[static_cast<std::size_t>(index)];
}

// Returns a place on the sheet and not a person number. The first player found is taken whatever
// his rating, later ones only with a higher one, so a tie stays with the earlier place.
// NO_SHEET_SLOT means that there is nobody in the eleven, or no club.
uint8_t pick_default_captain(const CLUB* club, int side_flag) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return NO_SHEET_SLOT;
  }
  uint8_t best = NO_SHEET_SLOT;
  int best_rating = 0;
  for (int k = 0; k < kFirstEleven; ++k) {
    STAFF* p = tactics_manager ? tactics_manager->get_team_sheet_player(club, k, team_check_sheet_flag(side_flag)) : nullptr;
    if (!p) continue;
    const int rating = rate_player_for_captaincy(p, nullptr, club);
    if (best == NO_SHEET_SLOT || rating > best_rating) {
      best = static_cast<uint8_t>(k);
      best_rating = rating;
    }
  }
  return best;
}

// Returns 1 when the side is refused and 0 when it may play once confirmed. The kinds of absence
// are tried in a fixed order and the first with any players is the one reported, so a manager may
// meet the next problem after he has mended this one.
int team_selection_message(const CLUB* club, int side_flag, const FIXTURE* fixture, char* heading, int heading_size,
                           COMP_TEXT* message) {
  if (!club || !fixture || !heading || !message) {
    report_failure(kSource, __LINE__);
    return 1;
  }
  const int sheet_flag = team_check_sheet_flag(side_flag);
  const SHEET_SURVEY s = survey_sheet(club, sheet_flag, *fixture);
  const int32_t link = is_national_team(club) ? kLinkNationalPlayer : LINK_PERSON;
  message->clear();
  format_text(heading, static_cast<std::size_t>(heading_size), "Team Selection");
  if (!s.international.empty()) {
    add_absence(s.international, kInternational, link, message);
  } else if (!s.loaned.empty()) {
    add_loaned(s.loaned, link, message);
  } else if (!s.ineligible.empty()) {
    // A reason outside 1 to 11 falls back to entry 2, the general "in-eligible" text, which keeps
    // the index inside the table.
    const int reason = s.reason >= 1 && s.reason <= 11 ? s.reason : 2;
    add_absence(s.ineligible, kIneligible[reason - 1], link, message);
  } else if (!s.banned.empty()) {
    add_absence(s.banned, kBanned, link, message);
  } else if (!s.injured.empty()) {
    add_absence(s.injured, kInjured, link, message);
  } else if (!s.no_permit.empty()) {
    add_absence(s.no_permit, kNoPermit, link, message);
  } else {
    char rule_text[GUIO_TEXT_SIZE * 2] = "";
    SQUAD_RULE rule{};
    // The squad rule is checked only when every player of the match squad is available. A non-zero
    // answer refuses the side, and the text it wrote becomes the message.
    if (transfer_manager && transfer_manager->check_non_eu_squad(club, fixture, rule_text, s.squad, &rule)) {
      message->append_text(rule_text);
      return 1;
    }
    const int named = subs_named(*fixture);
    char out[GUIO_TEXT_SIZE * 2];
    if (s.eleven < kFirstEleven) {
      // The largest squad is the eleven plus the substitutes the match allows: with 5 named it is
      // 16, written in words.
      const std::string squad = in_words(kFirstEleven + named);
      if (s.eleven == 0)
        format_text(out, sizeof out,
                    "You have not selected any outfield players. You must select eleven outfield players, and may "
                    "select a squad of up to <%s - number>.",
                    squad.c_str());
      else if (s.eleven == 1)
        format_text(out, sizeof out,
                    "You have only selected one outfield player. You must select eleven outfield players, and may "
                    "select a squad of up to <%s - number>.",
                    squad.c_str());
      else
        format_text(out, sizeof out,
                    "You have only selected <%s - number1> outfield players. You must select eleven outfield players, "
                    "and may select a squad of up to <%s - number2>.",
                    in_words(s.eleven).c_str(), squad.c_str());
      message->append_text(out);
      return 1;
    }
    // Nothing below refuses the side any more. The remaining paragraphs only tell the manager what
    // he may have overlooked before he is asked to go on.
    format_text(heading, static_cast<std::size_t>(heading_size), "Please Confirm");
    if (!captain_in_eleven(club, sheet_flag)) {
      // The event picks the captain with the same function when the answer is "Yes", so the name
      // given here is the one that will be appointed.
      const uint8_t pick = pick_default_captain(club, side_flag);
      if (pick != NO_SHEET_SLOT) {
        const std::string name = join_names({s.squad[pick]}, message, link);
        format_text(out, sizeof out, "You have not selected a captain. <%s - player> will be selected as captain.",
                    name.c_str());
        add_paragraph(message, out);
      }
    }
    std::vector<const STAFF*> takers;
    // Both choices for each kind of set piece are looked at. A player outside the eleven is listed
    // once, however many duties he has been given.
    for (int kind = 0; kind < TEAM_SHEET_SET_PIECE_KINDS; ++kind)
      for (int choice = 0; choice < 2; ++choice) {
        const STAFF* t = tactics_manager ? tactics_manager->get_set_piece_taker(club, kind, choice, sheet_flag) : nullptr;
        if (!t) continue;
        bool in_eleven = false;
        for (int k = 0; k < kFirstEleven; ++k) in_eleven = in_eleven || s.squad[k] == t;
        bool listed = false;
        for (const STAFF* l : takers) listed = listed || l == t;
        if (!in_eleven && !listed) takers.push_back(t);
      }
    if (!takers.empty()) {
      const std::string names = join_names(takers, message, link);
      format_text(out, sizeof out,
                  takers.size() == 1
                      ? "<%s - player> has been specified as a set piece taker, but is not in the first eleven."
                      : "<%s - players list> have been specified as set piece takers, but are not in the first eleven.",
                  names.c_str());
      add_paragraph(message, out);
    }
    // Only the places the match allows are compared here; players beyond them are reported by the
    // next paragraph.
    if (s.substitutes < named) {
      const std::string possible = in_words(named);
      if (s.substitutes == 0)
        format_text(out, sizeof out, "You have not selected any substitutes from a possible <%s - number>.",
                    possible.c_str());
      else if (s.substitutes == 1)
        format_text(out, sizeof out, "You have only selected one substitute from a possible <%s - number>.",
                    possible.c_str());
      else
        format_text(out, sizeof out,
                    "You have only selected <%s - number1> substitutes from a possible <%s - number2>.",
                    in_words(s.substitutes).c_str(), possible.c_str());
      add_paragraph(message, out);
    }
    if (s.outside == 1) {
      format_text(out, sizeof out, "You have selected one substitute outside the match squad.");
      add_paragraph(message, out);
    } else if (s.outside > 1) {
      format_text(out, sizeof out, "You have selected <%s - number> substitutes outside the match squad.",
                  in_words(s.outside).c_str());
      add_paragraph(message, out);
    }
    format_text(out, sizeof out, "Proceed to the match ?");
    message->append_text(out);
    return 0;
  }
  return 1;
}

int open_team_selection_check() {
  const HUMAN_SLOT_STATE* seat = get_human_slot_state();
  // The seat must be watching a match of the current day and have a club in it. A follower without
  // a club is sent straight to the match by match_screens_pre_event and does not come here.
  const int32_t index = seat ? day_match_index(seat->watched_match) : -1;
  if (index < 0 || !seat->watched_club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(team_selection_check_draw, team_selection_check_event, 1)) return 0;
  const MATCH_DAY_MATCH* m = day_match_at(index);
  set_slot(TEAM_CHECK_SLOT_CLUB, seat->watched_club->id);
  set_slot(TEAM_CHECK_SLOT_MATCH, index);
  set_slot(TEAM_CHECK_SLOT_SIDE, side_flag_of(m->copy, seat->watched_club));
  // Clears the mark that the assistant has been asked, so each new dialog offers his help once.
  set_slot(TEAM_CHECK_SLOT_ASKED, 0);
  return 1;
}

void team_selection_check_draw() {
  const CLUB* club = club_at(slot(TEAM_CHECK_SLOT_CLUB));
  const MATCH_DAY_MATCH* m = day_match_at(slot(TEAM_CHECK_SLOT_MATCH));
  const int side = slot(TEAM_CHECK_SLOT_SIDE);
  DISPLAY& d = display();
  if (!club || !m) {
    // The match day is gone: the event closes the dialog.
    set_background_picture(nullptr);
    return;
  }
  char heading[128] = "";
  COMP_TEXT message;
  // The check is made afresh at every draw, so a sheet changed since the last one, by the manager
  // or by his assistant, is judged as it now stands.
  const int problem = team_selection_message(club, side, &m->copy, heading, sizeof heading, &message);
  const bool offer = problem && assistant_may_complete(side);
  if (offer) {
    char out[GUIO_TEXT_SIZE * 2];
    format_text(out, sizeof out,
                "\n\nYour assistant can complete the side around the players you have picked who can play.");
    message.append_text(out);
  }
  set_club_background(club, 0, 0);
  draw_menubar(4, 0);
  uint16_t kit1 = 0, kit2 = 0;
  club_kit_colours(club, 1, &kit1, &kit2);
  char name[128] = "";
  club_name(club, side, name, sizeof name, 3, 0);
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kStyleBox, kit1, 0, kLayoutCentred, 7, kit2, name, 0, 0, 0, -1);
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, 2, 0, 0, kLayoutCentred, 6, PIXEL_YELLOW, heading, 0, 0, 0, -1);
  TEXT_BOX_DESC box{110, 145, 780, 535, 2, 0, 16, 4, light_grey(), &message};
  add_text_box_from_record(box);
  char label[40];
  // A refused side that the assistant may not complete has nothing to decide, so a single "Ok" is
  // drawn and the answer pair is left out.
  if (problem && !offer) {
    format_text(label, sizeof label, "Ok");
    d.add_guio(GUIO_CLICKABLE, 100, 555, 790, 590, 0, 0, kStyleBox, grey(), 0, kLayoutCentred, 4, light_grey(), label, 0,
               TEAM_CHECK_OK, 0, -1);
    return;
  }
  // Ok leaves a refused side to him to mend, Ask Assistant has it mended for him.
  // ldb-templates
  static constexpr ANSWER_BUTTON kAnswers[2][2] = {{{"Ok", TEAM_CHECK_OK}, {"Ask Assistant", TEAM_CHECK_ASSISTANT}},
                                                   {{"No", TEAM_CHECK_NO}, {"Yes", TEAM_CHECK_YES}}};
  // Row 0 goes with a refused side the assistant may complete, row 1 with a side waiting to be
  // confirmed.
  const ANSWER_BUTTON* pair = kAnswers[offer ? 0 : 1];
  add_answer_pair(pair[0], pair[1], offer ? 4 : 3);
}

// Passes the answer on through set_dialog_result under TEAM_CHECK_ANSWER, where
// match_screens_pre_event collects it. "Yes" is the one answer that leads on to the match.
int team_selection_check_event(int hit) {
  if (returning_from_dialog()) return menubar_handles(hit);
  const CLUB* club = club_at(slot(TEAM_CHECK_SLOT_CLUB));
  if (!club || !day_match_at(slot(TEAM_CHECK_SLOT_MATCH))) return SCREEN_CLOSE_STACKED;
  // Without a widget the screen manager's pending action stands in, so that a key can answer the
  // dialog too.
  const int32_t action = hit >= 0 ? display().guio_value(hit) : screen_manager.pending_action;
  if (action == TEAM_CHECK_ASSISTANT) {
    // His sheet takes the completed side; the check then looks at it again.
    const MATCH_DAY_MATCH* m = day_match_at(slot(TEAM_CHECK_SLOT_MATCH));
    // The condition is tested again here and not only when the button was drawn, so a second press
    // cannot set the assistant to work twice. The redraw that follows runs the whole check on the
    // completed sheet.
    if (assistant_may_complete(slot(TEAM_CHECK_SLOT_SIDE))) {
      assistant_completes_human_sheet(m->copy, club_at(slot(TEAM_CHECK_SLOT_CLUB)));
      set_slot(TEAM_CHECK_SLOT_ASKED, 1);
    }
    return SCREEN_REDRAW_AGAIN;
  }
  if (action != TEAM_CHECK_OK && action != TEAM_CHECK_NO && action != TEAM_CHECK_YES) return menubar_handles(hit);
  if (action == TEAM_CHECK_YES && tactics_manager) {
    const int side = slot(TEAM_CHECK_SLOT_SIDE);
    const int sheet_flag = team_check_sheet_flag(side);
    // The captain is written only now, after the "Yes": a manager who goes back to his sheet finds
    // it unchanged. A captain already in the eleven is kept.
    if (!captain_in_eleven(club, sheet_flag)) {
      const uint8_t pick = pick_default_captain(club, side);
      if (pick != NO_SHEET_SLOT) tactics_manager->set_captain(club, pick, sheet_flag);
    }
  }
  set_dialog_result(TEAM_CHECK_ANSWER, action);
  return SCREEN_CLOSE_STACKED;
}

// ---- The slot's fixtures, the entry and the wait screen ----

namespace {

constexpr uint32_t kUnderline = 0xc400;
constexpr int kListFont = 3;
const char* const kWaitingText = "Waiting for other players...";

STAFF* owner_person(SCREEN_OWNER owner) { return owner ? staff_at(owner->person) : nullptr; }

MATCH_DAY_COMP* day_comp_at(int32_t index) {
  if (!match_day || index < 0 || static_cast<std::size_t>(index) >= match_day->comps.size()) return nullptr;
  return &match_day->comps[static_cast<std::size_t>(index)];
}

// The index for the per-machine marks of the day. A machine number out of range uses place 0 and
// does not reach past the array.
int machine_slot() {
  const int m = screen_manager.current_machine;
  return m >= 0 && m < MATCH_DAY_MACHINES ? m : 0;
}

// Another manager at this machine, not waiting, whose seat record holds the same match:
// he confirms his side before the match screen opens.
SCREEN_OWNER other_manager_of_match(const MATCH_DAY_MATCH* match) {
  const int machine = screen_manager.current_machine;
  const SCREEN_OWNER mine = screen_manager.front_seat().owner;
  for (int k = 0; k < screen_manager.seat_count[machine] && k < SEATS_PER_MACHINE; ++k) {
    const SCREEN_OWNER o = screen_manager.seats[machine][k].owner;
    if (!o || o == mine || screen_manager.is_owner_waiting(o)) continue;
    const HUMAN_SLOT_STATE* st = get_human_slot_state(owner_person(o));
    if (st && st->watched_match == match) return o;
  }
  return nullptr;
}

// The seat goes to its match: first any other manager of it at this machine, then the
// match screen, in place of everything the seat had open or (from the wait screen) over it.
int go_to_match(HUMAN_SLOT_STATE* seat, int32_t progress_current, bool close_first) {
  // The seat of the other manager is brought to the front and this one reports itself done. The
  // match therefore opens when no other manager of it at this machine is still to confirm his
  // side.
  if (const SCREEN_OWNER other = other_manager_of_match(seat->watched_match)) {
    screen_manager.pending_front_owner = other;
    return SCREEN_DONE_IDLE;
  }
  // Owner and index are taken before the seat's screens are closed, because open_match_screen
  // needs both afterwards.
  STAFF* owner = owner_person(screen_manager.front_seat().owner);
  const int32_t index = day_match_index(seat->watched_match);
  // Callers coming from a dialog clear the seat's screens first. The wait screen passes false and
  // stays underneath, to hand the seat on when the match screen closes.
  if (close_first && !screen_manager.close_seat_screens()) return SCREEN_REDRAW_AGAIN;
  char text[100];
  format_text(text, sizeof text, kWaitingText);
  send_progress(text, progress_current, 0, screen_manager.current_machine);
  open_match_screen(owner, index);
  return SCREEN_REDRAW;
}

bool human_club(const CLUB* club) { return club && is_human_managed_club(club, 0, 1, nullptr, nullptr); }

// ---- The choosers of the day's competitions ----

uint16_t chooser_green() { return make_colour(0, 128, 0); }
constexpr int kChooserItemHeight = 20;
constexpr int kChooserWidth = 195;

// A key-nation block's item; the latest scores name every continental block alike.
void block_name(int32_t key_nation, bool scores, char* text, int size) {
  // Starts empty, so a group with neither a continent nor a nation record yields an empty name.
  text[0] = 0;
  const KEY_NATION* k = key_nation >= 0 && key_nation < KEY_NATION_GROUPS ? &key_nations[key_nation] : nullptr;
  const CONTINENT* continent = k ? k->continent_record() : nullptr;
  const NATION* nation = k ? k->nation_record() : nullptr;
  // The international groups are recognised by their number before the continent and nation are
  // considered, so a record attached to such a group cannot change its name.
  if (key_nation == GROUP_WORLD_CUP) {
    format_text(text, size, "World Cup");
  } else if (key_nation == GROUP_OTHER_INTERNATIONALS) {
    format_text(text, size, "International<%s - COMMENT - international competitions>", "");
  } else if (key_nation == GROUP_WORLD_CLUBS) {
    format_text(text, size, "Worldwide Club<%s - COMMENT - world club competitions>", "");
  } else if (continent && scores) {
    format_text(text, size, "Continental<%s - COMMENT - continental competitions>", "");
  } else if (continent) {
    char adjective[REGION_NAME_MIN + 1] = "";
    continent_adjective(continent, adjective, sizeof adjective, 20);
    std::snprintf(text, static_cast<std::size_t>(size), "%s", adjective);
  } else if (nation) {
    std::snprintf(text, static_cast<std::size_t>(size), "%.*s", static_cast<int>(sizeof nation->name), nation->name);
  }
}

// An item of the day's competition (its index): its short name, "Friendlies" or
// "Reserves"; lit in the human manager's colours when asked.
void add_comp_choice(int16_t area, int row, std::size_t index, bool human, int32_t action) {
  const MATCH_DAY_COMP& c = match_day->comps[index];
  const COMP_RECORD* r = comp_at(c.comp);
  char item[GUIO_TEXT_SIZE] = "";
  // Friendlies and reserves go under a common name; any other competition is shown by its short
  // name, cut at the size of its field.
  if (FRIENDLY::is_friendly(r)) format_text(item, sizeof item, "Friendlies");
  else if (reserve_comp && c.comp == reserve_comp->record_id) format_text(item, sizeof item, "Reserves");
  else if (r) std::snprintf(item, sizeof item, "%.*s", static_cast<int>(sizeof r->short_name), r->short_name);
  // The item's value is the competition's index within the day. The events look it up again with
  // day_comp_at before they use it.
  display().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, row, 16, chooser_green(), human ? PIXEL_BLACK : PIXEL_YELLOW,
                     TEXT_LEFT, 1, human ? light_grey() : PIXEL_BLACK, item, 0, action, static_cast<int32_t>(index),
                     area);
}

// The chooser's pop-up under its button: the competitions the filter takes, under an item
// of their key-nation block each when more than one block has some.
void add_comp_chooser(int16_t chooser, int x, int y, bool (*takes)(const MATCH_DAY_COMP&), bool scores,
                      int32_t action) {
  DISPLAY& d = display();
  std::vector<std::vector<std::size_t>> blocks;
  std::vector<const MATCH_DAY_GROUP*> owners;
  // A group covers the run of competitions from first_comp to last_comp. A negative first_comp
  // marks an empty group and skips the loop, and a run that reaches past the list is cut off.
  for (const MATCH_DAY_GROUP& g : match_day->groups) {
    std::vector<std::size_t> taken;
    for (int32_t c = g.first_comp; c >= 0 && c <= g.last_comp && static_cast<std::size_t>(c) < match_day->comps.size(); ++c)
      if (takes(match_day->comps[static_cast<std::size_t>(c)])) taken.push_back(static_cast<std::size_t>(c));
    // Groups without a competition the filter takes are left out. The two vectors grow together,
    // so that owners[b] is the group of blocks[b].
    if (taken.empty()) continue;
    blocks.push_back(taken);
    owners.push_back(&g);
  }
  // The scores chooser lists only competitions with a human manager's match, so lighting them
  // would mark every item. The fixtures chooser lists all and marks those.
  const auto lit = [scores](bool human) { return !scores && human; };
  // A pop-up of the competitions under its opener (placed beside it when it opens).
  const auto add_list = [&](int16_t opener, const std::vector<std::size_t>& taken) {
    const int items = static_cast<int>(taken.size());
    // The height is 20 pixels an item, so six competitions make a list 120 high.
    const int16_t menu = d.add_area(x, y, x + kChooserWidth, y + kChooserItemHeight * items, 1, nullptr, items, nullptr,
                                    kStyleBox, chooser_green(), opener);
    for (int i = 0; i < items; ++i) {
      const std::size_t c = taken[static_cast<std::size_t>(i)];
      add_comp_choice(menu, i, c, lit(match_day->comps[c].has_human_match != 0), action);
    }
  };
  // With one block at most a level of headings would say nothing, and the list hangs directly from
  // the button. It is collected from the whole day again, so a competition outside every group is
  // listed as well.
  if (blocks.size() <= 1) {
    std::vector<std::size_t> all;
    for (std::size_t c = 0; c < match_day->comps.size(); ++c)
      if (takes(match_day->comps[c])) all.push_back(c);
    add_list(chooser, all);
    return;
  }
  const int count = static_cast<int>(blocks.size());
  const int16_t menu = d.add_area(x, y, x + kChooserWidth, y + kChooserItemHeight * count, 1, nullptr, count, nullptr,
                                  kStyleBox, chooser_green(), chooser);
  for (int b = 0; b < count; ++b) {
    const MATCH_DAY_GROUP& g = *owners[static_cast<std::size_t>(b)];
    char name[GUIO_TEXT_SIZE] = "";
    block_name(g.key_nation, scores, name, sizeof name);
    const bool human = lit(g.has_human_match != 0);
    const int16_t entry = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, b, 16, chooser_green(),
                                     human ? PIXEL_BLACK : PIXEL_YELLOW, TEXT_LEFT, 1, human ? light_grey() : PIXEL_BLACK,
                                     name, 0, 0, 0, menu);
    // The block's entry serves as the opener of its own list, which makes the second level of the
    // menu.
    add_list(entry, blocks[static_cast<std::size_t>(b)]);
  }
}

}  // namespace

int32_t day_comp_of_record(int32_t comp_record) {
  if (!match_day) return -1;
  for (std::size_t i = 0; i < match_day->comps.size(); ++i)
    if (match_day->comps[i].comp == comp_record) return static_cast<int32_t>(i);
  return -1;
}

int open_fixtures_results_screen(const STAFF* owner, int32_t comp_index) {
  if (!day_comp_at(comp_index)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const SCREEN_OWNER seat_owner = owner ? human_manager_of(owner) : nullptr;
  // Without an owner the screen is opened for a null seat owner. An owner who is no human manager
  // is turned away quietly, without the error box.
  if (owner && !seat_owner) return 0;
  screen_manager.open_screen_for_all(seat_owner, fixtures_results_draw, fixtures_results_event, 0, nullptr, nullptr);
  // The scroll flag asks the first draw to bring the viewer's own fixture into sight.
  set_slots_for_all(seat_owner, {{FIXTURES_SLOT_COMP, comp_index}, {FIXTURES_SLOT_FIRST_ROW, 0}, {FIXTURES_SLOT_AREA, 0},
                                 {FIXTURES_SLOT_SCROLL, 1}});
  return 1;
}

void fixtures_results_draw() {
  MATCH_DAY_COMP* group = day_comp_at(slot(FIXTURES_SLOT_COMP));
  if (!group) {
    set_background_picture(nullptr);
    return;
  }
  DISPLAY& d = display();
  const COMP_RECORD* record = comp_at(group->comp);
  const bool friendly = FRIENDLY::is_friendly(record);
  const bool reserves = reserve_comp && group->comp == reserve_comp->record_id;
  // Only such a competition gets links to its own screen and to its stages; friendlies and the
  // special competitions get none.
  const bool plain = !friendly && !is_special_comp(record);
  const int first = group->first_match, last = group->last_match;
  // A negative first match, or a last one before it, means that the competition has no matches
  // today and counts 0.
  const int count = first >= 0 && last >= first ? last - first + 1 : 0;
  set_comp_background(record, 0, 0);
  uint16_t colour1 = 0, colour2 = 0;
  comp_colours(record, &colour1, &colour2);
  char text[GUIO_TEXT_SIZE] = "";
  if (friendly && count > 1) format_text(text, sizeof text, "Friendlies");
  else if (reserves && count > 1) format_text(text, sizeof text, "Reserves");
  else if (record) std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof record->name), record->name);
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kStyleBox, colour2, 0, kLayoutCentred, 7, colour1, text, 0, 0, 0, -1);
  if (plain && record)
    d.add_guio(GUIO_CLICKABLE | GUIO_FLAT, 125, 10, 790, 70, 0, 0, 1, 0, 0, kLayoutCentred, 7, 0, "", 0, LINK_COMPETITION,
               record->id, -1);
  draw_menubar(MENU_MODE_AUTOMATIC, 0);

  // The first match speaks for the whole competition: once it has been played the heading says
  // "Results", before that "Fixtures".
  const MATCH_DAY_MATCH* opening = day_match_at(first);
  const bool played = opening && opening->copy.is_played();
  const int slot_class = get_time_of_day_style(match_day->slot());
  const char* when = get_time_of_day_name(match_day->slot(), 1);
  static const char* const kHeadings[2][2] = {{"{}<%s - time of day>{} Fixtures", "{}<%s - time of day>{} Fixture"},
                                              {"{}<%s - time of day>{} Results", "{}<%s - time of day>{} Result"}};
  format_text(text, sizeof text, kHeadings[played ? 1 : 0][count > 1 ? 0 : 1], slot_class, slot_class, when ? when : "");
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, 2, 0, 0, kLayoutCentred, 6, PIXEL_YELLOW, text, 0, 0, 0, -1);

  if (match_day->comps.size() > 1) {
    const int16_t chooser = d.add_guio(GUIO_CLICKABLE, 105, 15, 120, 35, 0, 0, kStyleBox, colour2, 0, kLayoutCentred, 1,
                                       colour1, "", 0, 0, 0, -1);
    add_comp_chooser(chooser, 105, 35, [](const MATCH_DAY_COMP&) { return true; }, false, FIXTURES_CHOOSE);
  }

  int top = 145;
  if (plain && record) {
    format_text(text, sizeof text, "Competition");
    d.add_guio(GUIO_CLICKABLE, 655, 145, 780, 165, 0, 0, kStyleBox, grey(), 0, kLayoutCentred, 1, light_grey(), text, 0,
               LINK_COMPETITION, record->id, -1);
    top = 170;
  }
  static const uint8_t kWidths[9] = {3, 2, 18, 1, 4, 1, 18, 2, 3};
  const int line = get_font_height(kListFont) > 0 ? get_font_height(kListFont) : 1;
  // The rows that fit are what remains above 519, which is the lower edge at 535 less 16. With top
  // at 145 and a line of 17 pixels that is 374 / 17 = 22; at least one row is kept.
  const int rows = (519 - top) / line > 0 ? (519 - top) / line : 1;
  const int16_t area = d.add_area(110, top, 780, 535, 9, kWidths, rows, nullptr, 2, 0, -1);
  const STAFF* viewer = menubar_owner();
  int row = 0, own_row = -1, human_row = -1;
  const FIXTURE* previous = nullptr;
  for (int i = first; i >= 0 && i <= last; ++i) {
    const MATCH_DAY_MATCH* m = day_match_at(i);
    if (!m) break;
    const FIXTURE& f = m->copy;
    // Fixtures are expected in round order: a heading appears wherever the stage or round code
    // differs from that of the fixture before.
    const bool new_round = !previous || previous->stage_code != f.stage_code || previous->round_code != f.round_code;
    // A competition whose fixtures carry no codes gets no headings at all. A round without a code
    // is still given one when it follows a round that had one, to mark where that round ends.
    if (new_round && (f.stage_code != 0 || f.round_code != 0 || (previous && (previous->stage_code || previous->round_code)))) {
      if (previous) ++row;
      char name[GUIO_TEXT_SIZE] = "";
      stage_round_name(f.stage_code, f.round_code, name, sizeof name, ROUND_NAME_FULL);
      // The heading is as wide as its text, so that the underline below ends with it, but goes no
      // further than 753.
      int x1 = 115 + get_text_width(kListFont, name);
      if (x1 > 753) x1 = 753;
      int32_t link = 0;
      const bool linked = plain && record && pack_stage_link(record->id, f.stage_code, f.round_code, &link);
      d.add_guio(linked ? GUIO_CLICKABLE : GUIO_LABEL, 115, 0, x1, 0, 0, row, 0, 0, 0, TEXT_LEFT, kListFont, PIXEL_YELLOW,
                 name, 0, linked ? LINK_COMPETITION_STAGE : 0, link, area);
      d.add_guio(GUIO_LABEL, 115, 0, x1, 0, 0, row + 1, kUnderline, PIXEL_YELLOW, 0, TEXT_LEFT, kListFont, 0, "", 0, 0, 0,
                 area);
      // Two rows are used, one for the name and one for the underline. With the blank row before
      // every round but the first, a new round takes three.
      row += 2;
    }
    const CLUB* home = f.home();
    const CLUB* away = f.away();
    const bool viewers = viewer && ((home && home->manager == viewer->id) || (away && away->manager == viewer->id));
    // Two rows are remembered: the first fixture of the viewer's own club, and the first of any
    // human manager, which serves when the viewer has none.
    if (viewers && own_row < 0) own_row = row;
    if ((human_club(home) || human_club(away)) && human_row < 0) human_row = row;
    // The row number is passed by address and moved on through it; nothing else in the loop steps
    // past the fixture.
    draw_fixture_row(&f, area, &row, FIXTURES_PROGRESS, i);
    previous = &f;
  }
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
  const int remembered = own_row >= 0 ? own_row : human_row;
  // Done once after opening. With the wanted fixture in row 30 and 22 rows visible the list starts
  // at 30 - 11 = 19. Later draws keep the position to which the viewer has scrolled.
  if (slot(FIXTURES_SLOT_SCROLL)) {
    set_slot(FIXTURES_SLOT_FIRST_ROW, remembered >= 0 ? std::max(0, remembered - rows / 2) : slot(FIXTURES_SLOT_FIRST_ROW));
    set_slot(FIXTURES_SLOT_SCROLL, 0);
  }
  screen_set_area_scroll(area, slot(FIXTURES_SLOT_FIRST_ROW));
  // Stored one higher than the area's number, so that the opening value 0 reads back as -1 and not
  // as the first area.
  set_slot(FIXTURES_SLOT_AREA, area + 1);
  // Marks the competition as seen at this machine. Continue on the results passes over marked
  // ones, which is how it moves from one competition to the next.
  group->per_machine[machine_slot()] = 1;
}

int fixtures_results_event(int hit) {
  if (returning_from_dialog()) return menubar_handles(hit);
  DISPLAY& d = display();
  // The scroll position is saved at each hit, because a redraw builds the list anew and takes its
  // first row from this slot.
  if (hit >= 0) {
    const int16_t area = static_cast<int16_t>(slot(FIXTURES_SLOT_AREA) - 1);
    if (d.valid_area(area)) set_slot(FIXTURES_SLOT_FIRST_ROW, screen_manager.get_first_visible_row(area));
  }
  if (!day_comp_at(slot(FIXTURES_SLOT_COMP))) return menubar_handles(hit);
  // A widget that carries no action of its own also falls back to the pending one.
  const int32_t action = hit >= 0 && d.guio_value(hit) ? d.guio_value(hit) : screen_manager.pending_action;
  if (action == FIXTURES_CHOOSE) {
    if (day_comp_at(d.guio_object(hit))) open_fixtures_results_screen(menubar_owner(), d.guio_object(hit));
    return SCREEN_REDRAW_AGAIN;
  }
  if (action == FIXTURES_PROGRESS) {
    if (const MATCH_DAY_MATCH* m = day_match_at(d.guio_object(hit))) open_league_progress_screen(&m->copy);
    return SCREEN_REDRAW_AGAIN;
  }
  return menubar_handles(hit);
}

// Deals with the answers of the dialogs opened on the way to a match, and with Continue while a
// match day is on; 0 means that the event was neither. Each dialog leads to the next step: squad
// numbers to the selection check, the check to the match.
int match_screens_pre_event(int hit) {
  HUMAN_SLOT_STATE* seat = get_human_slot_state();
  if (screen_manager.resuming && dialog_result.pending) {
    if (dialog_result.code == TEAM_CHECK_ANSWER) {
      const int32_t answer = dialog_result.answer;
      clear_dialog_result();
      if (answer != TEAM_CHECK_YES) return SCREEN_REDRAW_AGAIN;
      // The match day may have gone while the dialog was open, so the watched match is looked up
      // again before the seat is sent to it.
      if (!seat || day_match_index(seat->watched_match) < 0) return SCREEN_REDRAW_AGAIN;
      return go_to_match(seat, 0, true);
    }
    // Whatever was answered about the squad numbers, the selection check comes next.
    if (dialog_result.code == SQUAD_NUMBERS_ANSWER) {
      clear_dialog_result();
      open_team_selection_check();
      return SCREEN_REDRAW;
    }
    return 0;
  }
  DISPLAY& d = display();
  const int32_t action = hit >= 0 && d.valid_guio(hit) && d.guio_value(hit) ? d.guio_value(hit) : screen_manager.pending_action;
  if (action != MENU_CONTINUE || !match_day) return 0;
  if (results_screen_running) {
    const int machine = machine_slot();
    // Two passes put the competitions with a human manager's match ahead of the others of
    // interest. One screen is opened for each press of Continue; when everything of either kind
    // has been seen at this machine, the machine is done.
    for (const bool human_first : {true, false})
      for (std::size_t i = 0; i < match_day->comps.size(); ++i) {
        const MATCH_DAY_COMP& c = match_day->comps[i];
        if (c.per_machine[machine] || !(human_first ? c.has_human_match : c.of_interest)) continue;
        open_fixtures_results_screen(menubar_owner(), static_cast<int32_t>(i));
        return SCREEN_REDRAW;
      }
    return SCREEN_DONE_MACHINE;
  }
  if (!seat || day_match_index(seat->watched_match) < 0) return 0;
  // A follower has no side to check: he goes to the match as after "Yes".
  if (!seat->watched_club) return go_to_match(seat, 0, true);
  // When the squad numbers screen opens, its answer brings the selection check later. When it does
  // not, the check is opened at once, so that no side skips it.
  if (!open_squad_numbers_screen(seat)) open_team_selection_check();
  return SCREEN_REDRAW;
}

int open_network_wait_screen(const STAFF* owner) {
  const SCREEN_OWNER seat_owner = owner ? human_manager_of(owner) : nullptr;
  if (!seat_owner) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  screen_manager.open_screen_for_all(seat_owner, network_wait_draw, network_wait_event, 0, nullptr, nullptr);
  return 1;
}

void network_wait_draw() { set_background_picture(nullptr); }

int network_wait_event(int) {
  HUMAN_SLOT_STATE* seat = get_human_slot_state();
  // The match screen leaves the match for the seat as it closes: the seat is done.
  if (!seat || day_match_index(seat->watched_match) < 0) return SCREEN_DONE_IDLE;
  // The wait screen is left open below the match. When the match screen closes and the seat has
  // left its match, the test above ends the wait.
  return go_to_match(seat, 1, false);
}

// ---- The match screen ----

namespace {

constexpr uint32_t kButtonStyle = 0x1021;
constexpr uint32_t kButtonSunken = 0x40;
// The plain button style with the sunken bit added: 0x1021 | 0x40.
constexpr uint32_t kButtonChosen = 0x1061;
constexpr int kCommentaryWidth = 690;
constexpr int kOverviewCommentaryWidth = 610, kOverviewCommentaryFont = 5;
// Smaller is faster: 20 goes with "Very Fast" and 150 with "Very Slow", in the order of the menu's
// names. The match screen's event accepts no other speed.
constexpr int kSpeeds[5] = {20, 55, 90, 125, 150};
constexpr int32_t kEventInjury = 8022, kEventSentOffFirst = 8181, kEventSentOffLast = 8184;

// Null until the match has an engine, and the callers have to allow for that.
MATCH_EVENT_HANDLER* handler_of(const MATCH_DAY_MATCH& m) { return m.engine ? m.engine->event_handler : nullptr; }

MATCH_DAY_MATCH* shown_match() { return day_match_at(slot(MATCH_SLOT_MATCH)); }

// The overview shows its own commentary box until a shoot-out is on.
bool overview_box(const MATCH_DAY_MATCH& m) {
  return slot(MATCH_SLOT_VIEW) == MATCH_VIEW_OVERVIEW && !(m.record && m.record->shoot_out);
}

bool holds(const MATCH_VIEW* v, int machine) { return v && machine >= 0 && machine < MATCH_DAY_MACHINES && v->opening[machine]; }

// Marks this machine as holding the match. Mark 1 is a pause that has to be ended by the control
// button; MATCH_MENU_HOLD is left behind by a change to another screen and is lifted by the next
// draw of the match screen.
void hold(MATCH_VIEW* v, int32_t mark) {
  if (v) mark_machine(v->opening, v->opening_count, screen_manager.current_machine, mark);
}
void release(MATCH_VIEW* v) {
  if (v) unmark_machine(v->opening, v->opening_count, screen_manager.current_machine);
}

// The human manager of the club sits at this machine: his owner, else none.
SCREEN_OWNER manager_here(const CLUB* club) {
  STAFF* manager = nullptr;
  if (!club || !is_human_managed_club(club, 0, 1, &manager, nullptr)) return nullptr;
  const SCREEN_OWNER o = human_manager_of(manager);
  return o && screen_manager.find_machine_of_owner(o) == screen_manager.current_machine ? o : nullptr;
}

// The seat leaves its finished or played-out match, so that a wait screen below hands
// the seat on instead of opening the match again.
int close_match_screen() {
  if (match_day) match_day->leave_live_match();
  return SCREEN_CLOSE_STACKED;
}

// One step faster, and from the fastest back to the slowest: 90, 55, 20, then 150. A speed that is
// not on the menu also leads to 150.
int next_faster_speed(int speed) {
  switch (speed) {
    case 20: return 150;
    case 55: return 20;
    case 90: return 55;
    case 125: return 90;
    case 150: return 125;
    default: return 150;
  }
}

void team_bar(const MATCH_DAY_MATCH& m, bool home) {
  DISPLAY& d = display();
  const FIXTURE& f = m.copy;
  const CLUB* club = home ? f.home() : f.away();
  const bool first_team = home ? f.home_first_team != 0 : f.away_first_team != 0;
  uint16_t kit1 = 0, kit2 = 0;
  if (club) club_kit_colours(club, 1, &kit1, &kit2);
  char name[128] = "", text[GUIO_TEXT_SIZE] = "";
  if (club && first_team) {
    // A first team goes by its short name alone. Any other side has 'B' added for a national team
    // and "Res." for a club.
    std::snprintf(text, sizeof text, "  %.*s", static_cast<int>(sizeof club->short_name), club->short_name);
  } else if (club) {
    club_name(club, 0, name, sizeof name, 1, 0);
    const int cls = club->short_name_class;
    if (is_national_team(club)) format_text(text, sizeof text, "  {}<%s - nation name>{} 'B'", cls, cls, name);
    else format_text(text, sizeof text, "  {}<%s - Club Name(e.g.Falkirk)>{} Res.", cls, cls, name);
  }
  const int x0 = home ? 100 : 446, x1 = home ? 444 : 790;
  d.add_guio(GUIO_LABEL, x0, 10, x1, 70, 0, 0, kStyleBox, kit2, 0, TEXT_LEFT, 7, kit1, text, 0, 0, 0, -1);
  // A second widget without text lies over the coloured bar and carries the club's number, so that
  // a click anywhere on the bar asks for its tactics.
  d.add_guio(GUIO_CLICKABLE, x0, 10, x1, 70, 0, 0, 1, 0, 0, TEXT_LEFT, 7, 0, "", 0, MATCH_TACTICS, club ? club->id : -1, -1);
}

void scores(const MATCH_DAY_MATCH& m) {
  DISPLAY& d = display();
  const bool abandoned = m.state == STEP_ABANDONED;
  const int goals[2] = {m.record ? m.record->sheets[0].goals : 0, m.record ? m.record->sheets[1].goals : 0};
  for (int side = 0; side < 2; ++side) {
    char text[16];
    // An abandoned match shows an "A" for both sides in place of the goals.
    if (abandoned) std::snprintf(text, sizeof text, "A");
    else std::snprintf(text, sizeof text, "%d", goals[side]);
    const int x0 = side == 0 ? 399 : 745;
    d.add_guio(GUIO_LABEL, x0, 15, x0 + 40, 65, 0, 0, kStyleBox, light_grey(), 0, kLayoutCentred, 6, PIXEL_BLACK, text, 0,
               0, 0, -1);
  }
  const FIXTURE& f = m.copy;
  if (f.home_aggregate == FIXTURE_NO_RESULT) return;
  int home = f.home_aggregate, away = f.away_aggregate;
  // Until the match is over the fixture's aggregate lacks this match's goals, so they are added:
  // 2-1 from before and 1-0 now gives 3-1. Once it is over the stored figures are used as they
  // are, or the goals would count twice.
  if (m.state != STEP_OVER) {
    home += goals[0];
    away += goals[1];
  }
  uint16_t kit1 = 0, kit2 = 0;
  if (const CLUB* a = f.away()) club_kit_colours(a, 1, &kit1, &kit2);
  char text[64];
  format_text(text, sizeof text, "Agg <%d - score1>-<%d - score2> ", home, away);
  d.add_guio(GUIO_LABEL, 451, 55, 740, 65, 0, 0, 1, 0, 0, 64, 1, kit1, text, 0, 0, 0, -1);
}

void left_column(const MATCH_DAY_MATCH& m) {
  DISPLAY& d = display();
  const MATCH_VIEW* v = m.view;
  // The match's own strip takes the menu bar's place.
  const int16_t strip = d.add_area(0, 0, MENUBAR_WIDTH - 1, 599, 1, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  d.add_guio(GUIO_LABEL | GUIO_PICTURE, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, make_path("KV3_DATA", MATCH_PICTURE), 0, 0,
             -1, strip);
  // One column of 13 rows (clock, the history pair's row, the buttons) and, over it, the
  // history pair in two columns; a grid packs its used rows, so unused ones are filled.
  const int16_t control_row = d.add_area(5, 10, 85, 590, 1, nullptr, 13, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[GUIO_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%d", m.record ? m.record->minute : 0);
  // The widget's number is kept so that a new minute can be sent to it alone, without redrawing
  // the screen.
  set_slot(MATCH_SLOT_CLOCK, d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, kButtonChosen, 0, 0, kLayoutCentred, 5, PIXEL_YELLOW,
                                        text, 0, 0, 0, control_row));
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 1, 1, 0, 0, kLayoutCentred, 1, 0, "", 0, 0, 0, control_row);
  const int16_t history = d.add_area(5, 10, 85, 590, 2, nullptr, 13, nullptr, AREA_NO_MARGIN, 0, -1);
  for (int column = 0; column < 2; ++column)
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column, 0, 1, 0, 0, kLayoutCentred, 1, 0, "", 0, 0, 0, history);
  d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 1, kButtonStyle, 0, 0, kLayoutCentred, 1, light_grey(), "<<<", 0, SCREEN_BACK,
             0, history);
  d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, 1, kButtonStyle, 0, 0, kLayoutCentred, 1, light_grey(), ">>>", 0,
             SCREEN_FORWARD, 0, history);
  uint32_t style = kButtonStyle;
  // The style goes in as the plain button and may come back sunken, depending on who holds the
  // match.
  get_match_control_text(slot(MATCH_SLOT_STATE), v, text, sizeof text, &style);
  set_slot(MATCH_SLOT_CONTROL, d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 2, style, 0, 0, kLayoutCentred, 1, light_grey(),
                                          text, 0, MATCH_CONTROL, 0, control_row));
  const int32_t waiting = slot(MATCH_SLOT_TACTICS_CLUB);
  for (int side = 0; side < 2; ++side) {
    const CLUB* club = side == 0 ? m.copy.home() : m.copy.away();
    char name[128] = "";
    if (club) std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof club->short_name), club->short_name);
    format_text(text, sizeof text, "{}<%s - team>{}\nTactics", club ? club->short_name_class : 0,
                club ? club->short_name_class : 0, name);
    // A club whose tactics have been asked for but not yet opened has its button drawn as chosen,
    // so the viewer can see the request waiting.
    const uint32_t s = club && club->id == waiting ? kButtonChosen : kButtonStyle;
    set_slot(side == 0 ? MATCH_SLOT_HOME_TACTICS : MATCH_SLOT_AWAY_TACTICS,
             d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 3 + side, s, 0, 0, kLayoutCentred, 1, light_grey(), text, 0,
                        MATCH_TACTICS, club ? club->id : -1, control_row));
  }
  // The speed: for the managers of the two clubs, or for anyone at a match of two
  // computer clubs.
  const STAFF* viewer = menubar_owner();
  const CLUB* home = m.copy.home();
  const CLUB* away = m.copy.away();
  const bool plays = viewer && ((home && home->manager == viewer->id) || (away && away->manager == viewer->id));
  if (!plays && (human_club(home) || human_club(away))) return;
  // Without a human manager to ask, the speed shown is 125, the same value the engine table gives
  // for a match without a handler.
  const int speed = human_manager && viewer ? human_manager->get_commentary_speed(viewer) : 125;
  format_text(text, sizeof text, "Commentary\nSpeed");
  const int16_t opener = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 5, kButtonStyle, 0, 0, kLayoutCentred, 1,
                                    light_grey(), text, 0, 0, 0, control_row);
  const int16_t menu = d.add_area(85, 200, 200, 300, 1, nullptr, 5, nullptr, kStyleBox, make_colour(0, 128, 0), opener);
  static const char* const kNames[5] = {"  Very Fast", "  Fast", "  Medium<%s - COMMENTARY - medium commentary speed>",
                                        "  Slow", "  Very Slow"};
  const int faster = next_faster_speed(speed);
  for (int i = 0; i < 5; ++i) {
    format_text(text, sizeof text, kNames[i], "");
    const int16_t item = d.add_guio(kSpeeds[i] == speed ? 0x2002u : GUIO_CLICKABLE, 0, 0, 0, 0, 0, i, 16,
                                    make_colour(0, 128, 0), PIXEL_YELLOW, TEXT_LEFT, 1, PIXEL_BLACK, text, 0, MATCH_SPEED,
                                    kSpeeds[i], menu);
    // The space bar is bound to the next faster speed, so repeated presses go through all five and
    // start again from the slowest.
    if (kSpeeds[i] == faster) {
      d.hot_key_char = ' ';
      d.hot_key_widget = item;
    }
  }
}

void tabs(const MATCH_DAY_MATCH& m, int* top, int* bottom) {
  CHOICE_ITEM items[TAB_ROW_MAX_ITEMS] = {};
  int n = 0;
  const CLUB* home = m.copy.home();
  const CLUB* away = m.copy.away();
  // Each call takes the next place of the array, nine at most, and TAB_ROW_MAX_ITEMS has to cover
  // them. With a team the template gets the name class twice and the short name; without one it is
  // filled as a plain text.
  auto add = [&](const char* tmpl, int view, const CLUB* team) {
    CHOICE_ITEM& it = items[n++];
    it.font = -1;
    char name[128] = "";
    if (team) {
      std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof team->short_name), team->short_name);
      format_text(it.text, sizeof it.text, tmpl, team->short_name_class, team->short_name_class, name);
    } else {
      format_text(it.text, sizeof it.text, tmpl, "");
    }
    it.action = MATCH_TAB;
    it.value = view;
  };
  add("Match Overview", 1, nullptr);
  add("Match Stats", 2, nullptr);
  add("Action Zones", 3, nullptr);
  add("Match Report", 4, nullptr);
  add("{}<%s - team>{} Stats", 6, home);
  add("Player Ratings", 7, nullptr);
  add("Latest Scores<%s - COMMENT - single line>", 8, nullptr);
  // The table tab is offered only when the match has a league table for this viewer, the same
  // lookup the draw uses for the view itself.
  if (match_table_league(m, menubar_owner())) add("League Table", MATCH_VIEW_TABLE, nullptr);
  add("{}<%s - team>{} Stats", 9, away);
  add_screen_tab_rows(items, n, slot(MATCH_SLOT_VIEW), top, bottom, 1);
}

void bottom_bar(MATCH_DAY_MATCH& m) {
  DISPLAY& d = display();
  const STADIUM* ground = m.copy.stadium();
  char text[GUIO_TEXT_SIZE];
  if (!ground) {
    format_text(text, sizeof text, "Unknown Stadium");
  } else if (const CITY* city = city_of(ground)) {
    char name[64], town[64];
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof ground->name), ground->name);
    std::snprintf(town, sizeof town, "%.*s", static_cast<int>(sizeof city->name), city->name);
    format_text(text, sizeof text, "{}<%s - stadium>{}, {}<%s - city>{}", ground->name_class, ground->name_class,
                city->name_class, city->name_class, name, town);
  } else {
    std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof ground->name), ground->name);
  }
  d.add_guio(GUIO_LABEL, 100, 555, 790, 590, 0, 0, kStyleBox, grey(), 0, kLayoutCentred, 3, light_grey(), text, 0, 0, 0, -1);
  // The overview has already made a commentary box of its own and stored its number, so no line is
  // added here. For other views, and in a shoot-out, the slot is still -1 from match_screen_draw.
  if (slot(MATCH_SLOT_COMMENTARY) >= 0) return;
  // The commentary lies over the stadium bar as an empty widget and covers it when an event gives
  // it a text and a style.
  const int16_t line = d.add_guio(GUIO_LABEL, 100, 555, 790, 590, 0, 0, 1, 0, 0, kLayoutCentred, 3, 0, "", 0, 0, 0, -1);
  set_slot(MATCH_SLOT_COMMENTARY, line);
  // A full draw replaces the widgets, so an event still being shown has its text sent again.
  if (slot(MATCH_SLOT_EVENT_SHOWN)) match_screen_engine().event_text(m, line, kCommentaryWidth, kListFont, false);
}

}  // namespace

// Gathers the calls the match screen makes on the engine into one table of functions. Each copes
// with a match that has no engine yet: the speed is then 125, the two questions answer 0, and
// setting a speed or sending a text does nothing.
MATCH_SCREEN_ENGINE real_match_screen_engine() {
  MATCH_SCREEN_ENGINE e{};
  e.speed = [](const MATCH_DAY_MATCH& m) {
    const MATCH_EVENT_HANDLER* h = handler_of(m);
    return h ? static_cast<int>(h->commentary_speed) : 125;
  };
  e.set_speed = [](MATCH_DAY_MATCH& m, int speed) {
    if (MATCH_EVENT_HANDLER* h = handler_of(m)) h->commentary_speed = static_cast<uint8_t>(speed);
  };
  e.extra_time_follows = [](const MATCH_DAY_MATCH& m) {
    if (!m.engine) return 0;
    // Holds during a shoot-out, and at the break before extra time, which is recognised by the
    // period that is to end at EXTRA_FIRST_END.
    return m.engine->shootout_state != 0 || (m.state == STEP_PERIOD_BREAK && m.engine->period_end == EXTRA_FIRST_END) ? 1 : 0;
  };
  e.stopped_for_restart = [](const MATCH_DAY_MATCH& m) { return m.engine && m.engine->restart_state ? 1 : 0; };
  e.event_text = [](MATCH_DAY_MATCH& m, int16_t widget, int width, int font, bool two_lines) {
    MATCH_EVENT_HANDLER* h = handler_of(m);
    if (h && m.view && m.view->event)
      h->build_event_text(m.view->event, m.record, m.copy.comp_id, static_cast<uint16_t>(widget), width, two_lines, font);
  };
  return e;
}

// The table is built at the first call and handed out by reference, so an entry changed by a
// caller stays changed for the calls after it.
MATCH_SCREEN_ENGINE& match_screen_engine() {
  static MATCH_SCREEN_ENGINE e = real_match_screen_engine();
  return e;
}

// Writes the control button's label and style for the state; the text buffer needs at least 100
// characters. The sunken look goes with "Paused", when other machines hold the match, and with
// "Waiting For Players", when the owner in front is inactive.
int get_match_control_text(int32_t state, const MATCH_VIEW* view, char* text, int size, uint32_t* style) {
  if (!view || !text || size < 100 || !style || state < MATCH_WAITING || state > MATCH_OVER) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  *style = kButtonStyle;
  const int machine = screen_manager.current_machine;
  const char* t = "Waiting";
  switch (state) {
    case MATCH_KICK_OFF: t = "Kick Off\nMatch"; break;
    case MATCH_BREAK: t = "Re-start\nMatch"; break;
    case MATCH_RUNNING:
      // This machine's own hold is tested first. When others hold the match as well, the button
      // still offers "Resume", which lifts this hold and leaves theirs.
      if (holds(view, machine)) {
        t = "Resume\nMatch";
      } else if (view->opening_count) {
        t = "Paused";
        *style |= kButtonSunken;
      } else {
        t = "Pause\nMatch";
      }
      break;
    case MATCH_OVER:
      if (screen_manager.is_owner_inactive(screen_manager.front_seat().owner)) {
        t = "Waiting\nFor Players";
        *style |= kButtonSunken;
      } else {
        t = "Continue\nGame";
      }
      break;
    default: break;
  }
  format_text(text, static_cast<std::size_t>(size), t);
  return 1;
}

int open_match_screen(const STAFF* owner, int32_t match_index) {
  MATCH_DAY_MATCH* m = day_match_at(match_index);
  const SCREEN_OWNER seat_owner = owner ? human_manager_of(owner) : nullptr;
  if (!seat_owner || !m || !m->view) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  screen_manager.open_screen_for_all(seat_owner, match_screen_draw, match_screen_event, 1, nullptr, nullptr);
  // The competition's index is its distance from the start of the day's list, so the match has to
  // point into that same list; without a competition it is -1.
  const int32_t comp = m->comp ? static_cast<int32_t>(m->comp - match_day->comps.data()) : -1;
  set_slots_for_all(seat_owner, {{MATCH_SLOT_MATCH, match_index}, {MATCH_SLOT_STATE, MATCH_WAITING},
                                 {MATCH_SLOT_VIEW, MATCH_VIEW_OVERVIEW}, {MATCH_SLOT_CLOCK, -1}, {MATCH_SLOT_CONTROL, -1},
                                 {MATCH_SLOT_HOME_TACTICS, -1}, {MATCH_SLOT_AWAY_TACTICS, -1},
                                 {MATCH_SLOT_COMMENTARY, -1}, {MATCH_SLOT_COMP, comp}, {MATCH_SLOT_TACTICS_CLUB, -1},
                                 {SCORES_SLOT_FIRST, -1}, {SCORES_SLOT_PAGE, 1}, {SCORES_SLOT_PAGES, 1},
                                 {VIEW_SLOT_STATS, -1}, {VIEW_SLOT_PERIOD, PERIOD_OVERALL}, {VIEW_SLOT_ZONES, -1},
                                 {VIEW_SLOT_RATINGS, -1}, {VIEW_SLOT_TEAM_HEADER, -1}, {VIEW_SLOT_TEAM_PAGE, 1},
                                 {VIEW_SLOT_PERIOD_MENU, -1}});
  // The match never runs before this machine's viewer kicks off.
  hold(m->view, 1);
  // If the engine starts at once the screen opens ready for the kick-off. If not, it stays in the
  // waiting state and match_screen_event tries again at its next call.
  if (!m->engine && match_day->start_watched_match(m) && m->engine)
    screen_manager.set_param_for_all(seat_owner, MATCH_SLOT_STATE, MATCH_KICK_OFF);
  return 1;
}

void match_screen_draw() {
  MATCH_DAY_MATCH* m = shown_match();
  if (!m || !m->view || slot(MATCH_SLOT_STATE) == MATCH_WAITING) {
    set_background_picture(nullptr);
    return;
  }
  MATCH_VIEW* v = m->view;
  // A full draw sends every figure again: the view's snapshot goes.
  free_screen_object(VIEW_SLOT_SNAPSHOT);
  const int machine = screen_manager.current_machine;
  // Back from a screen of the menu bar: the hold it left goes.
  if (machine >= 0 && machine < MATCH_DAY_MACHINES && v->opening[machine] == MATCH_MENU_HOLD) release(v);
  // The first picture that can be set wins: the stadium's, then the competition's, then the home
  // club's, and a random one if none of them can.
  if (!set_stadium_background(m->copy.stadium(), 0, 1) && !set_comp_background(m->copy.comp(), 0, 1) &&
      !set_club_background(m->copy.home(), 0, 1))
    set_random_background();
  team_bar(*m, true);
  team_bar(*m, false);
  scores(*m);
  left_column(*m);
  if (HUMAN_SLOT_STATE* st = get_human_slot_state()) st->match_screen_active = 1;
  int top = 80, bottom = 545;
  // The tab rows take their space out of top and bottom; the view is then drawn between what is
  // left.
  tabs(*m, &top, &bottom);
  // Cleared before the view is drawn: the overview may store its own commentary box here, and
  // bottom_bar makes a line only when it still finds -1.
  set_slot(MATCH_SLOT_COMMENTARY, -1);
  // The latest scores keep to this match.
  switch (slot(MATCH_SLOT_VIEW)) {
    case MATCH_VIEW_OVERVIEW: draw_match_overview_view(&top, &bottom); break;
    case 2: draw_match_stats_view(top, bottom); break;
    case 3: draw_action_zones_view(top, bottom); break;
    case 4: draw_match_report_view(top, bottom); break;
    case 6: draw_team_stats_view(0, top, bottom); break;
    case 7: draw_player_ratings_view(top, bottom); break;
    case MATCH_VIEW_SCORES: draw_latest_scores_list(top, bottom, true); break;
    case 9: draw_team_stats_view(1, top, bottom); break;
    case MATCH_VIEW_TABLE: draw_live_league_table(match_table_league(*m, menubar_owner()), top, bottom); break;
    default: break;
  }
  bottom_bar(*m);
}

// Serves clicks and idle calls alike; a negative hit is idle, and idle calls are what move the
// match on. The steps below collect two wishes, a full redraw or single widgets already sent, and
// the end of the function settles them, the redraw taking precedence.
int match_screen_event(int hit) {
  if (screen_manager.resuming && dialog_result.pending) return 0;
  MATCH_DAY_MATCH* m = shown_match();
  if (!m || !m->view) return SCREEN_CLOSE_STACKED;
  MATCH_VIEW* v = m->view;
  MATCH_SCREEN_ENGINE& engine = match_screen_engine();
  if (v->played_at_once) return close_match_screen();
  const int32_t state = slot(MATCH_SLOT_STATE);
  if (state == MATCH_WAITING) {
    // The match could not start when the screen was opened, so the start is tried again here. It
    // may also end with the match played at once, in which case there is nothing to show and the
    // screen closes.
    if (!m->engine) match_day->start_watched_match(m);
    if (!m->engine) return v->played_at_once ? close_match_screen() : 0;
    set_slot(MATCH_SLOT_STATE, MATCH_KICK_OFF);
    return SCREEN_REDRAW_AGAIN;
  }
  DISPLAY& d = display();
  const bool idle = hit < 0;
  const int32_t action = !idle && d.valid_guio(hit) ? d.guio_value(hit) : 0;
  const int32_t value = !idle && d.valid_guio(hit) ? d.guio_object(hit) : 0;
  STAFF* viewer = menubar_owner();
  bool redraw = false, changed = false, update = false;
  if (action == MATCH_SPEED) {
    // A value that is not one of the five speeds is ignored.
    for (const int s : kSpeeds)
      if (s == value) engine.set_speed(*m, s);
  }
  // The manager's own setting follows the speed of the match, also when somebody else at the match
  // has changed it. The redraw is needed because the menu marks the speed in force and rebinds the
  // space bar.
  if (human_manager && viewer && engine.speed(*m) != human_manager->get_commentary_speed(viewer)) {
    human_manager->set_commentary_speed(static_cast<int16_t>(engine.speed(*m)), viewer);
    redraw = true;
  }
  const int machine = screen_manager.current_machine;
  // A manager on holiday presses nothing, so the kick-off, the restart after a break and the
  // closing at the end happen by themselves.
  if (idle && human_manager && viewer && human_manager->is_on_holiday(viewer)) {
    if (state == MATCH_KICK_OFF || state == MATCH_BREAK) {
      set_slot(MATCH_SLOT_STATE, MATCH_RUNNING);
      release(v);
      return SCREEN_REDRAW_AGAIN;
    }
    if (state == MATCH_OVER) return close_match_screen();
  }
  if (idle && slot(MATCH_SLOT_STATE) == MATCH_RUNNING && match_day->advance_live_match(m)) {
    // The view's flags describe the step just made. Later tests ask for this mark as well, since
    // the flags are still there on calls that did not advance the match.
    update = true;
    const uint8_t flags = v->flags;
    // The score boxes keep no widget numbers in slots, so a goal needs a full draw.
    if (flags & (MATCH_VIEW_HOME_GOAL | MATCH_VIEW_AWAY_GOAL)) redraw = true;
    if ((flags & MATCH_VIEW_NEW_MINUTE) && !redraw) {
      char text[16];
      std::snprintf(text, sizeof text, "%d", m->record ? m->record->minute : m->minute);
      send_guio_text(static_cast<int16_t>(slot(MATCH_SLOT_CLOCK)), text);
      changed = true;
    }
    if ((flags & MATCH_VIEW_EVENT) && v->event) {
      // With a redraw coming nothing is sent now; the draw shows the current event itself because
      // EVENT_SHOWN is set below. The overview's box and the bottom line differ in width, font and
      // number of lines.
      if (!redraw) {
        if (overview_box(*m))
          engine.event_text(*m, static_cast<int16_t>(slot(MATCH_SLOT_COMMENTARY)), kOverviewCommentaryWidth,
                            kOverviewCommentaryFont, true);
        else
          engine.event_text(*m, static_cast<int16_t>(slot(MATCH_SLOT_COMMENTARY)), kCommentaryWidth, kListFont, false);
        changed = true;
      }
      set_slot(MATCH_SLOT_EVENT_SHOWN, 1);
      // The top bit is masked off before the event's number is compared.
      const int32_t id = v->event->id & 0x7fff;
      if (id == kEventInjury || (id >= kEventSentOffFirst && id <= kEventSentOffLast)) {
        const CLUB* club = v->event->first_side == 1 ? m->copy.away() : m->copy.home();
        // After an injury or a sending-off the club's manager gets the tactics screen, provided he
        // sits at this machine. The club is only noted here and the screen opens further down,
        // once play allows it.
        if (manager_here(club)) set_slot(MATCH_SLOT_TACTICS_CLUB, club->id);
      }
    } else if (slot(MATCH_SLOT_EVENT_SHOWN)) {
      // No event is on any more, so the line loses its style and text. This happens once, as the
      // slot is cleared with it.
      const int16_t line = static_cast<int16_t>(slot(MATCH_SLOT_COMMENTARY));
      send_guio_style(line, 1);
      send_guio_text(line, "");
      set_slot(MATCH_SLOT_EVENT_SHOWN, 0);
      changed = true;
    }
    if (flags & MATCH_VIEW_BREAK) {
      set_slot(MATCH_SLOT_STATE, MATCH_BREAK);
      // At a break the match is held for this machine until the viewer restarts it with the
      // control button, or his holiday does.
      hold(v, 1);
      redraw = true;
    }
    if (flags & MATCH_VIEW_FULL_TIME) {
      set_slot(MATCH_SLOT_STATE, MATCH_OVER);
      redraw = true;
    }
  }
  // Another machine holds the match: the button says so, once each way.
  if (idle) {
    const bool elsewhere = v->opening_count > 0 && !holds(v, machine);
    // Compared with what was last shown, so the button is sent when the situation changes and not
    // at every idle call.
    if (elsewhere != (slot(MATCH_SLOT_HELD_ELSEWHERE) != 0)) {
      set_slot(MATCH_SLOT_HELD_ELSEWHERE, elsewhere ? 1 : 0);
      if (!redraw) {
        char text[100];
        uint32_t style = kButtonStyle;
        if (get_match_control_text(slot(MATCH_SLOT_STATE), v, text, sizeof text, &style)) {
          const int16_t button = static_cast<int16_t>(slot(MATCH_SLOT_CONTROL));
          send_guio_text(button, text);
          send_guio_style(button, style);
          changed = true;
        }
      }
    }
  }
  // Tactics: before extra time or a shoot-out each manager here once, the away side first.
  if (idle && slot(MATCH_SLOT_TACTICS_CLUB) < 0 && engine.extra_time_follows(*m)) {
    for (const bool home : {false, true}) {
      const int sent = home ? MATCH_SLOT_HOME_SENT : MATCH_SLOT_AWAY_SENT;
      const CLUB* club = home ? m->copy.home() : m->copy.away();
      // The sent marks make sure that each side's manager is asked once. One club is noted at a
      // time; the other has its turn on a later idle call, when the slot is back at -1.
      if (slot(sent) == 0 && manager_here(club)) {
        set_slot(MATCH_SLOT_TACTICS_CLUB, club->id);
        break;
      }
    }
  }
  // The value must be one of the two clubs of this match, and a club that exists, before it is
  // taken over.
  if (action == MATCH_TACTICS && (value == m->copy.home_id || value == m->copy.away_id) && club_at(value)) {
    const int32_t previous = slot(MATCH_SLOT_TACTICS_CLUB);
    set_slot(MATCH_SLOT_TACTICS_CLUB, value);
    // Both buttons are sent, so that the earlier choice loses its mark when the new one gets it.
    if (previous != value && !redraw) {
      send_guio_style(static_cast<int16_t>(slot(MATCH_SLOT_HOME_TACTICS)),
                      value == m->copy.home_id ? kButtonChosen : kButtonStyle);
      send_guio_style(static_cast<int16_t>(slot(MATCH_SLOT_AWAY_TACTICS)),
                      value == m->copy.away_id ? kButtonChosen : kButtonStyle);
      changed = true;
    }
  }
  // The tactics screen opens only when no event text is on and play is stopped or not running.
  // Until then the club waits in its slot, so a request made in open play is not lost.
  if (CLUB* club = club_at(slot(MATCH_SLOT_TACTICS_CLUB));
      club && !(v->flags & MATCH_VIEW_EVENT) && (engine.stopped_for_restart(*m) || slot(MATCH_SLOT_STATE) != MATCH_RUNNING)) {
    const SCREEN_OWNER own = manager_here(club);
    // If the club's manager sits at this machine but not in front, he is given the front seat, so
    // that he and not the viewer works on his tactics.
    if (own && own != screen_manager.front_seat().owner) screen_manager.swap_seat_owners(screen_manager.front_seat().owner, own);
    set_slot(MATCH_SLOT_TACTICS_CLUB, -1);
    // The match is held while the tactics screen is open, and the manager resumes it himself
    // afterwards.
    hold(v, 1);
    const bool home = club->id == m->copy.home_id;
    const int reserve = side_flag_of(m->copy, club);
    if (own && engine.extra_time_follows(*m)) {
      // The mark is set as the screen opens before extra time or a shoot-out, so this side is not
      // asked again.
      set_slot(home ? MATCH_SLOT_HOME_SENT : MATCH_SLOT_AWAY_SENT, 1);
      open_tactics_screen(club, reserve, m->engine, 0, -1, 1);
    } else {
      const uint8_t status = m->state;
      open_tactics_screen(club, reserve, m->engine, status == STEP_PLAYED || status == STEP_PERIOD_BREAK ? 1 : 0, -1, 0);
    }
    return SCREEN_REDRAW;
  }
  if (action == MATCH_CONTROL) {
    const int32_t now = slot(MATCH_SLOT_STATE);
    if (now == MATCH_KICK_OFF || now == MATCH_BREAK) {
      set_slot(MATCH_SLOT_STATE, MATCH_RUNNING);
      release(v);
      redraw = true;
    } else if (now == MATCH_RUNNING) {
      // While the match runs the button turns this machine's hold on and off; holds of other
      // machines are not touched.
      if (holds(v, machine)) release(v);
      else hold(v, 1);
      redraw = true;
    } else if (now == MATCH_OVER) {
      return close_match_screen();
    }
  } else if (action == MATCH_TAB) {
    // Only the views the tabs offer: a remote machine's value is not taken on trust.
    static constexpr int32_t kViews[] = {1, 2, 3, 4, 6, 7, 8, 9, 10};
    const bool offered = std::find(std::begin(kViews), std::end(kViews), value) != std::end(kViews);
    if (offered && value != slot(MATCH_SLOT_VIEW)) {
      set_slot(MATCH_SLOT_VIEW, value);
      redraw = true;
    }
  } else if (action == SCREEN_BACK || action == SCREEN_FORWARD) {
    // Moving in the history leaves the match held as a screen of the menu bar does.
    if (!holds(v, machine)) hold(v, MATCH_MENU_HOLD);
    return action;
  } else if (!idle && action != MATCH_SPEED && action != MATCH_TACTICS &&
             !(slot(MATCH_SLOT_VIEW) == MATCH_VIEW_SCORES && action >= SCORES_CHOOSE && action <= SCORES_NEXT)) {
    const int r = open_menubar_screen(hit);
    if (r == SCREEN_REDRAW) {
      // A hold that already exists keeps its mark. If it were replaced by MATCH_MENU_HOLD, the
      // draw after the return would lift a pause the viewer had set himself.
      if (!holds(v, machine)) hold(v, MATCH_MENU_HOLD);
      return SCREEN_REDRAW;
    }
    if (r) return r;
  }
  const int32_t shown_view = slot(MATCH_SLOT_VIEW);
  // Called on idle events too, because the pages of the list turn by the clock.
  if (shown_view == MATCH_VIEW_SCORES) latest_scores_list_event(hit, &redraw, &changed);
  const bool new_minute = update && (v->flags & MATCH_VIEW_NEW_MINUTE);
  if (update && shown_view == MATCH_VIEW_OVERVIEW) {
    // A break or a goal changes the list of key events or the period line, which needs the full
    // draw; a plain new minute only moves the possession bar.
    if (v->flags & (MATCH_VIEW_BREAK | MATCH_VIEW_GOAL_EVENT)) {
      redraw = true;
    } else if (new_minute && !redraw) {
      update_match_overview_view();
      changed = true;
    }
  }
  // Skipped when a redraw is due, since that drops the snapshot and sends every figure anyway.
  if (new_minute && !redraw && (shown_view == 2 || shown_view == 3 || shown_view == 7)) {
    if (shown_view == 2) update_match_stats_view();
    else if (shown_view == 3) update_action_zones_view();
    else update_player_ratings_view();
    changed = true;
  }
  // The report is not kept up from minute to minute: its events are told period by period, so a
  // break is when lines are added.
  if (update && shown_view == 4 && (v->flags & MATCH_VIEW_BREAK)) redraw = true;
  if (shown_view == 3 && action == VIEW_PERIOD_CHOICE && value >= 0 && value < MATCH_PERIODS &&
      value != slot(VIEW_SLOT_PERIOD)) {
    set_slot(VIEW_SLOT_PERIOD, value);
    redraw = true;
  }
  if (shown_view == 6 || shown_view == 9) team_stats_view_event(hit, new_minute, &redraw, &changed);
  if (shown_view == MATCH_VIEW_TABLE) {
    // The first visible row is saved before the table is drawn again, which happens with each new
    // minute, so that the viewer keeps his place.
    if (d.valid_area(static_cast<int16_t>(slot(MATCH_SLOT_TABLE_AREA))))
      set_slot(MATCH_SLOT_TABLE_FIRST_ROW, screen_manager.get_first_visible_row(static_cast<int16_t>(slot(MATCH_SLOT_TABLE_AREA))));
    if ((v->flags & MATCH_VIEW_NEW_MINUTE) && slot(MATCH_SLOT_STATE) != MATCH_OVER) redraw = true;
  }
  // The redraw replaces everything, so single widgets sent before it need no closing. Otherwise
  // send_screen_done finishes what was sent.
  if (redraw) return SCREEN_REDRAW_AGAIN;
  if (changed) send_screen_done(0, 0);
  return 0;
}

// ---- The latest scores ----

namespace {

constexpr int kEventGoal = 1, kEventOwnGoal = 2, kEventPenalty = 3, kEventMissedPenalty = 4, kEventSentOff = 5,
              kEventInjured = 6;
// Must equal the number of widgets draw_latest_scores_list adds for a row, because
// fill_latest_scores finds a row's cells by multiplying with it.
constexpr int kRowWidgets = 6;

uint16_t light_cyan() { return make_colour(128, 255, 255); }

const MATCH_DAY_MATCH* reference_match() {
  const MATCH_DAY_MATCH* m = day_match_at(slot(SCORES_SLOT_REFERENCE));
  return m ? m : (match_day ? match_day->leading_match : nullptr);
}

bool in_play(uint8_t state) { return state == STEP_PLAYED; }
bool at_break(uint8_t state) { return state == STEP_PERIOD_BREAK; }
bool over(uint8_t state) { return state == STEP_OVER || state == STEP_ABANDONED; }
// A state of 255 marks a match that has not begun, even when it already has a record.
bool started(const MATCH_DAY_MATCH* m) { return m && m->record && m->state != 255; }

const char* status_text(const MATCH_DAY_MATCH& m, const MATCH_DAY_MATCH* reference) {
  if (!started(&m) || !started(reference)) return "-";
  const MATCH_DAY_MATCH* shown = &m;
  const int mine = period_rank(m.record->period_end, at_break(m.state));
  const int theirs = period_rank(reference->record->period_end, at_break(reference->state));
  // The status comes from whichever match is less far on, by period and then by minute. A match
  // already finished therefore reads "2ND" while the reference is in its second half, and gives
  // nothing away.
  if (theirs < mine || (theirs == mine && reference->record->minute < m.record->minute)) shown = reference;
  const int16_t end = shown->record->period_end;
  const uint8_t s = shown->state;
  // The same end tick means different things in play and at a break: 990 is "2ND" in play and
  // "H/T" at the break before it. Combinations not listed come out as "L/S".
  if (in_play(s) && end == 495) return "1ST";
  if (at_break(s) && end == 990) return "H/T";
  if (in_play(s) && end == 990) return "2ND";
  if (over(s) && end == 0) return "F/T";
  if (in_play(s) && end == 1155) return "ET 1ST";
  if (at_break(s) && end == 1320) return "ET H/T";
  if (in_play(s) && end == 1320) return "ET 2ND";
  if (over(s) && end == 1) return "ET F/T";
  return "L/S";
}

// The key-event lines of one column of a fixture.
struct EVENT_LINE {
  // Player, side and kind of the line's first event; together they decide whether a later event is
  // added to this line.
  int slot = 0, side = 0, kind = 0;
  SCORE_CELL cell;
};

SCORE_CELL club_cell(const CLUB* club, bool first_team) {
  SCORE_CELL c;
  if (!club) return c;
  char text[GUIO_TEXT_SIZE];
  std::snprintf(text, sizeof text, "  %.*s", static_cast<int>(sizeof club->short_name), club->short_name);
  c.text = text;
  c.colour = human_club(club) ? PIXEL_YELLOW : light_cyan();
  // A side other than the first team links to a different view of the club.
  c.action = first_team ? LINK_CLUB : LINK_CLUB_VIEW_2;
  c.value = club->id;
  return c;
}

// The person of the record's sheet place when he still carries the names stored with
// the match: his line links to him.
const STAFF* linked_person(const MATCH_RECORD& r, int side, int place) {
  const TEAM_SHEET_ENTRY& e = r.sheets[side].entries[place];
  const STAFF* p = staff_at(e.person);
  return p && p->first_name == e.names[0] && p->second_name == e.names[1] && p->common_name == e.names[2] ? p : nullptr;
}

// A fixture's rows: the match row, then its event lines column by column, counting the
// goals the lines show.
std::vector<SCORE_ROW> fixture_rows(const MATCH_DAY_MATCH& m, const MATCH_DAY_MATCH* reference) {
  const FIXTURE& f = m.copy;
  std::vector<EVENT_LINE> columns[2];
  int goals[2] = {0, 0};
  const MATCH_RECORD* r = m.record;
  // Events of other matches are held back until the reference match has reached their minute. The
  // reference itself, and a list without one, has no such limit; 1 << 30 lies beyond any minute.
  const int limit = r && reference && reference != &m && reference->record ? reference->record->minute : 1 << 30;
  for (int i = 0; r && i < RECORD_EVENTS; ++i) {
    const MATCH_RECORD_EVENT& e = r->events[i];
    // The first entry with 255 for its kind or side ends the list; what follows is unused.
    if (e.kind == 255 || e.side == 255) break;
    if (e.kind < kEventGoal || e.kind > kEventInjured) continue;
    // Minutes are stored from 0 and shown from 1, so a stored 44 is the 45th minute.
    const int minute = e.minute + 1;
    if (minute > limit) continue;
    const int side = e.side & 1;
    // An own goal is listed under the side it counts for, while its line keeps the scorer's own
    // side, which is needed to find his name.
    const int column = e.kind == kEventOwnGoal ? 1 - side : side;
    if (e.kind == kEventGoal || e.kind == kEventPenalty) ++goals[side];
    if (e.kind == kEventOwnGoal) ++goals[1 - side];
    const bool scored = e.kind == kEventGoal || e.kind == kEventPenalty;
    char text[GUIO_TEXT_SIZE];
    EVENT_LINE* same = nullptr;
    // A player's further events of a kind go on the same line, and goals and penalties count as
    // one kind. Goals in the 12th and 40th minute and a penalty in the 77th read "12, 40, pen 77"
    // after his name.
    for (EVENT_LINE& l : columns[column])
      if (l.slot == e.slot && l.side == side &&
          (l.kind == e.kind || (scored && (l.kind == kEventGoal || l.kind == kEventPenalty))))
        same = &l;
    if (same) {
      if (e.kind == kEventPenalty) format_text(text, sizeof text, ", pen <%d - minute>", minute);
      else std::snprintf(text, sizeof text, ", %d", minute);
      same->cell.text += text;
      continue;
    }
    char name[PERSON_NAME_CAPACITY + 1] = "";
    MATCH_EVENT_HANDLER::get_player_name_text(r, e.slot, side, name, sizeof name, false, 1);
    EVENT_LINE line;
    line.slot = e.slot;
    line.side = side;
    line.kind = e.kind;
    static const char* const kLines[] = {"",
                                         "  <%s - player name> <%d - minute>",
                                         "  <%s - player name> og <%d - minute>",
                                         "  <%s - player name> pen <%d - minute>",
                                         "  <%s - player name> m/pen <%d - minute>",
                                         "  <%s - player name> sent off <%d - minute>",
                                         "  <%s - player name> injured <%d - minute>"};
    // The kind picks the template directly; the range test at the top of the loop keeps it between
    // 1 and 6.
    format_text(text, sizeof text, kLines[e.kind], name, minute);
    line.cell.text = text;
    line.cell.colour = e.kind == kEventOwnGoal                                              ? make_colour(255, 128, 0)
                       : e.kind == kEventMissedPenalty || e.kind == kEventInjured ? make_colour(0, 192, 0)
                       : e.kind == kEventSentOff                                           ? make_colour(255, 0, 0)
                                                                                           : light_grey();
    if (const STAFF* p = e.slot < SHEET_ENTRIES ? linked_person(*r, side, e.slot) : nullptr) {
      const CLUB* team = side == 0 ? f.home() : f.away();
      line.cell.action = team && is_national_team(team) ? kLinkNationalPlayer : LINK_PERSON;
      line.cell.value = p->id;
    }
    columns[column].push_back(line);
  }
  std::vector<SCORE_ROW> rows(1);
  SCORE_ROW& match = rows[0];
  match.home = club_cell(f.home(), f.home_first_team != 0);
  match.away = club_cell(f.away(), f.away_first_team != 0);
  char text[GUIO_TEXT_SIZE];
  if (m.state == STEP_ABANDONED) {
    format_text(text, sizeof text, "A    <%s - COMMENT - abandoned>", "");
    match.home_goals = text;
    format_text(text, sizeof text, "    A<%s - COMMENT - abandoned>", "");
    match.away_goals = text;
  } else {
    // The score is counted from the events let through above and not read from the team sheets, so
    // it agrees with the lines shown and does not run ahead of the reference match.
    std::snprintf(text, sizeof text, "%d    ", goals[0]);
    match.home_goals = text;
    std::snprintf(text, sizeof text, "    %d", goals[1]);
    match.away_goals = text;
  }
  match.separator = ":";
  match.status = status_text(m, reference);
  // The rows go on as long as the longer column; the shorter one leaves its cells empty.
  const std::size_t lines = std::max(columns[0].size(), columns[1].size());
  for (std::size_t i = 0; i < lines; ++i) {
    SCORE_ROW row;
    if (i < columns[0].size()) row.home = columns[0][i].cell;
    if (i < columns[1].size()) row.away = columns[1][i].cell;
    rows.push_back(row);
  }
  if (f.home_aggregate != FIXTURE_NO_RESULT) {
    const bool home_side = columns[0].size() <= columns[1].size();
    // The aggregate goes under the shorter column, the home one when they are equal. With two
    // lines on both sides it lands in row 3, which does not exist yet and is added.
    const std::size_t at = 1 + (home_side ? columns[0].size() : columns[1].size());
    if (at >= rows.size()) rows.resize(at + 1);
    SCORE_CELL agg;
    // The goals shown so far are added to the stored aggregate, so this figure keeps step with the
    // score above it.
    format_text(text, sizeof text, "   AGG <%d - score1>-<%d - score2> ", f.home_aggregate + goals[0],
                f.away_aggregate + goals[1]);
    agg.text = text;
    agg.font = 2;
    agg.colour = PIXEL_YELLOW;
    (home_side ? rows[at].home : rows[at].away) = agg;
  }
  return rows;
}

}  // namespace

// Lays the fixtures of one competition out into pages of at most the given number of rows, and
// keeps a fixture together where it can. A valid competition gives at least one page, if an empty
// one; an unknown competition or no rows gives none.
std::vector<SCORE_PAGE> lay_out_latest_scores(int32_t comp_index, const MATCH_DAY_MATCH* reference, int rows) {
  std::vector<SCORE_PAGE> pages;
  const MATCH_DAY_COMP* group = day_comp_at(comp_index);
  if (!group || rows <= 0) return pages;
  const COMP_RECORD* record = comp_at(group->comp);
  const bool plain = record && !FRIENDLY::is_friendly(record) && !is_special_comp(record);
  const MATCH_DAY_MATCH* previous = nullptr;
  int previous_events = 0;
  for (int i = group->first_match; i >= 0 && i <= group->last_match; ++i) {
    const MATCH_DAY_MATCH* m = day_match_at(i);
    if (!m) break;
    std::vector<SCORE_ROW> body = fixture_rows(*m, reference);
    const FIXTURE& f = m->copy;
    const bool coded = f.stage_code != 0 || f.round_code != 0;
    const bool new_round = previous && (previous->copy.stage_code != f.stage_code || previous->copy.round_code != f.round_code);
    // Builds a fixture's rows with what goes before them. It may run twice, because the answer
    // depends on whether the fixture starts a page: then it needs no gap but does need its round
    // heading.
    auto place = [&](bool first_of_page) {
      std::vector<SCORE_ROW> rows_of;
      // The gap shrinks with the event lines of the fixture above: three blank rows after one
      // without any, two after one line, and one after two or more.
      if (!first_of_page) rows_of.resize(static_cast<std::size_t>(std::max(1, 3 - previous_events)));
      // The heading is repeated at the top of a page even when the round goes on from the page
      // before.
      if (coded && (first_of_page || new_round || !previous)) {
        SCORE_ROW heading, underline;
        char name[GUIO_TEXT_SIZE] = "";
        stage_round_name(f.stage_code, f.round_code, name, sizeof name, ROUND_NAME_FULL);
        heading.home.text = name;
        heading.home.colour = PIXEL_YELLOW;
        int32_t link = 0;
        if (plain && pack_stage_link(record->id, f.stage_code, f.round_code, &link)) {
          heading.home.action = LINK_COMPETITION_STAGE;
          heading.home.value = link;
        }
        underline.home.font = -1;  // the underline row
        rows_of.push_back(heading);
        rows_of.push_back(underline);
      }
      rows_of.insert(rows_of.end(), body.begin(), body.end());
      return rows_of;
    };
    const bool fresh = pages.empty();
    std::vector<SCORE_ROW> laid = place(fresh);
    // The rows are first laid out as following on. If they do not fit below what is there, they
    // are laid out again as the start of a new page.
    if (fresh || static_cast<int>(pages.back().size() + laid.size()) > rows) {
      if (!fresh && !pages.back().empty()) laid = place(true);
      pages.emplace_back();
    }
    // A fixture longer than a page keeps to it.
    if (static_cast<int>(laid.size()) > rows) laid.resize(static_cast<std::size_t>(rows));
    pages.back().insert(pages.back().end(), laid.begin(), laid.end());
    previous = m;
    // The match row is taken off, which leaves the number of event lines for the next gap.
    previous_events = static_cast<int>(body.size()) - 1;
  }
  if (pages.empty()) pages.emplace_back();
  return pages;
}

namespace {

void send_cell(int16_t widget, const SCORE_CELL& c) {
  // The widgets stay the same from page to page, so an underline must also clear the text and the
  // link an earlier page may have left in them.
  if (c.font < 0) {  // a round heading's underline
    send_guio_style(widget, kUnderline);
    send_guio_colour_a(widget, PIXEL_YELLOW);
    send_guio_text(widget, "");
    send_guio_action(widget, 0);
    return;
  }
  send_guio_style(widget, 1);
  send_guio_font(widget, c.font);
  send_guio_colour_c(widget, c.colour);
  send_guio_text(widget, c.text.c_str());
  send_guio_action(widget, c.action);
  send_guio_user_value(widget, static_cast<uint32_t>(c.value));
}

// Sends the current page into the list's widgets.
void fill_latest_scores() {
  const int rows = slot(SCORES_SLOT_ROWS);
  const int first = slot(SCORES_SLOT_FIRST);
  // Nothing can be sent before the draw has stored the number of rows and the first widget.
  if (rows <= 0 || first < 0) return;
  const std::vector<SCORE_PAGE> pages = lay_out_latest_scores(slot(SCORES_SLOT_COMP), reference_match(), rows);
  const int count = static_cast<int>(pages.size());
  int page = slot(SCORES_SLOT_PAGE);
  // The number of pages changes as events come in, so a page that no longer exists goes back to
  // the first.
  if (page < 1 || page > count) page = 1;
  set_slot(SCORES_SLOT_PAGE, page);
  set_slot(SCORES_SLOT_PAGES, count);
  const SCORE_PAGE& shown = pages[static_cast<std::size_t>(page - 1)];
  for (int r = 0; r < rows; ++r) {
    // Six widgets follow one another in a row: home, home goals, colon, away goals, away, status.
    // Row 3 thus begins at first + 18.
    const int16_t w = static_cast<int16_t>(first + r * kRowWidgets);
    // Rows beyond the page's last are sent empty, to wipe what a longer page has left there.
    const SCORE_ROW row = r < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(r)] : SCORE_ROW{};
    send_cell(w, row.home);
    send_guio_text(static_cast<int16_t>(w + 1), row.home_goals.c_str());
    send_guio_text(static_cast<int16_t>(w + 2), row.separator.c_str());
    send_guio_text(static_cast<int16_t>(w + 3), row.away_goals.c_str());
    send_cell(static_cast<int16_t>(w + 4), row.away);
    send_guio_text(static_cast<int16_t>(w + 5), row.status.c_str());
  }
  // The pager's widgets come directly after the last row's, in the order back, page text, next.
  const int16_t pager = static_cast<int16_t>(first + rows * kRowWidgets);
  char text[64] = "";
  if (count > 1) {
    format_text(text, sizeof text, slot(SCORES_SLOT_HOLD) ? "Hold <%d - page>/<%d - max page>" : "Page <%d - page>/<%d - max page>",
                page, count);
    send_guio_style(pager, kStyleBox);
    send_guio_text(pager, "<<");
    send_guio_style(static_cast<int16_t>(pager + 1), 2);
    send_guio_text(static_cast<int16_t>(pager + 1), text);
    send_guio_style(static_cast<int16_t>(pager + 2), kStyleBox);
    send_guio_text(static_cast<int16_t>(pager + 2), ">>");
  } else {
    // A single page needs no pager: its widgets stay on the screen without box or text.
    for (int k = 0; k < 3; ++k) {
      send_guio_style(static_cast<int16_t>(pager + k), 1);
      send_guio_text(static_cast<int16_t>(pager + k), "");
    }
  }
  // The time of this fill, from which the event measures when the next turn is due.
  set_slot(SCORES_SLOT_CLOCK, static_cast<int32_t>(get_clock()));
}

}  // namespace

void draw_latest_scores_list(int top, int bottom, bool in_match) {
  DISPLAY& d = display();
  const MATCH_DAY_COMP* group = day_comp_at(slot(SCORES_SLOT_COMP));
  const COMP_RECORD* record = group ? comp_at(group->comp) : nullptr;
  const int count = group && group->first_match >= 0 ? group->last_match - group->first_match + 1 : 0;
  const bool friendly = FRIENDLY::is_friendly(record);
  const bool reserves = reserve_comp && group && group->comp == reserve_comp->record_id;
  const bool plain = record && !friendly && !is_special_comp(record);
  char name[64] = "", text[GUIO_TEXT_SIZE] = "";
  if (record) std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof record->short_name), record->short_name);
  const int left = in_match ? 110 : 100, right = in_match ? 780 : 790;
  if (in_match) {
    if (friendly && count > 1) format_text(text, sizeof text, "Friendlies Latest<%s - COMMENT - plural latest scores title>", "");
    else if (reserves && count > 1) format_text(text, sizeof text, "Reserves Latest<%s - COMMENT - plural latest scores title>", "");
    else format_text(text, sizeof text, "{}<%s - competition name>{} Latest", record ? record->short_name_class : 0,
                     record ? record->short_name_class : 0, name);
    d.add_guio(GUIO_LABEL, 110, top, 780, top + 35, 0, 0, 2, 0, 0, kLayoutCentred, 3, PIXEL_YELLOW, text, 0, 0, 0, -1);
  } else {
    if (friendly && count > 1) format_text(text, sizeof text, "Friendlies");
    else if (reserves && count > 1) format_text(text, sizeof text, "Reserves");
    else std::snprintf(text, sizeof text, "%s", name);
    d.add_guio(GUIO_LABEL, 100, top, 790, top + 45, 0, 0, 2, 0, 0, kLayoutCentred, 6, PIXEL_YELLOW, text, 0, 0, 0, -1);
  }
  if (plain)
    d.add_guio(GUIO_CLICKABLE | GUIO_FLAT, in_match ? 155 : 145, top, in_match ? 630 : 640, top + (in_match ? 35 : 45), 0, 0,
               1, 0, 0, kLayoutCentred, 3, 0, "", 0, LINK_COMPETITION, record->id, -1);
  int live = 0;
  // Counts the competitions with a human manager's match; the chooser is drawn only when there are
  // two or more to choose between.
  if (match_day)
    for (const MATCH_DAY_COMP& c : match_day->comps) live += c.has_human_match != 0;
  if (live >= 2) {
    const int16_t chooser = d.add_guio(GUIO_CLICKABLE, left + 5, top + 5, left + 20, top + 25, 0, 0, kStyleBox, grey(), 0,
                                       kLayoutCentred, 1, light_grey(), "", 0, 0, 0, -1);
    add_comp_chooser(chooser, left + 5, top + 25, [](const MATCH_DAY_COMP& c) { return c.has_human_match != 0; }, true,
                     SCORES_CHOOSE);
  }
  const int list_top = top + (in_match ? 40 : 65);
  const int line = get_font_height(kListFont) > 0 ? get_font_height(kListFont) : 1;
  // Of the height between the title and the lower edge 16 pixels are set aside, and the rest is
  // divided by the font's line. At least one row is kept even where nothing fits.
  const int rows = std::max(1, (bottom - list_top - 16) / line);
  set_slot(SCORES_SLOT_ROWS, rows);
  // The home goals, the colon and the away goals each in a column of their own, so that
  // they never overlap.
  static const uint8_t kWidths[6] = {20, 3, 1, 3, 20, 4};
  const int16_t area = d.add_area(110, list_top, 780, bottom, 6, kWidths, rows, nullptr, 2, 0, -1);
  // The cells are added empty, and fill_latest_scores at the end sends their contents. That way a
  // page can be turned without building the list again.
  for (int r = 0; r < rows; ++r) {
    const int16_t w = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, r, 1, 0, 0, TEXT_LEFT, kListFont, 0, "", 0, 0, 0, area);
    if (r == 0) set_slot(SCORES_SLOT_FIRST, w);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, r, 1, 0, 0, 64, kListFont, light_grey(), "", 0, 0, 0, area);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2, r, 1, 0, 0, kLayoutCentred, kListFont, light_grey(), "", 0, 0, 0, area);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 3, r, 1, 0, 0, TEXT_LEFT, kListFont, light_grey(), "", 0, 0, 0, area);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 4, r, 1, 0, 0, TEXT_LEFT, kListFont, 0, "", 0, 0, 0, area);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 5, r, 1, 0, 0, kLayoutCentred, 2, light_grey(), "", 0, 0, 0, area);
  }
  // These three must directly follow the grid, since their numbers are worked out from the last
  // row's and not stored.
  d.add_guio(GUIO_CLICKABLE, right - 124, top + 5, right - 104, top + 25, 0, 0, 1, PIXEL_NAVY, 0, kLayoutCentred, 1,
             light_grey(), "", 0, SCORES_PREVIOUS, 0, -1);
  d.add_guio(GUIO_CLICKABLE, right - 102, top + 5, right - 27, top + 25, 0, 0, 1, 0, 0, kLayoutCentred, 2, PIXEL_YELLOW, "",
             0, SCORES_HOLD, 0, -1);
  d.add_guio(GUIO_CLICKABLE, right - 25, top + 5, right - 5, top + 25, 0, 0, 1, PIXEL_NAVY, 0, kLayoutCentred, 1,
             light_grey(), "", 0, SCORES_NEXT, 0, -1);
  fill_latest_scores();
}

int latest_scores_list_event(int hit, bool* redraw, bool* changed) {
  DISPLAY& d = display();
  const int32_t action = hit >= 0 && d.valid_guio(hit) ? d.guio_value(hit) : 0;
  const int pages = std::max(1, slot(SCORES_SLOT_PAGES));
  const int page = slot(SCORES_SLOT_PAGE);
  switch (action) {
    case SCORES_CHOOSE:
      // The value must be a competition of the day; anything else leaves the list as it is.
      if (!day_comp_at(d.guio_object(hit))) return 0;
      set_slot(SCORES_SLOT_COMP, d.guio_object(hit));
      set_slot(SCORES_SLOT_PAGE, 1);
      *redraw = true;
      return 0;
    case SCORES_PREVIOUS:
      // Both buttons go round: back from the first page leads to the last, and forward from the
      // last to the first.
      set_slot(SCORES_SLOT_PAGE, page <= 1 ? pages : page - 1);
      *redraw = true;
      return 0;
    case SCORES_HOLD:
      set_slot(SCORES_SLOT_HOLD, slot(SCORES_SLOT_HOLD) ? 0 : 1);
      *redraw = true;
      return 0;
    case SCORES_NEXT:
      set_slot(SCORES_SLOT_PAGE, page >= pages ? 1 : page + 1);
      *redraw = true;
      return 0;
    default:
      break;
  }
  // The clock wraps: the time since the last fill is taken unsigned.
  const uint32_t since = static_cast<uint32_t>(get_clock()) - static_cast<uint32_t>(slot(SCORES_SLOT_CLOCK));
  if (since >= static_cast<uint32_t>(SCORES_TURN_MS)) {
    // Holding stops the turning of the pages but not the refresh: the page in view is still filled
    // with the latest figures at each interval.
    if (pages > 1 && !slot(SCORES_SLOT_HOLD)) set_slot(SCORES_SLOT_PAGE, page >= pages ? 1 : page + 1);
    if (!*redraw) {
      fill_latest_scores();
      *changed = true;
    }
  }
  return 0;
}

int open_latest_scores_screen(const STAFF* owner, int32_t comp_index) {
  const SCREEN_OWNER seat_owner = owner ? human_manager_of(owner) : nullptr;
  // Without a given competition the one of the owner's watched match is taken, or failing that the
  // one of the day's leading match.
  if (comp_index < 0 && match_day) {
    const HUMAN_SLOT_STATE* seat = owner ? get_human_slot_state(owner) : nullptr;
    const MATCH_DAY_MATCH* m = seat && seat->watched_match ? seat->watched_match : match_day->leading_match;
    if (m && m->comp) comp_index = static_cast<int32_t>(m->comp - match_day->comps.data());
  }
  if (!seat_owner || !day_comp_at(comp_index)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  screen_manager.open_screen_for_all(seat_owner, latest_scores_draw, latest_scores_event, 0, nullptr, nullptr);
  set_slots_for_all(seat_owner, {{SCORES_SLOT_REFERENCE, -1}, {SCORES_SLOT_COMP, comp_index}, {SCORES_SLOT_ROWS, 0},
                                 {SCORES_SLOT_FIRST, -1}, {SCORES_SLOT_PAGE, 1}, {SCORES_SLOT_HOLD, 0},
                                 {SCORES_SLOT_PAGES, 1}, {SCORES_SLOT_CLOCK, 0}});
  return 1;
}

void latest_scores_draw() {
  const MATCH_DAY_COMP* group = day_comp_at(slot(SCORES_SLOT_COMP));
  if (!group || !set_comp_background(comp_at(group->comp), 0, 1)) set_random_background();
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, "Latest Scores<%s - COMMENT - single line>", "");
  display().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kStyleBox, select_colour(0), 0, kLayoutCentred, 7,
                     select_colour(1), text, 0, 0, 0, -1);
  draw_menubar(MENU_MODE_AUTOMATIC, 0);
  if (group) draw_latest_scores_list(80, 535, false);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

int latest_scores_event(int hit) {
  if (returning_from_dialog()) return menubar_handles(hit);
  if (!day_comp_at(slot(SCORES_SLOT_COMP))) return menubar_handles(hit);
  // His holiday does not run out while matches are shown.
  STAFF* viewer = menubar_owner();
  const MATCH_DAY_MATCH* lead = match_day ? match_day->leading_match : nullptr;
  // The holiday clock is set to now at every event until the leading match is over, so the time
  // spent watching does not count against the holiday.
  if (human_manager && viewer && human_manager->is_on_holiday(viewer) && (!lead || lead->state != STEP_OVER))
    if (HUMAN_MANAGER_RECORD* r = human_manager_of(viewer)) r->holiday_clock = static_cast<int32_t>(get_clock());
  bool redraw = false, changed = false;
  latest_scores_list_event(hit, &redraw, &changed);
  if (redraw) return SCREEN_REDRAW_AGAIN;
  if (changed) send_screen_done(0, 0);
  return menubar_handles(hit);
}

// ---- The match views ----

namespace {

// The kicks of a shoot-out are record events like the rest but are laid out apart, below the
// match's own events.
constexpr int kEventKickScored = 7, kEventKickMissed = 8;
constexpr int kMinutesCellMost = 10;  // a merged minutes cell keeps to ten characters
constexpr int kEventFont = 4;
constexpr int kInfoFont = 2;
// The figures belong together: 277 + 436 = 713, and 495 is 277 plus half of 436.
constexpr int kBarLeft = 277, kBarWidth = 436, kBarRight = 713, kBarMiddle = 495;

// The match the views show: the live match of slot 0, else the stored one of the slots.
struct VIEW_SOURCE {
  // Set for a running match and null for a stored one. Fixture and record may be null as well when
  // neither source has them, so the views test before drawing.
  MATCH_DAY_MATCH* live = nullptr;
  const FIXTURE* fixture = nullptr;
  const MATCH_RECORD* record = nullptr;
};
VIEW_SOURCE view_source() {
  VIEW_SOURCE s;
  // The overview screen stores -1 as its match, which makes this lookup fail and leads to the
  // stored fixture and record.
  s.live = day_match_at(slot(MATCH_SLOT_MATCH));
  if (s.live) {
    s.fixture = &s.live->copy;
    s.record = s.live->record;
  } else {
    s.fixture = find_screen_value<FIXTURE>(VIEW_SLOT_STORED_FIXTURE);
    s.record = find_screen_value<MATCH_RECORD>(VIEW_SLOT_STORED_RECORD);
  }
  return s;
}

int kit_worn(const TEAM_SHEET& sheet) {
  // A value outside 1 to 3 is taken as the first kit.
  const int kit = sheet.pre_match_value;
  return kit >= 1 && kit <= 3 ? kit : 1;
}

// The period line of a live match, empty (with the error box) for a tick no period ends on.
std::string period_text(int16_t period_end, bool in_play) {
  const char* t = nullptr;
  // The tick at which the current period ends names the period in play, and the break before it
  // otherwise: 990 is "Second Half" in play and "Half Time" when not.
  switch (period_end) {
    case 495: t = in_play ? "First Half" : "Kick Off"; break;
    case 990: t = in_play ? "Second Half" : "Half Time"; break;
    case 1155: t = in_play ? "First Half Extra Time" : "End of 90 Minutes"; break;
    case 1320: t = in_play ? "Second Half Extra Time" : "Half Time Extra Time"; break;
    case 0:
    case 1: t = "Full Time<%s - COMMENT - end of match>"; break;
    default: report_failure(kSource, __LINE__); return "";
  }
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, t, "");
  return text;
}

std::string minutes_text(int kind, int minute) {
  char text[32];
  if (kind == kEventPenalty) format_text(text, sizeof text, "pen <%d - minute>", minute);
  else std::snprintf(text, sizeof text, "%d", minute);
  return text;
}

// The name cell of a key event's player, a link when he still is the person the record
// names.
KEY_EVENT_CELL name_cell(const MATCH_RECORD& r, const FIXTURE& f, const MATCH_RECORD_EVENT& e, const char* tmpl,
                         uint16_t colour) {
  KEY_EVENT_CELL c;
  const int side = e.side & 1;
  char name[PERSON_NAME_CAPACITY + 1] = "";
  MATCH_EVENT_HANDLER::get_player_name_text(&r, e.slot, side, name, sizeof name, false, 1);
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, tmpl, name);
  c.text = text;
  c.colour = colour;
  if (const STAFF* p = e.slot < SHEET_ENTRIES ? linked_person(r, side, e.slot) : nullptr) {
    const CLUB* team = side == 0 ? f.home() : f.away();
    c.action = team && is_national_team(team) ? kLinkNationalPlayer : LINK_PERSON;
    c.value = p->id;
  }
  return c;
}

int event_count(const MATCH_RECORD& r) {
  // The list ends at the first entry whose side is 255, or at the end of the array.
  int n = 0;
  while (n < RECORD_EVENTS && r.events[n].side != 255) ++n;
  return n;
}

}  // namespace

int overview_possession(const MATCH_RECORD& record) {
  const int home = possession_of(record.sheets[0], PERIOD_LAST_MINUTES);
  const int away = possession_of(record.sheets[1], PERIOD_LAST_MINUTES);
  // Without possession on one side or the other the bar is shown even at 50. The away share is
  // taken by the callers as 100 less this one.
  return home == 0 || away == 0 ? 50 : home;
}

// Columns 0 and 1 hold the home side's names and minutes, 2 and 3 the away side's. Each side has
// its own row count, so the two lists grow independently. The result is plain cells, which the
// draw turns into widgets.
std::vector<KEY_EVENT_CELL> lay_out_key_events(const MATCH_RECORD& r, const FIXTURE& f) {
  std::vector<KEY_EVENT_CELL> cells;
  const int n = event_count(r);
  // An event already merged into an earlier line is marked here, so the outer loop does not list
  // it a second time.
  bool consumed[RECORD_EVENTS] = {};
  int rows[2] = {0, 0};
  auto place_minutes = [&](int column_side, const std::string& text) {
    KEY_EVENT_CELL c;
    // The minutes stand right of the name column of the same side. Adding them is what moves the
    // side on to its next row.
    c.column = column_side * 2 + 1;
    c.row = rows[column_side]++;
    c.text = text;
    c.colour = PIXEL_YELLOW;
    cells.push_back(c);
  };
  for (int i = 0; i < n; ++i) {
    const MATCH_RECORD_EVENT e = r.events[i];
    if (consumed[i] || e.kind == kEventKickScored || e.kind == kEventKickMissed) continue;
    consumed[i] = true;
    const char* tmpl = nullptr;
    uint16_t colour = light_grey();
    switch (e.kind) {
      case kEventGoal:
      // A penalty has the same name cell as a goal; its "pen" stands with the minute, so both can
      // share one line.
      case kEventPenalty: tmpl = "  <%s - player name>"; break;
      case kEventOwnGoal: tmpl = "  <%s - player name> og"; colour = make_colour(255, 128, 0); break;
      case kEventMissedPenalty: tmpl = "  <%s - player name> m/pen"; colour = make_colour(0, 192, 0); break;
      case kEventSentOff: tmpl = "  <%s - player name> sent off"; colour = make_colour(255, 0, 0); break;
      case kEventInjured: tmpl = "  <%s - player name> injured"; colour = make_colour(0, 192, 0); break;
      default: report_failure(kSource, __LINE__); continue;
    }
    const int side = e.side & 1;
    // An own goal counts for the other side and is listed there.
    const int column_side = e.kind == kEventOwnGoal ? 1 - side : side;
    KEY_EVENT_CELL name = name_cell(r, f, e, tmpl, colour);
    name.column = column_side * 2;
    // The name takes the current row without moving on. The first minutes cell placed for him then
    // falls in the same row, beside his name.
    name.row = rows[column_side];
    cells.push_back(name);
    const bool scored = e.kind == kEventGoal || e.kind == kEventPenalty;
    std::string minutes = minutes_text(e.kind, e.minute + 1);
    for (int j = i + 1; j < n; ++j) {
      const MATCH_RECORD_EVENT later = r.events[j];
      const bool later_scored = later.kind == kEventGoal || later.kind == kEventPenalty;
      // Only the same player of the same side is joined, and only events of the same kind, goals
      // and penalties counting as one.
      if (consumed[j] || (later.side & 1) != side || later.slot != e.slot ||
          !(later.kind == e.kind || (scored && later_scored)))
        continue;
      consumed[j] = true;
      const std::string own = minutes_text(later.kind, later.minute + 1);
      char merged[GUIO_TEXT_SIZE];
      if (later.kind == kEventPenalty)
        format_text(merged, sizeof merged, "<%s - string>, pen <%d - minute>", minutes.c_str(), later.minute + 1);
      else
        std::snprintf(merged, sizeof merged, "%s, %d", minutes.c_str(), later.minute + 1);
      // "12, 40, 77" has ten characters and still fits. A further goal in the 85th minute would
      // make it too long, so the cell is closed as "12, 40, 77," and "85" begins the row below.
      if (std::strlen(merged) <= static_cast<std::size_t>(kMinutesCellMost)) {
        minutes = merged;
        continue;
      }
      place_minutes(column_side, minutes + ",");
      minutes = own;
    }
    place_minutes(column_side, minutes);
  }
  if (!r.shoot_out) return cells;
  // The shoot-out starts under the longer of the two lists: a blank row, the heading, its
  // underline, then the kicks from the third row after.
  const int r0 = std::max(rows[0], rows[1]);
  KEY_EVENT_CELL gap;
  gap.row = r0;
  gap.colour = PIXEL_YELLOW;
  cells.push_back(gap);
  KEY_EVENT_CELL heading;
  heading.kind = KEY_EVENT_CELL::SHOOT_OUT_HEADING;
  heading.row = r0 + 1;
  heading.colour = PIXEL_YELLOW;
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, (f.tie_rules & TIE_RULE_SHOOT_OUT) ? "35 Yard Shootout" : "Penalty Shoot-out");
  heading.text = text;
  cells.push_back(heading);
  KEY_EVENT_CELL rule = heading;
  rule.kind = KEY_EVENT_CELL::SHOOT_OUT_RULE;
  rule.row = r0 + 2;
  cells.push_back(rule);
  rows[0] = rows[1] = r0 + 3;
  for (int i = 0; i < n; ++i) {
    const MATCH_RECORD_EVENT e = r.events[i];
    if (e.kind != kEventKickScored && e.kind != kEventKickMissed) continue;
    const int side = e.side & 1;
    KEY_EVENT_CELL kick = e.kind == kEventKickScored ? name_cell(r, f, e, "  <%s - player name> scored", light_cyan())
                                                     : name_cell(r, f, e, "  <%s - player name> missed",
                                                                 make_colour(0, 192, 0));
    kick.column = side * 2;
    // Each side counts its own kicks, so the first kicks of both stand in one row, then the second
    // ones.
    kick.row = rows[side]++;
    cells.push_back(kick);
  }
  return cells;
}

// Draws the overview for a live or a stored match. On return top is where the key events begin and
// bottom is where they end, after the strips for the possession bar and the information line have
// been taken off.
void draw_match_overview_view(int* top, int* bottom) {
  const VIEW_SOURCE src = view_source();
  if (!src.fixture || !src.record || !top || !bottom) return;
  DISPLAY& d = display();
  const FIXTURE& f = *src.fixture;
  const MATCH_RECORD& r = *src.record;
  const bool live = src.live != nullptr;
  const bool shoot_out = r.shoot_out != 0;
  int y = *top;
  // The original lower edge is kept, because the information line is placed from it after bottom
  // has been moved up by 40.
  const int b0 = *bottom;
  *bottom = b0 - 40;
  std::string line;
  if (live) {
    line = period_text(r.period_end, slot(MATCH_SLOT_STATE) == MATCH_RUNNING);
  } else if (const STADIUM* ground = f.stadium()) {
    char name[64], town[64], text[GUIO_TEXT_SIZE];
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof ground->name), ground->name);
    if (const CITY* city = city_of(ground)) {
      std::snprintf(town, sizeof town, "%.*s", static_cast<int>(sizeof city->name), city->name);
      format_text(text, sizeof text, "{}<%s - stadium>{}, {}<%s - city>{}", ground->name_class, ground->name_class,
                  city->name_class, city->name_class, name, town);
      line = text;
    } else {
      line = name;
    }
  } else {
    char text[64];
    format_text(text, sizeof text, "Unknown Stadium");
    line = text;
  }
  d.add_guio(GUIO_LABEL, 110, y, 780, y + 35, 0, 0, 2, 0, 0, kLayoutCentred, 3, PIXEL_YELLOW, line.c_str(), 0, 0, 0, -1);
  y += 40;
  // The possession bar and the commentary box belong to a match in play. In a shoot-out, and for a
  // stored match, their space goes to the key events.
  if (live && !shoot_out) {
    const int b = b0 - 40;
    d.add_area(110, b - 54, 780, b, 1, nullptr, 1, nullptr, 2, 0, -1);
    uint16_t kits[2][2] = {};
    for (int side = 0; side < 2; ++side)
      club_kit_colours(side == 0 ? f.home() : f.away(), kit_worn(r.sheets[side]), &kits[side][0], &kits[side][1]);
    char text[64];
    format_text(text, sizeof text, "Last 5 Mins");
    // The first of the bar's widgets. The update counts on from it: the home part is at +3, the
    // away part at +4 and the mark in the middle at +5, so nothing may be added between them.
    const int16_t a = d.add_guio(GUIO_LABEL, 150, b - 45, 740, b - 10, 0, 0, kStyleBox, grey(), 0, kLayoutCentred, 1,
                                 light_grey(), "", 0, 0, 0, -1);
    set_slot(VIEW_SLOT_BAR, a);
    d.add_guio(GUIO_LABEL, 175, b - 45, 250, b - 10, 0, 0, 1, 0, 0, kLayoutCentred, 1, light_grey(), text, 0, 0, 0, -1);
    d.add_guio(GUIO_LABEL, 275, b - 37, 715, b - 18, 0, 0, 96, grey(), 0, kLayoutCentred, 1, light_grey(), "", 0, 0, 0, -1);
    d.add_guio(GUIO_LABEL, kBarLeft, b - 35, kBarMiddle, b - 20, 0, 0, 16, kits[0][1], 0, kLayoutCentred, 1, kits[0][0],
               "", 0, 0, 0, -1);
    d.add_guio(GUIO_LABEL, kBarMiddle, b - 35, kBarRight, b - 20, 0, 0, 16, kits[1][1], 0, kLayoutCentred, 1, kits[1][0],
               "", 0, 0, 0, -1);
    d.add_guio(GUIO_LABEL, kBarMiddle, b - 35, kBarMiddle, b - 32, 0, 0, 1024, PIXEL_BLACK, 0, kLayoutCentred, 1, 0, "", 0,
               0, 0, -1);
    // The lower edge is kept too, since the update sends whole rectangles and needs their vertical
    // position.
    set_slot(VIEW_SLOT_BAR_BOTTOM, b);
    *bottom = b - 55;
    // The commentary in a box of its own in the middle.
    const int yc = y + (*bottom - y - 70) / 2;
    const int16_t box = d.add_guio(GUIO_LABEL, 140, yc, 750, yc + 70, 0, 0, 1, 0, 0, kLayoutCentred, kOverviewCommentaryFont,
                                   0, "", 0, 0, 0, -1);
    set_slot(MATCH_SLOT_COMMENTARY, box);
    // An event that is on when the screen is drawn again gets its text sent to the new box.
    if (slot(MATCH_SLOT_EVENT_SHOWN))
      match_screen_engine().event_text(*src.live, box, kOverviewCommentaryWidth, kOverviewCommentaryFont, true);
  }
  // The date on the left, the round and scores on the right.
  char text[GUIO_TEXT_SIZE] = "";
  f.date().format_long_weekday_date_year(text, sizeof text, -1);
  // The box is as wide as the text plus 15 pixels, but at least 125.
  const int date_width = std::max(125, get_text_width(1, text) + 15);
  d.add_guio(GUIO_LABEL, 110, y, 110 + date_width, y + 20, 0, 0, 2, 0, 0, kLayoutCentred, 1, light_cyan(), text, 0, 0, 0,
             -1);
  const COMP_RECORD* comp = f.comp();
  char round[GUIO_TEXT_SIZE] = "";
  if (comp) fixture_round_name(&f, 3, round, sizeof round);
  std::string score = round;
  // Without a half-time score nothing more is added after the round's name, so the kicks too
  // appear only once the first half has its result.
  if (f.home_half_time != FIXTURE_NO_RESULT) {
    char part[GUIO_TEXT_SIZE];
    format_text(part, sizeof part, " / HT <%d - score1>-<%d - score2>", f.home_half_time, f.away_half_time);
    score += part;
    if (f.has_extra_time()) {
      format_text(part, sizeof part, " FT <%d - score1>-<%d - score2> ET <%d - score3>-<%d - score4>", f.home_goals,
                  f.away_goals, f.home_goals_aet, f.away_goals_aet);
      score += part;
    }
    int home_kicks = -1, away_kicks = -1;
    // The record's count goes first, as it holds the kicks when a shoot-out is marked in it; the
    // fixture's own figures serve otherwise. The -1 start value means that there were none.
    if (shoot_out) {
      home_kicks = r.sheets[0].shoot_out_goals;
      away_kicks = r.sheets[1].shoot_out_goals;
    } else if (f.home_penalties != FIXTURE_NO_RESULT) {
      home_kicks = f.home_penalties;
      away_kicks = f.away_penalties;
    }
    if (home_kicks >= 0) {
      format_text(part, sizeof part,
                  (f.tie_rules & TIE_RULE_SHOOT_OUT) ? " 35yd <%d - score1>-<%d - score2>" : " Pens <%d - score1>-<%d - score2>",
                  home_kicks, away_kicks);
      score += part;
    }
  }
  const int score_width = std::max(125, get_text_width(1, score.c_str()) + 15);
  int32_t link = 0;
  const bool linked = comp && !FRIENDLY::is_own_comp(comp) && !is_special_comp(comp) &&
                      pack_stage_link(comp->id, f.stage_code, f.round_code, &link);
  d.add_guio(linked ? GUIO_CLICKABLE : GUIO_LABEL, 780 - score_width, y, 780, y + 20, 0, 0, 2, 0, 0, kLayoutCentred, 1,
             light_cyan(), score.c_str(), 0, linked ? LINK_COMPETITION_STAGE : 0, link, -1);
  y += 25;
  // The key events.
  const int font_line = get_font_height(kEventFont) > 0 ? get_font_height(kEventFont) : 1;
  // The events get whatever height is left after the strips above and below, less 16 pixels, in
  // lines of the event font.
  const int rows = std::max(1, (*bottom - y - 16) / font_line);
  static const uint8_t kWidths[4] = {2, 1, 2, 1};
  const int16_t area = d.add_area(110, y, 780, *bottom, 4, kWidths, rows, nullptr, 2, 0, -1);
  for (const KEY_EVENT_CELL& c : lay_out_key_events(r, f)) {
    if (c.kind == KEY_EVENT_CELL::CELL) {
      d.add_guio(c.action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, c.column, c.row, 1, 0, 0, TEXT_LEFT,
                 kEventFont, c.colour, c.text.c_str(), 0, c.action, c.value, area);
      continue;
    }
    // The underline has the same text as the heading and so the same width, although it draws no
    // text itself.
    const int x1 = std::min(get_text_width(3, c.text.c_str()) + 115, 753);
    if (c.kind == KEY_EVENT_CELL::SHOOT_OUT_HEADING)
      d.add_guio(GUIO_LABEL, 115, 0, x1, 0, 0, c.row, 0, 0, 0, TEXT_LEFT, 3, c.colour, c.text.c_str(), 0, 0, 0, area);
    else
      d.add_guio(GUIO_LABEL, 115, 0, x1, 0, 0, c.row, kUnderline, c.colour, 0, TEXT_LEFT, 3, 0, "", 0, 0, 0, area);
  }
  // The information line.
  static const uint8_t kThirds[3] = {1, 1, 1};
  const int16_t info = d.add_area(110, b0 - 35, 780, b0, 3, kThirds, 1, nullptr, 2, 0, -1);
  const OFFICIAL* referee = f.referee >= 0 ? official_at(f.referee) : nullptr;
  if (referee) {
    char name[GUIO_TEXT_SIZE] = "";
    official_name(referee, name, sizeof name, 1);
    format_text(text, sizeof text, "Referee - <%s - referee>", name);
  } else {
    format_text(text, sizeof text, "Referee - Unknown");
  }
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, 1, 0, 0, kLayoutCentred, kInfoFont, PIXEL_YELLOW, text, 0, 0, 0, info);
  const int16_t end = r.period_end;
  // The attendance is announced from the second half on: at an end tick of 990 or more, or at one
  // of the two full-time values 0 and 1. During the first half its place stays empty.
  if (r.attendance != 0 && (end >= 990 || end == 0 || end == 1)) {
    format_text(text, sizeof text, "Attendance - <%ld - attendance>", static_cast<long>(r.attendance));
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, 0, 1, 0, 0, kLayoutCentred, kInfoFont, light_cyan(), text, 0, 0, 0, info);
  }
  MATCH_WEATHER weather{};
  // The record holds the weather as raw bytes, and copying them into the structure avoids reading
  // them through a pointer of another type.
  std::memcpy(&weather, r.weather, sizeof weather);
  format_text(text, sizeof text, "Weather - <%s - weather condition>", WEATHER::get_weather_text(weather).c_str());
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2, 0, 1, 0, 0, kLayoutCentred, kInfoFont, PIXEL_YELLOW, text, 0, 0, 0, info);
  // A goal count of 253 on the home sheet marks an abandoned match and is not a score.
  if (r.sheets[0].goals == 253) {
    const int ya = y + (*bottom - y - 70) / 2;
    format_text(text, sizeof text, "Match Abandoned");
    d.add_guio(GUIO_LABEL, 140, ya, 750, ya + 70, 0, 0, kStyleBox, PIXEL_BLACK, 0, kLayoutCentred, 3, light_grey(), text, 0,
               0, 0, -1);
  }
  *top = y;
  // The bar was drawn empty with an even split; this fills in the figures, as the snapshot has
  // been dropped by the screen's draw.
  update_match_overview_view();
}

void update_match_overview_view() {
  const VIEW_SOURCE src = view_source();
  // The bar and its widget numbers exist for a live match only, so a stored one has nothing to
  // update.
  if (!src.live || !src.record) return;
  const MATCH_RECORD& r = *src.record;
  MATCH_RECORD* snapshot = find_screen_value<MATCH_RECORD>(VIEW_SLOT_SNAPSHOT);
  if (!r.shoot_out && (!snapshot || possession_of(snapshot->sheets[0], PERIOD_LAST_MINUTES) !=
                                        possession_of(r.sheets[0], PERIOD_LAST_MINUTES))) {
    const int p = overview_possession(r);
    // The border between the two parts moves along the 436 pixels: 60 percent gives 277 + 261 =
    // 538. Both parts are sent with it as their common edge, so no gap opens between them.
    const int x = kBarLeft + p * kBarWidth / 100;
    const int16_t a = static_cast<int16_t>(slot(VIEW_SLOT_BAR));
    const int s = slot(VIEW_SLOT_BAR_BOTTOM);
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", p);
    send_guio_rect(static_cast<int16_t>(a + 3), kBarLeft, s - 35, x, s - 20);
    send_guio_text(static_cast<int16_t>(a + 3), text);
    std::snprintf(text, sizeof text, "%d%%", 100 - p);
    send_guio_rect(static_cast<int16_t>(a + 4), x, s - 35, kBarRight, s - 20);
    send_guio_text(static_cast<int16_t>(a + 4), text);
    const FIXTURE& f = *src.fixture;
    // The mark takes the first kit colour of the side in front; at an even 50 it is the home
    // side's.
    const bool home = p >= 50;
    uint16_t first = 0, second = 0;
    club_kit_colours(home ? f.home() : f.away(), kit_worn(r.sheets[home ? 0 : 1]), &first, &second);
    send_guio_colour_a(static_cast<int16_t>(a + 5), first);
  }
  // Taken even when nothing was sent, so that the next call compares with the record as it is now.
  if (snapshot) *snapshot = r;
  else keep_screen_value<MATCH_RECORD>(VIEW_SLOT_SNAPSHOT, r);
}

// ---- Match Stats and Action Zones ----

namespace {

constexpr int kStatsRows = 13;
uint16_t orange() { return make_colour(255, 128, 0); }
uint16_t silver() { return make_colour(192, 192, 192); }
uint16_t green() { return make_colour(0, 192, 0); }

// The fallback of 1 keeps the divisions by the line height from failing when a font reports no
// height.
int line_height(int font) { return get_font_height(font) > 0 ? get_font_height(font) : 1; }

// The message a view shows in place of its figures.
void view_message(const char* tmpl, int top, int bottom) {
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, tmpl);
  add_text_box(110, top, 780, bottom, 2, 0, std::max(1, (bottom - top - 16) / line_height(3)), 3, light_grey(), text,
               nullptr);
}

std::string percent_text(int part, int whole) {
  // Without any attempt there is no percentage, and a dash is shown. Fractions are dropped: 2 of 3
  // gives 66%.
  if (whole <= 0) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%d%%", part * 100 / whole);
  return text;
}

// Whether any count a Match Stats row is made of differs between the records.
bool stats_row_changed(const MATCH_RECORD& a, const MATCH_RECORD& b, int row, int side) {
  const TEAM_SHEET& s = a.sheets[side];
  const TEAM_SHEET& t = b.sheets[side];
  // The rows are numbered as in match_stats_value, and each case names the counts that go into
  // that row's text. A count missing here would leave the old figure on the screen.
  switch (row) {
    case 0: return s.shots != t.shots;
    case 1: return s.shots_on_target != t.shots_on_target;
    case 2: return s.shots != t.shots || s.shots_on_target != t.shots_on_target;
    case 3: return s.corners != t.corners;
    case 4: return s.free_kicks != t.free_kicks;
    case 5: return s.throw_ins != t.throw_ins;
    case 6: return s.fouls != t.fouls;
    case 7: return s.offsides != t.offsides;
    case 8: return s.passes != t.passes || s.passes_completed != t.passes_completed;
    case 9: return s.tackles != t.tackles || s.tackles_won != t.tackles_won;
    case 10:
      // Both sides' percentages come from the home sheet's counts; the away one follows
      // its own duels too.
      return a.sheets[0].headers != b.sheets[0].headers || a.sheets[0].headers_won != b.sheets[0].headers_won ||
             (side == 1 && s.headers != t.headers);
    case 11: return s.yellow_cards != t.yellow_cards;
    default: return s.red_cards != t.red_cards;
  }
}

// The possession a bar shows for the home side: 50 when either side has none.
int bar_share(int home, int away) { return home == 0 || away == 0 ? 50 : home; }

// The lead side's first kit colour marks the middle of a bar.
uint16_t lead_colour(const VIEW_SOURCE& src, int p) {
  const bool home = p >= 50;
  uint16_t first = 0, second = 0;
  club_kit_colours(home ? src.fixture->home() : src.fixture->away(), kit_worn(src.record->sheets[home ? 0 : 1]), &first,
                   &second);
  return first;
}

void kit_pair(const VIEW_SOURCE& src, int side, uint16_t* box, uint16_t* text) {
  uint16_t first = 0, second = 0;
  club_kit_colours(side == 0 ? src.fixture->home() : src.fixture->away(), kit_worn(src.record->sheets[side]), &first,
                   &second);
  *box = second;
  *text = first;
}

// The snapshot as last shown; a new one when there is none yet (the update sends all).
void take_snapshot(MATCH_RECORD* snapshot, const MATCH_RECORD& r) {
  if (snapshot) *snapshot = r;
  else keep_screen_value<MATCH_RECORD>(VIEW_SLOT_SNAPSHOT, r);
}

}  // namespace

// The row numbers follow the labels in draw_match_stats_view. Any side number is reduced to 0 or
// 1, and rows past 11 give the red cards.
std::string match_stats_value(const MATCH_RECORD& r, int row, int side) {
  const TEAM_SHEET& s = r.sheets[side & 1];
  int n = 0;
  switch (row) {
    case 0: n = s.shots; break;
    case 1: n = s.shots_on_target; break;
    case 2: n = s.shots - s.shots_on_target; break;
    case 3: n = s.corners; break;
    case 4: n = s.free_kicks; break;
    case 5: n = s.throw_ins; break;
    case 6: n = s.fouls; break;
    case 7: n = s.offsides; break;
    case 8: return percent_text(s.passes_completed, s.passes);
    case 9: return percent_text(s.tackles_won, s.tackles);
    case 10: {
      const TEAM_SHEET& home = r.sheets[0];
      if (home.headers <= 0) return "-";
      // The away side gets what the home side did not win: 7 of 12 gives 58% and 42%, so the two
      // add up to 100 in spite of the rounding.
      const int p = home.headers_won * 100 / home.headers;
      char text[16];
      std::snprintf(text, sizeof text, "%d%%", side == 0 ? p : 100 - p);
      return text;
    }
    case 11: n = s.yellow_cards; break;
    default: n = s.red_cards; break;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  return text;
}

void draw_match_stats_view(int top, int bottom) {
  DISPLAY& d = display();
  static const uint8_t kWidths[3] = {1, 5, 1};
  const int16_t area = d.add_area(110, top, 780, bottom, 3, kWidths, kStatsRows, nullptr, 2, 0, -1);
  static const char* const kLabels[kStatsRows] = {
      "Shots On Goal", "On Target", "Off Target", "Corners", "Free Kicks", "Throw-Ins", "Fouls", "Offsides",
      "Passes Completed", "Tackles Won", "Headers Won", "Yellow Cards", "Red Cards"};
  for (int row = 0; row < kStatsRows; ++row) {
    char text[64];
    format_text(text, sizeof text, kLabels[row]);
    const uint16_t label = row == 11 ? PIXEL_YELLOW : row == 12 ? make_colour(255, 0, 0) : light_grey();
    // Each row adds three widgets: the home value, the label and the away value. The number of the
    // very first is kept, and the update works out the rest from it.
    const int16_t home = d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, kStyleBox, PIXEL_NAVY, 0, kLayoutCentred, 3,
                                    light_cyan(), "", 0, 0, 0, area);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, row, 1, 0, 0, kLayoutCentred, 4, label, text, 0, 0, 0, area);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2, row, kStyleBox, PIXEL_NAVY, 0, kLayoutCentred, 3, light_cyan(), "", 0, 0, 0,
               area);
    if (row == 0) set_slot(VIEW_SLOT_STATS, home);
  }
  update_match_stats_view();
}

void update_match_stats_view() {
  const VIEW_SOURCE src = view_source();
  if (!src.record) return;
  const MATCH_RECORD& r = *src.record;
  MATCH_RECORD* snapshot = find_screen_value<MATCH_RECORD>(VIEW_SLOT_SNAPSHOT);
  const int first = slot(VIEW_SLOT_STATS);
  for (int row = 0; row < kStatsRows; ++row)
    for (int side = 0; side < 2; ++side)
      if (!snapshot || stats_row_changed(r, *snapshot, row, side))
        send_guio_text(static_cast<int16_t>(first + 3 * row + 2 * side), match_stats_value(r, row, side).c_str());
  take_snapshot(snapshot, r);
}

ZONE_SHARES zone_shares(const MATCH_RECORD& r, int period) {
  ZONE_SHARES s;
  const int c0 = zone_ticks(r, 0, period), c1 = zone_ticks(r, 1, period), c2 = zone_ticks(r, 2, period);
  const int n = c0 + c1 + c2;
  if (n <= 0) return s;
  s.left = c0 * 100 / n;
  s.right = c2 * 100 / n;
  // The middle takes the remainder, so the three always make 100: equal thirds come out as 33, 34
  // and 33. Without any ticks the shares keep the values a new ZONE_SHARES has.
  s.middle = 100 - s.left - s.right;
  return s;
}

std::string ball_in_play_text(const MATCH_RECORD& r, int period) {
  if (period == PERIOD_LAST_MINUTES) return "";
  // Eleven ticks make a minute, so 301 ticks are 1641 seconds, shown as 27 minutes and 21 seconds.
  const int seconds = ball_in_play_ticks(r, period) * 60 / 11;
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, "Ball in play : <%d - minutes>' <%d - seconds>", seconds / 60, seconds % 60);
  return text;
}

void draw_action_zones_view(int top, int bottom) {
  const VIEW_SOURCE src = view_source();
  if (!src.record || !src.fixture) return;
  // A stored match marked quick has no zones to show, so a message takes the place of the pitch.
  if (!src.live && src.record->quick) {
    view_message("There are no action zones available.", top, bottom);
    return;
  }
  DISPLAY& d = display();
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, "View");
  const int16_t button = d.add_guio(GUIO_CLICKABLE, 110, top, 235, top + 20, 0, 0, kStyleBox, grey(), grey(),
                                    kLayoutCentred, 1, light_grey(), text, 0, 0, 0, -1);
  const uint16_t dark_green = make_colour(0, 128, 0);
  const int16_t menu = d.add_area(110, top + 20, 235, top + 120, 1, nullptr, 5, nullptr, 304, dark_green, button);
  static const char* const kPeriods[5] = {"Last 5 Mins", "First Half", "Second Half", "Extra Time", "Overall"};
  static const int kPeriodOf[5] = {PERIOD_LAST_MINUTES, PERIOD_FIRST_HALF, PERIOD_SECOND_HALF, PERIOD_EXTRA_TIME,
                                   PERIOD_OVERALL};
  std::string title;
  for (int k = 0; k < 5; ++k) {
    format_text(text, sizeof text, kPeriods[k]);
    // The entries are drawn without an action. The update gives an entry its action once the
    // period has some possession, so a period that has not been played cannot be chosen.
    const int16_t entry = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, k, 144, dark_green, PIXEL_YELLOW, 33, 1,
                                     PIXEL_BLACK, text, 0, 0, kPeriodOf[k], menu);
    if (k == 0) set_slot(VIEW_SLOT_PERIOD_MENU, entry);
    if (kPeriodOf[k] == slot(VIEW_SLOT_PERIOD)) title = text;
  }
  const int y = top + 25;
  d.add_area(110, y, 780, bottom, 1, nullptr, 1, nullptr, 2, 0, -1);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The pitch may come out smaller than the space offered. Its real corners are returned, and
  // everything on it is placed from them.
  draw_pitch(185, y + 10, 705, bottom - 55, &x0, &y0, &x1, &y1, 1, -1, 4.0f);
  const int w = x1 - x0;
  // The last edge is the pitch's own right side and not three times a third, so the pixels lost in
  // the division do not leave a strip uncovered.
  const int edges[4] = {x0, x0 + w / 3, x0 + 2 * w / 3, x1};
  for (int k = 1; k <= 2; ++k)
    d.add_guio(GUIO_LABEL, edges[k], y0, edges[k], y1, 0, 0, 9216, PIXEL_YELLOW, 0, 0, 1, 0, "", 0, 0, 0, -1);
  d.add_guio(GUIO_LABEL, edges[1] + 10, y0 + 5, edges[2] - 10, y0 + 25, 0, 0, 2, 0, 0, kLayoutCentred, 2, light_grey(),
             title.c_str(), 0, 0, 0, -1);
  int16_t zones = -1;
  // The update counts on from the first of these three. After them come the ball-in-play text at
  // +3, five widgets for each third from +4, and the five of the lower bar from +19; the order
  // here must stay the same.
  for (int t = 0; t < 3; ++t) {
    const int16_t z = d.add_guio(GUIO_LABEL, edges[t], y0, edges[t + 1], y1, 0, 0, 1, 0, 0, kLayoutCentred, 4,
                                 PIXEL_YELLOW, "", 0, 0, 0, -1);
    if (t == 0) zones = z;
  }
  set_slot(VIEW_SLOT_ZONES, zones);
  d.add_guio(GUIO_LABEL, edges[2] + 10, y0 + 5, x1 - 10, y0 + 25, 0, 0, 1, 0, 0, kLayoutCentred, 1, PIXEL_YELLOW, "", 0,
             0, 0, -1);
  uint16_t kits[2][2] = {};
  kit_pair(src, 0, &kits[0][0], &kits[0][1]);
  kit_pair(src, 1, &kits[1][0], &kits[1][1]);
  for (int t = 0; t < 3; ++t) {
    const int l = edges[t], r = edges[t + 1];
    // The split is drawn in the middle at first and moved by the update that ends this function.
    const int m = l + 12 + (r - l - 24) * 50 / 100;
    d.add_guio(GUIO_LABEL, l + 5, y1 - 25, r - 5, y1 - 5, 0, 0, kStyleBox, grey(), 0, kLayoutCentred, 1, light_grey(),
               "", 0, 0, 0, -1);
    d.add_guio(GUIO_LABEL, l + 10, y1 - 20, r - 10, y1 - 10, 0, 0, 96, grey(), 0, kLayoutCentred, 1, light_grey(), "",
               0, 0, 0, -1);
    d.add_guio(GUIO_LABEL, l + 12, y1 - 18, m, y1 - 12, 0, 0, 16, kits[0][0], 0, kLayoutCentred, 1, kits[0][1], "", 0,
               0, 0, -1);
    d.add_guio(GUIO_LABEL, m, y1 - 18, r - 12, y1 - 12, 0, 0, 16, kits[1][0], 0, kLayoutCentred, 1, kits[1][1], "", 0,
               0, 0, -1);
    const int mark = l + 10 + (r - l - 20) / 2;
    d.add_guio(GUIO_LABEL, mark, y1 - 18, mark, y1 - 14, 0, 0, 1024, PIXEL_BLACK, 0, 0, 1, 0, "", 0, 0, 0, -1);
  }
  const int b = bottom;
  d.add_guio(GUIO_LABEL, 185, b - 45, 705, b - 10, 0, 0, kStyleBox, grey(), 0, kLayoutCentred, 1, light_grey(), "", 0,
             0, 0, -1);
  d.add_guio(GUIO_LABEL, 210, b - 37, 680, b - 18, 0, 0, 96, grey(), 0, kLayoutCentred, 1, light_grey(), "", 0, 0, 0,
             -1);
  d.add_guio(GUIO_LABEL, 212, b - 35, 445, b - 20, 0, 0, 16, kits[0][0], 0, kLayoutCentred, 1, kits[0][1], "", 0, 0, 0,
             -1);
  d.add_guio(GUIO_LABEL, 445, b - 35, 678, b - 20, 0, 0, 16, kits[1][0], 0, kLayoutCentred, 1, kits[1][1], "", 0, 0, 0,
             -1);
  d.add_guio(GUIO_LABEL, 445, b - 35, 445, b - 32, 0, 0, 1024, PIXEL_BLACK, 0, 0, 1, 0, "", 0, 0, 0, -1);
  // The four corners go into four neighbouring slots, because the update has to work out the same
  // thirds again without drawing the pitch.
  set_slot(VIEW_SLOT_PITCH, x0);
  set_slot(VIEW_SLOT_PITCH + 1, y0);
  set_slot(VIEW_SLOT_PITCH + 2, x1);
  set_slot(VIEW_SLOT_PITCH + 3, y1);
  set_slot(VIEW_SLOT_ZONES_BOTTOM, b);
  update_action_zones_view();
}

void update_action_zones_view() {
  const VIEW_SOURCE src = view_source();
  if (!src.record || !src.fixture || (!src.live && src.record->quick)) return;
  const MATCH_RECORD& r = *src.record;
  MATCH_RECORD* snapshot = find_screen_value<MATCH_RECORD>(VIEW_SLOT_SNAPSHOT);
  // A period out of range is shown as the overall one.
  int a = slot(VIEW_SLOT_PERIOD);
  if (a < 0 || a >= MATCH_PERIODS) a = PERIOD_OVERALL;
  // The menu's entries in their order: the last minutes (live only), then the periods.
  static const int kPeriodOf[5] = {PERIOD_LAST_MINUTES, PERIOD_FIRST_HALF, PERIOD_SECOND_HALF, PERIOD_EXTRA_TIME,
                                   PERIOD_OVERALL};
  const int menu = slot(VIEW_SLOT_PERIOD_MENU);
  for (int k = 0; k < 5; ++k) {
    const int p = kPeriodOf[k];
    if (p == PERIOD_LAST_MINUTES && !src.live) continue;
    // An entry is opened up the first time either side has possession in its period. With the
    // earlier snapshot at hand this is sent once and not at every minute.
    const bool has = possession_of(r.sheets[0], p) != 0 || possession_of(r.sheets[1], p) != 0;
    const bool had = snapshot && (possession_of(snapshot->sheets[0], p) != 0 || possession_of(snapshot->sheets[1], p) != 0);
    if (has && !had) {
      send_guio_layout(static_cast<int16_t>(menu + k), 1);
      send_guio_action(static_cast<int16_t>(menu + k), VIEW_PERIOD_CHOICE);
    }
  }
  const int z = slot(VIEW_SLOT_ZONES);
  bool zones_changed = !snapshot;
  // The three shares depend on one another through their total, so a change in one third means
  // that all three are sent again.
  for (int t = 0; t < 3 && !zones_changed; ++t) zones_changed = zone_ticks(r, t, a) != zone_ticks(*snapshot, t, a);
  if (zones_changed) {
    const ZONE_SHARES s = zone_shares(r, a);
    const int values[3] = {s.left, s.middle, s.right};
    for (int t = 0; t < 3; ++t) {
      char text[16];
      std::snprintf(text, sizeof text, "%d%%", values[t]);
      send_guio_text(static_cast<int16_t>(z + t), text);
    }
  }
  if (!snapshot || ball_in_play_ticks(r, a) != ball_in_play_ticks(*snapshot, a))
    send_guio_text(static_cast<int16_t>(z + 3), ball_in_play_text(r, a).c_str());
  const int x0 = slot(VIEW_SLOT_PITCH), x1 = slot(VIEW_SLOT_PITCH + 2), y1 = slot(VIEW_SLOT_PITCH + 3);
  const int w = x1 - x0;
  const int edges[4] = {x0, x0 + w / 3, x0 + 2 * w / 3, x1};
  for (int t = 0; t < 3; ++t) {
    const int home = third_possession_of(r.sheets[0], t, a);
    if (snapshot && home == third_possession_of(snapshot->sheets[0], t, a)) continue;
    const int p = bar_share(home, third_possession_of(r.sheets[1], t, a));
    const int l = edges[t] + 10, rr = edges[t + 1] - 10;
    // Within the trough the split moves with the home share: from 2 pixels inside the left end at
    // 0 percent to 2 inside the right end at 100.
    const int split = l + 2 + (rr - l - 4) * p / 100;
    // Five widgets to a third: frame, trough, home part, away part and mark. The offsets +2, +3
    // and +4 below are the last three.
    const int16_t first = static_cast<int16_t>(z + 4 + 5 * t);
    send_guio_rect(static_cast<int16_t>(first + 2), l + 2, y1 - 18, split, y1 - 12);
    send_guio_rect(static_cast<int16_t>(first + 3), split, y1 - 18, rr - 2, y1 - 12);
    send_guio_colour_a(static_cast<int16_t>(first + 4), lead_colour(src, p));
  }
  const int home = possession_of(r.sheets[0], a);
  if (!snapshot || home != possession_of(snapshot->sheets[0], a)) {
    const int p = bar_share(home, possession_of(r.sheets[1], a));
    const int b = slot(VIEW_SLOT_ZONES_BOTTOM);
    // The lower bar runs from 212 to 678, which is 466 pixels. An even 50 gives 212 + 233 = 445,
    // the place where it was drawn.
    const int split = 212 + p * 466 / 100;
    const int16_t first = static_cast<int16_t>(z + 19);
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", p);
    send_guio_rect(static_cast<int16_t>(first + 2), 212, b - 35, split, b - 20);
    send_guio_text(static_cast<int16_t>(first + 2), text);
    std::snprintf(text, sizeof text, "%d%%", 100 - p);
    send_guio_rect(static_cast<int16_t>(first + 3), split, b - 35, 678, b - 20);
    send_guio_text(static_cast<int16_t>(first + 3), text);
    send_guio_colour_a(static_cast<int16_t>(first + 4), lead_colour(src, p));
  }
  take_snapshot(snapshot, r);
}

// ---- The match report ----

namespace {

constexpr int kReportRowsShown = 20;

// The minute below which the record's period-end tick lets events be told (-1 none).
int report_limit(int16_t period_end) {
  // Events are told when their period is over: while the second half is due or running (990) those
  // before minute 45, then before 90 and before 105. Any other tick lets everything through.
  switch (period_end) {
    case 495: return 0;
    case 990: return 45;
    case 1155: return 90;
    case 1320: return 105;
    default: return 256;
  }
}

// Takes the event's number without its top bit, which the caller has masked off. Numbers that are
// not listed get the neutral silver.
uint16_t report_colour(int id) {
  if (id == 8022 || id == 8023 || id == 8142 || id == 8200) return green();
  if (id == 8140 || id == 8143 || (id >= 8211 && id <= 8219) || id == 8468 || id == 8192) return make_colour(0, 150, 255);
  if (id == 8141) return orange();
  if (id >= kEventSentOffFirst && id <= kEventSentOffLast) return make_colour(255, 0, 0);
  if (id == 8185) return PIXEL_YELLOW;
  return silver();
}

std::string report_minute(int minute) {
  char text[32];
  // In French the minute is written as an ordinal; in other languages the template puts the plain
  // number before "min".
  if (current_language == LANGUAGE_FRENCH) {
    char ordinal[16];
    std::snprintf(ordinal, sizeof ordinal, "%s", ordinal_text(minute, 2));
    std::snprintf(text, sizeof text, "%s min", ordinal);
  } else {
    format_text(text, sizeof text, "<%d - minutes> min", minute);
  }
  return text;
}

// The stored match's event list, read once into a handler kept with the entry; none
// when it cannot be read.
MATCH_EVENT_HANDLER* stored_handler(const MATCH_RECORD& r) {
  using HELD = std::unique_ptr<MATCH_EVENT_HANDLER>;
  if (HELD* held = find_screen_value<HELD>(VIEW_SLOT_HANDLER)) return held->get();
  auto handler = std::make_unique<MATCH_EVENT_HANDLER>(false);
  MATCH_EVENT_LIST_REF ref;
  ref.offset = static_cast<int32_t>(r.event_offset);
  ref.count = static_cast<int32_t>(r.event_count);
  ref.sequence = static_cast<int32_t>(r.event_sequence);
  ref.human = r.human_events;
  // A failed read is not kept, so a later draw of the report tries again. A list that was read
  // stays in its slot until match_overview_release frees it.
  if (!handler->read_event_list(ref)) return nullptr;
  HELD* kept = keep_screen_value<HELD>(VIEW_SLOT_HANDLER, std::move(handler));
  return kept ? kept->get() : nullptr;
}

}  // namespace

// Turns the handler's stored events into lines of text. A row carries its minute only where a new
// minute begins, so events of the same minute read as one group.
std::vector<REPORT_ROW> lay_out_match_report(MATCH_EVENT_HANDLER& handler, const MATCH_RECORD& r, int32_t comp) {
  std::vector<REPORT_ROW> rows;
  const int limit = report_limit(r.period_end);
  int last_minute = 255;
  // The count is limited to the size of the array before it is used to walk through it.
  const int count = std::clamp<int>(handler.stored_count, 0, STORED_EVENTS);
  for (int i = 0; i < count; ++i) {
    const MATCH_EVENT event = handler.stored[i];
    if (event.minute >= limit) continue;
    const std::size_t first = rows.size();
    // An event can take several lines: the text is asked for by running number until none comes
    // back.
    for (int k = 0;; ++k) {
      const char* line = handler.build_report_text(&event, &r, comp, k);
      if (!line) break;
      REPORT_ROW row;
      row.line = std::string(" ") + line;
      row.colour = report_colour(event.id & 0x7fff);
      rows.push_back(row);
    }
    // An event without a line leaves the last minute as it was, so the minute is still printed
    // with the next event that has one.
    if (rows.size() == first) continue;
    if (event.minute != last_minute) {
      last_minute = event.minute;
      rows[first].minute = report_minute(event.minute + 1);
    }
  }
  return rows;
}

void draw_match_report_view(int top, int bottom) {
  const VIEW_SOURCE src = view_source();
  if (!src.record) return;
  DISPLAY& d = display();
  MATCH_EVENT_HANDLER* handler = nullptr;
  if (src.live) {
    // The live match's own handler is used. If there is none the error box comes up and an empty
    // frame is drawn; a stored match without a report is an ordinary case and gets the message.
    handler = handler_of(*src.live);
    if (!handler) {
      report_failure(kSource, __LINE__);
      d.add_area(110, top, 780, bottom, 1, nullptr, 1, nullptr, 2, 0, -1);
      return;
    }
  } else if (!src.record->quick) {
    handler = stored_handler(*src.record);
  }
  const int32_t comp = src.fixture ? src.fixture->comp_id : -1;
  const std::vector<REPORT_ROW> rows = handler ? lay_out_match_report(*handler, *src.record, comp) : std::vector<REPORT_ROW>{};
  if (rows.empty()) {
    view_message("There is no match report available.", top, bottom);
    return;
  }
  static const uint8_t kWidths[2] = {1, 5};
  const int16_t area = d.add_area(110, top, 780, bottom, 2, kWidths, kReportRowsShown, nullptr, 1, 0, -1);
  int row = 0;
  for (const REPORT_ROW& r : rows) {
    const bool minute = !r.minute.empty();
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, 2, 0, 0, kLayoutCentred, 2, minute ? PIXEL_YELLOW : light_grey(),
               r.minute.c_str(), 0, 0, 0, area);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, row, 2, 0, 0, TEXT_LEFT, 2, r.colour, r.line.c_str(), 0, 0, 0, area);
    ++row;
  }
  // A short report is filled up to twenty rows with empty ones, since a grid packs the rows it is
  // given and would stretch or shift a few lines.
  for (; row < kReportRowsShown; ++row) {
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, 2, 0, 0, kLayoutCentred, 3, light_grey(), "", 0, 0, 0, area);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, row, 2, 0, 0, TEXT_LEFT, 2, light_grey(), "", 0, 0, 0, area);
  }
}

// ---- Team statistics and player ratings ----

namespace {

// The position value of a sheet place that nobody holds. Such a place gets no name, cards or
// figures.
constexpr uint8_t kEmptySlot = 251;
constexpr int kTeamStatsFigures = 13;
// A team row has five player cells, thirteen figures, the rating and the goals, which makes 20; a
// ratings row has the same without the figures, which makes 7. Both must match what the draws add.
constexpr int kTeamRowCells = 20, kRatingsRowCells = 7;
constexpr int kRatingsSideCells = SHEET_ENTRIES * kRatingsRowCells;
constexpr uint32_t kFirstCard = 0x20030, kSecondCard = 0x40030;

// The counts a column can show. CONDITION has no case of its own in figure_of and is what its
// default returns.
enum FIGURE { PASSES, COMPLETED, KEY_PASSES, TACKLES, TACKLES_WON, KEY_TACKLES, HEADERS, HEADERS_WON, KEY_HEADERS,
              ASSISTS, SHOTS, ON_TARGET, INTERCEPTIONS, RUNS, OFFSIDES, FOULS, FOULED, CONDITION };
struct FIGURE_COLUMN {
  FIGURE figure;
  const char* heading;
  int colour;  // 0 yellow, 1 orange, 2 azure
};
// ldb-templates
constexpr FIGURE_COLUMN kPages[2][kTeamStatsFigures] = {
    {{PASSES, "Pas", 0}, {COMPLETED, "Cmp", 0}, {KEY_PASSES, "Key<%s - COMMENT - key passes>", 0},
     {TACKLES, "Tck", 1}, {TACKLES_WON, "Won<%s - COMMENT - tackles won>", 1},
     {KEY_TACKLES, "Key<%s - COMMENT - key tackles>", 1}, {HEADERS, "Hea", 0},
     {HEADERS_WON, "Won<%s - COMMENT - headers won>", 0}, {KEY_HEADERS, "Key<%s - COMMENT - key headers>", 0},
     {ASSISTS, "Ast", 1}, {SHOTS, "Sho<%s - COMMENT - shots>", 1}, {ON_TARGET, "On<%s - COMMENT - shots on target>", 1},
     {CONDITION, "Con<%s - COMMENT - condition>", 2}},
    {{KEY_TACKLES, "Key<%s - COMMENT - key tackles>", 1}, {HEADERS, "Hea", 0},
     {HEADERS_WON, "Won<%s - COMMENT - headers won>", 0}, {KEY_HEADERS, "Key<%s - COMMENT - key headers>", 0},
     {ASSISTS, "Ast", 1}, {SHOTS, "Sho<%s - COMMENT - shots>", 1}, {ON_TARGET, "On<%s - COMMENT - shots on target>", 1},
     {INTERCEPTIONS, "Int<%s - COMMENT - interceptions>", 0}, {RUNS, "Run", 0},
     {OFFSIDES, "Off<%s - COMMENT - offsides>", 0}, {FOULS, "Fou", 1}, {FOULED, "Fld", 1},
     {CONDITION, "Con<%s - COMMENT - condition>", 2}}};

int figure_of(const TEAM_SHEET_ENTRY& e, FIGURE f) {
  switch (f) {
    case PASSES: return e.passes;
    case COMPLETED: return e.passes_completed;
    case KEY_PASSES: return e.key_passes;
    case TACKLES: return e.tackles;
    case TACKLES_WON: return e.tackles_won;
    case KEY_TACKLES: return e.key_tackles;
    case HEADERS: return e.headers;
    case HEADERS_WON: return e.headers_won;
    case KEY_HEADERS: return e.key_headers;
    case ASSISTS: return e.assists;
    case SHOTS: return e.shots;
    case ON_TARGET: return e.shots_on_target;
    case INTERCEPTIONS: return e.interceptions;
    case RUNS: return e.runs;
    case OFFSIDES: return e.offsides;
    case FOULS: return e.fouls;
    case FOULED: return e.fouled;
    default: return static_cast<int8_t>(e.condition);
  }
}

uint16_t figure_colour(int c) { return c == 0 ? PIXEL_YELLOW : c == 1 ? orange() : make_colour(0, 128, 255); }

// Anything but 2 counts as page 1, so the index into kPages stays in range.
int team_page() { return slot(VIEW_SLOT_TEAM_PAGE) == 2 ? 2 : 1; }

// The byte is read as signed: values from 128 on, such as 255, become negative, which the callers
// take to mean that it did not happen.
int minute_of(uint8_t byte) { return static_cast<int8_t>(byte); }

// The substitutes the match names.
int substitutes_of(const VIEW_SOURCE& src) { return src.fixture ? subs_named(*src.fixture) : SHEET_ENTRIES - kFirstEleven; }

// The number, card, name and marker cells of an entry, shared by both views.
void add_player_cells(int16_t area, int column, int row, const VIEW_SOURCE& src, int side, int e, int substitutes) {
  DISPLAY& d = display();
  const MATCH_RECORD& r = *src.record;
  const TEAM_SHEET_ENTRY entry = r.sheets[side].entries[e];
  char text[GUIO_TEXT_SIZE] = "";
  const bool beyond = e >= kFirstEleven + substitutes;
  // A player without a squad number shows his place on the sheet, counted from 1. Places beyond
  // the named substitutes show no number.
  if (!beyond) std::snprintf(text, sizeof text, "%d", entry.squad_number < 1 ? e + 1 : entry.squad_number);
  const uint16_t box = e < kFirstEleven ? PIXEL_NAVY : make_colour(0, 0, 64);
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column, row, kStyleBox, box, 0, beyond ? 44 : kLayoutCentred, 1, light_grey(), text,
             0, 0, 0, area);
  // Both cards share one column, a yellow one and a red one. They are added without a visible
  // style; update_player_cells turns them on when there are cards.
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column + 2, row, 1, PIXEL_YELLOW, 0, kLayoutCentred, 1, PIXEL_BLACK, "", 0, 0, 0,
             area);
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column + 2, row, 1, make_colour(255, 0, 0), 0, kLayoutCentred, 1, PIXEL_BLACK, "",
             0, 0, 0, area);
  text[0] = 0;
  int32_t action = 0, value = 0;
  if (entry.position_slot != kEmptySlot && entry.person >= 0) {
    char name[PERSON_NAME_CAPACITY + 1] = "";
    // The name comes from the indexes stored with the match, so it still reads as it did then even
    // if the person has since been renamed. The link below is given only when he still carries
    // those names.
    staff_name_from_indexes(entry.names[0], entry.names[1], entry.names[2], name, sizeof name, 1, entry.person);
    if (r.sheets[side].captain == e) format_text(text, sizeof text, "<%s - player> (c)", name);
    else std::snprintf(text, sizeof text, "%s", name);
    if (const STAFF* p = linked_person(r, side, e)) {
      const CLUB* team = side == 0 ? src.fixture->home() : src.fixture->away();
      action = team && is_national_team(team) ? kLinkNationalPlayer : LINK_PERSON;
      value = p->id;
    }
  }
  d.add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column + 4, row, 1, 0, 0, TEXT_LEFT, 2, grey(), text, 0,
             action, value, area);
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column + 5, row, 1, 0, 0, TEXT_LEFT, 1, silver(), "", 0, 0, 0, area);
}

// Sends what changed of an entry's cells: first is its number cell; figures the first
// figure cell (-1 none), rating and goals follow the figures.
void update_player_cells(int first, int figures, int rating, const VIEW_SOURCE& src, const MATCH_RECORD* snapshot,
                         int side, int e, int page) {
  const int substitutes = substitutes_of(src);
  // What the row should look like is worked out for the record and for the snapshot, and only
  // differences are sent. Without a snapshot everything goes.
  const PLAYER_ROW_LOOK now = player_row_look(*src.record, side, e, substitutes);
  const TEAM_SHEET_ENTRY entry = src.record->sheets[side].entries[e];
  PLAYER_ROW_LOOK was;
  TEAM_SHEET_ENTRY old{};
  if (snapshot) {
    was = player_row_look(*snapshot, side, e, substitutes);
    old = snapshot->sheets[side].entries[e];
  }
  const int16_t card1 = static_cast<int16_t>(first + 1), card2 = static_cast<int16_t>(first + 2);
  const int16_t name = static_cast<int16_t>(first + 3), marker = static_cast<int16_t>(first + 4);
  auto clear_figures = [&] {
    if (figures >= 0)
      for (int k = 0; k < kTeamStatsFigures; ++k) send_guio_text(static_cast<int16_t>(figures + k), "");
    send_guio_text(static_cast<int16_t>(rating), "");
    send_guio_text(static_cast<int16_t>(rating + 1), "");
  };
  // An empty place is cleared once, when the view is first filled; after that it needs no updates.
  if (now.empty) {
    if (!snapshot) {
      send_guio_style(card1, 1);
      send_guio_style(card2, 1);
      send_guio_text(marker, "");
      clear_figures();
    }
    return;
  }
  // The value has 1 for a booking and 2 for a red card. The first widget is yellow for 1 and 3 and
  // red for 2; the second comes in, red, only for 3, when both have been shown.
  if (!snapshot || now.cards != was.cards) {
    const uint16_t red = make_colour(255, 0, 0);
    send_guio_style(card1, now.cards ? kFirstCard : 1);
    if (now.cards) send_guio_colour_a(card1, now.cards == 2 ? red : PIXEL_YELLOW);
    send_guio_style(card2, now.cards == 3 ? kSecondCard : 1);
    if (now.cards == 3) send_guio_colour_a(card2, red);
  }
  if (!snapshot || now.marker != was.marker) {
    send_guio_text(marker, now.marker.c_str());
    send_guio_colour_c(marker, now.marker_colour);
  }
  if (now.figures) {
    // Each cell goes when its own figure changed, or all of them when the row first shows.
    const bool all = !snapshot || !was.figures;
    char text[16];
    if (figures >= 0)
      for (int k = 0; k < kTeamStatsFigures; ++k) {
        // The columns depend on the page shown. A change of page comes with a full draw, which has
        // dropped the snapshot, so the old page's figures are not compared with the new one's.
        const FIGURE_COLUMN& c = kPages[page - 1][k];
        const int value = figure_of(entry, c.figure);
        if (!all && value == figure_of(old, c.figure)) continue;
        std::snprintf(text, sizeof text, "%d", value);
        send_guio_text(static_cast<int16_t>(figures + k), text);
        send_guio_colour_c(static_cast<int16_t>(figures + k), figure_colour(c.colour));
      }
    if (all || entry.rating != old.rating) {
      std::snprintf(text, sizeof text, "%d", entry.rating);
      send_guio_text(static_cast<int16_t>(rating), text);
    }
    // A player without goals gets an empty cell and not a 0.
    if (all || entry.goals != old.goals) {
      if (entry.goals) std::snprintf(text, sizeof text, "%d", entry.goals);
      else text[0] = 0;
      send_guio_text(static_cast<int16_t>(rating + 1), text);
    }
  } else if (!snapshot) {
    clear_figures();
  }
  if (!snapshot || now.name_colour != was.name_colour) send_guio_colour_c(name, now.name_colour);
}

}  // namespace

// Decides how a player's row looks from the record alone, so it can be worked out for two records
// and compared. An empty place comes back at once, with nothing but its empty mark set.
PLAYER_ROW_LOOK player_row_look(const MATCH_RECORD& r, int side, int e, int substitutes) {
  PLAYER_ROW_LOOK look;
  const TEAM_SHEET_ENTRY entry = r.sheets[side & 1].entries[e];
  if (entry.position_slot == kEmptySlot || entry.person < 0) {
    look.empty = true;
    return look;
  }
  look.cards = (entry.bookings ? 1 : 0) | (entry.red_cards ? 2 : 0);
  const int injured = minute_of(entry.minute_injured), sent_off = minute_of(entry.minute_sent_off);
  const int off = minute_of(entry.minute_off), on = minute_of(entry.minute_on);
  char text[32] = "";
  look.marker_colour = silver();
  // Only one marker fits, and the order decides: injured, sent off, taken off, come on. A
  // substitute who came on and was later injured shows the injury. Minutes are stored from 0,
  // hence the + 1.
  if (injured >= 0) format_text(text, sizeof text, "inj <%d - minute>", injured + 1);
  else if (sent_off >= 0) format_text(text, sizeof text, "off <%d - minute>", sent_off + 1);
  else if (off >= 0) format_text(text, sizeof text, "sub <%d - minute>", off + 1);
  else if (on >= 0 && e >= kFirstEleven) {
    format_text(text, sizeof text, "on <%d - minute>", on + 1);
    look.marker_colour = orange();
  }
  look.marker = text;
  // A substitute counts once he has come on, and only in a place the match names. Until then his
  // figures stay blank and his name grey.
  const bool came_on = e >= kFirstEleven && e < kFirstEleven + substitutes && on >= 0;
  look.figures = e < kFirstEleven || came_on;
  const bool on_pitch = look.figures && injured < 0 && sent_off < 0 && off < 0;
  // The man of the match keeps his colour even after he has left the pitch; for others the name
  // turns grey when they are no longer on it.
  if (r.man_of_match >= 0 && entry.player == r.man_of_match) look.name_colour = light_cyan();
  else look.name_colour = on_pitch ? light_grey() : grey();
  return look;
}

void draw_team_stats_view(int side, int top, int bottom) {
  const VIEW_SOURCE src = view_source();
  if (!src.record || !src.fixture) return;
  // A stored match marked quick has no figures for its players, so a message is shown in place of
  // the table.
  if (!src.live && src.record->quick) {
    view_message("There are no team stats available.", top, bottom);
    return;
  }
  side &= 1;
  DISPLAY& d = display();
  d.add_area(110, top, 780, bottom, 1, nullptr, 1, nullptr, 2, 0, -1);
  // These widths and those of the rows below fit together: 76 + 8 + 8 + 3 and 14 + 1 + 5 + 1 + 53
  // + 21 both make 95 before the thirteen columns of 11, and both leave 14 after. That keeps the
  // headings above their figures.
  static const uint8_t kHeaderWidths[18] = {76, 8, 8, 3, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 14};
  const int16_t header = d.add_area(110, top, 780, bottom, 18, kHeaderWidths, 21, nullptr, 1, 0, -1);
  const bool symbols = scalable_fonts_on != 0;
  const char back[2] = {42, 0}, next[2] = {43, 0};
  // The first widget of the table, from which the update counts: this button, the next one, the
  // thirteen headings, the filler label, then the players' rows. Its number is kept in the header
  // slot.
  const int16_t h = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, 0, kStyleBox, PIXEL_NAVY, PIXEL_NAVY, kLayoutCentred,
                               symbols ? 0 : 1, light_grey(), symbols ? back : "<<", 0, TEAM_STATS_PAGE_BACK, 0, header);
  d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 2, 0, kStyleBox, PIXEL_NAVY, PIXEL_NAVY, kLayoutCentred, symbols ? 0 : 1,
             light_grey(), symbols ? next : ">>", 0, TEAM_STATS_PAGE_NEXT, 0, header);
  for (int k = 0; k < kTeamStatsFigures; ++k)
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 4 + k, 0, kStyleBox, grey(), 0, kLayoutCentred, 1, light_grey(), "", 0, 0, 0,
               header);
  set_slot(VIEW_SLOT_TEAM_HEADER, h);
  static const uint8_t kRowWidths[21] = {14, 1, 5, 1, 53, 21, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 7, 7};
  const int16_t rows = d.add_area(110, top, 780, bottom, 21, kRowWidths, 21, nullptr, 1, 0, -1);
  // The headers' row stays free: a grid packs the rows it is given.
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, 1, 0, 0, kLayoutCentred, 1, 0, "", 0, 0, 0, rows);
  const int substitutes = substitutes_of(src);
  for (int e = 0; e < SHEET_ENTRIES; ++e) {
    add_player_cells(rows, 0, e + 1, src, side, e, substitutes);
    for (int k = 0; k < kTeamStatsFigures; ++k)
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 6 + k, e + 1, 1, 0, 0, kLayoutCentred, 1, silver(), "", 0, 0, 0, rows);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 19, e + 1, 1, 0, 0, kLayoutCentred, 2, light_cyan(), "", 0, 0, 0, rows);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 20, e + 1, 1, 0, 0, kLayoutCentred, 1, PIXEL_YELLOW, "", 0, 0, 0, rows);
  }
  // The side has to be stored before the update, which reads it back to know whose figures to
  // send.
  set_slot(VIEW_SLOT_TEAM_SIDE, side);
  update_team_stats_view();
}

void update_team_stats_view() {
  const VIEW_SOURCE src = view_source();
  if (!src.record || !src.fixture || (!src.live && src.record->quick)) return;
  MATCH_RECORD* snapshot = find_screen_value<MATCH_RECORD>(VIEW_SLOT_SNAPSHOT);
  const int side = slot(VIEW_SLOT_TEAM_SIDE) & 1;
  const int page = team_page();
  const int h = slot(VIEW_SLOT_TEAM_HEADER);
  // The headings change only with the page, so they are sent on the first fill after a draw. The
  // button that leads nowhere, back on page 1 and next on page 2, is made a plain label.
  if (!snapshot) {
    send_guio_kind(static_cast<int16_t>(h), page == 1 ? GUIO_LABEL : GUIO_CLICKABLE);
    send_guio_kind(static_cast<int16_t>(h + 1), page == 1 ? GUIO_CLICKABLE : GUIO_LABEL);
    for (int k = 0; k < kTeamStatsFigures; ++k) {
      char text[64];
      format_text(text, sizeof text, kPages[page - 1][k].heading, "");
      send_guio_text(static_cast<int16_t>(h + 2 + k), text);
    }
  }
  for (int e = 0; e < SHEET_ENTRIES; ++e) {
    // Sixteen widgets come before the players: two buttons, thirteen headings and the filler. With
    // twenty cells a row, entry 3 begins at h + 76.
    const int first = h + 16 + kTeamRowCells * e;
    // A row whose last cell would lie beyond the display's widget limit is skipped.
    if (first + kTeamRowCells - 1 > DISPLAY_MAX_GUIOS) continue;
    update_player_cells(first, first + 5, first + 18, src, snapshot, side, e, page);
  }
  take_snapshot(snapshot, *src.record);
}

int team_stats_view_event(int hit, bool live_change, bool* redraw, bool* changed) {
  // With a redraw already asked for the update is left out, since the draw will send every figure.
  if (live_change && !*redraw) {
    update_team_stats_view();
    *changed = true;
  }
  if (hit < 0) return 0;
  DISPLAY& d = display();
  if (!d.valid_guio(hit)) return 0;
  const int32_t action = d.guio_value(hit);
  // A button works only from the other page. The new page needs a full draw, because its columns
  // mean something else.
  if (action == TEAM_STATS_PAGE_BACK && team_page() == 2) {
    set_slot(VIEW_SLOT_TEAM_PAGE, 1);
    *redraw = true;
  } else if (action == TEAM_STATS_PAGE_NEXT && team_page() == 1) {
    set_slot(VIEW_SLOT_TEAM_PAGE, 2);
    *redraw = true;
  }
  return 0;
}

void draw_player_ratings_view(int top, int bottom) {
  const VIEW_SOURCE src = view_source();
  if (!src.record || !src.fixture) return;
  DISPLAY& d = display();
  static const uint8_t kWidths[16] = {14, 1, 5, 1, 70, 21, 7, 7, 14, 1, 5, 1, 70, 21, 7, 7};
  const int16_t area = d.add_area(110, top, 780, bottom, 16, kWidths, SHEET_ENTRIES, nullptr, 2, 0, -1);
  const int substitutes = substitutes_of(src);
  for (int side = 0; side < 2; ++side)
    for (int e = 0; e < SHEET_ENTRIES; ++e) {
      const int k = 8 * side;
      // The display's widget count before the cells are added is the number the first of them will
      // get. That of the home side's first entry is kept for the update.
      const int16_t first = d.guio_count;
      add_player_cells(area, k, e, src, side, e, substitutes);
      if (side == 0 && e == 0) set_slot(VIEW_SLOT_RATINGS, first);
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, k + 6, e, 1, 0, 0, kLayoutCentred, 2, light_cyan(), "", 0, 0, 0, area);
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, k + 7, e, 1, 0, 0, kLayoutCentred, 1, PIXEL_YELLOW, "", 0, 0, 0, area);
    }
  update_player_ratings_view();
}

void update_player_ratings_view() {
  const VIEW_SOURCE src = view_source();
  if (!src.record || !src.fixture) return;
  MATCH_RECORD* snapshot = find_screen_value<MATCH_RECORD>(VIEW_SLOT_SNAPSHOT);
  const int base = slot(VIEW_SLOT_RATINGS);
  for (int side = 0; side < 2; ++side)
    for (int e = 0; e < SHEET_ENTRIES; ++e) {
      // All rows of the home side come first, then those of the away side, seven widgets to a row.
      const int first = base + kRatingsSideCells * side + kRatingsRowCells * e;
      if (first + kRatingsRowCells - 1 > DISPLAY_MAX_GUIOS) continue;
      // The -1 says that this view has no figure columns; the rating and goals then follow the
      // five player cells directly.
      update_player_cells(first, -1, first + 5, src, snapshot, side, e, 1);
    }
  take_snapshot(snapshot, *src.record);
}

// ---- The live league table ----

namespace {

constexpr int kTableFont = 3;
constexpr int kLiveTableColumns = 11;
constexpr uint32_t kZoneLine = 0x6400;
constexpr int kSmallLeague = 8;

bool abandoned(const MATCH_DAY_MATCH& m) {
  // Either sign is enough, the state of the match or the 253 in the home goals of its record.
  return m.state == STEP_ABANDONED || (m.record && m.record->sheets[0].goals == 253);
}

const STAT_BLOCK& live_block(const TABLE_ROW& row, int32_t block) {
  return block == SORT_HOME ? row.home : block == SORT_AWAY ? row.away : row.overall;
}

// The league a fixture of the day plays in, none for a cup.
LEAGUE* league_of(const FIXTURE& f) {
  COMP* comp = comp_object(f.comp_id);
  // Stage -1 is allowed besides 0 to last_stage. A stage that is no league gives null, so cup
  // rounds have no table.
  if (!comp || f.stage < -1 || f.stage > comp->last_stage) return nullptr;
  return as_league_comp(comp->get_stage(f.stage));
}

}  // namespace

LEAGUE* match_table_league(const MATCH_DAY_MATCH& m, const STAFF* viewer) {
  const FIXTURE& f = m.copy;
  if (f.comp_id != idx::AMERICAN_MAJOR_LEAGUE) return league_of(f);
  // The major league: the conference of the viewer's club when he manages the away
  // side, else the home side's; none from the play-offs on.
  if (f.stage >= 2) return nullptr;
  const CLUB* away = f.away();
  const CLUB* club = viewer && away && away->manager == viewer->id ? away : f.home();
  COMP* comp = comp_object(f.comp_id);
  const int code = usa_mls_division_code(club);
  // The division code picks the stage that holds its table. An unknown code becomes -2, which
  // fails the range test below and gives no table.
  const int stage = code == 1147 ? 0 : code == 1044 ? 1 : code == 1043 ? -1 : -2;
  return comp && stage >= -1 && stage <= comp->last_stage ? as_league_comp(comp->get_stage(stage)) : nullptr;
}

// Fills in a fixture's result as it stood at the watched match's minute. Everything is reset
// first, so when the match has no record, or the watched one has not started, the fixture is left
// at 0-0 without extra time, aggregate or penalties.
void provisional_result(const MATCH_DAY_MATCH& watched, const MATCH_DAY_MATCH& m, FIXTURE* copy) {
  if (!copy) return;
  copy->home_goals = copy->away_goals = 0;
  copy->home_goals_aet = copy->away_goals_aet = FIXTURE_NO_RESULT;
  copy->home_aggregate = copy->away_aggregate = FIXTURE_NO_RESULT;
  copy->home_penalties = copy->away_penalties = FIXTURE_NO_RESULT;
  if (!m.record || !started(&watched) || !watched.record) return;
  const int minute = watched.record->minute;
  const MATCH_RECORD& r = *m.record;
  int goals[2] = {0, 0}, kicks[2] = {-1, -1};
  for (int i = 0; i < event_count(r); ++i) {
    const MATCH_RECORD_EVENT e = r.events[i];
    const int side = e.side & 1;
    if (e.kind == kEventKickScored) {
      // A shoot-out's kicks are counted by their running number, after the match.
      if (kicks[0] < 0) kicks[0] = kicks[1] = 0;
      ++kicks[side];
      continue;
    }
    // Later events of a match that has run ahead are left out, so the table does not give away
    // goals before the watched match has got there.
    if (e.minute + 1 > minute) continue;
    if (e.kind == kEventGoal || e.kind == kEventPenalty) ++goals[side];
    else if (e.kind == kEventOwnGoal) ++goals[1 - side];
  }
  copy->home_goals = static_cast<uint8_t>(goals[0]);
  copy->away_goals = static_cast<uint8_t>(goals[1]);
  if (kicks[0] >= 0) {
    copy->home_penalties = static_cast<uint8_t>(kicks[0]);
    copy->away_penalties = static_cast<uint8_t>(kicks[1]);
  }
}

// Works on a duplicate: the day's results so far are entered into it and it is sorted, while the
// real league is only read. An empty list means that no duplicate could be made.
std::vector<LIVE_TABLE_ROW> live_league_rows(LEAGUE& league, const MATCH_DAY_MATCH& watched, int32_t block) {
  std::vector<LIVE_TABLE_ROW> out;
  std::unique_ptr<LEAGUE> live = league.duplicate();
  if (!live) return out;
  TABLE_SET set = live->own_table();
  const MATCH_DAY_COMP* group = watched.comp;
  if (started(&watched) && watched.engine && group && match_day) {
    for (int i = group->first_match; i >= 0 && i <= group->last_match; ++i) {
      const MATCH_DAY_MATCH* m = day_match_at(i);
      if (!m) break;
      // The day's competition can hold fixtures of other leagues and abandoned matches; neither
      // belongs in this table.
      if (league_of(m->copy) != &league || abandoned(*m)) continue;
      FIXTURE f = m->copy;
      if (m == &watched) {
        provisional_result(watched, *m, &f);
        // The watched match takes its goals from the team sheets, so that the table agrees with
        // the score boxes above it.
        if (m->record) {
          f.home_goals = m->record->sheets[0].goals;
          f.away_goals = m->record->sheets[1].goals;
        }
      } else if (over(m->state)) {
        provisional_result(watched, *m, &f);
      } else {
        // A match that is not over is entered through an empty match, which has no record and so
        // counts as 0-0.
        provisional_result(watched, MATCH_DAY_MATCH{}, &f);
      }
      live->enter_result(&f, set, 0, nullptr, nullptr);
    }
  }
  live->sort_block = block;
  live->sort_table();
  // The stored order, sorted on a copy: the league itself stays as it is.
  const TABLE_COPY stored = sorted_table_copy(league, block);
  for (int i = 0; i < live->team_count; ++i) {
    const TABLE_ROW* row = live->get_table_row(i);
    if (!row) break;
    LIVE_TABLE_ROW r;
    r.club = row->club;
    r.reserve_side = row->reserve_side;
    const STAT_BLOCK& b = live_block(*row, block);
    r.played = b.played;
    r.won = b.won;
    r.drawn = b.drawn;
    r.lost = b.lost;
    r.goals_for = b.goals_for;
    r.goals_against = b.goals_against;
    r.points = b.points;
    for (std::size_t k = 0; k < stored.rows.size(); ++k)
      if (stored.rows[k].club == r.club && stored.rows[k].reserve_side == r.reserve_side) {
        const int was = static_cast<int>(k);
        // A smaller index is a higher place: a club stored at index 4 and now at 2 has gone up and
        // gets 1, one that dropped gets -1, and 0 means no arrow.
        r.move = i < was ? 1 : i > was ? -1 : 0;
      }
    out.push_back(r);
  }
  return out;
}

void draw_live_league_table(LEAGUE* league, int top, int bottom) {
  MATCH_DAY_MATCH* m = shown_match();
  if (!league || !m || !m->comp) {
    report_failure(kSource, __LINE__);
    return;
  }
  DISPLAY& d = display();
  char name[200] = "", text[GUIO_TEXT_SIZE];
  league_stage_name(league, name, sizeof name);
  // While the date made from the league's class values is still ahead, there are no clubs to show
  // and a notice with that date takes the place of the table.
  if (league->class_value_1 != -1) {
    DATE on;
    on.set(league->class_value_1, league->year + league->class_value_2);
    if (current_date.is_before(on)) {
      draw_draw_not_made(name, &on, top, bottom);
      return;
    }
  }
  if (!name[0]) format_text(name, sizeof name, "Live League Table");
  d.add_guio(GUIO_LABEL, 110, top, 780, top + 35, 0, 0, 2, 0, 0, kLayoutCentred, kTableFont, PIXEL_YELLOW, name, 0, 0, 0,
             -1);
  top += 40;
  const int32_t block = slot(MATCH_SLOT_TABLE_BLOCK);
  const std::vector<LIVE_TABLE_ROW> rows = live_league_rows(*league, *m, block);
  const LEAGUE_ZONES zones = league_zones(*league);
  const int line = line_height(kTableFont);
  const int clubs = static_cast<int>(rows.size());
  const bool rounds = !league->calendar.empty();
  // Larger tables take all the height and scroll. One of at most eight clubs that has a calendar
  // is made just as tall as its rows, except in the major league.
  const bool fills = clubs > kSmallLeague || !rounds || m->copy.comp_id == idx::AMERICAN_MAJOR_LEAGUE;
  // The header row, the clubs and the zone lines, each of which takes a row of its own: four clubs
  // and one line need six.
  const int shown = 1 + clubs + static_cast<int>(zones.lines.size());
  const int visible = fills ? std::max(1, (bottom - top - 16) / line) : shown;
  const int table_bottom = fills ? bottom : top + 16 + visible * line;
  static const uint8_t kWidths[kLiveTableColumns] = {4, 2, 16, 0, 4, 4, 4, 4, 4, 4, 4};
  const int16_t table =
      d.add_area(110, top, 780, table_bottom, kLiveTableColumns, kWidths, visible, nullptr, 2, 0, -1);
  // ldb-templates
  const char* headings[7] = {"Pld", "Won<%s - COMMENT - games won>", drawn_column_template(*league),
                             "Lst<%s - COMMENT - games lost>", "For", "Ag", "Pts"};
  for (int c = 0; c < 7; ++c) {
    format_text(text, sizeof text, headings[c], "");
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 4 + c, 0, kStyleBox, grey(), 0, kLayoutCentred, 1, light_grey(), text, 0, 0, 0,
               table);
  }
  // When not all rows are visible the zone lines stop at 756 and not at 778, which leaves the
  // right edge of the area free.
  const int line_end = shown > visible ? 756 : 778;
  int row = 1;
  std::size_t zone = 0;
  for (int i = 0; i < clubs; ++i) {
    // The zone lines must be sorted by place, as only the next one is looked at. A line is drawn
    // above the club whose index it names.
    if (zone < zones.lines.size() && zones.lines[zone].before == i) {
      d.add_guio(GUIO_LABEL, 112, 0, line_end, 0, 0, row++, kZoneLine, zones.lines[zone].colour, 0, TEXT_LEFT, 1, 0, "",
                 0, 0, 0, table);
      ++zone;
    }
    const LIVE_TABLE_ROW& r = rows[static_cast<std::size_t>(i)];
    const CLUB* club = club_at(r.club);
    std::snprintf(text, sizeof text, "%s", ordinal_text(i + 1, 0));
    d.add_guio(rounds ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 0, row, kStyleBox, PIXEL_NAVY, 0, kLayoutCentred, 1,
               light_grey(), text, 0, rounds ? 7 : 0, rounds ? i : 0, table);
    if (r.move) {
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, row, kStyleBox, make_colour(128, 0, 0), 0, kLayoutCentred, 1,
                 r.move > 0 ? PIXEL_YELLOW : make_colour(255, 0, 0), r.move > 0 ? "^" : "v", 0, 0, 0, table);
    }
    char club_text[100] = "";
    if (club) std::snprintf(club_text, sizeof club_text, "%.*s", static_cast<int>(sizeof club->short_name), club->short_name);
    const bool human = club && is_human_managed_club(club, 0, 1, nullptr, nullptr);
    d.add_guio(club ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 2, row, 0, 0, 0, TEXT_LEFT, kTableFont,
               human ? PIXEL_YELLOW : light_grey(), club_text, 0, club ? LINK_CLUB : 0, club ? club->id : 0, table);
    const int figures[7] = {r.played, r.won, r.drawn, r.lost, r.goals_for, r.goals_against, r.points};
    for (int c = 0; c < 7; ++c) {
      std::snprintf(text, sizeof text, "%d", figures[c]);
      const bool points = c == 6;
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 4 + c, row, points ? kStyleBox : 0, points ? make_colour(64, 0, 64) : 0, 0,
                 kLayoutCentred, points ? 1 : 2, light_grey(), text, 0, 0, 0, table);
    }
    ++row;
  }
  // The table is built anew with each minute, so the place the viewer had scrolled to is set again
  // here.
  screen_set_area_scroll(table, slot(MATCH_SLOT_TABLE_FIRST_ROW));
  set_slot(MATCH_SLOT_TABLE_AREA, table);
}

// ---- The match overview screen of a stored match ----

namespace {

constexpr int32_t kOverviewRatings = 6;

// A stored record's events past the first with a side or a sheet place out of range are
// dropped: nothing reads a place the sheet does not have.
void drop_events_out_of_range(MATCH_RECORD& r) {
  for (int i = 0; i < RECORD_EVENTS; ++i) {
    const MATCH_RECORD_EVENT e = r.events[i];
    if (e.side == 255) return;
    if (e.side > 1 || e.slot >= SHEET_ENTRIES) {
      // The list ends at this entry from now on, because event_count and the loops over the events
      // stop at a side of 255.
      r.events[i].side = 255;
      return;
    }
  }
}

// The stored match's fixture and record, read on the first draw; false (with the error
// box) when the store no longer holds the match or either read fails.
bool read_stored_match() {
  // Both are kept after the first read, so later draws and changes of tab do not go back to the
  // store.
  if (find_screen_value<FIXTURE>(VIEW_SLOT_STORED_FIXTURE) && find_screen_value<MATCH_RECORD>(VIEW_SLOT_STORED_RECORD))
    return true;
  const int32_t index = slot(OVERVIEW_SLOT_INDEX);
  if (!match_stats_store || index < 0 || index >= static_cast<int32_t>(match_stats_store->index.size())) {
    report_failure(kSource, __LINE__);
    return false;
  }
  FIXTURE f = new_fixture();
  if (!match_stats_store->find_fixture(index, &f)) {
    report_failure(kSource, __LINE__);
    return false;
  }
  MATCH_RECORD r;
  init_match_record(r);
  // The record must belong to the index entry and name the same home club as the fixture;
  // otherwise the two halves would describe different matches.
  if (!match_stats_store->read_record(index, &r) ||
      !match_stats_store->is_match_of(index, r.home, r.away, r.day, r.year) || r.home != f.home_id) {
    report_failure(kSource, __LINE__);
    return false;
  }
  // Done before the record is kept, so that every view reads the shortened event list.
  drop_events_out_of_range(r);
  keep_screen_value<FIXTURE>(VIEW_SLOT_STORED_FIXTURE, f);
  keep_screen_value<MATCH_RECORD>(VIEW_SLOT_STORED_RECORD, r);
  return true;
}

void overview_tabs(const FIXTURE& f, int* top, int* bottom) {
  // Seven places for exactly the seven tabs added below; another tab needs a larger array.
  CHOICE_ITEM items[7] = {};
  int n = 0;
  auto add = [&](const char* tmpl, int view, const CLUB* team) {
    CHOICE_ITEM& it = items[n++];
    it.font = -1;
    if (team) {
      char name[128] = "";
      std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof team->short_name), team->short_name);
      format_text(it.text, sizeof it.text, tmpl, team->short_name_class, team->short_name_class, name);
    } else {
      format_text(it.text, sizeof it.text, tmpl, "");
    }
    it.action = OVERVIEW_TAB;
    it.value = view;
  };
  // The view numbers here run from 1 to 7 without a gap and differ from the match screen's, where
  // the home team's figures are 6, the ratings 7 and the away team's 9.
  add("Match Overview", 1, nullptr);
  add("Match Stats", 2, nullptr);
  add("Action Zones", 3, nullptr);
  add("Match Report", 4, nullptr);
  add("{}<%s - team>{} Stats", 5, f.home());
  add("Player Ratings", 6, nullptr);
  add("{}<%s - team>{} Stats", 7, f.away());
  add_screen_tab_rows(items, n, slot(MATCH_SLOT_VIEW), top, bottom, 1);
}

}  // namespace

int open_match_overview_screen(int32_t stored_index) {
  // An index entry with a negative home club holds no match, so the screen is not opened for it.
  // No error box is shown.
  if (!match_stats_store || stored_index < 0 || stored_index >= static_cast<int32_t>(match_stats_store->index.size()) ||
      match_stats_store->index[static_cast<std::size_t>(stored_index)].home < 0)
    return 0;
  if (!screen_manager.open_screen(match_overview_draw, match_overview_event, 0, match_overview_release)) return 0;
  for (const int s : {VIEW_SLOT_STATS, VIEW_SLOT_ZONES, VIEW_SLOT_RATINGS, VIEW_SLOT_TEAM_HEADER, VIEW_SLOT_BAR,
                      VIEW_SLOT_PERIOD_MENU})
    set_slot(s, -1);
  // No live match: this is what makes view_source turn to the stored fixture and record.
  set_slot(MATCH_SLOT_MATCH, -1);
  set_slot(MATCH_SLOT_VIEW, kOverviewRatings);
  set_slot(VIEW_SLOT_PERIOD, PERIOD_OVERALL);
  set_slot(VIEW_SLOT_TEAM_PAGE, 1);
  set_slot(OVERVIEW_SLOT_INDEX, stored_index);
  return 1;
}

// Frees what the views have kept for the stored match: the event handler, the snapshot, the
// fixture and the record. It goes to the screen manager with the screen when it is opened.
void match_overview_release() {
  for (const int s : {VIEW_SLOT_HANDLER, VIEW_SLOT_SNAPSHOT, VIEW_SLOT_STORED_FIXTURE, VIEW_SLOT_STORED_RECORD})
    free_screen_object(s);
}

void match_overview_draw() {
  // Dropped first, because the new widgets are empty and the updates would otherwise send only
  // what had changed, which in a stored match is nothing.
  free_screen_object(VIEW_SLOT_SNAPSHOT);
  if (!read_stored_match()) {
    set_background_picture(nullptr);
    draw_menubar(4, 0);
    return;
  }
  const FIXTURE& f = *find_screen_value<FIXTURE>(VIEW_SLOT_STORED_FIXTURE);
  const MATCH_RECORD& r = *find_screen_value<MATCH_RECORD>(VIEW_SLOT_STORED_RECORD);
  DISPLAY& d = display();
  if (!set_stadium_background(f.stadium(), 0, 1) && !set_comp_background(f.comp(), 0, 1) &&
      !set_club_background(f.home(), 0, 1))
    set_random_background();
  const bool abandoned_match = r.sheets[0].goals == 253;
  for (int side = 0; side < 2; ++side) {
    const CLUB* club = side == 0 ? f.home() : f.away();
    uint16_t kit1 = 0, kit2 = 0;
    // The stored match is shown in the kit recorded for it, while the live screen's bar uses the
    // club's first kit.
    if (club) club_kit_colours(club, kit_worn(r.sheets[side]), &kit1, &kit2);
    char text[GUIO_TEXT_SIZE] = "";
    if (club) std::snprintf(text, sizeof text, "  %.*s", static_cast<int>(sizeof club->short_name), club->short_name);
    const int x0 = side == 0 ? 100 : 446, x1 = side == 0 ? 444 : 790;
    d.add_guio(GUIO_LABEL, x0, 10, x1, 70, 0, 0, kStyleBox, kit2, 0, TEXT_LEFT, 7, kit1, text, 0, 0, 0, -1);
    d.add_guio(GUIO_CLICKABLE, x0, 10, x1, 70, 0, 0, 1, 0, 0, TEXT_LEFT, 7, 0, "", 0, OVERVIEW_TEAM,
               club ? club->id : -1, -1);
    char score[64];
    if (abandoned_match) format_text(score, sizeof score, "A<%s - COMMENT - Match Abandoned>", "");
    else std::snprintf(score, sizeof score, "%d", r.sheets[side].goals);
    const int s0 = side == 0 ? 399 : 745;
    d.add_guio(GUIO_LABEL, s0, 15, s0 + 40, 65, 0, 0, kStyleBox, light_grey(), 0, kLayoutCentred, 6, PIXEL_BLACK, score,
               0, 0, 0, -1);
  }
  if (f.home_aggregate != FIXTURE_NO_RESULT) {
    uint16_t kit1 = 0, kit2 = 0;
    if (const CLUB* a = f.away()) club_kit_colours(a, kit_worn(r.sheets[1]), &kit1, &kit2);
    char text[64];
    // The stored aggregate is shown as it is; nothing is added, as the match is finished.
    format_text(text, sizeof text, "Agg <%d - score1>-<%d - score2> ", f.home_aggregate, f.away_aggregate);
    d.add_guio(GUIO_LABEL, 451, 55, 740, 65, 0, 0, 1, 0, 0, 64, 1, kit1, text, 0, 0, 0, -1);
  }
  draw_menubar(4, 0);
  int top = 80, bottom = 545;
  overview_tabs(f, &top, &bottom);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
  switch (slot(MATCH_SLOT_VIEW)) {
    case 1: draw_match_overview_view(&top, &bottom); break;
    case 2: draw_match_stats_view(top, bottom); break;
    case 3: draw_action_zones_view(top, bottom); break;
    case 4: draw_match_report_view(top, bottom); break;
    case 5: draw_team_stats_view(0, top, bottom); break;
    case 7: draw_team_stats_view(1, top, bottom); break;
    // View 6, the player ratings, is where the screen opens, and it also serves for any number
    // that is not listed.
    default: draw_player_ratings_view(top, bottom); break;
  }
}

int match_overview_event(int hit) {
  if (screen_manager.resuming) return menubar_handles(hit);
  DISPLAY& d = display();
  const bool used = hit >= 0 && d.valid_guio(hit);
  const int32_t action = used ? d.guio_value(hit) : 0;
  const int32_t value = used ? d.guio_object(hit) : 0;
  const int32_t view = slot(MATCH_SLOT_VIEW);
  bool redraw = false, changed = false;
  if (action == OVERVIEW_TAB && value >= 1 && value <= 7) {
    if (value != view) {
      set_slot(MATCH_SLOT_VIEW, value);
      return SCREEN_REDRAW_AGAIN;
    }
    return 0;
  }
  if (action == OVERVIEW_TEAM) {
    // The bar opens the tactics of one of the two clubs, with no engine and with the stored
    // match's index, so that the screen can refer to that match. A club from elsewhere is ignored.
    const FIXTURE* f = find_screen_value<FIXTURE>(VIEW_SLOT_STORED_FIXTURE);
    CLUB* club = club_at(value);
    if (f && club && (value == f->home_id || value == f->away_id)) {
      open_tactics_screen(club, side_flag_of(*f, club), nullptr, 0, slot(OVERVIEW_SLOT_INDEX), 0);
      return SCREEN_REDRAW;
    }
    return 0;
  }
  if (view == 3 && action == VIEW_PERIOD_CHOICE && value >= 0 && value < MATCH_PERIODS) {
    // Choosing the period already on show costs no redraw.
    if (value != slot(VIEW_SLOT_PERIOD)) {
      set_slot(VIEW_SLOT_PERIOD, value);
      return SCREEN_REDRAW_AGAIN;
    }
    return 0;
  }
  if (view == 5 || view == 7) {
    // The false says that no minute has passed: a stored match does not change, so only the page
    // buttons matter here.
    if (const int r = team_stats_view_event(hit, false, &redraw, &changed)) return r;
  }
  if (redraw) return SCREEN_REDRAW_AGAIN;
  if (changed) send_screen_done(0, 0);
  return menubar_handles(hit);
}
