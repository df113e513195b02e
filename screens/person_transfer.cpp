// The person screen's Transfer view: his names, availability, value, second nationality
// and languages, the offers the viewing manager may know of, the clubs interested in him
// and what he says of his future.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/name_record.h"
#include "database/nationality.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "people/familiarity.h"
#include "people/human_manager.h"
#include "people/player_regen.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/staff_screens.h"
#include "search/shortlist_manager.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr int kLeft = 110, kRight = 780;
constexpr int kCellFont = 2, kBoxFont = 3, kCentred = 12, kLeftLayout = 1;
constexpr int kTextSize = 300;
constexpr int kValueCash = 6;
constexpr int kLastLanguage = 63;
constexpr int kFluent = 8, kBasic = 4;

// ldb-templates
const char* const kLabels[] = {"  Full Name",
                               "  Availability",
                               "  Value",
                               "  Second Nationality",
                               "  Fluent Languages",
                               "  Basic Languages",
                               "  Offers",
                               "  Interested<%s - COMMENT - clubs interested>",
                               "  Future"};
enum LABEL { FULL_NAME, AVAILABILITY, VALUE, SECOND_NATIONALITY, FLUENT, BASIC, OFFERS, INTERESTED, FUTURE };

DISPLAY& d() { return screen_manager.served_display(); }
int line_height(int font) { return get_font_height(font) > 0 ? get_font_height(font) : 1; }

struct ROW {
  std::string label;  // empty: a continuation line
  std::string value;
  int32_t action = 0, item = 0;
};

void add(std::vector<ROW>& rows, const char* label, const char* value, int32_t action = 0, int32_t item = 0) {
  char text[kTextSize] = "";
  if (label) format_text(text, sizeof text, label, "");
  rows.push_back({text, value, action, item});
}

}  // namespace

std::string language_list(const STAFF* s, int least, int most) {
  std::vector<int> codes;
  for (int c = 1; c <= kLastLanguage; ++c) {
    const int command = person_club_familiarity(s, nullptr, c, 1);
    if (command >= least && command <= most && language_name(c)) codes.push_back(c);
  }
  char text[kTextSize] = "";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    char so_far[kTextSize];
    std::snprintf(so_far, sizeof so_far, "%s", text);
    if (i == 0) std::snprintf(text, sizeof text, "  %s", language_name(codes[i]));
    else if (i + 1 < codes.size())
      format_text(text, sizeof text, "<%s - languages>, <%s - language>", so_far, language_name(codes[i]));
    else
      format_text(text, sizeof text, "<%s - languages> and <%s - language>", so_far, language_name(codes[i]));
  }
  return text;
}

const char* availability_template(const STAFF* s) {
  // ldb-templates
  static const char* const kAvailability[4] = {"  Transfer listed by club", "  Listed for loan",
                                               "  Transfer listed by request",
                                               "  Unknown<%s - COMMENT - unknown availabilty>"};
  const CLUB* club = club_of(s);
  if (is_transfer_listed_by_club(s, club)) return kAvailability[0];
  if (is_listed_for_loan(s, club)) return kAvailability[1];
  if (is_transfer_listed(s, club)) return kAvailability[2];
  return kAvailability[3];
}

