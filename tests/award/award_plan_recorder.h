// The award plan recorder: while in scope it logs every step the award groups take through
// their choosing routines and monthly steps (routine, award position, competition,
// statistic, age limit, mask and filters), in the game's own order, so that a test reads a
// class's whole plan for a day or a year. drive_days runs a group (or the manager) through
// process_day day by day with the game's date kept in step.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "award/award_manager.h"
#include "award/nation_awards.h"
#include "platform/date.h"
#include "state/game_globals.h"

class AwardPlanRecorder {
 public:
  AwardPlanRecorder() {
    current() = this;
    set_award_plan_hook(note);
  }
  ~AwardPlanRecorder() {
    set_award_plan_hook(nullptr);
    current() = nullptr;
  }
  AwardPlanRecorder(const AwardPlanRecorder&) = delete;
  AwardPlanRecorder& operator=(const AwardPlanRecorder&) = delete;

  const std::vector<AWARD_PLAN_STEP>& steps() const { return steps_; }
  void clear() { steps_.clear(); }

  // The steps of one routine ("" every routine), each as text(step, false).
  std::vector<std::string> lines(const std::string& routine = "", bool dated = false) const {
    std::vector<std::string> out;
    for (const AWARD_PLAN_STEP& s : steps_)
      if (routine.empty() || routine == s.routine) out.push_back(text(s, dated));
    return out;
  }
  // The distinct dates ("d/m/yyyy", months from 1) on which steps other than the monthly
  // ones and the rollover were taken, in order.
  std::vector<std::string> decision_days() const {
    std::vector<std::string> out;
    for (const AWARD_PLAN_STEP& s : steps_) {
      const std::string r = s.routine;
      if (r == "new_season" || r == "manager_of_month" || r == "player_of_month" || r == "team_of_week") continue;
      const std::string d = day_text(s.date);
      if (out.empty() || out.back() != d) out.push_back(d);
    }
    return out;
  }

  // "routine pPOS" then each argument that is set: "comp=C stat=S age=A mask=M list=L
  // nat=N club=N not=N home=N div=C either=N cont=C"; with dated, the day first.
  static std::string text(const AWARD_PLAN_STEP& s, bool dated = false) {
    std::string out = dated ? day_text(s.date) + " " : "";
    out += s.routine;
    out += " p" + std::to_string(s.position);
    auto add = [&out](const char* name, long v, long off) {
      if (v != off) out += std::string(" ") + name + "=" + std::to_string(v);
    };
    add("comp", s.comp, -1);
    add("stat", s.statistic, -1);
    add("age", s.age_limit, -1);
    add("mask", s.mask, 0);
    add("list", s.list, -1);
    add("nat", s.nationality, -1);
    add("club", s.club_nation, -1);
    add("not", s.excluded_nationality, -1);
    add("home", s.home_nation, -1);
    add("div", s.division, -1);
    add("either", s.nation, -1);
    add("cont", s.continent, -1);
    return out;
  }
  static std::string day_text(const DATE& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d/%d", d.get_day_of_month(), d.get_month() + 1, d.get_year());
    return buf;
  }

 private:
  static AwardPlanRecorder*& current() {
    static AwardPlanRecorder* recorder = nullptr;
    return recorder;
  }
  static void note(const AWARD_PLAN_STEP& step) {
    if (current()) current()->steps_.push_back(step);
  }
  std::vector<AWARD_PLAN_STEP> steps_;
};

// Steps the target's process_day over each day from first for days days, the game's date
// set to each day first (the monthly steps read it); the date of the day after is left.
template <class Target>
void drive_days(Target& target, DATE first, int days) {
  DATE day = first;
  for (int i = 0; i < days; ++i, day = day.add_days(1)) {
    current_date = day;
    target.process_day(day);
  }
  current_date = day;
}

// A whole calendar year of process_day, 1 January to 31 December.
template <class Target>
void drive_year(Target& target, int year) {
  const DATE first(1, 0, year, -1);
  const DATE next(1, 0, year + 1, -1);
  int days = 0;
  for (DATE d = first; d.is_before(next); d = d.add_days(1)) ++days;
  drive_days(target, first, days);
}
