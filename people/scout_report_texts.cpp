// The scout report's title and text, built from the item's parameters when it is shown.
#include <cstring>
#include <string>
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
#include "news/news_item.h"
#include "news/record_entries.h"
#include "people/player_description.h"
#include "people/scout_manager.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {
constexpr const char* kSource = "scout_report_texts.cpp";
// This is the class handed to format_text for {} markers beside words without a grammatical class
// of their own, such as people's names. SCOUT_MATCH_WORDS starts its class fields at the same 100,
// so the two values have to stay equal.
constexpr int kScoutNoClass = 100;

// One reporting scout as unpacked from the news item. The two ratings choose his recommendation
// through category_of. The names are kept in two forms because the sentences use one or the other
// and the finished text is linked under both.
struct SCOUT_NAME {
  RECORD_VALUE who;
  std::string full, short_name;
  int current = 0, potential = 0;
};

// Renders the name from the indexes stored in the item's record, with the style choosing the form:
// 1 gives the name kept as full, 5 the one kept as short_name. The buffer starts empty, so the
// result is an empty string when nothing is written to it.
std::string name_of(const RECORD_VALUE& v, int style) {
  char buffer[PERSON_NAME_CAPACITY] = "";
  staff_name_from_indexes(v.first_name, v.second_name, v.common_name, buffer, sizeof buffer, style, v.person);
  return buffer;
}

// The first paragraph with a match: [scouts one/more][kind 2/other][result win/draw/defeat].
// ldb-templates
const char* const kSeenPlain[2][2][3] = {
    {{"<%s - player name (eg Lee Thornbury)>{} was spotted by scout <%s - scout name (eg Colin Tressell)>{} during {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
      "<%s - player name (eg Lee Thornbury)>{} was spotted by scout <%s - scout name (eg Colin Tressell)>{} during {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
      "<%s - player name (eg Lee Thornbury)>{} was spotted by scout <%s - scout name (eg Colin Tressell)>{} during {}<%s - team>{s} <%s - score> defeat at the hands of {}<%s - opposition team>{}."},
     {"<%s - player name (eg Lee Thornbury)>{} was watched by scout <%s - scout name (eg Colin Tressell)>{} during {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
      "<%s - player name (eg Lee Thornbury)>{} was watched by scout <%s - scout name (eg Colin Tressell)>{} during {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
      "<%s - player name (eg Lee Thornbury)>{} was watched by scout <%s - scout name (eg Colin Tressell)>{} during {}<%s - team>{s} <%s - score> defeat at the hands of {}<%s - opposition team>{}."}},
    {{"<%s - number (eg Three )> of your scouts were impressed with <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> while watching {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
      "<%s - number (eg Three )> of your scouts were impressed with <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> while watching {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
      "<%s - number (eg Three )> of your scouts were impressed with <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> while watching {}<%s - team>{s} <%s - score> defeat at the hands of {}<%s - opposition team>{}."},
     {"<%s - number (eg Three )> of your scouts watched <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> during {}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{}.",
      "<%s - number (eg Three )> of your scouts watched <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> during {}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{}.",
      "<%s - number (eg Three )> of your scouts watched <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> during {}<%s - team>{s} <%s - score> defeat at the hands of {}<%s - opposition team>{}."}}};
