/*
 * Runs the pointing hand, the jumping arrows and the bursts of praise as actions on nodes that are
 * made once and parked while unused. A hint places its node, waits out the delay, reports to
 * `hint_report` where it points, and then repeats its movement. Bursts share `burstAfter`, which
 * ends in `Appriciation` for the spoken word. With `kForever` a hint never reaches the steps that
 * put its node away, so the Hide methods stop the actions first and then park it.
 */
#include "frame/hint_layer.h"

#include <utility>

#include "engine/audio/audio.h"
#include "frame/hint_report.h"

namespace fw {
namespace {

constexpr const char* kHandImage = "Handpointer.png";
constexpr const char* kArrowImage = "common_pointer.png";

constexpr Numbered<const char*, 10> kPraise{{"amazing.mp3", "awesome.mp3", "perfect.mp3", "fantastic.mp3", "great.mp3",
                                             "welldone.mp3", "wonderful.mp3", "you_are_very_telented.mp3",
                                             "you_have_got_skills.mp3", "excellent.mp3"}};
// How long `Praise_Timer` stays busy after a word, which keeps the next word from talking over it.
constexpr float kPraiseSeconds = 1.6f;

/// The last praise spoken. It carries over from scene to scene, so that the child hears them all.
int app_cnt = 0;

Action vanish() { return sequence(setOpacityTo(0), place(kParked)); }

void takeAway(Node* hint) {
  // Stopped before parking, or a movement still running could carry the node away from `kParked`.
  hint->stopActions();
  hint->setPosition(kParked);
}

void jump(Node* arrow, Point at, float delay, float scale, int times, float seconds) {
  arrow->setScale(scale);
  arrow->setPosition(at);
  // The report comes after the wait, with the arrow already at its point and scale, so it gives
  // the tip as the child sees it. Each jump has no sideways or upward gain and lands where it
  // began, so the repeats do not drift.
  arrow->run(
      wait(delay), show(), [arrow] { hint_report::arrow(*arrow); }, repeat(times, jumpBy(seconds, {0, 0}, 10)), hide(),
      place(kParked));
}

}  // namespace

HintHand::HintHand() : Sprite(kHandImage) {
  setAnchor({0.5f, 0.9f});
  setScale(0);
  setOpacity(0);
  setPosition(kParked);
}

void HintHand::OneWayMove_New(Point from, Point to, float rotation, float delay, float scale, int times) {
  setPosition(from);
  setRotation(rotation);
  setScale(scale);
  bool again = false;
  // The flag lives in the lambda: the first round passes false and is told for certain, later
  // rounds pass true and are told only if the glide has changed.
  const auto tell = [this, to, again]() mutable { hint_report::glide(*this, to, std::exchange(again, true)); };
  // A round lasts 1.5 s, 1 to glide and 0.5 to fade. `place(from)` must close it, because the next
  // report and glide both start from where the hand stands.
  run(wait(delay), repeat(times, setOpacityTo(255), tell, moveTo(1, to), fadeOut(0.5f), place(from)), vanish());
}

void HintHand::TapEffect_New(Point at, float delay, float scale, int times, float rotation) {
  setPosition(at);
  setOpacity(0);
  setRotation(rotation);
  // One tap takes 0.6 s; at scale 1 it goes to 0.9 and back to 1. The first starts from whatever
  // scale the hand has, which is 0 on a new one. No `vanish` follows, so the hand stays until it
  // is hidden.
  run(
      wait(delay), setOpacityTo(255), [this] { hint_report::tap(*this); },
      repeat(times, scaleTo(0.3f, scale - 0.1f), scaleTo(0.3f, scale)));
}

void HintHand::HideHand_New() {
  stopActions();
  setOpacity(0);
  setPosition(kParked);
}

Hand_Indication::Hand_Indication() {
  // Never seen, at scale 0: it serves only as a clock, busy while its wait runs.
  Praise_Timer = add<Sprite>(kArrowImage).scale(0);
  Hand = add<HintHand>();
  for (Sprite*& round : Round1) round = add<Sprite>(kHandImage).scale(0).parked().opacity(0);
  Arrow1 = add<Sprite>(kArrowImage).anchor(0.5f, 0.9f).parked().hidden();
  for (Sprite*& arrow : Arrow2) arrow = add<Sprite>(kArrowImage).anchor(0.5f, 0).parked().hidden();
}

void Hand_Indication::OneWayMove(Point from, Point to, float delay, float rotation, float scale, int times) {
  // Each miss asks for the same hint again. Run side by side, the copies would add up and drive the hand off its path.
  if (std::exchange(lastGlide_, {from, to}) == std::pair{from, to}) Hand->stopActions();
  // Only the two end points decide whether a glide is the same; a new delay, scale or turn does
  // not make it another.
  Hand->OneWayMove_New(from, to, rotation, delay, scale, times);
}

void Hand_Indication::Blink(Point at, float delay, float rotation, float scale, int times) {
  Hand->stopActions();
  Hand->setPosition(at);
  Hand->setRotation(rotation);
  Hand->setScale(scale);
  // One blink takes 2 s, up to full opacity and down to 100, so the hand dims but does not
  // disappear between blinks.
  Hand->run(
      wait(delay), [this] { hint_report::blink(*Hand); }, repeat(times, fadeTo(1, 255), fadeTo(1, 100)), vanish());
}

void Hand_Indication::TapEffect(Point at, float delay, float rotation, float scale, int times) {
  Hand->TapEffect_New(at, delay, scale, times, rotation);
}

void Hand_Indication::HideHand() { Hand->HideHand_New(); }

void Hand_Indication::HideRound1(int index) {
  takeAway(Round1[index]);
  Round1[index]->setOpacity(0);
}

void Hand_Indication::Arrow1Indi(Point at, float delay, float scale, int times) {
  // A child may pick the same tool any number of times, and each pick asks for the arrow again. A jump left running
  // never ends, so every ask would leave one more behind.
  Arrow1->stopActions();
  jump(Arrow1, at, delay, scale, times, 0.4f);
}

void Hand_Indication::HideArrow1() {
  takeAway(Arrow1);
  Arrow1->setVisible(false);
}

void Hand_Indication::Arrow2Indi(int index, Point at, float delay, float scale, int times) {
  // Asked again for the same step, as `Arrow1Indi` is: the earlier jump would never end.
  Arrow2[index]->stopActions();
  // Undoes the zero opacity that `HideArrow2` leaves, since `jump` sets no opacity itself.
  Arrow2[index]->setOpacity(255);
  jump(Arrow2[index], at, delay, scale, times, 0.7f);
}

void Hand_Indication::HideArrow2(int index) {
  takeAway(Arrow2[index]);
  Arrow2[index]->setOpacity(0);
}

void Hand_Indication::HideAllArrow2(int count) {
  for (int index = 1; index <= count; ++index) {
    takeAway(Arrow2[index]);
    Arrow2[index]->setVisible(false);
  }
}

void Hand_Indication::Particle(const std::string& file, Point at, float delay, float scale) {
  burstAfter(1, file, at, delay, scale, "tool_complete.mp3");
}

void Hand_Indication::Full_Screen_Particle(const std::string& file, Point at, float delay, float scale) {
  burstAfter(2, file, at, delay, scale, "NB_Full_Screen.mp3");
  after(delay + 1, sound("cheer.mp3"));
}

void Hand_Indication::Particle1(const std::string& file, Point at, float delay, float scale) {
  burstAfter(3, file, at, delay, scale, "tool_complete.mp3");
}

void Hand_Indication::burstAfter(int slot, const std::string& file, Point at, float delay, float scale,
                                 const char* chime) {
  // The slot is empty before its first burst. Later the old system is left to finish its particles
  // and remove itself while a new one takes the slot.
  if (slots_[slot]) slots_[slot]->removeWhenSpent();
  slots_[slot] = add<Particles>(file).scale(scale).at(at).stopped();
  // The slot is read when the delay ends, not now. `chime` is kept as a bare pointer, so it must
  // outlive the delay, as the callers' literals do.
  after(delay, [this, slot, chime] {
    slots_[slot]->restart();
    audio::play(chime);
    Appriciation();
  });
}

void Hand_Indication::Appriciation() {
  // A word asked for too early is dropped, not queued, and the count stays where it is.
  if (Praise_Timer->isBusy()) return;
  // Steps through 1 to 10 and round again: 0 gives 1, 9 gives 10, and 10 gives 1.
  app_cnt = app_cnt % kPraise.size() + 1;
  Praise_Timer->run(wait(kPraiseSeconds));
  audio::play(kPraise[app_cnt]);
}

}  // namespace fw
