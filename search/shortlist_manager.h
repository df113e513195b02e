// The computer clubs' shortlists, as far as the rest of the game offers players to them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/llist.h"

struct CLUB;
struct STAFF;
struct SHORTLIST_ENTRY;

class SHORTLIST_MANAGER {
 public:
  // The sentence that tells a squad status 1..8 ("This player is on trial" for 8),
  // "Uncertain" for any other; 1.
  static int format_squad_role(int status, char* text, int capacity);
  // Offers the player to other clubs (force skips the reputation floor). The clubs keep
  // no shortlists yet, so the offers are only counted.
  void spread_interest(const STAFF* player, int force);
  int32_t offers_made() const { return offers_; }
  // How the owning club takes an offer for the player from the buyer (amount and asking
  // price; loan for a loan): 0 accept, 1 negotiate, 2 refuse. The clubs keep no squad
  // plans yet, so every offer is open to them: 0.
  int get_sell_stance(const CLUB*, const STAFF*, int64_t, const CLUB*, int64_t, int) const { return 0; }
  // Asks the computer club to assess its squad soon (urgency 0..100); kept until the
  // clubs' shortlists are built.
  void set_squad_urgency(const CLUB*, int urgency) { last_urgency_ = urgency; }
  // Re-assesses the shortlists that hold the player; none are kept yet, so only counted.
  void refresh_person(const STAFF*) { ++refreshes_; }
  // Whether the club (none: any club) is pursuing the person; no shortlists are kept yet.
  bool is_pursuing(const STAFF*, const CLUB*) const { return false; }
  // Empties the list and fills it with {person, club} int32 pairs of the clubs that have
  // the person in view: the human managers whose scouts know him (mode 2 skips the screen
  // manager's, mode 3 all of them), then unless humans_only the computer clubs' shortlists
  // (include_stale: stale ones too). Neither is kept yet, so the list stays empty: 0.
  int get_interested_clubs(const STAFF*, LLIST* list, int /*include_stale*/, int /*mode*/, int /*humans_only*/) const {
    if (list) list->clear();
    return 0;
  }
  // The people the club pursues, into list (emptied first); none are kept yet: 0.
  int get_club_pursuits(const CLUB*, std::vector<const STAFF*>* list) const {
    if (list) list->clear();
    return 0;
  }
  // The club's shortlist entry for the person; none while no shortlists are kept.
  SHORTLIST_ENTRY* find_entry(const CLUB*, const STAFF*, int, int) { return nullptr; }
  // Records that the person left the club (how 4, state 2 as the job market passes them);
  // no shortlists are kept yet.
  void update_entry(const STAFF*, const CLUB*, int, int) {}
  // Rebuilds the club's shortlist; none is kept yet.
  void reset_club(const CLUB*) {}
  // The new game's first run of the leagues ends here: every club's squad is assessed, in
  // club order, with a full rebuild.
  void create_shortlists();
  // The club's squad assessment, as far as the clubs' squad plans go yet: a national team,
  // a club without a nation, one of the lowest professional status, a linked side and,
  // with skip_human, a human's club are passed over; at any other club each player under
  // contract, neither on loan nor moving under an agreed transfer, who is under 20 becomes
  // a Youngster (a human's club keeps its statuses). The roles the plans give the players
  // they choose, and the Not Needed of the others, come with the plans.
  void assess_squad(const CLUB* club, int skip_human, int full_rebuild);
  // The club's shortlist state byte (2 after a new manager took over); 0 unset.
  uint8_t club_state(const CLUB* club) const;
  void set_club_state(const CLUB* club, uint8_t state);
  // The squad status the club has in mind for the person: 7 without a club, else the one
  // his contract with the club holds, else the status its reputation and his give him.
  // The clubs keep no shortlist entries yet to say otherwise.
  int get_interest_level(const STAFF* person, const CLUB* club) const;
  // How many computer clubs pursue the person: the low four bits of his runtime byte.
  int get_pursuit_count(const STAFF* person) const;
  // The need group of a slot's position mask: 0..14 by role and side, 17..21 a role
  // without a side, 14 for any other mask.
  static int position_list_index(int position);
  // How well a move of the person to the club suits both, larger better, with the reasons
  // against it as bits. Until the clubs rate moves every player's move is neutral (3.5,
  // no reasons); 0 without playing data.
  float rate_player_for_club(const STAFF* person, const CLUB* club, int flag, int loan, int status,
                             uint32_t* reasons) const;
  // A person's interest in the job (a job code) at the club, 0 none: 3.5 for his own club,
  // 2.25 for a manager's job elsewhere, 1.5 for another job elsewhere, rising the longer
  // he is out of work. full asks for the wage test; reasons (cleared) the bits against.
  double rate_job_interest(const STAFF* person, const CLUB* club, int full, int job, uint32_t* reasons) const;
  // The club's standing, the level its coaches also judge by, between its reputation and
  // 10000. The club values it is drawn from are to come: its reputation.
  int update_standing(const CLUB* club) const;
  // The shortlists' block of the market's save member. No pursuits or need lists are kept
  // yet: none, sixteen empty groups and one empty header per club. load reads a block of
  // that layout from the bytes (how many it took goes to used) and keeps none of it; 0
  // when the block does not fit in them.
  void save(std::vector<uint8_t>& out) const;
  int load(const uint8_t* data, std::size_t size, std::size_t* used);
  // The offer's links from the shortlists and a public bid for the person seen by his
  // rivals (offers: the open offers' slots, or none); no shortlists are kept yet, so
  // nothing is linked or seen.
  void clear_offer_link(const STAFF*, const CLUB*) {}
  // What the club would pay for the person in the slot: his value as the club's best
  // judge sees him goes to value (required), then for a permanent purchase the fee from
  // the slot's position, role and priority, his age, reputation and ability, the club's
  // division and nation, and (cap_by_budget) the slot's budget. 0 for a loan target and
  // for a value below minimum - 10000 (minimum -1: none).
  int32_t value_offer(const CLUB* club, const STAFF* person, const SHORTLIST_ENTRY* entry, int32_t* value,
                      int32_t minimum, int cap_by_budget) const;
  void mark_rival_interest(const STAFF*, const CLUB*, const std::vector<int32_t>* /*offers*/) {}
  // Takes the person off the loan list: clears the listed-for-loan flag of his main
  // contract; false when he has none.
  bool clear_loan_listing(const STAFF* person);
  int32_t last_urgency() const { return last_urgency_; }
  int32_t refreshes() const { return refreshes_; }

 private:
  int32_t offers_ = 0;
  int32_t last_urgency_ = 0;
  int32_t refreshes_ = 0;
  std::vector<uint8_t> club_states_;
};
