// What the contract manager's, the absence tracker's and the fines' news share beyond the
// transfer news' words: who hears an item, the checked records an item names, and the
// names the texts print.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "comp/text_names.h"
#include "text/format.h"
#include "transfer/transfer_news.h"

struct NATION;

namespace conduct_news {
using transfer_news::KEYED_PERSON;

// Whether an active human manager's club or national team belongs to the nation (the
// seats add_for_nation reaches).
bool nation_hears(const NATION* nation);
// Whether any active human manager plays: news for nobody draws nothing.
bool anyone_hears();

// Whether the market holds him: on the free-transfer list, under offer or offered in
// part-exchange (the contract news and requests then say nothing).
bool market_holds(const STAFF* person);

// The records an item names, checked: an index the game lacks is none.
const CLUB* club_param(const NEWS_ITEM& item, int at);
const NATION* nation_param(const NEWS_ITEM& item, int at);

// A person an item names by his index at id_at and his three names from names_at.
KEYED_PERSON read_person(const NEWS_ITEM& item, int id_at, int names_at);
// A person's link of the kind while he still bears the item's names.
void link_person(COMP_TEXT* text, const KEYED_PERSON& p, const std::string& words, int32_t kind);
// A club's link by its long name (with the short name's class when asked) or short name.
TEXT_NAME long_name(const CLUB* club);
void link_long(COMP_TEXT* text, const CLUB* club);
void link_short(COMP_TEXT* text, const CLUB* club);
// A nation's long and short names, linked to its first national team.
TEXT_NAME nation_long_name(const NATION* nation);
TEXT_NAME nation_short_name(const NATION* nation);
void link_nation(COMP_TEXT* text, const NATION* nation, const TEXT_NAME& name);

// A contract's length in days (a year of 365), its years to the nearest whole one, and its
// worth as the press gives it: the signing-on fee and the wages of its whole weeks, rounded
// down to a million above 2,999,999 and to a half million above 1,000,000.
int32_t length_days(int32_t start_day, int32_t start_year, int32_t end_day, int32_t end_year);
int years_of(int32_t days);
int64_t contract_value(int32_t fee, int32_t wage, int32_t days);

// One or two reasons as a phrase: the first alone, or "<1> and <2>".
std::string joined(const std::string& first, const std::string& second);
}  // namespace conduct_news

namespace conduct_news {
// A template with numbers among its arguments, through the formatter: the tags' classes,
// then the arguments, as format_text takes them.
// ldb-wrapper: formatted 0
template <class... Args>
std::string formatted(const char* tmpl, Args... args) {
  char out[1024] = "";
  format_text(out, sizeof out, tmpl, args...);
  return out;
}
// The human-run clubs among the clubs that have the person in view.
std::vector<const CLUB*> interested_human_clubs(const STAFF* person);
// The clubs of human managers find_interested_clubs names for the person (flags, at most 30).
std::vector<const CLUB*> news_clubs(const STAFF* person, int flags);
// The clubs whose managers would read the item, each once.
void deliver_once(NEWS_ITEM* item, std::vector<const CLUB*> clubs);
}  // namespace conduct_news
