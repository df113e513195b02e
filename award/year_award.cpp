/*
 * Keeps the results of a yearly award and turns each into rewards and a news story.
 * make_year_result packs up to three people and their clubs into a record; set_result stores it in
 * the award's chain, announces it if asked, then raises reputations and adds to staff records.
 * announce puts numbers, not text, into a news item, and news_text later rebuilds headline and
 * body from them. The two must agree on parameter numbers, just as saving and loading must agree
 * on the order of values.
 */
#include "award/year_award.h"

#include <cstdio>

#include "award/award_manager.h"
#include "database/database.h"
#include "news/news.h"
#include "news/news_item.h"
#include "news/press_names.h"
#include "people/player_description.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "tactics/formation.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kYearSource = "year_award";

// ldb-templates
constexpr const char* kYearHeadlines[6] = {
    "<%s - Player name> takes top award",
    "<%s - Player name> named as {}<%s - Award name(e.g.Scottish Player of Year)>{}",
    "Major award for <%s - Player name>",
    "<%s - Player name> scoops big prize",
    "<%s - Player name> wins <%s - Date range(e.g.1998/1999 or 1999)> award",
    "{}<%s - Award name(e.g.Scottish Player of Year)>{} award decided",
};
// ldb-templates
constexpr const char* kYearPlainBody =
    "<%s - Player Name> has won the {}<%s - Award name(e.g.Scottish First Division Player of the Year)>{} award for "
    "<%s - Date range(e.g.1998/1999 or 1999)>.\n\nRunner-up was <%s - Player Name>.";
// By third place (0 none, 1 present), the variant 0..2 and the winner's club (0 none, 1 one).
// ldb-templates
constexpr const char* kYearBodies[2][3][2] = {
    {{"{upper}<%s position name eg Midfielder>{} <%s - Player Name> has won the {}<%s - Award name(e.g.Scottish First "
      "Division Player of the Year)>{} award for <%s - Date range(e.g.1998/1999 or 1999)>.\n\nThe runner-up was <%s - "
      "Player Name>.",
      "{}<%s Club Name eg Celtic>{s} <%s - Player Name> has won the {}<%s - Award name(e.g.Scottish First Division "
      "Player of the Year)>{} award for <%s - Date range(e.g.1998/1999 or 1999)>.\n\nThe runner-up was <%s - Player "
      "Name>."},
     {"<%s - Player Name> is the winner of this year's {}<%s - Award name(e.g.Scottish First Division Player of the "
      "Year)>{} award.\n\nThe {}<%s position name eg Midfielder>{} held off the challenge of <%s - Player Name> who "
      "came second.",
      "{}<%s Club Name eg Celtic>{} {}<%s position name eg Midfielder>{} <%s - Player Name> is the winner of this "
      "year's {}<%s - Award name(e.g.Scottish First Division Player of the Year)>{} award.\n\n<%s player name> held off "
      "the challenge <%s - Player Name> who came second."},
     {"<%s - Player Name> has picked up this year's {}<%s - Award name(e.g.Scottish First Division Player of the "
      "Year)>{} award.\n\n<%s - Player Name> was in second place.",
      "{}<%s Club Name eg Celtic>{s} {}<%s position name eg Midfielder>{} <%s - Player Name> has picked up this year's "
      "{}<%s - Award name(e.g.Scottish First Division Player of the Year)>{} award.\n\n<%s - Player Name> was in second "
      "place."}},
    {{"{upper}<%s position name eg Midfielder>{} <%s - Player Name> has won the {}<%s - Award name(e.g.Scottish First "
      "Division Player of the Year)>{} award for <%s - Date range(e.g.1998/1999 or 1999)>.\n\nRunner-up was <%s - "
      "Player Name>, while <%s - Player Name> came in third place.",
      "{}<%s Club Name eg Celtic>{s} <%s - Player Name> has won the {}<%s - Award name(e.g.Scottish First Division "
      "Player of the Year)>{} award for <%s - Date range(e.g.1998/1999 or 1999)>.\n\nRunner-up was <%s - Player Name>, "
      "while <%s - Player Name> came in third place."},
     {"<%s - Player Name> is the winner of this year's {}<%s - Award name(e.g.Scottish First Division Player of the "
      "Year)>{} award.\n\nThe {}<%s position name eg Midfielder>{} held off the challenge of both <%s - Player Name> and "
      "<%s - Player Name> who came second and third respectively.",
      "{}<%s Club Name eg Celtic>{} {}<%s position name eg Midfielder>{} <%s - Player Name> is the winner of this "
      "year's {}<%s - Award name(e.g.Scottish First Division Player of the Year)>{} award.\n\n<%s player name> held off "
      "the challenge of both <%s - Player Name> and <%s - Player Name> who came second and third respectively."},
     {"<%s - Player Name> has picked up this year's {}<%s - Award name(e.g.Scottish First Division Player of the "
      "Year)>{} award.\n\n<%s - Player Name> came in second, while <%s - Player Name> was behind him in third place.",
      "{}<%s Club Name eg Celtic>{} {}<%s position name eg Midfielder>{} <%s - Player Name> has picked up this year's "
      "{}<%s - Award name(e.g.Scottish First Division Player of the Year)>{} award.\n\n<%s - Player Name> came in "
      "second, while <%s - Player Name> was behind him in third place."}},
};

