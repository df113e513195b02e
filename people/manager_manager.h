// The job market's records: for every club and national team the state of its manager's
// job, and the queued appointments and departures.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "news/news_item.h"
#include "platform/date.h"

struct CLUB;
struct COMP_RECORD;
class COMP_TEXT;
struct FIXTURE;
struct MATCH_RECORD;
struct STAFF;
struct TRANSFER_OFFER;

constexpr int CONFIDENCE_VALUES = 4;
constexpr const char* MANAGER_JOB_MEMBER = "man_conf.dat";

// MANAGER_JOB flags.
constexpr uint8_t JOB_NEW_MANAGER = 0x01;
constexpr uint8_t JOB_LEAVING = 0x02;
constexpr uint8_t JOB_POSITION_REVIEW_1 = 0x04;
constexpr uint8_t JOB_POSITION_REVIEW_2 = 0x08;
constexpr uint8_t JOB_REQUEST_REPEAT_BLOCKED = 0x20;
constexpr uint8_t JOB_STADIUM_EXPANSION_GRANTED = 0x40;
constexpr uint8_t JOB_YOUTH_INVESTMENT_GRANTED = 0x80;
// MANAGER_JOB request_flags: bit 0; bits 1..4 hold the kind of the last request.
constexpr uint8_t JOB_REBUILD_TIME_GRANTED = 0x01;
// A club without a manager expects nothing.
constexpr uint16_t JOB_EXPECTATION_VACANT = 16;
// What the confidences start from where nothing else is known.
constexpr int16_t NEUTRAL_CONFIDENCE = 5000;

#pragma pack(push, 1)
// One club's or national team's manager job, saved byte for byte. The confidences stay
// within 1..10000 under every match or event; the moods are signed around 0.
struct MANAGER_JOB {
  uint8_t fa_requests_made;        // 0  requests to the FA since the last reset
  int8_t start_finance_state;      // 1  financial status -2..2 when the tenure or season began
  uint8_t flags;                   // 2  JOB_NEW_MANAGER ..
  uint8_t request_flags;           // 3  JOB_REBUILD_TIME_GRANTED, last request kind
  uint8_t board_requests;          // 4
  uint8_t request_value;           // 5  wage-structure rise granted, percent
  int16_t job_security;            // 6  the board's (FA's) confidence
  int16_t supporter_confidence;    // 8
  int16_t player_confidence;       // 10
  int16_t general_confidence;      // 12
  uint16_t expectation;            // 14 season expectation flags; JOB_EXPECTATION_VACANT
  int16_t results_mood;            // 16
  int16_t league_mood;             // 18
  int16_t sales_mood;              // 20
  int16_t supporter_mood;          // 22
  DATE last_vote_date;             // 24
  DATE last_application_date;      // 32 the no-date date: never
  uint32_t funds_granted;          // 40 extra transfer money granted since the last reset
  int32_t expected_position;       // 44 0 none; a national team: competition id, -1 none
  double spending_allowance;       // 48
  double net_spending;             // 56
};
static_assert(sizeof(MANAGER_JOB) == 64);
static_assert(offsetof(MANAGER_JOB, job_security) == 6 && offsetof(MANAGER_JOB, expectation) == 14);
static_assert(offsetof(MANAGER_JOB, last_vote_date) == 24 && offsetof(MANAGER_JOB, funds_granted) == 40);
static_assert(offsetof(MANAGER_JOB, spending_allowance) == 48);

// An agreed or planned appointment, taking effect on its start date.
struct JOB_APPOINTMENT {
  uint8_t has_rumour;
  uint8_t rumour_sent;
  int32_t rumoured_person;  // staff id, -1 none
  int32_t appointee;        // staff id
  int32_t outgoing;         // staff id, -1 none
  int32_t club;             // club id
  int32_t rating;
  DATE start_date;
  DATE rumour_date;
};
static_assert(sizeof(JOB_APPOINTMENT) == 38);

// A queued departure: the kind given to vacate_job (1 sacked, 2 resigned) and the reasons.
struct JOB_DEPARTURE {
  uint8_t kind;
  uint8_t reasons;
  int32_t club;
};
static_assert(sizeof(JOB_DEPARTURE) == 6);

// Kept through saves for older games; nothing adds to it.
struct JOB_RESERVED {
  int32_t value;
  DATE date;
  int16_t extra;
};
static_assert(sizeof(JOB_RESERVED) == 14);
#pragma pack(pop)

