// A club's squad as its manager sees it: which clubs are assessed, the slots' layout,
// roles, standards and priorities, the incumbents, the players sent down or listed, the
// staff a new manager lets go, and the club's standing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "database/clubs_jobs.h"
#include "database/favourites.h"
#include "database/nation.h"
#include "database/staff_contract.h"
#include "match/player_rating.h"
#include "match/team_selection.h"
#include "people/manager_manager.h"
#include "people/player_regen.h"
#include "platform/textutil.h"
#include "search/shortlist_entry.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "transfer/rules_world.h"

namespace {
// The picker the tests choose with: each position in order takes the first player left
// who plays its role well, and only a goalkeeper is picked when keepers_only is set.
bool keepers_only = false;
bool by_position(STAFF** candidates, int8_t count, const int16_t* positions, int8_t pitch, int8_t bench, STAFF** out,
                 uint32_t, const CLUB*) {
  std::vector<bool> used(static_cast<std::size_t>(count), false);
  for (int s = 0; s < pitch + bench; ++s) {
    out[s] = nullptr;
    if (s >= pitch || (keepers_only && positions[s] != 1)) continue;
    for (int c = 0; c < count; ++c) {
      if (used[static_cast<std::size_t>(c)]) continue;
      if (!(get_player_position_code(player_data_of(candidates[c])) & positions[s] & 0x7F)) continue;
      used[static_cast<std::size_t>(c)] = true;
      out[s] = candidates[c];
      break;
    }
  }
  return true;
}

class SquadAssessmentTest : public RulesWorld {
 protected:
  static constexpr int kClub = 1;
  void SetUp() override {
    RulesWorld::SetUp();
    ASSERT_TRUE(allocate_staff_runtime(kPeople));
    game_start_date = current_date.subtract_days(400);
    seed_random(5);
    for (int c = 0; c < kClubs; ++c) {
      club(c)->status = CLUB_PROFESSIONAL;
      club(c)->reputation = 4000;  // assessed without a draw; base 4000, level 15000
      club(c)->european_comp = -1;
    }
    keepers_only = false;
    set_best_team_picker(by_position);
  }
  void TearDown() override {
    set_best_team_picker(nullptr);
    destroy_manager_manager();
    destroy_player_regen();
    free_staff_runtime();
    game_start_date = DATE();
    RulesWorld::TearDown();
  }
  // A player of the age joins the club's squad on a fixed contract; role is his best
  // position's rating field.
  STAFF_CONTRACT* join(int p, int c, uint8_t PLAYER::*role, int age = 25) {
    sign(p, c);
    STAFF* s = person(p);
    s->age = static_cast<int16_t>(age);
    s->club_job_date = current_date.subtract_days(1000);
    s->squad_flags = SQUAD_FIRST_TEAM;
    PLAYER* pd = player(p);
    *pd = PLAYER{};
    pd->id = p;
    pd->*role = 20;
    pd->centre = 20;
    pd->current_ability = pd->potential_ability = 190;
    pd->current_reputation = pd->home_reputation = 3000;
    EXPECT_EQ(set_staff_club_job(club(c), s, JOB_PLAYER, nullptr, 1, 0), 1);
    STAFF_CONTRACT* k = contract_manager->get_contract(s);
    k->end = current_date.add_days(1000);
    return k;
  }
  const SHORTLIST_ENTRY* assess(int c = kClub, int full = 1) {
    list.assess_squad(club(c), 0, full);
    return list.existing_table(club(c));
  }
  SHORTLIST_MANAGER list;
};

// Below reputation 4000 a club outside the played leagues is assessed only when
// random(reputation + 1000) reaches random(5000); at 4000 always.
TEST_F(SquadAssessmentTest, ASmallClubOutsideThePlayedLeaguesIsAssessedOnADraw) {
  int assessed = 0, passed = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    seed_random(seed);
    const int32_t a = get_random(4000);
    const int32_t b = get_random(5000);
    SHORTLIST_MANAGER fresh;
    club(kClub)->reputation = 3000;
    seed_random(seed);
    fresh.assess_squad(club(kClub), 0, 1);
    EXPECT_EQ(fresh.club_state(club(kClub)), a >= b ? 1 : 0) << seed;
    assessed += a >= b;
    club(kClub)->reputation = 4000;
    fresh.assess_squad(club(kClub), 0, 1);
    passed += fresh.club_state(club(kClub)) == 1;
  }
  EXPECT_GT(assessed, 0);
  EXPECT_LT(assessed, 30);
  EXPECT_EQ(passed, 30);
  // The rejections: a national team, an amateur club.
  list.assess_squad(national(0), 0, 1);
  EXPECT_EQ(list.club_state(national(0)), 0);
  club(kClub)->status = CLUB_AMATEUR;
  assess();
  EXPECT_EQ(list.club_state(club(kClub)), 0);
}

