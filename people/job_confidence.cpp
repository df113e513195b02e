// The boards' judgement: confidence after every played match, each season's expectations,
// and the job market's news items.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "club/finance.h"
#include "comp/club_standing.h"
#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/league.h"
#include "comp/stadium.h"
#include "comp/uefa_seeding.h"
#include "contracts/fine.h"
#include "database/person_names.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nationality.h"
#include "match/match_record.h"
#include "news/record_entries.h"
#include "database/favourites.h"
#include "database/staff_contract.h"
#include "news/media.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/staff_records.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

int chairman_patience(const CLUB* club);

namespace {

int draw(int n) { return get_random(n); }
// The product is cut towards zero by the cast, so times(-15, 0.5) gives -7 and not -8. Small
// scores therefore shrink to 0 from either side.
int64_t times(int64_t v, double f) { return static_cast<int64_t>(static_cast<double>(v) * f); }
// The confidences stay within 1 to 10000. The argument is 64 bits wide so that a sum beyond the
// range of int16_t is clamped first and narrowed afterwards.
int16_t clamp_confidence(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, 1, 10000)); }
// True from the start date itself onwards. While the world is played forward to that date it is
// false, which keeps most news and the national dismissals below from going out.
bool started() { return !current_date.is_before(game_start_date); }
bool seat_person(const STAFF* p) { return p && is_seat_index(p->id); }

// The minute fields are unsigned bytes in which 255 stands for "did not happen". Read as signed,
// 255 becomes -1 while real minutes up to 127 stay as they are, so a test for >= 0 tells whether
// the event took place.
int signed_minute(uint8_t b) { return static_cast<int8_t>(b); }

// Minutes each listed player of the side was on the pitch, and the minutes lost to
// substitutions (L).
struct SIDE_MINUTES {
  int minutes[SHEET_ENTRIES] = {};
  int lost = 0;
};

// In a 90 minute match a starter taken off at 60 gets 60 minutes and adds 30 to lost, and the man
// who came on for him at 60 gets 30. update_confidence uses the minutes as weights for ratings and
// reputations. A record without a length counts as 90 minutes.
SIDE_MINUTES side_minutes(const MATCH_RECORD& s, const TEAM_SHEET& sheet) {
  SIDE_MINUTES out;
  const int length = s.minute > 0 ? s.minute : 90;
  for (int i = 0; i < SHEET_ENTRIES; ++i) {
    const TEAM_SHEET_ENTRY& e = sheet.entries[i];
    if (e.person < 0) continue;
    // A quick match is not followed minute by minute here: the starters count for the full 90, the
    // substitutes for nothing, and lost stays 0.
    if (s.quick) {
      out.minutes[i] = i < SHEET_STARTERS ? 90 : 0;
      continue;
    }
    int end = length;
    // A substitution is looked at before a sending-off, so it decides the end when both are set. A
    // sending-off shortens the man's own minutes but adds nothing to lost, which counts
    // substitutions alone.
    if (signed_minute(e.minute_off) >= 0)
      end = e.minute_off;
    else if (signed_minute(e.minute_sent_off) >= 0)
      end = e.minute_sent_off;
    // A substitute without a minute_on keeps his 0 minutes. The floor at 0 guards against an end
    // that lies before the minute he came on.
    if (i < SHEET_STARTERS)
      out.minutes[i] = end;
    else if (signed_minute(e.minute_on) >= 0)
      out.minutes[i] = std::max(end - e.minute_on, 0);
    if (signed_minute(e.minute_off) >= 0) out.lost += length - e.minute_off;
  }
  return out;
}

}  // namespace

// Each side is judged on its own, and a club without a manager is passed over. The record may be
// null: update_confidence then works from the score and the reputations. The counter goes up once
// per fixture, not once per side.
void MANAGER_MANAGER::after_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  // A simulated match carries competition -2.
  if (!fixture || fixture->comp_id == -2 || !fixture->is_played()) return;
  ++matches_judged_;
  const CLUB* home = club_at(fixture->home_id);
  const CLUB* away = club_at(fixture->away_id);
  if (home && club_manager(home)) update_confidence(home, fixture, record, 1);
  if (away && club_manager(away)) update_confidence(away, fixture, record, 0);
}

