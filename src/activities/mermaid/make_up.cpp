/*
 * Runs a make-up game: a tap on a category opens its shelf, a tap on an item flies it to the face
 * and brings up DONE, and DONE closes the category until the last one clears the board. Opacity
 * and scale double as state, since most controls answer only at kLive or full scale, and a delayed
 * fade to kLive gives a control back. A look is worn by showing one numbered slot of its family
 * and hiding the rest. A locked item leads to a pop-up and a rewarded video instead.
 */
#include "activities/mermaid/make_up.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/store/store.h"
#include "frame/progress.h"

namespace fw {
namespace {

using Category = MakeUp::Category;
using enum MakeUp::Category;
constexpr Category kAll[] = {Lips, Eyes, Brows, Blush, Earrings};

/// A category's place on the bar.
struct BarPlace {
  int page;
  /// Where its button is built, before the bar rises.
  Point start;
  Point tick;
  /// Where its button goes when the board is cleared.
  Point exit;
};
// The rows of this and the next two tables follow the order of `kAll`. The page 1 buttons start
// below the screen and rise with the bar by {1, 1001}, so the first goes from {166, -895} to {167,
// 106}.
constexpr Numbered<BarPlace, 5> kBar{{
    {1, {166, -895}, {167, 112}, {166, -895}},
    {1, {349, -911}, {371, 97}, {349, -911}},
    {1, {635, -918}, {608, 93}, {635, -918}},
    {2, {194, 116}, {167, 112}, {179, -884}},
    {2, {389, 107}, {371, 97}, {374, -893}},
}};
constexpr Point kBarStart{379, -911};

/// A category's items in the column at the right, and the seconds from its opening until each control answers.
struct Shelf {
  int perPage;
  // Places past `perPage` stay at zero and are not read, because thumbSlot takes the remainder by
  // `perPage`.
  Point slots[5];
  float scale;
  float itemsLive;
  float othersLive;
  float arrowLive;
};
constexpr Numbered<Shelf, 5> kShelves{{
    {2, {{710, 653}, {711, 419}}, 1, 0.7f, 0.7f, 0.6f},
    {5, {{709, 729}, {709, 630}, {709, 539}, {709, 444}, {709, 355}}, 1, 1.9f, 0.7f, 0.6f},
    {5, {{711, 699}, {709, 621}, {716, 533}, {711, 454}, {715, 369}}, 1, 1.6f, 0.7f, 0.6f},
    {5, {{709, 727}, {709, 632}, {709, 530}, {709, 430}, {709, 328}}, 1, 1.5f, 1.5f, 0.6f},
    {3, {{716, 692}, {717, 515}, {719, 349}}, 0.75f, 1, 0.9f, 0.9f},
}};

/// An item's way to the face, and the seconds from the tap until each control answers again.
struct Application {
  const char* slots;
  Point target;
  Point trailTarget;
  Point praiseAt;
  // Seconds the item takes to reach full size, within its flight of 0.8 s.
  float growth;
  float arrowsLive;
  float itemsLive;
  float othersLive;
};
constexpr Numbered<Application, 5> kApplications{{
    {"lips%d", {381, 446}, {388, 441}, {381, 446}, 0.3f, 3.5f, 3, 3},
    {"eye_ball%d", {381, 590}, {381, 590}, {381, 590}, 0.6f, 3, 2.1f, 2},
    {"eyebrow%d", {382, 655}, {381, 590}, {382, 655}, 0.6f, 3, 2, 2},
    {"blush%d", {377, 507}, {377, 507}, {377, 507}, 0.6f, 3.1f, 2, 2},
    {"earering%d", {374, 494}, {374, 494}, {377, 507}, 0.6f, 3.2f, 2, 2},
}};

/// She comes in wearing one item of each of these.
struct StartingLook {
  Category category;
  int number;
};
// Lips are missing here because buildFace gives her plain lips number 2 and no lip colour.
constexpr StartingLook kStartingLooks[] = {{Eyes, 10}, {Brows, 1}, {Blush, 1}, {Earrings, 1}};

constexpr const char* kNormalLips = "normal_lips%d";
constexpr const char* kSadLips = "sad_lips%d";
constexpr const char* kSmiling = "2_normal_lips_animation";
constexpr const char* kPouting = "3_sad_lips_animation";
constexpr const char* kUnlockKey = "MakeUp_%d";
// The first items of each category, which loadLocks saves as unlocked.
constexpr int kFreeItems = 2;
// Less than kLive, so what is closed looks faded and also fails isLiveAt.
constexpr int kClosedLook = 180;
constexpr Point kBlockerParked{3840, 5120};

constexpr Sparkle kItemPraise{
    .particles = {"ToolEndParticle_%d.plist", 10}, .voice = {"appreciation_sound_%d.mp3", 10}, .z = 0, .globalZ = 22};
constexpr Sparkle kReplayPraise{.particles = {"ToolEndParticle_10.plist"},
                                .voice = {"appreciation_sound_%d.mp3", 10},
                                .chime = {"magical_sound_%d.mp3", 10},
                                .z = 0,
                                .globalZ = 21,
                                .duration = 1.3f};

/// Images and saved keys number the items from 1 to 50.
int itemId(Category category, int number) { return (category - 1) * 10 + number; }

// The item's place on its page: brow 7 gives (7 - 1) % 5 = 1, the second slot, {709, 621}. Earring
// 9 would get the third slot, {719, 349}, but sits 10 lower.
Point thumbSlot(Category category, int number) {
  if (category == Earrings && number == 9) return {719, 339};
  const Shelf& shelf = kShelves[category];
  return shelf.slots[(number - 1) % shelf.perPage];
}

// Gives a control back 0.1 s after `seconds`, since isLiveAt wants exactly kLive. It does not shut
// the control first: one that is already at kLive keeps answering, so callers that need a pause
// lower the opacity themselves.
Action liveAfter(float seconds) { return sequence(wait(seconds), fadeTo(0.1f, kLive)); }

/// The thumbnail at `place` on its page pops in, waits for its neighbours, and then beckons for good.
Action popIn(Category category, int page, int place, bool opening) {
  const bool earrings = category == Earrings;
  const bool startsLate = (category == Lips && page == 0) || (earrings && page == 3);
  // The second thumbnail of the first lips page starts at 0.3 * (1 + 1) = 0.6 s; on the later lips
  // pages it starts at 0.3 s.
  const float delay = 0.3f * (place + (startsLate ? 1 : 0));
  float pause = category == Lips || (earrings && !opening) ? 0.6f : 1.5f;
  if (category == Lips && page == 4) pause += 1.8f;

  // Turning back to the first earrings pops them to 0.8 and lets them rest at 0.7, where other
  // earrings use the shelf's 0.75 for both.
  const bool backAtFirstEarrings = earrings && page == 0 && !opening;
  const float grown = backAtFirstEarrings ? 0.8f : kShelves[category].scale;
  const float rest = backAtFirstEarrings ? 0.7f : grown;
  return sequence(wait(delay), spawn(backOut(scaleTo(0.3f, grown)), sound("pop.mp3")), wait(pause),
                  forever(scaleTo(0.3f, earrings ? 0.6f : 0.8f), backOut(scaleTo(0.1f, rest)), wait(2)));
}

}  // namespace

std::unique_ptr<Scene> MakeUp::createScene() { return std::make_unique<MakeUp>(); }

// The order of the build steps counts: loadLocks needs the badges that buildItems makes.
MakeUp::MakeUp() : StepActivity("MakeUpView", kItemPraise) {
  // Her crown needs the middle of the top row.
  coinPanel->PlayArea_Btn->setPosition(coinPanel->Level_Btn->position() - Point{0, 105});
  coinPanel->Youtube_Btn->setPosition(coinPanel->More_Btn->position() - Point{0, 105});

  Bg_Sprite = add<Sprite>("Makeup_bg_lurvel.png").at(kCentre);
  buildFace();
  buildBar();
  buildItems();
  buildButtons();
  Apply_Particle = add<Particles>("doneParticles.plist").at(356, 426).z(1).endless().hidden();
  Glitter_Left = add<Particles>("gliter.plist").at(275, 483).z(15).endless().hidden();
  Glitter_Right = add<Particles>("gliter.plist").at(501, 488).z(15).endless().hidden();
  addTaskBook({.page = "make_up_book.png", .ticks = tickColumn(kCategories), .replaySparkle = kReplayPraise});
  buildPopUp();
  loadLocks();
}

void MakeUp::buildFace() {
  Face = add<Skeleton>("makeup.json").playing(kSmiling, 1).timeScale(0.5f).at(353, -43);
  logSlots(*Face, "slot name {}");
  // Three families of lips share the mouth: plain, sad and coloured. One is put on and the other
  // two are cleared with 0, so that they do not show through each other.
  wear(kNormalLips, 2);
  wear(kSadLips, 0);
  wear(kApplications[Lips].slots, 0);
  for (const StartingLook& look : kStartingLooks) wear(kApplications[look.category].slots, look.number);
  Face->showSlots({"blink_1", "blink_2", "blink_3"});
}

void MakeUp::buildBar() {
  const Action rise = sequence(wait(0.5f), backInOut(moveBy(1, {1, 1001})));
  Category_Panel = add<Sprite>("makeup_penal1.png").at(kBarStart).run(rise, sound("tool_come.mp3"));
  Item_Panel = add<Sprite>("makeup_penal2.png").at(692, 531).scale(0);
  for (const Category category : kAll) {
    // Page 2 buttons start with no height, which keeps them unseen and fails the scaleY test in
    // touchCategories. At opacity 210 none answers until the rise (1.5 s) and the fade (1 s) are
    // over.
    Category_Btn[category] = add<Sprite>(numbered("Makeup_Thumb%d.png", category))
                                 .at(kBar[category].start)
                                 .scale(1, kBar[category].page == 1 ? 1 : 0)
                                 .opacity(210)
                                 .run(rise, liveAfter(0.9f));
  }
  for (const Category category : kAll) {
    // The tick's opacity is the state of its shelf. At 251 the category can be opened but its
    // items do not answer, at kLive they do, and at kDone neither works.
    Category_Tick[category] = add<Sprite>("right_MakeUp.png").at(kBar[category].tick).scale(0).opacity(251);
    Category_Tick[category]->setVisible(kBar[category].page == 1);
  }
}

void MakeUp::buildItems() {
  for (const Category category : kAll) {
    for (int number = 1; number <= kItemsEach; ++number) {
      const int item = itemId(category, number);
      Sprite* thumb = add<Sprite>(numbered("makeup_show_thumb%d.png", item)).at(thumbSlot(category, number)).scale(0);
      const Size size = thumb->size();
      Item_Thumb[item] = thumb;
      // Being a child of the thumbnail, the badge scales and moves with it.
      Lock_Badge[item] = thumb->add<Sprite>("CPV_Video_Ad_select.png").at(size.width / 2, size.height / 2).scale(0.7f);
    }
  }
  for (int item = 1; item <= Use_Item.size(); ++item) {
    Use_Item[item] = add<Sprite>(numbered("makeup_use_item%d.png", item)).scale(0);
  }
}

void MakeUp::buildButtons() {
  // At 253 DONE does not answer; holdControls shows it after an item is tried on and fades it to
  // kLive.
  for (Sprite*& done : Done_Btn) done = add<Sprite>("DONE_MakeUp.png").at(631, 801).scale(0).opacity(253);
  Bar_Next = add<Sprite>("makeup_next.png").at(725, 136).scale(0).run(wait(2), scaleTo(0.1f, 1));
  Bar_Prev = add<Sprite>("makeup_prev.png").at(39, 137).scale(0).hidden().run(wait(2), scaleTo(0.1f, 1));
  for (Sprite*& arrow : Page_Up) arrow = add<Sprite>("makeup_up.png").at(712, 822).scale(0);
  for (Sprite*& arrow : Page_Down) arrow = add<Sprite>("makeup_down.png").at(722, 253).scale(0);
}

void MakeUp::buildPopUp() {
  Popup_Blocker = add<Button>("BA_BG_BlackLock.png").at(kBlockerParked).scale(2).opacity(0).z(1000);
  Popup_Blocker->setZoomsWhenPressed(false);
  Unlock_Popup = add<Layer>().scale(0).z(1000);
  Unlock_Popup->add<Sprite>("BA_unlock_popup.png").at(313, 527);
  Button* Watch_Btn = Unlock_Popup->add<Button>("BA_watch_btn.png").at(313, 350).run(pulse(0.5f, 0.9f));
  Watch_Btn->onClick([this] { OnButtonClickVideoAd(PopUpChoice::Watch); });
  Button* Close_Btn = Unlock_Popup->add<Button>("BA_close_button.png").at(535, 690);
  Close_Btn->onClick([this] { OnButtonClickVideoAd(PopUpChoice::Close); });
}

void MakeUp::loadLocks() {
  // The free items are saved as unlocked on each start. Among the others a saved 1 is left alone,
  // so what was once earned stays open.
  for (const Category category : kAll) {
    for (int number = 1; number <= kItemsEach; ++number) {
      const int item = itemId(category, number);
      const std::string key = numbered(kUnlockKey, item);
      if (number <= kFreeItems) {
        store::setInt(key, 1);
      } else if (store::getInt(key) == 0) {
        store::setInt(key, 0);
      }
      // With no video to watch, a lock could never be opened.
      Lock_Badge[item]->setVisible(LockManage && store::getInt(key) != 1);
    }
  }
}

// Touches.

void MakeUp::touchBegan() {
  // The groups test the same touch one after another, and a return inside one ends only that
  // group. What keeps a touch from acting twice is the state of the controls.
  touchCategories();
  touchBarArrows();
  for (const Category category : kAll) {
    touchItems(category);
    // An item's pending fade can revive DONE while it shrinks away.
    if (isLiveAt(Done_Btn[category], touchPoint) && !Category_Closed[category]) closeCategory(category);
  }
  touchPageArrows();
}

void MakeUp::touchCategories() {
  for (const Category category : kAll) {
    const Sprite* button = Category_Btn[category];
    const bool available = Category_Tick[category]->opacity() != kDone && !Category_Closed[category];
    // Full height rules out buttons of the other bar page, which are at 0, and closed ones, which
    // markOnBar sets to 0.99.
    if (available && isLiveAt(button, touchPoint) && button->scaleY() == 1) return openCategory(category);
  }
}

void MakeUp::touchBarArrows() {
  // A turned arrow is a held one: markOnBar sets 3 and clearBoard 1. Opacity alone would not do,
  // as a fade still running from holdControls could bring it back to kLive too early.
  const auto isPressed = [this](const Sprite* arrow) { return isLiveAt(arrow, touchPoint) && arrow->rotation() == 0; };
  if (isPressed(Bar_Next)) {
    showBarPage(2);
  } else if (isPressed(Bar_Prev)) {
    showBarPage(1);
  }
}

void MakeUp::touchItems(Category category) {
  if (Category_Tick[category]->opacity() != kLive) return;
  for (int number = 1; number <= kItemsEach; ++number) {
    const int item = itemId(category, number);
    if (!isLiveAt(Item_Thumb[item], touchPoint)) continue;
    // Remembered for onUserEarnedReward, which has to know the category to unlock.
    Current_Category = category;
    return Lock_Badge[item]->isVisible() ? openPopUp() : applyItem(category, number);
  }
}

void MakeUp::touchPageArrows() {
  // An arrow answers only at full size. As turnPage scales it to 0 at either end of the shelf, the
  // page number stays in range.
  const auto isPressed = [this](const Sprite* arrow) { return isTouching(arrow) && arrow->scaleX() == 1; };
  for (const Category category : kAll) {
    if (isPressed(Page_Down[category])) return turnPage(category, 1);
    if (isPressed(Page_Up[category])) return turnPage(category, -1);
  }
}

// Browsing.

void MakeUp::openCategory(Category category) {
  const Shelf& shelf = kShelves[category];
  Current_Category = category;
  Item_Panel->setScale(1);
  audio::play(kTapSound);
  // With the lips shelf open she pouts every 5 s, until an item is applied or another shelf is
  // opened.
  if (category == Lips) {
    schedule(&MakeUp::object_scalling, 5);
  } else {
    unschedule(&MakeUp::object_scalling);
  }

  // Keeps the open category from being opened again; opening another one fades this button back to
  // kLive.
  Category_Btn[category]->setOpacity(kBusy);
  Category_Tick[category]->run(liveAfter(shelf.itemsLive));
  for (const Category other : kAll) {
    if (other != category) Category_Btn[other]->run(liveAfter(shelf.othersLive));
    // The arrow of a category opened a moment ago may still be on its way.
    for (Sprite* arrow : {Page_Up[other], Page_Down[other]}) {
      arrow->stopActions();
      arrow->setScale(0);
    }
    clearItems(other);
  }
  // Only the down arrow appears, because a shelf opens on its first page. For lips it is ready
  // after 0.6 + 0.1 = 0.7 s.
  Page_Down[category]->run(wait(shelf.arrowLive), scaleTo(0.1f, 1));
  itemPage[category] = 0;
  layOutPage(category, true);
}

void MakeUp::showBarPage(int page) {
  barPage = page;
  Sprite* pressed = page == 2 ? Bar_Next : Bar_Prev;
  Sprite* wayBack = page == 2 ? Bar_Prev : Bar_Next;
  pressed->setVisible(false);
  pressed->setOpacity(kBusy);
  wayBack->setVisible(true);
  wayBack->setOpacity(kLive);
  audio::play(kTapSound);
  audio::play("arrow_tap.mp3");

  // The opening rise lifted these two as well, from {194, 116} to {195, 1117} and from {389, 107}
  // to {390, 1108}, so they are set down on the bar here.
  if (page == 2) {
    Category_Btn[Blush]->setPosition(166, 105);
    Category_Btn[Earrings]->setPosition(349, 89);
  }
  for (const Category category : kAll) {
    Sprite* button = Category_Btn[category];
    // Reads `barPage` when it runs, not when it is made, so the call at the end of the pop notices
    // a page turned in the meantime.
    const auto leaveOtherPage = [this, button, category] {
      if (kBar[category].page != barPage) button->setScale(0);
    };
    Done_Btn[category]->setScale(0);
    Category_Tick[category]->setVisible(kBar[category].page == page);
    leaveOtherPage();
    // A second hand may turn the bar back before the pop is over.
    if (kBar[category].page == page) {
      button->run(backOut(scaleTo(0.1f, 1)), scaleTo(0.1f, 0.9f), backOut(scaleTo(0.1f, 1)), leaveOtherPage);
    }
  }
}

void MakeUp::turnPage(Category category, int by) {
  audio::play(kTapSound);
  const int page = itemPage[category] += by;
  // Pages count from 0. Ten earrings at three a page give 9 / 3 = 3, so four pages; ten lips at
  // two a page give 9 / 2 = 4, so five.
  const int lastPage = (kItemsEach - 1) / kShelves[category].perPage;
  Page_Up[category]->setScale(page > 0 ? 1 : 0);
  Page_Down[category]->setScale(page < lastPage ? 1 : 0);
  clearItems(category);
  layOutPage(category, false);
}

void MakeUp::layOutPage(Category category, bool opening) {
  const int page = itemPage[category];
  const int first = page * kShelves[category].perPage + 1;
  // The last page may be short: earrings page 3 starts at 10, and 12 is cut to 10, which leaves
  // one thumbnail.
  const int last = std::min(first + kShelves[category].perPage - 1, kItemsEach);
  for (int number = first; number <= last; ++number) {
    Sprite* thumb = Item_Thumb[itemId(category, number)];
    thumb->setOpacity(kLive);
    thumb->run(popIn(category, page, number - first, opening));
  }
}

void MakeUp::clearItems(Category category) {
  for (int number = 1; number <= kItemsEach; ++number) {
    Sprite* thumb = Item_Thumb[itemId(category, number)];
    // The beckoning of popIn never ends by itself and would scale the thumbnail up again.
    thumb->stopActions();
    thumb->setScale(0);
  }
}

// Trying an item on.

void MakeUp::applyItem(Category category, int number) {
  const int item = itemId(category, number);
  audio::play(kTapSound);
  // openCategory has already stopped the pouting for the other shelves, so it is for lips that
  // this matters.
  if (category != Earrings) unschedule(&MakeUp::object_scalling);
  Item_Thumb[item]->stopActions();
  // The tap may have come in the middle of a beckoning, which would leave the thumbnail at an odd
  // size.
  Item_Thumb[item]->setScale(kShelves[category].scale);
  flyToFace(category, item);
  changeLook(category, number);
  holdControls(category);

  if (category == Lips) run(wait(2.8f), sound("new1.mp3"), wait(0.2f), sound("girl_laugh-1.mp3"));
  if (category == Blush) {
    after(1, sound("new2.mp3"));
    for (Particles* glitter : {Glitter_Left, Glitter_Right}) glitter->run(wait(1), show(), wait(0.5f), hide());
  }
}

void MakeUp::flyToFace(Category category, int item) {
  const Application& way = kApplications[category];
  const Point Thumb_Point = Item_Thumb[item]->position();
  Apply_Particle->setPosition(Thumb_Point);
  Apply_Particle->run(show(), moveTo(0.8f, way.trailTarget), hide());
  Use_Item[item]->setPosition(Thumb_Point);
  Use_Item[item]->run(spawn(show(), moveTo(0.8f, way.target), scaleTo(way.growth, 1), sound("magical_sound_8.mp3")),
                      hide(), wait(0.5f), praiseAt(way.praiseAt));
}

void MakeUp::changeLook(Category category, int number) {
  // Timed to the flight of 0.8 s: the old look comes off at 0.7 s and the new one goes on at 0.8
  // s, as the item lands.
  if (category != Lips) return Face->run(wait(0.7f), putOn(category, 0), wait(0.1f), putOn(category, number));

  // The colour comes first, and its finish a moment later.
  const Action smile = [this, number] {
    // A pout from object_scalling may still be on, and would show together with the plain lips.
    wear(kSadLips, 0);
    wear(kNormalLips, number);
    Face->play(kSmiling, 1);
  };
  Face->run(wait(0.7f), putOn(Lips, 0), smile, wait(0.8f), putOn(Lips, number));
}

Action MakeUp::putOn(Category category, int number) {
  // Wrapped as an action so that the change waits for its turn in the sequence instead of
  // happening while that is built.
  return [this, category, number] { wear(kApplications[category].slots, number); };
}

void MakeUp::holdControls(Category category) {
  const Application& way = kApplications[category];
  for (Sprite* arrow : {Bar_Next, Bar_Prev}) {
    arrow->setOpacity(kBusy);
    arrow->run(liveAfter(way.arrowsLive));
  }
  // Shuts the shelf and its category at once. For lips the items and DONE answer again after 3 +
  // 0.1 = 3.1 s.
  Category_Tick[category]->setOpacity(kDone);
  Category_Tick[category]->run(liveAfter(way.itemsLive));
  Done_Btn[category]->run(liveAfter(way.itemsLive));
  for (const Category other : kAll) {
    Done_Btn[other]->setScale(other == category ? 1 : 0);
    Category_Btn[other]->setOpacity(kDone);
    // The category's own button gets no fade here and stays shut until, for instance, another
    // shelf is opened.
    if (other != category) Category_Btn[other]->run(liveAfter(way.othersLive));
  }
  if (category != Lips) return;
  for (int number = 1; number <= kItemsEach; ++number) {
    Sprite* thumb = Item_Thumb[itemId(Lips, number)];
    // Ends the beckoning too, which does not start again until the page is laid out anew.
    thumb->stopActions();
    thumb->setOpacity(kBusy);
    thumb->run(liveAfter(way.itemsLive));
  }
}

void MakeUp::wear(const char* family, int number) {
  // Exactly one look of the family stays visible. Number 0 matches none, so it takes the whole
  // family off.
  for (int look = 1; look <= kItemsEach; ++look) Face->setSlotAlpha(numbered(family, look), look == number ? 1 : 0);
}

void MakeUp::object_scalling() {
  audio::play("Sad2.mp3");
  Face->play(kPouting, 1);
  const int pout = randomInt(1, kItemsEach);
  // Number 5 shows until the action below runs; wear then hides it, unless `pout` is 5 as well.
  Face->setSlotAlpha(numbered(kSadLips, 5), 1);
  Face->run([this, pout] {
    wear(kNormalLips, 0);
    wear(kApplications[Lips].slots, 0);
    wear(kSadLips, pout);
  });
}

// Locked items.

void MakeUp::openPopUp() {
  audio::play("pop_up_open.mp3");
  Popup_Blocker->setPosition(kCentre);
  Popup_Blocker->run(fadeTo(0.2f, 255));
  Unlock_Popup->run(wait(0.2f), spawn(scaleTo(0.3f, 1), jumpBy(0.3f, {0, 0}, 100)));
}

void MakeUp::OnButtonClickVideoAd(PopUpChoice choice) {
  // One press a second, on either button.
  if (Bg_Sprite->isBusy()) return;
  // The background's wait is the timer that the test above looks at.
  Bg_Sprite->run(wait(1));
  audio::play("button_press.mp3");
  // The blocker stays in place while the pop-up shrinks, and is parked only after its own fade,
  // 0.3 s after the press.
  Popup_Blocker->run(wait(0.2f), fadeTo(0.1f, 0), place(kBlockerParked));
  Unlock_Popup->run(spawn(scaleTo(0.2f, 0), jumpBy(0.2f, {0, 0}, 100)));
  if (choice != PopUpChoice::Watch) return;
  Promoloft::setPromoloftRewardListener(this);
  Promoloft::showRewardAds();
}

void MakeUp::onUserEarnedReward() {
  Promoloft::removePromoloftRewardListener();
  if (!Current_Category) return;
  // One video opens the whole category, not just the item tapped, and saves it for later starts.
  for (int number = 1; number <= kItemsEach; ++number) {
    const int item = itemId(*Current_Category, number);
    store::setInt(numbered(kUnlockKey, item), 1);
    Lock_Badge[item]->setVisible(false);
  }
}

// Finishing.

void MakeUp::closeCategory(Category category) {
  // Set first, because touchBegan checks it: a second press on DONE while it shrinks would
  // otherwise count the category twice.
  Category_Closed[category] = true;
  // Moved away rather than shrunk, since a growth still pending from openCategory could bring an
  // arrow back to full size.
  Page_Up[category]->setPosition(kParked);
  Page_Down[category]->setPosition(kParked);
  audio::play(kTapSound);
  book->tickTask(category);

  Sprite* done = Done_Btn[category];
  done->setOpacity(kBusy);
  if (category == Lips) done->setScale(0);
  done->run(backOut(scaleTo(0.1f, 0.9f)), scaleTo(0.1f, 1), backOut(scaleTo(0.1f, 0)));
  markOnBar(category);
  for (int number = 1; number <= kItemsEach; ++number) {
    Sprite* thumb = Item_Thumb[itemId(category, number)];
    thumb->stopActions();
    // No longer kLive, so the thumbnails stay in view on the shelf but cannot be tried on.
    thumb->setOpacity(kClosedLook);
  }
  if (++Done_Count == kCategories) clearBoard();
}

void MakeUp::markOnBar(Category category) {
  Sprite* button = Category_Btn[category];
  Sprite* tick = Category_Tick[category];
  // Looks the same as full size but fails the exact test in touchCategories. A button of the other
  // page is left alone, as this would make it appear.
  if (kBar[category].page == barPage) button->setScale(0.99f);
  if (kBar[category].page == 1) tick->setOpacity(kDone);
  const Action celebrate = [this, button, tick, category] {
    particleTouch();
    button->setOpacity(kClosedLook);
    if (category == Eyes) tick->setScale(0.98f);
  };
  // The celebration comes 1.9 s after DONE: 1.3 of waiting, 0.3 of popping and 0.3 of rest.
  tick->run(wait(1.3f), backOut(scaleTo(0.1f, 1)), scaleTo(0.1f, 0.9f), backOut(scaleTo(0.1f, 1.1f)), wait(0.3f),
            celebrate);

  // The bar keeps its page until the tick has been seen.
  const float held = category == Lips ? 3.8f : 3.5f;
  for (Sprite* arrow : {Bar_Next, Bar_Prev}) {
    arrow->setOpacity(kBusy);
    arrow->setRotation(3);
    // The turn is undone in no time once the hold is over, and the fade then makes the arrow
    // answer, 3.6 s after DONE or 3.9 s for lips.
    arrow->run(wait(held), rotateTo(0, 0), fadeTo(0.1f, kLive));
  }
  if (category == Lips) button->run(wait(held), fadeTo(0.1f, kClosedLook));
}

void MakeUp::particleTouch() {
  // The list knows its own place, along the bar.
  add<Particles>("right_star.plist").duration(0.5f).z(15).removedWhenSpent();
  audio::play("rights.mp3");
}

void MakeUp::clearBoard() {
  // The board is empty after 2 + 0.2 = 2.2 s, shortly before this.
  after(2.5f, [this] { fullscrnpartical(); });
  unschedule(&MakeUp::object_scalling);
  for (Sprite* arrow : {Bar_Next, Bar_Prev}) {
    // Or the last DONE would bring them back to life.
    arrow->stopActions();
    // Opacity and rotation each fail the test in touchBarArrows, so the bar cannot be turned in
    // the half second before the arrows hide.
    arrow->setOpacity(200);
    arrow->setRotation(1);
    arrow->run(wait(0.5f), hide());
  }
  // The wait of 2 s lets the last tick finish its celebration, at 1.9 s, before it slides away.
  const auto slideAway = [](Node* node, Point to) { node->run(wait(2), moveTo(0.2f, to)); };
  // The targets are worked out now, from where each node stands: a thumbnail at x 710 goes to
  // 1710.
  for (Sprite* thumb : Item_Thumb) slideAway(thumb, thumb->position() + Point{1000, 0});
  for (Sprite* tick : Category_Tick) slideAway(tick, tick->position() - Point{0, 1000});
  slideAway(Category_Panel, kBarStart);
  slideAway(Item_Panel, {1692, 531});
  for (const Category category : kAll) slideAway(Category_Btn[category], kBar[category].exit);
}

}  // namespace fw
