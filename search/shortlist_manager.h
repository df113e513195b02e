// The computer clubs' shortlists, as far as the rest of the game offers players to them.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/llist.h"
#include "search/shortlist_entry.h"

struct CLUB;
struct STAFF;
struct STAFF_CONTRACT;

#pragma pack(push, 1)
// A club pursuing a person (8 bytes, saved as is).
struct PURSUIT {
  int32_t person;
  int32_t club;
};
// One person of a need group (12 bytes, saved as is): list A keys by price, list B by
// contentment.
struct NEED_LIST_ENTRY {
  int32_t person;
  int32_t nation;  // his first nationality
  int32_t key;
};
// A club's shortlist header (9 bytes, saved as is; only whether table is 0 is kept).
struct CLUB_SHORTLIST {
  uint32_t table;     // non-zero: the club has a table of SHORTLIST_SLOTS entries
  uint8_t state;      // 0 inactive, 1 active, 2 to be rebuilt after a new manager
  int16_t standing;   // 0..10000
  uint8_t formation;  // the template the player slots were laid out from
  uint8_t age;        // days since the last assessment (to 200); 100 marks it stale
};
#pragma pack(pop)
static_assert(sizeof(PURSUIT) == 8 && sizeof(NEED_LIST_ENTRY) == 12 && sizeof(CLUB_SHORTLIST) == 9);

constexpr int SHORTLIST_SLOTS = 40;
constexpr int SHORTLIST_PLAYER_SLOTS = 25;
constexpr int NEED_GROUPS = 16;
constexpr int SHORTLIST_ROLE_NOT_NEEDED = 7;  // the squad role 7, not needed
// Saves before these versions lack parts of the block.
constexpr int32_t SHORTLIST_VERSION_NO_EXTRA = 253974;   // up to 253973 a discarded block follows the pairs
constexpr int32_t SHORTLIST_VERSION_STAFF_COUNT = 253975;  // up to 253974 fifteen group counts
constexpr int32_t SHORTLIST_VERSION_CURRENT = 254100;

