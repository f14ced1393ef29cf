/*
 * Loads the palette and the .svg and .rig files under a root, and finds what references between
 * them mean. The palette comes first, then the files are parsed in parallel, and only then indexed
 * one by one, since the indexes are shared. A fault in a file is kept with it and thrown when its
 * top element is asked for, so a broken file stops only those that need it, or check. Rigs are
 * read when first wanted and then kept.
 */
#include "bake/pictures/library.h"

#include <fmt/format.h>

#include <fstream>

#include "bake/files.h"
#include "bake/pictures/parallel.h"
#include "bake/pictures/rig.h"

namespace bake::pictures {
namespace {

// The first element to bear an id keeps it. The search goes on after a duplicate, so the last one
// found is the fault that remains.
void collectIds(Source& source, Element parent) {
  for (const Element element : parent.children()) {
    if (const auto id = element.attribute("id"); id && !source.ids.emplace(id.value(), element).second)
      source.fault = SourceError(source.where(element.offset_debug()), fmt::format("duplicate id '{}'", id.value()));
    collectIds(source, element);
  }
}

void parse(Source& source) {
  const std::string text = readFile(source.path);
  // Offsets at which lines begin, in rising order, for the search in Source::where.
  source.lineStarts = {0};
  for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1))
    source.lineStarts.push_back(end + 1);
  const auto result = source.document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  const char* top = source.isRig() ? "rig" : "svg";
  if (!result)
    source.fault = SourceError(source.where(result.offset), fmt::format("malformed XML: {}", result.description()));
  else if (!is(source.document.document_element(), top))
    source.fault = SourceError({source.path, 1}, fmt::format("the top element must be <{}>", top));
  else
    collectIds(source, source.document);
}

}  // namespace

Element Source::top() const {
  if (fault) throw *fault;
  return document.document_element();
}

Where Source::where(ptrdiff_t offset) const {
  return {path, int(std::ranges::upper_bound(lineStarts, size_t(offset)) - lineStarts.begin())};
}

Library::Library(const fs::path& root) {
  readPalette(root / "kit" / "palette.txt");
  // Sorted, so the order of the files does not hang on how the system lists a directory.
  std::set<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.path().extension() == ".svg" || entry.path().extension() == ".rig") paths.insert(entry.path());
  for (const auto& path : paths) {
    // The first step below the root: kit for kit/trees/oak.svg.
    const fs::path folder = *path.lexically_relative(root).begin();
    Source& source = files.emplace_back();
    source.path = path;
    source.global = folder == "kit" || folder == "cast";
  }
  // Each task writes to its own source alone, so they need no lock.
  forEachInParallel(files.size(), [&](size_t i) { parse(files[i]); });
  for (const auto& source : files) index(source);
}

// Each colour is parsed with those above it, so a line can build on earlier names but not on later
// ones. A colour must be written without spaces, as the line is split at them and only the second
// word is read.
void Library::readPalette(const fs::path& path) {
  std::ifstream file(path);
  Where where{path, 1};
  for (std::string line; std::getline(file, line); ++where.line) {
    const auto words = split(line, " \t");
    if (words.empty() || words[0].starts_with('#')) continue;
    try {
      if (words.size() < 2) throw BadValue("expected a name and a colour");
      if (!colours.emplace(words[0], parseColour(words[1], colours)).second)
        throw BadValue(fmt::format("duplicate colour '{}'", words[0]));
    } catch (const BadValue& bad) {
      throw SourceError(where, bad.what());
    }
  }
}

void Library::index(const Source& source) {
  // The indexes keep the address of the source, so files must not move its elements when it grows.
  byDocument[source.document] = &source;
  byFileName.emplace(source.path.filename(), &source);
  if (source.global) globalIds.insert(source.ids.begin(), source.ids.end());
}

