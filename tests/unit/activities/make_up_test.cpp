// What a script cannot see: the looks that the make-up's princess wears.

#include <algorithm>
#include <cctype>

#include "activities/mermaid/make_up.h"
#include "engine/playing.h"

namespace fw {
namespace {

using testing::ElementsAre;

constexpr Point kFirstBarPage{39, 137};
constexpr Point kSecondBarPage{725, 136};
constexpr Point kNextItems{722, 253};

class MakeUpFace : public Playing {
 protected:
  MakeUpFace() {
    director::replace(MakeUp::createScene());
    seconds(3);
    for (const auto& child : director::runningScene()->children()) {
      if (const auto* figure = dynamic_cast<const Skeleton*>(child.get())) face = figure;
    }
  }

  /// The numbered slots she shows, which are her looks, but for her blinking.
  std::vector<std::string> wearing() const {
    std::vector<std::string> shown;
    for (const std::string& slot : face->slotNames()) {
      const bool numbered = std::ranges::any_of(slot, [](char c) { return std::isdigit(c) != 0; });
      if (numbered && face->slotAlpha(slot) > 0.5f && !slot.starts_with("blink")) shown.push_back(slot);
    }
    return shown;
  }

  /// Opens a category, turns to the item's page and applies it; then waits until all is live again.
  void apply(Point bar, Point button, int pages, Point item) {
    tap(bar);
    seconds(0.5);
    tap(button);
    seconds(2.2);
    for (int page = 0; page < pages; ++page) {
      tap(kNextItems);
      seconds(1.8);
    }
    tap(item);
    seconds(4);
  }

  const Skeleton* face = nullptr;
};

TEST_F(MakeUpFace, StartsInTheLooksOfItsFirstItemsAndKeepsThemWhenTheyAreAppliedAgain) {
  ASSERT_NE(face, nullptr);
  const std::vector<std::string> start = wearing();
  EXPECT_THAT(start, ElementsAre("blush1", "eye_ball10", "normal_lips2", "eyebrow1", "earering1"));

  const struct {
    const char* what;
    Point bar;
    Point button;
    int pages;
    Point item;
  } again[] = {{"eye colour 10", kFirstBarPage, {350, 90}, 1, {709, 355}},
               {"eyebrow 1", kFirstBarPage, {636, 83}, 0, {711, 699}},
               {"blush 1", kSecondBarPage, {166, 105}, 0, {709, 727}},
               {"earring 1", kSecondBarPage, {349, 89}, 0, {716, 692}}};
  for (const auto& item : again) {
    apply(item.bar, item.button, item.pages, item.item);
    EXPECT_EQ(wearing(), start) << item.what;
  }
}

TEST_F(MakeUpFace, AnItemChangesOnlyTheSlotsOfItsOwnFamily) {
  apply(kFirstBarPage, {350, 90}, 0, {709, 630});
  EXPECT_THAT(wearing(), ElementsAre("blush1", "eye_ball2", "normal_lips2", "eyebrow1", "earering1"));
}

}  // namespace
}  // namespace fw
