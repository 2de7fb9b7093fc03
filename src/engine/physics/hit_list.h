#pragma once

#include <array>
#include <vector>

namespace engine {

/// The results of a query. It needs the heap only for an unusual number of them.
template <class T>
class HitList {
 public:
  void Add(const T& item) {
    if (count == few.size()) many.assign(few.begin(), few.end());
    if (count < few.size()) {
      few[count] = item;
    } else {
      many.push_back(item);
    }
    ++count;
  }

  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  T* begin() { return many.empty() ? few.data() : many.data(); }
  T* end() { return begin() + count; }
  const T* begin() const { return many.empty() ? few.data() : many.data(); }
  const T* end() const { return begin() + count; }
  const T& operator[](size_t index) const { return begin()[index]; }

 private:
  std::array<T, 64> few;
  std::vector<T> many;
  size_t count = 0;
};

}  // namespace engine
