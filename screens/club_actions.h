// The club screens' title pieces: the related-teams drop-down beside the club's name, the
// one action button of the top-right corner and what its action does, and the groups of
// the club records view.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;

// Action button values.
constexpr int32_t CLUB_ACTION_TAKE_CONTROL = 100;
constexpr int32_t CLUB_ACTION_APPLY_FOR_JOB = 101;
constexpr int32_t CLUB_ACTION_INVITE_FRIENDLY = 102;
constexpr int32_t CLUB_ACTION_INVITE_TOUR = 103;
constexpr int32_t CLUB_ACTION_UNINVITE = 104;
constexpr int32_t CLUB_ACTION_INVITE_TOURNAMENT = 105;
constexpr int32_t CLUB_ACTION_SCOUT = 106;
// The confirmations of the action button: a scout assignment, a friendly request's
// invitation, a tour's, the withdrawal of a tournament invitation and a tournament's
// invitation.
constexpr int32_t DIALOG_ASSIGN_SCOUT = 65;
constexpr int32_t DIALOG_INVITE_FRIENDLY = 12;
constexpr int32_t DIALOG_INVITE_TOUR = 13;
constexpr int32_t DIALOG_UNINVITE_TOURNAMENT = 14;
constexpr int32_t DIALOG_INVITE_TOURNAMENT = 15;
// Left pending after a tournament's invitation changed on an edit begun on the friendlies
// screen, the tournament's index as its subject; the tournament screens take it.
constexpr int32_t DIALOG_TOURNAMENT_NEXT_STEP = 16;

// The rivals a related-teams menu lists at most, before the places its other entries take.
constexpr int RELATED_TEAMS_PLACES = 28;

// One entry of the related-teams menu: a separator (action 0, no text), or a text with its
// action and value (-1 none).
struct RELATED_TEAM {
  char text[80];
  int32_t action;
  int32_t value;
  bool separator() const { return action == 0 && !text[0]; }
};

// The entries, in order: the other squads (with_squads), the rivals by short name, the
// nation's national team, the written history. other_team_shown: the screen shows the
// club's second side.
std::vector<RELATED_TEAM> related_teams(const CLUB* club, int32_t club_action, int32_t history_action,
                                        int32_t squad_action, int with_squads, int other_team_shown);
// The drop-down button of those entries beside the title, in the two colours; 1.
int add_related_teams_menu(const CLUB* club, uint16_t colour1, uint16_t colour2, int32_t club_action,
                           int32_t history_action, int32_t squad_action, int with_squads, int other_team_shown);

// The action the corner's button has for the club (CLUB_ACTION_*), 0 for none; value
// (when given) receives the button's value: an invitation's friendly request or tour (its
// place in the friendly competition's list) or tournament (its index), else -1.
int32_t club_action_for(const CLUB* club, int32_t* value = nullptr);
// Adds that button in the colours; 1 when it added one.
int add_club_action_button(const CLUB* club, uint16_t colour1, uint16_t colour2);
// The button's action on the current entry's club, and the answer of its confirmation: the
// screen manager's code (an answered invitation closes the stack back to the screen that
// edits the entry), 0 when the widget's action is none of these.
int handle_club_action(int widget);

// The records view's group (4..9) of a club record kind 1..32 and, when asked, the group's
// action. Another kind is reported and gives 4, the action untouched.
int club_record_group(int kind, int32_t* group_action);
