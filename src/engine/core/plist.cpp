/*
 * Parses an XML property list with pugixml and converts it recursively into a JSON tree. Faults
 * found on the way are thrown as `runtime_error` and caught in `readPlist`, which turns them into
 * one report and an empty result.
 */
#include "engine/core/plist.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/events.h"

namespace fw {
namespace {

using nlohmann::json;

constexpr int kDeepestNesting = 32;

double numberIn(const char* text) {
  char* end = nullptr;
  const double number = std::strtod(text, &end);
  // Rejects empty text, trailing characters as in "12px", and values such as "inf" or "1e999".
  if (end == text || *end != '\0' || !std::isfinite(number)) throw std::runtime_error("a number is malformed");
  return number;
}

json valueOf(pugi::xml_node element, int depth) {
  // Bounds the recursion: the root is at depth 0, so a value at depth 32 is read and one at 33 is
  // refused.
  if (depth > kDeepestNesting) throw std::runtime_error("it is nested too deeply");
  const std::string_view kind = element.name();
  if (kind == "string") return element.child_value();
  if (kind == "real" || kind == "integer") return numberIn(element.child_value());
  if (kind == "true" || kind == "false") return kind == "true";
  if (kind == "array") {
    json array = json::array();
    for (const pugi::xml_node item : element.children()) array.push_back(valueOf(item, depth + 1));
    return array;
  }
  if (kind != "dict") throw std::runtime_error("a value is missing or of an unknown kind");
  json dictionary = json::object();
  for (const pugi::xml_node key : element.children("key")) {
    // A key with nothing after it yields a null node, whose empty name is refused as an unknown
    // kind. If a key is repeated, the last value wins.
    dictionary[key.child_value()] = valueOf(key.next_sibling(), depth + 1);
  }
  return dictionary;
}

}  // namespace

std::optional<json> readPlist(std::string_view name) {
  const std::optional<std::string> text = assets::read(name);
  if (!text) return std::nullopt;
  try {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed) throw std::runtime_error(parsed.description());
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) throw std::runtime_error("not a property list");
    return valueOf(root, 0);
  } catch (const std::runtime_error& fault) {
    reportMissing(name, fault.what());
    return std::nullopt;
  }
}

}  // namespace fw
