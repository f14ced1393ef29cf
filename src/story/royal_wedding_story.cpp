/*
 * Plays a picture story in six steps, from a carriage crash to a wedding. Brisel_Poster() picks
 * the method for a step; that method sets the stage, starts its runs and passes the following step
 * to whiteFlash(), until marry() ends the story. The road scenes live on a scrolling layer of
 * their own, while the later ones stand on the story itself and share one backdrop. Much of the
 * action is tied together by matching times alone, so a changed length affects its neighbours.
 */
#include "story/royal_wedding_story.h"

#include <iterator>
#include <utility>
#include <vector>

#include "engine/render/particles.h"
#include "frame/motions.h"
#include "frame/sound_action.h"

namespace fw {
namespace {

// Where things wait before they pop up, and go back to.
constexpr Point kWriterThinks{679, 414};
constexpr Point kPrinceThinks{653, 690};
constexpr Point kGroomThinks{193, 629};
constexpr Point kLetterFolded{-100, -130};
constexpr Point kBrideOffStage{1500, 65};

/// The end of a line of writing, the start of the next, and so on.
constexpr Point kPenPath[] = {{445, 786}, {241, 690}, {470, 753}, {254, 647}, {482, 710},
                              {267, 607}, {489, 667}, {300, 573}, {479, 622}};

Action zoomSound() { return SoundAction::create("Kestro_zoom_in_sfx.mp3", 1.13f); }
/// Each lasts as long as its sound, a little longer than its jump.
Action zoomPopIn(Point to) { return spawn(jumpTo(1, to, 150), scaleTo(1, 1), zoomSound()); }
Action zoomPopOut(Point to) { return spawn(jumpTo(1, to, 150), scaleTo(1, 0), zoomSound()); }
Action withFullTurn(Action pop) { return spawn(std::move(pop), rotateBy(1, 360)); }

// Even steps write for 1 second, odd ones carry the pen back in 0.1. Nine points give 5 * 1 + 4 *
// 0.1 = 5.4 seconds, which must fit the time that dreamAndWrite() keeps the pen in view.
Action writeTheLines() {
  std::vector<Action> strokes;
  for (size_t i = 0; i < std::size(kPenPath); ++i) strokes.push_back(moveTo(i % 2 == 0 ? 1 : 0.1f, kPenPath[i]));
  return sequence(std::move(strokes));
}

// The parent may be a thought bubble, whose figures then move and scale with it.
Setup<Skeleton> addFigure(Node* parent, const std::string& file, const std::string& animation) {
  return parent->add<Skeleton>(file).timeScale(0.8f).playing(animation);
}

Setup<Skeleton> addDatePrince(Node* parent, const std::string& animation) {
  Setup<Skeleton> prince = addFigure(parent, "prince_Date.json", animation);
  prince->hideSlots({"sitting_shadow", "sitting_leg_left", "sitting_leg_right", "red_eye", "eye_brow_sad", "open_lips",
                     "open_happy_lips", "sad_lips", "prince_stone", "prince_durt", "Face_Dust", "Face_Water",
                     "Leg_Leaf_1", "Leg_Leaf_2", "Tube_1", "Tube_2", "cler-red-Shape_2", "Leg_Body_1", "Leg_Body_2"});
  return prince;
}

Setup<Skeleton> addDatePrincess(Node* parent) {
  Setup<Skeleton> princess = addFigure(parent, "date_Princess.json", "Girl_Normal");
  princess->hideSlots({"BG", "Horse Ready", "Black_screen", "eye_brow_sad", "open_lips", "Text_panel", "lips2"});
  return princess;
}

/// One skeleton holds both of the couple; each use hides the other.
Setup<Skeleton> addCouple(Node* parent, const std::string& animation) {
  Setup<Skeleton> couple = addFigure(parent, "Story2_invite For DAte.json", animation).scale(0.85f).hidden();
  couple->hideSlots({"BG", "Horse Ready", "lips2"});
  return couple;
}

// Takes the man's parts away, on top of what addCouple() hid; addInviteFigure() does the same with
// the woman's. Both figures stay hidden until a step shows them.
Setup<Skeleton> addHelpFigure(Node* parent) {
  Setup<Skeleton> princess = addCouple(parent, "Help");
  princess->hideSlots({"left_leg", "right_leg", "left_hand", "cler", "right_hand", "white", "face", "eye_brow_noraml",
                       "eye_brow_sad", "normal_lips", "open_lips", "eare", "hair", "eye", "men_eyeclose2"});
  return princess;
}

Setup<Skeleton> addInviteFigure(Node* parent) {
  Setup<Skeleton> prince = addCouple(parent, "invite");
  prince->hideSlots(
      {"Black_screen", "Hair_back_side", "GirlBody", "Girl_dress", "Face copy", "Girl_eyeclose", "Text_panel"});
  return prince;
}

}  // namespace

// The layer is made in the initialiser list because buildRoad() hangs its nodes on it. As it
// starts hidden, the road and the horse need no hiding of their own.
RoyalWeddingStory::RoyalWeddingStory() : Timeline({.holdBefore = 0.4f}), weddingLayer_(add<Layer>().hidden()) {
  buildRoad();
  buildWritingRoom();
  buildDelivery();
  buildWedding();
}

// The three pictures stand 768 apart. The crash happens on the second, so the figures of the
// rescue have x values above 1000, which the scroll brings into view.
void RoyalWeddingStory::buildRoad() {
  weddingLayer_->add<Sprite>("bg_1_BP.png").at(384, 512);
  secondRoad_ = weddingLayer_->add<Sprite>("bg_2_BP.png").at(1152, 512);
  weddingLayer_->add<Sprite>("bg_3_BP.png").at(1920, 512);
  stone_ = weddingLayer_->add<Sprite>("Stone_StoryBrisel.png").at(1169, 312);
  crashBurst_ = weddingLayer_->add<Particles>("blast_Tovey.plist").at(1134, 342).endless().hidden();
  runningHorse_ = addFigure(weddingLayer_, "Horse Run_Brisel.json", "Run_PRincess_Brisel").at(-500, 289).scale(0.85f);

  brokenCarriage_ = weddingLayer_->add<Sprite>("brocken_BriselStory.png").at(1084, 512).hidden();
  horseBlink_ = weddingLayer_->add<Sprite>("blink_horseBrisel.png").at(1323, 509).hidden();
  callingPrincess_ = addHelpFigure(weddingLayer_).at(1095, 80);
  helpingPrince_ = addInviteFigure(weddingLayer_).at(1400, 100);
  walkingPrince_ = addDatePrince(weddingLayer_, "Walk").at(1700, 185).scale(-0.45f, 0.45f).hidden();
}

void RoyalWeddingStory::buildWritingRoom() {
  backdrop_ = addStoryNode("gift_item_1_Brisel.png");
  letterPrincess_ = addFigure(this, "Girl_For_let.json", "animation").at(371, 3).hidden();
  overlay_ = addStoryNode("gift_item_2_Brisel.png", {568, 512});

  dateThought_ = add<Sprite>("Think_pop_Brisel_Story.png").at(kWriterThinks).scale(0).anchor(0.92f, 0.62f);
  addDatePrincess(dateThought_).at(353, 136).scale(0.5f);
  addDatePrince(dateThought_, "Normal").at(347, 184).scale(-0.28f, 0.28f);
  dreamHearts_ = add<Particles>("heart_2_Tovey.plist").at(602, 604).endless().hidden();

  letterCard_ = add<Sprite>("Text_BriselStory.png").at(kWriterThinks).scale(0);
  // The puff and the text are children of the card, so they turn and grow with it. The pen is not,
  // and has to be hidden by itself.
  cloudPuff_ = letterCard_->add<Sprite>("pop_Cloud_BriselStory.png").at(479, 36).hidden();
  // Transparent and not hidden, since fadeIn() brings it up.
  letterText_ = letterCard_->add<Sprite>("inner_Text_BriselStory.png").at(218, 187).opacity(0);
  pen_ = addStoryNode("Pen_BriselStory.png", {240, 735});
}

void RoyalWeddingStory::buildDelivery() {
  invitedPrince_ = addInviteFigure(this).at(613, 194);
  bird_ = addStoryNode("Bird_ani1_gift_BriselStory.png", {-257, 917});
  bird_->run(forever(animate(
      {"Bird_ani1_gift_BriselStory.png", "Bird_ani2_gift_BriselStory.png", "Bird_ani3_gift_BriselStory.png"}, 0.3f)));
  basket_ = addStoryNode("Basket_gift_BriselStory.png", {-250, 812});

  letterLayer_ = add<Layer>().at(kLetterFolded).scale(0);
  letterLayer_->add<Sprite>("letter_Transprant_img_gift_BriselStory.png").at(384, 512);
  letterLayer_->add<Sprite>("letter_View_gift_BriselStory.png").at(306, 700);

  dressThought_ = add<Sprite>("Think_pop_dressBrisel.png").at(kPrinceThinks).scale(0).anchor(0.92f, 0.62f);
  addFigure(dressThought_, "Story_04_dress design.json", "animation").at(220, -35).scale(0.52f);
}

void RoyalWeddingStory::buildWedding() {
  // She is not hidden: her place beyond the right edge keeps her out of sight.
  datePrincess_ = addDatePrincess(this).at(kBrideOffStage).scale(0.9f);
  closingThought_ = add<Sprite>("thinkstory_5_Brisel.png").at(kGroomThinks).scale(0).anchor(0.12f, 0.62f);
  weddingHearts_ = add<Particles>("heart_3_Tovey.plist").at(186, 769).endless().hidden();
}

void RoyalWeddingStory::begin() { Brisel_Poster(Poster::Crash); }

void RoyalWeddingStory::Brisel_Poster(Poster step) {
  switch (step) {
    case Poster::Crash: return driveIntoTheStone();
    case Poster::Rescue: return callForHelp();
    case Poster::Letter: return dreamAndWrite();
    case Poster::Gift: return deliverTheGift();
    case Poster::Hall: return planTheHall();
    case Poster::Wedding: return marry();
  }
}

void RoyalWeddingStory::driveIntoTheStone() {
  weddingLayer_->setVisible(true);
  cartSound_ = audio::loop("HorseCart_Tovey_new.mp3");
  // Once the carriage is in view the road scrolls, and it keeps pace.
  weddingLayer_->after(3, moveBy(4, {-kScreenSize.width, 0}));
  // In the second move the horse runs 760 to the right while the road goes one screen width to the
  // left. With a width of 768 it stays between x 282 and 290 on the screen. The burst shows after
  // 7 seconds, a second before the flash.
  runningHorse_->run(moveTo(3, {290, 289}), moveTo(4, {1050, 289}), [this] { crashBurst_->setVisible(true); });
  run(wait(6), sound("Horse_Whinny.mp3"), wait(2), sound("Horse_Whinny.mp3"), [this] { audio::stop(cartSound_); });
  whiteFlash(8, [this] { Brisel_Poster(Poster::Rescue); });
}

void RoyalWeddingStory::callForHelp() {
  hideAll({stone_, crashBurst_, runningHorse_});
  secondRoad_->setImage("bg_3_BP.png");
  showAll({brokenCarriage_, horseBlink_, callingPrincess_, walkingPrince_});
  // One figure takes over from another: the walker goes from x 1700 to 1400, where the helper
  // already stands hidden.
  walkingPrince_->run(moveBy(1, {-300, 0}), hide(), [this] { helpingPrince_->setVisible(true); });
  horseBlink_->run(forever(show(), wait(2), hide(), wait(1)));
  whiteFlash(8, [this] { Brisel_Poster(Poster::Letter); });
}

void RoyalWeddingStory::dreamAndWrite() {
  // The road is covered from here on, and no longer worth drawing.
  weddingLayer_->setVisible(false);
  showAll({backdrop_, overlay_, letterPrincess_});

  const auto startHumming = [this] {
    dreamHearts_->setVisible(true);
    hummingSound_ = audio::loop("GirlHumming_Tovey.mp3");
  };
  const auto stopHumming = [this] {
    dreamHearts_->setVisible(false);
    audio::stop(hummingSound_);
  };
  // The two runs go side by side. The bubble is open at 0.5 + 1.13 = 1.63 seconds, and must be so
  // before the second run closes it at 4.5; the humming fills the time between.
  dateThought_->run(wait(0.5f), zoomPopIn({624, 685}), startHumming);
  dateThought_->run(wait(4.5f), stopHumming, zoomPopOut(kWriterThinks));

  const auto startWriting = [this] { cloudPuff_->setVisible(true); };
  const auto stopWriting = [this] { hideAll({cloudPuff_, pen_}); };
  // The card is open at 5.5 + 1.13 = 6.63 seconds, the puff and the pen go at 12.53, and the card
  // is gone at 13.66, just before the flash.
  letterCard_->run(wait(5.5f), withFullTurn(zoomPopIn({229, 687})), startWriting, wait(5.9f), stopWriting,
                   withFullTurn(zoomPopOut(kWriterThinks)));
  // Writes from second 7 to 12.4, so the last stroke is done before stopWriting hides the pen.
  pen_->run(wait(6.5f), show(), wait(0.5f), writeTheLines());
  letterText_->after(7, fadeIn(5.8f));
  whiteFlash(14, [this] { Brisel_Poster(Poster::Gift); });
}

void RoyalWeddingStory::deliverTheGift() {
  letterPrincess_->setVisible(false);
  backdrop_->setImage("bg_back_gift_BriselStory.png");
  overlay_->setImage("bg_up_gift_BriselStory.png");
  overlay_->setPosition(384, 512);
  showAll({invitedPrince_, bird_, basket_});

  audio::play("bird_sound.mp3");
  // Bird and basket start at nearly the same x and share their first move, so the one seems to
  // carry the other. The bird then waits for the half second in which the basket drops.
  bird_->run(moveBy(2, {500, 0}), sound("bird_sound.mp3"), wait(0.5f), moveBy(2, {1300, 0}));
  basket_->run(moveBy(2, {500, 0}), moveTo(0.5f, {306, 383}));
  // Opens at second 3, after the basket has landed at 2.5. The basket's last run starts from the
  // end of this one, so it goes once the letter has folded.
  letterLayer_->run(wait(3), spawn(scaleTo(0.3f, 1), jumpTo(0.3f, {0, 0}, 100), zoomSound()), wait(4.5f),
                    spawn(scaleTo(0.3f, 0), jumpTo(0.2f, kLetterFolded, 100), zoomSound()),
                    [this] { basket_->run(jellySquash(), hide()); });

  const auto startSnipping = [this] { scissorSound_ = audio::loop("Scissor_Tovey.mp3"); };
  const auto stopSnipping = [this] { audio::stop(scissorSound_); };
  // The snipping lasts from 15.5 + 1.13 = 16.63 seconds to 21.13, and so ends before the flash at
  // 22.
  dressThought_->run(wait(15.5f), zoomPopIn({568, 796}), startSnipping, wait(4.5f), stopSnipping,
                     zoomPopOut(kPrinceThinks));
  whiteFlash(22, [this] { Brisel_Poster(Poster::Hall); });
}

void RoyalWeddingStory::planTheHall() {
  hideAll({overlay_, invitedPrince_});
  backdrop_->setImage("bg_2story_5_Brisel.png");
  datePrincess_->setPosition(900, -35);
  whiteFlash(4.5f, [this] {
    // marry() moves her by -600 and not to a fixed place, so she must be back at x 1500 to stop at
    // 900.
    datePrincess_->setPosition(kBrideOffStage);
    Brisel_Poster(Poster::Wedding);
  });
}

void RoyalWeddingStory::marry() {
  backdrop_->setImage("bg_1story_5_Brisel.png");
  invitedPrince_->setVisible(true);
  invitedPrince_->setScale(-0.85f, 0.85f);
  invitedPrince_->setPosition(165, 119);
  datePrincess_->run(moveBy(1, {-600, 0}));

  const auto showHearts = [this] { weddingHearts_->setVisible(true); };
  const auto hideHearts = [this] { weddingHearts_->setVisible(false); };
  // Ends the story after 1 + 1.13 + 5 + 1.13 + 0.5 = 8.76 seconds; no flash leads on from this
  // step.
  closingThought_->run(wait(1), zoomPopIn({193, 816}), showHearts, wait(5), hideHearts, zoomPopOut(kGroomThinks),
                       wait(0.5f), endStory);
}

}  // namespace fw
