// The board's (a national team's FA's) view of its manager in words: its confidence in him,
// its opinion of named players and of the squad's size, and what it expects of the season.
#include <cstdio>
#include <cstring>
#include <string>

#include "club/finance.h"
#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/league.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/reputation.h"
#include "database/staff_contract.h"
#include "people/job_texts.h"
#include "people/manager_manager.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

using job_texts::CLUB_WORDS;
// Size of the fixed buffers handed to format_text; player_assessment uses twice this for the
// message that joins the clauses.
constexpr int kBoardOut = 2000;
// Both openings must start with a capital T, because `opened` drops that first character when it
// puts a lead in front.
constexpr const char* kClubOpening = "The {}<%s - Club name(e.g.Juventus)>{} directors";
constexpr const char* kFaOpening = "The {}<%s - Nationality (eg. English)>{} Football Association";

// Run kinds of MANAGER_MANAGER::current_run.
constexpr int kWon = 1, kUnbeaten = 2, kLost = 3, kWinless = 4;

// One cell of the judgments: its first text, and the forms for two runs (kind 0: none).
struct CELL {
  // Rows of the table run from the worst security band to the best, and columns from the worst
  // league band to the best. A run kind of 0 marks a cell without a variant. Since
  // confidence_report starts from kind 5, which no cell uses, a manager without a run gets the
  // plain text.
  const char* text;
  int run_a;
  const char* with_a;
  int run_b = 0;
  const char* with_b = nullptr;
};

// Shared by several cells of the table, so a change of wording here reaches them together.
constexpr const char* kUnhappyWhole = "are extremely unhappy with your performance as a whole.";
constexpr const char* kRecentImprovement0 =
    "are extremely unhappy with your general performance as manager, however they have noted the recent improvement in "
    "league form.";
constexpr const char* kDefeats4 =
    "are quite pleased with your general performance as manager, however they are concerned about the recent run of "
    "defeats.";
constexpr const char* kPleasedDefeats =
    "are pleased with your general performance as manager, however they are concerned about the recent run of defeats.";

