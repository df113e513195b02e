// Host countries: the table of a new game, the bidding and decision days, the hosts of the
// club finals and the temp file.
#include "comp/host_country.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/textutil.h"

// Keeps a table of which nations host which competition in which year and answers host queries
// from it. The constructor takes the table from the temp file or, failing that, builds it from
// kTable and sorts it by year and decision day. After that daily_update drives it: bidding opens
// eight years ahead, a winner is drawn five years ahead, and on 1 January past entries move on by
// their cycle. The state byte links these steps, because a value below HOST_BIDS is itself the
// index of the winning bid. Lookups take the first match, so the order of the entries matters.
HOST_COUNTRY* host_country = nullptr;

namespace {
constexpr const char* kSource = "host_country";

// Days of the year of the first decisions: 10 July, 20 September and 20 July 1997.
constexpr uint16_t kWorldCupDecision = 190, kAsianCupDecision = 262, kOtherDecision = 200;
// Months count from 0 here, so 6 is July; the decision days above count from 0 in the same way.
constexpr int kHostJanuary = 0, kHostJuly = 6;
// Whole years between the current year and the competition's year.
constexpr int kAnnounceAhead = 8, kDecideAhead = 5;
constexpr int kEuropeanHostsMax = 50, kWorldClubHostsMax = 20;
constexpr int32_t kEuropeanHostCapacity = 40000;
constexpr int kEuropeanHostLevel = 7, kWorldClubHostLevel = 12;

// One bid of the table: a host and its co-host by their index keys.
struct BID_KEYS {
  const int32_t* host;
  const int32_t* cohost;
};
struct HOST_ROW {
  const int32_t* comp;
  int year;
  BID_KEYS bids[HOST_BIDS];
  // Either the index of the bid that has already won or one of the HOST_ constants.
  uint8_t state;
  uint16_t day;
  // Years added once the competition's year has passed. It equals the span of the competition's
  // rows: eight African cups two years apart give 16, so the 2000 row returns as 2016, right after
  // the 2014 row.
  uint8_t cycle;
};

constexpr BID_KEYS kNone{nullptr, nullptr};
constexpr BID_KEYS one(const int32_t& host) { return {&host, nullptr}; }
constexpr BID_KEYS two(const int32_t& host, const int32_t& cohost) { return {&host, &cohost}; }
// The host sits in bid 0, which is where host_bid_of looks for any state that is not a bid index.
constexpr HOST_ROW fixed(const int32_t& comp, int year, BID_KEYS host, uint8_t cycle, uint16_t day = kOtherDecision) {
  return {&comp, year, {host, kNone, kNone}, HOST_FIXED, day, cycle};
}
// The cycle is 32 because both competitions built this way have eight rows four years apart: 1998
// comes back as 2030, following 2026.
constexpr HOST_ROW bidding(const int32_t& comp, int year, BID_KEYS a, BID_KEYS b, BID_KEYS c, uint8_t state,
                            uint16_t day) {
  return {&comp, year, {a, b, c}, state, day, 32};
}

// A year of 0 marks a row that holds for every year: get_host matches it whatever year is asked,
// and the January roll leaves it alone. State 1 in the 2004 European row means its second bid,
// Portugal, has won from the start.
const HOST_ROW kTable[HOST_TABLE_ENTRIES] = {
    bidding(idx::FIFA_WORLD_CUP, 1998, one(idx::FRANCE), one(idx::SPAIN), one(idx::PORTUGAL), 0, kWorldCupDecision),
    bidding(idx::FIFA_WORLD_CUP, 2002, two(idx::SOUTH_KOREA, idx::JAPAN), one(idx::ENGLAND), one(idx::ITALY), 0, kWorldCupDecision),
    bidding(idx::FIFA_WORLD_CUP, 2006, one(idx::GERMANY), one(idx::ENGLAND), one(idx::SOUTH_AFRICA), 0, kWorldCupDecision),
    bidding(idx::FIFA_WORLD_CUP, 2010, one(idx::BRAZIL), one(idx::ARGENTINA), one(idx::CHINA), HOST_UNDECIDED, kWorldCupDecision),
    bidding(idx::FIFA_WORLD_CUP, 2014, two(idx::SWEDEN, idx::NORWAY), one(idx::SOUTH_AFRICA), one(idx::SWITZERLAND), HOST_UNDECIDED,
            kWorldCupDecision),
    bidding(idx::FIFA_WORLD_CUP, 2018, one(idx::MEXICO), one(idx::URUGUAY), one(idx::CANADA), HOST_UNDECIDED, kWorldCupDecision),
    bidding(idx::FIFA_WORLD_CUP, 2022, one(idx::ITALY), one(idx::GERMANY), one(idx::ENGLAND), HOST_UNDECIDED, kWorldCupDecision),
    bidding(idx::FIFA_WORLD_CUP, 2026, one(idx::BRAZIL), one(idx::ARGENTINA), one(idx::UNITED_STATES), HOST_UNDECIDED, kWorldCupDecision),
    bidding(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, 2000, two(idx::HOLLAND, idx::BELGIUM), one(idx::ITALY), one(idx::NORWAY), 0, kOtherDecision),
    bidding(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, 2004, two(idx::HUNGARY, idx::AUSTRIA), one(idx::PORTUGAL), one(idx::SPAIN), 1, kOtherDecision),
    bidding(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, 2008, two(idx::SCOTLAND, idx::WALES), one(idx::SWEDEN), one(idx::SWITZERLAND), HOST_UNDECIDED,
            kOtherDecision),
    bidding(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, 2012, one(idx::FRANCE), one(idx::NORWAY), one(idx::DENMARK), HOST_UNDECIDED,
            kOtherDecision),
    bidding(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, 2016, one(idx::REPUBLIC_OF_IRELAND), one(idx::SWITZERLAND), one(idx::YUGOSLAVIA),
            HOST_UNDECIDED, kOtherDecision),
    bidding(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, 2020, one(idx::SWITZERLAND), one(idx::BELGIUM), one(idx::HOLLAND), HOST_UNDECIDED,
            kOtherDecision),
    bidding(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, 2024, one(idx::ITALY), one(idx::GERMANY), one(idx::ENGLAND), HOST_UNDECIDED,
            kOtherDecision),
    bidding(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, 2028, one(idx::GREECE), one(idx::SPAIN), one(idx::FRANCE), HOST_UNDECIDED, kOtherDecision),
    fixed(idx::AFRICAN_CUP_OF_NATIONS, 2000, two(idx::GHANA, idx::NIGERIA), 16),
    fixed(idx::AFRICAN_CUP_OF_NATIONS, 2002, one(idx::EGYPT), 16),
    fixed(idx::AFRICAN_CUP_OF_NATIONS, 2004, one(idx::SUDAN), 16),
    fixed(idx::AFRICAN_CUP_OF_NATIONS, 2006, one(idx::TUNISIA), 16),
    fixed(idx::AFRICAN_CUP_OF_NATIONS, 2008, one(idx::CAMEROON), 16),
    fixed(idx::AFRICAN_CUP_OF_NATIONS, 2010, one(idx::NIGERIA), 16),
    fixed(idx::AFRICAN_CUP_OF_NATIONS, 2012, one(idx::MOROCCO), 16),
    fixed(idx::AFRICAN_CUP_OF_NATIONS, 2014, one(idx::ALGERIA), 16),
    fixed(idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 2000, one(idx::AUSTRALIA), 32),
    fixed(idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 2004, one(idx::GREECE), 32),
    fixed(idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 2008, one(idx::GERMANY), 32),
    fixed(idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 2012, one(idx::ITALY), 32),
    fixed(idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 2016, one(idx::JAPAN), 32),
    fixed(idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 2020, one(idx::MEXICO), 32),
    fixed(idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 2024, one(idx::CANADA), 32),
    fixed(idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 2028, one(idx::SPAIN), 32),
    fixed(idx::COPA_AMERICA, 1999, one(idx::PARAGUAY), 12),
    fixed(idx::COPA_AMERICA, 2001, one(idx::UNITED_STATES), 12),
    fixed(idx::COPA_AMERICA, 2003, one(idx::ARGENTINA), 12),
    fixed(idx::COPA_AMERICA, 2005, one(idx::MEXICO), 12),
    fixed(idx::COPA_AMERICA, 2007, one(idx::URUGUAY), 12),
    fixed(idx::COPA_AMERICA, 2009, one(idx::BRAZIL), 12),
    fixed(idx::INTER_AMERICAN_CUP, 1999, one(idx::PARAGUAY), 6),
    fixed(idx::INTER_AMERICAN_CUP, 2000, one(idx::UNITED_STATES), 6),
    fixed(idx::INTER_AMERICAN_CUP, 2001, one(idx::ARGENTINA), 6),
    fixed(idx::INTER_AMERICAN_CUP, 2002, one(idx::MEXICO), 6),
    fixed(idx::INTER_AMERICAN_CUP, 2003, one(idx::URUGUAY), 6),
    fixed(idx::INTER_AMERICAN_CUP, 2004, one(idx::BRAZIL), 6),
    fixed(idx::ASIAN_CUP, 2000, one(idx::LEBANON), 20, kAsianCupDecision),
    fixed(idx::ASIAN_CUP, 2004, one(idx::SINGAPORE), 20, kAsianCupDecision),
    fixed(idx::ASIAN_CUP, 2008, one(idx::JAPAN), 20, kAsianCupDecision),
    fixed(idx::ASIAN_CUP, 2012, one(idx::CHINA), 20, kAsianCupDecision),
    fixed(idx::ASIAN_CUP, 2016, one(idx::SOUTH_KOREA), 20, kAsianCupDecision),
    fixed(idx::WORLD_CLUB_CUP, 0, one(idx::JAPAN), 0, 0),
    fixed(idx::EUROPEAN_CHAMPIONS_CUP, 0, one(idx::ITALY), 0, 0),
    fixed(idx::UEFA_CUP, 0, one(idx::DENMARK), 0, 0),
    fixed(idx::EUROPEAN_CUP_WINNERS_CUP, 0, one(idx::FRANCE), 0, 0),
    fixed(idx::FIFA_CLUB_WORLD_CHAMPIONSHIP, 0, one(idx::BRAZIL), 0, 0),
    fixed(idx::OCEANIA_CLUB_CHAMPIONSHIP, 0, one(idx::AUSTRALIA), 0, 0),
    fixed(idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, 0, two(idx::AUSTRALIA, idx::NEW_ZEALAND), 0, 0),
    fixed(idx::CONFEDERATIONS_CUP, 0, one(idx::SOUTH_KOREA), 0, 0),
};

int32_t key_or_none(const int32_t* key) { return key ? *key : -1; }
bool decided(uint8_t state) { return state < HOST_BIDS; }

// Either output pointer may be null. The result is the number of nations named: 2 with a co-host,
// 1 without, 0 when both are -1.
int hosts_out(const HOST_BID& bid, int32_t* host, int32_t* cohost) {
  if (host) *host = bid.host;
  if (cohost) *cohost = bid.cohost;
  return (bid.host != -1 ? 1 : 0) + (bid.cohost != -1 ? 1 : 0);
}

// -1 is accepted because an entry may lack a host or co-host.
bool valid_nation(int32_t id) { return id == -1 || nation_at(id); }
bool valid_state(uint8_t state) { return decided(state) || state >= HOST_FIXED; }
}  // namespace

