/*
 * Owns the award groups of the game, one to a slot, along with the season and calendar ratings and
 * the two files of past winners. Each day and each match comes in here and is passed to the groups
 * first and to the ratings after them. An award is found by slot and position, which is also how a
 * news item names the award whose text is wanted. Saving writes groups and ratings one after
 * another, and loading rebuilds them in the same order and replaces the old ones only after a
 * complete read. The single object is made and removed through create_award_manager and
 * destroy_award_manager.
 */
#include "award/award_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "award/argentina_awards.h"
#include "award/australia_awards.h"
#include "award/brazil_awards.h"
#include "award/croatia_awards.h"
#include "award/denmark_awards.h"
#include "award/england_awards.h"
#include "award/european_awards.h"
#include "award/finland_awards.h"
#include "award/greece_awards.h"
#include "award/international_awards.h"
#include "award/japan_awards.h"
#include "award/norway_awards.h"
#include "award/old_finland_awards.h"
#include "award/poland_awards.h"
#include "award/russia_awards.h"
#include "award/sweden_awards.h"
#include "award/turkey_awards.h"
#include "award/usa_awards.h"
#include "award/world_cup_awards.h"
// The British and Irish and the western European groups, with the older lists of slots 1,
// 9 and 12.
#include "award/belgium_awards.h"
#include "award/france_awards.h"
#include "award/germany_awards.h"
#include "award/holland_awards.h"
#include "award/ireland_awards.h"
#include "award/italy_awards.h"
#include "award/northern_ireland_awards.h"
#include "award/old_france_awards.h"
#include "award/old_international_awards.h"
#include "award/old_ireland_awards.h"
#include "award/portugal_awards.h"
#include "award/scotland_awards.h"
#include "award/spain_awards.h"
#include "award/wales_awards.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "news/news_dispatch.h"
#include "news/news_item.h"
#include "news/press_names.h"
#include "people/player_regen.h"
#include "platform/archive.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/file_llist.h"
#include "platform/files.h"
#include "platform/llist.h"

// Null until the constructor has returned, so code that runs during construction or loading can't
// reach the manager through it.
AWARD_MANAGER* award_manager = nullptr;

namespace {
constexpr const char* kManagerSource = "award_manager";

// A file that is missing or can't be opened gives an empty vector. award_chain_ok then accepts
// just the empty chain, -1 and -1, because no offset fits into zero bytes.
std::vector<uint8_t> file_bytes(const FILE_LLIST* file) {
  std::vector<uint8_t> out;
  FILE* f = file ? tracked_fopen(file->path(), "rb") : nullptr;
  if (!f) return out;
  uint8_t chunk[65536];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) out.insert(out.end(), chunk, chunk + n);
  tracked_fclose(f);
  return out;
}

// The error code keeps remove from throwing, and it is ignored because a file that is not there is
// already the wanted result.
void remove_past_file(const FILE_LLIST* file) {
  std::error_code ec;
  std::filesystem::remove(os_path(file->path()), ec);
}

// The groups by slot as the world calls for them; a slot whose class has not come into
// the game stays empty.
bool nation_active(int32_t nation) {
  const NATION* n = nation_at(nation);
  return n && nation_is_played(*n);
}

// The group of a nation's class while the nation plays; a world that lacks the award only
// the newer class gives has the older class.
template <class Newer, class Older = Newer>
std::unique_ptr<NATION_AWARDS> nation_group(int32_t nation, int32_t newer_award = 0) {
  // Null leaves the slot empty, and every loop over the slots tests for that.
  if (!nation_active(nation)) return nullptr;
  // The default of 0 never takes this branch, so a nation with one class gets Newer. For France, a
  // missing team of the year award has a negative index and gives OLD_FRANCE_AWARDS.
  if (newer_award < 0) return std::make_unique<Older>();
  return std::make_unique<Newer>();
}

