// The traits the observers notice, and the paragraph that tells them.
#include "search/player_traits.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "database/attributes.h"
#include "database/database.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "platform/language.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
// Passed to format_text in describe_player_traits once for each {} or {s} mark of a template,
// ahead of the strings.
constexpr int kTraitNoClass = 100;
constexpr int kJudgingAbility = 5;

// The noise of the observer's eye: the weaker his judging, the more often and the wider.
int noise(const STAFF* observer, const STAFF* player) {
  const int judging = staff_attribute_value(observer, kJudgingAbility);
  // An attribute of 0xFF counts as 1, so k becomes 29 instead of going far below zero.
  const int k = 30 - (judging == 0xFF ? 1 : judging);
  const int index = player->id;
  // Only players whose id modulo 30 is at most k are misjudged. With a judging of 12, k is 18: id
  // 40 (remainder 10) gets noise and id 50 (remainder 20) gets none.
  if (k < index % 30) return 0;
  const int d = k % 8 + index % 7 - 3;
  // Odd values change sign, so the error falls on both sides of zero, from -9 to 10 for ids of 0
  // and up. With k 18 and id 40, d is 2 + 5 - 3 = 4 and stays 4; a 5 would become -5. Nothing here
  // is random: the same judging and player give the same error each time.
  return d % 2 ? -d : d;
}

// The positive points after the first, in the order they are taken.
struct POSITIVE {
  uint16_t bit;
  // Handed to format_text as the template itself, so a new word must be a valid template without
  // arguments.
  const char* word;
};
// ldb-templates
const POSITIVE kPositives[] = {{TRAIT_LOYALTY, "loyalty"},
                               {TRAIT_INFLUENCE, "leadership"},
                               {TRAIT_PRESSURE, "ability to handle pressure"},
                               {TRAIT_DETERMINATION, "determination"},
                               {TRAIT_WORK_RATE, "high work-rate"},
                               {TRAIT_MATURITY, "maturity"},
                               {TRAIT_BRAVERY, "bravery"}};
}  // namespace

// Decides whether the observer sees a trait of the given value. It draws no random number, so the
// answer holds until the people's data or the date change. An observer without non-player data
// notices nothing.
bool scout_notices_trait(const STAFF* observer, const STAFF* player, int value) {
  const NON_PLAYER* np = non_player_data_of(observer);
  if (!np || !player) return false;
  int32_t judged = staff_judgement_value(player, observer, 0);
  // The test for 0 or above keeps two people without a club from counting as club mates.
  if (observer->club >= 0 && observer->club == player->club) {
    const DATE joined_player = player->club_job_date, joined_observer = observer->club_job_date;
    const int32_t his = current_date.days_between(joined_player), theirs = current_date.days_between(joined_observer);
    // Both must have been at the club for more than 150 days before shared time counts. A judged
    // value of 4000 and a player there for 400 days give the larger of 6000 and 8500, so 8500.
    if (his > 150 && theirs > 150)
      judged = static_cast<int16_t>(std::max<int32_t>(static_cast<int32_t>(1.5 * judged), 5 * his + 6500));
  }
  const int rating = rating_from_value(np, np->judging_ability);
  // Youth raises the bar: 43 at age 18, 37 at 21, and a flat 35 from 22 on.
  const int base = player->age < 22 ? 79 - 2 * player->age : 35;
  const int known = judged <= 5000 ? 0 : (judged - 10000) / 1000;
  // A higher trait value lowers the left side, so a marked strength is noticed more readily.
  // Example: age 25, judged 12000 and value 16 give 35 + 2 - 16 = 21; ids summing to 5 modulo 17
  // and a rating of 17 give 5 + 28 - 8 = 25, so the trait is noticed.
  return base + known - value < (observer->id + player->id) % 17 + 4 * std::abs(rating - 10) - 8;
}

