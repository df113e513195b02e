/*
 * Writes text reports on a club or a competition and can send them to the printer.
 * print_club_report and print_comp_report set the season, build the title and pass a function to
 * write_report, which opens the file, runs the sections picked by parts, puts the file in place
 * and prints it on request. A section can be called alone on an open file, but those that show a
 * season read print_season_start and print_season_end, so the season must be set first. Texts stay
 * in the game's character set until REPORT::line writes them, and send_to_printer turns them back.
 */
#include "screens/printouts.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "club/cash.h"
#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp/round_names.h"
#include "comp/squad_manager.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "database/position_text.h"
#include "database/staff_contract.h"
#include "match/engine/match_events.h"
#include "match/match_record.h"
#include "people/player_stats.h"
#include "platform/backend.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/llist.h"
#include "platform/remote_display.h"
#include "platform/replace_file.h"
#include "platform/textutil.h"
#include "screens/club_transfers_view.h"
#include "screens/league_table_view.h"
#include "screens/player_list.h"
#include "screens/staff_screens.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

// set_season fills both dates together: the end is the same day number one year later, so a season
// from day 0 of 2001 ends on day 0 of 2002.
DATE print_season_start;
DATE print_season_end;

namespace {

constexpr const char* kSource = "printouts";
constexpr int kRuleWidth = 96;
constexpr int kReadMost = 199;
constexpr std::size_t kScorersMost = 50;
constexpr int kCashFlags = 5;
// Where the scorers start on a fixture's row: the columns before them and their gaps.
constexpr int kScorersColumn = (8 + 2) + (20 + 2) + (3 + 2) + (3 + 2) + (30 + 2) + (5 + 2) + (6 + 2);

// The fixed words of a report, in the current language.
std::string words(const char* tmpl) {
  char text[400];
  format_text(text, sizeof text, tmpl, "");
  return text;
}

// One line of a report, built column by column.
struct LINE {
  // Columns only add to the end, so the place of each one depends on the widths before it; a width
  // changed in a row has to change in its head text too.
  std::string text;
  // The text fitted to the width, then the gap.
  LINE& column(const std::string& cell, int width, int gap = 2) {
    text += fit_column(cell.c_str(), width);
    text.append(static_cast<std::size_t>(gap), ' ');
    return *this;
  }
};

struct REPORT {
  // Borrowed: whoever opened the file closes it, and several reports can write to it in turn.
  std::FILE* file;
  // Once a write fails this stays false, because each line joins its own result with the old one.
  // The writing itself comes first in that test, so later lines are still tried.
  bool ok = true;
  // The game's texts are in its own character set; the file is in the system's.
  void line(const std::string& text) { ok = std::fprintf(file, "%s\n", cp1252_to_utf8(text.c_str()).c_str()) >= 0 && ok; }
  void rule(char c, int n) { line(std::string(static_cast<std::size_t>(n), c)); }
  // The section's head: its title between rules, the column head and its dashes.
  void head(const std::string& title, const std::string& columns = "", int dashes = 0) {
    rule('=', kRuleWidth);
    line(title);
    rule('=', kRuleWidth);
    line("");
    if (columns.empty()) return;
    line(columns);
    rule('-', dashes);
  }
  // Two empty lines and the blank line that the printing turns into a page break.
  void end() {
    line("");
    line("");
    // Exactly one blank: send_to_printer compares for it, and the empty lines above print as plain
    // lines.
    line(" ");
  }
};

std::string date_text(const DATE& date) {
  char text[DATE_NUMERIC_TEXT_MIN + 8] = "";
  date.format_numeric(text, sizeof text, TIME_NONE);
  return text;
}

std::string club_short_name(const CLUB* club, int reserve = 0) {
  char name[100] = "";
  if (club) club_name(club, reserve, name, sizeof name, 1, 0);
  return name;
}

std::string nation_code(const NATION* nation) {
  if (!nation) return "";
  // The array may be full with no ending zero, so the length is bounded by its size.
  return std::string(nation->abbreviation, strnlen(nation->abbreviation, sizeof nation->abbreviation));
}

std::string number(long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld", value);
  return text;
}

std::string money(int64_t base) {
  char text[64] = "";
  format_cash(text, sizeof text, display_money_64(base, kCashFlags), kCashFlags);
  return text;
}

// The season's first day from today: a nation's own season day, else 1 January.
void set_season(const KEY_NATION* entry, bool by_season) {
  int day = 0, year = current_date.get_year();
  if (entry && by_season && entry->two_year_season) {
    // Suppose the season starts on day 180 and today is day 100 of 2001: the season began in 2000,
    // so it runs from day 180 of 2000 to day 180 of 2001. On day 180 itself the new season has
    // begun and the year stays.
    day = entry->new_season_day;
    if (current_date.get_day_of_year() < day) --year;
  }
  print_season_start.set(static_cast<int16_t>(day), static_cast<int16_t>(year));
  print_season_end.set(static_cast<int16_t>(day), static_cast<int16_t>(year + 1));
}

const KEY_NATION* key_nation_at(int index) {
  // An index outside the table gives null, which set_season takes as a calendar year.
  return index >= 0 && index < KEY_NATION_GROUPS ? &key_nations[index] : nullptr;
}

// ---- the squad and the statistics ----

std::vector<STAFF*> squad_of(const CLUB* club) {
  std::vector<STAFF*> out;
  // The club is looked up again by its id, which gives a pointer without const for the list
  // builder; null or an unknown id gives an empty squad.
  CLUB* own = club ? club_at(club->id) : nullptr;
  if (!own) return out;
  LLIST list;
  list.init();
  build_default_squad_list(own, &list);
  for (const int32_t person : player_list_people(list))
    if (STAFF* s = staff_at(person)) out.push_back(s);
  list.clear();
  return out;
}

std::string squad_number_text(const STAFF* person, const CLUB* club) {
  // 0 stands for no number and prints as "-", also where the club does not use squad numbers. A
  // negative number loses its sign, so -7 prints as 7.
  const int n = squad_manager && squad_manager->club_uses_squad_numbers(club) ? squad_manager->get_squad_number(person, club) : 0;
  return n ? std::to_string(n < 0 ? -n : n) : "-";
}

std::string name_text(const STAFF* person, int style) {
  char name[PERSON_NAME_CAPACITY + 1] = "";
  staff_name(person, name, sizeof name, style);
  return name;
}

// His contract with the club: his own, or the loan that brought him there.
const STAFF_CONTRACT* squad_contract(const STAFF* person, const CLUB* club) {
  if (!contract_manager) return nullptr;
  const STAFF_CONTRACT* main = contract_manager->get_contract(person);
  // A main contract with another club gives way only to a loan at this very club. Without such a
  // loan the main contract is returned, whichever club it names.
  if (main && main->club != club->id) {
    const STAFF_CONTRACT* loan = contract_manager->get_loan_contract(person);
    if (loan && loan->club == club->id) return loan;
  }
  return main;
}

std::string wage_text(const STAFF_CONTRACT* c) {
  if (!c) return "-";
  char short_form[64] = "", long_form[64] = "";
  c->format_wage(short_form, sizeof short_form, 2, 0);
  c->format_wage(long_form, sizeof long_form, 1, 0);
  // Takes the shorter of the two forms, as the wage column is 8 wide and fit_column cuts what goes
  // beyond it; forms of equal length give long_form.
  return std::strlen(long_form) > std::strlen(short_form) ? short_form : long_form;
}

std::string expiry_text(const STAFF_CONTRACT* c) {
  if (!c) return "-";
  char text[64] = "";
  c->format_expiry(text, sizeof text);
  return text;
}

std::string squad_row(const STAFF& s, const CLUB* club) {
  // The widths follow the head in print_club_squad. A missing fact still gets its cell, as "-" or
  // blanks, or the later ones would shift left.
  LINE l;
  l.column(squad_number_text(&s, club), 2).column(name_text(&s, 3), 25);
  char position[64] = "";
  if (const PLAYER* p = player_at(s.player_data)) position_name(p, position, sizeof position, 1);
  l.column(position, 11);
  const std::string nat = nation_code(nation_at(s.nationality));
  l.column(nat.empty() ? "-" : nat, 3).column(date_text(DATE(s.birth_date)), 8).column(number(s.age), 3);
  l.column(s.international_caps ? number(s.international_caps) : "-", 3);
  l.column(s.international_goals ? number(s.international_goals) : "-", 3);
  const STAFF_CONTRACT* c = squad_contract(&s, club);
  l.column(wage_text(c), 8).column(expiry_text(c), 8);
  l.column(club_at(s.club) && s.value != 0 ? money(s.value) : words("Free"), 8);
  return l.text;
}

// ---- the fixtures ----

std::string score_text(const CLUB* club, const FIXTURE& f) {
  // home_goals doubles as a state: 254, 253 and FIXTURE_NO_RESULT are no goals and have to be
  // sorted out before the score is read.
  if (f.home_goals == 254) return words("P-P<%s - COMMENT - postponed>");
  if (f.home_goals == FIXTURE_NO_RESULT) return "---";
  // An abandoned match has no result to give.
  if (f.home_goals == 253) return words("A-A<%s - COMMENT - abandoned>");
  const bool aet = f.home_goals_aet != FIXTURE_NO_RESULT;
  const int home = aet ? f.home_goals_aet : f.home_goals, away = aet ? f.away_goals_aet : f.away_goals;
  const bool at_home = club->id == f.home_id;
  char text[64];
  // The club's own goals come first. An away win that the fixture holds as 1 and 3 prints as 3:1
  // for the visitors.
  format_text(text, sizeof text, "<%d - home score>:<%d - away score>", at_home ? home : away, at_home ? away : home);
  return text;
}

std::string venue_text(const CLUB* club, const FIXTURE& f) {
  // ldb-templates
  static const char* const kVenues[3] = {" H<%s - COMMENT - home> ", " A<%s - COMMENT - away> ",
                                         " N<%s - COMMENT - neutral> "};
  const uint8_t relation = get_fixture_venue_relation(club, &f);
  return words(kVenues[relation == 1 ? 0 : relation == 2 ? 1 : 2]);
}

// The scorers' texts of this side, own goals of the other side included, in the order
// their first goals came.
std::vector<std::string> scorer_texts(const MATCH_RECORD& r, int side) {
  std::vector<std::string> out;
  // The events end at the first side of 255, or at the end of the array when it is full.
  int n = 0;
  while (n < RECORD_EVENTS && r.events[n].side != 255) ++n;
  // Marks the goals already counted under an earlier event, so a player who scores at events 1 and
  // 4 gets one text, in the place of event 1.
  std::vector<bool> taken(static_cast<std::size_t>(n), false);
  for (int i = 0; i < n; ++i) {
    const MATCH_RECORD_EVENT e = r.events[i];
    const int e_side = e.side & 1;
    // Kind 1 is a goal, 3 a penalty and 2 an own goal. An own goal is by a player of the other
    // side, hence the opposite test on the side.
    const bool goal = (e.kind == 1 || e.kind == 3) && e_side == side;
    const bool own_goal = e.kind == 2 && e_side != side;
    if (taken[static_cast<std::size_t>(i)] || !(goal || own_goal)) continue;
    int goals = 0, penalties = 0;
    // Starts at i itself, so the first goal is counted too. Own goals are matched only with own
    // goals, while goals and penalties are counted together.
    for (int j = i; j < n; ++j) {
      const MATCH_RECORD_EVENT o = r.events[j];
      const bool same = (o.side & 1) == e_side && o.slot == e.slot && !taken[static_cast<std::size_t>(j)];
      if (!same || !(own_goal ? o.kind == 2 : (o.kind == 1 || o.kind == 3))) continue;
      taken[static_cast<std::size_t>(j)] = true;
      ++goals;
      if (o.kind == 3) ++penalties;
    }
    // Three goals with one penalty give "3 (1 pen)" after the name, with two penalties "3 (2
    // pens)", and two goals that are both penalties give "2 pens".
    char name[PERSON_NAME_CAPACITY + 1] = "", text[200];
    MATCH_EVENT_HANDLER::get_player_name_text(&r, e.slot, e_side, name, sizeof name, false, 2);
    if (own_goal) {
      if (goals == 1) format_text(text, sizeof text, "<%s - player> og", name);
      else format_text(text, sizeof text, "<%s - player> <%d - goals> ogs !", name, goals);
    } else if (goals == 1) {
      if (penalties) format_text(text, sizeof text, "<%s - player> pen", name);
      else std::snprintf(text, sizeof text, "%s", name);
    } else if (penalties == 0) {
      format_text(text, sizeof text, "<%s - player> <%d - goals>", name, goals);
    } else if (penalties == 1) {
      format_text(text, sizeof text, "<%s - player> <%d - goals> (1 pen)", name, goals);
    } else if (penalties == goals) {
      format_text(text, sizeof text, "<%s - player> <%d - goals> pens", name, goals);
    } else {
      format_text(text, sizeof text, "<%s - player> <%d - goals1> (<%d - goals2> pens)", name, goals, penalties);
    }
    out.emplace_back(text);
  }
  return out;
}

// The fixture's row and its continuation rows of scorers.
void fixture_rows(REPORT& report, const CLUB* club, const FIXTURE& f, MATCH_RECORD* record) {
  LINE l;
  l.column(date_text(f.date()), 8);
  const CLUB* other = club_at(club->id == f.home_id ? f.away_id : f.home_id);
  // The fixture's flag is set for a first team, while the name call takes 1 for the reserves, so
  // it is turned round.
  const int other_reserve = (club->id == f.home_id ? f.away_first_team : f.home_first_team) ? 0 : 1;
  l.column(club_short_name(other, other_reserve), 20);
  const bool abroad = other && !is_national_team(club) && other->nation != club->nation;
  l.column(abroad ? nation_code(nation_of(other)) : "", 3);
  l.column(venue_text(club, f), 3);
  char round[200] = "";
  if (f.comp()) fixture_round_name(&f, 3, round, sizeof round);
  l.column(round, 30).column(score_text(club, f), 5);
  // Below 253 the value is a real goal count, so abandoned and postponed matches never look for a
  // record.
  const bool played = f.home_goals < 253;
  // The order matters: is_match_of checks that the stored match has these teams and this day
  // before read_record fills the record. The record is shared by all the rows, so it may be read
  // only when stored is true; otherwise it can hold an earlier match.
  const bool stored = played && match_stats_store && f.match_number >= 0 &&
                      match_stats_store->is_match_of(f.match_number, f.home_id, f.away_id, f.day, f.year) &&
                      match_stats_store->read_record(f.match_number, record);
  l.column(stored ? number(record->attendance) : "-----", 6);
  if (!stored) {
    report.line(l.text);
    return;
  }
  std::string scorers;
  for (const std::string& t : scorer_texts(*record, record->home == club->id ? 0 : 1)) {
    // The 2 is the comma and blank. With 40 characters on the row, a text of 8 makes 50 and stays,
    // while one of 9 makes 51 and starts a new row. A single text longer than the limit still gets
    // a row whole.
    if (!scorers.empty() && scorers.size() + 2 + t.size() > kScorersMost) {
      report.line(l.text + scorers);
      l.text.assign(static_cast<std::size_t>(kScorersColumn), ' ');
      scorers = t;
      continue;
    }
    scorers += (scorers.empty() ? "" : ", ") + t;
  }
  report.line(l.text + scorers);
}

// ---- the tables ----

bool line_before(const LEAGUE& league, int r) {
  // r counts from 0 and the rule goes above that row. With 20 teams, 2 promoted, 4 in the playoffs
  // and 3 relegated, rules come before r = 2, 6 and 17, so under places 2, 6 and 17. The
  // champions' rule under first place is drawn only when nobody is promoted.
  const int promoted = league.top_places, playoffs = league.top_playoff_places, relegated = league.bottom_places;
  return (promoted <= 0 && (league.league_flags & LEAGUE_CHAMPIONS) && r == 1) || (promoted > 0 && r == promoted) ||
         (playoffs > 0 && r == promoted + playoffs) || (relegated > 0 && r == league.team_count - relegated);
}

const char* mark_template(int8_t outcome) {
  // ldb-templates
  switch (outcome) {
    case 5: return "C<%s - COMMENT - champions>";
    case 0: return "P<%s - COMMENT - promoted>";
    case 1:
    case 2: return "Pl<%s - COMMENT - playoffs>";
    case 3: return "R<%s - COMMENT - relegated>";
    case 6:
    case 7:
    case 8: return "Q<%s - COMMENT - qualified>";
    default: return nullptr;
  }
}

void block_columns(LINE& l, const STAT_BLOCK& b) {
  l.column(number(b.won), 3).column(number(b.drawn), 3).column(number(b.lost), 3);
  l.column(number(b.goals_for), 3).column(number(b.goals_against), 3);
}

void league_table(REPORT& report, LEAGUE& league, bool several, bool nations) {
  if (several) {
    char name[200] = "";
    league_stage_name(&league, name, sizeof name);
    report.line(name[0] ? name : words("Table"));
    report.line("");
  }
  // ldb-templates
  const char* columns =
      (league.fixture_rules & TIE_RULE_SHOOT_OUT)
          ? "Pos     Team                            Pld  Won  SOW  Lst  For  Ag   Won  SOW  Lst  For  Ag   Pts"
      : (league.fixture_rules & TIE_RULE_PENALTIES)
          ? "Pos     Team                            Pld  Won  Pen  Lst  For  Ag   Won  Pen  Lst  For  Ag   Pts"
          : "Pos     Team                            Pld  Won  Drn  Lst  For  Ag   Won  Drn  Lst  For  Ag   Pts";
  report.line(words(columns));
  report.rule('-', 98);
  bool drawn = true;
  // -1 means no draw date, and the table is shown at once. Otherwise class_value_1 is the day and
  // class_value_2 is added to the league's year: 1 in a league of 2001 gives 2002. From that day
  // on the table is shown.
  if (league.class_value_1 != -1) {
    DATE on;
    on.set(league.class_value_1, static_cast<int16_t>(league.year + league.class_value_2));
    drawn = !current_date.is_before(on);
  }
  if (!drawn) {
    report.line(words("Draw not yet made"));
  } else {
    // Sorted afresh over all games, whatever order the screens last asked of the stage.
    const TABLE_COPY copy = sorted_table_copy(league, SORT_OVERALL);
    for (int r = 0; r < static_cast<int>(copy.rows.size()); ++r) {
      if (line_before(league, r)) report.rule('-', 98);
      const TABLE_ROW& row = copy.rows[static_cast<std::size_t>(r)];
      const CLUB* club = club_at(row.club);
      LINE l;
      l.column(ordinal_text(r + 1, 0), 4, 1);
      const char* mark = mark_template(row.outcome);
      l.column(mark ? words(mark) : "", 2, 1);
      l.column(club_short_name(club, row.reserve_side), 25);
      l.column(nations ? nation_code(nation_of(club)) : "", 3);
      l.column(number(row.overall.played), 3);
      block_columns(l, row.home);
      block_columns(l, row.away);
      l.column(number(row.overall.points), 3);
      report.line(l.text);
    }
  }
  report.line("");
  report.line("");
}

std::string comp_season(const COMP_RECORD* record) {
  char text[200] = "";
  format_comp_season(print_season_start.get_year(), record, text, sizeof text);
  return text;
}

// ---- writing and printing ----

// The file's lines as one print job: a line of one blank starts a new page.
bool send_to_printer(const char* path) {
  std::FILE* in = tracked_fopen(path, "r");
  if (!in) {
    report_failure(kSource, __LINE__);
    return false;
  }
  // The job starts only once the file is open, so the early return above leaves none unfinished.
  send_print_start(PRINTOUT_LINE_WIDTH);
  // A line of the most characters, each of up to four bytes in the file.
  char buffer[4 * kReadMost + 1];
  while (std::fgets(buffer, sizeof buffer, in)) {
    const std::size_t n = std::strlen(buffer);
    // The line end has to go before the comparison, or the page break would never match.
    if (n > 0 && buffer[n - 1] == '\n') buffer[n - 1] = 0;
    if (std::strcmp(buffer, " ") == 0) send_print_blank();
    else send_print_line(utf8_to_cp1252(buffer).c_str());
  }
  send_print();
  send_print_free();
  tracked_fclose(in);
  return true;
}

// Where a report is written and read back: the named file (by way of a replacement, so a
// failed write keeps an earlier report), or a new temporary file that goes at the end.
class REPORT_FILE {
 public:
  explicit REPORT_FILE(const char* named) {
    if (named && named[0]) {
      // The print folder is named with the manager and made with his first report.
      std::error_code error;
      // The form with an error code does not throw for a failed call. A folder that exists already
      // is no error, and one that cannot be made shows when the file fails to open.
      std::filesystem::create_directory(std::filesystem::path(os_path(named)).parent_path(), error);
      path_ = named;
      writing_ = replacement_name(named);
      file_ = tracked_fopen(writing_.c_str(), "w");
      return;
    }
    std::string pattern = os_path(temp_folder()) + "/printout_XXXXXX";
    // mkstemp fills in the X characters of pattern and creates the file, so the name is final only
    // after this call.
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return;
    temporary_ = true;
    path_ = writing_ = pattern;
    file_ = fdopen(fd, "w");
    // fdopen takes over the descriptor only when it succeeds; after a failure it has to be closed
    // here.
    if (!file_) ::close(fd);
  }
  ~REPORT_FILE() {
    if (file_) std::fclose(file_);
    if (temporary_) std::remove(path_.c_str());
    else if (!committed_ && !writing_.empty()) discard_replacement(writing_.c_str());
  }
  REPORT_FILE(const REPORT_FILE&) = delete;
  REPORT_FILE& operator=(const REPORT_FILE&) = delete;

