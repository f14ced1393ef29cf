/*
 * Plays a chain of picture panels, from a night sky to a dragon's attack on a garden. The
 * constructor builds the nodes up front and begin starts the first panel. A panel shows its nodes,
 * sets timed actions going and gives whiteFlash a callback that starts the next panel and clears
 * away its own nodes and sounds. The new panel starts before the old one is hidden, so a node in
 * that hideAll list must not be one the new panel needs on screen at once. Delays within a panel
 * count from its start and have to be changed together.
 */
#include "story/castle_garden_story.h"

#include "engine/core/random.h"
#include "engine/render/particles.h"

namespace fw {
namespace {

struct Fire {
  Point at;
  float scale;
};
// Counted from 1 to match fires_; the fourth fire is drawn at 0.6 of the others' size.
const Numbered<Fire, 4> kFires{{{{535, 204}, 1}, {{697, 411}, 1}, {{542, 647}, 1}, {{421, 337}, 0.6f}}};

constexpr int kRoadTiles = 5;
constexpr Point kTrap{531, 315};
/// Seconds into the race: the trap opens, and then the wreck takes the carriage's place behind a white flash.
constexpr float kTrapOpens = 9;
constexpr float kCrash = 10;

}  // namespace

CastleGardenStory::CastleGardenStory() : Timeline({.holdAfter = 0.2f}), night_(add<NightSky>()) {
  buildBackdrops();
  buildCoachYard();
  buildSickroom();
  buildFires();
  buildFigures();
  buildRoad();
  wind_.build(*this);
  buildCrash();
}

void CastleGardenStory::buildBackdrops() {
  deerBackdrop_ = addStoryNode("deer_view_bg.png");
  gardenBackdrop_ = addStoryNode("garden_Story_bg_Story.png");
  repairBackdrop_ = addStoryNode("Baggi_Repair_Story_bg_Story.png");
}

void CastleGardenStory::buildCoachYard() {
  carriageShadow_ = addStoryNode("Shadow_Baggi_Story.png", {496.8f, 254.2f});
  standingCarriage_ = addStoryNode("Baggi_1_Story.png", {470, 585});
  wheel_ = addStoryNode("Baggi_3_Story.png", {321, 486}).run(forever(rotateBy(16, 360)));
  lightning_ = add<Sprite>("light_Story_bg_Story.png").at(376.8f, 521).opacity(0);
  rain_ = add<Particles>("rain_quenna.plist").at(376.4f, 1065).scale(1.2f, 1).endless().hidden();
}

void CastleGardenStory::buildSickroom() {
  backIllustration_ = addStoryNode("back_Story_ill_Story.png", {385, 519});
  // Added between the back and front pictures. None of the three is given a z, so keep this order
  // of building.
  cryingPrincess_ = addFigure("Story_1.json", 0.15f).at(386, 9).hidden();
  frontIllustration_ = addStoryNode("up_Story_ill_Story.png", {385, 510});
}

void CastleGardenStory::buildFires() {
  for (int k = 1; k <= fires_.size(); ++k) {
    fires_[k] = add<Particles>("fire_fixit.plist").at(kFires[k].at).scale(kFires[k].scale).z(1).endless().hidden();
  }
}

void CastleGardenStory::buildFigures() {
  girlInTheWoods_ = addFigure("Deer_Girl_Spine.json", 0.95f).at(-873, 0);
  deer_ = addFigure("Deer_St_Cr.json", 0.2f).at(439, 0).hidden();
  girlInTheGarden_ = addFigure("Deer_Girl_Spine.json", 1.1f).at(-781, 0).scale(0.8f).hidden();
  // Not hidden, only parked at y 1871, far above the picture, so burnTheGarden can fly it in
  // without a showAll.
  dragon_ = addFigure("Dragon_St.json", 1.35f).at(765, 1871).z(3);
  // A child of the dragon, so its position is relative to the dragon and the flames follow its
  // flight.
  dragonFire_ = dragon_->add<Particles>("Dragon_fireplist.plist").at(-36.6f, 122).endless().hidden();
}

void CastleGardenStory::buildRoad() {
  road_ = add<Layer>().hidden();
  float x = 384;
  for (int k = 1; k <= kRoadTiles; ++k) {
    Sprite* tile = road_->add<Sprite>("Horse_Accident__bg_Story.png").at(x, 512);
    // Even tiles are mirrored, so neighbours meet at the same edge of the picture. If a tile were
    // 1000 wide, the centres would be 384, 1384, 2384 and so on.
    tile->setFlippedX(k % 2 == 0);
    x += tile->size().width;
  }
}

void CastleGardenStory::buildCrash() {
  dirt_ = addStoryNode("dirt_Story.png", kTrap);
  grass_ = addStoryNode("Grass-horse.png", kTrap);
  fallenHorse_ = addStoryNode("Horse_horse.png", {632, 428}).z(2);
  horseBlink_ = addStoryNode("blnk-horse.png", {643, 539});
  wreckedCarriage_ = addStoryNode("Carriage_horse.png", {268, 577}).z(2);
  racingCarriage_ = addFigure("Carriage Run.json", 1, "Run_animation").at(281, 312).scale(0.65f).hidden();
}

Setup<Skeleton> CastleGardenStory::addFigure(const std::string& file, float timeScale, const std::string& animation) {
  return add<Skeleton>(file).timeScale(timeScale).playing(animation, 1);
}

void CastleGardenStory::begin() { openTheNight(); }

void CastleGardenStory::openTheNight() {
  night_->open();
  whiteFlash(4, [this] {
    cryInBed();
    night_->close();
  });
}

void CastleGardenStory::cryInBed() {
  showAll({backIllustration_, frontIllustration_, cryingPrincess_});
  const audio::EffectId crying = audio::loop("girl_cry_quenna.mp3");
  whiteFlash(4.5f, [this, crying] {
    rainOnTheCarriage();
    audio::stop(crying);
    hideAll({backIllustration_, frontIllustration_, cryingPrincess_});
  });
}

void CastleGardenStory::rainOnTheCarriage() {
  showAll({repairBackdrop_, carriageShadow_, standingCarriage_, lightning_, rain_, wheel_});
  const audio::EffectId creaking = audio::loop("wheel_1.mp3");
  const audio::EffectId raining = audio::loop("rain-trim.mp3");
  audio::play("thunder_sound_quenna.mp3");

  // The inner run is a separate action, so the loop keeps its 3 second beat: the shadow comes up
  // at 3 and 6 and goes 0.8 later. The lightning keeps the same beat, as four flashes of 0.2 also
  // take 0.8.
  carriageShadow_->run(forever(wait(3), [this] { carriageShadow_->run(show(), wait(0.8f), hide()); }));
  lightning_->run(forever(wait(3), [this] { lightning_->run(repeat(4, show(), fadeIn(0.1f), fadeOut(0.1f))); }));
  run(wait(1), sound("frog.mp3"), wait(2.8f), sound("thunder_sound_quenna.mp3"), wait(0.8f), sound("frog.mp3"));

  whiteFlash(8.5f, [this, creaking, raining] {
    findTheDeer();
    audio::stop(creaking);
    audio::stop(raining);
    // These loops have no end. Left running, the shadow's next show would bring it back on top of
    // a later panel, even after hideAll.
    carriageShadow_->stopActions();
    lightning_->stopActions();
    hideAll({carriageShadow_, standingCarriage_, lightning_, wheel_, rain_, repairBackdrop_});
  });
}

void CastleGardenStory::findTheDeer() {
  showAll({deerBackdrop_, girlInTheWoods_, deer_});
  const audio::EffectId bleating = audio::loop("Deer Roar.mp3");
  girlInTheWoods_->run(moveTo(2, {127, 0}), moveTo(3, {243, 148}));
  whiteFlash(7.8f, [this, bleating] {
    raceThroughTheJungle();
    hideAll({deerBackdrop_, girlInTheWoods_, deer_});
    audio::stop(bleating);
  });
}

void CastleGardenStory::raceThroughTheJungle() {
  showAll({road_, racingCarriage_});
  // Kept in members, not captured like the other panels' sounds, because the two end at different
  // times: the cart soon after the crash, the wind in clearTheRoad.
  cartSound_ = audio::loop("horsecart_quenna_new.mp3");
  windSound_ = audio::loop("air_blow_fast.mp3");
  wind_.blow();
  // The road slides 300 units a second and stops at the very moment of the crash.
  road_->run(moveBy(kCrash, {-3000, 0}));
  fallIntoTheTrap();

  whiteFlash(kCrash - 0.5f);
  after(kCrash + 0.7f, [this] {
    audio::stop(cartSound_);
    whiteFlash(7.5f, [this] {
      burnTheGarden();
      clearTheRoad();
    });
  });
}

void CastleGardenStory::fallIntoTheTrap() {
  dirt_->run(wait(kTrapOpens), show(), sound("horse_Sound.mp3"), sound("break_baggi.mp3"));
  grass_->run(wait(kTrapOpens), show(), wait(1), hide());
  fallenHorse_->run(wait(kCrash), show(), sound("girl_ahh.mp3"), [this] {
    // Drawn once, when the horse appears, so the loop repeats the same two lengths. With 3 and 2,
    // the blink picture is away for 3 seconds and up for 2.
    const auto open = static_cast<float>(randomInt(2, 4));
    const auto shut = static_cast<float>(randomInt(2, 4));
    horseBlink_->run(forever(wait(open), show(), wait(shut), hide()));
  });
  wreckedCarriage_->after(kCrash, show());
  racingCarriage_->after(kCrash, hide());
  girlInTheWoods_->setZ(1);
  // She is moved and shrunk while hidden. The 0.1 for scaling comes before the wait, so she
  // appears at 10.1, just after the wreck.
  girlInTheWoods_->run(hide(), place({592, 454}), scaleTo(0.1f, 0.6f), wait(kCrash), show());
}

void CastleGardenStory::clearTheRoad() {
  audio::stop(windSound_);
  wind_.calm();
  horseBlink_->stopActions();
  hideAll({road_, girlInTheWoods_, fallenHorse_, horseBlink_, wreckedCarriage_, dirt_});
}

void CastleGardenStory::burnTheGarden() {
  showAll({gardenBackdrop_, girlInTheGarden_, fires_[1], fires_[2], fires_[3], fires_[4]});
  const audio::EffectId wingbeats = audio::loop("dragon_fly.mp3");

  // The flight takes 8.8 seconds. The flames start at 0.8, when the first leg ends, and burn again
  // from 3.8 and 6.8, the last burst ending at 8.8 with the flight. Both are over well before the
  // flash at 12.
  dragon_->run(moveTo(0.8f, {697, 806}), moveTo(2, {375, 758}), moveTo(2, {619, 545}), moveTo(2, {599, 213}),
               moveTo(2, {591, 725}));
  dragonFire_->run(wait(0.8f), repeat(3, sound("dragon_fire.mp3"), show(), wait(2), hide(), wait(1)));
  girlInTheGarden_->setPosition(152, 251);
  girlInTheGarden_->run(wait(1), repeat(3, sound("girl_scream_quenna.mp3"), wait(2)));

  whiteFlash(12, [wingbeats] {
    audio::stop(wingbeats);
    endStory();
  });
}

}  // namespace fw
