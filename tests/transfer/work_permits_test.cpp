// Work permits: who needs one, how an application is decided from his record of
// internationals, and what becomes of a permit when its holder moves, stays or retires.
#include <gtest/gtest.h>

#include "club/cash.h"
#include "club/finance.h"
#include "comp/fifa_rankings.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/clubs_jobs.h"
#include "database/index_globals.h"
#include "people/national_teams.h"
#include "people/people_world.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_manager.h"

namespace {

// Follows a work permit from the application to its end, for players and other staff. The fixture
// makes two nations of one permit region and a Brazilian under contract at an English club, and
// the tests change his records, the date or his club before they ask transfer_manager. A permit
// lives in two places, a record in the manager's list and a flag in the person's transfer info,
// and several tests check that both change together. PermitDeals builds on this and runs permits
// inside whole transfers, where a refusal can close the deal or change its price.
class WorkPermits : public PeopleWorld {
 protected:
  // England and Wales need permits; a Brazilian counts as no EU national, a Welshman does.
  static constexpr int kBrazil = 7, kItaly = 2, kWales = 1;
  // Clubs 4 and 5 are moved to Wales and Italy in SetUp; the Welsh one lies inside the permit
  // region, the Italian one outside it.
  static constexpr int kPlayer = 1, kClub = 1, kWelshClub = 4, kItalianClub = 5;

  // The date, the regions and the clubs' nations are set before the managers are created, and the
  // contract manager exists before sign is called.
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(101, 2003);
    time_slot = 0;
    seed_random(88);
    set_currency(0);
    db_nations[0].region = WORK_PERMIT_REGION;
    db_nations[kWales].region = WORK_PERMIT_REGION;
    club(kWelshClub)->nation = kWales;
    club(kItalianClub)->nation = kItaly;
    create_contract_manager();
    create_national_teams();
    // Creating the manager hands permits to foreign players already in place. It is done before
    // person 1 becomes a Brazilian with a contract, so he starts without one.
    create_transfer_manager();
    STAFF* p = person(kPlayer);
    p->nationality = kBrazil;
    p->age = 27;
    p->international_caps = 20;
    sign(kPlayer, kClub, CONTRACT_FIXED_TERM);
  }
  void TearDown() override {
    // PermitDeals creates finance in its SetUp and inherits this TearDown, which is why it is
    // ended here.
    destroy_finance();
    destroy_transfer_manager();
    PeopleWorld::TearDown();
  }
  STAFF_TRANSFER_INFO* info(int p) { return transfer_manager->staff_info(p); }
  // His nation's internationals of the last two years as the world ranking recorded them.
  void recorded(int nation, int count) {
    // The list is replaced and not extended, so the nation's recorded matches are exactly the
    // count given, and a count of 0 leaves none.
    std::vector<RANKING_MATCH>& list = national_teams->ranking()->matches[static_cast<std::size_t>(nation)];
    list.clear();
    for (int k = 0; k < count; ++k) list.push_back({0, static_cast<uint8_t>(k % 12), static_cast<uint16_t>(2002)});
  }
  // Without an offer or a permit this is a first application, decided on the person's own record.
  bool decide(int p = kPlayer) { return transfer_manager->decide_work_permit(person(p), nullptr, nullptr, 0); }
};

