/*
 * Reads animation keys from text and mixes animations together. Text is split into timed keys,
 * numeric ones are spread apart in time and, if asked, eased into short straight pieces, so
 * everything later needs only linear interpolation. Mixing first repeats the other animation to
 * fill the length of this one, then joins the two key by key. Looks switch at their keys instead
 * of blending.
 */
#include "bake/pictures/animation.h"

#include <fmt/format.h>

#include <set>

#include "bake/pictures/syntax.h"

namespace bake::pictures {
namespace {

/// A jump is a very steep line, so that key times always rise.
constexpr double kInstant = 0.001;
// The most straight pieces that one eased stretch is cut into.
constexpr int kEaseSteps = 8;

/// Splits "0:a b 1:c" into (0, "a b") and (1, "c"). A bare value stands at time 0.
std::vector<LookKey> splitKeys(std::string_view text) {
  // Times may repeat but not fall, and the first may not be negative. A word without a colon
  // belongs to the key before it, so a value may hold spaces.
  std::vector<LookKey> keys;
  for (const auto word : split(text, " \t\r\n")) {
    if (const size_t colon = word.find(':'); colon != word.npos) {
      const double time = parseNumber(word.substr(0, colon));
      if (time < (keys.empty() ? 0 : keys.back().time)) throw BadValue(fmt::format("key '{}' is out of order", word));
      keys.push_back({time, std::string(word.substr(colon + 1))});
    } else if (keys.empty()) {
      keys.push_back({0, std::string(word)});
    } else {
      keys.back().look.append(keys.back().look.empty() ? "" : " ").append(word);
    }
  }
  if (keys.empty()) throw BadValue("there are no keys");
  return keys;
}

void append(Curve& curve, Key key) {
  // Two keys at 0.5 with different values become 0.5 and 0.501, a jump; with equal values the
  // second is dropped. This keeps times strictly rising, and the slopes and valueAt divide by
  // their differences.
  if (!curve.empty() && key.time < curve.back().time + kInstant / 2) {
    if (key.value == curve.back().value) return;
    key.time = curve.back().time + kInstant;
  }
  curve.push_back(key);
}

/// The speed at a key: none at a turning point, and never enough to overshoot. A curve that loops is eased as a ring.
Vec speedAt(const Curve& keys, size_t i) {
  const size_t last = keys.size() - 1;
  // The ends are at rest unless the curve loops, that is, starts at time 0 and ends on the value
  // it began with.
  if ((i == 0 || i == last) && (keys.front().value != keys.back().value || keys.front().time > 0)) return {};
  const auto slope = [&](size_t k) {
    return (keys[k + 1].value - keys[k].value) * (1 / (keys[k + 1].time - keys[k].time));
  };
  // The harmonic mean leans towards the gentler slope: 1 and 3 give 1.5. Slopes of opposite sign,
  // or a flat one, give 0, which also avoids dividing by zero.
  const auto blend = [](double a, double b) { return a * b > 0 ? 2 * a * b / (a + b) : 0; };
  // At either end of a loop the missing neighbour is taken from the other end. This needs at least
  // two keys, which holds because eased() asks for speeds only between a pair.
  const Vec before = slope(i == 0 ? last - 1 : i - 1), after = slope(i == last ? 0 : i);
  return {blend(before.x, after.x), blend(before.y, after.y)};
}

Curve eased(const Curve& keys) {
  Curve curve{keys.front()};
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const Key from = keys[i], to = keys[i + 1];
    const double span = to.time - from.time;
    // The inner control points of a cubic Bézier curve. Placed a third of the span from each end,
    // they make time run evenly with `t`.
    const Vec first = from.value + speedAt(keys, i) * (span / 3), second = to.value - speedAt(keys, i + 1) * (span / 3);
    // About 60 pieces to a unit of time, within limits: a span of 0.0625 gives 3, and 0.25 gives
    // 8. A jump of 0.001 gives 1, so it stays a straight, steep line.
    const int steps = from.value == to.value ? 1 : std::clamp(int(span * 60), 1, kEaseSteps);
    for (int step = 1; step < steps; ++step) {
      const double t = double(step) / steps, u = 1 - t;
      curve.push_back({from.time + span * t, from.value * (u * u * u) + first * (3 * u * u * t) +
                                                 second * (3 * u * t * t) + to.value * (t * t * t)});
    }
    curve.push_back(to);
  }
  return curve;
}

/// How one animation is laid end to end inside another.
struct Repeat {
  int count = 1;
  double period = 0, stretch = 0;

  // Rounds to a whole number of laps and stretches them to fit: a length of 1 into 3.2 gives 3
  // laps, each about 1.067 long. An animation longer than its host is squeezed into one lap. A
  // length of 0 leaves period and stretch at 0, so all keys fall at the start.
  Repeat(double length, double into) {
    if (length <= 0) return;
    count = std::max(1, int(std::lround(into / length)));
    period = into / count;
    stretch = period / length;
  }

