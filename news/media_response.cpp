// The manager's answer to a press story: the question, the answers and their record.
#include "news/media_response.h"

#include <cstring>

#include "database/database.h"
#include "news/media.h"
#include "news/news.h"
#include "news/news_item.h"
#include "news/press_names.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {
constexpr int32_t kPraiseStory = 3037, kRumourStory = 4028, kRumourKind = 31;

// Both ends belong to the range, so a row for a single kind repeats it as first and last.
bool kind_in(int kind, int first, int last) { return kind >= first && kind <= last; }

// The answers by the kinds they are given to.
struct ANSWER_WORDS {
  // The first row that holds the kind wins. The ranges do not overlap except for the closing 0 to
  // 255, which takes whatever the rows above it leave; a row added after that one would not be
  // reached.
  uint8_t first, last;
  const char* positive;
  const char* negative;
};
// ldb-templates
constexpr ANSWER_WORDS kAnswerWords[] = {
    {3, 3, "He will feature in my plans", "He is surplus to requirements"},
    {10, 10, "Deny rift", "Admit rift"},
    {33, 34, "Deny rift", "Admit rift"},
    {31, 31, "Deny rumour", "Confirm rumour"},
    {40, 52, "Build up praise", "Play down praise"},
    {60, 61, "Defend Team", "Criticise Team"},
    {63, 63, "We will survive", "We live in hope"},
    {64, 65, "We are challengers", "We were never challengers"},
    {66, 66, "We will be challenging", "We have no expectation anyway"},
    {67, 67, "We are building for the future", "We need to improve"},
    {68, 68, "We will be in the final reckoning", "We have no expectation anyway"},
    {82, 82, "Blame team", "Blame player"},
    {90, 90, "We are are challengers", "We have no expectation"},
    {91, 91, "We will be challengers", "We need time to gel"},
    {92, 92, "We can conquer", "We are not yet good enough"},
    {93, 93, "We are challengers", "Play down talk of winning it"},
    {98, 98, "We are challengers", "Play down talk of winning it"},
    {95, 95, "We are challengers", "Play down talk of going up"},
    {96, 96, "We will stay up", "We are still in trouble"},
    {97, 97, "We are challengers", "Deny ambition for title"},
    {99, 99, "We are challengers", "Deny ambition for title"},
    {0, 255, "Defend Player", "Criticise Player"},
};

