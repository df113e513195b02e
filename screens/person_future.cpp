// What the person says of his future on the Transfer view: a fixed rule base over his
// contract's grievances, his happiness and character, his standing against his club, his
// listing and transfer, his retirement and the people he dislikes. Every rule is tried in
// turn; several usually speak together.
#include <cstdarg>
#include <string>
#include <vector>

#include "club/finance.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/nation.h"
#include "database/nationality_words.h"
#include "database/non_player.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "game/menubar.h"
#include "match/injury_manager.h"
#include "news/media.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "screens/staff_screens.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr int kTextSize = 300;
// One bit per grievance, filling all 32 bits of the contract's grievances word, so a zero word
// means no complaint at all. Some rules below test raw masks (0x20181, 0x10181, 0x446008) built
// from these bits; a value changed here has to be carried into them.
constexpr uint32_t G_WANTS_MOVE = 0x1, G_NEW_CONTRACT = 0x2, G_OUT_OF_TEAM = 0x4, G_MANAGER = 0x8,
                   G_NOT_PLAYING = 0x10, G_ABROAD = 0x20, G_PERSONAL = 0x40, G_MOVE_REFUSED = 0x80,
                   G_CHALLENGE = 0x100, G_MISLED = 0x200, G_TEAMMATE_TREATED = 0x400, G_DISLIKES_MATE = 0x800,
                   G_DISLIKES_ASSISTANT = 0x1000, G_DISLIKES_MANAGER = 0x2000, G_BIGGER_ROLE = 0x4000,
                   G_TRAINING = 0x8000, G_LEAVE_NOW = 0x10000, G_HOMESICK = 0x20000, G_MEDIA = 0x40000,
                   G_NO_SUPPORT = 0x80000, G_PRESSURE = 0x100000, G_REMARKS = 0x200000, G_SUBSTITUTED = 0x400000,
                   G_FINANCES = 0x800000, G_VALUATION = 0x1000000, G_REFEREES = 0x2000000, G_PAY = 0x4000000,
                   G_BLOCKED = 0x8000000, G_DISCIPLINE = 0x10000000, G_HARMONY = 0x20000000,
                   G_LEAGUE = 0x40000000, G_CONDUCT = 0x80000000u;
// The action a statement carries when it names a disliked person; the item beside it is that
// person's id.
constexpr int kDislikedLink = 2011;

// Turns one set of facts into statements. The order in which the rules run is the order of the
// returned list, and some late rules ask whether something has been said already, so moving a rule
// can change what later ones say. Statements pile up in out_, which run does not clear at its
// start, so one object serves one run.
class FUTURE_RULES {
 public:
  explicit FUTURE_RULES(const FUTURE_FACTS& f) : f_(f), g_(f.grievances) {}

  // The Unknown fallback is for a man under contract for whom no rule spoke. Where before_contract
  // ends the list it has said something itself, so that way out needs no fallback.
  std::vector<FUTURE_STATEMENT> run() {
    if (!before_contract()) return out_;
    contracted();
    if (out_.empty()) future_say("  Unknown<%s - COMMENT - Unknown>", "");
    return out_;
  }

 private:
  void add(int32_t action, int32_t item, const char* tmpl, va_list args) {
    char text[kTextSize];
    // Arguments come in two groups: first the values of the template's {} marks, then those of its
    // named fields, wherever the marks stand in the text. leaving_second passes 100 before the
    // name although its mark follows the name.
    vformat_text(text, sizeof text, tmpl, args);
    out_.push_back({text, action, item});
  }
  // ldb-wrapper: future_say 0
  void future_say(const char* tmpl, ...) {
    va_list args;
    va_start(args, tmpl);
    add(0, 0, tmpl, args);
    va_end(args);
  }
  // ldb-wrapper: future_say_link 2
  void future_say_link(int32_t action, int32_t item, const char* tmpl, ...) {
    va_list args;
    va_start(args, tmpl);
    add(action, item, tmpl, args);
    va_end(args);
  }
  bool any(uint32_t bits) const { return (g_ & bits) != 0; }
  // Squad statuses run against their numbers: a lower one is a bigger role, which squad_role
  // relies on. Status 0 is outside all three of these groups.
  bool first_team(int s) const { return s == 1 || s == 2; }
  bool regular(int s) const { return s >= 1 && s <= 3; }
  bool senior_role(int s) const { return s >= 1 && s <= 4; }
  // Comparisons against his club fail without one, those against his playing record
  // without that.
  bool rep_above_club(int margin) const { return f_.club && f_.player && f_.club_reputation + margin < f_.reputation; }
  // Both margins are added to the club's side. For a club of 4000, rep_above_club(250) needs more
  // than 4250 and rep_above_club(-750) more than 3250, while rep_below_club(250) needs less than
  // 4250. At margin 0 equal reputations fail both.
  bool rep_below_club(int margin) const { return f_.club && f_.player && f_.reputation < f_.club_reputation + margin; }
  bool club_rep_below(int limit) const { return f_.club && f_.club_reputation < limit; }
  // False for a man without a playing record, as rep_under is too. A rule that tests for not
  // rep_over therefore lets non-players through.
  bool rep_over(int limit) const { return f_.player && f_.reputation > limit; }
  bool rep_under(int limit) const { return f_.player && f_.reputation < limit; }

  // The statements that need no contract; false when the list ends with them.
  bool before_contract() {
    // An offer under consideration comes first and stays in front of the endings below, except the
    // one for a retired man, which clears the list.
    if (f_.considering_offer)
      future_say("  Currently considering new contract offer from {}<%s - Club Name(e.g.Falkirk)>{}", f_.club_long_class,
          f_.club_long_class, f_.club_long_name.c_str());
    if (f_.player && f_.retired_international) future_say("  Retired from international football");
    if (f_.retirement == 2) {
      // A retired man says only that, whatever his contract still holds.
      out_.clear();
      future_say("  Retired from professional football");
      return false;
    }
    // What was said above stays in the list here. From 30 on, a player who also has a non-player
    // record gives up the playing side, while others retire outright.
    if (f_.retirement == 1) {
      if (f_.age < 30) future_say("  Believes he has no future in professional football");
      else if (f_.player && f_.non_player) future_say("  Retiring from the playing staff at the end of the season");
      else future_say("  Retiring at the end of the season");
      return false;
    }
    // Grievances, happiness and squad status are read from the contract, so without one there is
    // nothing for the later rules to judge and a dash ends the list.
    if (!f_.contract) {
      future_say("  -");
      return false;
    }
    return true;
  }