// Fixed, undecided and announced entries all fall back to bid 0, so a caller who needs a settled
// host must check the state first.
const HOST_BID& host_bid_of(const HOST_ENTRY& entry) { return entry.bids[decided(entry.state) ? entry.state : 0]; }

// Entries equal in year and day compare as 0, and the stable sort then keeps their existing order.
// Year 0 entries come first.
int compare_host_entries(const HOST_ENTRY& a, const HOST_ENTRY& b) {
  if (a.year != b.year) return a.year < b.year ? -1 : 1;
  if (a.decision_day != b.decision_day) return a.decision_day < b.decision_day ? -1 : 1;
  return 0;
}

HOST_COUNTRY::HOST_COUNTRY() {
  // A loaded table is used in the order it was saved, and its decision days are not drawn again,
  // so they stay the same across a save and load.
  if (load_from_disk()) return;
  build_table();
  sort_entries();
}

void HOST_COUNTRY::sort_entries() {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const HOST_ENTRY& a, const HOST_ENTRY& b) { return compare_host_entries(a, b) < 0; });
}

void HOST_COUNTRY::build_table() {
  entries.clear();
  entries.reserve(HOST_TABLE_ENTRIES);
  for (const HOST_ROW& row : kTable) {
    HOST_ENTRY e;
    // Clears the whole record first, since save_to_disk writes entries as raw bytes.
    std::memset(&e, 0, sizeof e);
    e.comp_id = key_or_none(row.comp);
    e.year = static_cast<uint16_t>(row.year);
    for (int b = 0; b < HOST_BIDS; ++b) {
      e.bids[b].host = key_or_none(row.bids[b].host);
      e.bids[b].cohost = key_or_none(row.bids[b].cohost);
    }
    e.state = row.state;
    e.decision_day = row.day;
    e.cycle = row.cycle;
    entries.push_back(e);
  }
  for (HOST_ENTRY& e : entries) {
    // Moves the decision by -35 to +34 days, so a base day of 200 lands between 165 and 234 and
    // differs from game to game.
    const int32_t shift = get_random(70) - 35;
    e.decision_day = static_cast<uint16_t>(e.decision_day + shift);
    // Only the first bid of a contested entry may carry a co-host; one on the other bids is
    // reported and dropped.
    if (e.state != HOST_FIXED && (e.bids[1].cohost != -1 || e.bids[2].cohost != -1)) {
      report_failure(kSource, __LINE__);
      e.bids[1].cohost = e.bids[2].cohost = -1;
    }
  }
}

