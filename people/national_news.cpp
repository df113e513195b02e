// The news the national-teams store raises, and their texts: call-ups, a selection asked
// of a human national manager, withdrawals and replacements, reports of internationals
// to the players' clubs and the day's qualifiers.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "comp/fixture.h"
#include "comp/host_country.h"
#include "comp/text_names.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "news/news.h"
#include "news/news_item.h"
#include "news/record_entries.h"
#include "people/job_texts.h"
#include "people/national_report_lines.h"
#include "comp/round_names.h"
#include "contracts/contract_manager.h"
#include "database/staff_contract.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "tactics/formation.h"
#include "text/format.h"

namespace {
// Turns national-team events into news items and later turns those items back into headlines and
// body text. The raising methods pack indexes, counts and flags into numbered integer parameters
// of a NEWS_ITEM and hand it to the news store for a club, a manager, a continent or everyone. The
// text methods read the same numbers back, so the numbering is a contract between each raiser and
// its text method, and both must change together. Random wording choices are drawn at raising time
// and stored in the item, so a text comes out the same however often it is built. With body zero a
// text method writes the headline, otherwise the full text, and then adds links for names it used.
constexpr const char* kSource = "national_news";

// Squad 2 has a team record of its own. Squad 1, the 'B' squad, shares the first team's record
// with squad 0, so callers must also store or test the B flag to tell those two apart.
int32_t team_of(int32_t nation, int squad) {
  return squad == 2 ? second_national_team_index(nation) : first_national_team_index(nation);
}

using job_texts::put_person;

// A person's name ready to print, with his index for the link. The -1 default means nobody, and
// link_name then adds no link.
struct PersonName {
  char text[PERSON_NAME_CAPACITY] = "";
  int32_t person = -1;
};
// Reads a block of four parameters starting at at: the person's index, then three name indexes.
// Callers step by 4 from one person to the next, matching the blocks put_person fills when the
// item is raised.
PersonName person_name(const NEWS_ITEM* item, int at, int style) {
  PersonName n;
  n.person = item->get_param(static_cast<int8_t>(at));
  staff_name_from_indexes(item->get_param(static_cast<int8_t>(at + 1)), item->get_param(static_cast<int8_t>(at + 2)),
                          item->get_param(static_cast<int8_t>(at + 3)), n.text, sizeof n.text, style, n.person);
  return n;
}

// A national team's name in its squad form ("Scotland Under 21", "Scotland 'B'").
TEXT_NAME squad_team_name(const CLUB* team, int b_squad) {
  TEXT_NAME n;
  // A null team gives an empty name, which link_team later skips.
  if (!team) return n;
  char name[120] = "";
  // The second argument asks for the 'B' form. It has to be passed in, because the 'B' squad has
  // no team record from which it could be read.
  club_name(team, b_squad ? 1 : 0, name, sizeof name, 2, 1);
  copy_field(n.text, sizeof n.text, name);
  n.cls = team->short_name_class;
  return n;
}

// Takes the name from the nation, not from the team, so an Under 21 team yields plain "Scotland".
// Headlines that need the squad spell it out in their own wording.
TEXT_NAME nation_team_name(const CLUB* team) {
  TEXT_NAME n;
  const NATION* nation = team ? nation_at(team->nation) : nullptr;
  if (nation) {
    copy_field(n.text, sizeof n.text, nation->name);
    n.cls = nation->name_class;
  }
  return n;
}

// "A", "A and B", "A, B and C" with each name once.
std::string opponent_list(const std::vector<int32_t>& clubs, std::vector<TEXT_NAME>* names) {
  // Duplicates are dropped in order of first appearance, so a home and away pair against one
  // opponent names it once.
  std::vector<int32_t> seen;
  for (const int32_t c : clubs)
    if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
  std::string out;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const TEXT_NAME n = club_text_name(club_at(seen[i]));
    // One name is added per distinct club. Callers that pair names[i] with clubs[i] therefore need
    // a list without duplicates, which the raising code ensures by storing each opponent once.
    if (names) names->push_back(n);
    // With three names, the second is preceded by ", " and the last by " and ", giving "A, B and
    // C". With two, the second is also the last, giving "A and B".
    if (i > 0) out += i + 1 == seen.size() ? " and " : ", ";
    out += n.text;
  }
  return out;
}

// Skips a missing team or an empty name, so callers can pass whatever they looked up without
// testing it first.
void link_team(COMP_TEXT* text, const TEXT_NAME& n, const CLUB* team) {
  if (team && n.text[0]) text->add_link(n.text, LINK_CLUB, team->id);
}
void link_name(COMP_TEXT* text, const PersonName& n) {
  if (n.person >= 0 && n.text[0]) text->add_link(n.text, LINK_PERSON, n.person);
}

// The player's club and, on loan, the club his contract is with. A man without a club (a
// free agent called up or withdrawn) has nobody to tell.
void deliver_to_clubs(NEWS_ITEM& item, const STAFF* person) {
  const CLUB* club = club_of(person);
  if (club) news->add_for_club(&item, club);
  const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(person) : nullptr;
  const CLUB* other = contract ? club_at(contract->club) : nullptr;
  // The comparison with club keeps a player who is not on loan from being reported twice to the
  // same club.
  if (other && other != club) news->add_for_club(&item, other);
}

// Returns 0 when there is no injury manager, no person, no current injury or an injury type
// outside the table. squad_change_text reads 0 as illness, so the injury must already be on record
// when the item is raised if the text is to blame an injury.
int body_part_group(const STAFF* s) {
  const CURRENT_INJURY* injury = injury_manager && s ? injury_manager->get_current_injury(s) : nullptr;
  return injury && injury->type < INJURY_TYPES ? injury_types[injury->type].body_group : 0;
}
}  // namespace

// ---- Raising ----

namespace {
// One call-up item for the club of the run's first member: count members, the first three
// named when there are no more, the opponents named when fewer than four.
void raise_call_up_item(const CLUB* team, int b_squad, int tournament, int32_t competition,
                        const std::vector<int32_t>& opponents, const std::vector<const STAFF*>& run, int count) {
  // The run must not be empty, as its first member decides which club gets the item. Both callers
  // guarantee at least one.
  const CLUB* club = club_of(run.front());
  NEWS_ITEM item(NEWS_CALL_UPS, 0);
  item.set_param(0, team->id);
  item.set_param(1, club ? club->id : -1);
  item.set_param(2, tournament);
  item.set_param(3, competition);
  // The count covers all the members of the run, while run itself holds at most three of them. The
  // text uses this number to decide between names and "Four players from ...".
  item.set_param(4, count);
  item.set_param(5, b_squad);
  std::vector<int32_t> once;
  for (const int32_t c : opponents)
    if (std::find(once.begin(), once.end(), c) == once.end()) once.push_back(c);
  // The number of distinct opponents is stored even when it is four or more and the opponents
  // themselves are not. The text sees the high number, reads no opponent parameters and falls back
  // to "the forthcoming matches".
  item.set_param(6, static_cast<int32_t>(once.size()));
  for (std::size_t i = 0; i < once.size() && once.size() < 4; ++i) item.set_param(static_cast<int8_t>(7 + i), once[i]);
  // People take parameters 10 to 13, 14 to 17 and 18 to 21. Opponents end at 9 at the latest,
  // since no more than three are stored, so the two groups cannot overlap.
  if (count <= 3)
    for (std::size_t i = 0; i < run.size(); ++i) put_person(item, 10 + 4 * static_cast<int>(i), run[i]);
  news->add_for_club(&item, club);
}
}  // namespace

