/*
 * Keeps one shared Image for each resolved asset path and splits the cost of using it. load()
 * reads only enough of the file's header to learn its size, and picture() decodes the pixels the
 * first time they are wanted while the GPU is running. The cache holds a reference of its own, so
 * an image outlives its other holders until releaseUnused() runs. releaseIdle() and
 * releaseAllTextures() drop only decoded pictures, which the next picture() call makes again.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <fstream>
#include <unordered_map>

#include "engine/core/assets.h"
#include "engine/core/events.h"
#include "engine/render/picture.h"

namespace fw {
namespace {

constexpr int kIdleFrames = 300;
constexpr float kLargeArea = 256 * 256;
constexpr std::uint32_t kLongestSide = 8192;

/// By path.
std::unordered_map<std::string, std::shared_ptr<Image>>& cache() {
  static std::unordered_map<std::string, std::shared_ptr<Image>> images;
  return images;
}

// Past the end of the file this still returns a number, so callers rely on the failed stream,
// which checkedSize() tests, and not on the value.
std::uint32_t readBigEndian(std::istream& file, int bytes) {
  std::uint32_t value = 0;
  while (bytes-- > 0) value = value << 8 | (file.get() & 0xff);
  return value;
}

std::optional<Size> checkedSize(const std::istream& file, std::uint32_t width, std::uint32_t height) {
  if (!file || std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> pngSize(std::istream& file) {
  constexpr std::uint32_t kHeaderChunk = 0x49484452;  // "IHDR"
  // Skips the 8-byte signature and the 4-byte length of the first chunk, to land on that chunk's
  // type.
  file.seekg(12);
  if (readBigEndian(file, 4) != kHeaderChunk) return std::nullopt;
  // Read in a statement of its own because the order in which arguments are evaluated is
  // unspecified, and the width comes first in the file.
  const std::uint32_t width = readBigEndian(file, 4);
  return checkedSize(file, width, readBigEndian(file, 4));
}

// Expects the stream just past the two-byte start marker, where sizeOf() leaves it. It hops from
// segment to segment until one that starts a frame.
std::optional<Size> jpegSize(std::istream& file) {
  while (file) {
    const std::uint32_t marker = readBigEndian(file, 2);
    const std::uint32_t length = readBigEndian(file, 2);
    if (marker < 0xff00 || length < 2) break;
    const bool startsFrame = marker >= 0xffc0 && marker <= 0xffc2;
    if (startsFrame) {
      // The byte of sample precision comes before the height, and the height before the width, the
      // reverse of PNG.
      file.ignore(1);
      const std::uint32_t height = readBigEndian(file, 2);
      return checkedSize(file, readBigEndian(file, 2), height);
    }
    // A segment's length counts its own two bytes, which are already read: a length of 16 leaves
    // 14 to skip.
    file.ignore(length - 2);
  }
  return std::nullopt;
}

Size sizeOf(const std::string& name) {
  std::ifstream file(assets::pathOf(name), std::ios::binary);
  if (!file) {
    reportMissing(name);
    return {};
  }
  constexpr std::uint32_t kJpegStart = 0xffd8;
  const std::optional<Size> size = readBigEndian(file, 2) == kJpegStart ? jpegSize(file) : pngSize(file);
  if (!size) reportMissing(name, "not a PNG or JPEG image");
  return size.value_or(Size{});
}

std::unique_ptr<Picture> decode(const std::string& name) {
  const std::optional<Bitmap> bitmap = Bitmap::from(IMG_Load(assets::pathOf(name).c_str()));
  if (!bitmap) {
    reportMissing(name, "the image is damaged");
    return nullptr;
  }
  const std::optional<PixelBox> ink = bitmap->ink();
  if (!ink) return nullptr;
  // One transparent pixel stays all round, for the edge to fade into.
  return std::make_unique<Picture>(*bitmap, ink->grown(1).within(bitmap->box()));
}

}  // namespace

std::shared_ptr<Image> Image::load(const std::string& name) {
  std::shared_ptr<Image>& image = cache()[assets::pathOf(name)];
  if (!image) image = std::make_shared<Image>(name, sizeOf(name));
  return image;
}

// An image whose size could not be read starts out blank, so picture() never tries to decode it.
Image::Image(std::string name, Size size) : name_(std::move(name)), size_(size), blank_(size == Size{}) {}

Image::~Image() = default;

const Picture* Image::picture() {
  idleFrames_ = 0;
  // While the GPU is not running blank_ stays as it is, so a later call can still decode.
  if (!picture_ && !blank_ && gpu::isRunning()) {
    picture_ = decode(name_);
    blank_ = !picture_;
  }
  return picture_.get();
}

void Image::releaseIdle() {
  for (const auto& [path, image] : cache()) {
    // Only images that hold a picture are counted, and picture() sets the count back to 0.
    if (!image->picture_ || ++image->idleFrames_ < kIdleFrames) continue;
    const Rect& area = image->picture_->area;
    if (area.width * area.height >= kLargeArea) image->picture_.reset();
  }
}

void Image::releaseUnused() {
  // A count of 1 is the cache's own reference.
  std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Image::releaseAllTextures() {
  releaseUnused();
  for (const auto& [path, image] : cache()) image->picture_.reset();
}

}  // namespace fw
