/*
 * Turns the log of a finished run, together with the game's state as it now stands, into a text
 * report. Each section function builds a title, lines for a reader and machine lines of a keyword
 * followed by values; the writer calls them in a fixed order and prints each as UTF-8. Some
 * figures come from the log, which counted them day by day, others are read live from the managers
 * and the database, so the game must still be loaded. A section whose manager does not exist comes
 * back early, often with its title alone.
 */
#include "season_report.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "club/club_history.h"
#include "club/club_records.h"
#include "club/finance.h"
#include "club/hall_of_fame.h"
#include "database/stadium.h"
#include "database/index_globals.h"
#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/round_names.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "database/club.h"
#include "database/comp_history.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "news/media.h"
#include "news/news.h"
#include "news/news_dispatch.h"
#include "news/pundit.h"
#include "comp/club_standing.h"
#include "database/clubs_jobs.h"
#include "people/manager_manager.h"
#include "platform/backend.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "match/match_record.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "search/shortlist_manager.h"
#include "transfer/transfer_manager.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "season_audit.h"
#include "season_names.h"
#include "season_nations.h"

namespace season {

namespace {

// The competition's name, or "-" for a number outside the table, so a caller may pass -1 for no
// competition.
std::string comp_name(int32_t record) {
  return record >= 0 && record < db_comp_count ? db_comps[record].name : "-";
}

std::string club_name(int32_t club) { return club >= 0 && club < db_club_count ? db_clubs[club].long_name : "-"; }

// The name stays empty, not "-", for a number outside the counted people; that includes the
// reserved records past the count.
std::string person_name(int32_t person) {
  char name[PERSON_NAME_CAPACITY] = "";
  if (person >= 0 && person < db_staff_count) staff_name(&db_staff[person], name, sizeof name, 1);
  return name;
}

// A word of the game's texts, in the current language.
std::string game_text(const char* english) {
  char out[120] = "";
  format_text(out, sizeof out, english);
  return out;
}

// The word after a table row. Both ways of qualifying read alike, and an outcome without a word
// gives an empty text, so the row simply ends after its points.
std::string outcome_text(int8_t outcome) {
  switch (outcome) {
    case ROW_CHAMPIONS: return game_text("Champions");
    case ROW_PROMOTED: return game_text("Promoted");
    case ROW_PROMOTION_PLAYOFF: return game_text("Promotion Play-Offs");
    case ROW_RELEGATION_PLAYOFF: return game_text("Relegation Play-Offs");
    case ROW_RELEGATED: return game_text("Relegated");
    case ROW_QUALIFIED_FROM_GROUP:
    case ROW_QUALIFIED_FOR_FINALS: return game_text("Qualified");
    default: return "";
  }
}

// Empty for a competition of one match (code 0).
std::string round_name(int16_t round_code) {
  char name[STAGE_ROUND_NAME_MIN] = "";
  if (round_code != 0) get_fixture_name(name, sizeof name, round_code, ROUND_NAME_FULL);
  return name;
}

// Widens a stored result for the machine lines. The byte that marks no result becomes -1, so a
// reader can tell a half that was never played from one that ended 0.
int result_byte(uint8_t b) { return b == FIXTURE_NO_RESULT ? -1 : b; }

// A competition is a division when at least one club has it as its division now. The whole club
// table may be scanned for one answer, and the max keeps a negative count from making the range
// run backwards.
bool is_division(int32_t record) {
  return std::any_of(db_clubs, db_clubs + std::max(db_club_count, 0), [record](const CLUB& c) { return c.division == record; });
}

// The running competition object of the key's competition or stage, or none.
const COMP* comp_of(const EditionKey& key) {
  // A negative stage stands for the competition itself, so its own object is returned, which may
  // be null.
  const COMP* comp = comp_object(key.record);
  if (key.stage < 0 || !comp) return comp;
  // The last stage is an index and so may be equalled, while the capacity is a size and may not.
  // Both are checked before the array is read, and a stage beyond either gives null.
  return comp->stages && key.stage <= comp->last_stage && key.stage < comp->stage_capacity ? comp->stages[key.stage]
                                                                                          : nullptr;
}

// A stage goes by its own name, or as a division's play-offs.
std::string edition_title(const SeasonLog& log, const EditionKey& key) {
  // The whole competition is titled by name and year only. For a stage something is added in this
  // order: its round name, the play-offs of a division, "Knock-out", or its number counted from 1,
  // so stage 2 without a name reads "stage 3".
  std::string title = comp_name(key.record) + " " + std::to_string(key.year);
  if (key.stage < 0) return title;
  // What the log noted about the stage comes first; the running object is asked only when the log
  // has no note. With neither, the note keeps its defaults and the title falls through to the
  // later forms.
  SeasonLog::StageNote note;
  if (const auto seen = log.stages.find(key); seen != log.stages.end()) {
    note = seen->second;
  } else if (const COMP* stage = comp_of(key)) {
    note = {stage->stage_code, dynamic_cast<const CUP*>(stage) != nullptr};
  }
  const std::string name = round_name(note.code);
  if (!name.empty()) return title + ", " + name;
  if (is_division(key.record)) return title + ", " + game_text("Play-Offs");
  return title + ", " + (note.knock_out ? std::string("Knock-out") : "stage " + std::to_string(key.stage + 1));
}

// A table's heading and rows, by position.
void add_table_lines(std::vector<std::string>& lines, const TableSnapshot& t) {
  // The snapshot is const, so a copy is sorted. The sort is stable: rows that share a position
  // keep the order in which they were stored.
  std::vector<TABLE_ROW> rows = t.rows;
  std::stable_sort(rows.begin(), rows.end(), [](const TABLE_ROW& a, const TABLE_ROW& b) { return a.position < b.position; });
  lines.push_back(printed("  %3s %-32s %3s %3s %3s %3s %4s %4s %5s %4s", "", "", "P", "W", "D", "L", "F", "A", "GD", "Pts"));
  int position = 0;
  for (const TABLE_ROW& r : rows) {
    // The printed place counts the sorted rows from 1 and does not show the stored position, so it
    // has no gaps or repeats even when positions do.
    ++position;
    const STAT_BLOCK& o = r.overall;
    lines.push_back(printed("  %3d %-32s %3d %3d %3d %3d %4d %4d %+5d %4d  %s", position, club_name(r.club).c_str(), o.played,
                            o.won, o.drawn, o.lost, o.goals_for, o.goals_against, o.goals_for - o.goals_against, o.points,
                            outcome_text(r.outcome).c_str()));
  }
}

// A section: its title, what a reader reads, then its machine lines.
struct Section {
  // One part of the report. The reader's lines and the machine lines are gathered apart and
  // written one after the other, so a builder may add to both in the same loop.
  std::string title;
  std::vector<std::string> lines;
  std::vector<std::string> machine;
  // The world's names are in the game's 8-bit code page; the report is read as UTF-8.
  void write(std::FILE* out) const {
    // The title is written unconverted because the builders give it as a plain literal; the other
    // lines can carry names of clubs and people and need the conversion.
    std::fprintf(out, "%s\n", title.c_str());
    for (const std::string& l : lines) std::fprintf(out, "%s\n", cp1252_to_utf8(l.c_str()).c_str());
    for (const std::string& l : machine) std::fprintf(out, "%s\n", cp1252_to_utf8(l.c_str()).c_str());
    std::fprintf(out, "\n");
  }
};

// Prints the tables the log kept, by edition. A group snapshot gets lines for the reader only; the
// machine lines cover tables of whole competitions.
Section tables_section(const SeasonLog& log) {
  Section s{"== League tables ==", {}, {}};
  for (const auto& [key, t] : log.tables) {
    // Stage -1 marks the competition's own table. The table of a stage is taken here only if the
    // snapshot calls it a group; other stage tables can appear with the cups.
    if (key.stage != -1 && !t.group) continue;
    const bool group = key.stage != -1;
    s.lines.push_back(edition_title(log, key) + (t.ended ? ", final table" : ", as it stands on " + date_text(t.seen)));
    add_table_lines(s.lines, t);
    if (!group) {
      std::vector<TABLE_ROW> rows = t.rows;
      std::stable_sort(rows.begin(), rows.end(),
                       [](const TABLE_ROW& a, const TABLE_ROW& b) { return a.position < b.position; });
      // The table line comes before its rows and gives their number, so a program reading it knows
      // how many table_row lines follow.
      s.machine.push_back(printed("table %d %d %d %d %d", key.record, key.year, static_cast<int>(rows.size()), t.match_rounds,
                                  t.ended ? 1 : 0));
      // Counted the same way over the same stable sort as the reader's table, so a club has one
      // place in both.
      int position = 0;
      for (const TABLE_ROW& r : rows) {
        const STAT_BLOCK& o = r.overall;
        s.machine.push_back(printed("table_row %d %d %d %d %d %d %d %d %d %d %d %d %d", key.record, key.year, ++position,
                                    r.club, o.played, o.won, o.drawn, o.lost, o.goals_for, o.goals_against,
                                    o.goals_for - o.goals_against, o.points, r.outcome));
      }
    }
    s.lines.push_back("");
  }
  return s;
}

// The score in words, with whatever decided the match in brackets, as in "A 1-1 B (2-2 after extra
// time, 4-3 on penalties)". The notes are gathered first so that the bracket is opened and closed
// only when there is something in it.
std::string score_text(const FIXTURE& f) {
  std::string score = printed("%s %d-%d %s", club_name(f.home_id).c_str(), f.home_goals, f.away_goals, club_name(f.away_id).c_str());
  std::vector<std::string> notes;
  if (f.has_extra_time()) notes.push_back(printed("%d-%d after extra time", f.home_goals_aet, f.away_goals_aet));
  // A shoot-out stored as 0-0 counts as none: at least one side must have scored a penalty as well
  // as the byte holding a result.
  if (f.home_penalties != FIXTURE_NO_RESULT && (f.home_penalties || f.away_penalties))
    notes.push_back(printed("%d-%d on penalties", f.home_penalties, f.away_penalties));
  if (f.home_aggregate != FIXTURE_NO_RESULT)
    notes.push_back(printed("%d-%d on aggregate", f.home_aggregate, f.away_aggregate));
  // The first note opens the bracket and the later ones follow a comma; the closing bracket is
  // added in the return, again only if there were notes.
  for (std::size_t i = 0; i < notes.size(); ++i) score += (i == 0 ? " (" : ", ") + notes[i];
  return notes.empty() ? score : score + ")";
}

// Prints each cup edition or stage: its matches by round, a table if the log has a plain one for
// it, and then its winner or a remark that it is undecided.
Section cups_section(const SeasonLog& log) {
  Section s{"== Cups ==", {}, {}};
  for (const auto& [key, cup] : log.cups) {
    s.lines.push_back(edition_title(log, key));
    // Round by round, each round's matches before its replays and legs, in the order played;
    // the rounds in the order they began (a preliminary or qualifying round has a code above
    // the final's).
    std::vector<FIXTURE> matches = cup.matches;
    // Below the first named stage, codes that share their tens belong to one round: two such codes
    // 30 and 32 both give 3, so a replay is kept with its round. From the named stages on, each
    // code is a round of its own.
    auto order = [](const FIXTURE& f) { return f.round_code < ROUND_FIRST_NAMED_STAGE ? f.round_code / 10 : f.round_code; };
    std::map<int, DATE> began;
    for (const FIXTURE& f : matches) {
      // The first match of a round sets its date, and a later one in the list moves it back if it
      // was played earlier. The matches therefore need not arrive in order of date.
      auto [at, fresh] = began.try_emplace(order(f), f.date());
      if (!fresh && at->second.is_after(f.date())) at->second = f.date();
    }
    auto key_of = [&](const FIXTURE& f) {
      const DATE d = began[order(f)];
      // The year stands before the day of the year, so a round begun in January 2001 sorts after
      // one begun in December 2000. If two rounds began on one day the round number decides, and
      // the full code puts first matches before replays.
      return std::tuple{d.get_year(), d.get_day_of_year(), order(f), +f.round_code};
    };
    // Equal keys are matches of one round and code; the stable sort leaves them in the order the
    // log holds.
    std::stable_sort(matches.begin(), matches.end(), [&](const FIXTURE& a, const FIXTURE& b) { return key_of(a) < key_of(b); });
    int16_t round = -1;
    for (const FIXTURE& f : matches) {
      // A heading is due whenever the full code changes, so a replay with its own code gets its
      // own. A code without a name, such as that of a one-match competition, prints none.
      if (f.round_code != round) {
        round = f.round_code;
        if (const std::string name = round_name(round); !name.empty()) s.lines.push_back("  " + name);
      }
      s.lines.push_back("    " + date_text(f.date()) + "  " + score_text(f));
      // The match's key and the two scores of normal time are followed by extra time, penalties
      // and aggregate, each as a pair with -1 where there was none. The number of fields thus
      // stays the same for each match.
      s.machine.push_back(printed("cup_match %d %d %d %d %s %d %d %d %d %d %d %d %d %d %d", key.record, key.year, key.stage,
                               f.round_code, date_text(f.date()).c_str(), f.home_id, f.away_id, f.home_goals,
                               f.away_goals, result_byte(f.home_goals_aet), result_byte(f.away_goals_aet),
                               result_byte(f.home_penalties), result_byte(f.away_penalties),
                               result_byte(f.home_aggregate), result_byte(f.away_aggregate)));
    }
    // A group of a cup played in groups: its table as it last stood.
    if (const auto table = log.tables.find(key); key.stage >= 0 && table != log.tables.end() && !table->second.division &&
                                                 !table->second.group)
      add_table_lines(s.lines, table->second);
    // A winner of -1 means none was noted. The finals beside the main one are listed for the
    // reader, but the machine line carries only the main final.
    if (cup.winner >= 0) {
      s.lines.push_back("  " + game_text("Winners") + ": " + club_name(cup.winner) + ", " + game_text("Runners-Up") + ": " +
                        club_name(cup.runner_up));
      for (const auto& [won, lost] : cup.other_finals)
        s.lines.push_back("  " + game_text("Winners") + ": " + club_name(won) + ", " + game_text("Runners-Up") + ": " +
                          club_name(lost));
      s.machine.push_back(printed("cup_winner %d %d %d %d %d", key.record, key.year, key.stage, cup.winner, cup.runner_up));
    } else if (const CUP* c = dynamic_cast<const CUP*>(comp_of(key)); c && !(key.stage < 0 && c->last_stage >= 0)) {
      // The groups of a cup played in groups have no winner of their own, nor the
      // qualifying of a cup whose later phases are its stages.
      s.lines.push_back("  (not decided yet)");
    }
    s.lines.push_back("");
  }
  return s;
}

// The ten best scorers of each edition. The entries are copied out of the table because it is
// keyed by person and must be sorted by goals.
Section scorers_section(const SeasonLog& log) {
  Section s{"== Top scorers ==", {}, {}};
  for (const auto& [key, table] : log.scorers) {
    std::vector<std::pair<int32_t, Scorer>> top(table.begin(), table.end());
    std::stable_sort(top.begin(), top.end(), [](const auto& a, const auto& b) { return a.second.goals > b.second.goals; });
    // The cut is made at ten lines whatever the goals, so a man level with the tenth may be left
    // out.
    if (top.size() > 10) top.resize(10);
    s.lines.push_back(edition_title(log, key));
    int rank = 0;
    for (const auto& [person, scorer] : top) {
      // Ranks simply count up: two men with 20 goals each stand as 1 and 2, in the order the table
      // held them.
      ++rank;
      s.lines.push_back(printed("  %2d %-30s %-32s %3d", rank, person_name(person).c_str(), club_name(scorer.club).c_str(), scorer.goals));
      s.machine.push_back(printed("scorer %d %d %d %d %d %d", key.record, key.year, rank, person, scorer.club, scorer.goals));
    }
    s.lines.push_back("");
  }
  return s;
}

std::string tally_text(const Tally& t) {
  // A tally without matches shows 0.00 goals a match; the test avoids a division by zero.
  const double per_match = t.matches ? static_cast<double>(t.goals) / t.matches : 0.0;
  return printed("%d matches, %d goals (%.2f a match), home wins %d, draws %d, away wins %d, %d yellow and %d red cards, %d injured off",
              t.matches, t.goals, per_match, t.home_wins, t.draws, t.away_wins, t.yellow, t.red, t.injuries);
}

// The eight counts that the division, amateur, kind and run lines share. Their order is part of
// each of those lines, and some append further values after them, so a change here moves the
// fields of all four.
std::string tally_fields(const Tally& t) {
  return printed("%d %d %d %d %d %d %d %d", t.matches, t.goals, t.home_wins, t.draws, t.away_wins, t.yellow, t.red, t.injuries);
}

// Totals by division, by amateur level and by kind of match, then for the run as a whole.
Section totals_section(const SeasonLog& log) {
  Section s{"== Season totals ==", {}, {}};
  for (const auto& [key, t] : log.divisions) {
    s.lines.push_back(edition_title(log, key) + ": " + tally_text(t));
    s.machine.push_back(printed("division_totals %d %d ", key.record, key.year) + tally_fields(t));
  }
  // The amateur levels keep no table: their seasons are told by these totals.
  for (const auto& [key, level] : log.amateur_levels) {
    s.lines.push_back(edition_title(log, key) + ": " + tally_text(level.all) +
                      printed("; %d with second teams, %d second teams", level.second_team_matches,
                              static_cast<int>(level.second_teams.size())));
    s.machine.push_back(printed("amateur_totals %d %d ", key.record, key.year) + tally_fields(level.all) +
                        printed(" %d %d", level.second_team_matches, static_cast<int>(level.second_teams.size())));
  }
  // The grand total is built from the kinds of match alone. The division and amateur tallies
  // printed above are not added to it.
  Tally all;
  for (int k = 0; k < MATCH_KINDS; ++k) {
    const Tally& t = log.kinds[k];
    const char* word = match_kind_word(static_cast<MatchKind>(k));
    s.lines.push_back(printed("%s matches: ", word) + tally_text(t));
    s.machine.push_back(printed("kind_totals %s ", word) + tally_fields(t));
    // The fields are added one by one, so a count added to the tally must be added here too or it
    // stays 0 in the line for all matches.
    all.matches += t.matches, all.goals += t.goals, all.home_wins += t.home_wins, all.draws += t.draws;
    all.away_wins += t.away_wins, all.yellow += t.yellow, all.red += t.red, all.injuries += t.injuries;
  }
  s.lines.push_back("All matches: " + tally_text(all));
  s.lines.push_back(printed("Injuries begun (in matches and training): %d, bans begun: %d", log.injuries_begun, log.bans_begun));
  s.machine.push_back("run_totals " + tally_fields(all) + printed(" %d %d", log.injuries_begun, log.bans_begun));
  return s;
}

Section moves_section(const SeasonLog& log) {
  Section s{"== Division changes ==", {}, {}};
  for (const DivisionMove& m : log.moves) {
    s.lines.push_back(date_text(m.date) + "  " + club_name(m.club) + ": " + comp_name(m.from) + " -> " + comp_name(m.to));
    s.machine.push_back(printed("moved %s %d %d %d", date_text(m.date).c_str(), m.club, m.from, m.to));
  }
  return s;
}

// The honours come from the competition history of the database, not from the log, so the run's
// entries have to be picked out by their season.
Section honours_section(const SeasonLog& log) {
  Section s{"== Honours ==", {}, {}};
  for (int32_t i = 0; i < db_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_comp_history[i];
    // Only the year is compared: in a run that begins in 2001 the entries of 2000 are passed over
    // and those of 2001 are kept.
    if (h.season < log.first_day.get_year()) continue;
    // A division has champions; a cup, and a cup played in groups, winners.
    s.lines.push_back(printed("%s %d: ", comp_name(h.comp).c_str(), +h.season) + game_text(is_division(h.comp) ? "Champions" : "Winners") +
                      " " + club_name(h.clubs[0]) + ", " + game_text("Runners-Up") + " " + club_name(h.clubs[1]));
    s.machine.push_back(printed("honour %d %d %d %d", +h.comp, +h.season, +h.clubs[0], +h.clubs[1]));
  }
  return s;
}

// Whether the item reads as a headline and a body: neither part reports or comes out empty.
bool reads_whole(const NEWS_ITEM& item, const STAFF* manager) {
  // Created before the loop, so that its count at the end covers both parts. An item can have two
  // full texts and still fail because a report was made while they were built.
  const FailureLog reports("News texts");
  COMP_TEXT text;
  for (int part = 0; part < 2; ++part) {
    // Part 0 is the headline and part 1 the body. A build that returns 0, a missing text and an
    // empty text all fail the item at once, without trying the next part.
    const int built = news->build_text(&item, manager, &text, part, 0);
    if (!built || !text.get_text() || !*text.get_text()) return false;
  }
  return reports.count() == 0;
}

// An item's headline and body as its owner words them, "-" for a part without words.
std::string item_words(const NEWS_ITEM& item) {
  // The words come straight from the owner's function for this type and not through the news
  // manager, so no reader has to be named. That suits items no human manager was sent.
  const NEWS_TEXT_OWNER* row = news_text_owner(item.type);
  const FailureLog quiet("News texts");
  std::string words[2];
  for (int part = 0; part < 2; ++part) {
    COMP_TEXT text;
    // A type without an owner, an owner without a function, a refusal and an empty text all end in
    // "-", so the line keeps its two parts.
    if (row && row->op && row->op(&item, part, &text) && text.get_text() && *text.get_text()) words[part] = text.get_text();
    else words[part] = "-";
  }
  return words[0] + ": " + words[1];
}

// The FA's word on its national managers, told to a human manager or not: the targets set
// and the verdicts given by their codes, the first of each code in words, and every verdict
// at a tournament's finals as its manager reads it.
void fa_word_lines(Section& s) {
  // Leaves the section untouched when there is no manager market. Otherwise the counts are worked
  // out first and the lines appended at the end, since the summary needs figures from both loops.
  if (!manager_manager) return;
  const MANAGER_MANAGER::MARKET_COUNTS& n = manager_manager->market_counts();
  std::map<int, int> targets, verdicts;
  std::vector<std::string> told;
  for (const NEWS_ITEM& it : manager_manager->fa_word()) {
    // The list holds both sorts of item; whatever is not an expectation is taken as a verdict.
    const bool target = it.type == NEWS_FA_EXPECTATIONS;
    // The code sits in parameter 1 of a target and parameter 2 of a verdict. The cast to 16 bits
    // restores the sign: a parameter that reads 65535 becomes code -1.
    const int code = static_cast<int16_t>(it.get_param(target ? 1 : 2));
    // The map starts a new code at 0, so the raised count is 1 exactly once, at the first item
    // with that code.
    const bool first = ++(target ? targets : verdicts)[code] == 1;
    if (first || (!target && is_international_tournament(comp_at(it.get_param(1)))))
      told.push_back("  " + date_text(it.date) + " " + club_name(it.get_param(0)) + ", " +
                     (target ? "target " : "verdict ") + std::to_string(code) + ": " + item_words(it));
  }
  // The senior sides without a manager at the end: a small nation's FA fills no vacancy.
  int managerless = 0;
  std::vector<std::string> unmanaged;
  for (int32_t nation = 0; nation < db_nation_count; ++nation) {
    const CLUB* team = club_at(first_national_team_index(nation));
    if (!team || club_manager(team)) continue;
    // Only the first twelve sides are named, but the count goes on, so the summary still gives the
    // full number.
    if (++managerless <= 12) unmanaged.push_back("  without a manager: " + club_name(team->id));
  }
  s.lines.push_back(printed("FA targets set %d, verdicts given %d, managers dismissed for them %d; senior sides without a manager %d",
                            n.fa_targets, n.fa_assessments, n.fa_dismissals, managerless));
  s.machine.push_back(printed("fa_word %d %d %d %d", n.fa_targets, n.fa_assessments, n.fa_dismissals, managerless));
  for (const auto& [code, count] : targets) {
    s.lines.push_back(printed("  target %d: %d", code, count));
    s.machine.push_back(printed("fa_target %d %d", code, count));
  }
  for (const auto& [code, count] : verdicts) {
    s.lines.push_back(printed("  verdict %d: %d", code, count));
    s.machine.push_back(printed("fa_verdict %d %d", code, count));
  }
  // The named sides and the quoted items come after the counts, though they were gathered before
  // them.
  s.lines.insert(s.lines.end(), unmanaged.begin(), unmanaged.end());
  s.lines.insert(s.lines.end(), told.begin(), told.end());
}

// Each active seat's ring: its items, unread ones, items that do not read whole, and
// answers still owed a week on (the holiday answers should have given them); then the
// items of every ring by type.
Section news_section(const SeasonLog& log) {
  // Looks at the items the active seats hold now, then at the arrivals the log counted over the
  // run. The two can differ widely, because a ring drops its old items.
  Section s{"== News ==", {}, {}};
  if (!news) return s;
  std::map<int32_t, int> types;
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    // Only active seats are read; a free seat or one in another state has no line.
    if (!m || m->seat_state != SEAT_ACTIVE) continue;
    const std::vector<NEWS_ITEM> ring = news->copy_category(m, 0);
    int failed = 0, waiting = 0;
    for (const NEWS_ITEM& it : ring) {
      ++types[+it.type];
      // Both parts of the item's text are built again for this manager just to see whether they
      // come out, so this is the costly step of the section.
      failed += !reads_whole(it, m);
      const FailureLog quiet("News actions");
      // Strictly more than seven days: an item of exactly a week ago is not yet counted as
      // waiting, one of eight days is if it still owes an answer.
      if (current_date.days_between(it.date) > 7 && news->answer_owed(&it, m)) ++waiting;
    }
    const int unread = news->count_unread(m, 0);
    s.lines.push_back(printed("Seat %d (%s): %d items, %d unread, %d without a whole text, %d answers owed a week on", seat,
                              person_name(m->id).c_str(), static_cast<int>(ring.size()), unread, failed, waiting));
    s.machine.push_back(printed("news %d %d %d %d %d", seat, static_cast<int>(ring.size()), unread, failed, waiting));
  }
  for (const auto& [type, n] : types) {
    s.lines.push_back(printed("  type %d: %d", type, n));
    s.machine.push_back(printed("news_type %d %d", type, n));
  }
  // The rings keep their last items only; what arrived is counted day by day.
  int arrived = 0;
  for (const auto& [type, n] : log.news_arrived) arrived += n;
  s.lines.push_back(printed("Items the seats received since the start: %d", arrived));
  for (const auto& [type, n] : log.news_arrived) {
    s.lines.push_back(printed("  type %d: %d", type, n));
    s.machine.push_back(printed("news_arrived %d %d", type, n));
  }
  fa_word_lines(s);
  return s;
}

// The national teams: the internationals played and how the sides kicked off, England's
// matches, its squads as they stand beside its ablest players, and its most capped.
Section national_teams_section(const SeasonLog& log) {
  Section s{"== National teams ==", {}, {}};
  // The three counts are senior, 'B' and under-21, in the order in which the line below prints
  // them.
  int played[3] = {}, short_sides = 0, with_figures = 0;
  for (const InternationalNote& n : log.internationals) {
    const bool second = is_second_national_team(n.fixture.home());
    // The second team is tested first, and only then does a first-team mark of 0 mean a 'B' match.
    // The home side alone decides the kind of the match.
    ++played[second ? 2 : n.fixture.home_first_team == 0 ? 1 : 0];
    if (!n.figures) continue;
    ++with_figures;
    // Each side is judged apart, so one match can add two. A side with eleven starters but no
    // goalkeeper is short as well. Matches without player figures were passed over before this, as
    // nothing is known of their line-ups.
    for (int side = 0; side < 2; ++side) short_sides += n.starters[side] != SHEET_STARTERS || !n.keeper[side];
  }
  s.lines.push_back(printed("Internationals played: %d senior, %d 'B', %d under-21; %d with player figures, %d sides short of eleven or a goalkeeper",
                            played[0], played[1], played[2], with_figures, short_sides));
  s.machine.push_back(printed("internationals %d %d %d %d %d", played[0], played[1], played[2], with_figures, short_sides));
  national_sides_report(log, s.lines, s.machine);
  // The general figures above need neither the manager of the national teams nor England, so the
  // section returns here with those lines already in it.
  if (!national_teams || idx::ENGLAND < 0) return s;
  const int32_t england = idx::ENGLAND;
  const int32_t first = first_national_team_index(england), second = second_national_team_index(england);
  for (const InternationalNote& n : log.internationals) {
    const FIXTURE& f = n.fixture;
    // England may appear as its first or its second team. The result is 0 at home, 1 away and -1
    // for a match of two other nations, and it is then the index into the starters.
    const int side = f.home_id == first || f.home_id == second ? 0 : f.away_id == first || f.away_id == second ? 1 : -1;
    if (side < 0) continue;
    const char* kind = is_second_national_team(f.home()) ? "under-21" : f.home_first_team == 0 ? "'B'" : "senior";
    s.lines.push_back(printed("  %s %s: %s %d-%d %s, England's starters %d (%d real)", date_text(f.date()).c_str(), kind,
                              f.home() ? f.home()->short_name : "?", f.home_goals, f.away_goals,
                              f.away() ? f.away()->short_name : "?", n.starters[side], n.real[side]));
  }
  // A person without player data ranks as 0, which keeps the sorts below from reading a missing
  // record.
  auto ability = [](const STAFF& p) {
    const PLAYER* d = player_data_of(&p);
    return d ? int{d->current_ability} : 0;
  };
  for (int squad = 0; squad < NATIONAL_SQUAD_KINDS; ++squad) {
    std::vector<const STAFF*> members;
    // The senior and 'B' squads share the first team's list and are told apart by the squad test
    // below; the under-21 squad, number 2, is read from the second team.
    const CLUB* team = club_at(squad == 2 ? second : first);
    for (int k = 0; team && k < CLUB_SQUAD_SIZE; ++k) {
      const STAFF* p = staff_at(team->squad[k]);
      // The bound on the number leaves out people in the reserved records past the count, whom the
      // name lookup could not name either.
      if (p && p->id < db_staff_count && is_in_national_squad(p, england, squad)) members.push_back(p);
    }
    std::sort(members.begin(), members.end(), [&](const STAFF* a, const STAFF* b) { return ability(*a) > ability(*b); });
    const char* name = squad == 0 ? "senior" : squad == 1 ? "'B'" : "under-21";
    // Both start beyond the ages expected so that the first member replaces them. With no members
    // the line prints 0-0, because the youngest age is replaced by 0 there.
    int oldest = 0, youngest = 99;
    for (const STAFF* p : members) oldest = std::max<int>(oldest, p->age), youngest = std::min<int>(youngest, p->age);
    s.lines.push_back(printed("England %s squad: %d of %d, picked %s, ages %d-%d", name, static_cast<int>(members.size()),
                              national_teams->squad_size(team, squad == 1), date_text(national_teams->squad_selected_date(england, squad)).c_str(),
                              members.empty() ? 0 : youngest, oldest));
    s.machine.push_back(printed("national_squad %d %d", squad, static_cast<int>(members.size())));
    for (const STAFF* p : members)
      s.lines.push_back(printed("    %s, %d, %s, ability %d, caps %d, goals %d", person_name(p->id).c_str(), +p->age,
                                club_at(p->club) ? club_at(p->club)->short_name : "-", ability(*p), +p->international_caps,
                                +p->international_goals));
  }
  std::vector<const STAFF*> best;
  // Candidates are player records of English nationality with a club. The last HUMAN_SEATS records
  // are not looked at. The list is made independently of the squads, so it shows which able men
  // were left out.
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i)
    if (db_staff[i].nationality == england && player_data_of(&db_staff[i]) && club_at(db_staff[i].club)) best.push_back(&db_staff[i]);
  std::sort(best.begin(), best.end(), [&](const STAFF* a, const STAFF* b) { return ability(*a) > ability(*b); });
  s.lines.push_back("England's ablest players:");
  for (std::size_t i = 0; i < best.size() && i < 10; ++i)
    s.lines.push_back(printed("    %s, %d, %s, ability %d, %s", person_name(best[i]->id).c_str(), +best[i]->age,
                              club_at(best[i]->club)->short_name, ability(*best[i]),
                              national_team_job_kind(best[i]) == 255 ? "not called up" : "in a squad"));
  return s;
}