// The parameters of each place's names, person and club.
constexpr int kYearNamesAt[3] = {3, 8, 14};
// A place takes five parameters in a row, three names, the person and the club: 3 to 7, 8 to 12
// and 14 to 18. The gap at 13 holds the marker. announce writes and news_text reads through these
// tables, so a change here alters the meaning of items already created.
constexpr int kYearPersonAt[3] = {6, 11, 17};
constexpr int kYearClubAt[3] = {7, 12, 18};
}  // namespace

// A null definition leaves the award without a shortlist, and saving and loading then skip that
// part.
YEAR_AWARD::YEAR_AWARD(int32_t slot, int32_t position, int32_t record, int16_t home, int16_t world, int32_t comp,
                       uint8_t span_, const SHORTLIST_DEFINITION* definition, uint8_t show, int32_t player)
    : AWARD(AWARD_YEAR, slot, position, record, home, world, comp, player), span(span_), show_value(show) {
  if (definition) shortlist_ = std::make_unique<AWARD_SHORTLIST>(*definition);
}

// Nothing in the output says whether a shortlist follows. The loading award must have been built
// with or without one just as the saving award was, or the reads after it fall out of step.
void YEAR_AWARD::save_to_disk(std::vector<uint8_t>& out) const {
  put_value(out, first_offset);
  put_value(out, last_offset);
  if (shortlist_) shortlist_->save_to_disk(out);
}

// The offsets are read into locals and checked as a chain in the year file before use. The members
// change at the very end, so a failed load leaves the old offsets in place.
bool YEAR_AWARD::load_from_disk(AWARD_READER& in) {
  int32_t first = -1, last = -1;
  if (!in.value(first)) return in.fail(kYearSource, 112, "YEAR_AWARD::load_from_disk() : Cannot read first offset");
  if (!in.value(last) || !award_chain_ok(in.year_file, sizeof(PAST_YEAR_AWARD), first, last))
    return in.fail(kYearSource, 119, "YEAR_AWARD::load_from_disk() : Cannot read last offset");
  if (shortlist_ && !shortlist_->load_from_disk(in))
    return in.fail(kYearSource, 129, "YEAR_AWARD::load_from_disk() : Cannot create AWARD_SHORTLIST");
  first_offset = first;
  last_offset = last;
  return true;
}

// Empty places are marked with -1, because 0 counts as a valid id. A club is kept only beside a
// person, so a club given for an empty place is dropped. The values array may be null, which gives
// 0 for each place, but the clubs array must exist once a person is present.
PAST_YEAR_AWARD make_year_result(int year, const STAFF* const people[3], const CLUB* const clubs[3],
                                 const int32_t values[3]) {
  PAST_YEAR_AWARD r{};
  r.year = static_cast<int16_t>(year);
  for (int i = 0; i < 3; ++i) {
    PAST_YEAR_PLACE& p = r.places[i];
    const STAFF* s = people[i];
    p.names[0] = s ? s->first_name : -1;
    p.names[1] = s ? s->second_name : -1;
    p.names[2] = s ? s->common_name : -1;
    p.person = s ? s->id : -1;
    p.value = s && values ? values[i] : 0;
    p.club = s && clubs[i] ? clubs[i]->id : -1;
  }
  return r;
}

