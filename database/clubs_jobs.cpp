// Jobs at clubs and national teams.
#include "database/clubs_jobs.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "database/club_names.h"
#include "database/club_places.h"
#include "database/database.h"
#include "database/staff_contract.h"
#include "platform/date.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "platform/screen.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
// Moves people in and out of the job places of a club record, and answers questions about staff,
// squads, colours, ages and reputation order from the game's records. A job is held in two ways:
// as the person's link in one or two places of the club, and as a club link and job code on the
// person. set_staff_club_job and remove_staff_club_job change the places through the small take
// and release helpers, and touch the person's link only when asked to record. Removal reads the
// recorded job code to know which places to empty, so the two must agree. The counts and lists
// usually join a club with its linked side.
constexpr const char* kSource = "Database";

// The four wordings of one job. They are templates for format_text, not finished text, so
// job_title must format them before anyone shows them.
struct JobTitles {
  const char* capitalised;
  const char* lower;
  const char* short_capitalised;
  const char* short_lower;
};
// Index = job code; code 14 has none.
constexpr JobTitles kTitles[18] = {
    {"Unemployed", "unemployed", "Unemployed<%s - COMMENT - short name>", "unemployed<%s - COMMENT - short name>"},
    {"Chairman", "chairman", "Chairman<%s - COMMENT - short name>", "chairman<%s - COMMENT - short name>"},
    {"Managing Director", "managing director", "Mng/Director<%s - COMMENT - short name>",
     "mng/director<%s - COMMENT - short name>"},
    {"General Manager", "general manager", "Gen/Manager<%s - COMMENT - short name>",
     "gen/manager<%s - COMMENT - short name>"},
    {"Director Of Football", "director of football", "Dir/Football<%s - COMMENT - short name>",
     "dir/football<%s - COMMENT - short name>"},
    {"Manager", "manager", "Manager<%s - COMMENT - short name>", "manager<%s - COMMENT - short name>"},
    {"Assistant Manager", "assistant manager", "Ast/Manager<%s - COMMENT - short name>",
     "ast/manager<%s - COMMENT - short name>"},
    {"Reserve Team Manager", "reserve team manager", "Res/Manager<%s - COMMENT - short name>",
     "res/manager<%s - COMMENT - short name>"},
    {"Coach", "coach", "Coach<%s - COMMENT - short name>", "coach<%s - COMMENT - short name>"},
    {"Scout", "scout", "Scout<%s - COMMENT - short name>", "scout<%s - COMMENT - short name>"},
    {"Physio", "physio", "Physio<%s - COMMENT - short name>", "physio<%s - COMMENT - short name>"},
    {"Player<%s - COMMENT - job name>", "player<%s - COMMENT - job name>", "Player<%s - COMMENT - job short name>",
     "player<%s - COMMENT - job short name>"},
    {"Player/Manager", "player/manager", "Pl/Manager<%s - COMMENT - short name>",
     "pl/manager<%s - COMMENT - short name>"},
    {"Player/Assistant Manager", "player/assistant manager", "Pl/Ast Manager<%s - COMMENT - short name>",
     "pl/ast manager<%s - COMMENT - short name>"},
    {nullptr, nullptr, nullptr, nullptr},
    {"Player/Coach", "player/coach", "Pl/Coach<%s - COMMENT - short name>", "pl/coach<%s - COMMENT - short name>"},
    {"Retired Player", "retired Player", "Ret Pl<%s - COMMENT - short name>", "ret pl<%s - COMMENT - short name>"},
    {"Media Pundit", "Media Pundit", "Pundit<%s - COMMENT - short name>", "pundit<%s - COMMENT - short name>"},
};

// Titles and roles have separate buffers, so one result of job_title and one of staff_role_title
// can be used together, but a second call to the same function overwrites its earlier text.
char title_buffer[100];
char role_buffer[100];


