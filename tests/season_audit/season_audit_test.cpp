// The season audit on a small game: the keys world with a four-club division that has
// played a few matches and a fixture store of 2001. A sound game has no fault; each case
// breaks one invariant and the audit names it, and where.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../comp/store_world.h"
#include "club/club_records.h"
#include "club/finance.h"
#include "comp/key_nation.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "match/match_record.h"
#include "news/news_item.h"
#include "database/clubs_jobs.h"
#include "database/index_globals.h"
#include "database/staff_contract.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/staff_records.h"
#include "transfer/transfer_manager.h"
#include "season_audit.h"
#include "season_money.h"
#include "season_names.h"

namespace {

using season::AuditFaults;

class AuditWorld : public StoreWorld {
 protected:
  void SetUp() override {
    StoreWorld::SetUp();
    game_start_date = date(1, 0, 2001);
    for (int32_t p = 0; p < db_staff_count; ++p) db_staff[p].age = staff_age_on(&db_staff[p], current_date);
    league = std::make_unique<TestLeague>(idx::ENGLISH_PREMIER_DIVISION, 4);
    for (int i = 0; i < 4; ++i) league->rows[i].club = english[static_cast<std::size_t>(i)];
    registry[static_cast<std::size_t>(idx::ENGLISH_PREMIER_DIVISION)] = league.get();
    // Each club at home once: 2-1, 0-0, 1-3, 2-2.
    const int results[4][4] = {{0, 1, 2, 1}, {2, 3, 0, 0}, {1, 0, 1, 3}, {3, 2, 2, 2}};
    for (const auto& r : results) {
      FIXTURE f = fixture(idx::ENGLISH_PREMIER_DIVISION, english[static_cast<std::size_t>(r[0])],
                          english[static_cast<std::size_t>(r[1])], date(10, 2, 2001));
      f.home_goals = static_cast<uint8_t>(r[2]);
      f.away_goals = static_cast<uint8_t>(r[3]);
      TABLE_SET set = league->own_table();
      league->enter_result(&f, set, 0, nullptr, nullptr);
    }
    create_manager_manager();
  }
  void TearDown() override {
    destroy_awol_manager();
    destroy_transfer_manager();
    destroy_finance();
    destroy_contract_manager();
    free_staff_runtime();
    destroy_staff_records();
    destroy_manager_manager();
    registry[static_cast<std::size_t>(idx::ENGLISH_PREMIER_DIVISION)] = nullptr;
    league.reset();
    StoreWorld::TearDown();
  }

  static std::vector<std::string> lines(const AuditFaults& faults) {
    std::vector<std::string> out;
    for (const season::AuditFault& f : faults) out.push_back(season::fault_line(f));
    return out;
  }
  CLUB& club(int i) { return db_clubs[english[static_cast<std::size_t>(i)]]; }
  // A person of the club's squad, and the club's first free squad place.
  int32_t squad_member(int i) {
    FOR_EACH_LINK(club(i).squad, k) if (club(i).squad[k] >= 0) return club(i).squad[k];
    return -1;
  }
  void add_to_squad(int i, int32_t person) {
    FOR_EACH_LINK(club(i).squad, k) if (club(i).squad[k] < 0) {
      club(i).squad[k] = person;
      return;
    }
  }

