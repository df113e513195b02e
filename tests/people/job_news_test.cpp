// The words of the job market's news, as a manager reads them: each kind's title and body
// built from the item's parameters over a small world with named people and clubs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comp/league.h"
#include "database/clubs_jobs.h"
#include "news/news_item.h"
#include "people/manager_manager.h"
#include "people/people_world.h"
#include "platform/comp_text.h"

namespace {

using TextBuilder = int (*)(const NEWS_ITEM*, int, COMP_TEXT*);

// Person 3 is Roger Thursby of Brighton Albion ("Brighton"), person 10 the chairman Derek
// Ashcombe; the jobs are at Everton Town ("Everton"); the FA is the English one. Job titles
// are the job codes' long forms ("coach", "manager").
class JobNewsWords : public PeopleWorld {
 protected:
  // Builds the small world on top of the one PeopleWorld::SetUp makes. The base call has to come
  // first, because the lines after it write into people, clubs and nations that must already
  // exist.
  void SetUp() override {
    PeopleWorld::SetUp();
    const char* firsts[] = {"Roger", "Derek"};
    const char* seconds[] = {"Thursby", "Ashcombe"};
    allocate_table(db_first_names, 2);
    allocate_table(db_second_names, 2);
    // The counts are set beside the tables they describe. Both tables have two rows, so 0 and 1
    // are the name indices that resolve here.
    db_first_name_count = db_second_name_count = 2;
    for (int i = 0; i < 2; ++i) {
      // A person's first and second names share one index in this world: 0 in both tables gives
      // Roger Thursby, 1 in both gives Derek Ashcombe. The items below rely on that when they pass
      // the same number twice.
      db_first_names[i].id = db_second_names[i].id = i;
      copy_field(db_first_names[i].text, NAME_TEXT_SIZE, firsts[i]);
      copy_field(db_second_names[i].text, NAME_TEXT_SIZE, seconds[i]);
    }
    // Every name link is cleared before two people are given theirs, so nobody else can turn up in
    // a text under one of the two names. The assignments to persons 3 and 10 must stay after this
    // loop.
    for (int i = 0; i < kPeople; ++i) person(i)->first_name = person(i)->second_name = person(i)->common_name = NO_LINK;
    person(3)->first_name = person(3)->second_name = 0;
    // He manages club 1 while the news is mostly about club 0, so a text that took his present
    // club in place of the club in the item would show Brighton and fail.
    person(3)->club = 1;
    person(3)->club_job = JOB_MANAGER;
    person(10)->first_name = person(10)->second_name = 1;
    // Short and long names differ on purpose: most titles use the short form and most bodies the
    // long one, and a mix-up of the two shows as a failed comparison.
    copy_field(club(0)->short_name, sizeof club(0)->short_name, "Everton");
    copy_field(club(0)->long_name, sizeof club(0)->long_name, "Everton Town");
    copy_field(club(1)->short_name, sizeof club(1)->short_name, "Brighton");
    copy_field(club(1)->long_name, sizeof club(1)->long_name, "Brighton Albion");
    // This adjective is what the association texts are built from, as in "English FA" and "The
    // English Football Association".
    copy_field(db_nations[0].nationality, sizeof db_nations[0].nationality, "English");
    // The reputation sets the point at which a job offer stops speaking of a small amount and
    // names the fund. The offer rows with 1300000 and 1300001 depend on it, so changing it moves
    // that limit.
    club(0)->reputation = 4000;
  }

  // An item about person 3 (parameter 0, his names in 1-3) with the other parameters given
  // from 4 on.
  static NEWS_ITEM about(int32_t type, const std::vector<int32_t>& from_4, int person_id = 3) {
    // Lays out the part that the person items share, then appends the caller's values. With from_4
    // = {0, 1, 0, 2}, parameter 4 becomes 0, 5 becomes 1, 6 becomes 0 and 7 becomes 2.
    NEWS_ITEM item(type, 0);
    item.set_param(0, person_id);
    // For anyone but person 3 the name parameters are -1, meaning no row of the name tables. The
    // human manager's test uses this, since his names are added afterwards as texts.
    item.set_param(1, person_id == 3 ? 0 : -1);
    item.set_param(2, person_id == 3 ? 0 : -1);
    item.set_param(3, -1);
    for (std::size_t i = 0; i < from_4.size(); ++i) item.set_param(static_cast<int8_t>(4 + i), from_4[i]);
    return item;
  }
  // Runs one builder and returns what it wrote: body 0 asks for the title, 1 for the body. A
  // builder returns 1 when it has words, and this helper expects that, so a case where there are
  // none has to call the builder directly.
  static std::string words(TextBuilder build, const NEWS_ITEM& item, int body) {
    COMP_TEXT text;
    // EXPECT_EQ and not ASSERT_EQ, because the fatal form returns without a value and so cannot
    // stand in a function that returns a string.
    EXPECT_EQ(build(&item, body, &text), 1);
    // Constructing a std::string from a null pointer is undefined, so a builder that left no text
    // gives an empty string, and the caller's comparison fails in the ordinary way.
    return text.get_text() ? text.get_text() : "";
  }
  struct Row {
    const char* what;
    // The item is held by value, so each row owns its parameters. The expected texts are plain
    // pointers, and the strings behind them must outlive the rows.
    NEWS_ITEM item;
    const char* title;  // null: not checked
    const char* body;
  };
  static void expect_rows(TextBuilder build, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
      // The comparisons of all rows fail at the same two lines of this helper, so the trace is
      // what tells which row went wrong.
      SCOPED_TRACE(r.what);
      if (r.title) {
        EXPECT_EQ(words(build, r.item, 0), r.title);
      }
      // A null body is skipped in the same way as a null title.
      if (r.body) {
        EXPECT_EQ(words(build, r.item, 1), r.body);
      }
    }
  }
};