class SHORTLIST_MANAGER {
 public:
  // The sentence that tells a squad status 1..8 ("This player is on trial" for 8),
  // "Uncertain" for any other; 1.
  static int format_squad_role(int status, char* text, int capacity);
  // Offers the player to the other clubs in reputation order, until five pursue him (force
  // skips the reputation floor; a newcomer settled at his club is not offered); the number
  // of clubs walked.
  int spread_interest(const STAFF* player, int force);
  // 1 when the computer club takes the person onto its shortlist for a player slot that
  // fits the position mask (or already pursues him), else 0.
  int club_wants_player(const STAFF* person, const CLUB* club, int mask);
  // The most a club pays for a player of the squad role: by its reputation for roles 4, 5
  // and 6; -1 for the other roles and without playing data.
  static int32_t role_fee_guide(const CLUB* club, const STAFF* person, int role);
  // Searches the need lists for the slot's candidate (-1 none) within its budget, the
  // excluded person passed over and released; a purchase slot of roles 2-3 that finds
  // nobody in the loan season may become a loan target and search again.
  void find_candidates(const CLUB* club, SHORTLIST_ENTRY* entry, const STAFF* excluded);
  // How the owning club takes an offer of the amount for the person from the buyer
  // (asking: its price, negative to work it out; loan for a loan): 0 accept, 1 negotiate,
  // 2 refuse. A loan is only accepted or refused.
  int get_sell_stance(const CLUB* owner, const STAFF* person, int64_t amount, const CLUB* buyer, int64_t asking,
                      int loan) const;
  // Whether the compensation due on the contract leaves the person worth pursuing for the
  // slot at the club: true without entry or contract and for a loan; otherwise free agency
  // must apply, his value must cover the compensation (written to compensation when
  // given, 0 when not worked out) and his contract's renewal stage must weigh the slot's
  // priority against its target.
  bool is_affordable_target(const SHORTLIST_ENTRY* entry, const STAFF_CONTRACT* contract, const CLUB* club,
                            int32_t* compensation) const;
  // The part of is_affordable_target that stands for every slot of the club: a verdict
  // for all of them, or the renewal stage the slot's priority is weighed against.
  struct AFFORDABILITY {
    enum VERDICT : int8_t { NEVER, ALWAYS, BY_RENEWAL } verdict;
    int renewal_state;
    int32_t due;  // the compensation worked out, else 0
  };
  static AFFORDABILITY affordability(const STAFF_CONTRACT* contract, const CLUB* club);
  static bool affordable_for(const SHORTLIST_ENTRY& entry, const AFFORDABILITY& a);
  // Whether the person may work in the club's nation (his club is the one he is at): by
  // nationality, as an EU national, or by a work permit where the nation asks for one.
  bool can_work_in_nation(const STAFF* person, const CLUB* his_club, const CLUB* club) const;
  // Writes the age of the club's table: 100 marks it stale, so it is assessed soon.
  void set_squad_urgency(const CLUB* club, int urgency);
  // A day older (to at most 200): the age after the rise; 0 without a header.
  int age_club(const CLUB* club);
  // Marks stale the tables of the clubs that have the person in view; clear_offers also
  // drops their offer links for him.
  void refresh_person(const STAFF* person, int clear_offers);
  // Adds the pair unless present; a computer club's pursuit counts for the person.
  void add_pursuit(const STAFF* person, const CLUB* club);
  // The pursuit counts of the people the club pursues, counted afresh from the pairs: a
  // club a human takes over or leaves counts no more, or again.
  void recount_pursuits(const CLUB* club);
  // Every computer club pursuing the person but `keep` lets him go, its slot for him freed
  // at once (he retired, his record is a new person's, or he agreed to join `keep`).
  void release_person(const STAFF* person, const CLUB* keep = nullptr);
  // Whether the club (none: any club) is pursuing the person.
  bool is_pursuing(const STAFF* person, const CLUB* club) const;
  // Whether the club would bid for the person now at the price: a fresh active table with
  // a player slot open to him whose standard he beats at that price (act: he also becomes
  // its candidate).
  bool club_would_bid(const STAFF* person, const CLUB* club, int64_t price, int act);
  // Empties the list and fills it with {person, club} int32 pairs of the clubs that have
  // the person in view: the active human managers whose scouts' short list holds him
  // (mode 3 skips them), then unless humans_only the computer clubs pursuing him whose
  // table is fresh (include_stale: stale ones too), whose first slot's budget is above his
  // value and which are not his own club. The number of pairs.
  int get_interested_clubs(const STAFF* person, LLIST* list, int include_stale, int mode, int humans_only) const;
  // The people the club pursues, into list (emptied first); their number.
  int get_club_pursuits(const CLUB* club, std::vector<const STAFF*>* list) const;
  // The club's first entry with the person as candidate (also_incumbent: or incumbent)
  // among its player slots, or its staff slots with staff_slot; none otherwise.
  SHORTLIST_ENTRY* find_entry(const CLUB* club, const STAFF* person, int staff_slot, int also_incumbent);
  // What became of the club's approach to the person: 1 it failed, 2 he joined, 3 the slot
  // is freed, 4 he left (no club or his own: every pursuing club's approach fails), 5 he
  // joined with a short wait. which: 0 player slots, 1 staff slots, other all. True.
  bool update_entry(const STAFF* person, const CLUB* club, int kind, int which);
  // The entries with a candidate and an offer (of the job kind, -1 any).
  int has_live_entries(const CLUB* club, int kind);
  // Roles 5 and 6 only under 24; false, with a report, without playing data.
  static bool squad_role_allowed(const STAFF* person, int role);
  // The club's header (none for no club), and its table, a new one when it has none yet.
  const CLUB_SHORTLIST* header(const CLUB* club) const;
  SHORTLIST_ENTRY* table(const CLUB* club);
  // The club's table, none while it has none.
  SHORTLIST_ENTRY* existing_table(const CLUB* club) const;
  // How often the need lists were rebuilt and refreshed since the manager was made.
  int32_t need_builds() const { return need_builds_; }
  int32_t need_refreshes() const { return need_refreshes_; }
  // Both pursuit arrays, by person and by club.
  const std::vector<PURSUIT>& pursuits_by_person() const { return by_person_; }
  const std::vector<PURSUIT>& pursuits_by_club() const { return by_club_; }
  // Rebuilds the club's shortlist after a new manager or a human's request (never a
  // national team's): its pursuits dropped, a full assessment, its budgets unless a human
  // runs it, and its squad's values recomputed.
  void reset_club(const CLUB* club);
  // The new game's first run of the leagues ends here: every club's squad is assessed with
  // a full rebuild, the contracts' unset wages are given (a foreign player's held to his
  // club's nation's cap), the players' values recomputed, and every club's budgets planned.
  void create_shortlists();
  // A club's re-assessment: its departed candidates dropped, its squad assessed (a
  // human's club left alone) and its budgets planned.
  void update_club(const CLUB* club);
  // Frees the slots whose candidate went elsewhere without an offer from the club.
  void drop_departed_candidates(const CLUB* club);
  // A computer club's funds shared over the open slots of its active table: the slots
  // sorted (open ones first, by priority), the first shares by role or job, the rest by
  // priority as each slot is searched, then what is left for a loan player worth keeping.
  void plan_budgets(const CLUB* club);
  // The squad role 1..6 a club would give the person: its manager's judgement of him
  // against the club's reputation (raised when the club's scouts know him), and his age.
  int judge_squad_role(const STAFF* person, const CLUB* club) const;
  // A computer club's day of approaches for its active, fresh table: loan offers for its
  // loan targets, bids or contract offers for its other candidates, each timed by chance
  // against the slot's priority; a bid for another computer club's player has that club
  // offer him renewed terms.
  void act_on_shortlist(const CLUB* club);
  // The club's loan offer for the candidate of one of its player slots: its id, or -1 when
  // the club does not rate him, no end date fits or the offer could not be made.
  int32_t make_loan_approach(const STAFF* person, const CLUB* club);
  // The approaches act_on_shortlist made since the manager was made.
  struct APPROACH_COUNTS {
    int32_t bids = 0;
    int32_t loans = 0;
    int32_t contract_offers = 0;  // direct approaches to the person himself
  };
  const APPROACH_COUNTS& approach_counts() const { return approaches_; }
  // A foreign player's weekly wage held to what the club's nation allows.
  static int32_t cap_foreign_wage(const CLUB* club, int32_t wage);
  // The need groups: every person by the position he plays well (15: staff), each in two
  // lists, by price and by contentment. The rebuild regroups the world (a person without
  // a first nationality is given one); the refresh renews the keys and sorts the lists.
  void build_need_lists();
  void refresh_need_lists();
  static bool is_in_need_list(const STAFF* person, int group);
  const std::vector<NEED_LIST_ENTRY>& need_list(int group, int by_contentment) const {
    return (by_contentment ? need_b_ : need_a_)[static_cast<std::size_t>(group)];
  }
  int32_t need_capacity() const { return need_capacity_; }
  // The club's squad as its manager sees it: a national team, a club without a nation,
  // one of the lowest professional status, a B team and, with skip_human, a club a human
  // runs at his desk are passed over (their table inactive), as is a table still to be
  // rebuilt while offers are out, and often a small club outside the played leagues. Any
  // other club's table is laid out afresh (full_rebuild, or never assessed), its players
  // picked for the first team, the backups and the prospects, every player given his squad
  // status, mood and side, the weak listed, released or loaned out, each slot not well
  // filled given a standard and a priority, and the staff rated against their places (a
  // new manager lets the weak go).
  void assess_squad(const CLUB* club, int skip_human, int full_rebuild);
  // The club's shortlist state byte (2 after a new manager took over); 0 unset.
  uint8_t club_state(const CLUB* club) const;
  void set_club_state(const CLUB* club, uint8_t state);
  // The squad role the club has in mind for the person: the role of the slot that has him
  // as candidate; else at a club not his contracted one, a human's judgement for a player
  // (judge_squad_role) or 7 at a club that is neither his listed one nor its pair; else
  // the squad status of his contract with the club, 7 without one. kind (when given)
  // takes the slot's job code, or his own job without a slot.
  int get_interest_level(const STAFF* person, const CLUB* club, int* kind = nullptr) const;
  // How many computer clubs pursue the person: the low four bits of his runtime byte.
  int get_pursuit_count(const STAFF* person) const;
  // The need group of a slot's position mask: 0..14 by role and side, 17..21 a role
  // without a side, 14 for any other mask.
  static int position_list_index(int position);
  // The club's standing, the level its coaches also judge by: its value, lifted by an
  // ambitious manager and chairman and a chairman's resources, between its reputation and
  // 10000; kept in its header.
  int update_standing(const CLUB* club) const;
  // The standing as update_standing works it out now, as kept (0 for no club).
  static int standing_of(const CLUB* club);
  // The player slots' positions from the header's formation kind (0..9, any other as 0),
  // the staff slots' jobs and role.
  void lay_out_template(const CLUB* club);
  // The formation kind a club's table is laid out from: its manager's preferred one (3
  // without staff data); 0 without a manager or a preference, and for a human at his desk
  // or away with his current tactics kept.
  static int formation_kind(const CLUB* club);
  // The squad role a club's template gives a player slot (0..24) of the position, from the
  // club's standing and its B team or human manager.
  static int template_role(const CLUB* club, int slot, int position);
  // The club lists its player as not needed (his status 7), unless it has listed him
  // already or he has no contract; a player who loves the club or is in good spirits
  // turns against its manager; spread offers him to the other clubs and makes his request
  // to leave public.
  void list_as_not_needed(const STAFF* person, int spread);
  // The shortlists' block of the market's save member: the pursuits, the need lists, one
  // header per club and the tables. load reads a block of the version from the bytes (how
  // many it took goes to used; an old block's need lists are rebuilt); 0, with the
  // manager as it was, when the block is short or does not fit the world.
  void save(std::vector<uint8_t>& out) const;
  int load(const uint8_t* data, std::size_t size, std::size_t* used, int32_t version = SHORTLIST_VERSION_CURRENT);
  // Drops the club's offer links for the person from an active table.
  void clear_offer_link(const STAFF* person, const CLUB* club);
  // What the club would pay for the person in the slot: his value as the club's best
  // judge sees him goes to value (required), then for a permanent purchase the fee from
  // the slot's position, role and priority, his age, reputation and ability, the club's
  // division and nation, and (cap_by_budget) the slot's budget. 0 for a loan target and
  // for a value below minimum - 10000 (minimum -1: none).
  int32_t value_offer(const CLUB* club, const STAFF* person, const SHORTLIST_ENTRY* entry, int32_t* value,
                      int32_t minimum, int cap_by_budget) const;
  // A public bid for the person seen by the computer clubs pursuing him: their slot for
  // him is marked so that they hurry. With the open offers' ids, the clubs without an
  // offer among them, in the slots of the last offer's kind; without (or with none), the
  // clubs other than the buyer, in player slots and then staff slots. The walk ends at the
  // first club with no slot for him.
  void mark_rival_interest(const STAFF* person, const CLUB* buyer, const std::vector<int32_t>* offers);
  // Takes the person off the loan list: clears the listed-for-loan flag of his main
  // contract; false when he has none.
  bool clear_loan_listing(const STAFF* person);
  // Set the listed-for-loan flag, or clear the club's transfer listing, of his main
  // contract; false when he has none.
  bool set_loan_listing(const STAFF* person);
  bool clear_transfer_listing(const STAFF* person);