  void contracted() {
    // Low T93 leads to angry wordings in several rules, low T90 to worried ones and low T91 to
    // self-serving ones. P stands in front of playing facts such as potential, which future_facts
    // fills for players alone.
    const int A = f_.age, AMB = f_.ambition, T89 = f_.loyalty, T90 = f_.pressure, T91 = f_.professionalism,
              T93 = f_.temperament, S = f_.squad_status, D = f_.days_at_club;
    const bool P = f_.player, AT = f_.agreed;
    // The one student.
    if (f_.university && f_.club && P && f_.potential > 100 && A >= 18 && A <= 21)
      future_say("  Wants to finish his university course before moving clubs");
    // Harmony.
    if (P && any(G_HARMONY)) {
      // T90 of 5 gives the worried line, 6 to 15 the dismayed one and 16 the disappointed one.
      if (T90 < 6) future_say("  Worried by the lack of harmony at the club");
      else if (T90 > 15) future_say("  Disappointed by the lack of harmony at the club");
      else future_say("  Dismayed by the lack of harmony at the club");
    } else if (f_.club && P && g_ == 0 && !f_.listed && f_.standing == 0 && T91 > 14) {
      // Praise is the opposite case: not one grievance, no listing, and an unrest count of zero at
      // the club, which club_facts stores as standing.
      future_say("  Thinks that the club has a good dressing room atmosphere");
    }
    // A poor league position.
    if (P && f_.league_form < -1 && any(G_LEAGUE)) {
      // The first match speaks. A player with T90 4, T89 3 and reputation 6000 fails the first
      // test on T90 and the second on T89, and so ends up worried for his reputation; with T89 7
      // he would call the club underachieving.
      if (T90 > 10 && T89 < 6 && rep_over(5750) && club_rep_below(5750) && regular(S))
        future_say("  Feels he is too good for the club");
      else if (T90 < 6 && T89 > 5) future_say("  Thinks the club is underachieving");
      else if (T90 < 6 && rep_over(5750)) future_say("  Worried that the club's poor league position will affect his reputation");
      else if (T89 > 5) future_say("  Thinks the club is underachieving");
      else if (regular(S)) future_say("  Disappointed by the club's poor league position");
      else future_say("  Thinks the club is underachieving");
    }
    // The will to improve.
    if (!any(G_LEAGUE) && P && f_.league_form < -2 && T89 > 10 && T91 > 10) {
      // The counterpart for a man without the league grievance, so the two blocks never speak
      // together. The form has to be worse here, below -2 instead of below -1.
      if (T90 < 16) future_say("  Will strive to help the club improve it's league position");
      else future_say("  Feels the team has more potential than it is showing");
    }
    // A good league position.
    if (g_ == 0 && P && f_.league_form > 2 && T89 > 10) {
      // His rating must beat the mean by more than a quarter point: with a mean of 6.75 it takes
      // more than 7.0. Failing that, a played run of 2 and T89 of 16 make him proud, and less than
      // either leaves him happy for the club.
      if (f_.appearances > 5 && f_.played_run > 1 && f_.mean_rating + 0.25f < f_.rating)
        future_say("  Enjoys the teams style of play");
      else if (f_.played_run < 2 || T89 < 16) future_say("  Is happy to see the club performing well in the league");
      else future_say("  Is proud of the clubs league position");
    }
    // Each helper adds its statements at the place where it is called, so the calls between the
    // blocks are part of the list's order.
    valuation_and_finances();
    listing();
    // His agent.
    if (f_.club && P && !f_.bosman && f_.days_to_end < 210 && T89 < 6 && T91 < 10 && A < 32 && rep_above_club(0) &&
        f_.reputation > 4250)
      future_say("  Has been told by his agent that it is time to move on");
    // A stepping stone.
    if (club_rep_below(4750) && P && A < 26 && f_.potential + 2 * AMB > 120 && T89 < 6 && T91 < 10 && AMB > 10) {
      // Potential plus twice AMB has to pass 120, so a man with AMB 15 needs a potential of at
      // least 91. Status 7 turns the complaint from the club to the manager's judgement.
      if (S == 7) future_say("  Thinks his manager is misjudging his ability");
      else future_say("  Thinks this club is a stepping stone towards his future");
    }
    // Absent, losing his place.
    if (f_.awol) future_say("  Absent without permission");
    // Patience grows with T89 in whole fifths: T89 4 gives 0 + 1, so a missed run of 2 is enough,
    // while T89 20 gives 4 + 1 and takes 6. A man who is absent without permission does not get to
    // complain of his place.
    if (P && !f_.awol && f_.missed_run > T89 / 5 + 1 && first_team(S) && A >= 21 && A <= 33 && f_.injury_state != 2) {
      // A man on this side with T91 over 5 or T93 over 9 says nothing. The lines below need both
      // T91 and work rate at 11 or more.
      if (T91 < 11 || f_.work_rate < 11) {
        if (T91 <= 5 && T93 <= 9) future_say("  Upset at losing his place in the team");
      } else if (T89 > 10 && A > 28 && f_.reputation > 5250 && f_.club && f_.club_reputation > 6750) {
        future_say("  Wants to be more involved in the first team");
      } else if (f_.wants_to_leave) {
        future_say("  Eager to move in order to find regular first team football");
      } else {
        future_say("  Is willing to fight for his place in the team");
      }
    }
    pay_and_home();
    disliked_people();
    // The grievance alone is not enough: with the post vacant there is nobody to dislike and the
    // line is left out. The line on being unhappy with his manager is guarded in the same way
    // further down.
    if (any(G_DISLIKES_ASSISTANT) && f_.club_has_assistant) future_say("  Dislikes the club's Assistant Manager");
    // Referees abroad.
    if (f_.club && f_.foreign_club && any(G_REFEREES))
      future_say("  Feels that referees in {}<%s - Nation Name (eg. England)>{} are victimising him", f_.club_nation_class,
          f_.club_nation_class, f_.club_nation_name.c_str());
    // The manager.
    if (any(G_DISLIKES_MANAGER)) {
      if (f_.manager_non_player && T93 < 5 && f_.job_security < 4250) {
        // The first else belongs to the judging test, the second to the tactics test. Tactics 8
        // gives the tactical complaint whatever the judging; tactics 12 with judging 7 gives the
        // one about team selection.
        if (f_.manager_tactics > 9)
          if (f_.manager_judging > 9) future_say("  Dislikes the club's Manager");
          else future_say("  Thinks the manager's team selection is poor");
        else
          future_say("  Thinks the manager is tactically incompetant");
      } else {
        future_say("  Dislikes the club's Manager");
      }
    }
    squad_role();
    // Needs a job security under 4000, so this faith is voiced while the manager's post is weak
    // and left out otherwise.
    if (f_.manager_favourite && g_ == 0 && T89 > 10 && f_.job_security < 4000)
      future_say("  Is sure his manager will turn the club around");
    contract_and_move();
    // Substituted.
    if (any(G_SUBSTITUTED)) {
      // Statuses 0, 1, 2, 7 and 8 are ruled out, which lets a man of status 3 to 6 call himself a
      // fringe player. Those who fail a part of the test complain of the substitution itself.
      if (AMB > 15 && A > 23 && f_.unsatisfied && S != 0 && S != 1 && S != 2 && S != 7 && S != 8)
        future_say("  Wants to be more than just a fringe player");
      else
        future_say("  Unhappy at being substituted");
    }
    // Misled on joining.
    if (any(G_MISLED)) {
      // Time at the club decides first: up to 13 days he was deceived, from 14 to 59 he chose
      // wrongly. From day 60 his character picks the wording, and the line on respect also needs a
      // player of 25 or older with influence over 8.
      if (D <= 13) future_say("  Feels he was brought to the club under false pretences");
      else if (D <= 59) future_say("  Feels he made the wrong decision in joining the club");
      else if (T90 <= 5 && T91 <= 14) future_say("  Feels he has been victimised by his manager");
      else if (T89 >= 6 && T91 <= 10 && T93 <= 10 && A >= 25 && P && f_.influence > 8 && f_.reputation > 4500)
        future_say("  Feels he should be treated with more respect");
      else
        future_say("  Feels he has been treated unfairly");
    }
    // A team-mate treated badly.
    if (any(G_TEAMMATE_TREATED)) {
      // With T93 and T90 both at 11 or more he speaks calmly of patience. Otherwise the morale
      // line needs T90 of 4 or less together with T91 of 9 or less.
      if (T93 < 11 || T90 < 11) {
        if (T90 > 4 || T91 > 9) future_say("  Unhappy at treatment of teammate");
        else future_say("  Believes the manager's treatment of players is affecting the team morale");
      } else {
        future_say("  Believes the manager should be more patient with his staff");
      }
    }
    // A blocked move.
    if (any(G_BLOCKED) && !AT) {
      if (f_.listed) future_say("  Feels he cannot trust the manager as he is obstructing his leaving the club");
      else future_say("  Feels the manager is obstructing any chance of his leaving the club");
    }
    out_of_team();
    media();
    if (any(G_CHALLENGE)) {
      if (AT) future_say("  Is looking forward to a new challenge");
      else future_say("  Wants a new challenge");
    }
    if (f_.club_has_manager && any(G_MANAGER)) future_say("  Unhappy with his manager");
    not_playing();
    // Abroad.
    if (any(G_ABROAD) && f_.club_nation) {
      // From 721 days on the grievance is no longer put down to settling in. Before that, T93 of 5
      // or less with T91 of 14 or less turns trouble with the lifestyle into regret over the move.
      if (D >= 721) future_say("  Feels it is time to move on");
      else if (T93 > 5 || T91 > 14)
        future_say("  Finding it hard to adjust to the {}<%s - Nationality( eg Italian )>{} lifestyle", f_.club_nationality_class,
            f_.club_nationality_class, f_.club_nationality.c_str());
      else
        future_say("  Feels he may have made a mistake in moving to {}<%s - Nation( eg England )>{}", f_.club_nation_class,
            f_.club_nation_class, f_.club_nation_name.c_str());
    }
    // Personal problems, remarks.
    if (any(G_PERSONAL)) {
      if (T90 <= 4 && T91 <= 5 && T93 <= 9 && P && f_.world_reputation > 4250) future_say("  Is being treated for depression");
      else future_say("  Has personal problems");
    }
    if (any(G_REMARKS)) {
      if (T90 > 5) future_say("  Is unhappy about his team-mate's remarks");
      else future_say("  Feels hurt by his team-mate's remarks");
    }
    // His manager's words to the press.
    if (f_.criticised && T90 > 15 && T93 < 6 && rep_over(3750) && A > 18 && first_team(S)) {
      if (T91 < 10) future_say("  Outraged by his manager's handling of the media");
      else future_say("  Upset with his manager's handling of the media");
    }
    if (any(G_DISCIPLINE)) future_say("  Worried by the lack of managerial discipline");
    // Motivation.
    if (f_.club && P && f_.happiness < -25 && f_.work_rate < 10 && T91 < 10 && rep_above_club(250))
      future_say("  Is having trouble motivating himself");
    // Pressure and fitness.
    if (any(G_PRESSURE)) {
      // A branch once entered shuts out the later ones even when its inner test fails: a man of 25
      // goes into the one for under 31 and, with T90 over 5, says nothing.
      if (A <= 22 && T90 <= 9 && T91 <= 5) future_say("  Is having trouble handling the pressure of first team football");
      else if (P && A < 23 && T91 > 15 && f_.stamina < 15) future_say("  Feels that he needs to be rested");
      else if (A < 31) {
        // 0x20181 is G_WANTS_MOVE, G_MOVE_REFUSED, G_CHALLENGE and G_HOMESICK. A man with one of
        // these already looks away from the club, which would clash with worry about his future
        // there.
        if (T90 <= 5 && !any(0x20181)) future_say("  Worried about his future at the club");
      } else if (T90 <= 5) {
        future_say("  Believes that he is past his peak");
      }
    }
    if (any(G_TRAINING)) {
      // The development line takes all three: T90 and T91 of 9 or less and an age of 23 or less.
      if (T90 > 9 || T91 > 9 || A > 23) future_say("  Unhappy with training");
      else future_say("  Feels his training regime is harming his development");
    }
    // The two endings exclude each other, and an agreed move with a grievance gets neither. They
    // stand late because agreed_move and contentment ask whether the list is still empty.
    if (AT && g_ == 0) agreed_move();
    if (!AT) staying();
    // Boasting.
    if (f_.club && P && !f_.agreed_shown && AMB > 15 && T89 < 6 && T91 < 6 && f_.club_reputation < 5250 &&
        f_.reputation > 3250 && rep_above_club(750))
      future_say("  Sure he will soon move to a bigger club<%s - COMMENT - Boasting about moving to a bigger club>", "");
  }

