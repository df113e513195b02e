// The national-teams store and the human-managed club test.
#include "people/national_teams.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comp/fifa_rankings.h"
#include "comp/fix_man.h"
#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "match/injury_manager.h"
#include "people/human_manager.h"
#include "people/player_setup.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "platform/date.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/member_in.h"

// Keeps for each nation a pool of candidate players, senior and under-21, in blocks of two flat
// arrays, with the state of its squads: slot 0 the senior side, 1 its 'B' side, 2 the second team.
// A new store sizes the blocks from the staff's nationalities, fills them by ability and then
// picks squads; a loaded one is parsed and checked in full before it replaces anything. The
// functions outside the class answer whether a person is away with a side or has given up
// international football. They read the database, the fixtures and the global pointer below, so
// the database has to be loaded first.
NATIONAL_TEAMS* national_teams = nullptr;

namespace {
// The database names a second national team by the store's under-23 byte.
[[maybe_unused]] const bool kUnder23Set =
    (set_under_23_lookup([](int32_t nation) { return national_teams && national_teams->is_under_23(nation) != 0; }), true);
}  // namespace

// Owns the ranking object, which the destructor deletes. With an archive the squads come from
// disk, otherwise from init_squads.
NATIONAL_TEAMS::NATIONAL_TEAMS(const char* archive) : ranking_(new FIFA_RANKINGS(archive)) {
  // A new game's retirements from international football come before the first squads.
  if (!archive) read_player_setup(SETUP_INT_RETIREMENT, 0);
  // Sizes the call-up tables before either route, since init_squads does not touch them.
  clear_call_ups();
  // load_from_disk changes nothing unless the whole member passes its checks, so after a failure
  // init_squads starts from the same state as in a new game.
  if (archive && load_from_disk(archive)) return;
  init_squads();
}

NATIONAL_TEAMS::~NATIONAL_TEAMS() { delete ranking_; }

void NATIONAL_TEAMS::clear_call_ups() {
  // Two clubs per nation are left out of the count: 1000 clubs and 200 nations give 600 entries.
  // load_member works out the same number, and the saved tables carry no length of their own, so
  // the two formulas must stay alike.
  const int32_t clubs = std::max(db_club_count - 2 * db_nation_count, 0);
  club_call_ups_.assign(static_cast<std::size_t>(clubs), CLUB_CALL_UPS{0, 0, 0});
  call_up_dates_.assign(static_cast<std::size_t>(clubs), {});
}

// The order of the steps matters: nationals are counted first because block sizes depend on them,
// sizes give the starts, the totals give the array lengths, and only then can candidates be
// entered and squads picked from them.
void NATIONAL_TEAMS::init_squads() {
  const std::size_t nations = static_cast<std::size_t>(std::max(db_nation_count, 0));
  NATIONAL_TEAM_RECORD zero;
  std::memset(static_cast<void*>(&zero), 0, sizeof zero);
  records_.assign(nations, zero);
  next_competitions_.assign(nations, -1);
  under_23_.assign(nations, 0);
  tournament_entries_.clear();
  has_entries_ = false;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF* s = &db_staff[i];
    const int32_t nation = s->nationality;
    // The count stops at 32767 instead of wrapping to a negative number, which the clamp below
    // would turn into the smallest block. Staff whose nationality is out of range are not counted.
    if (nation >= 0 && static_cast<std::size_t>(nation) < nations && records_[static_cast<std::size_t>(nation)].nationals < INT16_MAX)
      ++records_[static_cast<std::size_t>(nation)].nationals;
    // The game starts with empty national playing squads: the computer picks them below.
    const int job = s->national_job;
    // Only holders of these four job codes are released; other national jobs stay as the database
    // has them.
    if (CLUB* team = club_at(s->national_team); team && (job == 11 || job == 12 || job == 13 || job == 15))
      remove_staff_club_job(team, s, nullptr, 1, 1);
  }
  // Running totals that place the blocks end to end: senior sizes of 100, 40 and 70 start at 0,
  // 100 and 140.
  int32_t senior = 0, under_21 = 0;
  for (NATIONAL_TEAM_RECORD& r : records_) {
    r.current_competition = -1;
    const int16_t nationals = r.nationals;
    r.senior_start = senior;
    // Even a nation with no nationals gets the least block. Places without a candidate hold -1.
    r.senior_size = static_cast<uint8_t>(std::clamp<int>(nationals, NATIONAL_BLOCK_LEAST, NATIONAL_SENIOR_BLOCK_MOST));
    r.under_21_start = under_21;
    r.under_21_size = static_cast<uint8_t>(std::clamp<int>(nationals, NATIONAL_BLOCK_LEAST, NATIONAL_UNDER_21_BLOCK_MOST));
    // A full block splits by position; a smaller one keeps every candidate in group 0.
    const bool senior_split = r.senior_size == NATIONAL_SENIOR_BLOCK_MOST;
    // Senior and under-21 blocks are split independently. With four groups a full senior block is
    // 10 + 30 + 30 + 30 = 100 and a full under-21 block 5 + 15 + 15 + 15 = 50, so a nation of 70
    // nationals has one senior group of 70 but a split under-21 block.
    const bool under_21_split = r.under_21_size == NATIONAL_UNDER_21_BLOCK_MOST;
    for (int g = 0; g < NATIONAL_POSITION_GROUPS; ++g) {
      // The capacities must add up to the block size exactly, because sound_block rejects a saved
      // record where they do not.
      r.senior_groups[g].capacity =
          static_cast<uint8_t>(senior_split ? (g == 0 ? 10 : 30) : (g == 0 ? r.senior_size : 0));
      r.under_21_groups[g].capacity =
          static_cast<uint8_t>(under_21_split ? (g == 0 ? 5 : 15) : (g == 0 ? r.under_21_size : 0));
    }
    senior += r.senior_size;
    under_21 += r.under_21_size;
    // A squad never picked still sizes the generated players of its matches.
    r.slots[0].squad_size = r.slots[2].squad_size = 26;
    r.slots[1].squad_size = 24;
  }
  // The totals are known only after the loop over all nations. From here on the arrays keep their
  // length, as the starts in the records point into them.
  senior_candidates_.assign(static_cast<std::size_t>(senior), -1);
  under_21_candidates_.assign(static_cast<std::size_t>(under_21), -1);
  reset_selection();
  // Nation 0 and nations without a valid continent get no pick; they keep empty slots with the
  // default sizes set above.
  for (int32_t n = 1; n < static_cast<int32_t>(records_.size()); ++n) {
    const NATION* nation = nation_at(n);
    if (!nation || !continent_at(nation->continent)) continue;
    select_squad(n, 0, current_date, nullptr, 0);
    select_squad(n, 2, current_date, nullptr, 0);
    // Set after the picks, so that whatever those leave in these fields, the store starts with no
    // match squads and with 24 places in slot 1.
    NATIONAL_TEAM_RECORD& r = records_[static_cast<std::size_t>(n)];
    r.slots[0].match_squad_size = r.slots[2].match_squad_size = r.slots[1].match_squad_size = 0;
    r.slots[1].squad_size = 24;
  }
}

