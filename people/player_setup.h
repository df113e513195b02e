// The player set-up file "player_setup.cfg": facts about named people that a new game
// starts with (injuries, a manager's standing, agreed moves, absences) and two switches.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct STAFF;

// Kind bits of the keywords.
constexpr int SETUP_INJURY = 1;
constexpr int SETUP_MANAGER_CONF = 2;
constexpr int SETUP_INT_RETIREMENT = 4;
constexpr int SETUP_FUTURE_TRANSFER = 8;
constexpr int SETUP_LOAN = 16;
constexpr int SETUP_ARSE = 32;
constexpr int SETUP_AWOL = 64;
constexpr int SETUP_GERMAN = 128;

// A line holds at most 999 characters and a field at most 99. The line buffer has one
// byte more, so that a longer line is seen and refused rather than cut.
constexpr std::size_t SETUP_LINE_SIZE = 1000;
constexpr std::size_t SETUP_LINE_BUFFER = SETUP_LINE_SIZE + 1;
constexpr std::size_t SETUP_FIELD_SIZE = 100;

// The ARSE flag in the status byte of the contract manager's per-person entry.
constexpr uint8_t PERSON_ARSE_FLAG = 0x40;

// Reads the file from its first line and applies the lines of the given kinds; verify
// applies no person line and reports every bad line in the error box. A missing file is
// skipped silently.
void read_player_setup(int kinds, int verify);
// Reads and applies one line; false only when no line was left. line must hold
// SETUP_LINE_BUFFER bytes.
bool apply_player_setup_line(FILE* file, char* line, int kinds, int verify);
// The kind bit of a keyword (compared in full, case-sensitive), 0 for any other word.
int player_setup_kind(const char* keyword);
// The injury type 0..76 of an injury word; 75 for a word that matches none.
int injury_code_from_name(const char* word);
// Copies the next quoted field (at most SETUP_FIELD_SIZE - 1 characters, terminated) and
// returns the position after it. too_long (when given) is set when the field was cut.
const char* next_quoted_field(const char* position, char* field, bool* too_long = nullptr);
// The person the names and club describe: mode 1 a player of the club's squad (or of its
// reserve side), mode 0 the club's manager; an empty club searches the whole people table.
STAFF* find_configured_person(const char* first, const char* common, const char* second, const char* club,
                              int mode);

// The fictional-names mode that the GERMAN line switches on; it stays on while the
// program runs (tests may clear it).
bool fictional_names_mode();
void set_fictional_names_mode(bool on);
