// The screens of a manager's own career.
#pragma once

#include "screens/career_dialogs.h"
