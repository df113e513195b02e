// The scouts' work: the evening pass over the requests, the matches they watch, and the
// scout reports that reach the managers as news, with their texts.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "club/finance.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/round_names.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "news/news.h"
#include "news/news_item.h"
#include "news/record_entries.h"
#include "people/player_description.h"
#include "people/scout_manager.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kSource = "scouting.cpp";
// One limit with two uses: daily_update stops after this many searches have judged a requested
// player, and add_report_news packs no more than this many scouts into one item.
constexpr int kMostScoutsAnItem = 3;

const STAFF_CONTRACT* contract_of(const STAFF* person) {
  return contract_manager && person ? contract_manager->get_contract(person) : nullptr;
}

bool is_active_seat(int seat) {
  const STAFF* s = staff_at(seat_person_index(seat));
  return s && s->seat_state == SEAT_ACTIVE && !human_seat_flags(seat).away;
}

// The list is filled because the call wants one, then freed at once; the count alone matters.
// Without a fixture manager or club the answer is false, which daily_update takes as no match to
// wait for.
bool plays_within(const CLUB* club, const DATE& from, const DATE& to) {
  if (!fixture_manager || !club) return false;
  LLIST found;
  found.init();
  const int n = fixture_manager->get_fixtures_between(from.day, from.year, to.day, to.year, club->id, &found, -1, -2, -1);
  found.free_nodes();
  return n > 0;
}

// Puts reports of the same player for the same club next to each other, which send_scout_reports
// needs to find its runs. Reports of kind -1 come before the rest, and the two verdicts settle the
// order inside a run.
bool report_before(const SCOUT_REPORT& a, const SCOUT_REPORT& b) {
  const int ak = a.kind == -1 ? 0 : 1, bk = b.kind == -1 ? 0 : 1;
  if (ak != bk) return ak < bk;
  const int32_t ap = a.player.person, bp = b.player.person;
  if (ap != bp) return ap < bp;
  const int32_t ac = a.receiving_club, bc = b.receiving_club;
  if (ac != bc) return ac < bc;
  if (a.current_verdict != b.current_verdict) return a.current_verdict < b.current_verdict;
  return a.potential_verdict < b.potential_verdict;
}
}  // namespace

// Refuses only when three things meet: a balance under 1000000, a reputation under 5000 and a
// different region. A club with 999999 and reputation 4999 gets 0 for a foreign region, while
// 1000000 in the bank gives 1. A nation that is not found counts as region -1, and a club without
// a finance record is let through.
int SCOUT_MANAGER::can_scout_abroad(int32_t nation, const CLUB* club) {
  if (!club) return 0;
  const CLUB_FINANCE* purse = finance ? finance->get_club_finance(club) : nullptr;
  if (!purse) return 1;
  const NATION* theirs = nation_at(nation);
  const NATION* own = nation_at(club->nation);
  const int their_region = theirs ? theirs->region : -1, own_region = own ? own->region : -1;
  const int64_t balance = purse->balance;
  return balance < 1000000 && club->reputation < 5000 && their_region != own_region ? 0 : 1;
}

// Answers with a code: 0 when a scout's search already covers the player's nation, 1 when a
// request can be made, 2 when there is no basis for one, 3 when a request with fewer than three
// reports is open, 4 when can_scout_abroad refuses. The open request is tested first, so it wins
// over the other answers.
int SCOUT_MANAGER::scout_request_status(const STAFF* person, const CLUB* club) const {
  if (!person) {
    report_failure(kSource, __LINE__);
    return 2;
  }
  const int32_t c = club_or_seat_club(club);
  const CLUB* asking = club_at(c);
  if (!asking) return 2;
  const int open = find_request(person->id, c);
  if (open >= 0 && requests_[static_cast<std::size_t>(open)].reports < 3) return 3;
  const STAFF_CONTRACT* contract = contract_of(person);
  const CLUB* theirs = contract ? club_at(contract->club) : nullptr;
  STAFF* manager = nullptr;
  if (!is_human_managed_club(asking, 1, 1, &manager, nullptr)) manager = const_cast<STAFF*>(drawing_seat());
  if (!theirs || seat_of_person(manager) < 0) return 2;
  bool scouts = false;
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
    const PLAYER_SEARCH* s = get_search(slot, manager);
    if (!s || s->kind() != SEARCH_SCOUT || !s->get_scout()) continue;
    scouts = true;
    if (s->covers_nation(theirs->nation)) return 0;
  }
  if (!scouts) return 2;
  return can_scout_abroad(theirs->nation, asking) ? 1 : 4;
}

