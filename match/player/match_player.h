// One person taking part in one match (the eleven on the pitch and the substitutes of a
// side), and the referee. The engine holds 2 x 20 match players in squad order and calls
// their actions every tick; their actions read and write the engine's ball and match state
// directly. This header is the seam between the engine frame (match/engine) and the match
// player half (match/player): both are built against it, each tested against a scripted
// stand-in of the other.
#pragma once
#include <cstdint>

struct CLUB;
struct INJURY;
struct OFFICIAL;
struct PLAYER;
struct STAFF;
class KV3_MATCH_ENGINE;

// Formation slot codes of a match player (signed byte: every code below 0 is off the pitch).
constexpr int8_t SLOT_BENCH = -1;             // 255
constexpr int8_t SLOT_UNAVAILABLE = -2;       // 254: unable to play, or gone off injured
constexpr int8_t SLOT_SENT_OFF = -3;          // 253
constexpr int8_t SLOT_SUBSTITUTED_OFF = -4;   // 252
constexpr int8_t SLOT_BEFORE_SETUP = -5;      // 251

constexpr int MATCH_SKILL_DRAWS = 10;
constexpr int MATCH_ATTRIBUTES = 34;
constexpr int MATCH_ACTION_SKILLS = 63;
constexpr int MAX_MARKERS = 3;

// Indexes of the match attributes (each computed from the PLAYER attribute of its name).
enum MatchAttribute : int {
  ATTR_ACCELERATION, ATTR_AGGRESSION, ATTR_AGILITY, ATTR_ANTICIPATION, ATTR_BALANCE, ATTR_BRAVERY, ATTR_TRAIT_34,
  ATTR_CROSSING, ATTR_DECISIONS, ATTR_DRIBBLING, ATTR_FINISHING, ATTR_FLAIR, ATTR_SET_PIECES, ATTR_HANDLING,
  ATTR_HEADING, ATTR_JUMPING, ATTR_LONG_SHOTS, ATTR_MARKING, ATTR_OFF_THE_BALL, ATTR_TRAIT_53, ATTR_PACE,
  ATTR_PASSING, ATTR_TRAIT_56, ATTR_POSITIONING, ATTR_REFLEXES, ATTR_STAMINA, ATTR_STRENGTH, ATTR_TACKLING,
  ATTR_TEAMWORK, ATTR_TECHNIQUE, ATTR_TRAIT_65, ATTR_TRAIT_66, ATTR_CREATIVITY, ATTR_WORK_RATE,
};

// Indexes of the per-turn skill draws the frame reads under its own words.
constexpr int DRAW_ENERGY = 0, DRAW_ANTICIPATION = 1, DRAW_DECISIONS = 2, DRAW_OFF_THE_BALL = 3,
              DRAW_MARKING = 4, DRAW_MORALE = 5, DRAW_POSITIONING = 6, DRAW_CREATIVITY = 7,
              DRAW_AGILITY = 8, DRAW_REACH = 9;

struct MATCH_PLAYER;

// How a challenge that beat the player on the ball ended.
enum CHALLENGE_RESULT : uint8_t {
  CHALLENGE_FOUL,         // a free kick or penalty for his side: his action ends
  CHALLENGE_WON,          // the challenger took the ball
  CHALLENGE_BROKE_LOOSE,  // the challenger won it but it ran loose
  CHALLENGE_REFUSED,      // kind 1: the keeper did not hold it cleanly, the action goes on
};

// A challenge on the player on the ball, as the engine's challenge search found it.
struct ON_BALL_CHALLENGE {
  MATCH_PLAYER* challenger = nullptr;
  int16_t attack_kind = 0;      // what the player on the ball was doing
  int16_t kind = 0;             // the challenge kind
  int16_t strength = 0;
  int8_t carrier_ticks = 0;     // he is held up this long after a fair challenge
  int8_t challenger_ticks = 0;
  uint8_t flag = 0;             // no advantage is played on it
};

struct MATCH_PLAYER {

