// Coach reports: who may report, how long a coach needs to know a player, his opinion of
// the player against his club's level, and the report's news item and text.
#include "people/coach.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/non_player.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/player_rating.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/job_texts.h"
#include "people/player_description.h"
#include "people/player_stats.h"
#include "people/template_fill.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "text/format.h"
#include "search/club_level.h"
#include "search/player_traits.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kSource = "coach.cpp";
// The coach's ratings: the player as he is and as he may become, with his record.
constexpr uint32_t kCoachAbility = 7810, kCoachPotential = 7938;

int32_t days_at_club(const STAFF* player) {
  const DATE joined = player->club_job_date;
  return current_date.days_between(joined);
}

// The cast drops the fraction, so repeated scaling rounds positive ratings down at every step.
int32_t times(int32_t v, double f) { return static_cast<int32_t>(v * f); }
}  // namespace

// Only a rating of exactly 20 counts, and the checks run from the highest limit down, so a player
// with 20 in several positions gets the most lenient age.
int natural_position_limit(const PLAYER* p) {
  if (p->goalkeeper == 20) return 33;
  if (p->defender == 20 || p->defensive_midfielder == 20) return 31;
  if (p->midfielder == 20 || p->attacking_midfielder == 20) return 29;
  return 28;
}

std::vector<STAFF*> coach_candidates(const CLUB* club, const STAFF* player) {
  std::vector<STAFF*> out;
  if (!club) return out;
  auto take = [&](STAFF* s) {
    // The player may hold a staff post himself and must not report on his own play.
    if (s && s != player && non_player_data_of(s)) out.push_back(s);
  };
  take(club_assistant_manager(club));
  FOR_EACH_LINK(club->coaches, k) take(staff_at(club->coaches[k]));
  // The assistant manager was added first, so the cut to six drops coaches from the end of the
  // list.
  if (out.size() > 6) out.resize(6);
  return out;
}

int player_age_class(const STAFF* player) {
  const PLAYER* p = player_data_of(player);
  if (!p) return 0;
  const int age = player->age;
  const int n = natural_position_limit(p);
  // With a limit of 28 the bound is 32.2, so class 4 starts at 33; with 29 it starts at 34.
  // Defenders and goalkeepers would get 35.65 and 37.95, but the fixed bound puts them there at
  // 35.
  if (age > 1.15 * n || age > 34) return 4;
  if (age < 18) return 1;
  if (age < 24) return 2;
  if (player->international_caps != 0 || p->current_reputation > 6000) return 16;
  return 8;
}

int player_stay_category(const STAFF* player) {
  if (!player) return 2;
  const int32_t d = days_at_club(player);
  if (d > 1000 && player->loyalty > 10) return 1;
  // Adaptability 20 needs 95 days and adaptability 1 needs 190. Long service with loyalty above 10
  // has already been answered above.
  return d >= 5 * (21 - player->adaptability) + 90 ? 4 : 2;
}

// Returns the days needed when they are already settled, or -1 to tell the caller to work them out
// from *ability. On missing data it reports a failure, answers 180 and leaves *ability untouched.
int staff_days_to_know(const STAFF* observer, const STAFF* player, int* ability) {
  const NON_PLAYER* staff = non_player_data_of(observer);
  const PLAYER* p = player_data_of(player);
  if (!staff || !p) {
    report_failure(kSource, __LINE__);
    return 180;
  }
  *ability = staff->current_ability;
  // A player of this class is known to everybody at once.
  return p->current_ability > 160 || (p->potential_ability > 160 && p->current_ability > 100) ? 0 : -1;
}

int coach_days_to_assess(const STAFF* coach, const STAFF* player) {
  int ability = 0;
  if (const int known = staff_days_to_know(coach, player, &ability); known >= 0) return known;
  // A stronger coach needs fewer days; the same figure is the whole wait for a player on loan.
  const int base = ability > 140 ? 5 : ability > 80 ? 10 : 15;
  if (contract_manager) {
    const STAFF_CONTRACT* loan = contract_manager->get_loan_contract(player);
    if (loan && club_at(loan->club)) return base;
    const STAFF_CONTRACT* c = contract_manager->get_contract(player);
    if (c && (c->type & CONTRACT_TYPE_MASK) == CONTRACT_TRIAL) return (coach->id + player->id) % 10;
  }
  // The ids replace a random draw, so a given pair always gets the same spread. Ids 100 and 23
  // give 123 % 35 = 18, which with a base of 5 makes 53 days; the longest wait is 79.
  return (coach->id + player->id) % 35 + base + 30;
}

