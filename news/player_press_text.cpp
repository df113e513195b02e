// The player press stories' shared wording, and the texts of the player's own reactions:
// speaking out (3033), apology (3035), thanks (3034), defiance (3036) and his request for
// support (3023).
#include "news/player_press_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "comp/round_names.h"
#include "database/database.h"
#include "database/nationality_words.h"
#include "match/match_record.h"
#include "news/media.h"
#include "news/news_dispatch.h"
#include "news/press_names.h"
#include "news/pundit.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {
// Turns a stored news item about a player's reaction into the headline or body a reader sees. The
// MEDIA methods share one path: read_reaction checks player and club, further parameters are read
// and checked, the text is cleared, part 0 gives a headline and any other part a body, and names
// in it are then linked. They return 0 with the text untouched when the item cannot be told, and 1
// once it is set. Wording follows the item's parameters, so their positions must match what the
// item's writer stored. The press_ functions supply names, outlet words and links.
constexpr const char* kReactionTextSource = "player_reaction_text";

// The generic outlet words by kind (1..6, then the website), home and foreign.
// ldb-templates
const char* const kHomeOutlets[] = {"website", "national newspaper", "local newspaper", "national radio station",
                                    "local radio station", "magazine", "sports paper"};
// ldb-templates
const char* const kForeignOutlets[] = {
    "{}<%s - nationality (eg English)> website",
    "{}<%s - nationality (eg English)> national newspaper",
    "{}<%s - nationality (eg English)> local newspaper",
    "{}<%s - nationality (eg English)> radio station",
    "{}<%s - nationality (eg English)> local radio station",
    "{}<%s - nationality (eg English)> magazine",
    "{}<%s - nationality (eg English)> sports paper"};
// Nationality form for each entry of kForeignOutlets, by the same index, so the two arrays and
// kHomeOutlets must keep one order. Index 0 is the website: kind 2 gives "local newspaper" with
// form 23, and kind 0 gives "website" with form 26.
constexpr int kForeignForms[] = {26, 22, 23, 24, 24, 25, 26};

// Links a name held in a fixed-size field. The length is measured within the field's size, so a
// name that fills it without a terminator is not read past its end.
void reaction_link_field(COMP_TEXT* text, const char* field, std::size_t size, int32_t kind, int32_t target) {
  char key[COMP_TEXT_KEY_SIZE];
  // A name that does not fit the key with its terminator gets no link at all. Cutting it would tie
  // the link to words that differ from the name in the text.
  if (strnlen(field, size) >= sizeof key) return;
  copy_field(key, sizeof key, field);
  press_link_words(text, key, kind, target);
}

// The item's player and club, checked against the world; false (reported) when they name
// nothing of it.
struct REACTION {
  // The names are the three name ids stored in the item, -1 until read. They are kept beside the
  // player's id so that the story can be told with the names it was written with.
  int32_t player = -1, names[3] = {-1, -1, -1};
  const CLUB* club = nullptr;
  // Full is name form 1, used in bodies; brief is form 5, used in headlines and some second
  // mentions. Both are filled only when read_reaction succeeds.
  std::string full, brief;
};
// Reads the parameters that the reactions have in common: 0 the player, 1 to 3 his names, 4 the
// club. On false the struct is partly filled and callers must stop, since they go on to use the
// club without testing it again.
bool read_reaction(const NEWS_ITEM& item, REACTION* r) {
  r->player = item.get_param(0);
  press_get_names(item, 1, r->names);
  r->club = club_at(item.get_param(4));
  if (!staff_at(r->player) || !r->club) {
    report_failure(kReactionTextSource, 1, "a player's reaction names nothing of the world");
    return false;
  }
  // The names come after the check because they need a player who exists. Both forms are made here
  // so that the text and its links use identical strings.
  r->full = press_name_of(r->names, r->player, 1);
  r->brief = press_name_of(r->names, r->player, 5);
  return true;
}

bool reaction_kind_in(int v, std::initializer_list<int> values) { return std::find(values.begin(), values.end(), v) != values.end(); }
}  // namespace

// --- shared -------------------------------------------------------------------------------

void press_format(char* out, std::size_t capacity, const char* tmpl, const PRESS_ARG* args, int count) {
  // Arguments are matched to placeholders by position: the first placeholder takes args[0], the
  // second args[1]. The name inside a placeholder plays no part. Each argument carries its own
  // text and class, unlike format_text, which takes the classes first and the texts after them.
  int next = 0;
  const std::string text = press_fill(tmpl, [&](const std::string&, std::string* value, int* cls) {
    // Placeholders beyond the last argument leave the value and class as press_fill passed them
    // in, and a null argument text becomes an empty string.
    if (next < count) {
      *value = args[next].text ? args[next].text : "";
      *cls = args[next].cls;
    }
    ++next;
  });
  // With a capacity of 0 there is no room even for a terminator, so the buffer is not touched.
  if (capacity) copy_field(out, static_cast<int>(capacity), text.c_str());
}

// Tells whether the reader counts as belonging to the nation, which decides between home and
// foreign outlet wording. A reader with a club is judged by the club's nation and his own
// nationality is then ignored: a reader of nation 5 working in nation 9 is at home in 9 and not in
// 5. Without a reader or a nation the answer is false.
bool press_home_reader(const NATION* nation) {
  const STAFF* reader = news_text_reader();
  if (!reader || !nation) return false;
  if (const CLUB* club = club_of(reader)) return club->nation == nation->id;
  return reader->nationality == nation->id;
}