  // His valuation, his club's money.
  void valuation_and_finances() {
    const int A = f_.age, AMB = f_.ambition, T89 = f_.loyalty, T90 = f_.pressure, T91 = f_.professionalism,
              T93 = f_.temperament;
    if (any(G_VALUATION) && !f_.agreed) {
      // 0x10181 is G_WANTS_MOVE, G_MOVE_REFUSED, G_CHALLENGE and G_LEAVE_NOW. For a man who wants
      // out a high price is a barrier, so he can be outraged here, a wording the branches below do
      // not have.
      if (any(0x10181)) {
        if (T93 > 4 || T91 > 14) {
          // The inner else belongs to the T90 test and the outer one to T91, so a man with T91 of
          // 16 or more is disappointed whatever his T90.
          if (T91 < 16)
            if (T90 > 4) future_say("  Thinks the clubs valuation of him is unrealistic");
            else future_say("  Is upset by the clubs unrealistic valuation of him");
          else
            future_say("  Is disappointed by the clubs unrealistic valuation of him");
        } else {
          future_say("  Is outraged by the clubs unrealistic valuation of him");
        }
      } else if (A < 19) {
        // Under 19 a man with T90 over 5 keeps quiet, whereas from 19 on he speaks in either case.
        if (T90 <= 5) future_say("  Feels pressured by the clubs high valuation of him");
      } else {
        if (T90 > 5) future_say("  Thinks the clubs valuation of him is unrealistic");
        else future_say("  Feels pressured by the clubs high valuation of him");
      }
    }
    if (any(G_FINANCES)) {
      // T89 + 100 must be below his ability, a higher bar for a loyal man: T89 5 takes an ability
      // of 106, T89 18 one of 119. In the T90 branch the first else belongs to wants_to_leave and
      // the last one to T90 itself.
      if (AMB > 15 && A > 21 && first_team(f_.squad_status) && f_.player && T89 + 100 < f_.ability &&
          f_.reputation > 3250)
        future_say("  Doesn't think a club in this financial state can fulfil his ambitions");
      else if (f_.happiness < -75 && T90 < 10) future_say("  Unsettled by the financial upheaval");
      else if (T90 > 5)
        if (f_.wants_to_leave) future_say("  Wants to join a club that has a more secure financial position");
        else future_say("  Concerned about the financial stability of the club");
      else future_say("  Worried by the club's financial plight");
    }
  }

  // His listing.
  void listing() {
    const int AMB = f_.ambition, T89 = f_.loyalty, T90 = f_.pressure, T91 = f_.professionalism, T93 = f_.temperament,
              S = f_.squad_status, HR = f_.deserved_status;
    if (f_.listed_by_club && !f_.bosman && !f_.agreed && g_ == 0 && !f_.wants_to_leave) {
      // With a status of 0 or 8, or a deserved one of 5 or 6, he gets one of three lines and the
      // rest of the rule is skipped.
      if (S == 0 || S == 8 || HR == 6 || HR == 5) {
        if (AMB > 15) future_say("  Believes he can force his way back into the manager's plans");
        else if (T90 < 10 && T89 > 15) future_say("  Doesn't want to leave the club");
        else future_say("  Disappointed at being transfer listed");
        return;
      }
      // Not an else, so this line can stand beside one from below. After 700 days, T89 18, T91 12
      // and T93 8 with a deserved status of 2 give both the wish to stay and the disappointment;
      // with T93 12 the second line is shock instead.
      if (f_.days_at_club > 650 && T89 > 15 && T91 > 10) future_say("  Doesn't want to leave the club");
      if (T89 < 11 || T93 < 11 || T91 < 11) {
        if (T93 > 5 && AMB > 10 && HR == 1) future_say("  Thinks he is too good to be transfer listed");
        else if (T93 > 5 && T90 < 6 && HR == 1) future_say("  Surprised at being transfer listed");
        else if (T93 > 5) future_say("  Disappointed at being transfer listed");
        else future_say("  Angry at being transfer listed");
      } else {
        future_say("  Shocked at being transfer listed");
      }
      return;
    }
    // Here the listing suits him, as G_WANTS_MOVE is set. The branch after it needs an empty
    // grievance word, so it catches the man who asked to be listed and has no complaint left.
    if (f_.listed && T89 < 6 && T91 < 10 && any(G_WANTS_MOVE)) {
      if (T89 == 1 && AMB < 16) future_say("  Pleased at being transfer listed");
      else if (T89 == 1 && AMB > 15 && T93 < 10) future_say("  Looking forward to moving to a better club");
      else if (AMB < 16 || T93 > 5) future_say("  Pleased at being transfer listed");
      else future_say("  Looking forward to moving clubs");
    } else if (f_.listed_by_request && g_ == 0 && !f_.wants_to_leave) {
      future_say("  Would now like to stay at the club");
    }
  }

