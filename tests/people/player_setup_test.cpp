// The player set-up file: each keyword applied to the generated world's people, the
// verification pass reporting exactly the bad lines, and the field and word rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/db_files.h"
#include "database/favourites.h"
#include "match/injury_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/player_setup.h"
#include "setup_managers.h"
#include "support/boxes.h"
#include "support/nation_groups.h"
#include "tools/worldgen/setupgen.h"
#include "transfer/transfer_manager.h"
#include "database/world_fixture.h"

namespace {
// Opens in binary, so the comparisons with generated text are byte for byte, line endings
// included. A file that cannot be opened gives an empty string rather than an error, and the
// caller's comparison then fails.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Neither name helper tests the pointer it follows, so both need a person whose first and second
// name records exist.
std::string first_of(int32_t p) { return first_name_of(staff_at(p))->text; }
std::string second_of(int32_t p) { return second_name_of(staff_at(p))->text; }

// Sets the low eight bits, so it also reaches the AWOL line, which the named passes used below
// leave alone.
constexpr int kAllKinds = 0xFF;
}  // namespace

// Loads the tiny world, picks a cast of people from it and points KV3_DATA at the test's own
// directory. A test writes player_setup.cfg there, calls read_player_setup and then looks at the
// managers and database tables it changed.
class PlayerSetup : public WorldTest {
 protected:
  void SetUp() override {
    tiny_ = std::string(KV_BUILT_WORLDS) + "/tiny";
    ASSERT_EQ(load(tiny_), 1);
    // The cast holds indices into the staff and club tables, so it can be chosen only once the
    // world is loaded.
    ASSERT_TRUE(choose_setup_cast(cast));
    ::setenv("KV3_DATA", dir.path().c_str(), 1);
    managers_ = std::make_unique<SetupManagers>();
    // The set-up's loans run from before today to after it, beside a main contract.
    current_date = DATE(1, 7, 2000, -1);
    // DATE counts months from 0, so the current date just set is 1 August 2000.
    groups_ = std::make_unique<NationGroups>();
    // Gives the cast their main contracts, which the loan test later expects to find still
    // standing beside the loan.
    for (const int32_t who : cast.players)
      if (const STAFF* s = staff_at(who)) contract_manager->add_contract(s, club_of(s), s->value);
  }
  // Undoes SetUp in reverse order, with the base class last because its world was loaded first. It
  // also runs when an assertion in SetUp fails; resetting a pointer that was never filled does
  // nothing.
  void TearDown() override {
    groups_.reset();
    ::unsetenv("KV3_DATA");
    managers_.reset();
    WorldTest::TearDown();
  }
  // Replaces whatever the file held. The temporary stream closes at the end of the statement, so
  // the text is on disk before the next read.
  void use_file(const std::string& text) {
    std::ofstream(dir.file("player_setup.cfg"), std::ios::binary) << text;
  }
  // Copies a built file under the one name that is read, so player_setup_bad.cfg too is read as
  // player_setup.cfg.
  void use_built(const char* name) { use_file(read_file(tiny_ + "/" + name)); }
  STAFF* p(int i) { return staff_at(cast.players[static_cast<std::size_t>(i)]); }
  // "KEYWORD" "first" "" "second" "club" for player i of the cast.
  std::string line(const char* keyword, int i, const std::string& club) {
    const int32_t who = cast.players[static_cast<std::size_t>(i)];
    // Ends with a space so that a caller can append the keyword's own fields directly. The empty
    // third field must stay, since fields are told apart by position.
    return std::string("\"") + keyword + "\" \"" + first_of(who) + "\" \"\" \"" + second_of(who) + "\" \"" + club +
           "\" ";
  }
  std::string club_name() const { return db_clubs[cast.club].long_name; }

  std::string tiny_;
  std::unique_ptr<NationGroups> groups_;
  SetupCast cast;
  std::unique_ptr<SetupManagers> managers_;
};

TEST_F(PlayerSetup, TheBuiltFilesNameTheLoadedPeople) {
  // The cast is chosen afresh here, so equality also shows that the choice is repeatable. The
  // tests that use the built files rely on this when they look up people through the cast.
  EXPECT_EQ(read_file(tiny_ + "/player_setup.cfg"), player_setup_text(cast));
  EXPECT_EQ(read_file(tiny_ + "/player_setup_bad.cfg"), player_setup_bad_text(cast, nullptr));
}

