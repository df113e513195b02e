// The boards' weekly review of their managers: confidence against the run of results, the
// table and the season's spending, the press's stories about the club's season, the
// manager's standing and the finances' weight on the board's mood.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "club/finance.h"
#include "comp/club_standing.h"
#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/league.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "news/media.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {

// Passed to report_failure with the line number when a club's financial state falls outside -2 to
// 2.
constexpr const char* kReviewSource = "BoardReview";

int review_draw(int n) { return get_random(n); }
// Truncates towards zero, so small changes lose their fraction: -5 by 0.75 gives -3, and 10 by
// 1.05 stays 10.
int64_t review_times(int64_t v, double f) { return static_cast<int64_t>(static_cast<double>(v) * f); }
// The sums are made in 64 bits and pinned to the 16-bit limits here, so a large step stops at the
// limit instead of wrapping to the opposite sign.
int16_t saturate16(int64_t v) {
  return static_cast<int16_t>(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}
// The lower end is 1, so a confidence passed through here does not reach zero.
int16_t within_confidence(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, 1, 10000)); }
int16_t moved(int16_t mood, int64_t step) { return saturate16(mood + step); }

// The chairman's record, when he has staff data.
NON_PLAYER* review_chairman(const CLUB* c) { return c ? non_player_data_of(staff_at(c->chairman)) : nullptr; }

// The chairman's weight on a fall: 1 very impatient .. 20 very patient.
double patience_weight(NON_PLAYER* chairman, double at_one) {
  // A patience outside 1 to 20 is rewritten to 10 in the chairman's own record, so later readers
  // see the corrected value too. The result multiplies a negative change, so a larger weight means
  // a deeper fall: patience 10 gives 1.1, patience 2 gives 1.9, and 16 to 19 stop at 0.5.
  if (chairman->patience < 1 || chairman->patience > 20) chairman->patience = 10;
  const int p = chairman->patience;
  if (p == 1) return at_one;
  if (p == 20) return 0.25;
  return std::clamp((21 - p) * 0.1, 0.5, 2.0);
}

// Overspending's weight on a fall, at most `most`.
double overspend_weight(const MANAGER_JOB* j, double most) {
  // Both callers have already found net spending above the allowance, so a positive allowance
  // gives a ratio over 1: 15 million against 10 million is 1.5. With no positive allowance there
  // is nothing to divide by, and the full `most` applies.
  return j->spending_allowance > 0 ? std::min(j->net_spending / j->spending_allowance, most) : most;
}

// Clubs of these nations have a negative table change cut by a further quarter in review_board.
bool is_home_nations_minnow(const CLUB* c) {
  return is_key_record(idx::WALES, c->nation) || is_key_record(idx::REPUBLIC_OF_IRELAND, c->nation) ||
         is_key_record(idx::NORTHERN_IRELAND, c->nation);
}

// A national team's manager is measured from his national appointment, since the same person
// carries a separate date for a club job.
int review_days_in_job(const STAFF* m, const CLUB* c) {
  return current_date.days_between(is_national_team(c) ? m->national_job_date : m->club_job_date);
}

// The press's commentator for a story: the famous former international when the draw says
// so, else a rival club's manager (none when there is neither).
const STAFF* story_commentator(const CLUB* club, bool first) {
  // With no media object there is no commentator, and tell drops the story as well, so callers
  // need not test for it.
  if (!media) return nullptr;
  if (first) return media->find_famous_former_international(club, nullptr);
  const int32_t index = media->find_rival_manager(club);
  return index >= 0 ? staff_at(index) : nullptr;
}
const STAFF* drawn_commentator(const CLUB* club) { return story_commentator(club, review_draw(2) != 0); }

// The letter selects the story. An amount of -1 is the default for stories that carry no sum; the
// summer spending story is the one that passes a figure.
void tell(const CLUB* club, char letter, const STAFF* person, int32_t amount = -1) {
  if (media) media->club_story(club, letter, person, nullptr, 0, amount);
}

// A negative count is read as no run, so the comparisons in the stories can treat it as zero.
int run_count(const COMP_STATS_TEAM* e, int kind) { return std::max<int32_t>(+e->runs[kind].count, 0); }

