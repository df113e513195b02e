// The club history screen: a club's or national team's honours and the seasons of every
// competition it played in, the landmarks of its history, its records in either set, and
// for each group of record kinds the record's value season by season.
#pragma once
#include <cstdint>

struct CLUB;

// The views, in slot 1.
constexpr int32_t CLUB_HISTORY_COMPETITIONS = 1;
constexpr int32_t CLUB_HISTORY_LANDMARKS = 2;
constexpr int32_t CLUB_HISTORY_RECORDS = 3;
constexpr int32_t CLUB_HISTORY_POSITIONS = 4;
constexpr int32_t CLUB_HISTORY_TRANSFERS = 9;

// The screen's slots (the others are the views' kinds, rows and areas).
constexpr int CLUB_HISTORY_SLOT_CLUB = 0;
constexpr int CLUB_HISTORY_SLOT_VIEW = 1;
constexpr int CLUB_HISTORY_SLOT_SET = 2;            // the records view's set: 1 all time, 2 this season
constexpr int CLUB_HISTORY_SLOT_PAGES = 5;          // handle of the record history
constexpr int CLUB_HISTORY_SLOT_PAGE_COUNT = 6;
constexpr int CLUB_HISTORY_SLOT_LISTS = 25;         // handle of the league and cup seasons
constexpr int CLUB_HISTORY_SLOT_CHOICE = 29;        // -1 honours, -2 domestic leagues, else a competition
constexpr int CLUB_HISTORY_SLOT_LANDMARK_PAGE = 32;
constexpr int CLUB_HISTORY_SLOT_LANDMARK_PAGES = 35;

// The widgets' actions.
constexpr int32_t CLUB_HISTORY_OPEN_CLUB = 1;       // value: a club
constexpr int32_t CLUB_HISTORY_VIEW_TAB = 2;        // value: the view
constexpr int32_t CLUB_HISTORY_CHOOSE = 3;          // value: the competitions view's choice
constexpr int32_t CLUB_HISTORY_SET = 4;             // value: a record set
constexpr int32_t CLUB_HISTORY_RECORD = 5;          // value: a record kind
// 6..11: the record views' kind menus (value: a kind).
constexpr int32_t CLUB_HISTORY_WRITTEN = 12;
constexpr int32_t CLUB_HISTORY_PAGE_BACK = 13;
constexpr int32_t CLUB_HISTORY_PAGE_ON = 14;
constexpr int32_t CLUB_HISTORY_OTHER_SQUAD = 31;

// keep: take the view, the record set and the chosen kinds of the screen shown; players:
// open on the players' records with the fans' player of the year. 1 when it opened.
int open_club_history_screen(const CLUB* club, int keep, int players);

// The season year a cup season of the competition is labelled with: two years on for the
// qualifying sections of the World Cup and the European Championship.
int cup_season_label_year(int32_t comp, int year);

void draw_club_history_screen();
int club_history_event(int hit);
void club_history_cleanup();