TEST_F(PlayerSetup, EveryKeywordIsApplied) {
  use_built("player_setup.cfg");
  BoxRecorder boxes;
  // The first argument is a mask of the kinds to handle; the second is 0 to apply the lines and 1
  // to verify them.
  read_player_setup(kAllKinds, 0);
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_TRUE(fictional_names_mode());
  for (int32_t i = 0; i < db_staff_count; ++i)
    ASSERT_TRUE(contract_manager->person_entry(&db_staff[i])->flags & PERSON_ARSE_FLAG) << i;
  const CURRENT_INJURY* knee = injury_manager->get_current_injury(p(0));
  ASSERT_NE(knee, nullptr);
  // The unary plus makes a copy of the packed field, because the macro takes its arguments by
  // reference and a packed field cannot be bound to one.
  EXPECT_EQ(+knee->type, 22);
  // An injury line without a lasting mark leaves the recurring type at -1, meaning none.
  EXPECT_EQ(injury_manager->get_recurring_type(p(0)), -1);
  const CURRENT_INJURY* groin = injury_manager->get_current_injury(p(1));
  ASSERT_NE(groin, nullptr);
  EXPECT_EQ(+groin->type, 35);
  EXPECT_EQ(injury_manager->get_recurring_type(p(1)), 35);
  // The level is the recurring weight; the injury itself may add one when it recurs.
  EXPECT_GE(injury_manager->get_injury_seriousness(p(1)), 5);
  // A recurrence-only line: no injury, a hip injury that may recur with weight 3.
  EXPECT_EQ(injury_manager->get_current_injury(p(2)), nullptr);
  EXPECT_EQ(injury_manager->get_recurring_type(p(2)), 37);
  EXPECT_EQ(injury_manager->get_injury_seriousness(p(2)), 3);
  for (int k = 0; k < CONFIDENCE_VALUES; ++k) EXPECT_EQ(manager_manager->confidence(&db_clubs[cast.club], k), 77);
  // International retirement is stored as a dislike of the nation's own team, which is treated as
  // a club here.
  EXPECT_TRUE(is_disliked_club(staff_at(cast.veteran), nation_national_team(nationality_of(staff_at(cast.veteran)))));
  // The agreed transfer waits in state 19 with his contract offer; the loan is made at once.
  ASSERT_EQ(transfer_manager->offer_count(), 1);
  AGREED_TRANSFER agreed{};
  ASSERT_TRUE(transfer_manager->get_agreed_transfer(p(3), &agreed));
  const TRANSFER_OFFER* move = transfer_manager->get_offer(agreed.offer);
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->buying_club, cast.destination);
  EXPECT_EQ(move->state, TRANSFER_STATE_AGREED_FUTURE);
  // With months counted from 0 this is 1 February 2001, and the loan dates below are 1 July 2000
  // and 31 May 2001.
  EXPECT_TRUE(agreed.date.same_day_as(DATE(1, 1, 2001, -1)));
  EXPECT_EQ(move->fee, 250000);
  EXPECT_EQ(move->timing & 0xF, 3);
  EXPECT_NE(contract_manager->has_offer_from(p(3), &db_clubs[cast.destination]), nullptr);
  const STAFF_CONTRACT* loan = contract_manager->get_loan_contract(p(4));
  ASSERT_NE(loan, nullptr);
  EXPECT_EQ(+loan->person, cast.players[4]);
  EXPECT_TRUE(loan->start.same_day_as(DATE(1, 6, 2000, -1)));
  EXPECT_TRUE(loan->end.same_day_as(DATE(31, 4, 2001, -1)));
  EXPECT_TRUE(awol_manager->is_awol(p(5)));
}