// Walks the squad slots and raises one item for each unbroken run of called-up players from the
// same human-managed club. Grouping relies on neighbours: clubs in the order A, A, B, A give three
// items, for two, one and one players. A slot that does not qualify, such as an empty one, also
// ends a run.
void NATIONAL_TEAMS::announce_call_ups(const CLUB* team, int b_squad, const FIXTURE* fixture, int32_t competition,
                                       int tournament) {
  if (!team || !news) return;
  const uint8_t flag = b_squad ? SQUAD_NATIONAL_B : SQUAD_NATIONAL;
  std::vector<int32_t> opponents;
  bool listed = false;
  std::vector<const STAFF*> run;
  int count = 0;
  auto raise = [&]() {
    if (count == 0) return;
    // The opponents are looked up when the first item is due and then reused, so a squad without
    // any human-managed player never asks for them. For a tournament the list stays empty, because
    // the text names the competition instead.
    if (!tournament && !listed && fixture) {
      opponents = list_opponents(team, fixture);
      listed = true;
    }
    raise_call_up_item(team, b_squad, tournament, competition, opponents, run, count);
  };
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
    const STAFF* s = staff_at(team->squad[k]);
    // The team's squad list holds first-team and 'B' players together, so the flag has to match
    // too. Players whose club has no human manager are left out.
    const bool member = s && s->national_team == team->id && (s->squad_flags & flag) && club_has_human_manager(club_of(s));
    // count > 0 must be tested first, because run is empty while count is 0 and run.front() needs
    // an element.
    if (member && count > 0 && s->club == run.front()->club) {
      ++count;
      // Three people are enough, since longer runs are reported by number. count still rises for
      // the fourth player and beyond.
      if (run.size() < 3) run.push_back(s);
      continue;
    }
    // The finished run is reported before run and count are cleared, and the current player then
    // starts a new run if he qualifies.
    raise();
    run.clear();
    count = 0;
    if (member) {
      run.push_back(s);
      count = 1;
    }
  }
  // A run that reaches the last slot has no following slot to end it, so it is raised here.
  raise();
}

// A call-up of one man outside a full selection. It carries no tournament, competition or
// opponents, so the body text ends with "for the forthcoming matches". His club flags and national
// team must already be set, as team and squad are read from them.
void NATIONAL_TEAMS::notify_call_up(const STAFF* person) {
  const CLUB* team = national_team_of(person);
  if (!team || !news || !club_has_human_manager(club_of(person))) return;
  const int b_squad = (person->squad_flags & SQUAD_NATIONAL_B) ? 1 : 0;
  raise_call_up_item(team, b_squad, 0, -1, {}, {person}, 1);
}

// Asks a manager to pick the squad. The numbering differs from the call-up item: opponents start
// at 8 here, not at 7, and the competition sits at 5.
void NATIONAL_TEAMS::request_squad_selection(const CLUB* team, int b_squad, const FIXTURE* fixture) {
  if (!team || !news) return;
  const bool tournament = fixture && is_international_tournament(comp_at(fixture->comp_id));
  NEWS_ITEM item(NEWS_SELECT_SQUAD, 1);
  item.set_param(0, team->id);
  item.set_param(1, b_squad);
  item.set_param(2, 0);
  item.set_param(3, tournament);
  // Opponents are gathered only for ordinary matches. A tournament squad is announced by
  // competition, and without a fixture there is nothing to list.
  std::vector<int32_t> opponents = !tournament && fixture ? list_opponents(team, fixture) : std::vector<int32_t>{};
  std::vector<int32_t> once;
  for (const int32_t c : opponents)
    if (std::find(once.begin(), once.end(), c) == once.end()) once.push_back(c);
  item.set_param(4, static_cast<int32_t>(once.size()));
  item.set_param(5, fixture ? fixture->comp_id : -1);
  // Day and year come from the fixture, or from today's date when there is none.
  item.set_param(6, fixture ? fixture->day : current_date.get_day_of_year());
  item.set_param(7, fixture ? fixture->year : current_date.get_year());
  for (std::size_t i = 0; i < once.size() && once.size() < 4; ++i) item.set_param(static_cast<int8_t>(8 + i), once[i]);
  const STAFF* manager = manager_of(team);
  // An Under 21 team without a manager of its own falls back on the manager of the nation's first
  // team. If he is missing too, no item is added.
  if (!manager) manager = manager_of(club_at(first_national_team_index(team->nation)));
  if (manager) news->add_for_manager(&item, manager);
}

// Tells the player's clubs that he has left the squad. The part of the body is looked up now and
// stored, so the text keeps its reason after the injury has healed.
void NATIONAL_TEAMS::report_withdrawal(const STAFF* person, int32_t nation, int squad) {
  if (!person || !news) return;
  NEWS_ITEM item(NEWS_WITHDRAWAL, 0);
  put_person(item, 0, person);
  item.set_param(4, team_of(nation, squad));
  item.set_param(5, squad == 1);
  item.set_param(6, body_part_group(person));
  deliver_to_clubs(item, person);
}

// Uses the withdrawal's numbering for the person, team and B flag, but stores no body part, since
// the replacement wording gives no reason.
void NATIONAL_TEAMS::report_replacement(const STAFF* person, int32_t nation, int squad) {
  if (!person || !news) return;
  NEWS_ITEM item(NEWS_REPLACEMENT, 0);
  put_person(item, 0, person);
  item.set_param(4, team_of(nation, squad));
  item.set_param(5, squad == 1);
  deliver_to_clubs(item, person);
}

