// The news screen over the tiny world: which item it shows, the filter, the fall-backs to
// "All", the turn's end, the urgent stop and the copy that goes with its entry.
#include <gtest/gtest.h>

#include <string>

#include "../game/menubar_fixture.h"
#include "database/person_names.h"
#include "news/news.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "screens/news_screens.h"
#include "screens/screen_objects.h"
#include "search/search_eng.h"

namespace {

class NewsScreen : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    sit(0);
    create_news();
    ASSERT_NE(news, nullptr);
  }
  void TearDown() override {
    screen_manager.reset();
    destroy_news();
    MenubarTest::TearDown();
  }
  // A public message from the world's person `from`, its key.
  static int32_t message(int from, const char* text) {
    NEWS_ITEM item(5000, 0);
    item.set_param(0, db_staff[from].id);
    item.set_string_param(3, text);
    EXPECT_EQ(news->add_for_manager(&item, seat(0)), 1);
    return news->copy_category(seat(0), 0)[0].key;
  }
  static std::string sender(int from) {
    char name[PERSON_NAME_CAPACITY] = "";
    staff_name(&db_staff[from], name, sizeof name, 1);
    return name;
  }
  static int32_t slot(int s) { return screen_manager.get_param(s); }
  // The key of the item shown in full: the highlighted headline.
  static int32_t shown() { return slot(NEWS_SLOT_SHOWN); }
  static bool listed(int32_t key) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == NEWS_HEADLINE && d().guios[i].user_value2 == key) return true;
    return shown() == key;
  }
  static bool read(int32_t key) {
    NEWS_ITEM it;
    return news->find_item(seat(0), key, &it) && it.read != 0;
  }
  static void open(int urgent = 0) {
    ASSERT_EQ(open_news_screen(seat(0), urgent), 1);
    draw();
  }
  // A used widget's event, the screen drawn again when it asks.
  static int use(int widget) {
    const int r = event(widget);
    if (r == SCREEN_REDRAW || r == SCREEN_REDRAW_AGAIN) draw();
    return r;
  }
};

