#include "platform/render/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace ps {
namespace {

std::mutex cacheMutex;
std::map<std::string, MeshRef> cache;

std::string Key(const char* shape, std::initializer_list<float> params) {
    std::string key = shape;
    char buf[32];
    for (float p : params) {
        std::snprintf(buf, sizeof buf, ":%.7g", static_cast<double>(p));
        key += buf;
    }
    return key;
}

MeshRef Cached(const std::string& key, const std::function<Mesh()>& build) {
    std::lock_guard lock(cacheMutex);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto mesh = std::make_shared<Mesh>(build());
    mesh->name = key;
    mesh->RecalculateBounds();
    cache.emplace(key, mesh);
    return mesh;
}

std::uint32_t Index(const Mesh& m) {
    return static_cast<std::uint32_t>(m.positions.size());
}

void AddVertex(Mesh& m, const Vec3& p, const Vec3& n, const Vec2& uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
}

void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A quad a-b-c-d whose corners run clockwise seen from its front.
void AddQuad(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(m, a, b, c);
    AddTriangle(m, a, c, d);
}

// Adds a (cols+1) x (rows+1) vertex grid, point(u, v) giving position and normal for u, v in
// [0, 1]. Triangles are wound so that their front is the side the normals point to, provided
// that cross(dP/du, dP/dv) points along the normal.
template <class F> void AddGrid(Mesh& m, int cols, int rows, F point) {
    const std::uint32_t base = Index(m);
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            Vec2 uv{static_cast<float>(i) / cols, static_cast<float>(j) / rows};
            auto [p, n] = point(uv.x, uv.y);
            AddVertex(m, p, n, uv);
        }
    const auto stride = static_cast<std::uint32_t>(cols + 1);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            std::uint32_t a = base + static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            // a -> a+1 -> a+stride+1: cross(du, du + dv) = cross(du, dv), the front.
            AddQuad(m, a, a + 1, a + stride + 1, a + stride);
        }
}

struct PN {
    Vec3 p, n;
};

// The six faces of a box as (normal, u axis, v axis) with cross(u, v) == normal.
struct Face {
    Vec3 n, u, v;
};
constexpr Face kFaces[6] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
};

Mesh BuildBox(const Vec3& size) {
    Mesh m;
    const Vec3 h = size * 0.5f;
    for (const Face& f : kFaces)
        AddGrid(m, 1, 1, [&](float u, float v) {
            Vec3 p = (f.n + f.u * (u * 2 - 1) + f.v * (v * 2 - 1)) * h;
            return PN{p, f.n};
        });
    return m;
}

// Grid coordinates along one axis of a rounded-box face: dense over the bevels, one flat span.
std::vector<float> BevelStops(float half, float radius, int perSide) {
    std::vector<float> stops;
    const float inner = half - radius;
    for (int k = perSide; k >= 1; --k)
        stops.push_back(-inner - radius * std::tan(math::Pi / 4 * static_cast<float>(k) / perSide));
    stops.push_back(-inner);
    if (inner > 1e-6f) stops.push_back(inner);
    for (int k = 1; k <= perSide; ++k)
        stops.push_back(inner + radius * std::tan(math::Pi / 4 * static_cast<float>(k) / perSide));
    return stops;
}

float Component(const Vec3& v, const Vec3& axis) {
    return glm::dot(v, glm::abs(axis));
}

Mesh BuildRoundedBox(const Vec3& size, float radius, int segments) {
    // Each face is a grid on the flat box whose points are pushed onto the rounded surface:
    // the nearest point of the inner box plus `radius` along the way out. A bevel is shared by two
    // faces, 45 degrees each, so the grids' stops are spaced by equal angles.
    Mesh m;
    const Vec3 h = size * 0.5f;
    const Vec3 inner = h - Vec3(radius);
    const int perSide = std::max(1, (segments + 1) / 2);
    for (const Face& f : kFaces) {
        const float hu = Component(h, f.u), hv = Component(h, f.v), hn = Component(h, f.n);
        std::vector<float> us = BevelStops(hu, radius, perSide), vs = BevelStops(hv, radius, perSide);
        const std::uint32_t base = Index(m);
        for (size_t j = 0; j < vs.size(); ++j)
            for (size_t i = 0; i < us.size(); ++i) {
                Vec3 flat = f.n * hn + f.u * us[i] + f.v * vs[j];
                Vec3 core = glm::clamp(flat, -inner, inner);
                Vec3 out = flat - core;
                float len = glm::length(out);
                Vec3 n = len > 1e-9f ? out / len : f.n;
                Vec2 uv{(us[i] + hu) / (2 * hu), (vs[j] + hv) / (2 * hv)};
                AddVertex(m, core + n * radius, n, uv);
            }
        const auto stride = static_cast<std::uint32_t>(us.size());
        for (std::uint32_t j = 0; j + 1 < vs.size(); ++j)
            for (std::uint32_t i = 0; i + 1 < stride; ++i) {
                std::uint32_t a = base + j * stride + i;
                AddQuad(m, a, a + 1, a + stride + 1, a + stride);
            }
    }
    return m;
}

