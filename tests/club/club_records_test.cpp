// The club records: sets and their markers, the updates after matches, seasons and
// transfers, the texts, and the save's member.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "club/club_records.h"
#include "comp/comp_world.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/favourites.h"
#include "match/match_record.h"
#include "news/news_item.h"
#include "people/player_stats.h"
#include "platform/comp_text.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "transfer/transfer_manager.h"

namespace {
class ClubRecordsTest : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    // Nation 0 takes the first key place. The test of national seasons relies on it: group 0 turns
    // that nation's team, while nation 1 turns with the other internationals.
    key_nations[0].nation = 0;
    league = std::make_unique<TestLeague>(kLeague, 6);
    enter(league.get());
    // Everybody keeps likes, so that the records' effects on them can be read.
    allocate_table(db_staff_preferences, kPeople);
    db_staff_preference_count = kPeople;
    // Every list empty: its links all NO_LINK.
    std::memset(static_cast<void*>(db_staff_preferences), 0xFF, sizeof(STAFF_PREFERENCES) * kPeople);
    // The fill has also set each id to -1, so the ids are written back, and each person is tied to
    // the preference record of his own index.
    for (int i = 0; i < kPeople; ++i) {
      db_staff[i].preferences = i;
      db_staff_preferences[i].id = i;
    }
    // The people must be ready before this point, since creating the records seeds the caps record
    // from them. A test that changes caps afterwards has to create the records again.
    create_player_stats();
    create_club_records();
  }
  void TearDown() override {
    destroy_club_records();
    destroy_player_stats();
    CompWorld::TearDown();
  }
  // A played match with empty team sheets.
  FIXTURE played(int32_t comp, int32_t home, int32_t away, int home_goals, int away_goals) {
    // The match takes its day and year from current_date, so a test sets the date before it builds
    // the fixture.
    FIXTURE f = new_fixture();
    f.comp_id = comp;
    f.home_id = home;
    f.away_id = away;
    f.home_goals = static_cast<uint8_t>(home_goals);
    f.away_goals = static_cast<uint8_t>(away_goals);
    f.day = static_cast<int16_t>(current_date.get_day_of_year());
    f.year = static_cast<int16_t>(current_date.get_year());
    return f;
  }
  // The expected answer is a parameter because reserve matches answer 0. Moving the date on gives
  // successive matches different days. A failed ASSERT leaves just this helper, with the date not
  // advanced, and the test itself carries on.
  void play(int32_t comp, int32_t home, int32_t away, int home_goals, int away_goals, int answer = 1) {
    const FIXTURE f = played(comp, home, away, home_goals, away_goals);
    MATCH_RECORD record;
    init_match_record(record);
    record.attendance = 1000;
    ASSERT_EQ(club_records->update_after_match(&f, &record), answer);
    current_date = current_date.add_days(1);
  }
  // Kinds come in queue order, so the tests compare order as well as content. The queue builds up
  // until daily_update empties it, which is why tests that look at one match call that first.
  std::vector<int> queued(int32_t club) const {
    std::vector<int> kinds;
    for (const PENDING_RECORD& p : club_records->pending())
      if (p.club == club) kinds.push_back(p.kind);
    return kinds;
  }
  std::string screen(int32_t club, const CLUB_RECORD_SET* set, int kind) {
    COMP_TEXT text;
    club_records->record_text(club_at(club), set, kind, &text);
    return text.get_text();
  }
  std::unique_ptr<TestLeague> league;
};
}  // namespace

TEST_F(ClubRecordsTest, AResetWritesTheEmptyMarkersAndKeepsEveryOtherByte) {
  CLUB_RECORD_SET set;
  // The fill is neither 0 nor 0xFF, so bytes that reset wrote can be told from bytes it left. The
  // offsets are those of a packed layout: a match keeps its competition 8 bytes in, hence 125 + 8
  // and 635 + 32 + 8, and a holder his person 12 bytes in, hence 881 + 12.
  std::memset(static_cast<void*>(&set), 0x5A, sizeof set);
  set.reset();
  struct Case {
    const char* what;
    std::size_t offset, width;
    uint8_t byte;  // every byte of the field
  };
  const Case cases[] = {
      {"kind 1 league", 1, 4, 0xFF},  {"kind 1 place kept", 0, 1, 0x5A}, {"kind 3 value", 14, 4, 0xFF},
      {"kind 3 match kept", 18, 8, 0x5A}, {"kind 7 competition", 125 + 8, 4, 0xFF}, {"kind 12 count", 280, 4, 0xFF},
      {"kind 16 goals", 360, 1, 0xFF}, {"kind 16 holder kept", 361, 24, 0x5A}, {"kind 22 yellows and reds", 555, 2, 0xFF},
      {"kind 23 value", 583, 2, 0xFF}, {"kind 25 match competition", 635 + 32 + 8, 4, 0xFF},
      {"kind 28 fee", 787, 4, 0xFF},   {"kind 30 total", 869, 4, 0xFF},  {"kind 31 year kept", 879, 2, 0x5A},
      {"kind 32 person", 881 + 12, 4, 0xFF}, {"reserved kept", 905, 2, 0x5A},
  };
  const auto* bytes = reinterpret_cast<const uint8_t*>(&set);
  for (const Case& c : cases)
    for (std::size_t i = 0; i < c.width; ++i) EXPECT_EQ(bytes[c.offset + i], +c.byte) << c.what;
  // The rating is a float, and its -1 is not four 0xFF bytes, so it is checked by value instead of
  // in the byte table.
  EXPECT_EQ(+set.rating, -1.0f);
}

