// AWARD_SHORTLIST: the nominees of a year award decided by a vote, the votes they have, and
// each human manager's vote. Its group fills and opens it; the human managers it invites
// vote from the person screen; when the award is decided every computer voter of its kind
// votes and the three with most votes take the places.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "award/award.h"
#include "platform/date.h"

#pragma pack(push, 1)
// Who votes, and how many candidates: a constant of the group that makes the award.
struct SHORTLIST_DEFINITION {
  uint8_t voter_kind;  // 0 a division's clubs .. 6 every club and national team
  int32_t division;    // competition record, -1 none
  int32_t nation;
  int32_t continent;
  uint8_t capacity;
};
struct SHORTLIST_CANDIDATE {
  int32_t person;
  int32_t club;   // -1 none
  float rating;
  int16_t votes;
};
#pragma pack(pop)
static_assert(sizeof(SHORTLIST_DEFINITION) == 14 && sizeof(SHORTLIST_CANDIDATE) == 14);

constexpr int AWARD_SEATS = 16;

class AWARD_SHORTLIST {
 public:
  explicit AWARD_SHORTLIST(const SHORTLIST_DEFINITION& definition);

  void clear();
  // True once the list is full (also when it already was, which is reported).
  bool add_candidate(const STAFF* person, const CLUB* club, float rating);
  // Sorts the nominees by name, registers the list and invites the managers who may vote.
  void open_voting(const DATE& date, int32_t slot, int32_t position);
  // -2 empty or he may not vote, -1 he may and has not, else the index he voted for.
  int get_candidate_rank(const STAFF* manager) const;
  // 1 when the vote was recorded.
  int cast_vote(const STAFF* manager, const STAFF* candidate);
  // Adds the computer voters' votes; up to n persons in order of votes.
  int count_votes(std::vector<int32_t>& out, int n);
  // Whether the manager's side may vote by the list's kind.
  bool may_vote(const STAFF* manager) const;

  void save_to_disk(std::vector<uint8_t>& out) const;
  bool load_from_disk(AWARD_READER& in);

  int16_t count() const { return static_cast<int16_t>(candidates_.size()); }
  uint8_t capacity() const { return capacity_; }
  const std::vector<SHORTLIST_CANDIDATE>& candidates() const { return candidates_; }
  const SHORTLIST_DEFINITION& definition() const { return definition_; }
  const DATE& decision_date() const { return decision_date_; }
  int16_t seat_vote(int seat) const { return seat >= 0 && seat < AWARD_SEATS ? seat_votes_[seat] : int16_t{-1}; }
  int16_t register_index = -1;

 private:
  // The computer voters of the kind, in club table order.
  std::vector<const CLUB*> computer_voters() const;
  std::vector<SHORTLIST_CANDIDATE> candidates_;
  uint8_t capacity_;
  int16_t seat_votes_[AWARD_SEATS];
  SHORTLIST_DEFINITION definition_;
  DATE decision_date_;
};