// The British and Irish and the western European groups.
std::unique_ptr<NATION_AWARDS> make_western_group(int slot) {
  switch (slot) {
    case BELGIUM_AWARDS_SLOT: return nation_group<BELGIUM_AWARDS>(idx::BELGIUM);
    case FRANCE_AWARDS_SLOT:
      return nation_group<FRANCE_AWARDS, OLD_FRANCE_AWARDS>(idx::FRANCE, idx::FRENCH_FIRST_DIVISION_TEAM_OF_THE_YEAR);
    case GERMANY_AWARDS_SLOT: return nation_group<GERMANY_AWARDS>(idx::GERMANY);
    case HOLLAND_AWARDS_SLOT: return nation_group<HOLLAND_AWARDS>(idx::HOLLAND);
    case IRELAND_AWARDS_SLOT:
      return nation_group<IRELAND_AWARDS, OLD_IRELAND_AWARDS>(idx::REPUBLIC_OF_IRELAND, idx::IRISH_PLAYER_OF_THE_MONTH);
    case ITALY_AWARDS_SLOT: return nation_group<ITALY_AWARDS>(idx::ITALY);
    case PORTUGAL_AWARDS_SLOT: return nation_group<PORTUGAL_AWARDS>(idx::PORTUGAL);
    case SCOTLAND_AWARDS_SLOT: return nation_group<SCOTLAND_AWARDS>(idx::SCOTLAND);
    case SPAIN_AWARDS_SLOT: return nation_group<SPAIN_AWARDS>(idx::SPAIN);
    case NORTHERN_IRELAND_AWARDS_SLOT: return nation_group<NORTHERN_IRELAND_AWARDS>(idx::NORTHERN_IRELAND);
    case WALES_AWARDS_SLOT: return nation_group<WALES_AWARDS>(idx::WALES);
    default: return nullptr;
  }
}

// The Nordic groups, with the older Finnish list, and the other nations' groups.
std::unique_ptr<NATION_AWARDS> make_other_nation_group(int slot) {
  switch (slot) {
    case ARGENTINA_AWARDS_SLOT: return nation_group<ARGENTINA_AWARDS>(idx::ARGENTINA);
    case BRAZIL_AWARDS_SLOT: return nation_group<BRAZIL_AWARDS>(idx::BRAZIL);
    case DENMARK_AWARDS_SLOT: return nation_group<DENMARK_AWARDS>(idx::DENMARK);
    case FINLAND_AWARDS_SLOT:
      return nation_group<FINLAND_AWARDS, OLD_FINLAND_AWARDS>(idx::FINLAND, idx::FINNISH_FIRST_DIVISION_PLAYER_OF_THE_MONTH);
    case JAPAN_AWARDS_SLOT: return nation_group<JAPAN_AWARDS>(idx::JAPAN);
    case NORWAY_AWARDS_SLOT: return nation_group<NORWAY_AWARDS>(idx::NORWAY);
    case SWEDEN_AWARDS_SLOT: return nation_group<SWEDEN_AWARDS>(idx::SWEDEN);
    case USA_AWARDS_SLOT: return nation_group<USA_AWARDS>(idx::UNITED_STATES);
    case POLAND_AWARDS_SLOT: return nation_group<POLAND_AWARDS>(idx::POLAND);
    case GREECE_AWARDS_SLOT: return nation_group<GREECE_AWARDS>(idx::GREECE);
    case CROATIA_AWARDS_SLOT: return nation_group<CROATIA_AWARDS>(idx::CROATIA);
    case AUSTRALIA_AWARDS_SLOT: return nation_group<AUSTRALIA_AWARDS>(idx::AUSTRALIA);
    case TURKEY_AWARDS_SLOT: return nation_group<TURKEY_AWARDS>(idx::TURKEY);
    case RUSSIA_AWARDS_SLOT: return nation_group<RUSSIA_AWARDS>(idx::RUSSIA);
    default: return nullptr;
  }
}

