// Physio reports: how sharply a physio judges a player, what he makes of his proneness to
// injury and his fitness, and the report's news item and text.
#include <algorithm>
#include <cstring>
#include <string>

#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/database.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/injury_manager.h"
#include "news/news.h"
#include "news/news_item.h"
#include "news/record_entries.h"
#include "people/coach.h"
#include "people/job_texts.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "search/player_traits.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
constexpr const char* kSource = "physio.cpp";
// An index for non_player_attribute_value, in a different numbering from NON_PLAYER_PHYSIOTHERAPY
// (19), which is a place in the packed list. The two can't be swapped.
constexpr int kPhysiotherapy = 10;

// A player is the physio's own when his club is the physio's, or when his contract is held by that
// club although his club link names another.
bool knows_as_his_own(const STAFF* physio, const STAFF* player) {
  const int32_t club = physio->club;
  // Without this test a physio and a player who both have no club could match on the same negative
  // link.
  if (club < 0) return false;
  if (player->club == club) return true;
  const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(player) : nullptr;
  return c && c->club == club;
}
}  // namespace

// Keeps the order of the club's slots and leaves out a slot that leads to no person or to one
// without a non-player record. A null club gives an empty list.
std::vector<STAFF*> physio_candidates(const CLUB* club) {
  std::vector<STAFF*> out;
  if (!club) return out;
  FOR_EACH_LINK(club->physios, k)
    if (STAFF* s = staff_at(club->physios[k]); s && non_player_data_of(s)) out.push_back(s);
  return out;
}

// Gives 1 under 18, 2 from 18 to 23, 8 from 24 and 4 for a veteran; 0 means there is no player
// record.
int physio_age_class(const STAFF* player) {
  const PLAYER* p = player_data_of(player);
  if (!p) return 0;
  const int n = natural_position_limit(p);
  const int age = player->age;
  // Both limits must be passed. With n = 32 the bound is 35.2, so 36 is the first veteran age;
  // with n = 28 it is 30.8, but the fixed limit holds the class back until 33. This comes first
  // because such ages would otherwise fall into class 8.
  if (age > 1.1 * n && age > 32) return 4;
  if (age < 18) return 1;
  return age >= 24 ? 8 : 2;
}

// An answer of 0 or more from staff_days_to_know is used as it stands. Otherwise the pair's ids
// spread the time, so the same two people get the same number while the ability stays in its band:
// ids adding up to 80 give 10 + 30, and an ability of 100 adds 40, making 80 days.
int physio_days_to_assess(const STAFF* physio, const STAFF* player) {
  int ability = 0;
  if (const int known = staff_days_to_know(physio, player, &ability); known >= 0) return known;
  return (physio->id + player->id) % 35 + 30 + (ability > 140 ? 25 : ability <= 80 ? 55 : 40);
}

// The ids give each pair a fixed offset from -60 to 59, so asking again doesn't change the result.
// Ids adding up to 250 give 10 - 60 = -50, and an attribute of 15 makes that 100. The result can
// be negative, which callers must allow for.
int physio_accuracy(const STAFF* physio, const STAFF* player) {
  const NON_PLAYER* staff = non_player_data_of(physio);
  if (!staff || !player) return 0;
  return (physio->id + player->id) % 120 - 60 + 10 * non_player_attribute_value(physio, staff, kPhysiotherapy);
}

// Either output pointer may be null. If either record is missing, the results are no flags and
// injury -1.
void physio_assess_player(const STAFF* physio, const STAFF* player, uint32_t* flags_out, int32_t* injury_out) {
  uint32_t flags = 0;
  int32_t injury = -1;
  const PLAYER* p = player_data_of(player);
  if (p && non_player_data_of(physio)) {
    int d = physio_accuracy(physio, player);
    const int serious = injury_manager ? injury_manager->get_injury_seriousness(player) : 0;
    int recurring_type = -1;
    const int recurring = injury_manager ? injury_manager->get_last_injury_if_recurring(player, &recurring_type) : 0;
    const int world = p->world_reputation;
    const int n = player->id;
    // Three ways to report a recurring injury: accuracy above a bar of 100 to 139 set by the
    // player's id, with seriousness above 1; a well-known player with seriousness above 2,
    // whatever the accuracy; or low accuracy with a matching remainder. The double remainder keeps
    // a negative d in 0..4: -7 gives 3. This runs before d is cut below, so it uses the full
    // accuracy.
    if ((d > n % 40 + 100 && serious > 1) || (serious > 2 && world > 4750) ||
        (d < n % 120 && ((d % 5) + 5) % 5 == n % 5 && recurring)) {
      flags |= 0x01;
      injury = injury_manager ? injury_manager->get_recurring_type(player) : -1;
    }
    if (knows_as_his_own(physio, player)) {
      const DATE joined = player->club_job_date;
      if (current_date.days_between(joined) < physio_days_to_assess(physio, player)) {
        flags |= 0x10;
        // Taking the smaller value costs at least 50 points: 120 becomes 60 and 80 becomes 30.
        // Halving alone would raise a negative accuracy.
        d = std::min(d / 2, d - 50);
      }
    } else {
      flags |= 0x80;
      // A stronger cut for a player from elsewhere, at least 75 points: 150 becomes 60 and 100
      // becomes 25.
      d = std::min(static_cast<int>(0.4 * d), d - 75);
    }
    // Exactly one of 0x02, 0x04 and 0x08 is set here. An extreme value is recognised only with
    // enough accuracy or reputation, else it is reported as the middle one: proneness 3 needs d
    // above 94, and 18 needs d above 116.
    const int prone = p->injury_proneness;
    if (prone <= 3) flags |= d > 2 * (50 - prone) || world > 4250 ? 0x08 : 0x04;
    else if (prone <= 17) flags |= 0x04;
    else flags |= d > 2 * prone + 80 || world > 4250 ? 0x02 : 0x04;
    // Fitness from 6 to 15 sets no flag, and 0x20 and 0x40 exclude each other. Fitness 16 needs d
    // above 68, fitness 5 needs d above 90; high reputation replaces accuracy only for values
    // above 17 or below 4.
    const int fit = p->natural_fitness;
    if (fit >= 16 && (d > 2 * (50 - fit) || (world > 4750 && fit > 17))) flags |= 0x20;
    else if (fit <= 5 && (d > 2 * fit + 80 || (world > 4750 && fit < 4))) flags |= 0x40;
  }
  if (flags_out) *flags_out = flags;
  if (injury_out) *injury_out = injury;
}