// Names the outlet of a story in one of three ways: the particular outlet's wording for a home
// reader in language 0, the plain word for other home readers, or the plain word with a
// nationality in front for foreign ones.
TEXT_NAME press_outlet_words(const NATION* nation, int kind, int32_t outlet, bool home) {
  TEXT_NAME words;
  // Kinds outside 1 to 6 fall to index 0, the website, which keeps k inside all three seven-entry
  // arrays.
  const int k = kind >= 1 && kind <= 6 ? kind : 0;
  // This branch needs the pundit store and hands it the kind as given, not the bounded k. Without
  // the store a home reader gets the plain word below.
  if (home && nation && current_language == 0 && media_pundits) {
    media_pundits->outlet_wording(static_cast<uint8_t>(kind), static_cast<int16_t>(outlet), words.text,
                                  sizeof words.text);
    return words;
  }
  // A missing nation also lands here, even for a reader who is not at home, because the foreign
  // wording needs a nationality to print.
  if (home || !nation) {
    format_text(words.text, sizeof words.text, kHomeOutlets[k]);
    // The class drives the gender marks around the outlet in the sentence. Language 8 is the one
    // case with class 1, for the magazine at index 5; the other words take class 0.
    words.cls = k == 5 && current_language == 8 ? 1 : 0;
    return words;
  }
  // The form and the template are picked by the same k, so the nationality word suits the noun
  // that follows it. The class is passed ahead of the text because the template's mark stands for
  // a class argument.
  const TEXT_NAME nationality = press_nationality(nation, kForeignForms[k]);
  format_text(words.text, sizeof words.text, kForeignOutlets[k], nationality.cls, nationality.text);
  return words;
}

// The class starts as the one for persons' names and is replaced by the nation's own, so a null
// nation still returns a usable class.
TEXT_NAME press_nation_name(const NATION* nation) {
  TEXT_NAME n;
  n.cls = PRESS_NAME_CLASS;
  if (nation) {
    copy_field(n.text, sizeof n.text, nation->name);
    n.cls = nation->name_class;
  }
  return n;
}

// Gives the nationality word in the asked form, with class 0 for every nation. The word starts
// empty and the result of nationality_word is not looked at, so callers have to accept an empty
// word.
TEXT_NAME press_nationality(const NATION* nation, int form) {
  TEXT_NAME n;
  char word[NATIONALITY_WORD_MIN + 14] = "";
  nationality_word(nation, word, sizeof word, form);
  copy_field(n.text, sizeof n.text, word);
  n.cls = 0;
  return n;
}

// A null club gives a default name instead of failing. speaks_out_body relies on this, as it asks
// for the opponent's name before testing whether a match is held.
TEXT_NAME press_long_name(const CLUB* club) {
  TEXT_NAME n;
  if (club) {
    copy_field(n.text, sizeof n.text, club->long_name);
    n.cls = club->long_name_class;
  }
  return n;
}

// Names the stage or round a match was played in. The default name comes back when both stage and
// round code are 0, when the competition is unknown, or when no name is found for the pair.
TEXT_NAME press_stage_name(const RECORD_MATCH& m) {
  TEXT_NAME t;
  if (m.stage == 0 && m.round_code == 0) return t;
  const COMP_RECORD* comp = comp_at(m.competition);
  char name[200] = "";
  if (!comp || !comp_stage_round_name(comp, m.stage, m.round_code, 1, name, sizeof name)) return t;
  // These two names are ordinary words inside a sentence, so their first letter is made small: 'F'
  // - 'A' + 'a' is 'f', giving "friendly". Other names keep their capital.
  if (std::strcmp(name, "Friendly") == 0 || std::strcmp(name, "Reserve") == 0) name[0] = static_cast<char>(name[0] - 'A' + 'a');
  copy_field(t.text, sizeof t.text, name);
  // Asked with the same stage, round code and last argument as the name above, so that the class
  // belongs to the words just copied.
  t.cls = round_name_gender(comp, m.stage, m.round_code, 1);
  return t;
}

// Unpacks a match record starting at parameter "at" and works out what the stories need from it.
// The position is a local copy, so the caller's own index does not move.
bool press_read_match(const NEWS_ITEM& item, int at, PRESS_MATCH* out) {
  unpack_match_record(&item, &at, &out->record);
  out->opponent = club_at(out->record.opponent);
  // Held stays unset on this path although the record is already filled. Code that finds held true
  // may therefore use the opponent without a null test, as press_link_match does.
  if (!out->opponent) return false;
  out->held = true;
  const int f = out->record.goals_for, a = out->record.goals_against;
  // Seen from the player's club: 1 for a win, -1 for a loss, 0 for a draw. speaks_out_body adds 1
  // to it to index its tables, so no other values may be introduced.
  out->result = f > a ? 1 : f < a ? -1 : 0;
  char score[16];
  // The higher number goes first whoever won, since the sentence says whether it was a win or a
  // defeat. A match lost with 1 goal for and 3 against reads "3-1" with result -1.
  std::snprintf(score, sizeof score, "%d-%d", std::max(f, a), std::min(f, a));
  out->score = score;
  return true;
}

// Ties both forms of a person's name to him, as a text may hold either one. The strings should be
// the very ones used to build the text.
void press_link_person(COMP_TEXT* text, int32_t person, const int32_t names[3], const std::string& full,
                       const std::string& brief) {
  // The id alone is not enough: the person is looked up together with the names stored in the
  // item, and when that yields nobody the names stay plain text.
  const STAFF* s = press_still_named(person, names);
  if (!s) return;
  press_link_words(text, full.c_str(), LINK_PERSON, s->id);
  press_link_words(text, brief.c_str(), LINK_PERSON, s->id);
}

// Both names lead to the same club, so callers need not know which of them the wording used.
void press_link_club(COMP_TEXT* text, const CLUB* club) {
  if (!club) return;
  reaction_link_field(text, club->short_name, sizeof club->short_name, LINK_CLUB, club->id);
  reaction_link_field(text, club->long_name, sizeof club->long_name, LINK_CLUB, club->id);
}

void press_link_comp(COMP_TEXT* text, const COMP_RECORD* comp) {
  if (!comp) return;
  reaction_link_field(text, comp->name, sizeof comp->name, LINK_COMPETITION, comp->id);
  reaction_link_field(text, comp->short_name, sizeof comp->short_name, LINK_COMPETITION, comp->id);
}