// Any negative link counts as a free place. Groups may have gaps, since a release clears a place
// without moving the others, and the lowest gap is filled first.
int first_empty(const CLUB& c, Place g) {
  for (int i = 0; i < place_count(g); ++i)
    if (get_place(c, g, i) < 0) return i;
  return -1;
}

// A free place of the group, or the one the person already holds.
bool group_has_room(const CLUB& c, Place g, LINK person) {
  return find_place(c, g, person) >= 0 || first_empty(c, g) >= 0;
}

// Fills the first empty place of the group (keeping a place the person already holds).
bool take_group_place(CLUB& c, Place g, LINK person) {
  // This must come before the search for an empty place: otherwise a person already in the group
  // would get a second place, and a full group would refuse its own member.
  if (find_place(c, g, person) >= 0) return true;
  const int i = first_empty(c, g);
  if (i < 0) return false;
  set_place(c, g, i, person);
  return true;
}

// For groups of one place. Another holder is never pushed out: the answer is then false and the
// record is unchanged. The present holder may take the place again.
bool take_single_place(CLUB& c, Place g, LINK person) {
  const LINK held = get_place(c, g, 0);
  if (held >= 0 && held != person) return false;
  set_place(c, g, 0, person);
  return true;
}

// Empties the first place that holds the person. False means he was not in the group, which the
// callers treat as a failed removal.
bool release_group_place(CLUB& c, Place g, LINK person) {
  const int i = find_place(c, g, person);
  if (i < 0) return false;
  set_place(c, g, i, NO_LINK);
  return true;
}

// The holder is compared first, so a person can't vacate a place that has since gone to somebody
// else.
bool release_single_place(CLUB& c, Place g, LINK person) {
  if (get_place(c, g, 0) != person) return false;
  set_place(c, g, 0, NO_LINK);
  return true;
}

// Keeps the squad half of a job: a player/coach (15) becomes a player (11), while a coach (8)
// becomes unemployed (0), which needs no place at all.
int playing_role(int job) { return is_playing_job(job) ? JOB_PLAYER : JOB_UNEMPLOYED; }

// National and club jobs have separate start dates, so a club manager who also takes a nation
// keeps both. Without a date the old one stays.
void set_job_date(STAFF& person, const CLUB& club, const DATE* date) {
  if (!date) return;
  if (is_national_team(&club))
    person.national_job_date = *date;
  else
    person.club_job_date = *date;
}

bool counted_person(LINK p) { return p >= 0 && p < db_staff_count; }

// A person bound to `asked` who plays elsewhere on loan.
bool away_on_loan(LINK p, const CLUB* asked) {
  // Without running contracts nobody can be told to be on loan, so everybody counts as present.
  if (!contracts_running()) return false;
  const STAFF* s = staff_at(p);
  if (!s || !loan_contract_of(s)) return false;
  // A person whose current club is the one asked about is playing there, even if a loan brought
  // him, so he is not away.
  if (s->club == asked->id) return false;
  const STAFF_CONTRACT* main = main_contract_of(s);
  // He is away when he has a loan contract, his current club is another one, and his main contract
  // is with the club asked about.
  return main && main->club == asked->id;
}

// c is the squad being counted and asked the club the question is about; they differ when a linked
// side is counted for its partner, and loans are judged against asked. A flag_mask of 0 switches
// the flag test off; otherwise one shared bit is enough to be counted.
int count_own_squad(const CLUB& c, const CLUB* asked, int leave_out_away, int flag_mask) {
  int n = 0;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    const LINK p = c.squad[i];
    if (!counted_person(p)) continue;
    if (leave_out_away && away_on_loan(p, asked)) continue;
    if (flag_mask && !(db_staff[p].squad_flags & flag_mask)) continue;
    ++n;
  }
  return n;
}

int count_filled(const CLUB& c, Place g) {
  int n = 0;
  for (int i = 0; i < place_count(g); ++i)
    if (counted_person(get_place(c, g, i))) ++n;
  return n;
}

