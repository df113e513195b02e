// The news of a strong reaction of the supporters or the board to the manager's answer to
// the press (news 3040): the item, and its headline and body for the reader.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/person_names.h"
#include "news/media.h"
#include "news/news.h"
#include "news/news_dispatch.h"
#include "news/press_names.h"
#include "people/manager_manager.h"
#include "people/player_stats.h"
#include "platform/comp_text.h"
#include "platform/template.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
// Reactions are packed into the parameters of one news item by post_press_reaction and turned into
// text later by press_reaction_text. That function unpacks the item with read_reaction, gathers
// names and mood words with reaction_names, picks a template by audience, kind, level and answer,
// and has fill_reaction put the words in. The writer and read_reaction share one parameter layout
// with optional groups, so both must change together. Choices between phrasings rest on numbers
// kept in the item, such as the random draw and the confidence. Kinds with no wording of their own
// fall through to the tables of open bodies.
constexpr int32_t kReactionNews = 3040;
// Class reported for the club's name while no club is known. When the item does name a club,
// reaction_names replaces it with that club's short_name_class.
constexpr int kReactionNameClass = 100;

// The item's parameters past the fixed ones, found by walking its optional groups.
struct REACTION_ITEM {
  // Audience 0 is the supporters and 1 the board. Answer 1 stands for backing or optimism, 2 for
  // criticism or caution and 3 for silence, as the templates word it. Levels 2 and 3 are
  // favourable; 4, 5 and 9 are treated as unfavourable.
  int audience = 0, kind = 0, answer = 0, random = 0, level = 0;
  // Stays null when club_at finds no club for the stored id, so the code that reads its fields
  // tests it first.
  const CLUB* club = nullptr;
  // Three name parts are kept beside the id, in the order first, second, common. They were
  // recorded when the item was posted, so press_name_of can be given the names of that day along
  // with the person.
  int32_t manager = -1, manager_names[3] = {-1, -1, -1};
  // An id of -1 means the reaction concerns nobody in particular; the name parts are then absent
  // from the item and keep their -1.
  int32_t person = -1, person_names[3] = {-1, -1, -1};
  // Filled for a board item whose club had a chairman when it was posted. A supporters' item
  // stores -1 here and has no name parts after it.
  int32_t chairman = -1, chairman_names[3] = {-1, -1, -1};
  // The manager's confidence after the answer. Besides its size, its remainders by 3 and by 5
  // serve as fixed choices: which closing sentence is used, and whether the chairman is quoted.
  int confidence = 0;
  bool raised = false;
  // A set of bits taken from the job's expectation, tested one by one in targets_sentence. It
  // stays 0 when the expectations were not raised.
  uint16_t targets = 0;
  // Filled by board_flags in the same order. The texts here look at 0 to 3 for praise of a player,
  // and at 2 and 4 for the board's standing bodies.
  int flags[7] = {0, 0, 0, 0, 0, 0, 0};
};

// Parameters 0 to 10 have fixed places; from 11 on a running index follows the groups that are
// present. With a person, a chairman and raised expectations the layout is: names 11 to 13,
// standing 14, chairman 15, his names 16 to 18, confidence 19, raised 20, targets 21, flags 22 to
// 28. With neither person nor chairman, confidence is already at 12. Skipping or adding one read
// shifts everything after it.
REACTION_ITEM read_reaction(const NEWS_ITEM& item) {
  REACTION_ITEM r;
  r.audience = item.get_param(0);
  r.kind = item.get_param(1);
  r.answer = item.get_param(2);
  r.random = item.get_param(3);
  r.club = club_at(item.get_param(4));
  r.level = item.get_param(5);
  r.manager = item.get_param(6);
  for (int i = 0; i < 3; ++i) r.manager_names[i] = item.get_param(static_cast<int8_t>(7 + i));
  r.person = item.get_param(10);
  int at = 11;
  // The writer leaves this whole group out for a reaction without a person, so the index may move
  // only when the id is not -1.
  if (r.person != -1) {
    for (int i = 0; i < 3; ++i) r.person_names[i] = item.get_param(static_cast<int8_t>(at++));
    // The standing is stepped over, not kept: the supporters' texts ask again about favoured and
    // disliked staff when they are built. The step is still needed, or the standing would be read
    // as the chairman's id.
    ++at;  // his standing
  }
  // The id is present in every item, -1 included, because it is what tells the reader whether
  // three name parts follow.
  r.chairman = item.get_param(static_cast<int8_t>(at++));
  if (r.chairman != -1)
    for (int i = 0; i < 3; ++i) r.chairman_names[i] = item.get_param(static_cast<int8_t>(at++));
  r.confidence = item.get_param(static_cast<int8_t>(at++));
  // The marker comes before the targets because it decides whether the targets have a slot at all.
  // Without it, the first flag would be taken for the targets.
  r.raised = item.get_param(static_cast<int8_t>(at++)) != 0;
  if (r.raised) r.targets = static_cast<uint16_t>(item.get_param(static_cast<int8_t>(at++)));
  // The flags close a board item about a person. The test on NEWS_PARAM_COUNT ends the walk at the
  // last slot of the item, and flags beyond it keep their zero.
  if (r.audience == 1)
    for (int i = 0; i < 7 && at < NEWS_PARAM_COUNT; ++i) r.flags[i] = item.get_param(static_cast<int8_t>(at++));
  return r;
}

// For these kinds the text speaks of the team even when the item carries a person, since
// press_reaction_text turns the person branch off for them. Both relegation kinds, 63 and 96, lie
// inside these ranges.
bool is_team_kind(int kind) { return (kind >= 60 && kind <= 68) || (kind >= 90 && kind <= 99); }
// Kinds 40 to 59 are about praise of a player in the media. They have their own headlines and
// bodies for both audiences, chosen before the general ones.
bool is_praise_kind(int kind) { return kind >= 40 && kind <= 59; }
// Tells a matter of conduct from one of play. It decides between "recent actions" and "recent
// performances" in the open bodies, and picks one of the board's texts at level 3.
bool is_actions_kind(int kind) {
  for (const int k : {3, 8, 10, 11, 30, 31, 32, 34, 35, 82})
    if (kind == k) return true;
  return false;
}

// The names and the club a text speaks of.
struct REACTION_NAMES {
  // Both forms of each name are prepared beforehand, since fill_reaction may need the full one and
  // the short one in the same text. The person's and the chairman's stay empty when the item has
  // none, and link_name skips empty names.
  std::string person_full, person_short, manager_full, manager_short, chairman_full, chairman_short;
  // The three pointers serve for the links in the finished text. The wording comes from the
  // strings, so a null pointer costs the link and not the name.
  const STAFF* person = nullptr;
  const STAFF* manager = nullptr;
  const STAFF* chairman = nullptr;
  std::string club;
  int club_class = kReactionNameClass;
  // The words the open bodies take from the item: the audience's mood at the level, what
  // of the person is spoken of, and who speaks for the supporters' club.
  std::string mood, deeds, spokesperson;
};


// Names are built from the parts stored in the item together with the id. Form 1 of press_name_of
// gives the full name and form 5 the short one. The manager is handled without a test because an
// item is posted only for a club that has one.
REACTION_NAMES reaction_names(const REACTION_ITEM& r) {
  REACTION_NAMES n;
  if (r.person != -1) {
    n.person_full = press_name_of(r.person_names, r.person, 1);
    n.person_short = press_name_of(r.person_names, r.person, 5);
    // The link target is looked up apart from the name. It is given both the id and the stored
    // name parts, so the answer depends on whether the two still belong together.
    n.person = press_still_named(r.person, r.person_names);
  }
  n.manager_full = press_name_of(r.manager_names, r.manager, 1);
  n.manager_short = press_name_of(r.manager_names, r.manager, 5);
  n.manager = press_still_named(r.manager, r.manager_names);
  if (r.chairman != -1) {
    n.chairman_full = press_name_of(r.chairman_names, r.chairman, 1);
    n.chairman_short = press_name_of(r.chairman_names, r.chairman, 5);
    n.chairman = press_still_named(r.chairman, r.chairman_names);
  }
  if (r.club) {
    // The length is bounded by the size of the array, so a short name that fills it with no
    // terminating zero is still read correctly and not past its end.
    n.club.assign(r.club->short_name, strnlen(r.club->short_name, sizeof r.club->short_name));
    n.club_class = r.club->short_name_class;
  }
  // Level 9 has no word of its own in the chain and ends at "surprised", which is also what the
  // board's headlines say at that level. A level outside 2 to 5 gets the same word.
  n.mood = r.level == 2 ? "delighted" : r.level == 3 ? "pleased" : r.level == 4 ? "disappointed"
           : r.level == 5 ? "angered" : "surprised";
  n.deeds = is_actions_kind(r.kind) ? "recent actions" : "recent performances";
  // The choice hangs on the club's id, so one club has the same kind of speaker in every item. Id
  // 14 gives a spokeswoman because 14 % 7 is 0; id 15 gives a spokesman.
  n.spokesperson = r.club && r.club->id % 7 == 0 ? "spokeswoman" : "spokesman";
  return n;
}

