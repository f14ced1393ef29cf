/*
 * Walks a tree of elements and writes it as plain SVG into a Drawing. draw sends an element
 * through visit and resolve, which turn its attributes and style into a Resolved, then picks a
 * routine by the element's name; that routine hands the new context on to the content. Text
 * gathers in out, which define swaps aside while it writes a definition, and shapes and texts
 * widen the drawing's bounds as they pass. finish moves the results away, so a Composer serves for
 * one drawing.
 */
#include "bake/pictures/composer.h"

#include <fmt/format.h>

#include <unordered_set>

#include "bake/pictures/paint.h"
#include "bake/pictures/variables.h"

namespace bake::pictures {
namespace {

using Names = std::unordered_set<std::string_view>;

const Names kShapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
const Names kGroups{"g", "svg", "symbol", "slot", "look"};
/// Drawn only through a reference, or never.
const Names kUnseen{"defs",    "symbol", "linearGradient", "radialGradient", "clipPath", "mask",
                    "pattern", "filter", "marker",         "title",          "desc",     "metadata"};
// Copied under their own tag, with their text, rather than treated as shapes or groups.
const Names kVerbatim{"text", "tspan", "textPath", "stop"};
// These stay on the shape's own tag; a group around it leaves them out.
const Names kGeometry{"d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1", "x2", "y2", "points"};
// Their values are rewritten by toSvg, save for none, inherit and url().
const Names kColourProperties{"fill", "stroke", "color", "stop-color", "flood-color", "lighting-color"};
/// Attributes that speak to the baker and mean nothing on a plain group.
const Names kStructural{"file", "at",     "size",      "blank", "viewBox", "name",      "bone",
                        "look", "before", "after",     "was",   "space",   "alpha",     "href",
                        "rig",  "time",   "animation", "hide",  "show",    "transform", "preserveAspectRatio"};
// Attributes that stand in for fill and have the shape painted by paintShape.
const std::map<std::string_view, Finish> kFinishes{
    {"paint", Finish::kPaint}, {"flat", Finish::kFlat}, {"wash", Finish::kWash}, {"tube", Finish::kTube}};

// References can lead back to where they started; this depth is what ends such a loop.
constexpr int kDeepest = 100;
constexpr double kFilterReach = 0.25;

/// What an element inherits.
struct Context {
  // The innermost scope. It often points into a Resolved further up the call stack, so that one
  // must stay in place while its content is drawn.
  const Variables* variables = nullptr;
  // The transforms of the element and those around it, multiplied together. Bounds, painted shapes
  // and clip shapes need it.
  Matrix toPicture;
  // Empty when the shape is to be written with its ordinary fill.
  std::optional<Finish> finish;
  Colour finishColour, currentColour;
  std::optional<std::string> stroke;
  std::optional<double> strokeWidth;
  double fontSize = 16;
  bool evenOdd = false;
  // Stays set for the content too, since a filter on a group spreads what is drawn inside.
  bool filtered = false;
  // Keeps definitions out of the bounds, as they are not shown where they stand.
  bool inDefinition = false;
  /// A clip path may hold no groups, so their transforms are handed down to its shapes.
  bool inClip = false;
  int depth = 0;
};

/// An element's attributes and style in plain SVG terms, and the context that they make for its content.
struct Resolved {
  // Holds only what this element declares; context.variables leads here if there is anything. A
  // copied Resolved would still point at the variables of the first.
  Variables variables;
  Context context;
  std::vector<Property> properties;
  // This element's own part of context.toPicture, for group to write.
  Matrix transform;