// The press: the stories it remembers and the clubs' noted interests in players.
Section press_section(const SeasonLog& log) {
  // Sets what the press remembers now beside what the log recorded over the run. The remembered
  // stories are a state at the end, the recorded ones a running count.
  Section s{"== Press ==", {}, {}};
  if (!media) return s;
  const int stories = static_cast<int>(media->stories().size());
  const int interests = static_cast<int>(media->interests().size());
  s.lines.push_back(printed("%d stories remembered, %d transfer interests noted", stories, interests));
  s.machine.push_back(printed("media %d %d", stories, interests));
  const auto club_stories = std::count_if(media->stories().begin(), media->stories().end(),
                                          [](const MEDIA_STORY& r) { return r.news_type == NEWS_CLUB_STORY; });
  s.lines.push_back(printed("%d of them club stories", static_cast<int>(club_stories)));
  s.machine.push_back(printed("media_club_stories %d", static_cast<int>(club_stories)));
  // The kinds are summed first so that the total can be printed above its parts.
  int recorded = 0;
  for (const auto& [kind, n] : log.club_stories_recorded) recorded += n;
  s.lines.push_back(printed("%d club stories recorded since the start", recorded));
  s.machine.push_back(printed("media_club_stories_recorded %d", recorded));
  for (const auto& [kind, n] : log.club_stories_recorded) {
    s.lines.push_back(printed("  kind %d: %d", kind, n));
    s.machine.push_back(printed("media_club_story_kind %d %d", kind, n));
  }
  for (const auto& [type, n] : log.stories_recorded) {
    s.lines.push_back(printed("  stories of type %d recorded: %d", type, n));
    s.machine.push_back(printed("media_recorded %d %d", type, n));
  }
  for (const auto& [seat, by_type] : log.own_player_press) {
    // A named reference: clang 14 captures no structured binding.
    const auto& types = by_type;
    const auto count = [&](int32_t type) {
      // A lookup with find leaves the const map unchanged, and a type the seat never received
      // reads as 0.
      const auto it = types.find(type);
      return it == types.end() ? 0 : it->second;
    };
    s.lines.push_back(printed("Seat %d received %d unhappiness and %d praise stories about his own players", seat,
                              count(NEWS_PLAYER_UNHAPPY), count(NEWS_PLAYER_PRAISE)));
    s.machine.push_back(printed("press_own_arrived %d %d %d", seat, count(NEWS_PLAYER_UNHAPPY), count(NEWS_PLAYER_PRAISE)));
  }
  // The remembered stories carry only their type, so they are counted here; the counts by kind
  // above came ready from the log.
  std::map<int32_t, int> remembered;
  for (const MEDIA_STORY& r : media->stories()) ++remembered[r.news_type];
  for (const auto& [type, n] : remembered) {
    s.lines.push_back(printed("  stories of type %d: %d", type, n));
    s.machine.push_back(printed("media_type %d %d", type, n));
  }
  // The player stories in the seats' rings about their own players, and whether an
  // unanswered one tells an answer all the same.
  for (int seat = 0; news && seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    // A seat whose manager has no club is passed over, as there are no players of his own to match
    // the stories with.
    if (!m || m->seat_state != SEAT_ACTIVE || !club_at(m->club)) continue;
    int own = 0, answered_early = 0;
    for (const NEWS_ITEM& it : news->copy_category(m, 0)) {
      if (it.type != NEWS_PLAYER_UNHAPPY && it.type != NEWS_PLAYER_PRAISE) continue;
      // Parameter 4 holds the club of the story's player. A story about another club's man is in
      // the ring too and is not counted.
      if (it.get_param(4) != m->club) continue;
      ++own;
      // The two types keep the answer in different places, 10 for unhappiness and 13 for praise,
      // so the type has to be tested before the value is read.
      const int answer = it.get_param(it.type == NEWS_PLAYER_UNHAPPY ? 10 : 13);
      // Counts a story whose stored answer is none while the check of its wording says that one is
      // told.
      if (answer == ANSWER_NONE && press_answer_told(it, m)) ++answered_early;
    }
    s.lines.push_back(printed("Seat %d: %d stories about his own players, %d unanswered ones telling an answer", seat, own,
                              answered_early));
    s.machine.push_back(printed("press_own %d %d %d", seat, own, answered_early));
  }
  if (media_pundits) {
    const auto& national = media_pundits->national_outlets();
    const auto& local = media_pundits->local_outlets();
    // Keyed by the nation's name, so national and local outlets add up in one count and the lines
    // come out in order of name. Outlets with an unknown nation share "?".
    std::map<std::string, int> by_nation;
    for (const MEDIA_OUTLET& o : national) ++by_nation[nation_at(o.nation) ? nation_at(o.nation)->name : "?"];
    for (const MEDIA_OUTLET& o : local) ++by_nation[nation_at(o.nation) ? nation_at(o.nation)->name : "?"];
    s.lines.push_back(printed("%d national and %d local outlets", static_cast<int>(national.size()),
                              static_cast<int>(local.size())));
    for (const auto& [name, n] : by_nation) s.lines.push_back(printed("  %s: %d", name.c_str(), n));
    s.machine.push_back(printed("outlets %d %d", static_cast<int>(national.size()), static_cast<int>(local.size())));
  }
  return s;
}