// A table to be rebuilt while an offer is out is left as it is, roles and all.
TEST_F(SquadAssessmentTest, AStateTwoTableWithLiveEntriesIsUntouched) {
  club(kClub)->reputation = 5000;
  SHORTLIST_ENTRY* t = list.table(club(kClub));
  t[3].candidate = 9;
  t[3].offer = 4;
  list.set_club_state(club(kClub), 2);
  std::vector<SHORTLIST_ENTRY> before(t, t + SHORTLIST_SLOTS);
  assess();
  EXPECT_EQ(list.club_state(club(kClub)), 2);
  EXPECT_EQ(std::memcmp(before.data(), t, sizeof(SHORTLIST_ENTRY) * SHORTLIST_SLOTS), 0);
  // Without the offer the table is rebuilt and active.
  t[3].offer = -1;
  assess(kClub, 0);
  EXPECT_EQ(list.club_state(club(kClub)), 1);
  EXPECT_EQ(+t[39].slot, 39);
}

// Base 8500 makes a computer club big: a rotating squad in slots 1..19 but for the second
// keeper, prospects from 20. Just below it the first eleven, backups and prospects.
TEST_F(SquadAssessmentTest, TheRolesFollowTheClubsStanding) {
  struct Case {
    int16_t reputation;
    int roles[SHORTLIST_PLAYER_SLOTS];
  };
  const Case cases[] = {
      {8500, {2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 5, 5, 5, 5, 5}},
      {8499, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5}},
  };
  for (const Case& k : cases) {
    club(kClub)->reputation = k.reputation;
    const SHORTLIST_ENTRY* t = assess();
    for (int i = 0; i < SHORTLIST_PLAYER_SLOTS; ++i) {
      EXPECT_EQ(entry_role(t[i]), k.roles[i]) << k.reputation << " slot " << i;
      EXPECT_EQ(SHORTLIST_MANAGER::template_role(club(kClub), i, t[i].position), k.roles[i]);
    }
    for (int i = SHORTLIST_PLAYER_SLOTS; i < SHORTLIST_SLOTS; ++i) EXPECT_EQ(entry_role(t[i]), 1);
  }
}

// The manager's formation lays the slots out; without staff data kind 3, without a
// manager the common layout.
TEST_F(SquadAssessmentTest, TheSlotsAreLaidOutFromTheManagersFormation) {
  club(kClub)->reputation = 5000;
  club(kClub)->manager = 3;
  db_non_players[3].preferred_formation = 4;
  const SHORTLIST_ENTRY* t = assess();
  EXPECT_EQ(+list.header(club(kClub))->formation, 4);
  EXPECT_EQ(+t[8].position, 64 | 256);   // F CL
  EXPECT_EQ(+t[5].position, 16 | 512);   // M C
  for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
    EXPECT_EQ(+t[i].slot, i);
    EXPECT_EQ(+t[i].kind, i < 25 ? 11 : i == 25 ? 6 : i == 26 ? 7 : i <= 31 ? 8 : i == 32 ? 10 : 9) << i;
  }
  person(3)->non_player_data = NO_LINK;
  EXPECT_EQ(SHORTLIST_MANAGER::formation_kind(club(kClub)), 3);
  club(kClub)->manager = NO_LINK;
  EXPECT_EQ(SHORTLIST_MANAGER::formation_kind(club(kClub)), 0);
  t = assess();
  EXPECT_EQ(+t[12].position, 8);  // DM in the common layout
}

// With nobody to fill them, every player slot asks for the club's level (a keeper's slot
// three quarters of it, with three times its role's priority) and every staff slot a fifth.
TEST_F(SquadAssessmentTest, AnEmptySquadsSlotsAskForTheLevel) {
  // Reputation 4000 and no crowd, division or money: base 4000, level 15000.
  const SHORTLIST_ENTRY* t = assess();
  struct Want {
    int slot;
    int32_t target, priority;
  };
  for (const Want& w : {Want{0, 11250, 3 * (2 * 11250 + 4000)}, Want{1, 15000, 2 * 15000 + 4000},
                        Want{11, 15000, 12000}, Want{19, 11250, 3 * 9000}, Want{20, 15000, 12000},
                        Want{24, 11250, 3 * 9000}, Want{30, 3000, 7500}}) {
    EXPECT_EQ(+t[w.slot].target_value, w.target) << w.slot;
    EXPECT_EQ(+t[w.slot].priority, w.priority) << w.slot;
    EXPECT_EQ(+t[w.slot].candidate, -1);
  }
}

