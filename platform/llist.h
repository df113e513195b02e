// LLIST: the general linked list of byte blobs, each node owning a copy of its blob,
// with one built-in cursor for walking.
#pragma once
#include <cstdint>

struct LLIST_NODE {
  void* data;
  int16_t length;
  LLIST_NODE* next;
  LLIST_NODE* previous;

  LLIST_NODE(const void* blob, int16_t length);
  void free_data();
};

struct LLIST {
  int16_t count;
  LLIST_NODE* first;
  LLIST_NODE* last;
  LLIST_NODE* cursor;

  void init();
  // Returns the stored copy, or null (the list unchanged) when no node can be made.
  void* append(const void* blob, int length);
  void rewind();
  void* next();
  void* previous();
  void* current();
  // Removes the first node whose blob equals the bytes over the node's own length.
  int remove_matching(const void* bytes);
  int remove_node(LLIST_NODE* node);
  void clear();
  // Frees every node and blob but leaves count, last and cursor; init before reuse.
  void free_nodes();
  void copy_from(LLIST& other);
};
