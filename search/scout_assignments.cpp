// The scout assignments: their targets, the candidates a scout gathers, his report days,
// the matches he watches and his judgement of a player, with the news they send.
#include <algorithm>
#include <climits>
#include <cstring>

#include "club/finance.h"
#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/nationality.h"
#include "database/nationality_words.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/match_record.h"
#include "match/player_rating.h"
#include "news/media.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/player_description.h"
#include "people/player_regen.h"
#include "people/scout_manager.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "search/club_level.h"
#include "search/player_search.h"
#include "search/player_traits.h"
#include "search/shortlist_entry.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kSource = "scout_assignments.cpp";
// Region ids run from 1 to this; 255 in the target region field means that no region is set.
constexpr int kScoutRegions = 14;
constexpr int kScoutKnows = 4000;
constexpr int kRetiredPlayer = 16;
// Working report days of a nation, region or youth assignment. A day with report_count_ at 0 only
// sends the start news, counts 1 to 7 each report a share, and count 8 reports the rest and
// recalls the scout.
constexpr int kReportsNeeded = 8;
// The selection codes of a scout's eye: gathering, judging, and the player's future.
constexpr uint32_t kGatherCode = 7810, kJudgeCode = 7808, kFutureCode = 7936;
// The least worth_to value for a player to be taken on at all, and the higher one a youth
// candidate needs if he already has a club. A teenager worth 3.3 passes the first and fails the
// second.
constexpr double kWorthSigning = 3.15, kYouthWorth = 3.5;

// A scout's two ratings of a player and their grades against his club's level.
struct SCOUT_VIEW {
  // The zero defaults matter: a player without player data keeps them, and zero ratings stay under
  // every club threshold.
  int32_t current = 0, future = 0;
  uint8_t current_grade = 0, future_grade = 0;
};

int32_t times(int32_t v, double f) { return static_cast<int32_t>(v * f); }

// The clamp fixes the span of the thresholds built on it: 0.6 of the level lies between 1050 and
// 21000.
double club_level_of(const CLUB* club) { return std::clamp(compute_club_level(club, nullptr, nullptr), 1750, 35000); }

// The tests run from the top and the first that holds wins. Grades 5 and 4 must beat both the
// club's level and a bar set by its reputation, so a high rating can still drop to 3. With level
// 10000, reputation 3000 and good 10750, a rating of 12500 exceeds 1.2 levels, but the bars are
// 18750 and 16750, so it grades 3. All comparisons are strict.
uint8_t grade(int32_t v, double level, int reputation, int good) {
  if (v > 1.2 * level && 2 * reputation + 12750 < v) return 5;
  if (v > level && 2 * reputation + good < v) return 4;
  if (v > 0.8 * level) return 3;
  if (v > 0.7 * level) return 2;
  if (v > 0.6 * level) return 1;
  return 0;
}

// The ratings: gathering (judging 0; youth for a youth assignment) or judging a player
// seen (with the match bonus). Each draw is its own statement, in a fixed order.
SCOUT_VIEW scout_view(const STAFF* player, const STAFF* scout, const CLUB* club, int judging, int youth, int32_t bonus) {
  SCOUT_VIEW v;
  const PLAYER* p = player_data_of(player);
  if (!p) return v;
  const int16_t position = static_cast<int16_t>(get_player_position_code(p));
  // Only the selection code differs between the current and the future rating; position, club and
  // scout stay the same.
  auto rate = [&](uint32_t code) {
    return rate_player_for_selection(player, p, nullptr, position, code, club, nullptr, scout, -1, nullptr, 0, 0, 0,
                                     nullptr);
  };
  auto attribute = [&](int code) { return int{player_attribute_value(player, code)}; };
  // These are sums, not averages, so the limits below read as totals: 76 over five attributes is a
  // little above 15 each, and 31 over two likewise.
  const int p5 = attribute(17) + attribute(26) + attribute(27) + attribute(29) + attribute(31);
  const int s2 = attribute(1) + attribute(21);
  // Only ever raises a rating. Both sums must clear a step, and the highest step is tried first:
  // p5 of 80 with s2 of 28 misses 1.2 because of s2 and gets 1.1.
  auto physique = [&](int32_t r) {
    if (p5 >= 76 && s2 >= 31) return times(r, 1.2);
    if (p5 > 65 && s2 > 24) return times(r, 1.1);
    if (p5 > 50 && s2 > 24) return times(r, 1.05);
    return r;
  };
  const int age = player->age;
  int32_t rc = rate(judging ? kJudgeCode : kGatherCode);
  // Two draws of 0 to 499 are subtracted, which shifts the rating by -499 to 499 with small shifts
  // the likeliest. Merging them into one expression would leave the order of the draws to the
  // compiler.
  const int32_t up = get_random(500);
  const int32_t down = get_random(500);
  rc += up - down;
  if (judging) rc += bonus;
  rc = physique(rc);
  // The cuts multiply. A player of 35 with s2 of 12 and p5 of 20 goes from 10000 to 7500, then
  // 6375, then 5418.
  if (s2 < 15) rc = times(rc, 0.75);
  else if (s2 < 20) rc = times(rc, 0.95);
  if (p5 < 25) rc = times(rc, 0.85);
  else if (p5 < 40) rc = times(rc, 0.95);
  if (age > 34) rc = times(rc, 0.85);
  int32_t rf = 0;
  // From 25 on there is no future rating: it stays 0, grades 0, and the current rating alone
  // decides.
  if (age <= 24) {
    rf = rate(kFutureCode);
    const int32_t up2 = get_random(500);
    const int32_t down2 = get_random(500);
    rf += up2 - down2;
    if (judging) rf += bonus;
    // For youth gathering the potential is blended in, in whole numbers: a rating of 9000 and a
    // potential of 150 give 2 * (9000 + 15000) / 3 = 16000.
    if (!judging && youth) rf = 2 * (rf + 100 * int32_t{p->potential_ability}) / 3;
    if (judging || youth) {
      // A weak present drags the future down. This reads rc after all its own adjustments, so the
      // current rating has to be finished first. Between 5250 and 6999 only players of 20 to 24
      // are cut.
      if (rc < 5250) rf = times(rf, 0.85);
      else if (rc < 7000 && age > 19) rf = times(rf, 0.9);
    }
    // The limits for the future rating are wider than those for the current one, and here the
    // raise comes after the cuts.
    if (s2 < 15) rf = times(rf, 0.75);
    else if (s2 < 24) rf = times(rf, 0.95);
    if (p5 < 30) rf = times(rf, 0.75);
    else if (p5 < 45) rf = times(rf, 0.9);
    rf = physique(rf);
  }
  // Zeroing both ratings is enough to keep players over 24 out of a youth assignment, since the
  // gathering threshold is never below 1050.
  if (!judging && youth && age > 24) rc = rf = 0;
  const double level = club_level_of(club);
  v.current = rc;
  v.future = rf;
  // The club is read without a check, so callers must pass one. The future rating meets a grade 4
  // bar 250 points lower than the current one.
  v.current_grade = grade(rc, level, club->reputation, 10750);
  v.future_grade = grade(rf, level, club->reputation, 10500);
  return v;
}

