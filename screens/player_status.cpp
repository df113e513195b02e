/*
 * Chooses the one code that a player list shows for a person and turns it into text, colours and a
 * link. player_status_code takes one of two test orders, with a club or without, and the first
 * test that holds decides, so moving a test changes what is shown. player_status_text maps a code
 * to its short text, and player_status_cell calls both and adds the colours and action. The facts
 * come largely from global managers, and each pointer is tested before use, so a manager that does
 * not exist just drops its tests.
 */
#include "screens/player_status.h"

#include <cstdio>
#include <cstring>

#include "comp/fixture.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/nationality.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "people/scout_manager.h"
#include "people/virtual_staff.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kSource = "player_status";
// The text player_international_status gives for a national squad.
// ldb-templates
constexpr const char* kInternationalDuty = {"Int<%s - COMMENT - on international duty>"};


// The contract the codes read: the one with the club (his loan there rather than a main
// contract through a linked side), his main contract without a club.
const STAFF_CONTRACT* status_contract(const STAFF* person, const CLUB* club) {
  // Generated people have no contract to read here, so they get null and the callers have to allow
  // for it.
  if (!contract_manager || !is_real_person(person)) return nullptr;
  if (!club) return contract_manager->get_contract(person);
  // The contract found for the club may still name another club. Take a player with a main
  // contract at club 10 who is on loan at club 20: for club 20, a contract naming 10 is passed
  // over and the loan naming 20 is returned. If the loan names some other club, the first contract
  // stands.
  const STAFF_CONTRACT* c = contract_manager->get_contract_with_club(person, club);
  if (c && c->club != club->id) {
    const STAFF_CONTRACT* loan = contract_manager->get_loan_contract(person);
    if (loan && loan->club == club->id) return loan;
  }
  return c;
}

bool is_wanted(const STAFF* person) {
  if (!transfer_manager) return false;
  // The list must be initialised before the manager fills it and cleared before leaving, so the
  // count is read first.
  LLIST interested;
  interested.init();
  transfer_manager->get_shortlist_manager()->get_interested_clubs(person, &interested, 1, 2, 0);
  const bool any = interested.count > 0;
  interested.clear();
  return any;
}

// The contract codes both lists end with: leaving free, unhappy, no squad status.
uint8_t contract_code(const STAFF* person, const STAFF_CONTRACT* c) {
  // 0 is no status code here: it tells the caller that nothing holds and that its own next test
  // should run.
  if (!c) return 0;
  if (c->bosman) return STATUS_LEAVING_FREE;
  if (c->grievances) return STATUS_UNHAPPY;
  // The squad status sits above the low four bits of status, so a status of 0x35 gives 3. The test
  // also asks for a fixed-term contract and a player record, so staff without one never get this
  // code.
  if ((c->type & CONTRACT_TYPE_MASK) == CONTRACT_FIXED_TERM && (c->status >> 4) == SQUAD_STATUS_UNDEFINED &&
      player_at(person->player_data))
    return STATUS_NO_SQUAD_STATUS;
  return 0;
}

// The transfer and listing codes, in their order; 0 when none holds.
uint8_t market_code(const STAFF* person, const CLUB* club, const STAFF_CONTRACT* c, bool scouted_between) {
  // An agreed transfer comes first and hides a bid, interest or a listing that may hold at the
  // same time.
  if (transfer_manager && transfer_manager->get_agreed_transfer(person)) return STATUS_TRANSFER_AGREED;
  if (transfer_manager && transfer_manager->is_under_offer(person, 1)) return STATUS_TRANSFER_LISTED;
  if (is_wanted(person)) return STATUS_WANTED;
  // Scouting is tested here only for a person without a club; code_with_club has tested it before
  // it calls and passes false.
  if (scouted_between && scout_manager && scout_manager->last_scouted(person)) return STATUS_SCOUTED;
  if (is_transfer_listed_by_request(person, club)) return STATUS_REQUESTED_LISTING;
  if (is_transfer_listed_by_club(person, club)) return STATUS_LISTED_BY_CLUB;
  if (is_listed_for_loan(person, club)) return STATUS_LOAN_LISTED;
  if (c && c->is_rolling()) return STATUS_ROLLING_CONTRACT;
  return 0;
}

// A limit triple applies when any of its three entries sets a limit.
bool applies(const SQUAD_LIMITS& limits, int first) {
  // An entry of 255 is no limit. The three entries from first belong together, so 255, 4, 255
  // applies.
  for (int i = first; i < first + 3; ++i)
    if (limits.entries[i] != 255) return true;
  return false;
}

