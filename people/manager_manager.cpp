// Manager job records: the job market's state of every club's and national team's
// manager job, its saved member, and the moves of people into and out of jobs.
#include "people/manager_manager.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "club/finance.h"
#include "comp/club_standing.h"
#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "news/news.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "people/staff_records.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/member_in.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "tactics/training_manager.h"
#include "transfer/transfer_manager.h"

// Holds one job record per club index and moves people into and out of manager posts. A new object
// either reads its records from a save or builds them in init(), which first settles national-team
// staff and then rates every club's manager or marks the post vacant. An appointment ends the old
// role, is announced, links person and club in take_post() and then sets fresh confidences in
// start_tenure(), which reads the slot take_post() filled. vacate_job() runs the other way,
// through end_playing_role() and end_staff_role(). The getters go through job_at(), so an index
// outside the records gives a default value. Saving writes the lists as raw structs, and loading
// replaces them only once the whole member has passed its checks.
MANAGER_MANAGER* manager_manager = nullptr;

namespace {

constexpr const char* kJobSource = "ManagerManager";
constexpr int kJobArchiveTag = 22;

int r(int n) { return get_random(n); }

// A value truncated to 16 bits, then kept within its floor and ceiling: below the floor it
// becomes the floor plus a draw, above the ceiling the ceiling less a draw.
int16_t clamp_drawn(int64_t value, int floor, int floor_draw, int ceiling, int top, int top_draw) {
  // The cut to 16 bits comes before the comparison, so 40000 turns into -25536 and is handled as
  // below the floor, not above the ceiling.
  const auto v = static_cast<int16_t>(value);
  if (v < floor) return static_cast<int16_t>(floor + r(floor_draw));
  // The ceiling that is tested and the top that is drawn from are separate: with 9500, 10000 and
  // 500, a value of 9600 is replaced by 10000 less a draw. A top_draw of 0 gives the top itself
  // and uses up no random number.
  if (v > ceiling) return static_cast<int16_t>(top - (top_draw ? r(top_draw) : 0));
  return v;
}

// Moves y up by one draw and down by another. Each draw has its own statement because C++ does not
// fix the order of two calls within one expression, and the order decides which draw gets which
// random number.
int64_t spread(int64_t y, int up, int down) {
  const int a = r(up);
  const int b = r(down);
  return y + a - b;
}

void clear_moods(MANAGER_JOB& j) {
  j.results_mood = j.league_mood = j.sales_mood = j.supporter_mood = 0;
}

void clear_requests(MANAGER_JOB& j) {
  j.request_flags = 0;
  j.board_requests = 0;
  j.request_value = 0;
  j.funds_granted = 0;
}

// A record of zero bytes, its dates included.
MANAGER_JOB empty_job() {
  MANAGER_JOB j;
  std::memset(static_cast<void*>(&j), 0, sizeof j);
  return j;
}

// Any seat state but SEAT_FREE counts as human here, which is wider than other_human_works_in(),
// where the seat must be SEAT_ACTIVE.
bool is_human(const STAFF* p) { return p && is_seat_index(p->id) && p->seat_state != SEAT_FREE; }

// Whether an active human manager other than the person runs a club of the nation's leagues.
bool other_human_works_in(int32_t nation, const STAFF* person) {
  // Goes from seat to person to club to division; a human whose club has no division does not hold
  // a nation. appoint_manager() asks this before it puts the nation he leaves back into the
  // background.
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* s = staff_at(seat_person_index(seat));
    if (!s || s == person || s->seat_state != SEAT_ACTIVE) continue;
    const COMP_RECORD* division = division_of(club_of(s));
    if (division && division->nation == nation) return true;
  }
  return false;
}

// The shortlists belong to the transfer manager, so this is null while there is none and callers
// test the result each time.
SHORTLIST_MANAGER* shortlists() { return transfer_manager ? transfer_manager->get_shortlist_manager() : nullptr; }

void remove_from_sheets(const CLUB* c, const STAFF* p) {
  if (!tactics_manager) return;
  tactics_manager->remove_player(c, p, 0, 1);
  tactics_manager->remove_player(c, p, 1, 1);
}

// The code a playing job leaves behind: the staff part stays.
int without_playing_part(int job) {
  // A plain player, or any code without a staff half, gives -1, which end_playing_role() reads as
  // leaving altogether.
  switch (job) {
    case JOB_PLAYER_MANAGER: return JOB_MANAGER;
    case JOB_PLAYER_ASSISTANT_MANAGER: return JOB_ASSISTANT_MANAGER;
    case JOB_PLAYER_COACH: return JOB_COACH;
    default: return -1;
  }
}

// The staff slots of a club, by index (packed arrays are walked by index only).
enum class Slots { directors, coaches, scouts, physios };
// NO_LINK as the person empties the whole group, which init() uses for second national teams.
// Otherwise each slot holding him is emptied, as the loops do not stop at the first match.
void empty_slots_of(CLUB* c, Slots which, int32_t person) {
  switch (which) {
    case Slots::directors:
      for (int i = 0; i < 3; ++i)
        if (person == NO_LINK || c->directors[i] == person) c->directors[i] = NO_LINK;
      break;
    case Slots::coaches:
      for (int i = 0; i < 5; ++i)
        if (person == NO_LINK || c->coaches[i] == person) c->coaches[i] = NO_LINK;
      break;
    case Slots::scouts:
      for (int i = 0; i < 7; ++i)
        if (person == NO_LINK || c->scouts[i] == person) c->scouts[i] = NO_LINK;
      break;
    case Slots::physios:
      for (int i = 0; i < 3; ++i)
        if (person == NO_LINK || c->physios[i] == person) c->physios[i] = NO_LINK;
      break;
  }
}

