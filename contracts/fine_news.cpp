// The fines' news: how the player took the action (3014), how the assistant manager saw
// him take it (5011) and the board's concern at too many fines (6020).
#include <string>

#include "contracts/conduct_news.h"
#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "database/club.h"
#include "database/database.h"
#include "database/player.h"
#include "news/news.h"
#include "news/press_names.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_news.h"

namespace fine_news {
using conduct_news::KEYED_PERSON;
using transfer_news::fill_words;
using transfer_news::read_person;
using transfer_news::set_paragraphs;

// The body of 3014: the case the item's numbers pick.
std::string reaction_body(const NEWS_ITEM& item, const std::string& name) {
  // The numbers are read as post_reaction_news stored them: 4 the reason, 5 the reaction, 6 a toss
  // between two wordings, 7 proud, 8 a warning, 9 not needed, 10 a transfer agreed, 11
  // improvement, 12 a regular. Only the numbers tie the two methods together, so a change of the
  // layout has to be made in both.
  const int reason = item.get_param(4), reaction = item.get_param(5);
  const bool warning = item.get_param(8) != 0, proud = item.get_param(7) != 0, improved = item.get_param(11) != 0;
  // Must stay at 50 bytes or more: below that format_reason gives an empty string and the
  // sentences lose their reason.
  char words[60] = "";
  FINE::format_reason(reason, words, sizeof words, 1);
  const std::string r = words;
  if (reaction == FINE_FELT_UNFAIR) {
    // The first ground that holds gives the text, so the order counts: a man with both a transfer
    // agreed (10) and a not-needed status (9) complains of being victimised for leaving, not of
    // being forced out, and his pride is not looked at.
    if (item.get_param(10))
      return fill_words(
          warning
              ? "<%s - Staff Name> is shocked that you issued him with an official warning for <%s - fine reason>.\n\n"
                "He believes that you are victimising him because he is leaving the club."
              : "<%s - Staff Name> is shocked that you have fined him for <%s - fine reason>. He believes that this "
                "fine "
                "is totally undeserved and feels that you are victimising him because he is leaving the club in the "
                "near future.",
          {{name}, {r}});
    if (item.get_param(9))
      return fill_words(
          warning
              ? "<%s - Staff Name> is shocked that you issued him with an official warning for <%s - fine reason>.\n\n"
                "He believes that you are trying to force him out of the club."
              : "<%s - Staff Name> is shocked that you have fined him for <%s - fine reason>. He believes that this "
                "fine "
                "is totally undeserved and feels you are trying to force him out of the club.",
          {{name}, {r}});
    // Reached only when he is neither leaving nor unwanted. Pride makes a fined man threaten to
    // lose motivation; a warned one only calls the action undeserved.
    if (proud)
      return fill_words(
          warning
              ? "<%s - Staff Name> is shocked that you issued him with an official warning for <%s - fine reason>.\n\n"
                "He believes that this action was totally undeserved."
              : "<%s - Staff Name> is shocked that you have fined him for <%s - fine reason>. He believes that this "
                "fine "
                "is totally undeserved and warns you that if this treatment continues he may find it difficult to "
                "motivate himself during matches.",
          {{name}, {r}});
    // With none of the three flags set the complaint is the short one.
    return fill_words(warning ? "<%s - Staff Name> feels your official warning for <%s - fine reason> was unfair."
                              : "<%s - Staff Name> feels that his fine for <%s - fine reason> was unfair.",
                      {{name}, {r}});
  }
  // A protest comes from the team-mates, so none of the player's own flags is read here, only the
  // kind of action and the toss in 6.
  if (reaction == FINE_SQUAD_PROTESTS) {
    if (item.get_param(6))
      return fill_words(
          warning
              ? "Several team members have commented that they feel that the official warning given to <%s - Staff "
                "Name>{} for <%s - fine reason> was unfair."
              : "Several team members have commented that they feel that the fine placed on <%s - Staff Name>{} for "
                "<%s - fine reason> was unfair.",
          {{name}, {r}});
    return fill_words(
        warning ? "The official warning you gave <%s - Staff Name> for <%s - fine reason> appears to have caused some "
                  "unrest "
                  "amongst his fellow players."
                : "The fine you imposed on <%s - Staff Name> for <%s - fine reason> appears to have caused some unrest "
                  "amongst his fellow players.",
        {{name}, {r}});
  }
  // The fallback for all that follows: it names no reason, so it fits any case without a wording
  // of its own.
  const std::string plain = warning
                                ? fill_words("<%s - Staff Name> has accepted his warning without comment.", {{name}})
                                : fill_words("<%s - Staff Name> has accepted his fine without comment.", {{name}});
  // A reaction number outside the three known ones still gets a body, the neutral sentence.
  if (reaction != FINE_ACCEPTED) return plain;
  // Warnings and fines have different sets of cases. Pride changes the text of a warning for each
  // of the four reasons below, but that of a fine only for violent conduct.
  if (warning) {
    switch (reason) {
      case FINE_UNPROFESSIONAL:
        // Improvement is tested before pride here and in the other cases that read both, so a man
        // with both flags set is shown as willing to improve.
        if (improved)
          return fill_words(
              "<%s - Staff Name> has acknowledged that his unprofessional behaviour is unacceptable and that "
              "he deserved a warning.\n\nHe has indicated a willingness to improve his behaviour in future.",
              {{name}});
        // Past this test he is known to be proud, which is why the two texts below both have him
        // accept grudgingly.
        if (!proud)
          return fill_words(
              "<%s - Staff Name> has accepted his warning about his unprofessional behaviour without comment.",
              {{name}});
        // The only reader of parameter 12: a proud regular also asks for special treatment.
        if (item.get_param(12))
          return fill_words(
              "<%s - Staff Name> has grudgingly accepted his warning about his unprofessional behaviour.\n\n"
              "He believes however that as a senior squad member he should be given special treatment by "
              "the manager.",
              {{name}});
        return fill_words(
            "<%s - Staff Name> has grudgingly accepted his warning about his unprofessional behaviour without "
            "comment.",
            {{name}});
      // Improvement is not read for a dismissal, neither here nor among the fines; a warning
      // differs only by pride.
      case FINE_DISMISSAL:
        return proud ? fill_words(
                           "<%s - Staff Name> has grudgingly accepted that he deserved an official warning for his "
                           "dismissal.",
                           {{name}})
                     : fill_words(
                           "<%s - Staff Name> has accepted that he deserved an official warning for his dismissal.",
                           {{name}});
      case FINE_VIOLENCE:
        if (improved)
          return fill_words(
              "<%s - Staff Name> has accepted that he deserved his warning about his violent conduct. He has "
              "indicated a willingness to control his temperament in future matches.",
              {{name}});
        if (proud)
          return fill_words(
              "<%s - Staff Name> has grudgingly accepted that he deserved an official warning for his "
              "violent conduct. He has indicated however that he believes his agressive nature is an "
              "important part of his game.",
              {{name}});
        // Neither improved nor proud. A warning for violent conduct has no neutral sentence naming
        // the reason, unlike one for poor performance, so the general one serves.
        return plain;
      case FINE_POOR_PERFORMANCE:
        if (improved)
          return fill_words(
              "<%s - Staff Name> has apologised for his poor performance in his previous match and admits "
              "that he deserved his official warning. He has said that he will try to motivate himself more "
              "for future matches.",
              {{name}});
        if (proud)
          return fill_words(
              "<%s - Staff Name> has admitted that his performance in the previous match was poor, however "
              "he feels even the best players can't always be on-form and this is just something that you "
              "should learn to accept.",
              {{name}});
        return fill_words("<%s - Staff Name> has accepted his warning about his poor performance without comment.",
                          {{name}});
      // FINE_NO_REASON and FINE_ABSENT end here, since neither has a text of its own; the same
      // holds for the fines below.
      default:
        return plain;
    }
  }
  // The fines. For unprofessional behaviour pride is not read: with improvement 0 and proud 1 a
  // fine gives the general sentence, where a warning would be accepted grudgingly.
  switch (reason) {
    case FINE_UNPROFESSIONAL:
      return improved ? fill_words(
                            "<%s - Staff Name> has acknowledged that his unprofessional behaviour is unacceptable "
                            "and that he deserved his fine.\n\nHe has indicated a willingness to improve his "
                            "behaviour in future.",
                            {{name}})
                      : plain;
    case FINE_DISMISSAL:
      return fill_words("<%s - Staff Name> has accepted that he deserved the fine for his dismissal.", {{name}});
    case FINE_VIOLENCE:
      if (improved)
        return fill_words(
            "<%s - Staff Name> has accepted that he deserved his fine for his violent conduct. He has "
            "indicated a willingness to control his temperament in future matches.",
            {{name}});
      if (proud)
        return fill_words(
            "<%s - Staff Name> has grudgingly accepted that he deserved his fine for his violent conduct. He "
            "has indicated however that he believes his agressive nature is an important part of his game.",
            {{name}});
      return fill_words("<%s - Staff Name> has accepted his fine for violent conduct without comment.", {{name}});
    case FINE_POOR_PERFORMANCE:
      return improved ? fill_words(
                            "<%s - Staff Name> has apologised for his poor performance in his previous match and "
                            "admits that he deserved his fine. He has said that he will try to motivate himself "
                            "more for future matches.",
                            {{name}})
                      : fill_words("<%s - Staff Name> has accepted the fine for his poor performance without comment.",
                                   {{name}});
    default:
      return plain;
  }
}
}  // namespace fine_news

