// The words of the injury system and its two news items: a new injury, back in training.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comp/fixture.h"
#include "comp/reserve_comp.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/person_names.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "news/news.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kSource = "injury";
// Compared with current_language by the two functions that choose a name's form. A language not
// listed here takes the default branch of get_injury_name_form, which gives 0.
constexpr int kGerman = 3, kSpanish = 5, kPortuguese = 9;
// Stored in slot 15 of an injury item, the last of its fixed parameters; the packed match record
// follows from slot 16.
constexpr int32_t kNewsMarker = 270569;

// Indexed by injury type, so the order is data: the number lists in no_article and
// get_injury_name_form refer to these positions, and moving an entry breaks them. Names repeat, 19
// and 33 both being "gashed leg" and 21 and 34 both "broken leg", so a type cannot be recovered
// from its text. Each name is handed to format_text as the format itself and must hold no format
// marks.
constexpr const char* kNames[INJURY_TYPES] = {
    "cold", "flu", "virus", "food poisoning", "serious viral infection", "twisted ankle", "sprained ankle",
    "damaged foot", "stubbed toe", "damaged heel", "broken toe", "strained ankle ligaments",
    "damaged achilles tendon", "torn ankle ligaments", "broken ankle", "broken foot", "bruised shin", "calf strain",
    "torn calf muscle", "gashed leg", "shin splints", "broken leg", "twisted knee", "strained knee ligaments",
    "damaged knee cap", "damaged knee cartilage", "torn knee ligaments", "damaged cruciate ligaments",
    "pulled hamstring", "bruised thigh", "thigh strain", "torn hamstring", "dead leg", "gashed leg", "broken leg",
    "groin strain", "torn groin muscle", "hip injury", "broken pelvis", "bruised rib", "chest injury", "back strain",
    "fractured ribs", "broken ribs", "slipped disc", "damaged spine", "stubbed finger", "cut hand", "broken finger",
    "broken hand", "sprained wrist", "strained wrist", "damaged elbow", "fractured wrist", "gashed arm",
    "fractured arm", "broken wrist", "broken arm", "damaged shoulder", "dislocated shoulder", "broken shoulder",
    "strained neck", "damaged neck", "broken collarbone", "bruised head", "facial injury", "gashed head",
    "bruised jaw", "concussion", "broken nose", "fractured jaw", "dislocated jaw", "fractured cheekbone",
    "broken cheekbone", "broken jaw", "fractured skull", "arthritis",
};

// Indexed by the body group that get_injury_body_part returns. build_training_news_text treats two
// positions specially: 0, the illnesses, and 6, the upper body.
constexpr const char* kGroups[INJURY_BODY_GROUPS] = {
    "internal injury", "foot injury",       "shin injury", "knee injury", "thigh injury", "groin injury",
    "upper body injury", "hand injury", "arm injury",  "shoulder injury", "neck injury", "head injury",
};

bool in_list(int type, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

// Types whose article form is the plain form.
bool no_article(int type) { return in_list(type, {0, 1, 2, 3, 11, 13, 20, 23, 25, 26, 27, 42, 43, 68, 76}); }


}  // namespace

// Writes the name of an injury type and returns 1. Form 0 is the plain name and form 1 puts "a"
// before it, unless no_article lists the type: 5, "twisted ankle", takes the article while 11,
// "strained ankle ligaments", stays plain. Another form returns 0 with the buffer untouched, so
// the 2, 3 and 4 that get_injury_name_form can give must not be passed here.
int get_injury_name(int type, char* buffer, int length, int form) {
  // Thirty bytes hold the longest name in the table, "damaged cruciate ligaments", which needs 27
  // with its terminator.
  if (!buffer || length < 30 || type < 0 || type >= INJURY_TYPES) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // German overrides the caller's form, so a request for form 1, or even an unsupported one,
  // succeeds with the plain name.
  if (current_language == kGerman) form = 0;
  const std::size_t n = static_cast<std::size_t>(length);
  if (form == 0 || (form == 1 && no_article(type)))
    format_text(buffer, n, kNames[type]);
  else if (form == 1)
    format_text(buffer, n, "a <%s>", kNames[type]);
  else
    return 0;
  return 1;
}

