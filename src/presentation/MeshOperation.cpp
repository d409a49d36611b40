/*
 * Picks a random world point on a mesh by mixing corner positions with random weights. The
 * 121-vertex plane takes the short way, as a parallelogram spanned from three corners; other
 * meshes go to OnTriangles, which draws a triangle by area and then a point within it. Corners are
 * moved to world space first, so the object's scale counts in the areas.
 */
#include "presentation/MeshOperation.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>
#include <vector>

namespace ps {
namespace {

// The standard plane's vertices run in rows of 11: 0 and 10 end the first row, 110 starts the last.
constexpr int PlaneVertices = 121;
constexpr int FirstRowEnd = 10;
constexpr int LastRowStart = 110;

Vec3 OnTriangles(const Mesh& mesh, const Transform& t) {
    const int triangles = mesh.TriangleCount();
    std::vector<float> cumulative(static_cast<std::size_t>(triangles));
    float total = 0;
    auto corner = [&](int triangle, int c) {
        return t.TransformPoint(mesh.positions[mesh.indices[static_cast<std::size_t>(triangle) * 3 +
                                                            static_cast<std::size_t>(c)]]);
    };
    for (int i = 0; i < triangles; ++i) {
        const Vec3 a = corner(i, 0), b = corner(i, 1), c = corner(i, 2);
        total += 0.5f * glm::length(glm::cross(b - a, c - a));
        // Running totals let one draw choose by area: areas 1 and 3 give 1 and 4, and a pick of
        // 2.5 passes the first and lands on the second.
        cumulative[static_cast<std::size_t>(i)] = total;
    }
    // Triangles all collapsed to lines or points leave no area to draw from; the negated test also
    // catches a NaN total.
    if (!(total > 0)) return t.Position();
    const float pick = Random::Range(0.0f, total);
    int chosen = 0;
    while (chosen < triangles - 1 && cumulative[static_cast<std::size_t>(chosen)] < pick)
        ++chosen;
    // Folding the unit square onto the triangle keeps the point uniform.
    float u = Random::Value(), v = Random::Value();
    // A pair such as 0.8 and 0.6 lies beyond the far edge and becomes 0.2 and 0.4, inside it.
    if (u + v > 1) {
        u = 1 - u;
        v = 1 - v;
    }
    const Vec3 a = corner(chosen, 0);
    return a + u * (corner(chosen, 1) - a) + v * (corner(chosen, 2) - a);
}

} // namespace

Vec3 MeshOperation::GetRandomPointInPlane(const MeshRenderer& plane) {
    const Transform& t = plane.GetTransform();
    const Mesh* mesh = plane.GetMesh().get();
    if (!mesh || !mesh->IsValid() || mesh->TriangleCount() == 0) {
        Log::Error("{}: no mesh to pick a point on", plane.GameObject().name);
        return t.Position();
    }
    if (mesh->VertexCount() != PlaneVertices) return OnTriangles(*mesh, t);
    const Vec3 p0 = t.TransformPoint(mesh->positions[0]);
    const Vec3 p10 = t.TransformPoint(mesh->positions[FirstRowEnd]);
    const Vec3 p110 = t.TransformPoint(mesh->positions[LastRowStart]);
    const float u = Random::Range(0.0f, 1.0f);
    const float v = Random::Range(0.0f, 1.0f);
    return p0 + u * (p10 - p0) + v * (p110 - p0);
}

} // namespace ps