using namespace fine_news;

// ---- 3014: the player's reaction ----

void FINE::post_reaction_news(const STAFF* player, const CLUB* club, int severity, int reason, int reaction,
                              int improvement) {
  // Only a club run by a human manager has a reader for this news; for the others nothing is built
  // and no random number is drawn.
  if (!news || !club || !club_has_human_manager(club)) return;
  // The status comes from the contract with this very club, so one held elsewhere does not count;
  // without such a contract it is undefined.
  const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract_with_club(player, club) : nullptr;
  const PLAYER* data = player_data_of(player);
  const int status = contract ? squad_status(*contract) : SQUAD_STATUS_UNDEFINED;
  NEWS_ITEM item(NEWS_FINE_REACTION, 0);
  // The person is keyed from parameter 0, where the formatter's read_person looks for him, and the
  // reaction's own numbers begin at 4.
  press_put_person(&item, 0, player);
  item.set_param(4, reason);
  item.set_param(5, reaction);
  // Drawn once and stored in the item, not drawn while formatting, so the same item reads the same
  // each time it is shown.
  item.set_param(6, get_random(2));
  // Proud means low self-control and loyalty together with a big name. Temperament 6,
  // professionalism 5, loyalty 5 and reputation 5251 pass; professionalism 6 makes the sum 12 and
  // fails, as does a reputation of exactly 5250. The player is read here without a check, so
  // callers must pass one.
  const bool proud = player->temperament + player->professionalism <= 11 && player->loyalty <= 5 && data &&
                     data->current_reputation > 5250;
  item.set_param(7, proud ? 1 : 0);
  item.set_param(8, severity == FINE_WARNING ? 1 : 0);
  // A comparison by order: it takes in SQUAD_STATUS_NOT_NEEDED and every status numbered above it,
  // so a status added there would count as unwanted too.
  item.set_param(9, status >= SQUAD_STATUS_NOT_NEEDED ? 1 : 0);
  // Outranks the flag in 9 when the text of an unfair action is chosen.
  item.set_param(10, transfer_manager && transfer_manager->get_agreed_transfer(player) ? 1 : 0);
  item.set_param(11, improvement);
  const bool regular = player->age < 24 ? status == SQUAD_STATUS_FIRST_TEAM
                                        : status == SQUAD_STATUS_KEY || status == SQUAD_STATUS_FIRST_TEAM;
  item.set_param(12, regular ? 1 : 0);
  news->add_for_club(&item, club);
}