// The loan's player joins the borrowing club's list from today, and stays on his own.
TEST_F(PlayerSetup, ASetUpLoanRegistersHimAtTheBorrowingClub) {
  use_built("player_setup.cfg");
  STAFF* loaned = p(4);
  // Starting values that differ from the expected ones, so the checks at the end prove that the
  // loan changed them: 2 must become 16, and reserves must become first team.
  loaned->european_registration = 2;
  loaned->squad_flags = SQUAD_RESERVES;  // he comes back to them; on loan he plays first-team football
  read_player_setup(SETUP_LOAN, 0);
  const STAFF_CONTRACT* loan = contract_manager->get_loan_contract(loaned);
  ASSERT_NE(loan, nullptr);
  EXPECT_EQ(+loan->club, cast.destination);
  // The main contract stays with the lending club while the staff record's club moves to the
  // borrower, so the two differ during a loan.
  EXPECT_EQ(+contract_manager->get_contract(loaned)->club, cast.club);
  EXPECT_EQ(+loaned->club, cast.destination);
  EXPECT_EQ(+loaned->club_job, JOB_PLAYER);
  EXPECT_TRUE(loaned->club_job_date.same_day_as(current_date));
  // Counts his entries and accepts exactly one, so a squad list that held him twice would fail as
  // well as one without him.
  const auto listed = [&](int32_t club) {
    int n = 0;
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) n += db_clubs[club].squad[i] == loaned->id;  // packed: read by value
    return n == 1;
  };
  EXPECT_TRUE(listed(cast.destination));
  EXPECT_TRUE(listed(cast.club)) << "away on loan from his own club";
  // The two counts differ only in the last argument, and by exactly one man: the loaned player is
  // still listed but left out when it is 1.
  EXPECT_EQ(count_squad_players(&db_clubs[cast.club], 0, 1) + 1, count_squad_players(&db_clubs[cast.club], 0, 0));
  // Only the two low bits are compared, so other squad flags cannot affect the result.
  EXPECT_EQ(loaned->squad_flags & 0x03, SQUAD_FIRST_TEAM);
  EXPECT_EQ(+loaned->european_registration, 16) << "registered, so away on loan";
}

// The passes run one after another on the same file and their effects add up, so each check also
// shows what the earlier passes left untouched.
TEST_F(PlayerSetup, APassAppliesOnlyItsKinds) {
  use_built("player_setup.cfg");
  read_player_setup(SETUP_GERMAN, 0);
  EXPECT_TRUE(fictional_names_mode());
  EXPECT_EQ(injury_manager->get_current_injury(p(0)), nullptr);
  EXPECT_FALSE(contract_manager->person_entry(p(0))->flags & PERSON_ARSE_FLAG);
  read_player_setup(SETUP_INT_RETIREMENT, 0);
  const STAFF* veteran = staff_at(cast.veteran);
  EXPECT_TRUE(is_disliked_club(veteran, nation_national_team(nationality_of(veteran))));
  EXPECT_EQ(transfer_manager->offer_count(), 0);
  EXPECT_EQ(contract_manager->get_loan_contract(p(4)), nullptr);
  // No pass asks for AWOL.
  read_player_setup(SETUP_INJURY | SETUP_MANAGER_CONF | SETUP_FUTURE_TRANSFER | SETUP_LOAN | SETUP_ARSE, 0);
  EXPECT_EQ(transfer_manager->offer_count(), 1);
  EXPECT_NE(contract_manager->get_loan_contract(p(4)), nullptr);
  EXPECT_FALSE(awol_manager->is_awol(p(5)));
}

// The retirement names the nation's oldest capped player; a new game's national teams
// read it before they pick, so he is in none of their squads.
TEST_F(PlayerSetup, TheVeteranRetiresBeforeTheFirstSquads) {
  const STAFF* veteran = staff_at(cast.veteran);
  ASSERT_NE(veteran, nullptr);
  EXPECT_GT(+veteran->international_caps, 0);
  // Compares birth years only. With a veteran born in 1965, another capped player of 1965 is
  // accepted and one of 1964 fails. Other nations, uncapped people and those without player data
  // are skipped.
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& s = db_staff[i];
    if (s.nationality != veteran->nationality || s.international_caps == 0 || !player_data_of(&s)) continue;
    EXPECT_FALSE(s.birth_date.get_year() < veteran->birth_date.get_year()) << i;
  }
  use_built("player_setup.cfg");
  // The test never calls read_player_setup itself, so the dislike found next shows that creating
  // the national teams reads the retirement lines.
  ASSERT_EQ(create_national_teams(), 1);
  EXPECT_TRUE(is_disliked_club(veteran, nation_national_team(nationality_of(veteran))));
  // 255 means that he holds no place in a national team.
  EXPECT_EQ(national_team_job_kind(veteran), 255);
  destroy_national_teams();
}