TEST_F(ClubRecordsTest, SetsAreMadeOnDemandFiftyAtATime) {
  BoxRecorder boxes;
  // Sets are handed out in the order they are asked for, so club 3 gets index 3, and one block of
  // sets is enough for the whole test world.
  for (int i = 0; i < kClubs; ++i) ASSERT_NE(club_records->get_all_time_records(club(i), 1), nullptr);
  EXPECT_EQ(club_records->all_time_capacity(), CLUB_RECORD_SETS_GROWTH);
  EXPECT_EQ(+club_records->tracker(club(3))->all_time_index, 3);
  EXPECT_EQ(club_records->get_all_time_records(club(3), 0), club_records->get_all_time_records(club(3), 1));
  EXPECT_EQ(club_records->get_season_records(club(4), 0), nullptr) << "none without the create flag";
  EXPECT_EQ(club_records->get_all_time_records(nullptr, 1), nullptr);
  // The one box comes from the null club. Asking without the create flag for a set that does not
  // exist answers null and reports nothing.
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(ClubRecordsTest, TheFiftyFirstSetGrowsTheArrayToAHundredAndKeepsTheStoredIndexes) {
  // A world of 60 clubs: the test world's, then copies of its first club.
  constexpr int kMany = 60;
  const int32_t kept = db_club_count;
  // The table is replaced as a whole: the old clubs are copied, the added ones get ids of their
  // own in place of club 0's, and the old block is freed only after the last copy from it.
  CLUB* wider = nullptr;
  allocate_table(wider, kMany);
  std::memcpy(static_cast<void*>(wider), db_clubs, sizeof(CLUB) * static_cast<std::size_t>(kept));
  for (int i = kept; i < kMany; ++i) {
    std::memcpy(static_cast<void*>(&wider[i]), &db_clubs[0], sizeof(CLUB));
    wider[i].id = i;
  }
  std::free(db_clubs);
  db_clubs = wider;
  // This pointer leads into the club table and would otherwise still point into the block just
  // freed.
  db_nation_clubs = db_clubs + kClubs;
  db_club_count = kMany;
  // Created again after the count has changed, so that the trackers cover all 60 clubs.
  create_club_records();
  for (int i = 0; i < 50; ++i) club_records->get_all_time_records(&db_clubs[i], 1)->best_place = static_cast<uint8_t>(i);
  EXPECT_EQ(club_records->all_time_capacity(), 50);
  // Fifty sets fill the first block exactly; the fifty-first takes the capacity from 50 to 100.
  // Trackers store an index, not an address, so each club still finds its set, recognised by the
  // place number written into it before.
  ASSERT_NE(club_records->get_all_time_records(&db_clubs[50], 1), nullptr);
  EXPECT_EQ(club_records->all_time_capacity(), 100);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(+club_records->tracker(&db_clubs[i])->all_time_index, i);
    EXPECT_EQ(+club_records->get_all_time_records(&db_clubs[i], 0)->best_place, i);
  }
}

TEST_F(ClubRecordsTest, KindsApplyToClubsOrNationalTeamsBySet) {
  const CLUB* nation = club_at(first_national_team_index(0));
  struct Case {
    int kind, set;
    bool club, national_team;
  };
  const Case cases[] = {{1, 1, true, false}, {3, 1, true, true},  {27, 1, false, true}, {28, 1, true, false},
                        {32, 1, false, false}, {32, 2, true, false}, {0, 1, false, false}, {33, 2, false, false}};
  // Kind 27 is for national teams and kinds 1 and 28 for clubs, while kind 3 is for both. Kind 32
  // applies to a club under set 2 but not under set 1. The numbers 0 and 33 lie just outside the
  // range of kinds and apply to nobody.
  for (const Case& c : cases) {
    EXPECT_EQ(CLUB_RECORDS::record_applies(c.kind, club(0), c.set), +c.club) << c.kind << "/" << c.set;
    EXPECT_EQ(CLUB_RECORDS::record_applies(c.kind, nation, c.set), +c.national_team) << c.kind << "/" << c.set;
  }
}

TEST_F(ClubRecordsTest, TheCapsSeedingKeepsTheEarlierPersonOnATie) {
  db_staff[3].international_caps = 40;
  db_staff[5].international_caps = 40;
  db_staff[7].international_caps = 12;
  // SetUp created the records before these caps were set, so they are created again to be seeded
  // from them. Persons 3 and 5 tie on 40; an equal value does not replace the holder, so 3 stays.
  create_club_records();
  const CLUB_RECORD_SET* set = club_records->get_all_time_records(club_at(first_national_team_index(0)), 0);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(+set->caps.value, 40);
  EXPECT_EQ(+set->caps.holder.person, 3);
}

