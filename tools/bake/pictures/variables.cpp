/*
 * Replaces every var() in a value by text, recursively, until none is left. expand copies the
 * plain text and hands the inside of each var() to evaluate, which asks lookUp and then the
 * fallbacks; both call expand again for what they find. One Substitution serves one call of
 * substitute, so the list of declarations being expanded and the count of fallbacks span the whole
 * recursion.
 */
#include "bake/pictures/variables.h"

#include <fmt/format.h>

namespace bake::pictures {
namespace {

// Expects the first opening bracket at or after `from`, and returns the position of the one that
// closes it, past any nested pairs.
size_t closingBracket(std::string_view text, size_t from) {
  for (int depth = 0; from < text.size(); ++from) {
    depth += text[from] == '(';
    if (text[from] == ')' && --depth == 0) return from;
  }
  throw BadValue(fmt::format("unclosed bracket in '{}'", text));
}

class Substitution {
 public:
  explicit Substitution(Element element) : element(element) {}

  std::string expand(std::string_view text, const Variables* variables) {
    std::string out;
    for (size_t start; (start = text.find("var(")) != text.npos;) {
      const size_t end = closingBracket(text, start);
      // The 4 is the length of "var(". The result is appended without another scan, because
      // evaluate has expanded it already.
      out.append(text.substr(0, start)).append(evaluate(text.substr(start + 4, end - start - 4), variables));
      text.remove_prefix(end + 1);
    }
    return out.append(text);
  }

 private:
  std::string evaluate(std::string_view inside, const Variables* variables) {
    const size_t comma = inside.find(',');
    const auto name = trim(inside.substr(0, comma));
    // The order decides which value wins: declarations in force, then the fallback after the
    // comma, then the styles of the element and its ancestors.
    if (auto value = lookUp(name, variables)) return *value;
    if (comma != inside.npos) return expand(trim(inside.substr(comma + 1)), variables);
    // A borrowed drawing falls back on the colours of the file that it comes from.
    for (Element home = element; home; home = home.parent()) {
      const Variables written{variables, parseStyle(home.attribute("style").value())};
      // Every pass parses the style into new Property objects, so `expanding`, which compares
      // addresses, cannot recognise a circle among them. This budget ends it instead, and the name
      // is reported as not set.
      if (++fallbacks > kMostFallbacks) break;
      if (auto value = lookUp(name, &written)) return *value;
    }
    throw BadValue(fmt::format("'{}' is not set, and has no fallback", name));
  }

  /// A declaration cannot see itself, so `--coat: tint(var(--coat), 0.2)` builds on the outer one.
  std::optional<std::string> lookUp(std::string_view name, const Variables* variables) {
    for (; variables; variables = variables->outer) {
      for (const Property& property : variables->own) {
        // A declaration already being expanded is passed over, and the search goes on to the same
        // name further out.
        if (property.name != name || std::ranges::count(expanding, &property)) continue;
        expanding.push_back(&property);
        // The value is expanded in the scope that declares it, so a declaration further in does
        // not alter it.
        std::string value = expand(property.value, variables);
        expanding.pop_back();
        return value;
      }
    }
    return {};
  }

  static constexpr int kMostFallbacks = 200;
  Element element;
  std::vector<const Property*> expanding;
  int fallbacks = 0;
};

}  // namespace

std::string substitute(std::string_view value, const Variables* variables, Element element) {
  return Substitution(element).expand(value, variables);
}

}  // namespace bake::pictures