void press_link_nation(COMP_TEXT* text, const NATION* nation) {
  if (!nation) return;
  // A nation has no link target of its own here; its name leads to its national team, which is a
  // club record. Without such a team nothing is linked.
  const CLUB* team = nation_national_team(nation);
  if (!team) return;
  reaction_link_field(text, nation->name, sizeof nation->name, LINK_CLUB, team->id);
  reaction_link_field(text, nation->short_name, sizeof nation->short_name, LINK_CLUB, team->id);
  // Covers forms 22 to 31, which include every form in kForeignForms, so the nationality in front
  // of an outlet can be linked too. A form that nationality_word reports as missing is skipped.
  for (const int form : {22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) {
    char word[NATIONALITY_WORD_MIN + 14] = "";
    if (nationality_word(nation, word, sizeof word, form)) press_link_words(text, word, LINK_CLUB, team->id);
  }
}

void press_link_match(COMP_TEXT* text, const PRESS_MATCH& m) {
  if (!m.held) return;
  const RECORD_MATCH& r = m.record;
  // The item stores a position in the match store, and that position may since have come to hold
  // another match. Clubs, day and year are compared first, and when they differ the score stays
  // plain text.
  if (match_stats_store && r.stored_match >= 0 &&
      match_stats_store->is_match_of(r.stored_match, r.club, r.opponent, r.date.get_day_of_year(), r.date.get_year()))
    press_link_words(text, m.score.c_str(), LINK_MATCH, r.stored_match);
  // Linked whether or not the match is still stored. The long name is used because that is the
  // form speaks_out_body prints for the opponent.
  reaction_link_field(text, m.opponent->long_name, sizeof m.opponent->long_name, LINK_CLUB, m.opponent->id);
}

// --- news 3033 ----------------------------------------------------------------------------

namespace {
// Builds the body of news 3033. The lack-of-service complaint (code 82) is tested first, then the
// assistant's report, and the outburst in the press is what remains. In the format_text calls the
// classes for the {} {s} {an} marks come first, in the order of the marks, followed by the texts
// in the order of the placeholders.
std::string speaks_out_body(const NEWS_ITEM& item, const REACTION& r, const NATION* nation, bool home,
                            const std::string& assistant, const PRESS_MATCH& m) {
  const int code = item.get_param(6), variant = item.get_param(7);
  // A report needs both the flag in parameter 8 and an assistant in parameter 11.
  // player_speaks_out_text uses the same test for the headline, so the two must stay alike.
  const bool captain = item.get_param(5) != 0, reported = item.get_param(8) != 0 && item.get_param(11) >= 0;
  const int c = r.club->short_name_class;
  char club[64];
  copy_field(club, sizeof club, r.club->short_name);
  const char* player = r.full.c_str();
  char out[1024] = "";
  if (code == 82) {
    // Where the outlet sits depends on parameter 15. With a match, the record begins at 16 and the
    // outlet's kind and id follow at 28 and 29; without one they are at 16 and 17. Using the wrong
    // start would read match data as an outlet.
    const int at = item.get_param(15) == 1 ? 28 : 16;
    const TEXT_NAME outlet = press_outlet_words(nation, item.get_param(static_cast<int8_t>(at)),
                                                item.get_param(static_cast<int8_t>(at + 1)), home);
    // Variant 1 leads with the outlet and names the player twice, hence the repeated argument. Any
    // other value takes the second wording, where the club's classes come before the outlet's.
    if (variant == 1)
      format_text(out, sizeof out,
                  "According to {an}<%s - media type eg Italian paper>{}, {}<%s - Club Name (eg. Sheffield Wednesday)>{s} <%s - Player Name 1> has blamed his lack of goalscoring opportunities during recent matches on his team-mates.\n\n<%s - Player Name 2> revealed that he would have to reconsider his future if the team did not begin to play to his strengths.",
                  outlet.cls, outlet.cls, c, c, outlet.text, club, player, player);
    else
      format_text(out, sizeof out,
                  "{}<%s - Club Name (eg. Sheffield Wednesday)>{s} <%s - Player Name> has told {an}<%s - media type eg Italian paper>{} that the lack of service provided to him as a front man is undermining his performances on the pitch.",
                  c, c, outlet.cls, outlet.cls, club, player, outlet.text);
    return out;
  }
  if (reported) {
    const char* staff = assistant.c_str();
    const TEXT_NAME rival = press_long_name(m.opponent);
    const int o = rival.cls;
    const char* score = m.score.c_str();
    // Without a match there is no score or opponent to print, so the text speaks of the last match
    // in general.
    if (!m.held) {
      // The captain and non-captain sentences hold the same marks and placeholders in the same
      // order, which lets one argument list serve both.
      if (variant == 1)
        format_text(out, sizeof out,
                    captain ? "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the last match, and believes you should strip him of the captaincy."
                            : "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the last match.",
                    PRESS_NAME_CLASS, player);
      else
        format_text(out, sizeof out,
                    captain ? "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance in the last match, and feels he is no longer the best choice to be club captain."
                            : "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance in the last match.",
                    staff, player);
      return out;
    }
    if (variant == 1) {
      // ldb-templates
      static const char* const kBlames[2][3] = {
          {"Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the <%s - score (eg 3-1)> defeat by {}<%s - opp team (eg Arsenal)>{}, and believes you should strip him of the captaincy immediately.",
           "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the <%s - score (eg 3-1)> draw with {}<%s - opp team (eg Arsenal)>{}, and believes you should strip him of the captaincy immediately.",
           "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the <%s - score (eg 3-1)> win over {}<%s - opp team (eg Arsenal)>{}, and believes you should strip him of the captaincy immediately."},
          {"Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the <%s - score (eg 3-1)> loss against {}<%s - opp team (eg Arsenal)>{}.",
           "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the <%s - score (eg 3-1)> draw with {}<%s - opp team (eg Arsenal)>{}.",
           "Your assistant manager blames <%s - player name>{s} bad attitude for the team's poor performance in the <%s - score (eg 3-1)> win over {}<%s - opp team (eg Arsenal)>{}."}};
      // Row 0 is for the captain and row 1 for others; the columns are loss, draw, win. A captain
      // after a 1-3 loss has result -1, so he gets entry [0][0] with "3-1" as the score.
      format_text(out, sizeof out, kBlames[captain ? 0 : 1][m.result + 1], PRESS_NAME_CLASS, o, o, player, score,
                  rival.text);
    } else {
      // ldb-templates
      static const char* const kInfluence[2][3] = {
          {"Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance in the <%s - score (eg 1-1)> loss against {}<%s - opp team (eg Arsenal)>{}, and feels he is no longer the best choice to be club captain.",
           "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance in the <%s - score (eg 1-1)> draw with {}<%s - opp team (eg Arsenal)>{}, and feels he is no longer the best choice to be club captain.",
           "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance in the <%s - score (eg 1-1)> win over {}<%s - opp team (eg Arsenal)>{}, and feels he is no longer the best choice to be club captain."},
          {"Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance in the <%s - score (eg 1-1)> defeat by {}<%s - opp team (eg Arsenal)>{}.",
           "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance in the <%s - score (eg 1-1)> draw with {}<%s - opp team (eg Arsenal)>{}.",
           "Your assistant <%s - staff name> believes that <%s - player name> had a bad influence on the team's performance in the <%s - score (eg 1-1)> win over {}<%s - opp team (eg Arsenal)>{}."}};
      // Same rows and columns as the table above, but here no mark follows the player's name, so
      // the opponent's two classes are the only ones passed. The assistant's name comes first
      // among the texts.
      format_text(out, sizeof out, kInfluence[captain ? 0 : 1][m.result + 1], o, o, staff, player, score, rival.text);
    }
    return out;
  }
  // The same choice of outlet position as in the complaint branch; a change to the item's layout
  // has to be made in both.
  const int at = item.get_param(15) == 1 ? 28 : 16;
  const TEXT_NAME outlet = press_outlet_words(nation, item.get_param(static_cast<int8_t>(at)),
                                              item.get_param(static_cast<int8_t>(at + 1)), home);
  // For the captain the club is followed by a plain mark and the word captain, for others by {s}.
  // Each takes two club classes, so the arguments are shared.
  if (variant == 1)
    format_text(out, sizeof out,
                captain ? "According to {an}<%s - media type eg Italian paper>{}, {}<%s - Club Name (eg. Sheffield Wednesday)>{} captain <%s - Player Name> is reported to be unhappy with the performance of his team-mates in recent matches."
                        : "According to {an}<%s - media type eg Italian paper>{}, {}<%s - Club Name (eg. Sheffield Wednesday)>{s} <%s - Player Name> is reported to be unhappy with the performance of his team-mates in recent matches.",
                outlet.cls, outlet.cls, c, c, outlet.text, club, player);
  else
    format_text(out, sizeof out,
                captain ? "{}<%s - Club Name (eg. Sheffield Wednesday)>{} captain <%s - Player Name> has told {an}<%s - media type eg English magazine>{} that he believes his club needs to invest in better players as soon as possible."
                        : "{}<%s - Club Name (eg. Sheffield Wednesday)>{s} <%s - Player Name> has told {an}<%s - media type eg Italian paper>{} that he believes his club needs to invest in better players as soon as possible.",
                c, c, outlet.cls, outlet.cls, club, player, outlet.text);
  return out;
}
}  // namespace

// Tells news 3033 as headline or body. Everything that can fail is checked before the text is
// cleared, so a refused item leaves the caller's text as it was.
int MEDIA::player_speaks_out_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!item || !text) return 0;
  REACTION r;
  if (!read_reaction(*item, &r)) return 0;
  const int code = item->get_param(6), answer = item->get_param(10);
  const int32_t assistant = item->get_param(11);
  int32_t assistant_names[3];
  press_get_names(*item, 12, assistant_names);
  // Also decides the headline, and whether it gets links.
  const bool reported = item->get_param(8) != 0 && assistant >= 0;
  PRESS_MATCH m;
  // An assistant of -1 means none and is accepted, but any other id must name a staff member. The
  // match is read only when parameter 15 is 1, because otherwise position 16 holds the outlet's
  // kind and would be unpacked as match data.
  if ((assistant != -1 && !staff_at(assistant)) || (item->get_param(15) == 1 && !press_read_match(*item, 16, &m))) {
    report_failure(kReactionTextSource, 2, "a player's outburst names nothing of the world");
    return 0;
  }
  // The story's nation: the club's, or for a forward's complaint his own when it is famous;
  // chosen from the item's key so that every reading tells the same.
  const NATION* nation = nation_of(r.club);
  // An odd key moves the story to the player's own nation if its reputation is above 5000; exactly
  // 5000 is not enough. With an even key the club's nation stands.
  if (code == 82 && item->key % 2 != 0)
    if (const NATION* own = nation_at(staff_at(r.player)->nationality); own && own->reputation > 5000) nation = own;
  // Judged against the nation just settled, so this has to follow the choice above: the same
  // reader can be at home for the club's nation and foreign to the player's.
  const bool home = press_home_reader(nation);
  const STAFF* reader = news_text_reader();
  // The club's manager is addressed as "you" in the sentence on the press answer, while other
  // readers are told what his manager said.
  const bool manager = reader && reader->id == r.club->manager;
  text->clear();
  char out[256] = "";
  if (part == 0) {
    // The order mirrors speaks_out_body, with code 82 ahead of the report. After that, variant 0
    // or a captain gives "disheartened" and the rest "blast at club".
    if (code == 82) format_text(out, sizeof out, "<%s - Player name> blasts lack of service", r.brief.c_str());
    else if (reported) format_text(out, sizeof out, "Feedback from Assistant Manager");
    else if (item->get_param(7) == 0 || item->get_param(5) != 0)
      format_text(out, sizeof out, "<%s - Player name> disheartened", r.brief.c_str());
    else format_text(out, sizeof out, "<%s - Player name>{s} blast at club", PRESS_NAME_CLASS, r.brief.c_str());
    text->set_text(out);
    // The assistant's feedback headline names neither player nor club, so for the manager who
    // receives it no links are set.
    if (!(reported && manager)) {
      press_link_person(text, r.player, r.names, r.full, r.brief);
      press_link_club(text, r.club);
    }
    return 1;
  }
  // Empty when there is no assistant; the body prints it only for a report, which requires one.
  const std::string staff = assistant >= 0 ? press_name_of(assistant_names, assistant, 1) : "";
  std::string body = speaks_out_body(*item, r, nation, home, staff, m);
  out[0] = 0;
  // The answer given to the press is kept in the item, so the story gains this sentence once there
  // is one. Any value other than the two tested leaves the buffer empty.
  if (answer == ANSWER_POSITIVE)
    format_text(out, sizeof out,
                manager ? "You have indicated to the press that the player may have a point."
                        : "His manager has indicated that the player may have a point.");
  else if (answer == ANSWER_NEGATIVE)
    format_text(out, sizeof out,
                manager ? "You have indicated that the player's outburst will be dealt with internally by the club."
                        : "His manager indicated that this matter will be dealt with internally by the club.");
  // The answer becomes a paragraph of its own after the body. It is joined as a string, so it is
  // not limited by the 1024 characters of the body's buffer.
  if (out[0]) body += std::string("\n\n") + out;
  text->set_text(body.c_str());
  press_link_person(text, r.player, r.names, r.full, r.brief);
  // The assistant appears under one form of his name, so the same string is passed as both full
  // and brief.
  if (assistant >= 0) press_link_person(text, assistant, assistant_names, staff, staff);
  reaction_link_field(text, r.club->short_name, sizeof r.club->short_name, LINK_CLUB, r.club->id);
  press_link_nation(text, nation_of(r.club));
  press_link_match(text, m);
  return 1;
}

