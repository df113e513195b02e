// Club records: the object, its sets and trackers, the save's member and the new game's
// seeding; the season rating and the fans' vote.
#include "club/club_records.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "database/database.h"
#include "database/club_names.h"
#include "database/favourites.h"
#include "people/player_stats.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/file_llist.h"
#include "platform/files.h"
#include "platform/member_in.h"
#include "text/format.h"

// Null until create_club_records runs and again after destroy_club_records. This pointer owns the
// object, so set and tracker pointers taken from it die when it is replaced.
CLUB_RECORDS* club_records = nullptr;

namespace {
constexpr const char* kSource = "club_records";
// A history record: the season year, then the set.
constexpr int32_t kHistoryRecord = static_cast<int32_t>(sizeof(CLUB_RECORD_PAGE));

// ldb-templates
const char* const kRecordNames[CLUB_RECORD_KINDS] = {
    "Highest League Position", "Lowest League Position", "Highest Attendance", "Highest Gate Receipts",
    "Lowest Attendance", "Average Attendance", "Biggest Win", "Biggest League Win", "Biggest Defeat",
    "Highest Scoring Game", "Highest Scoring League Game", "Most Games Won in Row", "Most Games Lost in Row",
    "Most Games Without Losing", "Most Games Without Winning", "Top Goalscorer", "Top League Goalscorer",
    "Most Goals in Match", "Most Assists", "Highest Average Rating", "Most Man of Match", "Worst Discipline",
    "Most League Apps for Club", "Most League Goals for Club", "Youngest Player", "Oldest Player",
    "Most Capped Player", "Highest Transfer Fee Paid", "Highest Transfer Fee Received", "Total Transfer Spending",
    "Total Transfer Income", "Fans Player Of The Year",
};

// Which kinds a club (not a national team) keeps, and which a national team keeps.
enum Applies : uint8_t { CLUBS = 1, NATIONS = 2, BOTH = 3 };
// Indexed by kind - 1, and tested as a bit mask, so BOTH matches either sort of team. Kind 27, at
// index 26, is the one kind kept by national teams alone.
constexpr Applies kApplies[CLUB_RECORD_KINDS] = {
    CLUBS, CLUBS, BOTH,  BOTH,  BOTH,  CLUBS, BOTH,  CLUBS, BOTH,  BOTH,  CLUBS, BOTH,  BOTH,  BOTH,   BOTH,  BOTH,
    CLUBS, BOTH,  BOTH,  BOTH,  BOTH,  BOTH,  CLUBS, CLUBS, BOTH,  BOTH,  NATIONS, CLUBS, CLUBS, CLUBS, CLUBS, CLUBS,
};

// A B team's first team, else none.
const CLUB* parent_club(const CLUB* club) {
  // Preset to 1 so that a link counts as a first team only when linked_club has put 0 here.
  int first_team = 1;
  const CLUB* linked = linked_club(club, &first_team, 1);
  return linked && first_team == 0 ? linked : nullptr;
}
}  // namespace

// The markers are -1 because 0 can be a real value, such as an attendance of 0. Holders, years and
// matches keep their old bytes, so a field is meaningful only while its marker is not -1. A brand
// new set must be zeroed before this call, as set_of does.
void CLUB_RECORD_SET::reset() {
  best_league = worst_league = -1;
  top_attendance = top_gate = low_attendance = average_attendance = -1;
  for (RECORD_MATCH& m : matches) m.competition = -1;
  for (RECORD_PERIOD& r : runs) r.count = -1;
  season_goals = league_goals = match_goals = assists = man_of_match = yellow_cards = red_cards = -1;
  rating = -1.0f;
  league_apps.value = career_league_goals.value = caps.value = -1;
  youngest.match.competition = oldest.match.competition = -1;
  fee_paid.fee = fee_received.fee = -1;
  spending = income = -1;
  fans_player.person = -1;
}

// The indexes and history offsets need -1 because 0 is a valid position for each of them. All the
// counters and runs start from zero.
CLUB_RECORD_TRACKER CLUB_RECORD_TRACKER::empty() {
  CLUB_RECORD_TRACKER t;
  std::memset(static_cast<void*>(&t), 0, sizeof t);
  t.all_time_index = t.season_index = t.history_first = t.history_cursor = -1;
  return t;
}

