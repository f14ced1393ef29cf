#pragma once

#include "bake/pictures/drawing.h"
#include "bake/pictures/rig.h"

// Turns our sources into plain SVG: references inlined, variables and colours resolved, finishes painted.
namespace bake::pictures {

/// An image of a sheet, or any other element, in its own coordinates.
Drawing compose(const Library& library, Element element);
/// One look of a slot, in the rig's colours.
Drawing compose(const Library& library, const Rig& rig, const Look& look);
/// Whether it shows by itself, unlike a gradient or a clip.
bool isDrawable(Element element);

}  // namespace bake::pictures
