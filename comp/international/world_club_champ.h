// WORLD_CLUB_CHAMP: the world club championship, every second year in January at a host
// nation's grounds: the world club cup's holder, one club of each continent and one of
// the host nation, in two groups of four; the group winners meet in the final, the
// runners-up in the third-place match. The clubs are chosen the July before.
#pragma once
#include "comp/international/club_group_cup.h"

class WORLD_CLUB_CHAMP final : public CLUB_GROUP_CUP {
 public:
  WORLD_CLUB_CHAMP(int16_t year, COMP_RECORD* record);
  static const CLUB_GROUP_TABLE& table();

  static constexpr int32_t kPlayOffStage = 1, kFinalStage = 2;

  void next_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind, const FIXTURE* fixture,
                           int flag) override;

  // The host nation of the edition, or -1.
  int32_t host_nation() const;
  // A continent's club: its champions competition's last winner (or runner-up) while
  // its competitions run, else by reputation; a random club not chosen yet, reported,
  // when none.
  CLUB* continent_club(int32_t continent, const int32_t* champions_comp);
  // The host nation's champion (or runner-up or third) while its competitions run, else
  // by reputation; a random club not chosen yet, reported, when none.
  CLUB* host_club(int32_t nation);
  // False when a continent with a champions competition, or the host nation, is not in
  // play and holds no club that can enter (a world of a few nations): its place would
  // go to a club of anywhere. One in play without clubs is the world's fault, which the
  // selection reports.
  bool world_has_entrants() override;

 protected:
  void choose_entrants() override;
  std::vector<std::vector<CLUB*>> form_groups() override;
  void build_knockout_stage() override;

 private:
  using MEMBER = bool (*)(const CLUB&, int32_t);
  // The clubs that can enter, pass the test and stand at the floor, at most `most`, in
  // club-table order.
  static std::vector<CLUB*> pool(MEMBER member, int32_t key, std::size_t most, int32_t floor);
  // The pool's strongest free club, lowering the reputation floor while the pool holds
  // five or fewer; none when it is empty at the lowest floor.
  CLUB* by_reputation(MEMBER member, int32_t key, std::size_t most);
  // Whether the host nation's own competitions are played in this game.
  static bool host_in_play(int32_t nation);
  // Whether the editions so far are the game's first, whose histories the world gives.
  bool first_edition() const;
};
