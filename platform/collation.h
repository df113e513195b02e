// The cp1252 collation table: upper and lower case and the sort key of every character
// (accented letters sort with their base letter).
#pragma once

unsigned char to_upper(unsigned char c);
unsigned char to_lower(unsigned char c);
unsigned char sort_key(unsigned char c);
