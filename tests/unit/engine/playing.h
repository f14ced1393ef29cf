#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/events.h"
#include "engine/scene/director.h"
#include "engine/store/store.h"

namespace fw {

/// A running, empty scene over the game's baked assets, and a log for callbacks to write in.
class Playing : public testing::Test {
 protected:
  Playing() {
    assets::setFolder(ASSETS_FOLDER);
    auto first = std::make_unique<Scene>();
    scene = first.get();
    director::replace(std::move(first));
    frames(1);
  }
  ~Playing() override {
    observeEvents(nullptr);
    director::shutDown();
    store::close();
  }

  static void frames(int count) {
    for (int i = 0; i < count; ++i) director::step(1.0 / 60);
  }
  static void seconds(double span) { frames(static_cast<int>(std::lround(span * 60))); }
  static void tap(Point at) {
    director::fingerDown(at);
    director::fingerUp(at);
    frames(1);
  }
  auto note(std::string text) {
    return [this, text = std::move(text)] { log.push_back(text); };
  }
  /// From now on, events of that kind go into the log too.
  void logEvents(Event kind) {
    observeEvents([this, kind](Event event, std::string_view text) {
      if (event == kind) log.emplace_back(text);
    });
  }

  Scene* scene;
  std::vector<std::string> log;
};

}  // namespace fw
