#include "season_player_stats.h"

#include <cstdio>
#include <vector>

#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/match_record.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "season_log.h"

namespace season {

namespace {
PlayerStatsAudit* g_audit = nullptr;

bool english(const CLUB* club) { return club && !is_national_team(club) && is_key(club->nation, idx::ENGLAND); }

// Every League appearance the game has given: the open blocks and the closed seasons (the
// world's seasons carry no ratings) of every player record. A record a retired person gave
// up keeps its statistics in the pool until it is reused, also when its person has been
// given another record meanwhile.
int64_t league_appearances() {
  if (!player_stats) return 0;
  int64_t appearances = 0;
  for (int32_t p = 0; p < db_player_count; ++p) {
    const PLAYER* player = player_at(p);
    if (!player) continue;
    if (const PLAYER_STAT_BLOCK* b = player_stats->get_scope(player, STAT_LEAGUE)) appearances += b->appearances;
    for (const CAREER_ENTRY& e : player_stats->stored_entries(player))
      if (e.scope() == STAT_LEAGUE && e.block.rating_sum != -1) appearances += e.block.appearances;
  }
  return appearances;
}
}  // namespace

PlayerStatsAudit::PlayerStatsAudit() : league_base_(league_appearances()) {
  g_audit = this;
  set_player_stats_match_observer(&PlayerStatsAudit::on_match);
  // What a reused record's statistics held still counts: its lines were played.
  set_player_stats_clear_observer([](int64_t appearances) {
    if (g_audit) g_audit->cleared_ += appearances;
  });
}

PlayerStatsAudit::~PlayerStatsAudit() {
  if (g_audit == this) {
    set_player_stats_match_observer(nullptr);
    set_player_stats_clear_observer(nullptr);
    g_audit = nullptr;
  }
}

void PlayerStatsAudit::on_match(const FIXTURE* fixture, const MATCH_RECORD* record, const int scopes[2]) {
  if (g_audit && fixture && record) g_audit->count(*fixture, *record, scopes);
}

void PlayerStatsAudit::count(const FIXTURE& fixture, const MATCH_RECORD& record, const int scopes[2]) {
  const int32_t clubs[2] = {fixture.home_id, fixture.away_id};
  for (int side = 0; side < 2; ++side) {
    const CLUB* club = club_at(clubs[side]);
    const bool senior = scopes[side] == STAT_LEAGUE || scopes[side] == STAT_CUP || scopes[side] == STAT_CONTINENTAL;
    const bool season_2000 = english(club) && get_club_season_year(club) == 2000;
    for (int line = 0; line < SHEET_ENTRIES; ++line) {
      const TEAM_SHEET_ENTRY& e = record.sheets[side].entries[line];
      if (e.person >= db_staff_count && e.person >= 0) {
        const PLAYER* p = player_at(e.player);
        const PLAYER_STAT_RECORD* r = player_stats ? player_stats->record_of(p) : nullptr;
        if (r)
          for (std::size_t i = 0; i < sizeof r->blocks / sizeof r->blocks[0]; ++i) generated_lines_ += r->blocks[i] >= 0;
      }
      if (!stats_line_takes_part(e, line)) continue;
      if (!player_stats || !player_stats->record_of(player_at(e.player))) continue;
      if (scopes[side] == STAT_LEAGUE) ++league_lines_;
      if (senior && season_2000) {
        english_2000_.insert({static_cast<int32_t>(e.person), clubs[side]});
        if (const STAFF* s = staff_at(e.person)) names_.emplace(+s->id, std::make_pair(+s->first_name, +s->second_name));
      }
    }
  }
}

void PlayerStatsAudit::check_now(AuditFaults& out) const {
  if (!player_stats) return;
  if (generated_lines_ > 0)
    out.push_back({"stats_generated", "the player statistics", printed("%d blocks of generated people", generated_lines_)});
  // Generated people sit in the reserved records past the counts.
  for (int32_t i = db_staff_count; i < db_staff_count + db_staff_headroom; ++i) {
    const STAFF* s = staff_at(i);
    if (!s) continue;
    const PLAYER_STAT_RECORD* r = player_stats->record_of(player_data_of(s));
    if (!r) continue;
    bool holds = r->chain_first != -1 || r->chain_cursor != -1;
    for (std::size_t i = 0; i < sizeof r->blocks / sizeof r->blocks[0]; ++i) holds = holds || r->blocks[i] >= 0;
    if (holds) out.push_back({"stats_generated", printed("person %d", i), "a generated person holds statistics or a career"});
  }
  const LANGUAGE_ENTRY* entries = player_stats->language_entries();
  for (int32_t k = 0; k < player_stats->language_count(); ++k)
    if (entries[k].person < 0 || entries[k].person >= db_staff_count)
      out.push_back({"stats_generated", printed("language entry %d", k), printed("person %d", entries[k].person)});
}

void PlayerStatsAudit::check_end(AuditFaults& out) const {
  check_now(out);
  if (!player_stats) return;
  // Every League appearance since the audit began is a line of a league match.
  const int64_t appearances = league_appearances() + cleared_ - league_base_;
  if (appearances != league_lines_)
    out.push_back({"stats_league_appearances", "the player statistics",
                   printed("%lld League appearances for %lld lines of league matches", static_cast<long long>(appearances),
                           static_cast<long long>(league_lines_))});
  // The 2000/01 season of the English clubs is closed into careers once it is over.
  bool closed = false;
  for (int32_t c = 0; c < db_club_count && !closed; ++c)
    if (english(&db_clubs[c])) closed = get_club_season_year(&db_clubs[c]) > 2000;
  if (!closed) return;
  for (const auto& [person, club] : english_2000_) {
    // A player who retired has no career to show, nor the new person his record became.
    const STAFF* s = staff_at(person);
    const auto named = names_.find(person);
    if (!player_data_of(s) || PLAYER_REGEN::retirement_state(s) != RETIREMENT_NONE || (named != names_.end() && named->second != std::make_pair(+s->first_name, +s->second_name)))
      continue;
    bool found = false;
    const std::vector<CAREER_ENTRY> career = player_stats->get_history(staff_at(person));
    for (std::size_t i = 0; i + STAT_SCOPES <= career.size() && !found; i += STAT_SCOPES)
      found = career[i].season == 2000 && career[i].club == club;
    if (!found)
      out.push_back({"stats_career_line", printed("person %d", person), printed("no 2000 career line at club %d", club)});
  }
}

}  // namespace season