// Takes the person out of the slots of a staff job at the club; true when his link goes.
bool leave_staff_slots(CLUB* c, const STAFF* p, int job, bool check_manager) {
  // A playing job gives false: only its staff half ends here, so the caller keeps the link and
  // turns the job into JOB_PLAYER. A job code without slots gives true, so the link goes though
  // nothing was emptied.
  const int32_t id = p->id;
  switch (job) {
    case JOB_CHAIRMAN: c->chairman = NO_LINK; return true;
    case JOB_MANAGING_DIRECTOR: empty_slots_of(c, Slots::directors, id); return true;
    case JOB_MANAGER:
    case JOB_PLAYER_MANAGER:
      // With check_manager the slot is emptied only while it still holds this person, so a
      // successor already in it stays. end_staff_role() asks for the check at clubs and not at
      // national teams.
      if (!check_manager || c->manager == id) c->manager = NO_LINK;
      return job == JOB_MANAGER;
    case JOB_ASSISTANT_MANAGER:
    case JOB_PLAYER_ASSISTANT_MANAGER:
      c->assistant_manager = NO_LINK;
      return job == JOB_ASSISTANT_MANAGER;
    case JOB_COACH:
    case JOB_PLAYER_COACH:
      empty_slots_of(c, Slots::coaches, id);
      return job == JOB_COACH;
    case JOB_SCOUT: empty_slots_of(c, Slots::scouts, id); return true;
    case JOB_PHYSIO: empty_slots_of(c, Slots::physios, id); return true;
    default: return true;
  }
}

// The grievances a new or departing manager's squad no longer holds against the club.
constexpr uint32_t kManagerGrievances[] = {0x8, 0x200, 0x400, 0x2000, 0x10000, 0x80000, 0x8000000};

// Visits squad members who have both a player record and a contract, and clears only the listed
// bits that are set; other grievances stay as they were.
void clear_manager_grievances(const CLUB* c) {
  if (!contract_manager) return;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    const STAFF* p = staff_at(c->squad[i]);
    if (!p || !player_data_of(p)) continue;
    STAFF_CONTRACT* k = contract_manager->get_contract(p);
    if (!k) continue;
    for (uint32_t bit : kManagerGrievances)
      if (k->grievances & bit) k->clear_grievance(bit);
  }
}

}  // namespace

// Stands for no application at all: init() and appoint_manager() store it in
// last_application_date, and is_no_job_date() recognises it by the day. Changing the day would
// make the marker in existing saves read as a real date.
DATE no_job_date() { return DATE(23, 7, 1971, -1); }
bool is_no_job_date(const DATE& date) { return date.same_day_as(no_job_date()); }

// A failed load falls through to a new job market. This works because load_member() leaves the
// lists untouched on failure. The records must be sized before init(), which stops at job_count(),
// and the max() keeps a negative club count from becoming a huge size.
MANAGER_MANAGER::MANAGER_MANAGER(const char* save_path) {
  if (save_path && load_from_disk(save_path)) return;
  jobs_.assign(static_cast<std::size_t>(std::max(db_club_count, 0)), empty_job());
  departures_.clear();
  appointments_.clear();
  reserved_.clear();
  init();
}

// ---- records ---------------------------------------------------------------------------

MANAGER_JOB* MANAGER_MANAGER::job_at(int32_t club) {
  // The bounds test turns NO_LINK and foreign indexes into null. The pointer goes stale if jobs_
  // is resized or replaced, as a load does.
  return club >= 0 && club < job_count() ? &jobs_[static_cast<std::size_t>(club)] : nullptr;
}
const MANAGER_JOB* MANAGER_MANAGER::job_at(int32_t club) const {
  return club >= 0 && club < job_count() ? &jobs_[static_cast<std::size_t>(club)] : nullptr;
}
MANAGER_JOB* MANAGER_MANAGER::job(const CLUB* club) { return club ? job_at(club->id) : nullptr; }
const MANAGER_JOB* MANAGER_MANAGER::job(const CLUB* club) const { return club ? job_at(club->id) : nullptr; }

// A club without a record reads as 0, which job_security_band() places in its lowest band.
int16_t MANAGER_MANAGER::get_job_security(const CLUB* club) const {
  const MANAGER_JOB* j = job(club);
  return j ? j->job_security : int16_t{0};
}

// The two missing cases differ: no club gives 0, while a club without a record gives the neutral
// value.
int16_t MANAGER_MANAGER::supporter_confidence(const CLUB* club) const {
  if (!club) return 0;
  const MANAGER_JOB* j = job(club);
  return j ? j->supporter_confidence : NEUTRAL_CONFIDENCE;
}

bool MANAGER_MANAGER::stadium_expansion_granted(const CLUB* club) const {
  const MANAGER_JOB* j = job(club);
  return j && (j->flags & JOB_STADIUM_EXPANSION_GRANTED);
}

void MANAGER_MANAGER::set_stadium_expansion_granted(const CLUB* club, bool granted) {
  if (MANAGER_JOB* j = job(club))
    j->flags = static_cast<uint8_t>(granted ? j->flags | JOB_STADIUM_EXPANSION_GRANTED : j->flags & ~JOB_STADIUM_EXPANSION_GRANTED);
}

bool MANAGER_MANAGER::youth_investment_granted(const CLUB* club) const {
  const MANAGER_JOB* j = job(club);
  return j && (j->flags & JOB_YOUTH_INVESTMENT_GRANTED);
}

