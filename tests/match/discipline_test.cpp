// The ruling bodies' booking rules, the discipline object's bans and its saved member.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "comp/reserve_comp.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/world_fixture.h"
#include "game/comp_creators.h"
#include "game/game_flow.h"
#include "match/discipline.h"
#include "match/match_record.h"
#include "news/news.h"
#include "news/news_item.h"
#include "news/record_entries.h"
#include "people/human_manager.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/llist.h"
#include "tactics/tactics_manager.h"
#include "transfer/transfer_manager.h"

namespace discipline_test {

// Shared ground for these tests: a loaded test world with a fresh DISCIPLINE on top of it. The
// tests mostly feed cards or bans to one ruling body and then read back the person's record and
// ban in that body. The DISCIPLINE constructor depends on the loaded nations, the key nation table
// and the activity bits, so SetUp prepares those first. Months are zero-based in the dates here
// and weekdays run from 0 for Monday: day(12, 8, 2000) is Tuesday 12 September 2000 and gives
// weekday 1.
class Discipline : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1);
    register_comp_hooks();
    ASSERT_EQ(create_key_nation_table(), 1);
    // The lowest activity bit marks a nation as played, and the constructor reads it when it
    // decides which ruling bodies to create. It therefore has to be set before the DISCIPLINE is
    // made; setting it afterwards would leave most bodies null.
    for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].activity |= 1;
    current_date = day(10, 9, 2000);
    // Failure reports go to a list that tests can inspect through recorded_message_boxes(). The
    // list outlives a single test, so TearDown empties it.
    set_message_box_sink(MessageBoxSink::record);
    d = new DISCIPLINE;
    // The global and the fixture's own pointer name the same heap object. Tests that build a
    // second DISCIPLINE put the global back to this one before they end, because TearDown releases
    // the object through the global.
    discipline = d;
  }
  void TearDown() override {
    destroy_transfer_manager();
    destroy_discipline();
    // The key nation table is global and SetUp fills it anew, so its entries go back to their
    // default state before the world itself is torn down.
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    recorded_message_boxes().clear();
    current_date = DATE();
    WorldTest::TearDown();
  }
  static DATE day(int day_of_month, int month, int year) { return DATE(day_of_month, month, year, -1); }
  // A player who has player data.
  static int32_t player(int n = 0) {
    for (int32_t i = 0, seen = 0; i < db_staff_count; ++i)
      if (db_staff[i].player_data >= 0 && seen++ == n) return i;
    return -1;
  }
  // Builds a match between clubs 0 and 1. The date is kept as day of the year plus year. The
  // edition year is separate, since a match played in spring 2001 still belongs to the 2000
  // edition.
  static FIXTURE fixture_on(const DATE& date, int16_t edition = 2000) {
    FIXTURE f = new_fixture();
    f.day = static_cast<int16_t>(date.get_day_of_year());
    f.year = static_cast<int16_t>(date.get_year());
    f.edition_year = edition;
    f.home_id = 0;
    f.away_id = 1;
    return f;
  }
  // Builds one player's line on a team sheet. The two reasons are offence codes for the first and
  // second card, so a straight red carries its code in `first`, while a red after a yellow carries
  // it in `second`. Fields not set here are zero from the value initialisation.
  static TEAM_SHEET_ENTRY entry(int32_t person, int bookings, int red = 0, int first = 0, int second = 0) {
    TEAM_SHEET_ENTRY e{};
    e.person = person;
    e.player = 0;
    e.bookings = static_cast<uint8_t>(bookings);
    e.red_cards = static_cast<uint8_t>(red);
    e.first_card_reason = static_cast<uint8_t>(first);
    e.second_card_reason = static_cast<uint8_t>(second);
    e.minute_on = 0;
    return e;
  }
  // The person's current ban in the body, or none.
  BAN* ban_in(int body, int32_t person) {
    const BODY_RECORD* r = d->body(body)->find_person_record(person, 0);
    return r && r->ban != -1 ? d->ban_at(r->ban) : nullptr;
  }
  // With `create` set, a missing record is made, which lets a test give a player cards or points
  // before the first match. Without it, null tells that the body holds no record of the person,
  // and the tests use that to check deletion.
  BODY_RECORD* record(int body, int32_t person, bool create = false) {
    return d->body(body)->find_person_record(person, create ? 1 : 0);
  }
  DISCIPLINE* d = nullptr;
};

TEST_F(Discipline, EveryBodyExistsWhenEveryNationIsPlayedAndEachHasItsIndexAndKind) {
  for (int i = 0; i < RULING_BODIES; ++i) {
    ASSERT_NE(d->body(i), nullptr) << i;
    // The unary plus widens one-byte fields to int, so a failed comparison prints a number and not
    // a character.
    EXPECT_EQ(+d->body(i)->index, i);
    EXPECT_EQ(+d->body(i)->international_body, 0);
    char name[100] = "";
    EXPECT_EQ(d->body(i)->get_name(name, sizeof name, 4), 1) << i;
    EXPECT_NE(name[0], 0) << i;
  }
  EXPECT_EQ(+d->body(RB_INDEX_INTERNATIONAL)->kind, BODY_KIND_WORLD);
  EXPECT_EQ(+d->body(RB_INDEX_OCEANIA)->kind, BODY_KIND_CONTINENTAL);
  EXPECT_EQ(+d->body(RB_INDEX_SCOTLAND_CUP)->kind, BODY_KIND_CUP);
  EXPECT_EQ(d->body(RB_INDEX_ENGLAND)->nation_id, idx::ENGLAND);
  EXPECT_EQ(d->body(RB_INDEX_USA)->continent_id, idx::NORTH_AMERICA);
  // The name call refuses a buffer of 19 bytes and returns 0, while the 100 bytes used above are
  // accepted. Callers have to size the buffer by the limit and not by the length of the name they
  // expect.
  char small[19];
  EXPECT_EQ(d->body(RB_INDEX_ENGLAND)->get_name(small, sizeof small, 4), 0);
}

TEST_F(Discipline, OnlyThePlayedNationsBodiesExistBesideTheFirstThree) {
  // Clears the two lowest activity bits that SetUp and the loaded world may have set, so that
  // England is the only played nation when `fresh` is constructed. Bodies 0 to 2 exist regardless
  // of the nations.
  for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].activity &= static_cast<uint8_t>(~3);
  db_nations[idx::ENGLAND].activity |= 1;
  DISCIPLINE fresh;
  for (int i = 0; i < RULING_BODIES; ++i)
    EXPECT_EQ(fresh.body(i) != nullptr, i <= 2 || i == RB_INDEX_ENGLAND) << i;
  // Oceania's body comes with a played key nation of Oceania.
  db_nations[idx::AUSTRALIA].activity |= 1;
  DISCIPLINE with_australia;
  EXPECT_NE(with_australia.body(RB_INDEX_OCEANIA), nullptr);
  EXPECT_NE(with_australia.body(RB_INDEX_AUSTRALIA), nullptr);
  // The two extra objects are locals and end with this test. The global must name the heap object
  // again when TearDown runs.
  discipline = d;
}

// One match of a body's rule, then what it left.
struct Card {
  int bookings, red, first, second;
};
// One row of the rule table: a starting card count, the matches played, and the ban expected after
// the last of them. `reason` is 1 in the rows where a card count causes the ban and 2 where a
// dismissal does. `reason_count` is the number the ban reports as its cause, for example 5 for a
// fifth card.
struct RuleCase {
  const char* what;
  int body;
  int cards_before;  // the record's count before the matches
  std::vector<Card> matches;
  int ban_matches;  // 0: no ban
  int reason;
  int reason_count;
  int start_days;  // from today
};

