/*
 * Finds, reads and writes whole files, and holds a scratch folder for the length of a scope.
 * Failures are thrown as exceptions, except while the folder is being removed.
 */
#include "bake/files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bake {

std::vector<fs::path> findSources(const fs::path& root, std::string_view extension) {
  std::vector<fs::path> sources;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == extension) sources.push_back(entry.path());
  // Directory iteration has no specified order, so the sort is what makes the result repeatable.
  std::ranges::sort(sources);
  return sources;
}

std::string readFile(const fs::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

void writeFile(const fs::path& file, std::string_view content) {
  std::ofstream out(file, std::ios::binary);
  out << content;
  // Closing flushes the buffer, so the check below also catches a write that fails at the last
  // moment.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
  fs::create_directories(parent);
  // mkdtemp overwrites the X's in place, so it needs a writable string of our own.
  std::string name = fs::absolute(parent / ".unfinished-XXXXXX").string();
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so this takes the overload that reports through an error code.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace bake