// Fills the template: each placeholder by what its comment names (a person's full name at
// his first mention in a body, his short name after and in headlines), each tag with the
// class of the name it is glued to.
std::string fill_reaction(const char* tmpl, const REACTION_NAMES& n, bool headline) {
  // The counters live for one call. A second call for the same item starts with full names again,
  // which is what happens to the sentence that press_reaction_text adds after a supporters' body.
  int mentions_person = 0, mentions_manager = 0;
  return press_fill(tmpl, [&](const std::string& comment, std::string* value, int* cls) {
    // The word may stand anywhere in the comment, so "Chairman Name Short" and "Chairman Short
    // Name" both ask for the short form. It has an effect for the chairman alone; the manager and
    // the person go by the count of mentions.
    const bool short_form = comment.find("Short") != std::string::npos;
    // The tests run from top to bottom and look for parts of words, so templates may vary their
    // spelling: with or without the dash, or with "eg Arsenal" after the name. A comment that
    // matches none of the words is taken for the club, so a new kind of placeholder needs its own
    // test before the last branch. The chairman has no counter and appears in full in a body
    // unless "Short" is asked for. Only the club's branch sets the class.
    if (comment.find("Mood") != std::string::npos) {
      *value = n.mood;
    } else if (comment.find("Deeds") != std::string::npos) {
      *value = n.deeds;
    } else if (comment.find("Spokes") != std::string::npos) {
      *value = n.spokesperson;
    } else if (comment.find("Chairman") != std::string::npos) {
      *value = headline || short_form ? n.chairman_short : n.chairman_full;
    } else if (comment.find("anager") != std::string::npos) {
      *value = headline || mentions_manager++ ? n.manager_short : n.manager_full;
    } else if (comment.find("Staff") != std::string::npos || comment.find("Player") != std::string::npos) {
      *value = headline || mentions_person++ ? n.person_short : n.person_full;
    } else {
      *value = n.club;
      *cls = n.club_class;
    }
  });
}

// ---- headlines ----

const char* board_headline(const REACTION_ITEM& r, bool person_branch, bool quoted) {
  // Kind 1 and praise of a player are settled first, then the level chooses a group. Within a
  // group the headline depends on whether it is about the person, on the answer, and on whether
  // the chairman is quoted by name or the board speaks as a body.
  const int level = r.level, a = r.answer;
  const bool negative = level == 4 || level == 5 || level == 9;
  // Kind 1 has one pair of headlines that depends on the level alone; the answer and the quoted
  // chairman play no part.
  if (r.kind == 1)
    return level == 9 || level == 5 ? "Board concerned by <%s - Staff Name>{} revelations"
                                    : "Board confident of <%s - Staff Name>{s} loyalty";
  // The person is required because some of these headlines name him. Without one, the general
  // headlines below are used.
  if (is_praise_kind(r.kind) && r.person != -1) {
    if (negative)
      return quoted ? "<%s - Chairman Name> concerned by your handling of the media"
                    : "Board concerned by your handling of the media";
    // Silence is tested before the quoted chairman, so a favourable reaction to silence has this
    // one headline whether or not he speaks.
    if (a == 3) return "Board pleased that you aren't pandering to the media";
    if (quoted) return "<%s - Chairman Name> pleased by your handling of the media";
    return a == 1 ? "Board pleased by media recognition of <%s - Staff Name>{}"
                  : "Board pleased by your handling of <%s - Staff Name>";
  }
  const bool p = person_branch;
  // Levels 9, 5, 4 and 3 have their own groups, and level 2 is reached through the default, as is
  // an unexpected level. In each group the team headlines come first and return for every answer,
  // so the lines after them can count on a person.
  switch (level) {
    case 9:
      if (!p) {
        if (a != 3) return quoted ? "<%s - Chairman Name> surprised by <%s - Manager Name>{s} verdict"
                                  : "Board surprised by manager's verdict";
        // Reached with answer 3 alone, because the line above returns for the others. The same
        // pattern separates silence from words in the level 5 group.
        return quoted ? "<%s - Chairman Name> surprised by <%s - Manager Name>{s} silence"
                      : "Board surprised by <%s - Manager Name>{s} silence";
      }
      if (a == 1) return quoted ? "<%s - Chairman Name> backs manager" : "Board back <%s - Staff Name>";
      if (a == 2) return quoted ? "<%s - Chairman Name> surprised by attack on <%s - Staff Name>"
                                : "Board surprised by comments about <%s - Staff Name>";
      return "Board surprised by comments about <%s - Staff Name>";
    case 5:
      if (!p) {
        if (a != 3) return quoted ? "<%s - Chairman Name> fury at <%s - Manager Name>{} verdict"
                                  : "Board fury at manager verdict";
        return quoted ? "<%s - Chairman Name> fury at <%s - Manager Name>{} silence"
                      : "Board fury at <%s - Manager Name>{} silence";
      }
      if (a == 1) return quoted ? "<%s - Chairman Name> slams manager" : "Board slam <%s - Staff Name>";
      if (a == 2) return quoted ? "<%s - Chairman Name> leaps to <%s - Staff Name>{s} defence"
                                : "Board leap to <%s - Staff Name>{s} defence";
      return "Board concern over <%s - Staff Name>{}";
    case 4:
      if (!p) {
        if (a == 1) return quoted ? "<%s - Chairman Name> mystified by <%s - Manager Name>{} reaction"
                                  : "Board disappointed by manager verdict";
        if (a == 2) return quoted ? "<%s - Chairman Name> disappointed by <%s - Manager Name>{} reaction"
                                  : "Board disappointed by manager verdict";
        return "Board disappointed by manager silence";
      }
      if (a == 1) return quoted ? "<%s - Chairman Name> unhappy with <%s - Manager Name>"
                                : "Board unhappy with <%s - Staff Name>";
      if (a == 2) return quoted ? "<%s - Chairman Name> defends <%s - Staff Name>" : "Board defend <%s - Staff Name>";
      return "Board concern over <%s - Staff Name>{}";
    case 3:
      if (!p) {
        if (a == 1) return quoted ? "<%s Chairman Name> happy with manager optimism"
                                  : "Board happy with <%s Manager Name>{} optimism";
        if (a == 2) return quoted ? "<%s Chairman Name> backs up manager caution"
                                  : "Board back up <%s Manager Name>{} caution";
        return "Board happy with <%s Manager Name>{} silence";
      }
      if (a == 1) return quoted ? "<%s - Chairman Name> stands by manager over <%s - Staff Name>"
                                : "Board fine with <%s - Staff Name>{} backing";
      return quoted ? "<%s - Staff Name>{} verdict gets <%s Chairman Name>{} support"
                    : "<%s - Staff Name>{} verdict gets boardroom support";
    // The delighted group. As the default it also makes sure that a headline is returned for every
    // level, so the caller has no null to deal with.
    default:
      if (!p) {
        if (a == 1) return quoted ? "Manager optimism delights <%s - Chairman Name>" : "Manager optimism delights board";
        if (a == 2) return quoted ? "<%s - Chairman Name> delighted by cautious <%s Manager Name>{}"
                                  : "Board delighted by manager caution";
        return "Board happy with <%s - Manager Name>{} silence";
      }
      if (a == 1) return quoted ? "<%s - Chairman Name> stands by manager over <%s - Staff Name>"
                                : "Board delighted with <%s - Staff Name> backing";
      return quoted ? "<%s - Chairman Name> stands by manager over <%s - Staff Name>"
                    : "Board happy at <%s - Staff Name> verdict";
  }
}

