#pragma once

#include "bake/pictures/library.h"

namespace bake::pictures {

/// The `--name: value` declarations in force at some point of a drawing.
struct Variables {
  const Variables* outer = nullptr;
  std::vector<Property> own;
};

/// Replaces each var() in a value that `element` holds. Throws BadValue.
std::string substitute(std::string_view value, const Variables* variables, Element element);

}  // namespace bake::pictures