// Tells the human in charge that a man has dropped out and another must be chosen. Besides what
// the text needs, the item carries the present squad size, the group asked for, the squad and the
// nation in parameters 8 to 11.
void NATIONAL_TEAMS::request_replacement(const STAFF* person, int32_t nation, int squad, int group) {
  if (!person || !news) return;
  const CLUB* team = club_at(team_of(nation, squad));
  NEWS_ITEM item(NEWS_REPLACEMENT_REQUEST, 1);
  put_person(item, 0, person);
  item.set_param(4, team ? team->id : -1);
  item.set_param(5, squad == 1);
  item.set_param(6, body_part_group(person));
  item.set_param(7, 0);
  int members = 0;
  // Only the 'B' squad has its own flag. The Under 21 squad uses SQUAD_NATIONAL like the first
  // team and is told apart by its team index.
  const uint8_t flag = squad == 1 ? SQUAD_NATIONAL_B : SQUAD_NATIONAL;
  if (team)
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (const STAFF* s = staff_at(team->squad[k]); s && s->national_team == team->id && (s->squad_flags & flag)) ++members;
  item.set_param(8, members);
  item.set_param(9, group);
  item.set_param(10, squad);
  item.set_param(11, nation);
  STAFF* human = nullptr;
  // The team's own human manager comes first, then the human in charge of the nation's first team,
  // which matters for an Under 21 squad. If neither exists the item is dropped. The test on human
  // is needed because the pointer is used right after.
  if (team && is_human_managed_club(team, 0, 1, &human, nullptr) && human) {
    news->add_for_manager(&item, human);
  } else if (const CLUB* first = club_at(first_national_team_index(nation));
             first && is_human_managed_club(first, 0, 1, &human, nullptr) && human) {
    news->add_for_manager(&item, human);
  }
}

namespace {
// Stored after the players' name blocks to show that a wording choice and the flags follow it.
// match_report_text looks for it at the same place, and if it is absent uses choice 0, no flags
// and the general report line.
constexpr int32_t kReportMarker = 270569;

// Packs a player's match into bits: 1 one missed penalty, 2 one goal, 4 sent off, 8 two goals, 16
// man of the match, 32 three goals, 64 four to eight goals. Two goals and a red card give 8 + 4 =
// 12. The bit values also serve as a ranking, since report_match_to_clubs sorts by the whole
// number, so changing them changes who is named first.
uint32_t result_flags(const TEAM_SHEET_ENTRY& e, int32_t man_of_match) {
  uint32_t f = 0;
  // Exactly one miss counts. A player who missed two penalties gets no bit for it.
  if (e.penalties_taken - e.penalties_scored == 1) f |= 1;
  switch (e.goals) {
    case 0: break;
    case 1: f |= 2; break;
    case 2: f |= 8; break;
    case 3: f |= 32; break;
    default:
      // Nine goals or more set no goal bit at all.
      if (e.goals <= 8) f |= 64;
      break;
  }
  if (e.red_cards) f |= 4;
  if (man_of_match >= 0 && e.player == man_of_match) f |= 16;
  return f;
}
}  // namespace

// Raises one report per club for the players it had in an international. The entries are indexes
// into the team sheet of the given side, and captain is a person index, negative when there is
// none.
void NATIONAL_TEAMS::report_match_to_clubs(const CLUB* team, const FIXTURE* fixture, const MATCH_RECORD* record,
                                           int32_t captain, const std::vector<int>& entries, int side) {
  if (!team || !fixture || !record || !news) return;
  struct Player {
    TEAM_SHEET_ENTRY entry;
    const STAFF* person;
    uint32_t flags;
  };
  std::vector<Player> players;
  for (const int e : entries) {
    const TEAM_SHEET_ENTRY entry = record->sheets[side].entries[e];
    const STAFF* s = staff_at(entry.person);
    // Players without a valid club are dropped here, so the club lookup at delivery below always
    // finds one.
    if (s && club_at(s->club)) players.push_back({entry, s, result_flags(entry, record->man_of_match)});
  }
  // Sorting by club brings each club's players together for the loop below. The sort is stable, so
  // within a club they stay in the order of entries.
  std::stable_sort(players.begin(), players.end(), [](const Player& a, const Player& b) {
    const int32_t x = a.person->club, y = b.person->club;
    return x < y;
  });
  for (std::size_t i = 0; i < players.size();) {
    std::size_t j = i;
    const int32_t club = players[i].person->club;
    while (j < players.size() && players[j].person->club == club) ++j;
    // No more than four players are stored, while count keeps the full number. Six men from one
    // club give count 6 and four name blocks.
    std::vector<Player> kept(players.begin() + static_cast<std::ptrdiff_t>(i),
                             players.begin() + static_cast<std::ptrdiff_t>(std::min(j, i + 4)));
    const int count = static_cast<int>(j - i);
    // Moves the captain to the front and shifts those before him by one: A, B, C with C as captain
    // becomes C, A, B. match_report_text relies on this, as it compares only the first player with
    // the captain.
    for (std::size_t k = 0; k < kept.size(); ++k)
      if (kept[k].person->id == captain && k > 0) std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(k), kept.begin() + static_cast<std::ptrdiff_t>(k + 1));
    // The first place is left alone and the rest are ordered by flags, highest first, so a
    // hat-trick (32) goes before a lone goal (2). With two players there is only one after the
    // first, so nothing needs sorting.
    if (count > 2)
      std::stable_sort(kept.begin() + 1, kept.end(), [](const Player& a, const Player& b) { return a.flags > b.flags; });
    NEWS_ITEM item(NEWS_INTERNATIONAL_REPORT, 0);
    int at = 0;
    RECORD_MATCH match{};
    make_match_record(fixture, team, &match);
    // Packing starts at parameter 0 and moves at past what it wrote. From here on the order is
    // fixed: captain, count, club, players, marker, choice, flags.
    pack_match_record(&match, &item, &at);
    // The captain is passed on only in the report to his own club. His block takes four parameters
    // either way, so the later ones do not shift.
    const STAFF* cap = captain >= 0 && staff_at(captain) && staff_at(captain)->club == club ? staff_at(captain) : nullptr;
    put_person(item, at, cap);
    at += 4;
    item.set_param(static_cast<int8_t>(at++), count);
    item.set_param(static_cast<int8_t>(at++), club);
    for (const Player& p : kept) {
      put_person(item, at, p.person);
      at += 4;
    }
    item.set_param(static_cast<int8_t>(at++), kReportMarker);
    item.set_param(static_cast<int8_t>(at++), static_cast<int32_t>(get_random(2)));
    // The flags follow the order of kept after its reordering, so flag i belongs to name block i.
    for (const Player& p : kept) item.set_param(static_cast<int8_t>(at++), static_cast<int32_t>(p.flags));
    news->add_for_club(&item, club_at(club));
    i = j;
  }
}