// Judges the match for club k, with h non-zero when k was at home. Venue, performance, opposition,
// result, tie and occasion add up in n; d gathers how much the match matters. Their product b
// gives the reaction grade and then moves the four confidences. The reactions and protest chances
// in between still see the confidences from before the match, so the order of the blocks matters.
void MANAGER_MANAGER::update_confidence(const CLUB* k, const FIXTURE* f, const MATCH_RECORD* s, int h) {
  MANAGER_JOB* j = job(k);
  const CLUB* o = club_at(h ? f->away_id : f->home_id);
  if (!j || !o) return;
  const COMP_RECORD* record = comp_at(f->comp_id);
  COMP* comp = comp_object(f->comp_id);
  const bool continental = f->kind == 8;
  const bool own_division = record && k->division == f->comp_id;
  // d is the weight of the match and q the weight of the players' ratings. These starting values
  // hold for branches that set nothing else; q changes for a match of the club's own division
  // alone.
  double d = 1, q = 0.5;
  if (!record)
    d = 0.01;
  else if (comp && !comp->is_team_still_in(k))
    d = 0.2;
  else if (FRIENDLY::is_friendly(record))
    d = is_national_team_index(f->home_id) ? 0.67 : 0.05;
  else if (own_division) {
    d = 1;
    // The players' ratings count for more in a stronger division: a reputation of 10 gives q =
    // 0.87, one of 5 gives 0.57.
    q = record->reputation * 0.06 + 0.27;
  } else {
    // The competition's reputation times 500 is on the club's scale, and the further apart the two
    // are, the less the match weighs. A competition of 12 (6000) and a club of 4500 give 1 - 1500
    // / 15000 = 0.9. The continental and round factors then multiply on top of this.
    d = 1 - std::abs(record->reputation * 500 - k->reputation) / 15000.0;
    if (continental) d *= 1.25;
    switch (f->round_code) {
      case 120: d *= 1.25; break;
      case 130: d *= 1.5; break;
      case 140: d *= 0.75; break;
      case 150:
      case 160: d *= 2; break;
      default: break;
    }
  }

  // Venue.
  int n = 0;
  const STADIUM* venue = stadium_at(f->stadium_id);
  if (!is_national_team(k)) {
    // Playing at home takes 20 off the score, because more is expected there, and playing at the
    // opponent's ground adds 20, or 30 abroad. The test for >= 0 keeps two missing stadiums, both
    // negative, from passing as the same ground. A neutral ground leaves n at 0.
    if (f->stadium_id >= 0 && f->stadium_id == k->stadium)
      n = -20;
    else if (f->stadium_id >= 0 && f->stadium_id == o->stadium)
      n = o->nation != k->nation ? 30 : 20;
  } else {
    // For a national team any city of its own nation counts as home, not just its own stadium.
    // Home is tested first, so a match between two sides of one nation counts as a home match
    // there.
    const CITY* city = venue ? city_at(venue->city) : nullptr;
    if ((city && city->nation == k->nation) || (f->stadium_id >= 0 && f->stadium_id == k->stadium))
      n = -20;
    else if ((f->stadium_id >= 0 && f->stadium_id == o->stadium) || (city && city->nation == o->nation))
      n = 20;
  }

  // Performance and opposition. The side's two team ratings are not recorded: 10 each.
  int e;
  if (s) {
    const TEAM_SHEET& own = s->sheets[h ? 0 : 1];
    const TEAM_SHEET& other = s->sheets[h ? 1 : 0];
    const SIDE_MINUTES mine = side_minutes(*s, own);
    double weighted = 0, minutes = 0;
    for (int i = 0; i < SHEET_ENTRIES; ++i) {
      weighted += static_cast<double>(mine.minutes[i]) * own.entries[i].rating;
      minutes += mine.minutes[i];
    }
    const double r = minutes > 0 ? weighted / minutes : q;
    // A minute-weighted rating of 7.0 with 30 minutes lost to substitutions gives (7.0 + 0.2 +
    // 0.1) * 67 - 470 = 19.1, and with q = 0.5 adds 9. Without substitutions the break-even
    // average is about 6.9; anything lower takes points away.
    n += static_cast<int>(static_cast<int64_t>(q * ((r + mine.lost / 150.0 + 0.1) * 67 - 470)));
    const SIDE_MINUTES theirs = side_minutes(*s, other);
    double rep = 0, rep_minutes = 0;
    const NATION* k_nation = nation_of(k);
    for (int i = 0; i < SHEET_ENTRIES; ++i) {
      const STAFF* p = staff_at(other.entries[i].person);
      const PLAYER* pd = player_data_of(p);
      if (!pd || theirs.minutes[i] <= 0) continue;
      int value = pd->world_reputation;
      // An opponent counts by the reputation that suits k's view of him: the current one within
      // the same nation, the home one when he is of k's nationality or does not count as foreign
      // there, and the world one otherwise.
      if (k->nation == o->nation)
        value = pd->current_reputation;
      else if (p->nationality == k->nation || !is_foreign_in_nation(p, k_nation, 1))
        value = pd->home_reputation;
      rep += static_cast<double>(theirs.minutes[i]) * value;
      rep_minutes += theirs.minutes[i];
    }
    // Nobody of theirs on the pitch: their club's standing stands for them.
    const int g = rep_minutes > 0 ? static_cast<int>(rep / rep_minutes) : o->reputation;
    // Half of the opposition's strength is the men who played and half the club's standing. Men
    // worth 6000 from a club of 5000 against a club of 4500 give (5500 - 4500) / 40 = 25, a bonus
    // for facing a stronger side. A weaker opponent gives a negative e.
    e = ((g + o->reputation) / 2 - k->reputation) / 40;
  } else {
    e = (o->reputation - k->reputation) / 35;
  }
  // Besides limiting the bonus itself, this keeps e / 10 between -10 and 10, so the value of a
  // goal below stays between 10 and 30 and cannot change its sign.
  e = std::clamp(e, -100, 100);
  n += e;

  // Result.
  const bool extra = f->home_goals_aet != 255;
  const int home_goals = extra ? f->home_goals_aet : f->home_goals;
  const int away_goals = extra ? f->away_goals_aet : f->away_goals;
  const int fg = h ? home_goals : away_goals;
  const int ag = h ? away_goals : home_goals;
  uint16_t grade = 0;
  // Each goal of the margin is worth 20, shifted by the opposition. With e = 50 a two-goal win
  // adds 2 * 25 = 50 while a two-goal defeat costs 2 * 15 = 30. Against a much weaker side, with e
  // = -50, it is the other way round: 30 gained or 50 lost.
  if (fg > ag) {
    grade |= 0x800;
    n += (fg - ag) * (e / 10 + 20);
  } else if (fg < ag) {
    grade |= 0x1000;
    n -= (ag - fg) * (20 - e / 10);
  } else {
    grade |= 0x400;
    if (continental) {
      if (!h && f->stage_code >= 1055 && f->stage_code <= 1062) n += 15;
      static constexpr int kRounds[] = {123, 124, 133, 134, 153, 154};
      // In these rounds a draw is read by the goals the visitors scored: a 1-1 adds 10 for the
      // away side and takes 5 from the home side, and a 0-0 changes nothing.
      if (std::find(std::begin(kRounds), std::end(kRounds), f->round_code) != std::end(kRounds))
        n += h ? -5 * ag : 10 * fg;
    }
  }

  // Ties.
  int tie = 0;  // 1 through, -1 out
  // 255 means there is no aggregate to compare, and tie stays 0. A lead on aggregate is worth 20
  // and one on penalties 10. When both are level and rule flag 0x4 is set, nobody is named as
  // through, so neither tie bit goes into the grade.
  if (f->home_aggregate != 255) {
    const int mine = h ? f->home_aggregate : f->away_aggregate;
    const int theirs = h ? f->away_aggregate : f->home_aggregate;
    if (mine != theirs) {
      tie = mine > theirs ? 1 : -1;
      n += 20 * tie;
    } else if (f->home_penalties != f->away_penalties) {
      const int pm = h ? f->home_penalties : f->away_penalties;
      const int pt = h ? f->away_penalties : f->home_penalties;
      tie = pm > pt ? 1 : -1;
      n += 10 * tie;
    } else if (!(f->tie_rules & 0x4)) {
      const bool home_through = f->away_goals >= f->home_aggregate - f->home_goals;
      tie = (home_through == (h != 0)) ? 1 : -1;
      n += 15 * tie;
    }
    grade |= tie > 0 ? 0x200 : tie < 0 ? 0x100 : 0;
  }

  // Occasion.
  const STADIUM* ks = stadium_at(k->stadium);
  const STADIUM* os = stadium_at(o->stadium);
  const CITY* kc = ks ? city_at(ks->city) : nullptr;
  const CITY* oc = os ? city_at(os->city) : nullptr;
  const bool rival = is_rival(k, o);
  bool derby = false, important = false;
  // Two clubs of one city play a derby when they are rivals and an important match when they are
  // not. The check for >= 0 keeps stadiums without a city from counting as neighbours.
  if (ks && os && ks->city == os->city && ks->city >= 0) {
    derby = rival;
    important = !rival;
  } else if (rival) {
    important = true;
    // Rivals from different cities are marked important and, when near enough, also a derby. The
    // derby is tested first below, so such a match gets the derby's weight and bit and not both.
    derby = kc && oc && city_distance(kc, oc) * 55 <= 25;
  } else if (get_key_league_match_kind(k, o) != 0) {
    important = true;
  }
  if (derby) {
    grade |= 0x40;
    d *= 2.25;
    if (fg != ag) n += fg > ag ? 12 : -12;
  } else if (important) {
    grade |= 0x80;
    d *= 1.5;
    if (fg != ag) n += fg > ag ? 5 : -5;
  }

  double w = d;
  // The second national team is asked about first, so that its matches weigh half and do not go on
  // to the doubling meant for the other national sides.
  if (is_second_national_team(k))
    w /= 2;
  else if (is_national_team(k))
    w *= 2;
  if (continental) {
    // Bit 0x400 is put into the expectation by reset_club_expectations when the club stands high
    // in its continental competition. A bad night then costs more: with d = 1 and n = -40 the
    // score becomes -60 and b = -120, where a club without the bit ends at -60.
    if (j->expectation & 0x400) {
      w *= 2;
      if (n < 0) n = static_cast<int>(times(n, 1.5));
    } else {
      w *= 1.5;
    }
  }
  auto b = static_cast<int16_t>(times(n, w));
  // The result may not be turned round by the other factors at full strength. A win that still
  // scores -30 counts as -10, and the next line likewise halves a score whose sign goes against
  // the tie: a win worth 60 that does not save the tie counts as 30.
  if ((fg > ag && b < 0) || (fg < ag && b > 0)) b = static_cast<int16_t>(b / 3);
  if ((tie > 0 && b < 0) || (tie < 0 && b > 0)) b = static_cast<int16_t>(b / 2);
  last_confidence_score_ = b;

  // The reaction grade by the size of the result and the manager's security.
  const int security = j->job_security;
  // Margins of six goals or more are graded first, whatever b is. The tests run from strong to
  // weak, so a missed security condition falls to a milder grade: b = -130 gives 0x1 at a security
  // of 4000, 0x2 at 5000 and 0x4 at 7000. On the good side b = 130 gives 0x8 at 7000 but 0x20 at
  // 5000. At most one of these bits is set.
  if (ag - fg >= 6)
    grade |= security >= 4275 ? 0x2 : 0x1;
  else if (fg - ag >= 6)
    grade |= 0x8;
  else if (b < -120 && security < 4275)
    grade |= 0x1;
  else if (b < -75 && security < 6500)
    grade |= 0x2;
  else if (b < -30)
    grade |= 0x4;
  else if (b > 120 && security > 6500)
    grade |= 0x8;
  else if (b > 75)
    grade |= 0x20;
  else if (b > 30)
    grade |= 0x10;
  last_confidence_grade_ = grade;

  // The board's words on the match, softened by his security, for a human manager.
  // The same rules flags as the tie above: the word at +77 holds the substitute counts.
  const bool quiet = (f->tie_rules & (0x10 | 0x800 | 0x2000)) != 0;
  BOARD_REACTION dry;
  dry.club = k;
  dry.opponent = o;
  dry.competition = record ? f->comp_id : -1;
  dry.flags = grade;
  dry.goals = fg;
  dry.goals_against = ag;
  // The grade itself, before any softening, is put to board_match_reaction_body, and news goes out
  // only when that answers non-zero. The softened copy is for the news item;
  // last_confidence_grade_ keeps the real grade.
  if (!quiet && board_match_reaction_body(dry, nullptr) && club_has_human_manager(k)) {
    uint16_t told = grade;
    // A secure manager hears milder blame: a six-goal defeat graded 0x2 is told as 0x4 at a
    // security of 7000. A less secure one hears cooler praise: a six-goal win graded 0x8 is told
    // as 0x20 at 5000.
    if (security > 6750) {
      if (told & 0x1)
        told = static_cast<uint16_t>((told & ~0x1) | 0x4);
      else if (told & 0x2)
        told = static_cast<uint16_t>((told & ~0x2) | 0x4);
    } else if (security > 5250) {
      if (told & 0x1) told = static_cast<uint16_t>((told & ~0x1) | 0x2);
    } else if (told & 0x8) {
      told = static_cast<uint16_t>((told & ~0x8) | 0x20);
    }
    const int mine = h ? f->home_aggregate : f->away_aggregate;
    const int theirs = h ? f->away_aggregate : f->home_aggregate;
    announce_board_match_reaction(k, o, f, told, fg, ag, mine, theirs);
  }

  // Supporters' protest story.
  if (!(grade & (0x800 | 0x200)) && !quiet && is_club_of_note(k)) {
    const int support = j->supporter_confidence;
    bool protest = false;
    // Support is judged with ten times this match's score added before the real change is made
    // below. With support 3000 and b = -100 the sum is 2000, under 2200, so the second test brings
    // a protest whenever draw(120) gives less than 70. The first test needs a worse score but
    // accepts a higher support.
    if (b < -90 - draw(90) && support + 10 * b < 4000 - draw(2000))
      protest = true;
    else if (b < -30 - draw(120) && support + 10 * b < 2200)
      protest = true;
    if (protest) {
      if (media) media->club_story(k, '=', nullptr, f, 0, 0);
      j->supporter_mood = static_cast<int16_t>(j->supporter_mood - 250);
    }
  }

  // A good night abroad in the continental competition makes the press.
  if (continental && record && f->comp_id == k->european_comp && !is_key_record(idx::INTER_TOTO_CUP, f->comp_id) &&
      !(f->round_code >= 150 && f->round_code <= 159) && tie >= 0 && comp && comp->stats) {
    const COMP_STATS_TEAM* entry = comp->stats->find_team(k);
    const int p = entry ? entry->position : 0;
    // The higher the club stands, the smaller the score that makes a story: first place needs b
    // above 50, fourth above 58 and eighth above 82. A position of 0, used when the club is not in
    // the table, gives no story.
    if (p >= 1 && p <= 8 && b > p * p / 2 + 50 && media) media->club_story(k, '\\', nullptr, f, 0, 0);
  }

  // The supporters react most and the general confidence least: b = 100 moves security by 70, the
  // players by 50, the supporters by 115 and the general confidence by 20, each held within 1 to
  // 10000.
  j->job_security = clamp_confidence(j->job_security + times(b, 0.7));
  j->player_confidence = clamp_confidence(j->player_confidence + times(b, 0.5));
  j->supporter_confidence = clamp_confidence(j->supporter_confidence + times(b, 1.15));
  j->general_confidence = clamp_confidence(j->general_confidence + times(b, 0.2));

  // A good cup run protects the manager.
  auto at_least = [](int16_t v, int floor) { return static_cast<int16_t>(std::max<int>(v, floor)); };
  if (b > 0 && club_manager(k) && record && record->reputation > 5) {
    const int rc = f->round_code;
    // In a competition bigger than the club the protection is stronger. For a club of 5000 and a
    // competition of 14 (7000), rounds 120 and 130 lift both values to at least 6500 and round 150
    // to 8500. Other rounds outside the own division give the lower floors, but not to a club of
    // 3750 or more unless the competition is continental.
    if (record->reputation * 500 > k->reputation) {
      if (rc == 120 || rc == 130) {
        j->job_security = at_least(j->job_security, 6500);
        j->supporter_confidence = at_least(j->supporter_confidence, 6500);
      } else if (rc == 150) {
        j->job_security = at_least(j->job_security, 8500);
        j->supporter_confidence = at_least(j->supporter_confidence, 8500);
      } else if (!own_division && !(k->reputation >= 3750 && !continental)) {
        j->job_security = at_least(j->job_security, 4275);
        j->supporter_confidence = at_least(j->supporter_confidence, 6500);
      }
    } else if (rc == 130 || rc == 150) {
      j->job_security = at_least(j->job_security, 6500);
      j->supporter_confidence = at_least(j->supporter_confidence, 6500);
    } else if (!own_division && (rc == 120 || continental)) {
      j->job_security = at_least(j->job_security, 4275);
      j->supporter_confidence = at_least(j->supporter_confidence, 4275);
    }
  }
  if (b < 0 && record && f->round_code == 150 && f->kind == 5 && (j->expectation & 0x4)) {
    // Drops a value to the next lower step: 6000 becomes 4275, 4000 becomes 3500, and 3500 or less
    // stays as it is. This applies when a club that was expected to finish in the top places (0x4)
    // scores badly in round 150.
    auto cut = [](int16_t v) { return static_cast<int16_t>(v > 4275 ? 4275 : v > 3500 ? 3500 : v); };
    j->job_security = cut(j->job_security);
    j->supporter_confidence = cut(j->supporter_confidence);
  }
  // This has to come after the confidences have moved, since it tests the supporters' new value.
  if (club_manager(k) && b < -75 && j->supporter_confidence < 3000) announce_supporter_protest(k);
  // Outside the own division a score of 0 or more does not put the job in question, and round 160
  // does not either. A league match leads to consider_sacking even after a good result, because
  // earlier damage may still stand.
  if ((!own_division && b >= 0) || f->round_code == 160) return;
  consider_sacking(k);
}

