/*
 * Turns touches on an image into press reports, and passes the same touches on to the nearest
 * ScrollView above, so that a drag begun on the button still scrolls. A press lasts until the
 * finger lifts, the touch is cancelled or the list starts to drag; after that nothing is reported
 * until a new touch begins.
 */
#include "engine/ui/button.h"

#include <utility>

#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"

namespace fw {

constexpr float kPressedZoom = 1.06f;

Button::Button(const std::string& image) {
  setImage(image);
  listen(Touches::Swallow);
}

// Shares the one callback with onPress() and onTouchDown(), so whichever is set last replaces the
// others.
void Button::onClick(std::function<void()> callback) {
  onPress([callback = std::move(callback)](Press press) {
    if (press == Press::Ended) callback();
  });
}

void Button::onTouchDown(std::function<void()> callback) {
  onPress([callback = std::move(callback)](Press press) {
    if (press == Press::Began) callback();
  });
}

void Button::setImage(const std::string& image) {
  face_ = std::make_unique<Sprite>(image);
  setSize(face_->size());
}

// If the list refuses the touch, so does the button: one scrolled out of the list's window cannot
// be pressed there.
bool Button::onTouchBegan(const Touch& touch) {
  if (!enabled_ || !isShown() || !isUnder(touch)) return false;
  // The button swallows the touch, so it passes it on to the list that it stands in.
  if (ScrollView* list = scrollView(); list && !list->onTouchBegan(touch)) return false;
  held_ = underFinger_ = true;
  report(Press::Began);
  return true;
}

void Button::onTouchMoved(const Touch& touch) {
  ScrollView* list = scrollView();
  if (list) list->onTouchMoved(touch);
  if (!held_) return;
  // The list has already seen this move, so its answer is current. Once it drags, Cancelled is
  // reported once, and later moves reach only the list.
  held_ = !(list && list->isDragging());
  underFinger_ = held_ && isUnder(touch);
  report(held_ ? Press::Moved : Press::Cancelled);
}

void Button::onTouchEnded(const Touch& touch) { release(touch, isUnder(touch) ? Press::Ended : Press::Cancelled); }

void Button::onTouchCancelled(const Touch& touch) { release(touch, Press::Cancelled); }

void Button::release(const Touch& touch, Press how) {
  if (ScrollView* list = scrollView()) list->onTouchEnded(touch);
  underFinger_ = false;
  // Clears the hold before the callback runs, and keeps a press that a drag has cancelled from
  // being reported again.
  if (std::exchange(held_, false)) report(how);
}

std::string Button::content() const { return face_->content(); }

void Button::draw(Renderer& renderer, const Affine& toScreen) {
  const float zoom = underFinger_ && zooms_ ? kPressedZoom : 1;
  const Point centre = bounds().centre();
  face_->setColour(colour());
  face_->setOpacity(opacity());
  // The shift keeps the centre in place: at 50 with zoom 1.06 it is 50 - 53 = -3, and 50 * 1.06 -
  // 3 is 50 again.
  face_->draw(renderer, toScreen * Affine::translation(centre - centre * zoom) * Affine::scaling(zoom, zoom));
}

ScrollView* Button::scrollView() const {
  for (Node* above = parent(); above; above = above->parent()) {
    if (auto* list = dynamic_cast<ScrollView*>(above)) return list;
  }
  return nullptr;
}

bool Button::isUnder(const Touch& touch) const { return bounds().contains(toLocal(touch.location)); }

void Button::report(Press press) const {
  // A copy, since the callback may replace itself.
  if (const auto callback = callback_) callback(press);
}

}  // namespace fw
