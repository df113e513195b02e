// The scales of the world's fields that the game's thresholds read (tools/worldgen/SCALES.md):
// a loaded world whose values lie outside them is refused rather than played on.
#pragma once
#include <string>

// Whether every nation, club, competition, stadium and person of the loaded tables holds
// its values within their scales; when not, why names the first record and field outside.
bool check_world_scales(std::string& why);
