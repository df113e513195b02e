// Generated players for the squads of clubs whose real players are not loaded.
#include "people/virtual_staff.h"

#include <algorithm>
#include <cstring>

#include "comp/comp.h"
#include "comp/fixture.h"
#include "comp/squad_manager.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/generated_names.h"
#include "database/index_globals.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"

// Tops up squads with temporary people written into reserved records past the real tables, and
// takes them out again after a match or when a screen moves on. A fill picks a block of 25
// records, counts the real players, and makes one player at a time for position groups still short
// of their target. Seats' screens and filled fixtures are remembered, so that a club needed by
// both has its players moved between blocks instead of lost. A block is reused by later fills, so
// a squad's generated indexes hold good only while its block is still its own.
VIRTUAL_STAFF* virtual_staff = nullptr;

namespace {

constexpr const char* kSource = "virtual_staff";
constexpr int kCheckedPlaces = 15;   // a side with fewer after a fill is reported
constexpr int kFirstTeamCap = 20;
constexpr int kTemplateTries = 1000;

// Rows: clubs and under-21 sides, senior national teams, the least for clubs whose
// league is not running; columns GK DL DR DC ML MC MR ST.
constexpr uint8_t kTargets[3 * VIRTUAL_GROUPS] = {4, 4, 4, 8,  4, 8, 4, 8,   //
                                                  6, 4, 4, 12, 4, 8, 4, 8,   //
                                                  2, 2, 2, 4,  2, 4, 2, 4};

bool rated(uint8_t rating) { return rating >= 15; }

// Stricter than position_group for goalkeepers, who need exactly 20 here but only 15 there. A
// defender rated on both sides fits groups 1 and 2 as a template, while position_group counts him
// in group 1 alone.
bool fits_group(const PLAYER& p, int group) {
  switch (group) {
    case 0: return p.goalkeeper == 20;
    case 1: return rated(p.defender) && rated(p.left_side);
    case 2: return rated(p.defender) && rated(p.right_side);
    case 3: return rated(p.defender) && rated(p.centre);
    case 4: return rated(p.midfielder) && rated(p.left_side);
    case 5: return rated(p.midfielder) && rated(p.centre);
    case 6: return rated(p.midfielder) && rated(p.right_side);
    case 7: return rated(p.attacker);
    default: return false;
  }
}

bool is_all_star(const CLUB* club) { return is_key(idx::MLS_ALL_STARS_EAST, club->id) || is_key(idx::MLS_ALL_STARS_WEST, club->id); }

bool basque_club(const CLUB* club) {
  for (int32_t key : {idx::ATHLETIC_CLUB_DE_BILBAO, idx::ATHLETIC_CLUB_DE_BILBAO_B, idx::REAL_SOCIEDAD_C_F_, idx::REAL_SOCIEDAD_C_F__B,
                      idx::C_D__ALAVES})
    if (is_key(key, club->id)) return true;
  return false;
}

// A Japanese club outside the five national competitions plays with young players.
bool japanese_lower_club(const CLUB* club) {
  if (!is_key(idx::JAPAN, club->nation) || club->division < 0) return false;
  for (int32_t key : {idx::JAPANESE_J_LEAGUE_1, idx::JAPANESE_J_LEAGUE_2, idx::JAPANESE_FOOTBALL_LEAGUE, idx::JAPANESE_UNIVERSITY_LEAGUE,
                      idx::JAPANESE_ADMINISTRATIVE_DIVISION})
    if (is_key(key, club->division)) return false;
  return true;
}

int filled_places(const CLUB* club) {
  if (!club) return 0;
  int n = 0;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) n += club->squad[k] >= 0;
  return n;
}

// The reserved records of a person no longer in any squad are freed.
void free_records(STAFF* person) {
  if (!person) return;
  // The player record is freed only when it lies in the reserved range, so a real player's record
  // keeps its id.
  if (PLAYER* p = player_data_of(person); p && p->id >= db_player_count) p->id = NO_LINK;
  person->id = NO_LINK;
}

