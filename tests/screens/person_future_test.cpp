// What a person says of his future: one case a rule over synthetic facts, from a settled
// squad player at a mid-table club who is happy to stay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screens/staff_screens.h"

namespace {

// Feeds hand-made facts to future_statements and compares the sentences that come back, their
// order included. settled_player is the base: left unchanged it gives just the line about being
// happy to stay, so a row needs to set no more than the facts that trigger its rule. The rows of
// future_cases pair such a change with the expected sentences, and OneCaseARule applies each to a
// fresh base, so rows do not affect one another. A second test looks at the action and item behind
// a sentence, which tie it to a person or to the clarification.
FUTURE_FACTS settled_player() {
  FUTURE_FACTS f;
  f.id = 1;
  f.age = 26;
  f.ambition = f.determination = f.loyalty = f.pressure = f.professionalism = f.temperament = 10;
  f.days_at_club = 400;
  f.club_job = 11;
  f.player = true;
  f.ability = 120;
  f.potential = 140;
  f.reputation = f.world_reputation = 4000;
  f.goalkeeping = 1;
  f.teamwork = f.work_rate = 10;
  f.stamina = 15;
  f.contract = true;
  f.squad_status = f.deserved_status = 3;
  f.played_run = 5;
  f.wage = 5000;
  f.days_to_end = 500;
  f.club = f.club_has_manager = f.club_has_assistant = true;
  f.club_reputation = 5000;
  f.standing = 1;
  f.job_security = 5000;
  f.club_long_name = "Falbridge Town Football Club";
  f.club_short_name = "Falbridge";
  f.club_nationality = "Italian";
  f.club_nation_name = "Italy";
  f.home_nation_name = "England";
  return f;
}

// A disliked person with middling values: at the same club, playing, and with an ability of 100
// against the settled player's 120. Rows change single fields after building him, such as
// listed_by_club or professionalism, so that one difference brings out the sentence.
FUTURE_DISLIKED team_mate(int32_t id, const char* name) {
  FUTURE_DISLIKED d;
  d.id = id;
  d.name = name;
  d.at_club = d.playing = d.player = true;
  d.ability = 100;
  d.ambition = d.professionalism = d.teamwork = 10;
  d.age = 25;
  return d;
}

// set changes a copy of the settled player and said lists the full result, so a sentence too many
// fails as much as a missing one. rule is a label for the failure trace and need not be unique;
// "manager" is used twice.
struct FutureCase {
  const char* rule;
  std::function<void(FUTURE_FACTS&)> set;
  std::vector<std::string> said;
};

// The two leading spaces belong to the sentence. Rows that end with this line show a remark that
// leaves him content, and rows without it show one that replaces it.
const char* const kHappy = "  Happy to stay at the club";

const std::vector<FutureCase>& future_cases() {
  // Built once and handed out by reference. Several rows come in pairs that mark where a rule
  // turns: retiring at 29 or 30, a student at 19 or 22, homesick at 26 or 33, and a wage of 5000
  // or 9500 beside a top wage of 10000. When a limit changes, both rows of the pair need a look.
  static const std::vector<FutureCase> cases = {
      {"none", [](FUTURE_FACTS&) {}, {kHappy}},
      {"offer", [](FUTURE_FACTS& f) { f.considering_offer = true; },
       {"  Currently considering new contract offer from Falbridge Town Football Club", kHappy}},
      {"international", [](FUTURE_FACTS& f) { f.retired_international = true; },
       {"  Retired from international football", kHappy}},
      {"retired", [](FUTURE_FACTS& f) { f.retirement = 2; f.retired_international = true; f.grievances = 0x1; },
       {"  Retired from professional football"}},
      {"retiring young", [](FUTURE_FACTS& f) { f.retirement = 1; f.age = 29; },
       {"  Believes he has no future in professional football"}},
      {"retiring both", [](FUTURE_FACTS& f) { f.retirement = 1; f.age = 30; f.non_player = true; },
       {"  Retiring from the playing staff at the end of the season"}},
      {"retiring", [](FUTURE_FACTS& f) { f.retirement = 1; f.age = 30; }, {"  Retiring at the end of the season"}},
      {"no contract", [](FUTURE_FACTS& f) { f.contract = false; }, {"  -"}},
      {"student", [](FUTURE_FACTS& f) { f.university = true; f.age = 19; },
       {"  Wants to finish his university course before moving clubs", kHappy}},
      {"student too old", [](FUTURE_FACTS& f) { f.university = true; f.age = 22; }, {kHappy}},
      {"harmony", [](FUTURE_FACTS& f) { f.grievances = 0x20000000; f.pressure = 5; },
       {"  Worried by the lack of harmony at the club"}},
      {"atmosphere", [](FUTURE_FACTS& f) { f.standing = 0; f.professionalism = 15; },
       {"  Thinks that the club has a good dressing room atmosphere", kHappy}},
      {"league", [](FUTURE_FACTS& f) { f.grievances = 0x40000000; f.league_form = -2; },
       {"  Thinks the club is underachieving"}},
      {"improve", [](FUTURE_FACTS& f) { f.league_form = -3; f.loyalty = f.professionalism = 11; },
       {"  Will strive to help the club improve it's league position", kHappy}},
      {"style", [](FUTURE_FACTS& f) { f.league_form = 3; f.loyalty = 11; f.appearances = 10; f.rating = 7.5f; },
       {"  Enjoys the teams style of play", kHappy}},
      {"valuation", [](FUTURE_FACTS& f) { f.grievances = 0x1000000; },
       {"  Thinks the clubs valuation of him is unrealistic"}},
      {"finances", [](FUTURE_FACTS& f) { f.grievances = 0x800000; },
       {"  Concerned about the financial stability of the club"}},
      {"too good to be listed",
       [](FUTURE_FACTS& f) {
         // No grievance is set, yet the happy line gives way. He is given status 2 while he
         // deserves 1, and ambition rises to 12 as temperament and loyalty drop to 8.
         f.listed_by_club = f.listed = true;
         f.squad_status = 2;
         f.deserved_status = 1;
         f.ambition = 12;
         f.temperament = f.loyalty = 8;
       },
       {"  Thinks he is too good to be transfer listed"}},
      {"agent", [](FUTURE_FACTS& f) { f.loyalty = 5; f.professionalism = 9; f.days_to_end = 100; f.reputation = 5500; },
       {"  Has been told by his agent that it is time to move on", kHappy}},
      {"stepping stone",
       [](FUTURE_FACTS& f) { f.club_reputation = 4500; f.age = 22; f.ambition = 11; f.loyalty = 5; f.professionalism = 9; },
       {"  Thinks this club is a stepping stone towards his future", kHappy}},
      {"absent", [](FUTURE_FACTS& f) { f.awol = true; }, {"  Absent without permission", kHappy}},
      {"place",
       [](FUTURE_FACTS& f) {
         // Given and deserved status are moved together to 2, so there is no complaint about his
         // role. The missed matches and the higher professionalism and work rate bring out the
         // remark, and he remains happy.
         f.missed_run = 5;
         f.squad_status = f.deserved_status = 2;
         f.professionalism = f.work_rate = 12;
       },
       {"  Is willing to fight for his place in the team", kHappy}},
      {"pay", [](FUTURE_FACTS& f) { f.grievances = 0x4000000; f.finances_known = true; f.highest_wage = 10000; },
       {"  Feels his pay should match the top players at the club"}},
      {"paid less than he is worth",
       [](FUTURE_FACTS& f) { f.grievances = 0x4000000; f.finances_known = true; f.highest_wage = 10000; f.wage = 9500; },
       {"  Feels he deserves to be paid more"}},
      {"homesick", [](FUTURE_FACTS& f) { f.grievances = 0x20000; }, {"  Is homesick "}},
      {"home", [](FUTURE_FACTS& f) { f.grievances = 0x20000; f.age = 33; }, {"  Wants to end career in England"}},
      {"leave now", [](FUTURE_FACTS& f) { f.grievances = 0x10000; }, {"  Wants to be transfer listed "}},
      {"support", [](FUTURE_FACTS& f) { f.grievances = 0x80000; }, {"  Feels he has no support from his manager"}},
      {"role", [](FUTURE_FACTS& f) { f.grievances = 0x4000; },
       {"  Feels he deserves a more important role in the team"}},
      {"two team-mates",
       [](FUTURE_FACTS& f) {
         // One grievance bit covers the whole list, and one sentence is expected for each person
         // on it, in list order.
         f.grievances = 0x800;
         f.disliked = {team_mate(40, "Alan Brook"), team_mate(41, "Colin Dale")};
         // The second man is no longer a player but is still named, and being listed by the club
         // adds a second sentence about him. With the same bit and an empty list, the next row
         // gives "Unsettled" instead.
         f.disliked[1].player = false;
         f.disliked[1].listed_by_club = true;
       },
       {"  Dislikes Alan Brook", "  Dislikes Colin Dale",
        "  Is glad to see the manager taking action against Colin Dale"}},
      {"nobody", [](FUTURE_FACTS& f) { f.grievances = 0x800; }, {"  Unsettled"}},
      {"assistant", [](FUTURE_FACTS& f) { f.grievances = 0x1000; }, {"  Dislikes the club's Assistant Manager"}},
      {"immature",
       [](FUTURE_FACTS& f) {
         // Another bit than the plain dislike, so the disliked list is read for a different
         // reason. The speaker's professionalism of 16 stands against 3 for a team-mate of 20, and
         // the answer is about his immaturity with no "Dislikes" line beside it.
         f.grievances = 0x80000000u;
         f.professionalism = 16;
         f.disliked = {team_mate(40, "Alan Brook")};
         f.disliked[0].professionalism = 3;
         f.disliked[0].age = 20;
       },
       {"  Thinks Alan Brook is immature"}},
      {"referees", [](FUTURE_FACTS& f) { f.grievances = 0x2000000; f.foreign_club = true; },
       {"  Feels that referees in Italy are victimising him"}},
      {"manager",
       [](FUTURE_FACTS& f) {
         // The manager's tactics of 5 bring the sentence, together with a low temperament and a
         // job security lowered from 5000 to 4000.
         f.grievances = 0x2000;
         f.manager_non_player = true;
         f.temperament = 4;
         f.job_security = 4000;
         f.manager_tactics = 5;
       },
       {"  Thinks the manager is tactically incompetant"}},
      {"squad role",
       [](FUTURE_FACTS& f) {
         // A lower number is the more important role here: he is given 4 and deserves 2, so he
         // thinks he is underrated. No grievance is set and the happy line stays.
         f.squad_status = 4;
         f.deserved_status = 2;
         f.pressure = 9;
         f.reputation = 4500;
       },
       {"  Believes he is more important to the team than the manager indicates", kHappy}},
      {"loyal", [](FUTURE_FACTS& f) { f.manager_favourite = true; f.loyalty = 11; f.job_security = 3900; },
       {"  Is sure his manager will turn the club around", kHappy}},
      {"contract and move", [](FUTURE_FACTS& f) { f.grievances = 0x3; f.loyalty = 11; f.reputation = 4500; },
       {"  Thinking of moving clubs"}},
      {"move", [](FUTURE_FACTS& f) { f.grievances = 0x1; }, {"  Wants to move to a bigger club"}},
      {"contract", [](FUTURE_FACTS& f) { f.grievances = 0x2; }, {"  Wants a new contract"}},
      {"substituted", [](FUTURE_FACTS& f) { f.grievances = 0x400000; }, {"  Unhappy at being substituted"}},
      {"misled", [](FUTURE_FACTS& f) { f.grievances = 0x200; f.days_at_club = 10; },
       {"  Feels he was brought to the club under false pretences"}},
      {"team-mate", [](FUTURE_FACTS& f) { f.grievances = 0x400; }, {"  Unhappy at treatment of teammate"}},
      {"blocked", [](FUTURE_FACTS& f) { f.grievances = 0x8000000; },
       {"  Feels the manager is obstructing any chance of his leaving the club"}},
      {"out of the team", [](FUTURE_FACTS& f) { f.grievances = 0x4; }, {"  Feels he should be a first team regular"}},
      {"media", [](FUTURE_FACTS& f) { f.grievances = 0x40000; },
       {"  Feels the local media have been overly critical of him"}},
      {"supporters", [](FUTURE_FACTS& f) { f.grievances = 0x40000; f.supporters_dislike = true; },
       {"  Wants the supporters to give him another chance"}},
      {"challenge", [](FUTURE_FACTS& f) { f.grievances = 0x100; }, {"  Wants a new challenge"}},
      {"manager", [](FUTURE_FACTS& f) { f.grievances = 0x8; }, {"  Unhappy with his manager"}},
      {"not playing",
       [](FUTURE_FACTS& f) {
         // The one row that changes the id, which is 1 elsewhere. His potential of 123 is just 3
         // above his ability of 120, where the base has a gap of 20. Two sentences are expected
         // from a single grievance, with "Unsettled" first.
         f.id = 7;
         f.grievances = 0x10;
         f.played_run = 0;
         f.ambition = 15;
         f.professionalism = f.loyalty = 3;
         f.potential = 123;
       },
       {"  Unsettled", "  May look elsewhere if he doesn't get first team football soon"}},
      {"abroad", [](FUTURE_FACTS& f) { f.grievances = 0x20; f.club_nation = true; },
       {"  Finding it hard to adjust to the Italian lifestyle"}},
      {"personal", [](FUTURE_FACTS& f) { f.grievances = 0x40; }, {"  Has personal problems"}},
      {"remarks", [](FUTURE_FACTS& f) { f.grievances = 0x200000; }, {"  Is unhappy about his team-mate's remarks"}},
      {"the manager's press",
       [](FUTURE_FACTS& f) {
         // The criticism alone is not the whole setup: pressure goes up to 16, temperament down to
         // 5, and both statuses move to 2. Without a grievance bit the happy line follows.
         f.criticised = true;
         f.pressure = 16;
         f.temperament = 5;
         f.squad_status = f.deserved_status = 2;
       },
       {"  Upset with his manager's handling of the media", kHappy}},
      {"discipline", [](FUTURE_FACTS& f) { f.grievances = 0x10000000; },
       {"  Worried by the lack of managerial discipline"}},
      {"motivation",
       [](FUTURE_FACTS& f) {
         // Low happiness takes the happy line away without any grievance. The last row, with -20
         // and nothing else changed, gives "Unknown", so the lowered work rate and professionalism
         // and the reputation of 5500 are what let this row name a cause.
         f.happiness = -30;
         f.work_rate = f.professionalism = 9;
         f.reputation = 5500;
       },
       {"  Is having trouble motivating himself"}},
      {"pressure", [](FUTURE_FACTS& f) { f.grievances = 0x100000; f.age = 20; f.pressure = 9; f.professionalism = 5; },
       {"  Is having trouble handling the pressure of first team football"}},
      {"training", [](FUTURE_FACTS& f) { f.grievances = 0x8000; }, {"  Unhappy with training"}},
      {"agreed loan", [](FUTURE_FACTS& f) { f.agreed = true; f.listed_for_loan = true; f.age = 22; }, {"  Unsure"}},
      {"move refused", [](FUTURE_FACTS& f) { f.grievances = 0x80; },
       {"  Is unhappy at not being allowed to move clubs"}},
      {"free at the end", [](FUTURE_FACTS& f) { f.bosman = true; f.end_date = "30.6.2002"; },
       {"  Leaving the club under the Bosman ruling on 30.6.2002"}},
      {"clarification", [](FUTURE_FACTS& f) { f.squad_status = 0; f.clarification_action = 5; },
       {"  Wants clarification on his future"}},
      {"favourite club", [](FUTURE_FACTS& f) { f.favourite_club = true; f.squad_status = 2; },
       {"  Is enjoying playing for the club"}},
      {"his manager", [](FUTURE_FACTS& f) { f.manager_favourite = true; f.reputation = 3000; f.age = 22; },
       {"  Thinks his manager will help him develop as a player", kHappy}},
      {"boasting",
       [](FUTURE_FACTS& f) {
         // The order matters in this row: the boast comes after the happy line, where the other
         // rows that keep that line have it last. His reputation of 5000 stands above the club's
         // 4000.
         f.ambition = 16;
         f.loyalty = f.professionalism = 5;
         f.club_reputation = 4000;
         f.reputation = 5000;
       },
       {kHappy, "  Sure he will soon move to a bigger club"}},
      {"unknown", [](FUTURE_FACTS& f) { f.happiness = -20; }, {"  Unknown"}},
  };
  return cases;
}

TEST(PersonFuture, OneCaseARule) {
  for (const FutureCase& c : future_cases()) {
    SCOPED_TRACE(c.rule);
    // A new base for each row, so no fact set by one case can leak into the next.
    FUTURE_FACTS f = settled_player();
    c.set(f);
    std::vector<std::string> said;
    for (const FUTURE_STATEMENT& s : future_statements(f)) said.push_back(s.text);
    // Comparing whole vectors checks the number and the order of the sentences as well as their
    // words.
    EXPECT_EQ(said, c.said);
  }
}

TEST(PersonFuture, DislikedPeopleAndTheClarificationAreClickable) {
  FUTURE_FACTS f = settled_player();
  f.grievances = 0x800;
  f.disliked = {team_mate(40, "Alan Brook"), team_mate(41, "Colin Dale")};
  f.disliked[1].listed_by_club = true;
  f.disliked.push_back(team_mate(42, "Eric Fell"));
  // He is on the disliked list like the others, but being at another club must keep him out of the
  // result.
  f.disliked[2].at_club = false;  // at another club: not a team-mate
  const std::vector<FUTURE_STATEMENT> said = future_statements(f);
  // Three sentences from two men: one for the first, two for the listed second, and none for the
  // man at another club. The size is checked fatally because the lines below index up to 2.
  ASSERT_EQ(said.size(), 3u);
  // The dislike sentences share one action, so it is the item, holding the person's id, that tells
  // whom a click is about.
  for (const FUTURE_STATEMENT& s : said) EXPECT_EQ(s.action, 2011) << s.text;
  EXPECT_EQ(said[0].item, 40);
  EXPECT_EQ(said[1].item, 41);
  EXPECT_EQ(said[2].item, 41) << "the second statement of a listed team-mate names him too";

  f = settled_player();
  // A squad status of 0 gives the clarification sentence by itself, with no happy line after it.
  f.squad_status = 0;
  // The sentence passes on the action it finds in the facts unchanged, including 0, so both values
  // are tried.
  for (const int32_t action : {0, 5}) {
    f.clarification_action = action;
    const std::vector<FUTURE_STATEMENT> s = future_statements(f);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].action, action);
  }
}

}  // namespace
