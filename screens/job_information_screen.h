// "Job Information": the vacant and insecure management jobs of one nation's clubs, or of
// the national teams, most insecure first.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The screen's slots.
constexpr int JOB_INFO_SLOT_NATION = 0;  // -1 the national teams
constexpr int JOB_INFO_SLOT_LIST = 1;
constexpr int JOB_INFO_SLOT_COUNT = 2;
constexpr int JOB_INFO_SLOT_PAGE = 3;
constexpr int JOB_INFO_SLOT_PAGES = 4;
constexpr int JOB_INFO_SLOT_ROW = 5;
constexpr int JOB_INFO_SLOT_AREA = 6;
constexpr int JOB_INFO_SLOT_FIND_HUMAN = 7;

// Its actions.
constexpr int32_t JOB_INFO_VIEW = 1;  // value: nation, -1 International
constexpr int32_t JOB_INFO_BACK = 2, JOB_INFO_FORWARD = 3;

// A job listed: held jobs below this security.
constexpr int16_t JOB_INSECURE_BELOW = 4050;

struct JOB_ENTRY {
  int32_t club;
  int32_t manager;   // -1 a vacancy
  int16_t security;  // 0 for a vacancy
};

// The jobs listed for the nation (-1 the national teams), most insecure first, equal
// values in the club table's order.
std::vector<JOB_ENTRY> collect_job_information(int32_t nation);
// The list's order: the lower security first (a vacancy counts 0); stably sorted, equal
// values keep the club table's order.
bool compare_job_security(const JOB_ENTRY& a, const JOB_ENTRY& b);
// "Very Insecure", "Insecure", "Slightly Insecure", or "Available" for a vacancy.
std::string job_security_word(const JOB_ENTRY& entry);

int open_job_information_screen();
void draw_job_information_screen();
int job_information_screen_event(int widget);
void free_job_information_list();