// Finds the first entry for the competition whose year matches or is 0. An undecided entry is
// passed over unless any_state is set, in which case its first bid is returned. An announced entry
// also yields its first bid, although no winner has been drawn. With no match both outputs become
// -1 and the result is 0.
int HOST_COUNTRY::get_host(int32_t comp, int16_t year, int32_t* host, int32_t* cohost, int any_state) {
  for (const HOST_ENTRY& e : entries) {
    if (e.comp_id != comp || (e.year != year && e.year != 0)) continue;
    if (decided(e.state) || e.state == HOST_FIXED || e.state == HOST_ANNOUNCED || any_state)
      return hosts_out(host_bid_of(e), host, cohost);
  }
  return hosts_out({-1, -1}, host, cohost);
}

// Takes no year: the sorted order makes this the earliest entry that is decided or fixed. Unlike
// get_host, it passes over announced entries.
int HOST_COUNTRY::get_hosts(int32_t comp, int32_t* host, int32_t* cohost) {
  for (const HOST_ENTRY& e : entries)
    if (e.comp_id == comp && (decided(e.state) || e.state == HOST_FIXED)) return hosts_out(host_bid_of(e), host, cohost);
  return hosts_out({-1, -1}, host, cohost);
}

// Must run on every date, because the tests below need an exact match of year and day and a
// skipped decision day is not made up later.
void HOST_COUNTRY::daily_update(const DATE& today) {
  const int year = today.get_year(), day = today.get_day_of_year();
  if (today.get_month() == kHostJuly && today.get_day_of_month() == 1 && year != 2000) choose_hosts();
  // Holds copies, because the January sort below may move the entries before the news goes out.
  std::vector<HOST_ENTRY> news_today;
  for (HOST_ENTRY& e : entries) {
    // A 2010 entry still undecided is announced on its decision day in 2002 and decided on the
    // same day of 2005.
    if (e.year != year + kAnnounceAhead || e.decision_day != day) continue;
    if (e.state == HOST_UNDECIDED) e.state = HOST_ANNOUNCED;
    if (e.state == HOST_ANNOUNCED) news_today.push_back(e);
  }
  for (HOST_ENTRY& e : entries) {
    if (e.year != year + kDecideAhead || e.decision_day != day) continue;
    // Draws the winner with equal chances for each bid. Undecided is accepted as well as
    // announced, so an entry that never had its announcement is still settled.
    if (e.state == HOST_UNDECIDED || e.state == HOST_ANNOUNCED) e.state = static_cast<uint8_t>(get_random(HOST_BIDS));
    // Fixed entries and those decided from the start are queued too, so their hosts also make news
    // five years ahead.
    news_today.push_back(e);
  }
  if (today.get_month() == kHostJanuary && today.get_day_of_month() == 1) {
    for (HOST_ENTRY& e : entries) {
      // An entry keeps its year until the following January: the 1998 row moves to 2030 on 1
      // January 1999.
      if (e.year == 0 || e.year >= year) continue;
      e.year = static_cast<uint16_t>(e.year + e.cycle);
      // The same bids stand again next time, with the winner open. Fixed entries keep both their
      // host and their state.
      if (e.state != HOST_FIXED) e.state = HOST_UNDECIDED;
    }
    // Moved entries now belong later in the table, and the first-match lookups rely on year order.
    sort_entries();
  }
  for (const HOST_ENTRY& e : news_today) send_host_news(e, year);
}