void MANAGER_MANAGER::set_youth_investment_granted(const CLUB* club, bool granted) {
  if (MANAGER_JOB* j = job(club))
    j->flags = static_cast<uint8_t>(granted ? j->flags | JOB_YOUTH_INVESTMENT_GRANTED : j->flags & ~JOB_YOUTH_INVESTMENT_GRANTED);
}

uint32_t MANAGER_MANAGER::funds_granted(const CLUB* club) const {
  const MANAGER_JOB* j = job(club);
  return j ? j->funds_granted : 0u;
}

void MANAGER_MANAGER::set_funds_granted(const CLUB* club, uint32_t amount) {
  if (MANAGER_JOB* j = job(club)) j->funds_granted = amount;
}

// Sets all four confidences to one value and does not clamp it, unlike change_confidence(), so the
// caller must keep it within 1 to 10000.
void MANAGER_MANAGER::set_confidence(const CLUB* club, int16_t value) {
  MANAGER_JOB* j = job(club);
  if (!j) return;
  j->job_security = j->supporter_confidence = j->player_confidence = j->general_confidence = value;
}

namespace {
// The confidences in their order: job security, supporters, players, general.
int16_t confidence_value(const MANAGER_JOB& j, int which) {
  switch (which) {
    case 0: return j.job_security;
    case 1: return j.supporter_confidence;
    case 2: return j.player_confidence;
    default: return j.general_confidence;
  }
}
void set_confidence_value(MANAGER_JOB& j, int which, int16_t v) {
  switch (which) {
    case 0: j.job_security = v; break;
    case 1: j.supporter_confidence = v; break;
    case 2: j.player_confidence = v; break;
    default: j.general_confidence = v; break;
  }
}
}  // namespace

// The sum is made as int and clamped before it is narrowed, so 9900 plus 300 is stored as 10000
// and cannot wrap. The lower end is 1, not 0. An unknown index changes nothing.
void MANAGER_MANAGER::change_confidence(const CLUB* club, int which, int step) {
  MANAGER_JOB* j = job(club);
  if (!j || which < 0 || which >= CONFIDENCE_VALUES) return;
  set_confidence_value(*j, which, static_cast<int16_t>(std::clamp(confidence_value(*j, which) + step, 1, 10000)));
}

int16_t MANAGER_MANAGER::confidence(const CLUB* club, int which) const {
  const MANAGER_JOB* j = job(club);
  if (!j || which < 0 || which >= CONFIDENCE_VALUES) return 0;
  return confidence_value(*j, which);
}

namespace {
// The band of a value against six ascending limits: the number of limits it reaches.
int band_of(int value, const int (&below)[6]) {
  // The result runs from 0 to 6, and a value equal to a limit has reached it. With the job
  // security limits 4274 gives 2, 4275 gives 3 and 9500 gives 6. The limits must ascend, since the
  // count stops at the first one not reached.
  int band = 0;
  while (band < 6 && value >= below[band]) ++band;
  return band;
}
}  // namespace

int MANAGER_MANAGER::job_security_band(const CLUB* club) const {
  static constexpr int kBelow[] = {3000, 3500, 4275, 6500, 8500, 9500};
  return band_of(get_job_security(club), kBelow);
}

// The limits lie evenly around zero, so a mood of 0, which is also used for a missing record,
// reaches the three negative limits and gives the middle band, 3.
int MANAGER_MANAGER::league_mood_band(const CLUB* club) const {
  static constexpr int kBelow[] = {-2000, -1000, -500, 500, 1000, 2000};
  const MANAGER_JOB* j = job(club);
  return band_of(j ? j->league_mood : 0, kBelow);
}

// Kind 5 with length 0 means no run worth telling: no club, no league statistics, no entry for the
// club, or no run that qualifies. Either output pointer may be null.
void MANAGER_MANAGER::current_run(const CLUB* club, int* kind, uint8_t* length) const {
  int k = 5;
  uint8_t n = 0;
  COMP* league = club ? comp_object(club->division) : nullptr;
  COMP_STATS_TEAM* entry = league && league->stats ? league->stats->find_team(club) : nullptr;
  if (entry) {
    // Won, lost, without a win, not lost: the first fresh run of more than one match.
    static constexpr int kOrder[][2] = {{RUN_WON, 1}, {RUN_LOST, 3}, {RUN_WINLESS, 4}, {RUN_UNBEATEN, 2}};
    // The stricter runs are tried first. Three straight wins are also three matches unbeaten, so
    // trying the unbeaten run earlier would hide the winning one; losses come before winless for
    // the same reason.
    for (const auto& run : kOrder) {
      const RECORD_PERIOD period = entry->runs[run[0]];
      // A run counts as fresh while its last date is under 10 days before the current one, so an
      // old run is passed over and the next kind is tried.
      if (period.count > 1 && current_date.days_between(period.to) < 10) {
        k = run[1];
        n = static_cast<uint8_t>(period.count);
        break;
      }
    }
  }
  if (kind) *kind = k;
  if (length) *length = n;
}

// Both conditions must hold: supporter confidence below 3000 and a ledger in the red. At 3000 the
// answer is false however large the debt, and without a finance object or ledger it is false too.
bool MANAGER_MANAGER::is_board_short_of_money(const CLUB* club) const {
  if (!club || !is_club_of_note(club) || is_national_team(club) || supporter_confidence(club) >= 3000) return false;
  const CLUB_FINANCE* ledger = finance ? finance->get_club_finance(club) : nullptr;
  return ledger && ledger->balance < 0;
}

// ---- a new world's job market ------------------------------------------------------------