TEST_F(Discipline, TheBodiesCountCardsAndBanByTheirRules) {
  // The rows sit on the edges of the rules. Argentina at 4 cards bans for one more booking (5) but
  // not for two in the same match, although that makes 6. The Japanese cup looks at the total
  // after a second yellow: 1 + 2 = 3 is odd and gives no ban, 0 + 2 = 2 is even and gives one.
  // Brazil at 2 cards with a booking and a red bans for the dismissal with count 1, not for a
  // third card.
  const std::vector<RuleCase> cases = {
      {"international every second booked match", 0, 1, {{1, 0, 0, 0}}, 1, 1, 2, 0},
      {"europe at three", 1, 2, {{1, 0, 0, 0}}, 1, 1, 3, 0},
      {"argentina 4 + 2 is no ban", 3, 4, {{2, 0, 0, 0}}, 0, 0, 0, 0},
      {"argentina fifth card", 3, 4, {{1, 0, 0, 0}}, 1, 1, 5, 0},
      {"brazil third card", 6, 2, {{1, 0, 0, 0}}, 1, 1, 3, 0},
      {"brazil dismissal leaves cards", 6, 2, {{1, 1, 0, 0}}, 1, 2, 1, 0},
      {"japan cup second yellow, odd total", 20, 1, {{2, 1, 0, 0}}, 0, 0, 0, 0},
      {"japan cup second yellow, even total", 20, 0, {{2, 1, 0, 0}}, 1, 1, 2, 0},
      {"japan league straight red offence 11", 19, 0, {{0, 1, 11, 0}}, 3, 2, 1, 0},
      {"holland third card", 15, 2, {{1, 0, 0, 0}}, 1, 1, 3, 0},
      {"poland seventh card", 31, 6, {{1, 0, 0, 0}}, 2, 1, 7, 0},
      {"greece sixth card", 32, 5, {{1, 0, 0, 0}}, 2, 1, 6, 0},
      {"russia fourth card", 39, 3, {{1, 0, 0, 0}}, 1, 1, 4, 0},
      {"italy league fourth booking", 17, 3, {{1, 0, 0, 0}}, 1, 1, 4, 0},
      {"sweden third booking", 28, 2, {{1, 0, 0, 0}}, 1, 1, 3, 0},
      {"sweden cup straight red is no ban", 29, 0, {{0, 1, 3, 0}}, 0, 0, 0, 0},
      {"australia fifth single booking", 34, 4, {{1, 0, 0, 0}}, 1, 1, 5, 0},
      {"australia two yellows do not count", 34, 4, {{2, 0, 0, 0}}, 0, 0, 0, 0},
      {"norway league third booking", 21, 2, {{1, 0, 0, 0}}, 1, 1, 3, 0},
      {"norway cup second booking", 22, 1, {{1, 0, 0, 0}}, 1, 1, 2, 0},
      {"scotland cup two cards", 25, 1, {{1, 0, 0, 0}}, 1, 1, 2, 0},
      {"wales fifth booking", 40, 4, {{1, 0, 0, 0}}, 1, 1, 5, 0},
      {"ireland fifth card starts in a fortnight", 16, 4, {{1, 0, 0, 0}}, 1, 1, 5, 14},
      {"england dismissal for violence", 9, 0, {{0, 1, 10, 0}}, 3, 2, 1, 14},
  };
  int32_t person = player(0);
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Moves to a person not used by an earlier row, so cards and bans cannot carry over from one
    // rule to the next. People without player data are passed over. The loop has no end check, so
    // the world needs at least one more player than there are rows.
    ++person;
    while (db_staff[person].player_data < 0) ++person;
    // A record is made in advance only when the row starts with cards. In the other rows
    // process_card has to create the record itself.
    if (c.cards_before) record(c.body, person, true)->yellow_cards = static_cast<uint8_t>(c.cards_before);
    const FIXTURE f = fixture_on(current_date);
    for (const Card& m : c.matches)
      d->body(c.body)->process_card(entry(person, m.bookings, m.red, m.first, m.second), f);
    const BAN* b = ban_in(c.body, person);
    if (!c.ban_matches) {
      EXPECT_EQ(b, nullptr);
      continue;
    }
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(+b->matches, c.ban_matches);
    EXPECT_EQ(+b->reason, c.reason);
    EXPECT_EQ(+b->reason_count, c.reason_count);
    EXPECT_EQ(b->start.days_between(current_date), c.start_days);
  }
}

// The threshold and the date decide together. On 28 February a fifth card bans for 1 match, on 2
// March it does not. On 2 April a tenth card bans for 2 matches, on 20 April it does not. The
// fifteenth and twentieth cards still ban on 20 May, for 3 and 4 matches. The bans found here
// start 14 days after the match.
TEST_F(Discipline, EnglandBansAtFiveOnlyBeforeMarchAndAtTenOnlyBeforeTheAprilDeadline) {
  struct Case {
    DATE played;
    int before;
    int matches;
  };
  const std::vector<Case> cases = {
      {day(28, 1, 2001), 4, 1}, {day(2, 2, 2001), 4, 0},  {day(20, 3, 2001), 9, 0},
      {day(2, 3, 2001), 9, 2},  {day(20, 4, 2001), 14, 3}, {day(20, 4, 2001), 19, 4},
  };
  int32_t person = player(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    ++person;
    while (db_staff[person].player_data < 0) ++person;
    // The global date moves together with the fixture's date, so the rule sees the same day
    // whichever of the two it reads.
    current_date = c.played;
    record(RB_INDEX_ENGLAND, person, true)->yellow_cards = static_cast<uint8_t>(c.before);
    d->body(RB_INDEX_ENGLAND)->process_card(entry(person, 1), fixture_on(c.played, 2000));
    const BAN* b = ban_in(RB_INDEX_ENGLAND, person);
    EXPECT_EQ(b ? +b->matches : 0, c.matches);
    if (b) {
      EXPECT_EQ(b->start.days_between(c.played), 14);
    }
  }
  // Four cards warn outside days 101..170 of the year.
  BODY_RECORD* r = record(RB_INDEX_ENGLAND, player(0), true);
  r->yellow_cards = 4;
  uint8_t m = 0, dd = 0;
  current_date.set(100, 2001);
  EXPECT_EQ(d->body(RB_INDEX_ENGLAND)->next_booking_ban(*r, &m, &dd, -1), 1);
  current_date.set(101, 2001);
  EXPECT_EQ(d->body(RB_INDEX_ENGLAND)->next_booking_ban(*r, &m, &dd, -1), 0);
}

// Three single bookings reach Brazil's limit. The ban is made and the record's count drops to 0,
// so the next ban needs three new cards. The table holds one ban, which shows that the first two
// bookings left none behind.
TEST_F(Discipline, BrazilCountsAgainFromZeroAfterACardBan) {
  const int32_t p = player(0);
  const FIXTURE f = fixture_on(current_date);
  for (int i = 0; i < 3; ++i) d->body(RB_INDEX_BRAZIL_NATIONAL)->process_card(entry(p, 1), f);
  EXPECT_EQ(+record(RB_INDEX_BRAZIL_NATIONAL, p)->yellow_cards, 0);
  ASSERT_NE(ban_in(RB_INDEX_BRAZIL_NATIONAL, p), nullptr);
  EXPECT_EQ(d->ban_count(), 1);
}

// Player a has a red and no booking, so his ban is entered in both German bodies as one shared
// table entry. Player b was booked first and then sent off, and only the league's record gets a
// ban. The pointer comparison is what proves the sharing: two equal but separate bans would be
// served separately.
TEST_F(Discipline, GermanyBansAStraightRedInBothBodiesAndARedAfterAYellowInOne) {
  const int32_t a = player(0), b = player(1);
  const FIXTURE f = fixture_on(current_date);
  d->body(RB_INDEX_GERMANY_LEAGUE)->process_card(entry(a, 0, 1, 3), f);
  d->body(RB_INDEX_GERMANY_LEAGUE)->process_card(entry(b, 1, 1, 2, 3), f);
  ASSERT_NE(ban_in(RB_INDEX_GERMANY_CUP, a), nullptr);
  EXPECT_EQ(ban_in(RB_INDEX_GERMANY_CUP, a), ban_in(RB_INDEX_GERMANY_LEAGUE, a));
  EXPECT_NE(ban_in(RB_INDEX_GERMANY_LEAGUE, b), nullptr);
  EXPECT_EQ(ban_in(RB_INDEX_GERMANY_CUP, b), nullptr);
}

// The cup passes the dismissal to the league's points. The record starts at 10 and the offence
// with code 7 adds 6, so the ban reports 16 points and lasts one match. Both bodies refer to one
// table entry, which is why ban_count is 1 and not 2.
TEST_F(Discipline, AScottishCupRedBansInBothBodiesThroughTheLeaguePointsAndNotInTheCup) {
  const int32_t p = player(0);
  record(RB_INDEX_SCOTLAND_LEAGUE, p, true)->points = 10;
  d->body(RB_INDEX_SCOTLAND_CUP)->process_card(entry(p, 0, 1, 7), fixture_on(current_date));
  const BAN* league = ban_in(RB_INDEX_SCOTLAND_LEAGUE, p);
  ASSERT_NE(league, nullptr);
  EXPECT_EQ(league, ban_in(RB_INDEX_SCOTLAND_CUP, p));
  EXPECT_EQ(+league->reason, BAN_REASON_POINTS);
  EXPECT_EQ(+league->reason_count, 16);
  EXPECT_EQ(+league->matches, 1);
  EXPECT_EQ(d->ban_count(), 1);
}

// A plain booking adds 4 points here: 16 + 4 = 20 brings the ban. Its start moves forward to the
// next Monday, from Tuesday 12 September to the 18th, which is 6 days.
TEST_F(Discipline, NorthernIrelandStartsABanDecidedOnATuesdayOnTheNextMonday) {
  current_date = day(12, 8, 2000);
  ASSERT_EQ(current_date.get_weekday(), 1);
  const int32_t p = player(0);
  record(RB_INDEX_NORTHERN_IRELAND, p, true)->points = 16;
  d->body(RB_INDEX_NORTHERN_IRELAND)->process_card(entry(p, 1), fixture_on(current_date));
  const BAN* b = ban_in(RB_INDEX_NORTHERN_IRELAND, p);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(+b->reason_count, 20);
  EXPECT_EQ(b->start.get_weekday(), 0);
  EXPECT_EQ(b->start.days_between(current_date), 6);
}

