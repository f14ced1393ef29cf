/*
 * Gives the sea scenes their moving backdrop. Ripples and the hopping arrow run by themselves
 * without end. Each animal flaps or swims on the spot beyond the left edge until its own timer
 * sends it across, and goRound then takes it back for the next pass.
 */
#include "activities/prince_rescue/living_sea.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/render/wave_grid.h"
#include "frame/numbered.h"

namespace fw {
namespace {

constexpr const char* kBirdFrames = "Bird_ani%d_Boat.png";
/// The animals wait this far off to the left.
constexpr float kOffStage = -1000;

// Hides the animal before the jump back, so nobody sees it leap across. The height is for the next
// pass: the dolphin first comes in at 609, later at 566.
Action goRound(float nextHeight) { return sequence(hide(), place({kOffStage, nextHeight}), show()); }

}  // namespace

void addSeaWater(Node& scene) {
  WaveGrid* waves = scene.add<WaveGrid>().run(forever(waves3D(10, 15, 10, 5, 15)));
  waves->add<Sprite>("Water_Boat.png").at(403, 562).scale(1.3f, 0.41f).opacity(180);
}

Sprite* addHoppingArrow(Node& scene, Point at) {
  return scene.add<Sprite>("common_pointer.png").at(at).scale(0.5f, 0.6f).hidden().run(forever(jumpBy(0.5f, {}, 6)));
}

SeaLife::SeaLife()
    : bird1_(addAnimal(kBirdFrames, {kOffStage, 777})),
      dolphin_(addAnimal("Dolphin_%d_Boat.png", {kOffStage, 609})),
      bird2_(addAnimal(kBirdFrames, {kOffStage, 777})) {
  audio::playMusic("Wave_sounds.mp3");
  // Each pass is shorter than its shortest interval, so passes never overlap.
  schedule(&SeaLife::bird1_move, randomInt(21, 45));
  schedule(&SeaLife::bird2_move, randomInt(21, 41));
  schedule(&SeaLife::dolphine1_move, randomInt(20, 30));
}

Sprite* SeaLife::addAnimal(const char* frames, Point at) {
  return add<Sprite>(numbered(frames, 1)).at(at).run(forever(animate(numbered(frames, 1, 3), 0.2f)));
}

void SeaLife::bird1_move() { bird1_->run(moveTo(20, {800, 786}), goRound(777)); }

void SeaLife::bird2_move() {
  // The legs take 5 + 3 + 4 + 4 + 3 = 19 seconds, under the shortest interval of 21.
  bird2_->run(moveTo(5, {32, 916}), moveTo(3, {256, 861}), moveTo(4, {446, 863}), moveTo(4, {575, 950}),
              moveTo(3, {790, 954}), goRound(916));
}

void SeaLife::dolphine1_move() { dolphin_->run(moveTo(12, {767, 649}), goRound(566)); }

}  // namespace fw