// Empties the list of the day's qualifiers, one competition at a time, and raises one item for
// each.
void NATIONAL_TEAMS::announce_qualifiers() {
  while (!competition_entries_.empty()) {
    const int32_t comp = competition_entries_.front().competition;
    std::vector<int32_t> teams;
    // The predicate both collects the team and marks its entry for removal. The front entry always
    // matches its own competition, so every pass shortens the list and the loop ends.
    std::erase_if(competition_entries_, [&](const QUALIFIER& q) {
      if (q.competition != comp) return false;
      teams.push_back(q.team);
      return true;
    });
    // The best-known teams come first, because the texts give the first team the leading place. A
    // team that cannot be found counts as reputation 0.
    std::stable_sort(teams.begin(), teams.end(), [](int32_t a, int32_t b) {
      const CLUB* x = club_at(a);
      const CLUB* y = club_at(b);
      return (x ? x->reputation : 0) > (y ? y->reputation : 0);
    });
    // Cutting comes after sorting, so the teams of lowest reputation are lost, and before the
    // count is stored, so parameter 1 agrees with the teams that follow.
    if (teams.size() > static_cast<std::size_t>(QUALIFIERS_MOST)) teams.resize(QUALIFIERS_MOST);
    // Without a news store the entries have already been removed, so nothing is left over for a
    // later call.
    if (!news) continue;
    NEWS_ITEM item(NEWS_QUALIFIERS, 0);
    item.set_param(0, comp);
    item.set_param(1, static_cast<int32_t>(teams.size()));
    // Parameter 2 picks the headline and parameter 3 the body wording.
    item.set_param(2, static_cast<int32_t>(get_random(4)));
    item.set_param(3, static_cast<int32_t>(get_random(2)));
    int32_t host = -1, cohost = -1;
    if (host_country) host_country->get_hosts(comp, &host, &cohost);
    item.set_param(4, host);
    item.set_param(5, cohost);
    item.set_param(6, current_date.get_year());
    for (std::size_t i = 0; i < teams.size(); ++i) item.set_param(static_cast<int8_t>(7 + i), teams[i]);
    // The first test keeps a negative, unset index from matching a competition. News of the
    // European championship goes to that continent and other competitions are announced to all.
    if (idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP >= 0 && comp == idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP)
      news->add_for_continent(&item, continent_at(idx::EUROPE));
    else
      news->add_for_all(&item);
  }
}

// ---- Texts ----

int NATIONAL_TEAMS::call_up_news_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  // Text methods return 0 when they cannot work with their arguments and 1 when they are done.
  if (!job_texts::text_args(item, text, kSource, __LINE__)) return 0;
  const CLUB* team = club_at(item->get_param(0));
  const CLUB* club = club_at(item->get_param(1));
  const bool tournament = item->get_param(2) != 0;
  const COMP_RECORD* comp = comp_at(item->get_param(3));
  const int players = item->get_param(4);
  const int b = item->get_param(5);
  const int opponents = item->get_param(6);
  const TEXT_NAME nation = nation_team_name(team), squad = squad_team_name(team, b), club_n = club_text_name(club);
  const TEXT_NAME comp_n = comp_text_name(comp, true);
  PersonName names[3];
  // The name blocks are read only for three players or fewer, as the raiser stores none for a
  // larger group. The headline and the body ask for different name styles.
  for (int i = 0; i < 3 && i < players && players <= 3; ++i) names[i] = person_name(item, 10 + 4 * i, body ? 1 : 5);
  char out[800] = "";
  const int nc = nation.cls, sc = squad.cls, cc = club_n.cls, kc = comp_n.cls;
  if (!body) {
    // The B flag is tested first because the 'B' squad shares the first team's record. Kind 2 is
    // the Under 21 team, and the headline must name the squad since nation.text does not.
    const int kind = b ? 1 : (team && is_second_national_team(team)) ? 2 : 0;
    static constexpr const char* kOne[3] = {
        "<%s - Player Name(e.g.Thornbury)> selected in {}<%s - Nation Name(e.g.Scotland)>{} squad",
        "<%s - Player Name(e.g.Thornbury)> selected in {}<%s - Nation Name(e.g.Scotland)>{} 'B' squad",
        "<%s - Player Name(e.g.Thornbury)> selected in {}<%s - Nation Name(e.g.Scotland)>{} Under 21 squad"};
    static constexpr const char* kMore[3] = {
        "{}<%s - Club Name(e.g.Falkirk)>{} players selected in {}<%s - Nation Name(e.g.Scotland)>{} squad",
        "{}<%s - Club Name(e.g.Falkirk)>{} players selected in {}<%s - Nation Name(e.g.Scotland)>{} 'B' squad",
        "{}<%s - Club Name(e.g.Falkirk)>{} players selected in {}<%s - Nation Name(e.g.Scotland)>{} Under 21 squad"};
    // In format_text calls the arguments for all the {} marks come first, in order, and the values
    // for the <...> marks follow. That is why nc, nc, kc, kc stand before the two names.
    if (tournament)
      format_text(out, sizeof out, "{}<%s - Nation Name(e.g.Scotland)>{} squad chosen for {}<%s - Competition Name(e.g.World Cup)>{}",
                  nc, nc, kc, kc, nation.text, comp_n.text);
    else if (players == 1)
      format_text(out, sizeof out, kOne[kind], nc, nc, names[0].text, nation.text);
    else
      format_text(out, sizeof out, kMore[kind], cc, cc, nc, nc, club_n.text, nation.text);
    text->set_text(out);
    if (players == 1) link_name(text, names[0]);
    // The link uses the nation's plain name, because that is what the headline prints. The body
    // links the squad name unless it is about a tournament.
    link_team(text, nation, team);
    return 1;
  }
  // Who: one to three names, or the number in words.
  char who[400] = "";
  char number[80] = "";
  number_in_words(players, number, sizeof number, 0);
  if (players == 1)
    format_text(who, sizeof who, "<%s - Player Name(e.g.Stuart Kellaway)> has been", names[0].text);
  else if (players == 2)
    format_text(who, sizeof who, "<%s - Player Name 1(e.g.Stuart Kellaway)> and <%s - Player Name 2(e.g.Brian Haldane)> have been",
                names[0].text, names[1].text);
  else if (players == 3)
    format_text(who, sizeof who, "<%s - Player Name 1(e.g.Stuart Kellaway)>, <%s - Player Name 2(e.g.Stuart McKerral)> and <%s - Player Name 3(e.g.Brian Haldane)> have been",
                names[0].text, names[1].text, names[2].text);
  else
    format_text(who, sizeof who, "<%s - Number(e.g.Four)> players from {}<%s - Club Name(e.g.Falkirk)>{} have been", cc, cc,
                number, club_n.text);
  // Four or more opponents were counted but not stored, so nothing may be read for them.
  std::vector<int32_t> clubs;
  for (int i = 0; i < opponents && opponents < 4; ++i) clubs.push_back(item->get_param(static_cast<int8_t>(7 + i)));
  std::vector<TEXT_NAME> opp_names;
  const std::string list = opponent_list(clubs, &opp_names);
  // The second half of the sentence depends on what is known: the tournament, one opponent, two or
  // three opponents, or none worth listing.
  char rest[500] = "";
  if (tournament)
    format_text(rest, sizeof rest, " selected in the {}<%s - Nation Name(e.g.Scotland)>{} squad for the {}<%s - Competition name(e.g.World Cup>{}.",
                nc, nc, kc, kc, nation.text, comp_n.text);
  else if (opponents == 1 && !opp_names.empty())
    format_text(rest, sizeof rest, " called up to the {}<%s - Nation Name(e.g.Scotland)>{} squad for the match against {}<%s - Nation Name 2(e.g.Holland)>{}.",
                sc, sc, opp_names[0].cls, opp_names[0].cls, squad.text, opp_names[0].text);
  else if (opponents >= 2 && opponents <= 3)
    format_text(rest, sizeof rest, " called up to the {}<%s - Nation Name(e.g.Scotland)>{} squad for the matches against <%s - Nation List(e.g.Holland and Belgium)>.",
                sc, sc, squad.text, list.c_str());
  else
    format_text(rest, sizeof rest, " called up to the {}<%s - Nation Name(e.g.Scotland)>{} squad for the forthcoming matches.", sc,
                sc, squad.text);
  std::snprintf(out, sizeof out, "%s%s", who, rest);
  // A sentence that opens with the number in words needs a capital, so "four players" becomes
  // "Four players". Shorter groups start with a person's name and are left as they are.
  if (players >= 4 && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  text->set_text(out);
  for (int i = 0; i < 3 && i < players && players <= 3; ++i) link_name(text, names[i]);
  if (players >= 4) link_team(text, club_n, club);
  link_team(text, tournament ? nation : squad, team);
  if (tournament && comp) text->add_link(comp_n.text, LINK_COMPETITION, comp->id);
  // opp_names[i] and clubs[i] belong together because the stored opponents are already distinct.
  for (std::size_t i = 0; i < opp_names.size(); ++i) link_team(text, opp_names[i], club_at(clubs[i]));
  return 1;
}