void MANAGER_MANAGER::init() {
  // National-team staff: managers take the team's manager slot; the rest keep only a
  // playing job there.
  for (int32_t i = 0; i < db_staff_count; ++i) {
    // This pass must come before the one over the clubs, because it fills the national teams'
    // manager slots that the second pass reads. If two people claim the same team, the later index
    // keeps the slot.
    STAFF* p = &db_staff[i];
    CLUB* team = club_at(p->national_team);
    if (!team) continue;
    const int job = p->national_job;
    if (job == JOB_MANAGER || job == JOB_PLAYER_MANAGER) {
      team->manager = p->id;
      continue;
    }
    if (job == JOB_PLAYER) continue;
    if (job == JOB_PLAYER_ASSISTANT_MANAGER || job == JOB_PLAYER_COACH) {
      // With a player record he stays in the team as a player only. Without one he is cut from the
      // team, and JOB_COACH is held just long enough for the step below to carry it over.
      if (player_data_of(p)) {
        p->national_job = JOB_PLAYER;
      } else {
        p->national_job = JOB_COACH;
        p->national_team = NO_LINK;
      }
    } else {
      p->national_team = NO_LINK;
    }
    // A person with neither club nor club job keeps his trade: a national physio becomes an
    // unattached JOB_PHYSIO. This has to happen before the next line wipes the national job.
    if (!club_at(p->club) && p->club_job == JOB_UNEMPLOYED) p->club_job = p->national_job;
    if (p->national_job != JOB_PLAYER) p->national_job = JOB_UNEMPLOYED;
  }

  for (int32_t id = 0; id < db_club_count && id < job_count(); ++id) {
    CLUB* c = &db_clubs[id];
    MANAGER_JOB& j = jobs_[static_cast<std::size_t>(id)];
    // A record the market leaves alone still holds neutral confidences: every reader takes
    // them as 1..10000.
    auto leave_neutral = [&j] {
      j.job_security = j.supporter_confidence = j.player_confidence = j.general_confidence = NEUTRAL_CONFIDENCE;
      j.expectation = JOB_EXPECTATION_VACANT;
    };
    if (is_national_team(c)) {
      const NATION* n = nation_of(c);
      // A national team without a nation or continent gets neutral confidences and nothing more;
      // the rest of its record stays at the zero bytes the constructor gave it.
      if (!n || !continent_of(n)) {
        leave_neutral();
        continue;
      }
    }
    if (is_second_national_team(c)) {
      // The nation's reputation is on the clubs' scale already.
      if (const NATION* n = nation_of(c)) {
        const int16_t cap = n->reputation;
        if (c->reputation > cap) c->reputation = cap;
      }
      // Clears every staff slot of a second national team, including a manager the first pass may
      // just have put there.
      c->chairman = c->manager = c->assistant_manager = NO_LINK;
      for (Slots which : {Slots::directors, Slots::coaches, Slots::scouts, Slots::physios})
        empty_slots_of(c, which, NO_LINK);
    }
    const int reputation = c->reputation;
    j.expectation = 0;
    j.expected_position = 0;
    j.last_vote_date = current_date;
    // A quarter of the squared reputation, so the allowance grows faster than the standing: 6000
    // gives 9,000,000 and 3000 gives 2,250,000.
    j.spending_allowance = static_cast<double>(reputation) * reputation * 0.25;
    j.net_spending = 0;
    STAFF* m = club_manager(c);
    if (m) {
      j.last_application_date = no_job_date();
      NON_PLAYER* np = non_player_data_of(m);
      int64_t b = 0;
      bool fixed = false;
      if (is_human_managed_club(c, 1, 1, nullptr, nullptr)) {
        // A human club whose manager has no usable record is rated at a flat 4500, and fixed keeps
        // that figure out of the adjustments for low values below.
        if (!staff_at(c->manager) || !np) {
          b = 4500;
          fixed = true;
        } else {
          b = np->current_reputation;
        }
      } else if (!np) {
        b = reputation;
      } else {
        // The rating is read before the record is raised to three quarters of the club's
        // reputation. A computer manager of 3000 at a club of 8000 is lifted to 6000, yet his
        // confidences below are still worked out from 3000.
        b = np->current_reputation;
        const auto floor = static_cast<int16_t>(static_cast<int64_t>(reputation * 0.75));
        if (b < floor) np->current_reputation = floor;
      }
      // A missing reputation is replaced by three quarters of the club's, or 5000 if that is zero
      // too; a very low one is lifted to 500 plus a draw, so the ratio below does not collapse.
      if (!fixed) {
        if (b == 0)
          b = reputation ? static_cast<int64_t>(reputation * 0.75) : 5000;
        else if (b < 500)
          b = 500 + r(1000);
      }
      int64_t x = static_cast<int64_t>(reputation * 0.5) + 2500;
      if (x == 0)
        x = static_cast<int64_t>(static_cast<double>(b) * 1.5);
      else if (x < 500)
        x = 250 + r(750);
      // Compares the manager with what the club expects, 7500 being an even match. At a club of
      // 8000 the expectation is 6500, so a manager of 6000 gets 6923; at a club of 5000 it is
      // 5000, and a manager of 5000 gets 7500.
      const auto y = static_cast<int64_t>(static_cast<double>(b) / static_cast<double>(x) * 7500.0);
      j.job_security = clamp_drawn(spread(y, 500, 500), 5750, 750, 9500, 10000, 500);
      j.supporter_confidence = clamp_drawn(spread(y, 500, 500), 5750, 500, 10000, 10000, 0);
      // The upward draw is far larger than the downward one here and for general confidence, so
      // both tend to start above job security.
      j.player_confidence = clamp_drawn(spread(y, 1750, 500), 5500, 250, 10000, 10000, 0);
      j.general_confidence = clamp_drawn(spread(y, 2500, 500), 5500, 250, 10000, 10000, 0);
      clear_moods(j);
      j.flags = 0;
      clear_requests(j);
      reset_club_expectations(c, 1);
      continue;
    }
    leave_neutral();
    // A B team's job is its first team's.
    int first_team = 0;
    if (linked_club(c, &first_team, 0) && !first_team) continue;
    clear_moods(j);
    j.flags = 0;
    clear_requests(j);
    // Only clubs of note advertise the empty post. No outgoing person is passed, since nobody has
    // just left it.
    if (is_club_of_note(c)) {
      reset_club_expectations(c, 1);
      add_job_vacancy(c, nullptr);
    }
  }
}

