// The seats' searches and scout requests: the slots of a new set, the member through a
// save and the damaged members refused, the assignments following a club's scouts, the
// evening pass over the requests and the scout reports it sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "club/finance.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/staff_contract.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/people_world.h"
#include "people/scout_manager.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "search/player_search.h"
#include "search/search_edit_session.h"
#include "state/game_globals.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {
// Drives the global scout manager through a small world in which seat 0 manages club 0 and person
// kPlayer is the one being scouted. The tests hire scouts, move current_date and time_slot, call
// the manager and read the outcome from its getters, its member bytes or the news sent to seat 0.
// A request waits in the manager until daily_update reports on it or drops it. A hired scout
// reaches a search through validate_assignments, so that call follows a change of the club's
// scouts.
constexpr int kScoutA = 2, kScoutB = 3, kScoutC = 4, kScoutD = 6, kPlayer = 5;

// The message box sink, the date and the time slot are globals that outlive a test, so SetUp keeps
// their old values in the saved_ members and TearDown puts them back.
class ScoutWorld : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    saved_sink_ = message_box_sink();
    set_message_box_sink(MessageBoxSink::record);
    saved_date_ = current_date;
    saved_slot_ = time_slot;
    current_date = DATE(1, 1, 2001, -1);
    time_slot = TIME_EVENING;
    seat_ = seat_person_index(0);
    STAFF* manager = person(seat_);
    manager->seat_state = SEAT_ACTIVE;
    manager->club = 0;
    club(0)->manager = seat_;
    club(0)->reputation = 6000;
    club(1)->reputation = 5000;
    // The scout manager is made after the news it sends its reports to, and TearDown takes the two
    // down in the opposite order.
    create_contract_manager();
    create_news();
    create_scout_manager();
  }
  void TearDown() override {
    destroy_scout_manager();
    destroy_news();
    // The list of watched clubs is global and shared by the managers a test makes, so it is
    // emptied here for the next test.
    scout_target_clubs().free_nodes();
    scout_target_clubs().init();
    current_date = saved_date_;
    time_slot = saved_slot_;
    recorded_message_boxes().clear();
    set_message_box_sink(saved_sink_);
    PeopleWorld::TearDown();
  }
  // A scout is linked from two sides: the club's scouts array holds his index, and his own record
  // names the club and job 9. Tests that end a hiring have to undo both sides.
  void hire_scout(int who, int place) {
    club(0)->scouts[place] = who;
    person(who)->club = 0;
    person(who)->club_job = 9;
  }
  // A player of club 1 with the squad status, aged 17.
  STAFF* player_of_club_1(int status) {
    STAFF* p = person(kPlayer);
    p->club = 1;
    p->club_job = 11;
    p->age = 17;
    STAFF_CONTRACT* c = contract_manager->add_contract(p, club(1), 1000);
    if (c) set_squad_status(*c, status);
    return p;
  }
  // Filters category 0 of the seat's news by type, so that other kinds of item there do not
  // disturb the counts.
  std::vector<NEWS_ITEM> reports() const {
    std::vector<NEWS_ITEM> out;
    for (const NEWS_ITEM& i : news->copy_category(person(seat_), 0))
      if (i.type == NEWS_SCOUT_REPORT) out.push_back(i);
    return out;
  }
  STAFF* person(int i) const { return &db_staff[i]; }
  int seat_ = 0;
  DATE saved_date_;
  uint8_t saved_slot_ = 0;
  MessageBoxSink saved_sink_ = MessageBoxSink::log;
};

SCOUT_REPORT report_by(int scout, int current, int potential) {
  SCOUT_REPORT r;
  // Zeroing comes first so that the fields a test does not set have a known value; the cast marks
  // the raw fill as intended.
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  make_value_record(&db_staff[kPlayer], &r.player);
  make_value_record(&db_staff[scout], &r.scout);
  // Zero would name competition 0, which the match paragraph test uses as a real one, so a report
  // without a match needs -1.
  r.match.competition = -1;
  r.receiving_club = 0;
  r.age = 17;
  r.current_verdict = static_cast<uint8_t>(current);
  r.potential_verdict = static_cast<uint8_t>(potential);
  r.kind = 1;
  return r;
}