// Works in the evening slot alone. Requests are judged into one list of reports, finished ones are
// taken out, the news goes out, the requests are sorted again for the binary search, and then the
// active seats' own searches do their daily work.
int SCOUT_MANAGER::daily_update() {
  if (time_slot != TIME_EVENING) return 0;
  const DATE limit = current_date.add_days(14);
  std::vector<SCOUT_REPORT> reports;
  // The drops are taken out after the walk: the judging marks requests by binary search
  // over this same array while it runs.
  std::vector<bool> drop(requests_.size(), false);
  for (std::size_t i = 0; i < requests_.size(); ++i) {
    const SCOUT_REQUEST r = requests_[i];
    const CLUB* asking = club_at(r.club);
    STAFF* player = staff_at(r.person);
    STAFF* manager = nullptr;
    const STAFF_CONTRACT* contract = contract_of(player);
    if (!asking || !player || !is_human_managed_club(asking, 1, 1, &manager, nullptr) || player->club == r.club ||
        (contract && contract->club == r.club)) {
      drop[i] = true;
      continue;
    }
    const DATE date = r.date;
    const int32_t age = current_date.days_between(date);
    // A request rests for its first 30 days, can be judged from day 31 to day 365, and is dropped
    // on day 366 or once it has three reports.
    if (age > 365 || r.reports >= 3) {
      drop[i] = true;
      continue;
    }
    if (age <= 30) continue;
    if (injury_manager && injury_manager->get_injury_state(player) == 2) {
      drop[i] = true;
      continue;
    }
    const CLUB* theirs = contract ? club_at(contract->club) : nullptr;
    // Without a contract club there is no nation to match a search against. The request is kept
    // and tried again on later evenings until its age drops it.
    if (!theirs) continue;
    const int status = squad_status(*contract);
    const bool irregular = status == SQUAD_STATUS_UNDEFINED || status == SQUAD_STATUS_YOUNGSTER ||
                           status == SQUAD_STATUS_NOT_NEEDED;
    // A match of the player's club within 14 days puts the judging off, so that he may be watched
    // there first. The three squad statuses above do not wait for a fixture.
    if (!irregular && plays_within(theirs, current_date, limit)) continue;
    int made = 0;
    for (int slot = 0; slot < SEARCH_SLOTS && made < kMostScoutsAnItem; ++slot) {
      PLAYER_SEARCH* s = get_search(slot, manager);
      if (!s || !s->covers_nation(theirs->nation)) continue;
      SCOUT_REPORT report;
      s->judge_player(player, &report, JUDGE_UNSEEN_OFFSET, 1, nullptr, nullptr, 0);
      // Counted even when the report comes back with kind -1, so the limit is on players judged,
      // not on reports sent.
      ++made;
      if (report.kind != -1) reports.push_back(report);
    }
    // The request ends here whatever came of it, including when no search covered the nation.
    drop[i] = true;
  }
  std::size_t kept = 0;
  // Closes the gaps in place and keeps the order. The write position cannot pass the read
  // position, so no request is overwritten before it has been looked at.
  for (std::size_t i = 0; i < requests_.size(); ++i)
    if (!drop[i]) requests_[kept++] = requests_[i];
  requests_.resize(kept);
  send_scout_reports(reports);
  sort_requests();
  for (int seat = 15; seat >= 0; --seat) {
    if (!is_active_seat(seat)) continue;
    for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
      // The searches lie in one array, SEARCH_SLOTS to a seat: slot 2 of seat 3 is at 3 *
      // SEARCH_SLOTS + 2. The array may be shorter than sixteen seats need, hence the bound.
      const std::size_t at = static_cast<std::size_t>(seat * SEARCH_SLOTS + slot);
      if (at < searches_.size()) searches_[at]->daily_scouting();
    }
  }
  return 1;
}

int SCOUT_MANAGER::after_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) return 1;
  ++matches_reported_;
  std::vector<SCOUT_REPORT> reports;
  for (int seat = 15; seat >= 0; --seat) {
    if (!is_active_seat(seat) || searches_.size() < static_cast<std::size_t>((seat + 1) * SEARCH_SLOTS)) continue;
    bool drawn[SEARCH_SLOTS] = {};
    for (int left = SEARCH_SLOTS; left > 0;) {
      // Slots are drawn until each has had its turn, so no search is favoured by its place. A
      // repeated draw is thrown away without lowering the counter, and the loop ends once
      // SEARCH_SLOTS different slots have been seen.
      const int slot = get_random(SEARCH_SLOTS);
      if (drawn[slot]) continue;
      drawn[slot] = true;
      --left;
      searches_[static_cast<std::size_t>(seat * SEARCH_SLOTS + slot)]->watch_match(fixture, record, &reports);
    }
  }
  send_scout_reports(reports);
  return 1;
}