TEST_F(Discipline, TheWindowAndHistoryRulesOfFranceIrelandAndTurkey) {
  const int32_t fr = player(0), ie = player(1), tr = player(2);
  const FIXTURE f = fixture_on(current_date);
  // France: the third booked match among the last ten makes a ban from next Thursday.
  RULING_BODY* france = d->body(RB_INDEX_FRANCE);
  // Booked, clean, booked: two booked matches in the window are not enough. The clean match has to
  // be processed too, because the rule looks at a run of matches and not only at those with cards.
  for (Card c : {Card{1, 0, 0, 0}, Card{0, 0, 0, 0}, Card{1, 0, 0, 0}}) france->process_card(entry(fr, c.bookings), f);
  EXPECT_TRUE(france->pending.empty());
  france->process_card(entry(fr, 1), f);
  // The French ban waits in the body's pending list until its effective date, so ban_in would not
  // find it yet. Weekday 3 is Thursday. The record's rule_byte_a is back at 0 once the ban is
  // made.
  ASSERT_EQ(france->pending.size(), 1u);
  EXPECT_EQ(france->pending[0].effective.get_weekday(), 3);
  EXPECT_EQ(+france->pending[0].ban.reason_count, 3);
  EXPECT_EQ(+record(RB_INDEX_FRANCE, fr)->rule_byte_a, 0);
  // Ireland: a fifth clean match in a row forgives one card.
  RULING_BODY* ireland = d->body(RB_INDEX_IRELAND);
  ireland->process_card(entry(ie, 1), f);
  ireland->process_card(entry(ie, 1), f);
  // Four clean matches leave the count at 2, and the fifth lowers it to 1. A clean match is given
  // as an entry with no bookings, so process_card must be called for players without cards as
  // well, or this rule cannot work.
  for (int i = 0; i < 4; ++i) ireland->process_card(entry(ie, 0), f);
  EXPECT_EQ(+record(RB_INDEX_IRELAND, ie)->yellow_cards, 2);
  ireland->process_card(entry(ie, 0), f);
  EXPECT_EQ(+record(RB_INDEX_IRELAND, ie)->yellow_cards, 1);
  // Turkey: bookings in successive matches ban.
  RULING_BODY* turkey = d->body(RB_INDEX_TURKEY_LEAGUE);
  // The first booking alone does nothing. The second comes in the very next processed match and
  // gives a ban with its own reason and a count of 2, far below the limits that other bodies set
  // for totals.
  turkey->process_card(entry(tr, 1), f);
  EXPECT_EQ(ban_in(RB_INDEX_TURKEY_LEAGUE, tr), nullptr);
  turkey->process_card(entry(tr, 1), f);
  const BAN* b = ban_in(RB_INDEX_TURKEY_LEAGUE, tr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(+b->reason, BAN_REASON_SUCCESSIVE);
  EXPECT_EQ(+b->reason_count, 2);
}

TEST_F(Discipline, DanishAndUnitedStatesPoints) {
  const int32_t dk = player(0), us = player(1);
  const FIXTURE f = fixture_on(current_date);
  record(RB_INDEX_DENMARK, dk, true)->points = 12;
  d->body(RB_INDEX_DENMARK)->process_card(entry(dk, 1, 0, 8), f);  // 6 points: 18 passes 15
  const BAN* b = ban_in(RB_INDEX_DENMARK, dk);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(+b->reason, BAN_REASON_POINTS);
  EXPECT_EQ(+b->reason_count, 18);
  // 30 points and 2 for this booking make 32, which brings the ban. The ban's reason_count holds
  // the 11 points taken off and not the total, and the record keeps 32 - 11 = 21. In the Danish
  // case above, reason_count is the total reached.
  record(RB_INDEX_USA, us, true)->points = 30;
  d->body(RB_INDEX_USA)->process_card(entry(us, 1, 0, 5), f);  // 32: 1 match and 11 off
  b = ban_in(RB_INDEX_USA, us);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(+b->reason_count, 11);
  EXPECT_EQ(+record(RB_INDEX_USA, us)->points, 21);
}

// Exercises make_offence_ban alone, without process_card. The last argument chooses the form: 1
// gives a number of matches with days at -1, 0 gives a time ban of 7 days for each of those
// matches, with BAN_TIME in the matches field. At severity 5, code 11 is thus 6 matches or 42
// days. The numbers are not those of process_card: the England row of the card table expects 3
// matches for code 10, while this call gives 2.
TEST_F(Discipline, TheOffenceBanTableAtSeverityFiveAndTwo) {
  RULING_BODY* england = d->body(RB_INDEX_ENGLAND);
  ASSERT_EQ(+england->severity, 5);
  const int expected[4] = {1, 2, 6, 19};
  for (int code = 9; code <= 12; ++code) {
    PENDING_BAN p{};
    ASSERT_EQ(england->make_offence_ban(p, entry(player(0), 0, 1, code), 1), 1);
    EXPECT_EQ(+p.ban.matches, expected[code - 9]);
    EXPECT_EQ(p.ban.days, -1);
    PENDING_BAN t{};
    ASSERT_EQ(england->make_offence_ban(t, entry(player(0), 0, 1, code), 0), 1);
    EXPECT_EQ(t.ban.days, 7 * expected[code - 9]);
    EXPECT_EQ(+t.ban.matches, BAN_TIME);
  }
  // Severity belongs to the body, and a lower one can turn an offence into no ban at all. At 2,
  // codes 9 and 10 return 0, and so does code 12 when the player was dismissed after two yellows.
  // A caller has to check the result before it uses the pending ban.
  england->severity = 2;
  PENDING_BAN p{};
  EXPECT_EQ(england->make_offence_ban(p, entry(player(0), 0, 1, 9), 1), 0);
  EXPECT_EQ(england->make_offence_ban(p, entry(player(0), 0, 1, 10), 1), 0);
  EXPECT_EQ(england->make_offence_ban(p, entry(player(0), 2, 1, 12, 12), 1), 0);  // after two yellows
}

// The pending list works as a queue: the update stops at the first entry that is not yet due, even
// if later ones are. On day 2 the entries of b and c were due on day 1, but a's, first in the
// list, is due on day 5, so all three stay. On day 5 the list empties, and c's entry is dropped
// without making a record for him.
TEST_F(Discipline, PendingBansComeIntoForceInListOrder) {
  RULING_BODY* spain = d->body(RB_INDEX_SPAIN_LEAGUE);
  const int32_t a = player(0), b = player(1), c = player(2);
  record(RB_INDEX_SPAIN_LEAGUE, a, true);
  record(RB_INDEX_SPAIN_LEAGUE, b, true);
  // Builds a pending ban by hand and appends it, past the rules that would normally decide it. The
  // order of the calls is the order of the list, which the test depends on.
  auto pend = [&](int32_t person, int days_on) {
    PENDING_BAN p{};
    p.ban = empty_ban();
    p.ban.matches = 2;
    p.ban.bodies[0] = RB_INDEX_SPAIN_LEAGUE;
    p.ban.reason = BAN_REASON_MISCONDUCT;
    p.effective = current_date.add_days(static_cast<int16_t>(days_on));
    p.person = person;
    p.fixture = fixture_on(current_date);
    spain->pending.push_back(p);
  };
  pend(a, 5);
  pend(b, 1);
  pend(c, 1);  // no record in the body: dropped
  // The date is handed to daily_update and the global date stays where it was, so the start of a
  // ban can be measured against an unchanged day below.
  spain->daily_update(current_date.add_days(2));
  EXPECT_EQ(ban_in(RB_INDEX_SPAIN_LEAGUE, b), nullptr);  // held back by the first
  EXPECT_EQ(spain->pending.size(), 3u);
  spain->daily_update(current_date.add_days(5));
  EXPECT_TRUE(spain->pending.empty());
  ASSERT_NE(ban_in(RB_INDEX_SPAIN_LEAGUE, a), nullptr);
  ASSERT_NE(ban_in(RB_INDEX_SPAIN_LEAGUE, b), nullptr);
  EXPECT_EQ(ban_in(RB_INDEX_SPAIN_LEAGUE, a)->start.days_between(current_date), 5);
  EXPECT_EQ(record(RB_INDEX_SPAIN_LEAGUE, c), nullptr);
  EXPECT_EQ(d->ban_count(), 2);
}

// A person has one current ban in a body, and a further ban is added to it. The ban already there
// decides the unit: 2 matches and 3 matches make 5, and 10 days then count as 2 matches, giving 7.
// For a time ban it is the reverse: 30 + 20 days make 50, and 2 matches count as 14 days, giving
// 64.
TEST_F(Discipline, BansMergeOntoTheCurrentBanWhichKeepsItsKind) {
  const int32_t p = player(0), q = player(1);
  // The added ban as add_ban leaves it.
  auto add = [&](int32_t who, int matches, int days) {
    BAN b = empty_ban();
    b.matches = static_cast<uint8_t>(matches);
    b.days = static_cast<int16_t>(days);
    b.bodies[0] = RB_INDEX_ENGLAND;
    b.reason = BAN_REASON_RED;
    d->add_ban(who, b);
    return b;
  };
  EXPECT_FALSE(add(p, 2, -1).flags & BAN_FLAG_MERGED);
  EXPECT_TRUE(add(p, 3, -1).flags & BAN_FLAG_MERGED);  // told as a further ban
  BAN* b = ban_in(RB_INDEX_ENGLAND, p);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(+b->matches, 5);
  EXPECT_TRUE(b->flags & BAN_FLAG_MERGED);
  add(p, BAN_TIME, 10);  // 10 days: two matches
  // `b` still names the entry found before this call. The merge changes that entry in place and
  // adds none, as the count of 1 confirms.
  EXPECT_EQ(+b->matches, 7);
  EXPECT_EQ(b->days, -1);
  EXPECT_EQ(d->ban_count(), 1);
  add(q, BAN_TIME, 30);
  add(q, BAN_TIME, 20);
  add(q, 2, -1);
  EXPECT_EQ(ban_in(RB_INDEX_ENGLAND, q)->days, 64);
  EXPECT_EQ(+ban_in(RB_INDEX_ENGLAND, q)->matches, BAN_TIME);
}

// Serving takes two things: the player is in the squad of a club that plays, and the last argument
// of process_match says that the match counts. The first call passes 0 and leaves `served` at 0;
// the next two pass 1. When `served` reaches the ban's 2 matches, the ban leaves the record and
// can be read from the history.
TEST_F(Discipline, AMatchBanIsServedOnlyByMatchesThatCountAndThenGoesToTheHistory) {
  const int32_t p = player(0);
  CLUB& club = db_clubs[0];
  // The player is found as a member of home club 0 through its squad list, so he has to be put
  // there. Nothing on his own staff row is changed.
  club.squad[0] = p;
  BAN b = empty_ban();
  b.matches = 2;
  b.bodies[0] = RB_INDEX_SPAIN_LEAGUE;
  d->add_ban(p, b);
  MATCH_RECORD* rec = new_match_record();
  FIXTURE f = fixture_on(current_date);
  f.home_id = 0;
  d->body(RB_INDEX_SPAIN_LEAGUE)->process_match(f, *rec, 1, 0, 0);
  EXPECT_EQ(+ban_in(RB_INDEX_SPAIN_LEAGUE, p)->served, 0);
  d->body(RB_INDEX_SPAIN_LEAGUE)->process_match(f, *rec, 1, 0, 1);
  EXPECT_EQ(+ban_in(RB_INDEX_SPAIN_LEAGUE, p)->served, 1);
  d->body(RB_INDEX_SPAIN_LEAGUE)->process_match(f, *rec, 1, 0, 1);
  EXPECT_EQ(ban_in(RB_INDEX_SPAIN_LEAGUE, p), nullptr);
  // The caller owns the list that get_ban_history returns: its nodes go with clear() and the list
  // itself with delete. A null result means there is no history to read.
  LLIST* history = d->get_ban_history(p);
  ASSERT_NE(history, nullptr);
  EXPECT_NE(history->first, nullptr);
  history->clear();
  delete history;
  delete rec;
}

// For a national team's match the world body goes by nationality: the player is put in no squad
// here, yet his ban moves to 1 match served. The home side is his nation's first national team,
// and home_first_team marks it as the senior side.
TEST_F(Discipline, ANationalTeamsMatchServesTheWorldBansOfItsNationsPlayers) {
  const int32_t p = player(0);
  const int32_t nation = db_staff[p].nationality;
  BAN b = empty_ban();
  b.matches = 3;
  // The place in `bodies` is the kind of body that is named, so the world body goes in the
  // BODY_KIND_WORLD slot. Bans entered that way are also listed in world_bans().
  b.bodies[BODY_KIND_WORLD] = RB_INDEX_INTERNATIONAL;
  d->add_ban(p, b);
  ASSERT_EQ(d->world_bans().size(), 1u);
  MATCH_RECORD* rec = new_match_record();
  FIXTURE f = fixture_on(current_date);
  f.home_id = first_national_team_index(nation);
  f.home_first_team = 1;
  d->body(RB_INDEX_INTERNATIONAL)->process_match(f, *rec, 1, 0, 1);
  EXPECT_EQ(+ban_in(RB_INDEX_INTERNATIONAL, p)->served, 1);
  delete rec;
}

// Offence code 12 replaces what the player already had: his English match ban is gone, and a
// global time ban of the world body stands in its place. Code 11 is not enough, so the call
// returns 0 and leaves the case to the ordinary rules.
TEST_F(Discipline, TheGravestOffenceBansForNinetyDaysEverywhere) {
  const int32_t p = player(0);
  BAN old = empty_ban();
  old.matches = 2;
  old.bodies[0] = RB_INDEX_ENGLAND;
  d->add_ban(p, old);
  EXPECT_EQ(d->apply_gravest_offence(entry(p, 0, 1, 12), fixture_on(current_date), d->body(RB_INDEX_ENGLAND)), 1);
  EXPECT_EQ(ban_in(RB_INDEX_ENGLAND, p), nullptr);
  const BAN* b = ban_in(RB_INDEX_INTERNATIONAL, p);
  ASSERT_NE(b, nullptr);
  // The length depends on how near the end of the season is, and here the season dates come from
  // the loaded world. Both lengths are therefore accepted; the next test fixes the dates and
  // checks which one applies.
  EXPECT_TRUE(b->days == 90 || b->days == 180);
  EXPECT_TRUE(b->flags & BAN_FLAG_GLOBAL);
  EXPECT_EQ(+b->reason, BAN_REASON_MISCONDUCT);
  EXPECT_EQ(d->apply_gravest_offence(entry(p, 0, 1, 11), fixture_on(current_date), nullptr), 0);
}

TEST_F(Discipline, TheGravestOffenceBansForHalfAYearWhenTheSeasonEndsWithinEightyDays) {
  KEY_NATION saved[KEY_NATION_GROUPS];
  std::copy(std::begin(key_nations), std::end(key_nations), std::begin(saved));
  // Gives all key nations the same season, 1 August 2000 to 31 May 2001, so the result does not
  // depend on which nation's dates are looked up.
  for (KEY_NATION& k : key_nations) {
    k.season_start = day(1, 7, 2000);
    k.season_end = day(31, 4, 2001);
  }
  struct Case {
    DATE today;
    int days;
  };
  int32_t p = player(0);
  // From 20 April there are 41 days left and the ban is 180 days. From 12 March exactly 80 days
  // are left, 19 + 30 + 31, and the ban is still 90, so the longer ban needs fewer than 80. The
  // offence is given as the reason for the second card, which shows that both reasons are looked
  // at.
  for (const Case& c : {Case{day(10, 8, 2000), 90}, Case{day(20, 3, 2001), 180}, Case{day(12, 2, 2001), 90}}) {
    current_date = c.today;
    ++p;
    while (db_staff[p].player_data < 0) ++p;
    d->apply_gravest_offence(entry(p, 1, 1, 2, 12), fixture_on(current_date), nullptr);
    ASSERT_NE(ban_in(RB_INDEX_INTERNATIONAL, p), nullptr);
    EXPECT_EQ(ban_in(RB_INDEX_INTERNATIONAL, p)->days, c.days);
  }
  std::copy(std::begin(saved), std::end(saved), std::begin(key_nations));
}

// With today in October 2000, a national body keeps a ban that began on 1 January 1999 and drops
// one from 1998. A kept record loses its cards (4 becomes 0), and a record with cards but no ban
// is deleted. One record is left, and the capacity of 101 is that one and room for 100 more.
TEST_F(Discipline, TheSeasonResetKeepsRecentBansAndDropsOldOnes) {
  const int32_t recent = player(0), old = player(1), clean = player(2);
  auto ban_from = [&](int32_t p, int year) {
    BAN b = empty_ban();
    b.matches = 1;
    b.start = day(1, 0, year);
    b.bodies[0] = RB_INDEX_WALES;
    d->add_ban(p, b);
    // Set after add_ban, because add_ban is what creates the record; the lookup does not create
    // one and would give null before it.
    record(RB_INDEX_WALES, p)->yellow_cards = 4;
  };
  ban_from(recent, 1999);
  ban_from(old, 1998);
  record(RB_INDEX_WALES, clean, true)->yellow_cards = 3;
  d->body(RB_INDEX_WALES)->season_start();
  ASSERT_NE(ban_in(RB_INDEX_WALES, recent), nullptr);
  EXPECT_EQ(+record(RB_INDEX_WALES, recent)->yellow_cards, 0);
  EXPECT_EQ(record(RB_INDEX_WALES, old), nullptr);
  EXPECT_EQ(record(RB_INDEX_WALES, clean), nullptr);
  EXPECT_EQ(d->body(RB_INDEX_WALES)->count, 1);
  EXPECT_EQ(d->body(RB_INDEX_WALES)->capacity, 101);
  // The world body keeps booked players and four years of bans.
  record(RB_INDEX_INTERNATIONAL, clean, true)->yellow_cards = 1;
  // A length of 3000 days from 1 January 1996 runs into 2004, so neither ban has run out on the
  // test's date. The older one is removed for the age of its start alone: 1997 stays and 1996
  // goes.
  for (auto [p, year] : {std::pair{recent, 1997}, std::pair{old, 1996}}) {
    BAN w = empty_ban();
    w.matches = BAN_TIME;
    w.days = 3000;
    w.start = day(1, 0, year);
    w.bodies[BODY_KIND_WORLD] = RB_INDEX_INTERNATIONAL;
    d->add_ban(p, w);
  }
  d->body(RB_INDEX_INTERNATIONAL)->season_start();
  EXPECT_NE(record(RB_INDEX_INTERNATIONAL, clean), nullptr);
  EXPECT_NE(ban_in(RB_INDEX_INTERNATIONAL, recent), nullptr);
  EXPECT_EQ(record(RB_INDEX_INTERNATIONAL, old), nullptr);
  EXPECT_EQ(d->world_bans().size(), 1u);
}

// The English ban is entered in slot 0 and the world ban in slot 3, as two separate table entries.
// A move to a club of another nation removes the record in the old nation's body together with its
// ban, while the world body goes on governing the player wherever he plays.
TEST_F(Discipline, ATransferAbroadLosesTheOldNationsBansButNotWorldBans) {
  const int32_t p = player(0);
  BAN b = empty_ban();
  b.matches = 2;
  b.bodies[0] = RB_INDEX_ENGLAND;
  d->add_ban(p, b);
  BAN w = empty_ban();
  w.matches = 1;
  w.bodies[3] = RB_INDEX_INTERNATIONAL;
  d->add_ban(p, w);
  const CLUB* abroad = nullptr;
  // Looks for a club outside England that is not a national team, since national teams stand in
  // the same club table.
  for (int32_t c = 0; c < db_club_count && !abroad; ++c)
    if (db_clubs[c].nation != idx::ENGLAND && !is_national_team_index(c)) abroad = &db_clubs[c];
  ASSERT_NE(abroad, nullptr);
  d->player_transferred(p, nullptr, abroad);
  EXPECT_EQ(record(RB_INDEX_ENGLAND, p), nullptr);
  EXPECT_NE(ban_in(RB_INDEX_INTERNATIONAL, p), nullptr);
}

// A person without player data has no history to delete. The call returns 0 and leaves a report in
// the message box list instead of stopping the program; for a player the same call returns 1.
TEST_F(Discipline, ThePersonsHistoryOfAPersonWithoutPlayerDataIsReportedAndTheGameGoesOn) {
  int32_t staff = -1;
  for (int32_t i = 0; i < db_staff_count && staff < 0; ++i)
    if (db_staff[i].player_data < 0) staff = i;
  ASSERT_GE(staff, 0);
  EXPECT_EQ(d->delete_person_history(staff), 0);
  EXPECT_FALSE(recorded_message_boxes().empty());
  EXPECT_EQ(d->delete_person_history(player(0)), 1);
}

TEST_F(Discipline, AFullTableRefusesTheNextBan) {
  BAN b = empty_ban();
  b.matches = 1;
  // With no body named there is no current ban to merge with, so the same player can fill the
  // whole table, one entry a call.
  for (int i = 0; i < BAN_TABLE_LIMIT; ++i) d->add_ban(player(0), b);  // naming no body: each a new entry
  EXPECT_EQ(d->ban_count(), BAN_TABLE_LIMIT);
  // Clears earlier reports, so that the check below can only be met by the refusal of the extra
  // ban.
  recorded_message_boxes().clear();
  d->add_ban(player(0), b);
  EXPECT_EQ(d->ban_count(), BAN_TABLE_LIMIT);
  EXPECT_FALSE(recorded_message_boxes().empty());
}

TEST_F(Discipline, TheTexts) {
  BAN b = empty_ban();
  b.reason = BAN_REASON_YELLOW;
  b.reason_count = 1;
  char text[100];
  ASSERT_EQ(DISCIPLINE::reason_text(b, text, sizeof text), 1);
  EXPECT_STREQ(text, "Yellow card");
  // A reason outside the known ones does not fail: it falls back to a general wording. The same
  // value is used for the damaged reason in the news texts.
  b.reason = 9;
  DISCIPLINE::reason_text(b, text, sizeof text);
  EXPECT_STREQ(text, "Unprofessional Behaviour");
  // Slots 0 and 1 both name England and the others are empty, which reads as "domestic". The
  // second array names only body 0, the world body, in the last slot.
  const uint8_t domestic[4] = {RB_INDEX_ENGLAND, RB_INDEX_ENGLAND, BODY_NONE, BODY_NONE};
  d->scope_text(domestic, text, sizeof text, 0, 4);
  EXPECT_STREQ(text, "domestic");
  const uint8_t world[4] = {BODY_NONE, BODY_NONE, BODY_NONE, 0};
  d->scope_text(world, text, sizeof text, 1, 4);
  EXPECT_STREQ(text, "global");
  // A ban told through the first body it names only.
  const int32_t p = player(0);
  BAN g = empty_ban();
  g.matches = 3;
  g.reason = BAN_REASON_RED;
  g.reason_count = 1;
  g.bodies[0] = RB_INDEX_GERMANY_LEAGUE;
  g.bodies[1] = RB_INDEX_GERMANY_CUP;
  d->add_ban(p, g);
  EXPECT_EQ(d->get_ban_text(p, BODY_KIND_LEAGUE, text, sizeof text), 1);
  EXPECT_NE(std::string(text).find("3 match"), std::string::npos) << text;
  // The shared ban names the league first and the cup second. Asking for the cup's text returns 0,
  // so a screen that goes through the kinds shows such a ban once and not twice.
  EXPECT_EQ(d->get_ban_text(p, BODY_KIND_CUP, text, sizeof text), 0);
  char small[99];
  // 99 bytes are refused although the same text fitted into the 100 above, so the limit is on the
  // buffer's size.
  EXPECT_EQ(d->get_ban_text(p, BODY_KIND_LEAGUE, small, sizeof small), 0);
}

// The item as raise_ban_news packs it: a ban of England's body in the match of clubs 0 and 1
// (competition -1: none named), raised today.
struct BanItem {
  int matches = 1, merged = 0, reason = BAN_REASON_RED, own = 1, other = 0;
  bool later_start = false;
  int reason_count = 1;
  int32_t competition = -1;
  int32_t stored_match = -1;
  int world = 0;  // a global ban of the world body
};

// Packs the parameters in the order ban_news_text reads them back: the person, a flag, the match,
// then the twelve values. `at` is the running position, and the pack functions move it past what
// they write, so adding or swapping a value shifts the ones after it.
NEWS_ITEM ban_item(int32_t person, const BanItem& c) {
  BAN b = empty_ban();
  b.matches = static_cast<uint8_t>(c.matches);
  // A time ban is marked by BAN_TIME in the matches field and has its length in days. A match ban
  // has -1 there.
  b.days = c.matches == BAN_TIME ? 60 : -1;
  b.reason = static_cast<uint8_t>(c.reason);
  b.reason_count = static_cast<uint8_t>(c.reason_count);
  if (c.later_start) b.start = current_date.add_days(14);
  NEWS_ITEM item(BAN_NEWS, 0);
  int at = 0;
  RECORD_VALUE v{};
  make_value_record(&db_staff[person], &v);
  pack_value_record(&v, &item, &at);
  item.set_param(static_cast<int8_t>(at++), 1);
  RECORD_MATCH m{};
  m.date = current_date;
  m.competition = c.competition;
  m.club = 0;
  m.opponent = 1;
  m.goals_for = static_cast<int8_t>(c.own);
  m.goals_against = static_cast<int8_t>(c.other);
  m.stored_match = c.stored_match;
  pack_match_record(&m, &item, &at);
  // A ban that begins today or earlier is packed with start day 0 and year 0, and the text then
  // gives no start date. Only a start after today is written out.
  const bool started = !current_date.is_before(b.start);
  // The matches value goes through int8_t, so a stored byte above 127 is packed as a negative
  // number. The reader of the item has to expect that form when it looks for a time ban.
  const int32_t values[] = {static_cast<int8_t>(b.matches),
                            b.days,
                            c.merged,
                            started ? 0 : b.start.get_day_of_year(),
                            started ? 0 : b.start.get_year(),
                            RB_INDEX_ENGLAND,
                            -1,
                            -1,
                            c.world ? RB_INDEX_INTERNATIONAL : -1,
                            b.reason,
                            c.reason_count,
                            c.world};
  for (int32_t x : values) item.set_param(static_cast<int8_t>(at++), x);
  return item;
}

// A competition the texts name: neither special nor a nation's division.
int32_t named_competition() {
  for (int32_t i = 0; i < db_comp_count; ++i)
    if (!is_special_comp(&db_comps[i]) && !is_domestic_division(i) && db_comps[i].name[0]) return i;
  return -1;
}

// `body` chooses between two texts: the tests expect 0 to give the short one ("banned for one
// match") and 1 the full report. An empty COMP_TEXT has a null text, which becomes an empty string
// here so that the searches can run on it.
std::string news_text(DISCIPLINE* d, const NEWS_ITEM& item, int body) {
  COMP_TEXT text;
  EXPECT_EQ(d->ban_news_text(&item, body, &text), 1);
  return text.get_text() ? text.get_text() : "";
}

TEST_F(Discipline, BanNewsTexts) {
  const int32_t p = player(0);
  const int32_t cup = named_competition();
  ASSERT_GE(cup, 0);
  char later[DATE_TEXT_SIZE];
  // The date is formatted by the same function family as the game's texts and then searched for,
  // so the expected words do not depend on a date written into the test.
  current_date.add_days(14).format_long_date_year(later, sizeof later, 255);
  const std::string on = later;
  struct Case {
    BanItem item;
    std::string has;
    std::string lacks;  // empty: nothing
  };
  // Wording changes with the numbers: one further match is "a further" without a 1, three are "a
  // further 3". A points ban of one match gives its start date without "starting on the", and from
  // two matches on the usual words return. The result sentence appears only when a competition is
  // named: with 0-0 and none named, the score is told as a draw and "stalemate" is absent.
  const std::vector<Case> cases = {
      {{.merged = 1}, "a further ", "a further 1"},
      {{.matches = 3, .merged = 1}, "a further 3 ", ""},
      {{.own = 0}, "being sent off", "starting on"},
      {{.matches = 2, .own = 1, .other = 2, .later_start = true}, "matches starting on the " + on + ", after", ""},
      {{.matches = BAN_TIME, .reason = BAN_REASON_MISCONDUCT, .own = 0, .other = 7}, "days", ""},
      {{.matches = 2, .reason = 9, .own = 1, .other = 1}, "his misconduct in", ""},  // a damaged reason
      // The points ban of a single match gives its start date bare; a longer one as others do.
      {{.reason = BAN_REASON_POINTS, .later_start = true, .reason_count = 12},
       " match " + on + ", after collecting 12 points.", "starting on"},
      {{.matches = 2, .reason = BAN_REASON_POINTS, .later_start = true, .reason_count = 12},
       " matches starting on the " + on + ", after collecting 12 points.", ""},
      {{.reason = BAN_REASON_POINTS, .reason_count = 12}, " match after collecting 12 points.", "starting on"},
      {{.merged = 1, .reason = BAN_REASON_POINTS, .later_start = true, .reason_count = 12},
       "a further ", on},  // a merged ban tells no start
      // The result sentence after a dismissal in a named competition.
      {{.own = 0, .other = 7, .competition = cup}, "on the wrong end of a humiliating 7-0 defeat.", ""},
      {{.own = 0, .other = 0, .competition = cup}, "The match ended in a 0-0 stalemate.", ""},
      {{.own = 0, .other = 0}, "draw with", "stalemate"},  // no competition named: no sentence
      {{.matches = BAN_TIME, .reason = BAN_REASON_RED, .own = 2, .other = 1, .world = 1},
       "days after his assault on a referee in the match between", ""},
  };
  for (const Case& c : cases) {
    const std::string text = news_text(d, ban_item(p, c.item), 1);
    EXPECT_NE(text.find(c.has), std::string::npos) << text;
    if (!c.lacks.empty()) {
      EXPECT_EQ(text.find(c.lacks), std::string::npos) << text;
    }
  }
  EXPECT_NE(news_text(d, ban_item(p, {}), 0).find("banned for one match"), std::string::npos);
  EXPECT_NE(news_text(d, ban_item(p, {.matches = 4}), 0).find("banned for 4 matches"), std::string::npos);
}

TEST_F(Discipline, BanNewsLinksThePlayerTheClubsAndTheStoredMatch) {
  const int32_t p = player(0);
  // The stored match is found by slot and then checked against the clubs and the date, so slot 3
  // is filled with clubs 0 and 1 on today's date to agree with the item.
  MATCH_STATS_STORE store(8);
  store.index[3] = {0, 1, static_cast<int16_t>(current_date.get_day_of_year()),
                    static_cast<int16_t>(current_date.get_year())};
  match_stats_store = &store;
  // Flattens the link list to pairs of kind and target in text order, so one comparison checks the
  // number, order and targets of the links. A text without a list gives an empty result.
  auto links = [](const COMP_TEXT& t) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const LLIST_NODE* n = t.links ? t.links->first : nullptr; n; n = n->next) {
      const auto* l = static_cast<const COMP_TEXT_LINK*>(n->data);
      out.emplace_back(l->link_kind, l->link_target);
    }
    return out;
  };
  const int32_t home = db_clubs[0].id, away = db_clubs[1].id;
  const std::vector<std::pair<int32_t, int32_t>> everything = {
      {LINK_PERSON_VIEW_2B, p}, {LINK_CLUB, home}, {LINK_CLUB, away}, {LINK_MATCH, 3}};
  const NEWS_ITEM stored = ban_item(p, {.matches = BAN_TIME, .own = 2, .other = 1, .stored_match = 3});
  COMP_TEXT text;
  ASSERT_EQ(d->ban_news_text(&stored, 1, &text), 1);
  EXPECT_EQ(links(text), everything) << text.get_text();
  // The same COMP_TEXT is used again. The links of the first text are gone afterwards, so
  // ban_news_text replaces the content and does not add to it.
  ASSERT_EQ(d->ban_news_text(&stored, 0, &text), 1);
  EXPECT_EQ(links(text), (std::vector<std::pair<int32_t, int32_t>>{{LINK_PERSON_VIEW_2B, p}})) << text.get_text();
  // The slot now holds another match; the player's names changed since.
  store.index[3].day = static_cast<int16_t>(store.index[3].day + 1);
  const int32_t first = db_staff[p].first_name;
  db_staff[p].first_name = first + 1;
  ASSERT_EQ(d->ban_news_text(&stored, 1, &text), 1);
  db_staff[p].first_name = first;
  EXPECT_EQ(links(text), (std::vector<std::pair<int32_t, int32_t>>{{LINK_CLUB, home}, {LINK_CLUB, away}}))
      << text.get_text();
  // The store is a local object, so the global pointer to it has to be cleared before the test
  // ends.
  match_stats_store = nullptr;
}