// ---- season expectations -------------------------------------------------------------------

void MANAGER_MANAGER::reset_club_expectations(const CLUB* club_in, int announce) {
  if (!club_in) return;
  ++expectations_reset_;
  CLUB* club = club_at(club_in->id);
  MANAGER_JOB* j = job(club);
  if (!club || !j) return;
  j->expectation = 0;
  j->expected_position = 0;
  j->spending_allowance = static_cast<double>(int64_t{club->reputation} * club->reputation) * 0.25;
  j->net_spending *= 0.25;
  j->fa_requests_made = 0;
  STAFF* m = club_manager(club);
  const bool national = is_national_team(club);
  int days = 0;
  if (!(j->flags & JOB_NEW_MANAGER) && m && !national) {
    // Worked out for a club manager who is not new. For a new one days stays 0, so further down he
    // falls into the branch for less than a year in the job.
    days = current_date.days_between(m->club_job_date);
    const int patience = chairman_patience(club);
    int roll = 0;
    // A long reign with low security may end here: over ten years below 3500 with a roll of 30,
    // else over five years below 3000 with a roll of 20. The more patient the chairman, the fewer
    // draws exceed his patience. The departure is queued, so this manager is still the one the
    // rest of the method works with.
    if (days > 3650 && j->job_security < 3500)
      roll = 30;
    else if (days > 1825 && j->job_security < 3000)
      roll = 20;
    if (roll && draw(roll) > patience) departures_.push_back({1, 32, club->id});
  }
  if (national) {
    // The under-21 side grooms players whatever it plays; the senior side is set the
    // target its current competition gives it.
    if (is_second_national_team(club)) {
      if (announce) announce_fa_expectations(club, 0, -1);
    } else {
      const COMP_RECORD* record = national_teams ? national_teams->current_competition(club->nation) : nullptr;
      COMP* current = record ? comp_object(record->id) : nullptr;
      // The target can be negative, and the field is unsigned: -3 is stored as 65533.
      // assess_national_manager casts it back to int16_t before comparing, and so must any other
      // reader of a national side's word.
      j->expectation = current ? static_cast<uint16_t>(current->team_next_round(club)) : 0;
      j->expected_position = current ? record->id : -1;
      if (announce) announce_fa_expectations(club, static_cast<int16_t>(j->expectation), j->expected_position);
    }
  } else if (m) {
    COMP* league_comp = comp_object(club->division);
    LEAGUE* league = as_league_comp(league_comp);
    const NATION* n = nation_of(club);
    if (!league || !n || !nation_is_played(*n)) {
      j->expectation = 0x0010;
      if (announce) announce_board_expectations(club, j->expectation);
    } else {
      const COMP_STATS_TEAM* e = league->stats ? league->stats->find_team(club) : nullptr;
      if (!e || e->position == 0) {
        // Nothing to judge by: a respectable place, and the season's counters stay.
        j->expected_position = 8;
        j->expectation |= 0x0040;
        // The return also skips the tail, so a new manager keeps his JOB_NEW_MANAGER flag and the
        // confidences are not relaxed. The values already reset at the top of the method stay
        // reset.
        announce_board_expectations(club, j->expectation);
        return;
      }
      const int teams = league->team_count;
      int x = e->position;
      // Nobody is asked to finish last: in a league of 20, position 20 starts as 19. From here on
      // a lower x means a higher demand.
      if (x == teams) x = teams - 1;
      const CLUB_FINANCE* ledger = finance ? finance->get_club_finance(club) : nullptr;
      // A rich club expects more and a poor one less: from tenth place, status 2 asks for 7 and
      // status -2 accepts 11. Without a ledger the status counts as 0 and changes nothing. At
      // status 0 a club of 6000 needs more than 1,500,000 in funds before it asks for one place
      // more.
      switch (ledger ? ledger->financial_status() : 0) {
        case 2: x -= x > 5 ? 3 : 2; break;
        case 1: x -= x > 5 ? 2 : 1; break;
        case 0:
          if (ledger && ledger->available_transfer_funds(m, 0) > 250LL * club->reputation && x > 5) x -= 1;
          break;
        case -1:
          if (x < 5) x += 1;
          break;
        case -2: x += 1; break;
        default: break;
      }
      const COMP_RECORD* now = comp_at(club->division);
      const COMP_RECORD* before = comp_at(club->previous_division);
      // Last season's position was earned in another division, so it is moved to fit the new one.
      // After a rise 12 becomes 13 and then 15, and 4 becomes 8. After a drop 12 becomes 5, 8
      // becomes 5 and 4 becomes 2. The length of the manager's stay matters only when the division
      // has not changed.
      if (now && before && now != before) {
        if (now->reputation > before->reputation) {
          if (x > 10) x += 1;
          x += x > 5 ? 2 : 4;
        } else {
          if (x > 10)
            x -= 7;
          else if (x > 5)
            x -= 3;
          else if (x > 2)
            x -= 2;
        }
      } else if (days < 365) {
        x += 1;
      } else if (days > 1825) {
        // Both steps can apply in turn: after more than five years 12 becomes 10 and then 9, while
        // 8 becomes 7 and 5 stays.
        if (x > 10) x -= 2;
        if (x > 5) x -= 1;
      } else if (days > 1095) {
        if (x > 10) x -= 1;
      }
      // The inner max keeps the upper bound at 1 or more even for a tiny league, since std::clamp
      // needs a range whose ends are in order.
      x = std::clamp(x, 1, std::max(teams - 1, 1));
      if ((j->flags & JOB_NEW_MANAGER) && e->outcome[0] >= 1 && e->outcome[2] >= 1)
        x = std::clamp<int>(x, e->outcome[0], std::max(e->outcome[0], e->outcome[2]));
      j->expected_position = static_cast<int8_t>(x);
      // One place of each kind is assumed when there is no seeding object to ask.
      uint8_t first = 1, second = 1;
      if (uefa_seeding) uefa_seeding->get_places(n, &first, &second);
      uint16_t word = 0;
      // Here top means a division with no top places to win. The first rule that fits decides. In
      // such a division with first = 2 and second = 3, places 1 and 2 give 0x2 and 3 to 5 give
      // 0x1. With 20 teams, no play-offs and three bottom places, 6 to 10 then give 0x40, 17 and
      // below 0x20 and the rest 0x10.
      const bool top = !league->has_top_places();
      if (top && x <= first)
        word = 0x0002;
      else if (top && x <= first + second)
        word = 0x0001;
      else if (!top && x <= league->top_places)
        word = 0x0004;
      else if (league->top_playoff_places && x <= league->top_playoff_places)
        word = 0x0008;
      else if (x <= teams / 2)
        word = 0x0040;
      else if (league->has_bottom_places() && x >= teams - league->bottom_places)
        word = 0x0020;
      else
        word = league->has_bottom_places() ? 0x0010 : 0;
      if (!(j->flags & JOB_NEW_MANAGER) && top && staff_at(club->chairman) && non_player_data_of(staff_at(club->chairman))) {
        const int patience = chairman_patience(club);
        // An impatient chairman of a highly placed club wants more besides the league: patience 10
        // and an expected second place give t = 20, and a draw above that adds a bit. Each later
        // draw has a wider range, so 0x200 is easier to get than 0x80, and the chain adds one bit
        // at most.
        const int t = patience + 5 * x;
        if (draw(50) > t)
          word |= 0x0080;
        else if (draw(75) > t)
          word |= 0x0100;
        else if (draw(100) > t)
          word |= 0x0200;
        const bool intertoto = is_key_record(idx::INTER_TOTO_CUP, club->european_comp);
        COMP* cont = intertoto ? nullptr : comp_object(club->european_comp);
        const COMP_STATS_TEAM* ce = cont && cont->stats ? cont->stats->find_team(club) : nullptr;
        if (ce && ce->outcome[0] <= 1) {
          // The chairman's patience sets how high the club must stand for the continental demand:
          // patience 9 gives g = 4, so fourth or better brings bit 0x400. update_confidence then
          // weighs the club's continental matches more heavily.
          const int g = (29 - patience) / 5;
          if (ce->position <= g) {
            word |= 0x0400;
          } else if (ce->position <= g + 4) {
            word ^= 0x0080;
            word ^= 0x0200;
            word |= 0x0100;
          }
        }
      }
      j->expectation = word;
      if (announce) announce_board_expectations(club, word);
    }
  }

  // The common tail: confidences relax halfway towards the middle.
  if (j->job_security < 6500) {
    j->job_security = static_cast<int16_t>(times(j->job_security * 5 + 27500, 0.1));
    j->supporter_confidence = static_cast<int16_t>(times(j->supporter_confidence * 5 + 25000, 0.1));
    j->player_confidence = static_cast<int16_t>(times(j->player_confidence * 5 + 25000, 0.1));
    j->general_confidence = static_cast<int16_t>(times(j->general_confidence * 5 + 25000, 0.1));
  }
  const CLUB_FINANCE* ledger = finance && !national ? finance->get_club_finance(club) : nullptr;
  j->start_finance_state = static_cast<int8_t>(ledger ? ledger->financial_status() : 0);
  if (NON_PLAYER* np = non_player_data_of(m)) {
    const int rep = club->reputation;
    // A manager below his club's standing grows with the job. At a club of 6000 a current
    // reputation of 4000 gains 200 and then a tenth of what is left, ending at 4380, while a world
    // reputation of 4000 moves by a twentieth to 4100.
    if (np->current_reputation < rep) {
      np->current_reputation = static_cast<int16_t>(std::min(np->current_reputation + (rep - np->current_reputation) / 10, 10000));
      np->world_reputation = static_cast<int16_t>(std::min(np->world_reputation + (rep - np->world_reputation) / 20, 10000));
      if (np->current_reputation < rep)
        np->current_reputation = static_cast<int16_t>(np->current_reputation + (rep - np->current_reputation) / 10);
    }
  }
  if (seat_person(m) && m->loyalty < 20) ++m->loyalty;
  // Cleared here at the end because the rules above depend on the new-manager flag. Clearing it
  // earlier would give a new man the demands and the possible departure meant for an established
  // one.
  j->flags &= static_cast<uint8_t>(~(JOB_NEW_MANAGER | JOB_REQUEST_REPEAT_BLOCKED));
  j->board_requests = 0;
  j->request_flags &= static_cast<uint8_t>(~0x1F);
  j->funds_granted = 0;
  j->request_value = 0;
  j->league_mood = j->sales_mood = j->supporter_mood = 0;
  if (fine_manager) fine_manager->halve_club_count(club);
}