// Ambition 0 gives 0.25 and ambition 20 gives 0.75. The weight sets how far coach_assess_player
// leans towards the level based on the club's standing.
double coach_level_weight(const STAFF* coach) { return 0.25 + 0.025 * (coach ? coach->ambition : 0); }

namespace {
// Swaps one bit for another and leaves the rest of the word alone. It does nothing when the first
// bit is absent, so a later call cannot lower a player who has already been moved up.
void raise(uint32_t& word, uint32_t from, uint32_t to) {
  if (word & from) word = (word & ~from) | to;
}
}  // namespace

uint32_t coach_ability_level(int32_t e, double level) {
  // The comparisons are strict: against a level of 4000, 4900 is excellent, exactly 4000 is only
  // close, and 3200 is already poor.
  return e > 1.2 * level ? ABILITY_EXCELLENT : e > level ? ABILITY_GOOD : e > 0.9 * level ? ABILITY_CLOSE
                                                        : e > 0.8 * level ? ABILITY_FAIR : ABILITY_POOR;
}

uint32_t coach_potential_level(int32_t t, double level, int32_t days, int age) {
  if (t > 1.2 * level) return POTENTIAL_EXCELLENT;
  if (t > level) return POTENTIAL_GOOD;
  if (t > 0.9 * level) return POTENTIAL_BORDERLINE;
  // Youth softens the verdict while the player is new: 3300 against 4000 is normally fair, but
  // borderline for a 19-year-old with under 710 days at the club.
  if (t > 0.8 * level) return days < 710 && age < 20 ? POTENTIAL_BORDERLINE : POTENTIAL_FAIR;
  return (days < 1050 && age < 20) || (days < 710 && age < 23) ? POTENTIAL_FAIR : POTENTIAL_POOR;
}

void coach_record_adjust(uint32_t* ability, uint32_t* potential, float appearances, float rating, float mean) {
  uint32_t& a = *ability;
  uint32_t& pot = *potential;
  // Two appearances or fewer are too small a record to move either verdict.
  if (appearances <= 2) return;
  if (rating > mean + 0.5f) {
    // Against a mean of 6.8, a rating of 7.4 lifts poor to close and fair to good, while 7.1 lifts
    // only poor, to fair. Verdicts of close or better stay as they are.
    if (a & ABILITY_POOR) raise(a, ABILITY_POOR, ABILITY_CLOSE);
    else raise(a, ABILITY_FAIR, ABILITY_GOOD);
    if (pot & POTENTIAL_POOR) raise(pot, POTENTIAL_POOR, POTENTIAL_BORDERLINE);
    else raise(pot, POTENTIAL_FAIR, POTENTIAL_GOOD);
  } else if (rating > mean + 0.25f) {
    raise(a, ABILITY_POOR, ABILITY_FAIR);
    raise(pot, POTENTIAL_POOR, POTENTIAL_FAIR);
  }
}

