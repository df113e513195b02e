// The press: stories about clubs and people that the day's events give rise to.
#pragma once
#include <cstdint>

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
  // Whether a story of the news type and kind about the club (or the person) has run, since
  // the date when one is given; news type -1 asks for any type. The press keeps no stories
  // yet, so none has run.
  static bool find_story(const STAFF* person, const CLUB* club, int32_t news_type, int8_t kind, const DATE* since);
};