SHORTLIST_MANAGER* shortlists() { return transfer_manager ? transfer_manager->get_shortlist_manager() : nullptr; }
// Without a shortlist manager the worth is 0, which is below kWorthSigning, so nobody is gathered
// and only requested players get past that test in judge_player.
double worth_to(const STAFF* player, const CLUB* club) {
  SHORTLIST_MANAGER* lists = shortlists();
  return lists ? lists->rate_player_for_club(player, club, 0, 0, 0, nullptr) : 0.0;
}


// A player's nation for the targets: his club's, else his first nationality.
int32_t player_nation(const STAFF* p) {
  if (const CLUB* c = club_of(p)) return c->nation;
  return p->nationality;
}

// The permit a player would need at the club, as the permit rules judge it: 1 needed
// (obtainable says whether he would get one), 2 none only thanks to his second passport
// (on his first alone he would need one), else 0.
int permit_kind(const STAFF* player, const CLUB* club, int* obtainable) {
  *obtainable = 0;
  if (!transfer_manager || !player || !club) return 0;
  if (transfer_manager->lacks_work_permit(player, club, 1)) {
    *obtainable = transfer_manager->decide_work_permit(player, nullptr, nullptr, 1) ? 1 : 0;
    return 1;
  }
  // With no valid second nationality there is no second passport to credit, so the comparison
  // below is skipped.
  if (!nation_at(player->second_nationality)) return 0;
  // The question is asked again on a local copy with the second nationality removed, so the
  // database record stays as it is. A permit lacking now but not before means the second passport
  // made the difference.
  STAFF first_passport = *player;
  first_passport.second_nationality = NO_LINK;
  return transfer_manager->lacks_work_permit(&first_passport, club, 1) ? 2 : 0;
}

// Works on the caller's own position counter, so the record goes in between the parameters written
// before and after it.
void put_value(NEWS_ITEM& item, int* at, const STAFF* person) {
  RECORD_VALUE v{};
  make_value_record(person, &v);
  pack_value_record(&v, &item, at);
}
}  // namespace

// ---- targets ----

int PLAYER_SEARCH::get_assignment(int32_t* club, int32_t* nation, int* region, int32_t* competition,
                                  int32_t* youth) const {
  // On this failure none of the outputs is written. The result 0 therefore covers both a wrong
  // kind of search and a scout with no assignment; only in the second case are the values set.
  if (kind() != SEARCH_SCOUT || !get_scout()) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (club) *club = watched_club_;
  if (nation) *nation = target_nation_;
  if (region) *region = target_region_;
  if (competition) *competition = target_competition_;
  if (youth) *youth = youth_;
  return watched_club_ != -1 || target_nation_ != -1 || target_region_ != 255 || target_competition_ != -1 || youth_
             ? 1
             : 0;
}