  std::string_view operator[](std::string_view name) const {
    const Property* property = findNamed(properties, name);
    return property ? std::string_view(property->value) : std::string_view{};
  }
  // A missing length is 0, and a unit other than % is ignored. A percentage is taken of the
  // screen's y, even for widths: 50% is half of kScreen.y.
  double length(std::string_view name) const {
    auto value = (*this)[name];
    const double number = takeNumber(value).value_or(0);
    return value == "%" ? number / 100 * kScreen.y : number;
  }
  Vec point(std::string_view x, std::string_view y) const { return {length(x), length(y)}; }
  // The inner matrix goes on the right, so it acts on the content first. Both matrices must change
  // together, or the bounds would part from the written transform.
  void transformBy(const Matrix& inner) {
    transform = transform * inner;
    context.toPicture = context.toPicture * inner;
  }
};

// In the shape's own coordinates, before any transform or stroke. An attribute that is missing
// counts as 0.
Box shapeBounds(std::string_view name, const Resolved& shape) {
  if (name == "path") return pathBounds(shape["d"]);
  if (name == "circle") return Box::about(shape.point("cx", "cy"), shape.point("r", "r") * 2);
  if (name == "ellipse") return Box::about(shape.point("cx", "cy"), shape.point("rx", "ry") * 2);
  if (name == "rect") return {shape.point("x", "y"), shape.point("x", "y") + shape.point("width", "height")};
  Box box;
  if (name == "line") {
    box.add(shape.point("x1", "y1"));
    box.add(shape.point("x2", "y2"));
    return box;
  }
  const auto n = parseNumbers(shape["points"], 2, SIZE_MAX);
  // An odd number at the end has no partner and is left out.
  for (size_t i = 0; i + 1 < n.size(); i += 2) box.add(Vec{n[i], n[i + 1]});
  return box;
}

class Composer {
 public:
  explicit Composer(const Library& library) : library(library) {}

  /// Draws the element inside its ancestors, whose colours and styles reach it but whose transforms do not.
  Drawing alone(Element element) {
    std::vector<Element> ancestors;
    // Stops short of the document node, which has no parent. Inserting at the front puts the
    // outermost first, as the chain of scopes needs.
    for (Element up = element.parent(); up.parent(); up = up.parent()) ancestors.insert(ancestors.begin(), up);
    // A deque keeps its elements in place as it grows, and each scope points at the one before.
    std::deque<Variables> scopes;
    Context context;
    for (const Element up : ancestors) {
      auto style = library.reading(up, [&] { return parseStyle(up.attribute("style").value()); });
      context.variables = &scopes.emplace_back(Variables{context.variables, std::move(style)});
    }
    draw(element, context);
    return finish();
  }

  Drawing alone(const Rig& rig, const Look& look) {
    // The rig's variables form the outermost scope here, and must live until the look is drawn.
    const Variables colours{nullptr, rig.variables};
    drawLook(look, {.variables = &colours});
    return finish();
  }

 private:
  Drawing finish() {
    drawing.body = std::move(out);
    return std::move(drawing);
  }

  // Here user is the <use> that led to this element, and null when it was reached as a child or by
  // itself.
  void draw(Element element, const Context& outer, const Resolved* user = nullptr) {
    visit(element, outer, [&](Resolved& self) {
      const std::string_view name = element.name();
      if (kShapes.contains(name)) return drawShape(name, self);
      if (name == "use") return drawUse(element, self);
      if (name == "figure") return drawFigure(element, self);
      if (kVerbatim.contains(name) || name.starts_with("fe")) return drawVerbatim(element, self);
      if (!kGroups.contains(name)) throw BadValue(fmt::format("<{}> cannot be drawn", name));
      // An element with a file attribute that is drawn by itself keeps its own coordinates;
      // through a <use> it is placed and fitted.
      if (user || !element.attribute("file")) self.transformBy(viewport(self, user));
      group(self, [&] { drawChildren(element, self.context); });
    });
  }

  template <typename Draw>
  void visit(Element element, const Context& outer, const Draw& draw) {
    library.reading(element, [&] {
      if (outer.depth > kDeepest) throw BadValue("the drawing contains itself");
      // Starts from a copy of the outer context, so nothing set here leaks to siblings. It lives
      // until draw returns, which keeps pointers to its variables valid.
      Resolved self{.context = outer};
      ++self.context.depth;
      resolve(element, self);
      draw(self);
    });
  }

  void drawChildren(Element parent, const Context& context) {
    // Symbols are skipped here although draw accepts them, so they show only when something refers
    // to them.
    for (const Element child : parent.children())
      if (child.type() == pugi::node_element && !kUnseen.contains(child.name())) draw(child, context);
  }

