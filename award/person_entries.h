// The entries of a rating list, one a person, kept in their saved order with an index from
// person to entry, so that a match finds each of its players at once.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "award/award.h"
#include "database/database.h"

template <class Entry>
class PERSON_ENTRIES {
 public:
  Entry* find(int32_t person) {
    const auto at = static_cast<std::size_t>(person);
    return person >= 0 && at < by_person_.size() && by_person_[at] >= 0 ? &items_[static_cast<std::size_t>(by_person_[at])]
                                                                        : nullptr;
  }
  const Entry* find(int32_t person) const { return const_cast<PERSON_ENTRIES*>(this)->find(person); }
  // The person's new entry, at the end.
  Entry& add(const Entry& e) {
    note(e.person, items_.size());
    items_.push_back(e);
    return items_.back();
  }
  void clear() {
    items_.clear();
    items_.shrink_to_fit();
    by_person_.clear();
  }
  // After the entries were reordered.
  void reindex() {
    by_person_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) note(items_[i].person, i);
  }
  std::vector<Entry>& items() { return items_; }
  const std::vector<Entry>& items() const { return items_; }

  // The saved form: the int32 count, then the entries.
  void write(std::vector<uint8_t>& out) const {
    put_value(out, static_cast<int32_t>(items_.size()));
    for (const Entry& e : items_) put_value(out, e);
  }
  // 0 read, 1 no count, 2 a count past the people or the bytes left, or an entry that ok
  // refuses or a person twice; the entries are taken only when read whole.
  template <class Ok>
  int read(AWARD_READER& in, Ok ok) {
    int32_t count = 0;
    if (!in.value(count)) return 1;
    if (count < 0 || count > std::max(db_staff_count, 0) || static_cast<std::size_t>(count) > in.in.left() / sizeof(Entry))
      return 2;
    PERSON_ENTRIES read;
    for (int32_t i = 0; i < count; ++i) {
      Entry e{};
      if (!in.value(e) || !ok(e) || read.find(e.person)) return 2;
      read.add(e);
    }
    *this = std::move(read);
    return 0;
  }

 private:
  void note(int32_t person, std::size_t at) {
    const auto p = static_cast<std::size_t>(person);
    if (person < 0) return;
    if (p >= by_person_.size()) by_person_.resize(p + 1, -1);
    by_person_[p] = static_cast<int32_t>(at);
  }
  std::vector<Entry> items_;
  std::vector<int32_t> by_person_;  // entry of each person index, -1 none
};