// The order is from special to general: praise of a player, kind 1, kinds 60 and 61, then the
// level. Unlike the board, the supporters have no quoted form, so the chairman is not needed here.
const char* supporters_headline(const REACTION_ITEM& r, bool person_branch) {
  const int level = r.level, a = r.answer;
  const bool negative = level == 4 || level == 5 || level == 9;
  // Here negative groups levels 4, 5 and 9 under one wording. The answer separates praise given by
  // the manager from his caution or silence.
  if (is_praise_kind(r.kind) && r.person != -1) {
    if (negative)
      return a == 1 ? "Fans worried by your praise of <%s - Player Name>" : "Fans surprised by your handling of the media";
    return a == 1   ? "Fans pleased by your praise of <%s - Player Name>{}"
           : a == 2 ? "Fans pleased by firm handling of <%s - Player Name>{}"
                    : "Fans pleased by your handling of the media";
  }
  if (r.kind == 1) return level == 5 ? "Fans' concern over <%s - Staff Name>{}" : "Fans' happy with <%s - Staff Name>{}";
  if (r.kind == 60 || r.kind == 61) {
    // Silence is tested before the sign of the level: for kinds 60 and 61 the fans complain about
    // it even at a favourable level. supporters_body has a matching text for both signs.
    if (a == 3) return "Fans complain about manager silence";
    if (negative) return a == 1 ? "Fans remain unconvinced" : "Fans worried about club future";
    return a == 1 ? "Fans reassured by manager" : "Fans want changes";
  }
  const bool p = person_branch;
  // Level 5 is taken out before the negative test below, so that test is left with 4 and 9, which
  // share the milder headlines.
  if (level == 5) {
    if (!p) return a == 1 ? "Fans mystified by manager verdict" : a == 2 ? "Supporters angered by manager pessimism"
                                                                         : "Fans fury at silence";
    return a == 1   ? "Fans slam <%s - Staff Name>"
           : a == 2 ? "Fans leap to <%s - Staff Name>{s} defence"
                    : "Fans' concern over <%s - Staff Name>{}";
  }
  if (negative) {
    if (!p) return a == 1 ? "Fans slam bizarre manager verdict" : a == 2 ? "Supporters frustrated by manager pessimism"
                                                                         : "Fans frustrated by manager silence";
    return a == 1   ? "Fans unhappy with <%s - Staff Name>{}"
           : a == 2 ? "Fans defend <%s - Staff Name>{}"
                    : "Fans' concern over <%s - Staff Name>{}";
  }
  if (level == 3) {
    if (!p) return a == 2 ? "Fans satisfied by manager caution" : "Manager optimism pleases fans";
    // At level 3 an answer of support is worded by kind: 82 is a defence of the person, 33 turns
    // the fans' feeling on his own behaviour, and the rest count as praise.
    if (a == 1)
      return r.kind == 82   ? "Fans pleased your defence of <%s - Staff Name>{}"
             : r.kind == 33 ? "Fans disgusted by <%s - Staff Name>{s} behaviour"
                            : "Fans pleased by <%s - Staff Name>{} praise";
    return "<%s - Staff Name>{} verdict gets fans' backing";
  }
  // What remains is level 2 and levels without a group of their own, so a headline is returned in
  // every case.
  if (!p) return a == 2 ? "Fans delighted by manager caution" : "Manager optimism delights supporters";
  return a == 1 ? "Fans pay tribute to <%s - Staff Name>{}" : "Fans delighted by <%s - Staff Name>{} criticism";
}

// ---- bodies ----

// ---- the open bodies ----
// The branches no fixed text covers, one row per subject, sign of the level and answer;
// the level's mood, the person's deeds and the supporters' spokesperson are words of the
// item (see reaction_names).
enum REACTION_SUBJECT { kSubjectTeam = 0, kSubjectRelegation = 1, kSubjectPerson = 2 };

// The person goes before the kind. Called from press_reaction_text the two cannot clash, since 63
// and 96 are team kinds and switch the person branch off.
int reaction_subject(const REACTION_ITEM& r, bool person_branch) {
  if (person_branch) return kSubjectPerson;
  return r.kind == 63 || r.kind == 96 ? kSubjectRelegation : kSubjectTeam;
}
// Both tables of open bodies have 18 rows: three subjects, each with three pleased rows and then
// three displeased ones. Relegation, displeased, answer 2 gives (1 * 2 + 1) * 3 + 2 - 1 = 10. The
// clamp keeps an answer outside 1 to 3 within its own group, so the index stays between 0 and 17.
// Moving a row in either table means changing this formula and the other table as well.
int reaction_row(int subject, bool negative, int answer) {
  return (subject * 2 + (negative ? 1 : 0)) * 3 + std::clamp(answer, 1, 3) - 1;
}

// The supporters: two phrasings chosen by the item's random parity (none: the first).
constexpr const char* kOpenSupporters[18][2] = {
    // team, pleased: answers 1, 2, 3
    {"The {}<%s - Club Name>{} fans are <%s - Mood> by manager <%s - Manager Name>{s} confidence in the team.\n\nThey believe that the club is heading in the right direction.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has welcomed manager <%s - Manager Name>{s} upbeat view of the season ahead."},
    {"The {}<%s - Club Name>{} fans are <%s - Mood> that manager <%s - Manager Name> has kept their expectations in check.\n\nThey would rather hear honest words than empty promises.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has praised manager <%s - Manager Name>{s} realistic view of the club's chances."},
    {"The {}<%s - Club Name>{} fans are <%s - Mood> that manager <%s - Manager Name> has refused to be drawn into a war of words with the press.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has said that the fans would rather see the manager answer his critics on the pitch than in the newspapers."},
    // team, displeased
    {"The {}<%s - Club Name>{} fans are <%s - Mood> by manager <%s - Manager Name>{s} upbeat view of the club's prospects.\n\nThey feel that his words bear little relation to what they have seen on the pitch.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has asked whether manager <%s - Manager Name> has been watching the same matches as the fans."},
    {"The {}<%s - Club Name>{} fans are <%s - Mood> by manager <%s - Manager Name>{s} gloomy view of the club's prospects this season.\n\nThey expect more ambition from the man in charge.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has said that the fans did not buy their season tickets to hear the manager talk down his own team."},
    {"The {}<%s - Club Name>{} fans are <%s - Mood> that manager <%s - Manager Name> has nothing to say about the club's prospects.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has said that the fans deserve to hear what manager <%s - Manager Name> thinks of the club's chances."},
    // the fight against relegation, pleased
    {"The {}<%s - Club Name>{} fans are <%s - Mood> by manager <%s - Manager Name>{s} promise that the club will stay up.\n\nThey have pledged to get behind the team in the battle ahead.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has said that manager <%s - Manager Name>{s} belief in survival has lifted spirits on the terraces."},
    {"The {}<%s - Club Name>{} fans are <%s - Mood> that manager <%s - Manager Name> has been honest about the fight against relegation.\n\nThey know that every point will count from now on.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has said that the fans appreciate manager <%s - Manager Name>{s} frank words about the club's struggle."},
    {"The {}<%s - Club Name>{} fans are <%s - Mood> that manager <%s - Manager Name> is keeping his mind on avoiding relegation rather than on the press.", nullptr},
    // the fight against relegation, displeased
    {"The {}<%s - Club Name>{} fans are <%s - Mood> by manager <%s - Manager Name>{s} insistence that the club is safe.\n\nThey fear that the team will go down unless he faces up to the danger.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has warned that complacency could yet send the club down."},
    {"The {}<%s - Club Name>{} fans are <%s - Mood> that manager <%s - Manager Name> appears to have given up the fight against relegation.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has said that the fans will not accept relegation without a fight."},
    {"The {}<%s - Club Name>{} fans are <%s - Mood> by manager <%s - Manager Name>{s} silence while the club slides towards relegation.", nullptr},
    // the person, pleased
    {"The {}<%s - Club Name>{} fans are <%s - Mood> that you have stood by <%s - Player Name> after his <%s - Deeds>.\n\nThey feel that the player deserves the club's support.",
     "The {}<%s - Club Name>{} fans are <%s - Mood> by your public backing of <%s - Player Name>.\n\nThey believe that he will repay your faith in him."},
    {"The {}<%s - Club Name>{} fans are <%s - Mood> by your verdict on <%s - Player Name>{s} <%s - Deeds>.\n\nThey agree that the player must do better.",
     "The {}<%s - Club Name>{} fans are <%s - Mood> that you have spoken plainly about <%s - Player Name>{s} <%s - Deeds>."},
    {"The {}<%s - Club Name>{} fans are <%s - Mood> that you have kept your thoughts on <%s - Player Name>{s} <%s - Deeds> within the club.", nullptr},
    // the person, displeased
    {"The {}<%s - Club Name>{} fans are <%s - Mood> that you have defended <%s - Player Name>{s} <%s - Deeds>.\n\nThey feel that the player has let the club down.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has said that the fans cannot understand why you continue to defend <%s - Player Name>."},
    {"The {}<%s - Club Name>{} fans feel that your criticism of <%s - Player Name>{s} <%s - Deeds> was unfair.\n\nThey are <%s - Mood> that you have turned on one of your own players.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has leapt to the defence of <%s - Player Name> after your public criticism of him."},
    {"The {}<%s - Club Name>{} fans are <%s - Mood> by your silence over <%s - Player Name>{s} <%s - Deeds>.",
     "A <%s - Spokesperson> for the {}<%s - Club Name>{} supporters club has asked why you have had nothing to say about <%s - Player Name>."},
};