// The job market's news.
constexpr int32_t NEWS_BOARD_MATCH_REACTION = 5004;
constexpr int32_t NEWS_BOARD_MEMO = 5008;
constexpr int32_t NEWS_MANAGER_DEPARTURE = 6000;
constexpr int32_t NEWS_BOARD_EXPECTATIONS = 6001;
constexpr int32_t NEWS_CONFIDENCE_UPDATE = 6002;
constexpr int32_t NEWS_FA_EXPECTATIONS = 6014;
constexpr int32_t NEWS_FA_ASSESSMENT = 6017;
constexpr int32_t NEWS_APPLICATION_REPLY = 6003;
constexpr int32_t NEWS_JOB_OFFER = 6004;
constexpr int32_t NEWS_VETERAN_OFFER = 6005;
constexpr int32_t NEWS_JOB_RUMOUR = 6006;
constexpr int32_t NEWS_VOTE_OF_CONFIDENCE = 6007;
constexpr int32_t NEWS_RELEASE_REACTION = 6008;
constexpr int32_t NEWS_SUPPORTER_PROTEST = 6018;
constexpr int32_t NEWS_MANAGER_APPOINTMENT = 6023;
constexpr int32_t NEWS_BOARD_ANSWER = 6022;
constexpr int32_t NEWS_FA_ANSWER = 6025;
constexpr int32_t NEWS_MATCH_RESCHEDULED = 41;
constexpr int32_t NEWS_REFEREE_DISMISSED = 43;

// The date that stands for none in the job market: 23 August 1971.
DATE no_job_date();
bool is_no_job_date(const DATE& date);

// What the board's words after a match read: the flags of the reaction, the score, the
// players singled out (-1 none) and the club's league figures (none for the dry run).
struct BOARD_REACTION {
  const CLUB* club = nullptr;
  const CLUB* opponent = nullptr;
  int32_t competition = -1;
  uint16_t flags = 0;
  int goals = 0, goals_against = 0;
  int32_t players[3] = {-1, -1, -1};
  int wording = 0, won = 0, run = 0, expected = 0, position = 0, outcome = 0, league = 0;
};

class MANAGER_MANAGER {
 public:
  // A new job market for the world (init), or the one of the saved game; a member that
  // cannot be used gives a new one.
  explicit MANAGER_MANAGER(const char* save_path = nullptr);

  // ---- records ----
  // The club's (or national team's) record; none outside the table.
  MANAGER_JOB* job(const CLUB* club);
  const MANAGER_JOB* job(const CLUB* club) const;
  MANAGER_JOB* job_at(int32_t club);
  const MANAGER_JOB* job_at(int32_t club) const;
  int32_t job_count() const { return static_cast<int32_t>(jobs_.size()); }
  std::vector<JOB_APPOINTMENT>& appointments() { return appointments_; }
  std::vector<JOB_DEPARTURE>& departures() { return departures_; }
  const std::vector<JOB_RESERVED>& reserved() const { return reserved_; }

  // The board's confidence, which is the job security; 0 without a record.
  int16_t get_job_security(const CLUB* club) const;
  // The supporters' confidence, 1..10000; 5000 for a job without a record.
  int16_t supporter_confidence(const CLUB* club) const;
  // Board requests granted this season (the club finances read them and clear the youth one).
  bool stadium_expansion_granted(const CLUB* club) const;
  void set_stadium_expansion_granted(const CLUB* club, bool granted);
  bool youth_investment_granted(const CLUB* club) const;
  void set_youth_investment_granted(const CLUB* club, bool granted);
  // Extra transfer money granted since the last reset of expectations; 0 without a record.
  uint32_t funds_granted(const CLUB* club) const;
  void set_funds_granted(const CLUB* club, uint32_t amount);

  // Sets all four confidences of the club's record (the player set-up's MANAGER_CONF).
  void set_confidence(const CLUB* club, int16_t value);
  void set_confidences(const CLUB* club, int16_t value) { set_confidence(club, value); }
  // Moves one confidence (0 job_security, 1 supporter_confidence, 2 player_confidence,
  // 3 general_confidence) by the step, kept within 1..10000.
  void change_confidence(const CLUB* club, int which, int step);
  // Confidence 0..3 of the club's record, in that order; 0 for none.
  int16_t confidence(const CLUB* club, int which) const;