void coach_assess_player(const STAFF* coach, const STAFF* player, uint32_t* ability_out, uint32_t* potential_out) {
  uint32_t a = 0, pot = 0;
  // Every exit after this point goes through here, so the outputs are written even on failure;
  // either pointer may be null.
  auto done = [&] {
    if (ability_out) *ability_out = a;
    if (potential_out) *potential_out = pot;
  };
  const PLAYER* p = player_data_of(player);
  if (!coach || !player || !p) {
    report_failure(kSource, __LINE__);
    done();
    return;
  }
  const int32_t d = days_at_club(player);
  // The work goes on after this. The unknown bits are set beside the level found later, and
  // coach_news_text reads them when it decides whether to add the traits.
  if (d < coach_days_to_assess(coach, player)) {
    a = ABILITY_UNKNOWN;
    pot = POTENTIAL_UNKNOWN;
  }
  const CLUB* club = club_of(coach);
  const STAFF_CONTRACT* contract = contract_manager && club ? contract_manager->get_contract_with_club(player, club) : nullptr;
  // Only a player under contract to the coach's own club is judged; for others the words hold
  // nothing but the unknown bits, if set.
  if (!club || !contract) {
    done();
    return;
  }
  const double base = std::max(compute_club_level(club, nullptr, nullptr), 1750);
  // The club level at its standing in place of its reputation.
  SHORTLIST_MANAGER* shortlists = transfer_manager ? transfer_manager->get_shortlist_manager() : nullptr;
  const int standing = shortlists ? shortlists->update_standing(club) : club->reputation;
  // The test avoids dividing by a zero reputation. A level of 4000 with reputation 5000 and
  // standing 6000 becomes 4800; a coach of ambition 10 weighs both halves equally and judges
  // against 4400.
  const double alt = club->reputation > 0 ? compute_club_level(club, nullptr, nullptr) * static_cast<double>(standing) /
                                                club->reputation
                                          : base;
  const double w = coach_level_weight(coach);
  const double level = (1 - w) * base + w * alt;
  const int16_t position = static_cast<int16_t>(get_player_position_code(p));
  auto rate = [&](uint32_t mode) {
    return rate_player_for_selection(player, p, nullptr, position, mode, club, nullptr, coach, -1, nullptr, 0, 0, 0,
                                     nullptr);
  };
  const int age = player->age;
  // Subtracting one draw from another lets the error fall either way. It uses the game's
  // generator, so assessing the same player again can give a different verdict.
  int32_t e = rate(kCoachAbility) + get_random(500) - get_random(500);
  int32_t t = 0;
  const int s = p->pace + p->acceleration;
  const int work = p->work_rate + p->teamwork + p->strength + p->stamina + p->jumping;
  if (age < 24) {
    t = rate(kCoachPotential) + get_random(500) - get_random(500);
    if (e < 3250) t = times(t, 0.9);
    else if (e < 5000 && age > 19) t = times(t, 0.95);
    // Both penalties fade out at their bounds, so there is no jump: s of 24 or work of 50 gives a
    // factor of 1. With s at 12 and work at 30 the factors 0.75 and 0.8 together leave 60 percent.
    if (s < 24) t = times(t, s / 48.0 + 0.5);
    if (work < 50) t = times(t, work * 0.01 + 0.5);
    if (work >= 76 && s >= 31) t = times(t, 1.2);
    else if (work > 65 && s > 24) t = times(t, 1.1);
    else if (work > 50 && s > 24) t = times(t, 1.05);
  }
  const int status = squad_status(*contract);
  // The lift applies only below a bound but may carry the figure past it. For a key player against
  // a level of 4000, 4500 becomes 4950 and so counts as excellent.
  if (status == SQUAD_STATUS_KEY) {
    if (e < 1.2 * level) e = times(e, 1.1);
    if (t < 1.2 * level) t = times(t, 1.1);
  } else if (status == SQUAD_STATUS_FIRST_TEAM || status == SQUAD_STATUS_ROTATION) {
    if (e < level) e = times(e, 1.1);
    if (t < level) t = times(t, 1.1);
  } else if (status == SQUAD_STATUS_BACKUP || status == SQUAD_STATUS_PROSPECT) {
    if (e < 0.8 * level) e = times(e, 1.1);
    if (t < level) t = times(t, 1.1);
  }
  // These checks see the figures after the squad status lift, so moving them changes who
  // qualifies.
  if (p->current_reputation > 6250 && e < 1.2 * level) e = times(e, 1.05);
  const NON_PLAYER* staff = non_player_data_of(coach);
  const int judge = staff ? staff->current_ability : 0;
  // A bar between 80 and 119, fixed by the player's id: the coach's ability must exceed it before
  // he sees more in a strong player whom the figures rate low.
  const int c = player->id % 40 + 80;
  if (p->current_ability > 145 && judge > c && e < 0.9 * level) e = times(e, 1.15);
  else if (p->current_ability > 125 && judge > c && e < 0.8 * level) e = times(e, 1.1);
  a |= coach_ability_level(e, level);
  // Over 24 the word is assigned, not added to, so an earlier POTENTIAL_UNKNOWN goes too, while
  // ABILITY_UNKNOWN stays.
  if (age > 24) pot = POTENTIAL_NONE;
  else pot |= coach_potential_level(t, level, d, age);
  const int determination = coach->determination, steadiness = coach->pressure;
  // From here on the verdicts themselves are moved, no longer the figures. A coach is reluctant to
  // call a regular poor, and for rotation players this holds only if his determination or pressure
  // is below 10.
  if (status == SQUAD_STATUS_KEY || status == SQUAD_STATUS_FIRST_TEAM) {
    if (a & ABILITY_POOR) a = (a & ~ABILITY_POOR) | ABILITY_FAIR | (determination > 10 && steadiness > 10 ? ABILITY_RAISED : 0);
    raise(pot, POTENTIAL_POOR, POTENTIAL_FAIR);
  } else if (status == SQUAD_STATUS_ROTATION && (determination < 10 || steadiness < 10)) {
    raise(a, ABILITY_POOR, ABILITY_FAIR);
    raise(pot, POTENTIAL_POOR, POTENTIAL_FAIR);
  }
  if (contract->played_run > 1) {
    raise(a, ABILITY_POOR, ABILITY_FAIR);
    raise(pot, POTENTIAL_POOR, POTENTIAL_FAIR);
  }
  const float n = player_stats ? player_stats->get_stat(p, 6, 1, 0) : 0;
  const float r = player_stats ? player_stats->get_stat(p, 6, 17, 0) : 0;
  const float v = player_stats ? player_stats->average_match_rating(0) : 0;
  // Without player_stats all three figures are 0 and the call changes nothing. A mean of 0 is
  // replaced by 6.8, as otherwise almost any rating would look outstanding.
  coach_record_adjust(&a, &pot, n, r, v > 0 ? v : 6.8f);
  // Runs after the adjustment above, so it sees only players still poor or fair. A rating above 7
  // moves both to ABILITY_RECORD_BETTER; below that the coach's character decides what becomes of
  // a poor verdict.
  if ((n > 5 && contract->missed_run < 3) || contract->played_run > 2) {
    if (r > 7) {
      if (a & ABILITY_POOR) raise(a, ABILITY_POOR, ABILITY_RECORD_BETTER);
      else raise(a, ABILITY_FAIR, ABILITY_RECORD_BETTER);
    } else if (a & ABILITY_POOR) {
      if (determination > 10 && steadiness > 15) a = (a & ~ABILITY_POOR) | ABILITY_FAIR | ABILITY_RAISED;
      else if (determination < 10 && steadiness < 6) a = (a & ~ABILITY_POOR) | ABILITY_RECORD_BETTER;
      else a = (a & ~ABILITY_POOR) | ABILITY_FAIR;
    }
  }
  // The remaining flags describe circumstances, not quality. They are added last and leave the
  // level bits untouched.
  if (contract->listing & CONTRACT_LISTED_BY_CLUB) a |= ABILITY_LISTED;
  if (player->club_job != 11) a |= ABILITY_STAFF_JOB;
  const STAFF_CONTRACT* loan = contract_manager ? contract_manager->get_loan_contract(player) : nullptr;
  if (loan || (contract->type & CONTRACT_TYPE_MASK) == CONTRACT_TRIAL) pot |= POTENTIAL_ON_LOAN;
  const int versatility = p->goalkeeper + p->sweeper + p->defender + p->defensive_midfielder + p->midfielder +
                          p->attacking_midfielder + p->attacker + p->right_side + p->left_side + p->centre + p->free_role;
  // The eleven ratings must average above 8.6: four of 20 with seven of 2 make 94 and fall short.
  if (versatility > 95) pot |= POTENTIAL_VERSATILE;
  done();
}

