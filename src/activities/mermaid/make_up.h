#pragma once

#include "activities/kit/step_activity.h"
#include "engine/ui/button.h"
#include "frame/bridges.h"

namespace fw {

/// The mermaid, now a girl, is made up for the prince. The child opens five categories in any order, tries their items
/// on her face and closes each with DONE. Where videos can be shown, most items are locked until one has been watched.
class MakeUp : public StepActivity, public PromoloftRewardListener {
 public:
  enum Category { Lips = 1, Eyes, Brows, Blush, Earrings };

  static std::unique_ptr<Scene> createScene();
  MakeUp();

  void onRewardAdLoaded() override {}
  void onRewardAdFailedToLoad() override {}
  void onUserEarnedReward() override;

 private:
  static constexpr int kCategories = 5;
  static constexpr int kItemsEach = 10;
  template <class T>
  using PerCategory = Numbered<T, kCategories>;
  template <class T>
  using PerItem = Numbered<T, kCategories * kItemsEach>;
  enum class PopUpChoice { Watch, Close };

  void buildFace();
  void buildBar();
  void buildItems();
  void buildButtons();
  void buildPopUp();
  void loadLocks();

  void touchBegan() override;
  void touchCategories();
  void touchBarArrows();
  void touchItems(Category category);
  void touchPageArrows();

  // Browsing.
  void openCategory(Category category);
  void showBarPage(int page);
  void turnPage(Category category, int by);
  void layOutPage(Category category, bool opening);
  void clearItems(Category category);

  // Trying an item on.
  void applyItem(Category category, int number);
  void flyToFace(Category category, int item);
  void changeLook(Category category, int number);
  /// One of a category's items; 0 takes them all off.
  Action putOn(Category category, int number);
  void holdControls(Category category);
  /// Shows one slot of a family of ten; 0 shows none.
  void wear(const char* family, int number);
  /// She pouts while she waits for her lipstick.
  void object_scalling();

  // Locked items.
  void openPopUp();
  void OnButtonClickVideoAd(PopUpChoice choice);

  // Finishing.
  void closeCategory(Category category);
  void markOnBar(Category category);
  void particleTouch();
  void clearBoard();

  Sprite* Bg_Sprite;
  Skeleton* Face;
  Sprite* Category_Panel;
  Sprite* Item_Panel;
  PerCategory<Sprite*> Category_Btn;
  /// The mark of a closed category. Long before it is seen, its opacity says whether the category's items are live.
  PerCategory<Sprite*> Category_Tick;
  PerItem<Sprite*> Item_Thumb;
  /// An item is locked while its badge is visible.
  PerItem<Sprite*> Lock_Badge;
  PerItem<Sprite*> Use_Item;
  PerCategory<Sprite*> Done_Btn;
  /// The bar's arrows are live only at full opacity and no rotation, seen or not.
  Sprite* Bar_Next;
  Sprite* Bar_Prev;
  /// Page arrows are live only at scale 1.
  PerCategory<Sprite*> Page_Up;
  PerCategory<Sprite*> Page_Down;
  Particles* Apply_Particle;
  Particles* Glitter_Left;
  Particles* Glitter_Right;
  Button* Popup_Blocker;
  Layer* Unlock_Popup;

  /// The one that a reward unlocks.
  std::optional<Category> Current_Category;
  PerCategory<bool> Category_Closed;
  int Done_Count = 0;
  int barPage = 1;
  /// Counted from 0.
  PerCategory<int> itemPage;
};

}  // namespace fw