// What the league part of the review reads of the club's division.
struct STANDING {
  // Filled once in review_board from the division and the club's stats entry, then passed by
  // reference to the story functions. P comes from the entry's position; Q, L and U are its three
  // outcome values in that order. The review treats Q below P as good for the manager and Q above
  // P as bad. L equal to U means there is no range to judge against, which switches off the table
  // part.
  int n = 0, pp = 0, po = 0, rel = 0, dr = 0;
  bool top = true, relegates = false;
  int g = 0, P = 0, Q = 0, L = 0, U = 0;
  int o1 = 0, o2 = 0, o3 = 0;
  int won = 0, lost = 0, unb = 0, winless = 0;
  int scored = 0;  // goals for and against
};

// Reached when the club has no games yet and L equals U. It tells at most one story: the spending
// branch ends the function whether or not its story is told, so the two stories at the bottom
// belong to clubs that did not enter it.
void preseason_stories(const CLUB* club, const STANDING& s) {
  const int P = s.P, n = s.n;
  const bool top = s.top;
  const NATION* nation = nation_of(club);
  if (!top || !nation || !nation_is_played(*nation) || !club_manager(club)) return;
  if (P < n / 4 || club->reputation > 6500 + review_draw(2000)) {
    // The summer's spending since the later of a hundred days ago and the manager's arrival.
    DATE from = current_date.subtract_days(100);
    const STAFF* m = club_manager(club);
    // Moving the start up to the manager's arrival keeps his predecessor's window out of his
    // account. A manager appointed 40 days ago is asked about from that date, not from a hundred
    // days back.
    if (from.is_before(m->club_job_date)) from = m->club_job_date;
    int64_t spent = 0;
    int big = 0;
    const STAFF* star = nullptr;
    if (transfer_manager)
      for (const PAST_TRANSFER& t : transfer_manager->get_past_transfers(from.get_month(), from.get_year(),
                                                                        current_date.get_month(), current_date.get_year())) {
        const int32_t fee = t.fee, buyer = t.buyer, seller = t.seller, person = t.person;
        if (buyer == club->id) {
          spent += fee;
          // The thresholds are drawn afresh for each purchase, so two equal fees can be judged
          // differently. When several buys pass the star's threshold, the last one in the list is
          // kept.
          if (fee > 2500000 + review_draw(5000000)) ++big;
          if (fee > 7500000 + review_draw(5000000)) star = staff_at(person);
        } else if (seller == club->id) {
          // Sales reduce the total, so the story concerns net spending and a club that sold as
          // much as it bought stays below the bar.
          spent -= fee;
        }
      }
    if (big > review_draw(2) + 1 && spent > 15000000 + review_draw(10000000))
      tell(club, '[', big >= review_draw(2) + 2 ? star : nullptr, static_cast<int32_t>(std::min<int64_t>(spent, INT32_MAX)));
    return;
  }
  // In a division of 20, n / 5 is 4, so P must be below 5 less the draw. The other story then
  // covers P from 2 to 5, as n / 10 + n / 5 is 6.
  if (P < n / 5 - review_draw(3) + 1)
    tell(club, ']', drawn_commentator(club));
  else if (1 < P && P < n / 10 + n / 5)
    tell(club, 'B', drawn_commentator(club));
}

