// The supporters' and the board's reaction to the manager's answer to the press: a damped
// move of their confidence in him.
#include <cstdint>

#include "database/database.h"
#include "database/favourites.h"
#include "news/media.h"
#include "people/manager_manager.h"

namespace {
// These pick the confidence held by manager_manager. The audience numbers run the other way:
// post_press_reaction and media_reaction_level take 0 for the supporters and 1 for the board, so
// the two sets are not interchangeable.
constexpr int kSupporterConfidence = 1;
constexpr int kBoardConfidence = 0;

// The manager's standing with those who react: favoured halves a loss and doubles a gain,
// disliked the other way round.
int reaction_by_standing(int h, bool favoured, bool disliked) {
  if (favoured) return h < 0 ? h / 2 : h * 2;
  if (disliked) return h > 0 ? h / 2 : h * 2;
  return h;
}

// A move beyond a thousand either way counts a fifth.
int reaction_damped(int h) {
  // The scale bends at the thousand without a jump: 2000 becomes 1200 and -1500 becomes -1100,
  // while 1000 itself passes unchanged.
  if (h < -1000) return static_cast<int>((h + 1000) * 0.2 - 1000);
  if (h > 1000) return static_cast<int>((h - 1000) * 0.2 + 1000);
  return h;
}
}  // namespace

int MEDIA::supporters_react(const CLUB* club, const STAFF* person, int kind, int16_t amount, uint8_t answer) {
  if (!club || !manager_manager) return 0;
  const int c = manager_manager->supporter_confidence(club);
  // Present confidence tilts the amount about a neutral 5000. At 7000 an amount of 1000 becomes
  // 1100, then 825 after the three quarters; a favoured manager gets 1650, damped to 1130.
  const int a = amount + static_cast<int>((c - 5000) * 0.05);
  const STAFF* manager = manager_of(club);
  int h = static_cast<int>(a * 0.75);
  h = reaction_by_standing(h, manager && is_club_favoured_staff(manager, club),
                           manager && is_club_disliked_staff(manager, club));
  h = reaction_damped(h);
  manager_manager->change_confidence(club, kSupporterConfidence, h);
  if (h < -500 || h > 500) {
    // Read again after the change, so that the level and the post show the confidence as it now
    // stands. A move of exactly 500 either way posts nothing.
    const int after = manager_manager->supporter_confidence(club);
    post_press_reaction(0, club, person, kind, answer, media_reaction_level(0, h, after), after, false);
  }
  return h;
}

int MEDIA::board_reacts(const CLUB* club, const STAFF* person, int kind, int16_t amount, uint8_t answer,
                        bool raised_targets) {
  if (!club || !manager_manager) return 0;
  const int b = manager_manager->confidence(club, kBoardConfidence);
  const auto a = static_cast<int16_t>(amount + (b - 6000) / 20);
  const STAFF* manager = manager_of(club);
  const STAFF* chairman = staff_at(club->chairman);
  int h = static_cast<int>(a * 0.75);
  h = reaction_by_standing(h, manager && chairman && is_favourite_person(manager, chairman),
                           manager && chairman && is_disliked_person(manager, chairman));
  h = reaction_damped(h);
  manager_manager->change_confidence(club, kBoardConfidence, h);
  if (h < -500 || h > 500) {
    const int after = manager_manager->confidence(club, kBoardConfidence);
    post_press_reaction(1, club, person, kind, answer, media_reaction_level(1, h, after), after, raised_targets);
  }
  return h;
}

int media_reaction_level(int audience, int h, int confidence_after) {
  if (audience == 0) return h < -750 ? 5 : h < 0 ? 4 : h <= 750 ? 3 : 2;
  // The board's level depends on its confidence as well as on the size of the move. A loss of 800
  // gives 5 at a confidence of 4499, 4 at 5000 and 9 at 6300.
  if (h < -750 && confidence_after <= 4499) return 5;
  if (h < 0) return confidence_after > 6250 ? 9 : 4;
  return h > 750 && confidence_after > 6250 ? 2 : 3;
}
