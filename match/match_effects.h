// The post-match effects' work on an incident list, for the match day's list and the tests.
#pragma once

struct FIXTURE;
struct LLIST;

// Turns the list's incidents of the fixture's two clubs into grievances, stories and the
// board's and supporters' confidence; each is taken off the list once handled, so a club's
// second match of the day does not handle it again. Those of other clubs stay.
void process_incident_list(FIXTURE* fixture, LLIST* incidents);