  // Statistics of this match.
  uint8_t squad_no = 255;
  uint8_t passes = 0;
  uint8_t passes_completed = 0;
  uint8_t key_passes = 0;
  uint8_t tackles = 0;
  uint8_t tackles_won = 0;
  uint8_t key_tackles = 0;
  uint8_t headers = 0;
  uint8_t headers_won = 0;
  uint8_t key_headers = 0;
  uint8_t shots = 0;
  uint8_t shots_on_target = 0;
  uint8_t shots_blocked = 0;   // blocked on the way or at his feet: in the side's shots only
  uint8_t blocked_on_target = 0;   // deflected and still on target: in the side's on-target shots only
  uint8_t goals = 0;
  uint8_t penalties_taken = 0;
  uint8_t penalties_scored = 0;
  uint8_t goals_conceded = 0;
  uint8_t assists = 0;
  uint8_t runs = 0;
  uint8_t interceptions = 0;
  uint8_t offsides = 0;
  uint8_t fouls = 0;
  uint8_t fouled = 0;
  int8_t form = 0;
  int8_t position_slot = SLOT_BEFORE_SETUP;  // 0..10 on the pitch, SLOT_* off it
  int8_t grid_x = 0;                         // beside the slot: the engine's scans over
  int8_t grid_y = 0;                         // every player read the three together
  int8_t previous_slot = 0;                  // the slot he held when he stopped playing
  uint8_t rating_mark = 6;
  uint8_t injured_off = 0;
  uint8_t injury_pending = 0;
  int8_t minute_on = -1;
  int8_t minute_off = -1;        // != -1: substituted
  int8_t minute_sent_off = -1;
  int8_t minute_injured = -1;
  uint8_t red_cards = 0;
  uint8_t bookings = 0;
  uint8_t first_card_reason = 0;
  uint8_t second_card_reason = 0;
  uint8_t side = 0;
  int8_t cell_index = -1;        // in his side's list of his grid cell; negative in none
  int16_t freedom = 0;
  int8_t busy_ticks = -1;        // ticks he cannot act; 0 and 1 may play the ball
  uint8_t stronger_foot = 0;     // 0 left, 1 right
  uint8_t weak_foot_penalty = 0;
  uint8_t named_position = 0;
  uint8_t debut = 0;
  int16_t feeling_for_opponent = 0;
  int16_t feeling_for_club = 0;
  int16_t match_rating = 6100;   // the match value, hundredths
  int16_t position_fit = 0;
  int16_t shot_placement = 0;
  int16_t match_ability = 0;     // the performance level of the turn order
  int16_t goal_tallies[5] = {-1000, -1000, -1000, -1000, -1000};
  int16_t reputation_values[3] = {0, 0, 0};
  float condition = 0;
  float condition_after = 0;
  INJURY* injury = nullptr;
  float recovery_bonus = 0;
  int32_t name_ids[3] = {-1, -1, -1};
  STAFF* person = nullptr;
  PLAYER* player_data = nullptr;
  float match_attributes[MATCH_ATTRIBUTES] = {};
  int8_t composure = 0;
  int8_t occasion = 0;           // his attitude toward this match
  int8_t marker_count = 0;
  int8_t skill_draws[MATCH_SKILL_DRAWS] = {};   // DRAW_*; [0] and [8] are the turn-speed bytes
  int8_t skill_bounds[MATCH_SKILL_DRAWS] = {};
  int8_t off_day_draw = 0;
  int8_t off_day_severity = 0;
  int16_t action_skills[MATCH_ACTION_SKILLS] = {};
  int16_t action = 0;            // current action code; flag 0x100
  int16_t facing = 0;
  int16_t space = 0;             // the action hold: -200..200, 200 at a restart
  KV3_MATCH_ENGINE* engine = nullptr;
  float agitation = 0;           // pressure and anger, 0..100
  MATCH_PLAYER* retaliation_target = nullptr;
  MATCH_PLAYER* marking = nullptr;                 // the opponent he closes down
  MATCH_PLAYER* markers[MAX_MARKERS] = {};         // the players closing him down
  CLUB* club = nullptr;
  int16_t kit_colour = 0;

  // The frame's block: what the engine keeps on a player beyond the record above.
  int16_t discipline = 0;
  MATCH_PLAYER* injury_causer = nullptr;
  uint8_t duels = 0;
  uint8_t duels_won = 0;
  uint8_t defensive_wins = 0;
  uint8_t blocks = 0;
  uint8_t turn_index = 0;        // his place in this tick's turn order

  bool on_pitch() const { return position_slot >= 0; }
  bool substituted() const { return minute_off != -1; }
  uint8_t get_side() const { return side; }
  int16_t get_facing() const { return facing; }

  // Ball, grid and facing.
  void take_ball();
  void release_ball();
  float distance_to(int8_t x, int8_t y) const;
  void place_in_cell(int8_t x, int8_t y);
  void set_facing(int8_t from_x, int8_t from_y, int8_t to_x, int8_t to_y);
  bool is_in_penalty_area(int goal_side) const;
  inline bool is_in_own_half() const;   // the inline ones: match_engine.h
  bool is_facing_goal() const;
  float distance_to_goal() const;
  bool is_covering_goal() const;
  bool is_in_own_deep_rows() const;
  bool is_wide() const;
  bool is_in_final_rows() const;