  std::unique_ptr<TestLeague> league;
};

TEST_F(AuditWorld, ASoundGameHasNoFault) {
  AuditFaults faults;
  season::audit_world(faults);
  EXPECT_EQ(lines(faults), std::vector<std::string>{});
}

// A market that did its work: a player away on loan stays on his own club's list, the
// record of a retired player given to a new young one does not carry his predecessor's
// moves, and a second side's money is its first team's.
// An under-21 member's age limit holds on the day his squad was picked: an Olympic
// squad's 23-year-old may turn 24 in the tournament, one over the limit when picked may not.
TEST_F(AuditWorld, AnUnderTwentyOneMembersAgeCountsOnTheDayHisSquadWasPicked) {
  ASSERT_EQ(create_national_teams(), 1);
  const DATE picked = current_date.subtract_days(20);
  national_teams->select_squad(idx::ENGLAND, 2, picked, nullptr, 0);
  const CLUB& team = db_clubs[second_national_team_index(idx::ENGLAND)];
  int32_t p = -1;
  FOR_EACH_LINK(team.squad, k) if (p < 0 && team.squad[k] >= 0) p = team.squad[k];
  ASSERT_GE(p, 0);
  auto aged = [&](int days_after_pick) {
    const DATE birthday = picked.add_days(static_cast<int16_t>(days_after_pick));
    db_staff[p].birth_date = DATE(birthday.get_day_of_month(), birthday.get_month(), birthday.get_year() - 24, -1);
    db_staff[p].age = staff_age_on(&db_staff[p], current_date);
    AuditFaults faults;
    season::audit_world(faults);
    for (const season::AuditFault& f : faults)
      if (f.what == "national_age" && season::fault_line(f).find("person " + std::to_string(p) + " ") != std::string::npos)
        return true;
    return false;
  };
  EXPECT_FALSE(aged(10));  // 23 when picked, 24 today
  EXPECT_TRUE(aged(-10));  // 24 when picked
  destroy_national_teams();
}

TEST_F(AuditWorld, ASoundMarketHasNoFault) {
  create_contract_manager();
  contract_manager->initialise_all_staff_contracts();
  create_transfer_manager();
  create_finance();
  const int32_t loaned = squad_member(0);
  ASSERT_GE(loaned, 0);
  STAFF_CONTRACT loan{};
  ASSERT_TRUE(loan.make_offer(&db_staff[loaned], &club(1), current_date.add_days(60), 100, 1, 1));
  contract_manager->complete_move(loan);
  ASSERT_EQ(+db_staff[loaned].club, +club(1).id);
  const int32_t renamed = squad_member(2);
  ASSERT_GE(renamed, 0);
  transfer_manager->add_past_transfer(&db_staff[renamed], &club(3), &club(2), PAST_TRANSFER_FEE, 400000, current_date);
  ++db_staff[renamed].first_name;
  // A B team buys from an English club: the fee is its first team's.
  const int32_t first = english[4], side = english[5];
  const int32_t was_first = idx::F_C__BARCELONA, was_side = idx::F_C__BARCELONA_B, was_spain = idx::SPAIN;
  idx::F_C__BARCELONA = first;
  idx::F_C__BARCELONA_B = side;
  if (idx::SPAIN < 0) idx::SPAIN = idx::ENGLAND;
  const int32_t nation_first = db_clubs[first].nation, nation_side = db_clubs[side].nation;
  db_clubs[first].nation = db_clubs[side].nation = idx::SPAIN;
  db_clubs[first].linked_club_flag = db_clubs[side].linked_club_flag = 1;
  ASSERT_EQ(finance->get_club_finance(&db_clubs[side]), finance->get_club_finance(&db_clubs[first]));
  TRANSFER_MANAGER::pay_between_clubs(&db_clubs[side], &club(0), 250000);
  AuditFaults faults;
  season::audit_world(faults);
  db_clubs[first].nation = nation_first;
  db_clubs[side].nation = nation_side;
  db_clubs[first].linked_club_flag = db_clubs[side].linked_club_flag = 0;
  idx::F_C__BARCELONA = was_first;
  idx::F_C__BARCELONA_B = was_side;
  idx::SPAIN = was_spain;
  // The shortlists' need lists were never built here: only the squads and the market count.
  AuditFaults market;
  for (const season::AuditFault& f : faults)
    if (f.what != "need_list_order") market.push_back(f);
  EXPECT_EQ(lines(market), std::vector<std::string>{});
}

// Nations close their books on their own days: a fee that has left the seller's two
// seasons while it still stands on the buyer's is not an unbalanced market.
TEST_F(AuditWorld, AFeeRolledOutOfOneSidesBooksFirstStillBalances) {
  create_contract_manager();
  create_transfer_manager();
  create_finance();
  season::SeasonAudit audit;
  const int32_t nation = club(0).nation;
  club(0).nation = idx::SCOTLAND;  // the buyer's books roll on another day
  ASSERT_NE(get_club_key_nation_index(&club(0)), get_club_key_nation_index(&club(1)));
  TRANSFER_MANAGER::pay_between_clubs(&club(0), &club(1), 300000);
  const int english_books = get_club_key_nation_index(&club(1));
  for (int season = 0; season < 2; ++season) finance->season_update(english_books);
  const season::MarketBooks books = season::market_books();
  club(0).nation = nation;
  ASSERT_EQ(books.bought - books.sold, 300000) << "the seller's books did not roll";
  AuditFaults faults;
  season::audit_world(faults);
  for (const season::AuditFault& f : faults) EXPECT_NE(f.what, "market_balance") << season::fault_line(f);
}

// The clubs' money over a run: a balance moves by its books alone, and a fee paid is a fee
// received; the world's money moves only by what came in from outside and went out.
TEST_F(AuditWorld, EveryBalanceMovesByItsBooksAndEveryFeeIsPaidToAClub) {
  create_transfer_manager();
  struct Case {
    const char* what;
    void (*act)(CLUB& buyer, CLUB& seller);
    std::vector<std::string> faults;  // the invariants broken, by name
  } cases[] = {
      {"a season's books",
       [](CLUB& buyer, CLUB& seller) {
         finance->get_club_finance(&buyer)->book_cost(ITEM_WAGES, 40000);
         finance->get_club_finance(&seller)->book_income(ITEM_GATE_RECEIPTS, 25000);
         TRANSFER_MANAGER::pay_between_clubs(&buyer, &seller, 300000);
       },
       {}},
      {"a balance moved outside its books",
       [](CLUB& buyer, CLUB&) { finance->get_club_finance(&buyer)->balance += 5000; },
       {"finance_run_books", "world_money"}},
      {"a fee paid to nobody",
       [](CLUB& buyer, CLUB&) { finance->get_club_finance(&buyer)->pay_transfer_fee(100000); },
       {"fees_paid_received", "world_money"}},
  };
  for (const Case& c : cases) {
    create_finance();
    season::MoneyLog log;
    log.start();
    c.act(club(0), club(1));
    log.after_day();
    AuditFaults faults;
    season::audit_money_books(log, faults);
    std::vector<std::string> named;
    for (const season::AuditFault& f : faults) named.push_back(f.what);
    EXPECT_EQ(named, c.faults) << c.what << ":\n" << ::testing::PrintToString(lines(faults));
    destroy_finance();
  }
}

// The people of a club are named apart and its name is a word: two men of one name at a
// club and a town name with a count on it are named.
TEST_F(AuditWorld, AClubsPeopleAndItsNameAreTheirOwn) {
  AuditFaults sound;
  season::audit_generated_names(sound);
  ASSERT_EQ(lines(sound), std::vector<std::string>{});
  const int32_t first = squad_member(0), manager = club(0).manager;
  ASSERT_GE(first, 0);
  ASSERT_GE(manager, 0);
  db_staff[manager].first_name = db_staff[first].first_name;
  db_staff[manager].second_name = db_staff[first].second_name;
  copy_field(club(1).long_name, sizeof club(1).long_name, "Vasterby3 SK");
  AuditFaults faults;
  season::audit_generated_names(faults);
  std::vector<std::string> named;
  for (const season::AuditFault& f : faults) named.push_back(f.what + " " + f.where);
  EXPECT_EQ(named, (std::vector<std::string>{"squad_names " + std::string(club(0).long_name) + " " +
                                                 std::to_string(english[0]),
                                             "club_name_word Vasterby3 SK " + std::to_string(english[1])}));
}

// Case n breaks the invariant kWhat[n] names.
class AuditCases : public AuditWorld, public ::testing::WithParamInterface<int> {
 public:
  void break_it(int which);
  std::string expected_where;  // what the fault's where must name
};

void AuditCases::break_it(int which) {
  const DATE before = date(20, 1, 2001);  // 20 February, months from 0
  switch (which) {
    case 0: {  // a match before today without its result
      put(fixture(idx::ENGLISH_PREMIER_DIVISION, english[0], english[1], before));
      expected_where = club(0).long_name;
      break;
    }
    case 1: {  // a club in two matches of one time slot
      put(played(fixture(idx::ENGLISH_PREMIER_DIVISION, english[0], english[1], before)));
      put(played(fixture(idx::ENGLISH_FA_CUP, english[2], english[0], before)));
      expected_where = club(0).long_name;
      break;
    }
    case 2: {  // a player in two squads
      const int32_t p = squad_member(0);
      ASSERT_GE(p, 0);
      add_to_squad(1, p);
      expected_where = "person " + std::to_string(p);
      break;
    }
    case 3: {  // a person on two clubs' staff
      const int32_t p = club(0).manager;
      ASSERT_GE(p, 0);
      club(1).coaches[4] = p;
      expected_where = "person " + std::to_string(p);
      break;
    }
    case 4: {  // a wrong points total
      league->rows[2].overall.points = static_cast<int16_t>(league->rows[2].overall.points + 1);
      league->rows[2].home.points = static_cast<int16_t>(league->rows[2].home.points + 1);
      expected_where = club(2).long_name;
      break;
    }
    case 5: {  // a goal counted for one club and against nobody
      league->rows[1].overall.goals_for = static_cast<int16_t>(league->rows[1].overall.goals_for + 1);
      league->rows[1].away.goals_for = static_cast<int16_t>(league->rows[1].away.goals_for + 1);
      expected_where = db_comps[idx::ENGLISH_PREMIER_DIVISION].name;
      break;
    }
    case 6: {  // a home column that does not add up to the overall one
      ++league->rows[3].home.played;
      ++league->rows[3].home.won;
      expected_where = club(3).long_name;
      break;
    }
    case 7: {  // a division beyond the competitions
      club(2).division = db_comp_count + 3;
      expected_where = club(2).long_name;
      break;
    }
    case 8: {  // a player aged out of the game's range
      const int32_t p = squad_member(3);
      ASSERT_GE(p, 0);
      db_staff[p].birth_date.year = 1930;
      db_staff[p].age = staff_age_on(&db_staff[p], current_date);
      expected_where = "person " + std::to_string(p);
      break;
    }
    case 9: {  // an age the birthday has not moved on
      const int32_t p = squad_member(2);
      ASSERT_GE(p, 0);
      --db_staff[p].age;
      expected_where = "person " + std::to_string(p);
      break;
    }
    case 10: {  // a confidence outside 1..10000
      manager_manager->job(&club(1))->player_confidence = 0;
      expected_where = club(1).long_name;
      break;
    }
    case 11: {  // a manager slot naming a person of another club
      const int32_t p = club(0).manager;
      ASSERT_GE(p, 0);
      club(2).manager = p;
      expected_where = club(2).long_name;
      break;
    }
    case 12: {  // a fee paid that nobody received
      create_finance();
      finance->get_club_finance(&club(0))->pay_transfer_fee(100000);
      expected_where = "books";
      break;
    }
    case 13:    // a loan over whose player is still away
    case 14: {  // a bought player whose contract is not with his buyer
      const int32_t p = squad_member(0);
      ASSERT_GE(p, 0);
      create_contract_manager();
      create_transfer_manager();
      contract_manager->add_contract(&db_staff[p], &club(0), 1000);
      const bool loan = which == 13;
      if (loan) db_staff[p].club = club(1).id;
      transfer_manager->add_past_transfer(&db_staff[p], &club(1), &club(0), loan ? PAST_TRANSFER_LOAN : PAST_TRANSFER_FEE,
                                          loan ? 0 : 500000, current_date);
      expected_where = "person " + std::to_string(p);
      break;
    }
    case 15: {  // an absence whose man is not marked absent
      const int32_t p = squad_member(1);
      ASSERT_GE(p, 0);
      create_awol_manager();
      std::vector<uint8_t> bytes = awol_manager->member_bytes();
      const std::size_t count = 4 + static_cast<std::size_t>(db_staff_count);
      AWOL_ABSENCE away{};
      away.person = p;
      away.returns = current_date.add_days(30);
      const int32_t one = 1;
      std::memcpy(bytes.data() + count, &one, 4);
      const auto* record = reinterpret_cast<const uint8_t*>(&away);
      bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(count + 4), record, record + sizeof away);
      ASSERT_EQ(awol_manager->load_member(bytes.data(), bytes.size(), 254002), 1);
      expected_where = "person " + std::to_string(p);
      break;
    }
    case 16: {  // a club in matches of two time slots of one day
      put(played(fixture(idx::ENGLISH_PREMIER_DIVISION, english[0], english[1], before)));
      FIXTURE cup = played(fixture(idx::ENGLISH_FA_CUP, english[2], english[0], before));
      cup.time_slot = TIME_EVENING;
      put(cup);
      expected_where = club(0).long_name;
      break;
    }
  }
}

