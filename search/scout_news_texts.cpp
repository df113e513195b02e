// The texts of the scout assignments' news: started (5001), an update or completed
// (5002) and the report on one player (5003), built from the item's numbers when read.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "comp/round_names.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "match/match_record.h"
#include "news/news_item.h"
#include "news/record_entries.h"
#include "people/player_description.h"
#include "people/scout_manager.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "search/player_search.h"
#include "search/player_traits.h"
#include "text/format.h"

namespace {
// Goes with __LINE__ to report_failure, so a failure report points at the check in this file that
// fired.
constexpr const char* kSource = "scout_news_texts.cpp";
// The class handed to format_text for a word that brings no grammatical class of its own: the
// default of a target that is not set or is a youth search, and the nationality in the passport
// sentence.
constexpr int kTextNoClass = 100;

// The match sentences: [class A..J][no stage, stage][win, draw, defeat].
// ldb-templates
const char* const kMatchSentences[10][2][3] = {
    {
        {"Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as an excellent signing, after watching him in {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as an excellent signing, after watching him in {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as an excellent signing, after watching him in {}<%s - team>{s} <%s - score> defeat against {}<%s - opposition team>{}."},
        {"Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as an excellent signing, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as an excellent signing, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as an excellent signing, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> defeat against {}<%s - opposition team>{}."},
    },
    {
        {"Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as a good signing, after watching him in {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as a good signing, after watching him in {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as a good signing, after watching him in {}<%s - team>{s} <%s - score> defeat against {}<%s - opposition team>{}."},
        {"Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as a good signing, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as a good signing, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as a good signing, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> defeat against {}<%s - opposition team>{}."},
    },
    {
        {"Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as an excellent prospect for the future, after watching him in {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as an excellent prospect for the future, after watching him in {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as an excellent prospect for the future, after watching him in {}<%s - team>{s} <%s - score> defeat against {}<%s - opposition team>{}."},
        {"Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as an excellent prospect for the future, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as an excellent prospect for the future, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as an excellent prospect for the future, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> defeat against {}<%s - opposition team>{}."},
    },
    {
        {"Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as a good prospect for the future, after watching him in {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as a good prospect for the future, after watching him in {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as a good prospect for the future, after watching him in {}<%s - team>{s} <%s - score> defeat against {}<%s - opposition team>{}."},
        {"Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as a good prospect for the future, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as a good prospect for the future, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as a good prospect for the future, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> defeat against {}<%s - opposition team>{}."},
    },
    {
        {"Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as a decent player, after watching him in {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as a a decent player, after watching him in {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as a decent player, after watching him in {}<%s - team>{s} <%s - score> defeat against {}<%s - opposition team>{}."},
        {"Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as a decent player, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as a decent player, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> rates <%d - age> year old {}<%s - position>{} <%s - player> as a decent player, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> defeat against {}<%s - opposition team>{}."},
    },
    {
        {"Scout <%s - scout> feels <%d - age> year old {}<%s - position>{} <%s - player> may struggle to hold down a regular place in your side, after watching him in {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> feels <%d - age> year old {}<%s - position>{} <%s - player> may struggle to hold down a regular place in your side, after watching him in {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> feels <%d - age> year old {}<%s - position>{} <%s - player> may struggle to hold down a regular place in your side, after watching him in {}<%s - team>{s} <%s - score> defeat against {}<%s - opposition team>{}."},
        {"Scout <%s - scout> feels <%d - age> year old {}<%s - position>{} <%s - player> may struggle to hold down a regular place in your side, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> feels <%d - age> year old {}<%s - position>{} <%s - player> may struggle to hold down a regular place in your side, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> feels <%d - age> year old {}<%s - position>{} <%s - player> may struggle to hold down a regular place in your side, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> defeat against {}<%s - opposition team>{}."},
    },
    {
        {"Scout <%s - scout> believes <%d - age> year old {}<%s - position>{} <%s - player> has some potential, after watching him in {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> believes <%d - age> year old {}<%s - position>{} <%s - player> has some potential, after watching him in {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> believes <%d - age> year old {}<%s - position>{} <%s - player> has some potential, after watching him in {}<%s - team>{s} <%s - score> defeat against {}<%s - opposition team>{}."},
        {"Scout <%s - scout> believes <%d - age> year old {}<%s - position>{} <%s - player> has some potential, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> believes <%d - age> year old {}<%s - position>{} <%s - player> has some potential, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> believes <%d - age> year old {}<%s - position>{} <%s - player> has some potential, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> defeat against {}<%s - opposition team>{}."},
    },
    {
        {"Scout <%s - scout> considers <%d - age> year old {}<%s - position>{} <%s - player> unlikely to improve your squad, after watching him in {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> considers <%d - age> year old {}<%s - position>{} <%s - player> unlikely to improve your squad, after watching him in {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> considers <%d - age> year old {}<%s - position>{} <%s - player> unlikely to improve your squad, after watching him in {}<%s - team>{s} <%s - score> defeat against {}<%s - opposition team>{}."},
        {"Scout <%s - scout> considers <%d - age> year old {}<%s - position>{} <%s - player> unlikely to improve your squad, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> considers <%d - age> year old {}<%s - position>{} <%s - player> unlikely to improve your squad, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> considers <%d - age> year old {}<%s - position>{} <%s - player> unlikely to improve your squad, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> defeat against {}<%s - opposition team>{}."},
    },
    {
        {"Scout <%s - scout> feels that <%d - age> year old {}<%s - position>{} <%s - player> has little to offer your squad at the present time, after watching him in {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> feels that <%d - age> year old {}<%s - position>{} <%s - player> has little to offer your squad at the present time, after watching him in {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> feels that <%d - age> year old {}<%s - position>{} <%s - player> has little to offer your squad at the present time, after watching him in {}<%s - team>{s} <%s - score> defeat against {}<%s - opposition team>{}."},
        {"Scout <%s - scout> feels that <%d - age> year old {}<%s - position>{} <%s - player> has little to offer your squad at the present time, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> victory over {}<%s - opposition team>{}.",
         "Scout <%s - scout> feels that <%d - age> year old {}<%s - position>{} <%s - player> has little to offer your squad at the present time, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> feels that <%d - age> year old {}<%s - position>{} <%s - player> has little to offer your squad at the present time, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> defeat against {}<%s - opposition team>{}."},
    },
    {
        {"Scout <%s - scout> does not recommend that you follow up your interest in <%d - age> year old {}<%s - position>{} <%s - player>, after watching him in {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
         "Scout <%s - scout> does not recommend that you follow up your interest in <%d - age> year old {}<%s - position>{} <%s - player>, after watching him in {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> does not recommend that you follow up your interest in <%d - age> year old {}<%s - position>{} <%s - player>, after watching him in {}<%s - team>{s} <%s - score> defeat against {}<%s - opposition team>{}."},
        {"Scout <%s - scout> does not recommend that you follow up your interest in <%d - age> year old {}<%s - position>{} <%s - player>, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> victory over {}<%s - opposition team>{}.",
         "Scout <%s - scout> does not recommend that you follow up your interest in <%d - age> year old {}<%s - position>{} <%s - player>, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> draw with {}<%s - opposition team>{}.",
         "Scout <%s - scout> does not recommend that you follow up your interest in <%d - age> year old {}<%s - position>{} <%s - player>, after watching him in {}<%s - team>{s} <%s - score> {}<%s - stage> defeat against {}<%s - opposition team>{}."},
    },
};

// The sentences without a match by grades: [row][without club, with club].
// ldb-templates
const char* const kGradeSentences[10][2] = {
    {"Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as an excellent signing.",
     "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> of {}<%s - club>{} as an excellent signing."},
    {"Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as an excellent prospect for the future.",
     "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> of {}<%s - club>{} as an excellent prospect for the future."},
    {"Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as a good signing.",
     "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> of {}<%s - club>{} as a good signing."},
    {"Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as a good prospect for the future.",
     "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> of {}<%s - club>{} as a good prospect for the future."},
    {"Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as a possible good signing.",
     "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> of {}<%s - club>{} as a possible good signing."},
    {"Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> as a player of some potential.",
     "Scout <%s - scout> recommends <%d - age> year old {}<%s - position>{} <%s - player> of {}<%s - club>{} as a player of some potential."},
    {"Scout <%s - scout> feels <%d - age> year old {}<%s - position>{} <%s - player> could be a useful addition to your squad.",
     "Scout <%s - scout> feels <%d - age> year old {}<%s - position>{} <%s - player> of {}<%s - club>{} could be a useful addition to your squad."},
    {"Scout <%s - scout> feels <%d - age> year old {}<%s - position>{} <%s - player> could be a useful addition to your squad in the future.",
     "Scout <%s - scout> feels <%d - age> year old {}<%s - position>{} <%s - player> of {}<%s - club>{} could be a useful addition to your squad in the future."},
    {"Scout <%s - scout> feels <%d - age> year old {}<%s - position>{} <%s - player> is unlikely to improve your squad.",
     "Scout <%s - scout> feels <%d - age> year old {}<%s - position>{} <%s - player> of {}<%s - club>{} is unlikely to improve your squad."},
    {"Scout <%s - scout> does not believe <%d - age> year old {}<%s - position>{} <%s - player> is good enough for your squad.",
     "Scout <%s - scout> does not believe <%d - age> year old {}<%s - position>{} <%s - player> of {}<%s - club>{} is good enough for your squad."},
};

// Builds a person's name from the name indexes and person number kept in the item's record. The
// callers use style 1 for the full name in the sentences and style 5 for the short name. The
// buffer starts empty, so the result is an empty string if nothing is written to it.
std::string name_of(const RECORD_VALUE& v, int style) {
  char buffer[PERSON_NAME_CAPACITY] = "";
  staff_name_from_indexes(v.first_name, v.second_name, v.common_name, buffer, sizeof buffer, style, v.person);
  return buffer;
}

// The target an item names: its word (nationality, region or competition name) and
// grammatical class; kind 0 nation, 1 region, 2 competition, 3 youth, -1 none.
struct TARGET {
  // Kinds 0 to 2 are also the first index of kTargets in scout_progress_text, so renumbering them
  // means reordering that table. Kind 3 has its own sentences, and -1 makes the started and
  // progress texts fail.
  int kind = -1;
  std::string word;
  // Callers pass this twice to format_text, once for the {} before the word and once for the {}
  // after it, so it must belong to the same word as the one stored above.
  int cls = kTextNoClass;
  int32_t link = -1;  // the competition of a competition target
};

// Takes the first target that holds, in the order nation, region, competition, youth. With nation
// -1, region 3 and competition 12 the result is region 3, and the competition is ignored. A nation
// number that nation_at does not resolve falls through to the later tests. If nothing holds, kind
// stays -1.
TARGET target_of(int32_t nation, int32_t region, int32_t competition, int32_t youth) {
  TARGET t;
  // One buffer serves the three kinds of word. It starts empty, so a youth target or no target
  // leaves the word empty.
  char word[REGION_NAME_MIN] = "";
  // Number 0 counts as a real nation here, so an item without a nation has to carry a negative
  // number. The same holds for the competition below, whereas a region counts from 1 to 14 and 0
  // means none.
  if (const NATION* n = nation >= 0 ? nation_at(nation) : nullptr) {
    nationality_word(n, word, sizeof word, 0);
    t.kind = 0;
    t.cls = n->nationality_class;
  } else if (region >= 1 && region <= 14) {
    region_name(region, word, sizeof word, -1);
    t.kind = 1;
    t.cls = region_name_class(region);
  } else if (const COMP_RECORD* c = competition >= 0 ? comp_at(competition) : nullptr) {
    // snprintf cuts a competition name that is longer than the buffer and still ends it with a
    // zero byte.
    std::snprintf(word, sizeof word, "%s", c->name);
    t.kind = 2;
    t.cls = c->name_class;
    t.link = competition;
  } else if (youth) {
    // A youth search has no word to name. The texts use fixed phrases for it, and word and cls
    // keep their defaults.
    t.kind = 3;
  }
  t.word = word;
  return t;
}

// The parameters every assignment item begins with: the slot and the scout.
struct HEAD {
  int slot = -1;
  RECORD_VALUE scout{};
  std::string scout_name;
};

// Reads the slot and then the scout's record, moving the caller's position past both. The three
// text functions carry on reading from that position, so this has to run before they read anything
// else, and it must consume exactly what the item's writer put first.
HEAD read_head(const NEWS_ITEM* item, int* at) {
  HEAD h;
  h.slot = item->get_param(static_cast<int8_t>((*at)++));
  unpack_value_record(item, at, &h.scout);
  // Style 1 is the form put into the sentences. add_links and the report look for this same string
  // when they link the scout, so the two must not drift apart.
  h.scout_name = name_of(h.scout, 1);
  return h;
}

// The scout's name links to him while he is who the item says; the target word to the
// search slot while he still holds it.
void add_links(COMP_TEXT* text, const HEAD& head, const std::string& target_word) {
  // The links are given as words of the text, so the callers set the text first and pass the very
  // strings they formatted into it.
  link_record_person(text, head.scout_name.c_str(), head.scout);
  // The slot comes from a stored item, so it is checked against the range 0 to SEARCH_SLOTS - 1,
  // and the manager against null, before the search is fetched. In either failing case s is null
  // and the target word stays plain.
  const PLAYER_SEARCH* s = scout_manager && head.slot >= 0 && head.slot < SEARCH_SLOTS
                               ? scout_manager->get_search(head.slot)
                               : nullptr;
  const STAFF* now = s ? s->get_scout() : nullptr;
  // A slot can have passed to another scout since the item was written. Comparing the slot's
  // present scout with the person in the item keeps an old item from opening somebody else's
  // search. An empty target word is not linked either.
  if (now && now->id == head.scout.person && !target_word.empty())
    text->add_link(target_word.c_str(), LINK_PLAYER_SEARCH, head.slot);
}

// The line is a parameter so that the report names the calling function's check; __LINE__ used in
// here would give the same number for the three callers. On false the callers return 0 without
// having touched the text.
bool text_arguments(const NEWS_ITEM* item, COMP_TEXT* text, int line) {
  if (item && text) return true;
  report_failure(kSource, line);
  return false;
}

// Turns the grades c and f into the first index of kMatchSentences; the order of the tests is the
// ranking. Grades 4 and 5 give class 0, an excellent signing, while 3 and 4 miss the first three
// tests and give class 3, a good prospect. For 2 and 3 the test of c comes first and gives class
// 5, so f no longer counts. Grades that match no test, such as 0 and 0, end in class 9.
int match_class(int c, int f) {
  if (c == 5 || (c == 4 && f == 5)) return 0;
  if (c == 4 || (c == 3 && f == 5)) return 1;
  // From here on c is at most 3 for grades up to 5, and at most 2 when f is 5, since the pairs 4
  // with 5 and 3 with 5 have already returned. That is why a test of f alone is enough for the
  // prospect sentences.
  if (f == 5) return 2;
  if (f == 4) return 3;
  if (c == 3) return 4;
  if (c == 2) return 5;
  if (f == 3) return 6;
  if (c == 1) return 7;
  if (f == 2) return 8;
  return 9;
}

// Row of kGradeSentences for a player reported without a match. The tests go down from 5 and try c
// before f at the same grade, so the higher of the two grades decides and c wins a tie. Grades 2
// and 3 give row 5, some potential, where match_class gives class 5, may struggle. The two
// functions rank differently and each fits its own table, so they cannot be swapped.
int grade_row(int c, int f) {
  if (c == 5) return 0;
  if (f == 5) return 1;
  if (c == 4) return 2;
  if (f == 4) return 3;
  if (c == 3) return 4;
  if (f == 3) return 5;
  if (c == 2) return 6;
  if (f == 2) return 7;
  if (c == 1) return 8;
  return 9;
}
}  // namespace

