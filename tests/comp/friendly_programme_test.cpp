// The computer's pre-season programme on the keys world: the windows, the tournaments with
// their invitations, answers, competitions and cancellation, the tours and the planned
// single friendlies.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "comp/friendly.h"
#include "comp/friendly_programme.h"
#include "comp/league_stage.h"
#include "comp/mini_cup.h"
#include "comp/stadium.h"
#include "database/index_globals.h"
#include "game/comp_creators.h"
#include "platform/textutil.h"
#include "people/human_manager.h"
#include "store_world.h"
#include "support/boxes.h"

namespace {

// Day of the year handed to today() by build_day; window offsets in these tests are counted from
// it through base_date.
constexpr int kJuneBuildDay = 174;

// Puts the smaller club id first, so (7, 3) and (3, 7) both become {3, 7} and a set of pairs
// catches a repeated meeting whichever club is at home.
std::pair<int32_t, int32_t> ordered(int32_t a, int32_t b) { return {std::min(a, b), std::max(a, b)}; }

// Base fixture: a world with three playing nations, two English divisions and a fresh FRIENDLY
// object. Tests first call build_day to fix the dates, then either drive FRIENDLY directly or run
// single steps of a FRIENDLY_PROGRAMME built on it.
class FriendlyProgramme : public StoreWorld {
 protected:
  // The order matters: nations are flagged before the key nation table is built, the store is made
  // after the groups are known, and clubs change division before the divisions are run.
  void SetUp() override {
    StoreWorld::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so this check stops the
    // rest from running on a half-built world.
    if (HasFatalFailure()) return;
    // A fixed seed makes the random draws repeat from run to run; tests that need several outcomes
    // reseed in a loop.
    seed_random(2101);
    // Scotland and Holland in the game beside England.
    for (int32_t n : {idx::SCOTLAND, idx::HOLLAND}) db_nations[n].activity |= NATION_SELECTED;
    register_comp_hooks();
    ASSERT_EQ(create_key_nation_table(), 1);
    ASSERT_EQ(number_active_groups(), 1);
    delete store;  // its day lists follow the groups in the game
    store = new FIXTURE_MANAGER(2001, nullptr, 1);
    // Two divisions (clubs of one division never meet in a friendly), both running.
    const std::vector<int32_t> own = clubs_of(idx::ENGLAND);
    // The upper half of the list moves down a division: with 20 clubs, indexes 10 to 19. This is
    // why the tests pair own[0] with own[11], own[12] and own[13], as clubs that shared a division
    // could not meet.
    for (std::size_t i = own.size() / 2; i < own.size(); ++i) db_clubs[own[i]].division = idx::ENGLISH_FIRST_DIVISION;
    // National teams sit at the end of the club table, so subtracting their count limits the loop
    // to ordinary clubs.
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) run(db_clubs[c].division);
    // The class keyword makes the name mean the type even where something else called FRIENDLY is
    // in scope.
    friendly = new class FRIENDLY();
    made = friendly;
  }
  // Undone before the base class takes the world down. If SetUp returned early, made is still null
  // and deleting it does nothing.
  void TearDown() override {
    delete made;
    friendly = nullptr;
    // The configure screen test sets a seat that points into this world's staff, so the pointer
    // must not outlive it.
    set_drawing_seat(nullptr);
    StoreWorld::TearDown();
  }