  // Gathers the attributes first and the style after them, so that in apply the style replaces an
  // attribute of the same name. Custom properties go into the element's own scope, which is in
  // force before the first var() is replaced; an element can thus use variables that it declares
  // itself.
  void resolve(Element element, Resolved& self) {
    std::vector<Property> written;
    for (const auto attribute : element.attributes()) {
      const std::string_view name = attribute.name();
      // Kept under the plain name; the test for a colon below then drops the prefixed one.
      if (name == "xlink:href") written.push_back({"href", attribute.value()});
      if (name == "id" || name == "style" || name == "xmlns" || name.find(':') != name.npos) continue;
      written.push_back({std::string(name), attribute.value()});
    }
    for (Property& property : parseStyle(element.attribute("style").value()))
      (property.name.starts_with("--") ? self.variables.own : written).push_back(std::move(property));
    if (!self.variables.own.empty()) {
      self.variables.outer = self.context.variables;
      self.context.variables = &self.variables;
    }
    // A fill ends an inherited finish. Doing this before the loop lets a finish on the same
    // element win, whichever of the two is written first.
    if (findNamed(written, "fill")) self.context.finish.reset();
    for (Property& property : written) {
      if (property.value.find("var(") != std::string::npos)
        property.value = substitute(property.value, self.context.variables, element);
      apply(std::move(property), element, self);
    }
  }

  // Takes one property to its final SVG value, notes in the context what the content or the bounds
  // will need, and stores it. A finish goes into the context alone, except that none becomes a
  // fill of none.
  void apply(Property property, Element element, Resolved& self) {
    Context& context = self.context;
    auto& [name, value] = property;
    if (const auto finish = kFinishes.find(name); finish != kFinishes.end()) {
      if (value != "none") {
        context.finish = finish->second;
        context.finishColour = colour(value, context);
        return;
      }
      context.finish.reset();
      name = "fill";
    }
    if (name == "color") context.currentColour = colour(value, context);
    if (value.starts_with("url(")) {
      // For url(#a) the bracket is at 6, so two characters from 4 on give #a.
      const auto reference = std::string_view(value).substr(4, value.find(')') - 4);
      value = "url(#" + define(library.resolve(trim(reference), element), context) + ")";
    } else if (kColourProperties.contains(name) && value != "none" && value != "inherit") {
      value = toSvg(colour(value, context));
    }
    if (name == "transform") self.transformBy(parseTransform(value));
    if (name == "stroke") context.stroke = value;
    if (name == "fill-rule") context.evenOdd = value == "evenodd";
    if (name == "filter") context.filtered = true;
    // takeNumber eats into the view it is given, so it gets this one and the value stays whole.
    std::string_view number = value;
    if (name == "stroke-width") context.strokeWidth = takeNumber(number);
    if (name == "font-size") context.fontSize = takeNumber(number).value_or(context.fontSize);

    // The later value replaces the earlier, since an attribute may occur only once in a tag.
    if (Property* earlier = findNamed(self.properties, name))
      earlier->value = std::move(value);
    else
      self.properties.push_back(std::move(property));
  }

  // Puts the current colour into the text before parsing, so it also works inside a function: with
  // red, shade(currentColor,0.2) is read as shade(#ff0000,0.2).
  Colour colour(std::string text, const Context& context) const {
    constexpr std::string_view kCurrent = "currentColor";
    if (const size_t at = text.find(kCurrent); at != text.npos)
      text.replace(at, kCurrent.size(), toSvg(context.currentColour));
    return parseColour(text, library.palette());
  }

  /// Copies a gradient, clip, mask, pattern or filter, in the colours of the element that refers to it.
  std::string define(Element element, const Context& user) {
    // Finish and stroke of the user stay behind; only its variables and current colour go in. The
    // depth goes on counting, so definitions that refer to each other in a ring are caught.
    const Context context{.variables = user.variables,
                          .currentColour = user.currentColour,
                          .inDefinition = true,
                          .inClip = is(element, "clipPath"),
                          .depth = user.depth};
    std::string rest;
    // From here to the second swap, whatever is drawn lands in the definition instead of the body.
    // Nested definitions do the same with a string of their own.
    std::swap(out, rest);
    visit(element, context, [&](Resolved& self) {
      // The element's own transform is written as an attribute, so clip shapes must not apply it
      // again.
      self.context.toPicture = {};
      appendVerbatimAttributes(element, self);
      drawChildren(element, self.context);
      out.append("</").append(element.name()).append(">");
    });
    std::swap(out, rest);
    // The colours are already in the text, so users with different colours get different
    // definitions and equal ones share an id.
    return drawing.define(element.name(), rest);
  }

