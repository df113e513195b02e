// The friendly competition on the keys world: answers, human managers' requests,
// availability, cancellation through the fixture store and "Friendly.tmp".
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "comp/fix_man.h"
#include "comp/friendly.h"
#include "comp/stadium.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "game/game_flow.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "state/game_globals.h"
#include "store_world.h"
#include "support/boxes.h"

namespace {

// Runs the friendly competition against the small store world and checks what it leaves behind in
// the fixture store, the news and its file. Two English clubs, a and b, serve as the usual pair; a
// request made by add_friendly is answered either at once through decide_friendly_request or by
// sending it and running the end-of-day update, and an accepted one is read back as a store
// fixture. The same object is reached through friendly, competition and its registry slot, so make
// replaces all three together. The file tests save the state, or write edited bytes, and then call
// make, because construction is what reads the file.
class FriendlyComp : public StoreWorld {
 protected:
  void SetUp() override {
    StoreWorld::SetUp();
    ASSERT_GE(idx::FRIENDLY, 0);
    make();
    a = english[0];
    b = english[1];
  }
  // The competition goes before the base class takes the world down, and friendly is cleared with
  // it so that it does not outlive its object.
  void TearDown() override {
    competition.reset();
    friendly = nullptr;
    StoreWorld::TearDown();
  }
  // Constructing the object loads the saved file when there is one, so a second call in a test
  // acts as a reload. The old object is destroyed first and the new one then takes its place in
  // the registry, where the store looks it up.
  void make() {
    competition.reset();
    friendly = nullptr;
    competition = std::make_unique<class FRIENDLY>();
    friendly = competition.get();
    registry[static_cast<std::size_t>(idx::FRIENDLY)] = friendly;
  }
  // Gives the world's own record, so a test that assigns to it changes what the competition reads
  // next.
  CLUB& club(int32_t id) { return db_clubs[id]; }
  // A fixture of the friendly competition (the store asks the registry's friendly object).
  FIXTURE friendly_fixture(int32_t home, int32_t away, const DATE& on, int8_t kind) {
    FIXTURE f = fixture(-1, home, away, on, kind);
    f.comp_id = idx::FRIENDLY;
    return f;
  }
  // Keeps the order and the number of the items; comparing the result with a one-element vector
  // therefore also proves that no second item was sent.
  std::vector<int32_t> news_types(const STAFF* manager) {
    std::vector<int32_t> out;
    for (const NEWS_ITEM& item : news->copy_category(manager, 0)) out.push_back(item.type);
    return out;
  }
  // Returns copies, so a caller can remove the fixtures from the store while walking the result.
  std::vector<FIXTURE> friendlies_of(int32_t c) {
    std::vector<FIXTURE> out;
    for (const FIXTURE& f : fixtures_of(c))
      if (f.comp_id == idx::FRIENDLY) out.push_back(f);
    return out;
  }
  std::string file_path() const { return (std::filesystem::path(temp.path()) / FRIENDLY_FILE).string(); }
  // A file that cannot be opened gives an empty vector, not an error.
  std::vector<char> file_bytes() const {
    std::ifstream in(file_path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Truncating matters for the cut files: without it the tail of a longer earlier file could
  // remain behind the new bytes.
  void write_file(const std::vector<char>& bytes) const {
    std::ofstream out(file_path(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  std::unique_ptr<class FRIENDLY> competition;
  int32_t a = -1, b = -1;
};

// The computer's answer, asked club a, initiator b, on a Saturday in June.
TEST_F(FriendlyComp, TheComputerAnswersByTheFormula) {
  // Months count from 0 in these dates, so this is 9 June 2001.
  const DATE saturday = date(9, 5, 2001);
  // Rows come in pairs on either side of a limit. The first pair shows that a small enough gap is
  // sufficient by itself: 2000 / 1.65 is 1212, yet 1010 is accepted because it is 990 below, while
  // 1009 is 991 below and refused. For 5000 the limits are 3030.3 away, 3787.9 at home, and 5000 /
  // 2.64 = 1893.9 at home with the full attendance factor.
  struct Case {
    int asked_rep, initiator_rep, average_attendance;
    bool asked_at_home, accepted;
  } cases[] = {
      {2000, 1010, 0, false, true},     // exactly 990 below: 600 x 1.65
      {2000, 1009, 0, false, false},
      {5000, 3031, 0, false, true},     // at least 5000 / 1.65
      {5000, 3030, 0, false, false},
      {5000, 3789, 0, true, true},      // at home: 5000 / 1.32
      {5000, 3787, 0, true, false},
      {5000, 1894, 40000, true, true},  // same ground: 1.32 x (1 + 40000 / 40000)
      {5000, 1893, 40000, true, false},
  };
  // The shared ground brings the initiator's attendance into the sum. In the rows with attendance
  // 0 the factor is 1 + 0 / 40000 = 1, so one setting serves them all.
  club(b).stadium = club(a).stadium;
  for (const Case& c : cases) {
    club(a).reputation = static_cast<int16_t>(c.asked_rep);
    club(b).reputation = static_cast<int16_t>(c.initiator_rep);
    club(b).average_attendance = c.average_attendance;
    // b asks; b at home unless a is asked to host.
    FRIENDLY_MATCH* m = friendly->add_friendly(club_at(b), saturday, club_at(a), c.asked_at_home ? 0 : 1);
    ASSERT_NE(m, nullptr);
    friendly->send_friendly_request(m);
    // Sending only queues the request for a computer club; the end-of-day update gives the answer.
    friendly->daily_update(current_date, 1);
    EXPECT_EQ(friendlies_of(a).size(), c.accepted ? 1u : 0u) << c.asked_rep << " " << c.initiator_rep;
    // The request leaves the list whether it was accepted or refused. The list itself may be null,
    // hence the guard, and the unary plus hands the macro a plain integer value instead of the
    // field.
    EXPECT_EQ(friendly->matches ? +friendly->matches->count : 0, 0);
    // An accepted match must go before the next row, which asks for the same Saturday and would
    // otherwise find both clubs taken.
    for (FIXTURE f : friendlies_of(a)) store->remove_fixture(&f);
  }
}

TEST_F(FriendlyComp, AnAcceptedFriendlyBecomesAFixture) {
  const DATE wednesday = date(13, 5, 2001);
  club(a).reputation = club(b).reputation = 5000;
  FRIENDLY_MATCH* m = friendly->add_friendly(club_at(a), wednesday, club_at(b), 1);
  ASSERT_NE(m, nullptr);
  // Deciding directly skips the queue and the daily update, so the fixture exists as soon as this
  // returns.
  friendly->decide_friendly_request(m, 1);
  const std::vector<FIXTURE> made = friendlies_of(a);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(+made[0].home_id, a);
  EXPECT_EQ(+made[0].away_id, b);
  EXPECT_EQ(+made[0].kind, FIXTURE_KIND_FRIENDLY);
  EXPECT_EQ(+made[0].time_slot, 2);  // an evening on a weekday
  // The expected value is 9 in the low four bits and 9 in the next four: 9 + 144 = 153. Masking
  // first keeps other rule bits out of the comparison.
  EXPECT_EQ(made[0].rules & (FIXTURE_RULE_SUBS_NAMED | FIXTURE_RULE_SUBS_ALLOWED), 9 | (9 << 4));
}

// Follows a request to a human's club through three stages: sending it tells him by news at once,
// the daily update leaves it open, and only his own answer turns it into a fixture. The asking
// club has a human manager too, so news sent to that side would show up.
TEST_F(FriendlyComp, AHumanManagersClubIsNotAnsweredForHim) {
  const DATE saturday = date(9, 5, 2001);
  STAFF* manager = make_human_manager(a);
  STAFF* asker = make_human_manager(b, 1);
  club(a).reputation = club(b).reputation = 5000;
  FRIENDLY_MATCH* m = friendly->add_friendly(club_at(b), saturday, club_at(a), 1);
  ASSERT_NE(m, nullptr);
  friendly->send_friendly_request(m);
  EXPECT_EQ(+m->state, FRIENDLY_HUMAN_TOLD);
  EXPECT_EQ(news_types(manager), std::vector<int32_t>{NEWS_FRIENDLY_REQUEST});
  friendly->daily_update(current_date, 1);
  ASSERT_EQ(friendly->matches ? +friendly->matches->count : 0, 1);
  // The record has to survive the update with its state unchanged; m still points to it and is
  // used for the answer below.
  EXPECT_EQ(+static_cast<FRIENDLY_MATCH*>(friendly->matches->first->data)->state, FRIENDLY_HUMAN_TOLD);
  EXPECT_EQ(+friendly->decision_queue->count, 0);
  EXPECT_TRUE(friendlies_of(a).empty());
  // His answer.
  m->state = FRIENDLY_ACCEPTED;
  // The state set above carries his answer into the decision. Afterwards the record is out of the
  // list, so m is not used again.
  friendly->decide_friendly_request(m, 0);
  EXPECT_EQ(friendlies_of(a).size(), 1u);
  EXPECT_EQ(+friendly->matches->count, 0);
  EXPECT_TRUE(news_types(asker).empty());  // the screen sends his answer's news itself
}

TEST_F(FriendlyComp, AManagerOnHolidayIsAnsweredFor) {
  make_human_manager(a);
  ASSERT_NE(take_human_seat(club(a).manager), nullptr);
  human_manager->set_on_holiday(1, staff_at(club(a).manager));
  club(a).reputation = club(b).reputation = 5000;
  FRIENDLY_MATCH* m = friendly->add_friendly(club_at(b), date(9, 5, 2001), club_at(a), 1);
  friendly->decide_friendly_request(m, 0);
  EXPECT_EQ(friendlies_of(a).size(), 1u);
  destroy_human_manager();
}

TEST_F(FriendlyComp, AvailabilityAnswersItsCodes) {
  const DATE today = current_date;
  const DATE week = today.add_days(7);
  // The first two rows fix the notice needed: 6 days ahead is too soon, 7 is enough. The tour rows
  // all choose day 3 of the following week and move the asked date: the same day has its own code,
  // one day away is refused, two or three days away is free, and four days after is too far.
  struct Case {
    DATE date;
    std::vector<DATE> chosen;
    int type, expected;
  } cases[] = {
      {today.add_days(6), {}, FRIENDLY_TYPE_PLANNED, UNAVAILABLE},
      {today.add_days(7), {}, FRIENDLY_TYPE_PLANNED, AVAILABLE},
      {week.add_days(3), {week.add_days(3)}, FRIENDLY_TYPE_TOUR_DATE, DATE_ALREADY_CHOSEN},
      {week.add_days(4), {week.add_days(3)}, FRIENDLY_TYPE_TOUR_DATE, UNAVAILABLE},  // adjacent
      {week.add_days(2), {week.add_days(3)}, FRIENDLY_TYPE_TOUR_DATE, UNAVAILABLE},
      {week.add_days(5), {week.add_days(3)}, FRIENDLY_TYPE_TOUR_DATE, AVAILABLE},
      {week.add_days(6), {week.add_days(3)}, FRIENDLY_TYPE_TOUR_DATE, AVAILABLE},
      {week.add_days(7), {week.add_days(3)}, FRIENDLY_TYPE_TOUR_DATE, UNAVAILABLE},  // out of range
      {week, {week.add_days(3)}, FRIENDLY_TYPE_TOUR_DATE, AVAILABLE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(friendly->club_availability(club_at(a), c.date, nullptr, nullptr, nullptr, c.chosen.data(),
                                          static_cast<int>(c.chosen.size()), c.type, 1),
              c.expected)
        << c.date.get_day_of_year() << " type " << c.type;

  // A friendly on the day (5), one the day before (2), a tour date (6) and the day after it (2).
  const DATE d = today.add_days(20);
  FRIENDLY_MATCH* m = friendly->add_friendly(club_at(a), d, club_at(b), 1);
  FRIENDLY_MATCH* found = nullptr;
  // The type is 0 and no dates are chosen, so the answer rests on the club's existing commitments.
  // The out pointer names the match found, which spares a caller a second search.
  EXPECT_EQ(friendly->club_availability(club_at(a), d, nullptr, &found, nullptr, nullptr, 0, 0, 0), HAS_FRIENDLY);
  EXPECT_EQ(found, m);
  // Asked for b, the away side, to show that a friendly binds both clubs and also closes the day
  // next to it, with the general code and not HAS_FRIENDLY.
  EXPECT_EQ(friendly->club_availability(club_at(b), d.add_days(1), nullptr, nullptr, nullptr, nullptr, 0, 0, 0),
            UNAVAILABLE);
  // The commitments lie 20, 40 and 60 days ahead, far enough apart that the closed days around one
  // cannot affect the answers about another.
  const DATE tour_date = today.add_days(40);
  FRIENDLY_TOUR* tour = friendly->create_tour(club_at(a), nation_at(club(b).nation), 1, &tour_date);
  FRIENDLY_TOUR* on_tour = nullptr;
  EXPECT_EQ(friendly->club_availability(club_at(a), tour_date, nullptr, nullptr, &on_tour, nullptr, 0, 0, 0), ON_TOUR);
  EXPECT_EQ(on_tour, tour);
  EXPECT_EQ(friendly->club_availability(club_at(a), tour_date.add_days(1), nullptr, nullptr, nullptr, nullptr, 0, 0, 0),
            UNAVAILABLE);

  // A league tournament (three days) whose competition is not made yet: 3 on its days, 2 just
  // before them for a friendly at home (one day) and on the day after.
  FRIENDLY_TOURNAMENT& t = friendly->tournaments[4];
  t.host = english[3];
  t.date = today.add_days(60);
  t.kind = FRIENDLY_TYPE_LEAGUE;
  t.clubs[0] = english[3];
  // The club stands in place 2 while place 1 is not filled, so a search that stopped at the first
  // gap would miss it.
  t.clubs[2] = b;
  // With three days from offset 0 to 2, the days at -1 and 3 touch the tournament and are refused,
  // while -2 and 4 leave a day between and are free.
  struct Near {
    int offset, expected;
  } near[] = {{-2, AVAILABLE}, {-1, UNAVAILABLE}, {0, IN_PENDING_TOURNAMENT}, {2, IN_PENDING_TOURNAMENT},
              {3, UNAVAILABLE}, {4, AVAILABLE}};
  for (const Near& n : near) {
    FRIENDLY_TOURNAMENT* in = nullptr;
    EXPECT_EQ(friendly->club_availability(club_at(b), t.date.add_days(static_cast<int16_t>(n.offset)), &in, nullptr,
                                          nullptr, nullptr, 0, FRIENDLY_TYPE_PLANNED, 0),
              n.expected)
        << n.offset;
    // The tournament is reported only together with its own code; in, reset for each row, must
    // stay null for the others.
    EXPECT_EQ(in, n.expected == IN_PENDING_TOURNAMENT ? &t : nullptr) << n.offset;
  }
}

// A national team without a ground (England's after its stadium closed) hosts its friendly
// at a ground of its nation chosen for the crowd, not at none.
TEST_F(FriendlyComp, ANationalTeamWithoutAGroundHostsInItsNation) {
  STADIUM_MANAGER venues;
  const int32_t england = national(idx::ENGLAND);
  int32_t other = -1;
  for (int32_t n = 0; n < db_nation_count && other < 0; ++n)
    if (n != idx::ENGLAND && club_at(national(n))) other = national(n);
  ASSERT_GE(other, 0);
  club(england).stadium = NO_LINK;
  club(england).reputation = club(other).reputation = 5000;
  FRIENDLY_MATCH* m = friendly->add_friendly(club_at(england), date(13, 5, 2001), club_at(other), 1);
  ASSERT_NE(m, nullptr);
  // The global points to a local object, so it is set just for the decision and cleared straight
  // after. No ASSERT may come between the two assignments, since its early return would leave the
  // pointer aimed at a destroyed object.
  stadium_manager = &venues;
  friendly->decide_friendly_request(m, 1);
  stadium_manager = nullptr;
  const std::vector<FIXTURE> made = friendlies_of(england);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(+made[0].home_id, england);
  EXPECT_EQ(+made[0].kind, FIXTURE_KIND_INTERNATIONAL);
  const STADIUM* ground = stadium_at(made[0].stadium_id);
  ASSERT_NE(ground, nullptr);
  const CITY* city = city_at(ground->city);
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(+city->nation, idx::ENGLAND);
  // The match counts as neutral although it is played in the host's own nation, because the ground
  // was picked for it and is not the team's own.
  EXPECT_EQ(+made[0].neutral, 1);
}

TEST_F(FriendlyComp, ACancelledInternationalTakesItsSecondTeamMatch) {
  const int32_t nation = club(a).nation;
  int32_t other = -1;
  for (int32_t n = 0; n < db_nation_count && other < 0; ++n)
    if (n != nation && club_at(national(n))) other = n;
  ASSERT_GE(other, 0);
  const DATE day = date(12, 9, 2001);
  // The mark on the main match tells where its companion of the day before is found. A B
  // international uses the same two national clubs with the first-team flags at 0; an under-21
  // match uses the nations' second team clubs with the flags at 1.
  for (int16_t mark : {FIXTURE_RULE_B_INTERNATIONAL, FIXTURE_RULE_UNDER_21}) {
    FIXTURE main = friendly_fixture(national(nation), national(other), day, FIXTURE_KIND_INTERNATIONAL);
    main.rules = static_cast<int16_t>(main.rules | mark);
    const bool b_side = mark == FIXTURE_RULE_B_INTERNATIONAL;
    const int32_t second_home = b_side ? national(nation) : second_national_team_index(nation);
    const int32_t second_away = b_side ? national(other) : second_national_team_index(other);
    FIXTURE second = friendly_fixture(second_home, second_away, day.subtract_days(1), FIXTURE_KIND_INTERNATIONAL);
    second.home_first_team = second.away_first_team = b_side ? 0 : 1;
    put(main);
    put(second);
    // Only the main match is passed in, yet both must be gone from the store. That also leaves it
    // empty of them for the second mark, which reuses the same dates and clubs.
    friendly->fixture_cancelled(&main, nullptr);
    EXPECT_TRUE(fixtures_of(national(nation)).empty());
    EXPECT_TRUE(fixtures_of(second_national_team_index(nation)).empty());
  }
}

TEST_F(FriendlyComp, TheStoreCancelsADroppedFriendlyThroughTheFriendlies) {
  STAFF* manager = make_human_manager(a);
  const DATE saturday = date(9, 5, 2001);
  const DATE tour_date = saturday;
  FRIENDLY_TOUR* tour = friendly->create_tour(club_at(b), nation_at(club(a).nation), 1, &tour_date);
  friendly->set_tour_host(tour, club_at(a));
  EXPECT_EQ(+tour->slots[0].home, a);
  put(friendly_fixture(a, b, saturday, FIXTURE_KIND_FRIENDLY));
  FIXTURE league = fixture(club(a).division, a, english[2], saturday);
  // The league match falls on the same Saturday as club a's friendly, which makes the store drop
  // the friendly. This has to reach the friendly competition, as the news to the manager and the
  // freed tour place are its work.
  ASSERT_TRUE(store->add_fixture(&league, 1));
  EXPECT_TRUE(friendlies_of(a).empty());
  EXPECT_EQ(news_types(manager), std::vector<int32_t>{NEWS_FRIENDLY_CANCELLED});
  EXPECT_EQ(+tour->slots[0].home, -1);  // the host's place is free again
}

TEST_F(FriendlyComp, TheStatusTextsNeedTheirBuffer) {
  char small[50];
  char text[FRIENDLY_STATUS_TEXT_SIZE];
  {
    BoxRecorder boxes;
    // A buffer of 50 bytes is refused with one message box and the result 1. The result alone does
    // not tell this case apart, since a date 30 days ahead with nothing arranged also gives 1
    // below.
    EXPECT_EQ(friendly->match_status_text(club_at(a), club_at(b), club_at(b), 0, 2001, nullptr, small, sizeof small), 1);
    EXPECT_EQ(boxes.count(), 1u);
  }
  const DATE tomorrow = current_date.add_days(1);
  EXPECT_EQ(friendly->match_status_text(club_at(a), club_at(b), club_at(b), 0, 0, &tomorrow, text, sizeof text), 0);
  EXPECT_STREQ(text, "This match has been cancelled.");
  const DATE later = current_date.add_days(30);
  EXPECT_EQ(friendly->match_status_text(club_at(a), club_at(b), club_at(b), 0, 0, &later, text, sizeof text), 1);
  put(friendly_fixture(a, b, later, FIXTURE_KIND_FRIENDLY));
  // The same day is asked about in two ways. Given as day and year with a null date it is the
  // match itself, now arranged; given through the date pointer it is a proposed day, on which the
  // clubs are already taken.
  EXPECT_EQ(friendly->match_status_text(club_at(a), club_at(b), club_at(b), later.get_day_of_year(), later.get_year(),
                                        nullptr, text, sizeof text),
            0);
  EXPECT_STREQ(text, "This match has been arranged.");
  EXPECT_EQ(friendly->match_status_text(club_at(a), club_at(b), club_at(b), 0, 0, &later, text, sizeof text), 0);
  EXPECT_NE(std::string(text).find("are unavailable for this match."), std::string::npos);
}

TEST_F(FriendlyComp, FindingAndCancellingATour) {
  const DATE on = date(9, 5, 2001);
  // The first record of the day lacks its opponent: the second is found.
  FRIENDLY_MATCH* open = friendly->add_friendly(club_at(a), on, nullptr, 1);
  FRIENDLY_MATCH* whole = friendly->add_friendly(club_at(a), on, club_at(b), 0);
  EXPECT_EQ(friendly->find_friendly(&on, club_at(a)), whole);
  // Without a date the search goes by awaiting_screen, so nothing is found until the flag is set
  // on a record.
  EXPECT_EQ(friendly->find_friendly(nullptr, club_at(a)), nullptr);  // not on a screen
  open->awaiting_screen = 1;
  EXPECT_EQ(friendly->find_friendly(nullptr, club_at(a)), open);
  // Reused while the screen still chooses.
  EXPECT_EQ(friendly->add_friendly(club_at(a), on.add_days(1), club_at(english[2]), 1), open);
  // The reused record takes a new date and opponent and stops waiting; were the flag left set, the
  // next call for this club would overwrite the match.
  EXPECT_EQ(+open->awaiting_screen, 0);

  const DATE dates[2] = {on.add_days(7), on.add_days(9)};
  FRIENDLY_TOUR* tour = friendly->create_tour(club_at(a), nation_at(club(b).nation), 2, dates);
  // Hosts fill the dates in order of the calls: b gets the first and english[2] the second. The
  // third call finds no free date and must leave the second host in place.
  friendly->set_tour_host(tour, club_at(b));
  friendly->set_tour_host(tour, club_at(english[2]));
  friendly->set_tour_host(tour, club_at(english[3]));  // every date has its host
  EXPECT_EQ(+tour->slots[1].home, english[2]);
  EXPECT_EQ(friendly->find_tour_slot(dates[1].get_day_of_year(), 2001, a, english[2]), &tour->slots[1]);
  put(friendly_fixture(b, a, dates[0], FIXTURE_KIND_FRIENDLY));
  put(friendly_fixture(english[2], a, dates[1], FIXTURE_KIND_FRIENDLY));
  // Cancelling works on the store too: the fixtures at both hosts go along with the tour record,
  // so tour is not used after this.
  friendly->cancel_tour(tour);
  EXPECT_TRUE(friendlies_of(a).empty());
  EXPECT_EQ(+friendly->tours->count, 0);
  {
    BoxRecorder boxes;
    friendly->cancel_tour(nullptr);
    EXPECT_EQ(boxes.count(), 1u);
  }
}

TEST_F(FriendlyComp, TheBuildDaysByDayOfTheYear) {
  const DATE saved_start = game_start_date;
  // Days of the year count from 0 and the year's length shifts the date: day 174 is 23 June in
  // 2000 but 24 June in 2001, and 10 February is day 40. The last two rows move the game's start:
  // 19 August is 56 days after 24 June and still allows the build, 20 August is 57 days after and
  // does not.
  struct Case {
    DATE day, start;
    bool built;
  } cases[] = {
      {date(23, 5, 2000), date(1, 0, 2000), true},    // day 174 of a leap year
      {date(24, 5, 2000), date(1, 0, 2000), false},
      {date(24, 5, 2001), date(1, 0, 2000), true},
      {date(10, 1, 2001), date(1, 0, 2000), true},
      {date(24, 5, 2001), date(19, 7, 2001), true},   // the start eight weeks on
      {date(24, 5, 2001), date(20, 7, 2001), false},  // more than eight weeks on
  };
  for (const Case& c : cases) {
    game_start_date = c.start;
    // Cleared for each row, so a base date equal to the day can only come from this row's update.
    // Equality is the sign that the build ran.
    friendly->base_date = DATE();
    friendly->daily_update(c.day, 0);
    EXPECT_FALSE(friendly->base_date.same_day_as(c.day));  // only the end-of-day call works
    friendly->daily_update(c.day, 1);
    EXPECT_EQ(friendly->base_date.same_day_as(c.day), c.built) << c.day.get_day_of_year() << " " << c.day.get_year();
  }
  // The start date is shared by the whole program; the loop uses only EXPECT checks, so a failed
  // row still reaches this line.
  game_start_date = saved_start;
}

TEST_F(FriendlyComp, ClubsArrangeNoFriendliesInMidSeason) {
  const int8_t k = get_key_nation_index(nation_at(club(a).nation));
  ASSERT_EQ(+key_nations[k].nation, +club(a).nation);
  // The season is set to run from 12 August 2000 to 19 May 2001, which puts 10 April inside it and
  // 9 June outside.
  key_nations[k].season_start = date(12, 7, 2000);
  key_nations[k].season_end = date(19, 4, 2001);
  const DATE april = date(10, 3, 2001), june = date(9, 5, 2001);
  EXPECT_FALSE(friendly->is_club_free_for(april, club_at(a), FRIENDLY_TYPE_HOME));
  EXPECT_TRUE(friendly->is_club_free_for(april, club_at(a), FRIENDLY_TYPE_PLANNED));  // the computer's plans may
  EXPECT_TRUE(friendly->is_club_free_for(june, club_at(a), FRIENDLY_TYPE_HOME));
  put(fixture(club(a).division, a, b, june.add_days(1)));
  // The league match is on 10 June, so 9 June is refused as the day before it and 11 June as the
  // day after; 12 June is the first free day again.
  EXPECT_FALSE(friendly->is_club_free_for(june, club_at(a), FRIENDLY_TYPE_HOME));
  EXPECT_FALSE(friendly->is_club_free_for(june.add_days(2), club_at(a), FRIENDLY_TYPE_HOME));  // the day before
  EXPECT_TRUE(friendly->is_club_free_for(june.add_days(3), club_at(a), FRIENDLY_TYPE_HOME));
}

TEST_F(FriendlyComp, AClubTakenOverLosesItsComputerPlansAndTheRegistryGetsTheFriendlies) {
  // The array is handed over to the competition and not freed here. Capacity and count must agree
  // with the two entries allocated.
  friendly->planned = static_cast<PLANNED_FRIENDLY*>(std::calloc(2, sizeof(PLANNED_FRIENDLY)));
  friendly->planned_capacity = 2;
  friendly->planned_count = 2;
  friendly->planned[0] = {date(1, 6, 2001), a, a, b};
  // Club a takes part here as the opponent only. The plan must survive, because forgetting a club
  // clears just those it initiated.
  friendly->planned[1] = {date(2, 6, 2001), b, b, a};
  FRIENDLY_MATCH* m = friendly->add_friendly(club_at(a), date(5, 6, 2001), club_at(b), 1);
  friendly->forget_club(club_at(a));
  EXPECT_EQ(+friendly->planned[0].initiator, -1);
  EXPECT_EQ(+friendly->planned[1].initiator, b);
  EXPECT_EQ(+m->initiator, -1);
  // Emptied by hand so that the check below proves register_comps filled the slot, and not make.
  registry[static_cast<std::size_t>(idx::FRIENDLY)] = nullptr;
  friendly->register_comps();
  EXPECT_EQ(registry[static_cast<std::size_t>(idx::FRIENDLY)], friendly);
  EXPECT_EQ(registry.back(), nullptr);  // no tournament created
}

// A state with something in every part of the file.
void fill(class FRIENDLY& f, int32_t a, int32_t b) {
  f.base_date = DATE(24, 5, 2001, -1);
  // Room for three with one in use: capacity and count are saved as separate numbers, and only the
  // used entry is written out.
  f.planned = static_cast<PLANNED_FRIENDLY*>(std::calloc(3, sizeof(PLANNED_FRIENDLY)));
  f.planned_capacity = 3;
  f.planned_count = 1;
  f.planned_cursor = 1;
  f.planned[0] = {DATE(1, 6, 2001, -1), a, a, b};
  FRIENDLY_TOURNAMENT& t = f.tournaments[0];
  t.host = a;
  t.date = DATE(20, 6, 2001, -1);
  t.kind = FRIENDLY_TYPE_CUP;
  t.team_count = 4;
  t.clubs[0] = a;
  t.clubs[1] = b;
  t.answer[1] = INVITATION_SENT;
  std::strcpy(t.name, "Summer Cup");
  FRIENDLY_TOURNAMENT* queued = &t;
  f.tournament_queue = new LLIST;
  f.tournament_queue->init();
  // The list copies the bytes it is given, here a pointer to the tournament and not the record. In
  // the file the same entry is a one-byte index.
  f.tournament_queue->append(&queued, sizeof queued);
  FRIENDLY_MATCH* first = f.add_friendly(club_at(a), DATE(5, 6, 2001, -1), club_at(b), 1);
  f.send_friendly_request(first);
  const DATE dates[2] = {DATE(10, 6, 2001, -1), DATE(12, 6, 2001, -1)};
  FRIENDLY_TOUR* tour = f.create_tour(club_at(b), nation_at(0), 2, dates);
  f.set_tour_host(tour, club_at(a));
  f.last_international_day = 77;
  const int32_t met = 1;
  f.nations_met[0]->append(&met, sizeof met);
}

TEST_F(FriendlyComp, TheFileKeepsEverythingAndTheDecisionQueueInOrder) {
  fill(*friendly, a, b);
  // Two more requests, queued in the other order than they were made.
  FRIENDLY_MATCH* second = friendly->add_friendly(club_at(b), date(6, 5, 2001), club_at(a), 1);
  FRIENDLY_MATCH* third = friendly->add_friendly(club_at(english[2]), date(7, 5, 2001), club_at(a), 0);
  // The matches were made in the order a, b, english[2] but are sent as a, english[2], b. A loader
  // that rebuilt the queue from the match list would return the wrong order.
  friendly->send_friendly_request(third);
  friendly->send_friendly_request(second);
  friendly->save_to_disk(1);
  const std::vector<char> saved = file_bytes();
  make();
  EXPECT_TRUE(friendly->base_date.same_day_as(DATE(24, 5, 2001, -1)));
  EXPECT_EQ(friendly->planned_count, 1);
  EXPECT_EQ(friendly->planned_capacity, 3);
  EXPECT_EQ(friendly->planned_cursor, 1);
  EXPECT_EQ(+friendly->planned[0].away, b);
  EXPECT_EQ(+friendly->tournaments[0].host, a);
  EXPECT_STREQ(friendly->tournaments[0].name, "Summer Cup");
  EXPECT_EQ(+friendly->tournaments[5].index, 5);
  ASSERT_NE(friendly->tournament_queue, nullptr);
  ASSERT_EQ(+friendly->tournament_queue->count, 1);
  // The entry must point into the new object's own table; the address saved from the old object
  // would be of no use after the reload.
  EXPECT_EQ(*static_cast<FRIENDLY_TOURNAMENT**>(friendly->tournament_queue->first->data), &friendly->tournaments[0]);
  ASSERT_EQ(+friendly->matches->count, 3);
  ASSERT_EQ(+friendly->decision_queue->count, 3);
  std::vector<int32_t> queued;
  for (LLIST_NODE* n = friendly->decision_queue->first; n; n = n->next)
    queued.push_back((*static_cast<FRIENDLY_MATCH**>(n->data))->initiator);
  EXPECT_EQ(queued, (std::vector<int32_t>{a, english[2], b}));
  ASSERT_EQ(+friendly->tours->count, 1);
  const FRIENDLY_TOUR* tour = static_cast<FRIENDLY_TOUR*>(friendly->tours->first->data);
  EXPECT_EQ(+tour->count, 2);
  EXPECT_EQ(+tour->slots[0].home, a);
  EXPECT_EQ(friendly->last_international_day, 77);
  EXPECT_EQ(+friendly->nations_met[0]->count, 1);
  friendly->save_to_disk(1);
  // Saving the reloaded state must give the same bytes, which also covers fields that have no
  // check of their own above.
  EXPECT_EQ(file_bytes(), saved);
}

// Offsets in the file of the filled state (one plan of capacity 3, one match, one queued
// entry and request, one tour of two dates).
constexpr std::size_t kPlannedCount = 14, kCapacity = 18, kTournaments = 22 + 20;
// Each list starts with a four-byte count. The 80 tournaments of 127 bytes start at 42 and end at
// 10202; one match of 25 bytes puts the queue at 10231, its single index byte puts the decisions
// at 10236, and one request of 12 bytes puts the tours at 10252. The 263-byte tour then ends at
// 10519.
constexpr std::size_t kMatches = kTournaments + 80 * 127;
constexpr std::size_t kQueue = kMatches + 4 + 25, kDecisions = kQueue + 4 + 1, kTours = kDecisions + 4 + 12;
constexpr std::size_t kTourCount = kTours + 4 + 8, kLastDay = kTours + 4 + 263, kNations = kLastDay + 2;

TEST_F(FriendlyComp, ABadFileLeavesTheEmptyStart) {
  fill(*friendly, a, b);
  friendly->save_to_disk(1);
  const std::vector<char> good = file_bytes();
  // Ties the offsets to the real layout: two bytes of count for each nation plus four for the one
  // nation met. If the format changes, the test stops here instead of editing the wrong fields.
  ASSERT_EQ(good.size(), kNations + 2 * db_nation_count + 4);
  // Copies the bytes because the offsets need not be aligned for the type written.
  const auto put32 = [](std::vector<char>& bytes, std::size_t at, int32_t v) { std::memcpy(&bytes[at], &v, 4); };
  const auto put16 = [](std::vector<char>& bytes, std::size_t at, int16_t v) { std::memcpy(&bytes[at], &v, 2); };
  struct Case {
    const char* what;
    std::function<void(std::vector<char>&)> edit;
  } cases[] = {
      {"planned count above the capacity", [&](auto& f) { put32(f, kPlannedCount, 4); }},
      {"capacity beyond the limit", [&](auto& f) { put32(f, kCapacity, FRIENDLY_PLANNED_LIMIT + 1); }},
      {"negative count", [&](auto& f) { put32(f, kPlannedCount, -1); }},
      {"a tournament host beyond the clubs", [&](auto& f) { put32(f, kTournaments, db_club_count); }},
      {"queue index 127", [&](auto& f) { f[kQueue + 4] = 127; }},
      {"tour of no dates", [&](auto& f) { f[kTourCount] = 0; }},
      {"tour of eleven dates", [&](auto& f) { f[kTourCount] = 11; }},
      {"tour nation beyond the table", [&](auto& f) { put32(f, kTours + 8, db_nation_count); }},
      {"nations met beyond the table", [&](auto& f) { put16(f, kNations, static_cast<int16_t>(db_nation_count + 1)); }},
      {"a nation met beyond the table", [&](auto& f) { put32(f, kNations + 2, db_nation_count); }},
      {"cut in the nations", [&](auto& f) { f.resize(kNations + 3); }},
      {"cut in the tours", [&](auto& f) { f.resize(kTours + 100); }},
  };
  for (const Case& c : cases) {
    std::vector<char> bad = good;
    c.edit(bad);
    write_file(bad);
    // Must exist before make, since the boxes come up while the object is being constructed.
    BoxRecorder boxes;
    make();
    EXPECT_GE(boxes.count(), 1u) << c.what;
    // Several of the edits sit near the end of the file, after the tournaments and matches. These
    // checks demand that parts already read are given up as well, so that no half-loaded state
    // remains.
    EXPECT_EQ(+friendly->tournaments[0].host, -1) << c.what;
    EXPECT_EQ(friendly->matches, nullptr) << c.what;
    EXPECT_EQ(friendly->planned, nullptr) << c.what;
    EXPECT_EQ(friendly->last_international_day, NO_INTERNATIONAL_DAY) << c.what;
    EXPECT_EQ(+friendly->nations_met[0]->count, 0) << c.what;
  }
  // An unterminated name comes back terminated, a queued free entry is skipped.
  std::vector<char> edited = good;
  // Overwrites the terminator too. The last byte is turned back into one on loading, which leaves
  // 25 characters.
  std::memset(&edited[kTournaments + 49], 'x', FRIENDLY_TOURNAMENT_NAME_SIZE);
  // Index 9 is within the table, but fill used only entry 0. Unlike index 127 it does not spoil
  // the file; the entry is just left out of the queue.
  edited[kQueue + 4] = 9;
  write_file(edited);
  make();
  EXPECT_EQ(std::strlen(friendly->tournaments[0].name), 25u);
  EXPECT_EQ(+friendly->tournament_queue->count, 0);
}

}  // namespace
