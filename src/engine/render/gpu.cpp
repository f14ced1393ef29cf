/*
 * Wraps OpenGL ES 2 in a few calls: `start` builds three shader programs and the shared state, and
 * `draw` paints triangles with the program that the limits ask for. Positions come in units of
 * `kScreenSize`, whatever the pixel size of the target. Textures remember the number of the
 * context they were made in, so those that outlive `stop` count as lost and are not deleted
 * through a later context. `clear` and `draw` choose their target anew, so neither depends on
 * which framebuffer was bound before.
 */
#include "engine/render/gpu.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <memory>
#include <string>

#include "engine/core/events.h"

namespace fw::gpu {
namespace {

// `makeProgram` binds the shader inputs to these numbers, so one layout of vertices suits the
// three programs.
enum Attribute : GLuint { kPosition, kUv, kColour };

// `onScreen` runs from 0 to 1 across the screen and also finds the pixel in the mask; clip space
// needs -1 to 1. At half the width, 0.5 * 2 - 1 = 0.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 colour;
uniform vec2 screenSize;
varying vec2 onScreen;
varying vec2 inTexture;
varying vec4 tint;
void main() {
  onScreen = position / screenSize;
  inTexture = uv;
  tint = colour;
  gl_Position = vec4(onScreen * 2.0 - 1.0, 0.0, 1.0);
})";

// Medium precision cannot address every pixel of a screen-sized texture.
constexpr const char* kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D image;
uniform sampler2D mask;
uniform float threshold;
varying vec2 onScreen;
varying vec2 inTexture;
varying vec4 tint;
)";

struct Context {
  GLuint plain = 0;
  GLuint masked = 0;
  GLuint thresholded = 0;
  std::unique_ptr<Texture> white;
};

/// Counts starts and stops, so that a texture can tell whether its context is still the current one.
int contextNumber = 0;
bool running = false;
Context context;

void attachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The shader stays alive while it is attached and goes with the program.
  glDeleteShader(shader);
}

/// The program that paints each pixel with a GLSL expression, or 0.
GLuint makeProgram(const char* pixel) {
  const GLuint program = glCreateProgram();
  const std::string fragmentShader = fmt::format("{}void main() {{ gl_FragColor = {}; }}", kFragmentPreamble, pixel);
  attachShader(program, GL_VERTEX_SHADER, kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, fragmentShader.c_str());
  // Attribute numbers take effect at linking, so they are bound before it.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kUv, "uv");
  glBindAttribLocation(program, kColour, "colour");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A shader that did not compile makes the link fail, so this one check covers both.
  if (linked == GL_FALSE) return 0;
  glUseProgram(program);
  // Uniforms keep their values in the program, so these are set once. `image` keeps its initial
  // unit 0; a program that does not use `mask` gives location -1, which OpenGL ignores.
  glUniform2f(glGetUniformLocation(program, "screenSize"), kScreenSize.width, kScreenSize.height);
  glUniform1i(glGetUniformLocation(program, "mask"), 1);
  return program;
}

void setEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void aimAt(const Target& target, const std::optional<Rect>& scissor) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, static_cast<int>(target.pixels.width), static_cast<int>(target.pixels.height));
  setEnabled(GL_SCISSOR_TEST, scissor.has_value());
  if (!scissor) return;
  const Rect box =
      Affine::scaling(target.pixels.width / kScreenSize.width, target.pixels.height / kScreenSize.height) * *scissor;
  const auto whole = [](float edge) { return static_cast<int>(std::lround(edge)); };
  // The edges are rounded rather than the size, so adjoining boxes meet without a gap: edges at
  // 10.4 and 20.6 give 10 and 21, a width of 11.
  glScissor(whole(box.x), whole(box.y), whole(box.right()) - whole(box.x), whole(box.top()) - whole(box.y));
}

