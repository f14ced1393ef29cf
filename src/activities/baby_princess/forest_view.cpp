/*
 * Dresses a princess and then frees a dragon with eight tools used in a fixed order. Touches pick
 * up, carry and release whatever is in hand; dragTool compares the tip with one drop zone, which
 * is moved on for each tool, and passes a hit to that tool's handler. The shoes, the sword and the
 * wand open pop-ups with tasks of their own, tracked by looseLaces_, stoneInHand_ and
 * diamondInHand_. A handler lays out its whole timeline at once with delayed calls, then finishes
 * the tool, offers the next and unlocks touch.
 */
#include "activities/baby_princess/forest_view.h"

#include <utility>

namespace fw {
namespace {

// The order of play, and also the index into tools and kTools. Neighbours matter: finishTool aims
// the drop zone for tool + 1 and packBag offers tool + 1.
enum Tool { kDress = 1, kShoes, kMap, kSword, kFlask, kWand, kKey, kSyrup };
// Kept clear of the tool numbers, since OneWayHand takes both kinds through one int.
enum Hint { kFirstStoneHint = 201, kSecondStoneHint = 202, kDiamondHint = 301 };

struct ToolPlan {
  float scale;
  Point dropAt;
  Point hintTo;
};
constexpr Numbered<ToolPlan, 8> kTools{{{0.5f, {432, 475.94f}, {476.4f, 461.52f}},
                                        {1, {435.6f, 152.34f}, {494.4f, 138.82f}},
                                        {1.5f, {507.6f, 549.86f}, {544.8f, 544.45f}},
                                        {0.5f, {483.6f, 773.41f}, {524.4f, 768.9f}},
                                        {1.5f, {519.6f, 539.04f}, {561.6f, 538.14f}},
                                        {1, {225.6f, 533.63f}, {277.2f, 529.13f}},
                                        {1.5f, {334.8f, 448.9f}, {380.4f, 433.58f}},
                                        {1.5f, {213.6f, 458.82f}, {254.4f, 462.42f}}}};

constexpr Numbered<Point, 2> kRopes{{{278.4f, 552.56f}, {459.6f, 553.46f}}};

struct Stone {
  Point slot;
  const char* rubSound;
};
constexpr Numbered<Stone, 2> kStones{{{{304, 91}, "Metal_Rubbing.mp3"}, {{464, 91}, "wipe_window_rub_2.mp3"}}};
constexpr int kPolishedAt = 10;

struct Diamond {
  Point onPanel;
  Point onWand;
  Point arrow;
};
constexpr Numbered<Diamond, 5> kDiamonds{{{{204, 43}, {300, 619.27f}, {292.8f, 668.85f}},
                                          {{284, 40}, {324, 639.1f}, {320.4f, 693.18f}},
                                          {{384, 40}, {366, 650.82f}, {364.8f, 755.38f}},
                                          {{484, 40}, {412.8f, 640}, {414, 687.77f}},
                                          {{564, 43}, {436.8f, 620.17f}, {438, 658.93f}}}};
/// It crowns the wand at its full size.
constexpr int kBigDiamond = 3;

// The stones and the diamonds wait below the screen.
constexpr Point kRise{0, 1000};
// Undoes kRise: a stone built at slot + kSink and raised by kRise comes to rest in its slot, 91 -
// 1000 + 1000 = 91.
constexpr Point kSink{0, -1000};

constexpr int kPopUpZ = 10;
constexpr int kMagicZ = 15;
constexpr float kDragonPace = 1.6667f;
constexpr const char* kFountain = "Gen_Par.plist";
constexpr const char* kTwinkle = "newParticles_4.plist";

// Lasts one second, and the handlers' after(1, ...) steps count on that for the moment of landing.
Action hopTo(Point target) { return jumpTo(1, target, 100); }

}  // namespace

ScenePtr Zorerur_Forest_View::createScene() { return std::make_unique<Zorerur_Forest_View>(); }

// The stage.

Zorerur_Forest_View::Zorerur_Forest_View() : ThumbActivity("ZorerurForestView") {
  buildFigures();
  addTray({.thumbnails = "warrior_dress_thumerffd_%d.png",
           .tools = "warrior_dressrffd_%d.png",
           .slots = {{{84, 722}, {84, 582}, {84, 442}, {84, 302}}},
           .wayIn = {1000, 0}});
  for (int tool = 1; tool <= tools.size(); ++tool) tools[tool].inHand->setScale(kTools[tool].scale);
  buildLacesPopUp();
  buildSwordPopUp();
  buildWandPopUp();
  travellingSparkle_ = add<Particles>("Move_Particle_Dulvin.plist").at(411.6f, 532.73f).hidden().z(kMagicZ);
  whiteFlash_ = add<Sprite>("white_screenrffvd.png").at(kCentre).opacity(0).z(kMagicZ);
  // Ten ticks for ten calls of listCall: eight from finishTool, one as the sword pop-up opens and
  // one after the first stone. Whoever adds or drops a call has to change the column too.
  addBook("ready_for_the_forest_bookpcdd.png", tickColumn(10, {546, 760}, 70), 0.9f);
  buildZones();
}

void Zorerur_Forest_View::buildFigures() {
  background_ = add<Sprite>("ready_for_the_forest_bgrffd.png").at(kCentre);
  princess_ = add<Skeleton>("princess_mackover.json").at(420, 83.83f).playing("normal").timeScale(0.5f);
  princess_->hideSlots(
      {"sword_m", "dress", "bag", "laft_hand", "right_hand", "magic_stick", "left_leg_shues", "right_leg_shues"});
  Dragon = add<Skeleton>("dragon_sf.json").at(524.4f, 176.68f).scale(0.6f).hidden().timeScale(kDragonPace);
  Dragon->playOnce("sad");
  Dragon->hideSlots({"chain"});
  logSlots(*Dragon);
  chain_ = add<Sprite>("chainrffd.png").at(184.8f, 329.92f).hidden();
  key_ = add<Sprite>("keyrffd.png").at(351.6f, 466.03f).hidden();
}

Zorerur_Forest_View::PopUp Zorerur_Forest_View::addPopUp(const char* picture) {
  const PopUp popUp{.backdrop = add<Sprite>("shues_popap_screenrffd.png").at(kCentre).hidden().z(kPopUpZ),
                    .layer = add<Layer>().scale(0).z(kPopUpZ)};
  popUp.layer->add<Sprite>(picture).at(kCentre);
  return popUp;
}

void Zorerur_Forest_View::buildLacesPopUp() {
  lacesPopUp_ = addPopUp("shues_popaprffd.png");
  for (int k = 1; k <= ropes_.size(); ++k) ropes_[k] = lacesPopUp_.layer->add<Sprite>("s_rope_1rffd.png").at(kRopes[k]);
}

void Zorerur_Forest_View::buildSwordPopUp() {
  swordPopUp_ = addPopUp("sword_popaprffd.png");
  // The pictures lie on top of one another with only the first showing. Stone k brings up picture
  // k + 1, so two stones need three pictures.
  for (int k = 1; k <= swords_.size(); ++k) {
    swords_[k] =
        swordPopUp_.layer->add<Sprite>(numbered("sword_%drffd.png", k)).at(372, 476.85f).opacity(k == 1 ? 255 : 0);
  }
  for (int k = 1; k <= stones_.size(); ++k) {
    stones_[k].image = numbered("stone_thumerffd_%d.png", k);
    stones_[k].plate = add<Sprite>(stones_[k].image).at(kStones[k].slot + kSink).opacity(kNotYet).z(kPopUpZ);
  }
  // A loop of its own, so that both stones for the hand are added after both plates. All share one
  // z, and a merged loop would add the second plate after the first stone.
  for (int k = 1; k <= stones_.size(); ++k) {
    stones_[k].inHand = add<Sprite>(numbered("stonerffd_%d.png", k)).at(kStones[k].slot).hidden().z(kPopUpZ);
  }
}

void Zorerur_Forest_View::buildWandPopUp() {
  wandPopUp_ = addPopUp("magic_wand_popaprffd.png");
  diamondPanel_ = add<Sprite>("magic_wand_popap_panelrffd.png").at(384, -925).z(kPopUpZ);
  for (int k = 1; k <= kDiamonds.size(); ++k) {
    wandDiamonds_[k] = wandPopUp_.layer->add<Sprite>(numbered("w_dimond_1%drffd.png", k))
                           .at(kDiamonds[k].onWand)
                           .anchor(0.5f, 0)
                           .hidden();
    panelDiamonds_[k] = add<Sprite>(numbered("w_dimond_%drffd.png", k))
                            .at(kDiamonds[k].onPanel + kSink)
                            .anchor(0.5f, 0)
                            .opacity(kNotYet)
                            .z(kPopUpZ);
  }
}

void Zorerur_Forest_View::buildZones() {
  for (Sprite*& zone : rubZones_) zone = add<DragTip>().at(376.8f, 393.01f).scale(1, 7);
  for (Sprite*& zone : dropZones_) zone = add<DragTip>().parked();
  // Zone 1 serves the tools one after another and, in openWand, the first diamond as well. The
  // other zones are used only for diamonds.
  dropZones_[1]->setScale(2);
  aimDropZoneAt(kDress);
}

void Zorerur_Forest_View::PopUp::open() const {
  backdrop->setVisible(true);
  layer->run(spawn(scaleTo(1, 1), jumpBy(1, {0, 0}, 100), sound("popup_open.mp3")));
}

// Leaves the backdrop up. Each caller hides it one second later, when the layer has shrunk away:
// putOnShoes closes at 1 s and hides the backdrop at 2 s.
void Zorerur_Forest_View::PopUp::close() const {
  layer->run(spawn(scaleTo(1, 0), jumpBy(1, {0, 0}, 100), sound("popup_close.mp3")));
}

// Touches and hints.

void Zorerur_Forest_View::touchBegan() {
  pickTool();
  // The laces don't ask for Idle: openLaces has no unlock of its own and leaves that to
  // putOnShoes, so looseLaces_ alone decides whether a tap counts.
  if (looseLaces_ > 0) tapLaces();
  if (busy == Busy::Idle) pickStone();
  if (busy == Busy::Idle) pickDiamond();
}

void Zorerur_Forest_View::touchMoved() {
  if (const int tool = toolInHand()) dragTool(tool);
  if (stoneInHand_) rubSword(stoneInHand_);
  if (diamondInHand_) dragDiamond(diamondInHand_);
}

void Zorerur_Forest_View::touchEnded() {
  if (toolInHand()) sendToolBack();
  if (const int stone = std::exchange(stoneInHand_, 0)) {
    rubSound_.stop();
    sendBack(stones_[stone]);
  }
  if (const int diamond = std::exchange(diamondInHand_, 0)) {
    hints->HideArrow2(diamond);
    panelDiamonds_[diamond]->setOpacity(kLive);
    panelDiamonds_[diamond]->run(flyBack(homePoint, kBackSound));
    unlockAfter(0.6f);
  }
}

void Zorerur_Forest_View::OneWayHand(int number) {
  switch (number) {
    // The first stone is still rising when its hand comes, so the hand starts where the stone will rest, as every hand
    // from a thumbnail does. From the stone's right rim its palm would lie over the second stone, which cannot be taken
    // yet. Both stones work where the finger is, over a strip down the sword that a finger meets within 84 of x 376.8:
    // each hand ends 43 right of its middle, so that a scrub 25 either side of a finger 15 right of the end stays on
    // it.
    case kFirstStoneHint: glideHand(kStones[1].slot - Point{15, 30}, {420, 417.35f}); break;
    case kSecondStoneHint: glideHand(hintStart(stones_[2]), {420, 512.9f}); break;
    case kDiamondHint: glideHand({243.6f, 90.14f}, {333.6f, 626.48f}); break;
    case kFlask: glideHand({135.6f, 709.41f}, kTools[kFlask].hintTo); break;
    default: glideHand(hintStart(tools[number]), kTools[number].hintTo);
  }
  if (number == kFirstStoneHint || number == kSecondStoneHint) {
    after(0.01f, [this] { showArrow(1, {376.8f, 564.28f}); });
  }
}

// What the tools have in common.

void Zorerur_Forest_View::dragTool(int tool) {
  carryTool();
  if (!dragTip->overlaps(dropZones_[1])) return;
  acceptDrop();
  // Each handler has to see to it that touch is unlocked again at the end of its timeline.
  // openLaces does so by way of putOnShoes, once the last lace is tied.
  switch (static_cast<Tool>(tool)) {
    case kDress: return putOnDress();
    case kShoes: return openLaces();
    case kMap:
    case kFlask: return packBag(tool);
    case kSword: return openSword();
    case kWand: return openWand();
    case kKey: return unlockChain();
    case kSyrup: return feedSyrup();
  }
}

// Reads the drop zone's place at the moment of the call, so it has to run before finishTool moves
// the zone on to the next tool.
void Zorerur_Forest_View::landTool(int tool, float turn) {
  tools[tool].inHand->run(spawn(hopTo(dropZones_[1]->position()), rotateBy(1, turn)), hide());
}

void Zorerur_Forest_View::finishTool(int tool) {
  tools[tool].refill();
  listCall();
  // The syrup comes last: tool + 1 would be 9, beyond the eight plans.
  if (tool != kSyrup) aimDropZoneAt(tool + 1);
}

void Zorerur_Forest_View::aimDropZoneAt(int tool) { dropZones_[1]->setPosition(kTools[tool].dropAt); }

void Zorerur_Forest_View::offerAfter(float delay, int tool) {
  after(delay, [this, tool] { offer(tool); });
}

// Starts from wherever the sparkle was left. finishSword and finishWand therefore place it first,
// while putOnShoes, its first user, relies on the place given in the constructor.
void Zorerur_Forest_View::sendSparkle(Point to) { travellingSparkle_->run(show(), moveTo(1, to), hide()); }

// The dress, the shoes and the bag.

void Zorerur_Forest_View::putOnDress() {
  landTool(kDress);
  after(1, [this] {
    finishTool(kDress);
    princess_->showSlots({"dress", "bag"});
    princess_->hideSlots({"p_dress"});
    praise(kFountain, {416.4f, 507.49f});
  });
  offerAfter(1.1f, kShoes);
  unlockAfter(1.2f);
}

void Zorerur_Forest_View::openLaces() {
  landTool(kShoes);
  after(1, [this] {
    book->button()->setOpacity(kDone);
    lacesPopUp_.open();
  });
  after(2.1f, [this] {
    for (int k = 1; k <= ropes_.size(); ++k) showArrow(k, kRopes[k] + Point{0, 100});
  });
  after(2.2f, [this] { looseLaces_ = ropes_.size(); });
}

void Zorerur_Forest_View::tapLaces() {
  for (int k = 1; k <= ropes_.size(); ++k) {
    if (!isLiveAt(ropes_[k], touchPoint)) continue;
    hints->HideArrow2(k);
    audio::play(kTapSound);
    audio::play("Shoe_Laces.mp3");
    // The lace is no longer live, so a second tap on it fails isLiveAt and can't lower looseLaces_
    // twice.
    ropes_[k]->setOpacity(kBusy);
    ropes_[k]->run(animate(numbered("s_rope_%drffd.png", 1, 3), 0.2f));
    after(0.6f, [this, k] { praise(kFountain, kRopes[k] + Point{0, 40}, 0.5f); });
    if (--looseLaces_ == 0) putOnShoes();
  }
}

void Zorerur_Forest_View::putOnShoes() {
  hints->HideAllArrow2(ropes_.size());
  // The pop-up shrinks and the sparkle travels in the same second, so both are done when the shoes
  // appear at 2 s.
  after(1, [this] {
    lacesPopUp_.close();
    sendSparkle({417.6f, 143.32f});
  });
  after(2, [this] {
    book->button()->setOpacity(kLive);
    lacesPopUp_.backdrop->setVisible(false);
    princess_->showSlots({"left_leg_shues", "right_leg_shues"});
    finishTool(kShoes);
    praise(kFountain, {422.4f, 186.59f});
  });
  offerAfter(2.1f, kMap);
  unlockAfter(2.3f);
}

void Zorerur_Forest_View::packBag(int tool) {
  landTool(tool, 360);
  after(1, [this, tool] {
    finishTool(tool);
    praise(kTwinkle, {516, 537.24f}, 0.5f);
  });
  offerAfter(1.1f, tool + 1);
  unlockAfter(1.2f);
}

// The sword.

void Zorerur_Forest_View::openSword() {
  landTool(kSword);
  after(1, [this] {
    swordPopUp_.open();
    listCall();
  });
  // The stones set out at 2 s and 2.25 s. Only the first is made live below; the second stays at
  // kNotYet until finishFirstStone, and that fixes their order.
  for (int k = 1; k <= stones_.size(); ++k) stones_[k].plate->after(2 + 0.25f * (k - 1), slideIn(kRise));
  after(2.5f, [this] {
    stones_[1].plate->setOpacity(kLive);
    OneWayHand(kFirstStoneHint);
  });
  unlockAfter(2.7f);
}

void Zorerur_Forest_View::pickStone() {
  for (int k = 1; k <= stones_.size(); ++k) {
    if (!isLiveAt(stones_[k].plate, touchPoint)) continue;
    stoneInHand_ = k;
    takeFrom(stones_[k]);
    rubSound_.loopPaused(kStones[k].rubSound);
    return;
  }
}

void Zorerur_Forest_View::rubSword(int stone) {
  stones_[stone].inHand->setPosition(touchPoint);
  dragTip->setPosition(touchPoint);
  if (!dragTip->overlaps(rubZones_[stone])) return;
  rubSound_.resume();
  rubOn(swords_[stone + 1], 1);
  // Letting go of the stone resets neither the zone nor the sword's picture, so the scrubbing can
  // be taken up again where it stopped.
  if (!rubAway(rubZones_[stone], 1, kPolishedAt)) return;

  // Emptying the hand first keeps touchEnded from sending the stone back as well, on top of the
  // move home below.
  stoneInHand_ = 0;
  busy = Busy::Locked;
  rubSound_.stop();
  hints->HideArrow2(1);
  swords_[stone + 1]->setOpacity(255);
  swords_[stone]->setOpacity(0);
  stones_[stone].plate->setOpacity(kUsed);
  stones_[stone].inHand->run(backIn(moveTo(1, kStones[stone].slot)), hide());
  stone == 1 ? finishFirstStone() : finishSword();
}

void Zorerur_Forest_View::finishFirstStone() {
  after(0.5f, [this] { praise(kTwinkle, {379.2f, 400.23f}); });
  after(1, [this] {
    stones_[1].refill();
    listCall();
  });
  after(1.1f, [this] {
    stones_[2].plate->setOpacity(kLive);
    OneWayHand(kSecondStoneHint);
  });
  unlockAfter(1.2f);
}

// Holds the longest wait between two tools, because the sword is the last of the first four and
// the tray changes sets. The plates sink at 2 s and 2.25 s, the pop-up closes from 2.5 s to 3.5 s,
// and only then does the princess hold the sword.
void Zorerur_Forest_View::finishSword() {
  travellingSparkle_->setPosition(376.8f, 477.75f);
  after(1, [this] { praise(kFountain, {378, 411.04f}); });
  for (int k = 1; k <= stones_.size(); ++k) stones_[k].plate->after(2 + 0.25f * (k - 1), slideOut(kSink));
  after(2.5f, [this] {
    swordPopUp_.close();
    sendSparkle({486, 780.62f});
  });
  after(3.5f, [this] {
    swordPopUp_.backdrop->setVisible(false);
    princess_->showSlots({"sword_m"});
    finishTool(kSword);
    praise(kFountain, {486, 780.62f});
  });
  sendSetAway(1, 4);
  bringSet(2, 6);
  unlockAfter(6.2f);
  offerAfter(8.1f, kFlask);
}

// The wand.

void Zorerur_Forest_View::openWand() {
  landTool(kWand);
  after(1, [this] {
    book->button()->setOpacity(kDone);
    wandPopUp_.open();
  });
  after(2, [this] {
    diamondPanel_->run(backOut(moveBy(1, kRise)));
    // The zones move to the sockets while the diamonds rise. Zone 1 goes too, and finishTool later
    // aims it at the key's place.
    for (int k = 1; k <= kDiamonds.size(); ++k) {
      dropZones_[k]->setPosition(kDiamonds[k].onWand);
      panelDiamonds_[k]->run(slideIn(kRise));
    }
  });
  after(3, [this] {
    // All five go live together, so unlike the stones they can be set in any order.
    for (Sprite* diamond : panelDiamonds_) diamond->setOpacity(kLive);
    OneWayHand(kDiamondHint);
  });
  unlockAfter(3.2f);
}

void Zorerur_Forest_View::pickDiamond() {
  for (int k = 1; k <= kDiamonds.size(); ++k) {
    if (!isLiveAt(panelDiamonds_[k], touchPoint)) continue;
    diamondInHand_ = k;
    take(panelDiamonds_[k]);
    showArrow(k, kDiamonds[k].arrow);
    return;
  }
}

void Zorerur_Forest_View::dragDiamond(int diamond) {
  Sprite* held = panelDiamonds_[diamond];
  held->setPosition(touchPoint + Point{0, 10});
  dragTip->setPosition(touchPoint + Point{0, 20});
  dragTip->setScale(1);
  // Only the diamond's own socket counts; over another one it just stays in the hand.
  if (!dragTip->overlaps(dropZones_[diamond])) return;

  diamondInHand_ = 0;
  hints->HideAllArrow2(kDiamonds.size());
  acceptDrop(held);
  scheduleOnce(&Zorerur_Forest_View::Touchwood_Sound, 1);
  const Point socket = kDiamonds[diamond].onWand;
  held->run(diamond == kBigDiamond ? hopTo(socket) : spawn(hopTo(socket), rotateBy(1, 360), scaleTo(1, 0.5f)), hide());
  // Appears as the dragged diamond lands and hides at 1 s. This one belongs to the pop-up's layer,
  // so it shrinks with the wand when the pop-up closes.
  wandDiamonds_[diamond]->after(1, show());
  after(1, [this, socket] { praise(kFountain, socket, 0.25f); });
  // Counts before it compares: the fourth diamond gives 4 < 5 and unlocks touch for the next, the
  // fifth goes on to finishWand, which unlocks at 6.2 s.
  ++diamondsSet_ < kDiamonds.size() ? unlockAfter(1.1f) : finishWand();
}

void Zorerur_Forest_View::finishWand() {
  travellingSparkle_->setPosition(373.2f, 484.06f);
  diamondPanel_->after(1.15f, slideOut(kSink));
  after(2.15f, [this] {
    wandPopUp_.close();
    sendSparkle({200.4f, 581.41f});
  });
  after(3.15f, [this] {
    book->button()->setOpacity(kLive);
    wandPopUp_.backdrop->setVisible(false);
    princess_->showSlots({"magic_stick"});
    finishTool(kWand);
    praise(kFountain, {186, 566.99f}, 0.5f);
  });
  // Fully white at 4.15 + 1 = 5.15 s, when showDragon changes the scene unseen. The flash is gone
  // at 6.15 s, just as the key is offered, so these times have to move together.
  whiteFlash_->run(
      wait(4.15f), fadeIn(1), [this] { showDragon(); }, fadeOut(1));
  offerAfter(6.15f, kKey);
  unlockAfter(6.2f);
}

// The dragon.

void Zorerur_Forest_View::showDragon() {
  princess_->setVisible(false);
  background_->setImage("dragon_bgrffd.png");
  showAll({Dragon, chain_});
}

void Zorerur_Forest_View::unlockChain() {
  tools[kKey].inHand->run(spawn(hopTo(key_->position()), rotateBy(1, -360)), hide());
  const Action rattle = repeat(2, moveBy(0.2f, {10, 10}), moveBy(0.2f, {-10, -10}));
  const Action fall = moveBy(1, {0, -550});
  // The rattle is two rounds of 0.4 s that end where they began. So the fall starts at 1 + 0.8 +
  // 0.2 = 2 s, together with the chain's below, and both are down at 3 s.
  key_->run(wait(1), show(), sound("Key_Sound.mp3"), rattle, wait(0.2f), fall);
  chain_->after(2, fall);
  after(2.5f, [this] {
    playDragon("normal", kDragonPace);
    praise(kFountain, {336, 452.51f}, 0.5f);
  });
  after(3, [this] { finishTool(kKey); });
  offerAfter(3.1f, kSyrup);
  unlockAfter(3.2f);
}

void Zorerur_Forest_View::feedSyrup() {
  // Hop 1 s, drinking 2.45 s and the way back 1 s make 4.45 s, the moment at which the dragon
  // starts to breathe fire. A change to one of them has to be carried over to the calls below.
  tools[kSyrup].inHand->run(spawn(hopTo({165.6f, 427.27f}), rotateTo(1, 60)), sound("drink_syrup.mp3"), wait(2.45f),
                            spawn(moveTo(1, homePoint), rotateTo(1, 0)), hide());
  schedule(&Zorerur_Forest_View::DragonFire_Sound, 2.45f, 1, 4.45f);
  after(4.45f, [this] {
    playDragon("fire", 2.5f);
    finishTool(kSyrup);
  });
  sendSetAway(2, 6);
  after(8.5f, [this] { paperFinale(); });
  unlockAfter(8.7f);
  after(9.45f, [this] { playDragon("normal", kDragonPace); });
}

// Sets the pace with every animation, because it would otherwise carry over: the fire runs at 2.5,
// and the return to normal has to bring back kDragonPace.
void Zorerur_Forest_View::playDragon(const char* animation, float timeScale) {
  Dragon->play(animation);
  Dragon->setTimeScale(timeScale);
}

}  // namespace fw
