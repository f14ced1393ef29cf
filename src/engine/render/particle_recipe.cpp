/*
 * Reads a particle list into a ParticleRecipe, filling in defaults for what the list leaves out,
 * and shares the result between emitters. The three readers each fill one part and throw on a bad
 * value; read() catches that, reports it and returns an empty recipe. An empty recipe has a count
 * of 0, so its emitter gives birth to nothing and its missing image and colours are never used.
 */
#include "engine/render/particle_recipe.h"

#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/core/events.h"
#include "engine/core/plist.h"
#include "engine/render/image.h"

namespace fw {
namespace {

using nlohmann::json;

constexpr float kMostParticles = 10000;

Colour colourFrom(const std::string& text) {
  std::uint32_t rgb = 0;
  // from_chars stops at the first character that is not a hex digit, so stopping short of the end
  // means a bad one: "#12g456" stops at the g.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], &text[7], rgb, 16).ptr != &text[7]) {
    throw std::runtime_error("a colour is not #rrggbb");
  }
  // Each cast keeps only the lowest byte: for #ff8040 the middle one is 0xff80, cut to 0x80.
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

void readEmission(const json& list, ParticleRecipe& recipe) {
  const float count = list.value("count", 0.f);
  recipe.life = {list.value("life", 1.f), list.value("lifeSpread", 0.f)};
  if (count < 1 || count > kMostParticles) throw std::runtime_error("its count is out of range");
  if (recipe.life.value <= 0) throw std::runtime_error("its life is not above 0");
  recipe.count = static_cast<int>(count);
  // By default the births just keep up with the deaths: a count of 100 and a life of 2 give 50 a
  // second. The life was checked above, so this cannot divide by zero.
  recipe.rate = list.value("rate", count / recipe.life.value);
  // A negative duration makes the emitter go on without end.
  recipe.duration = list.value("duration", -1.f);
}

void readMotion(const json& list, ParticleRecipe& recipe) {
  recipe.position = {list.value("x", 0.f), list.value("y", 0.f)};
  recipe.spread = {list.value("spreadX", 0.f), list.value("spreadY", 0.f)};
  recipe.follow = list.value("follow", false);
  recipe.angle = {list.value("angle", 0.f), list.value("angleSpread", 0.f)};
  recipe.speed = {list.value("speed", 0.f), list.value("speedSpread", 0.f)};
  recipe.gravity = {list.value("gravityX", 0.f), list.value("gravityY", 0.f)};
  recipe.radialAccel = list.value("radialAccel", 0.f);
  recipe.tangentialAccel = list.value("tangentialAccel", 0.f);
  recipe.drag = list.value("drag", 0.f);
  recipe.spin = {list.value("spin", 0.f), list.value("spinSpread", 0.f)};
  recipe.rotation = {0, list.value("rotationSpread", 0.f)};
  recipe.alignToMotion = list.value("alignToMotion", false);
}

void readLook(const json& list, ParticleRecipe& recipe) {
  // The one entry without a default: at() throws when it is absent. The image must come first, as
  // its width is the default start size.
  recipe.image = Image::load(list.at("texture").get<std::string>());
  recipe.additive = list.value("additive", false);
  recipe.startSize = {list.value("startSize", recipe.image->size().width), list.value("sizeSpread", 0.f)};
  recipe.endSize = list.value("endSize", recipe.startSize.value);
  for (const json& colour : list.value("colours", json::array())) recipe.colours.push_back(colourFrom(colour));
  // There must be at least one colour, because drawing picks one by a remainder of their number.
  if (recipe.colours.empty()) recipe.colours.emplace_back();
  if (list.contains("endColour")) recipe.endColour = colourFrom(list["endColour"]);
  recipe.startAlpha = list.value("startAlpha", 1.f);
  recipe.endAlpha = list.value("endAlpha", 0.f);
  recipe.fadeIn = list.value("fadeIn", 0.f);
}

ParticleRecipe read(const std::string& file) {
  const std::optional<json> list = readPlist(file);
  if (!list) return {};
  try {
    ParticleRecipe recipe;
    readEmission(*list, recipe);
    readMotion(*list, recipe);
    readLook(*list, recipe);
    return recipe;
  } catch (const std::exception& fault) {
    reportMissing(file, fault.what());
    // A recipe that failed halfway is dropped whole, so that no half-filled one is used.
    return {};
  }
}

}  // namespace

// The cache holds weak references, so a recipe lives as long as some emitter holds it and is read
// again after that. A damaged list is cached in the same way, and so is not reported again while
// it is held.
std::shared_ptr<const ParticleRecipe> ParticleRecipe::load(const std::string& file) {
  static std::map<std::string, std::weak_ptr<const ParticleRecipe>> cache;
  std::weak_ptr<const ParticleRecipe>& known = cache[assets::pathOf(file)];
  std::shared_ptr<const ParticleRecipe> recipe = known.lock();
  if (!recipe) known = recipe = std::make_shared<const ParticleRecipe>(read(file));
  return recipe;
}

}  // namespace fw
