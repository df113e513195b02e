// The board's words after a match (news 5004) and the supporters' protest (6018).
#include <cstdio>
#include <cstring>
#include <string>

#include "comp/comp.h"
#include "comp/friendly.h"
#include "comp/league.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "news/news_item.h"
#include "news/record_entries.h"
#include "people/job_texts.h"
#include "people/manager_manager.h"
#include "platform/comp_text.h"
#include "text/format.h"

namespace {

using job_texts::CLUB_WORDS;
using job_texts::NAMED;
// Size of the text buffers below, except the short one for the score. When the main sentence and a
// second paragraph are joined, what goes past 1599 characters is cut off.
constexpr int kReactionOut = 1600;

// How a sentence goes on after the board's words.
enum class Shape : uint8_t {
  // board_match_reaction_body appends both closing names to these words, so the words themselves
  // must stop just before the opponent.
  plain,        // ... {opponent} in the {competition}.
  // Only the opponent and the full stop are appended here, because the words already hold the
  // competition marker.
  competition,  // the competition is named before the opponent: ... {competition} ... {opponent}.
  // As with two_legs, the words carry both names and their own full stop, so nothing is appended.
  // A new row of either shape has to be a whole sentence.
  exit,         // ... {opponent} despite the two-legged exit from the {competition}.
  two_legs,     // the opponent is named inside: ... {opponent} over two legs in the {competition}.
};

struct MAIN_SENTENCE {
  // Whole flag values that are compared for equality, not masks: 0x401 picks the first row, while
  // 0x409 picks none even though it contains the same bits.
  uint16_t a, b;           // b 0: one value
  const char* competitive;  // the words after the board
  // Null and "" differ. With null, a friendly takes the competitive words and ends in "in today's
  // friendly."; with "", it is treated like any other match and gets the competitive words with
  // the ending of the shape.
  const char* friendly;     // null: the competitive words in friendly form; "" none
  Shape shape;
};

// format_reaction finds these markers by their opening text ("<%s - score", "<%s - Competition",
// "<%s - Club eg") to decide which values to pass. A changed marker text must be changed there
// too. The braces around a club or competition each take the class of that name, hence two class
// values per name.
#define SCORE "<%s - scoreline eg 2-1>"
#define COMP "{}<%s - Competition eg Premier League>{}"
#define OPP "{}<%s - Club eg Torino>{}"
// The rows are searched from the top and the first match wins, so a flag value should stand in one
// row only. Rows of shape plain or competition end without a full stop, because the opponent still
// follows.
constexpr MAIN_SENTENCE kSentences[] = {
    {0x401, 0x501, "are disappointed with the performance shown against",
     "are disappointed with the performance in the " SCORE " friendly draw against", Shape::plain},
    {0x402, 0x502, "are disappointed with the level of performance shown against",
     "are disappointed with the level of performance in the " SCORE " friendly draw against", Shape::plain},
    {0x408, 0x4a0, "are very happy with the performance against", nullptr, Shape::plain},
    {0x608, 0x6a0, "are very happy with the performance against", nullptr, Shape::plain},
    {0x420, 0x620, "are pleased with the performance against", nullptr, Shape::plain},
    {0x441, 0x541, "are very disappointed with the performance in the local derby against", nullptr, Shape::plain},
    {0x442, 0x542, "are disappointed with the performance during the " SCORE " local derby result against", nullptr,
     Shape::plain},
    {0x444, 0x544, "are a little disappointed by the performance in the " SCORE " derby draw against", nullptr,
     Shape::plain},
    {0x448, 0x648, "are delighted with the performance in the derby against", nullptr, Shape::plain},
    {0x450, 0x650, "are satisfied with the performance in the derby match against", nullptr, Shape::plain},
    {0x460, 0x660, "are very pleased with the performance in the derby against", nullptr, Shape::plain},
    {0x481, 0x581, "are somewhat disappointed with the performance against", nullptr, Shape::plain},
    {0x482, 0x582, "are disappointed with the performance in the match against", nullptr, Shape::plain},
    {0x484, 0x584, "are a little disappointed by the performance during the " SCORE " draw with", nullptr, Shape::plain},
    {0x488, 0x688, "are delighted with the performance against",
     "are delighted with the performance during the " SCORE " draw with", Shape::plain},
    {0x808, 0xa08, "are absolutely delighted with the magnificent " SCORE " " COMP " victory over", "",
     Shape::competition},
    {0x810, 0xa10, "are pleased with the " SCORE " " COMP " win against", "", Shape::competition},
    {0x820, 0xa20, "are delighted with the excellent " SCORE " " COMP " victory over", "", Shape::competition},
    {0x848, 0xa48, "are absolutely delighted with the magnificent " SCORE " derby victory over", nullptr, Shape::plain},
    {0x850, 0xa50, "are pleased with the " SCORE " derby victory over", nullptr, Shape::plain},
    {0x860, 0xa60, "are delighted with the excellent " SCORE " derby victory over", nullptr, Shape::plain},
    {0x888, 0xa88, "are absolutely delighted with the magnificent " SCORE " victory over", nullptr, Shape::plain},
    {0x890, 0xa90, "are pleased with the " SCORE " victory over", "are pleased with the " SCORE " friendly victory over",
     Shape::plain},
    {0x8a0, 0xaa0, "are delighted with the excellent " SCORE " victory over", nullptr, Shape::plain},
    {0x948, 0, "are pleased with the magnificent " SCORE " derby victory over " OPP
               " despite the two-legged exit from the " COMP ".", "", Shape::exit},
    {0x988, 0, "are pleased with the magnificent " SCORE " victory over " OPP
               " despite the two legged exit from the " COMP ".", "", Shape::exit},
    {0x1001, 0x1101, "are upset at the manner of our " SCORE " defeat against", nullptr, Shape::plain},
    {0x1002, 0x1102, "are unhappy with the performance shown in the " SCORE " " COMP " defeat against", "",
     Shape::competition},
    {0x1008, 0, "recognise the excellent team performance shown in losing " SCORE " to",
     "recognise the excellent team performance despite losing " SCORE " to", Shape::plain},
    {0x1020, 0x1120, "recognise the valiant team performance shown in losing " SCORE " to", nullptr, Shape::plain},
    {0x1041, 0x1141, "are disgusted at the manner of our shambolic " SCORE " derby defeat against",
     "are disgusted at the manner of our lame " SCORE " derby defeat at the hands of", Shape::plain},
    {0x1042, 0x1142, "are very unhappy with the performance in losing the derby " SCORE " against", nullptr, Shape::plain},
    {0x1044, 0x1144, "are unhappy with the performance in losing the derby " SCORE " against", nullptr, Shape::plain},
    {0x1048, 0x1148, "recognise the excellent team performance despite losing the derby " SCORE " against", nullptr,
     Shape::plain},
    {0x1060, 0x1160, "recognise the fine team performance despite losing the derby " SCORE " against", nullptr,
     Shape::plain},
    {0x1081, 0x1181, "are furious at the manner of our " SCORE " capitulation against", nullptr, Shape::plain},
    {0x1082, 0x1182, "are very unhappy with the performance in losing " SCORE " to rivals", nullptr, Shape::plain},
    {0x1084, 0x1184, "are unhappy with the performance in losing " SCORE " to rivals", nullptr, Shape::plain},
    {0x1088, 0x1188, "recognise the excellent team performance despite losing " SCORE " to great rivals",
     "recognise the excellent team performance despite losing " SCORE " against rivals", Shape::plain},
    {0x10a0, 0x11a0, "recognise the fine team performance despite losing " SCORE " to great rivals", nullptr,
     Shape::plain},
    {0x1208, 0, "are delighted to have beaten " OPP " over two legs in the " COMP ".", "", Shape::two_legs},
    {0x1220, 0, "are pleased with the two-legged win over", "", Shape::plain},
    {0x1248, 0, "are delighted with the excellent team performance shown in beating derby rivals", "", Shape::plain},
    {0x1260, 0, "are pleased with the two-legged derby victory over", "", Shape::plain},
    {0x1288, 0, "are delighted with the excellent team performance shown in beating " OPP " over two legs in the " COMP
                ".", "", Shape::two_legs},
    {0x12a0, 0, "are pleased with the two-legged derby victory over rivals", "", Shape::plain},
};
#undef SCORE
#undef COMP
#undef OPP

// Finds the row whose a or b equals the flags. Null is an ordinary result: the caller then words
// the sentence from the goals alone.
const MAIN_SENTENCE* sentence_for(uint16_t flags) {
  // The test for b 0 keeps flags of 0 from matching a row that has just one value; without it they
  // would pick the 0x948 row about a two-legged exit.
  for (const MAIN_SENTENCE& s : kSentences)
    if (s.a == flags || (s.b != 0 && s.b == flags)) return &s;
  return nullptr;
}

// A name with the class its braces need. The defaults give an empty name rather than a null
// pointer, which matters for a competition that can't be found, since the name is later read with
// strstr and [0].
struct NAME_WORDS {
  const char* name = "";
  int cls = 0;
};

// The template whole, with the board's words first and the values in template order: the
// scoreline when the template has one, then the opponent and the competition as they come.
void format_reaction(char* out, std::size_t size, const std::string& tmpl, const char* board, const char* score,
                     const NAME_WORDS& opp, const NAME_WORDS& comp) {
  // The values passed must agree with the template in number, kind and order. All brace classes go
  // first, in the order of the braces, and then the text values in the order of their markers. The
  // position of each marker therefore picks one of the calls below.
  const char* t = tmpl.c_str();
  const bool scored = std::strstr(t, "<%s - score") != nullptr;
  const char* o = std::strstr(t, "<%s - Club eg");
  const char* c = std::strstr(t, "<%s - Competition");
  // The competition comes first, as in "2-1 Premier League victory over Torino": the classes are
  // those of the competition and then the opponent, and the names follow in the same order after
  // board and score.
  if (o && c && c < o) {
    if (scored)
      format_text(out, size, t, comp.cls, comp.cls, opp.cls, opp.cls, board, score, comp.name, opp.name);
    else
      format_text(out, size, t, comp.cls, comp.cls, opp.cls, opp.cls, board, comp.name, opp.name);
  } else if (o && c) {
    if (scored)
      format_text(out, size, t, opp.cls, opp.cls, comp.cls, comp.cls, board, score, opp.name, comp.name);
    else
      format_text(out, size, t, opp.cls, opp.cls, comp.cls, comp.cls, board, opp.name, comp.name);
  } else if (scored) {
    // No competition marker, as in the friendly wordings that name only the opponent; the
    // competition's class and name must then be left out altogether.
    format_text(out, size, t, opp.cls, opp.cls, board, score, opp.name);
  } else {
    format_text(out, size, t, opp.cls, opp.cls, board, opp.name);
  }
}


// The sentence about the named players: praise after a win (one to three of them), blame
// for the first after a defeat.
std::string players_sentence(const BOARD_REACTION& r) {
  // Stays empty when the goals are level, and the caller then adds no second paragraph.
  char out[kReactionOut] = "";
  // Counts the players found and also serves as the next free place in names, so gaps close up: if
  // only the third id leads to a person, he becomes names[0] and the sentence for one player is
  // used.
  int named = 0;
  std::string names[3];
  for (int i = 0; i < 3; ++i)
    if (const STAFF* p = staff_at(r.players[i])) names[named++] = job_texts::staff_name(p);
  if (named == 0) return {};
  // The result is read from the goals, not from r.won.
  const bool won = r.goals > r.goals_against;
  const bool lost = r.goals < r.goals_against;
  if (lost) {
    static const char* const kBlame[] = {
        "We believe that the inadequate performance of <%s - Staff Name (eg. Tom Brackley)>{} was one of the reasons for "
        "this loss.",
        "We feel that the poor performance of <%s - Staff Name (eg. Tom Brackley)>{} was one of the reasons for this "
        "loss.",
        "This match justified our view that <%s - Staff Name (eg. Tom Brackley)>{} shouldn't be in the squad.",
        "We blame <%s - Staff Name (eg. Tom Brackley)>{s} lack of effort for contributing to this loss."};
    format_text(out, sizeof out, kBlame[r.wording & 3], 100, names[0].c_str());
  } else if (won) {
    if (named == 1) {
      // The last two lines are alike, so the table has an entry for each index from 0 to 3 and
      // that line comes up for both 2 and 3.
      static const char* const kPraise[] = {
          "We felt that <%s - Staff Name (eg. Tom Brackley)> put in another solid performance.",
          "We noted that <%s - Staff Name (eg. Tom Brackley)> had a tremendous match.",
          "We thought that <%s - Staff Name (eg. Tom Brackley)> was inspirational during the match.",
          "We thought that <%s - Staff Name (eg. Tom Brackley)> was inspirational during the match."};
      format_text(out, sizeof out, kPraise[r.wording & 3], names[0].c_str());
    } else if (named == 2) {
      // With two or three names there is one fixed sentence and r.wording plays no part.
      format_text(out, sizeof out,
                  "We believe that <%s - Staff Name (eg. Tom Brackley)> and <%s - Staff Name (eg. Ian Pelham)> helped "
                  "craft the victory.",
                  names[0].c_str(), names[1].c_str());
    } else {
      format_text(out, sizeof out,
                  "We believe that <%s - Staff Name (eg. Tom Brackley)>, <%s - Staff Name (eg. Neil Ashdown)> and <%s - "
                  "Staff Name (eg. Dobbo)> were influential in ensuring the victory.",
                  names[0].c_str(), names[1].c_str(), names[2].c_str());
    }
  }
  return out;
}

// The league run's sentence, when the run and the table call for one.
const char* run_sentence(const BOARD_REACTION& r) {
  // Only a run of exactly 2 or -2 in a league match has a sentence; in all other cases null lets
  // the caller turn to the players instead.
  if (!r.league) return nullptr;
  if (r.run == 2) {
    // Praise needs a position from three places above the expected one down to the expected one
    // itself. With 5 expected that is 2 to 5; a side in 1st or 6th gets no sentence here.
    if (r.expected >= r.position && r.position > r.expected - 4)
      return "We are very impressed with the way that the team is performing at the moment.";
    return nullptr;
  }
  // From here on the run is -2. An outcome with a larger number than the expected one also ends
  // the search without a warning.
  if (r.run != -2 || r.expected < r.outcome) return nullptr;
  // The harshest warning is tested first and takes positions at least five places below the
  // expected one: with 5 expected, from 10th down. This holds even inside the relegation places,
  // so the order of the tests matters.
  if (r.position > r.expected + 4) return "If this losing run isn't turned around soon we may have to look for a new manager.";
  // Covers the positions from three above to four below the expected one, 2 to 9 when 5 is
  // expected. A side placed higher still hears nothing about its losing run.
  if (r.position > r.expected - 4) {
    // Null when there is no club or its division yields no league; the test below then falls
    // through to the milder sentence.
    LEAGUE* league = r.club ? as_league_comp(comp_object(r.club->division)) : nullptr;
    const MANAGER_JOB* j = manager_manager ? manager_manager->job(r.club) : nullptr;
    // Relegation is mentioned only if the job's expectation has bit 0x0020 and the side stands in
    // the bottom places. With 20 teams and 3 bottom places that means a position above 17; a side
    // expected 16th and lying 18th gets this sentence, since 18 isn't above 16 + 4.
    if (j && (j->expectation & 0x0020) && league && league->has_bottom_places() &&
        r.position > league->team_count - league->bottom_places)
      return "We are in danger of getting relegated unless results improve soon.";
    return "We are in danger of losing our good league position unless results improve soon.";
  }
  return nullptr;
}

}  // namespace

