// Files the user would lose (saved games, settings and the like) are never overwritten
// in place: the new file is written under a temporary name in the same folder, flushed
// to the disk and renamed over the old one, so that a failed write leaves the old file.
#pragma once
#include <string>

// The temporary name a new version of the file is written under (game path form).
std::string replacement_name(const char* path);
// Flushes the finished temporary file and renames it over path. 1 on success; on failure
// 0, with the temporary file removed and the old file as it was.
int commit_replacement(const char* temporary, const char* path);
// Removes an unfinished temporary file.
void discard_replacement(const char* temporary);