std::string text_of(const NEWS_ITEM& item, int part) {
  COMP_TEXT text;
  // Part 0 is the headline and part 1 the body. EXPECT is used because an ASSERT returns void,
  // which a function returning a string cannot do.
  EXPECT_EQ(SCOUT_MANAGER::scout_news_text(&item, part, &text), 1);
  return text.text ? text.text : "";
}
}  // namespace

TEST_F(ScoutWorld, ANewSetGivesEverySeatItsTenSlots) {
  ASSERT_EQ(scout_manager->search_count(), 160);
  struct Slot {
    int slot, kind;
    const char* name;
  };
  // Scout numbers start at 1 and their slots at 3, so the number in the title is the slot less 2:
  // slot 9 is Scout #7.
  const Slot slots[] = {{0, SEARCH_SHORT_LIST, "Short List"}, {1, SEARCH_PLAYERS, "Player Search"},
                        {2, SEARCH_STAFF, "Staff Search"},    {3, SEARCH_SCOUT, "Scout #1"},
                        {5, SEARCH_SCOUT, "Scout #3"},        {9, SEARCH_SCOUT, "Scout #7"}};
  for (const Slot& s : slots) {
    const PLAYER_SEARCH* search = scout_manager->get_search(s.slot, person(seat_));
    ASSERT_NE(search, nullptr) << s.slot;
    EXPECT_EQ(search->kind(), s.kind) << s.slot;
    EXPECT_STREQ(search->title(), s.name);
    EXPECT_EQ(search->owner(), seat_);
    EXPECT_EQ(search->slot(), s.slot);
  }
  for (int seat = 0; seat < 16; ++seat) EXPECT_EQ(scout_manager->get_current_search(person(seat_person_index(seat))), 1);
  char name[60];
  std::memset(name, 'x', sizeof name);
  // A size of 49 is refused although "Scout #1" takes 9 bytes with its terminator, so the check is
  // on the size given and not on the length of the name.
  EXPECT_EQ(SCOUT_MANAGER::search_name(3, name, 49), 0);
  EXPECT_EQ(name[0], 'x') << "nothing written";
  EXPECT_EQ(SCOUT_MANAGER::search_name(10, name, 50), 0);
  EXPECT_EQ(scout_manager->get_search(10, person(seat_)), nullptr);
  EXPECT_EQ(scout_manager->get_search(0, person(3)), nullptr) << "no seat";
}

TEST_F(ScoutWorld, TheMemberRoundTripsAndAnOlderSaveBuildsANewSet) {
  PLAYER_SEARCH* short_list = scout_manager->get_search(0, person(seat_));
  short_list->add_person(person(7));
  scout_manager->get_search(4, person(seat_))->watch_club(1);
  scout_manager->set_current_search(6, person(seat_));
  const std::vector<uint8_t> empty_requests = scout_manager->member_bytes();
  // The manager loads its own bytes, so the load must replace the old state. Had the earlier watch
  // block stayed behind, the count of target clubs further down would be three, not two.
  ASSERT_EQ(scout_manager->load_member(empty_requests.data(), empty_requests.size(), 254002), 1);
  EXPECT_TRUE(scout_manager->requests().empty()) << "M = 0 loads back empty";
  EXPECT_EQ(scout_manager->member_bytes(), empty_requests);
  scout_manager->add_scout_request(person(kPlayer), club(0));
  const std::vector<uint8_t> bytes = scout_manager->member_bytes();
  SCOUT_MANAGER other;
  ASSERT_EQ(other.load_member(bytes.data(), bytes.size(), 254002), 1);
  EXPECT_EQ(other.member_bytes(), bytes);
  EXPECT_EQ(other.get_current_search(person(seat_)), 6);
  EXPECT_TRUE(other.is_on_shortlist(person(7), person(seat_)));
  EXPECT_EQ(other.last_scouted(person(kPlayer), club(0)), 1);
  // Two blocks now watch club 1, one a set.
  EXPECT_EQ(scout_target_clubs().count, 2);
  EXPECT_EQ(scout_manager->is_match_of_interest(nullptr), 0);

  // A save up to the version before the member is not read at all.
  const int32_t saved = save_version_id;
  save_version_id = -SCOUT_MANAGER_FIRST_VERSION;
  recorded_message_boxes().clear();
  // The path names no file, so a constructor that stays silent and yields a full new set shows
  // that the version alone decided.
  SCOUT_MANAGER old_save("/nonexistent/save.sav");
  EXPECT_TRUE(recorded_message_boxes().empty());
  EXPECT_EQ(old_save.search_count(), 160);
  EXPECT_EQ(old_save.get_current_search(person(seat_)), 1);
  // The checks since the version was changed are EXPECTs, which do not leave the test, so a
  // failing one still reaches this restore.
  save_version_id = saved;
}