uint8_t code_with_club(const STAFF* person, const CLUB* club, const FIXTURE* fixture, char* text,
                       std::size_t text_size) {
  const bool national = is_national_team(club);
  const bool real = is_real_person(person);
  // Without an injury manager the person counts as fit, with a fitness of 100, and no injury or
  // tiredness code can come out.
  const int injury = injury_manager ? injury_manager->get_injury_state(person) : INJURY_STATE_FIT;
  const int16_t fitness = static_cast<int16_t>(injury_manager ? injury_manager->get_fitness(person, 1) : 100);
  SQUAD_LIMITS limits{};
  if (fixture && transfer_manager) transfer_manager->get_squad_limits(fixture, &limits, 1);
  const NATION* nation = nation_at(club->nation);

  if (!national && awol_manager && awol_manager->is_awol(person)) return STATUS_AWOL;
  if (transfer_manager && transfer_manager->lacks_work_permit(person, club, 0)) return STATUS_NO_WORK_PERMIT;
  if (fixture && transfer_manager) {
    // Answers 1 and 10 give the cup code, any other answer but 0 the general one, and 0 lets the
    // tests go on.
    const uint8_t answer = transfer_manager->check_player_eligible(person, fixture);
    if (answer == 1 || answer == 10) return STATUS_CUP_INELIGIBLE;
    if (answer) return STATUS_INELIGIBLE;
  }
  // The call does two jobs: a team returned decides the code, and the template for its text goes
  // to text on the way.
  if (player_international_status(person, current_date, club, text, text_size)) return STATUS_INTERNATIONAL;
  if (fixture && discipline && discipline->is_player_suspended(person, fixture->comp_id, 1, nullptr))
    return STATUS_SUSPENDED;
  // Only a player who is out stops here. Light training is tested after the foreign limit, so a
  // foreigner in light training shows the limit when one applies.
  if (injury == INJURY_STATE_OUT) return STATUS_INJURED;
  // The nation limits need a fixture, a club side, a real person and a known nation for the club;
  // one missing turns both tests off.
  const bool foreign = fixture && !national && real && nation && is_foreign_in_nation(person, nation, 1);
  if (foreign && applies(limits, SQUAD_LIMIT_FOREIGN_FIRST)) return STATUS_FOREIGN;
  if (injury == INJURY_STATE_LIGHT_TRAINING) return STATUS_DOUBTFUL;
  if (foreign && applies(limits, SQUAD_LIMIT_NON_EU_FIRST) && !counts_as_eu_player_in(person, nation))
    return STATUS_NON_EU;
  if (fitness < 65) return STATUS_TIRED;
  if (real && scout_manager && scout_manager->last_scouted(person)) return STATUS_SCOUTED;
  if (fixture && discipline && discipline->next_booking_ban_for(person->id, fixture->comp_id))
    return STATUS_ONE_BOOKING;
  const STAFF_CONTRACT* c = status_contract(person, club);
  if (!national && real)
    if (const uint8_t m = market_code(person, club, c, false)) return m;
  // With a club, retirement shows from the age of 31; code_without_club has no age test.
  if (real && PLAYER_REGEN::retirement_state(person) && person->age > 30) return STATUS_RETIRING;
  if (const uint8_t k = contract_code(person, c)) return k;
  return STATUS_NONE;
}

// Here market, retirement and contract codes come before injuries, the reverse of the order with a
// club, so an injured player who is wanted shows as wanted.
uint8_t code_without_club(const STAFF* person) {
  const STAFF_CONTRACT* c = status_contract(person, nullptr);
  if (is_real_person(person)) {
    if (const uint8_t m = market_code(person, nullptr, c, true)) return m;
    if (PLAYER_REGEN::retirement_state(person)) return STATUS_RETIRING;
  }
  if (const uint8_t k = contract_code(person, c)) return k;
  const int injury = injury_manager ? injury_manager->get_injury_state(person) : INJURY_STATE_FIT;
  if (injury == INJURY_STATE_OUT) return STATUS_INJURED;
  if (injury == INJURY_STATE_LIGHT_TRAINING) return STATUS_DOUBTFUL;
  return STATUS_NONE;
}

}  // namespace

// Null gives false, so callers may pass a person they have not checked; a negative id is not real
// either.
bool is_real_person(const STAFF* person) { return person && person->id >= 0 && !is_generated_person(person->id); }

uint8_t player_status_code(const STAFF* person, const CLUB* club, const FIXTURE* fixture, char* text,
                           std::size_t text_size) {
  // No person gives 0, which differs from STATUS_NONE; player_status_cell stops on it before it
  // reads the person.
  if (!person) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (text && text_size) text[0] = '\0';
  return club ? code_with_club(person, club, fixture, text, text_size) : code_without_club(person);
}