// The board: what follows "the board", read by the manager concerned (you) or by another
// reader (the manager by name); a quoted chairman reports it.
constexpr const char* kOpenBoard[18][2] = {
    // team, pleased
    {"are <%s - Mood> by your confidence in the team's prospects this season and look forward to seeing it rewarded with results.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} confidence in the team's prospects this season."},
    {"are <%s - Mood> by your measured view of the club's prospects and agree that it is wise not to raise expectations too far.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} measured view of the club's prospects."},
    {"are <%s - Mood> that you have chosen to let the team's results speak for themselves.",
     "are <%s - Mood> that manager <%s - Manager Name> has kept his counsel on the club's prospects."},
    // team, displeased
    {"are <%s - Mood> by your upbeat comments about the club's prospects, which they feel the team's displays do not justify.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} upbeat view of the club's prospects."},
    {"are <%s - Mood> by your gloomy comments about the club's prospects and expect a more positive lead from their manager.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} gloomy view of the club's prospects."},
    {"are <%s - Mood> by your refusal to comment on the club's fortunes.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} refusal to comment on the club's fortunes."},
    // the fight against relegation, pleased
    {"are <%s - Mood> by your belief that the club will avoid relegation and trust you to keep the team fighting.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} belief that the club will avoid relegation."},
    {"are <%s - Mood> that you have been honest about the danger of relegation and will back you in the fight ahead.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} honesty about the danger of relegation."},
    {"are <%s - Mood> that you are concentrating on keeping the club up rather than on the press.",
     "are <%s - Mood> that manager <%s - Manager Name> is concentrating on keeping the club up."},
    // the fight against relegation, displeased
    {"are <%s - Mood> by your claim that the club is safe and fear that the danger of relegation is being underestimated.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} claim that the club is safe from relegation."},
    {"are <%s - Mood> by your apparent acceptance of relegation and expect you to fight for every point.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} apparent acceptance of relegation."},
    {"are <%s - Mood> by your silence while the club is in danger of relegation.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} silence while the club is in danger of relegation."},
    // the person, pleased
    {"are <%s - Mood> by your public defence of <%s - Staff Name>{s} <%s - Deeds> and trust your judgement of the player.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} public defence of <%s - Staff Name>{s} <%s - Deeds>."},
    {"are <%s - Mood> by your firm words about <%s - Staff Name>{s} <%s - Deeds> and agree that the player must improve.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} firm words about <%s - Staff Name>{s} <%s - Deeds>."},
    {"are <%s - Mood> that you have kept your views on <%s - Staff Name>{s} <%s - Deeds> within the club.",
     "are <%s - Mood> that manager <%s - Manager Name> has kept his views on <%s - Staff Name>{s} <%s - Deeds> within the club."},
    // the person, displeased
    {"are <%s - Mood> by your public defence of <%s - Staff Name>{s} <%s - Deeds>, which they feel the player has done little to deserve.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} public defence of <%s - Staff Name>{s} <%s - Deeds>."},
    {"are <%s - Mood> by your public criticism of <%s - Staff Name>{s} <%s - Deeds> and would prefer such matters to be settled in private.",
     "are <%s - Mood> by manager <%s - Manager Name>{s} public criticism of <%s - Staff Name>{s} <%s - Deeds>."},
    {"are <%s - Mood> that you have said nothing in public about <%s - Staff Name>{s} <%s - Deeds>.",
     "are <%s - Mood> that manager <%s - Manager Name> has said nothing in public about <%s - Staff Name>{s} <%s - Deeds>."},
};

// Level 9, the surprised one, counts with the displeased side, so the rows for levels 4 and 5 must
// also read well with "surprised" in them.
bool negative_level(int level) { return level == 4 || level == 5 || level == 9; }

// The supporters' view of the person comes first where it decides how they take the answer.
const char* supporters_standing_body(const REACTION_ITEM& r, bool negative, bool favoured, bool disliked) {
  // Four combinations have a text here: a favourite criticised or backed, and a disliked player
  // defended or criticised, each at the sign of level that fits. Each test looks at one of the two
  // views, so their order does not matter. Silence matches none, and null sends the caller on to
  // the table.
  if (negative && r.answer == 2 && favoured)
    return "The {}<%s - Club Name>{} fans are <%s - Mood> that you have criticised <%s - Player Name>, one of the most popular players at the club.\n\nThey feel that their favourite deserves better from his manager.";
  if (negative && r.answer == 1 && disliked)
    return "The {}<%s - Club Name>{} fans are <%s - Mood> that you have defended <%s - Player Name>, a player with few friends on the terraces.";
  if (!negative && r.answer == 2 && disliked)
    return "The {}<%s - Club Name>{} fans are <%s - Mood> that you have at last spoken out about <%s - Player Name>{s} <%s - Deeds>.\n\nThey have long felt that the player has not earned his place.";
  if (!negative && r.answer == 1 && favoured)
    return "The {}<%s - Club Name>{} fans are <%s - Mood> that you have backed <%s - Player Name>, one of their favourite players.";
  return nullptr;
}

const char* open_supporters_body(const REACTION_ITEM& r, bool person_branch, const STAFF* person) {
  // The standing needs both the person and the club, since it is a relation between them. When
  // either is null the table row is used, which needs no more than the names in the item.
  if (person_branch && person && r.club)
    if (const char* t = supporters_standing_body(r, negative_level(r.level), is_club_favoured_staff(person, r.club) != 0,
                                                 is_club_disliked_staff(person, r.club) != 0))
      return t;
  const auto& row = kOpenSupporters[reaction_row(reaction_subject(r, person_branch), negative_level(r.level), r.answer)];
  // The random number was drawn when the item was posted, so opening the item again shows the same
  // phrasing. With 3 the remainder is 1 and the second phrasing is taken; where a row has null
  // there, the first one stands in.
  return r.random % 2 == 1 && row[1] ? row[1] : row[0];
}

