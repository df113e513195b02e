// The world-wide steps of the evening chain that belong to no manager object: squad
// harmony, the key nations' change of season with the clubs' support figures, the
// nations' yearly rating points, missed training and the relations between team-mates.
#pragma once
#include <cstdint>

struct CLUB;
class LEAGUE;

// The daily steps, each once a game day in the evening slot.
void update_squad_harmony();
void start_new_seasons();
// A restored game's key-nation table is rebuilt from its saved date's year: its season
// years become those the game had, moved on at every new-season day since it was set up.
void settle_key_nation_years();
// The year of 1 January on which the game was set up and its key-nation table first built.
int key_nation_setup_year();
void update_nation_ratings();
void check_training_absences();
void update_team_mate_relations();

// The support figures of a league's clubs at its season's end, by their finish.
void update_club_season_values(LEAGUE* league);
// Complaints of the club's players about team-mates who dislike them.
void check_club_complaints(CLUB* club);

// A new game's first rating pass sets every nation's past years to its base rating; a
// restored game keeps its history.
void note_new_game_for_nation_ratings();

// The nation factor of the support figures: the smaller football nations move less.
double support_nation_factor(int32_t nation);
// The day of the year on which the nations' ratings roll over.
constexpr int NATION_RATING_ROLLOVER_DAY = 353;
