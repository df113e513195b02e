// The current language of the game's texts. It lives with the platform, whose dates and
// ordinals read it; the text layer's language database sets it.
#pragma once

enum Language {
  LANGUAGE_NONE = -1,
  LANGUAGE_ENGLISH = 0,
  LANGUAGE_US_ENGLISH = 1,
  LANGUAGE_FRENCH = 2,
  LANGUAGE_GERMAN = 3,
  LANGUAGE_ITALIAN = 4,
  LANGUAGE_SPANISH = 5,
  LANGUAGE_DANISH = 6,
  LANGUAGE_DUTCH = 7,
  LANGUAGE_NORWEGIAN = 8,
  LANGUAGE_PORTUGUESE = 9,
  LANGUAGE_SWEDISH = 10,
  // Our own test column: English turned about, so that the translated path is exercised.
  LANGUAGE_TEST = 99,
};

// -1 until the language is set up.
extern int current_language;