// The result can be negative: a club of reputation 2000 gives 2000 / 25 - 100 = -20. The caller
// clamps it after its own deductions.
int16_t ability_for(const CLUB* club, bool national) {
  const int16_t r = club->reputation;
  int a;
  if (national)
    a = r <= 5000 ? static_cast<int>(r * 0.052 - 150) : r / 100 + 40;
  else
    a = r <= 5000 ? r / 25 - 100 : static_cast<int>(r * 0.016 + 20);
  return static_cast<int16_t>(a);
}

}  // namespace

// The test for a positive count keeps index 0 of an empty people table from passing as generated,
// and it also rules out negative indexes.
bool is_generated_person(int32_t person) { return person >= db_staff_count && db_staff_count > 0; }

VIRTUAL_STAFF::VIRTUAL_STAFF() {
  std::memcpy(group_targets_, kTargets, sizeof group_targets_);
  std::fill(std::begin(seat_clubs_), std::end(seat_clubs_), NO_LINK);
  clear_reserved_people();
}

// The seats' people are the last HUMAN_SEATS records of the people table, and entries run against
// seat order: seat 0 gets the highest seat entry and the last seat gets entry 0. Without a screen
// seat the extra last entry is used.
int VIRTUAL_STAFF::current_entry() const {
  const STAFF* seat = drawing_seat();
  if (!seat || !is_seat_index(seat->id)) return VIRTUAL_SEAT_ENTRIES - 1;
  return HUMAN_SEATS - 1 - (seat->id - (db_staff_count - HUMAN_SEATS));
}

// Offsets are laid out so that no two blocks overlap. Seat matches take 50 records a block, home
// side first, then come the two background pairs from 800 and 850, and the screen blocks start at
// 900. The away side of match block 3 starts at 50 * 3 + 25 = 175, and the last screen block, 16,
// covers 1300 to 1324. The same offset serves both tables, so person and player advance in step.
bool VIRTUAL_STAFF::block_range(int16_t block, bool match, bool home, int32_t* person, int32_t* player) {
  int offset;
  if (match) {
    if (block >= 0 && block < HUMAN_SEATS)
      offset = 50 * block + (home ? 0 : VIRTUAL_BLOCK_SIZE);
    else if (block == VIRTUAL_BLOCK_BACKGROUND)
      offset = home ? 800 : 825;
    else if (block == VIRTUAL_BLOCK_DURING_LIVE)
      offset = home ? 850 : 875;
    else
      return false;
  } else {
    if (block < 0 || block >= VIRTUAL_SEAT_ENTRIES) {
      report_failure(kSource, __LINE__, "no screen block for a squad");
      return false;
    }
    offset = 900 + VIRTUAL_BLOCK_SIZE * block;
  }
  // A world without reserved records (a table built without them) gets none.
  if (offset + VIRTUAL_BLOCK_SIZE > db_staff_headroom || offset + VIRTUAL_BLOCK_SIZE > db_player_headroom) return false;
  if (person) *person = db_staff_count + offset;
  if (player) *player = db_player_count + offset;
  return true;
}

// The order of the tests decides for a player of several roles, so he is counted once: goalkeeper
// first, then defence, midfield and attack. Left wins over right, and a man rated on neither side
// counts as central whatever his centre rating is.
int VIRTUAL_STAFF::position_group(const STAFF* person) {
  const PLAYER* p = player_data_of(person);
  if (!p) return VIRTUAL_NO_GROUP;
  if (rated(p->goalkeeper)) return 0;
  const bool left = rated(p->left_side), right = rated(p->right_side);
  if (rated(p->sweeper) || rated(p->defender)) return left ? 1 : right ? 2 : 3;
  if (rated(p->defensive_midfielder) || rated(p->midfielder) || rated(p->attacking_midfielder))
    return left ? 4 : right ? 6 : 5;
  if (rated(p->attacker)) return 7;
  return VIRTUAL_NO_GROUP;
}

// The person leaves both team sheets and the captaincy before his record is freed, since the
// sheets know him by an index that will soon belong to someone else. Real players are left
// untouched.
void VIRTUAL_STAFF::take_out(CLUB* club, int place) {
  const int32_t index = club->squad[place];
  if (!is_generated_person(index)) return;
  STAFF* person = staff_at(index);
  if (person && tactics_manager) {
    // The captain too: his record goes back to the pool and is drawn again as another man.
    for (int seat = 0; seat <= 1; ++seat) {
      tactics_manager->remove_player(club, person, seat, 1);
      if (tactics_manager->get_captain(club, seat) == index) tactics_manager->set_captain_person(club, nullptr, seat);
    }
  }
  club->squad[place] = NO_LINK;
  free_records(person);
}