// out must have room for place_count(g) entries, and all of them are written, even for a null
// club.
void merged_list(const CLUB* club, Place g, STAFF** out) {
  const int n = place_count(g);
  for (int i = 0; i < n; ++i) out[i] = nullptr;
  if (!club) return;
  const CLUB* other = linked_club(club, nullptr, 1);
  if (!other) {
    // Without a linked side each person keeps his place number, so empty places show up as null
    // entries between people.
    for (int i = 0; i < n; ++i) out[i] = staff_at(get_place(*club, g, i));
    return;
  }
  // With a linked side the people are packed from the front, the asked club's own first. With 3
  // coaches here and 4 at the other club, the list of 5 holds the 3 and then the first 2 of the
  // others.
  int k = 0;
  for (const CLUB* c : {club, other})
    for (int i = 0; i < n && k < n; ++i)
      if (STAFF* s = staff_at(get_place(*c, g, i))) out[k++] = s;
}

uint16_t colour_of(LINK colour, uint16_t fallback) {
  const COLOUR* c = colour_at(colour);
  return c ? make_colour(c->red, c->green, c->blue) : fallback;
}
}  // namespace

const char* job_title(int job, int short_form, int capitalised, int8_t* cls) {
  // This check guards the table index, and also keeps the row of null pointers for code 14 away
  // from format_text.
  if (job < 0 || job > 17 || job == JOB_NONE_14) return nullptr;
  const JobTitles& t = kTitles[job];
  const char* tmpl = short_form ? (capitalised ? t.short_capitalised : t.short_lower)
                                : (capitalised ? t.capitalised : t.lower);
  format_text(title_buffer, sizeof title_buffer, tmpl, "");
  // cls is written in Italian alone, and not for a retired player, so a caller should give it a
  // starting value.
  if (cls && current_language == LANGUAGE_ITALIAN && job != JOB_RETIRED_PLAYER) {
    switch (job) {
      case 2: case 5: case 6: case 7: case 9: *cls = 4; break;
      default: *cls = 1; break;
    }
  }
  return title_buffer;
}

const char* staff_role_title(int job, int8_t* cls) {
  const char* text = "";
  // Stays -1 for a job without a role title, which leaves cls untouched below.
  int8_t italian = -1;
  switch (job) {
    case JOB_MANAGER: case JOB_PLAYER_MANAGER: text = "Manager"; italian = 4; break;
    case JOB_ASSISTANT_MANAGER: case JOB_PLAYER_ASSISTANT_MANAGER: text = "Assistant Manager"; italian = 4; break;
    case JOB_COACH: case JOB_PLAYER_COACH: text = "Coach"; italian = 1; break;
    default: break;
  }
  if (*text)
    format_text(role_buffer, sizeof role_buffer, text);
  else
    role_buffer[0] = 0;
  if (cls && italian >= 0 && current_language == LANGUAGE_ITALIAN) *cls = italian;
  return role_buffer;
}

int is_playing_job(int job) {
  // Cutting to 8 bits means a code with extra high bits still matches: 267 is 0x10B, its low byte
  // is 11, and it counts as a player.
  const int8_t j = static_cast<int8_t>(job & 0xFF);
  return j == JOB_PLAYER || j == JOB_PLAYER_MANAGER || j == JOB_PLAYER_ASSISTANT_MANAGER || j == JOB_PLAYER_COACH;
}

int is_not_player_job(int job) { return static_cast<int8_t>(job & 0xFF) != JOB_PLAYER; }