// --- news 3035 ----------------------------------------------------------------------------

int MEDIA::player_apology_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  // Tells news 3035. The kind in parameter 5 says what is being apologised for and parameter 7
  // chooses among the wordings for it.
  if (!item || !text) return 0;
  REACTION r;
  if (!read_reaction(*item, &r)) return 0;
  const int kind = item->get_param(5), variant = item->get_param(7);
  text->clear();
  char out[640] = "";
  if (part == 0) {
    // An even variant gives "admits his mistake" and an odd one "apologises", so variants beyond
    // those of the body still have a headline.
    format_text(out, sizeof out,
                variant % 2 == 0 ? "<%s - Player Name> admits his mistake" : "<%s - Player Name> apologises",
                r.brief.c_str());
    text->set_text(out);
    press_link_person(text, r.player, r.names, r.full, r.brief);
    return 1;
  }
  const char* player = r.full.c_str();
  TEXT_NAME club = club_text_name(r.club);
  // These kinds share four wordings about poor form, chosen by the variant. The other kinds have a
  // single wording each and ignore it.
  if (reaction_kind_in(kind, {0, 2, 3, 4, 5, 13, 14})) {
    // ldb-templates
    static const char* const kPoorForm[] = {
        "<%s - Player Name> recognises that his performances have not been up to the standards expected by {}<%s - Club Name (eg. Everton)>{}.\n\nHe has made a public apology to all concerned.",
        "A press report appeared today containing an apology by <%s - Player Name>{} for his recent poor performances.",
        "<%s - Player Name> has indicated to you privately that he is sorry for his below par performances.\n\nHe stated that you were perfectly justified in your criticism of him.",
        "<%s - Player Name> has publicly apologised to club supporters for his performances so far this season.\n\nHe asks them to show patience and promises that his best is yet to come."};
    // A variant outside 0 to 3 is told as 0 instead of indexing past the table.
    const int v = variant >= 0 && variant <= 3 ? variant : 0;
    // The calls are separate because the templates differ in their arguments: the first needs the
    // club and its classes, the second a class for the mark after the player's name, and the last
    // two just the name.
    if (v == 0) format_text(out, sizeof out, kPoorForm[0], club.cls, club.cls, player, club.text);
    else if (v == 1) format_text(out, sizeof out, kPoorForm[1], PRESS_NAME_CLASS, player);
    else format_text(out, sizeof out, kPoorForm[v], player);
  } else if (kind == 32) {
    format_text(out, sizeof out,
                "<%s - Player Name> has publicly apologised to {}<%s - Club Name (eg Everton)>{} supporters over quotes that were attributed to him by a national newspaper.\n\nHe claims that he was misquoted and re-stated his love for the club.",
                club.cls, club.cls, player, club.text);
  } else {
    // ldb-templates
    static const char* const kOthers[] = {
        "<%s - Player Name> has admitted privately that he is embarrassed about quotes attributed to him in the media.\n\nHe promises that this situation will not occur again.",
        "<%s - Player Name> has privately apologised to you for his dubious disciplinary record.\n\nHe has indicated that he will try to restrain his temper in future games.",
        "<%s - Player Name> has apologised for missing training and indicated his regret that the press publicised the incident.",
        "<%s - Player Name> has apologised for his petulant behaviour after being substituted.\n\nHe has promised that it will not happen again.",
        "<%s - Player Name> has admitted to you privately that his performances have fallen slightly short of what is expected from him at the club.\n\nHe indicates that your public defence of him is very much appreciated.",
        "<%s - Player Name> apologised to his team-mates in training this morning for the quotes that were attributed to him in the media.\n\nHe has indicated that he will be wary of talking to the press in future.",
        "<%s - Player Name> has apologised for the comments that he made about you in a recent interview.\n\nHe understands that you have a large and talented squad to pick the team from and is willing to wait for his chance.",
        "<%s - Player Name> has indicated to you privately that he is sorry for his below par performances.\n\nHe has also said that he appreciates your defence of him through the media.",
        "<%s - Player Name> has apologised for letting the club down with his recent unprofessional behaviour.\n\nHe has indicated a willingness to improve his conduct in the future."};
    // Maps each kind to its place in kOthers: kind 8 gives 2, the missed training, and kind 35
    // gives 6. Kinds not listed get the last entry, on unprofessional behaviour, so a new text
    // must go in before it or this 8 must change.
    const int at = kind == 1 ? 0 : kind == 6 ? 1 : kind == 8 ? 2 : kind == 10 ? 3 : kind == 17 ? 4 : kind == 30 ? 5
                   : kind == 35 ? 6 : kind == 120 ? 7 : 8;
    // Every entry of kOthers takes the player's name and nothing else. A new one with a mark or a
    // club would need its own call.
    format_text(out, sizeof out, kOthers[at], player);
  }
  text->set_text(out);
  press_link_person(text, r.player, r.names, r.full, r.brief);
  return 1;
}