// A keeper rated at the target fills his slot, unless a grievance on his contract is of
// the kind that takes him away or comes with under a year to run: then the slot stays
// open with the priority of a weaker keeper.
TEST_F(SquadAssessmentTest, AnIncumbentAtTheTargetFillsTheSlotUnlessAGrievanceMayTakeHimAway) {
  STAFF_CONTRACT* k = join(7, kClub, &PLAYER::goalkeeper);
  ASSERT_GE(::rate_player_for_club(person(7), 1, 0x18c2, club(kClub), -1, nullptr), 15000) << "rated at the target";
  struct Case {
    uint32_t grievances;
    int16_t days_left;
    bool filled;
  };
  for (const Case& c : {Case{0, 300, true}, Case{0x2, 300, false}, Case{0x2, 400, true}, Case{0x1, 400, false},
                        Case{0x100, 400, false}}) {
    k->grievances = c.grievances;
    k->end = current_date.add_days(c.days_left);
    const SHORTLIST_ENTRY* t = assess();
    EXPECT_EQ(+t[0].incumbent, 7);
    EXPECT_EQ(+t[0].candidate, c.filled ? 7 : -1) << c.grievances << ' ' << c.days_left;
    EXPECT_EQ(+t[0].target_value, 15000) << "a held keeper's slot asks for the full level";
    EXPECT_GE(squad_status(*k), SQUAD_STATUS_KEY);
    EXPECT_LE(squad_status(*k), SQUAD_STATUS_FIRST_TEAM);
  }
  EXPECT_FALSE(list.is_pursuing(person(7), club(kClub))) << "a club never pursues its own player";
}

// The players nobody chose go down: to the reserves where the club has a reserve side,
// to the B team from its parent (which has none). The chosen stay up.
TEST_F(SquadAssessmentTest, LeftOverPlayersGoDownToTheReservesOrTheBTeam) {
  keepers_only = true;
  idx::SPAIN = 6;
  idx::REAL_MADRID_C_F_ = 2;
  idx::REAL_MADRID_C_F__B = 3;
  for (int c : {2, 3}) {
    club(c)->nation = idx::SPAIN;
    club(c)->reputation = 5000;
    club(c)->linked_club_flag = 1;
  }
  club(kClub)->reputation = 5000;
  for (int c : {kClub, 2}) {
    join(10 + c, c, &PLAYER::goalkeeper);
    join(4 + c, c, &PLAYER::attacker);
  }
  ASSERT_EQ(contract_manager->get_side_placement(person(6), club(2)), 4);
  assess(kClub);
  assess(2);
  EXPECT_EQ(+person(11)->squad_flags, SQUAD_FIRST_TEAM);
  EXPECT_EQ(+person(5)->squad_flags, SQUAD_RESERVES);
  EXPECT_EQ(+person(5)->club, kClub);
  EXPECT_EQ(+person(12)->club, 2);
  EXPECT_EQ(+person(6)->club, 3) << "down to the B team";
  EXPECT_NE(contract_manager->get_contract_with_club(person(6), club(2)), nullptr);
  // The next assessment brings the reserve back before choosing again.
  keepers_only = false;
  assess(kClub, 0);
  EXPECT_EQ(+person(5)->squad_flags, SQUAD_FIRST_TEAM);
}