// Targets are tried in the order nation, region, competition, youth, and the first valid one wins.
// Each branch resets the other three, so an assignment has one target at a time.
int PLAYER_SEARCH::assign(int32_t nation, int region, int32_t competition, int youth) {
  if (kind() != SEARCH_SCOUT || !get_scout()) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  char title[SEARCH_TITLE_SIZE] = "";
  char word[REGION_NAME_MIN] = "";
  // The first report comes one to three days from now: tomorrow, plus a draw of 0 to 2 further
  // down.
  DATE next = current_date.add_days(static_cast<int16_t>(1));
  if (const NATION* n = nation >= 0 ? nation_at(nation) : nullptr) {
    nationality_word(n, word, sizeof word, 0);
    format_text(title, sizeof title, "{}<%s - nationality>{} search", n->nationality_class, n->nationality_class, word);
    target_nation_ = nation;
    target_region_ = 255;
    target_competition_ = -1;
    youth_ = 0;
  } else if (region >= 1 && region <= kScoutRegions) {
    region_name(region, word, sizeof word, -1);
    const int cls = region_name_class(region);
    format_text(title, sizeof title, "{}<%s - regionality>{} search", cls, cls, word);
    target_nation_ = -1;
    target_region_ = static_cast<uint8_t>(region);
    target_competition_ = -1;
    youth_ = 0;
  } else if (const COMP_RECORD* c = competition >= 0 ? comp_at(competition) : nullptr) {
    format_text(title, sizeof title, "{}<%s - competition>{} search", c->name_class, c->name_class, c->name);
    target_nation_ = -1;
    target_region_ = 255;
    target_competition_ = competition;
    youth_ = 0;
    // Both ends start at today so that a competition without an object or calendar still has valid
    // dates. The first calendar entry then replaces them outright, so today does not stretch the
    // span.
    competition_first_ = competition_last_ = current_date;
    if (COMP* comp = comp_object(competition)) {
      const std::vector<CALENDAR_ENTRY> calendar = comp->build_calendar();
      for (std::size_t i = 0; i < calendar.size(); ++i) {
        DATE d;
        d.set(calendar[i].day, calendar[i].year);
        if (i == 0 || d.is_before(competition_first_)) competition_first_ = d;
        if (i == 0 || d.is_after(competition_last_)) competition_last_ = d;
      }
    }
  } else if (youth) {
    format_text(title, sizeof title, "Youth search");
    target_nation_ = -1;
    target_region_ = 255;
    target_competition_ = -1;
    youth_ = 1;
  } else {
    // No branch has run at this point, so a rejected call leaves the previous assignment, its
    // title and its results unchanged.
    report_failure(kSource, __LINE__);
    return 0;
  }
  set_title(title);
  const int32_t wait = get_random(3);
  next = next.add_days(static_cast<int16_t>(wait));
  // A competition scout waits until two days before the first match if that is later than the
  // drawn date. With the first match ten days off he starts in eight; with it tomorrow the drawn
  // date stands.
  if (target_competition_ >= 0) {
    const DATE before = competition_first_.add_days(static_cast<int16_t>(-2));
    if (before.is_after(next)) next = before;
  }
  next_report_date_ = next;
  // The zero makes the next report day send the start news instead of reporting players.
  report_count_ = 0;
  // Must follow the setting of the targets, because the gathering filters by them.
  gather_scout_candidates();
  filters_ = SEARCH_FILTERS();
  saved_ = 0;
  return 1;
}

// Clears every target, which is what stops daily_scouting from doing more. The results are left
// alone, so the players found can still be read after the assignment ends.
int PLAYER_SEARCH::recall_scout() {
  if (kind() != SEARCH_SCOUT || !get_scout()) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  drop_watch();
  watched_club_ = -1;
  target_nation_ = -1;
  target_region_ = 255;
  target_competition_ = -1;
  youth_ = 0;
  saved_ = 0;
  return 1;
}

// An assigned scout covers only what his watched club, nation or region gives him. A competition
// or youth target alone covers no nation; watch_match lets target competition matches through by
// its own test.
bool PLAYER_SEARCH::covers_nation(int32_t nation) const {
  const STAFF* scout = kind() == SEARCH_SCOUT ? get_scout() : nullptr;
  const CLUB* club = club_of(scout);
  const NATION* n = nation_at(nation);
  if (!club || !n) return false;
  const bool assigned = watched_club_ != -1 || target_nation_ != -1 || target_region_ != 255 ||
                        target_competition_ != -1 || youth_;
  if (assigned) {
    const CLUB* watched = watched_club_ >= 0 ? club_at(watched_club_) : nullptr;
    return (watched && watched->nation == nation) || target_nation_ == nation ||
           (target_region_ != 255 && n->region == target_region_);
  }
  // An idle scout needs just one of four grounds: both nations in the EU, a shared region, a
  // nation he is not foreign in, or leave from SCOUT_MANAGER to work abroad.
  const NATION* own = nation_at(club->nation);
  const bool both_eu = own && own->eu_membership == NATION_EU_MEMBER && n->eu_membership == NATION_EU_MEMBER;
  const bool same_region = own && own->region == n->region;
  return both_eu || same_region || !is_foreign_in_nation(scout, n, 1) || SCOUT_MANAGER::can_scout_abroad(nation, club);
}

// ---- candidates ----