void VIRTUAL_STAFF::remove_generated(CLUB* club) {
  if (!club) return;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) take_out(club, k);
}

// A place can still point at a record that a later fill of the same block has given to another
// club, so one stranger makes the whole answer false. A squad without generated players also gives
// false.
bool VIRTUAL_STAFF::holds_own_generated(const CLUB* club) const {
  bool any = false;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
    const int32_t index = club->squad[k];
    if (!is_generated_person(index)) continue;
    const STAFF* s = staff_at(index);
    if (!s || (s->club != club->id && s->national_team != club->id)) return false;
    any = true;
  }
  return any;
}

// Moves a club's generated players one by one into the block starting at the given indexes,
// rewriting the squad places to match. The old team sheet entries are removed and not put back;
// only the captaincy is carried over.
void VIRTUAL_STAFF::move_to_block(CLUB* club, int32_t person, int32_t player) {
  if (!club) return;
  const int32_t first = person;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
    const int32_t index = club->squad[k];
    if (!is_generated_person(index)) continue;
    // Players already in the block are in place.
    if (index >= first && index - first < VIRTUAL_BLOCK_SIZE) break;
    STAFF* from = staff_at(index);
    // A squad place whose record can't be found, or one beyond the block's 25 records, is emptied
    // rather than moved into the next block.
    if (!from || person - first >= VIRTUAL_BLOCK_SIZE) {
      take_out(club, k);
      continue;
    }
    // Remembered now, because the captaincy is stored by index and the man is about to get a new
    // one.
    bool captain[2] = {false, false};
    if (tactics_manager) {
      for (int seat = 0; seat <= 1; ++seat) {
        tactics_manager->remove_player(club, from, seat, 1);
        captain[seat] = tactics_manager->get_captain(club, seat) == index;
      }
    }
    // Both records are copied before free_records wipes their ids, and the copy is then linked to
    // the new player index; otherwise it would still point at the freed one.
    STAFF moved = *from;
    const PLAYER* data = player_data_of(from);
    PLAYER moved_data{};
    if (data) moved_data = *data;
    free_records(from);
    moved.id = person;
    moved.player_data = data ? player : NO_LINK;
    moved_data.id = player;
    db_staff[person] = moved;
    if (data) db_players[player] = moved_data;
    club->squad[k] = person;
    // A captain keeps the band under his new index.
    for (int seat = 0; seat <= 1; ++seat)
      if (captain[seat]) tactics_manager->set_captain_person(club, &db_staff[person], seat);
    ++person;
    ++player;
  }
}

// Counting also empties the squad of generated players, so a fill starts from the real ones alone.
// The counts narrow step by step: real takes every man found, flagged leaves out those on
// international duty or of another club, and available also leaves out the injured and suspended.
// An injured first-team man therefore raises flagged but not available, and a fit one with no
// position group raises available but no group.
SQUAD_COUNT VIRTUAL_STAFF::count_squad(CLUB* club, const FIXTURE* fixture) {
  SQUAD_COUNT count;
  if (!club) return count;
  const bool national = is_national_team(club);
  const uint8_t flag = national && !is_second_national_team(club) ? SQUAD_NATIONAL : SQUAD_FIRST_TEAM;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
    if (is_generated_person(club->squad[k])) {
      take_out(club, k);
      continue;
    }
    STAFF* s = staff_at(club->squad[k]);
    if (!s) continue;
    ++count.real;
    if (player_international_status(s, current_date, club)) continue;
    if (!national && s->club != club->id) continue;
    if (s->squad_flags & flag) ++count.flagged;
    if (injury_manager && injury_manager->get_injury_state(s) == INJURY_STATE_OUT) continue;
    // Without a fixture, as when filling for a screen, suspensions are not looked at.
    if (fixture && fixture->comp_id != -2 && discipline &&
        discipline->is_player_suspended(s, fixture->comp_id, 1, fixture))
      continue;
    ++count.available;
    const int g = position_group(s);
    if (g != VIRTUAL_NO_GROUP) ++count.group[g];
  }
  return count;
}