// Builds the sentence in out and hands it to text, which may be null if only the result is wanted.
// True means the flags had a row in the table; false means a general sentence was used, but the
// text is filled in that case as well.
bool MANAGER_MANAGER::board_match_reaction_body(const BOARD_REACTION& r, COMP_TEXT* text) {
  char out[kReactionOut] = "", board[kReactionOut] = "", score[16] = "";
  const CLUB_WORDS opp_words = job_texts::club_words(r.opponent ? r.opponent->id : -1, true);
  const NAME_WORDS opp{opp_words.name, opp_words.cls};
  const COMP_RECORD* record = comp_at(r.competition);
  // Stays empty if the competition isn't found, which also keeps the link to it from being added.
  NAME_WORDS comp;
  if (record) comp = {record->name, record->name_class};
  // A national side speaks through its football association, a club through its board of
  // directors. The finished phrase is then the first text value of every main sentence.
  if (is_national_team(r.club)) {
    const CLUB_WORDS fa = job_texts::fa_words(r.club);
    format_text(board, sizeof board, "The {}<%s - nationality eg French>{} Football Association", fa.cls, fa.cls, fa.name);
  } else {
    const CLUB_WORDS own = job_texts::club_words(r.club ? r.club->id : -1, true);
    format_text(board, sizeof board, "The {}<%s - club name eg Juventus>{} board of directors", own.cls, own.cls, own.name);
  }
  // Shared ending for all three ways out. It captures by reference and reads out when called, so
  // out must hold the final text by then.
  auto done = [&](bool found) {
    if (text) {
      text->set_text(out);
      if (r.club) job_texts::link_club(text, job_texts::club_words(r.club->id, true));
      job_texts::link_club(text, opp_words);
      // The link is added only if the name really occurs in the text, as a friendly's wording can
      // leave it out. The test for an empty name is needed because strstr finds an empty string in
      // any text.
      if (record && comp.name[0] && std::strstr(out, comp.name)) text->add_link(comp.name, LINK_COMPETITION, record->id);
      // Players are looked up again, but linked only when named in the text. After a run sentence
      // or a draw no sentence about them is added.
      for (int i = 0; i < 3; ++i)
        if (const STAFF* p = staff_at(r.players[i])) {
          const std::string n = job_texts::staff_name(p);
          if (!n.empty() && std::strstr(out, n.c_str())) text->add_link(n.c_str(), LINK_PERSON_VIEW_3, p->id);
        }
    }
    return found;
  };
  // Without a competition the sentence names just the opponent. The score is still empty at this
  // point, so the template must not have a score marker.
  if (!record) {
    format_reaction(out, sizeof out,
                    "<%s - Board string eg The Juventus board> are satisfied by the team's effort in the match against "
                    "{}<%s - Club eg Torino>{}.",
                    board, score, opp, comp);
    return done(false);
  }
  // The larger number always stands first, whoever won: a 1-3 defeat is written "3-1", and the
  // words around it tell which way it went.
  const int high = r.goals > r.goals_against ? r.goals : r.goals_against;
  const int low = r.goals > r.goals_against ? r.goals_against : r.goals;
  format_text(score, sizeof score, "<%d - goals>-<%d - opp goals>", high, low);
  const MAIN_SENTENCE* s = sentence_for(r.flags);
  // Flags outside the table still get a sentence, chosen by win, draw or defeat. It returns at
  // once, so neither the run nor the players are mentioned.
  if (!s) {
    const char* tmpl =
        r.goals > r.goals_against
            ? "<%s - Board string eg The Juventus board> are satisfied by the team's effort during the <%s - score eg "
              "2-1> win against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}."
        : r.goals == r.goals_against
            ? "<%s - Board string eg The Juventus board> are satisfied by the team's effort during the <%s - score eg "
              "2-1> draw with {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}."
            : "<%s - Board string eg The Juventus board> are satisfied by the team's effort despite our <%s - score eg "
              "2-1> defeat against {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.";
    format_reaction(out, sizeof out, tmpl, board, score, opp, comp);
    return done(false);
  }
  const bool friendly = FRIENDLY::is_friendly(record);
  std::string tmpl = "<%s - Board string eg The Juventus board> ";
  // Both conditions count: null leads to the next branch and "" to the last one.
  if (friendly && s->friendly && s->friendly[0]) {
    tmpl += s->friendly;
    tmpl += " {}<%s - Club eg Torino>{}.";
  } else if (friendly && !s->friendly) {
    tmpl += s->competitive;
    tmpl += " {}<%s - Club eg Torino>{} in today's friendly.";
  } else {
    // Reached by competitive matches and by friendlies whose row has "". The exit and two_legs
    // shapes match neither test below, since their words are complete.
    tmpl += s->competitive;
    if (s->shape == Shape::plain)
      tmpl += " {}<%s - Club eg Torino>{} in the {}<%s - Competition eg Premier League>{}.";
    else if (s->shape == Shape::competition)
      tmpl += " {}<%s - Club eg Torino>{}.";
  }
  format_reaction(out, sizeof out, tmpl, board, score, opp, comp);
  // A copy is taken because the second paragraph is joined on here, and out is written again from
  // the result.
  std::string message = out;
  // The league run goes before the players: when it has a sentence, the players aren't mentioned
  // even after a win or a defeat.
  if (const char* run = run_sentence(r)) {
    char second[kReactionOut] = "";
    format_text(second, sizeof second, run);
    message += "\n\n";
    message += second;
  } else if (r.goals != r.goals_against) {
    const std::string about = players_sentence(r);
    if (!about.empty()) message += "\n\n" + about;
  }
  // The joined text has to be back in out before done reads it. Passing it through "%s" keeps a
  // percent sign in a name from being read as a format.
  std::snprintf(out, sizeof out, "%s", message.c_str());
  return done(true);
}