  // 0..6 from job_security: below 3000, 3500, 4275, 6500, 8500, 9500, else 6.
  int job_security_band(const CLUB* club) const;
  // 0..6 from league_mood: below -2000, -1000, -500, 500, 1000, 2000, else 6.
  int league_mood_band(const CLUB* club) const;
  // The club's current league run: kind 1 won, 3 lost, 4 without a win, 2 unbeaten, each
  // in a row, the first longer than 1 whose last match is fewer than 10 days back; else
  // kind 5 and length 0.
  void current_run(const CLUB* club, int* kind, uint8_t* length) const;

  // The board's and supporters' judgement of both sides' managers after a played match;
  // nothing for a simulated match (competition -2) or an unplayed fixture.
  void after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int matches_judged() const { return matches_judged_; }
  // A club of note, not a national team, whose supporters have lost faith in the manager
  // while its books are in the red: the crowd lets him know.
  bool is_board_short_of_money(const CLUB* club) const;

  // ---- taking up and leaving jobs ----
  // A new world's job market: national-team staff straightened, every record set up.
  void init();
  // Ends the playing part of his job at the club or national team.
  void end_playing_role(STAFF* person, CLUB* club);
  // Ends the staff part of his job there: contract, slots and link.
  void end_staff_role(STAFF* person, CLUB* club);
  // The club's record for the new manager its manager slot already holds.
  void start_tenure(CLUB* club);
  // Puts the person into the club's (or national team's) manager job and takes him out of
  // the one he holds.
  void appoint_manager(CLUB* club, STAFF* person);
  // The club's manager leaves: kind 1 sacked, 2 resigned, 3 moving on, 4 transfers;
  // keep_security leaves the board's confidence as it is.
  void vacate_job(const CLUB* club, int kind, int reasons, int keep_security);

  // ---- vacancies and candidates ----
  // Opens the club's vacancy: the record reset, an appointee and his dates planned, the
  // press's name drawn. Clubs outside the leagues below 5000 and small nations' teams
  // keep no job; a vacancy nobody can fill is abandoned until the monthly repair.
  void add_job_vacancy(const CLUB* club, const STAFF* outgoing);
  // The applicant asks for the club's job (a human manager, or one on holiday).
  void apply_for_job(const CLUB* club, STAFF* applicant);
  // The person's rating for the job (code 5 manager; staff codes for the shortlists) as
  // the judge (or the club's chairman) sees it; -10000 unsuitable.
  int32_t rate_candidate(const STAFF* person, const CLUB* club, const STAFF* judge, int job) const;
  // The best rating of anyone who could replace the incumbent, -10000 for nobody.
  int32_t best_replacement_rating(const CLUB* club, const STAFF* incumbent) const;
  bool would_consider_job(const STAFF* person, const CLUB* club, double threshold) const;
  bool is_pending_appointee(const STAFF* person) const;
  // Every club of note left without a manager and without a planned appointee gets one.
  void fix_missing_jobs();
  int vacancies_opened() const { return vacancies_opened_; }

  // ---- sacking and leaving ----
  // The board's (FA's) verdict on the club's manager after a bad spell.
  void consider_sacking(const CLUB* club);
  uint8_t departure_reason(int32_t club) const;
  void carry_out_departures();
  // Queues the board's sacking with the reasons and marks the job as being left.
  void queue_sacking(const CLUB* club, int reasons);

  // ---- the day and the matches ----
  void daily_update();
  // The month marker lives for the program run; tests that start several games reset it.
  static void reset_month_marker();
  void update_confidence(const CLUB* club, const FIXTURE* fixture, const MATCH_RECORD* record, int home_side);

