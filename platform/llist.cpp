/*
 * Keeps byte blobs in a doubly linked list whose nodes hold malloc'd copies. append links at the
 * tail; rewind and then repeated next calls walk from the head until null. The list has no
 * constructor or destructor, so init must come before the first append and clear must release the
 * nodes. One cursor serves every walk, so two walks of one list cannot be nested.
 */
#include "platform/llist.h"

#include <cstdlib>
#include <cstring>
#include <new>

LLIST_NODE::LLIST_NODE(const void* blob, int16_t len)
    : data(nullptr), length(len), next(nullptr), previous(nullptr) {
  if (len > 0) {
    data = std::malloc(static_cast<std::size_t>(len));
    if (data && blob) std::memcpy(data, blob, static_cast<std::size_t>(len));
  }
}

void LLIST_NODE::free_data() {
  std::free(data);
  data = nullptr;
}

void LLIST::init() {
  count = 0;
  first = last = cursor = nullptr;
}

void* LLIST::append(const void* blob, int length) {
  // Length and count are both int16_t, so neither may pass 32767.
  if (length <= 0 || length > INT16_MAX || count == INT16_MAX) return nullptr;
  LLIST_NODE* node = new (std::nothrow) LLIST_NODE(blob, static_cast<int16_t>(length));
  if (!node) return nullptr;
  // The constructor cannot return an error, so null data is how a failed malloc shows, before any
  // link changes.
  if (!node->data) {
    delete node;
    return nullptr;
  }
  node->previous = last;
  if (last)
    last->next = node;
  else
    first = node;
  last = node;
  ++count;
  return node->data;
}

void LLIST::rewind() { cursor = first; }

void* LLIST::next() {
  if (!cursor) return nullptr;
  void* blob = cursor->data;
  // Stepping on first lets the caller remove the node just returned without disturbing the walk.
  cursor = cursor->next;
  return blob;
}

void* LLIST::previous() {
  if (!cursor) return nullptr;
  void* blob = cursor->data;
  cursor = cursor->previous;
  return blob;
}

void* LLIST::current() { return cursor ? cursor->data : nullptr; }

int LLIST::remove_matching(const void* bytes) {
  if (!bytes) return 0;
  for (LLIST_NODE* n = first; n; n = n->next) {
    if (n->data == bytes || (n->data && std::memcmp(n->data, bytes, static_cast<std::size_t>(n->length)) == 0))
      return remove_node(n);
  }
  return 0;
}

int LLIST::remove_node(LLIST_NODE* node) {
  if (node->previous)
    node->previous->next = node->next;
  else
    first = node->next;
  if (node->next)
    node->next->previous = node->previous;
  else
    last = node->previous;
  --count;
  // A cursor left on the freed node would dangle.
  if (cursor == node) cursor = node->next;
  node->free_data();
  delete node;
  return 1;
}

void LLIST::clear() {
  free_nodes();
  init();
}

void LLIST::free_nodes() {
  LLIST_NODE* n = first;
  while (n) {
    LLIST_NODE* following = n->next;
    n->free_data();
    delete n;
    n = following;
  }
  first = nullptr;
}

void LLIST::copy_from(LLIST& other) {
  clear();
  other.rewind();
  while (other.cursor && other.cursor->data) {
    // next() moves the cursor, so the length is read first.
    const int len = other.cursor->length;
    void* blob = other.next();
    append(blob, len);
  }
  other.cursor = nullptr;
}