// The clubs' money: how many stand in each financial status at the start and at the end, how
// often a balance crossed a band, the debtors and the richest and poorest clubs.
Section finances_section(const SeasonLog& log) {
  // Reads the ledgers as they stand at the end and compares them with the counts the log took at
  // the start and along the way.
  Section s{"== Club finances ==", {}, {}};
  if (!finance) return s;
  // One count for each status from -2 to 2, stored two places up: status -2 goes to index 0,
  // status 0 to index 2 and status 2 to index 4.
  int32_t at_end[5] = {};
  int32_t in_debt = 0, richest = -1, poorest = -1;
  int64_t most = 0, least = 0;
  // The bound leaves out the last db_nation_club_count records of the club table, so those never
  // enter the debtors or the extremes.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    const CLUB_FINANCE* ledger = finance->get_club_finance(&db_clubs[c]);
    if (!ledger) continue;
    ++at_end[ledger->financial_status() + 2];
    in_debt += ledger->balance < 0;
    // The first ledger is taken whatever its balance, since the starting 0 is not a real one.
    // Without that test a world of clubs all in debt would have no richest club.
    if (richest < 0 || ledger->balance > most) richest = c, most = ledger->balance;
    if (poorest < 0 || ledger->balance < least) poorest = c, least = ledger->balance;
  }
  // The reference to an array of exactly five makes the compiler refuse a list of another length,
  // so the five values read are there.
  auto bands = [](const int32_t (&n)[5]) { return printed("%d %d %d %d %d", n[0], n[1], n[2], n[3], n[4]); };
  s.lines.push_back("Clubs by financial status -2 -1 0 1 2, at the start: " + bands(log.status_at_start) +
                    "; at the end: " + bands(at_end));
  s.lines.push_back(printed("A balance crossed into a lower status %d times, into a higher one %d times; %d clubs in debt at the end",
                            log.status_falls, log.status_rises, in_debt));
  s.lines.push_back(printed("Richest: %s %lld; poorest: %s %lld", club_name(richest).c_str(), static_cast<long long>(most),
                            club_name(poorest).c_str(), static_cast<long long>(least)));
  s.machine.push_back("finance_status_start " + bands(log.status_at_start));
  s.machine.push_back("finance_status_end " + bands(at_end));
  s.machine.push_back(printed("finance_moves %d %d %d", log.status_falls, log.status_rises, in_debt));
  // What the clubs keeping full finances booked, item by item: gates, merchandise and wages
  // at every such club; television money only for televised matches and the kinds the
  // fixtures pay it for; season tickets from the sales for the second season, which open
  // three months before it.
  static constexpr FINANCE_ITEM kItems[5] = {ITEM_GATE_RECEIPTS, ITEM_TV_REVENUE, ITEM_WAGES, ITEM_MERCHANDISING,
                                             ITEM_SEASON_TICKETS};
  int32_t full = 0, in_play = 0, in_play_booked = 0, with_item[5] = {};
  // The loop also stops at the size of the log's list, which is empty if nothing was ever noted;
  // the counts then stay 0.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && c < static_cast<int32_t>(log.items_seen.size()); ++c) {
    const CLUB* club = &db_clubs[c];
    const CLUB_FINANCE* purse = finance->get_club_finance(club);
    // A ledger names the club it belongs to, and that can be another club than this one. The
    // bookings are therefore looked up under the ledger's club, and under the club's own number
    // only when it has no ledger.
    const int32_t at = purse ? purse->club : c;
    const uint32_t seen = at >= 0 && at < static_cast<int32_t>(log.items_seen.size()) ? log.items_seen[static_cast<std::size_t>(at)] : 0;
    // A division without a running competition plays no matches here, so its clubs would only
    // dilute the counts.
    if (!comp_object(club->division)) continue;
    ++in_play;
    in_play_booked += seen != 0;
    // The item counts need both full finances and a ledger of the club's own; a club served by
    // another's ledger would count that one's bookings twice.
    if (!FINANCE::is_full_finance(club) || purse != finance->own_record(club)) continue;
    ++full;
    // Each item has one bit, found by dividing its value by 4: an item of value 12 is bit 3, so a
    // mask of 8 means that it was booked.
    for (int i = 0; i < 5; ++i) with_item[i] += (seen >> (kItems[i] / 4) & 1u) != 0;
  }
  s.lines.push_back(printed("Books: %d records, %d booked, %d mismatches; %d months closed, %d seasons rolled",
                            log.finance_records, log.finance_booked, log.finance_mismatch_count, log.months_closed,
                            log.seasons_rolled));
  s.lines.push_back(printed("Clubs of running divisions: %d, %d booked; of them with full finances: %d, booking gates %d, TV %d, "
                            "wages %d, merchandise %d, season tickets %d", in_play, in_play_booked, full, with_item[0],
                            with_item[1], with_item[2], with_item[3], with_item[4]));
  s.machine.push_back(printed("finance %d %d %d", log.finance_records, log.finance_booked, log.finance_mismatch_count));
  s.machine.push_back(printed("finance_rolls %d %d", log.months_closed, log.seasons_rolled));
  s.machine.push_back(printed("finance_clubs %d %d %d %d %d %d %d %d", in_play, in_play_booked, full, with_item[0], with_item[1],
                              with_item[2], with_item[3], with_item[4]));
  money_report(log.money, s.lines, s.machine);
  // The grounds of June 2001's moves.
  for (int32_t moved : {idx::BRIGHTON_AND_HOVE_ALBION, idx::SOUTHAMPTON})
    if (const CLUB* club = club_at(moved)) {
      const STADIUM* ground = stadium_of(club);
      s.lines.push_back(printed("%s play at %s", club->long_name, ground ? ground->name : "-"));
    }
  return s;
}

