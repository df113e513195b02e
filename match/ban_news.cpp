// The news of a new ban: who hears of it, and its headline and text when read.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "comp/comp_util.h"
#include "comp/reserve_comp.h"
#include "comp/text_names.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/discipline.h"
#include "match/match_record.h"
#include "news/news.h"
#include "news/news_item.h"
#include "news/record_entries.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {
// Turns a ban into a news item and, when that item is read, turns its parameters back into a
// headline or a body. Raising packs the person, the match and the ban into one flat run of numbers
// and picks who receives the item. Reading unpacks the run in the same order into one struct,
// which the wording helpers share to build the cause, the length and the result sentence. Clubs
// and competitions are stored as ids and looked up again at each reading. Links come last, because
// they are searched for in the finished words.
constexpr const char* kSource = "ban_news";
constexpr int kReputationForAll = 8000;
constexpr int kLongBanDays = 50;
constexpr int kInterestMode = 218;
constexpr int kInterestedClubs = 30;

// The banned player's team in the fixture: his national team when a national team is at
// home, else his club; none when that team did not play.
const CLUB* banned_team(const STAFF* s, const FIXTURE& f) {
  // The home id alone decides which of his two teams is meant, so in a national fixture his club
  // is not considered. The last test then drops a fixture that this team took no part in.
  if (!s) return nullptr;
  const int32_t team = is_national_team_index(f.home_id) ? s->national_team : s->club;
  return team == f.home_id || team == f.away_id ? club_at(team) : nullptr;
}
}  // namespace

// Packs the item first and chooses its readers afterwards. The packing order is a contract with
// read_params: a value added, removed or moved here must change there too, or every later value is
// read from the wrong place.
void DISCIPLINE::raise_ban_news(int32_t person, const BAN& ban, const FIXTURE* fixture) {
  const STAFF* s = staff_at(person);
  if (!s) return;
  std::vector<const CLUB*> interested;
  if (transfer_manager) transfer_manager->find_interested_clubs(s, kInterestMode, kInterestedClubs, &interested);
  const CLUB* team = nullptr;
  if (fixture) {
    team = banned_team(s, *fixture);
    // A ban tied to a fixture his team did not play raises no news at all, whatever its length.
    if (!team) return;
  }
  NEWS_ITEM item(BAN_NEWS, 0);
  int at = 0;
  RECORD_VALUE value{};
  make_value_record(s, &value);
  pack_value_record(&value, &item, &at);
  // This flag tells the reader whether a match record follows. Without it the reader could not
  // know where the ban's own values begin, as the record is packed only when there is a fixture.
  item.set_param(static_cast<int8_t>(at++), fixture ? 1 : 0);
  if (fixture) {
    RECORD_MATCH match{};
    make_match_record(fixture, team, &match);
    pack_match_record(&match, &item, &at);
  }
  // A ban that begins today counts as started. Its day and year are then packed as 0, and the
  // reader takes day 0 as the sign to give no start date.
  const bool started = !current_date.is_before(ban.start);
  // The match count goes through a signed byte because its sign carries meaning: a negative count
  // marks a ban measured in days, and the texts branch on it.
  const int32_t values[] = {static_cast<int8_t>(ban.matches),
                            ban.days,
                            (ban.flags & BAN_FLAG_MERGED) ? 1 : 0,
                            started ? 0 : ban.start.get_day_of_year(),
                            started ? 0 : ban.start.get_year(),
                            static_cast<int8_t>(ban.bodies[0]),
                            static_cast<int8_t>(ban.bodies[1]),
                            static_cast<int8_t>(ban.bodies[2]),
                            static_cast<int8_t>(ban.bodies[3]),
                            ban.reason,
                            ban.reason_count,
                            (ban.flags & BAN_FLAG_GLOBAL) ? 1 : 0};
  for (int32_t v : values) item.set_param(static_cast<int8_t>(at++), v);
  if (!news) return;
  const CLUB* club = club_at(s->club);
  // Only a ban in days can reach beyond his own club, and only from 51 days, since exactly 50
  // fails the test. A match ban of any length goes on to the check at the end.
  if (!ban.is_match_ban() && ban.days > kLongBanDays) {
    const PLAYER* p = player_data_of(s);
    // A player above the reputation limit is news for everybody; at exactly 8000 he still goes to
    // the interested clubs only. Both ways return early, so the own-club check below is not
    // reached for a long ban.
    if (p && p->world_reputation > kReputationForAll) {
      news->add_for_all(&item);
      return;
    }
    for (const CLUB* c : interested) news->add_for_club(&item, c);
    return;
  }
  // A short ban or a match ban is told to his own club alone, and only when a human manages it.
  if (club && club_has_human_manager(club)) news->add_for_club(&item, club);
}

