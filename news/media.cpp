// The press's store: stories and transfer interests, kept sorted for the look-ups.
#include "news/media.h"

#include <algorithm>
#include <cstring>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/member_in.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

// Keeps the story table and the interest table in memory, answers look-ups on them and turns both
// into the bytes of one archive member and back. Stories go in at their sorted place, so look-ups
// by person can use binary search. Interests are appended unsorted and put in order by
// interests(), while a key set beside them tells at once whether a pair is noted. Code that
// changes the interest vector must keep the key set and the count of ordered records in step with
// it. Loading checks the member in local vectors and moves them in only when everything holds.
MEDIA* media = nullptr;

namespace {
constexpr const char* kMediaSource = "media";
constexpr int kMediaArchiveTag = 22;
// The kinds in which the player himself spoke out, in the order they are looked for.
constexpr int8_t kMediaSpokeOut[] = {30, 32, 8, 10, 11, 82, 34};

// Null becomes -1, the value the records use for nobody or no club.
int32_t media_index_of(const STAFF* s) { return s ? s->id : -1; }
int32_t media_index_of(const CLUB* c) { return c ? c->id : -1; }

// Date and answer take no part, so stories that share these four fields compare equal and an
// answer can be changed in place without upsetting the order.
int compare_media_stories(const MEDIA_STORY& a, const MEDIA_STORY& b) {
  if (a.person != b.person) return a.person < b.person ? -1 : 1;
  if (a.club != b.club) return a.club < b.club ? -1 : 1;
  if (a.news_type != b.news_type) return a.news_type < b.news_type ? -1 : 1;
  if (a.story_kind != b.story_kind) return a.story_kind < b.story_kind ? -1 : 1;
  return 0;
}

bool media_story_before(const MEDIA_STORY& a, const MEDIA_STORY& b) { return compare_media_stories(a, b) < 0; }
uint64_t media_interest_key(int32_t person, int32_t club) {
  // The casts to 32 bits unsigned stop a negative club from spreading its sign over the person's
  // half: person 5 with club -1 gives 0x00000005FFFFFFFF.
  return static_cast<uint64_t>(static_cast<uint32_t>(person)) << 32 | static_cast<uint32_t>(club);
}
// The table's order: compare_person_club's, with a record of club -1 (only a saved game
// can hold one) first among the player's so that the sort has a strict order to keep.
bool media_interest_before(const TRANSFER_INTEREST& a, const TRANSFER_INTEREST& b) {
  return a.person != b.person ? a.person < b.person : a.club < b.club;
}

bool media_news_type_known(int32_t type) {
  return type == NEWS_PLAYER_UNHAPPY || type == NEWS_PLAYER_SPEAKS_OUT || type == NEWS_PLAYER_PRAISE ||
         type == NEWS_CLUB_STORY;
}
// The limits are those of the loaded world, so the database must be in place before a saved store
// is read.
bool media_person_or_none(int32_t i) { return i == -1 || (i >= 0 && i < db_staff_count); }
bool media_club_or_none(int32_t i) { return i == -1 || (i >= 0 && i < db_club_count); }

// The stories of one person: the table is ordered by person first.
template <class Stories>
auto media_person_range(Stories& stories, int32_t person) {
  // Both searches compare the person alone, so the zeros in the key's other fields don't matter.
  MEDIA_STORY key{};
  key.person = person;
  auto first = std::lower_bound(stories.begin(), stories.end(), key,
                                [](const MEDIA_STORY& a, const MEDIA_STORY& b) { return a.person < b.person; });
  auto last = std::upper_bound(first, stories.end(), key,
                               [](const MEDIA_STORY& a, const MEDIA_STORY& b) { return a.person < b.person; });
  return std::make_pair(first, last);
}
}  // namespace

int compare_person_club(int32_t person_a, int32_t club_a, int32_t person_b, int32_t club_b) {
  if (person_a != person_b) return person_a < person_b ? -1 : 1;
  // With -1 as a wildcard, equality does not carry over: (5, 3) and (5, 7) both equal (5, -1) but
  // not each other. That rules this out as a sort order once such records are present.
  if (club_a == -1 || club_b == -1 || club_a == club_b) return 0;
  return club_a < club_b ? -1 : 1;
}

