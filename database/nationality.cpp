// Nationality rules and language names.
#include "database/nationality.h"

#include <cstdint>
#include <initializer_list>

#include "database/database.h"
#include "database/index_globals.h"
#include "database/staff_contract.h"
#include "text/format.h"

namespace {
// Rules compare record indexes with the globals; a global at -1 matches nothing.

bool one_of(int32_t index, std::initializer_list<const int32_t*> keys) {
  // The list holds addresses, so each global is read at the time of the call, and the first match
  // ends the search.
  for (const int32_t* k : keys)
    if (is_key(index, *k)) return true;
  return false;
}

// Takes an index, not a record: an index for which nation_at gives null counts as outside the EU.
bool is_eu_member(int32_t nation) {
  const NATION* n = nation_at(nation);
  return n && n->eu_membership == NATION_EU_MEMBER;
}

// Either nationality is enough, unlike the nation lists below, which look at the first one alone.
bool eu_by_nationality(const STAFF& p) { return is_eu_member(p.nationality) || is_eu_member(p.second_nationality); }

// Looks at the first nationality only; a second one on that continent does not help.
bool first_continent_is(const STAFF& p, int32_t continent) {
  const NATION* n = nation_at(p.nationality);
  return n && is_key(n->continent, continent);
}

// Each language_name call overwrites this buffer, so a caller that needs two names at once must
// copy the first before asking for the second.
char language_buffer[100];
}  // namespace

// EU membership by either nationality is tested before the nation, so such a person gets 1 even
// when nation is null. Only then do the extra lists of Germany, Italy and Denmark apply, and those
// go by the first nationality: a Norwegian counts in Denmark, but someone with Norway as second
// nationality does not get in through that list.
int counts_as_eu_player_in(const STAFF* person, const NATION* nation) {
  if (!person) return 0;
  if (eu_by_nationality(*person)) return 1;
  if (!nation) return 0;
  const int32_t first = person->nationality;
  // Germany takes the whole continent instead of a list of nations.
  if (is_key(nation->id, idx::GERMANY)) return first_continent_is(*person, idx::EUROPE);
  if (is_key(nation->id, idx::ITALY))
    return one_of(first, {&idx::ESTONIA, &idx::LITHUANIA, &idx::LATVIA, &idx::POLAND, &idx::CZECH_REPUBLIC, &idx::SLOVAKIA, &idx::HUNGARY, &idx::ROMANIA,
                          &idx::BULGARIA, &idx::SLOVENIA, &idx::TURKEY, &idx::ALGERIA, &idx::MOROCCO, &idx::TUNISIA});
  if (is_key(nation->id, idx::DENMARK)) return one_of(first, {&idx::ICELAND, &idx::NORWAY, &idx::LIECHTENSTEIN});
  return 0;
}

int club_nation_is_eu(const CLUB* club) { return club && is_eu_member(club->nation); }

// A null nation or person gives 1, foreign. The exceptions can only turn a foreigner into a
// non-foreigner, so their order does not affect the result.
int is_foreign_in_nation(const STAFF* person, const NATION* nation, int with_exceptions) {
  if (!nation) return 1;
  if (!person) return 1;
  const int32_t here = nation->id;
  // The second nationality must be non-negative to count, so an unset one cannot equal the
  // nation's id.
  if (person->nationality == here || (person->second_nationality >= 0 && person->second_nationality == here)) return 0;
  if (!with_exceptions) return 1;
  // The array behind this named list lives as long as the variable, so the three searches below
  // may all read it.
  const std::initializer_list<const int32_t*> isles = {&idx::ENGLAND, &idx::SCOTLAND, &idx::WALES, &idx::NORTHERN_IRELAND,
                                                       &idx::REPUBLIC_OF_IRELAND};
  // Host and person must both belong to the five: someone with Wales as second nationality is not
  // foreign in England, but is in France.
  if (one_of(here, isles) && (one_of(person->nationality, isles) || one_of(person->second_nationality, isles)))
    return 0;
  if ((is_key(here, idx::AUSTRALIA) || is_key(here, idx::NEW_ZEALAND)) && first_continent_is(*person, idx::OCEANIA)) return 0;
  if (is_key(here, idx::ITALY) && is_key(person->nationality, idx::UKRAINE)) return 0;
  // In Portugal a non-EU person is spared only by a main contract begun before 1998: a start in
  // 1997 gives 0, one in 1998 gives 1, as does having no contract. The contract is looked up only
  // once contracts_running() holds.
  if (is_key(here, idx::PORTUGAL) && !eu_by_nationality(*person) && contracts_running()) {
    const STAFF_CONTRACT* c = main_contract_of(person);
    if (c && c->start.year < 1998) return 0;
  }
  return 1;
}

