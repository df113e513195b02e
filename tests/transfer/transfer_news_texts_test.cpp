// Every transfer news type reads in English and in the test language from its saved
// numbers, and every poster posts numbers only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "contracts/contract_offer.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "platform/language.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "text/format.h"
#include "text/language_db.h"
#include "transfer/news_world.h"
#include "transfer/transfer_manager.h"

namespace {

// Holds one table of sample items, so that the reading test and the junk test go through the same
// set of types.
class TransferNewsTexts : public TransferNewsWorld {
 protected:
  // An item of each type with the numbers its poster gives it.
  struct TYPE_CASE {
    int32_t type;
    // Pairs of slot and value; slots not listed are left to item_of.
    PARAMS params;
    int key_at;  // the player's key, -1 none
  };
  // Builds the list anew at each call, because the keys come from the test world's people. A type
  // added to the news needs a row here to be covered by both tests that loop over it.
  static std::vector<TYPE_CASE> every_type() {
    constexpr int32_t b = kBuyer, s = kSeller;
    // The types do not agree on the order of the clubs: some keep the buyer in slot 4 and the
    // seller in 5, others the reverse. Swapping these two lists gives a text with the clubs
    // exchanged and no error.
    const PARAMS deal = {{4, b}, {5, s}};
    const PARAMS sold = {{4, s}, {5, b}};
    // For types about two people: the clubs take slots 0 and 1, the keys start at 2 and 6, and the
    // fees follow at 10 and 11. Rows using it pass -1, as the keys are already in place. Other
    // rows with clubs in slots 0 and 1 put the player's key at 2.
    const PARAMS pair = join(join({{0, s}, {1, b}, {10, 300000}, {11, 200000}}, key(2, kPlayer)), key(6, 2));
    return {
        {4000, join(deal, {{8, 500000}, {10, 500000}, {19, TRANSFER_JOB_PLAYER}}), 0},
        {4001, join(sold, {{7, TRANSFER_STATE_REJECTED}, {12, 1}}), 0},
        {4002, join(deal, {{10, 500000}, {11, 4}}), 0},
        {4003, sold, 0},
        {4004, join(join(join(sold, {{6, 2}, {18, -1}, {19, -1}, {20, -1}, {21, -1}}), key(12, kPlayer)), key(22, 5)), 0},
        {4005, join(deal, {{8, 500000}, {9, -1}}), 0},
        {4006, {{4, 100000}, {5, 1}, {6, s}, {7, 2}, {8, b}}, 0},
        {4007, {{4, 20}, {5, s}, {6, b}, {7, 100000}, {8, 1}, {9, 2}}, 0},
        {4008, join(deal, {{6, 500000}, {12, TRANSFER_JOB_PLAYER}}), 0},
        {4009, {{0, s}, {1, b}}, 2},
        {4011, {{0, s}, {1, b}, {6, TRANSFER_STATE_DELAY_ASKED}}, 2},
        {4012, sold, 0},
        {4013, pair, -1},
        {4014, sold, 0},
        {4015, pair, -1},
        {4016, {{0, s}, {1, b}, {6, -1}, {7, 3}}, 2},
        {4017, deal, 0},
        {4019, join(deal, {{10, 200}, {11, 2001}}), 0},
        {4020, join(deal, {{9, 0}, {10, 4}}), 0},
        {4021, join(deal, {{9, 2}, {10, 200}, {11, 2001}}), 0},
        {4022, join(deal, {{8, 200}, {9, 2001}}), 0},
        {4023, join(deal, {{6, 4}, {7, -1}}), 0},
        {4025, deal, 0},
        {4026, deal, 0},
        {4027, pair, -1},
        {4031, {{4, s}, {5, 0}, {7, 100000}}, 0},
        {4032, join(deal, {{10, 4}}), 0},
        {3011, {{4, 0}, {5, 0}}, 0},
        {3020, {{4, b}}, 0},
    };
  }
};

TEST_F(TransferNewsTexts, EveryTypeReadsInEnglishAndInTheTestLanguage) {
  // The release clause row names competition 0, so it must exist before anything is read.
  one_competition("First Division", "");
  const std::vector<TYPE_CASE> types = every_type();
  for (const TYPE_CASE& t : types) {
    const NEWS_ITEM item = item_of(t.type, t.params, t.key_at);
    const std::string headline = read(item, 0, 0), body = read(item, 1, 0);
    EXPECT_FALSE(headline.empty()) << t.type;
    EXPECT_FALSE(body.empty()) << t.type;
    // The test people share the family name Bell, so finding it shows that the key in the item led
    // to a person.
    EXPECT_NE(body.find("Bell"), std::string::npos) << t.type << " " << body;
  }
  // Fixes the locale before the language is set up, so the result does not depend on the machine's
  // settings.
  setenv("LC_ALL", "C", 1);
  // Its destructor shuts the language down however the test ends. It stands before the set-up
  // because a failed ASSERT returns from the function at once, and the loaded language must not
  // reach other tests.
  struct SHUTDOWN {
    ~SHUTDOWN() { shutdown_language(); }
  } shutdown;
  ASSERT_EQ(setup_language(KV_SHIPPED_LDB, LANGUAGE_MEMORY_MODE), 1);
  ASSERT_EQ(load_language(LANGUAGE_TEST, 0), 1);
  // The same numbers are read again with another language loaded: nothing in an item ties it to
  // the language it was first read in.
  for (std::size_t i = 0; i < types.size(); ++i) {
    const NEWS_ITEM item = item_of(types[i].type, types[i].params, types[i].key_at);
    const std::string headline = read(item, 0, 0), body = read(item, 1, 0);
    EXPECT_FALSE(headline.empty()) << types[i].type;
    EXPECT_FALSE(body.empty()) << types[i].type;
  }
  // The templates the test language translates read its way.
  EXPECT_EQ(read(item_of(4008, {{4, 3}, {15, 1}}), 0, 0), "Bell1: signed by Club");
  // For this type slot 7 picks the template: the rejected state here, the withdrawn one in the
  // next check.
  EXPECT_EQ(read(item_of(4001, {{4, kSeller}, {5, kBuyer}, {7, TRANSFER_STATE_REJECTED}}), 0, 0),
            "Rejected: the bid for Bell1");
  EXPECT_EQ(read(item_of(4001, {{4, kSeller}, {5, kBuyer}, {7, TRANSFER_STATE_WITHDRAWN}}), 1, 0),
            "Withdrawn: the offer of Buyers for Ann1 Bell1 of Sellers.");
  EXPECT_EQ(read(item_of(4032, {{4, kBuyer}, {5, kSeller}}), 0, 0), "Loan talks: Bell1");
}

TEST_F(TransferNewsTexts, EveryPosterPostsNumbersOnly) {
  one_competition("", "");
  sign(2, kBuyer);
  TRANSFER_OFFER t;
  t.person = kPlayer;
  t.buying_club = kBuyer;
  t.fee = 200000;
  t.exchange_players.push_back({2, 0, 0, TRANSFER_JOB_PLAYER});
  // Taken before the first offer is added, since adding and negotiating post news too and must
  // also leave the count alone.
  const std::size_t before_any = formatted_text_count();
  TRANSFER_OFFER* o = transfer_manager->add_transfer_offer(&t);
  ASSERT_NE(o, nullptr);
  TRANSFER_OFFER terms = *o;
  transfer_manager->negotiate_offer(o, terms, 0);
  auto& m = *transfer_manager;
  m.post_bid_closed_news(o, 0x0200);
  m.post_bid_accepted_news(o);
  m.post_talks_permission_news(o);
  m.post_move_refused_news(o, 0x8);
  m.post_swap_refused_news(o, person(2), 300000);
  const std::vector<const CLUB*> turned = {club(3)};
  m.post_terms_news(person(kPlayer), club(kBuyer), club(kSeller), 2, o, nullptr, &turned, 0);
  m.post_completion_news(o);
  m.post_transfer_completed_news(o);
  // The state is set first because this item carries the offer's state among its numbers.
  o->state = TRANSFER_STATE_DELAY_ASKED;
  m.post_delay_request_news(o, 0);
  m.post_exchange_player_dropped_news(o, person(2), 300000, 0);
  m.post_transfer_cancelled_news(o, club(kBuyer), 4);
  m.post_transfer_agreed_news(o, current_date.add_days(30));
  // Takes the offer out of the delay state before the remaining posters use it.
  o->state = TRANSFER_STATE_NEGOTIATING;
  m.post_transfer_on_hold_news(o, &db_nations[0]);
  m.post_permit_delay_news(o);
  m.post_conditional_permit_news(person(kPlayer), club(kBuyer), o);
  m.post_exchange_permit_refused_news(o, person(2), 300000);
  const SELL_ON_FEE share{20, kSeller, kBuyer, kPlayer};
  m.post_sell_on_news(&share, 40000, o, 1);
  const APPEARANCE_MONEY money{kPlayer, 40000, 10, kBuyer};
  m.post_appearance_money_news(&money, 10, 2, nullptr);
  CONTRACT_OFFER renewal{};
  renewal.terms.person = kPlayer;
  renewal.terms.club = kBuyer;
  m.post_permit_extension_refused_news(person(kPlayer), &renewal);
  m.post_release_clause_news(person(kPlayer), 0, CLAUSE_RELEGATION, contract_manager->get_contract(person(kPlayer)));
  // A second offer for the same player, because the loan types are posted only for a loan.
  TRANSFER_OFFER loan;
  loan.init_loan(person(kPlayer), club(kBuyer));
  STAFF_CONTRACT proposed{};
  proposed.person = kPlayer;
  proposed.club = kBuyer;
  TRANSFER_OFFER* l = m.add_transfer_offer(&loan, &proposed);
  ASSERT_NE(l, nullptr);
  TRANSFER_OFFER loan_terms = *l;
  m.negotiate_offer(l, loan_terms, 0);
  m.post_loan_accepted_news(l, &proposed);
  m.post_loan_cancelled_news(l, 4);
  // Kept to the end, after the posters that still need both offers.
  m.close_offers_of_released_person(person(kPlayer));
  // Equal counts mean that no poster formatted a text; words are made only when an item is read.
  EXPECT_EQ(formatted_text_count(), before_any);
  // Every type of the market reached a manager.
  std::vector<int32_t> types;
  // Goes through both managers' news, since many types reach only one side. Repeats are skipped
  // and the list is sorted, so neither the number nor the order of the posts matters.
  for (int s = 0; s < 2; ++s)
    for (const NEWS_ITEM& i : news->copy_category(seat(s), 0))
      if (const int32_t type = i.type; std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
  std::sort(types.begin(), types.end());
  // The match is exact, so a type too many fails as well as one missing. Types 4009 and 3011 are
  // in the reading table but are not expected here.
  EXPECT_EQ(types, (std::vector<int32_t>{3020, 4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4011, 4012, 4013,
                                         4014, 4015, 4016, 4017, 4019, 4020, 4021, 4022, 4023, 4025, 4026, 4027, 4031,
                                         4032}));
}

}  // namespace

namespace {

// Saved news that names people, clubs, competitions and nations the game lacks reads
// without a report: each counts as none and is linked to nothing.
TEST_F(TransferNewsTexts, AnItemNamingWhatTheGameLacksReadsAsNone) {
  // One negative value other than the usual -1, one beyond the tables, and the largest int, to
  // which even adding 1 would overflow.
  for (const int32_t junk : {-7, 123456, INT32_MAX}) {
    for (const TYPE_CASE& t : every_type()) {
      NEWS_ITEM item(t.type, 0);
      // Every slot gets the junk, so states, dates and counts are wrong along with the ids. Only
      // the type is used from the table's row.
      for (int i = 0; i < NEWS_PARAM_COUNT; ++i) item.set_param(static_cast<int8_t>(i), junk);
      item = restored(item);
      for (int part = 0; part < 2; ++part) {
        COMP_TEXT text;
        // Calls build_text directly, because the number of links is needed as well as the words.
        // The text object is new for each part, so links from the headline cannot be counted in
        // the body.
        EXPECT_EQ(news->build_text(&item, seat(0), &text, part, 0), 1) << t.type;
        EXPECT_EQ(text.link_count(), 0) << t.type << " " << junk;
      }
    }
  }
}

}  // namespace