int NATIONAL_TEAMS::selection_request_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!job_texts::text_args(item, text, kSource, __LINE__)) return 0;
  const CLUB* team = club_at(item->get_param(0));
  const int b = item->get_param(1);
  const bool tournament = item->get_param(3) != 0;
  const int opponents = item->get_param(4);
  const COMP_RECORD* comp = comp_at(item->get_param(5));
  const TEXT_NAME squad = squad_team_name(team, b), comp_n = comp_text_name(comp, true);
  const int sc = squad.cls;
  char out[600] = "";
  std::vector<int32_t> clubs;
  // Reads the opponents from 8 on, where request_squad_selection puts them, and again only when
  // fewer than four were counted.
  for (int i = 0; i < opponents && opponents < 4; ++i) clubs.push_back(item->get_param(static_cast<int8_t>(8 + i)));
  std::vector<TEXT_NAME> opp_names;
  const std::string list = opponent_list(clubs, &opp_names);
  if (!body)
    format_text(out, sizeof out, "{}<%s - Nation Name(e.g.Scotland)>{} squad to be decided", sc, sc, squad.text);
  else if (tournament)
    format_text(out, sizeof out, "You have been requested to select a {}<%s - Nation Name 1(e.g.Scotland)>{} squad for the {}<%s - Competition(e.g.World Cup>{} finals.",
                sc, sc, comp_n.cls, comp_n.cls, squad.text, comp_n.text);
  else if (opponents == 1 && !opp_names.empty())
    format_text(out, sizeof out, "You have been requested to select a {}<%s - Nation Name 1(e.g.Scotland)>{} squad for the match against {}<%s - Nation Name 2(e.g.Holland)>{}.",
                sc, sc, opp_names[0].cls, opp_names[0].cls, squad.text, opp_names[0].text);
  else if (opponents >= 2 && opponents <= 3)
    format_text(out, sizeof out, "You have been requested to select a {}<%s - Nation Name 1(e.g.Scotland)>{} squad for the matches against <%s - Nation List(e.g.Holland and Belgium)>.",
                sc, sc, squad.text, list.c_str());
  else
    format_text(out, sizeof out, "You have been requested to select a {}<%s - Nation Name 1(e.g.Scotland)>{} squad for the forthcoming matches.",
                sc, sc, squad.text);
  text->set_text(out);
  link_team(text, squad, team);
  if (body && tournament && comp) text->add_link(comp_n.text, LINK_COMPETITION, comp->id);
  // body stands in the loop condition because the headline names no opponents and so gets no links
  // to them.
  for (std::size_t i = 0; body && i < opp_names.size(); ++i) link_team(text, opp_names[i], club_at(clubs[i]));
  return 1;
}

namespace {
// Types 32 to 34: who left or joined which squad.
int squad_change_text(const NEWS_ITEM* item, int body, COMP_TEXT* text, int32_t type) {
  if (!job_texts::text_args(item, text, kSource, __LINE__)) return 0;
  // Withdrawals, replacements and replacement requests share parameters 0 to 5, which lets one
  // function serve all three.
  const PersonName name = person_name(item, 0, body ? 1 : 5);
  const CLUB* team = club_at(item->get_param(4));
  const int b = item->get_param(5);
  const TEXT_NAME nation = nation_team_name(team), squad = squad_team_name(team, b);
  const int nc = nation.cls, sc = squad.cls;
  // Body group 0 stands for illness. A replacement item has no parameter 6, but its wording never
  // uses this value.
  const bool illness = item->get_param(6) == 0;
  char out[600] = "";
  if (!body && type == NEWS_REPLACEMENT)
    format_text(out, sizeof out, "<%s - Player(e.g.Stuart Kellaway)> brought in to {}<%s - Nation(e.g.Scotland)>{} squad", nc, nc,
                name.text, nation.text);
  else if (!body)
    format_text(out, sizeof out, "<%s - Player(e.g.Stuart Kellaway)> removed from {}<%s - Nation(e.g.Scotland)>{} squad", nc, nc,
                name.text, nation.text);
  else if (type == NEWS_REPLACEMENT)
    format_text(out, sizeof out, "<%s - Player(e.g.Stuart Kellaway)> has been called up to the {}<%s - Squad(e.g.Scotland Under 21)>{} squad.",
                sc, sc, name.text, squad.text);
  else {
    // The first index says whether a replacement must be chosen, the second whether it was
    // illness. A request raised for an injured man takes row 1, column 0: "because of injury. A
    // replacement player must be called up instead."
    static constexpr const char* kRemoved[2][2] = {
        {"<%s - Player(e.g.Stuart Kellaway)> has been removed from the {}<%s - Squad(e.g.Scotland Under 21)>{} squad because of injury.",
         "<%s - Player(e.g.Stuart Kellaway)> has been removed from the {}<%s - Squad(e.g.Scotland Under 21)>{} squad because of illness."},
        {"<%s - Player(e.g.Stuart Kellaway)> has been removed from the {}<%s - Squad(e.g.Scotland Under 21)>{} squad because of injury. A replacement player must be called up instead.",
         "<%s - Player(e.g.Stuart Kellaway)> has been removed from the {}<%s - Squad(e.g.Scotland Under 21)>{} squad because of illness. A replacement player must be called up instead."}};
    format_text(out, sizeof out, kRemoved[type == NEWS_REPLACEMENT_REQUEST ? 1 : 0][illness ? 1 : 0], sc, sc, name.text,
                squad.text);
  }
  text->set_text(out);
  link_name(text, name);
  // The headline prints the nation and the body the squad, so the link follows whichever was used.
  link_team(text, body ? squad : nation, team);
  return 1;
}
}  // namespace

