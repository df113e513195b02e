// The match manager of a side: its set-up, the human line-up, the captaincy and the
// team sheet it writes back.
#include "match/match_man.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "match/discipline.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "match_man";

// The human seat among the last 16 people whose seat is active.
bool is_active_seat(const STAFF* person) {
  return person && person->id >= db_staff_count - 16 && person->id < db_staff_count &&
         person->seat_state == SEAT_ACTIVE;
}

}  // namespace

// The place number is checked before it indexes the engine's player array. A null person is an
// ordinary refusal: it returns false and leaves the place as it was.
bool KV3_MATCH_ENGINE::place_player_in_team(MATCH_MANAGER& manager, uint8_t squad_no, STAFF* person, int8_t slot) {
  if (squad_no >= SQUAD_PLACES) {
    char text[100];
    std::snprintf(text, sizeof text, "KV3_MATCH_ENGINE::place_player_in_team()\nInvalid squad_no - %d", squad_no);
    fatal_failure(kSource, __LINE__, text);
  }
  if (!person) return false;
  setup(players[manager.side][squad_no], person, manager.side, squad_no, slot);
  return true;
}

int MATCH_MANAGER::squad_size() const {
  // The low four bits of rules hold the bench size and the high four the substitutions allowed:
  // 0x37 means 7 on the bench and 3 changes.
  const int bench = fixture ? (fixture->rules & 0x0F) : 0;
  return std::min(PITCH_PLACES + bench, SQUAD_PLACES);
}

// Finds the clubs from the fixture and the side number, then leaves the work to the longer
// overload. The return value is the number of players placed, while available receives the
// separate count that overload writes to out_count.
int MATCH_MANAGER::setup(KV3_MATCH_ENGINE* match_engine, uint8_t match_side) {
  FIXTURE* f = match_engine ? match_engine->fixture : nullptr;
  if (!f) fatal_failure(kSource, __LINE__, "MATCH_MANAGER::setup()\nNo fixture");
  CLUB* own = match_side == 0 ? f->home() : f->away();
  CLUB* other = match_side == 0 ? f->away() : f->home();
  subs_named = uint8_t(f->rules & 0x0F);
  engine = match_engine;
  side = match_side;
  players = match_engine->players[match_side];
  // A fixture without its clubs places nobody; the engine reports the shortage.
  available = 0;
  if (!own || !other) return 0;
  int8_t out = 0;
  const int placed = setup(match_engine, club_manager(own), own ? own->squad : nullptr, match_engine->players[match_side],
                           int8_t(match_side), own, other, f, &out);
  available = out;
  return placed;
}

