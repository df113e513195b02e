// The board's news texts by type and kind, for the reader: amounts in the short form.
#include <gtest/gtest.h>

#include <string>

#include "club/finance.h"
#include "comp/comp_world.h"
#include "database/stadium.h"
#include "news/news_dispatch.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"

namespace {
// Checks the wording of the board's news by building an item from a type and its parameters and
// asking for its headline and body. A table pairs parameter lists with the full headline and a
// fragment of the body. The item's numbers choose between the texts: a kind picks the event, and
// for some kinds the amount left for transfers picks the sentence. At the end the same types are
// looked up in the news dispatch, so the wording tested is also the wording a reader gets.
class FinanceTexts : public CompWorld {};

// Parameters are stored by position from 0, and part 0 is the headline, part 1 the body. The check
// inside is an EXPECT because gtest's ASSERT macros return without a value and can't stand in a
// function that returns one.
std::string worded(int type, std::initializer_list<int32_t> params, int part) {
  NEWS_ITEM item(type, 0);
  int i = 0;
  for (int32_t p : params) item.set_param(i++, p);
  COMP_TEXT text;
  EXPECT_EQ(FINANCE::board_text(&item, part, &text), 1);
  // The text is copied into a string before the COMP_TEXT goes out of scope, and a null text
  // becomes an empty string, since a std::string must not be built from a null pointer.
  return text.get_text() ? text.get_text() : "";
}
}  // namespace

TEST_F(FinanceTexts, EveryBoardTextByKind) {
  // The purchase, sale, heating and relocation items pass 2 as the stadium's index, so this is the
  // name their bodies must contain.
  copy_field(db_stadiums[2].name, sizeof db_stadiums[2].name, "Goldstone");
  struct Case {
    int type;
    // An initializer_list doesn't own its numbers. Their arrays live as long as the table because
    // the table is initialised in place; a list copied out of it must not outlive it.
    std::initializer_list<int32_t> params;
    // The pound sign is written as a literal of its own, because a hex escape takes in all hex
    // digits that follow: "\xA375K" would read 7 and 5 as part of the character.
    const char* headline;
    const char* body;  // a part of it
  };
  // Club 2 has reputation 1,200: money above 36,000 counts for the funds.
  const Case cases[] = {
      {6009, {2, 2000000, 40000, 1}, "Transfer funds made available", "only a very small amount of money available for new players"},
      {6009, {2, 2000000, 75000, 1}, "Transfer funds made available", "There is now \xA3" "75K available to buy new players."},
      {6009, {2, 2000000, -5, 1}, "Transfer funds made available", "\xA3" "2M into the club accounts"},
      {6009, {2, 2000000, 100, 1}, "Transfer funds made available", "into the club.\n\nUnfortunately"},
      {6009, {2, 2000000, 75000, 2}, "New Board take control of Club 2", "cleared and \xA3" "75K made available"},
      {6009, {2, 40000, 0, 2}, "New Board take control of Club 2", "from falling into receivership."},
      {6009, {2, 2000000, 0, 2}, "New Board take control of Club 2", "with \xA3" "2M of the club's debts being cleared"},
      {6009, {2, 1500000, 0, 3}, "\xA3" "1.5M Cash Injection", "The board paid \xA3" "1.5M of the clubs debts"},
      {6009, {2, 180000, 0, 4}, "\xA3" "180K Cash Injection", "to help with the club's running costs."},
      {6009, {2, 2000000, 0, 5}, "Share issue announced", "through issuing new shares"},
      {6009, {2, 2000000, 0, 6}, "New sponsorship deal announced", "an extra \xA3" "2M into the club's coffers."},
      {6009, {2, 2000000, 0, 7}, "Club 2 become a PLC", "have become a public limited company"},
      {6010, {2, 2, 2200, 1}, "Stand closed", "reducing the seating capacity by 2200."},
      {6010, {2, 2, 2200, 0}, "Terracing closed due to lack of maintainance", "reducing the stadium capacity to 22000."},
      {6011, {2, 0}, "Club in financial crisis", "called an emergency board meeting"},
      {6011, {2, 1}, "Receivers called in", "Receivers have been appointed"},
      {6012, {2, 4000000, 1}, "Shareholders dividend payout", "dividends totalling \xA3" "4M will be paid"},
      {6013, {2, 5000, 1}, "Stadium expansion plans announced", "enlarge the stadium by 5000 seats."},
      {6013, {2, 3000, 2}, "Stadium expansion plans announced", "hold another 3000 supporters."},
      {6013, {2, 1500, 3}, "Stadium expansion plans announced", "install 1500 seats within the stadium."},
      {6013, {2, 2, 4}, "Stadium purchase announced", "purchase Goldstone in order"},
      {6013, {2, 2, 5}, "Shock stadium sale announced", "sell Goldstone. This is the only way"},
      {6013, {2, 2, 6}, "Undersoil heating installed", "undersoil heating in the Goldstone."},
      {6013, {2, 2, 7}, "Stadium Facilities reduced", "undersoil heating has failed"},
      {6015, {2, 2, 2}, "Club relocation plans completed", "new stadium at Goldstone."},
      {6016, {2, 0, 0}, "Stadium expansion plans announced", "redevelop the stadium to allow entry"},
      {6016, {2, 0, 1}, "Stadium expansion plans announced", "enlarge the stadium to allow entry"},
      {6019, {2}, "Receivers appeased", "bankers have announced"},
      {6024, {2, 1, 0}, "Stadium Expansion plans shelved", "put on hold because of lack of funding."},
      {6024, {2, 1, 1}, "Stadium Expansion cancelled", "put on hold because of lack of funding."},
      {6024, {2, 1, 2}, "Local council blocks planning permission", "strong local opposition"},
      {6024, {2, 8, 2}, "Training ground improvements cancelled", "training facilities have been cancelled"},
  };
  for (const Case& c : cases) {
    // Labels a failure with the type and the last parameter, which for many types is the kind:
    // 6013 with {2, 5000, 1} shows "6013 1". A list must hold at least one number, or the index
    // would fall before its start.
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(*(c.params.begin() + (c.params.size() > 3 ? 3 : c.params.size() - 1))));
    // The headline must match whole, while the body only has to contain its fragment, so the rest
    // of a body can be reworded without touching the table.
    EXPECT_EQ(worded(c.type, c.params, 0), c.headline);
    const std::string body = worded(c.type, c.params, 1);
    EXPECT_NE(body.find(c.body), std::string::npos) << body;
  }
  // The texts are bound to the board's news types.
  for (int type : {6009, 6010, 6011, 6012, 6013, 6015, 6016, 6019, 6024}) {
    const NEWS_TEXT_OWNER* owner = news_text_owner(type);
    // The assertion leaves the test on a missing owner, before the next line would read through a
    // null pointer.
    ASSERT_NE(owner, nullptr) << type;
    EXPECT_EQ(owner->op, &FINANCE::board_text) << type;
  }
}
