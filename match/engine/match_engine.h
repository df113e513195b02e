// KV3_MATCH_ENGINE: one football match in play. The match day allocates one per fixture,
// prepares it with start_match, advances it with step until the match is over or
// abandoned, stores it and deletes it. The match is played on a 9 x 12 grid of cells in
// ticks of 11 to the minute; in every tick each player on the pitch takes one turn.
// Everything the engine frame and the match players share is here; the players' own
// record is match/player/match_player.h. No virtual calls: the per-tick work stays flat.
#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>

#include "comp/fixture.h"
#include "match/engine/match_events.h"
#include "match/match_man.h"
#include "match/player/match_player.h"
#include "match/weather.h"
#include "platform/textutil.h"
#include "tactics/formation.h"

struct CLUB;
struct LLIST;
struct STAFF;

constexpr int GRID_COLUMNS = 9;
constexpr int GRID_ROWS = 12;
constexpr int GRID_CELLS = GRID_COLUMNS * GRID_ROWS;
constexpr int SIDES = 2;
constexpr int SQUAD_PLACES = 20;
constexpr int PITCH_PLACES = 11;
// A side with fewer on the pitch cannot play on: more than four short loses the match.
constexpr int FEWEST_TO_PLAY = PITCH_PLACES - 4;
constexpr int TICKS_PER_MINUTE = 11;
constexpr int MAX_TURNS = 44;
constexpr int16_t FIRST_HALF_END = 495, SECOND_HALF_END = 990, EXTRA_FIRST_END = 1155, EXTRA_SECOND_END = 1320;
constexpr uint8_t NEVER_ABANDONED = 255;
constexpr float NO_DISTANCE = 1000.0f;   // a difference outside the distance table
constexpr float NOBODY_NEAR = 5000.0f;

// Results of step.
constexpr uint8_t STEP_PLAYED = 1, STEP_OVER = 2, STEP_PERIOD_BREAK = 4, STEP_ABANDONED = 8;

// Restart kinds.
constexpr uint8_t RESTART_NONE = 0, RESTART_STOPPAGE = 1, RESTART_THROW_IN = 2, RESTART_CORNER = 3,
                  RESTART_GOAL_KICK = 4, RESTART_PENALTY = 5, RESTART_DIRECT_FREE_KICK = 6,
                  RESTART_FREE_KICK = 7, RESTART_KICK_OFF = 8;

// Role bits of a position code; side bits follow.
constexpr int16_t ROLE_GOALKEEPER = 1, ROLE_SWEEPER = 2, ROLE_DEFENDER = 4, ROLE_DEFENSIVE_MIDFIELDER = 8,
                  ROLE_MIDFIELDER = 16, ROLE_ATTACKING_MIDFIELDER = 32, ROLE_FORWARD = 64;
constexpr int16_t SIDE_LEFT = 128, SIDE_CENTRE_LEFT = 256, SIDE_CENTRE = 512, SIDE_CENTRE_RIGHT = 1024,
                  SIDE_RIGHT = 2048, SIDE_FREE_ROLE = 4096;

// Team-instruction bits the engine steers by.
constexpr uint32_t TEAM_OFFSIDE_TRAP = 0x400, TEAM_COUNTER_ATTACK = 0x1000, TEAM_MEN_BEHIND_BALL = 0x4000,
                   TEAM_DEFENSIVE = 0x8000, TEAM_ATTACKING = 0x10000;

// The two fixed tables that measure the grid, inline so that both halves of the engine
// have them whichever stands in for the other in a test.
// Close to, but not exactly, the straight-line distances: the values are the table's.
inline constexpr float cell_distance_table[GRID_ROWS][GRID_COLUMNS] = {
    {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f},
    {1.0f, 1.41f, 2.23f, 3.16f, 4.12f, 5.09f, 6.08f, 7.07f, 8.06f},
    {2.0f, 2.23f, 2.82f, 3.6f, 4.47f, 5.38f, 6.32f, 7.28f, 8.24f},
    {3.0f, 3.16f, 3.6f, 4.24f, 5.0f, 5.56f, 6.7f, 7.61f, 8.3f},
    {4.0f, 4.12f, 4.47f, 5.0f, 5.65f, 6.4f, 6.9f, 8.06f, 8.94f},
    {5.0f, 5.09f, 5.38f, 5.56f, 6.4f, 7.07f, 7.81f, 8.54f, 9.4f},
    {6.0f, 6.08f, 6.32f, 6.7f, 6.9f, 7.81f, 8.48f, 9.21f, 10.0f},
    {7.0f, 7.07f, 7.28f, 7.61f, 8.06f, 8.54f, 9.21f, 9.89f, 10.6f},
    {8.0f, 8.06f, 8.24f, 8.3f, 8.94f, 9.4f, 10.0f, 10.6f, 11.3f},
    {9.0f, 9.05f, 9.21f, 9.48f, 9.84f, 10.2f, 10.7f, 11.4f, 12.1f},
    {10.0f, 10.04f, 10.1f, 10.4f, 10.7f, 11.1f, 11.6f, 12.2f, 12.8f},
    {11.0f, 11.04f, 11.1f, 11.4f, 11.7f, 12.0f, 12.5f, 13.0f, 13.6f},
};
// Compass bearing of a (column, row) offset: [dx + 8][dy + 11]; 0 toward row 11, 90 toward
// column 8. The first start_match fills it.
inline int16_t angle_table[17][24];
inline bool angle_table_filled = false;
inline void fill_angle_table() {
  for (int dx = -8; dx <= 8; ++dx)
    for (int dy = -11; dy <= 11; ++dy) {
      int degrees = 0;
      if (dx != 0 || dy != 0) {
        degrees = int(std::atan2(double(dx), double(dy)) * 180.0 / std::numbers::pi);
        if (degrees < 0) degrees += 360;
      }
      angle_table[dx + 8][dy + 11] = int16_t(degrees);
    }
  for (int dx = 0; dx < 17; ++dx) angle_table[dx][23] = 0;
  angle_table_filled = true;
}