// The rows are tried in order and the first that holds tells its story and returns, so a review
// yields at most one. The draws sit inside short-circuited conditions: reordering rows or
// conditions changes both how often a story appears and the sequence of random numbers used by
// everything after it.
void inseason_stories(const CLUB* club, const STANDING& s, MANAGER_JOB* j) {
  const NATION* nation = nation_of(club);
  const STAFF* m = club_manager(club);
  if (!nation || !nation_is_played(*nation) || !m) return;
  const int P = s.P, Q = s.Q, g = s.g, n = s.n, pp = s.pp, po = s.po, rel = s.rel, o1 = s.o1, o2 = s.o2, o3 = s.o3;
  const int won = s.won, lost = s.lost, unb = s.unb, winless = s.winless, scored = s.scored;
  const bool top = s.top, relegates = s.relegates;
  auto r = [](int k) { return review_draw(k); };
  // Each row's conditions left to right; the first that fails ends the row.
  if (!top && g >= 10 + r(10) && g < 25 + r(5) && Q < 4 && P < 6 - r(3) && pp + po >= o1 && o3 != 1 &&
      (won > r(5) + 2 || unb > r(5) + 4) && r(3) == 0)
    return tell(club, '_', drawn_commentator(club));
  if (relegates && g > r(10) + 20 && (won > 1 || unb > r(3) + 2)) {
    // The first draw goes into a local because C++ does not fix the order in which two calls
    // inside one expression are evaluated. Subtracting one draw and adding another lets the limit
    // wobble in both directions.
    const int a = r(3);
    if (n - rel < Q - a + r(3) && o1 < n - n / 2 - rel && o3 >= n - rel) return tell(club, '`', drawn_commentator(club));
  }
  // For a low-scoring side without a real run either way. After 20 games, a zero draw in the goals
  // test demands fewer than 32 goals for and against, which is 1.6 a game.
  if (g > r(200) + 10 && unb < 3 && winless < 3 && scored < (r(6) * 0.1 + 1.6) * g) {
    const int a = r(4);
    // Q has to land exactly on the middle of the table once the two draws have shifted it.
    if (Q - a + r(4) == n / 2 && o1 > n / 5) {
      const int b = r(2);
      if (o3 - b + r(2) < n - rel) return tell(club, 'C', drawn_commentator(club));
    }
  }
  if (top && g >= 10 + r(10) && g < 25 + r(5) && Q < 4 && 3 < P && P < 6 && o1 == 1 && o3 != 1 &&
      (won > r(5) + 2 || unb > r(5) + 4))
    return tell(club, 'c', drawn_commentator(club));
  if (top && g >= 10 + r(10) && g < 25 + r(5) && Q < 4 && P > 5 && o1 == 1 && o3 != 1 &&
      (won > r(5) + 2 || unb > r(5) + 4))
    return tell(club, 'a', drawn_commentator(club));
  if (top && g >= 10 + r(10) && g < 30 && Q == 1 && P == 1 && o1 == 1 && o3 != 1 && (won > r(3) + 2 || unb > r(4) + 4))
    return tell(club, 'b', drawn_commentator(club));
  if (!top && g >= 25 + r(10) && Q < 9 && P < 7 && pp + po >= o1 && pp + po < o3 &&
      (lost > r(3) + 2 || winless > r(4) + 4))
    return tell(club, '@', drawn_commentator(club));
  if (top && g >= 25 + r(10) && Q < 6 && P < 5 && (o2 == 2 || o2 == 3) && o1 == 1 && o3 != 1 &&
      (lost > r(3) + 2 || winless > r(4) + 4))
    return tell(club, 'A', drawn_commentator(club));
  if (club->reputation < 7250 + r(2000) && g > 5 + r(10) && g < 25 - r(5) && Q < P && Q < 5 && o1 == 1 && o3 != 1 &&
      won > 0 && (won > 4 || unb > 7))
    return tell(club, '^', nullptr);
  if (relegates && P < Q && g > 5 + r(10) && g < 25 - r(5) && lost > 0 && (lost > 4 || winless > 7) && Q >= n - rel &&
      o1 < n - rel)
    return tell(club, '>', nullptr);
  // P 5 and Q 12 give -7, which passes the gap test; P 5 and Q 10 give -5, which does not. A
  // manager the club does not dislike still gets this far on a zero draw of four.
  if (g > 20 && P - Q < -5 && P < o1 && (is_club_disliked_staff(m, club) || r(4) == 0) &&
      j->supporter_confidence < 4275 && club->european_comp < 0 && (lost > r(4) + 2 || winless > r(7) + 3)) {
    tell(club, '<', nullptr);
    // This row also changes the job record: the supporters' mood drops with the story. The other
    // rows leave the record as it was.
    j->supporter_mood = moved(j->supporter_mood, -250);
  }
}

}  // namespace

void MANAGER_MANAGER::weekly_job_market() {
  // Reset once per sweep and set by review_board, so at most one story of each of the two
  // tournament kinds is told across the whole week's reviews.
  told_preview_ = told_outsider_ = false;
  for (int32_t id = 0; id < db_club_count; ++id) review_board(&db_clubs[id]);
  ++weekly_reviews_;
}