int PLAYER_SEARCH::gather_scout_candidates() {
  const STAFF* scout = get_scout();
  const CLUB* club = club_of(scout);
  if (!club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // A new gathering starts from nothing; players found for an earlier target do not carry over.
  results_.clear();
  std::fill(std::begin(reserved_), std::end(reserved_), INT32_MAX);
  // The same 0.6 of the level that a rating must exceed for grade 1, so everyone kept has at least
  // one grade above 0.
  const double threshold = 0.6 * club_level_of(club);
  const NATION* home = nation_at(club->nation);
  // The last HUMAN_SEATS records of the staff table are left out.
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i) {
    const STAFF* p = &db_staff[i];
    if (!player_data_of(p) || is_contracted_to(p, club) || PLAYER_REGEN::retirement_state(p) != 0 ||
        p->club_job == kRetiredPlayer || (transfer_manager && transfer_manager->get_agreed_transfer(p)))
      continue;
    const SCOUT_VIEW v = scout_view(p, scout, club, 0, youth_, 0);
    // One rating over the threshold is enough. The worth is asked for last, so it is computed only
    // for players who got that far.
    if (!(v.current > threshold || v.future > threshold) || worth_to(p, club) < kWorthSigning) continue;
    SEARCH_RESULT r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    make_value_record(p, &r.person);
    r.last_seen = current_date;
    // The flag puts him in the queue that daily_scouting works through; report_player clears it.
    r.flags = RESULT_AWAITING_REPORT;
    r.current_rating = v.current;
    r.future_rating = v.future;
    r.current_grade = v.current_grade;
    r.future_grade = v.future_grade;
    results_.push_back(r);
  }
  // Current rating first, future rating as the tie-break, and full ties keep database order. The
  // random thinning below picks by index, so who is dropped depends on this order.
  std::stable_sort(results_.begin(), results_.end(), [](const SEARCH_RESULT& a, const SEARCH_RESULT& b) {
    const int32_t ac = a.current_rating, bc = b.current_rating, af = a.future_rating, bf = b.future_rating;
    return ac != bc ? ac > bc : af > bf;
  });
  // Only the players of the target, and none the scout knows well at home.
  std::vector<SEARCH_RESULT> kept;
  for (const SEARCH_RESULT& r : results_) {
    const STAFF* p = staff_at(r.person.person);
    const int32_t nation = player_nation(p);
    const int32_t future = r.future_rating;
    // A youth candidate must be 19 or younger and from the club's home region, unless his future
    // rating reaches 33334. One with a club must also be worth kYouthWorth; one without is spared
    // that test.
    const bool youth_case = youth_ && p->age <= 19 &&
                            ((home && nation_region(nation) == home->region) || future >= 33334) &&
                            (!club_of(p) || worth_to(p, club) >= kYouthWorth);
    // A target competition is not among the tests, so this gathering leaves a competition
    // assignment with an empty list.
    const bool targeted = (target_nation_ != -1 && nation == target_nation_) ||
                          (target_region_ != 255 && nation_region(nation) == target_region_) || youth_case;
    // Only players in the club's own nation can count as known; one abroad is kept however well
    // the scout can judge him.
    const bool known = nation == club->nation && staff_judgement_value(p, scout, 0) >= kScoutKnows;
    if (targeted && !known) kept.push_back(r);
  }
  results_ = std::move(kept);
  const NON_PLAYER* np = non_player_data_of(scout);
  // Better scouts keep longer lists. With ability 120 and professionalism 15 the range is 40 + 30
  // + 20 = 90, so the limit lies between 50 and 139. A scout without non-player data counts as
  // ability 0.
  const int32_t range = (np ? np->current_ability : 0) / 3 + 2 * scout->professionalism + 20;
  std::size_t most = 50;
  if (range > 0) {
    const int32_t extra = get_random(range);
    most += static_cast<std::size_t>(extra);
  }
  // Drops random players until the list fits. Moving the last one into the gap avoids shifting the
  // rest but breaks the order, hence the sort_results call after the loop.
  while (results_.size() > most) {
    const std::size_t at = static_cast<std::size_t>(get_random(static_cast<int32_t>(results_.size())));
    results_[at] = results_.back();
    results_.pop_back();
  }
  sort_results();
  results_capacity_ = static_cast<int32_t>(results_.size()) + 250;
  saved_ = 0;
  return 1;
}

// ---- the news ----

void PLAYER_SEARCH::send_progress(int completed, int reported) const {
  // The completed argument picks the message: below 0 the start, 0 the halfway news, 1 the end.
  const STAFF* owner = staff_at(owner_);
  if (!news || !owner) return;
  NEWS_ITEM item(completed < 0 ? NEWS_SCOUT_STARTED : NEWS_SCOUT_PROGRESS, 0);
  int at = 0;
  item.set_param(static_cast<int8_t>(at++), slot_);
  RECORD_VALUE scout = scout_;
  pack_value_record(&scout, &item, &at);
  // The two counts exist only in the progress news, so the target parameters after them sit two
  // places later than in the start news. Whatever reads the item has to allow for that.
  if (completed >= 0) {
    item.set_param(static_cast<int8_t>(at++), reported);
    item.set_param(static_cast<int8_t>(at++), completed);
  }
  item.set_param(static_cast<int8_t>(at++), target_nation_);
  item.set_param(static_cast<int8_t>(at++), target_region_);
  item.set_param(static_cast<int8_t>(at++), target_competition_);
  item.set_param(static_cast<int8_t>(at++), youth_);
  news->add_for_manager(&item, owner);
}