// The steps build on each other: the members are reset, the side is judged human or not, the team
// is placed, and only then can subs_left and the team sheet copy be worked out from the result.
int8_t MATCH_MANAGER::setup(KV3_MATCH_ENGINE* match_engine, STAFF* side_manager, const void* squad_list,
                            MATCH_PLAYER* match_players, int8_t match_side, CLUB* own, CLUB* other, FIXTURE* f,
                            int8_t* out_count) {
  if (!match_engine) fatal_failure(kSource, __LINE__, "MATCH_MANAGER::setup()\nNo engine");
  if (!match_players) fatal_failure(kSource, __LINE__, "MATCH_MANAGER::setup()\nNo match players");
  if (!squad_list) fatal_failure(kSource, __LINE__, "MATCH_MANAGER::setup()\nNo squad");
  if (!own) fatal_failure(kSource, __LINE__, "MATCH_MANAGER::setup()\nNo club");
  if (!other) fatal_failure(kSource, __LINE__, "MATCH_MANAGER::setup()\nNo opponent");
  engine = match_engine;
  manager = side_manager;
  manager_np = non_player_data_of(manager);
  players = match_players;
  side = uint8_t(match_side);
  squad = squad_list;
  club = own;
  opponent = other;
  fixture = f;
  captain = nullptr;
  designated[0] = designated[1] = designated[2] = nullptr;
  // This points into the engine, so writing through it for a human side changes the engine's
  // formation for that side.
  formation = &engine->formations[side];
  human_sheet = 0;
  sheet_copied = false;

  // Without a fixture, or with the club's first-team flag off, the side counts as a reserve side
  // and rotation is switched on.
  const bool first_team = f && ((club == f->home() && f->home_first_team) || (club == f->away() && f->away_first_team));
  reserve_side = first_team ? 0 : 1;
  rotation = first_team ? ROTATION_NONE : ROTATION_REST_FOURTEEN;
  // These values come from the manager passed in; the replacements of manager further down do not
  // renew them.
  if (manager_np) {
    np_value_a = manager_np->current_reputation;
    np_value_b = manager_np->home_reputation;
    np_value_c = manager_np->world_reputation;
  }

  int placed = 0;
  STAFF* human = nullptr;
  // A match set to the quick result is not treated as human-run, so its team goes through the
  // computer pick even when a human manages the club.
  bool human_side = !engine->quick_result && club_manager(club) && is_human_managed_club(club, 0, 1, &human, nullptr);
  const bool second_national = human_side && is_second_national_team(club);
  // A second national team without a manager of its own is the senior team's human's
  // only when he runs all the national sides; he then picks it himself.
  if (second_national && staff_at(club->manager) != human && (staff_at(club->manager) || !human_runs_second_sides(club)))
    human_side = false;
  if (human_side) {
    if (second_national) {
      manager = human;
      manager_np = non_player_data_of(manager);
    }
    if (human_manager) human_manager->set_current_team(reserve_side, club, manager);
    const FORMATION* current = tactics_manager ? tactics_manager->get_club_formation(club, reserve_side) : nullptr;
    if (!current) fatal_failure(kSource, __LINE__, "MATCH_MANAGER::setup()\nNo current formation");
    *formation = *current;
    if (!reserve_side || human_runs_second_sides(club)) {
      human_sheet = 1;
      placed = fill_from_team_sheet();
      // Where no check held the match for him (nobody picked, a player lost since), his
      // assistant completes the side: a place of the eleven left open, the keeper's among
      // them, is no side however many substitutes stand by.
      int starters = 0;
      for (int s = 0; s < PITCH_PLACES; ++s) starters += players[s].person != nullptr;
      // The assistant's count replaces the earlier one instead of adding to it, because he picks
      // the whole side anew.
      if (starters < PITCH_PLACES) placed = assistant_completes_team(opponent);
    } else {
      manager = club_assistant_or_best_coach(club);
      manager_np = non_player_data_of(manager);
      placed = pick_computer_team(opponent, 1);
    }
    // For a human side the count is the size of the match squad, open places included; the other
    // branch counts real players.
    if (out_count) *out_count = int8_t(squad_size());
  } else {
    // A human can still be the manager here, for instance in a quick-result match. An assistant or
    // coach takes his place so that the computer pick does not run in his name.
    if (manager && is_active_seat(manager)) {
      manager = club_assistant_or_best_coach(club);
      manager_np = non_player_data_of(manager);
    }
    placed = pick_computer_team(opponent, 2);
    if (out_count) {
      int real = 0;
      for (int s = 0; s < squad_size(); ++s) {
        const STAFF* p = players[s].person;
        // A place counts only if it was set up under its own number with a person from the staff
        // table, which leaves out unused places.
        if (p && players[s].squad_no == s && p->id >= 0 && p->id < db_staff_count) ++real;
      }
      *out_count = int8_t(real);
    }
  }

  const int allowed = f ? (f->rules >> 4) & 0x0F : 0;
  // Changes are limited by the players actually on the bench: with 3 allowed but only 2 placed
  // beyond the starters, subs_left is 2. With no bench it is 0, not negative.
  subs_left = uint8_t(allowed < 1 || placed - PITCH_PLACES < 1 ? 0 : std::min(allowed, placed - PITCH_PLACES));

  // This must follow the picking. If the assistant completed the side, human_sheet has become 0 by
  // now, so the copy comes from the sheet that was really used.
  if (tactics_manager && tactics_manager->copy_team_sheet(club, &team_sheet, human_sheet)) sheet_copied = true;
  return int8_t(placed);
}