  // The build day of the year; every played nation's last season ended three weeks before
  // and the next starts the given number of days later.
  void build_day(int year, int season_in = 60) {
    // With the default of 60 the season starts on offset 60 from base_date and the last one ended
    // on offset -21. Groups without a nation or outside the game keep their dates.
    today(kJuneBuildDay, year);
    friendly->base_date = current_date;
    for (int g = 0; g < KEY_NATION_GROUPS; ++g) {
      KEY_NATION& k = key_nations[g];
      if (k.nation < 0 || !is_group_active(g)) continue;
      k.season_start = current_date.add_days(static_cast<int16_t>(season_in));
      k.season_end = current_date.subtract_weeks(3);
    }
  }
  // Lists clubs of the nation that have a division, in club table order, so own[0] or own[11]
  // means the same club on each call while nations and divisions stay unchanged. The result is a
  // snapshot: changing a club's nation later does not alter it.
  std::vector<int32_t> clubs_of(int32_t nation) const {
    std::vector<int32_t> out;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].nation == nation && int32_t{db_clubs[c].division} >= 0) out.push_back(c);
    return out;
  }
  // A host of 0 or more marks a slot as taken; cancelling sets it back to -1. The pointers lead
  // into the FRIENDLY object and die with it.
  std::vector<const FRIENDLY_TOURNAMENT*> in_use() const {
    std::vector<const FRIENDLY_TOURNAMENT*> out;
    for (const FRIENDLY_TOURNAMENT& t : friendly->tournaments)
      if (t.host >= 0) out.push_back(&t);
    return out;
  }
  // Copies the matches in list order, so the result stays usable when the list changes. A list not
  // yet created counts as empty.
  std::vector<FRIENDLY_MATCH> matches() const {
    std::vector<FRIENDLY_MATCH> out;
    for (LLIST_NODE* n = friendly->matches ? friendly->matches->first : nullptr; n; n = n->next)
      out.push_back(*static_cast<FRIENDLY_MATCH*>(n->data));
    return out;
  }
  // A new entry of the host and three invited clubs, its date the given days ahead.
  FRIENDLY_TOURNAMENT* entry(int kind, int32_t host, std::vector<int32_t> invited, int days_ahead = 20) {
    // Slot 0 is the host, so invited[i] lands in slot i + 1: own[12] as the second invitee is
    // answer[2] and clubs[2]. Missing invitees stay null and those past the third are ignored.
    CLUB* clubs[FRIENDLY_TOURNAMENT_CLUBS] = {club_at(host), nullptr, nullptr, nullptr};
    for (std::size_t i = 0; i < invited.size() && i < 3; ++i) clubs[i + 1] = club_at(invited[i]);
    const bool cup = kind == FRIENDLY_TYPE_CUP;
    FRIENDLY_TOURNAMENT* t =
        friendly->new_tournament_entry(clubs[0], kind, cup ? 0 : 3, 1, 0, cup ? 1 : 0, 4, clubs, cup ? "Cup" : "League");
    // The date is filled in afterwards and counts from current_date, so the clock must be set
    // before entry is called. A null entry is handed back for the caller to check.
    if (t) t->date = current_date.add_days(static_cast<int16_t>(days_ahead));
    return t;
  }
  int count_news(const STAFF* manager, int32_t type) const {
    int n = 0;
    for (const NEWS_ITEM& item : news->copy_category(manager, 0))
      if (item.type == type) ++n;
    return n;
  }

  // Owns the object that the global friendly points to. A test that replaces one must replace
  // both, or TearDown would delete the wrong object.
  class FRIENDLY* made = nullptr;
};

// Guards the fixture itself: later tests rely on exactly these three nations and on enough clubs
// in each to find opponents.
TEST_F(FriendlyProgramme, ThreeNationsAreInTheGame) {
  std::set<int32_t> active;
  for (int g = 0; g < KEY_NATION_GROUPS; ++g)
    if (key_nations[g].nation >= 0 && is_group_active(g)) active.insert(key_nations[g].nation);
  EXPECT_EQ(active, (std::set<int32_t>{idx::ENGLAND, idx::SCOTLAND, idx::HOLLAND}));
  EXPECT_GE(clubs_of(idx::SCOTLAND).size(), 8u);
  EXPECT_GE(clubs_of(idx::HOLLAND).size(), 6u);
}

// Both windows end seven days before the season: 60 - 7 = 53 and 25 - 7 = 18. The start is 25 days
// before the season in the first case, but 3 instead of 0 in the second, so a near season leaves a
// shorter window.
TEST_F(FriendlyProgramme, WindowsEndAWeekBeforeTheSeason) {
  struct CASE {
    int season_in, first, last;
  };
  for (const CASE c : {CASE{60, 35, 53}, CASE{25, 3, 18}}) {
    build_day(2001, c.season_in);
    FRIENDLY_PROGRAMME p(*friendly);
    p.collect_clubs();
    p.set_club_windows();
    std::vector<int32_t> three = clubs_of(idx::ENGLAND);
    for (int32_t n : {idx::SCOTLAND, idx::HOLLAND})
      for (int32_t club : clubs_of(n)) three.push_back(club);
    for (int32_t club : three) {
      const PROGRAMME_CLUB* r = p.record_of(club);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->window_start, c.first);
      EXPECT_EQ(r->window_end, c.last);
      // Integer division: a reputation of 5000 gives level 10 and 9500 gives 19. The unary plus
      // makes a plain value of the field, because the gtest macros take their arguments by
      // reference.
      EXPECT_EQ(+r->level, db_clubs[club].reputation / 500);
    }
  }
}

TEST_F(FriendlyProgramme, RecordsInLevelAndNationOrder) {
  build_day(2001);
  FRIENDLY_PROGRAMME p(*friendly);
  p.collect_clubs();
  ASSERT_FALSE(p.records.empty());
  // Neighbours are compared from index 1, which proves the whole list runs from high to low level;
  // equal levels may stand in either order.
  for (std::size_t i = 1; i < p.records.size(); ++i) EXPECT_GE(p.records[i - 1].level, p.records[i].level);
  for (std::size_t i = 1; i < p.by_nation.size(); ++i) {
    const PROGRAMME_CLUB* a = p.by_nation[i - 1];
    const PROGRAMME_CLUB* b = p.by_nation[i];
    // Nation ascending is the first key, and level descending decides within one nation.
    EXPECT_TRUE(a->nation < b->nation || (a->nation == b->nation && a->level >= b->level));
  }
  for (const PROGRAMME_CLUB& r : p.records) EXPECT_FALSE(is_national_team(club_at(r.club)));
  // Nor are the all-star sides, whom the world places in the major league.
  for (const int32_t* side : {&idx::MLS_ALL_STARS_EAST, &idx::MLS_ALL_STARS_WEST}) {
    ASSERT_NE(club_at(*side), nullptr);
    // The side has a division like an ordinary club, so having one is not enough to be collected;
    // the programme must leave these sides out by itself.
    EXPECT_GE(int32_t{club_at(*side)->division}, 0);
    for (const PROGRAMME_CLUB& r : p.records) EXPECT_NE(r.club, *side);
  }
}

