// The clubs' history lists: each club's season results and cup runs. Until the lists are
// kept, each call is only remembered for the tests.
#pragma once
#include <cstdint>
#include <vector>

class COMP;

class CLUB_HISTORY {
 public:
  // At the end of an edition: each club's result (a league's season, a cup's stage reached).
  static void add_competition_result(const COMP* comp);
  // The record ids of the competitions handed over so far, oldest first.
  static std::vector<int32_t>& calls();
};
