// The dialogs of a player's conduct: a human manager answers a player's transfer request
// (opened from its news item) and disciplines one of his players with a warning or a fine.
// Both are stacked over the screen they were opened from.
#pragma once
#include <cstdint>

struct STAFF;

// "Transfer Request": slot 0 the reader, 1 the news item's key, 2 the club, 3 the player.
constexpr int REQUEST_SLOT_READER = 0, REQUEST_SLOT_KEY = 1, REQUEST_SLOT_CLUB = 2, REQUEST_SLOT_PLAYER = 3;
constexpr int32_t REQUEST_YES = 32, REQUEST_NO = 33, REQUEST_BACK = 34;
// The answer to the player of the reader's item 3007 of the key; 0 (reported) without one.
int open_transfer_request_dialog(const STAFF* reader, int32_t key);
void draw_transfer_request_dialog();
int handle_transfer_request_dialog(int widget);

// "Discipline Player": slot 0 the player, 1 the severity (1..3), 2 the reason (0..4), then
// the widgets the buttons change: 3 "-", 4 the severity's label, 5 "+", 6 the first reason.
constexpr int DISCIPLINE_SLOT_PLAYER = 0, DISCIPLINE_SLOT_SEVERITY = 1, DISCIPLINE_SLOT_REASON = 2,
              DISCIPLINE_SLOT_LESS = 3, DISCIPLINE_SLOT_LABEL = 4, DISCIPLINE_SLOT_MORE = 5,
              DISCIPLINE_SLOT_FIRST_REASON = 6;
constexpr int32_t DISCIPLINE_LESS = 1, DISCIPLINE_MORE = 2, DISCIPLINE_REASON = 3, DISCIPLINE_CANCEL = 4,
                  DISCIPLINE_CONFIRM = 5;
constexpr int DISCIPLINE_REASONS = 5;
// Opens with a warning for no reason; 0 (reported) for no player.
int open_discipline_dialog(const STAFF* player);
void draw_discipline_dialog();
int discipline_dialog_event(int widget);
// The severity's words: a warning or a fine of a number of weeks. A drawing in Swedish
// words the fines in Swedish itself.
void discipline_severity_label(int severity, bool drawing, char* out, int capacity);