// By security band (rows) and league band 0, 1, 2 and 3 or more (columns).
const CELL kJudgments[7][4] = {
    {{kUnhappyWhole, 0, nullptr}, {kUnhappyWhole, 0, nullptr}, {kUnhappyWhole, 0, nullptr},
     {kUnhappyWhole, kWon, kRecentImprovement0}},
    {{"are very unhappy with your performance as manager, particularly our dreadful league performances.", 0, nullptr},
     {"are very unhappy with your performance as manager, particularly our poor league performances.", kWon,
      "are very unhappy with your performance as manager, we have noted that recently our poor league performances have "
      "shown improvement.",
      kUnbeaten,
      "are very unhappy with your performance as manager, we have noted that recently our poor league performances have "
      "shown improvement."},
     {"are very unhappy with your performance as manager.", 0, nullptr},
     {"are very unhappy with your performance as manager.", kWon,
      "are very unhappy with your general performance as manager, however they have noted the recent improvement in "
      "league form."}},
    {{"are disappointed with your performance as manager, and extremely concerned about our dreadful league "
      "performances.",
      0, nullptr},
     {"are disappointed with your performance as manager, and extremely concerned about our poor league performances.",
      kWon,
      "are disappointed with your performance as manager, we have noted that recently our extremely poor league "
      "performance has shown improvement.",
      kUnbeaten,
      "are disappointed with your performance as manager, we have noted that recently our extremely poor league "
      "performance has shown improvement."},
     {"are disappointed with your performance as manager, and quite concerned about our sub-standard league "
      "performances.",
      kWon,
      "are disappointed with your performance as manager, and quite concerned about our sub-standard league "
      "performances despite recent improvements."},
     {"are a little disappointed with your performance as manager.", kWon,
      "are a little disappointed with your general performance as manager, however they have noted the recent "
      "improvement in league form."}},
    {{"are satisfied with your general performance as manager, but are becoming increasingly concerned about our "
      "dreadful league performances.",
      0, nullptr},
     {"are satisfied with your general performance as manager, but are becoming increasingly concerned about our poor "
      "league performances.",
      kWon,
      "are satisfied with your performance as manager, we have noted that recently our extremely poor league performance "
      "has shown improvement.",
      kUnbeaten,
      "are satisfied with your performance as manager, we have noted that recently our extremely poor league performance "
      "has shown improvement."},
     {"are satisfied with your general performance as manager, but are becoming a bit concerned about our sub-standard "
      "league performances.",
      kWon,
      "are satisfied with your general performance as manager, but are a bit concerned about our sub-standard league "
      "performances despite recent improvements."},
     {"are satisfied with your general performance as manager.", 0, nullptr}},
    {{"are pleased with your general performance as manager, but are becoming concerned about our dreadful league "
      "performances.",
      0, nullptr},
     {"are pleased with your general performance as manager, but are becoming concerned about our poor league "
      "performances.",
      kWon,
      "are pleased with your general performance as manager, we have also noted improvements in our normally poor league "
      "performance."},
     {"are quite pleased with your general performance as manager.", kLost, kDefeats4},
     {"are pleased with your general performance as manager.", kLost, kPleasedDefeats}},
    {{"are very pleased with your general performance as manager, but are becoming concerned about our dreadful league "
      "performances.",
      0, nullptr},
     {"are very pleased with your general performance as manager, but are just a little concerned about our league "
      "performances.",
      kWon,
      "are very pleased with your general performance as manager, we have also noted marked improvements in the club's "
      "league results.",
      kUnbeaten,
      "are very pleased with your general performance as manager, we have also noted recent improvements in the club's "
      "league results."},
     {"are pleased with your general performance as manager.", kLost, kPleasedDefeats},
     {"are very pleased with your general performance as manager.", kLost,
      "are very pleased with your general performance as manager, however they are concerned about the recent run of "
      "defeats."}},
    {{"are delighted with your general performance as manager, and are confident of a swift improvement in our league "
      "form.",
      0, nullptr},
     {"are delighted with your general performance as manager, and are confident of an improvement in our league form.",
      kWon, "are delighted with your general performance as manager, and have noted an improvement in our league form."},
     {"are very happy with your general performance as manager.", kLost,
      "are very happy with your general performance as manager, however they are concerned about the recent run of "
      "defeats."},
     {"are delighted with your general performance as manager.", kLost,
      "are delighted with your general performance as manager, however they are concerned about the recent run of "
      "defeats."}},
};

// Indexed by the security band, so the band must lie within 0 to 6. Entry 2, the neutral hope,
// also serves as the toned-down text for a good band without good results in confidence_report.
const char* const kStartJudgments[7] = {
    "are unhappy at your poor start but believe the future is bright under your leadership.",
    "are a little disappointed at your shaky start but believe the future is bright under your leadership.",
    "are hoping for a long and successful era with you at the helm.",
    "are confident of a long and successful era with you at the helm.",
    "are encouraged at the start you have made as manager.",
    "have been impressed by the start you have made as manager.",
    "have been delighted by the start you have made as manager.",
};

// Used for a new manager, before there is much to judge. A null result stands for an ordinary
// state, and callers then add no sentence.
const char* welcome_finances(int s) {
  switch (s) {
    case 1: return "The club's financial status is secure.";
    case 2: return "The club's financial status is excellent.";
    case -1: return "However, they are keen to point out that the club's financial situation could be better.";
    case -2: return "Unfortunately, the club's financial status is cause for concern.";
    default: return nullptr;
  }
}

// The finances after a judgment of the band: a sentence of the same paragraph for a club in
// the black, a paragraph of its own for one in the red.
const char* judged_finances(int s, int band) {
  // Good finances after a poor judgment return null because confidence_report has already put them
  // in front of the sentence as "Despite ...".
  switch (s) {
    case 1: return band > 2 ? "The club's financial status is extremely secure." : nullptr;
    case 2: return band > 2 ? "The club's financial status is extremely healthy." : nullptr;
    case -1:
      // The wording follows the tone before it: "However" contrasts with a favourable judgment,
      // while "also" or "In addition" continues an unfavourable one.
      return band > 2 ? "However, the club's financial situation could be better."
                      : "The club's financial situation could also be better.";
    case -2:
      return band > 2 ? "However, the club's financial situation is a cause for great concern."
                      : "In addition, the club's financial situation is a cause for great concern.";
    default: return nullptr;
  }
}

