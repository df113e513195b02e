// What a match player can do today: his leadership, his match ability and the 34 match
// attributes from his world attributes and his situation, and from them his fit for his
// slot, the bounds of his skill draws and the 63 action skills.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "comp/comp_util.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "match/player/player_math.h"
#include "people/national_teams.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {

// Position-code bits counted as indexes: the low byte gives the line, the high byte the side.
constexpr int CODE_WIDE = 0x880;             // high bit 3 or bit 7: a wide slot
// Side bits as the position fit reads them: CODE_BIT_7 is scored on left_side, CODE_HIGH_0 on
// centre or half of left_side, CODE_HIGH_1 on centre alone, CODE_HIGH_2 on centre or half of
// right_side, and CODE_HIGH_3 on right_side.
constexpr int CODE_HIGH_0 = 0x100, CODE_HIGH_1 = 0x200, CODE_HIGH_2 = 0x400, CODE_HIGH_3 = 0x800;
constexpr int CODE_FREE_ROLE = 0x1000;
constexpr int CODE_BIT_7 = 0x80;
constexpr uint64_t INSTRUCTION_FREE_ROLE = 0x200000;

// Contract grievance words that change his effort.
constexpr uint32_t GRIEVANCE_UNSETTLED = 0x40000;
// A mask of several bits: the test is a plain AND, so one set bit is enough, and two set bits
// weigh no more than one.
constexpr uint32_t GRIEVANCE_TERMS = 0x17;
constexpr uint32_t GRIEVANCE_STATUS = 0x2088;
constexpr uint32_t GRIEVANCE_OTHER = 0x38da00;
constexpr uint32_t GRIEVANCE_LISTED = 0x20000;
constexpr uint32_t GRIEVANCE_WANTS_AWAY = 0x40;

// How much a player's form beyond 10 adds to his boldness bound, against flair's full
// weight. A season lifts most players' form well above 10 (a good match raises it more
// readily than a poor one lowers it, to 15 or so), and at full weight that lift alone took
// a season's league matches from 2.7 goals to 3.1; with shots tried from range the bound
// weighs more again, and at a quarter the season's raised form still added a tenth to the
// goals. At form 10 the bound is flair's alone.
constexpr double kFormWeight = 0.1;

// Null stands for "no contract effect" and callers skip their contract terms on it. A national
// team takes this way out too, before the contract manager is asked.
STAFF_CONTRACT* contract_of(const MATCH_PLAYER& p) {
  if (!contract_manager || !p.person || !p.club || is_national_team(p.club)) return nullptr;
  return contract_manager->get_contract_with_club(p.person, p.club);
}

// The range test comes before the subtraction is used as an index, so a person outside the staff
// table counts as 0 wear instead of reading past the runtime records.
int wear_of(const STAFF* person) {
  if (!person || person < db_staff || person - db_staff >= db_staff_count) return 0;
  const STAFF_RUNTIME* r = staff_runtime_of(int32_t(person - db_staff));
  return r ? r->restlessness : 0;
}

// Raises the excess over `from` to `power`. The powers passed here are above 1, so an excess below
// 1 shrinks and one above 1 grows: from 16 with power 1.25, 16.5 becomes about 16.42 and 18 about
// 18.38. Values at or below `from` pass through unchanged.
float soft_cap(float v, float from, float power, bool applies) {
  return applies && v > from ? std::pow(v - from, power) + from : v;
}

// The captain of his side and his leadership, none when the sheet names none.
const MATCH_PLAYER* captain_of(const MATCH_PLAYER& p) {
  // A place outside the squad means that no captain is named. A pointer returned from here has
  // both player_data and person set, and the callers use both without testing them again.
  const uint8_t place = p.engine->side_stats[p.side].captain;
  if (place >= SQUAD_PLACES) return nullptr;
  const MATCH_PLAYER& c = p.engine->players[p.side][place];
  return c.player_data && c.person ? &c : nullptr;
}

// A P<n> term of the position fit.
int fit_term(double factor, double rating) { return trunc_int(factor * (20.0 - rating)); }

}  // namespace

// Adds a contract part, a reputation part and influence scaled by length of service, then takes
// off the contract status adjustment. With influence 15, happiness 0, status group 3, a reputation
// equal to the club's, under 1000 days and no adjustment: 0.5 + 1.5 + 15 - 0.5 + 0.5 = 17.
int MATCH_PLAYER::get_leadership() const {
  if (!player_data || !person) return 0;
  const float own_reputation = club ? float(club->reputation) : 0.0f;
  // Equal reputations give 1.5 and each 500 points move it by 1, so the upper limit is met 1250
  // points above the club and the lower one 2750 below. Without a club his whole reputation counts
  // as the lead.
  const float c = std::clamp((float(player_data->world_reputation) - own_reputation) * 0.002f + 1.5f, -4.0f, 4.0f);
  float d = 0;
  if (const STAFF_CONTRACT* k = contract_of(*this)) {
    d = float(k->happiness) / 75.0f + 0.5f;
    // A status of 144 or more (high four bits 9 and up) keeps the happiness part alone. Below
    // that, the groups without a case of their own, 0 and 5, fall to the default and lose 10.
    if (k->status < 144) {
      switch (k->status >> 4) {
        case 1: d += 2.5f; break;
        case 2: d += 2.0f; break;
        case 3: break;
        case 4: d -= 3.0f; break;
        case 6: d -= 15.0f; break;
        case 7: d -= 20.0f; break;
        case 8: d -= 50.0f; break;
        default: d -= 10.0f; break;
      }
    }
  }
  const DATE joined = person->club_job_date;   // a copy: the record is packed
  // For a national side caps stand in for days of service, 75 to a cap, so 14 caps (1050) are
  // enough to pass the 1000 mark used below.
  const float f = is_national_team(club) ? float(person->international_caps) * 75.0f
                                         : float(current_date.days_between(joined));
  const int g = contract_status_adjustment(person, club);
  // Service adds nothing up to 1000 days and an eighth of his influence for each 1000 after that:
  // 3000 days give a factor of 1.25.
  const float m = f > 1000.0f ? (f - 1000.0f) * 0.000125f + 1.0f : 1.0f;
  // The adjustment is squared, so it costs leadership in either direction.
  return trunc_int(d + c + m * float(player_data->influence) - float(g * g + 5) * 0.1f + 0.5f);
}

