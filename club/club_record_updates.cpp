// Club records: what matches, final tables, season changes and transfers write into them,
// and the daily telling of new records.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "club/club_records.h"
#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp/reserve_comp.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/favourites.h"
#include "match/match_record.h"
#include "news/news.h"
#include "people/player_stats.h"
#include "people/staff_records.h"
#include "platform/failure.h"
#include "platform/file_llist.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kSource = "club_records";

// Kinds whose record news is queued.
enum : int {
  // The order matters: score() indexes the matches array with kind - K_WIN and extend() the runs
  // array with kind - K_WON_RUN, so K_DEFEAT lands in slot 2 and K_UNBEATEN_RUN in slot 2 of its
  // own array. A kind inserted inside either group shifts the slots after it.
  K_HIGH_PLACE = 1, K_LOW_PLACE, K_HIGH_CROWD, K_HIGH_GATE, K_LOW_CROWD, K_AVERAGE, K_WIN, K_LEAGUE_WIN, K_DEFEAT,
  K_SCORING, K_LEAGUE_SCORING, K_WON_RUN, K_LOST_RUN, K_UNBEATEN_RUN, K_WINLESS_RUN, K_GOALS, K_LEAGUE_GOALS,
  K_MATCH_GOALS, K_ASSISTS, K_RATING, K_MAN_OF_MATCH, K_DISCIPLINE, K_APPS, K_CAREER_GOALS, K_YOUNGEST, K_OLDEST,
  K_CAPS, K_FEE_PAID, K_FEE_RECEIVED, K_SPENDING, K_INCOME, K_FANS,
};

// A null person matches no holder, so a caller treats him as a new one.
bool same_person(const RECORD_VALUE& holder, const STAFF* person) { return person && holder.person == person->id; }

// An age as (whole years, remaining days), so that the smaller pair is the younger.
std::pair<int, int> age_at(const DATE& birth, const DATE& match) {
  const DATE span = birth.span_to(match);
  return {span.get_year(), span.get_day_of_year()};
}

// A record's reach over news: human-managed clubs and national teams, after five seasons.
bool told_after_seasons(const CLUB* club, const CLUB_RECORD_TRACKER& t) {
  // new_season() reads this before it adds the closing season to the count, so a tracker that
  // enters the turnover with 4 seasons stays silent and one with 5 is told.
  return (is_human_managed_club(club, 1, 1, nullptr, nullptr) || is_national_team(club)) && t.seasons > 4;
}

// The lower bound is -1 because that marks an empty record; the upper one is the largest int8_t,
// so a total of 200 is stored as 127.
int8_t clamp8(int v) { return static_cast<int8_t>(std::clamp(v, -1, 127)); }

// A national team's season turns with its nation's own group; one of a nation without a
// group of its own, and every club, with the club's group.
int season_group_of(const CLUB* club) {
  // The index alone does not settle it: the group found must also name this very nation as its
  // own, otherwise the team falls through to the club's group.
  if (is_national_team(club)) {
    const NATION* nation = nation_of(club);
    const int8_t own = get_key_nation_index(nation);
    if (nation && own >= 0 && own < KEY_NATION_GROUPS && key_nations[own].nation == nation->id) return own;
  }
  return get_club_key_nation_index(club);
}
}  // namespace

// Runs the home side, then the away side, through the same steps. A null argument is reported and
// answers 0; a special competition also answers 0 but is no failure, and neither changes a record.
int CLUB_RECORDS::update_after_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const COMP_RECORD* comp = fixture->comp();
  if (is_special_comp(comp)) return 0;
  int importance = comp ? comp->reputation : 1;
  // This stage and round weigh half as much again, cut to a whole number: a reputation of 15 gives
  // 22. The floor of 1 below keeps a competition without reputation from weighing nothing.
  if (fixture->stage_code == 0 && fixture->round_code == 150) importance = static_cast<int>(importance * 1.5);
  importance = std::max(importance, 1);
  side_after_match(*fixture, *record, 0, importance);
  side_after_match(*fixture, *record, 1, importance);
  return 1;
}

