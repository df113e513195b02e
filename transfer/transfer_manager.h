// The transfer manager: the agreed transfers and loans waiting for their dates, as far as
// the world database arranges and asks about them.
#pragma once
#include <cstdint>
#include <vector>

#include "database/db_date.h"
#include "search/shortlist_manager.h"

struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct STAFF;

// An agreed move waiting for its date.
struct TRANSFER_OFFER {
  int32_t person;
  int32_t club;          // the club he moves (or is loaned) to
  DATE date;             // the move, or the start of the loan
  DATE end;              // the end of a loan
  int32_t fee;           // -1: the value recorded for him
  int32_t wage;          // -1: the wage he asks for
  int16_t years;         // 0 or less: chosen when the move is made
  uint8_t loan;          // 1 for a loan
};

// A person's work permit (14 bytes): the games he played and missed while he needed one.
#pragma pack(push, 1)
struct WORK_PERMIT {
  int32_t person;
  int16_t played;
  int16_t missed;
  uint8_t rest[6];
};
#pragma pack(pop)
static_assert(sizeof(WORK_PERMIT) == 14);

// A competition's squad-composition rule as a match squad meets it.
constexpr uint8_t SQUAD_RULE_NONE = 0, SQUAD_RULE_NON_EU = 1, SQUAD_RULE_FOREIGN = 2, SQUAD_RULE_AGE = 3;
struct SQUAD_RULE {
  uint8_t kind = SQUAD_RULE_NONE;
  uint8_t age_limit = 0;          // kind 3
  uint8_t starters = 0;           // breakers among the starters
  uint8_t bench = 0;              // breakers on the bench
  uint8_t total = 0;
  uint8_t allowed = 0;
};

class TRANSFER_MANAGER {
 public:
  // Fills the rule the squad (20 places, starters first) meets in the fixture and answers
  // 1 when it breaks it, with the message in text when given. No competition sets a rule
  // yet: none, and 0.
  int check_non_eu_squad(const CLUB*, const FIXTURE*, char*, STAFF* const*, SQUAD_RULE* rule) const {
    if (rule) *rule = SQUAD_RULE{};
    return 0;
  }
  // 0 when the person may play in the fixture, else the reason: 9 absent without leave
  // from a club side. The competitions' own rules (trial and loan contracts, cup-tied,
  // registration) are not kept yet and refuse nobody.
  uint8_t check_player_eligible(const STAFF* person, const FIXTURE* fixture) const;
  // Work permits are not issued yet: nobody holds one, and nobody lacks one.
  const WORK_PERMIT* find_work_permit(const STAFF*) const { return nullptr; }
  bool lacks_work_permit(const STAFF*, const CLUB*, int) const { return false; }
  // Whether the person has an agreed transfer waiting for its date; the offer goes to
  // offer when given.
  bool get_agreed_transfer(const STAFF* person, TRANSFER_OFFER* offer = nullptr) const;
  // Schedules the move for the date. A person who already has an open offer is reported
  // and nothing is arranged; 1 when arranged.
  int arrange_future_transfer(const STAFF* person, const CLUB* club, const DATE& date, int32_t fee, int32_t wage,
                              int years);
  // Arranges the loan between the two dates; 0 (nothing arranged) when the end is not
  // after the start or he already has an open offer.
  int arrange_loan(const STAFF* person, const CLUB* club, const DATE& start, const DATE& end);
  const std::vector<TRANSFER_OFFER>& offers() const { return offers_; }
  // Whether the person is on the free-transfer list; nobody is put on it yet.
  bool is_free_transfer_staff(const STAFF*) const { return false; }
  // Up to most clubs whose interest in the player reaches the level, into clubs; the
  // clubs' interest is not kept yet, so none.
  int find_interested_clubs(const STAFF*, int /*level*/, CLUB** /*clubs*/, int /*most*/) const { return 0; }
  // Pays the appearance fees that transfer deals owe for the match. No deal carries one
  // yet, so the matches are only counted.
  void add_appearance_payments(const FIXTURE* fixture, const MATCH_RECORD* record);
  int appearance_matches() const { return appearance_matches_; }
  // The computer clubs' shortlists, owned by the transfer manager.
  SHORTLIST_MANAGER* get_shortlist_manager() { return &shortlists_; }
  // Up to `most` clubs that could want the person, asked for the purpose `mode`; the
  // market names none until it judges interest.
  int find_interested_clubs(const STAFF*, int /*mode*/, int /*most*/, std::vector<const CLUB*>* out) const {
    if (out) out->clear();
    return 0;
  }

 private:
  const TRANSFER_OFFER* find(const STAFF* person) const;
  std::vector<TRANSFER_OFFER> offers_;
  SHORTLIST_MANAGER shortlists_;
  int appearance_matches_ = 0;
};

extern TRANSFER_MANAGER* transfer_manager;
void create_transfer_manager();
void destroy_transfer_manager();
