// The transfer screens' game: a new England game whose market is open all year, with the
// players, clubs and news items its tests pick.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "career_game.h"
#include "contracts/contract_manager.h"
#include "database/player.h"
#include "database/staff.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_manager.h"

class TransferGame : public CareerGame {
 protected:
  void SetUp() override {
    CareerGame::SetUp();
    ASSERT_NE(transfer_manager, nullptr);
    ASSERT_NE(contract_manager, nullptr);
    transfer_manager->replace_rules(7, std::make_unique<RULES>(7, idx::ENGLAND, -1));
  }
  // The club's first player under contract there (skipping so many) with a wage.
  STAFF* first_player(const CLUB* c, int skip = 0) const {
    for (int place = 0; place < CLUB_SQUAD_SIZE; ++place) {
      STAFF* p = staff_at(c->squad[place]);
      if (!p || !player_data_of(p) || p->club_job != JOB_PLAYER || !contract_manager->get_contract_with_club(p, c))
        continue;
      if (contract_manager->get_contract(p)->wage <= 0) continue;
      if (skip-- > 0) continue;
      return p;
    }
    return nullptr;
  }
  // A club of the division below his.
  CLUB* lower_club() const {
    for (int32_t i = 0; i < db_club_count; ++i)
      if (db_clubs[i].division == idx::ENGLISH_FIRST_DIVISION) return &db_clubs[i];
    return nullptr;
  }
  static int32_t param(int s) { return screen_manager.get_param(s); }
  // The newest item of the type for him, 0 when none.
  int32_t newest(int type) const {
    for (const NEWS_ITEM& item : news->copy_category(manager, 0))
      if (item.type == type) return item.key;
    return 0;
  }
  // The item's action as the news screen offers it, carried out; its opener's answer.
  int act_on(int32_t key) {
    NEWS_ITEM item = stored(key);
    char label[64];
    NEWS::Opener opener = nullptr;
    news->get_action(&item, manager, label, sizeof label, &opener);
    EXPECT_NE(opener, nullptr) << "no action for type " << item.type;
    return opener ? opener(manager, key) : 0;
  }
  static int run(GameOp op, int32_t value, int32_t flag) {
    GAME_ARGS args;
    args.value = value;
    args.flag = flag;
    return game_op(op, args);
  }
};