int NATIONAL_TEAMS::withdrawal_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  return squad_change_text(item, body, text, NEWS_WITHDRAWAL);
}
int NATIONAL_TEAMS::replacement_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  return squad_change_text(item, body, text, NEWS_REPLACEMENT);
}
int NATIONAL_TEAMS::replacement_request_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  return squad_change_text(item, body, text, NEWS_REPLACEMENT_REQUEST);
}

// ---- The international match report ----

namespace {
// Tests the flags from result_flags against a numbered condition. The order is a priority: pairs
// such as four goals with a red card come before the plain feat, and 11 holds for everybody. Flags
// 18, man of the match with one goal, fail 0 to 5 and meet 6.
bool meets(int condition, uint32_t f) {
  switch (condition) {
    case 0: return (f & 64) && (f & 4);
    case 1: return (f & 16) && (f & 4);
    case 2: return f & 64;
    case 3: return (f & 32) && (f & 4);
    case 4: return f & 32;
    case 5: return f & 8;
    case 6: return (f & 16) && (f & 2);
    case 7: return f & 16;
    case 8: return f & 2;
    case 9: return f & 4;
    case 10: return f & 1;
    default: return true;
  }
}

// The line of the branch for the flags: the first condition the branch answers decides,
// the choice picks between two wordings.
int pick_report_line(int branch, uint32_t flags, int choice, bool marked) {
  // Returns an index into report_lines(), or -1 if the branch has no usable line. Flags 12, two
  // goals and a red card, first meet condition 5. If the branch has no line for it, the search
  // goes on to 9, the red card, and finally to 11.
  const std::span<const REPORT_LINE> lines = report_lines();
  // An unmarked item has no flags to judge by, so only the general condition 11 is tried.
  for (int condition = marked ? 0 : 11; condition <= 11; ++condition) {
    if (!meets(condition, marked ? flags : 0)) continue;
    int found = -1, count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].branch == branch && lines[i].condition == condition) {
        ++count;
        // The first line found stands in until one with the wanted choice turns up, so a condition
        // with a single wording works for either choice.
        if (found < 0 || lines[i].choice == choice) found = static_cast<int>(i);
      }
    if (count > 0) return found;
  }
  return -1;
}

// Joins names like opponent_list but keeps duplicates, as two players may share a name.
std::string joined_names(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}
}  // namespace