Vec3 Ring(float angle) {
    return {std::cos(angle), 0, std::sin(angle)};
}

// Unit direction at angle u around Y (+X towards -Z) and `polar` above the equator; exact at
// the poles so that their collapsed triangles really have no area.
Vec3 Spherical(float u, float polar) {
    if (polar >= math::Pi / 2 - 1e-6f) return {0, 1, 0};
    if (polar <= -math::Pi / 2 + 1e-6f) return {0, -1, 0};
    return Ring(-2 * math::Pi * u) * std::cos(polar) + Vec3(0, std::sin(polar), 0);
}

// A flat disc at height y facing up (+Y) or down.
void AddDisc(Mesh& m, float radius, float y, int segments, bool up) {
    const Vec3 n{0, up ? 1.0f : -1.0f, 0};
    const std::uint32_t centre = Index(m);
    AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
    for (int i = 0; i <= segments; ++i) {
        Vec3 r = Ring(2 * math::Pi * static_cast<float>(i) / segments);
        AddVertex(m, r * radius + Vec3(0, y, 0), n, {0.5f + r.x * 0.5f, 0.5f + r.z * 0.5f});
    }
    for (int i = 0; i < segments; ++i) {
        std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(i);
        // Angles grow from +X towards +Z: clockwise seen from above.
        if (up)
            AddTriangle(m, centre, a + 1, a);
        else
            AddTriangle(m, centre, a, a + 1);
    }
}

Mesh BuildCylinder(float radius, float height, int segments, bool caps) {
    Mesh m;
    const float h = height * 0.5f;
    // u runs around from +X towards -Z, v upwards: cross(dP/du, dP/dv) points outwards.
    AddGrid(m, segments, 1, [&](float u, float v) {
        Vec3 r = Ring(-2 * math::Pi * u);
        return PN{r * radius + Vec3(0, -h + v * height, 0), r};
    });
    if (caps) {
        AddDisc(m, radius, h, segments, true);
        AddDisc(m, radius, -h, segments, false);
    }
    return m;
}

Mesh BuildCone(float radius, float height, int segments, bool cap) {
    Mesh m;
    const float h = height * 0.5f;
    const float slant = std::sqrt(radius * radius + height * height);
    const float ny = radius / slant, nr = height / slant;
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * math::Pi * static_cast<float>(i) / segments;
        float a1 = 2 * math::Pi * static_cast<float>(i + 1) / segments;
        float am = (a0 + a1) * 0.5f;
        const std::uint32_t b = Index(m);
        float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
        AddVertex(m, Ring(a0) * radius + Vec3(0, -h, 0), Ring(a0) * nr + Vec3(0, ny, 0), {u0, 0});
        AddVertex(m, Ring(a1) * radius + Vec3(0, -h, 0), Ring(a1) * nr + Vec3(0, ny, 0), {u1, 0});
        AddVertex(m, {0, h, 0}, Ring(am) * nr + Vec3(0, ny, 0), {(u0 + u1) * 0.5f, 1});
        AddTriangle(m, b, b + 2, b + 1);
    }
    if (cap) AddDisc(m, radius, -h, segments, false);
    return m;
}

Mesh BuildSphere(float radius, int longitude, int latitude) {
    Mesh m;
    // u from +X towards -Z, v from the south pole up: cross(dP/du, dP/dv) points outwards.
    AddGrid(m, longitude, latitude, [&](float u, float v) {
        float polar = math::Pi * (v - 0.5f); // -90..90 degrees
        Vec3 n = Spherical(u, polar);
        return PN{n * radius, n};
    });
    return m;
}

Mesh BuildQuad(const Vec2& size) {
    Mesh m;
    AddGrid(m, 1, 1, [&](float u, float v) {
        return PN{{(u - 0.5f) * size.x, (v - 0.5f) * size.y, 0}, {0, 0, -1}};
    });
    // cross(+X, +Y) is +Z: flip the winding so that the front faces -Z.
    for (size_t i = 0; i < m.indices.size(); i += 3)
        std::swap(m.indices[i + 1], m.indices[i + 2]);
    return m;
}

Mesh BuildPlane(float size, int cells) {
    Mesh m;
    // u along +Z, v along +X: cross(+Z, +X) is +Y. UVs are then swapped back to (x, z).
    AddGrid(m, cells, cells, [&](float u, float v) {
        return PN{{(v - 0.5f) * size, 0, (u - 0.5f) * size}, {0, 1, 0}};
    });
    for (Vec2& uv : m.uvs)
        uv = {uv.y, uv.x};
    return m;
}