// Gives the group a player competes in: 0 goalkeepers, 1 defenders, 2 midfielders, 3 the rest. The
// test on nationals has to agree with the split made in init_squads, since in an unsplit block
// only group 0 has any capacity and a player sent elsewhere would be dropped.
int NATIONAL_TEAMS::position_group(const STAFF* person, const NATIONAL_TEAM_RECORD& record, bool under_21) {
  const int16_t nationals = record.nationals;
  if (nationals < (under_21 ? NATIONAL_UNDER_21_BLOCK_MOST : NATIONAL_SENIOR_BLOCK_MOST)) return 0;
  const PLAYER* player = player_data_of(person);
  if (!player) return 0;
  constexpr int kAble = 15;
  // The first match wins, not the highest rating: defender 16 with midfielder 18 gives group 1. A
  // player with no rating of 15 in the positions tested ends in group 3.
  if (player->goalkeeper >= kAble) return 0;
  if (player->sweeper >= kAble || player->defender >= kAble) return 1;
  if (player->defensive_midfielder >= kAble || player->midfielder >= kAble || player->attacking_midfielder >= kAble)
    return 2;
  return 3;
}

namespace {
// The lists hold staff indices only, so ability is read afresh from the player data at each
// comparison. A person without such data counts as 0.
int16_t candidate_ability(int32_t person) {
  const PLAYER* player = player_data_of(staff_at(person));
  return player ? player->current_ability : 0;
}
}  // namespace

// Enters one person in his group of a nation's block. While the group has room he is appended;
// once it is full it is kept ordered by ability and he must beat its weakest member. The nation
// must be a valid index, which the caller checks. The group header is a working copy, written back
// at the end.
void NATIONAL_TEAMS::add_candidate(int32_t person, int32_t nation, bool under_21, int16_t ability) {
  NATIONAL_TEAM_RECORD& r = records_[static_cast<std::size_t>(nation)];
  const int g = position_group(staff_at(person), r, under_21);
  CANDIDATE_GROUP group = under_21 ? r.under_21_groups[g] : r.senior_groups[g];
  std::vector<int32_t>& list = under_21 ? under_21_candidates_ : senior_candidates_;
  // His group begins after the capacities of the groups before it: in a split senior block
  // starting at 200, group 2 begins at 200 + 10 + 30 = 240.
  int32_t first = under_21 ? r.under_21_start : r.senior_start;
  for (int k = 0; k < g; ++k) first += under_21 ? r.under_21_groups[k].capacity : r.senior_groups[k].capacity;
  // A group without places must stop here, as the code for a full group would index the place
  // before its first.
  if (group.capacity == 0) return;
  int32_t* place = list.data() + first;
  // Members stay in order of arrival until the last place is taken; meanwhile lowest_ability
  // follows the minimum.
  if (group.count < group.capacity) {
    place[group.count] = person;
    group.count = static_cast<uint8_t>(group.count + 1);
    if (ability < group.lowest_ability) group.lowest_ability = ability;
  } else if (ability > group.lowest_ability) {
    // The full group is ordered: he goes after the last member abler than he, the last
    // member dropping out.
    int at = 0;
    // Searches upward from the last member but one, since the last drops out anyway. With 150,
    // 140, 130, 120 and a newcomer of 135, the search stops at 140 and gives place 2, leaving 150,
    // 140, 135, 130. He goes ahead of members equal to him, but one who only equals the lowest
    // ability does not get in at all.
    for (int k = group.capacity - 2; k >= 0; --k)
      if (candidate_ability(place[k]) > ability) {
        at = k + 1;
        break;
      }
    // Runs from the back so that each member is copied before his place is overwritten.
    for (int k = group.capacity - 1; k > at; --k) place[k] = place[k - 1];
    place[at] = person;
    // The weakest is now the former last but one, or the newcomer himself if he took the last
    // place.
    group.lowest_ability = candidate_ability(place[group.capacity - 1]);
  }
  // The insertion above relies on this sort, which first orders the group at the moment it fills.
  // A group that never fills stays in order of arrival, so readers cannot take its first member
  // for the best.
  if (group.count == group.capacity)
    std::stable_sort(place, place + group.capacity,
                     [](int32_t a, int32_t b) { return candidate_ability(a) > candidate_ability(b); });
  (under_21 ? r.under_21_groups[g] : r.senior_groups[g]) = group;
}

