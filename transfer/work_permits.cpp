// Work permits: who needs one at a club of the UK and Irish region, how an application is
// decided, the permits held and what becomes of them when their holders move or stay.
#include <algorithm>
#include <bit>

#include "comp/fifa_rankings.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/club.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/nationality.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/staff.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

namespace {
// Keeps the list of work permits and decides applications for them. A permit is a record in
// permits_ paired with a flag in its holder's transfer info, and a lookup needs both. The list is
// kept sorted by person with removed records last, because lookups are binary searches.
// lacks_work_permit says whether a permit is needed and decide_work_permit weighs the case; a
// refusal closes the offer or turns a part-exchange player into cash. Recent internationals sit in
// a 16-bit word per person, bit 0 the latest, which is shifted up to the nation's counter before
// it is read or marked.
constexpr const char* kPermitSource = "work_permits";
constexpr int kJobPlayer = 11;
constexpr int kRecordedMatches = 16;

bool needs_permits(const NATION* nation) { return nation && nation->region == WORK_PERMIT_REGION; }

// The word shifted by the internationals since it was brought up to date: a gap of 16 or
// more leaves none of the old ones in it.
uint16_t shifted(uint16_t word, int gap) { return gap >= kRecordedMatches ? 0 : static_cast<uint16_t>(word << gap); }

// Returns the caller's own value when the nation has no record. decide_work_permit passes the
// stored counter, so the gap is then 0 and the word stays unshifted.
int nation_counter(int32_t nation, int otherwise) {
  if (!national_teams || nation < 0 || nation >= national_teams->nation_count()) return otherwise;
  return national_teams->record(nation).internationals;
}

bool permit_before(const WORK_PERMIT& a, const WORK_PERMIT& b) {
  // A removed record (-1) sorts after every valid one.
  if ((a.person < 0) != (b.person < 0)) return b.person < 0;
  return a.person < b.person;
}
}  // namespace

void TRANSFER_MANAGER::sort_work_permits() { std::stable_sort(permits_.begin(), permits_.end(), permit_before); }

// With any_permit set, only the club's nation and the person's nationality count; the contract and
// any permit held are ignored. move_work_permit and prepare_new_game ask it that way, because they
// set up the permit themselves.
bool TRANSFER_MANAGER::lacks_work_permit(const STAFF* person, const CLUB* club, int any_permit) const {
  const NATION* nation = club ? nation_at(club->nation) : nullptr;
  if (!nation) return false;
  if (!person) {
    report_failure(kPermitSource, __LINE__);
    return false;
  }
  if (!needs_permits(nation) || counts_as_eu_player_in(person, nullptr)) return false;
  if (any_permit) return true;
  const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(person) : nullptr;
  // A permit on record helps only under a fixed-term contract; without one he needs a fresh
  // decision even if he holds a permit.
  if (!contract || contract_type(*contract) != CONTRACT_FIXED_TERM) return true;
  return find_work_permit(person) == nullptr;
}

const WORK_PERMIT* TRANSFER_MANAGER::find_work_permit(const STAFF* person) const {
  if (!person || person->id < 0 || person->id >= db_staff_count) return nullptr;
  // The flag spares the search for people without a permit. A record whose flag is clear is not
  // found, so both must be changed together.
  if (static_cast<std::size_t>(person->id) >= staff_info_.size() ||
      !(staff_info_[static_cast<std::size_t>(person->id)].flags & STAFF_INFO_PERMIT))
    return nullptr;
  // The search looks at the valid records only: the removed ones lie after them.
  const auto valid_end = std::partition_point(permits_.begin(), permits_.end(),
                                              [](const WORK_PERMIT& p) { return p.person >= 0; });
  // By value: the packed record's field takes no reference.
  const int32_t id = person->id;
  const auto at = std::lower_bound(permits_.begin(), valid_end, id,
                                   [](const WORK_PERMIT& p, int32_t key) { return p.person < key; });
  // lower_bound gives the first id not below the one sought, so the match must still be checked.
  // The pointer holds only until permits_ is changed or sorted.
  return at != valid_end && at->person == id ? &*at : nullptr;
}

WORK_PERMIT* TRANSFER_MANAGER::permit_of(const STAFF* person) { return const_cast<WORK_PERMIT*>(find_work_permit(person)); }

