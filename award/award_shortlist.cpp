/*
 * Takes a vote from nominees to winners. Candidates are added until the list is full, open_voting
 * puts them in name order and sends the invitations, cast_vote records a human seat's vote, and
 * count_votes adds the computer votes and ranks the nominees. Seat votes are stored as indexes
 * into candidates_, so they hold only while that vector keeps its order: the sort by name belongs
 * before the first vote and the count after the last.
 */
#include "award/award_shortlist.h"

#include <algorithm>
#include <string>

#include "award/award_manager.h"
#include "award/month_ratings.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/person_names.h"
#include "news/news.h"
#include "news/news_item.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
constexpr const char* kShortlistSource = "award_shortlist";

bool shortlist_date_ok(const DATE& d) { return d.day >= -1 && d.day <= 365; }
}  // namespace

AWARD_SHORTLIST::AWARD_SHORTLIST(const SHORTLIST_DEFINITION& definition)
    : capacity_(definition.capacity), definition_(definition) {
  candidates_.reserve(capacity_);
  // -1 marks a seat that has not voted, because 0 is already the index of the first nominee.
  std::fill(std::begin(seat_votes_), std::end(seat_votes_), int16_t{-1});
}

// The register index and the decision date are left alone, so a list that is filled again keeps
// its place in the manager's register.
void AWARD_SHORTLIST::clear() {
  candidates_.clear();
  std::fill(std::begin(seat_votes_), std::end(seat_votes_), int16_t{-1});
}

// The result tells the caller whether the list is full, not whether this person was added. With a
// capacity of 3 the third call adds and returns true; a fourth reports, adds nothing and still
// returns true. The same person is not looked for, so adding him twice makes two entries.
bool AWARD_SHORTLIST::add_candidate(const STAFF* person, const CLUB* club, float rating) {
  if (candidates_.size() >= capacity_) {
    report_failure(kShortlistSource, 191);
    return true;
  }
  if (!person) {
    report_failure(kShortlistSource, 198);
    return false;
  }
  candidates_.push_back({person->id, club ? club->id : -1, rating, 0});
  return candidates_.size() >= capacity_;
}

bool AWARD_SHORTLIST::may_vote(const STAFF* manager) const {
  if (!manager || manager->seat_state != SEAT_ACTIVE) return false;
  const CLUB* club = club_of(manager);
  const NATION* club_nation = nation_of(club);
  const NATION* team_nation = nation_of(national_team_of(manager));
  const SHORTLIST_DEFINITION& d = definition_;
  // In kinds 0 to 3 a definition with -1 in its field lets nobody vote; without that test a club
  // that has -1 there itself would match.
  switch (d.voter_kind) {
    case 0: return d.division != -1 && club && club->division == d.division;
    case 1: return d.nation != -1 && club && club->nation == d.nation;
    case 2: return d.continent != -1 && club_nation && club_nation->continent == d.continent;
    case 3: return d.continent != -1 && team_nation && team_nation->continent == d.continent;
    case 4: return club != nullptr;
    case 5: return national_team_of(manager) != nullptr;
    default: return true;
  }
}