// True when a watched club plays, or when a requested player's club or national side plays and
// nothing found here keeps him out: work permit, injury, suspension, international duty or
// eligibility. The first such player settles it.
int SCOUT_MANAGER::is_match_of_interest(const FIXTURE* fixture) const {
  if (!fixture || fixture->comp_id < 0) return 0;
  if (is_watched_club(fixture->home_id) || is_watched_club(fixture->away_id)) return 1;
  for (const SCOUT_REQUEST& r : requests_) {
    const STAFF* p = staff_at(r.person);
    if (!p) continue;
    const int32_t own = p->club, national = p->national_team;
    int32_t side = -1;
    if (fixture->home_id == own || fixture->home_id == national) side = fixture->home_id;
    else if (fixture->away_id == own || fixture->away_id == national) side = fixture->away_id;
    if (side < 0) continue;
    const CLUB* team = club_at(side);
    if (!team) continue;
    if (!is_national_team(team) && transfer_manager && transfer_manager->lacks_work_permit(p, team, 0)) continue;
    if (injury_manager && injury_manager->get_injury_state(p) == 2) continue;
    if (discipline && discipline->is_player_suspended(p, fixture->comp_id, 1, fixture)) continue;
    // Away with his national squad he is not there to be seen at his club's match.
    if (player_international_status(p, current_date, team)) continue;
    // A result of 0 from check_player_eligible means he can play. Without a transfer manager the
    // match counts as worth watching.
    if (!transfer_manager || transfer_manager->check_player_eligible(p, fixture) == 0) return 1;
  }
  return 0;
}

// Sorts a copy and sends one item for each run of equal club and player. Two reports on a player
// for club 5 and one on him for club 9 become two items, the first naming two scouts.
void SCOUT_MANAGER::send_scout_reports(const std::vector<SCOUT_REPORT>& reports) {
  if (reports.empty()) return;
  std::vector<SCOUT_REPORT> sorted(reports);
  std::stable_sort(sorted.begin(), sorted.end(), report_before);
  for (std::size_t i = 0; i < sorted.size();) {
    std::size_t j = i + 1;
    while (j < sorted.size() && sorted[j].receiving_club == sorted[i].receiving_club &&
           sorted[j].player.person == sorted[i].player.person)
      ++j;
    add_report_news(&sorted[i], static_cast<int>(j - i));
    i = j;
  }
}

void SCOUT_MANAGER::add_report_news(const SCOUT_REPORT* first, int size) {
  if (!first || size <= 0) return;
  const int n = std::min(size, kMostScoutsAnItem);
  NEWS_ITEM item(NEWS_SCOUT_REPORT, 0);
  int at = 0;
  // The position is shared with pack_value_record and pack_match_record, which move it on through
  // the pointer. The parameters are found by position, so a new one in the middle shifts those
  // behind it.
  auto param = [&](int32_t v) { item.set_param(static_cast<int8_t>(at++), v); };
  param(n);
  param(first->kind);
  const RECORD_VALUE player = first->player;
  pack_value_record(&player, &item, &at);
  param(first->age);
  param(first->position);
  param(first->receiving_club);
  const RECORD_MATCH match = first->match;
  pack_match_record(&match, &item, &at);
  param(first->match_flag);
  param(first->reserve_flag);
  param(first->permit_verdict);
  param(first->permit_obtainable);
  for (int k = 0; k < n; ++k) {
    const SCOUT_REPORT& r = first[k];
    param(r.scout.person);
    param(r.scout.first_name);
    param(r.scout.second_name);
    param(r.scout.common_name);
    // Both verdicts share one parameter: current 4 and potential 6 give 38, which splits again
    // into 38 / 8 = 4 and 38 % 8 = 6. This holds while the potential verdict stays within 0 to 7.
    param(r.current_verdict * 8 + r.potential_verdict);
  }
  param(SCOUT_STYLE_MARKER);
  const CLUB* club = club_at(first->receiving_club);
  param(static_cast<int32_t>(player_style_flags(staff_at(player.person), club)));
  if (news && club) news->add_for_club(&item, club);
}
