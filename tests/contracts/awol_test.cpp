// Players absent without leave, missing training and worrying their coaches: when they come
// back, what a second absence does, how the daily pass settles each list, and the member.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "contracts/conduct_world.h"
#include "database/non_player.h"
#include "platform/archive.h"
#include "platform/comp_text.h"
#include "support/temp_dir.h"

namespace {

class Absences : public ConductWorld {
 protected:
  // The tracker's member with these absences; every flag byte set unless marked 0.
  static std::vector<uint8_t> member(const std::vector<AWOL_ABSENCE>& absences, const std::vector<uint8_t>& flags) {
    AWOL staged;
    std::vector<uint8_t> bytes = staged.member_bytes();
    std::memcpy(bytes.data() + 4, flags.data(), flags.size());
    bytes.resize(4 + flags.size());
    const int32_t n = static_cast<int32_t>(absences.size());
    const auto* c = reinterpret_cast<const uint8_t*>(&n);
    bytes.insert(bytes.end(), c, c + 4);
    const auto* a = reinterpret_cast<const uint8_t*>(absences.data());
    bytes.insert(bytes.end(), a, a + absences.size() * sizeof(AWOL_ABSENCE));
    for (int list = 0; list < 2; ++list) bytes.insert(bytes.end(), 4, 0);
    return bytes;
  }
  static int load(const std::vector<uint8_t>& bytes) {
    return awol_manager->load_member(bytes.data(), bytes.size(), 254002);
  }
  static AWOL_ABSENCE absence(int32_t who, const DATE& returns) {
    AWOL_ABSENCE a{};
    a.person = who;
    a.returns = returns;
    return a;
  }
};

TEST_F(Absences, AnAbsentPlayerReturnsWithinTwentyOneToAHundredAndSeventyDays) {
  for (int round = 0; round < 40; ++round) {
    awol_manager->go_awol(person(kPlayer), nullptr, 0);
    ASSERT_EQ(awol_manager->absences().size(), 1u);
    const int32_t days = DATE(awol_manager->absences()[0].returns).days_between(current_date);
    EXPECT_GE(days, 21);
    EXPECT_LE(days, 170);
    awol_manager->clear_awol(person(kPlayer));
    EXPECT_FALSE(awol_manager->is_awol(person(kPlayer)));
  }
  // He comes back on the first pass after his day, told as his return to his club.
  awol_manager->go_awol(person(kPlayer), nullptr, 0);
  const DATE back = awol_manager->absences()[0].returns;
  pass_days(back.days_between(current_date));
  EXPECT_TRUE(awol_manager->is_awol(person(kPlayer)));
  pass_days(1);
  EXPECT_FALSE(awol_manager->is_awol(person(kPlayer)));
  EXPECT_EQ(awol_manager->returns(), 1);
  const std::vector<NEWS_ITEM> told = held(kSeller, NEWS_AWOL);
  ASSERT_GE(told.size(), 2u);  // newest first: the return, then the absence
  EXPECT_EQ(+told[0].params[6], AWOL_RETURNS);
  EXPECT_EQ(read(told[0], 0, kSeller), "Bell1 returns to Sellers");
  EXPECT_EQ(+told[1].params[6], AWOL_FAILED_TO_REPORT);
  EXPECT_NE(read(told[1], 1, kSeller).find("failed to report for training today"), std::string::npos);
}

TEST_F(Absences, TwoOverduePlayersComeBackOnSuccessiveDaysInListOrder) {
  sign(2, kSeller);
  // Both are overdue, the later date first in the list: the list's order decides.
  std::vector<uint8_t> flags(kPeople, 0);
  flags[2] = flags[kPlayer] = AWOL_ABSENT;
  ASSERT_EQ(load(member({absence(2, current_date.subtract_days(1)), absence(kPlayer, current_date.subtract_days(3))}, flags)),
            1);
  pass_days(1);
  EXPECT_FALSE(awol_manager->is_awol(person(2)));
  EXPECT_TRUE(awol_manager->is_awol(person(kPlayer)));
  pass_days(1);
  EXPECT_FALSE(awol_manager->is_awol(person(kPlayer)));
  EXPECT_EQ(awol_manager->returns(), 2);
}

TEST_F(Absences, AStaleEntryNoLongerBlocksTheList) {
  // The first due entry's man is not marked absent: it goes, and the next comes back today.
  std::vector<uint8_t> flags(kPeople, 0);
  flags[kPlayer] = AWOL_ABSENT;
  ASSERT_EQ(load(member({absence(2, current_date.subtract_days(5)), absence(kPlayer, current_date.subtract_days(1))}, flags)),
            1);
  pass_days(1);
  EXPECT_FALSE(awol_manager->is_awol(person(kPlayer)));
  EXPECT_TRUE(awol_manager->absences().empty());
  EXPECT_EQ(awol_manager->returns(), 1);
}

TEST_F(Absences, GoingAbsentTwiceDoesNothingMore) {
  PLAYER* p = player(kPlayer);
  awol_manager->go_awol(person(kPlayer), nullptr, 0);
  const int16_t home = p->home_reputation, current = p->current_reputation, world = p->world_reputation;
  EXPECT_LE(home, 4000);
  EXPECT_GE(home, 2400);  // at most 40 % gone
  awol_manager->go_awol(person(kPlayer), club(kBuyer), 1);
  EXPECT_EQ(awol_manager->absences().size(), 1u);
  EXPECT_EQ(+p->home_reputation, +home);
  EXPECT_EQ(+p->current_reputation, +current);
  EXPECT_EQ(+p->world_reputation, +world);
  EXPECT_EQ(held(kSeller, NEWS_AWOL).size(), 1u);
  EXPECT_EQ(awol_manager->absences_begun(), 1);
}

TEST_F(Absences, ADeniedMoveIsToldWithTheClubHeWasDenied) {
  awol_manager->go_awol(person(kPlayer), club(kBuyer), 1);
  const std::vector<NEWS_ITEM> told = held(kSeller, NEWS_AWOL);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(+told[0].params[4], kBuyer);
  EXPECT_EQ(+told[0].params[5], kSeller);
  EXPECT_EQ(read(told[0], 1, kSeller),
            name(kPlayer) + " missed training today after being denied a move to Buyers.\n\nHis agent made it clear he "
                            "has no intention of returning to Sellers as a result.");
  // Another club's manager reads the rumour of it.
  const std::string rumour = read(told[0], 1, kBuyer);
  EXPECT_EQ(rumour.rfind("Sellers", 0), 0u) << rumour;
  EXPECT_NE(rumour.find(name(kPlayer) + " missed training today after being denied a move to Buyers."),
            std::string::npos)
      << rumour;
}

TEST_F(Absences, AnAbsentPlayerWhoseContractHasEndedIsNotAbsent) {
  awol_manager->go_awol(person(kPlayer), nullptr, 0);
  contract_manager->remove_contract(person(kPlayer));
  EXPECT_TRUE(awol_manager->is_awol(person(kPlayer)));  // the quick form reads the flag alone
  EXPECT_FALSE(awol_manager->is_awol(person(kPlayer), 0));
  EXPECT_FALSE(awol_manager->is_awol(person(kPlayer)));
  EXPECT_TRUE(awol_manager->absences().empty());
}

TEST_F(Absences, MissingTrainingCostsFitnessWithinTheScaleAndIsRenewedAsASecondKind) {
  injury_manager->set_fitness(person(kPlayer), 150);
  // Nobody is fined at a human-run club; the miss is told to his manager.
  awol_manager->miss_training(person(kPlayer));
  ASSERT_TRUE(awol_manager->is_missing_training(person(kPlayer)));
  EXPECT_EQ(+injury_manager->person_state(kPlayer)->fitness, 0);
  ASSERT_EQ(awol_manager->missed_training().size(), 1u);
  EXPECT_EQ(+awol_manager->missed_training()[0].kind, 0);
  EXPECT_EQ(held(kSeller, NEWS_MISSED_TRAINING).size(), 1u);
  EXPECT_EQ(fine_manager->actions(), 0);
  // A second miss while marked does nothing.
  awol_manager->miss_training(person(kPlayer));
  EXPECT_EQ(held(kSeller, NEWS_MISSED_TRAINING).size(), 1u);
  // A week on the pass settles him: with every draw 0 he misses again, as the second kind.
  pass_days(7);
  script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  pass_days(1);
  ASSERT_EQ(awol_manager->missed_training().size(), 1u);
  EXPECT_EQ(+awol_manager->missed_training()[0].kind, 1);
  EXPECT_EQ(awol_manager->missed_training()[0].day.same_day_as(current_date), true);
}

TEST_F(Absences, AComputerClubsManagerFinesAManWhoMissesTraining) {
  sign(3, 2);
  club(2)->manager = 4;
  person(4)->club = 2;
  db_non_players[4].discipline = 20;
  // His distraction, his fitness, the manager's discipline (he acts), the severity's two.
  script({0, 0, 5, 0, 0});
  awol_manager->miss_training(person(3));
  EXPECT_EQ(fine_manager->actions(), 1);
  EXPECT_EQ(fine_manager->justified_actions(), 1);  // he missed training: the fine is justified
  ASSERT_EQ(fine_manager->records().size(), 1u);
  EXPECT_EQ(+fine_manager->records()[0].reason, FINE_UNPROFESSIONAL);
}

TEST_F(Absences, AFailingFitnessWorryStaysAndIsTriedEveryDay) {
  awol_manager->add_fitness_worry(person(kPlayer), club(kSeller));
  ASSERT_EQ(awol_manager->fitness_worries().size(), 1u);
  EXPECT_EQ(+awol_manager->fitness_worries()[0].kind, 0);  // his club has a human manager
  EXPECT_EQ(held(kSeller, NEWS_FITNESS_WORRY).size(), 1u);
  person(kPlayer)->professionalism = 20;
  pass_days(7);
  // Every test fails: professionalism 19 against 0 + 1.
  for (int day = 0; day < 5; ++day) {
    script({19, 0});
    pass_days(1);
    EXPECT_EQ(awol_manager->fitness_worries().size(), 1u) << day;
    EXPECT_EQ(random_script_.log.size(), 2u) << day;
    random_script_.log.clear();
  }
  script({0, 0, 0, 0});
  pass_days(1);
  EXPECT_TRUE(awol_manager->fitness_worries().empty());
  // A computer-run club's worry is of the other kind.
  sign(3, 2);
  awol_manager->add_fitness_worry(person(3), club(2));
  EXPECT_EQ(+awol_manager->fitness_worries()[0].kind, 1);
}

TEST_F(Absences, TheMemberReadsBackWholeAndAnOlderSaveHasNoFitnessWorries) {
  awol_manager->go_awol(person(kPlayer), nullptr, 0);
  awol_manager->miss_training(person(2));
  sign(2, kSeller);
  awol_manager->miss_training(person(2));
  awol_manager->add_fitness_worry(person(2), club(kSeller));
  const std::vector<uint8_t> bytes = awol_manager->member_bytes();
  AWOL again;
  ASSERT_EQ(again.load_member(bytes.data(), bytes.size(), 254002), 1);
  EXPECT_EQ(again.member_bytes(), bytes);
  EXPECT_TRUE(again.is_awol(person(kPlayer)));
  EXPECT_TRUE(again.has_fitness_worry(person(2)));
  // The same bytes without the worries' count: an older save.
  std::vector<uint8_t> older(bytes.begin(), bytes.end() - 4 - 17);
  AWOL old_game;
  ASSERT_EQ(old_game.load_member(older.data(), older.size(), AWOL_FITNESS_WORRY_VERSION), 1);
  EXPECT_TRUE(old_game.fitness_worries().empty());
  EXPECT_TRUE(old_game.is_missing_training(person(2)));
}

TEST_F(Absences, ADamagedMemberIsRefusedAndChangesNothing) {
  awol_manager->go_awol(person(kPlayer), nullptr, 0);
  const std::vector<uint8_t> good = awol_manager->member_bytes();
  struct Damage {
    const char* what;
    std::size_t at;
    int32_t value;  // written as a 32-bit value at the offset; -1 offset cuts the member
  };
  const std::size_t lists = 4 + kPeople;
  const Damage cases[] = {
      {"another world's people", 0, kPeople + 1},  {"no people", 0, 0},
      {"a negative count", lists, -1},             {"a count beyond the bytes", lists, 3},
      {"a person outside the table", lists + 4, kPeople}, {"a negative person", lists + 4, -2},
  };
  for (const Damage& d : cases) {
    std::vector<uint8_t> bad = good;
    std::memcpy(bad.data() + d.at, &d.value, 4);
    BoxRecorder boxes;
    EXPECT_EQ(awol_manager->load_member(bad.data(), bad.size(), 254002), 0) << d.what;
    EXPECT_EQ(boxes.count(), 1u) << d.what;
    EXPECT_EQ(awol_manager->member_bytes(), good) << d.what;
  }
  BoxRecorder boxes;
  std::vector<uint8_t> cut(good.begin(), good.end() - 1), longer = good;
  longer.push_back(0);
  EXPECT_EQ(awol_manager->load_member(cut.data(), cut.size(), 254002), 0);
  EXPECT_EQ(awol_manager->load_member(longer.data(), longer.size(), 254002), 0);
  EXPECT_EQ(awol_manager->member_bytes(), good);
}

TEST_F(Absences, ASaveKeepsTheMemberAndADamagedOneRefusesTheRestore) {
  awol_manager->go_awol(person(kPlayer), nullptr, 0);
  TempDir dir;
  const std::string save = dir.file("game.sav");
  ASSERT_EQ(awol_manager->save_to_disk(save.c_str()), 1);
  AWOL restored(save.c_str());
  EXPECT_FALSE(restored.refused());
  EXPECT_EQ(restored.member_bytes(), awol_manager->member_bytes());
  // A save without the member starts with nobody away.
  const std::string other = dir.file("older.sav");
  ASSERT_TRUE(zwrite_member(other.c_str(), "other.dat", 22, {1, 2, 3}));
  AWOL fresh(other.c_str());
  EXPECT_FALSE(fresh.refused());
  EXPECT_TRUE(fresh.absences().empty());
  const std::string damaged = dir.file("damaged.sav");
  ASSERT_TRUE(zwrite_member(damaged.c_str(), AWOL_MEMBER, 22, {1, 2, 3}));
  BoxRecorder boxes;
  ASSERT_EQ(create_awol_manager(damaged.c_str()), 0);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_TRUE(awol_manager->absences().empty());
}

}  // namespace
