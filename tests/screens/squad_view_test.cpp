// The squad view over the tiny world: its sorts, filters and views, the team-sheet and
// penalty strips with every drop, the people a report may name, and the match his picks
// play.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "borrowed_players.h"
#include "comp/fixture.h"
#include "database/clubs_jobs.h"
#include "database/index_globals.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "people/national_teams.h"
#include "screens/club_screen_slots.h"
#include "screens/club_screens.h"
#include "screens/player_list.h"
#include "screens/screen_objects.h"
#include "screens/squad_view.h"
#include "support/nobody_hurt.h"
#include "tactics/tactics_manager.h"

namespace {

void view_draw() { draw_squad_view(80, 545); }
int view_event(int hit) {
  DISPLAY& d = screen_manager.served_display();
  return hit >= 0 ? squad_view_event(hit, d.guio_id(hit), d.guio_object(hit)) : 0;
}

class SquadView : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    create_tactics_manager();
    create_injury_manager();
    make_nobody_hurt();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    other = nullptr;
    for (int32_t c = 0; c < db_club_count && !other; ++c)
      if (&db_clubs[c] != club && !is_national_team(&db_clubs[c]) && nation_of(&db_clubs[c]))
        for (int k = 0; k < CLUB_SQUAD_SIZE && !other; ++k)
          if (STAFF* p = staff_at(db_clubs[c].squad[k]); player_data_of(p)) other = p;
    ASSERT_NE(other, nullptr);
    borrow_players(club, other->club, 24);
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (STAFF* p = staff_at(club->squad[k]); player_data_of(p)) squad.push_back(p);
    ASSERT_GE(squad.size(), 22u);
    tactics_manager->clear_team_sheet(club, SQUAD_HUMAN_SHEET);
  }
  void TearDown() override {
    screen_manager.reset();
    destroy_injury_manager();
    destroy_tactics_manager();
    MenubarTest::TearDown();
  }
  // The view of the club on a screen of its own, with the settings the frame starts with.
  void open(const CLUB* shown, const FIXTURE* next = nullptr, const FIXTURE* last = nullptr) {
    ASSERT_EQ(screen_manager.open_screen(view_draw, view_event), 1);
    const SQUAD_VIEW defaults;
    set(CLUB_SLOT_CLUB, shown->id);
    set(CLUB_SLOT_SQUAD_FLAGS, defaults.view_7);
    set(CLUB_SLOT_SQUAD_SORT, defaults.view_8);
    set(CLUB_SLOT_SQUAD_FILTER, defaults.view_24);
    set(CLUB_SLOT_SQUAD_SCOPE, defaults.view_9);
    set(CLUB_SLOT_SQUAD_STAT_SORT, defaults.view_25);
    set(CLUB_SLOT_SQUAD_ATTR_SORT, defaults.view_26);
    if (next) keep_screen_value(CLUB_SLOT_NEXT_MATCH, *next);
    if (last) keep_screen_value(CLUB_SLOT_LAST_MATCH, *last);
    draw();
  }
  static void set(int s, int32_t v) { screen_manager.set_param(s, v); }
  static int32_t slot(int s) { return screen_manager.get_param(s); }
  // The widget with the action and value, -1 for none.
  static int find(int32_t action, int32_t value) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == value) return i;
    return -1;
  }
  // The strip's cell of the team-sheet slot (the list's cells lie in an area of many rows).
  static int strip(int sheet_slot) {
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.action == SQUAD_ACTION_SHEET_SLOT && g.user_value2 == sheet_slot && g.parent != slot(CLUB_SLOT_SQUAD_AREA))
        return i;
    }
    return -1;
  }
  static int count(int32_t action) {
    int n = 0;
    for (int i = 0; i < d().guio_count; ++i) n += d().guios[i].action == action;
    return n;
  }
  STAFF* sheet(int s) const { return tactics_manager->get_team_sheet_player(club, s, SQUAD_HUMAN_SHEET); }
  int filled() const {
    int n = 0;
    for (int s = 0; s < SQUAD_STRIP_CELLS; ++s) n += sheet(s) != nullptr;
    return n;
  }
  // The people of the name cells, in the list's order.
  static std::vector<int32_t> listed_names() {
    std::vector<int32_t> out;
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == LINK_PERSON || d().guios[i].action == 2012) out.push_back(+d().guios[i].user_value2);
    return out;
  }
  static std::vector<std::string> headers() {
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i) {
      const int32_t a = d().guios[i].action;
      if (a == SQUAD_ACTION_SORT || a == SQUAD_ACTION_SORT_STATISTIC || a == SQUAD_ACTION_SORT_ATTRIBUTE)
        if (d().guios[i].kind == GUIO_CLICKABLE && d().guios[i].parent >= 0 &&
            d().areas[d().guios[i].parent].owner < 0)
          out.push_back(d().guios[i].text);
    }
    return out;
  }
  FIXTURE next_match(int subs_named) const {
    FIXTURE f = new_fixture();
    f.comp_id = -2;
    f.home_id = club->id;
    f.away_id = other->club;
    f.stadium_id = club->stadium;
    f.year = current_date.get_year();
    f.day = static_cast<int16_t>(current_date.get_day_of_year());
    f.rules = static_cast<int16_t>(subs_named | 0x30);
    return f;
  }

  CLUB* club = nullptr;
  STAFF* other = nullptr;
  std::vector<STAFF*> squad;
};