// The old object goes first, so two objects never hold the same history file path at once. On a 0
// return the new object still exists and club_records points to it.
int create_club_records(const char* save_path) {
  destroy_club_records();
  club_records = new CLUB_RECORDS(save_path);
  return club_records->refused() ? 0 : 1;
}

void destroy_club_records() {
  delete club_records;
  club_records = nullptr;
}

// The history list must exist before the load, because load_member checks the trackers' offsets
// against the size of its file. A missing member and a refused one both fall through to the empty
// start and the caps seeding; only refused_ tells them apart afterwards.
CLUB_RECORDS::CLUB_RECORDS(const char* save_path)
    : history_(new FILE_LLIST(make_path("KV3_TEMP", CLUB_RECORDS_HISTORY_FILE), kHistoryRecord)) {
  if (save_path && load_from_disk(save_path)) {
    loaded_ = true;
    return;
  }
  start_empty();
  // A person's caps go to his first nation's first national team; ties keep the earlier.
  for (int32_t p = 0; p < db_staff_count; ++p) {
    const STAFF& s = db_staff[p];
    // Leaving here for people without caps also avoids creating a set for a national team that has
    // no capped player.
    if (s.international_caps == 0) continue;
    CLUB* team = nation_national_team(nation_at(s.nationality));
    if (!team) continue;
    CLUB_RECORD_SET* set = get_all_time_records(team, 1);
    if (!set || (set->caps.value != -1 && set->caps.value >= s.international_caps)) continue;
    set->caps.value = s.international_caps;
    make_value_record(&s, &set->caps.holder);
  }
}

// Defined here and not in the header, where FILE_LLIST is only declared: unique_ptr needs the
// complete type to delete it.
CLUB_RECORDS::~CLUB_RECORDS() = default;

// Makes one tracker for each club, at the position of the club's id. Sets are not made here but on
// first request, so with the capacities at 0 the first set raises its capacity to 50.
void CLUB_RECORDS::start_empty() {
  all_time_.clear();
  season_.clear();
  all_time_capacity_ = season_capacity_ = pending_capacity_ = 0;
  pending_.clear();
  trackers_.assign(static_cast<std::size_t>(std::max(db_club_count, 0)), CLUB_RECORD_TRACKER::empty());
}

// The club's id is the index into the trackers. A null club or an id outside the range gives null
// without a report, so callers must test the result.
const CLUB_RECORD_TRACKER* CLUB_RECORDS::tracker(const CLUB* club) const {
  if (!club || club->id < 0 || club->id >= tracker_count()) return nullptr;
  return &trackers_[static_cast<std::size_t>(club->id)];
}

CLUB_RECORD_TRACKER* CLUB_RECORDS::tracker(const CLUB* club) {
  // Dropping const is sound here because this overload runs only on an object that is not const.
  return const_cast<CLUB_RECORD_TRACKER*>(static_cast<const CLUB_RECORDS*>(this)->tracker(club));
}

// Finds the club's set through its tracker, or appends one when create is nonzero. The returned
// pointer goes into a vector: a later creation in the same vector can move all its sets, as when
// the 51st set raises the capacity from 50 to 100. The all-time and season vectors are separate,
// so creating in one leaves pointers into the other valid.
CLUB_RECORD_SET* CLUB_RECORDS::set_of(const CLUB* club, bool all_time, int create) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  CLUB_RECORD_TRACKER* t = tracker(club);
  if (!t) return nullptr;
  // The tracker is a packed record: its index is read and written by value.
  const int32_t index = all_time ? +t->all_time_index : +t->season_index;
  std::vector<CLUB_RECORD_SET>& sets = all_time ? all_time_ : season_;
  int32_t& capacity = all_time ? all_time_capacity_ : season_capacity_;
  if (index >= 0 && index < static_cast<int32_t>(sets.size())) return &sets[static_cast<std::size_t>(index)];
  if (!create) return nullptr;
  try {
    // The capacity is counted here and not read from the vector, because it is written to the save
    // and checked against the count on loading.
    if (static_cast<int32_t>(sets.size()) >= capacity) {
      capacity += CLUB_RECORD_SETS_GROWTH;
      sets.reserve(static_cast<std::size_t>(capacity));
    }
    CLUB_RECORD_SET fresh;
    // Zeroing comes before reset, which writes the markers alone; without it the remaining bytes
    // would be undefined and would go into the save as they are.
    std::memset(static_cast<void*>(&fresh), 0, sizeof fresh);
    fresh.reset();
    sets.push_back(fresh);
  } catch (const std::bad_alloc&) {
    fatal_failure(kSource, __LINE__, nullptr, FailureKind::memory);
  }
  // The tracker learns the index only after the set is in the vector, so it cannot point to a set
  // that was not added.
  const int32_t fresh_index = static_cast<int32_t>(sets.size()) - 1;
  if (all_time)
    t->all_time_index = fresh_index;
  else
    t->season_index = fresh_index;
  return &sets.back();
}