  // ---- expectations and news ----
  // The club's expectations for a new season or manager (announce: the board's news).
  void reset_club_expectations(const CLUB* club, int announce);
  int expectations_reset() const { return expectations_reset_; }
  // The FA's verdict on the national team's manager once the side's part in the competition
  // is over: his job security, its news and, for a poor campaign or a long reign, his
  // dismissal (from the start date on, and only where the job market fills the job again).
  // Nothing without a manager or a competition still running.
  void assess_national_manager(const COMP_RECORD* competition, const CLUB* team);
  // News 6014 (the FA's target code for the competition, -1 none) and 6017 (the verdict)
  // for the side's human manager; every target and verdict is kept for fa_word().
  void announce_fa_expectations(const CLUB* team, int16_t target, int32_t competition);
  void send_fa_assessment(const COMP_RECORD* competition, const CLUB* team, int verdict);
  // The FA targets and verdicts of this run, told to a human manager or not, as items of
  // 6014 and 6017 (the season report reads them); the first kFaWordsKept of them.
  static constexpr std::size_t kFaWordsKept = 1024;
  const std::vector<NEWS_ITEM>& fa_word() const { return fa_word_; }
  void send_confidence_update(const CLUB* club);
  void offer_job_to_human(const CLUB* club, const STAFF* person);
  void announce_departure(const STAFF* manager, int kind, int role, const CLUB* club, int reasons);
  void announce_appointment(const STAFF* manager, const CLUB* previous, const CLUB* club, int kind);
  void send_job_rumour(const STAFF* person, const CLUB* club);
  void announce_veteran_offer(const STAFF* person, const CLUB* club);
  void send_vote_of_confidence(const CLUB* club, int kind);
  void send_board_memo(const STAFF* manager, const CLUB* his_club, const CLUB* other);
  void announce_board_expectations(const CLUB* club, uint16_t word);
  // While held (a seat placed as a new game is set up) the job market sends no news.
  void hold_news(bool held) { quiet_ = held; }
  // The word the club's board would announce to the person, the world left as it is.
  uint16_t offered_expectation(const CLUB* club, const STAFF* person) const;
  // The score of the last judged match side, after its cuts, and its reaction grade.
  int16_t last_confidence_score() const { return last_confidence_score_; }
  uint16_t last_confidence_grade() const { return last_confidence_grade_; }
  // The board's words on a match (text may be none for the dry run): true when a sentence
  // of the board's table fits the reaction flags, false for the general words.
  static bool board_match_reaction_body(const BOARD_REACTION& reaction, COMP_TEXT* text);
  // News 5004 for the club's human manager: the flags, the score, the players the chairman
  // singles out and the club's league standing.
  void announce_board_match_reaction(const CLUB* club, const CLUB* opponent, const FIXTURE* fixture, uint16_t flags,
                                     int goals, int goals_against, int value5 = 0, int value6 = 0);
  // The chairman's favourites who shone in a win (or his dislikes who failed in a defeat)
  // into players (-1 none), and the league figures the words read; the number named. The
  // board's confidence moves by ten times his ambition for them.
  int judge_players_after_match(const FIXTURE* fixture, const CLUB* club, int32_t players[3], int32_t stored_match,
                                int won, int* run, int* expected, int* position, int* outcome, int* league);
  // -1, 0 or 1 by the person's mark among the starters of the stored match; 0 not found.
  static int player_match_verdict(const STAFF* person, int32_t stored_match);
  // The reaction a 5004 item carries, as its text reads it.
  static BOARD_REACTION board_reaction_of(const NEWS_ITEM& item);
  static int board_match_reaction_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int supporter_protest_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  // What the board expects of the season (the expectation word), in words.
  static void expectations_text(const CLUB* club, uint16_t word, COMP_TEXT* text);
  // The board's (a national team's FA's) verdict on the manager days into the job, with
  // the finances, the league form and the supporters.
  void confidence_report(const CLUB* club, int32_t days, COMP_TEXT* text) const;
  // The board's opinion of named players and of the squad's size; the number named, their
  // ids into ids (targets, valued, dead wood) when given.
  int player_assessment(COMP_TEXT* text, const CLUB* club, int32_t* ids) const;
  // News 6018: the supporters protest against the club's manager (from the start date on).
  void announce_supporter_protest(const CLUB* club);
  void send_application_reply(const STAFF* applicant, const CLUB* club, int unforgiven);
  // Every board's weekly review of its manager (the daily pass runs it every seventh day):
  // confidence against the run, the table and the spending, the press's stories, the
  // manager's standing and the finances.
  void weekly_job_market();
  // One club's or national team's review; a tournament preview is told once a pass.
  void review_board(const CLUB* club);
  int weekly_reviews() const { return weekly_reviews_; }
  int boards_reviewed() const { return boards_reviewed_; }
  // The reviews of one club's board since the game was made or loaded.
  int club_reviews(int32_t club) const {
    return club >= 0 && static_cast<std::size_t>(club) < club_reviews_.size() ? club_reviews_[static_cast<std::size_t>(club)] : 0;
  }
  void send_release_reaction(const STAFF* person, const CLUB* club, int16_t flags);

