/*
 * Looks scenes up in one table by a name made from their id or numbers. Defining and making share
 * `nameOf`, so a scene must be defined under the same id before it is made.
 */
#include "frame/scenes.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/events.h"

namespace fw {
namespace {

std::map<std::string, SceneFactory> factories;

// The leading word keeps the two kinds apart in the shared map. `Map` is "scene 5", and chapter
// 5's first activity is "activity 5 1".
std::string nameOf(SceneId id) { return fmt::format("scene {}", static_cast<int>(id)); }
std::string nameOf(int chapter, int activity) { return fmt::format("activity {} {}", chapter, activity); }

ScenePtr create(const std::string& name) {
  const auto factory = factories.find(name);
  if (factory != factories.end()) return factory->second();
  reportMissing(name, "not in the table of scenes");
  return nullptr;
}

}  // namespace

// Defining the same id again replaces the earlier factory.
void defineScene(SceneId id, SceneFactory factory) { factories[nameOf(id)] = std::move(factory); }

void defineActivity(int chapter, int activity, SceneFactory factory) {
  factories[nameOf(chapter, activity)] = std::move(factory);
}

ScenePtr makeScene(SceneId id) { return create(nameOf(id)); }
ScenePtr makeActivity(int chapter, int activity) { return create(nameOf(chapter, activity)); }

}  // namespace fw