TEST_F(WorkPermits, WhoNeedsAPermit) {
  STAFF* welsh = person(2);
  welsh->nationality = kWales;
  const struct {
    const char* what;
    const STAFF* person;
    int club;
    bool any, lacks;
  } cases[] = {
      {"a Brazilian at an English club needs one", person(kPlayer), kClub, true, true},
      {"and at a Welsh one", person(kPlayer), kWelshClub, true, true},
      {"but not at an Italian club", person(kPlayer), kItalianClub, false, false},
      {"a Welshman never", welsh, kClub, false, false},
  };
  // The last argument changes the question: 1 asks whether he needs a permit at this club at all,
  // 0 whether he needs one and has none. As nobody holds a permit yet, both answers agree in these
  // rows.
  for (const auto& c : cases) {
    EXPECT_EQ(transfer_manager->lacks_work_permit(c.person, club(c.club), 1), c.any) << c.what;
    EXPECT_EQ(transfer_manager->lacks_work_permit(c.person, club(c.club), 0), c.lacks) << c.what;
  }
  // A permit holds with his fixed-term contract only.
  transfer_manager->add_work_permit(person(kPlayer), 0, 2002, 1);
  // Once the permit is added the answers part: he lacks nothing, but still needs one. Under the
  // rolling contract below the same permit no longer counts.
  EXPECT_FALSE(transfer_manager->lacks_work_permit(person(kPlayer), club(kClub), 0));
  EXPECT_TRUE(transfer_manager->lacks_work_permit(person(kPlayer), club(kClub), 1));
  sign(kPlayer, kClub, CONTRACT_ROLLING);
  EXPECT_TRUE(transfer_manager->lacks_work_permit(person(kPlayer), club(kClub), 0));
}

TEST_F(WorkPermits, HisPartInHisNationsRecentInternationalsDecides) {
  // The pass mark lies between 10 of 15, 66 percent, and 11 of 15, 73 percent. Four caps refuse
  // him even with 16 of 16 played, while 25 caps at 31 from a nation of 3,500 grant it with none
  // played. One year older, he is judged by the record again.
  const struct {
    const char* what;
    int year, recorded, caps, age, played;  // played: how many of the latest recorded ones
    int16_t nation_reputation;
    bool granted;
  } cases[] = {
      {"12 of the last 16", 2003, 16, 20, 27, 12, 0, true},
      {"11 of 15 (73 %)", 2003, 15, 20, 27, 11, 0, true},
      {"10 of 15 (66 %)", 2003, 15, 20, 27, 10, 0, false},
      {"no international recorded", 2003, 0, 20, 27, 0, 0, false},
      {"before 2002 the last 16 whatever was recorded", 2001, 5, 20, 27, 12, 0, true},
      {"4 caps", 2003, 16, 4, 27, 16, 0, false},
      {"25 caps at 31 from a nation of 3,500", 2003, 16, 25, 31, 0, 3500, true},
      {"at 32 his record decides", 2003, 16, 25, 32, 0, 3500, false},
  };
  for (const auto& c : cases) {
    current_date.set(101, c.year);
    recorded(kBrazil, c.recorded);
    db_nations[kBrazil].reputation = c.nation_reputation;
    STAFF* p = person(kPlayer);
    p->international_caps = static_cast<uint8_t>(c.caps);
    p->age = static_cast<int16_t>(c.age);
    // The latest internationals, bit 0 the latest, with the ones before the window played.
    const int window = c.year < 2002 ? 16 : c.recorded;
    // Matches older than the window are marked as played, to show that they do not count. For 15
    // recorded and 10 played, before is 0x8000 and the word 0x83FF, and he is still refused. With
    // none recorded the whole word is set and the answer stays no.
    const uint32_t before = window >= 16 ? 0u : 0xFFFFu & ~((1u << window) - 1u);
    info(kPlayer)->internationals = static_cast<uint16_t>(before | ((1u << c.played) - 1u));
    info(kPlayer)->international_counter = 0;
    EXPECT_EQ(decide(), c.granted) << c.what;
  }
}

TEST_F(WorkPermits, FameWagePromiseAndStandingGrantItFirst) {
  // Without caps his internationals cannot win the permit, so each grant below comes from the one
  // value changed just before it.
  person(kPlayer)->international_caps = 0;
  EXPECT_FALSE(decide());
  player(kPlayer)->world_reputation = 8501;
  EXPECT_TRUE(decide());
  // His fame is taken back first; otherwise it would grant the permit again and the promise at 23
  // would prove nothing.
  player(kPlayer)->world_reputation = 0;
  person(kPlayer)->age = 23;
  player(kPlayer)->potential_ability = 191;
  EXPECT_TRUE(decide());
  // Staff without playing data: by their world standing.
  STAFF* coach = person(3);
  coach->nationality = kBrazil;
  // Without a link to playing data he is judged as other staff, by the record in db_non_players.
  // The limit lies between 160, refused, and 161, granted.
  coach->player_data = NO_LINK;
  db_non_players[3].world_reputation = 160;
  EXPECT_FALSE(decide(3));
  db_non_players[3].world_reputation = 161;
  EXPECT_TRUE(decide(3));
}

