// A club of the tiny world with a squad of six players of the test's own making, and the
// game's managers the lists and status codes ask, made for the world.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "comp/squad_manager.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/person_names.h"
#include "match/injury_manager.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "platform/llist.h"
#include "screens/player_list.h"
#include "screens/player_status.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "transfer/transfer_manager.h"

class PlayerListTest : public MenubarTest {
 public:
  static constexpr int kSquad = 6;

  void SetUp() override {
    MenubarTest::SetUp();
    current_date = make_record_date(100, 2001);
    ASSERT_TRUE(allocate_staff_runtime(db_staff_count));
    ASSERT_TRUE(allocate_club_runtime(db_club_count));
    create_contract_manager();
    create_injury_manager();
    create_transfer_manager();
    create_awol_manager();
    create_player_stats();
    create_squad_manager(nullptr);
    create_tactics_manager();
    club_ = first_club();
    ASSERT_NE(club_, nullptr);
    // Six players of the world, taken out of their clubs into this one's squad alone.
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club_->squad[i] = NO_LINK;
    for (int32_t i = 0; i < db_staff_count - 16 && static_cast<int>(people_.size()) < kSquad; ++i) {
      STAFF& s = db_staff[i];
      if (s.player_data < 0 || s.club == club_->id) continue;
      if (CLUB* old = club_at(s.club)) remove_staff_club_job(old, &s, nullptr, 1, 0);
      s.club = club_->id;
      s.club_job = JOB_PLAYER;
      s.national_team = NO_LINK;
      s.squad_flags = SQUAD_FIRST_TEAM;
      s.nationality = club_->nation;
      s.value = 1000;
      s.age = 25;
      s.international_caps = s.international_goals = 0;
      s.european_registration = 0;
      club_->squad[people_.size()] = s.id;
      people_.push_back(int32_t{s.id});
    }
    ASSERT_EQ(static_cast<int>(people_.size()), kSquad);
    fit_squad();
    list_.init();
  }
  void TearDown() override {
    list_.clear();
    destroy_tactics_manager();
    destroy_squad_manager();
    destroy_player_stats();
    destroy_awol_manager();
    destroy_transfer_manager();
    destroy_injury_manager();
    destroy_contract_manager();
    free_club_runtime();
    free_staff_runtime();
    MenubarTest::TearDown();
  }

  // A new injury manager may start a game with injuries of its own: the squad starts fit.
  void fit_squad() {
    for (const int32_t person : people_) injury_manager->reset_person(person);
  }
  STAFF* p(int i) { return &db_staff[people_[static_cast<std::size_t>(i)]]; }
  // The record of the i-th, by value: the packed records bind no references.
  int32_t id(int i) { return people_[static_cast<std::size_t>(i)]; }
  // The i-th of the squad under the name of the j-th: two people alike but for the record.
  void same_name(int i, int j) {
    p(i)->first_name = p(j)->first_name;
    p(i)->second_name = p(j)->second_name;
    p(i)->common_name = p(j)->common_name;
  }
  // Reverses the first n places of the club's (packed) squad.
  static void reverse_squad(CLUB* club, int n) {
    for (int i = 0, j = n - 1; i < j; ++i, --j) {
      const LINK t = club->squad[i];
      club->squad[i] = club->squad[j];
      club->squad[j] = t;
    }
  }
  static std::string name(const STAFF* s, int style = 1) {
    char text[PERSON_NAME_CAPACITY] = "";
    staff_name(s, text, sizeof text, style);
    return text;
  }
  STAFF_CONTRACT* contract(int i, uint8_t type = CONTRACT_FIXED_TERM) {
    STAFF_CONTRACT c{};
    c.person = p(i)->id;
    c.club = club_->id;
    c.wage = 500;
    c.start = make_record_date(100, 1999);
    c.end = make_record_date(100, 2004);
    c.type = type;
    c.agreed_transfer = -1;
    c.status = static_cast<uint8_t>(SQUAD_STATUS_FIRST_TEAM << 4);
    return contract_manager->set_contract(p(i), c);
  }
  // The squad's positions (0..5) in the built list's order.
  std::vector<int> built(uint32_t sort, uint32_t filter = LIST_FILTER_ADD_TO_BID, int limit = 0, CLUB* club = nullptr,
                         int style = 1) {
    EXPECT_EQ(build_player_list(club ? club : club_, 0, sort, style, LIST_SCOPE_SENIOR_CLUB, LIST_NONE_CHOSEN,
                                LIST_NONE_CHOSEN, filter, &list_, nullptr, limit, nullptr, 0),
              1);
    std::vector<int> order;
    for (const int32_t person : player_list_people(list_)) {
      int at = -1;
      for (int i = 0; i < static_cast<int>(people_.size()); ++i)
        if (people_[static_cast<std::size_t>(i)] == person) at = i;
      order.push_back(at);
    }
    return order;
  }

  CLUB* club_ = nullptr;
  std::vector<int32_t> people_;
  LLIST list_{};
};
