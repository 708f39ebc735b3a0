#pragma once

#include "Canvas.h"
#include "Geometry.h"

namespace artgen {

// Gaussian-like blur (three box passes) of a premultiplied canvas; the size stays the same.
Canvas blurred(const Canvas& source, float radius);

// The shape grown by `radius` pixels, filled with one colour.
Canvas grown(const Canvas& source, float radius, Color color);

// Puts a solid outline of the given thickness behind everything drawn on the layer.
void addOutline(Canvas& layer, float thickness, Color color);

// Puts a soft shadow of the layer's shape, moved by `offset` pixels, behind the layer.
void addShadow(Canvas& layer, Vec2 offset, float blur, Color color);

// Darkens the inside of a shape towards its edges (a soft inner rim), using its own alpha.
void addInnerShade(Canvas& layer, float radius, Color color);

}  // namespace artgen
