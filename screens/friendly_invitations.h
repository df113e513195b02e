// The answers a human manager gives to invitations from other clubs: a friendly match his
// club was asked to play and a pre-season tournament it was invited to. Each dialog reads
// its question from the manager's news item, which keeps his answer.
#pragma once
#include <cstdint>

struct STAFF;

// The dialogs' commands.
constexpr int32_t INVITATION_BACK = 1, INVITATION_NO = 2, INVITATION_YES = 3;

// From the news item with the key of the manager: 1 when the dialog opened; a missing item
// is reported and nothing opens.
int open_friendly_invitation_screen(const STAFF* reader, int32_t key);
void draw_friendly_invitation();
int friendly_invitation_event(int hit);

int open_tournament_invitation_screen(const STAFF* reader, int32_t key);
void draw_tournament_invitation();
int tournament_invitation_event(int hit);