const char* const kWhat[] = {"fixture_unplayed", "fixture_clash", "squad_twice", "staff_twice", "table_points",
                             "table_goals",      "table_home_away", "record_index", "age_range", "age",
                             "job_confidence",   "manager_link", "market_balance", "loan_not_back",
                             "fee_move_contract", "awol_entry",   "fixture_day_twice"};

TEST_P(AuditCases, NamesTheBrokenInvariant) {
  ASSERT_NO_FATAL_FAILURE(break_it(GetParam()));
  AuditFaults faults;
  season::audit_world(faults);
  const std::string what = kWhat[GetParam()];
  bool named = false;
  for (const season::AuditFault& f : faults)
    named = named || (f.what == what && f.where.find(expected_where) != std::string::npos);
  EXPECT_TRUE(named) << what << " at " << expected_where << " among:\n"
                     << ::testing::PrintToString(lines(faults));
}

INSTANTIATE_TEST_SUITE_P(Broken, AuditCases, ::testing::Range(0, static_cast<int>(std::size(kWhat))),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kWhat[info.param]); });

// A division's next edition against its last table and its neighbours': the clubs the
// outcomes name move, the division keeps its size, every club played its matches.
TEST_F(AuditWorld, ASeasonEndThatMovedTheWrongClubIsNamed) {
  season::SeasonLog log;
  const int32_t upper = idx::ENGLISH_PREMIER_DIVISION, lower = idx::ENGLISH_FIRST_DIVISION;
  auto edition = [&](int32_t record, int16_t year, std::vector<std::pair<int, int8_t>> clubs, int32_t prev, int32_t next) {
    season::TableSnapshot& t = log.tables[{record, year, -1}];
    for (const auto& [c, outcome] : clubs) {
      TABLE_ROW r{};
      r.club = english[static_cast<std::size_t>(c)];
      r.overall.played = 6;
      r.outcome = outcome;
      t.rows.push_back(r);
    }
    t.match_rounds = 6;
    t.chain_prev = prev;
    t.chain_next = next;
    t.ended = year == 2000;
    t.division = true;
  };
  edition(upper, 2000, {{0, ROW_CHAMPIONS}, {1, -1}, {2, -1}, {3, ROW_RELEGATED}}, -1, lower);
  edition(lower, 2000, {{4, ROW_PROMOTED}, {5, -1}, {6, -1}, {7, ROW_RELEGATED}}, upper, -1);
  log.tables[{lower, 2000, -1}].rows[2].overall.played = 5;
  // Club 5 went up in place of the promoted club 4; the lower division lost a club.
  edition(upper, 2001, {{0, -1}, {1, -1}, {2, -1}, {5, -1}}, -1, lower);
  edition(lower, 2001, {{3, -1}, {4, -1}, {6, -1}}, upper, -1);
  AuditFaults faults;
  std::set<season::EditionKey> done;
  season::audit_season_ends(log, done, faults);
  const std::string name4 = club(4).long_name, name5 = club(5).long_name, name6 = club(6).long_name;
  auto has = [&](const char* what, const std::string& where) {
    for (const season::AuditFault& f : faults)
      if (f.what == what && f.where.find(where) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("division_move", name4)) << ::testing::PrintToString(lines(faults));
  EXPECT_TRUE(has("division_move", name5));
  EXPECT_TRUE(has("division_size", db_comps[lower].name));
  EXPECT_TRUE(has("table_incomplete", name6));
  // Checked once: a second look adds nothing.
  const std::size_t found = faults.size();
  season::audit_season_ends(log, done, faults);
  EXPECT_EQ(faults.size(), found);
}

// The sides of a seat's club: one at his desk is his, one while he is on holiday the
// computer's, and neither is a match a seat ran away from his desk.
// A lower division played in two groups: its groups' rows share its moves, and each group
// is complete at its own number of matches.
TEST_F(AuditWorld, ADivisionInGroupsIsJudgedWithItsGroupsTogether) {
  season::SeasonLog log;
  const int32_t upper = idx::ENGLISH_PREMIER_DIVISION, lower = idx::ENGLISH_FIRST_DIVISION;
  auto edition = [&](int32_t record, int16_t year, int8_t stage, std::vector<std::pair<int, int8_t>> clubs, int played,
                     int32_t prev, int32_t next) {
    season::TableSnapshot& t = log.tables[{record, year, stage}];
    for (const auto& [c, outcome] : clubs) {
      TABLE_ROW r{};
      r.club = english[static_cast<std::size_t>(c)];
      r.overall.played = static_cast<uint8_t>(played);
      r.outcome = outcome;
      t.rows.push_back(r);
    }
    t.match_rounds = static_cast<int16_t>(played);
    t.chain_prev = prev;
    t.chain_next = next;
    t.ended = year == 2000;
    t.division = true;
    t.group = stage != -1;
  };
  edition(upper, 2000, -1, {{0, ROW_CHAMPIONS}, {1, ROW_RELEGATED}}, 2, -1, lower);
  edition(lower, 2000, -1, {{2, -1}, {3, -1}}, 2, upper, -1);
  edition(lower, 2000, 0, {{4, ROW_PROMOTED}, {5, -1}, {6, -1}}, 4, upper, -1);
  edition(upper, 2001, -1, {{0, -1}, {4, -1}}, 2, -1, lower);
  edition(lower, 2001, -1, {{1, -1}, {2, -1}}, 2, upper, -1);
  edition(lower, 2001, 0, {{3, -1}, {5, -1}, {6, -1}}, 4, upper, -1);
  AuditFaults faults;
  std::set<season::EditionKey> done;
  season::audit_season_ends(log, done, faults);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(lines(faults));
  // A club of the second group left out of the next season is named.
  log.tables[{lower, 2001, 0}].rows.pop_back();
  faults.clear();
  done.clear();
  season::audit_season_ends(log, done, faults);
  bool named = false;
  for (const season::AuditFault& f : faults) named = named || f.what == "division_size";
  EXPECT_TRUE(named) << ::testing::PrintToString(lines(faults));
}

TEST_F(AuditWorld, TheSeatsSidesAtAndAwayFromHisDesk) {
  const int32_t person = db_staff_count - 1;
  ASSERT_NE(take_human_seat(person), nullptr);
  STAFF& manager = db_staff[person];
  CLUB& home = club(0);
  const int32_t was_managing = home.manager, was_at = manager.club;
  home.manager = person;
  manager.club = home.id;
  season::SeasonLog log;
  FIXTURE f = fixture(idx::ENGLISH_PREMIER_DIVISION, english[0], english[1], date(10, 2, 2001));
  f.home_goals = 1;
  f.away_goals = 0;
  log.note_match(f, nullptr);
  human_manager->set_on_holiday(1, &manager);
  log.note_match(f, nullptr);
  EXPECT_EQ(log.seat_matches, 2);
  EXPECT_EQ(log.seat_desk_matches, 1);
  EXPECT_TRUE(log.seat_away_taken.empty());
  home.manager = was_managing;
  manager.club = was_at;
  destroy_human_manager();
  manager.seat_state = SEAT_FREE;
}


// The amateur levels' matches are counted as their own kind and by level, with the matches
// a club played with its second team and the clubs that did; they are no cup.
TEST_F(AuditWorld, TheAmateurLevelsMatchesAreTheirOwnKindWithTheirSecondTeams) {
  ASSERT_GE(idx::FRENCH_CFA, 0);
  season::SeasonLog log;
  const auto played = [&](int home, int away, int8_t home_first, int8_t away_first) {
    FIXTURE f = fixture(idx::FRENCH_CFA, english[static_cast<std::size_t>(home)], english[static_cast<std::size_t>(away)],
                        date(10, 2, 2001));
    f.edition_year = 2000;
    f.home_first_team = home_first;
    f.away_first_team = away_first;
    f.home_goals = 2;
    f.away_goals = 1;
    EXPECT_EQ(season::match_kind_of(f), season::MatchKind::amateur);
    log.note_match(f, nullptr);
  };
  played(0, 1, 1, 1);
  played(2, 0, 0, 1);
  played(2, 3, 0, 0);
  const season::SeasonLog::AmateurLevel& level = log.amateur_levels.at({idx::FRENCH_CFA, 2000, -1});
  EXPECT_EQ(level.all.matches, 3);
  EXPECT_EQ(level.second_team_matches, 2);
  EXPECT_EQ(level.second_teams, (std::set<int32_t>{english[2], english[3]}));
  EXPECT_EQ(log.kinds[static_cast<int>(season::MatchKind::amateur)].matches, 3);
  EXPECT_EQ(log.kinds[static_cast<int>(season::MatchKind::reserve)].matches, 0);
  EXPECT_TRUE(log.cups.empty());
}

// The day's check of the job market: a planned appointment is carried out on the day after
// its start date (the passes of the day before today have run), and never while the name the
// press drew is still unprinted.
TEST_F(AuditWorld, APlannedAppointmentIsDueTheDayAfterItsStartAndAfterItsRumour) {
  struct Case {
    int start_back;  // days before today
    bool unprinted;
    bool fault;
  } cases[] = {{2, false, false}, {1, false, true}, {3, false, true}, {2, true, true}};
  const int32_t person = squad_member(1);
  ASSERT_GE(person, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start_back << " " << c.unprinted);
    const LINK manager = club(0).manager;
    const DATE start = current_date.subtract_days(static_cast<int16_t>(c.start_back));
    manager_manager->appointments().clear();
    manager_manager->appointments().push_back(
        {static_cast<uint8_t>(c.unprinted), 0, c.unprinted ? person : -1, person, -1, english[0], 0, start, start});
    season::SeasonAudit audit(true);
    club(0).manager = person;
    manager_manager->appointments().clear();
    audit.after_day();
    club(0).manager = manager;
    int told = 0;
    for (const std::string& line : audit.fault_lines()) told += line.find("appointment_day") != std::string::npos;
    EXPECT_EQ(told, c.fault ? 1 : 0);
  }
}