// With sort 0 the new record stays at the end, out of order, and the caller must sort before the
// next lookup. That suits adding many at once, as prepare_new_game does.
void TRANSFER_MANAGER::add_work_permit(const STAFF* person, int32_t nation, int year, int sort) {
  STAFF_TRANSFER_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info) return;
  permits_.push_back({person->id, 0, 0, static_cast<uint16_t>(std::clamp(year, 0, 0xFFFF)), nation});
  info->flags |= STAFF_INFO_PERMIT;
  if (sort) sort_work_permits();
}

void TRANSFER_MANAGER::move_work_permit(const STAFF* person, const CLUB* club) {
  if (!person) return;
  WORK_PERMIT* permit = permit_of(person);
  // He needs a permit at the new club: make one or carry over the one he has. Otherwise, or with
  // no club, any permit he holds is dropped below.
  if (club && lacks_work_permit(person, club, 1)) {
    if (!permit) {
      add_work_permit(person, club->nation, current_date.get_year(), 1);
      return;
    }
    const NATION* there = nation_at(club->nation);
    if (!there) {
      report_failure(kPermitSource, __LINE__);
      return;
    }
    // Within the region the years he has spent there count on; from outside they start again.
    if (permit->nation != club->nation && (!needs_permits(nation_at(permit->nation)) || !needs_permits(there)))
      permit->year = static_cast<uint16_t>(current_date.get_year());
    // The record of games starts afresh at the new club, even when the years count on.
    permit->played = permit->missed = 0;
    permit->nation = club->nation;
    return;
  }
  if (!permit) return;
  *permit = permits_.back();
  // The last record has been copied over the dropped one, which breaks the order, so the sort must
  // follow. permit no longer points to his record from here on.
  permits_.pop_back();
  sort_work_permits();
  if (STAFF_TRANSFER_INFO* info = staff_info(person->id))
    info->flags = static_cast<uint8_t>(info->flags & ~STAFF_INFO_PERMIT);
}

// Ends permits in two passes: records are marked with person -1 during the loop, then sorted to
// the back and popped, so the vector keeps its size while it is being walked.
void TRANSFER_MANAGER::expire_work_permits() {
  bool marked = false;
  const int year = current_date.get_year();
  for (WORK_PERMIT& p : permits_) {
    STAFF* holder = staff_at(p.person);
    if (!holder) continue;
    // A permit of 2001 lasts through 2005 (4 years) and ends in 2006 (5 years), when its nation
    // becomes his second nationality.
    const bool citizen = year - p.year > 4;
    // A player short of his five years keeps the permit. Anyone without player data loses it at
    // the first run, with no new nationality.
    if (!citizen && player_data_of(holder)) continue;
    if (citizen) holder->second_nationality = p.nation;
    if (STAFF_TRANSFER_INFO* info = staff_info(p.person))
      info->flags = static_cast<uint8_t>(info->flags & ~STAFF_INFO_PERMIT);
    p.person = -1;
    marked = true;
  }
  if (!marked) return;
  sort_work_permits();
  while (!permits_.empty() && permits_.back().person < 0) permits_.pop_back();
}