// Runs the same eight seeds for both years. The sums are compared because a single seed may yield
// no tournament even in 2001.
TEST_F(FriendlyProgramme, NoComputerTournamentsIn2000) {
  int in_2000 = 0, in_2001 = 0;
  for (int seed = 1; seed <= 8; ++seed) {
    for (int year : {2000, 2001}) {
      // Old entries are cancelled while the store that holds their fixtures still exists; only
      // then is it replaced by one for the new year.
      for (FRIENDLY_TOURNAMENT& t : friendly->tournaments) friendly->cancel_tournament(&t, 1);
      delete store;
      store = new FIXTURE_MANAGER(year, nullptr, 1);
      // Reseeded for each year, so both years start from the same random sequence and differ by
      // the date alone.
      seed_random(seed);
      build_day(year);
      friendly->build_preseason_programme();
      (year == 2000 ? in_2000 : in_2001) += static_cast<int>(in_use().size());
    }
  }
  EXPECT_EQ(in_2000, 0);
  EXPECT_GT(in_2001, 0);
}

// A computer club's invitation waits as sent, while a human manager is told by a news item of type
// 9 and his slot gets its own state.
TEST_F(FriendlyProgramme, AComputerTournamentInvitesAndTellsTheHumanInvitee) {
  build_day(2001);
  const std::vector<int32_t> own = clubs_of(idx::ENGLAND);
  // Every club but the strongest few has a human manager only after the build: make one
  // invitee human now and invite him by hand.
  STAFF* human = make_human_manager(own[12]);
  FRIENDLY_TOURNAMENT* t = entry(FRIENDLY_TYPE_CUP, own[0], {own[11], own[12], own[13]});
  ASSERT_NE(t, nullptr);
  friendly->send_tournament_invitations(t);
  EXPECT_EQ(+t->answer[1], INVITATION_SENT);
  EXPECT_EQ(+t->answer[2], INVITATION_HUMAN_TOLD);
  EXPECT_EQ(count_news(human, 9), 1);
  ASSERT_NE(friendly->tournament_queue, nullptr);
  EXPECT_EQ(friendly->tournament_queue->count, 1);
  // Sending again must keep a single queue entry, otherwise one tournament would be handled twice
  // in a day.
  friendly->send_tournament_invitations(t);  // moved to the end, not twice
  EXPECT_EQ(friendly->tournament_queue->count, 1);
}

// The season is 60 days off, so the tournament dates must fall within offsets 35 to 53. Earlier
// rounds are cancelled first, so in_use lists the current build alone.
TEST_F(FriendlyProgramme, TheBuildMakesTournamentsOfFourWithinTheWindows) {
  int made_count = 0;
  for (int seed = 1; seed <= 6; ++seed) {
    for (FRIENDLY_TOURNAMENT& t : friendly->tournaments) friendly->cancel_tournament(&t, 1);
    seed_random(seed);
    build_day(2001);
    friendly->build_preseason_programme();
    for (const FRIENDLY_TOURNAMENT* t : in_use()) {
      ++made_count;
      std::set<int32_t> clubs;
      for (int i = 0; i < 4; ++i) clubs.insert(int32_t{t->clubs[i]});
      // Four distinct values prove no club is entered twice, and the check for -1 proves that none
      // of the four is an empty slot.
      EXPECT_EQ(clubs.size(), 4u);
      EXPECT_EQ(clubs.count(-1), 0u);
      const int offset = t->date.days_between(friendly->base_date);
      EXPECT_GE(std::abs(offset), 35);
      EXPECT_LE(std::abs(offset), 53);
      EXPECT_TRUE(t->kind == FRIENDLY_TYPE_CUP || t->kind == FRIENDLY_TYPE_LEAGUE);
    }
  }
  EXPECT_GT(made_count, 0);
}