// A manager hired since the start stands in his chairman's log; a chairman who took the chair
// after him (one replaced on retiring, his log begun afresh) is not asked of him.
TEST_F(AuditWorld, AChairmanIsAskedOnlyOfTheManagersHiredInHisTime) {
  ASSERT_EQ(create_staff_records(), 1);
  STAFF* manager = staff_at(club(0).manager);
  STAFF* chairman = staff_at(club(0).chairman);
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(chairman, nullptr);
  current_date = game_start_date.add_days(10);
  manager->club_job_date = current_date;
  chairman->club_job_date = game_start_date.subtract_days(400);
  staff_records->add_job_change(manager, &club(0), JOB_HIRED);
  const auto asked = [&] {
    AuditFaults faults;
    season::audit_world(faults);
    int n = 0;
    for (const std::string& line : lines(faults))
      n += line.find("job_unlogged: chairman " + std::to_string(chairman->id)) != std::string::npos;
    return n;
  };
  EXPECT_EQ(asked(), 0);
  staff_records->rewind_person_log(chairman);
  EXPECT_EQ(asked(), 1) << "in the chair all along, his log lost the appointment";
  chairman->club_job_date = manager->club_job_date.add_days(1);
  EXPECT_EQ(asked(), 0) << "in the chair since the day after";
}