TEST_F(ScoutWorld, DamagedMembersAreRefusedWhole) {
  scout_manager->get_search(4, person(seat_))->watch_club(1);
  scout_manager->get_search(0, person(seat_))->add_person(person(7));
  scout_manager->add_scout_request(person(kPlayer), club(0));
  const std::vector<uint8_t> good = scout_manager->member_bytes();
  // The offsets of the first search's fields, of the seat 0 slot 0 search's results, of
  // the watch block (slot 4) and of the request and the current slots at the end.
  const std::size_t search = 4;
  // From its owner to its results a search takes 482 bytes, so behind the 4-byte search count the
  // first search's results start at byte 486. The room stands there, and the number of results
  // four bytes on.
  const std::size_t results = search + 4 + 1 + 363 + 24 + 4 + 4 + 1 + 4 + 4 + 8 + 8 + 1 + 8 + 8 + 40;
  // The member ends with sixteen one-byte current slots, and the single request of 17 bytes stands
  // just before them: club at 0, person at 4, date at 8.
  const std::size_t request = good.size() - 16 - 17;
  // Overwrites width bytes in a copy of the good member. With width 1 the low byte of value is
  // written, which relies on a little-endian machine.
  auto with = [&](std::size_t at, int32_t value, std::size_t width = 4) {
    std::vector<uint8_t> b = good;
    std::memcpy(b.data() + at, &value, width);
    return b;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Several values lie just past a limit, such as slot 10 after 9 or club db_club_count after the
  // last one. Room 0 contradicts the one result stored, and a request count of 2 claims 34 bytes
  // where there are 17 before the current slots.
  const Case cases[] = {
      {"159 searches", with(0, 159)},
      {"no searches", with(0, 0)},
      {"an owner who is no seat", with(search, 3)},
      {"slot 10", with(search + 4, 10, 1)},
      {"kind 0", with(search + 5 + 5, 0, 1)},
      {"kind 5", with(search + 5 + 5, 5, 1)},
      {"a scout outside the people", with(search + 5 + 363 + 12, 30)},
      {"a watched club outside the clubs", with(search + 5 + 363 + 24, db_club_count)},
      {"more results than room", with(results, 0)},
      {"a result count past the member", with(results + 4, 1 << 20)},
      {"a request for no person", with(request + 4, -1)},
      {"a request of no club", with(request, db_club_count)},
      {"a request count past the member", with(good.size() - 16 - 17 - 4, 2)},
      {"a cut member", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"a longer member", [&] { std::vector<uint8_t> b = good; b.push_back(0); return b; }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    recorded_message_boxes().clear();
    EXPECT_EQ(scout_manager->load_member(c.bytes.data(), c.bytes.size(), 254002), 0);
    EXPECT_FALSE(recorded_message_boxes().empty()) << "refused with its line";
    // A load that applied fields while still reading would leave a mix of old and new, so the
    // checks must be done before the state is replaced.
    EXPECT_EQ(scout_manager->member_bytes(), good) << "left as it was";
  }
  // A current slot out of range is the new game's.
  std::vector<uint8_t> b = good;
  // This is the first of the sixteen closing bytes, seat 0's. Slot 12 is past the last slot, 9,
  // yet the member is accepted and the seat falls back to slot 1.
  b[b.size() - 16] = 12;
  ASSERT_EQ(scout_manager->load_member(b.data(), b.size(), 254002), 1);
  EXPECT_EQ(scout_manager->get_current_search(person(seat_)), 1);
}

TEST_F(ScoutWorld, AssignmentsFollowTheClubsScoutsInSlotOrder) {
  hire_scout(kScoutA, 0);
  hire_scout(kScoutB, 1);
  ASSERT_EQ(scout_manager->validate_assignments(person(seat_)), 1);
  EXPECT_EQ(scout_manager->get_search(3, person(seat_))->get_scout(), person(kScoutA));
  EXPECT_EQ(scout_manager->get_search(4, person(seat_))->get_scout(), person(kScoutB));
  // Both leave; two others take their places and the same assignments, in slot order.
  person(kScoutA)->club = 1;
  person(kScoutB)->club_job = 11;
  club(0)->scouts[0] = club(0)->scouts[1] = NO_LINK;
  // Places 2 and 5 lead to slots 3 and 4: the order of the places counts, the gaps between them do
  // not.
  hire_scout(kScoutC, 2);
  hire_scout(kScoutD, 5);
  ASSERT_EQ(scout_manager->validate_assignments(person(seat_)), 1);
  EXPECT_EQ(scout_manager->get_search(3, person(seat_))->get_scout(), person(kScoutC));
  EXPECT_EQ(scout_manager->get_search(4, person(seat_))->get_scout(), person(kScoutD));
  EXPECT_EQ(scout_manager->get_search(5, person(seat_))->get_scout(), nullptr);
  EXPECT_EQ(scout_manager->validate_assignments(person(3)), 0) << "no seat";
  // An open edit session gets the scouts too.
  SEARCH_EDIT_SESSION session(person(seat_));
  ASSERT_EQ(scout_manager->set_edit_session(&session, person(seat_)), 1);
  // The session has a working and a backup copy, and both must lose scout C. Slot 4 keeps scout D,
  // so a freed slot is not closed up by moving the later scouts.
  club(0)->scouts[2] = NO_LINK;
  person(kScoutC)->club = 1;
  scout_manager->validate_assignments(person(seat_));
  EXPECT_EQ(session.working(3).get_scout(), nullptr);
  EXPECT_EQ(session.backup(3).get_scout(), nullptr);
  EXPECT_EQ(session.working(4).get_scout(), person(kScoutD));
  // The short list goes through the session while it is open.
  EXPECT_EQ(scout_manager->add_to_shortlist(person(8), person(seat_)), 1);
  EXPECT_EQ(scout_manager->is_on_shortlist(person(8), person(seat_)), 1);
  // The stored search is unchanged: person 8 is so far on the session's list alone.
  EXPECT_FALSE(scout_manager->get_search(0, person(seat_))->has_report_on(person(8)));
  EXPECT_EQ(scout_manager->remove_from_shortlist(person(8), person(seat_)), 1);
  EXPECT_EQ(scout_manager->is_on_shortlist(person(8), person(seat_)), 0);
  // The session is a local of this test, so it is detached before it goes out of scope and the
  // manager is left without it.
  scout_manager->set_edit_session(nullptr, person(seat_));
  EXPECT_EQ(scout_manager->is_on_shortlist(person(8), person(3)), 0);
}

TEST_F(ScoutWorld, RequestsAgeAndAreReportedOnOrDropped) {
  hire_scout(kScoutA, 0);
  hire_scout(kScoutB, 1);
  hire_scout(kScoutC, 2);
  hire_scout(kScoutD, 3);
  scout_manager->validate_assignments(person(seat_));
  STAFF* player = player_of_club_1(SQUAD_STATUS_YOUNGSTER);
  ASSERT_EQ(scout_manager->add_scout_request(player, club(0)), 1);
  // The third argument decides how a request made today counts: with 1 it is left out until the
  // next day, with 0 it counts at once.
  EXPECT_EQ(scout_manager->last_scouted(player, club(0), 1), 0) << "made today";
  EXPECT_EQ(scout_manager->last_scouted(player, club(0), 0), 1);
  const DATE made = current_date;
  current_date = made.add_days(1);
  EXPECT_EQ(scout_manager->last_scouted(player, club(0), 1), 1) << "the day after";
  EXPECT_EQ(scout_manager->scout_request_status(player, club(0)), 3);
  // The pass runs on days 1 to 30 and the request is still there afterwards, so 30 days is too
  // young for a report. Day 31 gives one.
  for (int day = 1; day <= 30; ++day) {
    current_date = made.add_days(static_cast<int16_t>(day));
    scout_manager->daily_update();
  }
  EXPECT_EQ(scout_manager->requests().size(), 1u) << "idle for thirty days";
  EXPECT_TRUE(reports().empty());
  current_date = made.add_days(31);
  time_slot = 1;
  EXPECT_EQ(scout_manager->daily_update(), 0) << "only in the evening";
  time_slot = TIME_EVENING;
  ASSERT_EQ(scout_manager->daily_update(), 1);
  const std::vector<NEWS_ITEM> items = reports();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].get_param(0), 3) << "three of the four scouts";
  EXPECT_EQ(items[0].get_param(1), 1);
  EXPECT_TRUE(scout_manager->requests().empty()) << "reported, so dropped";
  EXPECT_EQ(scout_manager->scout_request_status(player, club(0)), 0) << "his scouts cover the player";
}