// Counts the match in the tracker, then offers it to the season set and, where it wins there, to
// the all-time set. That short cut relies on the all-time value being at least as good as the
// season's, so what fails against the season cannot be an all-time record. Ties leave the earlier
// holder in place.
void CLUB_RECORDS::side_after_match(const FIXTURE& fixture, const MATCH_RECORD& record, int side, int importance) {
  CLUB* club = side == 0 ? fixture.home() : fixture.away();
  CLUB_RECORD_TRACKER* t = tracker(club);
  if (!t) return;
  CLUB_RECORD_SET* season = get_season_records(club, 1);
  CLUB_RECORD_SET* all = get_all_time_records(club, 1);
  if (!season || !all) return;
  const COMP_RECORD* comp = fixture.comp();
  const bool friendly = FRIENDLY::is_friendly(comp);
  const bool nation = is_national_team(club);
  const bool division = fixture.comp_id >= 0 && is_domestic_division(fixture.comp_id);
  const int32_t id = club->id;
  // One question with the all-time scope decides for both sets, so a kind that does not apply is
  // kept in neither.
  auto applies = [club](int kind) { return record_applies(kind, club, CLUB_RECORDS_ALL_TIME); };
  // One pending entry for a club and kind is enough: daily_update() reads the set when it tells
  // the news, so a record beaten again before then is told with its latest value.
  auto queue_once = [&](int kind) {
    if (!is_queued(id, kind)) queue_record(id, kind);
  };

  // Friendlies count for national teams but not for clubs.
  if (!friendly || nation) {
    ++t->season_matches;
    RECORD_MATCH match;
    make_match_record(&fixture, club, &match);
    const bool home = match.venue == VENUE_HOME;
    if (home) {
      ++t->season_home_matches;
      ++t->home_matches;
      // A negative attendance adds nothing instead of lowering the season's sum.
      t->season_attendance += std::max(record.attendance, 0);
      if (applies(K_AVERAGE)) {
        // Whole-number division over home matches: 75001 spectators in 3 matches give 25000. The
        // all-time average is left alone here and is compared by new_season(), once the season is
        // complete.
        season->average_attendance = t->season_attendance / std::max<int>(t->season_home_matches, 1);
        // Year 0 is what the season set carries throughout; a real season year is written into the
        // all-time set.
        season->average_year = 0;
      }
      // Crowds and gates.
      const bool crowd_news = t->home_matches >= 50;
      // How far a crowd or a gate beats the holders: 0 neither, 1 the season's, 2 the all-time one too. The
      // sets are packed records, so the holders go by value and the caller writes them.
      auto crowd = [&](int kind, int32_t value, int32_t season_holder, int32_t all_holder, bool higher) {
        // A figure of zero or less is ignored, so a match without a crowd figure cannot become the
        // lowest attendance.
        if (value <= 0 || !applies(kind)) return 0;
        auto beats = [&](int32_t holder) { return holder == -1 || (higher ? value > holder : value < holder); };
        if (!beats(season_holder)) return 0;
        if (!beats(all_holder)) return 1;
        if (crowd_news) queue_once(kind);
        return 2;
      };
      // With a season best of 31000 and an all-time best of 40000, a crowd of 35000 answers 1 and
      // changes the season set alone; 41000 answers 2 and changes both.
      const int high = crowd(K_HIGH_CROWD, record.attendance, season->top_attendance, all->top_attendance, true);
      if (high >= 1) season->top_attendance = record.attendance, season->top_attendance_match = match;
      if (high >= 2) all->top_attendance = record.attendance, all->top_attendance_match = match;
      const int gate = crowd(K_HIGH_GATE, record.gate_receipts, season->top_gate, all->top_gate, true);
      if (gate >= 1) season->top_gate = record.gate_receipts, season->top_gate_match = match;
      if (gate >= 2) all->top_gate = record.gate_receipts, all->top_gate_match = match;
      const int low = crowd(K_LOW_CROWD, record.attendance, season->low_attendance, all->low_attendance, false);
      if (low >= 1) season->low_attendance = record.attendance, season->low_attendance_match = match;
      if (low >= 2) all->low_attendance = record.attendance, all->low_attendance_match = match;
    }
    // Scores.
    const int margin = match.goals_for - match.goals_against, goals = match.goals_for + match.goals_against;
    auto score = [&](int kind, bool taken, bool (*beats)(const RECORD_MATCH&, const RECORD_MATCH&), bool news) {
      if (!taken || !applies(kind)) return;
      RECORD_MATCH& s = season->matches[kind - K_WIN];
      // A competition of -1 marks an empty slot, which the first qualifying match fills without a
      // comparison.
      if (s.competition != -1 && !beats(match, s)) return;
      s = match;
      RECORD_MATCH& a = all->matches[kind - K_WIN];
      if (a.competition != -1 && !beats(match, a)) return;
      if (news) queue_once(kind);
      a = match;
    };
    // The last argument limits the news, not the record: a 5-0 win can become the biggest win
    // without being told, while a 7-1 can be told.
    score(K_WIN, margin > 0, is_bigger_win, margin >= 6);
    // This has to follow the K_WIN call: if that one has just queued the same match, or a win is
    // still waiting, the league win is stored without a second item. K_LEAGUE_SCORING leans on
    // K_SCORING in the same way.
    score(K_LEAGUE_WIN, margin > 0 && division, is_bigger_win, margin >= 6 && !is_queued(id, K_WIN));
    score(K_DEFEAT, margin < 0, is_bigger_defeat, -margin >= 6);
    score(K_SCORING, goals > 0, is_higher_scoring, goals >= 8);
    score(K_LEAGUE_SCORING, goals > 0 && division, is_higher_scoring, goals >= 8 && !is_queued(id, K_SCORING));
    // Runs.
    const DATE today = current_date;
    auto extend = [&](RECORD_PERIOD& run, int kind) {
      // The tracker's run is counted before record_applies() is asked, so it stays right even
      // where no record is kept for the kind. A count that reaches 1 starts a new run and sets its
      // first day.
      if (++run.count == 1) run.from = today;
      run.to = today;
      if (!applies(kind)) return;
      RECORD_PERIOD& s = season->runs[kind - K_WON_RUN];
      if (!(run.count > s.count)) return;
      s = run;
      RECORD_PERIOD& a = all->runs[kind - K_WON_RUN];
      if (!(run.count > a.count)) return;
      // Winning and losing runs are told from 6 matches, unbeaten and winless ones from 12; the
      // test relies on the first two kinds standing lowest among the runs.
      const int least = kind <= K_LOST_RUN ? 6 : 12;
      // The start day identifies a run. When the record run itself grows from 7 to 8 its start
      // equals the holder's, so the record is lengthened quietly; news comes at the match where it
      // overtakes a different run.
      if (run.count >= least && !a.from.same_day_as(run.from)) queue_once(kind);
      a = run;
    };
    // Clearing the count is enough, because extend() sets the first day again when the next run
    // begins.
    auto end = [](RECORD_PERIOD& run) { run.count = 0; };
    if (margin > 0) {
      extend(t->win_run, K_WON_RUN);
      extend(t->unbeaten_run, K_UNBEATEN_RUN);
      end(t->loss_run);
      end(t->winless_run);
    } else if (margin == 0) {
      // A draw belongs to both the unbeaten and the winless run: after four straight wins it ends
      // the winning run, makes the unbeaten run 5 and starts a winless run at 1.
      extend(t->unbeaten_run, K_UNBEATEN_RUN);
      extend(t->winless_run, K_WINLESS_RUN);
      end(t->win_run);
      end(t->loss_run);
    } else {
      extend(t->loss_run, K_LOST_RUN);
      extend(t->winless_run, K_WINLESS_RUN);
      end(t->win_run);
      end(t->unbeaten_run);
    }
  }
  // Called for friendlies as well, since a national team's caps are counted there.
  players_after_match(fixture, record, side, importance, *season, *all, *t);
  // -1 marks the season rating as out of date after a competitive match; new_season() works it out
  // again when it finds this value.
  if (!friendly) season->rating = -1.0f;
}

