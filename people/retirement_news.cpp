// The retirement, retirement-announcement and youth-promotion news: who is told, and the
// texts built from the items' ids when a manager reads them.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/staff_contract.h"
#include "database/staff.h"
#include "match/player_rating.h"
#include "news/news.h"
#include "news/news_dispatch.h"
#include "news/news_item.h"
#include "people/job_texts.h"
#include "people/player_regen.h"
#include "people/retirement_texts.h"
#include "people/template_fill.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kSource = "retirement_news.cpp";
constexpr int kMostTold = 10;
constexpr int kNoClass = 100;

using job_texts::NAMED;
using job_texts::put_person;

// A word of a template and its grammatical class.
using WORD = TEMPLATE_WORD;
// The words a template's placeholders ask for, by what their comments name.
struct WORDS {
  WORD name, nation, club, job;
};

// The order of the tests decides when a comment holds several of these words: "national job"
// contains "nation" but gives the job, since that is tested first. A comment that matches none of
// them gives the club, so a misspelt one shows up as a club name.
const WORD& word_for(const WORDS& w, const std::string& comment) {
  std::string c;
  for (char ch : comment) c += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (c.find("staff name") != std::string::npos) return w.name;
  if (c.find("job") != std::string::npos) return w.job;
  if (c.find("country") != std::string::npos || c.find("nation") != std::string::npos) return w.nation;
  return w.club;
}

void fill(char* out, std::size_t cap, const char* tmpl, const WORDS& w) {
  fill_template(out, cap, tmpl, [&w](const std::string& comment) -> const TEMPLATE_WORD& { return word_for(w, comment); });
}

WORD club_word(int32_t id, bool long_name) {
  const job_texts::CLUB_WORDS c = job_texts::club_words(id, long_name);
  // Without a club the class is kNoClass, while the text is still whatever club_words supplies for
  // that id.
  return {c.name, c.club ? c.cls : kNoClass};
}

WORD nation_word(int32_t id) {
  const NATION* n = nation_at(id);
  // Without a nation the word is empty. The templates that need one are avoided by testing the
  // nation id for -1 in retirement_text.
  return n ? WORD{n->name, n->name_class} : WORD{};
}

WORD job_word(int job) {
  int8_t cls = kNoClass;
  const char* t = job_title(job, 0, 0, &cls);
  return {t ? t : "", cls};
}

WORD management_word(int job) {
  int8_t cls = kNoClass;
  // Members in braces are evaluated from left to right, so cls is read after staff_role_title has
  // had the chance to set it. Swapping the two members would lose the class.
  return {staff_role_title(job, &cls), cls};
}

void tell_interested(NEWS_ITEM& item, const STAFF* person) {
  if (!transfer_manager || !news) return;
  std::vector<const CLUB*> clubs;
  transfer_manager->find_interested_clubs(person, 10, 30, &clubs);
  for (std::size_t i = 0; i < clubs.size() && i < static_cast<std::size_t>(kMostTold); ++i) news->add_for_club(&item, clubs[i]);
}

// What every text of these types starts from: the person's name (short in a title) and
// the words it fills the templates with.
struct START {
  NAMED name;
  WORDS words;
};
bool start(const NEWS_ITEM* item, int part, COMP_TEXT* text, START* s) {
  // On failure nothing has been written to the text, and the callers return 0 at once.
  if (!job_texts::text_args(item, text, kSource, __LINE__)) return false;
  s->name = job_texts::person_named(item, 0, part == 0 ? 5 : 1);
  s->words.name.text = s->name.text;
  return true;
}

// Sets the finished text and links the person's name while he still bears it.
void finish(COMP_TEXT* text, const char* out, const NAMED& name) {
  // The text has to be in place before the link is made, since the link belongs to words inside
  // it.
  text->set_text(out);
  job_texts::link_person(text, name);
}

bool job_in(int job, std::initializer_list<int> jobs) {
  for (int j : jobs)
    if (job == j) return true;
  return false;
}
}  // namespace

// ---- making the items ----

