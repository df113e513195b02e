// The texts of the news items: each type's words come from the module that raised it, or
// from here for the types the news store words itself.
#include <cstdio>
#include <cstring>

#include "comp/comp.h"
#include "comp/cups/eng_fa_cup.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/discipline.h"
#include "news/news.h"
#include "news/news_dispatch.h"
#include "news/news_store_texts.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
const STAFF* text_reader = nullptr;
constexpr const char* kSource = "news_text";

// The bye offered to the club of the world club competition: the national cup, that
// competition and the club are fixed records.
void bye_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const CLUB* club = club_at(idx::MANCHESTER_UNITED);
  const TEXT_NAME team = club_text_name(club);
  const TEXT_NAME cup = comp_text_name(comp_at(idx::ENGLISH_FA_CUP), true);
  const TEXT_NAME world = comp_text_name(comp_at(idx::FIFA_CLUB_WORLD_CHAMPIONSHIP), true);
  char out[800] = "";
  if (part == 0) {
    format_text(out, sizeof out, "FA offer {}<%s - Club Name(e.g.Manchester United)>{} cup place", team.cls, team.cls,
                team.text);
  } else {
    format_text(out, sizeof out,
                "{}<%s - Club Name(e.g.Manchester United)>{} have been asked to consider a bye to the fifth round of "
                "the {}<%s - Competition Name(e.g.FA Cup)>{} because of their participation in the "
                "{}<%s - Competitiion(e.g.World Club Championships)>{} this season.",
                team.cls, team.cls, cup.cls, cup.cls, world.cls, world.cls, team.text, cup.text, world.text);
    const int32_t answer = item->params[0];
    char tail[200] = "";
    if (answer == FA_CUP_BYE_ACCEPTED) format_text(tail, sizeof tail, "\n\nThe club has accepted the proposal.");
    if (answer == FA_CUP_BYE_REFUSED)
      format_text(tail, sizeof tail, "\n\nThe club has rejected the proposal and will not play in the cup this year.");
    std::snprintf(out + std::strlen(out), sizeof out - std::strlen(out), "%s", tail);
  }
  text->set_text(out);
  if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
  if (part == 1) {
    if (cup.text[0]) text->add_link(cup.text, LINK_COMPETITION, idx::ENGLISH_FA_CUP);
    if (world.text[0]) text->add_link(world.text, LINK_COMPETITION, idx::FIFA_CLUB_WORLD_CHAMPIONSHIP);
  }
}
}  // namespace

const STAFF* news_text_reader() { return text_reader; }

int NEWS::build_text(const NEWS_ITEM* item, const STAFF* manager, COMP_TEXT* text, int part, int quoting) const {
  // Cleared first in every case, so that a failure leaves no stale words.
  if (text) text->clear();
  if (!manager) {
    report_failure(kSource, 154);
    return 0;
  }
  if (!text) {
    report_failure(kSource, 162);
    return 0;
  }
  if (!item) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!item->category()) return 0;  // reported by the item
  if (item->type == NEWS_FA_CUP_BYE) {
    bye_text(item, part, text);
    return 1;
  }
  int built = build_store_text(this, item, manager, text, part, quoting);
  if (built < 0) {
    const NEWS_TEXT_OWNER* row = news_text_owner(item->type);
    if (!row || !row->op) {
      report_failure(kSource, 4303);
      return 0;
    }
    text_reader = manager;
    built = row->op(item, part, text);
    text_reader = nullptr;
  }
  if (!built) text->clear();
  return built;
}