// Built by season_judgment and put together by confidence_report. The two texts are still
// templates, each with its own count, because the run length may belong in the main sentence or in
// the separate paragraph. A count of -1 means the text has no number to fill in.
struct JUDGMENT {
  std::string text;   // after the opening
  int count = -1;     // the run length its placeholder takes, -1 none
  std::string extra;  // a paragraph of its own (its template), with the run length
  int extra_count = -1;
};

// The league form's words for a manager 60 days or more in the job, with the run clauses.
JUDGMENT season_judgment(int b, int g, int kind, int length) {
  // League bands above 3 share the last column, so a band of 5 reads column 3. The security band
  // is used as it comes and must be within 0 to 6.
  const CELL& cell = kJudgments[b][g > 3 ? 3 : g];
  JUDGMENT out;
  out.text = cell.text;
  // The run variant replaces the plain text. The additions below depend on the league band and may
  // replace the text again.
  if (cell.run_a && kind == cell.run_a)
    out.text = cell.with_a;
  else if (cell.run_b && kind == cell.run_b)
    out.text = cell.with_b;
  // The worst league column has no run variants in the table, so a good run is worded here
  // instead. The bands share the phrase with the run length and differ in how much hope they draw
  // from it.
  if (g == 0 && (kind == kWon || kind == kUnbeaten)) {
    const bool won = kind == kWon;
    const char* run_won = "the teams run of <%d - Number of games won in a row> victories";
    const char* run_unbeaten = "the teams <%d - Number of games not lost in a row> game unbeaten run";
    if (b <= 1) {
      out.extra = std::string("However ") + (won ? run_won : run_unbeaten) + " gives the board hope.";
    } else if (b == 2) {
      out.extra = std::string("However ") + (won ? run_won : run_unbeaten) +
                  (won ? " gives the board confidence that you can turn things around."
                       : " gives the board confidence that things are improving.");
    } else if (b <= 5) {
      static const char* const kJudged[] = {"are satisfied with your general performance as manager.",
                                            "are pleased with your general performance as manager.",
                                            "are very pleased with your general performance as manager."};
      static const char* const kConcern[] = {
          "We are becoming increasingly concerned about our dreadful league performances, however ",
          "We are becoming concerned about our dreadful league performances, however ",
          "We are becoming concerned about our league performances, however "};
      // The cell's own text mixes praise with concern. For bands 3 to 5 it is replaced by praise
      // alone, and the concern moves into the extra paragraph where the good run can answer it.
      // Band 4 takes entry 1 of both arrays.
      out.text = kJudged[b - 3];
      out.extra = std::string(kConcern[b - 3]) + (won ? run_won : run_unbeaten) +
                  (won ? " gives the board confidence that you can turn things around."
                       : " gives the board confidence that things are improving.");
    } else {
      // For the top band the cell's text stays, and this paragraph backs its confidence with the
      // run.
      out.extra = won ? "We are confident of a swift improvement in our league form especially considering the teams "
                        "run of <%d - Number of games won in a row> victories."
                      : "We are confident of a swift improvement in our league form especially considering the teams "
                        "run of <%d - Number of games not lost in a row> games unbeaten.";
    }
    // The branches above all leave one %d in the extra text, so the length is set once for them
    // together.
    out.extra_count = length;
  } else if (g == 1 && (kind == kLost || kind == kWinless)) {
    // The poor league column with a bad run. Bands 1 and 2 get a separate paragraph, for defeats
    // or for games without a win. Band 0 is already as harsh as the texts go and gets nothing
    // more.
    if (b == 1 || b == 2) {
      out.extra = kind == kLost ? "We have now lost <%d - Number of games lost in a row> games in a row."
                                : "It has been <%d - Number of games wihtout win in a row> games since our last victory.";
      out.extra_count = length;
    } else if (kind == kLost && b >= 3 && b <= 5) {
      std::string t = kJudgments[b][1].text;
      // The sentence is continued after a comma, so its last character is removed first. This
      // relies on the column 1 texts of bands 3 to 5 ending in a full stop; a text with another
      // ending would lose a character of its wording.
      t.pop_back();  // the full stop
      out.text = t + ", especially as we have now lost <%d - Number of games lost in a row> games in a row.";
      // Here the number sits inside the main sentence, so it goes into count rather than
      // extra_count.
      out.count = length;
    } else if (kind == kLost && b == 6) {
      // The top band turns the defeats into a "despite" and keeps its confident tone.
      out.text =
          "are delighted with your general performance as manager, and are confident of an improvement in our league "
          "form, despite having lost <%d - Number of games lost in a row> games in a row.";
      out.count = length;
    }
  }
  return out;
}

