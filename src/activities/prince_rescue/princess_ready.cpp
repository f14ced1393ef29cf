/*
 * Leads the child through nine tools that free the princess, wash her and make her up. The tray
 * brings the tools in sets of three, and only the one in `due` can be picked. A touch puts it in
 * `held`, each move passes control to that tool's handler, and letting go sends it home, unless a
 * handler has cleared `held` and plays out its own ending. When a tool's work is done, finishTool
 * ticks the task, clears workCount and moves `due` on. Many steps are joined only by matching
 * delays, so a changed duration may need another changed with it.
 */
#include "activities/prince_rescue/princess_ready.h"

#include <utility>

#include "activities/kit/star_finale.h"
#include "activities/prince_rescue/living_sea.h"
#include "engine/core/random.h"
#include "frame/hint_report.h"

namespace fw {
namespace {

struct ToolLook {
  const char* icon;
  /// With "%d" if it has two frames.
  const char* inHand;
  Point anchor{0.5f, 0.5f};
  /// From the finger to its working end.
  Point tip{};
  const char* loop = nullptr;
};
// Looked up by tool number, so the rows must keep the order of the Tool values.
constexpr Numbered<ToolLook, 9> kTools{{
    {"Scissor_princess.png", "Scissor_Use_%d_princess.png", {0.7f, 0.3f}, {-50, 50}, "scissors-cutting.mp3"},
    {"Placker_thumb_Princess.png", "Placker_Use_1_princess.png", {0.5f, 0.5f}, {-20, 30}},
    {"Bandage_thumb_princess.png", "Bandage_Use_princess.png"},
    {"Comb_Thumb_princess.png", "Comb_Use_princess.png", {0.7f, 0.3f}, {}, "comb.mp3"},
    {"Water_S_Thumb_Princess.png", "Water_S_Use_%d_princess.png", {0.5f, 0.3f}, {-30, 60}, "spray.mp3"},
    {"Towel_Use_princess.png", "Towel_Thumb_princess.png", {0.5f, 0.5f}, {}, "DT_cotton_rub.mp3"},
    {"Face_Mask_Thumb_princess.png", "Brush_Use_princess.png", {0.7f, 0.3f}, {-30, 20}, "rubbing_cream copy.mp3"},
    {"Lipstick_Thumb_princess.png", "Lipstick_Use_princess.png"},
    {"Parfume_thumb_princess.png", "Parfume_Use_%d_princess.png"},
}};

constexpr int kSetSize = 3;
constexpr Point kTrayPoints[kSetSize] = {{175, 106}, {417, 109}, {632, 113}};
constexpr Point kHintStarts[kSetSize] = {{185, 172}, {440, 185}, {643, 195}};
constexpr Point kBelowScreen{0, -1000};
/// The bandage has none: arrows mark its places.
constexpr Numbered<Point, 9> kHintEnds{
    {{337, 698}, {265, 771}, {}, {251, 673}, {352, 726}, {352, 726}, {352, 726}, {356, 712}, {290, 629}}};
constexpr Point kSecondWebHint{409, 856};
/// The plucker's hint points at this fish.
constexpr int kHintedFish = 3;

struct WebCut {
  Point arrow;
  Point from;
  Point to;
};
constexpr Numbered<WebCut, 2> kWebCuts{{{{339, 683}, {423, 603}, {283, 677}}, {{381, 808}, {499, 693}, {313, 779}}}};

// The plucker grips at `grip` and pulls to `pullTo`; the fish then drops into the sea from
// `fallFrom`.
struct CaughtFish {
  Point at;
  Point grip;
  Point pullTo;
  Point fallFrom;
};
constexpr Numbered<CaughtFish, 5> kFish{{{{315, 842}, {345, 800}, {380, 767}, {364, 799}},
                                         {{424, 730}, {449, 685}, {475, 666}, {463, 702}},
                                         {{263, 707}, {283, 663}, {305, 637}, {297, 662}},
                                         {{219, 567}, {243, 525}, {262, 487}, {247, 528}},
                                         {{179, 653}, {205, 619}, {231, 585}, {220, 621}}}};

struct Cut {
  const char* image;
  Point at;
  Point arrow;
  const char* bandageSlot;
};
constexpr Numbered<Cut, 2> kCuts{{{"Cut_Left_princess.png", {143, 484}, {141, 518}, "Left_Bandage"},
                                  {"Cut_Right_princess.png", {535, 582}, {533, 628}, "Right_Bandage"}}};

constexpr Point kFace{345, 724};
constexpr Rect kLips{355, 696, 50, 50};
constexpr Point kPerfumeSpot{279, 648};
constexpr Point kPerfumeNozzle{-30, 20};
constexpr Point kHairPraise{248, 674};
constexpr Point kFacePraise{356, 694};

// Rub counts.
constexpr int kCombed = 245;
constexpr int kRinsed = 254;
constexpr int kDry = 10;
constexpr int kMaskShows = 80;
constexpr int kMasked = 245;

/// Her sway and blink.
constexpr int kSwayTrack = 1;

constexpr const char* kTraySound = "ToolCome.mp3";
constexpr const char* kSplashSound = "water_splash_window.mp3";
constexpr const char* kContentSound = "girl_hmmmmmm.mp3";

// Tools count from 1 and share three places. Tool 5 gives (5 - 1) % 3 = 1, the middle place.
Point trayPoint(int tool) { return kTrayPoints[(tool - 1) % kSetSize]; }

void randomSound() {
  constexpr Numbered<const char*, 10> kVoices{
      {"awesome.mp3", "beautiful.mp3", "perfect.mp3", "fantastic.mp3", "great.mp3", "welldone.mp3", "wonderful.mp3",
       "you_are_very_telented.mp3", "you_have_got_skills.mp3", "excellent.mp3"}};
  audio::play(kVoices[randomInt(1, kVoices.size())]);
}

/// A tool that has found its target snaps to `at` and hops for joy.
Action hopAt(Node* tool, Point at) {
  // The move and both sounds happen as soon as hopAt is called, not when the returned action runs.
  // So it belongs first in a sequence, built at the moment of the hit.
  tool->setPosition(at);
  audio::play("bubble_pop.mp3");
  audio::play("jumping.mp3");
  return jumpBy(0.5f, {}, 100);
}

// The fall is relative, so it starts from wherever the node is when its turn comes.
Action fallIntoSea(float seconds, Point by) { return sequence(moveBy(seconds, by), sound(kSplashSound), hide()); }

/// Shows an arrow over what is to be done, and tells where it points.
void showArrow(Sprite* arrow) {
  arrow->setVisible(true);
  hint_report::arrow(*arrow);
}

void beckon(Node* icon) {
  settle(icon);
  icon->run(forever(jellySquash()));
}

}  // namespace

ScenePtr Princess_ready::createScene() { return std::make_unique<Princess_ready>(); }

// The stage.

Princess_ready::Princess_ready() : Activity({.screen = "PrincessReadyView"}) {
  // The order of these calls is the drawing order: the wave goes over the princess, and the
  // markers come last.
  add<Sprite>("BG_princess.png").at(kCentre);
  addSeaWater(*this);
  add<SeaLife>();
  buildPrincess();
  add<Sprite>("Water_Wave_princess.png").at(385, 164);
  buildTools();
  for (int k = 1; k <= armCut.size(); ++k) armCut[k] = add<Sprite>(kCuts[k].image).at(kCuts[k].at);
  // There is one tick for each tool, as finishTool calls listCall once for each.
  addTaskBook(
      {.page = "Princess_Ready_VIew_Book.png",
       .ticks =
           {{365, 733}, {367, 649}, {368, 566}, {368, 484}, {368, 400}, {367, 320}, {370, 239}, {370, 159}, {555, 729}},
       .replaySparkle = kPraise});
  buildMarkers();
  scheduleOnce(&Princess_ready::ToolCome, 0.1f);
}

void Princess_ready::buildPrincess() {
  mermaid = add<Skeleton>("Mermaid.json").at(279, -130).timeScale(0.7f).playing("Normal", kSwayTrack);
  mermaid->hideSlots({"Face_Mask", "Face_Net", "Face_Water", "Left_Bandage", "Right_Bandage"});
  for (int k = 1; k <= fish.size(); ++k) {
    fish[k] =
        add<Sprite>(numbered(kSeaFishImage, k)).at(kFish[k].at).run(forever(rotateTo(0.8f, -3), rotateTo(0.8f, 3)));
  }
  const auto addWeb = [this](int number, Point at) -> Sprite* {
    return add<Sprite>(numbered("Web_Use_%d_princess.png", number)).at(at).rotation(-20);
  };
  // The first index is the cut that frees the piece, the second the order in which the two pieces
  // fall. They are added in drawing order instead, which is why [1][2] comes first.
  web[1][2] = addWeb(2, {302, 715});
  web[1][1] = addWeb(3, {291, 685});
  web[2][1] = addWeb(4, {291, 688});
  web[2][2] = addWeb(5, {291, 683});
  dustOverlay = add<Sprite>("Face_Dust_princess.png").at(kFace);
  waterOverlay = add<Sprite>("Water_princess.png").at(kFace).opacity(0);
  maskOverlay = add<Sprite>("Face_Mask_princess.png").at(kFace).opacity(0).hidden();
}

void Princess_ready::buildTools() {
  // All slots are added in a loop of their own, so that every icon and tool is drawn above them.
  for (int t = Scissors; t <= Perfume; ++t) traySlot[t] = add<Sprite>("Button_Boat.png").at(trayPoint(t)).hidden();
  perfumeParticle = add<Particles>("toolParticle_5.plist").at(411, 542).scale(0.3f).endless().hidden();
  for (int t = Scissors; t <= Perfume; ++t) {
    const ToolLook& look = kTools[t];
    // Icons start dimmed and below the screen. ToolCome moves them up, but only offer makes one
    // live.
    toolIcon[t] = add<Sprite>(look.icon).at(trayPoint(t) + kBelowScreen).opacity(kBusy);
    inHandTool[t] = add<Sprite>(numbered(look.inHand, 1)).at(-1000, 777).anchor(look.anchor.x, look.anchor.y);
  }
  // As children of the tool, the particles and the held fish follow it without further code, at
  // positions counted from the tool itself.
  hairParticle =
      inHandTool[Comb]->add<Particles>("hairFall.plist").at(34.3f, 66.6f).z(-1).scale(0.7f, 0.6f).endless().hidden();
  sprayParticle = inHandTool[Spray]->add<Particles>("Quenna_spray.plist").at(3.5f, 105.4f).endless().hidden();
  for (int k = 1; k <= heldFish.size(); ++k) {
    heldFish[k] = inHandTool[Plucker]->add<Sprite>(numbered(kSeaFishImage, k)).at(40.3f, 76.4f).hidden();
  }
  // Added after the fish, so that a held fish is drawn between the plucker's two parts.
  inHandTool[Plucker]->add<Sprite>("Placker_Use_2_princess.png").at(48.7f, 52.1f);
}

void Princess_ready::buildMarkers() {
  // These two arrows are used three times: for the web cuts, then for the cuts on her arms, and
  // the first one again for the perfume.
  for (int k = 1; k <= targetArrow.size(); ++k) targetArrow[k] = addHoppingArrow(*this, kWebCuts[k].arrow);
  // Both the area to be combed and the node on which rubOn keeps the count.
  hairZone = add<DragTip>().at(227, 624).scale(6).opacity(0);
  dragTip = add<DragTip>().at(523, 563).scale(2);
}

// The tray.

/// Brings in the set that begins with the due tool.
void Princess_ready::ToolCome() {
  // `due` must be the first tool of its set here: 4 brings in 4, 5 and 6. The flight takes one
  // second, and only then is the due tool offered.
  for (int t = due; t < due + kSetSize; ++t) toolIcon[t]->run(backIn(moveTo(1, trayPoint(t))));
  if (due == Scissors) targetArrow[1]->after(1.1f, [this] { showArrow(targetArrow[1]); });
  run(wait(1), sound(kTraySound), [this] { offer(due); });
  hint(due, 1.1f);
}

/// Takes out the set before the due tool's.
void Princess_ready::ToolOut() {
  // finishTool has already moved `due` on. After tool 3 it is 4, so 4 - 3 = 1 takes out tools 1 to
  // 3. They need one second to leave, and the next set starts after 1.5.
  dropSet(static_cast<Tool>(due - kSetSize));
  after(1, sound(kTraySound));
  scheduleOnce(&Princess_ready::ToolCome, 1.5f);
}

void Princess_ready::dropSet(Tool first) {
  for (int t = first; t < first + kSetSize; ++t) {
    toolIcon[t]->run(backIn(moveBy(1, kBelowScreen)));
    traySlot[t]->run(hide(), place(kParked));
  }
}

void Princess_ready::offer(Tool tool) {
  toolIcon[tool]->setOpacity(kLive);
  beckon(toolIcon[tool]);
}

/// Ticks the tool's task, and goes on to the next tool or the next set.
void Princess_ready::finishTool(Tool tool) {
  toolIcon[tool]->setOpacity(kDone);
  settle(toolIcon[tool]);
  listCall();
  // The next tool's handler counts from zero, so this must come before it is offered.
  workCount = 0;
  // Perfume is the last tool. Returning here keeps `due` from passing the end of the tables.
  if (tool == Perfume) return ViewCompleteParticle();
  due = static_cast<Tool>(tool + 1);
  // Tools 3 and 6 end a set, so the tray changes first and ToolCome offers the next tool.
  if (tool % kSetSize == 0) return scheduleOnce(&Princess_ready::ToolOut, 1);
  offer(due);
  hint(due);
}

/// The tool gives way to its icon.
Action Princess_ready::putBack(Tool tool) {
  // Returned as an action so that it can close a sequence: the icon must not show before the tool
  // has arrived.
  return [this, tool] {
    hideAll({inHandTool[tool], traySlot[tool]});
    toolIcon[tool]->setVisible(true);
  };
}

void Princess_ready::returnHome(Tool tool) {
  loopSound.stop();
  hideAll({hairParticle, sprayParticle});
  inHandTool[tool]->run(flyBack(trayPoint(tool)), sound("ToolsBack.mp3"), putBack(tool));
}

void Princess_ready::hint(Tool tool, float delay) {
  // The plucker's hint would point at nothing once its fish has been pulled out.
  if (tool == Bandage || (tool == Plucker && !fish[kHintedFish]->isVisible())) return;
  const Point to = tool == Scissors && workCount > 0 ? kSecondWebHint : kHintEnds[tool];
  hints->HideHand();
  hints->OneWayMove(kHintStarts[(tool - 1) % kSetSize], to, delay, 180);
}

// Touches.

void Princess_ready::touchBegan() {
  if (isLiveAt(toolIcon[due], touchPoint)) pick(due);
}

void Princess_ready::pick(Tool tool) {
  held = tool;
  audio::play("touch_.mp3");
  hints->HideHand();
  settle(toolIcon[tool]);
  // The icon stays dimmed until offer or pickAgain makes it live again, even after putBack has
  // shown it.
  toolIcon[tool]->setOpacity(kBusy);
  toolIcon[tool]->setVisible(false);
  traySlot[tool]->setVisible(true);

  const ToolLook& look = kTools[tool];
  // The last run may still be going, as the perfume keeps its frame loop after it is let go.
  // Without this, a second loop would run beside it.
  inHandTool[tool]->stopActions();
  showAt(inHandTool[tool], touchPoint);
  if (tool == Scissors || tool == Spray || tool == Perfume) {
    inHandTool[tool]->run(forever(animate(numbered(look.inHand, 1, 2), 0.2f)));
  }
  // The loop is only made ready here. It is heard from the first stroke or cut, when a handler
  // resumes it.
  if (look.loop) loopSound.loopPaused(look.loop);
}

void Princess_ready::touchMoved() {
  // A handler that scores a hit clears `held` while the finger is still down. From then on the
  // tool follows its own actions, and moves must not drag it away.
  if (held == None) return;
  inHandTool[held]->setPosition(touchPoint);
  // Must be set before the handlers run, as several test the tip and not the tool. With the
  // scissors and a finger at (400, 600), the tip is at (350, 650).
  dragTip->setPosition(touchPoint + kTools[held].tip);
  switch (held) {
    case Scissors: return cutWeb();
    case Plucker: return pluckFish();
    case Bandage: return bandageCut();
    case Comb: return combHair();
    case Spray: return sprayFace();
    case Towel: return dryFace();
    case MaskBrush: return brushMask();
    case Lipstick: return dabLipstick();
    case Perfume: return sprayPerfume();
    case None: return;
  }
}

void Princess_ready::touchEnded() {
  const Tool tool = std::exchange(held, None);
  // None means that a handler has taken over and brings the tool home itself.
  if (tool == None) return;
  // Let go, the scissors stop snipping and the spray stops spraying. The perfume's bulb goes on pumping as it flies.
  if (tool == Scissors || tool == Spray) inHandTool[tool]->stopActions();
  returnHome(tool);
  after(0.5f, [this, tool] {
    // The plucker and the bandage can be snatched once more after their last target, so their turn may be over.
    if (tool == due) offer(tool);
  });
  hint(tool, tool == Comb ? 1.1f : 0.6f);
}

// Setting her free.

void Princess_ready::cutWeb() {
  // The nets are cut in order. The arrow is the gate: it is hidden at the hit and workCount rises
  // only in finishWeb, so a cut in progress cannot start again.
  const int net = workCount + 1;
  if (!targetArrow[net]->isVisible() || !dragTip->overlaps(targetArrow[net])) return;
  held = None;
  targetArrow[net]->setVisible(false);
  loopSound.resume();
  Sprite* scissors = inHandTool[Scissors];
  // Hop, cut and return take 0.5 + 2 + 0.5 = 3 seconds, which is when the icon beckons for the
  // second net. It can be picked half a second later, once finishWeb has offered it.
  scissors->run(
      hopAt(scissors, kWebCuts[net].from), moveTo(2, kWebCuts[net].to), moveTo(0.5f, trayPoint(Scissors)),
      [this] { loopSound.stop(); }, putBack(Scissors));
  if (net == 1) after(3, [this] { beckon(toolIcon[Scissors]); });
  // The pieces reach the water at 3.2 and 3.3 seconds, just before finishWeb at 3.5.
  web[net][1]->after(2.2f, fallIntoSea(1, {-10, -900}));
  web[net][2]->after(2.5f, fallIntoSea(0.8f, {-20, -900}));
  after(3.5f, [this] { finishWeb(); });
}

void Princess_ready::finishWeb() {
  if (++workCount == web.size()) {
    ToolEnd({286, 757});
    return finishTool(Scissors);
  }
  ToolEnd({208, 619});
  offer(Scissors);
  showArrow(targetArrow[2]);
}

void Princess_ready::pluckFish() {
  // A tip that touches two fish takes both, and the plucker pulls each one out.
  for (int k = 1; k <= fish.size(); ++k) {
    // A fish at full opacity is still to be pulled. pullOut lowers it, so no fish is counted
    // twice.
    if (fish[k]->opacity() != kLive || !dragTip->overlaps(fish[k])) continue;
    held = None;
    pullOut(k);
  }
}

void Princess_ready::pullOut(int fishNumber) {
  ++workCount;
  audio::play("Pluck.mp3");
  after(0.3f, sound("girl_ahh.mp3"));
  const CaughtFish& caught = kFish[fishNumber];
  // Reads workCount when the plucker is home, not when the fish is caught. After the last fish the
  // icon turns live but does not beckon.
  const auto pickAgain = [this] { workCount < fish.size() ? offer(Plucker) : toolIcon[Plucker]->setOpacity(kLive); };
  inHandTool[Plucker]->run(
      place(caught.grip), moveTo(0.3f, caught.pullTo), wait(0.3f), rotateTo(0.3f, -10), rotateTo(0.3f, 10),
      moveTo(0.5f, trayPoint(Plucker)), [] { randomSound(); }, putBack(Plucker), pickAgain);
  fish[fishNumber]->setOpacity(kDone);
  // The fish in the plucker stands in for this one during 0.3 + 0.3 + 0.3 = 0.9 seconds of
  // pulling, waiting and tilting. Then they swap, and the real fish falls.
  fish[fishNumber]->run(hide(), place(caught.fallFrom), wait(0.9f), show(), fallIntoSea(0.8f, {0, -450}));
  heldFish[fishNumber]->run(show(), wait(0.9f), hide());
  // The plucker is home after 1.7 seconds, so the tick comes when it has landed.
  if (workCount == fish.size()) after(2, [this] { finishPlucker(); });
}

void Princess_ready::finishPlucker() {
  finishTool(Plucker);
  ToolEnd(kHairPraise);
  for (int k = 1; k <= armCut.size(); ++k) {
    targetArrow[k]->setPosition(kCuts[k].arrow);
    // A quick child may have covered the cut by then.
    after(0.6f, [this, k] {
      if (armCut[k]->isVisible()) showArrow(targetArrow[k]);
    });
  }
}

void Princess_ready::bandageCut() {
  for (int k = 1; k <= armCut.size(); ++k) {
    // A cut that is still visible is still open; hiding it below is what marks it as covered.
    if (!armCut[k]->isVisible() || !inHandTool[Bandage]->overlaps(armCut[k])) continue;
    held = None;
    hideAll({inHandTool[Bandage], armCut[k], targetArrow[k]});
    audio::play("band_aid_remove.mp3");
    audio::play("Ouch.mp3");
    mermaid->showSlots({kCuts[k].bandageSlot});
    const bool bothCovered = ++workCount == armCut.size();
    const auto pickAgain = [this, bothCovered] { bothCovered ? toolIcon[Bandage]->setOpacity(kLive) : offer(Bandage); };
    run(
        wait(0.5f), [] { randomSound(); }, putBack(Bandage), pickAgain);
    // One bandage covers one cut. For the other, the child must pick the tool again.
    if (!bothCovered) return;
    after(1, [this] {
      finishTool(Bandage);
      ToolEnd(kHairPraise);
    });
  }
}

// Washing.

/// Whether this move is a stroke. If so the tool is heard.
bool Princess_ready::rubbing(const Node* workingEnd, const Node* zone) {
  if (!workingEnd->overlaps(zone)) return false;
  // The sound then goes on, even between strokes, until returnHome stops it.
  loopSound.resume();
  return true;
}

void Princess_ready::finishRubbing(Point praiseAt) {
  // `held` is cleared first, so further moves add no strokes and touchEnded does not send the tool
  // home a second time.
  const Tool tool = std::exchange(held, None);
  returnHome(tool);
  // The towel ends the set: it is praised before its tick, the others after.
  if (tool == Towel) ToolEnd(praiseAt);
  finishTool(tool);
  if (tool != Towel) ToolEnd(praiseAt);
}

void Princess_ready::combHair() {
  if (!rubbing(inHandTool[Comb], hairZone)) return;
  hairParticle->setVisible(true);
  // Progress counts touch moves over the hair, not time: holding the comb still adds nothing.
  if (!rubOn(hairZone, 1, kCombed)) return;
  audio::play(kContentSound);
  finishRubbing(kHairPraise);
}

void Princess_ready::sprayFace() {
  if (!rubbing(dragTip, waterOverlay)) return;
  sprayParticle->setVisible(true);
  // Each stroke takes dust away as it adds water, and the water decides when the face is done.
  rubAway(dustOverlay, 1);
  if (!rubOn(waterOverlay, 1, kRinsed)) return;
  // The skeleton's own wet face takes over from the overlay, so she can sway with it.
  waterOverlay->setVisible(false);
  mermaid->showSlots({"Face_Water"});
  finishRubbing(kFacePraise);
}

void Princess_ready::dryFace() {
  // The overlay has been hidden since the rinse, but it still serves as the area to rub and holds
  // the count. What the child sees is the skeleton's wet face, which goes all at once at the end.
  if (!rubbing(inHandTool[Towel], waterOverlay) || !rubAway(waterOverlay, 1, kDry)) return;
  mermaid->hideSlots({"Face_Water"});
  finishRubbing(kFacePraise);
}

// Making up.

void Princess_ready::brushMask() {
  if (!rubbing(dragTip, maskOverlay)) return;
  const bool masked = rubOn(maskOverlay, 1, kMasked);
  // The mask appears on her face once the overlay's opacity reaches 80, long before the work ends
  // at 245.
  if (maskOverlay->opacity() >= kMaskShows) mermaid->showSlots({"Face_Mask"});
  if (!masked) return;
  // She wears the finished mask for two seconds more, while the next tool is already being
  // offered.
  run(wait(2), sound(kContentSound), [this] { mermaid->hideSlots({"Face_Mask"}); });
  finishRubbing(kFacePraise);
}

void Princess_ready::dabLipstick() {
  Sprite* lipstick = inHandTool[Lipstick];
  if (!lipstick->box().overlaps(kLips)) return;
  held = None;
  // Hop, four dabs and return take 0.5 + 0.4 + 0.5 = 1.4 seconds; finishLipstick follows at 1.5.
  lipstick->run(hopAt(lipstick, {355, 672}), moveTo(0.1f, {375, 672}), moveTo(0.1f, {381, 678}),
                moveTo(0.1f, {380, 660}), moveTo(0.1f, {361, 669}), moveTo(0.5f, trayPoint(Lipstick)),
                sound("girl_thinking.mp3"), putBack(Lipstick));
  after(1.5f, [this] { finishLipstick(); });
}

void Princess_ready::finishLipstick() {
  finishTool(Lipstick);
  ToolEnd(kFacePraise);
  traySlot[Lipstick]->run(wait(0.5f), sound("ToolsBack.mp3"), show());
  targetArrow[1]->run(wait(0.6f), place(kPerfumeSpot), [this] { showArrow(targetArrow[1]); });
}

void Princess_ready::sprayPerfume() {
  Sprite* perfume = inHandTool[Perfume];
  // The arrow appears a moment after the perfume is offered, and until then the bottle does
  // nothing. Hiding it on the hit makes this happen once.
  if (!targetArrow[1]->isVisible() || !perfume->overlaps(targetArrow[1])) return;
  held = None;
  targetArrow[1]->setVisible(false);
  const auto puff = [this, perfume] {
    audio::play("spray_sd.mp3");
    // The position is read when the puff runs, so each puff starts at the bottle's place at that
    // time: first at (309 - 30, 567 + 20) = (279, 587), then at (416, 598).
    perfumeParticle->run(place(perfume->position() + kPerfumeNozzle), show(), wait(2), hide());
  };
  perfume->run(hopAt(perfume, {309, 567}), puff, wait(2), jumpTo(0.5f, {446, 578}, 100), puff, wait(2),
               moveTo(0.5f, trayPoint(Perfume)), putBack(Perfume), sound("giggle2 copy.mp3"));
  // The sequence takes 0.5 + 2 + 0.5 + 2 + 0.5 = 5.5 seconds, so the bottle is back before the
  // last tick.
  after(5.7f, [this] { finishTool(Perfume); });
}

void Princess_ready::ViewCompleteParticle() {
  // `due` never moves past the perfume, so ToolOut cannot clear the last set and its first tool is
  // named here.
  dropSet(MaskBrush);
  starFinale(*this);
  finale({}, kCentre);
}

}  // namespace fw