// A club's job change stands in the man's own log; once his record is given to a new
// person (a retired man's regen, with new names and a log begun afresh) it is not asked of him.
TEST_F(AuditWorld, AJobChangeIsAskedOfTheManOnlyWhileTheRecordIsHis) {
  ASSERT_EQ(create_staff_records(), 1);
  STAFF* manager = staff_at(club(0).manager);
  ASSERT_NE(manager, nullptr);
  current_date = game_start_date.add_days(10);
  manager->club_job_date = current_date;
  staff_records->add_job_change(manager, &club(0), JOB_HIRED);
  const std::string unlogged = "job_unlogged: person " + std::to_string(manager->id) + ":";
  const auto asked = [&] {
    AuditFaults faults;
    season::audit_world(faults);
    int n = 0;
    for (const std::string& line : lines(faults)) n += line.find(unlogged) != std::string::npos;
    return n;
  };
  EXPECT_EQ(asked(), 0);
  staff_records->rewind_person_log(manager);
  EXPECT_EQ(asked(), 1) << "the same man, his log lost the appointment";
  manager->second_name = manager->second_name + 1;
  EXPECT_EQ(asked(), 0) << "a new person holds the record";
}

// The managers' statistics against the log: a manager in post throughout counts each of
// his club's matches; one who left for a spell and came back counts only his own.
TEST_F(AuditWorld, AManagersMatchesAreAskedOnlyOfAnUnbrokenSpell) {
  ASSERT_EQ(create_staff_records(), 1);
  const int32_t manager = club(0).manager, stand_in = club(1).manager;
  ASSERT_TRUE(staff_at(manager) && staff_at(stand_in) && manager != stand_in);
  season::SeasonLog log;
  MATCH_RECORD record{};
  const auto play = [&](bool counted) {
    FIXTURE f = fixture(idx::ENGLISH_PREMIER_DIVISION, english[0], english[2], date(20, 2, 2001));
    f.home_goals = 1;
    f.away_goals = 0;
    log.note_match(f, &record);
    if (counted) staff_records->after_match(&f, &record);
  };
  const std::string his = "manager " + std::to_string(manager) + ":";
  const auto asked = [&] {
    AuditFaults faults;
    season::audit_staff_records(log, faults);
    int n = 0;
    for (const std::string& line : lines(faults))
      n += line.find("manager_matches") != std::string::npos && line.find(his) != std::string::npos;
    return n;
  };
  play(true);
  EXPECT_EQ(asked(), 0);
  play(false);
  EXPECT_EQ(asked(), 1) << "a match of his club missing from his record";
  club(0).manager = stand_in;
  play(true);
  club(0).manager = manager;
  play(true);
  EXPECT_EQ(asked(), 0) << "a spell away: his record holds his own matches only";
}