// The questions by kind: the press's, and a named pundit's where he may ask.
struct PROMPT_WORDS {
  // Searched in the same way as the answers, with a catch-all row that has to stay last. The words
  // inside a placeholder matter: media_response_prompt looks for "Nation" and "continent" in them,
  // in that exact case, to choose the value, and puts the person's name into any other
  // placeholder.
  uint8_t first, last;
  const char* press;
  // Null where the question has the press's wording alone; the person is then the subject of the
  // story and not the one who asks.
  const char* pundit;
};
// ldb-templates
constexpr PROMPT_WORDS kPrompts[] = {
    {1, 1, "The media have questioned <%s - Player Name>{s} loyalty to the club.\n\nChoose your response to them", nullptr},
    {3, 3, "The media have suggested that <%s - Player Name>{} is out of favour.\n\nChoose your response to them", nullptr},
    {6, 6, "The media have speculated that <%s - Player Name> is too indisciplined for first team football.\n\nChoose your response to them", nullptr},
    {7, 7, "The media have questioned whether <%s - Player Name>{} is ready for first team football.\n\nChoose your response to them", nullptr},
    {8, 8, "The media have questioned the effect of <%s - Player Name>{} lax attitude towards training.\n\nChoose your response to them", nullptr},
    {9, 9, "The media have questioned the wisdom of signing <%s - Player Name>.\n\nChoose your response to them", nullptr},
    {10, 10, "The media have indicated that <%s - Player Name>{} was unhappy at being substituted.\n\nChoose your response to them", nullptr},
    {12, 12, "The media have questioned whether <%s - Player Name> is giving his all during matches since deciding to leave the club.\n\nChoose your response to them", nullptr},
    {13, 13, "The media have accused <%s - Player Name>{} of complacency.\n\nChoose your response to them", nullptr},
    {17, 17, "The media have accused <%s - Player Name>{} of under-achieving this season.\n\nChoose your response to them", nullptr},
    {30, 30, "The media quoted <%s - Player Name> as questioning his teammates ability.\n\nChoose your response to them", nullptr},
    {31, 31, "The media have speculated that <%s - Player Name> may be leaving the club in the near future.\n\nChoose your response to them", nullptr},
    {32, 32, "The media quoted <%s - Player Name> as insulting the clubs fans.\n\nChoose your response to them", nullptr},
    {33, 33, "The media have indicated that there is a rift between yourself and <%s - Player Name>.\n\nChoose your response to them", nullptr},
    {34, 34, "The media have quoted <%s - Player Name> as saying there is a rift between you.\n\nChoose your response to them", nullptr},
    {35, 35, "<%s - Player Name>{} has gone public and complained of being left out of your squad.\n\nChoose your response to the press", nullptr},
    {40, 52, "The media have been praising <%s - Player Name>{s} ability.\n\nChoose your response to them", nullptr},
    {60, 60, "The club's supporters have been complaining about the clubs recent performances.\n\nChoose your response to them", nullptr},
    {61, 61, "Your supporters are reported to have lost patience with the team after the last result.\n\nChoose your response to them", nullptr},
    {63, 63, "The media have tipped your team for the drop.\n\nChoose your response to them",
     "<%s - staff name> has tipped your team for the drop.\n\nChoose your response to him"},
    {64, 64, "The media have been writing off your chances of promotion.\n\nChoose your response to them",
     "<%s - staff name> has written off your chances of promotion.\n\nChoose your response to him"},
    {65, 65, "The media have been writing off your chances of winning the title.\n\nChoose your response to them",
     "<%s - staff name> has written off your chances of winning the title.\n\nChoose your response to him"},
    {93, 93, "The media have been writing off your chances of winning the title.\n\nChoose your response to them",
     "<%s - staff name> has written off your chances of winning the title.\n\nChoose your response to him"},
    {66, 66, "The media have written off your chances of silverware this season.\n\nChoose your response to them",
     "<%s - staff name> has written off your chances of silverware this season.\n\nChoose your response to him"},
    {67, 67, "The media have labelled your team 'boring'.\n\nChoose your response to them",
     "<%s - staff name> has labelled your team 'boring'.\n\nChoose your response to him"},
    {68, 68, "The media have written off {}<%s - Nation eg England>{s} chances.\n\nChoose your response to them",
     "<%s - staff name> has written off {}<%s - Nation eg England>{s} chances.\n\nChoose your response to him"},
    {82, 82, "The media have accused your team of failing to provide chances for <%s - Player Name>.\n\nChoose your response to them", nullptr},
    {90, 90, "The media are tipping {}<%s - Nation eg England>{} for glory.\n\nChoose your response to them",
     "<%s - staff name> has tipped {}<%s - Nation eg England>{} for glory.\n\nChoose your response to him"},
    {91, 91, "The media expect your purchases to bring immediate results.\n\nChoose your response to them", nullptr},
    {92, 92, "The media have tipped your team to conquer {}<%s continent eg Africa>{}.\n\nChoose your response to them",
     "<%s - staff name> has tipped your team to conquer {}<%s continent eg Africa>{}.\n\nChoose your response to him"},
    {95, 95, "The media have tipped your team for promotion.\n\nChoose your response to them",
     "<%s - staff name> has tipped your team for promotion.\n\nChoose your response to him"},
    {96, 96, "The media have tipped your team to escape the drop.\n\nChoose your response to them",
     "<%s - staff name> has tipped your team to escape the drop.\n\nChoose your response to him"},
    {97, 99, "The media have been discussing your chances of winning the title.\n\nChoose your response to them",
     "<%s - staff name> has been discussing your chances of winning the title.\n\nChoose your response to him"},
    {0, 255, "The media have questioned <%s - Player Name>{s} ability.\n\nChoose your response to them", nullptr},
};
}  // namespace

MEDIA_RESPONSE media_response_of(const NEWS_ITEM& item) {
  MEDIA_RESPONSE r;
  const bool club_story = item.type == NEWS_CLUB_STORY;
  // A club story keeps its person in parameter 15 and the name references in 16 to 18; the other
  // items use 0 and 1 to 3. The club is in parameter 4 for both.
  const int first = club_story ? 15 : 0;
  r.person = item.get_param(static_cast<int8_t>(first));
  for (int i = 0; i < 3; ++i) r.names[i] = item.get_param(static_cast<int8_t>(first + 1 + i));
  r.club = item.get_param(4);
  // A rumour item has no kind read from it: it is given 31, the kind that answer_person_story
  // handles in a branch of its own. The place of the kind and that of the answer both depend on
  // the item's type, so this line and the next have to change together.
  r.kind = item.type == kPraiseStory ? item.get_param(5) : item.type == kRumourStory ? kRumourKind : item.get_param(9);
  r.answer_param = item.type == kPraiseStory ? 13 : item.type == kRumourStory ? 7 : 10;
  return r;
}