// The result goes into the chain and the news before the rewards are given. Rewards do not depend
// on announce_it, so a silent result still raises reputations and enters the staff records.
void YEAR_AWARD::set_result(const PAST_YEAR_AWARD& result, int announce_it) {
  if (award_manager) award_manager->add_past_year_award(result, first_offset, last_offset);
  if (announce_it) announce(result);
  // Second and third place take three quarters and half of the values.
  static constexpr double kShare[3] = {1.0, 0.75, 0.5};
  // An empty place is skipped rather than ending the loop, so a missing second place does not cost
  // the third its reward.
  for (int i = 0; i < 3; ++i) {
    const STAFF* person = staff_at(result.places[i].person);
    if (!person) continue;
    const CLUB* club = club_at(result.places[i].club);
    // The cast drops the fraction: a value of 250 gives 250, 187 and 125 for the three places.
    raise_winner_reputation(person, club, static_cast<int>(home_value * kShare[i]),
                            static_cast<int>(world_value * kShare[i]), player_award);
    // Places are recorded as 1 to 3, while the loop counts from 0.
    if (staff_records) staff_records->add_year_award(person, club, award_record, result.year, span, i + 1);
  }
}

// Returns null when there is no award manager, so callers must test the list.
LLIST* YEAR_AWARD::get_past_results() const {
  return award_manager ? award_manager->get_past_year_awards(first_offset, last_offset) : nullptr;
}

// Fills one item and sends it to the award's audience. Slot and position say which award it
// belongs to, and the names are copied in beside the person ids, so the text can use the names as
// they stood at the time of the award.
void YEAR_AWARD::announce(const PAST_YEAR_AWARD& result) const {
  if (!news) return;
  NEWS_ITEM item(NEWS_AWARD, 0);
  item.set_param(0, slot);
  item.set_param(1, position);
  item.set_param(2, result.year);
  for (int i = 0; i < 3; ++i) {
    const PAST_YEAR_PLACE& p = result.places[i];
    for (int k = 0; k < 3; ++k) item.set_param(static_cast<int8_t>(kYearNamesAt[i] + k), p.names[k]);
    item.set_param(static_cast<int8_t>(kYearPersonAt[i]), p.person);
    item.set_param(static_cast<int8_t>(kYearClubAt[i]), p.club);
  }
  // news_text looks for this marker before it uses the varied bodies; an item without it gets the
  // plain one.
  item.set_param(13, AWARD_NEWS_MARKER);
  // The variant is drawn once and stored, so the story reads the same whenever its text is
  // rebuilt.
  const int32_t variant = get_random(3);
  item.set_param(19, variant);
  const STAFF* first = staff_at(result.places[0].person);
  const PLAYER* p = player_data_of(first);
  // A winner with non-player data sets this to 1, which leads news_text to the plain body, as the
  // varied ones speak of a playing position.
  item.set_param(20, non_player_data_of(first) ? 1 : 0);
  if (p) {
    item.set_param(21, get_player_position_code(p));
    item.set_param(22, static_cast<int32_t>(player_style_flags(first, club_at(result.places[0].club))));
  }
  CLUB* interested[30];
  // Clubs are looked up just for a winner with player data; otherwise n is 0 and the loops below
  // do nothing. The limit of 30 must match the array's size.
  const int n = p && transfer_manager ? transfer_manager->find_interested_clubs(first, 218, interested, 30) : 0;
  const STAFF_COMP* r = record();
  const NATION* nation = r ? nation_at(r->nation) : nullptr;
  const CONTINENT* continent = r ? continent_at(r->continent) : nullptr;
  // The award's own audience, then the interested clubs it does not reach.
  if (const COMP_RECORD* division = comp_record()) {
    // The narrowest audience wins: division, then nation, then continent, then everyone. Each
    // branch adds an interested club only if it lies outside that audience, so that a club already
    // reached is not sent the item twice.
    news->add_for_division(&item, division);
    for (int k = 0; k < n; ++k)
      if (interested[k] && interested[k]->division != comp) news->add_for_club(&item, interested[k]);
  } else if (nation) {
    news->add_for_nation(&item, nation);
    for (int k = 0; k < n; ++k)
      if (interested[k] && interested[k]->nation != nation->id) news->add_for_club(&item, interested[k]);
  } else if (continent) {
    news->add_for_continent(&item, continent);
    for (int k = 0; k < n; ++k) {
      const NATION* theirs = interested[k] ? nation_of(interested[k]) : nullptr;
      // A club without a known nation cannot be placed on the continent, so it is treated as not
      // reached and added.
      if (interested[k] && (!theirs || theirs->continent != continent->id)) news->add_for_club(&item, interested[k]);
    }
  } else {
    news->add_for_all(&item);
  }
}