MEDIA::MEDIA(const char* save_path) {
  if (save_path) load_from_disk(save_path);
}

void MEDIA::clear() {
  stories_.clear();
  interests_.clear();
  interests_in_order_ = 0;
  interest_keys_.clear();
}

// --- the tables ---------------------------------------------------------------------------

void MEDIA::add_transfer_interest(const STAFF* person, const CLUB* club, int32_t fee, double rating) {
  if (!person || !club) return;
  // A noted pair, or a record of the player for any club, stands.
  if (interest_keys_.count(media_interest_key(person->id, club->id)) ||
      interest_keys_.count(media_interest_key(person->id, -1)))
    return;
  TRANSFER_INTEREST record{};
  record.person = person->id;
  record.club = club->id;
  record.date = current_date;
  record.rumour_state = 0;
  record.fee = std::min(fee, MEDIA_MOST_FEE);
  // Clamped before the cast, since converting a double beyond the range of int32_t is undefined.
  // The cast truncates: 7.256 is stored as 725.
  record.rating = static_cast<int32_t>(std::clamp(rating * 100.0, -2147483648.0, 2147483647.0));
  // Lands behind the ordered part. interests_in_order_ stays as it is, which is how interests()
  // later knows there is a tail to sort.
  interests_.push_back(record);
  interest_keys_.insert(media_interest_key(record.person, record.club));
}

// Const, yet it may reorder the mutable vector, so an index or iterator taken before an addition
// can point at another record after the next call.
const std::vector<TRANSFER_INTEREST>& MEDIA::interests() const {
  // The pairs are unique, so the order is the one a re-sort after every addition gives.
  if (interests_in_order_ < interests_.size()) {
    // Only the tail is sorted and then merged in: with 1000 records in order and 3 new ones, the
    // sort handles 3.
    const auto middle = interests_.begin() + static_cast<std::ptrdiff_t>(interests_in_order_);
    std::sort(middle, interests_.end(), media_interest_before);
    std::inplace_merge(interests_.begin(), middle, interests_.end(), media_interest_before);
  }
  interests_in_order_ = interests_.size();
  return interests_;
}

// Drops only the key; the caller has to take the record itself out of the table.
void MEDIA::forget_interest(const TRANSFER_INTEREST& record) {
  interest_keys_.erase(media_interest_key(record.person, record.club));
}

void MEDIA::remove_transfer_interest(const STAFF* person) {
  if (!person) return;
  // Ordering first matters: the erase keeps the order of what is left, so the whole remainder can
  // be counted as ordered below. With an unsorted tail that count would be wrong.
  interests();
  std::erase_if(interests_, [this, id = person->id](const TRANSFER_INTEREST& r) {
    if (r.person != id) return false;
    // The key goes with its record, or add_transfer_interest would go on refusing the pair.
    interest_keys_.erase(media_interest_key(r.person, r.club));
    return true;
  });
  interests_in_order_ = interests_.size();
}

void MEDIA::add_story(const STAFF* person, const CLUB* club, int32_t news_type, int8_t kind, uint8_t answer) {
  MEDIA_STORY record{};
  record.date = current_date;
  record.person = media_index_of(person);
  record.club = media_index_of(club);
  record.answer = answer;
  record.story_kind = kind;
  record.news_type = news_type;
  // Where a stable re-sort would put it: after the records of the same key.
  stories_.insert(std::upper_bound(stories_.begin(), stories_.end(), record, media_story_before), record);
}

bool MEDIA::set_story_answer(const STAFF* person, const CLUB* club, int32_t news_type, int8_t kind, uint8_t answer) {
  const int32_t who = media_index_of(person), where = media_index_of(club);
  // Repeats of one key lie in the order they were added, so the earliest of them gets the answer.
  for (MEDIA_STORY& r : stories_)
    if (r.person == who && r.club == where && r.news_type == news_type && r.story_kind == kind) {
      r.answer = answer;
      return true;
    }
  return false;
}