  // ---- the boards and the transfer market ----
  // The completed transfer's grade for the buying and the selling club (0x1 very poor ..
  // 0x10 very good, with the favourite and disliked marks); their spending moves by his value.
  void grade_transfer(const TRANSFER_OFFER& offer, int* buyer_grade, int* seller_grade);
  // Both boards react to a completed transfer.
  void react_to_transfer(const TRANSFER_OFFER& offer);
  // A human-run club's board on a proposed deal at the value: 0, 0x200 the squad would be
  // too thin, 0x800 the price, 0x2000 the player fails the medical.
  int judge_transfer_proposal(const STAFF* person, const CLUB* club, int64_t value, int buyer);
  // The board on releasing the player: 0, 0x200 (the squad is too small) or 0x800 (too valuable).
  int judge_release(const STAFF* person, const CLUB* club);
  // The release's grade (1, 2, 4 none, 0x400, 0x800), told to the club as news.
  int grade_release(const STAFF* person, const CLUB* club);
  // The board and the supporters react to the player's release.
  void react_to_release(const STAFF* person, const CLUB* club);
  // The texts of the job market's news (body 0 the title), as the news dispatcher asks.
  static int board_memo_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int application_reply_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int board_expectations_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int confidence_update_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int fa_expectations_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int fa_assessment_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int job_offer_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int veteran_offer_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int job_rumour_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int vote_of_confidence_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int release_reaction_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int manager_departure_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int appointment_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  // What the season so far has seen of the job market.
  struct MARKET_COUNTS {
    int sacked = 0, resigned = 0, other_departures = 0, appointments = 0, abandoned = 0;
    int rumours = 0, expectation_news = 0, confidence_news = 0;
    int board_reactions = 0, supporter_protests = 0;
    int fa_targets = 0, fa_assessments = 0;  // made, told or not
    int fa_dismissals = 0;                   // queued by the FA's verdicts
  };
  const MARKET_COUNTS& market_counts() const { return counts_; }

  // ---- the manager's requests ----
  // The meeting screens' labels of board requests 1..6 and FA requests 1..2; false (the
  // buffer untouched) for another type or a buffer shorter than 15.
  static bool board_request_label(int type, char* buffer, int length);
  static bool fa_request_label(int type, char* buffer, int length);
  // The board (FA) decides the club's human manager's request at once and answers by news;
  // the answer code, or -1 when nothing was answered.
  int make_board_request(const CLUB* club, int type);
  int make_fa_request(const CLUB* club, int type);
  // News 6022: the board's answer, with the job security and the club's money trouble.
  void send_board_answer(const CLUB* club, int type, int code);
  // News 41 to both clubs' human managers: the FA moved the fixture for the club's call-ups.
  void announce_rescheduled_match(const FIXTURE* fixture, const CLUB* club, int internationals);
  static int board_answer_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int fa_answer_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int rescheduled_match_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
  static int referee_dismissed_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);

  // ---- "man_conf.dat" ----
  int load_from_disk(const char* save_path);
  // The member's reader over its bytes (the fuzz target calls it): 1, or 0 after the error
  // line with the records as they were.
  int load_member(const uint8_t* data, std::size_t size);
  std::vector<uint8_t> member_bytes() const;
  // 0 after the error line when the member cannot be written.
  int save_to_disk(const char* save_path) const;

 private:
  std::vector<MANAGER_JOB> jobs_;
  std::vector<JOB_DEPARTURE> departures_;
  std::vector<JOB_APPOINTMENT> appointments_;
  std::vector<JOB_RESERVED> reserved_;
  int matches_judged_ = 0;
  int vacancies_opened_ = 0;
  int expectations_reset_ = 0;
  MARKET_COUNTS counts_;
  int16_t last_confidence_score_ = 0;
  uint16_t last_confidence_grade_ = 0;
  bool quiet_ = false;  // a worked-out expectation sends nothing
  bool told_preview_ = false, told_outsider_ = false;  // this week's tournament previews
  int weekly_reviews_ = 0, boards_reviewed_ = 0;
  std::vector<int32_t> club_reviews_;  // by club id
  int previous_job_ = 0;  // the job an appointee held at his old club, for the news
  std::vector<NEWS_ITEM> fa_word_;

  // The job date, the manager slot and his team and job: the manager's post taken.
  static void take_post(CLUB* club, STAFF* person);
  void appoint_due(const JOB_APPOINTMENT& entry);
  void carry_out_appointment(CLUB* club, STAFF* person);
};

extern MANAGER_MANAGER* manager_manager;
// save_path: the saved game to restore, or none for a new world.
void create_manager_manager(const char* save_path = nullptr);
void destroy_manager_manager();

// Who picks a side in its manager's place: the club's assistant manager, else its coach of
// the highest current reputation, else none.
STAFF* club_assistant_or_best_coach(const CLUB* club);
