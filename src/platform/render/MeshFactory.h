#pragma once
// Procedural low-poly shapes, centred on the origin unless said otherwise. Each shape is built
// once per set of parameters and shared (safe across the simulator's threads: meshes are
// read-only once made). Sizes follow the usual editor primitives: a 1-unit box, a cylinder and a
// capsule 2 units tall with radius 0.5, a sphere of radius 0.5, a 10 x 10 plane.
#include "platform/render/Mesh.h"

namespace ps {

class MeshFactory {
  public:
    // Flat-shaded, 24 vertices, 12 triangles.
    static MeshRef Box(const Vec3& size = Vec3(1));
    // Edges and corners rounded by `radius` (clamped to half the smallest side); `segments`
    // divides each 90-degree bevel (rounded up to an even count). A radius of 0 gives Box.
    static MeshRef RoundedBox(const Vec3& size = Vec3(1), float radius = 0.1f, int segments = 4);
    // Around the Y axis, from -height/2 to height/2; caps are flat discs.
    static MeshRef Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24, bool caps = true);
    // Base disc at -height/2, apex at +height/2.
    static MeshRef Cone(float radius = 0.5f, float height = 1.0f, int segments = 24, bool cap = true);
    // UV sphere: `longitude` slices around Y, `latitude` bands from pole to pole.
    static MeshRef Sphere(float radius = 0.5f, int longitude = 24, int latitude = 16);
    // In the XY plane, its front facing -Z (towards a camera looking down +Z). 4 vertices.
    static MeshRef Quad(const Vec2& size = Vec2(1));
    // In the XZ plane facing +Y: cells x cells squares, (cells + 1)^2 vertices.
    static MeshRef Plane(float size = 10.0f, int cells = 10);
    // Along Y; `height` is the whole length, caps included (at least 2 * radius).
    static MeshRef Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 6);
    // Ring in the XZ plane around Y.
    static MeshRef Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int majorSegments = 24,
                         int minorSegments = 12);

    // Number of shapes built so far (the cache), for tests and the memory budget.
    static int CachedCount();
};

} // namespace ps
