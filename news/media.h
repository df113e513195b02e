// The press: stories about clubs and people that the day's events give rise to.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CLUB;
struct DATE;
struct FIXTURE;
struct STAFF;

// Story letters of the match runs.
constexpr char STORY_WINLESS_RUN_ENDED = 'Q';
constexpr char STORY_UNBEATEN_RUN_ENDED = 'P';

class MEDIA {
 public:
  // A press story about a club (kind letter, the person it names or none, the match, a
  // value such as a run's length). The press writes no stories yet.
  static void club_story(const CLUB* club, char kind, const STAFF* person, const FIXTURE* fixture, int32_t value,
                         int32_t extra);

  // The player tells the press he is unhappy (the reason is the story's kind); a printed
  // story leaves him criticised by the media (grievance 0x40000) at the club.
  static void player_unhappy_story(const STAFF* player, const CLUB* club, int reason, const FIXTURE* fixture);
  // A story praising the player at the club (subject '+') or his national team ('3');
  // nothing for a player of home reputation below 3500 or a club without a manager.
  static void player_praise_story(const STAFF* player, const CLUB* club, char kind, const FIXTURE* fixture);
  // A story praising a young player's display for his club in a tournament (reason 52).
  static void young_player_praise_story(const STAFF* player, const CLUB* club, int reason, const FIXTURE* fixture);
  // The press takes up a player's confrontation with his manager after a match (incident
  // kind 30); it keeps the story with the others until it writes its own.
  static void react_to_incident(const STAFF* player, const CLUB* club, int kind, const FIXTURE* fixture);
  // Whether a record of the press store names the person; the press keeps no records
  // yet, so nobody is.
  static bool person_mentioned(const STAFF* person);
  // The kind of the first story in which the person himself spoke out, 0 none; and
  // whether a story has his manager answering against him. The press keeps no records
  // yet: 0 and false.
  static int find_person_value(const STAFF*) { return 0; }
  static bool find_person_criticised(const STAFF*) { return false; }
  // The press exposes a club's money troubles (the month's close starts it for a club in
  // serious debt). The press writes no stories yet.
  static void finance_expose_story(const CLUB* club);

  // The latest stories printed (at most kStoryLog), for the tests until the press keeps
  // its own records.
  static constexpr std::size_t kStoryLog = 1000;
  struct STORY {
    int32_t person;
    int32_t club;
    int kind;       // the unhappy story's reason, or the praise subject
    bool praise;
  };
  static std::vector<STORY>& stories();
  // Whether a story of the news type and kind about the club (or the person) has run, since
  // the date when one is given; news type -1 asks for any type. The press keeps no stories
  // yet, so none has run.
  static bool find_story(const STAFF* person, const CLUB* club, int32_t news_type, int8_t kind, const DATE* since);
};

// A story about the player's discipline after a match (incident kind 11), kept with the
// stories until the news items are written.
void media_discipline_story(const STAFF* player, const CLUB* club, const FIXTURE* fixture);

// The player credits his manager for his form in the press (news 3038); the news items
// are not written yet, so it is kept with the stories.
void create_player_credits_manager_news(const STAFF* player, const CLUB* club);