// Both a new game and a load build their groups here. The choice depends on the nations in play
// and on the awards the world has, and a save can be read back only if it comes out the same as
// when the save was written.
std::unique_ptr<NATION_AWARDS> make_group(int slot) {
  switch (slot) {
    case 0: return std::make_unique<WORLD_CUP_AWARDS>();
    case 1:
      if (idx::OCEANIA_PLAYER_OF_THE_YEAR < 0) return std::make_unique<OLD_INTERNATIONAL_AWARDS>();
      return std::make_unique<INTERNATIONAL_AWARDS>();
    case 2: return is_continent_active(continent_at(idx::EUROPE)) ? std::make_unique<EUROPEAN_AWARDS>() : nullptr;
    case ENGLAND_AWARDS_SLOT: return nation_group<ENGLAND_AWARDS>(idx::ENGLAND);
    default:
      // Null here means either a slot this switch does not know or a nation that is not played. In
      // both cases the second switch is asked, and it gives null for a slot it does not list.
      if (auto group = make_western_group(slot)) return group;
      return make_other_nation_group(slot);
  }
}

// ldb-templates
constexpr const char* kVoteHeadline = "{}<%s - Award name(e.g.Player of the Year)>{} shortlist decided";
// ldb-templates
constexpr const char* kVoteBody = "You have been invited to vote in this year's {}<%s - Award name(e.g.FIFA World Player of the Year)>{} award.";
// ldb-templates
constexpr const char* kVotedFor[2] = {"\n\nYou voted for <%s - Player Name>.",
                                      "\n\nYou voted for {}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name>."};
}  // namespace

namespace {
// The month winners of the running seasons are kept by their records alone: while one is
// named, his record is not given to a new person.
bool named_as_month_winner(int32_t person) {
  // The manager is tested because this check is installed by the constructor, before award_manager
  // is set. The search goes through all groups, but the cast lets only month awards through, and
  // of those only the months in use are compared.
  for (int32_t s = 0; award_manager && s < AWARD_GROUP_SLOTS; ++s)
    if (const NATION_AWARDS* group = award_manager->get_group(s))
      for (int i = 0; i < group->award_count(); ++i)
        if (const auto* month = dynamic_cast<const MONTH_AWARD*>(group->award(i)))
          for (int k = 0; k < month->months_in_use(); ++k)
            if (month->month_data(k).person == person) return true;
  return false;
}
}  // namespace

AWARD_MANAGER::AWARD_MANAGER(const char* save_path) {
  set_person_named_check(named_as_month_winner);
  // The two lists must exist before the load below, which reads their files to check the chains
  // that the saved awards point to.
  past_years_ = new FILE_LLIST(make_path("KV3_TEMP", PAST_YEAR_AWARDS_FILE), sizeof(PAST_YEAR_AWARD));
  past_teams_ = new FILE_LLIST(make_path("KV3_TEMP", PAST_TEAM_AWARDS_FILE), sizeof(TEAM_AWARD_BLOCK));
  // A failed load leaves slots and ratings untouched, so the code after this block can start
  // afresh as for a new game. loaded_ is what tells create_award_manager the difference.
  if (save_path && load_from_disk(save_path)) {
    loaded_ = true;
    return;
  }
  // New awards start new chains in empty files.
  remove_past_file(past_years_);
  // Both files go together with the awards that pointed into them; old records left here would
  // belong to no chain of the new awards.
  remove_past_file(past_teams_);
  build_nation_awards();
  season_ = std::make_unique<YEAR_RATINGS>(SEASON_RESET_DAY);
  calendar_ = std::make_unique<YEAR_RATINGS>(CALENDAR_RESET_DAY);
  // The world's past award winners name people by their records, which retirement and
  // regeneration give to others as the game goes on: a new game keeps its awards' winners
  // in the chains above, which hold their names, and lets the world's table go.
  drop_staff_comp_history();
}

AWARD_MANAGER::~AWARD_MANAGER() {
  // Taken off before anything is released, because the check walks the groups through
  // award_manager, which still points to this object while it is being deleted.
  set_person_named_check(nullptr);
  delete past_years_;
  delete past_teams_;
}