namespace {
// The parameters of an item, in the order they were packed.
struct BAN_NEWS_PARAMS {
  RECORD_VALUE person{};
  bool has_fixture = false;
  RECORD_MATCH match{};
  int matches = 0, days = 0, merged = 0, start_day = 0, start_year = 0;
  int bodies[BODY_KINDS] = {};
  int reason = 0, reason_count = 0, global = 0;
};

// Mirrors the packing in raise_ban_news step by step, with one index moving through both records
// and the single values. The calls to next must stay in this order, as each one moves the index.
BAN_NEWS_PARAMS read_params(const NEWS_ITEM& item) {
  BAN_NEWS_PARAMS p;
  int at = 0;
  unpack_value_record(&item, &at, &p.person);
  p.has_fixture = item.get_param(static_cast<int8_t>(at++)) != 0;
  if (p.has_fixture) unpack_match_record(&item, &at, &p.match);
  // Past the last parameter this gives 0 and leaves the index alone, so an item with too few
  // values reads its missing ones as zero.
  auto next = [&] { return at < NEWS_PARAM_COUNT ? item.get_param(static_cast<int8_t>(at++)) : 0; };
  p.matches = static_cast<int8_t>(next());
  p.days = next();
  p.merged = next();
  p.start_day = next();
  p.start_year = next();
  for (int& b : p.bodies) b = next();
  p.reason = next();
  p.reason_count = next();
  p.global = next();
  return p;
}

// "2-1": the higher score first.
std::string score_line(int own, int other) {
  char s[40];
  format_text(s, sizeof s, "<%d - goals 1(e.g.2)>-<%d - goals 2(e.g.1)>", std::max(own, other), std::min(own, other));
  return s;
}

// Chooses the sentence by goal difference d, and in close matches by total goals t as well. A 2-1
// win has d 1 and t 3 and is simply won; 5-4 has d 1 and t 9 and becomes thrilling. A 0-4 defeat
// has d -4 and is an easy beating, and from d -6 on it is humiliating.
std::string result_sentence(const RECORD_MATCH& m) {
  const int own = m.goals_for, other = m.goals_against, d = own - other, t = own + other;
  const std::string line = score_line(own, other);
  const TEXT_NAME team = club_text_name(club_at(m.club));
  char s[300];
  const char* tmpl = nullptr;
  // A draw names no team, so its templates take the score alone and must be formatted here, apart
  // from the shared call at the end that also passes the team's values.
  if (d == 0) {
    tmpl = t == 0  ? "\n\nThe match ended in a <%s - score line eg 0-0> stalemate."
           : t < 6 ? "\n\nThe match ended in a <%s - score line eg 1-1> draw."
                   : "\n\nThe match ended in a thrilling <%s - score line eg 3-3> draw.";
    format_text(s, sizeof s, tmpl, line.c_str());
    return s;
  }
  if (d >= 6)
    tmpl = "\n\n{}<%s - Team Name(e.g.Falkirk)>{} ran riot with a <%s - score line eg 7-0> victory.";
  else if (d >= 4)
    tmpl = "\n\n{}<%s - Team Name(e.g.Falkirk)>{} ran out easy <%s - score line eg 4-0> winners.";
  else if (d >= 1)
    tmpl = t < 6 ? "\n\n{}<%s - Team Name(e.g.Falkirk)>{} won the match <%s - score line eg 1-0>."
                 : "\n\n{}<%s - Team Name(e.g.Falkirk)>{} won a thrilling game <%s - score line eg 5-4>.";
  else if (d >= -3)
    tmpl = t < 6 ? "\n\n{}<%s - Team Name(e.g.Falkirk)>{} were beaten <%s - score line eg 1-0>."
                 : "\n\n{}<%s - Team Name(e.g.Falkirk)>{} were beaten <%s - score line eg 4-3> in a cracking match.";
  else if (d >= -5)
    tmpl = "\n\n{}<%s - Team Name(e.g.Falkirk)>{} were easily beaten <%s - score line eg 4-0>.";
  else
    tmpl = "\n\n{}<%s - Team Name(e.g.Falkirk)>{} found themselves on the wrong end of a humiliating <%s - score "
           "line eg 7-0> defeat.";
  // The values for the {} marks come first, in their order, and the values for the <%...> tags
  // follow. The other templates here with both kinds keep the same order, so a mark added to a
  // text needs its value placed before all the tag values.
  format_text(s, sizeof s, tmpl, team.cls, 100, team.text, line.c_str());
  return s;
}
}  // namespace


