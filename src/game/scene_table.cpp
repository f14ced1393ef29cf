/*
 * Fills the table that `makeScene` and `makeActivity` read, tying each scene id and each pair of
 * chapter and activity numbers to the function that builds the scene. The functions are passed and
 * not called, so no scene is built until it is asked for. `defineScenes` must therefore run before
 * the first scene is made; until then each lookup is reported as missing. This is where the
 * frame's ids meet the concrete classes, so the code that changes scenes needs none of their
 * headers.
 */
#include "game/scene_table.h"

#include "activities/baby_princess/baby_care.h"
#include "activities/baby_princess/dragon_care_view.h"
#include "activities/baby_princess/forest_view.h"
#include "activities/baby_princess/pregnancy_view.h"
#include "activities/baby_princess/save_princess.h"
#include "activities/castle_garden/carriage_view.h"
#include "activities/castle_garden/deer_view.h"
#include "activities/castle_garden/doctor_view.h"
#include "activities/castle_garden/garden_view.h"
#include "activities/castle_garden/horse_view.h"
#include "activities/mermaid/make_up.h"
#include "activities/mermaid/medusa_human.h"
#include "activities/mermaid/medusa_treatment.h"
#include "activities/mermaid/prince_eating.h"
#include "activities/mermaid/prince_rescue_view.h"
#include "activities/prince_rescue/boat_view.h"
#include "activities/prince_rescue/cave_gate_view.h"
#include "activities/prince_rescue/princess_ready.h"
#include "activities/prince_rescue/save_the_prince_view.h"
#include "activities/prince_rescue/tent_view.h"
#include "activities/royal_wedding/foods.h"
#include "activities/royal_wedding/gift_view.h"
#include "activities/royal_wedding/horse_accident.h"
#include "activities/royal_wedding/prince_cloth_design.h"
#include "activities/royal_wedding/wedding_decoration.h"
#include "frame/scenes.h"
#include "menus/activity_list.h"
#include "menus/chapter_picker.h"
#include "menus/exit_pop_up.h"
#include "menus/loading_screen.h"
#include "menus/splash_screen.h"
#include "menus/sub_level_map.h"
#include "menus/title_screen.h"
#include "story/baby_princess_story.h"
#include "story/castle_garden_story.h"
#include "story/hub.h"
#include "story/mermaid_story.h"
#include "story/prince_rescue_story.h"
#include "story/royal_wedding_story.h"
#include "story/story_scene.h"
#include "story/timeline.h"

namespace fw {

void defineScenes() {
  // The menus and stories, then the activities by chapter and number.
  defineScene(SceneId::Splash, PotraitWobbinLodingScreen::createScene);
  defineScene(SceneId::Title, MainScreen::createScene);
  defineScene(SceneId::ChapterPicker, Level_Screen::createScene);
  defineScene(SceneId::ReorderingPicker, UnLockNewLevelScreen::createScene);
  defineScene(SceneId::Story, MainStorys::createScene);
  defineScene(SceneId::Map, SubLevel_New::createScene);
  // `coin_panal` goes here when NEXT is pressed, replacing the finished activity.
  defineScene(SceneId::Loading, Loading_AD::createScene);
  defineScene(SceneId::ActivityList, PlayArea_NewScreen::createScene);
  // Pushed by the Back key and the level button of `coin_panal`. The factory is called `scene`
  // here, unlike its neighbours.
  defineScene(SceneId::ExitPopUp, Exit_PopUp_Ad_View::scene);
  defineScene(SceneId::Hub, ChapterHub::createScene);
  // Stories are tied to chapters by the number given here, apart from the single `Story` entry
  // above.
  defineStory<RoyalWeddingStory>(1);
  defineStory<CastleGardenStory>(2);
  defineStory<BabyPrincessStory>(3);
  defineStory<MermaidStory>(4);
  defineStory<PrinceRescueStory>(5);
  // The number pair decides, not the order of the lines. Finishing activity 1 unlocks number 2, so
  // `Horse_Accident` opens `Foods` and not `GiftView`, which merely stands next. The saved
  // counters use the same pairs: renumbering an activity would hand it the counts of another.
  defineActivity(1, 1, Horse_Accident::createScene);
  defineActivity(1, 3, GiftView::createScene);
  defineActivity(1, 4, Prince_Cloth_Design::createScene);
  defineActivity(1, 2, Foods::createScene);
  defineActivity(1, 5, Wedding_Decoration::createScene);
  defineActivity(3, 1, Pregnancy_View::createScene);
  defineActivity(3, 5, SavePrincess::createScene);
  defineActivity(5, 1, Boat_View::createScene);
  defineActivity(5, 2, Princess_ready::createScene);
  defineActivity(5, 3, TentView::createScene);
  defineActivity(5, 4, CaveGate_View::createScene);
  defineActivity(5, 5, saveThePrinceView::createScene);
  // Chapter 2 starts at number 2 here; its first activity, `Doctor_View`, is further down. A pair
  // used twice would silently keep only the later line.
  defineActivity(2, 2, Carriage_View::createScene);
  defineActivity(2, 3, deerView::createScene);
  defineActivity(2, 4, horseView::createScene);
  defineActivity(2, 5, Garden_View::createScene);
  defineActivity(3, 3, Zorerur_Forest_View::createScene);
  defineActivity(3, 4, dragonCareView::createScene);
  defineActivity(2, 1, Doctor_View::createScene);
  defineActivity(3, 2, BabyCare::createScene);
  defineActivity(4, 1, Prince_Eating::createScene);
  defineActivity(4, 2, Prince_Rescue_View::createScene);
  defineActivity(4, 3, Medusa_human::createScene);
  defineActivity(4, 4, MakeUp::createScene);
  defineActivity(4, 5, medusaTreatment::createScene);
}

}  // namespace fw