// The distances by signed offset, [dy + GRID_ROWS - 1][dx + GRID_COLUMNS - 1]: a look-up
// takes no absolute values (the engine's distances are asked many times a tick).
inline constexpr auto signed_distance_table = [] {
  std::array<std::array<float, 2 * GRID_COLUMNS - 1>, 2 * GRID_ROWS - 1> t{};
  for (int dy = 1 - GRID_ROWS; dy < GRID_ROWS; ++dy)
    for (int dx = 1 - GRID_COLUMNS; dx < GRID_COLUMNS; ++dx)
      t[std::size_t(dy + GRID_ROWS - 1)][std::size_t(dx + GRID_COLUMNS - 1)] =
          cell_distance_table[dy < 0 ? -dy : dy][dx < 0 ? -dx : dx];
  return t;
}();
inline float table_distance(int dx, int dy) {
  const unsigned column = unsigned(dx + GRID_COLUMNS - 1), row = unsigned(dy + GRID_ROWS - 1);
  if (column >= 2 * GRID_COLUMNS - 1 || row >= 2 * GRID_ROWS - 1) return NO_DISTANCE;
  return signed_distance_table[row][column];
}

// One grid cell: each side's players standing in it.
struct GRID_CELL {
  MATCH_PLAYER* players[SIDES][PITCH_PLACES];
  int8_t count[SIDES];
};

// A foul awaiting the referee while advantage is played.
struct PENDING_FOUL {
  uint8_t kind = 0;                 // 0 none; 8 an offside; the decision rewrites it
  MATCH_PLAYER* offender = nullptr;
  MATCH_PLAYER* fouled = nullptr;
  int16_t action = -1;              // the offending action code
  int8_t x = -1, y = -1;
  int8_t flag = -1;                 // the foul's two further bytes
  int8_t value = -1;
  int8_t severity = -1;
};

// A foul of a tick's incidents, for the referee to decide at the next stoppage (the
// players' confrontations append to the list).
constexpr int MAX_STOPPAGE_FOULS = 22;
struct STOPPAGE_FOUL {
  MATCH_PLAYER* offender;
  MATCH_PLAYER* victim;
  int8_t severity;
  int8_t action;
  int8_t extra;
};

// A follow-up after the match (unrest, transfer request, a word with the manager...).
#pragma pack(push, 1)
struct MATCH_INCIDENT {
  int32_t person;
  int32_t club;
  int32_t contract_flags;
  uint8_t captain;
  uint8_t side;
  uint8_t resolved;
  int32_t target;
  uint8_t code;                     // 30, 5, 4 or 6
};
#pragma pack(pop)

// Per-side statistics, by named counters.
struct SIDE_STATS {
  uint8_t shootout_goals;
  int8_t goals;                     // -3 marks an abandoned match
  uint8_t shots;
  uint8_t shots_on_target;
  uint8_t penalties_awarded;
  uint8_t penalties_scored;
  uint8_t goals_conceded;
  uint8_t corner_goals;
  uint8_t indirect_free_kick_goals;
  uint8_t direct_free_kick_goals;
  uint8_t free_kicks;
  uint8_t corners;
  uint8_t throw_ins;
  uint8_t fouls;
  uint8_t offsides;
  uint8_t sent_off;
  uint8_t yellow_cards;
  uint8_t captain;                  // squad number, 255 none
  // Percentages by slot (first half, second half, extra time, whole match, recent play):
  // [0] overall, [1..3] the thirds of the pitch from the home goal.
  uint8_t possession[5][4];
  // The counters of play: in a played match each is the sum of the same counter of the
  // side's players; the quick result, which keeps no such player figures, counts them itself.
  int16_t passes;
  int16_t passes_completed;
  int16_t key_passes;
  int16_t tackles;
  int16_t tackles_won;
  int16_t key_tackles;
  int16_t headers;
  int16_t headers_won;
};

// Possession counted tick by tick, zones by ball row (0..3, 4..7, 8..11).
constexpr int LIVE_WINDOW = 55;
struct POSSESSION_STATS {
  int16_t period_ticks[3];
  int16_t all_ticks;
  int16_t zone_ticks[3][5];         // first half, second half, extra time, all, live window
  int32_t side_zone_ticks[SIDES][3][5];  // zones seen from the side: attacking, middle, defensive
  uint8_t window_position;
  uint8_t zone_marks[3][LIVE_WINDOW];
  uint8_t side_zone_marks[SIDES][3][LIVE_WINDOW];
};

// New reputations and morale of one player from his match rating x; with a match player
// the reputations wait in it for the engine to apply, without one they are written at once.
void update_player_reputations(MATCH_PLAYER* match_player, STAFF* person, const CLUB* club, const CLUB* opponent,
                               const KV3_MATCH_ENGINE& engine, double x, bool quick, bool use_floor);
// The same for a match known only by its fixture (a squad member left out of it): the
// match weight is worked out from the fixture as the engine does.
void update_player_reputations(MATCH_PLAYER* match_player, STAFF* person, const CLUB* club, const CLUB* opponent,
                               const FIXTURE* fixture, double x, bool quick, bool use_floor);
// How much a match weighs for reputations (1..20): its competition, the opponent in a
// first-team match; a background club's simulated match 5.
int fixture_match_weight(const FIXTURE* fixture, const CLUB* opponent);
// How readily a defender's challenge rolls tell on a carrier of this match ability: 1 at the
// top class (151), more the weaker he is, as (151 / his match ability)^power. The rolls grow
// steeply with the defenders' match ability while a carrier's hold on the ball hardly moves
// with his own, so a lower division's defenders went in so seldom that it saw a fifth fewer
// fouls and bookings than the top. Only the challenge reads it: the pressure on the man on the
// ball is the defenders' own, and weighing that too left a lower division's forwards shooting
// a tenth less than the top's (18.5 shots a match in the third and fifth tiers). At the cube,
// once the sides played their own formations, the fourth tier saw 26 fouls to the top's 28
// and scored a sixth more.
constexpr double kChallengeClassPower = 4.0;
double carrier_class_weight(int16_t match_ability, double power);