int club_job_has_room(const CLUB* club, int job, const STAFF* person) {
  // Codes 0, 14, 16 and 17 have no places at a club, so asking about them is reported as an error,
  // while a missing club or person just gives 0.
  if (job < 1 || job > 15 || job == JOB_NONE_14) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!club || !person) return 0;
  const CLUB& c = *club;
  const LINK p = person->id;
  auto single = [&](Place g) { const LINK h = get_place(c, g, 0); return h < 0 || h == p; };
  switch (job) {
    case JOB_CHAIRMAN: return single(Place::chairman);
    case 2: case 3: case 4: return group_has_room(c, Place::directors, p);
    case JOB_MANAGER: return single(Place::manager);
    case JOB_ASSISTANT_MANAGER: case JOB_RESERVE_TEAM_MANAGER: return single(Place::assistant);
    case JOB_COACH: return group_has_room(c, Place::coaches, p);
    case JOB_SCOUT: return group_has_room(c, Place::scouts, p);
    case JOB_PHYSIO: return group_has_room(c, Place::physios, p);
    case JOB_PLAYER: return group_has_room(c, Place::squad, p);
    // Combined jobs need both places. The answer can be 0 for a player/assistant or player/coach
    // whom set_staff_club_job would still accept, because that falls back to the plain staff job
    // when the squad is full.
    case JOB_PLAYER_MANAGER: return single(Place::manager) && group_has_room(c, Place::squad, p);
    case JOB_PLAYER_ASSISTANT_MANAGER: return single(Place::assistant) && group_has_room(c, Place::squad, p);
    case JOB_PLAYER_COACH: return group_has_room(c, Place::coaches, p) && group_has_room(c, Place::squad, p);
  }
  return 0;
}

int set_staff_club_job(CLUB* club, STAFF* person, int job, const DATE* date, int record, int playing_only) {
  if (!club || !person) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  CLUB& c = *club;
  const LINK p = person->id;
  set_job_date(*person, c, date);
  // Done before the ability rule below, so that a job reduced to its playing part is player or
  // unemployed and can't be turned into a combined job.
  if (playing_only) job = playing_role(job);
  if (const PLAYER* pl = player_data_of(person)) {
    // At a club without an active human manager, an assistant or coach with player data and
    // ability above 85 is also given a squad place: at 86 a coach becomes a player/coach, at 85 he
    // stays a coach. A manager on holiday doesn't count as active here, since any_state is 0.
    if (!is_human_managed_club(club, 0, 1, nullptr, nullptr) && pl->current_ability > 85) {
      if (job == JOB_ASSISTANT_MANAGER) job = JOB_PLAYER_ASSISTANT_MANAGER;
      if (job == JOB_COACH) job = JOB_PLAYER_COACH;
    }
  }
  switch (job) {
    case JOB_UNEMPLOYED: break;
    case JOB_CHAIRMAN: if (!take_single_place(c, Place::chairman, p)) return 0; break;
    case JOB_MANAGER: if (!take_single_place(c, Place::manager, p)) return 0; break;
    case JOB_ASSISTANT_MANAGER:
    case JOB_RESERVE_TEAM_MANAGER: if (!take_single_place(c, Place::assistant, p)) return 0; break;
    case 2: case 3: case 4: if (!take_group_place(c, Place::directors, p)) return 0; break;
    case JOB_COACH: if (!take_group_place(c, Place::coaches, p)) return 0; break;
    case JOB_SCOUT: if (!take_group_place(c, Place::scouts, p)) return 0; break;
    case JOB_PHYSIO: if (!take_group_place(c, Place::physios, p)) return 0; break;
    case JOB_PLAYER: if (!take_group_place(c, Place::squad, p)) return 0; break;
    case JOB_PLAYER_MANAGER:
      // Both places are tested before either is taken, so a full squad refuses the job without
      // leaving him in the manager's place. Unlike the two combined jobs below, this one has no
      // fallback.
      if (!(get_place(c, Place::manager, 0) < 0 || get_place(c, Place::manager, 0) == p)) return 0;
      if (!group_has_room(c, Place::squad, p)) return 0;
      take_single_place(c, Place::manager, p);
      take_group_place(c, Place::squad, p);
      break;
    case JOB_PLAYER_ASSISTANT_MANAGER:
      if (!take_single_place(c, Place::assistant, p)) return 0;
      // With a full squad he keeps the assistant's place and the job shrinks to match, so the code
      // recorded below names just the places he really holds. The call still succeeds.
      if (!take_group_place(c, Place::squad, p)) job = JOB_ASSISTANT_MANAGER;
      break;
    case JOB_PLAYER_COACH:
      if (!take_group_place(c, Place::coaches, p)) return 0;
      // The same fallback: the coaching place is kept and the recorded job becomes plain coach.
      if (!take_group_place(c, Place::squad, p)) job = JOB_COACH;
      break;
    default: return 0;
  }
  // Reached when the places have been taken, so a refused job never changes the recorded club or
  // job code. job may differ by now from the code passed in.
  if (record) {
    if (is_national_team(club)) {
      person->national_team = club->id;
      person->national_job = static_cast<int8_t>(job);
    } else {
      person->club = club->id;
      person->club_job = static_cast<int8_t>(job);
    }
  }
  return 1;
}

