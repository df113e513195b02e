// The words of a praise story (news 3037), chosen anew for each reader: home or foreign
// press, the club he is joining, and the manager's answer in the first person for him.
#include <cstring>
#include <string>

#include "comp/text_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "news/media.h"
#include "news/news_dispatch.h"
#include "news/player_press_text.h"
#include "news/press_names.h"
#include "people/player_description.h"
#include "platform/comp_text.h"
#include "platform/date.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
namespace praise_text {
// Turns a stored praise story into a headline or a linked body, worded for whoever is reading. The
// entry point at the end decodes the news item into one PRAISE, builds the phrases of a WORDS from
// it, then has the headline, body and answer functions pick templates from the tables and fill
// them. PRAISE steers the choice, while the letters beside a template say which phrase goes into
// which slot. Both must be complete before choosing starts, since some choices test whether a
// phrase is empty. Choices rest on stored values and ids, not random numbers, so the same inputs
// give the same wording.
constexpr const char* kPraiseTextSource = "player_praise_text";
// Former stars quoted when the world offers none.
constexpr const char* kFormerStars[] = {"Arno Velden", "Tomas Brannigan", "Luca Ferrante", "Sven Haldor"};

// The decoded item. An id of -1 and a null pointer both mean that the story has no such thing.
// Apart from next, which the entry point may clear for some readers, the fields keep what
// read_praise stored.
struct PRAISE {
  int32_t player = -1, names[3] = {-1, -1, -1};
  const CLUB* club = nullptr;
  const NATION* nation = nullptr;  // the club's
  const NATION* nationality = nullptr;
  // The kind runs from 41 to 52 and picks the group of templates, and the variant picks a row
  // inside it. The answer is one of the ANSWER_ values and decides the closing paragraph.
  int kind = 0, variant = 0, answer = 0;
  int32_t manager = -1, manager_names[3] = {-1, -1, -1};
  // A set of trait bits. The striker rows and the test for interest from rival clubs read it bit
  // by bit, so it is held unsigned although the item stores it as a signed number.
  uint32_t style = 0;
  int32_t position = 0;
  const COMP_RECORD* comp = nullptr;
  // Its fields mean something only when match.held is set, which needs parameter 17 to be 1. Kind
  // 52 has no body without it.
  PRESS_MATCH match;
  // The meaning depends on agreed. With an agreed move this is the club he is about to join,
  // otherwise the texts treat it as the club he plays for now. A template with K must therefore be
  // chosen with agreed in mind, or it will say that he is joining his own club.
  const CLUB* next = nullptr;
  bool agreed = false;
  // Set only for an agreed move. The templates with the letter D are used only in that case too.
  DATE move_date;
  // Above zero, the tournament star texts say that other clubs are interested. Exactly zero is
  // also one of the conditions for hiding the next club from a reader in the same country.
  int interest = 0;
  int32_t former = -1, former_names[3] = {-1, -1, -1};
  // 1 adds the paragraph about a shootout won, 2 the one about a shootout lost, and other values
  // add nothing.
  int shootout = 0;
  int32_t former_job = -1;
  const CLUB* former_side = nullptr;
  int outlet_kind = 0;
  int32_t outlet = -1;
  const NATION* host = nullptr;  // the competition's hosts, none without a host entry
  const NATION* cohost = nullptr;
};

// Reads the item by position, so the order here must match whoever writes the story. Parameters 0
// to 17 are fixed. An optional match block follows, and the rest is counted from wherever that
// block ends. It returns false as soon as something required cannot be resolved, leaving s partly
// filled, so the caller must drop s on failure.
bool read_praise(const NEWS_ITEM& item, PRAISE* s) {
  s->player = item.get_param(0);
  // Three stored name ids follow the player's own id, in parameters 1 to 3, which is why the club
  // comes at 4. The manager's names at 10 to 12 and the former player's at i + 6 to i + 8 are laid
  // out the same way.
  press_get_names(item, 1, s->names);
  s->club = club_at(item.get_param(4));
  s->nation = nation_of(s->club);
  s->kind = item.get_param(5);
  s->nationality = nation_at(item.get_param(7));
  s->variant = item.get_param(8);
  s->manager = item.get_param(9);
  press_get_names(item, 10, s->manager_names);
  s->answer = item.get_param(13);
  s->style = static_cast<uint32_t>(item.get_param(14));
  s->position = item.get_param(15);
  const int32_t comp = item.get_param(16);
  s->comp = comp_at(comp);
  const int32_t with_match = item.get_param(17);
  // These tests protect the table lookups further down. The kind limits keep kind - 41 between 0
  // and 11, the row range of kPositive, and a variant below zero would spoil the remainders used
  // as indexes. For the competition, -1 is a proper "none", but another id that finds nothing
  // refuses the story.
  if (!staff_at(s->player) || !s->nation || !s->nationality || !staff_at(s->manager) || s->answer < 0 ||
      s->answer > 3 || s->kind < PRAISE_FIRST_CAP || s->kind > PRAISE_TOURNAMENT_STAR || (comp != -1 && !s->comp) ||
      (with_match != 0 && with_match != 1) || s->variant < 0)
    return false;
  // i is the first parameter after the optional match. Without a match the tail starts at 18 and
  // ends at 33. With one, the match takes 18 to 28, so the tail starts at 29 and ends at 44. Both
  // ends fit the int8_t the index is cast to. A new tail parameter belongs after i + 15, or the
  // later offsets all shift.
  int i = 18;
  if (with_match == 1) {
    if (!press_read_match(item, 18, &s->match)) return false;
    i = 29;
  }
  const int32_t next = item.get_param(static_cast<int8_t>(i));
  s->next = club_at(next);
  // An id that is given but finds no club refuses the story, while -1 passes and leaves next null.
  // The former player and the two host nations are held to the same rule below.
  if (next != -1 && !s->next) return false;
  s->agreed = item.get_param(static_cast<int8_t>(i + 1)) == 1;
  const int32_t day = item.get_param(static_cast<int8_t>(i + 2)), year = item.get_param(static_cast<int8_t>(i + 3));
  if (s->agreed) {
    // Days count from zero, so 365 is the last day of a leap year. The range is checked only for
    // an agreed move, because otherwise day and year are ignored and may hold anything.
    if (day < 0 || day > 365 || year < 1900 || year > 2200) return false;
    s->move_date.set(day, year);
  }
  s->interest = item.get_param(static_cast<int8_t>(i + 4));
  s->former = item.get_param(static_cast<int8_t>(i + 5));
  press_get_names(item, i + 6, s->former_names);
  if (s->former != -1 && !staff_at(s->former)) return false;
  const int32_t host = item.get_param(static_cast<int8_t>(i + 9)), cohost = item.get_param(static_cast<int8_t>(i + 10));
  s->host = nation_at(host);
  s->cohost = nation_at(cohost);
  if ((host != -1 && !s->host) || (cohost != -1 && !s->cohost)) return false;
  s->shootout = item.get_param(static_cast<int8_t>(i + 11));
  s->former_job = item.get_param(static_cast<int8_t>(i + 12));
  // Unlike the next club, a former_side that finds nothing does not refuse the story. The quoted
  // man then simply counts as holding no job, and a text without team and job is used.
  s->former_side = club_at(item.get_param(static_cast<int8_t>(i + 13)));
  s->outlet_kind = item.get_param(static_cast<int8_t>(i + 14));
  s->outlet = item.get_param(static_cast<int8_t>(i + 15));
  return true;
}

// Letters of the placeholders: O outlet, N nation, X nationality word, P player, C club,
// W player type, G the quoted star, T his team, J his job, K the next club, V opponent,
// S score, F the match's stage and round, E competition, D the move date, M manager, H and
// I the competition's hosts, Y the quoted star's nationality, L the next club's nation.
struct WORDS {
  // These carry a class beside their text, which goes along with the words into press_arg. An
  // empty text is meaningful for some of them: stage, job and star_nationality are tested for it
  // when a template is chosen.
  TEXT_NAME outlet, nation, nationality, club, type, team, job, next, opponent, stage, comp, host, cohost,
      star_nationality, next_nation;
  // Plain strings without a class. The short forms serve second mentions and headlines.
  // manager_short has no letter of its own and is used only when the manager is linked.
  std::string player, player_short, manager, manager_short, star, score, date;
};
// Fills one template. The letters in codes are matched to the slots from left to right, so codes
// and text must be edited together. With "PSV" the first slot gets the player, the second the
// score and the third the opponent. Swapping two slots in a sentence without swapping their
// letters would still produce a sentence, but with the names in the wrong places.
std::string fill(const WORDS& w, const char* codes, const char* tmpl) {
  return press_fill_letters(codes, tmpl, [&w](char c, PRESS_ARG* a) {
    switch (c) {
      case 'O': *a = press_arg(w.outlet); return true;
      case 'N': *a = press_arg(w.nation); return true;
      // X is built from the nation of the club in the story, the same one as N, and not from the
      // nationality field of PRAISE.
      case 'X': *a = press_arg(w.nationality); return true;
      case 'P': *a = press_arg(w.player); return true;
      // Q is the same player as P in the shorter form. Templates use it where the full name has
      // already appeared, as in the paragraph after "Tomorrow's star" style openings, and in
      // headlines.
      case 'Q': *a = press_arg(w.player_short); return true;
      // In kinds 51 and 52 this letter fills slots that are written for a nation, such as "{}<%s -
      // Nation Name (eg. England)>{s}". Those texts read properly when the story's club is a
      // national side.
      case 'C': *a = press_arg(w.club); return true;
      case 'W': *a = press_arg(w.type); return true;
      case 'G': *a = press_arg(w.star); return true;
      case 'T': *a = press_arg(w.team); return true;
      case 'J': *a = press_arg(w.job); return true;
      case 'K': *a = press_arg(w.next); return true;
      case 'V': *a = press_arg(w.opponent); return true;
      case 'S': *a = press_arg(w.score); return true;
      case 'F': *a = press_arg(w.stage); return true;
      case 'E': *a = press_arg(w.comp); return true;
      case 'D': *a = press_arg(w.date); return true;
      case 'M': *a = press_arg(w.manager); return true;
      case 'H': *a = press_arg(w.host); return true;
      case 'I': *a = press_arg(w.cohost); return true;
      case 'Y': *a = press_arg(w.star_nationality); return true;
      case 'L': *a = press_arg(w.next_nation); return true;
      // A letter without a phrase is reported as unknown. A new letter needs a case here as well
      // as a field in WORDS that the entry point fills.
      default: return false;
    }
  });
}

struct BODY {
  // The pair is the lookup key of find_body, which takes the first match, so a pair should appear
  // once in kBodies. A variant with no row there gives an empty first paragraph instead of an
  // error.
  int kind, variant;
  const char* home_codes;
  const char* home;
  // A null foreign text means that the home text serves both kinds of reader. Where there is a
  // foreign text its letters often differ, because it names the country: kind 41 variant 1 has
  // "CWPN" at home and "XCWPN" abroad, with the nationality word put in front.
  const char* foreign_codes;
  const char* foreign;
};
// ldb-templates
constexpr BODY kBodies[] = {
    {41, 0, "OCWPX", "{An}<%s - Media type (eg Italian newspaper)>{} has been praising {}<%s - Club Name (eg. Everton)>{s} young {}<%s - player type (eg midfielder)>{} <%s - Player Name>, tipping him as a future {}<%s - nationality eg English> international.",
     "OCWP", "{An}<%s - Media type (eg Italian newspaper)>{} has been praising {}<%s - Club Name (eg. Everton)>{s} young {}<%s - player type (eg midfielder)>{} <%s - Player Name>, tipping him as a future international."},
    {41, 1, "CWPN", "The media are heralding {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> as a certainty to gain his first full cap for {}<%s - Nation Name (eg. England)>{}.",
     "XCWPN", "The {}<%s - nationality eg English> media are heralding {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> as a certainty to gain his first full cap for {}<%s - Nation Name (eg. England)>{}."},
    {41, 2, "CWP", "{}<%s - Club Name (eg. Everton)>{s} talented {}<%s - player type (eg midfielder)>{} <%s - Player Name> is being hotly tipped to gain his first international cap.", nullptr, nullptr},
    {41, 3, "CWP", "A first international cap is in the offing for {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> according to one of today's daily newspapers.\n\nThe sentiment has been echoed in recent weeks by other experts in the media.",
     "CWPN", "A first international cap is in the offing for {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> according to one of {}<%s - nation eg England>{s} daily newspapers.\n\nThe sentiment has been echoed in recent weeks by other experts in the media."},
    {42, 0, "OCWP", "{An}<%s - Media type (eg Italian newspaper)>{} has praised {}<%s - Club Name (eg. Everton)>{s} young {}<%s - player type (eg midfielder)>{} <%s - Player Name> as a promising player with a bright future.", nullptr, nullptr},
    {42, 1, "CWP", "The media are heralding {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> as an exciting prospect.",
     "XCWP", "The {}<%s - nationality eg English> media are heralding {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> as an exciting prospect."},
    {42, 2, "CWP", "An exciting future lies ahead for {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> according to one of today's daily newspapers.\n\nThe sentiment has been echoed in recent weeks by other experts in the media.",
     "CWPN", "An exciting future lies ahead for {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> according to one of {}<%s - nation eg England>{s} daily newspapers.\n\nThe sentiment has been echoed in recent weeks by other experts in the media."},
    {42, 3, "CWP", "Journalists are touting {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> as an excellent prospect.",
     "NCWP", "Journalists in {}<%s - nation eg England>{} are touting {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> as an excellent prospect."},
    {43, 0, "CWP", "Journalists have hailed the recent performances of {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>.",
     "NCWP", "Journalists in {}<%s - nation eg England>{} have hailed the recent performances of {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>."},
    {43, 1, "CWP", "{}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> is at the very top of his form, according to an ex-professional's newspaper column.",
     "NCWP", "An ex-professional in {}<%s - nation eg England>{} has written that {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> is at the very top of his form."},
    {43, 2, "OCWP", "{An}<%s - Media type (eg Italian newspaper)>{} has confessed to being lost for words at the recent form of {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>.",
     "XCWP", "{An}<%s - nationality eg English> pundit has confessed to being lost for words at the recent form of {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>."},
    {43, 3, "OCWP", "{An}<%s - Media type (eg Italian newspaper)>{} has lavished praise on {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>, saying that he is playing the best football of his career.", nullptr, nullptr},
    {44, 0, "CWPX", "Several national papers have lavished praise on {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>, predicting that he will soon be called up by the {}<%s - nationality eg English> senior side.",
     "NCWPX", "Several national papers in {}<%s - nation eg England>{} have lavished praise on {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>, predicting that he will soon be called up by the {}<%s - nationality eg English> senior side."},
    {45, 0, "CWP", "A pundit has said that {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> is developing into a quality player.", nullptr, nullptr},
    {45, 1, "CWP", "A national paper has detailed the improvements in the game of {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>.",
     "XCWP", "{An}<%s - nationality eg English> national paper has detailed the improvements in the game of {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>."},
    {45, 2, "CWP", "A television pundit has said that {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> is worth keeping an eye on, echoing the plaudits of the local press.",
     "CWPX", "A television pundit has said that {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> is worth keeping an eye on, echoing the plaudits of the {}<%s - nationality eg English> press."},
    {46, 0, "CWP", "A media pundit has lavished praise on {}<%s - Club Name (eg. Brighton)>{} {}<%s - player type (eg midfielder)>{} <%s - Player Name> saying that it is only a matter of time before a big club moves in for such a talented youngster.", nullptr, nullptr},
    {46, 1, "CWP", "The press expects {}<%s - Club Name (eg. Brighton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> to move on to a bigger club before long.",
     "XCWP", "The {}<%s - nationality eg English> press expects {}<%s - Club Name (eg. Brighton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name> to move on to a bigger club before long."},
    {46, 2, "WPC", "The {}<%s - player type (eg midfielder)>{} <%s - Player Name> has been described as a big fish in a small pond at {}<%s - Club Name (eg. Brighton)>{}.",
     "XWPC", "{An}<%s - nationality eg English> newspaper has described the {}<%s - player type (eg midfielder)>{} <%s - Player Name> as a big fish in a small pond at {}<%s - Club Name (eg. Brighton)>{}."},
    {46, 3, "PC", "<%s - Player Name> is a player of great potential whom {}<%s - Club Name (eg. Brighton)>{} will struggle to keep, according to the media.", nullptr, nullptr},
    {46, 4, "CWP", "A television pundit has heaped praise on {}<%s - Club Name (eg. Brighton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>.",
     "XCWP", "{An}<%s - nationality eg English> television pundit has heaped praise on {}<%s - Club Name (eg. Brighton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>."},
    {47, 0, "PC", "A pundit has described <%s - Player Name> as a key member of the {}<%s - Club Name (eg. Everton)>{} squad and a role model for the youngsters at the club.", nullptr, nullptr},
    {47, 1, "PCW", "A national newspaper columnist believes <%s - Player Name> is an influential member of {}<%s - Club Name (eg. Everton)>{s} playing squad. \n\nHe stated that the {}<%s - player type (eg midfielder)>{s} experience is invaluable in helping guide youngsters at the club.", nullptr, nullptr},
    {48, 0, "CWP", "A former world cup winning manager has indicated that he believes {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is on his way to becoming a world class player.", nullptr, nullptr},
    {48, 1, "CWP", "The form of {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> befits a player making giant strides on the world stage, according to a former manager.", nullptr, nullptr},
    {48, 2, "CWP", "{}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> will be a household name throughout the world before long, according to a football magazine.", nullptr, nullptr},
    {49, 0, "CWP", "A former world cup winning manager has indicated that he believes {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is currently one of the best players on the world stage.", nullptr, nullptr},
    {49, 1, "CWP", "{}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is one of the greatest players in the world, according to a former manager.", nullptr, nullptr},
    {49, 2, "CWP", "A magazine editorial has named {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> one of the most valuable players in football, and world class.", nullptr, nullptr},
    {50, 0, "OCWP", "{An}<%s - Media type (eg Italian newspaper)>{} has praised the impact made by {}<%s - Club Name (eg. Everton)>{s} recent signing, the {}<%s - player type (eg midfielder)>{} <%s - Player Name>.", nullptr, nullptr},
    {50, 1, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has said that <%s - Player Name> has made an exciting start to his career at {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {50, 2, "PC", "A columnist has written that <%s - Player Name> is fast becoming a favourite of the fans since joining {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {51, 0, "OCWPE", "{An}<%s - Media type (eg Italian newspaper)>{} has praised {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>, tipping him to make a big impact at the forthcoming {}<%s - Competition (eg. World Cup)>{}.", nullptr, nullptr},
    {51, 1, "GCWPE", "Former international star <%s - great staff name> predicts that {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg reliable midfielder)>{} <%s - Player Name> will make a big impact at the forthcoming {}<%s - Competition (eg. World Cup)>{}.", nullptr, nullptr},
    {51, 2, "GCWPE", "<%s - great staff name> has tipped {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg reliable midfielder)>{} <%s - Player Name> to star in the forthcoming {}<%s - Competition (eg. World Cup)>{}.", nullptr, nullptr},
    {51, 3, "XWPE", "The {}<%s - nationality eg English> {}<%s - player type (eg midfielder)>{} <%s - Player Name> is tipped to light up the forthcoming {}<%s - Competition (eg. World Cup)>{}.", nullptr, nullptr},
};

// Kind 51 by variant when the competition has hosts: played in his own country, in one host
// nation, or in two.
struct HOSTED {
  // The letters grow with the hosting column. For variant 0 they are "OCWPE" on home soil,
  // "OCWPEH" with one host and "OCWPEHI" with two. The column comes from hosting in praise_body,
  // so the order of the three must stay as it is.
  const char* codes;
  const char* text;
};
// ldb-templates
constexpr HOSTED kHosted[4][3] = {
    {{"OCWPE", "{An}<%s - Media type (eg Italian newspaper)>{} has praised {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>, tipping him to make a big impact at the forthcoming {}<%s - Competition (eg. World Cup)>{} on home soil."},
     {"OCWPEH", "{An}<%s - Media type (eg Italian newspaper)>{} has praised {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>, tipping him to make a big impact at the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Host Nation (eg. France)>{}."},
     {"OCWPEHI", "{An}<%s - Media type (eg Italian newspaper)>{} has praised {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>, tipping him to make a big impact at the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Host Nation 1 (eg. Japan)>{} and {}<%s - Host Nation 2 (eg. Korea)>{}."}},
    {{"GCWPE", "Former international star <%s - great staff name> predicts that {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg reliable midfielder)>{} <%s - Player Name> will make a big impact when his country hosts the forthcoming {}<%s - Competition (eg. World Cup)>{}."},
     {"GCWPEH", "Former international star <%s - great staff name> predicts that {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg reliable midfielder)>{} <%s - Player Name> will make a big impact at the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Host Nation (eg. France)>{}."},
     {"GCWPEHI", "Former international star <%s - great staff name> predicts that {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg reliable midfielder)>{} <%s - Player Name> will make a big impact at the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Host Nation 1 (eg. Japan)>{} and {}<%s - Host Nation 2 (eg. Korea)>{}."}},
    {{"GCWPE", "<%s - great staff name> has tipped {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg reliable midfielder)>{} <%s - Player Name> to star in the forthcoming {}<%s - Competition (eg. World Cup)>{} in front of his own supporters."},
     {"GCWPEH", "<%s - great staff name> has tipped {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg reliable midfielder)>{} <%s - Player Name> to star in the forthcoming {}<%s - Competition (eg. World Cup)>{}, hosted by {}<%s - Host Nation (eg. France)>{}."},
     {"GCWPEHI", "<%s - great staff name> has tipped {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg reliable midfielder)>{} <%s - Player Name> to star in the forthcoming {}<%s - Competition (eg. World Cup)>{}, hosted by {}<%s - Host Nation 1 (eg. Japan)>{} and {}<%s - Host Nation 2 (eg. Korea)>{}."}},
    {{"XWPE", "The {}<%s - nationality eg English> {}<%s - player type (eg midfielder)>{} <%s - Player Name> is tipped to light up the forthcoming {}<%s - Competition (eg. World Cup)>{} in his own country."},
     {"XWPEH", "The {}<%s - nationality eg English> {}<%s - player type (eg midfielder)>{} <%s - Player Name> is tipped to light up the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Host Nation (eg. France)>{}."},
     {"XWPEHI", "The {}<%s - nationality eg English> {}<%s - player type (eg midfielder)>{} <%s - Player Name> is tipped to light up the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Host Nation 1 (eg. Japan)>{} and {}<%s - Host Nation 2 (eg. Korea)>{}."}},
};

// Kind 51 variant 1 when the quoted former international holds a job: his team and job
// lead, with the competition's hosting as kHosted's (own country, one host, two) or none.
// ldb-templates
constexpr HOSTED kHostedByJob[4] = {
    {"TJGCWPE", "{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> predicts that {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg reliable midfielder)>{} <%s - Player Name> will make a big impact when his country hosts the forthcoming {}<%s - Competition (eg. World Cup)>{}."},
    {"TJGCWPEH", "{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> predicts that {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg reliable midfielder)>{} <%s - Player Name> will make a big impact at the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Host Nation (eg. France)>{}."},
    {"TJGCWPEHI", "{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> predicts that {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg reliable midfielder)>{} <%s - Player Name> will make a big impact at the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Host Nation 1 (eg. Japan)>{} and {}<%s - Host Nation 2 (eg. Korea)>{}."},
    {"TJGCWPE", "{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> predicts that {}<%s - Nation Name (eg. England)>{s} {}<%s - player type (eg reliable midfielder)>{} <%s - Player Name> will make a big impact at the forthcoming {}<%s - Competition (eg. World Cup)>{}."},
};

// The former international quoted by kinds 41 (variant 2), 48 and 49 (variants 0 and 1):
// by his team and job when he holds one, else as a former player (41) or a former star of
// his nation (48, 49).
struct FORMER_LINE {
  int kind, variant;
  // Tells the two rows of a kind and variant apart. The rows with true use T and J and need a team
  // and a job title. Those with false do without them, and for kinds 48 and 49 use the nationality
  // Y instead. The five pairs cover each case that former_line can ask for.
  bool job;
  const char* codes;
  const char* text;
};
// ldb-templates
constexpr FORMER_LINE kFormerLines[] = {
    {41, 2, true, "TJGCWP", "{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> has joined the experts tipping {}<%s - Club Name (eg. Everton)>{s} talented {}<%s - player type (eg midfielder)>{} <%s - Player Name> to gain his first international cap."},
    {41, 2, false, "GCWP", "Former player <%s - great staff name> has joined the experts tipping {}<%s - Club Name (eg. Everton)>{s} talented {}<%s - player type (eg midfielder)>{} <%s - Player Name> to gain his first international cap."},
    {48, 0, true, "TJGCWP", "{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> has indicated that he believes {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is on his way to becoming a world class player."},
    {48, 0, false, "YGCWP", "Former {}<%s - nationality eg Brazilian>{} star <%s - great staff name> has indicated that he believes {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is on his way to becoming a world class player."},
    {48, 1, true, "CWPTJG", "The form of {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> befits a player making giant strides on the world stage, according to {}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name>."},
    {48, 1, false, "CWPYG", "The form of {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> befits a player making giant strides on the world stage, according to former {}<%s - nationality eg Brazilian>{} star <%s - great staff name>."},
    {49, 0, true, "TJGCWP", "{}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name> has indicated that he believes {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is currently one of the best players on the world stage."},
    {49, 0, false, "YGCWP", "Former {}<%s - nationality eg Brazilian>{} star <%s - great staff name> has indicated that he believes {}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is currently one of the best players on the world stage."},
    {49, 1, true, "CWPTJG", "{}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is one of the greatest players in the world, according to {}<%s - team name eg Brazil>{} {}<%s job eg manager>{} <%s - great staff name>."},
    {49, 1, false, "CWPYG", "{}<%s - Club Name (eg. Madrid)>{s} {}<%s - player type (eg goalscorer)>{} <%s - Player Name> is one of the greatest players in the world, according to former {}<%s - nationality eg Brazilian>{} star <%s - great staff name>."},
};

// Kind 43's striker texts by the style trait bits they need, in order of trying.
struct STRIKER {
  // The row fits when all of these bits are set in the player's style; extra bits in the style do
  // no harm. The first fit wins, so a row must stand before the rows whose bits are a part of its
  // own. A style with bits 6, 18 and 21 but not 19 fails the first row and takes the second. Were
  // the row with just 6 and 18 first, the three more precise rows would not be reached.
  uint32_t bits;
  const char* home_codes;
  const char* home;
  const char* foreign_codes;
  const char* foreign;
};
// The unsigned one keeps the shift well defined up to bit 31.
constexpr uint32_t bit(int n) { return uint32_t{1} << n; }
// ldb-templates
constexpr STRIKER kStrikers[] = {
    {bit(6) | bit(18) | bit(19) | bit(21), "CPQN", "{}<%s - Club Name (eg. Everton>{s} lethal striker <%s - Player Name> is scoring goals for fun at present according to a television analyst.\n\n<%s - Player Name>{s} lightning pace and accurate finishing continue to impress at grounds all over {}<%s - Nation (eg England)>{}.", nullptr, nullptr},
    {bit(6) | bit(18) | bit(21), "CPE", "{}<%s - Club Name (eg. Everton)>{s} goal machine <%s - Player Name> is feared by defences throughout the {}<%s - Competition (eg. Premier League)>{}.", nullptr, nullptr},
    {bit(6) | bit(18) | bit(19), "CP", "A former manager has said that {}<%s - Club Name (eg. Everton)>{s} hotshot <%s - Player Name> has deadly accuracy in front of goal.",
     "XCP", "A former manager has told {an}<%s - nationality eg English> newspaper that {}<%s - Club Name (eg. Everton)>{s} hotshot <%s - Player Name> has deadly accuracy in front of goal."},
    {bit(6) | bit(18), "CP", "{}<%s - Club Name (eg. Everton)>{s} goal machine <%s - Player Name> is setting the league alight.", nullptr, nullptr},
    {bit(6) | bit(13) | bit(20), "PC", "A pundit has praised the work rate and movement off the ball of <%s - Player Name>, the {}<%s - Club Name (eg. Everton)>{} striker.",
     "NPC", "A pundit in {}<%s - nation eg England>{} has praised the work rate and movement off the ball of <%s - Player Name>, the {}<%s - Club Name (eg. Everton)>{} striker."},
    {bit(6) | bit(11) | bit(21), "CP", "The aerial prowess and pace of {}<%s - Club Name (eg. Everton)>{s} <%s - Player Name> have drawn praise from the pundits.",
     "NCP", "The aerial prowess and pace of {}<%s - Club Name (eg. Everton)>{s} <%s - Player Name> have drawn praise from the pundits in {}<%s - nation eg England>{}."},
    {bit(6) | bit(11), "CPN", "{}<%s - Club Name (eg. Everton)>{s} <%s - Player Name> is striking fear into defenders all over {}<%s - nation eg England>{}.", nullptr, nullptr},
};
// ldb-templates
constexpr BODY kWanted[] = {
    {43, 0, "OCWP", "{An}<%s - Media type (eg Italian newspaper)>{} has praised the form of {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>, which is attracting the attention of rival clubs.", nullptr, nullptr},
    {43, 4, "CWP", "The media have praised {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>, and rival clubs are said to be interested.",
     "XCWP", "The {}<%s - nationality eg English> media have praised {}<%s - Club Name (eg. Everton)>{s} {}<%s - player type (eg midfielder)>{} <%s - Player Name>, and rival clubs are said to be interested."},
};

// ldb-templates
constexpr const char* kStars[2][4] = {
    {"<%s - Player Name> put in a starring display in the <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}.",
     "After starring in the <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}, <%s - Player Name> has been hailed as one of the best players of the {}<%s - Competition (eg. World Cup)>{}.",
     "<%s - Player Name> has received worldwide praise after helping {}<%s - Nation Name (eg. England)>{} to a <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}.",
     "After {}<%s - Nation Name (eg. England)>{} played out a <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}, <%s - great staff name> named <%s - Player Name> one of the stars of the tournament."},
    {"<%s - Player Name> shone in the <%s - score (eg 3-1)> win over {}<%s - opposition team (eg Wigan)>{}.",
     "After starring in the <%s - score (eg 3-1)> win over {}<%s - opposition team (eg Wigan)>{}, <%s - Player Name> has been hailed as one of the best players of the {}<%s - Competition (eg. World Cup)>{}.",
     "<%s - Player Name> has received worldwide praise after helping {}<%s - Nation Name (eg. England)>{} to a <%s - score (eg 3-1)> win over {}<%s - opposition team (eg Wigan)>{}.",
     "After {}<%s - Nation Name (eg. England)>{} saw off {}<%s - opposition team (eg Wigan)>{} <%s - score (eg 3-1)>, <%s - great staff name> named <%s - Player Name> one of the stars of the tournament."}};
// Indexed by variant. The draw and win sentences need separate letters because variant 3 changes
// its order: "played out a 1-1 draw with" puts the score before the opponent, while "saw off"
// names the opponent first. The other three are the same in both arrays.
constexpr const char* kStarCodes[4] = {"PSV", "SVPE", "PCSV", "CSVGP"};
constexpr const char* kStarWinCodes[4] = {"PSV", "SVPE", "PCSV", "CVSGP"};
// A template with its letters, for sentences that read the same for home and foreign readers. The
// tables of this type are reached by computed indexes and not searched, so the place of a row is
// its meaning.
struct LINE {
  const char* codes;
  const char* text;
};
// The same with the match's stage and round, by result (draw, win) and variant.
// ldb-templates
constexpr LINE kStagedStars[2][4] = {
    {{"PSFV", "<%s - Player Name> put in a starring display in the <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}."},
     {"SFVPE", "After starring in the <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}, <%s - Player Name> has been hailed as one of the best players of the {}<%s - Competition (eg. World Cup)>{}."},
     {"PCSFV", "<%s - Player Name> has received worldwide praise after helping {}<%s - Nation Name (eg. England)>{} to a <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}."},
     {"CSFVGP", "After {}<%s - Nation Name (eg. England)>{} played out a <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}, <%s - great staff name> named <%s - Player Name> one of the stars of the tournament."}},
    {{"PSFV", "<%s - Player Name> shone in the <%s - score (eg 3-1)> {}<%s - stage (eg semi final)>{} win over {}<%s - opposition team (eg Wigan)>{}."},
     {"SFVPE", "After starring in the <%s - score (eg 3-1)> {}<%s - stage (eg semi final)>{} win over {}<%s - opposition team (eg Wigan)>{}, <%s - Player Name> has been hailed as one of the best players of the {}<%s - Competition (eg. World Cup)>{}."},
     {"PCSFV", "<%s - Player Name> has received worldwide praise after helping {}<%s - Nation Name (eg. England)>{} to a <%s - score (eg 3-1)> {}<%s - stage (eg semi final)>{} win over {}<%s - opposition team (eg Wigan)>{}."},
     {"CVSFGP", "After {}<%s - Nation Name (eg. England)>{} saw off {}<%s - opposition team (eg Wigan)>{} <%s - score (eg 3-1)> in the {}<%s - stage (eg semi final)>{}, <%s - great staff name> named <%s - Player Name> one of the stars of the tournament."}}};
// Variants 1 and 2 when his next club is known, by result (draw, win): his club named
// before him, or the club he is about to join.
// ldb-templates
constexpr LINE kStarAtClub[2][2] = {
    {{"SVKPE", "After starring in the <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}, {}<%s - Club Name eg Arsenal>{} star <%s - Player Name> has been hailed as one of the best players of the {}<%s - Competition (eg. World Cup)>{}."},
     {"KPCSV", "{}<%s - Club Name eg Arsenal>{s} <%s - Player Name> has received worldwide praise after helping {}<%s - Nation Name (eg. England)>{} to a <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}."}},
    {{"SVKPE", "After starring in the <%s - score (eg 3-1)> win over {}<%s - opposition team (eg Wigan)>{}, {}<%s - Club Name eg Arsenal>{} star <%s - Player Name> has been hailed as one of the best players of the {}<%s - Competition (eg. World Cup)>{}."},
     {"KPCSV", "{}<%s - Club Name eg Arsenal>{s} <%s - Player Name> has received worldwide praise after helping {}<%s - Nation Name (eg. England)>{} to a <%s - score (eg 3-1)> win over {}<%s - opposition team (eg Wigan)>{}."}}};
// ldb-templates
constexpr LINE kStarMoving[2][2] = {
    {{"SVKPE", "After starring in the <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}, {}<%s - Club Name eg Arsenal>{s} future star <%s - Player Name> has been hailed as one of the best players of the {}<%s - Competition (eg. World Cup)>{}."},
     {"PCSVQK", "<%s - Player Name> has received many plaudits after helping {}<%s - Nation Name (eg. England)>{} to a <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}.\n\n<%s - Player Name> is shortly due to sign for {}<%s - Club Name eg Arsenal>{}."}},
    {{"SVKPE", "After starring in the <%s - score (eg 3-1)> win over {}<%s - opposition team (eg Wigan)>{}, {}<%s - Club Name eg Arsenal>{s} future star <%s - Player Name> has been hailed as one of the best players of the {}<%s - Competition (eg. World Cup)>{}."},
     {"PCSVQK", "<%s - Player Name> has received many plaudits after helping {}<%s - Nation Name (eg. England)>{} to a <%s - score (eg 3-1)> win over {}<%s - opposition team (eg Wigan)>{}.\n\n<%s - Player Name> is shortly due to sign for {}<%s - Club Name eg Arsenal>{}."}}};
// Variants 1 and 2 with the stage: his club named before him, or the club he is to join.
// ldb-templates
constexpr LINE kStagedAtClub[2][2] = {
    {{"SFVKPE", "After starring in the <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}, {}<%s - Club Name eg Arsenal>{} star <%s - Player Name> has been hailed as one of the best players of the {}<%s - Competition (eg. World Cup)>{}."},
     {"KPCSFV", "{}<%s - Club Name eg Arsenal>{s} <%s - Player Name> has received worldwide praise after helping {}<%s - Nation Name (eg. England)>{} to a <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}."}},
    {{"SFVKPE", "After starring in the <%s - score (eg 3-1)> {}<%s - stage (eg semi final)>{} win over {}<%s - opposition team (eg Wigan)>{}, {}<%s - Club Name eg Arsenal>{} star <%s - Player Name> has been hailed as one of the best players of the {}<%s - Competition (eg. World Cup)>{}."},
     {"KPCSFV", "{}<%s - Club Name eg Arsenal>{s} <%s - Player Name> has received worldwide praise after helping {}<%s - Nation Name (eg. England)>{} to a <%s - score (eg 3-1)> {}<%s - stage (eg semi final)>{} win over {}<%s - opposition team (eg Wigan)>{}."}}};
// ldb-templates
constexpr LINE kStagedMoving[2][2] = {
    {{"SFVKPE", "After starring in the <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}, {}<%s - Club Name eg Arsenal>{s} future star <%s - Player Name> has been hailed as one of the best players of the {}<%s - Competition (eg. World Cup)>{}."},
     {"PCSFVQK", "<%s - Player Name> has received many plaudits after helping {}<%s - Nation Name (eg. England)>{} to a <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}.\n\n<%s - Player Name> is shortly due to sign for {}<%s - Club Name eg Arsenal>{}."}},
    {{"SFVKPE", "After starring in the <%s - score (eg 3-1)> {}<%s - stage (eg semi final)>{} win over {}<%s - opposition team (eg Wigan)>{}, {}<%s - Club Name eg Arsenal>{s} future star <%s - Player Name> has been hailed as one of the best players of the {}<%s - Competition (eg. World Cup)>{}."},
     {"PCSFVQK", "<%s - Player Name> has received many plaudits after helping {}<%s - Nation Name (eg. England)>{} to a <%s - score (eg 3-1)> {}<%s - stage (eg semi final)>{} win over {}<%s - opposition team (eg Wigan)>{}.\n\n<%s - Player Name> is shortly due to sign for {}<%s - Club Name eg Arsenal>{}."}}};
// Variant 0's second paragraph: no club known, his club, an agreed move, his club with
// others interested after a win, and after a draw.
// ldb-templates
constexpr LINE kStarHailed[5] = {
    {"Q", "\n\n<%s - Player Name> has been hailed as one of the stars of this year's tournament."},
    {"K", "\n\nThe {}<%s - Club Name eg Arsenal>{} player has been hailed as one of the stars of this year's tournament."},
    {"QK", "\n\n<%s - Player Name> has been hailed as one of the stars of this year's tournament, and is due to join {}<%s - Club Name eg Arsenal>{}."},
    {"K", "\n\nThe {}<%s - Club Name eg Arsenal>{} player has been hailed as one of the stars of this year's tournament, and other clubs are said to be interested in him."},
    {"K", "\n\nThe {}<%s - Club Name eg Arsenal>{} player has been hailed as one of the stars of this year's tournament, but his future at the club is in doubt."}};
// ldb-templates
constexpr const char* kStarWanted[] = {"\n\nHis performances have attracted the attention of other clubs."};
// Variant 3's second paragraph without an agreed move: where he plays, with clubs
// interested after a win, and after a draw.
// ldb-templates
constexpr LINE kStarPlays[3] = {
    {"QLK", "\n\n<%s - Player Name> plays his club football in {}<%s - nation eg England>{} for {}<%s - Club Name eg Arsenal>{}."},
    {"QLK", "\n\n<%s - Player Name> plays his club football in {}<%s - nation eg England>{} for {}<%s - Club Name eg Arsenal>{}, where his displays are attracting interested clubs."},
    {"QLK", "\n\n<%s - Player Name> plays his club football in {}<%s - nation eg England>{} for {}<%s - Club Name eg Arsenal>{}, where his displays have caught the eye of potential buyers."}};
// ldb-templates
constexpr const char* kNextClub[] = {
    "\n\n<%s - player name> is due to sign for {}<%s - Club Name eg Arsenal>{} on {}<%s - date eg Tuesday 4th July>.",
    "\n\n<%s - player name> has been showing good form for {}<%s - Club Name eg Arsenal>{}."};
// ldb-templates
constexpr const char* kShootouts[] = {
    "\n\n{}<%s - Club Name (eg. Roma)>{} eventually won the game after a penalty shootout.",
    "\n\n{}<%s - Club Name (eg. Roma)>{} eventually lost the match on penalties."};

// The answers by k = kind - 41: positive own, positive other, negative own, negative other.
struct ANSWER {
  // The own pair addresses the manager himself as "You", and the other pair names him with M for
  // everybody else. Empty letters go with a sentence that has no slots.
  const char* own_codes;
  const char* own;
  const char* other_codes;
  const char* other;
};
// ldb-templates
constexpr ANSWER kPositive[] = {
    {"", "You have indicated that you expect this player to be a full international before too long.", "M", "Manager <%s - Manager Name> indicated that he expects this player to be a full international before too long."},
    {"Q", "You have said that you expect <%s - Player Name> to be a quality player for years to come.", "MQ", "Manager <%s - Manager Name> said that he expects <%s - Player Name> to be a quality player for years to come."},
    {"Q", "You have agreed that <%s - Player Name>{s} performances have been of the highest standard recently.", "MQ", "Manager <%s - Manager Name> agreed that <%s - Player Name>{s} recent performances have been of the highest standard."},
    {"", "You have added your voice to those demanding the player gets a chance at international level.", "M", "Manager <%s - Manager Name> added his voice to those demanding the player gets a chance at international level."},
    {"Q", "You have agreed that <%s - Player Name> is developing into a player of real class.", "MQ", "Manager <%s - Manager Name> agreed that <%s - Player Name> is maturing into a top class player."},
    {"", "You have indicated that you feel the player will succeed at the highest level.", "M", "Manager <%s - Manager Name> indicated that he feels the player will succeed at the highest level."},
    {"", "You have agreed that he is an experienced professional who is invaluable to the club.", "M", "Manager <%s - Manager Name> agreed that he is an experienced professional who is invaluable to the club."},
    {"Q", "You have agreed that <%s - Player Name> is developing into a player of real class.", "MQ", "Manager <%s - Manager Name> agreed that <%s - Player Name> is maturing into a top class player."},
    {"Q", "You have agreed that <%s - Player Name> is currently one the top players in the world today.", "MQ", "Manager <%s - Manager Name> agreed that <%s - Player Name> is a top class player."},
    {"Q", "You have agreed that <%s - Player Name>{s} start at the club has been highly impressive.", "MQ", "Manager <%s - Manager Name> agreed that <%s - Player Name>{s} start at the club has been highly impressive."},
    {"Q", "You have agreed that <%s - Player Name>{} has the ability to make a big impression on the tournament.", "MQ", "Manager <%s - Manager Name> agreed that <%s - Player Name>{} has the ability to make a big impression on the tournament."},
    {"Q", "You have agreed that <%s - Player Name>{s} performances have been highly impressive.", "MQ", "Manager <%s - Manager Name> agreed that <%s - Player Name>{s} performances have been highly impressive."},
};
// ldb-templates
constexpr ANSWER kNegative[] = {
    {"Q", "You have indicated that <%s - Player Name>{} still has a lot to learn.", "MQ", "Manager <%s - Manager Name>{} indicated that <%s - Player Name>{} still has a lot to learn."},
    {"Q", "You have indicated that while <%s - Player Name> has been performing well there is still room for improvement in his game.", "MQ", "Manager <%s - Manager Name>{} indicated that while <%s - Player Name>{} has been performing well there is still room for improvement in his game."},
    {"Q", "You agreed that <%s - Player Name> is a quality player but pointed out that he still has a lot to learn.", "MQ", "Manager <%s - Manager Name>{} agreed that <%s - Player Name>{} is a quality player but pointed out that he still has a lot to learn."},
    {"Q", "You have indicated that while <%s - Player Name>{} is an experienced professional it is yourself who guides the team.", "MQ", "Manager <%s - Manager Name> indicated that while <%s - Player Name>{} is an experienced professional it is he who guides the team."},
    {"Q", "You have indicated that while <%s - Player Name> has been performing well there is no room for complacency in his game.", "MQ", "Manager <%s - Manager Name>{} indicated that while <%s - Player Name>{} has been performing well there is no room for complacency in his game."},
    {"Q", "You have indicated that while <%s - Player Name> has been performing well you hope there is still more to come from him.", "MQ", "Manager <%s - Manager Name>{} said that while <%s - Player Name>{} has been performing well he hopes there is more to come from him."},
    {"Q", "You have indicated that <%s - Player Name> will find the international stage a big challenge.", "MQ", "Manager <%s - Manager Name>{} indicated that <%s - Player Name>{} will find the international stage a big challenge."},
    {"Q", "You have indicated that while <%s - Player Name> has performed well so far you hope there is still more to come from him.", "MQ", "Manager <%s - Manager Name>{} indicated that while <%s - Player Name>{} has performed well so far he hopes there is more to come from him."},
};
// The negative row of k: 2, 3, 6, 8, 9, 10, 11 have their own; the others k 0's (and k
// above 11, none here, k 2's).
int negative_row(int k) {
  // Kind 47 gives k 6 and so row 3, the answer about the experienced professional. Kinds 41, 42,
  // 45, 46 and 48 share row 0. The results stay within 0 to 7, the rows of kNegative, and a new
  // row there is unreachable until a case here returns it.
  switch (k) {
    case 2: return 1;
    case 3: return 2;
    case 6: return 3;
    case 8: return 4;
    case 9: return 5;
    case 10: return 6;
    case 11: return 7;
    default: return k > 11 ? 1 : 0;
  }
}

// Gives the closing paragraph about the manager's reaction. The caller puts a blank line before it
// whatever it returns, so the cases with nothing to tell give a single space instead of a
// sentence.
std::string answer_sentence(const PRAISE& s, const WORDS& w, bool reader_is_manager) {
  const int k = s.kind - PRAISE_FIRST_CAP;
  // Silence is mentioned only to the manager himself. Other readers get the same blank as when
  // there is no answer at all.
  if (s.answer == ANSWER_NO_COMMENT) {
    if (!reader_is_manager) return " ";
    char out[128] = "";
    press_format(out, sizeof out, "You have chosen not to reply to this press statement.", nullptr, 0);
    return out;
  }
  if (s.answer == ANSWER_NONE) return " ";
  // With no comment and no answer dealt with above, whatever is not positive here is negative.
  // kPositive has one row per kind and is indexed by k directly, whereas kNegative is shared
  // between kinds and needs negative_row.
  const ANSWER& row = s.answer == ANSWER_POSITIVE ? kPositive[k] : kNegative[negative_row(k)];
  return reader_is_manager ? fill(w, row.own_codes, row.own) : fill(w, row.other_codes, row.other);
}

// Picks the headline from the kind, the variant and the player's id. No reader enters into the
// choice, so the home and foreign press carry the same line.
std::string praise_headline(const PRAISE& s, const WORDS& w) {
  // ldb-templates
  static const char* const kLines[] = {
      "Praise for {}<%s - Club Name (eg. Everton)>{} {}<%s position name (eg Striker)>{}",
      "<%s - Player Name> rated highly",
      "<%s - Player Name> a 'future international'",
      "<%s - Player Name> set for call-up ?",
      "<%s - Player Name> shows promise",
      "Talented <%s - Player Name> given boost",
      "Youngster <%s - Player Name> praised",
      "<%s - Player Name> praised",
      "<%s - Player Name> on the rise",
      "Big move close for <%s - Player Name> ?",
      "<%s - Player Name>{} attitude praised",
      "<%s - Player Name> world class talent",
      "<%s - Player Name> impresses at {}<%s - Club Name (eg. Everton)>{}",
      "<%s - Player Name> tipped to shine on world stage",
      "<%s - Player Name> stars in {}<%s - Comp Name eg World Cup>{}",
      "<%s - Player Name> lights up {}<%s - Comp Name eg World Cup>{}",
      "<%s - Player Name> touted"};
  // Tried before the kind is looked at, so a story of whatever kind may get the headline with club
  // and player type. Variant 3 and player 10 do, since 3 % 8 and 10 % 7 are both 3. Variant 7
  // cannot, because a remainder by 7 does not reach 7.
  if (s.variant % 8 == s.player % 7) return fill(w, "CW", kLines[0]);
  // Spreads kinds 41 and 42 over three headlines each, from rows 1 to 3 and 4 to 6. For kind 41
  // with variant 1 and player 9 the sum is 10, g is 1 and the line is the one in row 2. Widening
  // first keeps a large id from overflowing the sum.
  const int g = static_cast<int>((int64_t{s.variant} + s.player) % 3);
  switch (s.kind) {
    case 41: return fill(w, "Q", kLines[1 + g]);
    case 42: return fill(w, "Q", kLines[4 + g]);
    case 43: return fill(w, "Q", kLines[7]);
    case 44: return fill(w, "Q", kLines[3]);
    case 45: return fill(w, "Q", kLines[8]);
    case 46: return fill(w, "Q", kLines[9]);
    case 47: return fill(w, "Q", kLines[10]);
    case 48:
    case 49: return fill(w, "Q", kLines[11]);
    case 50: return fill(w, "QC", kLines[12]);
    case 51: return fill(w, "Q", kLines[13]);
    // Remainders 0 to 6 of 17 say that he "stars in" the competition, the other ten that he
    // "lights up" it. Variant 3 and player 7 give 21, remainder 4, and so the first. The product
    // of two 32-bit values needs the 64 bits.
    case 52: return fill(w, "QE", kLines[(int64_t{s.variant} * s.player) % 17 <= 6 ? 14 : 15]);
    default: return fill(w, "Q", kLines[16]);
  }
}

// Returns a pointer into the table it was given, or null when no row has this kind and variant.
// told accepts the null, so callers can pass the result straight on.
const BODY* find_body(const BODY* rows, std::size_t n, int kind, int variant) {
  for (std::size_t i = 0; i < n; ++i)
    if (rows[i].kind == kind && rows[i].variant == variant) return &rows[i];
  return nullptr;
}
// Words a row for the reader's side. A null row gives an empty string, and a foreign reader falls
// back to the home text when the row has no foreign one.
std::string told(const WORDS& w, const BODY* row, bool home) {
  if (!row) return "";
  return home || !row->foreign ? fill(w, row->home_codes, row->home) : fill(w, row->foreign_codes, row->foreign);
}

// Both the side and the title are needed, because the texts name them together. The title is read
// from WORDS, so this gives the right result only after the entry point has looked up the job.
bool former_holds_job(const PRAISE& s, const WORDS& w) { return s.former != -1 && s.former_side && w.job.text[0]; }

// The row that quotes the former international, or none where the kind's own text serves:
// without him, or where the draw of the ids leaves him out.
const FORMER_LINE* former_line(const PRAISE& s, const WORDS& w, int variant) {
  // The invented star that stands in when there is no former player is not quoted by these rows.
  if (s.former == -1) return nullptr;
  const bool job = former_holds_job(s, w);
  // Three 32-bit ids are added in 64 bits so that the sum cannot overflow. The sum serves as a
  // fixed draw for this combination of club, former player and player.
  const int64_t ids = int64_t{s.club->id} + s.former + s.player;
  // A former international with a job is quoted unless a branch below rules him out. Without a job
  // he needs either kind 41 variant 2 or a lucky draw.
  bool quoted = job;
  if (s.kind == PRAISE_FIRST_CAP && variant == 2) {
    const STAFF* g = staff_at(s.former);
    // For a first cap he must share the player's nationality, since he is recommending him to that
    // national side. On a mismatch the ordinary text of the kind is used, even if he holds a job.
    if (!g || nation_at(g->nationality) != s.nationality) return nullptr;
    quoted = true;
  } else if ((s.kind == PRAISE_RISING_STAR || s.kind == PRAISE_WORLD_CLASS) && (variant == 0 || variant == 1)) {
    // The texts for a man without a job begin "Former ... star" and need his nationality, so an
    // empty one leaves him out. The draw quotes him for 6 of 11 remainders in kind 49. In kind 48
    // it is 2 of 3 for variant 0 and 5 of 13 for variant 1. Club 100, former player 50 and player
    // 7 sum to 157. That is 3 by 11 and quoted, 1 by 3 and quoted, but 1 by 13 and not quoted.
    if (!job && w.star_nationality.text[0])
      quoted = s.kind == PRAISE_WORLD_CLASS ? ids % 11 < 6 : variant == 0 ? ids % 3 != 0 : ids % 13 > 7;
  } else {
    // Other kinds and variants have no rows in kFormerLines. Kind 51 also quotes him, but
    // praise_body handles that through the hosting tables.
    return nullptr;
  }
  if (!quoted) return nullptr;
  for (const FORMER_LINE& row : kFormerLines)
    if (row.kind == s.kind && row.variant == variant && row.job == job) return &row;
  return nullptr;
}

// Builds the part of the body before the manager's answer. Kind 52 is finished in its own block,
// kind 43 may return early with a striker or transfer text, and the rest go through one chain of
// choices that ends in kBodies. The local variant may be changed on the way, while the stored one
// is left alone.
std::string praise_body(const PRAISE& s, const WORDS& w, bool home) {
  int variant = s.variant;
  if (s.kind == PRAISE_TOURNAMENT_STAR) {
    // The sentences of this kind are built around a score and an opponent, so without a match
    // there is nothing to say and only the answer remains in the story.
    if (!s.match.held) return "";
    // The stored variant may be larger than the four texts, so it is folded: variant 6 becomes 2.
    // The tables below rely on v being 0 to 3.
    const int v = variant % 4;
    // The tables know two outcomes. A result above zero takes the win wording and anything else
    // the draw wording, which also covers a match that was level and went to a shootout.
    const int win = s.match.result > 0 ? 1 : 0;
    const bool moving = s.next && s.agreed, wanted = s.interest > 0;
    std::string body;
    // The fixture is worded by its stage and round, where it has them.
    const bool staged = w.stage.text[0] != '\0';
    // Only variants 1 and 2 have sentences that name his club, hence the v - 1 into tables of two.
    // Without a known club they fall through to the general sentences, which do not use K.
    // Example: a win, variant 2, with a stage and an agreed move takes kStagedMoving[1][1].
    if ((v == 1 || v == 2) && s.next) {
      const LINE& line = staged ? (moving ? kStagedMoving : kStagedAtClub)[win][v - 1]
                                : (moving ? kStarMoving : kStarAtClub)[win][v - 1];
      body = fill(w, line.codes, line.text);
    } else if (staged) {
      body = fill(w, kStagedStars[win][v].codes, kStagedStars[win][v].text);
    } else {
      // The letters must come from the array for the same outcome as the sentence, because the
      // slot order of variant 3 differs between win and draw.
      body = fill(w, win ? kStarWinCodes[v] : kStarCodes[v], kStars[win][v]);
    }
    if (v == 0) {
      // The order of the tests sets the priority. No club comes first because the other rows need
      // K, then an agreed move outranks interest from other clubs. With interest, a win gives row
      // 3 and a draw the gloomier row 4.
      const LINE& line = !s.next ? kStarHailed[0] : moving ? kStarHailed[2] : wanted ? kStarHailed[win ? 3 : 4] : kStarHailed[1];
      body += fill(w, line.codes, line.text);
    } else if (v == 1 && wanted) {
      body += fill(w, "", kStarWanted[0]);
    } else if (v == 3 && moving) {
      // Variant 3 did not name the club in its first sentence, so it is told here. This must be
      // tried before the next branch, which would otherwise say that he already plays for the club
      // he is joining. Variant 2 has no second paragraph here, as its sentence for an agreed move
      // includes the signing.
      body += fill(w, "QKD", kNextClub[0]);
    } else if (v == 3 && s.next) {
      const LINE& line = kStarPlays[wanted ? (win ? 1 : 2) : 0];
      body += fill(w, line.codes, line.text);
    }
    // Left out after a win, because a game won outright had no shootout to decide it. For a 1-1
    // draw with shootout 1, the paragraph says that the side eventually won on penalties. The
    // bounds also guard the index into the two texts.
    if (!win && (s.shootout == 1 || s.shootout == 2)) body += fill(w, "C", kShootouts[s.shootout - 1]);
    return body;
  }
  if (s.kind == PRAISE_IN_FORM) {
    // In this kind the interest of rival clubs comes from a style bit and not from the interest
    // field that kind 52 reads.
    const bool wanted = (s.style & bit(24)) != 0;
    if (variant >= 4 && variant <= 7) {
      // Variant 4 skips the striker texts and goes straight to the transfer test. Variants 5 to 7
      // try the strikers first, so a fitting striker text wins over the news that other clubs are
      // interested.
      if (variant >= 5)
        for (const STRIKER& row : kStrikers)
          if ((s.style & row.bits) == row.bits)
            return home || !row.foreign ? fill(w, row.home_codes, row.home) : fill(w, row.foreign_codes, row.foreign);
      if (wanted) return told(w, &kWanted[1], home);
      // Falls back to one of the four ordinary texts of the kind, chosen by the club. Club 10
      // gives variant 2. The remainder must match the variants 0 to 3 that kBodies holds for kind
      // 43.
      variant = s.club->id % 4;
    }
    // Reached with interest only when the stored variant was below 4 or above 7, since the block
    // above has already returned for the rest. The kWanted rows are addressed by position, so
    // their sharing kind 43 variant 0 with kBodies causes no clash.
    if (variant == 0 && wanted) return told(w, &kWanted[0], home);
  }
  // Variant 5 shares the text of variant 4, as the table for this kind ends there.
  if (s.kind == PRAISE_BIG_FISH && variant == 5) variant = 4;
  // This kind has a single row, variant 0, so whatever variant was stored is folded to it. Without
  // this the lookup would miss and the paragraph would be empty.
  if (s.kind == PRAISE_CALL_UP) variant = 0;
  std::string body;
  // The column for the hosting tables: 0 own country, 1 one host, 2 two hosts, 3 none. His own
  // country is tested before the count of hosts, so a player from the second of two host nations
  // gets "on home soil" and not both names. A missing cohost cannot match by accident, because
  // read_praise insists on a nation. Without a first host a cohost is ignored.
  const int hosting = !s.host ? 3 : s.host == s.nation || s.cohost == s.nation ? 0 : s.cohost ? 2 : 1;
  // The quote by a former international is tried first and replaces the ordinary text of kinds 41,
  // 48 and 49. It gives null for kind 51, which leaves that kind to the branches below.
  if (const FORMER_LINE* row = former_line(s, w, variant)) {
    body = fill(w, row->codes, row->text);
  } else if (s.kind == PRAISE_TOURNAMENT_TIP && variant == 1 && former_holds_job(s, w)) {
    // This table has a fourth row for a competition without hosts, so hosting can be used here
    // whatever it is.
    body = fill(w, kHostedByJob[hosting].codes, kHostedByJob[hosting].text);
  } else if (s.kind == PRAISE_TOURNAMENT_TIP && hosting != 3 && variant >= 0 && variant < 4 &&
             (variant != 2 || s.former != -1)) {
    // Without a host entry the competition is told alone, and so is the tip of a star the
    // world does not hold.
    const HOSTED& row = kHosted[variant][hosting];
    body = fill(w, row.codes, row.text);
  } else {
    body = told(w, find_body(kBodies, std::size(kBodies), s.kind, variant), home);
  }
  // Adds where he is going or where he plays, if the club is known and was not withheld from this
  // reader. The signing is always told when agreed. Otherwise the sentence about his club form is
  // dropped when the former player's id divides by three: id 9 leaves it out, id 10 keeps it, and
  // so does having no former player.
  if (s.kind == PRAISE_TOURNAMENT_TIP && s.next) {
    if (s.agreed) body += fill(w, "QKD", kNextClub[0]);
    else if (s.former % 3 != 0 || s.former == -1) body += fill(w, "QK", kNextClub[1]);
  }
  return body;
}
}  // namespace praise_text
}  // namespace

// Writes the headline for part 0 and the body for other parts, returning 1 on success. On a
// missing argument or an unreadable item it returns 0 before text is cleared, so a caller must not
// take what is in text then for this story.
int MEDIA::player_praise_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  using namespace praise_text;
  if (!item || !text) return 0;
  PRAISE s;
  if (!read_praise(*item, &s)) {
    report_failure(kPraiseTextSource, 1, "a praise story names nothing of the world");
    return 0;
  }
  // Home or foreign is judged by the nation of the story's club, not by the player's nationality.
  const bool home = press_home_reader(s.nation);
  const STAFF* reader = news_text_reader();
  // There may be no reader at all, in which case the answer is told in the third person.
  const bool reader_is_manager = reader && reader->id == s.manager;
  // A home reader is not told which club an unsettled youngster plays for.
  if (reader && !s.agreed && s.interest == 0 && s.player % 4 != 0 && s.next) {
    const CLUB* own = club_of(reader);
    // A reader with a club counts as belonging to the country where he works, and one without a
    // club to his own nationality.
    const int32_t reader_nation = own ? own->nation : reader->nationality;
    if (s.next->nation == reader_nation) s.next = nullptr;
  }
  WORDS w;
  // The long and short forms are kept in WORDS because they are needed twice: for filling the
  // templates and later for linking the same names in the finished text.
  w.player = press_name_of(s.names, s.player, 1);
  w.player_short = press_name_of(s.names, s.player, 5);
  w.manager = press_name_of(s.manager_names, s.manager, 1);
  w.manager_short = press_name_of(s.manager_names, s.manager, 5);
  w.club = club_text_name(s.club);
  w.next = club_text_name(s.next);
  w.nation = press_nation_name(s.nation);
  // Taken from the club's nation, so that "The English media" refers to the press of the country
  // he plays in.
  w.nationality = press_nationality(s.nation, 22);
  w.outlet = press_outlet_words(s.nation, s.outlet_kind, s.outlet, home);
  w.comp = comp_text_name(s.comp, true);
  w.host = press_nation_name(s.host);
  w.cohost = press_nation_name(s.cohost);
  if (s.former != -1) w.star = press_name_of(s.former_names, s.former, 1);
  else w.star = kFormerStars[(int64_t{s.player} + s.variant) % 4];
  if (s.former_side) {
    w.team = club_text_name(s.former_side);
    int8_t cls = 0;
    // A null title leaves w.job empty although the team is already filled in. former_holds_job
    // then says no, and the texts with T and J are not used.
    if (const char* job = job_title(s.former_job, 0, 0, &cls)) {
      copy_field(w.job.text, sizeof w.job.text, job);
      w.job.cls = cls;
    }
  }
  // Looked up whether or not he holds a job. Left empty, it keeps former_line from choosing a
  // "Former ... star" text.
  if (const STAFF* g = staff_at(s.former)) w.star_nationality = press_nationality(nation_at(g->nationality), 22);
  if (s.next) w.next_nation = press_nation_name(nation_of(s.next));
  if (s.match.held) {
    w.score = s.match.score;
    // An empty stage name is a normal result here and makes praise_body choose the sentences
    // without the F slot.
    w.stage = press_stage_name(s.match.record);
    w.opponent = press_long_name(s.match.opponent);
  }
  if (s.agreed) {
    // Formatted without a time of day. The buffer starts as an empty string, and the words are
    // copied into WORDS before it goes out of scope.
    char date[DATE_TEXT_SIZE] = "";
    s.move_date.format_long_weekday_date(date, sizeof date, TIME_NONE);
    w.date = date;
  }
  // Someone who manages himself is described by that double role instead of by position or style.
  // The class is set by hand because no lookup supplies one.
  if (s.player == s.manager) {
    copy_field(w.type.text, sizeof w.type.text, "player-manager");
    w.type.cls = 0;
  } else {
    w.type.cls = player_position_description(s.position, w.type.text, sizeof w.type.text);
    char style[sizeof w.type.text] = "";
    // The position words are in place first, and a style description replaces them only if there
    // is one. The position's class is passed in, and the class that comes back is kept only
    // together with the style words, so text and class stay a pair.
    const int cls = player_style_description(s.player, s.position, s.style, style, sizeof style, w.type.cls);
    // Kind 43 keeps the plain position even for a player with a style. In that kind the style bits
    // choose the striker sentences instead.
    if (style[0] && s.kind != PRAISE_IN_FORM) {
      copy_field(w.type.text, sizeof w.type.text, style);
      w.type.cls = cls;
    }
  }
  text->clear();
  // The headline links only the player and the club, since no headline template has a slot for
  // another person or club. The competition may be named but gets no link here.
  if (part == 0) {
    text->set_text(praise_headline(s, w).c_str());
    press_link_person(text, s.player, s.names, w.player, w.player_short);
    press_link_club(text, s.club);
    return 1;
  }
  // The blank line between praise and answer is added here, so neither part should bring its own.
  // If the praise came out empty, the text starts with that blank line.
  const std::string body = praise_body(s, w, home) + "\n\n" + answer_sentence(s, w, reader_is_manager);
  text->set_text(body.c_str());
  // The links get the same strings that were filled into the templates. Changing the form of a
  // name for the text must therefore go through WORDS, or text and link would no longer agree.
  press_link_person(text, s.player, s.names, w.player, w.player_short);
  press_link_person(text, s.manager, s.manager_names, w.manager, w.manager_short);
  if (s.former != -1) press_link_person(text, s.former, s.former_names, w.star, w.star);
  press_link_club(text, s.former_side);
  press_link_club(text, s.next);
  press_link_club(text, s.club);
  press_link_nation(text, s.nation);
  // His nationality is linked as well as the club's nation, since the two can differ.
  press_link_nation(text, s.nationality);
  press_link_nation(text, s.host);
  press_link_nation(text, s.cohost);
  press_link_comp(text, s.comp);
  press_link_match(text, s.match);
  return 1;
}