bool MEDIA::find_story(const STAFF* person, const CLUB* club, int32_t news_type, int8_t kind,
                       const DATE* since) const {
  if (!club) return false;
  auto dated = [since](const MEDIA_STORY& r) { return !since || !r.date.is_before(*since); };
  if (news_type == NEWS_CLUB_STORY) {
    // The table is ordered by person first, which scatters a club's stories, so the whole of it is
    // scanned.
    return std::any_of(stories_.begin(), stories_.end(), [&](const MEDIA_STORY& r) {
      return r.news_type == NEWS_CLUB_STORY && r.club == club->id && r.story_kind == kind;
    });
  }
  if (news_type == -1) {
    // The type sorts after the club, so a search for any type can narrow the table only to the
    // person. A null person looks through the records of person -1.
    const auto [first, last] = media_person_range(stories_, media_index_of(person));
    return std::any_of(first, last, [&](const MEDIA_STORY& r) {
      return r.club == club->id && r.story_kind == kind && dated(r);
    });
  }
  MEDIA_STORY key{};
  key.person = media_index_of(person);
  key.club = club->id;
  key.news_type = news_type;
  key.story_kind = kind;
  const auto [first, last] = std::equal_range(stories_.begin(), stories_.end(), key, media_story_before);
  return std::any_of(first, last, dated);
}

void MEDIA::expire_stories() {
  const DATE today = current_date;
  std::erase_if(stories_, [&today](const MEDIA_STORY& r) {
    // The life of a club story is drawn anew for each record on each call: one 50 days old goes
    // when the draw is below 10 and otherwise stays until a later call.
    const int days = r.news_type == NEWS_CLUB_STORY ? 40 + get_random(40) : 100;
    return r.date.is_before(today.subtract_days(static_cast<int16_t>(days)));
  });
}

bool MEDIA::find_person_criticised(const STAFF* person) const {
  if (!person) return false;
  const auto [first, last] = media_person_range(stories_, person->id);
  return std::any_of(first, last, [](const MEDIA_STORY& r) { return r.answer == ANSWER_NEGATIVE; });
}

int8_t MEDIA::find_person_value(const STAFF* person) const {
  if (!person || !club_of(person)) return 0;
  const auto [first, last] = media_person_range(stories_, person->id);
  // First means first in table order (club, then type, then kind), not by date. kMediaSpokeOut
  // only tests membership here, so its own order has no effect.
  for (auto it = first; it != last; ++it)
    if (std::find(std::begin(kMediaSpokeOut), std::end(kMediaSpokeOut), it->story_kind) != std::end(kMediaSpokeOut))
      return it->story_kind;
  return 0;
}

bool MEDIA::person_mentioned(const STAFF* person) const {
  if (!person) return false;
  const auto [first, last] = media_person_range(stories_, person->id);
  return first != last;
}

int pick_story_outlet_kind(const STAFF* person) {
  const PLAYER* p = player_data_of(person);
  if (!p) return 2;
  if (p->home_reputation <= 6250) return get_random(4) == 3 ? 4 : 2;
  // The shares in a hundred are 1 for kind 6, 7 each for 3 and 5, 25 for 2, 20 for 0 and 40 for 1.
  const int r = get_random(100);
  if (r == 0) return 6;
  if (r < 8) return 3;
  if (r < 15) return 5;
  if (r < 40) return 2;
  if (r < 60) return 0;
  return 1;
}

// --- media.dat ----------------------------------------------------------------------------

std::vector<uint8_t> MEDIA::member_bytes() const {
  // Each table is a 4-byte count and then its records as they lie in memory, so the packed structs
  // are the file format. One interest and two stories make 4 + 25 + 4 + 44 = 77 bytes.
  std::vector<uint8_t> out;
  auto put = [&out](const void* p, std::size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  };
  const std::vector<TRANSFER_INTEREST>& interests = this->interests();
  const auto n = static_cast<int32_t>(interests.size());
  const auto m = static_cast<int32_t>(stories_.size());
  put(&n, 4);
  put(interests.data(), sizeof(TRANSFER_INTEREST) * interests.size());
  put(&m, 4);
  put(stories_.data(), sizeof(MEDIA_STORY) * stories_.size());
  return out;
}

