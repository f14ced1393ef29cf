/*
 * Runs the eight-tool tray and a tool's way from thumbnail to finger and back. `addTray` sets the
 * thumbnails beside their slots, slides the first four in and offers tool 1. A pick takes `busy`
 * from Idle to Holding, and a drop on target takes it to Locked; a missed tool flies back and the
 * lock opens a little later. `selectedTool` tells the later calls which tool is meant.
 */
#include "activities/kit/thumb_activity.h"

#include <utility>

namespace fw {
namespace {

constexpr int kSetSize = 4;
constexpr float kStagger = 0.25f;
/// Over pop-ups and flashes.
constexpr int kBookZ = 30;

}  // namespace

ThumbActivity::ThumbActivity(const char* screen) : Activity({.screen = screen, .hintZ = 20, .panelZ = 20}) {}

void ThumbActivity::addTray(const Tray& tray) {
  wayIn_ = tray.wayIn;
  // Both sets share the four slots: tool 6 gives (6 - 1) % 4 = 1, the same slot as tool 2.
  const auto slotOf = [&](int tool) { return tray.slots[(tool - 1) % kSetSize]; };
  for (int tool = 1; tool <= tools.size(); ++tool) {
    tools[tool].image = numbered(tray.thumbnails, tool);
    // Waits short of its slot by exactly the distance that `slideIn` will move it.
    tools[tool].plate = add<Sprite>(tools[tool].image).at(slotOf(tool) - wayIn_).opacity(kNotYet);
  }
  for (int tool = 1; tool <= tools.size(); ++tool) {
    tools[tool].inHand = add<Sprite>(numbered(tray.tools, tool)).at(slotOf(tool)).hidden();
  }
  bringSet(1);
  // Tool 1 is in its slot after 1 second, so the hint finds it there. The fourth starts at 0.75
  // and lands at 1.75, after the lock has opened.
  after(1.1f, [this] { offer(1); });
  unlockAfter(1.2f);
}

void ThumbActivity::addBook(const char* page, std::vector<Point> ticks, float tickScale) {
  addTaskBook({.page = page,
               .ticks = std::move(ticks),
               .binding = kFancyBinding,
               .longWobble = true,
               .closedAt = {168, 445},
               .tickSparkle = kNoteBookSparkle,
               .squashOnTick = false,
               .tickScale = tickScale});
  book->button()->setZ(kBookZ);
  book->page()->setZ(kBookZ);
  dragTip = add<DragTip>().parked().scale(2);
}

void ThumbActivity::bringSet(int set, float delay) {
  for (int slot = 0; slot < kSetSize; ++slot) {
    // Slot 0 of set 2 is tool (2 - 1) * 4 + 0 + 1 = 5.
    tools[(set - 1) * kSetSize + slot + 1].plate->after(delay + kStagger * slot, slideIn(wayIn_));
  }
}

void ThumbActivity::sendSetAway(int set, float delay) {
  for (int slot = 0; slot < kSetSize; ++slot) {
    tools[(set - 1) * kSetSize + slot + 1].plate->after(delay + kStagger * slot, slideOut(Point{} - wayIn_));
  }
}

Action ThumbActivity::slideIn(Point offset) { return spawn(sound("woosh.mp3"), backOut(moveBy(1, offset))); }

Action ThumbActivity::slideOut(Point offset) { return spawn(sound("woosh.mp3"), backIn(moveBy(1, offset))); }

void ThumbActivity::offer(int tool) {
  tools[tool].plate->setOpacity(kLive);
  OneWayHand(tool);
}

bool ThumbActivity::pickTool() {
  if (busy != Busy::Idle) return false;
  for (int tool = 1; tool <= tools.size(); ++tool) {
    if (!isLiveAt(tools[tool].plate, touchPoint)) continue;
    selectedTool = tool;
    // The plate must be at rest, because its position is about to be stored as `homePoint`.
    tools[tool].plate->stopActions();
    takeFrom(tools[tool]);
    return true;
  }
  return false;
}

int ThumbActivity::toolInHand() const {
  // An item held through `take` also means Holding, but then the plate of the last tool is not
  // `kBusy`, so the answer is 0.
  const bool held = busy == Busy::Holding && selectedTool != 0 && tools[selectedTool].plate->opacity() == kBusy;
  return held ? selectedTool : 0;
}

// Call it only while `toolInHand` is not 0, since it uses `selectedTool` unchecked.
void ThumbActivity::carryTool(Point tip, float tipScale) {
  tools[selectedTool].inHand->setPosition(touchPoint);
  dragTip->setPosition(touchPoint + tip);
  dragTip->setScale(tipScale);
}

void ThumbActivity::acceptDrop() { acceptDrop(tools[selectedTool].plate); }

void ThumbActivity::sendToolBack() {
  // The number is copied, so a later pick cannot change which hint returns.
  after(0.5f, [this, tool = selectedTool] { OneWayHand(tool); });
  sendBack(tools[selectedTool]);
}

void ThumbActivity::take(Sprite* item) {
  audio::play(kTapSound);
  busy = Busy::Holding;
  hints->HideHand();
  homePoint = item->position();
  item->setOpacity(kBusy);
}

void ThumbActivity::takeFrom(const Thumb& thumb) {
  take(thumb.plate);
  thumb.plate->setImage("thumb_buttonpvd.png");
  thumb.inHand->setVisible(true);
}

void ThumbActivity::acceptDrop(Sprite* item) {
  busy = Busy::Locked;
  item->setOpacity(kUsed);
  audio::play("pop_up_open.mp3");
  dragTip->setPosition(kParked);
}

void ThumbActivity::sendBack(const Thumb& thumb) {
  thumb.plate->setOpacity(kLive);
  thumb.inHand->run(flyBack(homePoint, kBackSound), hide());
  // The picture returns at 0.5 seconds and the lock opens at 0.6, so an empty plate cannot be
  // picked.
  after(0.5f, [thumb] { thumb.refill(); });
  unlockAfter(0.6f);
}

void ThumbActivity::glideHand(Point from, Point to) {
  hints->HideHand();
  hints->HideArrow2(1);
  hints->OneWayMove(from, to, 0, -90);
}

void ThumbActivity::paperFinale() {
  hints->Full_Screen_Particle("paperparticle.plist", {384, 1024}, 0.01f);
  // The empty sparkle shows and plays nothing; the call is for the book and the completion.
  finale({}, kCentre);
}

}  // namespace fw