// Part 0 is the headline, with the short name; any other part is the body, with the full name. The
// text is emptied first, so what it held before is lost, and the result is 1 in both cases.
int FINE::format_reaction_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 0);
  const bool warning = item->get_param(8) != 0;
  const int reaction = item->get_param(5);
  text->clear();
  if (part == 0) {
    std::string words;
    if (reaction == FINE_FELT_UNFAIR)
      words = warning ? fill_words("<%s - Staff Name> feels warning was harsh", {{p.short_name}})
                      : fill_words("<%s - Staff Name> feels fine was unfair", {{p.short_name}});
    else if (reaction == FINE_SQUAD_PROTESTS)
      words = warning ? fill_words("Players protest over <%s - Staff Name>{s} warning", {{p.short_name}})
                      : fill_words("Players protest over <%s - Staff Name>{s} fine", {{p.short_name}});
    else
      words = warning ? fill_words("<%s - Staff Name> accepts his warning", {{p.short_name}})
                      : fill_words("<%s - Staff Name> accepts his fine", {{p.short_name}});
    set_paragraphs(text, {words});
    // The link is made after the words are set, and with the same form of the name that was filled
    // into them: the short one here, the full one in the body.
    conduct_news::link_person(text, p, p.short_name, LINK_PERSON);
    return 1;
  }
  set_paragraphs(text, {reaction_body(*item, p.full)});
  conduct_news::link_person(text, p, p.full, LINK_PERSON);
  return 1;
}

// ---- 5011: the assistant manager's report ----

