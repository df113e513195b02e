// What the manager's answer to a press story does: to the press's, the supporters' and the
// board's confidence in him, to the board's targets, to the squad's mood and to the player
// the story was about.
#include <algorithm>
#include <cmath>
#include <limits>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/league.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/nationality.h"
#include "database/reputation.h"
#include "news/media.h"
#include "people/manager_manager.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {
// The same numbers as in media_reactions.cpp for the board and the supporters; the two sets have
// to agree, since both are handed to change_confidence.
constexpr int kBoard = 0, kSupporters = 1, kPress = 2;
// The limit is inclusive: a target may still rise after 24 games, but not after 25.
constexpr int kMostGamesForNewTargets = 24;

// Answer flags of the consequence step.
constexpr uint32_t kMatesUp = 0x001, kMatesDown = 0x002, kMatesShaken = 0x004, kMatesLoseHeart = 0x008,
                   kMatesGain = 0x010, kMatesResults = 0x020, kMatesRestless = 0x040, kAgainst = 0x080,
                   kBacked = 0x100, kMatesBlamed = 0x200, kReactions = 0x400;
// Target bits of the season's expectation.
constexpr uint16_t kEurope = 0x001, kTitle = 0x002, kPromotion = 0x004, kPlayOffs = 0x008, kSurvival = 0x010,
                   kAvoidDrop = 0x020, kMidTable = 0x040, kHonours = 0x400;
// The high mask joins Europe, title, promotion, play-offs, honours and the bit 0x080, which has no
// name here. The low one is survival and avoiding the drop. Mid-table is in neither, so it counts
// as neutral.
constexpr uint16_t kHighTargets = 0x48F, kLowTargets = 0x30;

constexpr uint32_t kDislikesManager = 0x8, kUnfair = 0x80000, kAnswerMediaCriticised = 0x40000, kMatesFavourite = 0x400,
                   kAsksMove = 0x2000, kShamed = 0x100000;

// The reactions take 16-bit amounts: larger ones stop at the ends.
int16_t amount16(double v) {
  // The clamp comes before the cast because converting a double outside the 16-bit range is
  // undefined. 40000.7 becomes 32767.
  const double t = std::trunc(v);
  return static_cast<int16_t>(std::clamp(t, -32768.0, 32767.0));
}
int answer_trunc(double v) { return static_cast<int>(std::trunc(v)); }

// The club's row of its division's table: its recent results and games played.
struct MEDIA_TABLE_ROW {
  bool found = false;
  float recent = 0;
  int games = 0;
};
// A club without a division, a table or a row in it gets the default row. Its recent results then
// read as 0, the same as for a side in neutral form, and found tells the two apart.
MEDIA_TABLE_ROW media_table_row(const CLUB* club) {
  MEDIA_TABLE_ROW row;
  COMP* division = club ? comp_object(club->division) : nullptr;
  COMP_STATS* stats = division ? division->stats : nullptr;
  const COMP_STATS_TEAM* entry = stats ? stats->find_team(club) : nullptr;
  if (!entry) return row;
  row.found = true;
  row.recent = static_cast<float>(stats->team_entry_value(entry, 3));
  row.games = static_cast<int>(stats->team_entry_value(entry, 1));
  return row;
}

// Whether the club may answer at all: a manager who can, and a division with its table
// unless it is a national team.
bool media_can_answer(const CLUB* club) {
  if (!club || !non_player_data_of(manager_of(club))) return false;
  // Tested before the division, because a national team passes without a table.
  if (is_national_team(club)) return true;
  const COMP* division = comp_object(club->division);
  return division && division->stats;
}

double chairman_factor(const CLUB* club, double without) {
  const STAFF* chairman = club ? staff_at(club->chairman) : nullptr;
  // Ambition 10 gives a factor of 1, 20 gives 1.5 and 1 gives 0.55. The caller chooses the value
  // for a club with no chairman: 0.5 in the stories about a person, 0.25 in the others.
  return chairman ? (chairman->ambition - 10) * 0.05 + 1 : without;
}

// A division with one above it, and whether it has promotion play-off places.
bool division_has_one_above(const CLUB* club) {
  // The cast yields null for a missing competition and for one that is not a league, and both
  // count as no.
  const auto* league = dynamic_cast<const LEAGUE*>(comp_object(club->division));
  return league && (league->league_flags & LEAGUE_PROMOTION) != 0;
}
bool division_has_play_offs(const CLUB* club) {
  const auto* league = dynamic_cast<const LEAGUE*>(comp_object(club->division));
  return league && league->top_playoff_places > 0;
}

void morale_step(const STAFF* person, int step) { adjust_player_attribute(person, step, 1); }

STAFF_CONTRACT* contract_at(const STAFF* person, const CLUB* club) {
  return contract_manager ? contract_manager->get_contract_with_club(person, club) : nullptr;
}

// The runtime record is packed: its unrest is read and written by value.
int unrest(const STAFF* person) {
  const STAFF_RUNTIME* r = person ? staff_runtime_of(person->id) : nullptr;
  return r ? r->restlessness : 0;
}
// A person without a runtime record is passed over, as unrest() reads 0 for him. The clamp comes
// before the narrowing, so 250 raised by 19 stops at 255 and does not wrap round to 13.
void set_unrest(const STAFF* person, int value) {
  if (STAFF_RUNTIME* r = person ? staff_runtime_of(person->id) : nullptr)
    r->restlessness = static_cast<uint8_t>(std::clamp(value, 0, 255));
}
void add_unrest(const STAFF* person, int amount) { set_unrest(person, unrest(person) + amount); }
void clear_unrest(const STAFF* person) { set_unrest(person, 0); }

