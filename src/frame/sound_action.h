#pragma once

#include <string>

#include "engine/actions/action_step.h"
#include "engine/audio/audio.h"

namespace fw {

/// Plays a sound effect for as long as the action lasts, and cuts it off when the action ends or is stopped.
class SoundAction : public Step<SoundAction> {
 public:
  static Action create(std::string file, float seconds) {
    return Action(std::make_unique<SoundAction>(std::move(file), seconds));
  }
  SoundAction(std::string file, float seconds) : Step(seconds), fileName(std::move(file)) {}

  void start(ActionRun& /*run*/) override { soundID = audio::play(fileName); }
  void finish(ActionRun& /*run*/) override { audio::stop(soundID); }
  void abandon() override { audio::stop(soundID); }

 private:
  std::string fileName;
  audio::EffectId soundID = 0;
};

}  // namespace fw