int8_t MATCH_MANAGER::assistant_completes_team(CLUB* opponent) {
  // He picks on a copy of the human's sheet, as for a side the human does not run: the
  // sheet's available players keep their slots and the human's own sheet stays as he left it.
  if (tactics_manager) {
    // The last argument selects the sheet: 1 is the human's, 0 the computer's. Sheet 0 is emptied
    // first so that no earlier pick remains in a slot the human left open.
    tactics_manager->clear_team_sheet(club, 0);
    for (int s = 0; s < squad_size(); ++s)
      if (const STAFF* person = tactics_manager->get_team_sheet_player(club, s, 1))
        tactics_manager->set_team_sheet_player(club, s, person, 0);
  }
  // Unlike the manager, this is not put back afterwards: later reads through human_sheet have to
  // find the completed sheet.
  human_sheet = 0;
  STAFF* const own = manager;
  NON_PLAYER* const own_np = manager_np;
  manager = club_assistant_or_best_coach(club);
  manager_np = non_player_data_of(manager);
  const int8_t placed = pick_computer_team(opponent, 1);
  manager = own;
  manager_np = own_np;
  return placed;
}

// Rehearses the side on a throwaway engine and writes the outcome to the human's sheet. It returns
// the number of players on that sheet's match squad, or 0 when the club, the fixture or the side
// does not qualify.
int assistant_completes_human_sheet(const FIXTURE& fixture, CLUB* club) {
  if (!club || !tactics_manager || !is_human_managed_club(club, 0, 1, nullptr, nullptr)) return 0;
  const bool home = club->id == fixture.home_id;
  if (!home && club->id != fixture.away_id) return 0;
  // The first team only: a second side is the assistant's at its kick-off.
  if (!(home ? fixture.home_first_team : fixture.away_first_team)) return 0;
  // The rehearsal may draw random numbers; going back to this position at the end keeps it from
  // changing later results.
  const RANDOM_POSITION chance = random_position();
  TEAM_SELECTION computer_sheet = empty_team_selection();
  // The assistant uses the computer's sheet as his working space, so its contents are saved here
  // and stored back once the result has been copied.
  tactics_manager->copy_team_sheet(club, &computer_sheet, 0);
  // Read before the sheet is rewritten, since the check further down needs the human's own choice.
  const int32_t captain = tactics_manager->get_captain(club, 1);
  int size = 0;
  {
    // A copy keeps the rehearsal off the caller's fixture. Being declared before the engine, it is
    // also destroyed after it, so the engine's pointer stays valid throughout.
    FIXTURE probe = fixture;
    std::unique_ptr<KV3_MATCH_ENGINE> engine(new (std::nothrow) KV3_MATCH_ENGINE);
    if (!engine) return 0;
    engine->fixture = &probe;
    MATCH_MANAGER& side = engine->match_managers[home ? 0 : 1];
    side.setup(engine.get(), uint8_t(home ? 0 : 1));
    size = side.squad_size();
    // Every player the check would turn away leaves the sheet, not only those a kick-off
    // passes over: the assistant picks on the club's sheet from a copy of the human's.
    side.assistant_completes_team(side.opponent);
    side.drop_sheet_copy();
  }
  int placed = 0;
  for (int s = 0; s < size; ++s) {
    STAFF* person = tactics_manager->get_team_sheet_player(club, s, 0);
    if (person) {
      tactics_manager->set_team_sheet_player(club, s, person, 1);
      ++placed;
    } else {
      // Slots the assistant left empty are cleared as well; otherwise a player he turned down
      // would remain on the human's sheet.
      tactics_manager->clear_team_sheet_slot(club, s, 1);
    }
  }
  // A player he kept outside the match squad whom the assistant took into it is there once.
  for (int s = size; s < TEAM_SHEET_SQUAD; ++s) {
    // If the human kept a player in an outside slot, say 25, and the assistant put him in slot 3,
    // slot 25 is cleared and slot 3 stands.
    const STAFF* outside = tactics_manager->get_team_sheet_player(club, s, 1);
    for (int k = 0; outside && k < size; ++k)
      if (tactics_manager->get_team_sheet_player(club, k, 1) == outside) {
        tactics_manager->clear_team_sheet_slot(club, s, 1);
        break;
      }
  }
  // His captain stays while he plays; else the assistant's.
  bool captain_kept = false;
  // Only the starting places are searched, so a captain who ends up on the bench is replaced. A
  // negative id means there is nobody to look for.
  for (int s = 0; s < PITCH_PLACES && captain >= 0; ++s)
    if (const STAFF* p = tactics_manager->get_team_sheet_player(club, s, 1); p && p->id == captain) captain_kept = true;
  if (!captain_kept) {
    const uint8_t chosen = tactics_manager->find_captain_slot(club, 0, 1);
    if (chosen != NO_SHEET_SLOT) tactics_manager->set_captain(club, chosen, 1);
  }
  tactics_manager->store_team_sheet(club, &computer_sheet, 0);
  return_to_random_position(chance);
  return placed;
}

