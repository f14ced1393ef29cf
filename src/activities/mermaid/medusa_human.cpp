/*
 * Runs the shore: two hunts for four ingredients each, then the handing over of the potion. `step`
 * decides which handler a touch reaches, while the lock covers the animations in between. A find
 * goes through collect() and afterFind(), where Found_Count decides whether to hand touches back,
 * swap the strip to the second batch or end the hunt. The witch's table is then pushed on top, and
 * on return the child drags the potion to Medusa. Many delays are sums of animation lengths, so
 * the two must change together.
 */
#include "activities/mermaid/medusa_human.h"

#include "activities/mermaid/medusa_magic.h"
#include "engine/scene/director.h"

namespace fw {
namespace {

// Hints are counted from 1; this is the single one given to the constructor.
constexpr int kPotionToMedusa = 1;

// Entries 1 to 4 belong to the first batch, 5 to 8 to the second.
constexpr Numbered<Point, 8> kHidingPlaces{
    {{67, 561}, {655, 426}, {142, 720}, {688, 260}, {255, 892}, {353, 625}, {110, 207}, {570, 943}}};
/// The strip and its thumbnails wait this far below their places.
constexpr Point kStripRise{0, 500};
/// The sparkles' zigzag up the growing girl.
constexpr Point kTrail[] = {{620, 183}, {178, 291}, {536, 436}, {283, 521},
                            {471, 618}, {291, 709}, {454, 799}, {356, 866}};

Action swell(float scale, int opacity) { return spawn(fadeTo(0.25f, opacity), scaleTo(0.25f, scale)); }

}  // namespace

ScenePtr Medusa_human::createScene() { return std::make_unique<Medusa_human>(); }

// The stage.

Medusa_human::Medusa_human()
    : StepLockActivity({.screen = "MedusaHumanView", .hints = {{{400, 475}, {538, 730}}}, .pointerSpots = {}}) {
  buildShore();
  buildThumbStrip();
  buildTransformation();
  Shine_Particle = add<Particles>("HO_ToolSuccessShine.plist").parked().z(40).stopped();
  addTaskBook(Medusa_Magic::recipeBook());
  after(0.5f, [this] { ToolCome(kFirstBatch); });
}

void Medusa_human::buildShore() {
  add<Sprite>("bg_mbh.png").at(kCentre);
  // The ingredients go in before the covers so that the scenery is drawn over them.
  for (int k = 1; k <= kIngredients; ++k) {
    Object[k] = add<Sprite>(numbered("object_find_mbh_%d.png", k)).at(kHidingPlaces[k]);
  }
  for (const char* cover : {"center_mbh.png", "flower_tree_mbh.png", "left_tree_back_mbh.png", "left_tree_mbh.png"}) {
    add<Sprite>(cover).at(kCentre);
  }
  Medusa = add<Skeleton>("medusa.json").at(555, 390).scale(0.33f).timeScale(0.5f).playing("1_normal_sitting");
  logAnimations(*Medusa);
  add<Sprite>("stone_mbh.png").at(kCentre);
  add<Sprite>("up_mbh.png").at(kCentre);
}

void Medusa_human::buildThumbStrip() {
  Thumb_Panel = add<Sprite>("penal_mbh.png").anchor(0.5f, 0).at(Point{384, 0} - kStripRise);
  for (int k = 1; k <= kIngredients; ++k) {
    // Both batches share four columns: ingredients 1 and 5 get column 1 at x 150, 4 and 8 get
    // column 4 at x 600. The second batch must therefore stay below until the first has left.
    const int column = (k - 1) % kBatchSize + 1;
    Thumb[k] = add<Sprite>(numbered("thumb_ho_mbh_%d.png", k)).at(Point{150.f * column, 66} - kStripRise).scale(0.9f);
  }
  Hint_Btn = add<Sprite>("hint_mbh.png").at(705, 168).opacity(0).scale(0);
  for (Particles*& glitter : Indication_Particle) {
    glitter = add<Particles>("indication_particle_ho.plist").parked().scale(0.5f).z(25);
  }
}

void Medusa_human::buildTransformation() {
  // The same picture that the potion ends with on the witch's table, so it looks unchanged on the
  // return.
  Potion = add<Sprite>("13_banana2_magic.png").at(kCentre).hidden();
  Drop_Zone = add<DragTip>().at(551, 753);
  // With no height she can't be seen until view_end_method() grows her.
  Girl = add<Skeleton>("prinsess.json").at(384, 100).scale(0.5f, 0).timeScale(0.2f).playing("1_normal_animation");
  Transform_Particle = add<Particles>("HD_Use_Particle___pa.plist").at(620, 180).scale(2).endless().hidden();
  Drag_Tip = add<DragTip>().parked().z(20);
}

// The strip of thumbnails.

void Medusa_human::ToolCome(Batch batch) {
  // The panel and the hint button are already up. The last thumbnail starts at 0.85 s and lands at
  // 1.1 s, just before touches open.
  if (batch == kSecondBatch) {
    slideThumbs(batch, 0.1f, kStripRise);
    return unlockAfter(1.2f);
  }
  audio::play("tool_come.mp3");
  Thumb_Panel->run(backOut(moveBy(1, kStripRise)));
  slideThumbs(batch, 1, kStripRise);
  Hint_Btn->run(wait(2), swell(1.2f, 250), swell(1, 255));
  unlockAfter(2.6f);
}

void Medusa_human::ToolOut(Batch batch) {
  slideThumbs(batch, 0, -kStripRise);
  // The last thumbnail is down after 1 s, so the next four rise into empty places.
  if (batch == kFirstBatch) return after(1.1f, [this] { ToolCome(kSecondBatch); });
  Hint_Btn->run(wait(1), swell(1.2f, 100), swell(0, 0));
  Thumb_Panel->run(wait(1.5f), sound("tool_back.mp3"), backOut(moveBy(1, -kStripRise)));
  scheduleOnce(&Medusa_human::scene_change_method, 3);
}

void Medusa_human::slideThumbs(Batch batch, float delay, Point by) {
  for (int i = 0; i < kBatchSize; ++i) {
    Thumb[batch + i]->run(wait(delay + 0.25f * i), sound("ToolCome.mp3"), backOut(moveBy(0.25f, by)));
  }
}

// Touches.

void Medusa_human::touchBegan() {
  if (isLocked()) return;
  if (step == Step::FindFirstBatch) return search(kFirstBatch);
  if (step == Step::FindSecondBatch) return search(kSecondBatch);
  if (step == Step::PickPotion && isTouching(Potion)) pickPotion();
}

void Medusa_human::touchMoved() {
  if (step != Step::HoldPotion) return;
  Potion->setPosition(touchPoint);
  Drag_Tip->setPosition(touchPoint);
  // Reaching the zone is enough; the finger need not lift.
  if (Drag_Tip->overlaps(Drop_Zone)) deliverPotion();
}

void Medusa_human::touchEnded() {
  if (step != Step::HoldPotion) return;
  step = Step::PickPotion;
  Potion->run(flyHome(), offerHint(kPotionToMedusa));
}

// The search.

void Medusa_human::search(Batch batch) {
  if (isTouching(Hint_Btn)) return sparkleOver(batch);
  for (int k = batch; k < batch + kBatchSize; ++k) {
    // One find to a tap: two at once would each go on to say what comes next.
    if (isTouching(Object[k]) && Object[k]->scaleX() == 1) return collect(k);
  }
}

void Medusa_human::sparkleOver(Batch batch) {
  acceptPick();
  Hint_Btn->run(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1));
  for (int k = batch; k < batch + kBatchSize; ++k) {
    Indication_Particle[k]->setPosition(Object[k]->position());
    Indication_Particle[k]->restart();
  }
  unlockAfter(0.5f);
}