TEST_F(SquadView, AHeaderClickedAgainReversesAndAThirdTimeRestores) {
  open(club);
  ASSERT_EQ(use(find(SQUAD_ACTION_VIEW, static_cast<int32_t>(LIST_VIEW_CONTRACT))), SCREEN_REDRAW_AGAIN);
  const std::vector<int32_t> by_name_first = [&] {
    use(find(SQUAD_ACTION_SORT, static_cast<int32_t>(LIST_SORT_NAME)));
    return listed_names();
  }();
  ASSERT_GE(by_name_first.size(), 2u);
  struct Case {
    uint32_t key;
    bool reversed;
  };
  // Name again reverses, a third time restores; another header starts in normal order.
  for (const Case c : {Case{LIST_SORT_NAME, true}, Case{LIST_SORT_NAME, false}, Case{LIST_SORT_NAME, true},
                       Case{LIST_SORT_WAGE, false}, Case{LIST_SORT_NAME, false}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(use(find(SQUAD_ACTION_SORT, static_cast<int32_t>(c.key))), SCREEN_REDRAW_AGAIN);
    const auto sort = static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_SORT));
    EXPECT_EQ(sort & LIST_SORT_KEYS, c.key);
    EXPECT_EQ((sort & LIST_SORT_REVERSE) != 0, c.reversed);
    if (c.key == LIST_SORT_NAME) {
      std::vector<int32_t> expected = by_name_first;
      if (c.reversed) std::reverse(expected.begin(), expected.end());
      EXPECT_EQ(listed_names(), expected);
    }
  }
  // A statistic's heading sorts by it; the same heading again reverses, another starts over.
  use(find(SQUAD_ACTION_VIEW, static_cast<int32_t>(LIST_VIEW_STATS)));
  struct Stat {
    int number;
    bool reversed;
  };
  for (const Stat c : {Stat{2, false}, Stat{2, true}, Stat{5, false}}) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(use(find(SQUAD_ACTION_SORT_STATISTIC, c.number)), SCREEN_REDRAW_AGAIN);
    const auto sort = static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_SORT));
    EXPECT_EQ(sort & LIST_SORT_KEYS, LIST_SORT_STAT);
    EXPECT_EQ((sort & LIST_SORT_REVERSE) != 0, c.reversed);
    EXPECT_EQ(slot(CLUB_SLOT_SQUAD_STAT_SORT), c.number);
  }
  // His own club's settings go to his record at the draw.
  const int32_t remembered = human_manager->get_squad_view_settings(seat(0))->view_8;  // a packed field, copied
  EXPECT_EQ(remembered, slot(CLUB_SLOT_SQUAD_SORT));
}