void PLAYER_REGEN::retirement_news(const STAFF* p, int kind, int announced) {
  const CLUB* club = club_of(p);
  const PLAYER* pd = player_data_of(p);
  const NON_PLAYER* np = non_player_data_of(p);
  if (!news || !p || (pd && (p->club_job == JOB_COACH || p->club_job == JOB_MANAGER)) || !club ||
      !club_has_human_manager(club))
    return;
  NEWS_ITEM item(NEWS_RETIREMENT, 0);
  // The person takes the slots from 0, and the item's own values start at 4. The slot numbers are
  // an agreement with retirement_text, so a change here has to be made there too.
  put_person(item, 0, p);
  item.set_param(4, kind);
  item.set_param(5, announced);
  item.set_param(6, club->id);
  // The nation is stored only for a capped player, so -1 in this slot also stands for a man
  // without caps.
  item.set_param(7, p->international_caps > 0 && nationality_of(p) ? p->nationality : -1);
  item.set_param(8, p->club_job);
  item.set_param(9, p->international_caps);
  item.set_param(10, p->national_job);
  item.set_param(11, pd && np ? 1 : 0);
  item.set_param(12, p->age);
  item.set_param(13, np ? 1 : 0);
  item.set_param(14, pd ? 1 : 0);
  const NATION* nation = nationality_of(p);
  const bool manager = p->club_job == JOB_MANAGER;
  // The audience narrows in steps: everybody for the very famous from a strong nation, then the
  // nations concerned, then the club for staff or the interested clubs for players. A player of
  // world reputation 9000 from a nation of strength 5 fails the first test and is reported to
  // nations.
  if (nation && nation->strength > 8 &&
      ((pd && pd->world_reputation > 8500) || (np && np->world_reputation > 8750 && manager))) {
    news->add_for_all(&item);
  } else if ((pd && pd->world_reputation > 7500) || (np && np->world_reputation > 8000 && manager)) {
    if (nation) news->add_for_nation(&item, nation);
    const NATION* home = nation_of(club);
    // The club's nation is told separately only when it differs from his own, so the same nation
    // isn't sent the item twice.
    if (home && home != nation) news->add_for_nation(&item, home);
  } else if (!pd) {
    news->add_for_club(&item, club);
  } else {
    tell_interested(item, p);
  }
}

void PLAYER_REGEN::retirement_announcement_news(const STAFF* p, int kind) {
  if (!news || !p || (player_data_of(p) && (p->club_job == JOB_COACH || p->club_job == JOB_MANAGER))) return;
  NEWS_ITEM item(NEWS_RETIREMENT_ANNOUNCED, 0);
  put_person(item, 0, p);
  item.set_param(4, kind);
  // A trial contract doesn't count as having a club: -1 is stored, and the text then treats him as
  // a man without one.
  const STAFF_CONTRACT* main = contracts_running() ? main_contract_of(p) : nullptr;
  item.set_param(5, main && contract_type(*main) != CONTRACT_TRIAL ? main->club : -1);
  tell_interested(item, p);
}

void PLAYER_REGEN::youth_promotion_news(const STAFF* p, const CLUB* club) {
  if (!news || !p || !club) return;
  const int r = club->reputation;
  // What counts as good depends on the club: at reputation 5000 "great" starts above 175 and
  // "good" above 100, at reputation 2000 above 115 and 70.
  const int great = r / 50 + 75, good = r / 100 + 50;
  const STAFF* judge = nullptr;
  int potential = 0, ability = 0, as_assistant = -1;
  std::vector<std::pair<const STAFF*, int>> judges;
  // The assistant is asked first, then the coaches in their order. The first one who rates the
  // player above "good" in either respect speaks for the club, and the rest aren't asked.
  judges.push_back({staff_at(club->assistant_manager), 1});
  FOR_EACH_LINK(club->coaches, k) judges.push_back({staff_at(club->coaches[k]), 0});
  for (const auto& [j, assistant] : judges) {
    if (!j) continue;
    const int v = get_random(2500) + r / 2;
    const int16_t pp = get_perceived_ability(j, p, club, 1, static_cast<int>(v + 12.5 * club->youth_facilities));
    // The second judgement receives the first one's result as its last argument, so the two calls
    // can't be swapped.
    const int16_t q = get_perceived_ability(j, p, club, 2, pp);
    const int pv = pp > great ? 2 : pp > good ? 1 : 0;
    const int av = q > great ? 2 : q > good ? 1 : 0;
    if (pv != 0 || av != 0) {
      judge = j;
      potential = pv;
      ability = av;
      as_assistant = assistant;
      break;
    }
  }
  NEWS_ITEM item(NEWS_YOUTH_PROMOTION, 0);
  put_person(item, 0, p);
  item.set_param(4, club->id);
  item.set_param(5, p->age);
  item.set_param(6, club->youth_facilities > 15 ? 1 : 0);
  item.set_param(7, judge ? as_assistant : -1);
  // The judge takes the slots from 8, which is why his two verdicts start at 12.
  // youth_promotion_text takes -1 in slot 8 to mean that nobody had an opinion.
  put_person(item, 8, judge);
  item.set_param(12, judge ? potential : -1);
  item.set_param(13, judge ? ability : -1);
  news->add_for_audience(&item, club, nullptr, nullptr, nullptr, 0);
}

// ---- the texts ----