// Rebuilds a club's report by walking the item with at in the same order in which
// report_match_to_clubs filled it. Every step must match, or all later values are read from the
// wrong place.
int NATIONAL_TEAMS::match_report_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!job_texts::text_args(item, text, kSource, __LINE__)) return 0;
  int at = 0;
  RECORD_MATCH match{};
  if (!unpack_match_record(item, &at, &match)) return 0;
  const PersonName captain = person_name(item, at, 1);
  at += 4;
  const int count = item->get_param(static_cast<int8_t>(at++));
  const CLUB* club = club_at(item->get_param(static_cast<int8_t>(at++)));
  // The same limit of four as when the item was raised. It sets how many blocks to step over, so
  // it must agree with the number stored.
  const int kept = std::clamp(count, 0, 4);
  PersonName full[4], short_names[4];
  for (int i = 0; i < kept; ++i) {
    // Both styles are fetched because the report line is given the full and the short name, and
    // both are linked below.
    full[i] = person_name(item, at + 4 * i, 1);
    short_names[i] = person_name(item, at + 4 * i, 5);
  }
  at += 4 * kept;
  const bool marked = item->get_param(static_cast<int8_t>(at)) == kReportMarker;
  const int choice = marked ? item->get_param(static_cast<int8_t>(at + 1)) : 0;
  uint32_t flags[4] = {};
  for (int i = 0; marked && i < kept; ++i) flags[i] = static_cast<uint32_t>(item->get_param(static_cast<int8_t>(at + 2 + i)));
  // Comparing the first player is enough, since the raiser puts the captain at the front.
  const bool captain_here = captain.person >= 0 && kept > 0 && full[0].person == captain.person;

  const CLUB* team = club_at(match.club);
  const CLUB* opponent = club_at(match.opponent);
  // The item stores no B flag, so the competition shows whether the two teams are 'B' squads.
  const bool b = idx::_B__INTERNATIONAL >= 0 && match.competition == idx::_B__INTERNATIONAL;
  const TEXT_NAME nation = squad_team_name(team, b), opp = squad_team_name(opponent, b), club_n = club_text_name(club);
  char out[1200] = "";
  if (!body) {
    if (count == 1)
      format_text(out, sizeof out, "<%s - Player Name(e.g.Thornbury)> selected for {}<%s - Nation(e.g.England)>{} match",
                  nation.cls, nation.cls, short_names[0].text, nation.text);
    else
      format_text(out, sizeof out, "{}<%s - Club Name(e.g.Falkirk)>{} players selected in {}<%s - Nation(e.g.England)>{} match",
                  club_n.cls, club_n.cls, nation.cls, nation.cls, club_n.text, nation.text);
    text->set_text(out);
    if (count == 1) link_name(text, short_names[0]);
    link_team(text, club_n, club);
    link_team(text, nation, team);
    return 1;
  }
  // 0 is a win, 1 a draw and 2 a defeat. The number picks the words in kOver and, with 3 added
  // when the captain is at this club, the branch of report lines.
  const int result = match.goals_for > match.goals_against ? 0 : match.goals_for == match.goals_against ? 1 : 2;
  char score[32] = "";
  // The higher figure comes first whoever won. A 1-3 defeat reads "3-1" and "defeat by" tells
  // which way it went.
  format_text(score, sizeof score, "<%d - goals 1(e.g.2)>-<%d - goals 2(e.g.1)>", std::max(+match.goals_for, +match.goals_against),
              std::min(+match.goals_for, +match.goals_against));
  char fixture[160] = "";
  comp_stage_round_name(comp_at(match.competition), match.stage, match.round_code, 1, fixture, sizeof fixture);
  // The name stands in the middle of a sentence, so "Friendly" loses its capital. Other round
  // names keep theirs.
  if (std::strcmp(fixture, "Friendly") == 0) fixture[0] = 'f';
  REPORT_WORDS w;
  w.club = club_n.text, w.club_cls = club_n.cls;
  w.nation = nation.text, w.nation_cls = nation.cls;
  w.opponent = opp.text, w.opponent_cls = opp.cls;
  w.score = score, w.fixture = fixture;
  static constexpr const char* kOver[3] = {"win over", "draw with", "defeat by"};
  auto also = [&](int i) {
    // A player shone if he scored up to eight goals or was man of the match, and his team won. A
    // red card or a missed penalty alone does not count, and after a draw or defeat he merely
    // "also played".
    const bool shone = (flags[i] & (2 | 8 | 16 | 32 | 64)) && result == 0;
    char line[300] = "";
    format_text(line, sizeof line,
                shone ? "\n\n<%s - Player Name(e.g.Garth Penrose)> also shone in the match."
                      : "\n\n<%s - Player Name(e.g.Garth Penrose)> also played in the match.",
                full[i].text);
    return std::string(line);
  };
  std::string whole;
  // Without the captain, more than four players are reported by number alone, as not all their
  // names are stored.
  if (!captain_here && count > 4) {
    char number[80] = "";
    std::snprintf(number, sizeof number, "%d", count);
    std::string tmpl = std::string("<%s - Number(e.g.4)> {}<%s - Club Name(e.g.Newcastle)>{} players played in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} ") +
                       kOver[result] + " {}<%s - Nation(e.g.Scotland)>{}.";
    format_text(out, sizeof out, tmpl.c_str(), w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls,
                w.fixture_cls, w.opponent_cls, w.opponent_cls, number, w.club, w.nation, w.score, w.fixture, w.opponent);
    whole = out;
  } else if (!captain_here && (kept >= 3 || (kept == 2 && flags[0] == 0))) {
    // Three or four players are simply listed, and so are two when the first did nothing of note.
    // If the first of two has a flag, he gets a report line of his own instead.
    std::vector<std::string> names;
    for (int i = 0; i < kept; ++i) names.push_back(full[i].text);
    const std::string list = joined_names(names);
    std::string tmpl = std::string("{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player List(e.g.Lee Thornbury and Garth Penrose)> played in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} ") +
                       kOver[result] + " {}<%s - Nation(e.g.Scotland)>{}.";
    format_text(out, sizeof out, tmpl.c_str(), w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls,
                w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, list.c_str(), w.nation, w.score, w.fixture, w.opponent);
    whole = out;
  } else if (kept > 0) {
    w.player = full[0].text, w.short_name = short_names[0].text;
    // Branches 0 to 2 are for a club without the captain and 3 to 5 for the captain's club. A
    // captain whose team drew gives 3 + 1 = 4.
    const int line = pick_report_line((captain_here ? 3 : 0) + result, flags[0], choice, marked);
    write_report_line(line, w, out, sizeof out);
    whole = out;
    // The second man gets a sentence of his own, whether or not the first is the captain.
    if (kept == 2) {
      whole += also(1);
    } else if (captain_here && kept >= 3 && count <= 4) {
      std::vector<std::string> names;
      // Starts at 1 because the captain already has the report line.
      for (int i = 1; i < kept; ++i) names.push_back(full[i].text);
      char line2[400] = "";
      format_text(line2, sizeof line2, "\n\n<%s - Player List(e.g.Garth Penrose and Phil Marchant)> also played in the match.",
                  joined_names(names).c_str());
      whole += line2;
    } else if (captain_here && count > 4) {
      char line2[300] = "";
      format_text(line2, sizeof line2, "\n\n<%d - Number(e.g.4)> other {}<%s - Club Name(e.g.Newcastle)>{} players also played in the match.",
                  club_n.cls, club_n.cls, count, club_n.text);
      whole += line2;
    }
  }
  text->set_text(whole.c_str());
  for (int i = 0; i < kept; ++i) {
    // Which of the two name forms was printed depends on the report line, so links are added for
    // both.
    link_name(text, full[i]);
    link_name(text, short_names[i]);
  }
  link_team(text, club_n, club);
  link_team(text, nation, team);
  link_team(text, opp, opponent);
  // The score opens the match while the statistics store still holds it.
  if (match_stats_store && match_stats_store->is_match_of(match.stored_match, match.club, match.opponent,
                                                          static_cast<int16_t>(match.date.get_day_of_year()),
                                                          static_cast<int16_t>(match.date.get_year())))
    text->add_link(score, LINK_MATCH, match.stored_match);
  return 1;
}

// ---- The day's qualifiers ----