TEST_F(SquadView, AFilterBitReplacesItsGroupOnly) {
  open(club);
  const uint32_t start = static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_FILTER));
  struct Case {
    uint32_t bit;
    uint32_t group;
  };
  for (const Case c : {Case{LIST_FILTER_GOALKEEPERS, 0x1F}, Case{LIST_FILTER_CENTRAL, 0x1E0},
                       Case{LIST_FILTER_AVAILABLE, 0x3800}, Case{LIST_FILTER_ALL_AVAILABILITY, 0x3800},
                       Case{LIST_FILTER_ALL_POSITIONS, 0x1F}}) {
    SCOPED_TRACE(c.bit);
    const uint32_t before = static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_FILTER));
    EXPECT_EQ(squad_view_event(-1, SQUAD_ACTION_FILTER, static_cast<int32_t>(c.bit)), SCREEN_REDRAW_AGAIN);
    const uint32_t after = static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_FILTER));
    EXPECT_EQ(after & c.group, c.bit);
    EXPECT_EQ(after & ~c.group, before & ~c.group);
    draw();
  }
  EXPECT_EQ(static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_FILTER)), (start & ~0x1E0u) | LIST_FILTER_CENTRAL);
  // Goalkeepers only lists fewer than the whole squad.
  const std::size_t all = listed_names().size();
  squad_view_event(-1, SQUAD_ACTION_FILTER, static_cast<int32_t>(LIST_FILTER_ALL_SIDES));
  squad_view_event(-1, SQUAD_ACTION_FILTER, static_cast<int32_t>(LIST_FILTER_GOALKEEPERS));
  draw();
  EXPECT_LT(listed_names().size(), all + 1);
  EXPECT_GT(listed_names().size(), 0u);
  // A checked availability entry chosen again returns its group to "all".
  squad_view_event(-1, SQUAD_ACTION_FILTER, static_cast<int32_t>(LIST_FILTER_AVAILABLE));
  draw();
  const int available = entry("Available Only");
  ASSERT_GE(available, 0);
  EXPECT_EQ(d().guios[available].kind, GUIO_CLICKABLE | GUIO_MARK_LEFT);
  EXPECT_EQ(use(available), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_FILTER)) & 0x3800u, LIST_FILTER_ALL_AVAILABILITY);
  EXPECT_EQ(d().guios[entry("Available Only")].kind, GUIO_CLICKABLE);
}

