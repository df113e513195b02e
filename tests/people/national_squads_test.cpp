// National squads: the computer's pick, its reuse, the clubs' call-ups, withdrawals, caps
// after a match, the competition slots, eligibility, the call-up news and the tournaments
// the human managers' scouts may follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_records.h"
#include "comp/fixture.h"
#include "database/clubs_jobs.h"
#include "database/nation.h"
#include "match/match_record.h"
#include "news/news.h"
#include "news/record_entries.h"
#include "people/national_teams.h"
#include "people/people_world.h"
#include "people/scout_manager.h"
#include "people/staff_records.h"
#include "platform/llist.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"
#include "support/boxes.h"

namespace {

// 120 English players at the six clubs: goalkeepers, defenders, midfielders and forwards
// by turns, abler with the index; 20 Welsh.
class NationalSquadsTest : public PeopleWorld {
 protected:
  // Position goes by i % 4 and club by i % 6, so the two share parity: clubs 0, 2 and 4 hold only
  // goalkeepers and midfielders, clubs 1, 3 and 5 only defenders and forwards. The 120 English
  // give thirty men for each position, the 20 Welsh five. Changing either count or modulus moves
  // the ids that later tests name directly.
  static constexpr int kEnglish = 120, kPeople = 140;
  void SetUp() override {
    PeopleWorld::SetUp();
    allocate_table(db_staff, kPeople);
    allocate_table(db_players, kPeople);
    db_staff_count = db_player_count = kPeople;
    db_non_player_count = db_staff_preference_count = 0;
    for (int i = 0; i < kPeople; ++i) {
      STAFF& s = db_staff[i];
      s.id = i;
      s.nationality = i < kEnglish ? 0 : 1;
      // NO_LINK marks an empty reference. Index 0 is a real row (nation 0, club 0), so these links
      // cannot be left at zero.
      s.second_nationality = s.national_team = s.preferences = s.non_player_data = NO_LINK;
      s.player_data = i;
      s.club = i % 6;
      s.club_job = JOB_PLAYER;
      // Ages run from 19 to 30 and repeat every twelve ids, in step with position. Those aged 21
      // or less are i % 12 = 0, 1 and 2, a goalkeeper, a defender and a midfielder, so the English
      // under-21 pool is thirty men with no forward among them.
      s.age = static_cast<int16_t>(19 + i % 12);
      PLAYER& p = db_players[i];
      p.id = i;
      // Ability is the id plus 10, from 10 to 149, so a higher id means an abler man and a test
      // can judge a pick by ids alone.
      p.current_ability = static_cast<int16_t>(10 + i);
      p.centre = p.left_side = p.right_side = 20;
      switch (i % 4) {
        case 0: p.goalkeeper = 20; break;
        case 1: p.defender = 20; break;
        case 2: p.midfielder = 20; break;
        default: p.attacker = 20; break;
      }
    }
    db_comp_count = 0;
    db_nations[0].activity = db_nations[7].activity = NATION_SELECTED;
    current_date.set(200, 2000);
    // Comes last, so that staff, players, nations and the date are in place when the national
    // sides are made.
    create_national_teams();
  }
  // Reads a squad back from its team's slots. Squad 2 has a team record of its own, while squads 0
  // and 1 share the nation's first one, so the membership check is what tells those two apart. The
  // result follows slot order, not ability, so front() and back() are simply the first and last
  // occupied slots of that squad.
  std::vector<const STAFF*> members(int32_t nation, int squad) {
    std::vector<const STAFF*> out;
    const CLUB* team = squad == 2 ? second(nation) : national(nation);
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (const STAFF* s = staff_at(team->squad[k]); s && is_in_national_squad(s, nation, squad)) out.push_back(s);
    return out;
  }
  // Builds an international between the first teams of two nations on a day of 2000. The
  // competition stays as new_fixture() left it; a test that wants a tournament match sets comp_id
  // itself.
  FIXTURE friendly(int home_nation, int away_nation, int day, int16_t rules = 0) {
    FIXTURE f = new_fixture();
    f.home_id = first_national_team_index(home_nation);
    f.away_id = first_national_team_index(away_nation);
    f.day = static_cast<int16_t>(day);
    f.year = 2000;
    f.kind = FIXTURE_KIND_INTERNATIONAL;
    f.rules = rules;
    return f;
  }
};

TEST_F(NationalSquadsTest, TheComputerPicksTheAblestOfTheNationAndSizesTheSlot) {
  national_teams->select_squad(0, 0, current_date, nullptr, 0);
  const std::vector<const STAFF*> squad = members(0, 0);
  ASSERT_EQ(squad.size(), 26u);
  for (const STAFF* s : squad) {
    // The unary plus hands the macro a plain promoted value instead of a reference to the record's
    // field, and makes a byte-sized field print as a number.
    EXPECT_EQ(+s->national_team, first_national_team_index(0));
    EXPECT_EQ(+s->national_job, 11);
    // Ids 40 to 119 are eighty Englishmen, twenty for each position. A pick by ability within a
    // position would have to take more than twenty men there before it reached an id below 40.
    EXPECT_GE(+s->id, 40) << "the ablest of each position";
  }
  const NATIONAL_TEAM_RECORD r = national_teams->record(0);
  EXPECT_EQ(+r.slots[0].squad_size, 26);
  EXPECT_EQ(+r.slots[0].match_squad_size, 22);
  const DATE end = r.slots[0].end_date;
  EXPECT_TRUE(end.same_day_as(current_date.subtract_days(1))) << "no fixture: the day before";
  EXPECT_EQ(national_teams->squad_size(national(0), 0), 26);
  // Squad 1 was not picked in this test, yet it answers with a size of its own, 24 against the
  // senior 26.
  EXPECT_EQ(national_teams->squad_size(national(0), 1), 24);

  // The under-21s come from their own pool, 21 or younger.
  national_teams->select_squad(0, 2, current_date, nullptr, 0);
  const std::vector<const STAFF*> young = members(0, 2);
  EXPECT_FALSE(young.empty());
  for (const STAFF* s : young) {
    EXPECT_LE(+s->age, 21);
    EXPECT_EQ(national_team_job_kind(s), 2);
  }
  // A tournament fixture gives 22 and 22.
  db_comp_count = 1;
  allocate_table(db_comps, 1);
  db_comps[0].id = 0;
  // The fixture counts as a tournament match because its comp_id equals this index; the row in
  // db_comps and the index must agree.
  idx::FIFA_WORLD_CUP = 0;
  FIXTURE f = friendly(0, 1, 210);
  f.comp_id = 0;
  national_teams->select_squad(0, 0, current_date, &f, 0);
  EXPECT_EQ(+national_teams->record(0).slots[0].squad_size, 22);
  EXPECT_EQ(+national_teams->record(0).slots[0].match_squad_size, 22);
  // The earlier pick left 26 men in the same squad. Finding 22 now shows that the new pick
  // replaces the old members and does not add to them.
  EXPECT_EQ(members(0, 0).size(), 22u);
  EXPECT_TRUE(national_teams->has_tournament_entries());
}

// A senior member of a squad picked for a tournament is away with it from the day after
// its assembly (ten days before the fixture), for that competition or none named.
TEST_F(NationalSquadsTest, ATournamentSquadIsAwayFromItsAssembly) {
  db_comp_count = 2;
  allocate_table(db_comps, 2);
  db_comps[0].id = 0;
  db_comps[1].id = 1;
  idx::FIFA_WORLD_CUP = 0;
  // Day 220 less ten days puts the assembly on day 210, so the cases below stand on the two sides
  // of that edge: 210 is still at home, 211 is away.
  FIXTURE f = friendly(0, 1, 220);
  f.comp_id = 0;
  national_teams->select_squad(0, 0, current_date, &f, 0);
  const std::vector<const STAFF*> squad = members(0, 0);
  ASSERT_FALSE(squad.empty());
  const STAFF* member = squad[0];
  const CLUB* club = club_at(member->club);
  // On day 211 the same man is away when no competition is named and when the squad's own is, but
  // not when another is asked about. The last case fails on the competition alone, since its day
  // is the same.
  struct Case {
    int day;
    const COMP_RECORD* competition;
    bool away;
  } cases[] = {{210, nullptr, false}, {211, nullptr, true}, {211, &db_comps[0], true}, {211, &db_comps[1], false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    // Emptied for each case, so that an empty string afterwards means this call wrote no comment.
    char text[80] = "";
    DATE on;
    on.set(c.day, 2000);
    const CLUB* team = player_international_status(member, on, club, text, sizeof text, c.competition);
    EXPECT_EQ(team, c.away ? national(0) : nullptr);
    EXPECT_STREQ(text, c.away ? "Int< - COMMENT - on international team>" : "");
  }
  // A national side asking gets none.
  DATE after;
  after.set(211, 2000);
  // Same man and day as a case that found him away, so the null result comes from the asking club
  // being a national side.
  EXPECT_EQ(player_international_status(member, after, national(1)), nullptr);
}

// A side's tournament entry ends the day after it is out (its players back with their
// clubs), and every side's once the cup is won.
TEST_F(NationalSquadsTest, ATournamentSquadGoesHomeOnceItsSideIsOut) {
  db_comp_count = 1;
  allocate_table(db_comps, 1);
  db_comps[0].id = 0;
  idx::FIFA_WORLD_CUP = 0;
  // The results added further down are booked in the staff records, so these must exist first.
  create_staff_records();
  FIXTURE final = friendly(0, 1, 220);
  final.comp_id = 0;
  national_teams->select_squad(0, 0, current_date, &final, 0);
  // Both sides are picked for the same fixture, which gives two tournament entries that can end on
  // different days.
  national_teams->select_squad(1, 0, current_date, &final, 0);
  ASSERT_FALSE(members(0, 0).empty());
  ASSERT_FALSE(members(1, 0).empty());
  const STAFF* english = members(0, 0)[0];
  const STAFF* welsh = members(1, 0)[0];
  DATE during;
  // The day asked about stays fixed at 215, between the assembly on 210 and the match on 220,
  // while current_date only moves from 200 to 202. A changed answer therefore comes from the daily
  // update ending an entry, not from the calendar.
  during.set(215, 2000);
  auto away = [&](const STAFF* s) { return player_international_status(s, during, club_at(s->club)) != nullptr; };
  // Moves the global date first and then runs the update for the new day, the order in which a day
  // passes in this test.
  auto next_day = [] {
    current_date = current_date.add_days(1);
    national_teams->daily_update(current_date);
  };
  EXPECT_TRUE(away(english));
  EXPECT_TRUE(away(welsh));
  staff_records->add_round_reached(national(1), &db_comps[0], 2000, 30);
  EXPECT_TRUE(away(welsh)) << "until the day after";
  next_day();
  // Wales going out ends only the Welsh entry; England's players must stay away until the cup
  // itself is decided.
  EXPECT_TRUE(away(english));
  EXPECT_FALSE(away(welsh));
  // The win is England's own, so the next update ends the winner's entry too and the count falls
  // to zero.
  staff_records->add_cup_win(national(0), &final, nullptr);
  next_day();
  EXPECT_FALSE(away(english));
  EXPECT_EQ(national_teams->tournament_entry_count(), 0);
  destroy_staff_records();
}

TEST_F(NationalSquadsTest, APickedSquadIsReusedUntilFourteenDaysAfterItsEnd) {
  struct Case {
    int end_days_ago;
    bool reused;
  } cases[] = {{10, true}, {14, true}, {15, false}};
  for (const Case& c : cases) {
    // Both picks are dated twenty days back. The first has no fixture; the second is made for a
    // match already played, which puts the end of the slot end_days_ago days before today.
    national_teams->select_squad(0, 0, current_date.subtract_days(20), nullptr, 0);
    const FIXTURE before = friendly(0, 1, current_date.get_day_of_year() - c.end_days_ago);
    national_teams->select_squad(0, 0, current_date.subtract_days(20), &before, 0);
    const FIXTURE f = friendly(0, 1, current_date.get_day_of_year() + 5);
    // prepare_fixture() looks after both sides and the pick counter is shared by them. Giving
    // Wales a current squad for f beforehand means that a rise in the counter can only be
    // England's.
    national_teams->select_squad(1, 0, current_date, &f, 0);  // Wales keep theirs
    // Read after the setting-up picks, so the difference below counts only what prepare_fixture()
    // does. With an end 14 days back it is 0, with 15 it is 1.
    const int picks = national_teams->squads_selected();
    national_teams->prepare_fixture(&f);
    const NATIONAL_TEAM_RECORD r = national_teams->record(0);
    const DATE end = r.slots[0].end_date, selected = r.slots[0].selected;
    EXPECT_EQ(national_teams->squads_selected() - picks, c.reused ? 0 : 1) << c.end_days_ago;
    // Holds for a reused squad as well: reuse keeps the players but still moves the slot's end to
    // the new match and its selection date to today.
    EXPECT_TRUE(end.same_day_as(f.date())) << c.end_days_ago;
    EXPECT_TRUE(selected.same_day_as(current_date)) << c.end_days_ago;
  }
  // More than 14 days ahead nothing is picked.
  const int picks = national_teams->squads_selected();
  // One day past the limit of 14, and the counter covers both nations, so neither side may have
  // been picked.
  const FIXTURE far = friendly(0, 1, current_date.get_day_of_year() + 15);
  national_teams->prepare_fixture(&far);
  EXPECT_EQ(national_teams->squads_selected(), picks);
}

TEST_F(NationalSquadsTest, ClubsLosingMoreThanTwoPlayersAreHeldBackButNotBrazilians) {
  db_clubs[5].nation = 7;  // a Brazilian club
  CLUB* team = national(0);
  // The club is the id modulo 6: 0 and 6 give club 0, then 1, 7 and 13 give club 1, and 5, 11 and
  // 17 give club 5.
  const int32_t people[] = {0, 6, 1, 7, 13, 5, 11, 17};  // two of club 0, three of club 1, three of club 5
  int k = 0;
  for (const int32_t p : people) {
    // Membership rests on three things that must agree: the team's slot, the man's national_team
    // and his squad flag. The test writes them by hand to fix how many men each club loses.
    team->squad[k++] = p;
    db_staff[p].national_team = team->id;
    db_staff[p].squad_flags = SQUAD_NATIONAL;
  }
  const FIXTURE f = friendly(0, 1, 210);
  national_teams->record_call_ups(team, 0, &f);
  FIXTURE club_match = new_fixture();
  club_match.year = 2000;
  club_match.kind = 2;
  struct Case {
    int32_t club;
    int day;
    bool clear;
  } cases[] = {{0, 210, true}, {1, 210, false}, {1, 211, false}, {1, 212, true}, {5, 210, true}, {2, 210, true}};
  for (const Case& c : cases) {
    club_match.home_id = c.club;
    // The visitors are club 3 in every case. Since some of these fixtures are clear, club 3 does
    // not block them itself and the answer depends on the home club.
    club_match.away_id = 3;
    club_match.day = static_cast<int16_t>(c.day);
    EXPECT_EQ(national_teams->clubs_clear_of_call_ups(&club_match), c.clear) << c.club << " " << c.day;
  }
  // Club 0 has a call-up on record although two men are too few to hold it back, so the threshold
  // is applied when a fixture is checked. Club 5 has no record at all, so its exemption is applied
  // when the call-ups are booked.
  EXPECT_EQ(national_teams->call_ups(0).size(), 1u);
  EXPECT_TRUE(national_teams->call_ups(5).empty());
  // Club 1 on day 210 was refused in the cases above; only the kind of fixture differs here.
  club_match.kind = FIXTURE_KIND_FRIENDLY;
  club_match.home_id = 1;
  club_match.day = 210;
  EXPECT_TRUE(national_teams->clubs_clear_of_call_ups(&club_match)) << "a friendly goes ahead";
  // The dates before today go on the seventieth days.
  national_teams->purge_call_ups(current_date.add_days(20));
  EXPECT_TRUE(national_teams->call_ups(1).empty());
}

TEST_F(NationalSquadsTest, AnInternationalBooksCapsGoalsAndTheFirstCapSwapsNationalities) {
  // Ids from 120 up are Welsh, so 130 starts with nationality 1 and gets England, nation 0, as his
  // second.
  STAFF* dual = &db_staff[130];  // Welsh, with England as his second nationality
  dual->second_nationality = 0;
  STAFF* scorer = &db_staff[50];
  scorer->international_caps = 3;
  MATCH_RECORD record{};
  init_match_record(record);
  for (int side = 0; side < 2; ++side)
    for (int e = 0; e < SHEET_ENTRIES; ++e) {
      // Clears the sheets to no person and never on, so that only the entries filled below can
      // earn a cap.
      record.sheets[side].entries[e].person = -1;
      record.sheets[side].entries[e].minute_on = SHEET_NEVER_ON;
    }
  // Entries 0 and 1 keep SHEET_NEVER_ON and are still capped: the first eleven count as having
  // played whatever their minute. From entry 11 on a man needs a minute, which is why 60 gets no
  // cap and 61, on at 70, gets one.
  record.sheets[0].entries[0].person = 50;
  record.sheets[0].entries[0].goals = 2;
  record.sheets[0].entries[1].person = 130;
  record.sheets[0].entries[11].person = 60;  // a substitute who never came on
  record.sheets[0].entries[12].person = 61;
  record.sheets[0].entries[12].minute_on = 70;
  FIXTURE f = friendly(0, 2, 200);
  f.home_goals = 2, f.away_goals = 0;
  national_teams->after_match(&f, &record);
  // Three caps before the match and one for it. The goals come from his sheet entry, not from the
  // fixture's score.
  EXPECT_EQ(+scorer->international_caps, 4);
  EXPECT_EQ(+scorer->international_goals, 2);
  EXPECT_EQ(+dual->international_caps, 1);
  // He turned out for England, his second nationality, with no caps, so the two change places:
  // England becomes the first and Wales the second.
  EXPECT_EQ(+dual->nationality, 0);
  EXPECT_EQ(+dual->second_nationality, 1);
  EXPECT_EQ(+db_staff[60].international_caps, 0);
  EXPECT_EQ(+db_staff[61].international_caps, 1);
  EXPECT_EQ(+national_teams->record(0).internationals, 1);
  // The away side's count rises too, although its sheet names nobody.
  EXPECT_EQ(+national_teams->record(2).internationals, 1);
  // An under-21 international books no caps.
  idx::UNDER_21_INTERNATIONAL = 0;
  f.comp_id = 0;
  // The same sheets go in again, so the unchanged four caps are due to the competition alone.
  national_teams->after_match(&f, &record);
  EXPECT_EQ(+scorer->international_caps, 4);
}

TEST_F(NationalSquadsTest, AMemberOutForTwoWeeksIsWithdrawnAndReplaced) {
  const FIXTURE f = friendly(0, 1, current_date.get_day_of_year() + 3);
  national_teams->select_squad(0, 0, current_date, &f, 0);
  const std::vector<const STAFF*> squad = members(0, 0);
  ASSERT_FALSE(squad.empty());
  const STAFF* injured = squad.back();
  // Thirteen days is just under the limit and must change nothing; the same man is then tried with
  // fourteen.
  national_teams->withdraw_injured_player(injured, 13);
  EXPECT_EQ(+injured->national_team, first_national_team_index(0)) << "13 days: he stays";
  const int before = national_teams->replacements_made();
  national_teams->withdraw_injured_player(injured, 14);
  EXPECT_EQ(+injured->national_team, NO_LINK);
  EXPECT_EQ(national_teams->replacements_made(), before + 1);
  // The squad loses one man and gains one, so its size is the same as before the withdrawal.
  EXPECT_EQ(members(0, 0).size(), squad.size()) << "a replacement took his place";
  EXPECT_FALSE(national_teams->withdrawals_pending(0, 0));
}


// A free agent may be withdrawn or brought in; his news has no club to go to and is not sent.
TEST_F(NationalSquadsTest, AClublessManWithdrawnOrBroughtInIsNoFailure) {
  create_news();
  const FIXTURE f = friendly(0, 1, current_date.get_day_of_year() + 3);
  // The first run takes the club from the man who withdraws. The second takes it from the
  // Englishmen in no national squad, so that whoever is brought in for him has none.
  for (const bool withdrawn_clubless : {true, false}) {
    national_teams->select_squad(0, 0, current_date, &f, 0);
    const std::vector<const STAFF*> squad = members(0, 0);
    ASSERT_FALSE(squad.empty());
    // members() hands out const pointers, so the record is reached again through its id to be
    // changed.
    STAFF* injured = &db_staff[squad.back()->id];
    // Must come after the pick, because it is the pick that decides which men have a national_team
    // and which are left as possible replacements.
    for (int i = 0; i < kEnglish; ++i)
      if (withdrawn_clubless ? &db_staff[i] == injured : db_staff[i].national_team == NO_LINK)
        db_staff[i].club = NO_LINK;
    const int before = national_teams->replacements_made();
    // Starts listening only now, so that failures are counted for the withdrawal and not for the
    // pick before it.
    FailureLog failures("national squads test");
    national_teams->withdraw_injured_player(injured, 14);
    EXPECT_EQ(failures.count(), 0) << withdrawn_clubless << ": " << failures.first_line();
    EXPECT_EQ(national_teams->replacements_made(), before + 1) << withdrawn_clubless;
  }
  destroy_news();
}
TEST_F(NationalSquadsTest, AWithdrawalFromAHumansSquadAsksHimForTheReplacement) {
  create_news();
  STAFF* human = &db_staff[seat_person_index(0)];
  human->seat_state = SEAT_ACTIVE;
  const FIXTURE f = friendly(0, 1, current_date.get_day_of_year() + 3);
  struct Case {
    bool human;
    int requests, replacements;
  } cases[] = {{false, 0, 1}, {true, 1, 0}};
  for (const Case& c : cases) {
    // The squad is picked with no manager in both cases; the human takes over only afterwards, so
    // the cases differ in the withdrawal and not in the pick.
    national(0)->manager = NO_LINK;
    national_teams->select_squad(0, 0, current_date, &f, 0);
    const std::vector<const STAFF*> squad = members(0, 0);
    ASSERT_FALSE(squad.empty());
    const STAFF* injured = squad.back();
    // Worked out while he is still in the squad, for comparison with the group that the request
    // carries.
    const int group = NATIONAL_TEAMS::position_group(injured, national_teams->record(0), false);
    if (c.human) national(0)->manager = human->id;
    const int before = national_teams->replacements_made();
    national_teams->withdraw_injured_player(injured, 14);
    EXPECT_EQ(+injured->national_team, NO_LINK) << c.human;
    EXPECT_EQ(national_teams->replacements_made() - before, c.replacements) << c.human;
    // The squad is one man short when the human is asked, and back to its old size when the
    // computer fills the place.
    EXPECT_EQ(members(0, 0).size(), squad.size() - 1 + static_cast<std::size_t>(c.replacements)) << c.human;
    // The withdrawal stays pending only while the human still owes an answer.
    EXPECT_EQ(national_teams->withdrawals_pending(0, 0), c.human);
    int requests = 0;
    for (const NEWS_ITEM& item : news->copy_category(human, 0)) {
      if (item.type != NEWS_REPLACEMENT_REQUEST) continue;
      ++requests;
      EXPECT_EQ(item.get_param(0), +injured->id);
      EXPECT_EQ(item.get_param(9), group);
      EXPECT_EQ(item.get_param(10), 0) << "the senior squad";
      EXPECT_EQ(item.get_param(11), 0) << "of England";
    }
    EXPECT_EQ(requests, c.requests) << c.human;
  }
  destroy_news();
}

TEST_F(NationalSquadsTest, TheSmallestSquadIsTheWholeTournamentSquadElseElevenAndFive) {
  db_comp_count = 1;
  allocate_table(db_comps, 1);
  db_comps[0].id = 0;
  idx::FIFA_WORLD_CUP = 0;
  FIXTURE f = friendly(0, 1, 220);
  national_teams->select_squad(0, 0, current_date, &f, 0);
  // Sixteen is the eleven and five of the test's name. It applies because the friendly names no
  // tournament, and the full squad size is still 26.
  EXPECT_EQ(national_teams->min_squad_size(national(0), 0), 16);
  EXPECT_EQ(national_teams->squad_size(national(0), 0), 26);
  f.comp_id = 0;
  national_teams->select_squad(0, 0, current_date, &f, 0);
  // In a tournament the least and the full size are the same number, so such a squad has no room
  // to go short.
  EXPECT_EQ(national_teams->min_squad_size(national(0), 0), NATIONAL_TOURNAMENT_SQUAD);
  EXPECT_EQ(national_teams->squad_size(national(0), 0), NATIONAL_TOURNAMENT_SQUAD);
}

// A replacement's call-up tells his club of him alone, only when a human runs it.
TEST_F(NationalSquadsTest, ACallUpNoticeNamesThePlayerAloneToAHumansClub) {
  create_news();
  STAFF* human = &db_staff[seat_person_index(0)];
  human->seat_state = SEAT_ACTIVE;
  const FIXTURE f = friendly(0, 1, current_date.get_day_of_year() + 3);
  national_teams->select_squad(0, 0, current_date, &f, 0);
  const std::vector<const STAFF*> squad = members(0, 0);
  ASSERT_FALSE(squad.empty());
  const STAFF* player = squad.front();
  CLUB* club = club_at(player->club);
  ASSERT_NE(club, nullptr);
  // Copies the seat's news afresh at each call, so it can be used before and after a notice is
  // sent.
  auto notices = [&] {
    std::vector<NEWS_ITEM> out;
    for (const NEWS_ITEM& item : news->copy_category(human, 0))
      if (item.type == NEWS_CALL_UPS) out.push_back(item);
    return out;
  };
  // The man is in the squad and has a club, but no human manages it yet, so no notice comes of
  // this call.
  national_teams->notify_call_up(player);
  EXPECT_TRUE(notices().empty()) << "nobody runs his club";
  // The link is set from both ends: the club names its manager and the manager names his club.
  club->manager = human->id;
  human->club = club->id;
  national_teams->notify_call_up(player);
  const std::vector<NEWS_ITEM> told = notices();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].get_param(0), +national(0)->id);
  EXPECT_EQ(told[0].get_param(1), +club->id);
  // Parameter 4 is the number of players told of, and 10 is where the first of them is stored. One
  // shows that the rest of the squad is left out of the notice.
  EXPECT_EQ(told[0].get_param(4), 1);
  EXPECT_EQ(told[0].get_param(10), +player->id);
  destroy_news();
}

