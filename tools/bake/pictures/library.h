#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <set>

#include "bake/pictures/colour.h"
#include "bake/pictures/syntax.h"
#include "bake/plan.h"

namespace bake::pictures {

using Element = pugi::xml_node;
struct Rig;

/// A sheet or a rig, parsed.
struct Source {
  fs::path path;
  bool global = false;  ///< every file can see its ids
  pugi::xml_document document;
  std::vector<size_t> lineStarts;
  std::map<std::string_view, Element> ids;
  std::optional<SourceError> fault;

  bool isRig() const { return path.extension() == ".rig"; }
  /// The top element. Throws the file's fault, if it has one.
  Element top() const;
  Where where(ptrdiff_t offset) const;
};

/// Every sheet and rig under a root, and the palette. A broken file troubles only those who use it. Thread-safe.
class Library {
 public:
  explicit Library(const fs::path& root);

  const std::deque<Source>& sources() const { return files; }
  const Palette& palette() const { return colours; }
  /// The source at that path, which may lie outside the root. Not thread-safe.
  const Source& open(const fs::path& path);
  /// Throws for the first broken file, or global id that is defined twice.
  void check() const;

  /// The element that "#id" or "file.svg#id" means when `from` says it.
  Element resolve(std::string_view reference, Element from) const;
  const Rig& rig(const Source& source) const;
  const Rig& rig(const std::string& name, Element from) const;

  Where where(Element element) const;
  [[noreturn]] void fail(Element element, const std::string& message) const;
  /// Runs `read`, and lays any BadValue at the element's door.
  template <typename Read>
  auto reading(Element element, const Read& read) const {
    try {
      return read();
    } catch (const BadValue& bad) {
      fail(element, bad.what());
    }
  }

 private:
  void readPalette(const fs::path& path);
  void index(const Source& source);
  const Source& sourceOf(Element element) const { return *byDocument.at(element.root()); }
  const Source& named(const std::string& fileName, Element from) const;
  Element globalId(std::string_view id, Element from) const;
  std::string describe(Element element) const;

  std::deque<Source> files;
  Palette colours;
  std::map<Element, const Source*> byDocument;
  std::multimap<std::string, const Source*> byFileName;
  std::multimap<std::string_view, Element> globalIds;

  mutable std::recursive_mutex rigLock;
  mutable std::map<const Source*, std::shared_ptr<const Rig>> rigs;
  mutable std::set<const Source*> rigsBeingRead;
};

inline bool is(Element element, std::string_view name) { return element.name() == name; }

}  // namespace bake::pictures