int PLAYER_REGEN::youth_promotion_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  START st;
  if (!start(item, part, text, &st)) return 0;
  const NAMED& name = st.name;
  WORDS& w = st.words;
  char out[job_texts::kOut];
  const bool fine = item->get_param(6) == 1;
  if (part == 0) {
    fill(out, sizeof out, regen_texts::kYouth[fine ? 13 : 14], w);
    finish(text, out, name);
    return 1;
  }
  const int32_t club_id = item->get_param(4);
  const CLUB* club = club_at(club_id);
  int first_team = 1;
  const bool b_team = club && linked_club(club, &first_team, 0) && first_team == 0;
  w.club = club_word(club_id, false);
  // The texts go in pairs, the first for a club with fine youth facilities: 1 and 2 for a lesser
  // side, 3 and 4 for other clubs.
  fill(out, sizeof out, regen_texts::kYouth[b_team ? (fine ? 1 : 2) : (fine ? 3 : 4)], w);
  std::string body = out;
  NAMED judge;
  if (item->get_param(8) != -1) {
    judge = job_texts::person_named(item, 8, 1);
    const bool assistant = item->get_param(7) == 1;
    const int pv = item->get_param(12), av = item->get_param(13);
    // Picks the assistant's text, and the coach's is the one after it. Potential 1 with ability 2
    // gives 7 for the assistant and 8 for a coach; potential 0, where only ability stood out,
    // gives 11 or 12.
    const int y = pv == 2 ? 5 : (pv == 1 && av == 2) ? 7 : pv == 1 ? 9 : 11;
    // A separate set of words, because the name in this sentence is the judge's and not the
    // player's.
    WORDS jw;
    jw.name.text = judge.text;
    fill(out, sizeof out, regen_texts::kYouth[assistant ? y : y + 1], jw);
    body += out;
  }
  text->set_text(body.c_str());
  job_texts::link_person(text, name);
  job_texts::link_person(text, judge);
  if (club_id != -1) job_texts::link_club(text, job_texts::club_words(club_id, false));
  return 1;
}

int PLAYER_REGEN::retirement_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  START st;
  if (!start(item, part, text, &st)) return 0;
  const NAMED& name = st.name;
  WORDS& w = st.words;
  char out[job_texts::kOut];
  const int k = item->get_param(4), announced = item->get_param(5);
  if (part == 0) {
    fill(out, sizeof out, regen_texts::kRetired[k == RETIRE_INJURY ? 37 : announced ? 38 : 39], w);
    finish(text, out, name);
    return 1;
  }
  const int32_t c = item->get_param(6), n = item->get_param(7);
  const int j = item->get_param(8), caps = item->get_param(9);
  const STAFF* now = staff_at(item->get_param(0));
  // J is his job at the moment of reading, while j is the job stored when the item was made. He
  // may have been given another since, so the two must not be exchanged in the choices below.
  const int J = now ? now->club_job : 0;
  const bool staff_data = item->get_param(11) == 1;
  const bool non_player = item->get_param(13) == 1, player = item->get_param(14) == 1;
  w.club = club_word(c, true);
  w.nation = nation_word(n);
  w.job = job_word(j);
  int r;
  if (k == RETIRE_INJURY) {
    if (caps != 0)
      r = c == -1 ? 2 : job_in(J, {0, 11, 16}) ? 3 : 4;
    else
      r = now && club_of(now) && c != -1 ? 5 : 2;
  } else if (announced) {
    if (non_player && !player) {
      if (c != -1) {
        r = 7;
      } else if (n == -1) {
        r = j != 0 ? 8 : 9;
      } else {
        r = 7;
        // Without a club, text 7 is used with the nation put in the club's place.
        w.club = w.nation;
      }
    } else if (!staff_data) {
      r = caps == 0 || n == -1 ? 6 : c == -1 ? 10 : 11;
    } else if (caps == 0) {
      r = J != 0 && J != 16 ? 12 : 13;
      // The title from management_word replaces the one set above, for men who hold both a player
      // and a staff record.
      w.job = management_word(j);
    } else if (n == -1) {
      r = job_in(j, {0, 11, 16}) ? 14 : 15;
      w.job = management_word(j);
    } else if (c == -1) {
      // The stored job picks the text here. With caps, a nation, no club and job 12 the result is
      // 17; job 14 would give 16.
      r = job_in(j, {0, 11, 12, 13, 15, 16}) ? 17 : 16;
      w.job = management_word(j);
    } else if (job_in(j, {0, 11, 16})) {
      // Drawn while the text is built, so the same item can read differently the next time it is
      // opened.
      r = get_random(2) != 0 ? 18 : 19;
    } else {
      r = 20;
      w.job = management_word(j);
    }
  } else if (k == RETIRE_HARDSHIP) {
    r = item->get_param(12) > 26 ? 21 : 22;
  } else if (!non_player || job_in(j, {0, 11, 16})) {
    // Retired without an announcement, as a player or in one of the jobs 0, 11 and 16. Someone
    // with caps and a known nation gets 23, with caps alone 24, without caps 25.
    r = caps != 0 ? (n != -1 ? 23 : 24) : 25;
  } else if (caps == 0) {
    r = c == -1 ? 26 : 27;
  } else if (n == -1) {
    r = J == 12 ? 28 : J == 13 ? 29 : J == 15 ? 30 : 24;
  } else if (c != -1) {
    r = J == 12 ? 31 : J == 13 ? 32 : J == 15 ? 33 : 23;
  } else {
    r = J == 12 || J == 13 ? 34 : J == 15 ? 35 : 36;
  }
  fill(out, sizeof out, regen_texts::kRetired[r], w);
  finish(text, out, name);
  // The link uses the long club name, the same form that was put into the text.
  if (c != -1) job_texts::link_club(text, job_texts::club_words(c, true));
  return 1;
}

