// The words of a club story, chosen anew for each reader: the club's own manager reads his
// answer as "you", a reader from the club's nation reads home news.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "comp/text_names.h"
#include "database/database.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "match/match_record.h"
#include "news/media.h"
#include "news/news_dispatch.h"
#include "news/press_names.h"
#include "news/record_entries.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {
constexpr const char* kClubStoryTextSource = "club_story_text";
constexpr int kNameClass = 100;
constexpr int kFirstKind = 60, kLastKind = 99;

// The item's values, each id checked against the world before any text is chosen.
struct CLUB_STORY {
  int variant = 0, kind = 0, answer = 0;
  bool assured = false, guarded = false;
  const CLUB* club = nullptr;
  const NATION* nation = nullptr;
  const COMP_RECORD* comp = nullptr;
  int32_t manager = -1, manager_names[3] = {-1, -1, -1};
  int32_t person = -1, person_names[3] = {-1, -1, -1};
  bool with_match = false;
  RECORD_MATCH match{};
  const CLUB* opponent = nullptr;
  int count = 0;
  bool holder = false;
  int shootout = 0;
};

bool valid_person(int32_t id) { return id == -1 || staff_at(id); }

// False for an item whose ids name nothing in the world, or whose kind is none of ours.
bool read_club_story(const NEWS_ITEM& item, CLUB_STORY* s) {
  s->variant = item.get_param(1);
  s->club = club_at(item.get_param(4));
  s->nation = nation_at(item.get_param(3));
  s->assured = item.get_param(5) != 0;
  s->guarded = item.get_param(6) != 0;
  s->comp = comp_at(item.get_param(7));
  s->kind = item.get_param(9);
  s->answer = item.get_param(10);
  s->manager = item.get_param(11);
  s->person = item.get_param(15);
  for (int i = 0; i < 3; ++i) {
    s->manager_names[i] = item.get_param(static_cast<int8_t>(12 + i));
    s->person_names[i] = item.get_param(static_cast<int8_t>(16 + i));
  }
  const int32_t flag = item.get_param(19);
  if (!s->club || !s->nation || s->club->nation != s->nation->id || !s->comp || s->kind < kFirstKind ||
      s->kind > kLastKind || s->answer < 0 || s->answer > 3 || !staff_at(s->manager) || !valid_person(s->person) ||
      (flag != 0 && flag != 1))
    return false;
  s->with_match = flag == 1;
  int k = 20;
  if (s->with_match) {
    unpack_match_record(&item, &k, &s->match);
    s->opponent = club_at(s->match.opponent);
    if (!s->opponent) return false;
    k = 31;
  }
  s->count = item.get_param(static_cast<int8_t>(k));
  s->holder = item.get_param(static_cast<int8_t>(k + 1)) != 0;
  s->shootout = item.get_param(static_cast<int8_t>(k + 8));
  const int32_t side = item.get_param(static_cast<int8_t>(k + 5));
  return side == -1 || club_at(side);
}

void link_field(COMP_TEXT* text, const char* field, std::size_t size, int32_t kind, int32_t target) {
  char key[COMP_TEXT_KEY_SIZE];
  if (strnlen(field, size) >= sizeof key) return;
  copy_field(key, sizeof key, field);
  press_link_words(text, key, kind, target);
}

