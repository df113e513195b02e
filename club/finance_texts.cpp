// The board's news texts: money, closures, crisis, dividends, ground plans, relocation,
// ground rules, appeased receivers and cancelled plans, worded for the reader.
#include <cstdio>

#include "club/cash.h"
#include "club/finance.h"
#include "comp/text_names.h"
#include "database/stadium.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
constexpr const char* kSource = "finance";

// Amounts in the short form, in coarse steps.
struct AMOUNT {
  char text[64] = "";
  // CASH is given a 32-bit figure here, so a 64-bit amount is held at the nearer 32-bit limit
  // before the narrowing cast: 3,000,000,000 is worded as 2,147,483,647 instead of wrapping to a
  // negative sum.
  explicit AMOUNT(int64_t base) {
    const int32_t held = static_cast<int32_t>(base < INT32_MIN ? INT32_MIN : base > INT32_MAX ? INT32_MAX : base);
    CASH(held).format(text, sizeof text, CASH_COARSE_STEPS);
  }
};

// No club gives an empty name. The texts then read with a gap where the name would stand, and put
// adds no link for it.
TEXT_NAME long_club_name(const CLUB* c) {
  TEXT_NAME n;
  if (c) {
    copy_field(n.text, sizeof n.text, c->long_name);
    n.cls = c->long_name_class;
  }
  return n;
}

// The link is keyed by the name's own text, so the caller must pass the same form of the name that
// it worded: short or long. An empty name, or one that would not fit the key with its terminator,
// leaves the words without a link.
void put(COMP_TEXT* text, const char* words, const CLUB* club, const TEXT_NAME& name) {
  text->clear();
  text->set_text(words);
  if (club && name.text[0] && std::strlen(name.text) < static_cast<std::size_t>(COMP_TEXT_KEY_SIZE))
    text->add_link(name.text, LINK_CLUB, club->id);
}

