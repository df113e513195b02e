// What a played game showed day by day, kept for the season report and the audit: the
// last table of every league edition (so a season's final tables survive the season
// change), the played matches of every cup and play-off, each division's scorers and
// match totals, the matches by kind, the clubs that changed division, and the injuries
// and bans that began. It only reads the game: a run with a log plays as one without.
#pragma once
#include <array>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "club/finance.h"
#include "comp/comp_records.h"
#include "comp/fixture.h"
#include "platform/date.h"
#include "season_awards.h"
#include "season_entrants.h"
#include "season_honours.h"
#include "season_internationals.h"
#include "season_market.h"
#include "season_money.h"
#include "season_rounds.h"
#include "season_strength.h"
#include "season_ties.h"
#include "season_world_cup.h"

class COMP;
struct MATCH_RECORD;

namespace season {

// One edition of a competition, or of one of its stages (-1 the competition itself).
struct EditionKey {
  int32_t record = -1;
  int16_t year = 0;
  int8_t stage = -1;
  auto operator<=>(const EditionKey&) const = default;
};

// A league table as it last stood in its edition.
struct TableSnapshot {
  std::vector<TABLE_ROW> rows;
  int16_t match_rounds = 0;  // matches each club plays
  int8_t win_points = 3;
  int8_t draw_points = 1;
  int32_t chain_prev = -1;  // the divisions above and below, -1 none
  int32_t chain_next = -1;
  DATE seen;                // the day it was last seen
  bool ended = false;       // a later edition of the league has started
  bool division = false;    // its clubs' division, not a group cup's table
  bool group = false;       // a further group of a division played in groups (a stage)
  int32_t level = -1;       // the first division of a level of divisions side by side, -1 none
};

// Matches of one kind or one division: counts from the fixtures and their match records.
struct Tally {
  int32_t matches = 0, goals = 0, home_wins = 0, draws = 0, away_wins = 0;
  int32_t yellow = 0, red = 0, injuries = 0;
  void add(const FIXTURE& fixture, const MATCH_RECORD* record);
};

struct Scorer {
  int32_t goals = 0;
  int32_t club = -1;  // the club of his latest goal
};

// A cup edition or a league's play-off stage: its played matches in the order played, and
// its winner and runner-up once decided.
struct CupEdition {
  std::vector<FIXTURE> matches;
  int32_t winner = -1;
  int32_t runner_up = -1;
  // A cup of several finals: the other finals' winners and runners-up.
  std::vector<std::pair<int32_t, int32_t>> other_finals;
};

// A played match between two national teams: its fixture and how each side kicked off
// (with figures: starters, keeper, real people among the starters).
struct InternationalNote {
  FIXTURE fixture;
  bool figures = false;
  int starters[2] = {}, real[2] = {};
  bool keeper[2] = {};
};

struct DivisionMove {
  DATE date;
  int32_t club;
  int32_t from;  // competition records, -1 none
  int32_t to;
};

// A printf text, and a date as YYYY-MM-DD, for the report's and the audit's lines.
template <class... Args>
std::string printed(const char* format, Args... args) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}
std::string date_text(const DATE& date);
// A club as "<long name> <index>" for the audit's lines, "club <index>" beyond the table.
std::string club_text(int32_t club);
// The goals a side ended a match with: after extra time when it went to extra time.
int final_goals(const FIXTURE& fixture, bool home);

// Every competition object of the running game: each running competition, then its stages.
void for_each_running_comp(const std::function<void(COMP&)>& visit);

// The kinds the totals count matches by. The amateur levels' matches (the French CFA and
// Lower Division, whose results go to holders) are their own kind, first teams and second
// teams alike.
enum class MatchKind { league, cup, play_off, friendly, reserve, international, amateur };
constexpr int MATCH_KINDS = 7;
const char* match_kind_word(MatchKind kind);
MatchKind match_kind_of(const FIXTURE& fixture);

class SeasonLog {
 public:
  // Puts the log's row after the post-match services and notes each club's division.
  SeasonLog();
  ~SeasonLog();
  SeasonLog(const SeasonLog&) = delete;
  SeasonLog& operator=(const SeasonLog&) = delete;

  // After each whole day: the tables, the cups' winners, the clubs' divisions, and the
  // injuries and bans that began. Answers the league editions that ended that day.
  std::vector<EditionKey> after_day();
  // A played match, from the post-match row.
  void note_match(const FIXTURE& fixture, const MATCH_RECORD* record);
  // The seats' sides of a played match.
  void note_seat_sides(const FIXTURE& fixture);

  std::map<EditionKey, TableSnapshot> tables;
  // A competition's stage as it was while it ran: its stage code and whether it is a
  // knock-out, since the next edition replaces the stage objects.
  struct StageNote {
    int16_t code = 0;
    bool knock_out = false;
  };
  std::map<EditionKey, StageNote> stages;
  std::map<EditionKey, CupEdition> cups;
  std::map<EditionKey, Tally> divisions;  // the league matches of each edition
  // The matches of each amateur level's season, those a club played with its second team,
  // and the clubs that did.
  struct AmateurLevel {
    Tally all;
    int32_t second_team_matches = 0;
    std::set<int32_t> second_teams;
  };
  std::map<EditionKey, AmateurLevel> amateur_levels;
  std::map<EditionKey, std::map<int32_t, Scorer>> scorers;  // by person
  Tally kinds[MATCH_KINDS];
  std::vector<DivisionMove> moves;
  // The club of a human seat at his desk (-1 none): its sides' matches with the engine on,
  // and those whose side kicked off with fewer than eleven or without a goalkeeper.
  int32_t human_club = -1;
  int32_t human_played = 0;
  std::vector<std::string> human_short;  // the short ones, as "<home> v <away> <date>"
  // The sides of the seats' clubs in played matches, on holiday or not; those a seat ran
  // (at his desk); and those a seat ran while away from it, which were the computer's.
  int32_t seat_matches = 0;
  int32_t seat_desk_matches = 0;
  std::vector<std::string> seat_away_taken;  // as "<home> v <away> <date>"

