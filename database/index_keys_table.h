// Shared by the key tables: one line per well-known record.
#pragma once
#include "database/index_globals.h"

// Each table file defines K, the kind of its keys. A key names its global bare: the
// name is the key text of the missing-record report.
#define INDEX_KEY(global, ...) {&idx::global, #global, {__VA_ARGS__}, K, true, nullptr}
#define INDEX_KEY_UNCHECKED(global, ...) {&idx::global, #global, {__VA_ARGS__}, K, false, nullptr}
#define INDEX_KEY_BOUND(global, nation, ...) {&idx::global, #global, {__VA_ARGS__}, K, true, &idx::nation}

extern const IndexKey colour_index_keys[];
extern const std::size_t colour_index_keys_count;
extern const IndexKey nation_index_keys[];
extern const std::size_t nation_index_keys_count;
extern const IndexKey comp_index_keys[];
extern const std::size_t comp_index_keys_count;
extern const IndexKey continent_index_keys[];
extern const std::size_t continent_index_keys_count;
extern const IndexKey award_index_keys[];
extern const std::size_t award_index_keys_count;
extern const IndexKey club_index_keys[];
extern const std::size_t club_index_keys_count;
