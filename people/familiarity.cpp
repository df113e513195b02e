// Familiarity with a club's nation and language.
#include "people/familiarity.h"

#include <algorithm>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "people/player_stats.h"

namespace {
// 0 means no nation, so a test that first asks for a language above 0 keeps two missing nations
// from matching each other.
int language_of(int32_t nation) {
  const NATION* n = nation_at(nation);
  return n ? n->name_group : 0;
}
}  // namespace

int person_club_familiarity(const STAFF* person, const CLUB* club, int language, int use_contract) {
  if (!person) return 0;
  const int first = language_of(person->nationality), second = language_of(person->second_nationality);
  // Only the first nationality counts here, and the contract and fluency look-ups are not reached.
  if (person->id >= db_staff_count) return first == language ? 10 : 0;
  // With no club in view, his command of the language itself.
  if (!club) {
    if (language > 0 && (first == language || second == language)) return 10;
    return std::max(player_stats ? player_stats->language_fluency(person, language) : -1, 0);
  }
  if (use_contract && contract_manager) {
    const STAFF_CONTRACT* c = contract_manager->get_contract_with_club(person, club);
    const CLUB* own = club_of(person);
    // Returned before the nation tests, so what the contract holds decides even for a native of
    // the club's nation.
    if (c && own && own->nation == club->nation) return language_familiarity(*c);
  }
  const int spoken = language_of(club->nation);
  if (nation_at(club->nation) && (club->nation == person->nationality || club->nation == person->second_nationality ||
                                  (spoken > 0 && (spoken == first || spoken == second))))
    return 10;
  if (language > 0 && (first == language || second == language)) return 10;
  const int fluency = player_stats ? player_stats->language_fluency(person, language) : -1;
  // Without player_stats the fluency is -1, which is raised to 0 to stay within the range.
  return std::max(fluency, 0);
}
