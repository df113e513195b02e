// Stand-in for the folder-key services while they are not linked into the library:
// "QM_DATA" (and any key) names its environment variable's folder, else "data".
// Weak, so the real make_path takes its place wherever it is linked.
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"

__attribute__((weak)) const char* make_path(const char* key, const char* file_name) {
  static char path[GAME_PATH_SIZE];
  const char* folder = key ? std::getenv(key) : nullptr;
  std::snprintf(path, sizeof path, "%s\\%s", folder && *folder ? folder : "data", file_name ? file_name : "");
  return path;
}
