/*
 * Searches one shared buffer case-sensitively, so callers must pass options in lower case.
 */
#include "state/command_line.h"

#include <cstring>

char command_line[COMMAND_LINE_SIZE] = "";

const char* lowered_command_line() { return command_line; }

bool command_line_has(const char* option) {
  return option && *option && std::strstr(command_line, option) != nullptr;
}