// Returns 1 with the text set, or 0 when an argument is null or the item names no target. With
// body 0 it writes the headline, which gets no links; otherwise it writes the sentence and links
// the scout and the target.
int scout_started_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!text_arguments(item, text, __LINE__)) return 0;
  int at = 0;
  const HEAD head = read_head(item, &at);
  auto param = [&]() { return item->get_param(static_cast<int8_t>(at++)); };
  // The item's order after the head is nation, region, competition, youth. Separate declarators
  // are evaluated from left to right, which this reading depends on. As arguments of one call the
  // four reads would have no fixed order.
  const int32_t nation = param(), region = param(), competition = param(), youth = param();
  const TARGET t = target_of(nation, region, competition, youth);
  // The text is emptied before the target is checked, so a failure here leaves an empty text and
  // not what the object held before.
  text->clear();
  if (t.kind < 0) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  char out[600] = "";
  // What add_links will turn into the link to the search. For a youth target the word is empty and
  // the branch below puts its own phrase here.
  std::string linked = t.word;
  if (!body) {
    // format_text takes the classes for the {} marks first and the values for the <%...> marks
    // after them, each group in template order. This headline has two {} and one value, hence the
    // class twice and then the word. The other calls keep to the same scheme.
    if (t.kind == 0) format_text(out, sizeof out, "{}<%s - nationality>{} search started", t.cls, t.cls, t.word.c_str());
    else if (t.kind == 1) format_text(out, sizeof out, "{}<%s - regionality>{} search started", t.cls, t.cls, t.word.c_str());
    else if (t.kind == 2) format_text(out, sizeof out, "{}<%s - competition>{} search started", t.cls, t.cls, t.word.c_str());
    else format_text(out, sizeof out, "Youth search started");
    text->set_text(out);
    return 1;
  }
  const char* scout = head.scout_name.c_str();
  if (t.kind == 0)
    format_text(out, sizeof out,
                "Scout <%s - scout> has started his {}<%s - nationality>{} search, and will report back with his findings.",
                t.cls, t.cls, scout, t.word.c_str());
  else if (t.kind == 1)
    format_text(out, sizeof out,
                "Scout <%s - scout> has started his {}<%s - regionality>{} search, and will report back with his findings.",
                t.cls, t.cls, scout, t.word.c_str());
  else if (t.kind == 2)
    format_text(out, sizeof out,
                "Scout <%s - scout> has started his {}<%s - competition>{} search, and will report back with his findings.",
                t.cls, t.cls, scout, t.word.c_str());
  else {
    // The phrase is formatted by itself first, so that the same characters go into the sentence
    // and into linked. Writing it straight into the sentence would leave no separate string to
    // link.
    char words[100];
    format_text(words, sizeof words, "search for youth players");
    linked = words;
    format_text(out, sizeof out,
                "Scout <%s - scout> has started his <%s - search for youth players>, and will report back with his findings.",
                scout, words);
  }
  text->set_text(out);
  // Comes after set_text because the links refer to words of the finished text.
  add_links(text, head, linked);
  return 1;
}