  Curve operator()(const Curve& keys) const {
    if (keys.size() == 1) return {{0, keys[0].value}};
    Curve curve;
    for (int i = 0; i < count; ++i) {
      // The first and last values are held out to the edges of the lap. Where one lap meets the
      // next, append() drops the doubled key if the values agree and makes a jump if they differ.
      append(curve, {i * period, keys.front().value});
      for (const Key& key : keys) append(curve, {i * period + key.time * stretch, key.value});
      append(curve, {(i + 1) * period, keys.back().value});
    }
    return curve;
  }

  std::vector<LookKey> operator()(const std::vector<LookKey>& keys) const {
    std::vector<LookKey> all;
    // Looks are not interpolated, so keys that share a time need no spreading: lookAt takes the
    // last of them.
    for (int i = 0; i < count; ++i)
      for (const LookKey& key : keys) all.push_back({i * period + key.time * stretch, key.look});
    return all;
  }
};

template <typename Combine>
void mixCurve(Curve& into, const Curve& other, Combine combine) {
  if (into.empty()) {
    into = other;
    return;
  }
  std::set<double> times;
  for (const Key& key : into) times.insert(key.time);
  for (const Key& key : other) times.insert(key.time);
  Curve mixed;
  // Takes the key times of both curves, so no corner of either is lost. Times that nearly coincide
  // are merged, but the limit is well below kInstant, so both ends of a jump survive.
  for (const double time : times)
    if (mixed.empty() || time > mixed.back().time + kInstant / 4)
      mixed.push_back({time, combine(valueAt(into, time), valueAt(other, time))});
  into = std::move(mixed);
}

template <typename Map>
void rename(Map& map, const std::string& from, const std::string& to) {
  // Does nothing if `from` is absent, and replaces whatever stood under `to`.
  if (auto entry = map.extract(from)) map[to] = std::move(entry.mapped());
}

}  // namespace

double Animation::lastKeyTime() const {
  double last = 0;
  for (const auto* curves : {&rotate, &move, &scale, &alpha})
    for (const auto& [target, curve] : *curves) last = std::max(last, curve.back().time);
  for (const auto& [slot, keys] : show) last = std::max(last, keys.back().time);
  return last;
}

// Rotations and moves are added and scales multiplied, so a resting value of 0 or 1 changes
// nothing.
void Animation::mix(const Animation& other) {
  const Repeat repeated(other.length, length);
  for (const auto& [bone, curve] : other.rotate) mixCurve(rotate[bone], repeated(curve), std::plus{});
  for (const auto& [bone, curve] : other.move) mixCurve(move[bone], repeated(curve), std::plus{});
  for (const auto& [bone, curve] : other.scale) mixCurve(scale[bone], repeated(curve), std::multiplies{});
  for (const auto& [slot, curve] : other.alpha) alpha[slot] = repeated(curve);
  for (const auto& [slot, keys] : other.show) show[slot] = repeated(keys);
}

void Animation::renameSlot(const std::string& from, const std::string& to) {
  rename(alpha, from, to);
  rename(show, from, to);
}

Curve parseCurve(std::string_view text, Vec (*parseValue)(std::string_view), bool smooth) {
  Curve keys;
  for (const auto& [time, value] : splitKeys(text)) append(keys, {time, parseValue(value)});
  return smooth ? eased(keys) : keys;
}

std::vector<LookKey> parseLookKeys(std::string_view text) {
  auto keys = splitKeys(text);
  // An empty look at time 0 stands for the setup look until the first real key, and gives lookAt a
  // key to find at any time.
  if (keys.front().time > 0) keys.insert(keys.begin(), LookKey{});
  return keys;
}

Vec valueAt(const Curve& curve, double time) {
  // Finds the first key later than `time`. Outside the keys the nearest end value holds; between
  // 0:0 and 2:10, time 0.5 gives 2.5.
  const auto next = std::ranges::upper_bound(curve, time, {}, &Key::time);
  if (next == curve.begin()) return curve.front().value;
  if (next == curve.end()) return curve.back().value;
  const Key& last = *std::prev(next);
  return last.value + (next->value - last.value) * ((time - last.time) / (next->time - last.time));
}

const std::string& lookAt(const std::vector<LookKey>& keys, double time) {
  // Stepping back is valid because the first key is at time 0 and earlier times are raised to 0.
  // The result refers into `keys`, which must outlive it.
  return std::prev(std::ranges::upper_bound(keys, std::max(time, 0.), {}, &LookKey::time))->look;
}

}  // namespace bake::pictures