// The England world's file retires an English international.
TEST(PlayerSetupEngland, TheEnglandWorldsVeteranIsEnglish) {
  // This test stands outside the fixture, so it loads its own world and frees it at the end.
  ASSERT_TRUE(load_database_tables(KV_ENGLAND_WORLD));
  SetupCast cast;
  ASSERT_TRUE(choose_setup_cast(cast));
  const STAFF* veteran = staff_at(cast.veteran);
  ASSERT_NE(veteran, nullptr);
  EXPECT_STREQ(nationality_of(veteran)->name, "England");
  EXPECT_GT(+veteran->international_caps, 0);
  EXPECT_EQ(read_file(std::string(KV_ENGLAND_WORLD) + "/player_setup.cfg"), player_setup_text(cast));
  free_world_database();
}

TEST_F(PlayerSetup, VerificationReportsExactlyTheBadLines) {
  std::vector<std::string> expected;
  // Called for its second argument, which collects the expected messages. The returned text is
  // dropped because the built file, shown equal to it by the first test, is what gets read.
  player_setup_bad_text(cast, &expected);
  use_built("player_setup_bad.cfg");
  BoxRecorder boxes;
  read_player_setup(SETUP_INJURY | SETUP_MANAGER_CONF | SETUP_FUTURE_TRANSFER | SETUP_LOAN | SETUP_ARSE, 1);
  // Compares whole lists, so a missing, extra or reordered message fails.
  EXPECT_EQ(boxes.texts(), expected);
  for (const RecordedMessageBox& b : boxes.boxes()) EXPECT_EQ(b.caption, "Error");
  // Nothing but the two switches is applied while verifying.
  EXPECT_EQ(injury_manager->get_current_injury(p(0)), nullptr);
  EXPECT_EQ(transfer_manager->offer_count(), 0);
  EXPECT_EQ(contract_manager->get_loan_contract(p(4)), nullptr);
  EXPECT_FALSE(awol_manager->is_awol(p(5)));
  EXPECT_TRUE(fictional_names_mode());
}

TEST_F(PlayerSetup, OverLongLinesAndFieldsAreNeverApplied) {
  // Three lines: a good one stretched past the line limit by 995 spaces, one whose 120-letter name
  // overflows a field, and a normal one. The last must still be applied, which shows that reading
  // picks up again at the right place.
  use_file(line("INJURY", 0, club_name()) + "\"COLD\"" + std::string(995, ' ') + "\n" + "\"INJURY\" \"" +
           std::string(120, 'A') + "\" \"\" \"\" \"\" \"FLU\"\n" + line("INJURY", 1, club_name()) + "\"FLU\"\n");
  read_player_setup(kAllKinds, 0);
  EXPECT_EQ(injury_manager->get_current_injury(p(0)), nullptr);
  ASSERT_NE(injury_manager->get_current_injury(p(1)), nullptr);
  EXPECT_EQ(+injury_manager->get_current_injury(p(1))->type, 1);
}

TEST_F(PlayerSetup, InjuryWords) {
  struct Case {
    const char* word;
    int type;
  };
  // A word matches when it begins with a known name, so COLDISH gives 0 and FLUX gives 1, while
  // COL is too short and gives 75, the code for no match. The longer name must win:
  // FRACTURED_WRIST is 53, but one letter less falls back to 42.
  const Case cases[] = {
      {"TWISTED_KNEE", 22},   {"TWISTED_KNEE_BADLY", 22}, {"FRACTURED_WRIST", 53}, {"FRACTURED_WRIS", 42},
      {"NO_SUCH_INJURY", 75}, {"COLD", 0},                {"COLDISH", 0},          {"COL", 75},
      {"FLUX", 1},            {"DEAD_LEG", 32},           {"ARTHRITIC", 76},       {"HIP_INJURY_LEFT", 37},
      {"BROKEN_JAW", 74},     {"STRAINED_ANKLE_LIGAMENT", 11}, {"", 75},
  };
  for (const Case& c : cases) EXPECT_EQ(injury_code_from_name(c.word), c.type) << c.word;
}