  // Pay, home, leaving now, support, his role.
  void pay_and_home() {
    const int A = f_.age, AMB = f_.ambition, T89 = f_.loyalty, T91 = f_.professionalism, T93 = f_.temperament;
    if (f_.club && !f_.national_club && any(G_PAY)) {
      // Nine tenths of the club's highest wage divides two complaints. With a top wage of 20000, a
      // man on 15000 wants to match the top players and one on 19000 wants more pay. Unknown
      // finances count as the first case.
      const double top = 0.9 * f_.highest_wage;
      if (!f_.finances_known || top >= f_.wage) {
        if (T89 < 10 && T91 < 5 && f_.player && f_.world_reputation > 4750)
          future_say("  Feels that his pay must be on a par with the highest at the club if he is to stay");
        else if (AMB < 16 || T89 > 5) future_say("  Feels his pay should match the top players at the club");
        else future_say("  Demands that his pay matches the top players at the club");
      } else {
        future_say("  Feels he deserves to be paid more");
      }
    }
    if (any(G_HOMESICK)) {
      if (A < 33) future_say("  Is homesick ");
      else
        future_say("  Wants to end career in {}<%s - Home Nation (eg. England)>{}", f_.home_nation_class, f_.home_nation_class,
            f_.home_nation_name.c_str());
    }
    // Once a move is agreed the demand has been met, so it goes unsaid.
    if (any(G_LEAVE_NOW) && !f_.agreed) {
      if (T91 > 9 || T93 > 4) future_say("  Wants to be transfer listed ");
      else future_say("  Wants to leave the club immediately");
    }
    if (any(G_NO_SUPPORT)) future_say("  Feels he has no support from his manager");
    if (any(G_BIGGER_ROLE)) {
      // T91 + 90 must be below ability plus AMB: with T91 5 and AMB 15 the least ability that
      // passes is 81. He must also stand above his club in reputation.
      if (T93 < 6 && AMB > 10 && f_.player && T91 + 90 < f_.ability + AMB && rep_above_club(0))
        future_say("  Expects a more important role in the team");
      else
        future_say("  Feels he deserves a more important role in the team");
    }
  }

  // Adds a second sentence on a disliked person whom his club has listed. disliked_people calls it
  // right after the first, so that the two stand together in the list.
  void leaving_second(const FUTURE_DISLIKED& n) {
    if (!n.listed_by_club) return;
    if (f_.temperament > 5 || f_.professionalism > 9) {
      // The remainder of the speaker's own id varies the wording from man to man yet keeps it the
      // same from draw to draw; ids divisible by 3 take the second form.
      if (f_.id % 3 != 0)
        future_say_link(kDislikedLink, n.id,
                 "  Is glad to see the manager taking action against <%s - Disliked Staff name (eg. Gary Pellow)>",
                 n.name.c_str());
      else
        future_say_link(kDislikedLink, n.id,
                 "  Thinks that <%s - Disliked Staff name (eg. Gary Pellow)>{} leaving the club will restore "
                 "dressing-room harmony",
                 100, n.name.c_str());
    } else {
      future_say_link(kDislikedLink, n.id, "  Will be glad to see the back of <%s - Disliked Staff name (eg. Gary Pellow)>",
               n.name.c_str());
    }
  }

  // The people he dislikes.
  void disliked_people() {
    const int AMB = f_.ambition, T91 = f_.professionalism;
    // A new arrival holds his tongue for a while. The limit lies between 4 and 10 days and is
    // fixed by his id: id 15 gives 1 + 4 = 5, so he speaks from day 6.
    const bool settled_in = f_.days_at_club > f_.id % 7 + 4;
    if (any(G_DISLIKES_MATE) && settled_in) {
      for (const FUTURE_DISLIKED& n : f_.disliked) {
        // People who have left or hold no playing job are passed over, but they still keep the
        // list from being empty, so the Unsettled line after the loop is not used in their place.
        if (!n.at_club || !n.playing) continue;
        const char* name = n.name.c_str();
        // Fails when a speaker with T91 of 16 or more talks of a player with 5 or less; that
        // player is then called disruptive instead.
        if (n.player && (T91 < 16 || n.professionalism > 5)) {
          // The speaker's AMB lowers the bar: with AMB 15 the other needs an ability over 85,
          // besides high ambition and low professionalism, to seem arrogant.
          const bool arrogant = 100 - AMB < n.ability && n.ambition > 15 && n.professionalism < 6;
          // A goalkeeping of 20 passes whatever the teamwork, so such a man is not called selfish.
          const bool team_player = n.goalkeeping == 20 || n.teamwork > 5;
          if (team_player && arrogant)
            future_say_link(kDislikedLink, n.id, "  Feels <%s - Disliked Staff name (eg. Gary Pellow)> is arrogant", name);
          else if (team_player)
            future_say_link(kDislikedLink, n.id, "  Dislikes <%s - Disliked Staff name (eg. Gary Pellow)>", name);
          else if (arrogant)
            future_say_link(kDislikedLink, n.id,
                            "  Feels <%s - Disliked Staff name (eg. Gary Pellow)> is selfish and arrogant", name);
          else
            future_say_link(kDislikedLink, n.id, "  Feels <%s - Disliked Staff name (eg. Gary Pellow)> is a selfish player",
                            name);
        } else if (n.player) {
          future_say_link(kDislikedLink, n.id,
                   "  Thinks <%s - Disliked Staff name (eg. Gary Pellow)> is a disruptive influence on the team", name);
        } else {
          future_say_link(kDislikedLink, n.id, "  Dislikes <%s - Disliked Staff name (eg. Gary Pellow)>", name);
        }
        leaving_second(n);
      }
      if (f_.disliked.empty()) future_say("  Unsettled");
    }
    // Left out when G_DISLIKES_MATE is set, so that the same people are not judged twice. Unlike
    // the loop above, this one takes in people at the club in other jobs as well.
    if (any(G_CONDUCT) && !any(G_DISLIKES_MATE) && settled_in) {
      for (const FUTURE_DISLIKED& n : f_.disliked) {
        if (!n.at_club) continue;
        const char* name = n.name.c_str();
        if (n.player && T91 > 15 && n.professionalism < 6 && n.age < 24)
          future_say_link(kDislikedLink, n.id, "  Thinks <%s - Disliked Staff name (eg. Gary Pellow)> is immature", name);
        else if (n.player)
          future_say_link(kDislikedLink, n.id,
                          "  Hopes <%s - Disliked Staff name (eg. Gary Pellow)> will learn from his mistakes", name);
        else
          future_say_link(kDislikedLink, n.id, "  Irritated by <%s - Disliked Staff name (eg. Gary Pellow)>", name);
        leaving_second(n);
      }
      if (f_.disliked.empty()) future_say("  Unsettled");
    }
  }

