#pragma once

#include <cstddef>

#include "bake/plan.h"

namespace bake {

struct RunOptions {
  /// Ends up holding exactly the plan's outputs.
  fs::path output;
  /// Finished jobs, a folder for each recipe. Several bakers may share it at once.
  fs::path cache;
  unsigned threads = 1;
  /// Told after each job that had to be made; never by two threads at a time.
  std::function<void(std::size_t done, std::size_t total, const Job&)> progress;
};

/// Makes the jobs that the cache lacks, brings the output folder up to date, and returns how many it made.
/// Throws SourceError for a name defined twice or a job that fails; what was finished until then is kept.
std::size_t run(const Plan& plan, const RunOptions& options);

}  // namespace bake