TEST_F(PlayerSetup, LastingMarksNowAndForLater) {
  const std::string club = club_name();
  // The prefix counts only when a number follows. FUTURE_PERMANENT_ with 5 sets just the
  // recurrence, PERMANENT_ with -3 injures him now, and PERMANENT_ without a number is looked up
  // whole, matches nothing and still injures him with type 75.
  use_file(line("INJURY", 0, club) + "\"FUTURE_PERMANENT_GROIN_STRAIN\" 5\n" + line("INJURY", 1, club) +
           "\"PERMANENT_GROIN_STRAIN\"\n" + line("INJURY", 2, club) + "\"PERMANENT_BROKEN_LEG_1\" -3\n");
  read_player_setup(SETUP_INJURY, 0);
  // Recurrence only: no injury now, the type may recur with its weight.
  EXPECT_EQ(injury_manager->get_current_injury(p(0)), nullptr);
  EXPECT_EQ(injury_manager->get_recurring_type(p(0)), 35);
  EXPECT_EQ(injury_manager->get_injury_seriousness(p(0)), 5);
  ASSERT_NE(injury_manager->get_current_injury(p(1)), nullptr);
  EXPECT_EQ(+injury_manager->get_current_injury(p(1))->type, 75);   // no number: the whole word
  ASSERT_NE(injury_manager->get_current_injury(p(2)), nullptr);
  EXPECT_EQ(+injury_manager->get_current_injury(p(2))->type, 21);
  // A broken leg cannot recur, so the level (a chance) leaves no mark.
  EXPECT_EQ(injury_manager->get_recurring_type(p(2)), -1);
}

TEST_F(PlayerSetup, DatesOfMovesAndTheirLimits) {
  const std::string club = club_name(), to = db_clubs[cast.destination].long_name;
  struct Case {
    std::string numbers;
    bool loan;
    bool valid;
    DATE date;
  };
  // File months count from 1 and DATE months from 0, so "1 7 1" becomes DATE(1, 6, 2001). Short
  // years are widened: 0 is 2000, 1 is 2001 and 99 is 1999. All six numbers are required, so the
  // row with five makes no move. The loan starting on the current date is accepted.
  const Case cases[] = {
      {"1 7 1 -1 -1 0", false, true, DATE(1, 6, 2001, -1)},
      {"1 7 99 -1 -1 0", false, true, DATE(1, 6, 1999, -1)},
      {"1 13 1 -1 -1 0", false, false, {}},
      {"1 7 1 -1 -1 11", false, false, {}},
      {"32 7 1 -1 -1 0", false, false, {}},
      {"1 7 1 -1 -1", false, false, {}},
      {"1 8 0 1 5 1", true, true, DATE(1, 7, 2000, -1)},
      {"1 8 75 1 5 1", true, false, {}},
      {"1 8 2000 1 5 2201", true, false, {}},
      {"1 8 2000 0 5 2001", true, false, {}},
  };
  for (const Case& c : cases) {
    // A fresh transfer manager for each row, because they all move the same player and an earlier
    // agreement would make an invalid row look accepted. The loan is removed at the end of the
    // loop for the same reason.
    destroy_transfer_manager();
    create_transfer_manager();
    use_file(line(c.loan ? "LOAN" : "FUTURE_TRANSFER", 3, club) + "\"" + to + "\" " + c.numbers + "\n");
    read_player_setup(SETUP_FUTURE_TRANSFER | SETUP_LOAN, 0);
    const STAFF_CONTRACT* loan = contract_manager->get_loan_contract(p(3));
    AGREED_TRANSFER agreed{};
    const bool made = c.loan ? loan != nullptr : transfer_manager->get_agreed_transfer(p(3), &agreed);
    // Must stop the test on a mismatch: the next check follows the loan pointer, which is null
    // when no loan was made.
    ASSERT_EQ(made, c.valid) << c.numbers;
    if (c.valid) {
      EXPECT_TRUE((c.loan ? loan->start : agreed.date).same_day_as(c.date)) << c.numbers;
    }
    if (loan) contract_manager->remove_loan_contract(p(3));
  }
}

TEST_F(PlayerSetup, ManagerLinesNeedTheClubsManager) {
  const std::string club = club_name();
  // Names a player of the club rather than its manager, so the line must change nothing.
  use_file(line("MANAGER_CONF", 1, club) + "40\n");
  const int16_t before = manager_manager->confidence(&db_clubs[cast.club], 0);
  read_player_setup(SETUP_MANAGER_CONF, 0);
  EXPECT_EQ(manager_manager->confidence(&db_clubs[cast.club], 0), before);
  // Had the confidence been 40 already, the unchanged value above would prove nothing.
  EXPECT_NE(before, 40);
}