// Rebuilds every nation's candidates from the whole staff list. Block starts, sizes and group
// capacities are kept; only the contents, counts and lowest abilities begin again.
void NATIONAL_TEAMS::reset_selection() {
  for (NATIONAL_TEAM_RECORD& r : records_)
    for (int g = 0; g < NATIONAL_POSITION_GROUPS; ++g) {
      r.senior_groups[g].count = r.under_21_groups[g].count = 0;
      r.senior_groups[g].lowest_ability = r.under_21_groups[g].lowest_ability = CANDIDATE_NO_ABILITY;
    }
  std::fill(senior_candidates_.begin(), senior_candidates_.end(), -1);
  std::fill(under_21_candidates_.begin(), under_21_candidates_.end(), -1);
  const int32_t nations = static_cast<int32_t>(records_.size());
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& s = db_staff[i];
    const PLAYER* player = player_data_of(&s);
    const int32_t first = s.nationality;
    // Candidates are at least 17 and have player data. A first nationality out of range rules a
    // person out even if his second one is valid.
    if (first < 0 || first >= nations || !player || s.age <= 16) continue;
    // Someone already attached to a national team is passed over unless his national job is 11.
    if (s.national_team != NO_LINK && s.national_job != 11) continue;
    // Players without an existing club are not considered.
    if (!is_playing_job(s.club_job) || !club_at(s.club)) continue;
    const int16_t ability = player->current_ability;
    const uint8_t caps = s.international_caps;
    // Portugal as a second nationality does not count. Its index is tested for being non-negative
    // first, so the exception falls away if the database lacks that nation.
    const int32_t second = s.second_nationality;
    // The second nationality counts only for a player without caps.
    const bool second_counts = second >= 0 && second < nations && caps == 0 && second != first &&
                               !(idx::PORTUGAL >= 0 && second == idx::PORTUGAL);
    // An uncapped player of 20 with two countries is offered to four pools, senior and under-21
    // for each.
    for (int k = 0; k < (second_counts ? 2 : 1); ++k) {
      const int32_t nation = k == 0 ? first : second;
      add_candidate(i, nation, false, ability);
      // The under-21 entry comes on top of the senior one, and stops at the fifth cap.
      if (s.age <= 21 && caps <= 4) add_candidate(i, nation, true, ability);
    }
  }
}

// Returns a copy, so changes to it do not reach the store. A nation out of range gives a record of
// zeros.
NATIONAL_TEAM_RECORD NATIONAL_TEAMS::record(int32_t nation) const {
  NATIONAL_TEAM_RECORD r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  if (nation >= 0 && static_cast<std::size_t>(nation) < records_.size()) r = records_[static_cast<std::size_t>(nation)];
  return r;
}

// The place is an index into the whole array, not within a nation: add the block start and the
// capacities of earlier groups. The answer -1 stands for an empty place as well as one out of
// range.
int32_t NATIONAL_TEAMS::candidate(bool under_21, int32_t place) const {
  const std::vector<int32_t>& list = under_21 ? under_21_candidates_ : senior_candidates_;
  return place >= 0 && static_cast<std::size_t>(place) < list.size() ? list[static_cast<std::size_t>(place)] : -1;
}

int32_t NATIONAL_TEAMS::next_competition(int32_t nation) const {
  return nation >= 0 && static_cast<std::size_t>(nation) < next_competitions_.size()
             ? next_competitions_[static_cast<std::size_t>(nation)]
             : -1;
}