namespace {
// The report on one player (type 0 a day's or the competition's, 1 a requested one),
// with the match when there is one.
void send_player_report(const PLAYER_SEARCH& search, const STAFF* player, const SCOUT_VIEW& v, int type,
                        const FIXTURE* fixture, int side) {
  const STAFF* owner = staff_at(search.owner());
  const STAFF* scout = search.get_scout();
  const CLUB* club = club_of(scout);
  const PLAYER* pd = player_data_of(player);
  if (!news || !owner || !club || !pd) return;
  NEWS_ITEM item(NEWS_SCOUT_PLAYER, 0);
  int at = 0;
  // Parameters are known by position alone, so adding, dropping or moving a call shifts all that
  // follow.
  auto param = [&](int32_t value) { item.set_param(static_cast<int8_t>(at++), value); };
  param(search.slot());
  RECORD_VALUE s = search.scout_record();
  pack_value_record(&s, &item, &at);
  param(player->age);
  param(get_player_position_code(pd));
  put_value(item, &at, player);
  const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(player) : nullptr;
  // -1 stands for a player without a contract or whose contract names no valid club.
  param(contract && club_at(contract->club) ? contract->club : -1);
  param(v.current_grade);
  param(v.future_grade);
  param(search.target_nation());
  param(search.target_region());
  param(search.target_competition());
  param(search.youth());
  RECORD_MATCH match{};
  match.competition = -1;
  // The match is recorded from the side the player was on, and counts as seen only if the record
  // could be made.
  const int seen = fixture && make_match_record(fixture, club_at(side == 1 ? fixture->away_id : fixture->home_id), &match)
                       ? 1
                       : 0;
  param(seen);
  param(seen && fixture->home_first_team == 0 ? 1 : 0);
  param(type);
  int obtainable = 0;
  const int permit = permit_kind(player, club, &obtainable);
  param(permit);
  // The answer on obtaining a permit has meaning only for verdict 1, and is sent as 0 otherwise.
  param(permit == 1 ? obtainable : 0);
  // Both words start empty, so an observer who can notice nothing reports no traits.
  uint16_t strong = 0, weak = 0;
  spot_player_traits(player, scout, &strong, &weak);
  param(strong);
  param(weak);
  // The match is packed only when seen is 1, so what follows has no fixed position; the marker
  // goes directly before the style flags.
  if (seen) pack_match_record(&match, &item, &at);
  param(SCOUT_STYLE_MARKER);
  param(static_cast<int32_t>(player_style_flags(player, club)));
  news->add_for_manager(&item, owner);
}
}  // namespace

// ---- the report days ----

void PLAYER_SEARCH::report_player(SEARCH_RESULT& r, const STAFF* scout, const CLUB* club) {
  // Every player handled here counts as reported, but only one with a grade of 4 or 5 makes news.
  // The grades are those already stored, so no new rating is drawn.
  r.last_seen = current_date;
  r.flags = static_cast<uint8_t>(r.flags & ~RESULT_AWAITING_REPORT);
  const STAFF* player = staff_at(r.person.person);
  if (player && club && (r.current_grade >= 4 || r.future_grade >= 4)) {
    SCOUT_VIEW v;
    v.current = r.current_rating;
    v.future = r.future_rating;
    v.current_grade = r.current_grade;
    v.future_grade = r.future_grade;
    send_player_report(*this, player, v, 0, nullptr, 0);
  }
  (void)scout;
  saved_ = 0;
}

