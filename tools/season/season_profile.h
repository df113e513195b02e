// The season driver's profile: the wall time of every named step of the day loop and
// every game operation (each with its calls, its whole time and its time outside the
// steps it called), and of the matches by how they were played (tick by tick or as a
// quick result), on a monotonic clock. Timing only reads the clock: the game plays the
// same with it.
#pragma once
#include <cstdio>

namespace season {

// Starts the timing: the step timer and the match engine's calls.
void start_profile();
// The engine's calls once more, should a loaded game have put back its own.
void profile_engine_calls();
void stop_profile();
// "== Profile ==", a line a step, then its machine lines.
void write_profile(std::FILE* out);

}  // namespace season