// Part 0 is the headline and any other part the body. With a null item or text it returns 0 and
// writes nothing; otherwise it returns 1, even if the award's record is missing and its name stays
// unset.
int YEAR_AWARD::news_text(const NEWS_ITEM* item, COMP_TEXT* text, int part) const {
  if (!item || !text) return 0;
  const STAFF_COMP* r = record();
  const int year = item->get_param(2);
  int32_t names[3][3];
  int32_t people[3];
  for (int i = 0; i < 3; ++i) {
    award_get_names(item, kYearNamesAt[i], names[i]);
    people[i] = item->get_param(static_cast<int8_t>(kYearPersonAt[i]));
  }
  const CLUB* club = club_at(item->get_param(kYearClubAt[0]));
  const bool varied = item->get_param(13) == AWARD_NEWS_MARKER;
  const int32_t variant = item->get_param(19);
  AWARD_WORDS w;
  // Headlines and bodies ask for different name forms, 5 and 1. An empty place becomes an empty
  // string.
  for (int i = 0; i < 3; ++i) w.persons[i] = people[i] >= 0 ? press_name_of(names[i], people[i], part == 0 ? 5 : 1) : "";
  if (r) {
    w.award = part == 0 ? r->short_name : r->name;
    w.award_class = part == 0 ? r->short_name_class : r->name_class;
  }
  char range[16];
  // With span 1 the year is the one the season ends in: 1999 gives 1998/99 and 2000 gives 1999/00.
  // Adding 100 before the second remainder keeps the last part within 0 to 99 even for a negative
  // year.
  if (span) std::snprintf(range, sizeof range, "%d/%02d", year - span, ((year % 100) + 100) % 100);
  else std::snprintf(range, sizeof range, "%d", year);
  w.range = range;
  if (club) {
    w.club = club->short_name;
    w.club_class = club->short_name_class;
  }
  char position[DESCRIPTION_BUFFER_MIN * 2] = "";
  w.position_class = player_position_description(item->get_param(21), position, sizeof position);
  w.position = position;
  std::string out;
  if (part == 0) {
    // An empty second place (-1) keeps the remainder within 0..5.
    const int32_t v = people[0] + people[1] / std::max<int32_t>(variant, 1);
    // The choice rests on stored numbers, so the headline stays the same on each reading. For
    // winner 100, runner-up 41 and variant 2, v is 100 + 20 = 120 and headline 0 is used. The
    // divisor is at least 1, so variant 0 does not divide by zero and acts like variant 1.
    out = award_text(kYearHeadlines[((v % 6) + 6) % 6], w);
  } else if (!varied || names[0][0] % 10 == 0 || item->get_param(20)) {
    // Besides unmarked items and non-player winners, this serves winners whose first name id is a
    // multiple of 10: with id 120 the stored variant plays no part in the body.
    out = award_text(kYearPlainBody, w);
  } else {
    const int third = people[2] >= 0 ? 1 : 0;
    // A stored variant outside 0 to 2 falls back to 0, which keeps the index inside the table. The
    // other two indexes are 0 or 1 by construction.
    const int v = variant >= 0 && variant <= 2 ? variant : 0;
    out = award_text(kYearBodies[third][v][club ? 1 : 0], w);
  }
  text->set_text(out.c_str());
  // Linking comes after set_text because it works on the finished text. It is given the same name
  // string that was written there, and empty places are passed over.
  for (int i = 0; i < 3; ++i)
    if (people[i] >= 0) award_link_person(text, w.persons[i], press_still_named(people[i], names[i]));
  award_link_club(text, club);
  link_names(text);
  return 1;
}