class KV3_MATCH_ENGINE {
 public:
  KV3_MATCH_ENGINE();
  ~KV3_MATCH_ENGINE();
  KV3_MATCH_ENGINE(const KV3_MATCH_ENGINE&) = delete;
  KV3_MATCH_ENGINE& operator=(const KV3_MATCH_ENGINE&) = delete;

  // ---- Lifecycle ----
  uint8_t start_match(FIXTURE* fixture, bool quick, MATCH_EVENT_HANDLER* handler, bool live);
  uint8_t step(int8_t n);
  // Each side's crowd support 0..10 from the attendance and its home and away parts; a
  // side at its own ground keeps the home side's support at 1 at least.
  static void crowd_supports(int32_t attendance, int32_t home, int32_t away, bool own_ground, uint8_t& home_support,
                             uint8_t& away_support);
  // Sets a match player up for the coming match (the player half's set-up).
  void setup(MATCH_PLAYER& player, STAFF* person, uint8_t side, uint8_t squad_no, int8_t slot);
  bool place_player_in_team(MATCH_MANAGER& manager, uint8_t squad_no, STAFF* person, int8_t slot);

  // ---- Periods, quick result, stoppages, tactics, fouls, injuries, challenges, restarts ----
  uint8_t period_completed();
  void shootout_step(int style);
  void order_penalty_takers();
  void full_time_commentary(uint8_t side);
  void percentages_by_zone(int period);
  void simulate_quick_result();
  // The quick result's seven strengths of a side, from its players on the pitch.
  void evaluate_side(uint8_t side);
  // Adds trunc(amount x weight) to the match value of the side's players on the pitch, the
  // weight that of the strength component by position class.
  void adjust_match_values(uint8_t side, int component, int amount);
  // The quick result's player pickers: squad place or -1 (extra: the card kind, or the
  // penalty flag of the scorer).
  static constexpr int QUICK_SCORER = 0, QUICK_OFFENDER = 1, QUICK_CREATOR = 2, QUICK_OFFSIDE = 3,
                       QUICK_ATTACKER = 4;
  int8_t pick_quick_player(uint8_t side, int kind, int extra);
  void quick_send_off(uint8_t side, MATCH_PLAYER& player);
  // The quick result's shoot-out, kicked in turn as the tick engine's.
  void quick_shootout();
  // The chance in a thousand that a shoot-out kick of this taker goes in.
  static int quick_kick_chance(int finishing);
  // The defending side's factor in the duel: raised against a side far ahead.
  static double quick_defence_factor(int match_lead, int aggregate_lead);
  void player_components(MATCH_PLAYER& player, int position_class, double* components);
  // Works out the fixed values of the side's players on the pitch for the quick result.
  void prepare_quick_side(uint8_t side);
  // What the quick result keeps of each player for the match: his position class, his
  // components before the random cuts and each picker's weight before its draws.
  struct QUICK_PLAYER {
    double components[7];
    // Times the side weights, for a full minute and an off minute: the share's floor and
    // ceiling, so that a strength's whole-number sum is cut without doubles.
    int32_t share_floor[2][7];
    int32_t share_ceil[2][7];
    double pick_weights[5];
    RANDOM_RANGE off_minute;        // the range of his off-minute draw
    uint8_t position_class;
  };
  QUICK_PLAYER quick_players[SIDES][SQUAD_PLACES] = {};
  // The squad places on the pitch in order, and those of them not in goal.
  uint8_t quick_on_pitch[SIDES][SQUAD_PLACES] = {};
  uint8_t quick_on_pitch_count[SIDES] = {0, 0};
  uint8_t quick_outfield[SIDES][SQUAD_PLACES] = {};
  uint8_t quick_outfield_count[SIDES] = {0, 0};
  uint8_t quick_outfield_no[SIDES][SQUAD_PLACES] = {};             // their squad numbers
  double quick_outfield_weight[SIDES][5][SQUAD_PLACES] = {};       // each picker's weights
  // The duels' ranges while the strengths stand: build-up plus defending, and the passes'.
  RANDOM_RANGE quick_duel_range[SIDES];
  RANDOM_RANGE quick_pass_range[SIDES];
  void prepare_quick_ranges(uint8_t side);
  uint8_t quick_components_ready = 0;
  // What the evaluation reads of the fixture, which stands all match: the home side's lift
  // in a domestic competition (1 for none) and whether it plays as a friendly; prepared
  // with either side's components.
  double quick_home_lift = 1.0;
  bool quick_friendly = false;
  void prepare_quick_fixture();
  void update_period_statistics(int16_t period_end_tick);
  void choose_man_of_the_match();
  void after_match();
  // The kick-off incidents the match confirms go on to the match day's list.
  void confirm_incidents();
  // The incidents a player's match may add to the match day's list: a grievance at being
  // substituted and a disciplinary story.
  void queue_player_incidents(const MATCH_PLAYER& player, uint8_t side);
  // The match weight 1..20 of the reputation formulas, against the opponent's club.
  int match_weight(const CLUB* opponent) const;
  void update_manager_reputations(uint8_t side, double team_rating, bool quick);
  void update_club_reputation(uint8_t side, double team_rating, bool quick, bool use_floor);
  // At every dead ball, before the restart: styles, tactics, time wasting, the
  // computer's substitutions and the crowd.
  void computer_tactics();
  // Whether the computer manages the side in play (no active human, one on holiday, or a
  // reserve side its human does not run).
  bool is_computer_run(uint8_t side) const;
  // The instructions and comment of a computer-run side for its new playing style.
  void apply_playing_style(uint8_t side, bool may_comment);
  void crowd_commentary();
  // With a player: his confrontations at the dead ball; with none: the referee's verdicts
  // on the fouls pending.
  void stoppage_incident(MATCH_PLAYER* player);
  void handle_pending_fouls();
  // Every injured player of both sides plays on or leaves, and his side reorganises.
  void apply_team_changes();
  // A side's substitution or refit after an injury or a sending-off of its keeper (the
  // goalkeeper flag); a human with automatic changes off makes his own.
  void reorganise_side(uint8_t side, bool goalkeeper);
  // An injury of a class (body group 1..11; -1 exhausted, noted nowhere) and severity;
  // true when the player needs attention.
  bool inflict_injury(MATCH_PLAYER* player, int injury_class, int severity, MATCH_PLAYER* causer = nullptr);
  // Whether an incident between two players (or one alone) injures either.
  bool injury_risk(MATCH_PLAYER* a, int16_t a_action, MATCH_PLAYER* b, int16_t b_action, bool a_only);
  // excluded: per squad place, players a shoot-out may not choose again (none: in play).
  MATCH_PLAYER* choose_restart_taker(int8_t side, uint8_t kind, const uint8_t* excluded = nullptr);
  // The restart of each kind: players placed, the taker given the ball. A goal kick or
  // kick-off without a taker answers false.
  void take_throw_in();
  void take_corner();
  void take_free_kick();
  bool take_goal_kick();
  void take_penalty();
  bool take_kick_off();
  MATCH_PLAYER* choose_pass(int8_t x, int8_t y, int16_t& kind_out, uint8_t& run_onto_out, int8_t& to_x,
                            int8_t& to_y, int16_t& rating_out, int16_t kind);
  MATCH_PLAYER* get_opposition_challenge(MATCH_PLAYER* carrier, uint8_t side, int16_t attack_kind,
                                         int8_t& carrier_ticks, int8_t& challenger_ticks, int16_t& strength,
                                         int16_t& challenge_kind, uint8_t& flag, bool last_flag);
  void resolve_challenge(int8_t x, int8_t y);
  // The end-of-match team-sheet rule of the human-run sides.
  void end_team_sheets();