int PLAYER_REGEN::retirement_announcement_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  START st;
  if (!start(item, part, text, &st)) return 0;
  const NAMED& name = st.name;
  WORDS& w = st.words;
  char out[job_texts::kOut];
  if (part == 0) {
    fill(out, sizeof out, regen_texts::kAnnounced[33], w);
    finish(text, out, name);
    return 1;
  }
  const int k = item->get_param(4);
  const int32_t c = item->get_param(5);
  const CLUB* C = club_at(c);
  // His job, age, club and records are looked up now, not stored in the item, so the text reflects
  // his present state. With no such person they all count as 0 or absent, and the choices below
  // still give a valid text.
  const STAFF* p = staff_at(item->get_param(0));
  const int J = p ? p->club_job : 0, N = p ? p->national_job : 0, age = p ? p->age : 0;
  const bool np = p && non_player_data_of(p);
  const bool has_club = p && club_of(p);
  const bool has_team = p && national_team_of(p);
  const STAFF* reader = news_text_reader();
  // True when the reader manages the club that holds the contract. The first manager_of test
  // matters: without it, a club with no manager and a null reader would compare equal.
  const bool inside = C && manager_of(C) && manager_of(C) == reader;
  w.club = club_word(c, false);
  w.job = job_word(J);
  int a;
  // Besides returning 15, this swaps the nation and job words for those of his national team. It
  // looks the team up without a check, so it may be called only where has_team is true, as both
  // uses below do.
  auto national = [&] {
    w.nation = nation_word(nation_of(national_team_of(p)) ? nation_of(national_team_of(p))->id : -1);
    w.job = job_word(N);
    return 15;
  };
  // The reader's own club gets its own wording. Hardship without a club shares it, because the
  // other hardship texts are kept for a man with a club.
  if (inside || (k == RETIRE_HARDSHIP && !C)) {
    if (k == RETIRE_HARDSHIP) {
      a = np ? (J == 12 ? 2 : J == 13 ? 3 : J == 15 ? 4 : (J == 0 || J == 16) ? 1 : 5) : age > 26 ? 6 : 7;
    } else if (k == RETIRE_NON_PLAYER) {
      // The club job comes first: a man with both a club and a national job gets 14, and the
      // national text is used only when the club job doesn't qualify.
      a = J != 0 && J != 16 && has_club ? 14 : N != 0 && N != 16 && has_team ? national() : 16;
    } else if (k == RETIRE_SHOCK) {
      a = 17;
    } else {
      a = np ? (job_in(J, {0, 11, 16}) ? 8 : J == 12 ? 9 : J == 13 ? 10 : J == 15 ? 11 : 12) : 13;
    }
  } else if (k == RETIRE_HARDSHIP) {
    a = np ? (J == 12 ? 19 : J == 13 ? 20 : J == 15 ? 21 : (J != 0 && J != 16) ? 22 : 23) : age > 26 ? 24 : 25;
  } else if (k == RETIRE_NON_PLAYER) {
    a = C && J != 0 && J != 16 && has_club ? 26 : N != 0 && N != 16 && has_team ? national() : 27;
  } else if (k == RETIRE_SHOCK) {
    a = C ? 18 : 17;
  } else if (np && !job_in(J, {0, 11, 16}) && C) {
    a = J == 12 ? 29 : J == 13 ? 30 : J == 15 ? 31 : 32;
  } else {
    // Reached without a club, without a staff record, or in jobs 0, 11 and 16. A staff record
    // gives 8 even when he has a club; a plain player gets 28 with a club and 13 without.
    a = np ? 8 : C ? 28 : 13;
  }
  fill(out, sizeof out, regen_texts::kAnnounced[a], w);
  finish(text, out, name);
  return 1;
}