// The rumour, the veteran's offer and the board's word on a released player.
TEST_F(JobNewsWords, RumoursOffersAndReleasesAreWorded) {
  const int32_t everton = 0, brighton = 1;
  // From parameter 4 on: his present job (0 when out of work), his own club, the club with the
  // vacancy, and the wording from 0 to 3. For example {JOB_MANAGER, brighton, everton, 2} gives
  // "Brighton Albion manager Roger Thursby has been linked with the Everton Town manager's job".
  // With job 0 the lead-in of club and job is dropped, although a club is still passed.
  expect_rows(&MANAGER_MANAGER::job_rumour_text,
              {
                  {"approached, out of work", about(NEWS_JOB_RUMOUR, {0, brighton, everton, 0}),
                   "Thursby linked with Everton job", "Roger Thursby is rumoured to have been approached by Everton Town."},
                  {"promotion at his own club", about(NEWS_JOB_RUMOUR, {JOB_COACH, everton, everton, 0}), nullptr,
                   "Everton Town coach Roger Thursby is rumoured have been offered promotion to the position of manager."},
                  {"approached, in a job", about(NEWS_JOB_RUMOUR, {JOB_MANAGER, brighton, everton, 0}), nullptr,
                   "Brighton Albion manager Roger Thursby is rumoured to have been approached by Everton Town."},
                  {"considering, in a job", about(NEWS_JOB_RUMOUR, {JOB_MANAGER, brighton, everton, 1}), nullptr,
                   "Brighton Albion manager Roger Thursby is rumoured to be considering taking over the Everton Town "
                   "manager's position."},
                  {"considering, out of work", about(NEWS_JOB_RUMOUR, {0, brighton, everton, 1}), nullptr,
                   "Roger Thursby is rumoured to be considering taking over the Everton Town manager's position."},
                  {"linked, out of work", about(NEWS_JOB_RUMOUR, {0, brighton, everton, 2}), nullptr,
                   "Roger Thursby has been linked with the Everton Town manager's job."},
                  {"linked, in a job", about(NEWS_JOB_RUMOUR, {JOB_MANAGER, brighton, everton, 2}), nullptr,
                   "Brighton Albion manager Roger Thursby has been linked with the Everton Town manager's job."},
                  // Only the first wording knows a promotion.
                  {"interested, his own club", about(NEWS_JOB_RUMOUR, {JOB_COACH, everton, everton, 3}), nullptr,
                   "Everton Town coach Roger Thursby is rumoured to be interested in taking the Everton Town manager's "
                   "position."},
              });
  // Parameter 4 is the club he plays for and 5 the club making the offer. Swapping them would make
  // Brighton the bidder in both title and body.
  expect_rows(&MANAGER_MANAGER::veteran_offer_text,
              {{"veteran", about(NEWS_VETERAN_OFFER, {brighton, everton}), "Everton offer Thursby the position of manager",
                "Everton Town have offered veteran Brighton Albion player Roger Thursby the position of manager.\n\nHe will "
                "make a decision concerning this job offer in the near future."}});
  const std::string valuable = "The Everton Town Board have blocked the Free Transfer of Roger Thursby.\n\n";
  // Parameter 4 is the club and 5 a set of flags. Bit 0x800 blocks the release and beats the
  // milder reactions: 0x801 is 0x800 + 0x1 and reads as blocked, while 0x1 alone reads as upset.
  // In 0xA00, which is 0x800 + 0x200, the added bit changes the reason from his value to the size
  // of the squad. No flag at all gives the surprised wording.
  expect_rows(&MANAGER_MANAGER::release_reaction_text,
              {
                  {"blocked, squad too small", about(NEWS_RELEASE_REACTION, {everton, 0xA00}), "Board block Thursby departure",
                   "The Everton Town Board have blocked the Free Transfer of Roger Thursby.\n\nThe squad is too small to "
                   "allow anyone to be released from contract."},
                  {"blocked before upset", about(NEWS_RELEASE_REACTION, {everton, 0x801}), "Board block Thursby departure",
                   "The Everton Town Board have blocked the Free Transfer of Roger Thursby.\n\nHe is considered to be too "
                   "valuable a player to release."},
                  {"shocked", about(NEWS_RELEASE_REACTION, {everton, 0x400}), "Board shocked by release of Thursby",
                   "The Everton Town Board were extremely disappointed by your ludicrous decision to release Roger Thursby "
                   "from his contract.\n\nOur already small squad will be further stretched by his departure."},
                  {"upset", about(NEWS_RELEASE_REACTION, {everton, 0x1}), "Board upset by release of Thursby",
                   "The Everton Town Board were very disappointed by your decision to release Roger Thursby from his "
                   "contract."},
                  {"amazed", about(NEWS_RELEASE_REACTION, {everton, 0x200}), "Board surprised at Thursby departure",
                   "The Everton Town Board were amazed by your decision to release Roger Thursby from his contract.\n\nOur "
                   "already small squad will be further stretched by his departure."},
                  {"surprised", about(NEWS_RELEASE_REACTION, {everton, 0}), "Board surprised at Thursby departure",
                   "The Everton Town Board were surprised by your decision to release Roger Thursby from his contract."},
              });
}