  // Per tick and per period.
  void update_rating();
  void draw_skill_values();
  void minute_update();
  void end_of_period_condition(bool match_over);
  void compute_action_skills(int count_out_of_position);
  // Steps 2-5 of compute_action_skills from the match attributes as they stand (slot codes
  // given): the fit, the draws' bounds and the action skills; the out-of-position count
  // this slot adds comes back.
  int work_out_action_skills(int code, int extra, bool free_role);
  int get_leadership() const;
  void compute_match_attributes();

  // The turn and its actions.
  void take_turn();
  void defend();
  void support_attack(bool chosen_receiver);
  // The carrier's decision: the set piece at a restart, else the best of passing, running,
  // taking on and shooting. Mode 0 in play, 4 the shoot-out run-up: true when he is to shoot.
  bool decide_on_ball(int mode);
  // Beating the nearest opponent on the spot (time_wasting: shielding the ball late on).
  void take_on(bool time_wasting);
  // A station column moved toward the sides of the pitch he likes to play on.
  int8_t side_preferred_column(int8_t x) const;
  // One step (sometimes two) toward a cell; a carrier runs with the ball (action 15, 17 or
  // 18), mode 4 a run that cannot lose control. 1 when a contested ball broke loose.
  int move_to(int8_t x, int8_t y, int16_t action = -1, bool pushed = false, int mode = 0);
  // The run's two outcomes against a challenger: he wins the ball (1 when it broke loose),
  // or the carrier keeps it and goes on.
  int win_run_challenge(const ON_BALL_CHALLENGE& c, int run_value, bool pushed, bool armed, bool upset);
  void carry_on(const ON_BALL_CHALLENGE& c, int run_value, int16_t run, bool pushed, int mode, int to_x, int to_y);
  // Called on the player on the ball when a challenge beat him: the one sequence of
  // judgement, advantage, foul, card, restart and reactions, or the tackle.
  CHALLENGE_RESULT lose_challenge(const ON_BALL_CHALLENGE& c);
  // The same after the referee's judgement (decision, foul type, severity, upset).
  CHALLENGE_RESULT settle_challenge(const ON_BALL_CHALLENGE& c, uint8_t decision, int8_t type, int8_t severity,
                                    bool upset);
  // The foul part of it once the referee has given one (decision, foul type, severity, upset).
  void fouled_on_ball(const ON_BALL_CHALLENGE& c, uint8_t decision, int8_t type, int8_t severity, bool upset);
  void step_back(bool onside);
  void tire(float amount, int16_t action_kind);
  void set_busy(int8_t ticks);
  // A pass of a kind from one cell to another; into_space comes back true when the receiver
  // must run onto it. True when the ball is on its way and no restart is pending.
  bool pass(int8_t from_x, int8_t from_y, int16_t kind, bool& into_space, MATCH_PLAYER* receiver, int8_t to_x,
            int8_t to_y);
  void pass_to_player(int16_t kind, MATCH_PLAYER* receiver, bool into_space, int8_t to_x, int8_t to_y);
  // A pass aimed from his facing (air 4 a short knock-on, -1 no wide aim).
  void pass_into_space(int8_t air, bool always_wide);
  // The referee's offside call on a pass to a row: true when it was given.
  bool flag_offside(int8_t to_row);
  void receive_pass(int16_t value, int8_t origin_x, int8_t origin_y);
  // The contest for a received ball that the challenger won (quality of the touch, height).
  void contest_won_by(const ON_BALL_CHALLENGE& c, int quality, int height);
  // A handball or other offence of his control, punished with its card and restart.
  void punish_control_offence(int16_t kind, uint8_t decision, int8_t severity);
  int16_t get_shot_score(int16_t& kind, int16_t& event);
  bool shoot(int16_t kind, int16_t score, int16_t event, int mode, int marker_count, MATCH_PLAYER** marker_list);
  int16_t get_challenge(int16_t& kind, int16_t& value_1, int16_t& value_2);
  bool win_ball_cleanly(int16_t margin);
  // A ball in flight through his cell: whether he takes it.
  bool try_intercept(int16_t pass_value, int8_t height, float distance, bool count_it);
  // A loose ball entering his cell: whether he takes it (cells still to travel as spread).
  bool intercept_ball(int16_t pass_value, int8_t spread, int16_t pass_kind);
  // The ball he played last runs at the goal his side attacks, or at his own (divisor 0
  // means 1.0).
  void ball_at_opponents_goal(float divisor);
  void ball_at_own_goal(float divisor);
  // A shot through his cell: 0 no block, 1 he blocks, 2 he touches the ball.
  int try_block(float distance, int16_t shot_value);
  int foot_for(int16_t kind, int8_t from_x, int8_t from_y, int8_t to_x, int8_t to_y, float distance,
               int16_t& value);
  bool can_face_cell(int8_t x, int8_t y, bool use_view, float reach, float near, int8_t* blockers_out);
  bool sees_cell(int8_t x, int8_t y) const;
  // Called on a goalkeeper: whether he covers a shot from cell (x, y).
  bool keeper_covers(int8_t x, int8_t y) const;
  // The keeper's answer to a ball from (x, y); code_out 0..4 tells why it is weak.
  int16_t get_save_value(int8_t x, int8_t y, bool high, int8_t kind, int8_t& code_out, bool& fumble_out);

