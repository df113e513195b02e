// The job market's record of each club's manager job: the board's confidence in him.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct STAFF;

constexpr int CONFIDENCE_VALUES = 4;

// A job-market call of the competitions as it was made; until the market keeps its jobs
// the calls are only remembered for the tests.
constexpr int JOB_CALL_VACANCY = 0, JOB_CALL_VACATE = 1, JOB_CALL_RESET = 2, JOB_CALL_APPOINT = 3;
struct MANAGER_JOB_CALL {
  int kind;      // JOB_CALL_*
  int32_t club;  // club id, -1 none
  int32_t a, b, c;
};

class MANAGER_MANAGER {
 public:
  // Sets all four confidence values of the club's job record.
  void set_confidence(const CLUB* club, int16_t value);
  // Moves one confidence value of the club's job record by the step, kept within 1..10000.
  void change_confidence(const CLUB* club, int which, int step);
  // The board's and supporters' judgement of both sides' managers after a played match;
  // nothing for a simulated match (competition -2) or an unplayed fixture. The reactions
  // are not worked out yet, so the matches are only counted.
  void after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int matches_judged() const { return matches_judged_; }
  // Confidence value 0..3 of the club's job record; 0 for none.
  int16_t confidence(const CLUB* club, int which) const;

  // A vacancy for a club without a manager.
  void add_job_vacancy(const CLUB* club, int flag);
  // The club's human manager leaves the job.
  void vacate_job(const CLUB* club, int flag, int reason, int notice);
  // The person becomes the manager of the club or national team.
  void appoint_manager(CLUB* club, STAFF* person);
  // The supporters' confidence in the club's manager, 1..10000; 5000 for a job without
  // a record.
  int16_t supporter_confidence(const CLUB* club) const;
  // A club of note, not a national team, whose supporters have lost faith in the manager
  // while its books are in the red: the crowd lets him know.
  bool is_board_short_of_money(const CLUB* club) const;
  // The club's job record starts again for a new season or competition.
  void reset_club_expectations(const CLUB* club, int flag);
  const std::vector<MANAGER_JOB_CALL>& job_calls() const { return job_calls_; }
  void clear_job_calls() { job_calls_.clear(); }

 private:
  struct JobRecord {
    int16_t confidence[CONFIDENCE_VALUES] = {};
  };
  std::map<int32_t, JobRecord> jobs_;
  std::vector<MANAGER_JOB_CALL> job_calls_;
  int matches_judged_ = 0;
};

extern MANAGER_MANAGER* manager_manager;
void create_manager_manager();
void destroy_manager_manager();

// Who picks a side in its manager's place: the club's assistant manager, else its coach of
// the highest current reputation, else none.
STAFF* club_assistant_or_best_coach(const CLUB* club);