TEST_F(PlayerSetup, LowerCaseKeywordsAndMissingFilesDoNothing) {
  use_file(line("injury", 0, club_name()) + "\"COLD\"\n");
  BoxRecorder boxes;
  read_player_setup(kAllKinds, 0);
  EXPECT_EQ(injury_manager->get_current_injury(p(0)), nullptr);
  EXPECT_EQ(boxes.count(), 0u);
  ::setenv("KV3_DATA", dir.file("nowhere").c_str(), 1);
  // Even a verifying pass stays silent when the directory, and so the file, does not exist.
  read_player_setup(kAllKinds, 1);
  EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(PlayerSetup, PeopleAreFoundByTheirNames) {
  const int32_t who = cast.players[0];
  const std::string first = first_of(who), second = second_of(who), club = club_name();
  // The last argument chooses whom to look for: 1 finds the player and 0 the manager, so the same
  // player's name with 0 finds nobody.
  EXPECT_EQ(find_configured_person(first.c_str(), "", second.c_str(), club.c_str(), 1), p(0));
  // An empty club matches any club, whereas an unknown one, as in the next check, finds nobody
  // instead of being ignored.
  EXPECT_EQ(find_configured_person(first.c_str(), "", second.c_str(), "", 1), p(0));
  EXPECT_EQ(find_configured_person(first.c_str(), "", second.c_str(), "No Such Club", 1), nullptr);
  EXPECT_EQ(find_configured_person(first.c_str(), "", second.c_str(), club.c_str(), 0), nullptr);
  const std::string m1 = first_of(cast.manager), m2 = second_of(cast.manager);
  EXPECT_EQ(find_configured_person(m1.c_str(), "", m2.c_str(), club.c_str(), 0), staff_at(cast.manager));
  // A first name alone finds the first person of the table with it.
  STAFF* first_with_name = nullptr;
  // Repeats the search in table order and stops at the first match, skipping people without a
  // first name.
  for (int32_t i = 0; i < db_staff_count && !first_with_name; ++i)
    if (first_name_of(&db_staff[i]) && first == first_name_of(&db_staff[i])->text) first_with_name = &db_staff[i];
  EXPECT_EQ(find_configured_person(first.c_str(), "", "", "", 1), first_with_name);
}

TEST(PlayerSetupFields, QuotedFields) {
  struct Case {
    const char* line;
    const char* field;
    const char* rest;
    bool too_long;
  };
  const std::string long_field = "\"" + std::string(120, 'x') + "\" next";
  // Text before the opening quote is skipped, and leading spaces inside the quotes are dropped
  // while trailing ones stay: "  Tom Lee " gives "Tom Lee ". An unclosed field runs to the end of
  // the line, and a line without quotes gives an empty field and an empty rest.
  const Case cases[] = {
      {"\"INJURY\" \"Tom\"", "INJURY", "\"Tom\"", false},
      {"junk \"  Tom Lee \" x", "Tom Lee ", "x", false},
      {"\"open to the end", "open to the end", "", false},
      {"\"closed\"", "closed", "", false},
      {"no field at all", "", "", false},
      {long_field.c_str(), nullptr, "next", true},
  };
  for (const Case& c : cases) {
    char field[SETUP_FIELD_SIZE];
    bool too_long = false;
    const char* rest = next_quoted_field(c.line, field, &too_long);
    // A null field marks the overflowing row: the buffer keeps the first SETUP_FIELD_SIZE - 1
    // characters, and the rest still begins after the closing quote, so later fields stay in step.
    if (c.field) EXPECT_STREQ(field, c.field) << c.line;
    else EXPECT_EQ(std::string(field), std::string(SETUP_FIELD_SIZE - 1, 'x'));
    EXPECT_STREQ(rest, c.rest) << c.line;
    EXPECT_EQ(too_long, c.too_long) << c.line;
  }
  EXPECT_EQ(player_setup_kind("GERMAN"), SETUP_GERMAN);
  EXPECT_EQ(player_setup_kind("LOAN"), SETUP_LOAN);
  // Keywords must match in full and in case, unlike injury words, where extra letters at the end
  // are accepted. Kind 0 means no keyword.
  EXPECT_EQ(player_setup_kind("Loan"), 0);
  EXPECT_EQ(player_setup_kind("LOANS"), 0);
}