int remove_staff_club_job(CLUB* club, STAFF* person, const DATE* date, int record, int playing_only) {
  if (!club) return 0;
  if (!person) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  CLUB& c = *club;
  const LINK p = person->id;
  const bool national = is_national_team(club);
  set_job_date(*person, c, date);
  // The job comes from the person's record, not from the caller, so he must be removed before a
  // new job code is written over the old one.
  int job = national ? person->national_job : person->club_job;
  // A player/coach then gives up his squad place and keeps his coaching place. For a job without a
  // playing part nothing is released.
  if (playing_only) job = playing_role(job);
  switch (job) {
    // These codes hold no place, so there is nothing to empty and the call goes on to succeed.
    case JOB_UNEMPLOYED: case JOB_RETIRED_PLAYER: case JOB_MEDIA_PUNDIT: break;
    case JOB_CHAIRMAN: if (!release_single_place(c, Place::chairman, p)) return 0; break;
    case JOB_MANAGER:
      if (!release_single_place(c, Place::manager, p)) return 0;
      // A nation's manager usually runs its second side too.
      if (national && !is_second_national_team(club)) {
        // National sides fill the end of the club table: first teams, then second teams, one per
        // nation each. With 1000 clubs and 100 nations, first teams are 800 to 899, so club 805
        // gives nation 5. The second side's place is emptied only if he holds it, and it is no
        // failure if he doesn't.
        const int32_t nation = club->id - (db_club_count - 2 * db_nation_count);
        if (CLUB* second = club_at(second_national_team_index(nation))) release_single_place(*second, Place::manager, p);
      }
      break;
    case JOB_ASSISTANT_MANAGER:
    case JOB_RESERVE_TEAM_MANAGER: if (!release_single_place(c, Place::assistant, p)) return 0; break;
    case 2: case 3: case 4: if (!release_group_place(c, Place::directors, p)) return 0; break;
    case JOB_COACH: if (!release_group_place(c, Place::coaches, p)) return 0; break;
    case JOB_SCOUT: if (!release_group_place(c, Place::scouts, p)) return 0; break;
    case JOB_PHYSIO: if (!release_group_place(c, Place::physios, p)) return 0; break;
    case JOB_PLAYER: if (!release_group_place(c, Place::squad, p)) return 0; break;
    case JOB_PLAYER_MANAGER:
      if (!release_single_place(c, Place::manager, p) || !release_group_place(c, Place::squad, p)) return 0;
      break;
    case JOB_PLAYER_ASSISTANT_MANAGER:
      if (!release_single_place(c, Place::assistant, p) || !release_group_place(c, Place::squad, p)) return 0;
      break;
    case JOB_PLAYER_COACH:
      if (!release_group_place(c, Place::coaches, p) || !release_group_place(c, Place::squad, p)) return 0;
      break;
    default: return 0;
  }
  if (record) {
    if (national)
      person->national_team = NO_LINK;
    else
      person->club = NO_LINK;
  }
  return 1;
}