// Gives the number that fills the {} marks around an injury name in a news template. Within each
// language the exceptions are tested first and the last return takes what is left: in Spanish 27
// gives 3, 29 gives 4, and 0, which is in no list, gives 1. The numbers in the lists are positions
// in kNames.
int get_injury_name_form(int type) {
  switch (current_language) {
    case kPortuguese:
      if (in_list(type, {4, 7, 9, 10, 14, 15, 23, 30, 31, 46, 48, 53, 54, 55, 56, 57, 59, 61, 62, 66, 67, 69, 70, 71,
                         72, 73, 74}))
        return 0;
      if (type == 38) return 2;
      if (type == 42 || type == 43) return 3;
      return 1;
    case kGerman:
      // The table ends at 76, so a higher type gets a defined answer here and doesn't fall through
      // to the last return.
      if (type > 76 || in_list(type, {2, 13, 18, 26, 31, 36, 38, 43, 44, 63, 64, 68, 74, 75})) return 1;
      if (in_list(type, {5, 6, 7, 8, 10, 14, 15, 21, 22, 32, 34, 46, 48, 51, 53, 55, 56, 57, 61, 70, 72, 73})) return 0;
      if (type == 30) return 4;
      return 2;
    case kSpanish:
      if (in_list(type, {1, 3, 4, 5, 16, 21, 22, 24, 32, 34, 37, 38, 39, 40, 42, 44, 45, 49, 53, 56, 61, 63, 65, 68, 69,
                         70, 71, 74, 75, 76}))
        return 2;
      if (type == 27) return 3;
      if (type == 29 || type == 43 || type == 64) return 4;
      return 1;
    default:
      return 0;
  }
}

