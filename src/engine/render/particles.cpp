/*
 * Emits and draws particles without storing their movement. A particle keeps only its times of
 * birth and death, its origin and a seed; each draw rolls the same dice again from that seed and
 * works out position, rotation, size and colour from its age. The order and number of the rolls
 * must therefore be the same at every age, or particles would jump between frames. advance() moves
 * the clock, gives birth to new particles and drops the dead.
 */
#include "engine/render/particles.h"

#include <limits>

#include "engine/render/image.h"
#include "engine/render/particle_recipe.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"

namespace fw {
namespace {

// Keeps the life above zero however wide its spread, since drawing divides by it.
constexpr float kShortestLife = 0.02f;
constexpr int kSwirlSteps = 12;

/// A small generator of the particles' own, so that they never disturb the game's choices.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed) {}

  // The odd step takes the state through every 32-bit value before it repeats, and the shifts and
  // products scramble it. Unsigned overflow is part of the method.
  std::uint32_t next() {
    std::uint32_t bits = state_ += 0x9e3779b9;
    bits = (bits ^ bits >> 16) * 0x85ebca6b;
    bits = (bits ^ bits >> 13) * 0xc2b2ae35;
    return bits ^ bits >> 16;
  }
  // The top 24 bits, which a float holds exactly, are divided by 2^23 to give 0 up to 2, and less
  // 1 that is -1 up to 1. A spread of 0 still uses up a roll, so later rolls do not shift.
  float giveOrTake(float spread) { return spread * (static_cast<float>(next() >> 8) / (1 << 23) - 1); }
  float roll(ParticleRecipe::Varied varied) { return varied.value + giveOrTake(varied.spread); }

 private:
  std::uint32_t state_;
};

struct Flight {
  Point at;
  Point velocity;
};

/// Exact, however long the time, for a steady acceleration against drag.
Flight coast(Flight flight, Point acceleration, float drag, float time) {
  // The formula below divides by the drag, so a tiny one is treated as none. A speed of 10 with an
  // acceleration of -4 for 2 seconds goes (10 - 4) * 2 = 12 and ends at 2.
  if (drag < 0.01f) {
    return {flight.at + (flight.velocity + acceleration * (time / 2)) * time, flight.velocity + acceleration * time};
  }
  // The velocity at which drag cancels the acceleration. Only the excess over it dies away, by a
  // factor of e^(-drag * time).
  const Point terminal = acceleration / drag;
  const Point excess = flight.velocity - terminal;
  const float left = std::exp(-drag * time);
  return {flight.at + terminal * time + excess * ((1 - left) / drag), terminal + excess * left};
}

Flight flightAt(const ParticleRecipe& recipe, Dice& dice, float age) {
  const Point start{dice.giveOrTake(recipe.spread.x), dice.giveOrTake(recipe.spread.y)};
  const Point aim = heading(radians(dice.roll(recipe.angle)));
  Flight flight{start, aim * dice.roll(recipe.speed)};
  if (recipe.radialAccel == 0 && recipe.tangentialAccel == 0) return coast(flight, recipe.gravity, recipe.drag, age);

  // These pushes turn with the particle's position, so the path is approximated by holding them
  // steady for a twelfth of the age at a time. It starts from birth at every draw, at the same
  // cost for any age.
  for (int step = 0; step < kSwirlSteps; ++step) {
    const float reach = flight.at.length();
    // At the very centre no direction leads outwards, so the aim stands in for it.
    const Point outwards = reach > 0 ? flight.at / reach : aim;
    const Point push = recipe.gravity + outwards * recipe.radialAccel + leftOf(outwards) * recipe.tangentialAccel;
    flight = coast(flight, push, recipe.drag, age / kSwirlSteps);
  }
  return flight;
}

/// From the particle's image to the emitter's space.
Affine poseAt(const ParticleRecipe& recipe, Dice& dice, float age, float lifeFraction) {
  const Flight flight = flightAt(recipe, dice, age);
  float rotation = dice.roll(recipe.rotation);
  rotation += dice.roll(recipe.spin) * age;
  if (recipe.alignToMotion) rotation -= degrees(std::atan2(flight.velocity.y, flight.velocity.x));

  // A particle keeps its share of the size, so that one which shrinks to nothing does so exactly.
  const float largest = std::max({recipe.startSize.value, recipe.endSize, 1.f});
  // With sizes from 40 to 20 and a spread of 10, the share lies within 0.25 of 1: a particle at
  // 1.25 starts at 50 and ends at 25. The floor of 0 keeps a wide spread from turning the image
  // over.
  const float share = std::max(1 + dice.giveOrTake(recipe.startSize.spread) / largest, 0.f);
  const Size image = recipe.image->size();
  const float scale =
      std::lerp(recipe.startSize.value, recipe.endSize, lifeFraction) * share / std::max(image.width, 1.f);
  // Read from right to left: the image is centred on the origin, scaled, turned and then moved.
  return Affine::translation(flight.at) * Affine::rotation(rotation) * Affine::scaling(scale, scale) *
         Affine::translation({-image.width / 2, -image.height / 2});
}

/// Emitters of one list should not move in step.
std::uint32_t nextEmitterSeed() {
  static Dice dice(1);
  return dice.next();
}

}  // namespace

