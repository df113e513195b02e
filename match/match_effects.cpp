// What a played match does to its players, their manager and his staff, and what the day's
// incidents of its two clubs lead to.
#include <algorithm>
#include <cstring>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/match_day.h"
#include "match/match_effects.h"
#include "match/match_record.h"
#include "news/media.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "transfer/transfer_manager.h"

namespace {

// Each of the three grievances is a separate single bit, which the substitution case in
// handle_incident relies on when it compares the whole grievance field with one of them.
constexpr uint32_t kSentOffGrievance = 0x2000000;
constexpr uint32_t kSubstitutedGrievance = 0x400000;
constexpr uint32_t kCriticisedGrievance = 0x40000;
constexpr int kUnsettledReason = 17;

// A player's figures in the fixture's competition; none without its statistics.
struct CompFigures {
  // False when the competition has no statistics at all; true with both figures at 0 when it has
  // them but holds no entry for this player.
  bool kept = false;
  double appearances = 0, average = 0;
};

CompFigures comp_figures(const FIXTURE* fixture, const PLAYER* player) {
  CompFigures f;
  COMP* comp = comp_object(fixture->comp_id);
  if (!comp || !comp->stats) return f;
  f.kept = true;
  if (const COMP_STATS_PLAYER* entry = comp->stats->find_player(player)) {
    f.appearances = comp->stats->player_entry_value(entry, 1);
    f.average = entry->appearances ? comp->stats->player_entry_value(entry, 17) : 0;
  }
  return f;
}

// Without the statistics service a fixed 6.8 stands in, so the rating comparisons of both stories
// still have a mean to work from.
double game_average_rating() { return player_stats ? player_stats->average_match_rating(0) : 6.8; }

// Nobody counts as shortlisted while there is no transfer manager.
bool on_shortlist(const CLUB* club, const STAFF* person) {
  return transfer_manager && transfer_manager->get_shortlist_manager()->find_entry(club, person, 0, 0);
}

STAFF_CONTRACT* contract_with(const STAFF* person, const CLUB* club) {
  return contract_manager ? contract_manager->get_contract_with_club(person, club) : nullptr;
}

// Goals and shoot-out goals of a side's sheet.
int side_score(const TEAM_SHEET& sheet) { return sheet.goals + sheet.shoot_out_goals; }

// A first-team regular who played badly in a league match, an ordinary one by his own
// figures, and whose standing outgrows the club's talks to the press.
void unsettled_story(const FIXTURE* fixture, const MATCH_RECORD& record, int side, STAFF* person, const PLAYER& data,
                     const TEAM_SHEET_ENTRY& entry, CLUB* club, int16_t start_reputation) {
  const CompFigures figures = comp_figures(fixture, &data);
  if (!figures.kept || fixture->comp_id != club->division || record.quick) return;
  const STAFF_CONTRACT* contract = contract_with(person, club);
  const int status = contract ? squad_status(*contract) : 0;
  // A player without a contract at the club has status 0 and drops out here too.
  if (status < 1 || status > 3) return;
  if (!is_human_managed_club(club, 0, 1, nullptr, nullptr) && !on_shortlist(club, person)) return;
  const int16_t current = entry.reputation_values[0], world = entry.reputation_values[2];
  if (current <= 5000) return;
  // One of the three is enough. With a club reputation of 6000 at kick-off, that is a current
  // reputation above 6600, a world reputation above 5400 or an ability above 144.
  if (!(current > 1.1 * start_reputation || world > 0.9 * start_reputation ||
        data.current_ability > 0.024 * start_reputation))
    return;
  // A draw still lets the story through; only a side that came out ahead, shoot-out goals
  // included, silences it.
  if (entry.rating > 6 || side_score(record.sheets[side]) > side_score(record.sheets[1 - side])) return;
  const int appearances_draw = get_random(10);
  // The draw moves the threshold for a regular: a draw of 4 asks for more than 9 appearances in
  // the competition.
  if (appearances_draw + 5 >= figures.appearances) return;
  const int form_draw = get_random(10);
  // This reads the morale from before the match, because the caller writes the new form only after
  // this call. The lower it is, the likelier the story.
  if (data.morale >= form_draw) return;
  const double mean = game_average_rating();
  // With a game mean of 6.8 his own average must lie strictly between 6.6 and 7.0.
  if (figures.average <= mean - 0.2 || figures.average >= mean + 0.2) return;
  if (media) media->player_unhappy_story(person, club, kUnsettledReason, fixture);
}

// An outstanding display in a tournament by a player who keeps it up; at most one a match.
bool praise_story(const FIXTURE* fixture, const MATCH_RECORD& record, int side, STAFF* person, const PLAYER& data,
                  const TEAM_SHEET_ENTRY& entry, CLUB* club) {
  if (!is_international_tournament(fixture->comp()) || record.quick || entry.rating < 9) return false;
  const CompFigures figures = comp_figures(fixture, &data);
  if (!figures.kept || side_score(record.sheets[side]) < side_score(record.sheets[1 - side])) return false;
  const int appearances_draw = get_random(5);
  if (figures.appearances <= appearances_draw + 2) return false;
  const int rating_draw = get_random(9);
  // The bar rises with the draw: for a mean of 6.8 and a draw of 4 he needs an average of at least
  // 6.8 + 0.5 + 0.4 = 7.7.
  if (figures.average < game_average_rating() + 0.5 + 0.1 * rating_draw) return false;
  if (media) media->player_praise_story(person, club, static_cast<char>(PRAISE_TOURNAMENT_STAR), fixture);
  // The result says that the conditions were met, not that a story went out: it is true without a
  // media object as well, and the caller then stops looking.
  return true;
}

// A hot-headed star sent off in a domestic match may hold it against his club.
void dismissal_grievance(const FIXTURE* fixture, STAFF* person, const PLAYER& data, const TEAM_SHEET_ENTRY& entry,
                         CLUB* club) {
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  if (!home || !away || home->nation != away->nation || !entry.red_cards) return;
  if (!player_stats || player_stats->get_stat(&data, 6, 11, 6.5f) == 0) return;
  const NATION* own = nation_at(person->nationality);
  const NATION* clubs = nation_at(club->nation);
  // A player whose own country lies in the same region as the club's is left out.
  if (!own || !clubs || own->region == clubs->region) return;
  if (data.current_reputation <= 5750 || person->ambition <= 10 || person->loyalty >= 15) return;
  // One of the two traits below 10 is enough to go on.
  if (person->sportsmanship >= 10 && person->temperament >= 10) return;
  bool aggrieved = false;
  // A French player gets an extra draw before the common one. With even draws his chance is 1/3 +
  // 2/3 × 1/10 = 40%, against 10% for the others.
  if (person->nationality == idx::FRANCE) aggrieved = get_random(3) == 0;
  if (!aggrieved) aggrieved = get_random(10) == 0;
  if (!aggrieved) return;
  if (STAFF_CONTRACT* contract = contract_with(person, club)) contract->add_grievance(kSentOffGrievance);
}

// The manager's reputations from the sheet; a quarter of each change goes to the club's
// other staff posts.
void spread_manager_reputations(const TEAM_SHEET& sheet, CLUB* club) {
  STAFF* manager = staff_at(sheet.manager);
  NON_PLAYER* np = non_player_data_of(manager);
  // A first reputation below 1 on the sheet leaves the manager and the other posts as they were.
  if (!np || sheet.manager_reputations[0] < 1) return;
  // Kept before the overwrite, since the staff's share is worked out from the difference between
  // new and old.
  const int16_t old_values[3] = {np->current_reputation, np->home_reputation, np->world_reputation};
  np->current_reputation = sheet.manager_reputations[0];
  np->home_reputation = sheet.manager_reputations[1];
  np->world_reputation = sheet.manager_reputations[2];
  int changes[3];
  // The cast cuts towards zero, so a change of 7 passes on 1, one of -7 passes on -1, and anything
  // from -3 to 3 passes on nothing.
  for (int i = 0; i < 3; ++i) changes[i] = static_cast<int>((sheet.manager_reputations[i] - old_values[i]) * 0.25);
  const int32_t posts[] = {club->chairman, club->directors[0], club->directors[1], club->directors[2],
                           club->assistant_manager};
  for (int32_t post : posts) {
    STAFF* s = staff_at(post);
    NON_PLAYER* other = non_player_data_of(s);
    // A manager who also fills one of these posts already has his full change and must not get the
    // quarter on top.
    if (!other || s == manager) continue;
    // The sum is formed as an int and held within 1 to 10000 before it is narrowed: 9990 with a
    // step of 25 ends at 10000.
    auto moved = [](int16_t v, int step) { return static_cast<int16_t>(std::clamp(v + step, 1, 10000)); };
    other->current_reputation = moved(other->current_reputation, changes[0]);
    other->home_reputation = moved(other->home_reputation, changes[1]);
    other->world_reputation = moved(other->world_reputation, changes[2]);
  }
}

}  // namespace