// Runs the tests from the strongest claim to the weakest and stops at the first that settles the
// case. With estimate set, some limits are moved at random, so two calls may differ. Calling it
// can also bring the person's internationals word and counter up to date, so it is not a pure
// query.
bool TRANSFER_MANAGER::decide_work_permit(const STAFF* person, const CONTRACT_OFFER* offer, const WORK_PERMIT* permit,
                                          int estimate) {
  if (!person) return false;
  // 1. A permit he holds is renewed on a good record of games.
  if (!permit) permit = find_work_permit(person);
  if (permit) {
    // Fewer than four games missed is enough, else he must have played more than three for each
    // one missed: 13 played and 4 missed passes (13 > 12), 12 and 4 does not.
    const bool renewed = permit->played > 3 * permit->missed || permit->missed < 4;
    const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(person) : nullptr;
    // Without an offer a good record settles it, while a poor one only sends him on to the general
    // tests below.
    if (!offer) {
      if (renewed) return true;
    } else if (contract && contract_type(*contract) == CONTRACT_FIXED_TERM) {
      // Under a fixed-term contract his record matters only when the new terms end later; terms
      // that do not extend it are granted outright.
      return offer->terms.end.is_after(contract->end) ? renewed : true;
    } else if (contract && offer->terms.club != contract->club) {
      return renewed;
    }
  }
  // 2. Staff of standing.
  const PLAYER* data = player_data_of(person);
  // Someone without player data is judged on reputation alone, and the tests below, which read
  // that data, are never reached.
  if (!data) {
    const NON_PLAYER* staff = non_player_data_of(person);
    return staff && staff->world_reputation > 160;
  }
  // 3-5. His fame, his wage, his promise.
  if (estimate) {
    const int spread = get_random(1000);
    if (data->world_reputation > 8000 + spread) return true;
  } else if (data->world_reputation > 8500) {
    return true;
  }
  if (offer && offer->terms.wage > 34999) return true;
  if (person->age < 24 && data->potential_ability > 190) return true;
  // 6-7. His caps.
  if (person->international_caps < 5) return false;
  const NATION* nation = nation_at(person->nationality);
  if (person->international_caps > 20 && nation && nation->reputation > 3000 && person->age < 32) return true;
  // 8-10. His part in his nation's recent internationals.
  STAFF_TRANSFER_INFO* info = staff_info(person->id);
  if (!info) return false;
  // The gap is the number of internationals his nation has played since his word was last updated.
  // With 40 stored and 43 now, three empty places are shifted in at the low end.
  const int now = nation_counter(person->nationality, info->international_counter);
  const int gap = now - info->international_counter;
  // A counter that went back has wrapped: the word stays as it was.
  if (gap > 0) info->internationals = shifted(info->internationals, gap);
  // Stored even when the word was left alone, so the next call measures from here and does not
  // shift twice for the same matches.
  info->international_counter = static_cast<int16_t>(now);
  int looked_at = kRecordedMatches;
  // Before 2002 all sixteen places are looked at. From then on it is the number of matches the
  // ranking counts over the past two years, at most 16, or 0 when the nation or ranking is not
  // there.
  if (current_date.get_year() >= 2002) {
    const FIFA_RANKINGS* ranking = national_teams ? national_teams->ranking() : nullptr;
    const int month = current_date.get_month(), year = current_date.get_year();
    looked_at = nation && ranking ? std::min(ranking->count_matches_between(nation, month, year - 2, month, year),
                                             kRecordedMatches)
                                  : 0;
  }
  // Keeps the newest looked_at bits: 10 matches give 0x3FF. Sixteen is handled apart as the full
  // word.
  const uint32_t window = looked_at >= kRecordedMatches ? 0xFFFFu : (1u << looked_at) - 1u;
  const int played = std::popcount(static_cast<uint32_t>(info->internationals) & window);
  // 11-12. Enough of them.
  if (!estimate) {
    if (played > 11) return true;
    // No matches to judge by means refusal, and it also keeps the division below from dividing by
    // zero.
    if (looked_at == 0) return false;
    // Whole-number percentage, strictly above 70: 7 of 10 gives 70 and fails, 8 of 10 passes, and
    // 5 of 7 gives 71 and passes.
    return played * 100 / looked_at > 70;
  }
  // An estimate blurs both limits, each by the difference of two draws, so they can move up or
  // down.
  const int less = get_random(3);
  const int more = get_random(3);
  if (played > 11 - less + more) return true;
  if (looked_at == 0) return false;
  const int lower = get_random(10);
  const int higher = get_random(10);
  return played * 100 / looked_at > 70 - lower + higher;
}

// Looks at both directions of the deal: the person at the buying club, and the exchange players at
// the club that owns him.
bool TRANSFER_MANAGER::offer_needs_work_permit(const TRANSFER_OFFER* offer) const {
  if (!offer) return false;
  const STAFF* person = staff_at(offer->person);
  if (lacks_work_permit(person, club_at(offer->buying_club), 0)) return true;
  const CLUB* owner = market_people::owning_club(person);
  for (const PART_EXCHANGE& e : offer->exchange_players)
    if (const STAFF* player = staff_at(e.person); player && lacks_work_permit(player, owner, 0)) return true;
  return false;
}