// Headlines naming the club alone, by kind; the others are chosen in club_story_headline.
const char* plain_headline(int kind) {
  switch (kind) {
    case 60: return "Discontent at {}<%s - Club Name (eg. Brighton)>{}";
    case 61: return "{}<%s - Club Name (eg. Brighton)>{} supporters fury";
    case 62: return "{}<%s - Club Name (eg. Brighton)>{} slump continues";
    case 63: return "{}<%s - Club Name (eg. Brighton)>{} struggling";
    case 64: return "{}<%s - Club Name>{} promotion bid collapsing ?";
    case 67: return "Boring {}<%s - Club Name (eg. Brighton)>{}";
    case 80: return "{}<%s - Club Name (eg. Brighton)>{} beaten";
    case 81: return "{}<%s - Club Name (eg. Everton)>{} halt slide";
    case 91: return "{}<%s - Club Name (eg. Brighton)>{} expected to challenge";
    case 94: return "{}<%s - Club Name (eg. Brighton)>{} march on";
    case 95: return "{}<%s - Club Name (eg. Brighton)>{} tipped for promotion";
    case 96: return "{}<%s - Club Name (eg. Brighton)>{} climbing to safety";
    case 97: return "{}<%s - Club Name>{} tipped as outsiders";
    case 98: return "{}<%s - Club Name>{} expected to last pace";
    default: return nullptr;
  }
}

std::string club_story_headline(const CLUB_STORY& s, const TEXT_NAME& club, const std::string& person_short) {
  char out[256] = "";
  const bool named = s.person != -1;
  const int c = club.cls;
  if (const char* tmpl = plain_headline(s.kind)) {
    format_text(out, sizeof out, tmpl, c, c, club.text);
  } else if ((s.kind == 65 || s.kind == 93) && named) {
    format_text(out, sizeof out,
                s.kind == 65 ? "<%s - Staff Name> writes off {}<%s - Club Name>{} chances"
                             : "<%s - Staff Name> tips {}<%s - Club Name>{} for glory",
                c, c, person_short.c_str(), club.text);
  } else if (s.kind == 65 || s.kind == 93) {
    format_text(out, sizeof out,
                s.kind == 65 ? "Press write off {}<%s - Club Name>{} chances" : "Press tip {}<%s - Club Name>{} for glory",
                c, c, club.text);
  } else if ((s.kind == 66 || s.kind == 68) && s.variant == 0 && named) {
    format_text(out, sizeof out, "<%s - Staff Short Name> writes off {}<%s - Club Name (eg. Brighton)>{} chances", c, c,
                person_short.c_str(), club.text);
  } else if (s.kind == 66 || s.kind == 68) {
    format_text(out, sizeof out, "Press write off {}<%s - Club Name (eg. Brighton)>{} chances", c, c, club.text);
  } else if (s.kind == 82) {
    format_text(out, sizeof out, "<%s - Player Name> denied decent service ?", person_short.c_str());
  } else if (s.kind == 90) {
    format_text(out, sizeof out,
                s.club->id % 2 == 0 ? "Pundit tips {}<%s - Club Name>{} for glory"
                                    : "Press tip {}<%s - Club Name>{} as contenders",
                c, c, club.text);
  } else if (s.kind == 92) {
    const int64_t pick = (int64_t{s.club->id} + s.variant) % 3;
    if (pick == 0) {
      const CONTINENT* continent = continent_of(s.nation);
      char name[sizeof continent->name + 1] = "";
      if (continent) copy_field(name, sizeof name, continent->name);
      const int cc = continent ? continent->name_class : kNameClass;
      format_text(out, sizeof out,
                  "{}<%s - Club Name (eg. Brighton)>{} make their mark on {}<%s - continent eg Europe>{}", c, c, cc, cc,
                  club.text, name);
    } else {
      format_text(out, sizeof out,
                  pick == 1 ? "{}<%s - Club Name (eg. Brighton)>{} tipped for glory"
                            : "{}<%s - Club Name (eg. Brighton)>{} fly the flag",
                  c, c, club.text);
    }
  } else if (s.kind == 99) {
    format_text(out, sizeof out,
                s.variant == 0 ? "{}<%s - Club Name>{} title challenge in spotlight"
                               : "Press discuss {}<%s - Club Name>{} title credentials",
                c, c, club.text);
  }
  return out;
}

bool no_answer_kind(int kind) { return kind == 62 || kind == 80 || kind == 81 || kind == 94; }