// Decides how many players the squad may get and of what kind, then hands them out group by group
// through make_player. The person and player indexes must be the start of a block with room for 25
// records.
void VIRTUAL_STAFF::generate_players(CLUB* club, int32_t person, int32_t player, const FIXTURE* fixture) {
  // Drawn before the names reseed the common generator, so that the closing reseed continues from
  // the game's own sequence and not from one fixed by the club.
  const int32_t restore = get_random(30000) + 1;
  const NATION* nation = nation_of(club);
  if (!club || !nation || is_all_star(club)) return;
  SQUAD_COUNT count = count_squad(club, fixture);

  const bool national = is_national_team(club);
  const bool under_21 = national && is_second_national_team(club);
  // The league a club plays in is its division's, or without one its group's: a Brazilian
  // club outside the national divisions plays its regional championship, reserves and all.
  const int32_t league = club->division >= 0 ? club->division : club->group;
  const bool league_running = league >= 0 && comp_object(league) != nullptr;
  bool young = false;
  int row = 0;
  if (under_21)
    young = true;
  else if (national)
    row = 1;
  else if (((nation->activity & (NATION_BACKGROUND | NATION_SELECTED)) && league_running) || japanese_lower_club(club))
    young = true;

  // A cap of -1 means no first-team filling in a running league. Such a club gets players only
  // through the reserve branch below.
  int senior = 0, second = 0, total = 0, cap = -1;
  bool reserve = false;
  if (national) {
    if (is_human_managed_club(club, 1, 1, nullptr, nullptr)) return;
    senior = national_teams ? national_teams->squad_size(club, 0) : 0;
    second = national_teams ? national_teams->squad_size(club, 1) : 0;
    total = senior + second;
    if (under_21) {
      const CLUB* first = nation_national_team(nation);
      if (first && is_human_managed_club(first, 0, 1, nullptr, nullptr)) return;
      const int match = national_teams ? national_teams->match_squad_size(club, 0) : 0;
      // Zero totals make the test after this block return at once, since count.real can't be below
      // zero. An under-21 side of a nation with more than 500 players is thus left alone when it
      // has no match squad or already has more available than the match needs.
      if ((match == 0 || count.available > match) && nation->player_count > 500) senior = second = total = 0;
    } else if (!national_teams || national_teams->match_squad_size(club, 1) == 0) {
      second = 0;
      total = senior;
    }
  } else {
    total = CLUB_SQUAD_SIZE;
    if (!is_human_managed_club(club, 1, 1, nullptr, nullptr)) cap = kFirstTeamCap;
    reserve = club_has_reserve_side(club) != 0;
  }
  if (count.real >= total) return;

  uint8_t number = VIRTUAL_FIRST_NUMBER;
  int used = 0;
  int slots[VIRTUAL_GROUPS] = {};
  bool ended = false;
  // One player a group in each round spreads a short block over all positions. An empty squad on
  // row 0 needs 44 men but has 25 records: three rounds use 24, and the fourth round's first turn
  // goes to the goalkeepers, giving four of them and three of every other group.
  while (!ended && used < VIRTUAL_BLOCK_SIZE) {
    bool short_group = false;
    for (int g = 0; g < VIRTUAL_GROUPS && used < VIRTUAL_BLOCK_SIZE && !ended; ++g) {
      if (count.group[g] >= group_target(row, g)) continue;
      short_group = true;
      // Once more than 20 men are available, further outfield players are made as reserves even
      // for a club with no reserve side. National sides don't use this flag.
      if (g != 0 && count.available > kFirstTeamCap && !reserve) reserve = true;
      // Wraps as the seed of a 32-bit generator does.
      generator_.seed(static_cast<uint32_t>(slots[g] + 10000) * static_cast<uint32_t>(club->id + 1) *
                      static_cast<uint32_t>(g + 1000));
      STAFF* made = nullptr;
      if (national) {
        // Senior places come first, until flagged reaches the senior size. After that only a
        // senior national team goes on to its second squad, measured by the available men beyond
        // the flagged ones.
        if (senior > count.flagged) {
          made = make_player(club, g, person, player, young, false, number);
          ++count.flagged;
        } else if (!under_21 && second > count.available - count.flagged) {
          made = make_player(club, g, person, player, young, true, number);
          ended = count.available - count.flagged > kFirstTeamCap;
        }
      } else if (!league_running) {
        // With no running league a man is made while his group is below the small targets of row 2
        // or fewer than 20 carry the flag. A group past both still counts up to its row 0 target
        // without anyone being made.
        if (count.group[g] < group_target(2, g) || count.flagged < kFirstTeamCap) {
          made = make_player(club, g, person, player, young, false, number);
          ++count.flagged;
        }
      } else if (cap >= 0 && count.available < cap) {
        made = make_player(club, g, person, player, young, false, number);
        ++count.flagged;
      } else if (reserve) {
        made = make_player(club, g, person, player, young, true, number);
      }
      if (made) ++number;
      // These counts advance even when nobody was made. Without that a group no branch serves
      // would stay short and be tried until the block ran out. The record indexes advance too, so
      // a block may have gaps, while squad numbers do not.
      ++count.group[g];
      ++count.available;
      ++person;
      ++player;
      // The group's ordinal feeds the next seed. For club id 9 the first goalkeeper is seeded with
      // 10000 * 10 * 1000 = 100000000 and the second with 10001 * 10 * 1000 = 100010000, so a
      // repeated fill draws the same men again.
      ++slots[g];
      ++used;
    }
    if (!short_group) break;
  }
  // The names drew from the common generator: it goes on from the game's own draw.
  seed_std_random(static_cast<uint32_t>(restore));
}