// Kinds 0 to 3 leave out the sides a human manages; kinds 4, 5 and the default take every side in
// their range.
std::vector<const CLUB*> AWARD_SHORTLIST::computer_voters() const {
  std::vector<const CLUB*> out;
  const SHORTLIST_DEFINITION& d = definition_;
  // The end of the club table holds two entries for each nation: with 1000 clubs and 200 nations
  // the plain clubs are 0 to 599.
  const int32_t plain = db_club_count - 2 * db_nation_count;  // the clubs before the national teams
  auto computer = [](const CLUB& c) { return !is_human_managed_club(&c, 0, 1, nullptr, nullptr); };
  switch (d.voter_kind) {
    case 0:
    case 1:
    case 2:
    case 4:
      for (int32_t i = 0; i < plain; ++i) {
        const CLUB& c = db_clubs[i];
        const NATION* n = nation_of(&c);
        const bool of_kind = d.voter_kind == 4 ||
                             (d.voter_kind == 0 && c.division == d.division && d.division != -1) ||
                             (d.voter_kind == 1 && c.nation == d.nation && d.nation != -1) ||
                             (d.voter_kind == 2 && n && n->continent == d.continent && d.continent != -1);
        if (of_kind && (d.voter_kind == 4 || computer(c))) out.push_back(&c);
      }
      break;
    case 3:
    case 5:
      for (int32_t n = 0; n < db_nation_count; ++n) {
        const CLUB* team = club_at(first_national_team_index(n));
        if (!team) continue;
        if (d.voter_kind == 3 && (d.continent == -1 || db_nations[n].continent != d.continent || !computer(*team)))
          continue;
        out.push_back(team);
      }
      break;
    default:
      for (int32_t i = 0; i < db_club_count; ++i) out.push_back(&db_clubs[i]);
      break;
  }
  return out;
}

void AWARD_SHORTLIST::open_voting(const DATE& date, int32_t slot, int32_t position) {
  std::vector<std::pair<std::string, SHORTLIST_CANDIDATE>> named;
  for (const SHORTLIST_CANDIDATE& c : candidates_) {
    char name[PERSON_NAME_CAPACITY] = "";
    if (const STAFF* s = staff_at(c.person)) staff_name(s, name, sizeof name, 4);
    named.push_back({name, c});
  }
  // The names are fetched once beforehand rather than in each comparison. Nominees with equal
  // names keep the order they were added in.
  std::stable_sort(named.begin(), named.end(),
                   [](const auto& a, const auto& b) { return compare_text(a.first.c_str(), b.first.c_str(), 0, 0) < 0; });
  for (std::size_t i = 0; i < named.size(); ++i) candidates_[i] = named[i].second;
  // A list that has an index is not registered again; a failed attempt leaves -1, so the next
  // opening tries once more.
  if (award_manager && register_index < 0) register_index = static_cast<int16_t>(award_manager->register_shortlist(this));
  decision_date_ = date;
  NEWS_ITEM item(NEWS_AWARD_VOTE, 0);
  item.set_param(0, slot);
  item.set_param(1, position);
  item.set_param(2, date.get_day_of_year());
  item.set_param(3, date.get_year());
  item.set_param(4, 0);
  // Without a news system the list is still sorted, registered and dated; just the invitations are
  // dropped.
  if (!news) return;
  for (int seat = 0; seat < AWARD_SEATS; ++seat) {
    const STAFF* manager = staff_at(seat_person_index(seat));
    if (!may_vote(manager)) continue;
    // A manager with both a club and a national team is invited through the club, even when the
    // national team gives him the vote.
    const CLUB* side = club_of(manager) ? club_of(manager) : national_team_of(manager);
    if (side) news->add_for_club(&item, side);
  }
}

int AWARD_SHORTLIST::get_candidate_rank(const STAFF* manager) const {
  const int seat = seat_of_person(manager);
  if (seat < 0) {
    report_failure(kShortlistSource, 591);
    return -2;
  }
  if (candidates_.empty() || !may_vote(manager)) return -2;
  return seat_votes_[seat] >= 0 ? seat_votes_[seat] : -1;
}

int AWARD_SHORTLIST::cast_vote(const STAFF* manager, const STAFF* candidate) {
  const int seat = seat_of_person(manager);
  if (seat < 0) {
    report_failure(kShortlistSource, 540);
    return 0;
  }
  // A seat's first vote is final: a second one is reported and changes nothing.
  if (seat_votes_[seat] >= 0) {
    report_failure(kShortlistSource, 547);
    return 0;
  }
  for (std::size_t i = 0; candidate && i < candidates_.size(); ++i)
    if (candidates_[i].person == candidate->id) {
      seat_votes_[seat] = static_cast<int16_t>(i);
      ++candidates_[i].votes;
      return 1;
    }
  // Reached for a null candidate and for a person who is not on the list, before anything has been
  // changed.
  report_failure(kShortlistSource, 567);
  return 0;
}

