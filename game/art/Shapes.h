#pragma once
// Shapes: the low-poly building blocks every room, piece of furniture and figure is made of.
//
// Every shape is centred on the origin (a quad lies in the xy plane facing -z, the way a
// camera at its default pose sees it), flat-shaded, closed where it has an inside, and has
// texture coordinates in [0, 1]. Round shapes are revolved about +y; `sides` counts the faces
// around. Place them with Geometry::Placed and merge them with MeshAssembly.
#include <span>

#include "game/art/Geometry.h"

namespace game {

class Shapes {
public:
    static Geometry Box(const engine::Vec3& size);
    // A box whose edges and corners are rounded by `radius` in `segments` steps.
    static Geometry RoundedBox(const engine::Vec3& size, float radius, int segments = 2);
    // A cylinder along y; a different top radius makes a cone or a frustum (0: a point).
    static Geometry Cylinder(float radius, float height, int sides = 8, float topRadius = -1.0f);
    // A cylinder with half-sphere ends; `height` is end to end.
    static Geometry Capsule(float radius, float height, int sides = 8, int rings = 2);
    static Geometry Sphere(float radius, int sides = 10, int rings = 6);
    static Geometry Quad(float width, float height);
    // A polygon in the xy plane (either way round, concave allowed) extruded along z into a
    // slab `depth` thick.
    static Geometry ExtrudedOutline(std::span<const engine::Vec2> outline, float depth);

    // Triangles (three indices each) covering a simple polygon, by ear clipping.
    static std::vector<uint32_t> Triangulate(std::span<const engine::Vec2> polygon);

private:
    // Revolves a profile of (radius, height) points, bottom to top, about +y.
    static Geometry Lathe(std::span<const engine::Vec2> profile, int sides);
};

}  // namespace game