// Unpacks the parameters of the news item, whose positions are fixed: 0 to 4 for flags, clubs and
// goals, 8 to 10 for the players, 11 to 17 for wording and league standing, and the match record
// from 18. Code that writes such an item must keep to the same places.
BOARD_REACTION MANAGER_MANAGER::board_reaction_of(const NEWS_ITEM& news_item) {
  const NEWS_ITEM* item = &news_item;
  BOARD_REACTION r;
  r.club = club_at(item->get_param(1));
  r.opponent = club_at(item->get_param(2));
  // Cut to 16 bits, the width of the values in the sentence table that it is compared with.
  r.flags = static_cast<uint16_t>(item->get_param(0));
  r.goals = item->get_param(3);
  r.goals_against = item->get_param(4);
  for (int i = 0; i < 3; ++i) r.players[i] = item->get_param(static_cast<int8_t>(8 + i));
  r.wording = item->get_param(11);
  r.won = item->get_param(12);
  r.run = item->get_param(13);
  r.expected = item->get_param(14);
  r.position = item->get_param(15);
  r.outcome = item->get_param(16);
  r.league = item->get_param(17);
  int at = 18;
  RECORD_MATCH match{};
  // Set before unpacking, because the braces above would leave 0 in both fields.
  match.competition = -1;
  match.stored_match = -1;
  unpack_match_record(item, &at, &match);
  r.competition = match.competition;
  return r;
}

