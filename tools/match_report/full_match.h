// Full matches between sides of the match world, each from the same world state: the
// people, clubs and officials a match changes are put back before every match, and the
// managers it writes to are made afresh. Shared by the plausibility report and the
// full-match benchmark.
#pragma once
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "comp/stadium.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/db_files.h"
#include "database/official.h"
#include "database/player.h"
#include "database/staff.h"
#include "game/comp_creators.h"
#include "match/engine/match_engine.h"
#include "match/engine/match_events.h"
#include "match/officials.h"
#include "match/player/match_player.h"
#include "people/new_game_people.h"
#include "people/player_stats.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"

// FNV-1a, 64 bits.
struct Fnv64 {
  uint64_t h = 1469598103934665603ull;
  void add(const void* data, std::size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (std::size_t i = 0; i < n; ++i) {
      h ^= p[i];
      h *= 1099511628211ull;
    }
  }
  template <typename T>
  void value(T v) {
    add(&v, sizeof v);
  }
};

// What one match leaves, for the report's figures.
struct MatchFigures {
  int goals[2] = {0, 0};
  int shots = 0, on_target = 0, fouls = 0, yellow = 0, red = 0, penalties = 0, penalty_goals = 0, injuries = 0;
  int free_kick_goals = 0;  // goals from a direct free kick's play
  // A level match goes to a shoot-out: its kicks, those scored, and whether it went to
  // sudden death.
  bool shootout = false, sudden_death = false;
  int kicks = 0, kicks_scored = 0;
  int subs[2] = {0, 0};
  int subs_allowed = 0;
  bool possession_bad = false, rating_bad = false, abandoned = false, finished = false;
};