TEST_F(NationalSquadsTest, CompetitionsQueueBehindATournament) {
  db_comp_count = 3;
  allocate_table(db_comps, 3);
  for (int i = 0; i < 3; ++i) db_comps[i].id = i;
  idx::FIFA_WORLD_CUP = 0, idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP = 1;  // 2 is a qualifier
  struct Case {
    int first, second;
    // A tournament keeps its place and the later entry waits behind it. A qualifier, 2, entered
    // first gives way when tournament 0 arrives and becomes the next one. Entering 2 twice leaves
    // it current with nothing waiting.
    int32_t current, next;
  } cases[] = {{0, 1, 0, 1}, {0, 2, 0, 2}, {2, 0, 0, 2}, {2, 2, 2, -1}};
  for (const Case& c : cases) {
    national_teams->remove_competition(&db_comps[0]);
    national_teams->remove_competition(&db_comps[2]);
    // Called twice to empty both places whatever the previous case left: the first call moves the
    // waiting competition up, the second leaves nothing current.
    national_teams->start_next_competition(3);
    national_teams->start_next_competition(3);
    national_teams->enter_competition(3, &db_comps[c.first]);
    national_teams->enter_competition(3, &db_comps[c.second]);
    const COMP_RECORD* now = national_teams->current_competition(3);
    EXPECT_EQ(now ? now->id : -1, c.current) << c.first << "," << c.second;
    EXPECT_EQ(national_teams->next_competition(3), c.next) << c.first << "," << c.second;
  }
  // The last case ended with 2 current and nobody waiting, so moving on leaves no competition at
  // all.
  national_teams->start_next_competition(3);
  EXPECT_EQ(national_teams->current_competition(3), nullptr);
  BoxRecorder boxes;
  national_teams->enter_competition(3, nullptr);
  // Entering a null competition is reported by one message box and is not a crash.
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(NationalSquadsTest, EligibilityAndSquadNames) {
  STAFF* manager = &db_staff[139];
  manager->national_team = first_national_team_index(0);
  STAFF* p = &db_staff[125];  // Welsh, out of the squad Wales picked at the start
  // He must be in no squad, so that the cases turn on nationality and caps only.
  p->national_team = NO_LINK;
  idx::PORTUGAL = 6;
  struct Case {
    int32_t second;
    uint8_t caps;
    // No tie to England fails. England as second nationality passes with no caps, and the same man
    // with two caps is refused, as he is then bound to his first country.
    bool eligible;
  } cases[] = {{NO_LINK, 0, false}, {0, 0, true}, {0, 2, false}};
  for (const Case& c : cases) {
    p->second_nationality = c.second;
    p->international_caps = c.caps;
    EXPECT_EQ(is_eligible_for_national_team(p, manager), c.eligible) << c.second << " " << +c.caps;
  }
  manager->national_team = first_national_team_index(6);  // Portugal
  p->nationality = 1, p->second_nationality = 6, p->international_caps = 0;
  // The same pattern that England accepted, second nationality and no caps, is refused for
  // Portugal. The rule depends on idx::PORTUGAL, which is why the index is set above.
  EXPECT_FALSE(is_eligible_for_national_team(p, manager));
  char name[20];
  struct Name {
    int squad, olympic, lower;
    const char* text;
  } names[] = {{0, 0, 1, "main"}, {0, 0, 0, "Main"}, {1, 0, 1, "'B'"}, {2, 1, 1, "under 23"}, {2, 0, 0, "Under 21"}};
  for (const Name& n : names) {
    ASSERT_TRUE(national_squad_name(n.squad, n.olympic, name, sizeof name, n.lower));
    EXPECT_STREQ(name, n.text);
  }
  BoxRecorder boxes;
  // The buffer has 20 bytes, but the call is told 19. That is refused even for the short name
  // "main", so the check is on the size given and not on the length of the text.
  EXPECT_FALSE(national_squad_name(0, 0, name, 19, 1));
  // The second team's record means squad 2 whatever the other argument. For the nation's first
  // record that argument separates squad 1 from squad 0.
  EXPECT_EQ(national_squad_index(second(0), 0), 2);
  EXPECT_EQ(national_squad_index(national(0), 1), 1);
  EXPECT_EQ(national_squad_index(national(0), 0), 0);
}

TEST_F(NationalSquadsTest, CallUpNewsNamesUpToThreePlayersAndCountsMore) {
  NEWS_ITEM item(NEWS_CALL_UPS, 0);
  item.set_param(0, first_national_team_index(0));
  item.set_param(1, 0);
  item.set_param(3, -1);
  item.set_param(6, 1);
  item.set_param(7, first_national_team_index(1));
  struct Case {
    int players;
    const char* body;
  } cases[] = {{4, "Four players from Club have been called up to the England squad for the match against Wales."},
               {1, " has been called up to the England squad for the match against Wales."}};
  for (const Case& c : cases) {
    item.set_param(4, c.players);
    for (int i = 0; i < 3; ++i) {
      // A player takes four parameters, the person first: 10 to 13, 14 to 17 and 18 to 21 for the
      // three that can be named.
      item.set_param(static_cast<int8_t>(10 + 4 * i), -1);
      for (int n = 1; n < 4; ++n) item.set_param(static_cast<int8_t>(10 + 4 * i + n), -1);
    }
    COMP_TEXT text;
    // The second argument chooses the part of the item: 1 writes the body, 0 the headline. The
    // other news text functions tested below use it in the same way.
    ASSERT_EQ(NATIONAL_TEAMS::call_up_news_text(&item, 1, &text), 1);
    EXPECT_NE(std::string(text.get_text()).find(c.body), std::string::npos) << text.get_text();
    ASSERT_EQ(NATIONAL_TEAMS::call_up_news_text(&item, 0, &text), 1);
    EXPECT_NE(std::string(text.get_text()).find(c.players == 1 ? "selected in England squad" : "Club players selected in England squad"),
              std::string::npos)
        << text.get_text();
  }
}

TEST_F(NationalSquadsTest, MatchReportsWordTheClubsPlayersByTheirFlags) {
  db_comp_count = 1;
  allocate_table(db_comps, 1);
  db_comps[0].id = 0;
  copy_field(db_comps[0].name, sizeof db_comps[0].name, "Friendly");
  copy_field(db_comps[0].short_name, sizeof db_comps[0].short_name, "Friendly");
  idx::FRIENDLY = 0;
  copy_field(db_clubs[0].short_name, sizeof db_clubs[0].short_name, "Falkirk");
  FIXTURE f = friendly(0, 1, 200);
  f.comp_id = 0;
  f.home_goals = 2, f.away_goals = 0;
  // An item for club 0: the captain (or none), the players and their flags.
  auto item_of = [&](bool captain, int count, uint32_t first_flags, int choice) {
    NEWS_ITEM item(NEWS_INTERNATIONAL_REPORT, 0);
    int at = 0;
    RECORD_MATCH match{};
    make_match_record(&f, national(0), &match);
    pack_match_record(&match, &item, &at);
    for (int n = 0; n < 4; ++n) item.set_param(static_cast<int8_t>(at + n), n == 0 && captain ? 100 : -1);
    at += 4;
    item.set_param(static_cast<int8_t>(at++), count);
    item.set_param(static_cast<int8_t>(at++), 0);
    // No more than four players are stored, however high the count. With a count of 1 the closing
    // values start 10 places after the match (4 + 2 + 4); with 5 they start 22 after it (4 + 2 +
    // 16).
    for (int i = 0; i < std::min(count, 4); ++i, at += 4)
      for (int n = 0; n < 4; ++n) item.set_param(static_cast<int8_t>(at + n), n == 0 ? 100 + i : -1);
    item.set_param(static_cast<int8_t>(at++), 270569);
    item.set_param(static_cast<int8_t>(at++), choice);
    item.set_param(static_cast<int8_t>(at), static_cast<int32_t>(first_flags));
    return item;
  };
  struct Case {
    bool captain;
    int count;
    uint32_t flags;
    int choice;
    const char* body;
  } cases[] = {
      {false, 1, 2, 1, " scored as England beat Wales 2-0."},
      {false, 1, 0, 0, " was selected for England's 2-0 friendly win over Wales."},  // nine goals: no goal flag
      {false, 5, 0, 0, "5 Falkirk players played in England's 2-0 friendly win over Wales."},
      {true, 5, 16, 0, "\n\n5 other Falkirk players also played in the match."},
  };
  for (const Case& c : cases) {
    const NEWS_ITEM item = item_of(c.captain, c.count, c.flags, c.choice);
    COMP_TEXT text;
    ASSERT_EQ(NATIONAL_TEAMS::match_report_text(&item, 1, &text), 1);
    EXPECT_NE(std::string(text.get_text()).find(c.body), std::string::npos) << text.get_text();
    ASSERT_EQ(NATIONAL_TEAMS::match_report_text(&item, 0, &text), 1);
    // The headline turns on the count alone: one player gives the singular wording, five the name
    // of the club.
    EXPECT_NE(std::string(text.get_text()).find(c.count == 1 ? "selected for England match" : "Falkirk players selected in England match"),
              std::string::npos)
        << text.get_text();
  }
}

// The score line links to the match while the statistics store's slot still holds it.
TEST_F(NationalSquadsTest, AMatchReportsScoreLinksToTheStoredMatch) {
  db_comp_count = 1;
  allocate_table(db_comps, 1);
  db_comps[0].id = 0;
  copy_field(db_comps[0].name, sizeof db_comps[0].name, "Friendly");
  FIXTURE f = friendly(0, 1, 200);
  f.comp_id = 0;
  f.home_goals = 2, f.away_goals = 0;
  // Set before the match is packed into the item, since the link must lead back to slot 3 of the
  // store.
  f.match_number = 3;
  NEWS_ITEM item(NEWS_INTERNATIONAL_REPORT, 0);
  int at = 0;
  RECORD_MATCH match{};
  make_match_record(&f, national(0), &match);
  pack_match_record(&match, &item, &at);
  // The layout matches that of the previous test: no captain, a count of one, a zero and then the
  // one player, person 100.
  for (int n = 0; n < 4; ++n) item.set_param(static_cast<int8_t>(at++), -1);
  item.set_param(static_cast<int8_t>(at++), 1);
  item.set_param(static_cast<int8_t>(at++), 0);
  for (int n = 0; n < 4; ++n) item.set_param(static_cast<int8_t>(at++), n == 0 ? 100 : -1);
  MATCH_STATS_STORE store(8);
  // The global points at a local store for the length of the test, so it has to be reset before
  // the store goes out of scope.
  match_stats_store = &store;
  const int32_t home = f.home_id, away = f.away_id;
  struct Case {
    const char* what;
    STORED_MATCH_KEY key;
    int links;
  } cases[] = {{"the slot holds the match", {home, away, f.day, f.year}, 1},
               {"the slot holds a later match", {home, away, static_cast<int16_t>(f.day + 1), f.year}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.index[3] = c.key;
    COMP_TEXT text;
    ASSERT_EQ(NATIONAL_TEAMS::match_report_text(&item, 1, &text), 1);
    int links = 0;
    if (text.links) {
      text.links->rewind();
      // Counts only match links to slot 3, as the text may carry links of other kinds.
      while (const auto* link = static_cast<const COMP_TEXT_LINK*>(text.links->next()))
        links += link->link_kind == LINK_MATCH && link->link_target == 3;
    }
    EXPECT_EQ(links, c.links) << text.get_text();
  }
  match_stats_store = nullptr;
}

TEST_F(NationalSquadsTest, QualifiersGoOutOnceATournamentAndTheEuropeanOnesToEuropeOnly) {
  db_comp_count = 2;
  allocate_table(db_comps, 2);
  for (int i = 0; i < 2; ++i) db_comps[i].id = i;
  idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP = 1;  // 0 the World Cup
  // A European seat, and a Brazilian one with no club.
  STAFF* european = &db_staff[seat_person_index(0)];
  STAFF* brazilian = &db_staff[seat_person_index(1)];
  european->seat_state = brazilian->seat_state = SEAT_ACTIVE;
  brazilian->nationality = 7;
  brazilian->club = NO_LINK;
  struct Case {
    std::vector<int> comps;
    int european, brazilian;
  } cases[] = {{{0}, 1, 1}, {{1}, 1, 0}, {{0, 1}, 2, 1}};
  for (const Case& c : cases) {
    // News is made anew for each case so that the counts start at zero. The national teams live
    // on, and the Brazilian's 0 in the second case shows that the first case's World Cup entries
    // were not sent again.
    create_news();
    for (const int comp : c.comps)
      for (const int32_t nation : {0, 1}) national_teams->add_competition_entry(national(nation), &db_comps[comp]);
    national_teams->daily_update(current_date);
    for (const STAFF* seat : {european, brazilian}) {
      int items = 0;
      for (const NEWS_ITEM& item : news->copy_category(seat, 0)) {
        if (item.type != NEWS_QUALIFIERS) continue;
        ++items;
        // Parameter 1 is the number of teams listed. England and Wales were entered separately but
        // go out together.
        EXPECT_EQ(item.get_param(1), 2) << "both nations in one item";
      }
      EXPECT_EQ(items, seat == european ? c.european : c.brazilian) << c.comps.size() << " " << c.comps[0];
    }
    destroy_news();
  }
}

TEST_F(NationalSquadsTest, RefusalsNameTheSquadByItsTeam) {
  const FIXTURE f = friendly(0, 1, current_date.get_day_of_year() + 5);
  struct Case {
    int squad;
    const char* text;
  } cases[] = {
      {0, "Players cannot be removed from the England squad at the current time."},
      {1, "Players cannot be removed from the England 'B' squad at the current time."},
      {2, "Players cannot be removed from the England Under 21 squad at the current time."},
  };
  for (const Case& c : cases) {
    national_teams->select_squad(0, c.squad, current_date, &f, 0);
    // Announcing is what closes the squad, and it follows the pick so that there is a chosen squad
    // to close.
    national_teams->set_squad_announced(0, c.squad);
    char text[200] = {};
    // Zero is the refusal, with its reason written into text. Squad 0 is named by the country
    // alone, while 1 and 2 add their own name.
    EXPECT_EQ(national_teams->may_change_squad(0, c.squad, nullptr, 0, text, sizeof text), 0) << c.squad;
    EXPECT_STREQ(text, c.text);
  }
}

TEST_F(NationalSquadsTest, QualifiersNewsListsTheTeamsAndTheHosts) {
  db_comp_count = 1;
  allocate_table(db_comps, 1);
  db_comps[0].id = 0;
  copy_field(db_comps[0].name, sizeof db_comps[0].name, "World Cup");
  NEWS_ITEM item(NEWS_QUALIFIERS, 0);
  item.set_param(0, 0);
  item.set_param(4, 2);   // Italy hosts
  item.set_param(5, -1);
  item.set_param(6, 2002);
  // Seven teams are stored but the cases ask for at most five; the count in parameter 1 decides
  // how many are read.
  for (int i = 0; i < 7; ++i) item.set_param(static_cast<int8_t>(7 + i), first_national_team_index(i));
  struct Case {
    int n, title, body;
    const char* title_text;
    const char* body_text;
  } cases[] = {
      {2, 0, 0, "England and Wales qualify for finals", "England and Wales have qualified for the 2002 World Cup to be held in Italy."},
      {1, 2, 1, "England head for Italy 2002", "England are the latest country to have qualified for the forthcoming 2002 World Cup in Italy."},
      {5, 0, 0, "Five countries qualify for 2002",
       "Five more teams, including England, have qualified for the 2002 World Cup in Italy.\n\nThe other qualifiers were Wales, Italy, Germany and Denmark."},
  };
  for (const Case& c : cases) {
    item.set_param(1, c.n);
    item.set_param(2, c.title);
    item.set_param(3, c.body);
    COMP_TEXT text;
    ASSERT_EQ(NATIONAL_TEAMS::qualifiers_text(&item, 0, &text), 1);
    EXPECT_STREQ(text.get_text(), c.title_text);
    ASSERT_EQ(NATIONAL_TEAMS::qualifiers_text(&item, 1, &text), 1);
    EXPECT_STREQ(text.get_text(), c.body_text);
  }
}

}  // namespace

namespace {
// A competition whose calendar is its rounds' days of one year.
class RoundDays : public COMP {
 public:
  RoundDays(int32_t record, int edition, std::vector<DATE> days) : days_(std::move(days)) {
    record_id = record;
    year = static_cast<int16_t>(edition);
  }
  bool is_complete(int, int) override { return false; }
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override {
    // Only stage -1 has a calendar. Others return null, which a caller has to expect.
    if (stage != -1) return nullptr;
    auto c = std::make_unique<STAGE_CALENDAR>();
    c->league = true;
    for (const DATE& d : days_) {
      ROUND_RECORD r{};
      // Closes all featured slots, so a round carries its day and nothing else.
      for (FEATURED_SLOT& f : r.slots) f.kind = FEATURED_END;
      r.day = static_cast<int16_t>(d.get_day_of_year());
      // A round is stored as a day of the year plus an offset from the edition's year. 10 June
      // 2000 in the 2000 edition has offset 0; a round in the following January would have 1.
      r.year_offset = static_cast<int16_t>(d.get_year() - year);
      c->league_rounds.push_back(r);
    }
    return c;
  }

 private:
  std::vector<DATE> days_;
};
}  // namespace

// The scouts may follow a tournament England assembled for from a week before its first
// round to a week before its last: one of 10 to 30 June from 3 to 23 June.
TEST_F(NationalSquadsTest, ScoutsFollowATournamentFromAWeekBeforeItsFirstRound) {
  db_comp_count = 1;
  allocate_table(db_comps, 1);
  db_comps[0].id = 0;
  idx::FIFA_WORLD_CUP = 0;
  const DATE first(10, 6, 2000, -1), last(30, 6, 2000, -1);
  // Goes back to 1 May, before the pick, so that the squad is chosen well ahead of the first round
  // on 10 June.
  current_date = DATE(1, 5, 2000, -1);
  FIXTURE f = friendly(0, 1, first.get_day_of_year());
  f.comp_id = 0;
  // The pick for a World Cup fixture is what enters England for the tournament; without it there
  // would be nothing for the scouts to follow.
  national_teams->select_squad(0, 0, current_date, &f, 0);
  // Carries record id 0, the same as the competition England was picked for, and that shared id
  // ties the calendar to the entry.
  RoundDays cup(0, 2000, {first, DATE(20, 6, 2000, -1), last});
  COMP* running[1] = {&cup};
  running_competitions = running;
  running_competition_count = 1;
  create_scout_manager();
  struct Case {
    int day;  // of June
    int16_t kept;
  } cases[] = {{2, 0}, {3, 1}, {23, 1}, {24, 0}};
  for (const Case& c : cases) {
    current_date = DATE(c.day, 6, 2000, -1);
    LLIST list;
    list.init();
    // The call returns 1 on days with nothing to follow as well, so the result has to be read from
    // the list's count.
    EXPECT_EQ(scout_manager->get_current_tournaments(&list), 1);
    EXPECT_EQ(list.count, c.kept) << c.day << " June";
    list.clear();
  }
  destroy_scout_manager();
}
