/*
 * Formats name, number and extension into the caller's buffer, then cleans the whole result in
 * place.
 */
#include "comp/comp_file.h"

#include <cstring>

#include "comp/comp.h"
#include "database/database.h"

const char* make_comp_file_name(char* out, const COMP_RECORD* record, int32_t number, const char* extension) {
  char name[sizeof record->name + 1] = "";
  if (record) copy_field(name, sizeof name, record->name);
  std::snprintf(out, COMP_FILE_NAME_SIZE, "%s_%d.%s", name, static_cast<int>(number), extension ? extension : "");
  for (char* p = out; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    // Only a leading dot is replaced: "A.B" with 7 and "tmp" stays "A.B_7.tmp".
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || (p == out && c == '.')) *p = '_';
  }
  return out;
}
