// Club history lists.
#include "club/club_history.h"

#include "comp/comp.h"

std::vector<int32_t>& CLUB_HISTORY::calls() {
  static std::vector<int32_t> list;
  return list;
}

void CLUB_HISTORY::add_competition_result(const COMP* comp) {
  if (comp) calls().push_back(comp->record_id);
}
