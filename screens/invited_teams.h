// The invited teams of a friendly tournament: each place's club and its answer; the host
// follows the answers there and invites another club while places are free.
#pragma once
#include <cstdint>

// The list's commands.
constexpr int32_t INVITED_INVITE_ANOTHER = 1;
constexpr int32_t INVITED_BACK = 2;

// The tournament entry by its place (0..126); source 1 from the club's Fixtures view, 0
// from a tournament link. For the host it is stacked and marks the entry as being edited.
// 1 when it opened; an entry not in use is reported and nothing opens.
int open_invited_teams_screen(int32_t entry, int32_t source);
void draw_invited_teams_screen();
int invited_teams_screen_event(int hit);