// ---- news --------------------------------------------------------------------------------

namespace {

// A human manager's names travel as texts: the first from `first`, the second's position in
// `position`. Texts are cut where the parameters end.
void pack_human_names(NEWS_ITEM& item, const STAFF* m, int8_t first, int8_t position) {
  if (!seat_person(m)) return;
  char first_name[PERSON_NAME_CAPACITY] = {}, second_name[PERSON_NAME_CAPACITY] = {};
  staff_name_from_indexes(m->first_name, -1, -1, first_name, PERSON_NAME_CAPACITY, 1);
  staff_name_from_indexes(-1, m->second_name, -1, second_name, PERSON_NAME_CAPACITY, 1);
  // Starting at the parameter count means that, unless set_string_param reports a free position,
  // the item is taken as full. The second name and its position are then left out, so no reader is
  // sent to a text that is not there.
  int8_t next = NEWS_PARAM_COUNT;
  item.set_string_param(first, first_name, &next);
  if (next >= NEWS_PARAM_COUNT) return;
  item.set_param(position, next);
  item.set_string_param(next, second_name, nullptr);
}

// Takes three parameters in a row, at to at + 2, which the callers have to keep free. The names
// are written as indexes, not as text.
void put_names(NEWS_ITEM& item, int at, const STAFF* p) {
  item.set_param(static_cast<int8_t>(at), p->first_name);
  item.set_param(static_cast<int8_t>(at + 1), p->second_name);
  item.set_param(static_cast<int8_t>(at + 2), p->common_name);
}

// Departures and appointments: everyone hears of a human manager's, of a national team's
// and of a big club's; the nation hears of its other clubs of note.
void send_to_job_audience(NEWS_ITEM& item, const STAFF* m, const CLUB* club) {
  if (!news) return;
  if (seat_person(m)) {
    news->add_for_all(&item);
  } else if (is_club_of_note(club)) {
    if (is_national_team(club) || club->reputation > 7250)
      news->add_for_all(&item);
    else
      news->add_for_nation(&item, nation_of(club));
  }
}

}  // namespace

