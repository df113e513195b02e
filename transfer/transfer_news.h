// What every transfer news item shares: the people, clubs and offers it names by number, and
// the words and links its texts make of them when a manager reads it.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "comp/text_names.h"
#include "news/news_item.h"

class COMP_TEXT;
struct CLUB;
struct STAFF;
struct TRANSFER_OFFER;
class TRANSFER_MANAGER;

namespace transfer_news {
constexpr int kMostListed = 3;  // exchange players an item names

int32_t club_id(const CLUB* c);

// A person an item names from its person key: his names as kept, and himself while he
// still bears them (only then is he linked).
struct KEYED_PERSON {
  int32_t id = -1;
  std::string full, short_name;
  const STAFF* still = nullptr;
};
KEYED_PERSON read_person(const NEWS_ITEM& item, int at);
void link_person(COMP_TEXT* text, const KEYED_PERSON& p, const std::string& words);
void link_club(COMP_TEXT* text, const CLUB* club, const TEXT_NAME& name);
// The club's long name with the class of its long name, or (short_class) of its short name.
TEXT_NAME long_club_name(const CLUB* club, bool short_class = false);

// The person and the two clubs a text names, with the clubs' short names.
struct DEAL_NAMES {
  KEYED_PERSON person;
  const CLUB* first;
  const CLUB* second;
  TEXT_NAME first_name, second_name;
};
DEAL_NAMES read_deal(const NEWS_ITEM& item, int person_at, int first_at, int second_at);

// Money in the display currency, cut to the capacity a text gives its amount.
std::string money_text(int64_t amount, int capacity = 50);
// An amount as an item parameter, held within 32 bits.
int32_t money_param(int64_t amount);
// The day of year and year as a long date (with its weekday), cut to 200 bytes; empty for
// a day that is none of the year's.
std::string date_text(int32_t day, int32_t year, bool weekday = true);
// The exchange players as a list: one, two or three by name, more by their count in words;
// the named ones (at most three) go to named.
std::string player_list(const NEWS_ITEM& item, int count_at, std::vector<KEYED_PERSON>* named);
// The offer's exchange players from parameter at: their count, then the first three keys.
void put_exchange(NEWS_ITEM* item, int at, const TRANSFER_OFFER& o);
// An item about the offer's deal: the person's key from 0, the buying club at 4, the club
// of his contract at 5 (-1 none).
NEWS_ITEM deal_item(int32_t type, const TRANSFER_OFFER& o);
// An item about an exchange player of the deal: the selling club at 0, the buying club at
// 1, the person's key from 2, the player's from 6, the new fee at 10 and the old at 11.
NEWS_ITEM exchange_item(int32_t type, const TRANSFER_OFFER& o, const STAFF* player, int32_t new_fee);
// The club the item names at the index; none for an index the game lacks.
const CLUB* club_param(const NEWS_ITEM& item, int at);
// The item for the human manager of each club in turn.
void deliver(NEWS_ITEM* item, const std::vector<const CLUB*>& clubs);

// A placeholder's words, and the class the tags around them take (100 for a person or an
// amount).
struct WORDS {
  std::string text;
  int cls = 100;
};
WORDS words_of(const TEXT_NAME& name);
// The template with its placeholders' words in order: a tag takes the class of the words it
// opens, else of the words it follows. The empty text for no template.
// ldb-wrapper-words: fill_words 0
std::string fill_words(const char* tmpl, std::initializer_list<WORDS> words);
// The words of a text's placeholders by letter, for templates that name theirs in a code of
// letters (one a placeholder, in order).
class LETTERS {
 public:
  void set(char letter, std::string words, int cls = 100);
  void set(char letter, const TEXT_NAME& name);
  std::string say(const char* codes, const char* tmpl) const;

 private:
  WORDS words_[128];
};
// A template and the letters of its words.
struct LINE {
  const char* codes;
  const char* text;
};
// The first paragraph set, the others appended; an empty one is left out.
void set_paragraphs(COMP_TEXT* text, std::initializer_list<std::string> paragraphs);

// The headline of the words, its person linked; 1, as a text operation answers.
int person_headline(COMP_TEXT* text, const std::string& words, const KEYED_PERSON& p);

// The offer an item names by slot (id_at) and serial (the next parameter) as a text finds
// it: its state while the slot still holds it; 0 once the slot holds another offer for the
// person from the club (a new bid); 4 once it is gone.
int32_t offer_fate(TRANSFER_MANAGER* market, const NEWS_ITEM& item, int id_at, int32_t person, int32_t club);
// The state stored at state_at: while it is 0 (unanswered), the offer's own state once it
// has one, written into the reader's copy too.
int32_t answered_state(TRANSFER_MANAGER* market, const NEWS_ITEM& item, int id_at, int state_at);

// The manager the text is read by, and whether he runs the club.
const STAFF* reader();
bool reader_runs(const CLUB* club);
// The reader's stored copy of the item takes the value at the index.
void write_back(const NEWS_ITEM& item, int index, int32_t value);
}  // namespace transfer_news