TEST_F(ScoutWorld, TheEveningPassDropsStaleAndFulfilledRequests) {
  hire_scout(kScoutA, 0);
  scout_manager->validate_assignments(person(seat_));
  STAFF* player = player_of_club_1(SQUAD_STATUS_FIRST_TEAM);
  struct Case {
    const char* what;
    int age_days;
    int reports;
    bool signed_up;
    bool marked;
    size_t left;
  };
  // Ten days with nothing else is the one case that keeps its request. The others have a reason to
  // go: 31 days with no match to wait for, 366 days, three reports, a mark made today, or a player
  // who is already at the asking club.
  const Case cases[] = {
      {"a month old, a first-team player whose club has no match ahead", 31, 0, false, false, 0},
      {"ten days old", 10, 0, false, false, 1},
      {"a year and a day", 366, 0, false, false, 0},
      {"three reports", 10, 3, false, false, 0},
      {"reported on", 0, 0, false, true, 0},
      {"signed by the club", 10, 0, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the request left from the case before; the scouts are then assigned again for the new
    // set.
    scout_manager->new_set();
    scout_manager->validate_assignments(person(seat_));
    player->club = c.signed_up ? 0 : 1;
    const DATE today = current_date;
    // A request takes its date from current_date, so an old one is made by setting the date back
    // for the call.
    current_date = today.subtract_days(static_cast<int16_t>(c.age_days));
    scout_manager->add_scout_request(player, club(0));
    current_date = today;
    for (int k = 0; k < c.reports; ++k) scout_manager->mark_request_reported(player, club(0));
    if (c.reports) {
      // Keep the request's date: only the count is under test.
      std::vector<uint8_t> b = scout_manager->member_bytes();
      const DATE date = today.subtract_days(static_cast<int16_t>(c.age_days));
      // The date lies 8 bytes into the 17-byte request before the sixteen current slots. The
      // offset is right because new_set left the manager with this one request.
      std::memcpy(b.data() + b.size() - 16 - 17 + 8, &date, sizeof date);
      ASSERT_EQ(scout_manager->load_member(b.data(), b.size(), 254002), 1);
    }
    if (c.marked) scout_manager->mark_request_reported(player, club(0));
    const std::size_t before = reports().size();
    scout_manager->daily_update();
    EXPECT_EQ(scout_manager->requests().size(), c.left);
    // The 31-day case is exempt because it does send a report, as the fixture test below counts.
    if (c.age_days != 31) EXPECT_EQ(reports().size(), before) << "dropped unreported";
  }
}

// A fixture store of the year in a folder of its own, with one competition record: club 1
// at home to club 2 on the day.
class OneFixture {
 public:
  explicit OneFixture(const DATE& on) {
    allocate_table(db_comps, 1);
    db_comp_count = 1;
    db_comps[0].id = 0;
    db_comps[0].nation = 0;
    FIXTURE f = new_fixture();
    f.comp_id = 0;
    f.home_id = 1;
    f.away_id = 2;
    f.day = static_cast<int16_t>(on.get_day_of_year());
    f.year = static_cast<int16_t>(on.get_year());
    f.time_slot = TIME_AFTERNOON;
    EXPECT_TRUE(store_.append_fixture(&f));
  }
  // A destructor's body runs before the members are destroyed, so the global pointer is cleared
  // while store_ still exists.
  ~OneFixture() { fixture_manager = nullptr; }
  OneFixture(const OneFixture&) = delete;
  OneFixture& operator=(const OneFixture&) = delete;

 private:
  // The store files by the nationless groups alone: the world's nations run no leagues.
  struct NationlessGroups {
    NationlessGroups() { active_group_count = NATIONLESS_GROUPS; }
    ~NationlessGroups() { active_group_count = 0; }
  };
  // Members are built in this order and destroyed in reverse. The folder must exist before env_
  // points at it, and both the variable and the group count must be set before store_ is made.
  TempDir temp_;
  ScopedEnv env_{"KV3_TEMP", temp_.path()};
  NationlessGroups groups_;
  FIXTURE_MANAGER store_{2001, nullptr, 1};
};

TEST_F(ScoutWorld, AFirstTeamPlayersClubPlayingWithinTwoWeeksKeepsTheRequest) {
  hire_scout(kScoutA, 0);
  STAFF* player = player_of_club_1(SQUAD_STATUS_FIRST_TEAM);
  for (const auto& [days_ahead, kept] : {std::pair{14, 1u}, {15, 0u}}) {
    SCOPED_TRACE(days_ahead);
    scout_manager->new_set();
    scout_manager->validate_assignments(person(seat_));
    const DATE today = current_date;
    current_date = today.subtract_days(31);
    scout_manager->add_scout_request(player, club(0));
    current_date = today;
    const OneFixture match(today.add_days(static_cast<int16_t>(days_ahead)));
    const std::size_t before = reports().size();
    scout_manager->daily_update();
    EXPECT_EQ(scout_manager->requests().size(), kept) << "he may yet be seen playing";
    // Keeping and reporting exclude each other: kept 1 expects no new item, kept 0 expects exactly
    // one.
    EXPECT_EQ(reports().size(), before + 1u - kept);
  }
}

TEST_F(ScoutWorld, FourScoutsGiveOneItemOfThree) {
  // The verdicts 4, 1, 3, 2 are given out of order, so the item's order must come from sorting.
  // Scout A, with the highest, is left out.
  std::vector<SCOUT_REPORT> list = {report_by(kScoutA, 4, 0), report_by(kScoutB, 1, 0), report_by(kScoutC, 3, 0),
                                    report_by(kScoutD, 2, 0)};
  scout_manager->send_scout_reports(list);
  const std::vector<NEWS_ITEM> items = reports();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].get_param(0), 3);
  // The lowest verdicts first: scouts B (1), D (2) and C (3).
  EXPECT_EQ(items[0].get_param(26), kScoutB);
  EXPECT_EQ(items[0].get_param(31), kScoutD);
  EXPECT_EQ(items[0].get_param(36), kScoutC);
  // The scouts' entries start at 26 and lie five parameters apart, so 41 is where a fourth would
  // stand.
  EXPECT_EQ(items[0].get_param(41), SCOUT_STYLE_MARKER);
  EXPECT_EQ(text_of(items[0], 0).rfind("Scouts watch ", 0), 0u) << text_of(items[0], 0);
  // The body counts them in words.
  EXPECT_NE(text_of(items[0], 1).find("Three of your scouts have been watching "), std::string::npos)
      << text_of(items[0], 1);
}

