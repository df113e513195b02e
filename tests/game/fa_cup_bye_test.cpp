// The FA cup's bye question: its sending on 1 October 1999 to the human manager of
// Manchester United, the news item's words and action, the question's panel and its
// answers, which reach the cup and the manager's stored item, and the automatic refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comp/comp_hooks.h"
#include "comp/cups/eng_fa_cup.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "game/comp_creators.h"
#include "game/message_dialogs.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "platform/comp_text.h"
#include "screen_fixture.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/scoped_env.h"

namespace {

class FaCupBye : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    register_comp_hooks();
    ASSERT_EQ(load_world_database(KV_ENGLAND_WORLD), 1);
    current_date.set(270, 1999);
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
    cup = new ENG_FA_CUP(1999, comp_at(idx::ENGLISH_FA_CUP));
    registry[static_cast<std::size_t>(idx::ENGLISH_FA_CUP)] = cup;
    cup->fifth_round_choice = FA_CUP_ASKED;
    create_news();
    manager = &db_staff[db_staff_count - 1];
    NEWS_ITEM item(NEWS_FA_CUP_BYE, 1);
    item.set_param(0, FA_CUP_BYE_ASKED);
    ASSERT_EQ(news->add_for_manager(&item, manager), 1);
    key = item.key;
    clear_dialog_result();
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  }
  void TearDown() override {
    clear_dialog_result();
    destroy_news();
    for (COMP*& c : registry) {
      delete c;
      c = nullptr;
    }
    running_competitions = nullptr;
    running_competition_count = 0;
    free_world_database();
    reset_index_globals();
    current_date = DATE();
    ScreenTest::TearDown();
  }
  int32_t stored_answer() const {
    NEWS_ITEM copy;
    EXPECT_EQ(news->find_item(manager, key, &copy), 1);
    return copy.params[0];
  }
  std::string text_of(int32_t answer, int part) const {
    NEWS_ITEM item(NEWS_FA_CUP_BYE, 1);
    item.set_param(0, answer);
    COMP_TEXT text;
    EXPECT_EQ(news->build_text(&item, manager, &text, part, 0), 1);
    return text.get_text() ? text.get_text() : "";
  }

  std::vector<COMP*> registry;
  ENG_FA_CUP* cup = nullptr;
  const STAFF* manager = nullptr;
  int32_t key = 0;
  TempDir temp;
  ScopedEnv temp_env{"KV3_TEMP", temp.path()};
};

TEST_F(FaCupBye, TheNewsNamesTheClubTheCupsAndTheAnswer) {
  EXPECT_EQ(text_of(FA_CUP_BYE_ASKED, 0), "FA offer Manchester United cup place");
  const std::string asked = text_of(FA_CUP_BYE_ASKED, 1);
  EXPECT_EQ(asked.rfind("Manchester United have been asked to consider a bye to the fifth round of the ", 0), 0u) << asked;
  EXPECT_EQ(asked.find("\n\n"), std::string::npos);
  EXPECT_NE(text_of(FA_CUP_BYE_ACCEPTED, 1).find("\n\nThe club has accepted the proposal."), std::string::npos);
  EXPECT_NE(text_of(FA_CUP_BYE_REFUSED, 1).find("\n\nThe club has rejected the proposal and will not play in the cup this year."),
            std::string::npos);
}

TEST_F(FaCupBye, TheActionIsOwedWhileTheQuestionIsOpen) {
  NEWS_ITEM item;
  ASSERT_EQ(news->find_item(manager, key, &item), 1);
  char label[64];
  NEWS::Opener opener = nullptr;
  EXPECT_EQ(news->get_action(&item, manager, label, sizeof label, &opener), 2);
  EXPECT_EQ(std::string(label), "Respond");
  EXPECT_EQ(opener, &open_cup_bye_dialog);
  cup->fifth_round_choice = FA_CUP_ENTER_LATE;
  EXPECT_EQ(news->get_action(&item, manager, label, sizeof label, &opener), 0);
  EXPECT_EQ(opener, nullptr);
  // The automatic answer refuses.
  cup->fifth_round_choice = FA_CUP_ASKED;
  news->auto_handle(&item, manager, nullptr);
  EXPECT_EQ(stored_answer(), FA_CUP_BYE_REFUSED);
  EXPECT_EQ(+cup->fifth_round_choice, FA_CUP_ASKED);
}

TEST_F(FaCupBye, YesEntersTheClubAtTheFifthRoundAndNoRefuses) {
  struct Case {
    int32_t button, stored;
    uint8_t choice;
  };
  for (const Case c : {Case{DIALOG_NO, FA_CUP_BYE_REFUSED, FA_CUP_ASKED}, Case{DIALOG_YES, FA_CUP_BYE_ACCEPTED, FA_CUP_ENTER_LATE}}) {
    screen_manager.free_history();
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
    ASSERT_EQ(open_cup_bye_dialog(manager, key), 1);
    draw();
    EXPECT_GE(widget_text("Please Confirm"), 0);
    EXPECT_EQ(command(c.button), SCREEN_CLOSE_STACKED);
    EXPECT_EQ(stored_answer(), c.stored);
    EXPECT_EQ(+cup->fifth_round_choice, c.choice);
    EXPECT_EQ(dialog_result.pending, 0);  // the answer went to the cup, nothing waits below
  }
}

