#pragma once

#include <cassert>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

/// N things counted from 1, as tools, ticks and their image files are. It starts out zeroed, and can be a table:
/// `constexpr Numbered<Point, 2> kWheels{{{149, 331}, {599, 320}}};`
template <class T, int N>
struct Numbered {
  T items[N]{};

  static constexpr int size() { return N; }
  constexpr T& operator[](int number) { return assert(number >= 1 && number <= N), items[number - 1]; }
  constexpr const T& operator[](int number) const { return assert(number >= 1 && number <= N), items[number - 1]; }
  constexpr T* begin() { return items; }
  constexpr T* end() { return items + N; }
  constexpr const T* begin() const { return items; }
  constexpr const T* end() const { return items + N; }
};

/// `numbered("Tyre_%d.png", 2)` is "Tyre_2.png". A name without "%d" comes back as it is.
std::string numbered(std::string_view pattern, int number);
/// The names from `first` to `last`, as for the frames of an animation.
std::vector<std::string> numbered(std::string_view pattern, int first, int last);

}  // namespace fw