void PLAYER_SEARCH::daily_scouting() {
  if (kind() != SEARCH_SCOUT) return;
  const STAFF* scout = get_scout();
  const bool target = target_nation_ != -1 || target_region_ != 255 || target_competition_ != -1 || youth_;
  // The test is for the very day, not for a day already past, so this has to be called on the
  // report date to act. Each run that passes sets the next date.
  if (!scout || !target || !current_date.same_day_as(next_report_date_)) return;
  const bool competition = target_competition_ >= 0;
  // A competition takes one working report day, so its first visit sends the start news and its
  // second closes the assignment.
  const int needed = competition ? 1 : kReportsNeeded;
  const CLUB* club = club_of(scout);
  if (report_count_ == 0) {
    send_progress(-1, 0);
  } else {
    // The results that no longer fit the assignment go.
    validate_results(0);
    const NATION* home = club ? nation_at(club->nation) : nullptr;
    std::vector<SEARCH_RESULT> kept;
    for (const SEARCH_RESULT& r : results_) {
      const STAFF* p = staff_at(r.person.person);
      if (!club || !p || !player_data_of(p) || is_contracted_to(p, club) || PLAYER_REGEN::retirement_state(p) != 0)
        continue;
      const int32_t nation = player_nation(p);
      // A player whose nation cannot be found is not held against a nation or region target.
      const bool nationless = !nation_at(nation);
      if (target_nation_ != -1 && !nationless && nation != target_nation_) continue;
      if (target_region_ != 255 && !nationless && nation_region(nation) != target_region_) continue;
      const int32_t future = r.future_rating;
      // Youth is checked again because players age and move: one who has turned 20 goes. Outside
      // the home region the future rating must now exceed 40000, more than the 33334 asked at
      // gathering.
      if (youth_ && (p->age >= 20 || (home && nation_region(nation) != home->region && future <= 40000) ||
                     (club_of(p) && worth_to(p, club) < kYouthWorth)))
        continue;
      // The scout's judgement is asked afresh, so a home player he has come to know since the
      // gathering drops out.
      if (nation == club->nation && staff_judgement_value(p, scout, 0) >= kScoutKnows) continue;
      kept.push_back(r);
    }
    if (kept.size() != results_.size()) saved_ = 0;
    results_ = std::move(kept);
    // Gives indices, not copies, because report_player changes the results in place. They hold
    // while results_ keeps its size, as it does throughout the loop below.
    auto awaiting = [this]() {
      std::vector<std::size_t> at;
      for (std::size_t i = 0; i < results_.size(); ++i)
        if (results_[i].flags & RESULT_AWAITING_REPORT) at.push_back(i);
      return at;
    };
    const int32_t waiting = static_cast<int32_t>(awaiting().size());
    int32_t today = waiting;
    // Before the last day he reports 75 to 124 percent of an even share: 80 results over 8 days
    // with a draw of 100 make 10, with 120 make 12. On the last day all that wait are due.
    if (report_count_ < needed) {
      const int32_t share = 75 + get_random(50);
      today = static_cast<int32_t>(int64_t{share} * static_cast<int64_t>(results_.size()) / (100 * needed));
    }
    // At least one player is reported when any wait, and never more than wait; with none waiting
    // this is 0 and the loop is skipped.
    today = std::min(std::max(today, 1), waiting);
    while (today > 0) {
      const std::vector<std::size_t> open = awaiting();
      if (open.empty()) break;
      const std::size_t pick = open[static_cast<std::size_t>(get_random(static_cast<int32_t>(open.size())))];
      const STAFF* picked = staff_at(results_[pick].person.person);
      const int32_t his_club = picked ? picked->club : -1;
      report_player(results_[pick], scout, club);
      // Clubmates count against the quota too and may push it below zero. With 3 due and four
      // others waiting at the picked player's club, all five are reported and the loop ends at -2.
      // Players without a club bring nobody along.
      --today;
      // His club's other players awaiting a report come with him.
      for (std::size_t i : awaiting()) {
        const STAFF* p = staff_at(results_[i].person.person);
        if (p && his_club >= 0 && p->club == his_club) {
          report_player(results_[i], scout, club);
          --today;
        }
      }
    }
    if (report_count_ == needed) {
      int reported = 0;
      for (const SEARCH_RESULT& r : results_) reported += (r.flags & RESULT_AWAITING_REPORT) ? 0 : 1;
      // Sent before recall_scout, because the news carries the targets which the recall clears.
      send_progress(1, reported);
      recall_scout();
    } else if (report_count_ == needed / 2) {
      int reported = 0;
      for (const SEARCH_RESULT& r : results_) reported += (r.flags & RESULT_AWAITING_REPORT) ? 0 : 1;
      send_progress(0, reported);
    }
  }
  if (competition) {
    // The closing visit falls two days after the last match; other assignments continue after 2 to
    // 8 days.
    next_report_date_ = competition_last_.add_days(static_cast<int16_t>(2));
  } else {
    const int32_t wait = get_random(7);
    next_report_date_ = current_date.add_days(static_cast<int16_t>(2 + wait));
  }
  // The count is held at 255 and never goes beyond it.
  if (report_count_ < 255) ++report_count_;
}

// ---- matches ----

namespace {
// The minutes a player of the sheet played, as the squad watch counts them.
int minutes_played(const TEAM_SHEET_ENTRY& p, bool starter, int length) {
  // The signed cast makes a stored byte above 127 negative, which the tests below take as not
  // having happened.
  const int off = static_cast<int8_t>(p.minute_off), sent = static_cast<int8_t>(p.minute_sent_off);
  const int on = p.minute_on == SHEET_NEVER_ON ? 0 : p.minute_on;
  // Being taken off is looked at before being sent off, and the full length is the fallback. A
  // substitute on at 60 in a 90 minute match played 30; sent off at 80, he played 20.
  if (starter) return off >= 0 ? off : sent >= 0 ? sent : length;
  if (off >= 0) return off - on;
  return sent < 0 ? length - on : sent - on;
}
}  // namespace

