// The staff places of a CLUB record by group, read and written through the record (the
// packed record gives its links no alignment, so no pointer into it is taken).
#pragma once
#include "database/club.h"

enum class Place : uint8_t { chairman, directors, manager, assistant, squad, coaches, scouts, physios };

constexpr int place_count(Place g) {
  switch (g) {
    case Place::directors: return 3;
    case Place::squad: return CLUB_SQUAD_SIZE;
    case Place::coaches: return 5;
    case Place::scouts: return 7;
    case Place::physios: return 3;
    default: return 1;
  }
}

inline LINK get_place(const CLUB& c, Place g, int i) {
  switch (g) {
    case Place::chairman: return c.chairman;
    case Place::directors: return c.directors[i];
    case Place::manager: return c.manager;
    case Place::assistant: return c.assistant_manager;
    case Place::squad: return c.squad[i];
    case Place::coaches: return c.coaches[i];
    case Place::scouts: return c.scouts[i];
    case Place::physios: return c.physios[i];
  }
  return NO_LINK;
}

inline void set_place(CLUB& c, Place g, int i, LINK v) {
  switch (g) {
    case Place::chairman: c.chairman = v; break;
    case Place::directors: c.directors[i] = v; break;
    case Place::manager: c.manager = v; break;
    case Place::assistant: c.assistant_manager = v; break;
    case Place::squad: c.squad[i] = v; break;
    case Place::coaches: c.coaches[i] = v; break;
    case Place::scouts: c.scouts[i] = v; break;
    case Place::physios: c.physios[i] = v; break;
  }
}

// The first place of the group holding person, else -1.
inline int find_place(const CLUB& c, Place g, LINK person) {
  for (int i = 0; i < place_count(g); ++i)
    if (get_place(c, g, i) == person) return i;
  return -1;
}
