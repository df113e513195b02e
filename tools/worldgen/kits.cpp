/*
 * Gives clubs and national teams their shirt colours and turns colour names into red, green and
 * blue. Fixed tables hold the colours of known clubs and nations, and the lookups return pointers
 * into them, or nullptr for a name they lack. The other functions build kits by value: a hash of
 * the name picks a place in a table of pairs, and a search from there skips shirts too like those
 * already chosen. Nothing is random or stored between calls, so a name gets the same kits every
 * time. Colours travel as names throughout and become numbers only in well_known_colour_rgb.
 */
#include "tools/worldgen/kits.h"

#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// The name is the key that the kit tables use, number included: "Red 1" is found, plain "Red" is
// not. Each channel runs from 0 to 255. A colour added to a kit table needs a row here, or its
// lookup by name fails.
struct SHADE {
  const char* name;
  int red, green, blue;
};

// Every well-known colour as a kit shows it.
constexpr SHADE kShades[] = {
    {"Black", 0, 0, 0},          {"White", 255, 255, 255},   {"Grey 1", 200, 200, 200},  {"Grey 2", 140, 140, 140},
    {"Grey 3", 70, 70, 70},      {"Red 1", 218, 20, 36},     {"Red 2", 160, 0, 28},      {"Red 3", 122, 30, 60},
    {"Orange 1", 255, 120, 0},   {"Orange 2", 248, 166, 40}, {"Yellow 1", 255, 222, 0},  {"Yellow 2", 250, 238, 130},
    {"Green 1", 0, 138, 62},     {"Green 2", 0, 84, 42},     {"Green 3", 110, 200, 90},  {"Blue 1", 0, 62, 170},
    {"Blue 2", 110, 176, 230},   {"Blue 3", 30, 104, 200},   {"Blue 4", 0, 132, 200},    {"Blue 5", 0, 26, 76},
    {"Purple 1", 110, 40, 140},  {"Purple 2", 80, 20, 120},  {"Purple 3", 190, 150, 210}, {"Purple 4", 100, 20, 72},
    {"Brown 1", 120, 70, 30},    {"Brown 2", 196, 150, 96},  {"Pink", 240, 130, 176},    {"Gold", 212, 175, 55},
};

// A club's name with its home, away and third kit, each a shirt colour followed by a second
// colour. Names are compared byte for byte, so case, dots and spaces count, and accented letters
// are single bytes written as octal escapes; the same name in UTF-8 would not match.
struct NAMED_KITS {
  const char* club;
  CLUB_KITS kits;
};