namespace {
// "the Cup match between A and B" when the competition is named, else "A's 2-1 win over B";
// his side always first.
struct BAN_NEWS_MATCH {
  // True when the competition may be named. Both match texts are filled whenever there is a
  // fixture, so a caller has to test this flag before it uses named_match.
  bool named = false;
  std::string line, named_match, score_match;
};

BAN_NEWS_MATCH ban_news_match(const BAN_NEWS_PARAMS& p) {
  BAN_NEWS_MATCH out;
  // Without a fixture the texts stay empty and named stays false.
  if (!p.has_fixture) return out;
  const RECORD_MATCH& m = p.match;
  const COMP_RECORD* comp = comp_at(m.competition);
  out.named = comp && !is_special_comp(comp);
  // Three round codes of a domestic division are left unnamed, so such a match is told by its
  // score instead.
  if (out.named && is_domestic_division(m.competition))
    out.named = m.round_code != 160 && m.round_code != 1048 && m.round_code != 1049;
  const TEXT_NAME own = club_text_name(club_at(m.club)), other = club_text_name(club_at(m.opponent));
  const TEXT_NAME comp_name = comp_text_name(comp, true);
  const int d = m.goals_for - m.goals_against;
  out.line = score_line(m.goals_for, m.goals_against);
  // The text is made in two halves so that the words between them can follow the result. With 1
  // goal for and 2 against, the line reads "2-1" and the join is " defeat by ", which keeps his
  // side first although the score shows the winner's goals first.
  char head[200], tail[120];
  format_text(head, sizeof head, " {}<%s - Team Name(e.g.Falkirk)>{s} <%s - Score(e.g.2-1)>", own.cls, 100, own.text,
              out.line.c_str());
  format_text(tail, sizeof tail, "{}<%s - Team Name(e.g.Hearts)>{}", other.cls, 100, other.text);
  // Both match texts begin with a space, because the causes join them straight after the word
  // "in".
  out.score_match = std::string(head) + (d > 0 ? " win over " : d < 0 ? " defeat by " : " draw with ") + tail;
  char named[400];
  format_text(named, sizeof named,
              " the {}<%s - Competition(e.g.Reserve)>{} match between {}<%s - Team Name(e.g.Falkirk)>{} and "
              "{}<%s - Team Name(e.g.Hearts)>{}",
              comp_name.cls, 100, own.cls, 100, other.cls, 100, comp_name.text, own.text, other.text);
  out.named_match = named;
  return out;
}

// One match has its own wording, other counts from 0 upwards give the number, and a negative count
// means the length is told as a time span from the days.
std::string ban_news_headline(const BAN_NEWS_PARAMS& p, const char* name) {
  char text[300];
  if (p.matches == 1) {
    format_text(text, sizeof text, "<%s - Player name(e.g.Orrin Palsby)> banned for one match", name);
  } else if (p.matches >= 0) {
    format_text(text, sizeof text, "<%s - Player name(e.g.Orrin Palsby)> banned for <%d - number(e.g.3)> matches",
                name, p.matches);
  } else {
    char span[100] = "";
    // A negative number of days is raised to 0 before it is put into words.
    duration_text(std::max(p.days, 0), span, sizeof span, 0);
    format_text(text, sizeof text, "<%s - Player name(e.g.Orrin Palsby)> banned for <%s - length(e.g.2 weeks)>", name,
                span);
  }
  return text;
}

// The assault on a referee that the world body bans everywhere.
std::string ban_news_assault(const BAN_NEWS_PARAMS& p, const char* name) {
  const TEXT_NAME own = club_text_name(club_at(p.match.club)), other = club_text_name(club_at(p.match.opponent));
  const BAN_NEWS_MATCH m = ban_news_match(p);
  char buf[900];
  if (m.named) {
    const TEXT_NAME comp = comp_text_name(comp_at(p.match.competition), true);
    format_text(buf, sizeof buf,
                "<%s - Player name(e.g.Orrin Palsby)> has been banned for <%d - Number(e.g.10)> days after his assault "
                "on a referee in the {}<%s - Competition(e.g.Reserve)>{} match between {}<%s - Team "
                "Name(e.g.Falkirk)>{} and {}<%s - Team Name(e.g.Hearts)>{}.",
                comp.cls, 100, own.cls, 100, other.cls, 100, name, p.days, comp.text, own.text, other.text);
  } else {
    format_text(buf, sizeof buf,
                "<%s - Player name(e.g.Orrin Palsby)> has been banned for <%d - Number(e.g.10)> days after his assault "
                "on a referee in the match between {}<%s - Team Name(e.g.Falkirk)>{} and {}<%s - Team "
                "Name(e.g.Hearts)>{}.",
                own.cls, 100, other.cls, 100, name, p.days, own.text, other.text);
  }
  std::string out = buf;
  // The result follows here even for an unnamed competition, because neither template above has
  // told the score. Negative goals leave the sentence out.
  if (p.has_fixture && p.match.goals_for >= 0) out += result_sentence(p.match);
  return out;
}

// Gives the words that follow "after", without a full stop, so that first and further bans can
// share them.
std::string ban_news_cause(const BAN_NEWS_PARAMS& p, int reason, const BAN_NEWS_MATCH& m) {
  const bool time_ban = p.matches < 0;
  // A ban in days, or a match without a named competition, is told by its score. A match ban in a
  // named competition gives the competition instead, and tells_result then adds the score in a
  // sentence of its own.
  const std::string& with_match = time_ban || !m.named ? m.score_match : m.named_match;
  char cause[200] = "";
  switch (reason) {
    case BAN_REASON_POINTS:
      format_text(cause, sizeof cause, "collecting <%d - number(e.g.21)> points", p.reason_count);
      return cause;
    case BAN_REASON_YELLOW:
      // A single yellow card belongs to one match and can name it. Several cards come from
      // different matches, so only their number is told.
      if (p.reason_count == 1) return "collecting a yellow card in" + with_match;
      format_text(cause, sizeof cause, "collecting <%d - number(e.g.21)> yellow cards", p.reason_count);
      return cause;
    case BAN_REASON_RED:
      return (time_ban ? "collecting a red card in" : "being sent off in") + with_match;
    case BAN_REASON_MISCONDUCT:
      return "his misconduct in" + with_match;
    default:
      format_text(cause, sizeof cause, "collecting <%d - number(e.g.21)> yellow cards in successive matches",
                  p.reason_count);
      return cause;
  }
}

// A match ban for a card or misconduct in a named competition goes on with the result.
bool tells_result(const BAN_NEWS_PARAMS& p, const BAN_NEWS_MATCH& m, int reason) {
  return p.has_fixture && m.named && p.matches >= 0 &&
         (reason == BAN_REASON_RED || reason == BAN_REASON_MISCONDUCT || (reason == BAN_REASON_YELLOW && p.reason_count == 1));
}

// scope: the bodies' scope word; start: the formatted start date, empty when the ban had
// begun when the item was raised.
std::string ban_news_body(const BAN_NEWS_PARAMS& p, const char* name, const char* scope, const char* start) {
  // A reason outside 0..4 (only a damaged save holds one) is told as misconduct.
  const int reason = p.reason >= 0 && p.reason <= 4 ? p.reason : BAN_REASON_MISCONDUCT;
  // The match words are built once and handed to both the cause and the result test, so the two
  // agree on whether the competition was named.
  const BAN_NEWS_MATCH m = ban_news_match(p);
  const std::string cause = ban_news_cause(p, reason, m);
  char opening[200], sc[200];
  format_text(opening, sizeof opening, "<%s - Player name(e.g.Orrin Palsby)>", name);
  format_text(sc, sizeof sc, "{}<%s - scope(e.g.European)>{}", 100, 100, scope);
  char len[200] = "";
  // A merged ban is tested before the start date, so a ban that has both reads "a further 10 days"
  // and its date is left out. The match branch further down keeps the same rule.
  if (p.matches < 0) {
    if (p.merged)
      format_text(len, sizeof len, "a further <%d - Number(e.g.10)> days", p.days);
    else if (start[0])
      format_text(len, sizeof len, "<%d - Number(e.g.10)> days starting on the {}<%s - Date(e.g.10th November 1998)>,",
                  100, p.days, start);
    else
      format_text(len, sizeof len, "<%d - Number(e.g.10)> days", p.days);
    return std::string(opening) + " has been banned from " + sc + " matches for " + len + " after " + cause + ".";
  }
  // The number tag's example follows the cause, as each text has its own.
  const char* number = reason == BAN_REASON_POINTS || (reason == BAN_REASON_YELLOW && p.reason_count == 1)
                           ? "<%d - number(e.g.4)>"
                       : reason == BAN_REASON_YELLOW || reason == BAN_REASON_SUCCESSIVE ? "<%d - number(e.g.2)>"
                                                                                         : "<%d - number(e.g.3)>";
  char q[80];
  if (p.matches == 1) {
    // With one match the number is left out: a merged ban reads "a further" and then the scope and
    // "match", a plain one reads "one".
    format_text(q, sizeof q, p.merged ? "a further" : "one");
  } else {
    char tmpl[60];
    // This step only joins the prefix and the number tag into a template; the count goes in with
    // the next call. A merged ban of 2 matches gives "a further 2".
    std::snprintf(tmpl, sizeof tmpl, "%s%s", p.merged ? "a further " : "", number);
    format_text(q, sizeof q, tmpl, p.matches);
  }
  // Stays empty when there is no date to tell. Otherwise it brings its own leading space and
  // closing comma, so the sentence below can join it without testing.
  char w[200] = "";
  if (start[0] && !p.merged) {
    // The points text of a single match carries the bare date.
    if (reason == BAN_REASON_POINTS && p.matches == 1)
      format_text(w, sizeof w, " {}<%s - Date(e.g.10th November 1998)>{},", 100, 100, start);
    else
      format_text(w, sizeof w, " starting on the {}<%s - Date(e.g.10th November 1998)>,", 100, start);
  }
  // The pieces join to, for example, "X has been banned for 3 European matches after being sent
  // off in the Cup match between A and B."
  std::string out = std::string(opening) + " has been banned for " + q + " " + sc + " " +
                    (p.matches == 1 ? "match" : "matches") + w + " after " + cause + ".";
  if (tells_result(p, m, reason)) out += result_sentence(p.match);
  return out;
}

// A further ban on top of one in force: its length and scope, then the cause as a first
// ban's text gives it.
std::string further_ban_headline(const BAN_NEWS_PARAMS& p, const char* name) {
  // Splits on the match count as the first ban's headline does: one match, a counted number, or a
  // time span for a negative count.
  char text[300];
  if (p.matches == 1) {
    format_text(text, sizeof text, "<%s - Player name(e.g.Orrin Palsby)> given a further ban of one match", name);
  } else if (p.matches >= 0) {
    format_text(text, sizeof text,
                "<%s - Player name(e.g.Orrin Palsby)> given a further ban of <%d - number(e.g.3)> matches", name,
                p.matches);
  } else {
    char span[100] = "";
    duration_text(std::max(p.days, 0), span, sizeof span, 0);
    format_text(text, sizeof text, "<%s - Player name(e.g.Orrin Palsby)> given a further ban of <%s - length(e.g.2 weeks)>",
                name, span);
  }
  return text;
}

// Takes no start date and does not read the merged flag, as the wording itself says that the ban
// is a further one. The reason is limited to the known range in the same way as for a first ban,
// so the cause helper gets the same input.
std::string further_ban_body(const BAN_NEWS_PARAMS& p, const char* name, const char* scope) {
  const int reason = p.reason >= 0 && p.reason <= 4 ? p.reason : BAN_REASON_MISCONDUCT;
  const BAN_NEWS_MATCH m = ban_news_match(p);
  const std::string cause = ban_news_cause(p, reason, m);
  char out[900];
  if (p.matches == 1)
    format_text(out, sizeof out,
                "<%s - Player name(e.g.Orrin Palsby)> has been given a further ban of one {}<%s - scope(e.g.European)>{} "
                "match after <%s - cause(e.g.being sent off)>.",
                100, 100, name, scope, cause.c_str());
  else if (p.matches >= 0)
    format_text(out, sizeof out,
                "<%s - Player name(e.g.Orrin Palsby)> has been given a further ban of <%d - number(e.g.3)> {}<%s - "
                "scope(e.g.European)>{} matches after <%s - cause(e.g.being sent off)>.",
                100, 100, name, p.matches, scope, cause.c_str());
  else
    format_text(out, sizeof out,
                "<%s - Player name(e.g.Orrin Palsby)> has been given a further ban in {}<%s - scope(e.g.European)>{} "
                "matches for <%d - Number(e.g.10)> days after <%s - cause(e.g.being sent off)>.",
                100, 100, name, scope, p.days, cause.c_str());
  std::string words = out;
  // Uses the same test as a first ban, so the score is told once in either text.
  if (tells_result(p, m, reason)) words += result_sentence(p.match);
  return words;
}

// The links of the words: the player while his record still holds the stored names, both
// clubs, and the score line while the match store still holds that match.
void link_ban_news(const BAN_NEWS_PARAMS& p, const char* name, COMP_TEXT* text) {
  const std::string words = text->get_text() ? text->get_text() : "";
  // The test for an empty key matters: a search for an empty string always succeeds and would link
  // a missing name.
  const auto shown = [&](const char* key) { return key[0] && words.find(key) != std::string::npos; };
  const STAFF* who = staff_at(p.person.person);
  // The person id alone is not enough, since the record at that id may no longer hold the same
  // man. His stored names and birth date must match too, or the name stays plain text.
  if (who && shown(name) &&
      staff_matches_names(who, p.person.first_name, p.person.second_name, p.person.common_name, &p.person.birth_date))
    text->add_link(name, LINK_PERSON_VIEW_2B, p.person.person);
  if (!p.has_fixture) return;
  const RECORD_MATCH& m = p.match;
  for (const int32_t id : {m.club, m.opponent}) {
    const CLUB* c = club_at(id);
    const TEXT_NAME n = club_text_name(c);
    if (c && shown(n.text)) text->add_link(n.text, LINK_CLUB, c->id);
  }
  const std::string line = score_line(m.goals_for, m.goals_against);
  // The words may hold no score, for instance after a points ban, and the store may hold another
  // match at this index. The clubs and the date are therefore compared before the link is made.
  if (match_stats_store && shown(line.c_str()) &&
      match_stats_store->is_match_of(m.stored_match, m.club, m.opponent, static_cast<int16_t>(m.date.get_day_of_year()),
                                     static_cast<int16_t>(m.date.get_year())))
    text->add_link(line.c_str(), LINK_MATCH, m.stored_match);
}
}  // namespace