CLUB_RECORD_SET* CLUB_RECORDS::get_all_time_records(const CLUB* club, int create) { return set_of(club, true, create); }
CLUB_RECORD_SET* CLUB_RECORDS::get_season_records(const CLUB* club, int create) { return set_of(club, false, create); }

int CLUB_RECORDS::record_name(int kind, char* buffer, int size) {
  if (!buffer || size < CLUB_RECORD_NAME_MIN || kind < 1 || kind > CLUB_RECORD_KINDS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  format_text(buffer, static_cast<std::size_t>(size), kRecordNames[kind - 1]);
  return 1;
}

int CLUB_RECORDS::set_name(int set, char* buffer, int size) {
  if (!buffer || size < CLUB_RECORD_NAME_MIN || (set != CLUB_RECORDS_ALL_TIME && set != CLUB_RECORDS_THIS_SEASON)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (set == CLUB_RECORDS_ALL_TIME) format_text(buffer, static_cast<std::size_t>(size), "Modern Day");
  else format_text(buffer, static_cast<std::size_t>(size), "This Season");
  return 1;
}

bool CLUB_RECORDS::record_applies(int kind, const CLUB* club, int set) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return false;
  }
  if (kind < 1 || kind > CLUB_RECORD_KINDS) return false;
  // The fans' player is chosen season by season, so the all-time set has no such record.
  if (kind == 32 && set != CLUB_RECORDS_THIS_SEASON) return false;
  return (kApplies[kind - 1] & (is_national_team(club) ? NATIONS : CLUBS)) != 0;
}

bool CLUB_RECORDS::is_queued(int32_t club, int kind) const {
  return std::any_of(pending_.begin(), pending_.end(),
                     [&](const PENDING_RECORD& p) { return p.club == club && p.kind == kind; });
}

// Does not look for duplicates; is_queued answers that. The scope is written as 0, which stands
// for the all-time set. The capacity is a saved counter that grows by 5, while the vector manages
// its own memory.
int CLUB_RECORDS::queue_record(int32_t club, int kind) {
  try {
    if (static_cast<int32_t>(pending_.size()) >= pending_capacity_) pending_capacity_ += CLUB_RECORD_PENDING_GROWTH;
    pending_.push_back({club, static_cast<uint8_t>(kind), 0});
  } catch (const std::bad_alloc&) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return 0;
  }
  return 1;
}

// Works the best average rating out afresh from the present squad, so an earlier holder who no
// longer qualifies drops out. It needs a season set that already exists and at least one match
// played. False means that no player qualified or that there was nothing to work on; in the former
// case the rating stays at -1.
bool CLUB_RECORDS::update_season_rating(const CLUB* club) {
  const CLUB_RECORD_TRACKER* t = tracker(club);
  CLUB_RECORD_SET* set = t && t->season_matches > 0 ? get_season_records(club, 0) : nullptr;
  if (!set) return false;
  set->rating = -1.0f;
  bool any = false;
  // Whole-number division rounds down: after 15 matches a player needs 7 appearances.
  const int least = t->season_matches / 2;
  FOR_EACH_LINK(club->squad, slot) {
    const int32_t place = club->squad[slot];
    const STAFF* s = staff_at(place);
    const PLAYER* p = player_data_of(s);
    if (!p || s->id >= db_staff_count) continue;
    const CLUB* at = club_at(s->club);
    // A B team's squad may include players whose club is the first team, and they count for the B
    // team too.
    if (at != club && parent_club(club) != at) continue;
    const PLAYER_STAT_BLOCK* block = player_stats ? player_stats->get_scope(p, STAT_SENIOR_CLUB) : nullptr;
    if (!block || block->appearances < least) continue;
    const float rating = PLAYER_STATS::block_value(block, 17, 0);
    // The first qualifying player is taken whatever his rating; after him only a strictly higher
    // one replaces the holder, so ties keep the earlier squad slot.
    if (set->rating != -1.0f && !(rating > set->rating)) continue;
    set->rating = rating;
    set->rating_appearances = block->appearances;
    make_value_record(s, &set->rating_holder);
    set->rating_year = 0;
    any = true;
  }
  return any;
}