// ldb-templates
const char* const kSeenStage[2][2][3] = {
    {{"<%s - player name (eg Lee Thornbury)>{} was spotted by scout <%s - scout name (eg Colin Tressell)>{} during {}<%s - team>{s} <%s - score> {}<%s - stage> win against {}<%s - opposition team>{}.",
      "<%s - player name (eg Lee Thornbury)>{} was spotted by scout <%s - scout name (eg Colin Tressell)>{} during {}<%s - team>{s} <%s - score> {}<%s - stage>{} draw with {}<%s - opposition team>{}.",
      "<%s - player name (eg Lee Thornbury)>{} was spotted by scout <%s - scout name (eg Colin Tressell)>{} during {}<%s - team>{s} <%s - score> {}<%s - stage> defeat at the hands of {}<%s - opposition team>{}."},
     {"<%s - player name (eg Lee Thornbury)>{} was watched by scout <%s - scout name (eg Colin Tressell)>{} during {}<%s - team>{s} <%s - score> {}<%s - stage> win against {}<%s - opposition team>{}.",
      "<%s - player name (eg Lee Thornbury)>{} was watched by scout <%s - scout name (eg Colin Tressell)>{} during {}<%s - team>{s} <%s - score> {}<%s - stage>{} draw with {}<%s - opposition team>{}.",
      "<%s - player name (eg Lee Thornbury)>{} was watched by scout <%s - scout name (eg Colin Tressell)>{} during {}<%s - team>{s} <%s - score> {}<%s - stage> defeat at the hands of {}<%s - opposition team>{}."}},
    {{"<%s - number (eg Three )> of your scouts were impressed with <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> while watching {}<%s - team>{s} <%s - score> {}<%s - stage> win against {}<%s - opposition team>{}.",
      "<%s - number (eg Three )> of your scouts were impressed with <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> while watching {}<%s - team>{s} <%s - score> {}<%s - stage>{} draw with {}<%s - opposition team>{}.",
      "<%s - number (eg Three )> of your scouts were impressed with <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> while watching {}<%s - team>{s} <%s - score> {}<%s - stage> defeat at the hands of {}<%s - opposition team>{}."},
     {"<%s - number (eg Three )> of your scouts watched <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> during {}<%s - team>{s} <%s - score> {}<%s - stage> win against {}<%s - opposition team>{}.",
      "<%s - number (eg Three )> of your scouts watched <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> during {}<%s - team>{s} <%s - score> {}<%s - stage>{} draw with {}<%s - opposition team>{}.",
      "<%s - number (eg Three )> of your scouts watched <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> during {}<%s - team>{s} <%s - score> {}<%s - stage> defeat at the hands of {}<%s - opposition team>{}."}}};

