/*
 * Defines the shared language setting, which starts out as none.
 */
#include "platform/language.h"

int current_language = LANGUAGE_NONE;