// The vote of confidence, the departure and the appointment.
TEST_F(JobNewsWords, VotesDeparturesAndAppointmentsAreWorded) {
  const int32_t everton = 0, brighton = 1;
  // National sides are numbered in the same index space as clubs, so one team parameter serves
  // both, and the builder turns to the association's wording when the index belongs to a national
  // side.
  const int32_t england = first_national_team_index(0), england_21 = second_national_team_index(0);
  // 6007: club, chairman's names (5-7), cause, kind (1 the rumour), chairman.
  auto vote = [&](int32_t team, bool chairman, int cause, int kind) {
    // With the chairman speaking, vote(everton, true, 2, 2) fills parameters 4 to 10 with 0, 1, 1,
    // -1, 2, 2, 10: both name indices are 1 for Derek Ashcombe and 10 is his person. Without him
    // these become -1 and the board speaks instead.
    return about(NEWS_VOTE_OF_CONFIDENCE,
                 {team, chairman ? 1 : -1, chairman ? 1 : -1, -1, cause, kind, chairman ? 10 : -1});
  };
  const std::string safe = "Roger Thursby's job as manager is safe.";
  // The cause adds a "despite" clause for kind 2, and cause 0 adds none. The rumour row passes
  // both a cause and a chairman, yet its expected text mentions neither, which pins that kind 1
  // ignores them. The verb follows the speaker: the chairman "has" and the board "have".
  expect_rows(&MANAGER_MANAGER::vote_of_confidence_text,
              {
                  {"the board", vote(everton, false, 0, 2), "Everton board give Thursby vote of confidence",
                   "The Everton Town Board have announced that Roger Thursby's job as manager is safe."},
                  {"the chairman, unrest", vote(everton, true, 2, 2), nullptr,
                   "Everton Town chairman Derek Ashcombe has announced that despite increasing supporter unrest, Roger "
                   "Thursby's job as manager is safe."},
                  {"a senior player", vote(everton, false, 1, 2), nullptr,
                   "The Everton Town Board have announced that despite rumours of a senior player's dissatisfaction with "
                   "the team's progress, Roger Thursby's job as manager is safe."},
                  {"the backroom", vote(everton, false, 3, 2), nullptr,
                   "The Everton Town Board have announced that despite rumours of disharmony among the backroom staff, "
                   "Roger Thursby's job as manager is safe."},
                  {"motivation", vote(everton, false, 4, 2), nullptr,
                   "The Everton Town Board have announced that despite increasing problems with player motivation, Roger "
                   "Thursby's job as manager is safe."},
                  {"the rumour", vote(everton, true, 2, 1), "Everton board consider Thursby's position",
                   "It is rumoured that Everton Town are shortlisting managers as possible replacements for Roger "
                   "Thursby."},
                  {"the FA", vote(england, false, 0, 2), "English FA give Thursby vote of confidence",
                   "The English Football Association have announced that Roger Thursby's job as manager is safe."},
                  {"the FA's rumour", vote(england, false, 0, 1), "English FA consider Thursby's position",
                   "It is rumoured that the English FA are shortlisting managers for replacing Roger Thursby."},
              });

  // 6000: kind, club, -, role, chairman's names (8-10), reasons.
  auto gone = [&](int kind, int32_t team, int role, bool chairman, int reasons) {
    // Fills parameters 4 to 11. Kind 1 is a sacking, 2 a resignation and 4 a retirement. Role 1 is
    // a manager who stays on as a player, 2 a player-manager and 3 a manager and nothing else. The
    // 0 in parameter 6 holds the place so that the role lands in 7.
    return about(NEWS_MANAGER_DEPARTURE,
                 {kind, team, 0, role, chairman ? 1 : -1, chairman ? 1 : -1, -1, reasons});
  };
  const std::string looking = "\n\nEverton Town will now be looking for a new manager.";
  // The two "sacked by" endings start with a space because they are joined straight onto the name,
  // with or without a reason in front of it.
  const std::string by_chairman = " has been sacked by Everton Town chairman Derek Ashcombe.";
  const std::string by_board = " has been sacked by the Everton Town Board of Directors.";
  // This ending already contains the sentence about looking for a new manager, set off by a single
  // line break and not a blank line, so it replaces the usual ending and is not combined with it.
  const std::string stays = "\n\nHe will remain at the club in his capacity as a player.\nEverton Town will now be looking for a new manager.";
  const std::string seeking = " Football Association are now actively seeking a replacement.";
  // The rows below refer to these by position, so an entry inserted in the middle shifts every
  // later number. The rows keep the c_str() pointers, which stay valid because the vector is const
  // and lives to the end of the test.
  const std::vector<std::string> bodies = {
      "Roger Thursby" + by_chairman + stays,
      "Roger Thursby" + by_board + looking,
      "Following a string of bad results Roger Thursby" + by_chairman + looking,
      "Following a run of poor results Roger Thursby" + by_board + looking,
      "Due to overwhelming supporter pressure Roger Thursby" + by_chairman + looking,
      "Roger Thursby" + by_chairman + "\n\nEverton Town will now be looking for a new manager, hopefully to save the club "
                                      "from relegation.",
      "Roger Thursby" + by_board + "\n\nEverton Town will now be looking for a new manager, who they hope will be able to "
                                   "save the club from relegation.",
      "Due to the club's poor league position, Roger Thursby" + by_board + looking,
      "Everton Town chairman Derek Ashcombe has sacked Roger Thursby, he believes that the manager's poor relationship "
      "with his staff has caused the club to under-perform." + looking,
      "The Everton Town Board have sacked Roger Thursby, they believe that the manager's poor relationship with his "
      "staff has caused the club to under-perform." + looking,
      // The chairman's wording whoever speaks: his name is then empty.
      "Due to continual under-performance from an expensively assembled squad, Roger Thursby has been sacked by "
      "Everton Town chairman ." + looking,
      "Roger Thursby" + by_chairman + " He feels that a new manager will bring a fresh approach to the team." + looking,
      "Roger Thursby" + by_board + " They feel that a new manager will bring a fresh approach to the team." + looking,
      "Roger Thursby" + by_chairman + looking,
      "Roger Thursby resigns from his position as manager at Everton Town." + stays,
      "Roger Thursby resigns from his position as player-manager at Everton Town." + looking,
      "Roger Thursby resigns from his position as manager at Everton Town." + looking,
      "Roger Thursby retires from his position as Everton Town manager.",
      "Following a run of poor results, Roger Thursby has been sacked from his role as national team manager by the "
      "English Football Association.",
      "Due to overwhelming supporter pressure, Roger Thursby has been sacked from his role as under 21 manager by the "
      "English Football Association.",
      "Roger Thursby has been relieved of his position as England manager.\n\nThe English Football Association felt that "
      "it was time for a change and are now actively seeking a replacement.",
      "Roger Thursby has been relieved of his position as England Under 21 manager.\n\nThe English Football Association "
      "felt that it was time for a change and are now actively seeking a replacement.",
      "Roger Thursby has been sacked from his role as national team manager by the English Football Association.",
      "Roger Thursby has retired from his position as England manager.\n\nThe English" + seeking,
      "Roger Thursby has resigned as manager of the England Under 21 team.\n\nThe English" + seeking,
      "Roger Thursby has resigned as manager of England.\n\nThe English" + seeking,
  };
  // Reasons are bits, and some combinations have a wording of their own. 64 alone blames the
  // league position, 65 (64 + 1) his relations with the staff, and 72 (64 + 8) the expensive
  // squad, although 8 alone means supporter pressure. Roles 1 and 2 are sacked without a reason
  // even when one is set. An unlisted kind such as 7 falls back separately in each part: at a club
  // the title says he resigns and the body that he retires, while for the association the body
  // says he has resigned.
  expect_rows(&MANAGER_MANAGER::manager_departure_text,
              {
                  {"sacked, stays a player", gone(1, everton, 1, true, 2), "Everton's Thursby is sacked as manager",
                   bodies[0].c_str()},
                  // A player-manager's sacking names no reasons.
                  {"sacked player-manager", gone(1, everton, 2, false, 2), "Everton's Thursby is sacked as player-manager",
                   bodies[1].c_str()},
                  {"bad results, chairman", gone(1, everton, 3, true, 2), "Everton manager Thursby sacked", bodies[2].c_str()},
                  {"bad results, board", gone(1, everton, 3, false, 2), nullptr, bodies[3].c_str()},
                  {"supporters", gone(1, everton, 3, true, 8), nullptr, bodies[4].c_str()},
                  {"relegation, chairman", gone(1, everton, 3, true, 20), nullptr, bodies[5].c_str()},
                  {"relegation, board", gone(1, everton, 3, false, 20), nullptr, bodies[6].c_str()},
                  {"league position", gone(1, everton, 3, false, 64), nullptr, bodies[7].c_str()},
                  {"his staff, chairman", gone(1, everton, 3, true, 65), nullptr, bodies[8].c_str()},
                  {"his staff, board", gone(1, everton, 3, false, 65), nullptr, bodies[9].c_str()},
                  {"an expensive squad", gone(1, everton, 3, false, 72), nullptr, bodies[10].c_str()},
                  {"time for a change, chairman", gone(1, everton, 3, true, 32), nullptr, bodies[11].c_str()},
                  {"time for a change, board", gone(1, everton, 3, false, 32), nullptr, bodies[12].c_str()},
                  {"no reason", gone(1, everton, 3, true, 0), nullptr, bodies[13].c_str()},
                  {"resigns, stays a player", gone(2, everton, 1, false, 0), "Everton's Thursby resigns as manager",
                   bodies[14].c_str()},
                  {"resigns as player-manager", gone(2, everton, 2, false, 0),
                   "Everton's Thursby resigns as player-manager", bodies[15].c_str()},
                  {"resigns", gone(2, everton, 3, false, 0), "Thursby resigns as manager of Everton", bodies[16].c_str()},
                  {"retires", gone(4, everton, 3, false, 0), "Everton manager Thursby retires", bodies[17].c_str()},
                  {"another kind", gone(7, everton, 3, false, 0), "Thursby resigns as manager of Everton", bodies[17].c_str()},
                  {"the FA: results", gone(1, england, 3, false, 2), "England manager Thursby sacked", bodies[18].c_str()},
                  {"the FA: supporters, under 21", gone(1, england_21, 3, false, 8), nullptr, bodies[19].c_str()},
                  {"the FA: a change", gone(1, england, 3, false, 32), nullptr, bodies[20].c_str()},
                  {"the FA: a change, under 21", gone(1, england_21, 3, false, 32), nullptr, bodies[21].c_str()},
                  {"the FA: no reason", gone(1, england, 3, false, 0), nullptr, bodies[22].c_str()},
                  {"the FA: retires", gone(4, england, 3, false, 0), nullptr, bodies[23].c_str()},
                  {"the FA: resigns, under 21", gone(2, england_21, 3, false, 0), nullptr, bodies[24].c_str()},
                  {"the FA: another kind", gone(7, england, 3, false, 0), nullptr, bodies[25].c_str()},
              });

  // 6023: previous club, new club, kind, previous job.
  auto hired = [&](int32_t previous, int kind, int job) {
    // Fills parameters 4 to 7, with Everton always the appointing club. A previous club of -1
    // means he came from nowhere, and one equal to Everton means an appointment from within.
    return about(NEWS_MANAGER_APPOINTMENT, {previous, everton, kind, job});
  };
  // The previous club decides between promoting and appointing, and his old job decides how he is
  // introduced. The second paragraph about a vacancy appears when a coach or manager leaves
  // another club, as with hired(brighton, 2, JOB_COACH). A veteran player from Brighton brings
  // none, and neither does a coach promoted at Everton.
  expect_rows(&MANAGER_MANAGER::appointment_text,
              {
                  {"from nowhere", hired(-1, 2, 0), "Everton appoint Thursby as manager",
                   "Everton Town have appointed Roger Thursby as manager."},
                  {"their veteran", hired(everton, 1, JOB_PLAYER), nullptr,
                   "Everton Town have appointed veteran player Roger Thursby as their new manager."},
                  {"another club's veteran", hired(brighton, 1, JOB_PLAYER), nullptr,
                   "Everton Town have appointed veteran Brighton Albion player Roger Thursby as their new manager."},
                  {"promoted", hired(everton, 2, 0), nullptr,
                   "Everton Town have promoted Roger Thursby to the position of manager."},
                  {"their player", hired(everton, 2, JOB_PLAYER), nullptr,
                   "Everton Town have appointed their veteran player Roger Thursby as their new manager."},
                  {"their coach", hired(everton, 2, JOB_COACH), nullptr,
                   "Everton Town have promoted coach Roger Thursby to the position of manager."},
                  {"another club's coach", hired(brighton, 2, JOB_COACH), nullptr,
                   "Everton Town have appointed Brighton Albion coach Roger Thursby as their new manager.\n\nBrighton "
                   "Albion will be looking for a new coach."},
                  {"another club's manager", hired(brighton, 3, JOB_MANAGER), nullptr,
                   "Everton Town have appointed Roger Thursby as their new manager.\n\nBrighton Albion are now looking "
                   "for a new manager."},
              });
  // Out of work when the text is read.
  person(3)->club_job = JOB_UNEMPLOYED;
  // The item equals that of the "another club's coach" row, and just his present job has changed,
  // so the shorter wording proves that the builder reads the live person as well as the item. It
  // comes last because the change to person 3 holds for the rest of the test.
  expect_rows(&MANAGER_MANAGER::appointment_text,
              {{"now out of work", hired(brighton, 2, JOB_COACH), nullptr, "Everton Town appoint Roger Thursby as manager."}});
}