// The contracts at the season's end: how many, of which kind, their clauses, bonuses and
// moods; the average weekly wage of each running division's clubs; the most valuable men.
Section contracts_section() {
  // Walks through all counted people once, adding up the contracts, and keeps a value for each man
  // under contract so that the highest can be listed at the end.
  Section s{"== Contracts ==", {}, {}};
  if (!contract_manager) return s;
  int32_t held = 0, part_time = 0, with_clause = 0, with_bonus = 0, on_loan = 0, leave = 0;
  int32_t types[8] = {}, moods[5] = {};  // happiness below -50, -50..-11, -10..10, 11..50, above 50
  struct Wages { int64_t sum = 0; int32_t n = 0; };
  std::map<int32_t, Wages> by_division;
  std::vector<std::pair<int32_t, int32_t>> values;  // value, person
  for (int32_t p = 0; p < db_staff_count; ++p) {
    STAFF* person = &db_staff[p];
    // Loans are counted before the test for a contract, so a man on loan is included even if he
    // has no contract of his own.
    if (contract_manager->get_loan_contract(person)) ++on_loan;
    const STAFF_CONTRACT* c = contract_manager->get_contract(person);
    if (!c || c->club < 0) continue;
    const STAFF_CONTRACT k = *c;
    ++held;
    // The mask keeps the index within the eight counts. Only three of them are printed by name, so
    // those three need not add up to the number held.
    ++types[contract_type(k) & 7];
    part_time += (k.type & CONTRACT_PART_TIME) != 0;
    bool clause = false;
    // The clauses are joined into one flag first, so a contract with three of them still counts
    // once.
    for (uint8_t r : k.release_clauses) clause = clause || r != 0;
    with_clause += clause;
    with_bonus += k.goal_bonus > 0 || k.assist_bonus > 0 || k.clean_sheet_bonus > 0;
    leave += k.wants_to_leave();
    const int h = k.happiness;
    // The borders belong to the milder side: -50 is low, -10 and 10 are settled, 50 is content,
    // and delighted begins at 51.
    ++moods[h < -50 ? 0 : h < -10 ? 1 : h <= 10 ? 2 : h <= 50 ? 3 : 4];
    // A contract whose club number lies beyond the table is held and has its mood counted, but it
    // enters neither the wages nor the values.
    if (k.club < db_club_count) {
      const CLUB* club = &db_clubs[k.club];
      // Wages are averaged only for divisions with a running competition, while the value below is
      // worked out for any club in the table.
      if (comp_object(club->division)) {
        Wages& w = by_division[club->division];
        w.sum += k.wage;
        ++w.n;
      }
      values.emplace_back(contract_manager->compute_staff_value(person, club, 0, -1), p);
    }
  }
  s.lines.push_back(printed("%d contracts held (%d rolling, %d fixed-term, %d trial), %d loans, %d part-time", held,
                            types[CONTRACT_ROLLING], types[CONTRACT_FIXED_TERM], types[CONTRACT_TRIAL], on_loan, part_time));
  s.lines.push_back(printed("%d with a release clause, %d with bonuses; %d want to leave", with_clause, with_bonus, leave));
  s.lines.push_back(printed("Happiness: %d very low, %d low, %d settled, %d content, %d delighted", moods[0], moods[1],
                            moods[2], moods[3], moods[4]));
  s.machine.push_back(printed("contracts %d %d %d %d %d %d", held, on_loan, part_time, with_clause, with_bonus, leave));
  s.machine.push_back(printed("contract_moods %d %d %d %d %d", moods[0], moods[1], moods[2], moods[3], moods[4]));
  for (const auto& [division, w] : by_division) {
    // Whole-number division drops the fraction: 1,000 over 3 contracts prints as 333.
    const int64_t average = w.n ? w.sum / w.n : 0;
    s.lines.push_back(printed("  %-40s %5d contracts, average wage %lld a week", comp_name(division).c_str(), w.n,
                              static_cast<long long>(average)));
    s.machine.push_back(printed("contract_wages %d %d %lld", division, w.n, static_cast<long long>(average)));
  }
  std::stable_sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  if (values.size() > 10) values.resize(10);
  for (const auto& [value, p] : values) {
    // The list kept only the value and the person, so the contract is fetched again; if there is
    // none the line shows "-" and 0.
    const STAFF_CONTRACT* c = contract_manager->get_contract(&db_staff[p]);
    s.lines.push_back(printed("Value %d: %s (%s), %d a week", value, person_name(p).c_str(),
                              club_name(c ? c->club : -1).c_str(), c ? +c->wage : 0));
    s.machine.push_back(printed("contract_value %d %d", p, value));
  }
  return s;
}