TEST_F(Discipline, TheNewsAsksDisciplineForTheTextOfABanItem) {
  create_news();
  const int32_t p = player(0);
  // The human managers' rows are the last HUMAN_SEATS entries of the staff table, and this is the
  // first of them. build_text needs such a reader: with a null one it returns 0.
  const STAFF& reader = db_staff[db_staff_count - HUMAN_SEATS];
  const NEWS_ITEM item = ban_item(p, {.matches = 3});
  // Starts with old words on purpose. A successful build must replace them, and a failed one must
  // leave a null text, so that a screen cannot show the words of the item before.
  COMP_TEXT text("old words");
  ASSERT_EQ(news->build_text(&item, &reader, &text, 0, 0), 1);
  EXPECT_NE(std::string(text.get_text()).find("banned for 3 matches"), std::string::npos) << text.get_text();
  ASSERT_EQ(news->build_text(&item, &reader, &text, 1, 0), 1);
  EXPECT_NE(std::string(text.get_text()).find("has been banned for 3 "), std::string::npos) << text.get_text();
  // Without a reader, or for a type nobody builds yet, a report and an empty text.
  EXPECT_EQ(news->build_text(&item, nullptr, &text, 0, 0), 0);
  EXPECT_EQ(text.get_text(), nullptr);
  text.set_text("old words");
  const NEWS_ITEM unknown(77777, 0);
  EXPECT_EQ(news->build_text(&unknown, &reader, &text, 0, 0), 0);
  EXPECT_EQ(text.get_text(), nullptr);
  destroy_news();
}