class FullMatchWorld {
 public:
  // Loads the world `name` from `worlds` and the events file from `data`; the pairs are drawn
  // from the division of that name.
  FullMatchWorld(const std::string& worlds, const std::string& data, const std::string& name = "match",
                 const std::string& division = kTopDivision)
      : division_name_(division) {
    set_message_box_sink(MessageBoxSink::log);
    temp_ = (std::filesystem::temp_directory_path() / ("kv_full_match_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(temp_);
    setenv("KV3_TEMP", temp_.c_str(), 1);
    setenv("KV3_DATA", data.c_str(), 1);
    if (!load_database((worlds + "/" + name).c_str(), 0)) {
      std::fprintf(stderr, "match_report: cannot load the world %s/%s\n", worlds.c_str(), name.c_str());
      std::exit(1);
    }
    register_comp_hooks();
    if (!create_key_nation_table() || !number_active_groups()) std::abort();
    if (name != "match") set_up_as_new_game();
    adopt();
  }
  // A world other than the match world holds its people as its files do; a game plays
  // them as the new-game set-up leaves them.
  static void set_up_as_new_game() {
    seed_random(1);
    init_staff_for_new_game(make_record_date(kMatchDay, kMatchYear));
  }
  static constexpr const char* kTopDivision = "English Premier Division";
  // The world already loaded, as it stands.
  explicit FullMatchWorld(const std::string& division = kTopDivision) : division_name_(division) { adopt(); }
  FullMatchWorld(const FullMatchWorld&) = delete;
  FullMatchWorld& operator=(const FullMatchWorld&) = delete;
  ~FullMatchWorld() {
    destroy_officials_manager();
    destroy_player_stats();
    if (owns_tactics_) destroy_tactics_manager();
    if (owns_stadiums_) {
      delete stadium_manager;
      stadium_manager = nullptr;
    }
    std::error_code ec;
    if (!temp_.empty()) std::filesystem::remove_all(temp_, ec);
  }

  // The division's clubs, weakest reputation first.
  const std::vector<int32_t>& clubs() const { return clubs_; }
  // From now on the pairs set a club of the division against one of the lower division.
  void against(const std::string& lower) {
    int32_t record = -1;
    for (int32_t c = 0; c < db_comp_count && record < 0; ++c)
      if (lower == db_comps[c].name) record = c;
    for (int32_t c = 0; record >= 0 && c < db_club_count; ++c)
      if (db_clubs[c].division == record) lower_.push_back(c);
    if (lower_.empty()) {
      std::fprintf(stderr, "match_report: no division \"%s\" with clubs\n", lower.c_str());
      std::exit(1);
    }
  }

  // The pair of seed s: even seeds sides of next reputations, odd seeds graded gaps of
  // one, two or three fifths of the division. band 0 is the near-equal pair. Against a
  // lower division every pair is a club of each, the division's the stronger, in band
  // ACROSS_BAND.
  static constexpr int ACROSS_BAND = 4;
  struct Pair {
    int32_t home, away;
    int band;
    int stronger;  // the side of the higher reputation (of the higher division), -1 equal
  };
  Pair pair_of(int32_t seed) const {
    uint32_t x = uint32_t(seed) * 2654435761u + 12345u;
    auto next = [&x](uint32_t n) {
      x = x * 1103515245u + 12345u;
      return (x >> 8) % n;
    };
    if (!lower_.empty()) {
      const int32_t higher = clubs_[next(uint32_t(clubs_.size()))], lower = lower_[next(uint32_t(lower_.size()))];
      return seed % 2 == 0 ? Pair{higher, lower, ACROSS_BAND, 0} : Pair{lower, higher, ACROSS_BAND, 1};
    }
    const int n = int(clubs_.size());
    const int band = seed % 2 == 0 ? 0 : 1 + int(next(3));
    const int distance = band == 0 ? 1 : std::max(1, band * n / 5);
    const int low = int(next(uint32_t(n - distance)));
    int32_t a = clubs_[std::size_t(low)], b = clubs_[std::size_t(low + distance)];
    const bool swap = next(2) == 1;
    Pair p{swap ? b : a, swap ? a : b, band, -1};
    const int16_t rh = db_clubs[p.home].reputation, ra = db_clubs[p.away].reputation;
    p.stronger = rh == ra ? -1 : rh > ra ? 0 : 1;
    return p;
  }

  // The world as it was loaded, with fresh managers.
  void restore() {
    for (Kept& k : kept_) {
      // A table moved or resized since it was kept cannot be put back.
      if (*k.table != k.where || std::size_t(*k.count) * k.record_size != k.bytes.size()) std::abort();
      std::memcpy(k.where, k.bytes.data(), k.bytes.size());
    }
    destroy_officials_manager();
    officials_manager = new OFFICIALS_MANAGER();  // the pools stand: fresh seasons only
    // A game's sides play with their team sheets, their set-piece takers and the formations
    // their results pick: a fresh manager each match, as a new game's.
    if (owns_tactics_) create_tactics_manager();
    create_player_stats();
  }

  FIXTURE fixture_of(const Pair& p, int32_t seed) const {
    FIXTURE f = new_fixture();
    f.comp_id = division_;
    f.home_id = p.home;
    f.away_id = p.away;
    f.stadium_id = db_clubs[p.home].stadium;
    f.day = kMatchDay;
    f.year = kMatchYear;
    f.rules = 0x0035;
    // A level match ends in a shoot-out, without extra time: the ninety minutes play as
    // any other match's.
    f.tie_rules = TIE_RULE_PENALTIES;
    f.referee = db_official_count > 0 ? int16_t(seed % db_official_count) : -1;
    return f;
  }

  // One match from the restored world under the seed: tick by tick, or the quick result.
  struct Match {
    FIXTURE fixture;
    std::unique_ptr<MATCH_EVENT_HANDLER> handler;
    std::unique_ptr<KV3_MATCH_ENGINE> engine;
    uint8_t result = 0;
  };
  // Restores the world and starts the match; false when it does not start.
  bool start(const Pair& p, int32_t seed, bool quick, Match& m) {
    restore();
    m.fixture = fixture_of(p, seed);
    seed_random(seed);
    m.handler = std::make_unique<MATCH_EVENT_HANDLER>(false);
    m.handler->mode = 3;  // nobody watches
    m.engine = std::make_unique<KV3_MATCH_ENGINE>();
    m.result = 0;
    return m.engine->start_match(&m.fixture, quick, m.handler.get(), false) == 1;
  }
  // Steps until the match is over or abandoned.
  static void run(Match& m) {
    uint8_t result = STEP_PLAYED;
    for (int calls = 0; calls < 100000 && result != STEP_OVER && result != STEP_ABANDONED; ++calls)
      result = m.engine->step(-1);
    m.result = result;
  }
  // The figures; the digest takes the events, the result and every player's marks and counters.
  static MatchFigures finish(Match& m, Fnv64* digest) {
    MatchFigures out;
    out.finished = m.result == STEP_OVER || m.result == STEP_ABANDONED;
    out.abandoned = m.result == STEP_ABANDONED;
    figures(*m.engine, m.fixture, out);
    if (digest) {
      const MATCH_EVENT_HANDLER& h = *m.handler;
      digest->add(h.stored, sizeof(MATCH_EVENT) * std::size_t(std::max<int16_t>(0, h.stored_count)));
      digest->add(&m.fixture.home_goals, 10);  // the result bytes, goals to aggregate
      for (int s = 0; s < SIDES; ++s)
        for (const MATCH_PLAYER& mp : m.engine->players[s]) {
          digest->value(mp.match_rating);
          digest->value(mp.rating_mark);
          digest->add(&mp.passes, std::size_t(&mp.fouled - &mp.passes) + 1);
          digest->value(mp.bookings);
          digest->value(mp.red_cards);
          digest->value(mp.minute_on);
          digest->value(mp.minute_off);
          digest->value(mp.injured_off);
        }
    }
    m.engine.reset();
    m.handler.reset();
    return out;
  }
  MatchFigures play(const Pair& p, int32_t seed, bool quick, Fnv64* digest) {
    Match m;
    if (!start(p, seed, quick, m)) return MatchFigures{};
    run(m);
    return finish(m, digest);
  }

 private:
  static constexpr int kMatchDay = 250, kMatchYear = 2000;

  void adopt() {
    // The world's files hold years of birth; in a game the day loop keeps every age in
    // whole years, and the match reads them so.
    DATE match_day;
    match_day.set(kMatchDay, kMatchYear);
    for (int32_t i = 0; i < db_staff_count; ++i) db_staff[i].age = staff_age_on(&db_staff[i], match_day);
    for (int32_t c = 0; c < db_comp_count && division_ < 0; ++c)
      if (division_name_ == db_comps[c].name) division_ = c;
    for (int32_t c = 0; division_ >= 0 && c < db_club_count; ++c)
      if (db_clubs[c].division == division_) clubs_.push_back(c);
    if (clubs_.size() < 2) {
      std::fprintf(stderr, "match_report: no division \"%s\" of two clubs or more\n", division_name_.c_str());
      std::exit(1);
    }
    // By reputation, strongest last; ties by index.
    std::stable_sort(clubs_.begin(), clubs_.end(),
                     [](int32_t a, int32_t b) { return db_clubs[a].reputation < db_clubs[b].reputation; });
    // The referee pools rebuild the officials' table once; it stands from then on.
    create_officials_manager(nullptr);
    // A game's match fills its ground: the crowd moves each side's support, the occasion and
    // the attack need. Without the stadiums every match would be played before the empty
    // fallback crowd of 100.
    if (!stadium_manager) {
      stadium_manager = new STADIUM_MANAGER();
      owns_stadiums_ = true;
    }
    owns_tactics_ = tactics_manager == nullptr;
    keep(&db_clubs, &db_club_count);
    keep(&db_staff, &db_staff_count);
    keep(&db_players, &db_player_count);
    keep(&db_non_players, &db_non_player_count);
    keep(&db_officials, &db_official_count);
    keep(&db_comps, &db_comp_count);
  }

  struct Kept {
    void* const* table;
    const int32_t* count;
    void* where;
    std::size_t record_size;
    std::vector<uint8_t> bytes;
  };
  template <typename T>
  void keep(T** table, const int32_t* count) {
    if (!*table || *count <= 0) return;
    const auto* p = reinterpret_cast<const uint8_t*>(*table);
    kept_.push_back({reinterpret_cast<void* const*>(table), count, *table, sizeof(T),
                     std::vector<uint8_t>(p, p + sizeof(T) * std::size_t(*count))});
  }

  static void figures(const KV3_MATCH_ENGINE& e, const FIXTURE& f, MatchFigures& out) {
    out.goals[0] = f.home_goals == 255 ? 0 : f.home_goals;
    out.goals[1] = f.away_goals == 255 ? 0 : f.away_goals;
    int possession = 0;
    for (int s = 0; s < SIDES; ++s) {
      const SIDE_STATS& st = e.side_stats[s];
      out.shots += st.shots;
      out.on_target += st.shots_on_target;
      out.fouls += st.fouls;
      out.yellow += st.yellow_cards;
      out.red += st.sent_off;
      out.penalties += st.penalties_awarded;
      out.penalty_goals += st.penalties_scored;
      out.free_kick_goals += st.direct_free_kick_goals;
      possession += st.possession[3][0];
      if (st.possession[3][0] > 100) out.possession_bad = true;
      for (int place = 0; place < SQUAD_PLACES; ++place) {
        const MATCH_PLAYER& mp = e.players[s][place];
        if (!mp.person) continue;
        const bool played = place < 11 || mp.minute_on >= 0;
        if (place >= 11 && mp.minute_on >= 0) ++out.subs[s];
        if (mp.injured_off) ++out.injuries;
        if (played && (mp.rating_mark < 1 || mp.rating_mark > 10)) out.rating_bad = true;
      }
    }
    // The quick result takes nobody off: its injuries are the knocks it hands the injury manager.
    if (e.quick_result) out.injuries = e.knocks_noted;
    if (!e.quick_result && (possession < 99 || possession > 101)) out.possession_bad = true;
    out.subs_allowed = (f.rules >> 4) & 0x0F;
    // The kicks as the match's stored events tell them, the way a match report reads them.
    if (f.home_penalties != FIXTURE_NO_RESULT && e.event_handler) {
      out.shootout = true;
      int taken[SIDES] = {0, 0};
      const MATCH_EVENT_HANDLER& h = *e.event_handler;
      for (int i = 0; i < std::min<int>(h.stored_count, STORED_EVENTS); ++i)
        if ((h.stored[i].id == 8192 || h.stored[i].id == 8200) && (h.stored[i].first_side & ~1) == 0)
          ++taken[h.stored[i].first_side];
      out.kicks = taken[0] + taken[1];
      out.kicks_scored = f.home_penalties + f.away_penalties;
      out.sudden_death = taken[0] > 5 || taken[1] > 5;
    }
  }

  std::string temp_;
  std::string division_name_;
  int32_t division_ = -1;
  std::vector<int32_t> clubs_;
  std::vector<int32_t> lower_;  // the lower division's clubs, when the pairs cross
  std::vector<Kept> kept_;
  bool owns_stadiums_ = false;
  bool owns_tactics_ = false;
};