TEST_F(ScoutWorld, TheVerdictsChooseTheRecommendation) {
  struct Case {
    std::vector<std::pair<int, int>> verdicts;
    std::vector<std::string> sentences;
  };
  // With potential 5, a current verdict of 3 promises an immediate impact and 2 a prospect for the
  // future. In the last case the scouts disagree, 5 against 0, and the body has a sentence for
  // each view, the favourable one first.
  const Case cases[] = {
      {{{3, 5}}, {"\n\nHe is recommended as an excellent prospect who could make an immediate impact."}},
      {{{2, 5}}, {"\n\nHe is recommended as an excellent prospect for the future."}},
      {{{5, 0}, {0, 0}},
       {"recommends him as an excellent signing.", "does not believe the player is good enough to play for Club."}},
  };
  const int scouts[] = {kScoutA, kScoutB};
  for (const Case& c : cases) {
    std::vector<SCOUT_REPORT> list;
    for (std::size_t k = 0; k < c.verdicts.size(); ++k)
      list.push_back(report_by(scouts[k], c.verdicts[k].first, c.verdicts[k].second));
    NEWS_ITEM item(NEWS_SCOUT_REPORT, 0);
    news->clear_manager(person(seat_));
    scout_manager->send_scout_reports(list);
    const std::vector<NEWS_ITEM> items = reports();
    ASSERT_EQ(items.size(), 1u);
    const std::string body = text_of(items[0], 1);
    std::size_t at = 0;
    for (const std::string& s : c.sentences) {
      const std::size_t found = body.find(s, at);
      EXPECT_NE(found, std::string::npos) << body;
      // The next search starts where this sentence was found, so the sentences must come in the
      // listed order.
      at = found == std::string::npos ? at : found;
    }
  }
}