void HOST_COUNTRY::send_host_news(const HOST_ENTRY& e, int year) {
  if (is_key_record(idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, e.comp_id)) return;
  if (e.year == year + kAnnounceAhead && (e.state == 1 || e.state == 2 || e.state == HOST_FIXED)) return;
  const bool announced = e.state == HOST_ANNOUNCED;
  NEWS_ITEM item(announced ? NEWS_HOST_BIDDING : NEWS_HOST_DECISION, 0);
  item.set_param(0, e.comp_id);
  item.set_param(1, e.year);
  if (announced) {
    for (int b = 0; b < HOST_BIDS; ++b) {
      // The bids fill parameters in pairs from 2 upwards: bid 0 uses 2 and 3, bid 1 uses 4 and 5.
      // A decision uses only 2 and 3.
      item.set_param(static_cast<int8_t>(2 + 2 * b), e.bids[b].host);
      item.set_param(static_cast<int8_t>(3 + 2 * b), e.bids[b].cohost);
    }
  } else {
    item.set_param(2, host_bid_of(e).host);
    item.set_param(3, host_bid_of(e).cohost);
  }
  if (!news) return;
  const COMP_RECORD* record = comp_at(e.comp_id);
  // A competition tied to a continent makes news there only; one without a continent is reported
  // to all.
  if (const CONTINENT* continent = record ? continent_at(record->continent) : nullptr)
    news->add_for_continent(&item, continent);
  else
    news->add_for_all(&item);
}