// The players nobody picks: under 20 Youngsters, the others Not Needed; made unhappy by
// the rebuild, those from about 21 are offered on loan, and a loan player under 24 is a
// Youngster too.
TEST_F(SquadAssessmentTest, PlayersNobodyPicksAreYoungstersOrNotNeededAndTheOlderGoOnLoan) {
  keepers_only = true;
  join(2, kClub, &PLAYER::goalkeeper);
  struct Case {
    int person, age, status;
    bool loan;
  };
  const Case cases[] = {{3, 19, SQUAD_STATUS_YOUNGSTER, false}, {4, 22, SQUAD_STATUS_YOUNGSTER, true},
                        {5, 25, SQUAD_STATUS_NOT_NEEDED, true}};
  for (const Case& c : cases) join(c.person, kClub, &PLAYER::attacker, c.age);
  assess();
  for (const Case& c : cases) {
    const STAFF_CONTRACT* k = contract_manager->get_contract(person(c.person));
    EXPECT_EQ(squad_status(*k), c.status) << c.age;
    EXPECT_EQ((k->listing & CONTRACT_LISTED_FOR_LOAN) != 0, c.loan) << c.age;
    EXPECT_EQ(+k->happiness, -50);
    EXPECT_EQ(+person(c.person)->squad_flags, SQUAD_RESERVES);
  }
  EXPECT_GE(squad_status(*contract_manager->get_contract(person(2))), SQUAD_STATUS_KEY);
  EXPECT_LE(squad_status(*contract_manager->get_contract(person(2))), SQUAD_STATUS_FIRST_TEAM);
}

// A new manager lets go the staff below the club's standard that the club has offered
// nothing; a player who also coaches keeps his playing contract and stays.
TEST_F(SquadAssessmentTest, ANewManagerLetsTheWeakStaffGo) {
  create_manager_manager();
  for (int p : {8, 9}) {
    person(p)->club = kClub;
    person(p)->club_job = p == 8 ? JOB_COACH : JOB_PLAYER_COACH;
    club(kClub)->coaches[p - 8] = p;
    db_non_players[p].current_ability = 1;
    ASSERT_NE(contract_manager->add_contract(person(p), club(kClub), 1000), nullptr);
  }
  const int32_t rating = manager_manager->rate_candidate(person(8), club(kClub), nullptr, JOB_COACH);
  ASSERT_LT(rating, 3000);
  // Without a new manager both stay, their slots open to a better coach.
  const SHORTLIST_ENTRY* t = assess();
  EXPECT_EQ(+t[27].incumbent, 8);
  EXPECT_EQ(+t[27].candidate, -1);
  EXPECT_GT(+t[27].priority, 0);
  list.set_club_state(club(kClub), 2);
  t = assess(kClub, 0);
  EXPECT_EQ(contract_manager->get_contract(person(8)), nullptr);
  EXPECT_EQ(+person(8)->club, -1);
  EXPECT_EQ(+t[27].incumbent, -1);
  EXPECT_NE(contract_manager->get_contract(person(9)), nullptr) << "the player-coach keeps his contract";
  EXPECT_EQ(+person(9)->club, kClub);
  EXPECT_EQ(+t[28].incumbent, 9);
}

// Listing a player as not needed: the flag and status 7 once, his feelings, and with
// spread his request made public.
TEST_F(SquadAssessmentTest, AListedPlayerIsNotNeededAndMayTurnAgainstTheManager) {
  STAFF_CONTRACT* k = join(7, kClub, &PLAYER::attacker);
  club(kClub)->manager = 3;
  add_favourite_club(person(7), club(kClub), 1);
  const int posted = contract_manager->transfer_requests_posted();
  list.list_as_not_needed(person(7), 1);
  EXPECT_NE(k->listing & CONTRACT_LISTED_BY_CLUB, 0);
  EXPECT_EQ(squad_status(*k), SQUAD_STATUS_NOT_NEEDED);
  EXPECT_TRUE(is_disliked_person(person(3), person(7)));
  EXPECT_EQ(contract_manager->transfer_requests_posted(), posted + 1);
  set_squad_status(*k, SQUAD_STATUS_BACKUP);
  list.list_as_not_needed(person(7), 1);
  EXPECT_EQ(squad_status(*k), SQUAD_STATUS_BACKUP) << "listed already";
  EXPECT_EQ(contract_manager->transfer_requests_posted(), posted + 1);
  list.list_as_not_needed(person(13), 1);  // no contract: nothing
}

