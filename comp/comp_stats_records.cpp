// The records of a competition as texts, the records history of the screens, and the
// record news (type 1001) with its text.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "comp/round_names.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/reputation.h"
#include "match/match_record.h"
#include "news/news.h"
#include "news/record_entries.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/file_llist.h"
#include "text/format.h"
#include "text/grammar.h"

namespace {
constexpr const char* kSource = "comp_stats";
// It is also the default class of a club that could not be found, so a template can be filled
// without a special case for missing names.
constexpr int kOther = GRAMMAR_CLASS_UNKNOWN;  // the class passed with a date or a player's name

// ldb-templates
const char* const kRecordNames[RECORD_KINDS] = {
    "Most Times Winner", "Most Team Points", "Most Team Goals", "Most Team Conceded", "Worst Team Discipline",
    "Highest Attendance", "Lowest Attendance", "Highest Average Attendance", "Biggest Win", "Highest Scoring Game",
    "Most Games Won in Row", "Most Games Lost in Row", "Most Games Without Losing", "Most Games Without Winning",
    "Top Goalscorer", "Most Goals in Match", "Most Assists", "Highest Average Rating", "Most Man of Match",
    "Worst Discipline", "Youngest Player", "Oldest Player",
};

// What a sentence needs to name a club: a copy of the short name, the grammar class that goes with
// it, and the club itself for the link. With a null club pointer the name is empty and the class
// is kOther.
struct CLUB_NAME {
  char text[CLUB_SHORT_NAME_SIZE + 1] = "";
  int cls = kOther;
  const CLUB* club = nullptr;
};
// An id that club_at cannot resolve is no error here. The default CLUB_NAME comes back, the
// sentence is printed with an empty name, and RECORD_PARTS::club then adds no link.
CLUB_NAME club_name_of(int32_t id) {
  CLUB_NAME n;
  n.club = club_at(id);
  if (n.club) {
    copy_field(n.text, sizeof n.text, n.club->short_name);
    n.cls = n.club->short_name_class;
  }
  return n;
}

// The pieces of a record's text, and its links.
struct RECORD_PARTS {
  // The caller's text, borrowed and not freed here. The cases below call set_text with the
  // finished sentence first and add the links after it.
  COMP_TEXT* text;
  // The words handed over for the link are the same string that was printed in the sentence. A
  // club that was not found, or one with an empty short name, gets no link.
  void club(const CLUB_NAME& c) const {
    if (c.club && c.text[0]) text->add_link(c.text, LINK_CLUB, c.club->id);
  }
  void person(const char* name, const RECORD_VALUE& v) const { link_record_person(text, name, v); }
  // The round name leads to the competition of the match, which is read from the record and not
  // from the owner. The name must already be filled by round_of, and an empty one means no link.
  void round(const char* name, const RECORD_MATCH& m) const {
    if (name[0] && comp_at(m.competition)) text->add_link(name, LINK_COMPETITION, m.competition);
  }
  // A record can outlive the stored match it points to. The link is added only if the store
  // confirms that the entry at stored_match still has the same two clubs, day of the year and
  // year; otherwise the score stays plain text.
  void score(const char* shown, const RECORD_MATCH& m) const {
    if (match_stats_store && match_stats_store->is_match_of(m.stored_match, m.club, m.opponent,
                                                            static_cast<int16_t>(m.date.get_day_of_year()),
                                                            static_cast<int16_t>(m.date.get_year())))
      text->add_link(shown, LINK_MATCH, m.stored_match);
  }
};

// Builds the name from the three name indexes kept in the record, with the person's id passed
// along. The buffer is emptied first, so it holds a valid string even if nothing is written to it.
void player_name(const RECORD_VALUE& v, int style, char* out, int size) {
  out[0] = 0;
  staff_name_from_indexes(v.first_name, v.second_name, v.common_name, out, static_cast<int16_t>(size), style, v.person);
}

// The record lists use the short numeric form, while the news sentences about runs use the long
// form with the weekday. TIME_NONE is passed in both cases.
void date_text(const DATE& d, char* out, int size, bool long_form) {
  out[0] = 0;
  if (long_form) d.format_long_weekday_date(out, size, TIME_NONE);
  else d.format_numeric(out, size, TIME_NONE);
}

// Tells whether a run in a record book is the one the club is on now. It compares the run with the
// club's entry in the running edition: same length and same first day. A club that no longer
// resolves, or that has no entry in this edition, counts as not running.
bool running_run_matches(COMP_STATS& stats, const RECORD_BOOK_RUN& run, int kind) {
  const CLUB* club = club_at(run.club);
  const COMP_STATS_TEAM* entry = club ? stats.find_team(club) : nullptr;
  if (!entry) return false;
  const RECORD_PERIOD& now = entry->runs[kind - RECORD_WON_IN_ROW];
  return now.count == run.period.count && now.from.same_day_as(run.period.from);
}
}  // namespace

