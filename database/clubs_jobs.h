// Jobs at clubs and national teams: job codes and titles, the places a club keeps for
// each job, putting people into jobs and out again, squad and staff counts, kit and
// competition colours, ages and the club order.
#pragma once
#include <cstdint>

struct CLUB;
struct COMP_RECORD;
struct DATE;
struct NATION;
struct STAFF;

enum JobCode : int8_t {
  JOB_UNEMPLOYED = 0,
  JOB_CHAIRMAN = 1,
  JOB_MANAGING_DIRECTOR = 2,
  JOB_GENERAL_MANAGER = 3,
  JOB_DIRECTOR_OF_FOOTBALL = 4,
  JOB_MANAGER = 5,
  JOB_ASSISTANT_MANAGER = 6,
  JOB_RESERVE_TEAM_MANAGER = 7,
  JOB_COACH = 8,
  JOB_SCOUT = 9,
  JOB_PHYSIO = 10,
  JOB_PLAYER = 11,
  JOB_PLAYER_MANAGER = 12,
  JOB_PLAYER_ASSISTANT_MANAGER = 13,
  JOB_NONE_14 = 14,  // no job; refused everywhere
  JOB_PLAYER_COACH = 15,
  JOB_RETIRED_PLAYER = 16,
  JOB_MEDIA_PUNDIT = 17,
};

// The title of a job in the current language, in a buffer shared by every call; none for
// code 14 and codes outside 0..17. In Italian the grammatical class goes to cls (when given).
const char* job_title(int job, int short_form, int capitalised, int8_t* cls);
// "Manager", "Assistant Manager" or "Coach" for a manager's role, else the empty text; a
// second shared buffer.
const char* staff_role_title(int job, int8_t* cls);

// Only the low 8 bits of the code count.
int is_playing_job(int job);
int is_not_player_job(int job);

// 1 when every place the job needs at the club is free or holds this person.
int club_job_has_room(const CLUB* club, int job, const STAFF* person);
// Puts the person into the places of the job; date (when given) becomes the start of his
// club or national-team job. record sets his club (or national team) and job code;
// playing_only reduces the job to its playing part. 1 or 0; a 0 leaves no place filled.
int set_staff_club_job(CLUB* club, STAFF* person, int job, const DATE* date, int record, int playing_only);
// Takes him out of the places of his recorded job at the club again.
int remove_staff_club_job(CLUB* club, STAFF* person, const DATE* date, int record, int playing_only);

// Squad players (index below the people count). mode 2: a first team counts only its
// linked side; mode 1: a linked side only its own squad; a club with a reserve side takes
// mode as a mask on the squad flags. leave_out_away drops players bound to the club but on
// loan elsewhere. Wraps at 8 bits.
uint8_t count_squad_players(const CLUB* club, int mode, int leave_out_away);
int count_club_coaches(const CLUB* club);
int count_club_physios(const CLUB* club);
STAFF* club_manager(const CLUB* club);
STAFF* club_assistant_manager(const CLUB* club);
// The club's places, or with a linked club the filled places of both, the rest cleared.
void club_coach_list(const CLUB* club, STAFF* out[5]);
void club_scout_list(const CLUB* club, STAFF* out[7]);
// The people in the club's non-playing places (chairman, directors, manager, assistant,
// coaches, physios, scouts), each once, at most n of them into out; their count.
int club_non_playing_staff(const CLUB* club, STAFF** out, int n);

// Kit 1 home, 2 away, 3 third; 16-bit screen colours. Defaults blue and light grey.
void club_kit_colours(const CLUB* club, int kit, uint16_t* first, uint16_t* second);
// The colour records the kit is worn in (an away or third kit without both falls back to
// the home colours swapped); 0 and -1 for no club or another kit.
int club_kit_colour_links(const CLUB* club, int kit, int32_t* first, int32_t* second);
// The competition nation's colours, else its own; defaults light grey and navy.
void comp_colours(const COMP_RECORD* comp, uint16_t* first, uint16_t* second);

// Whole years from the person's birth date to date; -1 with an error for no person.
int8_t staff_age_on(const STAFF* person, const DATE& date);
// The status nibble of his contract with the club, less 10; 0 for none or a national team.
int8_t contract_status_adjustment(const STAFF* person, const CLUB* club);

// The clubs by reputation, highest first: with refill (or when the club count changed) the
// game's club_order is first set to the table order, then sorted. Separate from
// db_club_order.
void sort_club_order(int refill);
