/*
 * Runs a guided sequence of drag and tap tasks that fills a basket on screen. Two values steer it:
 * the current step, which the three touch handlers switch on, and a lock that keeps new touches
 * from starting a step too early. A carried tool that reaches its target changes the step itself,
 * so letting go matters only after a miss, when the tool flies home and the step goes back.
 * ToolCome slides in the things for the next task, then schedules the hint and the unlocking, so
 * the step has to be set before it is called. The card takes over the screen in the middle, and
 * white flashes cover the change of scene.
 */
#include "activities/royal_wedding/gift_view.h"

#include <algorithm>
#include <utility>

#include "activities/kit/star_finale.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"

namespace fw {
namespace {

/// Things wait this far to one side of where they work.
constexpr Point kLeft{-1000, 0};
// Built at its home plus one of these, a thing comes home when moved by the other: the leaves wait
// at x 1582 and slide by -1000 to 582.
constexpr Point kRight{1000, 0};

// The homes serve three ends: where a thing stops after sliding in, where it returns after a miss,
// and where the hint hand starts.
constexpr Point kLeavesHome{582, 191};
constexpr Point kToffeeHome{386, 224};
/// The cutter's, and then the ribbon's.
constexpr Point kToolHome{382, 112};
constexpr Point kPerfumeHome{186, 183};
constexpr Point kBasketMiddle{391, 641};
constexpr Point kLeavesPlace{402, 642};
constexpr Point kToffeeClosed{165, -80};
// Homes, spots, thumbs and hand sprites share one index, so flower 2 is drawn from home 2 and fits
// only spot 2.
constexpr Numbered<Point, 3> kFlowerHomes{{{487, 205}, {655, 227}, {591, 140}}};
constexpr Numbered<Point, 3> kFlowerSpots{{{293, 625}, {413, 743}, {540, 634}}};

// clang-format off
/// From the heart's point, up its left side and down its right.
constexpr Numbered<Point, 15> kHeartDots{{
    {386, 497}, {343, 554}, {281, 596}, {223, 644}, {220, 712}, {254, 768}, {329, 779}, {382, 723},
    {438, 775}, {504, 776}, {542, 725}, {549, 658}, {504, 609}, {439, 560}, {387, 497}}};
/// Where the cutter's middle goes, for its blade to follow the heart.
constexpr Point kCutterPath[]{
    {486, 564}, {467, 587}, {429, 616}, {393, 637}, {369, 653}, {347, 673}, {330, 709}, {337, 763},
    {337, 763}, {395, 822}, {450, 816}, {483, 796}, {501, 756}, {529, 802}, {586, 823}, {638, 805},
    {662, 760}, {666, 701}, {639, 663}, {603, 635}, {553, 601}, {518, 572}, {506, 545}};
// clang-format on
constexpr float kLineRadius = 3;

// One kind of card layer. The button's x is the same for all four, so only its y is kept here. The
// %d in both names takes the number of the chosen thumb.
struct CardCategory {
  const char* image;
  const char* thumb;
  float buttonY;
  Point inBasket;
};
// Indexed by Category, which counts from kPaper = 1, so the rows must stay in the order paper,
// frame, sticker, text.
constexpr Numbered<CardCategory, 4> kCategories{{
    {"GV_Paper_Use%d.png", "GV_Paper%d_thumb.png", 619, {384, 786}},
    {"GV_Frame%d_use.png", "GV_Frame_%d_Thumb.png", 456, {384, 786}},
    {"GV_Sticker_Use%d.png", "GV_Sticker_Thumb%d.png", 294, {363, 845}},
    {"GV_Text_Use%d.png", "GV_text_Thumb%d.png", 131, {384, 759}},
}};
constexpr Numbered<float, 6> kThumbRows{{629, 535, 440, 342, 249, 145}};
// One ink for each text thumb: choosing text 3 types the words in the third colour.
constexpr Numbered<Colour, 6> kInks{
    {{221, 79, 156}, {56, 128, 118}, {224, 88, 50}, {241, 198, 90}, {226, 49, 100}, {111, 126, 180}}};
constexpr const char* kCardWords =
    "There Was This Feeling of inexplicable Dav in my Heart and i knew it at that moment that i needed to tell you "
    "just how much I love you...";
/// Of a sticker, or of sparkles, from a thumb to the card.
constexpr float kFlight = 0.7f;

constexpr const char* kTapSound = "tapSd.mp3";
constexpr const char* kReturnSound = "return_tool.mp3";
constexpr const char* kPanelSound = "panel_come.mp3";
constexpr const char* kZoomSound = "Kestro_zoom_in_sfx.mp3";
constexpr const char* kWellDone = "progressDone_tovey.plist";
constexpr const char* kStars = "okicon.plist";

// Takes one second. The locks and hints that go with a slide are timed to it, so a longer one
// would need them changed as well.
Action slide(Point by) { return backIn(moveBy(1, by)); }
Action swoosh(Point by) { return spawn(sound("woosh.mp3"), slide(by)); }
Action beckon() { return pulse(0.2f, 1.1f, 0.9f); }

// Turns half way round in 0.5 s and back in another 0.5 s, ending at a tilt of 0 so that the thumb
// is left as it was.
Action turnOverAndBack() {
  return sequence(tween(0.5f,
                        [](Node& node, float t) {
                          node.setTilt({0, 180 * t});
                        }),
                  tween(0.5f, [](Node& node, float t) {
                    node.setTilt({0, 180 * (1 - t)});
                  }));
}

// Gives each point 0.2 s, so the 23 points take 4.6 s. The point that is listed twice holds the
// cutter still for one stroke.
Action cutAlongHeart() {
  std::vector<Action> strokes;
  for (const Point to : kCutterPath) strokes.push_back(moveTo(0.2f, to));
  return sequence(std::move(strokes));
}

}  // namespace

ScenePtr GiftView::createScene() { return std::make_unique<GiftView>(); }

// The stage.

GiftView::GiftView() : Activity({.screen = "GiftView"}) {
  buildBasket();
  buildToffee();
  White_Screen = add<Sprite>("White_Screen_tovey.png").at(kCentre).opacity(0).z(10);
  buildCardDesigner();
  buildPerfume();
  addTaskBook({.page = "Gift_view_Note.png",
               .ticks = tickColumn(6, {536, 700}),
               .binding = {"book_button_.png", "SP_apple_cut_screen.png", "Cancel_Button_.png"},
               .longWobble = true,
               .closedAt = {168, 67},
               .squashOnTick = false,
               .tickScale = 0.9f});
  ToolCome(ToolSet::Leaves);
}

void GiftView::buildBasket() {
  add<Sprite>("GV_Gift_Bg.png").at(kCentre);
  Basket = add<Sprite>("GV_Bascket_Use.png").at(Point{384, 680} + kLeft);
  Leaves_Thumb = add<Sprite>("GV_leaves_thumb.png").at(kLeavesHome + kRight);
  // These stay hidden until ShowAllItem gives them the images the child chose. Image 1 only fills
  // the place until then.
  for (int k = kPaper; k <= kText; ++k) {
    const CardCategory& layer = kCategories[k];
    Mini_Card[k] = add<Sprite>(numbered(layer.image, 1)).at(layer.inBasket).scale(0.4f).rotation(-10).hidden();
  }
  Leaves_Use = add<Sprite>("GV_leaves_Use.png").at(1082, 191);
  Toffee_In = add<Sprite>("GV_Tofee_in.png").at(621, 712).hidden();
  Flower_Tray = add<Sprite>("GV_Flower_Tray.png").at(Point{583, 183} + kRight);
  for (int k = 1; k <= 3; ++k)
    Flower_Thumb[k] = add<Sprite>(numbered("GV_f%d_Thumb.png", k)).at(kFlowerHomes[k] + kRight);
  for (int k = 1; k <= 3; ++k) Flower_Spot[k] = add<Sprite>(numbered("GV_f%d_use.png", k)).at(kFlowerSpots[k]).hidden();
  // The sprites that are carried, and that stay behind in the basket as the placed flowers. The
  // thumbs on the tray are only swapped for them.
  for (int k = 1; k <= 3; ++k) Flower_Hand[k] = add<Sprite>(numbered("GV_f%d_use.png", k)).hidden();
}

void GiftView::buildToffee() {
  Toffee_Thumb = add<Sprite>("GV_Toffee_Thumb.png").at(kToffeeHome + kRight);
  // Shut, the panel has no size and sits at kToffeeClosed. Opened, it stands at {0, 0} with scale
  // 1, where positions inside it match those of the scene. The hint hand relies on that when it
  // aims at Drawn_Heart and Ribbon.
  Toffee_Panel = add<Layer>().at(kToffeeClosed).scale(0);
  Toffee_Panel->add<Sprite>("GV_toffee_Bg.png").at(kCentre);
  Toffee_Full = Toffee_Panel->add<Sprite>("GV_Toffee_Full.png").at(kCentre);
  Drawn_Heart = Toffee_Panel->add<Sprite>("GV_Drawed_part.png").at(384, 645).hidden();
  Ribbon = Toffee_Panel->add<Sprite>("GV_Ribbon_Use.png").at(379, 390).hidden();

  // The dots, lines and tools belong to the activity and not to the panel, so they do not shrink
  // with it. A dot has no size until its turn to beckon.
  for (int k = 1; k <= Heart_Dot.size(); ++k) Heart_Dot[k] = add<Sprite>("GV_Dot.png").at(kHeartDots[k]).scale(0);
  // Stands in for the finger when the heart is drawn, because overlaps needs a sprite to test
  // against the dots.
  Drag_Tip = add<DragTip>().at(1200, 92).scale(0.5f).z(-100);
  Heart_Lines = add<DrawNode>();
  Rubber_Band = add<DrawNode>();
  Cutter = add<Sprite>("GV_Sharpner.png").at(kToolHome + kRight);
  Candy_Particle = Cutter->add<Particles>("CandyParticle.plist").at(14.3f, 1.9f).z(-1).endless().hidden();
  Ribbon_Thumb = add<Sprite>("GV_Ribbon_thumb.png").at(kToolHome + kRight);
}

void GiftView::buildCardDesigner() {
  Card_Paper = add<Sprite>("GV_Paper_Use1.png").at(390, 347).hidden();
  Card_Frame = add<Sprite>("GV_Frame1_use.png").at(390, 347).hidden();
  Card_Sticker = add<Sprite>("GV_Sticker_Use1.png").at(384, 486).hidden();
  // Starts fully transparent. type() then brings out one letter after another, while Card_Text
  // holds the finished lettering as an image.
  Card_Label = add<Label>(kCardWords, "Apple Chancery Italic.ttf", 29).at(412, 191).colour({0, 0, 0}).opacity(0);
  Card_Label->setBold(true);
  Card_Label->setDimensions({345, 400});
  Card_Text = add<Sprite>("GV_Text_Use1.png").at(391, 254).hidden();

  for (int k = kPaper; k <= kText; ++k) {
    Category_Btn[k] = add<Sprite>(numbered("GV_Thumb_Btn_%d.png", k)).at(Point{70, kCategories[k].buttonY} + kLeft);
  }
  Card_Panel = add<Sprite>("GV_Panel.png");
  for (int k = kPaper; k <= kText; ++k) {
    for (int v = 1; v <= Thumbs::size(); ++v) Card_Thumbs[k][v] = add<Sprite>(numbered(kCategories[k].thumb, v));
  }
  // The panel and the thumbs were made without a position, so this must follow both loops.
  AllOut();
  Fly_Sticker = add<Sprite>("GV_Sticker_Use1.png").parked().hidden().z(2);
  Done_Btn = add<Sprite>("next_buttoon.png").at(702, 788).hidden().run(pulse(0.5f, 0.9f));
}

void GiftView::buildPerfume() {
  Perfume = add<Sprite>("GV_Parfume_Use_1.png").at(kPerfumeHome + kLeft);
  Spray_Particle = Perfume->add<Particles>("blue_spray.plist").at(70.8f, 172.2f).z(-1).endless().hidden();
  Perfume_Shadow = Perfume->add<Sprite>("GV_Parfume_Shadow.png").at(79, 14.8f).z(-1);
}

// Touches, tools and hints.

void GiftView::touchBegan() {
  // Only the start of a step waits for the lock. The done button is tested apart from it, so the
  // card can be finished while a sticker flies or a text types.
  if (!locked) beginStep();
  if (Done_Btn->isVisible() && isTouching(Done_Btn)) finishCard();
}

void GiftView::beginStep() {
  switch (step) {
    case Step::PickLeaves: return pickLeaves();
    case Step::PickFlower: return pickFlower();
    case Step::TapToffee: return openToffee();
    case Step::StartHeart: return startHeart();
    case Step::PickCutter: pickUp(Cutter, Step::HoldCutter, kToolHome); return;
    case Step::PickRibbon: pickUp(Ribbon_Thumb, Step::HoldRibbon, kToolHome); return;
    case Step::DesignCard: return designCard();
    case Step::PickPerfume: return pickPerfume();
    default: return;
  }
}

void GiftView::touchMoved() {
  // The lock is not consulted here, because hold() keeps it shut for as long as a tool is carried.
  // Once a move reaches its target the step changes, and the rest of the same touch falls through
  // to the default.
  switch (step) {
    case Step::HoldLeaves: return moveLeaves();
    case Step::HoldFlower: return moveFlower();
    case Step::DrawHeart: return drawHeart();
    case Step::HoldCutter: return moveCutter();
    case Step::HoldRibbon: return moveRibbon();
    case Step::HoldPerfume: return movePerfume();
    default: return;
  }
}

void GiftView::touchEnded() {
  switch (step) {
    case Step::HoldLeaves: return releaseLeaves();
    case Step::HoldFlower: return releaseFlower();
    case Step::DrawHeart: return releaseHeart();
    // returnTool goes first, since it sets the step that hintAfter remembers.
    case Step::HoldCutter: returnTool(Cutter, Step::PickCutter); return hintAfter(0.5f, ToolSet::Cutter);
    case Step::HoldRibbon: returnTool(Ribbon_Thumb, Step::PickRibbon); return hintAfter(0.5f, ToolSet::Ribbon);
    case Step::HoldPerfume: return releasePerfume();
    default: return;
  }
}

// Callers pass slightly more than their animation takes, such as 0.6 s for a flight home of 0.5 s,
// so nothing is picked up in mid-air.
void GiftView::lockFor(float seconds) {
  locked = true;
  scheduleOnce(&GiftView::touchmanage, seconds);
}

// Leaves have timings of their own: the basket slides for 1 s, the leaves follow for 0.5 s, the
// hint comes at 1.5 s and the lock opens at 1.6 s. The other sets break out to the shared ending,
// which opens it at 1.1 s.
void GiftView::ToolCome(ToolSet set) {
  switch (set) {
    case ToolSet::Leaves:
      Basket->run(moveBy(1, kRight));
      Leaves_Thumb->run(wait(1), moveBy(0.5f, kLeft));
      run(sound(kPanelSound), wait(1), sound(kPanelSound));
      hintAfter(1.5f, set);
      return scheduleOnce(&GiftView::touchmanage, 1.6f);
    case ToolSet::Flowers:
      Flower_Tray->run(swoosh(kLeft));
      for (Sprite* thumb : Flower_Thumb) thumb->run(swoosh(kLeft));
      break;
    case ToolSet::Toffee: Toffee_Thumb->run(slide(kLeft)); break;
    case ToolSet::Cutter: Cutter->run(slide(kLeft)); break;
    case ToolSet::Ribbon: Ribbon_Thumb->run(slide(kLeft)); break;
    case ToolSet::Card:
      Card_Paper->setVisible(true);
      for (Sprite* button : Category_Btn) button->run(swoosh(kRight));
      break;
    case ToolSet::Perfume: Perfume->run(swoosh(kRight)); break;
  }
  after(0.5f, sound(kPanelSound));
  hintAfter(set == ToolSet::Toffee ? 1.1f : 1, set);
  scheduleOnce(&GiftView::touchmanage, 1.1f);
}

void GiftView::ToolOut(ToolSet set) {
  run(sound("ToolsBack.mp3"));
  if (set == ToolSet::Cutter) Cutter->run(backInOut(moveBy(0.5f, kRight)));
  if (set == ToolSet::Perfume) Perfume->run(swoosh(kLeft));
  // Only the tray has to leave. By now the three thumbs are hidden and their flowers lie in the
  // basket.
  if (set == ToolSet::Flowers) Flower_Tray->run(swoosh(kRight));
}

void GiftView::OneWayHand(ToolSet set) {
  constexpr float kTurn = 120;
  const auto glide = [this](Point from, Point to) { hints->OneWayMove(from, to, 0, kTurn); };
  hints->Hand->setFlippedX(true);
  switch (set) {
    case ToolSet::Leaves: return glide(kLeavesHome, kBasketMiddle);
    // The hand sets out from flower 1 in every case, which is why releaseFlower asks for this hint
    // only while no flower has been placed.
    case ToolSet::Flowers: return glide(kFlowerHomes[1], kBasketMiddle);
    case ToolSet::Toffee: return hints->Blink(kToffeeHome, 0, kTurn);
    case ToolSet::Cutter: return glide(kToolHome, Drawn_Heart->position());
    case ToolSet::Ribbon: return glide(kToolHome, Ribbon->position());
    case ToolSet::Card: return;
    // Aims at the leaves because they are what movePerfume tests the bottle against.
    case ToolSet::Perfume: return glide(kPerfumeHome, kLeavesPlace);
  }
}

// Remembers the step at the time of the call and shows the hand only if it is still the same when
// the delay ends. A caller that changes the step must do so first, or its hint would never show.
void GiftView::hintAfter(float delay, ToolSet set) {
  // A child who has caught the tool on its way in needs no hint, and nothing would take it away again.
  after(delay, [this, set, due = step] {
    if (step == due) OneWayHand(set);
  });
}

void GiftView::ArrowHand(Point at) { hints->Arrow2Indi(1, at); }

void GiftView::hold(Step holding, Point home) {
  audio::play(kTapSound);
  hints->HideHand();
  Home_Pos = home;
  step = holding;
  locked = true;
  // After finishHeart the lock is already open while ToolCome's unlocking is still pending. Left
  // scheduled, it could open the lock in the middle of the cutting. The lock now stays shut until
  // returnTool, lockFor or the next ToolCome arranges its opening.
  unschedule(&GiftView::touchmanage);
}

bool GiftView::pickUp(Sprite* tool, Step holding, Point home) {
  if (!isTouching(tool)) return false;
  // It may still be sliding in, and would slide on out of the hand.
  tool->stopActions();
  hold(holding, home);
  return true;
}

// Relies on Home_Pos from the last hold(), so it suits only the tool that was picked up last.
void GiftView::returnTool(Sprite* tool, Step picking) {
  audio::play(kReturnSound);
  tool->run(moveTo(0.5f, Home_Pos));
  step = picking;
  lockFor(0.6f);
}

void GiftView::praise(const char* particles, Point at) {
  hints->Appriciation();
  hints->Particle1(particles, at);
}

// The screen is fully white from 0.25 s to 0.55 s after the call. Whatever is swapped behind it
// should change within that gap.
void GiftView::whiteFlash() { White_Screen->run(fadeTo(0.25f, 255), wait(0.3f), fadeTo(0.25f, 0)); }

// Leaves and flowers.

void GiftView::pickLeaves() {
  if (!isTouching(Leaves_Thumb)) return;
  hold(Step::HoldLeaves, kLeavesHome);
  ArrowHand(Basket->position());
  Leaves_Thumb->setVisible(false);
  showAt(Leaves_Use, Leaves_Thumb->position());
}

void GiftView::moveLeaves() {
  Leaves_Use->setPosition(touchPoint);
  // Covering either of two points in the basket is enough. The leaves then snap to their place,
  // wherever the finger is.
  if (!Leaves_Use->contains({277, 720}) && !Leaves_Use->contains({495, 681})) return;
  Leaves_Use->setPosition(kLeavesPlace);
  hints->HideAllArrow2(1);
  praise(kWellDone, kLeavesPlace);
  step = Step::PickFlower;
  ToolCome(ToolSet::Flowers);
  listCall();
}

void GiftView::releaseLeaves() {
  hints->HideAllArrow2(1);
  returnTool(Leaves_Use, Step::PickLeaves);
  // The swap back to the thumb waits for the 0.5 s flight, so the two change over at the leaves'
  // home.
  Leaves_Use->after(0.5f, hide());
  Leaves_Thumb->after(0.5f, show());
  hintAfter(0.5f, ToolSet::Leaves);
}

void GiftView::pickFlower() {
  for (int k = 1; k <= Flower_Thumb.size(); ++k) {
    if (!isLiveAt(Flower_Thumb[k], touchPoint)) continue;
    hold(Step::HoldFlower, kFlowerHomes[k]);
    // moveFlower and releaseFlower find the carried flower through this index.
    Flower_Index = k;
    Flower_Thumb[k]->setOpacity(kBusy);
    Flower_Thumb[k]->setVisible(false);
    showAt(Flower_Hand[k], Home_Pos);
    // The flowers overlap on their tray, and a hand holds only one.
    return ArrowHand(kFlowerSpots[k]);
  }
}

void GiftView::moveFlower() {
  Sprite* flower = Flower_Hand[Flower_Index];
  const Sprite* spot = Flower_Spot[Flower_Index];
  flower->setPosition(touchPoint);
  // The spot is hidden and serves only as a shape to hit. The flower takes over its exact position
  // and stays there.
  if (!flower->overlaps(spot)) return;
  hints->HideAllArrow2(3);
  flower->setPosition(spot->position());
  praise(kStars, spot->position());
  // Flowers 1 and 2 bring the count to 1 and 2 and reopen the tray after 0.6 s. The third makes it
  // 3, sends the tray away and calls for the toffee a second later.
  if (++Progress_Count < Flower_Hand.size()) {
    step = Step::PickFlower;
    return lockFor(0.6f);
  }
  step = Step::TapToffee;
  listCall();
  ToolOut(ToolSet::Flowers);
  after(1, [this] { ToolCome(ToolSet::Toffee); });
}

void GiftView::releaseFlower() {
  hints->HideAllArrow2(3);
  returnTool(Flower_Hand[Flower_Index], Step::PickFlower);
  Flower_Hand[Flower_Index]->after(0.5f, hide());
  Flower_Thumb[Flower_Index]->after(0.5f, show());
  Flower_Thumb[Flower_Index]->setOpacity(kLive);
  if (Progress_Count == 0) hintAfter(0.5f, ToolSet::Flowers);
}

// The heart toffee.

void GiftView::openToffee() {
  if (!isTouching(Toffee_Thumb)) return;
  audio::play(kTapSound);
  Toffee_Thumb->setVisible(false);
  hints->HideHand();
  Toffee_Panel->run(spawn(scaleTo(0.5f, 1), jumpTo(0.5f, {0, 0}, 100), sound(kZoomSound)),
                    [this] { Heart_Dot[1]->run(beckon()); });
  // The lock outlasts the 0.5 s opening, so the first dot is beckoning before it can be touched.
  step = Step::StartHeart;
  lockFor(0.6f);
}

void GiftView::startHeart() {
  if (!isTouching(Heart_Dot[1])) return;
  audio::play(kTapSound);
  Drag_Tip->setPosition(touchPoint);
  step = Step::DrawHeart;
}

// Each move has two stages. The band first has to be hung on the last dot, which also makes the
// next one beckon. From then on it is redrawn from that dot to the finger until the tip meets the
// next dot.
void GiftView::drawHeart() {
  Sprite* last = Heart_Dot[Dot_Index];
  Sprite* next = Heart_Dot[Dot_Index + 1];
  Drag_Tip->setPosition(touchPoint);
  if (!Band_Attached && Drag_Tip->overlaps(last)) {
    Band_Attached = true;
    settle(last);
    next->run(beckon());
  }
  if (!Band_Attached) return;
  Rubber_Band->clear();
  Rubber_Band->drawSegment(last->position(), touchPoint, kLineRadius);
  if (Drag_Tip->overlaps(next)) reachNextDot();
}

void GiftView::reachNextDot() {
  Band_Attached = false;
  audio::play("put_sfx.mp3");
  Rubber_Band->clear();
  // Drawn before the index moves on, as the line runs from the old dot to the new one. Reaching
  // dot 2 draws 1 to 2.
  Heart_Lines->drawSegment(kHeartDots[Dot_Index], kHeartDots[Dot_Index + 1], kLineRadius);
  // Ends at dot 15, which lies one unit from dot 1 and closes the outline after 14 lines. Since
  // the step changes there, drawHeart never looks for a dot 16.
  if (++Dot_Index == Heart_Dot.size()) finishHeart();
}

void GiftView::finishHeart() {
  step = Step::PickCutter;
  praise("ToolEndParticle_7.plist", Drawn_Heart->position());
  wipeHeart();
  Drawn_Heart->setVisible(true);
  ToolCome(ToolSet::Cutter);
}

void GiftView::releaseHeart() {
  audio::play(kReturnSound);
  // Lifting the finger loses the whole outline: a child who had got to dot 9 begins again at dot
  // 1.
  wipeHeart();
  Heart_Dot[1]->run(beckon());
  step = Step::StartHeart;
}

void GiftView::wipeHeart() {
  Band_Attached = false;
  Dot_Index = 1;
  for (Sprite* dot : Heart_Dot) {
    // A dot that is still beckoning would otherwise go on changing its scale and show itself
    // again.
    dot->stopActions();
    dot->setScale(0);
  }
  Heart_Lines->clear();
  Rubber_Band->clear();
  Drag_Tip->setPosition(kParked);
}

void GiftView::moveCutter() {
  Cutter->setPosition(touchPoint);
  if (!Cutter->overlaps(Drawn_Heart)) return;
  // Set at once, though the ribbon comes only about 6.6 s later: 4.6 s of cutting, 0.5 s home and
  // 1.5 s of waiting. The lock from hold() covers that time, and moves of the finger no longer
  // reach the cutter.
  step = Step::PickRibbon;
  Candy_Particle->setVisible(true);
  Cutter->setPosition(501, 544);
  const auto liftOutHeart = [this] {
    Toffee_Full->setImage("GV_Toffee_Shaped.png");
    hideAll({Candy_Particle, Drawn_Heart});
  };
  const auto leave = [this] {
    ToolOut(ToolSet::Cutter);
    listCall();
    book->button()->setOpacity(kLive);
  };
  Cutter->run(cutAlongHeart(), liftOutHeart, moveTo(0.5f, Home_Pos), wait(0.5f), leave, wait(1),
              [this] { ToolCome(ToolSet::Ribbon); });
}

void GiftView::moveRibbon() {
  Ribbon_Thumb->setPosition(touchPoint);
  if (!Ribbon_Thumb->overlaps(Ribbon)) return;
  step = Step::DesignCard;
  praise(kStars, Ribbon->position());
  Ribbon_Thumb->setVisible(false);
  Ribbon->setVisible(true);
  listCall();
  Toffee_Panel->after(1, spawn(backIn(scaleTo(0.5f, 0)), backIn(jumpTo(0.5f, kToffeeClosed, 100)), sound(kZoomSound),
                               [this] { Toffee_In->setVisible(true); }));
  after(2, [this] { whiteFlash(); });
  // The flash starts at 2 s and is fully white from 2.25 s to 2.55 s, so the basket is exchanged
  // for the card unseen at 2.4 s. ToolCome then opens the lock 1.1 s later.
  scheduleOnce(&GiftView::HideAllItem, 2.4f);
}

// The card.

void GiftView::setBasketShown(bool shown) {
  // The small card is left out. It is still hidden when the basket goes, and ShowAllItem brings it
  // in separately.
  for (Sprite* part : {Basket, Toffee_In, Leaves_Use}) part->setVisible(shown);
  for (Sprite* flower : Flower_Hand) flower->setVisible(shown);
}

void GiftView::HideAllItem() {
  setBasketShown(false);
  ToolCome(ToolSet::Card);
}

void GiftView::ShowAllItem() {
  setBasketShown(true);
  for (const Category category : {kPaper, kFrame, kSticker, kText}) {
    Mini_Card[category]->setImage(chosenImage(category));
    Mini_Card[category]->setVisible(true);
  }
}

// With sticker 3 chosen this gives "GV_Sticker_Use3.png". It needs a choice above 0: choose()
// records one before it is used, and the done button waits for all four.
std::string GiftView::chosenImage(Category category) const {
  return numbered(kCategories[category].image, Choice[category]);
}

// Puts the panel and every thumb one screen slide to the right, at once and without animation.
// This clears away the category that was open and gives the next one its start, so that a slide by
// kLeft ends exactly in place.
void GiftView::AllOut() {
  Card_Panel->setPosition(Point{703, 390} + kRight);
  for (Thumbs& thumbs : Card_Thumbs) {
    for (int v = 1; v <= thumbs.size(); ++v) thumbs[v]->setPosition(Point{702, kThumbRows[v]} + kRight);
  }
}

void GiftView::designCard() {
  for (const Category category : {kPaper, kFrame, kSticker, kText}) {
    if (isTouching(Category_Btn[category])) openCategory(category);
  }
  // No thumbs can be chosen until a category has been opened.
  if (Open_Category == kNoCategory) return;
  for (int v = 1; v <= Thumbs::size(); ++v) {
    if (isTouching(Card_Thumbs[Open_Category][v])) choose(Open_Category, v);
  }
}

void GiftView::openCategory(Category category) {
  audio::play(kTapSound);
  Category_Btn[category]->run(jellySquash());
  // Tapping the category that is already open only squashes its button, and the panel does not
  // slide in again.
  if (std::exchange(Open_Category, category) == category) return;
  AllOut();
  audio::play(kPanelSound);
  Card_Panel->run(swoosh(kLeft));
  for (Sprite* thumb : Card_Thumbs[category]) thumb->run(swoosh(kLeft));
  lockFor(1.1f);
}

void GiftView::choose(Category category, int number) {
  Sprite* thumb = Card_Thumbs[category][number];
  thumb->run(fadeTo(0.25f, 180), fadeTo(0.25f, 255));
  Choice[category] = number;
  // Text leaves before offerDone, which type() calls when the last letter is out. Without that the
  // button could appear before a first text is on the card.
  if (category == kText) return startText(thumb);
  offerDone();
  if (category == kSticker) return flySticker(thumb);
  audio::play(kTapSound);
  layOnCard(category == kPaper ? Card_Paper : Card_Frame, category);
  lockFor(0.6f);
}

void GiftView::layOnCard(Sprite* layer, Category category) {
  layer->setImage(chosenImage(category));
  layer->setVisible(true);
  layer->run(jellySquash());
  praise(category == kSticker ? "addtime.plist" : "Back_Level_Button.plist", layer->position());
}

void GiftView::flySticker(Sprite* thumb) {
  sendSparkles(thumb, Card_Sticker->position(), wait(0));
  showAt(Fly_Sticker, thumb->position());
  Fly_Sticker->setScale(0);
  Fly_Sticker->setImage(chosenImage(kSticker));
  Fly_Sticker->run(spawn(moveTo(kFlight, Card_Sticker->position()), scaleTo(kFlight, 0.9f)), hide());
  thumb->run(turnOverAndBack());
  // Timed to the moment the flying copy arrives and hides, so the sticker on the card seems to be
  // the one that flew.
  Card_Sticker->after(kFlight, [this] { layOnCard(Card_Sticker, kSticker); });
  lockFor(1);
}

void GiftView::startText(const Sprite* thumb) {
  // Shut without a time limit, because typing lasts as long as the words do. type() reopens it at
  // the end.
  locked = true;
  Card_Text->setVisible(false);
  sendSparkles(thumb, Card_Text->position(), [this] {
    // The card may have been finished while they flew.
    if (step == Step::DesignCard) schedule(&GiftView::type, 0.06f);
  });
}

void GiftView::sendSparkles(const Sprite* thumb, Point to, Action onArrival) {
  audio::play("starTouch.mp3");
  Particles* sparkles = add<Particles>("doneParticles.plist").at(thumb->position()).z(10).endless();
  // The sparkles are endless, so they must remove themselves. The arrival action comes first,
  // while they are still there to run it.
  sparkles->run(moveTo(kFlight, to), std::move(onArrival), removeSelf());
}

// Runs every 0.06 s and shows one letter each time, so the words take about eight seconds. One
// call after the last letter, the label gives way to the finished image and the index returns to 0
// for another text.
void GiftView::type() {
  if (Letter_Index < Card_Label->length()) {
    Card_Label->setLetterColour(Letter_Index, kInks[Choice[kText]]);
    Card_Label->setLetterOpacity(Letter_Index++, 255);
    return;
  }
  Card_Label->setOpacity(0);
  Letter_Index = 0;
  unschedule(&GiftView::type);
  Card_Text->setImage(chosenImage(kText));
  Card_Text->setVisible(true);
  lockFor(0.2f);
  offerDone();
}

void GiftView::offerDone() {
  // Paper 1 is on show from the start but does not count as chosen. All four categories need a tap
  // before the button appears.
  if (std::ranges::count(Choice, 0) == 0) Done_Btn->setVisible(true);
}

void GiftView::finishCard() {
  listCall();
  whiteFlash();
  // A second text may still be typing itself.
  unschedule(&GiftView::type);
  hideAll({Done_Btn, Card_Label});
  // Parked and not just hidden, because a sticker still in flight makes Card_Sticker visible when
  // it lands.
  for (Sprite* part : {Card_Panel, Card_Paper, Card_Frame, Card_Sticker, Card_Text}) part->setPosition(kParked);
  for (Sprite* button : Category_Btn) button->setPosition(kParked);
  for (Thumbs& thumbs : Card_Thumbs) {
    for (Sprite* thumb : thumbs) thumb->setPosition(kParked);
  }
  // Falls inside the white part of the flash. It reads Choice, so a text that was still typing
  // appears complete on the small card.
  scheduleOnce(&GiftView::ShowAllItem, 0.3f);
  step = Step::PickPerfume;
  locked = true;
  ToolCome(ToolSet::Perfume);
}

// The perfume.

void GiftView::pickPerfume() {
  // A touch that misses the bottle must leave its shadow and the sound alone.
  if (!pickUp(Perfume, Step::HoldPerfume, kPerfumeHome)) return;
  Perfume_Shadow->setVisible(false);
  // Made ready here but silent until the bottle reaches the leaves. releasePerfume stops it after
  // a miss.
  Spray_Sound.loopPaused("cleaningSpray.mp3");
}

void GiftView::movePerfume() {
  Perfume->setPosition(touchPoint);
  if (!Perfume->overlaps(Leaves_Use)) return;
  // Nothing leaves this step, so neither the moving finger nor its release can disturb the
  // spraying.
  step = Step::Watch;
  Spray_Sound.resume();
  Spray_Particle->setVisible(true);
  Perfume->setPosition(388, 564);
  Perfume->run(repeat(7, animate(numbered("GV_Parfume_Use_%d.png", 1, 2), 0.2f)));
  const auto stopSpraying = [this] {
    Spray_Particle->setVisible(false);
    Spray_Sound.stop();
    listCall();
    praise(kWellDone, kLeavesPlace);
  };
  // Two rounds of three 0.5 s moves make 3 s of spraying, and the way home takes another 0.5 s.
  // The shadow and the finale are therefore set for 3.5 s, as the bottle lands, and these times
  // must change together.
  Perfume->run(repeat(2, moveTo(0.5f, {249, 632}), moveTo(0.5f, {525, 677}), moveTo(0.5f, {381, 521})), stopSpraying,
               moveTo(0.5f, Home_Pos), wait(0.5f), [this] { ToolOut(ToolSet::Perfume); });
  Perfume_Shadow->after(3.5f, show());
  after(3.5f, [this] { end_particle(); });
}

void GiftView::releasePerfume() {
  returnTool(Perfume, Step::PickPerfume);
  Spray_Sound.stop();
  Perfume_Shadow->after(0.5f, show());
  hintAfter(0.5f, ToolSet::Perfume);
}

void GiftView::end_particle() {
  starFinale(*this);
  finale({}, kCentre);
}

}  // namespace fw
