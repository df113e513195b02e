// A player's side within his club (first team, reserve side, B team), the jobs a person
// suits and whether he will talk about a new contract.
#include <algorithm>

#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "people/player_stats.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"

namespace {

constexpr const char* kSource = "contract_sides";

// A manager new to his club keeps the players talking this many days.
constexpr int32_t kNewManagerDays = 150;

// With a null club is_first_team is not written, so callers set it beforehand.
CLUB* partner_of(const CLUB* club, int* is_first_team = nullptr) { return club ? linked_club(club, is_first_team, 1) : nullptr; }

// The side a person belongs to at his contracted club, for use while he is on loan elsewhere. For
// a club with a reserve side, set means the first team and clear the reserves.
bool side_bit(const STAFF_CONTRACT& c) { return (c.type & CONTRACT_SIDE_BIT) != 0; }

void take_out_of_tactics(const CLUB* club, const STAFF* person) {
  if (!tactics_manager || !club) return;
  tactics_manager->remove_player(club, person, 0);
  tactics_manager->remove_player(club, person, 1);
}

int influence_of(const STAFF* person) {
  const PLAYER* pd = player_data_of(person);
  return pd ? pd->influence : 0;
}

// The member pointer picks the attribute, so one function serves coaching and physiotherapy. A
// person without staff data rates 0, which fails the thresholds used below.
int staff_rating(const STAFF* person, int8_t NON_PLAYER::*attribute) {
  const NON_PLAYER* np = non_player_data_of(person);
  return np ? rating_from_value(np, np->*attribute) : 0;
}

int coaching_rating(const STAFF* person) {
  return std::max(staff_rating(person, &NON_PLAYER::coaching_outfield), staff_rating(person, &NON_PLAYER::coaching_goalkeepers));
}

}  // namespace

// Gives 1 or 2 for the first team or reserves of one club, 3 or 4 for a club paired with a B team,
// and 0 where no side applies. switch_side and its two wrappers depend on these numbers.
int CONTRACT_MANAGER::get_side_placement(const STAFF* person, const CLUB* club) {
  if (!person || !club) return 0;
  const int job = person->club_job;
  if (job == JOB_PLAYER_MANAGER || !is_playing_job(job)) return 0;
  const CLUB* registered = club_at(person->club);
  if (registered == club && club_has_reserve_side(club)) return person->squad_flags & SQUAD_RESERVES ? 2 : 1;
  // Starts at 0 because partner_of may leave it unwritten.
  int registered_first = 0;
  const CLUB* registered_partner = partner_of(registered, &registered_first);
  if (registered_partner) {
    if (registered_first && club == registered) return 4;
    if (!registered_first && club == registered_partner) return 3;
  }
  const STAFF_CONTRACT* main = get_contract(person);
  if (!main) return 0;
  const CLUB* contracted = club_at(main->club);
  // From here on just a person registered away from his contracted club and its partner matters,
  // as on loan. His side is then read from the contract's side bit, because his squad flags belong
  // to the club he is at.
  if (!contracted || contracted == registered || (registered_partner && contracted == registered_partner)) return 0;
  const int b = side_bit(*main) ? 0 : 1;
  if (contracted == club && club_has_reserve_side(contracted)) return 1 + b;
  const CLUB* partner = partner_of(contracted);
  if (partner && (club == partner || club == contracted)) return 3 + b;
  return 0;
}