TEST_F(FriendlyProgramme, ADecliningInviteeIsReplacedAndAskedTheNextDay) {
  build_day(2001);
  const std::vector<int32_t> own = clubs_of(idx::ENGLAND);
  // A weak host: the strong invitee declines.
  db_clubs[own[0]].reputation = 4000;
  // Reputation 9500 against the host's 4000 is level 19 against level 8, wide enough for a
  // refusal.
  db_clubs[own[11]].reputation = 9500;
  db_clubs[own[11]].average_attendance = 0;
  FRIENDLY_TOURNAMENT* t = entry(FRIENDLY_TYPE_CUP, own[0], {own[11], own[12], own[13]});
  ASSERT_NE(t, nullptr);
  // One pass takes in the answers: the decliner leaves slot 1, a new club from the host's nation
  // takes it and is marked as sent. Its answer waits for the next pass, so no competition can
  // exist yet.
  friendly->create_tournament(t, 1, nullptr);
  EXPECT_NE(+t->clubs[1], own[11]);
  ASSERT_GE(+t->clubs[1], 0);
  EXPECT_EQ(+t->answer[1], INVITATION_SENT);
  EXPECT_EQ(int32_t{db_clubs[+t->clubs[1]].nation}, idx::ENGLAND);
  EXPECT_NE(+t->clubs[1], own[0]);
  EXPECT_NE(+t->clubs[1], own[12]);
  EXPECT_NE(+t->clubs[1], own[13]);
  EXPECT_EQ(friendly->tournament_comps[t->index], nullptr);
  // The next day's answers take in the new invitee.
  const int32_t replacement = t->clubs[1];
  friendly->create_tournament(t, 1, nullptr);
  // The replacement may decline in turn and be replaced again, so either outcome proves that its
  // invitation was answered.
  EXPECT_TRUE(t->answer[1] == INVITATION_ACCEPTED || t->clubs[1] != replacement);
}

// Five English clubs remain, own[0] to own[4], and four are ruled out, which leaves own[4] as the
// sole valid choice. Twenty seeds cover the random pick.
TEST_F(FriendlyProgramme, AReplacementIsNeverTheHostAnEntrantOrTheDecliner) {
  build_day(2001);
  const std::vector<int32_t> own = clubs_of(idx::ENGLAND);
  // Only the host, the entrants and the decliner remain in the host's nation.
  for (std::size_t i = 5; i < own.size(); ++i) db_clubs[own[i]].nation = idx::SPAIN;
  for (int seed = 1; seed <= 20; ++seed) {
    seed_random(seed);
    FRIENDLY_TOURNAMENT* t = entry(FRIENDLY_TYPE_CUP, own[0], {own[1], own[2], own[3]});
    ASSERT_NE(t, nullptr);
    t->clubs[1] = -1;
    t->answer[1] = INVITATION_NONE;
    // The decliner is passed separately because its slot has been emptied, so the tournament
    // itself no longer shows who refused.
    friendly->replace_invitee(t, 1, own[1]);
    // A draw may end without a club, so an empty slot is accepted here; what must not happen is a
    // wrong club.
    if (t->clubs[1] >= 0) {
      EXPECT_EQ(+t->clubs[1], own[4]);
    }
    // Gives the slot back, so the next seed starts without this entry.
    friendly->cancel_tournament(t, 1);
  }
  // With the fourth club gone too nobody is left: the slot stays empty.
  db_clubs[own[4]].nation = idx::SPAIN;
  for (int seed = 1; seed <= 20; ++seed) {
    seed_random(seed);
    FRIENDLY_TOURNAMENT* t = entry(FRIENDLY_TYPE_CUP, own[0], {own[1], own[2], own[3]});
    t->clubs[1] = -1;
    t->answer[1] = INVITATION_NONE;
    friendly->replace_invitee(t, 1, own[1]);
    EXPECT_EQ(+t->clubs[1], -1);
    friendly->cancel_tournament(t, 1);
  }
}

// Four clubs of one standing, all free: every invitee accepts.
class FriendlyTournament : public FriendlyProgramme {
 protected:
  // Stadiums come after the base world. The global is a plain pointer, while venues owns the
  // manager.
  void SetUp() override {
    FriendlyProgramme::SetUp();
    venues = std::make_unique<STADIUM_MANAGER>();
    stadium_manager = venues.get();
  }
  void TearDown() override {
    // The global is cleared before its object is freed, so nothing reaches a dead manager while
    // the base fixture is taken down.
    stadium_manager = nullptr;
    venues.reset();
    FriendlyProgramme::TearDown();
  }
  // Resets the dates, refills own and returns the tournament after one answering pass. All four
  // clubs stand at 5000, so the three invitees accept at once and that pass also makes the
  // competition. Returns null if no entry was made.
  FRIENDLY_TOURNAMENT* accepted(int kind) {
    build_day(2001);
    own = clubs_of(idx::ENGLAND);
    for (int i : {0, 11, 12, 13}) db_clubs[own[static_cast<std::size_t>(i)]].reputation = 5000;
    FRIENDLY_TOURNAMENT* t = entry(kind, own[0], {own[11], own[12], own[13]});
    if (t) friendly->create_tournament(t, 1, nullptr);
    return t;
  }
  std::vector<int32_t> own;
  std::unique_ptr<STADIUM_MANAGER> venues;
};