// The standing: the club's value, an ambitious manager and chairman and a chairman's
// resources, never below the reputation nor above 10000.
TEST_F(SquadAssessmentTest, TheStandingGrowsFromTheClubsValueAndItsPeoplesAmbition) {
  CLUB* c = club(kClub);
  c->reputation = 3000;
  c->value_576 = 20000;
  EXPECT_EQ(list.update_standing(c), 6500);
  c->manager = 3;
  person(3)->ambition = 15;
  db_non_players[3].patience = 5;
  EXPECT_EQ(list.update_standing(c), 7312);
  c->chairman = 4;
  person(4)->ambition = 10;
  db_non_players[4].patience = 10;
  db_non_players[4].resources = 14;
  EXPECT_EQ(list.update_standing(c), 8043);
  EXPECT_EQ(+list.header(c)->standing, 8043);
  c->value_576 = 200000;
  EXPECT_EQ(list.update_standing(c), 10000);
  c->value_576 = 0;
  c->manager = c->chairman = NO_LINK;
  c->reputation = 7000;
  EXPECT_EQ(list.update_standing(c), 7000);
}
// A player who retires is let go by every computer club after him: one without a club
// is not told by his club, and a club whose first slot's budget is short of his value
// is passed over by the interest lists. So is a staff member whose record a new man takes.
TEST_F(SquadAssessmentTest, ARetiredFreePlayerIsLetGoByEveryClubAfterHim) {
  create_player_regen();
  SHORTLIST_MANAGER& lists = *transfer_manager->get_shortlist_manager();
  STAFF* p = person(7);
  p->club = NO_LINK;
  p->club_job = JOB_PLAYER;
  p->age = 36;
  p->non_player_data = NO_LINK;
  p->value = 1000;
  for (int c : {2, 3}) {
    lists.set_club_state(club(c), 1);
    SHORTLIST_ENTRY* t = lists.table(club(c));
    t[0].budget = c == 2 ? 5000 : 0;
    t[4].candidate = 7;
    lists.add_pursuit(p, club(c));
  }
  ASSERT_EQ(staff_runtime_of(7)->flags & 0x0F, 2);
  RETIREMENT_CANDIDATE e{};
  e.staff_id = 7;
  e.club_id = -1;
  e.announce_date = current_date.subtract_days(10);
  e.retire_date = current_date.subtract_days(1);
  e.announced = 1;
  e.kind = RETIRE_ORDINARY;
  player_regen->add_candidate(e);
  player_regen->process_retirements();
  ASSERT_EQ(PLAYER_REGEN::retirement_state(p), RETIREMENT_RETIRED);
  for (int c : {2, 3}) {
    EXPECT_FALSE(lists.is_pursuing(p, club(c))) << c;
    EXPECT_EQ(+lists.existing_table(club(c))[4].candidate, -1) << c;
  }
  EXPECT_EQ(staff_runtime_of(7)->flags & 0x0F, 0);
  // A staff member's record taken by a new man: the clubs after the old one let him go.
  STAFF* coach = person(9);
  coach->club = NO_LINK;
  coach->club_job = JOB_COACH;
  coach->player_data = NO_LINK;
  SHORTLIST_ENTRY* slot = &lists.table(club(2))[30];
  slot->candidate = 9;
  lists.add_pursuit(coach, club(2));
  player_regen->replace_staff_member(coach);
  EXPECT_FALSE(lists.is_pursuing(coach, club(2)));
  EXPECT_EQ(+slot->candidate, -1);
  EXPECT_EQ(staff_runtime_of(9)->flags & 0x0F, 0);
}
// A club that changes hands changes its pursuits' side: a human's club counts for
// nobody's pursuit count (his appointment drops its pursuits), and once he is gone the
// pursuits it made under him count.
TEST_F(SquadAssessmentTest, APursuitCountFollowsTheClubsThatChangeHands) {
  create_manager_manager();
  SHORTLIST_MANAGER& lists = *transfer_manager->get_shortlist_manager();
  for (int c : {2, 3}) lists.add_pursuit(person(7), club(c));
  auto count = [](int p) { return staff_runtime_of(p)->flags & 0x0F; };
  ASSERT_EQ(count(7), 2);
  constexpr int kSeatPerson = kPeople - HUMAN_SEATS;
  person(kSeatPerson)->seat_state = SEAT_ACTIVE;
  person(kSeatPerson)->club = 2;
  person(kSeatPerson)->club_job = JOB_MANAGER;
  club(2)->manager = kSeatPerson;
  manager_manager->start_tenure(club(2));
  EXPECT_FALSE(lists.is_pursuing(person(7), club(2)));
  EXPECT_EQ(count(7), 1);
  lists.add_pursuit(person(8), club(2));
  EXPECT_EQ(count(8), 0) << "a human's pursuit";
  manager_manager->end_staff_role(person(kSeatPerson), club(2));
  EXPECT_EQ(+club(2)->manager, -1);
  EXPECT_EQ(count(8), 1) << "the computer's now";
  EXPECT_EQ(count(7), 1);
}
}  // namespace