// --- news 3034 ----------------------------------------------------------------------------

namespace {
// Builds the body of news 3034 from the kind of support given and the variant. The order of the
// tests matters, since kind 33 appears twice and kind 30 is caught only for variants 0 and 1.
std::string thanks_body(int kind, int variant, const std::string& player, const std::string& manager,
                        const std::string& manager_short, const std::string& assistant, bool with_assistant,
                        const TEXT_NAME& club) {
  const char* p = player.c_str();
  const char* m = manager.c_str();
  const char* ms = manager_short.c_str();
  // Short names for the class arguments, which go ahead of the texts in each call: n belongs to a
  // mark after a person's name, c to a mark around the club.
  const int n = PRESS_NAME_CLASS, c = club.cls;
  char out[768] = "";
  // For variants 0 and 1 the story is a report from training, told by the assistant by name or by
  // an unnamed member of the staff. Variants 2 and 3 are statements to the press, and any other is
  // a private meeting.
  if (reaction_kind_in(kind, {0, 6, 13, 14, 17})) {
    if (variant == 0 && with_assistant)
      format_text(out, sizeof out,
                  "Your assistant <%s - staff name> has reported that <%s - Player Name> has redoubled his efforts in training.\n\nHe believes this is probably an attempt by the player to repay your support.",
                  assistant.c_str(), p);
    else if (variant == 0)
      format_text(out, sizeof out,
                  "A member of your coaching staff reported that <%s - Player Name> has redoubled his efforts in training.\n\nHe believes this is probably an attempt by the player to repay your support.",
                  p);
    else if (variant == 1 && with_assistant)
      format_text(out, sizeof out,
                  "Your assistant <%s - staff name> has reported that <%s - Player Name> is training harder than ever.\n\nHe has no doubt that this is an attempt by the player to repay your support.",
                  assistant.c_str(), p);
    else if (variant == 1)
      format_text(out, sizeof out,
                  "A member of your coachig staff reported that <%s - Player Name> is training harder than ever.\n\nHe has no doubt that this is an attempt by the player to repay your support.",
                  p);
    else if (variant == 2)
      format_text(out, sizeof out,
                  "Your dismissal of press criticism of <%s - player name>{s} form has prompted the player to issue a press statement in which his gratitude to his manager is underlined.",
                  n, p);
    else if (variant == 3)
      format_text(out, sizeof out,
                  "<%s - Player name> has revealed in a press interview that he is keen to repay <%s - Manager Name>{} for all his support by being a loyal and committed club servant.",
                  n, p, m);
    else
      format_text(out, sizeof out,
                  "In a private meeting <%s - Player Name> thanked you for your words of support during the last few days.\n\nHe hopes that his future performances on the pitch will repay you.",
                  p);
  } else if (kind == 2) {
    // Variant 0 has a possessive mark after the manager's name, so n precedes the two club
    // classes. The other wording does not name him and needs the club's alone.
    if (variant == 0)
      format_text(out, sizeof out,
                  "<%s - Player name> has told the press that <%s - Manager Name>{s} willingness to stick by him as he adjusts to life at {}<%s - Club Name (eg. Everton)>{} will be rewarded with total commitment, enthusiasm and effort.",
                  n, c, c, p, m, club.text);
    else
      format_text(out, sizeof out,
                  "<%s - Player name> has stated his gratitude to you for the understanding shown while adjusting to life at {}<%s - Club Name (eg. Everton)>{}.",
                  c, c, p, club.text);
  } else if (kind == 3) {
    format_text(out, sizeof out,
                "In a private meeting <%s - Player Name> thanked you for your words of support during the last few days.\n\nHe is looking forward to playing an active part in the team again in the near future.",
                p);
  } else if (kind == 4) {
    // Where the manager is mentioned twice, the second mention uses his shorter name. Variant 1
    // names him once and so does not need it.
    if (variant == 0)
      format_text(out, sizeof out,
                  "<%s - Manager name>{s} response to press accusations that <%s - player name> is past his prime has been acknowledged by the player who stated that there are too few managers of <%s - manager name>{s} quality left in the game.",
                  n, n, m, p, ms);
    else if (variant == 1)
      format_text(out, sizeof out,
                  "<%s - Player Name> has voiced his confidence in manager <%s - manager name> after he spoke up against suggestions that the player has seen better days.",
                  p, m);
    else
      format_text(out, sizeof out,
                  "Press speculation that <%s - player name> should be looking to move down a division has been dealt with so well by manager <%s - manager name> that the player has announced his admiration for <%s - manager name>{s} outstanding loyalty.",
                  n, p, m, ms);
  } else if (kind == 5 || kind == 7) {
    // Kinds 5 and 7 share four wordings. Any variant other than 0, 1 or 2 gets the last one, which
    // has an extra mark after the player's name.
    if (variant == 0)
      format_text(out, sizeof out,
                  "<%s - Player name> has expressed his gratitude to his manager in an interview with a club fanzine.\n\nHe that revealed that <%s - Manager Name> has earned his respect after the way he defended him against criticism in the press.",
                  p, m);
    else if (variant == 1)
      format_text(out, sizeof out,
                  "{}<%s - Club Name (eg. Brighton)>{} youngster <%s - Player name> has told the press that he could not have a better mentor than manager <%s - Manager Name>.",
                  c, c, club.text, p, m);
    else if (variant == 2)
      format_text(out, sizeof out,
                  "Press speculation that <%s - Player Name> cannot handle the strain of first team football at {}<%s - Club Name (eg. Everton)>{} has been dismissed so authoritatively by <%s - Manager Name> that the player has publicly thanked his manager.",
                  c, c, p, club.text, m);
    else
      format_text(out, sizeof out,
                  "{}<%s - Club Name (eg. Brighton)>{} starlet <%s - Player name>{} has described his admiration for manager <%s - Manager Name> after his comments in the face of press criticism.",
                  c, c, n, club.text, p, m);
  } else if (kind == 9) {
    // ldb-templates
    static const char* const kSigning[] = {
        "<%s - Player name> has made his appreciation known after the way you hit back at press comments that signing him was a poor decision.",
        "Your rebuttal of press criticism of your new signing <%s - Player name> has earned you his gratitude.\n\nThe player stated that his loyalty lies with a manager who has shown such belief in him.",
        "<%s - Player name> has stated that he hopes to be working with you for a long time to come and revealed that he feels very lucky to have a manager who is so supportive of his players."};
    // A variant outside 0 to 2 falls back to the first wording.
    format_text(out, sizeof out, kSigning[variant >= 0 && variant <= 2 ? variant : 0], p);
  } else if (kind == 30 && variant == 0) {
    // The player is named twice, so his name is passed at both places, with the club between them
    // as in the sentence.
    format_text(out, sizeof out,
                "<%s - Manager Name>{s} defence of <%s - Player Name> after recent stories concerning the player insulting his colleagues at {}<%s - Club Name (eg. Everton)>{} have prompted <%s - Player Name> to express his gratitude to his manager. \n\nHe has stated that he knew that he was in the right all along.",
                n, c, c, m, p, club.text, p);
  } else if (kind == 30 && variant == 1) {
    format_text(out, sizeof out,
                "<%s - Player Name> is pleased that <%s - Manager Name> has stepped in to defend him in the light of bad press he has been getting.\n\n<%s - player name> said this was due to a misunderstanding between himself and his teammates.",
                p, m, p);
  } else if (kind == 33 && variant == 0) {
    // Variants 0 and 1 of kind 33 must be tested before the list further down, which also contains
    // 33. For example, kind 33 with variant 2 passes both and ends with the private
    // acknowledgement.
    format_text(out, sizeof out,
                "<%s - Player name> has stated that <%s - manager name>{s} comments about his form were obvious but welcome.", n,
                p, m);
  } else if (kind == 33 && variant == 1) {
    format_text(out, sizeof out,
                "In the wake of <%s - manager name> refuting media suggestions that <%s - Player name>{} has not been performing as well as he should be, the player said this has shown him that his manager does know a little about football after all.",
                n, m, p);
  } else if (reaction_kind_in(kind, {12, 18, 33, 34})) {
    // Reached by kinds 12, 18 and 34 with any variant, and by kind 33 when its variant is neither
    // 0 nor 1.
    format_text(out, sizeof out,
                "In a private meeting <%s - Player Name> acknowledged your support during the last few days.", p);
  } else if (kind == 35) {
    format_text(out, sizeof out,
                "<%s - Player Name> has privately apologised for his remarks and thanked you for your support.\n\nHe hopes that he will be given a chance to prove himself in the near future.",
                p);
  } else if (kind >= 40 && kind <= 52) {
    // Covers kinds 40 to 52, both ends included, where the manager praised the player and did not
    // defend him.
    format_text(out, sizeof out, "In a private meeting <%s - Player Name> thanked you for your words of praise.", p);
  } else {
    // The general thanks for every kind without wording of its own. Kind 30 with a variant other
    // than 0 or 1 ends here as well.
    format_text(out, sizeof out,
                "In a private meeting <%s - Player Name> thanked you for your words of support during the last few days.",
                p);
  }
  return out;
}
}  // namespace