// Takes each player who took part through the caps, season, career and age records, and adds up a
// score for his display as it goes. A high enough score may then make him a favourite at the club.
// Season totals and caps are read as they stand, so the match has to be in the player's statistics
// before this runs if it is to count.
void CLUB_RECORDS::players_after_match(const FIXTURE& fixture, const MATCH_RECORD& record, int side, int importance,
                                       CLUB_RECORD_SET& season, CLUB_RECORD_SET& all, CLUB_RECORD_TRACKER& t) {
  CLUB* club = side == 0 ? fixture.home() : fixture.away();
  const CLUB* opponent = side == 0 ? fixture.away() : fixture.home();
  const COMP_RECORD* comp = fixture.comp();
  const bool friendly = FRIENDLY::is_friendly(comp);
  const bool nation = is_national_team(club);
  const bool division = fixture.comp_id >= 0 && is_domestic_division(fixture.comp_id);
  const int32_t id = club->id;
  // The season year is read only when an all-time value is written.
  int year_read = -1;
  // Fetched on first use and then kept for the remaining players.
  auto year = [&]() -> int16_t {
    if (year_read < 0) year_read = get_club_season_year(club);
    return static_cast<int16_t>(year_read);
  };
  const bool derby = is_rival(club, opponent);
  const bool key_match = opponent && get_key_league_match_kind(club, opponent) > 0;
  auto applies = [club](int kind) { return record_applies(kind, club, CLUB_RECORDS_ALL_TIME); };
  auto queue_once = [&](int kind) {
    if (!is_queued(id, kind)) queue_record(id, kind);
  };
  RECORD_MATCH match;
  make_match_record(&fixture, club, &match);
  const TEAM_SHEET& sheet = record.sheets[side];
  for (int line = 0; line < SHEET_ENTRIES; ++line) {
    const TEAM_SHEET_ENTRY& e = sheet.entries[line];
    // Starters are taken whatever minute_on holds; a later entry with 255 there is passed over, so
    // it sets no record and earns no score.
    if (line >= SHEET_STARTERS && e.minute_on == 255) continue;
    if (e.person == -1 || e.player == -1 || e.person < 0 || e.person >= db_staff_count) continue;
    STAFF* person = staff_at(e.person);
    const PLAYER* player = player_at(e.player);
    if (!person) continue;
    int score = 0;
    // Caps stand before the friendly test below because they count in friendlies too. They go into
    // the all-time set alone.
    if (nation && !is_second_national_team(club) && fixture.home_first_team && applies(K_CAPS)) {
      RECORD_PLAYER& caps = all.caps;
      if (caps.value == -1 || caps.value < person->international_caps) {
        // The holder must be compared before make_value_record() overwrites him. A holder who adds
        // to his own caps raises the value without news.
        if (!same_person(caps.holder, person)) queue_once(K_CAPS);
        caps.value = person->international_caps;
        make_value_record(person, &caps.holder);
      }
    }
    if (friendly) continue;
    const PLAYER_STAT_BLOCK* block =
        player_stats && player ? player_stats->get_scope(player, nation ? STAT_INTERNATIONAL : STAT_SENIOR_CLUB) : nullptr;
    // Without statistics the failure is reported and no record is touched; the score stays 0, so
    // the player drops out at the threshold further down. Past this test, player and player_stats
    // are known to be non-null.
    if (!block) {
      char what[200];
      std::snprintf(what, sizeof what, "No player stats for %s playing in %s", club->short_name,
                    comp ? comp->short_name : "Null competition");
      report_failure(kSource, __LINE__, what);
    } else {
      RECORD_VALUE holder;
      make_value_record(person, &holder);
      // For clubs with fewer than three counted seasons, records that ask for this are stored
      // without news or bonus.
      const bool veteran_club = t.seasons >= 3;
      // The season values: this season first; the all-time holder only when beaten there. Answers 0 when
      // neither is beaten, 1 for this season's, 2 for both; the caller writes the years (members of a packed
      // record bind to no reference).
      auto season_value = [&](int kind, int value, int8_t& s_value, RECORD_VALUE& s_holder, int8_t& a_value,
                              RECORD_VALUE& a_holder, int16_t a_year, bool extra, int bonus) {
        if (!applies(kind)) return 0;
        if (s_value != -1 && value <= s_value) return 0;
        s_value = clamp8(value);
        s_holder = holder;
        if (a_value != -1 && value <= a_value) return 1;
        // Judged before the holder is replaced. Someone who set the record this season and adds to
        // it is not news again: going from 30 to 31 goals updates the value alone. Someone else,
        // or the same person in a later year, is told and earns the bonus.
        const bool news = veteran_club && (!same_person(a_holder, person) || a_year != year()) && extra;
        if (news) {
          queue_once(kind);
          score += bonus;
        }
        a_value = clamp8(value);
        a_holder = holder;
        return 2;
      };
      // The fourth power makes top ratings stand out: an 8 gives 16, a 9 gives 81 and a 10 gives
      // 256, while a 7 gives nothing.
      if (e.rating > 7) score = static_cast<int>(std::pow(e.rating - 6, 4));
      if (e.goals > 0) {
        // One goal adds 16, two add 81 and three add 256.
        score += static_cast<int>(std::pow(e.goals + 1, 4));
        const int goals = season_value(K_GOALS, block->goals, season.season_goals, season.season_goals_holder,
                                       all.season_goals, all.season_goals_holder, all.season_goals_year, true, 100);
        if (goals >= 1) season.season_goals_year = 0;
        // The year is written after the call because season_value() needs the old one to tell
        // whether the record already belongs to this season.
        if (goals >= 2) all.season_goals_year = year();
        const PLAYER_STAT_BLOCK* league = player_stats->get_scope(player, STAT_LEAGUE);
        const int league_goals = league ? league->goals : 0;
        // Read after the K_GOALS call so that it sees what that call queued. When all-goals news
        // is waiting, the league record is still stored but brings neither a second item nor a
        // second bonus.
        const bool goals_queued = is_queued(id, K_GOALS);
        const int league_set = season_value(K_LEAGUE_GOALS, league_goals, season.league_goals,
                                        season.league_goals_holder, all.league_goals, all.league_goals_holder,
                                        all.league_goals_year, !goals_queued, goals_queued ? 0 : 100);
        if (league_set >= 1) season.league_goals_year = 0;
        if (league_set >= 2) all.league_goals_year = year();
        if (applies(K_MATCH_GOALS) && (season.match_goals == -1 || e.goals > season.match_goals)) {
          season.match_goals = clamp8(e.goals);
          season.match_goals_holder = holder;
          season.match_goals_match = match;
          if (all.match_goals == -1 || e.goals > all.match_goals) {
            // Three goals or fewer can still set the record, without news or bonus.
            if (e.goals >= 4) {
              queue_once(K_MATCH_GOALS);
              score += 50;
            }
            all.match_goals = clamp8(e.goals);
            all.match_goals_holder = holder;
            all.match_goals_match = match;
          }
        }
      }
      if (e.assists > 0) {
        score += static_cast<int>(std::pow(e.assists + 1, 3));
        const int assists = season_value(K_ASSISTS, block->assists, season.assists, season.assists_holder,
                                         all.assists, all.assists_holder, all.assists_year, true, 50);
        if (assists >= 1) season.assists_year = 0;
        if (assists >= 2) all.assists_year = year();
      }
      if (record.man_of_match == e.player) {
        score += 30;
        const int best = season_value(K_MAN_OF_MATCH, block->man_of_match, season.man_of_match,
                                      season.man_of_match_holder, all.man_of_match, all.man_of_match_holder,
                                      all.man_of_match_year, true, 50);
        if (best >= 1) season.man_of_match_year = 0;
        if (best >= 2) all.man_of_match_year = year();
      }
      if ((e.bookings > 0 || e.red_cards > 0) && applies(K_DISCIPLINE)) {
        // A red card weighs as much as three yellows, so 5 yellows and 1 red make 8 and beat 7
        // yellows with no red.
        const int yellows = block->yellow_cards, reds = block->red_cards, weight = yellows + 3 * reds;
        auto weight_of = [](int8_t y, int8_t r) { return y == -1 ? -1 : y + 3 * r; };
        if (season.yellow_cards == -1 || weight > weight_of(season.yellow_cards, season.red_cards)) {
          season.yellow_cards = clamp8(yellows);
          season.red_cards = clamp8(reds);
          season.discipline_holder = holder;
          season.discipline_year = 0;
          if (all.yellow_cards == -1 || weight > weight_of(all.yellow_cards, all.red_cards)) {
            // News also asks for at least two yellows and two reds, so 9 yellows and 1 red can
            // hold the record untold.
            if (veteran_club && (!same_person(all.discipline_holder, person) || all.discipline_year != year()) &&
                yellows >= 2 && reds >= 2)
              queue_once(K_DISCIPLINE);
            all.yellow_cards = clamp8(yellows);
            all.red_cards = clamp8(reds);
            all.discipline_holder = holder;
            all.discipline_year = year();
          }
        }
      }
      // Careers for the club: the all-time holder is asked only when this season's is beaten.
      auto career = [&](int kind, int value, RECORD_PLAYER& s, RECORD_PLAYER& a) {
        if (!applies(kind)) return;
        if (s.value != -1 && value <= s.value) return;
        s.value = static_cast<int16_t>(value);
        s.holder = holder;
        if (a.value != -1 && value <= a.value) return;
        if (veteran_club && !same_person(a.holder, person)) {
          queue_once(kind);
          score += 100;
        }
        a.value = static_cast<int16_t>(value);
        a.holder = holder;
      };
      // League totals are looked at after a match in a domestic division; a cup match leaves these
      // two records alone.
      if (division) {
        career(K_APPS, static_cast<int>(player_stats->club_league_total(player, 1)), season.league_apps, all.league_apps);
        if (e.goals > 0)
          career(K_CAREER_GOALS, static_cast<int>(player_stats->club_league_total(player, 2)),
                 season.career_league_goals, all.career_league_goals);
      }
      // The youngest and the oldest to play.
      const std::pair<int, int> age = age_at(person->birth_date, match.date);
      auto age_record = [&](int kind, RECORD_RUN& s, RECORD_RUN& a, bool younger) {
        if (!applies(kind)) return;
        auto beats = [&](const RECORD_RUN& r) {
          if (r.match.competition == -1) return true;
          const std::pair<int, int> held = age_at(r.birth_date, r.match.date);
          return younger ? age < held : age > held;
        };
        if (!beats(s)) return;
        s.birth_date = person->birth_date;
        s.holder = holder;
        s.match = match;
        if (!beats(a)) return;
        // Whole years are compared: a youngest record is told up to 19 years and any number of
        // days, an oldest one from 36 years. An ageing holder who beats himself match after match
        // is not told again.
        const bool news = veteran_club && !same_person(a.holder, person) && (younger ? age.first < 20 : age.first > 35);
        if (news) {
          queue_once(kind);
          if (!younger) score = static_cast<int>(score * 1.25);
        }
        a.birth_date = person->birth_date;
        a.holder = holder;
        a.match = match;
      };
      age_record(K_YOUNGEST, season.youngest, all.youngest, true);
      // This comes last because its news multiplies the score gathered so far by 1.25; points
      // added later would miss the increase.
      age_record(K_OLDEST, season.oldest, all.oldest, false);
    }
    // An outstanding display in an important match wins him friends at the club.
    if (static_cast<int16_t>(score) < 40 || importance < 5) continue;
    // A player whose transfer is already agreed wins no favour.
    if (transfer_manager && transfer_manager->get_agreed_transfer(person)) continue;
    // At importance 20 the factor is 2.6. It applies once for a derby and once more for a key
    // match, so a score of 100 in a match that is both grows to 260 and then 676.
    const double lift = 1 + 0.08 * importance;
    if (derby) score = static_cast<int>(score * lift);
    if (key_match) score = static_cast<int>(score * lift);
    else if (!derby && club->reputation > 0 && importance < club->reputation / 500)
      score = static_cast<int>(score * std::clamp(importance * 500.0 / club->reputation, 0.2, 1.0));
    // The draw widens with his appearances, so this extra lift grows rarer the longer he has
    // played for the club.
    if (!nation && get_random(player_club_appearances(person, club) + 1) == 0) score = static_cast<int>(score * lift);
    // Chairman, manager, club and each team-mate get a draw of their own, so one may take to him
    // while another does not. A score of 1250 succeeds when the draw is below 1000.
    if (STAFF* chairman = staff_at(club->chairman); chairman && score > 250 + get_random(4000))
      add_favourite_person(chairman, person, 1);
    if (STAFF* manager = manager_of(club); manager && score > 250 + get_random(4000))
      add_favourite_person(manager, person, 1);
    if (score > 250 + get_random(4000)) add_club_favoured_staff(club, person, 1);
    // Team-mates draw from a wider range and are harder to win over. Empty places, the player
    // himself and squad members without player data are passed over.
    FOR_EACH_LINK(club->squad, slot) {
      const int32_t place = club->squad[slot];
      const STAFF* mate = staff_at(place);
      if (!mate || mate == person || !player_data_of(mate)) continue;
      if (score > 250 + get_random(7000)) add_favourite_person(mate, person, 1);
    }
  }
}

