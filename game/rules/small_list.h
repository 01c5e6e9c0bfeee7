#pragma once
// SmallList: a list that keeps its first N entries inline and only goes to the heap past them, so the
// rules can describe a shape (a handful of blocks) without allocating on every fit test.
#include <array>
#include <cstddef>
#include <vector>

namespace Project::Game::Rules {

/// A growable list with inline room for N entries.
template <class T, std::size_t N>
class SmallList {
 public:
  /// Appends an entry.
  void push_back(const T& value) {
    if (size_ < N) inline_[size_] = value;
    else heap_.push_back(value);
    ++size_;
  }
  /// Number of entries.
  std::size_t size() const { return size_; }
  /// True when there is no entry.
  bool empty() const { return size_ == 0; }
  /// Entry i (i < size()).
  const T& operator[](std::size_t i) const { return i < N ? inline_[i] : heap_[i - N]; }

  /// Walks the entries in order.
  class const_iterator {
   public:
    const_iterator(const SmallList* list, std::size_t i) : list_(list), i_(i) {}
    const T& operator*() const { return (*list_)[i_]; }
    const_iterator& operator++() { return ++i_, *this; }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    const SmallList* list_;
    std::size_t i_;
  };
  /// The first entry.
  const_iterator begin() const { return {this, 0}; }
  /// Past the last entry.
  const_iterator end() const { return {this, size_}; }
  /// True when the list holds the value.
  bool contains(const T& value) const {
    for (const T& v : *this)
      if (v == value) return true;
    return false;
  }

 private:
  std::array<T, N> inline_;  // only the first size_ entries are ever read, so it starts unfilled
  std::vector<T> heap_;
  std::size_t size_ = 0;
};

}  // namespace Project::Game::Rules