// Tells news 3034. Beyond the shared parameters the manager is at 8 with his names at 9 to 11, and
// the assistant at 13 with his names at 14 to 16.
int MEDIA::player_thanks_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!item || !text) return 0;
  REACTION r;
  if (!read_reaction(*item, &r)) return 0;
  const int kind = item->get_param(5), variant = item->get_param(7);
  const int32_t manager = item->get_param(8), assistant = item->get_param(13);
  int32_t manager_names[3], assistant_names[3] = {-1, -1, -1};
  press_get_names(*item, 9, manager_names);
  // The names are read only for an assistant who is there; otherwise they stay at -1.
  if (assistant >= 0) press_get_names(*item, 14, assistant_names);
  // The manager is required, since most wordings thank him by name, and -1 is refused for him. For
  // the assistant -1 is a valid "none".
  if (!staff_at(manager) || (assistant != -1 && !staff_at(assistant))) {
    report_failure(kReactionTextSource, 3, "a player's thanks names nothing of the world");
    return 0;
  }
  text->clear();
  char out[256] = "";
  if (part == 0) {
    // The kinds and variants here are those that thanks_body tells as a training report. A change
    // to that list there has to be repeated here, or headline and body would tell different
    // stories.
    if (reaction_kind_in(kind, {0, 6, 13, 14, 17}) && (variant == 0 || variant == 1))
      format_text(out, sizeof out, "Report from assistant manager");
    else if (reaction_kind_in(kind, {18, 33, 34}))
      format_text(out, sizeof out, "<%s - Player Name> acknowledges support", r.brief.c_str());
    else format_text(out, sizeof out, "<%s - Player Name> thanks manager", r.brief.c_str());
    text->set_text(out);
    press_link_person(text, r.player, r.names, r.full, r.brief);
    return 1;
  }
  // The full name serves the first mention and the shorter one a second mention; both are kept for
  // the links below.
  const std::string m = press_name_of(manager_names, manager, 1), ms = press_name_of(manager_names, manager, 5);
  const std::string a = assistant >= 0 ? press_name_of(assistant_names, assistant, 1) : "";
  // The presence of an assistant is passed as its own flag, so thanks_body does not have to infer
  // it from an empty name.
  text->set_text(thanks_body(kind, variant, r.full, m, ms, a, assistant >= 0, club_text_name(r.club)).c_str());
  press_link_person(text, r.player, r.names, r.full, r.brief);
  // Both forms are offered because some wordings contain the shorter name as well.
  press_link_person(text, manager, manager_names, m, ms);
  press_link_club(text, r.club);
  return 1;
}