  std::FILE* file() const { return file_; }
  const std::string& path() const { return path_; }
  // Closes the written report and puts it in its place.
  bool finish(bool written) {
    std::FILE* f = file_;
    // Cleared before closing, so the destructor does not close the file a second time. The caller
    // must have checked that file() is not null.
    file_ = nullptr;
    // Closing can fail too, since buffered text may be written only now. The stream from fdopen
    // was not opened by tracked_fopen, so it is closed with plain fclose.
    const bool closed = temporary_ ? std::fclose(f) == 0 : tracked_fclose(f) == 0;
    if (!written || !closed) return false;
    if (temporary_) return true;
    committed_ = commit_replacement(writing_.c_str(), path_.c_str()) != 0;
    return committed_;
  }

 private:
  std::FILE* file_ = nullptr;
  std::string path_, writing_;
  bool temporary_ = false, committed_ = false;
};

using SECTIONS = int (*)(const void* subject, int32_t option, int32_t parts, REPORT& report);

int write_report(const std::string& title, const void* subject, int32_t option, int32_t parts, SECTIONS sections,
                 const char* file, int also_print) {
  REPORT_FILE out(file);
  if (!out.file()) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  REPORT report{out.file()};
  report.rule('*', kRuleWidth);
  report.line(title);
  report.rule('*', kRuleWidth);
  report.line("");
  report.line("");
  // A section that answers 0 does not stop the report: the file is still finished, and the 0 is
  // returned at the end.
  int result = sections(subject, option, parts, report);
  if (!out.finish(report.ok)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Printing reads the file back, so it comes after finish has closed it, and before out goes out
  // of scope and removes a temporary one.
  if (also_print && !send_to_printer(out.path().c_str())) result = 0;
  return result;
}

std::string report_title(const char* name) {
  char date[1000] = "", text[1200];
  current_date.format_long_weekday_date_year(date, sizeof date, 255);
  format_text(text, sizeof text, " <%s - club> - {}<%s - date>", 100, name, date);
  return text;
}

int club_sections(const void* subject, int32_t option, int32_t parts, REPORT& report) {
  const CLUB* club = static_cast<const CLUB*>(subject);
  int result = 1;
  // Each section makes its own REPORT on the same file, so its write errors come back as 0. One
  // that fails does not keep the next from running.
  if ((parts & PRINT_CLUB_SQUAD) && !print_club_squad(club, report.file)) result = 0;
  if ((parts & PRINT_CLUB_STATS) && !print_club_stats(club, report.file)) result = 0;
  if ((parts & PRINT_CLUB_TRANSFERS) && !print_club_transfers(club, report.file)) result = 0;
  if ((parts & PRINT_CLUB_FIXTURES) && !print_club_fixtures(club, option, report.file)) result = 0;
  return result;
}

int comp_sections(const void* subject, int32_t, int32_t parts, REPORT& report) {
  const COMP_RECORD* record = static_cast<const COMP_RECORD*>(subject);
  int result = 1;
  if ((parts & PRINT_COMP_TABLES) && !print_comp_tables(record, report.file)) result = 0;
  static const struct {
    int32_t bit;
    int statistic;
  } kLeaders[] = {{PRINT_COMP_GOALS, 2}, {PRINT_COMP_ASSISTS, 5}, {PRINT_COMP_RATINGS, 17}, {PRINT_COMP_MOM, 12}};
  for (const auto& s : kLeaders)
    if ((parts & s.bit) && !print_comp_stat_leaders(record, s.statistic, report.file)) result = 0;
  return result;
}

}  // namespace

std::string fit_column(const char* text, int width) {
  if (!text || width <= 0) {
    report_failure(kSource, __LINE__);
    return "";
  }
  // Width counts bytes, which are characters while the text is still in the game's one-byte set.
  // "Abcdef" at width 4 gives "Abcd", and "Ab" gives "Ab" with two blanks.
  std::string out(text, strnlen(text, static_cast<std::size_t>(width)));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

int compare_transfer_dates(const PAST_TRANSFER& a, const PAST_TRANSFER& b) {
  const DATE x = a.date, y = b.date;
  return x.is_before(y) ? -1 : x.is_after(y) ? 1 : 0;
}

void set_club_print_season(const CLUB* club) {
  set_season(key_nation_at(get_club_key_nation_index(club)), !is_national_team(club));
}

void set_comp_print_season(const COMP_RECORD* record) {
  const KEY_NATION* entry = key_nation_at(get_comp_key_nation_index(record));
  // An entry whose nation is negative, like no entry, gives the calendar year.
  set_season(entry, entry && entry->nation >= 0);
}

int print_club_squad(const CLUB* club, std::FILE* file) {
  if (!club || !file) return 0;
  REPORT report{file};
  report.head(words(" Squad"),
              words("No  Name                       Position(s)  Nat  Born      Age  Caps Gls  Wages     Expires   Value"), 101);
  for (const STAFF* s : squad_of(club)) report.line(squad_row(*s, club));
  report.end();
  return report.ok ? 1 : 0;
}

int print_club_stats(const CLUB* club, std::FILE* file) {
  if (!club || !file) return 0;
  REPORT report{file};
  // The same scope goes to the title and to every cell, so the head and the figures speak of the
  // same games.
  const int scope = is_national_team(club) ? 5 : 6;
  char season[200] = "", scope_text[200] = "", title[600];
  format_club_season(print_season_start.get_year(), club, season, sizeof season);
  PLAYER_STATS::scope_name(scope, scope_text, sizeof scope_text);
  format_text(title, sizeof title, " <%s - season> <%s - scope> Stats", season, scope_text);
  report.head(title,
              words("No  Name                       Apps     Gls    Con    Pens     Asts   Yel    Red    MoM    Av R"),
              98);
  static const struct {
    int statistic, width;
  } kColumns[] = {{1, 7}, {2, 5}, {3, 5}, {4, 7}, {5, 5}, {10, 5}, {11, 5}, {12, 5}, {17, 5}};
  for (const STAFF* s : squad_of(club)) {
    LINE l;
    l.column(squad_number_text(s, club), 2).column(name_text(s, 3), 25);
    const PLAYER* p = player_at(s->player_data);
    for (const auto& c : kColumns) {
      char text[200] = "";
      // Without a player record or statistics the text stays empty, but the blank column is still
      // written to keep the row in line.
      if (p && player_stats) player_stats->cell_text(p, scope, c.statistic, text, sizeof text, 0, 0, 1);
      l.column(text, c.width);
    }
    report.line(l.text);
  }
  report.end();
  return report.ok ? 1 : 0;
}

int print_club_transfers(const CLUB* club, std::FILE* file) {
  // A national team has no transfers section, and the 0 reaches the result of the whole report.
  if (!club || !file || is_national_team(club)) return 0;
  REPORT report{file};
  std::vector<PAST_TRANSFER> moves;
  if (transfer_manager)
    for (const PAST_TRANSFER& r :
         transfer_manager->get_past_transfers(print_season_start.get_month(), print_season_start.get_year(),
                                              print_season_end.get_month(), print_season_end.get_year()))
      if (r.buyer == club->id || r.seller == club->id) moves.push_back(r);
  // Stable, so moves of the same day keep the order the transfer manager gave.
  std::stable_sort(moves.begin(), moves.end(),
                   [](const PAST_TRANSFER& a, const PAST_TRANSFER& b) { return compare_transfer_dates(a, b) < 0; });
  char season[200] = "", title[400];
  format_club_season(print_season_start.get_year(), club, season, sizeof season);
  format_text(title, sizeof title, " <%s - season> Transfers", season);
  report.head(title);
  for (const bool arrivals : {true, false}) {
    // ldb-templates
    report.line(words(arrivals ? "Date      Player In                  From                       Fee"
                               : "Date      Player Out                 To                         Fee"));
    report.rule('-', 71);
    int rows = 0;
    for (const PAST_TRANSFER& r : moves) {
      const int32_t buyer = r.buyer, seller = r.seller, person = r.person, fee = r.fee;
      if ((arrivals ? buyer : seller) != club->id) continue;
      char name[PERSON_NAME_CAPACITY + 1] = "";
      staff_name_from_indexes(r.names[0], r.names[1], r.names[2], name, sizeof name, 1, person);
      const CLUB* other = club_at(arrivals ? seller : buyer);
      // A move without another club reads as a free transfer on the way in and a release on the
      // way out.
      const std::string other_text = other      ? club_short_name(other)
                                     : arrivals ? words("Free Transfer")
                                                : words("Released<%s - COMMENT - released on a free transfer>");
      const DATE on = r.date;
      LINE l;
      l.column(date_text(on), 8).column(name, 25).column(other_text, 25);
      l.column(transfer_fee_text(fee, r.kind, true, kCashFlags), 8);
      report.line(l.text);
      ++rows;
    }
    if (!rows) report.line(words("None<%s - COMMENT - no transfers>"));
    report.line("");
  }
  report.end();
  return report.ok ? 1 : 0;
}

int print_club_fixtures(const CLUB* club, int32_t reserve, std::FILE* file) {
  if (!club || !file) return 0;
  REPORT report{file};
  char season[200] = "", title[400];
  format_club_season(print_season_start.get_year(), club, season, sizeof season);
  format_text(title, sizeof title, " <%s - season> Fixtures", season);
  report.head(title,
              words("Date      Opposition                 Ven  Competition                     Res    Attend  Scorers"),
              109);
  // Made once on the heap and reused for each fixture. With nothrow a failed allocation gives
  // null, which is reported instead of thrown.
  std::unique_ptr<MATCH_RECORD> record(new (std::nothrow) MATCH_RECORD);
  if (!record) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (fixture_manager) {
    LLIST list;
    list.init();
    fixture_manager->get_fixtures_between(print_season_start.get_day_of_year(), print_season_start.get_year(),
                                          print_season_end.get_day_of_year(), print_season_end.get_year(), club->id,
                                          &list, -1, -2, reserve ? 0 : 1);
    // The nodes carry untyped data, so the length is compared with the size of a fixture before
    // the cast.
    for (LLIST_NODE* n = list.first; n; n = n->next)
      if (n->data && n->length == static_cast<int16_t>(sizeof(FIXTURE)))
        fixture_rows(report, club, *static_cast<const FIXTURE*>(n->data), record.get());
    // Freed only after the rows are written, since they read the fixtures in the nodes.
    list.free_nodes();
  }
  report.end();
  return report.ok ? 1 : 0;
}

int print_comp_tables(const COMP_RECORD* record, std::FILE* file) {
  COMP* comp = record ? comp_object(record->id) : nullptr;
  if (!comp || !file) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  REPORT report{file};
  std::vector<LEAGUE*> leagues;
  // Runs from -1 to last_stage inclusive: a last_stage of 2 asks for four stages. Missing ones and
  // those that are not leagues are passed over.
  for (int32_t i = -1; i <= comp->last_stage; ++i)
    if (COMP* stage = comp->get_stage(i); stage && stage->comp_kind == COMP_KIND_LEAGUE)
      if (LEAGUE* league = as_league_comp(stage)) leagues.push_back(league);
  char title[400];
  // The tables are collected first because their number picks the title and whether each table is
  // named.
  format_text(title, sizeof title, leagues.size() == 1 ? " <%s - season> Table" : " <%s - season> Tables",
              comp_season(record).c_str());
  report.head(title);
  for (LEAGUE* league : leagues) league_table(report, *league, leagues.size() > 1, comp->scope == SCOPE_CLUBS_OF_NATIONS);
  // league_table has already written two empty lines after each table, so only the page break is
  // added.
  report.line(" ");
  return report.ok ? 1 : 0;
}

int print_comp_stat_leaders(const COMP_RECORD* record, int statistic, std::FILE* file) {
  COMP* comp = record ? comp_object(record->id) : nullptr;
  if (!comp || !comp->stats || !file) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  REPORT report{file};
  char name[STAT_TEXT_MIN + 200] = "", title[600];
  COMP_STATS::player_stat_name(statistic, name, sizeof name);
  format_text(title, sizeof title, " <%s - season> <%s - stat>", comp_season(record).c_str(), name);
  const bool nations = comp->scope == SCOPE_NATIONAL_TEAMS;
  const char* short_name = statistic == 2 ? "Gls" : statistic == 5 ? "Asts" : statistic == 17 ? "Av R"
                           : statistic == 12 ? "MoM" : "???";
  char columns[300];
  // ldb-templates
  format_text(columns, sizeof columns,
              nations ? "Pos   Player                     Nation                     Apps     <%s - stat>"
                      : "Pos   Player                     Club                       Apps     <%s - stat>",
              words(short_name).c_str());
  report.head(title, columns, 73);
  const std::vector<COMP_STATS_PLAYER> leaders = comp->stats->sorted_players(statistic, 30, -1);
  if (leaders.empty()) report.line(words("No stats available"));
  for (std::size_t i = 0; i < leaders.size(); ++i) {
    COMP_STATS_PLAYER e = leaders[i];
    const STAFF* person = staff_at(e.person);
    if (!person) continue;
    std::string where;
    if (nations) {
      if (const NATION* n = nation_at(person->nationality)) where.assign(n->name, strnlen(n->name, sizeof n->name));
    } else {
      where = club_short_name(club_at(person->club));
    }
    char apps[200] = "", value[200] = "";
    comp->stats->player_stat_text(&e, 1, apps, sizeof apps, 1);
    comp->stats->player_stat_text(&e, statistic, value, sizeof value, 1);
    LINE l;
    // The position is the place in the sorted list, so people passed over above still count.
    l.column(ordinal_text(static_cast<int>(i) + 1, 0), 4).column(name_text(person, 1), 25).column(where, 25);
    l.column(apps, 7).column(value, 5);
    report.line(l.text);
  }
  report.end();
  return report.ok ? 1 : 0;
}

int print_club_report(const CLUB* club, int32_t reserve, int32_t parts, const char* file, int also_print) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  set_club_print_season(club);
  char name[200] = "";
  club_name(club, 0, name, sizeof name, 3, 1);
  return write_report(report_title(name), club, reserve, parts, club_sections, file, also_print);
}

int print_comp_report(const COMP_RECORD* record, int32_t parts, const char* file, int also_print) {
  if (!record) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  set_comp_print_season(record);
  const std::string name(record->name, strnlen(record->name, sizeof record->name));
  char date[1000] = "", title[1200];
  current_date.format_long_weekday_date_year(date, sizeof date, 255);
  format_text(title, sizeof title, " <%s - comp> - {}<%s - date>", 100, name.c_str(), date);
  return write_report(title, record, 0, parts, comp_sections, file, also_print);
}