// The manager's answer in his own words and in the press's, by kind and answer.
struct ANSWER_ROW {
  int kind, answer;
  const char* own;
  const char* other;
};
constexpr ANSWER_ROW kAnswerRows[] = {
    {60, 1, "You have told the press that the team has been unlucky recently and you expect results to improve soon.", "Manager <%s - Manager Name> has told the press that he understands the supporters frustrations but expects things to improve soon."},
    {60, 2, "You have told the press that you are very disappointed with the team's recent performances.", "Manager <%s - Manager Name> told the press that he is very disappointed with the teams recent performances."},
    {61, 1, "You have told a supporters' club meeting that the players are dedicated to the club.", "Manager <%s - Manager Name> has told the press that he expects the team to have better luck in future games."},
    {61, 2, "You have told the press that the players don't deserve to wear the club colours and you will be ringing the changes if their attitude doesn't change for the better.", "Manager <%s - Manager Name> has told the press that the players don't deserve to wear the club colours and he will be ringing the changes if their attitude doesn't change for the better."},
    {63, 1, "You have said that you believe your players have the ability to get the club out of trouble.", "Manager <%s - Manager Name> said that he believes that his players have the ability to get out of trouble by the end of the season."},
    {63, 2, "You have admitted that your side is unlilkely to escape the drop this year.", "Manager <%s - Manager Name> admitted that his side is unlikely to escape the drop this year."},
    {64, 1, "You have indicated your confidence in your team to last the pace.", "Manager <%s - Manager Name> said he had confidence in his team to last the pace."},
    {64, 2, "You have denied that your team is ready to challenge for promotion anyway.", "Manager <%s - Manager Name> denied that his team is ready to challenge for promotion anyway."},
    {65, 1, "You have indicated your confidence in your team to last the pace.", "Manager <%s - Manager Name> said he had confidence in his team to last the pace."},
    {65, 2, "You said you knew all along that your team was not ready to challenge this year.", "Manager <%s - Manager Name> said he knew all along that his team was not ready to challenge this year."},
    {66, 1, "You have told the press you are confident of challenging for the title.", "Manager <%s - Manager Name> told the press he is confident of challenging for the title."},
    {66, 2, "You have said you have no expectations for the coming season.", "Manager <%s - Manager Name> said he has no expectations for the coming season."},
    {67, 1, "You have told the press your team is in the process of development.", "Manager <%s - Manager Name> said that his team is still in the process of developing."},
    {67, 2, "You have agreed that your team needs to improve.", "Manager <%s - Manager Name> agreed that his team needs to improve."},
    {68, 1, "You have told the press you are confident in your players' ability.", "Manager <%s - Manager Name> told the press he is confident his team can mount a challenge."},
    {68, 2, "You have said you have no expectations for the coming tournament.", "Manager <%s - Manager Name> said he has no expectations for the coming tournament."},
    {90, 2, "You have denied that your team is ready to win the tournament.", "Manager <%s - Manager Name> denied his team are favourites for the coming tournament."},
    {91, 1, "You have said you expect your side to be challenging at the end of the season.", "Manager <%s - Manager Name> said he expects his side to be challenging for honours at the end of the season."},
    {91, 2, "You have said your team needs time to gel as a unit.", "Manager <%s - Manager Name> said his team needs time to gel as a unit."},
    {93, 1, "You have confirmed you are aiming for the title this coming season.", "Manager <%s - Manager Name> confirmed that he is aiming for the title this coming season."},
    {93, 2, "You have said talk of the title is ridiculous before the season has even begun.", "Manager <%s - Manager Name> said talk of the title is ridiculous before the season has even begun."},
    {95, 1, "You have indicated your confidence in your team to secure a promotion place.", "Manager <%s - Manager Name> proclaimed his confidence that his team will secure a promotion this season."},
    {95, 2, "You have denied your team are certainties for promotion this season.", "Manager <%s - Manager Name> denied that his team are certainties for promotion this season."},
    {96, 1, "You have said your team are merely showing their true qualities in recent games.", "Manager <%s - Manager Name> said his team heve been showing their true qualities in recent games."},
    {96, 2, "You have said your team are still in danger of relegation.", "Manager <%s - Manager Name> said his team are still in danger of relegation."},
    {97, 1, "You told the press you are quietly confident of your team's ability.", "Manager <%s - Manager Name> told the press he is quietly confident of his team's ability."},
    {97, 2, "You have denied that your team is ready to challenge for the title.", "Manager <%s - Manager Name> denied that his team is ready to challenge for the title."},
    {98, 2, "You have said talk of the title is premature at this stage of the season.", "Manager <%s - Manager Name> said talk of the title is premature at this stage of the season."},
    {99, 2, "You have denied that your team is ready to challenge for the title.", nullptr},
};