// Fills the two bit masks that describe_player_traits turns into text. Each trait must pass its
// limit, shifted by the observer's noise, and then scout_notices_trait. Either output pointer may
// be null; those given are cleared before the checks, so a false answer leaves them at 0. False
// means no observer, no player or an observer without a club.
bool spot_player_traits(const STAFF* player, const STAFF* observer, uint16_t* strengths, uint16_t* weaknesses) {
  uint16_t strong = 0, weak = 0;
  if (strengths) *strengths = 0;
  if (weaknesses) *weaknesses = 0;
  if (!observer || !club_at(observer->club) || !player) return false;
  // In these two languages the answer is true with both masks empty, for which
  // describe_player_traits gives an empty text.
  if (current_language == LANGUAGE_ITALIAN || current_language == LANGUAGE_SPANISH) return true;
  const PLAYER* p = player_data_of(player);
  // One error serves all the traits of this pair. With d at 4 a strength must exceed 18 and a
  // weakness lie below 10. The two limits stay 8 apart, so one value cannot count as both.
  const int d = noise(observer, player);
  // Without player data this reads 0, which is too low to pass any strength limit.
  auto attribute = [&](int code) { return p ? int{player_attribute_value(player, code)} : 0; };
  const int consistency = p ? p->value_33 : 0;
  const int maturity = player->temperament;
  auto strong_if = [&](uint16_t bit, int value, int limit) {
    if (value > limit && scout_notices_trait(observer, player, value)) strong = static_cast<uint16_t>(strong | bit);
  };
  strong_if(TRAIT_INFLUENCE, attribute(player_attr::INFLUENCE), d + 14);
  strong_if(TRAIT_CONSISTENT, consistency, d + 15);
  strong_if(TRAIT_LOYALTY, player->loyalty, d + 14);
  strong_if(TRAIT_PRESSURE, player->pressure, d + 14);
  strong_if(TRAIT_DETERMINATION, player->determination, d + 14);
  strong_if(TRAIT_WORK_RATE, attribute(player_attr::WORK_RATE), d + 14);
  strong_if(TRAIT_PROFESSIONAL, player->professionalism, d + 14);
  strong_if(TRAIT_MATURITY, maturity, d + 14);
  strong_if(TRAIT_BRAVERY, attribute(6), d + 14);
  // The dead-ball strengths need player data and are passed over for a goalkeeper value of exactly
  // 20.
  if (p && p->goalkeeper != 20) {
    strong_if(TRAIT_CORNERS, p->delivery, d + 14);
    strong_if(TRAIT_SET_PIECES, attribute(25), d + 14);
    strong_if(TRAIT_PENALTIES, p->value_56, d + 14);
  }
  const STAFF_RUNTIME* runtime = staff_runtime_of(player->id);
  // Weaknesses are gathered only when the player has a runtime record with this flag set;
  // otherwise the weak mask stays 0.
  if (runtime && (runtime->flags & 0x40)) {
    auto weak_if = [&](uint16_t bit, int value) {
      if (value < d + 6 && scout_notices_trait(observer, player, value)) weak = static_cast<uint16_t>(weak | bit);
    };
    // The club is known to exist from the check at the top. At a reputation of 4750 or more, low
    // loyalty is not noted at all.
    if (club_at(observer->club)->reputation < 4750) weak_if(TRAIT_LOYALTY, player->loyalty);
    if (p) weak_if(TRAIT_INCONSISTENT, consistency);
    weak_if(TRAIT_PRESSURE, player->pressure);
    weak_if(TRAIT_DETERMINATION, player->determination);
    weak_if(TRAIT_WORK_RATE, attribute(player_attr::WORK_RATE));
    weak_if(TRAIT_PROFESSIONAL, player->professionalism);
    weak_if(TRAIT_MATURITY, maturity);
    weak_if(TRAIT_BRAVERY, attribute(6));
  }
  if (strengths) *strengths = strong;
  if (weaknesses) *weaknesses = weak;
  return true;
}