TEST_F(NewsScreen, OpensOnTheOldestUnreadItemAndMarksItRead) {
  const int32_t oldest = message(3, "First.");
  const int32_t newer = message(4, "Second.");
  open();
  EXPECT_EQ(shown(), oldest);
  EXPECT_TRUE(read(oldest));
  EXPECT_FALSE(read(newer));
  EXPECT_GE(widget_text((sender(4).insert(0, "   Public message from ")).c_str()), 0);
  shot("news_screen");
  // The title names him; the two items are listed, the shown one as a label.
  char name[PERSON_NAME_CAPACITY] = "";
  staff_name(seat(0), name, sizeof name, 1);
  EXPECT_GE(widget_text((std::string(name) + " News").c_str()), 0);
  EXPECT_TRUE(listed(newer));
  // Continue with news unread shows "All" on the next unread; then, all read, it ends the turn.
  EXPECT_EQ(use(widget(MENU_CONTINUE)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(shown(), newer);
  EXPECT_TRUE(read(newer));
  EXPECT_EQ(event(widget(MENU_CONTINUE)), SCREEN_CONTINUE);
}

TEST_F(NewsScreen, TheFilterListsWhatItFindsInTheHeadlineOrTheBody) {
  const int32_t striker = message(3, "Sell me your striker.");
  const int32_t keeper = message(4, "What of your keeper?");
  open();
  struct Case {
    const char* filter;
    bool striker, keeper;
  };
  for (const Case c : {Case{"STRIKER", true, false}, Case{"public message", true, true}, Case{"nothing like it", false, false},
                       Case{"", true, true}}) {
    SCOPED_TRACE(c.filter);
    const int field = widget(NEWS_FILTER_EDITED);
    ASSERT_GE(field, 0);
    std::snprintf(d().guios[field].text, sizeof d().guios[field].text, "%s", c.filter);
    EXPECT_EQ(use(field), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(listed(striker), c.striker);
    EXPECT_EQ(listed(keeper), c.keeper);
    // A typed text is shown as typed, never formatted.
    EXPECT_STREQ(d().guios[widget(NEWS_FILTER_EDITED)].text, c.filter);
  }
  EXPECT_TRUE(text_contains("A <%s> text", "<%S>", 0));
}

TEST_F(NewsScreen, NextUnreadAndTheNewsCommandFallBackToAll) {
  message(3, "One.");
  open();
  // Messages: nothing unread there any more, so Next Unread shows "All".
  const int tab = [] {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == NEWS_TAB && d().guios[i].user_value2 == NEWS_CAT_MESSAGES) return i;
    return -1;
  }();
  ASSERT_GE(tab, 0);
  // News that comes between the draw and the click (another seat's message) loses no click.
  message(5, "Zero.");
  EXPECT_EQ(use(tab), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(slot(NEWS_SLOT_CATEGORY), NEWS_CAT_MESSAGES);
  message(4, "Two.");
  EXPECT_EQ(use(-1), SCREEN_REDRAW_AGAIN);  // news arrived: a fresh copy
  ASSERT_GE(widget(NEWS_NEXT_UNREAD), 0);
  EXPECT_EQ(use(widget(NEWS_NEXT_UNREAD)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(slot(NEWS_SLOT_CATEGORY), NEWS_CAT_MESSAGES);
  EXPECT_EQ(widget(NEWS_NEXT_UNREAD), -1);  // all read: shown disabled
  screen_manager.set_param(NEWS_SLOT_CATEGORY, NEWS_CAT_INJURIES);
  draw();
  EXPECT_EQ(use(widget(MENU_NEWS)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(slot(NEWS_SLOT_CATEGORY), 0);
}

TEST_F(NewsScreen, TheFrenchTitleElidesBeforeAVowel) {
  const int saved = current_language;
  current_language = 2;
  open();
  char name[PERSON_NAME_CAPACITY] = "";
  staff_name(seat(0), name, sizeof name, 1);
  const bool vowel = std::strchr("AEIOUYaeiouy", name[0]) != nullptr;
  EXPECT_GE(widget_text(((vowel ? "Infos d'" : "Infos de ") + std::string(name)).c_str()), 0);
  current_language = saved;
}

TEST_F(NewsScreen, AnUrgentStopPassesAtOnceWhileNothingNeedsHim) {
  const int32_t read_one = message(3, "Read already.");
  news->mark_read(seat(0), read_one, 0);
  ASSERT_FALSE(news->needs_attention(seat(0), 1));
  open(1);
  EXPECT_EQ(widget(MENU_CONTINUE), -1);  // nothing drawn
  EXPECT_EQ(event(-1), SCREEN_CONTINUE);
  // Urgent news: the screen is drawn in full, with an empty filter, and the stop waits.
  const int32_t urgent = message(4, "Answer me.");
  ASSERT_TRUE(news->needs_attention(seat(0), 1));
  draw();
  EXPECT_EQ(slot(NEWS_SLOT_URGENT), 0);
  EXPECT_EQ(shown(), urgent);
  EXPECT_STREQ(d().guios[widget(NEWS_FILTER_EDITED)].text, "");
  EXPECT_EQ(use(-1), 0);
}

TEST_F(NewsScreen, TheCopyGoesWithItsEntryWhicheverWayTheEntryGoes) {
  message(3, "Kept.");
  const int before = screen_object_count();
  open();
  EXPECT_EQ(screen_object_count(), before + 1);
  // Back to the bar's screen and another screen opened: the forward history goes.
  SCREEN_SEAT& s = screen_manager.front_seat();
  s.current = s.current->prev;
  ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  EXPECT_EQ(screen_object_count(), before);
  open();
  EXPECT_EQ(screen_object_count(), before + 1);
  screen_manager.free_history();
  EXPECT_EQ(screen_object_count(), before);
}

// The squad's confirmation owes an answer. Its button by the case: a ticker with the
// option, disabled while a response screen stays open on his seat, when it holds Continue
// no more (nothing could answer it); Continue is held while it shows, until its screen has
// opened nothing, when the item holds the turn no more until the next stop.
TEST_F(NewsScreen, TheAnswerButtonAndAnAnswerWhoseScreenHasNotJoined) {
  // Its texts have not joined either: they report and come out empty.
  const FailureLog texts_not_joined("confirm squad texts");
  NEWS_ITEM owed(30, 0);
  ASSERT_EQ(news->add_for_manager(&owed, seat(0)), 1);
  const int32_t key = news->copy_category(seat(0), 0)[0].key;
  game_config = new GAME_CONFIG();
  struct Case {
    uint32_t option;
    bool stacked;
    uint32_t kind;  // 0: shown disabled
  };
  open();
  for (const Case c : {Case{0, false, GUIO_CLICKABLE}, Case{0x20000, false, GUIO_CLICKABLE | GUIO_TICKER},
                       Case{0, true, 0}}) {
    SCOPED_TRACE(c.option);
    game_config->flags = c.option;
    screen_manager.front_seat().stacked_count = c.stacked ? 1 : 0;
    draw();
    screen_manager.front_seat().stacked_count = 0;
    const int w = widget_text("Respond");
    ASSERT_GE(w, 0);
    EXPECT_EQ(d().guios[w].kind & (GUIO_CLICKABLE | GUIO_TICKER | GUIO_LABEL), c.kind ? c.kind : GUIO_LABEL);
    EXPECT_EQ(d().guios[w].action, c.kind ? NEWS_ANSWER : 0);
    EXPECT_EQ(widget(MENU_CONTINUE) >= 0, c.kind == 0) << "Continue offered";
  }
  game_config->flags = 0;
  draw();
  EXPECT_EQ(shown(), key);
  EXPECT_FALSE(read(key));  // an owed answer stays unread
  EXPECT_EQ(widget(MENU_CONTINUE), -1);
  // His answer's screen has not joined: the press opens nothing.
  game_op_entry(GameOp::open_confirm_squad_dialog) = nullptr;
  EXPECT_EQ(use(widget(NEWS_ANSWER)), SCREEN_REDRAW);
  EXPECT_FALSE(news->needs_attention(seat(0), 0));
  // News that comes after it is what Continue shows: the passed item no longer comes first.
  const int32_t later = message(3, "Later.");
  use(-1);
  ASSERT_GE(widget(MENU_CONTINUE), 0);
  use(widget(MENU_CONTINUE));
  EXPECT_EQ(shown(), later);
  EXPECT_TRUE(read(later));
  ASSERT_GE(widget(MENU_CONTINUE), 0);
  EXPECT_EQ(event(widget(MENU_CONTINUE)), SCREEN_CONTINUE);
  // The next stop asks again.
  news->end_turn_passes();
  EXPECT_TRUE(news->needs_attention(seat(0), 0));
  free_game_config();
}

// A response screen left open on his seat greys the owed answer's button: Continue, which
// the item no longer holds, passes it over for the turn and ends it; the next stop asks again.
TEST_F(NewsScreen, AnAnswerItsButtonCannotGiveHoldsTheTurnNoMore) {
  const FailureLog texts_not_joined("confirm squad texts");
  NEWS_ITEM owed(30, 0);
  ASSERT_EQ(news->add_for_manager(&owed, seat(0)), 1);
  open();
  screen_manager.front_seat().stacked_count = 1;
  draw();
  ASSERT_GE(widget(MENU_CONTINUE), 0);
  EXPECT_LT(widget(NEWS_ANSWER), 0);
  EXPECT_TRUE(news->needs_attention(seat(0), 0));
  EXPECT_EQ(event(widget(MENU_CONTINUE)), SCREEN_CONTINUE);
  screen_manager.front_seat().stacked_count = 0;
  EXPECT_FALSE(news->needs_attention(seat(0), 0));
  news->end_turn_passes();
  EXPECT_TRUE(news->needs_attention(seat(0), 0));
}

// The answer of a menu-bar question asked over the news (here No to Exit) reaches the menu
// bar even when news arrived meanwhile, which would otherwise only redraw the screen.
TEST_F(NewsScreen, ADialogsAnswerIsTheMenuBarsEvenWhenNewsArrived) {
  message(3, "Before.");
  open();
  message(4, "Meanwhile.");
  set_dialog_result(DIALOG_EXIT, DIALOG_NO);
  screen_manager.resuming = 1;
  EXPECT_EQ(event(-1), 0);
  screen_manager.resuming = 0;
  EXPECT_FALSE(dialog_result.pending);
  EXPECT_EQ(use(-1), SCREEN_REDRAW_AGAIN);  // then the fresh copy
}

}  // namespace