// Builds the person and player in local copies and stores them only if the squad has a free place.
// The draws from generator_ form one sequence, so adding, removing or reordering one changes
// everything drawn after it for every generated player.
STAFF* VIRTUAL_STAFF::make_player(CLUB* club, int group, int32_t person, int32_t player, bool young, bool second,
                                  uint8_t number) {
  if (!club || group < 0 || group >= VIRTUAL_GROUPS) return nullptr;
  if (person < db_staff_count || person - db_staff_count >= db_staff_headroom || player < db_player_count ||
      player - db_player_count >= db_player_headroom)
    return nullptr;
  // The generator yields 32768 different values, so a larger range would leave some templates out
  // of reach. The bound is the real player count, which keeps generated players from serving as
  // templates.
  const int templates = std::min(db_player_count, 30000);
  if (templates <= 0 || !db_players) return nullptr;
  const bool national = is_national_team(club);
  const NATION* nation = nation_of(club);
  // The year is rounded down to a multiple of three, so 2004, 2005 and 2006 all give 2004. Birth
  // and contract dates built on it stay the same for three years instead of shifting each season.
  const int d = current_date.get_year() / 3 * 3;

  STAFF s;
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  // The name pickers draw from the common generator: seeded from this player's own
  // draws, they give the same names every time.
  seed_std_random(generator_.state());
  if (nation) {
    s.first_name = first_name_index(random_first_name(nation));
    s.second_name = second_name_index(random_second_name(nation));
  } else {
    s.first_name = db_first_name_count > 0 ? generator_.scaled(db_first_name_count) : NO_LINK;
    s.second_name = db_second_name_count > 0 ? generator_.scaled(db_second_name_count) : NO_LINK;
  }
  s.common_name = db_common_name_count > 0 ? 0 : NO_LINK;
  if (young) {
    const int day = generator_.scaled(365);
    s.birth_date = make_record_date(day, d - 17);
  } else {
    // Years run from d - 30 to d - 17: with d = 2004 a senior player is born from 1974 to 1987,
    // while a young one is always born in 1987.
    const int y = generator_.scaled(14);
    const int day = generator_.scaled(365);
    s.birth_date = make_record_date(day, d - y - 17);
  }
  s.id = person;
  s.age = staff_age_on(&s, current_date);
  s.nationality = club->nation;
  s.second_nationality = basque_club(club) && idx::PAYS_BASQUE >= 0 ? idx::PAYS_BASQUE : NO_LINK;
  s.national_job_date = DEFAULT_RECORD_DATE;
  s.national_contract_end = DEFAULT_RECORD_DATE;
  if (national) {
    s.club = NO_LINK;
    s.national_team = club->id;
    s.national_job = JOB_PLAYER;
  } else {
    s.club = club->id;
    s.club_job = JOB_PLAYER;
    s.national_team = NO_LINK;
  }
  const int joined = generator_.scaled(365);
  s.club_job_date = make_record_date(joined, d - 1);
  const int ends = generator_.scaled(365);
  // The current year is at most d + 2, so a contract ending in d + 6 can't have run out.
  s.contract_end = make_record_date(ends, d + 6);
  s.wage = club->reputation / 5;
  s.value = 0;
  s.adaptability = static_cast<uint8_t>(generator_.scaled(10) + 1);
  s.ambition = s.determination = s.loyalty = s.pressure = s.professionalism = s.sportsmanship = s.temperament = 10;
  s.squad_flags = national ? (second ? SQUAD_NATIONAL_B : SQUAD_NATIONAL) : (second ? SQUAD_RESERVES : SQUAD_FIRST_TEAM);
  s.person_type = PERSON_PLAYER;
  s.player_data = player;
  s.preferences = NO_LINK;
  s.non_player_data = NO_LINK;

  // A template of the group's positions; after the tries the last one drawn.
  int32_t pick = 0;
  // The limit keeps a database with few players for a group from looping forever. The price is
  // that the last man drawn may not fit the group.
  for (int k = 0; k < kTemplateTries; ++k) {
    pick = generator_.scaled(templates);
    if (fits_group(db_players[pick], group)) break;
  }
  PLAYER p = db_players[pick];
  int ability = ability_for(club, national);
  // Each deduction is 30 to 70. A club of reputation 5000 starts at 100, so a young player gets 30
  // to 70, and a young reserve anything from 40 down to the floor of 1.
  if (young) ability -= 30 + generator_.scaled(41);
  if (second) ability -= 30 + generator_.scaled(41);
  // Abilities run 1..200: a club of low reputation would fall below.
  ability = std::clamp(ability, 1, 200);
  p.id = player;
  // Potential equals current ability, replacing whatever the template had.
  p.current_ability = p.potential_ability = static_cast<int16_t>(ability);
  p.home_reputation = p.current_reputation = p.world_reputation = 0;
  p.squad_number = squad_manager && squad_manager->club_uses_squad_numbers(club) ? number : 0;

  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
    if (club->squad[k] < 0) {
      db_staff[person] = s;
      db_players[player] = p;
      club->squad[k] = person;
      return &db_staff[person];
    }
  return nullptr;  // the squad is full: he is not placed
}