// Declared ahead of its definition further down because the conduct lines need it.
std::string iso_date(const DATE& d);

// The players' conduct: transfer requests, absences without leave with the men away now,
// missed training and fitness worries, and the managers' disciplinary actions.
void conduct_lines(Section& s, const SeasonLog& log) {
  // Counted from the contracts as they stand, so a request made in the run and since withdrawn or
  // settled is in the log's figure but not in this one.
  int32_t listed = 0;
  if (contract_manager)
    for (int32_t p = 0; p < db_staff_count; ++p)
      if (const STAFF_CONTRACT* c = contract_manager->get_contract(&db_staff[p]); c && (c->listing & CONTRACT_LISTED_BY_REQUEST))
        ++listed;
  s.lines.push_back(printed("%lld transfer requests, %lld granted; %d players on the transfer list at their own request",
                            static_cast<long long>(log.requests_made), static_cast<long long>(log.requests_granted), listed));
  // A missing manager reads as 0, so both machine lines keep their fields. The current numbers
  // come from the manager's lists, the totals of the run from the log.
  const int32_t away = awol_manager ? static_cast<int32_t>(awol_manager->absences().size()) : 0;
  const int32_t missing = awol_manager ? static_cast<int32_t>(awol_manager->missed_training().size()) : 0;
  const int32_t worries = awol_manager ? static_cast<int32_t>(awol_manager->fitness_worries().size()) : 0;
  s.lines.push_back(printed("%lld players went absent without leave and %lld came back; %d away now, %d missing training, "
                            "%d fitness worries",
                            static_cast<long long>(log.absences_begun), static_cast<long long>(log.absence_returns), away,
                            missing, worries));
  if (awol_manager)
    for (const AWOL_ABSENCE& a : awol_manager->absences()) {
      const STAFF* person = staff_at(a.person);
      s.lines.push_back(printed("  Absent: %s (%s), back after %s", person_name(a.person).c_str(),
                                club_name(person ? person->club : -1).c_str(), iso_date(a.returns).c_str()));
    }
  int32_t active = 0, clubs = 0;
  if (fine_manager) {
    active = static_cast<int32_t>(fine_manager->records().size());
    // Counts the clubs with a number above 0, not the actions, so a club with five adds one.
    for (const uint8_t c : fine_manager->club_counts()) clubs += c > 0;
  }
  s.lines.push_back(printed("%lld disciplinary actions, %lld of them justified; %d still on record, %d clubs with unjustified "
                            "ones counted",
                            static_cast<long long>(log.fines), static_cast<long long>(log.fines_justified), active, clubs));
  s.machine.push_back(printed("conduct requests %lld granted %lld absences %lld returns %lld",
                              static_cast<long long>(log.requests_made), static_cast<long long>(log.requests_granted),
                              static_cast<long long>(log.absences_begun), static_cast<long long>(log.absence_returns)));
  s.machine.push_back(printed("conduct_now listed %d away %d missing %d worries %d fines %lld justified %lld active %d",
                              listed, away, missing, worries, static_cast<long long>(log.fines),
                              static_cast<long long>(log.fines_justified), active));
}

