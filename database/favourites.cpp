// Favourite and disliked people and clubs.
#include "database/favourites.h"

#include "database/database.h"
#include "platform/textutil.h"

namespace {
// The six lists, each three links in a record: read and written by slot.
enum class List : uint8_t { favourite_clubs, disliked_clubs, favourite_people, disliked_people, club_favoured, club_disliked };

// A view of one three-slot list inside a preferences or club record. It owns nothing: set writes
// straight into the record, so a change made through one view shows in every other view of that
// list. person_list fills prefs and club_list fills club, and list must name a field of whichever
// pointer was filled.
struct Slots {
  STAFF_PREFERENCES* prefs = nullptr;
  CLUB* club = nullptr;
  List list;

  // False when the record was not found. get and set dereference the pointer without a check, so
  // helpers test this first.
  explicit operator bool() const { return prefs || club; }
  LINK get(int i) const {
    switch (list) {
      case List::favourite_clubs: return prefs->favourite_clubs[i];
      case List::disliked_clubs: return prefs->disliked_clubs[i];
      case List::favourite_people: return prefs->favourite_people[i];
      case List::disliked_people: return prefs->disliked_people[i];
      case List::club_favoured: return club->favoured_staff[i];
      case List::club_disliked: return club->disliked_staff[i];
    }
    return NO_LINK;
  }
  void set(int i, LINK v) const {
    switch (list) {
      case List::favourite_clubs: prefs->favourite_clubs[i] = v; break;
      case List::disliked_clubs: prefs->disliked_clubs[i] = v; break;
      case List::favourite_people: prefs->favourite_people[i] = v; break;
      case List::disliked_people: prefs->disliked_people[i] = v; break;
      case List::club_favoured: club->favoured_staff[i] = v; break;
      case List::club_disliked: club->disliked_staff[i] = v; break;
    }
  }
  // Compares raw links, so a negative v could match an empty slot. holds, add_to and remove_from
  // turn negative links away before calling.
  int find(LINK v) const {
    for (int i = 0; i < 3; ++i)
      if (get(i) == v) return i;
    return -1;
  }
  // Any negative link counts as empty, and the lowest such slot is taken, so gaps left by removals
  // are filled before the list counts as full.
  int first_empty() const {
    for (int i = 0; i < 3; ++i)
      if (get(i) < 0) return i;
    return -1;
  }
};

Slots person_list(const STAFF* person, List list) {
  Slots s;
  s.list = list;
  s.prefs = preferences_of(person);
  return s;
}

Slots club_list(const CLUB* club, List list) {
  Slots s;
  s.list = list;
  // Looks the record up again by id, which yields a writable record from the const pointer passed
  // in.
  s.club = club ? club_at(club->id) : nullptr;
  return s;
}

bool holds(const Slots& s, LINK v) { return s && v >= 0 && s.find(v) >= 0; }

// Does at most one thing per call. If x is in opposite it is only cleared there, so turning a
// dislike into a like takes two calls: the first leaves x neutral, the second puts it in like.
// With like full at {4, 7, 9}, adding 12 changes nothing unless replace is set, and then one of
// the three is lost.
void add_to(const Slots& like, const Slots& opposite, LINK x, int replace) {
  if (!like || x < 0) return;
  if (like.find(x) >= 0) return;
  if (opposite) {
    const int i = opposite.find(x);
    if (i >= 0) {
      opposite.set(i, NO_LINK);
      return;
    }
  }
  const int slot = like.first_empty();
  if (slot >= 0) {
    like.set(slot, x);
  } else if (replace) {
    const int r = get_random(3);
    like.set(r, x);
  }
}

void remove_from(const Slots& s, LINK x) {
  if (!s || x < 0) return;
  const int i = s.find(x);
  if (i >= 0) s.set(i, NO_LINK);
}

// Counts listed people whose current club is this one, so the result is 0 to 3 and changes as
// people move, without the list being touched.
int count_at(const Slots& s, const CLUB* club) {
  if (!s || !club) return 0;
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const STAFF* p = staff_at(s.get(i));
    if (p && p->club == club->id) ++n;
  }
  return n;
}

// Packs the people found to the front: slots {A, empty, B} give list[0] = A, list[1] = B and a
// count of 2. Entries past the count are left as they were, so list needs room for three and must
// be read only up to count. Either output may be null.
void list_of(const Slots& s, STAFF** list, int* count) {
  int n = 0;
  if (s)
    for (int i = 0; i < 3; ++i)
      if (STAFF* p = staff_at(s.get(i))) {
        if (list) list[n] = p;
        ++n;
      }
  if (count) *count = n;
}
}  // namespace