const Source& Library::open(const fs::path& path) {
  if (!fs::is_regular_file(path)) throw std::runtime_error("no such file: " + path.string());
  for (const auto& source : files)
    if (fs::equivalent(source.path, path)) return source;
  Source& source = files.emplace_back();
  source.path = path;
  parse(source);
  index(source);
  return source;
}

void Library::check() const {
  for (const auto& source : files) source.top();
  // Looks each shared id up again for the sake of the error that globalId throws on duplicates.
  for (const auto& [id, element] : globalIds) globalId(id, element);
}

Element Library::resolve(std::string_view reference, Element from) const {
  const size_t hash = reference.find('#');
  if (hash == reference.npos) fail(from, fmt::format("'{}' is no reference: it lacks a #", reference));
  const Source& source = hash == 0 ? sourceOf(from) : named(std::string(reference.substr(0, hash)), from);
  // Called for its exception: the ids of a faulty file may be incomplete.
  source.top();
  const auto id = reference.substr(hash + 1);
  // An id in the file itself hides a shared one. A reference that names a file is looked up in
  // that file alone.
  if (const auto local = source.ids.find(id); local != source.ids.end()) return local->second;
  if (hash == 0 && globalIds.contains(id)) return globalId(id, from);
  // It may well lie in the part of a shared file that could not be read.
  const auto broken = std::ranges::find_if(files, [](const Source& file) { return file.global && file.fault; });
  fail(from, fmt::format("dangling reference '{}'{}", reference,
                         broken == files.end() ? "" : fmt::format(" (note: {})", broken->fault->what())));
}

// The id must be present, for an empty range would be stepped past its end. Callers make sure of
// it.
Element Library::globalId(std::string_view id, Element from) const {
  const auto [first, end] = globalIds.equal_range(id);
  if (const auto second = std::next(first); second != end)
    fail(from,
         fmt::format("duplicate global id '{}': {} and {}", id, describe(first->second), describe(second->second)));
  return first->second;
}

// Where several files share the name, one in the folder of the referring file wins, then a shared
// one. The referring file itself does not count as a neighbour.
const Source& Library::named(const std::string& fileName, Element from) const {
  const auto [first, end] = byFileName.equal_range(fileName);
  if (first == end) fail(from, fmt::format("there is no file '{}'", fileName));
  if (std::next(first) == end) return *first->second;
  for (auto each = first; each != end; ++each)
    if (each->second != &sourceOf(from) && each->second->path.parent_path() == sourceOf(from).path.parent_path())
      return *each->second;
  for (auto each = first; each != end; ++each)
    if (each->second->global) return *each->second;
  fail(from, fmt::format("'{}' could be {} or {}", fileName, first->second->path.string(),
                         std::next(first)->second->path.string()));
}

const Rig& Library::rig(const std::string& name, Element from) const { return rig(named(name + ".rig", from)); }

const Rig& Library::rig(const Source& source) const {
  // Held while the rig is read. A rig that extends itself comes back here on the same thread, so
  // the lock must let its holder in again.
  const std::scoped_lock lock(rigLock);
  auto& rig = rigs[&source];
  if (rig) return *rig;
  // Still in this set but not yet in rigs means that the reading has come round in a circle.
  if (!rigsBeingRead.insert(&source).second) fail(source.top(), "the rig extends itself");
  try {
    rig = std::make_shared<const Rig>(readRig(*this, source.top()));
  } catch (...) {
    // Without this, the next attempt would be told that the rig extends itself instead of the real
    // error.
    rigsBeingRead.erase(&source);
    throw;
  }
  return *rig;
}

Where Library::where(Element element) const { return sourceOf(element).where(element.offset_debug()); }

std::string Library::describe(Element element) const {
  const Where place = where(element);
  return fmt::format("{}:{}", place.file.string(), place.line);
}

// Does not return, and callers that end with it rely on that.
void Library::fail(Element element, const std::string& message) const { throw SourceError(where(element), message); }

}  // namespace bake::pictures