// The market of the run: renewals (contracts begun since the start with the club the holder
// had joined before it), releases, fee transfers, free moves and loans of the history, and
// the clubs' spending on players this and last season.
Section market_section(const SeasonLog& log) {
  // Puts together the contracts, the transfer history since the first day of the run, the market
  // log and the players' conduct. A manager that does not exist leaves its counts at 0.
  Section s{"== Transfers and contracts ==", {}, {}};
  const DATE start = log.first_day;
  int32_t renewals = 0;
  if (contract_manager)
    for (int32_t p = 0; p < db_staff_count; ++p) {
      const STAFF* person = &db_staff[p];
      const STAFF_CONTRACT* c = contract_manager->get_contract(person);
      // A renewal needs a contract begun on or after the first day and a man who joined before it.
      // For a run from July, someone there since 1999 with a contract of August counts; a man who
      // joined in August does not, as his contract is a signing.
      if (c && c->club >= 0 && c->club == person->club && !c->start.is_before(start) &&
          person->club_job_date.is_before(start))
        ++renewals;
    }
  int32_t releases = 0, transfers = 0, free_moves = 0, loans = 0;
  int64_t fees = 0;
  std::set<int32_t> buyers, sellers;
  if (transfer_manager)
    for (const PAST_TRANSFER& t : transfer_manager->past_transfers()) {
      // The history reaches back before the run; a move on the first day itself is counted.
      if (t.date.is_before(start)) continue;
      const int kind = t.kind;
      // Releases, free moves and loans are told by kind alone. A purchase or an exchange counts
      // only with a fee above 0, so one without money appears in none of the counts.
      if (kind == PAST_TRANSFER_RELEASE) ++releases;
      else if (kind == PAST_TRANSFER_FREE) ++free_moves;
      else if (kind == PAST_TRANSFER_LOAN) ++loans;
      else if ((kind == PAST_TRANSFER_FEE || kind == PAST_TRANSFER_EXCHANGE) && t.fee > 0) {
        ++transfers;
        fees += t.fee;
        // Sets, so that a club buying five men is one buying club. A club that both buys and sells
        // stands in each.
        buyers.insert(+t.buyer);
        sellers.insert(+t.seller);
      }
    }
  // The clubs' own books, kept apart from the fees summed above. Both go into the machine line,
  // where they can be compared.
  const auto [bought, sold] = market_books();
  s.lines.push_back(printed("%d contracts renewed, %d players released, %d free moves, %d loans", renewals, releases,
                            free_moves, loans));
  s.lines.push_back(printed("%d transfers for fees of %lld between %d buying and %d selling clubs", transfers,
                            static_cast<long long>(fees), static_cast<int>(buyers.size()), static_cast<int>(sellers.size())));
  s.machine.push_back(printed("market renewals %d releases %d transfers %d fees %lld free %d loans %d buyers %d sellers %d "
                              "bought %lld sold %lld",
                              renewals, releases, transfers, static_cast<long long>(fees), free_moves, loans,
                              static_cast<int>(buyers.size()), static_cast<int>(sellers.size()),
                              static_cast<long long>(bought), static_cast<long long>(sold)));
  market_report(log.market, s.lines, s.machine);
  conduct_lines(s, log);
  // The work permits held and the money the transfers still owe on conditions.
  if (transfer_manager) {
    TRANSFER_MANAGER& m = *transfer_manager;
    // The games are added up over all permits held now; a permit no longer in the list takes its
    // games with it.
    int64_t played = 0, missed = 0;
    for (const WORK_PERMIT& w : m.work_permits()) {
      played += w.played;
      missed += w.missed;
    }
    const int permits = static_cast<int>(m.work_permits().size());
    const int plans = static_cast<int>(m.instalments().size()), sell_ons = static_cast<int>(m.sell_on_fees().size());
    const int appearances =
        static_cast<int>(m.league_appearance_money().size() + m.international_appearance_money().size());
    s.lines.push_back(printed("%d work permits held (%lld games played, %lld missed); %d instalment plans, %d sell-on "
                              "and %d appearance-money clauses open",
                              permits, static_cast<long long>(played), static_cast<long long>(missed), plans, sell_ons,
                              appearances));
    s.machine.push_back(printed("permits %d played %lld missed %lld instalments %d sell_on %d appearance %d", permits,
                                static_cast<long long>(played), static_cast<long long>(missed), plans, sell_ons,
                                appearances));
  }
  return s;
}

// The month is counted from 0 in the date, hence the 1: month 7 prints as 08. With the zeros
// filled in, the dates sort correctly as plain text.
std::string iso_date(const DATE& d) {
  return printed("%04d-%02d-%02d", d.get_year(), d.get_month() + 1, d.get_day_of_month());
}

// Every club's history as its screen lists it, and every entry as a machine line; then the
// managers with the most points this year, with their records.
Section logs_section() {
  // Club histories first, then the managers, then the offers to the hall of fame. It works from
  // the live staff records and takes nothing from the run's log.
  Section s{"== Club and staff logs ==", {}, {}};
  if (!staff_records) return s;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const std::vector<CLUB_LOG_ENTRY> log = staff_records->club_entries(c);
    // A club without entries gets no heading.
    if (log.empty()) continue;
    s.lines.push_back(club_name(c) + ":");
    for (const CLUB_LOG_ENTRY& e : log) {
      COMP_TEXT text;
      staff_records->club_history_text(e, text);
      // The text may end in line breaks; they are stripped so that an entry stays on one line of
      // the report.
      std::string line = text.get_text() ? text.get_text() : "";
      while (!line.empty() && line.back() == '\n') line.pop_back();
      s.lines.push_back("  " + iso_date(e.date) + line);
      int32_t first = 0;
      // The payload is a run of bytes, and copying its first four into an integer avoids reading
      // it through a pointer that may not be aligned.
      std::memcpy(&first, e.payload, 4);
      std::string values = std::to_string(first);
      // An entry about a change of job also shows byte 16 of its payload, so its machine line has
      // one value more than the others.
      if (e.kind == LOG_JOB_CHANGE) values += " " + std::to_string(+e.payload[16]);
      s.machine.push_back(printed("club_log %s %d %d ", iso_date(e.date).c_str(), c, +e.kind) + values);
    }
  }
  std::vector<const MANAGER_STATS*> managers;
  for (int32_t p = 0; p < db_staff_count; ++p)
    if (const MANAGER_STATS* m = staff_records->find_manager_stats(p); m && m->matches > 0) managers.push_back(m);
  std::stable_sort(managers.begin(), managers.end(),
                   [](const MANAGER_STATS* a, const MANAGER_STATS* b) { return a->year_points > b->year_points; });
  // The ten best of the year, and every human manager wherever he stands.
  std::vector<const MANAGER_STATS*> shown;
  for (std::size_t i = 0; i < managers.size(); ++i) {
    const STAFF* person = staff_at(managers[i]->person);
    // The position in the sorted list decides for the first ten; after that only a person with a
    // human seat is added. The list keeps the order of points, so a manager in 40th place comes
    // last but is still shown.
    if (i < 10 || (person && seat_of_index(person->id) >= 0)) shown.push_back(managers[i]);
  }
  for (const MANAGER_STATS* m : shown) {
    s.lines.push_back(printed("Manager %s (%s): %d played, %d won, %d drawn, %d lost, league titles %d, cups %d, %d points this year",
                              person_name(m->person).c_str(), club_name(m->current_club).c_str(), +m->matches, +m->wins,
                              +m->draws, +m->losses, +m->league_titles, +m->cup_wins, +m->year_points));
    s.machine.push_back(printed("manager_stats %d %d %d %d %d %d %d %d", +m->person, +m->matches, +m->wins, +m->draws,
                                +m->losses, +m->league_titles, +m->cup_wins, +m->year_points));
  }
  if (hall_of_fame)
    for (const HALL_OF_FAME::OFFER& o : hall_of_fame->offers) {
      // A negative nation marks a score for the year as a whole; otherwise the offer belongs to
      // that nation, shown as "-" if it cannot be found.
      s.lines.push_back(printed("Hall of fame offer: %s, %d points ", person_name(o.person).c_str(), static_cast<int>(o.score)) +
                        (o.nation < 0 ? "for the year" : "in " + std::string(nation_at(o.nation) ? nation_at(o.nation)->name : "-")));
      s.machine.push_back(printed("hall_of_fame_offer %d %d %u", o.person, o.nation, o.score));
    }
  return s;
}

// The job market's season: departures by kind, appointments, vacancies nobody could fill,
// and the clubs of note without a manager today.
Section job_market_section() {
  // The counts run over the market's whole season, while the clubs without a manager are looked up
  // as of today, so a vacancy that was filled is in the first and not in the second.
  Section s{"== Job market ==", {}, {}};
  if (!manager_manager) return s;
  const MANAGER_MANAGER::MARKET_COUNTS& n = manager_manager->market_counts();
  s.lines.push_back(printed("Managers sacked %d, resigned %d, left otherwise %d; appointed %d; vacancies abandoned %d", n.sacked,
                            n.resigned, n.other_departures, n.appointments, n.abandoned));
  s.lines.push_back(printed("Job rumours %d, expectation news %d, confidence updates %d; matches judged %d", n.rumours,
                            n.expectation_news, n.confidence_news, manager_manager->matches_judged()));
  int without = 0;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    // Passes over a club that is not of note or that has a manager, which leaves the vacancies
    // worth listing.
    if (!is_club_of_note(&club) || club_manager(&club)) continue;
    ++without;
    s.lines.push_back("  without a manager: " + club_name(c));
  }
  s.machine.push_back(printed("job_market %d %d %d %d %d %d", n.sacked, n.resigned, n.other_departures, n.appointments,
                              n.abandoned, without));
  s.machine.push_back(printed("job_news %d %d %d", n.rumours, n.expectation_news, n.confidence_news));
  return s;
}