// Picks the best score among players with enough appearances, easing the requirement until someone
// qualifies. The set is written only on success, so a false return leaves the former choice in
// place.
bool CLUB_RECORDS::choose_fans_player(const CLUB* club, CLUB_RECORD_SET* set) {
  const CLUB_RECORD_TRACKER* t = tracker(club);
  if (!t || !set) return false;
  // With no matches played, only a club of reputation 3000 or more goes on, and its players still
  // need an appearance of their own.
  if (t->season_matches == 0 && club->reputation < 3000) return false;
  // Five passes, from 0.6 down to 0.2; the small margin keeps rounding from losing the last. For
  // 40 matches the requirement is 24, 20, 16, 12, then 8 appearances. The first pass with a
  // candidate decides, so a regular player wins over a better scorer who has played too little.
  for (double factor = 0.6; factor > 0.2 - 1e-9; factor -= 0.1) {
    const int least = static_cast<int>(t->season_matches * factor);
    const STAFF* best = nullptr;
    double best_score = -1000;
    FOR_EACH_LINK(club->squad, slot) {
    const int32_t place = club->squad[slot];
      const STAFF* s = staff_at(place);
      const PLAYER* p = player_data_of(s);
      if (!p || s->id >= db_staff_count || club_at(s->club) != club) continue;
      const PLAYER_STAT_BLOCK* block = player_stats ? player_stats->get_scope(p, STAT_SENIOR_CLUB) : nullptr;
      // The zero test is needed besides the minimum, which can itself be 0, as with one match
      // played; the score below divides by the appearances.
      if (!block || block->appearances < least || block->appearances == 0) continue;
      // For example, a rating sum of 210 over 30 appearances gives 7.0, 10 goals add 0.25 and 6
      // assists add 0.1, making 7.35.
      double score = static_cast<double>(block->rating_sum) / block->appearances + 0.025 * block->goals +
                     block->assists / 60.0;
      // This pair and the next are independent, so together they can add up to 0.4 or take away up
      // to 3.5.
      if (is_club_favoured_staff(s, club)) score += 0.2;
      else if (is_club_disliked_staff(s, club)) score -= 2.0;
      if (is_favourite_club(s, club)) score += 0.2;
      else if (is_disliked_club(s, club)) score -= 1.5;
      if (score > best_score) {
        best_score = score;
        best = s;
      }
    }
    if (best) {
      make_value_record(best, &set->fans_player);
      return true;
    }
  }
  return false;
}