// The human votes are already in the counters, and the computer votes go on top. A second call
// would add another round of them.
int AWARD_SHORTLIST::count_votes(std::vector<int32_t>& out, int n) {
  out.clear();
  if (candidates_.empty()) return 0;
  std::stable_sort(candidates_.begin(), candidates_.end(),
                   [](const SHORTLIST_CANDIDATE& a, const SHORTLIST_CANDIDATE& b) { return a.rating > b.rating; });
  // A running index below which each voter draws: the best-rated collect most votes.
  const int count = static_cast<int>(candidates_.size());
  int j = 0;
  for (const CLUB* voter : computer_voters()) {
    (void)voter;
    // The voter's identity plays no part, only the number of voters. With three nominees j runs 0,
    // 1, 2, 0, 1, 2, so low indexes come up more often, and the sort by rating has put the best
    // there.
    const int chosen = get_random(j);
    ++candidates_[static_cast<std::size_t>(chosen)].votes;
    if (++j == count) j = 0;
  }
  // Being stable, this sort leaves nominees with equal votes in rating order, so the better rated
  // one takes the higher place.
  std::stable_sort(candidates_.begin(), candidates_.end(),
                   [](const SHORTLIST_CANDIDATE& a, const SHORTLIST_CANDIDATE& b) { return a.votes > b.votes; });
  // The unary plus makes a plain value: push_back takes a reference, which cannot be bound to a
  // field of a packed struct.
  for (int i = 0; i < count && i < n; ++i) out.push_back(+candidates_[static_cast<std::size_t>(i)].person);
  return static_cast<int>(out.size());
}

void AWARD_SHORTLIST::save_to_disk(std::vector<uint8_t>& out) const {
  put_value(out, count());
  // Written so that loading can refuse a list whose capacity differs from that of its definition.
  put_value(out, capacity_);
  put_value(out, uint8_t{0});
  for (const SHORTLIST_CANDIDATE& c : candidates_) put_value(out, c);
  for (const int16_t v : seat_votes_) put_value(out, v);
  put_value(out, decision_date_);
}

// Everything is read into locals and copied over only after the last check, so a failed load
// leaves the list as it was.
bool AWARD_SHORTLIST::load_from_disk(AWARD_READER& in) {
  int16_t count = 0;
  uint8_t capacity = 0, unused = 0;
  if (!in.value(count) || !in.value(capacity) || !in.value(unused) || capacity != definition_.capacity || count < 0 ||
      count > capacity)
    return in.fail(kShortlistSource, 103, "AWARD_SHORTLIST::load_from_disk() : cannot read count");
  std::vector<SHORTLIST_CANDIDATE> candidates(static_cast<std::size_t>(count));
  for (SHORTLIST_CANDIDATE& c : candidates)
    if (!in.value(c) || !award_person_ok(c.person) || !award_club_ok(c.club))
      return in.fail(kShortlistSource, 113, "AWARD_SHORTLIST::load_from_disk() : cannot read candidates");
  int16_t votes[AWARD_SEATS];
  // A vote must be -1 or the index of a loaded candidate: with three candidates -1 to 2, with none
  // just -1.
  for (int16_t& v : votes)
    if (!in.value(v) || v < -1 || v >= count)
      return in.fail(kShortlistSource, 122, "AWARD_SHORTLIST::load_from_disk() : cannot read seat votes");
  DATE date;
  if (!in.value(date) || !shortlist_date_ok(date)) return in.fail(kShortlistSource, 129, "AWARD_SHORTLIST::load_from_disk() : cannot read date");
  candidates_ = std::move(candidates);
  std::copy(std::begin(votes), std::end(votes), seat_votes_);
  decision_date_ = date;
  return true;
}