// Works as scout_started_text does, with two more parameters between the head and the target: the
// number of players found and whether the search is completed. Body 0 gives the headline, which
// depends on completed but not on the number.
int scout_progress_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!text_arguments(item, text, __LINE__)) return 0;
  int at = 0;
  const HEAD head = read_head(item, &at);
  // These two are read one statement at a time and before the target numbers. Leaving one out
  // would shift the parameters that follow, and a count would be taken for a nation.
  const int32_t n = item->get_param(static_cast<int8_t>(at++));
  const bool completed = item->get_param(static_cast<int8_t>(at++)) != 0;
  auto param = [&]() { return item->get_param(static_cast<int8_t>(at++)); };
  const int32_t nation = param(), region = param(), competition = param(), youth = param();
  const TARGET t = target_of(nation, region, competition, youth);
  text->clear();
  if (t.kind < 0) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  char out[600] = "";
  const char* w = t.word.c_str();
  const int c = t.cls;
  if (!body) {
    if (t.kind == 0)
      format_text(out, sizeof out, completed ? "{}<%s - nationality>{} search completed" : "{}<%s - nationality>{} search update", c, c, w);
    else if (t.kind == 1)
      format_text(out, sizeof out, completed ? "{}<%s - regionality>{} search completed" : "{}<%s - regionality>{} search update", c, c, w);
    else if (t.kind == 2)
      format_text(out, sizeof out, completed ? "{}<%s - competition>{} search completed" : "{}<%s - competition>{} search update", c, c, w);
    else
      format_text(out, sizeof out, completed ? "Youth search completed" : "Youth scout update");
    text->set_text(out);
    return 1;
  }
  const char* scout = head.scout_name.c_str();
  // The column of the sentence tables: 0 for none, 1 for one, 2 for more. A negative number counts
  // as none, so the column stays within the table.
  const int form = n <= 0 ? 0 : n == 1 ? 1 : 2;
  std::string linked = t.word;
  // Youth has kind 3 and no row in kTargets, which has rows for 0 to 2. A kind of -1 has returned
  // before this point.
  if (t.kind <= 2) {
    // [nation, region, competition][update, completed][none, one, more]
    // ldb-templates
    static const char* const kTargets[3][2][3] = {
        {{"Scout <%s - scout> has not found any suitable players so far in his {}<%s - nationality>{} search.",
          "Scout <%s - scout> has only found one suitable player so far in his {}<%s - nationality>{} search.",
          "Scout <%s - scout> has found <%d - number> suitable players so far in his {}<%s - nationality>{} search."},
         {"Scout <%s - scout> has completed his {}<%s - nationality>{} search, but was unable to find any suitable players.",
          "Scout <%s - scout> has completed his {}<%s - nationality>{} search, but only found one suitable player.",
          "Scout <%s - scout> has completed his {}<%s - nationality>{} search, after finding <%d - number> suitable players."}},
        {{"Scout <%s - scout> has not found any suitable players so far in his {}<%s - regionality>{} search.",
          "Scout <%s - scout> has only found one suitable player so far in his {}<%s - regionality>{} search.",
          "Scout <%s - scout> has found <%d - number> suitable players so far in his {}<%s - regionality>{} search."},
         {"Scout <%s - scout> has completed his {}<%s - regionality>{} search, but was unable to find any suitable players.",
          "Scout <%s - scout> has completed his {}<%s - regionality>{} search, but only found one suitable player.",
          "Scout <%s - scout> has completed his {}<%s - regionality>{} search, after finding <%d - number> suitable players."}},
        {{"Scout <%s - scout> has not found any suitable players so far in his {}<%s - competition>{} search.",
          "Scout <%s - scout> has only found one suitable player so far in his {}<%s - competition>{} search.",
          "Scout <%s - scout> has found <%d - number> suitable players so far in his {}<%s - competition>{} search."},
         {"Scout <%s - scout> has completed his {}<%s - competition>{} search, but was unable to find any suitable players.",
          "Scout <%s - scout> has completed his {}<%s - competition>{} search, but only found one suitable player.",
          "Scout <%s - scout> has completed his {}<%s - competition>{} search, after finding <%d - number> suitable players."}}};
    // For a competition target, completed, with 3 players found, this picks kTargets[2][1][2],
    // "has completed his ... search, after finding 3 suitable players". The bool serves as index 0
    // or 1.
    const char* tmpl = kTargets[t.kind][completed][form];
    // The values must follow the order in which the sentence names them. Columns 0 and 1 have no
    // number. In column 2 the completed sentence names the target before the number, and the
    // update names the number first. Swapping them would give a %d mark a pointer and a %s mark a
    // number.
    if (form < 2) format_text(out, sizeof out, tmpl, c, c, scout, w);
    else if (completed) format_text(out, sizeof out, tmpl, c, c, scout, w, n);
    else format_text(out, sizeof out, tmpl, c, c, scout, n, w);
  } else {
    char words[100];
    format_text(words, sizeof words, "youth search");
    // The youth target's own word is empty and add_links skips empty words, so without this the
    // search would get no link.
    linked = words;
    // ldb-templates
    static const char* const kYouth[2][3] = {
        {"Scout <%s - scout> has not found any suitable players so far in his <%s - youth search>.",
         "Scout <%s - scout> has only found one suitable player so far in his <%s - youth search>.",
         "Scout <%s - scout> has found <%d - number> suitable players so far in his <%s - youth search>."},
        {"Scout <%s - scout> has completed his <%s - youth search>, but was unable to find anyone suitable.",
         "Scout <%s - scout> has completed his <%s - youth search>, but was only able to find one suitable player.",
         "Scout <%s - scout> has completed his <%s - youth search>, after finding <%d - number> suitable players."}};
    // Same choice as for the other targets, without the target index and without classes, since
    // the youth sentences contain no {} marks.
    const char* tmpl = kYouth[completed][form];
    if (form < 2) format_text(out, sizeof out, tmpl, scout, words);
    else if (completed) format_text(out, sizeof out, tmpl, scout, words, n);
    else format_text(out, sizeof out, tmpl, scout, n, words);
  }
  text->set_text(out);
  add_links(text, head, linked);
  return 1;
}

