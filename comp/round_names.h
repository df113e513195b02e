// Names of round and stage codes in the current language: one code's name in three forms
// with its grammatical class, and the composed names of competition, stage and round.
#pragma once
#include <cstdint>

struct COMP_RECORD;
struct FIXTURE;

// Name forms.
constexpr uint8_t ROUND_NAME_FULL = 0;
constexpr uint8_t ROUND_NAME_SHORT = 1;
constexpr uint8_t ROUND_NAME_PLURAL = 3;

// Composition styles: 1 long competition name with full names, 2 short competition name
// with full names, 3 short competition name with short names.
constexpr uint8_t ROUND_STYLE_LONG = 1;
constexpr uint8_t ROUND_STYLE_SHORT = 2;
constexpr uint8_t ROUND_STYLE_BRIEF = 3;

// Least capacities of the destinations.
constexpr int32_t FIXTURE_NAME_MIN = 30;
constexpr int32_t COMP_ROUND_NAME_MIN = 103;
constexpr int32_t STAGE_ROUND_NAME_MIN = 200;

// The name of the code in the form, translated; empty for code 0 and for a code without
// a name in that form ("Cannot find index %d" goes into the scratch text). A length below
// 30 or an unknown form is reported and leaves the empty text. Gives dest back.
char* get_fixture_name(char* dest, int32_t length, int16_t round_code, uint8_t form);
// The class byte of the name in the current language (0 where the language has none).
uint8_t fixture_name_class(int16_t round_code, uint8_t form);
// The class of the last part of a composed name: round, else stage, else competition;
// 1 without a competition record.
uint8_t round_name_gender(const COMP_RECORD* comp, int16_t stage_code, int16_t round_code, uint8_t style);
// Competition, stage and round composed (length at least 103); 1, or 0 after a report.
int comp_stage_round_name(const COMP_RECORD* comp, int16_t stage_code, int16_t round_code, uint8_t style,
                          char* dest, int32_t length);
// Stage and round composed in the form (length at least 200); 1 when a name was written,
// 0 when both codes are 0 or after a report.
int stage_round_name(int16_t stage_code, int16_t round_code, char* dest, int32_t length, uint8_t form);
// The fixture's competition, stage and whole round code composed (length above 102).
int fixture_round_name(const FIXTURE* fixture, uint8_t style, char* dest, int32_t length);

// The value of a link to a competition's round: the record in bits 22-31, the stage
// code's low 11 bits in bits 11-21, the round code's in bits 0-10. False (no link) for a
// record that does not fit.
bool pack_round_link(int32_t record, int32_t stage_code, int32_t round_code, int32_t* value);
void unpack_round_link(int32_t value, int32_t* record, int16_t* stage_code, int16_t* round_code);

// The parent stage code of a group, section or stage code, or -1.
int32_t get_round_code_group(int32_t code);
// The leg or replay digit of a code below 1000; 0 for codes from 1000.
uint8_t split_round_code(int32_t code);
// The code without its digit (the digit into *digit); codes from 1000 come back whole.
int16_t round_code_base(int16_t code, uint8_t* digit);