Mesh BuildCapsule(float radius, float height, int segments, int capRings) {
    Mesh m;
    const float half = std::max(height * 0.5f - radius, 0.0f);
    const int rows = capRings * 2 + 1; // south cap, the straight part, north cap
    AddGrid(m, segments, rows, [&](float u, float v) {
        int row = static_cast<int>(std::lround(v * rows));
        float polar; // -90..90 degrees along the caps; the straight part is the middle row
        float centreY;
        if (row <= capRings) {
            polar = -math::Pi / 2 + math::Pi / 2 * static_cast<float>(row) / capRings;
            centreY = -half;
        } else {
            polar = math::Pi / 2 * static_cast<float>(row - capRings - 1) / capRings;
            centreY = half;
        }
        Vec3 n = Spherical(u, polar);
        return PN{n * radius + Vec3(0, centreY, 0), n};
    });
    // Texture v by height rather than by row, so the straight part is not squeezed.
    for (size_t i = 0; i < m.positions.size(); ++i)
        m.uvs[i].y = radius + half > 0 ? (m.positions[i].y + half + radius) / (2 * half + 2 * radius) : 0;
    return m;
}

Mesh BuildTorus(float major, float minor, int majorSegments, int minorSegments) {
    Mesh m;
    // u around the main ring (+X towards -Z), v around the tube from the outside over the top:
    // cross(dP/du, dP/dv) points out of the tube.
    AddGrid(m, majorSegments, minorSegments, [&](float u, float v) {
        Vec3 r = Ring(-2 * math::Pi * u);
        float a = 2 * math::Pi * v;
        Vec3 n = r * std::cos(a) + Vec3(0, std::sin(a), 0);
        return PN{r * major + n * minor, n};
    });
    return m;
}

} // namespace

MeshRef MeshFactory::Box(const Vec3& size) {
    return Cached(Key("Box", {size.x, size.y, size.z}), [&] { return BuildBox(size); });
}

MeshRef MeshFactory::RoundedBox(const Vec3& size, float radius, int segments) {
    radius = std::clamp(radius, 0.0f, std::min({size.x, size.y, size.z}) * 0.5f);
    if (radius <= 0) return Box(size);
    segments = std::max(segments, 1);
    return Cached(Key("RoundedBox", {size.x, size.y, size.z, radius, static_cast<float>(segments)}),
                  [&] { return BuildRoundedBox(size, radius, segments); });
}

MeshRef MeshFactory::Cylinder(float radius, float height, int segments, bool caps) {
    segments = std::max(segments, 3);
    return Cached(Key("Cylinder", {radius, height, static_cast<float>(segments), caps ? 1.0f : 0.0f}),
                  [&] { return BuildCylinder(radius, height, segments, caps); });
}

MeshRef MeshFactory::Cone(float radius, float height, int segments, bool cap) {
    segments = std::max(segments, 3);
    return Cached(Key("Cone", {radius, height, static_cast<float>(segments), cap ? 1.0f : 0.0f}),
                  [&] { return BuildCone(radius, height, segments, cap); });
}

MeshRef MeshFactory::Sphere(float radius, int longitude, int latitude) {
    longitude = std::max(longitude, 3);
    latitude = std::max(latitude, 2);
    return Cached(Key("Sphere", {radius, static_cast<float>(longitude), static_cast<float>(latitude)}),
                  [&] { return BuildSphere(radius, longitude, latitude); });
}

MeshRef MeshFactory::Quad(const Vec2& size) {
    return Cached(Key("Quad", {size.x, size.y}), [&] { return BuildQuad(size); });
}

MeshRef MeshFactory::Plane(float size, int cells) {
    cells = std::max(cells, 1);
    return Cached(Key("Plane", {size, static_cast<float>(cells)}), [&] { return BuildPlane(size, cells); });
}

MeshRef MeshFactory::Capsule(float radius, float height, int segments, int capRings) {
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    height = std::max(height, 2 * radius);
    return Cached(
        Key("Capsule", {radius, height, static_cast<float>(segments), static_cast<float>(capRings)}),
        [&] { return BuildCapsule(radius, height, segments, capRings); });
}

MeshRef MeshFactory::Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    majorSegments = std::max(majorSegments, 3);
    minorSegments = std::max(minorSegments, 3);
    return Cached(Key("Torus", {majorRadius, minorRadius, static_cast<float>(majorSegments),
                                static_cast<float>(minorSegments)}),
                  [&] { return BuildTorus(majorRadius, minorRadius, majorSegments, minorSegments); });
}

int MeshFactory::CachedCount() {
    std::lock_guard lock(cacheMutex);
    return static_cast<int>(cache.size());
}

} // namespace ps
