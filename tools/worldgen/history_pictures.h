// The pictures the generated written histories name, drawn by picgen into the history
// folder beside the articles; the default one is the readers' own.
#pragma once

constexpr int HISTORY_PICTURE_WIDTH = 257;
constexpr int HISTORY_PICTURE_HEIGHT = 335;

constexpr const char* HISTORY_PICTURE_FLAG = "hist_flag.rgn";      // a nation's colours
constexpr const char* HISTORY_PICTURE_GROUND = "hist_ground.rgn";  // a ground under lights
constexpr const char* HISTORY_PICTURE_TROPHY = "hist_trophy.rgn";  // a cup on its stand
// Named by an article, never drawn: the reader shows its default instead.
constexpr const char* HISTORY_PICTURE_MISSING = "hist_lost.rgn";
