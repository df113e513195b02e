// The repairs of the people after a load, and the blank names they are given.
#include <cstdlib>
#include <cstring>

#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

// The places of a club, as bits.
constexpr unsigned CHAIRMAN = 1, DIRECTORS = 2, MANAGER = 4, ASSISTANT = 8, SQUAD = 16, COACHES = 32,
                   SCOUTS = 64, PHYSIOS = 128;

unsigned places_of_job(int job) {
  switch (job) {
    case 1: return CHAIRMAN;
    case 2:
    case 3:
    case 4: return DIRECTORS;
    case 5: return MANAGER;
    case 6:
    case 7: return ASSISTANT;
    case 8: return COACHES;
    case 9: return SCOUTS;
    case 10: return PHYSIOS;
    case 11: return SQUAD;
    case 12: return MANAGER | SQUAD;
    case 13: return ASSISTANT | SQUAD;
    case 15: return COACHES | SQUAD;
    default: return 0;
  }
}

// Clears every place of the groups that holds the person.
void clear_places(CLUB* club, int32_t person, unsigned places) {
  if (!club || !places) return;
#define CLEAR_ONE(field) \
  if ((field) == person) (field) = NO_LINK
#define CLEAR_GROUP(array) FOR_EACH_LINK(array, k_) CLEAR_ONE((array)[k_])
  if (places & CHAIRMAN) CLEAR_ONE(club->chairman);
  if (places & DIRECTORS) CLEAR_GROUP(club->directors);
  if (places & MANAGER) {
    CLEAR_ONE(club->manager);
    // A first national team's manager who also ran the second team leaves both.
    if (is_national_team(club) && club->id < db_club_count - db_nation_count) {
      CLUB* second = club_at(club->id + db_nation_count);
      if (second) CLEAR_ONE(second->manager);
    }
  }
  if (places & ASSISTANT) CLEAR_ONE(club->assistant_manager);
  if (places & SQUAD) CLEAR_GROUP(club->squad);
  if (places & COACHES) CLEAR_GROUP(club->coaches);
  if (places & SCOUTS) CLEAR_GROUP(club->scouts);
  if (places & PHYSIOS) CLEAR_GROUP(club->physios);
#undef CLEAR_ONE
#undef CLEAR_GROUP
}

// Whether the club fields a reserve side.
bool has_reserve_side(const CLUB* club) {
  if (!club || club->linked_club_flag) return false;
  const NATION* nation = nation_of(club);
  const int32_t n = nation ? nation->id : -1;
  auto is = [&](int32_t key) { return key >= 0 && n == key; };
  if (is_national_team(club)) {
    if (club->id >= db_club_count - db_nation_count) return false;
    const int32_t continent = nation ? nation->continent : -1;
    if (is(idx::SPAIN) || is(idx::NORWAY) || is(idx::ITALY) || is(idx::BRAZIL) || is(idx::ARGENTINA)) return false;
    if ((idx::OCEANIA >= 0 && continent == idx::OCEANIA) || (idx::AFRICA >= 0 && continent == idx::AFRICA)) return false;
    return true;
  }
  return !(is(idx::SPAIN) || is(idx::GERMANY) || is(idx::PORTUGAL));
}

// The job a person can hold with the data records he has.
int checked_job(int job, bool playing, bool non_playing) {
  if (job >= 1 && job <= 10 && !non_playing) return 0;
  if (job == 11 && !playing) return 0;
  if (job == 12 || job == 13 || job == 15) {
    if (!non_playing) job = 11;
    if (!playing) job = 0;
  }
  return job;
}

enum class NameTable { first, second, common };

// The first blank record below the seats; made there, the seats moving up by one, when
// there is none. The links into the table follow the move.
int32_t blank_name_in(NAME_RECORD*& table, int32_t& count, NameTable which) {
  const int32_t seats_from = count >= HUMAN_SEATS ? count - HUMAN_SEATS : 0;
  for (int32_t i = 0; table && i < seats_from; ++i)
    if (table[i].text[0] == 0) return i;
  auto* grown = static_cast<NAME_RECORD*>(std::realloc(table, static_cast<std::size_t>(count + 1) * sizeof(NAME_RECORD)));
  if (!grown) fatal_failure("database", __LINE__, nullptr, FailureKind::memory);
  table = grown;
  std::memmove(&table[seats_from + 1], &table[seats_from], static_cast<std::size_t>(count - seats_from) * sizeof(NAME_RECORD));
  ++count;
  for (int32_t i = seats_from; i < count; ++i) table[i].id = i;
  NAME_RECORD& blank = table[seats_from];
  std::memset(blank.text, 0, sizeof blank.text);
  blank.nation = -1;
  blank.frequency = 1;
#define FOLLOW(field) \
  if ((field) >= seats_from) (field) = (field) + 1
  for (int32_t i = 0; i < db_staff_count; ++i) {
    if (which == NameTable::first) FOLLOW(db_staff[i].first_name);
    if (which == NameTable::second) FOLLOW(db_staff[i].second_name);
    if (which == NameTable::common) FOLLOW(db_staff[i].common_name);
  }
  for (int32_t i = 0; i < db_official_count; ++i) {
    if (which == NameTable::first) FOLLOW(db_officials[i].first_name);
    if (which == NameTable::second) FOLLOW(db_officials[i].second_name);
  }
#undef FOLLOW
  return seats_from;
}

}  // namespace