// First bans and further bans share one path below and differ only in the last argument.
int DISCIPLINE::ban_news_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) const {
  return word_ban_news(item, body, text, false);
}

int DISCIPLINE::news_text_2003(const NEWS_ITEM* item, int body, COMP_TEXT* text) const {
  return word_ban_news(item, body, text, true);
}

// Returns 1 when the words were set, and 0 for a missing argument or when the text refuses them. A
// body of 0 asks for the headline; any other value asks for the full text.
int DISCIPLINE::word_ban_news(const NEWS_ITEM* item, int body, COMP_TEXT* text, bool further) const {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const BAN_NEWS_PARAMS p = read_params(*item);
  char name[PERSON_NAME_CAPACITY] = "";
  // The headline and the body use different name forms. The same buffer later serves as the link
  // key, so it matches whichever form was written.
  staff_name_from_indexes(p.person.first_name, p.person.second_name, p.person.common_name, name, sizeof name,
                          body ? 1 : 5, p.person.person);
  std::string words;
  if (!body) {
    // The special assault text is tested only after this branch, so it replaces the body of a
    // first ban while its headline stays the common one.
    words = further ? further_ban_headline(p, name) : ban_news_headline(p, name);
  } else if (!further && p.bodies[BODY_KIND_WORLD] == RB_INDEX_INTERNATIONAL && p.global) {
    words = ban_news_assault(p, name);
  } else {
    char start[DATE_TEXT_SIZE] = "";
    if (p.start_day != 0) {
      DATE d;
      d.set(p.start_day, p.start_year);
      d.format_long_date_year(start, sizeof start, 255);
    }
    // The bodies were packed as signed bytes, so a value of 255 comes back as -1. The cast to an
    // unsigned byte restores it before the scope is worded.
    uint8_t bodies[BODY_KINDS];
    for (int k = 0; k < BODY_KINDS; ++k) bodies[k] = static_cast<uint8_t>(p.bodies[k]);
    char scope[100] = "";
    scope_text(bodies, scope, sizeof scope, p.global, p.matches == 1 ? 5 : 6);
    words = further ? further_ban_body(p, name, scope) : ban_news_body(p, name, scope, start);
  }
  text->clear();  // no links of earlier words
  if (!text->set_text(words.c_str())) return 0;
  link_ban_news(p, name, text);
  return 1;
}
