#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace fw {

struct ParticleRecipe;

/// An emitter, made from a property list (docs/particles.md). It emits from creation, and goes on while hidden.
class Particles : public Node {
 public:
  explicit Particles(const std::string& file);

  /// How long it emits, counted from its start; -1 is without end.
  void setDuration(float seconds) { duration_ = seconds; }
  /// Emits no more; the particles in the air live out their lives.
  void stop() { emitting_ = false; }
  /// Clears the air and emits anew.
  void restart();
  bool isEmitting() const { return emitting_; }
  /// These take the place of the list's colours; their alpha scales the list's.
  void setStartColour(Colour colour) { startColour_ = colour; }
  void setEndColour(Colour colour) { endColour_ = colour; }
  /// Both at once.
  void setColours(Colour colour) { startColour_ = endColour_ = colour; }
  /// It leaves the scene once it has stopped emitting and its last particle is gone.
  void removeWhenSpent() { removeWhenSpent_ = true; }
  int liveCount() const { return static_cast<int>(particles_.size()); }

  std::string content() const override { return file_; }
  void advance(float seconds) override;
  void draw(Renderer& renderer, const Affine& toScreen) override;

 private:
  /// All else about a particle follows from its seed and its age, and is worked out only when it is drawn.
  struct Particle {
    double born;
    double dies;
    Point origin;  ///< where the emitter stood on screen
    std::uint32_t seed;
  };

  void emit(float seconds);
  void dropTheDead();
  Colour colourOf(Colour listed, float lifeFraction) const;

  std::string file_;
  std::shared_ptr<const ParticleRecipe> recipe_;
  std::vector<Particle> particles_;
  std::optional<Colour> startColour_;
  std::optional<Colour> endColour_;
  double clock_ = 0;
  double nextDeath_ = 0;
  double duration_ = 0;
  float owed_ = 0;
  std::uint32_t seed_ = 0;
  bool emitting_ = true;
  bool removeWhenSpent_ = false;
};

}  // namespace fw