// Fills the different stores before saving: a ban in force in England, a pending ban in France, a
// plain card in Spain and a world ban. Loading the bytes into a second object and saving again
// must give the same bytes, which covers fields that the test does not look at singly.
TEST_F(Discipline, TheMemberRoundTripsByteExactAndDamagedMembersFailCleanly) {
  const int32_t a = player(0), b = player(1);
  const FIXTURE f = fixture_on(current_date);
  d->body(RB_INDEX_ENGLAND)->process_card(entry(a, 0, 1, 10), f);
  d->body(RB_INDEX_FRANCE)->process_card(entry(b, 1, 1, 2, 11), f);  // a pending offence ban
  d->body(RB_INDEX_SPAIN_LEAGUE)->process_card(entry(b, 1), f);
  BAN w = empty_ban();
  w.matches = 1;
  w.bodies[3] = RB_INDEX_INTERNATIONAL;
  d->add_ban(a, w);
  const std::vector<uint8_t> bytes = d->member_bytes();
  DISCIPLINE copy;
  discipline = &copy;
  ASSERT_EQ(copy.load_member(bytes.data(), bytes.size()), 1);
  EXPECT_EQ(copy.member_bytes(), bytes);
  EXPECT_EQ(copy.body(RB_INDEX_FRANCE)->pending.size(), d->body(RB_INDEX_FRANCE)->pending.size());

  // Each damage fails the load and keeps the state.
  const std::size_t persons = sizeof(DISCIPLINE_PERSON) * static_cast<std::size_t>(db_staff_count);
  auto damaged = [&](auto change) {
    std::vector<uint8_t> m = bytes;
    change(m);
    return m;
  };
  // The rows are a member one byte short, one cut off within the persons, an impossible body
  // index, a record index beyond the body's records, a huge record count and a detached slot with
  // nothing behind it. The count's fourth byte is its highest in little-endian order, so 0x7F
  // makes it enormous without making it negative.
  const std::vector<std::vector<uint8_t>> bad = {
      damaged([](std::vector<uint8_t>& m) { m.resize(m.size() - 1); }),
      damaged([&](std::vector<uint8_t>& m) { m.resize(persons - 3); }),
      damaged([&](std::vector<uint8_t>& m) { m[29 * static_cast<std::size_t>(a)] = 41; }),  // body index
      damaged([&](std::vector<uint8_t>& m) { m[29 * static_cast<std::size_t>(a) + 1 + 15] = 0x7F; }),  // record index
      damaged([&](std::vector<uint8_t>& m) { m[persons + 3] = 0x7F; }),  // world body record count
      damaged([&](std::vector<uint8_t>& m) { m[m.size() - 2] = 1; }),    // a detached slot that is not there
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(i);
    recorded_message_boxes().clear();
    EXPECT_EQ(copy.load_member(bad[i].data(), bad[i].size()), 0);
    EXPECT_FALSE(recorded_message_boxes().empty());
    // A refused load has to leave the earlier state whole. Saving again after each damaged member
    // shows that nothing was taken over before the fault was found.
    EXPECT_EQ(copy.member_bytes(), bytes);
  }
  // `copy` is a local object, so the global must name the heap object again before TearDown
  // releases it.
  discipline = d;
}

