/*
 * Draws the current scene, reads the pixels back and stores them as PNG files, on a contact sheet
 * or both. `take` drops a frame that follows the last one too closely. `isDue` only compares times
 * and changes nothing, so a caller that gets true still has to call `take`.
 */
#include "drive/film.h"

#include <fmt/core.h>
#include <png.h>

#include "engine/render/frame.h"
#include "engine/scene/director.h"

namespace fw::drive {
namespace {

constexpr double kLongestGapSeconds = 2.999;
constexpr double kShortestGapSeconds = 0.04;

Pixels photograph() {
  director::draw();
  return render::readPixels();
}

/// Lightly compressed: a film has hundreds of these.
void writePng(const std::filesystem::path& path, const Pixels& rgba) {
  Pixels rgb;
  rgb.reserve(rgba.size());
  // Drops each pixel's alpha. The size has to be a multiple of 4, or the iterator would step over
  // the end.
  for (auto pixel = rgba.begin(); pixel != rgba.end(); pixel += 4) rgb.insert(rgb.end(), pixel, pixel + 3);

  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = kFrameWidth,
                  .height = kFrameHeight,
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), std::string_view(image.message)));
  }
}

}  // namespace

void saveShot(const std::filesystem::path& path) { writePng(path, photograph()); }

Film::Film(std::string scriptName, const Options& options)
    : scriptName_(std::move(scriptName)), folder_(options.filmFolder) {
  if (!options.sheetFile.empty()) sheet_.emplace(options.sheetFile);
}

// Before the first frame the gap is counted from 0, so the first falls due at 2.999 s.
bool Film::isDue(double seconds) const { return seconds - lastTaken_.value_or(0) >= kLongestGapSeconds; }

void Film::take(double seconds, const std::string& caption) {
  if (lastTaken_ && seconds - *lastTaken_ < kShortestGapSeconds) return;
  lastTaken_ = seconds;
  const Pixels frame = photograph();
  // Padding with zeros keeps the names in time order: 12.5 s becomes `0012.50`.
  if (!folder_.empty()) writePng(folder_ / fmt::format("{}-{:07.2f}.png", scriptName_, seconds), frame);
  if (sheet_) sheet_->add(frame, fmt::format("{:.1f}  {}", seconds, caption));
}

void Film::finish() {
  if (sheet_) sheet_->finish();
}

}  // namespace fw::drive