struct STORY_WORDS {
  TEXT_NAME club;
  std::string person_full, person_short, manager_full;
  bool reader_is_manager = false;
};

// The continent of the club's nation, with its class.
TEXT_NAME continent_name(const NATION* nation) {
  TEXT_NAME n;
  n.cls = kNameClass;
  if (const CONTINENT* c = continent_of(nation)) {
    copy_field(n.text, sizeof n.text, c->name);
    n.cls = c->name_class;
  }
  return n;
}

// The sentence telling the manager's answer; empty before he answers and for the stories
// that take none.
std::string club_story_answer(const CLUB_STORY& s, const STORY_WORDS& w) {
  if (s.answer == ANSWER_NONE || no_answer_kind(s.kind)) return "";
  char out[512] = "";
  if (s.answer == ANSWER_NO_COMMENT) {
    if (s.kind == 61 && s.club->id % 3 == 0)
      return s.club->id % 4 == 0
                 ? "A spokesman for the supporters' club stated afterwards that the fans have every right to vent their feelings if the players fail to show sufficient commitment on the pitch."
                 : "A spokeswoman for the supporters' club stated afterwards that the fans have every right to vent their feelings if the players fail to show sufficient commitment on the pitch.";
    return w.reader_is_manager ? "You have decided to ignore this news report." : "";
  }
  const bool positive = s.answer == ANSWER_POSITIVE;
  const char* manager = w.manager_full.c_str();
  if (s.kind == 82) {
    const char* player = w.person_short.c_str();
    if (w.reader_is_manager && positive) return "You have agreed that the team is to blame for his lack of chances.";
    if (w.reader_is_manager)
      format_text(out, sizeof out, "You have denied that the team is responsible and blamed <%s - Player name> instead.",
                  player);
    else if (positive)
      format_text(out, sizeof out,
                  "Manager <%s - Manager Name> agreed the team is to blame for <%s - Player name>{s} lack of chances.",
                  kNameClass, manager, player);
    else
      format_text(out, sizeof out,
                  "Manager <%s - Manager Name> denied that the team was responsible and blamed <%s - Player name> instead.",
                  manager, player);
    return out;
  }
  if (s.kind == 92) {
    const TEXT_NAME continent = continent_name(s.nation);
    const int cc = continent.cls;
    const char* tmpl =
        w.reader_is_manager
            ? (positive ? (s.holder ? "You have indicated your ambition is to conquer {}<%s - continent eg Europe>{} again this season."
                                    : "You have indicated your ambition is to conquer {}<%s - continent eg Europe>{} this season.")
                        : (s.holder ? "You have denied that your team is equipped to conquer {}<%s - continent eg Europe>{} again this season."
                                    : "You have denied that your team is ready to conquer {}<%s - continent eg Europe>{} this season."))
            : (positive ? (s.holder ? "Manager <%s - Manager Name> indicated he intends to conquer {}<%s - continent eg Europe>{} again this season."
                                    : "Manager <%s - Manager Name> indicated his ambition is to conquer {}<%s - continent eg Europe>{} this season.")
                        : (s.holder ? "Manager <%s - Manager Name> denied that his players are equipped to conquer {}<%s - continent eg Europe>{} again this season."
                                    : "Manager <%s - Manager Name> denied that his players are ready to conquer {}<%s - continent eg Europe>{} this season."));
    if (w.reader_is_manager) format_text(out, sizeof out, tmpl, cc, cc, continent.text);
    else format_text(out, sizeof out, tmpl, cc, cc, manager, continent.text);
    return out;
  }
  const char* own = nullptr;
  const char* other = nullptr;
  for (const ANSWER_ROW& row : kAnswerRows)
    if (row.kind == s.kind && row.answer == s.answer) {
      own = row.own;
      other = row.other;
    }
  if (positive && s.kind == 90) {
    own = "You have indicated your confidence in your team to win the tournament.";
    other = s.assured ? "Manager <%s - Manager Name> has told the press that he is confident his team will win the tournament."
                      : "Manager <%s - Manager Name> indicated to the press that he expects his team to be in the frame at the end of the tournament.";
  } else if (positive && s.kind == 98) {
    own = s.holder ? "You have told the press you are confident of retaining the title."
                   : "You have told the press you are confident of winning the title.";
    other = "Manager <%s - Manager Name> has told the press that he is confident his team will win the championship this season.";
  } else if (positive && s.kind == 99) {
    own = "You have indicated to the press that you expect your side to be in the running for the title at the end of the season.";
    other = s.assured ? "Manager <%s - Manager Name> has told the press that he is confident his team will win the championship this season."
                      : "Manager <%s - Manager Name> indicated to the press that he expects his team to be in the running for the title at the end of the season.";
  } else if (s.kind == 99) {
    other = s.assured ? "Manager <%s - Manager Name> has told the press that while he believes his team is not yet ready to win the championship this season, next season is a different matter."
            : s.guarded ? "Manager <%s - Manager Name> has told the press he believes his team is still developing and are not ready to take centre stage at this time."
                        : nullptr;
  }
  if (w.reader_is_manager) return own ? own : "";
  if (!other) return "";
  format_text(out, sizeof out, other, manager);
  return out;
}