// Offers each club's place in the table to its highest and lowest finish. It must be given the top
// league and not one of its stages, which are gathered below; without all_time_flag the season set
// alone is changed.
int CLUB_RECORDS::update_season_positions(LEAGUE* league, int all_time_flag) {
  if (!league || league->parent_stage != -1) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const COMP_RECORD* rec = league->record();
  const int reputation = rec ? rec->reputation : 0;
  const int32_t id = league->record_id;
  auto offer = [&](CLUB* club, int place) {
    CLUB_RECORD_TRACKER* t = tracker(club);
    if (!t) return;
    CLUB_RECORD_SET* season = get_season_records(club, 1);
    CLUB_RECORD_SET* all = all_time_flag ? get_all_time_records(club, 1) : nullptr;
    const int16_t year = get_club_season_year(club);
    const bool tell = told_after_seasons(club, *t);
    for (int kind : {K_HIGH_PLACE, K_LOW_PLACE}) {
      if (!record_applies(kind, club, CLUB_RECORDS_ALL_TIME)) continue;
      const bool high = kind == K_HIGH_PLACE;
      // Between two leagues reputation decides and the place is ignored: last in a league of
      // reputation 150 is a higher finish than first in one of 100. Within the same league the
      // place decides, a smaller number being better. Equal values keep the older entry.
      auto beats = [&](int32_t league_held, uint8_t place_held) {
        if (league_held == -1) return true;
        const COMP_RECORD* held = comp_at(league_held);
        const int held_reputation = held ? held->reputation : 0;
        if (league_held != id) return high ? held_reputation < reputation : held_reputation > reputation;
        return high ? place < place_held : place > place_held;
      };
      auto write = [&](CLUB_RECORD_SET& set, int16_t y) {
        (high ? set.best_place : set.worst_place) = static_cast<uint8_t>(place);
        (high ? set.best_league : set.worst_league) = id;
        (high ? set.best_year : set.worst_year) = y;
      };
      // The season and all-time sets are judged separately here, so an all-time finish can change
      // even when the season's does not.
      if (season && beats(high ? season->best_league : season->worst_league,
                          high ? season->best_place : season->worst_place))
        write(*season, 0);
      if (all && beats(high ? all->best_league : all->worst_league, high ? all->best_place : all->worst_place)) {
        if (tell && !is_queued(club->id, kind)) queue_record(club->id, kind);
        write(*all, year);
      }
    }
  };
  // The league and the stages that play on with its teams count as one league.
  for (int32_t s = -1; s <= league->last_stage; ++s) {
    LEAGUE* stage = s < 0 ? league : dynamic_cast<LEAGUE*>(league->get_stage(s));
    if (!stage || (s >= 0 && (stage == league || stage->team_count != league->team_count))) continue;
    if (!stage->rows || stage->team_count <= 0) continue;
    // The order is read from a sorted copy: the league keeps its own rows as they are.
    TABLE_COPY copy = stage->copy_rows();
    TABLE_SET set = copy.set();
    stage->sort_table(&set);
    for (int i = 0; i < set.count; ++i) {
      // A place is the club's own when its first team played in the table: a reserve
      // side's row, or a row that never played, names no place of the club's.
      const TABLE_ROW& row = set.rows[i];
      if (row.reserve_side != 0 || row.overall.played == 0) continue;
      // Places count from 0, so the top row is 0. Rows skipped above still use up their number.
      if (CLUB* club = club_at(row.club)) offer(club, i);
    }
  }
  return 1;
}