int is_club_favoured_staff(const STAFF* person, const CLUB* club) {
  return person && holds(club_list(club, List::club_favoured), person->id);
}
int is_club_disliked_staff(const STAFF* person, const CLUB* club) {
  return person && holds(club_list(club, List::club_disliked), person->id);
}
// The list searched belongs to the second argument, the reverse of add_favourite_person, where the
// owner of the list comes first.
int is_favourite_person(const STAFF* other, const STAFF* person) {
  return other && holds(person_list(person, List::favourite_people), other->id);
}
int is_disliked_person(const STAFF* other, const STAFF* person) {
  return other && holds(person_list(person, List::disliked_people), other->id);
}
int is_favourite_club(const STAFF* person, const CLUB* club) {
  return club && holds(person_list(person, List::favourite_clubs), club->id);
}
int is_disliked_club(const STAFF* person, const CLUB* club) {
  return club && holds(person_list(person, List::disliked_clubs), club->id);
}

int count_favourite_people_at_club(const STAFF* person, const CLUB* club) {
  return count_at(person_list(person, List::favourite_people), club);
}
int count_disliked_people_at_club(const STAFF* person, const CLUB* club) {
  return count_at(person_list(person, List::disliked_people), club);
}

// Both lists are the club's own; the person's preferences are neither read nor changed.
void add_club_favoured_staff(CLUB* club, const STAFF* person, int replace) {
  if (person) add_to(club_list(club, List::club_favoured), club_list(club, List::club_disliked), person->id, replace);
}
void add_club_disliked_staff(CLUB* club, const STAFF* person, int replace) {
  if (person) add_to(club_list(club, List::club_disliked), club_list(club, List::club_favoured), person->id, replace);
}
void add_favourite_person(const STAFF* person, const STAFF* other, int replace) {
  if (other)
    add_to(person_list(person, List::favourite_people), person_list(person, List::disliked_people), other->id, replace);
}
void add_disliked_person(const STAFF* person, const STAFF* other, int replace) {
  // Nobody can come to dislike themselves. The ids are compared too, because two different
  // pointers may describe the same person.
  if (!other || other == person || (person && other->id == person->id)) return;
  add_to(person_list(person, List::disliked_people), person_list(person, List::favourite_people), other->id, replace);
}
void add_favourite_club(const STAFF* person, const CLUB* club, int replace) {
  // Stops when the club already favours this person. That return comes before add_to, so a dislike
  // of the club in the person's own list is not cancelled either.
  if (!club || is_club_favoured_staff(person, club)) return;
  add_to(person_list(person, List::favourite_clubs), person_list(person, List::disliked_clubs), club->id, replace);
}
void add_disliked_club(const STAFF* person, const CLUB* club, int replace) {
  // The same rule for dislikes: a club that already dislikes the person is not entered in the
  // person's list.
  if (!club || is_club_disliked_staff(person, club)) return;
  add_to(person_list(person, List::disliked_clubs), person_list(person, List::favourite_clubs), club->id, replace);
}
void remove_favourite_person(const STAFF* person, const STAFF* other) {
  if (other) remove_from(person_list(person, List::favourite_people), other->id);
}
void remove_disliked_person(const STAFF* person, const STAFF* other) {
  if (other) remove_from(person_list(person, List::disliked_people), other->id);
}
void remove_favourite_club(const STAFF* person, const CLUB* club) {
  if (club) remove_from(person_list(person, List::favourite_clubs), club->id);
}

void forget_preferences(const STAFF* person) {
  const Slots fav = person_list(person, List::favourite_people);
  const Slots dis = person_list(person, List::disliked_people);
  // Both views come from the same person's preferences, so this one test covers dis as well.
  if (!fav) return;
  for (int i = 0; i < 3; ++i)
    if (fav.get(i) >= 0) {
      // Each favourite is drawn for separately, with one chance in loyalty + 15 of going: loyalty
      // 5 gives 1 in 20, loyalty 20 gives 1 in 35.
      const int r = get_random(person->loyalty + 15);
      if (r == 0) fav.set(i, NO_LINK);
    }
  for (int i = 0; i < 3; ++i)
    if (dis.get(i) >= 0) {
      // A temperament above 34 leaves no odds: the dislike fades for certain.
      const int odds = 35 - person->temperament;
      // Temperament 5 gives odds of 30 and temperament 20 gives 15, so a higher temperament drops
      // dislikes sooner. At 34 the odds are 1, which is also certain and needs no draw.
      const int r = odds > 1 ? get_random(odds) : 0;
      if (r == 0) dis.set(i, NO_LINK);
    }
}

void list_favourite_people(const STAFF* person, STAFF** list, int* count) {
  list_of(person_list(person, List::favourite_people), list, count);
}
void list_disliked_people(const STAFF* person, STAFF** list, int* count) {
  list_of(person_list(person, List::disliked_people), list, count);
}