int NATIONAL_TEAMS::qualifiers_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!job_texts::text_args(item, text, kSource, __LINE__)) return 0;
  const COMP_RECORD* comp = comp_at(item->get_param(0));
  // Limits the count to what the raiser can have stored, so no parameter beyond the teams is read.
  const int n = std::clamp(item->get_param(1), 0, QUALIFIERS_MOST);
  const int title_choice = item->get_param(2), body_choice = item->get_param(3);
  const NATION* host = nation_at(item->get_param(4));
  const NATION* cohost = nation_at(item->get_param(5));
  const int year = item->get_param(6);
  // With no teams there is nothing to write and the text is left untouched. Past this point
  // names[0] exists.
  if (n == 0) return 1;
  std::vector<const CLUB*> teams;
  std::vector<TEXT_NAME> names;
  for (int i = 0; i < n; ++i) {
    teams.push_back(club_at(item->get_param(static_cast<int8_t>(7 + i))));
    names.push_back(club_text_name(teams.back()));
  }
  const TEXT_NAME comp_n = comp_text_name(comp, true);
  TEXT_NAME host_n, cohost_n;
  if (host) copy_field(host_n.text, sizeof host_n.text, host->name), host_n.cls = host->name_class;
  if (cohost) copy_field(cohost_n.text, sizeof cohost_n.text, cohost->name), cohost_n.cls = cohost->name_class;
  const bool two_hosts = cohost != nullptr;
  char number[80] = "";
  number_in_words(n, number, sizeof number, 0);
  // The list: every team up to three; from four on the teams after the first, up to five.
  std::vector<std::string> listed;
  // Three teams give names 0 to 2. Eight teams give names 1 to 5, as the first is named separately
  // and two are left out.
  for (int i = n >= 4 ? 1 : 0; i < n && static_cast<int>(listed.size()) < (n >= 4 ? 5 : 3); ++i) listed.push_back(names[i].text);
  const std::string list = joined_names(listed);
  // The raiser sorted by reputation, so this is the best-known team.
  const TEXT_NAME& t1 = names[0];
  char out[900] = "";
  if (!body) {
    // Choice 1 needs no team and choice 2 names the host, unless there are two, when it gives the
    // year instead. Choice 0 depends on how many teams qualified: one, two, or a number in words.
    if (title_choice == 1)
      format_text(out, sizeof out, "{}<%s - Competition Name eg World Cup>{} <%d - year eg 2002> qualifiers", comp_n.cls,
                  comp_n.cls, comp_n.text, year);
    else if (title_choice == 2 && !two_hosts)
      format_text(out, sizeof out, "{}<%s - Nation eg England>{} head for {}<%s - Host Country eg Australia>{} <%d - year eg 2002>",
                  t1.cls, t1.cls, host_n.cls, host_n.cls, t1.text, host_n.text, year);
    else if (title_choice == 2)
      format_text(out, sizeof out, "{}<%s - Nation eg England>{} ready for <%d - year eg 2002>", t1.cls, t1.cls, t1.text, year);
    else if (title_choice == 3)
      format_text(out, sizeof out, "{}<%s - Nation eg England>{} lead qualifiers for <%d - year eg 2002>", t1.cls, t1.cls,
                  t1.text, year);
    else if (n == 1)
      format_text(out, sizeof out, "{}<%s - Nation eg England>{} qualify for <%d - year eg 2000> finals", t1.cls, t1.cls,
                  t1.text, year);
    else if (n == 2)
      format_text(out, sizeof out, "{}<%s - Nation eg England>{} and {}<%s - Nation eg Scotland>{} qualify for finals", t1.cls,
                  t1.cls, names[1].cls, names[1].cls, t1.text, names[1].text);
    else
      format_text(out, sizeof out, "<%s - Number eg Four> countries qualify for <%d - year eg 2000>", number, year);
  } else {
    // The host part ends the first sentence.
    char hosts[200] = "";
    if (two_hosts)
      format_text(hosts, sizeof hosts, "{}<%s - Nation Name eg Australia>{} and {}<%s - Nation Name eg New Zealand>{}", host_n.cls,
                  host_n.cls, cohost_n.cls, cohost_n.cls, host_n.text, cohost_n.text);
    else
      format_text(hosts, sizeof hosts, "{}<%s - Nation Name eg Australia>{}", host_n.cls, host_n.cls, host_n.text);
    // The class has to belong to the first name in the list, which is names[1] from four teams on
    // because names[0] is printed apart.
    const int lc = n >= 4 ? names[1].cls : t1.cls;
    if (body_choice == 1) {
      if (n == 1)
        format_text(out, sizeof out, "{}<%s - team eg England>{} are the latest country to have qualified for the forthcoming <%d - year eg 2004> {}<%s - Comp Name eg World Cup>{} in <%s>.",
                    t1.cls, t1.cls, comp_n.cls, comp_n.cls, t1.text, year, comp_n.text, hosts);
      else if (n <= 3)
        format_text(out, sizeof out, "{}<%s - list of teams eg England, Scotland and Wales> are the latest countries to have qualified for the forthcoming <%d - year eg 2004> {}<%s - Comp Name eg World Cup>{} in <%s>.",
                    lc, comp_n.cls, comp_n.cls, list.c_str(), year, comp_n.text, hosts);
      else
        format_text(out, sizeof out,
                    n <= 6 ? "{}<%s Nation eg Italy>{} are among the latest nations to have qualified for the <%d - year eg 2004> {}<%s - Comp Name eg World Cup>{} in <%s>.\n\nThe other teams to make it through were {}<%s - list of teams eg England, Scotland and Wales>."
                    : two_hosts ? "{}<%s Nation eg Italy>{} are among the latest nations to have qualified for the <%d - year eg 2004> {}<%s - Comp Name eg World Cup>{} in <%s>.\n\nAmongst the other teams to make it through were {}<%s - list of teams eg England, Scotland and Wales>."
                                : "{}<%s Nation eg Italy>{} are among the latest nations to have qualified for the <%d - year eg 2004> {}<%s - Comp Name eg World Cup>{} in <%s>.\n\nThe other teams to make it through included {}<%s - list of teams eg England, Scotland and Wales>.",
                    t1.cls, t1.cls, comp_n.cls, comp_n.cls, lc, t1.text, year, comp_n.text, hosts, list.c_str());
    } else {
      if (n == 1)
        format_text(out, sizeof out, "{}<%s Nation eg Italy>{} have qualified for the <%d - year eg 2004> {}<%s - Comp Name eg World Cup>{} to be held in <%s>.",
                    t1.cls, t1.cls, comp_n.cls, comp_n.cls, t1.text, year, comp_n.text, hosts);
      else if (n <= 3)
        format_text(out, sizeof out, "{}<%s - list of teams eg England, Scotland and Wales> have qualified for the <%d - year eg 2004> {}<%s - Comp Name eg World Cup>{} to be held in <%s>.",
                    lc, comp_n.cls, comp_n.cls, list.c_str(), year, comp_n.text, hosts);
      else
        format_text(out, sizeof out,
                    n <= 6 ? "<%s - Number eg Four> more teams, including {}<%s - nation eg Italy>{}, have qualified for the <%d - year eg 2004> {}<%s - Comp Name eg World Cup>{} in <%s>.\n\nThe other qualifiers were {}<%s - list of teams eg England, Scotland and Wales>."
                           : "<%s - Number eg Four> more teams, including {}<%s - nation eg Italy>{}, have qualified for the <%d - year eg 2004> {}<%s - Comp Name eg World Cup>{} in <%s>.\n\nThe other qualifiers included {}<%s - list of teams eg England, Scotland and Wales>.",
                    t1.cls, t1.cls, comp_n.cls, comp_n.cls, lc, number, t1.text, year, comp_n.text, hosts, list.c_str());
    }
  }
  text->set_text(out);
  if (comp && comp_n.text[0]) text->add_link(comp_n.text, LINK_COMPETITION, comp->id);
  // Six is the most the body can name: the leading team and five in the list.
  for (std::size_t i = 0; i < teams.size() && i < 6; ++i) link_team(text, names[i], teams[i]);
  return 1;
}
