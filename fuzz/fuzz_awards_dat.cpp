// The saved game's "awards.dat" and the two past-winner files from outside: edits laid over
// the member of awards with month winners, a result and a team in the chains, a team of the
// week being built, an open vote and both rating lists, and over the files the chains live
// in, read by the award manager. A refused member leaves the awards as they were; an
// accepted one names only people, clubs and names of the world, its chains read back whole,
// and it writes what it read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "award/award_manager.h"
#include "award/england_awards.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "match/match_record.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/llist.h"

namespace {
// The tiny world with England's, the international and the World Cup's groups: its first
// nation stands for England (with its conference) and its two awards for the records the
// groups bind to.
AWARD_MANAGER& manager() {
  static AWARD_MANAGER* m = [] {
    idx::ENGLAND = 0;
    db_nations[0].activity = NATION_SELECTED | NATION_EXTRA_DIVISION;
    idx::OCEANIA_PLAYER_OF_THE_YEAR = 0;
    idx::FIFA_WORLD_PLAYER_OF_THE_YEAR = 1;
    idx::ENGLISH_PREMIER_DIVISION_PLAYER_OF_THE_MONTH = 0;
    auto* a = new AWARD_MANAGER;
    award_manager = a;
    const FIXTURE fixture = new_fixture();
    for (int32_t p = 0; p < 12 && p < db_staff_count; ++p) {
      TEAM_SHEET_ENTRY e{};
      e.person = p;
      e.rating = static_cast<uint8_t>(5 + p % 5);
      e.goals = static_cast<uint8_t>(p % 2);
      a->season_list()->add_player(e, &fixture, club_of(staff_at(p)));
      a->calendar_list()->add_player(e, &fixture, club_of(staff_at(p)));
      if (MONTH_RATINGS* month = a->get_group(ENGLAND_AWARDS_SLOT)->month_ratings()) month->add_rating(e);
    }
    NATION_AWARDS* england = a->get_group(ENGLAND_AWARDS_SLOT);
    dynamic_cast<MONTH_AWARD*>(england->award(4))->set_winner(staff_at(1), club_at(1), 8, 2001);
    const STAFF* people[3] = {staff_at(2), staff_at(3), nullptr};
    const CLUB* clubs[3] = {club_at(2), nullptr, nullptr};
    const int32_t values[3] = {4, 2, 0};
    for (int year = 2001; year <= 2002; ++year)
      dynamic_cast<YEAR_AWARD*>(a->get_award(0, 0))->set_result(make_year_result(year, people, clubs, values), 0);
    TEAM_AWARD* team = dynamic_cast<TEAM_AWARD*>(a->get_award(0, 1));
    for (int32_t p = 0; p < 6; ++p) team->offer_player(staff_at(p), club_at(p % 3), 7.0f, 0x0001 << (p % 7));
    team->set_season(2002);
    team->complete_team();
    TEAM_AWARD* week = dynamic_cast<TEAM_AWARD*>(england->award(2));
    week->offer_player(staff_at(4), club_at(1), 6.5f, 0x0240);
    week->set_dates(current_date, current_date, current_date);
    AWARD_SHORTLIST* list = dynamic_cast<YEAR_AWARD*>(a->get_award(1, 0))->get_shortlist();
    for (int32_t p = 0; p < 10 && p < db_staff_count; ++p) list->add_candidate(staff_at(p), club_at(p % 3), 10.0f - p);
    list->open_voting(current_date, 1, 0);
    recorded_message_boxes().clear();
    return a;
  }();
  return *m;
}

std::vector<uint8_t> file_of(const char* name) { return read_bytes(os_path(make_path("KV3_TEMP", name))); }

// Every chain of the awards, read as a screen reads it.
void read_every_chain(const AWARD_MANAGER& m) {
  for (int32_t s = 0; s < AWARD_GROUP_SLOTS; ++s) {
    const NATION_AWARDS* group = m.get_group(s);
    for (int i = 0; group && i < group->award_count(); ++i) {
      LLIST* list = nullptr;
      const AWARD* a = group->award(i);
      if (const auto* y = dynamic_cast<const YEAR_AWARD*>(a)) {
        if ((y->first_offset == -1) != (y->last_offset == -1)) __builtin_trap();
        list = y->get_past_results();
        if (y->last_offset != -1 && !list) __builtin_trap();
        if (const AWARD_SHORTLIST* sl = y->get_shortlist())
          for (int seat = 0; seat < AWARD_SEATS; ++seat)
            if (sl->seat_vote(seat) < -1 || sl->seat_vote(seat) >= sl->count()) __builtin_trap();
      } else if (const auto* t = dynamic_cast<const TEAM_AWARD*>(a)) {
        list = t->get_past_teams();
        for (const TEAM_AWARD_SLOT& slot : t->team().slots)
          if (slot.person != -1 && (slot.person < 0 || slot.person >= db_staff_count)) __builtin_trap();
      } else if (const auto* mo = dynamic_cast<const MONTH_AWARD*>(a)) {
        if (mo->months_in_use() > MONTH_AWARD_SLOTS) __builtin_trap();
        for (int k = 0; k < MONTH_AWARD_SLOTS; ++k)
          if (mo->month_data(k).person != -1 && !staff_at(mo->month_data(k).person)) __builtin_trap();
      }
      if (list) {
        list->clear();
        delete list;
      }
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  AWARD_MANAGER& m = manager();
  static const std::vector<uint8_t> seed = m.member_bytes();
  static const std::vector<uint8_t> years = file_of(PAST_YEAR_AWARDS_FILE);
  static const std::vector<uint8_t> teams = file_of(PAST_TEAM_AWARDS_FILE);
  std::vector<std::vector<uint8_t>> files{seed, years, teams};
  apply_edits(data, size, files);
  if (!write_bytes(os_path(make_path("KV3_TEMP", PAST_YEAR_AWARDS_FILE)), files[1]) ||
      !write_bytes(os_path(make_path("KV3_TEMP", PAST_TEAM_AWARDS_FILE)), files[2]))
    __builtin_trap();
  const std::vector<uint8_t> before = m.member_bytes();
  if (!m.load_member(files[0].data(), files[0].size())) {
    if (m.member_bytes() != before) __builtin_trap();
  } else {
    read_every_chain(m);
    const std::vector<uint8_t> again = m.member_bytes();
    if (!m.load_member(again.data(), again.size())) __builtin_trap();
    if (m.member_bytes() != again) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