int player_status_text(uint8_t code, const char* international, char* text, std::size_t capacity) {
  if (!text || !capacity) return 0;
  // Cleared first, so a code without text leaves an empty string and the answer is 0.
  text[0] = '\0';
  switch (code) {
    case STATUS_NO_WORK_PERMIT: format_text(text, capacity, "Wpm"); break;
    case STATUS_CUP_INELIGIBLE: format_text(text, capacity, "Cup<%s - COMMENT - ineligible for cup match>", ""); break;
    case STATUS_INELIGIBLE: format_text(text, capacity, "Ine"); break;
    case STATUS_INTERNATIONAL:
      // The international status names its own template; without it, international duty.
      format_text(text, capacity, international && *international ? international : kInternationalDuty, "");
      break;
    case STATUS_SUSPENDED: format_text(text, capacity, "Sus"); break;
    case STATUS_INJURED:
    case STATUS_DOUBTFUL: format_text(text, capacity, "Inj"); break;
    case STATUS_FOREIGN:
    case STATUS_NON_EU: format_text(text, capacity, "Fgn"); break;
    case STATUS_ONE_BOOKING: format_text(text, capacity, "Yel"); break;
    case STATUS_TRANSFER_LISTED: format_text(text, capacity, "Bid"); break;
    case STATUS_WANTED: format_text(text, capacity, "Wnt"); break;
    case STATUS_REQUESTED_LISTING: format_text(text, capacity, "Req"); break;
    case STATUS_LISTED_BY_CLUB: format_text(text, capacity, "Lst<%s - COMMENT - transfer listed by club>", ""); break;
    case STATUS_LOAN_LISTED: format_text(text, capacity, "Loa"); break;
    case STATUS_ROLLING_CONTRACT: format_text(text, capacity, "Ctr"); break;
    case STATUS_RETIRING: format_text(text, capacity, "Ret "); break;
    case STATUS_LEAVING_FREE: format_text(text, capacity, "Bos "); break;
    case STATUS_UNHAPPY: format_text(text, capacity, "Unh "); break;
    case STATUS_NO_SQUAD_STATUS: format_text(text, capacity, "Fut "); break;
    case STATUS_TIRED: format_text(text, capacity, "Tir "); break;
    case STATUS_SCOUTED: format_text(text, capacity, "Sct<%s - COMMENT - player scouted by human manager>", ""); break;
    case STATUS_TRANSFER_AGREED: format_text(text, capacity, "Trn"); break;
    default: return 0;  // 21 (the squad view's own "Abs"), 25 and anything else: no text
  }
  return text[0] != '\0';
}

PLAYER_STATUS_CELL player_status_cell(const STAFF* person, const CLUB* club, const FIXTURE* fixture) {
  PLAYER_STATUS_CELL cell;
  char international[64] = "";
  cell.code = player_status_code(person, club, fixture, international, sizeof international);
  if (!cell.code) return cell;
  player_status_text(cell.code, international, cell.text, sizeof cell.text);
  constexpr uint32_t kNavy = 0x000080, kDarkRed = 0x800000, kBrown = 0x804000, kYellowish = 0xB4B400,
                     kDarkGrey = 0x404040, kOffWhite = 0xF0F0F0, kYellow = 0xFFFF00, kBlack = 0x000000;
  cell.value = person->id;
  switch (cell.code) {
    case STATUS_NO_WORK_PERMIT: case STATUS_CUP_INELIGIBLE: case STATUS_INELIGIBLE: case STATUS_FOREIGN:
    case STATUS_NON_EU: case STATUS_SCOUTED:
      cell.face = kNavy, cell.ink = kOffWhite, cell.action = 2011;
      break;
    case STATUS_INTERNATIONAL: {
      cell.face = kNavy, cell.ink = kOffWhite;
      // The link opens the national team he is with; without one the cell is not clickable.
      if (const CLUB* team = player_international_status(person, current_date, club)) {
        cell.action = 2005;
        cell.value = team->id;
      }
      break;
    }
    case STATUS_SUSPENDED: cell.face = kDarkRed, cell.ink = kOffWhite, cell.action = 2009; break;
    case STATUS_INJURED: cell.face = kDarkRed, cell.ink = kOffWhite, cell.action = 2008; break;
    case STATUS_DOUBTFUL: case STATUS_TIRED: cell.face = kBrown, cell.ink = kOffWhite, cell.action = 2008; break;
    case STATUS_ONE_BOOKING: cell.face = kYellowish, cell.ink = kBlack, cell.action = 2009; break;
    case STATUS_ROLLING_CONTRACT: cell.face = kDarkGrey, cell.ink = kYellow, cell.action = 2010; break;
    // These keep the default face, ink and action of 0, so the cell is empty and cannot be
    // clicked.
    case STATUS_AWOL: case STATUS_NONE: cell.text[0] = '\0'; break;
    default: cell.face = kDarkGrey, cell.ink = kYellow, cell.action = 2011; break;
  }
  return cell;
}