// Closes the season for the clubs of one group: carries averages and ratings into the all-time
// set, picks the fans' player, files the season set as a history page and empties it. The year and
// the news test are taken first, before the season count moves on.
int CLUB_RECORDS::new_season(int key_nation) {
  if (key_nation < 0 || key_nation >= KEY_NATION_GROUPS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB* club = &db_clubs[c];
    if (season_group_of(club) != key_nation) continue;
    CLUB_RECORD_TRACKER* t = tracker(club);
    if (!t) continue;
    const int16_t year = get_club_season_year(club);
    const bool tell = told_after_seasons(club, *t);
    CLUB_RECORD_SET* season = get_season_records(club, 0);
    if (season) {
      if (season->average_attendance >= 0 && record_applies(K_AVERAGE, club, CLUB_RECORDS_ALL_TIME)) {
        CLUB_RECORD_SET* all = get_all_time_records(club, 1);
        if (all->average_attendance == -1 || season->average_attendance > all->average_attendance) {
          if (tell && !is_queued(c, K_AVERAGE)) queue_record(c, K_AVERAGE);
          all->average_attendance = season->average_attendance;
          all->average_year = year;
        }
      }
      // The rating is worked out only if a match has made it stale. If it is still -1 afterwards
      // there is nothing to compare, and the next test skips it.
      if (season->rating == -1.0f) update_season_rating(club);
      if (record_applies(K_RATING, club, CLUB_RECORDS_ALL_TIME) && season->rating > -1.0f) {
        CLUB_RECORD_SET* all = get_all_time_records(club, 1);
        season = get_season_records(club, 0);  // the all-time array may have moved, not this one
        if (all->rating == -1.0f || season->rating > all->rating) {
          if (tell && !is_queued(c, K_RATING)) queue_record(c, K_RATING);
          all->rating = season->rating;
          all->rating_holder = season->rating_holder;
          all->rating_appearances = season->rating_appearances;
          all->rating_year = year;
        }
      }
      // The pending list would not serve here: daily_update() reads the set on a later call, and
      // by then the season set has been emptied. The choice is also made before the page is
      // copied, so the history keeps it.
      if (record_applies(K_FANS, club, CLUB_RECORDS_THIS_SEASON) && choose_fans_player(club, season)) {
        // Told at once, not through the pending list.
        if (club_has_human_manager(club)) send_record_news(c, season, K_FANS);
        if (staff_records) staff_records->add_supporters_award(staff_at(season->fans_player.person), club, year, 0);
      }
      CLUB_RECORD_PAGE page;
      page.year = year;
      // The copy must be taken before reset() below, or the history would receive an empty season.
      page.set = *season;
      int32_t first = t->history_first, cursor = t->history_cursor;  // the tracker is packed
      history_->add_node(first, cursor, &page);
      t->history_first = first;
      t->history_cursor = cursor;
      season->reset();
    }
    // Done even for a club with no season set, so its count of seasons still advances.
    ++t->seasons;
    t->season_matches = t->season_home_matches = 0;
    t->season_attendance = 0;
    // Runs do not carry over: the first match of the new season starts each one again from 1.
    t->win_run.count = t->loss_run.count = t->unbeaten_run.count = t->winless_run.count = 0;
  }
  return 1;
}