// Parameter 1 is the amount moved, 2 the transfer funds left afterwards and 3 the kind of event.
// The two sums can differ widely, so the wording is chosen mostly from the funds while the amount
// is what gets quoted. linked is set just for the kinds whose words name the club; the others
// leave it empty and so get no link.
void board_money(const NEWS_ITEM& item, int part, const CLUB* club, char* out, std::size_t size, TEXT_NAME& linked) {
  const AMOUNT amount(item.get_param(1));
  const int64_t funds = item.get_param(2);
  const AMOUNT funds_text(funds);
  const int64_t r = club ? club->reputation : 0;
  // What counts as little money grows with the square of the reputation: at 1,000 it is 25,000, at
  // 5,000 it is 625,000. r is 64-bit so that the square cannot overflow for large reputations.
  // Without a club the threshold is 0.
  const int64_t small = static_cast<int64_t>(r * r * 0.025);
  const TEXT_NAME short_name = club_text_name(club), long_name = long_club_name(club);
  const int kind = item.get_param(3);
  switch (kind) {
    // The order of the tests matters. With a reputation of 1,000 (threshold 25,000), funds of
    // 40,000 take the first body, 60,000 the second, -1 the third, and 0 to 25,000 fall through to
    // the last. The first body can be reached only while the threshold is under 50,000, which
    // means reputations up to 1,414; above that, small funds go to the last one.
    case 1:
      if (part == 0) format_text(out, size, "Transfer funds made available");
      else if (funds > small && funds < 50001)
        format_text(out, size, "The board has injected <%s - Cash Amount (eg. \xA3" "2 million)>.\n\nUnfortunately there is a only a very small amount of money available for new players.", amount.text);
      else if (funds > small)
        format_text(out, size, "The board has injected <%s - Cash Amount (eg. \xA3" "2 million)>.\n\nThere is now <%s - Cash amount (eg. \xA3" "50)> available to buy new players.", amount.text, funds_text.text);
      else if (funds < 0)
        format_text(out, size, "The board has injected <%s - Cash Amount (eg. \xA3" "2 million)> into the club accounts.\n\nUnfortunately there is still no money available to buy new players.", amount.text);
      else
        format_text(out, size, "The board has injected <%s - Cash Amount (eg. \xA3" "2 million)> into the club.\n\nUnfortunately there is a only a very small amount of money available with which to buy new players.", amount.text);
      return;
    case 2:
      if (part == 0) {
        // Arguments go to format_text in two runs: first a name class for each brace mark, then
        // the values for the angle-bracket marks in their order. One name therefore takes its
        // class twice and its text once. A changed sentence must keep this order.
        format_text(out, size, "New Board take control of {}<%s - Club (eg. Everton)>{}", short_name.cls, short_name.cls, short_name.text);
        linked = short_name;
      } else {
        linked = long_name;
        // The new funds are quoted only when they pass both the flat 50,000 and the reputation's
        // threshold. Failing that, the debt paid decides: up to 50,000 it is left unquoted, above
        // that it is named. At reputation 5,000, funds of 300,000 with 2,000,000 paid give the
        // last text, since 300,000 is under 625,000.
        if (funds > 50000 && funds > small)
          format_text(out, size, "A new board of directors has assumed control of {}<%s - Club (eg. Everton)>{}, the club's debts have been cleared and <%s - Cash Amount (eg. \xA3" "2 million)> made available for purchasing new players.", long_name.cls, long_name.cls, long_name.text, funds_text.text);
        else if (item.get_param(1) < 50001)
          format_text(out, size, "A new board of directors has assumed control of {}<%s - Club (eg. Everton)>{}.\n\nThey have agreed a financial package with the creditors to keep the club from falling into receivership.", long_name.cls, long_name.cls, long_name.text);
        else
          format_text(out, size, "A new board of directors has assumed control of {}<%s - Club (eg. Everton)>{} with <%s - Cash Amount (eg. $2 million)> of the club's debts being cleared to keep the club from falling into receivership.", long_name.cls, long_name.cls, long_name.text, amount.text);
      }
      return;
    // Kinds 3 and 4 share a headline, and the body tells a debt paid from help with running costs.
    case 3:
    case 4:
      if (part == 0) format_text(out, size, "<%s - Cash Amount (eg. $2 million)> Cash Injection", amount.text);
      else if (kind == 3)
        format_text(out, size, "The board paid <%s - Cash Amount (eg. $2 million)> of the clubs debts to keep the club from falling into receivership.", amount.text);
      else
        format_text(out, size, "The board has injected <%s - Cash Amount (eg. \xA3" "2 million)> to help with the club's running costs.", amount.text);
      return;
    case 5:
      if (part == 0) format_text(out, size, "Share issue announced");
      else format_text(out, size, "The club has generated <%s - Cash Amount (eg. \xA3" "2 million)> in extra funds through issuing new shares in the club.", amount.text);
      return;
    case 6:
      if (part == 0) format_text(out, size, "New sponsorship deal announced");
      else format_text(out, size, "A new sponsorship deal has been announced which will inject an extra <%s - Cash Amount (eg. \xA3" "2 million)> into the club's coffers.", amount.text);
      return;
    // The headline uses the short name and the body the long one, so linked is set separately in
    // each branch to match the words.
    case 7:
      if (part == 0) {
        linked = short_name;
        format_text(out, size, "{}<%s - Club (eg. Everton)>{} become a PLC", short_name.cls, short_name.cls, short_name.text);
      } else {
        linked = long_name;
        format_text(out, size, "{}<%s - Club (eg. Everton)>{} have become a public limited company after a deal was agreed to restructure the club's finances and float the shares on the stock market.", long_name.cls, long_name.cls, long_name.text);
      }
      return;
    // An unlisted kind leaves the buffer as the caller set it, which is empty, and board_text
    // still returns 1.
    default:
      return;
  }
}

