// The competition screens. So far the event of the UEFA coefficients list, which every
// screen of one long fixed list shares (the web sites among them).
#pragma once

// A used widget keeps the list's scroll row: slot 0 takes the first visible row of the
// area whose index slot 1 holds. Then the menu bar and the links answer for the widget.
int uefa_coefficients_event(int widget);