void AWARD_MANAGER::build_nation_awards() {
  // The register holds bare pointers, so it is emptied before the groups are replaced, and
  // numbering starts again at 0.
  register_.clear();
  for (int s = 0; s < AWARD_GROUP_SLOTS; ++s) slots_[s] = make_group(s);
}

// ---- the day and the matches ----

void AWARD_MANAGER::process_day(const DATE& date) {
  // The groups run before the ratings are reset, so a group that reads them on a reset day still
  // finds the period that is ending.
  for (auto& group : slots_)
    if (group) group->process_day(date);
  season_->reset_on_day(date);
  calendar_->reset_on_day(date);
}

void AWARD_MANAGER::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  if (!fixture || !match) return;
  // Friendlies are counted here too, but they reach neither a group nor the ratings.
  ++matches_;
  if (fixture->kind == FIXTURE_KIND_FRIENDLY) return;
  // A competition of no nation, and a simulated match without one, go to the World Cup's.
  const COMP_RECORD* comp = comp_at(fixture->comp_id);
  // Without a competition the nation is -1, the same value as for a competition that belongs to no
  // nation.
  const int32_t nation = comp ? comp->nation : -1;
  for (auto& group : slots_)
    if (group && group->nation == nation) {
      // Only the lowest slot with this nation gets the match. Several groups may carry -1, so the
      // order of the slots decides which of them is served. The ratings below take the match even
      // if no group did.
      group->process_match(fixture, match);
      break;
    }
  season_->add_match(fixture, match, counts_for_season_ratings);
  calendar_->add_match(fixture, match, counts_for_calendar_ratings);
}

// ---- past winners ----

int AWARD_MANAGER::add_past_year_award(const PAST_YEAR_AWARD& record, int32_t& first, int32_t& last) {
  return past_years_->add_node(first, last, &record);
}
LLIST* AWARD_MANAGER::get_past_year_awards(int32_t first, int32_t last) const { return past_years_->get_nodes(first, last); }
int AWARD_MANAGER::add_past_team_award(const TEAM_AWARD_BLOCK& block, int32_t& first, int32_t& last) {
  return past_teams_->add_node(first, last, &block);
}
LLIST* AWARD_MANAGER::get_past_team_awards(int32_t first, int32_t last) const { return past_teams_->get_nodes(first, last); }

// ---- look-ups ----

NATION_AWARDS* AWARD_MANAGER::find_nation_awards(const NATION* nation) const {
  if (!nation) {
    report_failure(kManagerSource, 682);
    return nullptr;
  }
  // The kind is compared as well as the nation, so a group of another kind is never returned. A
  // nation without a group gives null without a report, unlike a null argument.
  for (const auto& group : slots_)
    if (group && group->kind == AWARDS_OF_NATION && group->nation == nation->id) return group.get();
  return nullptr;
}

// Unbound awards are passed over, since their record may be missing. A null record finds nothing
// and is not reported.
AWARD* AWARD_MANAGER::find_award(const STAFF_COMP* record) const {
  for (const auto& group : slots_)
    for (int i = 0; record && group && i < group->award_count(); ++i)
      if (AWARD* a = group->award(i); a->is_bound() && a->award_record == record->id) return a;
  return nullptr;
}

// Gives the earliest match by slot and then by position. Among the Australian awards, which all
// name one league, that would be position 0, the team of the week.
AWARD* AWARD_MANAGER::find_award_of_comp(const COMP_RECORD* comp) const {
  for (const auto& group : slots_)
    for (int i = 0; comp && group && i < group->award_count(); ++i)
      if (AWARD* a = group->award(i); a->is_bound() && a->comp == comp->id) return a;
  return nullptr;
}

AWARD* AWARD_MANAGER::get_award(int32_t slot, int32_t position) const {
  const NATION_AWARDS* group = get_group(slot);
  return group ? group->award(position) : nullptr;
}

// A slot out of range and an empty slot both give null, so callers need a single test.
NATION_AWARDS* AWARD_MANAGER::get_group(int32_t slot) const {
  return slot >= 0 && slot < AWARD_GROUP_SLOTS ? slots_[slot].get() : nullptr;
}