void make_coach_report(const STAFF* coach, const STAFF* player) {
  const CLUB* club = club_of(coach);
  const CLUB* own = club_of(player);
  if (!coach || !player || !club || !own) return;
  // The slot numbers are an agreement with coach_news_text, which reads them back by number;
  // change both together. Judgements, age and reputation are stored as they stand now, so the text
  // does not shift when the player later changes.
  NEWS_ITEM item(NEWS_COACH_REPORT, 0);
  job_texts::put_person(item, 0, coach);
  job_texts::put_person(item, 4, player);
  item.set_param(8, player_stay_category(player));
  item.set_param(9, player_age_class(player));
  uint32_t ability = 0, potential = 0;
  coach_assess_player(coach, player, &ability, &potential);
  item.set_param(10, static_cast<int32_t>(ability));
  item.set_param(11, static_cast<int32_t>(potential));
  uint16_t strengths = 0, weaknesses = 0;
  spot_player_traits(player, coach, &strengths, &weaknesses);
  item.set_param(12, strengths);
  item.set_param(13, weaknesses);
  item.set_param(14, static_cast<int32_t>(player_style_flags(player, club)));
  item.set_param(15, static_cast<int32_t>(player_weakness_flags(player, club)));
  const PLAYER* p = player_data_of(player);
  item.set_param(16, p ? get_player_position_code(p) : 0);
  item.set_param(17, player->age);
  item.set_param(18, own->reputation);
  item.set_param(19, club->id);
  item.set_param(20, transfer_manager && transfer_manager->get_agreed_transfer(player) ? 1 : 0);
  item.set_param(21, awol_manager && awol_manager->is_awol(player) ? 1 : 0);
  item.set_param(22, non_player_data_of(player) ? 1 : 0);
  if (news) news->add_for_club(&item, club);
}