// The selling club is read from the person's present club, so this has to run before he is moved.
// A deal without a fee, or with a club missing, changes nothing and still answers 1.
int CLUB_RECORDS::record_transfer_fee(const TRANSFER_OFFER* offer) {
  if (!offer) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const STAFF* person = staff_at(offer->person);
  CLUB* buying = club_at(offer->buying_club);
  CLUB* selling = club_of(person);
  if (!person || !buying || !selling || offer->fee <= 0) return 1;
  const bool part_exchange = !offer->exchange_players.empty();
  auto enter = [&](CLUB* club, int kind, CLUB* other, bool buyer) {
    if (!record_applies(kind, club, CLUB_RECORDS_ALL_TIME)) return;
    CLUB_RECORD_SET* season = get_season_records(club, 1);
    CLUB_RECORD_SET* all = get_all_time_records(club, 1);
    RECORD_TRANSFER& s = kind == K_FEE_PAID ? season->fee_paid : season->fee_received;
    RECORD_TRANSFER& a = kind == K_FEE_PAID ? all->fee_paid : all->fee_received;
    RECORD_TRANSFER entry;
    // Clears the whole entry, so a field not filled in below holds zero instead of leftover stack
    // contents.
    std::memset(static_cast<void*>(&entry), 0, sizeof entry);
    entry.fee = offer->fee;
    make_value_record(person, &entry.player);
    entry.other_club = other->id;
    entry.date = current_date;
    entry.part_exchange = part_exchange ? 1 : 0;
    // An equal fee does not replace the holder, and a fee that fails against the season is not
    // compared with the all-time one.
    if (s.fee != -1 && offer->fee <= s.fee) return;
    s = entry;
    if (a.fee != -1 && offer->fee <= a.fee) return;
    a = entry;
    // At a club of reputation 5000 the news needs a fee of at least 5300000. The record itself is
    // already stored, and the buyer's chairman takes to the player even when an item is already
    // waiting.
    if (offer->fee >= club->reputation * 1000 + 300000) {
      if (!is_queued(club->id, kind)) queue_record(club->id, kind);
      if (buyer)
        if (STAFF* chairman = staff_at(club->chairman)) add_favourite_person(chairman, person, 1);
    }
  };
  enter(buying, K_FEE_PAID, selling, true);
  enter(selling, K_FEE_RECEIVED, buying, false);
  return 1;
}

