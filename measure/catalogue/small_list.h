// SPDX-License-Identifier: GPL-3.0-or-later
// A list that keeps its first N elements in itself and only a longer one on
// the heap: the readings of a name are nearly always one or two measures, and
// a batch reads many names without allocating for each.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace measure {

template <typename T, std::size_t N>
class SmallList {
  static_assert(N > 0);

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  SmallList() = default;
  SmallList(std::initializer_list<T> items) {
    for (const T& item : items) push_back(item);
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Past N every element lives in heap_, so one test says where they are.
  T* begin() { return size_ > N ? heap_.data() : inline_.data(); }
  const T* begin() const { return size_ > N ? heap_.data() : inline_.data(); }
  T* end() { return begin() + size_; }
  const T* end() const { return begin() + size_; }

  T& operator[](std::size_t i) { return begin()[i]; }
  const T& operator[](std::size_t i) const { return begin()[i]; }
  T& front() { return *begin(); }
  const T& front() const { return *begin(); }
  T& back() { return end()[-1]; }
  const T& back() const { return end()[-1]; }

  void push_back(T item) {
    if (size_ < N) {
      inline_[size_++] = std::move(item);
      return;
    }
    if (size_ == N) {
      heap_.reserve(2 * N);
      for (T& kept : inline_) heap_.push_back(std::move(kept));
    }
    heap_.push_back(std::move(item));
    ++size_;
  }

  void clear() {
    size_ = 0;
    heap_.clear();
  }

 private:
  std::array<T, N> inline_{};
  std::vector<T> heap_;
  std::size_t size_ = 0;
};

}  // namespace measure