// The same friendly is given to two bodies. Spain acts only on b's straight red with code 10 and
// makes no record for the second yellow or the plain booking. England treats the match like any
// other: a is banned, and c's card is counted.
TEST_F(Discipline, FriendliesOutsideTheBritishAndIrishBodiesJudgeOnlySeriousStraightDismissals) {
  ASSERT_GE(idx::FRIENDLY, 0);
  const int32_t a = player(0), b = player(1), c = player(2);
  MATCH_RECORD* rec = new_match_record();
  rec->sheets[0].entries[0] = entry(a, 2, 1, 3, 3);  // a second yellow card
  rec->sheets[0].entries[1] = entry(b, 0, 1, 10);    // a straight red for violence
  rec->sheets[0].entries[2] = entry(c, 1);
  FIXTURE f = fixture_on(current_date);
  f.comp_id = idx::FRIENDLY;
  d->body(RB_INDEX_SPAIN_LEAGUE)->process_match(f, *rec, 1, 0, 0);
  EXPECT_EQ(record(RB_INDEX_SPAIN_LEAGUE, a), nullptr);
  EXPECT_NE(ban_in(RB_INDEX_SPAIN_LEAGUE, b), nullptr);
  EXPECT_EQ(record(RB_INDEX_SPAIN_LEAGUE, c), nullptr);
  d->body(RB_INDEX_ENGLAND)->process_match(f, *rec, 1, 0, 0);
  EXPECT_NE(ban_in(RB_INDEX_ENGLAND, a), nullptr);
  EXPECT_EQ(+record(RB_INDEX_ENGLAND, c)->yellow_cards, 1);
  delete rec;
}