  // ---- Referee calls: forwarded unchanged to the referee ----
  uint8_t ref_judge_challenge(MATCH_PLAYER* fouler, MATCH_PLAYER* fouled, int16_t attack_kind, int16_t extra,
                              int8_t& type_out, int8_t& severity_out, uint8_t& upset_out) {
    return referee.judge_challenge(fouler, fouled, attack_kind, extra, type_out, severity_out, upset_out);
  }
  bool ref_judge_handball(MATCH_PLAYER* player, int16_t action, uint8_t& code_out, int8_t& severity_out) {
    return referee.spot_handball(player, action, code_out, severity_out);
  }
  void ref_punish_foul(MATCH_PLAYER* fouler, MATCH_PLAYER* fouled, uint8_t& code_inout, int16_t reason,
                       int8_t severity, bool professional, float& weight_out) {
    referee.punish_foul(fouler, fouled, code_inout, reason, severity, professional, weight_out);
  }
  void ref_punish_handball(MATCH_PLAYER* player, uint8_t& code_inout, int16_t reason, int8_t severity,
                           bool professional, float& weight_out) {
    referee.punish_handball(player, code_inout, reason, severity, professional, weight_out);
  }
  void ref_punish_misconduct(MATCH_PLAYER* player, uint8_t& code_out, int kind, bool no_card) {
    referee.judge_conduct(player, code_out, kind, no_card);
  }
  MATCH_PLAYER* ref_judge_offside(uint8_t side, int8_t from_row, int8_t to_row, MATCH_PLAYER* passer) {
    return referee.find_offside_player(side, from_row, to_row, passer);
  }

  // ---- Services for the match players ----
  void set_pending_foul(int16_t action, MATCH_PLAYER* offender, MATCH_PLAYER* fouled, int8_t flag, uint8_t kind,
                        int8_t x, int8_t y, int8_t value, int8_t severity);
  void clear_pending_foul();
  int8_t get_fouled_side() const;
  bool foul_still_pending();
  uint8_t review_pending_foul();
  uint8_t award_free_kick();
  void spread_pressure(MATCH_PLAYER* player, float factor);
  void scale_side_pressure(uint8_t side, float factor);
  int16_t compute_team_cohesion(uint8_t side);
  void assign_markers();
  void move_loose_ball();
  MATCH_PLAYER* choose_pressing_target(MATCH_PLAYER* player);
  // The same for a man on the pitch in a slot that marks, who has no assigned man.
  MATCH_PLAYER* search_pressing_target(MATCH_PLAYER* player);
  // The crowding around a possible pressing target and whether he is clear on goal, worked
  // out once per choice of markers: nobody moves or turns while the markers are chosen.
  uint32_t crowd_round = 0;
  bool crowd_round_open = false;   // only while choose_markers runs
  uint32_t crowd_seen[SIDES][SQUAD_PLACES] = {};
  int16_t crowd_value[SIDES][SQUAD_PLACES] = {};
  uint32_t clear_seen[SIDES][SQUAD_PLACES] = {};
  uint8_t clear_value[SIDES][SQUAD_PLACES] = {};
  int crowding_around(const MATCH_PLAYER* q);
  uint8_t clear_on_goal_this_round(const MATCH_PLAYER* q);
  uint8_t measure_cell_pressure(MATCH_PLAYER* player, int16_t& pressure, MATCH_PLAYER** list);
  bool can_contest_cell(const MATCH_PLAYER* player, int8_t x, int8_t y) const;
  bool choose_move_cell(MATCH_PLAYER* player, int8_t& x, int8_t& y, int flags);
  bool is_column_clear_ahead(const MATCH_PLAYER* player, bool ignore_own_cell) const;
  void check_counter_attack(uint8_t side);
  void build_turn_order();
  static bool compare_turn_order(const KV3_MATCH_ENGINE& engine, const MATCH_PLAYER* a, const MATCH_PLAYER* b);
  static int turn_speed(const MATCH_PLAYER* player);
  void get_formation_cell(const MATCH_PLAYER* player, int8_t& x, int8_t& y) const;
  void get_kickoff_cell(const MATCH_PLAYER* player, int8_t& x, int8_t& y) const;
  // The cell the restart placement gave the player: his kick-off cell at a kick-off,
  // else his formation cell.
  void get_restart_station(const MATCH_PLAYER* player, int8_t& x, int8_t& y) const;
  bool is_nearest_of_side(const MATCH_PLAYER* player, int8_t x, int8_t y) const;
  MATCH_PLAYER* find_nearest_outfield_player(uint8_t side, int8_t x, int8_t y, bool any) const;
  MATCH_PLAYER* get_match_player(uint8_t side, uint8_t place) { return &players[side][place]; }