// The boards' season: the weekly reviews, their words after matches and the supporters'
// protests; then, for the top division of the first human seat's nation (or the first played
// nation's), each club's place
// against the one expected of it and its board's and supporters' confidence today.
Section boards_section() {
  // The run's counts and the reviews by club come first; a table for one division follows if a
  // suitable one is found.
  Section s{"== Boards ==", {}, {}};
  if (!manager_manager) return s;
  const MANAGER_MANAGER::MARKET_COUNTS& n = manager_manager->market_counts();
  s.lines.push_back(printed("Weekly reviews %d (%d boards reviewed); match reactions %d; supporter protests %d",
                            manager_manager->weekly_reviews(), manager_manager->boards_reviewed(), n.board_reactions,
                            n.supporter_protests));
  s.machine.push_back(printed("boards %d %d %d %d", manager_manager->weekly_reviews(), manager_manager->boards_reviewed(),
                              n.board_reactions, n.supporter_protests));
  // Every club of note's board reviews its manager each week he is in the job.
  int of_note = 0, reviewed = 0, fewest = -1;
  for (int32_t c = 0; c < db_club_count; ++c) {
    if (is_national_team(&db_clubs[c]) || !is_club_of_note(&db_clubs[c])) continue;
    const int k = manager_manager->club_reviews(c);
    ++of_note;
    reviewed += k > 0;
    if (fewest < 0 || k < fewest) fewest = k;
  }
  s.lines.push_back(printed("Clubs of note %d, %d of their boards reviewed, the fewest reviews of one %d", of_note, reviewed,
                            std::max(fewest, 0)));
  s.machine.push_back(printed("board_reviews %d %d %d", of_note, reviewed, std::max(fewest, 0)));
  int32_t nation = -1;
  // The search ends at the first active seat whose manager has a club. Its nation can also come
  // from a seat other than the first, if the earlier ones are out of work.
  for (int seat = 0; seat < HUMAN_SEATS && nation < 0; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    if (const CLUB* club = m && m->seat_state == SEAT_ACTIVE ? club_at(m->club) : nullptr) nation = club->nation;
  }
  // Without a seat, the first played nation's.
  for (int32_t c = 0; c < db_club_count && nation < 0; ++c)
    if (is_club_of_note(&db_clubs[c]) && !is_national_team(&db_clubs[c])) nation = db_clubs[c].nation;
  COMP* top = nullptr;
  for (int32_t c = 0; c < db_club_count && !top; ++c) {
    const CLUB& club = db_clubs[c];
    COMP* league = club.nation == nation ? comp_object(club.division) : nullptr;
    // The top of a nation's divisions is the one with none before it in the chain. It must also
    // keep statistics, since the places are read from them.
    if (league && league->stats && league->chain_prev < 0) top = league;
  }
  // Without such a division the section ends with the counts alone.
  if (!top) return s;
  struct ROW {
    int place, expected;
    int32_t club;
  };
  std::vector<ROW> rows;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    // The club's entry supplies both numbers: the place today is the first outcome value, the
    // expected place is the position field. A club of the division without an entry is left out.
    const COMP_STATS_TEAM* e = club.division == top->record_id ? top->stats->find_team(&club) : nullptr;
    if (e) rows.push_back({+e->outcome[0], +e->position, c});
  }
  std::sort(rows.begin(), rows.end(), [](const ROW& a, const ROW& b) { return a.place < b.place; });
  s.lines.push_back(printed("  %s: place (expected), board, supporters, manager's days", comp_at(top->record_id)->name));
  for (const ROW& r : rows) {
    const CLUB* club = &db_clubs[r.club];
    const MANAGER_JOB* j = manager_manager->job(club);
    const STAFF* m = club_manager(club);
    // The days since the manager took his job, or -1 for a club that has none.
    const int days = m ? current_date.days_between(m->club_job_date) : -1;
    s.lines.push_back(printed("  %2d (%2d) %-26s %5d %5d %5d", r.place, r.expected, club->short_name, j ? +j->job_security : 0,
                              j ? +j->supporter_confidence : 0, days));
    s.machine.push_back(printed("board %d %d %d %d %d", r.club, r.place, r.expected, j ? +j->job_security : 0,
                                j ? +j->supporter_confidence : 0));
  }
  return s;
}

// Who retired and who came through: the counts of the season's passes, the retirements
// announced and still to come, and the new young players of the English clubs.
Section retirements_section(const SeasonLog& log) {
  // The names are reported first because they do not depend on the regeneration manager, so they
  // appear even when the section ends early.
  Section s{"== Retirements and youth ==", {}, {}};
  names_report(log, s.lines, s.machine);
  if (!player_regen) return s;
  const REGEN_COUNTS& n = player_regen->counts;
  // Players and staff together divide the total of ages. With nobody retired the average prints as
  // 0.0 in place of a division by zero, and the two averages below are guarded alike.
  const int retired = n.retired_players + n.retired_staff;
  s.lines.push_back(printed("%d chosen to retire, %d announced; %d players and %d staff retired (average age %.1f)",
                            n.collected, n.announced, n.retired_players, n.retired_staff,
                            retired ? static_cast<double>(n.retired_age_total) / retired : 0.0));
  s.lines.push_back(printed("  of them %d players of age (average %.1f), %d through injury, %d who could not live from the "
                            "game, %d shock retirements",
                            n.ordinary, n.ordinary ? static_cast<double>(n.ordinary_age_total) / n.ordinary : 0.0, n.injured,
                            n.hardship, n.shock));
  s.lines.push_back(printed("%d called off, %d dropped; %d stayed on as staff, %d replaced in their jobs, %d waiting for a regen",
                            n.called_off, n.dropped, n.into_staff, n.replaced, n.queued));
  s.lines.push_back(printed("%d new young players (average age %.1f), %d of them signed by a club; %d veterans given staff roles",
                            n.regenerated, n.regenerated ? static_cast<double>(n.regen_age_total) / n.regenerated : 0.0,
                            n.regens_signed, n.player_coaches));
  s.lines.push_back(printed("Now: %d candidates, %d in the regen queue, %d spare staff and %d spare player records",
                            static_cast<int>(player_regen->candidates().size()), static_cast<int>(player_regen->queue().size()),
                            static_cast<int>(player_regen->spare_non_players().size()),
                            static_cast<int>(player_regen->spare_players().size())));
  int shown = 0;
  for (const RETIREMENT_CANDIDATE& e : player_regen->candidates()) {
    // Candidates not yet announced are skipped, and after ten lines the rest are passed over. The
    // list is not sorted, so these are its first ten and not the ten soonest to go.
    if (!e.announced || shown >= 10) continue;
    const STAFF* p = staff_at(e.staff_id);
    if (!p) continue;
    ++shown;
    s.lines.push_back(printed("  to retire: %s, %d, %s, after %s", person_name(p->id).c_str(), +p->age,
                              club_name(p->club).c_str(), iso_date(e.retire_date).c_str()));
  }
  // The counter starts again for the young players, who have ten lines of their own.
  shown = 0;
  int english = 0;
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i) {
    const STAFF* p = &db_staff[i];
    const STAFF_RUNTIME* r = staff_runtime_of(i);
    const CLUB* club = club_of(p);
    const PLAYER* pd = player_data_of(p);
    // It is the club's nation that must be England, not the player's nationality. The last
    // HUMAN_SEATS records were left out by the bound of the loop.
    if (!r || !(r->flags & 0x40) || p->person_type != PERSON_PLAYER || !club || !pd || club->nation != idx::ENGLAND) continue;
    // Counts all who pass the test, and this is the number in the machine line; the lines for the
    // reader stop after ten.
    ++english;
    if (shown++ < 10)
      s.lines.push_back(printed("  youth: %s, %d, %s (ability %d, potential %d)", person_name(p->id).c_str(), +p->age,
                                club->long_name, +pd->current_ability, +pd->potential_ability));
  }
  // The last value joins those called off and those dropped, which the lines above give
  // separately.
  s.machine.push_back(printed("retirements %d %d %d %d %d %d %d %d", n.collected, n.announced, n.retired_players,
                              n.retired_staff, n.into_staff, n.replaced, n.queued, n.called_off + n.dropped));
  s.machine.push_back(printed("regens %d %d %d %d", n.regenerated, n.regens_signed, n.player_coaches, english));
  return s;
}

}  // namespace

// Each seat in play and the club he manages today (his board may have let him go and
// another taken him on); the club of a human seat at his desk: its matches played with the
// engine, and those his side began short of eleven or of a goalkeeper.
Section human_seats_section(const SeasonLog& log) {
  // The state of the seats today, then the matches that the log followed during the run.
  Section s{"== Human seats ==", {}, {}};
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    // Unlike the news and press sections, this one passes over only free seats, so a seat taken
    // but not active is still listed.
    if (!m || m->seat_state == SEAT_FREE) continue;
    // A manager without a valid club is given -1, which prints as "-" for the reader and stays -1
    // in the machine line.
    const int32_t club = club_at(m->club) ? +m->club : -1;
    s.lines.push_back(printed("Seat %d (%s) manages %s", seat, person_name(m->id).c_str(), club_name(club).c_str()));
    s.machine.push_back(printed("seat %d %d %d", seat, +m->id, club));
  }
  if (const CLUB* club = club_at(log.human_club))
    s.lines.push_back(printed("%s: %d matches with the engine, %d begun short", club->long_name,
                              static_cast<int>(log.human_played), static_cast<int>(log.human_short.size())));
  for (const std::string& m : log.human_short) s.lines.push_back("  short: " + m);
  s.machine.push_back(printed("human_matches %d %d", static_cast<int>(log.human_played),
                              static_cast<int>(log.human_short.size())));
  if (log.seat_matches)
    s.lines.push_back(printed("The seats' clubs played %d sides, %d of them at a seat's desk", static_cast<int>(log.seat_matches),
                              static_cast<int>(log.seat_desk_matches)));
  // Written even when there were no such matches and the sentence above was left out, so that a
  // program finds the line in each report.
  s.machine.push_back(printed("seat_matches %d %d", static_cast<int>(log.seat_matches), static_cast<int>(log.seat_desk_matches)));
  return s;
}

// The club records: the clubs with each set, the archived seasons and the record news
// sent; then the seats' clubs' best and worst league places.
Section club_records_section() {
  Section s{"== Club records ==", {}, {}};
  // The clubs are counted by whether a record set exists for them; how many records a set holds is
  // not looked at.
  if (!club_records) return s;
  int all_time = 0, season = 0;
  for (int32_t c = 0; c < db_club_count; ++c) {
    all_time += club_records->get_all_time_records(&db_clubs[c], 0) != nullptr;
    season += club_records->get_season_records(&db_clubs[c], 0) != nullptr;
  }
  const long long pages = club_records->archived_pages(), sent = club_records->news_sent();
  s.lines.push_back(printed("%d clubs with all-time records, %d with this season's, %lld seasons archived, %lld record news sent",
                            all_time, season, pages, sent));
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    // Only an active seat with a club has records to show; anything else gives null and is
    // skipped.
    const CLUB* club = m && m->seat_state == SEAT_ACTIVE ? club_at(m->club) : nullptr;
    if (!club) continue;
    for (int kind : {1, 2}) {
      char name[CLUB_RECORD_NAME_MIN] = "";
      CLUB_RECORDS::record_name(kind, name, sizeof name);
      COMP_TEXT text;
      // A line appears only if the club has this record; a kind without one is left out silently.
      if (club_records->record_text_current(club, CLUB_RECORDS_ALL_TIME, kind, &text))
        s.lines.push_back(printed("  %s: %s: %s", club->long_name, name, text.get_text()));
    }
  }
  s.machine.push_back(printed("records %d %d %lld %lld", all_time, season, pages, sent));
  return s;
}