TEST_F(Discipline, ALoanAbroadSetsTheHomeRecordsAsideAndTheEndOfTheLoanRestoresThem) {
  create_contract_manager();
  const int32_t p = player(0);
  int32_t home = -1, abroad = -1;
  // Takes the first English and the first Spanish club, leaving out national teams, so that the
  // loan crosses a border and the governing national body changes.
  for (int32_t c = 0; c < db_club_count; ++c) {
    if (is_national_team_index(c)) continue;
    if (home < 0 && db_clubs[c].nation == idx::ENGLAND) home = c;
    if (abroad < 0 && db_clubs[c].nation == idx::SPAIN) abroad = c;
  }
  ASSERT_GE(home, 0);
  ASSERT_GE(abroad, 0);
  db_staff[p].club = home;
  STAFF_CONTRACT main{};
  main.club = home;
  main.type = CONTRACT_FIXED_TERM;
  // The permanent contract is set first and the loan is then added beside it. With both in place,
  // player_changed_club can tell a loan, whose records are set aside, from a transfer, whose
  // records are lost.
  contract_manager->set_contract(&db_staff[p], main);
  STAFF_CONTRACT loan = main;
  loan.club = abroad;
  loan.type = CONTRACT_LOAN;
  contract_manager->set_contract(&db_staff[p], loan, true);

  record(RB_INDEX_ENGLAND, p, true)->yellow_cards = 3;
  BAN b = empty_ban();
  b.matches = 2;
  b.bodies[0] = RB_INDEX_ENGLAND;
  d->add_ban(p, b);
  d->player_changed_club(p);
  // A null record does not mean that the cards are lost here. They are kept as a detached slot,
  // and the bit in `detached` tells which slot has to be restored when the loan ends.
  EXPECT_EQ(record(RB_INDEX_ENGLAND, p), nullptr);  // set aside
  EXPECT_EQ(+d->person_entry(p)->detached, 1);       // the league slot: Europe governs Spain too
  d->body(RB_INDEX_SPAIN_LEAGUE)->process_card(entry(p, 0, 1, 3), fixture_on(current_date));
  ASSERT_NE(ban_in(RB_INDEX_SPAIN_LEAGUE, p), nullptr);

  // The end of the loan puts back the English record with its 3 cards and its ban, removes the
  // Spanish one and clears the detached mark. Nothing the player collected in Spain remains in
  // that body.
  d->loan_ended(p);
  EXPECT_EQ(+d->person_entry(p)->detached, 0);
  EXPECT_TRUE(d->detached_slots().empty());
  ASSERT_NE(record(RB_INDEX_ENGLAND, p), nullptr);
  EXPECT_EQ(+record(RB_INDEX_ENGLAND, p)->yellow_cards, 3);
  EXPECT_NE(ban_in(RB_INDEX_ENGLAND, p), nullptr);
  EXPECT_EQ(record(RB_INDEX_SPAIN_LEAGUE, p), nullptr);
  // ban_count counts the table's entries, freed ones included: the English ban and the free entry
  // make 2. The number therefore does not fall when a ban is removed.
  EXPECT_EQ(d->ban_count() - 1, 1);  // the Spanish ban's entry is free again
  destroy_contract_manager();
}

// Two routes are checked at their edges. A ban of 50 days is told to the player's own club's
// manager. At 51 days it is a long ban and goes out by interest: with world reputation 8001 both
// managers hear of it, with 8000 neither does, not even his own.
TEST_F(Discipline, BanNewsReachesTheRightManagers) {
  create_news();
  const int32_t p = player(0);
  STAFF& own = db_staff[db_staff_count - HUMAN_SEATS];
  STAFF& other = db_staff[db_staff_count - HUMAN_SEATS + 1];
  own.seat_state = other.seat_state = SEAT_ACTIVE;
  own.club = 0;
  other.club = 1;
  // A manager is linked in both directions: his row names the club, and the club names his id.
  // Both sides are set, so the item finds him whichever way it looks.
  db_clubs[0].manager = own.id;
  db_clubs[1].manager = other.id;
  db_staff[p].club = 0;
  PLAYER* data = player_data_of(&db_staff[p]);
  ASSERT_NE(data, nullptr);
  auto items = [](const STAFF& s) { return static_cast<int>(news->copy_category(&s, 0).size()); };
  auto time_ban = [](int days) {
    BAN b = empty_ban();
    b.matches = BAN_TIME;
    b.days = static_cast<int16_t>(days);
    b.bodies[0] = RB_INDEX_ENGLAND;
    return b;
  };
  data->world_reputation = 8001;
  d->raise_ban_news(p, time_ban(51), nullptr);
  EXPECT_EQ(items(own), 1);
  EXPECT_EQ(items(other), 1);
  data->world_reputation = 8000;
  d->raise_ban_news(p, time_ban(51), nullptr);  // no club is interested yet
  EXPECT_EQ(items(own), 1);
  EXPECT_EQ(items(other), 1);
  d->raise_ban_news(p, time_ban(50), nullptr);
  EXPECT_EQ(items(own), 2);
  EXPECT_EQ(items(other), 1);
  // A fixture the player's team did not play raises nothing.
  FIXTURE f = fixture_on(current_date);
  f.home_id = 2;
  f.away_id = 3;
  // Ten days would normally reach his own manager, as the 50 did. The match is between clubs 2 and
  // 3 and he belongs to club 0, so no item is raised.
  d->raise_ban_news(p, time_ban(10), &f);
  EXPECT_EQ(items(own), 2);
  // Known at home, his long ban reaches his nation's managers through the market.
  const int32_t his = db_staff[p].nationality, elsewhere = his == 0 ? 1 : 0;
  ASSERT_GE(his, 0);
  own.nationality = his;
  other.nationality = elsewhere;
  db_clubs[0].nation = db_clubs[1].nation = elsewhere;
  create_transfer_manager();
  data->home_reputation = 7300;
  d->raise_ban_news(p, time_ban(51), nullptr);
  EXPECT_EQ(items(own), 3);
  EXPECT_EQ(items(other), 1);
  destroy_transfer_manager();
  destroy_news();
}

