// The texts of cup results: how good a result was for a club, the copy of a settled
// fixture that travels in a cup-result news item, the result sentence and headline built
// from it when a manager reads the item, and the texts of a club that qualified, or failed
// to qualify, from a group. None of these keeps state.
#pragma once
#include <cstdint>

struct CLUB;
struct COMP_RECORD;
struct FIXTURE;
struct NEWS_ITEM;
class COMP_TEXT;

// Result quality codes of rate_cup_result (the decision codes are the cup's result codes).
constexpr uint8_t CUP_QUALITY_BIG_WIN = 1;  // worded as an ordinary result
constexpr uint8_t CUP_QUALITY_EXCELLENT_WIN = 2;
constexpr uint8_t CUP_QUALITY_FINE_WIN = 3;
constexpr uint8_t CUP_QUALITY_ORDINARY = 4;
constexpr uint8_t CUP_QUALITY_DISAPPOINTING = 5;
constexpr uint8_t CUP_QUALITY_SHOCK = 6;
constexpr uint8_t CUP_QUALITY_VERY_DISAPPOINTING = 7;

// The next-round code of a club that goes on to the competition's next stage; a code of 1
// or more names the round it goes on to, any other value means no further round.
constexpr int32_t CUP_NEXT_STAGE = -2;

// The parameters of a cup-result news item (NEWS_CUP_RESULT): the fixture's copy starts at
// CUP_NEWS_FIXTURE and takes FIXTURE_NEWS_PARAMS parameters.
constexpr int CUP_NEWS_CLUB = 0, CUP_NEWS_COMP = 1, CUP_NEWS_STATUS = 2, CUP_NEWS_QUALITY = 3,
              CUP_NEWS_HONOURS = 4, CUP_NEWS_FIXTURE = 5, CUP_NEWS_NEXT_ROUND = 23;
constexpr int FIXTURE_NEWS_PARAMS = 18;

// How good the fixture's result was for the club (1 to 7), from the score and the two
// clubs' reputations; a club that is not one of the fixture's two counts as ordinary.
uint8_t rate_cup_result(const CLUB* club, const FIXTURE* fixture);

// The 18 parameters of a fixture's copy from *param on; *param moves on by 18. Writing
// copies nothing and answers 0 when the parameters would run past the item's fifty.
int store_fixture_in_news(const FIXTURE* fixture, NEWS_ITEM* item, int* param);
// Reads them back into a new fixture. A club, stadium or competition index outside its
// table comes back as -1 (no record). 0 without a fixture or when the parameters would run
// past the item's fifty; the fixture is then a new one and *param stays.
int load_fixture_from_news(const NEWS_ITEM* item, FIXTURE* fixture, int* param);

// The news sentence of the club's settled tie. quality: rate_cup_result's code; outcome:
// the club's status in the cup (2, 4 and 255 out, any other value through); next_round:
// as CUP_NEXT_STAGE says.
void cup_result_news_text(int32_t club, const FIXTURE* fixture, uint8_t quality, uint8_t outcome,
                          int32_t next_round, COMP_TEXT* text);
// Its headline: a win or a defeat in the named round.
void cup_round_headline(int32_t club, const FIXTURE* fixture, uint8_t outcome, COMP_TEXT* text);
// A club that qualified from its group (a row's outcome ROW_QUALIFIED_FROM_GROUP or
// ROW_QUALIFIED_FOR_FINALS) or failed to (ROW_OUT_OF_CONTENTION, 254 as a byte); any other
// outcome leaves the text as it was. long_form 0 asks for the headline.
void group_qualification_text(int32_t club, int16_t group_round, const COMP_RECORD* comp, uint8_t outcome,
                              int long_form, COMP_TEXT* text);

// The text of a cup-result news item: its competition's club-fate text for the club, with
// the fixture read from the item. 0 when the item names no running competition or holds
// no readable fixture.
int cup_result_item_text(const NEWS_ITEM* item, int detailed, COMP_TEXT* text);
