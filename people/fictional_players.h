// A fictional world: the clubs, nations and competitions stay, the people are mixed
// between like clubs, renamed from their nations' name pools, exchange some ratings with
// team-mates, and get new international records. Every club's squad places keep their
// abilities. The same seed gives the same fictional world.
#pragma once

struct STAFF;

// The whole pass, once per new game after the set-up of people. Whether the game wants
// it (the "Use Real Players" option, or a GERMAN record of the player set-up file) is for
// the creation of the game to decide.
void make_people_fictional();
// Exchanges people between places of like clubs.
void shuffle_people();
// Exchanges ratings between team-mates, then balances every player.
void swap_teammate_ratings();
// Copies every field of a person's record; gives the destination.
STAFF* copy_staff_record(STAFF* destination, const STAFF* source);