// The match as the stories tell it: the larger score first.
std::string score_text(const RECORD_MATCH& m) {
  char out[16];
  std::snprintf(out, sizeof out, "%d-%d", std::max(m.goals_for, m.goals_against), std::min(m.goals_for, m.goals_against));
  return out;
}

// An unbeaten run ended by a defeat.
std::string unbeaten_run_ended(const CLUB_STORY& s, const STORY_WORDS& w, const TEXT_NAME& rival) {
  const int margin = s.match.goals_against - s.match.goals_for;
  const int form = margin > 3 ? 2 : s.match.goals_for + s.match.goals_against >= 6 ? 1 : 0;  // margin, thrilling, plain
  const bool named = s.person != -1;
  const std::string score = score_text(s.match);
  const int c = w.club.cls, o = rival.cls;
  const char* player = w.person_full.c_str();
  char out[768] = "";
  if (s.variant == 1) {
    static constexpr const char* kForms[] = {
        "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team (eg Wigan)>{} overcame them <%s - score (eg 2-0)>.",
        "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team (eg Wigan)>{} overcame them in a <%s - score (eg 4-3)> thriller.",
        "After going <%d number (eg 7)> games unbeaten, {}<%s - Club Name (eg. Everton)>{} have finally lost as {}<%s - opposition team (eg Wigan)>{} trounced them <%s - score (eg 4-0)>."};
    format_text(out, sizeof out, kForms[form], c, c, o, o, s.count, w.club.text, rival.text, score.c_str());
    std::string text = out;
    if (named) {
      format_text(out, sizeof out,
                  "\n\n{}<%s - opposition team 2(eg Wigan)>{s} victory was inspired by a fine performance from <%s - player name>.",
                  o, o, rival.text, player);
      text += out;
    }
    return text;
  }
  if (s.variant == 0 && named) {
    static constexpr const char* kForms[] = {
        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after being beaten <%s - score (eg 2-0)> by {an}<%s - player name> inspired {}<%s - opposition team (eg Wigan)>{}.",
        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end in thrilling fashion after being beaten <%s - score (eg 4-3)> by {an}<%s - player name> inspired {}<%s - opposition team (eg Wigan)>{}.",
        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after being hammered <%s - score (eg 4-0)> by {an}<%s - player name> inspired {}<%s - opposition team (eg Wigan)>{}."};
    format_text(out, sizeof out, kForms[form], c, c, kNameClass, o, o, w.club.text, s.count, score.c_str(), player,
                rival.text);
    return out;
  }
  if (s.variant == 0) {
    static constexpr const char* kForms[] = {
        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after being beaten <%s - score (eg 2-0)> by {}<%s - opposition team (eg Wigan)>{}.",
        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after a thrilling <%s - score (eg 4-3)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}.",
        "{}<%s - Club Name (eg. Everton)>{s} unbeaten run of <%d number (eg 7)> games has come to an end after being trounced <%s - score (eg 4-0)> by {}<%s - opposition team (eg Wigan)>{}."};
    format_text(out, sizeof out, kForms[form], c, c, o, o, w.club.text, s.count, score.c_str(), rival.text);
    return out;
  }
  static constexpr const char* kForms[] = {
      "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a <%s - score (eg 2-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}",
      "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a thrilling <%s - score (eg 4-3)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}",
      "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a convincing <%s - score (eg 4-0)> defeat at the hands of {}<%s - opposition team (eg Wigan)>{}",
      "{}<%s - Club Name (eg. Everton)>{s} <%d number (eg 7)> game unbeaten run has finally come to an end after a <%s - score (eg 4-0)> hammering by {}<%s - opposition team (eg Wigan)>{}"};
  // The hammering takes the place of the convincing defeat when a player is named.
  const int pick = named && form == 2 ? 3 : form;
  format_text(out, sizeof out, kForms[pick], c, c, o, o, w.club.text, s.count, score.c_str(), rival.text);
  std::string text = out;
  if (named) {
    format_text(out, sizeof out, " for whom <%s - player name> put in a fine individual performance.", player);
    text += out;
  } else {
    text += ".";
  }
  return text;
}

