/*
 * Collects the times of frames and of scene building, and prints them as one line with the peak
 * memory. The constructor first times a fixed full-screen draw, against which the frame times can
 * be read. Each frame needs beginFrame() before drawAndEndFrame(), while scenes are timed from the
 * events passed to hear().
 */
#include "drive/bench.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <numeric>

#include "drive/contact_sheet.h"
#include "engine/render/frame.h"
#include "engine/scene/director.h"

namespace fw::drive {
namespace {

// Odd, so the median has as many rounds below it as above: 20 each.
constexpr int kYardstickRounds = 41;

constexpr const char* kVertexShader = R"(
  attribute vec2 corner;
  varying vec2 uv;
  void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); })";
constexpr const char* kFragmentShader = R"(
  precision mediump float;
  uniform sampler2D image;
  varying vec2 uv;
  void main() { gl_FragColor = texture2D(image, uv); })";

double millisecondsSince(std::chrono::steady_clock::time_point then) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - then).count();
}

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // The nearest rank, always a measured value: for 150 frames, 0.99 gives ceil(148.5) = 149, so
  // index 148. The fraction must be above 0, or the index would wrap.
  return values[static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1];
}

GLuint makeProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [type, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexShader}, std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
  }
  // Takes effect only at linking, so it must come before it. measureLayer() relies on index 0.
  glBindAttribLocation(program, 0, "corner");
  glLinkProgram(program);
  return program;
}

GLuint makeScreenSizedTexture() {
  Pixels pixels(std::size_t{kFrameWidth} * kFrameHeight * 4);
  // The counting bytes vary the alpha as well, so the blending has partly transparent pixels to
  // work on.
  std::iota(pixels.begin(), pixels.end(), 0);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default filter expects mipmaps, and without them the texture would be incomplete. OpenGL
  // ES 2 also demands clamping when a side is not a power of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kFrameWidth, kFrameHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return texture;
}

/// One blended image over the whole screen, in plain GL: a yardstick must not change with the renderer it measures.
double measureLayer() {
  constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
  const GLuint program = makeProgram();
  const GLuint texture = makeScreenSizedTexture();
  glUseProgram(program);
  glViewport(0, 0, kFrameWidth, kFrameHeight);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnableVertexAttribArray(0);
  // With no buffer bound, GL reads the corners from this array at each draw, so it must live
  // through the loop.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);

  std::vector<double> times;
  for (int round = 0; round < kYardstickRounds; ++round) {
    const auto began = std::chrono::steady_clock::now();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Waits for the GPU; otherwise the clock would only measure the queueing of the draw.
    glFinish();
    times.push_back(millisecondsSince(began));
  }

  // Switches off what was enabled above, since the renderer starts later in this same context.
  glDisableVertexAttribArray(0);
  glDisable(GL_BLEND);
  glUseProgram(0);
  glDeleteTextures(1, &texture);
  glDeleteProgram(program);
  return percentile(times, 0.5);
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports kilobytes, and the peak covers the whole life of the process.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

Bench::Bench() : layerMs_(measureLayer()) {}

void Bench::drawAndEndFrame() {
  director::draw();
  render::finish();
  // Counts everything since beginFrame(), including work done before the drawing.
  frameMs_.push_back(millisecondsSince(frameBegan_));
}

void Bench::hear(Event event) {
  if (event == Event::SceneBuilding) sceneBegan_ = Clock::now();
  // Only the slowest scene is kept; it stays 0 if none was built.
  if (event == Event::SceneBuilt) slowestSceneMs_ = std::max(slowestSceneMs_, millisecondsSince(sceneBegan_));
}

void Bench::report(const std::string& name) const {
  fmt::print("bench {} frames {} p50_ms {:.2f} p99_ms {:.2f} scene_ms {:.2f} layer_ms {:.2f} rss_mb {:.1f}\n", name,
             frameMs_.size(), percentile(frameMs_, 0.5), percentile(frameMs_, 0.99), slowestSceneMs_, layerMs_,
             peakMegabytes());
}

}  // namespace fw::drive