TEST_F(FriendlyTournament, TheCompetitionTakesItsSpareRecordAndIsRegistered) {
  for (int kind : {FRIENDLY_TYPE_CUP, FRIENDLY_TYPE_LEAGUE}) {
    FRIENDLY_TOURNAMENT* t = accepted(kind);
    ASSERT_NE(t, nullptr);
    for (int s = 1; s < 4; ++s) EXPECT_EQ(+t->answer[s], INVITATION_ACCEPTED) << kind;
    COMP* comp = friendly->tournament_comps[t->index];
    ASSERT_NE(comp, nullptr) << kind;
    EXPECT_NE(+t->comp_slot, 0u);
    // Each tournament slot has its own competition record, found by offset: index 2 uses
    // first_tournament_id + 2.
    const int32_t record_id = friendly->first_tournament_id + t->index;
    EXPECT_EQ(comp->record_id, record_id);
    EXPECT_EQ(comp_object(record_id), comp);
    if (kind == FRIENDLY_TYPE_CUP) {
      EXPECT_NE(dynamic_cast<MINI_CUP*>(comp), nullptr);
    } else {
      EXPECT_NE(dynamic_cast<MINI_LEAGUE*>(comp), nullptr);
    }
    const COMP_RECORD* record = comp_at(record_id);
    EXPECT_STREQ(record->abbreviation, "Fr");
    EXPECT_STREQ(record->name, t->name);
    EXPECT_EQ(int32_t{record->nation}, idx::ENGLAND);
    EXPECT_EQ(int32_t{record->colours[0]}, int32_t{db_clubs[own[0]].home_colours[0]});
    EXPECT_EQ(int32_t{record->colours[1]}, int32_t{db_clubs[own[0]].home_colours[1]});
    EXPECT_EQ(+record->reputation, 0);
    EXPECT_EQ(comp->scope, SCOPE_NATION_CLUBS);
    // The first day's matches are in the store.
    LLIST out;
    out.init();
    // The same day at both ends limits the search to the opening day, when four clubs play two
    // matches.
    store->get_fixtures_between(t->date.get_day_of_year(), 2001, t->date.get_day_of_year(), 2001, -1, &out, record_id,
                                -2, -1);
    EXPECT_EQ(out.count, 2) << kind;
    out.clear();
    // Cancelling takes the competition off its record and frees the slot, which leaves a clean
    // start for the next kind in the loop.
    friendly->cancel_tournament(t, 1);
    EXPECT_EQ(comp_object(record_id), nullptr);
    EXPECT_EQ(+t->host, -1);
  }
}

// Each answer reaches the host as news of type 10, with the host in params[0], the answer in
// params[4] and the tournament index in params[5].
TEST_F(FriendlyTournament, AHumanHostHearsEveryAnswer) {
  build_day(2001);
  own = clubs_of(idx::ENGLAND);
  STAFF* human = make_human_manager(own[0]);
  for (int i : {0, 11, 12}) db_clubs[own[static_cast<std::size_t>(i)]].reputation = 5000;
  db_clubs[own[13]].reputation = 9500;
  db_clubs[own[13]].average_attendance = 0;
  FRIENDLY_TOURNAMENT* t = entry(FRIENDLY_TYPE_LEAGUE, own[0], {own[11], own[12], own[13]});
  ASSERT_NE(t, nullptr);
  friendly->create_tournament(t, 1, nullptr);
  std::multiset<int32_t> answers;
  for (const NEWS_ITEM& item : news->copy_category(human, 0))
    if (item.type == 10) {
      answers.insert(int32_t{item.params[4]});
      EXPECT_EQ(+item.params[0], own[0]);
      EXPECT_EQ(+item.params[5], +t->index);
    }
  // Two acceptances (3) and one refusal (4) from the club at 9500. A multiset keeps the repeated 3
  // and ignores the order of the news.
  EXPECT_EQ(answers, (std::multiset<int32_t>{3, 3, 4}));
  // A human host fills the declined slot himself: no replacement, no competition.
  EXPECT_EQ(+t->clubs[3], -1);
  EXPECT_EQ(friendly->tournament_comps[t->index], nullptr);
}

TEST_F(FriendlyTournament, TheDailyStepAsksTheReplacementTheNextDay) {
  build_day(2001);
  // Moves the clock only; base_date and the season dates stay as build_day left them. The entry
  // made below is then dated day 170.
  today(150, 2001);
  own = clubs_of(idx::ENGLAND);
  // With every other club at 5000, whichever club is drawn as replacement is close enough to the
  // host's 4000 to accept on the second day.
  for (int32_t c : own) db_clubs[c].reputation = 5000;
  db_clubs[own[0]].reputation = 4000;
  db_clubs[own[11]].reputation = 9500;
  db_clubs[own[11]].average_attendance = 0;
  FRIENDLY_TOURNAMENT* t = entry(FRIENDLY_TYPE_CUP, own[0], {own[11], own[12], own[13]});
  ASSERT_NE(t, nullptr);
  friendly->send_tournament_invitations(t);
  // Day 150: the refusal is replaced and the others accept, but the open answer holds back the
  // competition. Day 151 asks the same replacement, and its acceptance completes the field.
  friendly->daily_update(current_date, 1);
  const int32_t replacement = t->clubs[1];
  ASSERT_GE(replacement, 0);
  EXPECT_NE(replacement, own[11]);
  EXPECT_EQ(+t->answer[1], INVITATION_SENT);
  EXPECT_EQ(+t->answer[2], INVITATION_ACCEPTED);
  EXPECT_EQ(friendly->tournament_comps[t->index], nullptr);
  today(151, 2001);
  friendly->daily_update(current_date, 1);
  EXPECT_EQ(+t->clubs[1], replacement);
  EXPECT_EQ(+t->answer[1], INVITATION_ACCEPTED);
  EXPECT_NE(friendly->tournament_comps[t->index], nullptr);
}