  // The squad role he believes he deserves.
  void squad_role() {
    const int AMB = f_.ambition, T90 = f_.pressure, T91 = f_.professionalism, T93 = f_.temperament,
              S = f_.squad_status, HR = f_.deserved_status;
    // Goes on only when he deserves better than he has: deserved 2 with status 4 passes, deserved
    // 4 with status 2 does not. A wish to move or a listing by the club silences the rule.
    if (any(G_WANTS_MOVE) || f_.listed_by_club || !(HR < S) || S == 0 || S == 8) return;
    if (S == 3 && !(AMB > 12 && T91 < 15 && T93 < 15)) return;
    if (HR == 5 || HR == 6) return;
    const bool P = f_.player;
    const bool paid_little = f_.wage < 10000;
    // One line at most, and none if the chain runs out. A player of status 4 with T91 16,
    // reputation 5000 and a wage of 9000 gets past the first two tests and hopes to be
    // re-assessed; on 12000 he would say nothing.
    if (HR == 1 && P && f_.reputation > 3250 && T91 < 10 && T93 < 6) future_say("  Believes he is indispensable to the club");
    else if (S == 3 && f_.missed_run > 1) future_say("  Is not happy with the squad rotation system");
    else if (T91 > 14 && P && f_.reputation > 4750 && S != 2 && S != 3 && paid_little)
      future_say("  Hopes the manager will re-assess his value to the team");
    else if (P && T91 < 6 && f_.reputation > 3750 && paid_little)
      future_say("  Believes the manager should acknowledge his contribution to the team");
    else if (T90 < 10 && P && f_.reputation > 4250 && S != 2 && S != 3 && paid_little)
      future_say("  Believes he is more important to the team than the manager indicates");
  }

  // A new contract and a move.
  void contract_and_move() {
    const int A = f_.age, AMB = f_.ambition, T89 = f_.loyalty, T91 = f_.professionalism, T93 = f_.temperament;
    const bool P = f_.player, AT = f_.agreed;
    // The contract grievance joined with others, and no move agreed: 0x3 comes in here, while 0x2
    // alone goes on to the last block. The return at the end keeps the later blocks from adding
    // further lines on the same subject.
    if (any(G_NEW_CONTRACT) && (g_ & ~G_NEW_CONTRACT) && !AT) {
      // 80 - AMB must be below his potential, so AMB 18 takes a potential of 63. This line comes
      // on top of the one chosen below.
      if (f_.part_time && !any(G_WANTS_MOVE) && AMB > 15 && T89 < 15 && P && 80 - AMB < f_.potential && A < 25) {
        if (T89 > 9) future_say("  Would like the opportunity to turn professional");
        else if (T91 > 9) future_say("  Wants to turn professional");
        else future_say("  Feels he should be a professional player");
      }
      // The negative margin lets in a man slightly below his club: at a club of 4600 he needs more
      // than 4325.
      if (f_.club && P && T89 > 10 && f_.reputation > 4250 && rep_above_club(-275)) {
        if (T91 < 6 || f_.days_at_club < 401) {
          // A vacant post is treated like a manager with a job security of 4000 or more and a
          // player with T93 of 4 or less. The hope for a new manager is left to such a player when
          // there is a manager and his security is under 4000.
          if (!f_.club_has_manager || (T93 <= 4 && f_.job_security >= 4000))
            if (T93 < 5 && f_.reputation > 4500) future_say("  Has instructed his agent to look for a more suitable club to join");
            else future_say("  Thinking of moving clubs");
          else if (T93 > 4)
            future_say("  Thinking of moving clubs");
          else
            future_say("  Hopes that a manager who appreciates his contribution takes over the club soon");
        } else {
          future_say("  Thinks his loyalty to the club should be rewarded");
        }
      } else {
        if (T93 < 6 && T91 < 10 && T89 < 10 && P && f_.reputation > 4500) future_say("  Has instructed his agent to look for a more suitable club to join");
        else future_say("  Thinking of moving clubs");
      }
      return;
    }
    if (any(G_WANTS_MOVE)) {
      // The nested ifs pair with the nearest else. With agreed_shown he speaks of the coming move
      // and not of a wish for one; it is a big move when the new club is more than 750 above his
      // own, so from 5000 it takes over 5750.
      if (P && f_.reputation > 4500 && T91 < 10 && T93 < 5)
        if (f_.agreed_shown) future_say("  Relieved to be moving to a bigger club soon");
        else future_say("  Wants to move to a bigger club as soon as possible");
      else if (f_.agreed_shown)
        if (f_.agreed_club_reputation > f_.club_reputation + 750) future_say("  Looking forward to his big move");
        else future_say("  Looking forward to moving clubs");
      else if (A > 27 || T91 < 16) future_say("  Wants to move to a bigger club");
      else future_say("  Feels that he needs to leave to further his career");
    }
    // Reached with this grievance alone, or with others beside it once a move is agreed. In the
    // second case the block above may have spoken too.
    if (any(G_NEW_CONTRACT)) {
      if (T89 < 10 && T91 < 5 && P && f_.world_reputation > 4750)
        future_say("  His agent believes he can get a better contract elsewhere");
      else if (T93 > 4 || !rep_over(4750)) {
        // Non-players come here whatever their T93, since rep_over is false for them. The last
        // else is left to players with T93 of 4 or less and a reputation over 4750.
        if (AT) {
          if (T89 > 5 || T91 > 9) {
            if (T89 < 16) future_say("  Looking to the future");
            else future_say("  Sad to be leaving the club");
          }
          else future_say("  Glad to be moving clubs");
        } else {
          if (T89 < 11 || T91 < 11) future_say("  Wants a new contract");
          else future_say("  Would like to negotiate a new contract");
        }
      } else {
        future_say("  Wants to be paid what he deserves");
      }
    }
  }

  // Out of the team.
  void out_of_team() {
    if (!any(G_OUT_OF_TEAM)) return;
    const int AMB = f_.ambition, T90 = f_.pressure, T91 = f_.professionalism, T93 = f_.temperament;
    // He blames the agreed move if he is not too far below the club: at a club of 5000 he needs
    // more than 4250, besides the general floor of 3750.
    if (f_.agreed && f_.player && T90 < 10 && f_.reputation > 3750 && rep_above_club(-750)) {
      future_say("  Thinks the manager is leaving him out of the team because he's leaving the club");
    } else if (f_.club && f_.player && f_.reputation > 3750 && rep_above_club(0) && T91 < 15) {
      // T93 over 5 with AMB under 11 states a plain opinion. More ambition makes it shock, worded
      // by the remainder of his id, and T93 of 5 or less makes it anger.
      if (T93 > 5 && AMB < 11) future_say("  Feels he should be a first team regular");
      else if (T93 > 5)
        if (f_.id % 3 != 0) future_say("  Is shocked that his manager doesn't treat him as a first team regular");
        else future_say("  Is shocked that his manager doesn't consider him to be a first team regular");
      else future_say("  Is angry that his manager doesn't consider him to be a first team regular");
    } else {
      future_say("  Feels he should be a first team regular");
    }
  }

