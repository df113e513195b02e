/*
 * Defines the shared current language id, starting at no language.
 */
#include "text/language.h"

int current_language = LANGUAGE_NONE;