// Looks at the sheet chosen by human_sheet and only at the match squad's slots, so players kept
// outside it do not make the sheet count as filled. Without a tactics manager it reports empty.
bool MATCH_MANAGER::team_sheet_empty() {
  if (!tactics_manager) return true;
  for (int s = 0; s < squad_size(); ++s)
    if (tactics_manager->get_team_sheet_player(club, s, human_sheet)) return false;
  return true;
}

// A player who cannot play leaves his slot open; nobody moves up, since the slot number is also
// his position. The result can therefore fall short, which is why setup() counts the starters
// afterwards.
int8_t MATCH_MANAGER::fill_from_team_sheet() {
  if (!tactics_manager) return 0;
  int placed = 0;
  for (int s = 0; s < squad_size(); ++s) {
    STAFF* person = tactics_manager->get_team_sheet_player(club, s, human_sheet);
    if (!person) continue;
    if (injury_manager && injury_manager->get_injury_state(person) == INJURY_STATE_OUT) continue;
    // Fixtures with competition id -2 skip the suspension check, but injury and international duty
    // still apply.
    if (fixture && fixture->comp_id != -2 && discipline &&
        discipline->is_player_suspended(person, fixture->comp_id, 1, fixture))
      continue;
    if (player_international_status(person, current_date, club)) continue;
    if (place_player_in_team(uint8_t(s), person, int8_t(s))) ++placed;
  }
  return int8_t(placed);
}

bool MATCH_MANAGER::place_player_in_team(uint8_t squad_no, STAFF* person, int8_t slot) {
  return engine->place_player_in_team(*this, squad_no, person, slot);
}

