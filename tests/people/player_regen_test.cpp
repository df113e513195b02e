// Retirements and regens over the small world: who is chosen and when, carrying the
// retirements out, records reused as new players and staff, the news and the saved lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "comp/key_nation.h"
#include "comp/league.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/generated_names.h"
#include "database/index_globals.h"
#include "database/name_record.h"
#include "database/person_names.h"
#include "database/staff_contract.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/human_manager.h"
#include "people/people_world.h"
#include "people/player_regen.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"
#include "support/boxes.h"

namespace {

// The world's name tables for a test: one first name ("Same") and two second names ("Old",
// "New"), of no nation; the tables (and the pools of an earlier world) as they were after.
class OneFirstTwoSecondNames {
 public:
  OneFirstTwoSecondNames() {
    for (int i = 0; i < 2; ++i) {
      second_[i].id = i;
      second_[i].nation = -1;
      second_[i].frequency = 1;
      copy_field(second_[i].text, sizeof second_[i].text, i == 0 ? "Old" : "New");
    }
    first_[0].nation = -1;
    copy_field(first_[0].text, sizeof first_[0].text, "Same");
    db_first_names = first_;
    db_first_name_count = 1;
    db_second_names = second_;
    db_second_name_count = 2;
    free_nation_name_pools();  // an earlier world's pools name other tables
  }
  ~OneFirstTwoSecondNames() {
    db_first_names = saved_first_;
    db_first_name_count = saved_first_count_;
    db_second_names = saved_second_;
    db_second_name_count = saved_second_count_;
    free_nation_name_pools();
  }
  OneFirstTwoSecondNames(const OneFirstTwoSecondNames&) = delete;
  OneFirstTwoSecondNames& operator=(const OneFirstTwoSecondNames&) = delete;

 private:
  NAME_RECORD first_[1]{}, second_[2]{};
  NAME_RECORD* const saved_first_ = db_first_names;
  NAME_RECORD* const saved_second_ = db_second_names;
  const int32_t saved_first_count_ = db_first_name_count, saved_second_count_ = db_second_name_count;
};

class Regens : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    saved_today_ = current_date;
    saved_end_ = key_nations[GROUP_EUROPEAN_CLUBS].season_end;
    saved_crossing_ = key_nations[GROUP_EUROPEAN_CLUBS].two_year_season;
    current_date.set(173, 2001);
    ASSERT_TRUE(allocate_staff_runtime(kPeople));
    allocate_table(db_comps, 1);
    db_comp_count = 1;
    db_comps[0].id = 0;
    running_[0] = &league_;
    running_competitions = running_;
    running_competition_count = 1;
    for (int i = 0; i < kClubs; ++i) {
      club(i)->division = 0;
      club(i)->reputation = 4000;
      club(i)->youth_facilities = 10;
    }
    for (int i = 0; i < kPeople; ++i) {
      person(i)->birth_date = make_record_date(10, 1990);
      person(i)->age = 11;
      player(i)->potential_ability = 100;
      player(i)->current_ability = 50;
      player(i)->current_reputation = 1000;
    }
    create_player_regen();
  }
  void TearDown() override {
    destroy_player_regen();
    destroy_news();
    destroy_human_manager();
    free_staff_runtime();
    key_nations[GROUP_EUROPEAN_CLUBS].season_end = saved_end_;
    key_nations[GROUP_EUROPEAN_CLUBS].two_year_season = saved_crossing_;
    current_date = saved_today_;
    PeopleWorld::TearDown();
  }
  // A player at the club (none: without a club), his job date days ago.
  STAFF* veteran(int i, int age, int club_index, int days_ago = 400) {
    STAFF* p = person(i);
    p->age = static_cast<int16_t>(age);
    p->non_player_data = NO_LINK;
    p->club_job = JOB_PLAYER;
    p->club_job_date = current_date.add_days(static_cast<int16_t>(-days_ago));
    if (club_index >= 0) {
      p->club = club_index;
      club(club_index)->squad[0] = i;
    }
    return p;
  }
  static RETIREMENT_CANDIDATE entry(const STAFF* p, int kind, int announce_in, int retire_in) {
    RETIREMENT_CANDIDATE e{};
    e.staff_id = p->id;
    e.club_id = p->club;
    e.announce_date = current_date.add_days(static_cast<int16_t>(announce_in));
    e.retire_date = current_date.add_days(static_cast<int16_t>(retire_in));
    e.kind = static_cast<uint8_t>(kind);
    return e;
  }
  LEAGUE league_;
  COMP* running_[1] = {};
  DATE saved_today_, saved_end_;
  int32_t saved_crossing_ = 0;
};