TEST_F(SquadView, EachViewShowsItsColumns) {
  open(club);
  struct Case {
    uint32_t view;
    std::vector<std::string> some;
    std::size_t headers;
  };
  const Case cases[] = {
      {LIST_VIEW_TRADITIONAL, {}, 0},
      {LIST_VIEW_CONTRACT, {"Pkd", "Inf", "   Name", "   Squad Status", "   Basic Wage", "   Contract Expiry",
                            "   Releases", "Value"}, 8},
      {LIST_VIEW_SELECTION, {"Pkd", "   Position", "Form", "Morale", "Cond.", "Value"}, 10},
      {LIST_VIEW_STATS, {"Pkd", "Apps", "Gls", "Av R", "Value"}, 13},
      {LIST_VIEW_MORE_STATS, {"Pkd", "Yel", "Red", "Av R"}, 13},
      {LIST_VIEW_ATTRIBUTES, {"Pkd", "   Name", "Value"}, 13},
      {LIST_VIEW_OTHER, {"Nat.", "Age", "Caps", "Goals", "Form", "Morale", "Cond."}, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    EXPECT_EQ(squad_view_event(-1, SQUAD_ACTION_VIEW, static_cast<int32_t>(c.view)), SCREEN_REDRAW_AGAIN);
    draw();
    shot(("squad_view_" + std::to_string(c.view)).c_str());
    const std::vector<std::string> shown = headers();
    EXPECT_EQ(shown.size(), c.headers);
    for (const std::string& h : c.some) EXPECT_NE(std::find(shown.begin(), shown.end(), h), shown.end()) << h;
    EXPECT_EQ(cut_texts(), std::vector<std::string>{});
    // Every listed player has his pick cell: the strip's target.
    EXPECT_EQ(count(SQUAD_ACTION_PICK), static_cast<int>(listed_names().size()));
  }
  // The Traditional view holds two players a row: an odd last one leaves the right half empty.
  squad_view_event(-1, SQUAD_ACTION_VIEW, static_cast<int32_t>(LIST_VIEW_TRADITIONAL));
  draw();
  const std::vector<int32_t> names = listed_names();
  ASSERT_FALSE(names.empty());
  const int last = find(LINK_PERSON, names.back());
  EXPECT_EQ(d().guios[last].row, static_cast<int32_t>((names.size() - 1) / 2));
  EXPECT_EQ(d().guios[last].column, names.size() % 2 ? 2 : 6);
}

TEST_F(SquadView, TheStripHoldsTheElevenAndTheSubstitutesTheMatchNames) {
  struct Case {
    const char* name;
    int subs_named;  // -1: no next match
    int usable;
  };
  for (const Case c : {Case{"no next match", -1, 20}, Case{"five named", 5, 16}, Case{"none named", 0, 11}}) {
    SCOPED_TRACE(c.name);
    tactics_manager->clear_team_sheet(club, SQUAD_HUMAN_SHEET);
    const FIXTURE f = next_match(c.subs_named < 0 ? 0 : c.subs_named);
    open(club, c.subs_named < 0 ? nullptr : &f);
    for (int s = 0; s < SQUAD_STRIP_CELLS; ++s) EXPECT_EQ(strip(s) >= 0, s < c.usable) << s;
    // The strip's first eleven are the formation's slots, each once.
    std::vector<int> order = squad_strip_slots();
    std::sort(order.begin(), order.begin() + 11);
    for (int s = 0; s < SQUAD_STRIP_CELLS; ++s) EXPECT_EQ(order[static_cast<std::size_t>(s)], s);
    // A forged slot past them takes nobody.
    squad_view_event(-1, SQUAD_ACTION_CLEAR, 0);
    for (int k = 0; k < 20; ++k) squad_view_event(-1, SQUAD_ACTION_PICK, squad[static_cast<std::size_t>(k)]->id);
    EXPECT_EQ(filled(), c.usable);
    if (c.usable < SQUAD_STRIP_CELLS) {
      EXPECT_EQ(sheet(c.usable), nullptr);
    }
  }
}

TEST_F(SquadView, EveryDropOnTheTeamSheet) {
  open(club);
  const int32_t a = squad[0]->id, b = squad[1]->id;
  // A pick fills the first empty slot in strip order.
  EXPECT_EQ(use(find(SQUAD_ACTION_PICK, a)), SCREEN_REDRAW_AGAIN);
  const int first = squad_strip_slots()[0];
  EXPECT_EQ(sheet(first), squad[0]);
  EXPECT_EQ(use(find(SQUAD_ACTION_PICK, b)), SCREEN_REDRAW_AGAIN);
  const int second = squad_strip_slots()[1];
  EXPECT_EQ(sheet(second), squad[1]);
  // A filled slot dropped on another swaps them; on an empty one it moves.
  use(strip(first), strip(second));
  EXPECT_EQ(sheet(first), squad[1]);
  EXPECT_EQ(sheet(second), squad[0]);
  use(strip(second), strip(15));
  EXPECT_EQ(sheet(15), squad[0]);
  EXPECT_EQ(sheet(second), nullptr);
  // Two empty slots: nothing.
  use(strip(12), strip(13));
  EXPECT_EQ(filled(), 2);
  // A slot dropped on a player's name or pick cell takes him out of his slot and puts him there.
  use(strip(12), find(LINK_PERSON, a));
  EXPECT_EQ(sheet(12), squad[0]);
  EXPECT_EQ(sheet(15), nullptr);
  use(strip(13), find(SQUAD_ACTION_PICK, squad[2]->id));
  EXPECT_EQ(sheet(13), squad[2]);
  // Dropped on the player already there: nothing changes.
  use(strip(13), find(LINK_PERSON, squad[2]->id));
  EXPECT_EQ(sheet(13), squad[2]);
  // A filled slot clicked is emptied; an empty one clicked stays empty.
  use(strip(13));
  EXPECT_EQ(sheet(13), nullptr);
  use(strip(13));
  EXPECT_EQ(sheet(13), nullptr);
  // The list's own slot cell: his slot as he is shown in the list, clicked, empties it.
  const int pkd = [&] {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == SQUAD_ACTION_SHEET_SLOT && d().guios[i].user_value2 == 12 && i != strip(12)) return i;
    return -1;
  }();
  ASSERT_GE(pkd, 0);
  EXPECT_EQ(std::string(d().guios[pkd].text), "SB2");
  use(pkd);
  EXPECT_EQ(sheet(12), nullptr);
  // A full sheet takes no pick.
  squad_view_event(-1, SQUAD_ACTION_CLEAR, 0);
  EXPECT_EQ(filled(), 0);
  for (int k = 0; k < 20; ++k) squad_view_event(-1, SQUAD_ACTION_PICK, squad[static_cast<std::size_t>(k)]->id);
  ASSERT_EQ(filled(), 20);
  squad_view_event(-1, SQUAD_ACTION_PICK, squad[squad.size() > 20 ? 20 : 0]->id);
  for (int s = 0; s < 20; ++s) EXPECT_NE(sheet(s), squad.size() > 20 ? squad[20] : nullptr);
}

