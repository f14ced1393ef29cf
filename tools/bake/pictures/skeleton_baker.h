#pragma once

#include "bake/pictures/rig.h"

namespace bake::pictures {

/// The job that bakes a rig into the files that fw::SkeletonData reads.
Job skeletonJob(const std::shared_ptr<const Library>& library, const Rig& rig);

}  // namespace bake::pictures