int CLUB_RECORDS::add_transfer(int32_t amount, const CLUB* buying, const CLUB* selling) {
  // The season total grows; a new all-time total is told once it is large for the club and
  // the all-time total was not already this season's.
  auto total = [&](const CLUB* club, int kind) {
    if (!club || !record_applies(kind, club, CLUB_RECORDS_ALL_TIME)) return;
    CLUB_RECORD_SET* season = get_season_records(club, 1);
    CLUB_RECORD_SET* all = get_all_time_records(club, 1);
    // The sets are packed records: the totals are worked on as values and written back.
    const bool spending = kind == K_SPENDING;
    const int32_t before = spending ? season->spending : season->income;
    // -1 means nothing entered yet, so the first amount replaces it instead of being added to it.
    const int32_t s = before == -1 ? amount : before + amount;
    const int32_t a = spending ? all->spending : all->income;
    const int16_t a_year = spending ? all->spending_year : all->income_year;
    if (spending)
      season->spending = s, season->spending_year = 0;
    else
      season->income = s, season->income_year = 0;
    if (a != -1 && s <= a) return;
    const int16_t year = get_club_season_year(club);
    // The year is compared before it is overwritten, so once this season holds the record further
    // deals raise it quietly. For a reputation of 5000 the total must reach 5500000 to be told.
    if (s >= club->reputation * 1000 + 500000 && a_year != year && !is_queued(club->id, kind))
      queue_record(club->id, kind);
    if (spending)
      all->spending = s, all->spending_year = year;
    else
      all->income = s, all->income_year = year;
  };
  // Either club may be null; total() then skips that side and the other is still entered.
  total(selling, K_INCOME);
  total(buying, K_SPENDING);
  return 1;
}