// --- news 3036 ----------------------------------------------------------------------------

int MEDIA::player_defiance_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  // Tells news 3036. The headline is the same for every form; parameter 5 chooses the body.
  if (!item || !text) return 0;
  REACTION r;
  if (!read_reaction(*item, &r)) return 0;
  const int form = item->get_param(5);
  const int32_t manager = item->get_param(9);
  int32_t manager_names[3];
  // The manager sits at parameter 9 and his names at 10 to 12, one place further on than in the
  // thanks.
  press_get_names(*item, 10, manager_names);
  // Each body names the manager twice, so an item without a known one cannot be told, not even as
  // a headline.
  if (!staff_at(manager)) {
    report_failure(kReactionTextSource, 4, "a player's defiance names nothing of the world");
    return 0;
  }
  text->clear();
  char out[640] = "";
  if (part == 0) {
    format_text(out, sizeof out, "<%s - Player Name> quoted in media", r.brief.c_str());
    text->set_text(out);
    press_link_person(text, r.player, r.names, r.full, r.brief);
    return 1;
  }
  const std::string m = press_name_of(manager_names, manager, 1), ms = press_name_of(manager_names, manager, 5);
  const TEXT_NAME club = club_text_name(r.club);
  const int c = club.cls, n = PRESS_NAME_CLASS;
  // ldb-templates
  static const char* const kForms[] = {
      "{}<%s - Club Name (eg. Aston Villa)>{s} <%s - Player Name> has acknowledged manager <%s - Manager Name>{s} criticism of him.\n\nHe is sure that he can convince <%s - Manager Name> of his worth in the future.",
      "{}<%s - Club Name (eg. Aston Villa)>{s} <%s - Player Name> appears unconcerned by manager <%s - Manager Name>{s} recent criticism of him.\n\nHe has been quoted as saying that he is so important to the club that <%s - Manager Name> will be unable to back his words with actions.",
      "{}<%s - Club Name (eg. Aston Villa)>{s} <%s - Player Name> appears unconcerned by manager <%s - Manager Name>{s} criticism of him.\n\nHis response pointed out that he has been a loyal servant of the club and that the fans certainly know his true worth."};
  // The three forms share one order of marks and placeholders: two club classes and one for the
  // manager's {s}, then club, player, manager and his shorter name. A form outside 0 to 2 is told
  // as 0.
  format_text(out, sizeof out, kForms[form >= 0 && form <= 2 ? form : 0], c, c, n, club.text, r.full.c_str(), m.c_str(),
              ms.c_str());
  text->set_text(out);
  press_link_person(text, r.player, r.names, r.full, r.brief);
  press_link_person(text, manager, manager_names, m, ms);
  reaction_link_field(text, r.club->short_name, sizeof r.club->short_name, LINK_CLUB, r.club->id);
  return 1;
}