// The well-known clubs in the colours they are known by.
constexpr NAMED_KITS kClubs[] = {
    {"Arsenal", {{"Red 1", "White"}, {"Yellow 1", "Blue 5"}, {"Blue 5", "White"}}},
    {"Aston Villa", {{"Red 3", "Blue 2"}, {"White", "Red 3"}, {"Blue 5", "Blue 2"}}},
    {"Chelsea", {{"Blue 1", "White"}, {"White", "Blue 1"}, {"Yellow 1", "Blue 1"}}},
    {"Crystal Palace", {{"Red 1", "Blue 1"}, {"White", "Red 1"}, {"Yellow 1", "Blue 1"}}},
    {"Everton", {{"Blue 1", "White"}, {"Orange 2", "Blue 5"}, {"White", "Blue 1"}}},
    {"Liverpool", {{"Red 1", "White"}, {"White", "Red 1"}, {"Yellow 1", "Red 1"}}},
    {"Manchester United", {{"Red 1", "White"}, {"White", "Black"}, {"Blue 5", "Yellow 1"}}},
    {"Middlesbrough", {{"Red 1", "White"}, {"Blue 5", "White"}, {"Black", "Red 1"}}},
    {"Newcastle United", {{"Black", "White"}, {"Blue 2", "Black"}, {"Yellow 1", "Blue 5"}}},
    {"Southampton", {{"Red 1", "White"}, {"Yellow 1", "Blue 5"}, {"Blue 5", "White"}}},
    {"Sunderland", {{"Red 1", "White"}, {"Blue 5", "White"}, {"Black", "Red 1"}}},
    {"Tottenham Hotspur", {{"White", "Blue 5"}, {"Blue 5", "White"}, {"Yellow 1", "Blue 5"}}},
    {"Brighton and Hove Albion", {{"Blue 1", "White"}, {"Yellow 1", "Blue 1"}, {"Red 1", "White"}}},
    {"Swansea City", {{"White", "Black"}, {"Blue 5", "White"}, {"Orange 1", "Black"}}},
    {"Cardiff City", {{"Blue 1", "White"}, {"Yellow 1", "Blue 1"}, {"Red 1", "White"}}},
    {"Wrexham", {{"Red 1", "White"}, {"White", "Red 1"}, {"Green 1", "White"}}},
    {"Merthyr Tydfil", {{"White", "Black"}, {"Red 1", "White"}, {"Blue 1", "White"}}},
    {"Glasgow Celtic", {{"Green 1", "White"}, {"Yellow 1", "Green 1"}, {"Black", "Green 1"}}},
    {"Glasgow Rangers", {{"Blue 1", "White"}, {"White", "Red 1"}, {"Red 1", "Black"}}},
    {"F.C. Barcelona", {{"Blue 1", "Red 3"}, {"Yellow 1", "Red 1"}, {"Orange 1", "Black"}}},
    {"Real Madrid C.F.", {{"White", "Gold"}, {"Purple 1", "White"}, {"Black", "White"}}},
    {"Atl\351tico de Madrid", {{"Red 1", "White"}, {"Blue 5", "Red 1"}, {"Yellow 1", "Red 1"}}},
    {"Valencia C.F.", {{"White", "Black"}, {"Orange 1", "Black"}, {"Blue 5", "White"}}},
    {"Athletic Club de Bilbao", {{"Red 1", "White"}, {"Green 1", "White"}, {"Black", "White"}}},
    {"Deportivo de La Coru\361a", {{"Blue 1", "White"}, {"Black", "Blue 1"}, {"Yellow 1", "Blue 1"}}},
    {"Sevilla C.F.", {{"White", "Red 1"}, {"Red 1", "White"}, {"Black", "White"}}},
    {"Real Betis Balompi\351", {{"Green 1", "White"}, {"Yellow 1", "Green 1"}, {"Black", "Green 1"}}},
    {"R.C.D. Espanyol", {{"Blue 1", "White"}, {"Yellow 1", "Blue 1"}, {"Red 1", "White"}}},
    {"R.C.D. Mallorca", {{"Red 1", "Black"}, {"White", "Red 1"}, {"Yellow 1", "Black"}}},
    {"Real Sociedad C.F.", {{"Blue 1", "White"}, {"Orange 2", "Black"}, {"Yellow 1", "Blue 1"}}},
    {"Real Zaragoza", {{"White", "Blue 1"}, {"Blue 5", "White"}, {"Red 1", "Blue 1"}}},
    {"FC Bayern M\374nchen", {{"Red 1", "White"}, {"White", "Red 1"}, {"Blue 5", "White"}}},
    {"Borussia Dortmund", {{"Yellow 1", "Black"}, {"Black", "Yellow 1"}, {"White", "Black"}}},
    {"FC Schalke 04", {{"Blue 1", "White"}, {"White", "Blue 1"}, {"Black", "Blue 1"}}},
    {"Hamburger SV", {{"White", "Red 1"}, {"Blue 1", "White"}, {"Black", "White"}}},
    {"SV Werder Bremen", {{"Green 1", "White"}, {"White", "Green 1"}, {"Orange 1", "Black"}}},
    {"Bayer 04 Leverkusen", {{"Red 1", "Black"}, {"White", "Red 1"}, {"Black", "Red 1"}}},
    {"1.FC Kaiserslautern", {{"Red 1", "White"}, {"White", "Red 1"}, {"Black", "Red 1"}}},
    {"VfB Stuttgart", {{"White", "Red 1"}, {"Red 1", "White"}, {"Black", "Yellow 1"}}},
    {"Hertha BSC Berlin", {{"Blue 1", "White"}, {"White", "Blue 1"}, {"Black", "White"}}},
    {"Borussia M'gladbach", {{"White", "Green 1"}, {"Green 1", "White"}, {"Black", "White"}}},
    {"1.FC K\366ln", {{"White", "Red 1"}, {"Red 1", "White"}, {"Black", "White"}}},
    {"FC St. Pauli", {{"Brown 1", "White"}, {"White", "Brown 1"}, {"Black", "White"}}},
    {"Sport Lisboa e Benfica", {{"Red 1", "White"}, {"White", "Red 1"}, {"Black", "Yellow 1"}}},
    {"Futebol Clube do Porto", {{"Blue 1", "White"}, {"White", "Blue 1"}, {"Orange 1", "Black"}}},
    {"Sporting Clube De Portugal", {{"Green 1", "White"}, {"White", "Green 1"}, {"Black", "Green 1"}}},
    {"AS Monaco", {{"Red 1", "White"}, {"White", "Red 1"}, {"Black", "Gold"}}},
    {"FC Metz", {{"Red 3", "White"}, {"White", "Red 3"}, {"Black", "White"}}},
    {"Galatasaray", {{"Red 2", "Yellow 1"}, {"White", "Red 2"}, {"Black", "Yellow 1"}}},
    {"BJK Besiktas", {{"Black", "White"}, {"White", "Black"}, {"Red 1", "White"}}},
    {"Fenerbah\347e", {{"Yellow 1", "Blue 5"}, {"Blue 5", "Yellow 1"}, {"White", "Blue 5"}}},
    {"Boca Juniors", {{"Blue 5", "Yellow 1"}, {"Yellow 1", "Blue 5"}, {"White", "Blue 5"}}},
    {"River Plate", {{"White", "Red 1"}, {"Red 1", "Black"}, {"Blue 5", "White"}}},
    {"Independiente", {{"Red 1", "Blue 5"}, {"White", "Red 1"}, {"Black", "Red 1"}}},
    {"Racing Club", {{"Blue 2", "White"}, {"Blue 5", "White"}, {"Red 1", "Black"}}},
    {"San Lorenzo de Almagro", {{"Blue 1", "Red 1"}, {"White", "Blue 1"}, {"Grey 2", "Blue 5"}}},
    {"Estudiantes de La Plata", {{"Red 1", "White"}, {"White", "Red 1"}, {"Blue 5", "White"}}},
    {"V\351lez Sarsfield", {{"White", "Blue 1"}, {"Blue 1", "White"}, {"Black", "White"}}},
    {"Newell's Old Boys", {{"Red 1", "Black"}, {"White", "Black"}, {"Blue 5", "White"}}},
    {"Rosario Central", {{"Blue 1", "Yellow 1"}, {"White", "Blue 1"}, {"Black", "Yellow 1"}}},
    {"Clube de Regatas Flamengo", {{"Red 1", "Black"}, {"White", "Black"}, {"Yellow 1", "Black"}}},
    {"Clube de Regatas Vasco da Gama", {{"Black", "White"}, {"White", "Black"}, {"Grey 2", "Black"}}},
    {"Sociedade Esportiva Palmeiras", {{"Green 1", "White"}, {"White", "Green 1"}, {"Blue 5", "White"}}},
    {"Sport Club Corinthians Paulista", {{"White", "Black"}, {"Black", "White"}, {"Purple 1", "White"}}},
    {"S\343o Paulo Futebol Clube", {{"White", "Red 1"}, {"Red 1", "Black"}, {"Black", "White"}}},
    {"Santos Futebol Clube", {{"White", "Black"}, {"Black", "White"}, {"Blue 5", "White"}}},
    {"Cruzeiro Esporte Clube", {{"Blue 1", "White"}, {"White", "Blue 1"}, {"Black", "Blue 1"}}},
    {"Gremio Foot Ball Porto Alegre", {{"Blue 2", "Black"}, {"White", "Blue 2"}, {"Blue 5", "White"}}},
    {"Sport Club Internacional", {{"Red 1", "White"}, {"White", "Red 1"}, {"Black", "White"}}},
    {"Penarol", {{"Yellow 1", "Black"}, {"Black", "Yellow 1"}, {"White", "Black"}}},
    {"Nacional Montevideo", {{"White", "Blue 5"}, {"Blue 1", "White"}, {"Red 1", "Blue 5"}}},
    {"Club Social y Deportivo Colo Colo", {{"White", "Black"}, {"Black", "White"}, {"Red 1", "White"}}},
    {"Olimpia", {{"White", "Black"}, {"Black", "White"}, {"Red 1", "White"}}},
    {"Los Angeles Galaxy", {{"White", "Blue 5"}, {"Blue 5", "Gold"}, {"Gold", "Blue 5"}}},
    {"Washington DC United", {{"Black", "White"}, {"White", "Black"}, {"Red 1", "Black"}}},
    {"Chicago Fire", {{"Red 1", "White"}, {"White", "Red 1"}, {"Blue 5", "White"}}},
};