TEST_F(FriendlyTournament, CancelledOnItsFirstDayThatDaysMatchesStayAsFriendlies) {
  for (int kind : {FRIENDLY_TYPE_CUP, FRIENDLY_TYPE_LEAGUE}) {
    FRIENDLY_TOURNAMENT* t = accepted(kind);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(friendly->tournament_comps[t->index], nullptr);
    const int32_t record_id = friendly->first_tournament_id + t->index;
    const DATE first = t->date;
    // The clock stands on the opening day, so that day's matches are due. The cancel call passes 0
    // here, where the other tests pass 1; the matches then move to the general friendly
    // competition with stage -1.
    current_date = first;
    friendly->cancel_tournament(t, 0);
    int kept = 0, left = 0;
    for (int32_t club : {own[0], own[11], own[12], own[13]}) {
      for (const FIXTURE& f : fixtures_of(club)) {
        if (int32_t{f.comp_id} == record_id) ++left;
        if (int32_t{f.comp_id} == idx::FRIENDLY) {
          ++kept;
          EXPECT_EQ(int{f.day}, first.get_day_of_year());
          EXPECT_EQ(+f.stage, -1);
        }
      }
    }
    EXPECT_EQ(left, 0) << kind;
    EXPECT_EQ(kept, 4) << kind;  // two matches, each seen from both clubs
    // Removes the kept friendlies, or the second kind would count those of the first as well. The
    // next accepted call puts the clock back to the build day.
    for (int32_t club : {own[0], own[11], own[12], own[13]})
      for (const FIXTURE& f : fixtures_of(club)) store->remove_fixture(&f);
  }
}

// The touring club plays away on days 0, 2 and 4 from its first match and is the initiator of each
// one.
TEST_F(FriendlyProgramme, ATourOfThreeHostsTakesSevenDays) {
  build_day(2001);
  FRIENDLY_PROGRAMME p(*friendly);
  p.collect_clubs();
  p.set_club_windows();
  const std::vector<int32_t> own = clubs_of(idx::ENGLAND);
  PROGRAMME_CLUB* touring = p.record_of(own[0]);
  // The records belong to p, so these pointers hold only while p lives and its record list is left
  // alone.
  PROGRAMME_CLUB* hosts[3] = {p.record_of(own[11]), p.record_of(own[12]), p.record_of(own[13])};
  p.schedule_tour(touring, hosts, 3);
  const std::vector<FRIENDLY_MATCH> made = matches();
  ASSERT_EQ(made.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const FRIENDLY_MATCH& m = made[static_cast<std::size_t>(i)];
    EXPECT_EQ(+m.initiator, own[0]);
    EXPECT_EQ(+m.away, own[0]);
    EXPECT_EQ(+m.home, hosts[i]->club);
    EXPECT_EQ(m.date.days_between(made[0].date), 2 * i);
    EXPECT_TRUE(hosts[i]->busy_on(m.date));
    EXPECT_TRUE(touring->busy_on(m.date));
  }
  const int first = made[0].date.days_between(friendly->base_date);
  EXPECT_GE(first, touring->window_start);
  // The whole seven days must fit in the window: with an end at 53, the latest first match is on
  // offset 46.
  EXPECT_LE(first + 7, touring->window_end);
  ASSERT_NE(friendly->decision_queue, nullptr);
  // Each tour match is still a request, so all three wait in the queue for the host's decision.
  EXPECT_EQ(friendly->decision_queue->count, 3);
}

