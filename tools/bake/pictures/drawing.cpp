/*
 * Stores definitions once each and assembles the finished document, with the definitions ahead of
 * the body that refers to them.
 */
#include "bake/pictures/drawing.h"

#include <fmt/format.h>

#include "bake/pictures/syntax.h"

namespace bake::pictures {

std::string Drawing::define(std::string_view name, const std::string& rest) {
  // The name is part of the key, so a clip and a mask with equal content stay apart.
  const auto [entry, added] = ids.try_emplace(std::string(name) + rest);
  if (added) {
    // The size already counts the new entry, so ids start at d1 and do not repeat.
    entry->second = fmt::format("d{}", ids.size());
    definitions.append("<").append(name).append(" id=\"").append(entry->second).append("\"").append(rest).append("\n");
  }
  return entry->second;
}

std::string Drawing::document(int width, int height, const Matrix& toPixels) const {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" stroke-linejoin="round" stroke-linecap="round">)"
      R"(<defs>{}</defs><g transform="{}">{}</g></svg>)",
      width, height, definitions, toSvg(toPixels), body);
}

std::string Drawing::fingerprint() const {
  const std::hash<std::string> hash;
  return fmt::format("{:x}-{:x}-{}", hash(definitions), hash(body), body.size());
}

}  // namespace bake::pictures