// Opening and judgment as one sentence (with the run length its placeholder takes).
std::string opened(const char* opening, const std::string& judgment, const CLUB_WORDS& who, int count,
                   const char* lead = nullptr) {
  char out[kBoardOut] = "";
  // "Despite ..., the {} directors".
  std::string tmpl = lead ? std::string(lead) + " t" + (opening + 1) : std::string(opening);
  // The judgment becomes part of the template, so its own placeholder is filled in the same call.
  // It follows that a literal per cent sign in a judgment would be read as a format.
  tmpl += " " + judgment;
  // The run length comes after the name in the arguments, matching its place in the finished
  // sentence. Judgments without a number take the shorter call.
  if (count >= 0)
    format_text(out, sizeof out, tmpl.c_str(), who.cls, who.cls, who.name, count);
  else
    format_text(out, sizeof out, tmpl.c_str(), who.cls, who.cls, who.name);
  return out;
}

// For sentences that do not name the club or the association. Texts without a number pass through
// the formatter too, so they are treated as templates like the rest.
std::string plain(const char* tmpl, int count = -1) {
  char out[kBoardOut] = "";
  if (count >= 0)
    format_text(out, sizeof out, tmpl, count);
  else
    format_text(out, sizeof out, tmpl);
  return out;
}

const char* supporters_paragraph(int mood, int security) {
  if (mood < -750) {
    // The worst mood is answered according to the board's own confidence. Up to 3749 it sides with
    // the fans, up to 5499 it backs the manager, and above that it says nothing. At a mood of
    // -800, a security of 4000 tells him to ignore them.
    if (security <= 3749)
      return "If things don't improve then we may have to start listening to those supporters who have been calling for "
             "your resignation.";
    if (security <= 5499) return "Please ignore those supporters who have been calling for your resignation.\n\nYou have our total confidence and support.";
    return nullptr;
  }
  // Reached for moods from -750 to -501. From -500 to 1500 there is no paragraph at all.
  if (mood < -500) return "We are sad to see that our fans' enthusiastic support for the team appears to be waning.";
  if (mood > 1500) return "We are pleased to see that you have built a rapport with the fans.";
  return nullptr;
}


bool is_european(const CLUB* club) {
  const NATION* n = nation_of(club);
  const CONTINENT* c = continent_of(n);
  // A club whose nation or continent is unknown is worded as European, so the caller has a usable
  // text without a third case.
  return !n || !c || is_key_record(idx::EUROPE, n->continent);
}

}  // namespace