TEST_F(WorkPermits, AHolderOfferedALongerContractKeepsHisPermitOnAGoodRecord) {
  // On a fresh application he would be refused, so the grants here rest on the permit's own count
  // of games.
  person(kPlayer)->international_caps = 0;
  CONTRACT_OFFER offer{};
  offer.terms.person = kPlayer;
  offer.terms.club = 2;
  // The end lies 100 days beyond his present contract, which makes this a real extension and
  // brings his record into question.
  offer.terms.end = contract_manager->get_contract(person(kPlayer))->end.add_days(100);
  const struct {
    uint16_t played, missed;
    bool granted;
  } cases[] = {{30, 9, true}, {20, 9, false}, {20, 3, true}};
  // Worked as shares, 30 of 39 games is 77 percent and 20 of 23 is 87, both kept; 20 of 29 is 69
  // percent and refused.
  for (const auto& c : cases) {
    const WORK_PERMIT permit{kPlayer, c.played, c.missed, 2002, 0};
    EXPECT_EQ(transfer_manager->decide_work_permit(person(kPlayer), &offer, &permit, 0), c.granted)
        << c.played << " played, " << c.missed << " missed";
  }
  // An offer that ends no later than his present contract keeps it whatever the record.
  offer.terms.end = contract_manager->get_contract(person(kPlayer))->end;
  const WORK_PERMIT poor{kPlayer, 0, 20, 2002, 0};
  // The ends are equal, so the extension is 0 days and even a permit with 0 played and 20 missed
  // holds.
  EXPECT_TRUE(transfer_manager->decide_work_permit(person(kPlayer), &offer, &poor, 0));
}

TEST_F(WorkPermits, TheRecordOfInternationalsFollowsHisNationsCounter) {
  STAFF_TRANSFER_INFO* i = info(kPlayer);
  i->internationals = 0x0005;
  i->international_counter = 10;
  // The word keeps one bit for each international, the latest in bit 0. From 10 to 12 the counter
  // moves two places: 0x0005 becomes 0x0014, and the match he played sets bit 0, giving 0x0015.
  transfer_manager->record_international_appearance(person(kPlayer), 12);
  EXPECT_EQ(+i->internationals, 0x0015);  // two places on, then the one he played
  EXPECT_EQ(+i->international_counter, 12);
  // Sixteen or more since: nothing of the old word is left.
  i->internationals = 0xFFFF;
  // The counter goes from 12 to 40, a step of 28 that is wider than the 16 bits, so only the new
  // match remains.
  transfer_manager->record_international_appearance(person(kPlayer), 40);
  EXPECT_EQ(+i->internationals, 0x0001);
  // A counter that went back only takes the new count.
  i->internationals = 0x00F0;
  // From 40 back to 5 there is no step forward to shift by. The old bits stay in place and bit 0
  // is added: 0x00F0 becomes 0x00F1.
  transfer_manager->record_international_appearance(person(kPlayer), 5);
  EXPECT_EQ(+i->internationals, 0x00F1);
  EXPECT_EQ(+i->international_counter, 5);
}

TEST_F(WorkPermits, PermitsAreFoundAmongTheValidRecordsWithRemovedOnesLast) {
  // This refers to the manager's own list, so records can be put in out of order, with -1 standing
  // for removed ones.
  std::vector<WORK_PERMIT>& all = transfer_manager->work_permits();
  for (const int32_t p : {-1, 8, -1, 2}) {
    all.push_back({p, 0, 0, 2002, 0});
    // Pushing a record straight into the list leaves the person's flag alone, so it is set by hand
    // to keep the two in step.
    if (p >= 0) info(p)->flags |= STAFF_INFO_PERMIT;
  }
  // Adding one record puts the whole list in order: valid persons rising, removed ones at the end.
  // Lookups depend on that order, so code that changes the list directly has to restore it.
  transfer_manager->add_work_permit(person(5), 0, 2003, 1);
  std::vector<int32_t> order;
  for (const WORK_PERMIT& w : all) order.push_back(+w.person);
  EXPECT_EQ(order, (std::vector<int32_t>{2, 5, 8, -1, -1}));
  for (const int p : {2, 5, 8}) {
    const WORK_PERMIT* w = transfer_manager->find_work_permit(person(p));
    ASSERT_NE(w, nullptr) << p;
    EXPECT_EQ(+w->person, p);
  }
  EXPECT_EQ(transfer_manager->find_work_permit(person(3)), nullptr);
}