// Returns a copy of the club's list, empty when the club lies beyond the table.
std::vector<CALL_UP_DATE> NATIONAL_TEAMS::call_ups(int32_t club) const {
  return club >= 0 && static_cast<std::size_t>(club) < call_up_dates_.size() ? call_up_dates_[static_cast<std::size_t>(club)]
                                                                             : std::vector<CALL_UP_DATE>{};
}

// The one range check behind the squad accessors below: they take null as "no" on reading and do
// nothing on writing.
const SQUAD_SLOT* NATIONAL_TEAMS::slot(int32_t nation, int squad) const {
  if (nation < 0 || static_cast<std::size_t>(nation) >= records_.size() || squad < 0 || squad >= NATIONAL_SQUAD_KINDS)
    return nullptr;
  return &records_[static_cast<std::size_t>(nation)].slots[squad];
}

// Reuses the checks of the const overload. Casting const away is allowed because this overload
// runs only on a non-const store.
SQUAD_SLOT* NATIONAL_TEAMS::slot(int32_t nation, int squad) {
  return const_cast<SQUAD_SLOT*>(static_cast<const NATIONAL_TEAMS*>(this)->slot(nation, squad));
}

bool NATIONAL_TEAMS::is_squad_announced(int32_t nation, int squad) const {
  const SQUAD_SLOT* s = slot(nation, squad);
  return s && s->announced != 0;
}

void NATIONAL_TEAMS::set_squad_announced(int32_t nation, int squad) {
  if (SQUAD_SLOT* s = slot(nation, squad)) s->announced = 1;
}

bool NATIONAL_TEAMS::withdrawals_pending(int32_t nation, int squad) const {
  const SQUAD_SLOT* s = slot(nation, squad);
  return s && s->withdrawals_pending != 0;
}

void NATIONAL_TEAMS::set_withdrawals_pending(int32_t nation, int squad, bool pending) {
  if (SQUAD_SLOT* s = slot(nation, squad)) s->withdrawals_pending = pending ? 1 : 0;
}

DATE NATIONAL_TEAMS::squad_end_date(int32_t nation, int squad) const {
  const SQUAD_SLOT* s = slot(nation, squad);
  return s ? s->end_date : DATE{};
}

// Also serves the lookup registered at the top, through which the database names the second team.
uint8_t NATIONAL_TEAMS::is_under_23(int32_t nation) const {
  return nation >= 0 && nation < static_cast<int32_t>(under_23_.size()) ? under_23_[static_cast<std::size_t>(nation)]
                                                                        : 0;
}

void NATIONAL_TEAMS::set_under_23(int32_t nation, uint8_t value) {
  if (nation >= 0 && nation < static_cast<int32_t>(under_23_.size())) under_23_[static_cast<std::size_t>(nation)] = value;
}

// The old store goes first, so the global pointer is null while the constructor runs and code
// reached from there that asks through it finds no store. The result is 1 even if the archive
// could not be loaded, as the constructor then makes new squads.
int create_national_teams(const char* archive) {
  destroy_national_teams();
  national_teams = new NATIONAL_TEAMS(archive);
  return 1;
}

// Clearing the pointer matters because other functions here test it before use. Calling this with
// no store does nothing.
void destroy_national_teams() {
  delete national_teams;
  national_teams = nullptr;
}

bool is_international_tournament(const COMP_RECORD* record) {
  if (!record) return false;
  // A negative index means the database has no such competition; the test keeps it from matching a
  // record whose id is negative too.
  for (int32_t key : {idx::FIFA_WORLD_CUP, idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP,
                      idx::COPA_AMERICA, idx::AFRICAN_CUP_OF_NATIONS, idx::ASIAN_CUP, idx::OCEANIA_NATIONS_CUP,
                      idx::FOOTBALL_TOURNAMENT_OF_THE_ASIAN_GAMES, idx::CONFEDERATIONS_CUP})
    if (key >= 0 && record->id == key) return true;
  return false;
}

bool is_national_or_all_star_team(const CLUB* club) {
  if (!club) return false;
  if (is_national_team(club)) return true;
  return (idx::MLS_ALL_STARS_EAST >= 0 && club->id == idx::MLS_ALL_STARS_EAST) ||
         (idx::MLS_ALL_STARS_WEST >= 0 && club->id == idx::MLS_ALL_STARS_WEST);
}

namespace {
// The all-star side (West first) whose squad holds the league player while the all-star
// match is within a day of the date.
CLUB* all_star_squad_of(const STAFF* person, const DATE& date) {
  // Only players of clubs in the American major league can qualify, and only when the database has
  // the all-star competition.
  const CLUB* own = club_at(person->club);
  if (!fixture_manager || !comp_at(idx::AMERICAN_MLS_ALL_STARS) || !own ||
      !is_key_record(idx::AMERICAN_MAJOR_LEAGUE, own->division))
    return nullptr;
  for (const int32_t side : {idx::MLS_ALL_STARS_WEST, idx::MLS_ALL_STARS_EAST}) {
    CLUB* all_stars = club_at(side);
    if (!all_stars || side < 0) continue;
    // The window is three days, both ends included: for 10 July it runs from 9 to 11 July.
    const DATE from = date.add_days(-1), to = date.add_days(1);
    LLIST match;
    match.init();
    const int found = fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(),
                                                            to.get_day_of_year(), to.get_year(), side, &match,
                                                            idx::AMERICAN_MLS_ALL_STARS, -2, -1);
    // Only the number found is needed, so the list is released before either way out of this pass.
    match.clear();
    if (found <= 0) continue;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (all_stars->squad[k] == person->id) return all_stars;
  }
  return nullptr;
}
}  // namespace