  // ---- Pitch grid and queries ----
  // Read straight from the formation: the slot is checked here, and these run for every
  // player several times a turn.
  static_assert(PITCH_PLACES <= FORMATION_SLOTS);
  int16_t get_position_code(const MATCH_PLAYER* player) const {
    int8_t slot = player->position_slot;
    return slot >= 0 && slot < PITCH_PLACES ? int16_t(formations[player->side].general_positions[slot]) : 0;
  }
  int16_t get_extra_position_code(const MATCH_PLAYER* player) const {
    int8_t slot = player->position_slot;
    return slot >= 0 && slot < PITCH_PLACES ? int16_t(formations[player->side].extra_positions[slot]) : 0;
  }
  int16_t get_home_position_code(const MATCH_PLAYER* player) const {
    int8_t slot = player->previous_slot;
    return slot >= 0 && slot < PITCH_PLACES ? int16_t(formations[player->side].general_positions[slot]) : 0;
  }
  bool is_goalkeeper(const MATCH_PLAYER* player) const { return get_position_code(player) == ROLE_GOALKEEPER; }
  float cell_distance(int x1, int y1, int x2, int y2) const { return table_distance(x2 - x1, y2 - y1); }
  int16_t get_bearing(int x1, int y1, int x2, int y2) const {
    int dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0) return ball_direction;
    if (dx < -8 || dx > 8 || dy < -11 || dy > 11) return ball_direction;
    return angle_table[dx + 8][dy + 11];
  }
  // Where the players a nearest-distance query counts stand: gathered once when one
  // player asks about several cells.
  struct NEAR_CELLS {
    int8_t x[SQUAD_PLACES];
    int8_t y[SQUAD_PLACES];
    // Each cell's place in the offset tables below: a query then reads one entry a player
    // and takes no differences (these are asked many times a tick).
    int16_t at[SQUAD_PLACES];
    int n = 0;
    bool off_grid = false;   // someone stands off the grid: the queries take differences
    void add(int8_t cx, int8_t cy) {
      x[n] = cx;
      y[n] = cy;
      if (on_grid(cx, cy))
        at[n] = int16_t(cy * NEAR_STRIDE + cx);
      else
        off_grid = true;
      ++n;
    }
    float nearest(int8_t cx, int8_t cy) const;
    // nearest for the nine cells around (cx, cy) and itself, in one walk of the players:
    // out[dy + 1][dx + 1] for the cell (cx + dx, cy + dy).
    void nearest_around(int8_t cx, int8_t cy, float out[3][3]) const;
    // 3 for each in the cell, 1 for each next to it.
    int count_near(int8_t cx, int8_t cy) const;
  };
  // The offset tables cover a cell on the grid asked from a cell up to NEAR_MARGIN off it.
  static constexpr int NEAR_MARGIN = 4;
  static constexpr int NEAR_STRIDE = 2 * (GRID_COLUMNS - 1 + NEAR_MARGIN) + 1;
  static constexpr int NEAR_HEIGHT = 2 * (GRID_ROWS - 1 + NEAR_MARGIN) + 1;
  NEAR_CELLS near_cells(uint8_t side, bool include_busy) const;
  // near_cells with the busy: the side's cells as they stand, not copied.
  const NEAR_CELLS& busy_near_cells(uint8_t side) const;
  // The cells of the side's men on the pitch other than its keeper, busy or not.
  const NEAR_CELLS& outfield_cells(uint8_t side) const;
  float nearest_player_distance(uint8_t side, int8_t x, int8_t y, bool include_busy) const;
  int count_players_near(uint8_t side, int8_t x, int8_t y, bool include_busy) const;
  int count_players_beyond_row(int8_t row, uint8_t side, bool skip_holder) const;
  int count_players_on_pitch(uint8_t side);
  void update_offside_lines();
  // A player's cell changed outside the roster: the side's lines and extremes are asked again.
  void grid_changed(int side) { ++grid_generation[side]; }
  // One player stepped from a row to his present cell: the next ask of his side's lines
  // starts from what they were before the step.
  void player_moved(MATCH_PLAYER* player, int8_t from_row) {
    const int side = player->side;
    ROW_MASKS& rows = row_masks[side];
    if (rows.generation == grid_generation[side]) {
      const std::ptrdiff_t place = player - players[side];
      if (place >= 0 && place < SQUAD_PLACES) {
        rows.move(uint32_t(place), from_row, player->grid_y);
        ++rows.generation;
      }
    }
    ++grid_generation[side];
  }
  int offside_margin(const MATCH_PLAYER* player) const {
    if (player == ball_holder) return 0;
    return row_offside_margin(player->side, player->grid_y);
  }
  int row_offside_margin(uint8_t side, int8_t row) const {
    return side == 1 ? offside_line[1] - row : row - offside_line[0];
  }
  bool is_lane_clear(uint8_t side, int8_t x, int8_t y) const;
  static bool is_wing_column(int x) { return x < 2 || x > 6; }
  static bool is_attacking_third(int side, int row) { return side == 1 ? row < 3 : side == 0 ? row > 8 : false; }
  static bool is_in_own_penalty_area(int side, int x, int y) {
    if (x < 2 || x > 6) return false;
    return side == 1 ? (y >= 10 && y <= 11) : (y >= 0 && y <= 1);
  }
  static bool is_own_half(int side, int row) { return side == 1 ? row >= 6 : row <= 5; }
  bool is_cross_target(const MATCH_PLAYER* player, int8_t x, int8_t y) const;
  bool has_space_ahead(const MATCH_PLAYER* player) const;
  uint8_t is_clear_on_goal(const MATCH_PLAYER* player) const;
  bool is_last_man(const MATCH_PLAYER* player) const {
    const MATCH_PLAYER* rear = rearmost[player->side];
    if (!rear) return true;
    return player->side == 0 ? player->grid_y <= rear->grid_y : player->grid_y >= rear->grid_y;
  }
  void find_extreme_players();
  static bool is_restricted_action(uint8_t kind) {
    return kind == 37 || (kind >= 42 && kind <= 50) || kind == 96 || kind == 97;
  }
  int walk_pass_line(int8_t x1, int8_t y1, int8_t x2, int8_t y2);
  int walk_run_line(int8_t x1, int8_t y1, int8_t x2, int8_t y2);
  int walk_shot_line(const MATCH_PLAYER* shooter, int16_t shot_value);
  int walk_ball_flight(int8_t x1, int8_t y1, int8_t x2, int8_t y2, int16_t pass_kind, int16_t pass_value);
  void loose_ball(int8_t x, int8_t y, int8_t spread, int8_t last_side, bool keep_on_pitch, bool unsettle,
                  MATCH_PLAYER* shooter);
  uint8_t ball_out_of_play(int8_t last_side);
  MATCH_PLAYER* get_goalkeeper(uint8_t side);
  void clear_goalkeeper(uint8_t side) { goalkeeper[side] = nullptr; }
  int get_score_state(uint8_t side, int& own, int& opponents, uint8_t& away_lead, uint8_t& aggregate,
                      uint8_t& first_leg, bool add_one) const;
  void send_to_touchline(MATCH_PLAYER* player);
  void player_leaves_pitch(MATCH_PLAYER* player, bool keep_record);
  void remove_from_pitch(MATCH_PLAYER* player, int mode);
  // A substitution's two halves: the bench player enters the slot from the touchline, the
  // player replaced leaves for good; both at the minute given.
  void bring_on_substitute(MATCH_PLAYER* player, int8_t slot, int8_t minute);
  void take_off_substituted(MATCH_PLAYER* player, int8_t minute);
  bool side_is_human_run(uint8_t side, bool skip_in_quick) const;

  // ---- Rules, possession and the referee's mark ----
  void record_possession(int8_t side, bool live);
  uint8_t choose_kit(const CLUB* club, const CLUB* opponent, bool first_choice);
  uint8_t choose_man_to_mark(uint8_t side, uint8_t place);
  bool is_nearest_to_ball(const MATCH_PLAYER* player) const;
  void add_to_side_match_values(uint8_t side, int16_t amount);
  bool keeps_men_behind_ball(uint8_t side) const;
  void flag_attacking_players(uint8_t side);
  bool is_golden_goal_period() const {
    return period_end != FIRST_HALF_END && period_end != SECOND_HALF_END && fixture && (fixture->tie_rules & 0x80);
  }
  bool is_simulated_stats_match() const { return fixture && fixture->comp_id == -2; }
  bool is_past_abandon_minute() const { return abandon_minute != NEVER_ABANDONED && abandon_minute * 11 < tick; }
  int ball_in_penalty_area() const;
  bool may_raise_crowd_event(uint8_t side, int16_t id, int32_t& value_out);
  void mark_referee();
  void take_event_snapshot(void* snapshot);

  // Raises an event through the handler; an engine without one raises nothing.
  void raise(int16_t id, int8_t player, int8_t side, int8_t second = -1, int8_t second_side = -1, int32_t value = 0) {
    if (event_handler) event_handler->add_event(id, this, player, side, second, second_side, value);
  }
  void raise_for(int16_t id, const MATCH_PLAYER* player, int32_t value = 0) {
    raise(id, int8_t(player->squad_no), int8_t(player->side), -1, -1, value);
  }

  // Ball accessors of the pass code.
  int8_t get_ball_x() const { return ball_x; }
  int8_t get_ball_y() const { return ball_y; }
  void set_ball_cell(int8_t x, int8_t y) { ball_x = x; ball_y = y; }
  int8_t get_last_touch_side() const { return last_touch_side; }
  void set_last_touch_side(int8_t side) { last_touch_side = side; }

  // ---- State ----
  uint8_t quick_result = 0;
  uint8_t pitch_condition = 0;
  int8_t chase_lock[SIDES] = {-1, -1};   // squad place of the side's loose-ball chaser this tick
  uint8_t players_on_pitch[SIDES] = {11, 11};
  uint8_t counter_attack[SIDES] = {0, 0};
  uint8_t cohesion_share[SIDES] = {0, 0};
  uint8_t golden_goal_scored = 0;
  uint8_t home_crowd_support = 0;
  uint8_t away_crowd_support = 0;
  int8_t delayed_challenge_countdown = 0;
  int8_t delayed_challenge_x = -1, delayed_challenge_y = -1;
  uint8_t kickoff_announced = 0;
  int16_t team_cohesion[SIDES] = {0, 0};
  int16_t tactics_values[SIDES] = {10000, 10000};   // each side's last comment tick
  // Each side's attack need as its match manager last judged it, and the playing style
  // 1..5 the computer tactics last stored.
  float attack_need[SIDES] = {-1000.0f, -1000.0f};
  uint8_t playing_style[SIDES] = {2, 2};
  uint8_t previous_style[SIDES] = {2, 2};
  uint8_t pre_match_value[SIDES] = {0, 0};   // 0..10, for the match start to fix
  int8_t goalkeeper_lost[SIDES] = {0, 0};    // a keeper sent off at this stoppage
  int16_t kickoff_reputation[SIDES] = {0, 0};
  int16_t side_strengths[SIDES][7] = {};
  GRID_CELL cell_grid[GRID_CELLS] = {};   // index = column x 12 + row
  MATCH_WEATHER weather = {};
  PENDING_FOUL pending_foul;
  MATCH_PLAYER* last_touch = nullptr;
  LLIST* incidents = nullptr;        // noted at kick-off, the engine's own
  LLIST* day_incidents = nullptr;    // the match day's list the confirmed ones go to; not owned
  FIXTURE* fixture = nullptr;
  MATCH_PLAYER players[SIDES][SQUAD_PLACES];
  ACTION_SKILL_MEMO action_skill_memo[SIDES][SQUAD_PLACES];   // never saved; cleared by setup
  uint8_t kit[SIDES] = {1, 1};
  uint8_t owns_event_handler = 0;
  // Shoot-out record.
  int8_t shootout_next_side = 0;
  uint8_t shootout_taken[SIDES] = {0, 0};
  uint8_t shootout_left[SIDES] = {5, 5};
  uint8_t shootout_sudden_death = 0;
  int8_t shootout_saved_mode = 0;
  int8_t penalty_takers[SIDES][PITCH_PLACES] = {};   // squad places in kicking order, -1 none
  uint8_t penalty_chosen[SIDES][SQUAD_PLACES] = {};
  int8_t ball_x = 4, ball_y = 5;
  int8_t ball_height = 0;
  int8_t ball_flight = 0;                // cells the ball still travels; -1 in a keeper's hands
  int8_t last_touch_side = -1;
  uint8_t keeper_nearest[SIDES] = {0, 0};
  int8_t possession_side = -1;
  int8_t offside_line[SIDES] = {6, 5};   // the line for side 0's attackers, for side 1's
  uint8_t restart_kind = RESTART_NONE;
  int8_t shootout_state = 0;
  int8_t incident_state = 0;
  uint8_t changes_pending = 0;
  int8_t next_kickoff_side = 0;
  int8_t added_time = 0;
  uint8_t turn_count = 0;
  uint8_t live = 0;
  int16_t tick = 0;
  int16_t period_end = FIRST_HALF_END;
  int16_t ball_direction = 180;
  MATCH_EVENT_HANDLER* event_handler = nullptr;
  MATCH_PLAYER* turn_order[MAX_TURNS] = {};
  MATCH_MANAGER match_managers[SIDES];
  int32_t crowd[3] = {0, 0, 0};          // attendance, home supporters, away supporters
  MATCH_PLAYER* interrupting_player = nullptr;
  FORMATION formations[SIDES];
  FORMATION kickoff_formations[SIDES];   // also the alternative formation of the players
  MATCH_PLAYER* receiver = nullptr;      // the chosen receiver of a pass in flight
  MATCH_PLAYER* ball_holder = nullptr;
  MATCH_PLAYER* nearest_player[SIDES] = {nullptr, nullptr};
  MATCH_PLAYER* previous_holder = nullptr;
  MATCH_PLAYER* previous_passer = nullptr;   // the last passer of the players' code
  MATCH_REFEREE referee;
  SIDE_STATS side_stats[SIDES] = {};
  int32_t attendance = 0;
  uint8_t abandon_minute = NEVER_ABANDONED;
  int32_t man_of_the_match = -1;              // person index, -1 none
  double team_rating[SIDES] = {0, 0};
  int16_t new_club_reputation[SIDES] = {0, 0};

  // Grid bookkeeping of the queries.
  uint8_t had_ball[SIDES] = {0, 0};
  MATCH_PLAYER* rearmost[SIDES] = {nullptr, nullptr};
  MATCH_PLAYER* foremost[SIDES] = {nullptr, nullptr};
  MATCH_PLAYER* goalkeeper[SIDES] = {nullptr, nullptr};
  MATCH_PLAYER* touchline[SIDES][PITCH_PLACES] = {};
  uint8_t touchline_count[SIDES] = {0, 0};
  int8_t possession_spell[SIDES] = {0, 0};   // the touch counters
  MATCH_PLAYER* last_blocker = nullptr;
  // The set piece an attack came from (3 corner, 5 penalty, 6 direct free kick, 7 free kick,
  // -1 none) and its side; while the count is above 0 players hold their set-piece places.
  int8_t set_piece_count = 0;
  int8_t set_piece_side = -1;
  void start_set_piece(int side, int8_t count, int8_t source) {
    set_piece_side = int8_t(side);
    set_piece_count = count;
    set_piece_source = source;
  }
  // The attack is over: the other side has the ball, or play restarts otherwise.
  void end_set_piece() {
    set_piece_side = -1;
    set_piece_count = -1;
    set_piece_source = -1;
  }
  int8_t stance[SIDES] = {0, 0};             // computer mentality; 3, 4 keep men behind the ball

  // Home advantage and the match's flags.
  int16_t side_factor[SIDES] = {110, 110};
  uint8_t away_factor[SIDES] = {0, 0};
  uint8_t no_cards = 0;                      // a simulated-statistics match
  uint8_t counts_for_records = 0;            // a competition's match
  uint8_t competitive = 0;                   // not a friendly

  // Members only the match players name; start_match resets them.
  MATCH_PLAYER* pass_receiver = nullptr;
  MATCH_PLAYER* last_receiver = nullptr;
  int8_t pass_from_x = -1, pass_from_y = -1;
  int8_t pass_origin_x = -1, pass_origin_y = -1;
  int8_t pass_target_x = -1, pass_target_y = -1;
  uint8_t pass_ticks = 0;
  int16_t pass_value = 0;
  int16_t last_pass_kind = -1;
  uint8_t first_touch = 0;
  int32_t ball_flag = 0;                 // raised by a controlled pass, cleared with the carrier
  uint8_t passing_move[SIDES] = {0, 0};
  int8_t take_on_count[SIDES] = {0, 0};
  int32_t move_counter = 0;
  int32_t danger_counter = 0;
  uint8_t free_kick_kind = 0;
  int8_t set_piece_source = -1;
  MATCH_PLAYER* penalty_winner = nullptr;
  uint8_t rebound = 0;
  uint8_t keeper_flag = 0;
  uint8_t restart_state = 0;
  uint8_t out_of_position[SIDES] = {0, 0};
  int16_t injuries_inflicted = 0;
  int16_t knocks_noted = 0;  // every knock the match gave a person, for its figures
  STOPPAGE_FOUL stoppage_fouls[MAX_STOPPAGE_FOULS] = {};
  uint8_t stoppage_foul_count = 0;
  int32_t raised_events[SIDES][1000] = {};   // [side][id - 8000]
  POSSESSION_STATS possession = {};

  int tick_step() const { return tick % TICKS_PER_MINUTE; }   // the within-tick counter
  // The current minute, held at the end of the period in play while its added time runs.
  int8_t capped_minute() const {
    const int minute = tick / TICKS_PER_MINUTE;
    const int cap = period_end == FIRST_HALF_END    ? 45
                    : period_end == SECOND_HALF_END ? 90
                    : period_end == EXTRA_FIRST_END ? 105
                    : period_end == EXTRA_SECOND_END ? 120
                                                     : minute;
    return int8_t(minute > cap ? cap : minute);
  }
  GRID_CELL& cell(int x, int y) { return cell_grid[x * GRID_ROWS + y]; }
  const GRID_CELL& cell(int x, int y) const { return cell_grid[x * GRID_ROWS + y]; }
  static bool on_grid(int x, int y) { return x >= 0 && x < GRID_COLUMNS && y >= 0 && y < GRID_ROWS; }
  // The players of a side standing on the pitch, in squad order: the queries asked on
  // every move walk these eleven rather than the whole squad. Whoever changes a
  // position_slot calls roster_changed(); the entries still answer on_pitch() themselves.
  std::span<MATCH_PLAYER* const> pitch_players(int side) const {
    if (roster_stale) rebuild_roster();
    return {roster[side], roster_size[side]};
  }
  void roster_changed() {
    roster_stale = true;
    grid_changed(0);
    grid_changed(1);
  }

 private:
  // Inline: the player code's test doubles link without the grid's source.
  void rebuild_roster() const {
    for (int side = 0; side < SIDES; ++side) {
      uint8_t n = 0;
      for (int place = 0; place < SQUAD_PLACES; ++place) {
        const MATCH_PLAYER& p = players[side][place];
        roster_slots[side][place] = p.position_slot;
        if (p.on_pitch()) roster[side][n++] = const_cast<MATCH_PLAYER*>(&p);
      }
      roster_size[side] = n;
    }
    roster_stale = false;
  }
  // Whether a slot differs from the roster's, as one set from outside the engine would.
  bool slots_changed() const {
    for (int side = 0; side < SIDES; ++side)
      for (int place = 0; place < SQUAD_PLACES; ++place)
        if (players[side][place].position_slot != roster_slots[side][place]) return true;
    return false;
  }
  mutable MATCH_PLAYER* roster[SIDES][SQUAD_PLACES] = {};
  mutable int8_t roster_slots[SIDES][SQUAD_PLACES] = {};   // each place's slot the roster was made from
  mutable uint8_t roster_size[SIDES] = {};
  mutable bool roster_stale = true;

  // A side's offside line and extreme players, worked out once per arrangement: they are
  // asked after every turn and every step, and change only when a cell, a slot or the
  // formation's positions do (the positions are compared, not announced).
  struct SIDE_LINES {
    uint32_t generation = 0;
    uint16_t codes[PITCH_PLACES] = {};
    int8_t line = 0;   // the side's highest (side 1) or lowest (side 0) outfield row, with the floor
    MATCH_PLAYER* rear = nullptr;
    MATCH_PLAYER* front = nullptr;
  };
  uint32_t grid_generation[SIDES] = {1, 1};
  SIDE_LINES side_lines[SIDES];
  // The rows of a side's outfield men on the pitch, by squad place, kept up to date as they
  // step (player_moved) while nothing else changes the side's grid; worked out afresh with
  // the lines otherwise. The lowest bit of a row is the first of it in squad order.
  struct ROW_MASKS {
    uint32_t generation = 0;   // the side's generation the rows stand for
    uint32_t row[GRID_ROWS] = {};
    uint32_t used = 0;         // the rows holding anyone
    bool off_rows = false;     // one of them stands off the rows: the lines walk the players
    void move(uint32_t place, int8_t from, int8_t to) {
      if (from < 0 || from >= GRID_ROWS || !(row[from] & (1u << place))) return;  // he counts in none
      row[from] &= ~(1u << place);
      if (!row[from]) used &= ~(1u << from);
      if (to < 0 || to >= GRID_ROWS) {
        off_rows = true;
        return;
      }
      row[to] |= 1u << place;
      used |= 1u << to;
    }
  };
  static_assert(SQUAD_PLACES <= 32 && GRID_ROWS <= 32);
  ROW_MASKS row_masks[SIDES];
  const SIDE_LINES& lines_of(int side);
  const SIDE_LINES& refresh_lines(int side);
  // The cells of a side's men that ignore busy_ticks (near_cells with the busy, and
  // outfield_cells), asked many times between two steps of that side: kept like the lines.
  struct NEAR_CACHE {
    uint32_t generation = 0;
    uint16_t codes[PITCH_PLACES] = {};
    NEAR_CELLS cells;
  };
  mutable NEAR_CACHE near_cache[2][SIDES];
  template <typename Counts>
  const NEAR_CELLS& cached_cells(int kind, uint8_t side, Counts counts) const;

  void reset_match_state();
  void compute_crowd_support();
  void incident_pass();
  uint8_t play_tick(int8_t& n);
  void end_of_play_work();
  void choose_markers();
  void run_turns();
  void update_nearest();
  void time_runs_on();
  void place_ball_for_restart();
  void send_onside_after_move(MATCH_PLAYER& player, int restart_side);
  void place_set_piece_role(MATCH_PLAYER& player, int restart_side, int8_t& x, int8_t& y);
  void record_formation_results();
  // Squad number of the player the side's team sheet names captain, 255 none.
  uint8_t captain_squad_number(uint8_t side);
};

// The match player's slot and half queries, inline: every turn asks them many times.
inline bool MATCH_PLAYER::is_in_own_half() const { return KV3_MATCH_ENGINE::is_own_half(side, grid_y); }
inline int16_t MATCH_PLAYER::get_position_code() const { return engine ? engine->get_position_code(this) : 0; }
inline uint64_t MATCH_PLAYER::get_instruction_word() const {
  if (!engine || position_slot < 0 || position_slot >= PITCH_PLACES) return 0;
  return engine->formations[side].get_player_instructions(position_slot);
}

struct MATCH_RECORD;
// One simulated match of clubs the game does not run, by the quick result, into the
// record; false when the match could not be started.
bool play_simulated_match(FIXTURE* fixture, MATCH_RECORD* record);
