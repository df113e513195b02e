#include "comp/fixture.h"
#include "comp/squad_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "transfer/rules/rules.h"

uint8_t EURO_RULES::check_player_eligible(const STAFF* person, const FIXTURE* fixture) {
  const COMP_RECORD* comp = fixture ? fixture->comp() : nullptr;
  if (!person || !comp || person->age < 20 || !squad_manager) return RULES::check_player_eligible(person, fixture);
  const int32_t id = comp->id;
  const bool intertoto = is_key(id, idx::INTER_TOTO_CUP);
  const bool registered_cup =
      is_key(id, idx::EUROPEAN_CHAMPIONS_CUP) || is_key(id, idx::EUROPEAN_CUP_WINNERS_CUP) || is_key(id, idx::UEFA_CUP);
  if ((!intertoto && !registered_cup) || fixture->edition_year != squad_manager->registration_year)
    return RULES::check_player_eligible(person, fixture);
  // The round's code without its leg digit.
  const int round = fixture->round_code / 10 * 10;
  if (intertoto && round != 150) return RULES::check_player_eligible(person, fixture);
  if (registered_cup && (round == 160 || round == 230)) return ELIGIBLE;
  // A player generated for this match alone (past the world's people) fills a squad that
  // has no one to register: he plays.
  if (person->id >= db_staff_count) return ELIGIBLE;
  return person->european_registration == 2 ? ELIGIBLE : INELIGIBLE_NOT_REGISTERED;
}