void media_answer_text(int kind, int answer, char* buffer, int length) {
  // The length is tested while it is still signed. A negative one would turn into a huge size in
  // the cast below.
  if (!buffer || length < 15) return;
  const auto size = static_cast<std::size_t>(length);
  if (answer != 1 && answer != 2) {
    format_text(buffer, size, "No Comment");
    return;
  }
  // The last row takes kinds 0 to 255, so the loop ends without writing just for a kind outside
  // that range, and the buffer then keeps what it held. Kind 33 with answer 2 gives "Admit rift";
  // kind 1 falls through to the last row and gives "Criticise Player".
  for (const ANSWER_WORDS& w : kAnswerWords)
    if (kind_in(kind, w.first, w.last)) {
      format_text(buffer, size, answer == 1 ? w.positive : w.negative);
      return;
    }
}

std::string media_response_prompt(const NEWS_ITEM& item) {
  const MEDIA_RESPONSE r = media_response_of(item);
  const STAFF* person = staff_at(r.person);
  // The name stays empty when the person is not found, and the press's wording is then filled with
  // an empty name.
  const std::string name = person ? press_name_of(r.names, r.person, 1) : "";
  const CLUB* club = club_at(r.club);
  const NATION* nation = nation_of(club);
  const CONTINENT* continent = continent_of(nation);
  for (const PROMPT_WORDS& w : kPrompts) {
    if (!kind_in(r.kind, w.first, w.last)) continue;
    // The pundit's wording needs both a row that has one and a person who was found, since it
    // opens with his name. Kind 63 without a person falls back to "The media have tipped your team
    // for the drop."
    const char* tmpl = person && w.pundit ? w.pundit : w.press;
    return press_fill(tmpl, [&](const std::string& c, std::string* value, int* cls) {
      // The callback is given the text of a placeholder and sets its value and, for a club or
      // continent, the name's class. The "Nation" placeholder takes the short name of the story's
      // club; the nation looked up above serves to reach the continent.
      if (c.find("Nation") != std::string::npos) {
        if (!club) return;
        // The length is bounded by the field, so a name that fills it without a terminator is not
        // read past its end.
        value->assign(club->short_name, strnlen(club->short_name, sizeof club->short_name));
        *cls = club->short_name_class;
      } else if (c.find("continent") != std::string::npos) {
        if (!continent) return;
        value->assign(continent->name, strnlen(continent->name, sizeof continent->name));
        *cls = continent->name_class;
      } else {
        *value = name;
      }
    });
  }
  return "";
}

int record_media_response(const STAFF* manager, int32_t key, int answer) {
  NEWS_ITEM item;
  // Everything is checked before anything is changed, and the item is filled in by find_item in
  // the last test. The range 1 to 3 also makes the narrowing to 8 bits below lossless.
  if (!manager || !news || !media || answer < 1 || answer > 3 || !news->find_item(manager, key, &item)) return 0;
  const MEDIA_RESPONSE r = media_response_of(item);
  // An answer given already, on this screen or another, stands.
  if (item.get_param(r.answer_param) != 0) return 0;
  // Either lookup may find nothing, as -1 stands for none. The answer is still recorded then,
  // while the two consequence methods return early for want of a club or, in a person's story, of
  // the person.
  const CLUB* club = club_at(r.club);
  const STAFF* person = staff_at(r.person);
  const auto chosen = static_cast<uint8_t>(answer);
  // The story's record takes the answer before its consequences run, and the item takes it last.
  media->set_story_answer(person, club, item.type, static_cast<int8_t>(r.kind), chosen);
  // The two methods take the person and the club in opposite order. For a club story the person
  // may be a pundit, and answer_club_story passes him on for kind 82 alone.
  if (item.type == NEWS_CLUB_STORY) media->answer_club_story(club, r.kind, chosen, person);
  else media->answer_person_story(person, club, r.kind, chosen);
  // This is what closes the story: the parameter is no longer 0, so a second call for the same key
  // stops at the test above and the consequences cannot run twice. The 1 returned means that the
  // answer was recorded, not that confidence or morale moved.
  news->set_item_param(manager, key, r.answer_param, answer, nullptr);
  return 1;
}