// The group that held the slot is destroyed, and pointers to its awards end with it. For a slot
// out of range the new group is destroyed instead, as this method already owns it.
void AWARD_MANAGER::set_group(int32_t slot, std::unique_ptr<NATION_AWARDS> group) {
  if (slot >= 0 && slot < AWARD_GROUP_SLOTS) slots_[slot] = std::move(group);
}

// ---- news texts ----

int AWARD_MANAGER::award_news_text(int32_t slot, int32_t position, const NEWS_ITEM* item, COMP_TEXT* text,
                                   int part) const {
  // An unknown award, a missing item and a missing text all end in a report and 0, so the award's
  // own news_text gets neither pointer as null.
  const AWARD* award = get_award(slot, position);
  if (!award || !item || !text) {
    report_failure(kManagerSource, 843);
    return 0;
  }
  return award->news_text(item, text, part);
}

// Writes the news of an invitation to vote and, in the body, whom the reader voted for. The item's
// parameters are the slot and position of the award (0 and 1), the date of the shortlist (2 and
// 3), whether a vote is stored (4), and the club, person and three names of the choice (5 to 9).
int AWARD_MANAGER::vote_news_text(const NEWS_ITEM* item, COMP_TEXT* text, int part) const {
  // Only a year award has a shortlist to vote on, so another kind at this position counts as a
  // failure.
  const auto* award = item ? dynamic_cast<const YEAR_AWARD*>(get_award(item->get_param(0), item->get_param(1))) : nullptr;
  const STAFF_COMP* r = award ? award->record() : nullptr;
  if (!r || !text) {
    report_failure(kManagerSource, 870);
    return 0;
  }
  AWARD_WORDS w;
  // The headline uses the short name and the body the long one, each with its own grammatical
  // class.
  w.award = part == 0 ? r->short_name : r->name;
  w.award_class = part == 0 ? r->short_name_class : r->name_class;
  std::string out = award_text(part == 0 ? kVoteHeadline : kVoteBody, w);
  int32_t voted = item->get_param(4), club = item->get_param(5), person = item->get_param(6);
  int32_t names[3];
  award_get_names(item, 7, names);
  if (part == 1 && voted == 0) {
    // The reader's vote, once he has cast it on the shortlist this item invited him to.
    const STAFF* reader = news_text_reader();
    const AWARD_SHORTLIST* list = award->get_shortlist();
    const DATE dated = make_record_date(item->get_param(2), item->get_param(3));
    const int seat = seat_of_person(reader);
    const int vote = list && seat >= 0 ? list->seat_vote(seat) : -1;
    // The dates must agree because the award may by now hold the shortlist of another year, where
    // the same vote number would mean someone else. The vote is an index into the candidates, so
    // it is checked against their count before use.
    if (list && list->count() > 0 && list->decision_date().same_day_as(dated) && vote >= 0 && vote < list->count()) {
      const SHORTLIST_CANDIDATE& c = list->candidates()[static_cast<std::size_t>(vote)];
      const STAFF* chosen = staff_at(c.person);
      voted = 1;
      club = c.club;
      person = c.person;
      names[0] = chosen ? chosen->first_name : -1;
      names[1] = chosen ? chosen->second_name : -1;
      names[2] = chosen ? chosen->common_name : -1;
      // The choice is written back into the reader's item, so a later reading shows it even after
      // the shortlist has changed. The six values go to parameters 4 to 9: 1 to 4, the club to 5,
      // the person to 6 and the names to 7, 8 and 9. With 4 set to 1, the lookup above is not
      // repeated.
      if (news && item->key != 0) {
        const int32_t values[6] = {1, club, person, names[0], names[1], names[2]};
        for (int i = 0; i < 6; ++i) news->set_item_param(reader, item->key, static_cast<int8_t>(4 + i), values[i], nullptr);
      }
    }
  }
  std::string name;
  const CLUB* voted_club = club_at(club);
  if (part == 1 && voted == 1) {
    AWARD_WORDS v;
    // The name comes from the stored name references and not from the person's record alone, which
    // may have passed to someone else since.
    name = press_name_of(names, person, 1);
    v.persons[0] = name;
    if (voted_club) {
      v.club = voted_club->short_name;
      v.club_class = voted_club->short_name_class;
    }
    // The second template has a place for the club, so it is taken only when there is a club to
    // fill it.
    out += award_text(kVotedFor[voted_club ? 1 : 0], v);
  }
  // The text must be set before any link is added, because the links are laid on words that
  // already stand in it.
  text->set_text(out.c_str());
  if (part == 1 && voted == 1) {
    // The link is given only while the record still carries the stored names; otherwise the name
    // stays plain text and does not lead to a stranger.
    award_link_person(text, name, press_still_named(person, names));
    award_link_club(text, voted_club);
  }
  if (r->name[0]) press_link_words(text, r->name, LINK_AWARD, r->id);
  if (r->short_name[0] && std::strcmp(r->short_name, r->name) != 0) press_link_words(text, r->short_name, LINK_AWARD, r->id);
  return 1;
}

