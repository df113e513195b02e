// The job market's record of each club's manager job: the board's confidence in him.
#pragma once
#include <cstdint>
#include <map>

struct CLUB;

constexpr int CONFIDENCE_VALUES = 4;

class MANAGER_MANAGER {
 public:
  // Sets all four confidence values of the club's job record.
  void set_confidence(const CLUB* club, int16_t value);
  // Confidence value 0..3 of the club's job record; 0 for none.
  int16_t confidence(const CLUB* club, int which) const;

 private:
  struct JobRecord {
    int16_t confidence[CONFIDENCE_VALUES] = {};
  };
  std::map<int32_t, JobRecord> jobs_;
};

extern MANAGER_MANAGER* manager_manager;
void create_manager_manager();
void destroy_manager_manager();