// A human manager's names travel as texts: the appointment keeps his old job in 7 and his
// names from 9 (the second's place in 8), the departure from 13 (12).
TEST_F(JobNewsWords, AHumanManagersNamesTravelWithTheItem) {
  const int seat = seat_person_index(0);
  // Adds the names Alan Smith as texts. The item is taken by value, so the caller's own is left
  // alone and the finished copy is returned.
  auto named = [](NEWS_ITEM item, int first, int position) {
    int8_t next = 0;
    item.set_string_param(static_cast<int8_t>(first), "Alan", &next);
    // The length of the first name decides where the second begins, so that place is stored in the
    // item for the builder to find. It has to follow the first set_string_param, which fills in
    // next.
    item.set_param(static_cast<int8_t>(position), next);
    item.set_string_param(next, "Smith");
    return item;
  };
  // The four values take parameters 4 to 7, which leaves 8 for the second name's place and 9 for
  // the start of the first name.
  const NEWS_ITEM appointed = named(about(NEWS_MANAGER_APPOINTMENT, {1, 0, 2, JOB_COACH}, seat), 9, 8);
  // Confirms that writing the names from 8 upwards has left the old job in 7 untouched, since the
  // body needs it for the word "coach".
  EXPECT_EQ(+appointed.get_param(7), JOB_COACH);
  // The appointment text looks at his present job, and a man out of work would get the short
  // "appoint" wording. Giving him one makes the full sentence, with its vacancy paragraph, the one
  // under test.
  person(seat)->club_job = JOB_MANAGER;
  EXPECT_EQ(words(&MANAGER_MANAGER::appointment_text, appointed, 1),
            "Everton Town have appointed Brighton Albion coach Alan Smith as their new manager.\n\nBrighton Albion will be "
            "looking for a new coach.");
  // The eight values fill parameters 4 to 11, so the names start later here: 12 holds the second's
  // place and 13 the first name. Kind 1, role 3, no chairman and no reasons lead to the plain
  // sacking by the board.
  const NEWS_ITEM sacked = named(about(NEWS_MANAGER_DEPARTURE, {1, 0, 0, 3, -1, -1, -1, 0}, seat), 13, 12);
  EXPECT_EQ(words(&MANAGER_MANAGER::manager_departure_text, sacked, 1),
            "Alan Smith has been sacked by the Everton Town Board of Directors.\n\nEverton Town will now be looking for a "
            "new manager.");
}