// Handles the home side, then the away side, with one praise story at most between them. Within a
// player the order matters: the unsettled story needs his morale from before the match, while the
// dismissal check reads the reputation just copied from the sheet.
void apply_player_match_effects(FIXTURE* fixture, MATCH_RECORD* record) {
  if (!fixture || !record) return;
  bool praised = false;
  for (int side = 0; side < 2; ++side) {
    CLUB* club = side == 0 ? fixture->home() : fixture->away();
    if (!club) continue;
    const TEAM_SHEET& sheet = record->sheets[side];
    // The club's reputation stays as it was at kick-off until the side is done.
    const int16_t start_reputation = club->reputation;
    for (int slot = 0; slot < SHEET_ENTRIES; ++slot) {
      const TEAM_SHEET_ENTRY entry = sheet.entries[slot];
      STAFF* person = entry.person >= 0 ? staff_at(entry.person) : nullptr;
      PLAYER* data = player_data_of(person);
      // Empty sheet places and staff without player data are passed over.
      if (!data) continue;
      unsettled_story(fixture, *record, side, person, *data, entry, club, start_reputation);
      if (!praised) praised = praise_story(fixture, *record, side, person, *data, entry, club);
      data->morale = entry.form;
      data->current_reputation = entry.reputation_values[0];
      data->home_reputation = entry.reputation_values[1];
      data->world_reputation = entry.reputation_values[2];
      dismissal_grievance(fixture, person, *data, entry, club);
    }
    spread_manager_reputations(sheet, club);
    // A value below 1 on the sheet leaves the club's reputation unchanged.
    if (sheet.club_reputation >= 1) club->reputation = sheet.club_reputation;
  }
}