// ---- taking up and leaving jobs ---------------------------------------------------------

void MANAGER_MANAGER::end_playing_role(STAFF* p, CLUB* c) {
  if (!p || !c) return;
  // The club link wins if both links point at this club; the national link is looked at only when
  // the club one does not match.
  const bool at_club = p->club == c->id;
  const bool at_nation = !at_club && p->national_team == c->id;
  if (at_club || at_nation) {
    const int job = at_club ? p->club_job : p->national_job;
    // A player-manager becomes a plain manager and keeps his link, so that end_staff_role() can
    // still find him here. A plain player has no staff half, and his link is cut further down.
    const int kept = without_playing_part(job);
    const bool leaves = kept < 0;
    if (at_club) {
      p->club_job = static_cast<int8_t>(leaves ? JOB_PLAYER : kept);
      if (player_stats) player_stats->add_career_move(p, NO_LINK, 0, 0, NO_LINK, 0);
      if (SHORTLIST_MANAGER* s = shortlists()) s->update_entry(p, c, 4, 2);
    } else {
      p->national_job = static_cast<int8_t>(leaves ? JOB_PLAYER : kept);
    }
    remove_from_sheets(c, p);
    // At a club the search ends with the first slot that holds him; at a national team the whole
    // squad is walked and every slot holding him is emptied.
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
      if (c->squad[i] == p->id) {
        c->squad[i] = NO_LINK;
        if (at_club) break;
      }
    if (leaves && at_club) p->club = NO_LINK;
    if (leaves && at_nation) p->national_team = NO_LINK;
  }
  // Only the bits under the mask change, so whatever else is packed into the type byte survives.
  // This runs even when neither link matched the club.
  if (STAFF_CONTRACT* k = contract_manager ? contract_manager->get_contract(p) : nullptr)
    k->type = static_cast<uint8_t>((k->type & ~CONTRACT_TYPE_MASK) | CONTRACT_FREE);
}

// The contract goes first, whether or not he is linked to this club. Then the club link is tried
// before the national one, and the slot helper decides whether he leaves or stays on as a player.
void MANAGER_MANAGER::end_staff_role(STAFF* p, CLUB* c) {
  if (!p || !c) return;
  if (contract_manager) contract_manager->remove_contract(p);
  if (p->club == c->id) {
    const int job = p->club_job;
    if (leave_staff_slots(c, p, job, true))
      p->club = NO_LINK;
    else
      p->club_job = JOB_PLAYER;
  } else if (p->national_team == c->id) {
    const int job = p->national_job;
    if (leave_staff_slots(c, p, job, false))
      p->national_team = NO_LINK;
    else
      p->national_job = JOB_PLAYER;
  }
  if (SHORTLIST_MANAGER* s = shortlists()) s->update_entry(p, c, 4, 2);
  // This part follows the change of links, so the recount and the checks see him already out of
  // the post.
  if (is_human(p)) {
    // The club he leaves is run by the computer again.
    if (SHORTLIST_MANAGER* s = shortlists()) s->recount_pursuits(c);
    if (scout_manager) scout_manager->validate_assignments(p);
    if (training_manager) training_manager->reset_club_training(p, c, nullptr);
  }
}