TEST_F(FriendlyProgramme, PlannedFriendliesHaveTheWeakerClubAtHomeAndNoPairTwice) {
  for (int seed = 1; seed <= 5; ++seed) {
    seed_random(seed);
    build_day(2001);
    FRIENDLY_PROGRAMME p(*friendly);
    p.collect_clubs();
    p.set_club_windows();
    p.plan_club_friendlies();
    ASSERT_GT(friendly->planned_count, 0);
    std::set<std::pair<int32_t, int32_t>> pairs;
    std::map<int32_t, std::vector<DATE>> days;
    for (int i = 0; i < friendly->planned_count; ++i) {
      const PLANNED_FRIENDLY row = friendly->planned[i];
      if (i) {
        // Rows must be in date order, because announcing walks them with a cursor and looks for
        // those that have come due.
        EXPECT_FALSE(row.date.is_before(friendly->planned[i - 1].date));
      }
      const PROGRAMME_CLUB* home = p.record_of(row.home);
      const PROGRAMME_CLUB* away = p.record_of(row.away);
      ASSERT_TRUE(home && away);
      // The club of lower level is at home; on equal levels the home club must be the one that
      // asked.
      EXPECT_LE(home->level, away->level);
      if (home->level == away->level) {
        EXPECT_EQ(+row.initiator, +row.home);
      }
      EXPECT_TRUE(row.initiator == row.home || row.initiator == row.away);
      EXPECT_TRUE(pairs.insert(ordered(row.home, row.away)).second) << "a pair twice";
      for (int32_t c : {row.home, row.away}) {
        // More than one day apart in either direction: a club with a match on offset 40 may play
        // again on 42, not on 41. Same-day clashes fail too.
        for (const DATE& d : days[c]) EXPECT_GT(std::abs(d.days_between(row.date)), 1);
        days[c].push_back(row.date);
      }
      const int offset = row.date.days_between(friendly->base_date);
      EXPECT_GE(offset, 35);
      EXPECT_LE(offset, 53);
    }
  }
}

TEST_F(FriendlyProgramme, PlannedFriendliesAreRequestedAWeekAhead) {
  build_day(2001);
  FRIENDLY_PROGRAMME p(*friendly);
  p.collect_clubs();
  p.set_club_windows();
  p.plan_club_friendlies();
  ASSERT_GT(friendly->planned_count, 0);
  // The rows are sorted, so the first one carries the earliest date, and due collects each row
  // that shares it.
  const DATE day = friendly->planned[0].date;
  std::vector<PLANNED_FRIENDLY> due;
  for (int i = 0; i < friendly->planned_count; ++i)
    if (friendly->planned[i].date.same_day_as(day)) due.push_back(friendly->planned[i]);
  // Eight days ahead is one day too early and must create nothing; at exactly seven days the rows
  // of that date become match requests in the same order.
  current_date = day.subtract_days(8);
  friendly->announce_planned_friendlies();
  EXPECT_TRUE(matches().empty());
  current_date = day.subtract_days(7);
  friendly->announce_planned_friendlies();
  const std::vector<FRIENDLY_MATCH> made = matches();
  ASSERT_EQ(made.size(), due.size());
  for (std::size_t i = 0; i < due.size(); ++i) {
    EXPECT_TRUE(made[i].date.same_day_as(day));
    EXPECT_EQ(+made[i].initiator, +due[i].initiator);
    EXPECT_EQ(+made[i].home, +due[i].home);
    EXPECT_EQ(+made[i].away, +due[i].away);
  }
  // The cursor stands on the first row not yet requested: with three rows due it is 3, so a later
  // call goes on from there.
  EXPECT_EQ(friendly->planned_cursor, static_cast<int32_t>(due.size()));
}

TEST_F(FriendlyProgramme, ReachFollowsTheReputation) {
  build_day(2001);
  const std::vector<int32_t> own = clubs_of(idx::ENGLAND);
  // Every nation a possible tour nation; Brazil on another continent.
  for (int32_t n = 0; n < db_nation_count; ++n) {
    // All nations get equal values, so what varies between the two cases is the club's own
    // reputation.
    db_nations[n].value_134 = 20;
    db_nations[n].professional_level = 1;
    db_nations[n].nation_class = 2;
    db_nations[n].reputation = 5000;
  }
  FRIENDLY_PROGRAMME p(*friendly);
  p.collect_clubs();
  PROGRAMME_CLUB* club = p.record_of(own[0]);
  ASSERT_NE(club, nullptr);
  struct CASE {
    int reputation;
    bool tours, abroad, other_continent;
  };
  for (const CASE c : {CASE{1999, false, false, false}, CASE{8000, true, true, true}}) {
    // The clubs are not collected again, so both cases work on the same record and differ in the
    // reputation stored with the club.
    db_clubs[own[0]].reputation = static_cast<int16_t>(c.reputation);
    std::set<int32_t> tour_nations, opponent_nations;
    // The choice is random, so 200 seeds gather the nations that can come up. For the low
    // reputation the sets must hold no tour nation and no opponent from outside England.
    for (int seed = 1; seed <= 200; ++seed) {
      seed_random(seed);
      const int32_t n = p.choose_tour_nation(*club);
      if (n >= 0) tour_nations.insert(n);
      // Emptied for each seed, so opponents noted earlier cannot narrow the search.
      club->opponents.clear();
      if (const PROGRAMME_CLUB* u = p.find_opponent(club, club->level, nullptr)) opponent_nations.insert(u->nation);
    }
    EXPECT_EQ(!tour_nations.empty(), c.tours) << c.reputation;
    EXPECT_EQ(tour_nations.count(idx::ENGLAND), 0u);
    EXPECT_EQ(tour_nations.count(idx::BRAZIL) > 0, c.other_continent) << c.reputation;
    if (!c.abroad) {
      EXPECT_EQ(opponent_nations, (std::set<int32_t>{idx::ENGLAND})) << c.reputation;
    }
  }
}