// Picks a text by the manager's days in the job: a welcome below 30, a verdict on his start below
// 60, and the full judgment by security, league form and run after that. Finances and supporters
// are added around that core. Without a club or a job record the text is emptied, so nothing from
// an earlier report remains.
void MANAGER_MANAGER::confidence_report(const CLUB* club, int32_t days, COMP_TEXT* text) const {
  if (!text) return;
  const MANAGER_JOB* j = job(club);
  if (!club || !j) {
    text->set_text("");
    return;
  }
  const int J = j->job_security;
  std::string out;
  if (is_national_team(club)) {
    // The association goes by job security alone, without league form, run or finances. The steps
    // match thresholds used elsewhere in these files: 4275 is still unsatisfied and 4276 is
    // satisfied.
    const char* judgment = J >= 9501   ? "are delighted with your performance as manager."
                           : J >= 8501 ? "are very pleased with your performance as manager."
                           : J >= 6501 ? "are pleased with your performance as manager."
                           : J >= 4276 ? "are satisfied with your performance as manager."
                           : J >= 3501 ? "are unsatisfied with your performance as manager."
                                       : "are very disappointed with your performance as manager.";
    out = opened(kFaOpening, judgment, job_texts::fa_words(club), -1);
  } else {
    const CLUB_WORDS who = job_texts::club_words(club->id, true);
    const CLUB_FINANCE* ledger = finance ? finance->get_club_finance(club) : nullptr;
    // A club without a ledger counts as state 0, which adds no sentence about money.
    const int s = ledger ? ledger->financial_status() : 0;
    // The welcome finishes and links its own text and returns, so a manager in his first month
    // hears nothing about the supporters.
    if (days < 30) {
      out = opened(kClubOpening, "are looking forward to a long and successful era under your management.", who, -1);
      if (const char* money = welcome_finances(s)) out += " " + plain(money);
      job_texts::finish(text, out.c_str());
      job_texts::link_club(text, who);
      return;
    }
    const int b = job_security_band(club);
    // Stays 5 when current_run leaves it alone, and the checks below treat 5 as having no run.
    int kind = 5;
    uint8_t length = 0;
    current_run(club, &kind, &length);
    JUDGMENT judged;
    if (days < 60) {
      judged.text = kStartJudgments[b];
      // With ordinary finances, praise for the start has to be earned by a winning or unbeaten
      // run. Band 5 after defeats therefore falls back to the hopeful text of band 2.
      if (s == 0 && b >= 4 && (kind == kLost || kind == kWinless || kind == 5)) judged.text = kStartJudgments[2];
    } else {
      judged = season_judgment(b, league_mood_band(club), kind, length);
    }
    const char* lead = nullptr;
    // Good finances under a low band open the sentence as a contrast to the criticism. Once a lead
    // is set, the separate money sentence below is suppressed so that the state is not told twice.
    if (s == 1 && b <= 2) lead = "Despite the club's secure financial state,";
    if (s == 2 && b <= 2) lead = "Despite the club's healthy financial state,";
    out = opened(kClubOpening, judged.text, who, judged.count, lead);
    // Between 30 and 59 days good finances use the welcome wording and bad ones the judged
    // wording. From 60 days both come from judged_finances.
    const char* money = days < 60 ? (s > 0 && !lead ? welcome_finances(s) : s < 0 ? judged_finances(s, b) : nullptr)
                                  : (lead ? nullptr : judged_finances(s, b));
    // Good news about money joins the first paragraph. Bad news waits until the run paragraph has
    // been added, so the reader gets the verdict, the run and then the finances.
    if (money && s > 0) out += " " + plain(money);
    if (!judged.extra.empty()) out += "\n\n" + plain(judged.extra.c_str(), judged.extra_count);
    if (money && s < 0) out += "\n\n" + plain(money);
  }
  if (const char* fans = supporters_paragraph(j->supporter_mood, J)) out += "\n\n" + plain(fans);
  job_texts::finish(text, out.c_str());
  if (is_national_team(club))
    job_texts::link_club(text, job_texts::fa_words(club));
  else
    job_texts::link_club(text, job_texts::club_words(club->id, true));
}