TEST_F(ScoutWorld, TheMatchParagraphWritesTheScoreLargerFirst) {
  struct Case {
    int goals_for, goals_against;
    const char* words;
  };
  // One goal for and three against still reads 3-1; the word defeat tells who lost. Both clubs are
  // called Club in this world.
  const Case cases[] = {{2, 2, "Club's 2-2 draw with Club."}, {1, 3, "Club's 3-1 defeat at the hands of Club."},
                        {3, 1, "Club's 3-1 win against Club."}};
  for (const Case& c : cases) {
    news->clear_manager(person(seat_));
    SCOUT_REPORT r = report_by(kScoutA, 3, 0);
    r.match_flag = 1;
    r.match.competition = 0;
    r.match.club = 1;
    r.match.opponent = 2;
    r.match.goals_for = static_cast<int8_t>(c.goals_for);
    r.match.goals_against = static_cast<int8_t>(c.goals_against);
    r.match.stored_match = -1;
    scout_manager->send_scout_reports({r});
    const std::vector<NEWS_ITEM> items = reports();
    ASSERT_EQ(items.size(), 1u);
    const std::string body = text_of(items[0], 1);
    EXPECT_NE(body.find(c.words), std::string::npos) << body;
  }
}

TEST_F(ScoutWorld, ASecondBritishPassportFreesAPlayer) {
  person(kPlayer)->second_nationality = 0;  // England
  SCOUT_REPORT r = report_by(kScoutA, 3, 0);
  r.permit_verdict = 2;
  scout_manager->send_scout_reports({r});
  const std::vector<NEWS_ITEM> items = reports();
  ASSERT_EQ(items.size(), 1u);
  const std::string body = text_of(items[0], 1);
  EXPECT_NE(body.find("because he holds a British passport."), std::string::npos) << body;
}

