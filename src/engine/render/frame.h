#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/director.h"

/// Drawing whole frames, for the director and the hosts. The host owns the OpenGL ES 2 context
/// and keeps it current between `start` and `stop`. Outside that span nothing is drawn and nothing fails.
namespace fw::render {

/// Returns false, having said why, when the context cannot run the game.
bool start();
void stop();

/// Clears the surface and draws a scene, stretched over `director::windowSize()`.
void drawScene(Node& scene);
void drawTransition(Node& from, Node& to, director::Transition::Kind kind, float fraction);

/// Frees textures that no node uses any more.
void releaseUnusedTextures();

/// The surface as drawn: RGBA rows, top first.
std::vector<std::uint8_t> readPixels();
bool savePng(const std::string& path);
/// Waits until everything is drawn.
void finish();

}  // namespace fw::render