// Parameter 2 is the kind, and it decides what parameter 1 means: a number of places for kinds 1
// to 3, a stadium's index for kinds 4 to 6.
void stadium_plan(const NEWS_ITEM& item, int part, char* out, std::size_t size) {
  const int kind = item.get_param(2);
  // Held as long because the sentences print it with %ld.
  const long number = item.get_param(1);
  const STADIUM* ground = stadium_at(item.get_param(1));
  // The name is looked up whatever the kind, but only the texts of kinds 4 to 6 use it. For kinds
  // 1 to 3 parameter 1 is a count, so the ground found here means nothing.
  const TEXT_NAME name = [&] {
    TEXT_NAME n;
    if (ground) {
      copy_field(n.text, sizeof n.text, ground->name);
      n.cls = ground->name_class;
    }
    return n;
  }();
  if (part == 0) {
    // Kinds 1 to 3 share one headline since all of them add places. Anything above 6 is the failed
    // heating, in step with the default body below.
    const char* headline = kind <= 3 ? "Stadium expansion plans announced" : kind == 4 ? "Stadium purchase announced"
                           : kind == 5 ? "Shock stadium sale announced" : kind == 6 ? "Undersoil heating installed"
                                                                                     : "Stadium Facilities reduced";
    format_text(out, size, headline);
    return;
  }
  switch (kind) {
    case 1: format_text(out, size, "The board have announced plans to enlarge the stadium by <%ld - Number> seats.", number); break;
    case 2: format_text(out, size, "The board have announced plans to increase the standing area within the ground to hold another <%ld - Number> supporters.", number); break;
    case 3: format_text(out, size, "The board have announced plans to install <%ld - Number> seats within the stadium.", number); break;
    case 4: format_text(out, size, "The board have announced plans to purchase {}<%s - Stadium Name (eg. Goldstone)>{} in order to ensure the long term stability of the club.", name.cls, name.cls, name.text); break;
    case 5: format_text(out, size, "The board are sad to announce plans to sell {}<%s - Stadium Name (eg. Goldstone)>{}. This is the only way which could be found to stabilise the clubs financial state.", name.cls, name.cls, name.text); break;
    case 6: format_text(out, size, "The board have announced plans to install undersoil heating in the {}<%s - Stadium Name (eg. Goldstone)>{}. This will ensure that our fixture schedule isn't affected by adverse weather conditions.", name.cls, name.cls, name.text); break;
    default: format_text(out, size, "The pitch's undersoil heating has failed and the board have decided that repairing it would be an unnecassary expense."); break;
  }
}
}  // namespace

