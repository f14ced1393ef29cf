/*
 * Shows the story card of one activity and then replaces itself with that activity. There are two
 * ways out: the narration ends and the scene fades, or the close button is touched and the page
 * turns. Both set closed_, so a touch during the transition cannot start a second one.
 */
#include "story/hub.h"

#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "frame/app.h"
#include "frame/bridges.h"
#include "frame/progress.h"
#include "frame/scenes.h"
#include "story/hub_cards.h"
#include "story/narration_panel.h"

namespace fw {
namespace {

// A scene is known by the name of its class, so each chapter has one.
struct Brisel_SubStory : ChapterHub {
  Brisel_SubStory() : ChapterHub(1) {}
};
struct Princess_Garden : ChapterHub {
  Princess_Garden() : ChapterHub(2) {}
};
struct Tamrin_SubStory : ChapterHub {
  Tamrin_SubStory() : ChapterHub(3) {}
};
struct Corvel_SubStory : ChapterHub {
  Corvel_SubStory() : ChapterHub(4) {}
};
struct PrinceRescue : ChapterHub {
  PrinceRescue() : ChapterHub(5) {}
};

}  // namespace

ScenePtr ChapterHub::createScene() {
  switch (Level_Number) {
    case 1: return std::make_unique<Brisel_SubStory>();
    case 2: return std::make_unique<Princess_Garden>();
    case 3: return std::make_unique<Tamrin_SubStory>();
    case 4: return std::make_unique<Corvel_SubStory>();
    case 5: return std::make_unique<PrinceRescue>();
    default: return nullptr;
  }
}

// The slot is copied from whichlevel here, so later changes to that global don't affect this hub.
// A slot without a card schedules no narration.
ChapterHub::ChapterHub(int chapter) : chapter_(chapter), slot_(whichlevel), cards_(cardsOf(chapter)) {
  Promoloft::removePromoloftRewardListener();
  viewScale(*this);
  audio::stopEffects();

  buildCard();
  narration_ = add<NarrationPanel>(cards_.captionAt);
  if (hasCard()) scheduleOnce(&ChapterHub::textpanelcall, cards_.cards[slot_].delay);
  listen(Touches::Swallow);
}

void ChapterHub::buildCard() {
  Layer* card = add<Layer>();
  card->setVisible(hasCard());
  card->add<Sprite>(cards_.backdrop).at(384, 512);
  // Cards count from 1, so a slot out of range borrows the first poster; the layer is hidden then,
  // but closeButton_ still gets a node.
  card->add<Sprite>(cards_.cards[hasCard() ? slot_ : 1].poster).at(384, 512);
  closeButton_ = card->add<Sprite>(cards_.closeButton).at(693, 968);
}

bool ChapterHub::hasCard() const { return slot_ >= 1 && slot_ <= MaxLevel; }

void ChapterHub::textpanelcall() {
  narration_->narrate(cards_.linesOf(slot_), 0.085f, [this] { fadeIntoActivity(); });
}

void ChapterHub::fadeIntoActivity() {
  closed_ = true;
  director::replace(makeActivity(chapter_, slot_), {director::Transition::Fade, 1});
}

bool ChapterHub::onTouchBegan(const Touch& touch) {
  if (!closed_ && closeButton_->contains(toLocal(touch.location))) close();
  return true;
}

// The hub runs on while the page turns, so nothing of the narration may be left pending.
void ChapterHub::close() {
  closed_ = true;
  audio::play("touch_.mp3");
  audio::stopEffects();
  // Covers a close before the card's delay has run out, when the narration has not begun;
  // narration_->stop() covers one after that.
  unschedule(&ChapterHub::textpanelcall);
  narration_->stop();
  which_View();
}

void ChapterHub::which_View() {
  if (hasCard()) director::replace(makeActivity(chapter_, slot_), {director::Transition::PageTurnBack, 1});
}

}  // namespace fw