// A winless run ended by a win.
std::string winless_run_ended(const CLUB_STORY& s, const STORY_WORDS& w, const TEXT_NAME& rival) {
  const bool named = s.person != -1;
  const std::string score = score_text(s.match);
  const int c = w.club.cls, o = rival.cls;
  const char* player = w.person_full.c_str();
  char out[768] = "";
  if (s.variant == 1 && named) {
    format_text(out, sizeof out,
                "Man of the match <%s - Player Name> inspired {}<%s - Club Name (eg. Everton)>{} to a <%s - score (eg 4-0)> win over {}<%s - opposition team (eg Wigan)>{}, ending his side's run of <%d number (eg 7)> games without a win.",
                c, c, o, o, player, w.club.text, score.c_str(), rival.text, s.count);
    return out;
  }
  if (s.variant == 1) {
    format_text(out, sizeof out,
                "{}<%s - Club Name (eg. Everton)>{} have halted a run of <%d number (eg 7)> games without a win with a <%s - score (eg 4-0)> defeat of {}<%s - opposition team (eg Wigan)>{}.",
                c, c, o, o, w.club.text, s.count, score.c_str(), rival.text);
    return out;
  }
  if (s.variant == 0)
    format_text(out, sizeof out,
                "{}<%s - Club Name (eg. Everton)>{s} run of <%d number (eg 7)> games without a win has ended after they defeated {}<%s - opposition team (eg Wigan)>{} <%s - score (eg 4-0)>.",
                c, c, o, o, w.club.text, s.count, rival.text, score.c_str());
  else
    format_text(out, sizeof out,
                "{}<%s - Club Name (eg. Everton)>{} defeated {}<%s - opposition team (eg Wigan)>{} <%s - score (eg 4-0)> to halt a run of <%d number (eg 7)> games without a win.",
                c, c, o, o, w.club.text, rival.text, score.c_str(), s.count);
  std::string text = out;
  if (named) {
    format_text(out, sizeof out,
                s.variant == 0 ? "\n\nMan of the match <%s - Player Name> said the players were looking forward to building on the victory in the next match."
                               : "\n\n<%s - Player Name> was instrumental in their long awaited victory.",
                player);
    text += out;
  }
  return text;
}

