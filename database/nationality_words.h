// Nationality, continent and region words in the current language, in the form that
// agrees with the noun they qualify (named by a context code 1..35; 0 the record's own
// text). Texts are cp1252.
#pragma once
#include <cstdint>

struct CONTINENT;
struct NATION;

constexpr int NATIONALITY_WORD_MIN = 50;
constexpr int REGION_NAME_MIN = 100;

// 1 with the word. 0 with the empty text for no nation, no buffer or a size below 50; 0 with
// the nation's own nationality text when the language has forms but no word for the nation.
int nationality_word(const NATION* nation, char* text, int size, int code);
int continent_adjective(const CONTINENT* continent, char* text, int size, int code);
// Region 1..14; code -1 for the region's name, a context code for its adjective.
int region_name(int region, char* text, int size, int code);
int8_t region_name_class(int region);