// The recommendation by category: one scout in the item, one of several, two, three.
// ldb-templates
const char* const kRecommend[11][4] = {
    {"\n\nHe is recommended as an excellent signing.",
     "\n\n<%s - scout name (eg Colin Tressell)> recommends him as an excellent signing.",
     "\n\nBoth <%s - list of scout names (eg Colin Tressell and Jon Castell)> recommend him as an excellent signing.",
     "\n\n<%s - list of scout names (eg Colin Tressell, Gary Pelham and Jon Castell)> all recommend him as an excellent signing."},
    {"\n\nHe is recommended as an excellent prospect who could make an immediate impact.",
     "\n\n<%s - scout name (eg Colin Tressell)> recommends him as an excellent prospect who could make an immediate impact.",
     "\n\nBoth <%s - list of scout names (eg Colin Tressell and Jon Castell)> recommend him as an excellent prospect who could make an immediate impact.",
     "\n\n<%s - list of scout names (eg Colin Tressell, Gary Pelham and Jon Castell)> all recommend him as an excellent prospect who could make an immediate impact."},
    {"\n\nHe is recommended as an excellent prospect for the future.",
     "\n\n<%s - scout name (eg Colin Tressell)> recommends him as an excellent prospect for the future.",
     "\n\nBoth <%s - list of scout names (eg Colin Tressell and Jon Castell)> recommend him as an excellent prospect for the future.",
     "\n\n<%s - list of scout names (eg Colin Tressell, Gary Pelham and Jon Castell)> all recommend him as an excellent prospect for the future."},
    {"\n\nHe is recommended as a good signing.",
     "\n\n<%s - scout name (eg Colin Tressell)> recommends him as a good signing.",
     "\n\nBoth <%s - list of scout names (eg Colin Tressell and Jon Castell)> recommend him as a good signing.",
     "\n\n<%s - list of scout names (eg Colin Tressell, Gary Pelham and Jon Castell)> all recommend him as a good signing."},
    {"\n\nHe is recommended as a good prospect for the future.",
     "\n\n<%s - scout name (eg Colin Tressell)> recommends him as a good prospect for the future.",
     "\n\nBoth <%s - list of scout names (eg Colin Tressell and Jon Castell)> recommend him as a good prospect for the future.",
     "\n\n<%s - list of scout names (eg Colin Tressell, Gary Pelham and Jon Castell)> all recommend him as a good prospect for the future."},
    {"\n\nHe is recommended as a fairly good player.",
     "\n\n<%s - scout name (eg Colin Tressell)> recommends him as a fairly good player.",
     "\n\nBoth <%s - list of scout names (eg Colin Tressell and Jon Castell)> rate him as a fairly good player.",
     "\n\n<%s - list of scout names (eg Colin Tressell, Gary Pelham and Jon Castell)> all rate him as a fairly good player."},
    {"\n\nHe is rated as a player of some potential.",
     "\n\n<%s - scout name (eg Colin Tressell)> rates him as a player of some potential.",
     "\n\nBoth <%s - list of scout names (eg Colin Tressell and Jon Castell)> rate him as a player of some potential.",
     "\n\n<%s - list of scout names (eg Colin Tressell, Gary Pelham and Jon Castell)> all rate him as a player of some potential."},
    {"\n\n<%s scout name (eg Tressell)> feels the player may be a useful addition to your squad.",
     "\n\n<%s - scout name (eg Colin Tressell)> feels the player may be a useful addition to your squad.",
     "\n\nBoth <%s - list of scout names (eg Colin Tressell and Jon Castell)> feel the player may be a useful addition to your squad.",
     "\n\n<%s - list of scout names (eg Colin Tressell, Gary Pelham and Jon Castell)> all feel the player may be a useful addition to your squad."},
    {"\n\n<%s scout name (eg Tressell)> feels the player could be a useful addition to your squad in the future.",
     "\n\n<%s - scout name (eg Colin Tressell)> feels the player could be a useful addition to your squad in the future.",
     "\n\nBoth <%s - list of scout names (eg Colin Tressell and Jon Castell)> feel the player could be a useful addition to your squad in the future.",
     "\n\n<%s - list of scout names (eg Colin Tressell, Gary Pelham and Jon Castell)> all agree that the player could be a useful addition to your squad in the future."},
    {"\n\n<%s scout name (eg Tressell)> feels the player is unlikely to improve your squad.",
     "\n\n<%s - scout name (eg Colin Tressell)> feels the player is unlikely to improve your squad.",
     "\n\nBoth <%s - list of scout names (eg Colin Tressell and Jon Castell)> believe that the player is unlikely to improve your squad.",
     "\n\n<%s - list of scout names (eg Colin Tressell, Gary Pelham and Jon Castell)> all agree that the player is unlikely to improve your squad."},
    {"\n\n<%s scout name (eg Tressell)> does not believe the player is good enough to play for {}<%s - club name (eg Arsenal)>{}.",
     "\n\n<%s scout name (eg Colin Tressell)> does not believe the player is good enough to play for {}<%s - club name (eg Arsenal)>{}.",
     "\n\nIn the opinion of both <%s - list of scout names (eg Colin Tressell and Jon Castell)>, <%s - staff name (eg Pettifer)> is definitely not good enough to play for {}<%s - club name (eg Arsenal)>{}.",
     "\n\n<%s - list of scout names (eg Colin Tressell, Gary Pelham and Jon Castell)> all agree that <%s - staff name (eg Pettifer)> is not good enough to play for {}<%s - club name (eg Arsenal)>{}."}};

// Turns a scout's current and potential ratings into a row of kRecommend, 0 the warmest and 10 the
// coldest. The tests run from best to worst and the first hit wins, so their order is the ranking:
// 4 and 4 gives 3, 3 and 4 gives 4, 2 and 3 gives 6, 0 and 0 gives 10. The tests compare for exact
// figures, so a rating above 5 matches none of them.
int category_of(int c, int p) {
  if (c == 5) return 0;
  // With top potential the current rating decides between the present and the future: 3 and 5
  // gives row 1, an immediate impact, while 2 and 5 gives row 2, a prospect for later.
  if (p == 5) return c >= 3 ? 1 : 2;
  if (c == 4) return 3;
  if (p == 4) return 4;
  if (c == 3) return 5;
  if (p == 3) return 6;
  if (c == 2) return 7;
  if (p == 2) return 8;
  if (c == 1) return 9;
  return 10;
}

