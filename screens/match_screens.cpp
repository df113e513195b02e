#include "screens/match_screens.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/reserve_comp.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "match/match_day.h"
#include "match/match_man.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/player_availability.h"
#include "state/game_globals.h"
#include "state/human_slots.h"
#include "tactics/tactics_manager.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kSource = "match_screens";
constexpr uint32_t kStyleBox = BOX_FILL | BOX_FRAME;  // 48
constexpr int kLayoutCentred = 12;
constexpr int32_t kLinkNationalPlayer = 2012;
constexpr int kFirstEleven = 11;
constexpr int kNameSize = PERSON_NAME_CAPACITY;

DISPLAY& display() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
uint16_t light_grey() { return make_colour(224, 224, 224); }
uint16_t grey() { return make_colour(128, 128, 128); }

int subs_named(const FIXTURE& f) { return f.rules & FIXTURE_RULE_SUBS_NAMED; }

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
    if (text && !name.empty()) text->add_link(name.c_str(), link, people[i]->id);
    if (i == 0) {
      joined = name;
      continue;
    }
    if (n == 2)
      format_text(out, sizeof out, "<%s - player 1> and <%s - player 2>", joined.c_str(), name.c_str());
    else if (i + 1 == n)
      format_text(out, sizeof out, "<%s - players list>, and <%s - player>", joined.c_str(), name.c_str());
    else
      format_text(out, sizeof out, "<%s - players list>, <%s - player>", joined.c_str(), name.c_str());
    joined = out;
  }
  return joined;
}

struct ABSENCE_MESSAGES {
  const char* one;
  const char* several;
};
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
  std::vector<const STAFF*> international, loaned, ineligible, banned, injured, no_permit;
  uint8_t reason = 0;  // the first ineligible player's
  int eleven = 0, substitutes = 0, outside = 0;
  STAFF* squad[TEAM_SHEET_SQUAD] = {};
};

SHEET_SURVEY survey_sheet(const CLUB* club, int sheet_flag, const FIXTURE& fixture) {
  SHEET_SURVEY s;
  const int named = subs_named(fixture);
  const bool permits = !FRIENDLY::is_friendly(fixture.comp()) && !(reserve_comp && fixture.comp_id == reserve_comp->record_id);
  for (int k = 0; k < TEAM_SHEET_SQUAD; ++k) {
    STAFF* p = tactics_manager ? tactics_manager->get_team_sheet_player(club, k, sheet_flag) : nullptr;
    if (!p) continue;
    s.squad[k] = p;
    if (k >= kFirstEleven + named) {
      ++s.outside;
      continue;
    }
    ++(k < kFirstEleven ? s.eleven : s.substitutes);
    const PLAYER_ABSENCE a = player_absence(p, &fixture, club, current_date);
    if (a.international) s.international.push_back(p);
    if (a.loaned_out && !is_national_team(club)) s.loaned.push_back(p);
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
  const CLUB* with = club_at(loan ? loan->club : p->club);
  char club[128] = "";
  const int cls = with ? with->short_name_class : 0;
  if (with) club_name(with, 0, club, sizeof club, 1, 0);
  const std::string name = join_names(people, text, link);
  char out[GUIO_TEXT_SIZE * 2];
  format_text(out, sizeof out, "<%s - player> is currently on loan to {}<%s - Club Name(e.g.Hearts)>{}.", cls, cls,
              name.c_str(), club);
  text->append_text(out);
}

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

}  // namespace

int team_check_sheet_flag(int side_flag) { return side_flag ? 0 : 1; }

int side_flag_of(const FIXTURE& fixture, const CLUB* club) {
  if (!club) return 0;
  if (club->id == fixture.home_id) return fixture.home_first_team == 0 ? 1 : 0;
  if (club->id == fixture.away_id) return fixture.away_first_team == 0 ? 1 : 0;
  return 0;
}

int32_t day_match_index(const MATCH_DAY_MATCH* match) {
  if (!match_day || !match) return -1;
  for (std::size_t i = 0; i < match_day->matches.size(); ++i)
    if (&match_day->matches[i] == match) return static_cast<int32_t>(i);
  return -1;
}

MATCH_DAY_MATCH* day_match_at(int32_t index) {
  if (!match_day || index < 0 || static_cast<std::size_t>(index) >= match_day->matches.size()) return nullptr;
  return &match_day->matches[static_cast<std::size_t>(index)];
}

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
    if (transfer_manager && transfer_manager->check_non_eu_squad(club, fixture, rule_text, s.squad, &rule)) {
      message->append_text(rule_text);
      return 1;
    }
    const int named = subs_named(*fixture);
    char out[GUIO_TEXT_SIZE * 2];
    if (s.eleven < kFirstEleven) {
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
    format_text(heading, static_cast<std::size_t>(heading_size), "Please Confirm");
    if (!captain_in_eleven(club, sheet_flag)) {
      const uint8_t pick = pick_default_captain(club, side_flag);
      if (pick != NO_SHEET_SLOT) {
        const std::string name = join_names({s.squad[pick]}, message, link);
        format_text(out, sizeof out, "You have not selected a captain. <%s - player> will be selected as captain.",
                    name.c_str());
        add_paragraph(message, out);
      }
    }
    std::vector<const STAFF*> takers;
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
  const int problem = team_selection_message(club, side, &m->copy, heading, sizeof heading, &message);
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
  if (problem) {
    format_text(label, sizeof label, "Ok");
    d.add_guio(GUIO_CLICKABLE, 100, 555, 790, 590, 0, 0, kStyleBox, grey(), 0, kLayoutCentred, 4, light_grey(), label, 0,
               TEAM_CHECK_OK, 0, -1);
    return;
  }
  const int16_t row = d.add_area(100, 555, 790, 590, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(label, sizeof label, "No");
  d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, kStyleBox, grey(), 0, kLayoutCentred, 3, light_grey(), label, 0,
             TEAM_CHECK_NO, 0, row);
  format_text(label, sizeof label, "Yes");
  d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, 0, kStyleBox, grey(), 0, kLayoutCentred, 3, light_grey(), label, 0,
             TEAM_CHECK_YES, 0, row);
}

int team_selection_check_event(int hit) {
  if (returning_from_dialog()) return menubar_handles(hit);
  const CLUB* club = club_at(slot(TEAM_CHECK_SLOT_CLUB));
  if (!club || !day_match_at(slot(TEAM_CHECK_SLOT_MATCH))) return SCREEN_CLOSE_STACKED;
  const int32_t action = hit >= 0 ? display().guio_value(hit) : screen_manager.pending_action;
  if (action != TEAM_CHECK_OK && action != TEAM_CHECK_NO && action != TEAM_CHECK_YES) return menubar_handles(hit);
  if (action == TEAM_CHECK_YES && tactics_manager) {
    const int side = slot(TEAM_CHECK_SLOT_SIDE);
    const int sheet_flag = team_check_sheet_flag(side);
    if (!captain_in_eleven(club, sheet_flag)) {
      const uint8_t pick = pick_default_captain(club, side);
      if (pick != NO_SHEET_SLOT) tactics_manager->set_captain(club, pick, sheet_flag);
    }
  }
  set_dialog_result(TEAM_CHECK_ANSWER, action);
  return SCREEN_CLOSE_STACKED;
}