void MANAGER_MANAGER::announce_departure(const STAFF* m, int kind, int role, const CLUB* club, int reasons) {
  // quiet_ is set on the working copy that offered_expectation makes, so trial runs tell nobody.
  // Kind 5 makes no news in this method or in announce_appointment.
  if (quiet_ || !started() || kind == 5 || !m || !club) return;
  NEWS_ITEM item(NEWS_MANAGER_DEPARTURE, 0);
  item.set_param(0, m->id);
  put_names(item, 1, m);
  item.set_param(4, kind);
  item.set_param(5, club->id);
  item.set_param(7, role);
  const STAFF* chairman = staff_at(club->chairman);
  item.set_param(8, chairman ? chairman->first_name : -1);
  item.set_param(9, chairman ? chairman->second_name : -1);
  item.set_param(10, chairman ? chairman->common_name : -1);
  item.set_param(11, reasons);
  pack_human_names(item, m, 13, 12);
  send_to_job_audience(item, m, club);
}

void MANAGER_MANAGER::announce_appointment(const STAFF* m, const CLUB* previous, const CLUB* club, int kind) {
  if (quiet_ || !started() || kind == 5 || !m || !club) return;
  const NATION* n = nation_of(club);
  const bool playable = n && nation_is_played(*n);
  // A national team needs its nation to be played; a club also needs a competition object for its
  // division.
  if (is_national_team(club) ? !playable : (!playable || !comp_object(club->division))) return;
  NEWS_ITEM item(NEWS_MANAGER_APPOINTMENT, 0);
  item.set_param(0, m->id);
  put_names(item, 1, m);
  item.set_param(4, previous ? previous->id : -1);
  item.set_param(5, club->id);
  item.set_param(6, kind);
  item.set_param(7, previous ? previous_job_ : 0);
  // The job stays in 7; a human's names follow from 9, the second's position in 8.
  pack_human_names(item, m, 9, 8);
  send_to_job_audience(item, m, club);
}