// Makes no report unless both people have a club. The parameter numbers are shared with
// physio_news_text, so a change here must be made there too.
void make_physio_report(const STAFF* physio, const STAFF* player) {
  const CLUB* club = club_of(physio);
  if (!physio || !player || !club || !club_of(player)) return;
  NEWS_ITEM item(NEWS_PHYSIO_REPORT, 0);
  job_texts::put_person(item, 0, physio);
  job_texts::put_person(item, 4, player);
  uint32_t flags = 0;
  int32_t injury = -1;
  physio_assess_player(physio, player, &flags, &injury);
  item.set_param(8, static_cast<int32_t>(flags));
  item.set_param(9, injury);
  item.set_param(10, physio_age_class(player));
  item.set_param(11, player_stay_category(player));
  uint16_t strengths = 0, weaknesses = 0;
  // The player comes first in this call, unlike in the physio functions above.
  spot_player_traits(player, physio, &strengths, &weaknesses);
  item.set_param(12, strengths);
  item.set_param(13, weaknesses);
  const CURRENT_INJURY* now = injury_manager ? injury_manager->get_current_injury(player) : nullptr;
  // -1 stands for no current injury, and physio_news_text tests for exactly that value.
  item.set_param(14, now ? now->type : -1);
  item.set_param(15, now ? now->days_left : -1);
  if (news) news->add_for_club(&item, club);
}

