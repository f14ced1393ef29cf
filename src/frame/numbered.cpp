/*
 * Builds names by putting a number in place of the first "%d".
 */
#include "frame/numbered.h"

namespace fw {

std::string numbered(std::string_view pattern, int number) {
  std::string name(pattern);
  if (const auto at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(number));
  return name;
}

std::vector<std::string> numbered(std::string_view pattern, int first, int last) {
  std::vector<std::string> names;
  // Both ends count: 2 to 4 gives three names, and `last` below `first` gives none.
  for (int number = first; number <= last; ++number) names.push_back(numbered(pattern, number));
  return names;
}

}  // namespace fw