// Without the game's dialog registered the question is not put, and the failure says so.
TEST_F(FaCupBye, WithoutTheGamesDialogNothingOpens) {
  const COMP_HOOKS registered = comp_hooks();
  set_comp_hooks(COMP_HOOKS{});
  BoxRecorder boxes;
  EXPECT_EQ(open_cup_bye_dialog(manager, key), 0);
  EXPECT_EQ(boxes.count(), 1u);
  set_comp_hooks(registered);
}

// The cup's daily steps from 28 September to 2 October put the question once, on 1 October
// of 1999 only, and send it only to a human manager in charge of Manchester United.
TEST_F(FaCupBye, OnFirstOctober1999TheClubsHumanManagerIsAsked) {
  auto questions = [this] {
    int n = 0;
    for (const NEWS_ITEM& item : news->copy_category(manager, 0))
      if (item.type == NEWS_FA_CUP_BYE) {
        const int32_t asked = item.params[0];
        n += asked == FA_CUP_BYE_ASKED;
      }
    return n;
  };
  struct Case {
    int16_t year;
    bool human;
    int questions;
    uint8_t choice;
  };
  CLUB& united = db_clubs[idx::MANCHESTER_UNITED];
  STAFF& seat = db_staff[manager->id];
  for (const Case c : {Case{1999, true, 1, FA_CUP_ASKED}, Case{1999, false, 0, FA_CUP_ASKED},
                       Case{2000, true, 0, FA_CUP_NOT_ASKED}}) {
    SCOPED_TRACE(c.year * 10 + c.human);
    delete registry[static_cast<std::size_t>(idx::ENGLISH_FA_CUP)];
    cup = new ENG_FA_CUP(c.year, comp_at(idx::ENGLISH_FA_CUP));
    registry[static_cast<std::size_t>(idx::ENGLISH_FA_CUP)] = cup;
    ASSERT_EQ(+cup->fifth_round_choice, FA_CUP_NOT_ASKED);
    united.manager = c.human ? manager->id : NO_LINK;
    seat.club = c.human ? idx::MANCHESTER_UNITED : NO_LINK;
    seat.seat_state = c.human ? SEAT_ACTIVE : 0;
    const int before = questions();
    for (int16_t day = 270; day <= 274; ++day) {
      current_date.set(day, c.year);
      cup->daily_update(current_date, 1);
      if (current_date.get_month() == 8) {
        EXPECT_EQ(questions(), before) << "not before October";
      }
    }
    EXPECT_EQ(questions() - before, c.questions);
    EXPECT_EQ(+cup->fifth_round_choice, c.choice);
    EXPECT_EQ(cup->detailed, 0) << "the entrants wait for 3 October";
  }
}

// An answer owed keeps the question unread and urgent however often it is marked read;
// once the question has closed it reads. A manager on holiday has it refused on delivery.
TEST_F(FaCupBye, AnOwedAnswerStaysUnreadAndOnHolidayIsGivenOnDelivery) {
  EXPECT_EQ(news->mark_read(manager, key, 0), 1);
  EXPECT_EQ(news->count_unread(manager, 0), 1);
  EXPECT_TRUE(news->needs_attention(manager, 1));
  cup->fifth_round_choice = FA_CUP_ENTER_LATE;
  news->mark_read(manager, key, 0);
  EXPECT_EQ(news->count_unread(manager, 0), 0);
  EXPECT_FALSE(news->needs_attention(manager, 1));

  cup->fifth_round_choice = FA_CUP_ASKED;
  ASSERT_TRUE(create_human_manager());
  human_manager->set_on_holiday(1, manager);
  NEWS_ITEM again(NEWS_FA_CUP_BYE, 0);
  again.set_param(0, FA_CUP_BYE_ASKED);
  ASSERT_EQ(news->add_for_manager(&again, manager), 1);
  key = again.key;
  EXPECT_EQ(stored_answer(), FA_CUP_BYE_REFUSED);
  EXPECT_EQ(again.get_param(0), FA_CUP_BYE_ASKED);  // the caller's item is not the stored one
  EXPECT_EQ(news->count_unread(manager, 0), 1);  // answered, still unread
  destroy_human_manager();
}

// The answers rerun over his ring give the refusal; a leaving manager's ring is emptied.
TEST_F(FaCupBye, TheRerunAnswersTheQuestionAndALeavingManagerKeepsNoNews) {
  EXPECT_EQ(news->rerun_actions(manager, club_at(idx::MANCHESTER_UNITED)), 1);
  EXPECT_EQ(stored_answer(), FA_CUP_BYE_REFUSED);
  news->clear_manager(manager);
  NEWS_ITEM gone;
  EXPECT_EQ(news->find_item(manager, key, &gone), 0);
  EXPECT_EQ(news->count_unread(manager, 0), 0);
}

}  // namespace