void MANAGER_MANAGER::send_job_rumour(const STAFF* p, const CLUB* club) {
  if (!p || !club_of(p) || draw(4) == 0 || !started() || !transfer_manager || !news) return;
  NEWS_ITEM item(NEWS_JOB_RUMOUR, 0);
  item.set_param(0, p->id);
  put_names(item, 1, p);
  item.set_param(4, p->club_job);
  item.set_param(5, p->club);
  item.set_param(6, club->id);
  item.set_param(7, draw(4));
  std::vector<const CLUB*> clubs;
  transfer_manager->find_interested_clubs(p, 82, 30, &clubs);
  // The same item goes to each interested club. The rumour is counted once per call, however many
  // clubs get it.
  for (const CLUB* c : clubs) news->add_for_club(&item, c);
  ++counts_.rumours;
}

void MANAGER_MANAGER::announce_veteran_offer(const STAFF* p, const CLUB* club) {
  if (!p || !club || !club_of(p) || !started() || !news) return;
  NEWS_ITEM item(NEWS_VETERAN_OFFER, 0);
  item.set_param(0, p->id);
  put_names(item, 1, p);
  item.set_param(4, p->club);
  item.set_param(5, club->id);
  news->add_for_club(&item, club_of(p));
}

void MANAGER_MANAGER::send_vote_of_confidence(const CLUB* club, int kind) {
  MANAGER_JOB* j = job(club);
  const STAFF* m = club_manager(club);
  if (!j || !m || !started()) return;
  // A cause is named when a confidence lies more than 500 below the job security. With security
  // 4500 the line is 4000, and supporters at 3800 are named when draw(3) gives 0. If that draw
  // fails the next group is tried, and cause 0 means none was named.
  const int t = j->job_security - 500;
  int cause = 0;
  if (j->supporter_confidence < t && draw(3) == 0)
    cause = 2;
  else if (j->player_confidence < t && draw(3) == 0)
    cause = 1;
  else if (j->general_confidence < t && draw(3) == 0)
    cause = draw(5) != 0 ? 4 : 3;
  NEWS_ITEM item(NEWS_VOTE_OF_CONFIDENCE, 0);
  item.set_param(0, m->id);
  put_names(item, 1, m);
  item.set_param(4, club->id);
  const STAFF* chairman = staff_at(club->chairman);
  item.set_param(5, chairman ? chairman->first_name : -1);
  item.set_param(6, chairman ? chairman->second_name : -1);
  item.set_param(7, chairman ? chairman->common_name : -1);
  item.set_param(8, cause);
  item.set_param(9, kind);
  item.set_param(10, chairman ? chairman->id : -1);
  if (news) {
    const COMP_RECORD* division = division_of(club);
    if (seat_person(m))
      news->add_for_all(&item);
    else if (club->reputation > 5000)
      news->add_for_nation(&item, nation_of(club));
    else if (division && !is_key_record(idx::A_LOWER_DIVISION, division->id))
      news->add_for_division(&item, division);
  }
  // The date is stored even when no audience was found for the news, so the vote counts as given.
  j->last_vote_date = current_date;
}

void MANAGER_MANAGER::send_release_reaction(const STAFF* p, const CLUB* club, int16_t flags) {
  if (!p || !club || !club_has_human_manager(club) || !started() || !news) return;
  NEWS_ITEM item(NEWS_RELEASE_REACTION, 0);
  item.set_param(0, p->id);
  put_names(item, 1, p);
  item.set_param(4, club->id);
  item.set_param(5, flags);
  news->add_for_club(&item, club);
}

// ---- the board's words after a match --------------------------------------------------------

int MANAGER_MANAGER::player_match_verdict(const STAFF* person, int32_t stored_match) {
  // Gives 1 for a mark above 7, -1 for one below and 0 for exactly 7. A man who did not start, a
  // match that is not stored and a record that cannot be read also give 0. The record is on the
  // heap, so any new way out of this method has to pass the delete.
  if (!person || !match_stats_store || stored_match < 0) return 0;
  auto* record = new MATCH_RECORD();
  int verdict = 0;
  if (match_stats_store->read_record(stored_match, record))
    for (int side = 0; side < 2; ++side)
      for (int i = 0; i < SHEET_STARTERS; ++i)
        if (record->sheets[side].entries[i].person == person->id) {
          const int mark = record->sheets[side].entries[i].rating;
          verdict = mark < 7 ? -1 : mark > 7 ? 1 : 0;
        }
  delete record;
  return verdict;
}

