// Familiarity with a club's nation and language.
#include "people/familiarity.h"

#include <algorithm>

#include "contracts/contract_manager.h"
#include "database/database.h"

int person_club_familiarity(const STAFF* person, const CLUB* club, int language_group, int) {
  if (!person || !club) return 0;
  const NATION* own = nationality_of(person);
  if (person->nationality == club->nation || person->second_nationality == club->nation ||
      (own && own->name_group == language_group))
    return 10;
  const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract_with_club(person, club) : nullptr;
  return c ? std::min(language_familiarity(*c), 10) : 0;
}