namespace {

// One incident of the fixture's club with the person's contract there.
void handle_incident(const MATCH_INCIDENT& incident, STAFF* person, CLUB* club, STAFF_CONTRACT* contract,
                     FIXTURE* fixture) {
  const PLAYER* data = player_data_of(person);
  switch (incident.code) {
    case 10: {
      // Added before the player data is looked at, so the grievance stands even if no story can
      // follow.
      contract->add_grievance(kSubstitutedGrievance);
      if (!data) return;
      const int temper = get_random(person->temperament);
      const int limit = get_random(5);
      // His substitution grievance has just been added, so a field that differs from that single
      // bit shows he holds another one as well. A mention in the media or a temper below the draw
      // also makes him talk.
      const bool talks = temper < limit || (media && media->person_mentioned(person)) || contract->grievances != kSubstitutedGrievance;
      if (!talks) return;
      // Only better known players make news: a draw of 700 asks for a reputation above 5200.
      if (get_random(2000) + 4500 < data->current_reputation)
        if (media) media->player_unhappy_story(person, club, incident.code, fixture);
      return;
    }
    case 11:
      media_discipline_story(person, club, fixture);
      return;
    case 30: {
      const int pressure = get_random(person->pressure);
      const int limit = get_random(10);
      // The lower his pressure attribute, the likelier the grievance; the story and the loss of
      // confidence below do not depend on it.
      if (pressure < limit) contract->add_grievance(kCriticisedGrievance);
      if (media) media->player_speaks_out_story(&incident, fixture);
      STAFF* manager = manager_of(club);
      const NON_PLAYER* np = non_player_data_of(manager);
      // Human-managed clubs, clubs without a manager's data and managers with discipline of 15 or
      // less all take the other branch, which costs 75 on both confidence kinds instead of 50 on
      // the first.
      if (!is_human_managed_club(club, 0, 1, nullptr, nullptr) && np && np->discipline > 15) {
        // A strict manager holds it against the player; the board sees him in charge.
        add_disliked_person(manager, person, 1);
        if (manager_manager) manager_manager->change_confidence(club, 0, -50);
      } else if (manager_manager) {
        manager_manager->change_confidence(club, 0, -75);
        manager_manager->change_confidence(club, 1, -75);
      }
      return;
    }
    default: {
      // A larger n allows a higher limit and so a likelier grievance. At 22 with professionalism
      // 10 it is 15, at 22 with professionalism 16 it is 8, and at 35 it is 6.
      const int n = person->age < 24 && person->professionalism < 15 ? 15 : person->age < 32 ? 8 : 6;
      const int pressure = get_random(person->pressure);
      const int limit = get_random(n);
      if (pressure < limit) contract->add_grievance(kCriticisedGrievance);
      if (media) media->player_unhappy_story(person, club, incident.code, fixture);
      return;
    }
  }
}

}  // namespace

// Takes the incidents of the fixture's two clubs off the list as it handles them, and leaves those
// of other clubs for their own fixtures.
void process_incident_list(FIXTURE* fixture, LLIST* incidents) {
  if (!fixture || !incidents) return;
  CLUB* sides[2] = {fixture->home(), fixture->away()};
  for (LLIST_NODE* node = incidents->first; node;) {
    // Fetched first, because the node may be removed before the loop moves on.
    LLIST_NODE* next = node->next;
    MATCH_INCIDENT incident{};
    // Only a node of exactly the incident's size is read; any other stays on the list untouched.
    if (node->data && node->length == static_cast<int16_t>(sizeof incident)) {
      std::memcpy(&incident, node->data, sizeof incident);
      CLUB* club = nullptr;
      for (CLUB* c : sides)
        if (c && c->id == incident.club) club = c;
      if (club) {
        STAFF* person = staff_at(incident.person);
        if (STAFF_CONTRACT* contract = person ? contract_with(person, club) : nullptr)
          handle_incident(incident, person, club, contract, fixture);
        // Removed even when the person or his contract is not found, so an incident of these clubs
        // is never met again on a later pass.
        incidents->remove_node(node);
      }
    }
    node = next;
  }
}

// With no incident list the call does nothing.
void process_match_incidents(FIXTURE* fixture) { process_incident_list(fixture, match_incidents); }
