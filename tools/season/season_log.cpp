/*
 * Gathers what a run of the game did, fed from two sides. A row in the post-match services hands
 * each match to the log, which sorts it by kind into tallies, cup lists and scorer tables. A daily
 * call compares the game's current state with what was last seen and counts the differences. The
 * constructor takes the starting values, so that only later changes count. One log at a time
 * receives matches, through a file-wide pointer that the newest log takes over.
 */
#include "season_log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "club/finance.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "club/hall_of_fame.h"
#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/english_shared.h"
#include "comp/friendly.h"
#include "comp/league.h"
#include "comp/reserve_comp.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/staff.h"
#include "people/staff_records.h"
#include "game/game_flow.h"
#include "state/game_globals.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/match_day.h"
#include "match/engine/match_engine.h"
#include "match/match_record.h"
#include "news/media.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "people/virtual_staff.h"
#include "search/shortlist_manager.h"
#include "transfer/transfer_manager.h"

namespace season {

namespace {

constexpr const char* kRowName = "season log";
// The constructor points this at the newest log. The destructor clears it only if it still points
// at the log being destroyed.
SeasonLog* g_log = nullptr;  // the log the post-match row feeds

void log_row(FIXTURE* fixture, MATCH_RECORD* record) {
  if (g_log && fixture) g_log->note_match(*fixture, record);
}

// Stages of stages are walked too, a few levels deep at most.
void each_comp(COMP* comp, int depth, const std::function<void(COMP&)>& visit) {
  // The top competition is depth 0, so it and three levels of stages beneath it are visited.
  if (!comp || depth > 3) return;
  visit(*comp);
  // last_stage is the index of the last stage, not a count, so it is included. The capacity bounds
  // the walk as well, and empty slots end in the null test above.
  for (int32_t s = 0; comp->stages && s <= comp->last_stage && s < comp->stage_capacity; ++s)
    each_comp(comp->stages[s], depth + 1, visit);
}

}  // namespace

int final_goals(const FIXTURE& f, bool home) {
  if (f.has_extra_time()) return home ? f.home_goals_aet : f.away_goals_aet;
  return home ? f.home_goals : f.away_goals;
}

std::string date_text(const DATE& d) {
  // The month is counted from 0 and is raised by one for the text, while the day of the month is
  // printed as it comes.
  return printed("%04d-%02d-%02d", d.get_year(), d.get_month() + 1, d.get_day_of_month());
}

std::string club_text(int32_t c) {
  return c >= 0 && c < db_club_count ? printed("%s %d", db_clubs[c].long_name, c) : printed("club %d", c);
}

// Only competitions without a parent start a walk. A stage that is also in the running list is
// reached through its parent and not visited a second time from here.
void for_each_running_comp(const std::function<void(COMP&)>& visit) {
  for (int32_t i = 0; running_competitions && i < running_competition_count; ++i)
    if (running_competitions[i] && running_competitions[i]->parent_stage == -1)
      each_comp(running_competitions[i], 0, visit);
}

const char* match_kind_word(MatchKind kind) {
  // The kind's value indexes this list directly, so the words must keep the order of the MatchKind
  // values.
  static const char* const words[MATCH_KINDS] = {"league", "cup", "play-off", "friendly", "reserve", "international", "amateur"};
  return words[static_cast<int>(kind)];
}

// The first test that fits decides, so the order matters. A friendly with a side that is not a
// first team is a reserve match, because the team flags are asked before the friendly test.
MatchKind match_kind_of(const FIXTURE& f) {
  if (is_national_team_index(f.home_id) || is_national_team_index(f.away_id)) return MatchKind::international;
  if (is_key_record(idx::FRENCH_CFA, f.comp_id) || is_key_record(idx::FRENCH_LOWER_DIVISION, f.comp_id))
    return MatchKind::amateur;
  if (!f.home_first_team || !f.away_first_team) return MatchKind::reserve;
  if (FRIENDLY::is_friendly(f.comp())) return MatchKind::friendly;
  COMP* comp = comp_object(f.comp_id);
  if (comp && comp == reserve_comp) return MatchKind::reserve;
  // A competition that cannot be found is null here, fails the cast too and makes the match a cup
  // match.
  if (!dynamic_cast<LEAGUE*>(comp)) return MatchKind::cup;
  // A cup played in groups is a league of clubs whose divisions are others: its groups and
  // its knock-out rounds are cup matches.
  const CLUB* home = f.home_id >= 0 && f.home_id < db_club_count ? &db_clubs[f.home_id] : nullptr;
  const CLUB* away = f.away_id >= 0 && f.away_id < db_club_count ? &db_clubs[f.away_id] : nullptr;
  // One club whose division is this competition is enough to go on. Only when neither side belongs
  // to it is the match a cup match.
  if (!(home && home->division == f.comp_id) && !(away && away->division == f.comp_id)) return MatchKind::cup;
  if (f.stage < 0) return MatchKind::league;
  COMP* stage = comp->stages && f.stage <= comp->last_stage && f.stage < comp->stage_capacity ? comp->stages[f.stage]
                                                                                            : nullptr;
  // A division's stage that is itself a league still counts as league play. A knock-out stage, or
  // a stage index that leads nowhere, gives a play-off.
  return dynamic_cast<LEAGUE*>(stage) ? MatchKind::league : MatchKind::play_off;
}

void Tally::add(const FIXTURE& f, const MATCH_RECORD* record) {
  ++matches;
  goals += final_goals(f, true) + final_goals(f, false);
  // The result goes by the plain score, while the goals above include extra time. A match that is
  // 1-1 and then 2-1 after extra time adds three goals and one draw.
  if (f.home_goals > f.away_goals) ++home_wins;
  else if (f.home_goals == f.away_goals) ++draws;
  else ++away_wins;
  if (!record) return;
  for (const TEAM_SHEET& sheet : record->sheets) {
    yellow += sheet.yellow_cards;
    red += sheet.red_cards;
    for (const TEAM_SHEET_ENTRY& e : sheet.entries) injuries += e.person >= 0 && e.injured_off ? 1 : 0;
  }
}

SeasonLog::SeasonLog() {
  first_day = current_date;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    caps_at_start.push_back(db_staff[i].international_caps);
    international_goals_at_start.push_back(db_staff[i].international_goals);
    births_at_start.push_back(db_staff[i].birth_date);
    names_at_start.push_back({+db_staff[i].first_name, +db_staff[i].second_name, +db_staff[i].common_name});
  }
  g_log = this;
  std::vector<POST_MATCH_SERVICE>& rows = post_match_services();
  // The row calls whichever log the pointer names, so one row serves a log that replaces another,
  // and a second row would count each match twice.
  if (std::none_of(rows.begin(), rows.end(), [](const POST_MATCH_SERVICE& r) { return r.run == log_row; }))
    rows.push_back({kRowName, false, log_row});
  note_divisions();
  note_injuries_and_bans();
  // The first look meets an empty memory and counts every injury and ban already running as new.
  // Those are not events of this run, so the counters go back to zero.
  injuries_begun = bans_begun = 0;
  // For the same reason the first look at the divisions records a move from -1 for each club in a
  // division, and these are dropped.
  moves.clear();
  note_financial_status();
  note_managers();
  // Two is added to turn a status into an index, so a status of -2 lands in element 0. The
  // statuses must be read before this, and the falls and rises counted against the initial 0 are
  // cleared after it.
  for (int8_t status : status_) ++status_at_start[status + 2];
  status_falls = status_rises = 0;
  money.start();
  market.start();
}