int capped20(int v) { return std::min(v, 20); }

// The person turns against the manager.
void dislikes_manager(const STAFF* s, const STAFF* manager, STAFF_CONTRACT* contract) {
  if (manager) add_disliked_person(s, manager, 1);
  if (contract) contract->add_grievance(kDislikesManager);
}

// The loyalty of a player who feels let down may drop a point.
void loyalty_may_drop(const STAFF* person) {
  // The person comes in as const, so the record to change is fetched again by its id. The test for
  // more than 1 keeps loyalty from falling below 1.
  STAFF* s = staff_at(person->id);
  if (s->loyalty > 1 && get_random(s->loyalty) == 0) s->loyalty = static_cast<uint8_t>(s->loyalty - 1);
}
}  // namespace

// Kind 31 is settled here from start to end. Kind 32 moves the supporters and the board here and
// leaves the rest to apply_answer_consequences. The remaining kinds leave both to it through
// kReactions. A person without a contract at the club changes nothing.
void MEDIA::answer_person_story(const STAFF* person, const CLUB* club, int kind, uint8_t answer) {
  if (!person || !media_can_answer(club)) return;
  STAFF_CONTRACT* contract = contract_at(person, club);
  if (!contract) return;
  const STAFF* manager = manager_of(club);
  const STAFF* chairman = staff_at(club->chairman);
  const float r = is_national_team(club) ? 0.0f : media_table_row(club).recent;
  const double q = chairman_factor(club, 0.5);
  const bool favourite = is_club_favoured_staff(person, club), hated = is_club_disliked_staff(person, club);
  const bool chair_likes = chairman && is_favourite_person(person, chairman);
  const bool chair_dislikes = chairman && is_disliked_person(person, chairman);
  // These moves go straight to change_confidence, so they are neither damped nor posted as a
  // reaction. They add up: denying a rumour about a club favourite whom the chairman also likes
  // gives the board 100 and then 250.
  if (kind == 31) {
    // Taken before the answer can add a grievance to the contract, so that both branches judge the
    // player as he was when the story came.
    const bool leaving = contract->wants_to_leave();
    // Moves the morale of the squad's other players by whatever step the caller works out for
    // each. Empty slots, the player himself and members without player data are left out.
    const auto mates = [&](auto step_for) {
      for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
        const STAFF* m = staff_at(club->squad[i]);
        if (m && m != person && player_data_of(m)) morale_step(m, step_for(m));
      }
    };
    if (answer == ANSWER_POSITIVE) {
      if (manager_manager) {
        if (favourite) manager_manager->change_confidence(club, kSupporters, 200), manager_manager->change_confidence(club, kBoard, 100);
        else if (hated) manager_manager->change_confidence(club, kSupporters, -100), manager_manager->change_confidence(club, kBoard, -100);
        if (chair_likes) manager_manager->change_confidence(club, kBoard, 250);
        else if (chair_dislikes) manager_manager->change_confidence(club, kBoard, -250);
      }
      // The same denial works in opposite ways: a player who wants to go loses 10 of morale and
      // may turn on the manager, one who does not gains 10. Confirming the rumour below reverses
      // the signs.
      if (leaving) {
        morale_step(person, -10);
        if (random_below(person->loyalty, 25)) {
          loyalty_may_drop(person);
          dislikes_manager(person, manager, contract);
          if (get_random(person->pressure) == 0) contract->add_grievance(kAsksMove);
        }
      } else {
        morale_step(person, 10);
      }
      // The likes tested are those of the player in the story, not those of the team-mate whose
      // morale moves.
      mates([&](const STAFF* m) {
        if (is_favourite_person(person, m)) return 10;
        if (is_disliked_person(person, m)) return -5;
        return static_cast<int>(random_difference(5, 5));
      });
    } else if (answer == ANSWER_NEGATIVE) {
      if (manager_manager) {
        if (favourite) manager_manager->change_confidence(club, kSupporters, -500), manager_manager->change_confidence(club, kBoard, -200);
        else if (hated) manager_manager->change_confidence(club, kSupporters, 500), manager_manager->change_confidence(club, kBoard, 200);
        if (chair_likes) manager_manager->change_confidence(club, kBoard, -500);
        else if (chair_dislikes) manager_manager->change_confidence(club, kBoard, 200);
      }
      if (leaving) {
        morale_step(person, 10);
      } else {
        morale_step(person, -10);
        if (random_below(person->loyalty, 25)) {
          loyalty_may_drop(person);
          // Adds the dislike alone. The denial above goes through dislikes_manager, which also
          // puts a grievance on the contract.
          if (manager) add_disliked_person(person, manager, 1);
        }
      }
      mates([&](const STAFF* m) {
        // Professionalism softens the loss: 20 gives -5, 10 gives -10 and 1 gives -15.
        if (is_favourite_person(person, m)) return m->professionalism / 2 - 15;
        if (is_disliked_person(person, m)) return 10;
        return random_above(m->ambition, 20) && random_below(m->professionalism, 20) ? -5 : 0;
      });
    } else {
      morale_step(person, static_cast<int>(random_difference(8, 8)));
      mates([](const STAFF*) { return static_cast<int>(random_difference(5, 5)); });
    }
    return;
  }
  if (kind == 32) {
    if (answer == ANSWER_POSITIVE) {
      supporters_react(club, person, kind, favourite ? 500 : hated ? -1500 : -500, answer);
      // With a chairman's factor of 1.5 the amount is -500 if the player likes the chairman, -3500
      // if he dislikes him and -2000 otherwise.
      board_reacts(club, person, kind, chair_likes ? amount16(q * 1000 - 2000) : chair_dislikes ? amount16(q * -1000 - 2000) : -2000,
                   answer, false);
      // Passed without kReactions, because the supporters and the board have reacted already and
      // would otherwise move a second time.
      apply_answer_consequences(club, kind, kBacked, r, answer, 0, person);
    } else if (answer == ANSWER_NEGATIVE) {
      // Criticising him brings the supporters in just when they dislike him, and the board just
      // when he and the chairman are at odds. A no comment on this kind changes nothing.
      if (hated) supporters_react(club, person, kind, 3000, answer);
      if (chair_dislikes) board_reacts(club, person, kind, amount16(q * 3000), answer, false);
      apply_answer_consequences(club, kind, kAgainst, r, answer, 0, person);
    }
    return;
  }
  // An answer outside the three leaves the flags at 0 and the story has no effect.
  const uint32_t flags = answer == ANSWER_POSITIVE   ? kReactions | kBacked
                         : answer == ANSWER_NEGATIVE ? kReactions | kAgainst
                         : answer == ANSWER_NO_COMMENT ? kReactions | kMatesShaken
                                                       : 0;
  if (flags) apply_answer_consequences(club, kind, flags, r, answer, 0, person);
}