// What the board know of the person, or their own trust in the manager, where it colours
// the answer: a loyal player backed, a long-serving one criticised, optimism they share.
const char* const* board_standing_body(const REACTION_ITEM& r, int subject, bool negative) {
  // Each pair has the layout of a row of kOpenBoard: first the text for the manager concerned,
  // then the one for other readers. They are static because a pointer to the array is returned and
  // used after the function has ended.
  static constexpr const char* kLoyalBacked[2] = {
      "are <%s - Mood> by your public defence of <%s - Staff Name>{s} <%s - Deeds>, a player whose loyalty to the club they value highly.",
      "are <%s - Mood> by manager <%s - Manager Name>{s} public defence of <%s - Staff Name>{s} <%s - Deeds>, a player whose loyalty to the club they value highly."};
  static constexpr const char* kServantCriticised[2] = {
      "are <%s - Mood> by your public criticism of <%s - Staff Name>, a player who has served the club for many years.",
      "are <%s - Mood> by manager <%s - Manager Name>{s} public criticism of <%s - Staff Name>, a player who has served the club for many years."};
  static constexpr const char* kSharedOptimism[2] = {
      "are <%s - Mood> by your confidence in the team's prospects this season, which they have come to share.",
      "are <%s - Mood> by manager <%s - Manager Name>{s} confidence in the team's prospects this season, which they have come to share."};
  // The conditions use what was recorded with the item: flag 2 is loyalty above 14, flag 4 is more
  // than 1500 days from the date he joined the club, and the confidence must be at least 7501. At
  // 7500 the ordinary row of the table is used. The conditions exclude one another by subject or
  // sign.
  if (subject == kSubjectPerson && !negative && r.answer == 1 && r.flags[2]) return kLoyalBacked;
  if (subject == kSubjectPerson && negative && r.answer == 2 && r.flags[4]) return kServantCriticised;
  if (subject == kSubjectTeam && !negative && r.answer == 1 && r.confidence >= 7501) return kSharedOptimism;
  return nullptr;
}

std::string open_board_body(const REACTION_ITEM& r, bool person_branch, bool quoted, bool reader_concerned) {
  const int subject = reaction_subject(r, person_branch);
  const bool negative = negative_level(r.level);
  const char* const* standing = board_standing_body(r, subject, negative);
  // A standing pair takes the place of the table row and is indexed in the same way below, so the
  // rest of the function need not know which of the two it has.
  const char* const* row = standing ? standing : kOpenBoard[reaction_row(subject, negative, r.answer)];
  std::string head;
  // The opening ends with "board " and the rows begin with "are", so the two join into one
  // sentence. The choice of reader must be the same here and in the row: one form says "you" to
  // the manager, the other names him and the club. A row that did not begin with a verb would
  // break the sentence.
  if (reader_concerned) head = quoted ? "Chairman <%s - Chairman Name> has told you that the board " : "The board ";
  else head = quoted ? "{}<%s - Club Name>{s} chairman <%s - Chairman Name> has said that the board " : "The {}<%s - Club Name>{} board ";
  return head + row[reader_concerned ? 0 : 1];
}

// Kinds 3, 33, 60, 61 and praise of a named player have fixed texts and return inside their
// blocks. Everything else goes to open_supporters_body, including praise without a person. The
// result is a template, still to be filled by fill_reaction.
const char* supporters_body(const REACTION_ITEM& r, bool person_branch, const STAFF* person) {
  const bool negative = r.level == 4 || r.level == 5 || r.level == 9;
  const int a = r.answer;
  const PLAYER* p = player_data_of(person);
  // Asked anew when the text is built, so it reflects the club's present view of the person.
  // Without a person or a club he counts as not disliked.
  const bool disliked = person && r.club && is_club_disliked_staff(person, r.club);
  if (r.kind == 3) {
    if (negative) {
      if (a == 1) return "{}<%s - Club Name eg Arsenal>{} fans seem unconvinced by their managers' defense of the <%s - Player Name>.\n\nThey feel that the player is not good enough to stay at the club.";
      if (a == 2) return "{}<%s - Club Name eg Arsenal>{} fans seem shocked by their managers annoucement that <%s - Player Name> no longer features in his plans.\n\nThey feel that the player still has much he could contribute to the club.";
      return "A spokesman for the {}<%s - Club Name eg Arsenal>{} supporters club has indicated that he feels manager <%s - Manager Name> is losing the respect of his team.\n\nHe indicated that if the manager isn't willing to support his players, then he can't expect them to motivate themselves on his behalf.";
    }
    if (a == 1) return "The {}<%s - Club Name eg Arsenal>{} fans seem reassured by their managers' indication that <%s - Player Name> features in his plans for the future.";
    if (a == 2) return "The {}<%s - Club Name eg Arsenal>{} fans are pleased by their managers annoucement that <%s - Player Name> no longer features in his plans.\n\nThey feel that the manager will easily replace this player with a better prospect.";
    return "A spokesman for the {}<%s - Club Name eg Arsenal>{} supporters club has indicated that he feels manager <%s - Manager Name> is scared to admit that <%s - Player Name> is no longer part of his plans at the club.\n\nThe spokesman went on to say that this lack of leadership cannot be good for the club.";
  }
  if (r.kind == 33) {
    // For kind 33 the answer is not consulted. At an unfavourable level the dislike of the player
    // decides between "disgust" and the milder word.
    if (!negative) return "The {}<%s - Club Name (eg. Arsenal)>{} fans have expressed their disgust at <%s - Player Name>{s} recent outburst.\n\nThey feel that it is time that the player stopped looking for excuses for his poor form and started trying harder.";
    return disliked ? "The {}<%s - Club Name (eg. Arsenal)>{} fans have expressed their disgust at <%s - Player Name>{s} recent outburst."
                    : "The {}<%s - Club Name (eg. Arsenal)>{} fans have expressed their dissapointment at <%s - Player Name>{s} recent outburst.";
  }
  if (r.kind == 60 || r.kind == 61) {
    if (negative) {
      if (a == 1) return "{}<%s - Club Name eg Arsenal>{} fans seem unconvinced by their managers' defense of the current club squad.\n\nThey believe that wholesale changes in both players and staff maybe needed if the club is to perform to its potential.";
      if (a == 2) return "{}<%s - Club Name eg Arsenal>{} fans are fed up with their managers constant excuses for the clubs poor form.\n\nThey have indicated that maybe the manager should admit that his tactics and team selection are to blame.";
      return "{}<%s - Club Name eg Arsenal>{}  Fans have indicated that they feel their manager is out of touch with the average fan, after their complaints about recent match performances went unanswered.";
    }
    if (a == 1) return "{}<%s - Club Name eg Arsenal>{} fans have expressed their appreciation at the reassurances given by manager <%s - Manager Name>{}.\n\nThey are sure that the teams performance will improve in the next match.";
    if (a == 2) return "{}<%s - Club Name eg Arsenal>{} fans have expressed their appreciation that manager <%s - Manager Name>{} has admitted he is also frustrated by the players recent poor displays.\n\nThey agree that if things don't improve changes should be made.";
    return "{}<%s - Club Name eg Arsenal>{}  Fans have indicated that they feel manager <%s - Manager Name> is out of touch with the average fan, after their complaints about recent match performances went unanswered.";
  }
  if (is_praise_kind(r.kind) && r.person != -1) {
    // The value 10 stands in when there is no person or no player data. It lies outside every
    // threshold used below, such as under 6, from 16 up or 11 and more, so an unknown player gets
    // the general texts and not one about a trait.
    const int work = p ? p->work_rate : 10, aggression = p ? p->aggression : 10;
    const int pro = person ? person->professionalism : 10, pressure = person ? person->pressure : 10;
    const int ambition = person ? person->ambition : 10, loyalty = person ? person->loyalty : 10;
    if (negative && a == 1) {
      // The reasons are tried in order and the first that fits is given. A disliked player with
      // work rate 8, pressure 9 and aggression 17 passes the first test and is called unstable by
      // the second. One with work rate 5 is told to work harder, whatever his other traits. If
      // none fits, control leaves this block and reaches the general worry about laziness.
      if (disliked) {
        if (work < 6) return "The {}<%s - Club Name (eg. Arsenal)>{} fans are surprised at your praise of <%s - Player Name>.\n\nThey believe that while the player is obviously talented he could work harder.";
        if ((pressure < 10 || pro < 10) && aggression >= 16) return "The {}<%s - Club Name (eg. Arsenal)>{} fans are surprised at your praise of <%s - Player Name>.\n\nThey believe that while the player is obviously talented he is too unstable to handle the pressures of competitive football.";
        if (pro == 1) return "The {}<%s - Club Name (eg. Arsenal)>{} fans are surprised at your praise of <%s - Player Name>.\n\nThey believe that while the player is obviously talented, praising such an unprofessional player is setting a bad example to young fans.";
      } else if (r.club && r.club->reputation < 4250 && work >= 16) {
        return "The {}<%s - Club Name (eg. Arsenal)>{} fans are worried that your praise of <%s - Player Name> will lead to him being poached by a larger club.";
      }
      return "The {}<%s - Club Name (eg. Arsenal)>{} fans are worried that your praise of <%s - Player Name> will lead to him becoming a lazier player.";
    }
    // Answers 2 and 3 share these texts, since to the fans both are a lack of praise. Hard work
    // counts only together with professionalism of 11 or more; a player with 18 and 10 gets the
    // worry about a move.
    if (negative)
      return work >= 16 && pro >= 11
                 ? "The {}<%s - Club Name (eg. Arsenal)>{} fans are upset that your lack of praise for <%s - Player Name>{}.\n\nThey feel that you should be more appreciative of the hard work that the player performs for the club every match."
                 : "The {}<%s - Club Name (eg. Arsenal)>{} fans are worried that your lack of praise for <%s - Player Name>{} will lead to him seeking a move elsewhere.";
    if (a == 1) {
      // Each group of kinds repeats what the press praised him for, so the fans answer the same
      // story. Some texts name the club twice, as Club Name 1 and 2; fill_reaction gives both the
      // same club. Kinds without a case get the opening sentence alone.
      switch (r.kind) {
        case 45: case 48: return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased that you found time to acknowledge <%s - Player Name>{s} contribution to the club.\n\nThey believe that he is a player the club should definitely try and hold onto.";
        case 46: return "The {}<%s - Club Name 1(eg. Brighton)>{} fans agree that a player of <%s - Player Name>{s} ability can suceed at the highest level.\n\nThey hope that {}<%s - Club Name 2(eg. Brighton)>{} will manage to hold onto the player for a while longer though.";
        case 49: return "The {}<%s - Club Name 1(eg. Arsenal)>{} fans are pleased that you found time to acknowledge <%s - Player Name>{s} contribution to the club.\n\nThey are proud to have such a talented player at {}<%s - Club Name 2(eg. Arsenal)>{}.";
        case 50: return "The {}<%s - Club Name 1(eg. Arsenal)>{} fans are pleased that you found time to acknowledge the great start that <%s - Player Name>{} has made to his career at {}<%s - Club Name 2(eg. Arsenal)>{}.\n\nHis performances are winning over even the most sceptical fans.";
        case 42: return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased that you found time to acknowledge <%s - Player Name>{s} obvious potential.\n\nA growing number of the younger fans are seen wearing his name on their shirts nowadays.";
        case 41: case 44: return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased that you found time to acknowledge <%s - Player Name>{s} obvious talent.\n\nYou have joined a growing number of voices who believe he should be called up to the international squad.";
        default: return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased that you found time to acknowledge <%s - Player Name>{s} contribution to the club.";
      }
    }
    if (a == 2) {
      // The kind comes before the player's traits, because the fans' reason should match the
      // story: international football for 41 and 44, media interest for 42. Then dislike, ambition
      // with little loyalty, and poor handling of pressure are tried in turn.
      if (r.kind == 41 || r.kind == 44) return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your cautious reaction to recent praise of <%s - Player Name>{}.\n\nThey feel that the player is not yet ready for the pressure of international football.";
      if (r.kind == 42) return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your cautious reaction to recent praise of <%s - Player Name>{}.\n\nThey feel that the player is not ready for the pressure that continued media interest in him would bring.";
      if (disliked) return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your cautious reaction to recent praise of <%s - Player Name>{}.\n\nThey feel that the player is vastly over-rated by some sections of the media.";
      // Ambition of 16 or more with loyalty under 6 marks a player whose head could be turned.
      // Both are needed; ambition 18 with loyalty 6 moves on to the pressure test.
      if (ambition >= 16 && loyalty < 6) return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your cautious reaction to recent praise of <%s - Player Name>{}.\n\nThey feel that your words of wisdom will keep the player's attention focused on the club.";
      return pressure < 6 ? "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your cautious reaction to recent praise of <%s - Player Name>{}.\n\nThey feel that your words of wisdom will divert media attention from the player."
                          : "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your cautious reaction to recent praise of <%s - Player Name>{}.";
    }
    return "The {}<%s - Club Name (eg. Arsenal)>{} fans are pleased with your non reaction to recent praise of <%s - Player Name>{}.";
  }
  // Reached by the kinds without fixed texts. The person is passed on because the fans' view of
  // him may replace the row of the table.
  return open_supporters_body(r, person_branch, person);
}