void Medusa_human::collect(int ingredient) {
  audio::play("HO_Tap_Object.mp3");
  // The ingredient rests at scale 1 again between 0.4 and 0.6 s, when a second tap would otherwise
  // count it twice.
  lock();
  // This has to come before the chain below, because afterFind() reads the count while the chain
  // is being built, not when it plays.
  ++Found_Count;
  // sparkleOver() restarts the sparkles of found ingredients too; scale 0 is what keeps this one
  // unseen.
  Indication_Particle[ingredient]->setScale(0);
  Thumb[ingredient]->setImage("thumb_ho_blank_mbh.png");
  Object[ingredient]->run(backOut(scaleTo(0.2f, 1.2f)), backOut(scaleTo(0.2f, 1)), wait(0.2f),
                          backOut(scaleTo(0.4f, 0)));
  const Action shine = [this, ingredient] {
    Shine_Particle->setPosition(Object[ingredient]->position());
    Shine_Particle->restart();
  };
  run(wait(0.5f), shine, sound("tool_complete.mp3"), wait(0.5f), afterFind());
}

// After the fourth and the eighth find touches stay locked: ToolCome() reopens them for the second
// batch, scene_change_method() for the potion.
Action Medusa_human::afterFind() {
  if (Found_Count == kBatchSize) {
    return [this] {
      step = Step::FindSecondBatch;
      ToolOut(kFirstBatch);
    };
  }
  if (Found_Count == kIngredients)
    return sequence([this] { listCall(); }, wait(0.5f), [this] { ToolOut(kSecondBatch); });
  return [this] { TouchManage(); };
}

/// Nothing comes back from the witch's table, so the shore is made ready now for the moment that it is uncovered.
void Medusa_human::scene_change_method() {
  director::push(Medusa_Magic::createScene());
  // Ticks off here what the child is about to do at the table, since that scene keeps a book of
  // its own.
  book->catchUpTo(Medusa_Magic::kTasks);
  step = Step::PickPotion;
  Potion->setVisible(true);
  OneWayHand(kPotionToMedusa);
  TouchManage();
}

// The potion.

void Medusa_human::pickPotion() {
  acceptPick();
  step = Step::HoldPotion;
  Pick_Home = Potion->position();
}

void Medusa_human::deliverPotion() {
  // Set first, so that further moves and the lifting of the finger do nothing.
  step = Step::Delivered;
  audio::play("bubble_pop.mp3");
  audio::play("jumping.mp3");
  Potion->run(wait(0.1f), jumpTo(0.4f, Drop_Zone->position(), 50), scaleTo(0.5f, 0));
  run(wait(1), praiseAt(Drop_Zone), wait(0.8f), [this] { view_end_method(); });
}

// The parts are timed to match: from 0.3 s the girl grows for 2 s, while the sparkles cover eight
// corners at 0.25 s each and the sound plays as long. The sparkles hide at 2.4 s and the finale
// starts at 2.5 s.
void Medusa_human::view_end_method() {
  Medusa->run(fadeOut(0.3f));
  Girl->after(0.3f, scaleTo(2, 0.5f));
  std::vector<Action> zigzag;
  for (const Point corner : kTrail) zigzag.push_back(moveTo(0.25f, corner));
  Transform_Particle->run(wait(0.3f), show(), sequence(std::move(zigzag)), wait(0.1f), hide());
  run(
      wait(0.3f), [this] { Magic_Sound.loop("magical_sound_1.mp3"); }, wait(2), [this] { Magic_Sound.stop(); });
  after(2.5f, [this] { ViewCompleteParticle(); });
}

}  // namespace fw
