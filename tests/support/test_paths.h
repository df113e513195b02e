// Where the tests find the build's generated data and programs. The build writes the
// values into a source of its own (test_paths.cpp) and names them through the KV_*
// macros, so that no compile line holds an absolute path and ccache serves every clone.
#pragma once

extern const char* const kv_test_data;     // KV_TEST_DATA: the generated data folder
extern const char* const kv_built_worlds;  // KV_BUILT_WORLDS: the generated worlds
extern const char* const kv_england_world;  // KV_ENGLAND_WORLD: the generated England world's folder
extern const char* const kv_euro_config;    // KV_EURO_CONFIG: the keys world's "euro.cfg"
extern const char* const kv_euro_config_unknown;  // KV_EURO_CONFIG_UNKNOWN: one naming unknown nations and clubs
extern const char* const kv_shipped_ldb;   // KV_SHIPPED_LDB: the shipped language database
extern const char* const kv_lan_peer;      // KV_LAN_PEER: the remote-machine test program
extern const char* const kv_game_program;  // KV_GAME_PROGRAM: the game, kv0001
extern const char* const kv_data_build;    // KV_DATA_BUILD: the build folder holding the data
extern const char* const kv_season_program;  // KV_SEASON_PROGRAM: the unattended season driver
extern const char* const kv_updater_program;  // KV_UPDATER_PROGRAM: the update installer