// One name comes back unchanged, two are joined with "and", and three take a comma and an "and".
// No names give an empty string. Names past the third would be dropped, which cannot happen here
// because scout_news_text refuses more than three scouts.
std::string joined(const std::vector<std::string>& names) {
  char out[400] = "";
  if (names.size() == 2)
    format_text(out, sizeof out, "<%s - scout name1 (eg Colin Tressell)> and <%s - scout name2 (eg Jon Castell)>",
                names[0].c_str(), names[1].c_str());
  else if (names.size() >= 3)
    format_text(out, sizeof out,
                "<%s - scout name1 (eg Colin Tressell)>, <%s - scout name2 (eg Jon Castell)> and <%s - scout name3 (eg Tom Brackley)>",
                names[0].c_str(), names[1].c_str(), names[2].c_str());
  else if (!names.empty())
    return names[0];
  return out;
}

// One category's sentence: column 0 one scout in the item, 1 one of several, 2 two, 3 three.
std::string recommendation(int category, int column, const std::string& names, const std::string& player,
                           const CLUB* club) {
  char out[600] = "";
  char club_text[100] = "";
  // Only the sentences of category 10 print the club. Without a club the name stays empty and the
  // class falls back to kScoutNoClass, so the sentence is still built.
  if (club) club_name(club, 0, club_text, sizeof club_text, 1, 0);
  const int cls = club ? club->short_name_class : kScoutNoClass;
  const char* t = kRecommend[category][column];
  // The arguments must match each template exactly: first one class for every {} marker in order,
  // then the <> values in order. Categories 0 to 9 have no {} markers and at most one name, so
  // they take no class arguments.
  if (category != 10) {
    // In column 0 the first seven rows say "He is recommended" or "He is rated" and hold no
    // placeholder, so the names go unused there. From row 7 on the sentence begins with the
    // scout's name and needs it.
    if (column == 0 && category < 7) format_text(out, sizeof out, t);
    else format_text(out, sizeof out, t, names.c_str());
  } else if (column < 2) {
    // The two classes belong to the markers before and after the club's name. With one scout the
    // sentence calls him "the player", so the player's name is not passed.
    format_text(out, sizeof out, t, cls, cls, names.c_str(), club_text);
  } else {
    // The templates for two and three scouts also name the player between the scouts and the club,
    // so his name has to go in between those two arguments.
    format_text(out, sizeof out, t, cls, cls, names.c_str(), player.c_str(), club_text);
  }
  return out;
}

// Recognises the home nations by the exact, case-sensitive name in the nation's record, so a
// nation renamed in the data would no longer count. No nation gives false.
bool is_british(const NATION* n) {
  if (!n) return false;
  return std::strcmp(n->name, "England") == 0 || std::strcmp(n->name, "Scotland") == 0 ||
         std::strcmp(n->name, "Wales") == 0 || std::strcmp(n->name, "Northern Ireland") == 0;
}
}  // namespace

// Fills every field from the match record alone. The output is reset first, so nothing from an
// earlier use of the same structure survives, and a club that cannot be found leaves an empty name
// with the neutral class.
void scout_match_words(const RECORD_MATCH& match, int reserve, int lower_friendly, SCOUT_MATCH_WORDS* out) {
  if (!out) return;
  *out = SCOUT_MATCH_WORDS();
  const int gf = match.goals_for, ga = match.goals_against;
  // The larger figure is printed first whoever won, so the score alone does not tell the winner
  // and must be read with the result. A 1-3 loss gives "3-1" with result 2, and a 2-2 draw gives
  // "2-2" with result 1.
  std::snprintf(out->score, sizeof out->score, "%d-%d", gf > ga ? gf : ga, gf > ga ? ga : gf);
  out->result = gf > ga ? 0 : gf == ga ? 1 : 2;
  out->team = club_at(match.club);
  out->other = club_at(match.opponent);
  if (out->team) club_name(out->team, 0, out->team_text, sizeof out->team_text, 1, 0);
  if (out->other) club_name(out->other, 0, out->other_text, sizeof out->other_text, 1, 0);
  out->team_class = out->team ? out->team->short_name_class : kScoutNoClass;
  out->other_class = out->other ? out->other->short_name_class : kScoutNoClass;
  const COMP_RECORD* comp = comp_at(match.competition);
  // A reserve match is called that even when its competition has a round name, and its stage class
  // stays at the default. For other matches a stage and round code that are both zero mean there
  // is no round to name, and the stage stays empty.
  if (reserve) {
    format_text(out->stage, sizeof out->stage, "reserve");
  } else if (comp && (match.stage || match.round_code) &&
             comp_stage_round_name(comp, match.stage, match.round_code, 0, out->stage, sizeof out->stage)) {
    // The class is looked up from the competition and its codes, not from the text, so lowering
    // the first letter afterwards does not affect it.
    out->stage_class = round_name_gender(comp, match.stage, match.round_code, 0);
    // The stage can stand in the middle of a sentence, where the capital would be wrong. Only the
    // first eight letters are compared, so a longer name that begins with the word is lowered as
    // well.
    if (lower_friendly && std::strncmp(out->stage, "Friendly", 8) == 0) out->stage[0] = 'f';
  }
}

