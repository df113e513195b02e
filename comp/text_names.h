// A club's or a competition's name as the competition texts use it: the name with its
// grammar class, copied so that a text can hold it while it is formatted.
#pragma once
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "platform/textutil.h"

struct TEXT_NAME {
  char text[52] = "";  // a long competition name fits 51 bytes
  int cls = 0;
};

// The club's short name; empty for none.
inline TEXT_NAME club_text_name(const CLUB* c) {
  TEXT_NAME n;
  if (c) {
    copy_field(n.text, sizeof n.text, c->short_name);
    n.cls = c->short_name_class;
  }
  return n;
}

// The competition's long or short name; empty for none.
inline TEXT_NAME comp_text_name(const COMP_RECORD* r, bool long_name) {
  TEXT_NAME n;
  if (r) {
    copy_field(n.text, sizeof n.text, long_name ? r->name : r->short_name);
    n.cls = long_name ? r->name_class : r->short_name_class;
  }
  return n;
}