// A nation has one pair here rather than three kits; national_team_kits works out the away and
// third kits from it.
struct NATION_COLOURS {
  const char* nation;
  KIT colours;
};

// Matched exactly, capitals included, as in "Republic Of Ireland". A nation that may appear under
// two names needs a row for each, as Germany and West Germany have.
constexpr NATION_COLOURS kNations[] = {
    {"England", {"White", "Blue 5"}},          {"Scotland", {"Blue 5", "White"}},
    {"Wales", {"Red 1", "White"}},             {"Northern Ireland", {"Green 1", "White"}},
    {"Republic Of Ireland", {"Green 1", "White"}}, {"France", {"Blue 1", "White"}},
    {"Germany", {"White", "Black"}},           {"West Germany", {"White", "Black"}},
    {"Italy", {"Blue 3", "White"}},            {"Spain", {"Red 1", "Blue 5"}},
    {"Holland", {"Orange 1", "White"}},        {"Portugal", {"Red 2", "Green 2"}},
    {"Belgium", {"Red 1", "Black"}},           {"Denmark", {"Red 1", "White"}},
    {"Sweden", {"Yellow 1", "Blue 1"}},        {"Norway", {"Red 1", "White"}},
    {"Switzerland", {"Red 1", "White"}},       {"Austria", {"White", "Black"}},
    {"Croatia", {"Red 1", "White"}},           {"Turkey", {"Red 1", "White"}},
    {"Greece", {"Blue 1", "White"}},           {"Russia", {"White", "Blue 1"}},
    {"Poland", {"White", "Red 1"}},            {"Czech Republic", {"Red 1", "White"}},
    {"Romania", {"Yellow 1", "Blue 1"}},       {"Bulgaria", {"White", "Green 1"}},
    {"Brazil", {"Yellow 1", "Blue 1"}},        {"Argentina", {"Blue 2", "White"}},
    {"Uruguay", {"Blue 2", "Black"}},          {"Chile", {"Red 1", "Blue 5"}},
    {"Colombia", {"Yellow 1", "Blue 5"}},      {"Paraguay", {"Red 1", "White"}},
    {"Mexico", {"Green 1", "White"}},          {"United States", {"White", "Blue 5"}},
    {"Japan", {"Blue 1", "White"}},            {"South Korea", {"Red 1", "Blue 5"}},
    {"Australia", {"Gold", "Green 2"}},        {"Nigeria", {"Green 1", "White"}},
    {"Cameroon", {"Green 1", "Red 1"}},        {"South Africa", {"Yellow 1", "Green 1"}},
};