// Gives the three European club finals different host nations, drawn from European nations of
// class 1 with enough strength and a large enough national stadium. The list stops at
// kEuropeanHostsMax in database order.
void HOST_COUNTRY::choose_hosts() {
  std::vector<int32_t> nations;
  for (int32_t n = 0; n < db_nation_count && static_cast<int>(nations.size()) < kEuropeanHostsMax; ++n) {
    const NATION& nation = db_nations[n];
    const STADIUM* ground = stadium_at(nation.national_stadium);
    if (is_key_record(idx::EUROPE, nation.continent) && nation.nation_class == 1 && nation.strength > kEuropeanHostLevel && ground &&
        ground->capacity > kEuropeanHostCapacity)
      nations.push_back(n);
  }
  // Three finals need three nations; with fewer, the present hosts stay as they are.
  if (nations.size() < 3) {
    report_failure(kSource, __LINE__);
    return;
  }
  const int32_t count = static_cast<int32_t>(nations.size());
  // After the shuffle the first three places hold different nations, one for each final.
  for (int32_t i = 0; i < count; ++i) {
    const int32_t j = get_random(count);
    std::swap(nations[static_cast<std::size_t>(i)], nations[static_cast<std::size_t>(j)]);
  }
  const int32_t finals[3] = {idx::EUROPEAN_CHAMPIONS_CUP, idx::UEFA_CUP, idx::EUROPEAN_CUP_WINNERS_CUP};
  for (int k = 0; k < 3; ++k)
    for (HOST_ENTRY& e : entries)
      if (finals[k] >= 0 && e.comp_id == finals[k]) {
        e.bids[0].host = nations[static_cast<std::size_t>(k)];
        break;
      }
}