void SeasonLog::note_managers() {
  const std::size_t n = static_cast<std::size_t>(std::max(db_club_count, 0));
  first_managers.assign(n, -1);
  first_manager_matches.assign(n, 0);
  club_matches.assign(n, 0);
  managed_matches.clear();
  for (std::size_t c = 0; c < n; ++c) {
    const int32_t m = db_clubs[c].manager;
    if (!staff_at(m)) continue;
    first_managers[c] = m;
    // The matches already in the manager's record are kept as a starting figure, and a manager
    // without statistics starts from 0.
    if (const MANAGER_STATS* stats = staff_records ? staff_records->find_manager_stats(m) : nullptr)
      first_manager_matches[c] = stats->matches;
  }
  hall_of_fame_offers = hall_of_fame ? hall_of_fame->offers.size() : 0;
}

SeasonLog::~SeasonLog() {
  // A log made in its place (a reload's) keeps the row.
  if (g_log != this) return;
  g_log = nullptr;
  std::vector<POST_MATCH_SERVICE>& rows = post_match_services();
  rows.erase(std::remove_if(rows.begin(), rows.end(), [](const POST_MATCH_SERVICE& r) { return r.run == log_row; }),
             rows.end());
}

namespace {

// "<home> v <away> <year> day <day>".
std::string match_text(const FIXTURE& f) {
  const CLUB* home = club_at(f.home_id);
  const CLUB* away = club_at(f.away_id);
  char when[32];
  std::snprintf(when, sizeof when, "%04d day %d", f.year, f.day);
  return std::string(home ? home->long_name : "?") + " v " + (away ? away->long_name : "?") + " " + when;
}

}  // namespace