// The history is a chain of elements in a file, each a BAN followed by a four-byte link holding a
// file offset. Pointing the first link at its own element makes a chain without end, and the
// reader must still stop: it may return nothing or at most 2 elements, the number really written.
TEST_F(Discipline, AHistoryChainRoundALoopStopsInsideTheFile) {
  const int32_t p = player(0);
  for (int i = 0; i < 2; ++i) {
    BAN b = empty_ban();
    b.matches = 1;
    b.bodies[0] = RB_INDEX_WALES;
    d->add_ban(p, b);
    // Serving the single match completes the ban and moves it to the history file, so two rounds
    // leave a chain of two elements.
    d->update_ban(p, RB_INDEX_WALES, 1);
  }
  LLIST* sound = d->get_ban_history(p);
  ASSERT_NE(sound, nullptr);
  sound->clear();
  delete sound;
  // The first element's link back to itself.
  const std::string path = os_path(make_path("KV3_TEMP", BAN_HISTORY_FILE));
  // Opened for update in binary, so the rest of the file is kept and no bytes are translated. The
  // file must be closed before the next read, or the changed link could still sit in the stream's
  // buffer.
  FILE* f = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(f, nullptr);
  const int32_t first = d->person_entry(p)->history_first;
  std::fseek(f, first + static_cast<long>(sizeof(BAN)), SEEK_SET);
  std::fwrite(&first, 4, 1, f);
  std::fclose(f);
  LLIST* looped = d->get_ban_history(p);
  if (looped) {
    int n = 0;
    for (LLIST_NODE* node = looped->first; node; node = node->next) ++n;
    EXPECT_LE(n, 2);
    looped->clear();
    delete looped;
  }
}

// The player has both a finished ban in the history and a current one, so the reset has to clear
// both stores. His first slot goes back to BODY_NONE, and the history is null, not an empty list.
TEST_F(Discipline, AResetPersonStartsWithNoRecordsAndAnEmptyHistory) {
  const int32_t p = player(0);
  BAN b = empty_ban();
  b.matches = 1;
  b.bodies[0] = RB_INDEX_WALES;
  d->add_ban(p, b);
  d->update_ban(p, RB_INDEX_WALES, 1);
  d->add_ban(p, b);
  d->reset_person(p);
  EXPECT_EQ(record(RB_INDEX_WALES, p), nullptr);
  EXPECT_EQ(+d->person_entry(p)->slots[0].body, BODY_NONE);
  EXPECT_EQ(d->get_ban_history(p), nullptr);
}

// A running competition of the test's own, governed by a body.
class GovernedComp : public COMP {
 public:
  bool has_team(const CLUB*) override { return true; }
  int team_standing(const CLUB*) override { return 0; }
};

TEST_F(Discipline, TheCompetitionsBodyJudgesItsMatchesAndAnswersWhoIsSuspended) {
  // The running competitions are looked up by competition index, so the table has one place for
  // each competition, and null means that it does not run. Table and league are local objects,
  // which is why both globals are cleared before the test ends.
  std::vector<COMP*> registry(static_cast<std::size_t>(db_comp_count), nullptr);
  GovernedComp league;
  league.record_id = 3;
  league.ruling_body = RB_INDEX_ENGLAND;
  registry[3] = &league;
  running_competitions = registry.data();
  running_competition_count = db_comp_count;

  const int32_t p = player(0), q = player(1);
  MATCH_RECORD* rec = new_match_record();
  // Placed on the away side's sheet and not in the first row, so the test also shows that
  // process_match looks beyond the first entries. The body is not named in the call: it comes from
  // competition 3.
  rec->sheets[1].entries[4] = entry(p, 0, 1, 10);  // 3 matches from a fortnight on
  FIXTURE f = fixture_on(current_date);
  f.comp_id = 3;
  d->process_match(f, *rec);
  ASSERT_NE(ban_in(RB_INDEX_ENGLAND, p), nullptr);
  EXPECT_FALSE(d->is_player_suspended(p, 3));  // not started, no fixture asked about
  current_date = current_date.add_days(14);
  EXPECT_TRUE(d->is_player_suspended(p, 3));
  // The third argument asks whether the ban still covers that many matches. The ban has 3, so 3 is
  // true and 4 is false.
  EXPECT_TRUE(d->is_player_suspended(p, 3, 3));
  EXPECT_FALSE(d->is_player_suspended(p, 3, 4));
  EXPECT_FALSE(d->is_player_suspended(p, 4));  // a competition that does not run
  // A staff index just past the end is answered with false, the same answer as for a player
  // without a ban.
  EXPECT_FALSE(d->is_player_suspended(db_staff_count, 3));
  EXPECT_FALSE(d->is_player_suspended(q, 3));
  EXPECT_NE(d->next_booking_ban_for(p, 3), 1);
  // A global ban counts in every competition.
  BAN g = empty_ban();
  g.matches = BAN_TIME;
  g.days = 90;
  g.flags = BAN_FLAG_GLOBAL;
  g.bodies[BODY_KIND_WORLD] = RB_INDEX_INTERNATIONAL;
  d->add_ban(q, g);
  // The league now belongs to a body in which q has no record. He is still suspended, because the
  // global flag makes the world body's ban count under any competition's body.
  league.ruling_body = RB_INDEX_SPAIN_LEAGUE;
  EXPECT_TRUE(d->is_player_suspended(q, 3));
  running_competitions = nullptr;
  running_competition_count = 0;
  delete rec;
}

// The test does not ask the tactics manager to change anything: after the ban, slot 3 is empty
// while q keeps slot 4. It needs a club run by a human, so an active seat is tied to club 0 in
// both directions, and competition 3 must run under England's body for the ban to apply.
TEST_F(Discipline, ASuspendedPlayerLeavesAHumanClubsTeamSheet) {
  std::vector<COMP*> registry(static_cast<std::size_t>(db_comp_count), nullptr);
  GovernedComp league;
  league.record_id = 3;
  league.ruling_body = RB_INDEX_ENGLAND;
  registry[3] = &league;
  running_competitions = registry.data();
  running_competition_count = db_comp_count;
  create_human_manager();
  create_tactics_manager();
  const int32_t p = player(0), q = player(1);
  STAFF& seat = db_staff[db_staff_count - HUMAN_SEATS];
  seat.seat_state = SEAT_ACTIVE;
  seat.club = 0;
  db_clubs[0].manager = seat.id;
  db_staff[p].club = db_staff[q].club = 0;
  ASSERT_EQ(tactics_manager->set_team_sheet_player(&db_clubs[0], 3, &db_staff[p], 1), 1);
  ASSERT_EQ(tactics_manager->set_team_sheet_player(&db_clubs[0], 4, &db_staff[q], 1), 1);
  BAN b = empty_ban();
  b.matches = 1;
  b.bodies[0] = RB_INDEX_ENGLAND;
  d->add_ban(p, b);
  EXPECT_TRUE(d->is_player_suspended(p, 3));
  EXPECT_EQ(tactics_manager->get_team_sheet_player(&db_clubs[0], 3, 1), nullptr);
  EXPECT_FALSE(d->is_player_suspended(q, 3));
  EXPECT_EQ(tactics_manager->get_team_sheet_player(&db_clubs[0], 4, 1), &db_staff[q]);
  destroy_tactics_manager();
  destroy_human_manager();
  running_competitions = nullptr;
  running_competition_count = 0;
}

// With 3 matches and 2 served, the summary says 3 and not the 1 that is left. A start after today
// adds the start date to the text. A buffer of 49 bytes is refused with 0, so callers need more
// than that even for a short summary.
TEST_F(Discipline, TheSummaryTellsTheWholeLength) {
  BAN b = empty_ban();
  b.matches = 3;
  b.served = 2;
  b.bodies[0] = RB_INDEX_ENGLAND;
  b.bodies[1] = RB_INDEX_ENGLAND;
  char text[200];
  ASSERT_EQ(d->get_ban_summary(b, text, sizeof text), 1);
  EXPECT_EQ(std::string(text), "3 match domestic ban");
  b.start = current_date.add_days(3);
  d->get_ban_summary(b, text, sizeof text);
  EXPECT_NE(std::string(text).find("( starts "), std::string::npos) << text;
  char small[49];
  EXPECT_EQ(d->get_ban_summary(b, small, sizeof small), 0);
}

}  // namespace discipline_test
