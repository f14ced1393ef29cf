/*
 * Plays a chain of panels about a prince and a mermaid, from his waking to his leaving with a
 * bride. Most nodes are children of pictures_, which stays hidden until wakeThePrince shows it. A
 * panel sets its actions going at once, each with its own delay, and passes whiteFlash the next
 * panel, which begins by hiding what it no longer needs. The prince, horse, mermaid and girl serve
 * in several panels, so position, scale, tilt and animation carry over until a later panel sets
 * them again.
 */
#include "story/mermaid_story.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/render/particles.h"
#include "engine/render/progress_timer.h"

namespace fw {
namespace {

constexpr Point kMirrored{0, 180};
constexpr Point kHelpStart{415, 710};
// A zigzag from the bottom of the picture to the top. The emitter is built on the first point, so
// the first leg goes nowhere and it seems to wait there for 0.25 seconds.
constexpr Point kMagicTrail[] = {{603, 6},   {109, 145}, {646, 289}, {252, 448},
                                 {549, 565}, {290, 700}, {524, 822}, {355, 968}};
constexpr const char* kTearSlots[] = {"Happy_Blink1", "Happy_Blink2", "blink_1", "blink_3"};

Setup<Sprite> addPicture(Node* layer, const std::string& image, Point at = {384, 512}) {
  return layer->add<Sprite>(image).at(at).hidden();
}

// Eight legs of 0.25 make 2 seconds, the time madeUpGirl_ takes to grow in becomeAGirl. Another
// point would make the trail outlast her.
Action alongTheMagicTrail() {
  std::vector<Action> legs;
  for (Point point : kMagicTrail) legs.push_back(moveTo(0.25f, point));
  return sequence(std::move(legs));
}

}  // namespace

MermaidStory::MermaidStory() : Timeline({.holdBefore = 0.4f}), pictures_(add<Layer>().hidden()) {
  buildMorning();
  buildRiver();
  buildSea();
  buildLand();
  buildFigures();
  buildEffects();
}

void MermaidStory::buildMorning() {
  // Built from last to first so that poster 1 ends up on top: fading it uncovers poster 2, and
  // fading that uncovers poster 3.
  for (int k = posters_.size(); k >= 1; --k) {
    posters_[k] = pictures_->add<Sprite>(fmt::format("{}_poster_corvel.png", k)).at(384, 512);
  }
  bedBack_ = addPicture(pictures_, "bed_Back_poster_corvel.png");
  sleepingPrince_ = addPrince("Sleep_Br").at(384, 0).scale(-0.5f, 0.5f);
  sleepingPrince_->setTilt(kMirrored);
  bedFront_ = addPicture(pictures_, "bed_Up_poster_corvel.png");
  roads_[1] = addPicture(pictures_, "Walk_bg1_poster_corvel.png");
  // Starts 768 to the right of the first road's centre at 384, so that a shift of one screen width
  // puts it where the first one was.
  roads_[2] = addPicture(pictures_, "Walk_bg2_poster_corvel.png", {1152, 512});
}

void MermaidStory::buildRiver() {
  river_ = addPicture(pictures_, "River_poster_corvel.png");
  waveLines_ = addPicture(pictures_, "lines_poster_corvel.png", {546, 440});
  helpText_ = addPicture(pictures_, "Help_Text_poster_corvel.png", kHelpStart).scale(0);
  // This loop runs from the start and shows the text again every 1.2 seconds, so hiding the node
  // would not last. Its scale keeps it out of sight instead: fordTheRiver raises it to 1 and
  // turnToStone puts it back to 0.
  helpText_->run(forever(show(), wait(0.1f), jumpTo(1, {415, 760}, 10), wait(0.1f), hide(), place(kHelpStart)));
  sword_ = addPicture(pictures_, "prince_Item_poster_corvel.png", {666, 693});
  waterFront_ = addPicture(pictures_, "up_Water_poster_corvel.png", {384, 250}).z(5);
}

void MermaidStory::buildSea() {
  openSea_ = addPicture(pictures_, "bg1_poster_corvel.png");
  currents_[1] = addPicture(pictures_, "Flow_poster_corvel.png", {234, 703});
  currents_[2] = addPicture(pictures_, "Flow_poster_corvel.png", {224, 574}).rotation(-20);
  grotto_ = addPicture(pictures_, "Bg2_poster_corvel.png");
  bubbles_[1] = addPicture(pictures_, "Bubble_poster_corvel.png", {346, 732});
  bubbles_[2] = addPicture(pictures_, "Bubble_poster_corvel.png", {279, 710});
  light_ = addPicture(pictures_, "light_poster_corvel.png", {308, 749});
  thought_ = addPicture(pictures_, "girl_Think_poster_corvel.png", {270, 865});
}

void MermaidStory::buildLand() {
  shore_ = addPicture(pictures_, "bg_Makeup_poster_corvel.png");
  meetingRoad_ = addPicture(pictures_, "Walk_bg1_poster_corvel.png");
  lastBackdrop_ = addPicture(pictures_, "bg_back_poster_corvel.png");
  lastForeground_ = addPicture(pictures_, "bg_up_poster_corvel.png");
}

void MermaidStory::buildFigures() {
  horse_ = addFigure("Horse Run.json", "Run_with_Prince").at(-200, 300).scale(0.85f);
  prince_ = addPrince("Walk").at(400, 215).scale(-0.3f, 0.3f);
  mermaid_ = addFigure("medusa_Corvel.json", "2_normal").at(-125, 415).scale(0.35f);
  witch_ = addFigure("haloween_medusa.json", "Normal_Haloween").at(612, 312).scale(0.85f);
  bride_ = addFigure("date_Princess_co.json", "Girl_Normal").at(833, 190).scale(0.7f);
  girl_ = addFigure("Level_Girl_Spine_story.json", "Normal").at(100, 300).scale(0.35f);
  // The girl's tear slots stay transparent until watchThemLeave, where she cries.
  for (const char* slot : kTearSlots) girl_->setSlotAlpha(slot, 0);
  // Flattened to no height, so that becomeAGirl can make her rise to full size.
  madeUpGirl_ = addFigure("make_Girl_Spine.json", "Normal").at(384, -100).scale(0.85f, 0);
  madeUpGirl_->hideSlots({"Happy_Blink1", "Happy_Blink2", "Face_Dirt"});
}

// These are added to the timeline itself, not to pictures_, so showing or hiding that layer does
// not touch them.
void MermaidStory::buildEffects() {
  stoneBar_ =
      add<ProgressTimer>("prince_stone_poster_corvel.png", ProgressTimer::Fill::Upwards).at(219, 657).scale(0.91f);
  hearts_ = add<Particles>("heart_3_poster_corvel.plist").at(107, 918).endless().hidden();
  splash_ = add<Particles>("SP_Water_Splash_pa.plist").at(302, 459).endless().hidden();
  blueSplash_ = add<Particles>("blueSplashCar_pa.plist").at(384, 459).endless().hidden();
  magicTrail_ = add<Particles>("HD_Use_Particle___pa.plist").at(kMagicTrail[0]).scale(2).endless().hidden();
}

Setup<Skeleton> MermaidStory::addFigure(const std::string& file, const std::string& animation) {
  return pictures_->add<Skeleton>(file).timeScale(0.8f).playing(animation).hidden();
}

// The sleeping and the walking prince are two skeletons from the same file, and both need the same
// slots hidden.
Setup<Skeleton> MermaidStory::addPrince(const std::string& animation) {
  Setup<Skeleton> prince = addFigure("prince_corvel.json", animation);
  prince->hideSlots({"Leg_Body_1", "Leg_Body_2", "red_eye", "prince_stone", "prince_durt", "Face_Dust", "Face_Water",
                     "sitting_leg_left", "sitting_leg_right", "sitting_shadow", "Leg_Leaf_1", "Leg_Leaf_2", "Tube_1",
                     "Tube_2", "cler-red-Shape_1", "cler-red-Shape_2"});
  return prince;
}

void MermaidStory::begin() { wakeThePrince(); }

void MermaidStory::wakeThePrince() {
  pictures_->setVisible(true);
  posters_[1]->after(1, fadeOut(2));
  posters_[2]->after(3, fadeOut(2));
  bedBack_->after(6, show());
  bedFront_->after(6, show());
  // He appears with the bed at 6, a second after the second poster has faded, and changes to
  // "Normal" at 7.
  sleepingPrince_->run(wait(6), show(), wait(1), [this] { sleepingPrince_->play("Normal"); });
  loopSound("SP_Morning_start_pa.mp3", 0, 9);
  whiteFlash(9.5f, [this] { walkThroughTheJungle(); });
}

void MermaidStory::walkThroughTheJungle() {
  hideAll({bedBack_, bedFront_, sleepingPrince_, posters_[1], posters_[2], posters_[3]});
  for (Node* road : roads_) road->run(show(), wait(0.5f), moveBy(4, {-kScreenSize.width, 0}));
  // They walk on the spot while the road goes by.
  for (Node* walker : {prince_, horse_}) walker->run(show(), wait(4.5f), moveBy(2.5f, {333, 0}));
  loopSound("HorseRunning.mp3", 0.5f, 6.5f);
  whiteFlash(7.5f, [this] { fordTheRiver(); });
}

void MermaidStory::fordTheRiver() {
  hideAll({roads_[1], roads_[2]});
  showAll({river_, waveLines_, sword_, waterFront_});
  horse_->hideSlots({"tape"});
  // Puts the rider in front of the prince, yet still behind the water if the prince's z is below
  // 4, as waterFront_ has 5.
  horse_->setZ(prince_->z() + 1);
  prince_->setPosition(175, 500);
  horse_->setPosition(-200, 450);

  splash_->run(wait(1.5f), show(), moveTo(2, {475, 439}), hide());
  blueSplash_->run(wait(3.5f), show(), wait(1), hide());
  prince_->run(wait(0.5f), moveTo(3, {450, 400}), moveTo(0.5f, {450, 200}));
  // The horse reaches midstream at 3.5 and sinks until 4, just as the prince drops and blueSplash_
  // shows. It waits until 5.5 and is off to the right by 8.5, which is why the second pair of
  // sounds starts at 5.5. The cry for help follows at 10 and the mermaid at 10.5.
  horse_->run(wait(0.5f), moveTo(3, {183, 345}), sound("splash_on_water.mp3"), moveTo(0.5f, {183, 245}),
              sound("Water_Effect_pa.mp3"), sound("Ouch.mp3"), wait(1.5f), moveTo(3, {800, 450}));
  helpText_->after(10, scaleTo(0.01f, 1));
  mermaid_->run(wait(10.5f), show(), moveBy(3, {200, 0}));

  loopSound("HorseRunning.mp3", 0.5f, 3);
  loopSound("Steps_onwater_pa.mp3", 0.5f, 3);
  loopSound("HorseRunning.mp3", 5.5f, 3);
  loopSound("Steps_onwater_pa.mp3", 5.5f, 2);
  whiteFlash(14, [this] { turnToStone(); });
}

void MermaidStory::turnToStone() {
  helpText_->setScale(0);
  prince_->play("Normal");
  // Nothing resets this tilt, so it still holds when he returns in meetOnTheRoad and
  // watchThemLeave.
  prince_->setTilt(kMirrored);
  prince_->setPosition(215, 450);
  hearts_->after(3, show());
  // The bar fills from 1 to 3, and the hearts appear as it becomes full.
  stoneBar_->after(1, progressFromTo(2, 0, 100));
  whiteFlash(7, [this] { swimHome(); });
}

void MermaidStory::swimHome() {
  hideAll({hearts_, stoneBar_, prince_, river_, waveLines_, sword_, waterFront_});
  showAll({openSea_, currents_[1], currents_[2]});
  mermaid_->setPosition(933, 255);
  mermaid_->after(0.5f, moveBy(3, {-300, 0}));
  whiteFlash(5, [this] { askTheWitch(); });
}

void MermaidStory::askTheWitch() {
  hideAll({openSea_, currents_[1], currents_[2]});
  showAll({grotto_, light_, bubbles_[1], bubbles_[2], witch_});
  mermaid_->setScale(0.4f);
  mermaid_->setPosition(90, 255);
  thought_->after(1, show());
  loopSound("witchLaugh_2.mp3", 0.5f, 4.5f);
  whiteFlash(5, [this] { becomeAGirl(); });
}

void MermaidStory::becomeAGirl() {
  hideAll({grotto_, light_, bubbles_[1], bubbles_[2], witch_, mermaid_, thought_});
  showAll({shore_, madeUpGirl_});
  madeUpGirl_->after(0.5f, scaleTo(2, 0.85f));
  // The trail starts at 0.5 together with her growth and the sound; the extra 0.1 lets it rest at
  // the top before it goes.
  magicTrail_->run(wait(0.5f), show(), alongTheMagicTrail(), wait(0.1f), hide());
  loopSound("magical_sound_1.mp3", 0.5f, 2);
  whiteFlash(4, [this] { meetOnTheRoad(); });
}

void MermaidStory::meetOnTheRoad() {
  hideAll({shore_, madeUpGirl_});
  showAll({meetingRoad_, prince_, girl_});
  prince_->setPosition(633, 305);
  girl_->setPosition(150, 300);
  loopSound("SP_Morning_start_pa.mp3", 0.5f, 7.5f);
  whiteFlash(8.5f, [this] { watchThemLeave(); });
}

// The prince and the girl stay on screen from the panel before; only the scenery behind them
// changes.
void MermaidStory::watchThemLeave() {
  meetingRoad_->setVisible(false);
  showAll({lastBackdrop_, lastForeground_, bride_});
  girl_->play("Cry");
  for (const char* slot : kTearSlots) girl_->setSlotAlpha(slot, 1);
  girl_->setPosition(100, 300);
  prince_->play("Normal");
  prince_->setPosition(299, 346);

  after(1, [this] { cryingSound_ = audio::loop("girl_cry.mp3"); });
  bride_->run(wait(0.5f), moveTo(1, {632, 156}), moveBy(5, {1000, 0}));
  // Leaves at 1.5, when the bride has reached x 632, with the same distance and time as her second
  // move. The gap between them stays 333 all the way.
  prince_->after(1.5f, moveBy(5, {1000, 0}));
  // The last panel has no successor, so the screen turns white from 8.5 to 9 and the story ends
  // there, once the crying has been stopped.
  whiteScreen()->run(
      wait(8.5f), fadeIn(0.5f), [this] { audio::stop(cryingSound_); }, endStory);
}

// The id is known only when the loop starts, after the delay, so both callbacks share it through a
// pointer; a plain copy would still hold the empty id. Each call has its own, which lets two loops
// overlap, as the hooves and the steps do in the river.
void MermaidStory::loopSound(const std::string& file, float delay, float seconds) {
  const auto id = std::make_shared<audio::EffectId>();
  run(
      wait(delay), [id, file] { *id = audio::loop(file); }, wait(seconds), [id] { audio::stop(*id); });
}

}  // namespace fw