void SeasonLog::note_seat_sides(const FIXTURE& f) {
  for (int side = 0; side < 2; ++side) {
    const CLUB* club = club_at(side == 0 ? f.home_id : f.away_id);
    const int first = side == 0 ? f.home_first_team : f.away_first_team;
    STAFF* manager = nullptr;
    // The second argument 1 also accepts inactive managers, and the call below passes 0 to leave
    // them out. The first counter therefore takes in every side of the second.
    if (!club || !is_human_managed_club(club, 1, first, &manager, nullptr) || !manager) continue;
    ++seat_matches;
    // The match day gives a side to a seat by the same question without the inactive.
    if (!is_human_managed_club(club, 0, first, nullptr, nullptr)) continue;
    ++seat_desk_matches;
    // A side that went to the desk although its manager was on holiday or not playing is written
    // down by match.
    if (human_manager && (human_manager->is_on_holiday(manager) || human_manager->is_not_playing(manager)))
      seat_away_taken.push_back(match_text(f));
  }
}

void SeasonLog::note_match(const FIXTURE& f, const MATCH_RECORD* record) {
  // Unplayed fixtures and those with more than 127 home goals are dropped before any counter or
  // sub-log sees them.
  if (!f.is_played() || f.home_goals > 127) return;
  world_cup.note_match(f);
  tournaments.note_match(f);
  cup_rounds.note_match(f);
  ties.note_match(f, record);
  strength.note_match(f, record);
  note_seat_sides(f);
  if (human_club >= 0 && record && record->has_player_figures() && (f.home_id == human_club || f.away_id == human_club)) {
    ++human_played;
    // Sheet 0 is the home side's and sheet 1 the away side's, here and in the loops below.
    if (!kicked_off_whole(record->sheets[f.home_id == human_club ? 0 : 1])) human_short.push_back(match_text(f));
  }
  if (is_national_team(f.home()) && is_national_team(f.away())) {
    InternationalNote n;
    n.fixture = f;
    n.figures = record && record->has_player_figures();
    for (int side = 0; record && side < 2; ++side) {
      const KICK_OFF_SIDE k = kick_off_side(record->sheets[side]);
      n.starters[side] = k.starters;
      n.keeper[side] = k.keeper;
      for (int e = 0; e < SHEET_STARTERS; ++e) {
        const int32_t person = record->sheets[side].entries[e].person;
        // Counts the starters who have a record in the staff table, so indices outside it leave
        // this count below the number of starters.
        if (person >= 0 && person < db_staff_count) ++n.real[side];
      }
    }
    internationals.push_back(n);
    // Took part: a starter, or a substitute who came on. 'B', under-21 and Olympic matches
    // give no caps.
    const bool full = !is_key_record(idx::_B__INTERNATIONAL, f.comp_id) &&
                      !is_key_record(idx::UNDER_21_INTERNATIONAL, f.comp_id) &&
                      !is_key_record(idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, f.comp_id);
    for (int side = 0; record && full && side < 2; ++side)
      for (int e = 0; e < SHEET_ENTRIES; ++e) {
        const TEAM_SHEET_ENTRY entry = record->sheets[side].entries[e];
        if (entry.person < 0 || entry.person >= db_staff_count || is_generated_person(entry.person)) continue;
        // Entries before SHEET_STARTERS began the match. The later ones are substitutes, who count
        // only with a minute at which they came on.
        if (e >= SHEET_STARTERS && entry.minute_on == SHEET_NEVER_ON) continue;
        const int32_t person = entry.person;  // packed: copied
        std::pair<int, int>& seen = full_internationals[person];
        // The first number is matches taken part in, the second is goals. Both count from the
        // start of the log, to be set beside the caps and goals kept at its start.
        ++seen.first;
        seen.second += entry.goals;
      }
  } else if (record && record->has_player_figures()) {
    for (int side = 0; side < 2; ++side) {
      const CLUB* club = side == 0 ? f.home() : f.away();
      for (int e = 0; e < SHEET_ENTRIES; ++e) {
        const TEAM_SHEET_ENTRY entry = record->sheets[side].entries[e];
        const STAFF* s = entry.person >= 0 && entry.person < db_staff_count ? &db_staff[entry.person] : nullptr;
        if (!s || (e >= SHEET_STARTERS && entry.minute_on == SHEET_NEVER_ON)) continue;
        // Someone with an international status on the match day who still played for a club is
        // noted as one line for each such appearance.
        if (player_international_status(s, f.date(), club))
          club_while_called_up.push_back(printed("person %d for %s ", entry.person, club ? club->short_name : "?") +
                                         date_text(f.date()));
      }
    }
  }
  if (!is_special_comp(f.comp())) record_clubs.insert({f.home_id, f.away_id});
  if (f.kind != FIXTURE_KIND_FRIENDLY)
    for (const int32_t c : {f.home_id, f.away_id}) {
      // The list was sized when the managers were noted, so an index past its end is skipped
      // rather than written.
      if (c < 0 || static_cast<std::size_t>(c) >= club_matches.size()) continue;
      ++club_matches[static_cast<std::size_t>(c)];
      const int32_t manager = db_clubs[c].manager;
      // The match is credited to whoever manages the club at this moment, so a change of manager
      // splits the club's matches between the two.
      if (staff_at(manager)) ++managed_matches[manager];
      // A manager who left and came back has only his own spells' matches in his record.
      if (db_clubs[c].manager != first_managers[static_cast<std::size_t>(c)])
        first_managers[static_cast<std::size_t>(c)] = -1;
    }
  const MatchKind kind = match_kind_of(f);
  kinds[static_cast<int>(kind)].add(f, record);
  const EditionKey key{f.comp_id, f.edition_year, f.stage};
  if (kind == MatchKind::cup || kind == MatchKind::play_off) {
    // Cup and play-off matches are kept whole under their stage, and leave here before the
    // division tallies and scorer tables.
    cups[key].matches.push_back(f);
    return;
  }
  if (kind == MatchKind::amateur) {
    // The stage is fixed at -1, so every stage of the competition's edition adds to one level.
    AmateurLevel& level = amateur_levels[{f.comp_id, f.edition_year, -1}];
    level.all.add(f, record);
    if (!f.home_first_team || !f.away_first_team) ++level.second_team_matches;
    if (!f.home_first_team) level.second_teams.insert(int32_t{f.home_id});
    if (!f.away_first_team) level.second_teams.insert(int32_t{f.away_id});
    return;
  }
  if (kind != MatchKind::league) return;
  divisions[key].add(f, record);
  if (!record) return;
  std::map<int32_t, Scorer>& table = scorers[key];
  for (int side = 0; side < 2; ++side)
    for (const TEAM_SHEET_ENTRY& e : record->sheets[side].entries)
      if (e.person >= 0 && e.goals > 0) {
        Scorer& s = table[int32_t{e.person}];
        s.goals += e.goals;
        // The club is overwritten with each scoring match. A player who moves within the division
        // keeps one goal total under the club he last scored for.
        s.club = side == 0 ? f.home_id : f.away_id;
      }
}