// Returns 0 when the receiving club has no room, and 1 otherwise, even if there was nothing to
// switch. The other club is reported just for placements 3 and 4.
int CONTRACT_MANAGER::switch_side(STAFF* person, CLUB* club, CLUB** other) {
  const int placement = get_side_placement(person, club);
  if (placement == 0) return 1;
  const STAFF_CONTRACT* loan = get_loan_contract(person);
  STAFF_CONTRACT* main = get_contract(person);
  if (placement == 1 || placement == 2) {
    const bool to_reserves = placement == 1;
    // While he is on loan elsewhere the contract bit alone changes, so the loan club's squad and
    // tactics are left as they are.
    if (loan && loan->club != club->id) {
      if (main)
        main->type = static_cast<uint8_t>(to_reserves ? main->type & ~CONTRACT_SIDE_BIT : main->type | CONTRACT_SIDE_BIT);
      return 1;
    }
    set_staff_flags_nibble(person, to_reserves ? SQUAD_RESERVES : SQUAD_FIRST_TEAM);
    take_out_of_tactics(club, person);
    return 1;
  }
  CLUB* partner = partner_of(club);
  if (other) *other = partner;
  if (!partner) return 1;
  // 3: from the B team up to the given club, its parent; 4: from the given club down.
  CLUB* from = placement == 3 ? partner : club;
  CLUB* to = placement == 3 ? club : partner;
  // Read before he leaves the old club, so that he takes up the same job at the new one. The check
  // for room also comes first: a refusal leaves him where he was.
  const int job = person->club_job;
  if (!club_job_has_room(to, job, person)) return 0;
  // On loan at a third club he stays registered there: only the side he returns to changes.
  // Moving his registration to the receiving club left him in the loan club's squad while
  // registered elsewhere, and the loan's end then took him out of neither.
  if (loan && loan->club != from->id && loan->club != to->id) {
    if (main) main->type = static_cast<uint8_t>(main->type ^ CONTRACT_SIDE_BIT);
    return 1;
  }
  if (player_stats) player_stats->add_career_move(person, to->id, 0, 0, to->id, 0);
  // He leaves the old club and its tactics before he joins the new one, both dated today.
  remove_staff_club_job(from, person, &current_date, 1, 0);
  take_out_of_tactics(from, person);
  set_staff_club_job(to, person, job, &current_date, 1, 0);
  return 1;
}

// Switches from placement 1 or 3, the first of each pair. The result 0 means either that his
// placement does not fit or that there was no room.
int CONTRACT_MANAGER::switch_side_from_odd(STAFF* person, CLUB* club) {
  const int placement = get_side_placement(person, club);
  return placement == 1 || placement == 3 ? switch_side(person, club, nullptr) : 0;
}

// The counterpart for placements 2 and 4, with the same two meanings of 0.
int CONTRACT_MANAGER::switch_side_from_even(STAFF* person, CLUB* club) {
  const int placement = get_side_placement(person, club);
  return placement == 2 || placement == 4 ? switch_side(person, club, nullptr) : 0;
}

int CONTRACT_MANAGER::get_side_flags(const STAFF* person, const CLUB* club) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return 1;
  }
  if (!person) return 0;
  const STAFF_CONTRACT* loan = get_loan_contract(person);
  const CLUB* partner = partner_of(club);
  // On loan at a third club his squad flags describe that club's squad, so they are not used for
  // the given one.
  if (loan && loan->club != club->id && (!partner || loan->club != partner->id)) {
    if (partner) return 1;
    const STAFF_CONTRACT* main = get_contract(person);
    return main && side_bit(*main) ? 2 : 1;
  }
  // The side flags keep 0x01 for the first team and 0x02 for the reserves; the screens
  // read 1 for the reserve side and 2 for the first team.
  const uint8_t flags = person->squad_flags;
  // The upper four bits pass through and the two side bits change places: 0x41 becomes 0x42, and
  // 0x42 becomes 0x41.
  return (flags & 0xF0) | (flags & SQUAD_RESERVES ? 1 : 0) | (flags & SQUAD_FIRST_TEAM ? 2 : 0);
}

int CONTRACT_MANAGER::can_negotiate(const STAFF* person) const {
  // A range test, so it relies on the board jobs being numbered together from chairman to director
  // of football. Such a person cannot negotiate while he has a club; a null person gives 1.
  const bool board = person && person->club_job >= JOB_CHAIRMAN && person->club_job <= JOB_DIRECTOR_OF_FOOTBALL;
  return board && club_at(person->club) ? 0 : 1;
}