bool VIRTUAL_STAFF::is_filled(const FIXTURE* fixture) const {
  return std::any_of(filled_fixtures_.begin(), filled_fixtures_.end(),
                     [fixture](const FILLED_FIXTURE& f) { return f.fixture == fixture; });
}

// Fills both sides into one match block and remembers the fixture with that block. A fixture is
// known by its pointer, so it must stay alive until remove_for_fixture is called for it.
void VIRTUAL_STAFF::fill_squad(const FIXTURE* fixture, int16_t block, uint8_t no_check) {
  if (!fixture || is_filled(fixture)) return;
  CLUB* home = fixture->home();
  CLUB* away = fixture->away();
  if (block == VIRTUAL_BLOCK_SEAT) {
    int seat = -1;
    block = VIRTUAL_BLOCK_BACKGROUND;
    // The away side is asked only when the home side has no human manager. The seat is turned into
    // a block by the same reversal as in current_entry.
    if ((is_human_managed_club(home, 0, 1, nullptr, &seat) || is_human_managed_club(away, 0, 1, nullptr, &seat)) &&
        seat >= 0 && seat < HUMAN_SEATS) {
      block = static_cast<int16_t>(HUMAN_SEATS - 1 - seat);
    } else if (human_manager) {
      // A match only watched takes its watcher's block: two watched matches would
      // otherwise share the background block while both are live.
      for (int s = HUMAN_SEATS - 1; s >= 0; --s) {
        const STAFF* manager = staff_at(db_staff_count - HUMAN_SEATS + s);
        if (manager && manager->seat_state == SEAT_ACTIVE && human_manager->is_watched_match(fixture, manager)) {
          block = static_cast<int16_t>(HUMAN_SEATS - 1 - s);
          break;
        }
      }
    }
  }
  int32_t a = 0, b = 0;
  if (home && block_range(block, true, true, &a, &b)) generate_players(home, a, b, fixture);
  if (away && block_range(block, true, false, &a, &b)) generate_players(away, a, b, fixture);
  // The resolved block is stored, not the one asked for, because fill_club_squad uses it to move a
  // club back from a screen block to its match block.
  filled_fixtures_.push_back({fixture, block});
  if (no_check || (filled_places(home) >= kCheckedPlaces && filled_places(away) >= kCheckedPlaces)) return;
  report_failure(kSource, __LINE__, "a side has fewer than 15 players after its squad was filled");
  // The entry has to go first, or the second call would return at once as already filled. Passing
  // no_check limits this to a single retry, and block is already resolved, so the seat is not
  // searched for again.
  remove_for_fixture(fixture);
  fill_squad(fixture, block, 1);
}