// The age rules: each row a player (or a person without playing data) and what he is told.
TEST_F(Regens, AgeRulesChooseByAgePositionAndStanding) {
  struct ROW {
    const char* what;
    int age, goalkeeper, attacker, club, days_ago, reputation;
    bool staff_only, no_records;
    int kind;  // 0 he stays
  } rows[] = {
      {"goalkeeper of 34", 34, 20, 1, 0, 400, 1000, false, false, 0},
      {"goalkeeper of 35", 35, 20, 1, 0, 400, 1000, false, false, RETIRE_ORDINARY},
      {"striker of 30", 30, 1, 15, 0, 400, 1000, false, false, 0},
      {"striker of 31", 31, 1, 15, 0, 400, 1000, false, false, RETIRE_ORDINARY},
      {"defender of 31", 31, 1, 1, 0, 400, 1000, false, false, 0},
      {"defender of 32", 32, 1, 1, 0, 400, 1000, false, false, RETIRE_ORDINARY},
      {"famous 46-year-old", 46, 1, 1, 0, 400, 9000, false, false, RETIRE_ORDINARY},
      {"33 with standing", 33, 1, 1, 0, 400, 7000, false, false, 0},
      {"35 without a club", 35, 1, 1, -1, 66, 9000, false, false, RETIRE_ORDINARY},
      {"non-player of 66", 66, 1, 1, -1, 400, 1000, true, false, RETIRE_NON_PLAYER},
      {"nobody's records", 40, 1, 1, -1, 400, 1000, false, true, RETIRE_NON_PLAYER},
  };
  for (const ROW& r : rows) {
    STAFF* p = veteran(0, r.age, r.club, r.days_ago);
    player(0)->goalkeeper = static_cast<uint8_t>(r.goalkeeper);
    player(0)->attacker = static_cast<uint8_t>(r.attacker);
    player(0)->current_reputation = static_cast<int16_t>(r.reputation);
    player(0)->current_ability = r.reputation > 5000 ? 150 : 50;
    if (r.staff_only || r.no_records) {
      p->player_data = NO_LINK;
      p->club_job = 0;
      p->non_player_data = r.no_records ? NO_LINK : 0;
    }
    RETIREMENT_CANDIDATE e{};
    const bool goes = player_regen->consider_retirement(p, &e);
    EXPECT_EQ(goes ? e.kind : 0, r.kind) << r.what;
    if (goes) EXPECT_EQ(+e.staff_id, 0) << r.what;
    p->player_data = 0;
    p->club = NO_LINK;
    club(0)->squad[0] = NO_LINK;
  }
}

TEST_F(Regens, CollectionSkipsTheYoungAtRunningClubsAndTakesNobodyTwice) {
  veteran(1, 29, 0);
  veteran(2, 46, 1);
  auto entries_of = [](int32_t id) {
    int n = 0;
    for (const RETIREMENT_CANDIDATE& e : player_regen->candidates()) n += e.staff_id == id;
    return n;
  };
  player_regen->collect_candidates();
  EXPECT_FALSE(PLAYER_REGEN::is_candidate(person(1)));
  ASSERT_TRUE(PLAYER_REGEN::is_candidate(person(2)));
  player_regen->collect_candidates();
  EXPECT_EQ(entries_of(2), 1);
  EXPECT_EQ(entries_of(1), 0);
}