// The record news in a seat's ring: each item names his club and a kind its value and the
// club's counts make due, and is read once however often the audit runs.
TEST_F(AuditWorld, RecordNewsNamesItsManagersClubAndADueKind) {
  STAFF* seat = make_human_manager(english[0]);
  struct Case {
    const char* what;
    int32_t club;
    int home_goals;
    int kind;
    const char* fault;  // none for a sound item
  };
  const Case cases[] = {
      {"a 6-0 win of his club", english[0], 6, 7, nullptr},
      {"a 5-0 win", english[0], 5, 7, "records_news_kind"},
      {"another club's win", english[1], 6, 7, "records_news_club"},
      {"season goals in the first season", english[0], 6, 16, "records_news_kind"},
  };
  std::set<int32_t> seen, fans;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    create_club_records();
    FIXTURE f = fixture(idx::ENGLISH_PREMIER_DIVISION, c.club, english[2], date(12, 2, 2001));
    f.home_goals = static_cast<uint8_t>(c.home_goals);
    f.away_goals = 0;
    MATCH_RECORD record;
    init_match_record(record);
    ASSERT_EQ(club_records->update_after_match(&f, &record), 1);
    NEWS_ITEM item(NEWS_CLUB_RECORD, 0);
    ASSERT_EQ(CLUB_RECORDS::pack_record_news(c.club, club_records->get_all_time_records(club_at(c.club), 0), c.kind, &item), 1);
    ASSERT_EQ(news->add_for_manager(&item, seat), 1);
    AuditFaults faults;
    season::audit_record_news(seen, fans, faults);
    bool named = false;
    for (const season::AuditFault& fault : faults) named = named || (c.fault && fault.what == c.fault);
    if (c.fault) {
      EXPECT_TRUE(named) << ::testing::PrintToString(lines(faults));
    } else {
      EXPECT_EQ(lines(faults), std::vector<std::string>{});
    }
    AuditFaults again;
    season::audit_record_news(seen, fans, again);
    EXPECT_TRUE(again.empty());
  }
  destroy_club_records();
  seat->seat_state = SEAT_FREE;
}

}  // namespace

// Caps and international goals move only with the full internationals a person took part
// in: a cap from nowhere is named, and so is a goal.
TEST_F(AuditWorld, CapsOrGoalsWithoutAnInternationalAreNamed) {
  const int32_t p = squad_member(0);
  ASSERT_GE(p, 0);
  for (const bool goal : {false, true}) {
    SCOPED_TRACE(goal);
    season::SeasonAudit audit;
    if (goal)
      ++db_staff[p].international_goals;
    else
      ++db_staff[p].international_caps;
    audit.finish();
    const std::string wanted = "check international_caps: person " + std::to_string(p) + ":";
    int named = 0;
    for (const std::string& line : audit.fault_lines()) named += line.rfind(wanted, 0) == 0;
    EXPECT_EQ(named, 1) << ::testing::PrintToString(audit.fault_lines());
    if (goal)
      --db_staff[p].international_goals;
    else
      --db_staff[p].international_caps;
  }
}