// Tells whether the team has a fixture from the day before to the day after the date. first_team
// is 1 for the first side and 0 for the other; a negative value means the person belongs to
// neither and gives false.
bool national_side_plays_near(const CLUB* team, int first_team, const DATE& date, const COMP_RECORD* competition) {
  if (!team || first_team < 0 || !fixture_manager) return false;
  const DATE from = date.add_days(-1), to = date.add_days(1);
  LLIST around;
  around.init();
  fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(), to.get_year(),
                                        team->id, &around, -1, -2, first_team);
  bool near = false;
  for (LLIST_NODE* n = around.first; n && !near; n = n->next) {
    const FIXTURE* f = static_cast<const FIXTURE*>(n->data);
    // Without a competition the first fixture is enough; with one, the search goes on until a
    // fixture of that competition turns up.
    near = !competition || (f && f->comp_id == competition->id);
  }
  around.clear();
  return near;
}

// Returns the side that keeps the person from his club around the date, or null if he is
// available. A national fixture is tried first, then an assembled tournament squad, then the
// all-star match, and the first hit decides both result and text. The competition narrows the
// first two tests but not the third. The text is left untouched when the result is null.
CLUB* player_international_status(const STAFF* person, const DATE& date, const CLUB* asking, char* text,
                                  std::size_t text_size, const COMP_RECORD* competition) {
  // A national or all-star side that asks gets null at once: duty with such a side does not count
  // against it.
  if (!person || (asking && is_national_or_all_star_team(asking))) return nullptr;
  CLUB* team = club_at(person->national_team);
  // Senior members (flag 4) play the team's first-team matches, 'B' members (flag 8) its
  // other side's.
  const int first_team = !team ? -1 : (person->squad_flags & 4) ? 1 : (person->squad_flags & 8) ? 0 : -1;
  const bool away = national_side_plays_near(team, first_team, date, competition);
  const bool say = text && text_size > 0;
  if (away) {
    if (say) std::snprintf(text, text_size, "Int<%s - COMMENT - on international duty>", "");
    return team;
  }
  // A senior member stays with the side from its tournament's assembly on.
  if (first_team == 1 && national_teams &&
      national_teams->assembled_for_tournament(team, date, competition ? competition->id : -1)) {
    if (say) std::snprintf(text, text_size, "Int<%s - COMMENT - on international team>", "");
    return team;
  }
  if (CLUB* all_stars = all_star_squad_of(person, date)) {
    if (say) std::snprintf(text, text_size, "A-S<%s - COMMENT - all star squad>", "");
    return all_stars;
  }
  return nullptr;
}

// Retirement has no field of its own: it is recorded as a dislike of the national team of the
// person's first nationality. Whatever adds that club to his dislikes therefore also retires him,
// and the second nationality plays no part.
bool has_retired_from_international(const STAFF* person) {
  const NATION* nation = person ? nation_at(person->nationality) : nullptr;
  const CLUB* team = nation ? nation_national_team(nation) : nullptr;
  return team && is_disliked_club(person, team);
}

namespace {
constexpr const char* kSource = "national_teams";

// Appends the value's bytes as they lie in memory, padding included. The layout of the saved
// structures is thus the file format, and changing a field changes it.
template <class T>
void put(std::vector<uint8_t>& out, const T& v) {
  const auto* b = reinterpret_cast<const uint8_t*>(&v);
  out.insert(out.end(), b, b + sizeof v);
}

bool comp_or_none(int32_t comp) { return comp == -1 || (comp >= 0 && comp < db_comp_count); }

// A block of the list within it, its groups adding up to it, none over its capacity.
bool sound_block(int32_t start, int size, const CANDIDATE_GROUP* groups, int least, int most, std::size_t list) {
  // The sign of start is tested before the cast, and the sum is made in size_t so that a large
  // start cannot overflow an int32_t.
  if (start < 0 || size < least || size > most || static_cast<std::size_t>(start) + static_cast<std::size_t>(size) > list)
    return false;
  int total = 0;
  for (int g = 0; g < NATIONAL_POSITION_GROUPS; ++g) {
    const CANDIDATE_GROUP group = groups[g];
    // A count above the capacity would let a reader of this group run into the next one.
    if (group.count > group.capacity) return false;
    total += group.capacity;
  }
  // Equality keeps the group offsets, which are summed from capacities, inside the block.
  return total == size;
}

bool read_list(MEMBER_IN& in, std::vector<int32_t>& list) {
  int32_t n = 0;
  // The count is held against the bytes left before memory is reserved, so a damaged one cannot
  // ask for a huge list.
  if (!in.value(n) || n < 0 || static_cast<std::size_t>(n) > in.left() / sizeof(int32_t)) return false;
  list.assign(static_cast<std::size_t>(n), -1);
  if (n > 0 && !in.take(list.data(), list.size() * sizeof(int32_t))) return false;
  return std::all_of(list.begin(), list.end(), person_or_none);
}
}  // namespace

