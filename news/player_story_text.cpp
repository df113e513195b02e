// The words of a player unhappiness story (news 3024), chosen anew for each reader: a
// reader of the club's nation reads home news, the club's manager reads his answer as "you".
#include <cstring>
#include <string>

#include "database/database.h"
#include "news/media.h"
#include "news/news_dispatch.h"
#include "news/player_press_text.h"
#include "news/press_names.h"
#include "people/player_description.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
namespace unhappy_text {
// Source name handed to report_failure. Only player_unhappy_story_text reports, and only when
// read_unhappy turns an item down; a null argument there returns quietly.
constexpr const char* kUnhappyTextSource = "player_unhappy_text";

// The item's values, each id checked against the world before any text is chosen.
struct UNHAPPY {
  // The three name ids travel with the person id: press_name_of builds the wording from both, and
  // press_link_person gets the same pair later, so the two must come from the same item.
  int32_t player = -1, names[3] = {-1, -1, -1};
  // headline reads this club's id to choose among the lines of kind 17; elsewhere the club is used
  // for its name and its link.
  const CLUB* club = nullptr;
  // Decides which readers count as home readers, and supplies the nation and nationality words of
  // the foreign forms. read_unhappy refuses an item for which this stays null.
  const NATION* nation = nullptr;  // the club's
  // kind picks the family of text and variant the wording inside it. status and age matter only
  // for a positive answer to kind 0, and age there only when status is 4. Of these values
  // read_unhappy range-checks only answer, so the lookups that use the others must cope with
  // values they do not know.
  int variant = 0, outlet_kind = 0, kind = 0, answer = 0, status = 0, age = 0;
  // Read only for a negative answer to kind 4 when the reader is the manager; it swaps "force his
  // way into" the side for "keep his place in" it.
  bool keeps_place = false;
  // weakness is a set of bit flags, tested by weakness_body and once by status_answer. style is
  // used for kind 17 alone, where player_style_description may turn it into a better wording than
  // the plain position.
  uint32_t weakness = 0, style = 0;
  int32_t position = 0, outlet = -1;
  // -1 means that the story has no rival, which is valid. Every use of the rival's names tests for
  // it first, and so does the headline of kind 9.
  int32_t rival = -1, rival_names[3] = {-1, -1, -1};
  // Null when the item carries -1 for this club. An id other than -1 that finds no club makes
  // read_unhappy fail, so null never hides a bad id.
  const CLUB* rival_club = nullptr;
  int32_t manager = -1, manager_names[3] = {-1, -1, -1};
  // Filled only when the item says that it carries a match. The text code tests match.held before
  // it uses the score, the opponent or the result.
  PRESS_MATCH match;
  // 1 adds the sentence about winning on penalties and 2 the one about losing; other values add
  // nothing. It stays 0 when the item has no match.
  int shootout = 0;
};

// Unpacks the item's numbered parameters into u and says whether they can be used. Fields are
// written as they are read, before the checks, so after a false return u is partly filled and must
// not be used. The slot numbers are a contract with whatever builds the item: moving one here
// without moving it there would turn one value into another with no error.
bool read_unhappy(const NEWS_ITEM& item, UNHAPPY* u) {
  u->player = item.get_param(0);
  // The names start at slot 1 and the club follows at slot 4, so the three ids take slots 1 to 3.
  // The rival's names at 12 and the manager's at 24 are laid out in the same way.
  press_get_names(item, 1, u->names);
  u->club = club_at(item.get_param(4));
  u->nation = nation_of(u->club);
  u->variant = item.get_param(5);
  u->outlet_kind = item.get_param(6);
  u->kind = item.get_param(9);
  u->answer = item.get_param(10);
  u->rival = item.get_param(11);
  press_get_names(item, 12, u->rival_names);
  // Only an exact 1 counts as true; other values read as false and do not fail the item.
  u->keeps_place = item.get_param(15) == 1;
  u->status = item.get_param(16);
  u->age = item.get_param(17);
  // The cast keeps the bit pattern, so a parameter stored as a negative number still gives the
  // right flags, and the later mask tests work on an unsigned value.
  u->weakness = static_cast<uint32_t>(item.get_param(18));
  u->manager = item.get_param(23);
  press_get_names(item, 24, u->manager_names);
  // The raw id is kept beside the looked-up pointer because a null pointer alone could mean either
  // "no club" or "unknown club". The check below needs the id to accept the first and refuse the
  // second.
  const int32_t rival_club = item.get_param(27);
  u->rival_club = club_at(rival_club);
  const int32_t with_match = item.get_param(28);
  // The player, the manager and the club's nation must all be found. The rival and his club may be
  // absent, but only as -1. answer must be 0 to 3, and the match flag must be exactly 0 or 1
  // because it decides how the slots after it are read; any other value would leave the layout
  // unknown.
  if (!staff_at(u->player) || !u->nation || !staff_at(u->manager) || u->answer < 0 || u->answer > 3 ||
      (u->rival != -1 && !staff_at(u->rival)) || (rival_club != -1 && !u->rival_club) ||
      (with_match != 0 && with_match != 1))
    return false;
  // The match flag moves the slots behind it. Without a match, style and position sit at 29 and
  // 30; with one, the match data starts at 29 and they move to 41 and 42. Reading them with the
  // wrong layout would take part of the match for a style.
  if (with_match == 1) {
    // A match that is promised but cannot be read fails the whole item, since the bodies of kinds
    // 10 and 17 are built around its score and opponent.
    if (!press_read_match(item, 29, &u->match)) return false;
    u->shootout = item.get_param(40);
    u->style = static_cast<uint32_t>(item.get_param(41));
    u->position = item.get_param(42);
  } else {
    u->style = static_cast<uint32_t>(item.get_param(29));
    u->position = item.get_param(30);
  }
  u->outlet = item.get_param(31);
  return true;
}

// The words a template's placeholders take, by letter: O outlet, N nation, X nationality
// word, P player, Q player (short), C club, M manager, L manager (short), R rival, K the
// rival's club, S score, V opponent, W position wording.
struct WORDS {
  // player_unhappy_story_text fills these once for the reader, and the headline, body and answer
  // all draw on the same set, so a person or club is worded alike in each. rival and score stay
  // empty strings when the item has no rival or no match.
  TEXT_NAME outlet, nation, nationality, club, rival_club, opponent, position;
  std::string player, player_short, manager, manager_short, rival, score;
};
// Turns a template into text. codes has one letter for each <%s> placeholder, in the order in
// which they appear, so the two must be edited together. With "PMQ" the first placeholder takes
// the player, the second the manager and the third the player's short name. Swapping two letters
// still compiles, but puts the wrong names in the sentence.
std::string fill(const WORDS& w, const char* codes, const char* tmpl) {
  // The callback looks up one letter at a time, and nothing checks that a letter suits its slot:
  // the note inside <%s - ...> is only a guide for people. A new letter needs a case here and a
  // field in WORDS.
  return press_fill_letters(codes, tmpl, [&w](char c, PRESS_ARG* a) {
    switch (c) {
      case 'O': *a = press_arg(w.outlet); return true;
      case 'N': *a = press_arg(w.nation); return true;
      case 'X': *a = press_arg(w.nationality); return true;
      case 'P': *a = press_arg(w.player); return true;
      case 'Q': *a = press_arg(w.player_short); return true;
      case 'C': *a = press_arg(w.club); return true;
      case 'M': *a = press_arg(w.manager); return true;
      case 'L': *a = press_arg(w.manager_short); return true;
      case 'R': *a = press_arg(w.rival); return true;
      case 'K': *a = press_arg(w.rival_club); return true;
      case 'S': *a = press_arg(w.score); return true;
      case 'V': *a = press_arg(w.opponent); return true;
      case 'W': *a = press_arg(w.position); return true;
      // A letter with no case leaves the argument unset and reports that through the return value.
      default: return false;
    }
  });
}

// One body: the home form and, where it differs, the foreign form.
struct BODY {
  // The pair is the key that themed_body searches for. Kind 0 has variants 0 to 7 here, while 8 to
  // 11 are worded from kWeaknessBodies. Kinds 10 and 17 have no rows at all, as their bodies come
  // from the match tables.
  int kind, variant;
  // The home pair is required in each row. It also serves foreign readers when the foreign pair is
  // null, so in such a row the text has to make sense in any country.
  const char* home_codes;
  const char* home;
  // Null together with foreign when one wording does for both groups of readers. The foreign codes
  // usually add N or X, which shifts the other letters: "CP" at home becomes "NCP" when the
  // sentence names the nation first.
  const char* foreign_codes;
  const char* foreign;
};
// ldb-templates
constexpr BODY kBodies[] = {
    {0, 0, "CP", "A television pundit has indicated that if he was in charge of {}<%s - Club Name (eg. Everton)>{}, he would never endure the 'rubbish' displays that <%s - Player Name>{} has been producing recently.",
     "NCP", "A television pundit in {}<%s - nation eg Italy>{} has claimed that if he was in charge of {}<%s - Club Name (eg. Everton)>{}, <%s - Player Name>{} would have to improve his performances significantly."},
    {0, 1, "OCP", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that the below-par performances of {}<%s - Club Name (eg. Everton)>{s} <%s - Player Name> are undermining the side's tactics.", nullptr, nullptr},
    {0, 2, "PC", "A radio talk-show host has said that <%s - Player Name> would be the first out of the door at {}<%s - Club Name (eg. Everton)>{} if he had his way.", nullptr, nullptr},
    {0, 3, "PC", "A former club manager has told reporters that <%s - Player Name> would not be playing such a role at {}<%s - Club Name (eg. Everton)>{} if he were still in charge.", nullptr, nullptr},
    {0, 4, "CP", "A newspaper article has described {}<%s - Club Name (eg. Everton)>{s} <%s - Player Name> as a liability to the team.",
     "XCP", "{An}<%s - nationality eg Italian> newspaper article has described {}<%s - Club Name (eg. Everton)>{s} <%s - Player Name> as a liability to the team."},
    {0, 5, "CP", "A radio debate has asked why the manager of {}<%s - Club Name (eg. Everton)>{} persists in playing <%s - Player Name>.",
     "NCP", "A radio debate in {}<%s - nation eg Italy>{} has asked why the manager of {}<%s - Club Name (eg. Everton)>{} persists in playing <%s - Player Name>."},
    {0, 6, "PC", "A columnist has written that the loyalty shown to <%s - Player Name> by {}<%s - Club Name (eg. Everton)>{} is commendable, but that the manager's patience is not limitless.",
     "NPC", "A columnist in {}<%s - nation eg Italy>{} has written that the loyalty shown to <%s - Player Name> by {}<%s - Club Name (eg. Everton)>{} is commendable, but that the manager's patience is not limitless."},
    {0, 7, "PC", "A columnist has claimed that the manager's patience with <%s - Player Name> seems inexhaustible, but predicts that {}<%s - Club Name (eg. Everton)>{} will drop him before long.",
     "XPC", "{An}<%s - nationality eg Italian> columnist has claimed that the manager's patience with <%s - Player Name> seems inexhaustible, but predicts that {}<%s - Club Name (eg. Everton)>{} will drop him before long."},
    {1, 0, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has suggested that <%s - Player Name>{s} unwillingness to buy a house shows that he has not settled at {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {1, 1, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has reported that <%s - Player Name> has asked an estate agent to find him a property in his home country, casting doubt on his future at {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {1, 2, "PC", "Reports claim that <%s - Player Name> has no family or friends in the area and is unhappy at {}<%s - Club Name (eg. Everton)>{}.",
     "NPC", "Reports in {}<%s - nation eg Italy>{} claim that <%s - Player Name> has no family or friends in the area and is unhappy at {}<%s - Club Name (eg. Everton)>{}."},
    {1, 3, "PC", "A columnist has written that if <%s - Player Name> dislikes the people, the food or the weather around {}<%s - Club Name (eg. Everton)>{} he should move on.",
     "XPC", "{An}<%s - nationality eg Italian> columnist has written that if <%s - Player Name> dislikes the people, the food or the weather around {}<%s - Club Name (eg. Everton)>{} he should move on."},
    {1, 4, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that <%s - Player Name> is homesick and wishes to leave {}<%s - Club Name (eg. Everton)>{} to return home.", nullptr, nullptr},
    {1, 5, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that a homesick <%s - Player Name> is talking to clubs in his own country about a move away from {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {1, 6, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has reported that <%s - Player Name> wants to leave {}<%s - Club Name (eg. Everton)>{} and end his career in his home country.", nullptr, nullptr},
    {2, 0, "OPC", "{An}<%s - Media type (eg Spanish sports paper)>{} has raised doubts over <%s - Player Name>{s} claims for a place in the {}<%s - Club Name (eg. Everton)>{} squad.", nullptr, nullptr},
    {3, 0, "OPCN", "{An}<%s - Media type (eg German radio station)>{} has reported that <%s - Player Name> is out of favour with his manager and will have to move away from {}<%s - Club Name (eg. Everton)>{} if he is to keep in contention for a place in the {}<%s - Nation Name (eg. France)>{} squad.", nullptr, nullptr},
    {3, 1, "OPC", "{An}<%s - Media type (eg German radio station)>{} has reported that <%s - Player Name> faces a fight to regain his place in the {}<%s - Club Name (eg. Everton)>{} side.", nullptr, nullptr},
    {3, 2, "PC", "Newspapers have suggested that <%s - Player Name> should leave {}<%s - Club Name (eg. Everton)>{} and find a club that rewards his approach.",
     "NPC", "Newspapers in {}<%s - nation eg Italy>{} have suggested that <%s - Player Name> should leave {}<%s - Club Name (eg. Everton)>{} and find a club that rewards his approach."},
    {3, 3, "PC", "The newspapers are debating whether <%s - Player Name> is still valued at {}<%s - Club Name (eg. Everton)>{}.",
     "XPC", "The {}<%s - nationality eg Italian> newspapers are debating whether <%s - Player Name> is still valued at {}<%s - Club Name (eg. Everton)>{}."},
    {3, 4, "OPC", "{An}<%s - Media type (eg German radio station)>{} has claimed that <%s - Player Name>{s} career at {}<%s - Club Name (eg. Everton)>{} is effectively over.", nullptr, nullptr},
    {4, 0, "PC", "There is growing speculation about whether <%s - Player Name> is still good enough to be a first-team player at {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {4, 1, "PC", "A press campaign has claimed that <%s - Player Name> is too old to play at this level for {}<%s - Club Name (eg. Everton)>{}.",
     "NPC", "A press campaign in {}<%s - nation eg Italy>{} has claimed that <%s - Player Name> is too old to play at this level for {}<%s - Club Name (eg. Everton)>{}."},
    {4, 2, "PC", "The newspapers have claimed that <%s - Player Name> is past his prime and can no longer do a job for {}<%s - Club Name (eg. Everton)>{}.",
     "XPC", "The {}<%s - nationality eg Italian> newspapers have claimed that <%s - Player Name> is past his prime and can no longer do a job for {}<%s - Club Name (eg. Everton)>{}."},
    {5, 0, "PC", "There is speculation over whether <%s - Player Name> is mature enough for first-team football at {}<%s - Club Name (eg. Everton)>{}.",
     "NPC", "There is speculation in {}<%s - nation eg Italy>{} over whether <%s - Player Name> is mature enough for first-team football at {}<%s - Club Name (eg. Everton)>{}."},
    {5, 1, "PC", "Sports writers have questioned how <%s - Player Name> is handling the pressure of playing for {}<%s - Club Name (eg. Everton)>{}.",
     "NPC", "Sports writers in {}<%s - nation eg Italy>{} have questioned how <%s - Player Name> is handling the pressure of playing for {}<%s - Club Name (eg. Everton)>{}."},
    {6, 0, "PC", "A newspaper article has asked whether <%s - Player Name>{s} ability is worth the problems his poor discipline causes {}<%s - Club Name (eg. Everton)>{}.",
     "XPC", "{An}<%s - nationality eg Italian> newspaper article has asked whether <%s - Player Name>{s} ability is worth the problems his poor discipline causes {}<%s - Club Name (eg. Everton)>{}."},
    {7, 0, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that <%s - Player Name> is not ready for first-team football at {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {7, 1, "PC", "The local press has questioned the wisdom of exposing <%s - Player Name> to first-team football at {}<%s - Club Name (eg. Everton)>{} so young.",
     "NPC", "The press in {}<%s - nation eg Italy>{} has questioned the wisdom of exposing <%s - Player Name> to first-team football at {}<%s - Club Name (eg. Everton)>{} so young."},
    {8, 0, "PC", "A media pundit has said that he would never put up with <%s - Player Name>{s} lax attitude towards training if he were in charge of {}<%s - Club Name (eg. Everton)>{}.",
     "NPC", "A media pundit in {}<%s - nation eg Italy>{} has said that he would never put up with <%s - Player Name>{s} lax attitude towards training if he were in charge of {}<%s - Club Name (eg. Everton)>{}."},
    {8, 1, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that <%s - Player Name>{s} lax attitude towards training sets a bad example to the youngsters at {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {9, 0, "KRPC", "{}<%s - club eg Aston Villa>{} boss <%s - Rival Manager> has been quoted in the press as saying that while he believes <%s - Player Name> to be a quality player, he cannot see him doing the business under the current regime at {}<%s - Club Name (eg. Everton)>{}.",
     "KRXPC", "{}<%s - club eg Aston Villa>{} boss <%s - Rival Manager> has been quoted in the {}<%s - nationality eg Italian> press as saying that while he believes <%s - Player Name> to be a quality player, he cannot see him doing the business under the current regime at {}<%s - Club Name (eg. Everton)>{}."},
    {9, 1, "KRCP", "{}<%s - club eg Aston Villa>{} supremo <%s - Rival Manager> is said to be 'highly amused' that {}<%s - Club Name (eg. Everton)>{} paid good money for <%s - Player Name>.", nullptr, nullptr},
    {9, 2, "PC", "An 'inside source' has told a national newspaper that <%s - Player Name> will never fit in at {}<%s - Club Name (eg. Everton)>{}.",
     "XPC", "An 'inside source' has told {an}<%s - nationality eg Italian> national newspaper that <%s - Player Name> will never fit in at {}<%s - Club Name (eg. Everton)>{}."},
    {9, 3, "CP", "A TV pundit has said that it 'beggars belief' that {}<%s - Club Name (eg. Everton)>{} chose to sign <%s - Player Name>.", nullptr, nullptr},
    {9, 4, "PC", "<%s - Player Name> has started so badly that the media are already speculating about who {}<%s - Club Name (eg. Everton)>{} will sign to replace him.",
     "PXC", "<%s - Player Name> has started so badly that the {}<%s - nationality eg Italian> media are already speculating about who {}<%s - Club Name (eg. Everton)>{} will sign to replace him."},
    {9, 5, "CP", "A report on the worst signings of the season has singled out {}<%s - Club Name (eg. Everton)>{s} purchase of <%s - Player Name>.",
     "NCP", "A report on the worst signings in {}<%s - nation eg Italy>{} this season has singled out {}<%s - Club Name (eg. Everton)>{s} purchase of <%s - Player Name>."},
    {12, 0, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has suggested that <%s - Player Name> hasn't been giving 100 percent effort for {}<%s - Club Name (eg. Everton)>{} since deciding to leave the club.", nullptr, nullptr},
    {13, 0, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has quoted a pundit who would never endure the complacency of <%s - Player Name> at {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {13, 1, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that complacent performances from <%s - Player Name> are undermining the tactics of {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {13, 2, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has detected signs of complacency in <%s - Player Name> that are undermining the performances of {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {13, 3, "PC", "A former club manager has said that he would stamp out <%s - Player Name>{s} complacency if he were in charge of {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {14, 0, "PC", "A national newspaper column has criticised the inconsistent form of <%s - Player Name> in goal for {}<%s - Club Name (eg. Everton)>{}.",
     "XPC", "{An}<%s - nationality eg Italian> national newspaper column has criticised the inconsistent form of <%s - Player Name> in goal for {}<%s - Club Name (eg. Everton)>{}."},
    {14, 1, "PC", "A pundit has written that poor concentration is costing <%s - Player Name> and {}<%s - Club Name (eg. Everton)>{} dear.",
     "XPC", "{An}<%s - nationality eg Italian> pundit has written that poor concentration is costing <%s - Player Name> and {}<%s - Club Name (eg. Everton)>{} dear."},
    {14, 2, "PC", "A newspaper report claims that the erratic form of <%s - Player Name> may force {}<%s - Club Name (eg. Everton)>{} to seek a replacement keeper.",
     "XPC", "{An}<%s - nationality eg Italian> newspaper report claims that the erratic form of <%s - Player Name> may force {}<%s - Club Name (eg. Everton)>{} to seek a replacement keeper."},
    {14, 3, "PC", "A television 'expert' has said that <%s - Player Name> should be dropped, as the {}<%s - Club Name (eg. Everton)>{} defenders lack confidence in him.", nullptr, nullptr},
    {14, 4, "PC", "A pundit has asked whether <%s - Player Name> can still command the respect of his team-mates at {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {30, 0, "PC", "In an exclusive magazine article <%s - Player Name> claims that his team-mates' unwillingness to adapt to new ideas explains his poor start at {}<%s - Club Name (eg. Everton)>{}.",
     "XPC", "In an exclusive article in {an}<%s - nationality eg Italian> magazine <%s - Player Name> claims that his team-mates' unwillingness to adapt to new ideas explains his poor start at {}<%s - Club Name (eg. Everton)>{}."},
    {32, 0, "CP", "A spokesman for the {}<%s - Club Name (eg. Everton)>{} supporters' club has said that he is not surprised at the abuse <%s - Player Name> receives from the terraces.", nullptr, nullptr},
    {32, 1, "PC", "There are rumours in the press that <%s - Player Name> has criticised the apathy of the {}<%s - Club Name (eg. Everton)>{} supporters.",
     "XPC", "There are rumours in the {}<%s - nationality eg Italian> press that <%s - Player Name> has criticised the apathy of the {}<%s - Club Name (eg. Everton)>{} supporters."},
    {32, 2, "PC", "<%s - Player Name> has lashed out at the lack of passion shown by the {}<%s - Club Name (eg. Everton)>{} supporters.", nullptr, nullptr},
    {33, 0, "PM", "<%s - Player Name>{s} current spate of poor form has triggered media speculation that all might not be well between him and his manager <%s - Manager Name>.", nullptr, nullptr},
    {33, 1, "PMQ", "<%s - Player Name> has blamed a lack of understanding from his manager <%s - Manager Name> for his form.\n\n<%s - Player Name> expects one of them to leave the club before long.", nullptr, nullptr},
    {33, 2, "PCM", "<%s - Player Name> has blamed his dip in form at {}<%s - Club Name (eg. Everton)>{} on manager <%s - Manager Name>.", nullptr, nullptr},
    {33, 3, "PC", "There is speculation that issues outside the game are the cause of <%s - Player Name>{s} poor form for {}<%s - Club Name (eg. Everton)>{}.",
     "NPC", "There is speculation in {}<%s - nation eg Italy>{} that issues outside the game are the cause of <%s - Player Name>{s} poor form for {}<%s - Club Name (eg. Everton)>{}."},
    {34, 0, "CPMQ", "{}<%s - Club Name (eg. Roma)>{s} <%s - Player Name> has claimed that he is extremely unhappy with the lack of understanding shown by his manager <%s - Manager Name>{}.\n\n<%s - Player Name> said that he expected one of them to leave the club before too long.", nullptr, nullptr},
    {34, 1, "CMQL", "{}<%s - Club Name (eg. Roma)>{} manager <%s - Manager Name> has come under fire from one of his own players.\n\n<%s - Player Name> claims he does not believe <%s - Manager Name> has what it takes to motivate the players and needs to improve his communication skills.", nullptr, nullptr},
    {35, 0, "CP", "{}<%s - Club Name (eg. Everton)>{s} <%s - Player Name>{} has told the press that he cannot believe a player of his ability and experience could be seemingly forgotten about for so long by his manager.",
     "CPX", "{}<%s - Club Name (eg. Everton)>{s} <%s - Player Name>{} has told the {}<%s - nationality eg Italian> press that he cannot believe a player of his ability and experience could be seemingly forgotten about for so long by his manager."},
    {35, 1, "PC", "<%s - Player Name> has said that he is fed up with being left to rot in the {}<%s - Club Name (eg. Everton)>{} reserves.", nullptr, nullptr},
    {35, 2, "PC", "<%s - Player Name> has voiced his frustration at his lack of chances at {}<%s - Club Name (eg. Everton)>{} in a newspaper interview.", nullptr, nullptr},
    {35, 3, "POC", "<%s - Player Name> has been quoted by {an}<%s - Media type (eg German radio station)>{} as saying he is fed up with being left out of the first team. \n\nHe apparently feels that he has not been given a chance to show his value to {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
};

// The weakness bodies of kind 0's variants 8 to 11: the first row whose flags the player
// has all of (and lacks none of) tells.
struct WEAKNESS_BODY {
  // all lists the flags that must be set and none those that must be clear. Since the first match
  // wins, rows that ask for more flags stand before the broader rows they overlap: 0x102200 comes
  // before 0x100200, because a player with all of those bits fits both. A new row placed too low
  // may never be reached.
  uint32_t all, none;
  // home_only keeps a row from foreign readers, which suits a text about a local reporter.
  // tiredness marks the rows whose text is about fatigue; answer_sentence then replies about
  // coping or resting instead of giving the usual answers of kind 0.
  bool home_only, tiredness;
  const char* home_codes;
  const char* home;
  const char* foreign_codes;
  const char* foreign;
};
// ldb-templates
constexpr WEAKNESS_BODY kWeaknessBodies[] = {
    {0x400200, 0, false, false, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that the poor movement of <%s - Player Name> is leaving the {}<%s - Club Name (eg. Everton)>{} midfield short of attacking outlets.", nullptr, nullptr},
    {0x102200, 0, false, false, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that the poor finishing of <%s - Player Name> has cost {}<%s - Club Name (eg. Everton)>{} points, and that his first touch lets him down.", nullptr, nullptr},
    {0x104200, 0, false, false, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that the poor finishing of <%s - Player Name> has cost {}<%s - Club Name (eg. Everton)>{} points, and that he should work harder off the ball.", nullptr, nullptr},
    {0x100200, 0, false, false, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that the poor finishing of <%s - Player Name> has cost {}<%s - Club Name (eg. Everton)>{} points.", nullptr, nullptr},
    {0x480, 0, false, false, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that <%s - Player Name> cannot control the game from midfield and that {}<%s - Club Name (eg. Everton)>{} should look for a replacement.", nullptr, nullptr},
    {0x500, 0, false, false, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that with <%s - Player Name> in the side the {}<%s - Club Name (eg. Everton)>{} fans are short-changed on creativity in midfield.", nullptr, nullptr},
    {0x20820, 0, false, false, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that the defensive lapses of <%s - Player Name> are costly and that someone else at {}<%s - Club Name (eg. Everton)>{} should get a chance.", nullptr, nullptr},
    {0x1020, 0, false, false, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has highlighted the defensive lapses of <%s - Player Name>, claiming that his lack of height is a key factor in the problems of {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {0x20810, 0, false, false, "PC", "A sports columnist in a local newspaper has criticised the defensive lapses of <%s - Player Name> in recent {}<%s - Club Name (eg. Everton)>{} matches.",
     "XPC", "{An}<%s - nationality eg Italian> writer in a local newspaper has criticised the defensive lapses of <%s - Player Name> in recent {}<%s - Club Name (eg. Everton)>{} matches."},
    {0x10001, 0, false, false, "CP", "{}<%s - Club Name (eg. Everton)>{s} 'bad boy' <%s - Player Name> is drawing increasing criticism.",
     "NCP", "In {}<%s - nation eg Italy>{} the {}<%s - Club Name (eg. Everton)>{} 'bad boy' <%s - Player Name> is drawing increasing criticism."},
    {0x2, 0, false, false, "PC", "A newspaper article has accused <%s - Player Name> of 'petulance' on the pitch for {}<%s - Club Name (eg. Everton)>{}.",
     "XPC", "{An}<%s - nationality eg Italian> newspaper article has accused <%s - Player Name> of 'petulance' on the pitch for {}<%s - Club Name (eg. Everton)>{}."},
    {0x104, 0, false, true, "OPC", "{An}<%s - Media type (eg Italian newspaper)>{} has claimed that <%s - Player Name> has trouble lasting the full ninety minutes and that {}<%s - Club Name (eg. Everton)>{} should give him a rest.", nullptr, nullptr},
    {0x100, 0, false, true, "PC", "<%s - Player Name> is showing signs of tiredness and needs resting, according to reports from {}<%s - Club Name (eg. Everton)>{}.",
     "NPC", "A columnist in {}<%s - nation eg Italy>{} has said that <%s - Player Name> has looked jaded in recent {}<%s - Club Name (eg. Everton)>{} matches."},
    {0x4, 0, true, true, "PC", "A local reporter has claimed that <%s - Player Name> has trouble lasting the full ninety minutes for {}<%s - Club Name (eg. Everton)>{}, and that his confidence is suffering.", nullptr, nullptr},
    {0x4000, 0, false, false, "PC", "A former manager has claimed that <%s - Player Name> is too lazy when the ball is with the opposition to be a success at {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {0x20000, 0, false, false, "PC", "A former manager has said that <%s - Player Name> is too inconsistent to be relied upon by {}<%s - Club Name (eg. Everton)>{}.", nullptr, nullptr},
    {0x40000, 0x30, false, false, "PC", "A television pundit has said that <%s - Player Name> is not willing to run at opponents, and that {}<%s - Club Name (eg. Everton)>{} suffer for it.", nullptr, nullptr},
};

// Returns a pointer into the constant table, or null when no row fits. Flags 0x106 stop at the 0x2
// row, before the 0x104 row further down is reached. Flags 0x4 alone give a home reader the local
// reporter's row, but a foreign reader gets null, because that row is home_only and no later row
// fits.
const WEAKNESS_BODY* weakness_body(uint32_t flags, bool home) {
  // Table order is the priority order, so the loop must run forward and stop at the first fit.
  for (const WEAKNESS_BODY& row : kWeaknessBodies)
    if ((flags & row.all) == row.all && !(flags & row.none) && (!row.home_only || home)) return &row;
  return nullptr;
}

// Finds the themed body by exact kind and variant, with no wrapping or clamping. Kind 2 has only
// variant 0, so a request for kind 2, variant 1 gives null, and the caller must be ready for that.
const BODY* themed_body(int kind, int variant) {
  for (const BODY& row : kBodies)
    if (row.kind == kind && row.variant == variant) return &row;
  return nullptr;
}

// The bodies of the stories after a match, worded by the result: loss, draw, win.
// ldb-templates
constexpr const char* kSubstituted[] = {
    "{An}<%s - Media type (eg Italian newspaper)>{} reported that {}<%s - Club Name (eg. Roma)>{s} <%s - Player Name> was clearly unhappy at being substituted during the <%s - score (eg 4-0)> loss against {}<%s - opposition team (eg Wigan)>{}.\n\nThis has caused rumours of friction between him and manager <%s - Manager Name>.",
    "{An}<%s - Media type (eg Italian newspaper)>{} reported that {}<%s - Club Name (eg. Roma)>{s} <%s - Player Name> was clearly unhappy at being substituted during the <%s - score (eg 4-0)> draw with {}<%s - opposition team (eg Wigan)>{}.\n\nThis has caused rumours of friction between him and manager <%s - Manager Name>.",
    "{An}<%s - Media type (eg Italian newspaper)>{} reported that {}<%s - Club Name (eg. Roma)>{s} <%s - Player Name> was clearly unhappy at being substituted during the <%s - score (eg 4-0)> win over {}<%s - opposition team (eg Wigan)>{}.\n\nThis has caused rumours of friction between him and manager <%s - Manager Name>."};
// ldb-templates
constexpr const char* kAfterMatch[3][3] = {
    {"After {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> defeat by {}<%s - opposition team (eg Wigan)>{}, {an}<%s - Media type (eg Italian newspaper)>{} claimed that <%s - Player Name>{} is not showing the form that he is clearly capable of this season.",
     "After {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> draw with {}<%s - opposition team (eg Wigan)>{}, {an}<%s - Media type (eg Italian newspaper)>{} claimed that <%s - Player Name>{} is not showing the form that he is clearly capable of this season.",
     "After {}<%s - Club Name (eg. Roma)>{s} <%s - score (eg 4-0)> win over {}<%s - opposition team (eg Wigan)>{}, {an}<%s - Media type (eg Italian newspaper)>{} claimed that <%s - Player Name>{} is not showing the form that he is clearly capable of this season."},
    {"At the press conference after the <%s - score (eg 4-0)> defeat by {}<%s - opposition team (eg Wigan)>{}, journalists claimed that {}<%s - Club Name (eg. Roma)>{} {}<%s - player type (eg playmaker)>{} <%s - Player Name> fails to meet the standards of a top player.",
     "At the press conference after the <%s - score (eg 4-0)> draw with {}<%s - opposition team (eg Wigan)>{}, journalists claimed that {}<%s - Club Name (eg. Roma)>{} {}<%s - player type (eg playmaker)>{} <%s - Player Name> fails to meet the standards of a top player.",
     "At the press conference after the <%s - score (eg 4-0)> win over {}<%s - opposition team (eg Wigan)>{}, journalists claimed that {}<%s - Club Name (eg. Roma)>{} {}<%s - player type (eg playmaker)>{} <%s - Player Name> fails to meet the standards of a top player."},
    {"A media pundit has claimed that <%s - Player Name> failed to show his form in the <%s - score (eg 4-0)> defeat by {}<%s - opposition team (eg Wigan)>{}.",
     "A media pundit has claimed that <%s - Player Name> failed to show his form in the <%s - score (eg 4-0)> draw with {}<%s - opposition team (eg Wigan)>{}.",
     "A media pundit has claimed that <%s - Player Name> failed to show his form in the <%s - score (eg 4-0)> win over {}<%s - opposition team (eg Wigan)>{}."}};
// ldb-templates
constexpr const char* kAfterMatchForeign[2][3] = {
    {"{}<%s - nation eg Italy>{} - At the press conference after the <%s - score (eg 4-0)> defeat by {}<%s - opposition team (eg Wigan)>{}, journalists claimed that {}<%s - Club Name (eg. Roma)>{} {}<%s - player type (eg playmaker)>{} <%s - Player Name> fails to meet the standards of a top player.",
     "{}<%s - nation eg Italy>{} - At the press conference after the <%s - score (eg 4-0)> draw with {}<%s - opposition team (eg Wigan)>{}, journalists claimed that {}<%s - Club Name (eg. Roma)>{} {}<%s - player type (eg playmaker)>{} <%s - Player Name> fails to meet the standards of a top player.",
     "{}<%s - nation eg Italy>{} - At the press conference after the <%s - score (eg 4-0)> win over {}<%s - opposition team (eg Wigan)>{}, journalists claimed that {}<%s - Club Name (eg. Roma)>{} {}<%s - player type (eg playmaker)>{} <%s - Player Name> fails to meet the standards of a top player."},
    {"Members of the press in {}<%s - nation eg Italy>{} have claimed that <%s - Player Name> failed to show his form in the <%s - score (eg 4-0)> defeat by {}<%s - opposition team (eg Wigan)>{}.",
     "Members of the press in {}<%s - nation eg Italy>{} have claimed that <%s - Player Name> failed to show his form in the <%s - score (eg 4-0)> draw with {}<%s - opposition team (eg Wigan)>{}.",
     "Members of the press in {}<%s - nation eg Italy>{} have claimed that <%s - Player Name> failed to show his form in the <%s - score (eg 4-0)> win over {}<%s - opposition team (eg Wigan)>{}."}};
// ldb-templates
constexpr const char* kShootouts[] = {
    "\n\n{}<%s - Club Name (eg. Roma)>{} eventually won the game after a penalty shootout.",
    "\n\n{}<%s - Club Name (eg. Roma)>{} eventually lost the match on penalties."};

// The answer sentences: first person, then third person, by kind and answer.
struct ANSWER {
  // In kAnswers these two are the search key, with answer 1 for the positive and 2 for the
  // negative reply. In kStatusAnswers and kKindZeroAnswers they are not read: rows there are taken
  // by index, so reordering those tables changes which sentence is used.
  int kind, answer;
  // The "You have ..." form, shown only to the manager who gave the answer. Empty codes go with a
  // sentence that has no placeholders.
  const char* own_codes;
  const char* own;
  // The form for all other readers, naming the manager as M or L where the first form says "you".
  // other may be null, as for kind 35 and kKeepPlace; answer_sentence then gives these readers no
  // sentence.
  const char* other_codes;
  const char* other;
};
// ldb-templates
constexpr ANSWER kAnswers[] = {
    {1, 1, "Q", "You have denied that <%s - Player Name> is unhappy living in the area.", "MQ", "Manager <%s - manager name> has denied that <%s - Player Name> is unhappy living in the area."},
    {1, 2, "Q", "You have admitted that <%s - Player Name> is having trouble adjusting to life at the club.", "CMQ", "{}<%s - club name (eg Arsenal)>{} manager <%s - manager name> admitted that <%s - Player Name> is having trouble adjusting to life at the club."},
    {2, 1, "Q", "You have asked the press to give <%s - Player Name> more time to settle at the club.", "MQ", "Manager <%s - manager name> asked the press to give <%s - Player Name> more time to settle at the club."},
    {2, 2, "Q", "You have admitted to reporters that you are unhappy with <%s - Player Name>{s} contribution.", "M", "<%s - manager name> is said to be losing patience with him."},
    {3, 1, "Q", "You have indicated that <%s - Player Name> is still very much a part of your plans.", "MQ", "Manager <%s - manager name> indicated that <%s - Player Name> is still very much part of his plans."},
    {3, 2, "Q", "You have confirmed that <%s - Player Name>{} is no longer a part of your plans.", "MQ", "His manager <%s - manager name> has indicated that <%s - Player Name> is not currently part of his plans."},
    {4, 1, "QC", "You have issued a press release indicating that <%s - Player Name> still has a lot to offer {}<%s - Club Name (eg. Everton)>{}", "MQC", "Manager <%s - manager name> issued a press release indicating that <%s - Player Name> still has a lot to offer {}<%s - Club Name (eg. Everton)>{}."},
    {4, 2, "QC", "You have issued a press release admitting that  <%s - Player Name> faces a battle to force his way into the {}<%s - Club Name (eg. Everton)>{} side.", "MQC", "Manager <%s - manager name> admitted that <%s - Player Name> may no longer have the ability to force his way into the {}<%s - Club Name (eg. Everton)>{} side."},
    {5, 1, "Q", "You have indicated that <%s - Player Name> is very mature for his age and can cope easily with the pressure.", "CMQ", "{}<%s - Club Name (eg. Everton>{} manager <%s - manager name> said that <%s - Player Name> is very mature for his age and can easily cope with the pressure."},
    {5, 2, "Q", "You have confirmed that <%s - Player Name> is having trouble coping with the pressure of first team football and may require a rest.", "CMQ", "{}<%s - club name (eg Arsenal)>{} boss <%s - manager name> admitted that <%s - Player Name> is having trouble coping with the pressures of first team football and may require resting."},
    {6, 1, "Q", "You replied indicating that <%s - Player Name>{s} aggression is a necessary part of his playing style.", "MQ", "Manager <%s - manager name> said that <%s - Player Name>{s} aggression is a part of his character and without it he would not be the same player."},
    {6, 2, "Q", "You have admitted that <%s - Player Name>{s} poor discipline is an issue that you will be discussing with him as soon as possible.", "MQ", "Manager <%s - manager name> admitted that this lack of discipline is something that he will be discussing with <%s - Player Name>{}."},
    {8, 1, "", "You have told the press that this an internal club matter and have no further comment.", "M", "Manager <%s - manager name> told the press that this an internal club matter."},
    {8, 2, "", "You have told the press that if he doesn't apply himself better, then his future at the club will be in the balance.", "MP", "His manager <%s - manager name> said if <%s - Player Name> fails to apply himself better his future at the club will be in the balance."},
    {10, 1, "Q", "You have told the press that there is no problem between you and <%s - Player Name>.", "LQ", "<%s - manager name> told the press that there are no problems between himself and <%s - Player Name>."},
    {10, 2, "Q", "You have told the press that there are differences of opinion between you and <%s - Player Name>, but this matter will not affect your ability to work together.", "LQ", "<%s - manager name> told the press that although there are differences between himself and <%s - Player Name>, they are both professionals and their ability to work together will not be affected."},
    {33, 1, "Q", "You have told the press that there are no problems between you and <%s - Player Name>.", "LQ", "<%s - manager name> told the press that there are no problems between himself and <%s - Player Name>."},
    {12, 1, "", "You have told the press that he is a model professional who would never dream of letting the club down.", "MQ", "<%s - manager name> told the press that <%s - Player Name> is a model professional who would never dream of letting the club down."},
    {12, 2, "Q", "You have admitted that you have been disappointed with <%s - Player Name>{s} attitude recently.", "MQ", "Manager <%s - manager name> has admitted his disappointment with <%s - Player Name>{s} attitude recently."},
    {14, 1, "", "You have told the press that you have faith in your goalkeeper.", "M", "His manager <%s - manager name> told the press that he has faith in his goalkeeper."},
    {14, 2, "", "You have admitted that you have been concerned with his recent performances.", "M", "Manager <%s - manager name> agreed that the player's recent form has been questionable."},
    {17, 1, "Q", "You have told the press that you are happy with <%s - Player Name>{s} contribution this season.", "MQ", "Boss <%s - manager name> told the press that he is happy with <%s - Player Name>{s} contribution this season."},
    {17, 2, "Q", "You have admitted that you are a little disappointed with <%s - Player Name>{s} contribution this season.", "MQ", "Boss <%s - manager name> admitted that he is a little disappointed with <%s - Player Name>{s} contribution this season."},
    {30, 1, "", "You have asked the press to be more tolerant of the player.", "M", "Manager <%s - manager name> asked the press to be more tolerant of the player."},
    {30, 2, "Q", "You have admitted to reporters that you are unhappy with <%s - Player Name>{s} indiscrete remarks.", "M", "His manager <%s - manager name> indicated that the matter will be dealt with internally."},
    {35, 1, "", "You have told the press that when the time is right the player will get his chance.", "", nullptr},
    {35, 2, "", "You have told the press that until the player shows both extra maturity and ability he will stay in the reserves.", "", nullptr},
};
// ldb-templates
constexpr ANSWER kKeepPlace = {4, 2, "QC", "You have issued a press release admitting that  <%s - Player Name> faces a battle to keep his place in the {}<%s - Club Name (eg. Everton)>{} side.", "", nullptr};

// Kind 0's positive answers by squad status (and age).
// ldb-templates
constexpr ANSWER kStatusAnswers[] = {
    {1, 1, "", "You have told the press that he is a valuable member of the squad.", "MQ", "Manager <%s - manager name> told the press that <%s - Player Name> is a key player in his squad."},
    {2, 1, "", "You have told the press that he is a valuable member of the squad.", "MQ", "Manager <%s - manager name> told the press that <%s - Player Name> is a valuable member of the squad."},
    {3, 1, "Q", "You have told the press that <%s - Player Name> is a great prospect for the future.", "MQ", "Manager <%s - manager name> told the press that <%s - Player Name> is a great prospect for the future."},
    {4, 1, "Q", "You have told the press that <%s - Player Name> is a player with a good future at the club.", "MQ", "Manager <%s - manager name> told the press that <%s - Player Name> is a player with a good future at the club."},
    {5, 1, "", "You have told the press that he is a valuable utility player.", "MQ", "Manager <%s - manager name> told the press that <%s - Player Name> is a valuable utility player."},
    {6, 1, "Q", "You have told the press that <%s - Player Name> is a useful squad member.", "MQ", "Manager <%s - manager name> told the press that <%s - Player Name> is a useful squad member."},
    {7, 1, "Q", "You have told the press that you require players of <%s - Player Name>{s} calibre to give the squad depth.", "MQ", "Manager <%s - manager name> told the press that he requires players of <%s - Player Name>{s} calibre to give the squad depth."},
    {8, 1, "Q", "You have told the press that <%s - Player Name> is a good prospect for the future.", "MQ", "Manager <%s - manager name> told the press that <%s - Player Name> is a good prospect for the future."},
};
// ldb-templates
constexpr ANSWER kKindZeroAnswers[] = {
    {0, 1, "", "You have said that this lack of judgement is the reason why he is a former manager of the club.", "M", "Boss <%s - manager name> replied that maybe this lack of judgement is the reason why he is a former manager of the club."},
    {0, 1, "", "You have told the press that the player is coping fine with the rigours of professional football.", "M", "Boss <%s - manager name> told the press that the player is coping fine with the rigours of professional football."},
    {0, 2, "", "You have told the press that the player will probably require resting in the near future.", "M", "Boss <%s - manager name> has admitted that the player will require resting in the near future."},
    {0, 2, "Q", "You have admitted that you are unhappy with <%s - Player Name>{s} contribution.", "M", "<%s - manager name> is said to be losing patience with him."},
};

// The row of kind 0's status table for the squad status, age and variant.
const ANSWER& status_answer(int status, int age, uint32_t weakness, int variant) {
  // Maps a squad status to an index, and the two numberings differ: status 2 shares row 1 with
  // status 3, status 5 takes row 2, and status 6 takes row 7. Every path returns a row, so the
  // caller always gets a valid reference to constant data.
  switch (status) {
    case 1: return kStatusAnswers[0];
    case 2:
    case 3: return kStatusAnswers[1];
    case 5: return kStatusAnswers[2];
    case 6: return kStatusAnswers[7];
    // Status 4 is the only one that looks further, at age first, then at a flag, then at the
    // variant. The order matters: a player of 23 is called a great prospect whatever his flags
    // say.
    case 4:
      if (age <= 23) return kStatusAnswers[2];
      // Reached only above 23, so this covers ages 24 to 26. From 27 on, the sentences no longer
      // speak of the future.
      if (age <= 26) return kStatusAnswers[3];
      // With this flag set, the older player is called a valuable utility player, and the variant
      // is not looked at.
      if (weakness & 0x800000) return kStatusAnswers[4];
      // An even variant gives "useful squad member", an odd one "squad depth". Only the comparison
      // with zero counts, so a negative odd variant, whose remainder in C++ is -1, also lands on
      // the second.
      return variant % 2 == 0 ? kStatusAnswers[5] : kStatusAnswers[6];
    // Catches any status without a case, 0 and negative numbers included, since read_unhappy does
    // not limit the range.
    default: return kStatusAnswers[6];
  }
}

// Gives the closing sentence on how the manager replied, or an empty string when there is nothing
// to tell this reader. The row is chosen first, from the kind and the answer, and the reader then
// decides between its own and other forms. tiredness comes from the body already chosen, so the
// body has to be built before this is called.
std::string answer_sentence(const UNHAPPY& u, const WORDS& w, bool reader_is_manager, bool tiredness) {
  if (u.answer == ANSWER_NONE) return "";
  // Declining to comment is reported only to the manager himself; other readers see no sentence
  // about it. The text has no placeholders, so it goes to press_format with no arguments instead
  // of through fill.
  if (u.answer == ANSWER_NO_COMMENT) {
    if (!reader_is_manager) return "";
    // Starts as an empty string, so the return below reads valid text even if nothing is written.
    // The English sentence has 44 characters and fits with room to spare.
    char out[128] = "";
    press_format(out, sizeof out, "You have decided to ignore this news report.", nullptr, 0);
    return out;
  }
  const ANSWER* row = nullptr;
  if (u.kind == 0) {
    // The same range of variants that the body takes from kWeaknessBodies. The two ranges must
    // stay equal, or the reply would not fit the criticism.
    const bool weakness_variant = u.variant >= 8 && u.variant <= 11;
    // Only positive and negative answers get this far. Variant 3 quotes a former club manager, so
    // its positive reply is a retort about him. A fatigue body gets a reply about coping or
    // resting. Otherwise a positive answer goes by squad status, and a negative one says that the
    // manager is unhappy with the player's contribution.
    if (u.answer == ANSWER_POSITIVE)
      row = u.variant == 3                      ? &kKindZeroAnswers[0]
            : weakness_variant && tiredness ? &kKindZeroAnswers[1]
                                                : &status_answer(u.status, u.age, u.weakness, u.variant);
    else row = weakness_variant && tiredness ? &kKindZeroAnswers[2] : &kKindZeroAnswers[3];
  } else {
    // Kinds with closely related complaints share replies, so kAnswers holds one set for both: 9
    // uses the rows of 2, 7 those of 5, 13 those of 12, 32 those of 30, and 34 those of 33. A row
    // added to kAnswers under 7, 9, 13, 32 or 34 would never be found.
    const int kind = u.kind == 9 ? 2 : u.kind == 7 ? 5 : u.kind == 13 ? 12 : u.kind == 32 ? 30 : u.kind == 34 ? 33 : u.kind;
    // kAnswers has only a positive row for 33, so a negative answer borrows that of kind 10. Kind
    // 34 goes through both steps: answered negatively it becomes 33, then 10, and tells of
    // differences between the two men; answered positively it stops at 33.
    const int look = kind == 33 && u.answer == ANSWER_NEGATIVE ? 10 : kind;
    // The scan runs to the end without stopping, so a second row with the same key would win over
    // the first. Each key stands in the table once.
    for (const ANSWER& a : kAnswers)
      if (a.kind == look && a.answer == u.answer) row = &a;
    // Overrides the row found above, for the manager only: kKeepPlace has no third-person form, so
    // without the reader test everyone else would lose the sentence. Other readers keep the normal
    // negative row of kind 4.
    if (kind == 4 && u.answer == ANSWER_NEGATIVE && reader_is_manager && u.keeps_place) row = &kKeepPlace;
  }
  // Kinds that have no reply in the table, such as one unknown to it, end here with no sentence.
  if (!row) return "";
  const char* tmpl = reader_is_manager ? row->own : row->other;
  // Some rows speak only to the manager. For kind 35 he reads his own reply, while other readers
  // get nothing after the body.
  if (!tmpl) return "";
  return fill(w, reader_is_manager ? row->own_codes : row->other_codes, tmpl);
}

// Picks one line by kind and fills it. It does not look at the reader, so all readers of an item
// get the same template. line is an index into kLines, so inserting or moving a line there means
// renumbering the cases below.
std::string headline(const UNHAPPY& u, const WORDS& w) {
  // ldb-templates
  static const char* const kLines[] = {
      "Criticism of <%s - Player Name>",
      "<%s - Player Name> under fire",
      "Media attack <%s - Player Name>",
      "<%s - Player Name> out of favour",
      "<%s - Player Name> past it ?",
      "Pressure gets to <%s - Player Name>",
      "<%s - Player Name>{} indiscipline costs {}<%s - Club Name (eg. Brighton)>{} dear",
      "<%s - Player Name> too young ?",
      "Media question <%s - Player Name>{s} attitude",
      "<%s - Rival Manager name> questions purchase of <%s - Player Name>{}",
      "Media question purchase of <%s - Player Name>{}",
      "Unrest reported at {}<%s - Club Name (eg. Brighton)>{}",
      "Speculation over <%s - Player Name>{s} commitment",
      "<%s - Player Name> accused of complacency",
      "Media question <%s - Player Name>{s} ability",
      "Media question <%s - Player Name>{s} contribution",
      "<%s - Player Name> receives criticism",
      "Media disappointed in <%s - Player Name>{} this season",
      "<%s - Player Name> blast at manager",
      "<%s - Player Name> interview",
      "Speculation over <%s - Player Name>{} future"};
  int line = 20;
  const char* codes = "Q";
  switch (u.kind) {
    // Spreads the variants over the first three lines. The added 3 keeps the index in range for a
    // negative variant: -1 % 3 is -1 in C++, and this turns it into 2. Variant 8 also gives 2.
    case 0: line = ((u.variant % 3) + 3) % 3; break;
    case 3: line = 3; break;
    case 4: line = 4; break;
    case 5: line = 5; break;
    case 6: line = 6; codes = "QC"; break;
    case 7: line = 7; break;
    case 8: line = 8; break;
    case 9:
      if ((u.variant == 0 || u.variant == 1) && u.rival != -1) {
        line = 9;
        codes = "RQ";
      } else {
        line = 10;
      }
      break;
    // These two kinds share a headline that names only the club, so the code changes from Q to C.
    case 10:
    case 33: line = 11; codes = "C"; break;
    case 12: line = 12; break;
    case 13: line = 13; break;
    case 14: line = 14; break;
    case 17: {
      // Widened to 64 bits before adding, so the largest 32-bit variant cannot overflow.
      const int64_t step = int64_t{u.variant} + 1;
      const int64_t pick = (int64_t{u.player} + u.club->id / (step == 0 ? 1 : step)) % 3;
      // A negative step can make the remainder negative. Adding 3 and reducing again brings it
      // into 0 to 2, so line stays within 15 to 17, the three lines meant for this kind.
      line = 15 + static_cast<int>((pick + 3) % 3);
      break;
    }
    case 34: line = 18; break;
    case 35: line = 19; break;
    default: line = 20; break;
  }
  // codes and line are set together above, so the letters match the placeholders of the chosen
  // line.
  return fill(w, codes, kLines[line]);
}
}  // namespace unhappy_text
}  // namespace

// Writes one part of the story into text: part 0 is the headline, any other part the body. It
// reads and checks the item, words the names for the current reader, then chooses a template,
// fills it and attaches links. It returns 1 when text was set. On 0 the text is left as it was,
// since nothing touches it before the item has passed its checks.
int MEDIA::player_unhappy_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  using namespace unhappy_text;
  if (!item || !text) return 0;
  UNHAPPY u;
  // A rejected item stops here, before any of the partly filled fields in u are used.
  if (!read_unhappy(*item, &u)) {
    report_failure(kUnhappyTextSource, 1, "a player story names nothing of the world");
    return 0;
  }
  // Depends on who is reading now, so the finished text should not be kept and shown to another
  // reader. It selects the home or foreign forms and also shapes the outlet's wording.
  const bool home = press_home_reader(u.nation);
  // There may be no reader, in which case the story is told in the third person.
  const STAFF* reader = news_text_reader();
  const bool reader_is_manager = reader && reader->id == u.manager;
  WORDS w;
  // The last argument picks the form of the name: 1 for the one behind P and M, 5 for the short
  // one behind Q and L. Templates that name somebody twice mostly use the short form the second
  // time.
  w.player = press_name_of(u.names, u.player, 1);
  w.player_short = press_name_of(u.names, u.player, 5);
  w.manager = press_name_of(u.manager_names, u.manager, 1);
  w.manager_short = press_name_of(u.manager_names, u.manager, 5);
  // Left empty without a rival, as there is no person to name. The linking further down makes the
  // same test.
  if (u.rival != -1) w.rival = press_name_of(u.rival_names, u.rival, 1);
  w.club = club_text_name(u.club);
  w.rival_club = club_text_name(u.rival_club);
  w.nation = press_nation_name(u.nation);
  w.nationality = press_nationality(u.nation, 22);
  w.outlet = press_outlet_words(u.nation, u.outlet_kind, u.outlet, home);
  // The score and the opponent have meaning only when a match was read. The templates that use S
  // and V are chosen only under this same condition.
  if (u.match.held) {
    w.score = u.match.score;
    w.opponent = press_long_name(u.match.opponent);
  }
  // When the player is also the club's manager, this wording replaces his position. Only the press
  // conference body of kind 17, variant 1, uses the W letter, so in other stories the position
  // text is prepared but not shown.
  if (u.player == u.manager) {
    copy_field(w.position.text, sizeof w.position.text, "player-manager");
    w.position.cls = 0;
  } else {
    // Writes the wording into the buffer and returns the class that belongs to it. The two must be
    // set together, as they describe one word.
    w.position.cls = player_position_description(u.position, w.position.text, sizeof w.position.text);
  }
  // Only kind 17 tries for a playing style. This has to follow the position step, because the
  // position's class is passed in and the position is the wording that remains when no style is
  // found.
  if (u.kind == 17) {
    // As large as the field it may be copied into, so a style that fits here fits there. Starting
    // empty lets the test below tell whether a style was written.
    char style[sizeof w.position.text] = "";
    const int cls = player_style_description(u.player, u.position, u.style, style, sizeof style, w.position.cls);
    if (style[0]) {
      copy_field(w.position.text, sizeof w.position.text, style);
      // The class changes along with the text; keeping the position's class would pair it with a
      // different word.
      w.position.cls = cls;
    }
  }
  // Old content is dropped only now, when the item is known to be usable.
  text->clear();
  if (part == 0) {
    text->set_text(headline(u, w).c_str());
    // The links get the very strings that filled the template, so they match the words on the
    // page. The rival has only one form, and it is passed for both. The manager is not linked here
    // because no headline names him.
    press_link_person(text, u.player, u.names, w.player, w.player_short);
    if (u.rival != -1) press_link_person(text, u.rival, u.rival_names, w.rival, w.rival);
    press_link_club(text, u.club);
    press_link_nation(text, u.nation);
    return 1;
  }
  std::string body;
  // Stays false unless a kWeaknessBodies row sets it, and is carried to answer_sentence so that
  // the reply suits the criticism.
  bool tiredness = false;
  // Needs a match, since the sentence names the score and opponent. Adding 1 to the result turns
  // -1, 0 and 1 into rows 0, 1 and 2 for loss, draw and win; the result must lie in that range.
  // There is no foreign form, so all readers get the same template.
  if (u.kind == 10 && u.match.held) {
    body = fill(w, "OCPSVM", kSubstituted[u.match.result + 1]);
  } else if (u.kind == 17 && u.match.held) {
    // A variant outside 0 to 2 falls back to 0, so the item still gets a body.
    const int v = u.variant >= 0 && u.variant <= 2 ? u.variant : 0;
    // Variant 0 has one wording for all readers, so kAfterMatchForeign holds rows only for
    // variants 1 and 2, at indexes 0 and 1. Using the variant itself as the index there would be
    // off by one.
    if (v == 0) body = fill(w, "CSVOP", kAfterMatch[0][u.match.result + 1]);
    else if (v == 1 && home) body = fill(w, "SVCWP", kAfterMatch[1][u.match.result + 1]);
    else if (v == 1) body = fill(w, "NSVCWP", kAfterMatchForeign[0][u.match.result + 1]);
    else if (home) body = fill(w, "PSV", kAfterMatch[2][u.match.result + 1]);
    else body = fill(w, "NPSV", kAfterMatchForeign[1][u.match.result + 1]);
  } else {
    // A local copy, because the fallback below may replace it. answer_sentence goes on reading the
    // item's own variant from u, so the fallback changes the body but not the choice of reply.
    int variant = u.variant;
    if (u.kind == 0 && variant >= 8 && variant <= 11) {
      // The same item can take different paths for different readers: a row marked home_only is
      // found for a home reader, while a foreign one may get no row and go on to the fallback.
      if (const WEAKNESS_BODY* row = weakness_body(u.weakness, home)) {
        tiredness = row->tiredness;
        // A foreign reader gets the foreign form when the row has one, and otherwise the home
        // form.
        body = home || !row->foreign ? fill(w, row->home_codes, row->home) : fill(w, row->foreign_codes, row->foreign);
      } else {
        // No row fitted, so one of the eight ordinary bodies of kind 0 is used instead. Taking it
        // from the player's id keeps the story the same at each reading: player 1234 gives 1234 %
        // 8 = 2, the radio talk-show host. The 8 must match the number of kind 0 rows in kBodies.
        variant = u.player % 8;
      }
    }
    // Still empty for the ordinary kinds and after the fallback, but not when a flag row has
    // supplied the text, so the themed lookup does not overwrite it.
    if (body.empty()) {
      // An unknown pair of kind and variant leaves the body empty. The story is still returned,
      // with only the manager's reply, if there is one.
      if (const BODY* row = themed_body(u.kind, variant))
        body = home || !row->foreign ? fill(w, row->home_codes, row->home) : fill(w, row->foreign_codes, row->foreign);
    }
  }
  // Only a drawn match can have gone to penalties, so the score stays a draw and this sentence
  // tells who went through it as winner: 1 picks the first template, 2 the second. The range test
  // also guards the index. Each template opens with its own blank line, so it must be added
  // straight after the body.
  if ((u.kind == 10 || u.kind == 17) && u.match.held && u.match.result == 0 && (u.shootout == 1 || u.shootout == 2))
    body += fill(w, "C", kShootouts[u.shootout - 1]);
  // The reply comes last, after any penalty sentence, and is set apart by a blank line, which is
  // added whether or not there is a reply.
  body += "\n\n" + answer_sentence(u, w, reader_is_manager, tiredness);
  text->set_text(body.c_str());
  press_link_person(text, u.player, u.names, w.player, w.player_short);
  if (u.rival != -1) press_link_person(text, u.rival, u.rival_names, w.rival, w.rival);
  // Unlike the headline, the body links the manager, because many bodies and replies name him.
  // Both of his forms are passed, since a text may use either one.
  press_link_person(text, u.manager, u.manager_names, w.manager, w.manager_short);
  press_link_nation(text, u.nation);
  press_link_club(text, u.club);
  press_link_match(text, u.match);
  return 1;
}