// Offers one person's career totals to the club's all-time set. Appearances and goals are compared
// separately, so the two records may end with different holders.
int CLUB_RECORDS::seed_club_career_records(const STAFF* person, const CLUB* club, int appearances, int goals) {
  if (!person || !club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  CLUB_RECORD_SET* set = get_all_time_records(club, 1);
  if (!set) return 0;
  auto offer = [person](RECORD_PLAYER& r, int value) {
    // An empty record accepts any value, even 0; otherwise an equal value leaves the earlier
    // holder.
    if (r.value != -1 && value <= r.value) return;
    r.value = static_cast<int16_t>(std::min(value, 32767));
    make_value_record(person, &r.holder);
  };
  offer(set->league_apps, appearances);
  offer(set->career_league_goals, goals);
  return 1;
}

// A record takes 913 bytes in the file: the 909-byte page and 4 more. load_member relies on the
// same size when it checks offsets.
int64_t CLUB_RECORDS::archived_pages() const { return file_size_of(history_->path()) / (kHistoryRecord + 4); }

// ---- the save ----

std::vector<uint8_t> CLUB_RECORDS::member_bytes() const {
  // The packed structures are copied byte for byte, so their layout is the save format. The order
  // of the blocks, each led by its counts, must match the reading order in load_member.
  std::vector<uint8_t> out;
  auto put = [&out](const void* p, std::size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  };
  auto put32 = [&put](int32_t v) { put(&v, 4); };
  put32(all_time_capacity_);
  put32(all_time_count());
  if (!all_time_.empty()) put(all_time_.data(), all_time_.size() * sizeof(CLUB_RECORD_SET));
  put32(season_capacity_);
  put32(season_count());
  if (!season_.empty()) put(season_.data(), season_.size() * sizeof(CLUB_RECORD_SET));
  put32(tracker_count());
  if (!trackers_.empty()) put(trackers_.data(), trackers_.size() * sizeof(CLUB_RECORD_TRACKER));
  put32(pending_capacity_);
  put32(static_cast<int32_t>(pending_.size()));
  if (!pending_.empty()) put(pending_.data(), pending_.size() * sizeof(PENDING_RECORD));
  return out;
}

int CLUB_RECORDS::save_to_disk(const char* save_path) const {
  if (!save_path || !zwrite_member(save_path, CLUB_RECORDS_MEMBER, 0, member_bytes())) {
    report_failure(kSource, __LINE__, CLUB_RECORDS_MEMBER, FailureKind::save_game);
    return 0;
  }
  return 1;
}

// Adds seven 4-byte numbers, two blocks of sets, a tracker for each club and one pending record
// for each club and kind. For 2 clubs that is 28 + 94328 + 212 + 384 = 94952 bytes. The database
// must be loaded first, as the result follows its club count.
int64_t club_records_member_most() {
  const int64_t clubs = std::max(db_club_count, 0);
  const int64_t sets = (clubs + CLUB_RECORD_SETS_GROWTH) * static_cast<int64_t>(sizeof(CLUB_RECORD_SET));
  return 7 * 4 + 2 * sets + clubs * static_cast<int64_t>(sizeof(CLUB_RECORD_TRACKER)) +
         clubs * CLUB_RECORD_KINDS * static_cast<int64_t>(sizeof(PENDING_RECORD));
}

// Returns 0 for two different outcomes: a save without the member leaves refused_ false, while a
// member that cannot be read or fails its checks sets it.
int CLUB_RECORDS::load_from_disk(const char* save_path) {
  if (!save_path) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // A save from before the records were kept has no member: its game starts them afresh.
  std::vector<ZMEMBER> members;
  if (!zlist_members(save_path, members) ||
      std::none_of(members.begin(), members.end(),
                   [](const ZMEMBER& m) { return std::strcmp(m.name, CLUB_RECORDS_MEMBER) == 0; }))
    return 0;
  std::vector<uint8_t> bytes;
  if (!zread_member(save_path, CLUB_RECORDS_MEMBER, static_cast<std::size_t>(club_records_member_most()), bytes)) {
    refused_ = true;
    report_failure(kSource, __LINE__, CLUB_RECORDS_MEMBER, FailureKind::load_game);
    return 0;
  }
  // load_member has already reported the failure, so only the flag is set here.
  if (!load_member(bytes.data(), bytes.size())) {
    refused_ = true;
    return 0;
  }
  return 1;
}

// Everything is read into local vectors and checked before the object changes, which is how a
// failure leaves the records as they were.
int CLUB_RECORDS::load_member(const uint8_t* data, std::size_t size) {
  auto fail = [](int line) {
    report_failure(kSource, line, CLUB_RECORDS_MEMBER, FailureKind::load_game);
    return 0;
  };
  if (!data && size) return fail(__LINE__);
  const int32_t clubs = std::max(db_club_count, 0);
  MEMBER_IN in{data, size};
  auto read_sets = [&](int32_t& capacity, std::vector<CLUB_RECORD_SET>& sets) {
    int32_t count = 0;
    if (!in.value(capacity) || !in.value(count)) return false;
    // Tested before the resize, so a damaged count cannot ask for a huge allocation. The capacity
    // may exceed the count by at most 50: with 50 sets, 100 is accepted and 101 refused.
    if (count < 0 || capacity < count || count > clubs || capacity >= count + CLUB_RECORD_SETS_GROWTH + 1) return false;
    sets.resize(static_cast<std::size_t>(count));
    return count == 0 || in.take(sets.data(), sets.size() * sizeof(CLUB_RECORD_SET));
  };
  int32_t all_capacity = 0, season_capacity = 0, pending_capacity = 0;
  std::vector<CLUB_RECORD_SET> all_time, season;
  if (!read_sets(all_capacity, all_time) || !read_sets(season_capacity, season)) return fail(__LINE__);
  int32_t tracker_n = 0;
  // Trackers are found by club id, so their number must equal the clubs of the loaded database.
  if (!in.value(tracker_n) || tracker_n != clubs) return fail(__LINE__);
  std::vector<CLUB_RECORD_TRACKER> trackers(static_cast<std::size_t>(tracker_n));
  if (tracker_n > 0 && !in.take(trackers.data(), trackers.size() * sizeof(CLUB_RECORD_TRACKER))) return fail(__LINE__);
  int32_t pending_n = 0;
  // With 100 pending records or fewer the capacity may reach 104; with 200 it may reach 204.
  if (!in.value(pending_capacity) || !in.value(pending_n) || pending_n < 0 || pending_n > pending_capacity ||
      pending_n > clubs * CLUB_RECORD_KINDS ||
      pending_capacity >= std::max(pending_n, 100) + CLUB_RECORD_PENDING_GROWTH)
    return fail(__LINE__);
  std::vector<PENDING_RECORD> pending(static_cast<std::size_t>(pending_n));
  if (pending_n > 0 && !in.take(pending.data(), pending.size() * sizeof(PENDING_RECORD))) return fail(__LINE__);
  // Leftover bytes mean the member does not have the expected layout, so it is refused as a whole.
  if (in.left() != 0) return fail(__LINE__);
  for (const PENDING_RECORD& p : pending)
    if (p.kind < 1 || p.kind > CLUB_RECORD_KINDS || p.club < 0 || p.club >= clubs) return fail(__LINE__);
  // A chain must start and end on a record of the history file.
  const int64_t file = file_size_of(history_->path());
  const int64_t element = kHistoryRecord + 4;
  // With a file of 1826 bytes, offsets 0 and 913 pass, while 1826 fails because no whole record
  // follows it. The check after this also demands that a tracker's two offsets are both -1 or both
  // set.
  auto in_file = [&](int32_t offset) {
    return offset == -1 || (offset >= 0 && offset % element == 0 && offset + element <= file);
  };
  for (const CLUB_RECORD_TRACKER& t : trackers)
    if (!in_file(t.history_first) || !in_file(t.history_cursor) || ((t.history_first == -1) != (t.history_cursor == -1)))
      return fail(__LINE__);
  // A tracker naming a set the member lacks starts afresh; one report for them all.
  bool reported = false;
  // A wrong index does not refuse the member. That one tracker loses both sets, its history chain
  // and its counters, and the other clubs keep theirs.
  for (CLUB_RECORD_TRACKER& t : trackers) {
    const bool sound = t.all_time_index >= -1 && t.all_time_index < static_cast<int32_t>(all_time.size()) &&
                       t.season_index >= -1 && t.season_index < static_cast<int32_t>(season.size());
    if (sound) continue;
    if (!reported) report_failure(kSource, __LINE__, CLUB_RECORDS_MEMBER);
    reported = true;
    t = CLUB_RECORD_TRACKER::empty();
  }
  // From here on there are only moves and plain assignments, which cannot fail, so the object is
  // never left half loaded.
  all_time_ = std::move(all_time);
  season_ = std::move(season);
  all_time_capacity_ = all_capacity;
  season_capacity_ = season_capacity;
  trackers_ = std::move(trackers);
  pending_ = std::move(pending);
  pending_capacity_ = pending_capacity;
  return 1;
}