// The order written here is the format, and load_member reads it back in the same order. Only the
// two candidate lists and the tournament entries carry counts; the lengths of the rest follow from
// the database, so a save fits only a database with the same numbers of nations and clubs.
std::vector<uint8_t> NATIONAL_TEAMS::member_bytes() const {
  std::vector<uint8_t> out;
  for (const NATIONAL_TEAM_RECORD& r : records_) put(out, r);
  for (const std::vector<int32_t>* list : {&senior_candidates_, &under_21_candidates_}) {
    put(out, static_cast<int32_t>(list->size()));
    for (const int32_t person : *list) put(out, person);
  }
  put(out, static_cast<int16_t>(has_entries_ ? tournament_entries_.size() : 0));
  if (has_entries_)
    for (const TOURNAMENT_ENTRY& e : tournament_entries_) put(out, e);
  for (CLUB_CALL_UPS c : club_call_ups_) {
    // Works on a copy: the slot is saved as 0 whatever it holds in memory, and loading clears it
    // too.
    c.dates_slot = 0;
    put(out, c);
  }
  // The dates are written without lengths. On loading each length comes from the club's count, so
  // that count must equal the size of its date list.
  for (std::size_t i = 0; i < club_call_ups_.size(); ++i)
    for (const CALL_UP_DATE& d : call_up_dates_[i]) put(out, d);
  for (const int32_t next : next_competitions_) put(out, next);
  for (const uint8_t flag : under_23_) put(out, flag);
  return out;
}

// Reads everything into locals and moves them into the store only at the end, so a false result
// leaves the store as it was.
bool NATIONAL_TEAMS::load_member(const uint8_t* data, std::size_t size) {
  // Null is accepted with size 0, which is what an empty vector may pass.
  if (!data && size) return false;
  MEMBER_IN in{data, size};
  const std::size_t nations = static_cast<std::size_t>(std::max(db_nation_count, 0));
  std::vector<NATIONAL_TEAM_RECORD> records(nations);
  if (nations && !in.take(records.data(), nations * sizeof(NATIONAL_TEAM_RECORD))) return false;
  std::vector<int32_t> senior, under_21;
  if (!read_list(in, senior) || !read_list(in, under_21)) return false;
  for (const NATIONAL_TEAM_RECORD& r : records)
    if (!comp_or_none(r.current_competition) ||
        !sound_block(r.senior_start, r.senior_size, r.senior_groups, NATIONAL_BLOCK_LEAST, NATIONAL_SENIOR_BLOCK_MOST,
                     senior.size()) ||
        !sound_block(r.under_21_start, r.under_21_size, r.under_21_groups, NATIONAL_BLOCK_LEAST,
                     NATIONAL_UNDER_21_BLOCK_MOST, under_21.size()))
      return false;
  int16_t c = 0;
  if (!in.value(c) || c < 0 || static_cast<std::size_t>(c) > in.left() / sizeof(TOURNAMENT_ENTRY)) return false;
  std::vector<TOURNAMENT_ENTRY> entries(static_cast<std::size_t>(c));
  if (c > 0 && !in.take(entries.data(), entries.size() * sizeof(TOURNAMENT_ENTRY))) return false;
  // Unlike a record's current competition, an entry cannot use -1 for none: both indices must
  // exist.
  for (const TOURNAMENT_ENTRY& e : entries)
    if (e.team < 0 || e.team >= db_club_count || e.competition < 0 || e.competition >= db_comp_count) return false;
  // The tail may end early: call-ups, then next competitions, then the Olympic flags are
  // left empty from where it ends.
  const std::size_t clubs = static_cast<std::size_t>(std::max(db_club_count - 2 * db_nation_count, 0));
  std::vector<CLUB_CALL_UPS> call_ups(clubs, CLUB_CALL_UPS{0, 0, 0});
  std::vector<std::vector<CALL_UP_DATE>> dates(clubs);
  std::vector<int32_t> next(nations, -1);
  std::vector<uint8_t> flags(nations, 0);
  bool whole = in.left() >= clubs * sizeof(CLUB_CALL_UPS);
  if (whole && clubs) {
    in.take(call_ups.data(), clubs * sizeof(CLUB_CALL_UPS));
    for (CLUB_CALL_UPS& u : call_ups) {
      // Checked before the count is used below as a length, where a negative one would become
      // enormous.
      if (u.capacity < 0 || u.count < 0 || u.count > u.capacity) return false;
      u.dates_slot = 0;
    }
    for (std::size_t i = 0; i < clubs && whole; ++i) {
      dates[i].resize(static_cast<std::size_t>(call_ups[i].count));
      // A list cut off by the end of the data ends the loop; a list of no dates needs no read and
      // counts as complete.
      whole = dates[i].empty() || in.take(dates[i].data(), dates[i].size() * sizeof(CALL_UP_DATE));
      for (const CALL_UP_DATE& d : dates[i])
        if (d.players < 0) return false;
    }
    // One cut-off list discards the call-ups of all clubs, so that counts and dates do not
    // disagree.
    if (!whole) {
      call_ups.assign(clubs, CLUB_CALL_UPS{0, 0, 0});
      dates.assign(clubs, {});
    }
  }
  // Next competitions are taken only if they are there for every nation.
  if (whole && in.left() >= nations * sizeof(int32_t)) {
    if (nations) in.take(next.data(), nations * sizeof(int32_t));
    if (!std::all_of(next.begin(), next.end(), comp_or_none)) return false;
    // The flags may stop part way: with 200 nations and 150 bytes left, the first 150 are read and
    // the other 50 stay 0.
    const std::size_t n = std::min(in.left(), nations);
    if (n) in.take(flags.data(), n);
  } else {
    // Skips the remnant, so that the check for leftover bytes below does not refuse a short tail.
    in.at = in.size;  // a short tail: what follows its end stays new
  }
  // Bytes beyond the last flag mean the data does not fit this database.
  if (in.left() != 0) return false;
  records_ = std::move(records);
  senior_candidates_ = std::move(senior);
  under_21_candidates_ = std::move(under_21);
  has_entries_ = c > 0;
  tournament_entries_ = std::move(entries);
  club_call_ups_ = std::move(call_ups);
  call_up_dates_ = std::move(dates);
  next_competitions_ = std::move(next);
  under_23_ = std::move(flags);
  return true;
}

