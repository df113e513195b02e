// The world database: the record tables of nations, clubs, people and competitions.
#include "database/database.h"