void PLAYER_SEARCH::watch_match(const FIXTURE* fixture, const MATCH_RECORD* record, std::vector<SCOUT_REPORT>* reports) {
  if (!fixture || !record || kind() != SEARCH_SCOUT || record->quick) return;
  const STAFF* scout = get_scout();
  const CLUB* club = club_of(scout);
  if (!club) return;
  // Comes before the date checks, so the watched club's matches are recorded even on a day the
  // scout attends none.
  if (watched_club_ >= 0 && watch_ && (fixture->home_id == watched_club_ || fixture->away_id == watched_club_))
    watch_->record_match(fixture, record);
  if (current_date.is_before(next_watch_date_)) return;
  if (target_competition_ != -1 && current_date.is_before(next_report_date_)) return;
  const bool target_match = target_competition_ >= 0 && fixture->comp_id == target_competition_;
  bool attend = target_match;
  if (!attend && scout_manager) {
    const COMP_RECORD* comp = comp_at(fixture->comp_id);
    const CLUB* home = club_at(fixture->home_id);
    // The competition's nation comes first; one without a nation, such as an international one,
    // falls back on the home club's.
    const int32_t nation = comp && comp->nation >= 0 ? comp->nation : home ? home->nation : -1;
    if (covers_nation(nation))
      for (int side = 0; side < 2 && !attend; ++side)
        for (const TEAM_SHEET_ENTRY& e : record->sheets[side].entries) {
          const STAFF* p = staff_at(e.person);
          if (p && scout_manager->last_scouted(p, club)) {
            attend = true;
            break;
          }
        }
  }
  if (!attend) return;
  // Set only once he attends, so a match he passes over does not use up his day, while one he
  // watches rules out others that day.
  next_watch_date_ = current_date.add_days(static_cast<int16_t>(1));
  for (int side = 0; side < 2; ++side)
    for (int place = 0; place < SHEET_ENTRIES; ++place) {
      const TEAM_SHEET_ENTRY& e = record->sheets[side].entries[place];
      const bool starter = place < SHEET_STARTERS;
      const STAFF* p = e.person >= 0 && e.person < db_staff_count ? staff_at(e.person) : nullptr;
      if (!p || (!starter && e.minute_on == SHEET_NEVER_ON) || is_contracted_to(p, club) || !player_data_of(p)) continue;
      const bool requested = scout_manager && scout_manager->last_scouted(p, club);
      // A player he knows well is judged again only on request or in the target competition.
      if (!requested && !target_match && staff_judgement_value(p, scout, 0) >= kScoutKnows) continue;
      const int minutes = minutes_played(e, starter, record->minute);
      if (minutes < 15) continue;
      // A rating of 6.5 would be neutral. Over 90 minutes an 8 gives (320 - 260) * 90 / 2 = 2700
      // and a 6 gives -900; half the minutes give half the bonus.
      const int32_t bonus = (40 * int32_t{e.rating} - 260) * minutes / 2;
      // 0 is a target competition match, 1 a requested player, 2 a chance sighting. The target
      // match wins over a request, and a sighting needs a rating of 8 to go further.
      const int type = target_match ? 0 : requested ? 1 : 2;
      if (type == 2 && e.rating < 8) continue;
      SCOUT_REPORT report;
      judge_player(p, &report, bonus, type, fixture, record, side);
      if (report.kind != -1 && reports) reports->push_back(report);
    }
}

