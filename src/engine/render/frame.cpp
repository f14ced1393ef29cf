/*
 * Draws whole frames to the window, one scene or two in transition, and reads them back. Drawing,
 * reading and `finish` check first that the gpu is running. A page turn goes through the
 * off-screen `page`, which is kept from frame to frame and dropped by the next plain scene or by
 * `stop`.
 */
#include "engine/render/frame.h"

#include <SDL_image.h>

#include <memory>

#include "engine/render/image.h"
#include "engine/render/page_turn.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"

namespace fw::render {
namespace {

constexpr Colour kBlack{0, 0, 0, 255};

/// Holds the turning page's picture while a page turn lasts.
std::unique_ptr<gpu::Surface> page;

gpu::Target window() { return {0, director::windowSize()}; }

void paint(Renderer& renderer, Node& scene) {
  renderer.clear(kBlack);
  renderer.drawTree(scene);
}

void drawFade(Node& from, Node& to, float fraction) {
  Renderer renderer(window());
  paint(renderer, fraction < 0.5f ? from : to);
  // The veil is darkest halfway, where the scenes change over: at 0.25 its alpha is 127, at 0.5 it
  // is 255.
  const Colour veil{0, 0, 0, static_cast<std::uint8_t>(255 * (1 - std::abs(2 * fraction - 1)))};
  std::vector<gpu::Vertex> corners;
  for (const Point corner : cornersOf(kScreen)) corners.push_back({corner, {}, veil});
  renderer.drawPolygon({}, corners);
}

void drawPageTurn(Node& onPage, Node& beneath, float turned) {
  // A resized window needs a page of its new size.
  if (!page || page->size() != window().pixels) page = std::make_unique<gpu::Surface>(window().pixels);
  {
    Renderer ontoPage(*page);
    paint(ontoPage, onPage);
  }
  Renderer renderer(window());
  paint(renderer, beneath);
  drawTurningPage(renderer, *page, turned);
}

}  // namespace

bool start() { return gpu::isRunning() || gpu::start(); }

void stop() {
  // Textures go while the context still lives; after `gpu::stop` they would count as lost and
  // their destructors would delete nothing.
  page.reset();
  Image::releaseAllTextures();
  gpu::stop();
}

void drawScene(Node& scene) {
  if (!gpu::isRunning()) return;
  page.reset();
  Image::releaseIdle();
  Renderer renderer(window());
  paint(renderer, scene);
}

void drawTransition(Node& from, Node& to, director::Transition::Kind kind, float fraction) {
  if (!gpu::isRunning()) return;
  // A fraction of 1.2 would give the fade's veil a negative alpha.
  fraction = std::clamp(fraction, 0.f, 1.f);
  switch (kind) {
    case director::Transition::Cut: return drawScene(to);
    case director::Transition::Fade: return drawFade(from, to, fraction);
    case director::Transition::PageTurn: return drawPageTurn(from, to, fraction);
    // Turning back is the same turn run in reverse: at 0.25 the new scene lies on a page still
    // 0.75 turned.
    case director::Transition::PageTurnBack: return drawPageTurn(to, from, 1 - fraction);
  }
}

void releaseUnusedTextures() { Image::releaseUnused(); }

std::vector<std::uint8_t> readPixels() {
  if (!gpu::isRunning()) return {};
  const std::vector<std::uint8_t> bottomFirst = gpu::read(window());
  const std::ptrdiff_t rowBytes = 4 * static_cast<std::ptrdiff_t>(window().pixels.width);
  std::vector<std::uint8_t> topFirst;
  topFirst.reserve(bottomFirst.size());
  // OpenGL gives the bottom row first, so the rows are copied from the last to the first. `end`
  // steps by whole rows and meets `begin` exactly.
  for (auto end = bottomFirst.end(); end != bottomFirst.begin(); end -= rowBytes) {
    topFirst.insert(topFirst.end(), end - rowBytes, end);
  }
  return topFirst;
}

bool savePng(const std::string& path) {
  std::vector<std::uint8_t> pixels = readPixels();
  if (pixels.empty()) return false;
  const int width = static_cast<int>(window().pixels.width);
  const int height = static_cast<int>(window().pixels.height);
  // The surface borrows `pixels` without copying them; declared later, it is freed first.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void finish() {
  if (gpu::isRunning()) gpu::finish();
}

}  // namespace fw::render