uint8_t count_squad_players(const CLUB* club, int mode, int leave_out_away) {
  if (!club) return 0;
  int first_team = 0;
  const CLUB* other = linked_club(club, &first_team, 1);
  int n = 0;
  if (other) {
    // For a pair of linked clubs, a mode that doesn't fit the side asked about falls through to
    // the sum of both squads: mode 1 on the first team and mode 2 on the linked side do so, as
    // does mode 0.
    if (mode == 2 && first_team)
      n = count_own_squad(*other, club, leave_out_away, 0);
    else if (mode == 1 && !first_team)
      n = count_own_squad(*club, club, leave_out_away, 0);
    else
      n = count_own_squad(*club, club, leave_out_away, 0) + count_own_squad(*other, club, leave_out_away, 0);
  } else if (club_has_reserve_side(club)) {
    // Here mode is a bit mask on the squad flags rather than a choice of side, and 0 counts the
    // whole squad.
    n = count_own_squad(*club, club, leave_out_away, mode & 0xFF);
  } else {
    n = count_own_squad(*club, club, leave_out_away, 0);
  }
  return static_cast<uint8_t>(n);
}

int count_club_coaches(const CLUB* club) {
  if (!club) return 0;
  const CLUB* other = linked_club(club, nullptr, 1);
  // Adds both clubs in full, so the total can exceed the 5 entries that club_coach_list returns.
  return count_filled(*club, Place::coaches) + (other ? count_filled(*other, Place::coaches) : 0);
}

int count_club_physios(const CLUB* club) {
  if (!club) return 0;
  const CLUB* other = linked_club(club, nullptr, 1);
  return count_filled(*club, Place::physios) + (other ? count_filled(*other, Place::physios) : 0);
}

STAFF* club_manager(const CLUB* club) {
  if (!club) return nullptr;
  if (STAFF* m = staff_at(club->manager)) return m;
  // The linked side is asked when the club's own place is empty, so either club of a pair can
  // answer with the other's manager.
  if (const CLUB* other = linked_club(club, nullptr, 1))
    if (STAFF* m = staff_at(other->manager)) return m;
  if (is_second_national_team_index(club->id)) {
    // Second teams are the last block of the club table: with 1000 clubs and 100 nations, club 905
    // belongs to nation 5. The call on the first team goes no deeper, as a first team is not in
    // this block.
    const int32_t nation = club->id - (db_club_count - db_nation_count);
    const CLUB* first = club_at(first_national_team_index(nation));
    return first && first != club ? club_manager(first) : nullptr;
  }
  return nullptr;
}

STAFF* club_assistant_manager(const CLUB* club) {
  if (!club) return nullptr;
  if (STAFF* a = staff_at(club->assistant_manager)) return a;
  const CLUB* other = linked_club(club, nullptr, 1);
  return other ? staff_at(other->assistant_manager) : nullptr;
}

void club_coach_list(const CLUB* club, STAFF* out[5]) { merged_list(club, Place::coaches, out); }
void club_scout_list(const CLUB* club, STAFF* out[7]) { merged_list(club, Place::scouts, out); }

// All the groups together have 21 places, so an array of 21 can't cut the list short. When n is
// smaller, the order of the groups decides who is left out, scouts first.
int club_non_playing_staff(const CLUB* club, STAFF** out, int n) {
  if (!club || !out) return 0;
  int k = 0;
  for (const Place g : {Place::chairman, Place::directors, Place::manager, Place::assistant, Place::coaches,
                        Place::physios, Place::scouts})
    for (int i = 0; i < place_count(g) && k < n; ++i) {
      STAFF* s = staff_at(get_place(*club, g, i));
      // A person in two places (a player-coach also the assistant) is listed once.
      if (s && std::find(out, out + k, s) == out + k) out[k++] = s;
    }
  return k;
}

