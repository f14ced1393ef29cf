/*
 * Plays up to two animations at once on a figure read from a skeleton file and its atlas. Playing
 * and advancing only change the tracks and mark the pose stale; `bounds`, `draw` and `slotAlpha`
 * go through `posed`, which works the pose out again when needed. If loading fails there is no
 * puppet, and the methods then do nothing or return empty results.
 */
#include "engine/skeleton/skeleton.h"

#include <array>
#include <exception>

#include "engine/core/assets.h"
#include "engine/core/events.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_data.h"

namespace fw {

struct Skeleton::Puppet {
  struct Track {
    const SkeletonData::Animation* animation = nullptr;
    double time = 0;
    bool loops = true;
  };

  // `data` must stay declared before `pose` and `atlas`, since members are built in that order and
  // both are made from it.
  explicit Puppet(SkeletonData read) : data(std::move(read)), pose(data), atlas(Image::load(data.atlasImage)) {}

  /// Posing waits until someone looks, since many figures spend most of a scene hidden.
  const Pose& posed() {
    if (!stale) return pose;
    stale = false;
    pose.resetBonesAndLooks();
    // The second track is applied after the first, on top of its result.
    for (const Track& track : tracks) {
      if (!track.animation) continue;
      const double length = track.animation->duration;
      // A looping track wraps: at time 5 an animation of length 2 is posed at 1. A length of zero
      // is kept from `fmod`, which would give no number, and a track that plays once passes its
      // time on unwrapped.
      pose.apply(*track.animation,
                 static_cast<float>(track.loops && length > 0 ? std::fmod(track.time, length) : track.time));
    }
    return pose;
  }

  SkeletonData data;
  Pose pose;
  std::shared_ptr<Image> atlas;
  std::array<Track, 2> tracks;
  bool stale = true;
};

Skeleton::Skeleton(const std::string& file, float loadScale) : file_(file), loadScale_(loadScale) {
  const auto skeletonText = assets::read(file);
  // The atlas sits beside the skeleton under the same name: `hero.json` goes with `hero.atlas`. It
  // is not looked for when the skeleton itself could not be read.
  const auto atlasText = skeletonText ? assets::read(file.substr(0, file.rfind('.')) + ".atlas") : std::nullopt;
  if (!atlasText) return;
  try {
    puppet_ = std::make_unique<Puppet>(SkeletonData::parse(*skeletonText, *atlasText));
  } catch (const std::exception& error) {
    reportMissing(file, error.what());
  }
}

// Defined here because destroying the puppet needs its full type, which only this file has.
Skeleton::~Skeleton() = default;

void Skeleton::play(const std::string& animation, int track) { setTrack(animation, track, true); }

void Skeleton::playOnce(const std::string& animation, int track) { setTrack(animation, track, false); }

// Empties both tracks, not just the one about to play. If the animation is unknown, the figure is
// left with nothing playing.
void Skeleton::restart(const std::string& animation, int track) {
  setToSetupPose();
  clearTracks();
  play(animation, track);
}

void Skeleton::setTrack(const std::string& animation, int track, bool loops) {
  if (!puppet_) return;
  const SkeletonData::Animation* found = puppet_->data.findAnimation(animation);
  if (!found) return reportMissing(file_ + " animation " + animation);
  // Only tracks 0 and 1 exist; `at` throws for any other. An unknown animation has returned by now
  // and leaves the track as it was.
  Puppet::Track& slot = puppet_->tracks.at(track);
  // Has to come before the slot is overwritten, as it needs the outgoing animation.
  if (slot.animation) puppet_->pose.restoreAlphas(*slot.animation);
  slot = {found, 0, loops};
  puppet_->stale = true;
}

void Skeleton::clearTracks() {
  if (!puppet_) return;
  for (Puppet::Track& track : puppet_->tracks) {
    if (track.animation) puppet_->pose.restoreAlphas(*track.animation);
    track = {};
  }
  puppet_->stale = true;
}

void Skeleton::setToSetupPose() {
  if (!puppet_) return;
  puppet_->pose.resetToSetup();
  puppet_->stale = true;
}

std::optional<int> Skeleton::findSlot(const std::string& slot) const {
  if (!puppet_) return std::nullopt;
  const std::optional<int> index = puppet_->data.findSlot(slot);
  if (!index) reportMissing(file_ + " slot " + slot);
  return index;
}

float Skeleton::slotAlpha(const std::string& slot) const {
  const std::optional<int> index = findSlot(slot);
  return index ? puppet_->posed().alphas[*index] : 0;
}

void Skeleton::setSlotAlpha(const std::string& slot, float alpha) {
  // Goes straight into the pose without marking it stale, so a pose that is already worked out
  // keeps the new alpha until the next posing.
  if (const std::optional<int> index = findSlot(slot)) puppet_->pose.alphas[*index] = alpha;
}

void Skeleton::hideSlots(std::initializer_list<std::string> slots) {
  for (const std::string& slot : slots) setSlotAlpha(slot, 0);
}

void Skeleton::showSlots(std::initializer_list<std::string> slots) {
  for (const std::string& slot : slots) setSlotAlpha(slot, 1);
}

Rect Skeleton::bounds() const {
  return puppet_ ? Affine::scaling(loadScale_, loadScale_) * puppet_->posed().bounds() : Rect{};
}

void Skeleton::advance(float seconds) {
  if (!puppet_) return;
  // Empty tracks count time too, which does no harm because `setTrack` starts from 0.
  for (Puppet::Track& track : puppet_->tracks) track.time += seconds * timeScale_;
  puppet_->stale = true;
}

void Skeleton::draw(Renderer& renderer, const Affine& toScreen) {
  if (!puppet_ || opacity() == 0) return;
  const Affine figureToScreen = toScreen * Affine::scaling(loadScale_, loadScale_);
  const Pose& pose = puppet_->posed();
  for (SkeletonQuad& quad : pose.quads()) {
    Colour tint = colour();
    // The slot's alpha scales the node's opacity: 200 with a slot at 0.5 draws at 100.
    tint.a = static_cast<std::uint8_t>(static_cast<float>(tint.a) * quad.alpha);
    for (Point& corner : quad.corners) corner = figureToScreen * corner;
    const Rect region = puppet_->data.slots[quad.slot].looks[pose.looks[quad.slot]].region;
    renderer.drawQuad(*puppet_->atlas, region, quad.corners, tint);
  }
}

std::vector<std::string> Skeleton::slotNames() const {
  std::vector<std::string> names;
  if (puppet_) {
    for (const SkeletonData::Slot& slot : puppet_->data.slots) names.push_back(slot.name);
  }
  return names;
}

// Durations take no account of the time scale: one of 2 lasts 4 seconds at a scale of 0.5.
std::vector<std::pair<std::string, float>> Skeleton::animations() const {
  std::vector<std::pair<std::string, float>> found;
  if (puppet_) {
    for (const SkeletonData::Animation& animation : puppet_->data.animations) {
      found.emplace_back(animation.name, animation.duration);
    }
  }
  return found;
}

}  // namespace fw