  // By club: its manager when the log started (-1 none, or out of post at one of its
  // matches since), the matches his statistics held then, and the club's matches other
  // than friendlies since.
  std::vector<int32_t> first_managers, first_manager_matches, club_matches;
  // By person: the matches other than friendlies of the sides he managed at the time, his
  // club's and a national team's he took on beside it.
  std::map<int32_t, int32_t> managed_matches;
  std::size_t hall_of_fame_offers = 0;
  // The clubs of played matches that the club records take (a special competition's none).
  std::set<int32_t> record_clubs;  // the offers made before the log started

  // Every international played, and the club matches in which a player took part while
  // away with his national squad (as "<person> for <club> <date>").
  std::vector<InternationalNote> internationals;
  std::vector<std::string> club_while_called_up;
  // Caps and international goals by person when the log started, and the full
  // internationals each person took part in since with his goals in them.
  std::vector<uint8_t> caps_at_start, international_goals_at_start;
  std::vector<DATE> births_at_start;  // a record reused for a new person is born anew
  std::vector<std::array<int32_t, 3>> names_at_start;  // or named anew
  std::map<int32_t, std::pair<int, int>> full_internationals;  // person: matches, goals
  int32_t injuries_begun = 0;  // every injury, in matches and in training
  int32_t bans_begun = 0;
  DATE first_day;              // the day the log started
  // The clubs' financial status (-2..2) at the start, and how often a club's balance took
  // it to a lower or a higher band.
  int32_t status_at_start[5] = {};
  int32_t status_falls = 0, status_rises = 0;
  // The ledgers' books: every record's balance less its season's net, which no booking
  // moves, is the same each day or has grown by the finished season's net on the day its
  // season rolled. The records, those whose totals moved, and each day's mismatches (the
  // audit takes them as faults).
  int32_t finance_records = 0, finance_booked = 0, finance_mismatch_count = 0;
  int32_t months_closed = 0, seasons_rolled = 0;
  std::vector<std::string> finance_mismatches;  // the last day's
  // By club: the income and cost items that have held money in a season's totals, as
  // bits of their offset / 4.
  std::vector<uint32_t> items_seen;
  // The news the seats received, counted as it arrives (a ring keeps only its last items):
  // by type over every seat, and by seat the player stories about his own club's players.
  std::map<int32_t, int32_t> news_arrived;
  std::map<int32_t, std::map<int32_t, int32_t>> own_player_press;  // by seat, by type
  // The press stories the media recorded, by news type, and the club stories by kind.
  std::map<int32_t, int32_t> stories_recorded;
  std::map<int32_t, int32_t> club_stories_recorded;
  // The computer clubs' approaches over the run, from the shortlists' counts: bids, loan
  // offers and contract offers to the person himself.
  int64_t approach_bids = 0, approach_loans = 0, approach_contract_offers = 0;
  // The players' conduct over the run, from the contract manager's, the absence tracker's
  // and the fines' counts: transfer requests made and granted, absences begun and ended,
  // disciplinary actions and those judged justified.
  int64_t requests_made = 0, requests_granted = 0, absences_begun = 0, absence_returns = 0, fines = 0,
          fines_justified = 0;
  // Before a reload: the managers' counts so far are taken, and their successors count anew.
  void carry_approaches();
  // The awards decided, as the days showed them.
  AwardLog awards;
  // The World Cup's cycle: the zones, the finals and their checks' facts.
  WorldCupLog world_cup;
  // The other international tournaments and every international competition's groups.
  InternationalsLog tournaments;
  // The clubs' money by ledger, item and year of the run.
  MoneyLog money;
  // The transfers, renewals and sackings by year of the run.
  MarketLog market;
  // The cup ties' rounds, day by day.
  RoundLog cup_rounds;
  // The honours' names as each season's end showed them.
  HonoursLog honours;
  // The clubs of the cups between confederations.
  EntrantLog entrants;
  // The matches a tie's laws reach: their extra time and shoot-outs.
  TieLog ties;
  // The engine's top divisions and the cup matches between levels.
  StrengthLog strength;

 private:
  void note_tables();
  void note_cup_winners();
  void note_stages();
  void note_divisions();
  void note_injuries_and_bans();
  void note_financial_status();
  void note_managers();
  void note_finance_books();
  void note_news();
  void note_stories();
  void note_approaches();
  void note_conduct();
  // A record's books as last seen; complete here, since the destructor comes before its use.
  struct LedgerSeen {
    int64_t anchor = 0;
    FINANCE_TOTALS this_month{}, last_month{}, this_season{}, last_season{};
    bool booked = false;
  };
  std::vector<LedgerSeen> ledgers_;
  std::vector<int8_t> status_;          // by club, as last seen
  std::vector<int32_t> division_;       // by club, as last seen
  std::vector<int32_t> injury_slot_;    // by person, as last seen
  std::vector<uint64_t> ban_seen_;      // by ban table entry: its start and reason as last seen, 0 free
  std::set<std::pair<int32_t, int32_t>> news_seen_;  // (seat, item key)
  std::set<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>> stories_seen_;  // date, person, club, type, kind
  int32_t approaches_seen_[3] = {};  // the shortlists' counts as last taken
  int32_t conduct_seen_[6] = {};     // the conduct counts as last taken
};

}  // namespace season