// ---- shortlists and the managers' picks ----

int AWARD_MANAGER::register_shortlist(AWARD_SHORTLIST* shortlist) {
  // The limit keeps each index within 16 bits: the last list accepted gets 32766.
  if (!shortlist || register_.size() >= INT16_MAX) {
    report_failure(kManagerSource, 910);
    return -1;
  }
  // Only the pointer is kept. The index returned stays valid until the register is cleared by a
  // rebuild or a load.
  register_.push_back(shortlist);
  return static_cast<int>(register_.size()) - 1;
}

void AWARD_MANAGER::set_manager_choice(const STAFF* manager, const STAFF* person, int32_t slot, int32_t position) {
  const int seat = seat_of_person(manager);
  if (seat < 0) return report_failure(kManagerSource, 944);
  // Each seat has one choice, so a new one replaces the last, whichever award it was for. A null
  // person stores -1, which get_manager_choice never matches.
  choices_[seat] = {person ? person->id : -1, slot, position};
}

const AWARD_CHOICE* AWARD_MANAGER::get_manager_choice(const STAFF* manager, const STAFF* person) const {
  const int seat = seat_of_person(manager);
  if (seat < 0) {
    report_failure(kManagerSource, 981);
    return nullptr;
  }
  const AWARD_CHOICE& c = choices_[seat];
  // Answers only if this very person is the seat's current choice. The pointer leads into
  // choices_, so its contents change with the manager's next choice.
  return person && c.person >= 0 && c.person == person->id ? &c : nullptr;
}

// ---- "awards.dat" ----

std::vector<uint8_t> AWARD_MANAGER::member_bytes() const {
  std::vector<uint8_t> out;
  for (const auto& group : slots_)
    if (group) group->save_to_disk(out);
  season_->save_to_disk(out);
  calendar_->save_to_disk(out);
  return out;
}

int AWARD_MANAGER::save_to_disk(const char* save_path) const {
  if (!save_path) {
    report_failure(kManagerSource, 573);
    return 0;
  }
  if (!zwrite_member(save_path, AWARDS_MEMBER, AWARDS_MEMBER_TAG, member_bytes())) {
    // A failed write is reported as a save_game failure, while the missing path above is reported
    // without a kind.
    report_failure(kManagerSource, 581, AWARDS_MEMBER, FailureKind::save_game);
    return 0;
  }
  return 1;
}

