/*
 * Holds what the kinds of award share: binding an award to its records, raising a winner's
 * reputation, checking saved references and filling news texts. A news text is made in two steps:
 * award_text puts the words into a template, and once the result is set on the COMP_TEXT the link
 * functions mark the names in it. The check functions judge indexes and file offsets read from a
 * save before they are followed.
 */
#include "award/award.h"

#include <algorithm>
#include <cstring>

#include "database/database.h"
#include "news/news_item.h"
#include "news/press_names.h"
#include "people/manager_manager.h"
#include "people/player_regen.h"
#include "platform/comp_text.h"
#include "search/shortlist_manager.h"
#include "transfer/transfer_manager.h"

// AWARD_NO_COMP and a missing competition are both stored as -1, so bound_ is worked out from the
// argument and not from the member. With a valid record, -2 gives a bound award without a
// competition, while an index that comp_at does not find leaves the award unbound.
AWARD::AWARD(uint8_t kind_, int32_t slot_, int32_t position_, int32_t record, int16_t home, int16_t world,
             int32_t comp_, int32_t player)
    : kind(kind_),
      award_record(record),
      comp(comp_ == AWARD_NO_COMP ? -1 : comp_),
      slot(slot_),
      position(position_),
      home_value(home),
      world_value(world),
      player_award(player),
      bound_(staff_comp_at(record) != nullptr && (comp_ == AWARD_NO_COMP || comp_at(comp_) != nullptr)) {}

// The base saves no bytes and reads none, so its two halves agree; a kind that overrides one must
// override the other to match.
void AWARD::save_to_disk(std::vector<uint8_t>&) const {}
bool AWARD::load_from_disk(AWARD_READER&) { return true; }
int AWARD::news_text(const NEWS_ITEM*, COMP_TEXT*, int) const { return 1; }

const STAFF_COMP* AWARD::record() const { return staff_comp_at(award_record); }
const COMP_RECORD* AWARD::comp_record() const { return comp_at(comp); }

void AWARD::link_names(COMP_TEXT* text) const {
  const STAFF_COMP* r = record();
  if (!text || !r) return;
  if (r->name[0]) text->add_link(r->name, LINK_AWARD, r->id);
  // A short name equal to the long one would only link the same words twice.
  if (r->short_name[0] && std::strcmp(r->short_name, r->name) != 0) text->add_link(r->short_name, LINK_AWARD, r->id);
}

namespace {
// The three figures in record order: offsets 9, 11, 13 of PLAYER and 8, 10, 12 of
// NON_PLAYER. The first is what the person's club and nation see ("current"): the
// home value in his own nation, else halfway to the world value; the second is
// always the home value, the third the world value.
template <class Record>
void raise_figures(Record& r, bool at_home, int home, int world) {
  // Each value is halved before the sum: 1500 at home and 750 in the world give 750 + 375 = 1125
  // for a winner abroad. Two odd values lose one, as 5 and 5 give 4. The max calls below mean that
  // a lesser award never lowers a figure.
  const int current = at_home ? home : home / 2 + world / 2;
  r.world_reputation = static_cast<int16_t>(std::max<int>(r.world_reputation, world));
  r.home_reputation = static_cast<int16_t>(std::max<int>(r.home_reputation, current));
  r.current_reputation = static_cast<int16_t>(std::max<int>(r.current_reputation, home));
}
}  // namespace

const PLAYER* playing_record_of(const STAFF* person) {
  return PLAYER_REGEN::retirement_state(person) == RETIREMENT_RETIRED ? nullptr : player_data_of(person);
}

void raise_winner_reputation(const STAFF* person, const CLUB* club, int home, int world, int player_award) {
  if (!person) return;
  // A winner without a club counts as being abroad.
  const bool at_home = club && club->nation >= 0 && club->nation == person->nationality;
  if (player_award) {
    PLAYER* p = player_data_of(person);
    if (!p) return;
    raise_figures(*p, at_home, home, world);
    if (transfer_manager) transfer_manager->get_shortlist_manager()->spread_interest(person, 1);
    return;
  }
  NON_PLAYER* n = non_player_data_of(person);
  if (!n) return;
  raise_figures(*n, at_home, home, world);
  if (club && manager_manager) {
    manager_manager->change_confidence(club, 0, 1000);
    const int security = manager_manager->get_job_security(club);
    // Tops up what the rise of 1000 left short: a security of 5000 gets 1500 more. At zero or
    // below, and from 6500 up, nothing is added.
    if (security > 0 && security < 6500) manager_manager->change_confidence(club, 0, 6500 - security);
  }
}