// Kinds 33, 1 and praise return from their own blocks, with wording that depends on the sign of
// the level, the answer and whether the chairman is quoted. The reader matters from the team and
// person branches on, where some texts address the manager and others name him.
std::string board_body(const REACTION_ITEM& r, bool person_branch, bool quoted, bool reader_concerned) {
  const bool negative = r.level == 4 || r.level == 5 || r.level == 9;
  const int a = r.answer;
  if (r.kind == 33) {
    if (negative) {
      // Answers 1 and 3 are taken together, and answer 2, admitting the player's unhappiness,
      // stands apart. The favourable half below splits the same way.
      if (a != 2) return quoted ? "Chairman <%s - Chairman Name> is disappointed by the your defense of <%s - Staff Name>{} following his outburst to the press."
                                : "The board are disappointed by your defense of <%s - Staff Name>{} following his recent outburst to the press.";
      return quoted ? "Chairman <%s - Chairman Name> is disappointed by <%s - Staff Name>{s} recent outburst.\n\n<%s - Chairman Name Short> believes that your reaction to this outburst will further unsettle the player."
                    : "The board are disappointed by <%s - Staff Name>{s} recent outburst about his relationship with you.\n\nThey feel that you have encouraged further media speculation with your comments, and are worried that this may disrupt morale at the club.";
    }
    if (a != 2) return quoted ? "Chairman <%s - Chairman Name> is disappointed by <%s - Staff Name>{s} recent outburst.\n\n<%s - Chairman Name Short> believes that you are handling the matter correctly."
                              : "The board are disappointed by <%s - Staff Name>{s} recent outburst.\n\nThey believe that you are handling the matter correctly.";
    return quoted ? "Chairman <%s - Chairman Name> is disappointed by <%s - Staff Name>{s} recent outburst.\n\n<%s - Chairman Name Short> believes that you were right to admit that the player is unhappy currently, lying to the media would only have encouraged more speculation."
                  : "The board are disappointed by <%s - Staff Name>{s} recent outburst.\n\nThey believe that you were right to admit that the player is unhappy currently, lying to the media would only have encouraged more speculation.";
  }
  if (r.kind == 1) {
    if (negative) {
      if (!quoted) return "The board are worried by the rumours that <%s - Staff Name>{} is not settling in the area.";
      // The admission is held against the manager in this one case: unfavourable level, quoted
      // chairman and answer 2. The other answers leave the sentence about the rumours alone.
      return a == 2 ? "Chairman <%s - Chairman Name> is disappointed by the rumours that <%s - Staff Name>{} is not settling in the area.\n\n<%s - Chairman Name Short> believes that by admitting the player is unsettled you have attracted more media attention to the situation which will further unsettle the player."
                    : "Chairman <%s - Chairman Name> is disappointed by the rumours that <%s - Staff Name>{} is not settling in the area.";
    }
    return quoted ? "Chairman <%s - Chairman Name> is disappointed by the rumours that <%s - Staff Name>{} is not settling in the area.\n\n<%s - Chairman Short Name> is pleased with the way you have handled the media attention however."
                  : "The board is worried by the rumours that <%s - Staff Name>{} is not settling in the area.\n\nThey are happy with the way you have handled the media attention however.";
  }
  if (is_praise_kind(r.kind)) {
    if (negative) {
      if (a == 1) return quoted ? "Chairman <%s - Chairman Name> is disappointed by your handling of the media.\n\nHe believes that <%s - Staff Name>{} may get over-confident because of this treatment."
                                : "The board is worried that the media's praise of <%s - Staff Name>{} may make over-confident.";
      if (a == 2) return quoted ? "Chairman <%s - Chairman Name> is worried by your handling of the media.\n\nHe feels that by playing down the praise of <%s - Player Name>{}, you may have dented the players self-belief."
                                : "The board is a little worried by your handling of <%s - Staff Name>{}.\n\nHe feels that your words of caution will prevent <%s - Player Name> from expressing himself during matches.";
      return "The Board have indicated that they are worried that if you continue to ignore the media, they may turn on you.";
    }
    if (a == 1) {
      // The flags about the player are used in the chairman's words and not in the board's, so
      // this return comes first.
      if (!quoted) return "Board pleased by the media's recognition of <%s - Staff Name>{} ability.\n\nHe feels that your praise of the player will give him confidence.";
      // A man over 25 with key or first team status and professionalism above 14 is called a role
      // model. The next line asks for form, loyalty and professionalism. A player who meets both
      // gets the role model text because it is tested first.
      if (r.flags[0] && r.flags[3]) return "Chairman <%s - Chairman Name> is pleased by your handling of the media.\n\nHe believes that, as one of the senior members of our squad, <%s - Staff Name>{} is a role model for the younger players at this club.";
      if (r.flags[1] && r.flags[2] && r.flags[3]) return "Chairman <%s - Chairman Name> is pleased by your handling of the media.\n\nBoth on and off the pitch he believes that <%s - Staff Name>{} should be commended for his performance, attitude and loyalty to the club.";
      return "Chairman <%s - Chairman Name> is pleased by your handling of the media.\n\nHe believes that building up <%s - Staff Name>{} will improve the confidence of the player.";
    }
    if (a == 2) return quoted ? "Chairman <%s - Chairman Name> has indicated that he is pleased by your handling of the media.\n\nHe feels that your words of wisdom will prevent <%s - Player Name>{} from getting over-confident."
                              : "The board have indicated that they are pleased by your handling of the media.\n\nThey feel that your words of wisdom will prevent <%s - Player Name>{} from getting over-confident.";
    return "The Board have indicated that they are pleased that you have decided not to pander to the media.";
  }
  if (!person_branch) {
    // A reader who is not concerned and has no quoted chairman matches neither return and goes on
    // to the open body for the team.
    if (a == 3 && r.level == 3) {
      if (reader_concerned) return "The board of directors are reassured by your unwillingness to comment publicly about the club's chances of success.";
      if (quoted) return "{}<%s - Club Name eg Arsenal>{s} chairman <%s - Chairman Name> has spoken of his support for manager <%s - Manager Name>{s} unwillingness to be drawn over the club's chances of success this season.";
    }
    if (a == 3 && r.level == 4 && reader_concerned) return "The board of directors are a little surprised at your lack of comment regarding the club's fortunes.";
  } else if (!negative && r.level == 3 && a == 1 && reader_concerned) {
    // The kinds about conduct are settled first, quoted or not, because the two texts that follow
    // speak of performances or of praise.
    if (is_actions_kind(r.kind)) return "The board of directors are pleased at your defence of <%s - Staff Name>{s} recent actions.";
    if (!quoted)
      return r.random % 2 == 0 ? "We are pleased by your public backing of <%s - Staff Name>{} and feel confident that the player will repay the club for your praise in the future."
                               : "The board of directors are pleased by your defence of <%s - Staff Name>{s} recent performances and inform you that such displays of loyalty are sure to bear fruit in the future.";
  }
  return open_board_body(r, person_branch, quoted, reader_concerned);
}