// Compares a bid with the club's all-time fee paid, without storing it. The floor applies even
// when no record exists: a reputation of 5000 needs 750000. With strict set the fee must also
// reach a tenth of the reputation squared, here 2500000.
bool CLUB_RECORDS::is_record_fee_bid(const TRANSFER_OFFER* offer, int strict) {
  if (!offer) return false;
  const CLUB* club = club_at(offer->buying_club);
  if (!club) return false;
  CLUB_RECORD_SET* all = get_all_time_records(club, 1);
  // Widened to 64 bits because the square below can outgrow 32: a reputation of 50000 gives
  // 2500000000.
  const int64_t fee = offer->fee, reputation = club->reputation;
  if (fee <= 0 || fee < reputation * 50 + 500000 || !all || (all->fee_paid.fee != -1 && fee <= all->fee_paid.fee))
    return false;
  return !strict || fee >= static_cast<int64_t>(0.1 * static_cast<double>(reputation * reputation));
}

void CLUB_RECORDS::send_record_news(int32_t club_id, const CLUB_RECORD_SET* set, int kind) {
  const CLUB* club = club_at(club_id);
  if (!club || !set || !news) return;
  NEWS_ITEM item(NEWS_CLUB_RECORD, 0);
  // If nothing can be packed for the kind, no item goes out and the count of news sent stays as it
  // is.
  if (!pack_record_news(club_id, set, kind, &item)) return;
  if (is_national_team(club)) news->add_for_nation(&item, nation_of(club));
  else news->add_for_club(&item, club);
  ++news_sent_;
}

// Tells the waiting records from the sets as they now stand. Match and transfer records are queued
// without asking who manages the club, so that is settled here: entries for other clubs are passed
// over and then dropped with the rest by clear().
int CLUB_RECORDS::daily_update() {
  for (const PENDING_RECORD& p : pending_) {
    const CLUB* club = club_at(p.club);
    if (!club || !(club_has_human_manager(club) || is_national_team(club))) continue;
    const CLUB_RECORD_TRACKER* t = tracker(club);
    if (!t) continue;
    // Scope 2 reads the season set and the other scopes the all-time one.
    const CLUB_RECORD_SET* set = p.scope == 2 ? get_season_records(club, 0) : get_all_time_records(club, 0);
    send_record_news(p.club, set, p.kind);
  }
  pending_.clear();
  if (pending_capacity_ >= 100) pending_capacity_ = 0;
  return 1;
}