// The story itself, by kind; the runs ended need their match.
std::string club_story_paragraph(const CLUB_STORY& s, const STORY_WORDS& w) {
  TEXT_NAME rival;
  if (s.opponent) {
    copy_field(rival.text, sizeof rival.text, s.opponent->long_name);
    rival.cls = s.opponent->long_name_class;
  }
  if (s.kind == 80 && s.with_match) return unbeaten_run_ended(s, w, rival);
  if (s.kind == 81 && s.with_match) return winless_run_ended(s, w, rival);
  return "";
}
}  // namespace

int MEDIA::club_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!item || !text) return 0;
  CLUB_STORY s;
  if (!read_club_story(*item, &s)) {
    report_failure(kClubStoryTextSource, 1, "a club story names nothing of the world");
    return 0;
  }
  STORY_WORDS w;
  w.club = club_text_name(s.club);
  if (s.person != -1) {
    w.person_full = press_name_of(s.person_names, s.person, 1);
    w.person_short = press_name_of(s.person_names, s.person, 5);
  }
  w.manager_full = press_name_of(s.manager_names, s.manager, 1);
  const STAFF* reader = news_text_reader();
  w.reader_is_manager = reader && reader->id == s.manager;
  text->clear();
  if (part == 0) {
    text->set_text(club_story_headline(s, w.club, w.person_short).c_str());
    press_link_words(text, w.club.text, LINK_CLUB, s.club->id);
    return 1;
  }
  const std::string body = club_story_paragraph(s, w) + "\n\n" + club_story_answer(s, w);
  text->set_text(body.c_str());
  if (const STAFF* person = press_still_named(s.person, s.person_names)) {
    press_link_words(text, w.person_full.c_str(), LINK_PERSON, person->id);
    press_link_words(text, w.person_short.c_str(), LINK_PERSON, person->id);
  }
  if (const STAFF* manager = press_still_named(s.manager, s.manager_names))
    press_link_words(text, w.manager_full.c_str(), LINK_PERSON, manager->id);
  if (s.with_match) {
    const RECORD_MATCH& m = s.match;
    if (match_stats_store && m.stored_match >= 0 &&
        match_stats_store->is_match_of(m.stored_match, m.club, m.opponent, m.date.get_day_of_year(), m.date.get_year()))
      press_link_words(text, score_text(m).c_str(), LINK_MATCH, m.stored_match);
    link_field(text, s.opponent->long_name, sizeof s.opponent->long_name, LINK_CLUB, s.opponent->id);
  }
  link_field(text, s.comp->name, sizeof s.comp->name, LINK_COMPETITION, s.comp->id);
  link_field(text, s.comp->short_name, sizeof s.comp->short_name, LINK_COMPETITION, s.comp->id);
  link_field(text, s.club->short_name, sizeof s.club->short_name, LINK_CLUB, s.club->id);
  link_field(text, s.club->long_name, sizeof s.club->long_name, LINK_CLUB, s.club->id);
  if (const CLUB* team = nation_national_team(s.nation)) {
    link_field(text, s.nation->name, sizeof s.nation->name, LINK_CLUB, team->id);
    link_field(text, s.nation->short_name, sizeof s.nation->short_name, LINK_CLUB, team->id);
    for (const int form : {22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) {
      char word[NATIONALITY_WORD_MIN + 14] = "";
      if (nationality_word(s.nation, word, sizeof word, form)) press_link_words(text, word, LINK_CLUB, team->id);
    }
  }
  return 1;
}