// The manager slot must be filled already, so take_post() has to run first; with an empty slot or
// no record this returns without a word.
void MANAGER_MANAGER::start_tenure(CLUB* c) {
  MANAGER_JOB* j = job(c);
  STAFF* m = c ? staff_at(c->manager) : nullptr;
  if (!j || !m) return;
  j->flags |= JOB_NEW_MANAGER;
  reset_club_expectations(c, 1);
  // Setting the flag on both sides of the call makes it hold while the expectations are reset and
  // afterwards, whatever the reset does to the flags.
  j->flags |= JOB_NEW_MANAGER;
  if (SHORTLIST_MANAGER* s = shortlists()) {
    s->set_club_state(c, 2);
    // A human's club counts for nobody's pursuits, a computer manager's does.
    s->recount_pursuits(c);
  }

  const int reputation = c->reputation;
  NON_PLAYER* np = non_player_data_of(m);
  if (np) {
    // His standing moves a tenth of the way towards the club's.
    if (c->nation == m->nationality) {
      // The step is cut towards zero: 5000 at a club of 8000 rises by 300 to 5300, while a gap of
      // less than 10 moves nothing. The home reputation moves the same way, but only in the
      // manager's own country.
      np->current_reputation = static_cast<int16_t>(np->current_reputation +
                                                    static_cast<int64_t>((reputation - np->current_reputation) * 0.1));
      np->home_reputation = static_cast<int16_t>(np->home_reputation +
                                                 static_cast<int64_t>((reputation - np->home_reputation) * 0.1));
    } else {
      np->current_reputation = static_cast<int16_t>(np->current_reputation +
                                                    static_cast<int64_t>((reputation - np->world_reputation) * 0.1));
    }
  }
  int64_t b = np ? np->current_reputation : 0;
  if (b == 0)
    b = reputation ? reputation / 2 : 5000;
  else if (b < 500)
    b = 500 + r(1000);
  // For a club without a reputation the divisor becomes the manager's own figure, which gives an
  // even 7500 and avoids dividing by zero.
  int64_t x = reputation;
  if (reputation == 0)
    x = b;
  else if (reputation < 500)
    x = 250 + r(750);
  // Unlike in init(), the ratio is held between 6500 and 10000 before the draws, so a small name
  // starts with credit: 5300 at a club of 8000 works out at 4968 and is raised to 6500.
  const int64_t y =
      std::clamp<int64_t>(static_cast<int64_t>(static_cast<double>(b) / static_cast<double>(x) * 7500.0), 6500, 10000);
  j->job_security = clamp_drawn(spread(y, 500, 500), 6250, 1250, 9500, 10000, 500);
  {
    // Supporters start from the job security just drawn, not from y, so the two begin close
    // together. That is why job security has to be set first.
    const int64_t security = j->job_security;
    const int down = r(500);
    const int up = r(500);
    j->supporter_confidence = clamp_drawn(security - down + up, 6250, 1250, 10000, 10000, 0);
  }
  j->player_confidence = clamp_drawn(spread(y, 500, 500), 5250, 250, 10000, 10000, 0);
  j->general_confidence = clamp_drawn(spread(y, 500, 500), 5750, 250, 10000, 10000, 0);
  clear_moods(*j);
  // Drops what belonged to the last manager's time; bits not named here, such as JOB_NEW_MANAGER
  // set above, stay.
  j->flags = static_cast<uint8_t>(j->flags & ~(JOB_LEAVING | JOB_POSITION_REVIEW_1 | JOB_POSITION_REVIEW_2 |
                                               JOB_REQUEST_REPEAT_BLOCKED));
  j->net_spending = 0;
  clear_requests(*j);
  if (staff_records) staff_records->add_job_change(m, c, JOB_HIRED);
  if (is_human(m)) {
    if (transfer_manager) transfer_manager->cancel_club_offers(c);
    if (SHORTLIST_MANAGER* s = shortlists()) s->reset_club(c);
    if (tactics_manager)
      for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
        if (const STAFF* player = staff_at(c->squad[i])) tactics_manager->remove_player(c, player, 1, 1);
  }
  // Notes the club's financial state on the first day of the tenure. National teams, and clubs
  // without a ledger, get 0.
  const CLUB_FINANCE* ledger = finance && !is_national_team(c) ? finance->get_club_finance(c) : nullptr;
  j->start_finance_state = static_cast<int8_t>(ledger ? ledger->financial_status() : 0);
}

// Writes both directions of the link, the club's slot and the person's club and job. It does not
// undo an earlier post, so the old role must have ended before the call.
void MANAGER_MANAGER::take_post(CLUB* club, STAFF* person) {
  const bool national = is_national_team(club);
  (national ? person->national_job_date : person->club_job_date) = current_date;
  club->manager = person->id;
  if (national) {
    person->national_team = club->id;
    person->national_job = JOB_MANAGER;
  } else {
    person->club = club->id;
    person->club_job = JOB_MANAGER;
  }
}

void MANAGER_MANAGER::appoint_manager(CLUB* club, STAFF* person) {
  if (!club || !person) return;
  const bool national = is_national_team(club) != 0;
  // For a national post only an earlier national manager's job counts as the one he leaves, so his
  // club job goes on beside it. For a club post whatever club he is at counts.
  CLUB* old_team = national ? (person->national_job == JOB_MANAGER || person->national_job == JOB_PLAYER_MANAGER
                                   ? club_at(person->national_team)
                                   : nullptr)
                            : club_at(person->club);
  // Taken before any role ends, because ending a role rewrites these fields while the switch and
  // the announcement still need the old code.
  const int old_job = national ? person->national_job : person->club_job;
  const bool managed = old_job == JOB_MANAGER || old_job == JOB_PLAYER_MANAGER;

  // The job he leaves falls vacant where it is kept.
  if (old_team && managed) {
    // The vacancy is posted while he still holds the job. A club needs an active nation and a
    // running division; a national team needs a reputation above 3500 and a continent.
    const NATION* n = nation_of(old_team);
    if (!national) {
      if (n && (n->activity & (NATION_BACKGROUND | NATION_SELECTED)) && comp_object(old_team->division))
        add_job_vacancy(old_team, person);
    } else if (old_team->reputation > 3500 && continent_of(n)) {
      add_job_vacancy(old_team, person);
    }
  }
  if (!national && (old_job == JOB_PLAYER_MANAGER || old_job == JOB_PLAYER_COACH) && contract_manager)
    contract_manager->remove_contract(person);
  if (MANAGER_JOB* j = job(club)) j->last_application_date = no_job_date();
  if (!non_player_data_of(person)) report_failure(kJobSource, __LINE__);

  // Leaving the old job: the playing part (e), the staff part (s), each needing its record.
  auto e = [&](bool report) {
    if (player_data_of(person))
      end_playing_role(person, old_team);
    else if (report)
      report_failure(kJobSource, __LINE__);
  };
  // The flag tells an expected record from a guess: jobs that must have the record report its
  // absence, while the fallback case tries both parts quietly.
  auto s = [&](bool report) {
    if (non_player_data_of(person))
      end_staff_role(person, old_team);
    else if (report)
      report_failure(kJobSource, __LINE__);
  };
  // The kind tells the announcement where he comes from: 1 for a plain player, 3 for a manager,
  // and 2 for the rest, including someone with no old team and a national player-manager.
  int kind = 2;
  if (old_team) {
    switch (old_job) {
      case JOB_MANAGER: s(true); kind = 3; break;
      case JOB_ASSISTANT_MANAGER:
      case JOB_COACH: s(true); break;
      case JOB_PLAYER: e(true); kind = 1; break;
      case JOB_PLAYER_MANAGER: e(true); s(true); kind = national ? 2 : 3; break;
      case JOB_PLAYER_COACH: e(true); s(true); break;
      // Takes the remaining codes. A scout loses his link in the staff part, so the playing part
      // finds no link; a player-assistant is first turned into a player and then released.
      default: s(false); e(false); break;
    }
  }
  // Stored before the announcement, whose arguments do not include the old job.
  previous_job_ = old_job;
  announce_appointment(person, old_team, club, kind);
  if (national) person->national_job = JOB_MANAGER;

  if (is_human(person)) {
    if (news) news->rerun_actions(person, old_team);
    NATION* to = nation_of(club);
    // Only a move into a background nation changes anything: that nation becomes selected, and the
    // one he leaves goes to the background unless another active human works there.
    if (to && (to->activity & NATION_BACKGROUND)) {
      NATION* from = old_team ? nation_of(old_team) : nullptr;
      if (from && !other_human_works_in(from->id, person)) {
        from->activity = static_cast<uint8_t>((from->activity & ~NATION_SELECTED) | NATION_BACKGROUND);
      }
      to->activity = static_cast<uint8_t>((to->activity & ~NATION_BACKGROUND) | NATION_SELECTED);
    }
  }
  // Must follow the end of the old role: end_staff_role() compares his link with the old club, and
  // a link already moved would leave the old manager slot filled.
  take_post(club, person);
  if (!national) {
    const PLAYER* pd = player_data_of(person);
    // A manager who can still play joins the squad if he is less than 750 below the club: at a
    // club of 6000 a player of 5251 qualifies and one of 5250 does not. Without a free squad slot
    // he stays a plain manager.
    if (pd && pd->current_reputation + 750 > club->reputation) {
      for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
        if (club->squad[i] == NO_LINK) {
          club->squad[i] = person->id;
          person->club_job = JOB_PLAYER_MANAGER;
          break;
        }
    }
  }
  if (is_human(person)) {
    if (scout_manager) scout_manager->validate_assignments(person);
    if (training_manager) training_manager->reset_club_training(person, old_team, club);
  }
  start_tenure(club);
  if (!national) clear_manager_grievances(club);
}