bool club_in_europe(const CLUB* club) {
  // The club's nation leads to its continent. When no continent is found the club counts as
  // European, so the sentences about Europe stay available to it.
  const NATION* nation = nation_of(club);
  const CONTINENT* continent = continent_of(nation);
  return !continent || is_key(continent->id, idx::EUROPE);
}

const char* targets_sentence(const REACTION_ITEM& r) {
  // The remainder chooses among hope, a realistic possibility and raised expectations. It comes
  // from the stored confidence, so the sentence is the same at each reading.
  const int m = r.confidence % 3;
  static constexpr const char* kRaise = "\n\nThe board feel that in the light of your comments they can safely raise their expectations for the current season.";
  const bool europe = club_in_europe(r.club);
  // The bits are tried in order and the first that applies gives the one sentence. With targets
  // 0x006 and confidence 7501, 0x002 goes before 0x004 and 7501 % 3 is 1, so the text is about the
  // championship as a realistic possibility. Bit 0x001 outside Europe is passed over and the later
  // bits are tried.
  if ((r.targets & 0x001) && europe)
    return m == 0 ? "\n\nYour response gives the board hope that the club can push for a place in Europe next season."
           : m == 1 ? "\n\nAs a result of your optimism the board feel that European qualification is now a realistic possibility this season." : kRaise;
  if (r.targets & 0x002)
    return m == 0 ? "\n\nYour response gives the board hope that the club can push for the title this season."
           : m == 1 ? "\n\nAs a result of your optimism the board feel that the championship is a realistic possibility this season." : kRaise;
  if (r.targets & 0x004)
    return m == 0 ? "\n\nYour response gives the board hope that the club can push for promotion this season."
           : m == 1 ? "\n\nAs a result of your optimism the board feel that promotion is now a realistic possibility this season." : kRaise;
  if (r.targets & 0x008)
    return m == 0 ? "\n\nYour response gives the board hope that the club can push for a place in the playoffs this season."
           : m == 1 ? "\n\nAs a result of your optimism the board feel the playoffs are now a realistic possibility this season." : kRaise;
  if (r.targets & 0x010)
    return m == 0 ? "\n\nYour response gives the board hope that the club can stave off relegation this season."
           : m == 1 ? "\n\nAs a result of your optimism the board feel that survival is now a realistic possibility this season." : kRaise;
  if (r.targets & 0x400) {
    // The sentence about raised expectations names no competition, so it is returned before the
    // split between European and other clubs. After it, 0 and the other remainder are enough to
    // choose from.
    if (m == 2) return kRaise;
    if (europe)
      return m == 0 ? "\n\nYour response gives the board hope that the club can push for European honours this season."
                    : "\n\nAs a result of your optimism the board feel that European glory is now a realistic possibility this season.";
    return m == 0 ? "\n\nYour response gives the board hope that the club can push for continental honours this season."
                  : "\n\nAs a result of your optimism the board feel success on the continent is now a realistic possibility this season.";
  }
  // Targets with none of these bits set add nothing; the caller can append the empty text without
  // a test.
  return "";
}

const char* supporters_sentence(const REACTION_ITEM& r) {
  const int m = r.confidence % 3;
  // The fans comment on the manager himself at the two ends: confidence of at least 9501 with
  // level 2, or below 4250 with level 4 or 5. For 9501 the remainder by 3 is 0, giving the first
  // text; for 4000 it is 1, giving the second of the other group. Anything between, or at levels 3
  // and 9, adds no sentence.
  if (r.confidence >= 9501 && r.level == 2)
    return m == 0 ? "\n\nIt seems that <%s - Manager Name>{s} managerial performance has impressed the club's supporters who have the utmost confidence in his ability."
           : m == 1 ? "\n\nThe fans currently have the utmost respect for <%s - Manager Name>{s} ability to manage the club and hope that he will remain at the helm for as long as possible."
                    : "\n\nIt appears the fans appreciate that <%s - Manager Name>{s} understanding of the media is beneficial to the club's image both nationally and throughout the world.";
  if (r.confidence < 4250 && (r.level == 4 || r.level == 5))
    return m == 0 ? "\n\n<%s - Manager Name>{s} failure to handle the media appears to be undermining the fans' trust in him as manager of the club."
           : m == 1 ? "\n\nThe fans seem unconvinced that <%s - Manager Name>{} has what it takes to manage the club successfully in the future."
                    : "\n\n<%s - Manager Name>{s} managerial performance has failed to impress the club's supporters who appear to have little confidence in his ability.";
  return "";
}

void link_name(COMP_TEXT* text, const std::string& name, const STAFF* person) {
  // A name is linked when there is somebody to lead to and the name is shorter than the key size
  // of the text. The rest stay plain text; an empty name would give a link nothing to match.
  if (person && !name.empty() && name.size() < static_cast<std::size_t>(COMP_TEXT_KEY_SIZE))
    text->add_link(name.c_str(), LINK_PERSON, person->id);
}