// Parameter 0 is the club for each type handled here; the meaning of the rest depends on the type.
// Part 0 asks for the headline and any other value for the body. The words are built in a local
// buffer and handed over at the end, so a null argument or an unknown type returns 0 after a
// report with the caller's text untouched.
int FINANCE::board_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const CLUB* club = club_at(item->get_param(0));
  const TEXT_NAME long_name = long_club_name(club);
  // Stays empty unless a case names the club, and an empty name means no link at the end.
  TEXT_NAME linked;
  char out[1024] = "";
  switch (item->type) {
    case 6009:
      board_money(*item, part, club, out, sizeof out, linked);
      break;
    // Parameter 3 tells seats from terracing, 1 is the ground and 2 the seats lost. The remaining
    // seats and the capacity are read from the ground's record when the text is built, not from
    // the item, so the same item can be worded differently once the ground changes. A missing
    // ground reads as no seats left, or as a capacity of 0.
    case 6010: {
      const bool seats = item->get_param(3) != 0;
      const STADIUM* ground = stadium_at(item->get_param(1));
      if (part == 0) format_text(out, sizeof out, seats ? "Stand closed" : "Terracing closed due to lack of maintainance");
      else if (seats && ground && ground->seated_capacity > 0)
        format_text(out, sizeof out, "The Health and Safety Inspector has closed part of the west stand, reducing the seating capacity by <%ld - Number of seats>.", static_cast<long>(item->get_param(2)));
      else if (seats)
        format_text(out, sizeof out, "The Health and Safety Inspector has closed the north stand. There are no longer has any seats remaining in the stadium.");
      else
        format_text(out, sizeof out, "The Health and Safety Inspector has closed the part of the east terrace, reducing the stadium capacity to <%ld - Number of seats>.", static_cast<long>(ground ? ground->capacity : 0));
      break;
    }
    // Parameter 1 is 0 for the emergency meeting and anything else for the receivers.
    case 6011:
      linked = long_name;
      if (part == 0) format_text(out, sizeof out, item->get_param(1) ? "Receivers called in" : "Club in financial crisis");
      else if (item->get_param(1) == 0)
        format_text(out, sizeof out, "The {}<%s - Club Name (eg.Everton)>{} board have called an emergency board meeting to address the club's financial crisis.\n\nYou are no longer in a position to refuse reasonable transfer offers for any squad member.", long_name.cls, long_name.cls, long_name.text);
      else
        format_text(out, sizeof out, "Receivers have been appointed to deal with the financial problems at {}<%s - Club Name (eg.Everton)>{}.\n\nYou are no longer in a position to refuse reasonable transfer offers for any squad member.", long_name.cls, long_name.cls, long_name.text);
      break;
    case 6012: {
      const AMOUNT amount(item->get_param(1));
      if (part == 0) format_text(out, sizeof out, "Shareholders dividend payout");
      else format_text(out, sizeof out, "The board have announced dividends totalling <%s - Amount (eg.4 million)> will be paid to shareholders.", amount.text);
      break;
    }
    case 6013:
      stadium_plan(*item, part, out, sizeof out);
      break;
    case 6015: {
      linked = long_name;
      const STADIUM* ground = stadium_at(item->get_param(2));
      TEXT_NAME g;
      // The comma keeps both copies under the one test, so a missing ground leaves the name and
      // its class as they were.
      if (ground) copy_field(g.text, sizeof g.text, ground->name), g.cls = ground->name_class;
      // With two names in the sentence, the four classes come first, two for the club and two for
      // the stadium, and then the two texts.
      if (part == 0) format_text(out, sizeof out, "Club relocation plans completed");
      else format_text(out, sizeof out, "The {}<%s - Club Name (eg.Brighton & Hove Albion)>{} board are proud to announce the club's move to its new stadium at {}<%s - Stadium Name (eg. Falmer>{}. We expect the new stadium to cause a surge of support and interest from the local community.", long_name.cls, long_name.cls, g.cls, g.cls, long_name.text, g.text);
      break;
    }
    // Parameter 1 is the competition whose ground rule has to be met; parameter 2 is 0 for a
    // redevelopment and otherwise an enlargement.
    case 6016: {
      const TEXT_NAME comp = comp_text_name(comp_at(item->get_param(1)), true);
      if (part == 0) format_text(out, sizeof out, "Stadium expansion plans announced");
      else if (item->get_param(2) == 0)
        format_text(out, sizeof out, "The board have announced plans to redevelop the stadium to allow entry into the {}<%s - Competition (eg. Premier Division)>{}.", comp.cls, comp.cls, comp.text);
      else
        format_text(out, sizeof out, "The board have announced plans to enlarge the stadium to allow entry into the {}<%s - Competition (eg. Premier Division)>{}.", comp.cls, comp.cls, comp.text);
      break;
    }
    case 6019:
      linked = long_name;
      if (part == 0) format_text(out, sizeof out, "Receivers appeased");
      else format_text(out, sizeof out, "{}<%s - Club Name (eg. Everton)>{s} bankers have announced that the club is now in a position to refuse and negotiate transfer offers again.", long_name.cls, long_name.cls, long_name.text);
      break;
    // Kinds 1, 3, 4 and 6 concern the stadium and any other kind the training ground, where the
    // variant is ignored. For the stadium the headline has three variants but the body only two:
    // kind 3 with variant 1 is headed as cancelled, yet shares the lack-of-funding body with
    // variant 0.
    case 6024: {
      const int kind = item->get_param(1);
      const int variant = item->get_param(2);
      const bool stadium = kind == 1 || kind == 3 || kind == 4 || kind == 6;
      if (part == 0)
        format_text(out, sizeof out, !stadium ? "Training ground improvements cancelled" : variant == 0 ? "Stadium Expansion plans shelved"
                                     : variant == 1 ? "Stadium Expansion cancelled" : "Local council blocks planning permission");
      else if (!stadium)
        format_text(out, sizeof out, "The plans to improve the club's training facilities have been cancelled due to lack of funds.");
      else if (variant == 2)
        format_text(out, sizeof out, "Due to strong local opposition the local council have denied the club planning permission for the proposed ground improvements.");
      else
        format_text(out, sizeof out, "The club have announced that the planned ground expansion has been put on hold because of lack of funding.");
      break;
    }
    default:
      report_failure(kSource, __LINE__);
      return 0;
  }
  // The club is passed on only when a case filled linked.
  put(text, out, linked.text[0] ? club : nullptr, linked);
  return 1;
}