void useProgramFor(const Limits& limits) {
  // A threshold takes precedence over a mask, which the thresholded program does not read.
  if (limits.alphaThreshold) {
    glUseProgram(context.thresholded);
    glUniform1f(glGetUniformLocation(context.thresholded, "threshold"), *limits.alphaThreshold);
  } else {
    glUseProgram(limits.mask ? context.masked : context.plain);
  }
  glActiveTexture(GL_TEXTURE1);
  // Without a mask, texture 0 goes here, so the last mask is not left bound while it is painted
  // itself.
  glBindTexture(GL_TEXTURE_2D, limits.mask ? limits.mask->id() : 0);
  // Unit 0 must be active again, because `draw` and the texture methods bind without choosing a
  // unit.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

bool start() {
  if (glGetString(GL_VERSION) == nullptr) {
    warn("cannot draw: there is no OpenGL ES 2 context");
    return false;
  }
  context.plain = makeProgram("texture2D(image, inTexture) * tint");
  context.masked = makeProgram("texture2D(image, inTexture) * tint * texture2D(mask, onScreen).a");
  // The comparison gives 1 or 0 for the four channels alike; alpha equal to the threshold gives 0.
  context.thresholded = makeProgram("vec4(float(texture2D(image, inTexture).a * tint.a > threshold))");
  if (context.plain == 0 || context.masked == 0 || context.thresholded == 0) {
    warn("cannot draw: the graphics driver does not accept OpenGL ES 2 shaders");
    return false;
  }
  // Comes before the white texture, which takes this number as its own.
  ++contextNumber;
  running = true;
  const Colour white;
  // Serves brushes without a texture: multiplying by white leaves the tint as it is.
  context.white = std::make_unique<Texture>(1, 1, &white);
  // Colours are premultiplied already, so the source is not multiplied by its alpha again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  for (const GLuint attribute : {kPosition, kUv, kColour}) glEnableVertexAttribArray(attribute);
  return true;
}

void stop() {
  if (!running) return;
  for (const GLuint program : {context.plain, context.masked, context.thresholded}) glDeleteProgram(program);
  // The white texture is freed here, before the number changes; afterwards it would count as lost
  // and not be deleted.
  context = {};
  ++contextNumber;
  running = false;
}

bool isRunning() { return running; }

Texture::Texture(int width, int height, const Colour* pixels)
    : context_(contextNumber), size_{static_cast<float>(width), static_cast<float>(height)} {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // The default filter expects mipmaps, which are not made here, and ES 2 needs clamping for sizes
  // that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Null pixels reserve room with undefined contents, so a new surface has to be cleared before
  // use.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Texture::~Texture() {
  // In another context the same id may belong to a different texture.
  if (!isLost()) glDeleteTextures(1, &id_);
}

void Texture::write(int x, int y, int width, int height, const Colour* pixels) {
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

bool Texture::isLost() const { return context_ != contextNumber; }

Surface::Surface(Size pixels) : Texture(static_cast<int>(pixels.width), static_cast<int>(pixels.height), nullptr) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id(), 0);
}

Surface::~Surface() {
  if (!isLost()) glDeleteFramebuffers(1, &framebuffer_);
}

void clear(const Target& target, Colour colour) {
  // `glClear` obeys the scissor, so it is switched off here.
  aimAt(target, std::nullopt);
  glClearColor(colour.r / 255.f, colour.g / 255.f, colour.b / 255.f, colour.a / 255.f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void draw(const Target& target, const Brush& brush, const Limits& limits, std::span<const Vertex> triangles) {
  aimAt(target, limits.scissor);
  useProgramFor(limits);
  glBindTexture(GL_TEXTURE_2D, (brush.texture ? brush.texture : context.white.get())->id());
  // A solid brush skips blending unless a mask can make its pixels see-through.
  setEnabled(GL_BLEND, !brush.solid || limits.mask != nullptr);
  // Needs at least one vertex. The pointers lead into the caller's memory, which OpenGL reads
  // during `glDrawArrays`.
  const Vertex& first = triangles.front();
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.onScreen);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
  glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.colour);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

std::vector<std::uint8_t> read(const Target& target) {
  const int width = static_cast<int>(target.pixels.width);
  const int height = static_cast<int>(target.pixels.height);
  std::vector<std::uint8_t> bytes(sizeof(Colour) * width * height);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  // Four bytes a pixel keep the rows free of padding under the default alignment of 4. The bottom
  // row comes first.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  return bytes;
}

void finish() { glFinish(); }

}  // namespace fw::gpu