// Draws separately for each matching competition, so two of them can get the same nation. The
// Oceania qualifying host is not drawn but switches between Australia and New Zealand.
void HOST_COUNTRY::choose_world_club_hosts() {
  std::vector<int32_t> nations;
  for (int32_t n = 0; n < db_nation_count && static_cast<int>(nations.size()) < kWorldClubHostsMax; ++n) {
    const NATION& nation = db_nations[n];
    if (nation.strength > kWorldClubHostLevel && !is_key_record(idx::ENGLAND, n) && !is_key_record(idx::SPAIN, n) && !is_key_record(idx::OCEANIA, nation.continent))
      nations.push_back(n);
  }
  if (nations.empty()) {
    report_failure(kSource, __LINE__);
    return;
  }
  const int32_t count = static_cast<int32_t>(nations.size());
  for (HOST_ENTRY& e : entries) {
    if (is_key_record(idx::FIFA_CLUB_WORLD_CHAMPIONSHIP, e.comp_id) || is_key_record(idx::CONFEDERATIONS_CUP, e.comp_id)) {
      e.bids[0].host = nations[static_cast<std::size_t>(get_random(count))];
    } else if (is_key_record(idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, e.comp_id)) {
      e.bids[0].host = is_key_record(idx::AUSTRALIA, e.bids[0].host) ? idx::NEW_ZEALAND : idx::AUSTRALIA;
    }
  }
}

void HOST_COUNTRY::alternate_oceania_club_host() {
  // Any host other than Australia leads to Australia. The table starts with Australia, so the
  // first call gives New Zealand and the second Australia again.
  for (HOST_ENTRY& e : entries)
    if (is_key_record(idx::OCEANIA_CLUB_CHAMPIONSHIP, e.comp_id)) e.bids[0].host = is_key_record(idx::AUSTRALIA, e.bids[0].host) ? idx::NEW_ZEALAND : idx::AUSTRALIA;
}

bool HOST_COUNTRY::save_to_disk() {
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", HOST_COUNTRY_FILE), "wb");
  if (!f) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::disk_io);
    return false;
  }
  // The file is a 16-bit count followed by the raw entries, so a change to the layout of
  // HOST_ENTRY makes existing files unreadable.
  const int16_t count = static_cast<int16_t>(entries.size());
  bool ok = std::fwrite(&count, sizeof count, 1, f) == 1;
  ok = ok && (entries.empty() || std::fwrite(entries.data(), sizeof(HOST_ENTRY), entries.size(), f) == entries.size());
  // Buffered writes may fail only when flushed, so the flush result counts as well. It stands
  // before ok so that it runs even after a failed write.
  ok = std::fflush(f) == 0 && ok;
  tracked_fclose(f);
  if (!ok) report_failure(kSource, __LINE__, nullptr, FailureKind::disk_space);
  return ok;
}

bool HOST_COUNTRY::load_from_disk() {
  entries.clear();
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", HOST_COUNTRY_FILE), "rb");
  // A missing file is not reported; the constructor answers it by building a new table.
  if (!f) return false;
  int16_t count = 0;
  // The count is checked before the resize, so a damaged file cannot ask for an arbitrary amount
  // of memory.
  bool ok = std::fread(&count, sizeof count, 1, f) == 1 && count > 0 && count <= HOST_ENTRIES_MAX;
  if (ok) {
    entries.resize(static_cast<std::size_t>(count));
    ok = std::fread(entries.data(), sizeof(HOST_ENTRY), entries.size(), f) == entries.size();
  }
  tracked_fclose(f);
  // Every entry names a competition and nations of this world, in a known state.
  for (std::size_t i = 0; ok && i < entries.size(); ++i) {
    const HOST_ENTRY& e = entries[i];
    ok = valid_state(e.state) && (e.comp_id == -1 || comp_at(e.comp_id));
    for (const HOST_BID& b : e.bids) ok = ok && valid_nation(b.host) && valid_nation(b.cohost);
  }
  // A rejected file leaves no entries behind, and the false result makes the constructor build the
  // table afresh.
  if (!ok) {
    entries.clear();
    report_failure(kSource, __LINE__, HOST_COUNTRY_FILE, FailureKind::load_game);
  }
  return ok;
}
