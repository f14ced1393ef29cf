/*
 * Tells the story as a chain of timed scenes over one shared set of figures. The constructor makes
 * the figures out of sight; begin() starts cloud_move(), and from there each scene leads to the
 * next, through story1(), story2() and the calendar to the numbered steps of story3(), story4()
 * and story5(), until meetAgain() ends the story. Most changes sit in the callback of a
 * whiteFlash(). Figures are reused, so a scene must undo the place, scale and visibility that
 * earlier ones left. Sounds that have to be cut short are kept in mainEffect_, secondEffect_ and
 * laughEffect_.
 */
#include "story/baby_princess_story.h"

#include "engine/core/random.h"
#include "engine/render/particles.h"

namespace fw {
namespace {

constexpr int kYearOfBirth = 2015;
// increment() stops at this year: from 2015 that is 6 ticks of 0.2 s, done in 1.2 s, before the
// calendar's flash at 2 s.
constexpr int kYearOfKidnapping = 2021;

constexpr Point kGirlInGarden{557, 391};
constexpr Point kDoorway{173, 472};
constexpr Point kStageLeft{118, 348};
constexpr Point kStageRight{558, 288};

/// Magic makes a figure grow up out of the ground, while its sparkles climb to the top of its head.
Action growUp() { return sequence(show(), scaleTo(4, 1)); }
// The 4 s match growUp(), so the sparkles and the figure finish together.
Action climbTo(Point top) { return sequence(show(), moveTo(4, top), hide()); }

// growUp() scales to 1, so a figure must be flattened beforehand for its growth to show.
void flatten(std::initializer_list<Node*> figures) {
  for (Node* figure : figures) figure->setScaleY(0);
}

}  // namespace

BabyPrincessStory::BabyPrincessStory()
    : Timeline({.fade = 0.3f, .holdAfter = 0.2f}),
      nightSky_(add<NightSky>()),
      backdrop_(addStoryNode("bg_delivery_PRSV.png")),
      year_(kYearOfBirth) {
  // At equal z later nodes are drawn over earlier ones, so the order of these calls layers the
  // picture.
  buildBirth();
  buildCalendar();
  buildKidnapping();
  buildRescue();
}

void BabyPrincessStory::buildBirth() {
  labour_ = add<Skeleton>("pain_Spine.json").at(430, -150).timeScale(0.1f).playing("animation", 1).hidden();
  happyMother_ = add<Skeleton>("Happy_Girl.json").at(130, -150).timeScale(0.1f).playing("animation", 1).hidden();
  baby_ = add<Sprite>("BAby_PRSV.png").at(459, 671).scale(0);
  // Its endless show() and hide() run from the start, so hiding it would not last; scale 0 keeps
  // it off the stage until story2().
  babyBlink_ = add<Sprite>("Blink_PRSV.png").at(466, 718).scale(0).run(forever(show(), wait(0.3f), hide(), wait(3)));
}

void BabyPrincessStory::buildCalendar() {
  calendar_ = addStoryNode("Calender_PRSV.png");
  calendarBase_ = addStoryNode("C_Base1_PRSV.png", {412, 618});
  yearLabel_ = add<Label>(std::to_string(year_), "arlrdbd.ttf", 70).at(356, 817).colour({0, 0, 0, 255}).z(2).hidden();
  // Added from last to first, so page 1 lies on top and can turn first.
  for (int page = pages_.size(); page >= 1; --page) {
    // Anchored at its top edge, a page swings as on a hinge when calenderCall() turns it.
    pages_[page] = addStoryNode("Page1_PRSV.png", {412, 975}).anchor(0.5f, 1);
  }
}

void BabyPrincessStory::buildKidnapping() {
  girl_ = addFigure("lil_Girl_play.json", "Girl_Play Flower", kGirlInGarden);
  witch_ = addFigure("haloween_Princess_kidnap.json", "Normal_Haloween", kStageLeft);
  captive_ = addFigure("kidnap_Girl.json", "kidnaped_Girl", kDoorway);
  flatten({girl_, witch_, captive_});
  girlSparkles_ = add<Particles>("buildParticle-1.plist").at(kGirlInGarden).endless().hidden();
  witchSparkles_ = add<Particles>("buildParticle-2.plist").at(kStageLeft).endless().hidden();
  doorTop_ = addStoryNode("door_up_PRSV.png", {147, 604});
  spell_ = add<Particles>("doneParticles.plist").at(257, 854).hidden();
  princess_ = addFigure("princess_pos_Cry.json", "Cry", {237, 320}).scale(0.7f);
  rose_ = addStoryNode("Rose_PRSV.png", {561, 417});
}

void BabyPrincessStory::buildRescue() {
  magicWall_ = addStoryNode("magic_wall_PRSV.png", {24, 345});
  wallSparkles_ = add<Particles>("magic_wall_particle.plist").at(52, 586).hidden();
  flyingDragon_ = addFigure("dragon_.json", "fly", {1767, 136}).scale(0.6f);
  flyingDragon_->hideSlots({"chain"});
  injuredDragon_ = addFigure("injured.json", "damage", {361, 315});
  injuredDragon_->hideSlots({"wing_1", "horn_2", "Cream_use"});
  fire_ = add<Particles>("person_on_fire_Particle.plist").at(131, 607).hidden();
}

Setup<Skeleton> BabyPrincessStory::addFigure(const std::string& file, const std::string& animation, Point at) {
  return add<Skeleton>(file).at(at).timeScale(0.5f).playing(animation).hidden();
}

void BabyPrincessStory::begin() { scheduleOnce(&BabyPrincessStory::cloud_move, 0.1f); }

void BabyPrincessStory::cloud_move() {
  nightSky_->open();
  // The flash begins at 7.5 s and fades for 0.5 s, so the white is full at 8 s, when the sky
  // closes.
  whiteFlash(7.5f, Flash{.fade = 0.5f, .holdAfter = 0.2f});
  after(8, [this] {
    nightSky_->close();
    scheduleOnce(&BabyPrincessStory::story1, 0.1f);
  });
}

// The princess waits in bed for her baby.
void BabyPrincessStory::story1() {
  showBackdrop("bg_delivery_PRSV.png");
  labour_->setVisible(true);
  after(2, [this] { mainEffect_ = audio::play("girl_cry_quenna.mp3"); });
  whiteFlash(11, [this] {
    audio::stop(mainEffect_);
    scheduleOnce(&BabyPrincessStory::story2, 0);
  });
}

// She holds her newborn in the nursery.
void BabyPrincessStory::story2() {
  showBackdrop("Care_Story_bg_PRSV.png");
  labour_->setVisible(false);
  happyMother_->setVisible(true);
  baby_->setScale(1);
  babyBlink_->setScale(1);
  after(2, [this] { mainEffect_ = audio::loop("baby_comfort12.mp3"); });
  whiteFlash(15, [this] {
    audio::stop(mainEffect_);
    scheduleOnce(&BabyPrincessStory::calenderCall, 0.1f);
    schedule(&BabyPrincessStory::increment, 0.2f);
  });
}

// Six years fly by.
void BabyPrincessStory::calenderCall() {
  showAll({calendar_, calendarBase_, yearLabel_});
  happyMother_->setVisible(false);
  // Page n starts at 0.2 x n s and takes 0.5 s, so neighbours overlap: page 2 starts at 0.4 s
  // while page 1 turns until 0.7 s.
  for (int page = 1; page <= pages_.size(); ++page) {
    pages_[page]->run(wait(0.2f * page), show(), sound("pageturn_quenna.mp3"),
                      spawn(rotateBy3D(0.5f, -180, 0, 0), scaleTo(0.5f, 0.5f, 1)), hide());
  }
  whiteFlash(2, [this] { story3(1); });
}

void BabyPrincessStory::increment() {
  yearLabel_->setText(std::to_string(++year_));
  if (year_ >= kYearOfKidnapping) unschedule(&BabyPrincessStory::increment);
}

void BabyPrincessStory::story3(int step) {
  hideAll({calendar_, calendarBase_, yearLabel_, happyMother_});
  baby_->setScale(0);
  babyBlink_->setScale(0);
  if (step == 1) playInTheGarden();
  if (step == 2) arriveAtTheWitchsDoor();
  if (step == 3) findTheRose();
}

void BabyPrincessStory::story4(int step) {
  if (step == 1) flyIntoTheWall();
  if (step == 2) nurseTheDragon();
}

void BabyPrincessStory::story5(int step) {
  if (step == 1) faceTheWitch();
  if (step == 2) meetAgain();
}

// The girl grows from 0 to 4 s, the witch from 5 to 9 s, the spell flies from 9 to 11 s and the
// flash comes at 12 s. The girl's loop is stopped at 4 s, before the witch's loop takes over
// mainEffect_ at 5 s.
void BabyPrincessStory::playInTheGarden() {
  showBackdrop("g_bg1_PRSV.png");
  mainEffect_ = audio::loop("mini_particles.mp3");
  girl_->run(growUp(), [this] { stopThreeEffects(); });
  girlSparkles_->run(climbTo({553, 775}));
  bringInTheWitch();
  whiteFlash(12, [this] { story3(2); });
}

void BabyPrincessStory::bringInTheWitch() {
  witch_->run(
      wait(5), [this] { mainEffect_ = audio::loop("mini_particles.mp3"); }, growUp(),
      [this] {
        stopThreeEffects();
        witchLaughs();
        witch_->play("power_Haloween");
      });
  witchSparkles_->run(wait(5), climbTo({131, 948}));
  spell_->run(wait(9), sound("magical_sound_4.mp3"), show(), moveTo(2, {551, 770}), hide(), [this] {
    // At 11 s the spell has arrived: the playing girl vanishes and the captive figure takes her
    // exact place at full size.
    flatten({girl_});
    captive_->setVisible(true);
    captive_->setScale(1);
    captive_->setPosition(girl_->position());
  });
}

void BabyPrincessStory::arriveAtTheWitchsDoor() {
  // This takes the captive from full size in the garden to flat, hidden and at the door. The 0.5 s
  // waits below leave it time to run before growUp() starts.
  backdrop_->run([this] {
    flatten({witch_, girl_, captive_});
    captive_->setPosition(kDoorway);
    captive_->setVisible(false);
    showBackdrop("g_bg2_PRSV.png");
    doorTop_->setVisible(true);
  });
  girlCriesAndWitchLaughs();
  captive_->run(wait(0.5f), sound("mini_particles.mp3"), growUp());
  girlSparkles_->run(place(kDoorway), wait(0.5f), climbTo({180, 738}));

  witch_->hideSlots({"Ellipse 1"});
  witch_->play("Normal_Haloween");
  witch_->run(place(kStageRight), wait(0.5f), growUp());
  witchSparkles_->run(place(kStageRight), wait(0.5f), climbTo({573, 888}));
  whiteFlash(9.5f, [this] {
    stopThreeEffects();
    story3(3);
  });
}

void BabyPrincessStory::findTheRose() {
  backdrop_->run([this] {
    flatten({witch_, captive_});
    showBackdrop("g_bg1_PRSV.png");
    doorTop_->setVisible(false);
    showAll({princess_, rose_});
  });
  after(1, [this] { mainEffect_ = audio::play("girl_cry_quenna.mp3"); });
  whiteFlash(17, [this] {
    audio::stop(mainEffect_);
    story4(1);
  });
}

void BabyPrincessStory::flyIntoTheWall() {
  showBackdrop("sky_Exproting_PRSV.png");
  hideAll({captive_, princess_, rose_});
  showAll({magicWall_, wallSparkles_});
  audio::play("dragonSound.mp3");
  audio::play("dragonFly.mp3");
  // 4 s of flight and 3 s of fall fill the 7 s to the flash; the scream at 5 s comes 1 s after the
  // crash.
  flyingDragon_->run(show(), moveTo(4, {515, 148}), sound("accident_2.mp3"), moveTo(3, {441, -338}), hide());
  after(5, sound("women_Screming_2.mp3"));
  whiteFlash(7, [this] { story4(2); });
}

void BabyPrincessStory::nurseTheDragon() {
  hideAll({magicWall_, wallSparkles_});
  showBackdrop("ground_PRSV.png");
  injuredDragon_->run(show());
  whiteFlash(7, [this] { story5(1); });
}

void BabyPrincessStory::faceTheWitch() {
  showBackdrop("g_bg2_PRSV.png");
  injuredDragon_->setVisible(false);
  showAll({doorTop_, captive_, princess_});

  // findTheRose() flattened both the captive and the witch. The witch was not hidden since, so her
  // scale alone brings her back; the captive was hidden too and needs the showAll() above as well.
  captive_->setScaleY(1);
  captive_->setPosition(kDoorway);

  // doorTop_ was added after her and would cover her. castTheRescueSpell() builds on this z, so it
  // has to come later.
  witch_->setZ(doorTop_->z() + 1);
  witch_->setScaleY(1);
  witch_->setPosition(kStageLeft);

  princess_->restart("atteck_anim");
  princess_->hideSlots({"Drop1", "Drop2"});
  princess_->setPosition(kStageRight);

  girlCriesAndWitchLaughs();
  castTheRescueSpell();
  whiteFlash(14, [this] { story5(2); });
}

void BabyPrincessStory::castTheRescueSpell() {
  spell_->setZ(witch_->z() + 1);
  spell_->setPosition(392, 751);
  // The spell sets off at 8 s, when the tracked sounds stop, and lands at 10 s, when the fire
  // starts; 4 s remain to the flash at 14 s.
  spell_->run(
      wait(8), show(), [this] { stopThreeEffects(); }, sound("magical_sound_4.mp3"), moveTo(2, {144, 665}), hide(),
      [this] {
        fire_->setZ(witch_->z() + 1);
        fire_->setVisible(true);
        audio::play("women_Screming_2.mp3");
      });
}

void BabyPrincessStory::meetAgain() {
  hideAll({captive_, witch_, fire_, doorTop_});
  // The garden girl takes over from captive_ here. She was last flattened, so she needs
  // setScale(1) as well as setVisible(true).
  girl_->hideSlots({"Shadow", "Rose"});
  girl_->setScale(1);
  girl_->setPosition(197, 373);
  girl_->setVisible(true);
  audio::play("girl_laugh_v.mp3");
  run(wait(1.5f), sound("girl_laugh_v.mp3"), wait(2), [] { endStory(); });
}

void BabyPrincessStory::showBackdrop(const std::string& image) {
  backdrop_->setImage(image);
  backdrop_->setVisible(true);
}

void BabyPrincessStory::witchLaughs() { laughEffect_ = audio::play(numbered("witchLaugh_%d.mp3", randomInt(1, 3))); }

void BabyPrincessStory::girlCriesAndWitchLaughs() {
  secondEffect_ = audio::play("babyCry_5year.mp3");
  witchLaughs();
  // A caller that silences the scene must do so after these 5 s, or this laugh starts afterwards;
  // arriveAtTheWitchsDoor() does it at 9.5 s and castTheRescueSpell() at 8 s.
  after(5, [this] { witchLaughs(); });
}

void BabyPrincessStory::stopThreeEffects() const {
  for (const audio::EffectId effect : {mainEffect_, secondEffect_, laughEffect_}) audio::stop(effect);
}

}  // namespace fw