// The group counterpart of get_injury_name, with no choice of form. The 20 byte minimum covers the
// longest entry, "upper body injury", at 18 with its terminator.
int get_body_part_name(int group, char* buffer, int length) {
  if (!buffer || length < 20 || group < 0 || group >= INJURY_BODY_GROUPS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  format_text(buffer, static_cast<std::size_t>(length), kGroups[group]);
  return 1;
}

int get_injury_text(const STAFF* person, char* buffer, int length, int form) {
  if (!person || !buffer || length < 30) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // The id is checked against the staff table before the lookup. This case returns 0 without a
  // failure report, unlike the bad arguments above.
  if (!injury_manager || person->id < 0 || person->id >= db_staff_count) return 0;
  const CURRENT_INJURY* injury = injury_manager->get_current_injury(person);
  // Being fit is a valid answer, so it gives a "None" text and 1; callers can't use the return
  // value to tell whether the person is injured.
  if (!injury) {
    format_text(buffer, static_cast<std::size_t>(length), "None<%s - COMMENT - no injury>", "");
    return 1;
  }
  return get_injury_name(injury->type, buffer, length, form);
}

int get_time_out_text(const STAFF* person, char* buffer, int length, int to_full, int style) {
  if (!person || !buffer || length < 1) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Emptied first, so that a person without an injury, or a game without an injury manager, gives
  // an empty text and success.
  buffer[0] = 0;
  const CURRENT_INJURY* injury = injury_manager ? injury_manager->get_current_injury(person) : nullptr;
  if (!injury) return 1;
  // Both limits count from the day of the injury, so the days already gone are taken off. With
  // total_days 30, light_day 20 and 12 days gone, 18 remain to full training and 8 to light
  // training.
  const int days = (to_full ? injury->total_days : injury->light_day) - injury_days_from(injury->date, current_date);
  return duration_text(days, buffer, length, style);
}

// Builds one item and sends it to an audience chosen by the length of the injury. Above 100 days
// it goes to everybody for a player of high reputation, otherwise to the clubs interested in him,
// and the method ends there. At 100 days or fewer it goes to his club if a human manages it, and
// to the club that holds his contract.
void INJURY_MANAGER::post_injury_news(const STAFF* person, const CURRENT_INJURY& injury, int32_t news_value) {
  if (!person || !news) return;
  NEWS_ITEM item(NEWS_INJURY, 0);
  // A goals_for of -1 marks an injury that did not happen in a match; the club, opponent and
  // competition slots then hold -1 too.
  const bool in_match = injury.match.goals_for != -1;
  // The position in this array is the parameter number in the item, so an entry can't be inserted
  // or moved without changing whatever reads the item by number.
  const int32_t values[16] = {person->id,
                              person->first_name,
                              person->second_name,
                              person->common_name,
                              injury.type,
                              injury.date.get_day_of_year(),
                              injury.date.get_year(),
                              injury.total_days,
                              person->birth_date.get_day_of_year(),
                              person->birth_date.get_year(),
                              in_match ? injury.match.club : -1,
                              in_match ? injury.match.opponent : -1,
                              in_match ? injury.match.competition : -1,
                              news_value,
                              person->club,
                              kNewsMarker};
  for (int8_t i = 0; i < 16; ++i) item.set_param(i, values[i]);
  // The match record is packed behind the 16 fixed values, so this start must follow the array's
  // size. The packing works on a local copy, which leaves the caller's injury alone.
  int index = 16;
  RECORD_MATCH match = injury.match;
  pack_match_record(&match, &item, &index);
  const CLUB* club = club_at(person->club);
  if (injury.total_days > 100) {
    const PLAYER* p = player_data_of(person);
    if (p && p->world_reputation > 8000) {
      news->add_for_all(&item);
    } else if (transfer_manager) {
      CLUB* clubs[30] = {};
      // The clamp keeps the loop inside the 30 entry array whatever count comes back, a negative
      // one included.
      const int n = std::clamp(transfer_manager->find_interested_clubs(person, 90, clubs, 30), 0, 30);
      for (int i = 0; i < n; ++i)
        if (clubs[i]) news->add_for_club(&item, clubs[i]);
    }
    return;
  }
  if (!club || !club_has_human_manager(club)) return;
  news->add_for_club(&item, club);
  const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(person) : nullptr;
  // The contract can belong to another club than the one he is with now. Both are then told, and
  // the comparison with club stops the same club getting the item twice.
  const CLUB* owner = contract ? club_at(contract->club) : nullptr;
  if (owner && owner != club) news->add_for_club(&item, owner);
}

// Stores nine parameters that build_training_news_text reads back by number: the phase in 0, the
// type in 1, the person in 2 to 7 and the days in 8. The two must be changed together.
void INJURY_MANAGER::post_training_news(const STAFF* person, int phase, int type, int audience, int days) {
  if (!person || !news) return;
  const CLUB* club = club_at(person->club);
  // Audience 0 requires a club with a human manager. Other audiences go on even when the person
  // has no club.
  if (audience == 0 && (!club || !club_has_human_manager(club))) return;
  NEWS_ITEM item(NEWS_BACK_IN_TRAINING, 0);
  const int32_t values[9] = {phase,
                             type,
                             person->id,
                             person->first_name,
                             person->second_name,
                             person->common_name,
                             person->birth_date.get_day_of_year(),
                             person->birth_date.get_year(),
                             days};
  for (int8_t i = 0; i < 9; ++i) item.set_param(i, values[i]);
  // The club's nation decides where the news belongs; a person without a club falls back on his
  // own nationality.
  const NATION* nation = club ? nation_at(club->nation) : nationality_of(person);
  const CONTINENT* continent = nation ? continent_at(nation->continent) : nullptr;
  news->add_for_audience(&item, club, nullptr, nation, continent, audience);
}

// Builds the headline when long_form is 0 and the full story otherwise, from the parameters
// post_training_news stored. A nonzero phase means full training and zero means light training,
// which also gets a sentence on the expected return.
int build_training_news_text(const NEWS_ITEM* item, int long_form, COMP_TEXT* text) {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const int phase = item->get_param(0);
  // Clamped because the type comes from a stored item and indexes kNames later: -3 becomes 0, and
  // a value past the table becomes its last entry.
  const int type = std::clamp(item->get_param(1), 0, INJURY_TYPES - 1);
  const int32_t person = item->get_param(2);
  char name[PERSON_NAME_CAPACITY] = {};
  staff_name_from_indexes(item->get_param(3), item->get_param(4), item->get_param(5), name, sizeof name,
                          long_form ? 1 : 5, person);
  char out[COMP_TEXT_LINE_SIZE] = {};
  if (!long_form) {
    format_text(out, sizeof out,
                phase ? "<%s - Player Name(e.g.Orrin Palsby)> resumes full training"
                      : "<%s - Player Name(e.g.Orrin Palsby)> resumes light training",
                name);
  } else {
    const int g = get_injury_body_part(type);
    const char* illness = type == 0 ? "cold" : type == 1 ? "case of flu" : type == 2 ? "virus infection" : "case of food poisoning";
    char line[COMP_TEXT_LINE_SIZE] = {};
    // Group 0 is worded as an illness below. Group 6 uses the name of the injury itself, and the
    // remaining groups use the group's name, such as "knee injury" for 3.
    if (g != 0) {
      char words[51] = {};
      if (g == 6)
        get_injury_name(type, words, sizeof words, 0);
      else
        get_body_part_name(g, words, sizeof words);
      // The numbers for the {} marks come first in the arguments, then the values for the <>
      // marks, although the player's name stands before both {} marks in the text.
      format_text(line, sizeof line,
                  phase ? "<%s - Player Name(e.g.Orrin Palsby)> has begun full training following his {}<%s - injury name(e.g.foot injury)>{}."
                        : "<%s - Player Name(e.g.Orrin Palsby)> has resumed light training following his {}<%s - Injury name(e.g.foot injury)>{}. ",
                  get_injury_name_form(type), get_injury_name_form(type), name, words);
    } else {
      char tmpl[200];
      // Formatted in two passes. This one inserts the illness and turns %% into %, so the player
      // mark survives as <%s ...> for format_text to fill below.
      std::snprintf(tmpl, sizeof tmpl,
                    phase ? "<%%s - Player Name(e.g.Orrin Palsby)> has begun full training following his %s."
                          : "<%%s - Player Name(e.g.Orrin Palsby)> has resumed light training following his %s. ",
                    illness);
      format_text(line, sizeof line, tmpl, name);
    }
    std::snprintf(out, sizeof out, "%s", line);
    if (!phase) {
      char period[51] = {};
      duration_text(item->get_param(8), period, sizeof period, 1);
      char more[COMP_TEXT_LINE_SIZE] = {};
      format_text(more, sizeof more, "\n\nHe is expected to be back in full training in <%s time period (e.g. a few weeks)>. ",
                  period);
      // The limit is the space left less one byte for the terminator, so a long sentence is cut
      // and doesn't run past the buffer.
      std::strncat(out, more, sizeof out - std::strlen(out) - 1);
    }
  }
  text->set_text(out);
  const STAFF* who = staff_at(person);
  DATE birth;
  birth.set(item->get_param(6), item->get_param(7));
  // The stored index may by now lead to someone else, so names and birth date are compared before
  // linking. Without a match the text stands with no link.
  if (who && name[0] && staff_matches_names(who, item->get_param(3), item->get_param(4), item->get_param(5), &birth))
    text->add_link(name, LINK_PERSON, person);
  return 1;
}

// Tells the match from the injured player's side. It returns 0 and leaves the text unset when the
// injury has no match or either club can't be found.
int build_injured_in_text(const CURRENT_INJURY* injury, COMP_TEXT* text) {
  if (!injury || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const RECORD_MATCH& m = injury->match;
  const CLUB* club = club_at(m.club);
  const CLUB* opponent = club_at(m.opponent);
  if (m.goals_for == -1 || !club || !opponent) return 0;
  const int a = m.goals_for, b = m.goals_against;
  char score[16];
  // The higher figure goes first whoever scored it, and the template says who won: goals_for 1 and
  // goals_against 3 give "3-1" with the defeat wording.
  std::snprintf(score, sizeof score, "%d-%d", std::max(a, b), std::min(a, b));
  const char* tmpl = a > b   ? "  Injured in {}<%s - Team Name(e.g.Falkirk)>{s} <%s - Score(e.g.3-2)> win over {}<%s - Team Name(e.g.Hearts)>{}"
                     : a == b ? "  Injured in {}<%s - Team Name(e.g.Falkirk)>{s} <%s - Score(e.g.3-2)> draw with {}<%s - Team Name(e.g.Hearts)>{}."
                              : "  Injured in {}<%s - Team Name(e.g.Falkirk)>{s} <%s - Score(e.g.3-2)> defeat against {}<%s - Team Name(e.g.Hearts)>{}.";
  char own[27] = {}, other[27] = {};
  // Copied by field size into zeroed buffers, so the text is terminated as long as the field is
  // shorter than 27 bytes. The same buffers serve the links below, which keeps the link text equal
  // to the words shown.
  std::memcpy(own, club->short_name, sizeof club->short_name);
  std::memcpy(other, opponent->short_name, sizeof opponent->short_name);
  char out[COMP_TEXT_LINE_SIZE] = {};
  format_text(out, sizeof out, tmpl, club->short_name_class, club->short_name_class, opponent->short_name_class,
              opponent->short_name_class, own, score, other);
  const COMP_RECORD* comp = comp_at(m.competition);
  if (comp && is_special_comp(comp)) {
    char name[60] = {};
    std::memcpy(name, comp->name, sizeof comp->name);
    char more[80] = {};
    format_text(more, sizeof more, " (<%s - Competition Name>)", name);
    std::strncat(out, more, sizeof out - std::strlen(out) - 1);
  }
  text->set_text(out);
  text->add_link(own, LINK_CLUB, club->id);
  text->add_link(other, LINK_CLUB, opponent->id);
  // A stored match number can outlive its match, so the clubs and the date are checked before the
  // score becomes a link.
  if (match_stats_store && m.stored_match >= 0 &&
      match_stats_store->is_match_of(m.stored_match, m.club, m.opponent, static_cast<int16_t>(m.date.get_day_of_year()),
                                     static_cast<int16_t>(m.date.get_year())))
    text->add_link(score, LINK_MATCH, m.stored_match);
  return 1;
}
