// The wizard's texts: one entry per language in the order of UPDATER_LANGUAGES, handed
// out in cp1252, the code page of the fonts.
#pragma once

constexpr int UPDATER_LANGUAGES = 9;

enum UPDATER_TEXT : int {
  TEXT_LANGUAGE_BUTTON,
  TEXT_BACK,
  TEXT_NEXT,
  TEXT_FINISH,
  TEXT_EXIT,
  TEXT_UPDATING,
  TEXT_YES,
  TEXT_NO,
  TEXT_WINDOW_TITLE,
  TEXT_INSTALLATION_MISSING,
  TEXT_REINSTALL,
  TEXT_CURRENT_VERSION,
  TEXT_NEW_VERSION,
  TEXT_UPDATE_PROMPT,
  TEXT_UPDATE_COMPLETED,
  TEXT_SOURCE_MISSING,
  TEXT_PACKAGE_DAMAGED,
  TEXT_FOLDER_PROMPT,
  TEXT_CHOOSE_FOLDER,   // page 8's explanation
  TEXT_CANNOT_WRITE,    // page 9's explanation
  TEXT_INSTALLATION_CORRUPT,
  TEXT_QUICK_START_OLD,
  TEXT_QUICK_START_DELETE,
  TEXT_INCOMPATIBLE,
  UPDATER_TEXT_COUNT
};

// The text in the language (0..8), cp1252; "" for anything else.
const char* updater_text(UPDATER_TEXT text, int language);
// The language's code ("ENG") and readme file ("readme_eng.txt").
const char* updater_language_code(int language);
const char* updater_readme_file(int language);

// The version this update installs, shown and recorded.
constexpr const char* UPDATE_VERSION_TEXT = "Version 3.89 (ENG,ESP,FRA,ITA,NOR,POR,SVE,GER,DUT)";