int coach_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!job_texts::text_args(item, text, kSource, __LINE__)) return 0;
  const job_texts::NAMED coach_full_name = job_texts::person_named(item, 0, 1);
  const job_texts::NAMED coach_short_name = job_texts::person_named(item, 0, 5);
  const job_texts::NAMED player_full_name = job_texts::person_named(item, 4, 1);
  const job_texts::NAMED player_short_name = job_texts::person_named(item, 4, 5);
  char out[2400] = "";
  // Part 0 is the headline; any other part gives the full report.
  if (part == 0) {
    format_text(out, sizeof out,
                "<%s - Coach Name (eg. Tom Brackley)> files his report on <%s - Player Name (eg. Sam Brackley)>",
                coach_short_name.text, player_short_name.text);
    text->set_text(out);
    job_texts::link_person(text, coach_short_name);
    job_texts::link_person(text, player_short_name);
    return 1;
  }
  const uint32_t ability = static_cast<uint32_t>(item->get_param(10));
  const uint32_t potential = static_cast<uint32_t>(item->get_param(11));
  const int position = item->get_param(16);
  TEMPLATE_WORD pos;
  char word[64] = "";
  pos.cls = player_position_description(position, word, sizeof word);
  char styled[64] = "";
  const int styled_cls = player_style_description(item->get_param(4), position,
                                                   static_cast<uint32_t>(item->get_param(14)), styled, sizeof styled, pos.cls);
  // The style description wins when there is one; otherwise the plain position word is used with
  // its own class.
  if (styled[0]) {
    pos.text = styled;
    pos.cls = styled_cls;
  } else {
    pos.text = word;
  }
  const CLUB* club = club_at(item->get_param(19));
  TEMPLATE_WORD club_word;
  if (club) {
    char name[100] = "";
    club_name(club, 0, name, sizeof name, 3, 0);
    club_word = {name, club->long_name_class};
  }
  const TEMPLATE_WORD coach_full{coach_full_name.text, 100}, player_full{player_full_name.text, 100},
      player_short{player_short_name.text, 100};
  const int number = coach_text_number(ability, potential, item->get_param(8), item->get_param(9), item->get_param(20),
                                       item->get_param(21), item->get_param(4));
  const char* tmpl = coach_report_template(number);
  if (!tmpl) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Picks the word for each template placeholder by searching its comment. The order matters,
  // since a comment may match several tests, and anything unmatched becomes the player's full
  // name. The words are returned by reference, so they must outlive the call.
  fill_template(out, sizeof out, tmpl, [&](const std::string& comment) -> const TEMPLATE_WORD& {
    if (comment.find("Coach") != std::string::npos) return coach_full;
    if (comment.find("position") != std::string::npos) return pos;
    if (comment.find("Club") != std::string::npos) return club_word;
    if (comment.find("Short") != std::string::npos || comment.find("Dunmore)") != std::string::npos ||
        comment.find("eg Dunmore") != std::string::npos)
      return comment.find("Rick Dunmore") != std::string::npos ? player_full : player_short;
    return player_full;
  });
  // The traits paragraph, the weaknesses told only of a player known for them.
  const STAFF* person = staff_at(item->get_param(4));
  const STAFF_RUNTIME* runtime = person ? staff_runtime_of(person->id) : nullptr;
  const uint16_t weaknesses = runtime && (runtime->flags & 0x40) ? static_cast<uint16_t>(item->get_param(13)) : 0;
  char traits[1200] = "";
  describe_player_traits(static_cast<uint16_t>(item->get_param(12)), weaknesses, item->get_param(18),
                         item->get_param(17), traits, sizeof traits, coach_short_name.text, player_short_name.text);
  const bool good = (potential & (POTENTIAL_GOOD | POTENTIAL_EXCELLENT)) != 0;
  std::string body = out;
  // Good potential counts only when neither verdict is unknown, but good or excellent ability is
  // enough by itself, even with the unknown bits set.
  if (traits[0] && ((!(potential & POTENTIAL_UNKNOWN) && !(ability & ABILITY_UNKNOWN) && good) ||
                    (ability & (ABILITY_GOOD | ABILITY_EXCELLENT))))
    body += std::string("\n\n") + traits;
  text->set_text(body.c_str());
  // Links are added after set_text, once the finished body is in place. Full and short names are
  // both linked because a template may use either.
  job_texts::link_person(text, player_full_name);
  job_texts::link_person(text, player_short_name);
  job_texts::link_person(text, coach_full_name);
  job_texts::link_person(text, coach_short_name);
  if (club && !club_word.text.empty()) text->add_link(club_word.text.c_str(), LINK_CLUB, club->id);
  return 1;
}