int AWARD_MANAGER::load_member(const uint8_t* data, std::size_t size) {
  const std::vector<uint8_t> years = file_bytes(past_years_), teams = file_bytes(past_teams_);
  // The reader only points to the two vectors, which live as long as this call, so nothing loaded
  // may keep those pointers.
  AWARD_READER in{{data, data ? size : 0}, &years, &teams};
  // Everything is read into new groups and lists; the manager takes them only when the
  // member was read whole and to its end.
  std::unique_ptr<NATION_AWARDS> groups[AWARD_GROUP_SLOTS];
  auto season = std::make_unique<YEAR_RATINGS>(SEASON_RESET_DAY);
  auto calendar = std::make_unique<YEAR_RATINGS>(CALENDAR_RESET_DAY);
  // An empty vector may hand over a null pointer with size 0. That passes here, and the first read
  // then finds no bytes left.
  bool ok = data != nullptr || size == 0;
  // The first failure ends the loop, and the groups read so far are dropped on return. An empty
  // slot takes no bytes.
  for (int s = 0; ok && s < AWARD_GROUP_SLOTS; ++s) {
    groups[s] = make_group(s);
    if (groups[s]) ok = groups[s]->load_from_disk(in);
  }
  ok = ok && season->load_from_disk(in) && calendar->load_from_disk(in);
  // Left-over bytes mean that the groups built now are not those that were saved, even if each
  // single read succeeded.
  if (ok && in.in.left() != 0) ok = in.fail(kManagerSource, 550, "AWARD_MANAGER::load_from_disk() : bytes after the lists");
  if (!ok) {
    // The reader keeps the place and words of the first failure; if none were noted, this
    // function's own place and the member's name are reported.
    report_failure(in.source ? in.source : kManagerSource, in.source ? in.line : 545, in.why ? in.why : AWARDS_MEMBER,
                   FailureKind::load_game);
    return 0;
  }
  // From here on nothing can fail. The registered pointers are dropped before the groups they came
  // with are replaced.
  register_.clear();
  for (int s = 0; s < AWARD_GROUP_SLOTS; ++s) slots_[s] = std::move(groups[s]);
  season_ = std::move(season);
  calendar_ = std::move(calendar);
  return 1;
}

int AWARD_MANAGER::load_from_disk(const char* save_path) {
  if (!save_path) {
    report_failure(kManagerSource, 532);
    return 0;
  }
  // A save from before the awards were kept has no member: fresh awards without a word.
  std::vector<ZMEMBER> members;
  // If the members can't be listed at all, the code goes on to the read below, whose failure is
  // reported.
  if (zlist_members(save_path, members) &&
      std::none_of(members.begin(), members.end(), [](const ZMEMBER& m) { return std::strcmp(m.name, AWARDS_MEMBER) == 0; }))
    return 0;
  std::vector<uint8_t> bytes;
  // The limit is worked out from the loaded database, so the staff must be in place before a save
  // is read.
  if (!zread_member(save_path, AWARDS_MEMBER, awards_member_most(), bytes)) {
    report_failure(kManagerSource, 540, AWARDS_MEMBER, FailureKind::load_game);
    return 0;
  }
  return load_member(bytes.data(), bytes.size());
}

std::size_t awards_member_most() {
  // Every group's awards with their shortlists, each list holding each person once.
  const std::size_t people = static_cast<std::size_t>(std::max(db_staff_count, 0));
  // Two year entries a person stand for the season and calendar ratings, and one month entry a
  // person is allowed for each slot. With no staff the limit is 38416 bytes a slot plus 1024. The
  // factors are widened to size_t first, so the product isn't formed in int.
  return std::size_t{AWARD_GROUP_SLOTS} * (64 * 600 + 16) +
         people * (2 * sizeof(YEAR_RATING_ENTRY) + AWARD_GROUP_SLOTS * sizeof(MONTH_RATING_ENTRY)) + 1024;
}

// ---- the game's object ----

int create_award_manager(const char* save_path) {
  // The old manager must go before the new one is made. Its destructor takes off the person check,
  // which would otherwise remove the one the new constructor has just installed.
  destroy_award_manager();
  award_manager = new AWARD_MANAGER(save_path);
  // 0 means that a save was named but its awards were not loaded; the manager exists all the same,
  // with fresh awards. Without a path the result is 1.
  return save_path && !award_manager->loaded() ? 0 : 1;
}

void destroy_award_manager() {
  // Deleting null does nothing, so this may be called when no manager was made or when it is
  // already gone.
  delete award_manager;
  award_manager = nullptr;
}
