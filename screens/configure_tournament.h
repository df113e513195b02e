// The rules of a friendly tournament being arranged: its name, league or cup, the points
// for a win, the separator of teams level on points, extra time, the decider and the
// number of teams. The dialog edits a copy; Ok writes it over the arranging screen's own.
#pragma once
#include <cstdint>

#include "screens/arrange_friendly.h"

// The dialog's commands; an option's value is the field's new value.
constexpr int32_t CONFIGURE_CANCEL = 1, CONFIGURE_OK = 2, CONFIGURE_TYPE = 3, CONFIGURE_POINTS = 4,
                  CONFIGURE_SEPARATOR = 5, CONFIGURE_EXTRA_TIME = 6, CONFIGURE_DECIDER = 7, CONFIGURE_TEAMS = 8,
                  CONFIGURE_NAME = 9;
constexpr int CONFIGURE_NAME_CHARS = 15;

// What a cup forces on its rules: a decider and four teams.
void fit_tournament_rules(TOURNAMENT_SETTINGS* settings);
// Whether the option of the command and value applies while the rules are those of a cup.
bool tournament_option_allowed(int32_t command, int32_t value, int type);

// Opens the dialog on the settings the current screen keeps under its slot (the arranging
// screen's); opened_first: Cancel leaves the arranging too. 1 when it opened; without the
// settings a report and nothing opens.
int open_configure_tournament_screen(int settings_slot, int opened_first);
void draw_configure_tournament_screen();
int configure_tournament_event(int hit);
