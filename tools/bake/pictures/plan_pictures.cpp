/*
 * Turns every sheet and rig of the library into jobs. The library is checked before anything is
 * planned; the sources are then planned in parallel, each into its own list, and joined in source
 * order, so the plan does not depend on how the threads ran.
 */
#include <fmt/format.h>

#include "bake/pictures/composer.h"
#include "bake/pictures/parallel.h"
#include "bake/pictures/sheet.h"
#include "bake/pictures/skeleton_baker.h"

namespace bake {
namespace {

using namespace pictures;

Job imageJob(const std::shared_ptr<const Library>& library, const Image& image) {
  // Runs later, so it holds a share of the library: the image's element points into a document
  // that the library owns.
  const auto make = [library, image](const fs::path& scratch) {
    const Bitmap bitmap = render(*library, image);
    if (!image.blank && bitmap.ink().empty())
      library->fail(image.element, fmt::format("'{}' is empty, and is not marked blank", image.file));
    bitmap.save(scratch / image.file);
  };
  return {library->where(image.element),
          {image.file},
          fmt::format("image 1 {} {}x{} {} {} {}", image.file, image.width, image.height, image.blank,
                      toSvg(image.toPixels), compose(*library, image.element).fingerprint()),
          make};
}

// A rig that names no file gets no job of its own.
Plan planSource(const std::shared_ptr<const Library>& library, const Source& source) {
  Plan jobs;
  if (!source.isRig()) {
    for (const Image& image : imagesOf(*library, source)) jobs.push_back(imageJob(library, image));
  } else if (const Rig& rig = library->rig(source); !rig.file.empty()) {
    jobs.push_back(skeletonJob(library, rig));
  }
  return jobs;
}

}  // namespace

void planPictures(const fs::path& root, Plan& plan) {
  const auto library = std::make_shared<const Library>(root);
  library->check();
  std::vector<Plan> plans(library->sources().size());
  forEachInParallel(plans.size(), [&](size_t i) { plans[i] = planSource(library, library->sources()[i]); });
  for (Plan& jobs : plans) std::ranges::move(jobs, std::back_inserter(plan));
}

}  // namespace bake