// Does nothing unless the slot names a person whose own club or national link points back here, so
// a one-sided link is left as it is.
void MANAGER_MANAGER::vacate_job(const CLUB* club, int kind, int reasons, int keep_security) {
  CLUB* c = club ? club_at(club->id) : nullptr;
  STAFF* m = c ? staff_at(c->manager) : nullptr;
  if (!m) return;
  const bool at_club = m->club == c->id;
  if (!at_club && m->national_team != c->id) return;
  const int job_code = at_club ? m->club_job : m->national_job;
  // Done while the human is still linked to the club, ahead of the role endings that cut him
  // loose.
  if (is_human_managed_club(c, 1, 1, nullptr, nullptr)) {
    if (news) news->rerun_actions(m, c);
    if (tactics_manager) {
      tactics_manager->clear_team_sheet(c, 0);
      tactics_manager->clear_team_sheet(c, 1);
    }
  }
  if (at_club)
    m->club_job_date = current_date;
  else
    m->national_job_date = current_date;
  // Relies on the job code read at the top, since end_playing_role() overwrites the field it came
  // from.
  const bool playing = job_code == JOB_PLAYER_MANAGER || job_code == JOB_PLAYER_ASSISTANT_MANAGER || job_code == JOB_PLAYER_COACH;
  if (playing) end_playing_role(m, c);
  // Ending the staff role ends his contract too.
  end_staff_role(m, c);
  // Catches a manager whose own job code is not a manager's: end_staff_role() empties the slot
  // that goes with the code, which may be a different one.
  if (c->manager == m->id) c->manager = NO_LINK;
  if (kind == 1)
    ++counts_.sacked;
  else if (kind == 2)
    ++counts_.resigned;
  else
    ++counts_.other_departures;
  // A departure of kind 3 goes unannounced, though it is still counted and recorded.
  if (kind != 3) announce_departure(m, kind, playing ? 2 : 3, c, reasons);
  // Unless the caller keeps it, job security is set to 3500, exactly the second limit of
  // job_security_band() and so band 2.
  if (!keep_security)
    if (MANAGER_JOB* j = job(c)) j->job_security = 3500;
  if (staff_records) staff_records->add_job_change(m, c, kind == 2 ? JOB_RESIGNED : JOB_SACKED);
  if (fine_manager) fine_manager->reset_club_count(c);
  if (!is_national_team(c)) clear_manager_grievances(c);
}

// ---- "man_conf.dat" ---------------------------------------------------------------------

std::vector<uint8_t> MANAGER_MANAGER::member_bytes() const {
  // The layout is four lists, each a 32-bit count followed by raw records: jobs, appointments,
  // departures, reserved. load_member() reads them in this order. The structs' memory layout is
  // the format, so adding or moving a field changes what existing saves mean.
  std::vector<uint8_t> out;
  auto put = [&out](const void* data, std::size_t n) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + n);
  };
  auto count = [&put](std::size_t n) {
    const auto v = static_cast<int32_t>(n);
    put(&v, sizeof v);
  };
  count(jobs_.size());
  if (!jobs_.empty()) put(jobs_.data(), jobs_.size() * sizeof(MANAGER_JOB));
  count(appointments_.size());
  if (!appointments_.empty()) put(appointments_.data(), appointments_.size() * sizeof(JOB_APPOINTMENT));
  count(departures_.size());
  if (!departures_.empty()) put(departures_.data(), departures_.size() * sizeof(JOB_DEPARTURE));
  count(reserved_.size());
  if (!reserved_.empty()) put(reserved_.data(), reserved_.size() * sizeof(JOB_RESERVED));
  return out;
}