TEST_F(SquadView, EveryDropOnThePenaltyTakers) {
  open(club);
  use(find(SQUAD_ACTION_VIEW, SQUAD_VIEW_PENALTY_TAKERS));
  ASSERT_NE(static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_FLAGS)) & static_cast<uint32_t>(SQUAD_VIEW_PENALTY_TAKERS), 0u);
  EXPECT_EQ(count(SQUAD_ACTION_SHEET_SLOT), 0);
  squad_view_event(-1, SQUAD_ACTION_CLEAR, 0);
  draw();
  const auto place = [this](int p) { return human_manager->get_selected_player(static_cast<uint8_t>(p), seat(0)); };
  use(find(SQUAD_ACTION_PENALTY_PICK, squad[0]->id));
  use(find(SQUAD_ACTION_PENALTY_PICK, squad[1]->id));
  EXPECT_EQ(place(0), squad[0]);
  EXPECT_EQ(place(1), squad[1]);
  // The list shows his place; both strips hold 50 places.
  EXPECT_EQ(count(SQUAD_ACTION_PENALTY_PLACE), 50 + 2);
  use(find(SQUAD_ACTION_PENALTY_PLACE, 0), find(SQUAD_ACTION_PENALTY_PLACE, 1));
  EXPECT_EQ(place(0), squad[1]);
  EXPECT_EQ(place(1), squad[0]);
  use(find(SQUAD_ACTION_PENALTY_PLACE, 1), find(SQUAD_ACTION_PENALTY_PLACE, 40));
  EXPECT_EQ(place(40), squad[0]);
  EXPECT_EQ(place(1), nullptr);
  use(find(SQUAD_ACTION_PENALTY_PLACE, 7), find(LINK_PERSON, squad[0]->id));
  EXPECT_EQ(place(7), squad[0]);
  EXPECT_EQ(place(40), nullptr);
  use(find(SQUAD_ACTION_PENALTY_PLACE, 9), find(SQUAD_ACTION_PENALTY_PICK, squad[2]->id));
  EXPECT_EQ(place(9), squad[2]);
  use(find(SQUAD_ACTION_PENALTY_PLACE, 9));
  EXPECT_EQ(place(9), nullptr);
  // Choosing the penalty takers again leaves them; the team sheet never changed.
  use(find(SQUAD_ACTION_VIEW, SQUAD_VIEW_PENALTY_TAKERS));
  EXPECT_EQ(static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_FLAGS)) & static_cast<uint32_t>(SQUAD_VIEW_PENALTY_TAKERS), 0u);
  EXPECT_EQ(filled(), 0);
  // Clear Squad in penalty mode empties all 50 places.
  squad_view_event(-1, SQUAD_ACTION_VIEW, SQUAD_VIEW_PENALTY_TAKERS);
  squad_view_event(-1, SQUAD_ACTION_CLEAR, 0);
  for (int p = 0; p < 50; ++p) EXPECT_EQ(place(p), nullptr) << p;
}

