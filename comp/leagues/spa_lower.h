// The placeholder below the Spanish Second Division while the lower leagues are not
// played: 22 clubs of the record "Spanish Lower Division" that are the candidates for
// promotion, the B teams of the first division's clubs first. It is scheduled and renewed
// like a league but never steps or completes; the first division owns and advances it.
#pragma once
#include "comp/national_shared.h"

constexpr int SPA_LOWER_CLUBS = 22;

class SPA_LOWER final : public NAT_LEAGUE {
 public:
  explicit SPA_LOWER(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  std::vector<CLUB*> table_clubs() override;
  bool is_complete(int, int) override { return false; }
  bool daily_update(const DATE&, int) override { return false; }
  bool accepts_fixture(const FIXTURE*) override { return false; }
  void next_edition() override;

 private:
  // An edition's set-up, clubs and fixtures; the table keeps the order its clubs were
  // chosen in, and no statistics are kept.
  bool start_placeholder();
};