namespace {
// A list's count and records; false when the count is negative or more than the rest holds.
template <class T>
bool read_list(MEMBER_IN& in, std::vector<T>& out) {
  // The count is checked before anything is allocated, and by division, so a huge count cannot
  // overflow a product. With 100 bytes left and records of 12 bytes, at most 8 are accepted.
  int32_t n = 0;
  if (!in.value(n) || n < 0 || static_cast<std::size_t>(n) > in.left() / sizeof(T)) return false;
  out.resize(static_cast<std::size_t>(n));
  return n == 0 || in.take(out.data(), sizeof(T) * out.size());
}

}  // namespace

int MANAGER_MANAGER::load_member(const uint8_t* data, std::size_t size) {
  // The line is passed in because __LINE__ inside the lambda would give the same number for every
  // check.
  auto fail = [](int line) {
    report_failure(kJobSource, line, MANAGER_JOB_MEMBER, FailureKind::load_game);
    return 0;
  };
  MEMBER_IN in{data, size};
  int32_t clubs = 0;
  // The records are the world's clubs: another count belongs to another world.
  if (!in.value(clubs) || clubs <= 0 || clubs != db_club_count ||
      static_cast<std::size_t>(clubs) > in.left() / sizeof(MANAGER_JOB))
    return fail(__LINE__);
  // Everything is read into local lists, so a failure at any point leaves the object's own lists
  // unchanged.
  std::vector<MANAGER_JOB> jobs(static_cast<std::size_t>(clubs));
  std::vector<JOB_APPOINTMENT> appointments;
  std::vector<JOB_DEPARTURE> departures;
  std::vector<JOB_RESERVED> reserved;
  if (!in.take(jobs.data(), sizeof(MANAGER_JOB) * jobs.size())) return fail(__LINE__);
  if (!read_list(in, appointments)) return fail(__LINE__);
  // The club and the appointee must exist, while the outgoing and rumoured persons may be none.
  // Later code can then look these indexes up without meeting one from outside the world.
  for (const JOB_APPOINTMENT& a : appointments)
    if (!club_at(a.club) || !staff_at(a.appointee) || !person_or_none(a.outgoing) ||
        !person_or_none(a.rumoured_person))
      return fail(__LINE__);
  if (!read_list(in, departures)) return fail(__LINE__);
  for (const JOB_DEPARTURE& d : departures)
    if (!club_at(d.club)) return fail(__LINE__);
  // Bytes left over mean the layout does not match, so they reject the member just as missing ones
  // do.
  if (!read_list(in, reserved) || in.left() != 0) return fail(__LINE__);
  jobs_ = std::move(jobs);
  appointments_ = std::move(appointments);
  departures_ = std::move(departures);
  reserved_ = std::move(reserved);
  return 1;
}

// The size limit handed to the read: four counts, one job per club, up to four appointments and
// four departures per club, and 65536 reserved entries. Writing does not check it, so lists that
// can grow past these numbers need a higher limit here.
std::size_t manager_jobs_member_most() {
  return sizeof(int32_t) * 4 + sizeof(MANAGER_JOB) * static_cast<std::size_t>(std::max(db_club_count, 0)) +
         (sizeof(JOB_APPOINTMENT) + sizeof(JOB_DEPARTURE)) * 4 * static_cast<std::size_t>(std::max(db_club_count, 0)) +
         sizeof(JOB_RESERVED) * 65536;
}

int MANAGER_MANAGER::load_from_disk(const char* save_path) {
  std::vector<uint8_t> bytes;
  if (!save_path || !zread_member(save_path, MANAGER_JOB_MEMBER, manager_jobs_member_most(), bytes)) {
    report_failure(kJobSource, __LINE__, MANAGER_JOB_MEMBER, FailureKind::load_game);
    return 0;
  }
  return load_member(bytes.data(), bytes.size());
}

int MANAGER_MANAGER::save_to_disk(const char* save_path) const {
  if (!save_path || !zwrite_member(save_path, MANAGER_JOB_MEMBER, kJobArchiveTag, member_bytes())) {
    report_failure(kJobSource, __LINE__, nullptr, FailureKind::save_game);
    return 0;
  }
  return 1;
}

// ---- the object ---------------------------------------------------------------------------

void create_manager_manager(const char* save_path) {
  // The old object goes first, so two do not exist at once. The global stays null until the
  // constructor returns, so code called from init() cannot reach the new object through it.
  destroy_manager_manager();
  manager_manager = new MANAGER_MANAGER(save_path);
}

void destroy_manager_manager() {
  delete manager_manager;
  manager_manager = nullptr;
}

// The assistant wins whatever his reputation. Among the coaches the highest current reputation
// wins, and a tie keeps the earlier one in the list.
STAFF* club_assistant_or_best_coach(const CLUB* club) {
  if (STAFF* assistant = club_assistant_manager(club)) return assistant;
  STAFF* coaches[5] = {};
  club_coach_list(club, coaches);
  STAFF* best = nullptr;
  int best_reputation = 0;
  for (STAFF* coach : coaches) {
    const NON_PLAYER* np = non_player_data_of(coach);
    if (!np) continue;
    const int reputation = np->current_reputation;
    // Testing for no best yet lets a coach with a reputation of 0 be chosen; comparing with the
    // starting 0 alone would pass him over. Null comes back only when no coach has a non-player
    // record.
    if (!best || reputation > best_reputation) {
      best = coach;
      best_reputation = reputation;
    }
  }
  return best;
}