  // The media and the supporters.
  void media() {
    if (!f_.player || !any(G_MEDIA)) return;
    const int T89 = f_.loyalty, T91 = f_.professionalism;
    // A value from the media outranks what the supporters think and ends the rule. Value 8 has a
    // wording of its own; the others go by T89 and T91.
    if (f_.media_value) {
      if (f_.media_value == 8) future_say("  Feels the media have been overly critical of him");
      else if (T89 > 15 || T91 > 10) future_say("  Feels he has been misquoted by the media");
      else future_say("  Has vented his feelings publicly");
      return;
    }
    const bool high = T89 > 15, low = T89 < 5, long_stay = f_.days_at_club > 89;
    // Dislike is tested before favour, so it wins where both are set. With a T89 between the
    // limits he asks for another chance if the media is his one grievance, and otherwise wants to
    // go elsewhere.
    if (f_.supporters_dislike && long_stay) {
      if (high) future_say("  Wants to prove the supporters wrong");
      else if (low) future_say("  Has had enough of the fans' treatment of him");
      else if (g_ == G_MEDIA) future_say("  Wants the supporters to give him another chance");
      else future_say("  Wants to move to a club with more appreciative supporters");
    } else if (f_.supporters_dislike) {
      if (high) future_say("  Wants to win over the supporters");
      else if (low) future_say("  Is fed up with the sniping from a minority of fans");
      else future_say("  Hopes the supporters will give him a chance");
    } else if (f_.supporters_favour && high) {
      // Tested before the length of his stay, so T89 over 15 gives this line to newcomers and old
      // hands alike.
      future_say("  Cares only about what the supporters think of him");
    } else if (f_.supporters_favour && long_stay) {
      if (low) future_say("  Unhappy with the media criticism he has recieved");
      else future_say("  Aims to prove the media wrong for the fans");
    } else if (f_.supporters_favour) {
      if (low) future_say("  Dislikes the media criticism he has recieved");
      else future_say("  Wants to prove the media wrong for the fans");
    } else {
      // The limit of 5001 takes in a club of exactly 5000. A man without a club fails the test and
      // gets the general wording.
      if (club_rep_below(5001)) future_say("  Feels the local media have been overly critical of him");
      else future_say("  Feels the media have been overly critical of him");
    }
  }

  // Not playing.
  void not_playing() {
    if (!any(G_NOT_PLAYING)) return;
    const int A = f_.age, AMB = f_.ambition, T89 = f_.loyalty, T90 = f_.pressure, T91 = f_.professionalism;
    // True when this is his one grievance. Some branches then put Unsettled in front of their own
    // line, through extra.
    const bool only = g_ == G_NOT_PLAYING;
    auto extra = [&] {
      if (only) future_say("  Unsettled");
    };
    // A played run of 0 or 1 counts as being out of the side. From 2 on he has his place back, and
    // the lines turn to keeping it.
    if (f_.played_run < 2) {
      if (f_.reputation > 6250 && rep_above_club(-1250) && AMB > 10 && T91 < 6) {
        future_say("  Feels his reputation should guarantee his place in the first team");
      } else if (f_.club && f_.player && AMB > 14 && rep_below_club(0)) {
        // The id adds 0 to 7 to the bar, so men of equal gifts need not speak alike: id 13 and AMB
        // 15 give 5 + 15 + 100 = 120, and he needs a potential of 121.
        if (T91 < 6 && T89 < 6 && f_.id % 8 + AMB + 100 < f_.potential) {
          extra();
          future_say("  May look elsewhere if he doesn't get first team football soon");
        } else if (T91 > 14 || A > 22) {
          extra();
          if (any(G_WANTS_MOVE | G_CHALLENGE)) future_say("  Fed up waiting for a chance in the first team");
          else future_say("  Trying to force his way into the first team");
        } else if (f_.determination > 9 || T90 > 5) {
          // Happiness under 1 turns patience into Unsettled. The first else belongs to that test,
          // the second to the one on T90 and T89.
          if (T90 > 10 || T89 > 10)
            if (f_.happiness < 1) future_say("  Unsettled");
            else future_say("  Is happy to wait for his chance in the team");
          else
            future_say("  Feels he is ready for first team football");
        } else {
          future_say("  Worried about his future at the club");
        }
      } else {
        future_say("  Wants first team football");
      }
    } else if (any(0x446008) || f_.listed) {
      // The mask 0x446008 is G_MANAGER, G_DISLIKES_MANAGER, G_BIGGER_ROLE, G_MEDIA and
      // G_SUBSTITUTED. With one of these, or a listing, being back in the team does not reassure
      // him.
      extra();
      future_say("  Isn't convinced that he will stay in the managers plans");
    } else if (T91 < 11 || T90 < 11) {
      extra();
      if (T90 > 5) future_say("  Hopes to stay in the managers plans");
      else future_say("  Is worried that he may be dropped from the team again");
    } else {
      // Where the other branches open with Unsettled, this one opens with the wish for a long run,
      // again only when nothing else troubles him.
      if (only) future_say("  Wants a long run in the first team");
      future_say("  Is glad to be back in the team");
    }
  }

  // An agreed move and nothing against: one statement.
  void agreed_move() {
    const int A = f_.age, AMB = f_.ambition, T89 = f_.loyalty, T90 = f_.pressure, T91 = f_.professionalism,
              T93 = f_.temperament, S = f_.squad_status;
    const bool P = f_.player, LL = f_.listed_for_loan;
    // With T89 10 the limit is -60: a happiness of -60 takes the first group and -61 the second.
    // Each path through either group says exactly one line.
    if (f_.happiness >= -T89 - 50) {
      if (LL && A < 24) {
        if (T91 > 15 && T90 > 10 && P && f_.reputation < 3250 && !senior_role(S))
          future_say("  Hoping to gain first team experience from going on loan");
        else if (T89 < 6 && T91 < 10 && P && T91 - AMB + 100 < f_.ability)
          future_say("  Not sure what he will gain by going on loan");
        else future_say("  Unsure");
      } else if (LL) {
        if (P && T91 < 10 && AMB > 15 && T91 - AMB + 100 < f_.ability && f_.reputation > 3250)
          future_say("  Feels a player of his ability shouldn't be listed for loan");
        else if (T91 < 10 && T93 < 10) future_say("  Disappointed at being listed for loan");
        else future_say("  Unknown<%s - COMMENT - unknown future>", "");
      } else if (T90 < 5 && A < 23) {
        future_say("  Feels insecure<%s - COMMENT - Insecure future>", "");
      } else if (T89 < 5 && A > 31) {
        future_say("  Jaded<%s - COMMENT - Jaded opinion on situation>", "");
      } else if (T90 < 10 && rep_under(3250) && rep_below_club(250) && f_.days_to_end < T90 + 30) {
        // Comes up when the contract is nearly over: T90 5 puts the limit at 35 days.
        if (A > 20) future_say("  Would like to extend his contract<%s - COMMENT - Insecure future>", "");
        else future_say("  Feels insecure<%s - COMMENT - Insecure future>", "");
      } else if (!out_.empty()) {
        // Something said earlier, such as an offer under consideration, makes him Unsettled; with
        // an empty list he is Unknown.
        future_say("  Unsettled<%s - COMMENT - Unsettled>", "");
      } else {
        future_say("  Unknown<%s - COMMENT - unknown future>", "");
      }
      return;
    }
    // The unhappy group is judged by looser tests: a loan listing under 24 goes by T89, T90 and
    // T91 without a look at status, reputation or ability.
    if (LL && A > 23) {
      if (T91 > 9) future_say("  Unknown<%s - COMMENT - unknown future>", "");
      else if (AMB < 16 || !rep_over(3250)) {
        if (T93 > 9) future_say("  Unknown<%s - COMMENT - unknown future>", "");
        else future_say("  Upset at being listed for loan");
      } else {
        future_say("  Feels a player of his ability shouldn't be listed for loan");
      }
    } else if (LL) {
      if (T91 > 15 && T90 > 10) future_say("  Hoping to gain first team experience from going on loan");
      else if (T89 < 6 && T91 < 10) future_say("  Not sure what he will gain by going on loan");
      else future_say("  Unsure");
    } else {
      future_say("  Unsure");
    }
  }

