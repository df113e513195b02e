#include "screens/staff_transfer_status_screen.h"

int open_staff_transfer_status_screen(const STAFF*, const STAFF*, int32_t, int) { return 0; }