// Returns false only for a null offer or when the person himself is refused, which closes the
// offer. A refused exchange player changes the deal but does not end it.
bool TRANSFER_MANAGER::process_permit_applications(TRANSFER_OFFER* offer, int quiet) {
  if (!offer) return false;
  STAFF* person = staff_at(offer->person);
  const CLUB* buyer = club_at(offer->buying_club);
  const CLUB* owner = market_people::owning_club(person);
  // 2. The person at the buying club.
  if (person && lacks_work_permit(person, buyer, 0)) {
    const CONTRACT_OFFER* terms = contract_manager ? contract_manager->has_offer_from(person, buyer) : nullptr;
    // Decided only once the buying club has contract terms with him; until then the offer passes
    // through unjudged.
    if (terms && !decide_work_permit(person, terms, nullptr, 0)) {
      offer->state = TRANSFER_STATE_CLOSED;
      close_contract_offers(offer);
      shortlists_.clear_offer_link(person, buyer);
      // The exchange players were to join the owning club, so their links are cleared on that
      // club's shortlist, not the buyer's.
      for (const PART_EXCHANGE& e : offer->exchange_players) shortlists_.clear_offer_link(staff_at(e.person), owner);
      schedule_decision(offer, 10, 0);
      return false;
    }
  }
  // 3. Each part-exchange player at the selling club; one refused is paid for in cash.
  const std::vector<PART_EXCHANGE> players = offer->exchange_players;
  // Walks a copy, since take_out_of_exchange is called on the offer inside the loop and erasing
  // from the vector being walked would break the iteration.
  for (const PART_EXCHANGE& e : players) {
    const STAFF* player = staff_at(e.person);
    if (!player || !contract_manager || !lacks_work_permit(player, owner, 0)) continue;
    const CONTRACT_OFFER* terms = contract_manager->has_offer_from(player, owner);
    if (!terms || decide_work_permit(player, terms, nullptr, 0)) continue;
    take_out_of_exchange(offer, player);
    offer->fee = static_cast<int32_t>(std::clamp<int64_t>(int64_t{offer->fee} + player->value, INT32_MIN, INT32_MAX));
  }
  // 4. The terms go on to the confirmations.
  if (!quiet) check_all_terms_agreed(offer);
  return true;
}

// Shifts the word to the given match and sets bit 0 for it. With counter 40 and word 101 in
// binary, match 42 gives 10101: match 41 is left empty. A second call for the same match changes
// nothing.
void TRANSFER_MANAGER::record_international_appearance(const STAFF* person, int internationals) {
  STAFF_TRANSFER_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info) return;
  const int gap = internationals - info->international_counter;
  if (gap > 0) info->internationals = shifted(info->internationals, gap);
  info->internationals = static_cast<uint16_t>(info->internationals | 1u);
  info->international_counter = static_cast<int16_t>(internationals);
}

// Sets up everyone's internationals word and the permits of players already in place. It needs
// size_info first, because the loop indexes staff_info_ by staff number without a check.
void TRANSFER_MANAGER::prepare_new_game() {
  size_info();
  const int year = current_date.get_year();
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF* s = &db_staff[i];
    STAFF_TRANSFER_INFO& info = staff_info_[static_cast<std::size_t>(i)];
    // 1. His recent internationals, as his caps suggest.
    info.internationals = s->international_caps > 13 ? 0x3FFF : s->international_caps > 5 ? 0x1FFF : 0;
    // Starts level with the nation's counter, so matches counted before the game began do not
    // shift the word.
    info.international_counter = static_cast<int16_t>(nation_counter(s->nationality, 0));
    // 2. A player in place who needs a permit: his years in the nation decide.
    const CLUB* club = club_at(s->club);
    if (s->club_job != kJobPlayer || !club || !lacks_work_permit(s, club, 1)) continue;
    int since = s->club_job_date.get_year();
    // His career from the latest spell back, while it stays in the nation.
    if (player_stats) {
      const std::vector<CAREER_ENTRY> career = player_stats->stored_entries(s);
      for (auto e = career.rbegin(); e != career.rend(); ++e) {
        const CLUB* at = club_at(e->club);
        if (!at) continue;
        // Stops at the latest spell in another nation, so earlier years here do not count. Clubs
        // that cannot be found are passed over without ending the run.
        if (at->nation != club->nation) break;
        since = std::min<int>(since, e->season);
      }
    }
    // Same limit as expire_work_permits: in 2006, a start in 2001 gives the nationality, while a
    // start in 2002 gives a permit dated 2002 that still has a year to run.
    if (year - since >= 5)
      s->second_nationality = club->nation;
    else
      add_work_permit(s, club->nation, since, 0);
  }
  // The permits were added unsorted, so this must run before anything looks one up.
  sort_work_permits();
}