// Both result pointers must be valid, as they are written before any check.
int club_kit_colour_links(const CLUB* club, int kit, LINK* first, LINK* second) {
  *first = *second = -1;
  if (!club || kit < 1 || kit > 3) return 0;
  LINK a = club->home_colours[0], b = club->home_colours[1];
  if (kit == 2 || kit == 3) {
    const LINK ka = kit == 2 ? club->away_colours[0] : club->third_colours[0];
    const LINK kb = kit == 2 ? club->away_colours[1] : club->third_colours[1];
    // Both colours must exist, so a kit is never mixed from two sources. A third kit with one
    // valid colour is dropped, and home colours of red and white give white and red instead.
    if (colour_at(ka) && colour_at(kb)) {
      a = ka;
      b = kb;
    } else {
      std::swap(a, b);
    }
  }
  *first = a;
  *second = b;
  return 1;
}

void club_kit_colours(const CLUB* club, int kit, uint16_t* first, uint16_t* second) {
  const uint16_t blue = make_colour(0, 0, 255), grey = make_colour(224, 224, 224);
  LINK a = -1, b = -1;
  // The return value can be ignored: for no club or an unknown kit the links stay -1, and
  // colour_of then supplies the defaults.
  club_kit_colour_links(club, kit, &a, &b);
  if (first) *first = colour_of(a, blue);
  if (second) *second = colour_of(b, grey);
}

void comp_colours(const COMP_RECORD* comp, uint16_t* first, uint16_t* second) {
  const uint16_t grey = make_colour(224, 224, 224), navy = make_colour(0, 0, 128);
  if (first) *first = grey;
  if (second) *second = navy;
  if (!comp) return;
  const NATION* n = nation_of(comp);
  // The choice is made once for the pair: when there is a nation, a missing colour of its own
  // becomes the default, not the competition's colour.
  const LINK a = n ? n->colours[0] : comp->colours[0];
  const LINK b = n ? n->colours[1] : comp->colours[1];
  if (first) *first = colour_of(a, grey);
  if (second) *second = colour_of(b, navy);
}

int8_t staff_age_on(const STAFF* person, const DATE& date) {
  if (!person) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  int years = date.get_year() - person->birth_date.year;
  // The birth day is compared with a day of the year. Someone born on day 200 of 1980 is 20 on day
  // 150 of 2001, and 21 from day 200 on.
  if (person->birth_date.day > date.get_day_of_year()) --years;
  return static_cast<int8_t>(years);
}

int8_t contract_status_adjustment(const STAFF* person, const CLUB* club) {
  if (!person || !club || is_national_team(club) || person->id < 0 || person->id >= db_staff_count) return 0;
  if (!contracts_running()) return 0;
  const STAFF_CONTRACT* c = contract_with_club(person, club);
  // The low four bits run from 0 to 15, so the result lies between -10 and 5: a status of 0x2C
  // gives 12 - 10 = 2. A nibble of 10 gives 0, the same as no contract.
  return c ? static_cast<int8_t>((c->status & 0x0F) - 10) : 0;
}

void sort_club_order(int refill) {
  // Kept apart from the pruning's club order, which maps clubs to the base data (English
  // names, the saved index) and must not be reordered.
  if (refill || club_order.size() != static_cast<std::size_t>(std::max(db_club_count, 0))) {
    // The count is held at 0 or more before the cast, because a negative one would become a huge
    // size.
    club_order.resize(static_cast<std::size_t>(std::max(db_club_count, 0)));
    for (int32_t i = 0; i < db_club_count; ++i) club_order[static_cast<std::size_t>(i)] = i;
  }
  auto rep = [](int32_t i) { const CLUB* c = club_at(i); return c ? c->reputation : 0; };
  // Equal reputations keep their earlier order: table order after a refill, otherwise the order
  // left by the last sort. An entry without a club ranks as reputation 0.
  std::stable_sort(club_order.begin(), club_order.end(),
                   [&](int32_t a, int32_t b) { return rep(a) > rep(b); });
}