TEST_F(ScoutWorld, SmallClubsScoutOnlyInTheirOwnRegion) {
  create_finance();
  db_nations[2].region = 3;
  struct Case {
    int64_t balance;
    int reputation;
    int nation;
    int allowed;
  };
  // The first case is refused: balance under 1,000,000, reputation under 5000 and a nation in
  // another region. The other three each change one of these, and that is enough to allow
  // scouting.
  const Case cases[] = {{999999, 4999, 2, 0}, {1000000, 4999, 2, 1}, {999999, 5000, 2, 1}, {999999, 4999, 1, 1}};
  for (const Case& c : cases) {
    finance->get_club_finance(club(0))->balance = c.balance;
    club(0)->reputation = static_cast<int16_t>(c.reputation);
    EXPECT_EQ(SCOUT_MANAGER::can_scout_abroad(c.nation, club(0)), c.allowed) << c.balance << " " << c.reputation;
  }
  destroy_finance();
}

TEST_F(ScoutWorld, AReportBlockMakesAFixtureOfInterest) {
  FIXTURE f = new_fixture();
  f.comp_id = 0;
  f.home_id = 2;
  f.away_id = 3;
  EXPECT_EQ(scout_manager->is_match_of_interest(&f), 0);
  scout_manager->get_search(5, person(seat_))->watch_club(3);
  EXPECT_EQ(scout_manager->is_match_of_interest(&f), 1);
  scout_manager->get_search(5, person(seat_))->watch_club(-1);
  EXPECT_EQ(scout_manager->is_match_of_interest(&f), 0) << "the block went with its node";
  // A requested player who can play in it makes it of interest too.
  person(kPlayer)->club = 2;
  scout_manager->add_scout_request(person(kPlayer), club(0));
  EXPECT_EQ(scout_manager->is_match_of_interest(&f), 1);
}