std::vector<EditionKey> SeasonLog::after_day() {
  std::vector<EditionKey> ended;
  const std::size_t before = tables.size();
  note_tables();
  // An edition ends when the next year's table appears, which can only happen on a day that added
  // a table. On other days the search is skipped.
  if (tables.size() != before)
    for (auto& [key, table] : tables) {
      if (table.ended) continue;
      // The 2001 tables end once a 2002 table with stage -1 exists for the same record. Group
      // tables are marked ended too, but only the main table's key is returned, once.
      const auto next = tables.find({key.record, static_cast<int16_t>(key.year + 1), -1});
      if (next == tables.end()) continue;
      table.ended = true;
      if (key.stage == -1) ended.push_back(key);
    }
  note_cup_winners();
  note_stages();
  note_divisions();
  note_injuries_and_bans();
  note_financial_status();
  note_finance_books();
  money.after_day();
  market.after_day();
  note_news();
  note_stories();
  note_approaches();
  awards.after_day();
  note_conduct();
  world_cup.after_day();
  tournaments.after_day();
  strength.after_day();
  return ended;
}

// The manager's counters run on, so only the growth since the last look is added. With 9 bids seen
// and 12 now, the total rises by 3.
void SeasonLog::note_approaches() {
  if (!transfer_manager) return;
  const SHORTLIST_MANAGER::APPROACH_COUNTS& n = transfer_manager->get_shortlist_manager()->approach_counts();
  approach_bids += n.bids - approaches_seen_[0];
  approach_loans += n.loans - approaches_seen_[1];
  approach_contract_offers += n.contract_offers - approaches_seen_[2];
  approaches_seen_[0] = n.bids;
  approaches_seen_[1] = n.loans;
  approaches_seen_[2] = n.contract_offers;
}

