// Coach and physio reports: a human manager asks his club's coaches (or one physio) what
// they make of a player, and each answer reaches him as a news item whose text is built
// from its parameters when it is shown.
#pragma once
#include <cstdint>
#include <vector>

class COMP_TEXT;
struct CLUB;
struct NEWS_ITEM;
struct STAFF;

constexpr int32_t NEWS_COACH_REPORT = 5009;
constexpr int32_t NEWS_PHYSIO_REPORT = 5010;

// The ability flags of a coach's opinion (low byte one level, high byte qualifiers).
constexpr uint32_t ABILITY_POOR = 0x001, ABILITY_FAIR = 0x002, ABILITY_GOOD = 0x004, ABILITY_EXCELLENT = 0x008,
                   ABILITY_UNKNOWN = 0x010, ABILITY_RECORD_BETTER = 0x020, ABILITY_LISTED = 0x040,
                   ABILITY_STAFF_JOB = 0x080, ABILITY_RAISED = 0x100, ABILITY_CLOSE = 0x200;
// The potential flags.
constexpr uint32_t POTENTIAL_POOR = 0x001, POTENTIAL_FAIR = 0x002, POTENTIAL_GOOD = 0x004,
                   POTENTIAL_EXCELLENT = 0x008, POTENTIAL_NONE = 0x010, POTENTIAL_UNKNOWN = 0x020,
                   POTENTIAL_ON_LOAN = 0x040, POTENTIAL_VERSATILE = 0x080, POTENTIAL_BORDERLINE = 0x100;

// The club's assistant manager and coaches (each with staff data, never the player), at
// most six, in that order.
std::vector<STAFF*> coach_candidates(const CLUB* club, const STAFF* player);
// 33 for a natural goalkeeper, 31 a defender, 29 a midfielder, else 28: the age a
// player of his position is old at.
int natural_position_limit(const struct PLAYER* player);
// 0 for a player everybody knows at once, -1 for one the observer must get to know (his
// staff ability given), 180 after a report for a missing person or record.
int staff_days_to_know(const STAFF* observer, const STAFF* player, int* ability);
// 1 under 18, 2 under 24, 4 veteran, 8 in his prime, 16 also established; 0 without
// playing data.
int player_age_class(const STAFF* player);
// 1 long-serving, 2 newly arrived, 4 settled.
int player_stay_category(const STAFF* player);
// The days the coach needs before he can judge the player; 180 after a report.
int coach_days_to_assess(const STAFF* coach, const STAFF* player);
// The share the club's target level takes in the level the coach compares against.
double coach_level_weight(const STAFF* coach);
// The opinion's level words for an estimate against the club level L (days at the club
// and age for a prospect), and the raise his senior match record gives them.
uint32_t coach_ability_level(int32_t estimate, double level);
uint32_t coach_potential_level(int32_t estimate, double level, int32_t days, int age);
void coach_record_adjust(uint32_t* ability, uint32_t* potential, float appearances, float rating, float mean);
void coach_assess_player(const STAFF* coach, const STAFF* player, uint32_t* ability, uint32_t* potential);
// Files the coach's report for his club's human manager.
void make_coach_report(const STAFF* coach, const STAFF* player);
int coach_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
// The main paragraph's number C1..C169 for the report's values (n the player's index).
int coach_text_number(uint32_t ability, uint32_t potential, int stay, int age_class, int leaving, int awol,
                      int32_t player_index);
// Template C<number>, none for a number with no text.
const char* coach_report_template(int number);

// The physio's side.
int physio_age_class(const STAFF* player);
int physio_days_to_assess(const STAFF* physio, const STAFF* player);
// The accuracy of the physio's judgement before what he knows of the player.
int physio_accuracy(const STAFF* physio, const STAFF* player);
void physio_assess_player(const STAFF* physio, const STAFF* player, uint32_t* flags, int32_t* injury_type);
void make_physio_report(const STAFF* physio, const STAFF* player);
int physio_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
// The physio candidates of a club: its physios with staff data, in position order.
std::vector<STAFF*> physio_candidates(const CLUB* club);
