#pragma once

#include <string_view>

#include "bake/plan.h"

namespace bake {

/// Every file under the root with that extension (".svg"), in a fixed order.
std::vector<fs::path> findSources(const fs::path& root, std::string_view extension);

/// Both throw std::runtime_error when they cannot.
std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view content);

/// A new, empty folder inside `parent`, removed with all it holds at the end of the scope.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const fs::path& parent);
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace bake