void SeasonLog::note_conduct() {
  const int32_t now[6] = {contract_manager ? contract_manager->requests_made() : 0,
                          contract_manager ? contract_manager->requests_granted() : 0,
                          awol_manager ? awol_manager->absences_begun() : 0,
                          awol_manager ? awol_manager->returns() : 0,
                          fine_manager ? fine_manager->actions() : 0,
                          fine_manager ? fine_manager->justified_actions() : 0};
  // The two lists and the seen values share one order, so a new figure must take the same position
  // in all of them.
  int64_t* totals[6] = {&requests_made, &requests_granted, &absences_begun, &absence_returns, &fines, &fines_justified};
  for (int i = 0; i < 6; ++i) {
    *totals[i] += now[i] - conduct_seen_[i];
    conduct_seen_[i] = now[i];
  }
}

// Takes the last growth first and then sets the seen values to 0, which suits counters about to
// start again from 0. Without the reset, a counter seen at 12 and restarted at 2 would take 10 off
// the total instead of adding 2. Called after the restart, it would lose what came between.
void SeasonLog::carry_approaches() {
  note_approaches();
  note_conduct();
  approaches_seen_[0] = approaches_seen_[1] = approaches_seen_[2] = 0;
  for (int32_t& seen : conduct_seen_) seen = 0;
}

void SeasonLog::note_news() {
  if (!news) return;
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    if (!m || m->seat_state != SEAT_ACTIVE) continue;
    std::map<int32_t, int32_t>& own = own_player_press[seat];
    for (const NEWS_ITEM& it : news->copy_category(m, 0)) {
      // An item stays in the news for later looks, so seat and key together let it count once. The
      // same item in two seats' news counts for each.
      if (!news_seen_.emplace(seat, +it.key).second) continue;
      ++news_arrived[+it.type];
      // Only press about a player whose fourth parameter names the manager's own club goes into
      // the seat's own count.
      if ((it.type == NEWS_PLAYER_UNHAPPY || it.type == NEWS_PLAYER_PRAISE) && it.get_param(4) == m->club)
        ++own[+it.type];
    }
  }
}