// The club's nation must be Spain as well as its id being listed; a null club gives 0.
int is_listed_spanish_club(const CLUB* club) {
  if (!club || !is_key(club->nation, idx::SPAIN)) return 0;
  return one_of(club->id, {&idx::ATHLETIC_CLUB_DE_BILBAO, &idx::ATHLETIC_CLUB_DE_BILBAO_B, &idx::S_D__EIBAR, &idx::AMURRIO_C_F_,
                           &idx::C_D__AURRERA_VITORIA, &idx::BARAKALDO_C_F_, &idx::S_D__BEASAIN, &idx::BERMEO_CLUB, &idx::GERNIKA_CLUB,
                           &idx::REAL_UNION_DE_IRU, &idx::S_D__LEMONA, &idx::ELGOIBAR_C_D_, &idx::HERNANI_C_D_, &idx::ZALLA_U_C_,
                           &idx::CULTURAL_DURANGO, &idx::S_D__AMOREBIETA, &idx::ARENAS_GETXO_BILBAO, &idx::AURRERA_ONDARROA_C_D_,
                           &idx::BASKONIA_C_D_, &idx::S_D__EIBAR_B, &idx::SAN_PEDRO_U_D_, &idx::SANTURTZI_C_D_, &idx::SESTAO_RIVER_CLUB,
                           &idx::TOLOSA_C_F_});
}

// Shares no nation with the group b list; a nation in neither, such as Australia, gets 0 from
// both.
int is_oceania_group_a_nation(const NATION* nation) {
  return nation && one_of(nation->id, {&idx::PAPUA_NEW_GUINEA, &idx::SOLOMON_ISLANDS, &idx::NEW_CALEDONIA, &idx::FIJI, &idx::VANUATU});
}

int is_oceania_group_b_nation(const NATION* nation) {
  return nation && one_of(nation->id, {&idx::TONGA, &idx::AMERICAN_SAMOA, &idx::TAHITI, &idx::COOK_ISLANDS, &idx::WESTERN_SAMOA});
}

const char* language_name(int code) {
  // The position is the code less one, so a new name can only go at the end, with the size and the
  // range test below raised to match. Names are not unique: codes 1 and 34 both read Albanian.
  static const char* const names[63] = {
      "Albanian<%s - COMMENT - language>",
      "Arabic<%s - COMMENT - language>",
      "Bulgarian<%s - COMMENT - language>",
      "Chinese<%s - COMMENT - language>",
      "Croatian<%s - COMMENT - language>",
      "Czech<%s - COMMENT - language>",
      "Dutch<%s - COMMENT - language>",
      "English<%s - COMMENT - language>",
      "Finnish<%s - COMMENT - language>",
      "French<%s - COMMENT - language>",
      "German<%s - COMMENT - language>",
      "Greek<%s - COMMENT - language>",
      "Hebrew<%s - COMMENT - language>",
      "Hungarian<%s - COMMENT - language>",
      "Italian<%s - COMMENT - language>",
      "Japanese<%s - COMMENT - language>",
      "Korean<%s - COMMENT - language>",
      "Polish<%s - COMMENT - language>",
      "Portuguese<%s - COMMENT - language>",
      "Romanian<%s - COMMENT - language>",
      "Russian<%s - COMMENT - language>",
      "Norwegian<%s - COMMENT - language>",
      "Serbian<%s - COMMENT - language>",
      "Spanish<%s - COMMENT - language>",
      "Turkish<%s - COMMENT - language>",
      "Burmese<%s - COMMENT - language>",
      "Malay<%s - COMMENT - language>",
      "Persian<%s - COMMENT - language>",
      "Slovak<%s - COMMENT - language>",
      "Swedish<%s - COMMENT - language>",
      "Icelandic<%s - COMMENT - language>",
      "Danish<%s - COMMENT - language>",
      "Afrikaans<%s - COMMENT - language>",
      "Albanian<%s - COMMENT - language>",
      "Amharic<%s - COMMENT - language>",
      "Armenian<%s - COMMENT - language>",
      "Azeri<%s - COMMENT - language>",
      "Bangla<%s - COMMENT - language>",
      "Estonian<%s - COMMENT - language>",
      "Georgian<%s - COMMENT - language>",
      "Hindi<%s - COMMENT - language>",
      "Javanese<%s - COMMENT - language>",
      "Khmer<%s - COMMENT - language>",
      "Kyrgyz<%s - COMMENT - language>",
      "Lao<%s - COMMENT - language>",
      "Latvian<%s - COMMENT - language>",
      "Letzburgesch<%s - COMMENT - language>",
      "Lithuanian<%s - COMMENT - language>",
      "Macedonian<%s - COMMENT - language>",
      "Malagasy<%s - COMMENT - language>",
      "Maltese<%s - COMMENT - language>",
      "Sinhalese<%s - COMMENT - language>",
      "Slovenian<%s - COMMENT - language>",
      "Somali<%s - COMMENT - language>",
      "Swahili<%s - COMMENT - language>",
      "Tajik<%s - COMMENT - language>",
      "Tamil<%s - COMMENT - language>",
      "Thai<%s - COMMENT - language>",
      "Uzbek<%s - COMMENT - language>",
      "Vietnamese<%s - COMMENT - language>",
      "Mongol<%s - COMMENT - language>",
      "Bosnian<%s - COMMENT - language>",
      "Ukrainian<%s - COMMENT - language>"};
  // Only the low byte counts, and it is signed: 264 becomes 8, English, while 200 becomes -56 and,
  // like 0, gives Unknown.
  const int8_t c = static_cast<int8_t>(code & 0xFF);
  const char* tmpl = c >= 1 && c <= 63 ? names[c - 1] : "Unknown<%s - COMMENT - language>";
  // Every template holds one %s, so one string argument goes with it.
  format_text(language_buffer, sizeof language_buffer, tmpl, "");
  return language_buffer;
}