// The pairs a club without colours of its own is given.
constexpr KIT kPairs[] = {
    {"Red 1", "White"},    {"Blue 1", "White"},   {"White", "Black"},     {"Yellow 1", "Blue 5"},
    {"Green 1", "White"},  {"Red 3", "Blue 2"},   {"Blue 2", "White"},    {"Black", "White"},
    {"Orange 1", "Black"}, {"White", "Blue 5"},   {"Red 1", "Black"},     {"Blue 5", "Yellow 1"},
    {"Yellow 1", "Green 1"}, {"Purple 1", "White"}, {"Red 2", "Yellow 1"}, {"Green 2", "Yellow 1"},
    {"Blue 3", "Red 1"},   {"White", "Red 1"},    {"Gold", "Black"},      {"Grey 2", "Blue 5"},
    {"Brown 1", "White"},  {"Blue 4", "White"},   {"Pink", "Black"},      {"Orange 2", "Blue 5"},
};

// The colours' families as a referee tells shirts apart: a shirt of one family stands out
// against every shirt of another, bar the neighbours listed.
std::string family(const char* colour) {
  // The special cases come before the cut at the space, since "Blue 5" would otherwise become
  // "Blue". As it is, the dark "Blue 5" clashes with "Black" but not with "Blue 1".
  const std::string name = colour;
  if (name == "Blue 5") return "Black";
  if (name == "Gold") return "Yellow";
  if (name == "Pink") return "Purple";
  // Drops the shade's number: "Red 3" gives "Red". A name without a space, such as "White", makes
  // find return npos, and substr then keeps the whole name.
  return name.substr(0, name.find(' '));
}