// Each kind turns recent results and the season's target into amounts for the supporters, the
// board and the press, and may raise the target. The work goes through the local functions below,
// which share bits, the working copy of the target.
void MEDIA::answer_club_story(const CLUB* club, int kind, uint8_t answer, const STAFF* person) {
  if (!media_can_answer(club) || answer == ANSWER_NONE || !manager_manager) return;
  MANAGER_JOB* job = manager_manager->job(club);
  if (!job) return;
  const bool national = is_national_team(club);
  const MEDIA_TABLE_ROW row = national ? MEDIA_TABLE_ROW{} : media_table_row(club);
  const double r = national ? 0.0 : row.recent;
  // The unit of most amounts below: recent results of 3 give 201, of -3 give -201.
  const int u = answer_trunc(r * 67);
  // The two thresholds for the random draws, results moved up and down by 5. At 3 a draw from 100
  // has to come out below 8 for a target to rise.
  const double o = r + 5, x = r - 5;
  const double q = chairman_factor(club, 0.25);
  uint16_t bits = job->expectation;
  // A national team has no row, so this stays false for it, as it does for a club missing from its
  // table.
  const bool may_raise = row.found && row.games <= kMostGamesForNewTargets;
  // Only kind 82 is about a player. For the other kinds the person may be the pundit who asked,
  // and passing him on would make apply_answer_consequences look for his contract and stop.
  const STAFF* about = kind == 82 ? person : nullptr;
  const auto fans = [&](double a) { supporters_react(club, about, kind, amount16(a), answer); };
  // The target is written back before the board reacts, so a raise made in bits is in force by
  // then. The flag tells the posted reaction that targets went up.
  const auto board = [&](double b, bool raised = false) {
    job->expectation = bits;
    board_reacts(club, about, kind, amount16(b), answer, raised);
  };
  const auto step = [&](uint32_t flags, int press) {
    job->expectation = bits;
    apply_answer_consequences(club, kind, flags, static_cast<float>(r), answer, press, about);
  };
  // The tests run from the lowest target to the highest and the first match decides, so with
  // several bits set the humblest counts. Mid-table, or no target, gives 1.
  const auto factor = [&](double a20, double a10, double a09, double a06) {
    return bits & kAvoidDrop ? a20 : bits & kSurvival ? a10 : bits & (kEurope | kPlayOffs) ? a09
                                       : bits & (kTitle | kPromotion)                ? a06
                                                                                     : 1.0;
  };
  // A negative answer to a target story, and the no comment taken as one.
  const auto down = [&](double f, bool comment_only) {
    // Results of 3 give -1201 before the factor. Really poor ones, below about -15, would turn the
    // sum positive, and the caps at 0 keep the manager from gaining by such an answer.
    const double p = (-u - 1000) * f;
    fans(std::min(p, 0.0));
    board(std::min(q * p, 0.0));
    // The press's change leaves out the factor. At u = 201 it is -1201 for a no comment and -600
    // for an outright negative answer.
    step(kMatesLoseHeart, comment_only ? std::min(-u - 1000, 0) : answer_trunc(std::min((-u - 1000) / 2.0, 0.0)));
  };
  // A kind without a case has no consequences at all.
  switch (kind) {
    case 60:
    case 61: {
      const double f = bits & kHighTargets ? 1.5 : bits & kLowTargets ? 0.65 : 1.0;
      if (answer == ANSWER_POSITIVE) {
        const double s = u * f;
        fans(s);
        board(q * s);
        // The press moves against the results: with u at 201 the supporters of a club with high
        // targets are given 301 and the press loses 301.
        step(kMatesUp | kMatesRestless, answer_trunc(u * -1.5));
      } else if (answer == ANSWER_NEGATIVE) {
        const double s = u * (bits & kHighTargets ? 0.5 : 1.0);
        fans(-s);
        // The board's amount is a random draw with -q * s as its range, while the supporters take
        // -s in full.
        board(get_random(answer_trunc(-q * s)));
        step(kMatesDown, u + 100);
      } else {
        // Silence over poor results counts against a club with high targets at 0.65 of the unit.
        // In other cases the supporters move by a small random multiple of the results.
        if (r < 0 && (bits & kHighTargets)) {
          const double s = u * 0.65;
          fans(s);
          board(q * s);
        } else {
          fans(r * static_cast<double>(random_difference(20, 20)));
        }
        step(kMatesShaken | kMatesRestless, 0);
      }
      return;
    }
    case 63:
    case 96: {
      const double f = factor(0.5, 0.75, 1.5, 3.0);
      if (answer == ANSWER_POSITIVE) {
        // Defiance pays when results are poor: at u = -201 a club trying to avoid the drop has f =
        // 0.5 and gets 402, and from -250 on the cap of 500 holds. Good results make the value
        // negative, with no floor.
        const double v = std::min(-u / f, 500.0);
        // Kind 96 tips the team to stay up, so the sign turns and good results please the
        // supporters. The press's change below still uses v.
        const double a = kind == 96 ? std::min(u / f, 500.0) : v;
        fans(a);
        int bonus = 0;
        // A successful draw trades one target for the next one up, and the 250 then serves both as
        // extra for the board and as the mark that a raise took place.
        if (get_random(100) < o && (bits & kAvoidDrop) && may_raise) {
          bits = static_cast<uint16_t>((bits & ~kAvoidDrop) | kSurvival);
          bonus = 250;
        }
        board(q * a + bonus, bonus != 0);
        step(kMatesGain | kMatesRestless, answer_trunc(v));
      } else if (answer == ANSWER_NEGATIVE) {
        down(f, false);
      } else if (get_random(100) >= o) {
        step(kMatesShaken, 0);
      } else {
        down(f, true);
      }
      return;
    }
    case 64:
    case 65: {
      const double f = factor(0.1, 0.2, 1.75, 3.0);
      if (answer == ANSWER_POSITIVE) {
        const double v = std::min(-u / f, 500.0);
        fans(v);
        int bonus = 0;
        // A bonus already given stops the later attempts, so one answer raises the target by one
        // step at most. Without that test a club could climb twice, as its new bit might match a
        // later attempt.
        const auto attempt = [&](bool holds, uint16_t from, uint16_t to) {
          if (bonus || !holds || !(bits & from)) return;
          if (get_random(100) < o && may_raise) {
            bits = static_cast<uint16_t>((bits & ~from) | to);
            bonus = 250;
          }
        };
        attempt(true, kPlayOffs, kPromotion);
        attempt(true, kEurope, kTitle);
        // From mid-table the step up depends on the division: play-offs where there is a division
        // above and play-off places, Europe where there is none above. With one above but no
        // play-off places the target stays.
        attempt(division_has_one_above(club) && division_has_play_offs(club), kMidTable, kPlayOffs);
        attempt(!division_has_one_above(club), kMidTable, kEurope);
        board(q * v + bonus, bonus != 0);
        step(kMatesGain | kMatesRestless, answer_trunc(v));
      } else if (answer == ANSWER_NEGATIVE) {
        down(f, false);
      } else if (get_random(-100) <= x) {
        step(kMatesShaken, 0);
      } else {
        down(f, true);
      }
      return;
    }
    case 66: {
      // The factor divides the gain and multiplies the loss. A club chasing the title gets 333 for
      // a bold answer and -750 for a timid one, against 500 and -500 elsewhere.
      const double F = bits & (kTitle | kPromotion) ? 1.5 : 1.0;
      if (answer == ANSWER_POSITIVE) {
        fans(500 / F);
        board(q * 500 / F);
        step(kMatesGain | kMatesRestless, answer_trunc(500 / F));
      } else if (answer == ANSWER_NEGATIVE) {
        fans(-500 * F);
        board(-500 * q * F);
        step(kMatesLoseHeart, answer_trunc(-250 * F));
      } else {
        step(kMatesShaken, 0);
      }
      return;
    }
    case 67: {
      const double a = r * 20;
      if (answer == ANSWER_POSITIVE) {
        if (bits & (kAvoidDrop | kSurvival)) {
          const bool low = bits & kAvoidDrop;
          const double base = low ? a : r * 30;
          fans(base + 200);
          // Results of 3 with the target of avoiding the drop give a base of 60: the supporters
          // get 260, and the board 460 if the target rises or 260 if it does not.
          if (get_random(100) < o && may_raise) {
            bits = static_cast<uint16_t>(low ? (bits & ~kAvoidDrop) | kSurvival : (bits & ~kSurvival) | kMidTable);
            board(base + 400, true);
          } else {
            board(base + 200);
          }
          step(kMatesGain | kMatesRestless, low ? answer_trunc(a + 200) : answer_trunc(std::min(-30 * r, 0.0)));
        } else if (bits & (kEurope | kPlayOffs)) {
          fans(a), board(a), step(kMatesGain | kMatesRestless, answer_trunc(a));
        } else if (bits & (kTitle | kPromotion)) {
          fans(a - 150), board(a - 150), step(kMatesGain | kMatesRestless, answer_trunc(a - 150));
        } else {
          step(kMatesGain | kMatesRestless, 0);
        }
      } else if (answer == ANSWER_NEGATIVE) {
        if (bits & kAvoidDrop) {
          // An amount of 0 is not the same as no call: supporters_react and board_reacts add their
          // own tilt. Supporters at a confidence of 7000 still move by 75 before the manager's
          // standing is applied.
          fans(0), board(0), step(kMatesShaken, 0);
        } else if (bits & kSurvival) {
          const double v = std::min(-30 * r, 0.0);
          fans(v), board(v), step(kMatesShaken, answer_trunc(v));
        } else if (bits & (kEurope | kPlayOffs)) {
          const double v = std::min(-500 - 30 * r, 0.0);
          fans(v), board(v), step(kMatesLoseHeart, answer_trunc(v));
        } else if (bits & (kTitle | kPromotion)) {
          // At level results this is -1500, and it reaches 0 once they fall to -37.5. The press's
          // change has its own, milder sum.
          const double v = std::min(-1500 - 40 * r, 0.0);
          fans(v), board(v), step(kMatesLoseHeart, answer_trunc(std::min(-500 - 30 * r, 0.0)));
        } else {
          step(kMatesLoseHeart, 0);
        }
      } else {
        step(kMatesShaken, 0);
      }
      return;
    }
    case 68:
    case 90:
      // These two kinds move the supporters alone, by a random amount; the board, the press and
      // the squad are left as they are.
      if (answer == ANSWER_POSITIVE) fans(get_random(200));
      else if (answer == ANSWER_NEGATIVE) fans(get_random(-200));
      return;
    case 82: {
      if (!person) return;
      const STAFF* chairman = staff_at(club->chairman);
      const int side = is_club_favoured_staff(person, club) ? 1 : is_club_disliked_staff(person, club) ? -1 : 0;
      const int chair = chairman && is_favourite_person(person, chairman)   ? 1
                        : chairman && is_disliked_person(person, chairman) ? -1
                                                                           : 0;
      const double size = answer == ANSWER_NO_COMMENT ? 200 : 1000;
      const int sign = answer == ANSWER_POSITIVE ? 1 : -1;
      // Skipped for a player the supporters have no feeling about, since even a zero amount would
      // move their confidence. Blaming the team over a favourite gives 1000, blaming him -1000 and
      // a no comment -200; for a disliked player the signs turn.
      if (side) fans(sign * side * size);
      if (chair) board(sign * chair * size * q);
      if (answer == ANSWER_NO_COMMENT) {
        // A no comment says nothing about him: only the squad's mood moves.
        job->expectation = bits;
        apply_answer_consequences(club, kind, kMatesShaken, static_cast<float>(r), answer, 0, nullptr);
      } else {
        step(answer == ANSWER_POSITIVE ? kBacked | kMatesBlamed : kAgainst, 0);
      }
      return;
    }
    case 91: case 92: case 93: case 95: case 97: case 98: case 99: {
      double f = 1.0;
      if (kind == 92) f = bits & kHonours ? 1.5 : 1.0;
      else if (kind == 93 || kind == 98) f = bits & kTitle ? 1.75 : bits & kEurope ? 1.3 : 1.0;
      else if (kind == 95) f = bits & kPromotion ? 1.5 : bits & kPlayOffs ? 1.1 : 1.0;
      else f = bits & kTitle ? 1.5 : bits & kEurope ? 1.1 : 1.0;
      const double s = u * f;
      if (answer == ANSWER_POSITIVE) {
        fans(s);
        int bonus = 0;
        if (kind == 92) {
          // This raise does not ask for may_raise, so it is open to a national team and late in
          // the season. The bonus is also given when the honours bit was set before.
          if (get_random(100) < r) bits = static_cast<uint16_t>(bits | kHonours), bonus = 500;
        } else {
          const bool promotion = kind == 95;
          // Kinds 93 and 98 draw from 20 where the rest draw from 100, so the same results pass
          // more easily, but the bonus for them is 200 and not 500.
          const bool drawn = (kind == 93 || kind == 98) ? get_random(20) < r : get_random(100) < r;
          if (drawn && may_raise) {
            // The lower targets are cleared together with the rung just below the new one: the
            // play-offs for promotion, Europe for the title. Other bits, such as honours, stay.
            const uint16_t cleared = promotion ? kPlayOffs | kSurvival | kAvoidDrop | kMidTable
                                               : kEurope | kSurvival | kAvoidDrop | kMidTable;
            bits = static_cast<uint16_t>((bits & ~cleared) | (promotion ? kPromotion : kTitle));
            bonus = (kind == 93 || kind == 98) ? 200 : 500;
          }
        }
        board(q * s + bonus, bonus != 0);
        if (kind == 91 || kind == 97 || kind == 99) {
          step(kMatesGain, answer_trunc(u / 4.0));
        } else {
          // The press moves by the same u / 4 as in the branch above, only directly, which is why
          // the step is given 0. The difference between the branches is kMatesRestless.
          manager_manager->change_confidence(club, kPress, answer_trunc(u / 4.0));
          step(kMatesGain | kMatesRestless, 0);
        }
      } else if (answer == ANSWER_NEGATIVE) {
        // Good results make the denial costly: u = 201 at a factor of 1 gives -201. After poor
        // ones the cap leaves 0, not a gain.
        fans(std::min(-s, 0.0));
        board(std::min(-q * s, 0.0));
        step(kMatesLoseHeart, answer_trunc(std::min(-u / 4.0, 0.0)));
      } else {
        if (get_random(-100) > x) fans(s), board(q * s);
        step(kMatesShaken, 0);
      }
      return;
    }
    default:
      return;
  }
}