void FINE::post_coach_news(const COACH_REACTION& report) {
  // The report keeps only ids and is posted on a later day, so both men are looked up afresh. It
  // also names no club: the news goes to the club the coach belongs to now.
  const STAFF* coach = staff_at(report.coach);
  const STAFF* player = staff_at(report.player);
  const CLUB* club = coach ? club_at(coach->club) : nullptr;
  // A report whose men, club or records can no longer be found is dropped without news.
  if (!news || !player || !club || !nation_at(coach->nationality) || !nation_at(player->nationality) ||
      !player_data_of(coach) || !club_has_human_manager(club))
    return;
  NEWS_ITEM item(NEWS_COACH_REACTION, 0);
  press_put_person(&item, 0, coach);
  // The second person starts at 4, after the coach's numbers, which leaves 8 and 9 for the kind
  // and the wording; format_coach_news reads the same places.
  press_put_person(&item, 4, player);
  item.set_param(8, report.kind);
  // Picks the wording of a good report: 0 and 1 have a text each, and every other value shares the
  // third. It is drawn for a bad report as well, where the text ignores it.
  item.set_param(9, get_random(5));
  news->add_for_club(&item, club);
}

int FINE::format_coach_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON coach = read_person(*item, 0), player = read_person(*item, 4);
  const int kind = item->get_param(8), told = item->get_param(9);
  text->clear();
  std::string words;
  if (part == 0) {
    // The headline tests for kind 1 and the body for kind 2. They agree for those two kinds; a
    // further kind would need a case in both places.
    words = kind == 1 ? fill_words("<%s - Player Name> pleased by <%s - Player>{s} reaction",
                                   {{coach.short_name}, {player.short_name}})
                      : fill_words("<%s - Player Name> thinks <%s - Player> can't handle the pressure",
                                   {{coach.short_name}, {player.short_name}});
    set_paragraphs(text, {words});
    conduct_news::link_person(text, coach, coach.short_name, LINK_PERSON);
    conduct_news::link_person(text, player, player.short_name, LINK_PERSON);
    return 1;
  }
  // Kind 2 has a single wording, so it is settled before the drawn number is looked at.
  if (kind == 2)
    words = fill_words(
        "<%s - Coach Name> has indicated to you that he thinks <%s - Player> is having trouble handling "
        "the pressure of first team football at the club.",
        {{coach.full}, {player.full}});
  else if (told == 0)
    words = fill_words(
        "<%s - Coach Name> has indicated to you that he believes your disciplinary measures have helped "
        "to motivate <%s - Player>.",
        {{coach.full}, {player.full}});
  else if (told == 1)
    words = fill_words(
        "<%s - Coach Name> has indicated to you that he believes your disciplinary measures have had the "
        "right effect on <%s - Player>.\n\nThe player was the first one into training this morning.",
        {{coach.full}, {player.full}});
  else
    words = fill_words(
        "<%s - Coach Name> has indicated to you that he believes your disciplinary measures have helped "
        "to focus <%s - Player> on the areas of his game where he needs to improve. He now also appears "
        "to be more determined in his approach towards training",
        {{coach.full}, {player.full}});
  set_paragraphs(text, {words});
  // Both names were filled in full here, so both are linked in full, unlike in the headline.
  conduct_news::link_person(text, coach, coach.full, LINK_PERSON);
  conduct_news::link_person(text, player, player.full, LINK_PERSON);
  return 1;
}

// ---- 6020: the board's concern ----

void FINE::post_board_news(const CLUB* club, int value) {
  if (!news || !club || !club_has_human_manager(club)) return;
  NEWS_ITEM item(NEWS_BOARD_FINES, 0);
  // The value picks the body: 1 gives the first expression of concern, any other the threat to
  // find a new manager. The club's id in 1 is not read by the formatter.
  item.set_param(0, value);
  item.set_param(1, club->id);
  news->add_for_club(&item, club);
}

// No person appears in this news, so unlike the other two formatters it sets no links.
int FINE::format_board_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  text->clear();
  if (part == 0) {
    set_paragraphs(text, {fill_words("The board make concerns known", {})});
    return 1;
  }
  set_paragraphs(text,
                 {item->get_param(0) == 1
                      ? fill_words("The board are concerned that your frequent fining of players will damage the "
                                   "squads morale. We recommend you take a more lenient stance when reviewing "
                                   "players actions.",
                                   {})
                      : fill_words("The board are upset that you haven't heeded their warning about your excessive "
                                   "fining of players. If you continue to disregard our feelings on this matter we "
                                   "may be forced to look for a new manager.",
                                   {})});
  return 1;
}