// Compares shirts only; the second colours of the kits play no part. "Red 1" clashes with "Red 3"
// by family, with "Orange 1" as a neighbour and with "Pink" because that counts as purple, while
// "Red 1" and "Blue 1" are told apart.
bool shirts_clash(const char* a, const char* b) {
  const std::string fa = family(a), fb = family(b);
  // Tests both orders, so the answer does not depend on which shirt is given first and each
  // neighbouring pair needs listing once.
  auto pair = [&](const char* x, const char* y) { return (fa == x && fb == y) || (fa == y && fb == x); };
  return fa == fb || pair("Red", "Orange") || pair("Red", "Purple") || pair("Blue", "Purple");
}

// The 32-bit FNV-1a hash, with its usual start value and multiplier. Invented kits and third kits
// of national teams hang on its exact result, so any change here recolours them; std::hash would
// not do, as its values differ between libraries.
uint32_t name_hash(const std::string& name) {
  uint32_t h = 2166136261u;
  // Reading the bytes as unsigned keeps an accented letter such as \351 at 233 on every platform;
  // a signed char would turn it negative and change the hash. The product wraps at 32 bits, which
  // is well defined for unsigned numbers.
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

// The first pair of the table from start whose shirt stands out against the given shirts.
KIT pair_standing_out(uint32_t start, const char* a, const char* b) {
  const std::size_t n = std::size(kPairs);
  // Goes once round the table, wrapping at its end: with 24 pairs and a start that falls on 22,
  // the order is 22, 23, 0, 1 and so on, and each pair is tried at most once.
  for (std::size_t k = 0; k < n; ++k) {
    const KIT& p = kPairs[(start + k) % n];
    // b may be null when only one shirt has to be avoided; the test of b must stay in front of the
    // call, because family builds a string from the pointer.
    if (!shirts_clash(p.shirt, a) && (!b || !shirts_clash(p.shirt, b))) return p;
  }
  // A fallback that keeps the function defined for every input. Two shirts rule out at most four
  // colour families (red and blue together exclude red, orange, purple and blue), and the shirts
  // of the pairs cover ten, so with the present table the loop finds a pair first.
  return kPairs[start % n];
}

// The first team's name of a reserve or amateur side's name.
std::string first_team_name(const std::string& name) {
  // The leading space is part of each suffix, so only a separate last word is cut. "Real Madrid
  // C.F. B" becomes "Real Madrid C.F.", and at most one suffix is removed.
  for (const char* suffix : {" B", " (A)", " Amateure"}) {
    const std::size_t n = std::strlen(suffix);
    // The size test comes first because name.size() - n would wrap round for a shorter name. Being
    // strict, it also leaves a name that is nothing but a suffix whole instead of making it empty.
    if (name.size() > n && name.compare(name.size() - n, n, suffix) == 0) return name.substr(0, name.size() - n);
  }
  return name;
}

}  // namespace