// The board's expectations by their word, the monthly update's title and the job offer.
TEST_F(JobNewsWords, ExpectationsConfidenceAndOffersAreWorded) {
  const int32_t everton = 0, england = first_national_team_index(0), england_21 = second_national_team_index(0);
  // One expectation word per row. For a club the bits choose the title, and a combination can have
  // its own: 0x0402, which is 0x0400 + 0x0002, expects glory, while 0x0002 alone wants the title.
  // For the national side the same 0x0002 gives the association's title instead.
  struct Title {
    int32_t team;
    int word;
    const char* title;
  } titles[] = {
      {england, 0x0002, "F.A. Announce Expectations"},  {everton, 0x0402, "Board expect glory"},
      {everton, 0x0002, "Board want the title"},         {everton, 0x0001, "Board hope for successful season"},
      {everton, 0x0004, "Board hope for successful season"}, {everton, 0x0080, "Board hope for successful season"},
      {everton, 0x0010, "Board expecting difficult season"}, {everton, 0x0020, "Board expecting difficult season"},
      {everton, 0x0008, "Board look forward to new season"}, {everton, 0x0100, "Board look forward to new season"},
      {everton, 0x0200, "Board look forward to new season"}, {everton, 0x0040, "Board announce expectations"},
      {everton, 0x0800, "Board announce expectations"},
  };
  for (const Title& t : titles) {
    // These items concern a side and not a person, so the team sits in parameter 0 and the shared
    // person layout is not used.
    NEWS_ITEM item(NEWS_BOARD_EXPECTATIONS, 0);
    item.set_param(0, t.team);
    item.set_param(1, t.word);
    // The word is added to the failure message as a decimal number, so 0x0402 shows as 1026.
    EXPECT_EQ(words(&MANAGER_MANAGER::board_expectations_text, item, 0), t.title) << t.word;
  }
  // Both passes use the same kind of item, so the team index alone has to turn the Board's title
  // into the Football Association's.
  for (const int32_t team : {everton, england}) {
    NEWS_ITEM item(NEWS_CONFIDENCE_UPDATE, 0);
    item.set_param(0, team);
    EXPECT_EQ(words(&MANAGER_MANAGER::confidence_update_text, item, 0),
              team == england ? "Football Association Confidence Update" : "Board Confidence Update");
  }
  // 6004: club, answer, funds, word, wording. The limit of "a small amount" at reputation
  // 4000: 0.05 x 4000 x 4000 + 500000 = 1300000.
  auto offer = [](int32_t team, int answer, int funds, int wording) {
    NEWS_ITEM item(NEWS_JOB_OFFER, 1);
    item.set_param(0, team);
    item.set_param(1, answer);
    item.set_param(2, funds);
    // The expectation is fixed, so each club offer that is still open carries the same sentence
    // about a respectable league position, and the rows can vary the money and the answer by
    // themselves.
    item.set_param(3, 0x0040);
    item.set_param(4, wording);
    return item;
  };
  const std::string offered = "Everton Town offer you the position of manager.";
  // This ending belongs to answer 0, an offer still open. Answers 1 and 2 put "accepted" or
  // "declined" in its place.
  const std::string awaiting = "\n\nThey await your acceptance of this job offer.";
  // What the board expects (0x0040), then the money in the same paragraph.
  const std::string goals = "\n\nThe Everton Town directors expect the club to attain a respectable league position this season.";
  // The money sentence continues the paragraph of goals, so it is joined with a space and not a
  // blank line.
  const std::string small = goals + " There is a small amount of money available in transfer funds to help you achieve these goals.";
  struct Offer {
    const char* what;
    NEWS_ITEM item;
    // A std::string and not a pointer, because the expected bodies are put together from the
    // pieces above and each row has to own its result.
    std::string body;
  } offers[] = {
      {"no money", offer(everton, 0, 50000, 1), offered + goals + awaiting},
      {"a little", offer(everton, 0, 50001, 1), offered + small + awaiting},
      {"up to the limit", offer(everton, 0, 1300000, 0), offered + small + awaiting},
      {"accepted", offer(everton, 1, 5000000, 0), offered + "\n\nYou have accepted this job offer."},
      {"declined", offer(everton, 2, 5000000, 0), offered + "\n\nYou have declined this job offer."},
      {"the FA", offer(england, 0, 0, 0),
       "The English Football Association offer you the position of manager." + awaiting},
      {"the FA, accepted", offer(england, 1, 0, 0),
       "The English Football Association offer you the position of manager.\n\nYou have accepted this job offer."},
      {"the under 21 side", offer(england_21, 2, 0, 0),
       "The English Football Association offer you the position of manager of the England Under 21 team.\n\nYou have "
       "declined this job offer."},
  };
  // The rows stand on both sides of the lower limit: 50000 is no money and 50001 a small amount.
  // At 1300000 it is still small, and the wording parameter makes no difference there. Once
  // answered, an offer drops the goals and the money even with 5000000 in the item. The
  // association's offers mention neither, and the under-21 side is named in the opening sentence.
  for (const Offer& o : offers) {
    EXPECT_EQ(words(&MANAGER_MANAGER::job_offer_text, o.item, 1), o.body) << o.what;
  }
  EXPECT_EQ(words(&MANAGER_MANAGER::job_offer_text, offer(everton, 0, 0, 0), 0), "Everton offer you the position of manager");
  // Above the limit the amount itself is named, in one of two wordings.
  for (const int wording : {0, 1}) {
    // The smallest fund above the limit, 1300001, is enough to switch to the sentence that names
    // the amount.
    const std::string body = words(&MANAGER_MANAGER::job_offer_text, offer(everton, 0, 1300001, wording), 1);
    const std::string lead = goals + (wording ? " There is a transfer fund of " : " In order to help you achieve these goals the board is willing to make ");
    const std::string tail = wording ? " available to help you achieve these goals." : " available for purchases.";
    // Searching backwards from position 0 can match nowhere but at the start, so this checks that
    // the body begins with the offer, the goals and the lead-in to the amount.
    EXPECT_EQ(body.rfind(offered + lead, 0), 0u) << body;
    // The figure between the lead and the tail is left unchecked, which keeps the test free of how
    // money is written. Looking for the tail joined to the closing paragraph still proves that
    // nothing comes between them.
    EXPECT_NE(body.find(tail + awaiting), std::string::npos) << body;
  }
}