// The steps build on one another and their order matters. Confidence drifts, results and the table
// move it, then floors and caps pin it, and the total change finally feeds the manager's
// reputations. A club with no job record, no manager with non-player data or too little note is
// left untouched.
void MANAGER_MANAGER::review_board(const CLUB* club) {
  MANAGER_JOB* j = job(club);
  const bool national = is_national_team(club);
  if (!j || (national && !continent_of(nation_of(club)))) return;
  STAFF* m = club_manager(club);
  NON_PLAYER* mnp = non_player_data_of(m);
  if (!mnp || !is_club_of_note(club)) return;
  ++boards_reviewed_;
  // The counter table is indexed by club id, so it is grown to the full club count before the
  // first write.
  if (club_reviews_.size() < static_cast<std::size_t>(db_club_count)) club_reviews_.resize(static_cast<std::size_t>(db_club_count));
  ++club_reviews_[static_cast<std::size_t>(club->id)];
  const int R = club->reputation;
  // Taken before any step touches the confidence, so the reputation part sees the whole review's
  // change, drift included.
  const int16_t before = j->job_security;
  NON_PLAYER* chairman = review_chairman(club);
  const STAFF* chairman_person = staff_at(club->chairman);

  // 1. The board drifts towards the supporters.
  j->supporter_confidence = saturate16(
      std::min<int64_t>(std::max<int64_t>(j->supporter_confidence, j->job_security / 2), 2 * j->job_security));
  {
    const int s0 = j->job_security;
    // Closes a tenth of the gap. With the board at 4000 and the supporters at 6000 the scaled term
    // is -200, and subtracting it gives 4200. The supporters' mood then moves by the same 200.
    j->job_security = saturate16(s0 - review_times(j->supporter_confidence - s0, -0.1));
    j->supporter_mood = moved(j->supporter_mood, j->job_security - s0);
  }

  // Kept outside the league block because the reputation cap near the end reads it; it stays 0
  // when no league was reviewed.
  int dr = 0;
  bool reviewed_league = false;
  // Null for a national team, which keeps the entry null as well.
  const COMP* league_comp = national ? nullptr : comp_object(club->division);
  LEAGUE* league = as_league_comp(comp_object(club->division));
  COMP_STATS_TEAM* entry = league_comp && league_comp->stats ? league_comp->stats->find_team(club) : nullptr;

  // 2. A national team's tournament ahead.
  if (national) {
    const NATION* nation = nation_of(club);
    const COMP_RECORD* record = nation && national_teams && !is_second_national_team(club)
                                    ? (review_draw(10) == 0 ? national_teams->current_competition(nation->id) : nullptr)
                                    : nullptr;
    COMP* comp = record && is_international_tournament(record) ? comp_object(record->id) : nullptr;
    if (comp && comp->stats) {
      const DATE start = comp->get_start_date();
      const int ahead = start.days_between(current_date);
      const COMP_STATS_TEAM* e = comp->stats->find_team(club);
      // The window is 11 to 99 days ahead, and the team must be entered with no games played.
      if (ahead > 10 && ahead < 100 && e && e->games == 0) {
        const int mm = comp->entrant_count, P = e->position;
        // With 32 entrants, mm / 5 is 6, so P must be below 8 less the draw. The outsider's upper
        // limit is 6 + 3 + 2 = 11, exclusive.
        if (!told_preview_ && P < mm / 5 - review_draw(3) + 2) {
          tell(club, 'Z', story_commentator(club, review_draw(4) != 0));
          told_preview_ = true;
        } else if (!told_outsider_ && review_draw(mm * mm / 200 + 1) + 1 < P && P < mm / 5 + mm / 10 + 2 &&
                   R > 350 * record->reputation) {
          tell(club, 'D', story_commentator(club, review_draw(4) != 0));
          told_outsider_ = true;
        }
      }
    }
  } else if (league_comp && entry && comp_at(club->division)) {
    // 3. The league part.
    reviewed_league = true;
    STANDING s;
    s.n = league_comp->team_count;
    if (league) {
      s.pp = league->top_places;
      s.po = league->top_playoff_places;
      s.rel = league->bottom_places;
      s.relegates = league->has_bottom_places();
    }
    // A division counts as top when nothing precedes it in the chain, or when the preceding id has
    // no competition object.
    s.top = league_comp->chain_prev < 0 || !comp_object(league_comp->chain_prev);
    s.dr = dr = comp_at(club->division)->reputation;
    s.g = entry->games;
    s.P = entry->position;
    s.Q = entry->outcome[0];
    s.L = entry->outcome[1];
    s.U = entry->outcome[2];
    uint8_t o1 = 0, o2 = 0, o3 = 0;
    league_comp->stats->get_team_outcome(club, &o1, &o2, &o3);
    s.o1 = o1;
    s.o2 = o2;
    s.o3 = o3;
    s.won = run_count(entry, RUN_WON);
    s.lost = run_count(entry, RUN_LOST);
    s.unb = run_count(entry, RUN_UNBEATEN);
    s.winless = run_count(entry, RUN_WINLESS);
    s.scored = entry->goals + entry->conceded;

    // 4. The run of results.
    float f = 0;
    // The order is a priority, since the loop stops at the first run that is long and recent
    // enough. A losing run is also winless, so RUN_LOST must stand before RUN_WINLESS or its
    // heavier weight would be lost.
    static constexpr struct {
      int kind, limit, weight;
    } kRuns[] = {{RUN_WON, 1, 25}, {RUN_LOST, 1, -30}, {RUN_WINLESS, 2, -5}, {RUN_UNBEATEN, 2, 5}};
    for (const auto& r : kRuns) {
      const RECORD_PERIOD period = entry->runs[r.kind];
      // The run must have been extended within the last week; an older one no longer moves the
      // board.
      if (period.count > r.limit && current_date.days_between(period.to) < 7) {
        const int e = period.count;
        // Squares up to three, then flattens, with lengths above five counted as five. Three wins
        // give 9 * 25 = 225, four defeats 12.2 * -30 = -366, and five or more wins 14 * 25 = 350.
        const float b = e < 4 ? static_cast<float>(e * e) : static_cast<float>(std::min(e, 5) * std::min(e, 5) * 0.2 + 9);
        f = b * static_cast<float>(r.weight);
        break;
      }
    }
    // 5-9. Its weight by the division, the spending, the table, the chairman and the tenure.
    if (f < 0) {
      // A division reputation of 10 leaves a fall as it is. From 20 upwards it doubles, and lower
      // divisions soften it down to a quarter.
      f *= static_cast<float>(std::clamp(dr * 0.1, 0.25, 2.0));
      if (j->net_spending > j->spending_allowance) {
        f *= static_cast<float>(overspend_weight(j, 2.5));
        j->sales_mood = moved(j->sales_mood, -150);
      }
    }
    if (dr != 0 && R != 0 && dr > 7) {
      // Measures the club against its division. Reputation 10000 in a division of 11 gives k =
      // 0.6, so a gain shrinks to 60 per cent while a fall is divided by 0.6 and grows by two
      // thirds.
      const double k = std::clamp((dr + 1) * 500.0 / R, 0.25, 1.25);
      if (f >= 0)
        f *= static_cast<float>(k);
      else
        f /= static_cast<float>(k);
    }
    if (f < 0 && club->status != CLUB_PROFESSIONAL) f *= 0.75f;
    if (s.L != s.U) {
      // The table tempers the run. Bad results hardly count while Q is at or better than P, and
      // good ones count for a quarter while Q is worse.
      if (s.Q < s.P && f < 0)
        f *= 0.05f;
      else if (s.Q == s.P && f < 0)
        f *= 0.1f;
      else if (s.Q > s.P && f > 0)
        f *= 0.25f;
    } else if (s.g == 0) {
      preseason_stories(club, s);
    }
    if (chairman && f < 0) f *= static_cast<float>(patience_weight(chairman, 4));
    // A new manager feels a fifth of a fall in his first 180 days and three quarters of it after
    // that, for as long as the flag stays set.
    if (f < 0 && (j->flags & JOB_NEW_MANAGER)) f *= review_days_in_job(m, club) >= 180 ? 0.75f : 0.2f;
    // 10.
    const auto t = static_cast<int64_t>(f);
    j->job_security = saturate16(j->job_security + t);
    j->supporter_confidence = saturate16(j->supporter_confidence + t);
    j->supporter_mood = moved(j->supporter_mood, static_cast<int64_t>(f * 1.25));
    j->league_mood = moved(j->league_mood, t);

    // 11. The table against the season's range.
    if (s.L != s.U && !(j->flags & JOB_NEW_MANAGER)) {
      // Scales places to a 22-team table: 20 teams give 1.1, raised to about 1.15 by the power
      // below. A club too big for a strong division gets a further factor, for example 1.8 at
      // reputation 7000 in a division of 10.
      double w = s.n > 0 ? 22.0 / s.n : 1;
      if (dr >= 10 && 500 * dr < R) w *= ((R - 500 * dr) + (R - 5000)) * 0.0002 + 1;
      w = std::pow(w, 1.5);
      // An unusable patience is read as 10 here without being written back.
      const int p = chairman && chairman->patience >= 1 && chairman->patience <= 20 ? chairman->patience : 10;
      int64_t h = 0;
      if (s.U < s.P) {
        if (!(j->flags & JOB_POSITION_REVIEW_1)) {
          // The flag makes the full 750 a single event that passes through the weights below.
          // Later reviews in the same state add 750 directly, and only while confidence is under
          // 4000. The flag also stops the reputation and finance steps at the end.
          j->flags |= JOB_POSITION_REVIEW_1;
          h = 750;
        } else if (j->job_security < 4000) {
          j->job_security = saturate16(j->job_security + 750);
        }
      } else if (s.L > s.P) {
        if (!(j->flags & JOB_POSITION_REVIEW_2)) {
          // The mirror case: one weighted fall of 750, after which confidence is pulled down
          // directly while it stands above 6500.
          j->flags |= JOB_POSITION_REVIEW_2;
          h = -750;
        } else if (j->job_security > 6500) {
          j->job_security = saturate16(j->job_security - 750);
        }
      } else if (s.g <= 4) {
        // With four games or fewer the table says little, so the steps stay tiny.
        h = s.Q < s.P ? 5 : s.Q == s.P ? 1 : -5;
      } else {
        inseason_stories(club, s, j);
        // A draw against the patience, or one in ten without a chairman.
        auto spared = [&]() { return chairman ? review_draw(p) != 0 : review_draw(10) != 0; };
        // Sets the confidence outright and cancels the pending change, so the weights further down
        // have nothing left to act on. It serves as a ceiling too: some calls below bring a high
        // confidence down to the given value.
        auto raise_to = [&](int floor) { j->job_security = static_cast<int16_t>(floor); h = 0; };
        if (s.Q < s.P) {
          const int d = s.P - s.Q;
          // Four places better gives 40 with a floor of 4275; five gives 115 with a floor of 6500.
          // When the floor applies it replaces the gain.
          if (d <= 4) {
            h = 10 * d;
            if (j->job_security < 4275) raise_to(4275);
          } else {
            h = 15 * d + 40;
            if (j->job_security < 6500) raise_to(6500);
          }
        } else if (s.Q == s.P) {
          h = 5;
          if (j->job_security < 4275 && spared()) raise_to(4275);
        } else {
          // The shortfall in scaled places: P 8 and Q 12 with w at 1.15 give -4.6, cut to -4.
          int r = static_cast<int>(s.P * w - s.Q * w);
          // Limits the shortfall early in the season. After 5 games r cannot be below -6, after 10
          // not below -16.
          r = std::max(r, 2 * (2 - s.g));
          // With these expectation bits, a place inside the playoff positions cancels the
          // shortfall. The 0x8 case lifts the board to at least 6500 as well.
          if ((j->expectation & 0x6) && r < 0 && s.po > 0 && s.Q <= s.po) {
            r = 0;
          } else if ((j->expectation & 0x8) && r < 0 && s.po > 0 && s.Q <= s.po) {
            r = 0;
            j->job_security = std::max<int16_t>(+j->job_security, 6500);
          }
          const int half = p / 2;
          // Read after the possible lift to 6500 above, so the bands below judge the updated
          // confidence.
          const int js = j->job_security;
          if (r >= -2) {
            h = -5;
            if (js > 9500) {
              // Very high confidence survives until enough games are played, and a patient
              // chairman waits longer. With patience 10 and r at -1 the ceiling comes at 5 - 2 +
              // 10 = 13 games; until then the small fall applies.
              if (chairman && s.g >= half + 2 * r + 10) raise_to(9500);
            } else if (js < 4275 && spared()) {
              raise_to(4275);
            }
          } else if (r >= -4) {
            // Gives -55 for three places and -65 for four.
            h = 10 * r - 25;
            if (js > 6500) {
              if (chairman && s.g >= half + r + 12) raise_to(6500);
            } else if (js < 3500 && spared()) {
              raise_to(3500);
            }
          } else {
            // The two slopes run on from each other: r of -5 gives -65, -9 gives -165 and -10
            // gives -195.
            h = r >= -9 ? 25 * r + 60 : 30 * r + 105;
            if (js > 6500) {
              if (chairman && s.g >= half + 10) raise_to(6500);
            } else if (js > 4275) {
              if (chairman && s.g >= half + 15) raise_to(4275);
            } else if (r >= -9) {
              if (js < 3000 && spared()) raise_to(3000);
            } else if (js < 3500) {
              bool lifted = false;
              if (chairman) {
                const int a = review_draw(p);
                // After the heaviest shortfalls the rescue needs a draw on the patience to beat a
                // draw on 30, so it favours patient chairmen.
                lifted = a > review_draw(30) + 1;
              } else {
                lifted = review_draw(5) == 0;
              }
              if (lifted) raise_to(3500);
            }
          }
        }
      }
      // e-i. The change's weights, then it is applied.
      h = review_times(h, std::clamp(dr * 0.1, 0.5, 2.0));
      if (R > 5000 && R > 400 * dr) {
        const double x = s.P * w - s.Q * w;
        // For a big club with P near the top but Q well behind, the deeper of two falls is taken.
        // With w at 1, h at -90 and six places short after 30 games, that is the lower of -180 and
        // -270.
        if (x < -4 && s.P < 5 / w && h < 0) h = static_cast<int64_t>(std::min<double>(2.0 * h, s.g * x * 1.5));
      }
      // Patience and overspending multiply one after the other, so an impatient chairman at an
      // overspending club deepens a fall twice.
      if (chairman && h < 0) h = review_times(h, patience_weight(chairman, 3));
      if (j->net_spending > j->spending_allowance) {
        if (h < 0) h = review_times(h, overspend_weight(j, 3));
        j->sales_mood = moved(j->sales_mood, -75);
      } else if (h > 0) {
        // Staying within the allowance adds a twentieth to a gain: 40 becomes 42.
        h = review_times(h, 1.05);
        j->sales_mood = moved(j->sales_mood, 5);
      }
      if (h < 0) {
        if (club->status != CLUB_PROFESSIONAL) h = review_times(h, 0.75);
        if (is_home_nations_minnow(club)) h = review_times(h, 0.75);
      }
      if (club->european_comp >= 0 && h < 0) {
        // A club still in European competition takes a quarter of the fall, the same for both
        // confidences: -100 costs 25. In the other branch the supporters move by slightly more
        // than the board.
        const int64_t fall = review_times(h, -0.25);
        j->job_security = saturate16(j->job_security - fall);
        j->supporter_confidence = saturate16(j->supporter_confidence - fall);
      } else {
        j->job_security = saturate16(j->job_security + h);
        j->supporter_confidence = saturate16(j->supporter_confidence + review_times(h, 1.05));
      }
    }
  }

  // 12. Playing abroad keeps a manager in his job.
  if (club->european_comp >= 0 && !is_key_record(idx::INTER_TOTO_CUP, club->european_comp)) {
    // The floor drops to 4275 when the 0x400 expectation is set and the poor position has been
    // flagged.
    const int floor = (j->expectation & 0x400) && (j->flags & JOB_POSITION_REVIEW_2) ? 4275 : 6500;
    j->job_security = std::max<int16_t>(+j->job_security, static_cast<int16_t>(floor));
  }

  // 13. The confidences into their range and the likes and dislikes.
  j->job_security = within_confidence(j->job_security);
  // Runs after the European floor, so a disliked manager is held to 3000 even there. The
  // reputation step below reads the confidence after these limits.
  if (chairman_person && is_disliked_person(m, chairman_person))
    j->job_security = std::min<int16_t>(+j->job_security, 3000);
  else if (chairman_person && is_favourite_person(m, chairman_person))
    j->job_security = std::max<int16_t>(+j->job_security, 7000);
  j->supporter_confidence = within_confidence(j->supporter_confidence);
  if (is_club_disliked_staff(m, club))
    j->supporter_confidence = std::min<int16_t>(+j->supporter_confidence, 3000);
  else if (is_club_favoured_staff(m, club))
    j->supporter_confidence = std::max<int16_t>(+j->supporter_confidence, 7000);

  // 14-15. While the position review has spoken, or the manager is new, neither his
  // standing nor the finances move the board.
  if (j->flags & (JOB_NEW_MANAGER | JOB_POSITION_REVIEW_1 | JOB_POSITION_REVIEW_2)) return;
  int64_t d = j->job_security - before;
  // Falls reach the reputations reduced: -400 becomes -125 at reputation 8000 and -200 at 5000 or
  // less. Gains pass in full.
  if (d < 0) d = R > 5000 ? d * 2500 / R : review_times(d, 0.5);
  const int c = mnp->current_reputation, hm = mnp->home_reputation, wd = mnp->world_reputation;
  // The targets are kept near the club's own reputation. At a club of 8000 a manager on 4000 aims
  // for at least 5000 even with no change this week.
  const int64_t tc = std::clamp<int64_t>(c + d, std::max(1, R - 3000), std::min(10000, R + 3000));
  const int64_t th = std::clamp<int64_t>(hm + d, std::max(1, R - 3000), std::min(10000, R + 3000));
  const int64_t tw = std::clamp<int64_t>(wd + d, std::max(1, R - 5000), std::min(10000, R + 1000));
  // The divisor sets how slowly a value moves: 3 up to 6999, then 5 at 8000, so high reputations
  // change more gradually.
  auto divisor = [](int v) { return std::max(v / 1000 + 16, 22) - 19; };
  // Guards the averages below against division by zero.
  auto nonzero = [](int v) { return v == 0 ? 1 : v; };
  const int nc = nonzero(divisor(c));
  // Abroad, the club's size sets the pace of the home reputation: 23 - 8000 / 500 is 7, while a
  // club of 4000 gives a slower 15.
  const int nh = nonzero(club->nation != m->nationality ? 23 - R / 500 : divisor(hm));
  const int nw = nonzero(national ? divisor(wd) : 23 - R / 500);
  // A weighted average of old value and target: 4000 with divisor 3 and target 5000 gives 4333.
  int64_t ac = (int64_t{c} * (nc - 1) + tc) / nc;
  int64_t ah = (int64_t{hm} * (nh - 1) + th) / nh;
  int64_t aw = (int64_t{wd} * (nw - 1) + tw) / nw;
  // The permitted step shrinks as the reputation grows. At 4000 the factor is 1.6, so the current
  // reputation may lose 400 or gain 480 in one review.
  auto step = [](int x) { return 2 - x * 0.0001; };
  auto bound = [](int64_t v, int x, double down, double up) {
    return std::clamp<int64_t>(v, static_cast<int64_t>(x - down), static_cast<int64_t>(x + up));
  };
  ac = bound(ac, c, 250 * step(c), 300 * step(c));
  ah = bound(ah, hm, 250 * step(hm), 375 * step(hm));
  aw = bound(aw, wd, 500 * step(wd), 500 * step(wd));
  const int cap = std::clamp(reviewed_league ? std::max(R, 50 * dr) : R, 5000, 10000);
  // Taking the larger of the cap and the present value means a manager already above the cap is
  // stopped from rising but not dragged down to it.
  ah = std::max<int64_t>(std::min<int64_t>(ah, std::max(cap, hm)), 1);
  ac = std::max<int64_t>(std::min<int64_t>(ac, std::max(cap, c)), 1);
  aw = std::max<int64_t>(std::min<int64_t>(aw, std::max(std::clamp(cap * 2 / 3, 3000, 10000), wd)), 1);
  // Half of the computed move is applied, so 4000 heading for 4333 becomes 4166.
  mnp->current_reputation = static_cast<int16_t>(ac / 2 + c / 2);
  mnp->home_reputation = static_cast<int16_t>(ah / 2 + hm / 2);
  mnp->world_reputation = static_cast<int16_t>(aw / 2 + wd / 2);

  const CLUB_FINANCE* ledger = !national && finance ? finance->get_club_finance(club) : nullptr;
  if (!ledger) return;
  // The state now is compared with the one recorded in the job at the start, so the manager
  // answers for the change rather than for what he inherited.
  const int s = ledger->financial_status(), s0 = j->start_finance_state;
  const bool small = R < 3500, graded = club->status_level != 0;
  // Both stay zero when a healthy state is no better than the starting one.
  int security = 0, mood = 0;
  switch (s) {
    case 2: if (s0 < 2) security = mood = small ? 35 : 15; break;
    case 1: if (s0 < 1) security = mood = small ? 30 : 10; break;
    case 0:
      if (s0 < 0)
        security = mood = small ? 25 : 5;
      else if (s0 > 0)
        security = mood = -5;
      break;
    case -1:
      // Taking over a club already in the red and standing at -1 earns a small credit; letting a
      // club slip there costs confidence, more when status_level is set.
      if (s0 < 0) {
        security = mood = 5;
      } else {
        security = graded ? -50 : -25;
        mood = graded ? -125 : -50;
      }
      break;
    case -2:
      if (s0 == -2) {
        security = mood = 5;
      } else {
        security = graded ? -75 : -50;
        mood = graded ? -175 : -75;
      }
      break;
    default:
      // An unknown state returns before the two lines below, leaving confidence and mood as they
      // were.
      report_failure(kReviewSource, __LINE__);
      return;
  }
  // The range is enforced again because this change comes after the earlier limits.
  j->job_security = within_confidence(j->job_security + security);
  j->results_mood = moved(j->results_mood, mood);
}