// Writes the three results only when the name is found; on false they keep what the caller had in
// them. The pointers are used without a test, so all three must be valid.
bool well_known_colour_rgb(const std::string& name, int* red, int* green, int* blue) {
  for (const SHADE& s : kShades)
    if (name == s.name) {
      *red = s.red;
      *green = s.green;
      *blue = s.blue;
      return true;
    }
  return false;
}

const CLUB_KITS* well_known_club_kits(const std::string& name) {
  // The full name is tried against the whole table before the shortened one, so a club listed
  // under a name that ends like a reserve side's would keep its own row. Without a suffix both
  // names are equal and the second round finds nothing new. c must remain a reference: the address
  // returned has to be that of the table's entry, not of a loop copy.
  for (const std::string& n : {name, first_team_name(name)})
    for (const NAMED_KITS& c : kClubs)
      if (n == c.club) return &c.kits;
  return nullptr;
}

// Needs the exact name; unlike the club lookup it does not strip suffixes. The pointer leads into
// the constant table, so it stays valid and must not be freed.
const KIT* well_known_nation_colours(const std::string& name) {
  for (const NATION_COLOURS& n : kNations)
    if (name == n.nation) return &n.colours;
  return nullptr;
}

// Traced for the name "a": the hash is 3826002220, which modulo 24 is 4, so home is Green 1 and
// White. Divided by 7 it is 546571745, place 17, and White with Red 1 stands out against green, so
// that is the away kit. The third search starts at 18, where Gold with Black clashes with neither.
CLUB_KITS invented_club_kits(const std::string& name) {
  const uint32_t h = name_hash(name);
  CLUB_KITS kits;
  kits.home = kPairs[h % std::size(kPairs)];
  // Dividing by 7 gives the away search a start of its own, so clubs that share a home pair need
  // not share an away one: hashes 0 and 24 both give home place 0, but start the away search at 0
  // and 3.
  kits.away = pair_standing_out(h / 7, kits.home.shirt, nullptr);
  // Has to come last, as it must avoid both shirts chosen above. Starting one place further on
  // means it does not first try the pair where the away search began.
  kits.third = pair_standing_out(h / 7 + 1, kits.home.shirt, kits.away.shirt);
  return kits;
}

// Copies the pairs, so neither argument has to outlive the call, but the colour names inside
// remain pointers to the caller's text.
CLUB_KITS national_team_kits(const std::string& nation, const KIT& colours, const KIT* away) {
  CLUB_KITS kits;
  kits.home = colours;
  // Without an away kit of its own the nation wears its colours the other way round: England's
  // White with Blue 5 becomes Blue 5 with White.
  kits.away = away ? *away : KIT{colours.second, colours.shirt};
  // For England this passes over white shirts and, as Blue 5 counts as black, black ones too. The
  // nation's name sets where the search begins, so teams with the same colours can still differ in
  // their third kit.
  kits.third = pair_standing_out(name_hash(nation), kits.home.shirt, kits.away.shirt);
  return kits;
}
