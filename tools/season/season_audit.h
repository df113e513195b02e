// The audit of a running game's invariants: what must hold of its tables, fixtures, cups,
// divisions, squads, staff, people, bans and injuries whatever was played. Each broken
// invariant is one fault: what broke (a keyword), where (the records by name and index)
// and the values that disagree. The season driver's --check and the season tests call it.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/date.h"
#include "season_log.h"

struct NEWS_ITEM;
struct STAFF;

namespace season {

class PlayerStatsAudit;

struct AuditFault {
  std::string what;
  std::string where;
  std::string values;
};
using AuditFaults = std::vector<AuditFault>;

// "check <what>: <where>: <values>"
std::string fault_line(const AuditFault& fault);

// The players bought and sold in the clubs' books, this season and last, each ledger once.
struct MarketBooks {
  int64_t bought = 0;
  int64_t sold = 0;
};
MarketBooks market_books();

// The world as it stands: every running table, the fixtures of the store's year before
// today, the cups, squads and staff, ages and dates, bans and injuries, record indexes.
void audit_world(AuditFaults& out);
// Every club's and national team's job record with its four confidences in 1..10000; the
// driver checks them after every day, as the boards move them week by week.
void check_job_confidences(AuditFaults& out);
// One day's fixtures: each played, postponed or abandoned (a later copy waits), and no
// club twice in one time slot. The driver calls it after every day, so that the days of a
// year the store has left are checked too.
void audit_fixture_day(const DATE& date, AuditFaults& out);
// The league editions of the log that have ended and not been checked yet (they join
// done): every club played its matches, and the chain's promotions and relegations moved
// exactly the clubs the outcomes name into next editions of the same sizes.
void audit_season_ends(const SeasonLog& log, std::set<EditionKey>& done, AuditFaults& out);

// The staff and club histories and the managers' statistics against the log.
void audit_staff_records(const SeasonLog& log, AuditFaults& out);

// The club records: every club of a match they take has its all-time set, and every
// record waiting to be told names a kind 1..32 and a club of the table; a finished
// division's clubs hold their places, their archived season and its fans' player of the
// year (a seat's club told of it when fans_told is given: the clubs told so far).
void audit_club_records(const SeasonLog& log, AuditFaults& out, const std::set<int32_t>* fans_told = nullptr);
// The record news in the seats' rings not seen before (their keys join seen): each names
// its manager's club (or his nation's team), a kind due by its value and the club's
// counts, and reads whole; the clubs told of their fans' player of the year join fans_told.
void audit_record_news(std::set<int32_t>& seen, std::set<int32_t>& fans_told, AuditFaults& out);
// The club stories and club event news the seats hold read whole, and a club story is of a
// club it may be about and asks for an answer only where one is taken.
// The player stories the seats hold read whole too, are remembered by the press, and tell
// no answer while unanswered.
void audit_press_news(std::set<int32_t>& seen, AuditFaults& out);
// Whether the body tells an answer: anything but blanks after its last paragraph break.
bool press_answer_told(const NEWS_ITEM& item, const STAFF* manager);
// The boards' news the seats hold read whole, and the words after a match are a sentence of
// the board's table.
void audit_board_news(std::set<int32_t>& seen, AuditFaults& out);
// The FA's targets and verdicts since the last look (*checked of the job market's kept
// items; a new market starts again from 0) read whole, and each names a national team and
// a code of its kind.
void audit_fa_word(std::size_t* checked, AuditFaults& out);

// The club histories: every chain reads back whole and each entry names a competition of
// the table.
void audit_club_history(AuditFaults& out);

// The shortlists' block as the market saves it (empty without a market), and the block a
// reload of it gives back: the same, with each club's standing raised to its reputation.
std::vector<uint8_t> shortlist_block();
std::vector<uint8_t> reloaded_shortlist_block(std::vector<uint8_t> block);

// Before a new game is created: its shortlists' set-up is watched, so that the audit made
// after it tells a foreign player's wage not held to his club's nation's cap.
void watch_new_game_wages();

// A run's log and its audit: after each day the day's fixtures, at each season end the
// world and the editions that ended, and at the end of the run the world once more.
class SeasonAudit {
 public:
  // Without check only the log is kept.
  explicit SeasonAudit(bool check = true);
  ~SeasonAudit();
  // The audit holds the engine's top-division seasons and the cups' gaps between levels
  // to a real world's bands as well.
  bool strength_bands = false;
  // After each whole day of play.
  void after_day();
  void finish();
  // The computer clubs' pursuits as the checks at the end of a run see them (after a
  // reload, say).
  void check_pursuits_now();
  // A fault the driver found itself (a store not restored whole by a reload).
  void note(const AuditFault& fault) {
    if (check_) faults_.push_back(fault);
  }
  // The broken invariants, each once, in the order found.
  std::vector<std::string> fault_lines() const;

  SeasonLog log;

 private:
  void check_internationals();
  void check_need_list_days();
  bool check_;
  int32_t need_builds_ = 0, need_refreshes_ = 0;  // the shortlists' counts after the last day
  AuditFaults faults_;
  std::size_t internationals_checked_ = 0, called_up_checked_ = 0;
  std::size_t ties_checked_ = 0;
  std::set<std::pair<int32_t, int16_t>> engine_seasons_checked_;
  std::set<EditionKey> ends_checked_;
  // The day each club of note was first seen without a manager since the start; -1 once
  // its long wait is told.
  std::map<int32_t, int32_t> vacant_since_;
  // The planned appointments and the clubs' managers after the last day.
  struct PLANNED {
    int32_t club, appointee;
    DATE start;
    bool rumoured;  // the press drew a name and has not yet printed it
  };
  std::vector<PLANNED> planned_;
  std::vector<int32_t> managers_;
  void check_appointments();
  std::unique_ptr<PlayerStatsAudit> player_stats_;
  std::set<int32_t> record_news_seen_;  // the keys of the record news read
  std::set<int32_t> fans_told_;         // the clubs whose manager was told of the fans' vote
  std::set<int32_t> press_news_seen_;   // the keys of the press news read
  std::set<int32_t> board_news_seen_;   // the keys of the boards' news read
  std::size_t fa_word_checked_ = 0;     // the FA's targets and verdicts read
};

}  // namespace season