// The clubs' stored league seasons and cup runs, the seats' own in words, and the hall of
// fame's offers and places.
Section club_history_section() {
  // Counts the stored seasons of all clubs, then writes out those of the seats' clubs. The history
  // hands over lists that have to be freed here.
  Section s{"== Club histories ==", {}, {}};
  int league_clubs = 0, league_entries = 0, cup_entries = 0;
  // Takes a list over, reads its length, and then empties and deletes it; the length has to be
  // read first. A null list counts as 0, so callers need not test for one.
  auto take = [](LLIST* list) {
    const int n = list ? list->count : 0;
    if (list) list->clear();
    delete list;
    return n;
  };
  if (club_history)
    for (int32_t c = 0; c < db_club_count; ++c) {
      // Kind 0 holds the league seasons and kind 1 the cup runs. Both lists are requested only for
      // their length and are freed at once.
      const int n = take(club_history->stored_entries(c, 0));
      league_clubs += n > 0;
      league_entries += n;
      cup_entries += take(club_history->stored_entries(c, 1));
    }
  s.lines.push_back(printed("%d clubs with league seasons, %d league seasons, %d cup runs kept", league_clubs,
                            league_entries, cup_entries));
  for (int seat = 0; club_history && seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    const CLUB* club = m && m->seat_state == SEAT_ACTIVE ? club_at(m->club) : nullptr;
    if (!club) continue;
    LLIST* league = club_history->get_league_history(club);
    for (LLIST_NODE* n = league ? league->first : nullptr; n; n = n->next) {
      CLUB_LEAGUE_HISTORY_ENTRY e;
      // A node holds its entry as raw data, so it is copied into a local one before the fields are
      // read.
      std::memcpy(&e, n->data, sizeof e);
      const COMP_RECORD* rec = comp_at(e.comp);
      s.lines.push_back(printed("  %s %d: %s, place %d, %d played, %d points", club->long_name, +e.year,
                                rec ? rec->name : "-", e.position + 1, +e.stats.played, +e.stats.points));
    }
    // Called here for freeing only. It has to come after the loop, which still walks the nodes of
    // the list.
    take(league);
    LLIST* cups = club_history->get_cup_history(club);
    for (LLIST_NODE* n = cups ? cups->first : nullptr; n; n = n->next) {
      CLUB_CUP_HISTORY_ENTRY e;
      std::memcpy(&e, n->data, sizeof e);
      const COMP_RECORD* rec = comp_at(e.comp);
      COMP* comp = comp_object(e.comp);
      // The place stays "-" when the competition has no running object, as only that object can
      // word how far the club came.
      char place[PLACE_TEXT_MIN + 50] = "-";
      if (comp) comp->place_text(place, sizeof place, e.stage_code, e.round_code, static_cast<int8_t>(e.outcome), rec);
      s.lines.push_back(printed("  %s %d: %s, %s", club->long_name, +e.year, rec ? rec->name : "-", place));
    }
    take(cups);
  }
  int offered = 0, kept = 0;
  if (hall_of_fame)
    for (const HALL_OF_FAME::OFFER& o : hall_of_fame->offers) {
      ++offered;
      // The flag adds 1 for an offer that won a place, so the second number can never exceed the
      // first.
      kept += o.kept;
    }
  s.lines.push_back(printed("Hall of fame: %d scores offered, %d kept", offered, kept));
  s.machine.push_back(printed("club_history %d %d %d", league_clubs, league_entries, cup_entries));
  s.machine.push_back(printed("hall_of_fame %d %d", offered, kept));
  return s;
}

// The computer clubs' shortlists: how many clubs keep a header and how many of those are
// fresh (assessed within 100 days), how many a table, the slots with a candidate in view, the pursuits, and
// the need lists' people, by group, with how often the lists were rebuilt and refreshed;
// then the computer clubs' approaches of the run: bids, loan offers, contract offers.
Section shortlists_section(const SeasonLog& log) {
  Section s{"== Shortlists ==", {}, {}};
  if (!transfer_manager) return s;
  // The reference is bound without a test, so a transfer manager must come with its shortlist
  // manager.
  SHORTLIST_MANAGER& lists = *transfer_manager->get_shortlist_manager();
  int32_t headers = 0, tables = 0, fresh = 0, candidates = 0;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB_SHORTLIST* h = lists.header(&db_clubs[c]);
    // The header comes first: a club without one is counted nowhere here, not even for a table.
    if (!h) continue;
    ++headers;
    if (h->age < 100) ++fresh;
    if (const SHORTLIST_ENTRY* t = lists.existing_table(&db_clubs[c])) {
      ++tables;
      // A slot without a candidate holds a negative number. The sum runs over the slots of all
      // clubs, so one man wanted by three clubs adds three.
      for (int i = 0; i < SHORTLIST_SLOTS; ++i) candidates += t[i].candidate >= 0;
    }
  }
  int64_t listed = 0;
  std::string groups;
  for (int g = 0; g < NEED_GROUPS; ++g) {
    const std::size_t n = lists.need_list(g, 0).size();
    listed += static_cast<int64_t>(n);
    // Each size is added with a space before it, so the text can follow the word need_lists
    // directly. The groups keep their order, and an empty one still shows 0.
    groups += printed(" %d", static_cast<int>(n));
  }
  const int32_t pursuits = static_cast<int32_t>(lists.pursuits_by_person().size());
  s.lines.push_back(printed("%d clubs with a shortlist header (%d assessed within 100 days), %d with a table, %d slots "
                            "with a candidate, %d pursuits", headers, fresh, tables, candidates, pursuits));
  s.lines.push_back(printed("Need lists: %lld people in 16 groups, rebuilt %d and refreshed %d times",
                            static_cast<long long>(listed), lists.need_builds(), lists.need_refreshes()));
  s.machine.push_back(printed("shortlists %d %d %d %d %d", headers, fresh, tables, candidates, pursuits));
  s.machine.push_back("need_lists" + groups);
  // Each computer club's table: its state, age, formation, standing, the slots with a
  // candidate and those with an offer out.
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB* club = &db_clubs[c];
    const CLUB_SHORTLIST* h = lists.header(club);
    const SHORTLIST_ENTRY* t = lists.existing_table(club);
    // A line needs both a header and a table, and clubs run by a human are left out, so there can
    // be fewer lines than the number of tables above.
    if (!h || !t || is_human_managed_club(club, 1, 1, nullptr, nullptr)) continue;
    int in_view = 0, offers = 0;
    for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
      // Candidates and offers are counted separately over the same slots; comparing the two shows
      // how far a club's search has come.
      in_view += t[i].candidate >= 0;
      offers += t[i].offer >= 0;
    }
    s.machine.push_back(printed("shortlist %d %d %d %d %d %d %d", c, +h->state, +h->age, +h->formation, +h->standing,
                                in_view, offers));
  }
  s.lines.push_back(printed("Approaches: %lld bids, %lld loan offers, %lld contract offers made to the players themselves",
                            static_cast<long long>(log.approach_bids), static_cast<long long>(log.approach_loans),
                            static_cast<long long>(log.approach_contract_offers)));
  s.machine.push_back(printed("approaches %lld %lld %lld", static_cast<long long>(log.approach_bids),
                              static_cast<long long>(log.approach_loans),
                              static_cast<long long>(log.approach_contract_offers)));
  return s;
}

// The awards: the shortlists and the month winners in the order the days showed them,
// then every year result and team the past-winner chains hold.
Section awards_section(const SeasonLog& log) {
  // The log already holds finished lines, which are copied first. The chains are added behind
  // them, so the order of the days comes before the stored winners.
  Section s{"== Awards ==", {}, {}};
  s.lines = log.awards.reader_lines;
  s.machine = log.awards.lines;
  // This call takes the machine lines first and the reader's lines second, the other way round
  // from the report functions used in the sections below.
  award_chain_lines(s.machine, s.lines);
  return s;
}

// The World Cup's cycle: the zones' qualifiers, the finals' draw, groups and knock-out, the
// winner and the editions after the cycle's change.
Section world_cup_section(const SeasonLog& log) {
  // The lines are worded by the tournament's own report from what the log gathered; this only
  // gives them a title and a place.
  Section s{"== World Cup ==", {}, {}};
  world_cup_report(log.world_cup, s.lines, s.machine);
  return s;
}

// The other international tournaments: each edition at its hosts with its final and winner,
// and the draws of every international competition's groups.
Section internationals_section(const SeasonLog& log) {
  Section s{"== International tournaments ==", {}, {}};
  internationals_report(log.tournaments, s.lines, s.machine);
  return s;
}

// The ties' ends by match path: second legs and single matches that needed a winner, their
// extra time and shoot-outs, the kicks and the shoot-outs' scores; the rounds held to their
// next rounds, the sides' match days, the confederation cups' places and the honours' names.
Section ties_section(const SeasonLog& log) {
  // The two reports add their lines first; the summaries of entrants and honours are worded here
  // from the log's counts.
  Section s{"== Ties ==", {}, {}};
  ties_report(log.ties, s.lines, s.machine);
  rounds_report(log.cup_rounds, s.lines, s.machine);
  // Counts the places that were checked. It says nothing about the outcome of a check.
  s.lines.push_back(printed("  entrants: %d places of the cups between confederations taken by their continents' clubs",
                            static_cast<int>(log.entrants.checked.size())));
  s.machine.push_back(printed("entrants %d", static_cast<int>(log.entrants.checked.size())));
  s.lines.push_back(printed("  honours: %d past winners' names read as a season before, over %d season ends",
                            log.honours.names_checked, log.honours.snapshots));
  s.machine.push_back(printed("honours %d %d", log.honours.names_checked, log.honours.snapshots));
  return s;
}

// The engine's top divisions over their seasons, and the cup matches between levels by path.
Section strength_section(const SeasonLog& log) {
  // Receives the whole log, not one part of it, because it draws on the league seasons and the cup
  // matches together.
  Section s{"== Strength ==", {}, {}};
  strength_report(log, s.lines, s.machine);
  return s;
}

void write_report(std::FILE* out, const SeasonLog& log) {
  // The braces fix the order of the report and build the sections from left to right. All of them
  // are complete before the first is written, so the whole report is in memory at once and the
  // output receives nothing until the last builder has returned.
  for (const Section& s : {tables_section(log), cups_section(log), ties_section(log), strength_section(log), scorers_section(log), totals_section(log),
                           moves_section(log), honours_section(log), news_section(log), press_section(log),
                           finances_section(log), club_records_section(), club_history_section(), contracts_section(), market_section(log),
                           shortlists_section(log), awards_section(log), logs_section(),
                           job_market_section(), boards_section(), retirements_section(log), national_teams_section(log),
                           world_cup_section(log), internationals_section(log), human_seats_section(log)})
    s.write(out);
}

}  // namespace season