// The seven things the board knows of the person.
void board_flags(const STAFF* s, const CLUB* club, int out[7]) {
  // The results are stored in the item as they stand on the day of the answer, so a later
  // birthday, transfer or change of form does not alter the text. The order of out is the order in
  // which read_reaction restores the flags and the texts index them.
  const PLAYER* p = player_data_of(s);
  const STAFF_CONTRACT* c = contract_with_club(s, club);
  // Without a contract at this club the status is 0, and the seniority flag then has no squad
  // status to rest on.
  const int status = c ? squad_status(*c) : 0;
  // The comparison needs an average even without statistics, and 6.8 stands in. The form is then
  // 0, so the flag for good form comes out false.
  const float avg = player_stats ? player_stats->average_match_rating(0) : 6.8f;
  const int form = p && player_stats ? player_stats->recent_form(p) : 0;
  out[0] = s->age > 25 && (status == SQUAD_STATUS_KEY || status == SQUAD_STATUS_FIRST_TEAM);
  // The recent form is set against five times the average rating. With an average of 6.8 the bar
  // is 34, so a form of 34 does not pass and 35 does.
  out[1] = form > 5 * avg;
  out[2] = s->loyalty > 14;
  out[3] = s->professionalism > 14;
  // Somewhat over four years. This flag makes the board speak of a player who has served the club
  // for many years when he is criticised.
  out[4] = current_date.days_between(s->club_job_date) > 1500;
  // The manager of contracts supplies the value when there is one, and otherwise the value stored
  // with the person is used. The flag needs more than 4500000.
  out[5] = (contract_manager ? contract_manager->compute_staff_value(s, club, 0, -1) : s->value) > 4500000;
  out[6] = p && p->current_ability > 140;
}
}  // namespace

// Writes the layout that read_reaction walks, group by group in the same order. The club must not
// be null, since its fields are read; the person may be null, which leaves out his names, his
// standing and the flags. Nothing is posted without a news store or for a club that has no human
// manager.
void post_press_reaction(int audience, const CLUB* club, const STAFF* person, int kind, uint8_t answer, int level,
                         int confidence_after, bool raised) {
  const STAFF* manager = manager_of(club);
  if (!news || !manager || !club_has_human_manager(club)) return;
  NEWS_ITEM item(kReactionNews, 0);
  item.set_param(0, audience);
  item.set_param(1, kind);
  item.set_param(2, answer);
  // Drawn once and kept in the item, so that the phrasing does not change each time the text is
  // built. The bodies use its parity.
  item.set_param(3, get_random(4));
  item.set_param(4, club->id);
  item.set_param(5, level);
  item.set_param(6, manager->id);
  item.set_param(7, manager->first_name);
  item.set_param(8, manager->second_name);
  item.set_param(9, manager->common_name);
  // The -1 is written even without a person, because read_reaction decides from it whether the
  // next four parameters are his.
  item.set_param(10, person ? person->id : -1);
  // From here the places depend on what went before, so each write moves the index. A parameter
  // added in the middle must be added at the same point in read_reaction.
  int8_t at = 11;
  if (person) {
    item.set_param(at++, person->first_name);
    item.set_param(at++, person->second_name);
    item.set_param(at++, person->common_name);
    const STAFF* chairman = staff_at(club->chairman);
    // 6 stands for a favourite, 7 for a disliked person and 8 for neither. The supporters' view
    // comes from the club, the board's from the chairman. A board without a chairman leaves it at
    // 8. A person who is both favoured and disliked counts as favoured.
    int standing = 8;
    if (audience == 0) standing = is_club_favoured_staff(person, club) ? 6 : is_club_disliked_staff(person, club) ? 7 : 8;
    else if (chairman) standing = is_favourite_person(person, chairman) ? 6 : is_disliked_person(person, chairman) ? 7 : 8;
    item.set_param(at++, standing);
  }
  // Left null for the supporters, so their items carry -1 and no chairman's names, and no chairman
  // can be quoted from them.
  const STAFF* chairman = audience == 1 ? staff_at(club->chairman) : nullptr;
  item.set_param(at++, chairman ? chairman->id : -1);
  if (chairman) {
    item.set_param(at++, chairman->first_name);
    item.set_param(at++, chairman->second_name);
    item.set_param(at++, chairman->common_name);
  }
  item.set_param(at++, confidence_after);
  const MANAGER_JOB* job = manager_manager ? manager_manager->job(club) : nullptr;
  item.set_param(at++, raised ? 1 : 0);
  // The slot exists only when the expectations were raised, matching the reader. A club without a
  // job record gets 0, and press_reaction_text then leaves out the sentence about targets.
  if (raised) item.set_param(at++, job ? job->expectation : 0);
  // The flags come last, so items without them have the same layout up to this point. They are for
  // the board's view of a person and are not worked out for the supporters.
  if (audience == 1 && person) {
    int flags[7];
    board_flags(person, club, flags);
    for (const int f : flags) item.set_param(at++, f);
  }
  news->add_for_club(&item, club);
}

// Part 0 asks for the headline and other values for the body. A null item or text gives 0 and
// leaves the text untouched; otherwise the old content is replaced and 1 is returned.
int press_reaction_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!item || !text) return 0;
  const REACTION_ITEM r = read_reaction(*item);
  const REACTION_NAMES names = reaction_names(r);
  // The one place that decides whether the texts are about the person or the team. Headline and
  // body get the same value, so they cannot disagree on the subject.
  const bool person_branch = r.person != -1 && !is_team_kind(r.kind);
  const STAFF* chairman = staff_at(r.chairman);
  const NON_PLAYER* chair_np = non_player_data_of(chairman);
  // A meddling chairman is quoted more readily: the remainder of his interference by 20 must reach
  // the remainder of the confidence by 5. Interference 12 and confidence 7503 give 12 against 3,
  // so he is quoted; interference 20 gives 0 against 3, and the board speaks instead. A remainder
  // of 4 or more is enough at every confidence. Without chairman data he is not quoted.
  const bool quoted = chair_np && (chair_np->interference % 20) >= (r.confidence % 5);
  const STAFF* reader = news_text_reader();
  // True when the reader is the manager who gave the answer. It selects the texts that say "you",
  // and lets the sentence about raised targets appear. With no reader the text is written for an
  // outsider.
  const bool concerned = reader && reader->id == r.manager;
  std::string out;
  if (part == 0) {
    out = fill_reaction(r.audience == 1 ? board_headline(r, person_branch, quoted) : supporters_headline(r, person_branch),
                        names, true);
  } else {
    // Looked up for his present attributes and the fans' view of him. The names in the text come
    // from the item, through reaction_names.
    const STAFF* person = staff_at(r.person);
    const std::string body = r.audience == 1 ? board_body(r, person_branch, quoted, concerned)
                                             : std::string(supporters_body(r, person_branch, person));
    out = fill_reaction(body.c_str(), names, false);
    // Kind 1, the rumours about settling in, ends with its body and takes no closing sentence for
    // either audience.
    if (r.kind != 1) {
      // The target sentences have no placeholders and are appended as they are, while the
      // supporters' ones name the manager and must go through fill_reaction. A placeholder added
      // to a target sentence would need the same treatment.
      if (r.audience == 1 && r.raised && r.targets != 0 && concerned) out += targets_sentence(r);
      else if (r.audience == 0) out += fill_reaction(supporters_sentence(r), names, false);
    }
  }
  text->clear();
  text->set_text(out.c_str());
  // Links are added after the text is set, matched by name. Both forms are registered for each
  // person because a body may use the full name first and the short one later. Forms that do not
  // occur in this text are offered as well.
  link_name(text, names.person_full, names.person);
  link_name(text, names.person_short, names.person);
  link_name(text, names.manager_full, names.manager);
  link_name(text, names.manager_short, names.manager);
  link_name(text, names.chairman_full, names.chairman);
  link_name(text, names.chairman_short, names.chairman);
  // The club is linked under the same short name that fill_reaction put into the text. An item
  // without a club, or a club with an empty short name, gets no link.
  if (r.club && !names.club.empty()) text->add_link(names.club.c_str(), LINK_CLUB, r.club->id);
  return 1;
}