bool CONTRACT_MANAGER::suits_job_type(int job, const STAFF* person) const {
  if (!person) return false;
  const bool staff_data = non_player_data_of(person) != nullptr;
  const bool playing_data = player_data_of(person) != nullptr;
  const int age = person->age;
  // Without staff data a person aged 30 to 36 needs both low ambition and enough influence. At 33
  // with ambition 8 and influence 14 he suits; with ambition 12 he does not until he is 37.
  const bool assistant = age >= 30 && (staff_data || age > 36 || (person->ambition < 10 && influence_of(person) >= 12));
  switch (job) {
    case JOB_ASSISTANT_MANAGER:
      return assistant;
    case JOB_COACH:
      return assistant && person->club_job != JOB_MANAGER && person->club_job != JOB_PHYSIO;
    case JOB_SCOUT:
      return staff_data && age >= 28 && person->club_job == JOB_SCOUT;
    case JOB_PHYSIO:
      return staff_data && (person->club_job == JOB_PHYSIO || person->national_job == JOB_PHYSIO ||
                            staff_rating(person, &NON_PLAYER::physiotherapy) >= 10);
    case JOB_PLAYER:
      return playing_data;
    case JOB_PLAYER_ASSISTANT_MANAGER:
    case JOB_PLAYER_COACH:
      // Unlike the assistant's test, ambition does not count here and the age alone is enough from
      // 35.
      return playing_data && (staff_data || age > 34 || (age >= 30 && influence_of(person) >= 12));
    default:
      return false;
  }
}

int CONTRACT_MANAGER::suggest_job(const STAFF* person) const {
  if (!person) return JOB_SCOUT;
  const bool staff_data = non_player_data_of(person) != nullptr;
  // Playing data decides first, so a person with both kinds of data is offered a playing job.
  if (player_data_of(person)) return staff_data && coaching_rating(person) >= 10 ? JOB_PLAYER_COACH : JOB_PLAYER;
  if (!staff_data) return JOB_SCOUT;
  const int club_job = person->club_job, national_job = person->national_job;
  // suits_job_type has no case for managers and would refuse them, so they are dealt with before
  // it is asked.
  if (club_job == JOB_MANAGER || club_job == JOB_PLAYER_MANAGER || national_job == JOB_MANAGER ||
      national_job == JOB_PLAYER_MANAGER)
    return JOB_ASSISTANT_MANAGER;
  // A job he holds at a club comes before one with a national team. After those, his club job is
  // tried even without a club, and last his coaching rating, which must reach 15 for a coach.
  if (club_at(person->club) && suits_job_type(club_job, person)) return club_job;
  if (club_at(person->national_team) && suits_job_type(national_job, person)) return national_job;
  if (suits_job_type(club_job, person)) return club_job;
  return coaching_rating(person) >= 15 ? JOB_COACH : JOB_SCOUT;
}

int CONTRACT_MANAGER::contract_can_be_renewed(const STAFF_CONTRACT* offer) {
  if (!offer) return 0;
  const STAFF* person = staff_at(offer->person);
  const STAFF_CONTRACT* main = get_contract(person);
  if (!main) return 1;
  const uint32_t grievances = main->grievances;
  constexpr uint32_t kWantsNewContract = 0x2;
  // These cases skip the tests below: he wants a new contract himself, the offer comes from
  // another club, or he has staff data without playing data.
  if ((grievances & kWantsNewContract) || main->club != offer->club ||
      (non_player_data_of(person) && !player_data_of(person)))
    return 1;
  const CLUB* club = club_at(offer->club);
  if (contract_type(*offer) == 0 || main->bosman || is_transfer_listed(person, club) ||
      squad_status(*main) == SQUAD_STATUS_NOT_NEEDED)
    return 0;
  const STAFF_RUNTIME* e = person_entry(person);
  const int age = person->age;
  // Comes before the test for wanting to leave, so a young player without other grievances or set
  // low flags is willing regardless of it.
  if (age < 25 && e && (e->flags & 0x0F) == 0 && (grievances & ~kWantsNewContract) == 0) return 1;
  if (main->wants_to_leave() || (main->listing & CONTRACT_LISTED_BY_REQUEST)) return 0;
  // One of the three is enough: a player of 28 with satisfaction -80 still talks if his played run
  // is 3.
  if (age <= 23 || main->played_run >= 3 || main->satisfaction >= -50) return 1;
  const STAFF* manager = manager_of(club);
  if (!manager) return 1;
  // On day 150 after the manager took the job the answer is still 1; from day 151 it is 0.
  return current_date.days_between(manager->club_job_date) > kNewManagerDays ? 0 : 1;
}