// First the press's confidence moves, then the player of the story is weighed, then the squad is
// gone through once. Without a player only the press and the squad's mood are touched.
void MEDIA::apply_answer_consequences(const CLUB* club, int kind, uint32_t flags, float r, uint8_t answer,
                                      int press_change, const STAFF* s) {
  if (!club) return;
  if (manager_manager) manager_manager->change_confidence(club, kPress, press_change);
  const STAFF* manager = manager_of(club);
  STAFF_CONTRACT* own = nullptr;
  float fr = 0, e = 0;
  bool quiet = true;
  if (s) {
    own = contract_at(s, club);
    // The press has moved by now; without a contract the squad does not react either.
    if (!own) return;
    fr = press_form_rating(s, club, own, kind, answer, r);
    // The level his form is measured against. Pressure 13 and happiness 75 give 0.2 + 0.5 = 0.7.
    // The manager's dislike and earlier criticism each lower it by 1 and his liking raises it by
    // 1.
    e = static_cast<float>((s->pressure - 10) * 0.0666667 + own->happiness * 0.0066667);
    if (manager && is_disliked_person(manager, s)) e -= 1;
    if (manager && is_favourite_person(manager, s)) e += 1;
    if (find_person_criticised(s)) {
      e -= 1;
      // Once quiet is false, the defiance, apology and leaving without permission below are closed
      // to him, and some requests for support take another form.
      if (random_below(s->temperament, 6)) quiet = false;
    }
    if (flags & kReactions) {
      // How far form beats that level, in points: 2 above it gives 450. Backing a club favourite
      // is then worth 1450 to the supporters, criticising him -1450.
      const int d = answer_trunc((fr - e) * 225);
      const double q = chairman_factor(club, 0.25);
      const STAFF* chairman = staff_at(club->chairman);
      const int side = is_club_favoured_staff(s, club) ? 1 : is_club_disliked_staff(s, club) ? -1 : 0;
      const int chair = chairman && is_favourite_person(s, chairman)   ? 1
                        : chairman && is_disliked_person(s, chairman) ? -1
                                                                      : 0;
      double fans = 0, board = 0;
      if (flags & kBacked) {
        fans = d + side * 1000;
        board = chair ? chair * 1000 * q + d : d;
      } else if (flags & kAgainst) {
        fans = -d - side * 1000;
        board = chair ? -chair * 1000 * q - d : -d;
      } else {
        // Silence costs half the size of the gap whichever way it runs. The gap of 450 gives -225,
        // or -425 for a favourite and -25 for a player the supporters dislike.
        const int h = std::abs(answer_trunc(d / 2.0));
        fans = -h - side * 200;
        board = chair ? -chair * 200 * q - h : -h;
      }
      supporters_react(club, s, kind, amount16(fans), answer);
      board_reacts(club, s, kind, amount16(board), answer, false);
    }
    if (!(flags & (kAgainst | kBacked))) {
      quiet = false;
      // A player clearly above the level takes silence as criticism. The flag is set after the
      // supporters and the board have reacted, so they still judged a no comment.
      if (fr > e + 1.0f) flags |= kAgainst;
    }
  }
  const PLAYER* sp = player_data_of(s);
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    const STAFF* m = staff_at(club->squad[i]);
    PLAYER* mp = player_data_of(m);
    STAFF_CONTRACT* mc = mp ? contract_at(m, club) : nullptr;
    if (!mc) continue;
    // The draw decides whether this member reacts at all, and satisfaction widens his range. The
    // player of the story has to pass it too, or his own part below is skipped.
    if (!(get_random(mc->satisfaction + 150) >= get_random(100))) continue;
    const int prof = m->professionalism, amb = m->ambition;
    // One mood flag takes effect, the first in this order. kMatesRestless stands outside the chain
    // and is combined with the others.
    if (flags & kMatesUp) morale_step(m, 5);
    else if (flags & kMatesDown) morale_step(m, -5);
    else if (flags & kMatesShaken) morale_step(m, static_cast<int>(random_difference(4, 4)));
    else if (flags & kMatesLoseHeart) {
      if (random_above(amb, 20) && random_below(prof, 20)) morale_step(m, -5);
      else if (random_above(prof, 20)) morale_step(m, get_random(5));
    } else if (flags & kMatesGain) {
      if (random_above(prof, 20) && random_above(amb, 20)) morale_step(m, get_random(5));
    } else if (flags & kMatesResults) {
      if (random_above(answer_trunc(amb + r), 10) && random_below(prof, answer_trunc(r + 30))) morale_step(m, -8);
      else if (random_above(prof, answer_trunc(r + 30))) morale_step(m, get_random(5));
    } else if ((flags & kMatesBlamed) && m != s) {
      morale_step(m, -8);
      // A higher temperament softens the loss: 20 gives -40 and 5 gives -85.
      mc->change_happiness(m->temperament * 3 - 100);
      if (get_random(prof) == 0 && get_random(m->temperament) == 0) dislikes_manager(m, manager, mc);
    }
    if ((flags & kMatesRestless) && unrest(m) < 50 && get_random(prof) == 0) add_unrest(m, get_random(20));
    // The rest concerns the player of the story, so answers about the team as a whole end here.
    if (!s || !sp) continue;
    // The record of the member being visited. In the branches where m == s it is the player's own;
    // in the others it is the team-mate's, and sp is the player's.
    PLAYER* p = mp;
    if ((flags & kAgainst) && m == s) {
      morale_step(s, -5);
      if (kind == 6 && get_random(p->value_37) == 0) {  // byte 37: dirtiness
        // Above 10 it falls by 1 plus a draw and stops at 1, from 5 to 10 it falls by 1, and below
        // 5 it stays.
        if (p->value_37 > 10) p->value_37 = static_cast<uint8_t>(std::max(1, p->value_37 - 1 - get_random(3)));
        else if (p->value_37 >= 5) p->value_37 = static_cast<uint8_t>(p->value_37 - 1);
      }
      if (get_random(s->pressure) == 0 &&
          (s->age < 24 ? random_below(s->pressure, 15) : random_below(s->pressure, 6)))
        own->add_grievance(kShamed);
      // A hard-working professional not criticised before may respond by improving. Each value
      // rises only when it is below a draw from 30, so higher values rise less often, and 20 is
      // the ceiling.
      if (!find_person_criticised(s) && random_above(p->work_rate, 20) && random_above(prof, 20)) {
        if (p->value_33 < get_random(30)) p->value_33 = static_cast<uint8_t>(capped20(p->value_33 + get_random(5)));
        if (p->work_rate < get_random(30)) p->work_rate = static_cast<uint8_t>(capped20(p->work_rate + 1));
        clear_unrest(s);
      }
      // Three bands about the level decide how he takes it. With e at 0.7, a rating above 1.2
      // makes the criticism unjust, 0.2 to 1.2 is the middle and anything lower means he had it
      // coming.
      if (fr > e + 0.5f) {
        own->change_happiness(s->temperament * 3 - 100);
        if (get_random(prof) == 0) {
          dislikes_manager(s, manager, own);
        } else if (own->grievances == 0 && p->morale > get_random(30) + 10 && quiet) {
          // Open just to a player with no grievance at all, so the kShamed that may have been
          // added above already rules it out.
          player_defiance_story(s, club, kind, ANSWER_NEGATIVE);
          own->add_grievance(kUnfair);
        }
        if (get_random(s->temperament) == 0) {
          if (kind == 30 || kind == 32) {
            if ((own->grievances & kAnswerMediaCriticised) || get_random(s->pressure) == 0)
              support_request_story(s, club, quiet ? 2 : 3, kind);
          } else if (quiet) {
            support_request_story(s, club, 0, kind);
          }
          add_unrest(s, get_random(15));
        }
        const NATION* nation = nation_of(club);
        // Happiness is read after the cut made above, so this answer itself can push him below
        // -50. All the other conditions must hold too, among them no agreed transfer and being
        // foreign in the club's nation.
        if ((kind == 1 || kind == 3 || kind == 30) && quiet && awol_manager && !awol_manager->is_awol(s) &&
            own->agreed_transfer == -1 && get_random(s->loyalty) == 0 && get_random(s->pressure) == 0 &&
            nation && is_foreign_in_nation(s, nation, 1) && own->happiness < -50)
          awol_manager->go_awol(s, club, 0);
      } else if (fr >= e - 0.5f) {
        // A mild loss next to the unjust case: temperament 12 costs 8 here and 64 there.
        own->change_happiness(s->temperament - 20);
        if (get_random(s->loyalty + prof) == 0) {
          if (manager) add_disliked_person(s, manager, 1);
          own->add_grievance(kUnfair);
        }
        if (get_random(s->temperament) == 0 && get_random(prof) == 0) {
          support_request_story(s, club, quiet ? 0 : 1, kind);
          add_unrest(s, get_random(15));
        }
      } else if (quiet && random_above(prof + s->loyalty, 120)) {
        player_apology_story(s, club, kind);
      } else if (own->grievances == 0 && p->morale > get_random(40) + 15 && quiet) {
        player_defiance_story(s, club, kind, ANSWER_NEGATIVE);
      }
    } else if (flags & kAgainst) {
      const bool mate_dislikes = is_disliked_person(s, m), mate_likes = is_favourite_person(s, m);
      // Team-mates are judged on a wider band, 1.5 either side of the level. Whatever the rating,
      // those the player dislikes gain 5 from seeing him criticised.
      if (fr > e + 1.5f) {
        if (mate_dislikes) morale_step(m, 5);
        else if (mate_likes) {
          if (get_random(m->loyalty) != 0) mc->add_grievance(kMatesFavourite);
          // It is the player, not the team-mate, who turns on the manager here. Each friend in the
          // squad brings another draw, so a player with many friends has more chances to do so.
          if (get_random(m->temperament) == 0 && get_random(prof) == 0) dislikes_manager(s, manager, own);
        } else if (sp->home_reputation + 50 * sp->influence > 5250 && sp->home_reputation + 50 * sp->influence > p->home_reputation &&
                   get_random(m->temperament) == 0 && get_random(amb) != 0)
          mc->add_grievance(kMatesFavourite);
      } else if (fr >= e - 1.5f) {
        if (mate_dislikes) morale_step(m, 5);
        else if (mate_likes) {
          if (random_above(m->loyalty, 10)) mc->add_grievance(kMatesFavourite);
          if (get_random(m->temperament) == 0 && get_random(prof + 5) == 0 && get_random(s->loyalty + 10) != 0)
            dislikes_manager(s, manager, own);
        }
      } else {
        if (mate_dislikes) morale_step(m, 5);
        else if (mate_likes) {
          if (random_above(m->loyalty, 20)) mc->add_grievance(kMatesFavourite);
          if (get_random(m->temperament) == 0 && get_random(prof) == 0 && get_random(s->loyalty) == 0)
            dislikes_manager(s, manager, own);
        }
      }
    } else if ((flags & kBacked) && m == s) {
      // This branch is reached only without kAgainst, which is tested first throughout.
      morale_step(s, 10);
      if (kind == 6) {
        STAFF* ms = staff_at(s->id);
        if (ms->temperament > 1 && get_random(prof) == 0) ms->temperament = static_cast<uint8_t>(ms->temperament - 1);
        if (p->aggression < 20 && get_random(prof) == 0) p->aggression = static_cast<uint8_t>(p->aggression + 1);
        if (p->value_37 < 20 && get_random(prof) == 0) p->value_37 = static_cast<uint8_t>(p->value_37 + 1);
      }
      if ((own->grievances & kAnswerMediaCriticised) && random_above(s->pressure, 8)) own->clear_grievance(kAnswerMediaCriticised);
      // Backing can also spoil him: after these draws a less professional player may lose a point
      // of work rate, down to 1, and grow restless. A dedicated one loses his unrest and may gain
      // loyalty, up to 20.
      if (get_random(p->work_rate) == 0 && random_below(prof, 10)) {
        if (get_random(p->work_rate) != 0) p->work_rate = static_cast<uint8_t>(std::max(1, p->work_rate - 1));
        add_unrest(s, get_random(15));
      } else if (random_above(prof, 25) && random_above(p->work_rate, 40)) {
        clear_unrest(s);
        STAFF* ms = staff_at(s->id);
        if (ms->loyalty < get_random(30)) ms->loyalty = static_cast<uint8_t>(capped20(ms->loyalty + 1));
      }
      // The bars are the ranges his loyalty and ambition are tested against, first for a story of
      // thanks, then for making the manager a favourite, which also lifts two grievances.
      const auto thanks = [&](int restless_range, int unrest_draw, int loyal_bar, int fond_bar) {
        if (unrest(s) < 50 && get_random(restless_range) == 0) add_unrest(s, get_random(unrest_draw));
        if (random_above(s->loyalty, loyal_bar)) player_thanks_story(s, club, kind, 0);
        if (random_above(amb, fond_bar) && random_above(s->loyalty, fond_bar)) {
          if (manager) add_favourite_person(s, manager, 1);
          own->clear_grievance(kDislikesManager | kAsksMove);
        }
      };
      // The bars go down with his rating, from 40 and 60 to 20 and 40 and then to 10 and 10:
      // support counts for more when his form did not earn it.
      if (fr > e + 0.5f) thanks(prof + 10, 20, 40, 60);
      else if (fr >= e - 0.5f) thanks(prof + 5, 20, 20, 40);
      else {
        if (unrest(s) < 50 && get_random(prof) == 0) add_unrest(s, get_random(30 - prof));
        if (random_above(s->loyalty, 10)) player_thanks_story(s, club, kind, 0);
        if (random_above(amb, 10) && random_above(s->loyalty, 10)) {
          if (manager) add_favourite_person(s, manager, 1);
          own->clear_grievance(kDislikesManager | kAsksMove);
        }
      }
    } else if (flags & kBacked) {
      const bool mate_dislikes = is_disliked_person(s, m), mate_likes = is_favourite_person(s, m);
      if (fr > e + 1.5f) {
        if (kind == 30 && get_random(m->temperament) == 0 && get_random(prof + 5) == 0 &&
            get_random(s->loyalty + 10) != 0)
          dislikes_manager(s, manager, own);
        // Kind 30 is the player's doubt about his team-mates, so backing him hurts even his
        // friends: -5 where another story gives them 5.
        if (mate_dislikes) morale_step(m, kind == 30 ? -15 : -5);
        else if (mate_likes) morale_step(m, kind == 30 ? -5 : 5);
      } else if (fr >= e - 1.5f) {
        // In the middle band team-mates' morale stays put, and only kind 30 has an effect.
        if (kind == 30 && get_random(m->temperament) == 0 && get_random(prof) == 0) dislikes_manager(s, manager, own);
      } else {
        if (kind == 30 && get_random(m->temperament / 2) == 0 && get_random(prof / 2) == 0)
          dislikes_manager(s, manager, own);
        // Backing a player who is well below the level costs more among those he dislikes: -25 or
        // -15, against -15 or -5 when his form was high.
        if (mate_dislikes) morale_step(m, kind == 30 ? -25 : -15);
        else if (mate_likes) morale_step(m, kind == 30 ? -5 : 10);
      }
    }
  }
}