// Returns how many people were named, and writes their ids in the order they appear in the text.
// Three groups of at most three are collected, so a caller passing ids needs room for nine. Both
// text and ids may be null; the text is emptied first, so an early return leaves it blank.
int MANAGER_MANAGER::player_assessment(COMP_TEXT* text, const CLUB* club, int32_t* ids) const {
  if (text) text->set_text("");
  const STAFF* chairman = club ? staff_at(club->chairman) : nullptr;
  // The opinions come from the chairman's own likes and dislikes, so without a chairman with
  // non-player data there is nothing to tell.
  if (!club || is_national_team(club) || !non_player_data_of(chairman)) return 0;
  const int R = club->reputation;
  const int n = count_squad_players(club, 0, 0);
  bool short_squad = n <= 14;
  // Smaller clubs are held to smaller squads: 40 players are too many at reputation 1500 but not
  // at 2500, where the limit is 45. From 3250 upwards size alone is no complaint.
  bool too_large = n > 14 && ((R < 2000 && n > 30) || (R < 3250 && n > 45));
  bool stretched = false;
  const CLUB_FINANCE* ledger = finance ? finance->get_club_finance(club) : nullptr;
  if (ledger) {
    const int s = ledger->financial_status();
    if (s == -2) {
      stretched = true;
      // In the worst financial state the limit widens to clubs below 3500 with more than 40
      // players, so the club of 2500 with 41 is now criticised.
      if (R < 3500 && n > 40) too_large = true;
    } else if (s == -1) {
      stretched = true;
    } else {
      // A club that can pay its way is not told off for its numbers, whatever the test above
      // found. Without a ledger that first result stands.
      too_large = false;
    }
  }
  const STAFF* targets[3] = {};
  const STAFF* valued[3] = {};
  const STAFF* dead[3] = {};
  int nt = 0, nv = 0, nd = 0;
  STAFF* list[3] = {};
  int count = 0;
  list_disliked_people(chairman, list, &count);
  for (int i = 0; i < count; ++i) {
    const STAFF* p = list[i];
    const PLAYER* pd = player_data_of(p);
    const STAFF_CONTRACT* contract = main_contract_of(p);
    // The chairman may dislike anyone, but the complaint is meant for this club's own contracted
    // players.
    if (!pd || p->club_job != JOB_PLAYER || !contract || contract->club != club->id) continue;
    // A disliked player is left out if he is already leaving or transfer-listed, since the manager
    // has then acted. One whose reputation equals or exceeds the club's is spared as well.
    if (pd->current_reputation < R && contract->agreed_transfer < 0 && !is_transfer_listed(p, club) && nd < 3)
      dead[nd++] = p;
  }
  // The same array is filled again; the disliked players kept so far were copied into `dead`
  // before this.
  list_favourite_people(chairman, list, &count);
  for (int i = 0; i < count; ++i) {
    const STAFF* p = list[i];
    const PLAYER* pd = player_data_of(p);
    if (!pd) continue;
    const int reputation = pd->current_reputation;
    const STAFF_CONTRACT* contract = main_contract_of(p);
    // Favourites are split into those to keep and those to sign. One under contract here counts as
    // valued when he is under 36 and his reputation is above the club's less 750.
    if (contract && contract->club == club->id && p->age < 36 && reputation > R - 750) {
      if (nv < 3) valued[nv++] = p;
    } else if (reputation > 4500 && reputation >= R - 750 && reputation <= R + 750 && p->age < 35) {
      if (nt < 3) targets[nt++] = p;
    }
  }
  std::vector<std::string> clauses;
  std::vector<const STAFF*> named;
  // Turns one group into a clause and records its people. An empty group adds nothing, which is
  // why the number of clauses later decides how the sentence is joined.
  auto clause = [&](const STAFF* const* group, int size, const char* one, const char* two, const char* three,
                    const char* tail) {
    if (size == 0) return;
    char out[kBoardOut] = "";
    std::string a = job_texts::staff_name(group[0]), b = size > 1 ? job_texts::staff_name(group[1]) : "", c = size > 2 ? job_texts::staff_name(group[2]) : "";
    if (size == 1)
      format_text(out, sizeof out, one, a.c_str());
    else if (size == 2)
      format_text(out, sizeof out, two, a.c_str(), b.c_str());
    else
      format_text(out, sizeof out, three, a.c_str(), b.c_str(), c.c_str());
    std::string made = out;
    // The tail hangs on the clause as a subordinate remark after a comma. The first two groups
    // pass null, so only the disliked players carry one.
    if (tail) made += ", " + plain(tail);
    clauses.push_back(made);
    // Names are recorded in clause order, which keeps the ids in step with the text.
    for (int i = 0; i < size; ++i) named.push_back(group[i]);
  };
  clause(targets, nt, "<%s - Staff Name (eg. Tom Brackley)> would be a useful addition to the squad",
         "signing <%s - Staff Name (eg. Tom Brackley)> and <%s - Staff Name (eg. Ian Pelham)> would enhance our team",
         "<%s - Staff Name (eg. Tom Brackley)>, <%s - Staff Name (eg. Neil Ashdown)> and <%s - Staff Name (eg. Dobbo)> "
         "would make the basis of a successful team",
         nullptr);
  // A single valued player gets a forecast during his first 29 days at the club and is called
  // invaluable from day 30.
  clause(valued, nv,
         nv == 1 && current_date.days_between(valued[0]->club_job_date) > 29
             ? "<%s - Staff Name (eg. Tom Brackley)> is an invaluable member of the team"
             : "<%s - Staff Name (eg. Tom Brackley)> will achieve great things at the club",
         "<%s - Staff Name (eg. Tom Brackley)> and <%s - Staff Name (eg. Ian Pelham)> are valuable members of the squad",
         "<%s - Staff Name (eg. Tom Brackley)>, <%s - Staff Name (eg. Neil Ashdown)> and <%s - Staff Name (eg. Dobbo)> "
         "are valuable members of the squad",
         nullptr);
  // Prepared whether or not anyone is disliked; with an empty group the clause returns before
  // using it. The size remark is then made in the separate block further down.
  const char* tail = nullptr;
  // The strongest reason comes first. A large squad without strained finances can reach the second
  // case only when there is no ledger, because a ledger in a good state has cleared too_large.
  if (too_large && stretched)
    tail = nd == 1 ? "considering the drain that your large squad is placing on club resources we feel that he should be "
                     "released as soon as possible"
                   : "considering the drain that your oversized squad is placing on the club these players should be "
                     "released immediately";
  else if (too_large)
    tail = "there also are concerns about a club of our stature supporting such a large squad";
  else if (short_squad)
    tail = nd == 1   ? "however considering how few players are currently in the squad we can understand your reluctance "
                       "to release him"
           : nd == 2 ? "however considering the shortage of players at the club we can understand your retaining their "
                       "services"
                     : "however considering how few players are in the squad it isn't feasible to release them";
  clause(dead, nd, "<%s - Staff Name (eg. Tom Brackley)> shouldn't be a member of our squad",
         "<%s - Staff Name (eg. Tom Brackley)> and <%s - Staff Name (eg. Ian Pelham)> don't deserve to wear the club "
         "colours",
         "<%s - Staff Name (eg. Tom Brackley)>, <%s - Staff Name (eg. Neil Ashdown)> and <%s - Staff Name (eg. Dobbo)> "
         "don't deserve to be at the club",
         tail);
  // The clauses keep the order of signings, valued players and unwanted players, whichever of them
  // exist. With none the buffer stays empty, and so does the message unless the squad's size adds
  // one.
  char out[kBoardOut * 2] = "";
  const int c = static_cast<int>(clauses.size());
  if (c == 1)
    format_text(out, sizeof out, "The board believe that <%s - reason for liking / disliking player 1>.", clauses[0].c_str());
  else if (c == 2)
    format_text(out, sizeof out,
                "The board believe <%s - reason for liking / disliking player 1>, it is also considered that <%s - reason "
                "for liking / disliking player 2>.",
                clauses[0].c_str(), clauses[1].c_str());
  else if (c == 3)
    format_text(out, sizeof out,
                "The board believe <%s - reason for liking / disliking player 1> and <%s - reason for liking / disliking "
                "player 2>, it is also considered that <%s - reason for liking / disliking player 3>.",
                clauses[0].c_str(), clauses[1].c_str(), clauses[2].c_str());
  std::string message = out;
  // With an unwanted player the squad's size has already been mentioned in his clause, so this
  // block covers the remaining case. It leaves at most two clauses here.
  if (nd == 0) {
    if (stretched && too_large) {
      // With no clauses the remark becomes the whole message; otherwise it follows as a paragraph,
      // worded one way after two clauses and another after one.
      if (c == 0)
        message = plain("The board is concerned about a club of our stature supporting such a large squad.");
      else if (c == 2)
        message += "\n\n" + plain("There also are concerns about a club of our stature supporting such a large squad.");
      else
        message += "\n\n" + plain("We feel that the club cannot sustain such a large squad of players and the dead-wood "
                                  "should be removed from the squad list.");
    } else if (!stretched && short_squad) {
      if (c == 0)
        message = plain("The board feels that the club requires a greater squad depth to achieve success.");
      else
        message += "\n\n" + plain("We feel that the club requires a greater squad depth to achieve success.");
    }
  }
  if (text) {
    text->set_text(message.c_str());
    for (const STAFF* p : named) {
      const std::string name = job_texts::staff_name(p);
      // A link is added when the name really stands in the message. This passes over empty names
      // and a name cut off by a full buffer.
      if (!name.empty() && std::strstr(message.c_str(), name.c_str())) text->add_link(name.c_str(), LINK_PERSON_VIEW_3, p->id);
    }
  }
  // Independent of the text, so a caller can ask for the ids alone.
  if (ids)
    for (std::size_t i = 0; i < named.size(); ++i) ids[i] = named[i]->id;
  return static_cast<int>(named.size());
}