// Fills match_ability and match_attributes from what setup drew and stored: off_day_draw,
// off_day_severity, occasion, form and the two feelings must be in place first. With a link
// missing it returns and leaves the old values standing. The mood part makes random draws of its
// own, so two calls on the same state can differ.
void MATCH_PLAYER::compute_match_attributes() {
  if (!player_data || !person || !engine) return;
  const PLAYER& P = *player_data;
  const STAFF& S = *person;
  KV3_MATCH_ENGINE& e = *engine;
  const bool keeper = get_position_code() == ROLE_GOALKEEPER;
  const bool human_record = is_human_manager_record(person);
  const bool national = is_national_team(club);
  const int age = S.age;

  // 1: the captain's effects.
  float D = 0, E = 0, F = 0;
  // Without a captain D, E and F stay 0. For D that is the same as a captain with leadership 15.
  if (const MATCH_PLAYER* cap = captain_of(*this)) {
    const PLAYER& C = *cap->player_data;
    const int L = cap->get_leadership();
    // Brings the captain's reading of the game to a scale of 0 to 20: positioning 15 and ability
    // 130 give 16. F multiplies it by his leadership and is felt in the positioning attribute.
    const float ce = std::clamp((2.0f * float(C.positioning) + float(C.current_ability)) * 0.1f, 0.0f, 20.0f);
    D = float(L - 15) * 0.6060606060606061f;
    E = cap->get_position_code() == ROLE_GOALKEEPER ? float(L - 20) * 0.5f
                                                    : (float(L) * float(C.work_rate) * 0.05f - 15.0f) * 0.5f;
    F = float(L) * ce * 0.005f;
    const int cage = cap->person->age;
    if (cage < 18) {
      D *= 0.5f, E *= 0.75f, F *= 0.75f;
    } else if (cage <= 20) {
      D *= 0.75f, E *= 0.85f, F *= 0.85f;
    } else if (cage <= 23) {
      D *= 0.9f, E *= 0.9f, F *= 0.9f;
    } else if (cage >= 31 && cage <= 35) {
      D *= 1.05f;
    }
    const DATE joined = cap->person->club_job_date;
    // Loyalty shortens the time a new captain needs to settle: 500 days at loyalty 0, 300 at
    // loyalty 20.
    if (current_date.days_between(joined) < 500 - 10 * cap->person->loyalty) D *= 0.9f;
    if (cap->person->professionalism < 10) D *= 0.9f + 0.01f * float(cap->person->professionalism);
  }

  // 2: motivation from his feelings.
  const int drive = std::max<int>(S.determination, S.pressure) - 10;
  // A poor feeling for his club spurs a driven player: feeling 0 with drive 5 gives 5. From 11 up
  // the feeling itself counts at a quarter, so the 40 that setup gives for a favoured club is
  // worth 10.
  int a = feeling_for_club < 11 ? trunc_int(double(drive) * (10 - feeling_for_club) / 10.0) : feeling_for_club / 4;
  // Both factors of the dislike are divided by -10 so that a driven player gains from it: a
  // feeling of -20 with drive 5 adds 10. A liking is weighed by professionalism instead, and adds
  // 10 at most.
  if (feeling_for_opponent < 0)
    a += trunc_int(double(feeling_for_opponent) * drive / -10.0);
  else
    a += std::min(trunc_int(double(feeling_for_opponent) * (S.professionalism - 10) / 10.0), 10);
  a = std::clamp(a, -10, 10);

  // 3-5: the captain's effect scaled by the side's standing; the stress of an away trip.
  float I = (float(e.side_factor[side] - 100) * 0.008f + 1.0f) * D;
  float b = 0;
  const int w = e.away_factor[side];
  // A factor of 0 means no trip: b stays 0 and even the minimum of 1 below is not charged.
  if (w != 0) {
    const float k = float(w + 10) * 1.3f;
    // What he sets against the trip. Professionalism and value_44 are neutral at 10, and half the
    // captain's effect is added, still without the 1.75 applied further down.
    const float personal = (float(S.professionalism) - 10.0f) / 6.0f + (float(P.value_44) - 10.0f) * 0.25f + I / 2.0f;
    float bp;
    if (e.fixture && (e.fixture->kind == 8 || e.fixture->kind == 10)) {
      bp = k + 3.5f - personal;
    } else {
      float z = 1.35f;
      const COMP_RECORD* comp = e.fixture ? e.fixture->comp() : nullptr;
      const int n = comp ? comp->reputation : 0;
      // A larger divisor softens the trip. In a competitive match with a competition reputation of
      // 13 it goes from 1.35 to 1.475; up to 12 it stays at 1.35.
      if (e.competitive && n > 12) z = 1.35f + float(n - 10) * 0.041666668f;
      bp = (k + 2.5f - personal) / z;
    }
    // The trip costs a few points of ability: home sides win under half their matches.
    b = (bp + float(w) / 2.0f + 2.5f) * 0.3f;
    if (keeper) b *= 0.5263158f;
    // Taken after the keeper's reduction, so a keeper pays at least 1 as well.
    b = std::max(b, 1.0f);
  }
  // Scaled here and not earlier, because the stress of the trip has to use the plain value and the
  // match ability the larger one.
  I *= 1.75f;
  const float margin = float(P.value_33) - b;

  // 6: the match ability, an off day and form.
  const int sa = contract_status_adjustment(person, club);
  const int h = wear_of(person);
  int J;
  bool off_day;
  // A human manager's own record leaves wear and occasion out of the ability.
  if (!human_record) {
    J = trunc_int(I + float(P.current_ability) - b - float(h) + float(occasion / 2));
    // The larger the right side, the rarer an off day. With margin 12, form 10 and nothing else,
    // the draws 13 to 19 of 0 to 19 bring one on, 7 in 20.
    off_day = float(off_day_draw) > margin + float(sa / 2) + float(form / 2 - 5) + float(occasion) + float(a);
  } else {
    J = trunc_int(I + float(P.current_ability) - b);
    off_day = float(off_day_draw) < float(sa / 2) + margin;
  }
  // Severity 20 at ability 150 gives 10. The floor of 30 keeps an off day from costing nothing, or
  // turning into a gain, when the ability is very low or negative.
  float M = off_day ? float(off_day_severity) * float(std::max(J, 30)) * 0.0033333334f : 0.0f;
  if (national && !keeper) M += 5.0f;
  // Form 10 changes nothing; form 15 with a draw of 12 adds 2. The limit on the next line comes
  // after this, so good form cannot lift him past his potential. A potential of 0 or less sets no
  // limit.
  J = trunc_int(float(off_day_draw) * float(form - 10) / 30.0f + float(J));
  if (P.potential_ability > 0) J = std::min<int>(J, P.potential_ability);
  // Squeezes the range of ability towards 160: 100 becomes 130 and 142 becomes 151, which is where
  // `high` starts and the lifts of the strongest attributes apply.
  match_ability = trunc_i16(J * 0.5 + 80.0);
  const bool high = match_ability >= 151;
  const float Jm = float(match_ability);

  // The manager's tactical knowledge for a computer side.
  const NON_PLAYER* manager = non_player_data_of(manager_of(club));
  const bool computer_manager = manager && !is_human_managed_club(club, 0, 1, nullptr, nullptr);
  const float TK = computer_manager ? float(rating_from_value(manager, manager->tactical_knowledge)) : 0.0f;
  const float N14 = computer_manager ? float(manager->attacking) : 0.0f;

  // Match ability and twice the attribute share the scale, and k says how hard an off day hits.
  // With ability 150, attribute 15, M 10 and k 1 it is (150 + 30 - 10) / 10 = 17. The floor at 0
  // also gives the power taken for marking a base it can use.
  auto base = [&](float x, float k) { return std::max((Jm + 2.0f * x - k * M) * 0.1f, 0.0f); };
  auto half = [](float x) { return x * 0.5f + 0.2f; };
  const int pitch = e.pitch_condition;
  const int s = P.work_rate + P.strength;
  // Limits acceleration and pace on pitch conditions 1, 8 and 32 by work rate plus strength. Pace
  // on 32 has a table of its own and must be tested first, since the general list includes 32 too:
  // with a sum of 33, pace is held to 17 but acceleration to 18.
  auto heavy_cap = [&](int v, bool pace) {
    if (pitch == 32 && pace) {
      if (s >= 40) return std::min(v, 19);
      if (s >= 36) return std::min(v, 18);
      if (s >= 31) return std::min(v, 17);
      if (s >= 20) return std::min(v, 14);
      return std::min(v, 16);
    }
    if (pitch != 1 && pitch != 8 && pitch != 32) return v;
    if (s >= 40) return std::min(v, 19);
    if (s >= 31) return std::min(v, 18);
    if (s >= 26) return std::min(v, 17);
    if (s >= 15) return std::min(v, 15);
    return std::min(v, 16);
  };
  float* A = match_attributes;
  // Two thirds of the value, with the part over 12 bent upwards: 20 becomes 13.53 and then about
  // 13.71.
  auto quick = [&](int v) { return soft_cap(float(v) * 2.0f / 3.0f + 0.2f, 12.0f, 1.25f, true); };
  // Age takes weight from the player's own attribute, not from his match ability: `late` works on
  // anticipation, off the ball and positioning, `veteran` on agility and reflexes.
  const float late = age >= 37 ? 0.75f : 1.0f;
  const float veteran = age >= 40 ? 0.8f : age >= 38 ? 0.9f : 1.0f;

  A[ATTR_ACCELERATION] = quick(heavy_cap(P.acceleration, false));
  A[ATTR_AGGRESSION] = float(P.aggression) * 0.5f;
  A[ATTR_AGILITY] = half(float(P.agility) * veteran);
  {
    float v = (2.0f * float(P.anticipation) * late + Jm - 0.8f * M) * 0.1f;
    v += computer_manager ? (TK - 13.0f) * 0.1f : 0.2f;
    // Halved and lifted by 5, so anticipation is at least 5 here: 17 becomes 13.5.
    A[ATTR_ANTICIPATION] = std::max(v, 0.0f) * 0.5f + 5.0f;
  }
  A[ATTR_BALANCE] = half(P.balance);
  A[ATTR_BRAVERY] = half(P.bravery);
  A[ATTR_TRAIT_34] = half(P.delivery);
  A[ATTR_SET_PIECES] = half(P.set_pieces);
  A[ATTR_STRENGTH] = half(P.strength);
  A[ATTR_CROSSING] = soft_cap(base(P.crossing, 0.6f), 16.0f, 1.25f, high);
  A[ATTR_DECISIONS] = base(P.decisions, 1.0f);
  A[ATTR_DRIBBLING] = base(P.dribbling, 0.35f);
  // The extra lift for a strong finisher is withheld in national sides.
  A[ATTR_FINISHING] = soft_cap(base(P.finishing, 0.67f), 16.0f, 1.25f, high && !national);
  A[ATTR_FLAIR] = float(P.flair) * (age >= 37 ? 0.5f : age >= 35 ? 0.75f : 1.0f) - 0.1f * M;
  A[ATTR_HANDLING] = base(P.handling, 1.0f);
  A[ATTR_HEADING] = soft_cap(base(P.heading, 0.6f), 18.0f, 1.2f, high);
  A[ATTR_JUMPING] = float(P.jumping) - M / 30.0f;
  A[ATTR_LONG_SHOTS] = base(P.long_shots, 1.0f);
  // The power spreads the middle of the scale: a base of 10 becomes about 8.9 and a base of 15
  // about 20.3, before the last lift.
  A[ATTR_MARKING] = soft_cap(std::pow(base(P.marking, 0.5f), 2.2f) * 0.05f + 1.0f, 16.0f, 1.2f, high);
  {
    float v = (Jm + 2.0f * float(P.off_the_ball) * late - 0.8f * M) * 0.1f;
    // Knowledge is neutral at 13, and the manager's `attacking` decides where it goes. At
    // knowledge 18, `attacking` 20 gives 2.5 here and 0.5 to positioning further down; at 10 both
    // get 1.5.
    v += computer_manager ? (TK - 13.0f) * (0.02f * N14 + 0.1f) : 0.1f;
    A[ATTR_OFF_THE_BALL] = std::max(v * 0.65f + 7.0f, 0.0f);
  }
  A[ATTR_TRAIT_53] = base(P.value_53, 1.0f);
  A[ATTR_PACE] = quick(heavy_cap(P.pace, true));
  A[ATTR_PASSING] = soft_cap(base(P.passing, 0.35f), 18.0f, 1.25f, high);
  A[ATTR_TRAIT_56] = base(P.value_56, 0.5f);
  {
    float v = (Jm + 2.0f * float(P.positioning) * late - 0.6f * M + F) * 0.1f;
    v += computer_manager ? (TK - 13.0f) * (0.5f - 0.02f * N14) : 0.1f;
    // A negative base has no power: it plays as 0.
    v = std::pow(std::max(v, 0.0f), 2.2f) * 0.05f + 1.0f;
    A[ATTR_POSITIONING] = soft_cap(std::max(v, 0.0f), 16.0f, 1.2f, high && !keeper);
  }
  A[ATTR_REFLEXES] = base(float(P.reflexes) * veteran, 1.0f);
  {
    // Age adds most from 24 to 29, where stamina 20 makes 13 + 7 = 20. From 39 on it adds 2.
    const float by_age = age <= 19 ? 6.25f : age <= 23 ? 6.75f : age <= 29 ? 7.0f : age <= 33 ? 6.5f
                         : age <= 35 ? 5.25f : age <= 38 ? 4.25f : 2.0f;
    float v = float(P.stamina) * 0.65f + by_age;
    const CLUB* home = e.fixture ? e.fixture->home() : nullptr;
    const COMP_RECORD* comp = e.fixture ? e.fixture->comp() : nullptr;
    // The division compared is the home club's, for players of both sides.
    if (age < 32 && home && comp && e.fixture->comp_id == home->division && comp->reputation < 8) v += 1.0f;
    A[ATTR_STAMINA] = v;
  }
  A[ATTR_TACKLING] = base(P.tackling, 0.67f);
  A[ATTR_TEAMWORK] = P.teamwork;
  {
    int t = P.technique;
    if (pitch == 1) t = t == 20 ? 19 : std::min(t, 18);
    if (pitch == 8) t = std::min(t, 17);
    if (pitch == 32) t = std::min(t, 15);
    A[ATTR_TECHNIQUE] = float(t);
  }
  A[ATTR_TRAIT_65] = std::max((Jm + 2.0f * float(P.value_65)) * 0.1f, 0.0f);
  A[ATTR_TRAIT_66] = P.value_66;
  A[ATTR_CREATIVITY] = soft_cap(base(P.creativity, 0.67f), 17.0f, 1.2f, high);
  // Professionalism softens an off day: M 10 costs 0.5 at professionalism 20 and about 0.67 at 10.
  // Half of the captain's effect E is added unclamped, so it can lower the work rate too.
  A[ATTR_WORK_RATE] = float(P.work_rate) * (age >= 36 ? 0.75f : 1.0f) + float(occasion) -
                      M / (float(S.professionalism) / 2.0f + 10.0f) + E * 0.5f;

  // 8: his mood about the club, the opponents and the people around him.
  if (human_record) return;
  float& work = A[ATTR_WORK_RATE];
  // Multiplies the attributes in place, so several causes of unrest compound.
  auto unsettled = [&](float wr, float fl, float cr, float dr, float de, float pa) {
    work *= wr, A[ATTR_FLAIR] *= fl, A[ATTR_CREATIVITY] *= cr, A[ATTR_DRIBBLING] *= dr, A[ATTR_DECISIONS] *= de,
        A[ATTR_PACE] *= pa;
  };
  const int prof = S.professionalism;
  if (h > 8 && prof < 15) {
    A[ATTR_ANTICIPATION] *= 0.95f, work *= 0.95f, A[ATTR_CREATIVITY] *= 0.9f, A[ATTR_FLAIR] *= 0.9f;
    A[ATTR_DRIBBLING] *= 0.9f, A[ATTR_PACE] *= 0.95f;
  }
  if (const STAFF_CONTRACT* k = contract_of(*this)) {
    const uint32_t flags = k->grievances;
    // The draw is made only with the bit set. Pressure plus age of 49 or more rules the effect
    // out, as the draw stays below 50.
    if ((flags & GRIEVANCE_UNSETTLED) && S.pressure + age < get_random(50)) unsettled(0.95f, 0.9f, 0.9f, 0.95f, 0.95f, 0.95f);
    // Unhappiness bites only when every test holds, among them that his reputation stands more
    // than 250 above his club's. Below -75 the second group of attributes suffers as well.
    if (k->happiness < -25 && P.work_rate < 15 && prof < 10 && P.current_reputation > 3750 &&
        P.current_reputation > (club ? club->reputation : 0) + 250) {
      work *= 0.95f, A[ATTR_ANTICIPATION] *= 0.9f;
      if (k->happiness < -75) {
        A[ATTR_CREATIVITY] *= 0.9f, A[ATTR_FLAIR] *= 0.9f, A[ATTR_DRIBBLING] *= 0.95f, A[ATTR_FINISHING] *= 0.9f;
        A[ATTR_PACE] *= 0.95f;
      }
    }
    if (flags & GRIEVANCE_TERMS) {
      if (prof > 15 && S.ambition > 15)
        work *= 1.1f;
      else if (prof < 5)
        work *= 0.9f;
    }
    if ((flags & GRIEVANCE_STATUS) && ((P.current_reputation > 4250 && prof < 10) || prof < 5)) work *= 0.9f;
    if ((flags & GRIEVANCE_OTHER) && prof < 6) work *= 0.95f;
    // Each bit is handled by itself, so a player with both can be hit twice. The wider range makes
    // the second more likely: at pressure 10 the first strikes 9 times in 20, the second 14 times
    // in 25.
    for (const auto& [bit, range] : {std::pair{GRIEVANCE_LISTED, 20}, std::pair{GRIEVANCE_WANTS_AWAY, 25}}) {
      if (!(flags & bit)) continue;
      // One of the four is enough to leave the matter to a draw. A player with none of them takes
      // the heavier cut without a draw.
      const bool steady = S.pressure > 4 || prof > 5 || S.temperament > 9 || P.world_reputation < 5251;
      if (steady) {
        if (S.pressure < get_random(range)) unsettled(0.95f, 0.9f, 0.9f, 0.9f, 0.95f, 0.95f);
      } else {
        unsettled(0.8f, 0.9f, 0.9f, 0.9f, 0.8f, 0.9f);
      }
    }
  }
  if (e.fixture && e.fixture->home_first_team) {
    const CLUB* opponent = side == 0 ? e.fixture->away() : e.fixture->home();
    // Professionalism keeps both in check: spite is 4 at professionalism 5 and 1 at 20, fondness
    // is 3 with professionalism and loyalty at 10 and 1 with both at 20.
    const float spite = float(25 - prof) * 0.2f;
    const float fondness = float(50 - prof - S.loyalty) * 0.1f;
    // Dislike is tested first, so where both hold the liking is ignored.
    auto against = [&](bool disliked, bool liked) {
      if (disliked)
        work += 5, A[ATTR_AGGRESSION] += spite;
      else if (liked)
        work -= fondness, A[ATTR_AGGRESSION] -= fondness;
    };
    against(is_disliked_club(person, opponent), is_favourite_club(person, opponent));
    const STAFF* their_manager = manager_of(opponent);
    against(is_disliked_person(their_manager, person), is_favourite_person(their_manager, person));
    if (is_favourite_club(person, club))
      work += 5;
    else if (is_disliked_club(person, club))
      work -= spite;
    auto towards = [&](const STAFF* who) {
      // A captain is not measured against himself, nor a player who manages his own club.
      if (!who || who == person) return;
      if (is_disliked_person(who, person))
        work -= spite, A[ATTR_TEAMWORK] -= spite;
      else if (is_favourite_person(who, person))
        work += 5, A[ATTR_TEAMWORK] += 5;
    };
    towards(manager_of(club));
    if (const MATCH_PLAYER* cap = captain_of(*this)) towards(cap->person);
    if (const STAFF_CONTRACT* k = contract_of(*this)) {
      if (k->goal_bonus >= 0 && k->wage > 0) {
        // Counts once the bonus passes about a fortieth of the wage. A bonus of 500 on a wage of
        // 10000 gives r = 2, which at professionalism 10 takes 4 from teamwork; an assist bonus of
        // the same size gives 4 back.
        const float r = 40.0f * float(k->goal_bonus) / float(k->wage);
        if (r > 1.01f) A[ATTR_TEAMWORK] -= r * float(25 - prof) * 0.13333334f;
      }
      if (k->assist_bonus >= 0 && k->wage > 0) {
        const float r = 40.0f * float(k->assist_bonus) / float(k->wage);
        if (r > 1.01f) A[ATTR_TEAMWORK] += r * float(25 - prof) * 0.13333334f;
      }
    }
  }
}

