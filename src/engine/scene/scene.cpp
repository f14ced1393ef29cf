#include "engine/scene/scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/audio/audio.h"
#include "engine/core/events.h"

namespace fw {

Scene::Scene() {
  announce(Event::SceneBuilding);
  // What the constructor plays is the new scene's. The director gives the old owner back when it is handed the scene.
  audio::setOwner(this);
}

Scene::~Scene() { audio::releaseOwner(this); }

std::string Scene::name() const {
  const std::unique_ptr<char, void (*)(void*)> spelled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  const std::string qualified = spelled ? spelled.get() : "Scene";
  return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace fw