void draw_transfer_panel(int top, int bottom) {
  const STAFF* s = staff_at(screen_manager.get_param(PERSON_SLOT_PERSON));
  if (!s) return;
  if (is_chairman(s) || is_managing_director(s) || is_human_record(s) || !is_loaded_person(s)) {
    char text[kTextSize];
    format_text(text, sizeof text, "There is no transfer information available.");
    const int rows = std::max((bottom - top) / line_height(kBoxFont), 1);
    add_text_box(kLeft, top, kRight, bottom, 2, 0, rows, kBoxFont, PIXEL_WHITE, text, nullptr);
    return;
  }
  std::vector<ROW> rows;
  char value[kTextSize + 8];
  const NAME_RECORD* common = common_name_of(s);
  if ((common && common->text[0]) || HUMAN_MANAGER::has_nickname(s)) {
    char name[PERSON_NAME_CAPACITY + 50] = "";
    staff_name(s, name, sizeof name, 7);
    std::snprintf(value, sizeof value, "  %s", name);
    add(rows, kLabels[FULL_NAME], value);
  }
  format_text(value, sizeof value, availability_template(s), "");
  add(rows, kLabels[AVAILABILITY], value);

  STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(s) : nullptr;
  if (is_player(s) && !(contract && contract_type(*contract) == CONTRACT_TRIAL)) {
    char money[64] = "";
    format_cash(money, sizeof money, CASH(s->value).display_value(kValueCash), kValueCash);
    std::snprintf(value, sizeof value, "  %s", money);
    const CLUB* own = club_of(s);
    const CLUB* contracted = contract ? club_at(contract->club) : nullptr;
    const bool managed = (own && is_club_of_screen_manager(own, 0, 1)) ||
                         (contracted && is_club_of_screen_manager(contracted, 0, 1));
    add(rows, kLabels[VALUE], value, managed ? PERSON_TRANSFER_STATUS : 0);
  }

  const NATION* first = nation_at(s->nationality);
  const NATION* second = nation_at(s->second_nationality);
  if (second && second != first) {
    char word[NATIONALITY_WORD_MIN + 50] = "";
    nationality_word(second, word, sizeof word, 0);
    std::snprintf(value, sizeof value, "  %s", word);
    const CLUB* team = nation_national_team(second);
    add(rows, kLabels[SECOND_NATIONALITY], value, team ? LINK_CLUB : 0, team ? team->id : 0);
  }

  const std::string fluent = language_list(s, kFluent, 10);
  if (fluent.empty()) format_text(value, sizeof value, "  None<%s - COMMENT - no languages>", "");
  add(rows, kLabels[FLUENT], fluent.empty() ? value : fluent.c_str());
  const std::string basic = language_list(s, kBasic, kFluent - 1);
  if (!basic.empty()) add(rows, kLabels[BASIC], basic.c_str());

  // The offer book takes no bids yet: an open offer the viewer may know of is none.
  if (!transfer_manager || !transfer_manager->is_under_offer(s, 1)) {
    format_text(value, sizeof value, "  None<%s - COMMENT - no bids>", "");
    add(rows, kLabels[OFFERS], value);
  }

  LLIST clubs;
  clubs.init();
  if (transfer_manager) transfer_manager->get_shortlist_manager()->get_interested_clubs(s, &clubs, 1, 1, 0);
  int interested = 0;
  for (LLIST_NODE* n = clubs.first; n; n = n->next) {
    if (!n->data || n->length < static_cast<int16_t>(2 * sizeof(int32_t))) continue;
    const CLUB* club = club_at(static_cast<const int32_t*>(n->data)[1]);
    if (!club) continue;
    std::snprintf(value, sizeof value, "  %s", club->short_name);
    add(rows, interested++ ? nullptr : kLabels[INTERESTED], value, LINK_CLUB, club->id);
  }
  clubs.free_nodes();
  if (!interested) {
    format_text(value, sizeof value, "  None<%s - COMMENT - no clubs interested>", "");
    add(rows, kLabels[INTERESTED], value);
  }

  // His own words on his future come with the statements; until then a contracted person
  // is "Unknown" and one without a contract "-".
  if (PLAYER_REGEN::retirement_state(s) == 2) format_text(value, sizeof value, "  Retired from professional football");
  else if (!contract) std::snprintf(value, sizeof value, "  -");
  else format_text(value, sizeof value, "  Unknown<%s - COMMENT - Unknown>", "");
  add(rows, kLabels[FUTURE], value);

  // The area shows the rows that fit; the rows past them scroll.
  const int visible = std::min(std::max((bottom - top) / line_height(kCellFont), 1), AREA_MAX_CELLS);
  const int count = std::max(visible, static_cast<int>(rows.size()));
  static const uint8_t kWidths[2] = {2, 7};
  const int16_t area = d().add_area(kLeft, top, kRight, bottom, 2, kWidths, visible, nullptr, 1, 0, -1);
  for (int r = 0; r < count; ++r) {
    if (r >= static_cast<int>(rows.size())) {
      for (int c = 0; c < 2; ++c)
        d().add_guio(GUIO_LABEL, 0, 0, 0, 0, c, r, 2, 0, 0, kCentred, kCellFont, PIXEL_WHITE, "", 0, 0, 0, area);
      continue;
    }
    const ROW& row = rows[static_cast<std::size_t>(r)];
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, r, 2, 0, 0, kLeftLayout, kCellFont, PIXEL_WHITE, row.label.c_str(), 0, 0, 0,
                 area);
    d().add_guio(row.action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, r, 2, 0, 0, kLeftLayout, kCellFont,
                 PIXEL_YELLOW, row.value.c_str(), 0, row.action, row.item, area);
  }
  screen_set_area_scroll(area, screen_manager.get_param(PERSON_SLOT_TRANSFER_FIRST_ROW));
  screen_manager.set_param(PERSON_SLOT_TRANSFER_AREA, area);
}
