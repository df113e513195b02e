// The news of a new ban: who hears of it, and its headline and text when read.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "club/record_entries.h"
#include "comp/comp_util.h"
#include "comp/reserve_comp.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/staff.h"
#include "game/game_flow.h"
#include "match/discipline.h"
#include "news/news.h"
#include "news/news_item.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr int kReputationForAll = 8000;
constexpr int kLongBanDays = 50;
constexpr int kInterestMode = 218;
constexpr int kInterestedClubs = 30;

// The banned player's team in the fixture: his national team when a national team is at
// home, else his club; none when that team did not play.
const CLUB* banned_team(const STAFF* s, const FIXTURE& f) {
  if (!s) return nullptr;
  const int32_t team = is_national_team_index(f.home_id) ? s->national_team : s->club;
  return team == f.home_id || team == f.away_id ? club_at(team) : nullptr;
}
}  // namespace

void DISCIPLINE::raise_ban_news(int32_t person, const BAN& ban, const FIXTURE* fixture) {
  const STAFF* s = staff_at(person);
  if (!s) return;
  std::vector<const CLUB*> interested;
  if (transfer_manager) transfer_manager->find_interested_clubs(s, kInterestMode, kInterestedClubs, &interested);
  const CLUB* team = nullptr;
  if (fixture) {
    team = banned_team(s, *fixture);
    if (!team) return;
  }
  NEWS_ITEM item(BAN_NEWS, 0);
  int at = 0;
  RECORD_VALUE value{};
  make_value_record(s, &value);
  pack_value_record(&value, &item, &at);
  item.set_param(static_cast<int8_t>(at++), fixture ? 1 : 0);
  if (fixture) {
    RECORD_MATCH match{};
    make_match_record(fixture, team, &match);
    pack_match_record(&match, &item, &at);
  }
  const bool started = !current_date.is_before(ban.start);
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
  if (!ban.is_match_ban() && ban.days > kLongBanDays) {
    const PLAYER* p = player_data_of(s);
    if (p && p->world_reputation > kReputationForAll) {
      news->add_for_all(&item);
      return;
    }
    for (const CLUB* c : interested) news->add_for_club(&item, c);
    return;
  }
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

BAN_NEWS_PARAMS read_params(const NEWS_ITEM& item) {
  BAN_NEWS_PARAMS p;
  int at = 0;
  unpack_value_record(&item, &at, &p.person);
  p.has_fixture = item.get_param(static_cast<int8_t>(at++)) != 0;
  if (p.has_fixture) unpack_match_record(&item, &at, &p.match);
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

std::string club_name(int32_t club) {
  const CLUB* c = club_at(club);
  return c ? c->short_name : "";
}
int club_class(int32_t club) {
  const CLUB* c = club_at(club);
  return c ? c->short_name_class : 100;
}

// "2-1": the higher score first.
std::string score_line(int own, int other) {
  char s[40];
  format_text(s, sizeof s, "<%d - goals 1(e.g.2)>-<%d - goals 2(e.g.1)>", std::max(own, other), std::min(own, other));
  return s;
}

std::string result_sentence(const RECORD_MATCH& m) {
  const int own = m.goals_for, other = m.goals_against, d = own - other, t = own + other;
  const std::string line = score_line(own, other);
  const std::string team = club_name(m.club);
  const int cls = club_class(m.club);
  char s[300];
  const char* tmpl = nullptr;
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
  format_text(s, sizeof s, tmpl, cls, 100, team.c_str(), line.c_str());
  return s;
}
}  // namespace

int DISCIPLINE::ban_news_text(const NEWS_ITEM& item, int headline, char* text, int length) const {
  if (!text || length < 2) return 0;
  const size_t cap = static_cast<size_t>(length);
  const BAN_NEWS_PARAMS p = read_params(item);
  char name[120] = "";
  staff_name_from_indexes(p.person.first_name, p.person.second_name, p.person.common_name, name, sizeof name,
                          headline ? 5 : 1, p.person.person);
  const bool time_ban = p.matches < 0;
  char span[100] = "";
  if (time_ban) duration_text(std::max(p.days, 0), span, sizeof span, 0);
  if (headline) {
    if (p.matches == 1)
      format_text(text, cap, "<%s - Player name(e.g.Orrin Palsby)> banned for one match", name);
    else if (!time_ban)
      format_text(text, cap, "<%s - Player name(e.g.Orrin Palsby)> banned for <%d - number(e.g.3)> matches", name,
                  p.matches);
    else
      format_text(text, cap, "<%s - Player name(e.g.Orrin Palsby)> banned for <%s - length(e.g.2 weeks)>", name, span);
    return 1;
  }

  const RECORD_MATCH& m = p.match;
  const COMP_RECORD* comp = p.has_fixture ? comp_at(m.competition) : nullptr;
  bool named = comp && !is_special_comp(comp);
  if (named && is_domestic_division(m.competition))
    named = m.round_code != 160 && m.round_code != 1048 && m.round_code != 1049;
  const std::string own = club_name(m.club), other = club_name(m.opponent);
  const int own_class = club_class(m.club), other_class = club_class(m.opponent);
  const char* comp_name = comp ? comp->name : "";
  const int comp_class = comp ? comp->name_class : 100;
  char start[DATE_TEXT_SIZE] = "";
  if (p.start_day != 0) {
    DATE d;
    d.set(p.start_day, p.start_year);
    d.format_long_date_year(start, sizeof start, 255);
  }
  uint8_t bodies[BODY_KINDS];
  for (int k = 0; k < BODY_KINDS; ++k) bodies[k] = static_cast<uint8_t>(p.bodies[k]);
  char scope[100] = "";
  scope_text(bodies, scope, sizeof scope, p.global, !time_ban && p.matches == 1 ? 5 : 6);

  // "the Cup match between A and B" when the competition is named, else "A's 2-1 win over B".
  char match_text[400] = "";
  char score_match[400] = "";
  if (p.has_fixture) {
    const int d = m.goals_for - m.goals_against;
    const char* how = d > 0 ? " win over " : d < 0 ? " defeat by " : " draw with ";
    const std::string line = score_line(m.goals_for, m.goals_against);
    char head[200];
    format_text(head, sizeof head, " {}<%s - Team Name(e.g.Falkirk)>{s} <%s - Score(e.g.2-1)>", own_class, 100,
                own.c_str(), line.c_str());
    char tail[120];
    format_text(tail, sizeof tail, "{}<%s - Team Name(e.g.Hearts)>{}", other_class, 100, other.c_str());
    std::snprintf(score_match, sizeof score_match, "%s%s%s", head, how, tail);
    if (named)
      format_text(match_text, sizeof match_text,
                  " the {}<%s - Competition(e.g.Reserve)>{} match between {}<%s - Team Name(e.g.Falkirk)>{} and "
                  "{}<%s - Team Name(e.g.Hearts)>{}",
                  comp_class, 100, own_class, 100, other_class, 100, comp_name, own.c_str(), other.c_str());
    else
      std::snprintf(match_text, sizeof match_text, "%s", score_match);
  }
  const bool world_global = p.bodies[BODY_KIND_WORLD] == RB_INDEX_INTERNATIONAL && p.global;
  std::string out;
  char buf[900];
  if (world_global) {
    if (named)
      format_text(buf, sizeof buf,
                  "<%s - Player name(e.g.Orrin Palsby)> has been banned for <%d - Number(e.g.10)> days after his assault "
                  "on a referee in the {}<%s - Competition(e.g.Reserve)>{} match between {}<%s - Team "
                  "Name(e.g.Falkirk)>{} and {}<%s - Team Name(e.g.Hearts)>{}.",
                  comp_class, 100, own_class, 100, other_class, 100, name, p.days, comp_name, own.c_str(),
                  other.c_str());
    else
      format_text(buf, sizeof buf,
                  "<%s - Player name(e.g.Orrin Palsby)> has been banned for <%d - Number(e.g.10)> days after his assault "
                  "on a referee in the match between {}<%s - Team Name(e.g.Falkirk)>{} and {}<%s - Team "
                  "Name(e.g.Hearts)>{}.",
                  own_class, 100, other_class, 100, name, p.days, own.c_str(), other.c_str());
    out = buf;
    if (p.has_fixture && m.goals_for >= 0) out += result_sentence(m);
    std::snprintf(text, cap, "%s", out.c_str());
    return 1;
  }

  // The cause; a reason outside 0..4 is told as misconduct.
  const int reason = p.reason >= 0 && p.reason <= 4 ? p.reason : BAN_REASON_MISCONDUCT;
  char cause[600] = "";
  const char* with_match = time_ban ? score_match : match_text;
  switch (reason) {
    case BAN_REASON_POINTS:
      format_text(cause, sizeof cause, "collecting <%d - number(e.g.21)> points", p.reason_count);
      break;
    case BAN_REASON_YELLOW:
      if (p.reason_count != 1)
        format_text(cause, sizeof cause, "collecting <%d - number(e.g.21)> yellow cards", p.reason_count);
      else
        std::snprintf(cause, sizeof cause, "%s%s", "collecting a yellow card in", with_match);
      break;
    case BAN_REASON_RED:
      std::snprintf(cause, sizeof cause, "%s%s", time_ban ? "collecting a red card in" : "being sent off in", with_match);
      break;
    case BAN_REASON_MISCONDUCT:
      std::snprintf(cause, sizeof cause, "%s%s", "his misconduct in", with_match);
      break;
    default:
      format_text(cause, sizeof cause, "collecting <%d - number(e.g.21)> yellow cards in successive matches",
                  p.reason_count);
      break;
  }
  char opening[200];
  format_text(opening, sizeof opening, "<%s - Player name(e.g.Orrin Palsby)>", name);
  if (time_ban) {
    char len[200];
    if (p.merged)
      format_text(len, sizeof len, "a further <%d - Number(e.g.10)> days", p.days);
    else if (start[0])
      format_text(len, sizeof len, "<%d - Number(e.g.10)> days starting on the {}<%s - Date(e.g.10th November 1998)>,",
                  100, p.days, start);
    else
      format_text(len, sizeof len, "<%d - Number(e.g.10)> days", p.days);
    char sc[200];
    format_text(sc, sizeof sc, "{}<%s - scope(e.g.European)>{}", 100, 100, scope);
    std::snprintf(buf, sizeof buf, "%s has been banned from %s matches for %s after %s.", opening, sc, len, cause);
    out = buf;
  } else {
    char q[80];
    if (p.merged && p.matches == 1)
      format_text(q, sizeof q, "a further");
    else if (p.merged)
      format_text(q, sizeof q, "a further <%d - number(e.g.3)>", p.matches);
    else if (p.matches == 1)
      format_text(q, sizeof q, "one");
    else
      format_text(q, sizeof q, "<%d - number(e.g.3)>", p.matches);
    char w[200] = "";
    if (start[0] && !p.merged)
      format_text(w, sizeof w, " starting on the {}<%s - Date(e.g.10th November 1998)>,", 100, start);
    char sc[200];
    format_text(sc, sizeof sc, "{}<%s - scope(e.g.European)>{}", 100, 100, scope);
    std::snprintf(buf, sizeof buf, "%s has been banned for %s %s %s%s after %s.", opening, q, sc,
                  p.matches == 1 ? "match" : "matches", w, cause);
    out = buf;
    if (p.has_fixture && named && (reason == BAN_REASON_RED || reason == BAN_REASON_MISCONDUCT ||
                                   (reason == BAN_REASON_YELLOW && p.reason_count == 1)))
      out += result_sentence(m);
  }
  std::snprintf(text, cap, "%s", out.c_str());
  return 1;
}