// The season-end dates of a season that ends in the year after it began, and a retirement
// that would come before its announcement.
TEST_F(Regens, SeasonEndDates) {
  STAFF* p = veteran(0, 46, 0);
  KEY_NATION& k = key_nations[GROUP_EUROPEAN_CLUBS];
  k.season_end = make_record_date(140, 2001);
  k.two_year_season = 1;
  for (int i = 0; i < 20; ++i) {
    RETIREMENT_CANDIDATE e{};
    ASSERT_TRUE(player_regen->consider_retirement(p, &e));
    EXPECT_EQ(e.retire_date.get_year(), 2002);
    EXPECT_GE(e.retire_date.get_day_of_year(), 140);
    EXPECT_LE(e.retire_date.get_day_of_year(), 169);
    EXPECT_TRUE(e.announce_date.is_after(current_date));
  }
  k.season_end = make_record_date(0, 2001);
  k.two_year_season = 0;
  current_date.set(300, 2001);
  for (int i = 0; i < 20; ++i) {
    RETIREMENT_CANDIDATE e{};
    ASSERT_TRUE(player_regen->consider_retirement(p, &e));
    EXPECT_FALSE(e.retire_date.is_before(e.announce_date));
  }
}

TEST_F(Regens, AnInjuryEntryReplacesTheOldOne) {
  STAFF* p = veteran(0, 33, 0);
  player_regen->add_candidate(entry(p, RETIRE_ORDINARY, 50, 100));
  PLAYER_REGEN::retire_through_injury(p, 40);
  PLAYER_REGEN::retire_through_injury(p, 40);
  ASSERT_EQ(player_regen->candidates().size(), 1u);
  const RETIREMENT_CANDIDATE* e = PLAYER_REGEN::find_candidate(p, 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(+e->kind, RETIRE_INJURY);
  const int in = e->announce_date.days_between(current_date);
  EXPECT_GE(in, 1);
  EXPECT_LE(in, 20);
  EXPECT_EQ(PLAYER_REGEN::find_candidate(p, 0), nullptr);  // not announced
}

TEST_F(Regens, AManAlreadyRetiredIsNotRetiredAgainByAnInjury) {
  STAFF* p = veteran(0, 33, 0);
  PLAYER_REGEN::set_retirement_state(p, RETIREMENT_RETIRED);
  PLAYER_REGEN::retire_through_injury(p, 40);
  EXPECT_TRUE(player_regen->candidates().empty());
  EXPECT_EQ(PLAYER_REGEN::retirement_state(p), RETIREMENT_RETIRED);
}

TEST_F(Regens, DueEntriesOfYoungPlayers) {
  STAFF* fit = veteran(0, 25, 0);
  STAFF* hurt = veteran(1, 25, 1);
  player_regen->add_candidate(entry(fit, RETIRE_ORDINARY, -3, -2));
  player_regen->add_candidate(entry(hurt, RETIRE_INJURY, -3, -2));
  player_regen->process_retirements();
  EXPECT_TRUE(player_regen->candidates().empty());
  EXPECT_EQ(+fit->club, 0);
  EXPECT_EQ(PLAYER_REGEN::retirement_state(fit), RETIREMENT_NONE);
  EXPECT_EQ(+hurt->club, NO_LINK);
  EXPECT_EQ(+club(1)->squad[0], NO_LINK);
  EXPECT_EQ(PLAYER_REGEN::retirement_state(hurt), RETIREMENT_RETIRED);
  ASSERT_EQ(player_regen->queue().size(), 1u);
  EXPECT_TRUE(player_regen->queue()[0].regen_date.same_day_as(current_date));  // under 30: today
}

TEST_F(Regens, AnnouncementsComeOnceAndThePassStopsAtTheFirstWaitingEntry) {
  STAFF* a = veteran(0, 34, 0);
  STAFF* b = veteran(1, 34, 1);
  player_regen->add_candidate(entry(a, RETIRE_ORDINARY, -2, 10));
  player_regen->process_retirements();
  EXPECT_EQ(PLAYER_REGEN::retirement_state(a), RETIREMENT_ANNOUNCED);
  ASSERT_NE(PLAYER_REGEN::find_candidate(a, 0), nullptr);
  // b is ready to be announced, but a's retirement comes first and is not due.
  player_regen->add_candidate(entry(b, RETIRE_ORDINARY, -1, 30));
  player_regen->process_retirements();
  EXPECT_EQ(PLAYER_REGEN::retirement_state(b), RETIREMENT_NONE);
  EXPECT_EQ(+player_regen->counts.announced, 1);
}

TEST_F(Regens, APlayerWhoMovedLatelyCarriesOn) {
  create_contract_manager();
  STAFF* p = veteran(0, 33, 1, 100);
  STAFF_CONTRACT c{};
  c.person = 0;
  c.club = 1;
  c.agreed_transfer = -1;
  c.end = current_date.add_days(300);
  contract_manager->set_contract(p, c);
  RETIREMENT_CANDIDATE e = entry(p, RETIRE_ORDINARY, -5, -1);
  e.club_id = 0;
  player_regen->add_candidate(e);
  PLAYER_REGEN::set_retirement_state(p, RETIREMENT_ANNOUNCED);
  player_regen->process_retirements();
  EXPECT_TRUE(player_regen->candidates().empty());
  EXPECT_EQ(+p->club, 1);
  EXPECT_EQ(PLAYER_REGEN::retirement_state(p), RETIREMENT_NONE);
}

// A player who retires is out of the deal he agreed for a later date: it would otherwise move
// a man without playing data into a squad.
TEST_F(Regens, ARetiringPlayersAgreedTransferIsOff) {
  create_contract_manager();
  create_transfer_manager();
  STAFF* p = veteran(0, 36, 2);
  STAFF_CONTRACT c{};
  c.person = 0;
  c.club = 2;
  c.agreed_transfer = -1;
  c.end = current_date.add_days(300);
  contract_manager->set_contract(p, c);
  TRANSFER_OFFER t;
  t.person = 0;
  t.buying_club = 1;
  t.fee = 100000;
  TRANSFER_OFFER* agreed = transfer_manager->add_transfer_offer(&t);
  ASSERT_TRUE(agreed);
  transfer_manager->add_future_transfer(agreed, current_date.add_days(30));
  player_regen->add_candidate(entry(p, RETIRE_ORDINARY, -5, -1));
  player_regen->process_retirements();
  EXPECT_EQ(PLAYER_REGEN::retirement_state(p), RETIREMENT_RETIRED);
  EXPECT_FALSE(transfer_manager->get_agreed_transfer(p));
  EXPECT_NE(agreed->state, TRANSFER_STATE_AGREED_FUTURE);
  EXPECT_TRUE(transfer_manager->future_transfers().empty());
  destroy_transfer_manager();
}

TEST_F(Regens, APlayerCoachBecomesACoachAndGivesUpHisPlayingRecord) {
  STAFF* p = veteran(0, 36, 2);
  p->non_player_data = 0;
  p->club_job = JOB_PLAYER_COACH;
  club(2)->coaches[0] = 0;
  player_regen->add_candidate(entry(p, RETIRE_ORDINARY, -5, -1));
  player_regen->process_retirements();
  EXPECT_EQ(+p->club_job, JOB_COACH);
  EXPECT_EQ(+p->club, 2);
  EXPECT_EQ(+p->non_player_data, 0);
  EXPECT_EQ(+p->player_data, NO_LINK);
  EXPECT_EQ(+p->person_type, PERSON_NON_PLAYER);
  EXPECT_TRUE(player_regen->queue().empty());
  ASSERT_EQ(player_regen->spare_players().size(), 1u);
  EXPECT_EQ(player_regen->spare_players()[0].record_index, 0);
}

// A retiring player leaves every squad that lists him: his club's, an all-star side's
// (club 3 here), which keeps its picks from one match to the next, and any other side's that
// picked him from his club (club 4).
TEST_F(Regens, ARetiredPlayerLeavesEverySquadThatListsHim) {
  const int32_t saved = idx::MLS_ALL_STARS_WEST;
  idx::MLS_ALL_STARS_WEST = 3;
  STAFF* p = veteran(0, 36, 2);
  club(3)->squad[4] = 0;
  club(4)->squad[7] = 0;
  player_regen->add_candidate(entry(p, RETIRE_ORDINARY, -5, -1));
  player_regen->process_retirements();
  EXPECT_EQ(PLAYER_REGEN::retirement_state(p), RETIREMENT_RETIRED);
  for (int c = 0; c < db_club_count; ++c) FOR_EACH_LINK(club(c)->squad, k) EXPECT_NE(+club(c)->squad[k], 0) << c;
  idx::MLS_ALL_STARS_WEST = saved;
}

// A retired person's record comes back after his day as a young player.
TEST_F(Regens, AQueuedPlayerIsRegeneratedAfterHisDay) {
  for (int i = 0; i < kNations; ++i) db_nations[i].activity = 0;  // no club will have him
  // Italy (no clubs) a large nation, Wales a minor one placed through England's list.
  db_nations[2].player_count = 100000;
  for (int i = 0; i < 10; ++i) {
    STAFF* p = veteran(i, 35, -1);
    p->nationality = i < 5 ? 2 : 1;
    PLAYER_REGEN::set_retirement_state(p, RETIREMENT_RETIRED);
    player_regen->queue_regen(i, current_date);
  }
  player_regen->process_queue();
  EXPECT_EQ(player_regen->queue().size(), 10u);  // a day's entry waits for the next day
  current_date = current_date.add_days(1);
  player_regen->process_queue();
  EXPECT_TRUE(player_regen->queue().empty());
  for (int i = 0; i < 10; ++i) {
    const STAFF* p = person(i);
    const PLAYER* pd = player_data_of(p);
    ASSERT_NE(pd, nullptr);
    EXPECT_EQ(PLAYER_REGEN::retirement_state(p), RETIREMENT_NONE);
    EXPECT_EQ(+p->club_job, JOB_PLAYER);
    EXPECT_EQ(+p->person_type, PERSON_PLAYER);
    EXPECT_EQ(+p->nationality, i < 5 ? 2 : 1);
    // Made at 15 to 26 (17 to 27 for a minor nation); his birthday may be still to come.
    EXPECT_GE(+p->age, (i < 5 ? 15 : 17) - 1);
    EXPECT_LE(+p->age, i < 5 ? 26 : 27);
    // A minor nation's: within a quarter and 0.85 of his potential.
    if (i >= 5 && pd->potential_ability == 100) {
      EXPECT_GE(+pd->current_ability, 25);
      EXPECT_LE(+pd->current_ability, 84);
    }
    if (p->club != NO_LINK) EXPECT_EQ(+club_at(p->club)->nation, 0);
    if (i < 5) EXPECT_EQ(+p->club, NO_LINK);
    // Made under 20: his age today may be a year less than the one he was made at.
    if (p->club == NO_LINK && p->age < 19) {
      EXPECT_LE(+pd->current_reputation, 1250);
      EXPECT_LE(+pd->home_reputation, 1250);
      EXPECT_EQ(+pd->world_reputation, 1);
    }
    for (int v : {+pd->acceleration, +pd->pace, +pd->agility, +pd->jumping, +pd->stamina, +pd->strength, +pd->work_rate}) {
      EXPECT_GE(v, 1);
      EXPECT_LE(v, 20);
    }
  }
}

// The new man of a record is told apart from its last holder by his names: with one first
// name and two second names in the world, each regen takes the second name the old man
// did not have.
TEST_F(Regens, ARegenNeverKeepsTheLastHoldersNames) {
  for (int i = 0; i < kNations; ++i) {
    db_nations[i].activity = 0;
    db_nations[i].name_group = 0;  // the whole tables
  }
  const OneFirstTwoSecondNames names;
  seed_std_random(20010623);  // the names' draws, whatever ran before
  constexpr int kOld = 10;
  for (int i = 0; i < kOld; ++i) {
    STAFF* p = veteran(i, 35, -1);
    p->nationality = 2;
    p->club = NO_LINK;
    p->first_name = 0;
    p->second_name = 0;
    PLAYER_REGEN::set_retirement_state(p, RETIREMENT_RETIRED);
    player_regen->queue_regen(i, current_date);
  }
  current_date = current_date.add_days(1);
  player_regen->process_queue();
  // Each man the records went to (the spare records may run short) has the other name.
  int made = 0;
  for (int i = 0; i < kOld; ++i) {
    if (PLAYER_REGEN::retirement_state(person(i)) != RETIREMENT_NONE) continue;
    ++made;
    EXPECT_EQ(+person(i)->first_name, 0);
    EXPECT_EQ(+person(i)->second_name, 1) << "person " << i;
  }
  EXPECT_GE(made, kOld / 2);
}

// A regen a club signs is named apart from its people: with one first name and two second
// names in the world, the namesake of a squad member takes the other second name.
TEST_F(Regens, ARegenIsNamedApartFromHisClubsPeople) {
  const OneFirstTwoSecondNames names;
  seed_std_random(20010623);
  STAFF* member = veteran(0, 25, 0);
  STAFF* regen = veteran(1, 17, -1);
  for (STAFF* p : {member, regen}) p->first_name = p->second_name = 0;
  regen->club = NO_LINK;
  ASSERT_TRUE(player_regen->sign_regen(regen, club(0)));
  EXPECT_EQ(+regen->club, 0);
  EXPECT_EQ(+regen->second_name, 1);
  EXPECT_EQ(+member->second_name, 0);
}

// A record a history names by itself alone waits in the queue, in its place, until the
// history lets it go; the entries behind it are regenerated meanwhile.
TEST_F(Regens, ARecordAHistoryStillNamesWaitsForIt) {
  for (int i = 0; i < kNations; ++i) db_nations[i].activity = 0;
  static bool held = true;
  held = true;
  set_person_named_check([](int32_t id) { return held && id == 1; });
  for (int i = 0; i < 3; ++i) {
    STAFF* p = veteran(i, 35, -1);
    p->nationality = 2;
    PLAYER_REGEN::set_retirement_state(p, RETIREMENT_RETIRED);
    player_regen->queue_regen(i, current_date);
  }
  const int32_t first_name = person(1)->first_name, second_name = person(1)->second_name;
  current_date = current_date.add_days(1);
  player_regen->process_queue();
  ASSERT_EQ(player_regen->queue().size(), 1u);
  EXPECT_EQ(+player_regen->queue()[0].staff_id, 1);
  EXPECT_EQ(PLAYER_REGEN::retirement_state(person(1)), RETIREMENT_RETIRED);
  EXPECT_EQ(+person(1)->first_name, first_name);
  EXPECT_EQ(+person(1)->second_name, second_name);
  for (int i : {0, 2}) EXPECT_EQ(PLAYER_REGEN::retirement_state(person(i)), RETIREMENT_NONE) << i;
  held = false;
  current_date = current_date.add_days(1);
  player_regen->process_queue();
  EXPECT_TRUE(player_regen->queue().empty());
  EXPECT_EQ(PLAYER_REGEN::retirement_state(person(1)), RETIREMENT_NONE);
  set_person_named_check(nullptr);
}

// A retired person who found a club before his day is not regenerated: his records leave
// the pools, so that nobody else is given them.
TEST_F(Regens, AQueuedPersonWhoFoundAClubTakesHisRecordsBack) {
  STAFF* p = veteran(0, 35, -1);
  p->non_player_data = 0;
  PLAYER_REGEN::set_retirement_state(p, RETIREMENT_RETIRED);
  player_regen->queue_regen(0, current_date);
  p->club = 1;
  current_date = current_date.add_days(1);
  player_regen->process_queue();
  EXPECT_TRUE(player_regen->queue().empty());
  EXPECT_EQ(PLAYER_REGEN::retirement_state(p), RETIREMENT_NONE);
  EXPECT_EQ(+p->player_data, 0);
  for (const SPARE_RECORD& r : player_regen->spare_players()) EXPECT_NE(+r.record_index, 0);
  for (const SPARE_RECORD& r : player_regen->spare_non_players()) EXPECT_NE(+r.record_index, 0);
}

TEST_F(Regens, BasqueRegensGoOnlyToTheBasqueClubs) {
  for (int i = 0; i < kNations; ++i) db_nations[i].activity = 1;
  idx::PAYS_BASQUE = 4;
  idx::ATHLETIC_CLUB_DE_BILBAO = 2;
  STAFF* p = veteran(0, 17, -1);
  p->second_nationality = 4;
  for (int i = 0; i < 20; ++i) {
    const CLUB* c = player_regen->find_club_for_regen(p);
    if (c) EXPECT_EQ(+c->id, 2);
  }
  idx::PAYS_BASQUE = idx::ATHLETIC_CLUB_DE_BILBAO = -1;
}

TEST_F(Regens, AWelshRegenIsPlacedThroughEnglandsList) {
  destroy_player_regen();
  create_player_regen();  // England unplayed: its clubs with a division are listed
  ASSERT_EQ(player_regen->nation_clubs(0).size(), static_cast<std::size_t>(kClubs));
  STAFF* p = veteran(0, 17, -1);
  p->nationality = 1;
  const CLUB* c = player_regen->find_nation_club_for_regen(p);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(+c->nation, 0);
}

TEST_F(Regens, PlayerCoachesNeedThreeSpareStaffRecords) {
  while (player_regen->has_spare_non_player()) player_regen->take_spare_non_player();
  STAFF* v = veteran(0, 35, 3);
  club(3)->reputation = 8000;
  player(0)->current_reputation = 3000;
  player_regen->add_spare_non_player(20, 0, -1);
  player_regen->add_spare_non_player(21, 0, -1);
  player_regen->process_queue();
  EXPECT_EQ(+v->non_player_data, NO_LINK);
  EXPECT_EQ(player_regen->spare_non_players().size(), 2u);
  player_regen->add_spare_non_player(22, 0, -1);
  player_regen->process_queue();
  EXPECT_EQ(+v->non_player_data, 20);
  EXPECT_EQ(+v->club_job, JOB_PLAYER_COACH);
  int slots = 0;
  FOR_EACH_LINK(club(3)->coaches, k) slots += club(3)->coaches[k] == 0;
  EXPECT_EQ(slots, 1);
  EXPECT_EQ(player_regen->spare_non_players().size(), 2u);
}

TEST_F(Regens, ANewChairmanOfABigClub) {
  club(0)->reputation = 7000;
  club(0)->status_level = 5;
  STAFF* p = person(0);
  p->player_data = NO_LINK;
  p->club = 0;
  p->club_job = JOB_CHAIRMAN;
  club(0)->chairman = 0;
  db_non_players[0].potential_ability = 100;
  PLAYER_REGEN::set_retirement_state(p, RETIREMENT_RETIRED);
  for (int i = 0; i < 10; ++i) {
    player_regen->replace_staff_member(p);
    EXPECT_GE(+db_non_players[0].business_acumen, 10);
    EXPECT_LE(+db_non_players[0].business_acumen, 20);
  }
  EXPECT_EQ(PLAYER_REGEN::retirement_state(p), RETIREMENT_NONE);
  EXPECT_EQ(+p->person_type, PERSON_NON_PLAYER);
  EXPECT_EQ(+club(0)->chairman, 0);
  EXPECT_GE(+p->age, 36);
  EXPECT_LE(+p->age, 55);
}

// ---- news ----

class RegenNews : public Regens {
 protected:
  void SetUp() override {
    Regens::SetUp();
    allocate_table(db_first_names, 2);
    allocate_table(db_second_names, 2);
    db_first_name_count = db_second_name_count = 2;
    const char* firsts[] = {"Craig", "Danny"};
    const char* seconds[] = {"Haldane", "Wilcox"};
    for (int i = 0; i < 2; ++i) {
      db_first_names[i].id = db_second_names[i].id = i;
      copy_field(db_first_names[i].text, NAME_TEXT_SIZE, firsts[i]);
      copy_field(db_second_names[i].text, NAME_TEXT_SIZE, seconds[i]);
    }
    for (int i = 0; i < kPeople; ++i) person(i)->first_name = person(i)->second_name = person(i)->common_name = NO_LINK;
    create_news();
    take_human_seat(seat_);
    db_clubs[1].manager = seat_;
    person(seat_)->club = 1;
    person(seat_)->club_job = JOB_MANAGER;
  }
  int items() { return static_cast<int>(news->copy_category(person(seat_), 0).size()); }
  std::string text(const NEWS_ITEM& item, int part) {
    COMP_TEXT t;
    if (item.type == NEWS_RETIREMENT) PLAYER_REGEN::retirement_text(&item, part, &t);
    if (item.type == NEWS_YOUTH_PROMOTION) PLAYER_REGEN::youth_promotion_text(&item, part, &t);
    links_ = t.link_count();
    return t.get_text() ? t.get_text() : "";
  }
  const int32_t seat_ = kPeople - HUMAN_SEATS;
  int links_ = 0;
};

TEST_F(RegenNews, RetirementItemsGoWhereTheyAreRead) {
  STAFF* elsewhere = veteran(0, 36, 0);
  player(0)->world_reputation = 9000;
  PLAYER_REGEN::retirement_news(elsewhere, RETIRE_ORDINARY, 1);
  EXPECT_EQ(items(), 0);  // his club has no human manager, however famous he is
  STAFF* star = veteran(1, 36, 1);
  player(1)->world_reputation = 9000;
  db_nations[0].strength = 9;
  star->first_name = star->second_name = 0;
  PLAYER_REGEN::retirement_news(star, RETIRE_INJURY, 0);
  const std::vector<NEWS_ITEM> got = news->copy_category(person(seat_), 0);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(+got[0].type, NEWS_RETIREMENT);
  EXPECT_EQ(text(got[0], 0), "Haldane retires due to injury");
  EXPECT_EQ(links_, 1);
  const std::string body = text(got[0], 1);
  const int linked = links_;
  // After a regen the old names are written, without their link.
  star->first_name = star->second_name = 1;
  EXPECT_EQ(text(got[0], 1), body);
  EXPECT_EQ(links_, linked - 1);
  EXPECT_NE(body.find("Craig Haldane"), std::string::npos);
}

TEST_F(RegenNews, AYouthItemWithoutAJudge) {
  STAFF* p = veteran(2, 17, 1);
  PLAYER_REGEN::youth_promotion_news(p, club(1));
  const std::vector<NEWS_ITEM> got = news->copy_category(person(seat_), 0);
  ASSERT_EQ(got.size(), 1u);
  for (int8_t i = 7; i <= 13; ++i) EXPECT_EQ(got[0].get_param(i), -1) << +i;
  const std::string body = text(got[0], 1);
  EXPECT_EQ(body.find("\n\n"), std::string::npos);
  EXPECT_NE(body.find("promoted"), std::string::npos);
}

// ---- the saved lists ----

TEST_F(Regens, TheSavedListsRoundTripAndDamageIsRefused) {
  STAFF* p = veteran(0, 40, 0);
  player_regen->add_candidate(entry(p, RETIRE_ORDINARY, 5, 10));
  player_regen->queue_regen(1, current_date);
  const std::vector<uint8_t> bytes = player_regen->member_bytes();
  PLAYER_REGEN copy;
  ASSERT_TRUE(copy.load_member(bytes.data(), bytes.size()));
  EXPECT_EQ(copy.member_bytes(), bytes);
  EXPECT_EQ(copy.candidate_capacity(), 1 + REGEN_LIST_STEP);
  const uint8_t empty[16] = {};
  ASSERT_TRUE(copy.load_member(empty, sizeof empty));
  EXPECT_TRUE(copy.candidates().empty() && copy.spare_players().empty());
  EXPECT_EQ(copy.queue_capacity(), REGEN_LIST_STEP);
  EXPECT_EQ(copy.spare_non_player_capacity(), REGEN_LIST_STEP);
  // A count beyond the people, and a person outside the table, are refused.
  BoxRecorder boxes;
  std::vector<uint8_t> bad = bytes;
  bad[0] = 0xFF;
  EXPECT_FALSE(copy.load_member(bad.data(), bad.size()));
  bad = bytes;
  bad[4] = 200;
  EXPECT_FALSE(copy.load_member(bad.data(), bad.size()));
  EXPECT_TRUE(copy.candidates().empty());
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(Regens, ThePoolsGrowApart) {
  for (int i = 0; i < 250; ++i) player_regen->add_spare_non_player(i % kPeople, -1, -1);
  EXPECT_EQ(player_regen->spare_non_player_capacity(), 2 * REGEN_LIST_STEP);
  EXPECT_EQ(player_regen->spare_player_capacity(), REGEN_LIST_STEP);
}

}  // namespace