// The reply to an application and the board's memo to a manager who applied elsewhere (the
// memo's wording by parameters 0 and 2, his own club by its short name).
TEST_F(JobNewsWords, RepliesAndMemosAreWorded) {
  // Parameter 0 is the club, here Everton, and 1 tells whether it still holds his earlier spell
  // against him. That flag changes both the title and the body.
  auto reply = [](int unforgiven) {
    NEWS_ITEM item(NEWS_APPLICATION_REPLY, 0);
    item.set_param(0, 0);
    item.set_param(1, unforgiven);
    return item;
  };
  expect_rows(&MANAGER_MANAGER::application_reply_text,
              {{"acknowledged", reply(0), "Everton Town acknowledge your job application",
                "Everton Town acknowledge your job application.\n\nThey will announce their choice of manager shortly."},
               {"dismissed", reply(1), "Everton Town dismiss your job application",
                "Everton Town dismiss your job application.\n\nThey have not forgiven you for your performance as manager "
                "earlier this season."}});
  // Parameter 0 is the manager, 1 his own club (Everton) and 2 the other club.
  auto memo = [](int32_t manager, int32_t other) {
    NEWS_ITEM item(NEWS_BOARD_MEMO, 0);
    item.set_param(0, manager);
    item.set_param(1, 0);
    item.set_param(2, other);
    return item;
  };
  // The rows change one parameter at a time. memo(3, 0) and memo(3, 1) differ in the other club
  // and go from "heard rumours" to "aware", while memo(3, 1) and memo(4, 1) differ in the manager
  // and go from "aware" to "unimpressed".
  expect_rows(&MANAGER_MANAGER::board_memo_text,
              {{"heard rumours", memo(3, 0), "Memo from board received",
                "Your board of directors have heard rumours that you are looking at management opportunities "
                "elsewhere.\n\nThey stress that if these rumours were substantiated then they would be forced to look for "
                "a manager who was more committed to Everton."},
               {"aware", memo(3, 1), nullptr,
                "Your board of directors are aware that you are interested in managing another club.\n\nThey are keen to "
                "remind you that your responsibilities lie with Everton and hope that you are committed to staying at the "
                "club."},
               {"unimpressed", memo(4, 1), nullptr,
                "The Everton board of directors are unimpressed by reports that you have shown an interest in managing "
                "another club.\n\nThey warn that if you are not committed to the club they will be forced to search for "
                "your replacement."}});
}