// Gives the headline when body is 0 and the full text otherwise. It returns 0 and leaves text
// alone if the item, the text or either club is missing.
int MANAGER_MANAGER::board_match_reaction_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  const auto flags = static_cast<uint16_t>(item->get_param(0));
  const CLUB* club = club_at(item->get_param(1));
  const CLUB* opponent = club_at(item->get_param(2));
  if (!club || !opponent) return 0;
  if (!body) {
    char out[kReactionOut] = "";
    // Bit 0x0040 selects the derby headlines, which name no club and so need no link. The bits are
    // tested in order and the first one set decides; 0x444 has none of the four and gets the
    // neutral headline.
    if (flags & 0x0040) {
      const char* title = (flags & 0x8)   ? "Board delighted at derby showing"
                          : (flags & 0x20) ? "Board happy at derby display"
                          : (flags & 0x1)  ? "Board furious at derby display"
                          : (flags & 0x2)  ? "Board unhappy with derby display"
                                           : "Board reaction to derby match";
      format_text(out, sizeof out, title);
      return job_texts::finish(text, out);
    }
    const CLUB_WORDS own = job_texts::club_words(club->id, false);
    const CLUB_WORDS other = job_texts::club_words(opponent->id, false);
    // The headline names the opponent unless a branch below changes this. The same pointer later
    // supplies the link, so name and link stay together.
    const CLUB_WORDS* named = &other;
    const char* title = "Board reaction to {}<%s - Club Name (eg. Ashbridge)>{} game";
    if (flags & 0x8) {
      title = "Board delighted after {}<%s - Club Name (eg. Ashbridge)>{} game";
    } else if (flags & 0x20) {
      title = "{}<%s - Club Name (eg. Ashbridge)>{} match pleases board";
    } else if (flags & 0x1) {
      title = "Board fury at {}<%s - Club Name (eg. Everton)>{} performance";
      // The fury is about the club's own performance, so this headline names the own club.
      named = &own;
    } else if ((flags & 0x2) && (flags & 0x1000)) {
      // Needs both bits, as the headline speaks of a defeat: 0x1002 gets it, while 0x402 keeps the
      // neutral one.
      title = "Board unhappy after {}<%s - Club Name (eg. Ashbridge)>{} defeat";
    }
    format_text(out, sizeof out, title, named->cls, named->cls, named->name);
    // The text is finished before the link is added to it, the same order as in the other texts
    // here.
    job_texts::finish(text, out);
    job_texts::link_club(text, *named);
    return 1;
  }
  // The result is ignored, since the body is filled whether or not the flags had a sentence of
  // their own.
  board_match_reaction_body(board_reaction_of(*item), text);
  return 1;
}

// Parameter 0 of the item is the club's id and parameter 1 leads to the person protested against.
// Body 0 asks for the headline, as in board_match_reaction_text.
int MANAGER_MANAGER::supporter_protest_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kReactionOut] = "";
  if (!body) return job_texts::finish(text, format_text(out, sizeof out, "Supporter Protest"));
  const CLUB_WORDS club = job_texts::club_words(item->get_param(0), true);
  const NAMED who = job_texts::person_named(item, 1, 1);
  // The three brace values come first, two for the club's name and 100 for the {s} after the
  // manager's, followed by the two names. Moving a marker in the sentence means moving its value
  // here.
  format_text(out, sizeof out,
              "{}<%s - Club Name (eg. Brighton)>{} supporters gathered outside the training ground today to protest "
              "against <%s - Manager Name (eg. Terry Holbeck)>{s} poor handling of club affairs.",
              club.cls, club.cls, 100, club.name, who.text);
  job_texts::finish(text, out);
  job_texts::link_person(text, who);
  job_texts::link_club(text, club);
  return 1;
}