TEST_F(WorkPermits, APermitOfFiveYearsBecomesCitizenshipAndAFormerPlayerLosesHis) {
  transfer_manager->add_work_permit(person(kPlayer), 0, 2000, 1);
  transfer_manager->add_work_permit(person(2), 0, 2001, 1);
  transfer_manager->add_work_permit(person(3), 0, 2003, 1);
  person(3)->player_data = NO_LINK;  // he stopped playing
  // At the start of 2004 the permits are four, three and one years old. None has reached five, so
  // the only one to go is that of person 3, who has no playing data any more.
  current_date.set(0, 2004);
  transfer_manager->expire_work_permits();
  EXPECT_EQ(transfer_manager->work_permits().size(), 2u);
  EXPECT_EQ(+person(kPlayer)->second_nationality, NO_LINK);
  EXPECT_FALSE(info(3)->flags & STAFF_INFO_PERMIT);
  // A year later the permit of 2000 is five years old and turns into citizenship, while the one of
  // 2001 stands at four and stays.
  current_date.set(0, 2005);
  transfer_manager->expire_work_permits();
  ASSERT_EQ(transfer_manager->work_permits().size(), 1u);
  EXPECT_EQ(+transfer_manager->work_permits()[0].person, 2);
  // 0 is the index of the permit's nation, England; a person without a second nationality has
  // NO_LINK, as checked above.
  EXPECT_EQ(+person(kPlayer)->second_nationality, 0);
  EXPECT_FALSE(info(kPlayer)->flags & STAFF_INFO_PERMIT);
  // A national of the nation now, he needs none.
  EXPECT_FALSE(transfer_manager->lacks_work_permit(person(kPlayer), club(kClub), 1));
}

TEST_F(WorkPermits, APermitMovesWithItsHolder) {
  // He holds no permit yet, so the move gives him one, dated with the current year and tied to the
  // club's nation.
  transfer_manager->move_work_permit(person(kPlayer), club(kClub));
  const WORK_PERMIT* w = transfer_manager->find_work_permit(person(kPlayer));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(+w->year, 2003);
  EXPECT_EQ(+w->nation, 0);
  // Within the region his years go on; his games start again.
  transfer_manager->work_permits()[0].year = 2001;
  transfer_manager->work_permits()[0].played = 7;
  transfer_manager->move_work_permit(person(kPlayer), club(kWelshClub));
  // Looked up again after the move, because a change to the list may leave the earlier pointer
  // pointing at the wrong place.
  w = transfer_manager->find_work_permit(person(kPlayer));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(+w->year, 2001);
  EXPECT_EQ(+w->nation, kWales);
  EXPECT_EQ(+w->played, 0);
  // At a club that needs none it ends.
  transfer_manager->move_work_permit(person(kPlayer), club(kItalianClub));
  // Record, list entry and flag must all be gone; a flag left behind would claim a permit that no
  // longer exists.
  EXPECT_EQ(transfer_manager->find_work_permit(person(kPlayer)), nullptr);
  EXPECT_TRUE(transfer_manager->work_permits().empty());
  EXPECT_FALSE(info(kPlayer)->flags & STAFF_INFO_PERMIT);
}