int second_passport_word(const STAFF* player, char* text, int size) {
  // A missing or short buffer is refused before anything is written to it, so the caller's text is
  // left as it was.
  if (!text || size < NATIONALITY_WORD_MIN) return 0;
  text[0] = 0;
  const NATION* second = player ? nation_at(player->second_nationality) : nullptr;
  if (is_british(second)) format_text(text, static_cast<std::size_t>(size), "British<%s - COMMENT - type of passport>", "");
  else nationality_word(second, text, size, 0);
  // The 1 says that the buffer was fit to use, not that a second nationality was found: the same
  // answer comes back for a missing player.
  return 1;
}

// Unpacks the item's parameters, then builds either the title or the body. The body is put
// together in order: how the player was seen, what the scouts recommend, and the work permit
// sentence if there is one. Links are added once the text is set. A return of 0 comes with a
// reported failure and leaves the text object untouched.
int SCOUT_MANAGER::scout_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  int at = 0;
  // Every read moves the shared cursor, which the two unpack calls also advance through its
  // address. The order of the reads is therefore the item's layout: adding, dropping or swapping
  // one here shifts all that follow and must be matched where the item is written.
  auto param = [&]() { return item->get_param(static_cast<int8_t>(at++)); };
  const int n = param();
  const int kind = param();
  RECORD_VALUE player{};
  unpack_value_record(item, &at, &player);
  const int age = param();
  const int position = param();
  const CLUB* club = club_at(param());
  // The match record is unpacked even for a report without a match, because its parameters take up
  // their places in the item either way.
  RECORD_MATCH match{};
  unpack_match_record(item, &at, &match);
  const int match_flag = param(), reserve = param(), permit = param(), obtainable = param();
  // The count comes from the item and sizes the vector below, so it is checked first. At least one
  // scout is needed because scouts[0] is read later, and the templates name three at most.
  if (n < 1 || n > 3) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  std::vector<SCOUT_NAME> scouts(static_cast<std::size_t>(n));
  for (SCOUT_NAME& s : scouts) {
    s.who.person = param();
    s.who.first_name = param();
    s.who.second_name = param();
    s.who.common_name = param();
    // Both ratings travel in one parameter as current times 8 plus potential. A value of 29 gives
    // 29 / 8 = 3 and 29 % 8 = 5, which category_of turns into 1.
    const int pair = param();
    s.current = pair / 8;
    s.potential = pair % 8;
    // The birth date is not among the scout's parameters, so it is taken from his staff record
    // when he can still be found. The names do not depend on that lookup, as they come from the
    // stored indexes.
    const STAFF* who = staff_at(s.who.person);
    if (who) s.who.birth_date = who->birth_date;
    s.full = name_of(s.who, 1);
    s.short_name = name_of(s.who, 5);
  }
  // The marker follows the last scout, so its position depends on the number of scouts. The
  // parameter after it is read in any case but used only when the marker matched.
  const bool marked = param() == SCOUT_STYLE_MARKER;
  const uint32_t style = static_cast<uint32_t>(param());
  const std::string full = name_of(player, 1);
  const std::string short_name = name_of(player, 5);
  char out[1600] = "";
  // The title needs only the player's name, the number of scouts and the kind, so it is finished
  // here before any of the body is worked out.
  if (part == 0) {
    // ldb-templates
    const char* t = n == 1 ? (kind == 2 ? "<%s - player name eg Wilcox> impresses scout" : "Scout report on <%s - player name eg Wilcox>")
                           : (kind == 2 ? "Scouts impressed by <%s - player name eg Wilcox>" : "Scouts watch <%s - player name eg Wilcox>");
    format_text(out, sizeof out, t, full.c_str());
    text->set_text(out);
    link_record_person(text, full.c_str(), player);
    return 1;
  }
  char pos[64] = "";
  int pos_cls = player_position_description(position, pos, sizeof pos);
  // The position is replaced by a description of the player's style only when the first scout in
  // the item rates him 3 or more, now or in potential. The other scouts' ratings play no part in
  // this.
  if (marked && (scouts[0].current >= 3 || scouts[0].potential >= 3)) {
    char styled[64] = "";
    const int cls = player_style_description(player.person, position, style, styled, sizeof styled, pos_cls);
    // An empty result keeps the plain position. The text and its class are replaced together,
    // since the class has to fit the word printed. Both buffers hold 64 characters, so the copy
    // fits.
    if (styled[0]) {
      std::strcpy(pos, styled);
      pos_cls = cls;
    }
  }
  // The words' writer refuses a buffer shorter than 50.
  char number[80] = "";
  number_in_words(n, number, sizeof number, 0);
  std::string body;
  std::vector<std::pair<std::string, std::pair<int32_t, int32_t>>> links;
  // Without a match the scouts are said to have watched him in recent weeks, and there are no
  // clubs, stage or score to link.
  if (!match_flag) {
    if (n == 1)
      format_text(out, sizeof out,
                  "<%s - scout name (eg Colin Tressell)> has been watching <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> during recent weeks.",
                  pos_cls, pos_cls, scouts[0].full.c_str(), age, pos, full.c_str());
    else
      format_text(out, sizeof out,
                  "<%s - number (eg Three )> of your scouts have been watching <%d - age> year old {}<%s - position>{} <%s - player name (eg Lee Thornbury)> during recent weeks.",
                  pos_cls, pos_cls, number, age, pos, full.c_str());
    body = out;
  } else {
    SCOUT_MATCH_WORDS words;
    // The friendly's name is asked for in lower case because the stage stands inside the sentence
    // here.
    scout_match_words(match, reserve, 1, &words);
    const int result = words.result;
    const CLUB* team = words.team;
    const CLUB* other = words.other;
    const char* score = words.score;
    const char* team_text = words.team_text;
    const char* other_text = words.other_text;
    const char* stage = words.stage;
    const int tc = words.team_class, oc = words.other_class, sc = words.stage_class;
    // These pick the template: first one scout or several, then kind 2 ("spotted", "impressed") or
    // any other kind ("watched"). The result from scout_match_words is the third index, so it must
    // stay within 0 to 2.
    const int who = n == 1 ? 0 : 1, k = kind == 2 ? 0 : 1;
    // A match without a stage name has its own templates, so that no gap or stray marker is left
    // between the score and the result.
    if (!stage[0]) {
      const char* t = kSeenPlain[who][k][result];
      // One scout's sentence has its first two markers after the player's and the scout's names,
      // hence the neutral class, and it mentions no age or position. With several scouts the same
      // two markers surround the position and take its class.
      if (n == 1)
        format_text(out, sizeof out, t, kScoutNoClass, kScoutNoClass, tc, tc, oc, oc, full.c_str(), scouts[0].full.c_str(),
                    team_text, score, other_text);
      else
        format_text(out, sizeof out, t, pos_cls, pos_cls, tc, tc, oc, oc, number, age, pos, full.c_str(), team_text,
                    score, other_text);
    } else {
      const char* t = kSeenStage[who][k][result];
      // The draw templates have a marker on both sides of the stage, while those for a win or a
      // defeat have one only before it. The stage's class is therefore passed twice for a draw and
      // once otherwise; a wrong count would shift every argument after it.
      if (result == 1) {
        if (n == 1)
          format_text(out, sizeof out, t, kScoutNoClass, kScoutNoClass, tc, tc, sc, sc, oc, oc, full.c_str(),
                      scouts[0].full.c_str(), team_text, score, stage, other_text);
        else
          format_text(out, sizeof out, t, pos_cls, pos_cls, tc, tc, sc, sc, oc, oc, number, age, pos, full.c_str(),
                      team_text, score, stage, other_text);
      } else {
        if (n == 1)
          format_text(out, sizeof out, t, kScoutNoClass, kScoutNoClass, tc, tc, sc, oc, oc, full.c_str(), scouts[0].full.c_str(),
                      team_text, score, stage, other_text);
        else
          format_text(out, sizeof out, t, pos_cls, pos_cls, tc, tc, sc, oc, oc, number, age, pos, full.c_str(),
                      team_text, score, stage, other_text);
      }
    }
    // The paragraph is copied out because the same buffer is used again for the work permit
    // sentence.
    body = out;
    // Links are only collected here, since the text they refer to is not complete yet. The list
    // keeps its own copies of the words, because the structure holding them ends with this block.
    if (team) links.push_back({team_text, {LINK_CLUB, +team->id}});
    if (other) links.push_back({other_text, {LINK_CLUB, +other->id}});
    // The link uses the stage exactly as printed, lowered letter included. For a reserve match it
    // is the word "reserve" that leads to the competition.
    if (stage[0] && match.competition >= 0) links.push_back({stage, {LINK_COMPETITION, +match.competition}});
    const int32_t stored = match.stored_match;
    // A negative index means there is no stored match to open, so the score then stays plain text.
    if (stored >= 0) links.push_back({score, {LINK_MATCH, stored}});
  }
  if (n == 1) {
    // From category 7 on the sentence begins with the scout's name, and his short form is used
    // because the first paragraph has already given the full one. Below 7 the name passed is not
    // printed.
    const int category = category_of(scouts[0].current, scouts[0].potential);
    body += recommendation(category, 0, category >= 7 ? scouts[0].short_name : scouts[0].full, short_name, club);
  } else {
    // Scouts who share a category are joined in one sentence, and the warmest opinion comes first.
    // With ratings 5/5, 3/4 and 5/4, category 0 gets the first and third scouts in the "Both"
    // form, then category 4 gets the second on his own.
    for (int category = 0; category <= 10; ++category) {
      std::vector<std::string> names;
      for (const SCOUT_NAME& s : scouts)
        if (category_of(s.current, s.potential) == category) names.push_back(s.full);
      if (names.empty()) continue;
      // Column 0 is left out here: its "He" suits only a report with a single scout, so a lone
      // opinion among several is given with the scout's name.
      const int column = names.size() == 1 ? 1 : names.size() == 2 ? 2 : 3;
      body += recommendation(category, column, joined(names), short_name, club);
    }
  }
  // The buffer still holds the first paragraph. Without this reset, a report with no work permit
  // sentence would repeat that paragraph at its end.
  out[0] = '\0';
  // Permit 1 gives a sentence on whether a permit could be had, with obtainable choosing between
  // the two. Permit 2 means the second passport makes one unnecessary. Any other value adds
  // nothing.
  if (permit == 1 && obtainable == 1) {
    if (n == 1) format_text(out, sizeof out, "\n\nHe believes the player would have no problem getting a work permit if required.");
    else format_text(out, sizeof out, "\n\nIt is believed <%s - player name eg Orlandez> would have no problem getting a work permit if required.", full.c_str());
  } else if (permit == 1) {
    if (n == 1) format_text(out, sizeof out, "\n\nHe also believes the player would have difficulty attaining a work permit.");
    else format_text(out, sizeof out, "\n\nIt is believed the player would have difficulty attaining a work permit.");
  } else if (permit == 2) {
    char nationality[100] = "";
    // The nationality is not stored in the item. It is read from the player's staff record when
    // the report is shown, so it follows that record and not the day of the report.
    second_passport_word(staff_at(player.person), nationality, sizeof nationality);
    format_text(out, sizeof out,
                "\n\n<%s - player name eg Orlandez> would not require a work permit because he holds {an}<%s - nationality name eg Italian>{} passport.",
                kScoutNoClass, kScoutNoClass, full.c_str(), nationality);
  }
  body += out;
  // The whole body is set in one go before any link is added, because the links refer to words in
  // it.
  text->set_text(body.c_str());
  // The player and the scouts are each linked under both forms of their names, as which form
  // appears depends on the category and the number of scouts.
  link_record_person(text, full.c_str(), player);
  link_record_person(text, short_name.c_str(), player);
  for (const SCOUT_NAME& s : scouts) {
    link_record_person(text, s.full.c_str(), s.who);
    link_record_person(text, s.short_name.c_str(), s.who);
  }
  // The club, competition and match links collected earlier come last; the list is empty for a
  // report without a match.
  for (const auto& l : links) text->add_link(l.first.c_str(), l.second.first, l.second.second);
  return 1;
}
