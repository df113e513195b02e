// The words of a club story, chosen anew for each reader: the club's own manager reads his
// answer as "you", a reader from the club's nation reads home news.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "club/cash.h"
#include "comp/text_names.h"
#include "database/clubs_jobs.h"
#include "database/db_names.h"
#include "database/database.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "match/match_record.h"
#include "news/media.h"
#include "news/news_dispatch.h"
#include "news/player_press_text.h"
#include "news/press_names.h"
#include "news/pundit.h"
#include "news/record_entries.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {
// The source name handed to report_failure when an item cannot be turned into words.
constexpr const char* kClubStoryTextSource = "club_story_text";
// The word class given where a name brings none of its own: a nation that is absent, a continent
// not found, a job not yet looked up, and a player's name standing after an article.
constexpr int kNameClass = 100;

// The kinds of club story, each with the number of its variants.
int variants_of_kind(int kind) {
  // The counts must match the draws in MEDIA::club_story, where kinds 61 and 94 draw from 4, kinds
  // 64, 65 and 68 from 2, and the rest from 3. A count set too low here would make read_club_story
  // refuse items that were properly written; one set too high would admit variants with no story
  // row.
  switch (kind) {
    case 61: case 94: return 4;
    case 64: case 65: case 68: return 2;
    case 60: case 62: case 63: case 66: case 67: case 80: case 81: case 82: case 90: case 91: case 92: case 93:
    case 95: case 96: case 97: case 98: case 99: return 3;
    // An unknown kind has no variants. The test of the variant in read_club_story then fails for
    // it even at variant 0, so no separate test of the kind is needed there.
    default: return 0;
  }
}

// The item's values, each id checked against the world before any text is chosen.
struct CLUB_STORY {
  // The variant picks the story wording and the answer picks the answer wording, both through the
  // variant column of the table. The outlet kind is not range-checked on reading, as
  // outlet_text_name has a default for other values.
  int variant = 0, outlet_kind = 0, kind = 0, answer = 0;
  // Two traits of the manager, fixed when the item was written. Both need a home reputation above
  // 5750; the first needs ambition above 15 with temperament below 6, the second ambition below 15
  // with temperament above 14, so the writer sets at most one of them.
  bool assured = false, guarded = false;
  // Not null once read_club_story has returned true, and the same holds for the nation and the
  // competition. The later functions use these pointers without testing them again.
  const CLUB* club = nullptr;
  // The club's own nation, checked against it on reading. It decides who counts as a home reader
  // and supplies the nationality words.
  const NATION* nation = nullptr;
  // The competition the writer chose for the kind: a tournament for kinds 68 and 90, otherwise the
  // club's division. The match may belong to a different competition, which is held in the match
  // record.
  const COMP_RECORD* comp = nullptr;
  // The manager at the time of writing, with his first, second and common name ids. He is not
  // looked up again from the club, so a later change of manager does not change whom the story is
  // about.
  int32_t manager = -1, manager_names[3] = {-1, -1, -1};
  // The named player or speaker, or -1 for none. The name ids are copied from the item beside the
  // id, which lets press_still_named compare the two before a link is made.
  int32_t person = -1, person_names[3] = {-1, -1, -1};
  // Says whether the match and the opponent below were filled. Without it the record holds zeros,
  // which must not be read as a 0-0 draw.
  bool with_match = false;
  // Goals are counted from the story club's side: goals_for is its own score. unbeaten_run_ended
  // and story_cases depend on that.
  RECORD_MATCH match{};
  // Set only with a match, and then not null, because an item whose opponent cannot be found is
  // refused.
  const CLUB* opponent = nullptr;
  // The length of a run in games. The wordings for kinds 80 and 81 print it.
  int count = 0;
  // True when the story's club was the latest winner in the competition's history at the time of
  // writing. It separates the wordings about retaining a title from those about winning it.
  bool holder = false;
  // Packed from the front: the second is set only if the first is. story_cases can thus tell none,
  // one or two hosts by testing the first and then the second.
  const NATION* hosts[2] = {nullptr, nullptr};
  // Money spent on players, carried for kind 91 and -1 for the other kinds. A negative value
  // leaves the cash words empty.
  int32_t amount = -1;
  const CLUB* side = nullptr;  // the named person's club or national team
  // The job the person holds at that club or national team, or -1 when he has none that can be
  // printed. Without a job he cannot be an EXPERT, even if his side is known.
  int job = -1;
  // True if the person had at least one international cap when the story was written. It matters
  // only when he cannot be quoted from a club and job.
  bool capped = false;
  // 0 for no shootout, 1 for one the club won and 2 for one it lost, as shootout_result numbers
  // them.
  int shootout = 0;
  // The particular outlet picked by the pundits, or -1 if there was none to pick. It is passed on
  // with the outlet kind when the outlet's own name is wanted.
  int16_t outlet = -1;
};

// The value -1 means that nobody is named and is accepted. Another id must find a person, or the
// item is refused.
bool valid_person(int32_t id) { return id == -1 || staff_at(id); }
// Used for the two host slots, which hold -1 for club stories and for tournaments without a known
// host.
bool valid_nation(int32_t id) { return id == -1 || nation_at(id); }

// False for an item whose ids name nothing in the world, or whose kind, variant or flags are
// none of ours.
bool read_club_story(const NEWS_ITEM& item, CLUB_STORY* s) {
  // The parameter numbers here repeat those MEDIA::club_story writes, so a change to one needs the
  // same change to the other. Parameters 0 and 8 are not read.
  s->variant = item.get_param(1);
  s->outlet_kind = item.get_param(2);
  // A club id that finds nothing leaves a null here. The lookups are all done first and refused
  // together below, before the club's nation is compared.
  s->club = club_at(item.get_param(4));
  s->nation = nation_at(item.get_param(3));
  // Any value but 0 counts as set for these two flags, unlike the match and capped flags, where a
  // value other than 0 or 1 refuses the item.
  s->assured = item.get_param(5) != 0;
  s->guarded = item.get_param(6) != 0;
  s->comp = comp_at(item.get_param(7));
  s->kind = item.get_param(9);
  s->answer = item.get_param(10);
  s->manager = item.get_param(11);
  s->person = item.get_param(15);
  // Name ids lie in slots 12 to 14 for the manager and 16 to 18 for the person, in the order
  // first, second, common. Slot 15 between them holds the person's id.
  for (int i = 0; i < 3; ++i) {
    s->manager_names[i] = item.get_param(static_cast<int8_t>(12 + i));
    s->person_names[i] = item.get_param(static_cast<int8_t>(16 + i));
  }
  // Kept as a number so that a stray value such as 7 is refused. Turned straight into a bool it
  // would pass as a match, and the slots after it would be read from the wrong place.
  const int32_t flag = item.get_param(19);
  // The null tests stand to the left of the comparison that follows the club and nation pointers,
  // so a failed lookup ends the test before it is used. The nation must also be the club's own; an
  // item whose club and nation disagree is refused although both exist.
  if (!s->club || !s->nation || s->club->nation != s->nation->id || !s->comp || s->variant < 0 ||
      s->variant >= variants_of_kind(s->kind) || s->answer < 0 || s->answer > 3 || !staff_at(s->manager) ||
      !valid_person(s->person) || (flag != 0 && flag != 1))
    return false;
  // From here the flag is known to be 0 or 1, and it decides where the remaining values begin.
  s->with_match = flag == 1;
  int k = 20;
  if (s->with_match) {
    // Unpacks what pack_match_record stored from slot 20 on. It must run before the opponent is
    // looked up, because the opponent's id is one of the unpacked values.
    unpack_match_record(&item, &k, &s->match);
    s->opponent = club_at(s->match.opponent);
    // The opponent is needed for its name and link. The match's competition is tested as well,
    // although it may differ from the story's own competition.
    if (!s->opponent || !comp_at(s->match.competition)) return false;
    // Set outright to the same slot the writer uses, whatever position the unpacking left behind.
    // With a match the count is read from slot 31 and the outlet from slot 40; without one they
    // lie in slots 20 and 29.
    k = 31;
  }
  // Reads by offset from the end of the match block, so the list below is the same with and
  // without a match. The offsets 0 to 9 follow the order in which the writer sets its last ten
  // values.
  auto at = [&](int i) { return item.get_param(static_cast<int8_t>(k + i)); };
  s->count = at(0);
  s->holder = at(1) != 0;
  // Held as raw numbers first, because the range tests below need them as stored. They become
  // pointers and flags only after those tests.
  const int32_t host = at(2), cohost = at(3), side = at(5), job = at(6), capped = at(7);
  s->amount = at(4);
  s->job = job;
  s->shootout = at(8);
  // Narrowed before its range has been tested. The test below looks at the stored value again, and
  // a value outside the int16_t range refuses the item, so the narrowed one is not used then.
  s->outlet = static_cast<int16_t>(at(9));
  // A side of -1 is allowed, for a person without a club or national team. Jobs run from -1 to 17,
  // shootouts from 0 to 2 and the outlet from -1 to the int16_t limit. The capped flag must be
  // exactly 0 or 1.
  if (!valid_nation(host) || !valid_nation(cohost) || (side != -1 && !club_at(side)) || job < -1 || job > 17 ||
      (capped != 0 && capped != 1) || s->shootout < 0 || s->shootout > 2 || at(9) < -1 || at(9) > INT16_MAX)
    return false;
  // A tournament of one host keeps it first.
  s->hosts[0] = nation_at(host != -1 ? host : cohost);
  // With hosts 7 and 9 the pair is 7, 9. With no host but a cohost of 9, the line above has
  // already put 9 first, so this slot stays empty and the tournament counts as having one host.
  s->hosts[1] = host != -1 ? nation_at(cohost) : nullptr;
  s->side = club_at(side);
  s->capped = capped == 1;
  return true;
}

// Links a database name wherever the finished text may show it. The target is a club's id in the
// calls here; for a nation's names it is the id of its national team.
void link_field(COMP_TEXT* text, const char* field, std::size_t size, int32_t kind, int32_t target) {
  char key[COMP_TEXT_KEY_SIZE];
  // The length is measured within the field's own size, so a field with no ending zero is not read
  // past its end. A name too long for the key is left without a link; cutting it short would
  // search for the wrong words.
  if (strnlen(field, size) >= sizeof key) return;
  copy_field(key, sizeof key, field);
  // The search uses the ended copy, since the field itself need not have a closing zero.
  press_link_words(text, key, kind, target);
}