  // Ratings
  // How attractive and attainable the person is for the club, as a relative figure: 3.5
  // at his own club, 2.75 elsewhere, then every term a factor; 3.15 and above makes a
  // strong target, below 0.75 he turns the club down. full asks for the wage test
  // (permanent moves only), loan for a loan, role the squad role in mind (1..8); reasons
  // (cleared first) receive the bits that explain the figure. 0 when no move can be.
  double rate_player_for_club(const STAFF* person, const CLUB* club, int full, int loan, int role,
                              uint32_t* reasons) const;
  // How keen the person is on the job (a job code) at the club: 3.5 for his own club,
  // 2.25 for a manager's job elsewhere, 1.5 for another job elsewhere before the terms;
  // 0 not interested. full asks for the wage test; reasons as for the player rating.
  double rate_job_interest(const STAFF* person, const CLUB* club, int full, int job, uint32_t* reasons) const;
  // Drops the pair; a computer club's pursuit no longer counts for the person.
  void remove_pursuit(const STAFF* person, const CLUB* club);

 private:
  // club_wants_player within a walk over the clubs for one person: approachable keeps the
  // part of the approach check that does not depend on the club (-1 until asked).
  int club_wants_player(const STAFF* person, const CLUB* club, int mask, int8_t* approachable);
  // Whether the club of that index has an active, fresh table: what club_wants_player asks
  // first, read from the headers alone.
  bool table_open(int32_t club) const;
  using TABLE = std::unique_ptr<SHORTLIST_ENTRY[]>;
  // One header (and a new table) for each club of the clubs table.
  void ensure_headers() const;
  // The clubs get_interested_clubs finds for the person, in its order.
  std::vector<int32_t> interested_club_ids(const STAFF* person, int include_stale, int mode) const;

  std::vector<PURSUIT> by_person_;
  std::vector<PURSUIT> by_club_;
  std::array<std::vector<NEED_LIST_ENTRY>, NEED_GROUPS> need_a_;
  std::array<std::vector<NEED_LIST_ENTRY>, NEED_GROUPS> need_b_;
  int32_t need_capacity_ = 0;
  int32_t need_builds_ = 0, need_refreshes_ = 0;
  APPROACH_COUNTS approaches_;
  mutable std::vector<CLUB_SHORTLIST> headers_;
  mutable std::vector<TABLE> tables_;
};

// A new table's entries: no person, day 1 of 1997, slot 255, every role bit set.
void clear_shortlist_entry(SHORTLIST_ENTRY& e);