int32_t blank_first_name() { return blank_name_in(db_first_names, db_first_name_count, NameTable::first); }
int32_t blank_second_name() { return blank_name_in(db_second_names, db_second_name_count, NameTable::second); }
int32_t blank_common_name() {
  if (!common_name_at(db_blank_common_name) || db_common_names[db_blank_common_name].text[0] != 0)
    db_blank_common_name = blank_name_in(db_common_names, db_common_name_count, NameTable::common);
  return db_blank_common_name;
}

void repair_loaded_people(int archive) {
  db_blank_common_name = -1;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    if (is_seat_index(i)) continue;
    STAFF& s = db_staff[i];
    if (s.person_type == PERSON_UNUSED) continue;
    const bool playing = player_data_of(&s) != nullptr;
    const bool non_playing = non_player_data_of(&s) != nullptr;

    // 1. An extinct club (no nation) lets him go.
    if (CLUB* club = club_of(&s); club && !nation_of(club)) {
      clear_places(club, i, places_of_job(s.club_job));
      s.club = NO_LINK;
    }
    // 2. A reserve-side player at a club without one plays for the first team. A player
    // without a club keeps his flags, so a saved and reloaded game holds what it held.
    if (const CLUB* own = club_of(&s); (s.squad_flags & 0x02) && own && !has_reserve_side(own))
      s.squad_flags = static_cast<uint8_t>((s.squad_flags & ~0x02) | 0x01);
    // 3. Goals without appearances.
    if (s.international_goals != 0 && s.international_caps == 0) s.international_goals = 0;
    // 4. The unemployed staff's job dates start no earlier than the game's data.
    if (!club_of(&s) && !national_team_of(&s) && non_playing && s.club_job_date.year < 1998)
      s.club_job_date = make_record_date(243, 1997);  // 1 September 1997
    // 5. The reserve team manager is the assistant manager.
    if (s.club_job == 7) s.club_job = 6;
    if (s.national_job == 7) s.national_job = 6;
    // 6. A national manager without non-playing data.
    if (s.national_job == 5 && !non_playing) {
      if (CLUB* team = national_team_of(&s); team && team->manager == i) team->manager = NO_LINK;
      s.national_job = 0;
      s.national_team = NO_LINK;
    }
    // 7. A national team without a job there.
    if (national_team_of(&s) && s.national_job == 0) s.national_team = NO_LINK;
    // 8. A nationality for everyone.
    if (!nationality_of(&s)) {
      if (NATION* n = nation_of(club_of(&s)))
        s.nationality = n->id;
      else if (NATION* t = nation_of(national_team_of(&s)))
        s.nationality = t->id;
      else if (db_nation_count > 0)
        s.nationality = get_random(db_nation_count);
    }
    // 9. The club job must fit his data.
    {
      const int job = checked_job(s.club_job, playing, non_playing);
      if (job != s.club_job) clear_places(club_of(&s), i, places_of_job(s.club_job) & ~places_of_job(job));
      s.club_job = static_cast<int8_t>(job);
    }
    // 10. Every name link names a record of its own table, blank when he has no name,
    // so that it reads back as blank after a save.
    if (!first_name_of(&s)) s.first_name = blank_first_name();
    if (!second_name_of(&s)) s.second_name = blank_second_name();
    if (!common_name_of(&s)) s.common_name = blank_common_name();
    // 11. The national job likewise.
    {
      const int job = checked_job(s.national_job, playing, non_playing);
      if (job != s.national_job) clear_places(national_team_of(&s), i, places_of_job(s.national_job) & ~places_of_job(job));
      s.national_job = static_cast<int8_t>(job);
    }
    // 12. Base data: a staff member's national job other than manager is not kept.
    if (!archive && non_playing && national_team_of(&s) && s.national_job != 5) {
      clear_places(national_team_of(&s), i, places_of_job(s.national_job));
      s.national_job = 0;
      s.national_team = NO_LINK;
    }
    // 13. A national job needs a nationality and a national team.
    if ((s.national_job >= 1 && s.national_job <= 13) || s.national_job == 15) {
      if (!nationality_of(&s)) {
        s.national_team = NO_LINK;
        s.national_job = 0;
      } else if (!national_team_of(&s)) {
        s.national_job = 0;
      }
    }
  }
}