TEST_F(ClubRecordsTest, BigWinsAreToldFromSixGoalsAndTheLeagueWinOnlyWithoutTheWin) {
  struct Case {
    const char* what;
    int home_goals;
    std::vector<int> kinds;
  };
  const Case cases[] = {{"5-0: a record, not told", 5, {}}, {"6-0: the win told, not the league win", 6, {7}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh records for each case, or the 6-0 would be measured against the 5-0 before it.
    create_club_records();
    play(kLeague, 0, 1, c.home_goals, 0);
    EXPECT_EQ(queued(0), c.kinds);
    // Entry 1 of the matches is the biggest league win. It is stored for both scores, so what is
    // told and what is recorded are separate decisions.
    const CLUB_RECORD_SET* all = club_records->get_all_time_records(club(0), 0);
    EXPECT_EQ(+all->matches[1].goals_for, +c.home_goals) << "the league win is recorded either way";
  }
}

TEST_F(ClubRecordsTest, ARecordRunIsToldOnceWhenItPassesTheOldOne) {
  // The first run is the record from its first match: it is never told.
  for (int i = 0; i < 7; ++i) play(kCup, 0, 1, 1, 0);
  // The defeat closes a run of seven, which becomes the mark to beat. The matches are cup ties won
  // 1-0, so no league record or big win mixes into the queue.
  play(kCup, 0, 1, 0, 1);
  EXPECT_TRUE(queued(0).empty());
  struct Case {
    int wins;
    bool told;
  };
  const Case cases[] = {{7, false}, {8, true}, {9, false}, {10, false}};
  for (int i = 1; i <= 10; ++i) {
    // Emptying the queue before each match leaves what that one match tells. Win 7 equals the old
    // record and is silent, win 8 passes it and is told, and wins 9 and 10 lengthen the record
    // silently, up to the 10 checked at the end.
    club_records->daily_update();
    play(kCup, 0, 1, 1, 0);
    for (const Case& c : cases) {
      if (c.wins == i) {
        EXPECT_EQ(queued(0) == std::vector<int>{12}, +c.told) << i << " wins";
      }
    }
  }
  EXPECT_EQ(+club_records->get_all_time_records(club(0), 0)->runs[0].count, 10);
}

TEST_F(ClubRecordsTest, ADrawEndsBothRunsOfResultsAndExtendsTheOtherTwo) {
  play(kCup, 0, 1, 1, 0);
  play(kCup, 0, 1, 2, 2);
  struct Case {
    int32_t club;
    int win, loss, unbeaten, winless;
  };
  // Club 0 won and then drew: its winning run falls from 1 to 0, its unbeaten run reaches 2 and a
  // winless run starts at 1. Club 1 is the mirror image, with its losing run back at 0 and its
  // winless run at 2.
  const Case cases[] = {{0, 0, 0, 2, 1}, {1, 0, 0, 1, 2}};
  for (const Case& c : cases) {
    const CLUB_RECORD_TRACKER* t = club_records->tracker(club(c.club));
    EXPECT_EQ(+t->win_run.count, +c.win) << c.club;
    EXPECT_EQ(+t->loss_run.count, +c.loss) << c.club;
    EXPECT_EQ(+t->unbeaten_run.count, +c.unbeaten) << c.club;
    EXPECT_EQ(+t->winless_run.count, +c.winless) << c.club;
  }
}

TEST_F(ClubRecordsTest, TheFinalPlacesAreOfferedForTheRowsThatTookPart) {
  // Points put club i in place i; club 2 plays with its reserve side, club 4 never played.
  for (int i = 0; i < 6; ++i) {
    league->table[static_cast<std::size_t>(i)].overall.played = i == 4 ? 0 : 10;
    league->table[static_cast<std::size_t>(i)].overall.points = static_cast<int16_t>(i == 4 ? 0 : 20 - i);
  }
  league->table[2].reserve_side = 1;
  // Five seasons of records behind every club: only the seat's club 0 is told.
  for (int i = 0; i < 6; ++i) club_records->tracker(club(i))->seasons = 5;
  ASSERT_EQ(club_records->update_season_positions(league.get(), 1), 1);
  struct Case {
    int32_t club;
    int place;  // -1 none
    std::vector<int> told;
  };
  // Places count from 0. Club 4 has no points and drops to the bottom, so club 5 moves up to place
  // 4. Club 2's row is skipped but still takes up place 2, so club 3 stays at 3. The first final
  // place is best and worst at once, hence both kinds 1 and 2 for club 0.
  const Case cases[] = {{0, 0, {1, 2}}, {1, 1, {}}, {2, -1, {}}, {3, 3, {}}, {4, -1, {}}, {5, 4, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.club);
    EXPECT_EQ(queued(c.club), c.told);
    const CLUB_RECORD_SET* all = club_records->get_all_time_records(club(c.club), 0);
    const CLUB_RECORD_SET* season = club_records->get_season_records(club(c.club), 0);
    // A club left out may have no set at all, or one made for another reason that still holds the
    // empty marker; both count as no place.
    if (c.place < 0) {
      EXPECT_TRUE(!all || all->best_league == -1);
      EXPECT_TRUE(!season || season->best_league == -1);
      continue;
    }
    ASSERT_TRUE(all && season);
    for (const CLUB_RECORD_SET* set : {all, season}) {
      EXPECT_EQ(+set->best_league, kLeague);
      EXPECT_EQ(+set->best_place, c.place);
      EXPECT_EQ(+set->worst_place, c.place);
    }
    EXPECT_EQ(+season->best_year, 0);
  }
}

TEST_F(ClubRecordsTest, ReserveMatchesAreUntouchedAndClubFriendliesOnlyMakeSets) {
  // Each key is pointed at kRegional for one match and then put back, so the next round tests its
  // own key alone. The expected answer is 0, and the set is looked up without the create flag so
  // that the check cannot make one itself.
  for (int32_t* key : {&idx::RESERVE, &idx::UNDER_21_INTERNATIONAL}) {
    const int32_t was = *key;
    *key = kRegional;
    play(kRegional, 0, 1, 3, 0, 0);
    EXPECT_EQ(club_records->get_all_time_records(club(0), 0), nullptr);
    EXPECT_EQ(+club_records->tracker(club(0))->season_matches, 0);
    *key = was;
  }
  play(kFriendly, 0, 1, 3, 0);
  const CLUB_RECORD_SET* all = club_records->get_all_time_records(club(0), 0);
  ASSERT_NE(all, nullptr);
  // The friendly made the set, but the biggest win still has the empty marker -1 in spite of the
  // 3-0.
  EXPECT_EQ(+all->matches[0].competition, -1);
  EXPECT_EQ(+club_records->tracker(club(0))->season_matches, 0);
}

TEST_F(ClubRecordsTest, ARecordFeeIsToldFromItsThreshold) {
  struct Case {
    const char* what;
    int32_t extra;
    bool told;
  };
  const Case cases[] = {{"one unit below", -1, false}, {"exactly at the threshold", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    create_club_records();
    db_staff[9].club = 1;
    club(0)->chairman = 30;
    // The chairman must not favour the player beforehand, or the later check could not show that
    // the told record brought the favour.
    remove_favourite_person(&db_staff[30], &db_staff[9]);
    TRANSFER_OFFER offer;
    offer.person = 9;
    offer.buying_club = 0;
    // With a reputation of 1000 the threshold is 1000 * 1000 + 300000 = 1300000: a fee of 1299999
    // is silent, 1300000 is told. The selling club's record received is stored in both cases, as
    // it does not depend on the telling.
    offer.fee = club(0)->reputation * 1000 + 300000 + c.extra;
    EXPECT_EQ(club_records->record_transfer_fee(&offer), 1);
    EXPECT_EQ(queued(0) == std::vector<int>{28}, +c.told);
    EXPECT_EQ(is_favourite_person(&db_staff[9], &db_staff[30]), c.told ? 1 : 0) << "the chairman's favour";
    EXPECT_EQ(+club_records->get_all_time_records(club(1), 0)->fee_received.fee, +offer.fee);
  }
}

TEST_F(ClubRecordsTest, TransferTotalsAreToldFromTheNewTotalOnceASeason) {
  // Spending is told under the income's rule: the new total, and an all-time total from
  // another season.
  struct Case {
    const char* what;
    int32_t below;  // the amount short of the threshold
    std::vector<int> buyer, seller;
  };
  const Case cases[] = {{"one unit short", 1, {}, {}}, {"at the thresholds", 0, {30}, {31}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    create_club_records();
    for (int i : {0, 1}) {
      // A small total from 1990 gives both clubs an older all-time mark that any of these sums
      // beats, so the threshold alone decides what is told.
      CLUB_RECORD_SET* all = club_records->get_all_time_records(club(i), 1);
      all->spending = all->income = 100;
      all->spending_year = all->income_year = 1990;
    }
    const int32_t buyer_needs = club(0)->reputation * 1000 + 500000, seller_needs = club(1)->reputation * 1000 + 500000;
    // The two deals use different partners, so club 0 only spends and club 1 only receives. At a
    // reputation of 1000 each needs 1500000.
    club_records->add_transfer(buyer_needs - c.below, club(0), club(2));
    club_records->add_transfer(seller_needs - c.below, club(3), club(1));
    EXPECT_EQ(queued(0), c.buyer);
    EXPECT_EQ(queued(1), c.seller);
    EXPECT_EQ(+club_records->get_all_time_records(club(1), 0)->income, seller_needs - c.below);
    club_records->daily_update();
    // Spending rises again and is past the threshold, but the first deal has already made the
    // all-time total this season's, even in the case that was one unit short and told nothing. So
    // the second deal is silent.
    club_records->add_transfer(buyer_needs, club(0), club(2));
    EXPECT_TRUE(queued(0).empty()) << "the all-time total is this season's already";
  }
}

TEST_F(ClubRecordsTest, ScreenTextsOfAClubThatNeverPlayedAndOfABigDefeat) {
  // Two pages come back even for a club without a match, and their sets hold empty markers, so
  // each kind prints as a dash.
  const std::vector<CLUB_RECORD_PAGE> pages = club_records->build_record_history(club(2));
  ASSERT_EQ(pages.size(), 2u);
  for (const CLUB_RECORD_PAGE& page : pages)
    for (int kind = 1; kind <= CLUB_RECORD_KINDS; ++kind) EXPECT_EQ(screen(2, &page.set, kind), "-") << kind;
  play(kCup, 0, 1, 1, 6);
  const CLUB_RECORD_SET* all = club_records->get_all_time_records(club(0), 0);
  // rfind with position 0 is a test for the start of the string. The screen gives the club's own
  // goals first, so a 1-6 defeat reads 1-6. The winning run of 0 is a dash, the losing run of 1 a
  // bare count.
  EXPECT_EQ(screen(0, all, 9).rfind("1-6 v ", 0), 0u) << screen(0, all, 9);
  EXPECT_EQ(screen(0, all, 12), "-");
  EXPECT_EQ(screen(0, all, 13), "1") << "a run below two as its count";
}

TEST_F(ClubRecordsTest, TheScoreLinksToTheStoredMatchOnlyWhileTheSlotHoldsIt) {
  FIXTURE f = played(kCup, 0, 1, 3, 0);
  // The number is the match's slot in the statistics store, and is what the link targets. A slot
  // can be reused, so the number alone does not prove that the match is still there.
  f.match_number = 4;
  MATCH_RECORD record;
  init_match_record(record);
  ASSERT_EQ(club_records->update_after_match(&f, &record), 1);
  const CLUB_RECORD_SET* all = club_records->get_all_time_records(club(0), 0);
  NEWS_ITEM item(NEWS_CLUB_RECORD, 0);
  ASSERT_EQ(CLUB_RECORDS::pack_record_news(0, all, 7, &item), 1);
  // The list keeps a read position, so it is rewound before counting. A text without links has a
  // null list and counts as 0.
  auto match_links = [](COMP_TEXT& text) {
    int n = 0;
    if (!text.links) return n;
    text.links->rewind();
    while (const auto* link = static_cast<const COMP_TEXT_LINK*>(text.links->next()))
      n += link->link_kind == LINK_MATCH && link->link_target == 4;
    return n;
  };
  MATCH_STATS_STORE store(8);
  match_stats_store = &store;
  struct Case {
    const char* what;
    STORED_MATCH_KEY key;
    int links;
  };
  // The link needs the clubs, the day and the year of the slot's key to agree with the record. One
  // day later or one other club is enough to drop it, from the screen text and from the news body
  // alike.
  const Case cases[] = {{"the slot holds the match", {1, 0, f.day, f.year}, 1},
                        {"the slot holds a later match", {1, 0, static_cast<int16_t>(f.day + 1), f.year}, 0},
                        {"the slot holds another pair's", {1, 2, f.day, f.year}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.index[4] = c.key;
    COMP_TEXT shown, body;
    club_records->record_text(club(0), all, 7, &shown);
    CLUB_RECORDS::record_news_text(&item, 1, &body);
    EXPECT_EQ(match_links(shown), c.links) << shown.get_text();
    EXPECT_EQ(match_links(body), c.links) << body.get_text();
  }
  // The store is a local, so the global pointer is cleared before it goes out of scope.
  match_stats_store = nullptr;
}

TEST_F(ClubRecordsTest, NewsBodiesWriteTheScoreTheWayTheyTellIt) {
  play(kCup, 0, 1, 1, 6);
  play(kCup, 2, 3, 3, 4);
  struct Case {
    int32_t club;
    int kind;
    const char* says;
  };
  // News puts the larger score first even in a defeat: club 0's 1-6 becomes 6-1, club 2's 3-4
  // becomes 4-3. The screen texts keep the club's own goals first.
  const Case cases[] = {{0, 9, " 6-1 defeat at home to "}, {2, 10, " 4-3 defeat against "}};
  for (const Case& c : cases) {
    const CLUB_RECORD_SET* all = club_records->get_all_time_records(club(c.club), 0);
    NEWS_ITEM item(NEWS_CLUB_RECORD, 0);
    ASSERT_EQ(CLUB_RECORDS::pack_record_news(c.club, all, c.kind, &item), 1);
    COMP_TEXT body;
    EXPECT_EQ(CLUB_RECORDS::record_news_text(&item, 1, &body), 1);
    EXPECT_NE(std::string(body.get_text()).find(c.says), std::string::npos) << body.get_text();
  }
}

TEST_F(ClubRecordsTest, ANewsItemNamingAnIndexOutsideItsTableHasAnEmptyBody) {
  play(kCup, 0, 1, 1, 6);
  NEWS_ITEM item(NEWS_CLUB_RECORD, 0);
  CLUB_RECORDS::pack_record_news(0, club_records->get_all_time_records(club(0), 0), 9, &item);
  struct Case {
    const char* what;
    int8_t param;
    int32_t value;
  };
  // Kind 9's match from parameter 2: day, year, competition, stage, round, venue, club,
  // opponent, goals for and against, stored match.
  const Case cases[] = {{"competition", 4, 9999}, {"opponent", 9, 9999}, {"stored match", 12, -7}};
  for (const Case& c : cases) {
    // Each case damages a fresh copy in a single parameter. Counting from 2 for the day, the
    // competition is parameter 4, the opponent 9 and the stored match 12. The call still answers
    // 1, but with no text and one box.
    NEWS_ITEM bad = item;
    bad.set_param(c.param, c.value);
    BoxRecorder boxes;
    COMP_TEXT body;
    EXPECT_EQ(CLUB_RECORDS::record_news_text(&bad, 1, &body), 1) << c.what;
    EXPECT_STREQ(body.get_text(), "") << c.what;
    EXPECT_EQ(boxes.count(), 1u) << c.what;
  }
}

TEST_F(ClubRecordsTest, TheMemberRoundTripsAndADamagedOneIsRefused) {
  // A 6-0 win also queues news, so the member has a pending entry for the last cases to damage.
  play(kLeague, 0, 1, 6, 0);
  const std::vector<uint8_t> bytes = club_records->member_bytes();
  CLUB_RECORDS copy;
  ASSERT_EQ(copy.load_member(bytes.data(), bytes.size()), 1);
  EXPECT_EQ(copy.member_bytes(), bytes);
  const int32_t all_count = club_records->all_time_count(), season_count = club_records->season_count();
  // The member is laid out in order: capacity and count, the all-time sets, the same pair and the
  // season sets, the tracker count with its trackers, then 8 bytes before the pending entries. A
  // change to any of these sizes moves the offsets that follow.
  const std::size_t tracker_count_at = 8 + all_count * sizeof(CLUB_RECORD_SET) + 8 + season_count * sizeof(CLUB_RECORD_SET);
  const std::size_t pending_at = tracker_count_at + 4 + kClubs * sizeof(CLUB_RECORD_TRACKER) + 8;
  struct Case {
    const char* what;
    std::size_t at;
    int32_t value;
    int width;
  };
  const Case cases[] = {
      {"a count above its capacity", 4, 51, 4},
      {"a capacity of count + 51", 0, all_count + 51, 4},
      {"a tracker count other than the clubs'", tracker_count_at, kClubs - 1, 4},
      {"a history offset off a record", tracker_count_at + 4 + 8, 5, 4},
      {"a pending kind 0", pending_at + 4, 0, 1},
      {"a pending kind 33", pending_at + 4, 33, 1},
      {"a pending club outside the table", pending_at, kClubs, 4},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = bytes;
    // A width of 1 copies the value's first byte, the low one on a little-endian machine, and so
    // leaves the fields after the kind alone.
    std::memcpy(bad.data() + c.at, &c.value, static_cast<std::size_t>(c.width));
    BoxRecorder boxes;
    CLUB_RECORDS target;
    // Each case loads into a new object, and comparing its bytes before and after shows that a
    // refused member changes nothing.
    const std::vector<uint8_t> before = target.member_bytes();
    EXPECT_EQ(target.load_member(bad.data(), bad.size()), 0) << c.what;
    EXPECT_EQ(target.member_bytes(), before) << c.what;
    EXPECT_EQ(boxes.count(), 1u) << c.what;
  }
  // Trackers naming sets the member lacks start afresh, with one report for them all.
  std::vector<uint8_t> lacking = bytes;
  // The season count is the first index with no set behind it. Written into the season index of
  // two trackers, it does not refuse the member: these trackers start over, and even the valid
  // all-time index goes back to -1.
  const int32_t beyond = season_count;
  for (int club_index : {0, 1})
    std::memcpy(lacking.data() + tracker_count_at + 4 + club_index * sizeof(CLUB_RECORD_TRACKER) + 4, &beyond, 4);
  BoxRecorder boxes;
  CLUB_RECORDS target;
  EXPECT_EQ(target.load_member(lacking.data(), lacking.size()), 1);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(+target.tracker(club(0))->all_time_index, -1);
  EXPECT_EQ(+target.tracker(club(1))->season_index, -1);
}

TEST_F(ClubRecordsTest, TheSeasonChangeArchivesTheSeasonAndTheFansVote) {
  play(kLeague, 0, 1, 2, 0);
  // Squad places with appearances: the vote asks for 12, 10, 8, 6 then 4 of 20 matches.
  CLUB_RECORD_TRACKER* t = club_records->tracker(club(0));
  // The tracker has one match after the play above; 20 is written in to make the vote's limits
  // whole numbers. The squad is then emptied so that person 10 is the single candidate.
  t->season_matches = 20;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(0)->squad[i] = NO_LINK;
  struct Case {
    int appearances;
    bool chosen;
  };
  const Case cases[] = {{12, true}, {4, true}, {3, false}};
  for (const Case& c : cases) {
    club(0)->squad[0] = 10;
    PLAYER_STAT_BLOCK* block = player_stats->get_or_create_scope(&db_players[10], STAT_SENIOR_CLUB);
    block->appearances = static_cast<uint8_t>(c.appearances);
    // The sum grows with the appearances, so the average stays at 7 and the appearances alone
    // decide. Four still passes the last and lowest limit; three passes none.
    block->rating_sum = static_cast<int16_t>(7 * c.appearances);
    CLUB_RECORD_SET* season = club_records->get_season_records(club(0), 1);
    // Cleared for each case, or the choice of an earlier one would still be standing when nobody
    // qualifies.
    season->fans_player.person = -1;
    EXPECT_EQ(club_records->choose_fans_player(club(0), season), +c.chosen) << c.appearances;
    if (c.chosen) {
      EXPECT_EQ(+season->fans_player.person, 10);
    }
  }
  const int64_t pages = club_records->archived_pages();
  ASSERT_EQ(club_records->new_season(0), 1);
  EXPECT_EQ(club_records->archived_pages(), pages + 2) << "both clubs of the match";
  EXPECT_EQ(+club_records->tracker(club(0))->seasons, 1);
  EXPECT_EQ(+club_records->tracker(club(0))->season_matches, 0);
  // The two current pages plus the season just archived.
  EXPECT_EQ(club_records->build_record_history(club(0)).size(), 3u);
}

TEST_F(ClubRecordsTest, TheFansVoteWeighsTheLikesBetweenClubAndPlayer) {
  // Person 10 rates 7.0 a match, person 11 6.9: the likes either way decide between them.
  play(kLeague, 0, 1, 2, 0);
  club_records->tracker(club(0))->season_matches = 20;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(0)->squad[i] = NO_LINK;
  club(0)->squad[0] = 10, club(0)->squad[1] = 11;
  for (int p : {10, 11}) {
    db_staff[p].club = 0;
    PLAYER_STAT_BLOCK* block = player_stats->get_or_create_scope(&db_players[p], STAT_SENIOR_CLUB);
    block->appearances = 10;
    // Ten appearances each, so the sums 70 and 69 make averages of 7.0 and 6.9: a gap small enough
    // for one like or dislike to reverse.
    block->rating_sum = static_cast<int16_t>(p == 10 ? 70 : 69);
  }
  struct Case {
    const char* what;
    void (*like)(CLUB* club);
    int32_t chosen;
  };
  const Case cases[] = {
      {"no likes: the better rating", [](CLUB*) {}, 10},
      {"the club favours the other", [](CLUB* c) { add_club_favoured_staff(c, &db_staff[11], 1); }, 11},
      {"the club dislikes him", [](CLUB* c) { add_club_disliked_staff(c, &db_staff[10], 1); }, 11},
      {"the other favours the club", [](CLUB* c) { add_favourite_club(&db_staff[11], c, 1); }, 11},
      {"he dislikes the club", [](CLUB* c) { add_disliked_club(&db_staff[10], c, 1); }, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Likes are stored with the people and with the club, so both sides are emptied before a case
    // adds its single one. The fill overwrites the ids as well, which are therefore written again.
    std::memset(static_cast<void*>(db_staff_preferences), 0xFF, sizeof(STAFF_PREFERENCES) * kPeople);
    for (int i = 0; i < kPeople; ++i) db_staff_preferences[i].id = i;
    CLEAR_LINKS(club(0)->favoured_staff);
    CLEAR_LINKS(club(0)->disliked_staff);
    c.like(club(0));
    CLUB_RECORD_SET* season = club_records->get_season_records(club(0), 1);
    season->fans_player.person = -1;
    ASSERT_TRUE(club_records->choose_fans_player(club(0), season));
    EXPECT_EQ(+season->fans_player.person, c.chosen);
  }
}

namespace {
// A line of the home side's sheet: the person (his player record is his index) and goals.
struct RecordsLine {
  int32_t person;
  int goals;
  // The default rating is too low to make an impression, so lines that leave it out cause no draws
  // for likes.
  int rating = 6;
};

class ClubRecordsPlayers : public ClubRecordsTest {
 protected:
  // A match of the home side's lines, the statistics first as on a match day.
  // The records' draws come from the script when one is given.
  void play_lines(int32_t comp, const std::vector<RecordsLine>& lines, int home_goals, int32_t attendance = 1000,
                  RANDOM_SCRIPT* script = nullptr, int32_t home = 0, int32_t away = 1) {
    FIXTURE f = played(comp, home, away, home_goals, 0);
    MATCH_RECORD record;
    init_match_record(record);
    record.attendance = attendance;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      TEAM_SHEET_ENTRY& e = record.sheets[0].entries[i];
      // One number serves as person and player, because in this world a person's player record has
      // the same index.
      e.person = e.player = lines[i].person;
      e.goals = static_cast<uint8_t>(lines[i].goals);
      e.rating = static_cast<uint8_t>(lines[i].rating);
      e.minute_on = 0;
    }
    // The club records read the players' totals, so these must already include the match. In the
    // other order, a season goals record would be one match behind.
    player_stats->update_after_match(&f, &record);
    // The script is in force for the records' update alone, so its log holds no draws from the
    // statistics. It is removed again at once because it usually lives on the caller's stack.
    set_random_script(script);
    club_records->update_after_match(&f, &record);
    set_random_script(nullptr);
    current_date = current_date.add_days(1);
  }
};
}  // namespace

TEST_F(ClubRecordsPlayers, TheYoungerByADayTakesTheYoungestRecord) {
  // On day 100 of 2001: person 10 is 19 years and 301 days old, person 20 a day younger.
  const DATE match = current_date;
  DATE born;
  born.set(100, 1981);
  // The search starts from a man who is exactly 20 and makes him younger day by day until the span
  // reads 19 years and 301 days. The limit of 400 steps stops a search that finds nothing, and the
  // assertion after it reports that.
  for (int i = 0; i < 400 && !(born.span_to(match).get_year() == 19 && born.span_to(match).get_day_of_year() == 301); ++i)
    born = born.add_days(1);
  db_staff[10].birth_date = born;
  db_staff[20].birth_date = born.add_days(1);
  ASSERT_EQ(db_staff[10].birth_date.span_to(match).get_day_of_year(), 301);
  ASSERT_EQ(db_staff[20].birth_date.span_to(match).get_day_of_year(), 300);
  play_lines(kLeague, {{10, 0}}, 1);
  // play_lines moved the date on, so it is set back: ages compare to the day only when the matches
  // are on the same day. Person 20, at 300 days, takes the record from person 10, at 301, who
  // cannot win it back.
  current_date.set(100, 2001);
  play_lines(kLeague, {{20, 0}}, 1);
  EXPECT_EQ(+club_records->get_all_time_records(club(0), 0)->youngest.holder.person, 20);
  current_date.set(100, 2001);
  play_lines(kLeague, {{10, 0}}, 1);
  EXPECT_EQ(+club_records->get_all_time_records(club(0), 0)->youngest.holder.person, 20) << "the elder does not";
}

TEST_F(ClubRecordsPlayers, PlayersAreToldAfterThreeSeasonsButFourGoalsInAMatchAtOnce) {
  struct Case {
    const char* what;
    int seasons, goals;
    std::vector<int> kinds;
  };
  const Case cases[] = {
      {"a first season, three goals", 0, 3, {}},
      {"a first season, four goals", 0, 4, {18}},
      {"the fourth season, three goals", 3, 3, {16, 23, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    create_club_records();
    // The tracker counts finished seasons, so 3 means that the fourth is being played.
    club_records->tracker(club(0))->seasons = static_cast<int16_t>(c.seasons);
    play_lines(kLeague, {{10, c.goals}}, c.goals);
    std::vector<int> players;
    // Kinds below 16 belong to the team, such as big wins, and are left out so that the goal
    // count's effect on them does not matter.
    for (int k : queued(0))
      if (k >= 16) players.push_back(k);
    EXPECT_EQ(players, c.kinds);
  }
}

TEST_F(ClubRecordsPlayers, CrowdRecordsAreToldFromTheFiftiethHomeMatch) {
  struct Case {
    int home_matches_before;
    bool told;
  };
  // The match played here is counted too: 48 before makes it the 49th and silent, 49 before makes
  // it the 50th and told.
  const Case cases[] = {{48, false}, {49, true}};
  for (const Case& c : cases) {
    create_club_records();
    club_records->tracker(club(0))->home_matches = static_cast<int16_t>(c.home_matches_before);
    play_lines(kLeague, {}, 1, 5000);
    const std::vector<int> kinds = queued(0);
    EXPECT_EQ(std::find(kinds.begin(), kinds.end(), 3) != kinds.end(), +c.told) << c.home_matches_before;
  }
}

TEST_F(ClubRecordsPlayers, AnOutstandingDisplayWinsHimFriendsByTheDraws) {
  // Person 10 plays for club 0 (reputation 1000) in the league (importance 18); 11 and 12
  // are his team-mates; 30 the chairman; the seat the manager. A rating of 10 scores 256.
  struct Case {
    const char* what;
    int rating, reputation;
    bool derby;
    std::deque<int32_t> answers;  // his appearances' draw, chairman, manager, club, mates 11 and 12
    bool chairman, manager, club, mate11, mate12;
  };
  // A draw succeeds when 250 plus the draw stays below the score. At 256, a draw of 5 gives 255
  // and wins the chairman, while 6 gives 256 and fails for the manager. At 624 the same edge lies
  // between 373 and 374. At 242 even a draw of 0 fails.
  const Case cases[] = {
      {"a score under 40 draws nothing", 6, 1000, false, {}, false, false, false, false, false},
      {"256 against 250 + each draw", 10, 1000, false, {1, 5, 6, 0, 6999, 0}, true, false, true, false, true},
      {"a derby lifts it to 624", 10, 1000, true, {1, 373, 374, 0, 0, 0}, true, false, true, true, true},
      {"a big club's league match cuts it to 242", 10, 9500, false, {1, 0, 0, 0, 0, 0}, false, false, false, false,
       false},
      {"a first match at the club lifts it", 10, 1000, false, {0, 373, 374, 0, 0, 0}, true, false, true, true, true},
  };
  STAFF* chairman = &db_staff[30];
  STAFF* manager = &db_staff[db_clubs[0].manager];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The statistics start afresh too; otherwise the match of an earlier case would count among
    // his appearances at the club.
    create_player_stats();
    create_club_records();
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(0)->squad[i] = NO_LINK;
    club(0)->squad[0] = 10, club(0)->squad[1] = 11, club(0)->squad[2] = 12;
    club(0)->chairman = 30;
    club(0)->reputation = static_cast<int16_t>(c.reputation);
    club(0)->rivals[0] = c.derby ? 1 : NO_LINK;
    for (STAFF* s : {chairman, manager, &db_staff[11], &db_staff[12]}) remove_favourite_person(s, &db_staff[10]);
    CLEAR_LINKS(club(0)->favoured_staff);
    RANDOM_SCRIPT script;
    script.answers = c.answers;
    play_lines(kLeague, {{10, 0, c.rating}}, 1, 1000, &script);
    std::vector<int32_t> ranges;
    // The draw for his appearances has a range below 4000 and is filtered out. What remains is the
    // fixed order of chairman, manager and club at 4000 each, then the two team-mates at 7000
    // each, so the scripted answers must keep that order.
    for (const RANDOM_DRAW& d : script.log)
      if (d.range >= 4000) ranges.push_back(d.range);
    const std::vector<int32_t> expected =
        c.answers.empty() ? std::vector<int32_t>{} : std::vector<int32_t>{4000, 4000, 4000, 7000, 7000};
    EXPECT_EQ(ranges, expected);
    EXPECT_EQ(is_favourite_person(&db_staff[10], chairman), +c.chairman);
    EXPECT_EQ(is_favourite_person(&db_staff[10], manager), +c.manager);
    EXPECT_EQ(is_club_favoured_staff(&db_staff[10], club(0)), +c.club);
    EXPECT_EQ(is_favourite_person(&db_staff[10], &db_staff[11]), +c.mate11);
    EXPECT_EQ(is_favourite_person(&db_staff[10], &db_staff[12]), +c.mate12);
  }
}

TEST_F(ClubRecordsPlayers, ANationalFriendlyKeepsCrowdsRunsAndCapsOnly) {
  const int32_t home = first_national_team_index(0), away = first_national_team_index(1);
  db_staff[10].international_caps = 30;
  // The script is empty and just records: a rating of 10 would cause draws in a league match, so
  // an empty log shows that the step was skipped.
  RANDOM_SCRIPT script;
  play_lines(kFriendly, {{10, 2, 10}}, 2, 5000, &script, home, away);
  const CLUB_RECORD_SET* all = club_records->get_all_time_records(club(home), 0);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(+all->top_attendance, 5000);
  EXPECT_EQ(+all->matches[0].goals_for, 2) << "the biggest win";
  EXPECT_EQ(+all->runs[0].count, 1);
  EXPECT_EQ(+all->caps.value, 30);
  EXPECT_EQ(+all->caps.holder.person, 10);
  EXPECT_EQ(+all->season_goals, -1) << "no statistics records";
  EXPECT_EQ(+all->match_goals, -1);
  EXPECT_EQ(+all->youngest.match.competition, -1);
  EXPECT_TRUE(script.log.empty()) << "no impression";
  EXPECT_EQ(queued(home), std::vector<int>{27});
}

TEST_F(ClubRecordsPlayers, TheSeasonRatingAsksForHalfTheMatches) {
  struct Case {
    int apps10, apps20;  // of 10 matches; person 10 rates 8.0, person 20 7.0
    int32_t holder;
  };
  // Half of 10 matches is 5. With 4 appearances person 10 drops out despite his 8.0, and the 7.0
  // of person 20 takes the record; with 4 each nobody holds it and the rating keeps its marker -1.
  const Case cases[] = {{5, 5, 10}, {4, 5, 20}, {4, 4, -1}};
  for (const Case& c : cases) {
    create_player_stats();
    create_club_records();
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(0)->squad[i] = NO_LINK;
    club(0)->squad[0] = 10, club(0)->squad[1] = 20;
    const std::pair<int32_t, int> players[] = {{10, c.apps10}, {20, c.apps20}};
    for (const auto& [person, apps] : players) {
      PLAYER_STAT_BLOCK* block = player_stats->get_or_create_scope(&db_players[person], STAT_SENIOR_CLUB);
      block->appearances = static_cast<uint8_t>(apps);
      block->rating_sum = static_cast<int16_t>((person == 10 ? 8 : 7) * apps);
    }
    CLUB_RECORD_SET* season = club_records->get_season_records(club(0), 1);
    club_records->tracker(club(0))->season_matches = 10;
    EXPECT_EQ(club_records->update_season_rating(club(0)), c.holder != -1) << c.apps10 << "/" << c.apps20;
    if (c.holder == -1) {
      EXPECT_EQ(+season->rating, -1.0f);
    } else {
      EXPECT_EQ(+season->rating_holder.person, c.holder);
      EXPECT_EQ(+season->rating_appearances, 5);
    }
  }
}

TEST_F(ClubRecordsTest, AnUnbeatenRecordRunStillGoingEndsInAQuestionMark) {
  for (int i = 0; i < 3; ++i) play(kCup, 0, 1, 1, 0);
  const CLUB_RECORD_SET* all = club_records->get_all_time_records(club(0), 0);
  // The run is open while its last match still extends it, so the end is printed as a question
  // mark. The defeat closes it: the length stays 3 and the text no longer ends in one.
  const std::string going = screen(0, all, 14);
  EXPECT_EQ(going.rfind("3 - ", 0), 0u) << going;
  EXPECT_EQ(going.substr(going.size() - 4), "to ?") << going;
  play(kCup, 0, 1, 0, 1);
  const std::string ended = screen(0, all, 14);
  EXPECT_EQ(ended.rfind("3 - ", 0), 0u) << ended;
  EXPECT_NE(ended.back(), '?') << ended;
}

TEST_F(ClubRecordsTest, TheRecordsPagesStopAtFiveHundredWithTheOldestSeasonsFirst) {
  for (int32_t season = 0; season < 520; ++season) {
    // The attendance carries the season's number, so a page tells which season it came from. The
    // create flag makes a set for each new season.
    club_records->get_season_records(club(0), 1)->average_attendance = season;
    ASSERT_EQ(club_records->new_season(0), 1);
  }
  const std::vector<CLUB_RECORD_PAGE> pages = club_records->build_record_history(club(0));
  ASSERT_EQ(pages.size(), static_cast<std::size_t>(CLUB_RECORD_PAGES_MAX));
  EXPECT_EQ(+pages[2].set.average_attendance, 0);
  // The first two of the 500 pages are the current sets, which leaves 498 for the archive: seasons
  // 0 to 497. The 22 newest, 498 to 519, are the ones left out.
  EXPECT_EQ(+pages.back().set.average_attendance, 497);
}

TEST_F(ClubRecordsTest, AverageCrowdsAreToldAfterFiveSeasonsForAHumanManagersClubOnly) {
  struct Case {
    int32_t club;  // club 0 is the seat's
    int seasons;
    bool told;
  };
  const Case cases[] = {{0, 4, false}, {0, 5, true}, {2, 5, false}};
  for (const Case& c : cases) {
    create_club_records();
    club_records->tracker(club(c.club))->seasons = static_cast<int16_t>(c.seasons);
    play(kLeague, c.club, 1, 1, 0);
    // The average is told at the season's change, not after the match. One home crowd of 1000
    // makes an average of 1000, which is recorded in each case, even for club 2, which has no
    // human manager to tell.
    ASSERT_EQ(club_records->new_season(0), 1);
    const std::vector<int> kinds = queued(c.club);
    EXPECT_EQ(std::find(kinds.begin(), kinds.end(), 6) != kinds.end(), +c.told) << c.club << "/" << c.seasons;
    EXPECT_EQ(+club_records->get_all_time_records(club(c.club), 0)->average_attendance, 1000);
  }
}

TEST_F(ClubRecordsTest, AHolderIsLinkedOnlyWhileHisIndexIsStillHim) {
  db_staff[3].international_caps = 40;
  create_club_records();
  const int32_t team = first_national_team_index(0);
  const CLUB_RECORD_SET* all = club_records->get_all_time_records(club(team), 0);
  ASSERT_NE(all, nullptr);
  auto person_links = [](COMP_TEXT& text) {
    int n = 0;
    if (!text.links) return n;
    text.links->rewind();
    while (const auto* link = static_cast<const COMP_TEXT_LINK*>(text.links->next())) n += link->link_kind == LINK_PERSON;
    return n;
  };
  struct Case {
    const char* what;
    int32_t first_name;  // person 3's now
    int links;
  };
  // The record keeps the name of the man who set it, so the text says Ann3 both times. The link is
  // made from his index, and it is dropped when the person now at that index has another first
  // name.
  const Case cases[] = {{"still him", 3, 1}, {"his index given to another", 4, 0}};
  for (const Case& c : cases) {
    db_staff[3].first_name = c.first_name;
    COMP_TEXT text;
    ASSERT_EQ(club_records->record_text(club(team), all, 27, &text), 1);
    EXPECT_NE(std::string(text.get_text()).find("Ann3"), std::string::npos) << c.what << ": " << text.get_text();
    EXPECT_EQ(person_links(text), c.links) << c.what;
  }
}

TEST_F(ClubRecordsTest, ANationalTeamsSeasonTurnsWithItsNation) {
  const int32_t england = first_national_team_index(0), spain = first_national_team_index(1);
  play(kFriendly, england, spain, 1, 0);
  // This call turns the teams whose nation has no group of its own: nation 1's season moves on
  // here, while nation 0's waits for group 0. Each team's count ends at 1, so neither was turned
  // twice.
  ASSERT_EQ(club_records->new_season(GROUP_OTHER_INTERNATIONALS), 1);
  EXPECT_EQ(+club_records->tracker(club(england))->seasons, 0) << "England's own group turns it";
  ASSERT_EQ(club_records->new_season(0), 1);
  EXPECT_EQ(+club_records->tracker(club(england))->seasons, 1);
  EXPECT_EQ(club_records->build_record_history(club(england)).size(), 3u);
  EXPECT_EQ(+club_records->tracker(club(spain))->seasons, 1) << "a nation without its own group turns with the internationals";
}