TEST_F(WorkPermits, ANewGameGivesThePlayersInPlaceTheirPermitsOrCitizenship) {
  // In 2000 the player who joined in 1995 has five years behind him and becomes a citizen at once;
  // those of 1998 and 1999 get permits dated from their joining. The word is the starting record
  // of internationals: 14 caps give 0x3FFF, which is 14 bits set.
  const struct {
    int person, joined, caps;
    bool permit, citizen;
    uint16_t word;
  } cases[] = {{kPlayer, 1999, 14, true, false, 0x3FFF}, {2, 1995, 6, false, true, 0x1FFF}, {3, 1998, 5, true, false, 0}};
  current_date.set(0, 2000);
  for (const auto& c : cases) {
    STAFF* p = person(c.person);
    p->nationality = kBrazil;
    p->international_caps = static_cast<uint8_t>(c.caps);
    if (c.person != kPlayer) sign(c.person, kClub, CONTRACT_FIXED_TERM);
    // Written after sign, so that this is the joining date the new manager reads.
    p->club_job_date = make_record_date(10, c.joined);
  }
  // Permits for players in place are given while the manager is created, so it is made anew once
  // all three records are ready.
  create_transfer_manager();
  for (const auto& c : cases) {
    const WORK_PERMIT* w = transfer_manager->find_work_permit(person(c.person));
    EXPECT_EQ(w != nullptr, c.permit) << c.person;
    if (w) {
      EXPECT_EQ(+w->year, c.joined) << c.person;
    }
    // This tests for England's index 0 and not for an empty value, so a person without a second
    // nationality counts as no citizen.
    EXPECT_EQ(person(c.person)->second_nationality == 0, c.citizen) << c.person;
    EXPECT_EQ(+info(c.person)->internationals, c.word) << c.person;
  }
}

class PermitDeals : public WorkPermits {
 protected:
  static constexpr int kSeller = 1, kBuyer = 2, kExchange = 6;
  void SetUp() override {
    WorkPermits::SetUp();
    create_finance();
    // Day 101 of 2003 falls in April, between the close of England's window in March and its
    // opening in June. A plain RULES object takes England's slot so that these deals do not run
    // under its usual rules.
    transfer_manager->replace_rules(7, std::make_unique<RULES>(7, idx::ENGLAND, -1));
    for (int c = 0; c < kClubs; ++c) {
      club(c)->reputation = 5000;
      finance->get_club_finance(club(c))->book_income(ITEM_OTHER_INCOME, 50000000);
    }
    person(kPlayer)->international_caps = 0;  // a permit he would be refused
    // The market's day is run before a test adds its bid, so no bid made here passes through that
    // update.
    transfer_manager->daily_update(current_date, time_slot);
  }
  // Puts a bid straight into the talks with the player's terms agreed, the point from which
  // check_all_terms_agreed moves it on. State and talk count are set on the stored offer that
  // add_transfer_offer returns, not on the local copy.
  TRANSFER_OFFER* agreed(int talks) {
    TRANSFER_OFFER t;
    t.person = kPlayer;
    t.buying_club = kBuyer;
    t.fee = 100000;
    TRANSFER_OFFER* o = transfer_manager->add_transfer_offer(&t);
    o->state = TRANSFER_STATE_TALKS;
    o->talk_count = static_cast<uint8_t>(talks);
    o->contract_status = TRANSFER_TERMS_AGREED;
    return o;
  }
  // Ties a contract offer to the bid by its id and serial. The club is the one the person would
  // join: the buyer for the player bought, the seller for one given in part-exchange.
  void terms(const TRANSFER_OFFER* o, int who, int club_id) {
    STAFF_CONTRACT k{};
    k.person = who;
    k.club = club_id;
    k.type = CONTRACT_FIXED_TERM;
    k.wage = 2000;
    k.start = current_date;
    k.end = current_date.add_days(700);
    contract_manager->make_contract_offer(k, o->id, o->serial, TRANSFER_JOB_PLAYER, 0, 0);
  }
};

TEST_F(PermitDeals, TheStepComesOncePerDealWhateverItsTalksWere) {
  TRANSFER_OFFER* o = agreed(1);
  transfer_manager->check_all_terms_agreed(o);
  EXPECT_EQ(+o->state, TRANSFER_STATE_PERMIT);
  // This bit in bid_kind remembers that the step was taken. When the deal is put back into talks
  // below, it passes the check again without a second permit stage.
  EXPECT_TRUE(o->bid_kind & TRANSFER_MANAGER::BID_PERMIT_STEP_DONE);
  // Without a contract offer from the buyer yet, nothing is refused: on to the confirmations.
  EXPECT_TRUE(transfer_manager->process_permit_applications(o, 0));
  EXPECT_NE(+o->state, TRANSFER_STATE_PERMIT);
  o->state = TRANSFER_STATE_TALKS;
  transfer_manager->check_all_terms_agreed(o);
  EXPECT_NE(+o->state, TRANSFER_STATE_PERMIT);
}

