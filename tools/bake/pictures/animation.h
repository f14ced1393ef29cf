#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/plane.h"

namespace bake::pictures {

struct Key {
  double time = 0;
  Vec value;  ///< angles and alphas use x alone
};

/// Keys joined by straight lines; never empty. Easing is sampled when the keys are read, so curves mix freely.
using Curve = std::vector<Key>;

struct LookKey {
  double time = 0;
  std::string look;  ///< empty for the slot's setup look
};

struct Animation {
  std::string name;
  double length = 0;
  bool inherited = false;
  std::map<std::string, Curve> rotate, move, scale;  ///< by bone
  std::map<std::string, Curve> alpha;                ///< by slot
  std::map<std::string, std::vector<LookKey>> show;  ///< by slot; the first key is at time 0

  double lastKeyTime() const;
  /// Mixes the other in, repeated to fill this one's length. Motions add up; its looks and alphas win.
  void mix(const Animation& other);
  void renameSlot(const std::string& from, const std::string& to);
};

/// Reads "time:value ..." with the given reader of values. Throws BadValue.
Curve parseCurve(std::string_view text, Vec (*parseValue)(std::string_view), bool smooth);
std::vector<LookKey> parseLookKeys(std::string_view text);

Vec valueAt(const Curve& curve, double time);
const std::string& lookAt(const std::vector<LookKey>& keys, double time);

}  // namespace bake::pictures