// Kinds count from 1 and the name table from 0, so kind 22 reads element 21. A buffer shorter than
// RECORD_NAME_MIN is refused with a report before anything is written. The name is passed as the
// format string itself, so a name added to the table must not contain format marks.
int COMP_STATS::record_name(int kind, char* text, int length) {
  if (!text || length < RECORD_NAME_MIN || kind < 1 || kind > RECORD_KINDS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  format_text(text, static_cast<std::size_t>(length), kRecordNames[kind - 1]);
  return 1;
}

// Accepts scopes 1 and 2 only. get_record_text is looser: there, a scope other than 1 means the
// running edition.
int COMP_STATS::record_scope_name(int scope, char* text, int length) {
  if (!text || length < RECORD_NAME_MIN || (scope != 1 && scope != 2)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (scope == 1) format_text(text, static_cast<std::size_t>(length), "All Time");
  else format_text(text, static_cast<std::size_t>(length), "Current");
  return 1;
}

// Friendlies keep no records at all. Most points needs a domestic division, and the highest
// average attendance is ruled out for competitions of national teams. Without an owner the points
// record is refused, while the attendance rule does not apply.
int COMP_STATS::is_record_kept(int kind) {
  const COMP_RECORD* rec = owner ? owner->record() : nullptr;
  if (FRIENDLY::is_friendly(rec)) return 0;
  if (kind == RECORD_MOST_POINTS && !(owner && is_domestic_division(owner->record_id))) return 0;
  if (kind == RECORD_HIGHEST_AVERAGE_ATTENDANCE && owner && owner->scope == SCOPE_NATIONAL_TEAMS) return 0;
  return 1;
}

// Asking for an edition text can change the edition book, because two of its records are worked
// out on demand. The all-time book is printed as it stands.
int COMP_STATS::get_record_text(int scope, int kind, COMP_TEXT* text) {
  if (!text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (scope == 1) return record_text(&all_time, kind, text);
  // An average of -1 means that it has not been worked out yet. It has to be filled in before
  // record_text runs, since that method only reads the book.
  if (kind == RECORD_HIGHEST_AVERAGE_ATTENDANCE && edition.highest_average.average == -1)
    compute_edition_average_attendance();
  // The exact comparison of floats works because -1.0f is a marker that is stored as such and can
  // be represented exactly; it is not the result of a calculation.
  if (kind == RECORD_AVERAGE_RATING && edition.average_rating.average == -1.0f) compute_best_average_rating();
  return record_text(&edition, kind, text);
}

// Returns copies, so the caller may keep or sort them without touching the books. The first two
// elements have a fixed meaning, all-time and then running edition, and the archived editions
// start at index 2.
std::vector<RECORD_BOOK_NODE> COMP_STATS::get_records_history() {
  std::vector<RECORD_BOOK_NODE> out;
  out.reserve(RECORDS_HISTORY_MAX);
  RECORD_BOOK_NODE node;
  // Year 0 stands for no particular season. The records inside the all-time book carry their own
  // years, which record_text prints one by one.
  node.year = 0;
  node.book = all_time;
  out.push_back(node);
  // Both averages must be settled before the edition is copied below, or the copy would still hold
  // the -1 markers.
  if (edition.highest_average.average == -1) compute_edition_average_attendance();
  if (edition.average_rating.average == -1.0f) compute_best_average_rating();
  node.year = owner ? owner->year : 0;
  node.book = edition;
  out.push_back(node);
  // Without a shared history file, or when get_nodes gives no list, the result is just the two
  // books above.
  if (FILE_LLIST* history = comp_records_history()) {
    if (LLIST* list = history->get_nodes(history_first, history_cursor)) {
      // The walk starts at the end of the list and goes backwards, which puts the editions that
      // come last in the list first in the result.
      list->cursor = list->last;
      while (void* blob = list->previous()) {
        // The limit counts the two books already added, so at most 498 archived editions fit under
        // the maximum of 500. The test comes before the append, so the reserved space is never
        // exceeded.
        if (out.size() >= static_cast<std::size_t>(RECORDS_HISTORY_MAX)) break;
        // A blob is the raw image of one packed RECORD_BOOK_NODE, 619 bytes. Changing the layout
        // of that struct changes what is read here.
        std::memcpy(&node, blob, sizeof node);
        out.push_back(node);
      }
      // The list is handed over to this method, which empties it and then deletes it. Both steps
      // are also reached when the loop stops at the limit.
      list->clear();
      delete list;
    }
  }
  return out;
}

// Writes the one-line form of a record for the record lists. It returns 0 only for bad arguments;
// an empty record gives 1 and an empty text, so a caller cannot tell from the result whether
// something was printed. The owner is needed only to write the season and to test runs that may
// still be going on.
int COMP_STATS::record_text(const RECORD_BOOK* book, int kind, COMP_TEXT* text) {
  if (!text || !book || kind < 1 || kind > RECORD_KINDS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  text->clear();
  text->set_text("");
  // This must come before the switch, since an empty record holds markers in place of real values
  // and they would be printed as figures.
  if (book->is_empty(kind)) return 1;
  const RECORD_PARTS parts{text};
  const COMP_RECORD* owner_record = owner ? owner->record() : nullptr;
  char out[1000] = "";
  const std::size_t cap = sizeof out;
  char season[20] = "";
  // Fills the shared season buffer and tells whether there is something to print. Year 0, which
  // the edition book's records carry, gives false, and the caller then picks the template without
  // a season field. The buffer is cleared first so that no older season is left in it.
  auto season_of = [&](int16_t year) {
    season[0] = 0;
    if (year != 0) format_comp_season(year, owner_record, season, sizeof season);
    return season[0] != 0;
  };
  char round[STAGE_ROUND_NAME_MIN] = "";
  // Like season_of, this both fills a buffer and answers. The calls in the conditions below
  // therefore matter beyond the choice of template: parts.round reads the same buffer afterwards.
  auto round_of = [&](const RECORD_MATCH& m) {
    round[0] = 0;
    ::stage_round_name(m.stage, m.round_code, round, sizeof round, ROUND_NAME_SHORT);
    return round[0] != 0;
  };
  char date[DATE_TEXT_SIZE] = "";
  char name[PERSON_NAME_CAPACITY + 1] = "";

  switch (kind) {
    // A count of titles spans many seasons, so the record has no year and there is no variant with
    // a season.
    case RECORD_MOST_TITLES: {
      const CLUB_NAME c = club_name_of(book->most_titles.club);
      format_text(out, cap, "<%s - team> - <%d - wins>", c.text, book->most_titles.titles);
      text->set_text(out);
      parts.club(c);
      return 1;
    }
    case RECORD_MOST_POINTS:
    case RECORD_MOST_GOALS:
    case RECORD_MOST_CONCEDED: {
      // The three kinds share one layout, and team_value picks the member. Only the wording
      // differs below, points for the first kind and goals for the other two.
      const BOOK_TEAM_VALUE& v = book->team_value(kind);
      const CLUB_NAME c = club_name_of(v.club);
      const bool with_season = season_of(v.year);
      if (kind == RECORD_MOST_POINTS) {
        // In these templates each {} mark takes a grammar class, and the classes of all marks come
        // first in the argument list, followed by the values of the fields from left to right.
        // Here that is c.cls twice for the two marks, then the value, the name and the season. A
        // mark added to a template needs a class at the matching place.
        if (with_season)
          format_text(out, cap, "<%d - points> - {}<%s - team>{} <%s - season e.g. 1998/99>", c.cls, c.cls, v.value,
                      c.text, season);
        else
          format_text(out, cap, "<%d - points> - {}<%s - team>{}", c.cls, c.cls, v.value, c.text);
      } else if (with_season) {
        format_text(out, cap, "<%d - goals> - {}<%s - team>{} <%s - season e.g. 1998/99>", c.cls, c.cls, v.value,
                    c.text, season);
      } else {
        format_text(out, cap, "<%d - goals> - {}<%s - team>{}", c.cls, c.cls, v.value, c.text);
      }
      text->set_text(out);
      parts.club(c);
      return 1;
    }
    // Yellow and red cards are kept and shown side by side and are not added up into one figure.
    case RECORD_TEAM_DISCIPLINE: {
      const BOOK_DISCIPLINE& d = book->team_discipline;
      const CLUB_NAME c = club_name_of(d.club);
      if (season_of(d.year))
        format_text(out, cap,
                    "{}<%s - team>{} - <%d - yellow cards> yellow cards / <%d - red cards> red cards <%s - season e.g. 1998/99>",
                    c.cls, c.cls, c.text, d.yellow, d.red, season);
      else
        format_text(out, cap, "{}<%s - team>{} - <%d - yellow cards> yellow cards / <%d - red cards> red cards", c.cls,
                    c.cls, c.text, d.yellow, d.red);
      text->set_text(out);
      parts.club(c);
      return 1;
    }
    case RECORD_HIGHEST_ATTENDANCE:
    case RECORD_LOWEST_ATTENDANCE: {
      const BOOK_ATTENDANCE& a = book->attendance(kind);
      const CLUB_NAME team = club_name_of(a.match.club), other = club_name_of(a.match.opponent);
      date_text(a.match.date, date, sizeof date, false);
      // The copy gives the argument the type that %ld expects; the field itself is a 32-bit
      // integer in a packed struct.
      const long attendance = a.attendance;
      // The fifth class, kOther, belongs to the mark in front of the date. It is needed in both
      // variants, since the date is printed with or without a round name.
      if (round_of(a.match))
        format_text(out, cap,
                    "<%ld - attendance> - {}<%s - team>{} v {}<%s - opposition team>{} <%s - stage and round name> {}<%s - date>",
                    team.cls, team.cls, other.cls, other.cls, kOther, attendance, team.text, other.text, round, date);
      else
        format_text(out, cap, "<%ld - attendance> - {}<%s - team>{} v {}<%s - opposition team>{} {}<%s - date>",
                    team.cls, team.cls, other.cls, other.cls, kOther, attendance, team.text, other.text, date);
      text->set_text(out);
      parts.club(team);
      parts.club(other);
      parts.round(round, a.match);
      return 1;
    }
    case RECORD_HIGHEST_AVERAGE_ATTENDANCE: {
      const BOOK_AVERAGE& a = book->highest_average;
      // A second test besides is_empty: an average below 1, such as 0, is also shown as nothing.
      // The text was already cleared above, so returning here leaves it empty.
      if (a.average < 1) return 1;
      const CLUB_NAME c = club_name_of(a.club);
      const long average = a.average;
      if (season_of(a.year))
        format_text(out, cap, "<%ld - average attendance> - {}<%s - team>{} <%s - season year e.g. 1998/99>", c.cls,
                    c.cls, average, c.text, season);
      else
        format_text(out, cap, "<%ld - average attendance> - {}<%s - team>{}", c.cls, c.cls, average, c.text);
      text->set_text(out);
      parts.club(c);
      return 1;
    }
    case RECORD_BIGGEST_WIN:
    case RECORD_HIGHEST_SCORING: {
      const RECORD_MATCH& m = kind == RECORD_BIGGEST_WIN ? book->biggest_win : book->highest_scoring;
      const bool away = m.venue == VENUE_AWAY;
      const CLUB_NAME home = club_name_of(away ? m.opponent : m.club), visitors = club_name_of(away ? m.club : m.opponent);
      // The score gets a buffer of its own because it is used twice, once inside the sentence and
      // once as the words of the match link in parts.score.
      char score[16];
      std::snprintf(score, sizeof score, "%d-%d", m.goals_for, m.goals_against);
      date_text(m.date, date, sizeof date, false);
      if (round_of(m))
        format_text(out, cap,
                    "<%s - score> - {}<%s - home team>{} v {}<%s - away team>{} <%s - stage and round name> {}<%s - date>",
                    home.cls, home.cls, visitors.cls, visitors.cls, kOther, score, home.text, visitors.text, round, date);
      else
        format_text(out, cap, "<%s - score> - {}<%s - home team>{} v {}<%s - away team>{} {}<%s - date>", home.cls,
                    home.cls, visitors.cls, visitors.cls, kOther, score, home.text, visitors.text, date);
      text->set_text(out);
      parts.club(home);
      parts.club(visitors);
      parts.round(round, m);
      parts.score(score, m);
      return 1;
    }
    case RECORD_WON_IN_ROW:
    case RECORD_LOST_IN_ROW:
    case RECORD_WITHOUT_LOSING:
    case RECORD_WITHOUT_WINNING: {
      // The four kinds follow each other in the same order as the RUN_ constants, so the
      // difference is the index: RECORD_WITHOUT_LOSING is 13, RECORD_WON_IN_ROW is 11, and 13 - 11
      // = 2 is RUN_UNBEATEN. Reordering either enum breaks this.
      const RECORD_BOOK_RUN& run = book->runs[kind - RECORD_WON_IN_ROW];
      const CLUB_NAME c = club_name_of(run.club);
      const long length = run.period.count;
      char from[DATE_TEXT_SIZE] = "", to[DATE_TEXT_SIZE] = "";
      date_text(run.period.from, from, sizeof from, false);
      date_text(run.period.to, to, sizeof to, false);
      // Only unbeaten and winless runs can be shown as open. If the record is 12 games from a
      // given day and the club's entry also has 12 from that day, the run has not ended, and the
      // end date formatted above is replaced by a question mark. Runs of wins or defeats keep the
      // date of their latest game.
      const bool still_running = (kind == RECORD_WITHOUT_LOSING || kind == RECORD_WITHOUT_WINNING) &&
                                 running_run_matches(*this, run, kind);
      if (still_running) std::snprintf(to, sizeof to, "?");
      // A run of one game has no period worth showing, so only its length and the club are
      // printed.
      const bool dated = length >= 2;
      // The inner switch only chooses the wording; the outer one has already limited the kind to
      // these four.
      switch (kind) {
        case RECORD_WON_IN_ROW:
          if (dated)
            format_text(out, cap, "<%ld - games won in row> - {}<%s - team>{} {}<%s - start date> to <%s - end date>",
                        c.cls, c.cls, kOther, length, c.text, from, to);
          else
            format_text(out, cap, "<%ld - games won in row> - {}<%s - team>{}", c.cls, c.cls, length, c.text);
          break;
        case RECORD_LOST_IN_ROW:
          if (dated)
            format_text(out, cap, "<%ld - games lost in row> - {}<%s - team>{} {}<%s - start date> to <%s - end date>",
                        c.cls, c.cls, kOther, length, c.text, from, to);
          else
            format_text(out, cap, "<%ld - games lost in row> - {}<%s - team>{}", c.cls, c.cls, length, c.text);
          break;
        case RECORD_WITHOUT_LOSING:
          // Unlike the templates for wins and defeats, this one and the next have no {} mark
          // before the start date, so kOther is missing from their arguments.
          if (dated)
            format_text(out, cap, "<%ld - games without losing> - {}<%s - team>{} <%s - start date> to <%s - end date>",
                        c.cls, c.cls, length, c.text, from, to);
          else
            format_text(out, cap, "<%ld - games without losing> - {}<%s - team>{}", c.cls, c.cls, length, c.text);
          break;
        // Only RECORD_WITHOUT_WINNING can arrive here.
        default:
          if (dated)
            format_text(out, cap, "<%ld - games without winning> - {}<%s - team>{} <%s - start date> to <%s - end date>",
                        c.cls, c.cls, length, c.text, from, to);
          else
            format_text(out, cap, "<%ld - games without winning> - {}<%s - team>{}", c.cls, c.cls, length, c.text);
          break;
      }
      text->set_text(out);
      parts.club(c);
      return 1;
    }
    case RECORD_TOP_SCORER:
    case RECORD_MOST_ASSISTS:
    case RECORD_MAN_OF_MATCH: {
      const BOOK_PLAYER_VALUE& v = book->player_value(kind);
      const CLUB_NAME c = club_name_of(v.club);
      player_name(v.person, 1, name, sizeof name);
      const bool with_season = season_of(v.year);
      // The top scorer's line starts with the player and ends with the figure, while assists and
      // man of the match start with the figure. The order of the arguments changes with it, so the
      // calls cannot be merged by swapping a single word.
      if (kind == RECORD_TOP_SCORER) {
        if (with_season)
          format_text(out, cap, "<%s - player name> (<%s - team>) - <%d - goals> <%s - season e.g. 1998/99>", name,
                      c.text, v.value, season);
        else
          format_text(out, cap, "<%s - player name> (<%s - team>) - <%d - goals>", name, c.text, v.value);
      } else if (kind == RECORD_MOST_ASSISTS) {
        if (with_season)
          format_text(out, cap, "<%d - assists> - <%s - player name> (<%s - team>) <%s - season e.g. 1998/99>", v.value,
                      name, c.text, season);
        else
          format_text(out, cap, "<%d - assists> - <%s - player name> (<%s - team>)", v.value, name, c.text);
      } else if (with_season) {
        format_text(out, cap, "<%d - man of match> - <%s - player name> (<%s - team>) <%s - season e.g. 1998/99>",
                    v.value, name, c.text, season);
      } else {
        format_text(out, cap, "<%d - man of match> - <%s - player name> (<%s - team>)", v.value, name, c.text);
      }
      text->set_text(out);
      parts.club(c);
      parts.person(name, v.person);
      return 1;
    }
    case RECORD_GOALS_IN_MATCH: {
      const BOOK_MATCH_GOALS& g = book->goals_in_match;
      const CLUB_NAME team = club_name_of(g.match.club), other = club_name_of(g.match.opponent);
      // Records tied to one match, this one and the two age records, ask for name style 2 here;
      // the season totals use style 1.
      player_name(g.person, 2, name, sizeof name);
      // The venue is that of the player's own club and stands after the opponent in brackets.
      char venue[8] = "";
      venue_letter(g.match.venue, venue, sizeof venue);
      date_text(g.match.date, date, sizeof date, false);
      if (round_of(g.match))
        format_text(out, cap,
                    "<%d - goals> - <%s - player name> (<%s - team>) v {}<%s - opposition team>{} (<%s - venue e.g. H>) <%s - stage and round name> {}<%s - date>",
                    other.cls, other.cls, kOther, g.goals, name, team.text, other.text, venue, round, date);
      else
        format_text(out, cap,
                    "<%d - goals> - <%s - player name> (<%s - team>) v {}<%s - opposition team>{} (<%s - venue e.g. H>) {}<%s - date>",
                    other.cls, other.cls, kOther, g.goals, name, team.text, other.text, venue, date);
      text->set_text(out);
      parts.club(team);
      parts.club(other);
      parts.person(name, g.person);
      parts.round(round, g.match);
      return 1;
    }
    case RECORD_AVERAGE_RATING: {
      const BOOK_RATING& r = book->average_rating;
      // Written as a negated comparison so that a NaN is also treated as no rating, and not only
      // the -1 marker.
      if (!(r.average > -1.0f)) return 1;
      const CLUB_NAME c = club_name_of(r.club);
      player_name(r.person, 1, name, sizeof name);
      const double average = r.average;
      if (season_of(r.year))
        format_text(out, cap,
                    "<%4.2f - average rating> - <%s - player name> (<%s - team>) (<%d - appearances> apps) <%s - season e.g. 1998/99>",
                    average, name, c.text, static_cast<int>(r.appearances), season);
      else
        format_text(out, cap, "<%4.2f - average rating> - <%s - player name> (<%s - team>) (<%d - appearances> apps)",
                    average, name, c.text, static_cast<int>(r.appearances));
      text->set_text(out);
      parts.club(c);
      parts.person(name, r.person);
      return 1;
    }
    case RECORD_PLAYER_DISCIPLINE: {
      const BOOK_PLAYER_DISCIPLINE& d = book->player_discipline;
      const CLUB_NAME c = club_name_of(d.club);
      player_name(d.person, 1, name, sizeof name);
      if (season_of(d.year))
        format_text(out, cap,
                    "<%s - player name> (<%s - team>) - <%d - yellow cards> yellow cards / <%d - red cards> red cards <%s - season e.g. 1998/99>",
                    name, c.text, d.yellow, d.red, season);
      else
        format_text(out, cap,
                    "<%s - player name> (<%s - team>) - <%d - yellow cards> yellow cards / <%d - red cards> red cards",
                    name, c.text, d.yellow, d.red);
      text->set_text(out);
      parts.club(c);
      parts.person(name, d.person);
      return 1;
    }
    // Youngest and oldest player are the only kinds left, as the range was checked at the top and
    // the others have cases of their own. Both have the same layout and the same line; nothing in
    // the text says which of the two it is.
    default: {
      const RECORD_RUN& r = book->age_record(kind);
      const CLUB_NAME team = club_name_of(r.match.club), other = club_name_of(r.match.opponent);
      player_name(r.holder, 2, name, sizeof name);
      char age[20] = "", venue[8] = "";
      // The age is not stored. It is worked out from the holder's birth date to the day of the
      // match, so it stays the age at that time whenever the text is read.
      date_years_between(&r.match.date, &r.birth_date, age, sizeof age);
      venue_letter(r.match.venue, venue, sizeof venue);
      date_text(r.match.date, date, sizeof date, false);
      if (round_of(r.match))
        format_text(out, cap,
                    "<%s - player name> (<%s - team>) - <%s - age> v {}<%s - opposition team>{} (<%s - venue e.g. H>) <%s - stage and round name> {}<%s - date>",
                    other.cls, other.cls, kOther, name, team.text, age, other.text, venue, round, date);
      else
        format_text(out, cap,
                    "<%s - player name> (<%s - team>) - <%s - age> v {}<%s - opposition team>{} (<%s - venue e.g. H>) {}<%s - date>",
                    other.cls, other.cls, kOther, name, team.text, age, other.text, venue, date);
      text->set_text(out);
      parts.club(team);
      parts.club(other);
      parts.person(name, r.holder);
      parts.round(round, r.match);
      return 1;
    }
  }
}

// Turns the flags raised for new records into news items, one per flagged kind, and lowers them
// again. Returns 1 if anything was flagged and 0 if not.
int COMP_STATS::send_record_news() {
  // One summary flag saves going through all kinds. A kind whose own flag is set while any_flag is
  // 0 would not be reported.
  if (!any_flag) return 0;
  const COMP_RECORD* rec = owner ? owner->record() : nullptr;
  for (int kind = 1; kind <= RECORD_KINDS; ++kind) {
    if (!record_flags[kind]) continue;
    NEWS_ITEM item(NEWS_RECORD, 0);
    // The figures come from the all-time book as it is at this moment. If a record was beaten
    // several times since the last call, a single item goes out with the latest holder. The
    // competition id is -1 without an owner.
    pack_record_news(owner ? owner->record_id : -1, &all_time, kind, &item);
    if (news && rec) news->add_for_competition(&item, rec);
    // Lowered even when there was no news list or competition record to send to, so the item is
    // not tried again later. Without this the same record would be announced on each call.
    record_flags[kind] = 0;
  }
  any_flag = 0;
  return 1;
}

// Flattens one record into the numbered parameters of a news item: 0 is the competition, 1 the
// kind, and the values follow from 2. For 98 goals by club 412 in 2001 that gives parameter 2 =
// 98, 3 = 412 and 4 = 2001. record_news_text reads them back by position, so a change of order or
// number here has to be made there too.
int COMP_STATS::pack_record_news(int32_t comp, const RECORD_BOOK* book, int kind, NEWS_ITEM* item) {
  if (!book || !item || kind < 1 || kind > RECORD_KINDS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  item->set_param(0, comp);
  item->set_param(1, kind);
  // The next free parameter. put moves it on by one, and the pack functions take its address
  // because a match, person or period fills several parameters in a row.
  int at = 2;
  auto put = [&](int32_t v) { item->set_param(static_cast<int8_t>(at++), v); };
  switch (kind) {
    case RECORD_MOST_TITLES: put(book->most_titles.titles); put(book->most_titles.club); break;
    case RECORD_MOST_POINTS:
    case RECORD_MOST_GOALS:
    case RECORD_MOST_CONCEDED: {
      const BOOK_TEAM_VALUE& v = book->team_value(kind);
      put(v.value);
      put(v.club);
      put(v.year);
      break;
    }
    case RECORD_TEAM_DISCIPLINE:
      put(book->team_discipline.yellow);
      put(book->team_discipline.red);
      put(book->team_discipline.club);
      put(book->team_discipline.year);
      break;
    case RECORD_HIGHEST_ATTENDANCE:
    case RECORD_LOWEST_ATTENDANCE: {
      const BOOK_ATTENDANCE& a = book->attendance(kind);
      put(a.attendance);
      pack_match_record(&a.match, item, &at);
      break;
    }
    case RECORD_HIGHEST_AVERAGE_ATTENDANCE:
      put(book->highest_average.average);
      put(book->highest_average.club);
      put(book->highest_average.year);
      break;
    case RECORD_BIGGEST_WIN: pack_match_record(&book->biggest_win, item, &at); break;
    case RECORD_HIGHEST_SCORING: pack_match_record(&book->highest_scoring, item, &at); break;
    case RECORD_WON_IN_ROW:
    case RECORD_LOST_IN_ROW:
    case RECORD_WITHOUT_LOSING:
    case RECORD_WITHOUT_WINNING: {
      const RECORD_BOOK_RUN& r = book->runs[kind - RECORD_WON_IN_ROW];
      // The period comes before the club here, while the team totals also put the club after their
      // value; the reader takes them in the same order.
      pack_period_record(&r.period, item, &at);
      put(r.club);
      break;
    }
    case RECORD_TOP_SCORER:
    case RECORD_MOST_ASSISTS:
    case RECORD_MAN_OF_MATCH: {
      const BOOK_PLAYER_VALUE& v = book->player_value(kind);
      put(v.value);
      pack_value_record(&v.person, item, &at);
      put(v.club);
      put(v.year);
      break;
    }
    case RECORD_GOALS_IN_MATCH:
      put(book->goals_in_match.goals);
      pack_value_record(&book->goals_in_match.person, item, &at);
      pack_match_record(&book->goals_in_match.match, item, &at);
      break;
    case RECORD_AVERAGE_RATING:
      // Parameters are integers, so the rating travels in hundredths: 7.25 becomes 725. The cast
      // cuts off further decimals and does not round, so 7.256 also becomes 725.
      put(static_cast<int32_t>(book->average_rating.average * 100));
      pack_value_record(&book->average_rating.person, item, &at);
      put(book->average_rating.appearances);
      put(book->average_rating.club);
      put(book->average_rating.year);
      break;
    case RECORD_PLAYER_DISCIPLINE:
      put(book->player_discipline.yellow);
      put(book->player_discipline.red);
      pack_value_record(&book->player_discipline.person, item, &at);
      put(book->player_discipline.club);
      put(book->player_discipline.year);
      break;
    default: {
      const RECORD_RUN& r = book->age_record(kind);
      // A date travels as two parameters, day of the year first and then the year. The reader
      // builds the DATE again from this pair.
      put(r.birth_date.get_day_of_year());
      put(r.birth_date.get_year());
      pack_value_record(&r.holder, item, &at);
      pack_match_record(&r.match, item, &at);
      break;
    }
  }
  return 1;
}

// Writes the news sentence for an item made by pack_record_news. It works from the item's own
// parameters and not from the record books, so an old item keeps its figures after the record has
// been beaten again. Only the names of clubs, persons and rounds are looked up when the text is
// made.
int COMP_STATS::record_news_text(const NEWS_ITEM* item, COMP_TEXT* text) {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Cleared before anything is checked about the item, so that the early returns below leave an
  // empty text and not the previous one.
  text->clear();
  text->set_text("");
  const int32_t comp = item->get_param(0);
  const int kind = item->get_param(1);
  // An unknown kind in an item is no reported failure, unlike in record_text: the result is 1 with
  // an empty text.
  if (kind < 1 || kind > RECORD_KINDS) return 1;
  // The record back from the parameters, into an empty book.
  RECORD_BOOK book;
  // Sets the empty markers for every kind first. Only the item's own kind is then filled, and the
  // accessors of the book can be used just as for a real one.
  book.init();
  int at = 2;
  // Mirrors put in pack_record_news. Each call moves on to the next parameter, so the statements
  // in the cases below must stay in the order in which the values were packed.
  auto take = [&]() { return item->get_param(static_cast<int8_t>(at++)); };
  // The mask keeps the low 16 bits of the year: a year that was stored as a negative 16-bit number
  // and widened, such as -1, becomes 65535.
  auto date_of = [](int32_t day, int32_t year) {
    DATE d;
    d.set(day, year & 0xFFFF);
    return d;
  };
  switch (kind) {
    case RECORD_MOST_TITLES:
      book.most_titles.titles = static_cast<int8_t>(take());
      book.most_titles.club = take();
      break;
    case RECORD_MOST_POINTS:
    case RECORD_MOST_GOALS:
    case RECORD_MOST_CONCEDED: {
      BOOK_TEAM_VALUE& v = book.team_value(kind);
      // The casts bring the values back to the width of the book's fields. They were widened from
      // those same types when packed, so nothing is lost.
      v.value = static_cast<int16_t>(take());
      v.club = take();
      v.year = static_cast<int16_t>(take());
      break;
    }
    case RECORD_TEAM_DISCIPLINE:
      book.team_discipline.yellow = static_cast<int8_t>(take());
      book.team_discipline.red = static_cast<int8_t>(take());
      book.team_discipline.club = take();
      book.team_discipline.year = static_cast<int16_t>(take());
      break;
    case RECORD_HIGHEST_ATTENDANCE:
    case RECORD_LOWEST_ATTENDANCE: {
      BOOK_ATTENDANCE& a = book.attendance(kind);
      a.attendance = take();
      unpack_match_record(item, &at, &a.match);
      break;
    }
    case RECORD_HIGHEST_AVERAGE_ATTENDANCE:
      book.highest_average.average = take();
      book.highest_average.club = take();
      book.highest_average.year = static_cast<int16_t>(take());
      break;
    case RECORD_BIGGEST_WIN: unpack_match_record(item, &at, &book.biggest_win); break;
    case RECORD_HIGHEST_SCORING: unpack_match_record(item, &at, &book.highest_scoring); break;
    case RECORD_WON_IN_ROW:
    case RECORD_LOST_IN_ROW:
    case RECORD_WITHOUT_LOSING:
    case RECORD_WITHOUT_WINNING: {
      RECORD_BOOK_RUN& r = book.runs[kind - RECORD_WON_IN_ROW];
      unpack_period_record(item, &at, &r.period);
      r.club = take();
      break;
    }
    case RECORD_TOP_SCORER:
    case RECORD_MOST_ASSISTS:
    case RECORD_MAN_OF_MATCH: {
      BOOK_PLAYER_VALUE& v = book.player_value(kind);
      v.value = static_cast<int8_t>(take());
      unpack_value_record(item, &at, &v.person);
      v.club = take();
      v.year = static_cast<int16_t>(take());
      break;
    }
    case RECORD_GOALS_IN_MATCH:
      book.goals_in_match.goals = static_cast<int8_t>(take());
      unpack_value_record(item, &at, &book.goals_in_match.person);
      unpack_match_record(item, &at, &book.goals_in_match.match);
      break;
    case RECORD_AVERAGE_RATING:
      // Undoes the scaling from packing: 725 becomes 7.25, enough for the two decimals that the
      // sentence prints.
      book.average_rating.average = static_cast<float>(take()) / 100.0f;
      unpack_value_record(item, &at, &book.average_rating.person);
      book.average_rating.appearances = static_cast<int8_t>(take());
      book.average_rating.club = take();
      book.average_rating.year = static_cast<int16_t>(take());
      break;
    case RECORD_PLAYER_DISCIPLINE:
      book.player_discipline.yellow = static_cast<int8_t>(take());
      book.player_discipline.red = static_cast<int8_t>(take());
      unpack_value_record(item, &at, &book.player_discipline.person);
      book.player_discipline.club = take();
      book.player_discipline.year = static_cast<int16_t>(take());
      break;
    default: {
      RECORD_RUN& r = book.age_record(kind);
      // Day and year are taken in separate statements on purpose. As two arguments of one call
      // they could be evaluated in either order, and the two values might change places.
      const int32_t day = take();
      const int32_t year = take();
      r.birth_date = date_of(day, year);
      unpack_value_record(item, &at, &r.holder);
      unpack_match_record(item, &at, &r.match);
      break;
    }
  }
  // Catches an item that was packed from an empty record: its values arrive here as the empty
  // markers and give no sentence.
  if (book.is_empty(kind)) return 1;

  const RECORD_PARTS parts{text};
  char out[1000] = "";
  const std::size_t cap = sizeof out;
  char name[PERSON_NAME_CAPACITY + 1] = "";
  char round[STAGE_ROUND_NAME_MIN] = "";
  // As in record_text, but with the full round name, since the news is a whole sentence and not a
  // line in a list.
  auto round_of = [&](const RECORD_MATCH& m) {
    round[0] = 0;
    ::stage_round_name(m.stage, m.round_code, round, sizeof round, ROUND_NAME_FULL);
    return round[0] != 0;
  };
  // The class of the round's name for the marks around it, asked for in the long style to go with
  // the full name printed by round_of. It is computed even when there is no round name, and then
  // simply not passed on.
  auto round_class = [&](const RECORD_MATCH& m) {
    return static_cast<int>(round_name_gender(nullptr, m.stage, m.round_code, ROUND_STYLE_LONG));
  };
  switch (kind) {
    case RECORD_MOST_TITLES: {
      const CLUB_NAME c = club_name_of(book.most_titles.club);
      const int wins = book.most_titles.titles;
      // The word depends on the competition in the item's first parameter, not on the owner: a
      // domestic division has titles, other competitions have trophies. The {s} mark stands where
      // the club's name takes a possessive ending, and it uses up a class just as {} does.
      if (is_domestic_division(comp))
        format_text(out, cap, "{}<%s - team>{s} <%d - wins> titles is a new record.", c.cls, c.cls, c.text, wins);
      else
        format_text(out, cap, "{}<%s - team>{s} <%d - wins> trophies is a new record.", c.cls, c.cls, c.text, wins);
      text->set_text(out);
      parts.club(c);
      return 1;
    }
    case RECORD_MOST_POINTS:
    case RECORD_MOST_GOALS:
    case RECORD_MOST_CONCEDED: {
      // The year was unpacked along with the value, but the news sentences leave the season out.
      const BOOK_TEAM_VALUE& v = book.team_value(kind);
      const CLUB_NAME c = club_name_of(v.club);
      if (kind == RECORD_MOST_POINTS)
        format_text(out, cap, "The <%d - points> points gained by {}<%s - team>{} is a new record.", c.cls, c.cls,
                    v.value, c.text);
      else if (kind == RECORD_MOST_GOALS)
        format_text(out, cap, "The <%d - goals> goals scored by {}<%s - team>{} is a new record.", c.cls, c.cls, v.value,
                    c.text);
      else
        format_text(out, cap, "The <%d - goals> goals conceded by {}<%s - team>{} is a new record.", c.cls, c.cls,
                    v.value, c.text);
      text->set_text(out);
      parts.club(c);
      return 1;
    }
    case RECORD_TEAM_DISCIPLINE: {
      const CLUB_NAME c = club_name_of(book.team_discipline.club);
      format_text(out, cap,
                  "{}<%s - team>{s} <%d - yellow cards> yellow cards and <%d - red cards> red cards is a new record.",
                  c.cls, c.cls, c.text, book.team_discipline.yellow, book.team_discipline.red);
      text->set_text(out);
      parts.club(c);
      return 1;
    }
    case RECORD_HIGHEST_ATTENDANCE:
    case RECORD_LOWEST_ATTENDANCE: {
      const BOOK_ATTENDANCE& a = book.attendance(kind);
      const CLUB_NAME team = club_name_of(a.match.club), other = club_name_of(a.match.opponent);
      const long attendance = a.attendance;
      // Short names for the classes that fill the marks: t for the record's club, o for its
      // opponent, rc for the round. With a round name there are five marks, without one only the
      // four around the clubs.
      const int t = team.cls, o = other.cls, rc = round_class(a.match);
      const bool high = kind == RECORD_HIGHEST_ATTENDANCE;
      // This call also fills the buffer for parts.round below, so it must run whichever wording is
      // chosen.
      if (round_of(a.match)) {
        if (high)
          format_text(out, cap,
                      "The attendance of <%ld - attendance> in the {}<%s - team>{} v {}<%s - opposition team>{} {}<%s - stage and round name> match is a new record high.",
                      t, t, o, o, rc, attendance, team.text, other.text, round);
        else
          format_text(out, cap,
                      "The attendance of <%ld - attendance> in the {}<%s - team>{} v {}<%s - opposition team>{} {}<%s - stage and round name> match is a new record low.",
                      t, t, o, o, rc, attendance, team.text, other.text, round);
      } else if (high) {
        format_text(out, cap,
                    "The attendance of <%ld - attendance> in the {}<%s - team>{} v {}<%s - opposition team>{} match is a new record high.",
                    t, t, o, o, attendance, team.text, other.text);
      } else {
        format_text(out, cap,
                    "The attendance of <%ld - attendance> in the {}<%s - team>{} v {}<%s - opposition team>{} match is a new record low.",
                    t, t, o, o, attendance, team.text, other.text);
      }
      text->set_text(out);
      parts.club(team);
      parts.club(other);
      parts.round(round, a.match);
      return 1;
    }
    case RECORD_HIGHEST_AVERAGE_ATTENDANCE: {
      const CLUB_NAME c = club_name_of(book.highest_average.club);
      const long average = book.highest_average.average;
      format_text(out, cap, "{}<%s - team>{s} average attendance of <%ld - average attendance> is a new record high.",
                  c.cls, c.cls, c.text, average);
      text->set_text(out);
      parts.club(c);
      return 1;
    }
    case RECORD_BIGGEST_WIN: {
      const RECORD_MATCH& m = book.biggest_win;
      // The record's club is named first as the winner, wherever the match was played, and its
      // goals come first in the score. The venue only changes the wording between the two clubs.
      const CLUB_NAME team = club_name_of(m.club), other = club_name_of(m.opponent);
      char score[16];
      std::snprintf(score, sizeof score, "%d-%d", m.goals_for, m.goals_against);
      const int t = team.cls, o = other.cls, rc = round_class(m);
      // Kept in a variable because several branches need the answer, while the buffer has to be
      // filled just once.
      const bool with_round = round_of(m);
      // Home and away have their own wording; a venue that is neither of the two falls through to
      // the plain "against".
      if (m.venue == VENUE_HOME) {
        if (with_round)
          format_text(out, cap,
                      "{}<%s - team>{s} <%s - score> win at home to {}<%s - opposition team>{} in the {}<%s - stage and round name>{} is a new record win.",
                      t, t, o, o, rc, rc, team.text, score, other.text, round);
        else
          format_text(out, cap,
                      "{}<%s - team>{s} <%s - score> win at home to {}<%s - opposition team>{} is a new record win.", t, t,
                      o, o, team.text, score, other.text);
      } else if (m.venue == VENUE_AWAY) {
        if (with_round)
          format_text(out, cap,
                      "{}<%s - team>{s} <%s - score> win away at {}<%s - opposition team>{} in the {}<%s - stage and round name>{} is a new record win.",
                      t, t, o, o, rc, rc, team.text, score, other.text, round);
        else
          format_text(out, cap,
                      "{}<%s - team>{s} <%s - score> win away at {}<%s - opposition team>{} is a new record win.", t, t,
                      o, o, team.text, score, other.text);
      } else if (with_round) {
        format_text(out, cap,
                    "{}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{} in the {}<%s - stage and round name>{} is a new record win.",
                    t, t, o, o, rc, rc, team.text, score, other.text, round);
      } else {
        format_text(out, cap,
                    "{}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{} is a new record win.", t, t, o,
                    o, team.text, score, other.text);
      }
      text->set_text(out);
      parts.club(team);
      parts.club(other);
      parts.round(round, m);
      parts.score(score, m);
      return 1;
    }
    case RECORD_HIGHEST_SCORING: {
      const RECORD_MATCH& m = book.highest_scoring;
      // This record may belong to a club that lost the match. The sides are then swapped so that
      // the sentence can speak of a win: a record of 2-5 names the opponent first, with a 5-2 win.
      // In a draw the record's club stays first.
      const bool lost = m.goals_for < m.goals_against;
      const CLUB_NAME team = club_name_of(lost ? m.opponent : m.club), other = club_name_of(lost ? m.club : m.opponent);
      char score[16];
      // The larger number goes first to match the swap of the clubs above.
      std::snprintf(score, sizeof score, "%d-%d", std::max(m.goals_for, m.goals_against),
                    std::min(m.goals_for, m.goals_against));
      const int t = team.cls, o = other.cls, rc = round_class(m);
      const bool with_round = round_of(m);
      // A draw such as 4-4 needs its own wording, as there is no winner. The venue is not
      // mentioned in either form.
      if (m.goals_for != m.goals_against) {
        if (with_round)
          format_text(out, cap,
                      "{}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{} in the {}<%s - stage and round name>{} is a new record high scoring game.",
                      t, t, o, o, rc, rc, team.text, score, other.text, round);
        else
          format_text(out, cap,
                      "{}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{} is a new record high scoring game.",
                      t, t, o, o, team.text, score, other.text);
      } else if (with_round) {
        format_text(out, cap,
                    "{}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{} in the {}<%s - stage and round name>{} is a new record high scoring game.",
                    t, t, o, o, rc, rc, team.text, score, other.text, round);
      } else {
        format_text(out, cap,
                    "{}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{} is a new record high scoring game.",
                    t, t, o, o, team.text, score, other.text);
      }
      text->set_text(out);
      parts.club(team);
      parts.club(other);
      parts.round(round, m);
      parts.score(score, m);
      return 1;
    }
    case RECORD_WON_IN_ROW:
    case RECORD_LOST_IN_ROW:
    case RECORD_WITHOUT_LOSING:
    case RECORD_WITHOUT_WINNING: {
      const RECORD_BOOK_RUN& run = book.runs[kind - RECORD_WON_IN_ROW];
      // A run of a single game makes no news and leaves the text empty, whereas record_text still
      // prints it without dates.
      if (run.period.count < 2) return 1;
      const CLUB_NAME c = club_name_of(run.club);
      char from[DATE_TEXT_SIZE] = "", to[DATE_TEXT_SIZE] = "";
      date_text(run.period.from, from, sizeof from, true);
      date_text(run.period.to, to, sizeof to, true);
      const long length = run.period.count;
      const int t = c.cls;
      // Runs of wins and defeats are given with both ends. Unbeaten and winless runs name only the
      // start, since they may still be going on, so the end date goes unused for them and there is
      // one mark less to fill.
      if (kind == RECORD_WON_IN_ROW)
        format_text(out, cap,
                    "{}<%s - team>{s} <%ld - games won in row> games won in a row between {}<%s - start date> and {}<%s - end date> is a new record.",
                    t, t, kOther, kOther, c.text, length, from, to);
      else if (kind == RECORD_LOST_IN_ROW)
        format_text(out, cap,
                    "{}<%s - team>{s} <%ld - games lost in row> games lost in a row between {}<%s - start date> and {}<%s - end date> is a new record.",
                    t, t, kOther, kOther, c.text, length, from, to);
      else if (kind == RECORD_WITHOUT_LOSING)
        format_text(out, cap,
                    "{}<%s - team>{s} <%ld - games without losing> games unbeaten from {}<%s - start date> is a new record.",
                    t, t, kOther, c.text, length, from);
      else
        format_text(out, cap,
                    "{}<%s - team>{s} <%ld - games without winning> games without winning from {}<%s - start date> is a new record.",
                    t, t, kOther, c.text, length, from);
      text->set_text(out);
      parts.club(c);
      return 1;
    }
    case RECORD_TOP_SCORER:
    case RECORD_MOST_ASSISTS:
    case RECORD_MAN_OF_MATCH: {
      const BOOK_PLAYER_VALUE& v = book.player_value(kind);
      const CLUB_NAME c = club_name_of(v.club);
      player_name(v.person, 1, name, sizeof name);
      const int t = c.cls;
      // The first two sentences have a {} mark after the player's name and take kOther for it. The
      // man of the match sentence has none, so it gets only the two classes of the club.
      if (kind == RECORD_TOP_SCORER)
        format_text(out, cap, "The <%d - goals> goals scored by {}<%s - team>{s} <%s - player name>{} is a new record.",
                    t, t, kOther, v.value, c.text, name);
      else if (kind == RECORD_MOST_ASSISTS)
        format_text(out, cap,
                    "The <%d - assists> assists made by {}<%s - team>{s} <%s - player name>{} is a new record.", t, t,
                    kOther, v.value, c.text, name);
      else
        format_text(out, cap,
                    "The <%d - man of match> man of the match awards received by {}<%s - team>{s} <%s - player name> is a new record.",
                    t, t, v.value, c.text, name);
      text->set_text(out);
      parts.club(c);
      parts.person(name, v.person);
      return 1;
    }
    case RECORD_GOALS_IN_MATCH: {
      const BOOK_MATCH_GOALS& g = book.goals_in_match;
      const CLUB_NAME team = club_name_of(g.match.club), other = club_name_of(g.match.opponent);
      player_name(g.person, 1, name, sizeof name);
      const int t = team.cls, o = other.cls, rc = round_class(g.match);
      const bool with_round = round_of(g.match);
      const int venue = g.match.venue;
      // Six wordings, from home, away or other venue, each with and without a round. The combined
      // tests with a round come before the plain ones for the same venue, otherwise the round
      // would never be mentioned. The leading kOther fills the mark after the player's name.
      if (venue == VENUE_HOME && with_round)
        format_text(out, cap,
                    "The <%d - goals> goals scored by <%s - player name>{} for {}<%s - team>{} at home to {}<%s - opposition team>{} in the {}<%s - stage and round name> is a new record.",
                    kOther, t, t, o, o, rc, g.goals, name, team.text, other.text, round);
      else if (venue == VENUE_HOME)
        format_text(out, cap,
                    "The <%d - goals> goals scored by <%s - player name>{} for {}<%s - team>{} at home to {}<%s - opposition team>{} is a new record.",
                    kOther, t, t, o, o, g.goals, name, team.text, other.text);
      else if (venue == VENUE_AWAY && with_round)
        format_text(out, cap,
                    "The <%d - goals> goals scored by <%s - player name>{} for {}<%s - team>{} away at {}<%s - opposition team>{} in the {}<%s - stage and round name> is a new record.",
                    kOther, t, t, o, o, rc, g.goals, name, team.text, other.text, round);
      else if (venue == VENUE_AWAY)
        format_text(out, cap,
                    "The <%d - goals> goals scored by <%s - player name>{} for {}<%s - team>{} away at {}<%s - opposition team>{} is a new record.",
                    kOther, t, t, o, o, g.goals, name, team.text, other.text);
      else if (with_round)
        format_text(out, cap,
                    "The <%d - goals> goals scored by <%s - player name>{} for {}<%s - team>{} against {}<%s - opposition team>{} in the {}<%s - stage and round name> is a new record.",
                    kOther, t, t, o, o, rc, g.goals, name, team.text, other.text, round);
      else
        format_text(out, cap,
                    "The <%d - goals> goals scored by <%s - player name>{} for {}<%s - team>{} against {}<%s - opposition team>{} is a new record.",
                    kOther, t, t, o, o, g.goals, name, team.text, other.text);
      text->set_text(out);
      parts.club(team);
      parts.club(other);
      parts.person(name, g.person);
      parts.round(round, g.match);
      return 1;
    }
    case RECORD_AVERAGE_RATING: {
      const BOOK_RATING& r = book.average_rating;
      const CLUB_NAME c = club_name_of(r.club);
      player_name(r.person, 1, name, sizeof name);
      const double average = r.average;
      // The number of appearances belongs to the sentence, because an average means little without
      // it. The cast passes it as the int that %d expects.
      format_text(out, cap,
                  "The average rating of <%4.2f - average rating> by {}<%s - team>{s} <%s - player name>{} from <%d - appearances> appearances is a new record.",
                  c.cls, c.cls, kOther, average, c.text, name, static_cast<int>(r.appearances));
      text->set_text(out);
      parts.club(c);
      parts.person(name, r.person);
      return 1;
    }
    case RECORD_PLAYER_DISCIPLINE: {
      const BOOK_PLAYER_DISCIPLINE& d = book.player_discipline;
      const CLUB_NAME c = club_name_of(d.club);
      player_name(d.person, 1, name, sizeof name);
      // The player's name has no mark after it here, so only the two classes of the club are
      // passed.
      format_text(out, cap,
                  "The <%d - yellow cards> yellow cards and <%d - red cards> red cards received by {}<%s - team>{s} <%s - player name> is a new record.",
                  c.cls, c.cls, d.yellow, d.red, c.text, name);
      text->set_text(out);
      parts.club(c);
      parts.person(name, d.person);
      return 1;
    }
    // Covers youngest and oldest player with the same sentences: the age is given, but not which
    // of the two records it is.
    default: {
      const RECORD_RUN& r = book.age_record(kind);
      const CLUB_NAME team = club_name_of(r.match.club), other = club_name_of(r.match.opponent);
      player_name(r.holder, 1, name, sizeof name);
      char age[20] = "";
      // Same calculation as in record_text, here from the birth date put together again from the
      // two parameters.
      date_years_between(&r.match.date, &r.birth_date, age, sizeof age);
      const int t = team.cls, o = other.cls, rc = round_class(r.match);
      const bool with_round = round_of(r.match);
      const int venue = r.match.venue;
      // The choice of wording follows the same scheme as for the goals in a match. The first
      // class, kOther, fills the possessive mark after the player's name.
      if (venue == VENUE_HOME && with_round)
        format_text(out, cap,
                    "<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - team>{} at home to {}<%s - opposition team>{} in the {}<%s - stage and round name> is a new record.",
                    kOther, t, t, o, o, rc, name, age, team.text, other.text, round);
      else if (venue == VENUE_HOME)
        format_text(out, cap,
                    "<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - team>{} at home to {}<%s - opposition team>{} is a new record.",
                    kOther, t, t, o, o, name, age, team.text, other.text);
      else if (venue == VENUE_AWAY && with_round)
        format_text(out, cap,
                    "<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - team>{} away at {}<%s - opposition team>{} in the {}<%s - stage and round name> is a new record.",
                    kOther, t, t, o, o, rc, name, age, team.text, other.text, round);
      else if (venue == VENUE_AWAY)
        format_text(out, cap,
                    "<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - team>{} away at {}<%s - opposition team>{} is a new record.",
                    kOther, t, t, o, o, name, age, team.text, other.text);
      else if (with_round)
        format_text(out, cap,
                    "<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - team>{} against {}<%s - opposition team>{} in the {}<%s - stage and round name> is a new record.",
                    kOther, t, t, o, o, rc, name, age, team.text, other.text, round);
      else
        format_text(out, cap,
                    "<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - team>{} against {}<%s - opposition team>{} is a new record.",
                    kOther, t, t, o, o, name, age, team.text, other.text);
      text->set_text(out);
      parts.club(team);
      parts.club(other);
      parts.person(name, r.holder);
      parts.round(round, r.match);
      return 1;
    }
  }
}