void SeasonLog::note_stories() {
  if (!media) return;
  // A record lives 40 days at least, so a daily look sees each one.
  for (const MEDIA_STORY& r : media->stories()) {
    // Year and day become one number. A year has at most 366 days, so a step of 400 keeps years
    // apart: day 10 of 2001 gives 800410.
    const int32_t date = r.date.get_year() * 400 + r.date.get_day_of_year();
    // The record is packed: its fields go by value.
    if (!stories_seen_.emplace(date, +r.person, +r.club, +r.news_type, +r.story_kind).second) continue;
    ++stories_recorded[+r.news_type];
    if (r.news_type == NEWS_CLUB_STORY) ++club_stories_recorded[+r.story_kind];
  }
}

void SeasonLog::note_finance_books() {
  // The list holds the mismatches of the latest look only, while the count beside it keeps
  // growing.
  finance_mismatches.clear();
  if (!finance) return;
  const int32_t n = finance->record_count();
  // A change in the number of records also starts the books afresh. That day only stores values
  // and compares nothing.
  const bool first = static_cast<int32_t>(ledgers_.size()) != n;
  if (first) {
    ledgers_.assign(static_cast<std::size_t>(n), LedgerSeen{});
    items_seen.assign(static_cast<std::size_t>(n), 0);
  }
  finance_records = n;
  auto same = [](const FINANCE_TOTALS& a, const FINANCE_TOTALS& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (int32_t i = 0; i < n; ++i) {
    const CLUB_FINANCE* rec = finance->record_at(i);
    LedgerSeen& seen = ledgers_[static_cast<std::size_t>(i)];
    // A booking changes the balance and the season's net by the same amount, so their difference
    // should stay still within a season. When the season rolls over, its net passes into the
    // difference. With balance 1200 and net 200 the anchor is 1000, and after the roll, with an
    // empty new season, it is 1200, which is 1000 plus last season's 200.
    const int64_t anchor = rec->balance - rec->this_season.net();
    if (!first) {
      const bool rolled = !same(seen.last_season, rec->last_season);
      const int64_t expected = seen.anchor + (rolled ? rec->last_season.net() : 0);
      seasons_rolled += rolled;
      months_closed += !same(seen.last_month, rec->last_month);
      if (anchor != expected) {
        ++finance_mismatch_count;
        finance_mismatches.push_back(printed("%s %d: balance less season net %lld, expected %lld", db_clubs[i].long_name,
                                             static_cast<int>(i), static_cast<long long>(anchor),
                                             static_cast<long long>(expected)));
      }
      // Each ledger is counted once, at the first change of its month or season totals.
      if (!seen.booked && (!same(seen.this_season, rec->this_season) || !same(seen.this_month, rec->this_month))) {
        seen.booked = true;
        ++finance_booked;
      }
    }
    // An item is named by its byte offset in the totals. The step is 8 bytes before
    // ITEM_OTHER_EXPENDITURE and 4 from there on, and the bit is the offset divided by 4, so
    // offset 16 sets bit 4.
    for (int at = 0; at < static_cast<int>(sizeof(FINANCE_TOTALS)); at += at < ITEM_OTHER_EXPENDITURE ? 8 : 4)
      if (rec->this_season.item(static_cast<FINANCE_ITEM>(at)) != 0) items_seen[static_cast<std::size_t>(i)] |= 1u << (at / 4);
    // The new values are stored only after every comparison above, since those need yesterday's
    // figures.
    seen.anchor = anchor;
    seen.this_month = rec->this_month;
    seen.last_month = rec->last_month;
    seen.this_season = rec->this_season;
    seen.last_season = rec->last_season;
  }
}

void SeasonLog::note_financial_status() {
  if (!finance) return;
  // The last db_nation_club_count entries of the club table are left out.
  const int32_t clubs = std::max(db_club_count - db_nation_club_count, 0);
  status_.resize(static_cast<std::size_t>(clubs), 0);
  for (int32_t c = 0; c < clubs; ++c) {
    const CLUB_FINANCE* ledger = finance->get_club_finance(&db_clubs[c]);
    const int8_t status = static_cast<int8_t>(ledger ? ledger->financial_status() : 0);
    int8_t& seen = status_[static_cast<std::size_t>(c)];
    // A lower number is a fall and a higher one a rise. However many steps it spans, a change adds
    // one, and a club without a ledger reads as 0.
    status_falls += status < seen;
    status_rises += status > seen;
    seen = status;
  }
}

void SeasonLog::note_tables() {
  for_each_running_comp([this](COMP& comp) {
    // The pre-season friendly leagues are friendlies.
    auto* league = dynamic_cast<LEAGUE*>(&comp);
    if (!league || !league->rows || league->team_count <= 0 || FRIENDLY::is_friendly(league->record())) return;
    // A table as it stands today, under the division's links.
    auto note = [league](TableSnapshot& t, const LEAGUE& table) {
      t.rows.assign(table.rows, table.rows + table.team_count);
      t.match_rounds = table.match_rounds;
      t.win_points = table.win_points;
      t.draw_points = table.draw_points;
      t.chain_prev = league->chain_prev;
      t.chain_next = league->chain_next;
      t.seen = current_date;
    };
    // The year is in the key, so today's table replaces yesterday's within an edition. Once a new
    // edition starts, the old one keeps its last state.
    TableSnapshot& t = tables[{league->record_id, league->year, league->parent_stage}];
    note(t, *league);
    // A division of a level played side by side: the level's links are those of its ends.
    if (const auto* side = dynamic_cast<const ENG_LEAGUE*>(league); side && side->level_head() >= 0) {
      t.level = side->level_head();
      const auto* head = dynamic_cast<const LEAGUE*>(comp_object(t.level));
      t.chain_prev = head ? head->chain_prev : league->chain_prev;
      const LEAGUE* last = league;
      // Follows the links while the next division has the same head, so the last one's link leads
      // out of the level. The limit of 16 steps ends the walk even if the links form a ring.
      for (int guard = 0; guard < 16 && last; ++guard) {
        const auto* next = dynamic_cast<const ENG_LEAGUE*>(comp_object(last->chain_next));
        if (!next || next->level_head() != t.level) break;
        last = next;
      }
      t.chain_next = last ? last->chain_next : -1;
    }
    // One club that has this competition as its division makes the table a division. Competitions
    // without such a club get no group tables below.
    t.division = std::any_of(t.rows.begin(), t.rows.end(), [&](const TABLE_ROW& r) {
      const CLUB* club = r.club >= 0 && r.club < db_club_count ? &db_clubs[r.club] : nullptr;
      return club && club->division == league->record_id;
    });
    // A division played in groups: each further group is a league stage of the division's
    // own clubs, kept under its stage index. A stage of clubs the division's tables already
    // hold (a period's table, a play-off group) is no further group.
    std::set<int32_t> placed;
    for (const TABLE_ROW& r : t.rows) placed.insert(int32_t{r.club});
    for (int32_t s = 0; t.division && league->stages && s <= league->last_stage && s < league->stage_capacity; ++s) {
      auto* group = dynamic_cast<LEAGUE*>(league->stages[s]);
      if (!group || !group->rows || group->team_count <= 0) continue;
      // An ENG_LEAGUE says itself which stages are groups, and for other leagues the two tests on
      // the clubs below decide alone.
      if (const auto* declared = dynamic_cast<const ENG_LEAGUE*>(league); declared && !declared->stage_is_group(s)) continue;
      const bool of_division = std::any_of(group->rows, group->rows + group->team_count, [&](const TABLE_ROW& r) {
        const CLUB* club = r.club >= 0 && r.club < db_club_count ? &db_clubs[r.club] : nullptr;
        return club && club->division == league->record_id;
      });
      const bool replayed = std::any_of(group->rows, group->rows + group->team_count,
                                        [&](const TABLE_ROW& r) { return placed.count(int32_t{r.club}) > 0; });
      if (!of_division || replayed) continue;
      // The group's clubs join the placed ones, so a later stage that repeats any of them is not
      // taken as one more group.
      for (int i = 0; i < group->team_count; ++i) placed.insert(int32_t{group->rows[i].club});
      TableSnapshot& g = tables[{league->record_id, league->year, static_cast<int8_t>(s)}];
      // Rows and points come from the group, but the links come from the division that the lambda
      // captured.
      note(g, *group);
      g.division = true;
      g.group = true;
    }
  });
}

void SeasonLog::note_cup_winners() {
  for_each_running_comp([this](COMP& comp) {
    // The pre-season friendly cups are friendlies, several an edition.
    auto* cup = dynamic_cast<CUP*>(&comp);
    if (!cup || !cup->cup_teams || FRIENDLY::is_friendly(cup->record())) return;
    // A cup whose later phases are stages of its own: its list's winners only came through
    // its qualifying, the knock-out stage names the edition's winner.
    if (cup->parent_stage < 0 && cup->last_stage >= 0) return;
    int32_t winner = -1, runner_up = -1;
    for (int t = 0; t < cup->team_count; ++t) {
      if (cup->cup_teams[t].status == CUP_TEAM_WINNER) winner = cup->cup_teams[t].club;
      if (cup->cup_teams[t].status == CUP_TEAM_RUNNER_UP) runner_up = cup->cup_teams[t].club;
    }
    // Until a team has the winner's status nothing is stored, so an edition still being played has
    // no entry from here.
    if (winner < 0) return;
    CupEdition& e = cups[{cup->record_id, cup->year, cup->parent_stage}];
    std::vector<std::pair<int32_t, int32_t>> finals = cup->final_pairs();
    // Without listed pairs, the statuses supply the only final, and its runner-up may be -1. The
    // first pair names the edition's winner, and any further pairs are kept as other finals.
    if (finals.empty()) finals.emplace_back(winner, runner_up);
    e.winner = finals.front().first;
    e.runner_up = finals.front().second;
    e.other_finals.assign(finals.begin() + 1, finals.end());
  });
}

void SeasonLog::note_stages() {
  for_each_running_comp([this](COMP& comp) {
    if (comp.parent_stage < 0) return;
    // Stored while the stage is running, so that its round code and whether it is a cup can still
    // be looked up by key afterwards.
    stages[{comp.record_id, comp.year, comp.parent_stage}] = {comp.stage_code, dynamic_cast<CUP*>(&comp) != nullptr};
  });
}

void SeasonLog::note_divisions() {
  division_.resize(static_cast<std::size_t>(std::max(db_club_count, 0)), -1);
  for (int32_t c = 0; c < db_club_count; ++c) {
    const int32_t now = db_clubs[c].division;
    int32_t& seen = division_[static_cast<std::size_t>(c)];
    // A club's change is dated on the day of the look. A club new to the list is compared with -1.
    if (seen != now) moves.push_back({current_date, c, seen, now});
    seen = now;
  }
}

void SeasonLog::note_injuries_and_bans() {
  if (injury_manager) {
    injury_slot_.resize(static_cast<std::size_t>(std::max(db_staff_count, 0)), -1);
    for (int32_t p = 0; p < db_staff_count; ++p) {
      const PERSON_INJURY_STATE* s = injury_manager->person_state(p);
      const int32_t slot = s ? s->current_injury : -1;
      int32_t& seen = injury_slot_[static_cast<std::size_t>(p)];
      // An injury begins when the slot differs from the one last seen. Slot 5, then none, then 5
      // again counts twice, because the healthy day stores -1 in between.
      if (slot >= 0 && slot != seen) ++injuries_begun;
      seen = slot;
    }
  }
  if (discipline) {
    ban_seen_.resize(static_cast<std::size_t>(std::max(discipline->ban_count(), 0)), 0);
    for (int b = 0; b < discipline->ban_count(); ++b) {
      const BAN* ban = discipline->ban_at(b);
      // Packs a ban's start and reason into one number: the year from bit 24, the day from bit 8
      // and the reason at the bottom. The top bit keeps any ban apart from 0, which stands for a
      // free slot. A slot taken over by a ban with another start or reason thus counts as a new
      // one.
      const uint64_t sign = !ban || ban->is_free() ? 0
                                                   : (uint64_t{1} << 63) | (uint64_t{ban->start.year} << 24) |
                                                         (uint64_t(static_cast<uint16_t>(ban->start.day)) << 8) |
                                                         ban->reason;
      uint64_t& seen = ban_seen_[static_cast<std::size_t>(b)];
      if (sign != 0 && sign != seen) ++bans_begun;
      seen = sign;
    }
  }
}

}  // namespace season