// Brings the attributes up to date, then takes the action skills from the memo or works them out,
// and ends with a fresh set of skill draws. With an argument of 1 each call adds to the side's
// out_of_position count, so calling it twice counts the player twice.
void MATCH_PLAYER::compute_action_skills(int count_out_of_position) {
  compute_match_attributes();
  // Without a record the draws still run, on whatever bounds the player already holds.
  if (!player_data || !engine) {
    draw_skill_values();
    return;
  }
  const int c = get_position_code();
  const int c2 = engine->get_extra_position_code(this);
  const bool free_role = (get_instruction_word() & INSTRUCTION_FREE_ROLE) != 0;
  // The same match attributes (bit for bit), record, position ratings, slot codes, free
  // role and form give the same values: they are all that steps 2-5 read.
  ACTION_SKILL_MEMO* memo = nullptr;
  if (side < SIDES) {
    // The distance from the start of the squad array gives his place. A player object held
    // elsewhere gets no memo and is worked out each time.
    const std::ptrdiff_t place = this - engine->players[side];
    if (place >= 0 && place < SQUAD_PLACES) memo = &engine->action_skill_memo[side][place];
  }
  // The ratings are compared and copied as one run of bytes from goalkeeper to free_role. A field
  // added between the two stops the build until the memo's array is resized.
  static_assert(offsetof(PLAYER, free_role) - offsetof(PLAYER, goalkeeper) + 1 ==
                sizeof(ACTION_SKILL_MEMO::position_ratings));
  const uint8_t* ratings = &player_data->goalkeeper;
  int out_of_position_add;
  if (memo && memo->valid && memo->data == player_data && memo->code == c && memo->extra == c2 &&
      memo->free_role == free_role && memo->form == form &&
      std::memcmp(memo->position_ratings, ratings, sizeof memo->position_ratings) == 0 &&
      std::memcmp(memo->attributes, match_attributes, sizeof match_attributes) == 0) {
    position_fit = memo->position_fit;
    std::memcpy(skill_bounds, memo->skill_bounds, sizeof skill_bounds);
    std::memcpy(action_skills, memo->action_skills, sizeof action_skills);
    // The out-of-position amount is kept with the rest, so that a hit on the memo counts the same
    // as a full calculation.
    out_of_position_add = memo->out_of_position;
  } else {
    out_of_position_add = work_out_action_skills(c, c2, free_role);
    if (memo) {
      memo->valid = true;
      memo->data = player_data;
      std::memcpy(memo->position_ratings, ratings, sizeof memo->position_ratings);
      std::memcpy(memo->attributes, match_attributes, sizeof match_attributes);
      memo->code = int16_t(c);
      memo->extra = int16_t(c2);
      memo->free_role = free_role;
      memo->form = form;
      memo->position_fit = position_fit;
      std::memcpy(memo->skill_bounds, skill_bounds, sizeof skill_bounds);
      std::memcpy(memo->action_skills, action_skills, sizeof action_skills);
      memo->out_of_position = uint8_t(out_of_position_add);
    }
  }
  if (count_out_of_position == 1)
    engine->out_of_position[side] = uint8_t(engine->out_of_position[side] + out_of_position_add);

  // 6
  draw_skill_values();
}