// Checks the parts of the build together: no two clubs may meet twice across tournaments, tours
// and planned friendlies.
TEST_F(FriendlyProgramme, ABuildDayOnThreeNations) {
  int tours = 0;
  std::set<int32_t> planned_nations;
  for (int seed = 1; seed <= 6; ++seed) {
    for (FRIENDLY_TOURNAMENT& t : friendly->tournaments) friendly->cancel_tournament(&t, 1);
    // Cancelling clears the tournaments only, so a new object is needed to drop the matches and
    // planned rows of the previous seed. The cancelling comes first, while the old object can
    // still release its competitions.
    delete made;
    friendly = made = new class FRIENDLY();
    seed_random(seed);
    build_day(2001);
    friendly->build_preseason_programme();
    std::set<std::pair<int32_t, int32_t>> pairs;
    // Shared by all three sources below, so a tour match that repeats a tournament pairing is
    // caught as well.
    auto meet = [&](int32_t a, int32_t b) { EXPECT_TRUE(pairs.insert(ordered(a, b)).second) << a << " " << b; };
    for (const FRIENDLY_TOURNAMENT* t : in_use())
      for (int i = 0; i < 4; ++i)
        for (int k = 0; k < i; ++k) meet(t->clubs[i], t->clubs[k]);
    std::map<int32_t, std::vector<FRIENDLY_MATCH>> by_tourist;
    for (const FRIENDLY_MATCH& m : matches()) {
      meet(m.home, m.away);
      // Right after the build the match list holds tour matches alone: the visitor is the
      // initiator and comes from another nation. Planned friendlies are still rows in their own
      // table.
      EXPECT_EQ(+m.initiator, +m.away);
      EXPECT_NE(int32_t{db_clubs[+m.home].nation}, int32_t{db_clubs[+m.away].nation});
      by_tourist[+m.away].push_back(m);
    }
    for (const auto& [club, dates] : by_tourist) {
      ++tours;
      // Tour matches lie two days apart, so each offset from the first is even, such as 0, 2 and
      // 4.
      for (std::size_t i = 1; i < dates.size(); ++i) EXPECT_EQ(dates[i].date.days_between(dates[0].date) % 2, 0);
    }
    for (int i = 0; i < friendly->planned_count; ++i) {
      const PLANNED_FRIENDLY row = friendly->planned[i];
      meet(row.home, row.away);
      planned_nations.insert(int32_t{db_clubs[row.home].nation});
      planned_nations.insert(int32_t{db_clubs[row.away].nation});
    }
  }
  EXPECT_GT(tours, 0);
  // Each count on a set is 0 or 1, so a sum of 3 means that all three nations had planned
  // friendlies.
  EXPECT_EQ(planned_nations.count(idx::ENGLAND) + planned_nations.count(idx::SCOTLAND) + planned_nations.count(idx::HOLLAND), 3u);
}

TEST_F(FriendlyProgramme, TheConfigureScreenInvitesAndRemovesClubs) {
  build_day(2001);
  const std::vector<int32_t> own = clubs_of(idx::ENGLAND);
  {
    // The recorder lives for this block, so its count covers the one call inside it.
    BoxRecorder boxes;
    friendly->change_invitation(club_at(own[1]), 1);  // no tournament on the screen
    EXPECT_EQ(boxes.count(), 1u);
  }
  FRIENDLY_TOURNAMENT* t = entry(FRIENDLY_TYPE_LEAGUE, own[0], {});
  ASSERT_NE(t, nullptr);
  // The flag and the seat's club together lead change_invitation to this tournament, since the
  // call itself names only the invited club.
  t->awaiting_screen = 1;
  STAFF* seat = &db_staff[db_staff_count - 1];
  seat->club = own[0];
  set_drawing_seat(seat);
  friendly->change_invitation(club_at(own[11]), 1);
  friendly->change_invitation(club_at(own[12]), 1);
  EXPECT_EQ(+t->clubs[1], own[11]);
  EXPECT_EQ(+t->clubs[2], own[12]);
  EXPECT_EQ(+t->answer[1], INVITATION_SENT);
  {
    BoxRecorder boxes;
    // A second invitation is refused with a box instead of taking another slot.
    friendly->change_invitation(club_at(own[11]), 1);  // already invited
    EXPECT_EQ(boxes.count(), 1u);
  }
  friendly->change_invitation(club_at(own[11]), 0);
  EXPECT_EQ(+t->clubs[1], -1);
  EXPECT_EQ(+t->answer[1], INVITATION_NONE);
  // Slots 1 and 3 are both empty now, and the new club must take the lower one.
  friendly->change_invitation(club_at(own[13]), 1);
  EXPECT_EQ(+t->clubs[1], own[13]);
}

}  // namespace