// The first entry showing the club wins. If its block has no room in the tables, the players are
// removed like any others.
void VIRTUAL_STAFF::keep_or_remove(CLUB* club) {
  if (!club) return;
  for (int k = 0; k < VIRTUAL_SEAT_ENTRIES; ++k)
    if (seat_clubs_[k] == club->id) {
      int32_t a = 0, b = 0;
      if (block_range(static_cast<int16_t>(k), false, true, &a, &b)) {
        move_to_block(club, a, b);
        return;
      }
      break;
    }
  remove_generated(club);
}

void VIRTUAL_STAFF::remove_for_fixture(const FIXTURE* fixture) {
  if (!fixture) return;
  keep_or_remove(fixture->home());
  keep_or_remove(fixture->away());
  filled_fixtures_.erase(std::remove_if(filled_fixtures_.begin(), filled_fixtures_.end(),
                                        [fixture](const FILLED_FIXTURE& f) { return f.fixture == fixture; }),
                         filled_fixtures_.end());
}

// The entry cleared is the current seat's, whichever club is passed in.
void VIRTUAL_STAFF::clear_club(CLUB* club) {
  seat_clubs_[current_entry()] = NO_LINK;
  remove_generated(club);
}

void VIRTUAL_STAFF::clear_all_squads() {
  std::fill(std::begin(seat_clubs_), std::end(seat_clubs_), NO_LINK);
  for (int32_t c = 0; c < db_club_count; ++c) remove_generated(club_at(c));
}

void VIRTUAL_STAFF::fill_club_squad(CLUB* club) {
  if (!club) return;
  const int e = current_entry();
  const int32_t shown = seat_clubs_[e];
  // Ownership is checked as well as the entry, since the squad may have been emptied or its
  // records reused since this seat last showed it.
  if (shown == club->id && holds_own_generated(club)) return;
  // The seat's block is about to be overwritten, so the club shown before must leave it. A filled
  // fixture has first claim on its players, then another seat showing the same club, and otherwise
  // they are removed.
  if (CLUB* old = club_at(shown)) {
    bool moved = false;
    for (const FILLED_FIXTURE& f : filled_fixtures_) {
      const bool home = f.fixture->home_id == shown;
      if (!home && f.fixture->away_id != shown) continue;
      int32_t a = 0, b = 0;
      if (block_range(f.block, true, home, &a, &b)) move_to_block(old, a, b);
      moved = true;
      break;
    }
    for (int k = 0; !moved && k < VIRTUAL_SEAT_ENTRIES; ++k) {
      if (k == e || seat_clubs_[k] != shown) continue;
      int32_t a = 0, b = 0;
      if (block_range(static_cast<int16_t>(k), false, true, &a, &b)) move_to_block(old, a, b);
      moved = true;
    }
    if (!moved) clear_club(old);
  }
  // A club already filled for a match keeps those players and is only noted as shown;
  // remove_for_fixture later moves them into this seat's block.
  if (!holds_own_generated(club)) {
    int32_t a = 0, b = 0;
    if (!block_range(static_cast<int16_t>(e), false, true, &a, &b)) return;
    generate_players(club, a, b, nullptr);
  }
  seat_clubs_[e] = club->id;
}

// Freeing first lets it be called again without leaking the earlier object. The fixtures and seat
// clubs it remembered are lost with it.
void make_virtual_staff() {
  free_virtual_staff();
  virtual_staff = new VIRTUAL_STAFF;
}

void free_virtual_staff() {
  delete virtual_staff;
  virtual_staff = nullptr;
}