  void appendVerbatimAttributes(Element element, const Resolved& self) {
    // An href, as from one gradient to another, becomes a definition too, and points at its new
    // id.
    for (const auto& [name, value] : self.properties)
      appendAttribute(out, name, name == "href" ? "#" + define(library.resolve(value, element), self.context) : value);
    out += '>';
  }

  void drawVerbatim(Element element, const Resolved& self) {
    out.append("<").append(element.name());
    appendVerbatimAttributes(element, self);
    size_t letters = 0;
    for (const Element child : element.children()) {
      if (child.type() == pugi::node_element) draw(child, self.context);
      // An element has no value of its own, so this adds only the text between the elements.
      appendEscaped(out, child.value());
      letters += std::string_view(child.text().get()).size();
    }
    out.append("</").append(element.name()).append(">");
    if (is(element, "text"))
      cover(Box::about(self.point("x", "y"), Vec{2. * letters, 4} * self.context.fontSize), self.context);
  }

  template <typename Content>
  void group(const Resolved& self, const Content& content) {
    // The shapes inside write their whole transform themselves.
    if (self.context.inClip) return content();
    out += "<g";
    if (self.transform != Matrix{}) appendAttribute(out, "transform", toSvg(self.transform));
    // The transform was written above from the matrix, which may also hold an offset or a
    // viewport, so the property of that name is left out with the other structural ones.
    for (const auto& [name, value] : self.properties) {
      if (name == "mix-blend-mode" || name == "isolation")
        appendAttribute(out, "style", std::string(name).append(":").append(value));
      else if (!kGeometry.contains(name) && !kStructural.contains(name))
        appendAttribute(out, name, value);
    }
    out += '>';
    content();
    out += "</g>\n";
  }

  /// A symbol or inner svg is fitted to a width and height, when it or its <use> gives them.
  static Matrix viewport(const Resolved& self, const Resolved* user) {
    // The size comes from the <use> if it gives a width, or if the element has a file attribute;
    // otherwise from the element itself.
    const Resolved& sized = user && (!(*user)["width"].empty() || !self["file"].empty()) ? *user : self;
    const Vec corner = self.point("x", "y"), size = sized.point("width", "height");
    if (self["viewBox"].empty() || size.x <= 0 || size.y <= 0) return Matrix::translation(corner);
    return fit(parseViewBox(self["viewBox"]), {corner, corner + size});
  }

  void drawUse(Element element, Resolved& self) {
    const Element target = library.resolve(self["href"], element);
    if (!isDrawable(target)) throw BadValue(fmt::format("a <{}> cannot be used as a drawing", target.name()));
    // As in SVG, x and y move the clip and mask along with the content.
    self.transformBy(Matrix::translation(self.point("x", "y")));
    // Passing itself along lets the target take its size from this <use>.
    group(self, [&] { draw(target, self.context, &self); });
  }

  // Writes a shape in one of three ways: plain with its properties, bare with a full transform
  // inside a clip, or through paintShape when a finish applies. A clip comes before a finish, as
  // only its outline counts.
  void drawShape(std::string_view name, const Resolved& self) {
    const Context& context = self.context;
    const Box bounds = shapeBounds(name, self);
    cover(bounds, context);
    std::string tag = "<" + std::string(name);
    const bool plain = !context.finish && !context.inClip;
    // For a painted shape the other properties go on the group around it.
    for (const auto& [property, value] : self.properties)
      if (plain || kGeometry.contains(property)) appendAttribute(tag, property, value);
    if (plain) {
      out.append(tag).append("/>\n");
    } else if (context.inClip) {
      appendAttribute(tag, "transform", toSvg(context.toPicture));
      if (context.evenOdd || self["clip-rule"] == "evenodd") appendAttribute(tag, "clip-rule", "evenodd");
      out.append(tag).append("/>");
    } else {
      const PaintedShape shape{std::move(tag),       bounds,         context.toPicture,   *context.finish,
                               context.finishColour, context.stroke, context.strokeWidth, context.evenOdd};
      group(self, [&] { paintShape(shape, drawing, out); });
    }
  }