// A match player, when given, overrides the person argument. Example: influence 15, a = 0, world
// reputation equal to the club's, no contract and 500 days at the club give 15 - 0.5 + 1.5 + 0.5 =
// 16.5, cut to 16; at age 19 that becomes 12.
int16_t rate_player_for_captaincy(const STAFF* person, const MATCH_PLAYER* match_player, const CLUB* club) {
  if (match_player) person = match_player->person;
  const PLAYER* p = player_data_of(person);
  if (!person || !p) return -10000;
  // It enters the sum squared, so an adjustment in either direction lowers the rating.
  const double a = contract_status_adjustment(person, club);
  // Equal reputations give 1.5 and a lead of 500 gives 2.5. The limits are reached at 1250 above
  // the club and 2750 below it.
  const double b = std::clamp((p->world_reputation - (club ? club->reputation : 0)) * 0.002 + 1.5, -4.0, 4.0);
  double c = 0;
  const STAFF_CONTRACT* contract =
      contract_manager && club ? contract_manager->get_contract_with_club(person, club) : nullptr;
  if (contract) {
    c = contract->happiness * 0.013333333333333334 + 0.5;
    static constexpr double kByStatus[9] = {-10, 2.5, 2, 0, -3, -10, -15, -20, -50};
    // The status sits in the upper four bits: 0x10 is status 1 and adds 2.5. Values above 8 lie
    // past the table and add nothing.
    const int status = contract->status >> 4;
    if (status <= 8) c += kByStatus[status];
  }
  double e;
  if (is_national_team(club)) {
    // National sides have no joining date to go by, so caps stand in for days: 40 caps count as
    // 3000.
    e = person->international_caps * 75.0;
  } else {
    const DATE joined = person->club_job_date;
    e = current_date.days_between(joined);
  }
  // Service raises the weight of influence only beyond 1000: at 3000 the factor is 1.25.
  const double m = e > 1000 ? 1 + (e - 1000) * 0.000125 : 1;
  const int influence = player_attribute_value(person, 16);
  int h = static_cast<int>(std::trunc(influence * m - (a * a + 5) * 0.1 + b + c + 0.5));
  const int age = person->age;
  // Ages 24 and 25 are left unscaled. Each scaling here and below truncates to a whole number, so
  // their order can affect the result.
  if (age < 18)
    h = static_cast<int>(h * 0.5);
  else if (age <= 20)
    h = static_cast<int>(h * 0.75);
  else if (age <= 23)
    h = static_cast<int>(h * 0.9);
  else if (age > 25)
    h = static_cast<int>(h * 1.05);
  // The less loyal the player, the longer he must have served: loyalty 10 needs 400 days, and with
  // 399 he loses a tenth.
  if (e < (50 - person->loyalty) * 10) h = static_cast<int>(h * 0.9);
  if (person->professionalism < 10) h = static_cast<int>(h * (person->professionalism * 0.01 + 0.9));
  return static_cast<int16_t>(h);
}

// The ratings, if given, run parallel to persons; otherwise each player is rated here. On a tie
// the earlier player stays. The result is null when the list holds no player.
STAFF* MATCH_MANAGER::choose_captain(STAFF* const* persons, int8_t count, const int16_t* ratings) const {
  STAFF* best = nullptr;
  int best_rating = 0;
  for (int i = 0; persons && i < count; ++i) {
    STAFF* person = persons[i];
    if (!player_data_of(person)) continue;
    int r = ratings ? ratings[i] : rate_player_for_captaincy(person, nullptr, club);
    if (manager_np) {
      const int j = rating_from_value(manager_np, manager_np->judging_ability);
      // A manager whose judging rating is below the player's id modulo 20 misjudges him, by a
      // factor from 1.10 down to 0.91 set by the manager's own id. With manager id 205 the factor
      // is 1.05, turning 50 into 52. Since only ids and ability decide, the same manager errs the
      // same way each time.
      if (j < person->id % 20) {
        const int x = manager_np->id % 20;
        r = static_cast<int>(std::trunc((1.1 - x * 0.01) * r));
      }
    }
    if (!best || r > best_rating) {
      best = person;
      best_rating = r;
    }
  }
  return best;
}

// Rates by rate_player_for_captaincy() alone, without the manager's misjudgement in
// choose_captain(). It returns an index into players, or 255 when nobody is on the pitch.
uint8_t MATCH_MANAGER::best_captain_on_pitch() const {
  uint8_t best = 255;
  int best_rating = 0;
  for (int s = 0; players && s < SQUAD_PLACES; ++s) {
    const MATCH_PLAYER& p = players[s];
    // Being on the pitch goes by position_slot, not by the index, so the loop has to cover the
    // bench places too.
    if (p.position_slot < 0 || p.position_slot >= PITCH_PLACES || !p.person) continue;
    const int r = rate_player_for_captaincy(nullptr, &p, club);
    // The test for 255 lets the first candidate in even with a negative rating, which would not
    // beat the starting 0.
    if (best == 255 || r > best_rating) {
      best = uint8_t(s);
      best_rating = r;
    }
  }
  return best;
}