Particles::Particles(const std::string& file)
    : file_(file), recipe_(ParticleRecipe::load(file)), duration_(recipe_->duration), seed_(nextEmitterSeed()) {
  setPosition(recipe_->position);
}

void Particles::restart() {
  particles_.clear();
  // A nextDeath_ of 0 makes the next advance() call dropTheDead(), which finds the true one.
  clock_ = nextDeath_ = 0;
  owed_ = 0;
  emitting_ = true;
}

void Particles::advance(float seconds) {
  if (emitting_) {
    const bool ends = duration_ >= 0 && clock_ + seconds >= duration_;
    // The last emission covers only the time that is left: with a duration of 1 and the clock at
    // 0.95, a step of 0.1 emits for 0.05.
    emit(ends ? static_cast<float>(std::max(duration_ - clock_, 0.0)) : seconds);
    emitting_ = !ends;
  }
  // Moves on after emit(), which takes the clock as the start of the frame.
  clock_ += seconds;
  if (clock_ >= nextDeath_) dropTheDead();
  if (removeWhenSpent_ && !emitting_ && particles_.empty()) remove();
}

void Particles::emit(float seconds) {
  // Carries fractions between frames: 50 a second at 60 frames a second owes 0.83, then 1.67, so
  // the second frame gives one birth and keeps 0.67.
  owed_ += recipe_->rate * seconds;
  const float due = std::floor(owed_);
  // All that is due is taken off, even when the limit on live particles allows fewer births, so a
  // full emitter builds up no backlog.
  owed_ -= due;
  const int births = static_cast<int>(std::clamp(due, 0.f, static_cast<float>(recipe_->count - liveCount())));
  if (births == 0) return;

  const Point origin = toScreen() * Point{};
  for (int i = 0; i < births; ++i) {
    // This dice settles the life and then yields the seed that draw() starts from.
    Dice dice(++seed_);
    // Births are spread over the frame, or a fast stream would come in clumps.
    const double born = clock_ + static_cast<double>(seconds) * i / births;
    const double dies = born + std::max(dice.roll(recipe_->life), kShortestLife);
    particles_.push_back({born, dies, origin, dice.next()});
    nextDeath_ = std::min(nextDeath_, dies);
  }
}

void Particles::dropTheDead() {
  std::erase_if(particles_, [this](const Particle& particle) { return particle.dies <= clock_; });
  nextDeath_ = std::numeric_limits<double>::infinity();
  for (const Particle& particle : particles_) nextDeath_ = std::min(nextDeath_, particle.dies);
}

Colour Particles::colourOf(Colour listed, float lifeFraction) const {
  const Colour from = startColour_.value_or(listed);
  // The end colour is the emitter's own if set, else the recipe's, else the start colour, which
  // leaves the hue unchanged.
  const Colour to = endColour_.value_or(recipe_->endColour.value_or(from));
  const auto between = [lifeFraction](float start, float end) { return std::lerp(start, end, lifeFraction); };
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f)); };
  float alpha = between(from.a * recipe_->startAlpha, to.a * recipe_->endAlpha) * colour().a / 255;
  // fadeIn is a share of the life: at 0.2, a particle a tenth of the way through has half its
  // alpha. When it is 0 the test fails, so nothing is divided by it.
  if (lifeFraction < recipe_->fadeIn) alpha *= lifeFraction / recipe_->fadeIn;
  return {byte(between(from.r, to.r)), byte(between(from.g, to.g)), byte(between(from.b, to.b)), byte(alpha)};
}

void Particles::draw(Renderer& renderer, const Affine& toScreen) {
  const ParticleRecipe& recipe = *recipe_;
  for (const Particle& particle : particles_) {
    const auto age = static_cast<float>(clock_ - particle.born);
    const auto lifeFraction = static_cast<float>(age / (particle.dies - particle.born));
    Affine emitter = toScreen;
    // A particle that does not follow keeps the screen position it was born at, but still takes
    // the emitter's present rotation and scale.
    if (!recipe.follow) {
      emitter.tx = particle.origin.x;
      emitter.ty = particle.origin.y;
    }
    Dice dice(particle.seed);
    // The colour takes the first roll of the seed, before those in poseAt(). Swapping them would
    // change every particle's look and path.
    const Colour tint = colourOf(recipe.colours[dice.next() % recipe.colours.size()], lifeFraction);
    renderer.drawImage(*recipe.image, emitter * poseAt(recipe, dice, age, lifeFraction), tint, {},
                       recipe.additive ? Blend::Additive : Blend::Normal);
  }
}

}  // namespace fw