// Part 0 gives the headline, any other part the body. In the format_text calls the values for the
// {} marks come first, in order, then the texts for the <%s> marks; a reworded sentence must keep
// both counts in step.
int physio_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!job_texts::text_args(item, text, kSource, __LINE__)) return 0;
  const job_texts::NAMED physio_full = job_texts::person_named(item, 0, 1);
  const job_texts::NAMED physio_short = job_texts::person_named(item, 0, 5);
  const job_texts::NAMED player_full = job_texts::person_named(item, 4, 1);
  const job_texts::NAMED player_short = job_texts::person_named(item, 4, 5);
  constexpr int kName = 100;
  char out[1600] = "";
  if (part == 0) {
    // Parameters come from a saved item: summed wide so any pair rotates without overflow.
    const int which = static_cast<int>(((int64_t{item->get_param(0)} + item->get_param(4)) % 3 + 3) % 3);
    // A given item keeps its headline: parameters 7 and 12 add up to 19, remainder 1, which picks
    // the second wording.
    if (which == 0)
      format_text(out, sizeof out, "Physio <%s - Physio Name (eg. Brackley)>{} reports on <%s - Player Name (eg. Pelham)>{}",
                  kName, kName, physio_short.text, player_short.text);
    else if (which == 1)
      format_text(out, sizeof out, "<%s - Player Name (eg. Pelham)>{} medical report", kName, player_short.text);
    else
      format_text(out, sizeof out, "<%s - Physio Name (eg. Brackley)>{} gives <%s - Player Name (eg. Pelham)>{} verdict",
                  kName, kName, physio_short.text, player_short.text);
    text->set_text(out);
    job_texts::link_person(text, physio_short);
    job_texts::link_person(text, player_short);
    return 1;
  }
  const uint32_t f = static_cast<uint32_t>(item->get_param(8));
  const int32_t pointed = item->get_param(9), current = item->get_param(14);
  const char* pf = physio_full.text;
  const char* pl = player_full.text;
  char judgement[600] = "";
  // The first match wins, so the pairs with 0x20 and 0x40 must stand before 0x02 alone. A
  // recurring injury that is also the current one is passed over here and told in the injury
  // sentence instead.
  if ((f & 0x01) && pointed != -1 && pointed != current) {
    char injury[100] = "";
    get_injury_name(pointed, injury, sizeof injury, 0);
    const int form = get_injury_name_form(pointed);
    format_text(judgement, sizeof judgement,
                "<%s - Physio Name (eg. Colin Tressell)>{} believes that <%s - Player Name (eg. Tom Brackley)>{} is carrying a recurring {}<%s - Injury String (eg. Groin Injury)>{} which is liable to flair up in the future.",
                kName, kName, form, form, pf, pl, injury);
  } else if ((f & 0x02) && (f & 0x20)) {
    format_text(judgement, sizeof judgement,
                "In his report, physio <%s - Physio Name (eg. Colin Tressell)>{} indicates that he believes <%s - Player Name (eg. Wayne Tillotson)>{} to be a fine athlete who is unfortunately rather prone to injuries.",
                kName, kName, pf, pl);
  } else if ((f & 0x02) && (f & 0x40)) {
    format_text(judgement, sizeof judgement,
                "In his report, physio <%s - Physio Name (eg. Colin Tressell)>{} states his belief that <%s - Player Name (eg. Wayne Tillotson)>{s} difficulty in sustaining his fitness leaves him somewhat prone to injuries.",
                kName, kName, pf, pl);
  } else if (f & 0x02) {
    format_text(judgement, sizeof judgement,
                "In his report, physio <%s - Physio Name (eg. Colin Tressell)>{} has indicated that he believes <%s - Player Name (eg. Wayne Tillotson)>{} is somewhat prone to injuries.",
                kName, kName, pf, pl);
  } else if (f & 0x08) {
    format_text(judgement, sizeof judgement,
                "In his report, physio <%s - Physio Name (eg. Colin Tressell)>{} has indicated that he believes <%s - Player Name (eg. Ray Mulvey)>{} will rarely succumb to injury.",
                kName, kName, pf, pl);
  } else if (current == -1) {
    // Reached with no current injury; the last branch says "long term" because the player is
    // injured now.
    format_text(judgement, sizeof judgement,
                "<%s - Physio Name (eg. Colin Tressell)>{} has indicated in his report that he has no concerns over <%s - Player Name (eg. Ray Mulvey)>{}.",
                kName, kName, pf, pl);
  } else {
    format_text(judgement, sizeof judgement,
                "<%s - Physio Name (eg. Colin Tressell)>{} has indicated in his report that he has no long term concerns over <%s - Player Name (eg. Ray Mulvey)>{}.",
                kName, kName, pf, pl);
  }
  char habits[400] = "";
  if (f == 0) {
    if (item->get_param(12) & 0x20)
      format_text(habits, sizeof habits,
                  "He also mentions that <%s - Player Name eg Ferrante>{s} professional approach to his health should help minimise his injuries in the future.",
                  kName, player_short.text);
    else if (item->get_param(13) & 0x20)
      format_text(habits, sizeof habits,
                  "However he believes that <%s - Player Name eg Ferrante>{} has a very lax approach to his health and diet.",
                  kName, player_short.text);
  }
  char injury_sentence[600] = "";
  if (current != -1) {
    char injury[100] = "", period[40] = "";
    get_injury_name(current, injury, sizeof injury, 0);
    const int form = get_injury_name_form(current);
    duration_text(item->get_param(15), period, sizeof period, 1);
    const char* ps = player_short.text;
    // This wording also serves when the flag is set but no injury type was found. "In addition" is
    // kept for a recurring injury of another type, which the judgement has already described.
    if (!(f & 0x01) || pointed == -1)
      format_text(injury_sentence, sizeof injury_sentence,
                  "<%s - Player Name eg Mulvey>{} currently has {}<%s - Injury string (eg. Cold)>{} and is not expected to be fully fit for at least <%s - Time Period (eg. a week)>.",
                  kName, form, form, ps, injury, period);
    else if (pointed == current)
      format_text(injury_sentence, sizeof injury_sentence,
                  "<%s - Player Name eg Mulvey>{} currently has {}<%s - Injury string (eg. Cold)>{} and is not expected to be fully fit for at least <%s - Time Period (eg. a week)>.\n\nUnfortunately <%s - Physio eg Tressell> believes that the injury is likely to recur in the future.",
                  kName, form, form, ps, injury, period, physio_short.text);
    else
      format_text(injury_sentence, sizeof injury_sentence,
                  "In addition, <%s - Player Name eg Mulvey>{} currently has {}<%s - Injury string (eg. Cold)>{} and is not expected to be fully fit for at least <%s - Time Period (eg. a week)>.",
                  kName, form, form, ps, injury, period);
  }
  std::string body = judgement;
  // An empty part is skipped, so it leaves no blank paragraph.
  for (const char* more : {habits, injury_sentence})
    if (more[0]) body += std::string("\n\n") + more;
  text->set_text(body.c_str());
  // Both forms of each name are linked because the judgement uses the full names and the later
  // sentences the short ones.
  job_texts::link_person(text, physio_full);
  job_texts::link_person(text, physio_short);
  job_texts::link_person(text, player_full);
  job_texts::link_person(text, player_short);
  return 1;
}
