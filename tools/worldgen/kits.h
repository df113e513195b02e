// The colours of the worlds' kits: the real shade of every well-known colour, the kits the
// well-known clubs play in, the colours of the well-known nations, and the kits of every
// other club drawn from its name (never from the generator's random stream, so that a kit
// changes nothing else of a world).
#pragma once
#include <string>

// A kit: shirt, then its second colour, by the well-known colours' English names.
struct KIT {
  const char* shirt;
  const char* second;
};
struct CLUB_KITS {
  KIT home, away, third;
};

// The red, green and blue of a well-known colour; false for any other name.
bool well_known_colour_rgb(const std::string& name, int* red, int* green, int* blue);
// A well-known club's kits by its name, its reserve or amateur side's name too; null for
// another club.
const CLUB_KITS* well_known_club_kits(const std::string& name);
// A well-known nation's colours (shirt, second); null for another nation.
const KIT* well_known_nation_colours(const std::string& name);
// A club's kits chosen by its name from the table of pairs: the same name, the same kits;
// the away and third shirts differ from the home shirt and from each other.
CLUB_KITS invented_club_kits(const std::string& name);
// Kits of a national team from its nation's colours: away the two exchanged (or the
// nation's own third and fourth colours), third a pair of the table.
CLUB_KITS national_team_kits(const std::string& nation, const KIT& colours, const KIT* away);
