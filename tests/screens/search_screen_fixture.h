// The search screens over the tiny world: seat 0 runs the first club, with a scout of his
// own, a search folder of the test's, the contracts and the scout manager; helpers that
// read the drawn screen back and forge a widget's report.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "news/news.h"
#include "people/scout_manager.h"
#include "screens/find_screens.h"
#include "screens/screen_objects.h"
#include "screens/search_screens.h"
#include "search/search_edit_session.h"
#include "support/temp_dir.h"

class SearchScreenTest : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    set_currency(0);
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    create_contract_manager();
    create_news();
    // His scout: the first person with a non-playing record who is no seat.
    for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS && !scout; ++i)
      if (non_player_data_of(&db_staff[i]) && db_staff[i].club != club->id) scout = &db_staff[i];
    ASSERT_NE(scout, nullptr);
    scout->club = club->id;
    scout->club_job = 9;
    for (std::size_t i = 0; i < sizeof club->scouts / sizeof club->scouts[0]; ++i) club->scouts[i] = -1;
    club->scouts[0] = scout->id;
    HUMAN_MANAGER_RECORD* r = human_manager->record(seat(0));
    std::snprintf(r->search_folder, sizeof r->search_folder, "%s", dir_.path().c_str());
    create_scout_manager();
    scout_manager->validate_assignments(seat(0));
    set_drawing_seat(seat(0));
  }
  void TearDown() override {
    set_drawing_seat(nullptr);
    screen_manager.reset();
    destroy_scout_manager();
    scout_target_clubs().free_nodes();
    scout_target_clubs().init();
    destroy_news();
    destroy_contract_manager();
    MenubarTest::TearDown();
  }

  // Players of the world who are not at his club, in record order.
  static std::vector<STAFF*> others(std::size_t n, const CLUB* not_at) {
    std::vector<STAFF*> out;
    for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS && out.size() < n; ++i) {
      STAFF* p = &db_staff[i];
      if (player_data_of(p) && p->club != not_at->id) out.push_back(p);
    }
    return out;
  }
  // Opens the screen on the slot and draws it.
  void open_on(int slot) {
    ASSERT_EQ(open_player_search_screen(slot), 1);
    draw();
  }
  // The screen opened afresh for the manager (the old history dropped).
  void reopen(int slot) {
    screen_manager.reset();
    screen_manager.seats[0][0].owner = human_manager_of(seat(0));
    open_on(slot);
  }
  static SEARCH_EDIT_SESSION& session() { return *search_screen_session(); }
  // The widget of the action whose value is v, -1 for none.
  static int widget_of(int32_t action, int32_t v) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == v) return i;
    return -1;
  }
  // A drawn widget carrying the action and value, as a forged report would name it.
  static int forged(int32_t action, int32_t value) {
    return d().add_guio(GUIO_CLICKABLE, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 1, 0, "", 0, action, value, -1);
  }
  // The texts of the widgets drawn in the area (entries of a drop-down too), a disabled
  // one marked " (off)".
  static std::vector<std::string> texts_in(int16_t area) {
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != area || area < 0) continue;
      std::string t = g.text;
      t.erase(0, t.find_first_not_of(' '));
      out.push_back(t + (g.layout == 33 ? " (off)" : ""));
    }
    return out;
  }
  // The entries of the drop-down a widget showing the text (after its margin) opens.
  static std::vector<std::string> menu_of(const char* opener) {
    for (int i = 0; i < d().guio_count; ++i) {
      std::string shown = d().guios[i].text;
      shown.erase(0, shown.find_first_not_of(' '));
      if (shown == opener && d().guios[i].menu >= 0) return texts_in(d().guios[i].menu);
    }
    return {};
  }
  static bool shows(const std::string& text) { return widget_text(text.c_str()) >= 0; }
  // The caption of the message dialog on top, "" for none.
  static std::string dialog_caption() {
    const SCREEN_SEAT& s = screen_manager.front_seat();
    if (!s.current || s.current->draw != message_draw) return "";
    const char* c = screen_manager.get_param_text(1);
    return c ? c : "";
  }
  static std::string dialog_text() {
    const SCREEN_SEAT& s = screen_manager.front_seat();
    if (!s.current || s.current->draw != message_draw) return "";
    const char* c = screen_manager.get_param_text(2);
    return c ? c : "";
  }
  // Answers the dialog on top and runs the screen below with the answer.
  static int answer(int32_t answer, const char* file = nullptr) {
    const int32_t code = screen_manager.front_seat().current->draw == message_draw ? screen_manager.get_param(7)
                                                                                    : browser_code();
    set_dialog_result(code, answer, file);
    const int r = close_top();
    clear_dialog_result();
    if (r == SCREEN_REDRAW || r == SCREEN_REDRAW_AGAIN) draw();
    return r;
  }
  std::string file(const char* name) const { return dir_.path() + "\\" + name; }

  CLUB* club = nullptr;
  STAFF* scout = nullptr;
  TempDir dir_;
};