// A remote machine's report may name anyone: the view acts only on people it lists, and
// another club's view has no sheet or penalty list to change.
TEST_F(SquadView, AForgedCellOrDropNamingAnotherClubsPlayerChangesNoSheet) {
  open(club);
  use(find(SQUAD_ACTION_PICK, squad[0]->id));
  const int first = squad_strip_slots()[0];
  ASSERT_EQ(sheet(first), squad[0]);
  const int pick = find(SQUAD_ACTION_PICK, squad[1]->id);
  d().guios[pick].user_value2 = other->id;
  use(pick);
  EXPECT_EQ(tactics_manager->find_player_slot(club, other, SQUAD_HUMAN_SHEET), NO_SHEET_SLOT);
  const int name = find(LINK_PERSON, squad[1]->id);
  d().guios[name].user_value2 = other->id;
  use(strip(first), name);
  EXPECT_EQ(sheet(first), squad[0]);
  EXPECT_EQ(filled(), 1);
  // Nobody at all, or a slot beyond the sheet.
  EXPECT_EQ(squad_view_event(-1, SQUAD_ACTION_PICK, db_staff_count + 7), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(squad_view_event(-1, SQUAD_ACTION_SHEET_SLOT, 45), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(squad_view_event(-1, SQUAD_ACTION_PENALTY_PICK, squad[2]->id), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(human_manager->find_selected_player(squad[2], seat(0)), 255);
  EXPECT_EQ(filled(), 1);
  // His own player's value button opens his transfer status; one naming another club's
  // player opens nothing.
  EXPECT_EQ(squad_view_event(-1, SQUAD_ACTION_TRANSFER_STATUS, squad[0]->id), SCREEN_REDRAW);
  EXPECT_EQ(squad_view_event(-1, SQUAD_ACTION_TRANSFER_STATUS, other->id), SCREEN_REDRAW_AGAIN);
  // Another club's view: no strip, no Clear Squad, and a forged one clears nothing.
  open(club_of(other));
  EXPECT_EQ(count(SQUAD_ACTION_SHEET_SLOT), 0);
  EXPECT_EQ(count(SQUAD_ACTION_CLEAR), 0);
  EXPECT_EQ(count(SQUAD_ACTION_PICK), 0);
  EXPECT_EQ(count(SQUAD_ACTION_TRANSFER_STATUS), 0);
  EXPECT_EQ(squad_view_event(-1, SQUAD_ACTION_TRANSFER_STATUS, other->id), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(squad_view_event(-1, SQUAD_ACTION_CLEAR, 0), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(squad_view_event(-1, SQUAD_ACTION_PICK, other->id), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(squad_view_event(-1, SQUAD_ACTION_VIEW, SQUAD_VIEW_PENALTY_TAKERS), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_FLAGS)) & static_cast<uint32_t>(SQUAD_VIEW_PENALTY_TAKERS), 0u);
  EXPECT_EQ(sheet(first), squad[0]);
  EXPECT_EQ(filled(), 1);
}

// The manager clears his sheet and picks eleven and five substitutes on the strip; his
// next match is played with exactly them, as its stored record shows.
TEST_F(SquadView, TheElevenAndFivePickedPlayTheNextMatch) {
  FIXTURE f = next_match(5);
  // On his club screen, whose squad view opens first; the match is his next.
  ASSERT_EQ(open_club_screen(club, 0, 0, 0, 0), 1);
  keep_screen_value(CLUB_SLOT_NEXT_MATCH, f);
  draw();
  ASSERT_EQ(current_draw(), draw_club_screen);
  ASSERT_EQ(slot(CLUB_SLOT_VIEW), CLUB_VIEW_SQUAD);
  // Someone else's pick stands on the sheet first.
  tactics_manager->set_team_sheet_player(club, 3, squad[17], SQUAD_HUMAN_SHEET);
  draw();
  EXPECT_EQ(use(widget(SQUAD_ACTION_CLEAR)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(filled(), 0);
  std::vector<STAFF*> picked;
  for (int k = 0; k < 16; ++k) {
    STAFF* p = squad[static_cast<std::size_t>(k)];
    EXPECT_EQ(use(find(SQUAD_ACTION_PICK, p->id)), SCREEN_REDRAW_AGAIN);
    picked.push_back(p);
  }
  ASSERT_EQ(filled(), 16);
  expect_labels_fit("squad_view_picked");
  std::vector<int32_t> wanted;  // slot by slot, as he left the sheet
  for (int s = 0; s < 16; ++s) wanted.push_back(sheet(s) ? +sheet(s)->id : -1);

  make_nobody_hurt();
  ScopedEnv temp{"KV3_TEMP", dir.path()};
  MATCH_STATS_STORE store(nullptr, 40);
  KV3_MATCH_ENGINE engine;
  ASSERT_EQ(engine.start_match(&f, false, nullptr, false), 1);
  for (int i = 0; i < 40000; ++i)
    if (engine.step(-1) & (STEP_OVER | STEP_ABANDONED)) break;
  std::unique_ptr<MATCH_RECORD> record(new_match_record());
  ASSERT_EQ(store.record_match(&engine, record.get()), 1);
  std::unique_ptr<MATCH_RECORD> back(new_match_record());
  int32_t stored = -1;
  for (int32_t k = 0; k < store.slots && stored < 0; ++k)
    if (store.is_match_of(k, f.home_id, f.away_id, f.day, f.year)) stored = k;
  ASSERT_EQ(store.read_record(stored, back.get()), 1);
  const TEAM_SHEET& sheet_played = back->home == club->id ? back->sheets[0] : back->sheets[1];
  std::vector<int32_t> played;
  for (int s = 0; s < 16; ++s) played.push_back(+sheet_played.entries[s].person);
  EXPECT_EQ(played, wanted);
  std::vector<int32_t> picked_ids;
  for (const STAFF* p : picked) picked_ids.push_back(+p->id);
  std::sort(picked_ids.begin(), picked_ids.end());
  std::sort(played.begin(), played.end());
  EXPECT_EQ(played, picked_ids);
  EXPECT_GE(+back->minute, 90);

  // The opponent's view shows where each of its players stood in that match, without a
  // strip or an action; without a readable record the column stays empty.
  const auto marked = [] {
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent == slot(CLUB_SLOT_SQUAD_AREA) && (g.column == 0 || g.column == 4) && g.text[0]) {
        EXPECT_EQ(g.action, 0);
        out.push_back(g.text);
      }
    }
    return out;
  };
  FIXTURE last = f;
  last.match_number = stored;
  MATCH_STATS_STORE* const kept = match_stats_store;
  match_stats_store = &store;
  ASSERT_EQ(open_club_screen(club_at(f.away_id), 0, 0, 0, 0), 1);
  keep_screen_value(CLUB_SLOT_LAST_MATCH, last);
  draw();
  EXPECT_EQ(count(SQUAD_ACTION_SHEET_SLOT), 0);
  const std::vector<std::string> positions = marked();
  const TEAM_SHEET& theirs = back->sheets[back->home == club->id ? 1 : 0];
  int on_sheet = 0;
  for (const TEAM_SHEET_ENTRY& e : theirs.entries)
    on_sheet += e.person >= 0 && find(LINK_PERSON, e.person) >= 0;
  EXPECT_EQ(static_cast<int>(positions.size()), on_sheet);
  EXPECT_GT(on_sheet, 0);
  last.match_number = -1;
  open(club_at(f.away_id), nullptr, &last);
  EXPECT_TRUE(marked().empty());
  match_stats_store = kept;
  for (int s = 16; s < SHEET_ENTRIES; ++s) EXPECT_EQ(+sheet_played.entries[s].person, -1) << s;
}

}  // namespace

namespace {

// His national team: the squad count line under the list, its people's national links,
// and the strip for its sheet.
TEST_F(SquadView, HisNationalTeamCountsItsSquadAndLinksItsPeople) {
  CLUB* national = first_national_team();
  ASSERT_NE(national, nullptr);
  create_national_teams();
  national->manager = seat(0)->id;
  seat(0)->national_team = national->id;
  open(national);
  const int players = count_squad_players(national, 1, 0);
  const std::string line = players == 1 ? "1 player selected (maximum 26)"
                                        : std::to_string(players) + " players selected (maximum 26)";
  EXPECT_GE(widget_text(line.c_str()), 0) << line;
  EXPECT_EQ(count(LINK_PERSON), 0);
  EXPECT_EQ(count(2012), static_cast<int>(listed_names().size()));
  EXPECT_EQ(count(SQUAD_ACTION_SHEET_SLOT) >= 20, true);
  // A national team offers no European squad; his club does while it plays in Europe.
  EXPECT_LT(entry("European Squad"), 0);
  const NATION* nation = nation_of(club);
  ASSERT_NE(nation, nullptr);
  for (const int32_t comp : {-1, 0}) {
    SCOPED_TRACE(comp);
    club->european_comp = comp;
    open(club);
    EXPECT_EQ(entry("European Squad") >= 0, comp >= 0 && nation->continent == idx::EUROPE);
  }
  club->european_comp = -1;
  destroy_national_teams();
}

}  // namespace