  // No agreed move.
  void staying() {
    const int T89 = f_.loyalty, T91 = f_.professionalism, T93 = f_.temperament;
    // Told in addition to what follows. As it is a grievance itself, it keeps contentment from
    // being reached.
    if (any(G_MOVE_REFUSED)) {
      if (T93 < 6 && T91 < 15) future_say("  Is angry about not being allowed to move clubs");
      else if (T91 > 14) future_say("  Is frustrated at not being allowed to move clubs");
      else future_say("  Is unhappy at not being allowed to move clubs");
    }
    // One of these three at most. Contentment needs an empty grievance word, no request to be
    // listed and a happiness not below -T89: with T89 12, -12 passes and -13 does not.
    if (f_.bosman)
      future_say("  Leaving the club under the Bosman ruling on {}<%s - date>", 100, f_.end_date.c_str());
    else if (f_.squad_status == 0 && f_.club_job == 11)
      future_say_link(f_.clarification_action, 0, "  Wants clarification on his future");
    else if (g_ == 0 && f_.happiness >= -T89 && !f_.request_bit)
      contentment();
  }

  void contentment() {
    const int A = f_.age, AMB = f_.ambition, T89 = f_.loyalty, T90 = f_.pressure, T91 = f_.professionalism,
              T93 = f_.temperament, S = f_.squad_status, D = f_.days_at_club;
    const bool P = f_.player, LT = f_.listed;
    // The lower his T90, the earlier he worries: T90 4 speaks with fewer than 196 days left. This
    // line can stand beside those below.
    if (T90 < 6 && A < 24 && !LT && rep_under(3250) && rep_below_club(250) && f_.days_to_end < 200 - T90)
      future_say("  Anxious to sign a new contract");
    if (f_.manager_favourite && P) {
      if (T89 > 15 && !LT && rep_above_club(-750) && 100 - AMB < f_.ability && f_.club_reputation < 4750)
        future_say("  Wants to help the club fulfill its potential");
      if (!f_.criticised && (f_.reputation < 3250 || rep_below_club(0)) && A < 24) {
        // An unlisted player gets the first line and one listed but not by the club the second.
        // The others are listed by the club and may run through the chain without a word.
        if (!LT) future_say("  Thinks his manager will help him develop as a player");
        else if (!f_.listed_by_club) future_say("  Enthusiastic about his future at the club");
        else if (AMB > 15) future_say("  Determined to prove his manager wrong");
        else if (A < 19 && f_.reputation < 2500 && AMB < 6) future_say("  Believes his ambition for a professional career is over");
        else if (f_.manager_days_at_club > 600 && A < 28 && D > 600 && T93 < 6 && f_.aggression > 15)
          future_say("  Is angry that his mentor has abandoned him");
        else if (T91 > 15)
          future_say("  Realises that his career at {}<%s - Club Name (eg. Everton)>{} is over", f_.club_short_class,
              f_.club_short_class, f_.club_short_name.c_str());
      } else if (f_.listed_by_club && A < 19 && AMB > 15 && f_.reputation < 2500) {
        // Age under 19 and a reputation under 2500 already meet those parts of the test above, so
        // this line is left to a player whom his manager has criticised.
        future_say("  Convinced he will still make it as a professional");
      }
    }
    if (f_.listed_for_loan && A < 24 && rep_under(4250) && T91 > 15 && T90 > 10 && !senior_role(S))
      future_say("  Hoping to gain first team experience from going on loan");
    // Each path through this block says something, so an unlisted man who gets this far is not
    // left silent.
    if (!LT && !f_.listed_for_loan) {
      if (f_.favourite_club && T89 > 5) {
        // Job code 12 is answered here, so of the codes named below, 11, 13 and 15 remain for the
        // lines on a new manager, on playing and on status. They apply from 25 on, as younger men
        // are answered before them.
        if (f_.club_job == 12) future_say("  Happy in his role as player-manager");
        else if (f_.non_player && P && A > 32 && f_.club_job == 11)
          future_say("  Would like to remain at the club after his playing career is over");
        else if (A < 25) future_say("  Enthusiastic about his future at the club");
        else if (f_.club_job != 11 && f_.club_job != 12 && f_.club_job != 13 && f_.club_job != 15)
          future_say("  Is enjoying life at the club");
        else if (D < 30) future_say("  Wants to impress his new manager");
        else if (first_team(S)) future_say("  Is enjoying playing for the club");
        else if (S == 3 && f_.missed_run > 1) future_say("  Happy to stay at the club");
        else if (S == 3) future_say("  Is enjoying playing for the club");
        else if (A < 31) future_say("  Content to stay at the club");
        else future_say("  Happy to stay at the club");
      } else if (f_.club && T89 > 15 && rep_below_club(0) && A < 25) {
        future_say("  Happy to commit his future to the club");
      } else if (T89 < 5 && T91 < 5 && rep_over(4250) && rep_above_club(-1500) && A < 31) {
        future_say("  Happy with conditions at the club currently");
      } else {
        future_say("  Happy to stay at the club");
      }
    }
    // A listed man skips the block above, so the list may still be empty. Statements from earlier
    // rules count here too.
    if (LT && out_.empty()) future_say("  Unknown");
  }

  // Held by reference, so the facts must outlive the object.
  const FUTURE_FACTS& f_;
  const uint32_t g_;
  std::vector<FUTURE_STATEMENT> out_;
};

}  // namespace

// The rules see the facts alone and not the managers behind them, so facts filled in by hand are
// judged just like those gathered by future_facts.
std::vector<FUTURE_STATEMENT> future_statements(const FUTURE_FACTS& facts) { return FUTURE_RULES(facts).run(); }

namespace {

int days_since(const DATE& date) { return current_date.days_between(date); }

// n must not be null; club may be, and then at_club is false. playing comes from his job and
// player from his record, and disliked_people handles a man who has the first without the second.
FUTURE_DISLIKED disliked_facts(const STAFF* n, const CLUB* club) {
  FUTURE_DISLIKED d;
  d.id = n->id;
  char name[PERSON_NAME_CAPACITY + 50] = "";
  staff_name(n, name, sizeof name, 1);
  d.name = name;
  d.at_club = club && n->club == club->id;
  d.playing = n->club_job == JOB_PLAYER;
  d.ambition = n->ambition;
  d.professionalism = n->professionalism;
  d.age = n->age;
  if (const PLAYER* p = player_data_of(n)) {
    d.player = true;
    d.ability = p->current_ability;
    d.teamwork = p->teamwork;
    d.goalkeeping = p->goalkeeper;
  }
  // Asked of his own club, not of the speaker's.
  d.listed_by_club = is_transfer_listed_by_club(n, club_of(n)) != 0;
  return d;
}

// Needs both s and k. Where a source is absent, its facts keep their defaults.
void club_facts(FUTURE_FACTS& f, const STAFF* s, const CLUB* k) {
  f.club = true;
  f.national_club = is_national_team(k);
  f.club_reputation = k->reputation;
  f.club_long_name = k->long_name;
  f.club_long_class = k->long_name_class;
  f.club_short_name = k->short_name;
  f.club_short_class = k->short_name_class;
  const STAFF* manager = manager_of(k);
  f.club_has_manager = manager != nullptr;
  f.club_has_assistant = staff_at(k->assistant_manager) != nullptr;
  // The id indexes a table of db_club_count entries, hence the range test.
  if (club_runtime && k->id >= 0 && k->id < db_club_count) {
    f.league_form = club_runtime[k->id].standing_score;
    f.standing = club_runtime[k->id].unrest_count;
  }
  if (manager_manager) f.job_security = manager_manager->get_job_security(k);
  if (manager) {
    f.manager_favourite = is_favourite_person(manager, s) != 0;
    f.manager_days_at_club = days_since(manager->club_job_date);
    // The rules compare these two with 9 as ratings, so the raw attributes are converted first.
    if (const NON_PLAYER* np = non_player_data_of(manager)) {
      f.manager_non_player = true;
      f.manager_tactics = rating_from_value(np, np->tactical_knowledge);
      f.manager_judging = rating_from_value(np, np->judging_ability);
    }
  }
  const NATION* home = nation_at(s->nationality);
  if (const NATION* nation = nation_of(k)) {
    f.club_nation = true;
    // A club in another nation of the same region does not count as foreign, nor does one when his
    // own nation is unknown.
    f.foreign_club = home && nation != home && nation->region != home->region;
    char word[NATIONALITY_WORD_MIN + 50] = "";
    nationality_word(nation, word, sizeof word, 0);
    f.club_nationality = word;
    f.club_nationality_class = nation->nationality_class;
    f.club_nation_name = nation->name;
    f.club_nation_class = nation->name_class;
  }
  f.supporters_dislike = is_club_disliked_staff(s, k) != 0;
  f.supporters_favour = is_club_favoured_staff(s, k) != 0;
  f.favourite_club = is_favourite_club(s, k) != 0;
  // Relies on national_club having been set above: a national team is not asked for finances,
  // which also keeps the pay rule away from it.
  if (finance && !f.national_club)
    if (const CLUB_FINANCE* money = finance->get_club_finance(k)) {
      f.finances_known = true;
      f.highest_wage = money->highest_wage;
    }
}

}  // namespace

