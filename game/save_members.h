// What a saved game's members may be, checked before any of them is unpacked or read: the
// version from which each is always written, and the most bytes it can hold for the world
// the archive carries (its counts times its record sizes).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SAVE_MEMBER_RULE {
  const char* name;
  // Saves of this version magnitude and later always hold it; 0 for every save, -1 for a
  // member written only when it has something to keep.
  int32_t since;
  // The most bytes the member can hold for the loaded world.
  int64_t (*most)();
  // The member is a run of records of this size after a header of `header` bytes (0:
  // any length up to the most).
  int64_t record = 0;
  int64_t header = 0;
};

// The family of the competitions' files. A competition that finds no file in a restored
// game starts afresh; the load then checks that it has nothing to keep.
constexpr const char* SAVE_COMPETITION_FILES = "*_%d.tmp";

// The rules of the members the game's objects write; tests whose objects are stand-ins
// take them out. reset_save_member_rules() puts the game's back.
std::vector<SAVE_MEMBER_RULE>& save_member_rules();
void reset_save_member_rules();

// Whether a save of that version holds the file of every competition that has something
// to keep (the rules of the game's own objects say so).
bool competition_files_required(int32_t version_id);
// The first member a save of that version must hold and the archive lacks; empty when none.
std::string missing_member(const char* archive_path, int32_t version_id);
// The first member longer than it can be for the loaded world, or of a size no run of its
// records has; empty when every one fits.
std::string oversized_member(const char* archive_path);