  void cover(const Box& bounds, const Context& context) {
    if (context.inDefinition) return;
    const double extent = bounds.size().length();
    // A box of 30 by 40 has a diagonal of 50, so it gets 8.5 on top of the stroke width, or 20.5
    // under a filter. This is added before the transform and scales with it.
    const double slack = 8 + extent * (context.filtered ? kFilterReach : 0.01);
    drawing.bounds.add(bounds.grown(context.strokeWidth.value_or(0) + slack), context.toPicture);
  }

  /// Whatever a slot holds beside its looks is part of each of them.
  void drawLook(const Look& look, const Context& context) {
    // Here the slot itself serves as the look, so it is drawn whole.
    if (is(look.element, "slot")) return draw(look.element, context);
    const Element slot = look.element.parent();
    visit(slot, context, [&](const Resolved& self) {
      group(self, [&] {
        // Keeps the order of the source, so shared parts stay in front of or behind the look as
        // written.
        for (const Element child : slot.children())
          if (child == look.element || (!is(child, "look") && !is(child, "symbol") && isDrawable(child)))
            draw(child, self.context);
      });
    });
  }

  static Posture figurePosture(const Rig& rig, const Resolved& figure) {
    Animation mixed;
    const auto names = parseNamesOf(rig.animations, figure["animation"]);
    // The mix is as long as the longest of them, which is settled before the first is mixed in.
    for (const auto& name : names)
      mixed.length = std::max(mixed.length, getNamed(rig.animations, name, "animation").length);
    for (const auto& name : names) mixed.mix(*findNamed(rig.animations, name));
    Posture posture(rig, mixed, figure.length("time"));
    // The place of a slot in the rig is also its place in posture.slots.
    const auto index = [&](const std::string& slot) { return &getNamed(rig.slots, slot, "slot") - rig.slots.data(); };
    for (const auto& slot : parseNamesOf(rig.slots, figure["show"])) posture.reveal(rig, index(slot));
    // Coming after show, this wins for a slot named in both.
    for (const auto& slot : parseNamesOf(rig.slots, figure["hide"])) posture.slots[index(slot)].alpha = 0;
    return posture;
  }

  void drawFigure(Element element, Resolved& self) {
    const Rig& rig = library.rig(std::string(self["rig"]), element);
    // The figure's own colours stand in for the rig's, so that those derived from them follow.
    Variables colours{self.variables.own.empty() ? self.context.variables : self.variables.outer, self.variables.own};
    // One scope holds both lists, and its outer scope is the one around the figure, so the
    // figure's own variables are not met twice.
    colours.own.insert(colours.own.end(), rig.variables.begin(), rig.variables.end());
    self.context.variables = &colours;
    // Scales first and moves after, so x and y are not scaled by the rig.
    self.transformBy(Matrix::translation(self.point("x", "y")) * Matrix::scaling(rig.scale));
    const Posture posture = figurePosture(rig, self);
    group(self, [&] {
      for (const auto& shown : posture.slots) {
        if (!shown.look || shown.alpha <= 0) continue;
        // Carries just the slot's placement and opacity; the colours come with the context.
        Resolved slot{.context = self.context};
        slot.transformBy(shown.toRig);
        if (shown.alpha < 1) slot.properties.push_back({"opacity", fmt::format("{:.3f}", shown.alpha)});
        group(slot, [&] { drawLook(*shown.look, slot.context); });
      }
    });
  }

  const Library& library;
  Drawing drawing;
  // The text being written: the body, or a definition while define is at work.
  std::string out;
};

}  // namespace

Drawing compose(const Library& library, Element element) { return Composer(library).alone(element); }

Drawing compose(const Library& library, const Rig& rig, const Look& look) { return Composer(library).alone(rig, look); }

// Also decides what a <use> may refer to and which parts of a slot its looks share.
bool isDrawable(Element element) {
  const std::string_view name = element.name();
  return kShapes.contains(name) || kGroups.contains(name) || name == "use" || name == "figure" || name == "text";
}

}  // namespace bake::pictures
