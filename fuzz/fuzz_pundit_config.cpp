// "pundit.cfg" from outside: any bytes as the outlets file. Every outlet read has a name
// within its 99 characters, a local one a town of the tables and each a nation of them
// (or ENGLAND's index, the default);
// the ids run on across both lists and the choice of an outlet answers one of them or -1.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "database/database.h"
#include "database/index_globals.h"
#include "fuzz/base_world.h"
#include "news/pundit.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  load_base_world_for_competitions();
  static const std::string path = "/tmp/fuzz_pundit_" + std::to_string(getpid()) + ".cfg";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  FailureLog quiet("fuzz");
  const MEDIA_PUNDITS p(path.c_str());
  int16_t next = 0;
  for (const auto* list : {&p.national_outlets(), &p.local_outlets()})
    for (const MEDIA_OUTLET& o : *list) {
      if (std::strlen(o.name) > 99 || o.id < 0 || o.id >= static_cast<int16_t>(p.national_outlets().size() + p.local_outlets().size()))
        __builtin_trap();
      if ((o.nation < 0 || o.nation >= db_nation_count) && o.nation != idx::ENGLAND) __builtin_trap();
      if (list == &p.local_outlets() && (o.city < 0 || o.city >= db_city_count)) __builtin_trap();
      ++next;
    }
  for (uint8_t type : {OUTLET_WEBSITE, OUTLET_NATIONAL_DAILY, OUTLET_LOCAL_DAILY, OUTLET_LOCAL_RADIO}) {
    const int16_t id = p.pick_outlet(club_at(0), type, -1);
    if (id < -1 || id >= next) __builtin_trap();
    char words[128];
    p.outlet_wording(type, id, words, sizeof words);
  }
  return 0;
}