  // Marking, temper and services.
  int8_t get_marking_draw() const;
  MATCH_PLAYER* find_assigned_man() const;
  float get_aggression(const MATCH_PLAYER* opponent) const;
  bool loses_temper(int level, const MATCH_PLAYER* opponent);
  bool confront_opponents(int depth);
  void retaliate();
  void protest_decision(int32_t value);
  void scale_agitation(float factor);
  bool change_form(int step);
  int get_pass_style() const;
  int get_shot_style() const;
  bool try_event_once(int16_t id);
  inline int16_t get_position_code() const;
  int16_t get_previous_position_code() const;
  int16_t get_alternative_position_code() const;
  bool is_carrier() const;
  bool is_marked_by(const MATCH_PLAYER* player) const;
  void remove_marker(const MATCH_PLAYER* player);
  void add_busy(int8_t ticks) { busy_ticks = int8_t(busy_ticks + ticks); }
  int offside_margin() const;
  bool is_ball_in_own_half() const;
  inline uint64_t get_instruction_word() const;
  bool get_forward_run_flag() const;
};

// The inner loop's state: flat, linked by pointers into the engine's own arrays.
static_assert(sizeof(MATCH_PLAYER) <= 512);

// What a player's action skills were last worked out from, and what came of it: a side's
// cohesion asks them again for all eleven at every change, mostly from the same match
// attributes, slot and form. The engine keeps one per squad place for the match.
struct ACTION_SKILL_MEMO {
  bool valid = false;
  const PLAYER* data = nullptr;
  uint8_t position_ratings[12] = {};   // his record's goalkeeper .. free_role
  float attributes[MATCH_ATTRIBUTES] = {};
  int16_t code = 0, extra = 0;
  bool free_role = false;
  int8_t form = 0;
  int16_t position_fit = 0;
  int8_t skill_bounds[MATCH_SKILL_DRAWS] = {};
  int16_t action_skills[MATCH_ACTION_SKILLS] = {};
  uint8_t out_of_position = 0;   // what counting them adds to the side's count
};

// The referee's decision and card codes.
constexpr uint8_t CARD_NONE = 0, CARD_FOUL = 1, CARD_BOOKING = 2, CARD_SECOND_BOOKING = 3, CARD_RED = 4,
                  CARD_PROFESSIONAL_FOUL = 5, CARD_PROFESSIONAL_HANDBALL = 6, CARD_LIGHT_FOUL = 7, CARD_WORD = 9;
// A given handball is a foul without a card yet (the card is punish_handball's), of foul type 4.
constexpr uint8_t HANDBALL_CODE = CARD_FOUL;
constexpr int8_t HANDBALL_FOUL_TYPE = 4;

// The referee of the match: his official and his running match score (the mark after the
// match starts from it / 1000).
struct MATCH_REFEREE {

  KV3_MATCH_ENGINE* engine = nullptr;
  OFFICIAL* official = nullptr;
  int16_t match_score = 0;

  void setup(KV3_MATCH_ENGINE* engine, OFFICIAL* official);
  bool spot_handball(MATCH_PLAYER* player, int16_t action, uint8_t& code_out, int8_t& severity_out);
  void punish_handball(MATCH_PLAYER* player, uint8_t& code_inout, int16_t reason, int8_t severity, bool professional,
                       float& weight_out);
  uint8_t judge_challenge(MATCH_PLAYER* fouler, MATCH_PLAYER* fouled, int16_t attack_kind, int16_t extra,
                          int8_t& type_out, int8_t& severity_out, uint8_t& upset_out);
  void punish_foul(MATCH_PLAYER* fouler, MATCH_PLAYER* fouled, uint8_t& code_inout, int16_t reason, int8_t severity,
                   bool professional, float& weight_out);
  MATCH_PLAYER* find_offside_player(uint8_t side, int8_t from_row, int8_t to_row, MATCH_PLAYER* passer);
  void judge_conduct(MATCH_PLAYER* player, uint8_t& code_out, int kind, bool no_card);
};