// Builds the paragraph in stages: up to two phrases each for specialities, good points and bad
// points, then the joined phrases, then one sentence frame chosen by which groups are filled.
// Answers 0 only for a missing buffer or a size of zero or less; no traits gives an empty text and
// 1.
int describe_player_traits(uint16_t strong, uint16_t weak, int club_reputation, int age, char* buffer, int size,
                           const char* observer_name, const char* player_name) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  if (!strong && !weak) return 1;
  const std::string scout = observer_name ? observer_name : "", player = player_name ? player_name : "";
  // Shared by all the phrases, so each is copied into a std::string before the next format
  // overwrites it.
  char word[200];
  // 1. Specialities.
  std::vector<std::string> special;
  // Corners and set pieces merge into one phrase, which leaves room for penalties and keeps the
  // list at two at most.
  if (strong & TRAIT_CORNERS)
    special.push_back(strong & TRAIT_SET_PIECES ? std::string(format_text(word, sizeof word, "is an expert in dead-ball situations"))
                                                : std::string(format_text(word, sizeof word, "is an excellent corner taker")));
  else if (strong & TRAIT_SET_PIECES)
    special.push_back(std::string(format_text(word, sizeof word, "is a free-kick specialist")));
  if (strong & TRAIT_PENALTIES)
    special.push_back(strong & TRAIT_PRESSURE ? std::string(format_text(word, sizeof word, "has an iron nerve when it comes to taking penalties"))
                                              : std::string(format_text(word, sizeof word, "takes an excellent penalty")));
  // 2. Positive points.
  std::vector<std::string> good;
  // Consistency and professionalism together become the single "reliability", taking one of the
  // two places.
  if (strong & TRAIT_CONSISTENT) good.push_back(strong & TRAIT_PROFESSIONAL ? std::string(format_text(word, sizeof word, "reliability")) : std::string(format_text(word, sizeof word, "consistency")));
  else if (strong & TRAIT_PROFESSIONAL) good.push_back(std::string(format_text(word, sizeof word, "professional approach")));
  // The table order is the priority, since the loop stops adding at two. With "reliability"
  // already in, a player strong in loyalty, influence and bravery gets only "loyalty" added.
  for (const POSITIVE& p : kPositives)
    if (good.size() < 2 && (strong & p.bit)) {
      format_text(word, sizeof word, p.word);
      good.push_back(word);
    }
  // 3. Negative points.
  std::vector<std::string> bad;
  // Low loyalty reads differently by age and club. What is left, ages 23 to 25 or a youngster at a
  // club of 6250 or more, turns into a good point if there is room, so this must run after the
  // positives are picked and before they are joined.
  if (weak & TRAIT_LOYALTY) {
    if (club_reputation < 3250 && age <= 22)
      bad.push_back(std::string(format_text(word, sizeof word, "ambitious and may want to move to a bigger club at some point in his career")));
    else if (club_reputation <= 6249 && age <= 22)
      bad.push_back(std::string(format_text(word, sizeof word, "very ambitious and will probably want to move to a bigger club at some point in his career")));
    else if (age > 25)
      bad.push_back(std::string(format_text(word, sizeof word, "loyal only to the highest paying club")));
    else if (good.size() < 2)
      good.push_back(std::string(format_text(word, sizeof word, "hungry for success")));
  }
  // These three are tried only when loyalty gave no bad point, and the first that applies wins.
  if (bad.empty()) {
    if (weak & TRAIT_WORK_RATE) bad.push_back(std::string(format_text(word, sizeof word, "lazy")));
    else if (weak & TRAIT_INCONSISTENT) bad.push_back(std::string(format_text(word, sizeof word, "inconsistent")));
    else if (weak & TRAIT_PROFESSIONAL) bad.push_back(std::string(format_text(word, sizeof word, "unprofessional")));
  }
  if (bad.size() < 2 && (weak & TRAIT_MATURITY)) bad.push_back(std::string(format_text(word, sizeof word, "highly strung")));
  // Pressure is a last resort, used only while nothing else bad has been said, whereas maturity
  // and determination may also come second.
  if (bad.empty() && (weak & TRAIT_PRESSURE))
    bad.push_back(age > 20 ? std::string(format_text(word, sizeof word, "unable to handle pressure")) : std::string(format_text(word, sizeof word, "too young to handle first-team football")));
  // As a second point the wording changes to follow "and": lazy plus low determination reads "lazy
  // and also lacks determination".
  if (bad.size() < 2 && (weak & TRAIT_DETERMINATION))
    bad.push_back(bad.empty() ? std::string(format_text(word, sizeof word, "lacking in determination")) : std::string(format_text(word, sizeof word, "also lacks determination")));
  // 4. The joined phrases.
  std::string named, unnamed, positives, negatives;
  char out[1200] = "";
  // Two forms are made: named opens with the player's name, for the frames that do not mention him
  // elsewhere, and unnamed says "the player", for those that already have.
  if (special.size() == 1) {
    format_text(out, sizeof out, "<%s - Player Name eg Halbrook> <%s - Corner Speciality>", player.c_str(),
                special[0].c_str());
    named = out;
    format_text(out, sizeof out, "the player <%s - Corner Speciality>", special[0].c_str());
    unnamed = out;
  } else if (special.size() == 2) {
    format_text(out, sizeof out, "<%s - Player Name eg Halbrook> <%s - Corner Speciality> and <%s - Penalty Speciality>",
                player.c_str(), special[0].c_str(), special[1].c_str());
    named = out;
    format_text(out, sizeof out, "the player <%s - Corner Speciality> and <%s - Penalty Speciality>", special[0].c_str(),
                special[1].c_str());
    unnamed = out;
  }
  if (good.size() == 1) {
    format_text(out, sizeof out, "<%s - Positive Characteristic (eg. Loyalty)>", good[0].c_str());
    positives = out;
  } else if (good.size() == 2) {
    format_text(out, sizeof out,
                "<%s - Positive Characteristic (eg. Loyalty)> and his <%s - Positive Characteristic (eg. Determination)>",
                good[0].c_str(), good[1].c_str());
    positives = out;
  }
  if (bad.size() == 1) {
    format_text(out, sizeof out, "<%s - Negative Characteristic (eg. Loyalty)>", bad[0].c_str());
    negatives = out;
  } else if (bad.size() == 2) {
    format_text(out, sizeof out,
                "<%s - Negative Characteristic (eg. Loyalty)> and <%s - Negative Characteristic (eg. Determination)>",
                bad[0].c_str(), bad[1].c_str());
    negatives = out;
  }
  // 5. The paragraph.
  const bool p = !positives.empty(), n = !negatives.empty(), s = !special.empty();
  // No frame below applies when no phrase was formed, as with a weak mask holding only
  // TRAIT_BRAVERY; the buffer then stays empty and the answer is still 1.
  out[0] = '\0';
  // The fullest combinations are tested first, since a later test such as p alone would also match
  // them. In each frame the class numbers come before all the strings, wherever their marks stand
  // in the text, so a translated template must keep the same marks.
  if (p && n && s)
    format_text(out, sizeof out,
                "The report also reflects favourably on <%s - Player Name eg Halbrook>{s} {}<%s - Favourable points (eg. Loyalty>, but mentions that he is also considered to be {}<%s - Negative points (eg. Lazy)>.\n\n<%s - Scout Name eg Penwick> also points out that <%s - Speciality Skills report (eg. he is good at corners)>.",
                kTraitNoClass, kTraitNoClass, kTraitNoClass, player.c_str(), positives.c_str(), negatives.c_str(), scout.c_str(),
                unnamed.c_str());
  else if (p && n)
    format_text(out, sizeof out,
                "<%s - Scout Name eg Penwick>{s} report also reflects favourably on <%s - Player Name eg Halbrook>{s} {}<%s - Favourable points (eg. Loyalty>, but warns that he is also considered to be <%s - Negative points (eg. Lazy)>.",
                kTraitNoClass, kTraitNoClass, kTraitNoClass, scout.c_str(), player.c_str(), positives.c_str(), negatives.c_str());
  else if (p && s)
    format_text(out, sizeof out,
                "<%s - Scout Name eg Penwick>{s} report also reflects favourably on <%s - Player Name eg Halbrook>{s} {}<%s - Favourable points (eg. Loyalty> while pointing out that <%s - Speciality Skills report (eg. the he is good at corners)>.",
                kTraitNoClass, kTraitNoClass, kTraitNoClass, scout.c_str(), player.c_str(), positives.c_str(), unnamed.c_str());
  else if (p)
    format_text(out, sizeof out,
                "The report also reflects favourably on <%s - Player Name eg Halbrook>{s} {}<%s - Favourable points (eg. Loyalty>.",
                kTraitNoClass, kTraitNoClass, player.c_str(), positives.c_str());
  else if (n && s)
    format_text(out, sizeof out,
                "The report adds that <%s - Speciality Skills report (eg. Halbrook is good at corners)> but warns that he is considered to be <%s - Negative points (eg. Lazy)>.",
                named.c_str(), negatives.c_str());
  else if (n)
    format_text(out, sizeof out,
                "<%s - Scout Name eg Penwick> warns that the player is considered to be <%s - Negative points (eg. Lazy)>.",
                scout.c_str(), negatives.c_str());
  else if (s)
    format_text(out, sizeof out, "The report adds that <%s - Special Skills reported (eg. Halbrook is good at penalty taking)>.",
                named.c_str());
  // The text is finished in out first and then copied under the caller's own size, which may be
  // smaller than 1200.
  copy_field(buffer, size, out);
  return 1;
}