bool award_club_ok(int32_t club) { return club == -1 || (club >= 0 && club < db_club_count); }

bool award_names_ok(int32_t first, int32_t second, int32_t common) {
  const int32_t names[3] = {first, second, common};
  const int32_t counts[3] = {db_first_name_count, db_second_name_count, db_common_name_count};
  for (int i = 0; i < 3; ++i)
    if (names[i] != -1 && (names[i] < 0 || names[i] >= counts[i])) return false;
  return true;
}

bool award_chain_ok(const std::vector<uint8_t>* file, int32_t record_size, int32_t first, int32_t last) {
  if (first == -1 && last == -1) return true;
  if (!file || first < 0 || last < 0) return false;
  // Each record is followed by the 4-byte offset of the next one. A PAST_YEAR_AWARD of 74 bytes
  // makes elements of 78, so they start at 0, 78, 156 and so on.
  const int64_t element = int64_t{record_size} + 4;
  const int64_t size = static_cast<int64_t>(file->size());
  auto holds = [&](int64_t at) { return at >= 0 && at % element == 0 && at + element <= size; };
  auto next_of = [&](int64_t at) {
    int32_t next = -1;
    std::memcpy(&next, file->data() + at + record_size, 4);
    return next;
  };
  // Both ends must pass before the walk, since next_of reads the file without checking its offset.
  if (!holds(first) || !holds(last)) return false;
  int64_t at = first;
  // A sound chain visits an element at most once, so ten elements allow eleven rounds, and a walk
  // that uses them up has gone round in a loop. A -1 met before last fails holds and ends the
  // walk.
  for (int64_t walked = 0; walked <= size / element; ++walked) {
    const int32_t next = next_of(at);
    if (at == last) return next == -1;
    if (!holds(next)) return false;
    at = next;
  }
  return false;  // a loop
}

std::string award_text(const char* tmpl, const AWARD_WORDS& w) {
  int next_person = 0;
  // The tests run from the top and the earliest match wins. The exact "<%s player name" is
  // compared in its own case and must stand before the general "player name" test, which would
  // otherwise use up the next person. That test takes the persons in turn and stays on the third.
  // A comment that matches nothing leaves the value as it was.
  return press_fill(tmpl, [&](const std::string& comment, std::string* value, int* cls) {
    std::string lower = comment;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower.find("award name") != std::string::npos) {
      *value = w.award;
      *cls = w.award_class;
    } else if (lower.find("club name") != std::string::npos) {
      *value = w.club;
      *cls = w.club_class;
    } else if (lower.find("month name") != std::string::npos) {
      *value = w.month;
    } else if (lower.find("position name") != std::string::npos) {
      *value = w.position;
      *cls = w.position_class;
    } else if (lower.find("date range") != std::string::npos) {
      *value = w.range;
    } else if (lower.find("number") != std::string::npos) {
      *value = w.number;
    } else if (comment == "<%s player name") {
      *value = w.persons[0];
    } else if (lower.find("player name") != std::string::npos) {
      *value = w.persons[std::min(next_person++, 2)];
    }
  });
}

void award_link_person(COMP_TEXT* text, const std::string& name, const STAFF* person) {
  if (text && person && !name.empty()) press_link_words(text, name.c_str(), LINK_PERSON, person->id);
}

void award_link_club(COMP_TEXT* text, const CLUB* club) {
  // The club is linked only where its short name really stands in the text.
  if (text && club && club->short_name[0] && text->get_text() && std::strstr(text->get_text(), club->short_name))
    press_link_words(text, club->short_name, LINK_CLUB, club->id);
}

// Fills three parameters in a row, so a call with 7 writes 7, 8 and 9. award_get_names reads them
// back in the same order.
void award_put_names(NEWS_ITEM& item, int at, const STAFF* person) {
  item.set_param(static_cast<int8_t>(at), person ? person->first_name : -1);
  item.set_param(static_cast<int8_t>(at + 1), person ? person->second_name : -1);
  item.set_param(static_cast<int8_t>(at + 2), person ? person->common_name : -1);
}

void award_get_names(const NEWS_ITEM* item, int at, int32_t names[3]) {
  for (int i = 0; i < 3; ++i) names[i] = item ? item->get_param(static_cast<int8_t>(at + i)) : -1;
}