// True only if both the squads and the rankings were written. The rankings are not attempted once
// the squads have failed.
bool NATIONAL_TEAMS::save_to_disk(const char* archive) const {
  if (!archive || !zwrite_member(archive, NATIONAL_TEAMS_MEMBER, NATIONAL_TEAMS_MEMBER_TAG, member_bytes())) {
    report_failure(kSource, __LINE__, NATIONAL_TEAMS_MEMBER, FailureKind::save_game);
    return false;
  }
  return ranking_ && ranking_->save_to_disk(archive);
}

bool NATIONAL_TEAMS::load_from_disk(const char* archive) {
  // A save from before the member was kept picks new squads without a word.
  std::vector<ZMEMBER> members;
  // If the members cannot even be listed, control goes on to the read below, so that the failure
  // is reported and not taken for an old save.
  if (archive && zlist_members(archive, members) &&
      std::none_of(members.begin(), members.end(),
                   [](const ZMEMBER& m) { return std::strcmp(m.name, NATIONAL_TEAMS_MEMBER) == 0; }))
    return false;
  std::vector<uint8_t> bytes;
  if (!archive || !zread_member(archive, NATIONAL_TEAMS_MEMBER, national_teams_member_most(), bytes) ||
      !load_member(bytes.data(), bytes.size())) {
    report_failure(kSource, __LINE__, NATIONAL_TEAMS_MEMBER, FailureKind::load_game);
    return false;
  }
  return true;
}

// Upper bound on what member_bytes can write, used as the limit when reading. Each nation adds its
// record, 4 bytes of next competition and 1 flag; 8 is for the two list counts and 2 for the entry
// count. Each club is allowed 127 dates. A field added to the format must be added here as well.
// The 64-bit arithmetic keeps the products from overflowing.
int64_t national_teams_member_most() {
  const int64_t nations = std::max(db_nation_count, 0);
  const int64_t clubs = std::max(db_club_count - 2 * db_nation_count, 0);
  return nations * static_cast<int64_t>(sizeof(NATIONAL_TEAM_RECORD) + 4 + 1) + 8 +
         nations * (NATIONAL_SENIOR_BLOCK_MOST + NATIONAL_UNDER_21_BLOCK_MOST) * 4 + 2 +
         INT16_MAX * static_cast<int64_t>(sizeof(TOURNAMENT_ENTRY)) +
         clubs * static_cast<int64_t>(sizeof(CLUB_CALL_UPS) + 127 * sizeof(CALL_UP_DATE));
}

// The results 0 to 2 match the squad numbers used by slot, and 255 means no national team. A
// member of the first team counts as 0 unless he has the 'B' flag.
int national_team_job_kind(const STAFF* person) {
  const CLUB* team = national_team_of(person);
  if (!team) return 255;
  if (is_second_national_team_index(team->id)) return 2;
  return (person->squad_flags & SQUAD_NATIONAL_B) ? 1 : 0;
}

bool is_in_national_squad(const STAFF* person, int32_t nation, int squad) {
  if (!person || nation < 0 || nation >= db_nation_count) return false;
  const int32_t team = person->national_team;
  const uint8_t flags = person->squad_flags;
  // The senior and 'B' sides share one club, so only the flags separate them, and a person with
  // both flags is in both. The second team is a club of its own and uses the senior flag.
  switch (squad) {
    case 0: return team == first_national_team_index(nation) && (flags & SQUAD_NATIONAL);
    case 1: return team == first_national_team_index(nation) && (flags & SQUAD_NATIONAL_B);
    case 2: return team == second_national_team_index(nation) && (flags & SQUAD_NATIONAL);
    default: return false;
  }
}