void PLAYER_SEARCH::judge_player(const STAFF* player, SCOUT_REPORT* report, int32_t bonus, int type,
                                 const FIXTURE* fixture, const MATCH_RECORD*, int side) {
  // Set before anything can return, so every early exit leaves a report that watch_match ignores.
  if (report) report->kind = -1;
  const STAFF* scout = get_scout();
  const CLUB* club = club_of(scout);
  const PLAYER* p = player_data_of(player);
  if (!club || !p) {
    report_failure(kSource, __LINE__);
    return;
  }
  // Done before the ratings are known, so a request counts as answered whatever the verdict.
  if (scout_manager) scout_manager->mark_request_reported(player, club);
  // The fixture passed in is const, so the change is made on the one fixture_manager holds.
  if (fixture && fixture->home_first_team == 0 && fixture_manager)
    if (FIXTURE* stored = fixture_manager->find_fixture(fixture)) stored->kind = 2;
  const SCOUT_VIEW v = scout_view(player, scout, club, 1, youth_, bonus);
  const double threshold = 0.6 * club_level_of(club);
  // A requested player is judged through to the end even below the threshold, and the worth test
  // after it skips him as well.
  if (!(v.current > threshold || v.future > threshold || type == 1)) return;
  // -1 means not worked out yet; for a requested player the press step fills it in only if it gets
  // that far.
  double worth = -1;
  if (type != 1) {
    worth = worth_to(player, club);
    if (worth < kWorthSigning) return;
  }
  // 4. The result, kept or added.
  bool excellent = false;
  const bool target = target_nation_ != -1 || target_region_ != 255 || target_competition_ != -1 || youth_;
  const SEARCH_RESULT* held = find_result(player->id);
  // A player already on the list is updated even if his grades fell to 0; a new one needs a grade
  // and a current target.
  if (held || ((v.current_grade || v.future_grade) && target)) {
    SEARCH_RESULT r;
    if (held) {
      // The copy keeps the flags, so a player still awaiting his report stays in the queue. A new
      // result has no flags and is not queued.
      r = *held;
      // Must be read before the grades are overwritten: it remembers a grade 5 from an earlier
      // look, so the news at the end is not repeated.
      excellent = r.current_grade == 5 || r.future_grade == 5;
    } else {
      std::memset(static_cast<void*>(&r), 0, sizeof r);
      make_value_record(player, &r.person);
    }
    r.last_seen = current_date;
    r.current_rating = v.current;
    r.future_rating = v.future;
    r.current_grade = v.current_grade;
    r.future_grade = v.future_grade;
    put_result(r);
  }
  // 5. The press may hear of the club's interest.
  CLUB_FINANCE* money = finance ? finance->get_club_finance(club) : nullptr;
  if ((v.current_grade >= 3 || v.future_grade >= 3) && money && !is_national_team(club)) {
    const int32_t reputation = p->current_reputation;
    // Fame makes a leak likelier: reputation 6000 gives one chance in 17, reputation 9000 one in
    // 7.
    const int32_t odds = get_random(37 - reputation / 300);
    bool heard = odds == 0;
    if (heard) {
      const int32_t draw = get_random(2000);
      // Up to reputation 5000 the news gets out only if the player's club is human managed. From
      // 7000 the draw can no longer reach it and any club will do; at 6000 it is an even chance.
      if (draw + 5000 >= reputation) heard = is_human_managed_club(club_of(player), 0, 1, nullptr, nullptr) != 0;
    }
    if (heard) {
      if (worth < 0) worth = worth_to(player, club);
      if (worth >= kWorthSigning) {
        const int64_t funds = money->available_transfer_funds(nullptr, 0);
        SHORTLIST_ENTRY approach{};
        approach.kind = 11;
        approach.candidate = player->id;
        approach.incumbent = -1;
        approach.offer = -1;
        const int32_t first = get_random(20000);
        const int32_t second = get_random(40000);
        // Both draws are made before the funds are looked at, so the number of draws does not
        // depend on them.
        approach.target_value = funds > 0 ? first : -10000;
        approach.budget = second;
        const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(player) : nullptr;
        // A trial contract gives no seller, and without a seller the price stays 0.
        const CLUB* seller = contract && contract_type(*contract) != CONTRACT_TRIAL ? club_at(contract->club) : nullptr;
        SHORTLIST_MANAGER* lists = shortlists();
        int64_t price = 0;
        if (lists && !lists->is_affordable_target(&approach, contract, club, nullptr) && seller && contract_manager)
          price = is_human_managed_club(seller, 0, 1, nullptr, nullptr)
                      ? contract_manager->get_human_club_price(seller, club, player)
                      : contract_manager->get_asking_price(seller, club, player, nullptr, 1, 1);
        const int64_t balance = money->balance;
        // Three quarters of the price in either the transfer funds or the balance is enough: a
        // price of 4000000 needs 3000000 in one of them. The price is then limited to what 32 bits
        // hold before it is passed on.
        if ((static_cast<double>(funds) >= 0.75 * static_cast<double>(price) ||
             static_cast<double>(balance) >= 0.75 * static_cast<double>(price)) &&
            media)
          media->add_transfer_interest(player, club, static_cast<int32_t>(std::clamp<int64_t>(price, 0, INT32_MAX)),
                                       worth);
      }
    }
  }
  // 7. The report record of a requested player or a sighting.
  if (report && type != 0) {
    // A sighting below grade 4 leaves no record, but the result stored above stays on the list.
    if (type == 2 && v.current_grade < 4 && v.future_grade < 4) {
      saved_ = 0;
      return;
    }
    // This also wipes the -1 in kind, so kind has to be set again before returning.
    std::memset(static_cast<void*>(report), 0, sizeof *report);
    report->match.competition = -1;
    if (fixture) {
      const CLUB* own = club_at(side == 1 ? fixture->away_id : fixture->home_id);
      report->match_flag = make_match_record(fixture, own, &report->match) ? 1 : 0;
      report->reserve_flag = report->match_flag && fixture->home_first_team == 0 ? 1 : 0;
    }
    make_value_record(player, &report->player);
    make_value_record(scout, &report->scout);
    report->slot = slot_;
    report->receiving_club = club->id;
    int obtainable = 0;
    report->permit_verdict = static_cast<uint8_t>(permit_kind(player, club, &obtainable));
    report->permit_obtainable = report->permit_verdict == 1 ? obtainable : 0;
    // Clamped first because the field is one byte and a larger age would wrap.
    report->age = static_cast<uint8_t>(std::clamp(+player->age, 0, 255));
    report->position = static_cast<int16_t>(get_player_position_code(p));
    report->current_verdict = v.current_grade;
    report->potential_verdict = v.future_grade;
    // The type replaces the -1, which is how watch_match knows that there is a record to collect.
    // Type 0 never gets here, so target matches add none.
    report->kind = static_cast<int8_t>(type);
  } else if (!excellent && (v.current_grade == 5 || v.future_grade == 5)) {
    // 8. An excellent player is told of at once, once.
    send_player_report(*this, player, v, type == 0 ? 0 : 1, fixture, side);
  }
  saved_ = 0;
}