// Turns a set of expectation bits into one sentence, with an optional paragraph on the finances.
// The goals are tested in a fixed order and the first match supplies the words, so 0x5 is told as
// 0x1 and its 0x4 is ignored. The 0x100 and 0x400 bits vary the chosen sentence, and 0x800 adds
// the money.
void MANAGER_MANAGER::expectations_text(const CLUB* club, uint16_t x, COMP_TEXT* text) {
  if (!text) return;
  if (!club) {
    text->set_text("");
    return;
  }
  const bool europe = is_european(club);
  const bool money = (x & 0x800) != 0;
  const bool cup = (x & 0x100) != 0, abroad = (x & 0x400) != 0;
  const char* improvement = "\n\nThey also expect an improvement in the club's financial situation.";
  const char* improve_it = "\n\nThey also expect you to improve the club's financial situation.";
  std::string words;
  // Set by the branches that leave the finances to a following paragraph. Where it stays null,
  // 0x800 adds no paragraph.
  const char* after = nullptr;
  auto success_abroad = [&]() { return europe ? std::string("achieve European success") : std::string("achieve Continental success"); };
  if ((x & 0x1) && abroad) {
    words = europe ? "expect success in Europe and an excellent league position at the end of the season."
                   : "expect success in Continental competition and an excellent league position at the end of the "
                     "season.";
    after = improvement;
  } else if ((x & 0x1) && !cup) {
    words = money ? (europe ? "expect European qualification and an improvement in the club's finances."
                            : "expect Continental qualification and an improvement in the club's finances.")
                  : (europe ? "expect European qualification." : "expect Continental qualification.");
  } else if (x & 0x1) {
    words = europe ? "expect success both domestically and in Europe." : "expect success both domestically and on the Continent.";
    after = improvement;
  } else if ((x & 0x2) && (abroad || cup)) {
    words = "expect great success in every area this season.";
    after = improvement;
  } else if (x & 0x2) {
    // The same bit means promotion in a division with top places to win and the title in one
    // without. A division that is not a league falls to the title wording.
    LEAGUE* league = as_league_comp(comp_object(club->division));
    words = league && league->top_places > 0 ? "expect the club to mount a serious promotion challenge this season."
                                             : "expect the club to mount a serious Championship challenge this season.";
    after = improvement;
  } else if (x & 0x4) {
    words = abroad ? "expect the team to achieve promotion and " + success_abroad() + " this season."
            : cup  ? "expect the team to achieve promotion and enjoy a successful cup run this season."
                   : "expect the team to achieve promotion this season.";
    after = improve_it;
  } else if (x & 0x8) {
    // The subject changes when money matters, since the sentence added afterwards addresses the
    // manager directly.
    const std::string who = money ? "expect to reach the playoffs" : "expect the club to reach the playoffs";
    words = who + (abroad ? " and " + success_abroad() + " this season." : cup ? " and enjoy a successful cup run this season." : " this season.");
    after = improve_it;
  } else if (x & (0x40 | 0x10 | 0x20)) {
    const char* goal = (x & 0x40)   ? "attain a respectable league position"
                       : (x & 0x10) ? "stay clear of relegation"
                                    : "battle bravely against relegation";
    words = abroad ? "expect the club to " + success_abroad() + " and " + goal + " this season."
            : cup  ? std::string("expect the club to achieve cup success and ") + goal + " this season."
                   : std::string("expect the club to ") + goal + " this season.";
    after = improve_it;
  } else {
    // With no league goal set, the cup, continental and finance bits leave no trace: the general
    // sentence stands alone.
    words = "expect you to improve the club's squad during this season.";
  }
  const CLUB_WORDS who = job_texts::club_words(club->id, true);
  std::string out = opened(kClubOpening, words, who, -1);
  // The added text begins with its own blank line, so it is appended without a separator.
  if (money && after) out += plain(after);
  job_texts::finish(text, out.c_str());
  job_texts::link_club(text, who);
}