// Writes the report on one player. The body is put together in parts: the position or style word,
// then a sentence about the watched match or one by grades with his traits, then the work permit,
// and the links last. Unlike the other two texts it accepts an item without a target, which then
// shows only in the headline. It returns 0 only for null arguments.
int scout_report_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!text_arguments(item, text, __LINE__)) return 0;
  int at = 0;
  // Shares at with read_head and the unpack calls below. Single parameters and whole records are
  // therefore read with one running position, and the order of the statements down to style is the
  // layout of the item.
  auto param = [&]() { return item->get_param(static_cast<int8_t>(at++)); };
  const HEAD head = read_head(item, &at);
  const int age = param();
  const int position = param();
  RECORD_VALUE player{};
  unpack_value_record(item, &at, &player);
  // A null club is allowed for. The sentence without a club is used then, and the traits are left
  // out.
  const CLUB* club = club_at(param());
  const int c = param(), f = param();
  const int32_t nation = param(), region = param(), competition = param(), youth = param();
  // Decides two things: whether a match record follows further on in the item, and whether the
  // body uses the match sentence or the one by grades.
  const bool seen = param() != 0;
  const bool reserve = param() != 0;
  const int type = param();
  const int permit = param(), obtainable = param();
  // The two sets are cut to their low 16 bits. Both being 0 means there is nothing to say about
  // his character.
  const uint16_t strong = static_cast<uint16_t>(param()), weak = static_cast<uint16_t>(param());
  RECORD_MATCH match{};
  // The braces set the competition to 0, which would pass the test for a real competition below,
  // so none is marked with -1.
  match.competition = -1;
  // The match record is in the item only when seen is set. Unpacking it regardless would move the
  // position past the marker and the style, and skipping it when present would read match data as
  // the marker.
  if (seen) unpack_match_record(item, &at, &match);
  // The style that follows counts only if this parameter holds the marker. Without it, marked is
  // false and the plain position is used.
  const bool marked = param() == SCOUT_STYLE_MARKER;
  const uint32_t style = static_cast<uint32_t>(param());
  text->clear();
  const std::string full = name_of(player, 1), short_name = name_of(player, 5);
  char out[1600] = "";
  if (!body) {
    // The target is worked out only for the headline, as the body does not mention it.
    const TARGET t = target_of(nation, region, competition, youth);
    // A type other than 0 names the player and ignores the target. With type 0 the target gives
    // the wording, and an item without one falls to the plain "Recommended player" instead of a
    // failure.
    if (type != 0) format_text(out, sizeof out, "Scout report on <%s - player name eg Dellow>", short_name.c_str());
    else if (t.kind == 0)
      format_text(out, sizeof out, "Recommended player in {}<%s - nationality>{} search", t.cls, t.cls, t.word.c_str());
    else if (t.kind == 1)
      format_text(out, sizeof out, "Recommended player in {}<%s - regionality>{} search", t.cls, t.cls, t.word.c_str());
    else if (t.kind == 2)
      format_text(out, sizeof out, "Recommended player in {}<%s - competition>{} search", t.cls, t.cls, t.word.c_str());
    else if (t.kind == 3)
      format_text(out, sizeof out, "Recommended youth player");
    else
      format_text(out, sizeof out, "Recommended player");
    text->set_text(out);
    link_record_person(text, short_name.c_str(), player);
    return 1;
  }
  // 1. The position, or the style of a good player.
  char pos[64] = "";
  int pos_cls = player_position_description(position, pos, sizeof pos);
  // The style replaces the position only for grades c from 3 to 5. A player with c 2 and f 5 is
  // still described by his position, even with the marker present.
  if (marked && c >= 3 && c <= 5) {
    // A separate buffer, so that an empty style leaves the position as it was.
    char styled[64] = "";
    const int cls = player_style_description(player.person, position, style, styled, sizeof styled, pos_cls);
    if (styled[0]) {
      std::snprintf(pos, sizeof pos, "%s", styled);
      // Word and class change together, because the class is what the {} marks around the word are
      // formatted with.
      pos_cls = cls;
    }
  }
  const char* scout = head.scout_name.c_str();
  std::string body_text;
  // Holds the text to link with the link's type and number. The links wait here because the text
  // is not set until the traits and the permit paragraph have been added. The strings are copies,
  // which matters for club_text, a local array that is gone when its block ends.
  std::vector<std::pair<std::string, std::pair<int32_t, int32_t>>> links;
  if (seen) {
    // 2, 3. The match sentence.
    SCOUT_MATCH_WORDS words;
    scout_match_words(match, reserve, 0, &words);
    // Used directly as the last index of kMatchSentences, so it has to be 0 for a win, 1 for a
    // draw and 2 for a defeat, as seen from the side the player was watched in.
    const int result = words.result;
    const CLUB* team = words.team;
    const CLUB* other = words.other;
    const char* score = words.score;
    const char* team_text = words.team_text;
    const char* other_text = words.other_text;
    const char* stage = words.stage;
    const int tc = words.team_class, oc = words.other_class, sc = words.stage_class;
    // Must be exactly 0 or 1, since it is the middle index of the table and also decides which
    // list of arguments fits the template.
    const int has_stage = stage[0] ? 1 : 0;
    const char* tmpl = kMatchSentences[match_class(c, f)][has_stage][result];
    // The sentences with a stage have one more {} and one more value than the others. Their seven
    // classes are two for the position, two for the team, one for the stage and two for the
    // opposition. The list without a stage has six, and using it with the wrong template would
    // shift the arguments after the team.
    if (has_stage)
      format_text(out, sizeof out, tmpl, pos_cls, pos_cls, tc, tc, sc, oc, oc, scout, age, pos, full.c_str(), team_text,
                  score, stage, other_text);
    else
      format_text(out, sizeof out, tmpl, pos_cls, pos_cls, tc, tc, oc, oc, scout, age, pos, full.c_str(), team_text, score,
                  other_text);
    body_text = out;
    // The team may be null, and then its name stays plain text. The unary plus makes a plain value
    // of the member, so the pair is not built from a reference to the record's field.
    if (team) links.push_back({team_text, {LINK_CLUB, +team->id}});
    if (other) links.push_back({other_text, {LINK_CLUB, +other->id}});
    // The stage leads to the competition only for a match that is not a reserve match and has a
    // competition number; otherwise the word appears without a link.
    if (has_stage && !reserve && match.competition >= 0) links.push_back({stage, {LINK_COMPETITION, +match.competition}});
    const int32_t stored = match.stored_match;
    const DATE when = match.date;
    // The stored number alone does not prove that the store still holds this match. The score is
    // linked only if the entry agrees on both clubs, the day of the year and the year; if not, it
    // remains plain text.
    if (stored >= 0 && match_stats_store &&
        match_stats_store->is_match_of(stored, match.club, match.opponent, static_cast<int16_t>(when.get_day_of_year()),
                                       static_cast<int16_t>(when.get_year())))
      links.push_back({score, {LINK_MATCH, stored}});
  } else {
    // 4. The sentence by grades, with his club when he has one, and what the scout
    // noticed of his character.
    const int row = grade_row(c, f);
    if (club) {
      char club_text[100] = "";
      club_name(club, 0, club_text, sizeof club_text, 1, 0);
      const int cc = club->short_name_class;
      // The template with a club has two more {} marks and one more value, the club's name at the
      // end, so its argument list differs from the one in the other branch.
      format_text(out, sizeof out, kGradeSentences[row][1], pos_cls, pos_cls, cc, cc, scout, age, pos, full.c_str(),
                  club_text);
      links.push_back({club_text, {LINK_CLUB, +club->id}});
    } else {
      format_text(out, sizeof out, kGradeSentences[row][0], pos_cls, pos_cls, scout, age, pos, full.c_str());
    }
    body_text = out;
    // The traits need the club's reputation, so a player without a club gets none even when the
    // item holds some.
    if (club && (strong || weak)) {
      char traits[1200] = "";
      // The scout's short name is a temporary string that lasts until this statement ends, long
      // enough for the call to read it.
      describe_player_traits(strong, weak, club->reputation, age, traits, sizeof traits,
                             name_of(head.scout, 5).c_str(), short_name.c_str());
      // The traits become a paragraph of their own after a blank line. An empty description adds
      // nothing, so no stray blank lines appear.
      if (traits[0]) body_text += std::string("\n\n") + traits;
    }
  }
  // 5. The work permit.
  out[0] = '\0';
  // The tests run from the best prospect to the worst for permit 1. With obtainable 0, grades 2
  // and 4 give "some problems", because one grade of 4 is enough, while 3 and 3 give "difficulty".
  // Permit 2 is the passport case, and other values add no paragraph.
  if (permit == 1 && obtainable)
    format_text(out, sizeof out, "\n\nHe believes the player would have no problem getting a work permit if required.");
  else if (permit == 1 && (c >= 4 || f >= 4))
    format_text(out, sizeof out, "\n\nUnfortunately, he believes the player would have some problems attaining a work permit.");
  else if (permit == 1)
    format_text(out, sizeof out, "\n\nHe also believes the player would have difficulty attaining a work permit.");
  else if (permit == 2) {
    // The item keeps only the permit number, so the nationality is looked up from the player's
    // database record when the text is read.
    char nationality[100] = "";
    second_passport_word(staff_at(player.person), nationality, sizeof nationality);
    format_text(out, sizeof out,
                "\n\n<%s - player name eg Corvane> would not require a work permit because he holds {an}<%s - nationality name eg Italian>{} passport.",
                kTextNoClass, kTextNoClass, short_name.c_str(), nationality);
  }
  body_text += out;
  // Set once, with the parts joined, and before the linking below, which refers to words in it.
  text->set_text(body_text.c_str());
  // 6. The names link to the people while they are who the item says.
  link_record_person(text, full.c_str(), player);
  // The main sentence has the full name and the passport sentence the short one, so both spellings
  // are linked to the same person.
  link_record_person(text, short_name.c_str(), player);
  link_record_person(text, scout, head.scout);
  // Adds the collected links in the order they were found: team, opposition, stage and score for a
  // match, or the club alone for the sentence by grades.
  for (const auto& l : links) text->add_link(l.first.c_str(), l.second.first, l.second.second);
  return 1;
}