// What a row of the story table asks of the story; a row fits a story that has all it asks.
namespace club_story_case {
// story_cases sets these bits and a row's needs select among them. Exactly one is set from each of
// these groups: HOME and FOREIGN; HOLDER and NOT_HOLDER; AT_HOME, ONE_HOST, TWO_HOSTS and NO_HOST;
// the three PICK bits. Rows covering a whole group therefore leave no gap. The values must be
// separate powers of two, because rows join them with a bitwise or.
enum : uint32_t {
  EXPERT = 1u << 0,  // the named person speaks from his club and job
  FORMER = 1u << 1,  // the named person is a former international
  HOME = 1u << 2,    // the reader is of the club's nation
  // The reader is not of the club's nation, or there is no reader. These wordings tend to add the
  // nation or a nationality word, so that the press is not taken for the reader's own.
  FOREIGN = 1u << 3,
  OWN = 1u << 4,  // the reader is the club's manager
  // The club won the competition last time, by the flag stored in the item.
  HOLDER = 1u << 5,
  // The opposite of HOLDER, with a bit of its own because a row can ask for a bit to be set but
  // cannot ask for one to be absent.
  NOT_HOLDER = 1u << 6,
  AT_HOME = 1u << 7,  // the national team's nation hosts the tournament
  // One known host that is not the team's own nation. If the team's nation is among the hosts
  // AT_HOME is set instead, even when there are two of them.
  ONE_HOST = 1u << 8,
  // Two hosts, neither of them the team's nation. The wordings name both, the first through the
  // Sweden placeholder and the second through the Norway one.
  TWO_HOSTS = 1u << 9,
  // No host is known, so the wordings leave out where the tournament is held.
  NO_HOST = 1u << 10,
  // A person is named, whether or not he can speak as EXPERT or FORMER. The kind 91 wordings use
  // it to mention a signing, and several headlines to mention a speaker.
  NAMED = 1u << 11,
  STAGED = 1u << 12,  // the match has a stage or round name
  // Set when the two scores differ. The kind 61 wordings, about angry supporters, are the ones
  // that ask for it.
  LOST = 1u << 13,
  // Set when the goals are level, even if a shootout then decided the match; the shootout has bits
  // of its own.
  DRAWN = 1u << 14,
  EVEN = 1u << 15,  // the club's index
  PICK0 = 1u << 16,  // (club index + variant) mod 3
  // With PICK0 and PICK2 this shares the wordings out between clubs. For a club index of 10,
  // variants 0, 1 and 2 give remainders 1, 2 and 0, so a club meets different wordings as the
  // variant changes.
  PICK1 = 1u << 17,
  PICK2 = 1u << 18,
  DIV3 = 1u << 19,  // the club's index divisible by 3, by 4
  DIV4 = 1u << 20,
  // The manager's stored trait from slot 5. It selects the bolder of two answers where a kind has
  // both.
  ASSURED = 1u << 21,
  // The manager's stored trait from slot 6, asked for by a cautious answer to kind 99.
  GUARDED = 1u << 22,
  PLAIN = 1u << 23,  // a win or a defeat by at most 3 goals with fewer than 6 scored
  // Six goals or more with a difference of at most 3, as in a 4-3 or a 5-2.
  THRILLING = 1u << 24,
  MARGIN = 1u << 25,  // won or lost by more than 3
  // The club won the shootout. It adds a closing sentence to the story of kind 61, whose main
  // sentence gives the score in goals only.
  WON_SHOOTOUT = 1u << 26,
  // The club lost the shootout; the counterpart of the bit above, and not set together with it.
  LOST_SHOOTOUT = 1u << 27,
};
// The four places a wording can stand. The headline is a text of its own; the other three make up
// the body, with a match sentence following straight on the story and the answer last.
enum PART : uint8_t { P_HEADLINE, P_STORY, P_MATCH, P_ANSWER };
// Stands for any variant or answer in a row. Real variants end at 3 and answers at 3, so 255
// cannot be mistaken for one. A row meant for any kind uses 0 instead, which is no kind of story.
constexpr uint8_t kAny = 255;

// One wording: the part of the text, the kind (0 any), the variant (the answer for P_ANSWER;
// kAny any), what it asks, and the form of the nationality word it takes.
struct STORY_ROW {
  // For an answer row the third value is the manager's answer, not the story's variant. The same
  // number 1 therefore means different things in a story row and an answer row of one kind.
  uint8_t part, kind, variant;
  // Bits that must all be present in the story; further bits in the story do no harm. With 0 here
  // the row fits whatever the story has, so it must come after the narrower rows of its part, kind
  // and variant, or they would not be reached.
  uint32_t needs;
  // Handed to nationality_word as the grammatical form when the wording has a nationality
  // placeholder. It is 0 in rows without one, where it is not used.
  uint8_t form;
  // The template. fill_row chooses the words by the description inside the angle brackets, so
  // altering a description can change which value appears, even though the description itself is
  // not what the manager reads.
  const char* text;
};

// The first row that fits is taken, so the narrower rows come first.
// ldb-templates
constexpr STORY_ROW kStoryRows[] = {
    {P_HEADLINE, 60, kAny, 0, 0, "Discontent at {}<%s - Club Name (eg. Brighton)>{}"},
    {P_HEADLINE, 61, kAny, 0, 0, "{}<%s - Club Name (eg. Brighton)>{} supporters fury"},
    {P_HEADLINE, 62, kAny, 0, 0, "{}<%s - Club Name (eg. Brighton)>{} slump continues"},
    {P_HEADLINE, 63, kAny, 0, 0, "{}<%s - Club Name (eg. Brighton)>{} struggling"},
    {P_HEADLINE, 64, kAny, 0, 0, "{}<%s - Club Name>{} promotion bid collapsing ?"},
    {P_HEADLINE, 65, kAny, NAMED, 0, "<%s - Staff Name> writes off {}<%s - Club Name>{} chances"},
    {P_HEADLINE, 65, kAny, 0, 0, "Press write off {}<%s - Club Name>{} chances"},
    {P_HEADLINE, 66, 0, NAMED, 0, "<%s - Staff Short Name> writes off {}<%s - Club Name (eg. Brighton)>{} chances"},
    {P_HEADLINE, 66, kAny, 0, 0, "Press write off {}<%s - Club Name (eg. Brighton)>{} chances"},
    {P_HEADLINE, 68, 0, NAMED, 0, "<%s - Staff Short Name> writes off {}<%s - Club Name (eg. Brighton)>{} chances"},
    {P_HEADLINE, 68, kAny, 0, 0, "Press write off {}<%s - Club Name (eg. Brighton)>{} chances"},
    {P_HEADLINE, 67, kAny, 0, 0, "Boring {}<%s - Club Name (eg. Brighton)>{}"},
    {P_HEADLINE, 80, kAny, 0, 0, "{}<%s - Club Name (eg. Brighton)>{} beaten"},
    {P_HEADLINE, 81, kAny, 0, 0, "{}<%s - Club Name (eg. Everton)>{} halt slide"},
    {P_HEADLINE, 82, kAny, 0, 0, "<%s - Player Name> denied decent service ?"},
    {P_HEADLINE, 90, kAny, EVEN, 0, "Pundit tips {}<%s - Club Name>{} for glory"},
    {P_HEADLINE, 90, kAny, 0, 0, "Press tip {}<%s - Club Name>{} as contenders"},
    {P_HEADLINE, 91, kAny, 0, 0, "{}<%s - Club Name (eg. Brighton)>{} expected to challenge"},
    {P_HEADLINE, 92, kAny, PICK0, 0, "{}<%s - Club Name (eg. Brighton)>{} make their mark on {}<%s - continent eg Europe>{}"},
    {P_HEADLINE, 92, kAny, PICK1, 0, "{}<%s - Club Name (eg. Brighton)>{} tipped for glory"},
    {P_HEADLINE, 92, kAny, 0, 0, "{}<%s - Club Name (eg. Brighton)>{} fly the flag"},
    {P_HEADLINE, 93, kAny, NAMED, 0, "<%s - Staff Name> tips {}<%s - Club Name>{} for glory"},
    {P_HEADLINE, 93, kAny, 0, 0, "Press tip {}<%s - Club Name>{} for glory"},
    {P_HEADLINE, 94, kAny, 0, 0, "{}<%s - Club Name (eg. Brighton)>{} march on"},
    {P_HEADLINE, 95, kAny, 0, 0, "{}<%s - Club Name (eg. Brighton)>{} tipped for promotion"},
    {P_HEADLINE, 96, kAny, 0, 0, "{}<%s - Club Name (eg. Brighton)>{} climbing to safety"},
    {P_HEADLINE, 97, kAny, 0, 0, "{}<%s - Club Name>{} tipped as outsiders"},
    {P_HEADLINE, 98, kAny, 0, 0, "{}<%s - Club Name>{} expected to last pace"},
    {P_HEADLINE, 99, 0, 0, 0, "{}<%s - Club Name>{} title challenge in spotlight"},
    {P_HEADLINE, 99, kAny, 0, 0, "Press discuss {}<%s - Club Name>{} title credentials"},
    {P_STORY, 60, 0, 0, 0, "{}<%s - Club Name (eg. Everton)>{} supporters are losing patience after recent results and murmurs of discontent have been heard on the terraces during the last match."},
    {P_STORY, 60, 1, 0, 0, "A spokesman for the {}<%s - Club Name (eg. Everton)>{} supporters' club said in an interview that the fans are losing patience with the team after its poor recent performances.\n\nHe said that the fans will continue to be vocal with their criticism as long as the team continues to under-achieve."},
    {P_STORY, 60, 2, HOME, 0, "{}<%s - Club Name (eg. Everton)>{} are trying the patience of their supporters to the limit, according to an opinion poll in a local paper.\n\nThe poll suggested that the fans are not prepared to sit back and allow the situation to continue much longer."},
    {P_STORY, 60, 2, FOREIGN, 23, "{}<%s - Club Name (eg. Everton)>{} are trying the patience of their supporters to the limit, according to an opinion poll in {an}<%s - nationality eg Italian>{} newspaper.\n\nThe poll suggested that the fans are not prepared to sit back and allow the situation to continue much longer."},
    {P_STORY, 62, 0, HOME, 0, "{}<%s - Club Name (eg. Everton)>{} are deep in the relegation mire after crashing to yet another {}<%s - Club Division (eg. English Premiership)>{} defeat.\n\nThe consensus amongst the media is that the club is unlikely to stay up with the current playing squad."},
    {P_STORY, 62, 0, FOREIGN, 28, "{}<%s - Club Name (eg. Everton)>{} are deep in the relegation mire after crashing to yet another {}<%s - Club Division (eg. English Premiership)>{} defeat.\n\nThe consensus amongst the {}<%s - nationality eg Italian>{} media is that the club is unlikely to stay up with the current playing squad."},
    {P_STORY, 62, 1, HOME, 0, "A media pundit has predicted that it will take a miracle to save {}<%s - Club Name (eg. Everton)>{s} {}<%s - Club Division (eg. English Premiership)>{} status as they continue to suffer one bad result after another."},
    {P_STORY, 62, 1, FOREIGN, 31, "{An}<%s - nationality eg Italian>{} media pundit has predicted that it will take a miracle to save {}<%s - Club Name (eg. Everton)>{s} {}<%s - Club Division (eg. English Premiership)>{} status as they continue to suffer one bad result after another."},
    {P_STORY, 62, 2, 0, 0, "After despondent {}<%s - Club Name (eg. Everton)>{} slumped to yet another defeat one media pundit claimed that the team was playing as if relegation from the {}<%s - Club Division (eg. English Premiership)>{} was already a foregone conclusion."},
    {P_STORY, 63, 0, EXPERT, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} may find it hard to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 63, 0, FORMER, 0, "Former player <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} may find it hard to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 63, 0, HOME, 0, "{}<%s - Club Name (eg. Everton)>{} are deep in relegation trouble and the media are predicting that they may find it hard to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 63, 0, FOREIGN, 28, "{}<%s - Club Name (eg. Everton)>{} are deep in relegation trouble and the {}<%s - nationality eg Italian>{} media are predicting that they may find it hard to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 63, 1, HOME, 0, "{}<%s - Club Name (eg. Everton)>{} are desperate for points as they continue to fight their battle against relegation from the {}<%s - Club Division (eg. English Premiership)>{}.\n\nThe media are now of the opinion that the club must hope for a miracle in order to stay up."},
    {P_STORY, 63, 1, FOREIGN, 28, "{}<%s - Club Name (eg. Everton)>{} are desperate for points as they continue to fight their battle against relegation from the {}<%s - Club Division (eg. English Premiership)>{}.\n\nThe {}<%s - nationality eg Italian>{} media are now of the opinion that the club must hope for a miracle in order to stay up."},
    {P_STORY, 63, 2, HOME, 0, "As {}<%s - Club Name (eg. Everton)>{} battle to stay clear of relegation this season, one media pundit claimed that the team's lack of quality makes them likely candidates for the drop."},
    {P_STORY, 63, 2, FOREIGN, 0, "As {}<%s - Club Name (eg. Everton)>{} battle to stay clear of relegation this season, the media in {}<%s - nation eg Italy>{} are claiming their lack of quality makes them likely candidates for the drop."},
    {P_STORY, 64, 0, EXPERT, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has told the media that {}<%s - Club Name (eg. Everton)>{} are in danger of blowing their chances of promotion if their results do not improve very soon."},
    {P_STORY, 64, 0, FORMER, 0, "Former player <%s - name> has claimed that {}<%s - Club Name (eg. Everton)>{} are in danger of blowing their chances of promotion if their results do not improve very soon."},
    {P_STORY, 64, 0, 0, 0, "There is intense media speculation that {}<%s - Club Name (eg. Everton)>{} are in danger of blowing their chances of promotion if their results do not improve very soon."},
    {P_STORY, 64, 1, 0, 0, "The media are claiming that {}<%s - Club Name (eg. Everton)>{s} bid for promotion from the {}<%s - Club Division (eg. English Premiership)>{} is stuttering to a halt after a run of bad results."},
    {P_STORY, 65, 0, EXPERT, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has told the media that {}<%s - Club Name (eg. Everton)>{} are feeling the pressure and are in danger of blowing their championship chances if their results do not improve quickly."},
    {P_STORY, 65, 0, FORMER, 0, "Former player <%s - name> believes {}<%s - Club Name (eg. Everton)>{s} players are feeling the pressure in their bid for the title.\n\n<%s - staff name> claimed that unless results improve very soon they will be unable to catch up with the leaders."},
    {P_STORY, 65, 0, HOME, 0, "There is intense media speculation that {}<%s - Club Name (eg. Everton)>{} are in danger of blowing their chances of the title if their results do not turn around soon."},
    {P_STORY, 65, 0, FOREIGN, 0, "There is intense media speculation in {}<%s nation eg Italy>{} that {}<%s - Club Name (eg. Everton)>{} are in danger of blowing their chances of the title if their results do not turn around soon."},
    {P_STORY, 65, 1, HOME, 0, "There is intense media speculation that {}<%s - Club Name (eg. Everton)>{} are beginning to feel the pressure at the top of the {}<%s - Club Division (eg. English Premiership)>{} and are in need of a win to get themselves back on track."},
    {P_STORY, 65, 1, FOREIGN, 0, "There is intense media speculation in {}<%s nation eg Italy>{} that {}<%s - Club Name (eg. Everton)>{} are beginning to feel the pressure at the top of the {}<%s - Club Division (eg. English Premiership)>{} and are in need of a win to get themselves back on track."},
    {P_STORY, 66, 0, EXPERT | HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> says he has doubts over {}<%s - Club Name (eg. Everton)>{s} ability to retain their {}<%s - Club Division (eg. English Premiership)>{} title this season."},
    {P_STORY, 66, 0, EXPERT | NOT_HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> says he has doubts over {}<%s - Club Name (eg. Everton)>{s} ability to win the {}<%s - Club Division (eg. English Premiership)>{} title this season."},
    {P_STORY, 66, 0, FORMER, 0, "Former player <%s - name> has written off {}<%s - Club Name (eg. Everton)>{s} chances of winning the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 66, 0, HOME | HOLDER, 0, "Several national newspapers have written off {}<%s - Club Name (eg. Everton)>{s} chances of retaining the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 66, 0, HOME | NOT_HOLDER, 0, "Several national newspapers have written off {}<%s - Club Name (eg. Everton)>{s} chances of challenging for the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 66, 0, FOREIGN | HOLDER, 27, "Several {}<%s - nationality eg Italian>{} newspapers have written off {}<%s - Club Name (eg. Everton)>{s} chances of retaining the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 66, 0, FOREIGN | NOT_HOLDER, 27, "Several {}<%s - nationality eg Italian>{} newspapers have written off {}<%s - Club Name (eg. Everton)>{s} chances of challenging for the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 66, 1, HOME | HOLDER, 0, "Reigning champions {}<%s - Club Name (eg. Everton)>{} are not considered to be contenders for the {}<%s - Club Division (eg. English Premiership)>{} by sections of the media this coming season."},
    {P_STORY, 66, 1, HOME | NOT_HOLDER, 0, "{}<%s - Club Name (eg. Everton)>{} are not considered to be contenders for the {}<%s - Club Division (eg. English Premiership)>{} by sections of the media this coming season."},
    {P_STORY, 66, 1, FOREIGN | HOLDER, 28, "Reigning champions {}<%s - Club Name (eg. Everton)>{} are not considered to be contenders for the {}<%s - Club Division (eg. English Premiership)>{} by sections of the {}<%s - nationality eg Italian>{} media this coming season."},
    {P_STORY, 66, 1, FOREIGN | NOT_HOLDER, 28, "{}<%s - Club Name (eg. Everton)>{} are not considered to be contenders for the {}<%s - Club Division (eg. English Premiership)>{} by sections of the {}<%s - nationality eg Italian>{} media this coming season."},
    {P_STORY, 66, 2, HOME | HOLDER, 0, "Reigning champions {}<%s - Club Name (eg. Everton)>{} are not considered to be contenders for the {}<%s - Club Division (eg. English Premiership)>{} by sections of the media this coming season."},
    {P_STORY, 66, 2, HOME | NOT_HOLDER, 0, "{}<%s - Club Name (eg. Everton)>{} are not considered to be contenders for the {}<%s - Club Division (eg. English Premiership)>{} by sections of the media this coming season."},
    {P_STORY, 66, 2, FOREIGN | HOLDER, 28, "Reigning champions {}<%s - Club Name (eg. Everton)>{} are not considered to be contenders for the {}<%s - Club Division (eg. English Premiership)>{} by sections of the {}<%s - nationality eg Italian>{} media this coming season."},
    {P_STORY, 66, 2, FOREIGN | NOT_HOLDER, 28, "{}<%s - Club Name (eg. Everton)>{} are not considered to be contenders for the {}<%s - Club Division (eg. English Premiership)>{} by sections of the {}<%s - nationality eg Italian>{} media this coming season."},
    {P_STORY, 67, 0, EXPERT, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has claimed that {}<%s - Club Name (eg. Everton)>{s} current side are one of the least adventurous sides in the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 67, 0, FORMER, 0, "Former player <%s - name> has written off {}<%s - Club Name (eg. Everton)>{s} current side as the most 'boring' in the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 67, 0, HOME, 0, "{}<%s - Club Name (eg. Everton)>{} are being written off by the media as a 'boring' mid-table side who are 'going nowhere' under manager <%s - manager name>{}."},
    {P_STORY, 67, 0, FOREIGN, 28, "{}<%s - Club Name (eg. Everton)>{} are being written off by the {}<%s nationality eg Italian>{} media as a 'boring' mid-table side who are 'going nowhere' under manager <%s - manager name>{}."},
    {P_STORY, 67, 1, HOME, 0, "{}<%s - Club Name (eg. Everton)>{s} performances this season have been written off as mediocre by the press as the club continue to sit in the middle of the {}<%s - Club Division (eg. English Premiership)>{} table."},
    {P_STORY, 67, 1, FOREIGN, 28, "{}<%s - Club Name (eg. Everton)>{s} performances this season have been written off as mediocre by the {}<%s nationality eg Italian> press as the club continue to sit in the middle of the {}<%s - Club Division (eg. English Premiership)>{} table."},
    {P_STORY, 67, 2, HOME, 0, "{}<%s - Club Name (eg. Everton)>{s} current side has been labelled 'dull' by a former manager of the club.\n\nHe claimed that supporters are turning away from the club in droves as they tire of mid-table mediocrity."},
    {P_STORY, 67, 2, FOREIGN, 0, "In {}<%s nation eg Italy>{}, {}<%s - Club Name (eg. Everton)>{s} current side has been labelled 'dull' by a former manager of the club.\n\nHe claimed that supporters are turning away from the club in droves as they tire of mid-table mediocrity."},
    {P_STORY, 93, 0, EXPERT | HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} will retain the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 93, 0, EXPERT | NOT_HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has claimed that {}<%s - Club Name (eg. Everton)>{} are favourites to win the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 93, 0, FORMER | HOLDER, 0, "Former player <%s - name> has claimed that {}<%s - Club Name (eg. Everton)>{} are likely to retain the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 93, 0, FORMER | NOT_HOLDER, 0, "Former player <%s - name> has claimed that {}<%s - Club Name (eg. Everton)>{} are favourites to win the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 93, 0, HOME | HOLDER, 0, "Several national newspapers have tipped {}<%s - Club Name (eg. Everton)>{} to retain the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 93, 0, HOME | NOT_HOLDER, 0, "Several national newspapers have tipped {}<%s - Club Name (eg. Everton)>{} to win the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 93, 0, FOREIGN | HOLDER, 27, "Several {}<%s - nationality eg Italian>{} newspapers have tipped {}<%s - Club Name (eg. Everton)>{} to retain the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 93, 0, FOREIGN | NOT_HOLDER, 27, "Several {}<%s - nationality eg Italian>{} newspapers have tipped {}<%s - Club Name (eg. Everton)>{} to win the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 93, 1, HOME | HOLDER, 0, "{}<%s - Club Name (eg. Everton)>{} are considered likely to retain the {}<%s - Club Division (eg. English Premiership)>{} at the end of the coming season."},
    {P_STORY, 93, 1, HOME | NOT_HOLDER, 0, "{}<%s - Club Name (eg. Everton)>{} are considered by many inside the media to be favourites to win the {}<%s - Club Division (eg. English Premiership)>{} at the end of the coming season."},
    {P_STORY, 93, 1, FOREIGN | HOLDER, 28, "{}<%s - Club Name (eg. Everton)>{} are considered by many inside the {}<%s - nationality eg Italian>{} media to be favourites to retain the {}<%s - Club Division (eg. English Premiership)>{} at the end of the coming season."},
    {P_STORY, 93, 1, FOREIGN | NOT_HOLDER, 28, "{}<%s - Club Name (eg. Everton)>{} are considered by many inside the {}<%s - nationality eg Italian>{} media to be favourites to win the {}<%s - Club Division (eg. English Premiership)>{} at the end of the coming season."},
    {P_STORY, 93, 2, HOME | HOLDER, 0, "{}<%s - Club Name (eg. Everton)>{} are considered likely to retain the {}<%s - Club Division (eg. English Premiership)>{} at the end of the coming season."},
    {P_STORY, 93, 2, HOME | NOT_HOLDER, 0, "{}<%s - Club Name (eg. Everton)>{} are considered by many inside the media to be favourites to win the {}<%s - Club Division (eg. English Premiership)>{} at the end of the coming season."},
    {P_STORY, 93, 2, FOREIGN | HOLDER, 28, "{}<%s - Club Name (eg. Everton)>{} are considered by many inside the {}<%s - nationality eg Italian>{} media to be favourites to retain the {}<%s - Club Division (eg. English Premiership)>{} at the end of the coming season."},
    {P_STORY, 93, 2, FOREIGN | NOT_HOLDER, 28, "{}<%s - Club Name (eg. Everton)>{} are considered by many inside the {}<%s - nationality eg Italian>{} media to be favourites to win the {}<%s - Club Division (eg. English Premiership)>{} at the end of the coming season."},
    {P_STORY, 94, 0, HOME | HOLDER, 0, "The press are running out of superlatives to throw at last year's champions {}<%s - Club Name (eg. Everton)>{} as they continue to steamroller their way through the {}<%s - Club Division (eg. English Premiership)>{}."},
    {P_STORY, 94, 0, HOME | NOT_HOLDER, 0, "The press are running out of superlatives to throw at {}<%s - Club Name (eg. Everton)>{} as they continue to steamroller their way through the {}<%s - Club Division (eg. English Premiership)>{}."},
    {P_STORY, 94, 0, FOREIGN | HOLDER, 28, "The {}<%s - nationality eg Italian>{} press are running out of superlatives to throw at reigning champions {}<%s - Club Name (eg. Everton)>{} as they continue to steamroller their way through the {}<%s - Club Division (eg. English Premiership)>{}."},
    {P_STORY, 94, 0, FOREIGN | NOT_HOLDER, 28, "The {}<%s - nationality eg Italian>{} press are running out of superlatives to throw at {}<%s - Club Name (eg. Everton)>{} as they continue to steamroller their way through the {}<%s - Club Division (eg. English Premiership)>{}."},
    {P_STORY, 94, 1, HOLDER, 0, "{}<%s - Club Name (eg. Everton)>{s} form in the {}<%s - Club Division (eg. English Premiership)>{} is giving their supporters real hope that they can push to retain their title this season.\n\nRadio phone-ins have been besieged with calls praising the work of manager <%s - Manager Name>{} and all at the club."},
    {P_STORY, 94, 1, NOT_HOLDER, 0, "{}<%s - Club Name (eg. Everton)>{s} form in the {}<%s - Club Division (eg. English Premiership)>{} is giving their supporters real hope that they can push for honours this season.\n\nRadio phone-ins have been besieged with calls praising the work of manager <%s - Manager Name>{} and all at the club."},
    {P_STORY, 94, 2, HOME, 0, "As {}<%s - Club Name (eg. Everton)>{} continue to set the {}<%s - Club Division (eg. English Premiership)>{} alight, several respected pundits are predicting that a season of glory is in the offing."},
    {P_STORY, 94, 2, FOREIGN, 0, "As {}<%s - Club Name (eg. Everton)>{} continue to set the {}<%s - Club Division (eg. English Premiership)>{} alight, various pundits in {}<%s nation eg Italy>{} are predicting that a season of glory is in the offing."},
    {P_STORY, 94, 3, HOME | HOLDER, 0, "As {}<%s - Club Name (eg. Everton)>{} keep up their winning ways, the media are claiming that nothing can stop them in their bid for another successful season."},
    {P_STORY, 94, 3, HOME | NOT_HOLDER, 0, "As {}<%s - Club Name (eg. Everton)>{} keep up their winning ways, the media are claiming that nothing can stop them in their bid for a successful season."},
    {P_STORY, 94, 3, FOREIGN | HOLDER, 28, "As {}<%s - Club Name (eg. Everton)>{} keep up their winning ways, the {}<%s - nationality eg Italian>{} media are claiming that nothing can stop them in their bid for yet another successful season."},
    {P_STORY, 94, 3, FOREIGN | NOT_HOLDER, 28, "As {}<%s - Club Name (eg. Everton)>{} keep up their winning ways, the {}<%s - nationality eg Italian>{} media are claiming that nothing can stop them in their bid for a successful season."},
    {P_STORY, 95, 0, EXPERT, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} will win promotion from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 95, 0, FORMER, 0, "Former player <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} will gain promotion from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 95, 0, HOME, 0, "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can be stopped in their bid to win promotion this season as their run of good results continues."},
    {P_STORY, 95, 0, FOREIGN, 0, "There is intense media speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can be stopped in their bid to win promotion this season as their run of good results continues."},
    {P_STORY, 95, 1, HOME, 0, "The media are predicting that {}<%s - Club Name (eg. Everton)>{} will be successful in their bid to win promotion from the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 95, 1, FOREIGN, 0, "The media in {}<%s nation eg Italy>{} are predicting that {}<%s - Club Name (eg. Everton)>{} will be successful in their bid to win promotion from the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 95, 2, HOME, 0, "The media appear convinced that {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and go on to win promotion from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 95, 2, FOREIGN, 28, "The {}<%s - nationality eg Italian>{} media appear convinced that {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and go on to win promotion from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 96, 0, EXPERT, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} will be successful in their bid to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 96, 0, FORMER, 0, "Former player <%s - name> has predicted that {}<%s - Club Name (eg. Everton)>{} will be successful in their bid to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 96, 0, HOME, 0, "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can escape relegation this season as their results continue to improve."},
    {P_STORY, 96, 0, FOREIGN, 0, "There is intense media speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can escape relegation this season as their results continue to improve."},
    {P_STORY, 96, 1, HOME, 0, "The media are predicting that {}<%s - Club Name (eg. Everton)>{} will be successful in their bid to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 96, 1, FOREIGN, 0, "The media in {}<%s nation eg Italy>{} are predicting that {}<%s - Club Name (eg. Everton)>{} will be successful in their bid to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 96, 2, HOME, 0, "The media appear convinced that {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and go on to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 96, 2, FOREIGN, 28, "The {}<%s - nationality eg Italian>{} media appear convinced that {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and go on to escape relegation from the {}<%s - Club Division (eg. English Premiership)>{} at the end of the season."},
    {P_STORY, 97, 0, HOME, 0, "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can maintain their current form and mount an unlikely title challenge."},
    {P_STORY, 97, 0, FOREIGN, 0, "There is intense media speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can maintain their current form and mount an unlikely title challenge."},
    {P_STORY, 97, 1, OWN, 0, "The newspapers are desperate to know whether you believe the current {}<%s - Club Name (eg. Everton)>{} side can honestly live up to the tag 'title challengers'."},
    {P_STORY, 97, 1, HOME, 0, "The newspapers are desperate to know whether {}<%s - Club Name (eg. Everton)>{} manager <%s - Manager Name> believes the current side really have what it takes to challenge for the title."},
    {P_STORY, 97, 1, FOREIGN, 27, "The {}<%s - nationality eg Italian>{} newspapers are desperate to know whether {}<%s - Club Name (eg. Everton)>{} manager <%s - Manager Name> believes the current side really have what it takes to challenge for the title."},
    {P_STORY, 97, 2, HOME, 0, "The media appear dubious as to whether {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and mount any sort of challenge for the title."},
    {P_STORY, 97, 2, FOREIGN, 28, "The {}<%s - nationality eg Italian>{} media appear dubious as to whether {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and mount any sort of challenge for the title."},
    {P_STORY, 98, 0, EXPERT | HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has said that {}<%s - Club Name (eg. Everton)>{} are likely to retain the {}<%s - Club Division (eg. English Premiership)>{} after their recent run of good results."},
    {P_STORY, 98, 0, EXPERT | NOT_HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has said that {}<%s - Club Name (eg. Everton)>{} cannot be stopped from winning the {}<%s - Club Division (eg. English Premiership)>{} after their recent run of good results."},
    {P_STORY, 98, 0, FORMER, 0, "Former player <%s - name> has claimed that {}<%s - Club Name (eg. Everton)>{} cannot be stopped from winning the {}<%s - Club Division (eg. English Premiership)>{} after their recent run of good form."},
    {P_STORY, 98, 0, HOME | HOLDER, 0, "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can be stopped in their bid to retain the title this season as their run of good results continues."},
    {P_STORY, 98, 0, HOME | NOT_HOLDER, 0, "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can be stopped in their bid to win the title this season as their run of good results continues."},
    {P_STORY, 98, 0, FOREIGN | HOLDER, 0, "There is intense media speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can be stopped in their bid to retain the title this season as their run of good results continues."},
    {P_STORY, 98, 0, FOREIGN | NOT_HOLDER, 0, "There is intense media speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can be stopped in their bid to win the title this season as their run of good results continues."},
    {P_STORY, 98, 1, HOME | HOLDER, 0, "As {}<%s - Club Name (eg. Everton)>{s} relentless winning form continues, the media appear convinced that nothing will stand in their way of retaining the {}<%s - Club Division (eg. English Premiership)>{} title this season."},
    {P_STORY, 98, 1, HOME | NOT_HOLDER, 0, "As {}<%s - Club Name (eg. Everton)>{s} winning form continues unabated, the media appear convinced that nothing will stand in their way of winning the {}<%s - Club Division (eg. English Premiership)>{} title this season."},
    {P_STORY, 98, 1, FOREIGN | HOLDER, 28, "As {}<%s - Club Name (eg. Everton)>{s} relentless winning form continues, the {}<%s - nationality eg Italian>{} media appear convinced that nothing will stand in their way of retaining the {}<%s - Club Division (eg. English Premiership)>{} title this season."},
    {P_STORY, 98, 1, FOREIGN | NOT_HOLDER, 28, "As {}<%s - Club Name (eg. Everton)>{s} winning form continues unabated, the {}<%s - nationality eg Italian>{} media appear convinced that nothing will stand in their way of winning the {}<%s - Club Division (eg. English Premiership)>{} title this season."},
    {P_STORY, 98, 2, HOME | HOLDER, 0, "The media appear convinced that {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and go on to retain the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 98, 2, HOME | NOT_HOLDER, 0, "The media appear convinced that {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and go on to win the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 98, 2, FOREIGN | HOLDER, 28, "The {}<%s - nationality eg Italian>{} media appear convinced that {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and go on to retain the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 98, 2, FOREIGN | NOT_HOLDER, 28, "The {}<%s - nationality eg Italian>{} media appear convinced that {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and go on to win the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 99, 0, HOME | HOLDER, 0, "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can maintain their current form and retain the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 99, 0, HOME | NOT_HOLDER, 0, "There is intense media speculation as to whether {}<%s - Club Name (eg. Everton)>{} can maintain their current form and mount a realistic title challenge."},
    {P_STORY, 99, 0, FOREIGN | HOLDER, 0, "There is intense media speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can maintain their current form and retain the {}<%s - Club Division (eg. English Premiership)>{} this season."},
    {P_STORY, 99, 0, FOREIGN | NOT_HOLDER, 0, "There is intense media speculation in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can maintain their current form and mount a realistic title challenge."},
    {P_STORY, 99, 1, OWN, 0, "The newspapers are desperate to know whether you believe {}<%s - Club Name (eg. Everton)>{} can realistically live up to the tag 'title challengers'."},
    {P_STORY, 99, 1, HOME, 0, "The newspapers are desperate to know whether {}<%s - Club Name (eg. Everton)>{} manager <%s - Manager Name> believes the club can realistically live up to the tag 'title challengers'."},
    {P_STORY, 99, 1, FOREIGN, 27, "The {}<%s - nationality eg Italian>{} newspapers are desperate to know whether {}<%s - Club Name (eg. Everton)>{} manager <%s - Manager Name> believes the club can realistically live up to the tag 'title challengers'."},
    {P_STORY, 99, 2, HOME | HOLDER, 0, "Media opinion is divided as to whether holders {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and mount a serious title challenge."},
    {P_STORY, 99, 2, HOME | NOT_HOLDER, 0, "Media opinion is divided as to whether {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and mount a serious title challenge."},
    {P_STORY, 99, 2, FOREIGN | HOLDER, 0, "Media opinion is divided in {}<%s nation eg Italy>{} as to whether holders {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and mount a serious title challenge."},
    {P_STORY, 99, 2, FOREIGN | NOT_HOLDER, 0, "Media opinion is divided in {}<%s nation eg Italy>{} as to whether {}<%s - Club Name (eg. Everton)>{} can continue their current run of good form and mount a serious title challenge."},
    {P_STORY, 61, 0, STAGED | LOST, 0, "Towards the end of the <%s - score (eg 4-0)> {}<%s - stage (eg semi final)>{} defeat at the hands of {}<%s - opposition team (eg Wigan)>{}, {}<%s - Club Name (eg. Everton)>{} supporters greeted their team's efforts with boos and jeers."},
    {P_STORY, 61, 0, STAGED | DRAWN, 0, "Towards the end of the <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}, {}<%s - Club Name (eg. Everton)>{} supporters greeted their team's efforts with boos and jeers."},
    {P_STORY, 61, 0, LOST, 0, "Towards the end of the <%s - score (eg 4-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}, {}<%s - Club Name (eg. Everton)>{} supporters greeted their team's efforts with boos and jeers."},
    {P_STORY, 61, 0, DRAWN, 0, "Towards the end of the <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}, {}<%s - Club Name (eg. Everton)>{} supporters greeted their team's efforts with boos and jeers."},
    {P_STORY, 61, 1, STAGED | LOST, 0, "{An}<%s - media type eg Norwegian magazine>{} reported that {}<%s - Club Name (eg. Everton)>{s} <%s - score (eg 4-0)> {}<%s - stage (eg semi final)>{} defeat at the hands of {}<%s - opposition team (eg Wigan)>{} was followed by an angry demonstration by their own supporters."},
    {P_STORY, 61, 1, STAGED | DRAWN, 0, "{An}<%s - media type eg Norwegian magazine>{} reported that {}<%s - Club Name (eg. Everton)>{s} <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{} was followed by an angry demonstration by their own supporters."},
    {P_STORY, 61, 1, LOST, 0, "{An}<%s - media type eg Norwegian magazine>{} reported that {}<%s - Club Name (eg. Everton)>{s} <%s - score (eg 4-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{} was followed by an angry demonstration by their own supporters."},
    {P_STORY, 61, 1, DRAWN, 0, "{An}<%s - media type eg Norwegian magazine>{} reported that {}<%s - Club Name (eg. Everton)>{s} <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{} was followed by an angry demonstration by their own supporters."},
    {P_STORY, 61, 2, STAGED | LOST, 0, "Furious {}<%s - Club Name (eg. Everton)>{} fans made no secret of their anger after the <%s - score (eg 4-0)> {}<%s - stage (eg semi final)>{} defeat at the hands of {}<%s - opposition team (eg Wigan)>{}, according to {an}<%s - media type eg Italian magazine>{}."},
    {P_STORY, 61, 2, STAGED | DRAWN, 0, "Furious {}<%s - Club Name (eg. Everton)>{} fans made no secret of their anger after the <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}, according to {an}<%s - media type eg Italian magazine>{}."},
    {P_STORY, 61, 2, LOST, 0, "Furious {}<%s - Club Name (eg. Everton)>{} fans made no secret of their anger after the <%s - score (eg 4-0)> loss against {}<%s - opposition team (eg Wigan)>{}, according to {an}<%s - media type eg Italian magazine>{}."},
    {P_STORY, 61, 2, DRAWN, 0, "Furious {}<%s - Club Name (eg. Everton)>{} fans made no secret of their anger after the <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}, according to {an}<%s - media type eg Italian magazine>{}."},
    {P_STORY, 61, 3, STAGED | LOST, 0, "{}<%s - Club Name (eg. Everton)>{} supporters are unhappy after recent results and vented their feelings during the <%s - score (eg 4-0)> {}<%s - stage (eg semi final)>{} defeat at the hands of {}<%s - opposition team (eg Wigan)>{}."},
    {P_STORY, 61, 3, STAGED | DRAWN, 0, "{}<%s - Club Name (eg. Everton)>{} supporters are unhappy after recent results and vented their feelings during the <%s - score (eg 1-1)> {}<%s - stage (eg semi final)>{} draw with {}<%s - opposition team (eg Wigan)>{}."},
    {P_STORY, 61, 3, LOST, 0, "{}<%s - Club Name (eg. Everton)>{} supporters are unhappy after recent results and vented their feelings during the <%s - score (eg 4-0)> loss against {}<%s - opposition team (eg Wigan)>{}."},
    {P_STORY, 61, 3, DRAWN, 0, "{}<%s - Club Name (eg. Everton)>{} supporters are unhappy after recent results and vented their feelings during the <%s - score (eg 1-1)> draw with {}<%s - opposition team (eg Wigan)>{}."},
    {P_MATCH, 61, kAny, WON_SHOOTOUT, 0, "\n\n{}<%s - Club Name (eg. Roma)>{} eventually won the game after a penalty shootout."},
    {P_MATCH, 61, kAny, LOST_SHOOTOUT, 0, "\n\n{}<%s - Club Name (eg. Roma)>{} eventually lost the match on penalties."},
    {P_STORY, 68, 1, AT_HOME | NOT_HOLDER, 0, "Hosts {}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} by the media."},
    {P_STORY, 68, 1, ONE_HOST | NOT_HOLDER, 0, "{}<%s - Country Name (eg. England)>{} do not seem to be considered contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} by the media."},
    {P_STORY, 68, 1, TWO_HOSTS | NOT_HOLDER, 0, "{}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{} by the media."},
    {P_STORY, 68, 1, NO_HOST | NOT_HOLDER, 0, "{}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} by the media."},
    {P_STORY, 68, 0, EXPERT | AT_HOME | NOT_HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{} on their own soil."},
    {P_STORY, 68, 0, FORMER | AT_HOME | NOT_HOLDER, 0, "Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of winning the {}<%s - Competition (eg. World Cup)>{} on their own soil."},
    {P_STORY, 68, 0, AT_HOME | NOT_HOLDER, 0, "Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{} on their own soil."},
    {P_STORY, 68, 0, EXPERT | ONE_HOST | NOT_HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
    {P_STORY, 68, 0, FORMER | ONE_HOST | NOT_HOLDER, 0, "Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of winning the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
    {P_STORY, 68, 0, ONE_HOST | NOT_HOLDER, 0, "Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
    {P_STORY, 68, 0, EXPERT | TWO_HOSTS | NOT_HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."},
    {P_STORY, 68, 0, FORMER | TWO_HOSTS | NOT_HOLDER, 0, "Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of winning the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."},
    {P_STORY, 68, 0, TWO_HOSTS | NOT_HOLDER, 0, "Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."},
    {P_STORY, 68, 0, EXPERT | NO_HOST | NOT_HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 68, 0, FORMER | NO_HOST | NOT_HOLDER, 0, "Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of winning the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 68, 0, NO_HOST | NOT_HOLDER, 0, "Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of challenging for the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 90, 0, EXPERT | NOT_HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has claimed that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 90, 0, FORMER | NOT_HOLDER, 0, "Former international star <%s - name> has claimed that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 90, 0, AT_HOME | NOT_HOLDER, 0, "The media are suggesting that hosts {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 90, 0, ONE_HOST | NOT_HOLDER, 0, "The media are suggesting that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
    {P_STORY, 90, 0, TWO_HOSTS | NOT_HOLDER, 0, "The media are suggesting that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."},
    {P_STORY, 90, 0, NO_HOST | NOT_HOLDER, 0, "The media are suggesting that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of winning the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 90, 1, AT_HOME | NOT_HOLDER, 0, "Host country {}<%s - Country Name (eg. England)>{} are being touted as potential {}<%s - Competition (eg. World Cup)>{} winners by the media."},
    {P_STORY, 90, 1, NOT_HOLDER, 0, "{}<%s - Country Name (eg. England)>{} are being touted as potential {}<%s - Competition (eg. World Cup)>{} winners by the media."},
    {P_STORY, 90, 2, AT_HOME | NOT_HOLDER, 0, "{}<%s - Country Name (eg. England)>{s} {}<%s - Competition (eg. World Cup)>{} campaign is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe report claims that as the host nation they are equipped to win the trophy due to the sheer quality they possess throughout their squad."},
    {P_STORY, 90, 2, ONE_HOST | NOT_HOLDER, 0, "{}<%s - Country Name 1(eg. England)>{s} {}<%s - Competition (eg. World Cup)>{} campaign in {}<%s - Country Name (eg. Sweden)>{} is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe report claims that {}<%s - Country Name 2(eg. England)>{} are equipped to win the trophy due to the sheer quality they possess throughout their squad."},
    {P_STORY, 90, 2, TWO_HOSTS | NOT_HOLDER, 0, "{}<%s - Country Name 1(eg. England)>{s} {}<%s - Competition (eg. World Cup)>{} campaign in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{} is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe report claims that {}<%s - Country Name 2(eg. England)>{} are equipped to win the trophy due to the sheer quality they possess throughout their squad."},
    {P_STORY, 90, 2, NO_HOST | NOT_HOLDER, 0, "{}<%s - Country Name 1(eg. England)>{s} {}<%s - Competition (eg. World Cup)>{} campaign is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe report claims that {}<%s - Country Name 2(eg. England)>{} are equipped to win the trophy due to the sheer quality they possess throughout their squad."},
    {P_STORY, 68, 1, AT_HOME | HOLDER, 0, "Reigning champions and hosts {}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} by the media."},
    {P_STORY, 68, 1, ONE_HOST | HOLDER, 0, "Reigning champions {}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} by the media."},
    {P_STORY, 68, 1, TWO_HOSTS | HOLDER, 0, "Reigning champions {}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{} by the media."},
    {P_STORY, 68, 1, NO_HOST | HOLDER, 0, "Reigning champions {}<%s - Country Name (eg. England)>{} are not generally considered to be contenders for the forthcoming {}<%s - Competition (eg. World Cup)>{} by the media."},
    {P_STORY, 68, 0, EXPERT | AT_HOME | HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} on their own soil."},
    {P_STORY, 68, 0, FORMER | AT_HOME | HOLDER, 0, "Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} on their own soil."},
    {P_STORY, 68, 0, AT_HOME | HOLDER, 0, "Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} on their own soil."},
    {P_STORY, 68, 0, EXPERT | ONE_HOST | HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
    {P_STORY, 68, 0, FORMER | ONE_HOST | HOLDER, 0, "Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
    {P_STORY, 68, 0, ONE_HOST | HOLDER, 0, "Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
    {P_STORY, 68, 0, EXPERT | TWO_HOSTS | HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."},
    {P_STORY, 68, 0, FORMER | TWO_HOSTS | HOLDER, 0, "Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."},
    {P_STORY, 68, 0, TWO_HOSTS | HOLDER, 0, "Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."},
    {P_STORY, 68, 0, EXPERT | NO_HOST | HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 68, 0, FORMER | NO_HOST | HOLDER, 0, "Former international star <%s - name> has written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 68, 0, NO_HOST | HOLDER, 0, "Several national newspapers have written off {}<%s - Country Name (eg. England)>{s} chances of retaining the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 90, 0, EXPERT | HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> has claimed that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 90, 0, FORMER | HOLDER, 0, "Former international star <%s - name> has claimed that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 90, 0, AT_HOME | HOLDER, 0, "The media are suggesting that hosts {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 90, 0, ONE_HOST | HOLDER, 0, "The media are suggesting that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{}."},
    {P_STORY, 90, 0, TWO_HOSTS | HOLDER, 0, "The media are suggesting that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{} in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."},
    {P_STORY, 90, 0, NO_HOST | HOLDER, 0, "The media are suggesting that {}<%s - Country Name (eg. England)>{} are in with an excellent chance of retaining the {}<%s - Competition (eg. World Cup)>{}."},
    {P_STORY, 90, 1, AT_HOME | HOLDER, 0, "{}<%s - Country Name 1(eg. England)>{} are being touted as likely {}<%s - Competition (eg. World Cup)>{} winners by the media.\n\nAs hosts, {}<%s - Country Name 2(eg. England)>{} are bidding to retain their trophy in front of their own fans."},
    {P_STORY, 90, 1, ONE_HOST | HOLDER, 0, "{}<%s - Country Name 1(eg. England)>{} are being touted as likely {}<%s - Competition (eg. World Cup)>{} winners by the media.\n\n{}<%s - Country Name 2(eg. England)>{} are bidding to retain their trophy when the tournament kicks off in {}<%s - Country Name (eg. Sweden)>{}."},
    {P_STORY, 90, 1, TWO_HOSTS | HOLDER, 0, "{}<%s - Country Name 1(eg. England)>{} are being touted as likely {}<%s - Competition (eg. World Cup)>{} winners by the media.\n\n{}<%s - Country Name 2(eg. England)>{} are bidding to retain their trophy when the tournament kicks off in {}<%s - Country Name (eg. Sweden)>{} and {}<%s - Country Name (eg. Norway)>{}."},
    {P_STORY, 90, 1, NO_HOST | HOLDER, 0, "{}<%s - Country Name 1(eg. England)>{} are being touted as likely {}<%s - Competition (eg. World Cup)>{} winners by the media.\n\n{}<%s - Country Name 2(eg. England)>{} are bidding to retain their trophy."},
    {P_STORY, 90, 2, AT_HOME | HOLDER, 0, "{}<%s - Country Name 1(eg. England)>{s} forthcoming {}<%s - Competition (eg. World Cup)>{} campaign is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe report claims that {}<%s - Country Name 2(eg. England)>{} are equipped to win the trophy again due to a combination of home advantage and sheer quality."},
    {P_STORY, 90, 2, HOLDER, 0, "{}<%s - Country Name 1(eg. England)>{s} forthcoming {}<%s - Competition (eg. World Cup)>{} campaign is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe report claims that {}<%s - Country Name 2(eg. England)>{} are equipped to win the trophy again due to the sheer quality they possess throughout their squad."},
    {P_STORY, 82, 0, HOME, 0, "{}<%s - Club Name (eg. Everton)>{} have been accused by the media of failing to create sufficient goal-scoring opportunities for striker <%s - Player name>."},
    {P_STORY, 82, 0, FOREIGN, 28, "{}<%s - Club Name (eg. Everton)>{} have been accused by the {}<%s - nationality eg Italian>{} media of failing to create sufficient goal-scoring opportunities for striker <%s - Player name>."},
    {P_STORY, 82, 1, HOME, 0, "A media pundit has accused the {}<%s - Club Name (eg. Everton)>{} midfield of starving frontman <%s - Player name> of any decent service in front of goal.\n\nIt was claimed that <%s - player name> has been forced to live off scraps in his quest for goals this season."},
    {P_STORY, 82, 1, FOREIGN, 0, "A media pundit in {}<%s Nation eg Italy>{} has accused the {}<%s - Club Name (eg. Everton)>{} midfield of starving frontman <%s - Player name> of any decent service in front of goal.\n\nIt was claimed that <%s - player name> has been forced to live off scraps in his quest for goals this season."},
    {P_STORY, 82, 2, HOME, 0, "<%s - Player name> will continue to struggle for goals as long as his team-mates at {}<%s - Club Name (eg. Everton)>{} starve him of service, according to a newspaper article.\n\nThe article pointed out that <%s - player name> is capable of finding the net on a regular basis and must feel frustration at the lack of opportunities provided."},
    {P_STORY, 82, 2, FOREIGN, 30, "<%s - Player name> will continue to struggle for goals as long as his team-mates at {}<%s - Club Name (eg. Everton)>{} starve him of service, according to {an}<%s - nationality eg Italian>{} newspaper article.\n\nThe article pointed out that <%s - player name> is capable of finding the net on a regular basis and must feel frustration at the lack of opportunities provided."},
    {P_STORY, 91, 0, NAMED | HOLDER, 0, "After spending <%s - cash eg $10000000> on new signings including <%s - player name>, {}<%s - Club Name (eg. Everton)>{} are expected to retain the {}<%s - Club Comp (eg. Serie A)>{} title in the coming season."},
    {P_STORY, 91, 0, HOLDER, 0, "After spending <%s - cash eg $10000000> on new players, {}<%s - Club Name (eg. Everton)>{} are expected to retain the {}<%s - Club Comp (eg. Serie A)>{} title in the coming season."},
    {P_STORY, 91, 0, NAMED, 0, "After spending <%s - cash eg $10000000> on new players including <%s - player name>, {}<%s - Club Name (eg. Everton)>{} are expected to challenge for the {}<%s - Club Comp (eg. Serie A)>{} title in the coming season."},
    {P_STORY, 91, 0, 0, 0, "After spending <%s - cash eg $10000000> on new players, {}<%s - Club Name (eg. Everton)>{} are expected to challenge for the {}<%s - Club Comp (eg. Serie A)>{} title in the coming season."},
    {P_STORY, 91, 1, NAMED, 0, "{}<%s - Club Name (eg. Everton)>{s} supporters are expecting immediate success after manager <%s - manager name> spent <%s - cash eg $20000000> in the close season bringing players such as <%s - player name> to the club."},
    {P_STORY, 91, 1, 0, 0, "{}<%s - Club Name (eg. Everton)>{} fans are expecting immediate success after the club has spent <%s - cash eg $10000000> on new players recently."},
    {P_STORY, 91, 2, HOME | NAMED, 0, "The media are expecting {}<%s - Club Name (eg. Everton)>{} to be challenging on all fronts after splashing out around <%s - cash eg $10000000> on new faces such as <%s - player name> during pre-season."},
    {P_STORY, 91, 2, HOME, 0, "The media are expecting {}<%s - Club Name (eg. Everton)>{} to be challenging on all fronts after splashing out around <%s - cash eg $10000000> on new faces during the close season."},
    {P_STORY, 91, 2, FOREIGN | NAMED, 0, "The media in {}<%s nation eg Italy>{} are expecting {}<%s - Club Name (eg. Everton)>{} to be challenging on all fronts after splashing out around <%s - cash eg $30000000> on new faces such as <%s - player name> during the close season."},
    {P_STORY, 91, 2, FOREIGN, 0, "The media in {}<%s nation eg Italy>{} are expecting {}<%s - Club Name (eg. Everton)>{} to be challenging on all fronts after splashing out around <%s - cash eg $10000000> on new faces during the close season."},
    {P_STORY, 92, 0, EXPERT | HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> claims {}<%s - Club Name (eg. Everton)>{} are equipped to retain the {}<%s - Club Competition (eg. Champions League)>{} this season."},
    {P_STORY, 92, 0, EXPERT | NOT_HOLDER, 0, "{}<%s - club eg Arsenal>{} {}<%s job eg manager>{} <%s - name> claims {}<%s - Club Name (eg. Everton)>{} are equipped to win the {}<%s - Club Competition (eg. Champions League)>{} this season."},
    {P_STORY, 92, 0, FORMER | HOLDER, 0, "Former player <%s - name> has claimed that {}<%s - Club Name (eg. Everton)>{} are equipped to retain the {}<%s - Club Competition (eg. Champions League)>{} this season."},
    {P_STORY, 92, 0, FORMER | NOT_HOLDER, 0, "Former player <%s - name> has claimed that {}<%s - Club Name (eg. Everton)>{} are equipped to win the {}<%s - Club Competition (eg. Champions League)>{} this season."},
    {P_STORY, 92, 0, HOME | HOLDER, 0, "The media are suggesting that {}<%s - Club Name (eg. Everton)>{} are equipped to retain the {}<%s - Club Competition (eg. Champions League)>{} this season."},
    {P_STORY, 92, 0, HOME | NOT_HOLDER, 0, "The media are suggesting that {}<%s - Club Name (eg. Everton)>{} are equipped to win the {}<%s - Club Competition (eg. Champions League)>{} this season."},
    {P_STORY, 92, 0, FOREIGN | HOLDER, 0, "The media in {}<%s nation eg Italy>{} are suggesting that {}<%s - Club Name (eg. Everton)>{} are equipped to retain the {}<%s - Club Competition (eg. Champions League)>{} this season."},
    {P_STORY, 92, 0, FOREIGN | NOT_HOLDER, 0, "The media in {}<%s nation eg Italy>{} are suggesting that {}<%s - Club Name (eg. Everton)>{} are equipped to win the {}<%s - Club Competition (eg. Champions League)>{} this season."},
    {P_STORY, 92, 1, HOME | HOLDER, 0, "{}<%s - Club Name (eg. Everton)>{} are being touted as likely {}<%s - Club Comp (eg. Champions League)>{} winners by the media.\n\nThe club are bidding to retain the trophy they carried away last season."},
    {P_STORY, 92, 1, HOME | NOT_HOLDER, 0, "{}<%s - Club Name (eg. Everton)>{} are being touted as potential {}<%s - Club Comp (eg. Champions League)>{} winners by the media."},
    {P_STORY, 92, 1, FOREIGN | HOLDER, 28, "{}<%s - Club Name (eg. Everton)>{} are being tipped as likely {}<%s - Club Comp (eg. Champions League)>{} winners by the {}<%s - nationality eg Italian>{} media.\n\nThe club are bidding to retain the trophy they carried away last season."},
    {P_STORY, 92, 1, FOREIGN | NOT_HOLDER, 28, "{}<%s - Club Name (eg. Everton)>{} are being touted as potential {}<%s - Club Comp (eg. Champions League)>{} winners by the {}<%s - nationality eg Italian>{} media."},
    {P_STORY, 92, 2, HOLDER, 0, "{}<%s - Club Name 1(eg. Everton)>{s} {}<%s - Club Comp (eg. Champions League)>{} campaign is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe report claims that {}<%s - Club Name 2(eg. Everton)>{} are equipped to bring the trophy back to {}<%s nation eg Italy>{} yet again due to the sheer quality they possess throughout their squad."},
    {P_STORY, 92, 2, NOT_HOLDER, 0, "{}<%s - Club Name 1(eg. Everton)>{s} {}<%s - Club Comp (eg. Champions League)>{} campaign is set to end in glory, according to {an}<%s - media type eg newspaper>{} today.\n\nThe report claims that {}<%s - Club Name 2(eg. Everton)>{} are equipped to bring the trophy back to {}<%s nation eg Italy>{} due to the sheer quality they possess throughout their squad."},
    {P_MATCH, 92, 0, NAMED | PLAIN, 0, "\n\n<%s - staff name>{s} comments came after they defeated {}<%s - opposition team (eg Barcelona)>{} <%s - score (eg 4-0)>."},
    {P_MATCH, 92, 0, NAMED | THRILLING, 0, "\n\n<%s - staff name>{s} comments came after they overcame {}<%s - opposition team (eg Barcelona)>{} in a thrilling <%s - score (eg 4-0)> victory."},
    {P_MATCH, 92, 0, NAMED | MARGIN, 0, "\n\n<%s - staff name>{s} comments came after they hammered {}<%s - opposition team (eg Barcelona)>{} <%s - score (eg 4-0)>."},
    {P_MATCH, 92, kAny, PICK0 | PLAIN, 0, "\n\nA <%s - score (eg 2-0)> win over {}<%s - opposition team (eg Barcelona)>{} in the competition appears to have added weight to the claims."},
    {P_MATCH, 92, kAny, PICK0 | THRILLING, 0, "\n\nA thrilling <%s - score (eg 5-3)> win over {}<%s - opposition team (eg Barcelona)>{} in the competition appears to have added weight to the claims."},
    {P_MATCH, 92, kAny, PICK0 | MARGIN, 0, "\n\nA convincing <%s - score (eg 4-0)> win over {}<%s - opposition team (eg Barcelona)>{} in the competition appears to have added weight to the claims."},
    {P_MATCH, 92, kAny, PICK1 | PLAIN, 0, "\n\nThe accuracy of these reports was confirmed as they defeated {}<%s - opposition team (eg Barcelona)>{} <%s - score (eg 2-0)>."},
    {P_MATCH, 92, kAny, PICK1 | THRILLING, 0, "\n\nThe accuracy of these reports was confirmed as they overcame {}<%s - opposition team (eg Barcelona)>{} in a thrilling <%s - score (eg 4-3)> victory."},
    {P_MATCH, 92, kAny, PICK1 | MARGIN, 0, "\n\nThe accuracy of these reports was confirmed as they hammered {}<%s - opposition team (eg Barcelona)>{} <%s - score (eg 4-0)>."},
    {P_MATCH, 92, kAny, PICK2 | PLAIN, 0, "\n\nThe <%s - score (eg 1-0)> defeat of {}<%s - opposition team (eg Barcelona)>{} did much to inspire such confidence."},
    {P_MATCH, 92, kAny, PICK2 | THRILLING, 0, "\n\nTheir exciting <%s - score (eg 4-3)> win over {}<%s - opposition team (eg Barcelona)>{} did much to inspire such confidence."},
    {P_MATCH, 92, kAny, PICK2 | MARGIN, 0, "\n\nThe impressive <%s - score (eg 4-0)> hammering of {}<%s - opposition team (eg Barcelona)>{} did much to inspire such confidence."},
    {P_ANSWER, 61, 3, DIV3 | DIV4, 0, "A spokesman for the supporters' club stated afterwards that the fans have every right to vent their feelings if the players fail to show sufficient commitment on the pitch."},
    {P_ANSWER, 61, 3, DIV3, 0, "A spokeswoman for the supporters' club stated afterwards that the fans have every right to vent their feelings if the players fail to show sufficient commitment on the pitch."},
    {P_ANSWER, 0, 3, OWN, 0, "You have decided to ignore this news report."},
    {P_ANSWER, 90, 1, OWN, 0, "You have indicated your confidence in your team to win the tournament."},
    {P_ANSWER, 90, 1, ASSURED, 0, "Manager <%s - Manager Name> has told the press that he is confident his team will win the tournament."},
    {P_ANSWER, 90, 1, 0, 0, "Manager <%s - Manager Name> indicated to the press that he expects his team to be in the frame at the end of the tournament."},
    {P_ANSWER, 98, 1, OWN | HOLDER, 0, "You have told the press you are confident of retaining the title."},
    {P_ANSWER, 98, 1, OWN, 0, "You have told the press you are confident of winning the title."},
    {P_ANSWER, 98, 1, 0, 0, "Manager <%s - Manager Name> has told the press that he is confident his team will win the championship this season."},
    {P_ANSWER, 99, 1, OWN, 0, "You have indicated to the press that you expect your side to be in the running for the title at the end of the season."},
    {P_ANSWER, 99, 1, ASSURED, 0, "Manager <%s - Manager Name> has told the press that he is confident his team will win the championship this season."},
    {P_ANSWER, 99, 1, 0, 0, "Manager <%s - Manager Name> indicated to the press that he expects his team to be in the running for the title at the end of the season."},
    {P_ANSWER, 99, 2, OWN, 0, "You have denied that your team is ready to challenge for the title."},
    {P_ANSWER, 99, 2, ASSURED, 0, "Manager <%s - Manager Name> has told the press that while he believes his team is not yet ready to win the championship this season, next season is a different matter."},
    {P_ANSWER, 99, 2, GUARDED, 0, "Manager <%s - Manager Name> has told the press he believes his team is still developing and are not ready to take centre stage at this time."},
    {P_ANSWER, 82, 1, OWN, 0, "You have agreed that the team is to blame for his lack of chances."},
    {P_ANSWER, 82, 1, 0, 0, "Manager <%s - Manager Name> agreed the team is to blame for <%s - Player name>{s} lack of chances."},
    {P_ANSWER, 82, 2, OWN, 0, "You have denied that the team is responsible and blamed <%s - Player name> instead."},
    {P_ANSWER, 82, 2, 0, 0, "Manager <%s - Manager Name> denied that the team was responsible and blamed <%s - Player name> instead."},
    {P_ANSWER, 92, 1, OWN | HOLDER, 0, "You have indicated your ambition is to conquer {}<%s - continent eg Europe>{} again this season."},
    {P_ANSWER, 92, 1, OWN, 0, "You have indicated your ambition is to conquer {}<%s - continent eg Europe>{} this season."},
    {P_ANSWER, 92, 1, HOLDER, 0, "Manager <%s - Manager Name> indicated he intends to conquer {}<%s - continent eg Europe>{} again this season."},
    {P_ANSWER, 92, 1, 0, 0, "Manager <%s - Manager Name> indicated his ambition is to conquer {}<%s - continent eg Europe>{} this season."},
    {P_ANSWER, 92, 2, OWN | HOLDER, 0, "You have denied that your team is equipped to conquer {}<%s - continent eg Europe>{} again this season."},
    {P_ANSWER, 92, 2, OWN, 0, "You have denied that your team is ready to conquer {}<%s - continent eg Europe>{} this season."},
    {P_ANSWER, 92, 2, HOLDER, 0, "Manager <%s - Manager Name> denied that his players are equipped to conquer {}<%s - continent eg Europe>{} again this season."},
    {P_ANSWER, 92, 2, 0, 0, "Manager <%s - Manager Name> denied that his players are ready to conquer {}<%s - continent eg Europe>{} this season."},
    {P_ANSWER, 60, 1, OWN, 0, "You have told the press that the team has been unlucky recently and you expect results to improve soon."},
    {P_ANSWER, 60, 1, 0, 0, "Manager <%s - Manager Name> has told the press that he understands the supporters frustrations but expects things to improve soon."},
    {P_ANSWER, 60, 2, OWN, 0, "You have told the press that you are very disappointed with the team's recent performances."},
    {P_ANSWER, 60, 2, 0, 0, "Manager <%s - Manager Name> told the press that he is very disappointed with the teams recent performances."},
    {P_ANSWER, 61, 1, OWN, 0, "You have told a supporters' club meeting that the players are dedicated to the club."},
    {P_ANSWER, 61, 1, 0, 0, "Manager <%s - Manager Name> has told the press that he expects the team to have better luck in future games."},
    {P_ANSWER, 61, 2, OWN, 0, "You have told the press that the players don't deserve to wear the club colours and you will be ringing the changes if their attitude doesn't change for the better."},
    {P_ANSWER, 61, 2, 0, 0, "Manager <%s - Manager Name> has told the press that the players don't deserve to wear the club colours and he will be ringing the changes if their attitude doesn't change for the better."},
    {P_ANSWER, 63, 1, OWN, 0, "You have said that you believe your players have the ability to get the club out of trouble."},
    {P_ANSWER, 63, 1, 0, 0, "Manager <%s - Manager Name> said that he believes that his players have the ability to get out of trouble by the end of the season."},
    {P_ANSWER, 63, 2, OWN, 0, "You have admitted that your side is unlilkely to escape the drop this year."},
    {P_ANSWER, 63, 2, 0, 0, "Manager <%s - Manager Name> admitted that his side is unlikely to escape the drop this year."},
    {P_ANSWER, 64, 1, OWN, 0, "You have indicated your confidence in your team to last the pace."},
    {P_ANSWER, 64, 1, 0, 0, "Manager <%s - Manager Name> said he had confidence in his team to last the pace."},
    {P_ANSWER, 64, 2, OWN, 0, "You have denied that your team is ready to challenge for promotion anyway."},
    {P_ANSWER, 64, 2, 0, 0, "Manager <%s - Manager Name> denied that his team is ready to challenge for promotion anyway."},
    {P_ANSWER, 65, 1, OWN, 0, "You have indicated your confidence in your team to last the pace."},
    {P_ANSWER, 65, 1, 0, 0, "Manager <%s - Manager Name> said he had confidence in his team to last the pace."},
    {P_ANSWER, 65, 2, OWN, 0, "You said you knew all along that your team was not ready to challenge this year."},
    {P_ANSWER, 65, 2, 0, 0, "Manager <%s - Manager Name> said he knew all along that his team was not ready to challenge this year."},
    {P_ANSWER, 66, 1, OWN, 0, "You have told the press you are confident of challenging for the title."},
    {P_ANSWER, 66, 1, 0, 0, "Manager <%s - Manager Name> told the press he is confident of challenging for the title."},
    {P_ANSWER, 66, 2, OWN, 0, "You have said you have no expectations for the coming season."},
    {P_ANSWER, 66, 2, 0, 0, "Manager <%s - Manager Name> said he has no expectations for the coming season."},
    {P_ANSWER, 67, 1, OWN, 0, "You have told the press your team is in the process of development."},
    {P_ANSWER, 67, 1, 0, 0, "Manager <%s - Manager Name> said that his team is still in the process of developing."},
    {P_ANSWER, 67, 2, OWN, 0, "You have agreed that your team needs to improve."},
    {P_ANSWER, 67, 2, 0, 0, "Manager <%s - Manager Name> agreed that his team needs to improve."},
    {P_ANSWER, 68, 1, OWN, 0, "You have told the press you are confident in your players' ability."},
    {P_ANSWER, 68, 1, 0, 0, "Manager <%s - Manager Name> told the press he is confident his team can mount a challenge."},
    {P_ANSWER, 68, 2, OWN, 0, "You have said you have no expectations for the coming tournament."},
    {P_ANSWER, 68, 2, 0, 0, "Manager <%s - Manager Name> said he has no expectations for the coming tournament."},
    {P_ANSWER, 90, 2, OWN, 0, "You have denied that your team is ready to win the tournament."},
    {P_ANSWER, 90, 2, 0, 0, "Manager <%s - Manager Name> denied his team are favourites for the coming tournament."},
    {P_ANSWER, 91, 1, OWN, 0, "You have said you expect your side to be challenging at the end of the season."},
    {P_ANSWER, 91, 1, 0, 0, "Manager <%s - Manager Name> said he expects his side to be challenging for honours at the end of the season."},
    {P_ANSWER, 91, 2, OWN, 0, "You have said your team needs time to gel as a unit."},
    {P_ANSWER, 91, 2, 0, 0, "Manager <%s - Manager Name> said his team needs time to gel as a unit."},
    {P_ANSWER, 93, 1, OWN, 0, "You have confirmed you are aiming for the title this coming season."},
    {P_ANSWER, 93, 1, 0, 0, "Manager <%s - Manager Name> confirmed that he is aiming for the title this coming season."},
    {P_ANSWER, 93, 2, OWN, 0, "You have said talk of the title is ridiculous before the season has even begun."},
    {P_ANSWER, 93, 2, 0, 0, "Manager <%s - Manager Name> said talk of the title is ridiculous before the season has even begun."},
    {P_ANSWER, 95, 1, OWN, 0, "You have indicated your confidence in your team to secure a promotion place."},
    {P_ANSWER, 95, 1, 0, 0, "Manager <%s - Manager Name> proclaimed his confidence that his team will secure a promotion this season."},
    {P_ANSWER, 95, 2, OWN, 0, "You have denied your team are certainties for promotion this season."},
    {P_ANSWER, 95, 2, 0, 0, "Manager <%s - Manager Name> denied that his team are certainties for promotion this season."},
    {P_ANSWER, 96, 1, OWN, 0, "You have said your team are merely showing their true qualities in recent games."},
    {P_ANSWER, 96, 1, 0, 0, "Manager <%s - Manager Name> said his team heve been showing their true qualities in recent games."},
    {P_ANSWER, 96, 2, OWN, 0, "You have said your team are still in danger of relegation."},
    {P_ANSWER, 96, 2, 0, 0, "Manager <%s - Manager Name> said his team are still in danger of relegation."},
    {P_ANSWER, 97, 1, OWN, 0, "You told the press you are quietly confident of your team's ability."},
    {P_ANSWER, 97, 1, 0, 0, "Manager <%s - Manager Name> told the press he is quietly confident of his team's ability."},
    {P_ANSWER, 97, 2, OWN, 0, "You have denied that your team is ready to challenge for the title."},
    {P_ANSWER, 97, 2, 0, 0, "Manager <%s - Manager Name> denied that his team is ready to challenge for the title."},
    {P_ANSWER, 98, 2, OWN, 0, "You have said talk of the title is premature at this stage of the season."},
    {P_ANSWER, 98, 2, 0, 0, "Manager <%s - Manager Name> said talk of the title is premature at this stage of the season."},
};
}  // namespace club_story_case

// The match as the stories tell it: the larger score first.
std::string score_text(const RECORD_MATCH& m) {
  // Room for two goal counts, the dash and the closing zero. snprintf stops at the buffer's size,
  // so an outsized number would be cut and not overrun it.
  char out[16];
  // A defeat with one goal for and four against reads 4-1, the same as a win by that score. The
  // sentence around it must say who won.
  std::snprintf(out, sizeof out, "%d-%d", std::max(m.goals_for, m.goals_against), std::min(m.goals_for, m.goals_against));
  return out;
}

// The words a story's templates take, by what their placeholders name.
struct STORY_WORDS {
  // Each holds the words and the class that inflects what surrounds them. The rival and the stage
  // are filled only with a match, and the row choice keeps a stage placeholder from being used
  // without a stage.
  TEXT_NAME club, rival, nation, comp, continent, side, stage, outlet;
  // In the same order as the hosts of the story, so the first one fills a wording that names a
  // single host.
  TEXT_NAME hosts[2];
  // These carry no class of their own except the job, whose class follows. The person's two names
  // stay empty when nobody is named, and the score and cash when the story has no match or amount.
  std::string person_full, person_short, manager_full, job, score, cash;
  // Replaced by the class that job_title gives once a job is looked up.
  int job_class = kNameClass;
  // Both are false when there is no reader. Such a text is written in the third person, as for
  // someone abroad.
  bool reader_is_manager = false, home_reader = false;
};

// Used for the story's nation and for both host slots, so it must accept null: an absent host
// gives a name with the default class and no nation's words.
TEXT_NAME nation_text_name(const NATION* n) {
  TEXT_NAME t;
  t.cls = kNameClass;
  if (n) {
    copy_field(t.text, sizeof t.text, n->short_name);
    // The class must come from the short name, as that is the name copied; it governs the forms
    // around this name and not those around the nationality word.
    t.cls = n->short_name_class;
  }
  return t;
}

// The outlet that runs the story: its own name for a home reader of an English-named world,
// else the kind's word, with the club's nationality for a reader from elsewhere.
TEXT_NAME outlet_text_name(const CLUB_STORY& s, bool home_reader) {
  TEXT_NAME t;
  // All three conditions are needed for the outlet's own name. A home reader of a world in another
  // language gets the general word below, as does a home reader when there are no pundits to ask.
  if (home_reader && database_language() == LANGUAGE_ENGLISH && media_pundits) {
    // As large as the field it is copied to, so the copy has room for whatever fitted here. It
    // starts empty in case the wording call writes nothing.
    char words[sizeof t.text] = "";
    media_pundits->outlet_wording(static_cast<uint8_t>(s.outlet_kind), s.outlet, words, sizeof words);
    copy_field(t.text, sizeof t.text, words);
    // Returns with the class TEXT_NAME starts with; only the magazine case below sets one.
    return t;
  }
  // Filled only for a reader from elsewhere. It is shared by the cases because a single one of
  // them runs.
  char nationality[NATIONALITY_WORD_MIN + 14] = "";
  // Passed to format_text for the braces before the nationality, so the word's surroundings can be
  // inflected. The home wordings have no such braces and do not need it.
  const int cls = s.nation->nationality_class;
  char out[sizeof t.text] = "";
  // Each case has a plain wording for a home reader and one with the nationality for others. If no
  // nationality word can be made, nothing is written and the outlet's text stays empty. The form
  // number varies with the noun that follows, so a changed noun may need another form.
  switch (s.outlet_kind) {
    case 1:
      // Kind 1, which outlet_kind gives to national teams and to the better-known clubs. Both
      // readers are told that it is a national newspaper.
      if (home_reader) format_text(out, sizeof out, "national newspaper");
      else if (nationality_word(s.nation, nationality, sizeof nationality, 22))
        format_text(out, sizeof out, "{}<%s - nationality (eg English)> national newspaper", cls, nationality);
      break;
    case 2:
      // Kind 2, the more likely result for a club below the reputation bar, with two draws in
      // three. The nationality takes form 23 here, not the 22 of the national newspaper.
      if (home_reader) format_text(out, sizeof out, "local newspaper");
      else if (nationality_word(s.nation, nationality, sizeof nationality, 23))
        format_text(out, sizeof out, "{}<%s - nationality (eg English)> local newspaper", cls, nationality);
      break;
    case 3:
      // A reader from elsewhere loses the word national, since the nationality already says where
      // the station belongs.
      if (home_reader) format_text(out, sizeof out, "national radio station");
      else if (nationality_word(s.nation, nationality, sizeof nationality, 24))
        format_text(out, sizeof out, "{}<%s - nationality (eg English)> radio station", cls, nationality);
      break;
    case 4:
      // Kind 4 is reached only through the small-club draw of outlet_kind. It shares form 24 with
      // the other radio station but keeps the word local for both readers.
      if (home_reader) format_text(out, sizeof out, "local radio station");
      else if (nationality_word(s.nation, nationality, sizeof nationality, 24))
        format_text(out, sizeof out, "{}<%s - nationality (eg English)> local radio station", cls, nationality);
      break;
    case 5:
      // Kind 5, 27 draws in 100 for a national team or a club above the reputation bar.
      if (home_reader) format_text(out, sizeof out, "magazine");
      else if (nationality_word(s.nation, nationality, sizeof nationality, 25))
        format_text(out, sizeof out, "{}<%s - nationality (eg English)> magazine", cls, nationality);
      // The noun's class for the article before it, as in the wordings that place an article in
      // front of the outlet. It is set for home readers and others alike, after the text has been
      // chosen.
      t.cls = current_language == LANGUAGE_NORWEGIAN ? 1 : 0;
      break;
    case 6:
      // Kind 6, the rarest choice, given by one draw in 100. It uses the same nationality form as
      // the website below.
      if (home_reader) format_text(out, sizeof out, "sports paper");
      else if (nationality_word(s.nation, nationality, sizeof nationality, 26))
        format_text(out, sizeof out, "{}<%s - nationality (eg English)> sports paper", cls, nationality);
      break;
    default:
      // Kind 0 is the website. A kind outside 0 to 6 also ends here, as read_club_story does not
      // test the outlet kind, so such an item still gets a readable outlet.
      if (home_reader) format_text(out, sizeof out, "website");
      else if (nationality_word(s.nation, nationality, sizeof nationality, 26))
        format_text(out, sizeof out, "{}<%s - nationality (eg English)> website", cls, nationality);
      break;
  }
  // Both buffers have the same size, so the wording is copied as it was formatted. The class set
  // in the switch is kept.
  copy_field(t.text, sizeof t.text, out);
  return t;
}

// What the story is, as the rows of the story table ask it.
uint32_t story_cases(const CLUB_STORY& s, const STORY_WORDS& w) {
  using namespace club_story_case;
  // A person id of -1 means nobody is named, and then EXPERT, FORMER and NAMED are all left out.
  // The story falls back on the wordings that quote the press.
  const bool named = s.person != -1;
  // One of the two is set from the start. Reading the same item as another manager can change this
  // bit, and with it the row chosen.
  uint32_t has = w.home_reader ? HOME : FOREIGN;
  // Speaking from a present job goes before past caps: a capped player who now manages a club is
  // quoted as that club's manager. A person with neither is still NAMED, but the stories that
  // quote a speaker then use their press wording.
  if (named && s.side && s.job != -1) has |= EXPERT;
  else if (named && s.capped) has |= FORMER;
  if (named) has |= NAMED;
  // Depends on who reads and not on the club, so the same item says "you" to its manager and gives
  // his name to the others.
  if (w.reader_is_manager) has |= OWN;
  // One of the two is set for each story, including kinds whose wordings pay no attention to it.
  has |= s.holder ? HOLDER : NOT_HOLDER;
  // The nations are compared by id, and either host may be the match. With hosts 7 and 9 and a
  // team from 9 the story is AT_HOME, not TWO_HOSTS, so the team is not said to play in its own
  // country as if it were abroad.
  if ((s.hosts[0] && s.hosts[0]->id == s.nation->id) || (s.hosts[1] && s.hosts[1]->id == s.nation->id)) has |= AT_HOME;
  else has |= !s.hosts[0] ? NO_HOST : !s.hosts[1] ? ONE_HOST : TWO_HOSTS;
  // The two traits are independent bits here. Where neither is set, rows that ask for them are
  // passed over and a row with fewer needs may answer.
  if (s.assured) has |= ASSURED;
  if (s.guarded) has |= GUARDED;
  // The wording choices below come from the club's index, not from a random draw. A story opened
  // twice by the same manager therefore keeps its wording.
  const int32_t id = s.club->id;
  // A club index of 12 sets EVEN, DIV3 and DIV4; 9 sets DIV3 alone; 10 sets EVEN alone. EVEN
  // chooses between two headlines for kind 90, and the other two choose who speaks for the
  // supporters.
  if (id % 2 == 0) has |= EVEN;
  if (id % 3 == 0) has |= DIV3;
  if (id % 4 == 0) has |= DIV4;
  // Widened before the variant is added, so an index near the top of int32_t cannot overflow.
  // Index 12 with variant 1 gives 13 and remainder 1, which is PICK1.
  const int64_t pick = (int64_t{id} + s.variant) % 3;
  has |= pick == 0 ? PICK0 : pick == 1 ? PICK1 : PICK2;
  // Without a match none of the result bits are set, so a row that asks for a score, a stage or a
  // margin cannot be chosen.
  if (s.with_match) {
    const int f = s.match.goals_for, a = s.match.goals_against;
    // A level score is judged on goals alone. Whoever won a shootout is added separately below.
    has |= f == a ? DRAWN : LOST;
    // Relies on story_words having filled the stage already, which is why the words are made
    // before the cases. A match with no stage name uses the rows that leave it out.
    if (w.stage.text[0]) has |= STAGED;
    // The margin is tested before the number of goals. A 5-1 has six goals but a difference of 4,
    // so it is MARGIN; a 4-3 is THRILLING with seven goals; a 4-1 has a difference of 3 and five
    // goals, so it is PLAIN. One of the three is set for each match.
    has |= (f > a ? f - a : a - f) > 3 ? MARGIN : f + a >= 6 ? THRILLING : PLAIN;
  }
  // Taken from the stored result, which the writer leaves at 0 when there is no fixture or no
  // decided shootout; neither bit is set then.
  if (s.shootout == 1) has |= WON_SHOOTOUT;
  if (s.shootout == 2) has |= LOST_SHOOTOUT;
  return has;
}

// The variant is given separately from the story because answer rows are looked up with the
// manager's answer. The result points into the constant table and stays valid; it is null when no
// row fits.
const club_story_case::STORY_ROW* story_row(uint8_t part, const CLUB_STORY& s, int variant, uint32_t has) {
  using namespace club_story_case;
  // Goes through the table from the top and stops at the first fit. For kind 66, variant 0, a home
  // reader and a quoted club manager whose subject is not the holder, the row for EXPERT with
  // HOLDER fails and the next, with NOT_HOLDER, is taken, so the newspaper wordings further down
  // are not reached.
  for (const STORY_ROW& row : kStoryRows)
    if (row.part == part && (row.kind == 0 || row.kind == s.kind) && (row.variant == kAny || row.variant == variant) &&
        (row.needs & has) == row.needs)
      return &row;
  // No fit is an ordinary result, for instance the shootout sentence of a match that had no
  // shootout. fill_row turns it into an empty string.
  return nullptr;
}

// The row's template with its words: a person by his full name at his first mention in a
// story, by his short name after it and in headlines and answers.
std::string fill_row(const club_story_case::STORY_ROW* row, const CLUB_STORY& s, const STORY_WORDS& w) {
  // Lets callers pass the search result straight in without testing it first.
  if (!row) return "";
  // Headlines and answers are short or come after the person has been introduced, so they do
  // without the full name.
  const bool short_names = row->part == club_story_case::P_HEADLINE || row->part == club_story_case::P_ANSWER;
  // Kept outside the callback so that it lasts from one placeholder to the next. In kind 82,
  // variant 1, the first player placeholder finds 0 and gives the full name; the second finds 1
  // and gives the short one. It starts again at 0 for each row.
  int person_mentions = 0;
  // The callback receives a placeholder's description and sets its words and, where there is one,
  // their class. A description that fits none of the tests sets neither.
  return press_fill(row->text, [&](const std::string& c, std::string* value, int* cls) {
    // Looks for part of the description and minds the case of letters. That is why some of the
    // keys below lack their first letter: "anager" finds both Manager and manager, and "layer"
    // both Player and player.
    auto has = [&](const char* words) { return c.find(words) != std::string::npos; };
    // Sets words and class together, so the braces around the placeholder are inflected for the
    // name that is put in.
    auto take = [&](const TEXT_NAME& n) {
      *value = n.text;
      *cls = n.cls;
    };
    // The tests are in a needed order. "job eg manager" also contains "anager", so the job must be
    // tried before the manager's name; and a country example naming Sweden or Norway must be tried
    // before the general country test.
    if (has("club eg")) {
      // The speaker's club or national team. The wordings with this placeholder ask for EXPERT,
      // which is set only when that side was found.
      take(w.side);
    } else if (has("job eg")) {
      *value = w.job;
      *cls = w.job_class;
    } else if (has("media type")) {
      // The article before this placeholder is inflected by the outlet's class, which
      // outlet_text_name sets for magazines.
      take(w.outlet);
    } else if (has("ationality")) {
      // Starts empty, so if nationality_word fails the placeholder becomes an empty word and not
      // leftover memory.
      char word[NATIONALITY_WORD_MIN + 14] = "";
      // The form comes from the row and not from the placeholder, so one row cannot ask for two
      // different forms of the nationality.
      nationality_word(s.nation, word, sizeof word, row->form);
      *value = word;
      *cls = s.nation->nationality_class;
    } else if (has("continent")) {
      // Holds the default class and no name if the nation's continent was not found.
      take(w.continent);
    } else if (has("cash")) {
      *value = w.cash;
    } else if (has("anager")) {
      *value = w.manager_full;
    } else if (has("Staff Short") || has("staff name")) {
      *value = w.person_short;
    } else if (has("Staff Name") || has("layer") || (c.size() >= 6 && c.compare(c.size() - 6, 6, "- name") == 0)) {
      *value = short_names || person_mentions++ ? w.person_short : w.person_full;
    } else if (has("opposition")) {
      // The opponent's long name, filled only when the item carries a match. The rows with this
      // placeholder ask for a bit that is set with a match.
      take(w.rival);
    } else if (has("score")) {
      *value = w.score;
    } else if (has("stage")) {
      // Reached through rows that ask for STAGED, and so only when there is a stage name to put
      // in.
      take(w.stage);
    } else if (has("Sweden")) {
      // The example country in the description marks the place of the first host. England, as the
      // example for the team itself, goes on to the country test further down.
      take(w.hosts[0]);
    } else if (has("Norway")) {
      // The second host, found in the rows that ask for TWO_HOSTS.
      take(w.hosts[1]);
    } else if (has("Country") || has("ation eg")) {
      // Serves both the team's country in a tournament story and the nation whose press is quoted
      // in a club story; both are the story's nation. The missing first letter of "ation eg" lets
      // it find Nation and nation alike.
      take(w.nation);
    } else if (has("Club Name")) {
      // For a national team this gives the team's own name, since national teams are held as clubs
      // too.
      take(w.club);
    } else if (has("Comp") || has("Division")) {
      // The division, tournament or continental competition, whichever the item holds. By now the
      // descriptions with Club Name have been dealt with, so Club Comp and Club Division are what
      // remains.
      take(w.comp);
    }
  });
}

// An unbeaten run ended by a defeat.
std::string unbeaten_run_ended(const CLUB_STORY& s, const STORY_WORDS& w, const TEXT_NAME& rival) {
  // Against minus for, because the story is about a defeat. A 1-4 gives 3.
  const int margin = s.match.goals_against - s.match.goals_for;
  // Picks one of three wordings, so the arrays below must keep the order plain, thrilling, heavy.
  // A 0-2 gives 0; a 3-4 has a margin of 1 and seven goals and gives 1; a 0-4 has a margin of 4
  // and gives 2. A 1-5 also gives 2, although six goals were scored, as the margin is tested
  // first.
  const int form = margin > 3 ? 2 : s.match.goals_for + s.match.goals_against >= 6 ? 1 : 0;  // margin, thrilling, plain
  // In these wordings the person is a player of the winning opponent, credited with its victory,
  // and not one of the story's club.
  const bool named = s.person != -1;
  // Kept in a variable of its own because the format calls take a pointer into it, which must stay
  // valid until they are done.
  const std::string score = score_text(s.match);
  // Each name has two pairs of braces around it, before and after, so its class is passed twice
  // for every time the name appears.
  const int c = w.club.cls, o = rival.cls;
  // Points into the words passed in, which outlive this call. The full name is used because the
  // player appears once.
  const char* player = w.person_full.c_str();
  // Large enough for the two-paragraph wordings; format_text is told the size. It starts empty, so
  // a format that wrote nothing would give an empty story.
  char out[768] = "";
  // Variant 1 opens with the length of the run, so the count is the first value after the classes;
  // in the other variants the club's name comes before it.
  if (s.variant == 1) {
    // ldb-templates
  static constexpr const char* kForms[] = {
        "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team (eg Wigan)>{} overcame them <%s - score (eg 2-0)>.",
        "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team (eg Wigan)>{} overcame them in a <%s - score (eg 4-3)> thriller.",
        "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team (eg Wigan)>{} trounced them <%s - score (eg 4-0)>."};
    // ldb-templates
  static constexpr const char* kNamedForms[] = {
        "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team 1(eg Wigan)>{} overcame them <%s - score (eg 2-0)>.\n\n{}<%s - opposition team 2(eg Wigan)>{s} victory was inspired by a fine performance from <%s - player name>.",
        "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team 1(eg Wigan)>{} overcame them in a <%s - score (eg 4-3)> thriller.\n\n{}<%s - opposition team 2(eg Wigan)>{s} victory was inspired by a fine performance from <%s - player name>.",
        "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team 1(eg Wigan)>{} trounced them <%s - score (eg 4-0)>.\n\n{}<%s - opposition team 2(eg Wigan)>{s} victory was inspired by a fine performance from <%s - player name>."};
    // The classes come first, in the order of the braces, and then the values in the order of the
    // placeholders. The opponent is named twice here, which takes four copies of its class and two
    // of its name. A mismatch would put a value under the wrong placeholder.
    if (named)
      format_text(out, sizeof out, kNamedForms[form], c, c, o, o, o, o, s.count, w.club.text, rival.text, score.c_str(),
                  rival.text, player);
    else
      format_text(out, sizeof out, kForms[form], c, c, o, o, s.count, w.club.text, rival.text, score.c_str());
    return out;
  }
  // The unnamed case of variant 0 has its own block below, because its sentence ends with the
  // opponent instead of calling it inspired by a player.
  if (s.variant == 0 && named) {
    // ldb-templates
  static constexpr const char* kForms[] = {
        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after being beaten <%s - score (eg 2-0)> by {an}<%s - player name> inspired {}<%s - opposition team (eg Wigan)>{}.",
        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end in thrilling fashion after being beaten <%s - score (eg 4-3)> by {an}<%s - player name> inspired {}<%s - opposition team (eg Wigan)>{}.",
        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after being hammered <%s - score (eg 4-0)> by {an}<%s - player name> inspired {}<%s - opposition team (eg Wigan)>{}."};
    // The third class belongs to the article before the player's name. A person has no class of
    // his own, so the default stands between the two for the club and the two for the opponent.
    format_text(out, sizeof out, kForms[form], c, c, kNameClass, o, o, w.club.text, s.count, score.c_str(), player,
                rival.text);
    return out;
  }
  // Reached for variant 0 without a player. Four classes are passed, as the article before the
  // player's name is not in these templates.
  if (s.variant == 0) {
    // ldb-templates
  static constexpr const char* kForms[] = {
        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after being beaten <%s - score (eg 2-0)> by {}<%s - opposition team (eg Wigan)>{}.",
        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after a thrilling <%s - score (eg 4-3)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}.",
        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after being trounced <%s - score (eg 4-0)> by {}<%s - opposition team (eg Wigan)>{}."};
    // The values run club, count, score, opponent, the order shared by all three templates, so one
    // call serves whichever of them was picked.
    format_text(out, sizeof out, kForms[form], c, c, o, o, w.club.text, s.count, score.c_str(), rival.text);
    return out;
  }
  // ldb-templates
  static constexpr const char* kForms[] = {
      "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a <%s - score (eg 2-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}.",
      "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a thrilling <%s - score (eg 4-3)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}.",
      "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a convincing <%s - score (eg 4-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}."};
  // Variants 0 and 1 have returned by now, and reading an item limits kind 80 to three variants,
  // so this is variant 2.
  if (!named) {
    format_text(out, sizeof out, kForms[form], c, c, o, o, w.club.text, s.count, score.c_str(), rival.text);
    return out;
  }
  // ldb-templates
  static constexpr const char* kNamedForms[] = {
      "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a <%s - score (eg 2-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{} for whom <%s - player name> put in a fine individual performance.",
      "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a thrilling <%s - score (eg 4-3)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{} for whom <%s - player name> put in a fine individual performance.",
      "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a <%s - score (eg 4-0)> hammering by {}<%s - opposition team (eg Wigan)>{} for whom <%s - player name> put in a fine individual performance."};
  // The player comes last, after the opponent he played for; otherwise the order is that of the
  // unnamed wordings.
  format_text(out, sizeof out, kNamedForms[form], c, c, o, o, w.club.text, s.count, score.c_str(), rival.text, player);
  return out;
}

// A winless run ended by a win.
std::string winless_run_ended(const CLUB_STORY& s, const STORY_WORDS& w, const TEXT_NAME& rival) {
  // Here the person is a player of the story's own club, praised for the win, unlike in the story
  // of an unbeaten run ended.
  const bool named = s.person != -1;
  // There is a single wording for each case whatever the score, so the margin and number of goals
  // are not worked out as they are for a defeat.
  const std::string score = score_text(s.match);
  // The club's class is passed before the opponent's throughout, as the club is named first in
  // each of these sentences.
  const int c = w.club.cls, o = rival.cls;
  const char* player = w.person_full.c_str();
  char out[768] = "";
  // This sentence begins with the player, so his name is the first value although the first
  // classes belong to the club. The length of the run comes last.
  if (s.variant == 1 && named) {
    format_text(out, sizeof out,
                "Man of the match <%s - Player Name> inspired {}<%s - Club Name (eg. Everton)>{} to a <%s - score (eg 4-0)> win over {}<%s - opposition team (eg Wigan)>{}, ending his side's run of <%d number (eg 7)> games without a win.",
                c, c, o, o, player, w.club.text, score.c_str(), rival.text, s.count);
    return out;
  }
  // Variant 1 without a player puts the length of the run before the score and the opponent, so
  // its values stand in a different order from the case above.
  if (s.variant == 1) {
    format_text(out, sizeof out,
                "{}<%s - Club Name (eg. Everton)>{} have halted a run of <%d number (eg 7)> games without a win with a <%s - score (eg 4-0)> defeat of {}<%s - opposition team (eg Wigan)>{}.",
                c, c, o, o, w.club.text, s.count, score.c_str(), rival.text);
    return out;
  }
  // The chain covers the two variants left, 0 and 2, each with and without a player. The order of
  // score, opponent and count differs between them, so the values must be checked against the
  // template when a wording is changed.
  if (s.variant == 0 && named)
    format_text(out, sizeof out,
                "{}<%s - Club Name (eg. Everton)>{s} run of <%d number (eg 7)> games without a win has ended after they defeated {}<%s - opposition team (eg Wigan)>{} <%s - score (eg 4-0)>.\n\nMan of the match <%s - Player Name> said the players were looking forward to building on the victory in the next match.",
                c, c, o, o, w.club.text, s.count, rival.text, score.c_str(), player);
  else if (s.variant == 0)
    format_text(out, sizeof out,
                "{}<%s - Club Name (eg. Everton)>{s} run of <%d number (eg 7)> games without a win has ended after they defeated {}<%s - opposition team (eg Wigan)>{} <%s - score (eg 4-0)>.",
                c, c, o, o, w.club.text, s.count, rival.text, score.c_str());
  else if (named)
    format_text(out, sizeof out,
                "{}<%s - Club Name (eg. Everton)>{} defeated {}<%s - opposition team (eg Wigan)>{} <%s - score (eg 4-0)> to halt a run of <%d number (eg 7)> games without a win.\n\n<%s - Player Name> was instrumental in their long awaited victory.",
                c, c, o, o, w.club.text, rival.text, score.c_str(), s.count, player);
  else
    format_text(out, sizeof out,
                "{}<%s - Club Name (eg. Everton)>{} defeated {}<%s - opposition team (eg Wigan)>{} <%s - score (eg 4-0)> to halt a run of <%d number (eg 7)> games without a win.",
                c, c, o, o, w.club.text, rival.text, score.c_str(), s.count);
  // Reached from the chain above; variant 1 has returned its text already.
  return out;
}

// The story itself by kind and variant, with the match where the kind tells it; the runs
// ended are told from their match alone.
std::string club_story_paragraph(const CLUB_STORY& s, const STORY_WORDS& w, uint32_t has) {
  using namespace club_story_case;
  // These two kinds print the length of the run, for which the table has no placeholder. They have
  // headline rows but no story rows, so leaving out this branch would give them an empty body.
  if (s.kind == 80 || s.kind == 81) {
    // Tested before the match is used: without it there is no opponent, score or result to tell.
    if (!s.with_match) return "";
    // Kind 80 is a defeat that ends an unbeaten run, kind 81 a win that ends a winless one. Which
    // it is follows from the kind and is not checked against the goals.
    return s.kind == 80 ? unbeaten_run_ended(s, w, w.rival) : winless_run_ended(s, w, w.rival);
  }
  // The supporters' anger is told from its match only.
  if (s.kind == 61 && !s.with_match) return "";
  // Looked up with the story's variant, while the answer is looked up with the manager's answer.
  // No fitting row gives an empty paragraph.
  std::string text = fill_row(story_row(P_STORY, s, s.variant, has), s, w);
  // Kind 61 asks for its shootout sentence each time and gets nothing when there was none. Kind 92
  // adds its match only after a win, since those sentences tell of a victory. The match wordings
  // begin with their own blank line, so they are joined on without one.
  if (s.kind == 61 || (s.kind == 92 && s.with_match && s.match.goals_for > s.match.goals_against))
    text += fill_row(story_row(P_MATCH, s, s.variant, has), s, w);
  return text;
}

// The sentence telling the manager's answer; empty before he answers and for the stories
// that take none.
std::string club_story_answer(const CLUB_STORY& s, const STORY_WORDS& w, uint32_t has) {
  // The four kinds are the same as in unanswered_kind, which keeps the writer from predicting an
  // answer for them. The lists must agree, or an answer could be stored and not told.
  if (s.answer == ANSWER_NONE || s.kind == 62 || s.kind == 80 || s.kind == 81 || s.kind == 94) return "";
  // The answer takes the variant's place in the search. Answer 3, ignoring the report, reads as
  // such to the manager himself. For kind 61 the supporters' rows come first: club index 12 gives
  // the spokesman and 9 the spokeswoman, to whoever reads it.
  return fill_row(story_row(club_story_case::P_ANSWER, s, s.answer, has), s, w);
}

// Needs a story that read_club_story has accepted, because it uses the nation and, with a match,
// the opponent without testing them. It gathers the words once, so the choice of rows and the
// links afterwards work from the same strings.
STORY_WORDS story_words(const CLUB_STORY& s) {
  STORY_WORDS w;
  w.club = club_text_name(s.club);
  w.nation = nation_text_name(s.nation);
  w.comp = comp_text_name(s.comp, true);
  // Done for both slots without a test, since nation_text_name accepts an absent host.
  w.hosts[0] = nation_text_name(s.hosts[0]);
  w.hosts[1] = nation_text_name(s.hosts[1]);
  w.side = club_text_name(s.side);
  // Set first, so that a nation whose continent cannot be found still has a usable class.
  w.continent.cls = kNameClass;
  if (const CONTINENT* c = continent_of(s.nation)) {
    // Name and class are taken together from the continent, replacing the default set above.
    copy_field(w.continent.text, sizeof w.continent.text, c->name);
    w.continent.cls = c->name_class;
  }
  // A person without a printable job has -1 here, and the job words stay empty. EXPERT is not set
  // for him, so no chosen wording asks for them.
  if (s.job != -1) {
    int8_t cls = 0;
    // A null title leaves the job empty. Testing it first matters, because a std::string must not
    // be assigned from a null pointer.
    if (const char* title = job_title(s.job, 0, 0, &cls)) w.job = title;
    w.job_class = cls;
  }
  // The names are made from the ids stored in the item. The last argument picks the form, 1 for
  // the full name and 5 for the short one; both are needed, as a story changes from one to the
  // other after the first mention.
  if (s.person != -1) {
    w.person_full = press_name_of(s.person_names, s.person, 1);
    w.person_short = press_name_of(s.person_names, s.person, 5);
  }
  // Only the full form is made, because the wordings use no short form for the manager.
  w.manager_full = press_name_of(s.manager_names, s.manager, 1);
  // The opponent was checked when the item was read, so it can be used here whenever there is a
  // match.
  if (s.with_match) {
    // The long name goes with the long name's class. The link for the opponent later searches for
    // this same name.
    w.rival.cls = s.opponent->long_name_class;
    copy_field(w.rival.text, sizeof w.rival.text, s.opponent->long_name);
    w.score = score_text(s.match);
    // May come back empty for a match with no stage or round name. story_cases reads exactly that
    // to decide on STAGED.
    w.stage = press_stage_name(s.match);
  }
  // The writer stores -1 for kinds other than 91, so they are passed over. An amount of 0 is still
  // formatted.
  if (s.amount >= 0) {
    char cash[50] = "";
    // The text is kept only if format_cash succeeds, so a part-written buffer does not reach the
    // story.
    if (format_cash(cash, sizeof cash, CASH(s.amount).display_value(6), 6)) w.cash = cash;
  }
  // May be null, and then the two flags keep their false values. The item itself does not say who
  // is reading; the reader is found at the time the words are made.
  const STAFF* reader = news_text_reader();
  // Compared with the manager stored in the item, not with the one the club has now. A manager who
  // has since left still reads his own answer as "you", and his successor reads it in the third
  // person.
  w.reader_is_manager = reader && reader->id == s.manager;
  if (reader) {
    // A reader with a club counts as belonging where the club plays, whatever his nationality: an
    // Italian in charge of an English club reads English stories as home news. His nationality
    // decides only while he has no club.
    const CLUB* reader_club = club_at(reader->club);
    w.home_reader = reader_club ? reader_club->nation == s.nation->id : reader->nationality == s.nation->id;
  }
  // Must come after the reader has been settled, because the outlet's wording depends on whether
  // it is read at home.
  w.outlet = outlet_text_name(s, w.home_reader);
  return w;
}
}  // namespace

// Returns 1 when the text has been set and 0 when it has not. The same item can give different
// words to two managers, as nothing chosen here is written back to it.
int MEDIA::club_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!item || !text) return 0;
  CLUB_STORY s;
  // On failure the text is left as the caller passed it, since it is cleared only further down.
  // The failure is reported because the writer does not store such an item itself.
  if (!read_club_story(*item, &s)) {
    report_failure(kClubStoryTextSource, 1, "a club story names nothing of the world");
    return 0;
  }
  // The words must be ready before the cases are worked out: OWN, HOME and STAGED are all read
  // from them.
  const STORY_WORDS w = story_words(s);
  const uint32_t has = story_cases(s, w);
  // Removes the earlier words before new ones are set; both parts below count on starting from an
  // empty text.
  text->clear();
  // Part 0 is the headline, and any other number gives the body.
  if (part == 0) {
    text->set_text(fill_row(story_row(club_story_case::P_HEADLINE, s, s.variant, has), s, w).c_str());
    // The headline links only the club, by the very words that were put into it. People, match and
    // competition are linked in the body.
    press_link_words(text, w.club.text, LINK_CLUB, s.club->id);
    return 1;
  }
  // The answer becomes a paragraph of its own after the story and its match sentence.
  const std::string body = club_story_paragraph(s, w, has) + "\n\n" + club_story_answer(s, w, has);
  text->set_text(body.c_str());
  // The check against the stored names comes before the link. If it finds nobody the name stays as
  // plain text, and the story itself can still be read.
  if (const STAFF* person = press_still_named(s.person, s.person_names)) {
    // Both forms are linked because the body may hold either: the full name at the first mention
    // and the short one afterwards.
    press_link_words(text, w.person_full.c_str(), LINK_PERSON, person->id);
    press_link_words(text, w.person_short.c_str(), LINK_PERSON, person->id);
  }
  // Checked in the same way as the person. A text that calls the manager "you" may not contain his
  // name, but the call is made regardless of the wording.
  if (const STAFF* manager = press_still_named(s.manager, s.manager_names))
    press_link_words(text, w.manager_full.c_str(), LINK_PERSON, manager->id);
  // The score and the opponent have words to link only when the item carries a match.
  if (s.with_match) {
    const RECORD_MATCH& m = s.match;
    // The stored number alone is not enough. Both clubs, the day and the year are compared too, so
    // a number that now belongs to another match does not open the wrong one. Without a match
    // store or with a negative number the score is left unlinked.
    if (match_stats_store && m.stored_match >= 0 &&
        match_stats_store->is_match_of(m.stored_match, m.club, m.opponent, m.date.get_day_of_year(), m.date.get_year()))
      press_link_words(text, w.score.c_str(), LINK_MATCH, m.stored_match);
    // The opponent is written by its long name, so that is the one form searched for.
    link_field(text, s.opponent->long_name, sizeof s.opponent->long_name, LINK_CLUB, s.opponent->id);
  }
  // Links the competition the story is about, which need not be the one the match was played in.
  press_link_comp(text, s.comp);
  // The short and the long name are both tried, so the link does not depend on which of them
  // club_text_name chose for the wording.
  link_field(text, s.club->short_name, sizeof s.club->short_name, LINK_CLUB, s.club->id);
  link_field(text, s.club->long_name, sizeof s.club->long_name, LINK_CLUB, s.club->id);
  // Words for the nation lead to its national team, which is held as a club. If the nation has
  // none, its names and nationality words are left as plain text.
  if (const CLUB* team = nation_national_team(s.nation)) {
    link_field(text, s.nation->name, sizeof s.nation->name, LINK_CLUB, team->id);
    link_field(text, s.nation->short_name, sizeof s.nation->short_name, LINK_CLUB, team->id);
    // These ten forms cover those the outlets use, 22 to 26, and those the table rows ask for,
    // such as 27, 28, 30 and 31. A row given a form outside this list would show its nationality
    // word without a link.
    for (const int form : {22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) {
      // Made afresh for each form, so a form that fails cannot leave the word of the one before it
      // to be searched for again.
      char word[NATIONALITY_WORD_MIN + 14] = "";
      if (nationality_word(s.nation, word, sizeof word, form)) press_link_words(text, word, LINK_CLUB, team->id);
    }
  }
  // Reached for a readable item even when no row fitted some part of it; success means the item
  // was understood, not that each part had words.
  return 1;
}