int MANAGER_MANAGER::judge_players_after_match(const FIXTURE* f, const CLUB* club, int32_t players[3],
                                               int32_t stored_match, int won, int* run, int* expected, int* position,
                                               int* outcome, int* league) {
  // The outputs are filled before the first return, because announce_board_match_reaction writes
  // them into its news item even when the chairman has nothing to say.
  for (int i = 0; i < 3; ++i) players[i] = -1;
  *run = *expected = *position = *outcome = *league = 0;
  MANAGER_JOB* j = job(club);
  const STAFF* chairman_person = club ? staff_at(club->chairman) : nullptr;
  const NON_PLAYER* chairman = non_player_data_of(chairman_person);
  if (!j || !f || is_national_team(club) || !chairman) return 0;
  // The more a chairman interferes, the more often his draw reaches the second one and he speaks
  // up about players. Otherwise the method ends with no names and no change to security.
  const int a = draw(chairman->interference);
  if (a < draw(10)) return 0;
  if (f->comp_id == club->division) {
    *league = 1;
    COMP* comp = comp_object(club->division);
    COMP_STATS_TEAM* e = comp && comp->stats ? comp->stats->find_team(club) : nullptr;
    if (e && e->games > 8) {
      uint8_t first = 0, second = 0, third = 0;
      comp->stats->get_team_outcome(club, &first, &second, &third);
      *outcome = first;
      *position = e->outcome[0];
      *expected = j->expected_position;
      *run = e->runs[RUN_WON].count == 2 ? 2 : e->runs[RUN_LOST].count == 2 ? -2 : 0;
    }
  }
  // The favourites who shone in a win, or the dislikes who failed in a defeat.
  STAFF* list[3] = {};
  int count = 0, named = 0;
  if (won)
    list_favourite_people(chairman_person, list, &count);
  else
    list_disliked_people(chairman_person, list, &count);
  for (int i = 0; i < count && named < 3; ++i) {
    const STAFF* p = list[i];
    const PLAYER* pd = player_data_of(p);
    const STAFF_CONTRACT* contract = main_contract_of(p);
    if (!pd || p->club_job != JOB_PLAYER || !contract || contract->club != club->id) continue;
    const int reputation = pd->current_reputation;
    // At a club of 5000 a favourite has to be under 36 and above 4250 to be praised after a win,
    // and a disliked player below 5000 to be blamed otherwise. His mark in the match must agree as
    // well.
    const bool fits = won ? p->age < 36 && reputation > club->reputation - 750 : reputation < club->reputation;
    if (fits && player_match_verdict(p, stored_match) == (won ? 1 : -1)) players[named++] = p->id;
  }
  if (named > 0) {
    const STAFF* chair = chairman_person;
    // The step is taken once, however many players are named: an ambition of 15 moves security by
    // 150. In update_confidence this happens before the match's own share is added, so the two
    // changes add up, while the grade was already settled on the earlier security.
    const int step = 10 * chair->ambition;
    j->job_security = clamp_confidence(j->job_security + (won ? step : -step));
  }
  return named;
}

void MANAGER_MANAGER::announce_board_match_reaction(const CLUB* club, const CLUB* opponent, const FIXTURE* f,
                                                    uint16_t flags, int goals, int goals_against, int value5,
                                                    int value6) {
  if (!club || !opponent || !f || !comp_at(f->comp_id) || !news) return;
  NEWS_ITEM item(NEWS_BOARD_MATCH_REACTION, 0);
  item.set_param(0, flags);
  item.set_param(1, club->id);
  item.set_param(2, opponent->id);
  item.set_param(3, goals);
  item.set_param(4, goals_against);
  item.set_param(5, value5);
  item.set_param(6, value6);
  item.set_param(7, f->match_number);
  int32_t players[3];
  int run = 0, expected = 0, position = 0, outcome = 0, league = 0;
  // A draw is passed as not won, so the chairman then looks at the players he dislikes. Besides
  // filling the item, this call can change the job security.
  judge_players_after_match(f, club, players, f->match_number, goals_against < goals, &run, &expected, &position,
                            &outcome, &league);
  for (int i = 0; i < 3; ++i) item.set_param(static_cast<int8_t>(8 + i), players[i]);
  item.set_param(11, draw(4));
  item.set_param(12, goals_against < goals ? 1 : 0);
  item.set_param(13, run);
  item.set_param(14, expected);
  item.set_param(15, position);
  item.set_param(16, outcome);
  item.set_param(17, league);
  RECORD_MATCH match{};
  make_match_record(f, club, &match);
  int at = 18;
  // The match record follows the fixed parameters, starting at 18, so a new fixed parameter must
  // not be put there without moving it.
  pack_match_record(&match, &item, &at);
  news->add_for_club(&item, club);
  ++counts_.board_reactions;
}

void MANAGER_MANAGER::announce_supporter_protest(const CLUB* club) {
  const STAFF* m = club_manager(club);
  if (!m || !started() || !news || !club_has_human_manager(club)) return;
  NEWS_ITEM item(NEWS_SUPPORTER_PROTEST, 0);
  item.set_param(0, club->id);
  item.set_param(1, m->id);
  put_names(item, 2, m);
  news->add_for_club(&item, club);
  ++counts_.supporter_protests;
}

void MANAGER_MANAGER::send_board_memo(const STAFF* m, const CLUB* his_club, const CLUB* other) {
  if (!m || !his_club || !other || !news) return;
  NEWS_ITEM item(NEWS_BOARD_MEMO, 0);
  item.set_param(0, m->id);
  item.set_param(1, his_club->id);
  item.set_param(2, other->id);
  put_names(item, 3, m);
  pack_human_names(item, m, 7, 6);
  news->add_for_manager(&item, m);
}

void MANAGER_MANAGER::send_application_reply(const STAFF* applicant, const CLUB* club, int unforgiven) {
  if (!applicant || !club || !news) return;
  NEWS_ITEM item(NEWS_APPLICATION_REPLY, 0);
  item.set_param(0, club->id);
  item.set_param(1, unforgiven);
  news->add_for_manager(&item, applicant);
}

void MANAGER_MANAGER::announce_board_expectations(const CLUB* club, uint16_t word) {
  STAFF* m = club_manager(club);
  // Only a human manager is told; for others the word stays in the job record, where it still
  // steers update_confidence.
  if (quiet_ || !started() || !news || !seat_person(m)) return;
  NEWS_ITEM item(NEWS_BOARD_EXPECTATIONS, 0);
  item.set_param(0, club->id);
  item.set_param(1, word);
  news->add_for_manager(&item, m);
  ++counts_.expectation_news;
}

void MANAGER_MANAGER::announce_fa_expectations(const CLUB* team, int16_t target, int32_t competition) {
  if (quiet_ || !team) return;
  NEWS_ITEM item(NEWS_FA_EXPECTATIONS, 0);
  item.set_param(0, team->id);
  item.set_param(1, target);
  item.set_param(2, competition);
  ++counts_.fa_targets;
  // Kept before the manager is looked at, so the targets of sides without a human manager are
  // recorded too. Once the list is full, later items are not added.
  if (fa_word_.size() < kFaWordsKept) fa_word_.push_back(item);
  STAFF* m = club_manager(team);
  if (!news || !seat_person(m)) return;
  news->add_for_manager(&item, m);
  ++counts_.expectation_news;
}

