// What the contract screens' files share: the seat's manager, club and contract under
// negotiation, the screen's slots, the bid's offer looked up by id and serial, and the
// cells and in-place steps of the term rows.
#pragma once
#include <cstdint>
#include <string>

#include "platform/screen_manager.h"

class DISPLAY;
struct CLUB;
struct STAFF;
struct STAFF_CONTRACT;
struct TRANSFER_OFFER;

namespace contract_parts {

DISPLAY& d();
inline int32_t slot(int s) { return screen_manager.get_param(s); }
inline void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

STAFF* seat_manager();
CLUB* seat_club();
// The seat's contract under negotiation, none without a manager record.
STAFF_CONTRACT* negotiation();
// The offer of the id while its slot still holds it, none otherwise.
TRANSFER_OFFER* offer_of(int32_t id);
// The offer changed since the serial was read: replaced, gone, rejected or withdrawn.
bool offer_changed(int32_t id, int32_t serial);
// The weeks of the user's wage period and the ladder its amounts are shown in.
int period_weeks();
int period_ladder();
// Money as the screens show it.
void money(int64_t amount, int ladder, char* out, int size);
// The wage amount alone in the user's period.
void wage_amount(int32_t weekly, char* out, int size);
// The wage with its period ("... p/w").
void wage_with_period(int32_t weekly, char* out, int size);

// A row's cell in an area of columns: a button (navy face) or a text.
int16_t add_cell(int16_t area, int column, int row, const char* text, int32_t action, int32_t value, int32_t marker,
                 bool active, bool button, uint16_t colour);
// A row's "-", value, "+" and "=" from the column of "-" on (the value cell marked with
// value_marker, "=" carrying equal_action); the "-" widget, the value's in *value.
int16_t add_step_cells(int16_t area, int column, int row, int32_t minus_action, bool minus_on, const char* value_text,
                       int32_t value_marker, int32_t plus_action, bool plus_on, int32_t equal_action, int32_t item,
                       int16_t* value);
// The step button of a row switched in place: active with the action, or greyed without.
void send_step(int16_t widget, int32_t action, bool active);
// The view's area over the body between the two y values, in rows of font 3.
int16_t add_view_area(int top, int bottom, int columns, const uint8_t* widths, int* rows);
// The button bar of two columns (relative widths 3, 1) with the two translated texts.
void add_button_pair(const char* left_template, int32_t left_action, const char* right_template, int32_t right_action);
// A row's "-", value and "+" (the widgets from minus on) changed in place, and the
// screen-done message.
void send_step_row(int16_t minus, int32_t minus_action, bool minus_on, const char* text, int32_t plus_action,
                   bool plus_on);
// Whether the widget is one this display drew with the marker (and value when >= 0).
bool drew(int32_t widget, int32_t marker, int32_t value = -1);
// The action of the widget used; the screen manager's pending action for no widget or one
// without an action.
int32_t widget_action(int widget);
// The person's name in the style, empty for none.
std::string person_name(const STAFF* person, int style);

}  // namespace contract_parts
