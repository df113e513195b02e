// The award screens: one award of the game (a month award's winners month by month, a
// year award's first three with the earlier winners, a team award as a list and on a
// pitch with its earlier teams), and the nominations of a year award decided by a vote,
// where a human manager who may vote picks the candidate whose person screen takes it.
#pragma once
#include <cstdint>

class AWARD;
struct STAFF;
struct STAFF_COMP;

// A screen names its award by its group's slot and its place in the group, never by
// pointer (a remote seat's slots come back as they went).
int32_t award_code(const AWARD* award);
AWARD* award_of_code(int32_t code);

// Slots of the award screen: the award and, for a team award, the team shown counted
// back from the newest (0 the newest).
constexpr int AWARD_SLOT_AWARD = 0;
constexpr int AWARD_SLOT_TEAM = 1;
// Actions: another group's award, another award of the competition (both valued by the
// award's code), the nominations, an older and a newer team.
constexpr int32_t AWARD_ACT_GROUP = 1, AWARD_ACT_AWARD = 2, AWARD_ACT_NOMINATIONS = 3, AWARD_ACT_OLDER = 4,
                  AWARD_ACT_NEWER = 5;

// Opens the award of the record; an error box and 0 when there is none.
int open_award_screen(const STAFF_COMP* record);
void draw_award_screen();
int award_screen_event(int widget);
void draw_year_award_history(int top, int bottom);
void draw_team_award(int top, int bottom);

// Slots of the nominations: the award and whether the manager votes here.
constexpr int NOMINATIONS_SLOT_AWARD = 0;
constexpr int NOMINATIONS_SLOT_VOTING = 1;
// Actions while voting: a candidate (valued by the person), Back.
constexpr int32_t NOMINATIONS_ACT_CANDIDATE = 1, NOMINATIONS_ACT_BACK = 2;

// A dialog for a manager who may vote and has not, else an ordinary screen; an error box
// and 0 without an award's shortlist.
int open_award_nominations(const AWARD* award);
// The "Nominations" of the manager's news item with the key (type 28: the award's slot and
// place in parameters 0 and 1).
int award_nominations_news_action(const STAFF* manager, int32_t key);
void draw_award_nominations();
int award_nominations_event(int widget);