// --- news 3023 ----------------------------------------------------------------------------

int MEDIA::support_request_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  // Tells news 3023. Parameter 5 says whether the agent or the player himself speaks, and the
  // tone, request and kind that follow are weighed differently for the two.
  if (!item || !text) return 0;
  REACTION r;
  if (!read_reaction(*item, &r)) return 0;
  // Only the value 1 means the agent; anything else is told as the player speaking.
  const bool agent = item->get_param(5) == 1;
  const int tone = item->get_param(6), request = item->get_param(7), kind = item->get_param(8);
  const bool listed = item->get_param(9) != 0;
  text->clear();
  char out[640] = "";
  const int n = PRESS_NAME_CLASS;
  // The headline uses the brief name. The pointer is moved to the full name once the headline has
  // been dealt with.
  const char* p = r.brief.c_str();
  if (part == 0) {
    // Tone 2 is the milder request in both cases, and other tones become a demand. The agent's
    // headlines have a mark after the player's name and so need a class in front.
    if (!agent)
      format_text(out, sizeof out, tone == 2 ? "<%s - Player Name> requests backing" : "<%s - Player Name> demands support",
                  p);
    else if (tone == 2) format_text(out, sizeof out, "<%s - Player Name>{} agent request", n, p);
    else format_text(out, sizeof out, "Agent demands support for <%s - Player Name>{}", n, p);
    text->set_text(out);
    press_link_person(text, r.player, r.names, r.full, r.brief);
    return 1;
  }
  p = r.full.c_str();
  const TEXT_NAME club = club_text_name(r.club);
  if (!agent) {
    // Kind 3, the announced end of his career at the club, comes before the tone, so a mild tone
    // does not change this text. After it tone 2, tone 1 and then request 2 are tested; tone 3 has
    // no wording of its own when the player speaks.
    if (kind == 3)
      format_text(out, sizeof out,
                  "<%s - Player Name> has indicated that he is very disappointed by your public announcement of the end of his career at the club.",
                  p);
    else if (tone == 2)
      format_text(out, sizeof out,
                  "<%s - Player Name>{} has indicated that he would like a public indication of support for his contribution to the club if any future press speculation occurs.",
                  n, p);
    else if (tone == 1)
      format_text(out, sizeof out,
                  "In a training ground argument <%s - Player Name> commented that he feels the club isn't being very supportive of him in the face of negative media attention he is receiving.",
                  p);
    else if (request == 2)
      format_text(out, sizeof out,
                  "<%s - Player Name> is upset that he has been misquoted by the media and hopes this will not cause him any problems within the club.\n\n He has indicated that he would like a public show of support for his contribution to the club if any similar rumours surface in the future.",
                  p);
    else
      format_text(out, sizeof out,
                  "<%s - Player Name> is upset that the media are casting doubts on his future at the club.\n\nHe has intimated that he would like a public show of support for his contribution to the club if any similar rumours surface in the future.",
                  p);
  } else if (kind == 3) {
    // A listed player is already free to talk to other clubs, while for an unlisted one the agent
    // asks for help with a move. Both sentences carry one mark for the player and two for the
    // club, so the arguments are the same.
    format_text(out, sizeof out,
                listed ? "<%s - Player Name>{s} agent has informed you that his player will be talking to other clubs in the near future as he is no longer needed at {}<%s - Club Name Short (eg. Everton)>{}."
                       : "<%s - Player Name>{s} agent has informed you that he hopes you will facilitate his player's move from {}<%s - Club Name Short (eg. Everton)>{} seeing as you have indicated that the player is no longer needed at the club.",
                n, club.cls, club.cls, p, club.text);
  } else if (tone == 2) {
    format_text(out, sizeof out,
                "<%s - Player Name>{s} agent has asked you to be more supportive if his client receives any more negative media attention.",
                n, p);
  } else if (tone == 3) {
    // Tone 3 is the mild request with the added claim of a misquote, and the request value is not
    // consulted.
    format_text(out, sizeof out,
                "<%s - Player Name>{s} agent has asked you to be more supportive if his client receives any more negative media attention.\n\nHe would like to point out that his client was misquoted in this article.",
                n, p);
  } else if (request >= 1 && request <= 3) {
    // Reached for tones other than 2 and 3. The second mention of the player uses his brief name,
    // which press_link_person below links along with the full one.
    format_text(out, sizeof out,
                "<%s - Player Name>{s} agent has asked you to be more supportive if <%s - Player Name> receives any more negative media attention.\n\nHe feels that if you cannot do this then it may be time for his client to move on.",
                n, p, r.brief.c_str());
  } else {
    // What is left for the agent: a kind other than 3, a tone other than 2 or 3, and a request
    // outside 1 to 3, such as tone 0 with request 0.
    format_text(out, sizeof out,
                "<%s - Player Name>{s} agent expressed disbelief at your vicious attack on him after he was misquoted in the media.\n\nHe feels that if things have come to this then it may be time for his client to move on.",
                n, p);
  }
  text->set_text(out);
  press_link_person(text, r.player, r.names, r.full, r.brief);
  return 1;
}
