// The player set-up files of a generated world: one that uses every keyword, and one whose
// bad lines the verification pass must report.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The people and clubs the files name, chosen from the loaded world.
struct SetupCast {
  int32_t club = -1;          // a club with a manager and a squad
  int32_t destination = -1;   // another club, where transfers and loans go
  int32_t manager = -1;
  std::vector<int32_t> players;   // six players of the club, each with a unique name
  // The oldest capped player of England (of the club's nation in a world without England)
  // with a unique name, who retires from international football; players[2] without one.
  int32_t veteran = -1;
};

// Chooses the cast from the loaded world; false when it has no such club.
bool choose_setup_cast(SetupCast& cast);
// The file that uses every keyword once (apart from comments and blank lines).
std::string player_setup_text(const SetupCast& cast);
// Good lines mixed with bad ones; the expected reports, in order, go to reports.
std::string player_setup_bad_text(const SetupCast& cast, std::vector<std::string>* reports);

// Loads the world in the folder and writes "player_setup.cfg" and "player_setup_bad.cfg"
// beside it. 1 on success; 0 with the reason in error.
int write_player_setup_files(const std::string& folder, std::string& error);
