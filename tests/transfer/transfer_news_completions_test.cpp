// The news of a deal's course: completed and agreed transfers, delays, exchange players
// dropped, cancellations, releases and deals held at a deadline; and the player's reasons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/database.h"
#include "news/news.h"
#include "people/scout_manager.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"
#include "transfer/news_world.h"
#include "transfer/transfer_manager.h"

namespace {

using TransferNewsCompletions = TransferNewsWorld;

// 4008's headline: (person + club x the signed low byte of parameter 15) mod 4, where
// parameter 15 is the seed only without exchange players (else the first one's index).
TEST_F(TransferNewsCompletions, ACompletedTransfersHeadlineByItsSeed) {
  // The item is about person 1, so the rows give 1 + 2 x 0 = 1, 1 + 2 x 1 = 3, 1 + 3 x 1 = 4,
  // which is 0 mod 4, and 1 + 1 x 1 = 2. In C++ -1 % 4 stays -1, and the last row shows that it
  // gets the same "sign" form as 3.
  const struct {
    int32_t club, p15;
    int exchanged;
    const char* headline;
  } cases[] = {
      {2, 0, 0, "Bell1 moves to Club"},
      {2, 1, 0, "Club sign Bell1"},
      {3, 1, 0, "Club get Bell1"},
      {1, 1, 0, "Sellers seal Bell1 deal"},
      // One exchange player, index 254: its low byte is -2, so 1 + 1 x -2 = -1.
      {1, 254, 1, "Sellers sign Bell1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(read(item_of(4008, {{4, c.club}, {14, c.exchanged}, {15, c.p15}}), 0, 0), c.headline) << c.p15;
}

TEST_F(TransferNewsCompletions, ACompletedTransferReadsByItsKind) {
  // 5 seller, 6 fee, 9 approach, 10-11 date, 12 job, 13 appearance money, 14 exchanged,
  // then the seed and whether he has a playing record (none here: no player type).
  auto deal = [](PARAMS p, int exchanged, int seed) {
    // The count goes in as given, even above three, because the text spells it out: four players
    // read as "plus four players".
    p.push_back({14, exchanged});
    // The seed sits behind the stored keys, four parameters for each and at most three of them. No
    // exchange player puts it at 15, one at 19, and four at 15 + 4 x 3 = 27, the same place as
    // three.
    p.push_back({15 + 4 * std::min(exchanged, 3), seed});
    return p;
  };
  const PARAMS sold = {{4, kBuyer}, {5, kSeller}, {12, TRANSFER_JOB_PLAYER}};
  // A seller of -1 means the player had no club, and the sentences drop "from Sellers".
  const PARAMS free_agent = {{4, kBuyer}, {5, -1}, {12, TRANSFER_JOB_PLAYER}};
  const struct {
    const char* what;
    // The seed chooses between wordings of the same deal: the fee of 1,000,000 appears with seeds
    // 0, 2 and 1 and reads differently each time. Most other cases use 2, so that they differ in
    // their terms alone.
    PARAMS params;
    const char* body;
  } cases[] = {
      {"a fee", deal(join(sold, {{6, 1000000}}), 0, 0), "Buyers have signed Sellers' Ann1 Bell1 for a fee of \xA3" "1,000,000."},
      {"a fee, another seed", deal(join(sold, {{6, 1000000}}), 0, 2),
       "Buyers have signed Ann1 Bell1 from Sellers for \xA3" "1,000,000."},
      {"no player type", deal(join(sold, {{6, 1000000}}), 0, 1),
       "Buyers have completed the signing of Sellers' Ann1 Bell1 for a fee of \xA3" "1,000,000."},
      {"a swap", deal(join(sold, key(15, 2)), 1, 2),
       "Buyers have signed Ann1 Bell1 from Sellers in a player swap deal for Ann2 Bell2."},
      {"four players", deal(join(join(join(join(sold, {{6, 5000}}), key(15, 2)), key(19, 3)), key(23, 4)), 4, 2),
       "Buyers have signed Ann1 Bell1 from Sellers for \xA3" "5,000 plus four players."},
      {"a free transfer", deal(join(sold, {{9, 1}}), 0, 2), "Buyers have signed Ann1 Bell1 from Sellers on a free transfer."},
      {"a dated approach", deal(join(sold, {{9, 1}, {10, 200}, {11, 2001}}), 0, 2),
       "Buyers have signed Ann1 Bell1 from Sellers on a free transfer.\n\nHe will join Buyers on Friday 20th July 2001."},
      {"a dated approach of a free agent", deal(join(free_agent, {{9, 1}, {10, 200}, {11, 2001}}), 0, 1),
       "Ann1 Bell1 has decided to join Buyers on a free transfer.\n\nThe signing will take place on Friday 20th July "
       "2001."},
      {"an appointment", deal({{4, kBuyer}, {5, -1}, {9, 1}, {12, 8}}, 0, 0), "Buyers have appointed Ann1 Bell1 as a coach."},
      {"appearance money without a fee", deal(join(sold, {{9, 1}, {13, 100000}}), 0, 2),
       "Buyers have signed Ann1 Bell1 from Sellers on a free transfer.\n\nA fee of \xA3" "100,000 may be payable "
       "depending on appearances."},
      {"appearance money on a fee", deal(join(sold, {{6, 1000000}, {13, 500000}}), 0, 2),
       "Buyers have signed Ann1 Bell1 from Sellers for \xA3" "1,000,000.\n\nThe fee may be increased to \xA3" "1,500,000 "
       "depending on appearances."},
      {"appearance money lost in the rounding", deal(join(sold, {{6, 1000000}, {13, 1}}), 0, 2),
       "Buyers have signed Ann1 Bell1 from Sellers for \xA3" "1,000,000."},
      {"a fee to nobody", deal(join(free_agent, {{6, 1000000}}), 0, 2), "Buyers have signed Ann1 Bell1 on a free transfer."},
  };
  // Appearance money is added to the fee and the sum is printed, 1,000,000 + 500,000 = 1,500,000.
  // With 1 on top the sum rounds back to 1,000,000 and the paragraph is dropped. A fee with no
  // club to receive it reads as a free transfer.
  for (const auto& c : cases) EXPECT_EQ(read(item_of(4008, c.params), 1, 0), c.body) << c.what;
}

// A finished approach is announced with the date on which the player will join, and announced
// again without one when that day has come. Both items come from the same function; what differs
// is the current date.
TEST_F(TransferNewsCompletions, ACompletedApproachIsDatedUntilHisContractEnds) {
  TRANSFER_OFFER o;
  o.person = kPlayer;
  o.buying_club = kBuyer;
  o.approach = 1;
  o.timing = 3;
  o.exchange_players.push_back({2, 2, 0, TRANSFER_JOB_PLAYER});
  // The offer is a local one that was not added to the manager, so the posting has to work from
  // the fields set above.
  transfer_manager->post_transfer_completed_news(&o);
  // A human buyer: every manager hears of it.
  ASSERT_EQ(held(0, 4008).size(), 1u);
  ASSERT_EQ(held(1, 4008).size(), 1u);
  const NEWS_ITEM dated = held(0, 4008)[0];
  // Parameters 10 and 11 hold the joining date as day and year. The year is worked out when the
  // item is posted, from a timing of 3.
  EXPECT_EQ(+dated.get_param(11), 2002);
  // The seed follows the exchange player's key, the player's playing record after it.
  EXPECT_EQ(+dated.get_param(15), 2);
  // With one exchange player the seed moves from 15 to 19. The test fixes its range, 0 to 2, and
  // not its value, so the wording may vary between runs.
  EXPECT_GE(+dated.get_param(19), 0);
  EXPECT_LE(+dated.get_param(19), 2);
  EXPECT_EQ(+dated.get_param(20), 1);
  // As the seed is not fixed, the test looks for a phrase and not for the whole body. The blank
  // line after it shows that the date paragraph follows.
  EXPECT_NE(read(restored(dated), 1, 0).find("on a free transfer.\n\n"), std::string::npos);
  // On the day his contract ends the move is news again, undated.
  current_date = current_date.add_days(400);
  // Seat 0 is cleared so that the item at index 0 below is the new one and not the dated one.
  news->clear_manager(seat(0));
  o.exchange_players.clear();
  transfer_manager->post_transfer_completed_news(&o);
  const NEWS_ITEM undated = held(0, 4008)[0];
  // Day and year are both 0 when the move happens at once, and the body then has no second
  // paragraph.
  EXPECT_EQ(+undated.get_param(10), 0);
  EXPECT_EQ(+undated.get_param(11), 0);
  EXPECT_EQ(read(restored(undated), 1, 0).find("\n\n"), std::string::npos);
}

TEST_F(TransferNewsCompletions, ADelayRequestReadsItsReasonAndItsAnswer) {
  // 0 seller, 1 buyer, 6 the asking side's state, 7-8 the answer, 10 reason
  const PARAMS clubs = {{0, kSeller}, {1, kBuyer}};
  const struct {
    // Parameter 6 tells who asks, 17 the seller and 18 the buyer, and the other club gives the
    // answer. The answer counts once parameter 7 is 1; parameter 8 is then 1 for a delay accepted
    // and 0 for a transfer cancelled. Reasons 9 and 0 add no words.
    PARAMS params;
    const char* body;
  } cases[] = {
      {{{6, 17}, {10, 35}},
       "Sellers would like to delay Ann1 Bell1's transfer to Buyers by a week as they currently have too many staff "
       "employed."},
      {{{6, 17}, {10, 5}},
       "Sellers would like to delay Ann1 Bell1's transfer to Buyers by a week as they do not currently have space in "
       "their squad for the exchanged player(s)."},
      {{{6, 17}, {10, 9}}, "Sellers would like to delay Ann1 Bell1's transfer to Buyers by a week."},
      {{{6, 18}, {10, 3}, {7, 1}, {8, 1}},
       "Buyers would like to delay Ann1 Bell1's transfer from Sellers by a week as they currently cannot afford the "
       "transfer fee.\n\nSellers have accepted the delay."},
      {{{6, 17}, {10, 0}, {7, 1}, {8, 0}},
       "Sellers would like to delay Ann1 Bell1's transfer to Buyers by a week.\n\nBuyers have cancelled the transfer."},
  };
  for (const auto& c : cases) {
    // The last argument places the player's key. Here it starts at 2, behind the two clubs and
    // ahead of the state at 6.
    const NEWS_ITEM item = item_of(4011, join(clubs, c.params), 2);
    EXPECT_EQ(read(item, 1, 0), c.body);
    EXPECT_EQ(read(item, 0, 0), "Bell1 transfer delayed");
  }
}

// Reason 11 is the change of manager, and the club passed along is the one that changed him. With
// another reason that club is told like the rest, as the second call shows with the buyer and
// reason 4.
TEST_F(TransferNewsCompletions, ACancellationForANewManagerSkipsHisClub) {
  TRANSFER_OFFER* o = bid(100000);
  ASSERT_NE(o, nullptr);
  // Both clubs of the deal are in the audience; the one that changed its manager is not told.
  transfer_manager->post_transfer_cancelled_news(o, club(kSeller), 11);
  EXPECT_EQ(held(0, 4016).size(), 1u);
  EXPECT_EQ(held(1, 4016).size(), 0u);
  transfer_manager->post_transfer_cancelled_news(o, club(kBuyer), 4);
  // Seat 0 holds both items now, since nothing was cleared in between, while seat 1 got just the
  // second. These two calls send news and leave the offer open, so there is still a deal to cancel
  // below.
  EXPECT_EQ(held(0, 4016).size(), 2u);
  EXPECT_EQ(held(1, 4016).size(), 1u);
  // A club's manager leaving closes its deals with that news.
  news->clear_manager(seat(0));
  club(kSeller)->squad[0] = kPlayer;
  // The club is the seller here, so the offer is reached through the player, who has been put in
  // its squad, and not through a bid of its own.
  transfer_manager->cancel_club_offers(club(kSeller));
  ASSERT_EQ(held(0, 4016).size(), 1u);
  EXPECT_EQ(read(restored(held(0, 4016)[0]), 1, 0),
            "Ann1 Bell1's proposed transfer from Sellers to Buyers has collapsed as Sellers have changed their manager.");
}

TEST_F(TransferNewsCompletions, ACancellationsHeadlineAndBodyByReason) {
  // The headline of person 7 to club 12: 12 mod 3 = 0 against 7 mod 4 = 3, 12 mod 4 = 0
  // against 7 mod 2 = 1, 12 mod 3 = 0 against 1: the plain "move cancelled".
  const struct {
    // Buyer 0 and person 4 match on the first test, 0 mod 3 = 4 mod 4. Buyer 4 and person 2 fail
    // it, 1 against 2, and match on the second, 4 mod 4 = 2 mod 2. Buyer 3 and person 6 fail both
    // and match on the third, 3 mod 3 = 6 mod 2.
    int32_t buyer, person;
    int loan;
    const char* headline;
  } headlines[] = {
      {12, 7, 0, "Bell7 move to Spain cancelled"}, {12, 7, 1, "Bell7 loan to Spain cancelled"},
      {0, 4, 0, "Bell4 deal vetoed"},              {4, 2, 0, "Bell2 deal falls through"},
      {3, 6, 0, "Bell6 going nowhere"},
  };
  for (const auto& h : headlines)
    EXPECT_EQ(read(item_of(4016, join({{1, h.buyer}, {8, h.loan}}, key(2, h.person)), -1), 0, 0), h.headline);
  // Parameter 6 is the club that the reason speaks of. Some reasons do without it: 3 concerns the
  // buyer and 5 the seller, so they read correctly with -1.
  const PARAMS deal = {{0, kSeller}, {1, kBuyer}, {6, -1}};
  const PARAMS free_agent = {{0, -1}, {1, kBuyer}, {6, -1}};
  const struct {
    const char* what;
    // A case's {6, kBuyer} comes after the shared -1 and replaces it.
    PARAMS params;
    const char* body;
  } cases[] = {
      {"no money", join(deal, {{7, 3}}),
       "Ann1 Bell1's proposed transfer from Sellers to Buyers has been cancelled as Buyers cannot afford the transfer "
       "fee."},
      {"no room at the seller", join(deal, {{7, 5}}),
       "Ann1 Bell1's proposed transfer from Sellers to Buyers has been cancelled as Sellers do not have enough space in "
       "their squad for the transfer to go through."},
      {"a loan and a new manager", join(deal, {{7, 11}, {6, kBuyer}, {8, 1}}),
       "Ann1 Bell1's proposed loan from Sellers to Buyers has collapsed as Buyers have changed their manager."},
      {"a lower division, no seller", join(free_agent, {{7, 12}, {6, kBuyer}}),
       "Ann1 Bell1's proposed transfer to Buyers has been cancelled."},
      {"two players only, no seller", join(free_agent, {{7, 14}, {6, kBuyer}}),
       "Ann1 Bell1's proposed signing for Buyers has collapsed as Buyers are not allowed to buy more than 2 players in "
       "this transfer period."},
      {"no permit", join(free_agent, {{7, 19}}),
       "Ann1 Bell1's proposed transfer to Buyers has collapsed due to him not being given a work permit."},
      {"the buyer's board", join(deal, {{7, 23}, {6, kBuyer}}),
       "The Buyers board have cancelled the transfer of Ann1 Bell1 from Sellers because they think the offer is "
       "unrealistic."},
      {"the seller's board", join(deal, {{7, 24}, {6, kSeller}}),
       "The Sellers board have cancelled the transfer of Ann1 Bell1 to Buyers because they think the squad is not "
       "large enough."},
      {"a failed medical, no seller", join(free_agent, {{7, 36}, {6, kBuyer}}),
       "The Buyers board have cancelled the transfer of Ann1 Bell1 after he failed his medical."},
      {"another reason", join(deal, {{7, 99}}), "Ann1 Bell1's proposed transfer from Sellers to Buyers has been cancelled."},
  };
  // An unknown reason such as 99 still gives a complete sentence, ending at "has been cancelled".
  for (const auto& c : cases) EXPECT_EQ(read(item_of(4016, c.params, 2), 1, 0), c.body) << c.what;
  // The club a reason names is not linked.
  EXPECT_EQ(links_read(item_of(4016, join(deal, {{7, 24}, {6, 4}}), 2), 1, 0, LINK_CLUB),
            (std::vector<int32_t>{kBuyer, kSeller}));
}

TEST_F(TransferNewsCompletions, AReleasedPlayersBidderHearsOfTheBidOnce) {
  // The scout manager has to exist before the bid, because it is the bid that puts the player on
  // the shortlist checked below.
  create_scout_manager();
  // The bidder's scouts know him (the bid put him on their list) and his own club hears too.
  TRANSFER_OFFER* o = bid(100000);
  ASSERT_NE(o, nullptr);
  ASSERT_TRUE(scout_manager->is_on_shortlist(person(kPlayer), seat(0)));
  // Seat 0 could be reached twice, as the bidder and through the shortlist, and must still end up
  // with a single item. The call also closes the offer.
  transfer_manager->close_offers_of_released_person(person(kPlayer));
  // Destroyed before the checks that follow, because a failed ASSERT leaves the test at once and
  // would skip a later clean-up.
  destroy_scout_manager();
  const std::vector<NEWS_ITEM> bidder = held(0, 4017), own = held(1, 4017);
  ASSERT_EQ(bidder.size(), 1u);
  // Parameter 12 tells the two readers apart. With 0 the text adds that the bid has been
  // cancelled; with 2, for the player's own club, it stops after the release.
  EXPECT_EQ(+bidder[0].get_param(12), 0);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(+own[0].get_param(12), 2);
  // The closed offer can still be found by its id.
  EXPECT_EQ(+transfer_manager->get_offer(o->id)->state, TRANSFER_STATE_CLOSED);
  EXPECT_EQ(read(restored(bidder[0]), 1, 0),
            "Ann1 Bell1 has been released on a free tranfer by Sellers.\n\nBuyers' transfer bid for the player has thus "
            "been cancelled.");
  EXPECT_EQ(read(restored(own[0]), 0, 1), "Bell1 given free transfer");
  EXPECT_EQ(read(restored(own[0]), 1, 1), "Ann1 Bell1 has been released on a free transfer by Sellers.");
}

TEST_F(TransferNewsCompletions, AHeldDealWhoseSlotWasReusedIsNoLongerRenegotiated) {
  TRANSFER_OFFER* o = bid(100000);
  ASSERT_NE(o, nullptr);
  o->state = TRANSFER_STATE_NEGOTIATING;
  // The nation supplies the name in front of "transfer deadline", England for the first record.
  transfer_manager->post_transfer_on_hold_news(o, &db_nations[0]);
  ASSERT_EQ(held(0, 4020).size(), 1u);
  const NEWS_ITEM item = restored(held(0, 4020)[0]);
  char label[64];
  NEWS::Opener opener = nullptr;
  // While the offer in the slot is still the one the item was posted for, and is being negotiated,
  // the item offers an action and the result is 2.
  EXPECT_EQ(news->get_action(&item, seat(0), label, sizeof label, &opener), 2);
  EXPECT_EQ(read(item, 1, 0),
            "Ann1 Bell1's proposed transfer from Sellers to Buyers cannot proceed at the current time due to the England "
            "transfer deadline.");
  // A new bid by the same club in the same slot: the copy keeps 0, and offers nothing.
  o->serial += 100;
  // Reading the headline is enough to notice the changed serial and to write 0 into the copy the
  // manager holds, so that copy is fetched again afterwards.
  EXPECT_EQ(read(item, 0, 0), "Bell1 transfer to Buyers put on hold");
  const NEWS_ITEM kept = held(0, 4020)[0];
  EXPECT_EQ(+kept.get_param(10), 0);
  EXPECT_EQ(news->get_action(&kept, seat(0), label, sizeof label, &opener), 0);
  // The slot is negotiating again, but for the newer bid. Reading the old item must not revive it:
  // parameter 10 stays 0 once it has been set.
  o->state = TRANSFER_STATE_NEGOTIATING;
  read(kept, 1, 0);
  EXPECT_EQ(+held(0, 4020)[0].get_param(10), 0);
}

TEST_F(TransferNewsCompletions, AnAgreedTransferAndADroppedExchangePlayerRead) {
  // The exchange player's key starts at 13, straight after the count in parameter 12, while the
  // date is in 10 and 11 as in the news of a completed transfer.
  EXPECT_EQ(read(item_of(4019, join({{4, kBuyer}, {5, kSeller}, {6, 250000}, {8, 250000}, {10, 200}, {11, 2001}, {12, 1}},
                                    key(13, 2))),
                 1, 0),
            "The transfer of Ann1 Bell1 to Buyers from Sellers for \xA3" "250,000 plus Ann2 Bell2 has been agreed.\n\nThe "
            "transfer will go through on Friday 20th July 2001.");
  EXPECT_EQ(read(item_of(4019, {{4, kBuyer}, {5, -1}, {10, 200}, {11, 2001}}), 0, 0), "Buyers to sign Bell1");
  // Here the item carries two people, the player at 2 and the dropped exchange player at 6, so the
  // key is placed by hand and item_of is given -1.
  const PARAMS dropped = join(join({{0, kSeller}, {1, kBuyer}, {10, 300000}, {11, 200000}}, key(2, kPlayer)), key(6, 2));
  // Reason numbers belong to their kind of news: 22 means wages here, but personal terms when a
  // bid is withdrawn. The fee printed is parameter 10, 300,000.
  EXPECT_EQ(read(item_of(4013, join(dropped, {{12, 22}}), -1), 1, 0),
            "Sellers have removed Ann2 Bell2 from Buyers' part exchange deal for Ann1 Bell1 as they cannot afford the "
            "player's wages.\n\nThe transfer fee will be adjusted to \xA3" "300,000.");
  EXPECT_EQ(read(item_of(4013, join(dropped, {{11, 400000}}), -1), 0, 0), "Bell2 removed from transfer deal");
  // Item 4009 uses the long club names, where the cancellations of 4016 use the short ones for the
  // same clubs.
  EXPECT_EQ(read(item_of(4009, {{0, kSeller}, {1, kBuyer}}, 2), 1, 0),
            "Ann1 Bell1's proposed transfer from Sellers Town to Buyers United has collapsed as Buyers United cannot "
            "afford the transfer fee.");
}

TEST_F(TransferNewsCompletions, ThePlayersReasonsAgainstAMove) {
  one_competition("Champions Cup", "");
  // Three reasons are set but no more than two are spoken, so the cases show which ones come
  // first.
  const uint32_t bits = 0x8 | 0x400000 | 0x80000;
  const struct {
    const char* what;
    int32_t european;
    uint32_t bits;
    // The number of phrases put into the text, not the number of bits set: three bits give 2, and
    // bit 31 ends the list by itself with 1.
    int said;
    const char* text;
  } cases[] = {
      {"a continental competition", 0, bits, 2,
       "revealed that he would find it very difficult to leave Sellers and does not want to lose the opportunity of "
       "playing in the Champions Cup"},
      {"none", -1, bits, 2,
       "revealed that he would find it very difficult to leave Sellers and is not prepared to move abroad to play in "
       "the reserves"},
      {"bit 31 first", 0, bits | 0x80000000u, 1,
       "wants to wait until the end of the current season before deciding his future"},
      {"language and the long term", -1, 0x10000 | 0x20000000, 2,
       "is concerned about the difference in language and lifestyle and is unsure whether the move would benefit him "
       "in the long term"},
      {"a nation", -1, 0x1000000, 1, "is unwilling to move to a club in Wales"},
  };
  for (const auto& c : cases) {
    // Set in each pass because the club keeps the value from the case before. 0 points at the
    // competition created above. With -1 the phrase about it has nothing to name, so it is passed
    // over and the next reason takes its place.
    club(kSeller)->european_comp = c.european;
    std::string text;
    // The text starts with a verb and leaves the subject to the caller. The nation argument
    // provides the country's name for the last case, "Wales".
    EXPECT_EQ(TRANSFER_MANAGER::player_refusal_reasons(club(kSeller), second(1), c.bits, 0, &text), c.said) << c.what;
    EXPECT_EQ(text, c.text) << c.what;
  }
}

}  // namespace