void MANAGER_MANAGER::send_fa_assessment(const COMP_RECORD* competition, const CLUB* team, int verdict) {
  if (quiet_ || !team || !competition) return;
  NEWS_ITEM item(NEWS_FA_ASSESSMENT, 0);
  item.set_param(0, team->id);
  item.set_param(1, competition->id);
  item.set_param(2, verdict);
  ++counts_.fa_assessments;
  if (fa_word_.size() < kFaWordsKept) fa_word_.push_back(item);
  STAFF* m = club_manager(team);
  if (!started() || !news || !seat_person(m)) return;
  news->add_for_manager(&item, m);
}

void MANAGER_MANAGER::assess_national_manager(const COMP_RECORD* competition, const CLUB* club) {
  MANAGER_JOB* j = job(club);
  const STAFF* m = club_manager(club);
  COMP* comp = competition ? comp_object(competition->id) : nullptr;
  if (!j || !m || !comp) return;
  const int days = current_date.days_between(m->national_job_date);
  const int reputation = club->reputation;
  const int verdict = comp->team_qualifies(club);
  // The job security after the verdict: moved by the step, then held within its bounds.
  const auto security = [&](int step, int low, int high) {
    j->job_security = static_cast<int16_t>(std::clamp(j->job_security + step, low, high));
  };
  // The world played forward to the start keeps its managers, as the boards do; so does a
  // side whose job the job market would never fill again (a small nation's).
  const auto dismiss = [&](int reasons) {
    if (!started() || !is_club_of_note(club)) return;
    queue_sacking(club, reasons);
    ++counts_.fa_dismissals;
  };
  switch (verdict) {
    case 3:
      security(1250, 1, 10000);
      // Success also guarantees a floor: 5000 rises to 6250 by the step and then to 8500.
      j->job_security = std::max<int16_t>(j->job_security, 8500);
      send_fa_assessment(competition, club, 3);
      break;
    case 2:
      security(750, 1, 10000);
      j->job_security = std::max<int16_t>(j->job_security, 6500);
      send_fa_assessment(competition, club, 2);
      if (!is_human_managed_club(club, 0, 1, nullptr, nullptr) && days > 3650 && draw(50) + 10 < reputation)
        dismiss(32);
      break;
    case 1:
      break;
    case 0:
      security(-250, 1, 10000);
      // Only a side that was merely hoped to qualify hears that the FA is satisfied, and
      // after a long reign it wants a change.
      if (static_cast<int16_t>(j->expectation) != -3) break;
      j->job_security = 3500;
      send_fa_assessment(competition, club, 0);
      // After more than four years he is dismissed, between one and four years the draw chooses
      // between dismissal and consider_sacking, and within the first year he stays with his
      // security at 3500.
      if (days > 1460)
        dismiss(32);
      else if (days > 365) {
        if (draw(15) >= reputation)
          consider_sacking(club);
        else
          dismiss(32);
      }
      break;
    case -1:
    case -2: {
      // Below the target: after a year he goes (a change is due when he only just missed
      // it); a new man goes too unless the side is of no standing, which thinks it over.
      const bool worse = verdict == -2;
      security(worse ? -1250 : -750, 1, worse ? 3000 : 3500);
      send_fa_assessment(competition, club, verdict);
      if (days > 365)
        dismiss(worse ? 0 : 32);
      else if (draw(worse ? 5 : 10) < reputation)
        dismiss(0);
      else
        consider_sacking(club);
      break;
    }
    case -3:
      security(-1750, 1, 3000);
      send_fa_assessment(competition, club, -3);
      // The worst verdict takes no account of the time in the job, but dismiss still does nothing
      // before the game has started or for a side that is not of note.
      dismiss(0);
      break;
    default:
      break;
  }
}

void MANAGER_MANAGER::send_confidence_update(const CLUB* club) {
  STAFF* m = club_manager(club);
  if (!started() || !news || !seat_person(m)) return;
  NEWS_ITEM item(NEWS_CONFIDENCE_UPDATE, 0);
  item.set_param(0, club->id);
  const DATE& since = is_national_team(club) ? m->national_job_date : m->club_job_date;
  // Each calendar year counts as 365 days, so a leap day between the two years is not counted.
  // From day 300 of one year to day 10 of the next this gives 365 + 10 - 300 = 75.
  item.set_param(1, (current_date.get_year() - since.get_year()) * 365 + current_date.get_day_of_year() -
                        since.get_day_of_year());
  news->add_for_manager(&item, m);
  ++counts_.confidence_news;
}

// The expectation word the board would give the person, worked out on a copy so nothing
// of the club's record, the person or the fines moves.
uint16_t MANAGER_MANAGER::offered_expectation(const CLUB* club, const STAFF* person) const {
  // The job records and counters are changed on a copy, but the club and the people are shared
  // with the running game. That is why the club's manager, the person and the non-player data are
  // saved here and written back before returning.
  MANAGER_MANAGER copy(*this);
  copy.departures_.clear();
  CLUB* c = club_at(club->id);
  STAFF* p = staff_at(person->id);
  const LINK manager = c->manager;
  STAFF saved_person = *p;
  NON_PLAYER* np = non_player_data_of(p);
  const NON_PLAYER saved_np = np ? *np : NON_PLAYER{};
  STAFF* old = staff_at(manager);
  NON_PLAYER* old_np = non_player_data_of(old);
  const NON_PLAYER saved_old_np = old_np ? *old_np : NON_PLAYER{};
  c->manager = p->id;
  // With this flag the trial run treats him as newly appointed: no roll for a departure after a
  // long reign, and none of the extra demands kept for established managers.
  if (MANAGER_JOB* j = copy.job(c)) j->flags |= JOB_NEW_MANAGER;
  copy.quiet_ = true;
  copy.reset_club_expectations(c, 0);
  const MANAGER_JOB* j = copy.job(c);
  // The reset may have raised the person's loyalty and his reputations, so the whole records go
  // back and not just the manager link. A return added between the swap and this point would leave
  // him in charge of the club.
  c->manager = manager;
  *p = saved_person;
  if (np) *np = saved_np;
  if (old_np) *old_np = saved_old_np;
  return j ? j->expectation : 0;
}

void MANAGER_MANAGER::offer_job_to_human(const CLUB* club, const STAFF* person) {
  if (!club || !person || !news) return;
  NEWS_ITEM item(NEWS_JOB_OFFER, 1);
  item.set_param(0, club->id);
  item.set_param(1, 0);
  if (is_national_team(club)) {
    // A national team offers no transfer funds and states no expectation, so these parameters get
    // fixed values.
    item.set_param(2, 0);
    item.set_param(3, -1);
    item.set_param(4, 0);
  } else {
    if (MANAGER_JOB* j = job(club)) j->net_spending = 0;
    const CLUB_FINANCE* ledger = finance ? finance->get_club_finance(club) : nullptr;
    // The funds are 64 bits wide and the parameter 32, so larger sums are shown as INT32_MAX
    // instead of wrapping to a wrong or negative amount. Without a ledger the sum is 0.
    item.set_param(2, ledger ? static_cast<int32_t>(std::min<int64_t>(ledger->available_transfer_funds(person, 0), INT32_MAX)) : 0);
    item.set_param(3, offered_expectation(club, person));
    item.set_param(4, draw(2));
  }
  news->add_for_manager(&item, person);
}