int MEDIA::load_member(const uint8_t* data, std::size_t size) {
  // A damaged member leaves both tables empty: half a store would answer for stories
  // that never ran.
  clear();
  auto fail = [](int line) {
    report_failure(kMediaSource, line, MEDIA_MEMBER, FailureKind::load_game);
    return 0;
  };
  MEMBER_IN in{data, size};
  int32_t n = 0;
  // The count is held against the bytes left before anything is allocated: with 100 bytes left, at
  // most 4 interests of 25 bytes pass.
  if (!in.value(n) || n < 0 || static_cast<std::size_t>(n) > in.left() / sizeof(TRANSFER_INTEREST)) return fail(151);
  std::vector<TRANSFER_INTEREST> interests(static_cast<std::size_t>(n));
  if (!in.take(interests.data(), sizeof(TRANSFER_INTEREST) * interests.size())) return fail(171);
  for (const TRANSFER_INTEREST& r : interests)
    if (!media_person_or_none(r.person) || !media_club_or_none(r.club) || r.rumour_state > 2) return fail(171);
  int32_t m = 0;
  if (!in.value(m) || m < 0 || static_cast<std::size_t>(m) > in.left() / sizeof(MEDIA_STORY)) return fail(182);
  std::vector<MEDIA_STORY> stories(static_cast<std::size_t>(m));
  // Bytes left over after the last story also refuse the member.
  if (!in.take(stories.data(), sizeof(MEDIA_STORY) * stories.size()) || in.left() != 0) return fail(202);
  for (const MEDIA_STORY& r : stories)
    if (!media_person_or_none(r.person) || !media_club_or_none(r.club) || !media_news_type_known(r.news_type) || r.answer > 3)
      return fail(202);
  std::stable_sort(interests.begin(), interests.end(), media_interest_before);
  // Stable, so repeats of one key keep their saved order and set_story_answer finds the same
  // record as before the save.
  std::stable_sort(stories.begin(), stories.end(), media_story_before);
  std::unordered_set<uint64_t> keys;
  for (const TRANSFER_INTEREST& r : interests) keys.insert(media_interest_key(r.person, r.club));
  // Nothing is stored until both tables have passed; every earlier return leaves the store as
  // clear() left it.
  interests_ = std::move(interests);
  interests_in_order_ = interests_.size();
  interest_keys_ = std::move(keys);
  stories_ = std::move(stories);
  return 1;
}

std::size_t media_member_most() {
  // Interests in some hundreds of players a club and stories of a few weeks about every
  // person and club, far above what the press of a game of the world keeps.
  const auto clubs = static_cast<std::size_t>(std::max(db_club_count, 0));
  const auto people = static_cast<std::size_t>(std::max(db_staff_count, 0));
  // The 8 is the two counts. With 100 clubs and 1000 people the limit is 8 + 41600 * 25 + 17600 *
  // 22 = 1427208 bytes.
  return 8 + (clubs * 256 + people * 16) * sizeof(TRANSFER_INTEREST) + (clubs + people) * 16 * sizeof(MEDIA_STORY);
}

int MEDIA::load_from_disk(const char* save_path) {
  clear();
  if (!save_path) return 0;
  // A save without the member says nothing.
  ZFILE* z = zopen(save_path, MEDIA_MEMBER, ZIP_READ, 0, ZIP_PACKED);
  // A missing member is not reported as a failure; one that opens but can't be read is.
  if (!z) return 0;
  zclose(z);
  std::vector<uint8_t> bytes;
  if (!zread_member(save_path, MEDIA_MEMBER, media_member_most(), bytes)) {
    report_failure(kMediaSource, 151, MEDIA_MEMBER, FailureKind::load_game);
    return 0;
  }
  return load_member(bytes.data(), bytes.size());
}

int MEDIA::save_to_disk(const char* save_path) const {
  if (!save_path) {
    report_failure(kMediaSource, 230, nullptr, FailureKind::save_game);
    return 0;
  }
  if (!zwrite_member(save_path, MEDIA_MEMBER, kMediaArchiveTag, member_bytes())) {
    report_failure(kMediaSource, 238, nullptr, FailureKind::save_game);
    return 0;
  }
  return 1;
}

void create_media(const char* save_path) {
  destroy_media();
  // media stays null while the constructor loads, as the pointer is assigned only afterwards.
  media = new MEDIA(save_path);
}

void destroy_media() {
  delete media;
  media = nullptr;
}