TEST_F(PermitDeals, ARefusedPermitEndsTheDealAndAnExchangePlayerIsPaidInCash) {
  TRANSFER_OFFER* o = agreed(0);
  terms(o, kPlayer, kBuyer);
  // The offer is fetched again by its id after the contract offer was made, so that the test does
  // not rely on a pointer from before that call.
  o = transfer_manager->get_offer(o->id);
  o->state = TRANSFER_STATE_PERMIT;
  // False means that the deal is over: the bid is closed, and its date is set 10 days ahead.
  EXPECT_FALSE(transfer_manager->process_permit_applications(o, 0));
  EXPECT_EQ(+o->state, TRANSFER_STATE_CLOSED);
  EXPECT_EQ(o->decision_date.days_between(current_date), 10);
  // The first bid is removed because the second deal concerns the same person and the same buyer.
  transfer_manager->clear_offers();

  // The person is English; the Brazilian offered in part-exchange is refused at the seller.
  person(kPlayer)->nationality = 0;
  STAFF* x = person(kExchange);
  x->nationality = kBrazil;
  x->value = 40000;
  sign(kExchange, kBuyer, CONTRACT_FIXED_TERM);
  TRANSFER_OFFER* d = agreed(0);
  d->exchange_players = {{kExchange, TRANSFER_TERMS_AGREED, 0, TRANSFER_JOB_PLAYER}};
  // The exchange list was assigned directly, so the player's count of such offers is raised by
  // hand. It has to fall back to 0 when he is dropped from the deal.
  info(kExchange)->exchange_offers = 1;
  terms(d, kExchange, kSeller);
  d = transfer_manager->get_offer(d->id);
  d->state = TRANSFER_STATE_PERMIT;
  EXPECT_TRUE(transfer_manager->process_permit_applications(d, 1));
  EXPECT_TRUE(d->exchange_players.empty());
  // The refused player's value is added to the fee: 100,000 + 40,000 = 140,000. The deal goes on
  // without him, which is why the call returned true.
  EXPECT_EQ(+d->fee, 140000);
  EXPECT_EQ(+info(kExchange)->exchange_offers, 0);
}

TEST_F(PermitDeals, AFreeAgentGrantedAPermitHoldsItWhenHeSigns) {
  // Out of contract, he has come to the buyer and accepted its offer.
  contract_manager->remove_contract(person(kPlayer));
  // The job at the old club ends before the one at the buyer begins, so he is not on two clubs'
  // books at once.
  remove_staff_club_job(club(kClub), person(kPlayer), &current_date, 1, 0);
  set_staff_club_job(club(kBuyer), person(kPlayer), JOB_PLAYER, &current_date, 1, 0);
  player(kPlayer)->world_reputation = 9000;  // granted on his fame
  CONTRACT_OFFER offer{};
  offer.terms.person = kPlayer;
  offer.terms.club = kBuyer;
  // The type matters for the last check: a permit counts only together with a fixed-term contract.
  offer.terms.type = CONTRACT_FIXED_TERM;
  offer.terms.wage = 2000;
  offer.terms.start = current_date;
  offer.terms.end = current_date.add_days(700);
  offer.job = TRANSFER_JOB_PLAYER;
  // Despite its name, start_loan here signs a free agent from a contract offer alone, with no
  // transfer bid behind it. The permit must therefore be decided and recorded within this call.
  ASSERT_EQ(transfer_manager->start_loan(&offer), 1);
  EXPECT_NE(transfer_manager->find_work_permit(person(kPlayer)), nullptr);
  EXPECT_FALSE(transfer_manager->lacks_work_permit(person(kPlayer), club(kBuyer), 0));
}

}  // namespace