// Gathers what the rules need from the records and the game's managers. A null person gives the
// defaults, and managers that may not exist yet are tested before use. agreed is the offer the
// caller holds; it is read only when agreed_shown is set as well.
FUTURE_FACTS future_facts(const STAFF* s, bool agreed_shown, const TRANSFER_OFFER* agreed) {
  FUTURE_FACTS f;
  if (!s) return f;
  f.id = s->id;
  f.age = s->age;
  f.ambition = s->ambition;
  f.determination = s->determination;
  f.loyalty = s->loyalty;
  f.pressure = s->pressure;
  f.professionalism = s->professionalism;
  f.temperament = s->temperament;
  f.days_at_club = days_since(s->club_job_date);
  f.club_job = s->club_job;
  f.non_player = non_player_data_of(s) != nullptr;
  if (const PLAYER* p = player_data_of(s)) {
    f.player = true;
    f.ability = p->current_ability;
    f.potential = p->potential_ability;
    f.reputation = p->current_reputation;
    f.world_reputation = p->world_reputation;
    f.goalkeeping = p->goalkeeper;
    f.aggression = p->aggression;
    f.influence = p->influence;
    f.stamina = p->stamina;
    f.teamwork = p->teamwork;
    f.work_rate = p->work_rate;
    if (player_stats) {
      f.appearances = player_stats->get_stat(p, 6, 1, 6.5f);
      f.rating = player_stats->get_stat(p, 6, 17, 6.5f);
      f.mean_rating = player_stats->average_match_rating(0);
    }
  }
  if (const NATION* home = nation_at(s->nationality)) {
    f.home_nation_name = home->name;
    f.home_nation_class = home->name_class;
  }
  char name[PERSON_NAME_CAPACITY + 50] = "";
  // The name must be asked for in the form UNIVERSITY_STUDENT_NAME is written in, since the match
  // below is on the exact text.
  staff_name(s, name, sizeof name, 7);
  f.university = std::string(name) == UNIVERSITY_STUDENT_NAME;

  STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(s) : nullptr;
  // The contract's club comes before the one on his record, and the two can differ during a loan.
  // Club facts follow k, while the listing facts further down follow own.
  const CLUB* k = c ? club_at(c->club) : club_of(s);
  if (c) {
    f.contract = true;
    f.grievances = c->grievances;
    f.happiness = c->happiness;
    // The status sits in the bits above the lowest four: 0x35 gives 3.
    f.squad_status = c->status >> 4;
    // contract_manager cannot be null here, since c came from it.
    f.deserved_status = contract_manager->get_expected_squad_status(s, c);
    f.missed_run = c->missed_run;
    f.played_run = c->played_run;
    f.unsatisfied = c->satisfaction < 0;
    // Read from the contract's own listing bits and used by staying, whereas listed_by_request
    // asks about the club on his record and is used by listing.
    f.request_bit = (c->listing & CONTRACT_LISTED_BY_REQUEST) != 0;
    f.bosman = c->bosman != 0;
    f.part_time = (c->type & CONTRACT_PART_TIME) != 0;
    f.wage = c->wage;
    f.days_to_end = c->days_to_expiry();
    f.wants_to_leave = c->wants_to_leave();
    char date[DATE_TEXT_SIZE] = "";
    c->end.format_numeric(date, sizeof date, TIME_NONE);
    f.end_date = date;
  }
  if (k) club_facts(f, s, k);
  const CLUB* own = club_of(s);
  f.listed_by_club = is_transfer_listed_by_club(s, own) != 0;
  f.listed_by_request = is_transfer_listed_by_request(s, own) != 0;
  f.listed = is_transfer_listed(s, own) != 0;
  f.listed_for_loan = is_listed_for_loan(s, own) != 0;
  f.agreed = transfer_manager && transfer_manager->get_agreed_transfer(s);
  // Needs the caller's word and the offer itself, while agreed goes by the transfer manager alone.
  // The test of the pointer also lets the buyer be read below.
  f.agreed_shown = agreed_shown && agreed;
  if (f.agreed_shown)
    if (const CLUB* buyer = club_at(agreed->buying_club)) f.agreed_club_reputation = buyer->reputation;

  const STAFF* viewer = menubar_owner();
  const CLUB* viewer_club = club_of(viewer);
  // An offer is mentioned only to a viewer whose club is also the man's club k, and only while it
  // is a fixed-term offer that is still open.
  if (contract_manager && viewer_club && k == viewer_club)
    if (const CONTRACT_OFFER* o = contract_manager->has_offer_from(s, viewer_club))
      f.considering_offer = contract_type(o->terms) == CONTRACT_FIXED_TERM && o->kind == CONTRACT_OFFER_OPEN;
  f.retired_international = has_retired_from_international(s);
  f.retirement = PLAYER_REGEN::retirement_state(s);
  f.media_value = media ? media->find_person_value(s) : 0;
  f.criticised = media && media->find_person_criticised(s);
  f.awol = awol_manager && awol_manager->is_awol(s);
  if (injury_manager) f.injury_state = injury_manager->get_injury_state(s);
  const STAFF_CONTRACT* loan = contract_manager ? contract_manager->get_loan_contract(s) : nullptr;
  // A man on loan at his recorded club does not count as that manager's to question. The manager
  // of the contract's club gets the action from the second half of the next test.
  const bool runs_present = own && is_club_of_screen_manager(own, 0, 1) && !(loan && loan->club == own->id);
  if (runs_present || (k && c && is_club_of_screen_manager(k, 0, 1))) f.clarification_action = PERSON_TRANSFER_STATUS;

  // Room for three people. The loop stops there even if count is higher, skips empty places, and
  // measures each person against k.
  STAFF* disliked[3] = {};
  int count = 0;
  list_disliked_people(s, disliked, &count);
  for (int i = 0; i < count && i < 3; ++i)
    if (disliked[i]) f.disliked.push_back(disliked_facts(disliked[i], k));
  return f;
}