// Works out position_fit, skill_bounds and action_skills, and returns what he adds to the
// out-of-position count. Anything new that it reads must also be added to the memo and its
// comparison, or stale skills would be reused.
int MATCH_PLAYER::work_out_action_skills(int c, int c2, bool free_role) {
  const PLAYER& P = *player_data;
  const float* A = match_attributes;
  int out_of_position_add = 0;

  // 2: the fit for his slot.
  int q = 0;
  if (c & ROLE_GOALKEEPER) {
    q += 2 * P.goalkeeper - 40;
  } else if (c & ROLE_SWEEPER) {
    q += fit_term(-1.5, P.sweeper);
  } else if (c & ROLE_DEFENDER) {
    q += fit_term(-1.5, P.defender);
  } else if (c & ROLE_DEFENSIVE_MIDFIELDER) {
    // When both codes are wide, the second picks the rating: bits 3 to 6 call for the wing back,
    // bits 1 and 2 for the defender, and otherwise the slot's own line is used.
    if ((c & CODE_WIDE) && (c2 & CODE_WIDE)) {
      if (c2 & 0x78)
        q += fit_term(-1.5, P.wing_back);
      else if (c2 & 0x6)
        q += fit_term(-1.5, P.defender);
      else
        q += fit_term(-1.5, P.defensive_midfielder);
    } else {
      q += fit_term(-1.5, P.defensive_midfielder);
    }
  } else if (c & ROLE_MIDFIELDER) {
    // A good attacking midfielder can fill in at a price of 5: with midfielder 8 and attacking
    // midfielder 18, the rating used is 13.
    q += fit_term(-1.5, std::max<int>(P.midfielder, P.attacking_midfielder - 5));
  } else if (c & ROLE_ATTACKING_MIDFIELDER) {
    if (!(c & CODE_HIGH_3) && !(c & CODE_BIT_7)) {
      // The product falls off faster than either rating alone: two ratings of 20 cost nothing
      // after truncation, two of 16 make 12.8 and cost 11.
      const double t = double(free_role ? P.free_role : P.attacker) * P.attacking_midfielder;
      q += trunc_int(-1.5 * (20.0 - t * 0.05 + 0.5));
    } else {
      q += fit_term(-1.5, P.attacking_midfielder);
    }
  } else if (c & ROLE_FORWARD) {
    q += fit_term(-1.5, P.attacker);
  }
  if (c & CODE_BIT_7)
    q += P.left_side - 20;
  else if (c & CODE_HIGH_0)
    q += std::max<int>(P.centre, P.left_side / 2) - 20;
  else if (c & CODE_HIGH_1)
    q += P.centre - 20;
  else if (c & CODE_HIGH_2)
    q += std::max<int>(P.centre, P.right_side / 2) - 20;
  else if (c & CODE_HIGH_3)
    q += P.right_side - 20;
  if (c & CODE_FREE_ROLE) q += P.free_role - 20;
  // A differing second code is charged on top, at half the weight of the first for both line and
  // side.
  if (c2 != c) {
    const double ratings[6] = {double(P.sweeper), double(P.defender), double(P.defensive_midfielder),
                               double(std::max<int>(P.midfielder, P.attacking_midfielder - 5)),
                               double(P.attacking_midfielder), double(P.attacker)};
    // Bits 1 to 6 match the six ratings in order, and the break leaves the loop at the first bit
    // set, so one line is charged.
    for (int bit = 1; bit <= 6; ++bit) {
      if (!(c2 & (1 << bit))) continue;
      q += fit_term(-0.75, ratings[bit - 1]);
      const bool wide_of_centre = (c2 & (CODE_HIGH_0 | CODE_HIGH_1 | CODE_HIGH_2)) != 0;
      if (wide_of_centre) {
        if (bit == 5 && !(c & (ROLE_ATTACKING_MIDFIELDER | ROLE_FORWARD))) out_of_position_add += 1;
        if (bit == 6 && !(c & ROLE_FORWARD)) out_of_position_add += 2;
      }
      break;
    }
    int s = -1;
    if (c2 & CODE_BIT_7)
      s = P.left_side;
    else if (c2 & CODE_HIGH_0)
      s = std::max<int>(P.left_side / 2, P.centre);
    else if (c2 & CODE_HIGH_1)
      s = P.centre;
    else if (c2 & CODE_HIGH_2)
      s = std::max<int>(P.right_side / 2, P.centre);
    else if (c2 & CODE_HIGH_3)
      s = P.right_side;
    if (s >= 0) q += s / 2 - 10;
  }
  q = saturate_i16(q);
  // A higher ATTR_TRAIT_66 shrinks the penalty: at 2 the factor is 1.0 and -20 stays -20, at 20 it
  // is 0.289 and -20 becomes -5.
  position_fit = trunc_i16((1.079 - 0.0395 * A[ATTR_TRAIT_66]) * q);

  // 3: the bounds of the skill draws.
  const int q3 = position_fit / 3;
  // The order is fixed by fill_skill_draws, which picks its ranges by index, and by
  // draw_skill_values, which takes entry 0 as the pace part of the energy. Flair goes in squared:
  // flair 14 at form 15 gives 14.5 * 14.5 * 0.05, about 10.5.
  const double bounds[MATCH_SKILL_DRAWS] = {
      A[ATTR_PACE] + 4.0,
      A[ATTR_DECISIONS] + 2.0,
      q3 + A[ATTR_POSITIONING] + 4.0,
      A[ATTR_OFF_THE_BALL] * 0.9 + q3 + 5.0,
      q3 + A[ATTR_MARKING] + 4.0,
      std::pow(A[ATTR_FLAIR] + kFormWeight * (double(form) - 10.0), 2.0) * 0.05,
      A[ATTR_CREATIVITY] * 0.8 + q3 + 5.0,
      q3 + A[ATTR_ANTICIPATION] + 5.0,
      A[ATTR_WORK_RATE] + 2.0,
      A[ATTR_AGILITY] + 5.0,
  };
  // The lower limit of 2 leaves each draw at least 0 or 1 to choose from. The upper limit is that
  // of a signed byte.
  for (int i = 0; i < MATCH_SKILL_DRAWS; ++i) skill_bounds[i] = saturate_i8(std::max(trunc_int(bounds[i]), 2));

  // 4: the raw action skills.
  auto R = [](double x) { return trunc_int(10.0 * x + 0.5); };
  auto R2 = [&](double x) { return R(2.0 * x); };
  auto S = [](double x) { return trunc_int((x * x + 1.0) * 0.5); };
  auto S2 = [](double x) { return trunc_int((2.0 * x * x + 1.0) * 0.5); };
  const int K = trunc_int((double(P.goalkeeper) * P.goalkeeper + 1.0) * 0.5);
  const double pos = A[ATTR_POSITIONING], jum = A[ATTR_JUMPING], dec = A[ATTR_DECISIONS], ant = A[ATTR_ANTICIPATION];
  const double han = A[ATTR_HANDLING], hea = A[ATTR_HEADING], bal = A[ATTR_BALANCE], agi = A[ATTR_AGILITY];
  const double fla = A[ATTR_FLAIR], tec = A[ATTR_TECHNIQUE], cro = A[ATTR_CROSSING], pas = A[ATTR_PASSING];
  const double str = A[ATTR_STRENGTH], acc = A[ATTR_ACCELERATION], pac = A[ATTR_PACE], dri = A[ATTR_DRIBBLING];
  const double tac = A[ATTR_TACKLING], fin = A[ATTR_FINISHING], bra = A[ATTR_BRAVERY];
  int raw[MATCH_ACTION_SKILLS] = {};
  const int T = R(bal) + R(ant) + S2(tac);
  const int U = S2(tec) + R2(fin) + R(pas);
  raw[0] = raw[1] = (K + R(pos) + R(jum) + R(dec) + R(ant) + R(han)) / 6;
  raw[2] = raw[3] = raw[57] = raw[61] = R(hea);
  raw[4] = (R(bal) + R(hea)) / 2;
  raw[5] = (S(agi) + S(fla) + S(tec) + S(bal) + 100) / 5;
  raw[6] = raw[7] = raw[8] = R(cro);
  raw[9] = raw[62] = (R(pas) + 200) / 2;
  // The constant stands in for a second perfect part and narrows the spread: passing 10 gives 150
  // and passing 20 gives 200.
  raw[10] = raw[30] = raw[60] = S(pas);
  raw[11] = (R2(pas) + 200) / 3;
  raw[12] = S(tec);
  raw[13] = R(tec);
  raw[14] = (S(tec) + R(tec)) / 2;
  raw[15] = (R(agi) + R(bal) + R(str) + R(tec)) / 4;
  raw[16] = (R(tec) + R(bal) + R(str)) / 3;
  // The factor is 1 / 4.35, a little under the four shares summed here, so a player with 20 in
  // everything gets 183.
  raw[17] = trunc_int((S(tec) + R(acc) + R2(tec)) * 0.2298850574712644);
  raw[18] = trunc_int((R2(pac) + R2(dri) + S(dri) + R(tec)) * 0.15384615384615385);
  raw[19] = (T + S(pac)) / 5;
  raw[20] = (R(bal) + R(agi)) / 2;
  raw[21] = S(jum);
  raw[22] = raw[23] = R(fin);
  raw[24] = (S(tec) + R(fin)) / 2;
  raw[25] = (R(fin) + R(tec)) / 2;
  raw[26] = raw[27] = U / 5;
  raw[28] = (U + S(fla)) / 6;
  raw[29] = (R(fin) + R(str)) / 2;
  raw[31] = raw[32] = (S(tec) + R(pas)) / 2;
  raw[33] = T / 4;
  raw[34] = S(tac);
  raw[35] = trunc_int(S(bra) * 0.9090909090909091);
  raw[36] = trunc_int((R(ant) + R(agi)) * 0.4);
  // These rest on no attribute: players differ in them by position_fit alone.
  raw[37] = raw[42] = raw[47] = raw[48] = raw[49] = raw[50] = 200;
  raw[38] = (R(bal) + S(str)) / 2;
  raw[39] = raw[40] = (R(han) + K + R(agi)) / 3;
  raw[41] = (R(han) + K + R(bra)) / 3;
  raw[43] = raw[46] = (R2(str) + 400) / 2;
  raw[44] = raw[45] = 400;
  raw[51] = (R(A[ATTR_TRAIT_56]) + 200) / 2;
  raw[52] = S(A[ATTR_TRAIT_34]);
  raw[53] = raw[55] = S(A[ATTR_SET_PIECES]);
  raw[54] = R(A[ATTR_TRAIT_65]);
  raw[56] = (S(str) + S(bal)) / 2;
  raw[58] = (R2(fin) + 300) / 5;
  raw[59] = (S(bra) + S(agi)) / 2;

  // 5: the final values by the fit.
  const double fit = position_fit;
  for (int i = 0; i < MATCH_ACTION_SKILLS; ++i) {
    // Each group has its own base, slope and weight of fit. With a raw value of 150 and a fit of
    // -12, skill 0 gets 505, skill 6 gets 360, skill 3 about 401 and the default 240. The groups
    // that start at 20 and at 21 ignore the fit.
    const double v = int16_t(saturate_i16(raw[i]));
    double f;
    switch (i) {
      case 0: case 1: case 41: f = 10 * fit + 250 + 2.5 * v; break;
      case 3: case 4: case 5: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 53: case 57:
        f = 3 * fit + 418 + 0.13 * v;
        break;
      case 6: case 7: case 8: case 10: case 11: case 30: case 31: case 32: case 60: case 61:
        f = 2.1 * v + 2.5 * fit + 75;
        break;
      case 15: case 16: case 17: case 18: f = 2.25 * v + 2.5 * fit + 75; break;
      case 20: case 51: case 52: case 54: case 55: case 56: f = 1.8 * v + 50; break;
      case 21: case 59: f = 3.5 * v; break;
      case 39: case 40: f = 7 * fit + 210 + 0.775 * v; break;
      default: f = 5 * fit + 225 + 0.5 * v; break;
    }
    action_skills[i] = trunc_i16(f);
  }
  return out_of_position_add;
}