// A qualifying competition and the finals it leads to.
class Qualifying : public LEAGUE {
 public:
  explicit Qualifying(int32_t record) { record_id = record; }
  // Lets the test decide which competition this one leads to. The pointer is not owned, and null
  // means that it leads nowhere.
  COMP* target_comp() override { return finals; }
  COMP* finals = nullptr;
};

// The FA's target for the side by its code and the competition, and its verdict as the
// campaign ends. Records: 0 the European Championship, 1 its qualifying (leading to it), 2
// the World Cup (not running).
TEST_F(JobNewsWords, TheFasTargetsAndVerdictsAreWorded) {
  // The competition records are separate from the running competitions set up further down. A
  // record supplies the name, so a competition can be worded without being under way.
  allocate_table(db_comps, 3);
  db_comp_count = 3;
  const char* names[] = {"European Championship", "European Championship Qualifying", "World Cup"};
  for (int i = 0; i < 3; ++i) {
    db_comps[i].id = i;
    copy_field(db_comps[i].name, sizeof db_comps[i].name, names[i]);
  }
  // Both are of the same class, but just the qualifying one is linked onwards. The finals keep
  // their null target.
  Qualifying finals(0), qualifying(1);
  qualifying.finals = &finals;
  // The slot number matches the record number. The World Cup's slot is null, so the many rows
  // about it show that its name comes from its record, and the count of 3 has to include that
  // empty slot.
  COMP* running[3] = {&finals, &qualifying, nullptr};
  running_competitions = running;
  running_competition_count = 3;
  const int32_t england = first_national_team_index(0), england_21 = second_national_team_index(0);
  // Parameter 0 is the side, 1 the target's code and 2 the competition's record, where -1 means
  // none.
  auto target = [](int32_t team, int code, int32_t competition) {
    NEWS_ITEM item(NEWS_FA_EXPECTATIONS, 0);
    item.set_param(0, team);
    item.set_param(1, code);
    item.set_param(2, competition);
    return item;
  };
  const std::string fa = "The English Football Association ";
  // The fallback when there is no target or no usable competition. It names no competition, which
  // is why those rows expect one link and not two.
  const std::string friendlies = fa + "expect the team to uphold the countries honour in the forthcoming friendly matches.";
  // Code -2 shows why the qualifying competition needs its link. With record 1 the builder follows
  // it to the finals and writes "qualify for the European Championship". With record 2 nothing is
  // running, so there is nothing to follow and it writes "qualify from the World Cup". Code -3
  // with record 1 does not follow the link and names the qualifying competition itself.
  struct Words {
    const char* what;
    NEWS_ITEM item;
    std::string body;
    int links;  // the nationality, and the competition when named
  } targets[] = {
      {"the second round", target(england, 20, 2), fa + "hope the team get to the second round of the World Cup.", 2},
      {"the quarter-finals", target(england, 120, 2), fa + "hope the team get to the quarter-finals of the World Cup.", 2},
      {"the semi-finals", target(england, 130, 2), fa + "hope the team will get to the semi-finals of the World Cup.", 2},
      {"the third place", target(england, 140, 2), fa + "hope the team will get to the semi-finals of the World Cup.", 2},
      {"hoped to win", target(england, 150, 0), fa + "hope the team will win the European Championship.", 2},
      {"the second phase", target(england, -4, 2), fa + "hope the team will qualify for the second phase of the World Cup.", 2},
      {"hoped to qualify", target(england, -3, 1), fa + "hope the team will qualify from the European Championship Qualifying.", 2},
      {"expected to qualify", target(england, -2, 1), fa + "expect the team to qualify for the European Championship.", 2},
      {"expected to qualify, leading nowhere", target(england, -2, 2), fa + "expect the team to qualify from the World Cup.", 2},
      {"expected to win", target(england, -1, 2), fa + "expect the team to win the World Cup.", 2},
      {"any other code", target(england, 7, 2), fa + "hope the team will perform well in the World Cup.", 2},
      {"no target", target(england, 0, 2), friendlies, 1},
      {"no competition", target(england, 120, -1), friendlies, 1},
      {"a competition the game lacks", target(england, 120, 99), friendlies, 1},
      {"the under-21 side", target(england_21, 0, -1),
       fa + "expect you to groom the stars of the future in the forthcoming friendly matches.", 1},
  };
  // Codes 130 and 140 share the semi-final wording, and an unlisted code such as 7 gives the
  // general hope to perform well. Code 0, record -1 and record 99 (past the three that exist) all
  // end in the friendlies text. The under-21 side has a friendlies sentence of its own.
  for (const Words& w : targets) {
    SCOPED_TRACE(w.what);
    EXPECT_EQ(words(&MANAGER_MANAGER::fa_expectations_text, w.item, 0), "Football Association announce expectations");
    // The body is built here and not through words(), because that helper hands back just the
    // string and the number of links would be lost.
    COMP_TEXT text;
    // Fatal on purpose: the next line makes a std::string from the text, which must not be tried
    // if the builder produced nothing.
    ASSERT_EQ(MANAGER_MANAGER::fa_expectations_text(&w.item, 1, &text), 1);
    EXPECT_EQ(std::string(text.get_text()), w.body);
    EXPECT_EQ(text.link_count(), w.links);
  }

  // Parameter 1 is fixed to the World Cup's record, so the rows differ in the verdict value in
  // parameter 2 and nothing else.
  auto verdict = [](int32_t team, int value) {
    NEWS_ITEM item(NEWS_FA_ASSESSMENT, 0);
    item.set_param(0, team);
    item.set_param(1, 2);
    item.set_param(2, value);
    return item;
  };
  const std::string tail = " with your performance as manager within the World Cup.";
  // Values from 3 down to -3 run from delight to deep disappointment. The 5 lies outside that
  // range and gets the same words as -3, so a value that is not recognised reads as the harshest
  // verdict and not as the mildest.
  const std::vector<std::pair<int, std::string>> verdicts = {
      {3, "are delighted"},     {2, "are very pleased"},      {0, "are satisfied"}, {-1, "are less than satisfied"},
      {-2, "are disappointed"}, {-3, "are very disappointed"}, {5, "are very disappointed"}};
  for (const auto& [value, judged] : verdicts) {
    SCOPED_TRACE(value);
    const NEWS_ITEM item = verdict(england, value);
    EXPECT_EQ(words(&MANAGER_MANAGER::fa_assessment_text, item, 0), "English FA performance assessment");
    COMP_TEXT text;
    ASSERT_EQ(MANAGER_MANAGER::fa_assessment_text(&item, 1, &text), 1);
    EXPECT_EQ(std::string(text.get_text()), fa + judged + tail);
    // One link is for the nationality and one for the competition, which this text names.
    EXPECT_EQ(text.link_count(), 2);
  }
  // A side without a nation speaks for the FA of its own; a competition the game lacks has
  // no words.
  db_clubs[england].nation = NO_LINK;
  // The side and the verdict are as before and just its nation link is gone, so the adjective in
  // the title can no longer be "English".
  EXPECT_EQ(words(&MANAGER_MANAGER::fa_assessment_text, verdict(england, 3), 0), "Sedgefordian FA performance assessment");
  NEWS_ITEM lost = verdict(england, 3);
  // Record 99 does not exist. The expectations text falls back to friendlies in that case, but a
  // verdict has nothing to say without its competition.
  lost.set_param(1, 99);
  COMP_TEXT text;
  // The builder reports 0, meaning no words. It is called directly because words() would count
  // anything but 1 as a failure.
  EXPECT_EQ(MANAGER_MANAGER::fa_assessment_text(&lost, 1, &text), 0);
}

}  // namespace