// Returns 1 if the change is allowed and 0 if not, with the reason in text when a buffer is given.
// The person is checked first, then room and injury for an addition, then the calendar; the first
// refusal is the one reported. With a null person it answers for the squad in general.
int NATIONAL_TEAMS::may_change_squad(int32_t nation, int squad, const STAFF* person, int adding, char* text,
                                     int length) const {
  const SQUAD_SLOT* s = slot(nation, squad);
  // A buffer shorter than 50 is treated as a caller's error, like an invalid nation or squad.
  if (!s || (text && length < 50)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Gives back 0, so each return of it both writes the reason and denies the change.
  auto refuse = [&](const char* tmpl, auto... args) {
    if (text) format_text(text, static_cast<std::size_t>(length), tmpl, args...);
    return 0;
  };
  char name[PERSON_NAME_CAPACITY] = {};
  if (person) {
    staff_name(person, name, sizeof name, 1);
    // This check and the next apply to removals as well as additions.
    if (has_retired_from_international(person))
      return refuse("<%s - Player Name(e.g.Craig Haldane)> has retired from international football.", name);
    const CLUB* team = national_team_of(person);
    // Nations are compared, not teams, so belonging to another squad of the same nation is no
    // obstacle.
    if (team && team->nation != nation) {
      const NATION* other = nation_at(team->nation);
      const int cls = other ? other->name_class : 100;
      return refuse("<%s - Player Name(e.g.Craig Haldane)> has already been called up by {}<%s - Nation(e.g.Scotland)>{}.",
                    cls, cls, name, other ? other->name : "");
    }
  }
  CLUB* team = club_at(squad == 2 ? second_national_team_index(nation) : first_national_team_index(nation));
  // The team's plain name ("Scotland 'B'", "Scotland Under 21"): the texts add "squad".
  char squad_name[80] = {};
  club_name(team, squad == 1, squad_name, sizeof squad_name, 2, 1);
  const int squad_class = team ? team->short_name_class : 100;
  if (adding) {
    // Members are counted by squad, not by filled places, because the senior and 'B' players share
    // the club's list: 26 seniors and 20 'B' players still leave 4 of 24 'B' places.
    int members = 0;
    if (team)
      FOR_EACH_LINK(team->squad, k) {
        const STAFF* member = staff_at(team->squad[k]);
        if (member && is_in_national_squad(member, nation, squad)) ++members;
      }
    if (members >= s->squad_size)
      return refuse("Only <%d - Number(e.g.22)> players are allowed to be selected in the {}<%s - Nation Squad Name(e.g.Scotland Under 21)>{} squad.",
                    squad_class, squad_class, static_cast<int>(s->squad_size), squad_name);
    if (person && injury_manager && injury_manager->get_injury_state(person) == 2)
      return refuse("This player is currently injured.");
  }
  // An unannounced squad can be changed freely. Pending withdrawals open an announced one to
  // additions only; a removal must still pass the tests below.
  if ((s->withdrawals_pending && adding) || !s->announced) return 1;
  if (squad != 0) {
    STAFF* human = nullptr;
    CLUB* first = club_at(first_national_team_index(nation));
    // Where a human manages the first team, his nation's other squads stay open, unless the squad
    // is assembled for a tournament or he controls all the national teams himself.
    if (first && is_human_managed_club(first, 0, 0, &human, nullptr)) {
      if (!assembled_for_tournament(team, current_date) && !(human_manager && human_manager->controls_all_national_teams(human))) return 1;
    }
  }
  // An announced squad is closed until its end date. With an end on 10 June, changes are refused
  // on the 9th, allowed on the 10th once a match of that side has been played, and allowed from
  // the 11th.
  const DATE end = s->end_date;
  if (end.is_before(current_date)) return 1;
  if (end.same_day_as(current_date) && team && fixture_manager) {
    LLIST today;
    today.init();
    fixture_manager->get_fixtures_between(current_date.get_day_of_year(), current_date.get_year(),
                                          current_date.get_day_of_year(), current_date.get_year(), team->id, &today,
                                          -1, -2, squad == 1 ? 0 : 1);
    bool played = false;
    for (LLIST_NODE* n = today.first; n; n = n->next)
      if (const FIXTURE* f = static_cast<const FIXTURE*>(n->data); f && f->is_played()) played = true;
    today.clear();
    if (played) return 1;
  }
  return adding ? refuse("Players cannot be added to the {}<%s - Nation Squad Name(e.g.Scotland Under 21)>{} squad at the current time.",
                         squad_class, squad_class, squad_name)
                : refuse("Players cannot be removed from the {}<%s - Nation Squad Name(e.g.Scotland Under 21)>{} squad at the current time.",
                         squad_class, squad_class, squad_name);
}
